/*
 * Lays out and fills the distribution grids, which show where the numbers 1 to m_h of each draw
 * fall. Bind has to run first, because m_h sets column counts, column positions and range checks.
 * GetLayoutId maps a grid id to the layout it shares, AdjustLayout titles and sizes the record
 * from its id, and FillGrid sends the id to one filler. Fillers mostly load a row into the
 * analyser and turn its values into a column and an image index, so layout and filler must agree
 * on the column order.
 */
#include "engines/ball/DistributeMaker.h"
#include "engines/core/LayoutEdit.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGrid.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace chartcore;

namespace ballchart {

namespace {

// Indexed by grid id minus 1050011, in the same order as the cases of OrderColumn: even first, odd
// first, small first, large first.
const char* const kOrderTitles[] = {
    "先　　偶　　后　　奇　　分　　布　　图", "先　　奇　　后　　偶　　分　　布　　图",
    "先　　小　　后　　大　　分　　布　　图", "先　　大　　后　　小　　分　　布　　图"};
// Grids 1050002 to 1050004 use the first three codes and 1050008 the fourth; the list grids
// 1050020 to 1050023 use the four in order.
const unsigned kClassCodes[] = {0x1000001, 0x1000002, 0x1000004, 0x1000008};

// The caption must stay a plain number, since FillNumberHits reads it back to find the column of a
// value.
void NumberColumn(LayoutRecord* rec, int col, int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", v);
    SetColumnTexts(rec, col, text, text);
    SetColumnLine(rec, col, 1);
}

} // namespace

int CDistributeMaker::Bind(IDrawData* draws, IParse* parse, IConfig* config) {
    fivechart::CDistributeMaker::Bind(draws, parse, config);
    // The cap of 99 keeps captions at two digits and values within the 100-entry lookup of
    // FillNumberHits. Without draws the height is 0 and no number has a column.
    m_h = draws ? std::clamp(draws->GetMaxNumber(DRAW_VIEW_ANALYSIS), 0, 99) : 0;
    return 1;
}

// Ids inside a range share one layout, for example 1050103 uses 1050001; an id outside the ranges
// is its own layout. The caller's id is read but not changed.
uint32_t CDistributeMaker::GetLayoutId(unsigned* gridId, int) {
    if (!gridId)
        return 0;
    const unsigned id = *gridId;
    if (id >= 1050100 && id <= 1050199)
        return 1050001;
    if (id >= 1070000 && id <= 1070019)
        return 1070000;
    if (id >= 1080000 && id <= 1089999)
        return 1080000;
    if (id >= 1090000 && id <= 1090019)
        return 1090000;
    if (id >= 1050011 && id <= 1050014)
        return 1050011;
    return id;
}

// Gives each number 1 to N its own column 0 to N-1. There are h even numbers and H odd ones. With
// N = 33, h is 16 and H is 17: in 1050011 number 2 goes to column 0, 32 to 15, 1 to 16 and 33 to
// 32. In 1050014 number 17 goes to column 0 and 1 to column 17.
int CDistributeMaker::OrderColumn(unsigned id, int v) const {
    const int N = m_h, h = N / 2, H = N - h;
    switch (id) {
    case 1050011:
        return v % 2 == 0 ? v / 2 - 1 : (v - 1) / 2 + h;
    case 1050012:
        return v % 2 ? (v - 1) / 2 : v / 2 - 1 + H;
    case 1050013:
        return v - 1;
    default:
        return v > h ? v - h - 1 : v - 1 + H;
    }
}

int CDistributeMaker::AdjustLayout(LayoutRecord** record, int) {
    if (!record || !*record)
        return 1;
    LayoutRecord* rec = *record;
    const unsigned id = rec->head.id;
    const int N = m_h;
    char text[128];
    if (id == 1050001) {
        SetLayoutTitle(rec, "号码整体分布图");
        SetLayoutColumnCount(rec, N);
        for (int c = 0; c < N; ++c)
            NumberColumn(rec, c, c + 1);
    } else if ((id >= 1050002 && id <= 1050008) || id == 1050070) {
        SetLayoutColumnCount(rec, N);
    } else if (id >= 1050011 && id <= 1050014) {
        // The order is laid out twice side by side, the copy N columns to the right, matching the
        // two images per value in FillOrderHits.
        SetLayoutColumnCount(rec, 2 * N);
        SetLayoutTitle(rec, kOrderTitles[id - 1050011]);
        for (int v = 1; v <= N; ++v) {
            const int c = OrderColumn(id, v);
            char caption[16];
            std::snprintf(caption, sizeof caption, "%02d", v);
            SetColumnTexts(rec, c, caption, caption);
            SetColumnTexts(rec, c + N, caption, caption);
        }
        SetColumnLine(rec, N - 1, 2);
    } else if (id >= 1050100 && id <= 1050199) {
        // The modulus is the id's offset, so 1050103 groups the numbers by remainder of 3. Offset
        // 0 has no modulus and leaves the record as it was.
        const int m = int(id) - 1050100;
        if (m <= 0)
            return 1;
        if (m == 3)
            SetLayoutTitle(rec, "012路分布图");
        else
            std::snprintf(text, sizeof text, "号码除%d分布图", m), SetLayoutTitle(rec, text);
        SetLayoutColumnCount(rec, N);
        int col = 0;
        // Columns go remainder by remainder. For m = 3 and N = 33 they read 03, 06 to 33, then 01,
        // 04 to 31, then 02, 05 to 32.
        for (int r = 0; r < m; ++r) {
            int k = 0;
            for (; k < 16; ++k) {
                const int v = r + k * m;
                // Zero turns up only as the first step of remainder 0 and is not a number, so that
                // group starts at m.
                if (v == 0)
                    continue;
                if (v > N)
                    break;
                NumberColumn(rec, col++, v);
            }
            if (k < 16 && r < m - 1 && col > 0)
                SetColumnLine(rec, col - 1, 2);
        }
    } else if (id >= 1070000 && id <= 1070019) {
        const int m = int(id) - 1070000;
        if (m == 3) {
            SetLayoutTitle(rec, "012个数"), SetLayoutColumnCount(rec, 3);
        } else {
            std::snprintf(text, sizeof text, "除%d余数个数", m);
            SetLayoutTitle(rec, text), SetLayoutColumnCount(rec, m);
        }
    } else if (id >= 1080000 && id <= 1089999) {
        // The id packs the zone count and the zone: 1080503 gives z = 5 and k = 3.
        const int z = int(id - 1080000) / 100, k = int(id % 100);
        const uint32_t zone = Parse() ? Parse()->GetNumberZone(z, k) : 0;
        // The zone's first number sits in the low 16 bits and its last in the high 16, so
        // 0x000B0001 means 1 to 11. FillZoneHits unpacks it the same way, which keeps column v -
        // lo the same in both.
        const int lo = int(zone & 0xFFFF), hi = int(zone >> 16);
        if (NumberCount() == 2)
            std::snprintf(text, sizeof text, "%d分区", k);
        else
            std::snprintf(text, sizeof text, z >= 7 ? "%d-%d分区" : "%d分区之第%d分区", z, k);
        SetLayoutTitle(rec, text);
        for (int v = lo; v <= hi; ++v) {
            NumberColumn(rec, v - lo, v);
            SetLayoutColumnWidth(rec, v - lo, 20);
        }
        SetLayoutColumnCount(rec, lo > hi ? 0 : hi - lo + 1);
    } else if (id >= 1090000 && id <= 1090019) {
        const int m = int(id) - 1090000;
        std::snprintf(text, sizeof text, "%d分区个数", m);
        SetLayoutTitle(rec, text), SetLayoutColumnCount(rec, m);
    }
    return 1;
}

// On false the array is untouched. On true the first NumberCount() entries are written, so that
// count must not exceed 8.
bool CDistributeMaker::Values(int row, int out[8]) {
    if (!LoadRow(row))
        return false;
    for (int j = 1; j <= NumberCount(); ++j)
        out[j - 1] = m_parse->GetAttribute(PARSE_NUMBER + AttributeCode(j));
    return true;
}

// Reads back the cells already drawn, so the plain images must be in place first. Each column owns
// five images: 5 * c is the plain hit and 1 to 4 mark three in a row across, down, and along the
// two diagonals. In column 4 a plain hit is image 20 and a horizontal one 21. A cell in several
// patterns keeps the mark written last.
void CDistributeMaker::MarkPatterns(int rows, int cols, const DistributeTarget& grid) {
    IGrid* g = grid.Grid();
    if (!g)
        return;
    const auto hit = [&](int r, int c) { return grid.Inside(r, c) && g->GetCellType(r, c) == 1; };
    const auto mark = [&](int r, int c, int variant) { grid.Image(r, c, 5 * c + variant); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c + 2 < cols; ++c)
            if (hit(r, c) && hit(r, c + 1) && hit(r, c + 2))
                mark(r, c, 1), mark(r, c + 1, 1), mark(r, c + 2, 1);
        // The remaining patterns look two rows up, which the first two rows do not have.
        if (r < 2)
            continue;
        for (int c = 0; c < cols; ++c)
            if (hit(r, c) && hit(r - 1, c) && hit(r - 2, c))
                mark(r, c, 2), mark(r - 1, c, 2), mark(r - 2, c, 2);
        for (int c = 0; c + 2 < cols; ++c)
            if (hit(r, c) && hit(r - 1, c + 1) && hit(r - 2, c + 2))
                mark(r, c, 3), mark(r - 1, c + 1, 3), mark(r - 2, c + 2, 3);
        for (int c = 0; c + 2 < cols; ++c)
            if (hit(r, c + 2) && hit(r - 1, c + 1) && hit(r - 2, c))
                mark(r, c + 2, 4), mark(r - 1, c + 1, 4), mark(r - 2, c, 4);
    }
}

// Finds columns through the captions instead of a formula, so the same code serves the natural
// order and the remainder groupings. A caption that does not parse to 1 to 99 is ignored.
void CDistributeMaker::FillNumberHits(int rows, const DistributeTarget& grid) {
    IGrid* g = grid.Grid();
    std::vector<int> columnOf(100, -1);
    for (int c = 0; g && c < grid.Columns(); ++c) {
        const GridColumn* column = g->GetColumnTexts(c, nullptr, nullptr);
        const int v = column ? std::atoi(column->caption) : 0;
        if (v > 0 && v < 100)
            columnOf[size_t(v)] = c;
    }
    for (int r = 0; r < rows; ++r) {
        int values[8];
        if (!Values(r, values))
            continue;
        for (int j = 0; j < NumberCount(); ++j)
            if (values[j] > 0 && values[j] < 100 && columnOf[size_t(values[j])] >= 0)
                grid.Image(r, columnOf[size_t(values[j])], 5 * columnOf[size_t(values[j])]);
    }
    MarkPatterns(rows, m_h, grid);
}

void CDistributeMaker::FillOrderHits(unsigned id, int rows, const DistributeTarget& grid) {
    for (int r = 0; r < rows; ++r) {
        int values[8];
        if (!Values(r, values))
            continue;
        for (int j = 0; j < NumberCount(); ++j) {
            // OrderColumn yields a valid column only for 1 to m_h.
            if (values[j] < 1 || values[j] > m_h)
                continue;
            const int c = OrderColumn(id, values[j]);
            grid.Image(r, c, 5 * c);
            grid.Image(r, c + m_h, 5 * (c + m_h));
        }
    }
    // Searching both halves together finds patterns that cross the seam: in 1050013 with m_h = 33,
    // the numbers 32, 33 and 01 fill columns 31, 32 and 33.
    MarkPatterns(rows, 2 * m_h, grid);
}

void CDistributeMaker::FillClassHits(int rows, const DistributeTarget& grid, unsigned code) {
    for (int r = 0; r < rows; ++r) {
        int values[8];
        if (!Values(r, values))
            continue;
        for (int j = 0; j < NumberCount(); ++j) {
            const int v = values[j];
            int g = m_draws->GetAttributeSkip(code, unsigned(v - 1), r, nullptr);
            // A result of -1 is drawn as class 2, while FillClassLists leaves such a number out.
            // Each number has three images, so number 5 in class 1 is image 13.
            if (g == -1)
                g = 2;
            grid.Image(r, v - 1, 3 * (v - 1) + g);
        }
    }
}

// Writes one text per row with the numbers of classes 0, 1 and 2, such as "01,04 - 02 - 03,05"; an
// empty class leaves its place blank. The classes come straight from the draws, so no row is
// loaded into the analyser.
void CDistributeMaker::FillClassLists(int rows, const DistributeTarget& grid, unsigned code) {
    // When GetForecastRow() is zero, one row beyond the charted ones is listed as well.
    const int last = m_draws->GetForecastRow() ? rows : rows + 1;
    for (int r = 0; r < last; ++r) {
        std::string lists[3];
        for (int v = 1; v <= m_h; ++v) {
            const int g = m_draws->GetAttributeSkip(code, unsigned(v - 1), r, nullptr);
            if (g < 0 || g > 2)
                continue;
            char number[16];
            std::snprintf(number, sizeof number, "%02d", v);
            if (!lists[g].empty())
                lists[g] += ",";
            lists[g] += number;
        }
        const std::string text = lists[0] + " - " + lists[1] + " - " + lists[2];
        grid.Text(r, 0, text.c_str());
    }
    if (grid.Grid() && grid.Columns() > 0)
        grid.Grid()->AutoFitColumn(0);
}

// Compares each position with the same position of the last row that loaded, and counts how often
// each distance occurs. Going from 03 11 20 to 05 11 22 gives one distance 0 and two distances 2.
// The first row has nothing to compare with and is just remembered.
void CDistributeMaker::FillDistanceCounts(int rows, const DistributeTarget& grid) {
    int before[8] = {};
    for (int r = 0; r < rows; ++r) {
        int now[8];
        if (!Values(r, now))
            continue;
        if (r > 0) {
            std::vector<int> counts(size_t(std::max(m_h, 1)), 0);
            for (int j = 0; j < NumberCount(); ++j) {
                const int dist = std::abs(now[j] - before[j]);
                if (dist < m_h)
                    ++counts[size_t(dist)];
            }
            for (int dist = 0; dist < m_h; ++dist)
                if (const int c = counts[size_t(dist)]; c > 0) {
                    // There are images for counts 1 to 4 and larger counts share the fourth, while
                    // the cell's count keeps the real number. Two hits at distance 2 give image
                    // 11.
                    grid.Image(r, dist, 5 * dist + std::min(c, 4) - 1);
                    grid.Count(r, dist, c);
                }
        }
        std::copy(now, now + 8, before);
    }
}

// Column L - 2 shows how many runs have length L, column n - 1 the total number of runs, and
// column n that there are none. Each column has three images, picked by count minus one: with n =
// 7, two runs of length 2 give image 1 in column 0 and image 19 in column 6.
void CDistributeMaker::FillRunLengths(int rows, const DistributeTarget& grid) {
    const int n = NumberCount();
    for (int r = 0; r < rows; ++r) {
        if (!LoadRow(r))
            continue;
        char runs[16] = {};
        const int count = m_parse->GetConsecutiveRuns(runs);
        if (count <= 0) {
            grid.Image(r, n, 3 * n);
            continue;
        }
        int byLength[9] = {};
        // The buffer size bounds the loop as well as the reported count.
        for (int i = 0; i < count && i < int(sizeof runs); ++i)
            if (runs[i] >= 2 && runs[i] <= 8)
                ++byLength[int(runs[i])];
        for (int L = 2; L <= 8; ++L)
            if (byLength[L] > 0)
                grid.Image(r, L - 2, 3 * (L - 2) + byLength[L] - 1);
        grid.Image(r, n - 1, 3 * (n - 1) + count - 1);
    }
}

// Marks the number at which each run of the given length starts. These grids have one image per
// column, so the image index equals the column.
void CDistributeMaker::FillRunStarts(int rows, const DistributeTarget& grid, int length) {
    for (int r = 0; r < rows; ++r) {
        if (!LoadRow(r))
            continue;
        char starts[16] = {};
        const int count = m_parse->FindConsecutiveRuns(length, starts);
        for (int i = 0; i < count && i < int(sizeof starts); ++i)
            if (starts[i] >= 1)
                grid.Image(r, starts[i] - 1, starts[i] - 1);
    }
}

void CDistributeMaker::FillCounts(int rows, const DistributeTarget& grid, int m, int kind) {
    for (int r = 0; r < rows; ++r) {
        if (!LoadRow(r))
            continue;
        for (int j = 0; j < m; ++j) {
            // Remainders count from 0 but zones from 1, hence j in one call and j + 1 in the
            // other.
            const int c = kind == 0 ? m_parse->GetRunStats(j, m) : m_parse->CountInZone(j + 1, m);
            grid.Int(r, j, c, 32, 0xFF0000);
            // This call goes to the grid directly, so the cell is checked with Inside first. A
            // zero keeps its digit and gets colours that set it apart.
            if (c == 0 && grid.Inside(r, j))
                grid.Grid()->SetCellColors(r, j, 0xFF0000, 0x80FF00);
        }
    }
}

void CDistributeMaker::FillZoneHits(int rows, const DistributeTarget& grid, int z, int k) {
    const uint32_t zone = m_parse->GetNumberZone(z, k);
    const int lo = int(zone & 0xFFFF), hi = int(zone >> 16);
    // For this lottery and code type a column has six images, and the five-zone grids pick one by
    // zone: column 3 in zone 2 is image 20. Otherwise the image index is the column itself.
    const bool six = unsigned(m_draws->GetLotteryId()) == 0x22004070u && m_draws->GetCodeType() == 0;
    for (int r = 0; r < rows; ++r) {
        int values[8];
        if (!Values(r, values))
            continue;
        for (int j = 0; j < NumberCount(); ++j) {
            const int v = values[j];
            if (v < lo || v > hi)
                continue;
            const int c = v - lo;
            grid.Image(r, c, six ? (z == 5 ? 6 * c + k : 6 * c) : c);
        }
    }
}

// The null checks here cover the fillers, which use m_draws and m_parse without testing them. The
// component must really be an IDistributeGrid, as the cast does not check. An id that matches no
// branch draws nothing and still returns 1.
int CDistributeMaker::FillGrid(IComponent* component, unsigned id, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const DistributeTarget grid(static_cast<IDistributeGrid*>(component));
    const int rows = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    if (id == 1050001 || (id >= 1050103 && id <= 1050111))
        FillNumberHits(rows, grid);
    else if (id == 1050002 || id == 1050003 || id == 1050004 || id == 1050008)
        FillClassHits(rows, grid, id == 1050008 ? kClassCodes[3] : kClassCodes[id - 1050002]);
    else if (id >= 1050011 && id <= 1050014)
        FillOrderHits(id, rows, grid);
    else if (id >= 1050020 && id <= 1050023)
        FillClassLists(rows, grid, kClassCodes[id - 1050020]);
    else if (id == 1050070)
        FillDistanceCounts(rows, grid);
    else if (id == 1050080 || id == 1050085)
        FillDrawColumns(id, rows, grid, id == 1050080 ? 0x1000010 : 0x1000001);
    else if (id == 1050081 || id == 1050086)
        FillTailCounts(id, rows, grid, id == 1050081 ? 0x1000010 : 0x1000001);
    else if (id == 1050090)
        FillRunLengths(rows, grid);
    else if (id >= 1050091 && id <= 1050093)
        FillRunStarts(rows, grid, int(id - 1050089));
    else if (id >= 1070003 && id <= 1070011)
        FillCounts(rows, grid, int(id - 1070000), 0);
    else if (id >= 1090003 && id <= 1090011)
        FillCounts(rows, grid, int(id - 1090000), 1);
    else if (id >= 1080000 && id <= 1089999) {
        const int z = int(id - 1080000) / 100, k = int(id % 100);
        // Ids whose digits give a zone count outside 3 to 11, or a zone outside 1 to 11, are left
        // blank.
        if (z >= 3 && z <= 11 && k >= 1 && k <= 11)
            FillZoneHits(rows, grid, z, k);
    }
    return 1;
}

} // namespace ballchart
