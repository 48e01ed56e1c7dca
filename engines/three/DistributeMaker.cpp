/*
 * Turns each draw of three digits into glyphs in the columns of the values it has. Fill checks its
 * inputs, looks the grid id up in kOwnFills and picks a filler. Fillers that read parsed
 * attributes call Load for a row first, because the parser answers for the number set last.
 * CountingFill serves the grids that yield three column numbers per draw and takes a member
 * function that computes them. GetLayoutId and AdjustLayout prepare the matching layout, so the
 * column counts and digit order set there have to agree with the columns computed here.
 */
#include "engines/three/DistributeMaker.h"
#include "engines/core/DigitGroups.h"
#include "engines/core/LayoutEdit.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace chartcore;

namespace trichart {

namespace {
const AttributeCode kPositions[3] = {PARSE_POS1, PARSE_POS2, PARSE_POS3};
// Fill accepts just the ids listed here and KnownGrids hands out the same list, so a new grid
// needs an entry here as well as a case in Fill.
const unsigned kOwnFills[] = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008, 1000011,
                              1000012, 1000013, 1000014, 1000020, 1000021, 1000022, 1000030, 1000040, 1000045,
                              1000050, 1000055, 1000060, 1000061, 1000065, 1000066, 1000070, 1000075, 1000076,
                              1000078, 1000079, 1000080, 1000100, 1000200, 1000300, 1000301, 1000302, 1000303,
                              1000310, 1000311, 1000312, 1000320, 1000321, 1000322, 1000330, 1000331, 1000332,
                              1000340, 1000341, 1000342, 1000350, 1000351, 1000352, 1000363, 1000364, 1000365,
                              1000366, 1000367, 1000373, 1000374, 1000375, 1000380};

// The attribute class of the skip-based grids by the grid id's tens.
int SkipClass(unsigned id) {
    // 1000321 has the tens digit 2 and gives class 1; 1000352 has 5 and gives class 8 through the
    // default. The units digit is left for FillSkipWanted.
    switch ((id / 10) % 10) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 4;
    default:
        return 8;
    }
}
// Meant for 1000300 to 1000303, which give 1, 2, 4 and 8 in turn. The subtraction is unsigned, so
// a smaller id would wrap round before the remainder is taken.
int OwnClass(unsigned id) {
    static const int kClasses[4] = {1, 2, 4, 8};
    return kClasses[(id - 1000300) % 4];
}
} // namespace

std::vector<unsigned> CDistributeMaker::KnownGrids() {
    return std::vector<unsigned>(std::begin(kOwnFills), std::end(kOwnFills));
}

// The remainder grids share one layout and the partition grids another, so 1000365 answers
// 1000360. AdjustLayout supplies what differs between the grids of a family.
uint32_t CDistributeMaker::GetLayoutId(unsigned gridId) const {
    if (gridId >= 1000360 && gridId <= 1000369)
        return 1000360;
    if (gridId >= 1000370 && gridId <= 1000379)
        return 1000370;
    return gridId;
}

// Edits the record in place according to the id in its head; the second argument is not used. A
// null record changes nothing, and the answer is 1 in either case.
int CDistributeMaker::AdjustLayout(LayoutRecord** record, int) {
    LayoutRecord* r = record ? *record : nullptr;
    if (!r)
        return 1;
    const uint32_t g = r->head.id;
    char title[64];
    // The last digit of the id is the divisor: 1000365 gets five columns, one for each remainder
    // from 0 to 4 that ModuloValues can produce.
    if (g >= 1000360 && g <= 1000369) {
        std::snprintf(title, sizeof title, "除%d分布图", int(g % 10));
        SetLayoutTitle(r, title);
        SetLayoutColumnCount(r, int(g % 10));
    } else if (g >= 1000370 && g <= 1000379) {
        std::snprintf(title, sizeof title, g % 10 <= 3 ? "%d分区分布" : "%d分区分布图", int(g % 10));
        SetLayoutTitle(r, title);
        SetLayoutColumnCount(r, int(g % 10));
    } else if (g == 1000380) {
        // Column i is headed with character i of the configured order. Fill stores the same place
        // numbers in m_arrangement, which is what puts a digit's glyph under its own heading.
        char order[32];
        ReadValue(CFG_DIGIT_ARRANGEMENT, order, sizeof order);
        for (int i = 0; i < 10; ++i)
            SetColumnFirstChars(r, i, order[i], order[i]);
    }
    return 1;
}

// Besides returning the digits, this points the parser at the row, and later parser queries answer
// for it until the next Load. On null the parser still holds an earlier number, so a caller has to
// skip the row.
const uint8_t* CDistributeMaker::Load(int row) {
    IDrawRecord* draw = m_draws->GetDraw(row, DRAW_VIEW_CHART);
    if (!draw)
        return nullptr;
    m_parse->SetNumber(draw->GetNumbers());
    return draw->GetNumbers();
}

// Without a forecast row one row is added after the last draw, so 30 draws give 31 rows. The added
// row may have no draw behind it, which FillSkipWanted allows for.
int CDistributeMaker::SkipRows() const {
    return m_draws->GetDrawCount(DRAW_VIEW_CHART) + (m_draws->GetForecastRow() ? 0 : 1);
}

// For each row, lets the given member function compute three column numbers, tallies them and
// draws one glyph per column hit, together with its count. Values outside the grid's columns are
// dropped, so a value function can return -1 for nothing to show.
void CDistributeMaker::CountingFill(const DistributeTarget& grid, int n, int styles,
                                    void (CDistributeMaker::*values)(int, const uint8_t*, int*, unsigned),
                                    unsigned id) {
    std::vector<int> counts(size_t(grid.Columns()), 0);
    for (int row = 0; row < n; ++row) {
        const uint8_t* digits = Load(row);
        if (!digits)
            continue;
        // Left unset here, so a value function must write all three entries.
        int v[3];
        (this->*values)(row, digits, v, id);
        // The buffer is shared by all rows and has to be cleared, or hits of earlier rows would
        // add up.
        std::fill(counts.begin(), counts.end(), 0);
        for (int x : v)
            if (x >= 0 && x < grid.Columns())
                ++counts[size_t(x)];
        for (int col = 0; col < grid.Columns(); ++col) {
            const int c = counts[size_t(col)];
            if (c <= 0)
                continue;
            // With three styles each column owns three glyphs, one per hit count. Digits 3, 3 and
            // 7 give glyph 3 * 3 + 2 - 1 = 10 in column 3 and glyph 21 in column 7. Three values
            // can't push the count past 3, so the index stays within the column's own glyphs.
            grid.Image(row, col, styles == 3 ? col * 3 + c - 1 : col * styles);
            grid.Count(row, col, c);
        }
    }
}

// The table maps a grid id to three attribute codes and an offset. The offset 9 moves signed
// differences of two digits from -9..9 to columns 0..18, so -4 lands in column 5. An id without an
// entry, such as 1000001, falls through to the three digits themselves.
void CDistributeMaker::AttributeValues(int, const uint8_t*, int* out, unsigned id) {
    static const struct {
        unsigned id;
        AttributeCode codes[3];
        int add;
    } kTable[] = {{1000075, {PARSE_SUM12TAIL, PARSE_SUM13TAIL, PARSE_SUM23TAIL}, 0},
                  {1000078, {PARSE_ABSDIFF12, PARSE_ABSDIFF13, PARSE_ABSDIFF23}, 0},
                  {1000080, {PARSE_PRODUCT12TAIL, PARSE_PRODUCT13TAIL, PARSE_PRODUCT23TAIL}, 0},
                  {1000076, {PARSE_SUM12, PARSE_SUM13, PARSE_SUM23}, 0},
                  {1000079, {PARSE_DIFF12, PARSE_DIFF13, PARSE_DIFF23}, 9}};
    for (const auto& entry : kTable)
        if (entry.id == id) {
            for (int k = 0; k < 3; ++k)
                out[k] = m_parse->GetAttribute(entry.codes[k]) + entry.add;
            return;
        }
    for (int k = 0; k < 3; ++k)
        out[k] = m_parse->GetAttribute(kPositions[k]);
}

// Gives the absolute change of each position against the row before: 7, 0, 2 followed by 5, 0, 9
// yields 2, 0 and 7. The first row, or one whose predecessor has no draw, is compared with 0, 0, 0
// and so shows its own digits.
void CDistributeMaker::ChangeValues(int row, const uint8_t* digits, int* out, unsigned) {
    uint8_t before[3] = {0, 0, 0};
    if (row > 0)
        if (IDrawRecord* previous = m_draws->GetDraw(row - 1, DRAW_VIEW_CHART))
            std::memcpy(before, previous->GetNumbers(), 3);
    for (int k = 0; k < 3; ++k)
        out[k] = std::abs(int(digits[k]) - int(before[k]));
}

// The divisor is the last digit of the id, so 1000364 takes each position modulo 4.
void CDistributeMaker::ModuloValues(int, const uint8_t*, int* out, unsigned id) {
    for (int k = 0; k < 3; ++k)
        out[k] = m_parse->GetModulo(kPositions[k], int(id % 10));
}

// Groups count from 1 and columns from 0, hence the subtraction. The last digit of the id is the
// number of groups.
void CDistributeMaker::GroupValues(int, const uint8_t*, int* out, unsigned id) {
    for (int k = 0; k < 3; ++k)
        out[k] = m_parse->GetDigitGroup(int(id % 10), kPositions[k]) - 1;
}

// Reads the places that Fill works out just before it starts CountingFill for this grid. A digit
// above 9 has no place and becomes -1, which CountingFill drops.
void CDistributeMaker::ArrangedValues(int, const uint8_t* digits, int* out, unsigned) {
    for (int k = 0; k < 3; ++k)
        out[k] = digits[k] <= 9 ? m_arrangement[digits[k]] : -1;
}

// Parameters 1 to 3 of the omission query give the three values, and only their last digit picks
// the column: an omission of 23 goes to column 3.
void CDistributeMaker::OmissionTailValues(int row, const uint8_t*, int* out, unsigned id) {
    const unsigned cls = id == 1000061 ? 0x10 : 1;
    for (int k = 0; k < 3; ++k)
        out[k] = m_draws->GetDrawAttribute(cls, k + 1, row, nullptr) % 10;
}

// Writes plain numbers rather than glyphs. The five query parameters are not consecutive, so the
// column index can't stand in for them; the first three columns are blue and the last two red.
void CDistributeMaker::FillOmissionValues(const DistributeTarget& grid, unsigned id, int n) {
    const unsigned cls = id == 1000060 ? 0x10 : 1;
    const int params[5] = {1, 2, 3, 9, 10};
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < 5; ++col)
            grid.Int(row, col, m_draws->GetDrawAttribute(cls, params[col], row, nullptr), GRID_CELL_INT,
                     col < 3 ? 0xFF0000 : 0x0000FF);
}

// Each digit owns three glyphs, and the answer -1 takes the third: digit 4 with -1 shows glyph 4 *
// 3 + 2 = 14. A repeated digit just sets the same cell to the same glyph again.
void CDistributeMaker::FillSkipStates(const DistributeTarget& grid, unsigned id, int n) {
    const unsigned cls = id == 1000002 ? 1 : id == 1000003 ? 2 : id == 1000004 ? 4 : 8;
    for (int row = 0; row < n; ++row) {
        IDrawRecord* draw = m_draws->GetDraw(row, DRAW_VIEW_CHART);
        if (!draw)
            continue;
        const uint8_t* digits = draw->GetNumbers();
        for (int k = 0; k < 3; ++k) {
            const int d = digits[k];
            int s = m_draws->GetAttributeSkip(cls, unsigned(d), row, nullptr);
            if (s == -1)
                s = 2;
            grid.Image(row, d, d * 3 + s);
        }
    }
}

void CDistributeMaker::FillSkipText(const DistributeTarget& grid, unsigned id) {
    FillDigitGroupRows(m_draws, grid, unsigned(OwnClass(id)));
}

// Shows every digit whose skip value equals the last digit of the id, whether it was drawn or not.
// For 1000331 that is class 2 and the value 1. Drawn digits get the second glyph of their pair, so
// digit 6 shows glyph 13 if drawn and 12 if not.
void CDistributeMaker::FillSkipWanted(const DistributeTarget& grid, unsigned id) {
    const unsigned cls = unsigned(SkipClass(id));
    const int wanted = int(id % 10);
    const int rows = SkipRows();
    for (int row = 0; row < rows; ++row) {
        IDrawRecord* draw = m_draws->GetDraw(row, DRAW_VIEW_CHART);
        // The row after the last draw may have no digits; its matches are then shown as not drawn.
        const uint8_t* digits = draw ? draw->GetNumbers() : nullptr;
        for (int d = 0; d < 10; ++d) {
            if (m_draws->GetAttributeSkip(cls, unsigned(d), row, nullptr) != wanted)
                continue;
            const bool drawn = digits && (digits[0] == d || digits[1] == d || digits[2] == d);
            grid.Image(row, d, d * 2 + (drawn ? 1 : 0));
        }
    }
    if (grid.Grid())
        grid.Grid()->EnableForecast(FALSE);
}

// Every digit has a plain glyph, one for a neighbour and one for a full run. The plain glyph goes
// in first and is replaced afterwards, so the order of the calls matters.
void CDistributeMaker::FillNeighbours(const DistributeTarget& grid, int n) {
    for (int row = 0; row < n; ++row) {
        const uint8_t* digits = Load(row);
        if (!digits)
            continue;
        bool marked[10] = {};
        int counts[10] = {};
        for (int k = 0; k < 3; ++k)
            if (digits[k] <= 9)
                marked[digits[k]] = true, ++counts[digits[k]];
        for (int d = 0; d < 10; ++d)
            if (marked[d]) {
                grid.Image(row, d, d * 3);
                grid.Count(row, d, counts[d]);
            }
        // Form 2 is three consecutive digits. They all get the third glyph, and the continue keeps
        // the neighbour pass from replacing it.
        if (m_parse->GetAttribute(PARSE_FORM) == 2) {
            for (int k = 0; k < 3; ++k)
                if (digits[k] <= 9)
                    grid.Image(row, digits[k], digits[k] * 3 + 2);
            continue;
        }
        for (int j = 0; j < 10; ++j) {
            if (!marked[j])
                continue;
            // Neighbours wrap round, so 9 and 0 touch. For digits 9, 0 and 5 the cells of 0 and 9
            // change to glyphs 1 and 28, while 5 keeps its plain glyph 15.
            const int left = (j + 9) % 10, right = (j + 1) % 10;
            const int other = marked[left] ? left : marked[right] ? right : -1;
            if (other >= 0) {
                grid.Image(row, j, j * 3 + 1);
                grid.Image(row, other, other * 3 + 1);
            }
        }
    }
}

// Works in two passes, because a run through a row can't be recognised until the rows above and
// below are known. The first pass draws plain glyphs and records the digits; the second highlights
// runs of three rows, straight down for 1000006 and diagonal for 1000007.
void CDistributeMaker::FillRuns(const DistributeTarget& grid, unsigned id, int n) {
    std::vector<std::array<bool, 10>> marks(size_t(std::max(n, 0)));
    for (int row = 0; row < n; ++row) {
        const uint8_t* digits = Load(row);
        // Cleared before the null check, so a row without a draw counts as empty and breaks a run.
        marks[size_t(row)].fill(false);
        if (!digits)
            continue;
        int counts[10] = {};
        for (int k = 0; k < 3; ++k)
            if (digits[k] <= 9)
                ++counts[digits[k]], marks[size_t(row)][digits[k]] = true;
        for (int d = 0; d < 10; ++d)
            if (counts[d]) {
                grid.Image(row, d, d * 2);
                grid.Count(row, d, counts[d]);
            }
    }
    const auto marked = [&](int row, int col) { return marks[size_t(row)][size_t((col + 10) % 10)]; };
    // Each row is tried as the middle of a run, so the first and last are left out and fewer than
    // three rows highlight nothing. A run of four is covered by two overlapping windows.
    for (int row = 1; row + 1 < n; ++row)
        for (int j = 0; j < 10; ++j) {
            if (!marked(row, j))
                continue;
            if (id == 1000006) {
                if (marked(row - 1, j) && marked(row + 1, j))
                    for (int r = row - 1; r <= row + 1; ++r)
                        grid.Image(r, j, j * 2 + 1);
                continue;
            }
            // Step 1 follows the diagonal whose digit falls by one per row, step -1 the one where
            // it rises. Columns wrap, so 1, 0, 9 in successive rows is a run.
            for (int step : {1, -1}) {
                const int up = (j + step + 10) % 10, down = (j - step + 10) % 10;
                if (marked(row - 1, up) && marked(row + 1, down)) {
                    grid.Image(row - 1, up, up * 2 + 1);
                    grid.Image(row, j, j * 2 + 1);
                    grid.Image(row + 1, down, down * 2 + 1);
                }
            }
        }
}

// Shows the ten digits in a regrouped order, twice side by side. The glyph follows the place in
// that order, not the digit: for 1000011 and digits 4, 4, 1, the 4 stands at place 2 and shows
// glyph 7 in columns 2 and 12, the 1 at place 5 shows glyph 15 in columns 5 and 15.
void CDistributeMaker::FillBlocks(const DistributeTarget& grid, unsigned id, int n) {
    static const int kOrders[4][10] = {{0, 2, 4, 6, 8, 1, 3, 5, 7, 9},
                                       {1, 3, 5, 7, 9, 0, 2, 4, 6, 8},
                                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                       {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}};
    const int* order = kOrders[id - 1000011];
    for (int row = 0; row < n; ++row) {
        const uint8_t* digits = Load(row);
        if (!digits)
            continue;
        int counts[10] = {};
        for (int k = 0; k < 3; ++k)
            if (digits[k] <= 9)
                ++counts[digits[k]];
        for (int a = 0; a < 10; ++a) {
            const int c = counts[order[a]];
            if (!c)
                continue;
            for (int col : {a, a + 10}) {
                grid.Image(row, col, a * 3 + c - 1);
                grid.Count(row, col, c);
            }
        }
    }
}

// The column captions decide which pairs are tested, so the layout must be in place before the
// fill. A caption of 47 becomes the digits 4 and 7, and column k shows glyph k when the draw
// contains both.
void CDistributeMaker::FillPairs(const DistributeTarget& grid, int n) {
    std::vector<std::array<uint8_t, 2>> pairs;
    for (int k = 0; k < grid.Columns(); ++k) {
        const GridColumn* column = grid.Grid()->GetColumnTexts(k, nullptr, nullptr);
        const int v = column ? std::atoi(column->caption) : 0;
        pairs.push_back({uint8_t(v / 10), uint8_t(v % 10)});
    }
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        for (int k = 0; k < int(pairs.size()); ++k)
            if (m_parse->ContainsAll(pairs[size_t(k)].data(), 2))
                grid.Image(row, k, k);
    }
}

void CDistributeMaker::FillConsecutive(const DistributeTarget& grid, unsigned id, int n) {
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        // Columns 0 to 9 stand for the pairs 0-1 up to 9-0, column 10 for any pair at all and
        // column 11 for none. Digits 9, 0, 4 mark columns 9 and 10.
        if (id == 1000050) {
            bool any = false;
            for (int j = 0; j < 10; ++j) {
                const uint8_t pair[2] = {uint8_t(j), uint8_t((j + 1) % 10)};
                if (m_parse->ContainsAll(pair, 2)) {
                    grid.Image(row, j, j);
                    grid.Image(row, 10, 10);
                    any = true;
                }
            }
            if (!any)
                grid.Image(row, 11, 11);
            continue;
        }
        // Pairs two apart, the even ones first. Digits 2, 4, 7 mark column 1, then column 10 for
        // an even pair and column 12 for any pair. Three digits can't hold both an even and an odd
        // pair, so the first hit settles which of columns 10 and 11 is marked.
        static const uint8_t kApart[10][2] = {{0, 2}, {2, 4}, {4, 6}, {6, 8}, {8, 0},
                                              {1, 3}, {3, 5}, {5, 7}, {7, 9}, {9, 1}};
        bool any = false;
        for (int j = 0; j < 10; ++j) {
            if (!m_parse->ContainsAll(kApart[j], 2))
                continue;
            grid.Image(row, j, j);
            if (!any) {
                grid.Image(row, j < 5 ? 10 : 11, j < 5 ? 10 : 11);
                grid.Image(row, 12, 12);
            }
            any = true;
        }
        if (!any)
            grid.Image(row, 13, 13);
    }
}

void CDistributeMaker::FillForms(const DistributeTarget& grid, unsigned id, int n) {
    for (int row = 0; row < n; ++row) {
        const uint8_t* d = Load(row);
        if (!d)
            continue;
        const int form = m_parse->GetAttribute(PARSE_FORM);
        if (id == 1000030 && form == 1) {
            // With exactly two digits equal, the first digit is the repeated one unless it matches
            // neither other; then the second is.
            const int repeated = (d[0] == d[1] || d[0] == d[2]) ? d[0] : d[1];
            const int p = m_parse->GetAttribute(PARSE_PAIRFORM);
            grid.Image(row, repeated, repeated);
            grid.Image(row, 13, 13);
            grid.Image(row, 10 + p, 10 + p);
        } else if (id == 1000040 && form == 2) {
            const int sum = m_parse->GetAttribute(PARSE_SUM);
            // Turns the sum of a run into its starting digit: 0, 1, 2 adds up to 3 and gives 0; 7,
            // 8, 9 adds up to 24 and gives 7. The runs that wrap, 8-9-0 with 17 and 9-0-1 with 10,
            // need their own cases, since the division would place them on 4 and 2.
            const int s = sum == 10 ? 9 : sum == 17 ? 8 : sum / 3 - 1;
            const int o = m_parse->GetAttribute(PARSE_RUNORDER);
            grid.Image(row, s, s);
            grid.Image(row, 16, 16);
            grid.Image(row, 10 + o, 10 + o);
        } else if (id == 1000045 && form == 3) {
            for (int j = 0; j < 10; ++j) {
                const uint8_t pair[2] = {uint8_t(j), uint8_t((j + 1) % 10)};
                if (m_parse->ContainsAll(pair, 2)) {
                    grid.Image(row, j, j);
                    break;
                }
            }
            const int p = m_parse->GetAttribute(PARSE_HALFRUNFORM);
            grid.Image(row, 13, 13);
            grid.Image(row, 10 + p, 10 + p);
        }
    }
}

void CDistributeMaker::FillBankers(const DistributeTarget& grid, unsigned id, int n) {
    const AttributeCode codes[3] = {PARSE_SUMTAILBANKER, PARSE_SPANBANKER, PARSE_SPANISSUMTAIL};
    for (int row = 0; row < n; ++row) {
        if (!Load(row))
            continue;
        const int v = m_parse->GetAttribute(codes[id - 1000310]);
        // -1 means that the draw has no such value, and the row stays empty.
        if (v != -1)
            grid.Image(row, v, v);
    }
}

void CDistributeMaker::FillProduct(const DistributeTarget& grid, int n) {
    for (int row = 0; row < n; ++row)
        if (Load(row))
            grid.Int(row, 0, m_parse->GetAttribute(PARSE_PRODUCT), GRID_CELL_INT, 0xFF0000);
}

// Lays out all 1000 numbers as 100 rows of ten and shows how often each was drawn. It counts over
// the analysis view, unlike the other fillers, which use the chart view. Values outside 0 to 999
// are ignored, since they would miss the counts array.
void CDistributeMaker::FillNumberTable(const DistributeTarget& grid) {
    if (IGrid* g = grid.Grid())
        g->ShowStatistics(FALSE);
    std::vector<int> counts(1000, 0);
    const int n = m_draws->GetDrawCount(DRAW_VIEW_ANALYSIS);
    for (int i = 0; i < n; ++i) {
        const int v = m_draws->GetDrawValue(i, DRAW_VIEW_ANALYSIS);
        if (v >= 0 && v < 1000)
            ++counts[size_t(v)];
    }
    static const COLORREF kColours[6] = {0x000000, 0xFF8000, 0xFF0000, 0xFF00FF, 0x000080, 0x0000FF};
    for (int row = 0; row < 100; ++row) {
        if (!grid.Inside(row, 0))
            break;
        grid.Int(row, 0, row, GRID_CELL_INT + 2, COLORREF(-1));
        grid.Grid()->SetCellColors(row, 0, COLORREF(-1), 0xFFFFFF);
        for (int col = 1; col <= 10; ++col) {
            if (!grid.Inside(row, col))
                break;
            // Column 0 holds the row number, so the last digit is the column less one: row 12,
            // column 6 is number 125.
            const int v = row * 10 + col - 1;
            const int c = counts[size_t(v)];
            if (c > 0) {
                char text[32];
                std::snprintf(text, sizeof text, "%03d (%d)", v, c);
                grid.Text(row, col, text);
                // The text colour steps with the count, and six or more draws share the last one.
                grid.Grid()->SetCellColors(row, col, kColours[std::min(c, 6) - 1], 0xC0FFFF);
            } else {
                grid.Grid()->SetCellColors(row, col, COLORREF(-1), 0xC0FFFF);
            }
        }
    }
}

int CDistributeMaker::Fill(IComponent* component, unsigned id, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const DistributeTarget grid(static_cast<IDistributeGrid*>(component));
    if (!grid.Grid())
        return 1;
    // Checked before the switch, so the wide id ranges in its default branch can't pick up an
    // unlisted id such as 1000325.
    if (std::find(std::begin(kOwnFills), std::end(kOwnFills), id) == std::end(kOwnFills)) {
        grid.Grid()->DisableStatistics(TRUE);
        return 1;
    }
    const int n = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    switch (id) {
    case 1000001:
    case 1000075:
    case 1000078:
    case 1000080:
    case 1000076:
    case 1000079:
        CountingFill(grid, n, 3, &CDistributeMaker::AttributeValues, id);
        break;
    case 1000070:
        CountingFill(grid, n, 3, &CDistributeMaker::ChangeValues, id);
        break;
    case 1000061:
    case 1000066:
        CountingFill(grid, n, 3, &CDistributeMaker::OmissionTailValues, id);
        break;
    case 1000380: {
        // Inverts the configured order into digit to place: with 1357902468 the digit 7 gets place
        // 3. The first occurrence of a digit counts, and a digit missing from the setting keeps
        // place 0.
        char order[32];
        ReadValue(CFG_DIGIT_ARRANGEMENT, order, sizeof order);
        for (int d = 0; d < 10; ++d) {
            m_arrangement[d] = 0;
            for (int i = 0; i < 10 && order[i]; ++i)
                if (order[i] == char('0' + d)) {
                    m_arrangement[d] = i;
                    break;
                }
        }
        CountingFill(grid, n, 3, &CDistributeMaker::ArrangedValues, id);
        break;
    }
    case 1000060:
    case 1000065:
        FillOmissionValues(grid, id, n);
        break;
    case 1000002:
    case 1000003:
    case 1000004:
    case 1000008:
        FillSkipStates(grid, id, n);
        break;
    case 1000005:
        FillNeighbours(grid, n);
        break;
    case 1000006:
    case 1000007:
        FillRuns(grid, id, n);
        break;
    case 1000011:
    case 1000012:
    case 1000013:
    case 1000014:
        FillBlocks(grid, id, n);
        break;
    case 1000020:
    case 1000021:
    case 1000022:
        FillPairs(grid, n);
        break;
    case 1000050:
    case 1000055:
        FillConsecutive(grid, id, n);
        break;
    case 1000030:
    case 1000040:
    case 1000045:
        FillForms(grid, id, n);
        break;
    case 1000310:
    case 1000311:
    case 1000312:
        FillBankers(grid, id, n);
        break;
    case 1000200:
        FillProduct(grid, n);
        break;
    case 1000100:
        FillNumberTable(grid);
        break;
    default:
        if (id >= 1000300 && id <= 1000303)
            FillSkipText(grid, id);
        else if (id >= 1000320 && id <= 1000352)
            FillSkipWanted(grid, id);
        else if (id >= 1000363 && id <= 1000367)
            CountingFill(grid, n, 3, &CDistributeMaker::ModuloValues, id);
        else if (id >= 1000373 && id <= 1000375)
            CountingFill(grid, n, 3, &CDistributeMaker::GroupValues, id);
        break;
    }
    return 1;
}

} // namespace trichart
