#include "components/services/ProgressDlg.h"
#include "platform/Dc.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"

namespace zovother {

const DialogTemplate& CProgressDlg::Template() {
    static const DialogTemplate tpl = {
        IDD, "进度显示框", 0, 0, 291, 45, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, 0, "宋体", 9,
        {
            {IDCANCEL, "Button", "取消", 243, 20, 41, 14, BS_OWNERDRAW | WS_TABSTOP},
            {IDC_STATUS, "Static", "正在处理数据，请等待 ...", 7, 8, 277, 8, SS_LEFT},
            {IDC_BAR, "msctls_progress32", "", 7, 21, 277, 14, WS_BORDER},
        }};
    return tpl;
}

CProgressDlg::CProgressDlg() : CBaseDialog(Template()) {}

BOOL CProgressDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_bar.SubclassDlgItem(IDC_BAR, this);
    m_waitCursor = LoadCursor(nullptr, IDC_WAIT);
    cancelled = FALSE;
    if (confirmCancel) {
        // The bar makes room for the cancel button beside it.
        CRect r;
        m_bar.GetWindowRect(&r);
        ScreenToClient(&r);
        m_bar.MoveWindow(r.left, r.top, r.Width() - 70, r.Height());
    } else {
        m_cancel.ShowWindow(SW_HIDE);
    }
    m_bar.SetPos(0);
    m_bar.SetStep(1);
    created = TRUE;
    m_task = std::make_unique<TaskNote>(m_hWnd, [this] { EndAsConfirmed(); });
    return TRUE;
}

void CProgressDlg::EndAsConfirmed() {
    cancelled = TRUE;
    // The box owns its question: it goes once the question has returned.
    if (!m_asking)
        DestroyWindow();
}

void CProgressDlg::OnOK() {}

void CProgressDlg::OnCancel() {
    if (!confirmCancel)
        return;
    m_asking = true;
    if (MessageBox("确实要取消当前操作么？", "提示信息", MB_ICONQUESTION | MB_YESNO) == IDYES)
        cancelled = TRUE;
    m_asking = false;
    if (cancelled)
        DestroyWindow();
}

void CProgressDlg::OnDestroy() {
    m_task.reset();
    created = FALSE;
    CBaseDialog::OnDestroy();
}

HBRUSH CProgressDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CBaseDialog::OnCtlColor(dc, control, ctlColor);
    if (control && control->GetDlgCtrlID() == IDC_STATUS)
        dc->SetTextColor(RGB(0, 0, 255));
    return brush;
}

BOOL CProgressDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (confirmCancel && wnd == &m_cancel)
        return CBaseDialog::OnSetCursor(wnd, hitTest, message);
    ::SetCursor(m_waitCursor);
    return TRUE;
}

void CProgressDlg::Pump() {
    // Input for any other window is dropped; timers, posted messages and quit stay queued.
    PumpPendingMessages(m_cancel.GetSafeHwnd());
}

}  // namespace zovother
