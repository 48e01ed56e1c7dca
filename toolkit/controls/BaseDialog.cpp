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
    // The skinned caption takes the desktop's place; the layer keeps the client area where it was.
    const DWORD style = GetStyle();
    if (!(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION && !PaintsOwnCaption())
        WearSkinCaption();
    return TRUE;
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
    wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}
