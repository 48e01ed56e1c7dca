/*
 * Takes in one ball draw and turns the typed groups into a string of two-digit numbers.
 * OnInitDialog shapes the dialog from desc: it hides unused groups, sets captions and text limits,
 * and proposes or loads the date. The limits set there are read again by UpdateButtons,
 * OnFieldEdited and OnOK, so they also define when a field is complete. OnOK checks the time and
 * issue for a new draw, then parses the groups, which rewrites their texts, and finally joins them
 * into result.
 */
#include "components/commands/drawentry/DrawBallDlg.h"
#include "components/commands/drawentry/DrawCalendar.h"
#include "interfaces/Lottery.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace zovcmd {

namespace {
// Two-digit values of a text, in order of entry; a trailing single digit is dropped.
template <class F> bool ScanPairs(const CString& text, F take) {
    // Holds the first digit of an unfinished pair, or -1 between pairs. Blanks do not end a pair:
    // "1 203" yields 12 and 3.
    int high = -1;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (!std::isdigit(static_cast<unsigned char>(c)))
            continue;
        if (high < 0) {
            high = c - '0';
            continue;
        }
        // The callback stops the scan by returning false, which the parsers report as a range
        // error.
        if (!take(high * 10 + (c - '0')))
            return false;
        high = -1;
    }
    return true;
}

CString RangeError(int maximum) {
    CString error;
    error.Format("输入的号码必须在01-%02d之间", maximum);
    return error;
}

CString CountError(int count) {
    CString error;
    error.Format("必须输入 %d 个不同的号码！", count);
    return error;
}

// Joins the groups for result, where the numbers stand without separators.
CString WithoutBlanks(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != ' ')
            out += CString(text.Mid(i, 1));
    return out;
}

} // namespace

const DialogTemplate& CBallDrawDlg::Template() {
    static const DialogTemplate tpl = EntryTemplate(
        {IDD, 216, 123, 202, 90, 91, 107, 159, 102},
        {
            {IDC_WEEKDAY, "Static", "星期日", 151, 23, 34, 15, SS_CENTER},
            {IDC_TIME, "SysDateTimePick32", "", 150, 23, 51, 15, DTS_TIMEFORMAT | WS_TABSTOP, 0, WS_VISIBLE},
            {UINT(-1), "Static", "开奖期号：", 15, 45, 41, 8, SS_LEFT},
            {IDC_ISSUE, "Edit", "", 57, 43, 91, 13, kEntryEdit | ES_NUMBER},
            {IDC_CAPTION1, "Static", "红球号码：", 15, 63, 41, 8, SS_LEFT},
            {IDC_GROUP1, "Edit", "", 57, 61, 91, 13, kEntryEdit},
            {IDC_COUNT1, "Static", "（5个号码）", 153, 64, 45, 8, SS_LEFT},
            {IDC_CAPTION2, "Static", "蓝球号码：", 15, 81, 41, 8, SS_LEFT},
            {IDC_GROUP2, "Edit", "", 57, 78, 19, 13, kEntryEdit},
            {IDC_COUNT2, "Static", "（1个号码）", 153, 81, 45, 8, SS_LEFT, 0, WS_VISIBLE},
            {IDC_CAPTION3, "Static", "快乐星期天：", 80, 81, 49, 8, SS_LEFT},
            {IDC_GROUP3, "Edit", "", 129, 78, 19, 13, kEntryEdit},
            {IDC_CLEAR, "Button", "清空", 7, 102, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
        });
    return tpl;
}

CBallDrawDlg::CBallDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindEdit(IDC_ISSUE, &issueText);
    BindTime(IDC_DATE, &drawDate);
    BindText(IDC_WEEKDAY, &weekdayText);
    BindEdit(IDC_GROUP1, &group1Text);
    BindEdit(IDC_GROUP2, &group2Text);
    BindEdit(IDC_GROUP3, &group3Text);
    BindTime(IDC_TIME, &timeOfDay);
    m_labelColours = {
        {IDC_COUNT1, RGB(0, 0, 128)}, {IDC_COUNT2, RGB(0, 0, 128)}, {IDC_WEEKDAY, RGB(0, 0, 255)}};
    m_followDate = [this] { weekdayText = WeekdayName(drawDate); };
}

// The caller must pass zeroed flags, because a number already marked is not counted as distinct.
// With count 3, "07 03 07 12" becomes "03 07 12". A failure leaves text as typed, though some
// flags may be set.
BOOL CBallDrawDlg::ParseNumberSet(CString& text, int maximum, int count, uint8_t flags[64], CString& error) {
    int distinct = 0;
    bool inRange = ScanPairs(text, [&](int v) {
        // The limit of 63 keeps the index inside flags even if maximum is larger.
        if (v == 0 || v > maximum || v > 63)
            return false;
        if (!flags[v]) {
            flags[v] = 1;
            ++distinct;
        }
        return true;
    });
    if (!inRange) {
        error = RangeError(maximum);
        return FALSE;
    }
    if (distinct != count) {
        error = CountError(count);
        return FALSE;
    }
    // Walking the flags upwards is what sorts the numbers; no separate sort is needed.
    CString out;
    for (int v = 1; v < 64; ++v)
        if (flags[v])
            out.AppendFormat(out.IsEmpty() ? "%02d" : " %02d", v);
    text = out;
    return TRUE;
}

// Repeats are dropped at their second appearance: with count 3, "08 03 08 01" becomes "08 03 01".
BOOL CBallDrawDlg::ParseNumberList(CString& text, int maximum, int count, CString& error) {
    uint8_t flags[128] = {};
    int order[8];
    int distinct = 0;
    bool ok = ScanPairs(text, [&](int v) {
        if (v == 0 || v > maximum)
            return false;
        if (!flags[v]) {
            flags[v] = 1;
            if (distinct < 8)
                order[distinct] = v;
            // Counting goes on past the eight slots of order, so that too many numbers are noticed
            // and rejected below before order is read.
            ++distinct;
        }
        return true;
    });
    if (!ok) {
        error = RangeError(maximum);
        return FALSE;
    }
    if (distinct != count || distinct > 8) {
        error = CountError(count);
        return FALSE;
    }
    CString out;
    for (int i = 0; i < distinct; ++i)
        out.AppendFormat(i ? " %02d" : "%02d", order[i]);
    text = out;
    return TRUE;
}

BOOL CBallDrawDlg::OnInitDialog() {
    CDrawEntryDlg::OnInitDialog();
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_group1.SubclassDlgItem(IDC_GROUP1, this);
    m_group2.SubclassDlgItem(IDC_GROUP2, this);
    m_group3.SubclassDlgItem(IDC_GROUP3, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);

    const LotteryGroup& g1 = desc.groups[0];
    const LotteryGroup& g2 = desc.groups[1];
    SetText(IDC_CAPTION1, CString(g1.caption) + "：");
    // Set here from the lottery's family, so a value the caller put in entryOrder does not last.
    // It selects the parser in OnOK.
    entryOrder = LotteryFamilyOf(desc.id) == FAMILY_FURTHER8;
    if (g2.caption[0])
        SetText(IDC_CAPTION2, CString(g2.caption) + "：");
    if (desc.groupCount < 3) {
        GetDlgItem(IDC_CAPTION3)->ShowWindow(SW_HIDE);
        m_group3.ShowWindow(SW_HIDE);
    }
    if (desc.groupCount < 2) {
        GetDlgItem(IDC_CAPTION2)->ShowWindow(SW_HIDE);
        m_group2.ShowWindow(SW_HIDE);
    }
    // A second group of several numbers needs a wider box, at 22 pixels a number: two numbers give
    // 44. The count label is then placed 10 pixels to the right of the box, whatever its width.
    const int c2 = g2.count;
    CWnd* count2 = GetDlgItem(IDC_COUNT2);
    if (c2 > 0) {
        CRect r;
        m_group2.GetWindowRect(&r);
        // MoveWindow takes coordinates relative to the dialog, while GetWindowRect gives screen
        // coordinates.
        ScreenToClient(&r);
        if (c2 > 1) {
            m_group2.MoveWindow(r.left, r.top, c2 * 22, 20);
            r.right = r.left + c2 * 22;
            count2->ShowWindow(SW_SHOW);
        }
        CRect lr;
        count2->GetWindowRect(&lr);
        ScreenToClient(&lr);
        count2->MoveWindow(r.right + 10, r.top + 2, lr.Width(), lr.Height());
    }
    CString note;
    note.Format("（%d个号码）", int(g1.count));
    SetText(IDC_COUNT1, note);
    if (!IsDoubleColour() && g2.caption[0]) {
        note.Format("（%d个号码）", c2);
        SetText(IDC_COUNT2, note);
    }
    // Two digits a number and a blank between neighbours: five numbers need 5 * 3 - 1 = 14
    // characters.
    m_group1.LimitText(g1.count * 3 - 1);
    m_group2.LimitText(c2 > 0 ? c2 * 3 - 1 : 0);
    m_group3.LimitText(2);
    // The upper 16 bits of issueFormat hold the issue's length, so the default 7u << 16 allows 7
    // digits.
    m_issue.LimitText(int(issueFormat >> 16));

    if (SeveralADay()) {
        GetDlgItem(IDC_WEEKDAY)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_TIME)->ShowWindow(SW_SHOW);
        ProposeScheduledDraw(previousTime, issueFormat, issueText, drawDate, timeOfDay);
        if (addMode)
            FieldsToControls();
    } else {
        // The picker is hidden here: its template style alone does not hide it.
        GetDlgItem(IDC_TIME)->ShowWindow(SW_HIDE);
        // When a draw is edited, previousTime supplies the date to show.
        if (!addMode)
            drawDate = previousTime;
        // Once a day: the lottery's own draw time of day.
        timeOfDay = ClockTime(DrawTimeOfDay(desc, 1));
        weekdayText = WeekdayName(drawDate);
    }
    if (addMode)
        group1Text.Empty();
    ShowEntryMode({IDC_DATE, IDC_TIME, IDC_ISSUE});
    // An existing draw starts with both buttons enabled, without a pass through UpdateButtons. A
    // third group of "00" stands for no number and is shown as an empty box; OnOK turns it back
    // for the double-colour lottery.
    if (!addMode) {
        m_ok.EnableWindow(TRUE);
        m_clear.EnableWindow(TRUE);
        if (group3Text == "00")
            group3Text.Empty();
    }
    // Must come after the changes to the bound strings above, or the controls would show the old
    // values.
    FieldsToControls();
    return TRUE;
}

// Tests completeness only; ranges and repeats wait for OnOK. Digits are counted in the first
// group, so "0102030405" and "01 02 03 04 05" both count as 10.
void CBallDrawDlg::UpdateButtons() {
    int digits = 0;
    for (int i = 0; i < group1Text.GetLength(); ++i)
        digits += std::isdigit(static_cast<unsigned char>(group1Text[i])) ? 1 : 0;
    bool complete = digits == desc.groups[0].count * 2 &&
                    IssueComplete(issueText, int(m_issue.GetLimitText())) &&
                    (!m_group2.IsWindowVisible() || group2Text.GetLength() == int(m_group2.GetLimitText()));
    if (complete) {
        m_ok.EnableWindow(TRUE);
        return;
    }
    m_ok.EnableWindow(FALSE);
    m_clear.EnableWindow(!group1Text.IsEmpty() || !group2Text.IsEmpty() || !group3Text.IsEmpty());
}

void CBallDrawDlg::OnFieldEdited(UINT id) {
    UpdateButtons();
    if (id == IDC_GROUP1 && group1Text.GetLength() >= int(m_group1.GetLimitText()) &&
        m_group2.IsWindowVisible())
        GotoDlgCtrl(&m_group2);
    if (id == IDC_GROUP2 && group2Text.GetLength() == int(m_group2.GetLimitText()) &&
        m_group3.IsWindowVisible()) {
        GotoDlgCtrl(&m_group3);
        // Selecting the whole text lets the next key replace what is there.
        m_group3.SetSel(0, -1);
    }
    if (id == IDC_GROUP3 && group3Text.GetLength() == 2)
        GotoDlgCtrl(&m_ok);
}

BOOL CBallDrawDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CLEAR) {
        // Clears the numbers but keeps date, time and issue. The strings are emptied first and
        // FieldsToControls then carries that to the boxes.
        group1Text.Empty();
        group2Text.Empty();
        group3Text.Empty();
        m_clear.EnableWindow(FALSE);
        m_ok.EnableWindow(FALSE);
        GotoDlgCtrl(&m_group1);
        FieldsToControls();
        return TRUE;
    }
    return CDrawEntryDlg::OnCommand(wParam, lParam);
}

void CBallDrawDlg::OnInputHelper(UINT editId) {
    // The issue box belongs to no group, gets -1 and is offered the plain digit keys.
    int group = editId == IDC_GROUP1 ? 0 : editId == IDC_GROUP2 ? 1 : editId == IDC_GROUP3 ? 2 : -1;
    if (group < 0) {
        OfferPad(editId, DigitKeys(), 0, 0);
        return;
    }
    int m = desc.groups[group].highest;
    std::vector<CString> keys;
    // Offers the group's full range as two-digit keys, "01" up to its highest number, so that one
    // key enters a whole number.
    for (int v = 1; v <= m; ++v) {
        CString key;
        key.Format("%02d", v);
        keys.push_back(key);
    }
    OfferPad(editId, keys, 0, m / 10, " ", 2);
}

void CBallDrawDlg::OnOK() {
    ControlsToFields();
    if (addMode) {
        // Date and time come from separate pickers and must be joined before the draw is compared
        // with the previous one.
        drawDate = CombineDateAndTime(drawDate, timeOfDay);
        FieldsToControls();
        UINT moment = SeveralADay() ? UINT(IDC_TIME) : UINT(IDC_DATE);
        // The first draw has nothing to be later than, but its issue is still checked below.
        if (!firstDraw && !DrawFollows(previousTime, drawDate, SeveralADay(), moment))
            return;
        if (!TypedIssue(issueText, int(m_issue.GetLimitText()), drawDate, &newIssue, IDC_ISSUE) ||
            !IssueFollows(previousIssue, newIssue, IDC_ISSUE))
            return;
    }
    const LotteryGroup& g1 = desc.groups[0];
    const LotteryGroup& g2 = desc.groups[1];
    CString error;
    // In this mode only the first group is parsed; the other two texts go into result as they
    // stand.
    if (entryOrder) {
        if (!ParseNumberList(group1Text, g1.highest, g1.count, error)) {
            InputError(error, IDC_GROUP1);
            return;
        }
    } else {
        uint8_t f1[64] = {}, f2[64] = {};
        if (!ParseNumberSet(group1Text, g1.highest, g1.count, f1, error)) {
            InputError(error, IDC_GROUP1);
            return;
        }
        if (g2.caption[0]) {
            if (!ParseNumberSet(group2Text, g2.highest, g2.count, f2, error)) {
                InputError(error, IDC_GROUP2);
                return;
            }
            // Groups with the same highest number are treated as drawn from one pool, so a number
            // may not occur in both. With different ranges the same number is allowed.
            if (g1.highest == g2.highest)
                for (int v = 0; v < 64; ++v)
                    if (f1[v] && f2[v]) {
                        InputError("特别号码不能与基本号码中的任意号码相同！", IDC_GROUP2);
                        return;
                    }
        }
        // The optional third number: empty or zero is stored as "00", otherwise it must be 1 to 16
        // and differ from the second group. Both texts are compared as numbers, so "7" equals
        // "07".
        if (IsDoubleColour()) {
            int v = std::atoi(group3Text);
            if (group3Text.IsEmpty() || v == 0) {
                group3Text = "00";
            } else if (v < 1 || v > 16) {
                InputError("快乐星期天号码必须在01-16之间！", IDC_GROUP3);
                return;
            } else if (v == std::atoi(group2Text)) {
                InputError("快乐星期天号码不能与蓝球号码相同！", IDC_GROUP3);
                return;
            } else {
                group3Text.Format("%02d", v);
            }
        }
    }
    FieldsToControls();
    // Six numbers, one number and "00" make exactly 16 digits, such as "0102030405060700". Five
    // numbers and one make 12, and four zeros are added on the right.
    result = WithoutBlanks(group1Text + group2Text + group3Text);
    while (result.GetLength() < 16)
        result += "0";
    EndDialog(IDOK);
}

} // namespace zovcmd
