/*
 * Checks the number analyser against tables of loads with expected answers, then against slow,
 * plain computations on generated loads. The table tests bind an analyser to one kind of draw,
 * load a row's numbers and compare what the attribute, class, pattern, run, zone and comparison
 * questions return. Loads follow one another on one analyser, so answers kept from an earlier load
 * can show up as wrong values in a later row. The last test rebuilds the answers from the held
 * numbers with standard containers, over several bindings and number ranges.
 */
#include "components/analysis/tests/ParseTestSupport.h"
#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

// One load, one question and its answer. The list is a view of an array that lives as long as the
// table the row is written in, so a row copied out must not be used after its table is gone.
struct BallRow {
    const char* name;
    std::initializer_list<int> numbers;
    AttributeCode code;
    int expected;
};

} // namespace

// The AC row shows the counting: 3 8 15 22 27 31 has fifteen pairs but 11 distinct differences (4
// 5 7 9 12 14 16 19 23 24 28), and taking off n - 1 = 5 leaves 6. The wrap gap runs past 33 back
// to the lowest ball: 3 + 33 - 31 = 5. The dispersion rows agree with the largest distance from a
// ball of 1 to 33 to its nearest held one: 11 is 3 away from 8, and for 1 to 6 ball 33 is 27 away
// from 6.
TEST(ParseBalls, SixOf33Attributes) {
    // A rising answer counts the numbers in runs, so 1 2 5 6 7 10 gives 5 numbers in 2 runs. The
    // load starting 255, 0 guards the step test against byte arithmetic, in which 255 + 1 would
    // become 0 and add a false run. Mean gaps are rounded to the nearest whole number: 28 / 5 =
    // 5.6 gives 6, 27 / 5 = 5.4 gives 5.
    const BallRow rows[] = {
        {"sum", {3, 8, 15, 22, 27, 31}, PARSE_SUM, 106},
        {"sum tail", {3, 8, 15, 22, 27, 31}, PARSE_SUMTAIL, 6},
        {"span", {3, 8, 15, 22, 27, 31}, PARSE_SPAN, 28},
        {"span tail", {3, 8, 15, 22, 27, 31}, PARSE_SPANTAIL, 8},
        {"AC value", {3, 8, 15, 22, 27, 31}, PARSE_AC, 6},
        {"AC of a run", {1, 2, 3, 4, 5, 6}, PARSE_AC, 0},
        {"largest AC, all differences distinct", {1, 2, 5, 11, 13, 18}, PARSE_AC, 10},
        {"sum zone of 12", {3, 8, 15, 22, 27, 31}, ParseSumZone(12), 7},
        {"lowest sum in zone 1 of 12", {1, 2, 3, 4, 5, 6}, ParseSumZone(12), 1},
        {"highest sum in zone 12", {28, 29, 30, 31, 32, 33}, ParseSumZone(12), 12},
        {"sum zone of 3", {3, 8, 15, 22, 27, 31}, ParseSumZone(3), 2},
        {"first + last", {3, 8, 15, 22, 27, 31}, PARSE_FIRSTLAST, 34},
        {"first + last tail", {3, 8, 15, 22, 27, 31}, PARSE_FIRSTLASTTAIL, 4},
        {"dispersion 3", {3, 8, 15, 22, 27, 31}, PARSE_DISPERSION, 3},
        {"dispersion 3, evenly spread", {4, 10, 16, 22, 28, 33}, PARSE_DISPERSION, 3},
        {"dispersion 27, low end", {1, 2, 3, 4, 5, 6}, PARSE_DISPERSION, 27},
        {"dispersion 27, high end", {28, 29, 30, 31, 32, 33}, PARSE_DISPERSION, 27},
        {"dispersion 4", {1, 7, 13, 19, 25, 33}, PARSE_DISPERSION, 4},
        {"odd sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMODD, 76},
        {"even sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMEVEN, 30},
        {"big sum (17-33)", {3, 8, 15, 22, 27, 31}, PARSE_SUMBIG, 80},
        {"small sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMSMALL, 26},
        {"prime sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMPRIME, 34},
        {"composite sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMCOMPOSITE, 72},
        {"residue 0 sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMMOD0, 45},
        {"residue 1 sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMMOD1, 53},
        {"residue 2 sum", {3, 8, 15, 22, 27, 31}, PARSE_SUMMOD2, 8},
        {"big zone sum (23-33)", {3, 8, 15, 22, 27, 31}, PARSE_SUMZONEBIG, 58},
        {"middle zone sum (12-22)", {3, 8, 15, 22, 27, 31}, PARSE_SUMZONEMIDDLE, 37},
        {"small zone sum (1-11)", {3, 8, 15, 22, 27, 31}, PARSE_SUMZONESMALL, 11},
        {"gap 1-2", {3, 8, 15, 22, 27, 31}, ParseGap(0), 5},
        {"gap 5-6", {3, 8, 15, 22, 27, 31}, ParseGap(4), 4},
        {"no gap past the last ball", {3, 8, 15, 22, 27, 31}, ParseGap(5), 0},
        {"wrap gap", {3, 8, 15, 22, 27, 31}, PARSE_WRAPGAP, 5},
        {"smallest gap", {3, 8, 15, 22, 27, 31}, PARSE_MINGAP, 4},
        {"smallest with wrap", {3, 8, 15, 22, 27, 31}, PARSE_MINGAPWRAP, 4},
        {"smallest is the wrap gap", {1, 8, 15, 22, 29, 33}, PARSE_MINGAPWRAP, 1},
        {"largest gap", {3, 8, 15, 22, 27, 31}, PARSE_MAXGAP, 7},
        {"largest is the wrap gap", {12, 13, 14, 15, 16, 17}, PARSE_MAXGAPWRAP, 28},
        {"mean gap 5.6 rounds up", {3, 8, 15, 22, 27, 31}, PARSE_MEANGAP, 6},
        {"mean gap 5.4 rounds down", {3, 8, 15, 22, 27, 30}, PARSE_MEANGAP, 5},
        {"numbers in runs", {1, 2, 5, 6, 7, 10}, PARSE_RISING, 5},
        {"runs", {1, 2, 5, 6, 7, 10}, PARSE_RISINGRUNS, 2},
        {"one long run", {1, 2, 3, 4, 5, 6}, PARSE_RISING, 6},
        {"255 then 0 is no step", {255, 0, 5, 6, 7, 10}, PARSE_RISING, 3},
        {"no run", {3, 8, 15, 22, 27, 31}, PARSE_RISINGRUNS, 0},
        {"odd steps of two", {1, 3, 5, 8, 10, 12}, PARSE_ODDSTEPS2, 3},
        {"even steps of two", {1, 3, 5, 8, 10, 12}, PARSE_EVENSTEPS2, 3},
        {"two even stretches", {2, 4, 9, 12, 14, 20}, PARSE_EVENSTEPS2, 4},
        {"position 6", {3, 8, 15, 22, 27, 31}, PARSE_POS6, 31},
        {"position past the count", {3, 8, 15, 22, 27, 31}, PARSE_POS7, 0},
        {"lowest", {3, 8, 15, 22, 27, 31}, PARSE_LOWEST, 3},
        {"highest", {3, 8, 15, 22, 27, 31}, PARSE_HIGHEST, 31},
        {"two apart, odd lower", {3, 5, 8, 15, 22, 27}, PARSE_TWOAPART, 1},
        {"eight apart counts only for digits", {3, 11, 15, 22, 27, 31}, PARSE_TWOAPART, -1},
        {"first two, odd two apart", {3, 5, 8, 15, 22, 27}, PARSE_FIRSTPAIRTYPE, 1},
        {"first two, one apart", {3, 4, 8, 15, 22, 27}, PARSE_FIRSTPAIRTYPE, 3},
        {"tail banker", {1, 2, 3, 4, 5, 6}, PARSE_SUMTAILBANKER, 1},
    };
    Analyser a = SixOf33();
    for (const BallRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(a.Load(row.numbers).GetAttribute(row.code), row.expected);
    }
}

// Patterns are decimal numbers with one digit per position, so leading zeros vanish: the zones 0 0
// 1 1 2 2 come back as 1122 and the big flags 000111 as 111. With perPosition 0 the digits are
// counts per class instead: residues 0 2 0 1 0 1 hold three 0s, two 1s and one 2, giving 321.
TEST(ParseBalls, ClassesPatternsAndCounts) {
    Analyser a = SixOf33();
    CParse& p = a.Load({3, 8, 15, 22, 27, 31});
    // A position code is classed by the bound range, a plain number by fixed bounds. That is why
    // 22 at position 4 lies in the middle zone while the plain code 22 belongs to class 2.
    struct Row {
        const char* name;
        // The answers are taken while the table is being built, so they must all come from the
        // single load above; a load between them would change what later rows see.
        int actual, expected;
    } rows[] = {
        {"parity pattern", p.GetParityPattern(), 101011},
        {"big pattern, 17-33 big", p.GetBigSmallPattern(), 111},
        {"prime pattern", p.GetPrimePattern(), 100001},
        {"zones per position", p.GetZone3Pattern(1), 1122},
        {"zone counts", p.GetZone3Pattern(0), 222},
        {"residues per position", p.GetMod3Pattern(1), 20101},
        {"residue counts", p.GetMod3Pattern(0), 321},
        {"big balls", p.CountBigSmall(1), 3},
        {"odd balls", p.CountParity(1), 4},
        {"balls in the big zone", p.CountZone3(2), 2},
        {"17 is big", p.GetBigSmall(17), 1},
        {"plain 16 is big by the fixed bound", p.GetBigSmall(16), 1},
        {"position 3 (15) is small", p.GetBigSmall(PARSE_POS3), 0},
        {"position 4 (22) in the middle zone", p.GetZone3(PARSE_POS4), 1},
        {"plain 22 in the big class", p.GetZone3(22), 2},
        {"31 is prime", p.GetPrime(PARSE_POS6), 1},
        {"27 is not", p.GetPrime(PARSE_POS5), 0},
        {"97 is prime", p.GetPrime(97), 1},
        {"100 has no class", p.GetPrime(100), -1},
        {"sum of residues by 4", p.GetModulo(0xFFFFFFFFu, 4), 3 + 0 + 3 + 2 + 3 + 3},
        {"zone shape over the first three, fixed classes", p.GetZone3Shape(), 2},
        {"residue shape", p.GetMod3Shape(), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// Kinds 0 and up count the numbers that leave that residue, or lie in that zone; -1 counts the
// absent residues or zones, -2 gives the longest absent run and -3 the longest present one. Runs
// do not close round the end: 1 to 6 by 11 lacks 0 and 7 to 10, five residues, yet the longest
// absent run is 4.
TEST(ParseBalls, ResidueRunsAndZoneCounts) {
    Analyser a = SixOf33();
    struct Row {
        const char* name;
        std::initializer_list<int> numbers;
        // The same kind goes to both questions, but zones are numbered from 1 while residues start
        // at 0. For 4 8 ... 24, kind 0 therefore finds six multiples of 4 and no number in a zone.
        int kind, divisor, residues, zones, zoneCount;
    } rows[] = {
        // residues by the divisor; zone counts with kind as CountInZone's index
        {"1-6 by 11: missing residues", {1, 2, 3, 4, 5, 6}, -1, 11, 5, 3, 2},
        {"1-6 by 11: longest missing run", {1, 2, 3, 4, 5, 6}, -2, 11, 4, 3, 2},
        {"1-6 by 11: longest present run", {1, 2, 3, 4, 5, 6}, -3, 11, 6, 3, 1},
        {"1-6: zone 1 of 3 holds all", {1, 2, 3, 4, 5, 6}, 1, 11, 1, 3, 6},
        {"multiples of 4 leave 0; zone 0 counts nothing", {4, 8, 12, 16, 20, 24}, 0, 4, 6, 4, 0},
        {"multiples of 4: missing", {4, 8, 12, 16, 20, 24}, -1, 4, 3, 4, 1},
        {"multiples of 4: missing run", {4, 8, 12, 16, 20, 24}, -2, 4, 3, 4, 1},
        {"every sixth: empty zones of 11", {3, 9, 15, 21, 27, 33}, -1, 6, 5, 11, 5},
        {"every sixth: longest empty run", {3, 9, 15, 21, 27, 33}, -2, 6, 3, 11, 1},
        {"every sixth: longest occupied run", {3, 9, 15, 21, 27, 33}, -3, 6, 1, 11, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CParse& p = a.Load(row.numbers);
        EXPECT_EQ(p.GetRunStats(row.kind, row.divisor), row.residues);
        EXPECT_EQ(p.CountInZone(row.kind, row.zones), row.zoneCount);
    }
    CParse& p = a.Load({4, 8, 12, 16, 20, 24});
    EXPECT_EQ(p.GetModulo(0xFFFFFFFFu, 4), 0);
    EXPECT_EQ(p.GetRunStats(0, 33), 0) << "more than 32 residues are not counted";
    EXPECT_EQ(p.GetRunStats(0, 0), 0) << "divisor 0";
    EXPECT_EQ(p.GetModulo(PARSE_SUM, 0), 0) << "divisor 0";
    // Zones depend on the bound range, not on the load. At four zones 8 closes 1-8 and 9 opens
    // 9-16; at three both lie in 1-11. A value outside the range, such as 34, has zone 0.
    EXPECT_EQ(a.Load({8, 9, 20, 21, 30, 31}).FindZone(4, 8), 1);
    EXPECT_EQ(p.FindZone(4, 9), 2) << "8 and 9 part at four zones";
    EXPECT_EQ(p.FindZone(3, 9), 1) << "and meet at three";
    EXPECT_EQ(p.FindZone(3, 34), 0);
}

// Starts are 1-based positions, not ball values: in 1 2 5 6 7 10 the run of three begins with ball
// 5, at position 3. A length matches whole runs, so a run of six is not reported as containing
// runs of two or three.
TEST(ParseBalls, RunsAgainstThePositions) {
    Analyser a = SixOf33();
    struct Row {
        const char* name;
        std::initializer_list<int> numbers;
        std::string lengths;           // run lengths in order
        std::string startsOf2, startsOf3;
    } rows[] = {
        {"two runs", {1, 2, 5, 6, 7, 10}, "23", "1", "3"},
        {"one run of six", {1, 2, 3, 4, 5, 6}, "6", "", ""},
        {"no run", {3, 8, 15, 22, 27, 31}, "", "", ""},
        {"runs at both ends", {1, 2, 10, 20, 32, 33}, "22", "15", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CParse& p = a.Load(row.numbers);
        // The entries are small numbers rather than characters, so they are turned into digits
        // below, and the returned count limits how far the buffer is read.
        char out[8] = {};
        const int runs = p.GetConsecutiveRuns(out);
        std::string lengths;
        for (int i = 0; i < runs; ++i)
            lengths += char('0' + out[i]);
        EXPECT_EQ(lengths, row.lengths);
        for (int len : {2, 3}) {
            char starts[8] = {};
            const int count = p.FindConsecutiveRuns(len, starts);
            std::string text;
            for (int i = 0; i < count; ++i)
                text += char('0' + starts[i]);
            EXPECT_EQ(text, len == 2 ? row.startsOf2 : row.startsOf3) << "runs of exactly " << len;
        }
    }
}

// The distance is taken from a held number to its nearest number in the other draw, and the
// largest of these is returned: for 31 the nearest of 1 to 6 is 6, hence 25.
TEST(ParseBalls, ComparisonsWithAnotherDraw) {
    Analyser a = SixOf33();
    const BYTE first6[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(a.Load({28, 29, 30, 31, 32, 33}).GetMaxDistance(first6), 27);
    EXPECT_EQ(a.Load({3, 8, 15, 22, 27, 31}).GetMaxDistance(first6), 25);
    EXPECT_EQ(a.Load({1, 2, 3, 4, 5, 6}).GetMaxDistance(first6), 0) << "all drawn again";

    const BYTE other[6] = {3, 9, 15, 20, 27, 33};
    EXPECT_EQ(a.Load({3, 8, 15, 22, 27, 31}).CountCommon(other), 3);

    // Flag 1 looks for each held number plus one in the other draw, flag 16 for each minus one,
    // and -1 counts both directions. Here 1, 5, 10, 20 and 30 have an upper neighbour and 33 a
    // lower one. Flag 256 packs the two counts as upper * 7 + lower, so 5 and 1 become 36; base 7
    // keeps counts of 0 to 6 apart.
    CParse& p = a.Load({1, 5, 10, 20, 30, 33});
    const BYTE next[6] = {2, 6, 11, 21, 31, 32};
    EXPECT_EQ(p.CountNeighbours(next, 1), 5);
    EXPECT_EQ(p.CountNeighbours(next, 16), 1) << "33 - 1 = 32";
    EXPECT_EQ(p.CountNeighbours(next, -1), 6);
    EXPECT_EQ(p.CountNeighbours(next, 256), 5 * 7 + 1);
    // The range is a ring for neighbours. Both loads are chosen so that the wrapped neighbour is
    // the sole match; without wrapping the answers would be 0.
    const BYTE ends[6] = {1, 7, 8, 9, 12, 32};
    EXPECT_EQ(a.Load({2, 13, 14, 15, 16, 33}).CountNeighbours(ends, 1), 1) << "33 + 1 wraps to 1";
    const BYTE top[6] = {33, 12, 13, 14, 15, 16};
    EXPECT_EQ(a.Load({1, 5, 10, 20, 25, 30}).CountNeighbours(top, 16), 1) << "1 - 1 wraps to 33";
}

// Zones follow each other without gaps from the lowest value to the highest, but their sizes may
// differ by one, and the larger ones need not come last: 33 balls in five zones have sizes 7 6 7 6
// 7, ten digits in three have 3 4 3. Sum zones span the reachable sums, which for six balls run
// from 1+...+6 = 21 to 28+...+33 = 183.
TEST(ParseZones, SplitsOfTheNumberAndSumRanges) {
    struct Row {
        const char* name;
        // Each row carries its own analyser because the zone tables are made by the binding. No
        // numbers are loaded here, as zone bounds do not need them.
        Analyser analyser;
        bool sums;
        int zones;
        const char* expected;
    } rows[] = {
        {"digits in 2", ThreeDigits(), false, 2, "0-4,5-9"},
        {"digits in 3", ThreeDigits(), false, 3, "0-2,3-6,7-9"},
        {"balls in 2", SixOf33(), false, 2, "1-16,17-33"},
        {"balls in 3", SixOf33(), false, 3, "1-11,12-22,23-33"},
        {"balls in 4", SixOf33(), false, 4, "1-8,9-16,17-24,25-33"},
        {"balls in 5", SixOf33(), false, 5, "1-7,8-13,14-20,21-26,27-33"},
        {"balls in 6", SixOf33(), false, 6, "1-6,7-11,12-16,17-21,22-27,28-33"},
        {"balls in 7", SixOf33(), false, 7, "1-5,6-10,11-14,15-19,20-23,24-28,29-33"},
        {"balls in 8", SixOf33(), false, 8, "1-4,5-8,9-12,13-16,17-20,21-24,25-28,29-33"},
        {"balls in 9", SixOf33(), false, 9, "1-4,5-8,9-12,13-15,16-18,19-21,22-25,26-29,30-33"},
        {"balls in 10", SixOf33(), false, 10, "1-4,5-7,8-10,11-13,14-16,17-19,20-22,23-25,26-29,30-33"},
        {"balls in 11", SixOf33(), false, 11, "1-3,4-6,7-9,10-12,13-15,16-18,19-21,22-24,25-27,28-30,31-33"},
        {"three-digit sums in 3", ThreeDigits(), true, 3, "0-8,9-18,19-27"},
        {"five-digit sums in 3", FiveDigits(), true, 3, "0-14,15-30,31-45"},
        {"five-digit sums in 4", FiveDigits(), true, 4, "0-11,12-22,23-33,34-45"},
        {"five-digit sums in 5", FiveDigits(), true, 5, "0-8,9-17,18-27,28-36,37-45"},
        {"five-digit sums in 9", FiveDigits(), true, 9, "0-4,5-9,10-14,15-19,20-25,26-30,31-35,36-40,41-45"},
        {"6 of 33 sums in 12", SixOf33(), true, 12,
         "21-34,35-48,49-62,63-75,76-88,89-101,102-114,115-127,128-141,142-155,156-169,170-183"},
    };
    // Taken by reference and not const: the zone questions are non-const members, and a copy of
    // the whole analyser per row would serve nothing.
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text;
        for (int k = 1; k <= row.zones; ++k) {
            CParse& p = row.analyser.parse;
            text += (k > 1 ? "," : "") + ZoneText(row.sums ? p.GetSumZone(row.zones, k) : p.GetNumberZone(row.zones, k));
        }
        EXPECT_EQ(text, row.expected);
        // Zone indexes run from 1 to the zone count; one below or one above gives 0 instead of
        // reading a neighbouring entry.
        EXPECT_EQ(row.analyser.parse.GetNumberZone(row.zones, 0), 0u) << "zone 0";
        EXPECT_EQ(row.analyser.parse.GetSumZone(row.zones, row.zones + 1), 0u) << "beyond the count";
    }
    Analyser digits = ThreeDigits();
    EXPECT_EQ(digits.parse.GetNumberZone(17, 1), 0u) << "more than 16 zones";
    // With more zones than values some zones hold nothing, yet the values are spread over the full
    // index range: zone 6 is empty and digit 9 still lands in zone 16.
    EXPECT_EQ(ZoneText(digits.parse.GetNumberZone(16, 6)), "") << "an empty zone of 16 over ten digits";
    EXPECT_EQ(digits.parse.FindZone(16, 9), 16);
}

// Digits may repeat and keep their drawn order, which changes several answers. Five equal digits
// have the single difference 0, so AC is 1, and 1 to 5 gives 4 with nothing taken off. Gaps are
// signed and follow the positions: 4 3 2 1 7 has a largest gap of 7 - 1 = 6, while 4 3 2 1 0 has
// -1. The middle digit is taken from the sorted numbers: 7 1 9 3 5 gives 5.
TEST(ParseFiveDigits, RepeatsRunsAndPatterns) {
    const BallRow rows[] = {
        {"AC counts difference 0, subtracts nothing", {1, 1, 1, 1, 1}, PARSE_AC, 1},
        {"AC of a run", {1, 2, 3, 4, 5}, PARSE_AC, 4},
        {"distinct digits", {1, 2, 3, 2, 1}, PARSE_DISTINCT, 3},
        {"largest multiplicity", {1, 2, 3, 2, 1}, PARSE_MAXMULTIPLICITY, 2},
        {"digits that repeat", {1, 2, 3, 2, 1}, PARSE_REPEATEDNUMBERS, 4},
        {"values that repeat", {1, 2, 3, 2, 1}, PARSE_REPEATEDVALUES, 2},
        {"no repeats", {0, 1, 2, 3, 4}, PARSE_REPEATEDNUMBERS, 0},
        {"rising digits", {1, 2, 3, 2, 1}, PARSE_RISING, 3},
        {"rising runs", {1, 2, 3, 2, 1}, PARSE_RISINGRUNS, 1},
        {"falling digits", {1, 2, 3, 2, 1}, PARSE_FALLING, 3},
        {"falling runs", {1, 2, 3, 2, 1}, PARSE_FALLINGRUNS, 1},
        {"one falling run", {9, 8, 7, 6, 5}, PARSE_FALLING, 5},
        {"9 then 0 is no step", {9, 0, 1, 2, 3}, PARSE_RISING, 4},
        {"sum zone of 4", {9, 9, 9, 9, 0}, ParseSumZone(4), 4},
        {"sum zone of 9", {5, 5, 5, 5, 5}, ParseSumZone(9), 5},
        {"middle digit", {7, 1, 9, 3, 5}, PARSE_MIDDLE, 5},
        {"number as one value", {1, 2, 3, 5, 4}, PARSE_NUMBER, 12354},
        {"two apart in both parities", {1, 3, 4, 6, 9}, PARSE_TWOAPART, 2},
        {"eight apart for digits", {1, 9, 4, 4, 4}, PARSE_TWOAPART, 1},
        {"largest gap of a falling number is below 0", {4, 3, 2, 1, 0}, PARSE_MAXGAP, -1},
        {"largest gap, one rise", {4, 3, 2, 1, 7}, PARSE_MAXGAP, 6},
        {"smallest gap of a falling number", {4, 3, 2, 1, 0}, PARSE_MINGAP, -1},
    };
    Analyser a = FiveDigits();
    for (const BallRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(a.Load(row.numbers).GetAttribute(row.code), row.expected);
    }
    CParse& p = a.Load({1, 2, 3, 5, 4});
    EXPECT_EQ(p.GetParityPattern(), 10110) << "odd, even, odd, odd, even";
    EXPECT_EQ(p.CountValue(0x102), 1) << "low byte 2";
    // The argument is an exact multiplicity and the answer a number of values: 1 and 2 occur
    // twice, 3 occurs once. Absent digits are not reported as values occurring 0 times.
    CParse& q = a.Load({1, 1, 2, 2, 3});
    EXPECT_EQ(q.CountRepeated(2), 2);
    EXPECT_EQ(q.CountRepeated(1), 1);
    EXPECT_EQ(q.CountRepeated(0), 0);
}

// Digits are compared on a ring of ten, so 1 and 9 are two apart and 0 and 9 one apart. The type
// tells the parities of a two-apart pair from each other (1 odd, 2 even), while the form puts both
// together with the remaining unequal pairs under 2.
TEST(ParseTwoDigits, FirstPairTypeAndForm) {
    Analyser a(FAMILY_DIGIT, 2, 0, 9);
    struct Row {
        const char* name;
        std::initializer_list<int> numbers;
        int type, form;
    } rows[] = {
        {"same", {3, 3}, 0, 0},
        {"one apart", {3, 4}, 3, 1},
        {"odd two apart", {3, 5}, 1, 2},
        {"even two apart", {6, 4}, 2, 2},
        {"eight apart counts as two", {1, 9}, 1, 2},
        {"nine apart counts as one", {0, 9}, 3, 1},
        {"other", {2, 8}, 4, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CParse& p = a.Load(row.numbers);
        EXPECT_EQ(p.GetAttribute(PARSE_FIRSTPAIRTYPE), row.type);
        EXPECT_EQ(p.GetAttribute(PARSE_FORM), row.form);
    }
    EXPECT_EQ(a.Load({2, 7}).GetPairValue(5, 0, 1), 5);
}

// The shortcuts of the filter loop (no sorting for the AC value, the sorted copy of an ascending
// load, remainders without division, zone counts by range, tails of a whole word) against plain
// computations, on loads in every order, with repeats and numbers past 63 and 127.
TEST(ParseShortcuts, AgreeWithPlainComputations) {
    // The fixed seed repeats the same loads from run to run with the same standard library, so a
    // failure can be reproduced. Another library may draw different numbers, as the distribution's
    // method is not fixed by the standard.
    std::mt19937 random(48);
    struct Binding {
        uint32_t family;
        int count, lowest, highest, tails;
    };
    // The bindings cover tails mode, the full eight numbers, ranges starting at 0 and at 1, and
    // counts from four to eight.
    const Binding bindings[] = {{FAMILY_BALL, 6, 1, 33, 0}, {FAMILY_BALL, 6, 1, 33, 1},
                                {FAMILY_BALL, 8, 1, 80, 0}, {FAMILY_DIGIT, 5, 0, 9, 0},
                                {FAMILY_BALL, 7, 0, 99, 0}, {FAMILY_BALL, 4, 1, 20, 0}};
    for (const Binding& b : bindings) {
        CParse p;
        ASSERT_EQ(p.Bind(b.family, b.count, b.lowest, b.highest, b.tails), 1);
        for (int round = 0; round < 3000; ++round) {
            BYTE load[8] = {};
            // Each third round draws up to 255, beyond the bound range. Sorting follows a cycle of
            // two, so both ascending and drawn orders occur with either range.
            const int top = round % 3 == 0 ? 255 : b.highest;
            for (int i = 0; i < b.count; ++i)
                load[i] = BYTE(std::uniform_int_distribution<int>(b.lowest, top)(random));
            if (round % 2)
                std::sort(load, load + b.count);
            p.SetNumber(load);
            SCOPED_TRACE(testing::Message()
                         << b.count << " of " << b.highest << " tails " << b.tails << ": " << p.GetText());
            // Copied into ints, so that differences and the + 1 in the run test below cannot wrap
            // as bytes would.
            std::vector<int> held(p.GetNumbers(), p.GetNumbers() + b.count);
            // A mismatch ends the test here, because the expected values further down are computed
            // from these held numbers.
            for (int i = 0; i < b.count; ++i)
                ASSERT_EQ(held[size_t(i)], b.tails ? load[i] % 10 : load[i]);
            std::vector<int> sorted = held;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(p.GetAttribute(PARSE_LOWEST), sorted.front());
            // For an even count the lower of the two central numbers is the middle: index 2, the
            // third smallest, for six numbers.
            EXPECT_EQ(p.GetAttribute(PARSE_MIDDLE), sorted[size_t((b.count - 1) / 2)]);
            EXPECT_EQ(p.GetAttribute(PARSE_HIGHEST), sorted.back());
            // AC: distinct differences within the bound range (0 when values repeat).
            std::set<int> differences;
            for (int i = 0; i < b.count; ++i)
                for (int j = i + 1; j < b.count; ++j)
                    differences.insert(std::abs(held[size_t(i)] - held[size_t(j)]));
            // The bound range decides whether difference 0 counts: with 1 to 33 it does not, with
            // 0 to 9 it does. For the balls 1 1 2 3 4 5 the differences 1 to 4 count, so the AC
            // value is 4 - 5 = -1.
            const int lo = b.tails ? 0 : b.lowest, hi = b.tails ? 9 : b.highest;
            int ac = 0;
            for (int d : differences)
                ac += d >= lo && d <= hi && d < 128;
            // The pair reduction applies to balls and to three-digit numbers, but not in tails
            // mode, even when the binding's family is balls.
            const bool lessPairs = b.tails ? false : b.family == FAMILY_BALL || b.count == 3;
            EXPECT_EQ(p.GetAttribute(PARSE_AC), lessPairs ? ac - (b.count - 1) : ac);
            int rising = 0, runs = 0;
            for (int i = 1; i < b.count; ++i)
                if (held[size_t(i)] == held[size_t(i - 1)] + 1) {
                    ++rising;
                    // A step opens a new run when the pair before it was not a step. The test for
                    // i == 1 has to come first, since it keeps held[i - 2] from reaching before
                    // the start.
                    runs += i == 1 || held[size_t(i - 1)] != held[size_t(i - 2)] + 1;
                }
            // A run of k numbers has k - 1 steps, so steps plus runs gives the numbers involved: 1
            // 2 5 6 7 10 has 3 steps and 2 runs, 5 numbers.
            EXPECT_EQ(p.GetAttribute(PARSE_RISING), rising + runs);
            // 32 is the largest divisor the residue counts accept. Divisor 1 is the edge case
            // where each number leaves 0 and no residue is missing.
            for (int m = 1; m <= 32; ++m) {
                std::set<int> left;
                int zeros = 0;
                for (int v : held) {
                    left.insert(v % m);
                    zeros += v % m == 0;
                }
                ASSERT_EQ(p.GetRunStats(-1, m), m - int(left.size())) << m;
                ASSERT_EQ(p.GetRunStats(0, m), zeros) << m;
            }
            for (int zones = 2; zones <= 16; ++zones)
                for (int z = 1; z <= zones; ++z) {
                    int in = 0;
                    // The plain way is to look up the zone of each number, so the count by range
                    // must agree with FindZone over the full span of 2 to 16 zones, including
                    // splits with empty zones.
                    for (int v : held)
                        in += p.FindZone(zones, v) == z;
                    ASSERT_EQ(p.CountInZone(z, zones), in) << zones << " zones, zone " << z;
                }
        }
    }
}
