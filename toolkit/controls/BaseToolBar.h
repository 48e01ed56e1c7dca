#pragma once
#include "platform/ToolBar.h"
#include "toolkit/controls/BaseMenu.h"
#include <list>
#include <map>

// Tool bar of large picture buttons drawn from the skin and four image lists, with a logo at its
// right end that opens the configured web address and an overflow button listing the buttons the
// bar is too narrow for. The layer has no non-client area, so the "frame" (left cap, edge lines,
// overflow button, logo) is drawn inside the window around the button area.
class CBaseToolBar : public CToolBar {
public:
    enum { kHeight = 38, kLeft = 3, kTop = 4, kOverflowWidth = 15, kButtonWidth = 84, kButtonHeight = 30 };
    struct HiddenButton {
        int index;
        UINT id; // 0 for a separator
        UINT state;
    };

    CBaseToolBar();
    ~CBaseToolBar() override;

    BOOL CreateToolBar(CWnd* parent, UINT resourceId);
    void SetNormalImageList(CImageList* list) { m_normal = list; }
    void SetHotImageList(CImageList* list) { m_hot = list; }
    void SetPressedImageList(CImageList* list) { m_pressed = list; }
    void SetDisabledImageList(CImageList* list) { m_disabled = list; }
    void SetMenuImageList(CImageList* list) { m_overflowMenu.SetImageList(list); }
    void SetButtonMenuText(UINT id, const char* text, int image);
    // Before or after creation; a missing file leaves the bar without logo.
    void SetLogoBitmap(const char* file, int width);
    // The address the logo opens: http and https only, through the desktop's handler.
    void SetLogoUrl(const char* url) { m_logoUrl = url ? url : ""; }
    // The cursor over the logo (the application's resource).
    void SetLogoCursor(UINT resourceId) { m_logoCursorId = resourceId; }

    const std::list<HiddenButton>& GetHiddenButtons() const { return m_hiddenButtons; }
    CRect GetOverflowRect() const { return m_overflowRect; }
    CRect GetLogoRect() const { return m_logoRect; }
    // The right end of the button area (window coordinates).
    int ButtonAreaRight() const;
    int GetHotIndex() const { return m_hotIndex; }
    BOOL IsOverflowHot() const { return m_overflowHot; }
    BOOL IsOverflowPressed() const { return m_overflowPressed; }
    CBaseMenu& GetOverflowMenu() { return m_overflowMenu; }
    // The strip position of the overflow picture drawn now: 0 normal, 15 hot, 30 pressed, 45 disabled.
    int OverflowPictureX() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;

private:
    void LoadPictures();
    void Relayout();
    void OpenOverflowMenu();
    CPoint ToBar(CPoint p) const { return CPoint(p.x, p.y - kTop); }

    struct MenuText {
        int image;
        CString text;
    };
    CBaseMenu m_overflowMenu;
    std::list<HiddenButton> m_hiddenButtons;
    std::map<UINT, MenuText> m_menuTexts;
    UINT m_logoCursorId = 6014;
    HCURSOR m_logoCursor = nullptr;
    int m_logoWidth = 0;
    BOOL m_trackingMouse = FALSE, m_overflowHot = FALSE, m_overflowPressed = FALSE;
    int m_hotIndex = -1;
    CRect m_overflowRect, m_logoRect;
    CImageList *m_normal = nullptr, *m_hot = nullptr, *m_pressed = nullptr, *m_disabled = nullptr;
    CBitmap m_leftBitmap, m_backBitmap, m_sepBitmap, m_popBitmap, m_logoBitmap;
    CString m_logoUrl;
    bool m_relayout = false;
};

// Band container of the skinned frames: the menu bar in band 0, the tool bar in band 1.
class CBaseReBar : public CReBar {
public:
    enum { kMenuHeight = 19, kToolHeight = 38 };
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnSize(UINT type, int cx, int cy) override;
};
