/*
 * Checks CParse against an independent calculation for the thousand tickets 000 to 999. The test
 * splits each number into digits, hands them to SetNumber on one shared Analyser, and compares the
 * getters with the Expected that Compute builds from the small helper functions. Patterns are
 * packed into decimal integers, one digit per position or per class, so both sides must agree on
 * the order of digits as well as on the classes.
 */
#include <algorithm>
#include <array>
#include <set>
#include "components/analysis/tests/ParseTestSupport.h"

// Every three-digit ticket against a plain computation written from the definitions.
namespace {

// The packed fields are plain integers and lose leading zeros: parities 0 1 1 are held as 11.
struct Expected {
    int sum, span;
    int odd, big, prime;                          // counts
    int parityPattern, bigPattern, primePattern;  // per position, hundreds first
    int routePattern, routeCounts;                // residues by 3
    int zonePattern, zoneCounts;
    int zoneShape, routeShape;
    int shape, form;
};

// 1 counts as prime here, so 1 2 3 has three primes and 0 4 9 has none.
bool IsPrimeDigit(int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; }
// The zones are 0-2, 3-6 and 7-9; the middle one holds four digits.
int ZoneOfDigit(int d) { return d < 3 ? 0 : (d < 7 ? 1 : 2); }

// Gives 1 when the three classes all differ, 2 when exactly two are equal and 3 when all are
// equal.
int ShapeFromClasses(int x, int y, int z) {
    const size_t distinct = std::set<int>{x, y, z}.size();
    return distinct == 3 ? 1 : (distinct == 1 ? 3 : 2);
}

int Sign(int v) { return (v > 0) - (v < 0); }

// 0 is level, 1 never falls, 2 never rises, 3 is a peak, 4 a valley: 1 1 5 gives 1 and 2 7 4 gives
// 3. Level is tested first because it would also pass the next test.
int ShapeOf(const std::array<int, 3>& d) {
    const int up = Sign(d[1] - d[0]), down = Sign(d[2] - d[1]);
    if (up == 0 && down == 0) return 0;
    if (up >= 0 && down >= 0) return 1;
    if (up <= 0 && down <= 0) return 2;
    // The two steps now have opposite signs, so the first alone tells peak from valley.
    return up > 0 ? 3 : 4;
}

// 0 is three equal digits, 1 a pair, 2 three in a row, 3 at least one neighbouring pair, 4 none. 9
// and 0 are neighbours, so 8 9 0 gives 2 and 9 0 5 gives 3, while 1 3 5 gives 4.
int FormOf(const std::array<int, 3>& d) {
    const std::set<int> values(d.begin(), d.end());
    if (values.size() == 1) return 0;
    if (values.size() == 2) return 1;
    for (int start = 0; start < 10; ++start) // three in a row on the ring 0..9
        if (values == std::set<int>{start, (start + 1) % 10, (start + 2) % 10})
            return 2;
    // Adding 10 keeps the left side of % positive; C++ would give a negative remainder for a
    // negative difference.
    int neighbours = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            neighbours += (d[i] - d[j] + 10) % 10 == 1 || (d[j] - d[i] + 10) % 10 == 1;
    return neighbours ? 3 : 4;
}

Expected Compute(const std::array<int, 3>& d) {
    // The braces zero every field, which the loop relies on when it adds to them and shifts them
    // by ten.
    Expected e{};
    e.sum = d[0] + d[1] + d[2];
    e.span = *std::max_element(d.begin(), d.end()) - *std::min_element(d.begin(), d.end());
    int routes[3] = {}, zones[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int odd = d[i] % 2, big = d[i] >= 5, prime = IsPrimeDigit(d[i]);
        e.odd += odd;
        e.big += big;
        e.prime += prime;
        e.parityPattern = e.parityPattern * 10 + odd;
        e.bigPattern = e.bigPattern * 10 + big;
        e.primePattern = e.primePattern * 10 + prime;
        e.routePattern = e.routePattern * 10 + d[i] % 3;
        e.zonePattern = e.zonePattern * 10 + ZoneOfDigit(d[i]);
        ++routes[d[i] % 3];
        ++zones[ZoneOfDigit(d[i])];
    }
    // The two count codes run in opposite directions: residue 0 is the hundreds digit here, zone 0
    // the units digit below. Ticket 005 gives 201 and 12.
    e.routeCounts = 100 * routes[0] + 10 * routes[1] + routes[2];
    e.zoneCounts = zones[0] + 10 * zones[1] + 100 * zones[2];
    e.zoneShape = ShapeFromClasses(ZoneOfDigit(d[0]), ZoneOfDigit(d[1]), ZoneOfDigit(d[2]));
    e.routeShape = ShapeFromClasses(d[0] % 3, d[1] % 3, d[2] % 3);
    e.shape = ShapeOf(d);
    e.form = FormOf(d);
    return e;
}

} // namespace

TEST(ParseThreeDigitsExhaustive, AllThousandTicketsMatchThePlainComputation) {
    Analyser a = ThreeDigits();
    for (int number = 0; number < 1000; ++number) {
        const std::array<int, 3> d = {number / 100, number / 10 % 10, number % 10};
        const BYTE bytes[3] = {BYTE(d[0]), BYTE(d[1]), BYTE(d[2])};
        CParse& p = a.parse;
        p.SetNumber(bytes);
        const Expected e = Compute(d);
        SCOPED_TRACE(number);
        // ASSERT ends the test at the first ticket whose number does not come back; the EXPECTs
        // after it let all mismatches of a ticket show.
        ASSERT_EQ(p.GetAttribute(PARSE_NUMBER), number);
        EXPECT_EQ(p.GetAttribute(PARSE_SUM), e.sum);
        EXPECT_EQ(p.GetAttribute(PARSE_SUMTAIL), e.sum % 10);
        EXPECT_EQ(p.GetAttribute(PARSE_SPAN), e.span);
        EXPECT_EQ(p.CountParity(1), e.odd);
        EXPECT_EQ(p.CountParity(0), 3 - e.odd);
        EXPECT_EQ(p.CountBigSmall(1), e.big);
        EXPECT_EQ(p.CountPrime(1), e.prime);
        EXPECT_EQ(p.GetParityPattern(), e.parityPattern);
        EXPECT_EQ(p.GetBigSmallPattern(), e.bigPattern);
        EXPECT_EQ(p.GetPrimePattern(), e.primePattern);
        // Argument 1 asks for the residue at each position, 0 for how often each residue occurs;
        // GetZone3Pattern takes the same argument.
        EXPECT_EQ(p.GetMod3Pattern(1), e.routePattern);
        EXPECT_EQ(p.GetMod3Pattern(0), e.routeCounts);
        EXPECT_EQ(p.GetZone3Pattern(1), e.zonePattern);
        EXPECT_EQ(p.GetZone3Pattern(0), e.zoneCounts);
        EXPECT_EQ(p.GetZone3Shape(), e.zoneShape);
        EXPECT_EQ(p.GetMod3Shape(), e.routeShape);
        EXPECT_EQ(p.GetAttribute(PARSE_SHAPE), e.shape);
        EXPECT_EQ(p.GetAttribute(PARSE_FORM), e.form);
        for (int i = 0; i < 3; ++i) {
            // ParsePosition counts from 1, the digit array from 0.
            EXPECT_EQ(p.GetParity(ParsePosition(i + 1)), d[i] % 2);
            EXPECT_EQ(p.GetBigSmall(ParsePosition(i + 1)), d[i] >= 5 ? 1 : 0);
            EXPECT_EQ(p.GetPrime(ParsePosition(i + 1)), IsPrimeDigit(d[i]) ? 1 : 0);
            EXPECT_EQ(p.GetMod3(ParsePosition(i + 1)), d[i] % 3);
            EXPECT_EQ(p.GetZone3(ParsePosition(i + 1)), ZoneOfDigit(d[i]));
        }
    }
}
