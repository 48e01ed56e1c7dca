/*
 * Saves conditions of six kinds to a test file, loads them into fresh objects and checks that
 * nothing was lost. A table supplies the class id and a setup that fills in typed items, maps or
 * whole records. The saved and the loaded object are then compared twice: item by item in their
 * bytes, and by the tickets they pass. Both are created through the host's catalogue and have to
 * be given back to the host.
 */
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/CntP5Shape.h"
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/tests/FiveTestSupport.h"
#include "toolkit/tests/condition/TestFile.h"

namespace fivetest {
namespace {

// The size comes from the record's own type, so the caller has to pass the record itself, not a
// pointer to it.
template <class R> void AddRecord(CBaseCondition* c, int id, const R& record) {
    AddRecordItem(c, id, &record, sizeof record);
}

struct Case {
    const char* name;
    WORD fcid;
    std::function<void(CBaseCondition*)> setup;
};

// Looks the class up, has the host create it and initialises it for the host. Null means that one
// of these steps failed, so callers have to test the result.
ICondition* Create(WORD fcid) {
    ConditionDescriptor* entry = Host().config.FindCatalogueEntry(fcid, -1);
    void* out = nullptr;
    if (!entry || !Host().CreateInstance(&entry->key, &out))
        return nullptr;
    auto* c = static_cast<ICondition*>(out);
    return c->Initialize(&Host(), fcid) ? c : nullptr;
}

// A condition saved into a block and loaded into a new object keeps its items and its tickets.
TEST(RoundTrip, SavedAndLoadedConditionsKeepTheSameTickets) {
    UseDraws(DrawsOf({18479, 38015}, 5), 5);
    const Case cases[] = {
        {"sum", CCntP5Sum::FCID,
         [](CBaseCondition* c) {
             CUIntArray zones = Values({2, 4});
             c->SetSubValues(5, &zones, TRUE, 0);
             AddTyped(c, 10, "0-12");
             AddMap(c, 258, {0, 1});
         }},
        {"ac", CCntP5Ac::FCID,
         [](CBaseCondition* c) {
             AddTyped(c, 7, "3-8");
             // An excluded item, so that the round trip also covers a map which is not kept.
             AddMap(c, 5, {0, 1, 1}, false);
         }},
        {"shape", CCntP5Shape::FCID,
         [](CBaseCondition* c) {
             AddTyped(c, 3, "4-5");
             AddTyped(c, 8, "1-6");
         }},
        {"bit", CCntP5Bit::FCID,
         [](CBaseCondition* c) {
             AddTyped(c, 0x209, "2-7");
             AddMap(c, 0x105, {1, 1, 0});
         }},
        {"place", CCntP5PlaceSum::FCID,
         [](CBaseCondition* c) {
             // The first row asks for a sum of 5 to 12 of the first and last positions, the second
             // for a tail of positions 2 and 3 that leaves 1 by 3.
             PlaceItemRecord a{}, b{};
             a.firstPosition = 0, a.secondPosition = 4, a.kind = 0, a.enabled = a.keep = 1;
             for (int v = 5; v <= 12; ++v)
                 a.valueFlags[v] = 1;
             b.firstPosition = 1, b.secondPosition = 2, b.kind = 6, b.enabled = b.keep = 1, b.class1 = 1;
             AddRecord(c, 1, a);
             AddRecord(c, 1, b);
         }},
        {"distance", CCntP5Distance::FCID,
         [](CBaseCondition* c) {
             DistanceBitRecord a{};
             a.enabled = a.keep = 1;
             a.position = 3;
             a.flags[1] = a.flags[2] = a.flags[5] = 1;
             AddRecord(c, 1, a);
             DistanceAnyRecord any{};
             any.enabled = any.keep = 1;
             any.flags[0] = any.flags[9] = 1;
             any.countFlags[0] = any.countFlags[1] = 1;
             AddRecord(c, 0x202, any);
             AddTyped(c, 0x201, "*1***,***2*");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ICondition* saved = Create(k.fcid);
        ICondition* loaded = Create(k.fcid);
        ASSERT_TRUE(saved && loaded);
        k.setup(static_cast<CBaseCondition*>(saved));
        TestFile file;
        ASSERT_EQ(saved->Save(file.handle()), 1);
        ASSERT_EQ(loaded->Load(file.handle(), 3), 1);
        // The loop below indexes both objects with the saved count, so unequal counts have to stop
        // the test here.
        ASSERT_EQ(loaded->GetHeader()->header.subCount, saved->GetHeader()->header.subCount);
        for (int i = 0; i < saved->GetHeader()->header.subCount; ++i) {
            const SubCondition &a = saved->GetHeader()->items[i], &b = loaded->GetHeader()->items[i];
            EXPECT_EQ(a.id, b.id);
            // memcmp reads this many bytes from both sides, so the lengths must agree before the
            // data is compared.
            ASSERT_EQ(a.dataLength, b.dataLength);
            EXPECT_EQ(std::memcmp(a.data, b.data, a.dataLength), 0);
        }
        // Only the id and data of an item are compared above. Anything else that affects judging,
        // such as whether an item is kept, shows up in the tickets.
        const std::vector<bool> before = Passed(saved, 5), after = Passed(loaded, 5);
        EXPECT_EQ(before, after);
        // Two conditions that pass nothing would also be equal, so at least one ticket has to pass
        // for the comparison to mean anything.
        EXPECT_NE(std::count(before.begin(), before.end(), true), 0);
        Host().ReleaseInstance(reinterpret_cast<void**>(&saved));
        Host().ReleaseInstance(reinterpret_cast<void**>(&loaded));
    }
    // There is no fixture here to do it, and the draws would otherwise stay in the shared host for
    // later tests.
    Host().draws.m_records.clear();
}

} // namespace
} // namespace fivetest
