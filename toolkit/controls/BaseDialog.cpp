/*
 * Paints a dialog's background from a brush held between OnInitDialog and OnDestroy, and swaps the
 * desktop's caption for the skinned one. The swap is made in WindowProc after WM_INITDIALOG has
 * been handled, because OnInitDialog here runs before the rest of a derived override.
 */
#include "toolkit/controls/BaseDialog.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

CBaseDialog::CBaseDialog(UINT templateId, CWnd* parent) : TSkinCaptioned<CDialog>(templateId, parent) {}
CBaseDialog::CBaseDialog(const DialogTemplate& tpl, CWnd* parent) : TSkinCaptioned<CDialog>(tpl, parent) {}
CBaseDialog::~CBaseDialog() {}

void CBaseDialog::LoadSkin() {
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(skin::kDialogBack);
}

BOOL CBaseDialog::OnInitDialog() {
    TSkinCaptioned<CDialog>::OnInitDialog();
    LoadSkin();
    return TRUE;
}

LRESULT CBaseDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TSkinCaptioned<CDialog>::WindowProc(message, wParam, lParam);
    // The skinned caption takes the desktop's place once the derived dialog has sized and laid
    // itself out: the layer keeps the client area as it was set, and where it is on the screen.
    if (message == WM_INITDIALOG && ::IsWindow(m_hWnd)) {
        const DWORD style = GetStyle();
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, hence the comparison with the whole
        // mask: a dialog with only a thin border has one of them and must not pass.
        if (!(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION && !PaintsOwnCaption())
            WearSkinCaption();
    }
    return result;
}

BOOL CBaseDialog::PreTranslateMessage(MSG* msg) {
    return TSkinCaptioned<CDialog>::PreTranslateMessage(msg);
}

void CBaseDialog::OnDestroy() {
    m_brush.DeleteObject();
    TSkinCaptioned<CDialog>::OnDestroy();
}

void CBaseDialog::OnSize(UINT type, int cx, int cy) {
    TSkinCaptioned<CDialog>::OnSize(type, cx, cy);
    Invalidate(FALSE);
}

HBRUSH CBaseDialog::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_LISTBOX || !m_brush.GetSafeHandle())
        return TSkinCaptioned<CDialog>::OnCtlColor(dc, control, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(skin::kText);
    return m_brush;
}

BOOL CBaseDialog::OnEraseBkgnd(CDC* dc) {
    if (!m_brush.GetSafeHandle())
        return TSkinCaptioned<CDialog>::OnEraseBkgnd(dc);
    CRect r;
    GetClientRect(&r);
    dc->FillRect(&r, &m_brush);
    return TRUE;
}

void CBaseDialog::SetTitle(CWnd* wnd, const char* text) {
    if (!wnd || !wnd->GetSafeHwnd())
        return;
    wnd->SetWindowText(text ? text : "");
    // RDW_FRAME is what reaches the caption, which lies outside the client area.
    wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}
