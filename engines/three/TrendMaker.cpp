/*
 * Places one point per draw in the column that a trend grid's rule gives. A catalogue maps each
 * grid id to a Spec; FillGrid looks the id up and sends ordinary grids through FillPerDraw to
 * DrawColumn, which fetches a value, turns it into a column and limits it. Grids marked Special go
 * to fillers of their own. The layout calls also leave state behind, m_partitions from GetLayoutId
 * and m_comparison from AdjustLayout, which the partition and comparison grids read, so these
 * calls must come before filling.
 */
#include "engines/three/TrendMaker.h"
#include "engines/core/ColumnRules.h"
#include "engines/core/LayoutEdit.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace chartcore;

namespace trichart {

namespace {

// Attr and Func load the row into the parser first, while Omission and Skip ask the draw list
// directly. Special has no column rule and is handled outside DrawColumn.
enum class Src : uint8_t { Attr, Func, Omission, Skip, Special };
enum class Rule : uint8_t {
    Value,
    Odd13,
    Big13,
    Prime13,
    Zone2,
    Zone3,
    Mod3,
    Mod3p1,
    Change,
    Ratio,
    Ratio9,
    Pattern2,
    Pattern3,
    Shape,
    Present13,
};
// Values computed from the analyser other than by one attribute.
enum Fn : uint32_t {
    // Kept in Spec::code like the attribute codes, so these numbers mean something only together
    // with Src::Func.
    FN_COUNT_PARITY,
    FN_COUNT_BIG,
    FN_COUNT_PRIME,
    FN_COUNT_ZONE,
    FN_COUNT_MOD3,
    FN_PARITY_PATTERN,
    FN_BIG_PATTERN,
    FN_PRIME_PATTERN,
    FN_ZONE_PATTERN,
    FN_MOD3_PATTERN,
    FN_ZONE_SHAPE,
    FN_MOD3_SHAPE,
    FN_MODULO,
    FN_MODULO_SUM,
    FN_MODULO_SUM_TAIL,
    FN_GROUP_MATCHES,
    FN_GROUP_PATTERN,
    FN_GROUP_RATIO,
    FN_GROUP_SHAPE,
};

} // namespace

// Recipe for one column. Under the Value rule mod is applied first, then mul, div and add; the
// other rules ignore these four. The limits lo and hi come last. They default to no limit, so a
// negative result stays negative and the row gets no point, whereas lo = 0 pulls it into column 0.
struct CTrendMaker::Spec {
    Src src = Src::Attr;
    Rule rule = Rule::Value;
    uint32_t code = 0;  // attribute code, Fn, or the skip query's code
    int p1 = 0, p2 = 0; // Fn arguments; omission and skip class, parameter
    int mul = 1, div = 1, add = 0, mod = 0;
    int lo = INT_MIN, hi = INT_MAX;
    bool tail = false; // omission values taken mod 10
};

namespace {

using Spec = CTrendMaker::Spec;
using Catalogue = std::map<unsigned, Spec>;

Spec Attr(AttributeCode code, Rule rule = Rule::Value) {
    Spec s;
    s.code = code, s.rule = rule;
    return s;
}
Spec Func(uint32_t fn, int p1 = 0, int p2 = 0, Rule rule = Rule::Value) {
    Spec s;
    s.src = Src::Func, s.code = fn, s.p1 = p1, s.p2 = p2, s.rule = rule;
    return s;
}
// Keeps the source and rule of the given Spec and replaces just scale and limits. A factor of -1
// mirrors the columns: with add 4, value 1 goes to column 3 and value 3 to column 1.
Spec Linear(Spec s, int mul, int div, int add, int lo = INT_MIN, int hi = INT_MAX) {
    s.mul = mul, s.div = div, s.add = add, s.lo = lo, s.hi = hi;
    return s;
}

// The seven views of a series: value, odd13, big13, zone, residue, prime13, change.
void Series7(Catalogue& c, unsigned first, AttributeCode code, Rule zone, Rule residue, int views = 7) {
    // Consecutive ids follow this order, so 100 is the value, 101 the parity and 106 the change.
    // GetLayoutId adds a class number from 0 to 4 to 101, 201 or 301, so views 1 to 5 must stay in
    // step with the cases of ClassValue.
    const Rule rules[7] = {Rule::Value, Rule::Odd13, Rule::Big13, zone, residue, Rule::Prime13, Rule::Change};
    for (int v = 0; v < views; ++v)
        c[first + unsigned(v)] = Attr(code, rules[v]);
}

void OmissionSeries(Catalogue& c, unsigned first, int cls, int param) {
    const Rule rules[7] = {Rule::Value,  Rule::Odd13,   Rule::Big13, Rule::Zone3,
                           Rule::Mod3p1, Rule::Prime13, Rule::Change};
    for (int v = 0; v < 7; ++v) {
        Spec s;
        // Parameter 10 keeps its full value; the others are cut to their last digit to fit columns
        // 0 to 9.
        s.src = Src::Omission, s.p1 = cls, s.p2 = param, s.rule = rules[v], s.tail = param != 10;
        c[first + unsigned(v)] = s;
    }
}

Spec Omission(int cls, int param, Rule rule) {
    Spec s;
    s.src = Src::Omission, s.p1 = cls, s.p2 = param, s.rule = rule;
    return s;
}

// Entries are written by assignment, so a repeated id would silently replace the earlier one. The
// ranges are packed closely: the series at 1063 ends at 1069, right before 1070.
Catalogue BuildCatalogue() {
    Catalogue c;
    // Digits, sum tail, span and the pair tails, differences and products.
    Series7(c, 100, PARSE_POS1, Rule::Zone2, Rule::Mod3);
    Series7(c, 200, PARSE_POS2, Rule::Zone2, Rule::Mod3);
    Series7(c, 300, PARSE_POS3, Rule::Zone2, Rule::Mod3);
    Series7(c, 400, PARSE_SUMTAIL, Rule::Zone2, Rule::Mod3);
    Series7(c, 500, PARSE_SPAN, Rule::Zone2, Rule::Mod3);
    const struct {
        unsigned first;
        AttributeCode code;
    } zone3Series[] = {
        {1010, PARSE_SUM12TAIL},     {1030, PARSE_SUM13TAIL},          {1050, PARSE_SUM23TAIL},
        {1063, PARSE_ABSDIFF12},     {1073, PARSE_ABSDIFF13},          {1083, PARSE_ABSDIFF23},
        {1100, PARSE_PRODUCT12TAIL}, {1120, PARSE_PRODUCT13TAIL},      {1140, PARSE_PRODUCT23TAIL},
        {5520, PARSE_PAIRTAILDIFF},  {5530, PARSE_SORTEDPAIRTAILDIFF}, {5540, PARSE_DIFFSUMTAIL},
        {5550, PARSE_SPANMOD10}};
    for (const auto& s : zone3Series)
        Series7(c, s.first, s.code, Rule::Zone3, Rule::Mod3p1);
    Series7(c, 5420, PARSE_PAIRTAILSUM, Rule::Zone2, Rule::Mod3);
    Series7(c, 5430, PARSE_SORTEDPAIRTAILSUM, Rule::Zone2, Rule::Mod3);
    Series7(c, 5440, PARSE_DIFFOFDIFFS, Rule::Zone2, Rule::Mod3);
    Series7(c, 5450, PARSE_SORTEDDIFFOFDIFFS, Rule::Zone2, Rule::Mod3);
    // Six views leave out the change, so this series ends at 5478.
    Series7(c, 5473, PARSE_POSPRODUCTSUMTAIL, Rule::Zone2, Rule::Mod3, 6);
    Series7(c, 5483, PARSE_REVPRODUCTSUMTAIL, Rule::Zone3, Rule::Mod3p1, 6);

    // The sum.
    c[600] = Attr(PARSE_SUM);
    c[601] = Attr(PARSE_SUM, Rule::Odd13);
    c[604] = Attr(PARSE_SUM, Rule::Mod3p1);
    // The change of the sum is capped at column 19: from 3 to 25 is 22 and is drawn in 19.
    c[606] = Linear(Attr(PARSE_SUM, Rule::Change), 1, 1, 0, INT_MIN, 19);
    // Ids 610 to 615 stand for 3 to 8 zones. The first uses the zone number as its column, the
    // others move one to the left.
    for (int z = 3; z <= 8; ++z)
        c[unsigned(607 + z)] = Linear(Attr(ParseSumZone(z)), 1, 1, z == 3 ? 0 : -1);
    // Pair sums and signed differences.
    const AttributeCode pairSums[3] = {PARSE_SUM12, PARSE_SUM13, PARSE_SUM23};
    for (unsigned k = 0; k < 3; ++k) {
        c[1000 + 20 * k] = Attr(pairSums[k]);
        c[1001 + 20 * k] = Attr(pairSums[k], Rule::Odd13);
        c[1004 + 20 * k] = Attr(pairSums[k], Rule::Mod3);
    }
    c[1060] = Linear(Attr(PARSE_DIFF12), 1, 1, 9);
    c[1070] = Linear(Attr(PARSE_DIFF13), 1, 1, 9);
    c[1080] = Linear(Attr(PARSE_DIFF23), 1, 1, 9);
    // Class sums.
    c[1180] = Attr(PARSE_SUMODD);
    // A sum of even digits is even, so halving it loses nothing and needs half the columns.
    c[1181] = Linear(Attr(PARSE_SUMEVEN), 1, 2, 0);
    // A sum of 0 would give -4 and is raised to column 0; a sum of 5 gives column 1.
    c[1182] = Linear(Attr(PARSE_SUMBIG), 1, 1, -4, 0);
    c[1183] = Attr(PARSE_SUMSMALL);
    c[1184] = Attr(PARSE_SUMPRIME);
    c[1185] = Attr(PARSE_SUMCOMPOSITE);
    // Remainders by 3 to 7.
    for (int m = 3; m <= 7; ++m) {
        const unsigned base = 1300 + 10 * unsigned(m - 3);
        c[base + 0] = Func(FN_MODULO, int(PARSE_POS1), m);
        c[base + 1] = Func(FN_MODULO, int(PARSE_POS2), m);
        c[base + 2] = Func(FN_MODULO, int(PARSE_POS3), m);
        c[base + 3] = Func(FN_MODULO_SUM, m);
        // For divisors 3 and 4 the three remainders add up to 9 at most, so the last digit would
        // repeat the sum. With 5 they can reach 12.
        if (m >= 5)
            c[base + 4] = Func(FN_MODULO_SUM_TAIL, m);
        c[base + 5] = Func(FN_MODULO, int(PARSE_SUMTAIL), m);
        c[base + 6] = Func(FN_MODULO, int(PARSE_SPAN), m);
        c[base + 7] = Func(FN_MODULO, int(PARSE_SUM), m);
    }
    // Sorted digits.
    const AttributeCode sorted[5][3] = {{PARSE_LOWEST, PARSE_MIDDLE, PARSE_HIGHEST},
                                        {PARSE_RANK1, PARSE_RANK2, PARSE_RANK3},
                                        {PARSE_SUMLOMID, PARSE_SUMLOHI, PARSE_SUMMIDHI},
                                        {PARSE_SUMLOMIDTAIL, PARSE_SUMLOHITAIL, PARSE_SUMMIDHITAIL},
                                        {PARSE_MIDMINUSLO, PARSE_HIMINUSLO, PARSE_HIMINUSMID}};
    // The second group holds ranks and is mirrored by 3 - rank, so rank 1 goes to column 2 and
    // rank 3 to column 0.
    const unsigned sortedFirst[5] = {1400, 1403, 1410, 1420, 1430};
    for (int s = 0; s < 5; ++s)
        for (unsigned k = 0; k < 3; ++k)
            c[sortedFirst[s] + k] = s == 1 ? Linear(Attr(sorted[s][k]), -1, 1, 3) : Attr(sorted[s][k]);
    // Partition counts and patterns (group count 0: the partition chart's own).
    for (int g = 1; g <= 5; ++g)
        c[unsigned(1520 + g)] = Func(FN_GROUP_MATCHES, g, 0);
    // Fixed at two groups, unlike the entries with 0, which take the count from m_partitions when
    // drawn.
    c[1530] = Func(FN_GROUP_MATCHES, 2, 2);
    c[1531] = Func(FN_GROUP_PATTERN, 2, 0, Rule::Pattern2);
    c[1532] = Func(FN_GROUP_RATIO, 3, 0, Rule::Ratio9);
    c[1533] = Func(FN_GROUP_PATTERN, 3, 0, Rule::Pattern3);
    c[1534] = Linear(Func(FN_GROUP_SHAPE), -1, 1, 4);

    // Counts and patterns of classes.
    c[2000] = Func(FN_COUNT_PARITY, 1);
    c[2001] = Func(FN_PARITY_PATTERN, 0, 0, Rule::Pattern2);
    c[2010] = Linear(Attr(PARSE_TWOAPART), 1, 1, 1);
    c[2100] = Func(FN_COUNT_BIG, 1);
    c[2101] = Func(FN_BIG_PATTERN, 0, 0, Rule::Pattern2);
    c[2200] = Func(FN_COUNT_PRIME, 1);
    c[2201] = Func(FN_PRIME_PATTERN, 0, 0, Rule::Pattern2);
    c[2301] = Func(FN_COUNT_ZONE, 2);
    c[2302] = Func(FN_COUNT_ZONE, 1);
    c[2303] = Func(FN_COUNT_ZONE, 0);
    c[2304] = Func(FN_ZONE_PATTERN, 0, 0, Rule::Ratio);
    c[2305] = Func(FN_ZONE_PATTERN, 1, 0, Rule::Pattern3);
    c[2306] = Linear(Func(FN_ZONE_SHAPE), -1, 1, 4);
    for (int r = 0; r < 3; ++r)
        c[unsigned(2401 + r)] = Func(FN_COUNT_MOD3, r);
    c[2404] = Func(FN_MOD3_PATTERN, 0, 0, Rule::Ratio9);
    c[2405] = Func(FN_MOD3_PATTERN, 1, 0, Rule::Pattern3);
    c[2406] = Linear(Func(FN_MOD3_SHAPE), -1, 1, 4);

    // Omission values of the group (16) and single (1) selection.
    for (int single = 0; single < 2; ++single) {
        const int cls = single ? 1 : 16;
        // Offsets 0, 10, 20 and 40 are full series. Offset 30 is filled by hand, because parameter
        // 9 has just two class views here and scaled values of its own below.
        const unsigned base = single ? 1250 : 1200;
        OmissionSeries(c, base, cls, 1);
        OmissionSeries(c, base + 10, cls, 2);
        OmissionSeries(c, base + 20, cls, 3);
        OmissionSeries(c, base + 40, cls, 10);
        c[base + 31] = Omission(cls, 9, Rule::Odd13);
        c[base + 34] = Omission(cls, 9, Rule::Mod3p1);
    }
    c[1230] = Linear(Omission(16, 9, Rule::Value), 1, 1, 0, INT_MIN, 23);
    // Three omissions share a column: 20 goes to column 6, and 30 would give 10 but is held at 9.
    c[1235] = Linear(Omission(16, 9, Rule::Value), 1, 3, 0, INT_MIN, 9);
    c[1280] = Linear(Omission(1, 9, Rule::Value), 1, 1, -2, 0, 55);
    c[1285] = Linear(Omission(1, 9, Rule::Value), 1, 6, 0, INT_MIN, 9);

    // History relations: 2400 + 100 k + view for the five three-state kinds.
    const int kinds[5] = {1, 2, 4, 8, 16};
    const struct {
        uint32_t code;
        Rule rule;
    } relation[10] = {{0, Rule::Value},          {0xFFFF0010, Rule::Value},  {0xFFFF0011, Rule::Value},
                      {0xFFFF0012, Rule::Value}, {0xFFFF0100, Rule::Ratio9}, {0xFFFF0001, Rule::Value},
                      {0xFFFF0002, Rule::Value}, {0xFFFF0003, Rule::Value},  {0xFFFF0200, Rule::Pattern3},
                      {0xFFFF1000, Rule::Value}};
    for (int k = 1; k <= 5; ++k)
        for (int view = 1; view <= 9; ++view) {
            Spec s;
            s.src = Src::Skip, s.p1 = kinds[k - 1], s.code = relation[view].code,
            s.rule = relation[view].rule;
            c[unsigned(2400 + 100 * k + view)] = s;
        }

    // Derived values.
    c[5000] = Attr(PARSE_SHAPE);
    c[5001] = Attr(PARSE_DETAILSHAPE);
    c[5002] = Attr(PARSE_DETAILSHAPE, Rule::Shape);
    c[5100] = Linear(Attr(PARSE_AC), 1, 1, 1);
    c[5200] = Attr(PARSE_FORM);
    c[5210] = Attr(PARSE_SUBFORM);
    c[5300] = Linear(Attr(PARSE_EVENSTEP), 1, 1, 1);
    c[5400] = Linear(Attr(PARSE_SPACING), 1, 1, -3);
    c[5409] = Attr(PARSE_SPACING);
    // Shows the last digit of the same spacing that 5400 shows shifted by 3.
    c[5409].mod = 10;
    // Relies on the five codes after PARSE_SPACING and after PARSE_GROUPSPACING being consecutive.
    for (unsigned k = 1; k <= 5; ++k) {
        c[5400 + k] = Attr(PARSE_SPACING + k);
        c[5410 + k] = Attr(PARSE_GROUPSPACING + k);
    }
    c[5410] = Linear(Attr(PARSE_GROUPSPACING), 1, 1, -3);
    // Columns 0 to 46 cover the sums 4 to 50; smaller and larger sums are gathered at the two
    // ends.
    c[5470] = Linear(Attr(PARSE_POSPRODUCTSUM), 1, 1, -4, 0, 46);
    c[5471] = Attr(PARSE_POSPRODUCTSUM, Rule::Mod3p1);
    c[5480] = Linear(Attr(PARSE_REVPRODUCTSUM), 1, 1, -4, 0, 46);
    c[5481] = Attr(PARSE_REVPRODUCTSUM, Rule::Mod3p1);
    c[5560] = Attr(PARSE_SUMTAILBANKER, Rule::Present13);
    c[5561] = Attr(PARSE_SPANBANKER, Rule::Present13);
    c[5562] = Attr(PARSE_SPANISSUMTAIL, Rule::Present13);
    c[5563] = Attr(PARSE_BANKERS);
    c[5564] = Attr(PARSE_BANKERS3);

    // Grids with fillings of their own.
    Spec special;
    // These entries just make the ids known to KnownGrids and FillGrid. Each id also needs a
    // branch in FillGrid, since whatever is left over there goes to FillTestGrid.
    special.src = Src::Special;
    for (unsigned id : {701u, 702u, 704u, 1190u, 1191u, 1195u, 1196u, 1543u, 5500u, 3000u, 3006u, 3040u})
        c[id] = special;
    for (unsigned k = 0; k < 5; ++k)
        c[1500 + k] = c[1511 + k] = special;
    for (unsigned k = 0; k < 4; ++k)
        c[5460 + k] = special;
    for (unsigned k = 0; k < 6; ++k)
        c[3020 + k] = c[3030 + k] = c[3010 + k] = special;
    for (unsigned k = 1; k <= 5; ++k)
        c[3000 + k] = special;
    return c;
}

// Built on the first call and constant from then on, so references to its entries stay valid.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue = BuildCatalogue();
    return catalogue;
}

// Reorders the 13 shape numbers into the column order of the grid: shape 2 goes to column 7. Other
// numbers give -1 and so no point.
int ShapeColumn(int shape) {
    static const int kMap[13] = {0, 1, 7, 2, 3, 8, 4, 9, 5, 10, 11, 6, 12};
    return shape >= 0 && shape < 13 ? kMap[shape] : -1;
}

// Class of position k for the custom combination: its value and the class's size.
int ClassValue(IParse* parse, uint8_t cls, AttributeCode code) {
    switch (cls) {
    case 0:
        return parse->GetParity(code);
    case 1:
        return parse->GetBigSmall(code);
    case 2:
        return parse->GetZone3(code);
    case 3:
        return parse->GetMod3(code);
    case 4:
        return parse->GetPrime(code);
    default:
        return 0;
    }
}
int ClassSize(uint8_t cls) {
    // Has to match the number of values ClassValue can give for the class, because the combination
    // grid uses it as a number base.
    return cls == 2 || cls == 3 ? 3 : 2;
}

// Residue shape of three different digits by how many have residue 0, 1 and 2.
int ResidueShape(int d1, int d2, int d3) {
    // Digits 0, 3 and 5 give the counts 2, 0, 1 and therefore shape 4. Shape 6 has one digit of
    // each residue; 7 means that all three share one, as 1, 4, 7 do. FillResidueShapeGrid depends
    // on this numbering.
    int r[3] = {0, 0, 0};
    ++r[d1 % 3], ++r[d2 % 3], ++r[d3 % 3];
    static const int kShapes[7][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0},
                                      {2, 0, 1}, {2, 1, 0}, {1, 1, 1}};
    for (int s = 0; s < 7; ++s)
        if (r[0] == kShapes[s][0] && r[1] == kShapes[s][1] && r[2] == kShapes[s][2])
            return s;
    return 7;
}

// The test number starts at byte 5 of the draw's numbers, and a first digit above 9 marks it as
// absent.
bool HasTestNumber(const uint8_t* n) {
    return n && n[5] <= 9;
}

// How many of the drawn digits, position by position, occur among three other digits.
int DigitsAmong(const uint8_t* drawn, const uint8_t* others) {
    // Counts positions of the first number, so the arguments can't be swapped: 3, 3, 7 against 3,
    // 1, 2 gives 2, the other way round 1.
    int count = 0;
    for (int k = 0; k < 3; ++k)
        if (drawn[k] == others[0] || drawn[k] == others[1] || drawn[k] == others[2])
            ++count;
    return count;
}

const char* const kComparedNames[6] = {"百位", "十位", "个位", "和值", "合值", "跨度"};
// Runs in step with kComparedNames, since AdjustLayout uses one index for the title and the code.
const AttributeCode kComparedCodes[6] = {PARSE_POS1, PARSE_POS2,    PARSE_POS3,
                                         PARSE_SUM,  PARSE_SUMTAIL, PARSE_SPAN};
const char* const kComparisonNames[6] = {"数", "奇偶", "大小", "大中小", "012路", "质合"};
// Shared by grids 1500 to 1504 and 1511 to 1515, each block subtracting its own first id.
const AttributeCode kValueCodes[5] = {PARSE_POS1, PARSE_POS2, PARSE_POS3, PARSE_SUMTAIL, PARSE_SPAN};

} // namespace

std::vector<unsigned> CTrendMaker::KnownGrids() {
    std::vector<unsigned> ids;
    for (const auto& entry : TheCatalogue())
        ids.push_back(entry.first);
    return ids;
}

// Charts 2050 to 2053 stand for 2 to 5 partitions, and the number is remembered for AdjustLayout
// and the filling.
uint32_t CTrendMaker::GetLayoutId(unsigned* gridId, int chartId) {
    if (chartId >= 2050 && chartId <= 2053)
        return m_partitions = chartId - 2048, *gridId;
    if (chartId == 2064) {
        // Rewrites the caller's id to an ordinary class view: 1542 with class 3 becomes 101 + 200
        // + 3 = 304. The catalogue has no entries for 1540 to 1542, so filling must use the
        // changed id.
        uint8_t classes[3];
        ReadValue(CFG_CUSTOM_COMBINATION, classes, sizeof classes);
        if (*gridId >= 1540 && *gridId <= 1542)
            *gridId = 101 + 100 * (*gridId - 1540) + classes[*gridId - 1540];
    }
    // Grid 3006 borrows the layout of 3000 but keeps its own id, which selects its title and its
    // filler.
    return *gridId == 3006 ? 3000 : *gridId;
}

int CTrendMaker::AdjustLayout(LayoutRecord** record, int chartId) {
    LayoutRecord* r = record ? *record : nullptr;
    if (!r)
        return 1;
    const uint32_t id = r->head.id;
    if (id >= 1500 && id <= 1504) {
        char order[32];
        ReadValue(CFG_DIGIT_ARRANGEMENT, order, sizeof order);
        for (int i = 0; i < 10; ++i)
            SetColumnFirstChars(r, i, order[i], order[i]);
    } else if (id >= 1511 && id <= 1515) {
        // Two partitions are spread over five columns, with the letters in columns 1 and 3,
        // exactly where FillPartitionGrid puts its points.
        if (m_partitions == 2) {
            SetLayoutColumnCount(r, 5);
            const char labels[5] = {0, 'A', 0, 'B', 0};
            for (int i = 0; i < 5; ++i)
                SetColumnFirstChars(r, i, labels[i], labels[i]);
        } else {
            const int k = SetLayoutColumnCount(r, m_partitions);
            for (int i = 0; i < k; ++i)
                SetColumnFirstChars(r, i, char('A' + i), char('A' + i));
        }
    } else if (id == 1543) {
        uint8_t classes[3];
        ReadValue(CFG_CUSTOM_COMBINATION, classes, sizeof classes);
        // The classes 0, 2 and 3 give 2 * 3 * 3 = 18 combinations. Columns 0 to 17 get a width and
        // the rest of the 27 get -1.
        const int count = ClassSize(classes[0]) * ClassSize(classes[1]) * ClassSize(classes[2]);
        for (int i = 0; i < 27; ++i)
            SetLayoutColumnWidth(r, i, i < count ? 20 : -1);
    } else if (id >= 3020 && id <= 3025) {
        // Six consecutive chart ids select the compared value, the grid id selects the kind of
        // comparison. Other chart ids leave the title and m_comparison as they were.
        const int k = chartId - 0x10000003;
        if (k >= 0 && k < 6) {
            char title[64];
            std::snprintf(title, sizeof title, "%s%s对照", kComparedNames[k], kComparisonNames[id - 3020]);
            SetLayoutTitle(r, title);
            m_comparison = kComparedCodes[k];
        }
    }
    if (id == 3000)
        SetLayoutTitle(r, "试机重复");
    else if (id == 3006)
        SetLayoutTitle(r, "试机重复2");
    return 1;
}

// Parser queries that follow refer to this row until the next SetNumber. On null the parser still
// holds an earlier number, so the row must be skipped.
const uint8_t* CTrendMaker::Load(int row) {
    IDrawRecord* draw = m_draws->GetDraw(row, DRAW_VIEW_CHART);
    if (!draw)
        return nullptr;
    const uint8_t* numbers = draw->GetNumbers();
    m_parse->SetNumber(numbers);
    return numbers;
}

// Works in two stages: the source fills arg, then the rule turns it into a column. -1 means no
// point for the row. Except for Attr, arg carries a plain number in the place of an attribute
// code, so the class queries below depend on the parser taking both.
int CTrendMaker::DrawColumn(const Spec& s, int row) {
    IParse* p = m_parse;
    // The value a class test or the value rule reads: an attribute code or a plain value.
    AttributeCode arg = 0;
    int value = 0;
    switch (s.src) {
    case Src::Attr:
        if (!Load(row))
            return -1;
        arg = s.code;
        break;
    case Src::Func: {
        if (!Load(row))
            return -1;
        switch (s.code) {
        case FN_COUNT_PARITY:
            value = p->CountParity(s.p1);
            break;
        case FN_COUNT_BIG:
            value = p->CountBigSmall(s.p1);
            break;
        case FN_COUNT_PRIME:
            value = p->CountPrime(s.p1);
            break;
        case FN_COUNT_ZONE:
            value = p->CountZone3(s.p1);
            break;
        case FN_COUNT_MOD3:
            value = p->CountMod3(s.p1);
            break;
        case FN_PARITY_PATTERN:
            value = p->GetParityPattern();
            break;
        case FN_BIG_PATTERN:
            value = p->GetBigSmallPattern();
            break;
        case FN_PRIME_PATTERN:
            value = p->GetPrimePattern();
            break;
        case FN_ZONE_PATTERN:
            value = p->GetZone3Pattern(s.p1);
            break;
        case FN_MOD3_PATTERN:
            value = p->GetMod3Pattern(s.p1);
            break;
        case FN_ZONE_SHAPE:
            value = p->GetZone3Shape();
            break;
        case FN_MOD3_SHAPE:
            value = p->GetMod3Shape();
            break;
        case FN_MODULO:
            value = p->GetModulo(AttributeCode(s.p1), s.p2);
            break;
        case FN_MODULO_SUM:
        case FN_MODULO_SUM_TAIL:
            // Digits 7, 8, 9 modulo 5 give 2 + 3 + 4 = 9.
            value = p->GetModulo(PARSE_POS1, s.p1) + p->GetModulo(PARSE_POS2, s.p1) +
                    p->GetModulo(PARSE_POS3, s.p1);
            if (s.code == FN_MODULO_SUM_TAIL)
                value %= 10;
            break;
        case FN_GROUP_MATCHES:
            value = p->CountGroupMatches(s.p1, s.p2 ? s.p2 : m_partitions);
            break;
        case FN_GROUP_PATTERN:
            // The groups in the pattern count from 1; taking 1 off each decimal digit turns 213
            // into 102, the form counted from 0 that PatternIndex is given.
            value = p->GetGroupPattern(s.p1, 1) - 111;
            break;
        case FN_GROUP_RATIO:
            // Packs the three counts into the decimal digits of one number for RatioIndex: two,
            // none and one become 201.
            value = 100 * p->CountGroupMatches(1, 3) + 10 * p->CountGroupMatches(2, 3) +
                    p->CountGroupMatches(3, 3);
            break;
        case FN_GROUP_SHAPE:
            value = p->GetGroupShape();
            break;
        default:
            return -1;
        }
        arg = AttributeCode(value);
        break;
    }
    case Src::Omission: {
        const int v = m_draws->GetDrawAttribute(unsigned(s.p1), s.p2, row, nullptr);
        // Handled here because the change rule below compares parser attributes of two rows, and
        // an omission is not one of them. The last digits are compared, so 23 followed by 8 gives
        // 5. The first row has no predecessor and goes to column 0.
        if (s.rule == Rule::Change) {
            if (row == 0)
                return 0;
            const int before = m_draws->GetDrawAttribute(unsigned(s.p1), s.p2, row - 1, nullptr);
            return std::min(std::abs(v % 10 - before % 10), s.hi);
        }
        arg = AttributeCode(s.tail ? v % 10 : v);
        break;
    }
    case Src::Skip: {
        const int v = m_draws->GetAttributeSkip(unsigned(s.p1), s.code, row, nullptr);
        // Leaves the row without a point, before a rule could turn -1 into a column.
        if (v == -1)
            return -1;
        arg = AttributeCode(v);
        break;
    }
    case Src::Special:
        return -1;
    }

    int col;
    switch (s.rule) {
    case Rule::Value:
    default: {
        int v = s.src == Src::Attr ? p->GetAttribute(arg) : int(arg);
        if (s.mod)
            v %= s.mod;
        // Integer division comes before the addition, so the offset counts in columns, not in
        // units of the value.
        col = v * s.mul / s.div + s.add;
        break;
    }
    case Rule::Odd13:
        col = Rule13(p->GetParity(arg));
        break;
    case Rule::Big13:
        col = Rule13(p->GetBigSmall(arg));
        break;
    case Rule::Prime13:
        col = Rule13(p->GetPrime(arg));
        break;
    case Rule::Zone2:
        col = Zone2(p->GetZone3(arg));
        break;
    case Rule::Zone3:
        col = Zone3(p->GetZone3(arg));
        break;
    case Rule::Mod3:
        col = p->GetMod3(arg);
        break;
    case Rule::Mod3p1:
        col = p->GetMod3(arg) + 1;
        break;
    case Rule::Change: {
        if (row == 0)
            return 0;
        // Read before the next Load, which replaces the number in the parser. Afterwards the
        // parser holds the previous row.
        const int now = p->GetAttribute(arg);
        if (!Load(row - 1))
            return -1;
        col = std::abs(now - p->GetAttribute(arg));
        break;
    }
    case Rule::Ratio:
        col = RatioIndex(s.src == Src::Attr ? p->GetAttribute(arg) : int(arg));
        break;
    case Rule::Ratio9:
        col = 9 - RatioIndex(s.src == Src::Attr ? p->GetAttribute(arg) : int(arg));
        break;
    case Rule::Pattern2:
        col = PatternIndex(s.src == Src::Attr ? p->GetAttribute(arg) : int(arg), false);
        break;
    case Rule::Pattern3:
        col = PatternIndex(s.src == Src::Attr ? p->GetAttribute(arg) : int(arg), true);
        break;
    case Rule::Shape:
        col = ShapeColumn(p->GetAttribute(arg));
        break;
    case Rule::Present13:
        // The attribute answers -1 when the draw has no such value; only the two columns 1 and 3
        // are used.
        col = p->GetAttribute(arg) == -1 ? 3 : 1;
        break;
    }
    return std::clamp(col, s.lo, s.hi);
}

void CTrendMaker::FillPerDraw(const TrendTarget& grid, const Spec& spec, int n) {
    for (int row = 0; row < n; ++row) {
        const int col = DrawColumn(spec, row);
        if (col >= 0)
            grid.Point(row, col);
    }
}

// A product of 0 is kept apart in column 3, although it would otherwise count as even, small or
// divisible by 3. For 2, 5, 6 the product 60 goes to column 2 in grid 701 and to column 0 in 704.
void CTrendMaker::FillProduct(const TrendTarget& grid, unsigned gridId, int n) {
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        int col;
        if (gridId == 701)
            col = m_parse->GetParity(PARSE_PRODUCT) == 1 ? 1 : m_parse->GetAttribute(PARSE_PRODUCT) ? 2 : 3;
        else if (gridId == 702)
            col = m_parse->GetBigSmall(PARSE_PRODUCT) == 1 ? 1 : m_parse->GetAttribute(PARSE_PRODUCT) ? 2 : 3;
        else {
            const int r = m_parse->GetMod3(PARSE_PRODUCT);
            col = r == 1 || r == 2 ? r : m_parse->GetAttribute(PARSE_PRODUCT) ? 0 : 3;
        }
        grid.Point(row, col);
    }
}

void CTrendMaker::FillResidueShapeGrid(const TrendTarget& grid, unsigned gridId, int n) {
    // The index is the column of grid 1190, and each entry is a pair of digits with the same
    // residue. Entry 7 is a gap, because that column stands for draws with a repeated digit.
    static const uint8_t kPairs[13][2] = {{0, 3},       {0, 6}, {0, 9}, {1, 4}, {1, 7}, {2, 5}, {2, 8},
                                          {0xFF, 0xFF}, {3, 6}, {3, 9}, {4, 7}, {5, 8}, {6, 9}};
    for (int row = 0; row < n; ++row) {
        const uint8_t* d = Load(row);
        if (!d)
            continue;
        const int form = m_parse->GetAttribute(PARSE_FORM);
        // Meaningful for form 1 only, where exactly two digits are equal. For 5, 5, 7 the repeated
        // digit is 5 and the single one 7; grid 1195 then gives 2 * 3 + 1 = 7.
        const int repeated = (d[0] == d[1] || d[0] == d[2]) ? d[0] : d[1];
        const int single = d[0] == d[1] ? d[2] : d[0] == d[2] ? d[1] : d[0];
        int col = -1;
        if (form == 0) {
            col = gridId == 1190 ? 15 : gridId == 1191 ? 6 : gridId == 1195 ? 10 : 4;
        } else if (form == 1) {
            col = gridId == 1190   ? 7
                  : gridId == 1191 ? 3
                  : gridId == 1195 ? (repeated % 3) * 3 + single % 3
                                   : repeated % 3;
        } else {
            // Here all digits differ. For shapes 0 to 5 exactly two share a residue, so one pair
            // of the table fits: 4, 7, 2 finds entry 10.
            const int s = ResidueShape(d[0], d[1], d[2]);
            if (gridId == 1190) {
                if (s == 7)
                    col = 14;
                else if (s == 6)
                    col = 13;
                else
                    for (int k = 0; k < 13 && col < 0; ++k)
                        if (kPairs[k][0] != 0xFF && m_parse->ContainsAll(kPairs[k], 2))
                            col = k;
            } else if (gridId == 1191) {
                // Columns 0, 1 and 2 name the residue that occurs twice, 4 means all three
                // residues and 5 a single one. Columns 3 and 6 belong to the other forms.
                col = s == 4 || s == 5 ? 0 : s == 1 || s == 3 ? 1 : s == 0 || s == 2 ? 2 : s == 6 ? 4 : 5;
            } else {
                col = gridId == 1195 ? 9 : 3;
            }
        }
        if (col >= 0)
            grid.Point(row, col);
    }
}

void CTrendMaker::FillCustomOrderGrid(const TrendTarget& grid, unsigned gridId, int n) {
    char order[32];
    ReadValue(CFG_DIGIT_ARRANGEMENT, order, sizeof order);
    // Built once for all rows as digit to place; with the order 1357902468 the value 9 goes to
    // column 4. A digit missing from the setting stays at place 0.
    int place[10] = {};
    for (int d = 0; d < 10; ++d)
        for (int i = 0; i < 10 && order[i]; ++i)
            if (order[i] == char('0' + d)) {
                place[d] = i;
                break;
            }
    const AttributeCode code = kValueCodes[gridId - 1500];
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        const int v = m_parse->GetAttribute(code);
        if (v >= 0 && v <= 9)
            grid.Point(row, place[v], -1);
    }
}

void CTrendMaker::FillPartitionGrid(const TrendTarget& grid, unsigned gridId, int n) {
    const AttributeCode code = kValueCodes[gridId - 1511];
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        const int g = m_parse->GetDigitGroup(m_partitions, code);
        // Follows the headings set in AdjustLayout: with two partitions group 1 goes to column 1
        // and group 2 to column 3, otherwise the groups lie side by side from column 0.
        grid.Point(row, m_partitions == 2 ? (g == 1 ? 1 : 3) : g - 1, -1);
    }
}

void CTrendMaker::FillClassComboGrid(const TrendTarget& grid, int n) {
    uint8_t classes[3];
    ReadValue(CFG_CUSTOM_COMBINATION, classes, sizeof classes);
    const int s2 = ClassSize(classes[1]), s3 = ClassSize(classes[2]);
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        const int x1 = ClassValue(m_parse, classes[0], PARSE_POS1);
        const int x2 = ClassValue(m_parse, classes[1], PARSE_POS2);
        const int x3 = ClassValue(m_parse, classes[2], PARSE_POS3);
        // Counts the combinations with the last position running fastest. With sizes 2, 3, 3 the
        // class values 1, 2, 0 give 9 + 6 + 0 = 15.
        grid.Point(row, x1 * s2 * s3 + x2 * s3 + x3);
    }
}

void CTrendMaker::FillNeighbourGrid(const TrendTarget& grid, unsigned gridId, int n) {
    static const int kFlags[4] = {-1, 1, 16, 256};
    // The first row has nothing to compare with and is put in column 0. FillGrid guarantees at
    // least one row.
    grid.Point(0, 0);
    for (int row = 1; row < n; ++row) {
        IDrawRecord* before = m_draws->GetDraw(row - 1, DRAW_VIEW_CHART);
        if (!before || !Load(row))
            continue;
        uint8_t previous[16];
        // Copies 16 bytes, so the number buffer of a draw must be at least that long. The parser
        // holds the current row meanwhile.
        std::memcpy(previous, before->GetNumbers(), sizeof previous);
        grid.Point(row, m_parse->CountNeighbours(previous, kFlags[gridId - 5460]));
    }
}

void CTrendMaker::FillDistanceGrid(const TrendTarget& grid, int n) {
    grid.Point(0, 0);
    for (int row = 1; row < n; ++row) {
        IDrawRecord* a = m_draws->GetDraw(row, DRAW_VIEW_CHART);
        IDrawRecord* b = m_draws->GetDraw(row - 1, DRAW_VIEW_CHART);
        if (!a || !b)
            continue;
        const uint8_t *x = a->GetNumbers(), *y = b->GetNumbers();
        const int d = std::abs(x[0] - y[0]) + std::abs(x[1] - y[1]) + std::abs(x[2] - y[2]);
        // Total distances of 0 to 2 share column 0, and 19 or more share column 17. From 3, 4, 5
        // to 0, 9, 5 the distance is 8, which gives column 6.
        grid.Point(row, d < 2 ? 0 : std::min(d - 2, 17));
    }
}

void CTrendMaker::FillTestMatchGrid(const TrendTarget& grid, unsigned gridId, int n) {
    // Compares each draw with the test number of the row before, while grid 3000 below uses the
    // test number of the same row.
    if (gridId == 3006) {
        grid.Point(0, 0, -1);
        for (int row = 1; row < n; ++row) {
            IDrawRecord* a = m_draws->GetDraw(row, DRAW_VIEW_CHART);
            IDrawRecord* b = m_draws->GetDraw(row - 1, DRAW_VIEW_CHART);
            if (a && b)
                grid.Point(row, DigitsAmong(a->GetNumbers(), b->GetNumbers() + 5));
        }
        return;
    }
    for (int row = 0; row < n; ++row) {
        IDrawRecord* a = m_draws->GetDraw(row, DRAW_VIEW_CHART);
        // Ends the whole filling, not just this row, at the first draw without a test number.
        if (!a || !HasTestNumber(a->GetNumbers()))
            return;
        grid.Point(row, DigitsAmong(a->GetNumbers(), a->GetNumbers() + 5));
    }
}

void CTrendMaker::FillTestRepeatGrid(const TrendTarget& grid, int n) {
    for (int row = 0; row < n; ++row) {
        IDrawRecord* a = m_draws->GetDraw(row, DRAW_VIEW_CHART);
        if (!a || !HasTestNumber(a->GetNumbers()))
            return;
        const uint8_t* d = a->GetNumbers();
        const int t = DigitsAmong(d, d + 5);
        IDrawRecord* before = row > 0 ? m_draws->GetDraw(row - 1, DRAW_VIEW_CHART) : nullptr;
        const int p = before ? DigitsAmong(d, before->GetNumbers()) : 0;
        // The row is the number of matches with the draw's own test number, the column those with
        // the previous draw, both capped at 2. One test match and no repeat give column 2; two or
        // more of either give column 4.
        static const int kColumns[3][3] = {{0, 1, 4}, {2, 3, 4}, {4, 4, 4}};
        grid.Point(row, kColumns[std::min(t, 2)][std::min(p, 2)]);
    }
}

void CTrendMaker::FillTestGrid(const TrendTarget& grid, unsigned gridId, int n) {
    // Grids 3010 to 3015 plot how far the draw and its test number lie apart and end at the first
    // missing test number. The others just show equal or different.
    const bool stops = gridId >= 3010 && gridId <= 3015;
    for (int row = 0; row < n; ++row) {
        IDrawRecord* draw = m_draws->GetDraw(row, DRAW_VIEW_CHART);
        if (!draw)
            continue;
        const uint8_t* numbers = draw->GetNumbers();
        if (stops && !HasTestNumber(numbers))
            return;
        // The same query of the draw (k = 0) and of its test number (k = 1).
        int a[2] = {}, b[2] = {};
        for (int k = 0; k < 2; ++k) {
            // Moves the parser from the draw to the test number five bytes on, so the same query
            // can serve both.
            m_parse->SetNumber(numbers + 5 * k);
            if (gridId >= 3010) {
                const AttributeCode codes[6] = {PARSE_POS1,    PARSE_POS2, PARSE_POS3,
                                                PARSE_SUMTAIL, PARSE_SPAN, PARSE_SUM};
                if (gridId <= 3015)
                    a[k] = m_parse->GetAttribute(codes[gridId - 3010]);
                else if (gridId == 3020)
                    a[k] = m_parse->GetAttribute(m_comparison);
                else if (gridId == 3021)
                    a[k] = m_parse->GetParity(m_comparison);
                else if (gridId == 3022)
                    a[k] = m_parse->GetBigSmall(m_comparison);
                else if (gridId == 3023)
                    a[k] = m_parse->GetZone3(m_comparison);
                else if (gridId == 3024)
                    a[k] = m_parse->GetMod3(m_comparison);
                else if (gridId == 3025)
                    a[k] = m_parse->GetPrime(m_comparison);
                else
                    a[k] = m_parse->GetAttribute(ParseSumZone(int(gridId) - 3027));
            } else if (gridId == 3001) {
                a[k] = m_parse->CountParity(0);
            } else if (gridId == 3002) {
                a[k] = m_parse->CountBigSmall(0);
            } else if (gridId == 3003) {
                // Three digits fall into three classes, so if two counts agree the third does too.
                // Grids that leave b at 0 pass that half of the comparison.
                a[k] = m_parse->CountZone3(0), b[k] = m_parse->CountZone3(1);
            } else if (gridId == 3004) {
                a[k] = m_parse->CountMod3(0), b[k] = m_parse->CountMod3(1);
            } else {
                a[k] = m_parse->CountPrime(0);
            }
        }
        // Differences are capped at column 19, because sums can lie up to 27 apart. In the other
        // grids column 1 means equal and column 3 different.
        if (stops)
            grid.Point(row, std::min(std::abs(a[0] - a[1]), 19));
        else
            grid.Point(row, a[0] == a[1] && b[0] == b[1] ? 1 : 3);
    }
}

int CTrendMaker::FillGrid(IComponent* component, unsigned gridId, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const int n = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    // With no rows the grid is left untouched, which lets the fillers draw row 0 without a check
    // of their own.
    if (n < 1)
        return 1;
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    const Catalogue& catalogue = TheCatalogue();
    const auto found = catalogue.find(gridId);
    // An id outside the catalogue gets no points, and its statistics are switched off.
    if (found == catalogue.end()) {
        if (grid.Grid())
            grid.Grid()->DisableStatistics(TRUE);
        return 1;
    }
    const Spec& spec = found->second;
    if (spec.src != Src::Special) {
        FillPerDraw(grid, spec, n);
        return 1;
    }
    // The test-number grids leave out the forecast row unless it is the day's test draw.
    int testRows = n;
    if (!m_draws->GetSpecialDraw(0) && m_draws->GetForecastRow())
        testRows = n - 1;
    // The ranges are wider than the ids in use, but the lookup above has already sorted out the
    // gaps. Grid 3006 takes all rows, since it reads the test number of the row before.
    if (gridId == 701 || gridId == 702 || gridId == 704)
        FillProduct(grid, gridId, n);
    else if (gridId >= 1190 && gridId <= 1196)
        FillResidueShapeGrid(grid, gridId, n);
    else if (gridId >= 1500 && gridId <= 1504)
        FillCustomOrderGrid(grid, gridId, n);
    else if (gridId >= 1511 && gridId <= 1515)
        FillPartitionGrid(grid, gridId, n);
    else if (gridId == 1543)
        FillClassComboGrid(grid, n);
    else if (gridId >= 5460 && gridId <= 5463)
        FillNeighbourGrid(grid, gridId, n);
    else if (gridId == 5500)
        FillDistanceGrid(grid, n);
    else if (gridId == 3006)
        FillTestMatchGrid(grid, gridId, n);
    else if (gridId == 3000)
        FillTestMatchGrid(grid, gridId, testRows);
    else if (gridId == 3040)
        FillTestRepeatGrid(grid, testRows);
    else
        FillTestGrid(grid, gridId, testRows);
    return 1;
}

} // namespace trichart
