/*
 * Tests the loaded draws against the filter of the current condition tab and shows the outcome as
 * a grid of hits and gaps, with omission figures below it. The path runs from OnAnalyse through
 * ResetStates, which sizes m_states to the draw count, to ComputeStates, which fills it and
 * derives m_figures, and on to DrawGrid, which paints both. Resizing the window or switching the
 * radio buttons goes straight to DrawGrid, with no new test. Refresh drops the results and
 * redraws, so the states stay zero until the next analysis. OnDetails turns the same states into
 * gap lengths for a separate window.
 */
#include "tools/query/StateTableDlg.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IKLine.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "tools/query/QueryApp.h"
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Takes a position and a size, whereas the RECTs in OnSize hold edges; a missing control is
// skipped.
void Place(CWnd* owner, UINT id, int x, int y, int cx, int cy) {
    if (CWnd* w = owner->GetDlgItem(id))
        w->MoveWindow(x, y, cx, cy, TRUE);
}
} // namespace

// Builds the template once, on the first call, and hands out a reference that stays valid. Most
// positions are zero because OnSize lays out the controls in pixels.
const DialogTemplate& CStateTableDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 500, 320, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        d.items = {
            {IDC_TAB, "SysTabControl32", "", 3, 200, 286, 120, WS_TABSTOP},
            {IDC_ANALYSE, "Button", "分析", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_DETAILS, "Button", "详细", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_EXPORT, "Button", "导出", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_SHOW_OMISSION, "Button", "显示遗漏", 0, 0, 50, 12,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_SHOW_NUMBERS, "Button", "显示奖号", 0, 0, 50, 12, BS_AUTORADIOBUTTON},
            {IDC_FIGURES1, "Static", "当前遗漏：0       最大遗漏：0       ", 0, 0, 150, 10, 0},
            {IDC_FIGURES2, "Static", "平均遗漏：0       出现次数：0       ", 0, 0, 150, 10, 0},
            {IDC_FIGURES3, "Static", "出现概率：0       ", 0, 0, 150, 10, 0},
        };
        return d;
    }();
    return t;
}

CStateTableDlg::CStateTableDlg(CWnd* parent, FunctionId id, IParse* parse)
    : CQueryWindow(Template(), parent, id, parse) {}

// Creates the grid and the two condition windows with an empty rectangle; OnSize gives them their
// place. The pointers may stay null, so the other methods test them before use.
BOOL CStateTableDlg::OnInitDialog() {
    CQueryWindow::OnInitDialog();
    const UINT buttons[4] = {IDC_ANALYSE, IDC_DETAILS, IDC_EXPORT, IDC_CLOSE};
    for (int i = 0; i < 4; ++i)
        m_buttons[i].SubclassDlgItem(buttons[i], this);
    m_radios[0].SubclassDlgItem(IDC_SHOW_OMISSION, this);
    m_radios[1].SubclassDlgItem(IDC_SHOW_NUMBERS, this);
    m_tabCtrl.SubclassDlgItem(IDC_TAB, this);
    CQueryApp& app = QueryApp();
    const RECT empty = {0, 0, 0, 0};
    m_grid = static_cast<IZovGridCtrl*>(app.Create("ZovGrid.dll", "IZovGridCtrl"));
    if (m_grid) {
        m_grid->Create(&empty, this, IDC_GRID, 0, 0, FALSE);
        m_grid->SetSelectionMode(GRIDCTRL_SEL_CELL);
    }
    m_fixedWnd = static_cast<IZovConWnd*>(app.Create("ZovFlt.dll", "IZovConWnd"));
    if (m_fixedWnd) {
        m_fixedWnd->Initialize(app.host, GetSafeHwnd());
        m_fixedWnd->Create(CONWND_FIXED_LIST, &empty, nullptr);
    }
    m_comboWnd = static_cast<IZovConWnd*>(app.Create("ZovFlt.dll", "IZovConWnd"));
    if (m_comboWnd) {
        m_comboWnd->Initialize(app.host, GetSafeHwnd());
        m_comboWnd->Create(CONWND_GROUPS, &empty, nullptr);
        // Tab 0 is the starting tab, matching the initial m_tab, so the group window starts
        // hidden.
        m_comboWnd->Show(0);
    }
    m_tabCtrl.AddTab(0, "固定条件列表", nullptr);
    m_tabCtrl.AddTab(1, "组合条件列表", nullptr);
    m_tabCtrl.SetCurSel(0);
    ResetStates();
    CheckRadioButton(IDC_SHOW_OMISSION, IDC_SHOW_NUMBERS, IDC_SHOW_OMISSION);
    return TRUE;
}

// Takes the child components down before the base class handles the destruction. Clearing the
// pointers makes a late OnSize, DrawGrid or OnAnalyse stop at its null check instead of touching a
// released object.
void CStateTableDlg::OnDestroy() {
    m_states.clear();
    if (m_grid) {
        m_grid->Destroy();
        QueryApp().Release(m_grid);
        m_grid = nullptr;
    }
    QueryApp().Release(m_fixedWnd);
    QueryApp().Release(m_comboWnd);
    m_fixedWnd = m_comboWnd = nullptr;
    CQueryWindow::OnDestroy();
}

HBRUSH CStateTableDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The base class goes first, so the text colour set below isn't overwritten by it.
    HBRUSH brush = CQueryWindow::OnCtlColor(dc, control, ctlColor);
    const int id = control ? control->GetDlgCtrlID() : 0;
    if (dc && (id == IDC_FIGURES1 || id == IDC_FIGURES2 || id == IDC_FIGURES3))
        dc->SetTextColor(RGB(100, 120, 200));
    return brush;
}

void CStateTableDlg::OnSize(UINT type, int cx, int cy) {
    CQueryWindow::OnSize(type, cx, cy);
    // WM_SIZE can arrive before OnInitDialog has made the grid.
    if (!m_grid)
        return;
    // The lower 200 pixels are kept for the tabs, figures and buttons. With cy = 600 the grid
    // spans y 5 to 400, the tab control 415 to 595 and the condition windows 440 to 590, inside
    // the tab control.
    const RECT r = {5, 5, cx - 10, cy - 200};
    m_grid->MoveWindow(&r);
    Place(this, IDC_TAB, 5, cy - 185, 430, 180);
    const RECT conditions = {10, cy - 160, 430, cy - 10};
    for (IZovConWnd* w : {m_fixedWnd, m_comboWnd})
        if (w)
            w->Move(&conditions);
    Place(this, IDC_FIGURES1, 445, cy - 160, 300, 18);
    Place(this, IDC_FIGURES2, 445, cy - 140, 300, 18);
    Place(this, IDC_FIGURES3, 445, cy - 120, 300, 18);
    Place(this, IDC_ANALYSE, 445, cy - 90, 80, 24);
    Place(this, IDC_DETAILS, 540, cy - 90, 80, 24);
    Place(this, IDC_EXPORT, 445, cy - 60, 80, 24);
    Place(this, IDC_CLOSE, 540, cy - 60, 80, 24);
    Place(this, IDC_SHOW_OMISSION, 445, cy - 30, 90, 20);
    Place(this, IDC_SHOW_NUMBERS, 540, cy - 30, 90, 20);
    // The row count follows the grid's height, so the cells have to be laid out again after the
    // move above.
    DrawGrid();
    const RECT band = {0, cy - 200, cx, cy};
    InvalidateRect(&band, TRUE);
}

// Hides the old tab's window before m_tab changes, since ConditionWindow(m_tab) would find the new
// one afterwards. Indexes other than 0 and 1 are ignored, which also covers the -1 of a tab
// control without a selection.
void CStateTableDlg::SelectTab(int tab) {
    if (tab < 0 || tab > 1)
        return;
    if (IZovConWnd* old = ConditionWindow(m_tab))
        old->Show(0);
    m_tab = tab;
    // After a click the control already shows this tab; the call serves callers that pick a tab
    // from code.
    if (m_tabCtrl.GetCurSel() != tab)
        m_tabCtrl.SetCurSel(tab);
    if (IZovConWnd* now = ConditionWindow(tab))
        now->Show(5);
}

BOOL CStateTableDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_TAB) {
        // Sent while the old tab is still selected. A result of 0 lets the change go on; a nonzero
        // one would block it.
        if (int(hdr->code) == TCN_SELCHANGING) {
            if (IZovConWnd* old = ConditionWindow(m_tab))
                old->Show(0);
            *result = 0;
            return TRUE;
        }
        if (int(hdr->code) == TCN_SELCHANGE) {
            SelectTab(m_tabCtrl.GetCurSel());
            return TRUE;
        }
    }
    return CQueryWindow::OnNotify(wParam, lParam, result);
}

BOOL CStateTableDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CQueryWindow::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_ANALYSE:
        OnAnalyse();
        return TRUE;
    case IDC_DETAILS:
        OnDetails();
        return TRUE;
    case IDC_EXPORT:
        OnExport();
        return TRUE;
    case IDC_CLOSE:
        SendClose();
        return TRUE;
    // BS_AUTORADIOBUTTON has already moved the check mark when the click arrives, so DrawGrid
    // reads the new mode.
    case IDC_SHOW_OMISSION:
    case IDC_SHOW_NUMBERS:
        DrawGrid();
        return TRUE;
    default:
        return CQueryWindow::OnCommand(wParam, lParam);
    }
}

void CStateTableDlg::Refresh() {
    // Has to come before ResetStates, which writes maxOmission; the other way round that value
    // would be lost.
    m_figures = query::StateFigures{};
    ResetStates();
    DrawGrid();
}

// Gives each draw a zero state and enables the three action buttons, or empties the states and
// disables the buttons when there are no draws. It runs before an analysis too, so the vector
// matches the current draw count when ComputeStates loops over it.
void CStateTableDlg::ResetStates() {
    const int n = QueryApp().DrawCount();
    if (n == 0) {
        Inform(this, "当前没有可用的历史数据");
        m_states.clear();
        for (UINT id : {UINT(IDC_EXPORT), UINT(IDC_DETAILS), UINT(IDC_ANALYSE)})
            Enable(id, false);
        return;
    }
    for (UINT id : {UINT(IDC_EXPORT), UINT(IDC_DETAILS), UINT(IDC_ANALYSE)})
        Enable(id, true);
    m_states.assign(size_t(n), 0);
    // With no hit known yet, the longest gap is the whole history. DrawGrid needs this for the
    // column width: 1500 draws without a hit count up to 1500 and take four digits.
    m_figures.maxOmission = n;
}

void CStateTableDlg::OnAnalyse() {
    IZovConWnd* window = ConditionWindow(m_tab);
    IZovFilter* filter = window ? window->GetFilter() : nullptr;
    if (!filter) {
        Inform(this, "缩水条件不存在");
        return;
    }
    // Comes before the validation, so the filter is validated and run with the tolerance
    // committed.
    window->CommitTolerance();
    char error[256] = {};
    // On failure the text in error is shown, and the earlier states and figures stay as they were.
    if (!filter->ValidateEx(1, 1, error)) {
        Inform(this, error);
        return;
    }
    CWaitCursor wait;
    ResetStates();
    ComputeStates();
    DrawGrid();
}

// Relies on ResetStates having sized m_states, as the loop takes its length from there. Without a
// filter or draw data it returns and leaves states and figures untouched.
void CStateTableDlg::ComputeStates() {
    IZovConWnd* window = ConditionWindow(m_tab);
    IZovFilter* filter = window ? window->GetFilter() : nullptr;
    CQueryApp& app = QueryApp();
    if (!filter || !app.drawData)
        return;
    // Opens the check that EndCheck closes below; the CheckDraw calls belong between the two.
    filter->PrepareCheck(1, 1);
    // Fetched for the ball family only. It is fed from m_parse, so m_parse has to be set first in
    // the loop.
    IParse* alt = app.drawData->GetFamily(0) == query::kFamilyBall && app.host
                      ? static_cast<IParse*>(app.host->GetInterface(HOST_SVC_PARSE_ALT))
                      : nullptr;
    auto result = std::make_unique<FilterResult>();
    *result = FilterResult{};
    const int n = int(m_states.size());
    for (int i = 0; i < n; ++i) {
        IDrawRecord* draw = app.drawData->GetDraw(i, 0);
        // A draw that can't be fetched keeps its 0 and so counts as a miss.
        if (!draw)
            continue;
        if (m_parse) {
            m_parse->SetNumber(draw->GetNumbers());
            if (alt)
                alt->SetNumber(m_parse->GetNumbers());
        }
        // The parsers are set to this draw beforehand, as CheckDraw itself gets just the index.
        m_states[size_t(i)] = filter->CheckDraw(i, result.get()) ? 1 : 0;
    }
    filter->EndCheck();
    m_figures = query::ComputeFigures(m_states);
}

// Lays the states out downwards, then to the right, and rewrites the figures. Without draws, grid
// or draw data the cells are skipped, but the three labels are still updated.
void CStateTableDlg::DrawGrid() {
    const int n = int(m_states.size());
    CQueryApp& app = QueryApp();
    if (n >= 1 && m_grid && app.drawData) {
        RECT r{};
        m_grid->GetWindowRect(&r);
        // A grid too low for two rows still shows one.
        const int rows = query::StateTableRows(r.bottom - r.top);
        // Rounds up so that a part-filled last column gets its place: 100 draws at 30 rows give 3
        // + 1 = 4 columns, and draw 65 lands in column 2, row 5.
        const int columns = n / rows + (n % rows ? 1 : 0);
        m_grid->Reset(rows, columns);
        const bool numbers = IsDlgButtonChecked(IDC_SHOW_NUMBERS) != 0;
        // Moves m_parse to draw k as a side effect; a missing draw or parser gives an empty text.
        auto numberText = [this, &app](int k) -> const char* {
            IDrawRecord* draw = app.drawData->GetDraw(k, 0);
            if (!draw || !m_parse)
                return "";
            m_parse->SetNumber(draw->GetNumbers());
            const char* text = m_parse->GetText();
            return text ? text : "";
        };
        // Copied into a CString, since later calls load other numbers into m_parse.
        const CString first = numberText(0);
        if (numbers)
            for (int c = 0; c < columns; ++c)
                m_grid->SetColumnStorage(c, BYTE(std::min(255, first.GetLength())));
        // Column 0 is fitted to the longer of the first number and the largest omission, and the
        // other columns take its width. Cell (0, 0) serves for measuring; the loop below writes
        // its real content over it.
        CString widest;
        widest.Format("%d", m_figures.maxOmission);
        if (first.GetLength() > widest.GetLength())
            widest = first;
        m_grid->SetCellText(0, 0, widest);
        m_grid->AutoFitColumn(0, 0, 20, 10000);
        const int width = m_grid->GetColumnWidth(0);
        for (int c = 1; c < columns; ++c)
            m_grid->SetColumnWidth(c, width);
        // Position within the current gap, restarted by a hit. In omission mode the states 0, 0,
        // 1, 0 show 1, 2, the draw's number, 1.
        int running = 1;
        for (int k = 0; k < n; ++k) {
            const int col = k / rows, row = k % rows;
            if (m_states[size_t(k)]) {
                m_grid->SetCellColors(row, col, RGB(255, 0, 0), COLORREF(-1));
                m_grid->SetCellText(row, col, numberText(k));
                running = 1;
            } else {
                m_grid->SetCellColors(row, col, RGB(160, 160, 160), COLORREF(-1));
                if (numbers) {
                    m_grid->SetCellText(row, col, numberText(k));
                } else {
                    m_grid->SetCellInt(row, col, running, GRIDCTRL_CELL_INT);
                    ++running;
                }
            }
        }
        m_grid->Redraw();
    }
    CString text;
    // %-8d pads on the right, so the second label keeps its place for values of up to eight
    // digits.
    text.Format("当前遗漏：%-8d最大遗漏：%-8d", m_figures.currentOmission, m_figures.maxOmission);
    SetDlgItemText(IDC_FIGURES1, text);
    text.Format("平均遗漏：%-8.2f出现次数：%-8d", m_figures.averageOmission, m_figures.hitCount);
    SetDlgItemText(IDC_FIGURES2, text);
    // The ratio is a fraction: 0.125 is shown as 12.50 %.
    text.Format("出现概率：%-.2f %%", m_figures.hitRatio * 100);
    SetDlgItemText(IDC_FIGURES3, text);
}

// Adds one point per hit, holding the draw index and the number of misses since the hit before.
// States 0, 0, 1, 1, 0 give the points (2, 2) and (3, 0).
void CStateTableDlg::OnDetails() {
    auto* kline = static_cast<IKLine*>(QueryApp().Create("ZovOther.dll", "IKLine"));
    if (!kline)
        return;
    kline->Initialize(QueryApp().host);
    kline->SetTitle("状态表详细信息");
    int gap = 0;
    for (size_t j = 0; j < m_states.size(); ++j) {
        if (m_states[j]) {
            kline->AddPoint(int(j), gap);
            gap = 0;
        } else {
            ++gap;
        }
    }
    // Misses after the last hit have no point to close them, so they are passed on separately; in
    // the example above that is 1.
    kline->SetCurrentOmission(gap);
    kline->DoModal();
    QueryApp().Release(kline);
}

void CStateTableDlg::OnExport() {
    if (!m_grid)
        return;
    CString name;
    name.Format("%s状态表", QueryApp().IssueLabel());
    m_grid->ExportToFile(name, nullptr);
}
