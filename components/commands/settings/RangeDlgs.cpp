/*
 * Runs two modal dialogs that choose which lottery draws the analyses use: one sets a range, the
 * other thins the draws by interval, issue number or calendar. In both, OnInitDialog attaches the
 * control members, keeps a copy of the incoming setting and spreads it over the controls. Clicks
 * arrive in OnCommand, which refreshes the enabled state or fills lists on demand. OnOK reads the
 * controls into a local setting and compares it with the copy; an unchanged result ends with
 * IDCANCEL. The range dialog saves through IConfig itself, while the interval dialog leaves its
 * result in public members.
 */
#include "components/commands/settings/RangeDlgs.h"
#include "components/commands/settings/SettingsCommon.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Lottery.h"
#include "platform/Collections.h"
#include "platform/Input.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zovcmd {

using settings::Inform;
using settings::kDialogStyle;
using settings::TextToInt;

namespace {

// GetWindowRect gives screen coordinates but MoveWindow places a child in its parent's client
// coordinates, so the rectangle is converted before the offset is added. The offsets are pixels
// and the size is kept.
void MoveBy(CWnd* parent, CWnd* control, int dx, int dy) {
    CRect r;
    control->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    control->MoveWindow(r.left + dx, r.top + dy, r.Width(), r.Height());
}

void ShowNumber(CWnd* combo, int value) {
    CString text;
    text.Format("%d", value);
    combo->SetWindowText(text);
}

// No limits are applied here. Callers that need a range or a fallback, such as the interval check
// against the draw count, apply their own.
int TextOf(const CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return TextToInt(text);
}

} // namespace

// ---- Draw range ----

const DialogTemplate& CDataRangeDlg::Template() {
    // The WS_GROUP on IDC_START closes the group of mode radios, so checking one of them clears
    // the others without code. IDC_KEEP_LATEST and IDC_EXCLUDE_LATEST occupy the same spot, so
    // only one of the two can be visible.
    static const DialogTemplate tpl = {
        IDD,
        "开奖号码范围设置",
        0,
        0,
        260,
        170,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            // The mode radios come first so that they form one group.
            {IDC_ALL, "Button", "所有号码（快捷键：Ctrl + '\\'）", 10, 6, 150, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_DAY, "Button", "最近一天的号码", 10, 20, 100, 10, BS_AUTORADIOBUTTON},
            {IDC_YEAR, "Button", "最近一年的号码", 10, 34, 100, 10, BS_AUTORADIOBUTTON},
            {IDC_ISSUES, "Button", "起始期号：", 10, 50, 52, 10, BS_AUTORADIOBUTTON},
            {IDC_KEEP_LATEST, "Button", "快速选择：保留最近的", 10, 102, 96, 10, BS_AUTORADIOBUTTON},
            {IDC_EXCLUDE_LATEST, "Button", "快速选择：排除最近的", 10, 102, 96, 10, BS_AUTORADIOBUTTON, 0,
             WS_VISIBLE},
            {IDC_START, "ComboBox", "", 64, 48, 60, 120,
             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP},
            {1021, "Static", "终止期号：", 132, 50, 40, 10, SS_LEFT},
            {IDC_END, "ComboBox", "", 174, 48, 60, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_BY_NUMBER, "Button", "按序号", 200, 6, 40, 10, BS_AUTOCHECKBOX, 0, WS_VISIBLE},
            {IDC_BACKWARDS, "Button", "只选择从终止期号开始往前", 24, 66, 112, 10,
             BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_BACKWARDS_COUNT, "ComboBox", "", 138, 64, 40, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_ISSUES_LABEL, "Static", "期", 182, 66, 10, 10, SS_LEFT},
            {IDC_ISSUES_HINT, "Static",
             "提示：Ctrl + '['、Ctrl + ']' 移动终止期号，加按Shift同时移动起始期号", 24, 79, 226, 21,
             SS_LEFT},
            {IDC_KEPT_COUNT, "ComboBox", "", 108, 100, 40, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {1029, "Static", "期", 152, 102, 10, 10, SS_LEFT},
            {IDC_EXCLUDE, "Button", "排除最近的", 10, 118, 52, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_EXCLUDE_COUNT, "ComboBox", "", 64, 116, 40, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_EXCLUDE_LABEL, "Static", "期", 108, 118, 10, 10, SS_LEFT},
            {IDC_EXCLUDE_HINT, "Static", "提示：Ctrl + '['、Ctrl + ']' 增减排除的期数", 24, 132, 226, 10,
             SS_LEFT},
            {IDC_KEEP, "Button", "保存设置", 10, 152, 52, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDOK, "Button", "确定", 150, 150, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 204, 150, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CDataRangeDlg::CDataRangeDlg(IConfig* config, IDrawData* data, CWnd* parent)
    : CBaseDialog(Template(), parent), m_config(config), m_data(data) {}

BOOL CDataRangeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // The array index is the value kept in the setting's mode, and Mode() returns it. It differs
    // from the screen order: the year is 1 and the day is 2, though the day stands above the year.
    // Reordering the ids would change the meaning of stored settings.
    const UINT modeIds[6] = {IDC_ALL, IDC_YEAR, IDC_DAY, IDC_ISSUES, IDC_KEEP_LATEST, IDC_EXCLUDE_LATEST};
    for (int i = 0; i < 6; ++i)
        m_modes[i].SubclassDlgItem(modeIds[i], this);
    m_start.SubclassDlgItem(IDC_START, this);
    m_end.SubclassDlgItem(IDC_END, this);
    m_backwardsCount.SubclassDlgItem(IDC_BACKWARDS_COUNT, this);
    m_keptCount.SubclassDlgItem(IDC_KEPT_COUNT, this);
    m_excludeCount.SubclassDlgItem(IDC_EXCLUDE_COUNT, this);
    m_byNumber.SubclassDlgItem(IDC_BY_NUMBER, this);
    m_backwards.SubclassDlgItem(IDC_BACKWARDS, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The older exclusion mode and the sequence-number switch are kept but never shown.
    m_modes[5].ShowWindow(SW_HIDE);
    m_byNumber.ShowWindow(SW_HIDE);
    // These combo boxes accept typed text as well, so the items are only suggestions and OnOK has
    // to check what it reads.
    for (CBaseComboBox* c : {&m_backwardsCount, &m_keptCount})
        for (const char* item : {"10", "20", "50", "100", "150", "200"})
            c->AddString(item);
    for (const char* item :
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "50", "100", "150", "200"})
        m_excludeCount.AddString(item);

    // Without a config the setting stays zeroed, which selects the first radio and lets the start
    // issue be filled in below.
    if (m_config)
        m_config->GetLotteryValue(&m_setting, CFG_DATA_RANGE);
    // The copy is taken before the adjustments below. A setting that gets adjusted therefore
    // differs from it, and OK writes the adjusted form even if the user touched nothing.
    m_stored = m_setting;

    const LotteryDescription* d = m_data ? m_data->GetLotteryInfo() : nullptr;
    // With one draw a day, or no description, the last-day radio is hidden and the two around the
    // gap are spread out. The top is measured before the move, so the first radio ends at top + 10
    // and the year at top + 40, 30 pixels apart.
    if (!d || d->drawsPerDay <= 1) {
        CRect all;
        m_modes[0].GetWindowRect(&all);
        ScreenToClient(&all);
        m_modes[2].ShowWindow(SW_HIDE);
        MoveBy(this, &m_modes[0], 0, 10);
        CRect year;
        m_modes[1].GetWindowRect(&year);
        ScreenToClient(&year);
        m_modes[1].MoveWindow(year.left, all.top + 40, year.Width(), year.Height());
    }
    // With no draws there is nothing to choose from, so the dialog closes itself. The later code
    // relies on this: FillAllIssues needs at least one draw for its clamps, and OnOK uses m_data
    // without a test.
    if (!m_data || m_data->GetDrawCount(DRAW_VIEW_LOTTERY) == 0) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // A start of 0 means none was chosen yet, so the first draw of the analysis view supplies it.
    // If that record is missing the start stays 0.
    if (m_setting.startIssue == 0) {
        IDrawRecord* first = m_data->GetDraw(0, DRAW_VIEW_ANALYSIS);
        if (first)
            m_setting.startIssue = first->GetIssue();
    }
    // The sign of the start tells the two notations apart: a negative start is a sequence number,
    // so -5 means the fifth draw, and a positive one is an issue number.
    m_byNumber.SetCheck(m_setting.startIssue < 0 ? 1 : 0);
    FillStoredValues();
    ShowNumber(&m_keptCount, m_setting.keptCount);
    // The counts carry their check box in the sign, so the number survives while the box is off.
    // The senses are opposite: a negative exclusion is switched on, a positive countBeforeEnd is
    // switched on.
    ShowNumber(&m_excludeCount, std::abs(m_setting.exclusion));
    ShowNumber(&m_backwardsCount, std::abs(m_setting.countBeforeEnd));
    m_backwards.SetCheck(m_setting.countBeforeEnd > 0 ? 1 : 0);

    // Mode 5 is an older form of "all draws with the latest left out".
    if (m_setting.mode == 5) {
        m_setting.mode = RANGE_ALL;
        // A stored mode 5 with an exclusion of 10 becomes the first mode with -10, which shows as
        // the first radio plus a ticked exclusion box.
        m_setting.exclusion = -std::abs(m_setting.exclusion);
    }
    m_exclude.SetCheck(m_setting.exclusion < 0 ? 1 : 0);
    // The mode indexes m_modes and Mode() looks only at the first five radios, so a larger value
    // falls back before it is used.
    if (m_setting.mode > RANGE_KEEP_LATEST)
        m_setting.mode = RANGE_ALL;
    m_modes[m_setting.mode].SetCheck(1);
    // This reads the radios and boxes, so it has to follow the SetCheck calls above.
    EnableControls();
    m_keep.SetCheck(m_config && m_config->IsFlagSet(CFG_DATA_RANGE) ? 1 : 0);
    return TRUE;
}

// The base class runs first and supplies the brush. Setting the text colour afterwards keeps the
// hint colour from being replaced by the base class.
HBRUSH CDataRangeDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CBaseDialog::OnCtlColor(dc, control, ctlColor);
    int id = control ? control->GetDlgCtrlID() : 0;
    if (id == int(IDC_ISSUES_HINT) || id == int(IDC_EXCLUDE_HINT))
        dc->SetTextColor(settings::kHintColour);
    return brush;
}

// The high 16 bits of the issue format are the minimum number of digits, padded with zeros: width
// 7 turns 23001 into 0023001. Without data the width is 0 and nothing is padded.
CString CDataRangeDlg::IssueText(int issue) const {
    int width = m_data ? int(m_data->GetIssueFormat() >> 16) : 0;
    CString text;
    text.Format("%0*d", width, issue);
    return text;
}

// Puts just the stored start and end into the lists, one item each, so opening the dialog does not
// walk through the draws. Clearing m_listsFull makes the next drop-down load the complete lists
// through FillAllIssues.
void CDataRangeDlg::FillStoredValues() {
    m_start.ResetContent();
    m_end.ResetContent();
    CString text;
    if (m_setting.startIssue < 0)
        text.Format("%d", -m_setting.startIssue);
    else
        text = IssueText(m_setting.startIssue);
    m_start.AddString(text);
    if (m_setting.startIssue < 0)
        text.Format("%d", m_setting.endIssue);
    else if (m_setting.endIssue == -1)
        text = "最新期号";
    else
        text = IssueText(m_setting.endIssue);
    m_end.AddString(text);
    m_start.SetCurSel(0);
    m_end.SetCurSel(0);
    m_listsFull = false;
}

// Loads the complete lists once, when either is first opened. Later openings return at once, which
// also keeps the user's selection, since the code below selects from m_setting and not from what
// is shown.
void CDataRangeDlg::FillAllIssues() {
    if (m_listsFull || !m_data)
        return;
    CWaitCursor wait;
    int c = m_data->GetDrawCount(DRAW_VIEW_LOTTERY);
    m_start.ResetContent();
    m_end.ResetContent();
    // An issue that is not found falls back to the first draw for the start and to the last draw
    // for the end.
    int startItem = 0, endItem = c - 1;
    if (m_setting.startIssue < 0) {
        CString text;
        for (int i = 1; i <= c; ++i) {
            text.Format("%d", i);
            m_start.AddString(text);
            m_end.AddString(text);
        }
        // Sequence numbers count from 1 and items from 0, so a start of -5 selects item 4. The
        // clamp covers a stored number beyond the present count: 300 with 200 draws selects item
        // 199.
        startItem = std::clamp(-m_setting.startIssue - 1, 0, c - 1);
        endItem = std::clamp(m_setting.endIssue - 1, 0, c - 1);
    } else {
        bool startFound = false, endFound = false;
        for (int i = 0; i < c; ++i) {
            IDrawRecord* draw = m_data->GetDraw(i, DRAW_VIEW_LOTTERY);
            int issue = draw ? draw->GetIssue() : 0;
            CString text = IssueText(issue);
            m_start.AddString(text);
            m_end.AddString(text);
            // The first match wins, so if an issue number occurs twice the earlier item is
            // selected.
            if (!startFound && issue == m_setting.startIssue) {
                startItem = i;
                startFound = true;
            }
            if (!endFound && issue == m_setting.endIssue) {
                endItem = i;
                endFound = true;
            }
        }
        m_end.AddString("最新期号");
        // "The latest issue" stays that item, so opening the list changes nothing.
        if (m_setting.endIssue == -1)
            endItem = c;
    }
    m_start.SetCurSel(startItem);
    m_end.SetCurSel(endItem);
    m_listsFull = true;
}

// Replaces the range with the whole span in the new notation. With 200 draws, ticking the box
// gives start -1 and end 200; clearing it goes back to issue numbers, with 0 or -1 standing in for
// a missing record. Refilling also marks the lists as not full, so numbers and issues do not mix
// in one list.
void CDataRangeDlg::ByNumberChanged() {
    if (!m_data)
        return;
    if (m_byNumber.GetCheck()) {
        m_setting.startIssue = -1;
        m_setting.endIssue = m_data->GetDrawCount(DRAW_VIEW_LOTTERY);
    } else {
        IDrawRecord* first = m_data->GetDraw(0, DRAW_VIEW_ANALYSIS);
        IDrawRecord* latest = m_data->GetDraw(-2, DRAW_VIEW_ANALYSIS);
        m_setting.startIssue = first ? first->GetIssue() : 0;
        m_setting.endIssue = latest ? latest->GetIssue() : -1;
    }
    FillStoredValues();
}

// The sixth radio is hidden and its stored mode is converted on opening, so it is not asked. With
// nothing checked the result is 0, the first mode.
int CDataRangeDlg::Mode() const {
    for (int i = 0; i < 5; ++i)
        if (m_modes[i].GetCheck())
            return i;
    return 0;
}

// The exclusion controls and the issue controls are mutually exclusive: an explicit issue range
// disables leaving out the latest draws, and the other modes disable the range. A count is enabled
// only when its own box is ticked as well.
void CDataRangeDlg::EnableControls() {
    int mode = Mode();
    bool issues = mode == RANGE_ISSUES;
    m_keptCount.EnableWindow(mode == RANGE_KEEP_LATEST);
    for (UINT id : {UINT(IDC_START), UINT(IDC_END), UINT(IDC_BACKWARDS), UINT(IDC_BY_NUMBER),
                    UINT(IDC_ISSUES_LABEL), UINT(IDC_ISSUES_HINT)})
        GetDlgItem(id)->EnableWindow(issues);
    m_backwardsCount.EnableWindow(issues && m_backwards.GetCheck());
    for (UINT id : {UINT(IDC_EXCLUDE), UINT(IDC_EXCLUDE_LABEL), UINT(IDC_EXCLUDE_HINT)})
        GetDlgItem(id)->EnableWindow(!issues);
    m_excludeCount.EnableWindow(!issues && m_exclude.GetCheck());
}

BOOL CDataRangeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        if (id == IDC_ALL || id == IDC_YEAR || id == IDC_DAY || id == IDC_ISSUES || id == IDC_KEEP_LATEST ||
            id == IDC_BACKWARDS || id == IDC_EXCLUDE) {
            EnableControls();
            return TRUE;
        }
        if (id == IDC_BY_NUMBER) {
            ByNumberChanged();
            return TRUE;
        }
    }
    // CBN_DROPDOWN arrives just before the list appears, so the items are in place when it opens.
    if (code == CBN_DROPDOWN && (id == IDC_START || id == IDC_END)) {
        FillAllIssues();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Builds the new setting, refuses an end before the start, and stores the result only if it
// differs from what was loaded.
void CDataRangeDlg::OnOK() {
    int mode = Mode();
    // Starting from the loaded setting keeps the values of modes that are not selected, so an
    // issue range is still there when the user returns to it later.
    DataRangeSetting s = m_setting;
    if (mode == RANGE_ISSUES) {
        bool byNumber = m_byNumber.GetCheck() != 0;
        // The number is shown without its sign, so the sign is put back for sequence numbers.
        int start = TextOf(m_start);
        if (byNumber)
            start = -start;
        int end = TextOf(m_end);
        // An end that reads below 1 becomes -1, the value the lists show as the latest issue. It
        // also skips the order check below, since it has no number to compare.
        if (end < 1)
            end = -1;
        // The absolute value lets one test serve both notations: start -5 with end 3 is refused
        // because 3 is below 5.
        if (end >= 1 && end < std::abs(start)) {
            ::MessageBox(GetSafeHwnd(),
                         byNumber ? "终止序号必须大于等于起始序号，请重新选择！"
                                  : "终止期号必须大于等于起始期号，请重新选择！",
                         "错误提示", MB_OK | MB_ICONERROR);
            return;
        }
        s.startIssue = start;
        s.endIssue = end;
        int back = TextOf(m_backwardsCount);
        if (back < 1)
            back = 100;
        // With the box off, a count of 50 is stored as -50 and shown as 50 again next time.
        s.countBeforeEnd = m_backwards.GetCheck() ? back : -back;
    }
    if (mode == RANGE_KEEP_LATEST) {
        int kept = TextOf(m_keptCount);
        if (kept < 1 || kept > m_data->GetDrawCount(DRAW_VIEW_LOTTERY))
            kept = 100;
        s.keptCount = kept;
    }
    int excluded = TextOf(m_excludeCount);
    // The sign is the reverse of countBeforeEnd: ticked with 10 gives -10. A count of 0 has no
    // sign, so the box comes back unticked.
    s.exclusion = m_exclude.GetCheck() ? -excluded : excluded;
    // The flag is written before the comparison, so a change to this box alone is saved even
    // though the dialog then ends with IDCANCEL.
    if (m_config)
        m_config->SetFlag(CFG_DATA_RANGE, m_keep.GetCheck() ? 1 : 0);
    s.mode = BYTE(mode);
    if (std::memcmp(&s, &m_stored, sizeof s) == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_config)
        m_config->SetLotteryValue(&s, CFG_DATA_RANGE);
    EndDialog(IDOK);
}

// ---- Draw interval ----

const UINT CDataDivDlg::kDigitBoxes[10] = {1097, 1032, 1033, 1098, 1035, 1036, 1099, 1038, 1039, 1100};
// Sunday first, as the setting stores them.
const UINT CDataDivDlg::kWeekdayBoxes[7] = {1030, 1101, 1025, 1026, 1027, 1102, 1029};

namespace {

// In these radio tables the position is the stored value, read back through RadioIndex. Their
// order must agree with the setting and with the numbers tested in EnableControls.
const UINT kModeRadios[4] = {CDataDivDlg::IDC_NONE, CDataDivDlg::IDC_EVERY, CDataDivDlg::IDC_BY_ISSUE,
                             CDataDivDlg::IDC_BY_DATE};
const UINT kStartRadios[2] = {CDataDivDlg::IDC_FROM_FORECAST, CDataDivDlg::IDC_FROM_LATEST};
const UINT kIssueRadios[2] = {CDataDivDlg::IDC_TAILS, CDataDivDlg::IDC_REMAINDER};
const UINT kCalendarRadios[4] = {CDataDivDlg::IDC_WEEKDAYS, CDataDivDlg::IDC_MONTH_DAYS,
                                 CDataDivDlg::IDC_DRAW_OF_DAY, CDataDivDlg::IDC_DAY_STEPS};
const UINT kDailyControls[7] = {CDataDivDlg::IDC_DRAW_OF_DAY, CDataDivDlg::IDC_DRAWS,
                                CDataDivDlg::IDC_DAY_STEPS,   CDataDivDlg::IDC_DURATION,
                                CDataDivDlg::IDC_START_TIME,  CDataDivDlg::IDC_FROM_LABEL,
                                CDataDivDlg::IDC_START_LABEL};

// Times are stored as hours times 100 plus minutes, so 935 becomes 09:35.
CString TimeText(int hhmm) {
    CString text;
    text.Format("%02d:%02d", hhmm / 100, hhmm % 100);
    return text;
}

} // namespace

const DialogTemplate& CDataDivDlg::Template() {
    // Built once, on the first call. The lambda lets the digit and weekday boxes be added by loop
    // to the fixed items.
    static const DialogTemplate tpl = [] {
        DialogTemplate t = {IDD, "开奖号码间隔设置", 0, 0, 342, 188, kDialogStyle, 0, "宋体", 9, {}};
        // Each radio group is contiguous in the template; the control after a group starts a new one.
        t.items = {
            {IDC_NONE, "Button", "无间隔（快捷键：Ctrl + '0'）", 7, 7, 150, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_EVERY, "Button", "间隔", 7, 23, 30, 10, BS_AUTORADIOBUTTON},
            {IDC_BY_ISSUE, "Button", "只保留指定开奖期号（后三位数字）的数据", 7, 41, 200, 10,
             BS_AUTORADIOBUTTON},
            {IDC_BY_DATE, "Button", "只保留指定开奖日期的数据", 7, 93, 150, 10, BS_AUTORADIOBUTTON},
            {IDC_FROM_FORECAST, "Button", "从预测行开始间隔", 100, 23, 84, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_FROM_LATEST, "Button", "从最后一期开始间隔", 188, 23, 100, 10, BS_AUTORADIOBUTTON},
            {IDC_TAILS, "Button", "期号尾数：", 20, 57, 50, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_REMAINDER, "Button", "期号余数：", 20, 75, 50, 10, BS_AUTORADIOBUTTON},
            {IDC_WEEKDAYS, "Button", "每周的", 20, 109, 38, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_MONTH_DAYS, "Button", "每月的", 20, 126, 38, 10, BS_AUTORADIOBUTTON},
            {IDC_DRAW_OF_DAY, "Button", "每日的", 20, 143, 36, 10, BS_AUTORADIOBUTTON},
            {IDC_DAY_STEPS, "Button", "每日间隔", 166, 143, 44, 10, BS_AUTORADIOBUTTON},
            {IDC_INTERVAL, "ComboBox", "", 40, 21, 40, 120,
             CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP | WS_GROUP},
            {1009, "Static", "期", 84, 23, 10, 10, SS_LEFT},
            {IDC_DIVIDE_LABEL, "Static", "除", 74, 75, 10, 10, SS_LEFT},
            {IDC_DIVISOR, "ComboBox", "", 86, 73, 36, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_REMAINDER_LABEL, "Static", "余", 128, 75, 10, 10, SS_LEFT},
            {IDC_REMAINDERS, "ComboBox", "", 140, 73, 36, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_DAYS, "Edit", "", 62, 124, 270, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {IDC_DRAWS, "ComboBox", "", 58, 141, 102, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_DURATION, "ComboBox", "", 212, 141, 58, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_FROM_LABEL, "Static", "从", 274, 143, 10, 10, SS_LEFT},
            {IDC_START_TIME, "ComboBox", "", 285, 141, 34, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_START_LABEL, "Static", "开始", 321, 143, 18, 10, SS_LEFT},
            {IDC_SEPARATOR, "Static", "", 7, 160, 328, 2, SS_ETCHEDHORZ},
            {IDC_KEEP, "Button", "保存设置", 7, 170, 52, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDOK, "Button", "确定", 231, 168, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 285, 168, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        };
        static const char* const captions[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int d = 0; d < 10; ++d) {
            t.items.push_back({kDigitBoxes[d], "Button", captions[d], short(74 + d * 20), 54, 18, 14,
                               BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP});
        }
        // The week is shown from Monday but stored from Sunday. Monday at i = 0 takes box 1, and
        // Sunday at i = 6 takes box 7 % 7 = 0 and stands last, at x = 62 + 6 * 38 = 290.
        const char* names[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
        for (int i = 0; i < 7; ++i)
            t.items.push_back({kWeekdayBoxes[(i + 1) % 7], "Button", names[i], short(62 + i * 38), 109, 36,
                               10, BS_AUTOCHECKBOX | WS_TABSTOP});
        return t;
    }();
    return tpl;
}

CDataDivDlg::CDataDivDlg(IDrawData* data, IZovPubFunc* pubFunc, IInput* input, CWnd* parent)
    : CBaseDialog(Template(), parent), m_data(data), m_pubFunc(pubFunc), m_input(input) {}

// With nothing checked the result is 0, the first choice. The ids must belong to buttons, because
// the cast is not checked.
int CDataDivDlg::RadioIndex(const UINT* ids, int count) const {
    for (int i = 0; i < count; ++i)
        if (static_cast<CButton*>(GetDlgItem(ids[i]))->GetCheck())
            return i;
    return 0;
}

BOOL CDataDivDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // One counter runs through both loops: the mode radios take members 0-3, the calendar ones
    // 4-7, the start ones 8-9 and the issue ones 10-11. The loops are separate because the tables
    // differ in length.
    int r = 0;
    for (const UINT* group : {kModeRadios, kCalendarRadios})
        for (int i = 0; i < 4; ++i)
            m_radios[r++].SubclassDlgItem(group[i], this);
    for (const UINT* group : {kStartRadios, kIssueRadios})
        for (int i = 0; i < 2; ++i)
            m_radios[r++].SubclassDlgItem(group[i], this);
    for (int d = 0; d < 10; ++d) {
        m_digitBoxes[d].SubclassDlgItem(kDigitBoxes[d], this);
        CString name;
        name.Format("Num%d.bmp", d);
        // If the skin has no such picture the box keeps its digit caption.
        if (skin::LoadSkinBitmap(m_digits[d], name))
            m_digitBoxes[d].SetBitmap(&m_digits[d]);
    }
    for (int i = 0; i < 7; ++i)
        m_weekdays[i].SubclassDlgItem(kWeekdayBoxes[i], this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_interval.SubclassDlgItem(IDC_INTERVAL, this);
    m_divisor.SubclassDlgItem(IDC_DIVISOR, this);
    m_remainders.SubclassDlgItem(IDC_REMAINDERS, this);
    m_draws.SubclassDlgItem(IDC_DRAWS, this);
    m_duration.SubclassDlgItem(IDC_DURATION, this);
    m_startTime.SubclassDlgItem(IDC_START_TIME, this);
    m_days.SubclassDlgItem(IDC_DAYS, this);
    // Matches the 63 characters that are copied out of monthDays below.
    m_days.LimitText(63);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    for (const char* item :
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "100", "200"})
        m_interval.AddString(item);
    for (int d = 2; d <= 10; ++d) {
        CString text;
        text.Format("%d", d);
        m_divisor.AddString(text);
    }

    // Copied before the lines below adjust the setting, so OnOK compares with what the caller
    // passed in.
    m_stored = setting;
    // This is a reference, so the clamped draw and the default duration go into the public member
    // at once, even if the user then cancels.
    DataIntervalSetting& s = setting;
    ShowNumber(&m_interval, s.interval);
    static_cast<CButton*>(GetDlgItem(s.countFromLatest ? IDC_FROM_LATEST : IDC_FROM_FORECAST))->SetCheck(1);
    // A stored value beyond the last radio selects the last one instead of reading past the table.
    // The calendar kind below is limited the same way.
    static_cast<CButton*>(GetDlgItem(kModeRadios[std::min<int>(s.mode, 3)]))->SetCheck(1);
    static_cast<CButton*>(GetDlgItem(kIssueRadios[s.issueKind ? 1 : 0]))->SetCheck(1);
    static_cast<CButton*>(GetDlgItem(kCalendarRadios[std::min<int>(s.calendarKind, 3)]))->SetCheck(1);
    for (int d = 0; d < 10; ++d)
        m_digitBoxes[d].SetCheck(s.tails[d] ? 1 : 0);
    // The divisors 2 to 10 are items 0 to 8, so 7 selects item 5. This must come before
    // FillRemainders, which takes the divisor from this selection.
    m_divisor.SetCurSel(s.divisor < 2 ? 0 : std::min(s.divisor - 2, 8));
    for (int i = 0; i < 7; ++i)
        m_weekdays[i].SetCheck(s.weekdays[i] ? 1 : 0);
    // The buffer has one byte more than is copied, so the text stays terminated even if all 63
    // bytes are in use.
    char days[64] = {};
    std::memcpy(days, s.monthDays, 63);
    m_days.SetWindowText(days);
    FillRemainders(s.remainder);

    const LotteryDescription* d = m_data ? m_data->GetLotteryInfo() : nullptr;
    // Bit 7 is Sunday and bit 1 is Saturday. The fallback 0xFE has those seven bits set, so
    // without a description each weekday can be chosen.
    m_drawDays = d ? d->drawDays : 0xFE;
    // One draw a day has no schedule within the day to choose from.
    m_daily = d && d->drawsPerDay > 1;
    if (!m_daily) {
        for (UINT id : kDailyControls)
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        MoveBy(this, GetDlgItem(IDC_SEPARATOR), 0, -20);
    } else {
        // Limits the reads of drawTimes to 128 entries, whatever the description says.
        int perDay = std::min<int>(d->drawsPerDay, 128);
        for (int k = 0; k < perDay; ++k) {
            int t = d->drawTimes[k];
            CString text;
            text.Format("第%2d次开奖时间：  %02d:%02d", k + 1, t / 100, t % 100);
            int item = m_draws.AddString(text);
            m_draws.SetItemData(item, DWORD_PTR(t));
        }
        // The stored draw counts from 0 and is also the item index. With 84 draws a day, a stored
        // 90 becomes 83, the last one.
        if (s.drawOfDay >= perDay)
            s.drawOfDay = BYTE(perDay - 1);
        m_draws.SetCurSel(s.drawOfDay);
        GetDlgItem(IDC_BY_ISSUE)
            ->SetWindowText(uint32_t(m_data->GetFamily(DRAW_VIEW_LOTTERY)) == FAMILY_CARD
                                ? "只保留指定开奖期号（后六位数字）的数据"
                                : "只保留指定开奖期号（后两位数字）的数据");
        // No duration stored yet: begin with every second draw, counted from the first of the day.
        // Draws ten minutes apart give 20 minutes.
        if (s.durationMinutes == 0) {
            s.durationMinutes = uint16_t(2 * d->minutesBetween);
            s.startTime = d->drawTimes[0];
        }
        // Offers whole multiples of the draw spacing, from two draws up to half a day's draws: 84
        // draws ten minutes apart give 20 to 420 minutes. With fewer than four draws a day the
        // list stays empty, and OnOK then leaves the duration at 0.
        for (int k = 2; k <= perDay / 2; ++k) {
            int minutes = k * d->minutesBetween;
            int item = m_duration.AddString(CZovCmdApp::FormatDuration(minutes));
            m_duration.SetItemData(item, DWORD_PTR(minutes));
            if (minutes == s.durationMinutes)
                m_duration.SetCurSel(item);
        }
        // Only the stored time is listed for now; RebuildStartTimes adds the choices when the list
        // is opened.
        int item = m_startTime.AddString(TimeText(s.startTime));
        m_startTime.SetItemData(item, DWORD_PTR(s.startTime));
        m_startTime.SetCurSel(item);
    }
    EnableControls();
    m_keep.SetCheck(keep ? 1 : 0);
    return TRUE;
}

// Division by n leaves 0 to n - 1, so divisor 3 lists 0, 1 and 2. A remainder that no longer fits
// is replaced by 0, for example 5 with divisor 3.
void CDataDivDlg::FillRemainders(int select) {
    int divisor = m_divisor.GetCurSel() + 2;
    m_remainders.ResetContent();
    for (int r = 0; r < divisor; ++r) {
        CString text;
        text.Format("%d", r);
        m_remainders.AddString(text);
    }
    m_remainders.SetCurSel(select >= 0 && select < divisor ? select : 0);
}

// Offers as many start times as there are draws in one step of the chosen duration, and keeps the
// time that was shown if it is still among them.
void CDataDivDlg::RebuildStartTimes() {
    const LotteryDescription* d = m_data ? m_data->GetLotteryInfo() : nullptr;
    if (!d)
        return;
    CString shown;
    if (m_startTime.GetCurSel() >= 0)
        m_startTime.GetLBText(m_startTime.GetCurSel(), shown);
    // Duration item 0 stands for two draws, so the index plus 2 is the step. A step of three draws
    // can begin at the first, second or third draw, which gives three times. With no duration
    // selected, -1 + 2 leaves just the first time.
    int m = std::min(m_duration.GetCurSel() + 2, std::min<int>(d->drawsPerDay, 128));
    m_startTime.ResetContent();
    int select = 0;
    for (int k = 0; k < m; ++k) {
        CString text = TimeText(d->drawTimes[k]);
        int item = m_startTime.AddString(text);
        m_startTime.SetItemData(item, DWORD_PTR(d->drawTimes[k]));
        if (text == shown)
            select = item;
    }
    m_startTime.SetCurSel(select);
}

// Works down two levels: the main mode enables its sub-choices, and the sub-choice enables its own
// fields. The numbers compared are positions in the radio tables.
void CDataDivDlg::EnableControls() {
    int mode = RadioIndex(kModeRadios, 4);
    int issueKind = RadioIndex(kIssueRadios, 2);
    int calendarKind = RadioIndex(kCalendarRadios, 4);
    auto enable = [this](UINT id, bool on) { GetDlgItem(id)->EnableWindow(on); };
    for (UINT id : {UINT(IDC_INTERVAL), UINT(IDC_FROM_FORECAST), UINT(IDC_FROM_LATEST)})
        enable(id, mode == 1);
    enable(IDC_TAILS, mode == 2);
    enable(IDC_REMAINDER, mode == 2);
    for (UINT id : kDigitBoxes)
        enable(id, mode == 2 && issueKind == 0);
    for (UINT id :
         {UINT(IDC_DIVIDE_LABEL), UINT(IDC_DIVISOR), UINT(IDC_REMAINDER_LABEL), UINT(IDC_REMAINDERS)})
        enable(id, mode == 2 && issueKind == 1);
    for (UINT id : kCalendarRadios)
        enable(id, mode == 3);
    // Weekdays without a draw stay disabled even in weekday mode. Wednesday is i = 3 and tests bit
    // 0x10.
    for (int i = 0; i < 7; ++i)
        enable(kWeekdayBoxes[i], mode == 3 && calendarKind == 0 && (m_drawDays & (0x80 >> i)));
    enable(IDC_DAYS, mode == 3 && calendarKind == 1);
    enable(IDC_DRAWS, mode == 3 && calendarKind == 2);
    for (UINT id : {UINT(IDC_DURATION), UINT(IDC_START_TIME), UINT(IDC_FROM_LABEL), UINT(IDC_START_LABEL)})
        enable(id, mode == 3 && calendarKind == 3);
}

BOOL CDataDivDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        for (const UINT* group : {kModeRadios, kCalendarRadios})
            for (int i = 0; i < 4; ++i)
                if (id == group[i]) {
                    EnableControls();
                    return TRUE;
                }
        if (id == IDC_TAILS || id == IDC_REMAINDER) {
            EnableControls();
            return TRUE;
        }
    }
    // The remainders depend on the divisor, so the old choice is dropped and 0 selected. SetCurSel
    // does not send this notification, which is why OnInitDialog fills the list itself.
    if (id == IDC_DIVISOR && code == CBN_SELCHANGE) {
        FillRemainders(0);
        return TRUE;
    }
    if (id == IDC_START_TIME && code == CBN_DROPDOWN) {
        RebuildStartTimes();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Opens the input pad for the days field. It does nothing without an input service or while the
// pad already has a window, so repeated requests do not create a second one. If creation fails the
// field can still be typed into.
void CDataDivDlg::OfferDayPad() {
    if (!m_input || m_input->IsWindow())
        return;
    if (m_input->Create(GetSafeHwnd(), &m_days, "CONFIG_DATADIV", 0x1F01)) {
        m_input->SetKeyLayout(10, 0);
        m_input->Show(SW_SHOW);
    }
}

LRESULT CDataDivDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && wParam == IDC_DAYS) {
        OfferDayPad();
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

// Collects the controls into a local setting and checks only the mode in use. A failed check
// returns with the dialog open and the public members unwritten.
void CDataDivDlg::OnOK() {
    DataIntervalSetting s;
    // The later memcmp looks at raw bytes, so padding and the unused end of monthDays must be zero
    // for equal settings to match. Fields that are not filled in below also stay 0.
    std::memset(&s, 0, sizeof s);
    s.mode = BYTE(RadioIndex(kModeRadios, 4));
    s.issueKind = BYTE(RadioIndex(kIssueRadios, 2));
    s.calendarKind = BYTE(RadioIndex(kCalendarRadios, 4));
    s.interval = TextOf(m_interval);
    s.countFromLatest = static_cast<CButton*>(GetDlgItem(IDC_FROM_FORECAST))->GetCheck() ? 0 : 1;
    bool anyTail = false, anyDay = false;
    for (int d = 0; d < 10; ++d) {
        s.tails[d] = m_digitBoxes[d].GetCheck() ? 1 : 0;
        anyTail = anyTail || s.tails[d];
    }
    // Without a selection GetCurSel returns -1; the limit turns that into item 0, which is divisor
    // 2.
    s.divisor = BYTE(std::max(0, m_divisor.GetCurSel()) + 2);
    s.remainder = BYTE(std::max(0, m_remainders.GetCurSel()));
    for (int i = 0; i < 7; ++i) {
        s.weekdays[i] = m_weekdays[i].GetCheck() ? 1 : 0;
        anyDay = anyDay || s.weekdays[i];
    }
    CString days;
    m_days.GetWindowText(days);
    // The text is stored as typed, so the field can show it again; the parsed days are stored
    // separately below. snprintf cuts it to the buffer and terminates it.
    std::snprintf(s.monthDays, sizeof s.monthDays, "%s", days.GetString());
    if (m_duration.GetCurSel() >= 0)
        s.durationMinutes = uint16_t(m_duration.GetItemData(m_duration.GetCurSel()));
    if (m_startTime.GetCurSel() >= 0)
        s.startTime = uint16_t(m_startTime.GetItemData(m_startTime.GetCurSel()));

    // Without data the count is 0, so the check below refuses every interval.
    int drawCount = m_data ? m_data->GetDrawCount(DRAW_VIEW_LOTTERY) : 0;
    if (s.mode == INTERVAL_EVERY_N && (s.interval > drawCount || s.interval < 1)) {
        CString text;
        text.Format("间隔期数必须在1到开奖总期数（%d）之间！", drawCount);
        Inform(this, text);
        return;
    }
    if (s.mode == INTERVAL_BY_ISSUE && s.issueKind == 0 && !anyTail) {
        Inform(this, "请选择期号尾数值！");
        return;
    }
    if (s.mode == INTERVAL_BY_CALENDAR && s.calendarKind == 0 && !anyDay) {
        Inform(this, "请选择每周的星期几！");
        return;
    }
    if (s.mode == INTERVAL_BY_CALENDAR && s.calendarKind == 1) {
        CUIntArray flags;
        CString error;
        // The flags are indexed by the day itself, from 1 to 31. Without the parser the input is
        // refused too, with no reason after the message.
        if (!m_pubFunc || !m_pubFunc->ParseNumberFlags(&days, &flags, 1, 31, &error)) {
            Inform(this, CString("输入的每月的日期有错误：") + error);
            return;
        }
        // Shifts the days to a zero-based array, so day 15 goes to element 14.
        for (int day = 1; day <= 31; ++day)
            s.dialogState[day - 1] = flags.GetAt(day) ? 1 : 0;
    }
    if (s.mode == INTERVAL_BY_CALENDAR && s.calendarKind == 2)
        s.drawOfDay = BYTE(std::max(0, m_draws.GetCurSel()));
    // The keep box counts as a change of its own, so switching only that box still ends with IDOK
    // and the caller learns of it.
    int k = m_keep.GetCheck() ? 1 : 0;
    if (std::memcmp(&s, &m_stored, sizeof s) == 0 && k == (keep ? 1 : 0)) {
        EndDialog(IDCANCEL);
        return;
    }
    setting = s;
    keep = k;
    EndDialog(IDOK);
}

} // namespace zovcmd
