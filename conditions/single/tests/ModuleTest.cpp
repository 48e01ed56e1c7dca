/*
 * Tests the conditions from outside, through the module's create and release functions and through
 * the filter engine. The first test creates each condition by its key and compares that key and
 * the item ids with the catalogue. The second lets the engine create conditions from catalogue ids
 * and checks that its verdicts match plain formulas.
 */
#include "conditions/single/CntSZRem.h"
#include "conditions/single/CntSZSkip.h"
#include "conditions/single/CntSZValue.h"
#include "conditions/single/tests/DigSiftTestSupport.h"

namespace digtest {
namespace {

// Returns null when the module does not serve the key, which the refusals at the end of the first
// test rely on.
ICondition* Create(const char* module, const char* iface) {
    ComponentKey key = ComponentKey::Make(module, iface);
    void* out = nullptr;
    return DllCreateInstance(&key, &out) ? static_cast<ICondition*>(out) : nullptr;
}

TEST(Module, ServesTheSixKeysOfTheCatalogue) {
    // The item ids are samples, mostly the first and last of a range. For the remainder condition
    // they are the ends of its three pages.
    const struct {
        const char* interfaceName;
        WORD fcid;
        std::vector<int> items;
    } served[] = {
        {"ICntSZCode", 0x4000, {1, 2, 3, 4, 5, 6, 7}},
        {"ICntSZTail", 0x4001, {1, 7}},
        {"ICntSZSum", 0x4002, {1, 7}},
        {"ICntSZSpan", 0x4003, {1, 7}},
        {"ICntSZRem", 0x4004, {1, 4, 257, 260, 513, 516}},
        {"ICntSZSkip", 0x4005, {1, 3, 9, 10}},
    };
    for (const auto& s : served) {
        SCOPED_TRACE(s.interfaceName);
        ICondition* c = Create("DigSift.dll", s.interfaceName);
        ASSERT_NE(c, nullptr);
        ConditionDescriptor* entry = TheHost().config.FindCatalogueEntry(s.fcid, -1);
        ASSERT_NE(entry, nullptr);
        ComponentKey key;
        c->GetKey(&key);
        // The key reported by the object must equal the catalogue's, since the engine finds the
        // condition through the latter.
        EXPECT_EQ(key, entry->key);
        ASSERT_EQ(c->Initialize(&TheHost(), s.fcid), 1);
        for (int id : s.items)
            EXPECT_NE(c->FindItemDescriptor(id), nullptr) << id;
        EXPECT_EQ(c->ExtractValues(ConditionItemCode(1), nullptr, 0, nullptr, 0, 0), 0xFFFF);
        // Release takes the address of the pointer and must set it to null as well as report
        // success.
        void* object = c;
        EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(object, nullptr);
    }
    // Both halves of the key count: a wrong interface name and a wrong module name are each
    // refused.
    EXPECT_EQ(Create("DigSift.dll", "ICntSZOther"), nullptr);
    EXPECT_EQ(Create("TriSift.dll", "ICntSZCode"), nullptr);
}

// The filter engine makes the condition from its catalogue key and keeps what the condition
// keeps; the ticket test reads no draw data.
TEST(Module, RunThroughTheFilterEngine) {
    Host& h = TheHost();
    struct Run {
        WORD fcid;
        std::function<void(CBaseCondition*)> setup;
        std::function<bool(int)> kept;
    };
    const int last = h.history.m_draws.back();
    // With a last draw of 16 the second run keeps last digits 4-8. Item 515 with remainder 0 keeps
    // 6, 15, 24 and 33, whose digit sum is 6. The last run keeps the numbers of the latest four
    // draws: 36, 1, 23 and 16.
    const std::vector<Run> runs = {
        {0x4000, [](CBaseCondition* c) { AddTyped(c, 7, "1-9,30"); },
         [](int n) { return n <= 9 || n == 30; }},
        {0x4001, [](CBaseCondition* c) { AddTyped(c, 6, "0-2"); },
         [&](int n) { return std::abs(n % 10 - last % 10) <= 2; }},
        {0x4004, [](CBaseCondition* c) { AddTyped(c, 515, "0"); },
         [](int n) { return (n / 10 + n % 10) % 6 == 0; }},
        {0x4005, [](CBaseCondition* c) { AddTyped(c, 3, "0-3"); },
         [&](int n) { return History::Omission(h.history.m_draws, int(h.history.m_draws.size()), n) <= 3; }},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.fcid);
        void* object = nullptr;
        ComponentKey key = ZovFilterComponentKey();
        ASSERT_TRUE(h.CreateInstance(&key, &object));
        auto* filter = static_cast<IZovFilter*>(object);
        filter->Initialize(&h, FILTER_MODE_FIXED);
        auto* c = static_cast<CBaseCondition*>(filter->GetOrCreateCondition(run.fcid, 0, 0));
        ASSERT_NE(c, nullptr);
        // The item must be in place before Validate and PrepareFilter look at the condition.
        run.setup(c);
        char error[256] = {};
        EXPECT_NE(filter->Validate(error), 0) << error;
        EXPECT_NE(filter->PrepareFilter(), 0);
        // Taken after PrepareFilter, so queries made while preparing are allowed and those made
        // per ticket are caught.
        const int queries = h.history.queries;
        for (int n = 1; n <= 36; ++n) {
            Load(n);
            // The host offers two parsers, and Load fills just the main one; this gives the other
            // the same number.
            h.alt.SetNumber(h.parse.GetNumbers());
            EXPECT_EQ(filter->TestTicket() != 0, run.kept(n)) << n;
        }
        EXPECT_EQ(h.history.queries, queries) << "no history query per ticket";
        filter->EndFilter();
        h.ReleaseInstance(&object);
    }
}

} // namespace
} // namespace digtest
