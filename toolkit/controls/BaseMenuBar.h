#pragma once
#include "platform/Wnd.h"
#include "toolkit/controls/BaseMenu.h"
#include <functional>
#include <vector>

// A flat bar showing the top-level items of a menu resource; it opens their popups itself, draws
// them owner-drawn through its CBaseMenu and shows the status prompt of the highlighted command.
// The layer has no non-client area, so the 10-pixel margin with its separator picture is drawn
// inside the window and the items start at x 10.
class CBaseMenuBar : public CWnd {
public:
    enum { kHeight = 19, kMargin = 10, kChildId = 1077 };
    struct Item {
        CString text; // with its "&" marks
        CRect rect;   // client coordinates
    };

    CBaseMenuBar();
    ~CBaseMenuBar() override;

    BOOL Create(CWnd* parent, UINT menuId);
    void SetImageList(CImageList* images) { m_menu.SetImageList(images); }
    void SetCommandImage(UINT id, int image) { m_menu.SetCommandImage(id, image); }
    void CheckMenuItem(UINT id, UINT flags) { m_menu.CheckMenuItem(id, MF_BYCOMMAND | flags); }
    CBaseMenu& GetMenu() { return m_menu; }
    // The status prompt of a command (the part before the line break is shown); null for none.
    void SetPromptSource(std::function<const char*(UINT id)> source) { m_prompts = std::move(source); }

    const std::vector<Item>& GetItems() const { return m_items; }
    int GetOpenIndex() const { return m_openIndex; }
    BOOL IsPopupOpen() const { return m_popupOpen; }
    BOOL IsHot() const { return m_hot; }
    int ItemAt(CPoint client) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnMenuSelect(UINT itemId, UINT flags, HMENU menu) override;
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OpenPopup(int index);
    void Repaint();
    int CursorItem() const;
    int PointerItem() const;
    CWnd* MainFrame() const { return GetTopLevelParent(); }

    CBaseMenu m_menu;
    CString m_savedStatusText;
    COLORREF m_backColor = RGB(220, 228, 241);
    CBitmap m_sepBitmap;
    // m_popupOpen: a popup of the bar is open or opens at the next move; m_popupShown: the popup
    // of m_openIndex is on screen.
    BOOL m_trackingMouse = FALSE, m_hot = FALSE, m_popupOpen = FALSE, m_popupShown = FALSE;
    int m_openIndex = -1;
    CFont m_font;
    std::vector<Item> m_items;
    std::function<const char*(UINT)> m_prompts;
};

// Gives every popup menu of the calling thread the flat border (outer RGB(172,193,222), two inner
// lines RGB(246,246,246)) while installed. A second install while one is held does nothing.
void InstallMenuBorderHook();
void RemoveMenuBorderHook();
BOOL IsMenuBorderHookInstalled();
