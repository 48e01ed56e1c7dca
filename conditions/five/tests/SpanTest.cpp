// The span condition over every ticket of N digits against a model of the span's classes.
#include "conditions/five/tests/FiveTestSupport.h"

using namespace fivetest;

namespace {

// The engine run takes this function as a callback, so both runs get identical items and can be
// held against one model.
void GiveItems(CBaseCondition* c) {
    AddMap(c, 1, {1, 0});           // odd span
    AddMap(c, 4, {1, 0, 1});        // road 0 or 2
    AddMap(c, 5, {0, 1, 1}, false); // not middle or small: big
    ASSERT_EQ(AddTyped(c, 6, "3-5,8,9"), 1);
}

bool Model(int span) {
    const bool odd = span % 2 == 1;
    const bool road = span % 3 != 1;
    const bool big = span >= 7;
    const bool listed = (span >= 3 && span <= 5) || span == 8 || span == 9;
    // Taken together the clauses leave one span: odd and road allow 3, 5 and 9, and big removes 3
    // and 5. Passing tickets therefore hold both a 0 and a 9.
    return odd && road && big && listed;
}

TEST(Span, EveryTicketAsTheModelSays) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Span>();
        GiveItems(c.get());
        auto passed = Passed(c.get(), n);
        auto engine = EnginePassed(CCntP5Span::FCID, n, GiveItems);
        int wrong = 0, wrongEngine = 0, kept = 0;
        for (int t = 0; t < Power10(n); ++t) {
            const auto d = Digits(t, n);
            // low starts at the highest digit and high at the lowest, so the first position sets
            // both.
            int low = 9, high = 0;
            for (int p = 0; p < n; ++p) {
                low = std::min<int>(low, d[size_t(p)]);
                high = std::max<int>(high, d[size_t(p)]);
            }
            const bool want = Model(high - low);
            kept += want;
            wrong += passed[size_t(t)] != want;
            wrongEngine += engine[size_t(t)] != want;
        }
        // Guards against agreement by emptiness, where neither side would let a ticket through.
        EXPECT_GT(kept, 0);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(wrongEngine, 0);
    }
    Host().SetN(5);
}

TEST(Span, ValuesAndTexts) {
    auto c = Make<CCntP5Span>();
    const struct {
        std::vector<BYTE> digits;
        const char* texts[6];
    } rows[] = {
        {{1, 1, 1, 1, 1}, {"偶", "小", "合", "0", "小", "0"}},
        {{0, 9, 5, 5, 5}, {"奇", "大", "合", "0", "大", "9"}},
        {{2, 3, 4, 3, 2}, {"偶", "小", "质", "2", "小", "2"}},
    };
    for (const auto& r : rows) {
        Host().parse.SetNumber(r.digits.data());
        for (int id = 1; id <= 6; ++id)
            EXPECT_STREQ(c->GetValueText(ConditionItemCode(id), -1, 0), r.texts[id - 1]) << id;
    }
    // The text buffer is shared between calls, so this expectation depends on the loop above
    // ending with item 6 of span 2.
    EXPECT_STREQ(c->GetValueText(7, -1, 0), "2") << "another id leaves the buffer";
    EXPECT_EQ(c->GetValue(7, -1), -1);
    EXPECT_STREQ(c->GetValueNames(6), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(c->GetValueNames(4), nullptr);
    CString error;
    BYTE* extra = nullptr;
    // The result is the length of the block, one byte for each digit 0 to 9, and the caller frees
    // it. Empty text gives 0 for a known id, while an unknown id gives -1.
    EXPECT_EQ(c->ParseSubText(6, "10", &extra, &error), 10) << "single digits 1 and 0";
    EXPECT_EQ(extra[0] + extra[1], 2);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(3, "", &extra, &error), 0);
    EXPECT_EQ(c->ParseSubText(7, "", &extra, &error), -1);
}

} // namespace
