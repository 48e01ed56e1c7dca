/*
 * Checks conditions that reduce a ticket to one figure: its spread of differences, its dispersion,
 * its span, or the sum of its first and last ball, with classes and last digits derived from
 * these. Small helpers load a ticket and read the value, text, value table or input refusal for an
 * id. Further tests run all combinations and the published draws against plain computations, send
 * a filter through the engine, and ask the module for its objects by key. Ids that compare with an
 * earlier draw take it from the shared host's history.
 */
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSSdpd.h"
#include "conditions/ball2/CntSSSwBj.h"
#include "conditions/ball2/CntSSSwSum.h"
#include "conditions/ball2/tests/Ball2TestSupport.h"
#include "testing/RealDraws.h"

namespace ball2test {
namespace {

// Starts and leaves each test with no history, which the checks for a missing previous draw depend
// on.
struct Fixture : ::testing::Test {
    void SetUp() override { Host().draws.Set({}); }
    void TearDown() override { Host().draws.Set({}); }
};

// With period -1 the loaded ticket is compared with the latest draw. With a period of 0 or more
// the recorded draw of that index is compared with the one before it.
int Value(ICondition* c, int id, const Ticket& t, int period = -1) {
    Load(t);
    return c->GetValue(ConditionItemCode(id), period);
}
std::string Text(ICondition* c, int id, const Ticket& t, int period = -1) {
    Load(t);
    return c->GetValueText(ConditionItemCode(id), period, 0);
}
// Writes the table as name/key=value, separated by spaces. The text is built before the table is
// given back, because its rows are gone afterwards.
std::string TableText(ICondition* c, int id) {
    ValueItem* table = nullptr;
    int n = c->GetValueTable(ConditionItemCode(id), &table);
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? " " : "") + std::string(table[i].name) + "/" + table[i].key + "=" +
                std::to_string(table[i].value);
    c->FreeValueTable(&table);
    return text;
}
int Rows(ICondition* c, int id) {
    ValueItem* table = nullptr;
    int n = c->GetValueTable(ConditionItemCode(id), &table);
    c->FreeValueTable(&table);
    return n;
}
// The bar after the message keeps a refusal without any message apart from an accepted text: the
// first gives a lone bar, the second gives ok. Any extra data the parser allocated is freed in
// both cases.
std::string Refusal(CBaseCondition* c, int id, const char* text) {
    BYTE* extra = nullptr;
    CString error;
    int n = c->ParseSubText(ConditionItemCode(id), text, &extra, &error);
    if (extra)
        ZovFree(extra);
    return n < 0 ? std::string(error.GetString()) + "|" : "ok";
}

TEST_F(Fixture, AcValuesTablesAndRange) {
    auto ac = Make<CCntSSAc>();
    // Id 4 is the number of different gaps between any two balls, less 5. Balls 1-6 have the gaps
    // 1 to 5, giving 0. With 1, 2, 4, 8, 16, 32 all 15 gaps differ, giving 10, the most possible.
    // The ticket 3, 8, 15, 22, 27, 31 has 11 different gaps, giving 6.
    EXPECT_EQ(Value(ac.get(), 4, {1, 2, 3, 4, 5, 6}), 0);
    EXPECT_EQ(Value(ac.get(), 4, {1, 2, 4, 8, 16, 32}), 10);
    EXPECT_EQ(Value(ac.get(), 2, {1, 2, 4, 8, 16, 32}), 1);
    EXPECT_EQ(Value(ac.get(), 4, {3, 8, 15, 22, 27, 31}), 6);
    EXPECT_EQ(Text(ac.get(), 1, {1, 2, 3, 4, 5, 6}), "偶");
    EXPECT_EQ(Rows(ac.get(), 3), 11);
    EXPECT_EQ(Rows(ac.get(), 4), 11);
    EXPECT_EQ(TableText(ac.get(), 1), "奇/J=1 偶/O=0");
    EXPECT_EQ(Refusal(ac.get(), 4, "11"), "数字范围为0到10之间！|");
    EXPECT_EQ(Refusal(ac.get(), 4, "0-10"), "ok");
    // No draws: no distance, and an unknown id.
    EXPECT_EQ(Value(ac.get(), 3, {1, 2, 3, 4, 5, 6}, -1), 900000000);
    EXPECT_EQ(Text(ac.get(), 3, {1, 2, 3, 4, 5, 6}, -1), "-");
    EXPECT_EQ(Value(ac.get(), 5, {1, 2, 3, 4, 5, 6}), 900000001);
    // An id the condition does not serve is refused with no message, hence the lone bar.
    EXPECT_EQ(Refusal(ac.get(), 5, "1"), "|");
    EXPECT_EQ(ac->GetValueNames(ConditionItemCode(1)), std::string("偶,奇"));
}

TEST_F(Fixture, AcDistanceAgainstThePreviousDraw) {
    Host().draws.Set({{1, 2, 3, 4, 5, 6}, {1, 2, 4, 8, 16, 32}, {3, 8, 15, 22, 27, 31}});
    auto ac = Make<CCntSSAc>();
    const Ticket t = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Value(ac.get(), 3, t, -1), 6);             // against the last draw
    EXPECT_EQ(ac->GetValue(ConditionItemCode(3), 2), 4); // draw 2 (6) against draw 1 (10)
    EXPECT_EQ(ac->GetValue(ConditionItemCode(3), 0), 900000000);
    EXPECT_EQ(std::string(ac->GetValueText(ConditionItemCode(3), 0, 0)), "-");
    // The last draw has the value 6. The loaded ticket has 0 and is 6 away, which passes; the next
    // one has 10, only 4 away, and is refused.
    ASSERT_EQ(AddTyped(ac.get(), 3, "6"), 1);
    ASSERT_NE(ac->PrepareFilter(), 0);
    Load(t);
    EXPECT_EQ(ac->TestTicket(), 1);
    Load({1, 2, 4, 8, 16, 32});
    EXPECT_EQ(ac->TestTicket(), 0);
    ac->EndFilter();
}

TEST_F(Fixture, DispersionAndDeviation) {
    auto sd = Make<CCntSSSdpd>();
    // The value is the largest distance from any number 1-33 to its nearest ball. For balls 1-6
    // that is 33 to 6, or 27; for 1, 7, 13, 19, 25, 33 it is 29, which is 4 from both 25 and 33.
    EXPECT_EQ(Value(sd.get(), 1, {1, 2, 3, 4, 5, 6}), 27);
    EXPECT_EQ(Value(sd.get(), 1, {1, 7, 13, 19, 25, 33}), 4);
    EXPECT_EQ(Value(sd.get(), 1, {3, 8, 15, 22, 27, 31}), 3);
    EXPECT_EQ(Value(sd.get(), 2, {1, 2, 3, 4, 5, 6}), 900000000);
    EXPECT_EQ(Rows(sd.get(), 1), 28);
    EXPECT_EQ(Rows(sd.get(), 2), 28);
    EXPECT_EQ(Refusal(sd.get(), 1, "28"), "数字范围为0到27之间！|");
    Host().draws.Set({{1, 2, 3, 4, 5, 6}});
    // Id 2 measures against the previous draw instead: 33 is 27 away from its nearest ball 6, and
    // in the next ticket 31 is 25 away.
    EXPECT_EQ(Value(sd.get(), 2, {28, 29, 30, 31, 32, 33}), 27);
    EXPECT_EQ(Value(sd.get(), 2, {3, 8, 15, 22, 27, 31}), 25);
    EXPECT_EQ(Value(sd.get(), 2, {1, 2, 3, 4, 5, 6}), 0);
}

TEST_F(Fixture, SpanAndFirstLastSumClasses) {
    auto bj = Make<CCntSSSwBj>();
    auto sum = Make<CCntSSSwSum>();
    const Ticket a = {1, 2, 3, 4, 5, 6}, b = {1, 5, 9, 14, 20, 33}, c = {28, 29, 30, 31, 32, 33};
    // id: span of a, span of b, sum of a, sum of b
    struct Row {
        int id;
        const char *spanA, *spanB, *sumA, *sumB;
    };
    // Ticket a has span 5 and sum 7, ticket b has span 32 and sum 34. Ids 1 and 2 class the figure
    // itself, and ids from 257 on class its last digit, so b is judged there by 2 and 4. A digit
    // of 5 or more is big in the two-way split, while 4 and 5 are both middle in the three-way
    // one.
    const Row rows[] = {
        {1, "奇", "偶", "奇", "偶"},   {2, "2", "2", "1", "1"},       {3, "5", "32", "7", "34"},
        {257, "奇", "偶", "奇", "偶"}, {258, "大", "小", "大", "小"}, {259, "质", "质", "质", "合"},
        {260, "2", "2", "1", "1"},     {261, "中", "小", "大", "中"}, {263, "5", "2", "7", "4"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(Text(bj.get(), r.id, a), r.spanA);
        EXPECT_EQ(Text(bj.get(), r.id, b), r.spanB);
        EXPECT_EQ(Text(sum.get(), r.id, a), r.sumA);
        EXPECT_EQ(Text(sum.get(), r.id, b), r.sumB);
    }
    EXPECT_EQ(Value(sum.get(), 3, c), 61);
    // The first and last positions are added as loaded: 33 + 20, not the smallest plus the
    // largest.
    EXPECT_EQ(Value(sum.get(), 3, {33, 1, 5, 9, 14, 20}), 53); // as set, not sorted
    EXPECT_EQ(Value(bj.get(), 261, a), 1);
    // Six distinct balls span 5 to 32, which makes 28 values. First plus last runs from 1 + 6 = 7
    // to 28 + 33 = 61, which makes 55.
    EXPECT_EQ(Rows(bj.get(), 3), 28);
    EXPECT_EQ(Rows(sum.get(), 3), 55);
    EXPECT_EQ(TableText(bj.get(), 261), "大/D=2 中/Z=1 小/X=0");
    EXPECT_EQ(Refusal(bj.get(), 3, "4"), "数字范围为5到32之间！|");
    EXPECT_EQ(Refusal(bj.get(), 3, "33"), "数字范围为5到32之间！|");
    EXPECT_EQ(Refusal(sum.get(), 3, "62"), "数字范围为7到61之间！|");
    EXPECT_EQ(Refusal(sum.get(), 3, "7-61"), "ok");
    EXPECT_EQ(Value(bj.get(), 262, a), 900000000);
    EXPECT_EQ(Value(bj.get(), 264, a), 900000001);
}

TEST_F(Fixture, PickedValuesBecomeItems) {
    auto bj = Make<CCntSSSwBj>();
    CUIntArray big;
    big.Add(2);
    // Two separate rows, both of which must hold. Span 5 below is odd as well, so its refusal
    // comes from the last digit alone.
    ASSERT_EQ(bj->SetSubValues(ConditionItemCode(261), &big, TRUE, 0), 1);
    CUIntArray odd;
    odd.Add(1);
    ASSERT_EQ(bj->SetSubValues(ConditionItemCode(1), &odd, TRUE, 0), 1);
    ASSERT_NE(bj->PrepareFilter(), 0);
    Load({1, 2, 3, 4, 5, 34 - 26}); // span 7: odd, tail big
    EXPECT_EQ(bj->TestTicket(), 1);
    Load({1, 2, 3, 4, 5, 6}); // span 5: tail middle
    EXPECT_EQ(bj->TestTicket(), 0);
    bj->EndFilter();
}

// Every red combination through the prepared items, against the definitions, with the published
// history's last draw as the previous one.
TEST(RealData, EveryCombinationAgainstThePlainComputation) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    std::vector<Ticket> draws = PublishedSsq();
    ASSERT_FALSE(draws.size() < 100) << "the published history is shorter than expected";
    Host().draws.Set(draws);
    const Ticket last = draws.back();
    auto ac = Make<CCntSSAc>();
    // The map follows the order of the value table, not the values: odd is listed first and even
    // second, so {0, 1} keeps even although the value of even is 0.
    AddMap(ac.get(), 1, {0, 1});
    ASSERT_EQ(AddTyped(ac.get(), 3, "0-2"), 1);
    ASSERT_EQ(AddTyped(ac.get(), 4, "5-8"), 1);
    auto sd = Make<CCntSSSdpd>();
    ASSERT_EQ(AddTyped(sd.get(), 1, "4-7"), 1);
    ASSERT_EQ(AddTyped(sd.get(), 2, "3-6"), 1);
    auto bj = Make<CCntSSSwBj>();
    AddMap(bj.get(), 2, {1, 0, 1});
    ASSERT_EQ(AddTyped(bj.get(), 3, "20-30"), 1);
    AddMap(bj.get(), 261, {1, 0, 1});
    ASSERT_EQ(AddTyped(bj.get(), 262, "0-3"), 1);
    auto sum = Make<CCntSSSwSum>();
    AddMap(sum.get(), 259, {0, 1});
    ASSERT_EQ(AddTyped(sum.get(), 3, "25-45"), 1);
    ASSERT_EQ(AddTyped(sum.get(), 262, "2-9"), 1);
    // The previous draw is the same for every ticket, so its figures are worked out once, ahead of
    // the loop.
    const int lastAc = PlainAc(last), lastSpanTail = PlainSpan(last) % 10,
              lastSumTail = PlainFirstLast(last) % 10;
    // 1 counts as prime here, as the condition has it; 0 falls to the other side with 4, 6, 8 and
    // 9.
    auto prime = [](int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; };

    std::vector<ICondition*> all = {ac.get(), sd.get(), bj.get(), sum.get()};
    for (ICondition* c : all)
        ASSERT_NE(c->PrepareFilter(), 0);
    long count = 0, mismatches[4] = {};
    long kept[4] = {};
    ForEachCombination([&](const Ticket& t) {
        ++count;
        Load(t);
        const int a = PlainAc(t), s = PlainSpan(t), f = PlainFirstLast(t);
        // One entry per condition, in the order of the list above, each joining all rows of that
        // condition with and. The typed range 2-9 needs only its lower end here, since two last
        // digits are at most 9 apart.
        const bool expected[4] = {
            a % 2 == 0 && std::abs(a - lastAc) <= 2 && a >= 5 && a <= 8,
            PlainSd(t) >= 4 && PlainSd(t) <= 7 && PlainPd(t, last) >= 3 && PlainPd(t, last) <= 6,
            s % 3 != 1 && s >= 20 && s <= 30 && (s % 10 >= 7 || s % 10 <= 2) &&
                std::abs(s % 10 - lastSpanTail) <= 3,
            !prime(f % 10) && f >= 25 && f <= 45 && std::abs(f % 10 - lastSumTail) >= 2,
        };
        for (size_t i = 0; i < 4; ++i) {
            const bool passed = all[i]->TestTicket() == 1;
            kept[i] += passed;
            mismatches[i] += passed != expected[i];
        }
    });
    for (ICondition* c : all)
        c->EndFilter();
    // The number of ways to choose 6 balls of 33, which shows that the loop visited as many
    // tickets as there are combinations.
    EXPECT_EQ(count, 1107568);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mismatches[i], 0);
        // Guards against a match reached only because both sides refuse everything.
        EXPECT_GT(kept[i], 0);
    }
    Host().draws.Set({});
}

// The published draws checked one by one against their own previous draw.
TEST(RealData, CheckedDrawsAgainstTheirPreviousDraw) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    std::vector<Ticket> draws = PublishedSsq();
    ASSERT_FALSE(draws.size() < 100) << "the published history is shorter than expected";
    Host().draws.Set(draws);
    auto sd = Make<CCntSSSdpd>();
    ASSERT_EQ(AddTyped(sd.get(), 2, "0-4"), 1);
    // Checking recorded draws has its own prepare and end pair, separate from the filter's.
    ASSERT_NE(sd->PrepareCheck(0, 1), 0);
    int mismatches = 0;
    for (size_t p = 0; p < draws.size(); ++p) {
        Load(draws[p]);
        FilterResult out{};
        const bool passed = sd->CheckDraw(int(p), &out, TRUE) == 1;
        // Draw 0 has nothing before it and has to miss. Testing p > 0 first also keeps draws[p -
        // 1] from being read out of range.
        const bool expected = p > 0 && PlainPd(draws[p], draws[p - 1]) <= 4;
        mismatches += passed != expected;
        if (p > 0) {
            EXPECT_EQ(sd->GetValue(ConditionItemCode(2), int(p)), PlainPd(draws[p], draws[p - 1]));
        }
    }
    sd->EndCheck();
    EXPECT_EQ(mismatches, 0);
    Host().draws.Set({});
}

// A filter run through the real engine, the condition made from its catalogue key.
TEST(Engine, RunKeepsWhatTheConditionPasses) {
    Host().draws.Set({{1, 2, 3, 4, 5, 6}, {3, 8, 15, 22, 27, 31}});
    void* object = nullptr;
    ComponentKey key = ZovFilterComponentKey();
    ASSERT_TRUE(Host().CreateInstance(&key, &object));
    auto* filter = static_cast<IZovFilter*>(object);
    filter->Initialize(&Host(), FILTER_MODE_FIXED);
    // The condition is reached through the filter and is not released here on its own; the pointer
    // is last used before the filter is released.
    auto* c = static_cast<CBaseCondition*>(filter->GetOrCreateCondition(CCntSSAc::FCID, 0, 0));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(AddTyped(c, 4, "6"), 1);
    char error[256] = {};
    EXPECT_NE(filter->Validate(error), 0) << error;
    ASSERT_NE(filter->PrepareFilter(), 0);
    long kept = 0, expected = 0;
    ForEachCombination([&](const Ticket& t) {
        // Skipping tickets whose lowest ball is above 3 leaves 513793 of the 1107568 combinations.
        // Both counts are taken after this return, so they cover the same tickets.
        if (t[0] > 3)
            return;
        Load(t);
        kept += filter->TestTicket() != 0;
        expected += PlainAc(t) == 6;
    });
    filter->EndFilter();
    Host().ReleaseInstance(&object);
    // The condition is the only one in the filter, so the engine must keep exactly the tickets
    // whose value is 6.
    EXPECT_EQ(kept, expected);
    EXPECT_GT(kept, 0);
    Host().draws.Set({});
}

TEST(Module, ServesItsKeysAndRefusesOthers) {
    for (const char* name : {"ICntSSAc", "ICntSSSdpd", "ICntSSSwBj", "ICntSSSwSum"}) {
        SCOPED_TRACE(name);
        ComponentKey key = ComponentKey::Make("BallSift2.dll", name);
        void* object = nullptr;
        ASSERT_EQ(DllCreateInstance(&key, &object), 1);
        // Zeroed first, so that bytes GetKey might leave alone have a known value in the bytewise
        // comparison.
        ComponentKey got{};
        static_cast<ICondition*>(object)->GetKey(&got);
        EXPECT_EQ(std::memcmp(&got, &key, sizeof key), 0);
        DllReleaseInstance(&object, nullptr, nullptr, nullptr);
    }
    // A name the module does serve, but under another module name: both parts of the key must
    // match.
    ComponentKey other = ComponentKey::Make("BallSift.dll", "ICntSSAc");
    void* object = nullptr;
    EXPECT_EQ(DllCreateInstance(&other, &object), 0);
}

} // namespace
} // namespace ball2test
