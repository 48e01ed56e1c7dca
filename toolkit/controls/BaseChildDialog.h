#pragma once
#include "platform/Dialog.h"

// Caption-less child dialog (tab pages, embedded windows): the panel brush, transparent control
// backgrounds; Enter and Esc do nothing; measures the items of its owner-drawn popup menus.
class CBaseChildDialog : public CDialog {
public:
    enum { kMenuItemHeight = 22, kMenuSeparatorHeight = 7 };
    CBaseChildDialog(UINT templateId, CWnd* parent = nullptr);
    CBaseChildDialog(const DialogTemplate& tpl, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) override;

    CBrush m_brush;
};
