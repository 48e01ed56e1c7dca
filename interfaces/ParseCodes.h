#pragma once
#include <cstdint>

// Attribute codes of the number analyser (IParse::GetAttribute and the class getters).
// a, b, c (d1..dn) are the held numbers in position order; lo <= mid <= hi the sorted ones.
typedef uint32_t AttributeCode;

enum : AttributeCode {
    // Whole number, positions, sorted values
    PARSE_NUMBER = 0xFFFF0000,        // numbers read as one decimal value; one number: itself
    PARSE_POS1 = 0xFFFF0001,          // PARSE_POS1 + p - 1: number at position p (1..8)
    PARSE_POS2 = 0xFFFF0002,
    PARSE_POS3 = 0xFFFF0003,
    PARSE_POS4 = 0xFFFF0004,
    PARSE_POS5 = 0xFFFF0005,
    PARSE_POS6 = 0xFFFF0006,
    PARSE_POS7 = 0xFFFF0007,
    PARSE_POS8 = 0xFFFF0008,
    PARSE_TAIL1 = 0xFFFF0011,         // + p - 1: number at position p % 10
    PARSE_DIGITSUM1 = 0xFFFF0021,     // + p - 1: tens + units of position p
    PARSE_DIGITSPAN1 = 0xFFFF0041,    // + p - 1: abs(tens - units) of position p
    PARSE_LOWEST = 0xFFFF00F0,
    PARSE_MIDDLE = 0xFFFF00F1,
    PARSE_HIGHEST = 0xFFFF00F2,
    PARSE_SUM = 0xFFFF0100,
    PARSE_SUMTAIL = 0xFFFF0101,
    PARSE_SPAN = 0xFFFF0110,
    PARSE_SPANTAIL = 0xFFFF0111,
    PARSE_AC = 0xFFFF0120,
    PARSE_GROUPFORM = 0xFFFFF000,     // numbers sorted ascending read as one value

    // Three-digit forms and shapes
    PARSE_SHAPE = 0xFFFF1000,         // 0 平行 1 上升 2 下降 3 凸起 4 凹下
    PARSE_TWOAPART = 0xFFFF1010,      // parity of the lower of pairs two (digits: or 8) apart; 2 mixed; -1 none
    PARSE_EVENSTEP = 0xFFFF1020,      // common difference of lo, mid, hi; -1 uneven
    PARSE_FORM = 0xFFFF1140,          // 0 豹子 1 组三 2 顺子 3 半顺 4 杂六; two numbers 0 equal 1 neighbours 2 other
    PARSE_SUBFORM = 0xFFFF1141,       // 0 真豹子 .. 7 真杂六
    PARSE_HASNEIGHBOURS = 0xFFFF1146, // 1 when two sorted digits differ by one, or 0 and 9 both held
    PARSE_FIRSTPAIRTYPE = 0xFFFF1147, // 0 同号 1 奇连 2 偶连 3 one apart 4 other
    PARSE_DETAILSHAPE = 0xFFFFE000,   // 0..12
    PARSE_PAIRFORM = 0xFFFFE180,      // 0 AAB 1 ABA 2 BAA 3 no pair
    PARSE_RUNORDER = 0xFFFFE181,      // 0 ABC .. 5 CBA, 6 not a run
    PARSE_HALFRUNFORM = 0xFFFFE182,   // 0 ABD 1 ADB 2 DAB 3 not a half-run

    // Position pairs
    PARSE_SUM12 = 0xFFFFE020, PARSE_SUM12TAIL = 0xFFFFE021,
    PARSE_SUM13 = 0xFFFFE022, PARSE_SUM13TAIL = 0xFFFFE023,
    PARSE_SUM23 = 0xFFFFE024, PARSE_SUM23TAIL = 0xFFFFE025,
    PARSE_DIFF12 = 0xFFFFE030, PARSE_ABSDIFF12 = 0xFFFFE031,
    PARSE_DIFF13 = 0xFFFFE032, PARSE_ABSDIFF13 = 0xFFFFE033,
    PARSE_DIFF23 = 0xFFFFE034, PARSE_ABSDIFF23 = 0xFFFFE035,
    PARSE_RANK1 = 0xFFFFE070, PARSE_RANK2 = 0xFFFFE071, PARSE_RANK3 = 0xFFFFE072,
    // Sorted pairs
    PARSE_SUMLOMID = 0xFFFFE080, PARSE_SUMLOMIDTAIL = 0xFFFFE081,
    PARSE_SUMLOHI = 0xFFFFE082, PARSE_SUMLOHITAIL = 0xFFFFE083,
    PARSE_SUMMIDHI = 0xFFFFE084, PARSE_SUMMIDHITAIL = 0xFFFFE085,
    PARSE_MIDMINUSLO = 0xFFFFE091, PARSE_HIMINUSLO = 0xFFFFE093, PARSE_HIMINUSMID = 0xFFFFE095,
    // Spacing
    PARSE_SPACING = 0xFFFFE100,       // max(a - c + 9, |a - b|, |b - c|), 3..18
    PARSE_SPACING1 = 0xFFFFE101,      // a
    PARSE_SPACING2 = 0xFFFFE102,      // 9 - c
    PARSE_SPACING3 = 0xFFFFE103,      // a - c + 9
    PARSE_SPACING4 = 0xFFFFE104,      // |a - b|
    PARSE_SPACING5 = 0xFFFFE105,      // |c - b|
    PARSE_GROUPSPACING = 0xFFFFE110,  // max(lo - hi + 9, mid - lo, hi - mid), 3..9
    PARSE_GROUPSPACING1 = 0xFFFFE111, // lo
    PARSE_GROUPSPACING2 = 0xFFFFE112, // 9 - hi
    PARSE_GROUPSPACING3 = 0xFFFFE113, // lo - hi + 9
    PARSE_GROUPSPACING4 = 0xFFFFE114, // mid - lo
    PARSE_GROUPSPACING5 = 0xFFFFE115, // hi - mid
    // Derived digits
    PARSE_PAIRTAILSUM = 0xFFFFE120, PARSE_SORTEDPAIRTAILSUM = 0xFFFFE121,
    PARSE_DIFFOFDIFFS = 0xFFFFE125, PARSE_SORTEDDIFFOFDIFFS = 0xFFFFE126,
    PARSE_PAIRTAILDIFF = 0xFFFFE130, PARSE_SORTEDPAIRTAILDIFF = 0xFFFFE131,
    PARSE_DIFFSUMTAIL = 0xFFFFE135, PARSE_SPANMOD10 = 0xFFFFE136,
    // Products (digits 0 and 1 replaced by the product options of the kind)
    PARSE_PRODUCT = 0xFFFFE150,       // a * b * c
    PARSE_POSPRODUCTSUM = 0xFFFFE151, PARSE_POSPRODUCTSUMTAIL = 0xFFFFE152,  // a + 2b + 3c
    PARSE_REVPRODUCTSUM = 0xFFFFE155, PARSE_REVPRODUCTSUMTAIL = 0xFFFFE156,  // 3a + 2b + c
    PARSE_PRODUCT12TAIL = 0xFFFFE161, PARSE_PRODUCT13TAIL = 0xFFFFE163, PARSE_PRODUCT23TAIL = 0xFFFFE165,

    // Class sums
    PARSE_SUMODD = 0xFFFF1240, PARSE_SUMEVEN = 0xFFFF1242,
    PARSE_SUMBIG = 0xFFFF1244, PARSE_SUMSMALL = 0xFFFF1246,
    PARSE_SUMPRIME = 0xFFFF1248, PARSE_SUMCOMPOSITE = 0xFFFF1249,
    PARSE_SUMMOD0 = 0xFFFF1250, PARSE_SUMMOD1 = 0xFFFF1251, PARSE_SUMMOD2 = 0xFFFF1252,
    PARSE_SUMZONEBIG = 0xFFFF1253, PARSE_SUMZONEMIDDLE = 0xFFFF1254, PARSE_SUMZONESMALL = 0xFFFF1255,
    // Zone of the sum: PARSE_SUMZONE3 + (z - 3) for z = 3..12 zones
    PARSE_SUMZONE3 = 0xFFFF1400,
    // Banker attributes
    PARSE_SUMTAILBANKER = 0xFFFF1500,  // sum tail when held, else -1 (合胆)
    PARSE_SPANBANKER = 0xFFFF1501,     // span when held, else -1 (跨胆)
    PARSE_SPANISSUMTAIL = 0xFFFF1502,  // span when it equals the sum tail, else -1 (合跨)
    PARSE_BANKERS = 0xFFFF1503,        // 0..3
    PARSE_BANKERS3 = 0xFFFF1504,       // 0..5

    // Ball and positional codes
    PARSE_FIRSTLAST = 0xFFFF1300, PARSE_FIRSTLASTTAIL = 0xFFFF1301,
    PARSE_DISPERSION = 0xFFFF1310,
    PARSE_DISTINCT = 0xFFFF2020,
    PARSE_MAXMULTIPLICITY = 0xFFFF2021,
    PARSE_REPEATEDNUMBERS = 0xFFFF2022,  // sum of multiplicities of values held twice or more
    PARSE_REPEATEDVALUES = 0xFFFF2023,
    PARSE_RISING = 0xFFFF2024, PARSE_RISINGRUNS = 0xFFFF2025,
    PARSE_FALLING = 0xFFFF2026, PARSE_FALLINGRUNS = 0xFFFF2027,
    PARSE_EVENSTEPS2 = 0xFFFF3032, PARSE_ODDSTEPS2 = 0xFFFF3033,
    PARSE_GAP1 = 0xFFFF3060,           // + p: number[p + 1] - number[p], p = 0..6
    PARSE_WRAPGAP = 0xFFFF3067,
    PARSE_MINGAP = 0xFFFF3068, PARSE_MINGAPWRAP = 0xFFFF3069,
    PARSE_MAXGAP = 0xFFFF306A, PARSE_MAXGAPWRAP = 0xFFFF306B,
    PARSE_MEANGAP = 0xFFFF306C,
};

// Code of position p (1..8).
constexpr AttributeCode ParsePosition(int p) { return PARSE_NUMBER + AttributeCode(p); }
// Code of the zone of the sum when the sum range is split into zones parts (3..12).
constexpr AttributeCode ParseSumZone(int zones) { return PARSE_SUMZONE3 + AttributeCode(zones - 3); }
// Code of number[p + 1] - number[p], p = 0..6.
constexpr AttributeCode ParseGap(int p) { return PARSE_GAP1 + AttributeCode(p); }
