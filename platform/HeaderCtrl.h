/*
 * The constants and structures of the header control, with a thin class over them. Its item
 * methods each send one HDM_ message to m_hWnd and return the answer, so the class keeps no copy
 * of the items. Structures travel by address in LPARAM and need to live only until the call
 * returns.
 */
#pragma once
#include "platform/CString.h"
#include "platform/Wnd.h"

inline constexpr DWORD HDS_HORZ = 0x0000; inline constexpr DWORD HDS_BUTTONS = 0x0002; inline constexpr DWORD HDS_HOTTRACK = 0x0004;
inline constexpr DWORD HDS_DRAGDROP = 0x0040; inline constexpr DWORD HDS_FULLDRAG = 0x0080;
// Bits for HDITEM's mask, to be combined with OR; each names a field to read or write.
inline constexpr UINT HDI_WIDTH = 0x0001; inline constexpr UINT HDI_TEXT = 0x0002; inline constexpr UINT HDI_FORMAT = 0x0004;
inline constexpr UINT HDI_LPARAM = 0x0008; inline constexpr UINT HDI_ORDER = 0x0080;
// Left is zero, so it cannot be tested as a bit: mask the format with 3 and compare. HDF_CENTER
// with HDF_OWNERDRAW is 0x8002, and its low two bits give 2.
inline constexpr int HDF_LEFT = 0x0000; inline constexpr int HDF_RIGHT = 0x0001; inline constexpr int HDF_CENTER = 0x0002;
inline constexpr int HDF_STRING = 0x4000; inline constexpr int HDF_OWNERDRAW = 0x8000;
inline constexpr UINT HDM_GETITEMCOUNT = 0x1200; inline constexpr UINT HDM_INSERTITEM = 0x1201; inline constexpr UINT HDM_DELETEITEM = 0x1202;
inline constexpr UINT HDM_GETITEM = 0x1203; inline constexpr UINT HDM_SETITEM = 0x1204; inline constexpr UINT HDM_HITTEST = 0x1206;
inline constexpr UINT HDM_GETITEMRECT = 0x1207; inline constexpr UINT HDM_ORDERTOINDEX = 0x120F;
inline constexpr UINT HDM_GETORDERARRAY = 0x1211; inline constexpr UINT HDM_SETORDERARRAY = 0x1212;
inline constexpr int HDN_ITEMCLICK = -302; inline constexpr int HDN_BEGINTRACK = -306; inline constexpr int HDN_ENDTRACK = -307;
inline constexpr int HDN_ENDDRAG = -311;
inline constexpr UINT ODT_HEADER = 100;
inline constexpr UINT HHT_NOWHERE = 0x0001; inline constexpr UINT HHT_ONHEADER = 0x0002;

// Set mask before each call. To read text, point pszText at a buffer and give its size, ending
// zero included, in cchTextMax; to write text, pszText is a zero-terminated GBK string, and null
// counts as empty.
struct HDITEM {
    UINT mask;
    int cxy;
    LPSTR pszText;
    void* hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
};
// hdr must stay first, because handlers get a pointer to it and cast that to this type.
struct NMHEADER {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEM* pitem;
};
// The caller fills pt, in the header's visible area; the hit test fills the rest, with iItem -1
// when no item is there.
struct HDHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
};

// A header: items (text, width, format, data) in a display order the user may change by dragging.
// Owner-drawn items (HDF_OWNERDRAW) are drawn by the parent through WM_DRAWITEM. A report list's
// own header is one too, so it can be subclassed.
class PLATFORM_API CHeaderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetItemCount() const { return (int)::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0); }
    // Returns the index really used, which is the item count for an index past the end, or -1 when
    // the header takes its items from a list.
    int InsertItem(int index, HDITEM* item) { return (int)::SendMessage(m_hWnd, HDM_INSERTITEM, (WPARAM)index, (LPARAM)item); }
    BOOL DeleteItem(int index) { return (BOOL)::SendMessage(m_hWnd, HDM_DELETEITEM, (WPARAM)index, 0); }
    BOOL GetItem(int index, HDITEM* item) const { return (BOOL)::SendMessage(m_hWnd, HDM_GETITEM, (WPARAM)index, (LPARAM)item); }
    BOOL SetItem(int index, HDITEM* item) { return (BOOL)::SendMessage(m_hWnd, HDM_SETITEM, (WPARAM)index, (LPARAM)item); }
    BOOL GetItemRect(int index, LPRECT rect) const { return (BOOL)::SendMessage(m_hWnd, HDM_GETITEMRECT, (WPARAM)index, (LPARAM)rect); }
    int HitTest(HDHITTESTINFO* info) const { return (int)::SendMessage(m_hWnd, HDM_HITTEST, 0, (LPARAM)info); }
    // Turns a place on screen into an index: once item 2 is dragged to the front, place 0 gives 2.
    int OrderToIndex(int order) const { return (int)::SendMessage(m_hWnd, HDM_ORDERTOINDEX, (WPARAM)order, 0); }
    // FALSE when count is below the number of items, though that many entries are still written.
    BOOL GetOrderArray(int* order, int count) const { return (BOOL)::SendMessage(m_hWnd, HDM_GETORDERARRAY, (WPARAM)count, (LPARAM)order); }
    // count must equal GetItemCount, and order must name each item once.
    BOOL SetOrderArray(int count, const int* order) { return (BOOL)::SendMessage(m_hWnd, HDM_SETORDERARRAY, (WPARAM)count, (LPARAM)order); }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Override to draw owner-drawn items; if nothing is drawn, they stay plain button colour.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
};
