/*
 * Takes in one digit draw, with an optional second number in its own box, and turns it into value1
 * and value2. The length of the issue passed in steers the dialog: it limits the issue box and
 * chooses between weekday and time picker. UpdateOk checks lengths while the user types; OnOK then
 * checks the date and issue of a new draw, tests the second number's range and encodes the result
 * in one of three ways.
 */
#include "components/commands/drawentry/DrawDigitDlg.h"
#include "components/commands/drawentry/DrawCalendar.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include <cstdlib>

namespace zovcmd {

namespace {
constexpr DWORD kDigitEdit = kEntryEdit | ES_NUMBER;
constexpr COLORREF kNavy = RGB(0, 0, 128);
} // namespace

const DialogTemplate& CDigitDrawDlg::Template() {
    static const DialogTemplate tpl = EntryTemplate(
        {IDD, 192, 110, 178, 75, 72, 79, 135, 89},
        {
            {IDC_WEEKDAY, "Static", "星期日", 133, 27, 25, 8, SS_LEFT},
            {IDC_TIME, "SysDateTimePick32", "", 130, 23, 51, 15, DTS_TIMEFORMAT | WS_TABSTOP, 0, WS_VISIBLE},
            {UINT(-1), "Static", "开奖期号：", 15, 47, 41, 8, SS_LEFT},
            {IDC_ISSUE, "Edit", "", 57, 45, 72, 14, kDigitEdit},
            {IDC_ISSUE_NOTE, "Static", "（7个数字）", 130, 47, 51, 8, SS_LEFT},
            {UINT(-1), "Static", "开奖号码：", 15, 67, 41, 8, SS_LEFT},
            {IDC_DIGITS, "Edit", "", 57, 63, 72, 14, kDigitEdit},
            {IDC_DIGITS_NOTE, "Static", "（3个数字）", 130, 65, 50, 8, SS_LEFT},
            {IDC_SECOND, "Edit", "", 146, 63, 21, 14, kDigitEdit, 0, WS_VISIBLE},
        });
    return tpl;
}

CDigitDrawDlg::CDigitDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindEdit(IDC_DIGITS, &digitsText);
    BindEdit(IDC_ISSUE, &issueText);
    BindTime(IDC_DATE, &drawDate);
    BindText(IDC_WEEKDAY, &weekdayText);
    BindTime(IDC_TIME, &timeOfDay);
    BindEdit(IDC_SECOND, &secondText);
    m_labelColours = {{IDC_DIGITS_NOTE, kNavy}, {IDC_ISSUE_NOTE, kNavy}, {IDC_WEEKDAY, kNavy}};
    // Keeps the weekday label in step with the chosen date.
    m_followDate = [this] { weekdayText = WeekdayName(drawDate); };
}

BOOL CDigitDrawDlg::OnInitDialog() {
    CDrawEntryDlg::OnInitDialog();
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_digits.SubclassDlgItem(IDC_DIGITS, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);

    // The proposed issue sets the length the user must keep to, so issueText has to be filled
    // before the dialog opens.
    m_issueLength = issueText.GetLength();
    m_digits.LimitText(digitCount);
    m_issue.LimitText(m_issueLength);
    CString note;
    if (!HasSecond()) {
        note.Format("（%d个数字）", digitCount);
        SetText(IDC_DIGITS_NOTE, note);
    } else {
        // With a second number, the note beside the digits shrinks to a plus sign, which makes
        // room for the second box.
        SetText(IDC_DIGITS_NOTE, " ＋");
        CWnd* label = GetDlgItem(IDC_DIGITS_NOTE);
        CRect r;
        label->GetWindowRect(&r);
        ScreenToClient(&r);
        label->MoveWindow(r.left, r.top, 30, r.Height());
        m_second.ShowWindow(SW_SHOW);
        // This limit is also the exact length UpdateOk demands, so a two-digit number below ten
        // must be typed with its zero, as "07".
        m_second.LimitText(desc.groups[1].count * (TwoDigitSecond() ? 2 : 1));
    }
    note.Format("（%d个数字）", m_issueLength);
    SetText(IDC_ISSUE_NOTE, note);
    // The picker is set hidden or shown here: its template style alone does not hide it.
    GetDlgItem(IDC_TIME)->ShowWindow(m_issueLength == 10 ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_WEEKDAY)->ShowWindow(m_issueLength == 10 ? SW_HIDE : SW_SHOW);
    ShowEntryMode({IDC_DATE, IDC_TIME, IDC_ISSUE});
    // Issue 2024031584 leaves 84, which is passed on as the number of the draw within the day.
    timeOfDay = ClockTime(DrawTimeOfDay(desc, std::atoi(issueText) % 100));
    weekdayText = WeekdayName(drawDate);
    FieldsToControls();
    UpdateOk();
    return TRUE;
}

void CDigitDrawDlg::UpdateOk() {
    bool ok = digitsText.GetLength() == digitCount && IssueComplete(issueText, m_issueLength);
    // The second box counts only for lotteries that have one. Its range is left to OnOK.
    if (HasSecond())
        ok = ok && secondText.GetLength() == int(m_second.GetLimitText());
    m_ok.EnableWindow(ok);
}

void CDigitDrawDlg::OnFieldEdited(UINT) {
    UpdateOk();
}

void CDigitDrawDlg::OnInputHelper(UINT editId) {
    std::vector<CString> keys;
    if (editId == IDC_SECOND) {
        // Offers just the allowed values, padded to two digits where needed so that one key fills
        // the number.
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
    // Joined before the checks, so that drawDate already carries the time of day when it is
    // compared or handed back.
    drawDate = CombineDateAndTime(drawDate, timeOfDay);
    FieldsToControls();
    if (addMode) {
        if (!DrawFollows(previousTime, drawDate, false, IDC_DATE))
            return;
        // TypedIssue fills newIssue, so it must run before IssueFollows compares it; the || keeps
        // that order and stops at the first failure.
        if (!TypedIssue(issueText, m_issueLength, drawDate, &newIssue, IDC_ISSUE) ||
            !IssueFollows(previousIssue, newIssue, IDC_ISSUE))
            return;
    }
    if (!HasSecond()) {
        // Leading zeros do not survive the conversion: "012" becomes 12, so a reader of value1
        // must know the digit count.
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
        // Single digits are widened to two so that they line up with the second number: "123456"
        // and "07" give "01020304050607", and zeros fill it to the 16 digits that are split into
        // the two values.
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
        // A one-digit second number simply follows as the last decimal digit: "123456" and "7"
        // give 1234567.
        value1 = std::atoi(digitsText + secondText);
        value2 = 0;
    }
    EndDialog(IDOK);
}

} // namespace zovcmd
