/*
 * Checks the two conditions that judge a pair of the first three ticket positions, one by its sum
 * and one by its difference. Rule builds a record, AddRule puts it into the condition, and Passes
 * runs the filter on one ticket. The tests go from values, tables and texts to picks, which
 * SetSubValues turns into new rules, and to the parser for signed lists. The last test compares
 * both conditions with a separate calculation over the combinations. The draws in the shared host
 * matter throughout, because the tail-distance kinds compare a ticket with the previous draw.
 */
#include "conditions/ball3/CntSS3PTPDiff.h"
#include "conditions/ball3/CntSS3PTPSum.h"
#include "conditions/ball3/tests/Ball3TestSupport.h"
#include "testing/RealDraws.h"

using namespace ball2test;
using ball3test::AddRule;

namespace {

// Builds one enabled record for either condition. Numeric kinds read mapped, two-class kinds read
// keep as the class, and three-class kinds read flags. The offset turns a value into its map
// index: signed differences need 100, so -5 sets map[95]; without it the index would be negative.
template <class Record>
Record Rule(int pair, int kind, std::vector<int> mapped, int keep = 1, std::array<BYTE, 3> flags = {},
            int offset = 0) {
    Record r{};
    r.pair = BYTE(pair), r.kind = BYTE(kind), r.enabled = 1, r.keep = BYTE(keep), r.tolerance = 1;
    std::memcpy(r.flags, flags.data(), 3);
    for (int v : mapped)
        r.map[v + offset] = 1;
    return r;
}

// Runs one complete filter cycle, with PrepareFilter before the test and EndFilter after it, so
// the caller needs no cleanup. A failed PrepareFilter is recorded, but the remaining steps still
// run.
bool Passes(CBaseCondition* c, const Ticket& t) {
    EXPECT_NE(c->PrepareFilter(), 0);
    Load(t);
    const bool pass = c->TestTicket() == 1;
    c->EndFilter();
    return pass;
}

// Its three pairs, positions 1-2, 1-3 and 2-3, give the sums 11, 18 and 23 and the differences -5,
// -12 and -7.
const Ticket kTicket{3, 8, 15, 20, 27, 31};

// Each test starts with two stored draws, so results do not depend on a history left by an earlier
// test. The second draw is the previous one for a loaded ticket.
class Pairs : public ::testing::Test {
protected:
    void SetUp() override { Host().draws.Set({{1, 2, 3, 4, 5, 6}, {2, 9, 14, 20, 25, 33}}); }
};

} // namespace

TEST_F(Pairs, ValuesAndTextsOfEveryCode) {
    auto sum = Make<CCntSS3PTPSum>();
    auto diff = Make<CCntSS3PTPDiff>();
    Load(kTicket);
    // Previous draw 02 09 14: sums 11, 16, 23 (tails 1, 6, 3); differences -7, -12, -5.
    struct Case {
        CPairCondition* c;
        int code, value;
        const char* text;
    };
    // The high byte of a code is the pair plus 1 and the low byte the kind plus 1. For the sum,
    // 0x203 is the tail distance of positions 1-3: 3 + 15 = 18 has tail 8, the previous 16 has
    // tail 6, so the value is 2.
    const Case cases[] = {
        {sum.get(), 0x101, 11, "11"}, {sum.get(), 0x102, 1, "1"},      {sum.get(), 0x103, 0, "0"},
        {sum.get(), 0x104, 1, "奇"},  {sum.get(), 0x105, 0, "小"},     {sum.get(), 0x106, 1, "质"},
        {sum.get(), 0x107, 1, "1"},   {sum.get(), 0x108, 0, "小"},     {sum.get(), 0x201, 18, "18"},
        {sum.get(), 0x203, 2, "2"},   {sum.get(), 0x208, 2, "大"},     {sum.get(), 0x301, 23, "23"},
        {sum.get(), 0x303, 0, "0"},   {diff.get(), 0x101, -5, "-5"},   {diff.get(), 0x102, 5, "5"},
        {diff.get(), 0x103, 5, "5"},  {diff.get(), 0x104, 2, "2"},     {diff.get(), 0x105, 1, "奇"},
        {diff.get(), 0x106, 1, "大"}, {diff.get(), 0x107, 1, "质"},    {diff.get(), 0x108, 2, "2"},
        {diff.get(), 0x109, 1, "中"}, {diff.get(), 0x201, -12, "-12"}, {diff.get(), 0x203, 2, "2"},
        {diff.get(), 0x204, 0, "0"},  {diff.get(), 0x301, -7, "-7"},   {diff.get(), 0x309, 2, "大"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        Load(kTicket);
        EXPECT_EQ(k.c->GetValue(ConditionItemCode(k.code), -1), k.value);
        Load(kTicket);
        EXPECT_STREQ(k.c->GetValueText(ConditionItemCode(k.code), -1, 0), k.text);
    }
    // These codes have, in turn, no pair, no kind, a ninth kind and a fourth pair. The difference
    // does have nine kinds, as it adds the signed value in front, so its first bad kind is 10.
    for (int code : {1, 0x100, 0x109, 0x401}) {
        EXPECT_EQ(sum->GetValue(ConditionItemCode(code), -1), 900000001) << code;
    }
    EXPECT_EQ(diff->GetValue(ConditionItemCode(0x10A), -1), 900000001);
    // Period 0 has no previous draw: the distance shows "-", the sum its value.
    EXPECT_STREQ(sum->GetValueText(ConditionItemCode(0x103), 0, 0), "-");
    // Period 0 reads the first stored draw, where 1 + 2 = 3 and 1 - 2 = -1. Period -1 in the cases
    // above reads the loaded ticket.
    EXPECT_STREQ(sum->GetValueText(ConditionItemCode(0x101), 0, 0), "3");
    EXPECT_STREQ(diff->GetValueText(ConditionItemCode(0x101), 0, 0), "-1");
    // Draw 1 against draw 0: tails 1 and 3 of positions 1-2 give the distance 2.
    EXPECT_EQ(sum->GetValue(ConditionItemCode(0x103), 1), 2);
}

TEST_F(Pairs, ValueTables) {
    auto sum = Make<CCntSS3PTPSum>();
    auto diff = Make<CCntSS3PTPDiff>();
    struct Case {
        CPairCondition* c;
        int code, rows, first, last;
    };
    // Two different numbers from 1 to 33 add up to at least 3 and at most 65, hence 63 rows.
    // Numeric and remainder tables ascend, but the odd/even and large/middle/small tables begin
    // with the highest value. A code without a value gives 0 rows.
    const Case cases[] = {
        {sum.get(), 0x101, 63, 3, 65},  {sum.get(), 0x202, 10, 0, 9},  {sum.get(), 0x304, 2, 1, 0},
        {sum.get(), 0x107, 3, 0, 2},    {sum.get(), 0x108, 3, 2, 0},   {diff.get(), 0x101, 65, -32, 32},
        {diff.get(), 0x102, 32, 1, 32}, {diff.get(), 0x104, 10, 0, 9}, {diff.get(), 0x109, 3, 2, 0},
        {sum.get(), 0x109, 0, 0, 0},    {diff.get(), 1, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        ValueItem* rows = nullptr;
        const int n = k.c->GetValueTable(ConditionItemCode(k.code), &rows);
        ASSERT_EQ(n, k.rows);
        if (n) {
            // The unary plus hands the check a temporary value instead of a reference to the row's
            // member.
            EXPECT_EQ(+rows[0].value, k.first);
            EXPECT_EQ(+rows[n - 1].value, k.last);
            k.c->FreeValueTable(&rows);
        }
    }
    ValueItem* rows = nullptr;
    // Row i holds i - 32, so rows 20, 27 and 39 are -12, -5 and 7.
    ASSERT_EQ(diff->GetValueTable(ConditionItemCode(0x101), &rows), 65);
    // -12 is too long for a short name or key; -5 and 7 are not.
    EXPECT_STREQ(rows[20].name, "-12");
    EXPECT_STREQ(rows[20].shortName, "");
    EXPECT_STREQ(rows[20].key, "");
    EXPECT_STREQ(rows[27].shortName, "-5");
    EXPECT_STREQ(rows[39].key, "7");
    diff->FreeValueTable(&rows);
    ASSERT_EQ(sum->GetValueTable(ConditionItemCode(0x304), &rows), 2);
    EXPECT_STREQ(rows[0].name, "奇");
    EXPECT_STREQ(rows[1].key, "O");
    sum->FreeValueTable(&rows);
}

TEST_F(Pairs, RuleTextsAndHits) {
    auto diff = Make<CCntSS3PTPDiff>();
    // The first pair is 3 - 8 = -5. Kind 0 keeps the sign, so a rule on 5 misses; kind 1 drops it,
    // so 5 hits there and the map needs no offset.
    AddRule(diff.get(), Rule<PairDiffItem>(0, 0, {-5}, 1, {}, 100));
    EXPECT_TRUE(Passes(diff.get(), kTicket));
    auto miss = Make<CCntSS3PTPDiff>();
    AddRule(miss.get(), Rule<PairDiffItem>(0, 0, {5}, 1, {}, 100));
    EXPECT_FALSE(Passes(miss.get(), kTicket));
    auto abs = Make<CCntSS3PTPDiff>();
    AddRule(abs.get(), Rule<PairDiffItem>(0, 1, {4, 15, 22, 5}));
    EXPECT_TRUE(Passes(abs.get(), kTicket));
    CString out;
    struct Case {
        CBaseCondition* c;
        SubCondition item;
        const char* text;
    };
    // Adds the rule and formats the last row, so one condition can serve several texts without
    // showing an earlier rule. The returned string is a copy, because the next call writes to out
    // again.
    auto text = [&](CPairCondition* c, const auto& rule) {
        AddRule(c, rule);
        c->FormatSubText(&out, &c->GetHeader()->items[c->GetHeader()->header.subCount - 1]);
        return std::string(out.GetString());
    };
    auto t = Make<CCntSS3PTPDiff>();
    EXPECT_EQ(text(t.get(), Rule<PairDiffItem>(0, 0, {-12, -5, 3}, 1, {}, 100)),
              "[第1位-第2位]位差：-12,-5,3");
    EXPECT_EQ(text(t.get(), Rule<PairDiffItem>(1, 1, {4, 15, 22})), "[第1位-第3位]绝对值：4,15,22");
    // Single-digit values are joined without commas, so 0 and 9 read 09. Kinds whose values can
    // have two digits use commas.
    EXPECT_EQ(text(t.get(), Rule<PairDiffItem>(2, 3, {0, 9})), "[第2位-第3位]绝对值尾距离：09");
    EXPECT_EQ(text(t.get(), Rule<PairDiffItem>(2, 6, {}, 0)), "[第2位-第3位]绝对值尾质合：合数");
    // The flags run large, middle, small, so {1, 0, 1} names large and small. In the 012 kind
    // further down the index is the remainder itself. A blank follows each name, the last one
    // included.
    EXPECT_EQ(text(t.get(), Rule<PairDiffItem>(0, 8, {}, 1, {1, 0, 1})),
              "[第1位-第2位]绝对值尾大中小：大数 小数 ");
    auto s = Make<CCntSS3PTPSum>();
    EXPECT_EQ(text(s.get(), Rule<PairSumItem>(0, 0, {10, 11, 12})), "[第1位+第2位]位和：10,11,12");
    EXPECT_EQ(text(s.get(), Rule<PairSumItem>(2, 6, {}, 1, {1, 0, 1})), "[第2位+第3位]位合012路：0路 2路 ");
    EXPECT_EQ(text(s.get(), Rule<PairSumItem>(1, 1, {1, 3})), "[第1位+第3位]位合：13");
    EXPECT_EQ(text(s.get(), Rule<PairSumItem>(1, 4, {}, 1)), "[第1位+第3位]位合大小：大数");
    // A record shorter than the class's holds no rule and hits nothing.
    auto shortRecord = Make<CCntSS3PTPSum>();
    AddRule(shortRecord.get(), Rule<PairDiffItem>(0, 0, {}, 1, {}, 0));
    shortRecord->GetHeader()->items[0].dataLength = 50;
    EXPECT_FALSE(Passes(shortRecord.get(), kTicket));
}

TEST_F(Pairs, ClassKindsKeepTheirClassInTheList) {
    CPairSumItemData sum;
    // In kind 3, keep holds the class, with 0 for even, and not a choice between keeping and
    // dropping. GetFlags therefore reports 1, and SetFlags must not write its argument through:
    // storing the 1 would turn the rule from even to odd.
    sum.m_item = Rule<PairSumItem>(0, 3, {}, 0);
    int enabled = 0, keep = 0, tolerance = 0;
    sum.GetFlags(&enabled, &keep, &tolerance);
    EXPECT_EQ(keep, 1);
    sum.SetFlags(1, 1, 0);
    EXPECT_EQ(sum.m_item.keep, 0) << "the class stays 偶";
    sum.m_item.kind = 6;
    sum.SetFlags(1, 0, 0);
    EXPECT_EQ(sum.m_item.keep, 0);
    CPairDiffItemData a, b;
    a.m_item = Rule<PairDiffItem>(1, 1, {4});
    b.m_item = a.m_item;
    b.m_item.enabled = 0;
    EXPECT_EQ(a.IsEqual(&b), 1) << "the enabled state is not compared";
    b.m_item.map[5] = 1;
    EXPECT_EQ(a.IsEqual(&b), 0);
}

// A pick of the picking window: the values of one pair value code become one new rule row.
TEST_F(Pairs, PickedValuesBecomeOneNewRule) {
    // The list holds unsigned numbers, so -5 goes in as its wrapped value. The {-5, 3} case shows
    // that SetSubValues turns it back into -5.
    auto pick = [](CPairCondition* c, int code, std::vector<int> values, BOOL keep) {
        CUIntArray list;
        for (int v : values)
            list.Add(UINT(v));
        return c->SetSubValues(ConditionItemCode(code), &list, keep, 0);
    };
    struct Case {
        bool difference;
        int code;
        std::vector<int> values;
        BOOL keep;
        const char* text;
        bool hits; // kTicket: sums 11, 18, 23; differences -5, -12, -7
    };
    // Picked class values count up from small: 0 small, 1 middle, 2 large, the reverse of the
    // order in flags. The 0x104 case picks both parities, yet the row holds one class, 偶数, so the
    // ticket's tail 1 misses.
    const Case cases[] = {
        {false, 0x101, {10, 11, 12}, TRUE, "[第1位+第2位]位和：10,11,12", true},
        {false, 0x201, {10, 11, 12}, TRUE, "[第1位+第3位]位和：10,11,12", false},
        {false, 0x102, {1, 2}, FALSE, "[第1位+第2位]位合：12", true},
        {false, 0x104, {0, 1}, TRUE, "[第1位+第2位]位合奇偶：偶数", false},
        {false, 0x208, {2}, TRUE, "[第1位+第3位]位合大中小：大数 ", true},
        {false, 0x308, {0, 1}, TRUE, "[第2位+第3位]位合大中小：中数 小数 ", true},
        {false, 0x107, {1}, TRUE, "[第1位+第2位]位合012路：1路 ", true},
        {true, 0x101, {-5, 3}, TRUE, "[第1位-第2位]位差：-5,3", true},
        {true, 0x202, {12}, TRUE, "[第1位-第3位]绝对值：12", true},
        {true, 0x306, {1}, TRUE, "[第2位-第3位]绝对值尾大小：大数", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        auto sumCondition = Make<CCntSS3PTPSum>();
        auto diffCondition = Make<CCntSS3PTPDiff>();
        // The two pointer types are unrelated siblings, so one side must be cast to the base
        // before the conditional has a common type.
        CPairCondition* c =
            k.difference ? static_cast<CPairCondition*>(diffCondition.get()) : sumCondition.get();
        // An existing rule puts the pick at index 1, which tells appending apart from overwriting.
        if (k.difference)
            AddRule(c, Rule<PairDiffItem>(0, 0, {-5}, 1, {}, 100));
        else
            AddRule(c, Rule<PairSumItem>(0, 0, {11}));
        ASSERT_EQ(pick(c, k.code, k.values, k.keep), 1);
        const ConditionRecord* r = c->GetHeader();
        ASSERT_EQ(r->header.subCount, 2) << "the pick joins the rules";
        const SubCondition& item = r->items[1];
        EXPECT_EQ(item.id, 1);
        // Eight bytes precede the map. Pair and kind are stored counting from 0, so code 0x208
        // gives data[0] = 1 and data[1] = 7.
        EXPECT_EQ(item.dataLength, DWORD(8 + c->MapSize()));
        EXPECT_EQ(item.flags, BYTE(COND_ENABLED | COND_IN_TOLERANCE | (k.keep ? COND_KEEP : 0)));
        EXPECT_EQ(item.data[0], BYTE((k.code >> 8) - 1));
        EXPECT_EQ(item.data[1], BYTE((k.code & 0xFF) - 1));
        EXPECT_EQ(item.data[2], 1);
        EXPECT_EQ(item.data[4], 1);
        EXPECT_EQ(std::string(c->RecordText(item.data).GetString()), k.text);
        // Only the new row judges: the first one is switched off.
        c->GetHeader()->items[0].flags = 0;
        // hits only says whether the ticket's value was picked; keep decides what that means. Tail
        // 1 is in {1, 2}, but with keep FALSE the ticket must fail.
        EXPECT_EQ(Passes(c, kTicket), k.hits == bool(k.keep));
    }
    // Refused picks leave the condition as it stood.
    auto sum = Make<CCntSS3PTPSum>();
    AddRule(sum.get(), Rule<PairSumItem>(0, 0, {11}));
    const BYTE before = sum->GetHeader()->header.subCount;
    struct Refused {
        int code;
        std::vector<int> values;
    };
    // The first three codes name no pair value. The others are valid codes with an empty list or a
    // value outside the kind: sum 100, tail 10, parity 2 and remainder 3.
    const Refused refused[] = {{1, {1}},       {0x109, {1}},  {0x401, {1}}, {0x101, {}},
                               {0x101, {100}}, {0x102, {10}}, {0x104, {2}}, {0x107, {3}}};
    for (const Refused& k : refused) {
        EXPECT_EQ(pick(sum.get(), k.code, k.values, TRUE), 0) << k.code;
        EXPECT_EQ(sum->GetHeader()->header.subCount, before) << k.code;
    }
    // The map starts at byte 8, so this is the entry for sum 11: the first rule still has its
    // value.
    EXPECT_EQ(sum->GetHeader()->items[0].data[8 + 11], 1);
    EXPECT_EQ(sum->SetSubValues(ConditionItemCode(0x101), nullptr, TRUE, 0), 0);
}

TEST(ParseSignedList, Texts) {
    struct Case {
        const char* text;
        std::vector<int> values;
        const char* error;
    };
    // A minus before a number is its sign, and one after a number marks a range. So -3-2 runs from
    // -3 to 2, while 3--5 runs from 3 down to -5 and is refused. A trailing comma is accepted.
    const Case cases[] = {
        {"-5,3", {-5, 3}, nullptr},
        {"3-6", {3, 4, 5, 6}, nullptr},
        {"-3-2", {-3, -2, -1, 0, 1, 2}, nullptr},
        {"-6--4", {-6, -5, -4}, nullptr},
        {"12,-12,", {12, -12}, nullptr},
        {"0-40",
         [] {
             std::vector<int> v;
             for (int k = 0; k <= 40; ++k)
                 v.push_back(k);
             return v;
         }(),
         nullptr},
        {"5-3", {}, "输入格式不正确，前面得数字要小于后面得数字"},
        {"3--5", {}, "输入格式不正确，前面得数字要小于后面得数字"},
        {"3,a", {}, "输入错误，含有无法解析的字符"},
        {"", {}, "没有输入有效的条件！"},
        {",-", {}, "没有输入有效的条件！"},
        {"357", {}, "输入格式不正确，数字不能超过两位"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 99 put in beforehand must be gone afterwards: the parser replaces the list, and on
        // an error leaves it empty.
        std::vector<int> values{99};
        CString error;
        EXPECT_EQ(CCntSS3PTPDiff::ParseSignedList(c.text, &values, &error), c.error ? 0 : 1);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(std::string(error.GetString()), c.error ? c.error : "");
    }
    // Far more than 99 values: every one is kept.
    std::vector<int> values;
    // -99 to 99 gives 199 values, and writing the range twice gives 398, so duplicates stay. The
    // error pointer may be null when the text parses.
    EXPECT_EQ(CCntSS3PTPDiff::ParseSignedList("-99-99,-99-99", &values, nullptr), 1);
    EXPECT_EQ(values.size(), 398u);
}

// Every kind of both conditions on every pair, over all red combinations against the last
// published draw, compared with the definitions.
TEST(PairsOnRealData, EveryKindOverAllCombinations) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    std::vector<Ticket> history = PublishedSsq();
    ASSERT_FALSE(history.empty()) << "the published history is shorter than expected";
    Host().draws.Set(history);
    const Ticket last = history.back();
    const int first[3] = {0, 0, 1}, second[3] = {1, 2, 2};
    // Works out the expected verdict for one pair from the plain numbers. mapped holds real values
    // here, without the offset of 100 that the records use for signed differences.
    auto plain = [&](bool diff, int kind, int pair, const Ticket& t, const std::vector<int>& mapped, int keep,
                     std::array<BYTE, 3> flags) {
        const int v = diff ? t[size_t(first[pair])] - t[size_t(second[pair])]
                           : t[size_t(first[pair])] + t[size_t(second[pair])];
        const int pv = diff ? last[size_t(first[pair])] - last[size_t(second[pair])]
                            : last[size_t(first[pair])] + last[size_t(second[pair])];
        // The sign is dropped before the remainder is taken, because -12 % 10 is -2 in C++ and
        // would not be a tail.
        const int tail = std::abs(v) % 10, ptail = std::abs(pv) % 10;
        auto in = [&](int x) { return std::find(mapped.begin(), mapped.end(), x) != mapped.end(); };
        // Moves the difference's kinds down by one, so both conditions share the cases below. Its
        // kind 0 becomes -1 and is answered before the switch.
        const int k = diff ? kind - 1 : kind; // the sum's kinds start at the value map
        if (diff && kind == 0)
            return in(v);
        switch (k) {
        case 0:
            return in(std::abs(v));
        case 1:
            return in(tail);
        case 2:
            // The distance does not wrap around: tails 9 and 0 are 9 apart, not 1.
            return in(std::abs(tail - ptail));
        case 3:
            return (tail % 2) == keep;
        case 4:
            return (tail >= 5) == (keep == 1);
        case 5:
            // Tail 1 counts as prime, and tail 0 as composite.
            return (tail == 1 || tail == 2 || tail == 3 || tail == 5 || tail == 7) == (keep == 1);
        case 6:
            return flags[size_t(tail % 3)] == 1;
        default:
            return flags[tail >= 7 ? 0u : tail >= 3 ? 1u : 2u] == 1;
        }
    };
    struct Setup {
        bool diff;
        int kind;
        std::vector<int> mapped;
        int keep;
        std::array<BYTE, 3> flags;
    };
    const Setup setups[] = {
        {false, 0, {11, 20, 25, 30, 31, 32, 40}, 1, {}},
        {false, 1, {0, 3, 4, 7}, 1, {}},
        {false, 2, {0, 1, 2, 3, 4}, 1, {}},
        {false, 3, {}, 0, {}},
        {false, 4, {}, 0, {}},
        {false, 5, {}, 1, {}},
        {false, 6, {}, 1, {1, 0, 1}},
        {false, 7, {}, 1, {0, 1, 1}},
        {true, 0, {-20, -12, -7, -5, -3, -2, -1}, 1, {}},
        {true, 1, {1, 2, 3, 5, 8, 13}, 1, {}},
        {true, 2, {1, 2, 5, 9}, 1, {}},
        {true, 3, {0, 2, 4, 6, 8}, 1, {}},
        {true, 4, {}, 0, {}},
        {true, 5, {}, 1, {}},
        {true, 6, {}, 0, {}},
        {true, 7, {}, 1, {0, 1, 0}},
        {true, 8, {}, 1, {1, 1, 0}},
    };
    for (const Setup& s : setups) {
        SCOPED_TRACE(std::to_string(s.diff) + "/" + std::to_string(s.kind));
        std::unique_ptr<CPairCondition> c;
        if (s.diff)
            c = Make<CCntSS3PTPDiff>();
        else
            c = Make<CCntSS3PTPSum>();
        // Each pair gets its own rule with the same setting, and a ticket is expected to pass only
        // if all three hit. Only the signed difference, kind 0, needs the map offset of 100.
        for (int pair = 0; pair < 3; ++pair) {
            if (s.diff)
                AddRule(c.get(),
                        Rule<PairDiffItem>(pair, s.kind, s.mapped, s.keep, s.flags, s.kind == 0 ? 100 : 0));
            else
                AddRule(c.get(), Rule<PairSumItem>(pair, s.kind, s.mapped, s.keep, s.flags));
        }
        ASSERT_NE(c->PrepareFilter(), 0);
        long mismatches = 0, kept = 0;
        BYTE n[16] = {};
        ForEachCombination([&](const Ticket& t) {
            for (size_t i = 0; i < 6; ++i)
                n[i] = BYTE(t[i]);
            Host().parseMain.SetNumber(n);
            const bool pass = c->TestTicket() == 1;
            bool expected = true;
            for (int pair = 0; pair < 3; ++pair)
                expected = expected && plain(s.diff, s.kind, pair, t, s.mapped, s.keep, s.flags);
            mismatches += pass != expected;
            kept += pass;
        });
        c->EndFilter();
        EXPECT_EQ(mismatches, 0);
        // Without this check, a setting that rejects every ticket on both sides would show no
        // mismatch and prove nothing.
        EXPECT_GT(kept, 0);
    }
    // Clears the published draws from the shared host, so later tests do not find them as their
    // previous draw.
    Host().draws.Set({});
}
