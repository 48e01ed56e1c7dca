#pragma once
#include "platform/CString.h"
#include "platform/Message.h"
#include "platform/WinHandles.h"

class QWidget;
class CDC;
class CFont;
class CMenu;
class CScrollBar;
class CWinThread;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000; inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000; inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000; inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000; inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000; inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000; inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000; inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000; inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000; inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000; inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000; inline constexpr DWORD WS_POPUPWINDOW = 0x80880000;
inline constexpr DWORD WS_CHILDWINDOW = WS_CHILD;
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004; inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;
inline constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
inline constexpr DWORD WS_EX_TRANSPARENT = 0x00000020; inline constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100; inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
inline constexpr DWORD WS_EX_STATICEDGE = 0x00020000; inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
inline constexpr DWORD WS_EX_LAYERED = 0x00080000;
// A top-level window that is never made the active one: the keyboard stays where it is.
inline constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;
// ShowWindow commands.
inline constexpr int SW_HIDE = 0; inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1; inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3; inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4; inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6; inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8; inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;
// SetWindowPos flags.
inline constexpr UINT SWP_NOSIZE = 0x0001; inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004; inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010; inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040; inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;
// What WM_WINDOWPOSCHANGED carries (lparam): the window's new place, in its parent's coordinates.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x, y, cx, cy;
    UINT flags;
};
// RedrawWindow flags.
inline constexpr UINT RDW_INVALIDATE = 0x0001; inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080; inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200; inline constexpr UINT RDW_FRAME = 0x0400;
// GetWindowLong indexes.
inline constexpr int GWL_STYLE = -16; inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_ID = -12; inline constexpr int GWL_USERDATA = -21;
// GetWindow relations.
inline constexpr UINT GW_HWNDFIRST = 0; inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2; inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4; inline constexpr UINT GW_CHILD = 5;
// WM_CTLCOLOR kinds given to OnCtlColor.
inline constexpr UINT CTLCOLOR_MSGBOX = 0; inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_LISTBOX = 2; inline constexpr UINT CTLCOLOR_BTN = 3;
inline constexpr UINT CTLCOLOR_DLG = 4; inline constexpr UINT CTLCOLOR_SCROLLBAR = 5;
inline constexpr UINT CTLCOLOR_STATIC = 6;
// Owner-drawn items.
inline constexpr UINT ODT_MENU = 1; inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3; inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_STATIC = 5;
inline constexpr UINT ODA_DRAWENTIRE = 1; inline constexpr UINT ODA_SELECT = 2;
inline constexpr UINT ODA_FOCUS = 4;
inline constexpr UINT ODS_SELECTED = 0x0001; inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004; inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010; inline constexpr UINT ODS_DEFAULT = 0x0020;
inline constexpr UINT ODS_HOTLIGHT = 0x0040;
// Dialog codes of WM_GETDLGCODE.
inline constexpr UINT DLGC_WANTARROWS = 0x0001; inline constexpr UINT DLGC_WANTTAB = 0x0002;
inline constexpr UINT DLGC_WANTALLKEYS = 0x0004; inline constexpr UINT DLGC_WANTMESSAGE = 0x0004;
inline constexpr UINT DLGC_HASSETSEL = 0x0008; inline constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020; inline constexpr UINT DLGC_RADIOBUTTON = 0x0040;
inline constexpr UINT DLGC_WANTCHARS = 0x0080; inline constexpr UINT DLGC_STATIC = 0x0100;
inline constexpr UINT DLGC_BUTTON = 0x2000;
// Standard command ids.
inline constexpr int IDOK = 1; inline constexpr int IDCANCEL = 2; inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4; inline constexpr int IDIGNORE = 5; inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7; inline constexpr int IDCLOSE = 8;
// TrackMouseEvent.
inline constexpr DWORD TME_HOVER = 1;
inline constexpr DWORD TME_LEAVE = 2;
inline constexpr DWORD TME_NONCLIENT = 0x10;
inline constexpr DWORD TME_CANCEL = 0x80000000;

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy, cx, y, x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;  // for menus: the HMENU, as the item's owner handle
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
typedef MEASUREITEMSTRUCT* LPMEASUREITEMSTRUCT;

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

struct TRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
PLATFORM_API BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);

// One Win32-like window over a Qt widget. Every message reaches WindowProc, which calls the
// virtual handlers below; a handler that wants the standard behaviour calls the base handler
// (which ends in Default()). Qt's own processing of an event happens only through Default().
class PLATFORM_API CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // Handles: a stale or unknown handle gives null, never a dangling object.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }
    static CWnd* FromWidget(const QWidget* widget);
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    QWidget* GetWidget() const;

    // Creation. The class name picks the Qt widget ("BUTTON", "EDIT", "STATIC", "LISTBOX",
    // "COMBOBOX", "SCROLLBAR", "SysListView32", ...); any other name is a plain window.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx,
                  int cy, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();
    // Takes over an existing window: its handle, widget, style and id move to this object.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hwnd) { return SubclassWindow(hwnd); }
    HWND Detach() { return UnsubclassWindow(); }
    virtual void PreSubclassWindow() {}
    virtual void PostNcDestroy() {}

    // Dispatch.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A control sees the notifications it sent to its parent first (WM_COMMAND, WM_NOTIFY,
    // WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR*, scroll messages); TRUE stops the parent's handling.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    const MSG* GetCurrentMessage() const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // State.
    BOOL IsWindow() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    LONG_PTR GetWindowLongPtr(int index) const;
    LONG_PTR SetWindowLongPtr(int index, LONG_PTR value);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const { return GetTopLevelParent(); }
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
    BOOL IsChild(const CWnd* wnd) const;
    CWnd* ChildWindowFromPoint(POINT clientPoint) const;

    // Text (GBK).
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Showing and placement. Child coordinates are relative to the parent's client area,
    // top-level coordinates are screen coordinates.
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    void BringWindowToTop();
    BOOL SetForegroundWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    static CWnd* GetForegroundWindow() { return GetActiveWindow(); }
    static CWnd* GetDesktopWindow();
    static CWnd* WindowFromPoint(POINT screenPoint);
    static CWnd* FindWindow(LPCTSTR className, LPCTSTR windowName);

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT) {}
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
    void SetRedraw(BOOL redraw = TRUE);
    CDC* GetDC();
    CDC* GetWindowDC(); // the whole window, its non-client area included
    int ReleaseDC(CDC* dc);

    // Input.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void (*proc)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
    BOOL KillTimer(UINT_PTR id);
    void DragAcceptFiles(BOOL = TRUE) {}

    // Child controls by id.
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId);
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

    // Menus and scroll bars of the window itself.
    BOOL SetMenu(CMenu* menu);
    CMenu* GetMenu() const;
    // The window menu of a top-level window, made on the first call with its close item; revert
    // drops the items added to it (and answers null). The desktop's title bar cannot carry it, so
    // the layer opens it on a right click on the window's own background (and on the context-menu
    // key there); a chosen item arrives as WM_SYSCOMMAND with its id.
    CMenu* GetSystemMenu(BOOL revert);
    void DrawMenuBar();
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    void ShowScrollBar(UINT bar, BOOL show = TRUE);
    BOOL SetScrollInfo(int bar, struct SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, struct SCROLLINFO* info, UINT mask = 0x17) const;
    int GetScrollLimit(int bar) const;
    // A scrolling control whose bars its owner draws: see ScrollRoom.cpp.
    CSize SetScrollBarRoom(int right, int bottom);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

    // The window's shape: outside the region nothing is drawn and the mouse passes through.
    int SetWindowRgn(HRGN region, BOOL redraw);
    int GetWindowRgn(HRGN region) const;

    // Paints the window and its children into an image the size of the client area.
    BOOL PrintToImage(class QImage& image);

    // Message handlers. The base versions do the standard processing.
    virtual int OnCreate(LPCREATESTRUCT cs);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    virtual void OnPaint();
    virtual void OnNcPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnTimer(UINT_PTR id);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint);
    virtual void OnMouseLeave();
    virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnClose();
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnEnable(BOOL enable);
    virtual void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis);
    virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT dis);
    virtual void OnContextMenu(CWnd* wnd, CPoint screenPoint);
    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnMenuSelect(UINT itemId, UINT flags, HMENU menu);
    virtual void OnCaptureChanged(CWnd* wnd);
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual UINT OnGetDlgCode();
    virtual LRESULT OnNcHitTest(CPoint screenPoint);
    // Non-client area (painted by windows that draw their own frame, see NonClient.h).
    virtual void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    virtual void OnNcMouseMove(UINT hitTest, CPoint screenPoint);
    virtual void OnNcLButtonDown(UINT hitTest, CPoint screenPoint);
    virtual void OnNcLButtonUp(UINT hitTest, CPoint screenPoint);
    virtual void OnNcLButtonDblClk(UINT hitTest, CPoint screenPoint);
    virtual void OnNcRButtonUp(UINT hitTest, CPoint screenPoint);
    virtual void OnNcMouseLeave();

    // The widget a window of this class is made of; controls choose their Qt widget here.
    virtual QWidget* CreateWidget(LPCTSTR className, DWORD style, QWidget* parent);

    // Frames lay out the windows that answer TRUE at their edges (the control bars).
    virtual BOOL IsControlBar() const { return FALSE; }

    struct Impl;
    Impl* impl() const { return m_impl; }

protected:
    // Called when the window's widget is ready (created or subclassed): controls connect signals here.
    virtual void AttachWidget(QWidget*) {}

private:
    friend struct WndAccess;
    LRESULT DispatchHandlers(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    Impl* m_impl = nullptr;
};

// Free functions over handles, for code written against them.
PLATFORM_API BOOL IsWindow(HWND hwnd);
PLATFORM_API BOOL IsWindowVisible(HWND hwnd);
PLATFORM_API BOOL IsIconic(HWND hwnd);
PLATFORM_API BOOL IsWindowEnabled(HWND hwnd);
PLATFORM_API BOOL EnableWindow(HWND hwnd, BOOL enable);
PLATFORM_API BOOL ShowWindow(HWND hwnd, int cmd);
PLATFORM_API BOOL DestroyWindow(HWND hwnd);
PLATFORM_API HWND GetParent(HWND hwnd);
PLATFORM_API HWND GetDlgItem(HWND hwnd, int id);
PLATFORM_API int GetDlgCtrlID(HWND hwnd);
PLATFORM_API HWND GetFocus();
PLATFORM_API HWND SetFocus(HWND hwnd);
PLATFORM_API HWND GetCapture();
PLATFORM_API HWND SetCapture(HWND hwnd);
PLATFORM_API BOOL ReleaseCapture();
PLATFORM_API HWND GetActiveWindow();
PLATFORM_API HWND GetForegroundWindow();
PLATFORM_API BOOL SetForegroundWindow(HWND hwnd);
PLATFORM_API BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
PLATFORM_API BOOL UpdateWindow(HWND hwnd);
PLATFORM_API BOOL GetWindowRect(HWND hwnd, LPRECT rect);
PLATFORM_API BOOL GetClientRect(HWND hwnd, LPRECT rect);
PLATFORM_API BOOL ScreenToClient(HWND hwnd, LPPOINT point);
PLATFORM_API BOOL ClientToScreen(HWND hwnd, LPPOINT point);
PLATFORM_API BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint);
PLATFORM_API BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
PLATFORM_API BOOL SetWindowText(HWND hwnd, LPCTSTR text);
PLATFORM_API int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount);
PLATFORM_API LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
PLATFORM_API LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
inline LONG GetWindowLong(HWND hwnd, int index) { return (LONG)GetWindowLongPtr(hwnd, index); }
inline LONG SetWindowLong(HWND hwnd, int index, LONG value) { return (LONG)SetWindowLongPtr(hwnd, index, value); }
PLATFORM_API BOOL KillTimer(HWND hwnd, UINT_PTR id);
PLATFORM_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, void (*proc)(HWND, UINT, UINT_PTR, DWORD));
PLATFORM_API BOOL GetCursorPos(LPPOINT point);
PLATFORM_API BOOL SetCursorPos(int x, int y);
PLATFORM_API HWND WindowFromPoint(POINT screenPoint);
PLATFORM_API BOOL IsChild(HWND parent, HWND hwnd);
PLATFORM_API LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
PLATFORM_API int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount);

// Special insert-after windows of SetWindowPos.
PLATFORM_API extern const CWnd wndTop;
PLATFORM_API extern const CWnd wndBottom;
PLATFORM_API extern const CWnd wndTopMost;
PLATFORM_API extern const CWnd wndNoTopMost;
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

// Registers a window class name, so CreateWindow with it makes a plain window (controls of
// other libraries register their own names this way). Returns FALSE for an empty name.
PLATFORM_API BOOL AfxRegisterWndClass(LPCTSTR className);
