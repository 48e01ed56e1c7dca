/*
 * Shows one item's occurrences as a grid beside a K-line chart and lets the user zoom the chart
 * and switch, retune or recolour its lines. The title, the range, current and the two vectors must
 * be set before the dialog opens, because OnInitDialog fills grid and chart from them, then lays
 * out the window and loads the saved settings. From then on control events change m_settings or
 * the chart and repaint, and OnDestroy writes m_settings back. The grid comes from the host and
 * may be missing, so m_grid is tested before use and the chart is filled without it.
 */
#include "components/services/kline/KLineDlg.h"
#include "components/services/ServicesApp.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/controls/Skin.h"
#include "platform/CommonDialogs.h"
#include "platform/Input.h"
#include <algorithm>

namespace zovother {
namespace {
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// These tables share one index: 0 to 2 are the moving averages in m_settings.lines, and swatch 3
// belongs to the mean line, just as LineOf maps them.
const UINT kChecks[3] = {CKLineDlg::IDC_LINE1, CKLineDlg::IDC_LINE2, CKLineDlg::IDC_LINE3};
const UINT kPeriods[3] = {CKLineDlg::IDC_PERIOD1, CKLineDlg::IDC_PERIOD2, CKLineDlg::IDC_PERIOD3};
const UINT kSwatches[4] = {CKLineDlg::IDC_SWATCH1, CKLineDlg::IDC_SWATCH2, CKLineDlg::IDC_SWATCH3,
                           CKLineDlg::IDC_SWATCH_MEAN};
// Seven one-pixel columns, symmetric about the lightest one in the middle, which OnPaint sets side
// by side to give the divider a raised look.
const COLORREF kStrip[7] = {0xF4883E, 0xFF9C53, 0xFF9F63, 0xFFAA72, 0xFF9F63, 0xFF9C53, 0xF4883E};
} // namespace

// The positions here are only a start, since Layout moves the controls. The sizes matter more:
// Layout reads most of them back from the created windows and keeps them.
const DialogTemplate& CKLineDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "K线图",
        0,
        0,
        520,
        320,
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
        0,
        "宋体",
        9,
        {
            {IDC_EXPORT, "Button", "导出", 5, 300, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "关闭", 50, 300, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_TOGGLE, "Button", "", 150, 100, 7, 66, BS_AUTOCHECKBOX | BS_PUSHLIKE},
            {IDC_VALUES, "Button", "显示K线值", 160, 270, 50, 10, kCheck},
            {IDC_SHRINK, "Static", "收缩", 212, 270, 18, 10, SS_LEFT},
            {IDC_SLIDER, "msctls_trackbar32", "", 232, 264, 200, 14, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP},
            {IDC_STRETCH, "Static", "拉伸", 434, 270, 18, 10, SS_LEFT},
            {IDC_ORIGINAL, "Button", "原始大小", 456, 266, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_LINES_GROUP, "Button", "平均线设置", 160, 284, 350, 30, BS_GROUPBOX},
            {IDC_LINE1, "Button", "", 166, 298, 10, 10, kCheck},
            {IDC_PERIOD1, "ComboBox", "", 178, 296, 40, 120, kList},
            {IDC_SWATCH1, "Static", "", 220, 296, 20, 12, SS_NOTIFY},
            {IDC_LINE2, "Button", "", 250, 298, 10, 10, kCheck},
            {IDC_PERIOD2, "ComboBox", "", 262, 296, 40, 120, kList},
            {IDC_SWATCH2, "Static", "", 304, 296, 20, 12, SS_NOTIFY},
            {IDC_LINE3, "Button", "", 334, 298, 10, 10, kCheck},
            {IDC_PERIOD3, "ComboBox", "", 346, 296, 40, 120, kList},
            {IDC_SWATCH3, "Static", "", 388, 296, 20, 12, SS_NOTIFY},
            {IDC_MEAN, "Button", "均线", 418, 298, 28, 10, kCheck},
            {IDC_SWATCH_MEAN, "Static", "", 448, 296, 20, 12, SS_NOTIFY},
        }};
    return tpl;
}

CKLineDlg::CKLineDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

CKLineDlg::~CKLineDlg() = default;

// Maps the slider's 1 to 50 to pixels per point, one for one up to 25 and then in growing strides,
// so that the right half reaches large zooms. Position 25 gives 25, 26 gives 29, 45 gives 105, 48
// gives 186 and 50 gives 250.
int CKLineDlg::StepOfPosition(int p) {
    if (p <= 25)
        return p;
    if (p <= 45)
        return 4 * p - 75;
    if (p <= 48)
        return 7 * p - 150;
    return 9 * p - 200;
}

// Null arguments count as empty text, and the underscore is there even then. With label "A" and
// text "1*2/3" the result is "A_1&2-3".
CString CKLineDlg::ExportName(const char* issueLabel, const char* text) {
    CString name;
    name.Format("%s_%s", issueLabel ? issueLabel : "", text ? text : "");
    name.Replace("*", "&");
    // The asterisk is already an ampersand by now; the other characters Windows forbids in file
    // names become hyphens.
    for (const char* bad : {"/", "\\", ":", "?", "\"", "<", ">", "|"})
        name.Replace(bad, "-");
    return name;
}

// The order matters: controls are subclassed before they are used, the grid exists before FillData
// writes to it, and FillData fits the columns before Layout adds up their widths.
BOOL CKLineDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetWindowText(title);
    m_export.SubclassDlgItem(IDC_EXPORT, this);
    m_close.SubclassDlgItem(IDCANCEL, this);
    m_original.SubclassDlgItem(IDC_ORIGINAL, this);
    m_toggle.SubclassDlgItem(IDC_TOGGLE, this);
    m_mean.SubclassDlgItem(IDC_MEAN, this);
    m_values.SubclassDlgItem(IDC_VALUES, this);
    m_group.SubclassDlgItem(IDC_LINES_GROUP, this);
    m_slider.SubclassDlgItem(IDC_SLIDER, this);
    for (int i = 0; i < 3; ++i) {
        m_checks[i].SubclassDlgItem(kChecks[i], this);
        m_periods[i].SubclassDlgItem(kPeriods[i], this);
    }
    m_tips.Create(this, TTS_BALLOON);
    m_tips.SetMaxTipWidth(200);
    if (m_togglePicture.LoadBitmapFile(skin::SkinFolder() + "FlxNav.bmp"))
        m_toggle.SetBitmap(&m_togglePicture);
    // Position 25 stands for 25 pixels per point, the chart's initial step, so slider and chart
    // agree from the start.
    m_slider.SetRange(1, 50);
    m_slider.SetPos(25);
    m_slider.SetPageSize(5);
    // The resize can already run Layout through OnSize. The slider is attached by now and m_grid
    // is still null, which Layout treats like a hidden table.
    SetWindowPos(nullptr, 0, 0, 780, 480, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();

    IZovMain* host = ServicesApp().host;
    const ComponentKey key = ZovGridCtrlKey();
    void* grid = nullptr;
    if (host && host->CreateInstance(&key, &grid) && grid) {
        m_grid = static_cast<IZovGridCtrl*>(grid);
        CRect none(0, 0, 0, 0);
        // A grid whose window can't be created goes straight back to the host, and m_grid returns
        // to null so that the rest of the dialog runs with the chart alone.
        if (!m_grid->Create(&none, this, IDC_GRID, 0, 0, TRUE)) {
            host->ReleaseInstance(&grid);
            m_grid = nullptr;
        }
    }
    m_chart.Create(CRect(0, 0, 20, 20), this);
    m_chart.SetTitle(title);
    m_chart.SetToolTip(&m_tips);
    // Period 1 is the line through the values themselves. It has no check box, so it stays
    // whatever the user switches.
    m_chart.AddLine(1, 0x800000, 1, PS_SOLID);
    m_toggle.SetCheck(1);
    FillData();
    Layout();
    LoadSettings();
    m_chart.ScrollTo(-1);
    return TRUE;
}

BOOL CKLineDlg::PreTranslateMessage(MSG* msg) {
    // The tooltip control sees the messages before they are dispatched, which it needs in order to
    // follow the mouse over its tools.
    m_tips.RelayEvent(msg);
    return CBaseDialog::PreTranslateMessage(msg);
}

// Feeds grid and chart from the same loop, so row b and point b describe the same occurrence. The
// vectors run in parallel: omissions must be set and at least as long as draws whenever draws has
// entries.
void CKLineDlg::FillData() {
    IDrawData* data = ServicesApp().drawData;
    IParse* parse = ServicesApp().host
                        ? static_cast<IParse*>(ServicesApp().host->GetInterface(HOST_SVC_PARSE_MAIN))
                        : nullptr;
    IZovPubFunc* pub = ServicesApp().pubFunc;
    const int n = draws ? int(draws->size()) : 0;
    const int f = current;
    // An end of -1 means up to the latest draw; the resolved index is stored back and used for the
    // range below.
    if (rangeEnd == -1)
        rangeEnd = data ? data->GetDrawCount(0) - 1 : -1;
    // An open omission, meaning current is not -1, takes one more point after the n ended ones.
    m_chart.SetPointCount(f != -1 ? n + 1 : n);
    if (m_grid) {
        // With an open omission the grid has n data rows, a thin divider at row n and five
        // statistics in rows n + 1 to n + 5, hence n + 6.
        m_grid->Reset(f == -1 ? n + 1 : n + 6, 4);
        m_grid->SetFixedColumns(1, 0);
        const char* captions[4] = {"序号", "开奖期号", "开奖号码", "遗漏值"};
        for (int c = 0; c < 4; ++c)
            m_grid->SetColumnName(c, captions[c]);
        m_grid->SetDefaultColors(COLORREF(-1), COLORREF(-1), 0x984E00, COLORREF(-1));
    }
    // The high word of the issue format is the number of digits. With 3 digits, issue 7 is written
    // as 007.
    const int digits = data ? int(data->GetIssueFormat() >> 16) : 0;
    for (int b = 0; b < n; ++b) {
        // A draw that can't be found keeps its row and point, with issue 0 and no numbers, so
        // later indexes don't shift.
        IDrawRecord* record = data ? data->GetDraw(int((*draws)[size_t(b)]), 0) : nullptr;
        const int issue = record ? record->GetIssue() : 0;
        CString issueText;
        issueText.Format("%0*d", digits, issue);
        CString numbers;
        if (parse && record) {
            // The parser holds one number at a time, so its text is copied before the next turn of
            // the loop replaces it.
            parse->SetNumber(record->GetNumbers());
            numbers = parse->GetText() ? parse->GetText() : "";
        }
        const int omission = int((*omissions)[size_t(b)]);
        if (m_grid) {
            m_grid->SetCellInt(b, 0, b + 1, GRIDCTRL_CELL_INT);
            m_grid->SetCellInt(b, 1, issue, BYTE(GRIDCTRL_CELL_INT + digits));
            m_grid->SetCellText(b, 2, numbers);
            m_grid->SetCellInt(b, 3, omission, GRIDCTRL_CELL_INT);
        }
        m_chart.AddPoint(unsigned(omission), issueText, numbers);
    }
    if (m_grid)
        m_grid->SetColumnColors(2, 0xFF0000, COLORREF(-1));
    // Without an open omission there are no statistics; the columns are still fitted, because
    // Layout needs their widths.
    if (f == -1) {
        if (m_grid) {
            m_grid->AutoFitAllColumns(0, 20, 10000);
            m_grid->EnsureVisible(-1, -2, FALSE);
        }
        return;
    }
    // The open omission has no issue yet, which the null texts tell the chart.
    m_chart.AddPoint(unsigned(f), nullptr, nullptr);
    int a = 0, c = 0;
    float d = 0, e = 0;
    const int range = rangeEnd - rangeStart + 1;
    // Both divisions need an occurrence, so with none the last, largest and mean omission and the
    // frequency stay 0.
    if (n > 0) {
        a = int(omissions->back());
        for (DWORD o : *omissions)
            c = std::max(c, int(o));
        // Takes the hits and the still open misses off the range and spreads the remaining misses
        // over the hits. With 100 draws, 8 hits and 4 open misses the mean omission is (100 - 4 -
        // 8) / 8 = 11, and the frequency below is 0.08.
        d = float(range - f - n) / float(n);
        e = range > 0 ? float(n) / float(range) : 0.0f;
    }
    if (!m_grid)
        return;
    // Row n holds no data; at height 5 it separates the occurrences from the statistics.
    m_grid->SetRowHeight(n, 5);
    const char* labels[5] = {"中出次数", "当前遗漏", "平均遗漏", "最大遗漏", "中出概率"};
    for (int i = 0; i < 5; ++i) {
        m_grid->SetCellText(n + 1 + i, 0, "--");
        m_grid->SetCellText(n + 1 + i, 1, labels[i]);
    }
    m_grid->SetCellInt(n + 1, 2, n, GRIDCTRL_CELL_INT);
    m_grid->SetCellColors(n + 1, 2, 0x984E00, COLORREF(-1));
    m_grid->SetCellInt(n + 2, 2, f, GRIDCTRL_CELL_INT);
    // The colour depends on the current omission compared with the last ended one and the mean;
    // without the function service it is black.
    m_grid->SetCellColors(n + 2, 2, ServicesApp().pubFunc ? pub->GetValueColor(f, a, d) : 0, COLORREF(-1));
    m_grid->SetCellFloat(n + 3, 2, d, 66);
    // Red marks a current omission that has reached the mean, and two rows further on one that has
    // reached the maximum. COLORREF keeps red in the low byte.
    m_grid->SetCellColors(n + 3, 2, float(f) >= d ? 0x0000FF : 0, COLORREF(-1));
    m_grid->SetCellInt(n + 4, 2, c, GRIDCTRL_CELL_INT);
    m_grid->SetCellColors(n + 4, 2, f >= c ? 0x0000FF : 0, COLORREF(-1));
    // The frequency is a fraction, so it is scaled to percent here: 0.08 is passed as 8.
    m_grid->SetCellFloat(n + 5, 2, e * 100, 76);
    m_grid->SetCellColors(n + 5, 2, 0x984E00, COLORREF(-1));
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->EnsureVisible(-1, -2, FALSE);
}

// Brings controls, brushes and chart into line with the stored settings. It adds lines without
// removing any, so it counts on a chart that holds just the value line.
void CKLineDlg::LoadSettings() {
    // Starting from fresh settings gives defined values even when there is no configuration
    // service.
    m_settings = KLineSettings{};
    if (IConfig* config = ServicesApp().config)
        config->GetValue(KLINE_SETTINGS_ID, &m_settings, int(sizeof m_settings));
    m_values.SetCheck(m_settings.showValues ? 1 : 0);
    m_chart.SetShowValues(m_settings.showValues ? TRUE : FALSE);
    const int n = draws ? int(draws->size()) : 0;
    for (int i = 0; i < 3; ++i) {
        KLineSettings::Line& line = m_settings.lines[i];
        m_periods[i].ResetContent();
        // The list reaches at least to the saved period, so a setting of 30 can still be selected
        // for an item with only 10 occurrences.
        for (int p = 2; p <= std::max(n, int(line.period)); ++p) {
            CString text;
            text.Format("%d期", p);
            m_periods[i].AddString(text);
        }
        // The list begins at period 2, so period 5 sits at index 3. OnPeriodChange adds the 2
        // back.
        m_periods[i].SetCurSel(line.period - 2);
        // Only the low byte of the flag counts, here and wherever a line is tested for being on.
        m_checks[i].SetCheck((line.on & 0xFF) == 1 ? 1 : 0);
    }
    m_mean.SetCheck((m_settings.mean.on & 0xFF) == 1 ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
        m_swatches[i].DeleteObject();
        m_swatches[i].CreateSolidBrush(LineOf(i).colour);
    }
    for (int i = 0; i < 4; ++i) {
        const KLineSettings::Line& line = LineOf(i);
        if ((line.on & 0xFF) == 1)
            m_chart.AddLine(line.period, line.colour, 1, i < 3 ? PS_SOLID : PS_DOT);
    }
}

// Places the controls from the client size: table panel on the left when shown, then the toggle
// strip, then the chart with the zoom row and the line settings below it. b is the width taken by
// the table panel and is 0 when it is hidden.
void CKLineDlg::Layout() {
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    int b = 0;
    if (m_grid && m_showTable) {
        // The extra 26 pixels leave room beyond the columns. Columns of 274 in total give a right
        // edge of 300, b = 310 and a chart that starts at 325.
        int width = 26;
        for (int c = 0; c < m_grid->GetColumnCount(); ++c)
            width += m_grid->GetColumnWidth(c);
        CRect r(5, 5, width, h - 40);
        m_grid->MoveWindow(&r);
        ::ShowWindow(m_grid->GetHwnd(), SW_SHOW);
        CRect e;
        m_export.GetWindowRect(&e);
        m_export.MoveWindow(5, h - 25, e.Width(), e.Height());
        m_close.MoveWindow(5 + e.Width() + 10, h - 25, e.Width(), e.Height());
        m_export.ShowWindow(SW_SHOW);
        m_close.ShowWindow(SW_SHOW);
        b = width + 10;
    } else {
        if (m_grid)
            ::ShowWindow(m_grid->GetHwnd(), SW_HIDE);
        m_export.ShowWindow(SW_HIDE);
        m_close.ShowWindow(SW_HIDE);
    }
    m_toggle.MoveWindow(b, (h - 100) / 2, 10, 100);
    CRect chart(b + 15, 5, w - 5, h - 80);
    m_chart.SetRect(&chart);

    auto size = [this](UINT id) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        return r.Size();
    };
    const CSize values = size(IDC_VALUES), shrink = size(IDC_SHRINK), original = size(IDC_ORIGINAL);
    const CSize slider = size(IDC_SLIDER), stretch = size(IDC_STRETCH);
    int x = b + 15;
    GetDlgItem(IDC_VALUES)->MoveWindow(x, h - 71, values.cx, values.cy);
    x += values.cx + 5;
    GetDlgItem(IDC_SHRINK)->MoveWindow(x, h - 70, shrink.cx, shrink.cy);
    x += shrink.cx + 1;
    // The shrink label is counted twice, standing for the stretch label too, which the template
    // makes equally wide. The 40 covers the gaps of the row, 27 in all, and leaves 13 pixels at
    // the right edge.
    const int sliderWidth = std::max(10, int(w - b - 2 * shrink.cx - original.cx - values.cx - 40));
    m_slider.MoveWindow(x, h - 80, sliderWidth, slider.cy);
    x += sliderWidth + 1;
    GetDlgItem(IDC_STRETCH)->MoveWindow(x, h - 70, stretch.cx, stretch.cy);
    x += shrink.cx + 5;
    m_original.MoveWindow(x, h - 75, original.cx, original.cy);

    const int groupWidth = w - b - 20;
    m_group.MoveWindow(b + 15, h - 50, groupWidth, 45);
    const CSize check = size(IDC_LINE1), list = size(IDC_PERIOD1), mean = size(IDC_MEAN);
    // The four swatches share what the fixed controls leave. The 86 is made up of 10 pixels of
    // inset on either side and 66 of gaps: 21 for each of three lines and 3 after the mean box.
    const int swatchWidth = std::max(4, int(groupWidth - 3 * list.cx - 3 * check.cx - mean.cx - 86) / 4);
    x = b + 25;
    for (int i = 0; i < 3; ++i) {
        m_checks[i].MoveWindow(x, h - 30, check.cx, check.cy);
        x += check.cx + 3;
        // Moved without resizing, because the height given to a combo box also governs its
        // drop-down list.
        m_periods[i].SetWindowPos(nullptr, x, h - 35, list.cx, list.cy, SWP_NOZORDER | SWP_NOSIZE);
        x += list.cx + 3;
        GetDlgItem(kSwatches[i])->MoveWindow(x, h - 35, swatchWidth, list.cy);
        x += swatchWidth + 15;
    }
    m_mean.MoveWindow(x, h - 30, mean.cx, mean.cy);
    x += mean.cx + 3;
    GetDlgItem(IDC_SWATCH_MEAN)->MoveWindow(x, h - 35, swatchWidth, list.cy);
    Invalidate(FALSE);
}

void CKLineDlg::Redraw() {
    CRect r;
    GetClientRect(&r);
    InvalidateRect(&r, FALSE);
}

// The strip goes on after the chart, at pixels 1 to 7 of the toggle's width but over the full
// client height, so the divider continues above and below the button.
void CKLineDlg::OnPaint() {
    CPaintDC dc(this);
    m_chart.Draw(&dc);
    CRect client, toggle;
    GetClientRect(&client);
    m_toggle.GetWindowRect(&toggle);
    ScreenToClient(&toggle);
    for (int i = 0; i < 7; ++i)
        dc.FillSolidRect(toggle.left + 1 + i, 0, 1, client.Height(), kStrip[i]);
}

BOOL CKLineDlg::OnEraseBkgnd(CDC* dc) {
    // Painting is double-buffered by the layer, so the background is erased whole.
    return CBaseDialog::OnEraseBkgnd(dc);
}

void CKLineDlg::OnSize(UINT type, int cx, int cy) {
    CBaseDialog::OnSize(type, cx, cy);
    // Size messages can arrive before the controls are attached; Layout would then work on missing
    // windows.
    if (m_slider.GetSafeHwnd())
        Layout();
}

void CKLineDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    // The chart's scroll bar and the zoom slider both report through this message and are told
    // apart by window handle.
    if (bar && bar->GetSafeHwnd() == m_chart.ScrollBar().GetSafeHwnd()) {
        m_chart.OnHScroll(code, pos);
        Redraw();
        return;
    }
    if (bar && bar->GetSafeHwnd() == m_slider.GetSafeHwnd()) {
        // The position is read from the slider itself, because a trackbar fills in pos only while
        // its thumb is dragged.
        m_chart.SetStep(StepOfPosition(m_slider.GetPos()));
        Redraw();
        return;
    }
    CBaseDialog::OnHScroll(code, pos, bar);
}

void CKLineDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize = {750, 350};
}

void CKLineDlg::OnSysCommand(UINT id, LPARAM lParam) {
    // Windows uses the low four bits of the command internally, so they are masked off. Maximizing
    // is replaced by a centred window of 750 by 350, the smallest size OnGetMinMaxInfo allows.
    if ((id & 0xFFF0) == SC_MAXIMIZE) {
        SetWindowPos(nullptr, 0, 0, 750, 350, SWP_NOMOVE | SWP_NOZORDER);
        CenterWindow();
        return;
    }
    CBaseDialog::OnSysCommand(id, lParam);
}

void CKLineDlg::OnLineCheck(int line) {
    KLineSettings::Line& l = LineOf(line);
    const bool on = (line < 3 ? m_checks[line].GetCheck() : m_mean.GetCheck()) != 0;
    if (line < 3)
        m_periods[line].EnableWindow(on);
    l.on = on ? 1 : 0;
    if (on)
        m_chart.AddLine(l.period, l.colour, 1, line < 3 ? PS_SOLID : PS_DOT);
    else
        m_chart.RemoveLine(l.period);
    Redraw();
}

void CKLineDlg::OnPeriodChange(int line) {
    KLineSettings::Line& l = m_settings.lines[line];
    // The chart finds a line by its period, so the old one has to be removed before l.period
    // changes.
    m_chart.RemoveLine(l.period);
    l.period = m_periods[line].GetCurSel() + 2;
    m_chart.AddLine(l.period, l.colour, 1, PS_SOLID);
    Redraw();
}

void CKLineDlg::OnSwatch(int line) {
    KLineSettings::Line& l = LineOf(line);
    // The swatch of a line that is switched off doesn't react.
    if ((l.on & 0xFF) != 1)
        return;
    CColorDialog dlg(l.colour, 0, this);
    if (dlg.DoModal() != IDOK)
        return;
    l.colour = dlg.GetColor();
    // The old brush must be deleted first, since a CBrush holds one handle at a time. OnCtlColor
    // hands out the new one at the swatch's next paint.
    m_swatches[line].DeleteObject();
    m_swatches[line].CreateSolidBrush(l.colour);
    m_chart.UpdateLine(l.period, l.colour, 1, line < 3 ? PS_SOLID : PS_DOT);
    GetDlgItem(kSwatches[line])->Invalidate();
    Redraw();
}

// A swatch is a plain static control that gets its colour from the brush returned here. The brush
// stays owned by m_swatches.
HBRUSH CKLineDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    for (int i = 0; i < 4; ++i)
        if (control && control->GetDlgCtrlID() == int(kSwatches[i]))
            return HBRUSH(m_swatches[i].m_hObject);
    return CBaseDialog::OnCtlColor(dc, control, ctlColor);
}

void CKLineDlg::Export() {
    if (!m_grid)
        return;
    IZovPubFunc* pub = ServicesApp().pubFunc;
    const CString name = ExportName(pub ? pub->GetIssueLabel(1) : "", title);
    m_grid->ExportToFile(name, nullptr);
}

BOOL CKLineDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    for (int i = 0; i < 3; ++i) {
        if (id == kChecks[i] && code == BN_CLICKED) {
            OnLineCheck(i);
            return TRUE;
        }
        if (id == kPeriods[i] && code == CBN_SELCHANGE) {
            OnPeriodChange(i);
            return TRUE;
        }
    }
    // Swatches report clicks only because the template gives them SS_NOTIFY. Index 3 is the mean
    // line.
    for (int i = 0; i < 4; ++i)
        if (id == kSwatches[i] && code == STN_CLICKED) {
            OnSwatch(i);
            return TRUE;
        }
    switch (id) {
    case IDC_MEAN:
        OnLineCheck(3);
        return TRUE;
    case IDC_VALUES:
        m_settings.showValues = m_values.GetCheck() ? 1 : 0;
        m_chart.SetShowValues(m_settings.showValues ? TRUE : FALSE);
        Redraw();
        return TRUE;
    case IDC_TOGGLE:
        // Layout invalidates the window itself, so no Redraw follows.
        m_showTable = m_toggle.GetCheck() ? TRUE : FALSE;
        Layout();
        return TRUE;
    case IDC_ORIGINAL:
        // Setting a trackbar's position from code sends no scroll message, so the chart's step has
        // to be set as well.
        m_slider.SetPos(25);
        m_chart.SetStep(25.0);
        Redraw();
        return TRUE;
    case IDC_EXPORT:
        Export();
        return TRUE;
    default:
        return CBaseDialog::OnCommand(wParam, lParam);
    }
}

void CKLineDlg::OnDestroy() {
    if (IConfig* config = ServicesApp().config)
        config->SetValue(KLINE_SETTINGS_ID, int(sizeof m_settings), &m_settings);
    if (m_grid) {
        // ReleaseInstance takes the address of an untyped pointer, hence the copy. The grid's
        // window is destroyed before the object goes back to the host, and m_grid is cleared so
        // that nothing reaches it afterwards.
        void* grid = m_grid;
        m_grid->Destroy();
        if (IZovMain* host = ServicesApp().host)
            host->ReleaseInstance(&grid);
        m_grid = nullptr;
    }
    CBaseDialog::OnDestroy();
}

} // namespace zovother
