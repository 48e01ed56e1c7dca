/*
 * Checks the condition on runs of neighbouring balls and the one on each ball's distance from the
 * same position in the previous draw. Rows come either from typed text or from hand-filled
 * records, and single tickets as well as every combination are judged against small plain
 * computations. The distance tests depend on the draw history held by the shared host, which must
 * be set before a value is read or a filter prepared.
 */
#include "conditions/ball2/CntSSAmplitude.h"
#include "conditions/ball2/CntSSLink.h"
#include "conditions/ball2/tests/Ball2TestSupport.h"

namespace ball2test {
namespace {

// Empties the shared history around each test; the first distance check relies on finding no draw.
struct Runs : ::testing::Test {
    void SetUp() override { Host().draws.Set({}); }
    void TearDown() override { Host().draws.Set({}); }
};

// Plain run lengths in position order.
std::vector<int> PlainRuns(const Ticket& t) {
    std::vector<int> runs;
    int length = 1;
    // The loop goes one step past the last ball so that a run ending there is stored too; i < 6 is
    // tested first and keeps t[6] from being read. Balls 1, 2, 3, 10, 11, 20 give {3, 2}, and
    // single balls are not stored.
    for (size_t i = 1; i <= 6; ++i) {
        if (i < 6 && t[i] == t[i - 1] + 1) {
            ++length;
            continue;
        }
        if (length >= 2)
            runs.push_back(length);
        length = 1;
    }
    return runs;
}

TEST_F(Runs, LinkValuesOfTheDefinitions) {
    auto link = Make<CCntSSLink>();
    struct Case {
        Ticket t;
        int values[9];
    };
    // The first ticket has the runs 1-3 and 10-11: five balls in runs (id 6) and two runs (id 7).
    // The second has no neighbours and no steps of 2, so everything is 0. The third has only steps
    // of 2 and shows up in ids 8 and 9 alone.
    const Case cases[] = {
        {{1, 2, 3, 10, 11, 20}, {32, 32, 4, 1, 0, 5, 2, 0, 0}},
        {{5, 9, 13, 22, 27, 31}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{3, 5, 7, 12, 14, 30}, {0, 0, 0, 0, 0, 0, 0, 3, 2}},
    };
    for (const Case& c : cases)
        for (int id = 1; id <= 9; ++id) {
            SCOPED_TRACE(id);
            Load(c.t);
            EXPECT_EQ(link->GetValue(ConditionItemCode(id), -1), c.values[id - 1]);
        }
    ValueItem* table = nullptr;
    int n = link->GetValueTable(ConditionItemCode(6), &table);
    std::string six;
    for (int i = 0; i < n; ++i)
        six += table[i].name;
    link->FreeValueTable(&table);
    // 1 is missing from the list because a single ball is not a run, so the smallest count of
    // balls in runs after 0 is 2.
    EXPECT_EQ(six, "023456");
    EXPECT_EQ(link->GetValueTable(ConditionItemCode(7), &table), 4);
    link->FreeValueTable(&table);
    BYTE* extra = nullptr;
    CString error;
    EXPECT_EQ(link->ParseSubText(ConditionItemCode(5), "4", &extra, &error), -1);
    EXPECT_EQ(std::string(error.GetString()), "数字范围为1到3之间！");
    EXPECT_EQ(link->ParseSubText(ConditionItemCode(2), "1,8", &extra, &error), -1);
    EXPECT_EQ(std::string(error.GetString()), "没有输入有效的组合");
    // Each comma-separated part becomes one number. Spaces inside a part are dropped and empty
    // parts are skipped.
    EXPECT_EQ(CCntSSLink::ParseCombinations("23,4", 6), (std::vector<int>{23, 4}));
    EXPECT_EQ(CCntSSLink::ParseCombinations("2 3,,22", 6), (std::vector<int>{23, 22}));
}

TEST_F(Runs, LinkRulesOverEveryCombination) {
    auto link = Make<CCntSSLink>();
    ASSERT_EQ(AddTyped(link.get(), 1, "0,3"), 1);
    ASSERT_EQ(AddTyped(link.get(), 2, "23,4"), 1);
    ASSERT_NE(link->PrepareFilter(), 0);
    long mismatches = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        const std::vector<int> runs = PlainRuns(t);
        const auto has = [&](int l) { return std::find(runs.begin(), runs.end(), l) != runs.end(); };
        // Both rows must hold. A run of 4 alone satisfies the second row but not the first, and no
        // run at all satisfies the first but not the second, so only tickets with a run of 3 and a
        // run of 2 remain.
        const bool type = runs.empty() || has(3);
        const bool combo = (has(2) && has(3)) || has(4);
        Load(t);
        const bool passed = link->TestTicket() == 1;
        kept += passed;
        mismatches += passed != (type && combo);
    });
    link->EndFilter();
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(kept, 0);
    // 22 asks for one run of 2 only.
    auto two = Make<CCntSSLink>();
    // The row typed here needs a run of 2 and a run of 3 in the same ticket: 1-2-3 alone is
    // refused, and 10-11 beside it makes it pass.
    ASSERT_EQ(AddTyped(two.get(), 2, "23"), 1);
    ASSERT_NE(two->PrepareFilter(), 0);
    Load({1, 2, 3, 10, 12, 20});
    EXPECT_EQ(two->TestTicket(), 0);
    Load({1, 2, 3, 10, 11, 20});
    EXPECT_EQ(two->TestTicket(), 1);
    two->EndFilter();
}

// Positions count from 0, so position 2 is the third ball and appears as 3 in the row's text. The
// allowed list holds distances used directly as indexes. Here keep goes into the record as well as
// to the new row.
void AddRule(CBaseCondition* c, int position, std::vector<int> allowed, bool keep = true) {
    AmplitudeItem rule{};
    rule.position = position;
    rule.keep = keep;
    rule.enabled = 1;
    for (int v : allowed)
        rule.allowed[v] = 1;
    const int k = keep ? 1 : 0;
    // Rows are appended: a fresh id, then turned into a rule.
    SubCondition* item = c->AddSubCondition(100, &k);
    item->id = 1;
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof rule));
    std::memcpy(item->data, &rule, sizeof rule);
    item->dataLength = sizeof rule;
}

TEST_F(Runs, AmplitudesAgainstThePreviousDraw) {
    auto amp = Make<CCntSSAmplitude>();
    const Ticket t = {3, 8, 15, 20, 27, 31};
    Load(t);
    EXPECT_EQ(amp->GetValue(ConditionItemCode(2), -1), 900000000);
    Host().draws.Set({{5, 8, 12, 22, 30, 33}});
    // Distances position by position: 3 to 5 is 2, 8 to 8 is 0, 15 to 12 is 3, and so on. Ids 2 to
    // 7 stand for positions 0 to 5.
    const int expected[6] = {2, 0, 3, 2, 3, 2};
    for (int k = 0; k < 6; ++k) {
        Load(t);
        EXPECT_EQ(amp->GetValue(ConditionItemCode(k + 2), -1), expected[k]);
    }
    // Draw 0 has no draw before it, so the value is the same as with an empty history, and the
    // text is a dash.
    EXPECT_EQ(amp->GetValue(ConditionItemCode(2), 0), 900000000);
    EXPECT_EQ(std::string(amp->GetValueText(ConditionItemCode(2), 0, 0)), "-");
    ValueItem* table = nullptr;
    EXPECT_EQ(amp->GetValueTable(ConditionItemCode(3), &table), 33);
    amp->FreeValueTable(&table);

    AddRule(amp.get(), 2, {0, 1, 2});
    CUIntArray picked;
    picked.Add(1);
    picked.Add(2);
    // Values picked for id 4 are stored as a rule row of id 1 at position 4 - 2 = 2, next to the
    // row added by hand.
    ASSERT_EQ(amp->SetSubValues(ConditionItemCode(4), &picked, TRUE, 0), 1);
    ASSERT_EQ(amp->GetHeader()->header.subCount, 2);
    const SubCondition& added = amp->GetHeader()->items[1];
    EXPECT_EQ(added.id, 1);
    AmplitudeItem rule{};
    std::memcpy(&rule, added.data, sizeof rule);
    EXPECT_EQ(rule.position, 2);
    EXPECT_EQ(rule.tolerance, 0);
    EXPECT_EQ(rule.allowed[1] + rule.allowed[2] + rule.allowed[0] + rule.allowed[3], 2);
    CString text;
    amp->FormatSubText(&text, &amp->GetHeader()->items[0]);
    EXPECT_EQ(std::string(text.GetString()), "红球3振幅：0 1 2");
}

TEST_F(Runs, AmplitudeRulesFilterByPosition) {
    Host().draws.Set({{5, 8, 12, 22, 30, 33}});
    auto amp = Make<CCntSSAmplitude>();
    // Third ball against 12: 15 is 3 away and passes, 14 is 2 away and does not.
    AddRule(amp.get(), 2, {3});
    ASSERT_NE(amp->PrepareFilter(), 0);
    Load({3, 8, 15, 20, 27, 31});
    EXPECT_EQ(amp->TestTicket(), 1);
    Load({3, 8, 14, 20, 27, 31});
    EXPECT_EQ(amp->TestTicket(), 0);
    amp->EndFilter();
    auto wide = Make<CCntSSAmplitude>();
    // This rule accepts the ticket below, since 14 is 2 away from 12, so the miss comes from the
    // rule after it.
    AddRule(wide.get(), 2, {0, 1, 2});
    AddRule(wide.get(), 9, {0});
    ASSERT_NE(wide->PrepareFilter(), 0);
    Load({3, 8, 14, 20, 27, 31});
    EXPECT_EQ(wide->TestTicket(), 0); // the second rule's position does not exist
    wide->EndFilter();
}

} // namespace
} // namespace ball2test
