/*
 * Keeps one solid brush between OnInitDialog and OnDestroy and fills the dialog and the
 * backgrounds of its static-like controls with it. While the brush has no handle, both painting
 * handlers fall back to CDialog.
 */
#include "toolkit/controls/BaseChildDialog.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

CBaseChildDialog::CBaseChildDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
CBaseChildDialog::CBaseChildDialog(const DialogTemplate& tpl, CWnd* parent) : CDialog(tpl, parent) {}

BOOL CBaseChildDialog::OnInitDialog() {
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(skin::kDialogBack);
    // The brush is made before the base call, so controls that ask for colours during it already
    // get the panel brush.
    CDialog::OnInitDialog();
    return TRUE;
}

void CBaseChildDialog::OnDestroy() {
    m_brush.DeleteObject();
    CDialog::OnDestroy();
}

HBRUSH CBaseChildDialog::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_LISTBOX || !m_brush.GetSafeHandle())
        return CDialog::OnCtlColor(dc, control, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(skin::kText);
    return m_brush;
}

BOOL CBaseChildDialog::OnEraseBkgnd(CDC* dc) {
    if (!m_brush.GetSafeHandle())
        return CDialog::OnEraseBkgnd(dc);
    CRect r;
    GetClientRect(&r);
    dc->FillRect(&r, &m_brush);
    return TRUE;
}
