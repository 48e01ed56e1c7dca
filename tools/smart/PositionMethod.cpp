/*
 * Sorts digits into four classes, counts them over the window and picks the classes whose arrival
 * in the next draw would change the distribution. Analyze does the whole computation and keeps the
 * rows, the counts and thirty digit flags; SelectNumbers and FillStatGrid merely read them, so it
 * has to run first. Groups are numbered g = 3p + k for position p and kind k (digit, sum,
 * difference), and each group owns four consecutive slots in the count and change tables.
 */
#include "tools/smart/PositionMethod.h"
#include "interfaces/IZovGridCtrl.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {
// The digits of each class, and its caption in the grid ("1" to "4").
const std::vector<int> kClassDigits[4] = {{0, 2, 4}, {1, 3}, {6, 8}, {5, 7, 9}};

// Describes a distribution regardless of which class holds which count: 3, 0, 2, 2 and 2, 3, 2, 0
// both give 3220.
int Shape(const unsigned counts[4]) {
    unsigned c[4] = {counts[0], counts[1], counts[2], counts[3]};
    std::sort(c, c + 4, std::greater<unsigned>());
    return int(1000 * c[0] + 100 * c[1] + 10 * c[2] + c[3]);
}
} // namespace

int CPositionMethod::ClassOf(int value) {
    // Must agree with kClassDigits, which is the reverse mapping. Values outside 0 to 9 fall into
    // class 0.
    static const int kClass[10] = {0, 1, 0, 1, 0, 3, 2, 3, 2, 3};
    return value >= 0 && value <= 9 ? kClass[value] : 0;
}

void CPositionMethod::Analyze(std::vector<unsigned>& result, int drawIndex) {
    const int n = m_settings.positionPeriods;
    m_classes.clear();
    m_issues.clear();
    m_numbers.clear();
    m_counts.assign(36, 0);
    m_changes.assign(36, 0);
    // The counts without the oldest row, which is what remains when the window moves on by one
    // draw.
    std::vector<unsigned> second(36, 0);
    int row = 0;
    for (int j = drawIndex - n + 1; j <= drawIndex; ++j) {
        const int v = DrawValue(j);
        if (j < 0 || v < 0)
            continue;
        // The previous draw may lie before the window. If there is none, 0 is used, and the sum
        // and the difference both equal the digit itself.
        const int previous = j > 0 ? std::max(0, DrawValue(j - 1)) : 0;
        const int digit[3] = {v / 100, v / 10 % 10, v % 10};
        const int before[3] = {previous / 100, previous / 10 % 10, previous % 10};
        for (int p = 0; p < 3; ++p) {
            const int kinds[3] = {digit[p], (digit[p] + before[p]) % 10, std::abs(digit[p] - before[p])};
            for (int k = 0; k < 3; ++k) {
                const unsigned c = unsigned(ClassOf(kinds[k]));
                m_classes.push_back(c);
                const int g = 3 * p + k;
                ++m_counts[size_t(4 * g) + c];
                if (row > 0) // the newest N - 1 rows
                    ++second[size_t(4 * g) + c];
            }
        }
        m_issues.push_back(DrawIssue(j));
        m_numbers.push_back(v);
        ++row;
    }
    for (int g = 0; g < 9; ++g) {
        const int full = Shape(&m_counts[size_t(4 * g)]);
        for (int c = 0; c < 4; ++c) {
            unsigned moved[4];
            std::memcpy(moved, &second[size_t(4 * g)], sizeof moved);
            // Lets a draw of class c arrive. With counts 3, 2, 0, 0 and an oldest row of class 0,
            // the rest is 2, 2, 0, 0: class 0 or 1 gives 3200 again, while class 2 or 3 gives 2210
            // and is marked.
            ++moved[c];
            m_changes[size_t(4 * g + c)] = Shape(moved) != full ? 1 : 0;
        }
    }
    m_result.assign(30, 0);
    // The level chooses the kind that decides: 0 the digit, 1 the sum, 2 the difference. The clamp
    // keeps the index inside the position's own three groups.
    const int k = std::clamp(int(m_settings.positionLevel), 0, 2);
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 4; ++c)
            if (m_changes[size_t(4 * (3 * p + k) + c)])
                for (int d : kClassDigits[c])
                    m_result[size_t(10 * p + d)] = 1;
    // Flags, not digits: slot 10p + d is 1 when digit d is chosen at position p.
    result = m_result;
}

void CPositionMethod::SelectNumbers(BYTE* table, int) {
    std::memset(table, 0, 1000);
    // Nothing is selected until Analyze has filled the flags.
    if (m_result.size() != 30)
        return;
    for (int h = 0; h < 10; ++h)
        for (int t = 0; t < 10; ++t)
            for (int u = 0; u < 10; ++u)
                if (m_result[size_t(h)] && m_result[size_t(10 + t)] && m_result[size_t(20 + u)])
                    table[h * 100 + t * 10 + u] = 1;
}

void CPositionMethod::FillStatGrid(IZovGridCtrl* grid, int) {
    if (!grid)
        return;
    constexpr COLORREF kKindColour[3] = {0x0000FF, 0xFF0000, 0xFF00FF};
    const int rows = int(m_numbers.size());
    grid->Reset(rows, 38);
    grid->SetFixedColumns(2, 0);
    grid->SetColumnName(0, "期号");
    grid->SetColumnWidth(0, 70);
    grid->SetColumnName(1, "号码");
    grid->SetColumnWidth(1, 50);
    for (int c = 0; c < 36; ++c) {
        const char name[2] = {char('1' + c % 4), 0};
        grid->SetColumnName(2 + c, name);
        grid->SetColumnWidth(2 + c, 27);
    }
    for (int r = 0; r < rows; ++r) {
        grid->SetCellInt(r, 0, m_issues[size_t(r)], GRIDCTRL_CELL_INT);
        grid->SetCellInt(r, 1, m_numbers[size_t(r)], GRIDCTRL_CELL_INT_PADDED + 3);
        for (int g = 0; g < 9; ++g) {
            // Each row gets nine dots, one in every block of four columns. Group 4 (tens, sum)
            // with class 2 lands in column 2 + 16 + 2 = 20.
            const int col = 2 + 4 * g + int(m_classes[size_t(9 * r + g)]);
            grid->SetCellText(r, col, "●");
            // g % 3 is the kind: red for the digit, blue for the sum, magenta for the difference.
            grid->SetCellColors(r, col, kKindColour[g % 3], COLORREF(-1));
        }
    }
    grid->SetColumnColors(1, 0xFF0000, COLORREF(-1));
    grid->EnsureVisible(-1, -2, TRUE);
}
