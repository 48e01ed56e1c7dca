/*
 * Pins the derived values of an analyser, chiefly for three-digit numbers, as tables of a number,
 * an attribute code and the expected answer. A shared helper loads each row's digits and asks for
 * one attribute, while other tests build their tables from classifier, counter and pattern calls
 * on a number already held. Product options and digit groups are shared by the analysers in the
 * module, so tests that change them first create a guard that restores the saved settings on
 * leaving the test.
 */
#include <cstring>
#include "components/analysis/tests/ParseTestSupport.h"

namespace {

// The number is a string so that leading zeros and the order of positions survive: "035" loads 0,
// 3, 5, which an integer could not express.
struct CodeRow {
    const char* name;
    const char* number; // digits, position 1 first
    AttributeCode code;
    int expected;
};

// One analyser serves the whole table, so each load must fully replace the previous number,
// including anything derived from it. The trace carries name and digits because a failure in the
// loop would otherwise not tell which row it came from.
void CheckThreeDigitRows(const CodeRow* rows, size_t count) {
    Analyser a = ThreeDigits();
    for (size_t i = 0; i < count; ++i) {
        const CodeRow& row = rows[i];
        SCOPED_TRACE(std::string(row.name) + " on " + row.number);
        EXPECT_EQ(a.Load(row.number).GetAttribute(row.code), row.expected);
    }
}

} // namespace

// The rows mix attributes that depend on position with ones that work on the sorted digits, so 592
// is read both as 5, 9, 2 and as 2, 5, 9. For example d1+d2 is 14, while the lowest two give 7.
TEST(ParseThreeDigits, WholeNumberSumsAndPairs) {
    // AC is the count of distinct differences less two: 592 has 4, 7, 3, giving 1; 012 has 1, 1,
    // 2, giving 0; 000 has only 0, giving -1. Equal digits share a rank: in 112 both ones have 0
    // and the 2 has 2, and three equal digits all get 1. Neighbouring pairs of 592 sum to 14 and
    // 11, so their tails 4 and 1 give the pair tail sum 5 and difference 3. The absolute steps 4
    // and 7 give the difference 3 and the sum tail 1.
    const CodeRow rows[] = {
        {"number", "592", PARSE_NUMBER, 592},
        {"number keeps leading zero digits", "035", PARSE_NUMBER, 35},
        {"group form", "530", PARSE_GROUPFORM, 35},
        {"group form of three equal", "777", PARSE_GROUPFORM, 777},
        {"hundreds", "592", PARSE_POS1, 5},
        {"units", "592", PARSE_POS3, 2},
        {"lowest", "592", PARSE_LOWEST, 2},
        {"middle", "592", PARSE_MIDDLE, 5},
        {"highest", "592", PARSE_HIGHEST, 9},
        {"sum", "592", PARSE_SUM, 16},
        {"sum tail", "592", PARSE_SUMTAIL, 6},
        {"span", "592", PARSE_SPAN, 7},
        {"AC of 592", "592", PARSE_AC, 1},
        {"AC of three equal", "000", PARSE_AC, -1},
        {"AC with one repeated difference", "012", PARSE_AC, 0},
        {"d1+d2", "592", PARSE_SUM12, 14},
        {"d1+d2 tail", "592", PARSE_SUM12TAIL, 4},
        {"d1+d3 tail", "592", PARSE_SUM13TAIL, 7},
        {"d2+d3", "592", PARSE_SUM23, 11},
        {"d1-d2 signed", "592", PARSE_DIFF12, -4},
        {"abs d1-d2", "592", PARSE_ABSDIFF12, 4},
        {"d2-d3", "592", PARSE_DIFF23, 7},
        {"abs d1-d3", "592", PARSE_ABSDIFF13, 3},
        {"rank 1", "592", PARSE_RANK1, 1},
        {"rank 2", "592", PARSE_RANK2, 2},
        {"rank 3", "592", PARSE_RANK3, 0},
        {"rank, smaller pair", "112", PARSE_RANK2, 0},
        {"rank, smaller pair odd one", "112", PARSE_RANK3, 2},
        {"rank, larger pair", "221", PARSE_RANK1, 2},
        {"rank, larger pair odd one", "221", PARSE_RANK3, 0},
        {"rank, all equal", "444", PARSE_RANK2, 1},
        {"lo+mid", "592", PARSE_SUMLOMID, 7},
        {"lo+hi tail", "592", PARSE_SUMLOHITAIL, 1},
        {"mid+hi", "592", PARSE_SUMMIDHI, 14},
        {"mid-lo", "592", PARSE_MIDMINUSLO, 3},
        {"hi-lo", "592", PARSE_HIMINUSLO, 7},
        {"hi-mid", "592", PARSE_HIMINUSMID, 4},
        {"spacing", "592", PARSE_SPACING, 12},
        {"spacing smallest", "036", PARSE_SPACING, 3},
        {"spacing of 123", "123", PARSE_SPACING, 7},
        {"spacing largest", "900", PARSE_SPACING, 18},
        {"group spacing of 900 (009)", "900", PARSE_GROUPSPACING, 9},
        {"spacing 9-c", "592", PARSE_SPACING2, 7},
        {"spacing a-c+9", "592", PARSE_SPACING3, 12},
        {"spacing |c-b|", "592", PARSE_SPACING5, 7},
        {"group spacing", "592", PARSE_GROUPSPACING, 4},
        {"group spacing lo-hi+9", "592", PARSE_GROUPSPACING3, 2},
        {"group spacing 9-hi", "592", PARSE_GROUPSPACING2, 0},
        {"pair tail sum", "592", PARSE_PAIRTAILSUM, 5},
        {"sorted pair tail sum", "592", PARSE_SORTEDPAIRTAILSUM, 1},
        {"difference of differences", "592", PARSE_DIFFOFDIFFS, 3},
        {"sorted difference of differences", "592", PARSE_SORTEDDIFFOFDIFFS, 1},
        {"pair tail difference", "592", PARSE_PAIRTAILDIFF, 3},
        {"sorted pair tail difference", "592", PARSE_SORTEDPAIRTAILDIFF, 3},
        {"difference sum tail", "592", PARSE_DIFFSUMTAIL, 1},
        {"span tail", "592", PARSE_SPANMOD10, 7},
        {"odd sum", "592", PARSE_SUMODD, 14},
        {"even sum", "592", PARSE_SUMEVEN, 2},
        {"big sum", "592", PARSE_SUMBIG, 14},
        {"small sum", "592", PARSE_SUMSMALL, 2},
        {"prime sum", "592", PARSE_SUMPRIME, 7},
        {"composite sum", "592", PARSE_SUMCOMPOSITE, 9},
        {"1 counts as prime, 0 as composite", "104", PARSE_SUMPRIME, 1},
        {"composite sum with 0", "104", PARSE_SUMCOMPOSITE, 4},
    };
    CheckThreeDigitRows(rows, std::size(rows));
}

// Most answers are class numbers, so renumbering a class breaks its rows. Several classes treat
// the digits as a ring on which 0 follows 9: 890 and 901 are runs, 9 and 0 are neighbours, and 0
// and 8 count as two apart.
TEST(ParseThreeDigits, FormsAndShapes) {
    // A peak or dip is told apart by its outer digits: 592 leans to the front as 5 > 2, 142 to the
    // back as 1 < 2, and 121 is level. Two-apart answers with the parity of the lower digit, so
    // 137 gives 1 for the pair 1 and 3. The sub-form lets a pseudo form outrank a plain one: 050
    // holds a real pair, yet gets 1 because 0 and 5 count as alike, not 2. Run letters name the
    // digit's place in the run, so 098 is CBA.
    const CodeRow rows[] = {
        {"shape flat", "111", PARSE_SHAPE, 0},
        {"shape rising", "123", PARSE_SHAPE, 1},
        {"shape rising with a pair", "112", PARSE_SHAPE, 1},
        {"shape falling", "321", PARSE_SHAPE, 2},
        {"shape falling with a pair", "211", PARSE_SHAPE, 2},
        {"shape peak", "592", PARSE_SHAPE, 3},
        {"shape dip", "212", PARSE_SHAPE, 4},
        {"detail 平行形", "000", PARSE_DETAILSHAPE, 0},
        {"detail 左升三", "113", PARSE_DETAILSHAPE, 1},
        {"detail 上升六", "123", PARSE_DETAILSHAPE, 2},
        {"detail 右升三", "133", PARSE_DETAILSHAPE, 3},
        {"detail 左降三", "331", PARSE_DETAILSHAPE, 4},
        {"detail 下降六", "321", PARSE_DETAILSHAPE, 5},
        {"detail 右降三", "311", PARSE_DETAILSHAPE, 6},
        {"detail 前凸六", "592", PARSE_DETAILSHAPE, 7},
        {"detail 凸起三", "121", PARSE_DETAILSHAPE, 8},
        {"detail 后凸六", "142", PARSE_DETAILSHAPE, 9},
        {"detail 前凹六", "412", PARSE_DETAILSHAPE, 10},
        {"detail 凹下三", "212", PARSE_DETAILSHAPE, 11},
        {"detail 后凹六", "213", PARSE_DETAILSHAPE, 12},
        {"two apart, odd lower", "137", PARSE_TWOAPART, 1},
        {"eight apart, even lower", "048", PARSE_TWOAPART, 0},
        {"none two apart", "147", PARSE_TWOAPART, -1},
        {"even steps", "135", PARSE_EVENSTEP, 2},
        {"even step of three equal", "000", PARSE_EVENSTEP, 0},
        {"uneven steps", "124", PARSE_EVENSTEP, -1},
        {"豹子", "777", PARSE_FORM, 0},
        {"组三", "727", PARSE_FORM, 1},
        {"顺子", "213", PARSE_FORM, 2},
        {"顺子 through 9-0", "890", PARSE_FORM, 2},
        {"顺子 through 0", "901", PARSE_FORM, 2},
        {"半顺", "124", PARSE_FORM, 3},
        {"杂六", "592", PARSE_FORM, 4},
        {"真豹子", "000", PARSE_SUBFORM, 0},
        {"伪豹子", "050", PARSE_SUBFORM, 1},
        {"真组三", "556", PARSE_SUBFORM, 2},
        {"伪组三", "057", PARSE_SUBFORM, 3},
        {"真顺子", "123", PARSE_SUBFORM, 4},
        {"伪顺子", "062", PARSE_SUBFORM, 5},
        {"真半顺", "124", PARSE_SUBFORM, 6},
        {"真杂六", "592", PARSE_SUBFORM, 7},
        {"no neighbours", "135", PARSE_HASNEIGHBOURS, 0},
        {"0 and 9 are neighbours", "905", PARSE_HASNEIGHBOURS, 1},
        {"two apart are no neighbours", "462", PARSE_HASNEIGHBOURS, 0},
        {"neighbours out of order", "453", PARSE_HASNEIGHBOURS, 1},
        {"AAB", "112", PARSE_PAIRFORM, 0},
        {"ABA", "121", PARSE_PAIRFORM, 1},
        {"BAA", "211", PARSE_PAIRFORM, 2},
        {"three equal are no pair", "111", PARSE_PAIRFORM, 3},
        {"ABC", "123", PARSE_RUNORDER, 0},
        {"ACB", "132", PARSE_RUNORDER, 1},
        {"BAC", "213", PARSE_RUNORDER, 2},
        {"BCA", "231", PARSE_RUNORDER, 3},
        {"CAB", "312", PARSE_RUNORDER, 4},
        {"CBA", "321", PARSE_RUNORDER, 5},
        {"ABC through 9-0", "890", PARSE_RUNORDER, 0},
        {"CBA through 9-0", "098", PARSE_RUNORDER, 5},
        {"ABC through 0", "901", PARSE_RUNORDER, 0},
        {"CBA through 0", "109", PARSE_RUNORDER, 5},
        {"not a run", "124", PARSE_RUNORDER, 6},
        {"ABD", "124", PARSE_HALFRUNFORM, 0},
        {"ADB", "142", PARSE_HALFRUNFORM, 1},
        {"DAB", "412", PARSE_HALFRUNFORM, 2},
        {"not a half-run", "135", PARSE_HALFRUNFORM, 3},
        {"a run is not a half-run", "123", PARSE_HALFRUNFORM, 3},
    };
    CheckThreeDigitRows(rows, std::size(rows));
}

// Two values are tested against the held digits, the tail of the sum and the span. The single
// codes return the value itself when it is held and -1 when not, because 0 is a valid tail, as 046
// shows with its sum of 10.
TEST(ParseThreeDigits, BankerCodes) {
    // PARSE_BANKERS runs from 0 for both held, through 1 for the tail only and 2 for the span
    // only, to 3 for neither. PARSE_BANKERS3 also splits "both" and "neither" by whether the two
    // values are equal. The one-sided cases need no such split, since equal values are either both
    // held or both not held.
    const CodeRow rows[] = {
        // 592: sum tail 6, span 7, neither held
        {"tail not held", "592", PARSE_SUMTAILBANKER, -1},
        {"span not held", "592", PARSE_SPANBANKER, -1},
        {"span differs from tail", "592", PARSE_SPANISSUMTAIL, -1},
        {"neither", "592", PARSE_BANKERS, 3},
        {"neither, span differs", "592", PARSE_BANKERS3, 5},
        // 267: tail 5, span 5, neither held
        {"span equals tail", "267", PARSE_SPANISSUMTAIL, 5},
        {"neither, span equals tail", "267", PARSE_BANKERS3, 4},
        // 257: tail 4, span 5 held
        {"span held", "257", PARSE_SPANBANKER, 5},
        {"only the span", "257", PARSE_BANKERS, 2},
        {"only the span, three-way", "257", PARSE_BANKERS3, 3},
        // 248: tail 4 held, span 6
        {"tail held", "248", PARSE_SUMTAILBANKER, 4},
        {"only the tail", "248", PARSE_BANKERS, 1},
        {"only the tail, three-way", "248", PARSE_BANKERS3, 2},
        // 046: tail 0 and span 6 held
        {"both", "046", PARSE_BANKERS, 0},
        {"both, span differs", "046", PARSE_BANKERS3, 1},
        // 189: tail 8 and span 8 held
        {"both, span equals tail", "189", PARSE_BANKERS3, 0},
    };
    CheckThreeDigitRows(rows, std::size(rows));
}

// Relies on the default product threshold of 45, so a test that changes the product options has to
// restore them.
TEST(ParseThreeDigits, ClassesCountersAndPatterns) {
    Analyser a = ThreeDigits();
    CParse& p = a.Load("592");
    // The calls run while the table is being built, all on 592, so the reloads further down cannot
    // affect them. Patterns put one decimal figure per position or per class: the residues by 3
    // are 2, 0, 2, giving 202, and the counts of residues 0, 1, 2 are 1, 0, 2, giving 102. The
    // all-ones code with GetModulo adds the digits' residues, 1+1+2 = 4, although the sum 16
    // itself leaves 0. Pair positions count from 0, and kind 3 subtracts in argument order, so (2,
    // 1) is 2-9 = -7.
    struct Row {
        const char* name;
        int actual, expected;
    } rows[] = {
        {"parity pattern", p.GetParityPattern(), 110},
        {"big/small pattern", p.GetBigSmallPattern(), 110},
        {"prime pattern", p.GetPrimePattern(), 101},
        {"zones per position", p.GetZone3Pattern(1), 120},
        {"zone counts, big highest", p.GetZone3Pattern(0), 111},
        {"residues per position", p.GetMod3Pattern(1), 202},
        {"residue counts, residue 0 highest", p.GetMod3Pattern(0), 102},
        {"residues by 4", p.GetModuloPattern(4), 112},
        {"odd digits", p.CountParity(1), 2},
        {"big digits", p.CountBigSmall(1), 2},
        {"prime digits", p.CountPrime(1), 2},
        {"middle zone digits", p.CountZone3(1), 1},
        {"residue 2 digits", p.CountMod3(2), 2},
        {"zone shape", p.GetZone3Shape(), 1},
        {"residue shape", p.GetMod3Shape(), 2},
        {"sum of digits mod 4", p.GetModulo(0xFFFFFFFFu, 4), 1 + 1 + 2},
        {"sum mod 5", p.GetModulo(PARSE_SUM, 5), 1},
        {"parity of the span", p.GetParity(PARSE_SPAN), 1},
        {"big span", p.GetBigSmall(PARSE_SPAN), 1},
        {"prime span", p.GetPrime(PARSE_SPAN), 1},
        {"zone of the sum, fixed bounds", p.GetZone3(PARSE_SUM), 2},
        {"big product at the default threshold 45", p.GetBigSmall(PARSE_PRODUCT), 1},
        {"digit at a position code", p.GetBigSmall(PARSE_POS3), 0},
        {"pair sum", p.GetPairValue(1, 0, 1), 14},
        {"pair sum tail", p.GetPairValue(2, 0, 1), 4},
        {"pair difference", p.GetPairValue(3, 2, 1), -7},
        {"pair distance", p.GetPairValue(4, 2, 1), 7},
        {"pair distance tail", p.GetPairValue(5, 0, 2), 3},
        {"pair outside the positions", p.GetPairValue(1, 0, 3), 0},
        {"contains", p.ContainsAll((const BYTE*)"\x09\x05", 2), 1},
        {"does not contain", p.ContainsAll((const BYTE*)"\x09\x04", 2), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
    EXPECT_EQ(a.Load("123").GetBigSmall(PARSE_PRODUCT), 0) << "product 6 stays below 45";
    // Three zero residues collapse to a plain 0, the same answer that an analyser without a number
    // gives for its parity pattern.
    EXPECT_EQ(a.Load("036").GetModuloPattern(3), 0) << "all residues 0";
    EXPECT_EQ(a.Load("385").GetModuloPattern(3), 22) << "residues 0, 2, 2";
    // By 4 the digits 3, 8, 5 leave 3, 0, 1; the zero in the middle stays visible, unlike a
    // leading one.
    EXPECT_EQ(a.Load("385").GetModuloPattern(4), 301);
}

TEST(ParseThreeDigits, NeighboursWrapNineAndZero) {
    Analyser a = ThreeDigits();
    CParse& p = a.Load("190");
    // None of these is sorted or aligned with 1, 9, 0: a neighbour counts wherever it stands in
    // the other number.
    const BYTE other[3] = {2, 0, 5};
    EXPECT_EQ(p.CountNeighbours(other, 1), 2) << "1 -> 2 and 9 -> 0";
    EXPECT_EQ(p.CountNeighbours(other, 16), 1) << "1 -> 0";
    EXPECT_EQ(p.CountNeighbours(other, -1), 3);
    // Mode 256 packs both directions into one value, upward count times 4 plus downward count.
    // With three digits neither count exceeds 3, so the two parts cannot run into each other.
    EXPECT_EQ(p.CountNeighbours(other, 256), 2 * 4 + 1);
}

TEST(ParseProducts, OptionsReplaceZeroAndOnePerKind) {
    // Must exist before the first change, as it copies the settings when constructed and writes
    // them back when the test ends, also after a failed expectation.
    SettingsGuard guard;
    Analyser a = ThreeDigits();
    CParse& p = a.Load("102");
    EXPECT_EQ(p.GetAttribute(PARSE_PRODUCT), 0) << "no replacement before any setting";
    // The weights are the positions: 1*1 + 2*0 + 3*2 = 7. The reverse sum below uses 3, 2, 1
    // instead.
    EXPECT_EQ(p.GetAttribute(PARSE_POSPRODUCTSUM), 1 + 0 + 6);

    // Each index serves one kind: 0 the product, 1 the pair products, 2 the positional sum, 3 the
    // reverse sum. A value above 9 switches the replacement off, so the same digit may be replaced
    // in one kind and kept in another.
    const BYTE zero[4] = {5, 3, 13, 9};   // 13: off, the digit stays 0
    const BYTE one[4] = {10, 4, 7, 12};   // 10, 12: off
    // The first argument is the product from which GetBigSmall answers big, in place of 45.
    p.SetProductOptions(10, zero, one);
    struct Row {
        const char* name;
        AttributeCode code;
        int expected;
    } rows[] = {
        {"product, 0 as 5", PARSE_PRODUCT, 1 * 5 * 2},
        {"pair product 1x0 with 1 as 4, 0 as 3", PARSE_PRODUCT12TAIL, 4 * 3 % 10},
        {"pair product 1x2", PARSE_PRODUCT13TAIL, 4 * 2 % 10},
        {"pair product 0x2", PARSE_PRODUCT23TAIL, 3 * 2 % 10},
        {"positional sum, 1 as 7", PARSE_POSPRODUCTSUM, 7 + 2 * 0 + 3 * 2},
        {"positional sum tail", PARSE_POSPRODUCTSUMTAIL, 3},
        {"reverse sum, 0 as 9", PARSE_REVPRODUCTSUM, 3 * 1 + 2 * 9 + 2},
        {"reverse sum tail", PARSE_REVPRODUCTSUMTAIL, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(p.GetAttribute(row.code), row.expected);
    }
    EXPECT_EQ(p.GetBigSmall(PARSE_PRODUCT), 1) << "10 reaches the threshold 10";

    // Created after the options were set and never given any itself, so the 10 can only come from
    // the shared settings.
    Analyser other = ThreeDigits();
    EXPECT_EQ(other.Load("102").GetAttribute(PARSE_PRODUCT), 10) << "options are shared by every analyser";
}

TEST(ParseDigitGroups, CustomSplits) {
    SettingsGuard guard;
    Analyser a = ThreeDigits();
    CParse& p = a.Load("256");
    // The first argument selects the split by its number of groups; the result is the group
    // counted from 1, leaving 0 for a digit in no group.
    EXPECT_EQ(p.GetDigitGroup(2, 4), 1) << "default 01234|56789";
    EXPECT_EQ(p.GetDigitGroup(2, PARSE_POS3), 2);
    EXPECT_EQ(p.GetDigitGroup(3, PARSE_SPAN), 2) << "span 4 in 3456";
    EXPECT_EQ(p.GetDigitGroup(2, 12), 0) << "outside 0-9";
    // With 1 the pattern lists the group of each position, so 2, 5, 6 give 2, 3, 3; with 0 it
    // lists how many digits each group holds.
    EXPECT_EQ(p.GetGroupPattern(4, 1), 233) << "01|234|567|89";
    EXPECT_EQ(p.GetGroupPattern(4, 0), 120) << "counts 0, 1, 2, 0";
    EXPECT_EQ(p.CountGroupMatches(3, 4), 2);
    EXPECT_EQ(p.GetGroupShape(), 2) << "2 and 5, 6 in two groups of 012|3456|789";

    // In the second string the opening separator takes one of the 12 characters read, which makes
    // 7 the last digit to count and leaves 8 and 9 in no group. The space separates just like the
    // bar.
    p.SetDigitGroups("13579|02468", "|012||3456 789", "01|2|3|4|56789", nullptr);
    struct Row {
        const char* name;
        int groups, digit, expected;
    } rows[] = {
        {"odd digits first", 2, 3, 1},
        {"even digits second", 2, 4, 2},
        {"leading separators ignored", 3, 0, 1},
        {"a run of separators splits once", 3, 3, 2},
        {"within the 12 characters read", 3, 7, 3},
        {"past the 12 characters read", 3, 8, 0},
        {"fourth group", 4, 4, 4},
        {"groups beyond the count are dropped", 4, 5, 0},
        {"null keeps the five-group split", 5, 9, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(p.GetDigitGroup(row.groups, row.digit), row.expected);
    }

    p.SetDigitGroups("0123|456789", nullptr, nullptr, nullptr);
    EXPECT_EQ(p.GetDigitGroup(2, 9), 2);
    // The two-group split reads 11 characters where the three-group one reads 12, which matches
    // ten digits plus one separator between groups. Here 9 is the 11th character; the second space
    // below pushes it to the 12th.
    p.SetDigitGroups("012345678 9", nullptr, nullptr, nullptr);
    EXPECT_EQ(p.GetDigitGroup(2, 9), 2) << "the 11th character is read";
    p.SetDigitGroups("012345678  9", nullptr, nullptr, nullptr);
    EXPECT_EQ(p.GetDigitGroup(2, 9), 0) << "the 12th is not";
}
