#pragma once
#include "platform/CString.h"
#include "platform/HeaderCtrl.h"
#include "platform/ImageList.h"
#include "platform/Wnd.h"

struct __POSITION;
typedef __POSITION* POSITION;

// Styles, extended styles, masks, states and notifications of the list view (report mode).
inline constexpr DWORD LVS_ICON = 0x0000; inline constexpr DWORD LVS_REPORT = 0x0001; inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_LIST = 0x0003; inline constexpr DWORD LVS_TYPEMASK = 0x0003; inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008; inline constexpr DWORD LVS_SORTASCENDING = 0x0010;
inline constexpr DWORD LVS_SORTDESCENDING = 0x0020; inline constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000; inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;
inline constexpr DWORD LVS_EX_GRIDLINES = 0x0001; inline constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
inline constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x0010; inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
inline constexpr UINT LVIF_TEXT = 0x0001; inline constexpr UINT LVIF_IMAGE = 0x0002; inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008; inline constexpr UINT LVIS_FOCUSED = 0x0001; inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_CUT = 0x0004; inline constexpr UINT LVIS_DROPHILITED = 0x0008;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
#define INDEXTOSTATEIMAGEMASK(i) ((UINT)(i) << 12)
inline constexpr int LVNI_ALL = 0x0000; inline constexpr int LVNI_FOCUSED = 0x0001; inline constexpr int LVNI_SELECTED = 0x0002;
inline constexpr int LVCFMT_LEFT = 0x0000; inline constexpr int LVCFMT_RIGHT = 0x0001; inline constexpr int LVCFMT_CENTER = 0x0002;
inline constexpr UINT LVCF_FMT = 0x0001; inline constexpr UINT LVCF_WIDTH = 0x0002; inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr UINT LVIR_BOUNDS = 0; inline constexpr UINT LVIR_ICON = 1; inline constexpr UINT LVIR_LABEL = 2;
inline constexpr int LVSIL_NORMAL = 0; inline constexpr int LVSIL_SMALL = 1; inline constexpr int LVSIL_STATE = 2;
inline constexpr UINT LVHT_NOWHERE = 0x0001; inline constexpr UINT LVHT_ONITEMICON = 0x0002;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004; inline constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
inline constexpr UINT LVHT_ONITEM = 0x000E;
inline constexpr UINT LVFI_PARAM = 0x0001; inline constexpr UINT LVFI_STRING = 0x0002; inline constexpr UINT LVFI_PARTIAL = 0x0008;
inline constexpr int LVSCW_AUTOSIZE = -1; inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// The list view's own notification codes.
inline constexpr int LVN_ITEMCHANGING = -100; inline constexpr int LVN_ITEMCHANGED = -101; inline constexpr int LVN_INSERTITEM = -102;
inline constexpr int LVN_DELETEITEM = -103; inline constexpr int LVN_DELETEALLITEMS = -104; inline constexpr int LVN_COLUMNCLICK = -108;
inline constexpr int LVN_KEYDOWN = -155;

// Custom draw: stages and answers.
inline constexpr DWORD CDDS_PREPAINT = 0x00001; inline constexpr DWORD CDDS_ITEM = 0x10000;
inline constexpr DWORD CDDS_ITEMPREPAINT = 0x10001; inline constexpr DWORD CDDS_SUBITEM = 0x20000;
inline constexpr LRESULT CDRF_DODEFAULT = 0x00; inline constexpr LRESULT CDRF_NEWFONT = 0x02;
inline constexpr LRESULT CDRF_SKIPDEFAULT = 0x04; inline constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x20;
inline constexpr UINT CDIS_SELECTED = 0x0001; inline constexpr UINT CDIS_FOCUS = 0x0010;

struct LVCOLUMN {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
};
struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;
struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    DWORD_PTR dwItemSpec;
    UINT uItemState;
    LPARAM lItemlParam;
};
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iSubItem;
};
struct LVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};
struct LVFINDINFO {
    UINT flags;
    LPCSTR psz;
    LPARAM lParam;
};
typedef int (*PFNLVCOMPARE)(LPARAM, LPARAM, LPARAM);

// A list view in report mode over a Qt item view. Changes of selection, focus and check state
// notify the parent with LVN_ITEMCHANGED (rows losing a state first); clicks send NM_CLICK,
// NM_DBLCLK and NM_RCLICK after the selection changed; a caption click sends LVN_COLUMNCLICK.
class PLATFORM_API CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int InsertColumn(int col, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int col, const LVCOLUMN* column);
    BOOL DeleteColumn(int col);
    int GetColumnWidth(int col) const;
    BOOL SetColumnWidth(int col, int width);
    BOOL GetColumn(int col, LVCOLUMN* column) const;
    BOOL SetColumn(int col, const LVCOLUMN* column);
    CHeaderCtrl* GetHeaderCtrl();

    int InsertItem(int item, LPCTSTR text);
    int InsertItem(int item, LPCTSTR text, int image);
    int InsertItem(const LVITEM* item);
    int InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, LPTSTR buffer, int maxLength) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    UINT GetItemState(int item, UINT mask) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    BOOL SetItemState(int item, LVITEM* lvItem);
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    int GetNextItem(int item, int flags) const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);
    BOOL EnsureVisible(int item, BOOL partialOK);
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    BOOL GetCheck(int item) const;
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    int FindItem(LVFINDINFO* find, int start = -1) const;
    BOOL SetBkColor(COLORREF c);
    BOOL SetTextColor(COLORREF c);
    BOOL SetTextBkColor(COLORREF c);
    BOOL RedrawItems(int first, int last);
    BOOL Update(int item);
    BOOL Scroll(CSize size);
    int GetStringWidth(LPCTSTR text) const;

};
