/*
 * Searches the draw history by number, by issue or date, or by condition, and marks the hits in a
 * grid of draws. OnInitDialog builds the grid, the number input and two filters with their
 * settings windows; the tab in m_tab then decides which controls show and which search OnQuery
 * runs. A search leaves its hits in m_results, which the navigation, detail and export buttons
 * share. Objects obtained through QueryApp can be null, so they are tested before their methods
 * are called, and OnDestroy gives them back.
 */
#include "tools/query/CodeQueryDlg.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Pixel sizes for Layout, unlike the dialog units in Template.
constexpr int kTabHeight = 96, kTabWidth = 440, kButtonW = 62, kButtonH = 22;

struct ButtonRow {
    UINT id;
    const char* caption;
};
// The order counts: OnInitDialog attaches m_buttons[i] to entry i, so this table, its length of 10
// and that loop must change together. IDC_COMBO_SET is not in it and is added to the template
// separately.
const ButtonRow kButtons[10] = {
    {CCodeQueryDlg::IDC_QUERY, "查询"}, {IDC_QUERY_FIRST, "最上"},
    {IDC_QUERY_PREVIOUS, "上一个"},     {IDC_QUERY_NEXT, "下一个"},
    {IDC_QUERY_LAST, "最下"},           {IDC_QUERY_OMISSION, "详细信息"},
    {IDC_QUERY_OPTIONS, "选项"},        {IDC_QUERY_EXPORT, "导出"},
    {CCodeQueryDlg::IDC_CLOSE, "关闭"}, {CCodeQueryDlg::IDC_FIXED_SET, "设置"},
};
// Controls of tab 1, shown and hidden as one group by ShowTabControls. A control added to that tab
// must be listed here, or it stays as it is when the tab changes.
const UINT kIssueTab[] = {CCodeQueryDlg::IDC_BY_ISSUE, CCodeQueryDlg::IDC_BY_DATE, CCodeQueryDlg::IDC_ISSUE,
                          CCodeQueryDlg::IDC_YEAR,     CCodeQueryDlg::IDC_MONTH,   CCodeQueryDlg::IDC_DAY};
const UINT kConditionTab[] = {CCodeQueryDlg::IDC_FIXED, CCodeQueryDlg::IDC_COMBO,
                              CCodeQueryDlg::IDC_FIXED_SET, CCodeQueryDlg::IDC_COMBO_SET};

// An id without a control is passed over, so Layout needs no check of its own for each child.
void Place(CWnd* owner, UINT id, int x, int y, int cx, int cy) {
    if (CWnd* w = owner->GetDlgItem(id))
        w->MoveWindow(x, y, cx, cy, TRUE);
}
} // namespace

// The template is built by the lambda on the first call and kept for the life of the program, so
// the reference handed to the base class stays valid. Most positions are 0 because Layout places
// the controls in pixels once the grid exists.
const DialogTemplate& CCodeQueryDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 520, 320, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        d.items.push_back({IDC_TAB, "SysTabControl32", "", 3, 250, 290, 64, WS_TABSTOP, 0, 0});
        for (const ButtonRow& b : kButtons)
            d.items.push_back({b.id, "Button", b.caption, 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0});
        d.items.push_back({IDC_COMBO_SET, "Button", "设置", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0});
        d.items.push_back({IDC_QUERY_INFO, "Static", "信息：尚未进行查询。", 0, 0, 200, 10, 0, 0, 0});
        d.items.push_back({IDC_BY_ISSUE, "Button", "按开奖期号：", 0, 0, 60, 12,
                           BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, WS_VISIBLE});
        d.items.push_back(
            {IDC_BY_DATE, "Button", "按开奖日期：", 0, 0, 60, 12, BS_AUTORADIOBUTTON, 0, WS_VISIBLE});
        d.items.push_back(
            {IDC_ISSUE, "Edit", "", 0, 0, 80, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, 0, WS_VISIBLE});
        for (UINT id : {UINT(IDC_YEAR), UINT(IDC_MONTH), UINT(IDC_DAY)})
            d.items.push_back({id, "ComboBox", "", 0, 0, 44, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                               0, WS_VISIBLE});
        // WS_GROUP starts a second radio group here. Without it the four radio buttons would form
        // one group, and choosing a condition kind would clear the choice between issue and date.
        d.items.push_back({IDC_FIXED, "Button", "按固定条件进行查询", 0, 0, 90, 12,
                           BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, WS_VISIBLE});
        d.items.push_back(
            {IDC_COMBO, "Button", "按组合条件进行查询", 0, 0, 90, 12, BS_AUTORADIOBUTTON, 0, WS_VISIBLE});
        return d;
    }();
    return t;
}

CCodeQueryDlg::CCodeQueryDlg(CWnd* parent, FunctionId id, IParse* parse)
    : CQueryWindow(Template(), parent, id, parse) {}

// The objects made through QueryApp are not released here but in OnDestroy, while the window is
// still being taken down.
CCodeQueryDlg::~CCodeQueryDlg() = default;

// The order of the steps matters: controls are attached before they are configured, m_order and
// the grid exist before Rebuild uses them, and the tabs are hidden only after all their controls
// are set up.
BOOL CCodeQueryDlg::OnInitDialog() {
    CQueryWindow::OnInitDialog();
    CQueryApp& app = QueryApp();
    for (int i = 0; i < 10; ++i)
        m_buttons[i].SubclassDlgItem(kButtons[i].id, this);
    const UINT radios[4] = {IDC_BY_ISSUE, IDC_BY_DATE, IDC_FIXED, IDC_COMBO};
    for (int i = 0; i < 4; ++i)
        m_radios[i].SubclassDlgItem(radios[i], this);
    m_tabCtrl.SubclassDlgItem(IDC_TAB, this);
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_year.SubclassDlgItem(IDC_YEAR, this);
    m_month.SubclassDlgItem(IDC_MONTH, this);
    m_day.SubclassDlgItem(IDC_DAY, this);
    for (UINT id : {UINT(IDC_QUERY), UINT(IDC_QUERY_FIRST), UINT(IDC_QUERY_PREVIOUS), UINT(IDC_QUERY_NEXT),
                    UINT(IDC_QUERY_LAST), UINT(IDC_QUERY_OMISSION)})
        Enable(id, false);

    // The upper 16 bits of the issue format hold the number of characters in an issue: 0x00070000
    // gives 7. The same width later decides when a typed issue is complete and how MatchIssue
    // compares it.
    m_issueWidth = app.drawData ? int(app.drawData->GetIssueFormat() >> 16) : 0;
    m_issue.LimitText(m_issueWidth & 0xFF);
    // The star is accepted along with the digits, and QueryByIssue hands it on to MatchIssue
    // unchanged.
    m_issue.SetAllowedChars("0123456789*");
    m_results.options = ReadQueryOptions();

    m_order = static_cast<IConditionOrder*>(app.Create("ZovOther.dll", "IConditionOrder"));
    if (m_order)
        m_order->Initialize(app.host, CONDORDER_NUMBER_QUERY);
    // The grid is made with an empty rectangle and gets its real place from Layout. Until m_grid
    // is set, OnSize does no layout at all.
    m_grid = static_cast<IZovGridCtrl*>(app.Create("ZovGrid.dll", "IZovGridCtrl"));
    const RECT empty = {0, 0, 0, 0};
    if (m_grid) {
        m_grid->Create(&empty, this, IDC_GRID, 0, 0, TRUE);
        m_grid->SetSelectionMode(GRIDCTRL_SEL_ROW);
    }
    m_results.grid = m_grid;
    Rebuild();

    // Three numbers of the digit family get the three-digit input and the ball family its own;
    // everything else, such as a digit game with five numbers, gets the input by position.
    const int family = app.drawData ? app.drawData->GetFamily(0) : 0;
    const int count = app.drawData ? app.drawData->GetNumberCount(0) : 0;
    if (family == query::kFamilyDigits && count == 3)
        m_numberInput = std::make_unique<CQueryTriInputDlg>(this);
    else if (family == query::kFamilyBall)
        m_numberInput = std::make_unique<CQueryBallInputDlg>(this);
    else
        m_numberInput = std::make_unique<CQueryPositionInputDlg>(this);
    // These conditions repeat the choice of class above and must stay in step with it, since each
    // input class needs its own template.
    m_numberInput->Create(family == query::kFamilyDigits && count == 3 ? CQueryTriInputDlg::Template()
                          : family == query::kFamilyBall               ? CQueryBallInputDlg::Template()
                                                                       : CQueryPositionInputDlg::Template(),
                          this);
    m_numberInput->ShowWindow(SW_SHOW);

    m_tabCtrl.AddTab(0, "按号码查询", nullptr);
    m_tabCtrl.AddTab(1, "按期号、日期查询", nullptr);
    m_tabCtrl.AddTab(2, "按条件查询", nullptr);
    m_tabCtrl.SetCurSel(0);

    // Each kind of condition has a filter and a settings window bound to it. The filter is
    // initialised first, then handed to the window, so what is set in the window is what
    // QueryByCondition later runs. The second argument, 0 or 1, is what sets the two filters
    // apart.
    m_fixedFilter = static_cast<IZovFilter*>(app.Create("ZovFlt.dll", "IZovFilter"));
    m_fixedWindow = static_cast<IZovConWnd*>(app.Create("ZovFlt.dll", "IZovConWnd"));
    if (m_fixedFilter)
        m_fixedFilter->Initialize(app.host, 0);
    if (m_fixedWindow) {
        m_fixedWindow->Initialize(app.host, GetSafeHwnd());
        m_fixedWindow->SetFilter(m_fixedFilter);
    }
    m_comboFilter = static_cast<IZovFilter*>(app.Create("ZovFlt.dll", "IZovFilter"));
    m_comboWindow = static_cast<IZovConWnd*>(app.Create("ZovFlt.dll", "IZovConWnd"));
    if (m_comboFilter)
        m_comboFilter->Initialize(app.host, 1);
    if (m_comboWindow) {
        m_comboWindow->Initialize(app.host, GetSafeHwnd());
        m_comboWindow->SetFilter(m_comboFilter);
    }
    // Checking the buttons from code does not go through the click cases of OnCommand, so the
    // enabling that belongs to the first choice of each pair is done by hand below.
    CheckRadioButton(IDC_BY_ISSUE, IDC_BY_DATE, IDC_BY_ISSUE);
    CheckRadioButton(IDC_FIXED, IDC_COMBO, IDC_FIXED);
    Enable(IDC_YEAR, false);
    Enable(IDC_MONTH, false);
    Enable(IDC_DAY, false);
    Enable(IDC_COMBO_SET, false);

    // The date lists: the years of the history, the months and days.
    m_year.AddString("****年");
    if (app.drawData && app.DrawCount() > 0) {
        // Index 0 is the oldest draw and -2 asks for the latest one. Dates are numbers of the form
        // yyyymmdd, so 20240315 / 10000 gives the year 2024.
        IDrawRecord* oldest = app.drawData->GetDraw(0, 1);
        IDrawRecord* latest = app.drawData->GetDraw(-2, 1);
        const int y0 = oldest ? oldest->GetDate(nullptr, 0) / 10000 : 0;
        const int y1 = latest ? latest->GetDate(nullptr, 0) / 10000 : 0;
        CString s;
        // The test y > 0 keeps the list to its star entry when the oldest record is missing and y0
        // is 0; a missing latest record leaves y1 at 0 and ends the loop at once.
        for (int y = y0; y > 0 && y <= y1; ++y) {
            s.Format("%d年", y);
            m_year.AddString(s);
        }
    }
    m_month.AddString("**月");
    m_day.AddString("**日");
    CString s;
    for (int m = 1; m <= 12; ++m) {
        s.Format("%02d月", m);
        m_month.AddString(s);
    }
    for (int d = 1; d <= 31; ++d) {
        s.Format("%02d日", d);
        m_day.AddString(s);
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Entry 0 of each list is the star entry. tm_mon counts from 0, so March is 2 and needs entry
    // 3, while tm_mday counts from 1 and fits as it is. The first offer is therefore today's month
    // and day in any year.
    m_year.SetCurSel(0);
    m_month.SetCurSel(local.tm_mon + 1);
    m_day.SetCurSel(local.tm_mday);
    ShowTabControls(1, false);
    ShowTabControls(2, false);
    // Returning TRUE lets the dialog give the focus to its default control, so the number input
    // asks for it a moment later from the timer.
    SetTimer(1, 10);
    return TRUE;
}

void CCodeQueryDlg::OnTimer(UINT_PTR id) {
    if (id == 1) {
        // The timer is needed once; left running, it would pull the focus back to the number input
        // every 10 ms.
        KillTimer(1);
        FocusNumberInput();
        return;
    }
    CQueryWindow::OnTimer(id);
}

// Takes things down in the order of their dependence. The grid window goes before its object is
// released, and the copy of the pointer in m_results is cleared with it, so that nothing reaches
// the released grid. With m_grid null, a late OnSize also skips Layout.
void CCodeQueryDlg::OnDestroy() {
    if (m_grid) {
        m_grid->Destroy();
        QueryApp().Release(m_grid);
        m_grid = nullptr;
    }
    m_results.grid = nullptr;
    if (m_numberInput && m_numberInput->GetSafeHwnd())
        m_numberInput->DestroyWindow();
    m_numberInput.reset();
    // The settings windows come before the filters in this list because SetFilter gave each of
    // them its filter.
    for (void** p : {reinterpret_cast<void**>(&m_fixedWindow), reinterpret_cast<void**>(&m_comboWindow),
                     reinterpret_cast<void**>(&m_fixedFilter), reinterpret_cast<void**>(&m_comboFilter),
                     reinterpret_cast<void**>(&m_order)}) {
        QueryApp().Release(*p);
        *p = nullptr;
    }
    CQueryWindow::OnDestroy();
}

// Fills the grid anew from the history, at the start and after the column choice has changed. The
// old hits are dropped first, and the draw column is taken again from BuildDrawTable because its
// position can differ with the new columns.
void CCodeQueryDlg::Rebuild() {
    m_results.Clear();
    m_results.drawColumn = QueryApp().BuildDrawTable(m_grid, m_parse, m_order, nullptr);
    if (!m_grid)
        return;
    if (QueryApp().DrawCount() > 0) {
        m_grid->SetColumnColors(0, 0, 0xDCDCDC);
        // A COLORREF keeps blue in its high byte, so 0xFF0000 is blue, not red.
        m_grid->SetColumnColors(m_results.drawColumn, 0xFF0000, COLORREF(-1));
    } else {
        Inform(this, "当前没有可用的历史数据。");
    }
    m_grid->EnsureVisible(-1, -2, 1);
    UpdateNavigation();
}

// Places everything from the lower edge up: the tab strip keeps its fixed height and the grid
// takes what is left. With cy = 500 the grid ends at 394, the strip starts at 399 and ends at 495.
void CCodeQueryDlg::Layout(int cx, int cy) {
    if (m_grid) {
        const RECT r = {5, 5, cx - 5, cy - kTabHeight - 10};
        m_grid->MoveWindow(&r);
    }
    const int top = cy - kTabHeight - 5;
    Place(this, IDC_TAB, 5, top, kTabWidth, kTabHeight);
    if (m_numberInput && m_numberInput->GetSafeHwnd())
        m_numberInput->MoveWindow(10, cy - kTabHeight + 15, kTabWidth - 12, kTabHeight - 24, TRUE);
    // The rows of tabs 1 and 2 share the same area, which works because only one tab's controls
    // are visible at a time. The height of 200 for the date lists covers the opened list, not just
    // the closed box.
    const int y1 = cy - kTabHeight + 23, y2 = y1 + 25;
    Place(this, IDC_BY_ISSUE, 15, y1, 110, 20);
    Place(this, IDC_ISSUE, 130, y1, 150, 20);
    Place(this, IDC_BY_DATE, 15, y2, 110, 20);
    Place(this, IDC_YEAR, 130, y2, 90, 200);
    Place(this, IDC_MONTH, 225, y2, 70, 200);
    Place(this, IDC_DAY, 300, y2, 70, 200);
    const int y3 = cy - kTabHeight + 25, y4 = y3 + 24;
    Place(this, IDC_FIXED, 15, y3, 160, 20);
    Place(this, IDC_FIXED_SET, 180, y3, kButtonW, kButtonH);
    Place(this, IDC_COMBO, 15, y4, 160, 20);
    Place(this, IDC_COMBO_SET, 180, y4, kButtonW, kButtonH);

    const int x0 = 5 + kTabWidth + 8, step = kButtonW + 2;
    const bool wide = cx >= 780;
    const int shift = wide ? 20 : 0;
    Place(this, IDC_QUERY, x0, top + shift, kButtonW, kButtonH);
    // The line of text runs to 6 pixels before the right edge but is never narrower than 40. At cx
    // = 500 the sum is 500 - 453 - 64 - 10 = -27, so 40 is used.
    Place(this, IDC_QUERY_INFO, x0 + step + 4, top + shift + 4, std::max(40, cx - x0 - step - 10), 16);
    const UINT row2[4] = {IDC_QUERY_FIRST, IDC_QUERY_PREVIOUS, IDC_QUERY_NEXT, IDC_QUERY_LAST};
    const UINT row3[4] = {IDC_QUERY_OMISSION, IDC_QUERY_OPTIONS, IDC_QUERY_EXPORT, IDC_CLOSE};
    const int ry = top + shift + kButtonH + 6;
    for (int k = 0; k < 4; ++k)
        Place(this, row2[k], x0 + k * step, ry, kButtonW, kButtonH);
    // In a wide window these four buttons continue the row above from its fifth place; otherwise
    // they form a row of their own below it.
    for (int k = 0; k < 4; ++k)
        Place(this, row3[k], wide ? x0 + (4 + k) * step : x0 + k * step, wide ? ry : ry + kButtonH + 6,
              kButtonW, kButtonH);
}

void CCodeQueryDlg::OnSize(UINT type, int cx, int cy) {
    CQueryWindow::OnSize(type, cx, cy);
    // Size messages can arrive before OnInitDialog has made the children; the grid stands for all
    // of them here.
    if (m_grid)
        Layout(cx, cy);
}

// Touches the controls of the given tab only, so a change of tab takes two calls: one to hide the
// old tab and one to show the new.
void CCodeQueryDlg::ShowTabControls(int tab, bool show) {
    if (tab == 0 && m_numberInput && m_numberInput->GetSafeHwnd())
        m_numberInput->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (tab == 1)
        for (UINT id : kIssueTab)
            Show(id, show);
    if (tab == 2)
        for (UINT id : kConditionTab)
            Show(id, show);
}

void CCodeQueryDlg::SelectTab(int tab) {
    if (tab < 0 || tab > 2)
        return;
    // After a click on the tab strip the old controls are hidden already by OnNotify; hiding them
    // again does no harm and covers calls that come from elsewhere.
    ShowTabControls(m_tab, false);
    m_tab = tab;
    if (m_tabCtrl.GetCurSel() != tab)
        m_tabCtrl.SetCurSel(tab);
    ShowTabControls(tab, true);
    if (tab == 0) {
        FocusNumberInput();
    } else if (tab == 1) {
        if (IsDlgButtonChecked(IDC_BY_ISSUE)) {
            m_issue.SetFocus();
            // An issue can be queried only at full length. With a width of 7, "20240**" enables
            // the button and "2024*" does not.
            EnableQuery(m_issue.GetWindowTextLength() == m_issueWidth);
        } else {
            EnableQuery(true);
        }
    } else {
        SetConditionQueryState();
    }
}

// The query button follows the chosen filter: it is on only when that filter exists and passes
// Validate. The error text is dropped, since only the state of the button is wanted.
void CCodeQueryDlg::SetConditionQueryState() {
    IZovFilter* filter = IsDlgButtonChecked(IDC_FIXED) ? m_fixedFilter : m_comboFilter;
    char error[256] = {};
    EnableQuery(filter && filter->Validate(error));
}

void CCodeQueryDlg::EnableQuery(bool on) {
    // With no draw the button stays disabled.
    if (QueryApp().DrawCount() > 0)
        Enable(IDC_QUERY, on);
}

void CCodeQueryDlg::FocusNumberInput() {
    if (m_numberInput && m_numberInput->GetSafeHwnd())
        m_numberInput->FocusInput();
}

// A change of tab comes as two notices. At the first, m_tab still names the old tab and its
// controls are hidden; a result of 0 allows the change. At the second, the strip has its new
// selection and SelectTab shows the controls for it.
BOOL CCodeQueryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_TAB) {
        if (int(hdr->code) == TCN_SELCHANGING) {
            ShowTabControls(m_tab, false);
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

BOOL CCodeQueryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // This test stands before the one for BN_CLICKED because every code other than a click goes to
    // the base class from there on.
    if (code == EN_CHANGE && id == IDC_ISSUE) {
        EnableQuery(m_issue.GetWindowTextLength() == m_issueWidth);
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CQueryWindow::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_QUERY:
        OnQuery();
        return TRUE;
    case IDC_QUERY_FIRST:
        OnFirst();
        return TRUE;
    case IDC_QUERY_PREVIOUS:
        OnPrevious();
        return TRUE;
    case IDC_QUERY_NEXT:
        OnNext();
        return TRUE;
    case IDC_QUERY_LAST:
        OnLast();
        return TRUE;
    case IDC_QUERY_OMISSION:
        OnShowOmission();
        return TRUE;
    case IDC_QUERY_OPTIONS:
        OnOptions();
        return TRUE;
    case IDC_QUERY_EXPORT:
        OnExport();
        return TRUE;
    case IDC_CLOSE:
        SendClose();
        return TRUE;
    case IDC_BY_ISSUE:
        Enable(IDC_YEAR, false);
        Enable(IDC_MONTH, false);
        Enable(IDC_DAY, false);
        m_issue.EnableWindow(TRUE);
        m_issue.SetFocus();
        EnableQuery(m_issue.GetWindowTextLength() == m_issueWidth);
        return TRUE;
    case IDC_BY_DATE:
        m_issue.EnableWindow(FALSE);
        Enable(IDC_YEAR, true);
        Enable(IDC_MONTH, true);
        Enable(IDC_DAY, true);
        // The date lists always have an entry selected, so there is no incomplete input to wait
        // for. The one useless choice, stars everywhere, is turned down in QueryByDate.
        EnableQuery(true);
        return TRUE;
    case IDC_FIXED:
        Enable(IDC_FIXED_SET, true);
        Enable(IDC_COMBO_SET, false);
        SetConditionQueryState();
        return TRUE;
    case IDC_COMBO:
        Enable(IDC_COMBO_SET, true);
        Enable(IDC_FIXED_SET, false);
        SetConditionQueryState();
        return TRUE;
    case IDC_FIXED_SET:
        if (m_fixedWindow) {
            const RECT empty = {0, 0, 0, 0};
            // The settings may have changed the filter, so its validity is asked again when Create
            // reports success.
            if (m_fixedWindow->Create(int(0x80000004u), &empty, nullptr))
                SetConditionQueryState();
        }
        return TRUE;
    case IDC_COMBO_SET:
        if (m_comboWindow) {
            const RECT empty = {0, 0, 0, 0};
            if (m_comboWindow->Create(int(0x80000002u), &empty, nullptr))
                SetConditionQueryState();
        }
        return TRUE;
    default:
        return CQueryWindow::OnCommand(wParam, lParam);
    }
}

// Opens the on-screen keys for the issue box. An input window that is already open is left alone,
// and the message counts as handled either way. The keys offered are the characters that
// SetAllowedChars permits.
LRESULT CCodeQueryDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_ISSUE) {
        IInput* input = QueryApp().input;
        if (input && !input->IsWindow() && input->Create(GetSafeHwnd(), &m_issue, "QUERY_ISSUE", 0)) {
            for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*"})
                input->AddKey(key, key);
            input->Show(5);
        }
        return 0;
    }
    return CQueryWindow::WindowProc(message, wParam, lParam);
}

void CCodeQueryDlg::OnQuery() {
    // The button goes off for the search. A date query turns it on again itself, because OnCommand
    // has no case for a change in the date lists; an issue query leaves it off until the text
    // changes.
    Enable(IDC_QUERY, false);
    m_results.Select(-1);
    CWaitCursor wait;
    CQueryApp& app = QueryApp();
    if (m_tab == 0) {
        const int family = app.drawData ? app.drawData->GetFamily(0) : 0;
        if (m_numberInput && (family == query::kFamilyDigits || family == query::kFamilyBall ||
                              family == query::kFamilyCards || family == query::kFamilyPairs)) {
            // The hits go into a local vector, so refused input never leaves a partial list
            // behind. The early return after a refusal also skips the message that nothing was
            // found.
            std::vector<int> found;
            if (!m_numberInput->Query(found)) {
                // The ball dialog refused its input and said why.
                m_results.Clear();
                m_results.MarkRows();
                UpdateNavigation();
                return;
            }
            m_results.results = std::move(found);
        }
    } else if (m_tab == 1) {
        if (IsDlgButtonChecked(IDC_BY_ISSUE))
            QueryByIssue();
        else
            QueryByDate();
    } else {
        QueryByCondition();
    }
    // The selection is reset before the rows are marked, because an old position could lie outside
    // the new list. OnLast then moves to the final hit, which for an issue, date or condition
    // search is the most recent matching draw.
    m_results.currentResult = -1;
    m_results.resultLength = 1;
    m_results.MarkRows();
    OnLast();
    if (m_results.results.empty())
        Inform(this, "没有找到您要查询的数据！");
}

// Collects the indices of matching draws in history order, oldest first. An index without a record
// is skipped.
void CCodeQueryDlg::QueryByIssue() {
    m_results.results.clear();
    CQueryApp& app = QueryApp();
    CString pattern;
    m_issue.GetWindowText(pattern);
    const std::string p = pattern.GetString();
    for (int i = 0; i < app.DrawCount(); ++i)
        if (IDrawRecord* draw = app.drawData->GetDraw(i, 0))
            if (query::MatchIssue(p, draw->GetIssue(), m_issueWidth))
                m_results.results.push_back(i);
}

void CCodeQueryDlg::QueryByDate() {
    m_results.results.clear();
    CString year, month, day;
    m_year.GetWindowText(year);
    m_month.GetWindowText(month);
    m_day.GetWindowText(day);
    // Each list text ends in the two bytes of 年, 月 or 日.
    auto cut = [](const CString& s) {
        return s.GetLength() >= 2 ? std::string(s.Left(s.GetLength() - 2)) : std::string();
    };
    // The three parts join to eight characters laid out like yyyymmdd: 2024年, **月 and 05日 become
    // "2024**05", which matches the fifth of any month in 2024.
    const std::string pattern = cut(year) + cut(month) + cut(day);
    if (pattern == "********") {
        Inform(this, "年、月、日不能全为*号，请至少选择一个。");
    } else {
        CQueryApp& app = QueryApp();
        for (int i = 0; i < app.DrawCount(); ++i)
            if (IDrawRecord* draw = app.drawData->GetDraw(i, 0))
                if (query::MatchDate(pattern, draw->GetDate(nullptr, 0)))
                    m_results.results.push_back(i);
    }
    Enable(IDC_QUERY, true);
}

// Runs the chosen filter over the whole history. Both early exits come before PrepareCheck, so a
// started check is always closed by EndCheck.
void CCodeQueryDlg::QueryByCondition() {
    m_results.results.clear();
    CQueryApp& app = QueryApp();
    IZovFilter* filter = IsDlgButtonChecked(IDC_FIXED) ? m_fixedFilter : m_comboFilter;
    if (!filter || !app.drawData)
        return;
    auto result = std::make_unique<FilterResult>();
    *result = FilterResult{};
    // Only the ball family uses a second parser, which is fetched once here and fed for each draw
    // below.
    IParse* alt = app.drawData->GetFamily(0) == query::kFamilyBall && app.host
                      ? static_cast<IParse*>(app.host->GetInterface(HOST_SVC_PARSE_ALT))
                      : nullptr;
    filter->PrepareCheck(1, 1);
    for (int i = 0; i < app.DrawCount(); ++i) {
        IDrawRecord* draw = app.drawData->GetDraw(i, 0);
        if (!draw)
            continue;
        if (m_parse) {
            // The draw's numbers are loaded before CheckDraw judges it. The second parser takes
            // them from m_parse, so it has to come after it.
            m_parse->SetNumber(draw->GetNumbers());
            if (alt)
                alt->SetNumber(m_parse->GetNumbers());
        }
        // Only the verdict counts here; the same result object serves every draw and its contents
        // are not read.
        if (filter->CheckDraw(i, result.get()))
            m_results.results.push_back(i);
    }
    filter->EndCheck();
}

// Positions are stored from 0 and shown from 1: position 11 of 12 hits reads 12 / 12, and -1, no
// selection, reads 0.
void CCodeQueryDlg::UpdateNavigation() {
    m_results.UpdateButtons(this, 0);
    CString text;
    if (m_results.results.empty())
        text = "信息：无匹配的数据。";
    else
        text.Format("信息：%d / %d", m_results.currentResult + 1, int(m_results.results.size()));
    SetDlgItemText(IDC_QUERY_INFO, text);
}

void CCodeQueryDlg::OnFirst() {
    // Position -1 clears the selection, as there is no first hit in an empty list.
    m_results.Select(m_results.results.empty() ? -1 : 0);
    UpdateNavigation();
}

void CCodeQueryDlg::OnPrevious() {
    // At the first hit, or with none selected, the selection stays where it is.
    if (m_results.currentResult > 0)
        m_results.Select(m_results.currentResult - 1);
    UpdateNavigation();
}

void CCodeQueryDlg::OnNext() {
    // With nothing selected, -1 + 1 = 0 leads to the first hit; at the last hit nothing moves.
    if (m_results.currentResult + 1 < int(m_results.results.size()))
        m_results.Select(m_results.currentResult + 1);
    UpdateNavigation();
}

void CCodeQueryDlg::OnLast() {
    // The cast comes before the subtraction, so an empty list gives -1, no selection, instead of a
    // wrapped unsigned value.
    m_results.Select(int(m_results.results.size()) - 1);
    UpdateNavigation();
}

void CCodeQueryDlg::OnShowOmission() {
    m_results.ShowOmission("数据查询结果详细信息", 0);
}

void CCodeQueryDlg::OnOptions() {
    CQueryOptionsDlg dlg(m_order, this);
    const INT_PTR r = dlg.DoModal();
    // The column change is asked first, whatever button closed the dialog, because the table then
    // no longer fits; Rebuild also drops the hits. Changed options alone keep the hits and only
    // mark the rows again.
    if (dlg.ColumnsChanged()) {
        Rebuild();
    } else if (r == IDOK) {
        m_results.options = ReadQueryOptions();
        m_results.MarkRows();
    }
}

void CCodeQueryDlg::OnExport() {
    m_results.Export(this, "%s号码查询信息");
}
