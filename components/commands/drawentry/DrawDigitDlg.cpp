#include "components/commands/drawentry/DrawDigitDlg.h"
#include "components/commands/drawentry/DrawCalendar.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include <cstdlib>

namespace zovcmd {

namespace {
constexpr DWORD kDigitEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr COLORREF kNavy = RGB(0, 0, 128);
} // namespace

const DialogTemplate& CDigitDrawDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        192,
        110,
        kEntryDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_FRAME, "Button", "请输入号码信息", 7, 7, 178, 75, BS_GROUPBOX},
            {UINT(-1), "Static", "开奖日期：", 15, 27, 41, 8, SS_LEFT},
            {IDC_DATE, "SysDateTimePick32", "", 57, 23, 72, 15, DTS_LONGDATEFORMAT | WS_TABSTOP},
            {IDC_WEEKDAY, "Static", "星期日", 133, 27, 25, 8, SS_LEFT},
            {IDC_TIME, "SysDateTimePick32", "", 130, 23, 51, 15, DTS_TIMEFORMAT | WS_TABSTOP, 0, WS_VISIBLE},
            {UINT(-1), "Static", "开奖期号：", 15, 47, 41, 8, SS_LEFT},
            {IDC_ISSUE, "Edit", "", 57, 45, 72, 14, kDigitEdit},
            {IDC_ISSUE_NOTE, "Static", "（7个数字）", 130, 47, 51, 8, SS_LEFT},
            {UINT(-1), "Static", "开奖号码：", 15, 67, 41, 8, SS_LEFT},
            {IDC_DIGITS, "Edit", "", 57, 63, 72, 14, kDigitEdit},
            {IDC_DIGITS_NOTE, "Static", "（3个数字）", 130, 65, 50, 8, SS_LEFT},
            {IDC_SECOND, "Edit", "", 146, 63, 21, 14, kDigitEdit, 0, WS_VISIBLE},
            {IDOK, "Button", "确定", 79, 89, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDCANCEL, "Button", "取消", 135, 89, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CDigitDrawDlg::CDigitDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindText(IDC_DIGITS, &digitsText);
    BindText(IDC_ISSUE, &issueText);
    BindTime(IDC_DATE, &drawDate);
    BindText(IDC_WEEKDAY, &weekdayText);
    BindTime(IDC_TIME, &timeOfDay);
    BindText(IDC_SECOND, &secondText);
    m_labelColours = {{IDC_DIGITS_NOTE, kNavy}, {IDC_ISSUE_NOTE, kNavy}, {IDC_WEEKDAY, kNavy}};
}

BOOL CDigitDrawDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_digits.SubclassDlgItem(IDC_DIGITS, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    m_issueLength = issueText.GetLength();
    m_digits.LimitText(digitCount);
    m_issue.LimitText(m_issueLength);
    CString note;
    if (!HasSecond()) {
        note.Format("（%d个数字）", digitCount);
        SetText(IDC_DIGITS_NOTE, note);
    } else {
        SetText(IDC_DIGITS_NOTE, " ＋");
        CWnd* label = GetDlgItem(IDC_DIGITS_NOTE);
        CRect r;
        label->GetWindowRect(&r);
        ScreenToClient(&r);
        label->MoveWindow(r.left, r.top, 30, r.Height());
        m_second.ShowWindow(SW_SHOW);
        m_second.LimitText(desc.groups[1].count * (TwoDigitSecond() ? 2 : 1));
    }
    note.Format("（%d个数字）", m_issueLength);
    SetText(IDC_ISSUE_NOTE, note);
    // The picker is set hidden or shown here: its template style alone does not hide it.
    GetDlgItem(IDC_TIME)->ShowWindow(m_issueLength == 10 ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_WEEKDAY)->ShowWindow(m_issueLength == 10 ? SW_HIDE : SW_SHOW);
    if (addMode) {
        SetTitle("增加号码");
    } else {
        Enable(IDC_DATE, FALSE);
        Enable(IDC_TIME, FALSE);
        m_issue.EnableWindow(FALSE);
        SetTitle("修改号码");
    }
    uint16_t hhmm = DrawTimeOfDay(desc, std::atoi(issueText) % 100);
    timeOfDay = CTime(2000, 1, 1, hhmm / 100, hhmm % 100, 0);
    weekdayText = WeekdayName(drawDate);
    FieldsToControls();
    UpdateOk();
    return TRUE;
}

void CDigitDrawDlg::UpdateOk() {
    bool ok = digitsText.GetLength() == digitCount && issueText.GetLength() == m_issueLength;
    if (HasSecond())
        ok = ok && secondText.GetLength() == int(m_second.GetLimitText());
    m_ok.EnableWindow(ok);
}

BOOL CDigitDrawDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE && (id == IDC_ISSUE || id == IDC_DIGITS || id == IDC_SECOND)) {
        if (!m_writing) {
            ControlsToFields();
            UpdateOk();
        }
        return TRUE;
    }
    return CDrawEntryDlg::OnCommand(wParam, lParam);
}

BOOL CDigitDrawDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_DATE && hdr->code == DTN_DATETIMECHANGE) {
        ControlsToFields();
        weekdayText = WeekdayName(drawDate);
        FieldsToControls();
        return TRUE;
    }
    return CDrawEntryDlg::OnNotify(wParam, lParam, result);
}

void CDigitDrawDlg::OnInputHelper(UINT editId) {
    std::vector<CString> keys;
    if (editId == IDC_SECOND) {
        for (int v = desc.groups[1].lowest; v <= desc.groups[1].highest; ++v) {
            CString key;
            key.Format(TwoDigitSecond() ? "%02d" : "%d", v);
            keys.push_back(key);
        }
    } else {
        keys = DigitKeys();
    }
    OfferPad(editId, keys, 4, 0);
}

void CDigitDrawDlg::OnOK() {
    ControlsToFields();
    drawDate = CombineDateAndTime(drawDate, timeOfDay);
    FieldsToControls();
    if (addMode) {
        if (!(previousTime < drawDate)) {
            InputError("开奖日期必须在前一期开奖日期之后，请重新选择开奖日期！", IDC_DATE, false);
            return;
        }
        newIssue = std::atoi(issueText);
        if (newIssue <= previousIssue) {
            InputError("开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", IDC_ISSUE);
            return;
        }
    }
    if (!HasSecond()) {
        value1 = std::atoi(digitsText);
        value2 = 0;
        EndDialog(IDOK);
        return;
    }
    int v = std::atoi(secondText) & 0xFF;
    int low = desc.groups[1].lowest, high = desc.groups[1].highest;
    CString error;
    if (TwoDigitSecond()) {
        if (v < low || v > high) {
            error.Format("第二个号码必须在 %02d 到 %02d 之间！请重新输入。", low, high);
            InputError(error, IDC_SECOND);
            return;
        }
        CString digits;
        for (int i = 0; i < digitsText.GetLength(); ++i)
            digits += CString("0") + CString(digitsText.Mid(i, 1));
        digits += secondText;
        while (digits.GetLength() < 16)
            digits += "0";
        SplitDigitString(digits, &value1, &value2);
    } else {
        if (v < low || v > high) {
            error.Format("第二个号码必须在 %d 到 %d 之间！请重新输入。", low, high);
            InputError(error, IDC_SECOND);
            return;
        }
        value1 = std::atoi(digitsText + secondText);
        value2 = 0;
    }
    EndDialog(IDOK);
}

} // namespace zovcmd
