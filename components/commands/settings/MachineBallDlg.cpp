/*
 * Runs two small settings dialogs, one for the machine and ball set and one for the test draw.
 * Both take their input from public fields that the caller fills before DoModal, and OnInitDialog
 * copies these into the controls. OnOK reads the controls back and compares them with the fields:
 * without a difference the dialog ends with IDCANCEL, otherwise the fields are overwritten first
 * and it ends with IDOK. The caller therefore has something to apply only after IDOK.
 */
#include "components/commands/settings/MachineBallDlg.h"
#include "components/commands/settings/SettingsCommon.h"

namespace zovcmd {

using settings::kDialogStyle;

// The Ctrl combinations in the group box are display text only; this class handles no keys.
const DialogTemplate& CMachineBallDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "机球设置",
        0,
        0,
        230,
        142,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {10002, "Static",
             "福彩3D开奖时使用不同的机器和球，比如1号机1号球（简称1机1球），2号机1号球（简称2机1球）等。", 7,
             6, 216, 20, SS_LEFT},
            {10003, "Static", "开奖机器：", 12, 34, 40, 10, SS_LEFT},
            {IDC_MACHINE, "ComboBox", "", 54, 32, 50, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {10004, "Static", "开奖球：", 120, 34, 34, 10, SS_LEFT},
            {IDC_BALLSET, "ComboBox", "", 156, 32, 50, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {10005, "Button", "快捷键", 7, 52, 216, 60, BS_GROUPBOX},
            {10006, "Static",
             "Ctrl+~：全部机球  Ctrl+1：1机1球    Ctrl+2：1机2球\r\nCtrl+3：2机1球    Ctrl+4：2机2球    "
             "Ctrl+5：1机\r\nCtrl+6：2机       Ctrl+7：1球       Ctrl+8：2球 ",
             14, 64, 204, 44, SS_LEFT},
            {IDC_KEEP, "Button", "保存设置", 7, 124, 52, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDOK, "Button", "确定", 119, 122, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 173, 122, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CMachineBallDlg::CMachineBallDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

BOOL CMachineBallDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_machine.SubclassDlgItem(IDC_MACHINE, this);
    m_ballSet.SubclassDlgItem(IDC_BALLSET, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // Both combos get the same three items in this order, so the selection index is itself the
    // field's value, e.g. index 2 is "2号". Reordering the items would change the meaning of
    // existing settings.
    for (CBaseComboBox* combo : {&m_machine, &m_ballSet})
        for (const char* item : {"全部", "1号", "2号"})
            combo->AddString(item);
    // A stored choice outside the items selects none.
    m_machine.SetCurSel(machine >= 0 && machine <= 2 ? machine : -1);
    m_ballSet.SetCurSel(ballSet >= 0 && ballSet <= 2 ? ballSet : -1);
    m_keep.SetCheck(keep ? 1 : 0);
    return TRUE;
}

void CMachineBallDlg::OnOK() {
    // A combo left without a selection reads -1. A field of 5 thus counts as changed and ends in
    // IDOK with -1, while a field that was already -1 counts as unchanged.
    int m = m_machine.GetCurSel(), b = m_ballSet.GetCurSel(), k = m_keep.GetCheck() ? 1 : 0;
    if (m == machine && b == ballSet && k == (keep ? 1 : 0)) {
        EndDialog(IDCANCEL);
        return;
    }
    machine = m;
    ballSet = b;
    keep = k;
    EndDialog(IDOK);
}

// WS_GROUP on the first radio button and on the keep box bounds the group, so clicking one of the
// two radio buttons clears the other.
const DialogTemplate& CTestCodeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "试机号设置",
        0,
        0,
        170,
        86,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_ON, "Button", "试机号和开奖号处理", 7, 7, 156, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_AS_DRAW, "Button", "将试机号视为开奖号", 20, 24, 140, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_SWAP, "Button", "试机号与开奖号互换", 20, 40, 140, 10, BS_AUTORADIOBUTTON},
            {IDC_KEEP, "Button", "保存设置", 7, 68, 52, 10, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
            {IDOK, "Button", "确定", 60, 66, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 113, 66, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CTestCodeDlg::CTestCodeDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

BOOL CTestCodeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_on.SubclassDlgItem(IDC_ON, this);
    m_asDraw.SubclassDlgItem(IDC_AS_DRAW, this);
    m_swap.SubclassDlgItem(IDC_SWAP, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // With -1 the "as draw" radio is checked although disabled, so switching the box on without a
    // further choice gives 0.
    m_on.SetCheck(value == -1 ? 0 : 1);
    (value != -1 && value != 0 ? m_swap : m_asDraw).SetCheck(1);
    m_keep.SetCheck(keep ? 1 : 0);
    EnableRadios();
    return TRUE;
}

void CTestCodeDlg::EnableRadios() {
    BOOL on = m_on.GetCheck() ? TRUE : FALSE;
    m_asDraw.EnableWindow(on);
    m_swap.EnableWindow(on);
}

BOOL CTestCodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_ON && HIWORD(wParam) == BN_CLICKED) {
        EnableRadios();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CTestCodeDlg::OnOK() {
    // The check box decides first: while it is off the radio buttons are ignored.
    int v = !m_on.GetCheck() ? -1 : m_asDraw.GetCheck() ? 0 : 1;
    int k = m_keep.GetCheck() ? 1 : 0;
    if (v == value && k == (keep ? 1 : 0)) {
        EndDialog(IDCANCEL);
        return;
    }
    value = v;
    keep = k;
    EndDialog(IDOK);
}

} // namespace zovcmd
