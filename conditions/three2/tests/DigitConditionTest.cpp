// The digit-only classes of the second half: digit product, special sums, spacing and the
// position-product sums, each against values computed here from the definitions.
#include "conditions/three2/Cnt3DEspecial.h"
#include "conditions/three2/Cnt3DPPSum.h"
#include "conditions/three2/Cnt3DProduct.h"
#include "conditions/three2/Cnt3DSpace.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include <algorithm>
#include <set>

namespace tri2test {
namespace {

// Builds the expected verdicts for tickets 000 to 999, indexed by ticket number. With keep false
// the table is inverted: a ticket that hits becomes false and the others true.
std::vector<bool> Kept(const std::function<bool(int)>& hit, bool keep = true) {
    std::vector<bool> kept(1000);
    for (int t = 0; t < 1000; ++t)
        kept[size_t(t)] = hit(t) == keep;
    return kept;
}

// The digit class used by these conditions counts 1 as prime, so 0, 4, 6, 8 and 9 form the other
// class. A textbook prime test would break the expectations built on it.
bool IsPrime(int d) {
    return d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
}

// The product options back to every digit counting as itself, threshold n.
void ProductOptions(int threshold, const BYTE zero[4] = nullptr) {
    // The value 10 leaves a digit as it is. Without an argument both option arrays get it, so a
    // test begins from neutral options whatever ran before on the shared parser.
    const BYTE keep[4] = {10, 10, 10, 10};
    Host().parseMain.SetProductOptions(threshold, zero ? zero : keep, keep);
}

// ---- digit product ----

TEST(Product, ClassesOfTheEdgeTickets) {
    ProductOptions(45);
    auto c = Make<CCnt3DProduct>();
    // A zero product forms a class of its own: 2 for parity and size, 3 for the remainder. 135
    // gives 15, which is odd, small and divisible by 3. 159 gives exactly 45 and is big, so the
    // threshold belongs to the big side. 222 gives 8: even, small, remainder 2.
    const struct {
        int ticket, parity, big, mod3;
    } rows[] = {{0, 2, 2, 3},   {105, 2, 2, 3}, {990, 2, 2, 3}, {135, 1, 0, 0},
                {159, 1, 1, 0}, {222, 0, 0, 2}, {120, 2, 2, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ticket);
        Load(r.ticket);
        EXPECT_EQ(c->GetValue(1, -1), r.parity);
        EXPECT_EQ(c->GetValue(2, -1), r.big);
        EXPECT_EQ(c->GetValue(3, -1), r.mod3);
    }
    // 105 and 159 separate two cases that plain arithmetic would merge: 0 and 45 both leave
    // remainder 0, yet the first reads 零 and the second 0.
    Load(105);
    EXPECT_STREQ(c->GetValueText(1, -1, 0), "零");
    EXPECT_STREQ(c->GetValueText(3, -1, 0), "零");
    Load(159);
    EXPECT_STREQ(c->GetValueText(2, -1, 0), "大");
    EXPECT_STREQ(c->GetValueText(3, -1, 0), "0");
    EXPECT_EQ(c->GetValue(4, -1), COND_NOT_SERVED);
    EXPECT_EQ(TableText(c.get(), 3), "0=0 1=1 2=2 零=3");
    EXPECT_EQ(TableKeys(c.get(), 1).substr(0, 2), "JO");
    // GetValueTable allocates the array and FreeValueTable releases it, so the two calls come in
    // pairs and entries may be read only in between.
    ValueItem* table = nullptr;
    ASSERT_EQ(c->GetValueTable(2, &table), 3);
    EXPECT_EQ(std::string(table[2].key, 2), "◎") << "the zero key is the two-byte ◎";
    c->FreeValueTable(&table);
    EXPECT_STREQ(c->GetValueNames(1), "零,偶,奇");
    // The picks are class values, not positions in the name list above: 0 is even and 2 is zero.
    // The stored map runs odd, even, zero, so the result is {0, 1, 1}.
    CUIntArray picked = Values({0, 2});
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, TRUE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(c.get(), 1)->data, Item(c.get(), 1)->data + 3),
              (std::vector<BYTE>{0, 1, 1}));
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(4), &picked, TRUE, 0), 0);
    CString text;
    AddMap(c.get(), 1, {1, 0, 1});
    EXPECT_STREQ(*c->Describe(&text, 1), "奇,零");
}

// Tries the maps 1 to 15 for the three items, alternating between keeping and excluding. Items 1
// and 2 use just the low three bits, so map 8 reaches them as an empty map, which in keep mode
// lets no ticket pass.
TEST(Product, EveryMapOverAllTickets) {
    ProductOptions(45);
    auto product = [](int t) { return (t / 100) * (t / 10 % 10) * (t % 10); };
    for (int map = 1; map < 16; ++map) {
        SCOPED_TRACE(map);
        // Bit i of the loop counter is slot i of the map: 5 is binary 0101 and selects slots 0 and
        // 2.
        auto bit = [map](int i) { return (map >> i & 1) != 0; };
        for (int id = 1; id <= 3; ++id) {
            auto c = Make<CCnt3DProduct>();
            std::vector<BYTE> data = {BYTE(bit(0)), BYTE(bit(1)), BYTE(bit(2))};
            if (id == 3)
                data.push_back(BYTE(bit(3)));
            AddMap(c.get(), id, data, map % 2 == 0);
            EXPECT_EQ(Passed(c.get()), Kept(
                                           [&](int t) {
                                               int p = product(t);
                                               // Zero has to be handled before the arithmetic,
                                               // since 0 is even, below 45 and divisible by 3 and
                                               // would land in an ordinary slot. Its slot is the
                                               // last one of the map: 3 for the remainder item, 2
                                               // for the others.
                                               if (p == 0)
                                                   return bit(id == 3 ? 3 : 2);
                                               // The first slot holds odd, and for item 2 big,
                                               // although the class value for these is 1. Slot and
                                               // value coincide just for the remainders.
                                               if (id == 1)
                                                   return bit(p % 2 ? 0 : 1);
                                               if (id == 2)
                                                   return bit(p >= 45 ? 0 : 1);
                                               return bit(p % 3);
                                           },
                                           map % 2 == 0))
                << "item " << id;
        }
    }
}

// ---- special-digit sums ----

int SpecialSum(int id, int t) {
    // Adds up the digits that belong to the item's class. Ticket 123 gives 1 + 3 = 4 for item 1, 2
    // for item 2, 0 for item 3, and 6 for items 4 and 5, since 1, 2 and 3 all count as prime here.
    int s = 0;
    for (int d : DigitsOf(t)) {
        // The items form complementary pairs (1 and 2, 3 and 4, 5 and 6), so the two sums of a
        // pair add up to the digit sum of the ticket.
        bool in = id == 1   ? d % 2 == 1
                  : id == 2 ? d % 2 == 0
                  : id == 3 ? d >= 5
                  : id == 4 ? d <= 4
                  : id == 5 ? IsPrime(d)
                            : !IsPrime(d);
        s += in ? d : 0;
    }
    return s;
}

TEST(Especial, TablesSumsAndTypedLists) {
    auto c = Make<CCnt3DEspecial>();
    // These are the numbers of sums that can occur, not the width of the range. Odd digits reach
    // up to 27 but cannot make 20, 22, 24 or 26, which leaves 24 of 28 values.
    const int counts[6] = {24, 13, 24, 13, 20, 22};
    for (int id = 1; id <= 6; ++id) {
        ValueItem* table = nullptr;
        EXPECT_EQ(c->GetValueTable(ConditionItemCode(id), &table), counts[id - 1]) << id;
        // The set collects the sums found over all tickets without duplicates and in ascending
        // order, so the comparison also fixes the order of the table.
        std::set<int> seen;
        for (int t = 0; t < 1000; ++t)
            seen.insert(SpecialSum(id, t));
        std::vector<int> listed;
        for (int i = 0; i < counts[id - 1]; ++i)
            listed.push_back(int(table[i].value));
        EXPECT_EQ(listed, std::vector<int>(seen.begin(), seen.end())) << id;
        EXPECT_STREQ(table[counts[id - 1] - 1].key, table[counts[id - 1] - 1].shortName)
            << "the key holds the text";
        c->FreeValueTable(&table);
    }
    EXPECT_EQ(c->GetValueTable(ConditionItemCode(7), nullptr), 0);
    const std::pair<int, std::vector<int>> rows[] = {
        {0, {0, 0, 0, 0, 0, 0}}, {999, {27, 0, 27, 0, 0, 27}}, {123, {4, 2, 0, 6, 6, 0}}};
    for (const auto& [t, sums] : rows) {
        Load(t);
        for (int id = 1; id <= 6; ++id)
            EXPECT_EQ(c->GetValue(ConditionItemCode(id), -1), sums[size_t(id - 1)]) << t << " " << id;
    }
    EXPECT_EQ(c->GetValue(7, -1), COND_NOT_SERVED);
    // Plants a marker in the buffer that GetValueText hands out. Finding it again after the call
    // for id 7 shows that the same buffer came back untouched.
    strcpy(const_cast<char*>(c->GetValueText(1, -1, 0)), "x");
    EXPECT_STREQ(c->GetValueText(7, -1, 0), "x") << "an unknown id leaves the text alone";
    for (int id = 1; id <= 6; ++id) {
        auto d = Make<CCnt3DEspecial>();
        // Typed values are accepted even when no ticket can reach them: item 2 sums even digits,
        // so of this list just the 8 can match there.
        ASSERT_EQ(AddTyped(d.get(), id, "3,5,7-9"), 1);
        EXPECT_EQ(Passed(d.get()), Kept([&](int t) {
                      int s = SpecialSum(id, t);
                      return s == 3 || s == 5 || (s >= 7 && s <= 9);
                  }))
            << id;
    }
    auto big = Make<CCnt3DEspecial>();
    // A sum of 0 for the digits from 5 upwards means that the ticket has none of them, so the
    // typed 0 selects the tickets made of 0 to 4.
    ASSERT_EQ(AddTyped(big.get(), 3, "0"), 1);
    EXPECT_EQ(Passed(big.get()), Kept([](int t) { return t / 100 <= 4 && t / 10 % 10 <= 4 && t % 10 <= 4; }));
    EXPECT_EQ(AddTyped(big.get(), 3, "28"), 0) << "sums run to 27";
    // Only ticket 557 is flagged. Its odd digits sum to 5 + 5 + 7 = 17 and its even digits to 0.
    // The list holds one entry after the second call too, so each call starts it afresh, and the
    // returned 0 is not the number of entries.
    BYTE flags[1000] = {};
    flags[557] = 1;
    CDWordArray found;
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(1), flags, 1000, &found, 0, 0), 0);
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(found.GetAt(0), 17u);
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(2), flags, 1000, &found, 0, 0), 0);
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(found.GetAt(0), 0u);
}

// ---- spacing ----

int Spacing(int id, int t) {
    // Reference for the direct items 1 to 7 and the group items 257 to 262. Ticket 951 gives 9 - 1
    // + 9 = 17, 4 and 4 directly; sorted to 159 it gives 1 - 9 + 9 = 1, 4 and 4.
    auto d = DigitsOf(t);
    if (id >= 257) {
        std::sort(d.begin(), d.end());
        id -= 256;
        // Sorted digits make the three distances non-negative without abs, and they always add up
        // to 9. The largest is therefore at least 3, which is why the table of item 257 starts
        // there.
        int first = d[0] - d[2] + 9, second = d[1] - d[0], third = d[2] - d[1];
        switch (id) {
        case 1:
            return std::max({first, second, third});
        case 2:
            return d[0];
        case 3:
            return 9 - d[2];
        case 4:
            return first;
        case 5:
            return second;
        default:
            return third;
        }
    }
    // Unsorted digits need abs for the neighbours, while the first distance keeps its direction
    // and runs from 0 (ticket 009) to 18 (ticket 900).
    int first = d[0] - d[2] + 9, second = std::abs(d[0] - d[1]), third = std::abs(d[2] - d[1]);
    switch (id) {
    case 1:
        return std::max({first, second, third});
    case 2:
        return d[0];
    case 3:
        return 9 - d[2];
    case 4:
        return first;
    case 5:
        return second;
    case 6:
        return third;
    default:
        // Item 7 is the last digit of item 1: the 17 of ticket 951 becomes 7.
        return std::max({first, second, third}) % 10;
    }
}

TEST(Space, EdgeTicketsTablesAndEveryItemOverAllTickets) {
    auto c = Make<CCnt3DSpace>();
    const int ids[13] = {1, 2, 3, 4, 5, 6, 7, 257, 258, 259, 260, 261, 262};
    // The values stand in the order of ids. They are compared with the class and with Spacing, so
    // the reference function is itself tied to fixed numbers before the full sweep relies on it.
    const std::pair<int, std::vector<int>> rows[] = {
        {123, {7, 1, 6, 7, 1, 1, 7, 7, 1, 6, 7, 1, 1}}, {951, {17, 9, 8, 17, 4, 4, 7, 4, 1, 0, 1, 4, 4}},
        {0, {9, 0, 9, 9, 0, 0, 9, 9, 0, 9, 9, 0, 0}},   {900, {18, 9, 9, 18, 9, 0, 8, 9, 0, 0, 0, 0, 9}},
        {36, {3, 0, 3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3}},
    };
    for (const auto& [t, values] : rows) {
        Load(t);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(c->GetValue(ConditionItemCode(ids[i]), -1), values[size_t(i)]) << t << " id " << ids[i];
            EXPECT_EQ(Spacing(ids[i], t), values[size_t(i)]) << t << " id " << ids[i];
        }
    }
    ValueItem* table = nullptr;
    EXPECT_EQ(c->GetValueTable(4, &table), 19);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(260, &table), 10);
    c->FreeValueTable(&table);
    // The sixteen values are 3 to 18. The minimum is reached by 036, where the three distances are
    // 3 each.
    EXPECT_EQ(c->GetValueTable(1, &table), 16);
    // The unary plus hands the macro a temporary, so no reference is bound to the member itself.
    EXPECT_EQ(+table[0].value, 3);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(257, &table), 7);
    c->FreeValueTable(&table);
    EXPECT_EQ(AddTyped(c.get(), 257, "2"), 0) << "the group spacing runs 3-9";
    EXPECT_EQ(AddTyped(c.get(), 1, "2"), 1) << "2 is typed for the direct spacing and never matches";
    for (int id : ids) {
        auto d = Make<CCnt3DSpace>();
        // Item 257 refuses values below 3, so its list leaves out the 1. The shared predicate
        // below may still test for 1, because the group spacing does not produce it.
        ASSERT_EQ(AddTyped(d.get(), id, id == 257 ? "3,5-7,9" : "1,3,5-7,9"), 1);
        EXPECT_EQ(Passed(d.get()), Kept([&](int t) {
                      int v = Spacing(id, t);
                      return v == 1 || v == 3 || (v >= 5 && v <= 7) || v == 9;
                  }))
            << id;
    }
}

// ---- position-product sums ----

TEST(PPSum, EdgeTicketsAndEveryItemOverAllTickets) {
    ProductOptions(45);
    auto s = Make<CCnt3DPPSum>();
    auto r = Make<CCnt3DRPPSum>();
    // The weights are 1, 2, 3 from the left, and 3, 2, 1 for the reverse class. Ticket 123 gives 1
    // + 4 + 9 = 14 and 3 + 4 + 3 = 10; 100 and 001 swap their results.
    const struct {
        int t, sum, reverse;
    } rows[] = {{123, 14, 10}, {999, 54, 54}, {0, 0, 0}, {100, 1, 3}, {1, 3, 1}};
    for (const auto& row : rows) {
        Load(row.t);
        EXPECT_EQ(s->GetValue(3, -1), row.sum) << row.t;
        EXPECT_EQ(r->GetValue(3, -1), row.reverse) << row.t;
        EXPECT_EQ(s->GetValue(262, -1), row.sum % 10);
    }
    // The sum 14 is even and leaves remainder 2. Items from 257 on work on its last digit: 4 is
    // small, not prime, leaves remainder 1 and belongs to the middle class 3 to 6.
    Load(123);
    EXPECT_STREQ(s->GetValueText(1, -1, 0), "偶");
    EXPECT_EQ(s->GetValue(2, -1), 2);
    EXPECT_STREQ(s->GetValueText(258, -1, 0), "小");
    EXPECT_STREQ(s->GetValueText(259, -1, 0), "合");
    EXPECT_EQ(s->GetValue(260, -1), 1);
    EXPECT_STREQ(s->GetValueText(261, -1, 0), "中");
    EXPECT_EQ(r->GetValue(262, -1), 0);
    Load(0);
    EXPECT_STREQ(s->GetValueText(261, -1, 0), "小");
    EXPECT_EQ(TableText(s.get(), 261), "大=2 中=1 小=0");
    EXPECT_EQ(TableKeys(s.get(), 259), "ZH");
    ValueItem* table = nullptr;
    // Sums run from 0 to 9 * (1 + 2 + 3) = 54, hence 55 entries, and the typed 55 further down is
    // refused.
    EXPECT_EQ(s->GetValueTable(3, &table), 55);
    s->FreeValueTable(&table);
    EXPECT_EQ(s->GetValueTable(4, &table), 0);
    EXPECT_EQ(s->GetValueNames(3), nullptr);
    EXPECT_STREQ(r->GetValueNames(3), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_STREQ(s->GetValueNames(261), "小,中,大");
    // Value 0 stands for 小, but the map is stored as 大, 中, 小, so the pick sets the last slot.
    CUIntArray picked = Values({0});
    ASSERT_EQ(s->SetSubValues(ConditionItemCode(261), &picked, TRUE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(s.get(), 261)->data, Item(s.get(), 261)->data + 3),
              (std::vector<BYTE>{0, 0, 1}));
    for (bool reverse : {false, true}) {
        auto weighted = [reverse](int t) {
            auto d = DigitsOf(t);
            return reverse ? 3 * d[0] + 2 * d[1] + d[2] : d[0] + 2 * d[1] + 3 * d[2];
        };
        // The return type has to be spelled out: the two branches yield pointers to different
        // classes, and deduction would fail without the common base.
        auto make = [reverse]() -> std::unique_ptr<CCnt3DPPSumBase> {
            if (reverse)
                return Make<CCnt3DRPPSum>();
            return Make<CCnt3DPPSum>();
        };
        // Each case pairs a map with the rule it should express. The first slot is odd, big, prime
        // or remainder 0, depending on the item; {1, 0, 1} for item 2 thus drops remainder 1. The
        // lambdas refer to weighted by reference, so they must not outlive this pass of the loop.
        const struct {
            int id;
            std::vector<BYTE> map;
            std::function<bool(int)> hit;
        } cases[] = {
            {1, {0, 1}, [&](int t) { return weighted(t) % 2 == 0; }},
            {2, {1, 0, 1}, [&](int t) { return weighted(t) % 3 != 1; }},
            {257, {1, 0}, [&](int t) { return weighted(t) % 10 % 2 == 1; }},
            {258, {1, 0}, [&](int t) { return weighted(t) % 10 > 4; }},
            {259, {0, 1}, [&](int t) { return !IsPrime(weighted(t) % 10); }},
            {260, {0, 1, 1}, [&](int t) { return weighted(t) % 10 % 3 != 0; }},
            {261,
             {1, 0, 1},
             [&](int t) {
                 // Slots 0 and 2 select 大 (7 to 9) and 小 (0 to 2), leaving out the middle digits 3
                 // to 6.
                 int v = weighted(t) % 10;
                 return v <= 2 || v >= 7;
             }},
        };
        for (const auto& k : cases) {
            auto c = make();
            AddMap(c.get(), k.id, k.map);
            EXPECT_EQ(Passed(c.get()), Kept(k.hit)) << reverse << " " << k.id;
        }
        auto c = make();
        // The false makes this an excluding item, so the expectation below is inverted as well: a
        // sum of 14 is rejected and 21 passes.
        ASSERT_EQ(AddTyped(c.get(), 3, "10-20,54", false), 1);
        EXPECT_EQ(Passed(c.get()), Kept(
                                       [&](int t) {
                                           int v = weighted(t);
                                           return (v >= 10 && v <= 20) || v == 54;
                                       },
                                       false));
        EXPECT_EQ(AddTyped(c.get(), 3, "55"), 0);
        auto tail = make();
        // A last digit of 0 or 5 is the same as divisibility by 5, which gives the expectation a
        // second, independent form.
        ASSERT_EQ(AddTyped(tail.get(), 262, "0,5"), 1);
        EXPECT_EQ(Passed(tail.get()), Kept([&](int t) { return weighted(t) % 5 == 0; }));
    }
}

TEST(PPSum, ProductOptionsReachTheWeightedSums) {
    // Digit 0 counting as 1 in the third option pair (position-product sums) only.
    const BYTE zero[4] = {10, 10, 1, 10};
    ProductOptions(45, zero);
    auto s = Make<CCnt3DPPSum>();
    auto r = Make<CCnt3DRPPSum>();
    Load(0);
    // Each 0 of ticket 000 counts as 1, giving 1 + 2 + 3 = 6. The reverse class stays at 0, which
    // shows that it does not read the third pair.
    EXPECT_EQ(s->GetValue(3, -1), 6);
    EXPECT_EQ(r->GetValue(3, -1), 0);
    // The options sit in the shared host parser and outlast the test, so they are put back;
    // otherwise a later weighted sum would still count 0 as 1.
    ProductOptions(45);
}

} // namespace
} // namespace tri2test

namespace tri2test {
namespace {

// The filter engine makes the classes from their catalogue keys and looks tickets up in their
// verdict tables.
TEST(SecondHalfEngine, ConditionsThroughTheFilterEngine) {
    // The setup is a lambda returning void, as ASSERT_EQ requires. Since the group spacing starts
    // at 3, the typed 3-4 equals the shorter test for at most 4.
    auto spacing =
        EnginePassed(CCnt3DSpace::FCID, [](CBaseCondition* c) { ASSERT_EQ(AddTyped(c, 257, "3-4"), 1); });
    EXPECT_EQ(spacing, Kept([](int t) { return Spacing(257, t) <= 4; }));
    // Item 4 sums the digits up to 4, so 951 has the sum 1 and passes, while 123 has 6 and does
    // not.
    auto sums =
        EnginePassed(CCnt3DEspecial::FCID, [](CBaseCondition* c) { ASSERT_EQ(AddTyped(c, 4, "0-2"), 1); });
    EXPECT_EQ(sums, Kept([](int t) { return SpecialSum(4, t) <= 2; }));
}

} // namespace
} // namespace tri2test
