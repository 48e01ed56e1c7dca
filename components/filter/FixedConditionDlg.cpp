/*
 * Hosts a condition window inside a modal dialog and turns the user's choice into keeping or
 * undoing the edits. Opening asks the host for the inner window, connects it to the filter and has
 * the filter save a temporary copy. OK and Cancel each settle that copy once, and m_hasTemp
 * records whether one is still open. The inner window comes from the host and goes back to it when
 * the dialog is destroyed.
 */
#include "components/filter/FixedConditionDlg.h"
#include "components/filter/FilterModule.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "platform/MessageBox.h"

namespace {

const DialogTemplate& FixedTemplate() {
    static const DialogTemplate tpl{
        CFixedConditionDlg::IDD,
        "固定条件对话框",
        0,
        0,
        340,
        300,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {0xFFFF, "Static", "", 7, 272, 326, 2, SS_ETCHEDHORZ},
            {IDOK, "Button", "确定", 226, 280, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 283, 280, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

} // namespace

CFixedConditionDlg::CFixedConditionDlg(int type, IZovFilter* filter, CWnd* parent)
    : CBaseDialog(FixedTemplate(), parent), m_type(type), m_filter(filter) {}

CFixedConditionDlg::~CFixedConditionDlg() = default;

BOOL CFixedConditionDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    IZovMain* host = TheFilterApp().host;
    ComponentKey key = ZovConWndKey();
    void* object = nullptr;
    if (!host || !host->CreateInstance(&key, &object) || !object) {
        // EndDialog inside OnInitDialog closes the dialog before it is shown, and OnDestroy still
        // runs to release whatever was obtained.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_inner = static_cast<IZovConWnd*>(object);
    m_inner->Initialize(host, GetSafeHwnd());
    // The filter is handed over before Create, so the inner window is built on the caller's
    // filter.
    if (m_filter)
        m_inner->SetFilter(m_filter);
    CRect r;
    GetClientRect(&r);
    r.left += 10;
    r.top += 10;
    r.right -= 10;
    // The larger bottom margin leaves room for the separator and the buttons: a 500 by 450 client
    // area gives the inner window 10,10 to 490,400.
    r.bottom -= 50;
    // The window is embedded here, so the modal bit is taken out of the type.
    if (!m_inner->Create(m_type & ~CONWND_MODAL, &r, nullptr)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Read back because the caller may have passed no filter; from here on the dialog works on the
    // one the inner window reports.
    m_filter = m_inner->GetFilter();
    // Cancel must undo every edit: without the copy the dialog does not open.
    m_hasTemp = m_filter && m_filter->SaveTemp(-1) != 0;
    if (!m_hasTemp) {
        FilterMessageBox("无法建立条件的临时备份，不能编辑固定条件！", "错误提示",
                         MB_OK | MB_ICONINFORMATION);
        EndDialog(IDCANCEL);
    }
    return TRUE;
}

void CFixedConditionDlg::OnOK() {
    if (!m_inner || !m_filter)
        return;
    // Must come before Validate, so that the check sees the tolerance as it is now entered.
    m_inner->CommitTolerance();
    char errorText[256] = {};
    if (!m_filter->Validate(errorText)) {
        FilterMessageBox(errorText, "提示信息", MB_OK | MB_ICONINFORMATION);
        // The dialog stays open and the temporary copy is untouched, so Cancel can still undo
        // everything.
        return;
    }
    if (m_hasTemp)
        m_filter->RestoreTemp(1);
    m_hasTemp = false;
    EndDialog(IDOK);
}

void CFixedConditionDlg::OnCancel() {
    if (m_hasTemp && m_filter)
        m_filter->RestoreTemp(0);
    m_hasTemp = false;
    EndDialog(IDCANCEL);
}

void CFixedConditionDlg::OnDestroy() {
    if (m_inner) {
        void* object = m_inner;
        // The member is cleared before the release, so Inner() cannot return a window that is
        // being destroyed.
        m_inner = nullptr;
        if (IZovMain* host = TheFilterApp().host)
            host->ReleaseInstance(&object);
    }
    CBaseDialog::OnDestroy();
}
