#pragma once
#include "platform/CString.h"
#include "platform/ImageList.h"
#include "platform/Wnd.h"

struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;
#define TVI_ROOT ((HTREEITEM)(intptr_t)-0x10000)
#define TVI_FIRST ((HTREEITEM)(intptr_t)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(intptr_t)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(intptr_t)-0x0FFFD)

inline constexpr DWORD TVS_HASBUTTONS = 0x0001; inline constexpr DWORD TVS_HASLINES = 0x0002; inline constexpr DWORD TVS_LINESATROOT = 0x0004;
inline constexpr DWORD TVS_EDITLABELS = 0x0008; inline constexpr DWORD TVS_SHOWSELALWAYS = 0x0020; inline constexpr DWORD TVS_CHECKBOXES = 0x0100;
inline constexpr DWORD TVS_TRACKSELECT = 0x0200; inline constexpr DWORD TVS_SINGLEEXPAND = 0x0400; inline constexpr DWORD TVS_FULLROWSELECT = 0x1000;
inline constexpr UINT TVIF_TEXT = 0x0001; inline constexpr UINT TVIF_IMAGE = 0x0002; inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008; inline constexpr UINT TVIF_HANDLE = 0x0010; inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;
inline constexpr UINT TVIS_SELECTED = 0x0002; inline constexpr UINT TVIS_DROPHILITED = 0x0008; inline constexpr UINT TVIS_BOLD = 0x0010; inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
inline constexpr UINT TVE_COLLAPSE = 0x0001; inline constexpr UINT TVE_EXPAND = 0x0002; inline constexpr UINT TVE_TOGGLE = 0x0003;
inline constexpr UINT TVGN_ROOT = 0x0; inline constexpr UINT TVGN_NEXT = 0x1; inline constexpr UINT TVGN_PREVIOUS = 0x2;
inline constexpr UINT TVGN_PARENT = 0x3; inline constexpr UINT TVGN_CHILD = 0x4; inline constexpr UINT TVGN_FIRSTVISIBLE = 0x5;
inline constexpr UINT TVGN_NEXTVISIBLE = 0x6; inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x7; inline constexpr UINT TVGN_CARET = 0x9;
inline constexpr UINT TVC_UNKNOWN = 0; inline constexpr UINT TVC_BYMOUSE = 1; inline constexpr UINT TVC_BYKEYBOARD = 2;
inline constexpr UINT TVHT_NOWHERE = 0x0001; inline constexpr UINT TVHT_ONITEMICON = 0x0002; inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020; inline constexpr UINT TVHT_ONITEM = 0x0046; inline constexpr UINT TVHT_ONITEMBUTTON = 0x0010; inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
inline constexpr int TVSIL_NORMAL = 0; inline constexpr int TVSIL_STATE = 2;
inline constexpr int TVN_SELCHANGING = -401; inline constexpr int TVN_SELCHANGED = -402; inline constexpr int TVN_ITEMEXPANDING = -405;
inline constexpr int TVN_ITEMEXPANDED = -406; inline constexpr int TVN_BEGINDRAG = -407; inline constexpr int TVN_DELETEITEM = -409; inline constexpr int TVN_KEYDOWN = -412;

struct TVITEM {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};
struct TVINSERTSTRUCT {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEM item;
};
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
typedef NMTREEVIEW* LPNMTREEVIEW;
struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};

// A tree view over a Qt tree. With a state image list (TVSIL_STATE) every item keeps a state
// image index 0-15 in bits 12-15 of its state, drawn from that list left of the item and hit-tested
// as TVHT_ONITEMSTATEICON; without one, TVS_CHECKBOXES gives the two-state boxes (1 and 2).
// Moving the mouse with the left button held past the drag distance from a press on an item sends
// TVN_BEGINDRAG once (that press then sends no NM_CLICK). Item handles are the layer's: a deleted item's handle is refused.
// A click sends NM_CLICK, then (for a new item) TVN_SELCHANGING (non-zero keeps the old one) and
// TVN_SELCHANGED, as the original does; the user's expanding sends TVN_ITEMEXPANDING/EXPANDED.
class PLATFORM_API CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask, LPARAM param,
                         HTREEITEM parent, HTREEITEM after);
    HTREEITEM InsertItem(const TVINSERTSTRUCT* insert);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;

    BOOL SelectItem(HTREEITEM item);
    // Drop-highlights item (null: none).
    BOOL SelectDropTarget(HTREEITEM item);
    HTREEITEM GetDropHilightItem() const;
    BOOL Select(HTREEITEM item, UINT code) { return code == TVGN_CARET ? SelectItem(item) : EnsureVisible(item); }
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL EnsureVisible(HTREEITEM item);
    BOOL SelectSetFirstVisible(HTREEITEM item) { return EnsureVisible(item); }

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(TVITEM* item);
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    UINT GetVisibleCount() const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    // Every row this many pixels high (0 or less: the rows' own height); answers the old value.
    int SetItemHeight(int height);
    int GetItemHeight() const;
    BOOL SortChildren(HTREEITEM item);
    COLORREF SetBkColor(COLORREF c);
    COLORREF SetTextColor(COLORREF c);
};
