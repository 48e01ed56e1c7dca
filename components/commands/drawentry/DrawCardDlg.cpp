#include "components/commands/drawentry/DrawCardDlg.h"
#include "components/commands/drawentry/DrawCalendar.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include "platform/MessageBox.h"
#include <cstdlib>
#include <cstring>

namespace zovcmd {

namespace {
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr COLORREF kBlue = RGB(0, 0, 255);
} // namespace

const DialogTemplate& CCardDrawDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        200,
        122,
        kEntryDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_FRAME, "Button", "请输入号码信息", 7, 7, 186, 89, BS_GROUPBOX},
            {UINT(-1), "Static", "开奖日期：", 15, 27, 41, 8, SS_LEFT},
            {IDC_DATE, "SysDateTimePick32", "", 57, 23, 77, 15, DTS_LONGDATEFORMAT | WS_TABSTOP},
            {IDC_TIME, "SysDateTimePick32", "", 138, 23, 51, 15, DTS_TIMEFORMAT | WS_TABSTOP},
            {UINT(-1), "Static", "开奖期号：", 15, 47, 41, 8, SS_LEFT},
            {IDC_ISSUE, "Edit", "", 57, 44, 77, 14, kEdit | ES_NUMBER},
            {IDC_ISSUE_NOTE, "Static", "（8个数字）", 139, 47, 45, 8, SS_LEFT},
            {UINT(-1), "Static", "开奖号码：", 15, 66, 41, 8, SS_LEFT},
            {IDC_CARDS, "Edit", "", 57, 63, 77, 14, kEdit | ES_UPPERCASE},
            {IDC_SUITS_NOTE, "Static", "（黑红梅方）", 139, 65, 49, 8, SS_LEFT},
            {IDC_TEN_NOTE, "Static", "特别说明：10用T表示", 59, 83, 77, 8, SS_LEFT},
            {IDOK, "Button", "确定", 83, 101, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDCANCEL, "Button", "取消", 143, 101, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CCardDrawDlg::CCardDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindText(IDC_CARDS, &cardText);
    BindText(IDC_ISSUE, &issueText);
    BindTime(IDC_DATE, &drawDate);
    BindTime(IDC_TIME, &timeOfDay);
    m_labelColours = {{IDC_SUITS_NOTE, kBlue}, {IDC_ISSUE_NOTE, kBlue}, {IDC_TEN_NOTE, kBlue}};
}

BOOL CCardDrawDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_cards.SubclassDlgItem(IDC_CARDS, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_issue.LimitText(8);
    m_cards.LimitText(cardCount);
    m_cards.SetAllowedChars("A23456789TJQK");
    if (addMode) {
        SetTitle("增加号码");
    } else {
        Enable(IDC_DATE, FALSE);
        Enable(IDC_TIME, FALSE);
        m_issue.EnableWindow(FALSE);
        SetTitle("修改号码");
    }
    ProposeScheduledDraw();
    FieldsToControls();
    m_ok.EnableWindow(cardText.GetLength() == cardCount && issueText.GetLength() == 8);
    return TRUE;
}

void CCardDrawDlg::ProposeScheduledDraw() {
    if (!addMode) {
        drawDate = previousTime;
        timeOfDay = previousTime;
        return;
    }
    DrawProposal p =
        NextScheduledDraw(previousTime, desc.drawTimes, desc.drawsPerDay, issueFormat, std::atoi(issueText));
    drawDate = p.date;
    timeOfDay = p.date;
    if (p.issueReplaced)
        issueText = p.issueText;
}

BOOL CCardDrawDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE && (id == IDC_ISSUE || id == IDC_CARDS)) {
        if (m_writing)
            return TRUE;
        ControlsToFields();
        m_ok.EnableWindow(cardText.GetLength() == cardCount && issueText.GetLength() == 8);
        return TRUE;
    }
    return CDrawEntryDlg::OnCommand(wParam, lParam);
}

void CCardDrawDlg::OnInputHelper(UINT editId) {
    std::vector<CString> keys;
    if (editId == IDC_ISSUE) {
        OfferPad(editId, DigitKeys(), 0, 0);
        return;
    }
    for (const char* key : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
        keys.push_back(key);
    OfferPad(editId, keys, 5, 0);
}

void CCardDrawDlg::OnOK() {
    ControlsToFields();
    for (int i = 0; i < cardCount; ++i) {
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
        if (!firstDraw && !(previousTime < drawDate)) {
            InputError("开奖时间必须在前一期开奖时间之后，请重新选择开奖时间！", IDC_TIME, false);
            return;
        }
        newIssue = std::atoi(issueText);
        if (newIssue <= previousIssue) {
            InputError("开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", IDC_ISSUE);
            return;
        }
    }
    EndDialog(IDOK);
}

} // namespace zovcmd
