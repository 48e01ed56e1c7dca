#pragma once
#include "platform/Frame.h"
#include "platform/Gdi.h"
#include <vector>

// Skinned status bar: panes of text over the "Skin\StatBack.bmp" band, "Skin\StatSep.bmp" between
// panes and the "Skin\StatDrag.bmp" grip while the main window is not maximised.
class CBaseStatusBar : public CStatusBar {
public:
    enum { kHeight = 23, kTextInset = 3, kTextGap = 6, kGripWidth = 18 };
    static constexpr COLORREF kDefaultText = RGB(74, 78, 89);

    CBaseStatusBar();
    ~CBaseStatusBar() override;

    // The whole width, 23 pixels high.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;

    // Sizes the colour table to the number of panes, every entry the default; answers the count.
    int ResetPaneColors();
    // Sets the entry when pane is inside the table; otherwise nothing.
    void SetPaneTextColor(int pane, COLORREF color);
    int GetPaneColorCount() const { return int(m_colours.size()); }
    // The colour a pane's text is drawn in: its entry when the table has one per pane.
    COLORREF GetPaneDrawColor(int pane) const;
    // The grip shows while the application's main window is not maximised.
    BOOL ShowsGrip() const;
    // Width a pane needs to show text whole: the text in the bar's font, the inset it is drawn
    // at and a gap before the next separator; the last pane also keeps clear of the grip.
    int PaneWidthFor(const char* text, bool lastPane) const;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;

private:
    void LoadPictures();
    std::vector<COLORREF> m_colours;
    CBitmap m_back, m_grip, m_separator;
};
