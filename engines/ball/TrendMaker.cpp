/*
 * Turns numeric grid ids into trend charts of a lottery's draws, plotted row by row. FillTrendGrid
 * handles some ids itself and asks FamilyOf for a recipe for the rest, then runs it over the rows
 * and plots the columns it returns. GetGridLayoutId and AdjustGridLayout decode the same ids to
 * choose a shared layout and to title and size it, so a column formula and its column count have
 * to change together. Attach comes first, because it caches the number count m_n and highest
 * number m_h. Parser values belong to the row loaded last, so Load(r) precedes reading them.
 */
#include "engines/ball/TrendMaker.h"
#include "engines/core/ColumnRules.h"
#include "engines/core/LayoutEdit.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGrid.h"
#include "interfaces/IParse.h"
#include "interfaces/Lottery.h"
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace chartcore;

namespace ballchart {

namespace {

const char* const kPositions[] = {"第一位", "第二位", "第三位", "第四位",
                                  "第五位", "第六位", "第七位", "第八位"};
const char* const kShort[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
const char* const kSuffixes[] = {"号码走势图", "号码", "号码", "号码", "号码", "号码", "号码振幅"};
// Indexed by the last two digits of a remainder grid id. Entries 10, 11 and 12 have to match
// FamilyOf, which reads PARSE_SUMTAIL, PARSE_SPAN and PARSE_SUM for those digits.
const char* const kRemainderHeads[] = {"第一位", "第二位", "第三位", "第四位", "第五位", "第六位", "第七位",
                                       "第八位", "",       "",       "合值",   "边距",   "和值"};
const char* const kClasses[] = {"奇数", "偶数", "大数", "小数", "质数", "合数",
                                "0路",  "1路",  "2路",  "D数",  "Z数",  "X数"};
const char* const kSpacingPairs[] = {"1-2", "2-3", "3-4", "4-5", "5-6", "6-7", "7-8"};
const char* const kSpacingSuffixes[] = {"走势图", "", "", "", "", "", "振幅走势图"};
// The first index is the relation group, the id's tens digit halved; the second is the state.
// kStateLabels runs parallel to it and kGroupCodes shares the group index, so reorder all three
// together.
const char* const kStateCaptions[5][3] = {
    {"邻", "孤", "传"}, {"复", "隔", "中"}, {"热", "温", "冷"}, {"重", "斜", "跳"}, {"升", "平", "降"}};
const char* const kStateLabels[5][3] = {
    {"L", "G", "C"}, {"F", "G", "Z"}, {"R", "W", "L"}, {"C", "X", "T"}, {"↑", "—", "↓"}};
const unsigned kGroupCodes[5] = {0x1000001, 0x1000002, 0x1000004, 0x1000008, 0x1000010};
// Parallel to kClasses, both indexed by id - 51440. The codes are not evenly spaced, which is why
// they are listed instead of computed from the id.
const AttributeCode kClassSums[12] = {0xFFFF1240, 0xFFFF1242, 0xFFFF1244, 0xFFFF1246, 0xFFFF1248, 0xFFFF1249,
                                      0xFFFF1250, 0xFFFF1251, 0xFFFF1252, 0xFFFF1253, 0xFFFF1254, 0xFFFF1255};
constexpr unsigned kOmissionGroup = 0x1000010, kOmissionSingle = 0x2000001;

bool IsBall(IDrawData* draws) {
    return draws && draws->GetFamily(DRAW_VIEW_ANALYSIS) == int(FAMILY_BALL);
}

} // namespace

// The upper limit of 8 matches the eight entries of kPositions. Without draws both sizes become 0,
// so loops over m_n do nothing.
int CTrendMaker::Attach(IDrawData* draws, IParse* parse, IConfig* config) {
    CChartMakerBase::Attach(draws, parse, config);
    m_n = draws ? std::clamp(draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, 8) : 0;
    m_h = draws ? std::clamp(draws->GetMaxNumber(DRAW_VIEW_ANALYSIS), 0, 99) : 0;
    return 1;
}

// Gives null when the row has no record, so callers test the pointer before indexing it. m_draws
// itself has to be set already.
const uint8_t* CTrendMaker::Numbers(int row) {
    IDrawRecord* draw = m_draws->GetDraw(row, DRAW_VIEW_CHART);
    return draw ? draw->GetNumbers() : nullptr;
}

// Reads the pattern's decimal digits as digits of a base 2 or base 3 number. For two numbers,
// pattern 21 with ternary set gives 3 * 2 + 1 = 7, and pattern 11 without it gives 2 * 1 + 1 = 3.
// Three numbers go to PatternIndex; other number counts give column 0.
int CTrendMaker::GetPatternColumn(int pattern, int ternary) {
    const int k = m_draws ? m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    if (k == 2) {
        const int d1 = pattern / 10 % 10, d2 = pattern % 10;
        return ternary ? 3 * d1 + d2 : 2 * d1 + d2;
    }
    if (k == 3)
        return PatternIndex(pattern, ternary != 0);
    return 0;
}

// Takes three counts packed as decimal digits and tells how they are spread: 300 gives 0, 210
// gives 1, 111 gives 2. When the counts add up to three, two leading ones force the last to be
// one, so c needs no test.
int CTrendMaker::GetCountShape(int counts) {
    const int a = counts / 100 % 10, b = counts / 10 % 10, c = counts % 10;
    if (a == 3 || b == 3 || c == 3)
        return 0;
    return a == 1 && b == 1 ? 2 : 1;
}

// The column is the position of the packed counts in an ascending list of the ways to split two or
// three numbers over three classes. Reversed mirrors it: for three numbers 210 is at index 8 and
// becomes 10 - 1 - 8 = 1. Other number counts give -1.
int CTrendMaker::GetCountPatternColumn(int counts, int reversed) {
    static const int kTwo[] = {2, 11, 20, 101, 110, 200};
    static const int kThree[] = {3, 12, 21, 30, 102, 111, 120, 201, 210, 300};
    const int k = m_draws ? m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    if (k != 2 && k != 3)
        return -1;
    const int* list = k == 2 ? kTwo : kThree;
    const int size = k == 2 ? 6 : 10;
    int i = -1;
    for (int j = 0; j < size; ++j)
        if (list[j] == counts)
            i = j;
    return reversed ? size - 1 - i : i;
}

// Decodes an id into a recipe without reading a draw; the functions stored in the Family do that
// later, row by row. They outlive this call, so they capture values and pointers by copy, not
// references to its locals. INT_MIN from a column function means no point for that row.
CTrendMaker::Family CTrendMaker::FamilyOf(unsigned id, int k, int family) {
    Family f;
    IParse* p = m_parse;
    IDrawData* d = m_draws;
    const bool ball = family == int(FAMILY_BALL);
    const auto plain = [&f](std::function<int(int)> column, bool hide = false) {
        f.kind = Family::Plain, f.column = std::move(column), f.hide = hide;
        return f;
    };
    // A distance recipe yields the plain number of a row; FillTrendGrid does the subtraction
    // between neighbouring rows.
    const auto distance = [&f](std::function<int(int)> value, bool hide = false) {
        f.kind = Family::Distance, f.value = std::move(value), f.hide = hide;
        return f;
    };
    // The value of an attribute of the loaded row, shifted, or one of its classes.
    const auto attribute = [&](AttributeCode code, int cls, int offset, bool hide) {
        return plain(
            [this, code, cls, offset](int r) {
                if (!Load(r))
                    return INT_MIN;
                // The offset applies only to the plain value. For a class, ClassColumn's result is
                // already the column.
                return cls == CLASS_VALUE ? m_parse->GetAttribute(code) + offset
                                          : chartcore::ClassColumn(m_parse, cls, code);
            },
            hide);
    };
    // Runs value only once row r is loaded, because the wrapped functions read the parser's
    // current row and take no row argument. It fills a Family of its own and leaves f untouched.
    const auto loaded = [this](std::function<int()> value, bool hide = false) {
        Family g;
        g.kind = Family::Plain, g.hide = hide;
        g.column = [this, value = std::move(value)](int r) { return Load(r) ? value() : INT_MIN; };
        return g;
    };
    // A class of a number the maker computed, asked with the number itself.
    const auto classOf = [p](int cls, int v) { return chartcore::ClassColumn(p, cls, AttributeCode(v)); };
    // An unloadable row counts as 0 here and not as INT_MIN, so subtracting two of these results
    // cannot overflow on the marker.
    const auto attr = [this](int r, AttributeCode code) { return Load(r) ? m_parse->GetAttribute(code) : 0; };
    const int n = m_n, h = m_h;

    // Table A.
    const unsigned x = id / 10 * 10, e = id % 10, hx = id / 100 * 100, he = id % 100;
    // The hundreds digit picks the position and the last digit is passed on as the class code, so
    // the CLASS_ constants have to agree with the id digits. Id 50304 reads PARSE_NUMBER + 3 with
    // class 4. Digit 0 plots the number itself, shifted by -1 so that number 1 falls in column 0.
    if (hx >= 50100 && hx <= 50800 && he <= 6) {
        const AttributeCode code = PARSE_NUMBER + AttributeCode((hx - 50000) / 100);
        if (he == 6)
            return distance([attr, code](int r) { return attr(r, code); }, true);
        return attribute(code, int(he), he == 0 ? -1 : 0, he == 0);
    }
    // n distinct numbers span at least n - 1, so the shift of 1 - n starts the columns at 0: with
    // five numbers a span of 4 lands in column 0.
    if (id == 51000)
        return attribute(PARSE_SPAN, CLASS_VALUE, 1 - n, true);
    if (id == 51004)
        return attribute(PARSE_SPAN, CLASS_MOD3, 0, false);
    // Three decades share one digit scheme: 0 to 5 are passed on as the class, 6 is the distance
    // to the row before, and 7 to 9 have no recipe.
    if (x == 51010 || x == 51110 || x == 51310) {
        if (e > 6)
            return f;
        const AttributeCode code = x == 51010 ? PARSE_SPANTAIL : x == 51110 ? PARSE_SUMTAIL : 0xFFFF1301;
        if (e == 6)
            return distance([attr, code](int r) { return attr(r, code); });
        return attribute(code, int(e), 0, false);
    }
    if (id == 51104)
        return attribute(PARSE_SUM, CLASS_MOD3, 0, false);
    if (id == 51107)
        return attribute(0xFFFF1409, CLASS_VALUE, -1, false);
    if (id == 51108)
        return attribute(0xFFFF1407, CLASS_VALUE, 0, false);
    if (id == 51200 || id == 51201 || id == 51204)
        return attribute(PARSE_AC, int(e), 0, id == 51200);
    if (id == 51206)
        return distance([attr](int r) { return attr(r, PARSE_AC); }, true);
    // The shift puts a value of n + 1 in column 0; with five numbers that is 6.
    if (id == 51300)
        return attribute(0xFFFF1300, CLASS_VALUE, -n - 1, true);
    if (id == 51304)
        return attribute(0xFFFF1300, CLASS_MOD3, 0, false);
    // The tens digit advances the code by one, so 53124 reads 0xFFFF3062 with class 4. Digits 2
    // and 3 are left out and fall through to the checks below.
    if (x >= 53100 && x <= 53170 && (e <= 1 || (e >= 4 && e <= 6))) {
        const AttributeCode code = 0xFFFF3060 + AttributeCode((x - 53100) / 10);
        if (e == 6)
            return distance([attr, code](int r) { return attr(r, code); }, true);
        return attribute(code, int(e), e == 0 ? -1 : 0, e == 0);
    }
    switch (id) {
    case 53180:
        return attribute(0xFFFF3068, CLASS_VALUE, 0, true);
    case 53190:
        return attribute(0xFFFF3069, CLASS_VALUE, 0, true);
    case 53200:
        return attribute(0xFFFF306A, CLASS_VALUE, -1, true);
    case 53210:
        return attribute(0xFFFF306B, CLASS_VALUE, -1, true);
    case 53220:
        return attribute(0xFFFF306C, CLASS_VALUE, -1, true);
    // Table C.
    case 52000:
        return loaded([p] { return p->CountParity(1); });
    case 52001:
        return loaded([this, p] { return GetPatternColumn(p->GetParityPattern(), 0); });
    case 52010:
        return attribute(PARSE_TWOAPART, CLASS_VALUE, 1, false);
    case 52100:
        return loaded([p] { return p->CountBigSmall(1); });
    case 52101:
        return loaded([this, p] { return GetPatternColumn(p->GetBigSmallPattern(), 0); });
    case 52200:
        return loaded([p] { return p->CountPrime(1); });
    case 52201:
        return loaded([this, p] { return GetPatternColumn(p->GetPrimePattern(), 0); });
    case 52301:
    case 52302:
    case 52303: {
        // Zones run against the id: 52301 counts zone 2 and 52303 counts zone 0. The remainder
        // grids at 52401 run with it, from residue 0 to 2.
        const int zone = int(52303 - id);
        return loaded([p, zone] { return p->CountZone3(zone); });
    }
    case 52304:
        return loaded([this, p] { return GetCountPatternColumn(p->GetZone3Pattern(0), 0); });
    case 52305:
        return loaded([this, p] { return GetPatternColumn(p->GetZone3Pattern(1), 1); });
    case 52306:
        // GetCountShape gives 0 to 2, so the points fall in columns 1 to 3.
        return loaded([this, p] { return GetCountShape(p->GetZone3Pattern(0)) + 1; });
    case 52401:
    case 52402:
    case 52403: {
        const int residue = int(id - 52401);
        return loaded([p, residue] { return p->CountMod3(residue); });
    }
    case 52404:
        return loaded([this, p] { return GetCountPatternColumn(p->GetMod3Pattern(0), 1); });
    case 52405:
        return loaded([this, p] { return GetPatternColumn(p->GetMod3Pattern(1), 1); });
    case 52406:
        return loaded([this, p] { return GetCountShape(p->GetMod3Pattern(0)) + 1; });
    // Table D.
    case 53000:
        return attribute(0xFFFF1310, CLASS_VALUE, 0, true);
    case 53021:
    case 53023:
    case 53024: {
        const AttributeCode code = id == 53021 ? 0xFFFF2024 : id == 53023 ? 0xFFFF3032 : 0xFFFF3033;
        return loaded([p, code] {
            // Takes one off the attribute and folds both ends: 1 or less lands in column 0, 5 in
            // column 4, and 8 or more in column 7.
            const int c = p->GetAttribute(code) - 1;
            return c < 1 ? 0 : c > 6 ? 7 : c;
        });
    }
    case 53022:
        return attribute(0xFFFF2025, CLASS_VALUE, 0, false);
    case 53025:
        return attribute(PARSE_FIRSTPAIRTYPE, CLASS_VALUE, -1, false);
    default:
        break;
    }
    // Table E: remainders of divisor m.
    if (id >= 53300 && id <= 54199) {
        // The hundreds give the divisor, 3 to 11, and the last two digits the quantity. Id 53711
        // is divisor 7 with r = 11, the span modulo 7.
        const int m = int(id / 100) - 530, r = int(id % 100);
        if (r <= 7)
            return loaded([p, r, m] { return p->GetModulo(PARSE_POS1 + AttributeCode(r), m); });
        if (r >= 10 && r <= 12) {
            const AttributeCode code = r == 10 ? PARSE_SUMTAIL : r == 11 ? PARSE_SPAN : PARSE_SUM;
            return loaded([p, code, m] { return p->GetModulo(code, m); });
        }
        // Both grids pass AttributeCode(-1), which AdjustGridLayout titles as the sum of the
        // remainders; 21 keeps only its last digit.
        if (r == 20)
            return loaded([p, m] { return p->GetModulo(AttributeCode(-1), m); }, true);
        if (r == 21)
            return loaded([p, m] { return p->GetModulo(AttributeCode(-1), m) % 10; });
        // Digits 30 to 40 stand for residues 0 to 10.
        if (r >= 30 && r <= 40)
            return loaded([p, r, m] { return p->GetRunStats(r - 30, m); }, true);
        // Digits 97, 98 and 99 become the negative selectors -3, -2 and -1, which cannot collide
        // with a residue. The zone grids below use the same trick with CountInZone.
        if (r >= 97)
            return loaded([p, r, m] { return p->GetRunStats(r - 100, m) + 1; }, true);
        return f;
    }
    // Table F: zones.
    if (id >= 55300 && id <= 56199) {
        const int z = int(id / 100) - 550, r = int(id % 100);
        if (r >= 1 && r <= 11) {
            // With two numbers the counts move one column to the right, so a count of 0 is plotted
            // in column 1. AdjustGridLayout likewise leaves the column count alone for n == 2.
            const int plus = n == 2 ? 1 : 0;
            return loaded([p, r, z, plus] { return p->CountInZone(r, z) + plus; });
        }
        if (r >= 97)
            return loaded([p, r, z] { return p->CountInZone(r - 100, z) + 1; }, true);
        return f;
    }
    // Table K and L: sums and differences of two positions.
    if (id > 57000 && id < 59000) {
        // Id 57126 splits into positions i = 1 and j = 2 and figure v = 6. Only pairs with i below
        // j are accepted, so a pair has a single id.
        const int i = int(id / 100 % 10), j = int(id / 10 % 10), v = int(id % 10);
        if (i < 1 || j > 7 || i >= j)
            return f;
        const auto pair = [this, i, j](int r, int kind) {
            return Load(r) ? m_parse->GetPairValue(kind, i - 1, j - 1) : INT_MIN;
        };
        // Tests the marker before calling column, because shifting or classifying INT_MIN would
        // turn a missing row into a bogus column or overflow.
        const auto of = [&](int kind, std::function<int(int)> column) {
            return plain([pair, kind, column = std::move(column)](int r) {
                const int s = pair(r, kind);
                return s == INT_MIN ? INT_MIN : column(s);
            });
        };
        // Indexed by v. Entries 0 and 2 are placeholders, since those figures return before the
        // table is read; the same holds for entry 0 of kDiffClass.
        static const int kSumClass[] = {0,          CLASS_MOD3,  0,          CLASS_PARITY,
                                        CLASS_SIZE, CLASS_ZONE3, CLASS_MOD3, CLASS_PRIME};
        static const int kDiffClass[] = {0,           0,          CLASS_PARITY, CLASS_SIZE,
                                         CLASS_ZONE3, CLASS_MOD3, CLASS_PRIME};
        if (id < 58000) {
            if (v == 8)
                return distance([pair](int r) { return pair(r, 2); });
            // The smallest sum of two different numbers is 1 + 2 = 3, so 3 is column 0. With h =
            // 33 the largest, 65, is column 62, which fits the 2 * h - 3 = 63 columns set by
            // AdjustGridLayout.
            if (v == 0)
                return of(1, [](int s) { return s - 3; });
            if (v == 2)
                return of(2, [](int t) { return t; });
            const int cls = kSumClass[v];
            return of(v == 1 ? 1 : 2, [classOf, cls](int s) { return classOf(cls, s); });
        }
        if (v == 7)
            return distance([pair](int r) { return pair(r, 5); });
        // Differences can be negative, so h - 1 is added: with h = 33 a difference of -5 goes to
        // column 27. AdjustGridLayout captions its columns by the same formula.
        if (v == 0)
            return of(3, [h](int s) { return s + h - 1; });
        // An absolute difference of 1 is column 0, so there is no column for 0.
        if (v == 8)
            return of(4, [](int a) { return a - 1; });
        if (v == 1)
            return of(5, [](int u) { return u; });
        const int cls = kDiffClass[v];
        return of(5, [classOf, cls](int u) { return classOf(cls, u); });
    }
    // Table M: omission figures.
    if ((id >= 51800 && id <= 51897) || (id >= 51900 && id <= 51997)) {
        const unsigned sense = id < 51900 ? kOmissionGroup : kOmissionSingle;
        const int pp = int(id / 10 % 10), v = int(id % 10);
        // Omission figures come straight from the draws object by row, so these functions need no
        // Load.
        const auto figure = [d, sense](int param) {
            return [d, sense, param](int r) { return d->GetDrawAttribute(sense, param, r, nullptr); };
        };
        if (pp <= 8) {
            if (v > 6)
                return f;
            // Position digits 0 to 7 ask for parameters 1 to 8, while digit 8 asks for 10, because
            // parameter 9 serves the grids ending in 90 to 97 below.
            const auto w = figure(pp <= 7 ? pp + 1 : 10);
            const bool tail = pp <= 7;
            if (v == 6)
                return distance([w](int r) { return w(r) % 10; });
            static const int kClass[] = {0, CLASS_PARITY, CLASS_SIZE, CLASS_ZONE3, CLASS_MOD3, CLASS_PRIME};
            const int cls = kClass[v];
            return plain([w, tail, cls, v, classOf](int r) {
                const int value = w(r);
                // Position figures are cut to their last digit, so 27 is plotted in column 7; the
                // figure of entry 8 is plotted whole. Parity may use the uncut value, as the last
                // digit decides it either way.
                const int t = tail ? value % 10 : value;
                if (v == 0)
                    return t;
                return classOf(cls, v == 1 ? value : t);
            });
        }
        const auto w = figure(9);
        switch (id) {
        case 51890: {
            // Ball games of five to seven numbers get a wide scale that starts at 6, so 30 goes to
            // column 24. Otherwise values up to 20 keep their own column and larger ones share
            // column 21.
            const bool wide = ball && n >= 5 && n <= 7;
            return plain([w, wide](int r) {
                const int s = w(r);
                return wide ? std::clamp(s - 6, 0, 50) : s <= 20 ? s : 21;
            });
        }
        case 51891:
        case 51991:
            return plain([w, classOf](int r) { return classOf(CLASS_PARITY, w(r)); });
        case 51894:
        case 51994:
            return plain([w, classOf](int r) { return classOf(CLASS_MOD3, w(r)); });
        case 51897:
            // Bands of three with an open last one: 14 falls in column 4, and 27 or more in column
            // 9.
            return plain([w](int r) { return std::min(w(r) / 3, 9); });
        case 51990:
            return plain([w](int r) { return std::min(w(r), 20); });
        case 51997:
            // Bands of ten: values under 20 share column 0, 20 to 29 is column 1, and 100 or more
            // is column 9.
            return plain([w](int r) { return std::clamp(w(r) / 10 - 1, 0, 9); });
        default:
            return f;
        }
    }
    // Table N: relation groups; -1 is no value.
    if (id >= 52501 && id <= 52598) {
        // The tens digit g holds both the group, g / 2, and the kind of grid: even is a figure of
        // the whole draw, odd is the state of position s. Id 52534 has g = 3 and s = 4, so it
        // reads kGroupCodes[1] with selector 0xFFFF0004.
        const int g = int(id / 10 % 10), s = int(id % 10);
        const unsigned code = kGroupCodes[g / 2];
        if (g % 2 == 0 ? (s < 1 || s > 6) : (s < 1 || s > 8))
            return f;
        unsigned selector = 0xFFFF0000u + unsigned(s);
        int form = 0; // 0 the value, 1 count pattern, 2 single pattern
        if (g % 2 == 0) {
            // Whole-draw figures replace the position selector: s of 1 to 3 gives 0xFFFF0010 to
            // 0xFFFF0012, and 4 to 6 have codes of their own. Only 4 and 5 return packed digits
            // that need a pattern lookup.
            selector = s <= 3   ? 0xFFFF0010u + unsigned(s - 1)
                       : s == 4 ? 0xFFFF0100u
                       : s == 5 ? 0xFFFF0200u
                                : 0xFFFF1000u;
            form = s == 4 ? 1 : s == 5 ? 2 : 0;
        }
        return plain([this, d, code, selector, form](int r) {
            const int v = d->GetAttributeSkip(code, selector, r, nullptr);
            // Has to come before the pattern lookups, which would take -1 apart as decimal digits.
            if (v == -1)
                return INT_MIN;
            return form == 1 ? GetCountPatternColumn(v, 1) : form == 2 ? GetPatternColumn(v, 1) : v;
        });
    }
    // Table O: neighbours of the draw before.
    if (id >= 52700 && id <= 52702) {
        const int flags = id == 52700 ? 1 : id == 52701 ? 16 : -1;
        f.kind = Family::Own;
        f.column = [this, flags](int r) {
            // The first row has no draw before it and gets a point in column 0 instead of a gap.
            if (r == 0)
                return 0;
            const uint8_t* before = Numbers(r - 1);
            return before && Load(r) ? m_parse->CountNeighbours(before, flags) : INT_MIN;
        };
        return f;
    }
    (void)k;
    // An id that no table claims returns f as it was constructed, with no column or value function
    // set.
    return f;
}

// Plots one parser attribute over the rows, with everything above 50 gathered in column 50. The
// component is cast without a check, so it has to be an ITrendGrid; FillTrendGrid has already
// ruled out null.
int CTrendMaker::FillAttributeTrend(unsigned, IComponent* component, AttributeCode code) {
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    for (int r = 0; r < count; ++r)
        if (Load(r))
            grid.Point(r, std::min(m_parse->GetAttribute(code), 50));
    if (!grid.Grid())
        return 0;
    grid.Grid()->HideEmptyColumns(16, 4);
    return 1;
}

// Starts at row 1 because the figure needs the draw before. Distances above 14 share column 14.
void CTrendMaker::FillMaxDistanceTrend(const TrendTarget& grid) {
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    for (int r = 1; r < count; ++r) {
        const uint8_t* before = Numbers(r - 1);
        if (before && Load(r))
            grid.Point(r, std::min(m_parse->GetMaxDistance(before), 14));
    }
}

// s carries two modes. Below 100 a row is compared with the single draw s rows earlier; 103
// compares it with the three draws before it taken together. The first rows, which lack that many
// predecessors, get no point.
void CTrendMaker::FillRepeatTrend(const TrendTarget& grid, int s) {
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    const int back = s > 100 ? s - 100 : s;
    for (int r = back; r < count; ++r) {
        if (s < 100) {
            const uint8_t* before = Numbers(r - back);
            if (before && Load(r))
                grid.Point(r, m_parse->CountCommon(before));
            continue;
        }
        // Indexed by number: every number of the game (up to 99) has its entry.
        bool marked[100] = {};
        // Marking numbers instead of adding up matches means a number that came in two of the
        // earlier draws counts once. A missing earlier draw is skipped and the others still count.
        // The table is declared inside the row loop, so marks do not carry over to the next row.
        for (int b = 1; b <= back; ++b)
            if (const uint8_t* before = Numbers(r - b))
                for (int j = 0; j < m_n; ++j)
                    if (before[j] < 100)
                        marked[before[j]] = true;
        const uint8_t* now = Numbers(r);
        if (!now)
            continue;
        int hits = 0;
        // The bound is tested before the lookup, so a byte of 100 or more never indexes the table.
        for (int j = 0; j < m_n; ++j)
            hits += now[j] < 100 && marked[now[j]] ? 1 : 0;
        grid.Point(r, hits);
    }
}

// The order of the tests matters: the game-specific branches come first because they override ids
// that FamilyOf also knows. The result is 1 on all paths, so it does not tell the caller whether
// anything was drawn.
int CTrendMaker::FillTrendGrid(IComponent* component, unsigned id, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    const int k = m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS);
    const int family = m_draws->GetFamily(DRAW_VIEW_ANALYSIS);
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    const bool ball = family == int(FAMILY_BALL);

    // Lottery branches: plain families of their own.
    std::function<int()> branch;
    bool hideBranch = false;
    // Two-number ball games get shifts of their own. FamilyOf has the same ids 50100, 50200 and
    // 51000 with an equal shift, but it also asks for empty columns to be hidden, which these
    // branches do not.
    if (ball && k == 2) {
        if (id == 50100 || id == 50200) {
            const AttributeCode code = PARSE_NUMBER + AttributeCode(id / 100 - 500);
            branch = [this, code] { return m_parse->GetAttribute(code) - 1; };
        } else if (id == 51000) {
            branch = [this] { return m_parse->GetAttribute(PARSE_SPAN) - 1; };
        } else if (id == 51100) {
            branch = [this] { return m_parse->GetAttribute(PARSE_SUM) - 3; };
        } else if (id == 53000) {
            branch = [this] { return m_parse->GetAttribute(0xFFFF1310) - 3; };
        }
    } else if (!ball && k == 2 && id == 51100) {
        branch = [this] { return m_parse->GetAttribute(PARSE_SUM) - 3; }, hideBranch = true;
    } else if (!ball && k == 3 && id == 51100) {
        // The smallest sum of three different numbers is 1 + 2 + 3 = 6, so it falls in column 0.
        // The cap of 44 matches the 45 columns to which AdjustGridLayout limits this grid.
        branch = [this] { return std::min(m_parse->GetAttribute(PARSE_SUM) - 6, 44); };
    }
    if (branch) {
        for (int r = 0; r < count; ++r)
            if (Load(r))
                grid.Point(r, branch());
        if (hideBranch && grid.Grid())
            grid.Grid()->HideEmptyColumns(3, 4);
        return 1;
    }
    if (id >= 51440 && id <= 51451) {
        FillAttributeTrend(id, component, kClassSums[id - 51440]);
        return 1;
    }
    if (id == 53010) {
        FillMaxDistanceTrend(grid);
        return 1;
    }
    if (id >= 53030 && id <= 53034) {
        // Gives 1 to 5 for ids 53030 to 53034. The range from 53050 adds 100 to select the
        // combined mode, so 53052 passes 103.
        FillRepeatTrend(grid, int(id - 53029));
        return 1;
    }
    if (id >= 53050 && id <= 53054) {
        FillRepeatTrend(grid, 100 + int(id - 53049));
        return 1;
    }
    const Family f = FamilyOf(id, k, family);
    if (f.kind == Family::Plain || f.kind == Family::Own) {
        for (int r = 0; r < count; ++r) {
            const int column = f.column(r);
            if (column != INT_MIN)
                grid.Point(r, column);
        }
    } else if (f.kind == Family::Distance) {
        // The first row has nothing to be compared with, so it is plotted as distance 0.
        grid.Point(0, 0);
        for (int r = 1; r < count; ++r) {
            // Both numbers are taken as plain ints because a value function may load its row into
            // the shared parser, and the second call then replaces the row of the first.
            const int now = f.value(r);
            const int before = f.value(r - 1);
            grid.Point(r, std::abs(now - before));
        }
    }
    if (f.hide && grid.Grid())
        grid.Grid()->HideEmptyColumns(f.hideFlags, 4);
    return 1;
}

// Maps grids that differ only in position, divisor or pair to one template id, so 50306 uses
// layout 50106 and 54135 uses 53330. The caller's id is only read. Ids outside the ranges are
// their own layout, and a null pointer gives 0.
uint32_t CTrendMaker::GetGridLayoutId(unsigned* gridId, int) {
    if (!gridId)
        return 0;
    const unsigned id = *gridId, x = id % 100;
    if (id >= 50100 && id <= 50806)
        return 50100 + id % 10;
    if (id >= 53300 && id <= 54999)
        return x < 20 ? 53300 : x <= 29 ? 53300 + x : x <= 90 ? 53330 : 53399;
    if (id >= 55000 && id <= 56999)
        return x <= 90 ? 55000 : 55099;
    if (id >= 51800 && id <= 51886)
        return 51800 + id % 10;
    if (id >= 51900 && id <= 51986)
        return 51900 + id % 10;
    if (id >= 53030 && id <= 53069)
        return 53030;
    if (id >= 53100 && id <= 53176)
        return 53100 + id % 10;
    if (id >= 52501 && id <= 52598) {
        // An odd tens digit marks the per-position grids, which share one template. Among the
        // others the digits 4 to 6 keep separate layouts: 52546 maps to 52506, while 52543 maps to
        // 52501.
        if (id / 10 % 2)
            return 52511;
        const unsigned u = id % 10;
        return u >= 4 && u <= 6 ? 52500 + u : 52501;
    }
    if (id >= 51440 && id <= 51451)
        return 51440;
    if (id >= 57001 && id <= 57999)
        return 57000 + id % 10;
    if (id >= 58001 && id <= 58999)
        return 58000 + id % 10;
    return id;
}

// Fits a shared template to one grid. The id in the record's head has to be the grid's own and not
// the template's, because the position, divisor and pair in the title are decoded from it. An id
// that matches no range leaves the record unchanged.
int CTrendMaker::AdjustGridLayout(LayoutRecord** record, int) {
    if (!record || !*record)
        return 1;
    LayoutRecord* rec = *record;
    const unsigned id = rec->head.id;
    const int cols = rec->head.columnCount;
    const int n = m_n, h = m_h, x = int(id % 100);
    char text[192] = {};
    const auto title = [&] { SetLayoutTitle(rec, text); };
    const bool ball = IsBall(m_draws);

    if (id >= 50100 && id <= 50806) {
        const int pos = int(id / 100) - 501, e = int(id % 10);
        if (e > 6 || pos > 7)
            return 1;
        std::snprintf(text, sizeof text, "%s%s", kPositions[pos], kSuffixes[e]), title();
        // The width is taken from column 10 because columns 0 and 11 are the two being rewritten.
        // The capacity test comes before any of these columns is touched.
        if (e == 0 && ball && cols == 12 && ColumnCapacity(rec) >= 12) {
            const int w10 = rec->columns[10].width;
            if (id == 50100)
                SetLayoutColumnWidth(rec, 0, w10), SetLayoutColumnWidth(rec, 11, -1);
            else if (id == 50200)
                SetLayoutColumnWidth(rec, 0, -1), SetLayoutColumnWidth(rec, 11, w10);
        }
        return 1;
    }
    if (id >= 53300 && id <= 54999) {
        const int m = int(id / 100) - 530;
        if (x < 20) {
            if (x > 12)
                return 1;
            std::snprintf(text, sizeof text, m <= 4 ? "%s除%d余" : "%s除%d余数", kRemainderHeads[x], m),
                title();
            // Remainders of m run from 0 to m - 1, hence m columns: id 53402 is titled for the
            // third position with divisor 4 and gets four.
            SetLayoutColumnCount(rec, m);
        } else if (x == 99) {
            std::snprintf(text, sizeof text, n < 4 ? "除%d未出数" : "除%d未出余数数", m), title();
        } else if (x == 98) {
            std::snprintf(text, sizeof text, "除%d最大邻断", m), title();
        } else if (x == 97) {
            std::snprintf(text, sizeof text, "除%d最大邻出", m), title();
        } else if (x >= 30) {
            std::snprintf(text, sizeof text, cols > 3 ? "除%d余%d个数" : "除%d余%d", m, x - 30), title();
        } else if (x == 20) {
            std::snprintf(text, sizeof text, "除%d余数和值", m), title();
        } else if (x == 21) {
            std::snprintf(text, sizeof text, "除%d余数合值", m), title();
        }
        return 1;
    }
    if ((id >= 51800 && id <= 51886) || (id >= 51900 && id <= 51986)) {
        const int entry = int(id / 10 % 10);
        if (entry > 8)
            return 1;
        const bool single = id >= 51900;
        if (entry < 8)
            std::snprintf(text, sizeof text, "%s%s", kPositions[entry],
                          single ? "单遗尾"
                          : ball ? "遗漏值尾"
                                 : "组遗尾");
        else
            std::snprintf(text, sizeof text, "%s",
                          single ? "单选遗漏合值"
                          : ball ? "号码遗漏合值"
                                 : "组选遗漏合值");
        // strncat's limit excludes the terminating zero, so one byte is held back for it.
        if (id % 10 == 6)
            std::strncat(text, "距离", sizeof text - std::strlen(text) - 1);
        title();
        return 1;
    }
    if (id >= 53030 && id <= 53049) {
        std::snprintf(text, sizeof text, cols < 4 ? "前第%d期" : "与前第%d期重复个数", int(id) - 53029),
            title();
        return 1;
    }
    if (id >= 53050 && id <= 53069) {
        std::snprintf(text, sizeof text, cols < 4 ? "前%d期" : "与前%d期重复个数", int(id) - 53049), title();
        return 1;
    }
    if (id >= 53100 && id <= 53176) {
        const int e = int(id % 10);
        if (e > 6)
            return 1;
        if (id >= 53170)
            std::snprintf(text, sizeof text, "%d-1邻位间距%s", n, kSpacingSuffixes[e]);
        else
            std::snprintf(text, sizeof text, "%s邻位间距%s", kSpacingPairs[(id - 53100) / 10],
                          kSpacingSuffixes[e]);
        title();
        return 1;
    }
    if (id == 51100) {
        // Counts the possible sums of n different numbers from 1 to h. With h = 10 and n = 3 this
        // is 10 + 7 + 5 = 22, matching the sums 6 to 27. The limit of 45 pairs with the cap of 44
        // in FillTrendGrid.
        int c = h;
        for (int i = 1; i <= n - 1; ++i)
            c += h - 2 * i - 1;
        SetLayoutColumnCount(rec, std::min(c, 45));
        return 1;
    }
    if (id == 53010) {
        // Only ever narrows the template: h = 11 and n = 5 give 7 columns if it has more than
        // that.
        if (h - n + 1 < cols)
            SetLayoutColumnCount(rec, h - n + 1);
        return 1;
    }
    if (id >= 55000 && id <= 56999) {
        const int z = int(id / 100) - 550;
        if (x == 99)
            std::snprintf(text, sizeof text, n < 4 ? "%d分区断区数" : "%d分区断区个数", z);
        else if (x == 98)
            std::snprintf(text, sizeof text, "%d分区最大邻断", z);
        else if (x == 97)
            std::snprintf(text, sizeof text, "%d分区最大邻出", z);
        else {
            const uint32_t zone = m_parse ? m_parse->GetNumberZone(z, x) : 0;
            // The zone's first number is in the low 16 bits and its last in the high 16, both
            // inclusive, so 0x00080005 holds 8 - 5 + 1 = 4 numbers.
            const int w = int(zone >> 16) - int(zone & 0xFFFF) + 1;
            if (n == 2) {
                std::snprintf(text, sizeof text, "%d-%d分区个数", z, x);
            } else {
                // A zone can't contain more hits than it has numbers or than are drawn, and a
                // count of 0 needs a column too. Four zone numbers with five drawn give 5 columns.
                // The caption then grows with the room available.
                const int want = w < n ? w + 1 : n + 1;
                SetLayoutColumnCount(rec, want);
                std::snprintf(text, sizeof text,
                              want > 6    ? "%d分区之第%d分区个数"
                              : want >= 5 ? "%d-%d分区个数"
                                          : "%d-%d分区数",
                              z, x);
            }
        }
        title();
        return 1;
    }
    if (id >= 52501 && id <= 52598) {
        const int g = int(id / 10 % 10), s = int(id % 10), group = g / 2;
        if (g % 2 == 0) {
            const char* const* c = kStateCaptions[group];
            if (s == 4)
                std::snprintf(text, sizeof text, "组选%s%s%s", c[0], c[1], c[2]);
            else if (s == 5)
                std::snprintf(text, sizeof text, "单选%s%s%s", c[0], c[1], c[2]);
            else if (s == 6)
                std::snprintf(text, sizeof text, "%s%s%s形态", c[0], c[1], c[2]);
            else if (s >= 1 && s <= 3)
                std::snprintf(text, sizeof text, "%s码个数", c[s - 1]);
            else
                return 1;
            title();
        } else {
            if (s < 1 || s > 8)
                return 1;
            std::snprintf(text, sizeof text, "%s", kPositions[s - 1]), title();
            // Position grids have one column per state, so the column heads come from the group's
            // captions and labels.
            for (int i = 0; i < 3; ++i)
                SetColumnTexts(rec, i, kStateCaptions[group][i], kStateLabels[group][i]);
        }
        return 1;
    }
    if (id >= 51440 && id <= 51451) {
        std::snprintf(text, sizeof text, "所有%s号码的和", kClasses[id - 51440]), title();
        return 1;
    }
    if (id > 57000 && id < 59000) {
        const int i = int(id / 100 % 10), j = int(id / 10 % 10), e = int(id % 10);
        // Bounds both digits to 1 to 8, since they index kPositions and kShort right below.
        if (i < 1 || i > 8 || j < 1 || j > 8)
            return 1;
        const char *a = kPositions[i - 1], *b = kPositions[j - 1], *sa = kShort[i - 1], *sb = kShort[j - 1];
        if (id < 58000) {
            if (e == 0)
                SetLayoutColumnCount(rec, 2 * h - 3);
            if (e <= 1)
                std::snprintf(text, sizeof text, "%s＋%s", a, b);
            else if (e == 2)
                std::snprintf(text, sizeof text, "%s＋%s尾数", a, b);
            else if (e == 8)
                std::snprintf(text, sizeof text, "%s＋%s尾数距离", a, b);
            else
                std::snprintf(text, sizeof text, "%s＋%s尾数", sa, sb);
        } else {
            if (e == 0) {
                // Covers the differences from 1 - h to h - 1. Below -9 a letter replaces the two
                // digits to keep the caption short: -10 becomes -A and -32 becomes -W. The index v
                // + h - 1 has to stay equal to the shift in FamilyOf, or points would appear under
                // the wrong caption.
                for (int v = 1 - h; v <= h - 1; ++v) {
                    char caption[16];
                    if (v >= -9)
                        std::snprintf(caption, sizeof caption, "%d", v);
                    else
                        std::snprintf(caption, sizeof caption, "-%c", char('A' + (-v - 10)));
                    SetColumnTexts(rec, v + h - 1, caption, caption);
                    SetLayoutColumnWidth(rec, v + h - 1, v == 0 ? 0 : 20);
                }
                SetLayoutColumnCount(rec, 2 * h - 1);
                std::snprintf(text, sizeof text, "%s－%s", a, b);
            } else if (e == 1) {
                std::snprintf(text, sizeof text, "%s－%s绝对值尾", a, b);
            } else if (e <= 6) {
                std::snprintf(text, sizeof text, "%s－%s绝对值尾", sa, sb);
            } else if (e == 7) {
                std::snprintf(text, sizeof text, "%s－%s绝对值尾距离", a, b);
            } else {
                // The largest absolute difference is the highest number minus the lowest, and 0
                // has no column. With numbers 1 to 33 that leaves 32 columns. Without draws the
                // lowest number is taken as 1.
                SetLayoutColumnCount(rec, h - (m_draws ? m_draws->GetMinNumber(DRAW_VIEW_ANALYSIS) : 1));
                std::snprintf(text, sizeof text, "%s－%s绝对值", a, b);
            }
        }
        title();
        return 1;
    }
    return 1;
}

// Lists the ids by the same series that FamilyOf and FillTrendGrid decode, so a grid added there
// needs an entry here as well. The list does not depend on the attached game.
std::vector<unsigned> CTrendMaker::KnownGrids() {
    std::vector<unsigned> ids;
    const auto range = [&ids](unsigned a, unsigned b) {
        for (unsigned i = a; i <= b; ++i)
            ids.push_back(i);
    };
    const auto add = [&ids](std::initializer_list<unsigned> list) { ids.insert(ids.end(), list); };
    for (unsigned pp = 1; pp <= 8; ++pp)
        range(50000 + 100 * pp, 50006 + 100 * pp);
    add({51000, 51004}), range(51010, 51016), add({51100, 51104, 51107, 51108}), range(51110, 51116);
    add({51200, 51201, 51204, 51206, 51300, 51304}), range(51310, 51316), range(51440, 51451);
    add({52000, 52001, 52010, 52100, 52101, 52200, 52201}), range(52301, 52306), range(52401, 52406);
    add({53000}), range(53021, 53025);
    for (unsigned kk = 0; kk <= 7; ++kk)
        add({53100 + 10 * kk, 53101 + 10 * kk, 53104 + 10 * kk, 53105 + 10 * kk, 53106 + 10 * kk});
    add({53180, 53190, 53200, 53210, 53220});
    for (unsigned m = 3; m <= 11; ++m) {
        const unsigned b = 53000 + 100 * m;
        range(b, b + 7), range(b + 10, b + 12), add({b + 20, b + 21}), range(b + 30, b + 40),
            range(b + 97, b + 99);
    }
    for (unsigned z = 3; z <= 11; ++z) {
        const unsigned b = 55000 + 100 * z;
        range(b + 1, b + 11), range(b + 97, b + 99);
    }
    for (unsigned base : {57000u, 58000u})
        for (unsigned i = 1; i <= 7; ++i)
            for (unsigned j = i + 1; j <= 7; ++j)
                range(base + 100 * i + 10 * j, base + 100 * i + 10 * j + 8);
    for (unsigned base : {51800u, 51900u}) {
        for (unsigned pp = 0; pp <= 8; ++pp)
            range(base + 10 * pp, base + 10 * pp + 6);
        add({base + 90, base + 91, base + 94, base + 97});
    }
    // Odd groups have eight positions and even ones six figures, the same limits FamilyOf tests.
    for (unsigned g = 0; g <= 9; ++g)
        range(52500 + 10 * g + 1, 52500 + 10 * g + (g % 2 ? 8 : 6));
    range(52700, 52702), add({53010}), range(53030, 53034), range(53050, 53054);
    // The series are appended out of numeric order, 53100 before 52501 for one, so the ascending
    // order of the result comes from this sort.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace ballchart
