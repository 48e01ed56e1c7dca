#pragma once
// Inside of the window layer: the state a window handle stands for, and the bridge that turns
// Qt events into messages. Not for use outside platform/.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "platform/Dc.h"
#include "platform/Wnd.h"

class QTimer;
class QPainter;

// What a window handle stands for. It moves with the handle when another object subclasses it.
struct CWnd::Impl {
    HWND hwnd = nullptr;
    CWnd* wnd = nullptr;
    QPointer<QWidget> widget;
    CString className;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HWND owner = nullptr;
    DWORD threadId = 0;
    LONG_PTR userData = 0;
    CFont* font = nullptr;
    CMenu* menu = nullptr;
    std::map<UINT_PTR, QTimer*> timers;
    bool trackLeave = false;
    bool redraw = true;
    bool destroying = false;
    bool autoDelete = false;  // the layer made the object (template controls), it deletes it
    // Messages being handled, innermost last; Default() works on the last one.
    std::vector<MSG> msgStack;
    // The Qt event behind the message being handled, when there is one.
    struct EventFrame {
        QEvent* event;
        QWidget* target;
        UINT message;
        bool defaultDone;
    };
    std::vector<EventFrame> events;
    // Painting: the painter of the current paint event, shared by every DC drawing on the window.
    QWidget* paintWidget = nullptr;
    QPainter* painter = nullptr;
    QImage overlay;  // drawing made outside a paint event, shown at the next one
    int gbkLead = -1;  // first byte of a two-byte character typed as two WM_CHAR
    CString text;      // text of windows whose widget shows none
    QSize lastSize{-1, -1};
    QPoint lastPos{INT_MIN, INT_MIN};
    // The behaviour of the window's class (a control's messages); true when it handled the message.
    typedef bool (*ClassProc)(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    ClassProc classProc = nullptr;
    HBRUSH background = nullptr;  // class background brush, erased by WM_ERASEBKGND
    class QScrollBar* bars[2] = {nullptr, nullptr};  // the window's own scroll bars: horizontal, vertical
    // A top-level window that draws its own frame (NonClient.cpp): the client area's inset from the
    // window's edges; the widget is the whole window and the client area lies inside it.
    RECT ncInset{0, 0, 0, 0};
    bool ownFrame = false;
    bool ncInside = false; // the last mouse move was over the non-client area
    int ncPressed = 0;     // the caption button pressed and not yet released (HTCLOSE, ...)
    bool checkPlace = false; // a top-level window just shown: its place is checked at its first paint
    bool placeTold = false;  // the check told Qt a place: checked again when Qt has heard of a move
    // The control's owner took the right click (a nonzero NM_RCLICK): the release gives no
    // WM_CONTEXTMENU.
    bool rightClickTaken = false;
};

// Event filter on every widget of a window (the widget and its inner parts, such as a scroll
// area's viewport): turns the Qt events into messages for the window's WindowProc.
class WndBridge : public QObject {
public:
    explicit WndBridge(CWnd::Impl* impl) : m_impl(impl) {}
    bool eventFilter(QObject* obj, QEvent* ev) override;
    CWnd::Impl* m_impl;
};

struct WndAccess {
    static CWnd::Impl* ImplOf(HWND hwnd);
    // The logical thread of a window, read under the registry's lock (any thread may ask).
    static bool ThreadOf(HWND hwnd, DWORD& thread);
    static CWnd::Impl* ImplOf(const CWnd* wnd) { return wnd ? wnd->m_impl : nullptr; }
    // Calls WindowProc with the exception guard; the message is recorded for Default().
    static LRESULT Call(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CallPosted(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void Destroyed(CWnd::Impl* impl);
    // Makes the window of a control created by class name with the object the class wants.
    static CWnd* NewControlObject(LPCTSTR className);
    static void InstallBridge(CWnd::Impl* impl, QWidget* w);
    // Gives a widget another object made (a control's inner part) a window of its own: a child of
    // parent with the class name, id and class procedure; the layer deletes the object with it.
    static CWnd* Adopt(CWnd* object, QWidget* widget, CWnd::Impl* parent, const char* className, int id,
                       CWnd::Impl::ClassProc proc);
    static QPainter* BeginPaintOn(CWnd::Impl* impl);  // the window's shared paint-event painter
    static void EndPaintOn(CWnd::Impl* impl);
    // Sends WM_CTLCOLOR* to the parent for a control about to paint; fills dc with the answer.
    static HBRUSH AskCtlColor(CWnd* control, CDC& dc, UINT ctlColor);
    static void DispatchGuarded(const char* where, const std::function<void()>& call);
};

// SC_MOVE / SC_SIZE of a top-level window with the left button down; returns when it is up.
void RunSystemMoveSize(CWnd* wnd, UINT command);
// Tells Qt where the X server has a top-level window when Qt believes it elsewhere; true when it
// did (the notice reaches Qt later, and the window may have moved by then).
bool SyncPlaceWithServer(QWidget* w);
// Keeps a top-level window's minimised state with the window manager's (once per application).
void WatchManagerState();

// Sends a notification record to the control's parent: WM_NOTIFY with the header filled in.
LRESULT SendNotify(CWnd* control, int code, NMHDR* header);
// Sends WM_COMMAND (id, code) to the control's parent.
void SendCommandToParent(CWnd* control, UINT code);

// Text of widgets by kind; shared by the window and the control files.
QString WidgetText(const QWidget* w);
void SetWidgetText(QWidget* w, const QString& text);
// Dialog font and metrics.
QFont DefaultGuiFont();
// The Qt widget of a control class with its class procedure; null when the name is no control class.
QWidget* CreateControlWidget(CWnd::Impl* impl, const CString& className, DWORD style, QWidget* parent);
// Virtual-key code of a Qt key (QtKeyFromVk, the other way, is in Input.h).
UINT VkFromQtKey(int key, int modifiers);
// Mouse key flags (MK_*) of the buttons and modifiers now.
UINT MouseKeyFlags(int buttons, int modifiers);
// Makes a template's controls in a window (dialogs and dialog bars); FALSE when one failed.
struct DialogTemplate;
BOOL CreateDialogControls(CWnd* parent, const DialogTemplate* tpl, CFont* font, UINT* defId);
struct SCROLLINFO;
class QScrollBar;
QScrollBar* MakeWindowScrollBar(HWND owner, bool vertical, QWidget* parent);
void SetWindowBarInfo(QScrollBar* bar, const SCROLLINFO& si);
void GetWindowBarInfo(QScrollBar* bar, SCROLLINFO& si);
// The scroll code (SB_LINEUP ... SB_BOTTOM) a user's click on a bar stands for; false for a drag
// and for no action.
bool ScrollCodeOfAction(int action, UINT* code);
// A scroll message's wParam for a position that may pass 16 bits (a tall view's thumb): the
// layer's dispatch reads every bit above the code.
inline WPARAM ScrollWParam(UINT code, int pos) { return WPARAM(code & 0xffff) | (WPARAM(UINT(pos)) << 16); }
// The window whose cursor WM_SETCURSOR is asking for now, null outside that message.
QWidget* CursorTarget();

// New window flags for a top-level widget, keeping its place, its owner on the desktop and whether
// it is shown (Qt hides a window whose flags change and may make its native window anew).
void SetWindowFlagsInPlace(QWidget* w, Qt::WindowFlags flags);

// ---- Dialogs (Dialog.cpp) ----
// Raises and activates the window a disabled owner hands its input to (its modal dialog or box,
// through the owned windows it disabled in turn); false when it has none shown.
bool RaiseEnabledPopup(HWND owner);

// ---- Non-client area (NonClient.cpp) ----
// Asks a top-level window without the desktop's caption for its client area (WM_NCCALCSIZE); an
// inset makes it draw its own frame and go frameless on the desktop. On a frame change (not at
// creation) a window that leaves the desktop's frame for its own keeps its client area in place.
void RecalcNonClient(CWnd::Impl* impl, bool frameChange);
// Where the client area starts inside a window's widget: (0, 0) but for windows that draw their
// own frame. Children are placed and mouse points given from there.
QPoint ClientOrigin(const QWidget* w);
QSize ClientSize(const CWnd::Impl* impl);
// A mouse event over the non-client area of a window drawing its own frame: sends the WM_NC*
// message for the hit and returns true; false leaves the event to the client messages.
bool HandleNonClientMouse(CWnd::Impl* impl, QWidget* target, class QMouseEvent* me, UINT clientMessage,
                          int hit);
// The mouse left the non-client area (into the client area or out of the window).
void NoteNonClientLeave(CWnd::Impl* impl);
// The layer's standard handling of the non-client messages; false when the message is not one.
bool NonClientDefault(CWnd* wnd, CWnd::Impl* impl, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT& result);

// ---- Menus (Menu.cpp) ----
// The menu whose owner-drawn item is being measured on this thread (WM_MEASUREITEM carries no
// menu handle), null outside that message.
HMENU MenuBeingMeasured();
