/*
 * Fills the distribution grids, in which a cell's column stands for a digit, pair or attribute and
 * its image number encodes both the column and a variant. FillGrid maps the grid id to one of the
 * fill methods and its variant, after reducing single-number ids to positional ones. Many of these
 * load each charted draw through LoadDraw, which moves the shared parser to that row and can count
 * the digits, and then mark the cells. Bind must come first, since it attaches the data sources
 * and sets m_n, the number of positions that the loops run over.
 */
#include "engines/positional/DistributeMaker.h"
#include "engines/core/DigitGroups.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGrid.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace chartcore;

namespace fivechart {

namespace {
// The digit each column 0-9 of a split-count half shows, per column order A-D.
const int kSplitOrders[4][10] = {{0, 2, 4, 6, 8, 1, 3, 5, 7, 9},
                                 {1, 3, 5, 7, 9, 0, 2, 4, 6, 8},
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                 {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}};
// Upper limit of m_n, which also sizes the array of previous values in FillDigitCounts.
constexpr int kMaxPositions = 8;
} // namespace

int CDistributeMaker::Bind(IDrawData* draws, IParse* parse, IConfig* config) {
    Attach(draws, parse, config);
    // The clamp keeps positions 1 to m_n inside arrays of kMaxPositions + 1 entries; without draw
    // data there are no positions.
    m_n = draws ? std::clamp(draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, kMaxPositions) : 0;
    return 1;
}

// Moves the parser to the row and, if counts is given, tallies the digits of all positions. On
// failure counts is left unwritten, so callers skip the row.
bool CDistributeMaker::LoadDraw(int row, int counts[10]) {
    if (!LoadRow(row))
        return false;
    if (counts) {
        std::fill(counts, counts + 10, 0);
        for (int k = 1; k <= m_n; ++k) {
            const int v = Value(k);
            if (v >= 0 && v <= 9)
                ++counts[v];
        }
    }
    return true;
}

// Positions start at 1, and the attribute code is PARSE_NUMBER plus the position. It reads
// whichever draw was loaded last.
int CDistributeMaker::Value(int position) const {
    return m_parse->GetAttribute(PARSE_NUMBER + AttributeCode(position));
}

void CDistributeMaker::MarkCounts(const DistributeTarget& grid, int row, const int counts[10]) {
    for (int d = 0; d < 10; ++d) {
        if (counts[d] <= 0)
            continue;
        // Each digit owns five consecutive images, of which the first four are used here: digit 3
        // hit twice shows 5 * 3 + 2 - 1 = 16. Four or more hits share one image, while Count still
        // receives the real number.
        grid.Image(row, d, 5 * d + std::min(counts[d], 4) - 1);
        grid.Count(row, d, counts[d]);
    }
}

void CDistributeMaker::FillDigitCounts(unsigned, int rows, const DistributeTarget& grid, int variant) {
    // Starts at zero, so in variant 3 the first loaded row shows its own digits as differences.
    int previous[kMaxPositions + 1] = {};
    for (int r = 0; r < rows; ++r) {
        // Digits are counted on loading; the other variants count values of their own.
        int c[10] = {};
        if (!LoadDraw(r, variant == 0 ? c : nullptr))
            continue;
        const auto count = [&c](int x) {
            if (x >= 0 && x <= 9)
                ++c[x];
        };
        if (variant == 1 || variant == 2) {
            // Takes each unordered pair once, so five positions give ten values. The pair indexes
            // start at 0, unlike the positions passed to Value.
            for (int a = 0; a < m_n; ++a)
                for (int b = a + 1; b < m_n; ++b)
                    count(m_parse->GetPairValue(variant == 1 ? 2 : 4, a, b));
        } else if (variant == 3) {
            for (int k = 1; k <= m_n; ++k) {
                const int v = Value(k);
                count(std::abs(v - previous[k]));
                // Updated for loaded rows only, so after a skipped row the difference is taken to
                // the last draw that did load.
                previous[k] = v;
            }
        }
        MarkCounts(grid, r, c);
    }
}

void CDistributeMaker::FillGroupMarks(unsigned, int rows, const DistributeTarget& grid, int grouping) {
    for (int r = 0; r < rows; ++r) {
        if (!LoadDraw(r, nullptr))
            continue;
        for (int k = 1; k <= m_n; ++k) {
            const int v = Value(k);
            int q = m_draws->GetAttributeSkip(unsigned(grouping), unsigned(v), r, nullptr);
            // A negative result is shown as group 2, which keeps the image within the three that
            // belong to the digit: digit 4 in group 1 shows 13.
            if (q < 0)
                q = 2;
            grid.Image(r, v, 3 * v + q);
        }
    }
}

// Works in two stages: all hits are marked with the even image of their digit, then cells lying in
// a run of three are switched to the odd one. Direction 0 looks along the row, 1 down the column
// and 2 along both diagonals.
void CDistributeMaker::FillRuns(unsigned, int rows, const DistributeTarget& grid, int direction) {
    for (int r = 0; r < rows; ++r) {
        int c[10];
        if (!LoadDraw(r, c))
            continue;
        for (int d = 0; d < 10; ++d)
            if (c[d] > 0) {
                grid.Image(r, d, 2 * d);
                grid.Count(r, d, c[d]);
            }
    }
    IGrid* g = grid.Grid();
    if (!g)
        return;
    // Digits form a ring, so 9 and 0 are neighbours: -1 becomes 9 and 10 becomes 0.
    const auto wrap = [](int d) { return (d + 10) % 10; };
    // Cells outside the grid (row -1 among them) are never marked.
    const auto marked = [&](int r, int d) {
        // Inside is tested first so that GetCellType is not asked about a row beyond the grid.
        return grid.Inside(r, wrap(d)) && g->GetCellType(r, wrap(d)) == 1;
    };
    std::vector<std::pair<int, int>> runs;
    const auto run = [&](int r0, int d0, int r1, int d1, int r2, int d2) {
        runs.push_back({r0, wrap(d0)}), runs.push_back({r1, wrap(d1)}), runs.push_back({r2, wrap(d2)});
    };
    // Each marked cell is tried as the middle of a run. A longer run is found as overlapping
    // threes, and cells recorded twice simply get the same image again.
    for (int r = 0; r < rows; ++r)
        for (int d = 0; d < 10; ++d) {
            if (!marked(r, d))
                continue;
            if (direction == 0 && marked(r, d - 1) && marked(r, d + 1))
                run(r, d - 1, r, d, r, d + 1);
            if (direction == 1 && marked(r - 1, d) && marked(r + 1, d))
                run(r - 1, d, r, d, r + 1, d);
            if (direction == 2) {
                // The two diagonals are tested separately, as one cell can be the middle of both.
                if (marked(r - 1, d - 1) && marked(r + 1, d + 1))
                    run(r - 1, d - 1, r, d, r + 1, d + 1);
                if (marked(r - 1, d + 1) && marked(r + 1, d - 1))
                    run(r - 1, d + 1, r, d, r + 1, d - 1);
            }
        }
    // Marks change only after the whole pass, so a run never feeds on the variants it set.
    for (const auto& [r, d] : runs)
        grid.Image(r, d, 2 * d + 1);
}

void CDistributeMaker::FillSplitCounts(unsigned, int rows, const DistributeTarget& grid, int order) {
    int column[10];
    // Inverts the table from column-to-digit into digit-to-column: in order 0 column 5 shows digit
    // 1, so column[1] is 5.
    for (int p = 0; p < 10; ++p)
        column[kSplitOrders[order][p]] = p;
    for (int r = 0; r < rows; ++r) {
        int c[10];
        if (!LoadDraw(r, c))
            continue;
        for (int d = 0; d < 10; ++d) {
            if (c[d] <= 0)
                continue;
            // A column has five glyphs: six or seven hits show the fifth.
            const int image = 5 * column[d] + std::min(c[d], 5) - 1;
            grid.Image(r, column[d], image);
            // The second half repeats the first ten columns further on with the same image. In
            // order 0 a digit 1 hit twice shows image 26 in columns 5 and 15.
            grid.Image(r, column[d] + 10, image);
            grid.Count(r, column[d], c[d]);
            grid.Count(r, column[d] + 10, c[d]);
        }
    }
}

void CDistributeMaker::FillPairCombinations(unsigned, int rows, const DistributeTarget& grid) {
    IGrid* g = grid.Grid();
    if (!g)
        return;
    const int cols = std::min(grid.Columns(), 55);
    std::vector<std::pair<int, int>> pairs;
    for (int c = 0; c < cols; ++c) {
        // The pair of a column is read from its caption, so the layout decides which pairs are
        // shown: "37" gives 3 and 7, "5" gives 0 and 5. Reading them once before the rows avoids
        // parsing the text for each draw.
        const GridColumn* column = g->GetColumnTexts(c, nullptr, nullptr);
        const int x = column ? std::atoi(column->caption) : 0;
        pairs.push_back({x / 10 % 10, x % 10});
    }
    for (int r = 0; r < rows; ++r) {
        int c[10];
        if (!LoadDraw(r, c))
            continue;
        for (int col = 0; col < cols; ++col) {
            const auto [a, b] = pairs[size_t(col)];
            if (ContainsPair(c, a, b))
                grid.Image(r, col, col);
        }
    }
}

bool CDistributeMaker::ContainsPair(const int counts[10], int first, int second) {
    // A double such as 3-3 needs the digit at least twice; for two different digits one hit each
    // is enough.
    return first == second ? counts[first] >= 2 : counts[first] >= 1 && counts[second] >= 1;
}

void CDistributeMaker::FillDigitGroupRows(unsigned, int, const DistributeTarget& grid, int grouping) {
    chartcore::FillDigitGroupRows(m_draws, grid, unsigned(grouping));
}

void CDistributeMaker::FillAttributeMarks(unsigned, int, const DistributeTarget& grid, unsigned code) {
    chartcore::FillAttributeMarks(m_draws, m_parse, grid, code);
}

void CDistributeMaker::FillDrawColumns(unsigned, int rows, const DistributeTarget& grid, unsigned code) {
    for (int r = 0; r < rows; ++r) {
        for (int k = 1; k <= m_n; ++k)
            grid.Int(r, k - 1, m_draws->GetDrawAttribute(code, k, r, nullptr), 32, 0xFF0000);
        // The two columns after the positions take the attribute's entries 9 and 10, whatever the
        // number of positions.
        grid.Int(r, m_n, m_draws->GetDrawAttribute(code, 9, r, nullptr), 32, 0x0000FF);
        grid.Int(r, m_n + 1, m_draws->GetDrawAttribute(code, 10, r, nullptr), 32, 0x0000FF);
    }
}

void CDistributeMaker::FillTailCounts(unsigned, int rows, const DistributeTarget& grid, unsigned code) {
    for (int r = 0; r < rows; ++r) {
        int c[10] = {};
        for (int k = 1; k <= m_n; ++k) {
            // Reads the draw data directly, so the parser is not needed here. Negative values are
            // left out, since their remainder could be a negative index; 27 counts for tail 7.
            const int v = m_draws->GetDrawAttribute(code, k, r, nullptr);
            if (v >= 0)
                ++c[v % 10];
        }
        MarkCounts(grid, r, c);
    }
}

void CDistributeMaker::FillRepeatCounts(unsigned, int rows, const DistributeTarget& grid) {
    const int cols = grid.Columns();
    for (int r = 0; r < rows; ++r) {
        if (!LoadDraw(r, nullptr))
            continue;
        bool any = false;
        for (int m = 2; m <= 4; ++m) {
            const int c = m_parse->CountRepeated(m);
            if (c > 0) {
                // Column m - 2 has three images, one per count: for m = 3 and a count of 2 this is
                // 3 * 1 + 2 - 1 = 4.
                grid.Image(r, m - 2, 3 * (m - 2) + c - 1);
                grid.Count(r, m - 2, c);
                any = true;
            }
        }
        // The last two columns are exclusive: the second to last is marked when some repetition
        // was found, the last when there was none.
        if (any)
            grid.Image(r, cols - 2, 3 * (cols - 2));
        else
            grid.Image(r, cols - 1, 3 * (cols - 1));
    }
}

int CDistributeMaker::FillGrid(IComponent* component, unsigned gridId, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const DistributeTarget grid(static_cast<IDistributeGrid*>(component));
    const int rows = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    unsigned id = gridId;
    if (m_single) {
        // The single-number grids are the positional ones raised by 20000, without the pair,
        // attribute-mark and repetition grids; its pair tails and differences are row differences.
        if (id < 1020001 || id > 1029999)
            id = 0;
        else
            id -= 20000;
        if (id == 1000075 || id == 1000078)
            id = 1000070;
        if (id == 1000320 || (id >= 1000310 && id <= 1000312))
            id = 0;
    }
    switch (id) {
    case 1000001:
        FillDigitCounts(gridId, rows, grid, 0);
        break;
    case 1000002:
    case 1000003:
    case 1000004:
    case 1000008:
        FillGroupMarks(gridId, rows, grid,
                       int(id == 1000002   ? 1
                           : id == 1000003 ? 2
                           : id == 1000004 ? 4
                                           : 8));
        break;
    case 1000005:
        MarkRowRuns(gridId, rows, grid);
        break;
    case 1000006:
        MarkColumnRuns(gridId, rows, grid);
        break;
    case 1000007:
        MarkDiagonalRuns(gridId, rows, grid);
        break;
    case 1000011:
    case 1000012:
    case 1000013:
    case 1000014:
        // The offset from 1000011 is the row of kSplitOrders, 0 to 3.
        FillSplitCounts(gridId, rows, grid, int(id - 1000011));
        break;
    case 1000020:
    case 1000021:
    case 1000022:
        FillPairCombinations(gridId, rows, grid);
        break;
    case 1000060:
    case 1000065:
        FillDrawColumns(gridId, rows, grid, id == 1000060 ? 0x10 : 1);
        break;
    case 1000061:
    case 1000066:
        FillTailCounts(gridId, rows, grid, id == 1000061 ? 0x10 : 1);
        break;
    case 1000070:
        FillDigitCounts(gridId, rows, grid, 3);
        break;
    case 1000075:
        FillDigitCounts(gridId, rows, grid, 1);
        break;
    case 1000078:
        FillDigitCounts(gridId, rows, grid, 2);
        break;
    case 1000300:
    case 1000301:
    case 1000302:
    case 1000303:
        // The shift turns the four ids into the groupings 1, 2, 4 and 8, the same values that
        // FillGroupMarks is given above.
        FillDigitGroupRows(gridId, rows, grid, 1 << (id - 1000300));
        break;
    case 1000310:
    case 1000311:
    case 1000312:
        // Relies on the three attribute codes from PARSE_SUMTAILBANKER on being consecutive and in
        // the order of the grid ids.
        FillAttributeMarks(gridId, rows, grid, PARSE_SUMTAILBANKER + (id - 1000310));
        break;
    case 1000320:
        FillRepeatCounts(gridId, rows, grid);
        break;
    default:
        // A grid that is not filled here gets its statistics switched off.
        if (grid.Grid())
            grid.Grid()->DisableStatistics(TRUE);
        break;
    }
    return 1;
}

} // namespace fivechart
