/*
 * Checks the condition that classifies the digit at a single position, both by fixed classes such
 * as odd or even and by classes drawn from past draws. A test rule installed in the host's draw
 * double replaces the real history, so expected classes can be computed beside the condition's
 * answers. Rule, records and N are shared host state, which the fixture clears after each test.
 */
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/tests/FiveTestSupport.h"

namespace fivetest {
namespace {

struct Bit : ::testing::Test {
    void TearDown() override {
        Host().draws.skip = nullptr;
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

bool IsPrime(int d) {
    // 1 counts as prime here and 0 does not, unlike in arithmetic.
    return d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
}
int Zone(int d) {
    // 0-2 is small (0), 3-6 middle (1), 7-9 big (2).
    return d <= 2 ? 0 : d <= 6 ? 1 : 2;
}

// A history rule the double answers with: ticket form (kind | 0x80000000, numbers given) and
// draw form (the draw's own digit); -1 for digit 9.
int Rule(unsigned kind, int digit, int position, int index) {
    // Digit 9 plays the digit whose class can't be determined, so the no-value path is exercised
    // too.
    if (digit == 9)
        return -1;
    return int((unsigned(digit) + kind + unsigned(position) + unsigned(index)) % 3);
}
void UseRule() {
    Host().draws.skip = [](unsigned kind, unsigned code, int index, const uint8_t* numbers) {
        // The code is 0xFFFF0001 plus the zero-based position, so 0xFFFF0003 gives position 2.
        const int position = int(code - 0xFFFF0001u);
        const unsigned plain = kind & 0x7FFFFFFFu;
        if (kind & 0x80000000u)
            return numbers ? Rule(plain, numbers[position], position, index) : -1;
        IDrawRecord* draw = Host().draws.GetDraw(index, 0);
        return draw ? Rule(plain, draw->GetNumbers()[position], position, index) : -1;
    };
}

TEST_F(Bit, ValuesTextsAndTablesByPosition) {
    UseRule();
    UseDraws(DrawsOf({12345, 67890}, 5), 5);
    auto c = Make<CCntP5Bit>();
    Load(38015, 5);
    EXPECT_EQ(c->GetValue(1, -1), 1) << "position 1 holds 3";
    EXPECT_EQ(c->GetValue(0x100 | 2, -1), 1) << "position 2 holds 8";
    EXPECT_EQ(c->GetValue(0x200 | 3, -1), 0) << "0 is composite";
    EXPECT_EQ(c->GetValue(0x300 | 4, -1), 1);
    EXPECT_EQ(c->GetValue(0x400 | 5, -1), 1);
    EXPECT_EQ(c->GetValue(0x400 | 9, -1), 5);
    // The ticket form uses the number of draws as its index: (8 + 16 + 1 + 2) % 3 = 0.
    EXPECT_EQ(c->GetValue(0x100 | 10, -1), Rule(16, 8, 1, 2)) << "ticket form against draw count 2";
    // Period 1 is the second draw, 67890, whose digit at position 1 is 7: (7 + 4 + 1 + 1) % 3 = 1.
    EXPECT_EQ(c->GetValue(0x100 | 14, 1), Rule(4, 7, 1, 1)) << "draw form of period 1";
    Load(38015, 5);
    EXPECT_STREQ(c->GetValueText(0x400 | 5, -1, 0), "中");
    EXPECT_STREQ(c->GetValueText(0x200 | 9, -1, 0), "0");
    Load(99999, 5);
    EXPECT_EQ(c->GetValue(11, -1), COND_NO_VALUE) << "undetermined class";
    EXPECT_STREQ(c->GetValueText(11, -1, 0), "-");
    // An unknown item and a position beyond N both answer -1, distinct from COND_NO_VALUE for a
    // valid item without a class.
    EXPECT_EQ(c->GetValue(6, -1), -1);
    EXPECT_EQ(c->GetValue(0x800 | 1, -1), -1);
    // 266 is 0x100 | 10, the second position's item 10.
    EXPECT_EQ(TableText(c.get(), 266), "升=0 平=1 降=2");
    EXPECT_EQ(TableKeys(c.get(), 0x300 | 12), "FGZ");
    EXPECT_EQ(TableText(c.get(), 0x100 | 5), "大=2 中=1 小=0");
    EXPECT_STREQ(c->GetValueNames(0x200 | 13), "重,斜,跳");
    EXPECT_STREQ(c->GetValueNames(3), "合,质");
    EXPECT_EQ(c->GetValueNames(7), nullptr);
}

TEST_F(Bit, PicksAndTypedDigits) {
    auto c = Make<CCntP5Bit>();
    CUIntArray one = Values({1});
    ASSERT_EQ(c->SetSubValues(1, &one, TRUE, 0), 1);
    // Value 1 (odd) lands in slot 0: the two-way maps list the class with value 1 first.
    EXPECT_EQ(std::vector<int>(c->GetHeader()->items[0].data, c->GetHeader()->items[0].data + 2),
              (std::vector<int>{1, 0}));
    CUIntArray digits = Values({5, 6, 7});
    ASSERT_EQ(c->SetSubValues(0x100 | 9, &digits, TRUE, 0), 1);
    EXPECT_EQ(c->GetHeader()->items[1].extraLength, 10u);
    EXPECT_EQ(c->SetSubValues(6, &one, TRUE, 0), 0);
    CUIntArray empty;
    EXPECT_EQ(c->SetSubValues(0x200 | 4, &empty, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2);
    EXPECT_EQ(AddTyped(c.get(), 0x300 | 9, "x"), 0);
}

// Every item against its definition over the whole set, history classes by the double's rule.
TEST_F(Bit, WholeSetsAsDefined) {
    UseRule();
    UseDraws(DrawsOf({12345, 67890, 13579}, 5), 5);
    ExpectPasses(
        CCntP5Bit::FCID, 5,
        [](CBaseCondition* c) {
            AddMap(c, 1, {1, 0});
            AddMap(c, 0x100 | 2, {0, 1}, false);
            // Slots run big, middle, small, so this map accepts zones 1 and 0. The history maps
            // below run in ascending class order instead.
            AddMap(c, 0x200 | 5, {0, 1, 1});
            AddTyped(c, 0x300 | 9, "1-7");
            AddMap(c, 0x400 | 10, {1, 1, 0});
            AddMap(c, 0x200 | 3, {1, 0}, false);
        },
        [](const std::array<BYTE, 8>& d) {
            // Index 3 is the number of draws loaded. A last digit of 9 yields -1 and so fails the
            // item.
            const int h = Rule(16, d[4], 4, 3);
            return d[0] % 2 == 1 && d[1] >= 5 && Zone(d[2]) <= 1 && d[3] >= 1 && d[3] <= 7 &&
                   (h == 0 || h == 1) && !IsPrime(d[2]);
        });
    Host().SetN(2);
    ExpectPasses(
        CCntP5Bit::FCID, 2,
        [](CBaseCondition* c) {
            AddMap(c, 0x100 | 4, {1, 0, 1});
            AddMap(c, 13, {0, 0, 1});
        },
        [](const std::array<BYTE, 8>& d) { return d[1] % 3 != 1 && Rule(8, d[0], 0, 3) == 2; });
}

} // namespace
} // namespace fivetest
