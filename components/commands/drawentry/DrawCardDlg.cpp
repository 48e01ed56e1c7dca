/*
 * Takes in one card draw as a string with one character per card. OnInitDialog applies the limits
 * and proposes the next issue, date and time; edits then pass through OnFieldEdited to UpdateOk,
 * which compares text lengths. OnOK checks the characters first and, for a new draw, the time and
 * the issue, and closes the dialog only when these pass.
 */
#include "components/commands/drawentry/DrawCardDlg.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include "platform/MessageBox.h"
#include <cstdlib>
#include <cstring>

namespace zovcmd {

namespace {
constexpr COLORREF kBlue = RGB(0, 0, 255);
} // namespace

const DialogTemplate& CCardDrawDlg::Template() {
    static const DialogTemplate tpl =
        EntryTemplate({IDD, 200, 122, 186, 89, 77, 83, 143, 101},
                      {
                          {IDC_TIME, "SysDateTimePick32", "", 138, 23, 51, 15, DTS_TIMEFORMAT | WS_TABSTOP},
                          {UINT(-1), "Static", "开奖期号：", 15, 47, 41, 8, SS_LEFT},
                          {IDC_ISSUE, "Edit", "", 57, 44, 77, 14, kEntryEdit | ES_NUMBER},
                          {IDC_ISSUE_NOTE, "Static", "（8个数字）", 139, 47, 45, 8, SS_LEFT},
                          {UINT(-1), "Static", "开奖号码：", 15, 66, 41, 8, SS_LEFT},
                          {IDC_CARDS, "Edit", "", 57, 63, 77, 14, kEntryEdit | ES_UPPERCASE},
                          {IDC_SUITS_NOTE, "Static", "（黑红梅方）", 139, 65, 49, 8, SS_LEFT},
                          {IDC_TEN_NOTE, "Static", "特别说明：10用T表示", 59, 83, 77, 8, SS_LEFT},
                      });
    return tpl;
}

CCardDrawDlg::CCardDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindEdit(IDC_CARDS, &cardText);
    BindEdit(IDC_ISSUE, &issueText);
    BindTime(IDC_DATE, &drawDate);
    BindTime(IDC_TIME, &timeOfDay);
    m_labelColours = {{IDC_SUITS_NOTE, kBlue}, {IDC_ISSUE_NOTE, kBlue}, {IDC_TEN_NOTE, kBlue}};
}

BOOL CCardDrawDlg::OnInitDialog() {
    CDrawEntryDlg::OnInitDialog();
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_cards.SubclassDlgItem(IDC_CARDS, this);
    m_issue.LimitText(8);
    // cardCount must be set before the dialog opens: it limits the box here and decides
    // completeness in UpdateOk and OnOK.
    m_cards.LimitText(cardCount);
    m_cards.SetAllowedChars("A23456789TJQK");
    ShowEntryMode({IDC_DATE, IDC_TIME, IDC_ISSUE});
    // Fills the bound strings and times, so it has to run before FieldsToControls shows them and
    // UpdateOk measures them.
    ProposeScheduledDraw(previousTime, issueFormat, issueText, drawDate, timeOfDay);
    FieldsToControls();
    UpdateOk();
    return TRUE;
}

void CCardDrawDlg::UpdateOk() {
    m_ok.EnableWindow(cardText.GetLength() == cardCount && issueText.GetLength() == 8);
}

// Which box changed does not matter, since UpdateOk looks at both.
void CCardDrawDlg::OnFieldEdited(UINT) {
    UpdateOk();
}

void CCardDrawDlg::OnInputHelper(UINT editId) {
    std::vector<CString> keys;
    if (editId == IDC_ISSUE) {
        OfferPad(editId, DigitKeys(), 0, 0);
        return;
    }
    // Ten is the single key "T", which keeps one character per card and lets the length stand for
    // the number of cards.
    for (const char* key : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
        keys.push_back(key);
    OfferPad(editId, keys, 5, 0);
}

void CCardDrawDlg::OnOK() {
    ControlsToFields();
    for (int i = 0; i < cardCount; ++i) {
        // A text shorter than cardCount yields 0 here. That needs its own test, because strchr
        // would find 0 at the end of the list and accept it.
        char c = i < cardText.GetLength() ? cardText[i] : 0;
        if (!c || !std::strchr("23456789ATJQK", c)) {
            MessageBox("输入的号码必须为“A23456789JQK”中的字符！请重新输入", "提示信息",
                       MB_OK | MB_ICONINFORMATION);
            m_cards.SetSel(0, -1);
            GotoDlgCtrl(&m_cards);
            return;
        }
    }
    if (addMode) {
        drawDate = CombineDateAndTime(drawDate, timeOfDay);
        FieldsToControls();
        // The time of day was joined to the date just above, so it takes part in this check; the
        // first draw skips it.
        if (!firstDraw && !DrawFollows(previousTime, drawDate, true, IDC_TIME))
            return;
        newIssue = std::atoi(issueText);
        if (!IssueFollows(previousIssue, newIssue, IDC_ISSUE))
            return;
    }
    EndDialog(IDOK);
}

} // namespace zovcmd
