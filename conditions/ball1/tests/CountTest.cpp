/*
 * Checks the count conditions by value, text, table and filter verdict against small plain
 * definitions of the ball classes. The first tests pin down fixed tickets, typed entries and
 * picks, including the ones that must be refused. The last test types items into five conditions,
 * prepares them and runs them side by side over the combinations, then reads values for the
 * published periods. Odd, Big, Prime, Road and Zone sort a ball into a class, and CountOf and
 * PatternOf turn a ticket into the numbers that are compared.
 */
#include "conditions/ball1/CntSS012.h"
#include "conditions/ball1/CntSSBigSmall.h"
#include "conditions/ball1/CntSSDzx.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/CntSSPrimeHe.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"

namespace balltest {
namespace {

using Counts = Fixture;

// The classes of the definitions, for 1-33.
int Odd(int v) {
    return v % 2;
}
// The split lies between 16 and 17: 16 gives 0 and 17 gives 1.
int Big(int v) {
    return v >= 17 ? 1 : 0;
}
// 1 is in the list on purpose, as the conditions count it as prime. The list can stop at 31
// because the balls end at 33.
int Prime(int v) {
    for (int p : {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
        if (v == p)
            return 1;
    return 0;
}
int Road(int v) {
    return v % 3;
}
// Three equal zones of eleven: 1-11 give 0, 12-22 give 1 and 23-33 give 2.
int Zone(int v) {
    return v <= 11 ? 0 : v <= 22 ? 1 : 2;
}

int CountOf(const Ticket& t, int (*cls)(int), int c) {
    int n = 0;
    for (int v : t)
        n += cls(v) == c;
    return n;
}
// Writes the classes as decimal digits with the first ball in the highest place. Leading zeros
// vanish: 1 16 17 20 30 33 under Big is 001111 and comes back as 1111, so patterns are compared as
// numbers and padded to six places only in texts.
int PatternOf(const Ticket& t, int (*cls)(int)) {
    int p = 0;
    for (int v : t)
        p = p * 10 + cls(v);
    return p;
}

TEST_F(Counts, TwoStateValuesTextsAndTables) {
    auto oe = Make<CCntSSOddEven>();
    const Ticket t = {1, 4, 7, 9, 12, 30};
    EXPECT_EQ(Value(oe.get(), 1, t), 3);
    EXPECT_EQ(Value(oe.get(), 2, t), 101100);
    EXPECT_EQ(Text(oe.get(), 2, t), "奇偶奇奇偶偶");
    EXPECT_EQ(Text(oe.get(), 1, t), "3");
    // Item 3 is unknown to this condition. The value returned for it cannot be mistaken for a
    // count or a pattern, which has at most six digits.
    EXPECT_EQ(Value(oe.get(), 3, t), 900000001);
    const std::vector<std::string> rows = TableRows(oe.get(), 2);
    // Two classes over six balls give 2^6 = 64 patterns. The row index is the pattern read in
    // binary: row 5 is 000101, so its value is 101.
    ASSERT_EQ(rows.size(), 64u);
    EXPECT_EQ(rows[5], "偶偶偶奇偶奇/5/5=101");
    EXPECT_EQ(rows[63], "奇奇奇奇奇奇/o/o=111111") << "short names run from 0 to the character 111";
    EXPECT_EQ(TableRows(oe.get(), 1).size(), 7u);
    EXPECT_EQ(TableRows(oe.get(), 1)[6], "6/6/6=6");
    EXPECT_TRUE(TableRows(oe.get(), 3).empty());
    EXPECT_STREQ(oe->GetValueNames(ConditionItemCode(2)), "偶,奇");
    EXPECT_EQ(oe->GetValueNames(ConditionItemCode(1)), nullptr);

    auto bs = Make<CCntSSBigSmall>();
    EXPECT_EQ(Value(bs.get(), 1, {1, 16, 17, 20, 30, 33}), 4);
    EXPECT_EQ(Value(bs.get(), 2, {1, 16, 17, 20, 30, 33}), 1111);
    EXPECT_EQ(Text(bs.get(), 2, {1, 16, 17, 20, 30, 33}), "小小大大大大");
    EXPECT_STREQ(bs->GetValueNames(ConditionItemCode(2)), "小,大");
    auto ph = Make<CCntSSPrimeHe>();
    // The three are 1, 11 and 29.
    EXPECT_EQ(Value(ph.get(), 1, {1, 4, 9, 11, 29, 33}), 3) << "1 counts as prime";
    EXPECT_EQ(Text(ph.get(), 2, {1, 4, 9, 11, 29, 33}), "质合合质质合");
}

TEST_F(Counts, TwoStateParsing) {
    auto oe = Make<CCntSSOddEven>();
    EXPECT_EQ(Parsed(oe.get(), 1, "7"), "数字范围为0到6之间！");
    EXPECT_EQ(Parsed(oe.get(), 1, "4-2"), "使用'-'符号指定范围时，前面的数字必须小于后面的数字！");
    EXPECT_EQ(Parsed(oe.get(), 1, "-3"), "使用'-'符号指定范围时，前面的数字不能为空！");
    // A group made of stars alone would restrict nothing, so it is refused.
    EXPECT_EQ(Parsed(oe.get(), 2, "******"), "您输入的排列序列任何一组不可以全为'*'号！");
    EXPECT_EQ(Parsed(oe.get(), 2, "10101"), "您输入的排列位数必须为6位！");
    EXPECT_EQ(Parsed(oe.get(), 2, "10102x"), "您输入的排列序列包含无效字符！");
    ASSERT_EQ(AddTyped(oe.get(), 1, "2-4, 6"), 1);
    const SubCondition* counts = Item(oe.get(), 1);
    // A flag for each count, indexed by the count: "2-4, 6" sets places 2, 3, 4 and 6 and leaves 5
    // at zero.
    ASSERT_EQ(counts->extraLength, 10u);
    EXPECT_EQ(std::vector<int>(counts->extra, counts->extra + 10),
              (std::vector<int>{0, 0, 1, 1, 1, 0, 1, 0, 0, 0}));
    // The three stars open into 2^3 = 8 patterns, and 000111, stored as 111, makes nine.
    ASSERT_EQ(AddTyped(oe.get(), 2, "1*1*1*\r\n000111"), 1);
    std::vector<int> values = ListValues(Item(oe.get(), 2));
    // Sorted so that the check does not depend on the order in which the patterns were expanded.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values,
              (std::vector<int>{111, 101010, 101011, 101110, 101111, 111010, 111011, 111110, 111111}));
}

TEST_F(Counts, PicksAndRefusedPicks) {
    auto oe = Make<CCntSSOddEven>();
    CUIntArray v;
    ASSERT_EQ(oe->SetSubValues(ConditionItemCode(2), Values(&v, {101, 111111}), FALSE, 0), 1);
    // Picks arrive as numbers and are written as text, so 101 has to be padded back to six places.
    EXPECT_STREQ(reinterpret_cast<const char*>(Item(oe.get(), 2)->data), "000101,111111");
    EXPECT_EQ(ListValues(Item(oe.get(), 2)), (std::vector<int>{101, 111111}));
    EXPECT_FALSE(Item(oe.get(), 2)->flags & COND_KEEP);
    // An empty pick drops the item, an unknown id makes none.
    EXPECT_EQ(oe->SetSubValues(ConditionItemCode(2), Values(&v, {}), TRUE, 0), 0);
    EXPECT_EQ(Item(oe.get(), 2), nullptr);
    EXPECT_EQ(oe->SetSubValues(ConditionItemCode(3), Values(&v, {1}), TRUE, 0), 0);
    EXPECT_EQ(oe->GetHeader()->header.subCount, 0);
    // A pick the parser refuses is not left behind.
    EXPECT_EQ(oe->SetSubValues(ConditionItemCode(1), Values(&v, {8}), TRUE, 0), 0);
    EXPECT_EQ(Item(oe.get(), 1), nullptr);
    auto road = Make<CCntSS012>();
    // Value n sets byte n - 1, so 1 and 3 set the first and third bytes. The text lists them in
    // value order, where 1 is C and 3 is A.
    ASSERT_EQ(road->SetSubValues(ConditionItemCode(6), Values(&v, {1, 3}), TRUE, 0), 1);
    EXPECT_EQ(std::vector<int>(Item(road.get(), 6)->data, Item(road.get(), 6)->data + 3),
              (std::vector<int>{1, 0, 1}));
    CString text;
    road->FormatSubText(&text, Item(road.get(), 6));
    EXPECT_EQ(std::string(text.GetString()), "C,A");
    ASSERT_EQ(road->SetSubValues(ConditionItemCode(5), Values(&v, {222, 60}), TRUE, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(Item(road.get(), 5)->data), "222,060");
}

TEST_F(Counts, ThreeStateValuesTablesAndParsing) {
    auto road = Make<CCntSS012>();
    // The remainders by 3 are 0, 1, 2, 2, 1, 0: the pattern is 012210, and two balls in each class
    // make the triple 222.
    const Ticket t = {3, 7, 11, 20, 25, 33};
    EXPECT_EQ(Text(road.get(), 4, t), "012210");
    EXPECT_EQ(Value(road.get(), 4, t), 12210);
    EXPECT_EQ(Text(road.get(), 5, t), "222");
    // In these three tickets the letter follows the first three balls: 1 2 3 fall in three
    // different classes and give C, 3 6 9 share one class and give A, and 3 6 10 hold a pair and
    // give B.
    EXPECT_EQ(Text(road.get(), 6, {1, 2, 3, 10, 20, 30}), "C");
    EXPECT_EQ(Text(road.get(), 6, {3, 6, 9, 10, 20, 30}), "A");
    EXPECT_EQ(Text(road.get(), 6, {3, 6, 10, 11, 20, 30}), "B");
    EXPECT_EQ(Value(road.get(), 7, t), 900000001);
    // 3^6 = 729 patterns, indexed in base 3: row 5 is 000012.
    EXPECT_EQ(TableRows(road.get(), 4).size(), 729u);
    EXPECT_EQ(TableRows(road.get(), 4)[5], "000012/5/5=12");
    const std::vector<std::string> triples = TableRows(road.get(), 5);
    // Six balls can be split over three classes in 28 ways, listed from 600 down to 006. The short
    // name of row 27 is the character 48 + 27 = 75, which is K.
    ASSERT_EQ(triples.size(), 28u);
    EXPECT_EQ(triples.front(), "600/0/0=600");
    EXPECT_EQ(triples.back(), "006/K/K=6");
    EXPECT_EQ(TableRows(road.get(), 6), (std::vector<std::string>{"A/A/A=3", "B/B/B=2", "C/C/C=1"}));
    EXPECT_STREQ(road->GetValueNames(ConditionItemCode(6)), "A,B,C");
    EXPECT_EQ(road->GetValueNames(ConditionItemCode(4)), nullptr);
    // The star can only be 2, since the three counts must add up to 6.
    ASSERT_EQ(AddTyped(road.get(), 5, "2*2"), 1);
    EXPECT_EQ(ListValues(Item(road.get(), 5)), (std::vector<int>{222}));
    // Six digits in a row are cut into two triples, and the single 4 left over is dropped.
    ASSERT_EQ(AddTyped(road.get(), 5, "222321 4"), 1);
    EXPECT_EQ(ListValues(Item(road.get(), 5)), (std::vector<int>{222, 321}));
    // 3 + 3 + 3 is 9, not the six balls of a ticket.
    EXPECT_EQ(Parsed(road.get(), 5, "333"), "您输入的排列个数总和必须等于奖号位数！");
    EXPECT_EQ(Parsed(road.get(), 5, "22"), "您输入的排列格式不正确！");
    // Seven characters are also too many, but the complaint about the characters 3 to 6 wins over
    // the one about length.
    EXPECT_EQ(Parsed(road.get(), 4, "0123456"), "您输入的排列序列包含无效字符！");

    auto dzx = Make<CCntSSDzx>();
    // The zones in ticket order are 0, 1, 2, 2, 2, 0. Triples here run big, middle, small, which
    // gives 312.
    const Ticket d = {1, 12, 23, 24, 30, 5};
    EXPECT_EQ(Value(dzx.get(), 1, d), 3);
    EXPECT_EQ(Value(dzx.get(), 3, d), 2);
    EXPECT_EQ(Text(dzx.get(), 4, d), "312");
    EXPECT_EQ(Text(dzx.get(), 5, d), "小中大大大小");
    EXPECT_EQ(TableRows(dzx.get(), 5)[5], "小小小小中大/5/5=12");
    EXPECT_EQ(TableRows(dzx.get(), 4).size(), 28u);
    // The shape by the fixed classes 0-2, 3-6, 7 and above.
    EXPECT_EQ(Text(dzx.get(), 6, {1, 5, 9, 10, 20, 30}), "C");
    EXPECT_EQ(Text(dzx.get(), 6, {7, 8, 9, 10, 20, 30}), "A");
}

// Every class over every red combination: each item's value and the verdict of a prepared
// condition against the plain definitions, with the published history bound.
TEST_F(Counts, EveryCombinationAgainstTheDefinitions) {
    // Without a published history the combinations are still compared, and the loop over periods
    // simply has nothing to do.
    const std::vector<Ticket> history = PublishedSsq();
    if (!history.empty())
        Host().draws.Set(history);
    // One condition with the entries typed into it and the plain functions that must agree with
    // it. The plain verdict restates the item texts by hand, so a change to one needs the same
    // change to the other.
    struct Case {
        std::unique_ptr<CBallCount> c;
        int (*cls)(int);
        std::vector<std::pair<int, const char*>> items;
        std::function<bool(const Ticket&)> plain;
        std::function<int(const Ticket&, int)> value;
    };
    std::vector<Case> cases;
    auto two = [&](std::unique_ptr<CBallCount> c, int (*cls)(int)) {
        cases.push_back(
            {std::move(c),
             cls,
             {{1, "2-4"}, {2, "1*1***,0*0***"}},
             [cls](const Ticket& t) {
                 // The two patterns 1*1*** and 0*0*** together say that balls 1 and 3 share a
                 // class, whichever it is.
                 int k = CountOf(t, cls, 1);
                 int first = cls(t[0]), third = cls(t[2]);
                 return k >= 2 && k <= 4 && first == third;
             },
             [cls](const Ticket& t, int id) { return id == 1 ? CountOf(t, cls, 1) : PatternOf(t, cls); }});
    };
    two(Make<CCntSSOddEven>(), Odd);
    two(Make<CCntSSBigSmall>(), Big);
    two(Make<CCntSSPrimeHe>(), Prime);
    cases.push_back({Make<CCntSS012>(),
                     Road,
                     {{1, "1-3"}, {5, "222,213,123,312"}, {4, "0*****,1*****"}},
                     [](const Ticket& t) {
                         int c0 = CountOf(t, Road, 0), c1 = CountOf(t, Road, 1), c2 = CountOf(t, Road, 2);
                         // Hundreds, tens and units are the counts of remainders 0, 1 and 2. The
                         // pattern item allows 0 or 1 in first place, hence the test that the
                         // first ball does not leave 2.
                         int comb = 100 * c0 + 10 * c1 + c2;
                         return c0 >= 1 && c0 <= 3 &&
                                (comb == 222 || comb == 213 || comb == 123 || comb == 312) && Road(t[0]) != 2;
                     },
                     [](const Ticket& t, int id) {
                         if (id <= 3)
                             return CountOf(t, Road, id - 1);
                         if (id == 4)
                             return PatternOf(t, Road);
                         return 100 * CountOf(t, Road, 0) + 10 * CountOf(t, Road, 1) + CountOf(t, Road, 2);
                     }});
    cases.push_back({Make<CCntSSDzx>(),
                     Zone,
                     {{2, "1-2"}, {4, "222,231,132"}},
                     [](const Ticket& t) {
                         int b = CountOf(t, Zone, 2), m = CountOf(t, Zone, 1), s = CountOf(t, Zone, 0);
                         int comb = 100 * b + 10 * m + s;
                         return m >= 1 && m <= 2 && (comb == 222 || comb == 231 || comb == 132);
                     },
                     [](const Ticket& t, int id) {
                         // Items 1, 2 and 3 count big, middle and small while the classes run 0 to
                         // 2 upwards, so item 1 maps to class 2 and item 3 to class 0.
                         if (id <= 3)
                             return CountOf(t, Zone, 3 - id);
                         if (id == 5)
                             return PatternOf(t, Zone);
                         return 100 * CountOf(t, Zone, 2) + 10 * CountOf(t, Zone, 1) + CountOf(t, Zone, 0);
                     }});
    for (Case& k : cases) {
        for (auto& [id, text] : k.items)
            ASSERT_EQ(AddTyped(k.c.get(), id, text), 1) << id;
        // Items must be in place before this call, and TestTicket below relies on it.
        ASSERT_NE(k.c->PrepareFilter(), 0);
    }
    std::vector<long> wrong(cases.size()), kept(cases.size()), wrongValues(cases.size());
    long tick = 0;
    ForEachCombination([&](const Ticket& t) {
        Load(t);
        for (size_t i = 0; i < cases.size(); ++i) {
            const bool pass = cases[i].c->TestTicket() == 1;
            wrong[i] += pass != cases[i].plain(t);
            kept[i] += pass;
        }
        // Values through the analyser on a sample (the value path does not use the run tables).
        if (++tick % 97 == 0)
            for (size_t i = 0; i < cases.size(); ++i)
                for (auto& [id, text] : cases[i].items)
                    wrongValues[i] +=
                        cases[i].c->GetValue(ConditionItemCode(id), -1) != cases[i].value(t, id);
    });
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The filter run ends here; the values read per period below do so without one.
        cases[i].c->EndFilter();
        EXPECT_EQ(wrong[i], 0);
        EXPECT_EQ(wrongValues[i], 0);
        // Guards against entries so strict that agreement would come from rejecting every ticket.
        EXPECT_GT(kept[i], 0);
    }
    // The published draws, period by period.
    for (int p = 0; p < int(history.size()); ++p)
        for (Case& k : cases)
            for (auto& [id, text] : k.items)
                ASSERT_EQ(k.c->GetValue(ConditionItemCode(id), p), k.value(history[size_t(p)], id)) << p;
}

} // namespace
} // namespace balltest
