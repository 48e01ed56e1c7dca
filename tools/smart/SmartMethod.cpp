/*
 * Turns a method's analysis of past draws into a selection among the numbers 0-999, measures how
 * such selections would have fared on earlier draws, and shows both in grids. BuildHitRecords has
 * to run first, because the history pass, the statistics and the hit grid read its records. The
 * history pass calls Analyze and SelectNumbers draw by draw, marks hits and misses in the records
 * and passes them on to the grid. The kept selection in m_flags is separate and feeds the number
 * grid.
 */
#include "tools/smart/SmartMethod.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovPubFunc.h"
#include "tools/smart/TriSmartApp.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr COLORREF kText = 0x984E00, kFixedBack = 0xDCDCDC, kWhite = 0xFFFFFF, kBlue = 0xFF0000,
                   kRed = 0x0000FF;

int CountOnes(const BYTE* table) {
    int n = 0;
    for (int i = 0; i < 1000; ++i)
        n += table[i] == 1;
    return n;
}
} // namespace

// Sorts the digits, so 703 gives 0, 3, 7 and thus 37. The result is never greater than n, which
// ApplySelection relies on when it folds a table in place.
int GroupForm(int n) {
    int d[3] = {n / 100, n / 10 % 10, n % 10};
    std::sort(d, d + 3);
    return d[0] * 100 + d[1] * 10 + d[2];
}

// The last record is the coming draw and stays out of the window: 201 records with first 150 cover
// records 150 to 199, a window of 50. An empty window leaves all figures at 0.
HitStatistics ComputeHitStatistics(const std::vector<DrawHitRecord>& records, int first) {
    HitStatistics s;
    const int r = int(records.size());
    first = std::max(0, first);
    const int window = r - 1 - first; // first .. r - 2
    if (window <= 0)
        return s;
    for (int i = first; i <= r - 2; ++i) {
        s.hits += records[size_t(i)].hit == 1;
        s.largest = std::max(s.largest, int(records[size_t(i)].missRun));
    }
    // The run of misses up to the newest finished draw; the average below leaves it out because no
    // hit has ended it yet.
    for (int i = r - 2; i >= 0 && records[size_t(i)].hit != 1; --i)
        ++s.current;
    for (int i = r - 1; i >= 0; --i)
        if (records[size_t(i)].hit == 1) {
            // The miss just before the latest hit carries the length of the run that hit ended.
            // Two hits in a row leave last at 0.
            if (i > 0 && records[size_t(i - 1)].hit == 0)
                s.last = records[size_t(i - 1)].missRun;
            break;
        }
    if (s.hits > 0) {
        // A window of 10 with 2 hits and 3 current misses gives (10 - 3 - 2) / 2 = 2.5 misses per
        // hit and a rate of 20 percent.
        s.average = double(window - s.current - s.hits) / double(s.hits);
        s.rate = double(s.hits) / double(window) * 100.0;
    }
    return s;
}

// The id is compared before it is overwritten, so one method's selection does not carry over to
// another. Without a configuration service the copy is still taken and the result is 0.
int CSmartMethod::SetSettings(const SmartSettings& settings, int functionId) {
    if (functionId != m_methodId)
        std::memset(m_flags, 0, sizeof m_flags);
    m_settings = settings;
    m_methodId = functionId;
    IConfig* config = SmartApp().config;
    return config ? config->SetValue(kSmartSettingsId, int(sizeof m_settings), &m_settings) : 0;
}

int CSmartMethod::ApplySelection(BYTE* table, int drawIndex, int keep) {
    // SelectNumbers must clear the table itself, since the history pass hands in an uninitialised
    // array.
    SelectNumbers(table, drawIndex);
    // Folding in place works because a group form is never above its number: going upwards, 321
    // clears itself and sets 123, which the loop has already passed.
    if (!IsSingle())
        for (int n = 0; n < 1000; ++n)
            if (table[n]) {
                table[n] = 0;
                table[GroupForm(n)] = 1;
            }
    const int count = CountOnes(table);
    // Only a kept selection touches the method's own: the history pass works on its scratch
    // table and must leave what the user sees alone.
    if (keep) {
        if (IsOverwrite())
            std::memcpy(m_flags, table, sizeof m_flags);
        else
            for (int n = 0; n < 1000; ++n)
                if (table[n] == 1)
                    m_flags[n] = 1;
    }
    return count;
}

void CSmartMethod::GetFlags(BYTE* out) const {
    std::memcpy(out, m_flags, sizeof m_flags);
}

void CSmartMethod::SetFlags(const BYTE* in) {
    std::memcpy(m_flags, in, sizeof m_flags);
}

void CSmartMethod::GetHitFlags(std::vector<BYTE>& out) const {
    out.resize(m_hits.size());
    for (size_t i = 0; i < m_hits.size(); ++i)
        out[i] = m_hits[i].hit == 1 ? 1 : 0;
}

void CSmartMethod::BuildHitRecords() {
    m_hits.clear();
    IDrawData* data = SmartApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    if (count < 0)
        return;
    // No draws, or no data service, gives a single zeroed record; a negative count leaves the list
    // empty.
    if (count == 0) {
        m_hits.push_back(DrawHitRecord{0, 0, 0, 0, 0});
        return;
    }
    m_hits.reserve(size_t(count) + 1);
    for (int j = 0; j < count; ++j) {
        IDrawRecord* draw = data->GetDraw(j, 0);
        m_hits.push_back(DrawHitRecord{draw ? draw->GetIssue() : 0, data->GetDrawValue(j, 0), -1, 1, 0});
    }
    // The coming draw takes the issue number after the newest one.
    m_hits.push_back(DrawHitRecord{m_hits.back().issue + 1, -1, -1, -1, 0});
}

// One record more than hitPeriods is taken because the coming draw's record lies inside the span:
// with 201 records and 50 periods the span is 51 and the first record is 150.
int CSmartMethod::FirstHitRecord() const {
    const int r = int(m_hits.size());
    const int h = m_settings.hitPeriods;
    const int span = h > 0 ? std::min(h + 1, r) : r;
    return r - span;
}

// The analysis as of draw j is judged against draw j + 1 and its outcome is stored there. The
// window's first record therefore gets no selection and shows a dash.
int CSmartMethod::ComputeHitHistory(IZovGridCtrl* grid) {
    const int r = int(m_hits.size());
    const int first = FirstHitRecord();
    const int span = r - first;
    // Clears the outcome of an earlier pass, also outside the window, so no old hits remain.
    for (DrawHitRecord& h : m_hits) {
        h.missRun = 1;
        h.selectedCount = -1;
        h.hit = 0;
    }
    auto* progress = static_cast<IProgress*>(SmartApp().Create("ZovOther.dll", "IProgress"));
    if (progress) {
        progress->Create("历史中出数据处理进度框", 1);
        progress->SetRange(100);
        progress->SetStep(1);
        progress->SetText("正在处理数据，请等待 ...");
    }
    std::vector<unsigned> result;
    BYTE scratch[1000];
    int miss = 1, tick = 0;
    bool stopped = false;
    const int minDraws = GetMinDraws();
    for (int j = first; j <= r - 2; ++j) {
        DrawHitRecord& here = m_hits[size_t(j)];
        if (j < minDraws) {
            here.missRun = -1;
            here.selectedCount = -1;
            continue;
        }
        // A span of 250 steps the bar on every second draw. Below 100 the quotient is 0, which
        // tick never equals, so short passes run without stepping.
        if (++tick == span / 100) {
            if (progress && !progress->StepIt()) {
                stopped = true;
                break;
            }
            tick = 0;
        }
        Analyze(result, j);
        DrawHitRecord& next = m_hits[size_t(j + 1)];
        next.selectedCount = ApplySelection(scratch, j, 0);
        int v = next.value;
        // The coming draw, with its value of -1, ends the loop here: its selectedCount is stored,
        // but it counts as neither hit nor miss.
        if (v < 0 || v > 999)
            break;
        // The table holds group forms by now, so a drawn 321 has to be looked up as 123.
        if (!IsSingle())
            v = GroupForm(v);
        if (scratch[v]) {
            next.hit = 1;
            miss = 1;
        } else {
            next.hit = 0;
            // A miss stores the run including itself (1, 2, 3 and so on); a hit starts the count
            // again at 1.
            next.missRun = miss++;
        }
    }
    const int cancelled = progress ? progress->PumpMessages() : 0;
    // A cancelled pass has computed only some of the records, so the grid is filled without
    // statistics.
    if (grid)
        FillHitGrid(grid, cancelled || stopped ? 0 : 1);
    SmartApp().Release(progress);
    return cancelled || stopped ? 0 : 1;
}

void CSmartMethod::FillNumberGrid(IZovGridCtrl* grid) {
    if (!grid)
        return;
    struct Column {
        const char* name;
        int width;
    };
    static const Column kColumns[10] = {{"序号", 45},  {"号码", 50},  {"和值", 45}, {"合值", 45},
                                        {"跨度", 45},  {"奇偶", 45},  {"大小", 55}, {"质合", 55},
                                        {"012路", 65}, {"大中小", 65}};
    grid->Reset(0, 10);
    grid->SetFixedColumns(1, 0);
    for (int i = 0; i < 10; ++i) {
        grid->SetColumnName(i, kColumns[i].name);
        grid->SetColumnWidth(i, kColumns[i].width);
        grid->SetColumnSortable(i, i != 0, TRUE);
    }
    int rows = 0;
    for (int n = 0; n < 1000; ++n)
        rows += m_flags[n] != 0;
    grid->Reset(rows, 0);
    IParse* parse = SmartApp().parse;
    int row = 0;
    for (int n = 0; n < 1000; ++n) {
        if (!m_flags[n])
            continue;
        const BYTE digits[3] = {BYTE(n / 100), BYTE(n / 10 % 10), BYTE(n % 10)};
        grid->SetCellInt(row, 0, row + 1, GRIDCTRL_CELL_INT);
        grid->SetCellInt(row, 1, n, GRIDCTRL_CELL_INT_PADDED + 3);
        if (parse) {
            // The attribute and pattern calls below read the number set here. Without a parser the
            // row still appears, with just its index and number.
            parse->SetNumber(digits);
            grid->SetCellInt(row, 2, parse->GetAttribute(AttributeCode(0xFFFF0100)), GRIDCTRL_CELL_INT);
            grid->SetCellInt(row, 3, parse->GetAttribute(AttributeCode(0xFFFF0101)), GRIDCTRL_CELL_INT);
            grid->SetCellInt(row, 4, parse->GetAttribute(AttributeCode(0xFFFF0110)), GRIDCTRL_CELL_INT);
            grid->SetCellInt(row, 5, parse->GetParityPattern(), GRIDCTRL_CELL_INT_PADDED + 3);
            grid->SetCellInt(row, 6, parse->GetBigSmallPattern(), GRIDCTRL_CELL_INT_PADDED + 3);
            grid->SetCellInt(row, 7, parse->GetPrimePattern(), GRIDCTRL_CELL_INT_PADDED + 3);
            grid->SetCellInt(row, 8, parse->GetMod3Pattern(1), GRIDCTRL_CELL_INT_PADDED + 3);
            grid->SetCellInt(row, 9, parse->GetZone3Pattern(1), GRIDCTRL_CELL_INT_PADDED + 3);
        }
        // The row index counts selected numbers only, so the number itself is kept with the row.
        grid->SetRowData(row, n);
        ++row;
    }
    grid->SetFixedColumns(1, 0);
    grid->SetDefaultColors(0, kFixedBack, kText, kWhite);
    grid->SetColumnColors(1, kBlue, COLORREF(-1));
    grid->EnsureVisible(-1, -2, TRUE);
}

void CSmartMethod::FillHitGrid(IZovGridCtrl* grid, int withStatistics) {
    if (!grid)
        return;
    static const char* const kNames[5] = {"序号", "期号", "号码", "注数", "中出"};
    static const int kWidths[5] = {45, 65, 40, 40, 60};
    const int r = int(m_hits.size());
    const int first = FirstHitRecord();
    grid->Reset(0, 5);
    for (int i = 0; i < 5; ++i) {
        grid->SetColumnName(i, kNames[i]);
        grid->SetColumnWidth(i, kWidths[i]);
    }
    grid->SetFixedColumns(1, 0);
    // One row per record, a thin separator at row r and five figures below it: 201 records give
    // 207 rows, with the figures in rows 202 to 206.
    grid->Reset(r + 6, 0);
    for (int i = 0; i < r; ++i) {
        const DrawHitRecord& h = m_hits[size_t(i)];
        grid->SetCellInt(i, 0, i + 1, GRIDCTRL_CELL_INT);
        grid->SetCellInt(i, 1, h.issue, GRIDCTRL_CELL_INT);
        if (h.value != -1)
            grid->SetCellInt(i, 2, h.value, GRIDCTRL_CELL_INT_PADDED + 3);
        // Draws before the window show only index, issue and number, as do all draws when
        // statistics are off.
        if (!withStatistics || i < first)
            continue;
        if (h.selectedCount == -1)
            grid->SetCellText(i, 3, "-");
        else
            grid->SetCellInt(i, 3, h.selectedCount, GRIDCTRL_CELL_INT);
        if (h.value == -1 || h.selectedCount == -1) {
            grid->SetCellText(i, 4, "-");
        } else if (h.hit) {
            grid->SetCellText(i, 4, "★");
            grid->SetCellColors(i, 4, kRed, COLORREF(-1));
        } else {
            grid->SetCellInt(i, 4, h.missRun, GRIDCTRL_CELL_INT);
            grid->SetCellColors(i, 4, kText, COLORREF(-1));
        }
    }
    grid->SetRowHeight(r, 2);
    static const char* const kFigures[5] = {"中出次数", "当前遗漏", "平均遗漏", "最大遗漏", "中出概率"};
    for (int k = 0; k < 5; ++k)
        grid->SetCellText(r + 1 + k, 1, kFigures[k]);
    if (withStatistics) {
        const HitStatistics s = ComputeHitStatistics(m_hits, first);
        grid->SetCellInt(r + 1, 4, s.hits, GRIDCTRL_CELL_INT);
        grid->SetCellInt(r + 2, 4, s.current, GRIDCTRL_CELL_INT);
        grid->SetCellFloat(r + 3, 4, float(s.average), GRIDCTRL_CELL_FLOAT + 2);
        grid->SetCellInt(r + 4, 4, s.largest, GRIDCTRL_CELL_INT);
        grid->SetCellFloat(r + 5, 4, float(s.rate), GRIDCTRL_CELL_FLOAT_PERCENT + 2);
        if (IZovPubFunc* pub = SmartApp().pubFunc)
            grid->SetCellColors(r + 2, 4, pub->GetValueColor(s.current, s.last, float(s.average)),
                                COLORREF(-1));
        if (s.current >= s.average)
            grid->SetCellColors(r + 3, 4, kRed, COLORREF(-1));
        if (s.current >= s.largest)
            grid->SetCellColors(r + 4, 4, kRed, COLORREF(-1));
    }
    grid->AutoFitAllColumns(0, 20, 10000);
    grid->SetFixedColumns(1, 0);
    grid->SetColumnColors(2, kBlue, COLORREF(-1));
    grid->SetDefaultColors(0, kFixedBack, kText, kWhite);
    grid->EnsureVisible(-1, -2, TRUE);
}
