#pragma once
#include <vector>
#include "toolkit/controls/GdiComplete.h"
#include "platform//Gdi.h"
#include "platform/Wnd.h"

enum : UINT { SBPS_NORMAL = 0, SBPS_NOBORDERS = 0x0100, SBPS_POPOUT = 0x0200, SBPS_DISABLED = 0x04000000, SBPS_STRETCH = 0x08000000 };

// Skinned status bar: panes of text over the "Skin\StatBack.bmp" band, "Skin\StatSep.bmp" between
// panes and the "Skin\StatDrag.bmp" grip while the main window is not maximised.
class CBaseStatusBar : public CWnd {
public:
    enum { kHeight = 23 };
    static constexpr COLORREF kDefaultText = RGB(74, 78, 89);

    CBaseStatusBar();
    ~CBaseStatusBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 0xE801);
    // One pane per id; the first one stretches over the room the others leave.
    BOOL SetIndicators(const UINT* ids, int count);
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    int GetCount() const { return int(m_panes.size()); }
    void GetItemRect(int index, LPRECT rect) const;
    // The size the bar asks of its frame's layout: the whole width, 23 pixels high.
    CSize CalcDynamicLayout(int availableWidth) const { return CSize(availableWidth, kHeight); }

    // Sizes the colour table to the number of panes, every entry the default; answers the count.
    int ResetPaneColors();
    // Sets the entry when pane is inside the table; otherwise nothing.
    void SetPaneTextColor(int pane, COLORREF color);
    int GetPaneColorCount() const { return int(m_colours.size()); }
    // The colour a pane's text is drawn in: its entry when the table has one per pane.
    COLORREF GetPaneDrawColor(int pane) const;
    // The grip shows while the application's main window is not maximised.
    BOOL ShowsGrip() const;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;
        CString text;
    };
    void LoadPictures();
    std::vector<Pane> m_panes;
    std::vector<COLORREF> m_colours;
    CBitmap m_back, m_grip, m_separator;
};
