/*
 * Marks one column per draw row in the trend grids and supplies their layout ids and titles.
 * FillTrendGrid sends class sums and distance grids to their own loops; for other ids it asks
 * FamilyOf for closures that turn a row into a column or value, and runs them over the rows. Most
 * closures load the row into the shared m_parse, so a result must be read before the next Load.
 * FamilyOf, GetGridLayoutId, Title and KnownGrids decode the same id scheme and have to change
 * together.
 */
#include "engines/positional/TrendMaker.h"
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

namespace fivechart {

namespace {

// Value classes: the column a class of a value is marked in.
enum Class {
    // Table A in FamilyOf passes the last digit of a grid id straight in as a class, so these
    // codes have to agree with digits 0 to 5.
    CLS_VALUE = CLASS_VALUE,
    CLS_PARITY = CLASS_PARITY,
    CLS_SIZE = CLASS_SIZE,
    CLS_ZONE3 = CLASS_ZONE3,
    CLS_MOD3 = CLASS_MOD3,
    CLS_PRIME = CLASS_PRIME
};

const char* const kPositions[] = {"第一位", "第二位", "第三位", "第四位", "第五位",
                                  "第六位", "第七位", "第八位", "第九位"};
const char* const kShort[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
// Indexed by the last digit of ids up to 1106, in the order of the class codes, with the distance
// grid last at 6.
const char* const kAttributes[] = {"数字", "奇偶", "大小", "大中小", "012路", "质合", "距离"};
// Runs in the order of ids 1440 to 1451 and parallel to kClassSums: entry k titles the grid that
// is filled from code k.
const char* const kClasses[] = {"奇数", "偶数", "大数", "小数", "质数", "合数",
                                "0路",  "1路",  "2路",  "D数",  "Z数",  "X数"};
const char* const kStateCaptions[5][3] = {
    {"邻", "孤", "传"}, {"复", "隔", "中"}, {"热", "温", "冷"}, {"重", "斜", "跳"}, {"升", "平", "降"}};
const char* const kStateLabels[5][3] = {
    {"L", "G", "C"}, {"F", "G", "Z"}, {"R", "W", "L"}, {"C", "X", "T"}, {"↑", "—", "↓"}};
// Shares its index with the two state tables above. Ids 2541 to 2543 have group digit 4, hence
// index 2: code 4 and the third row of captions.
const unsigned kGroupCodes[5] = {1, 2, 4, 8, 16};
const AttributeCode kClassSums[12] = {0xFFFF1240, 0xFFFF1242, 0xFFFF1244, 0xFFFF1246, 0xFFFF1248, 0xFFFF1249,
                                      0xFFFF1250, 0xFFFF1251, 0xFFFF1252, 0xFFFF1253, 0xFFFF1254, 0xFFFF1255};

// The index is id / 100 - 1: id 305 gives 2, the third position, and 1006 gives 9, the first tail
// entry.
const char* Head(int index) { // heads of ids up to 1106
    static const char* const kTail[] = {"合值", "跨度"};
    return index < 9 ? kPositions[index] : kTail[index - 9];
}
// Takes the offset within a remainder block, in the same order as RemainderCode. Here the tail
// starts at 8, not at 9 as in Head.
const char* RemainderHead(int index) {
    static const char* const kTail[] = {"合值", "跨度", "和值"};
    return index < 8 ? kPositions[index] : kTail[index - 8];
}
// Attribute i of the remainder grids.
AttributeCode RemainderCode(int i) {
    return i < 8    ? PARSE_NUMBER + AttributeCode(i + 1)
           : i == 8 ? PARSE_SUMTAIL
           : i == 9 ? PARSE_SPAN
                    : PARSE_SUM;
}

} // namespace

// Leaves the row's draw in m_parse for the reads that follow; false means there is nothing to read
// for that row.
bool CTrendMaker::Load(int row) {
    return LoadRow(row) != nullptr;
}

// A row that cannot be loaded counts as 0, so a distance next to it is measured from 0 and the
// point is still drawn.
int CTrendMaker::Attr(int row, AttributeCode code) {
    return Load(row) ? m_parse->GetAttribute(code) : 0;
}

int CTrendMaker::ClassColumn(int cls, AttributeCode arg) {
    return chartcore::ClassColumn(m_parse, cls, arg);
}

// Maps a grid id to the way its rows are computed, without computing any. The closures capture
// this or the analyser pointer, so they must not outlive the maker or its services. An id that no
// test matches returns the Family as constructed.
CTrendMaker::Family CTrendMaker::FamilyOf(unsigned id, int n, int family) {
    Family f;
    // A plain column function returns INT_MIN for a row that gets no point; FillTrendGrid skips
    // it.
    const auto plain = [&f](std::function<int(int)> column) {
        f.kind = Family::Plain, f.column = std::move(column);
    };
    // The value function gives one row's number, and FillTrendGrid takes the difference of
    // neighbouring rows. The default clamp is so large that it has no effect on ordinary values.
    const auto distance = [&f](std::function<int(int)> value, int clamp = 1 << 30) {
        f.kind = Family::Distance, f.value = std::move(value), f.clamp = clamp;
    };
    // A class of an analyser attribute, or its value.
    const auto attribute = [&](AttributeCode code, int cls, int offset = 0) {
        // The offset shifts plain values alone; a class column is used as ClassColumn returns it.
        plain([this, code, cls, offset](int r) {
            return Load(r)
                       ? (cls == CLS_VALUE ? m_parse->GetAttribute(code) + offset : ClassColumn(cls, code))
                       : INT_MIN;
        });
    };
    // A class of a number the maker computed.
    const auto number = [&](std::function<int(int)> value, int cls) {
        plain([this, value = std::move(value), cls](int r) {
            // INT_MIN is passed on before classification, or a missing row would be given a class.
            // The computed number itself goes into the AttributeCode argument here, not the code
            // of an attribute.
            const int v = value(r);
            return v == INT_MIN ? INT_MIN : cls == CLS_VALUE ? v : ClassColumn(cls, AttributeCode(v));
        });
    };
    const auto loaded = [this](std::function<int()> value) {
        return [this, value = std::move(value)](int r) { return Load(r) ? value() : INT_MIN; };
    };
    IParse* p = m_parse;

    // Table A: positions, sum tail, span and AC value by variant.
    const unsigned x = id / 100 * 100, e = id % 100;
    if (((x >= 100 && x <= 800) || x == 1000 || x == 1100 || x == 1300) && e <= 6) {
        const AttributeCode code = x <= 800    ? PARSE_NUMBER + AttributeCode(x / 100)
                                   : x == 1000 ? PARSE_SUMTAIL
                                   : x == 1100 ? PARSE_SPAN
                                               : PARSE_AC;
        if (e == 6)
            distance([this, code](int r) { return Attr(r, code); });
        else
            attribute(code, int(e), e == 0 && x == 1300 ? -1 : 0);
        return f;
    }
    if (id == 1200) {
        // For the ball family the columns start k further on: with five positions k is 2 and a sum
        // of 20 is marked in column 18. Elsewhere k stays 0 and no columns are hidden.
        int k = 0;
        if (family == int(FAMILY_BALL))
            k = n == 2 ? 1 : n == 5 ? 2 : n == 6 ? 3 : n == 7 ? 5 : 0;
        attribute(PARSE_SUM, CLS_VALUE, -k);
        if (k)
            f.hideFlags = 3;
        return f;
    }
    if (id == 1204)
        return attribute(PARSE_SUM, CLS_MOD3), f;
    // Distances above 27 are gathered in column 27.
    if (id == 1206)
        return distance([this](int r) { return Attr(r, PARSE_SUM); }, 27), f;
    if (id >= 1213 && id <= 1219) // Table B: sum zones
        return attribute(PARSE_SUMZONE3 + (id - 1213), CLS_VALUE, id == 1213 ? 0 : -1), f;
    // FillTrendGrid handles these ids and the next group before it calls FamilyOf; the Own kind
    // tells any other caller that no row function exists.
    if (id >= 1440 && id <= 1451)
        return f.kind = Family::Own, f;
    if (id == 1500 || id == 1504 || (id >= 1510 && id <= 1516))
        return f.kind = Family::Own, f;
    // Table E: remainders.
    for (unsigned m = 3; m <= 5; ++m) {
        // Each divisor has a block of 20 ids: 1700 for 3, 1720 for 4 and 1740 for 5. Id 1728 is
        // offset 8 of the second block, the sum tail modulo 4.
        const unsigned base = 1700 + (m - 3) * 20;
        if (id >= base && id <= base + 10) {
            const AttributeCode code = RemainderCode(int(id - base));
            // Remainders of 3 are marked in columns 1 to 3, those of 4 and 5 from column 0.
            const int offset = m == 3 ? 1 : 0;
            return plain(loaded([p, code, m, offset] { return p->GetModulo(code, int(m)) + offset; })), f;
        }
        if (id == base + 11)
            return plain(loaded([p, m] { return p->GetModulo(AttributeCode(-1), int(m)); })), f;
        if (id == base + 12)
            return plain(loaded([p, m] { return p->GetModulo(AttributeCode(-1), int(m)) % 10; })), f;
        // One grid per remainder: 1733 to 1736 for divisor 4 and 1753 to 1757 for divisor 5. With
        // fewer than three positions the count moves one column to the right.
        if (m >= 4 && id >= base + 13 && id < base + 13 + m) {
            const int rest = int(id - base - 13), extra = n < 3 ? 1 : 0;
            return plain(loaded([p, rest, m, extra] { return p->GetRunStats(rest, int(m)) + extra; })), f;
        }
    }
    // Table F: counts.
    switch (id) {
    case 2000:
        return plain(loaded([p] { return p->CountParity(1); })), f;
    case 2100:
        return plain(loaded([p] { return p->CountBigSmall(1); })), f;
    case 2200:
        return plain(loaded([p] { return p->CountPrime(1); })), f;
    case 2301:
    case 2302:
    case 2303:
        // The zone argument runs against the ids, 2301 asking for 2 and 2303 for 0, whereas the
        // remainder counts below run with them.
        return plain(loaded([p, z = int(2303 - id)] { return p->CountZone3(z); })), f;
    case 2401:
    case 2402:
    case 2403:
        return plain(loaded([p, z = int(id - 2401)] { return p->CountMod3(z); })), f;
    default:
        break;
    }
    // Table G: patterns, repeats and runs.
    if (id == 2010)
        return attribute(PARSE_TWOAPART, CLS_VALUE, 1), f;
    if (id == 2710)
        return attribute(PARSE_FIRSTPAIRTYPE, CLS_VALUE), f;
    if (id >= 2800 && id <= 2807) {
        const AttributeCode code = PARSE_DISTINCT + (id - 2800);
        static const int kOffsets[8] = {-1, 0, -1, 1, -1, 1, -1, 1};
        const int offset = kOffsets[id - 2800];
        // These three have offset -1, so a value of 0 would give column -1; the floor puts it in
        // column 0 together with 1.
        const bool floor0 = id == 2802 || id == 2804 || id == 2806;
        plain(loaded([p, code, offset, floor0] {
            const int v = p->GetAttribute(code) + offset;
            return floor0 ? std::max(v, 0) : v;
        }));
        if (id == 2801)
            f.hideFlags = 3;
        return f;
    }
    // Table H: diagonal neighbours of the previous draw.
    if (id >= 2700 && id <= 2702) {
        const int flags = id == 2700 ? 1 : id == 2701 ? 16 : -1;
        f.kind = Family::Plain;
        // The first row has no draw before it. The flag makes FillTrendGrid mark column 0 there
        // and start at row 1, so r - 1 below stays a valid index.
        f.firstRowZero = true;
        f.column = [this, flags](int r) {
            IDrawRecord* before = m_draws->GetDraw(r - 1, DRAW_VIEW_CHART);
            if (!before || !Load(r))
                return INT_MIN;
            return m_parse->CountNeighbours(before->GetNumbers(), flags);
        };
        return f;
    }
    // Table I: banker, sum tail and span.
    if (id >= 5560 && id <= 5562)
        return plain(loaded([p, code = PARSE_SUMTAILBANKER + (id - 5560)] {
                   // A value of -1 is marked in column 3 and any other in column 1; column 2 stays
                   // unused.
                   return p->GetAttribute(code) == -1 ? 3 : 1;
               })),
               f;
    if (id == 5563 || id == 5564)
        return attribute(PARSE_SUMTAILBANKER + (id - 5560), CLS_VALUE), f;
    // Table J: digit occurrences.
    if (id >= 5570 && id <= 5579) {
        plain(loaded([p, d = int(id - 5570)] { return p->CountValue(d); }));
        f.hideFlags = 3;
        return f;
    }
    // Table K and L: sums and differences of two positions.
    if (id > 3000 && id < 5000) {
        // The digits after the thousands are first position, second position and variant: 3125 is
        // positions 1 and 2 with variant 5, the three-zone class.
        const int i = int(id / 100 % 10), j = int(id / 10 % 10), v = int(id % 10);
        const bool sums = id < 4000;
        // Requiring i < j admits each pair once; 3215, for instance, is refused. The variant
        // limits also keep v inside the class tables.
        if (i < 1 || j <= i || j > 7 || v > (sums ? 8 : 7))
            return f;
        // Ids count positions from 1 but GetPairValue takes them from 0. The kind selects the
        // figure: sums use 1 or 2, differences 3 or 4.
        const auto pair = [this, i, j](int kind) {
            return [this, i, j, kind](int r) {
                return Load(r) ? m_parse->GetPairValue(kind, i - 1, j - 1) : INT_MIN;
            };
        };
        if (sums) {
            static const int kClass[9] = {CLS_VALUE, CLS_MOD3, CLS_VALUE, CLS_PARITY, CLS_SIZE,
                                          CLS_ZONE3, CLS_MOD3, CLS_PRIME, CLS_VALUE};
            if (v == 8)
                distance(pair(2));
            else
                number(pair(v <= 1 ? 1 : 2), kClass[v]);
        } else {
            static const int kClass[8] = {CLS_VALUE, CLS_VALUE, CLS_PARITY, CLS_SIZE,
                                          CLS_ZONE3, CLS_MOD3,  CLS_PRIME,  CLS_VALUE};
            if (v == 0)
                number(
                    [q = pair(3)](int r) {
                        // Shifts the signed difference so that -9 falls in column 0 and 9 in
                        // column 18. INT_MIN must pass unshifted, or the caller would no longer
                        // recognise it as a missing row.
                        const int d = q(r);
                        return d == INT_MIN ? d : d + 9;
                    },
                    CLS_VALUE);
            else if (v == 7)
                distance(pair(4));
            else
                number(pair(4), kClass[v]);
        }
        return f;
    }
    // Table M: omission figures, no row loaded.
    if ((id >= 1800 && id <= 1999)) {
        // The block selects the sense argument, then come entry and variant: 1823 has sense 16,
        // entry 2 and variant 3, so it asks for parameter 3 and marks the three-zone class of the
        // figure's last digit.
        const int sense = id < 1900 ? 16 : 1;
        const int pp = int(id / 10 % 10), v = int(id % 10);
        const auto figure = [this, sense](int param) {
            return [this, sense, param](int r) {
                return m_draws->GetDrawAttribute(unsigned(sense), param, r, nullptr);
            };
        };
        if (pp <= 8 && v <= 6) {
            const auto w = figure(pp <= 7 ? pp + 1 : 10);
            static const int kClass[6] = {CLS_VALUE, CLS_PARITY, CLS_SIZE, CLS_ZONE3, CLS_MOD3, CLS_PRIME};
            // The other classes of entries 0 to 7 use the last digit. Parity can take the whole
            // figure, as a number and its last digit are both odd or both even; entry 8 is used as
            // it comes.
            if (v == 6)
                distance([w](int r) { return w(r) % 10; });
            else if (v == 1 || pp == 8)
                number(w, kClass[v]);
            else
                number([w](int r) { return w(r) % 10; }, kClass[v]);
            return f;
        }
        if (pp == 9) {
            const auto w = figure(9);
            switch (id) {
            case 1890:
                return number([w](int r) { return std::min(w(r), 21); }, CLS_VALUE), f;
            case 1990:
                return number([w](int r) { return std::min(w(r), 20); }, CLS_VALUE), f;
            case 1891:
            case 1991:
                return number(w, CLS_PARITY), f;
            case 1894:
            case 1994:
                return number(w, CLS_MOD3), f;
            case 1897:
                // Groups figures by threes, with the last column open: 14 gives 4, and anything
                // from 27 upwards gives 9.
                return number([w](int r) { return std::min(w(r) / 3, 9); }, CLS_VALUE), f;
            case 1997:
                // Groups by tens with both ends open: below 20 gives 0, 35 gives 2, and 100 or
                // more gives 9.
                return number([w](int r) { return std::clamp(w(r) / 10 - 1, 0, 9); }, CLS_VALUE), f;
            default:
                return f;
            }
        }
        return f;
    }
    // Table N: relation groups, no row loaded.
    if (id >= 2501 && id <= 2598) {
        // An even group digit selects one of three states, an odd one a position from 1 to 8. Id
        // 2522 has g = 2 and s = 2, so code 2 with selector 0xFFFF0011; id 2513 has code 1 with
        // selector 0xFFFF0003.
        const int g = int(id / 10 % 10), s = int(id % 10);
        const unsigned code = kGroupCodes[g / 2];
        if (g % 2 == 0 ? (s < 1 || s > 3) : (s < 1 || s > 8))
            return f;
        const unsigned selector = g % 2 == 0 ? 0xFFFF0010u + unsigned(s - 1) : 0xFFFF0000u + unsigned(s);
        plain([this, code, selector](int r) {
            const int v = m_draws->GetAttributeSkip(code, selector, r, nullptr);
            // A skip of -1 means no figure here and becomes INT_MIN, so the row gets no point.
            return v == -1 ? INT_MIN : v;
        });
        return f;
    }
    return f;
}

// Marks the attribute's value itself as the column; a row that cannot be loaded is left without a
// point.
void CTrendMaker::FillAttributeTrend(unsigned, IComponent* component, AttributeCode code) {
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    for (int r = 0; r < count; ++r)
        if (Load(r))
            grid.Point(r, m_parse->GetAttribute(code));
    if (grid.Grid())
        grid.Grid()->HideEmptyColumns(16, 4);
}

// The variant is the grid id minus 1500. Each takes the sum of the position-by-position changes
// from the draw above and marks that sum, its last digit or a class of one of them.
void CTrendMaker::FillDistanceTrend(unsigned, IComponent* component, int variant) {
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    // The upper limit of 8 matches the arrays now and prev below.
    const int n = std::clamp(m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, 8);
    // Copies the digits out, because loading the second row replaces the first in the analyser.
    const auto positions = [this, n](int r, int* out) {
        if (!Load(r))
            return false;
        for (int k = 0; k < n; ++k)
            out[k] = m_parse->GetAttribute(PARSE_NUMBER + AttributeCode(k + 1));
        return true;
    };
    int before = 0; // d mod 10 of the row above; 0 before row 1
    for (int r = 1; r < count; ++r) {
        int now[8], prev[8];
        if (!positions(r, now) || !positions(r - 1, prev))
            continue;
        int d = 0;
        for (int k = 0; k < n; ++k)
            d += std::abs(now[k] - prev[k]);
        // Going from 1 2 3 to 9 2 9 gives d = 8 + 0 + 6 = 14 and t = 4. Variant 4 then marks 14 %
        // 3 + 1 = 3, variant 10 marks 4 and variant 11, for an even sum, marks 3.
        const int t = d % 10;
        int column;
        switch (variant) {
        case 0:
            column = d;
            break;
        case 4:
            column = d % 3 + 1;
            break;
        case 10:
            column = t;
            break;
        case 11:
            column = d % 2 ? 1 : 3;
            break;
        case 12:
            column = ClassColumn(CLS_SIZE, AttributeCode(t));
            break;
        case 13:
            column = ClassColumn(CLS_ZONE3, AttributeCode(t));
            break;
        case 14:
            column = ClassColumn(CLS_MOD3, AttributeCode(t));
            break;
        case 15:
            column = ClassColumn(CLS_PRIME, AttributeCode(t));
            break;
        default:
            // Variant 16 ends up here: the change of the last digit against the row above, so 7
            // after 2 gives 5. In row 1 it equals t, as before starts at 0.
            column = std::abs(t - before);
            break;
        }
        // Must follow the switch, which still needs the previous row's digit. A skipped row leaves
        // it unchanged.
        before = t;
        grid.Point(r, column);
    }
    if (variant == 0 && grid.Grid())
        grid.Grid()->HideEmptyColumns(3, 4);
}

// Returns 1 on every path, including missing services or an unknown grid, so the result does not
// tell whether points were drawn.
int CTrendMaker::FillTrendGrid(IComponent* component, unsigned gridId, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const int n = m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS);
    const int family = m_draws->GetFamily(DRAW_VIEW_ANALYSIS);
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    // These two groups must be caught before FamilyOf, whose Own result would lead to the last
    // branch and leave the grid empty.
    if (gridId >= 1440 && gridId <= 1451) {
        FillAttributeTrend(gridId, component, kClassSums[gridId - 1440]);
        return 1;
    }
    if (gridId == 1500 || gridId == 1504 || (gridId >= 1510 && gridId <= 1516)) {
        FillDistanceTrend(gridId, component, int(gridId - 1500));
        return 1;
    }
    const Family f = FamilyOf(gridId, n, family);
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    if (f.kind == Family::Plain) {
        if (f.firstRowZero)
            grid.Point(0, 0);
        for (int r = f.firstRowZero ? 1 : 0; r < count; ++r) {
            const int column = f.column(r);
            if (column != INT_MIN)
                grid.Point(r, column);
        }
    } else if (f.kind == Family::Distance) {
        // The first row has no predecessor and is marked as distance 0.
        grid.Point(0, 0);
        for (int r = 1; r < count; ++r) {
            // Both values are fetched afresh for each row, and the second call loads row r - 1, so
            // the analyser does not hold row r afterwards.
            const int now = f.value(r);
            const int before = f.value(r - 1);
            grid.Point(r, std::min(std::abs(now - before), f.clamp));
        }
    } else {
        // No row function exists for this id: no points are placed and the grid's statistics are
        // switched off.
        if (grid.Grid())
            grid.Grid()->DisableStatistics(TRUE);
        return 1;
    }
    if (f.hideFlags && grid.Grid())
        grid.Grid()->HideEmptyColumns(f.hideFlags, 4);
    return 1;
}

// Lets grids that differ in position or pair share one layout, keeping the variant digit: 305 uses
// 105 and 3125 uses 3005. An id outside the groups is its own layout. The caller's id is read but
// not changed.
uint32_t CTrendMaker::GetGridLayoutId(unsigned* gridId, int) {
    if (!gridId)
        return 0;
    const unsigned id = *gridId;
    if (id <= 1106)
        return 100 + id % 10;
    if (id > 3000 && id < 4000)
        return 3000 + id % 10;
    if (id > 4000 && id < 5000)
        return 4000 + id % 10;
    if (id >= 1440 && id <= 1451)
        return 1440;
    if (id >= 1700 && id <= 1710)
        return 1700;
    if (id >= 1720 && id <= 1730)
        return 1720;
    if (id >= 1740 && id <= 1750)
        return 1740;
    // 1733 is absent from the test because it is the shared layout and reaches the final return
    // unchanged.
    if ((id >= 1734 && id <= 1736) || (id >= 1753 && id <= 1757))
        return 1733;
    if (id == 1712 || id == 1732 || id == 1752)
        return 1712;
    if (id >= 1800 && id <= 1886)
        return 1800 + id % 10;
    if (id >= 1900 && id <= 1986)
        return 1900 + id % 10;
    if (id >= 5570 && id <= 5579)
        return 5570;
    // Even group digits share the layout for state counts, odd ones the layout for single
    // positions.
    if (id >= 2501 && id <= 2598)
        return id / 10 % 2 ? 2511 : 2501;
    return id;
}

// An empty result means the id has no title of its own, and AdjustGridLayout then keeps the one in
// the layout. The buffer starts zeroed so that a branch that writes nothing yields this.
std::string CTrendMaker::Title(unsigned id, int columnCount) {
    char text[128] = {};
    const bool ball = m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) == int(FAMILY_BALL);
    if (id >= 100 && id <= 1106) {
        if (id % 10 <= 6)
            std::snprintf(text, sizeof text, "%s%s", Head(int(id / 100 - 1)), kAttributes[id % 10]);
    } else if (id > 3000 && id < 5000) {
        const int i = int(id / 100 % 10), j = int(id / 10 % 10), e = int(id % 10);
        if (i < 1 || i > 8 || j < 1 || j > 8)
            return {};
        const char* a = kPositions[i - 1];
        const char* b = kPositions[j - 1];
        if (id < 4000) {
            if (e <= 1)
                std::snprintf(text, sizeof text, "%s＋%s", a, b);
            else if (e == 2)
                std::snprintf(text, sizeof text, "%s＋%s尾数", a, b);
            else if (e == 8)
                std::snprintf(text, sizeof text, "%s＋%s尾数距离", a, b);
            else
                std::snprintf(text, sizeof text, "%s＋%s尾数", kShort[i - 1], kShort[j - 1]);
        } else {
            if (e == 0)
                std::snprintf(text, sizeof text, "%s－%s", a, b);
            else if (e == 1)
                std::snprintf(text, sizeof text, "%s－%s绝对值", a, b);
            else if (e == 7)
                std::snprintf(text, sizeof text, "%s－%s绝对值距离", a, b);
            else
                std::snprintf(text, sizeof text, "%s－%s绝对值", kShort[i - 1], kShort[j - 1]);
        }
    } else if (id >= 1440 && id <= 1451) {
        std::snprintf(text, sizeof text, "所有%s号码的和", kClasses[id - 1440]);
    } else if (id >= 1700 && id <= 1710) {
        std::snprintf(text, sizeof text, "%s除3余", RemainderHead(int(id - 1700)));
    } else if (id >= 1720 && id <= 1730) {
        std::snprintf(text, sizeof text, "%s除4余", RemainderHead(int(id - 1720)));
    } else if (id >= 1740 && id <= 1750) {
        std::snprintf(text, sizeof text, "%s除5余数", RemainderHead(int(id - 1740)));
    } else if ((id >= 1733 && id <= 1736) || (id >= 1753 && id <= 1757)) {
        // Recovers divisor and remainder from the id: 1735 gives 2 / 20 + 4 = 4 and 5 - 3 = 2,
        // while 1754 gives 21 / 20 + 4 = 5 and 4 - 3 = 1.
        std::snprintf(text, sizeof text, "除%d余%d个数", int(id - 1733) / 20 + 4, int(id % 10) - 3);
    } else if (id == 1712 || id == 1732 || id == 1752) {
        std::snprintf(text, sizeof text, "除%d余数合", int(id - 1712) / 20 + 3);
    } else if ((id >= 1800 && id <= 1886) || (id >= 1900 && id <= 1986)) {
        const int entry = int(id / 10 % 10);
        const bool whole = id < 1900;
        const char* suffix = whole ? (ball ? "整遗尾" : "组遗尾") : (ball ? "分遗尾" : "单遗尾");
        const char* sum =
            whole ? (ball ? "整体遗漏合值" : "组选遗漏合值") : (ball ? "分位遗漏合值" : "单选遗漏合值");
        if (entry < 8)
            std::snprintf(text, sizeof text, "%s%s", kPositions[entry], suffix);
        else
            std::snprintf(text, sizeof text, "%s", sum);
        // Appends behind the title already written, limited to the space left in the buffer.
        if (id % 10 == 6)
            std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), "%s", "距离");
    } else if (id >= 5570 && id <= 5579) {
        // Layouts of fewer than four columns get the shorter wording; both formats take the one
        // digit.
        std::snprintf(text, sizeof text, columnCount < 4 ? "%d个数" : "数字%d个数", int(id - 5570));
    } else if (id >= 2501 && id <= 2598) {
        const int g = int(id / 10 % 10), s = int(id % 10);
        if (g % 2 == 0 && s >= 1 && s <= 3)
            std::snprintf(text, sizeof text, "%s码个数", kStateCaptions[g / 2][s - 1]);
        else if (g % 2 == 1 && s >= 1 && s <= 8)
            std::snprintf(text, sizeof text, "%s", kPositions[s - 1]);
    }
    return text;
}

int CTrendMaker::AdjustGridLayout(LayoutRecord** record, int) {
    if (!record || !*record)
        return 1;
    LayoutRecord* r = *record;
    const unsigned id = r->head.id;
    const std::string title = Title(id, r->head.columnCount);
    if (!title.empty())
        SetLayoutTitle(r, title.c_str());
    // Position grids of all five groups share layout 2511, so the three column captions and labels
    // are set per group: 2573 has group digit 7, halved to 3, and takes the fourth row of each
    // table.
    if (id >= 2501 && id <= 2598 && id / 10 % 2 == 1 && id % 10 >= 1 && id % 10 <= 8) {
        const int g = int(id / 10 % 10) / 2;
        for (int k = 0; k < 3; ++k)
            SetColumnTexts(r, k, kStateCaptions[g][k], kStateLabels[g][k]);
    }
    return 1;
}

// Lists the ids by hand in ascending order; a grid added to FamilyOf has to be added here as well.
std::vector<unsigned> CTrendMaker::KnownGrids() {
    std::vector<unsigned> ids;
    const auto range = [&ids](unsigned a, unsigned b) {
        for (unsigned i = a; i <= b; ++i)
            ids.push_back(i);
    };
    for (unsigned x : {100u, 200u, 300u, 400u, 500u, 600u, 700u, 800u})
        range(x, x + 6);
    range(1000, 1006), range(1100, 1106);
    ids.push_back(1200), ids.push_back(1204), ids.push_back(1206);
    range(1213, 1219), range(1300, 1306), range(1440, 1451);
    ids.push_back(1500), ids.push_back(1504), range(1510, 1516);
    range(1700, 1712), range(1720, 1736), range(1740, 1757);
    for (unsigned p = 0; p <= 8; ++p)
        range(1800 + 10 * p, 1806 + 10 * p);
    for (unsigned i : {1890u, 1891u, 1894u, 1897u})
        ids.push_back(i);
    for (unsigned p = 0; p <= 8; ++p)
        range(1900 + 10 * p, 1906 + 10 * p);
    for (unsigned i : {1990u, 1991u, 1994u, 1997u})
        ids.push_back(i);
    ids.push_back(2000), ids.push_back(2010), ids.push_back(2100), ids.push_back(2200);
    range(2301, 2303), range(2401, 2403);
    // Follows the rule in FamilyOf: odd groups have eight positions, even ones three states.
    for (unsigned g = 0; g <= 9; ++g)
        range(2500 + 10 * g + 1, 2500 + 10 * g + (g % 2 ? 8 : 3));
    range(2700, 2702), ids.push_back(2710), range(2800, 2807);
    // Covers the 21 pairs i < j of seven positions, with nine variants for sums and, in the next
    // loop, eight for differences.
    for (unsigned i = 1; i <= 7; ++i)
        for (unsigned j = i + 1; j <= 7; ++j)
            range(3000 + 100 * i + 10 * j, 3008 + 100 * i + 10 * j);
    for (unsigned i = 1; i <= 7; ++i)
        for (unsigned j = i + 1; j <= 7; ++j)
            range(4000 + 100 * i + 10 * j, 4007 + 100 * i + 10 * j);
    range(5560, 5564), range(5570, 5579);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace fivechart
