#pragma once
#include "platform/Dialog.h"

// Caption-less child dialog (tab pages, embedded windows): the panel brush, transparent control
// backgrounds; Enter and Esc do nothing.
class CBaseChildDialog : public CDialog {
public:
    CBaseChildDialog(UINT templateId, CWnd* parent = nullptr);
    CBaseChildDialog(const DialogTemplate& tpl, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

    CBrush m_brush;
};
