/*
 * Answers Win32-style questions about keys, mouse buttons, cursors and screen metrics from Qt's
 * state. Key codes are translated both ways through one table; the state of ordinary keys is what
 * NoteKeyState stored, while modifiers come from the event being delivered or else from Qt. A
 * cursor handle is just a standard id cast to a pointer, so there is nothing to free. Waits are
 * counted, and ShowWaitAsDue turns the count, less the waits a modal loop has set aside, into Qt's
 * override cursor.
 */
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <vector>
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/WinThread.h"
#include "platform/WndImpl.h"

// ---- Keys ----

namespace {
// Guards g_keys, which NoteKeyState writes and GetKeyState reads, possibly on different threads.
std::mutex g_keysMutex;
std::array<bool, 256> g_keys{};

// One Qt key and its virtual key. Both lookups scan from the top, so the earlier row wins where a
// value occurs twice: VK_TAB gives back Key_Tab rather than Key_Backtab, and VK_RETURN gives
// Key_Return rather than Key_Enter.
struct KeyPair {
    int qt;
    UINT vk;
};
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT}, {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Asterisk, VK_MULTIPLY},
    // The US-layout punctuation keys: Qt names the character, so each key appears with its unshifted
    // form first (what QtKeyFromVk gives back) and then its shifted one.
    {Qt::Key_Equal, VK_OEM_PLUS}, {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Slash, VK_OEM_2}, {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3}, {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4}, {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7}, {Qt::Key_QuoteDbl, VK_OEM_7},
    {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Menu, VK_APPS},
};
} // namespace

UINT VkFromQtKey(int key, int modifiers) {
    // Qt gives a keypad key the same code as its twin on the main block and marks it only by this
    // modifier, so the keypad is tried first: Key_5 gives 0x65 with it and 0x35 without. Keypad
    // keys not listed here, such as Enter, fall through to the general lookup.
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return VK_NUMPAD0 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Period: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        default: break;
        }
    }
    // Qt's codes for digits and upper-case letters are their ASCII codes, as the virtual-key codes
    // are, so the value passes unchanged.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return (UINT)key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    for (const auto& k : kKeys)
        if (k.qt == key)
            return k.vk;
    return 0;
}

// The way back loses the keypad modifier: VK_NUMPAD5 and '5' both give Key_5.
int QtKeyFromVk(UINT vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return (int)vk;
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + (int)(vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return Qt::Key_0 + (int)(vk - VK_NUMPAD0);
    for (const auto& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    return 0;
}

UINT MouseKeyFlags(int buttons, int modifiers) {
    UINT f = 0;
    if (buttons & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}

void NoteKeyState(UINT vk, bool down) {
    // Code 0 is what VkFromQtKey answers for an unmapped key, so it is dropped along with codes
    // beyond the array.
    if (vk > 0 && vk < 256) {
        std::lock_guard<std::mutex> lock(g_keysMutex);
        g_keys[vk] = down;
    }
}

namespace {
// Qt modifier bits of the event this thread is delivering, -1 for none. 0 is a real value: an
// event with no modifier down.
thread_local int g_eventModifiers = -1;
}

int NoteEventModifiers(int qtModifiers) {
    const int previous = g_eventModifiers;
    g_eventModifiers = qtModifiers;
    return previous;
}

short GetKeyState(int vk) {
    bool down = false;
    // Any value from 0 up wins over Qt's latest state, so an event that carried no modifier
    // reports Shift as up even if the user has pressed it since.
    Qt::KeyboardModifiers mods = g_eventModifiers >= 0 ? Qt::KeyboardModifiers(g_eventModifiers)
                                                       : QGuiApplication::keyboardModifiers();
    Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    switch (vk) {
    // Qt has one bit for both sides, so the left and right codes answer alike.
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT: down = mods & Qt::ShiftModifier; break;
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL: down = mods & Qt::ControlModifier; break;
    case VK_MENU: case VK_LMENU: case VK_RMENU: down = mods & Qt::AltModifier; break;
    case VK_LBUTTON: down = buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = buttons & Qt::MiddleButton; break;
    default:
        if (vk > 0 && vk < 256) {
            std::lock_guard<std::mutex> lock(g_keysMutex);
            down = g_keys[(size_t)vk];
        }
        break;
    }
    // As a short, 0x8000 is -32768, which is what makes a test for less than zero work.
    return down ? (short)0x8000 : 0;
}

short GetAsyncKeyState(int vk) { return GetKeyState(vk); }

// ---- Cursors ----

namespace {
struct CursorKind {
    UINT id;
    Qt::CursorShape shape;
};
// The standard ids LoadCursor accepts; they must agree with the IDC_* values. An id absent here
// gives null from LoadCursor and the arrow from ShapeOf.
const CursorKind kCursors[] = {
    {32512, Qt::ArrowCursor}, {32513, Qt::IBeamCursor}, {32514, Qt::WaitCursor}, {32515, Qt::CrossCursor},
    {32516, Qt::UpArrowCursor}, {32642, Qt::SizeFDiagCursor}, {32643, Qt::SizeBDiagCursor},
    {32644, Qt::SizeHorCursor}, {32645, Qt::SizeVerCursor}, {32646, Qt::SizeAllCursor},
    {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor}, {32650, Qt::BusyCursor},
};
// Module resource id to standard id. Registering an id again replaces its earlier entry.
std::map<UINT, UINT> g_cursorResources;
HCURSOR g_current = nullptr;
int g_waitDepth = 0;

HCURSOR HandleOf(UINT id) { return reinterpret_cast<HCURSOR>((uintptr_t)id); }

// A null handle has id 0, matches no row and comes out as the arrow, so SetCursor tests for null
// itself where it wants a blank cursor.
Qt::CursorShape ShapeOf(HCURSOR c) {
    UINT id = CursorId(c);
    for (const auto& k : kCursors)
        if (k.id == id)
            return k.shape;
    return Qt::ArrowCursor;
}
} // namespace

UINT CursorId(HCURSOR cursor) { return (UINT)reinterpret_cast<uintptr_t>(cursor); }

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR id) {
    // The id travels in the pointer value. Anything above 0xFFFF is taken for a name and gets the
    // arrow without being read.
    UINT n = (UINT)(uintptr_t)id;
    if (n > 0xFFFF)
        return HandleOf(32512);
    // The standard ids start at 32512, so a smaller one is looked up as a resource even without an
    // instance.
    if (instance || n < 32512) {
        auto it = g_cursorResources.find(n);
        return HandleOf(it == g_cursorResources.end() ? 32512 : it->second);
    }
    for (const auto& k : kCursors)
        if (k.id == n)
            return HandleOf(n);
    return nullptr;
}

void RegisterCursorResource(UINT id, LPCTSTR standardId) { g_cursorResources[id] = (UINT)(uintptr_t)standardId; }

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_current;
    g_current = cursor;
    // Inside WM_SETCURSOR the cursor belongs to the window asked; elsewhere to the application.
    QWidget* w = CursorTarget();
    if (w) {
        // The window's own cursor comes back when nobody sets one: keep it the first time.
        if (!w->property("layerCursor").toBool())
            w->setProperty("ownCursor", w->testAttribute(Qt::WA_SetCursor) ? (int)w->cursor().shape() : -1);
        w->setCursor(cursor ? QCursor(ShapeOf(cursor)) : QCursor(Qt::BlankCursor));
        // Tells the next call that the cursor on the window is the layer's, so that it is not
        // saved as the window's own. In ownCursor, -1 stands for a window that had none.
        w->setProperty("layerCursor", true);
    }
    else if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
    return old;
}

HCURSOR GetCursor() { return g_current ? g_current : HandleOf(32512); }

int ShowCursor(BOOL show) { return show ? 0 : -1; }

namespace {

// The modal loops under way, innermost last: the wait depth each started at and the shape the
// override had then. Only a wait begun inside the innermost loop shows.
struct WaitLift {
    int depth;
    Qt::CursorShape shape;
};
std::vector<WaitLift> g_waitLifts;
// Whether an override pushed here is on Qt's stack. Each push needs exactly one pop, so the two
// are made only when this flips.
bool g_waitShown = false;

// Compares the open waits with the number the innermost loop began with. One wait outside a loop
// shows, as 1 > 0; entering the loop records 1, and 1 > 1 hides it; a wait begun inside makes 2 >
// 1 and shows again. The shape matters only when the override is pushed.
void ShowWaitAsDue(Qt::CursorShape shape) {
    const bool due = g_waitDepth > (g_waitLifts.empty() ? 0 : g_waitLifts.back().depth);
    if (due && !g_waitShown)
        QGuiApplication::setOverrideCursor(QCursor(shape));
    else if (!due && g_waitShown)
        QGuiApplication::restoreOverrideCursor();
    g_waitShown = due;
}

} // namespace

void BeginWaitCursor() {
    ++g_waitDepth;
    ShowWaitAsDue(Qt::WaitCursor);
}
void EndWaitCursor() {
    // A surplus call is ignored, so the depth cannot go below zero.
    if (g_waitDepth == 0)
        return;
    --g_waitDepth;
    // A wait begun outside a loop and ended inside it is not owed back when the loop ends.
    for (WaitLift& lift : g_waitLifts)
        lift.depth = std::min(lift.depth, g_waitDepth);
    ShowWaitAsDue(Qt::WaitCursor);
}

WaitCursorLift::WaitCursorLift() {
    // SetCursor may have changed the override's shape, so it is read before ShowWaitAsDue pops the
    // override.
    const QCursor* shown = g_waitShown ? QGuiApplication::overrideCursor() : nullptr;
    g_waitLifts.push_back({g_waitDepth, shown ? shown->shape() : Qt::WaitCursor});
    ShowWaitAsDue(Qt::WaitCursor);
}
WaitCursorLift::~WaitCursorLift() {
    // Takes the last entry, so lifts must end in the reverse order of their start, as scoped
    // objects do.
    const Qt::CursorShape shape = g_waitLifts.back().shape;
    g_waitLifts.pop_back();
    ShowWaitAsDue(shape);
}

CWaitCursor::CWaitCursor() {
    BeginWaitCursor();
    m_on = true;
}
CWaitCursor::~CWaitCursor() {
    if (m_on)
        EndWaitCursor();
}
void CWaitCursor::Restore() {
    if (!m_on) {
        BeginWaitCursor();
        m_on = true;
    }
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR id) const { return ::LoadCursor(nullptr, id); }
HCURSOR CWinApp::LoadCursor(UINT id) const { return ::LoadCursor(m_hInstance ? m_hInstance : (HINSTANCE)1, MAKEINTRESOURCE(id)); }

// ---- Metrics ----

int GetSystemMetrics(int index) {
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen a desktop of 1024 by 768 is assumed, here and for the work area.
    QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    QRect a = s ? s->availableGeometry() : g;
    switch (index) {
    case SM_CXSCREEN: return g.width();
    case SM_CYSCREEN: return g.height();
    case SM_CXFULLSCREEN: return a.width();
    case SM_CYFULLSCREEN: return a.height();
    case SM_CXMAXIMIZED: return a.width();
    case SM_CYMAXIMIZED: return a.height();
    // From here on the sizes are fixed pixel counts that do not follow the desktop's style.
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 17;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    case SM_CXSIZE: case SM_CYSIZE: return 18;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

BOOL AdjustWindowRect(LPRECT rect, DWORD, BOOL) { return rect != nullptr; }

// The action decides what out must point to: a UINT for the wheel lines, a RECT for the work area.
BOOL SystemParametersInfo(UINT action, UINT, void* out, UINT) {
    if (!out)
        return FALSE;
    if (action == SPI_GETWHEELSCROLLLINES) {
        *static_cast<UINT*>(out) = UINT(std::max(0, QApplication::wheelScrollLines()));
        return TRUE;
    }
    if (action != SPI_GETWORKAREA)
        return FALSE;
    QScreen* s = QGuiApplication::primaryScreen();
    // QRect::right() is left + width - 1, while a RECT's right edge lies outside, so the edges are
    // built from the width and height: 1024 pixels from 0 give 1024, not 1023.
    QRect a = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    *static_cast<RECT*>(out) = RECT{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
    return TRUE;
}

UINT GetDoubleClickTime() { return (UINT)QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

void MessageBeep(UINT) { QApplication::beep(); }
