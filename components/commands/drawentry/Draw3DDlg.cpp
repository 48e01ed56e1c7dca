#include "components/commands/drawentry/Draw3DDlg.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include <cstdlib>

namespace zovcmd {

namespace {
constexpr DWORD kDigitEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
} // namespace

const DialogTemplate& CThreeDigitDrawDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        247,
        98,
        kEntryDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_FRAME, "Button", "请输入号码信息", 7, 7, 233, 64, BS_GROUPBOX},
            {UINT(-1), "Static", "开奖日期：", 15, 27, 41, 8, SS_LEFT},
            {IDC_DATE, "SysDateTimePick32", "", 57, 23, 72, 15, DTS_LONGDATEFORMAT | WS_TABSTOP},
            {IDC_YEAR, "Edit", "", 135, 24, 35, 12, kDigitEdit | WS_DISABLED},
            {UINT(-1), "Static", "年第", 175, 27, 17, 8, SS_LEFT},
            {IDC_SEQUENCE, "Edit", "", 193, 24, 24, 12, kDigitEdit},
            {UINT(-1), "Static", "期", 223, 27, 9, 8, SS_LEFT},
            {IDC_MACHINE, "ComboBox", "", 15, 51, 26, 50, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {1114, "Static", "机", 44, 55, 9, 8, SS_LEFT},
            {IDC_BALLSET, "ComboBox", "", 55, 51, 26, 49, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {1115, "Static", "球", 85, 55, 9, 8, SS_LEFT},
            {1116, "Static", "试机号：", 98, 55, 33, 8, SS_LEFT},
            {IDC_TEST, "Edit", "", 136, 53, 24, 12, kDigitEdit},
            {1077, "Static", "开奖号：", 167, 55, 33, 8, SS_LEFT},
            {IDC_DRAWN, "Edit", "", 204, 53, 24, 12, kDigitEdit},
            {IDOK, "Button", "确定", 137, 77, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDCANCEL, "Button", "取消", 190, 77, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CThreeDigitDrawDlg::CThreeDigitDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindText(IDC_DRAWN, &drawnText);
    BindText(IDC_SEQUENCE, &sequenceText);
    BindText(IDC_YEAR, &yearText);
    BindText(IDC_TEST, &testText);
    BindTime(IDC_DATE, &date);
}

BOOL CThreeDigitDrawDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    m_year.SubclassDlgItem(IDC_YEAR, this);
    m_sequence.SubclassDlgItem(IDC_SEQUENCE, this);
    m_test.SubclassDlgItem(IDC_TEST, this);
    m_drawn.SubclassDlgItem(IDC_DRAWN, this);
    m_machine.SubclassDlgItem(IDC_MACHINE, this);
    m_ballSet.SubclassDlgItem(IDC_BALLSET, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_year.LimitText(4);
    m_sequence.LimitText(3);
    m_test.LimitText(3);
    m_drawn.LimitText(3);
    for (const char* item : {"0", "1", "2"}) {
        m_machine.AddString(item);
        m_ballSet.AddString(item);
    }
    if (addMode) {
        SetTitle("增加号码");
        machineIndex = 1;
        ballSetIndex = 1;
    } else {
        Enable(IDC_DATE, FALSE);
        m_sequence.EnableWindow(FALSE);
        SetTitle("修改号码");
    }
    FieldsToControls();
    UpdateOk(true);
    return TRUE;
}

void CThreeDigitDrawDlg::FieldsToControls() {
    CDrawEntryDlg::FieldsToControls();
    m_writing = true;
    m_ballSet.SetCurSel(ballSetIndex);
    m_machine.SetCurSel(machineIndex);
    m_writing = false;
}

void CThreeDigitDrawDlg::ControlsToFields() {
    CDrawEntryDlg::ControlsToFields();
    ballSetIndex = m_ballSet.GetCurSel();
    machineIndex = m_machine.GetCurSel();
}

void CThreeDigitDrawDlg::UpdateOk(bool afterNumber) {
    bool ok = sequenceText.GetLength() == 3;
    if (afterNumber)
        ok = ok && testText.GetLength() == 3 && (drawnText.IsEmpty() || drawnText.GetLength() == 3);
    m_ok.EnableWindow(ok);
}

BOOL CThreeDigitDrawDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE && (id == IDC_SEQUENCE || id == IDC_DRAWN || id == IDC_TEST)) {
        if (m_writing)
            return TRUE;
        ControlsToFields();
        UpdateOk(id != IDC_SEQUENCE);
        if (id == IDC_TEST && testText.GetLength() == 3)
            GotoDlgCtrl(&m_drawn);
        return TRUE;
    }
    return CDrawEntryDlg::OnCommand(wParam, lParam);
}

BOOL CThreeDigitDrawDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_DATE && hdr->code == DTN_DATETIMECHANGE) {
        ControlsToFields();
        yearText.Format("%04d", date.GetYear());
        FieldsToControls();
        return TRUE;
    }
    return CDrawEntryDlg::OnNotify(wParam, lParam, result);
}

void CThreeDigitDrawDlg::OnInputHelper(UINT editId) {
    OfferPad(editId, DigitKeys(), 4, 0);
}

void CThreeDigitDrawDlg::OnOK() {
    ControlsToFields();
    if (addMode) {
        if (!(previousDate < date)) {
            InputError("开奖日期必须在前一期开奖日期之后，请重新选择开奖日期！", IDC_DATE, false);
            return;
        }
        newIssue = std::atoi(yearText) * 1000 + std::atoi(sequenceText);
        if (newIssue <= previousIssue) {
            InputError("开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", IDC_SEQUENCE);
            return;
        }
        EndDialog(IDOK);
        return;
    }
    if (drawnOptional || !drawnText.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    InputError("必须输入开奖号信息！", IDC_DRAWN);
}

} // namespace zovcmd
