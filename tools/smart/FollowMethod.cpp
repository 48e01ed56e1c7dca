/*
 * Counts which digits came right after a repeat of the latest draw's digits and combines the most
 * frequent ones into three-digit numbers. Analyze has to run first: it rebuilds the count tables,
 * the sorted follower lists and the latest draw, and SelectNumbers and FillStatGrid then work from
 * that state and ignore their own draw index. The follow mode decides how the tables are filled,
 * and FillStatGrid tests it again when it lays out the columns, so the setting has to be the same
 * in both calls.
 */
#include "tools/smart/FollowMethod.h"
#include "interfaces/IZovGridCtrl.h"
#include <cstdio>
#include <cstring>
#include <utility>

void CFollowMethod::Analyze(std::vector<unsigned>& result, int drawIndex) {
    std::memset(m_counts, 0, sizeof m_counts);
    for (int k = 0; k < 9; ++k) {
        m_followers[k].clear();
        m_followerCounts[k].clear();
    }
    // Ten slots for each of the nine tables. The value 10 is no digit and marks an unused slot,
    // which the page skips.
    result.assign(90, 10);
    m_latest = DrawValue(drawIndex);
    // Without a latest draw the lists stay empty, so SelectNumbers then picks nothing.
    if (m_latest < 0)
        return;
    const int latest[3] = {m_latest / 100, m_latest / 10 % 10, m_latest % 10};
    const bool single = m_settings.followSingle == 1;
    const int n = GetMinDraws();
    // The loop stops one short of drawIndex because each draw is paired with its successor. With
    // drawIndex 9 and n 5 it visits 5 to 8, and draw 9 serves purely as a follower.
    for (int i = drawIndex - n + 1; i <= drawIndex - 1; ++i) {
        const int e = DrawValue(i), f = DrawValue(i + 1);
        if (i < 0 || e < 0 || f < 0)
            continue;
        const int ed[3] = {e / 100, e / 10 % 10, e % 10}, fd[3] = {f / 100, f / 10 % 10, f % 10};
        for (int r = 0; r < 3; ++r) {
            if (single) {
                // Position by position: with latest 123, the pair 153 then 407 matches at r = 0
                // and r = 2, so tables 0 and 6 count digit 4, tables 1 and 7 digit 0, tables 2 and
                // 8 digit 7.
                if (ed[r] == latest[r])
                    for (int p = 0; p < 3; ++p)
                        ++m_counts[3 * r + p][fd[p]];
            } else {
                // Each digit of the earlier draw that equals the latest draw's digit r counts
                // all three followers into the diagonal table.
                for (int q = 0; q < 3; ++q)
                    if (ed[q] == latest[r])
                        for (int p = 0; p < 3; ++p)
                            ++m_counts[4 * r][fd[p]];
            }
        }
    }
    for (int k = 0; k < 9; ++k) {
        std::vector<unsigned>& digits = m_followers[k];
        std::vector<unsigned>& counts = m_followerCounts[k];
        for (unsigned d = 0; d < 10; ++d)
            if (m_counts[k][d]) {
                digits.push_back(d);
                counts.push_back(m_counts[k][d]);
            }
        // The exchange order (not stable among equal counts).
        for (size_t p = 0; p + 1 < counts.size(); ++p)
            for (size_t q = p + 1; q < counts.size(); ++q)
                if (counts[p] < counts[q]) {
                    std::swap(counts[p], counts[q]);
                    // Digits 2, 5, 7 with counts 1, 1, 3 come out as 7, 5, 2. The order of ties
                    // matters, since a cap cuts the list from its end.
                    std::swap(digits[p], digits[q]);
                }
        for (size_t j = 0; j < digits.size() && j < 10; ++j)
            result[size_t(10 * k) + j] = digits[j];
    }
}

void CFollowMethod::SelectNumbers(BYTE* table, int) {
    std::memset(table, 0, 1000);
    size_t used[3];
    for (int i = 0; i < 3; ++i) {
        // The diagonal tables 0, 4 and 8 are filled in both modes. A cap of 0 or less keeps the
        // whole list; lists of 3, 2 and 4 digits with caps 2, 0, 0 give 2 x 2 x 4 = 16 numbers,
        // and one empty list gives none.
        used[i] = m_followers[4 * i].size();
        const int cap = m_settings.followCaps[i];
        if (cap > 0 && size_t(cap) < used[i])
            used[i] = size_t(cap);
    }
    for (size_t a = 0; a < used[0]; ++a)
        for (size_t b = 0; b < used[1]; ++b)
            for (size_t c = 0; c < used[2]; ++c)
                table[m_followers[0][a] * 100 + m_followers[4][b] * 10 + m_followers[8][c]] = 1;
}

void CFollowMethod::FillStatGrid(IZovGridCtrl* grid, int) {
    if (!grid)
        return;
    constexpr COLORREF kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0, kOuter = 0xDCF0FF, kMiddle = 0xFFF0DC;
    grid->Reset(4, 31);
    grid->SetFixedColumns(1, 0);
    grid->SetColumnName(0, "奖号");
    grid->SetColumnWidth(0, 40);
    for (int c = 1; c <= 30; ++c) {
        char name[4];
        std::snprintf(name, sizeof name, "%d", (c - 1) % 10);
        grid->SetColumnName(c, name);
        grid->SetColumnWidth(c, 35);
    }
    if (m_latest >= 0) {
        grid->SetCellInt(0, 0, m_latest / 100, GRIDCTRL_CELL_INT);
        grid->SetCellInt(1, 0, m_latest / 10 % 10, GRIDCTRL_CELL_INT);
        grid->SetCellInt(2, 0, m_latest % 10, GRIDCTRL_CELL_INT);
    }
    grid->SetCellText(3, 0, "和");
    grid->SetColumnColors(0, kRed, kWhite);
    if (m_settings.followSingle == 1) {
        for (int l = 0; l < 30; ++l) {
            // Three blocks of ten columns, one per follower position: l = 23 is digit 3 at the
            // units, read from tables 2, 5 and 8.
            const int p = l / 10, g = l % 10;
            grid->SetColumnColors(l + 1, kBlack, l < 10 || l > 19 ? kOuter : kMiddle);
            int sum = 0;
            for (int r = 0; r < 3; ++r) {
                const int v = int(m_counts[3 * r + p][g]);
                grid->SetCellInt(r, l + 1, v, GRIDCTRL_CELL_INT);
                sum += v;
            }
            grid->SetCellInt(3, l + 1, sum, GRIDCTRL_CELL_INT);
        }
    } else {
        // Group mode has one table per row, so columns 11 to 30 keep their captions but get no
        // counts.
        for (int c = 1; c <= 10; ++c) {
            const int g = c - 1;
            grid->SetColumnColors(c, kBlack, kMiddle);
            int sum = 0;
            for (int r = 0; r < 3; ++r) {
                const int v = int(m_counts[4 * r][g]);
                grid->SetCellInt(r, c, v, GRIDCTRL_CELL_INT);
                sum += v;
            }
            grid->SetCellInt(3, c, sum, GRIDCTRL_CELL_INT);
        }
    }
    grid->SetRowColors(3, kRed, kWhite);
    grid->EnsureVisible(-1, -2, TRUE);
}
