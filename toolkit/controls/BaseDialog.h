#pragma once
#include "platform/Dialog.h"
#include "toolkit/controls/BaseFrameWnd.h"

// Skinned dialog base: the dialog's background brush, transparent control backgrounds and, for a
// top-level dialog made with the desktop's caption, the skinned caption in its place (band,
// bold white text, the close button where the dialog has a system menu, the five-line border);
// the client area keeps its size and place on the screen. Derived dialogs call the base handlers
// first.
class CBaseDialog : public TSkinCaptioned<CDialog> {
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
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // A dialog that draws a caption of its own keeps the skinned one off.
    virtual bool PaintsOwnCaption() const { return false; }
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void LoadSkin();

    CBrush m_brush;
};
