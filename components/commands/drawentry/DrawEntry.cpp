/*
 * Turns user input into stored lottery draws. The helpers convert between texts and the value
 * pairs the data manager takes; the dialog base moves bound fields to and from their controls and
 * checks date and issue; the draw list's Add and Modify methods drive both. An Add method proposes
 * the next date or issue from the newest draw, a Modify method first refuses shipped history and
 * later hands back the record's own date and issue. In both, the list row is touched only after
 * the data manager has accepted the draw.
 */
#include "components/commands/drawentry/DrawEntry.h"
#include "components/commands/drawentry/Draw3DDlg.h"
#include "components/commands/drawentry/DrawBallDlg.h"
#include "components/commands/drawentry/DrawCalendar.h"
#include "components/commands/drawentry/DrawCardDlg.h"
#include "components/commands/drawentry/DrawDigitDlg.h"
#include "components/commands/drawentry/DrawListDlg.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include "platform/Dc.h"
#include "platform/MessageBox.h"
#include <cstdlib>
#include <cstring>

namespace zovcmd {

namespace {
const char kCards[] = "A23456789TJQK";
}

int CardValue(char ch) {
    // strchr also finds the terminator, so without this test a zero character would come out as
    // card 14.
    if (!ch)
        return 0;
    const char* at = std::strchr(kCards, ch);
    return at ? int(at - kCards) + 1 : 0;
}

char CardChar(int value) {
    // Inverse of CardValue for 1 to 13: 1 gives 'A', 10 gives 'T', 13 gives 'K'. Other values
    // become '?', which CardValue maps back to 0.
    return value >= 1 && value <= 13 ? kCards[value - 1] : '?';
}

int PackCards(const char* text) {
    int packed = 0;
    bool ended = !text;
    // Runs four rounds even for a short text, so that each card keeps its decimal place: "A2" goes
    // 1, 102, 10200, 1020000. Once ended is set the text is not read again, which keeps the index
    // within the string.
    for (int i = 0; i < 4; ++i) {
        char ch = ended ? 0 : text[i];
        ended = ended || !ch;
        packed = packed * 100 + CardValue(ch);
    }
    return packed;
}

// "0102030405060708" gives 1020304 and 5060708; leading zeros are lost. Ten digits such as
// "0102030405" give 1020304 and 5, a null pointer gives 0 and 0, and characters after the
// sixteenth are ignored.
void SplitDigitString(const char* digits16, int* value1, int* value2) {
    // Nine zeroed bytes for at most eight copied ones leave a terminator for atoi, and eight
    // digits fit an int.
    char first[9] = {}, last[9] = {};
    size_t n = digits16 ? std::strlen(digits16) : 0;
    std::memcpy(first, digits16 ? digits16 : "", n < 8 ? n : 8);
    if (n > 8)
        std::memcpy(last, digits16 + 8, n - 8 < 8 ? n - 8 : 8);
    *value1 = std::atoi(first);
    *value2 = std::atoi(last);
}

CString JoinPairs(const char* pairs, int first, int count) {
    CString out;
    size_t n = pairs ? std::strlen(pairs) : 0;
    for (int i = first; i < first + count; ++i) {
        // Pair i needs 2*i+2 characters, so a short text ends the loop early and a trailing odd
        // character is dropped. For "010203", first 1 and count 2 give "02 03"; count 3 gives the
        // same.
        if (size_t(2 * i + 2) > n)
            break;
        if (!out.IsEmpty())
            out += " ";
        out += CString(pairs + 2 * i, 2);
    }
    return out;
}

// The limit day itself counts as shipped: with a setting of 20100315, 20100315 is shipped and
// 20100316 is not. Without a config or a readable setting the limit is 0, so no positive date is
// shipped.
bool IsShippedHistory(IConfig* config, int yyyymmdd) {
    char text[128] = {};
    if (!config || !config->GetUpdateDate(text))
        text[0] = 0;
    text[127] = 0;
    unsigned long limit = std::strtoul(text, nullptr, 10);
    return uint32_t(limit) >= uint32_t(yyyymmdd);
}

CString FormatDrawDate(const CTime& time, bool withTime) {
    CString text;
    if (withTime)
        text.Format("%04d年%02d月%02d日 %02d:%02d", time.GetYear(), time.GetMonth(), time.GetDay(),
                    time.GetHour(), time.GetMinute());
    else
        text.Format("%04d年%02d月%02d日", time.GetYear(), time.GetMonth(), time.GetDay());
    return text;
}

uint16_t DrawTimeOfDay(const LotteryDescription& d, int k) {
    // A count of 0 or 1 is treated as one draw a day, and the cap of 128 keeps the table index at
    // 127 or below.
    int perDay = d.drawsPerDay > 1 ? d.drawsPerDay : 1;
    if (perDay > 128)
        perDay = 128;
    return k >= 1 && k <= perDay ? d.drawTimes[k - 1] : d.drawTimes[0];
}

CTime CombineDateAndTime(const CTime& date, const CTime& timeOfDay) {
    // The seconds come from timeOfDay too; nothing of the date's own clock time survives.
    return CTime(date.GetYear(), date.GetMonth(), date.GetDay(), timeOfDay.GetHour(), timeOfDay.GetMinute(),
                 timeOfDay.GetSecond());
}

CTime ClockTime(uint16_t hhmm) {
    // hhmm is a decimal clock reading, not a count of minutes: 2130 splits into 21 and 30. The
    // calendar day is a mere carrier, so use the result for its time of day alone.
    return CTime(2000, 1, 1, hhmm / 100, hhmm % 100, 0);
}

// ---- Entry dialog base ----

DialogTemplate EntryTemplate(const EntryLayout& l, std::vector<DialogItem> items) {
    std::vector<DialogItem> all = {
        {CDrawEntryDlg::IDC_FRAME, "Button", "请输入号码信息", 7, 7, l.frameCx, l.frameCy, BS_GROUPBOX},
        {UINT(-1), "Static", "开奖日期：", 15, 27, 41, 8, SS_LEFT},
        {CDrawEntryDlg::IDC_DATE, "SysDateTimePick32", "", 57, 23, l.dateCx, 15,
         DTS_LONGDATEFORMAT | WS_TABSTOP},
    };
    // The order of the list is the tab order, so the dialog's own items come between the date
    // picker and the buttons.
    all.insert(all.end(), items.begin(), items.end());
    // OK starts disabled; a dialog has to enable it once its input is complete.
    all.push_back(
        {IDOK, "Button", "确定", l.okX, l.buttonsY, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED});
    all.push_back({IDCANCEL, "Button", "取消", l.cancelX, l.buttonsY, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return {l.idd, "", 0, 0, l.cx, l.cy, kEntryDialogStyle, 0, "宋体", 9, std::move(all)};
}

BOOL CDrawEntryDlg::OnInitDialog() {
    // The base runs first, and a derived dialog calls this method before it subclasses its own
    // controls.
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    return TRUE;
}

bool CDrawEntryDlg::DrawFollows(const CTime& previous, const CTime& moment, bool byTime, UINT focusId) {
    // Strictly earlier: a draw at the same moment as the previous one is refused.
    if (previous < moment)
        return true;
    // The focus goes to a date or time picker here, which has no edit text to select, hence the
    // false.
    InputError(byTime ? "开奖时间必须在前一期开奖时间之后，请重新选择开奖时间！"
                      : "开奖日期必须在前一期开奖日期之后，请重新选择开奖日期！",
               focusId, false);
    return false;
}

bool CDrawEntryDlg::IssueFollows(int previousIssue, int issue, UINT focusId) {
    // An equal number is refused as well, so an issue cannot be entered twice in a row.
    if (issue > previousIssue)
        return true;
    InputError("开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", focusId);
    return false;
}

bool CDrawEntryDlg::IssueComplete(const CString& text, int fullLength) const {
    // Works on a copy of the description, because the issue length to test against is the caller's
    // and desc must stay as it is.
    LotteryDescription d = desc;
    d.issueDigits = uint16_t(fullLength);
    int widened = 0;
    // A shorter text is complete when WidenShortIssue recognises it as the short form. That answer
    // is all that counts here: the fixed date merely fills the parameter, and the widened number
    // is dropped.
    return text.GetLength() == fullLength ||
           WidenShortIssue(d, text.GetLength(), std::atoi(text), 20000101, &widened);
}

// WidenShortIssue has three outcomes here: false means the text is no short form and its plain
// number stands; true with widened still 0 means the year does not match the date; true with a
// number replaces *issue. After a refusal *issue still holds the short number, so use it only when
// this returns true.
bool CDrawEntryDlg::TypedIssue(const CString& text, int fullLength, const CTime& date, int* issue,
                               UINT focusId) {
    LotteryDescription d = desc;
    d.issueDigits = uint16_t(fullLength);
    *issue = std::atoi(text);
    // The date as one decimal number: 5 March 2024 becomes 20240000 + 300 + 5 = 20240305.
    const int day = date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay();
    int widened = 0;
    if (!WidenShortIssue(d, text.GetLength(), *issue, day, &widened))
        return true;
    if (!widened) {
        InputError("开奖期号的年份与开奖日期不符，请重新输入开奖期号！", focusId);
        return false;
    }
    *issue = widened;
    return true;
}

void CDrawEntryDlg::ShowEntryMode(std::initializer_list<UINT> lockedInChange) {
    // Adding returns before the loop, so the given controls are locked for a change only.
    if (addMode) {
        SetTitle("增加号码");
        return;
    }
    for (UINT id : lockedInChange)
        Enable(id, FALSE);
    SetTitle("修改号码");
}

void CDrawEntryDlg::ProposeScheduledDraw(const CTime& previous, unsigned issueFormat, CString& issueText,
                                         CTime& drawDate, CTime& timeOfDay) const {
    // For a change the caller passes the draw's own moment as previous, and the issue text stays
    // untouched.
    if (!addMode) {
        drawDate = previous;
        timeOfDay = previous;
        return;
    }
    DrawProposal p =
        NextScheduledDraw(previous, desc.drawTimes, desc.drawsPerDay, issueFormat, std::atoi(issueText));
    // Both fields receive the complete moment, so date and time of day agree until the user alters
    // one of them.
    drawDate = p.date;
    timeOfDay = p.date;
    if (p.issueReplaced)
        issueText = p.issueText;
}

// The message box is modal, so the focus moves after the user has closed it. Selecting the whole
// text lets the next keystroke replace the rejected entry.
void CDrawEntryDlg::InputError(const char* text, UINT focusId, bool select) {
    MessageBox(text, "输入错误", MB_OK | MB_ICONINFORMATION);
    CWnd* control = GetDlgItem(int(focusId));
    if (!control)
        return;
    if (select)
        ::SendMessage(control->GetSafeHwnd(), EM_SETSEL, 0, -1);
    GotoDlgCtrl(control);
}

void CDrawEntryDlg::OfferPad(UINT editId, const std::vector<CString>& keys, int perRow, int rows,
                             const char* separator, int groupWidth) {
    // One pad serves the whole dialog: while its window exists, a request for another edit is
    // ignored too.
    if (!input || input->IsWindow())
        return;
    // The window is created first, then filled and laid out, and shown last, so the user does not
    // see it half built. With perRow and rows both 0 the pad keeps its own layout.
    input->Create(GetSafeHwnd(), GetDlgItem(int(editId)), nullptr, 0);
    for (const CString& key : keys)
        input->AddKey(key, key);
    if (perRow || rows)
        input->SetKeyLayout(perRow, rows);
    if (separator)
        input->SetAutoSeparator(separator, groupWidth);
    input->Show(SW_SHOW);
}

std::vector<CString> CDrawEntryDlg::DigitKeys() {
    std::vector<CString> keys;
    // The length of 1 is needed because a lone character has no terminator behind it.
    for (char c = '0'; c <= '9'; ++c)
        keys.push_back(CString(&c, 1));
    return keys;
}

void CDrawEntryDlg::FieldsToControls() {
    // Setting an edit's text sends EN_CHANGE at once. Without the flag OnCommand would read all
    // controls back in the middle of the loop, and fields not yet written out would be overwritten
    // with old control contents.
    m_writing = true;
    for (const TextField& t : m_texts)
        SetText(t.id, *t.field);
    for (const TimeField& t : m_times)
        SetPickerTime(t.id, *t.field);
    m_writing = false;
}

// Replaces every bound field. An id without a control reads as an empty text or a default CTime,
// and that overwrites the field as well.
void CDrawEntryDlg::ControlsToFields() {
    for (const TextField& t : m_texts)
        *t.field = Text(t.id);
    for (const TimeField& t : m_times)
        *t.field = PickerTime(t.id);
}

CString CDrawEntryDlg::Text(UINT id) const {
    CString text;
    if (CWnd* c = GetDlgItem(int(id)))
        c->GetWindowText(text);
    return text;
}

void CDrawEntryDlg::SetText(UINT id, const char* text) {
    CWnd* c = GetDlgItem(int(id));
    if (!c)
        return;
    CString now;
    c->GetWindowText(now);
    // Rewriting equal text would put the caret back at the start and raise another EN_CHANGE,
    // which would disturb a user who is typing in this edit.
    if (now != text)
        c->SetWindowText(text);
}

CTime CDrawEntryDlg::PickerTime(UINT id) const {
    CTime time;
    // The cast is unchecked, so the id has to belong to a date-time picker; the same holds for
    // SetPickerTime.
    if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(int(id))))
        picker->GetTime(time);
    return time;
}

void CDrawEntryDlg::SetPickerTime(UINT id, const CTime& time) {
    if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(int(id))))
        picker->SetTime(time);
}

void CDrawEntryDlg::Enable(UINT id, BOOL on) {
    if (CWnd* c = GetDlgItem(int(id)))
        c->EnableWindow(on);
}

LRESULT CDrawEntryDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam carries the id of the edit that asks for the pad. The message ends here and does not
    // reach the base dialog.
    if (message == WM_INPUTHELPER) {
        OnInputHelper(UINT(wParam));
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

BOOL CDrawEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE) {
        // Acts for edits bound with BindEdit; changes in those bound with BindText go on to the
        // base dialog.
        for (const TextField& t : m_texts) {
            if (t.id != id || !t.edited)
                continue;
            // Fields being written to the controls: their changes are not the user's.
            if (!m_writing) {
                // The fields are refreshed before the hook runs, so OnFieldEdited can rely on them
                // instead of asking the controls. The notification counts as handled even while
                // m_writing suppresses this step.
                ControlsToFields();
                OnFieldEdited(id);
            }
            return TRUE;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CDrawEntryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (m_followDate && hdr && hdr->idFrom == IDC_DATE && hdr->code == DTN_DATETIMECHANGE) {
        // Reading first gives the callback the new date and keeps what the user has typed so far;
        // writing back last shows what the callback changed. Without the read, the write would
        // restore outdated fields.
        ControlsToFields();
        m_followDate();
        FieldsToControls();
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

HBRUSH CDrawEntryDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The base sets up the device context first, so the label colour set afterwards prevails. If
    // an id is listed twice, the later entry wins.
    HBRUSH brush = CBaseDialog::OnCtlColor(dc, control, ctlColor);
    int id = control ? control->GetDlgCtrlID() : 0;
    for (const LabelColour& label : m_labelColours)
        if (id == int(label.id))
            dc->SetTextColor(label.colour);
    return brush;
}

} // namespace zovcmd

// ---- Entry steps of the draw list ----

namespace zovcmd {

namespace {
constexpr time_t kDay = 86400;

// Midnight of the current day, so that the time at which the program runs does not enter a
// proposed draw.
CTime Today() {
    CTime now = CTime::GetCurrentTime();
    return CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

CTime AtTimeOfDay(const CTime& day, uint16_t hhmm) {
    return CTime(day.GetYear(), day.GetMonth(), day.GetDay(), hhmm / 100, hhmm % 100, 0);
}

CString Formatted(const char* format, int value) {
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

// Without data, without draws or when the lookup fails, the struct is returned as constructed;
// exists is set only once a record has been found. The Add methods choose between continuing the
// history and starting it by that flag.
CDrawListDlg::LastDraw CDrawListDlg::ReadLastDraw() {
    LastDraw last;
    // Only the newest draw is read, and only when there is one.
    if (!m_data || m_drawCount <= 0)
        return last;
    // Draws are indexed from 0 with the newest last, hence the count minus one.
    IDrawRecord* record = m_data->GetDraw(m_drawCount - 1, DRAW_VIEW_LOTTERY);
    if (!record)
        return last;
    last.exists = true;
    record->GetDate(&last.time, 0);
    last.issue = record->GetIssue();
    return last;
}

CString CDrawListDlg::FirstIssueText(const CTime& day) const {
    CString text;
    // The low 16 bits select the form. For 5 March 2024 the three cases give "2024030501",
    // "24000001" and "2024001". The issue thus starts at 1 within the day in the first form and
    // within the year in the others.
    switch (m_data ? m_data->GetIssueFormat() & 0xFFFF : 0) {
    case ISSUE_FORM_DATE_SEQ:
        text.Format("%04d%02d%02d01", day.GetYear(), day.GetMonth(), day.GetDay());
        break;
    case ISSUE_FORM_SHORT_YEAR_SEQ:
        text.Format("%02d000001", day.GetYear() % 100);
        break;
    default:
        text.Format("%04d001", day.GetYear());
        break;
    }
    return text;
}

// Call this before DoModal: it supplies the mode, the pad and the description the base class works
// with. The description is copied, so the dialog cannot alter that of the list.
void CDrawListDlg::PrepareEntry(CDrawEntryDlg& dlg, BOOL add) {
    dlg.addMode = add;
    dlg.input = m_input;
    dlg.desc = *m_desc;
}

// Dereferences the record, so callers test it for null first. They also ask before opening the
// dialog, which spares the user typing a change that would be refused.
bool CDrawListDlg::MayModify(IDrawRecord* record) {
    if (!IsShippedHistory(m_config, record->GetDate(nullptr, 0)))
        return true;
    MessageBox("对不起，您不能修改原始数据信息", "修改错误", MB_OK | MB_ICONERROR);
    return false;
}

void CDrawListDlg::RowAdded(const std::vector<CString>& cells) {
    AppendRow(cells);
    m_changed = TRUE;
}

void CDrawListDlg::RowRewritten(int row, const std::vector<CString>& numberCells) {
    // Columns 0 to 2 hold the running number, date and issue, which a change leaves alone; the
    // number cells start at column 3.
    SetCells(row, 3, numberCells);
    m_list.SetFocus();
    m_changed = TRUE;
}

void CDrawListDlg::AddFailed() {
    MessageBox("增加号码失败，请重新安装本软件后再试！", "致命错误", MB_OK | MB_ICONERROR);
}

void CDrawListDlg::ModifyFailed() {
    MessageBox("修改号码失败，请重新安装本软件后再试！", "致命错误", MB_OK | MB_ICONERROR);
}

// ---- Three-digit test-number game ----

namespace {

// Machine, ball set and test number as the data manager takes them; without a test number
// the digits would otherwise shift into the machine and ball places.
int TestGameValue2(const CThreeDigitDrawDlg& dlg) {
    // Machine 1 and ball set 2 add 12000 to the marker constant here, while with test number "345"
    // the text "12345" is packed below and gives 12345.
    if (dlg.testText.IsEmpty())
        return DRAW_VALUE2_NO_TEST + dlg.machineIndex * 10000 + dlg.ballSetIndex * 1000;
    CString packed;
    // The cast passes a plain character pointer, as %s requires; a CString object does not belong
    // in a variable argument list.
    packed.Format("%1d%1d%s", dlg.machineIndex, dlg.ballSetIndex, (const char*)dlg.testText);
    return std::atoi(packed);
}

} // namespace

void CDrawListDlg::AddThreeDigitDraw() {
    LastDraw last = ReadLastDraw();
    // As the message says, the last draw's number must be entered before another draw can be
    // added. Such an open draw arises when this dialog is left without a drawn number.
    if (m_data && m_data->GetSpecialDraw(2)) {
        MessageBox("必须输入最后一期的开奖号后才能添加新的开奖信息！", "提示信息",
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    CThreeDigitDrawDlg dlg;
    PrepareEntry(dlg, TRUE);
    if (last.exists) {
        TestGameProposal p = NextTestGameDraw(last.time, last.issue);
        dlg.date = p.date;
        dlg.yearText = p.yearField;
        dlg.sequenceText = p.sequenceField;
        dlg.previousDate = last.time;
        dlg.previousIssue = last.issue;
    } else {
        // The first draw of the history: today, the year's first issue.
        dlg.date = AtTimeOfDay(Today(), DrawTimeOfDay(*m_desc, 1));
        dlg.yearText = Formatted("%04d", dlg.date.GetYear());
        dlg.sequenceText = "001";
        // With the epoch and issue 0 as predecessor, any present-day date and any positive issue
        // pass the checks for following the previous draw.
        dlg.previousDate = CTime(0);
        dlg.previousIssue = 0;
    }
    if (dlg.DoModal() != IDOK)
        return;
    // -1 stands for a number not drawn yet; 0 would not do, since "000" is a valid result.
    int value1 = dlg.drawnText.IsEmpty() ? -1 : std::atoi(dlg.drawnText);
    if (!m_dataMan ||
        !m_dataMan->AddDraw(PackDrawTime(dlg.date), dlg.newIssue, value1, TestGameValue2(dlg), m_lotteryId)) {
        AddFailed();
        return;
    }
    // The running number counts from 1 over the whole history, and the new row is not in the list
    // yet: with 100 draws before the first listed one and 20 rows, it is 121.
    RowAdded({Formatted("%5d", m_list.GetItemCount() + m_firstListed + 1), FormatDrawDate(dlg.date, false),
              Formatted("%07d", dlg.newIssue), Formatted("%1d", dlg.machineIndex),
              Formatted("%1d", dlg.ballSetIndex), dlg.testText,
              dlg.drawnText.IsEmpty() ? CString("未输入") : dlg.drawnText});
}

void CDrawListDlg::ModifyThreeDigitDraw(int row) {
    IDrawRecord* record = RecordOfRow(row);
    if (!record || !MayModify(record))
        return;
    CThreeDigitDrawDlg dlg;
    PrepareEntry(dlg, FALSE);
    int dateValue = record->GetDate(&dlg.date, 1);
    int issue = record->GetIssue();
    const uint8_t* n = record->GetNumbers();
    // Issue 2024015 splits into year "2024" and sequence "015"; the zero padding keeps the fixed
    // widths of the two fields.
    dlg.yearText = Formatted("%04d", int(unsigned(issue) / 1000u));
    dlg.sequenceText = Formatted("%03d", int(unsigned(issue) % 1000u));
    // The record's numbers lie as three drawn digits at 0, machine at 3, ball set at 4 and three
    // test digits at 5. A first digit above 9 marks a group that was not entered, which becomes an
    // empty text.
    dlg.machineIndex = n[3];
    dlg.ballSetIndex = n[4];
    dlg.testText = n[5] > 9 ? CString() : DigitsOf(n, 5, 3, false);
    dlg.drawnText = n[0] > 9 ? CString() : DigitsOf(n, 0, 3, false);
    // The drawn number may stay empty in the last row only, as later draws already follow the
    // others.
    dlg.drawnOptional = row == m_list.GetItemCount() - 1;
    if (dlg.DoModal() != IDOK)
        return;
    int value1 = dlg.drawnText.IsEmpty() ? -1 : std::atoi(dlg.drawnText);
    // The row is relative to the listed section, so m_firstListed turns it into an index in the
    // whole history. Date and issue go back as they were read.
    if (!m_dataMan || !m_dataMan->ModifyDraw(m_firstListed + row, dateValue, issue, value1,
                                             TestGameValue2(dlg), m_lotteryId)) {
        ModifyFailed();
        return;
    }
    RowRewritten(row, {Formatted("%1d", dlg.machineIndex), Formatted("%1d", dlg.ballSetIndex), dlg.testText,
                       dlg.drawnText.IsEmpty() ? CString("未输入") : dlg.drawnText});
}

// ---- Digit lotteries ----

void CDrawListDlg::AddDigitDraw() {
    LastDraw last = ReadLastDraw();
    CDigitDrawDlg dlg;
    PrepareEntry(dlg, TRUE);
    dlg.digitCount = m_desc->groups[0].count;
    if (last.exists) {
        // With several draws a day, date and issue are worked out together. Otherwise the draw day
        // comes first, because the year issue is derived from it.
        if (SeveralADay()) {
            DrawProposal p = NextOfSeveralADay(last.time, last.issue, m_desc->drawsPerDay);
            dlg.drawDate = p.date;
            dlg.issueText = p.issueText;
        } else {
            dlg.drawDate = NextDrawDay(last.time, m_desc->drawDays);
            dlg.issueText = Formatted("%d", NextYearIssue(last.issue, dlg.drawDate));
        }
        dlg.previousTime = last.time;
        dlg.previousIssue = last.issue;
    } else {
        dlg.drawDate = Today();
        dlg.issueText = FirstIssueText(dlg.drawDate);
        // previousIssue keeps its initial 0, so a first draw has no real predecessor to follow.
        dlg.previousTime = CTime(0);
    }
    if (dlg.DoModal() != IDOK)
        return;
    if (!m_dataMan ||
        !m_dataMan->AddDraw(PackDrawTime(dlg.drawDate), dlg.newIssue, dlg.value1, dlg.value2, m_lotteryId)) {
        AddFailed();
        return;
    }
    std::vector<CString> cells = {Formatted("%6d", m_list.GetItemCount() + m_firstListed + 1),
                                  FormatDrawDate(dlg.drawDate, SeveralADay()),
                                  Formatted("%07d", dlg.newIssue), dlg.digitsText};
    // A lottery without a second number gets no fifth cell at all, rather than an empty one.
    if (!dlg.secondText.IsEmpty())
        cells.push_back(dlg.secondText);
    RowAdded(cells);
}

void CDrawListDlg::ModifyDigitDraw(int row) {
    IDrawRecord* record = RecordOfRow(row);
    if (!record || !MayModify(record))
        return;
    CDigitDrawDlg dlg;
    PrepareEntry(dlg, FALSE);
    const LotteryGroup* g = m_desc->groups;
    dlg.digitCount = g[0].count;
    int dateValue = record->GetDate(&dlg.drawDate, 1);
    int issue = record->GetIssue();
    const uint8_t* n = record->GetNumbers();
    dlg.issueText = Formatted("%d", issue);
    dlg.digitsText = DigitsOf(n, 0, g[0].count, false);
    // The second number's digits follow straight after the first group, hence the offset
    // g[0].count. The last argument is true when its values can reach 10 and need two digits.
    if (m_desc->groupCount >= 2)
        dlg.secondText = DigitsOf(n, g[0].count, g[1].count, g[1].highest >= 10);
    if (dlg.DoModal() != IDOK)
        return;
    if (!m_dataMan ||
        !m_dataMan->ModifyDraw(m_firstListed + row, dateValue, issue, dlg.value1, dlg.value2, m_lotteryId)) {
        ModifyFailed();
        return;
    }
    std::vector<CString> cells = {dlg.digitsText};
    if (!dlg.secondText.IsEmpty())
        cells.push_back(dlg.secondText);
    RowRewritten(row, cells);
}

// ---- Ball lotteries ----

void CDrawListDlg::AddBallDraw() {
    LastDraw last = ReadLastDraw();
    CBallDrawDlg dlg;
    PrepareEntry(dlg, TRUE);
    dlg.issueFormat = m_data->GetIssueFormat();
    if (last.exists) {
        // With several draws a day just the next issue is proposed here, and drawDate keeps its
        // default. Otherwise the draw day is found first, as the year issue depends on it.
        if (SeveralADay()) {
            dlg.issueText = Formatted("%08d", last.issue + 1);
        } else {
            dlg.drawDate = NextDrawDay(last.time, m_desc->drawDays);
            dlg.issueText = Formatted("%07d", NextYearIssue(last.issue, dlg.drawDate));
        }
        dlg.previousTime = last.time;
        dlg.previousIssue = last.issue;
    } else {
        // An empty history has no draw to take a time from, so today stands in for previousTime
        // and firstDraw tells the dialog so.
        dlg.firstDraw = TRUE;
        dlg.previousTime = Today();
        dlg.drawDate = Today();
        dlg.issueText = FirstIssueText(dlg.drawDate);
    }
    if (dlg.DoModal() != IDOK)
        return;
    int value1 = 0, value2 = 0;
    // The dialog returns the balls as one digit string, which is stored as two numbers of up to
    // eight digits each.
    SplitDigitString(dlg.result, &value1, &value2);
    if (!m_dataMan ||
        !m_dataMan->AddDraw(PackDrawTime(dlg.drawDate), dlg.newIssue, value1, value2, m_lotteryId)) {
        AddFailed();
        return;
    }
    // Issues are padded to 8 digits with several draws a day and to 7 otherwise. A third group of
    // "00" means no number, so its cell stays blank.
    RowAdded({Formatted("%4d", m_list.GetItemCount() + m_firstListed + 1),
              FormatDrawDate(dlg.drawDate, SeveralADay()),
              Formatted(SeveralADay() ? "%08d" : "%07d", dlg.newIssue), dlg.group1Text, dlg.group2Text,
              dlg.group3Text == "00" ? CString() : dlg.group3Text});
}

void CDrawListDlg::ModifyBallDraw(int row) {
    IDrawRecord* record = RecordOfRow(row);
    if (!record || !MayModify(record))
        return;
    CBallDrawDlg dlg;
    PrepareEntry(dlg, FALSE);
    dlg.issueFormat = m_data->GetIssueFormat();
    const LotteryGroup* g = m_desc->groups;
    int issue = record->GetIssue();
    dlg.issueText = Formatted(SeveralADay() ? "%08d" : "%07d", issue);
    const char* text = m_data->GetDrawText(m_firstListed + row, DRAW_VIEW_LOTTERY, 1, 0);
    // The text holds the pairs of all groups in a row, so each group starts where the counts
    // before it end: counts 6, 1 and 0 take pairs 0 to 5, pair 6 and nothing.
    dlg.group1Text = JoinPairs(text, 0, g[0].count);
    dlg.group2Text = JoinPairs(text, g[0].count, g[1].count);
    dlg.group3Text = JoinPairs(text, g[0].count + g[1].count, g[2].count);
    // In a change previousTime carries the moment of this very draw, not of the one before it.
    int dateValue = record->GetDate(&dlg.previousTime, 1);
    if (dlg.DoModal() != IDOK)
        return;
    int value1 = 0, value2 = 0;
    SplitDigitString(dlg.result, &value1, &value2);
    if (!m_dataMan ||
        !m_dataMan->ModifyDraw(m_firstListed + row, dateValue, issue, value1, value2, m_lotteryId)) {
        ModifyFailed();
        return;
    }
    RowRewritten(row, {dlg.group1Text, dlg.group2Text, dlg.group3Text == "00" ? CString() : dlg.group3Text});
}

// ---- Card lotteries ----

void CDrawListDlg::AddCardDraw() {
    LastDraw last = ReadLastDraw();
    CCardDrawDlg dlg;
    PrepareEntry(dlg, TRUE);
    dlg.issueFormat = m_data->GetIssueFormat();
    dlg.cardCount = m_desc->groups[0].count;
    if (last.exists) {
        // Only the issue is proposed here; the draw date is taken from the dialog after OK.
        dlg.issueText = Formatted("%08d", last.issue + 1);
        dlg.previousTime = last.time;
        dlg.previousIssue = last.issue;
    } else {
        dlg.firstDraw = TRUE;
        dlg.previousTime = Today();
        dlg.issueText = FirstIssueText(Today());
    }
    if (dlg.DoModal() != IDOK)
        return;
    // The cards are packed into the first value, so the second is 0.
    if (!m_dataMan || !m_dataMan->AddDraw(PackDrawTime(dlg.drawDate), dlg.newIssue, PackCards(dlg.cardText),
                                          0, m_lotteryId)) {
        AddFailed();
        return;
    }
    RowAdded({Formatted("%6d", m_list.GetItemCount() + m_firstListed + 1), FormatDrawDate(dlg.drawDate, true),
              Formatted("%08d", dlg.newIssue), dlg.cardText});
}

void CDrawListDlg::ModifyCardDraw(int row) {
    IDrawRecord* record = RecordOfRow(row);
    if (!record || !MayModify(record))
        return;
    CCardDrawDlg dlg;
    PrepareEntry(dlg, FALSE);
    dlg.cardCount = m_desc->groups[0].count;
    int issue = record->GetIssue();
    dlg.issueText = Formatted("%08d", issue);
    const uint8_t* n = record->GetNumbers();
    // At most 16 numbers are read, whatever the card count. The two-element array supplies the
    // terminator that appending a single character as text needs.
    for (int i = 0; i < dlg.cardCount && i < 16; ++i) {
        char card[2] = {CardChar(n[i]), 0};
        dlg.cardText += card;
    }
    int dateValue = record->GetDate(&dlg.previousTime, 1);
    if (dlg.DoModal() != IDOK)
        return;
    // Packs the edited cards in the same way as AddCardDraw, two decimal digits for each; date and
    // issue return unchanged.
    if (!m_dataMan || !m_dataMan->ModifyDraw(m_firstListed + row, dateValue, issue, PackCards(dlg.cardText),
                                             0, m_lotteryId)) {
        ModifyFailed();
        return;
    }
    RowRewritten(row, {dlg.cardText});
}

} // namespace zovcmd
