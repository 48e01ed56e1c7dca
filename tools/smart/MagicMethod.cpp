/*
 * Turns each draw of the window into a row of six digits and reads three-digit numbers off that
 * table along fixed shapes. Analyze builds the rows, oldest first, and must run before
 * SelectNumbers and FillStatGrid, which use the stored rows and not their draw index.
 * SelectNumbers slides every shape the level admits over the rows and columns and marks a number
 * when the zone its cells lie in is enabled. The level and zone settings are read at selection
 * time, so changing them needs no new analysis.
 */
#include "tools/smart/MagicMethod.h"
#include "interfaces/IZovGridCtrl.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A cell of a shape: the row (0 the newest row of the placement) and the column offset from s.
struct Cell {
    int row, column;
};
// One placement form of a kind; kinds 2 and 3 have two.
struct Shape {
    int kind, rows;
    // The order of the cells is the order of the digits: hundreds, tens, units.
    Cell cells[3];
    // Inclusive range of the start column s. The largest start plus the largest column offset must
    // not pass 5, the last of the six columns, because SelectNumbers does no bounds check.
    int firstStart, lastStart;
};
// Rows: three-row shapes A = 0, B = 1, C = 2; two-row W = 0, O = 1; one-row R = 0.
const Shape kShapes[] = {
    {0, 3, {{0, 0}, {1, 1}, {2, 2}}, 0, 3}, {1, 3, {{2, 0}, {1, 1}, {0, 2}}, 0, 3},
    {2, 2, {{0, 0}, {1, 0}, {1, 1}}, 0, 4}, {2, 2, {{1, 0}, {1, 1}, {0, 1}}, 0, 4},
    {3, 2, {{1, 0}, {0, 0}, {0, 1}}, 0, 4}, {3, 2, {{0, 0}, {0, 1}, {1, 1}}, 0, 4},
    {4, 3, {{2, 1}, {1, 0}, {0, 1}}, 0, 4}, {5, 3, {{2, 0}, {1, 1}, {0, 0}}, 0, 4},
    {6, 2, {{0, 0}, {1, 1}, {0, 2}}, 0, 3}, {7, 2, {{1, 0}, {0, 1}, {1, 2}}, 0, 3},
    {8, 1, {{0, 0}, {0, 1}, {0, 2}}, 0, 1}, {9, 1, {{0, 0}, {0, 1}, {0, 2}}, 2, 3},
};
// The last kind admitted at each level, so levels are cumulative: level 0 uses kinds 0 to 5, level
// 1 adds 6 and 7, level 2 adds 8 and 9. This relies on the kinds being numbered in that order.
constexpr int kLastKind[3] = {5, 7, 9};

} // namespace

void CMagicMethod::Analyze(std::vector<unsigned>& result, int drawIndex) {
    // This method reports no digits to the page; its outcome lives in m_rows. Draws that are
    // missing are skipped, so there may be fewer rows than periods.
    result.clear();
    m_rows.clear();
    const int n = m_settings.magicPeriods;
    for (int j = drawIndex - n + 1; j <= drawIndex; ++j) {
        const int v = DrawValue(j);
        if (j < 0 || v < 0)
            continue;
        // Draw 385 gives the sums 1, 8, 3 and the differences 5, 2, 3. Each value is a single
        // digit, which keeps the table index in SelectNumbers below 1000.
        const int h = v / 100, t = v / 10 % 10, u = v % 10;
        m_rows.push_back(
            Row{unsigned(DrawIssue(j)),
                unsigned(v),
                {unsigned((h + t) % 10), unsigned((h + u) % 10), unsigned((t + u) % 10),
                 unsigned(std::abs(h - t)), unsigned(std::abs(h - u)), unsigned(std::abs(t - u))}});
    }
}

void CMagicMethod::SelectNumbers(BYTE* table, int) {
    std::memset(table, 0, 1000);
    // Clamped because the level indexes kLastKind.
    const int level = m_settings.magicLevel < 0 ? 0 : m_settings.magicLevel > 2 ? 2 : m_settings.magicLevel;
    const int rows = int(m_rows.size());
    for (const Shape& shape : kShapes) {
        if (shape.kind > kLastKind[level])
            continue;
        // e is the newest row of the placement and the cells reach back from it. A shape taller
        // than the table gets no placement at all.
        for (int e = rows - 1; e >= shape.rows - 1; --e)
            for (int s = shape.firstStart; s <= shape.lastStart; ++s) {
                bool sums = true, differences = true;
                int digits[3];
                for (int k = 0; k < 3; ++k) {
                    const int column = s + shape.cells[k].column;
                    sums = sums && column <= 2;
                    differences = differences && column >= 3;
                    // Kind 0 at e = 4, s = 0 reads row 4 column 0, row 3 column 1 and row 2 column
                    // 2.
                    digits[k] = int(m_rows[size_t(e - shape.cells[k].row)].m[column]);
                }
                // Kind 0 covers columns 0 to 2 at s = 0 (blue), 1 to 3 at s = 1 (cross) and 3 to 5
                // at s = 3 (red). One cell on the other side is enough to make a placement cross.
                const int32_t allowed = sums          ? m_settings.magicBlue
                                        : differences ? m_settings.magicRed
                                                      : m_settings.magicCross;
                if (allowed)
                    table[digits[0] * 100 + digits[1] * 10 + digits[2]] = 1;
            }
    }
}

void CMagicMethod::FillStatGrid(IZovGridCtrl* grid, int) {
    if (!grid)
        return;
    constexpr COLORREF kText = 0x984E00, kFixedBack = 0xDCDCDC, kWhite = 0xFFFFFF, kBlue = 0xFF0000,
                       kRed = 0x0000FF;
    const int rows = int(m_rows.size());
    grid->Reset(rows, 9);
    grid->SetFixedColumns(1, 0);
    grid->SetDefaultColors(0, kFixedBack, kText, kWhite);
    static const char* const kNames[9] = {"序号", "期号", "号码", "一", "二", "三", "一", "二", "三"};
    static const int kWidths[9] = {45, 70, 60, 55, 55, 55, 55, 55, 55};
    for (int c = 0; c < 9; ++c) {
        grid->SetColumnName(c, kNames[c]);
        grid->SetColumnWidth(c, kWidths[c]);
    }
    for (int j = 0; j < rows; ++j) {
        const Row& r = m_rows[size_t(j)];
        grid->SetCellInt(j, 0, j + 1, GRIDCTRL_CELL_INT);
        grid->SetCellInt(j, 1, int(r.issue), GRIDCTRL_CELL_INT);
        grid->SetCellInt(j, 2, int(r.number), GRIDCTRL_CELL_INT_PADDED + 3);
        for (int k = 0; k < 6; ++k)
            grid->SetCellInt(j, 3 + k, int(r.m[k]), GRIDCTRL_CELL_INT);
    }
    grid->SetColumnColors(2, kBlue, COLORREF(-1));
    // Grid columns 3 to 5 hold the sums and 6 to 8 the differences, coloured like the zones they
    // belong to.
    for (int c = 3; c < 9; ++c)
        grid->SetColumnColors(c, kWhite, c < 6 ? kBlue : kRed);
    grid->EnsureVisible(-1, -2, TRUE);
}
