#pragma once
#include "platform/Dialog.h"

// Skinned dialog base: the dialog's background brush, transparent control backgrounds, the caption
// pictures. Derived dialogs call the base handlers first.
class CBaseDialog : public CDialog {
public:
    CBaseDialog(UINT templateId, CWnd* parent = nullptr);
    CBaseDialog(const DialogTemplate& tpl, CWnd* parent = nullptr);
    ~CBaseDialog() override;

    // Sets the window text and repaints the caption; for an edit, its text, repainted.
    static void SetTitle(CWnd* wnd, const char* text);
    void SetTitle(const char* text) { SetTitle(this, text); }
    CBrush* GetBackgroundBrush() { return &m_brush; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void LoadSkin();

    CBrush m_brush;
    CBitmap m_caption;
    CBitmap m_close;
};
