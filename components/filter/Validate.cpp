/*
 * Checks a set of filter conditions against past draws and shows, per draw, how many conditions
 * held and why others failed. The component opens a modal dialog whose setup loads the stored
 * settings and creates the grid through the host. A run takes either the caller's filter or one
 * loaded from a file, sends each chosen draw through it, and fills one grid row per draw plus
 * three summary rows. It also leaves per-row results in members, which later clicks on the grid
 * use for the charts, while a double click opens the reason text in a second dialog. Components
 * obtained from the host are given back when the window is destroyed.
 */
#include "components/filter/Validate.h"
#include "components/filter/FilterModule.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IKLine.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The values index kColumns and the grid, so both lists must keep the same order. Loops also rely
// on it: COL_GAP to COL_RATE are the summary figures, and COL_REASON must stay last because it
// takes the remaining width.
enum Column { COL_NUMBER, COL_ISSUE, COL_DRAW, COL_GAP, COL_CORRECT, COL_ERRORS, COL_RATE, COL_REASON };
const char* const kColumns[8] = {"序号",   "期号",   "开奖号码", "正确遗漏",
                                 "正确数", "错误数", "正确率",   "错误原因"};
constexpr BYTE kInt = GRIDCTRL_CELL_INT;
constexpr BYTE kFloat2 = GRIDCTRL_CELL_FLOAT + 2;
constexpr BYTE kPercent2 = GRIDCTRL_CELL_FLOAT_PERCENT + 2;
// COLORREF holds blue in the high byte of its three, so 0xFF0000 is blue and not red.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kKeep = COLORREF(-1);

// The radio buttons are BS_RADIOBUTTON, not the automatic kind, so a click changes nothing until
// OnCommand moves the mark with Radio. The tolerance box is BS_AUTOCHECKBOX and needs no handler.
// The grid is not in the list; OnInitDialog creates it.
const DialogTemplate& ValidateTemplate() {
    static const DialogTemplate tpl{
        CValidateDlg::IDD,
        "验证",
        0,
        0,
        533,
        333,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {CValidateDlg::IDC_STATISTICS, "Static", "", 3, 236, 527, 9, 0},
            {CValidateDlg::IDC_RANGE_BOX, "Button", "选择验证期数范围", 3, 248, 150, 44, BS_GROUPBOX},
            {CValidateDlg::IDC_ALL, "Button", "全部期数", 10, 259, 60, 10, BS_RADIOBUTTON | WS_TABSTOP},
            {CValidateDlg::IDC_RECENT, "Button", "选择最近的", 10, 275, 55, 10, BS_RADIOBUTTON | WS_TABSTOP},
            {CValidateDlg::IDC_COUNT, "ComboBox", "", 67, 273, 50, 120,
             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {CValidateDlg::IDC_PERIODS_LABEL, "Static", "期", 120, 275, 10, 9, 0},
            {CValidateDlg::IDC_SCOPE_BOX, "Button", "缩水条件选项", 157, 248, 90, 44, BS_GROUPBOX, 0,
             WS_VISIBLE},
            {CValidateDlg::IDC_ENABLED, "Button", "启用的条件", 163, 259, 60, 10, BS_RADIOBUTTON, 0,
             WS_VISIBLE},
            {CValidateDlg::IDC_EVERY, "Button", "所有的条件", 163, 275, 60, 10, BS_RADIOBUTTON, 0,
             WS_VISIBLE},
            {CValidateDlg::IDC_SOURCE_BOX, "Button", "选择缩水条件", 157, 248, 300, 44, BS_GROUPBOX},
            {CValidateDlg::IDC_FROM_LIST, "Button", "通过缩水条件列表中的条件验证", 163, 259, 140, 10,
             BS_RADIOBUTTON | WS_TABSTOP},
            {CValidateDlg::IDC_FROM_FILE, "Button", "通过缩水条件文件中的条件验证", 163, 275, 140, 10,
             BS_RADIOBUTTON | WS_TABSTOP},
            {CValidateDlg::IDC_PATH, "Edit", "", 305, 273, 110, 12, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER},
            {CValidateDlg::IDC_BROWSE, "Button", "浏览", 418, 272, 33, 14, WS_TABSTOP},
            {CValidateDlg::IDC_TOLERANCE, "Button", "启用容错验证", 305, 259, 70, 10,
             BS_AUTOCHECKBOX | WS_TABSTOP},
            {CValidateDlg::IDC_RUN, "Button", "验证", 3, 300, 50, 15, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {CValidateDlg::IDC_EXPORT, "Button", "导出", 57, 300, 50, 15, WS_TABSTOP},
            {CValidateDlg::IDC_CLOSE, "Button", "关闭", 111, 300, 50, 15, WS_TABSTOP},
        }};
    return tpl;
}

// The text box has no ES_READONLY style, and ExportTo reads the box, so the file holds the text as
// it stands there at that moment.
const DialogTemplate& DetailTemplate() {
    static const DialogTemplate tpl{
        CErrorDetailDlg::IDD,
        "详细错误原因",
        0,
        0,
        380,
        260,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {CErrorDetailDlg::IDC_HEADER, "Static", "", 7, 7, 366, 10, 0},
            {CErrorDetailDlg::IDC_TEXT, "Edit", "", 7, 20, 366, 212,
             ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_BORDER | WS_VSCROLL | WS_HSCROLL},
            {CErrorDetailDlg::IDC_EXPORT, "Button", "导出", 266, 240, 50, 14, WS_TABSTOP},
            {IDOK, "Button", "关闭", 323, 240, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& s, const char* from, const std::string& to) {
    size_t n = std::strlen(from);
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, n, to);
}

// n must not be negative, as the conversion to size_t would ask for a huge string.
std::string Spaces(int n) {
    return std::string(size_t(n), ' ');
}

} // namespace

// Breaks the one-line reason text into indented lines. With "||" present there is one more level,
// so the deeper marks move 4 columns right. "A||B|C[D$[E" gives A, B, then C after 4 blanks, [D
// after 8 and [E after 12.
std::string LayoutDetailText(const char* text) {
    std::string s = text ? text : "";
    if (s.find("||") != std::string::npos) {
        // The longer marks go first: replacing "|" before "||", or "[" before "$[", would break
        // them up. '#' stands in for '[' until the end, since a '[' inserted by the "$[" step
        // would be caught by the "[" step after it.
        ReplaceAll(s, "||", "\r\n");
        ReplaceAll(s, "|", "\r\n" + Spaces(4));
        ReplaceAll(s, "$[", "\r\n" + Spaces(12) + "#");
        ReplaceAll(s, "[", "\r\n" + Spaces(8) + "#");
    } else {
        ReplaceAll(s, "|", "\r\n");
        ReplaceAll(s, "$[", "\r\n" + Spaces(8) + "#");
        ReplaceAll(s, "[", "\r\n" + Spaces(4) + "#");
    }
    ReplaceAll(s, "#", "[");
    return s;
}

// ---- detail dialog

CErrorDetailDlg::CErrorDetailDlg(const CString& header, const CString& text, CWnd* parent)
    : CBaseDialog(DetailTemplate(), parent), m_header(header), m_text(text) {}

// The base call comes first because the controls must exist before they can be subclassed. m_font
// is a member because the edit box goes on using the font after this method returns.
BOOL CErrorDetailDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_TEXT, this);
    m_export.SubclassDlgItem(IDC_EXPORT, this);
    m_close.SubclassDlgItem(IDOK, this);
    m_font.CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
    m_edit.SetFont(&m_font);
    // Raises the edit control's default limit on what can be typed or pasted.
    m_edit.LimitText(0xFFFFFF);
    SetDlgItemText(IDC_HEADER, m_header);
    m_edit.SetWindowText(LayoutDetailText(m_text).c_str());
    return TRUE;
}

// The cast removes the const this method puts on m_edit; the control's text is only read.
CString CErrorDetailDlg::ShownText() const {
    CString text;
    const_cast<CBaseScrollEdit&>(m_edit).GetWindowText(text);
    return text;
}

bool CErrorDetailDlg::ExportTo(const char* path) const {
    // Every line end of the file is CR LF, whatever the box holds.
    std::string body = ShownText().GetString();
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        // Dropping each CR and writing CR LF for each LF brings both forms together: "a\r\nb\nc"
        // becomes "a\r\nb\r\nc".
        if (body[i] == '\r')
            continue;
        if (body[i] == '\n')
            out += "\r\n";
        else
            out += body[i];
    }
    std::string all = std::string(m_header.GetString()) + "\r\n\r\n" + out;
    return WriteFileAtomic(path, all.data(), all.size(), false) != 0;
}

BOOL CErrorDetailDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_EXPORT && HIWORD(wParam) == BN_CLICKED) {
        CFileDialog dlg(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Text File(*.txt)|*.txt||", this);
        // ExportTo runs only after a confirmed file name, so a cancelled dialog shows no error.
        if (dlg.DoModal() == IDOK && !ExportTo(dlg.GetPathName()))
            FilterMessageBox("导出到文件出现异常错误,请重新导出", "系统提示", MB_OK | MB_ICONERROR);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// ---- validation dialog

CValidateDlg::CValidateDlg(IZovFilter* listFilter, CWnd* parent)
    : CBaseDialog(ValidateTemplate(), parent), m_listFilter(listFilter) {}

// The grid and the file filter are plain pointers released in OnDestroy, not here.
CValidateDlg::~CValidateDlg() = default;

// The order matters: the period list is filled before the stored count selects in it, the grid
// exists before the first layout, and UpdateStates comes last because it reads the final button
// marks.
BOOL CValidateDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_run.SubclassDlgItem(IDC_RUN, this);
    m_export.SubclassDlgItem(IDC_EXPORT, this);
    m_close.SubclassDlgItem(IDC_CLOSE, this);
    m_browse.SubclassDlgItem(IDC_BROWSE, this);
    CheckDlgButton(IDC_ALL, 1);
    CheckDlgButton(IDC_ENABLED, 1);
    CheckDlgButton(IDC_FROM_LIST, 1);
    FilterApp& app = TheFilterApp();
    IDrawData* draws = app.drawData;
    int drawCount = draws ? draws->GetDrawCount(0) : 0;
    auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_COUNT));
    // Entry i sits at index i - 1, and the box has no CBS_SORT style that would put "10" before
    // "2". The selection below and StoreSettings both depend on this.
    for (int i = 1; i <= drawCount; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", i);
        count->AddString(text);
    }
    SetDlgItemText(IDC_STATISTICS,
                   "最大连续完全正确期数：0        完全正确期数：0        完全正确率：0.0%        "
                   "最大连续错误数：0");
    // Without a config the zeros stand: all periods, every condition, tolerance off and no count
    // selected. The marks set from here on replace the defaults set above.
    ValidateSettings s{};
    if (app.config)
        app.config->GetValue(CFG_VALIDATE_SETTINGS, &s, sizeof s);
    CheckDlgButton(IDC_EVERY, s.conditionScope == 0);
    CheckDlgButton(IDC_ENABLED, s.conditionScope == 1);
    CheckDlgButton(IDC_TOLERANCE, s.toleranceCheck ? 1 : 0);
    CheckDlgButton(IDC_ALL, s.rangeMode == 0);
    CheckDlgButton(IDC_RECENT, s.rangeMode == 1);
    // A negative stored count becomes 1, and one above the number of draws is cut down: 80 stored
    // with 50 draws selects index 49. With no draws nothing is selected.
    int recent = s.recentCount < 0 ? 1 : s.recentCount;
    recent = std::min(recent, drawCount);
    if (recent > 0)
        count->SetCurSel(recent - 1);

    ComponentKey key = ZovGridCtrlKey();
    void* object = nullptr;
    // The dialog still opens when the grid can't be made. A grid whose Create fails is given back
    // at once and m_grid stays null, which the other methods test for.
    if (app.host && app.host->CreateInstance(&key, &object) && object) {
        m_grid = static_cast<IZovGridCtrl*>(object);
        CRect empty(0, 0, 0, 0);
        if (!m_grid->Create(&empty, this, IDC_GRID, 0, 8, TRUE)) {
            app.host->ReleaseInstance(&object);
            m_grid = nullptr;
        }
    }
    if (m_grid) {
        for (int c = 0; c < 8; ++c)
            m_grid->SetColumnName(c, kColumns[c]);
        m_grid->SetColumnAlignment(COL_REASON, GRIDCTRL_ALIGN_LEFT, GRIDCTRL_ALIGN_LEFT);
    }
    SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    CRect client;
    GetClientRect(&client);
    // Setting the height first makes the difference in OnSize zero, so this call places the grid
    // and fits its columns without shifting the controls below.
    m_lastHeight = client.Height();
    OnSize(0, client.Width(), client.Height());
    char errorText[256] = {};
    // Without a usable list filter the source switches to the file option; the message is not
    // shown, since the user has not asked for a run yet.
    if (!m_listFilter || !m_listFilter->ValidateEx(0, 0, errorText))
        Radio(IDC_FROM_FILE, IDC_FROM_LIST);
    UpdateStates();
    return TRUE;
}

// The grid ends 150 pixels above the client bottom, so a lower minimum height than this would soon
// leave it no room.
void CValidateDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = 635;
    info->ptMinTrackSize.y = 300;
}

void CValidateDlg::OnSize(UINT type, int cx, int cy) {
    CBaseDialog::OnSize(type, cx, cy);
    // Sizes can arrive before the controls exist, and a minimized window reports 0 x 0. Returning
    // before m_lastHeight changes keeps the next shift measured from the last real height.
    if (cx <= 0 || cy <= 0 || !GetDlgItem(IDC_RUN))
        return;
    if (m_grid) {
        CRect r(5, 5, cx - 10, cy - 150);
        m_grid->MoveWindow(&r);
        FitColumns();
    }
    // The controls below the grid follow the bottom edge from the first size seen on.
    int dy = m_lastHeight ? cy - m_lastHeight : 0;
    // Growing from 460 to 500 gives dy = 40, and each listed control moves down by 40. A change of
    // width alone stops at the next test. A new control below the grid must be added to the list
    // to move along.
    m_lastHeight = cy;
    if (!dy)
        return;
    for (UINT id : {IDC_STATISTICS, IDC_RANGE_BOX, IDC_SCOPE_BOX, IDC_SOURCE_BOX, IDC_BROWSE, IDC_RUN,
                    IDC_EXPORT, IDC_CLOSE, IDC_ALL, IDC_RECENT, IDC_COUNT, IDC_PERIODS_LABEL, IDC_ENABLED,
                    IDC_EVERY, IDC_TOLERANCE, IDC_FROM_LIST, IDC_FROM_FILE, IDC_PATH}) {
        CWnd* w = GetDlgItem(int(id));
        if (!w)
            continue;
        CRect r;
        w->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while MoveWindow on a child expects those of the
        // parent's client area.
        ScreenToClient(&r);
        w->MoveWindow(r.left, r.top + dy, r.Width(), r.Height(), FALSE);
    }
    // The moves above do not repaint, so the whole strip below the grid is redrawn once here.
    CRect band(0, cy - 150, cx, cy);
    InvalidateRect(&band);
}

// Fits all columns but the last to their content and gives the reason column what is left, less 22
// pixels. A grid 790 wide with 400 used leaves 368; the width never goes below 0.
void CValidateDlg::FitColumns() {
    if (!m_grid)
        return;
    int sum = 0;
    for (int c = 0; c <= COL_RATE; ++c) {
        m_grid->AutoFitColumn(c, 0, 20, 10000);
        sum += m_grid->GetColumnWidth(c);
    }
    CRect r;
    m_grid->GetWindowRect(&r);
    m_grid->SetColumnWidth(COL_REASON, std::max(0, r.Width() - sum - 22));
}

void CValidateDlg::Radio(UINT on, UINT off) {
    CheckDlgButton(int(on), 1);
    CheckDlgButton(int(off), 0);
}

// Brings the enabled states in line with the buttons and the grid. Call it after each change to a
// source or range button and after a run, which changes the row count.
void CValidateDlg::UpdateStates() {
    GetDlgItem(IDC_COUNT)->EnableWindow(IsDlgButtonChecked(IDC_RECENT) != 0);
    bool file = IsDlgButtonChecked(IDC_FROM_FILE) != 0;
    GetDlgItem(IDC_PATH)->EnableWindow(file);
    m_browse.EnableWindow(file);
    m_export.EnableWindow(m_grid && m_grid->GetRowCount() > 1);
}

// Refusals come before the grid is reset, so a run that can't start leaves the previous result on
// screen. After that the draws are checked in one pass, and the gaps and summary rows are worked
// out from the arrays it filled.
void CValidateDlg::Run() {
    bool fromList = IsDlgButtonChecked(IDC_FROM_LIST) != 0;
    IZovFilter* filter = fromList ? m_listFilter : m_fileFilter;
    if (!filter) {
        FilterMessageBox(fromList ? "当前缩水条件不存在！" : "请先选择有效的缩水条件文件！", "系统提示",
                         MB_OK | MB_ICONINFORMATION);
        GetDlgItem(IDC_PATH)->SetFocus();
        return;
    }
    int tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
    char errorText[256] = {};
    if (!filter->ValidateEx(1, tolerance, errorText)) {
        FilterMessageBox(errorText, "系统提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    FilterApp& app = TheFilterApp();
    IDrawData* draws = app.drawData;
    if (!m_grid || !draws) {
        // Without the grid component there is nowhere to show the rows.
        FilterMessageBox("表格组件不可用，无法显示验证结果！", "系统提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const int d = draws->GetDrawCount(0);
    int n = 0;
    if (!IsDlgButtonChecked(IDC_ALL)) {
        CString text;
        GetDlgItemText(IDC_COUNT, text);
        n = std::atoi(text);
    }
    // An empty selection reads as 0 and means all draws. The range is the last n draws: with d =
    // 100 and n = 30 the rows show draws 70 to 99.
    if (n < 1 || n > d)
        n = d;
    const int first = d - n;

    CWaitCursor wait;
    // Painting stays off until SetRedraw(TRUE) near the end, so a return added in between would
    // leave the dialog frozen.
    SetRedraw(FALSE);
    // One row per draw, then the maximum, average and information rows.
    m_grid->Reset(n + 3, 0);
    auto* mainParse = static_cast<IParse*>(app.host->GetInterface(HOST_SVC_PARSE_MAIN));
    auto* altParse = static_cast<IParse*>(app.host->GetInterface(HOST_SVC_PARSE_ALT));
    // Opens the checking pass that EndCheck closes after the loop; the same tolerance choice went
    // to ValidateEx above.
    filter->PrepareCheck(tolerance, 1);
    const BYTE issueType = BYTE(kInt + ((draws->GetIssueFormat() >> 16) & 0xFFFF));
    std::vector<int> checked(static_cast<size_t>(n)), errors(static_cast<size_t>(n));
    m_rowDraws.assign(size_t(n), 0);
    int run = 0, maxRun = 0, failRun = 0, maxFailRun = 0, correctPeriods = 0, k = 0;
    long long sumCorrect = 0, sumErrors = 0;
    int maxCorrect = 0, maxErrors = 0;
    double sumRate = 0, maxRate = 0;
    auto result = std::make_unique<FilterResult>();
    for (int i = 0; i < n; ++i) {
        int p = first + i;
        IDrawRecord* draw = draws->GetDraw(p, 0);
        // The parsers get this draw's numbers before CheckDraw runs and before the main one
        // supplies the text of the draw column.
        if (draw && mainParse)
            mainParse->SetNumber(draw->GetNumbers());
        if (draw && altParse)
            altParse->SetNumber(draw->GetNumbers());
        // One result object serves all draws, so counts and text of the previous draw must be
        // cleared first.
        std::memset(result.get(), 0, sizeof(FilterResult));
        filter->CheckDraw(p, result.get());
        int c = result->itemCount, e = result->errorCount;
        checked[size_t(i)] = c;
        errors[size_t(i)] = e;
        m_rowDraws[size_t(i)] = p;
        m_grid->SetCellInt(i, COL_NUMBER, i + 1, kInt);
        m_grid->SetCellInt(i, COL_ISSUE, draw ? draw->GetIssue() : 0, issueType);
        m_grid->SetCellText(i, COL_DRAW, mainParse && mainParse->GetText() ? mainParse->GetText() : "");
        // A draw for which no condition was checked shows "--" and stays out of k, the sums and
        // the maxima. This also avoids dividing by zero in the rate.
        if (c == 0) {
            for (int col : {COL_CORRECT, COL_ERRORS, COL_RATE, COL_REASON})
                m_grid->SetCellText(i, col, "--");
        } else {
            double rate = double(c - e) / c * 100.0;
            m_grid->SetCellInt(i, COL_CORRECT, c - e, kInt);
            m_grid->SetCellInt(i, COL_ERRORS, e, kInt);
            m_grid->SetCellFloat(i, COL_RATE, float(rate), kPercent2);
            m_grid->SetCellText(i, COL_REASON, e == 0 ? "正确" : result->text);
            ++k;
            sumCorrect += c - e;
            sumErrors += e;
            maxCorrect = std::max(maxCorrect, c - e);
            maxErrors = std::max(maxErrors, e);
            sumRate += rate;
            maxRate = std::max(maxRate, rate);
        }
        // A "--" row is not fully correct, so it ends a run of correct periods and lengthens the
        // run of failures.
        bool fullyCorrect = c > 0 && e == 0;
        if (fullyCorrect) {
            ++correctPeriods;
            maxRun = std::max(maxRun, ++run);
            failRun = 0;
        } else {
            maxFailRun = std::max(maxFailRun, ++failRun);
            run = 0;
        }
    }
    filter->EndCheck();

    // 正确遗漏: periods since the last fully correct one; "--" rows do not count.
    int g = 1, maxGap = 0, gapCount = 0;
    long long gapSum = 0;
    // -1 marks rows without a check, 0 a fully correct one. For wrong, wrong, right, right, --,
    // wrong, right the column shows 1, 2, 0, 0, --, 1, 0.
    std::vector<int> gaps(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        if (checked[size_t(i)] == 0) {
            m_grid->SetCellText(i, COL_GAP, "--");
        } else if (errors[size_t(i)] > 0) {
            gaps[size_t(i)] = g;
            m_grid->SetCellInt(i, COL_GAP, g++, kInt);
        } else {
            gaps[size_t(i)] = 0;
            m_grid->SetCellInt(i, COL_GAP, 0, kInt);
            // g is already one past the last number shown, hence g - 1. The example above adds 2,
            // 0 and 1, so the maximum is 2 and the average 1. Errors after the last correct period
            // enter neither.
            maxGap = std::max(maxGap, g - 1);
            gapSum += g - 1;
            ++gapCount;
            g = 1;
        }
    }
    // -1 keeps unchecked rows apart from rows with a real count of 0.
    m_rowCorrect.assign(size_t(n), -1);
    m_rowErrors.assign(size_t(n), -1);
    m_correctDraws.clear();
    m_correctGaps.clear();
    // Unlike g, h counts every row since the last correct one, "--" rows included: the same
    // example stores 2, 0 and 2. The rows after the last correct period end up in m_openGap.
    int h = 0;
    for (int i = 0; i < n; ++i) {
        if (checked[size_t(i)] > 0) {
            m_rowCorrect[size_t(i)] = checked[size_t(i)] - errors[size_t(i)];
            m_rowErrors[size_t(i)] = errors[size_t(i)];
        }
        if (gaps[size_t(i)] == 0) {
            m_correctDraws.push_back(m_rowDraws[size_t(i)]);
            m_correctGaps.push_back(h);
            h = 0;
        } else {
            ++h;
        }
    }
    m_openGap = h;

    const int maxRow = n, avgRow = n + 1, infoRow = n + 2;
    m_grid->SetCellText(maxRow, COL_NUMBER, "最大值");
    m_grid->SetCellText(avgRow, COL_NUMBER, "平均值");
    m_grid->SetCellText(infoRow, COL_NUMBER, "详细信息");
    m_grid->SetCellText(maxRow, COL_REASON, "双击列表项可以查看详细错误原因");
    m_grid->SetCellText(avgRow, COL_REASON, "双击窗口标题可以最大化窗口");
    m_grid->SetCellText(infoRow, COL_REASON, "单击“查看”按钮可以查看对应列的K线图");
    // These cells work as buttons: OnNotify recognizes a click in this row and passes the column
    // to ShowChart.
    for (int col : {COL_GAP, COL_CORRECT, COL_ERRORS})
        m_grid->SetCellText(infoRow, col, "查看");
    // k is the divisor of the averages below, so they are computed only when at least one draw was
    // checked.
    if (k > 0) {
        m_grid->SetCellInt(maxRow, COL_GAP, maxGap, kInt);
        m_grid->SetCellInt(maxRow, COL_CORRECT, maxCorrect, kInt);
        m_grid->SetCellInt(maxRow, COL_ERRORS, maxErrors, kInt);
        m_grid->SetCellFloat(maxRow, COL_RATE, float(maxRate), kPercent2);
        m_grid->SetCellFloat(avgRow, COL_GAP, gapCount ? float(double(gapSum) / gapCount) : 0.0f, kFloat2);
        m_grid->SetCellFloat(avgRow, COL_CORRECT, float(double(sumCorrect) / k), kFloat2);
        m_grid->SetCellFloat(avgRow, COL_ERRORS, float(double(sumErrors) / k), kFloat2);
        // This is the mean of the per-period rates, not the rate of the totals: 1 of 2 and 8 of 8
        // give 75%, not 90%.
        m_grid->SetCellFloat(avgRow, COL_RATE, float(sumRate / k), kPercent2);
        // With no correct period no gap was ever closed, so the zeros just written would mislead
        // and are replaced.
        if (!correctPeriods) {
            m_grid->SetCellText(maxRow, COL_GAP, "--");
            m_grid->SetCellText(avgRow, COL_GAP, "--");
        }
    } else {
        for (int row : {maxRow, avgRow})
            for (int col = COL_GAP; col <= COL_RATE; ++col)
                m_grid->SetCellText(row, col, "--");
    }
    m_grid->SetColumnColors(COL_DRAW, kBlue, kKeep);
    for (int row : {maxRow, avgRow, infoRow})
        m_grid->SetRowColors(row, kBlue, kKeep);
    // Comes after the row colors because these cells lie in a row that was just colored as a
    // whole.
    for (int col : {COL_GAP, COL_CORRECT, COL_ERRORS})
        m_grid->SetCellColors(infoRow, col, 0x984E00, 0xBFBFBF);
    FitColumns();

    // With no period at all the rate has no value: it reads "--" rather than a division by zero.
    char rate[32];
    // The divisor is n, not k, so "--" rows lower this rate: 4 correct periods out of 10 give
    // 40.00% even if some of the rest were never checked.
    if (n > 0)
        std::snprintf(rate, sizeof rate, "%.2f%%", double(correctPeriods) / n * 100.0);
    else
        std::snprintf(rate, sizeof rate, "--");
    char line[256];
    std::snprintf(line, sizeof line,
                  "最大连续完全正确期数：%-8d 完全正确期数：%-8d 完全正确率：%-11s 最大连续错误数：%d",
                  maxRun, correctPeriods, rate, maxFailRun);
    SetDlgItemText(IDC_STATISTICS, line);
    m_grid->SetFixedRows(0, 1);
    SetRedraw(TRUE);
    m_grid->EnsureVisible(-1, -2, FALSE);
    m_grid->Redraw();
    UpdateStates();
}

// The copies made by text last until snprintf has returned, so their pointers stay valid during
// the call. A header longer than the buffer is cut off.
CString CValidateDlg::DetailHeader(int row) const {
    auto text = [&](int col) { return CString(m_grid->GetCellText(row, col, nullptr)); };
    auto number = [&](int col) { return m_grid->GetCellInt(row, col, nullptr); };
    char header[512];
    std::snprintf(header, sizeof header,
                  "期号：%s  奖号：%s  正确遗漏：%d  正确个数：%d  错误个数：%d  正确率：%s",
                  text(COL_ISSUE).GetString(), text(COL_DRAW).GetString(), number(COL_GAP),
                  number(COL_CORRECT), number(COL_ERRORS), text(COL_RATE).GetString());
    return CString(header);
}

void CValidateDlg::OpenDetail(int row) {
    // The row is -1 when the double click hit no item.
    if (!m_grid || row < 0 || row >= m_grid->GetRowCount() - 2)
        return;
    CErrorDetailDlg dlg(DetailHeader(row), CString(m_grid->GetCellText(row, COL_REASON, nullptr)), this);
    dlg.DoModal();
}

// The member is cleared before the object is released, so a second call does nothing. The host
// gets the address of a local copy.
void CValidateDlg::ReleaseFileFilter() {
    if (!m_fileFilter)
        return;
    void* object = m_fileFilter;
    m_fileFilter = nullptr;
    if (IZovMain* host = TheFilterApp().host)
        host->ReleaseInstance(&object);
}

// Combination files are offered only when the list filter has a non-zero mode; without a list
// filter only the fixed kind is.
void CValidateDlg::Browse() {
    bool combination = m_listFilter && m_listFilter->GetMode() != 0;
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                    combination ? "组合缩水条件文件(*.zfc)|*.zfc|固定缩水条件文件(*.gfc)|*.gfc||"
                                : "固定缩水条件文件(*.gfc)|*.gfc||",
                    this);
    if (dlg.DoModal() == IDOK)
        LoadFileFilter(dlg.GetPathName());
}

// The old file filter goes first, so if no new one can be created m_fileFilter is null and Run
// asks for a file.
void CValidateDlg::LoadFileFilter(const char* path) {
    ReleaseFileFilter();
    IZovMain* host = TheFilterApp().host;
    ComponentKey key = ZovFilterComponentKey();
    void* object = nullptr;
    if (!host || !host->CreateInstance(&key, &object) || !object)
        return;
    m_fileFilter = static_cast<IZovFilter*>(object);
    m_fileFilter->Initialize(host, FILTER_MODE_COMBINATION);
    HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file) {
        FilterMessageBox("打开文件失败，请确认文件是否存在并且有效！", "错误提示",
                         MB_OK | MB_ICONINFORMATION);
        return;
    }
    char errorText[256] = {};
    int ok = m_fileFilter->Load(file, errorText, 0, -1, int(sizeof errorText));
    // Closing comes before the result is looked at, so success and failure both release the
    // handle. The path box changes only on success.
    CloseHandle(file);
    if (ok)
        SetDlgItemText(IDC_PATH, path);
    else if (errorText[0])
        FilterMessageBox(errorText, "错误提示", MB_OK | MB_ICONINFORMATION);
}

// Writes what OnInitDialog reads back. With nothing selected GetCurSel gives -1, which is stored
// as 0 and selects nothing next time.
void CValidateDlg::StoreSettings() {
    IConfig* config = TheFilterApp().config;
    if (!config)
        return;
    auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_COUNT));
    ValidateSettings s{};
    s.rangeMode = IsDlgButtonChecked(IDC_ALL) ? 0 : 1;
    s.recentCount = (count ? count->GetCurSel() : -1) + 1;
    s.conditionScope = IsDlgButtonChecked(IDC_EVERY) ? 0 : 1;
    s.toleranceCheck = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
    // SetValue takes the size before the pointer, GetValue the other way round.
    config->SetValue(CFG_VALIDATE_SETTINGS, sizeof s, &s);
}

// The settings are read from the controls, which still exist at this point, so they are stored
// first. The grid is released before the base class finishes.
void CValidateDlg::OnDestroy() {
    StoreSettings();
    ReleaseFileFilter();
    if (m_grid) {
        void* object = m_grid;
        m_grid = nullptr;
        if (IZovMain* host = TheFilterApp().host)
            host->ReleaseInstance(&object);
    }
    CBaseDialog::OnDestroy();
}

BOOL CValidateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_RUN:
            Run();
            return TRUE;
        case IDC_EXPORT:
            // Repeats the test that enables the button in UpdateStates, so the export never runs
            // on a null grid.
            if (m_grid && m_grid->GetRowCount() > 1) {
                auto* pubFunc = static_cast<IZovPubFunc*>(TheFilterApp().pubFunc);
                const char* label = pubFunc ? pubFunc->GetIssueLabel(1) : nullptr;
                char name[320];
                std::snprintf(name, sizeof name, "%s验证结果", label ? label : "");
                m_grid->ExportToFile(name, nullptr);
            }
            return TRUE;
        case IDC_CLOSE:
            EndDialog(IDCANCEL);
            return TRUE;
        case IDC_BROWSE:
            Browse();
            return TRUE;
        case IDC_ALL:
        case IDC_RECENT:
            // Each pair names the clicked button first and its partner second, so exactly one of
            // the two ends up marked.
            Radio(id, id == IDC_ALL ? IDC_RECENT : IDC_ALL);
            UpdateStates();
            return TRUE;
        case IDC_ENABLED:
        case IDC_EVERY:
            Radio(id, id == IDC_ENABLED ? IDC_EVERY : IDC_ENABLED);
            UpdateStates();
            return TRUE;
        case IDC_FROM_LIST:
        case IDC_FROM_FILE:
            Radio(id, id == IDC_FROM_LIST ? IDC_FROM_FILE : IDC_FROM_LIST);
            UpdateStates();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// lParam is read as a list-view record only after the sender and the code match. The code field is
// unsigned while the notification codes run downward from zero, hence the cast.
BOOL CValidateDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && h->idFrom == IDC_GRID && int(h->code) == NM_DBLCLK) {
        OpenDetail(reinterpret_cast<const NMLISTVIEW*>(lParam)->iItem);
        return TRUE;
    }
    if (h && h->idFrom == IDC_GRID && int(h->code) == NM_CLICK) {
        const auto* item = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The information row is two below the row after the last draw: with 30 draws it is row
        // 32. Before the first run m_rowDraws is empty and no click counts.
        if (!m_rowDraws.empty() && item->iItem == int(m_rowDraws.size()) + 2)
            ShowChart(item->iSubItem);
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

// Columns without a chart return before any component is created. The chart blocks in DoModal and
// is released once it closes.
void CValidateDlg::ShowChart(int column) {
    const char* title = nullptr;
    switch (column) {
    case COL_GAP:
        title = "条件正确遗漏详细信息";
        break;
    case COL_CORRECT:
        title = "条件正确数详细信息";
        break;
    case COL_ERRORS:
        title = "条件错误数详细信息";
        break;
    default:
        return;
    }
    IZovMain* host = TheFilterApp().host;
    if (!host)
        return;
    ComponentKey key = KLineComponentKey();
    void* object = nullptr;
    if (!host->CreateInstance(&key, &object) || !object)
        return;
    auto* chart = static_cast<IKLine*>(object);
    chart->Initialize(host);
    chart->SetTitle(title);
    int open = 0;
    // The gap chart has points only at fully correct draws, each as high as the number of rows
    // before it since the previous one. The still open stretch goes in separately as the current
    // omission, which is 0 for the other two charts.
    if (column == COL_GAP) {
        for (size_t i = 0; i < m_correctDraws.size(); ++i)
            chart->AddPoint(m_correctDraws[i], m_correctGaps[i]);
        open = m_openGap;
    } else {
        // "--" rows checked nothing: they chart as 0.
        const std::vector<int>& values = column == COL_CORRECT ? m_rowCorrect : m_rowErrors;
        for (size_t i = 0; i < m_rowDraws.size(); ++i)
            chart->AddPoint(m_rowDraws[i], std::max(0, values[i]));
    }
    chart->SetCurrentOmission(open);
    chart->DoModal();
    host->ReleaseInstance(&object);
}

// ---- component

int CValidate::QueryInterface(void** out) {
    *out = static_cast<IValidate*>(this);
    return 1;
}

void CValidate::GetKey(ComponentKey* out) {
    toolkit::CopyKey(ValidateKey(), out);
}

// The dialog finds the host through TheFilterApp() and not through this object, so call this
// before Run.
int CValidate::Initialize(IZovMain* host, HWND) {
    CacheHostServices(host);
    return 1;
}

// Blocks until the dialog closes. The filter stays the caller's: the dialog uses it but releases
// only the one it loaded itself. A null filter gives the same result as closing the window.
int CValidate::Run(IZovFilter* filter) {
    if (!filter)
        return IDCANCEL;
    CValidateDlg dlg(filter);
    return int(dlg.DoModal());
}
