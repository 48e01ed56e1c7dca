/*
 * Checks the two conditions that class each digit by its own value, without any draw history.
 * Tickets are loaded into the shared host's main analyser and read back through GetValue and
 * GetValueText. Other tests go through the value tables, the parsing of typed text, the storing of
 * picked values and the collection of values from a ticket map. Both classes run through the same
 * helpers because their items 1-6 have the same layout, while their orders and names differ.
 */
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3DDzx.h"
#include "conditions/three/tests/TriTestSupport.h"

namespace tritest {
namespace {

struct TicketRow {
    const char* name;
    int ticket;
    std::vector<int> values; // ids 1-6
    std::vector<std::string> texts;
};

// Position -1 asks for the ticket just loaded instead of a stored draw, so Load must come before
// the reads. Item ids start at 1 and the expected vectors at 0, hence id - 1. A row with empty
// texts is checked by value only.
template <class T> void CheckTickets(const std::vector<TicketRow>& rows) {
    auto c = Make<T>();
    for (const TicketRow& r : rows) {
        SCOPED_TRACE(r.name);
        Load(r.ticket);
        for (int id = 1; id <= 6; ++id) {
            EXPECT_EQ(c->GetValue(ConditionItemCode(id), -1), r.values[size_t(id - 1)]) << id;
            if (!r.texts.empty()) {
                EXPECT_EQ(c->GetValueText(ConditionItemCode(id), -1, 1), r.texts[size_t(id - 1)]) << id;
            }
        }
    }
}

TEST(ThreeClass, WorkedTickets) {
    // 583 is 中大中. Item 5 writes 小 as 0, 中 as 1 and 大 as 2, giving 121, whereas items 1-3 and 6
    // count from 大 down: one 大, two 中, no 小, giving 120. Item 4 is the number of equal digits in
    // class: 2 here, 3 for 000, 1 for 159.
    CheckTickets<CCnt3DDzx>({
        {"583", 583, {1, 2, 0, 2, 121, 120}, {"1", "2", "0", "B", "中大中", "120"}},
        {"000", 0, {0, 0, 3, 3, 0, 3}, {"0", "0", "3", "A", "小小小", "003"}},
        {"159 one per zone", 159, {1, 1, 1, 1, 12, 111}, {}},
        {"789 all big", 789, {3, 0, 0, 3, 222, 300}, {}},
    });
    // 583 leaves the remainders 2, 2, 0 when divided by 3, so item 5 is 220 and the counts of 0, 1
    // and 2 are 102. Values drop leading zeros, texts keep them: 000 has the value 0.
    CheckTickets<CCnt3D012>({
        {"583", 583, {1, 0, 2, 2, 220, 102}, {"1", "0", "2", "B", "220", "102"}},
        {"000", 0, {3, 0, 0, 3, 0, 300}, {"3", "0", "0", "A", "000", "300"}},
        {"147 all 1路", 147, {0, 3, 0, 3, 111, 30}, {}},
        {"120 one per route", 120, {1, 1, 1, 1, 120, 111}, {}},
        {"360", 360, {3, 0, 0, 3, 0, 300}, {}},
        {"361", 361, {2, 1, 0, 2, 1, 210}, {}},
    });
}

TEST(ThreeClass, ValueTablesAndNames) {
    auto dzx = Make<CCnt3DDzx>();
    auto route = Make<CCnt3D012>();
    EXPECT_EQ(TableText(dzx.get(), 4), "A=3 B=2 C=1");
    EXPECT_EQ(TableKeys(dzx.get(), 5), "ABCDEFGHIJKLMNOPQRSTUVWXYZ#");
    ValueItem* table = nullptr;
    ASSERT_EQ(dzx->GetValueTable(5, &table), 27);
    // Rows run in base 3: index 5 is 0*9 + 1*3 + 2, the arrangement 012.
    EXPECT_STREQ(table[5].name, "小中大");
    EXPECT_EQ(int(table[5].value), 12);
    EXPECT_STREQ(table[26].name, "大大大");
    EXPECT_EQ(int(table[26].value), 222);
    dzx->FreeValueTable(&table);
    EXPECT_EQ(table, nullptr);
    ASSERT_EQ(route->GetValueTable(5, &table), 27);
    EXPECT_STREQ(table[5].name, "012");
    route->FreeValueTable(&table);
    // Ten rows are all the ways to split three digits over three classes. The two conditions list
    // them in opposite orders, so a row index does not carry over from one to the other.
    EXPECT_EQ(TableText(route.get(), 6),
              "300=300 210=210 201=201 120=120 111=111 102=102 030=30 021=21 012=12 003=3");
    EXPECT_EQ(TableText(dzx.get(), 6),
              "003=3 012=12 021=21 030=30 102=102 111=111 120=120 201=201 210=210 300=300");
    EXPECT_EQ(TableKeys(dzx.get(), 6), "0123456789");
    EXPECT_EQ(TableText(dzx.get(), 7), "");
    EXPECT_STREQ(dzx->GetValueNames(5), "小,中,大");
    EXPECT_STREQ(dzx->GetValueNames(1), "0,1,2,3");
    EXPECT_STREQ(route->GetValueNames(5), "0,1,2,3");
    EXPECT_EQ(route->GetValueNames(1), nullptr);
    EXPECT_STREQ(route->GetValueNames(4), "A,B,C");
}

TEST(ThreeClass, TypedTextAndPicks) {
    auto dzx = Make<CCnt3DDzx>();
    auto route = Make<CCnt3D012>();
    const struct {
        const char* name;
        CBaseCondition* cond;
        int id;
        const char* text;
        bool ok;
        std::vector<int> extra;
    } rows[] = {
        {"21* gives 210 only", dzx.get(), 6, "21*", true, {1, 0, 210, 0}},
        {"22* is refused", dzx.get(), 6, "22*", false, {}},
        {"a group text under 3 characters", dzx.get(), 6, "21", false, {}},
        {"012 2*0 gives 200, 210, 220", route.get(), 5, "2*0", true, {3, 200, 210, 220}},
        {"count text 0-3", route.get(), 2, "0-3", true, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"a count above 3", route.get(), 2, "4", false, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(AddTyped(r.cond, r.id, r.text), r.ok ? 1 : 0);
        const SubCondition* item = Item(r.cond, r.id);
        // A refused item has extraLength 0 and gives an empty vector. The 22* row follows an
        // accepted text on the same item, so it also shows that the earlier parsed list is gone.
        EXPECT_EQ(std::vector<int>(item->extra, item->extra + item->extraLength), r.extra);
    }
    CUIntArray shapes = Values({1, 3});
    ASSERT_EQ(dzx->SetSubValues(4, &shapes, TRUE, 0), 1);
    const SubCondition* shape = Item(dzx.get(), 4);
    EXPECT_EQ(std::vector<int>(shape->data, shape->data + shape->dataLength), (std::vector<int>{1, 0, 1}));
    CString text;
    EXPECT_STREQ(*dzx->Describe(&text, 4), "C,A");
    // The map is read by Describe directly; no ParseSub is needed for it.
    AddMap(dzx.get(), 4, {1, 1, 1});
    EXPECT_STREQ(*dzx->Describe(&text, 4), "C,B,A");
    // Picked values are stored as text padded to three digits, so 12 becomes 012.
    CUIntArray singles = Values({12, 222});
    ASSERT_EQ(dzx->SetSubValues(5, &singles, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(dzx.get(), 5)), "012,222");
    CUIntArray groups = Values({30});
    ASSERT_EQ(route->SetSubValues(6, &groups, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(route.get(), 6)), "030");
}

TEST(ThreeClass, ExtractValues) {
    auto route = Make<CCnt3D012>();
    // With all 1000 tickets marked, each value an item can take must turn up.
    std::vector<BYTE> map(1000, 1);
    CDWordArray values;
    route->ExtractValues(4, map.data(), 1000, &values, 0, 0);
    ASSERT_EQ(values.GetSize(), 3);
    EXPECT_EQ(values[0], 1u);
    EXPECT_EQ(values[2], 3u);
    route->ExtractValues(6, map.data(), 1000, &values, 0, 0);
    ASSERT_EQ(values.GetSize(), 10);
    EXPECT_EQ(values[0], 3u);
    EXPECT_EQ(values[9], 300u);
    // The array still holds ten values from the call before; an item that is not served must leave
    // it empty.
    route->ExtractValues(8, map.data(), 1000, &values, 0, 0);
    EXPECT_EQ(values.GetSize(), 0);
}

} // namespace
} // namespace tritest
