/*
 * Checks the span condition without its dialog: values and texts for worked tickets, then value
 * tables, names and the ways an item is added. The span is the largest digit minus the smallest,
 * and items 1 to 5 classify the number that item 6 gives directly.
 */
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/tests/TriTestSupport.h"

namespace tritest {
namespace {

TEST(Span, WorkedTickets) {
    auto c = Make<CCnt3DSpan>();
    // 592 has the span 9 - 2 = 7: odd, above 4, prime, 7 % 3 = 1, and in the top zone. The rows
    // also fix the edges: 1 counts as prime, 2 and 3 part the small and middle zones, 6 and 7 the
    // middle and big ones.
    const struct {
        int ticket;
        std::vector<std::string> texts; // ids 1-6
        std::vector<int> values;
    } rows[] = {
        {592, {"奇", "大", "质", "1", "大", "7"}, {1, 1, 1, 1, 2, 7}},
        {0, {"偶", "小", "合", "0", "小", "0"}, {0, 0, 0, 0, 0, 0}},
        {190, {"奇", "大", "合", "0", "大", "9"}, {1, 1, 0, 0, 2, 9}},
        {112, {"奇", "小", "质", "1", "小", "1"}, {1, 0, 1, 1, 0, 1}},
        {3, {"奇", "小", "质", "0", "中", "3"}, {1, 0, 1, 0, 1, 3}},
        {606, {"偶", "大", "合", "0", "中", "6"}, {0, 1, 0, 0, 1, 6}},
        {242, {"偶", "小", "质", "2", "小", "2"}, {0, 0, 1, 2, 0, 2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ticket);
        Load(r.ticket);
        for (int id = 1; id <= 6; ++id) {
            EXPECT_EQ(c->GetValueText(ConditionItemCode(id), -1, 1), r.texts[size_t(id - 1)]) << id;
            EXPECT_EQ(c->GetValue(ConditionItemCode(id), -1), r.values[size_t(id - 1)]) << id;
        }
    }
    EXPECT_EQ(c->GetValue(7, -1), COND_NOT_SERVED);
}

TEST(Span, TablesNamesAndPicks) {
    auto c = Make<CCnt3DSpan>();
    EXPECT_EQ(TableText(c.get(), 5), "大=2 中=1 小=0");
    EXPECT_EQ(TableKeys(c.get(), 1), "JO");
    EXPECT_EQ(TableKeys(c.get(), 3), "ZH");
    EXPECT_STREQ(c->GetValueNames(5), "小,中,大");
    EXPECT_EQ(c->GetValueNames(6), nullptr);

    CUIntArray zone = Values({2});
    ASSERT_EQ(c->SetSubValues(5, &zone, TRUE, 0), 1);
    const SubCondition* item = Item(c.get(), 5);
    // The map follows the value table, which runs from big to small, so value 2 lands in slot 0.
    EXPECT_EQ(std::vector<int>(item->data, item->data + item->dataLength), (std::vector<int>{1, 0, 0}));
    AddMap(c.get(), 1, {0, 1});
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "偶");
    ASSERT_EQ(AddTyped(c.get(), 6, "3-5"), 1);
    EXPECT_EQ(Item(c.get(), 6)->extraLength, 10u);
    EXPECT_EQ(AddTyped(c.get(), 6, ""), 0) << "an empty span text is refused";
}

} // namespace
} // namespace tritest
