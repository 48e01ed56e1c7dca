#include "components/services/Progress.h"
#include "platform/Dialog.h"

namespace zovother {

int CProgress::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CProgress::GetKey(ComponentKey* out) { *out = ProgressComponentKey(); }

void CProgress::Destroy(int flags) {
    Close();
    if (flags & 1)
        delete this;
    else
        this->~CProgress();
}

int CProgress::Create(const char* title, BOOL confirmCancel) {
    Close();
    m_dlg.confirmCancel = confirmCancel;
    // The caller names no window: the one the user works in owns it, as for any dialog, so it
    // comes up over that window and stays above it.
    m_dlg.m_pParentWnd = DialogOwnerFor(nullptr); // not the owner of an earlier run, maybe gone
    if (!m_dlg.Create(CProgressDlg::Template(), m_dlg.m_pParentWnd))
        return 1;
    m_dlg.CenterWindow();
    if (title)
        m_dlg.SetTitle(title);
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.Pump();
    return 1;
}

void CProgress::Close() {
    if (Exists())
        m_dlg.DestroyWindow();
}

CWnd* CProgress::GetDialog() { return &m_dlg; }

void CProgress::Move(int x, int y) {
    if (Exists())
        m_dlg.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CProgress::SetText(const char* text) {
    if (Exists())
        m_dlg.SetDlgItemText(CProgressDlg::IDC_STATUS, text);
}

void CProgress::SetRange(int max) {
    if (Exists())
        m_dlg.Bar()->SetRange32(0, max);
}

int CProgress::GetRangeMax() {
    if (!Exists())
        return -1;
    int lower = 0, upper = 0;
    m_dlg.Bar()->GetRange(lower, upper);
    return upper;
}

int CProgress::SetPos(int pos) {
    if (m_dlg.cancelled)
        return 0;
    if (Exists()) {
        m_dlg.Bar()->SetPos(pos);
        m_dlg.Pump();
    }
    return 1;
}

int CProgress::GetPos() { return Exists() ? m_dlg.Bar()->GetPos() : -1; }

void CProgress::SetStep(int step) {
    m_step = step;
    if (Exists())
        m_dlg.Bar()->SetStep(step);
}

int CProgress::StepIt() {
    if (m_dlg.cancelled)
        return 0;
    if (Exists()) {
        // The bar wraps when a step passes its top, so such a step stops at the top.
        int upper = GetRangeMax();
        if (GetPos() + m_step <= upper)
            m_dlg.Bar()->StepIt();
        else
            m_dlg.Bar()->SetPos(upper);
        m_dlg.Pump();
    }
    return 1;
}

int CProgress::PumpMessages() {
    if (Exists())
        m_dlg.Pump();
    return m_dlg.cancelled;
}

}  // namespace zovother
