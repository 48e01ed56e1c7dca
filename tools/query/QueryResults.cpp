/*
 * Shows a query's result rows in a grid, steps a marker through them, exports a chosen subset and
 * charts the gaps between them; the dialog at the end edits the options behind this. MarkRows
 * stores marks as row data in the grid, and PrepareExport selects by those marks, not by results,
 * so MarkRows has to run after results or options change and before an export. currentResult is an
 * index into results, not a grid row.
 */
#include "tools/query/QueryResults.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IKLine.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr COLORREF kOrdinaryText = 0x984E00, kOrdinaryBack = 0xFFFFFF;
constexpr COLORREF kResultText = 0x0000FF, kMarkedBack = 0x00FFFF;
} // namespace

// Takes the stored record whole or not at all: a missing or short one leaves mode 3 and 0 extra
// rows on both sides.
QueryOptions ReadQueryOptions() {
    QueryOptions o{};
    o.exportMode = 3; // nothing stored: every row is exported
    if (IConfig* config = QueryApp().config) {
        QueryOptions stored{};
        if (config->GetValue(kQueryOptionsId, &stored, int(sizeof stored)) >= int(sizeof stored))
            o = stored;
    }
    // Packed fields: copied out before clamping.
    const int before = o.rowsBefore, after = o.rowsAfter;
    // The mode is unsigned, so an upper limit is enough: 7 becomes 3. Row counts can be negative:
    // -2 becomes 0 and 9 becomes 5.
    o.exportMode = o.exportMode > 3 ? 3 : o.exportMode;
    o.rowsBefore = std::clamp(before, 0, 5);
    o.rowsAfter = std::clamp(after, 0, 5);
    return o;
}

void CQueryResults::MarkRows() {
    if (!grid)
        return;
    CWaitCursor wait;
    const int rows = grid->GetRowCount();
    // Clears only what an earlier run marked. Without this pass a row that no longer matches would
    // stay highlighted and still be exported as a result.
    for (int r = 0; r < rows; ++r)
        if (grid->GetRowData(r) != query::MARK_NONE) {
            grid->SetRowColors(r, kOrdinaryText, kOrdinaryBack);
            grid->SetRowData(r, query::MARK_NONE);
        }
    const std::vector<int> marks =
        query::MarkRows(rows, results, resultLength, options.rowsBefore, options.rowsAfter);
    for (int r = 0; r < rows; ++r) {
        if (marks[size_t(r)] == query::MARK_RESULT)
            grid->SetRowColors(r, kResultText, kMarkedBack);
        else if (marks[size_t(r)] == query::MARK_EXTRA)
            grid->SetRowColors(r, kOrdinaryText, kMarkedBack);
        if (marks[size_t(r)] != query::MARK_NONE)
            grid->SetRowData(r, marks[size_t(r)]);
    }
    grid->SetColumnColors(drawColumn, 0xFF0000, COLORREF(-1));
    grid->SetColumnColors(0, 0, 0xDCDCDC);
    grid->Redraw();
}

// k is an index into results; a value out of range leaves no current result. With results {4, 9},
// Select(1) writes "=> 10" into row 9.
void CQueryResults::Select(int k) {
    if (!grid)
        return;
    // The old row is looked up in the present results, so remove the marker with Select(-1) before
    // changing them. Clear resets the index without touching the grid.
    if (currentResult >= 0 && currentResult < int(results.size())) {
        const int row = results[size_t(currentResult)];
        grid->SetCellInt(row, 0, row + 1, GRIDCTRL_CELL_INT);
    }
    currentResult = k >= 0 && k < int(results.size()) ? k : -1;
    if (currentResult >= 0) {
        const int row = results[size_t(currentResult)];
        char text[32];
        std::snprintf(text, sizeof text, "=> %d", row + 1);
        grid->SetCellText(row, 0, text);
        // Scrolls to the row four above, so that the result shows with rows before it: row 9 asks
        // for row 5, row 3 for itself.
        grid->EnsureVisible(row >= 4 ? row - 4 : row, -2, 1);
    }
    grid->Redraw();
}

// With three results, index 0 enables only Next and Last, index 1 all four, index 2 only First and
// Previous. At -1 with results present, Next and Last stay on.
void CQueryResults::UpdateButtons(CWnd* owner, UINT extraButton) {
    auto enable = [owner](UINT id, bool on) {
        if (CWnd* w = owner->GetDlgItem(id))
            w->EnableWindow(on ? TRUE : FALSE);
    };
    const bool any = !results.empty();
    const int last = int(results.size()) - 1;
    enable(IDC_QUERY_FIRST, any && currentResult > 0);
    enable(IDC_QUERY_PREVIOUS, any && currentResult > 0);
    enable(IDC_QUERY_NEXT, any && currentResult < last);
    enable(IDC_QUERY_LAST, any && currentResult < last);
    enable(IDC_QUERY_OMISSION, any);
    if (extraButton)
        enable(extraButton, any);
}

bool CQueryResults::PrepareExport(CWnd* owner) {
    if ((options.exportMode == 0 || options.exportMode == 1) && results.empty()) {
        Inform(owner, "当前没有符合条件的号码数据,如果您想导出全部数据请在选项中进行设置");
        return false;
    }
    if (QueryApp().DrawCount() < 1 || !grid)
        return false;
    // Called with -1 here and again after the file is written, so that exclusions don't carry over
    // from one export to the next.
    grid->ExcludeRowFromText(-1);
    for (int r = grid->GetRowCount() - 1; r >= 0; --r) {
        const int mark = grid->GetRowData(r);
        // Mode 3 matches none of these clauses, so no row is left out. Extra rows are dropped in
        // mode 0, result rows in mode 1, and unmarked rows in modes 0 to 2.
        const bool exclude = (options.exportMode == 0 && mark != query::MARK_RESULT) ||
                             (options.exportMode == 1 && mark != query::MARK_EXTRA) ||
                             (options.exportMode == 2 && mark == query::MARK_NONE);
        if (exclude)
            grid->ExcludeRowFromText(r);
    }
    return true;
}

void CQueryResults::Export(CWnd* owner, const char* nameFormat) {
    const int previous = currentResult;
    // The marker is never written to a file.
    Select(-1);
    if (PrepareExport(owner)) {
        CString name;
        name.Format(nameFormat, QueryApp().IssueLabel());
        grid->ExportToFile(name, nullptr);
        grid->ExcludeRowFromText(-1);
    }
    Select(previous);
}

// Walks the draws in order and counts those since the last marked one. With 6 draws, results {1,
// 4} and offset 0 it adds points (1, 1) and (4, 2); the one draw left over becomes the current
// omission.
void CQueryResults::ShowOmission(const char* title, int referenceOffset) {
    CWaitCursor wait;
    auto* kline = static_cast<IKLine*>(QueryApp().Create("ZovOther.dll", "IKLine"));
    if (!kline)
        return;
    kline->Initialize(QueryApp().host);
    kline->SetTitle(title);
    const int n = QueryApp().DrawCount();
    std::vector<uint8_t> marked(size_t(std::max(0, n)), 0);
    // Shifted rows outside 0 to n-1 are dropped. Flags make the order of results and duplicates
    // irrelevant.
    for (int r : results)
        if (r + referenceOffset >= 0 && r + referenceOffset < n)
            marked[size_t(r + referenceOffset)] = 1;
    int gap = 0;
    for (int d = 0; d < n; ++d) {
        if (marked[size_t(d)]) {
            kline->AddPoint(d, gap);
            gap = 0;
        } else {
            ++gap;
        }
    }
    kline->SetCurrentOmission(gap);
    kline->DoModal();
    QueryApp().Release(kline);
}

// Options dialog.

const DialogTemplate& CQueryOptionsDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "查询选项", 0, 0, 250, 170, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         0,   nullptr,    0, {}};
        d.items = {
            {IDC_EXPORT_GROUP, "Button", "数据导出设置", 7, 5, 236, 60, BS_GROUPBOX},
            {IDC_RESULT_RELATED, "Button", "仅包含查询结果相关数据项", 15, 18, 140, 12,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_RESULT_ROWS, "Button", "查询结果数据项", 30, 32, 90, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_EXTRA_ROWS, "Button", "附加数据项", 125, 32, 90, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_ALL_ROWS, "Button", "全部数据项", 15, 47, 140, 12, BS_AUTORADIOBUTTON},
            {IDC_EXTRA_GROUP, "Button", "附加显示数据项设置", 7, 70, 236, 48, BS_GROUPBOX},
            {0xFFFF, "Static", "将查询结果所在行的前", 15, 86, 80, 10, 0},
            {IDC_BEFORE, "ComboBox", "", 97, 84, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {0xFFFF, "Static", "和后", 130, 86, 18, 10, 0},
            {IDC_AFTER, "ComboBox", "", 150, 84, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {0xFFFF, "Static", "行的数据视为查询结果", 15, 102, 120, 10, 0},
            {IDC_COLUMNS, "Button", "列表显示项设置", 7, 128, 80, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDOK, "Button", "确定", 135, 128, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 192, 128, 50, 16, BS_PUSHBUTTON | WS_TABSTOP},
        };
        return d;
    }();
    return t;
}

CQueryOptionsDlg::CQueryOptionsDlg(IConditionOrder* order, CWnd* parent)
    : CBaseDialog(Template(), parent), m_order(order) {}

BOOL CQueryOptionsDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_record = ReadQueryOptions();
    if (IConfig* config = QueryApp().config) {
        QueryOptions stored{};
        if (config->GetValue(kQueryOptionsId, &stored, int(sizeof stored)) >= int(sizeof stored))
            std::memcpy(m_record.reserved, stored.reserved, sizeof m_record.reserved);
    }
    CheckRadioButton(IDC_RESULT_RELATED, IDC_ALL_ROWS,
                     m_record.exportMode == 3 ? IDC_ALL_ROWS : IDC_RESULT_RELATED);
    CheckDlgButton(IDC_RESULT_ROWS, m_record.exportMode == 0 || m_record.exportMode == 2);
    CheckDlgButton(IDC_EXTRA_ROWS, m_record.exportMode == 1 || m_record.exportMode == 2);
    for (UINT id : {UINT(IDC_BEFORE), UINT(IDC_AFTER)})
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) {
            // Added in numeric order, so a list index equals the row count it stands for;
            // SetCurSel and the later GetCurSel rely on that.
            for (const char* s : {"0", "1", "2", "3", "4", "5"})
                combo->AddString(s);
            combo->SetCurSel(id == IDC_BEFORE ? m_record.rowsBefore : m_record.rowsAfter);
        }
    UpdateChecks();
    return TRUE;
}

// Disables the check boxes without clearing them, so their state survives a switch to all rows and
// back.
void CQueryOptionsDlg::UpdateChecks() {
    const bool related = IsDlgButtonChecked(IDC_RESULT_RELATED) != 0;
    for (UINT id : {UINT(IDC_RESULT_ROWS), UINT(IDC_EXTRA_ROWS)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(related ? TRUE : FALSE);
}

BOOL CQueryOptionsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if ((id == IDC_RESULT_RELATED || id == IDC_ALL_ROWS) && code == BN_CLICKED) {
        UpdateChecks();
        return TRUE;
    }
    if ((id == IDC_BEFORE || id == IDC_AFTER) && code == CBN_SELCHANGE) {
        const int sel = static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel();
        // GetCurSel gives -1 without a selection, which the clamp turns into 0. The record changes
        // at once but is stored only by OnOK.
        if (id == IDC_BEFORE)
            m_record.rowsBefore = std::clamp(sel, 0, 5);
        else
            m_record.rowsAfter = std::clamp(sel, 0, 5);
        return TRUE;
    }
    if (id == IDC_COLUMNS && code == BN_CLICKED) {
        // Once set, the flag stays set even if this dialog is then cancelled.
        if (m_order && m_order->DoModal() == 1)
            m_columnsChanged = true;
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CQueryOptionsDlg::OnOK() {
    if (IsDlgButtonChecked(IDC_ALL_ROWS)) {
        m_record.exportMode = 3;
    } else {
        const bool result = IsDlgButtonChecked(IDC_RESULT_ROWS) != 0,
                   extra = IsDlgButtonChecked(IDC_EXTRA_ROWS) != 0;
        // Returns without the base OnOK, so the dialog stays open. Switching away from mode 3 with
        // both boxes still clear ends up here.
        if (!result && !extra) {
            Inform(this, "没有选择有效的导出项目");
            return;
        }
        m_record.exportMode = result && extra ? 2 : (result ? 0 : 1);
    }
    if (IConfig* config = QueryApp().config)
        config->SetValue(kQueryOptionsId, int(sizeof m_record), &m_record);
    CBaseDialog::OnOK();
}
