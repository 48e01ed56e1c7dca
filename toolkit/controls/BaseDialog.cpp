#include "toolkit/controls/BaseDialog.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

CBaseDialog::CBaseDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
CBaseDialog::CBaseDialog(const DialogTemplate& tpl, CWnd* parent) : CDialog(tpl, parent) {}
CBaseDialog::~CBaseDialog() {}

void CBaseDialog::LoadSkin() {
    skin::LoadSkinBitmap(m_caption, "DlgCap.bmp");
    skin::LoadSkinBitmap(m_close, "DlgClose.bmp");
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(skin::kDialogBack);
}

BOOL CBaseDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    LoadSkin();
    return TRUE;
}

BOOL CBaseDialog::PreTranslateMessage(MSG* msg) {
    return CDialog::PreTranslateMessage(msg);
}

void CBaseDialog::OnDestroy() {
    m_brush.DeleteObject();
    CDialog::OnDestroy();
}

void CBaseDialog::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    Invalidate(FALSE);
}

HBRUSH CBaseDialog::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_LISTBOX || !m_brush.GetSafeHandle())
        return CDialog::OnCtlColor(dc, control, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(skin::kText);
    return m_brush;
}

BOOL CBaseDialog::OnEraseBkgnd(CDC* dc) {
    if (!m_brush.GetSafeHandle())
        return CDialog::OnEraseBkgnd(dc);
    CRect r;
    GetClientRect(&r);
    dc->FillRect(&r, &m_brush);
    return TRUE;
}

void CBaseDialog::SetTitle(CWnd* wnd, const char* text) {
    if (!wnd || !wnd->GetSafeHwnd())
        return;
    wnd->SetWindowText(text ? text : "");
    wnd->Invalidate(FALSE);
}
