/*
 * Checks how an analyser is set up and what it answers at the edges: binding to a lottery shape,
 * tails mode, text output, refused arguments and the state before a number is loaded. Bind fixes
 * family, count and range and drops any held number, SetNumber then loads bytes, and the getters
 * answer from what is held. Further tests create the object through the module's exported
 * functions, bind it from a mocked draw-data interface, and compare the digit index and the class
 * sums with slow direct computations.
 */
#include <algorithm>
#include <cstring>
#include "components/analysis/tests/ParseTestSupport.h"

// Declared by hand with C linkage, whose symbol names carry no parameter types: a signature that
// drifts from the definition can still link, so both have to be changed together.
extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void* manager, const char* logFormat, const char* moduleName);

TEST(ParseBinding, TailsModeKeepsLastDigitsAndDigitRules) {
    Analyser a(FAMILY_BALL, 6, 1, 33, 1);
    CParse& p = a.Load({3, 8, 15, 22, 27, 31});
    // In tails mode a number is held as its last digit and keeps its position, without sorting
    // again: 15 becomes 5 and stays third.
    const BYTE tails[6] = {3, 8, 5, 2, 7, 1};
    EXPECT_EQ(std::memcmp(p.GetNumbers(), tails, 6), 0);
    EXPECT_STREQ(p.GetText(), "385271");
    EXPECT_EQ(p.GetAttribute(PARSE_SUM), 26);
    // The digits 1, 2, 3, 5, 7, 8 lie 1 to 7 apart with each distance present, hence 7. The
    // three-digit tests expect two less than such a count.
    EXPECT_EQ(p.GetAttribute(PARSE_AC), 7) << "plain count of distinct differences for six digits";
    // Position by position this is 0 1 1 0 1 0; read as a decimal integer, the leading 0 drops
    // out.
    EXPECT_EQ(p.GetBigSmallPattern(), 11010) << "digits 5-9 are big";
    EXPECT_EQ(ZoneText(p.GetSumZone(3, 3)), "37-54") << "sum range 0..54";
    EXPECT_EQ(p.GetAttribute(PARSE_NUMBER), 385271);
    // As full numbers this ticket shares nothing with the loaded one, so the 2 expected below
    // needs both sides reduced to tails.
    const BYTE previous[6] = {4, 9, 16, 23, 28, 30}; // tails 4 9 6 3 8 0
    EXPECT_EQ(p.CountCommon(previous), 2) << "8 and 3 by their tails";
    EXPECT_EQ(p.CountNeighbours(previous, 1), 5) << "3, 8, 5, 2, 7 have their successor, 1 does not";

    Analyser digits(FAMILY_DIGIT, 3, 0, 9, 1);
    EXPECT_EQ(digits.Load("592").GetAttribute(PARSE_NUMBER), 592) << "tails change nothing for digits";
}

TEST(ParseBinding, SingleNumberLottery) {
    Analyser a(FAMILY_BALL, 1, 1, 16);
    // Bounds are pinned from both sides: 8 and 9 split 1-16 into halves, and 11 and 12 show that
    // the upper third holds just five numbers, 12-16. A tail is judged on the digit scale instead,
    // so 6 is big there although it lies in the lower half of 1-16.
    struct Row {
        const char* name;
        int number;
        AttributeCode code;
        // A member pointer lets one table drive several classifiers. Each takes an attribute code
        // and classifies the value derived from the loaded number, for example tail 6 for 16.
        int (CParse::*getter)(AttributeCode);
        int expected;
    } rows[] = {
        {"the number itself", 16, PARSE_NUMBER, &CParse::GetAttribute, 16},
        {"tail", 16, PARSE_TAIL1, &CParse::GetAttribute, 6},
        {"digit sum", 16, PARSE_DIGITSUM1, &CParse::GetAttribute, 7},
        {"digit span", 16, PARSE_DIGITSPAN1, &CParse::GetAttribute, 5},
        {"9 is big in 1-16", 9, PARSE_NUMBER, &CParse::GetBigSmall, 1},
        {"8 is small", 8, PARSE_NUMBER, &CParse::GetBigSmall, 0},
        {"tail 6 is big by the fixed bound", 16, PARSE_TAIL1, &CParse::GetBigSmall, 1},
        {"12 in the big third of 1-16", 12, PARSE_NUMBER, &CParse::GetZone3, 2},
        {"11 in the middle third", 11, PARSE_NUMBER, &CParse::GetZone3, 1},
        {"5 in the small third", 5, PARSE_NUMBER, &CParse::GetZone3, 0},
        {"13 is prime", 13, PARSE_NUMBER, &CParse::GetPrime, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CParse& p = a.Load({row.number});
        EXPECT_EQ((p.*row.getter)(row.code), row.expected);
    }
    EXPECT_STREQ(a.Load({7}).GetText(), "07");
}

TEST(ParseBinding, TextPerFamily) {
    Analyser digits = ThreeDigits();
    EXPECT_STREQ(digits.Load("035").GetText(), "035");
    Analyser balls = SixOf33();
    EXPECT_STREQ(balls.Load({3, 8, 15, 22, 27, 31}).GetText(), "03 08 15 22 27 31");
    Analyser cards(FAMILY_CARD, 4, 1, 13);
    EXPECT_STREQ(cards.Load({1, 10, 11, 13}).GetText(), "ATJK");
    // Reads the cards loaded by the line above: 01 10 11 13 joined as decimal figures, without the
    // leading zero.
    EXPECT_EQ(cards.parse.GetAttribute(PARSE_NUMBER), 1101113) << "two figures per card";
}

// A refused Bind returns 0 and must leave the earlier binding in force. The zone 17-33, the upper
// half of 1-33, would change if any part of a rejected shape had been stored.
TEST(ParseBinding, RefusedBindingsChangeNothing) {
    Analyser a = SixOf33();
    struct Row {
        const char* name;
        int count, lowest, highest;
    } rows[] = {
        {"no numbers", 0, 1, 33},
        {"nine numbers", 9, 1, 33},
        {"range upside down", 6, 33, 1},
        {"numbers above 99", 6, 1, 100},
        {"negative lowest", 6, -1, 33},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(a.parse.Bind(FAMILY_BALL, row.count, row.lowest, row.highest, 0), 0);
        EXPECT_EQ(ZoneText(a.parse.GetNumberZone(2, 2)), "17-33") << "still bound to 6 of 33";
    }
}

TEST(ParseBinding, NothingLoadedAnswersZero) {
    Analyser a = SixOf33();
    CParse& p = a.parse;
    const BYTE zeros[8] = {};
    const BYTE other[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(std::memcmp(p.GetNumbers(), zeros, 6), 0);
    EXPECT_EQ(p.GetAttribute(PARSE_SUM), 0);
    EXPECT_EQ(p.GetAttribute(PARSE_SUMEVEN), 0);
    EXPECT_EQ(p.GetAttribute(PARSE_DISPERSION), 0);
    EXPECT_EQ(p.GetAttribute(PARSE_MINGAP), 0);
    // The empty buffer reads as six zeros, which would count as six even numbers, so the counter
    // has to know that nothing is held instead of looking at the bytes.
    EXPECT_EQ(p.CountParity(0), 0) << "no even numbers when none is held";
    EXPECT_EQ(p.GetParityPattern(), 0);
    EXPECT_EQ(p.GetMaxDistance(other), 0);
    EXPECT_EQ(p.GetAttribute(1234), 1234) << "plain values still pass through";

    a.Load({1, 2, 3, 4, 5, 6});
    p.SetNumber(nullptr);
    EXPECT_EQ(p.GetAttribute(PARSE_SUM), 0) << "a null number clears the analyser";
    // Loaded again because the null above emptied the analyser; otherwise the zero after Bind
    // would prove nothing.
    a.Load({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(p.Bind(FAMILY_BALL, 6, 1, 33, 0), 1);
    EXPECT_EQ(p.GetAttribute(PARSE_SUM), 0) << "binding clears the number";
}

TEST(ParseBinding, CodeRuleAndOwnNumbersReloaded) {
    Analyser a = ThreeDigits();
    CParse& p = a.Load("592");
    // An argument is either an attribute code or a plain value. A plain value is classified
    // directly, so GetModulo(17, 5) below is simply 17 % 5.
    EXPECT_EQ(p.GetAttribute(7), 7);
    EXPECT_EQ(p.GetAttribute(0xFFFF9999u), int(0xFFFF9999u)) << "unknown codes come back unchanged";
    // The remainder takes the sign of the dividend in C++, so -1 % 2 is -1, not 1.
    EXPECT_EQ(p.GetParity(0xFFFFFFFFu), -1) << "-1 keeps its sign";
    EXPECT_EQ(p.GetPrime(100), -1);
    EXPECT_EQ(p.GetZone3(7), 2);
    EXPECT_EQ(p.GetModulo(17, 5), 2);

    // Source and destination are the same bytes: a load that cleared the buffer before reading it
    // would end up with 0.
    p.SetNumber(p.GetNumbers());
    EXPECT_EQ(p.GetAttribute(PARSE_NUMBER), 592) << "its own buffer loads unchanged";
}

TEST(ParseModule, ServesItsKeyOnly) {
    void* object = nullptr;
    // Only the second part differs from the served key, so matching the first part alone is not
    // enough.
    const ComponentKey wrong = ComponentKey::Make("Parse.dll", "IConfig");
    EXPECT_EQ(DllCreateInstance(&wrong, &object), 0);
    EXPECT_EQ(object, nullptr);

    const ComponentKey key = ComponentKey::Make("Parse.dll", "IParse");
    ASSERT_EQ(DllCreateInstance(&key, &object), 1);
    // The cast back from void* is valid only if the factory stored an IParse pointer; the address
    // of another base or derived class could differ.
    IParse* parse = static_cast<IParse*>(object);
    ComponentKey got;
    parse->GetKey(&got);
    EXPECT_TRUE(got == key);
    void* self = nullptr;
    EXPECT_EQ(parse->QueryInterface(&self), 1);
    EXPECT_EQ(self, object);
    EXPECT_EQ(parse->Initialize(nullptr), 1);
    EXPECT_EQ(parse->Bind(FAMILY_DIGIT, 3, 0, 9, 0), 1);

    // Takes the address of the pointer so that it can null it, and has to cope with a null
    // manager, log format and module name.
    DllReleaseInstance(&object, nullptr, nullptr, nullptr);
    EXPECT_EQ(object, nullptr) << "release clears the caller's pointer";
}

#include <gmock/gmock.h>
#include "interfaces/ParseBinding.h"

namespace {

// The override on each method makes the compiler reject a signature that no longer matches the
// interface. Methods without a configured action return gMock's defaults, 0 or null.
class MockDrawData : public IDrawData {
public:
    MOCK_METHOD(int, GetDrawCount, (int), (override));
    MOCK_METHOD(IDrawRecord*, GetDraw, (int, int), (override));
    MOCK_METHOD(int, GetDrawValue, (int, int), (override));
    MOCK_METHOD(const char*, GetDrawText, (int, int, int, int), (override));
    MOCK_METHOD(int, GetLotteryId, (), (override));
    MOCK_METHOD(int, GetFamily, (int), (override));
    MOCK_METHOD(const LotteryDescription*, GetLotteryInfo, (), (override));
    MOCK_METHOD(const char*, GetName, (int), (override));
    MOCK_METHOD(const void*, GetPlayType, (int*, char*), (override));
    MOCK_METHOD(const void*, GetAnalysisMode, (int*, char*), (override));
    MOCK_METHOD(int, GetCodeType, (), (override));
    MOCK_METHOD(int, GetNumberCount, (int), (override));
    MOCK_METHOD(int, GetMinNumber, (int), (override));
    MOCK_METHOD(int, GetMaxNumber, (int), (override));
    MOCK_METHOD(unsigned, GetIssueFormat, (), (override));
    MOCK_METHOD(int, GetNextIssue, (int), (override));
    MOCK_METHOD(void, SetCodeType, (int), (override));
    MOCK_METHOD(void, SetPlayType, (const void*), (override));
    MOCK_METHOD(void, SetAnalysisMode, (const void*), (override));
    MOCK_METHOD(void, Reload, (unsigned), (override));
    MOCK_METHOD(IDrawRecord*, GetSpecialDraw, (int), (override));
    MOCK_METHOD(IDrawRecord*, GetForecastRow, (), (override));
    MOCK_METHOD(void, SetForecastRow, (const uint8_t*), (override));
    MOCK_METHOD(int, GetDrawAttribute, (unsigned, int, int, const uint8_t*), (override));
    MOCK_METHOD(int, GetAttributeSkip, (unsigned, unsigned, int, const uint8_t*), (override));
};

} // namespace

TEST(ParseBinding, BindsToTheAnalysisViewOfTheDrawData) {
    ::testing::NiceMock<MockDrawData> data;
    using ::testing::Return;
    // The actions match argument 0 only. A query with another argument falls back to 0, and a
    // binding built on a count of 0 is refused.
    ON_CALL(data, GetFamily(0)).WillByDefault(Return(int(FAMILY_BALL)));
    ON_CALL(data, GetNumberCount(0)).WillByDefault(Return(6));
    ON_CALL(data, GetMinNumber(0)).WillByDefault(Return(1));
    ON_CALL(data, GetMaxNumber(0)).WillByDefault(Return(33));
    CParse full, tails;
    EXPECT_EQ(BindParseToDrawData(&full, &data, 0), 1);
    EXPECT_EQ(BindParseToDrawData(&tails, &data, 1), 1);
    // Made between binding and loading, so the text and zone checked below also show that the null
    // call left the binding of full intact.
    EXPECT_EQ(BindParseToDrawData(&full, nullptr, 0), 0);
    const BYTE ticket[6] = {3, 8, 15, 22, 27, 31};
    full.SetNumber(ticket);
    tails.SetNumber(ticket);
    EXPECT_STREQ(full.GetText(), "03 08 15 22 27 31");
    EXPECT_STREQ(tails.GetText(), "385271");
    EXPECT_EQ(ZoneText(full.GetNumberZone(3, 3)), "23-33");
}

// The index the verdict tables are looked up by: every number of 1-5 digits, and any byte above 9
// (also with the high bit set, which must not carry into its neighbour) refused.
TEST(ParseBinding, HeldDigitsIndexOfEveryNumber) {
    for (int digits = 1; digits <= 5; ++digits) {
        SCOPED_TRACE(digits);
        int all = 1;
        for (int k = 0; k < digits; ++k)
            all *= 10;
        // Five digits are sampled in steps of 7 to save time; 7 shares no factor with 10, so the
        // last digit still runs through 0-9.
        for (int v = 0; v < all; v += digits == 5 ? 7 : 1) {
            alignas(8) BYTE held[8] = {};
            // Filled from the last position backwards, which keeps leading zeros: 35 in three
            // digits is held as 0, 3, 5.
            for (int k = digits - 1, x = v; k >= 0; --k, x /= 10)
                held[k] = BYTE(x % 10);
            ASSERT_EQ(HeldDigitsIndex(held, digits), v);
        }
        // 10 is the first refused value, 0x7F the largest without the high bit and 0x80 the
        // smallest with it.
        for (BYTE bad : {BYTE(10), BYTE(0x7F), BYTE(0x80), BYTE(0xFF)})
            for (int at = 0; at < digits; ++at) {
                alignas(8) BYTE held[8] = {1, 2, 3, 4, 5, 0, 0, 0};
                held[at] = bad;
                EXPECT_EQ(HeldDigitsIndex(held, digits), -1) << int(bad) << " at " << at;
            }
        alignas(8) BYTE pastCount[8] = {1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF};
        EXPECT_GE(HeldDigitsIndex(pastCount, digits), 0) << "bytes past the count are not read";
    }
}

// The sums by parity are added a word at once while every sum fits a byte, and number by number
// otherwise; both against a direct computation, on sorted and unsorted tickets, in tails mode too.
TEST(ParseBinding, ClassSumsAndGapsMatchADirectCount) {
    // Six of 33 sum to at most 33+32+31+30+29+28 = 183, which fits a byte; six of 49 can reach 279
    // and eight of 80 can reach 612.
    struct Row {
        const char* name;
        uint32_t family;
        int count, lowest, highest, tails;
    } rows[] = {
        {"three digits", FAMILY_DIGIT, 3, 0, 9, 0},
        {"six of 33", FAMILY_BALL, 6, 1, 33, 0},
        {"six of 49, sums past a byte", FAMILY_BALL, 6, 1, 49, 0},
        {"eight of 80, sums past a byte", FAMILY_BALL, 8, 1, 80, 0},
        {"seven of 35 by tails", FAMILY_BALL, 7, 1, 35, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CParse p;
        ASSERT_EQ(p.Bind(row.family, row.count, row.lowest, row.highest, row.tails), 1);
        // A fixed seed repeats the same tickets in each run, so a failure can be reproduced.
        unsigned seed = 11;
        for (int t = 0; t < 2000; ++t) {
            BYTE ticket[8] = {};
            for (int i = 0; i < row.count;) { // ball numbers distinct, as their sum range assumes
                seed = seed * 1103515245u + 12345u;
                ticket[i] = BYTE(row.lowest + int(seed >> 16) % (row.highest - row.lowest + 1));
                // Advances only when the number is accepted: find returns ticket + i if the new
                // value is not among the earlier ones. After 3, 8, another 3 leaves i at 2 and is
                // overwritten by the next draw. Digits may repeat.
                i += row.family == FAMILY_DIGIT || std::find(ticket, ticket + i, ticket[i]) == ticket + i;
            }
            if (t % 2)
                std::sort(ticket, ticket + std::min(row.count, 8));
            p.SetNumber(ticket);
            // The gap is signed, so the start value must lie below any possible one: 9, 5, 2 has
            // the largest gap -3, not 0.
            int odd = 0, even = 0, sum = 0, most = row.count > 1 ? -1000 : 0;
            for (int i = 0; i < row.count; ++i) {
                const int v = row.tails ? ticket[i] % 10 : ticket[i];
                (v % 2 ? odd : even) += v;
                sum += v;
                if (i > 0)
                    most = std::max(most, v - (row.tails ? ticket[i - 1] % 10 : ticket[i - 1]));
            }
            ASSERT_EQ(p.GetAttribute(PARSE_SUMODD), odd);
            ASSERT_EQ(p.GetAttribute(PARSE_SUMEVEN), even);
            ASSERT_EQ(p.GetAttribute(PARSE_MAXGAP), most);
            // The inner call yields the number of the zone the sum falls in, the outer one its
            // bounds, low end in the lower 16 bits. The two must agree on the split.
            const uint32_t zone = p.GetSumZone(12, p.GetAttribute(ParseSumZone(12)));
            ASSERT_TRUE(zone && sum >= int(zone & 0xFFFF) && sum <= int(zone >> 16)) << sum;
        }
    }
    CParse fresh; // nothing loaded yet: every answer 0
    for (AttributeCode code : {AttributeCode(PARSE_SUMODD), AttributeCode(PARSE_SUMEVEN), AttributeCode(PARSE_MAXGAP), ParseSumZone(12)})
        EXPECT_EQ(fresh.GetAttribute(code), 0);
}
