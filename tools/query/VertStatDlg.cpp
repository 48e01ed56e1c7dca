/*
 * Builds a table with one row per draw and one column per condition item, marks the values that
 * repeat the value of the draw before, and sums up those repeats below. BuildTable does this in a
 * fixed order: create the condition components, copy their values into the grid, release them,
 * compare neighbouring cells, write the summaries. The comparison works on the grid's cells, so
 * the values have to be complete before it starts. The item list comes from m_order; the table is
 * built when the dialog opens and again when the options are accepted.
 */
#include "tools/query/VertStatDlg.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "tools/query/QueryApp.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr COLORREF kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kNavy = RGB(0, 0, 128);
// The order is tied to BuildTable, which writes the matching figures into rows n + 1 to n + 5:
// repeats, current, average and longest omission, longest run.
const char* const kSummaryRows[5] = {"出现次数", "当前遗漏", "平均遗漏", "最大遗漏", "最大连出"};
} // namespace

// The positions are zero because OnSize sets them, but the size matters: OnSize reads that of the
// options button and applies it to the three buttons.
const DialogTemplate& CVertStatDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 500, 320, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        d.items = {
            {IDC_OPTIONS, "Button", "选项", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_EXPORT, "Button", "导出", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        };
        return d;
    }();
    return t;
}

CVertStatDlg::CVertStatDlg(CWnd* parent, FunctionId id, IParse* parse)
    : CQueryWindow(Template(), parent, id, parse) {}

// The order object and the grid must exist before BuildTable runs, as it takes its columns from
// one and writes into the other. Without m_order the table has no item columns.
BOOL CVertStatDlg::OnInitDialog() {
    CQueryWindow::OnInitDialog();
    const UINT ids[3] = {IDC_OPTIONS, IDC_EXPORT, IDC_CLOSE};
    for (int i = 0; i < 3; ++i)
        m_buttons[i].SubclassDlgItem(ids[i], this);
    CQueryApp& app = QueryApp();
    m_order = static_cast<IConditionOrder*>(app.Create("ZovOther.dll", "IConditionOrder"));
    if (m_order)
        m_order->Initialize(app.host, CONDORDER_STRAIGHT);
    m_grid = static_cast<IZovGridCtrl*>(app.Create("ZovGrid.dll", "IZovGridCtrl"));
    const RECT empty = {0, 0, 0, 0};
    if (m_grid) {
        m_grid->Create(&empty, this, IDC_GRID, 0, 0, TRUE);
        m_grid->SetSelectionMode(GRIDCTRL_SEL_ROW);
    }
    BuildTable();
    return TRUE;
}

// Destroys the grid window before releasing its object. Both pointers are cleared, so a later
// OnSize, OnExport or OnOptions finds null and does nothing with them.
void CVertStatDlg::OnDestroy() {
    if (m_grid) {
        m_grid->Destroy();
        QueryApp().Release(m_grid);
        m_grid = nullptr;
    }
    QueryApp().Release(m_order);
    m_order = nullptr;
    CQueryWindow::OnDestroy();
}

void CVertStatDlg::OnSize(UINT type, int cx, int cy) {
    CQueryWindow::OnSize(type, cx, cy);
    CWnd* first = GetDlgItem(IDC_OPTIONS);
    if (!m_grid || !first)
        return;
    CRect b;
    first->GetWindowRect(&b);
    const int h = b.Height(), w = b.Width();
    // The grid ends 5 pixels above the buttons: with cy = 500 and a button height of 24 its lower
    // edge is at 466 and the buttons start at 471.
    const RECT r = {5, 5, cx - 5, cy - h - 10};
    m_grid->MoveWindow(&r);
    // Equal widths with gaps of 5: a width of 80 puts the buttons at x 5, 90 and 175.
    const int xs[3] = {5, w + 10, 2 * w + 15};
    const UINT ids[3] = {IDC_OPTIONS, IDC_EXPORT, IDC_CLOSE};
    for (int i = 0; i < 3; ++i)
        if (CWnd* button = GetDlgItem(ids[i]))
            button->MoveWindow(xs[i], cy - h - 5, w, h, TRUE);
}

BOOL CVertStatDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_OPTIONS:
            OnOptions();
            return TRUE;
        case IDC_EXPORT:
            OnExport();
            return TRUE;
        case IDC_CLOSE:
            SendClose();
            return TRUE;
        default:
            break;
        }
    }
    return CQueryWindow::OnCommand(wParam, lParam);
}

void CVertStatDlg::OnOptions() {
    // A result other than 1 leaves the table as it is; 1 rebuilds it from scratch, since the item
    // list may have changed.
    if (m_order && m_order->DoModal() == 1)
        BuildTable();
}

void CVertStatDlg::OnExport() {
    if (!m_grid)
        return;
    CString name;
    name.Format("%s直落统计信息", QueryApp().IssueLabel());
    m_grid->ExportToFile(name, nullptr);
}

// Rows 0 to n - 1 hold the draws, row n is a thin divider and rows n + 1 to n + 5 hold the
// summary. Columns 0 to 2 identify the draw, 3 to k + 2 hold the items and the last two hold the
// counts. With 100 draws and 8 items that makes 106 rows and 13 columns, with the counts in
// columns 11 and 12.
void CVertStatDlg::BuildTable() {
    CQueryApp& app = QueryApp();
    IZovGridCtrl* g = m_grid;
    // Cleared ahead of the early returns, so the results of an earlier build don't outlive it.
    m_stats.clear();
    m_componentsMade = 0;
    if (!g || !app.drawData)
        return;
    const int k = m_order ? m_order->GetCount() : 0;
    const int n = app.DrawCount();
    // A repeat needs a draw before it, and the mean further down divides by n - 1, so a single
    // draw isn't enough.
    if (n <= 1) {
        g->Reset(0, 0);
        g->Redraw();
        Inform(this, "当前没有可用的历史数据！");
        return;
    }
    CWaitCursor wait;
    g->Reset(n + 6, k + 5);
    g->SetFixedColumns(3, 0);
    g->SetColumnName(0, "序号");
    g->SetColumnName(1, "开奖期号");
    g->SetColumnName(2, "开奖号码");
    g->SetColumnName(k + 3, "直落个数");
    g->SetColumnName(k + 4, "非直落个数");

    struct Item {
        ICondition* condition;
        DWORD code;
    };
    // Entry j belongs to grid column j + 3; its condition is null when the item has no component.
    // The created list holds each component once, for the release, as several items may share one.
    std::vector<Item> items;
    std::vector<ICondition*> created;
    ICondition* last = nullptr;
    WORD lastFcid = 0;
    for (int j = 0; j < k; ++j) {
        const DWORD code = m_order->GetItem(j);
        // The high word names the component and the low word the item within it: 0x00120003 gives
        // fcid 0x12 and item 3.
        const WORD fcid = WORD(code >> 16);
        ConditionDescriptor* desc = nullptr;
        const ConditionItemDescriptor* item =
            app.config ? app.config->FindCatalogueItem(fcid, int(code & 0xFFFF), nullptr, &desc) : nullptr;
        ICondition* condition = nullptr;
        if (item && desc) {
            // Neighbouring items with the same fcid share a component. The test looks at the
            // previous item alone, so the order A, A, B, A makes three components.
            if (last && fcid == lastFcid) {
                condition = last;
            } else {
                void* object = nullptr;
                if (app.host && app.host->CreateInstance(&desc->key, &object) && object) {
                    condition = static_cast<ICondition*>(object);
                    condition->Initialize(app.host, fcid);
                    created.push_back(condition);
                }
            }
        }
        // An item the catalogue no longer holds keeps an empty column.
        last = condition;
        // After a failure both values are reset, so the next item tries to create a component of
        // its own even if it has the same fcid.
        lastFcid = condition ? fcid : 0;
        // The extra byte stays zero, so the text is terminated even if the catalogue caption fills
        // its 32 bytes.
        char caption[33] = {};
        if (item)
            std::memcpy(caption, item->caption, 32);
        g->SetColumnName(j + 3, caption);
        g->SetColumnData(j + 3, j);
        g->SetColumnStorage(j + 3, 255);
        items.push_back({condition, code});
    }
    m_componentsMade = int(created.size());
    const int issueDigits = int(app.drawData->GetIssueFormat() >> 16);
    auto numberText = [this, &app](int i) -> const char* {
        IDrawRecord* draw = app.drawData->GetDraw(i, 0);
        if (!draw || !m_parse)
            return "";
        m_parse->SetNumber(draw->GetNumbers());
        const char* text = m_parse->GetText();
        return text ? text : "";
    };
    // Sized from the first draw's text and capped at 255, the largest value a BYTE holds.
    g->SetColumnStorage(2, BYTE(std::min<size_t>(255, std::strlen(numberText(0)))));

    auto* progress = static_cast<IProgress*>(app.Create("ZovOther.dll", "IProgress"));
    // The product is taken in 64 bits, as draws times items could overflow an int. 1000 draws with
    // 200 items are exactly at the limit and open no window; one more draw does.
    if (progress && static_cast<long long>(n) * k > 200000) {
        progress->Create("直落统计数据处理进度框", 1);
        // The first loop steps once per 100 draws, starting at 0, and the second once per 1000.
        // For n = 2550 that is 26 + 2 = 28 steps, matching 2 + 25 + 1.
        progress->SetRange(n / 1000 + n / 100 + 1);
        progress->SetStep(1);
        progress->SetText("正在处理条件数据，请等待 ...");
    }
    bool cancelled = false;
    for (int i = 0; i < n; ++i) {
        if (progress && i % 100 == 0)
            progress->StepIt();
        IDrawRecord* draw = app.drawData->GetDraw(i, 0);
        g->SetCellInt(i, 0, i + 1, GRIDCTRL_CELL_INT);
        if (draw)
            g->SetCellInt(i, 1, draw->GetIssue(), BYTE(GRIDCTRL_CELL_INT + issueDigits));
        g->SetCellText(i, 2, numberText(i));
        g->SetCellColors(i, 2, RGB(0, 0, 255), COLORREF(-1));
        // A cancel stops the reading of values, but the loop goes on so that the remaining rows
        // still get their index, issue and number.
        if (!cancelled && progress && progress->PumpMessages())
            cancelled = true;
        if (cancelled)
            continue;
        for (int j = 0; j < k; ++j)
            if (items[size_t(j)].condition) {
                const char* value = items[size_t(j)].condition->GetValueText(items[size_t(j)].code, i, 1);
                g->SetCellText(i, j + 3, value ? value : "");
            }
    }
    g->SetRowHeight(n, 2);
    // The six rows are the divider and the five summary rows.
    g->SetFixedRows(0, 6);
    for (int r = 0; r < 5; ++r) {
        g->SetCellText(n + 1 + r, 0, "-");
        g->SetCellText(n + 1 + r, 1, kSummaryRows[r]);
        g->SetRowColors(n + 1 + r, kBlack, COLORREF(-1));
    }
    // The values are in the grid by now, so the components can go before the comparison. From here
    // on items[j].condition is just a flag for whether the column has values; it must not be
    // called through.
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        app.Release(*it);

    // counts[q] is the number of items that repeat in draw q. Entry 0 stays 0, as draw 0 has no
    // predecessor.
    std::vector<int> counts(size_t(n), 0);
    m_stats.assign(size_t(k), query::RepeatStats{});
    if (!cancelled) {
        if (progress)
            progress->SetText("正在统计各条件的直落信息，请等待 ...");
        for (int q = 1; q < n; ++q) {
            if (progress && q % 1000 == 0)
                progress->StepIt();
            if (progress && progress->PumpMessages()) {
                cancelled = true;
                break;
            }
            for (int j = 0; j < k; ++j) {
                // An item without a condition component has no values and no repeats.
                if (!items[size_t(j)].condition)
                    continue;
                const int col = j + 3;
                const char* text = g->GetCellText(q, col, nullptr);
                // Equal neighbours count as a repeat unless the cell holds "-". The values 3, 3,
                // -, -, 3 give one repeat, in the second row.
                const bool repeat =
                    g->CompareCells(q, col, q - 1, col) == 0 && !(text && std::strcmp(text, "-") == 0);
                m_stats[size_t(j)].Step(repeat);
                if (repeat) {
                    ++counts[size_t(q)];
                    // Odd and even columns get different backgrounds, so repeats in neighbouring
                    // columns can be told apart.
                    g->SetCellColors(q, col, COLORREF(-1), col % 2 ? RGB(255, 235, 155) : RGB(155, 235, 255));
                }
            }
        }
    }
    // Skipped after a cancel, as m_stats then covers just part of the draws.
    if (!cancelled) {
        IZovPubFunc* pub = app.pubFunc;
        for (int j = 0; j < k; ++j) {
            const query::RepeatStats& s = m_stats[size_t(j)];
            const int col = j + 3;
            if (!items[size_t(j)].condition) {
                for (int r = n + 1; r <= n + 5; ++r)
                    g->SetCellText(r, col, "-");
                continue;
            }
            g->SetCellInt(n + 1, col, int(s.repeats), GRIDCTRL_CELL_INT);
            const float average = s.Average(n);
            // The average is shown once there is at least one repeat, and turns red when the
            // current omission has reached it.
            if (s.repeats > 0) {
                g->SetCellFloat(n + 3, col, average, 66);
                if (float(s.currentOmission) >= average)
                    g->SetCellColors(n + 3, col, kRed, COLORREF(-1));
            } else {
                g->SetCellText(n + 3, col, "-");
            }
            g->SetCellInt(n + 2, col, int(s.currentOmission), GRIDCTRL_CELL_INT);
            if (pub)
                g->SetCellColors(n + 2, col,
                                 pub->GetValueColor(int(s.currentOmission), int(s.lastOmission), average),
                                 COLORREF(-1));
            g->SetCellInt(n + 4, col, int(s.maxOmission), GRIDCTRL_CELL_INT);
            // Red marks an omission that stands at its longest right now; the run in the next row
            // follows the same rule.
            if (s.currentOmission >= s.maxOmission)
                g->SetCellColors(n + 4, col, kRed, COLORREF(-1));
            g->SetCellInt(n + 5, col, int(s.maxRun), GRIDCTRL_CELL_INT);
            if (s.currentRun >= s.maxRun)
                g->SetCellColors(n + 5, col, kRed, COLORREF(-1));
        }
    }
    // The two count columns.
    const int c1 = k + 3, c2 = k + 4;
    g->SetColumnColors(c1, RGB(230, 30, 90), COLORREF(-1));
    g->SetColumnColors(c2, RGB(230, 30, 90), COLORREF(-1));
    g->SetCellText(0, c1, "-");
    g->SetCellText(0, c2, "-");
    // The starting values are the opposite ends of the range 0 to k, so the first count replaces
    // them or equals them.
    int smallest = k, largest = 0;
    long long sum = 0;
    for (int q = 1; q < n; ++q) {
        g->SetCellInt(q, c1, counts[size_t(q)], GRIDCTRL_CELL_INT);
        g->SetCellInt(q, c2, k - counts[size_t(q)], GRIDCTRL_CELL_INT);
        smallest = std::min(smallest, counts[size_t(q)]);
        largest = std::max(largest, counts[size_t(q)]);
        sum += counts[size_t(q)];
    }
    g->SetCellText(n + 1, c1, "平均");
    g->SetCellText(n + 1, c2, "平均");
    g->SetCellText(n + 2, c1, "直落个数");
    g->SetCellText(n + 2, c2, "非直落个数");
    for (int r : {n + 1, n + 2})
        for (int c : {c1, c2})
            g->SetCellColors(r, c, kBlack, COLORREF(-1));
    // n is at least 2 here. Both counts of a draw add up to k, so the second column follows from
    // the first: counts 2, 5, 3 with k = 10 give means of 3.33 and 6.67.
    const float mean = float(double(sum) / double(n - 1));
    g->SetCellFloat(n + 3, c1, mean, 66);
    g->SetCellFloat(n + 3, c2, float(k) - mean, 66);
    CString text;
    text.Format("最小：%d", smallest);
    g->SetCellText(n + 4, c1, text);
    // The fewest non-repeats occur where repeats are at their most: in the example 10 - 5 = 5, and
    // the maximum below is 10 - 2 = 8.
    text.Format("最小：%d", k - largest);
    g->SetCellText(n + 4, c2, text);
    text.Format("最大：%d", largest);
    g->SetCellText(n + 5, c1, text);
    text.Format("最大：%d", k - smallest);
    g->SetCellText(n + 5, c2, text);
    for (int c : {c1, c2})
        g->SetCellColors(n + 4, c, kNavy, COLORREF(-1));
    if (progress)
        app.Release(progress);
    g->SetDefaultColors(COLORREF(-1), RGB(255, 255, 255), RGB(0, 78, 152), RGB(255, 255, 255));
    g->SetColumnColors(0, kBlack, RGB(220, 220, 220));
    g->EnsureVisible(-1, -2, FALSE);
    // Fitting comes after the cells have their final texts, summaries included.
    g->AutoFitAllColumns(0, 20, 10000);
    g->Redraw();
}
