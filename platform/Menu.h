#pragma once
#include <functional>
#include <vector>
#include "platform/CString.h"
#include "platform/Wnd.h"

// Menu item flags (AppendMenu, InsertMenu, ModifyMenu, EnableMenuItem, CheckMenuItem, GetMenuState).
inline constexpr UINT MF_STRING = 0x0000; inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000; inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001; inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BITMAP = 0x0004; inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010; inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040; inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_OWNERDRAW = 0x0100; inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800; inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_SYSMENU = 0x2000; inline constexpr UINT MF_RIGHTJUSTIFY = 0x4000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;
// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTBUTTON = 0x0000; inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000; inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008; inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010; inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080; inline constexpr UINT TPM_RETURNCMD = 0x0100;

// A menu resource as a table in code: items with their flags, ids, texts and submenus.
struct MenuItemDef {
    UINT flags;  // MF_STRING, MF_SEPARATOR, MF_POPUP (with sub), MF_GRAYED, MF_CHECKED ...
    UINT id;
    const char* text;
    std::vector<MenuItemDef> sub;
};
struct MenuResource {
    UINT id;
    std::vector<MenuItemDef> items;
};
PLATFORM_API void RegisterMenuResource(const MenuResource* resource);

// A menu: items with ids, texts (GBK), states and submenus. Popups are tracked modally. The object
// destroys its menu (and the submenus in it) when it goes, unless the menu was detached.
class PLATFORM_API CMenu {
public:
    CMenu();
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU h);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu bar from a registered menu resource, its popups made from the resource's submenus.
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();
    BOOL Attach(HMENU h);
    HMENU Detach();

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE);
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    int GetMenuString(UINT item, LPTSTR text, int maxCount, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    ULONG_PTR GetItemData(UINT item, UINT flags) const;

    // Shows the popup at a screen point; the chosen command goes to owner as WM_COMMAND, or is
    // returned with TPM_RETURNCMD (0 when nothing was chosen).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT ignore = nullptr);

    // Owner-drawn items: the owner gets WM_MEASUREITEM/WM_DRAWITEM; these answer when it passes
    // them on to the menu.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

    struct Item {
        UINT flags = 0;
        UINT id = 0;
        CString text;
        HMENU popup = nullptr;
        ULONG_PTR data = 0;  // owner-drawn items: the text pointer given as item data
    };
    const std::vector<Item>& Items() const;

private:
    Item* Find(UINT item, UINT flags, std::vector<Item>** owner = nullptr, size_t* index = nullptr);
    const Item* Find(UINT item, UINT flags) const;
    std::vector<Item>* items() const;
};

PLATFORM_API HMENU CreatePopupMenu();
PLATFORM_API BOOL DestroyMenu(HMENU h);
PLATFORM_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);

// A test answers popups instead of a user: it sees the menu and returns the command to choose
// (0 for none). An empty hook restores the real popup.
using MenuTrackHook = std::function<UINT(CMenu* menu, CWnd* owner, POINT screenPoint)>;
PLATFORM_API MenuTrackHook SetMenuTrackHook(MenuTrackHook hook);

// While a popup is tracked its owner gets WM_ENTERIDLE (MSGF_MENU) every 50 ms; after it closed,
// WM_UNINITMENUPOPUP. EndMenu closes the popup being tracked (nothing when none is).
PLATFORM_API BOOL EndMenu();

// The flat border popup menus of one thread get instead of the desktop's frame: a one-pixel
// rectangle in outer along the edge, then two in inner, each one pixel further in. Set for the
// calling thread; CLR_INVALID (0xFFFFFFFF) for outer removes it.
PLATFORM_API void SetThreadPopupMenuBorder(COLORREF outer, COLORREF inner);
// The border set for the calling thread; FALSE when there is none.
PLATFORM_API BOOL GetThreadPopupMenuBorder(COLORREF* outer, COLORREF* inner);
// Paints that border around a popup of size cx x cy (what a popup's painting does last).
PLATFORM_API void PaintPopupMenuBorder(class CDC* dc, int cx, int cy, COLORREF outer, COLORREF inner);
