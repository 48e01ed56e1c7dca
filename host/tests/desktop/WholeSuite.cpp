/*
 * Drives the running application suite through real pointer and key input and reports which menus,
 * dialogs and prompt boxes came of it. Run copies the built suite into a temporary folder, starts
 * the host and calls the test body from inside the launcher's modal loop; the body then works
 * through a Suite. Menu walks go through WithPopup, which calls back while the popup is on screen,
 * with TrackedMenus matching Qt popups to menu handles. The message spy and the dialog and command
 * hooks are shared state: whoever sets one keeps the previous one and must put it back, in reverse
 * order, before the locals it refers to are gone. Waits run the event loop under a limit, so
 * results are checked again after them.
 */
#include "host/tests/desktop/WholeSuite.h"

#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/ZovHost.h"
#include "host/ZovMainApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Messages.h"
#include "platform/Clipboard.h"
#include "platform/CommandCheck.h"
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/ToolBar.h"
#include "testing/DesktopSession.h"
#include "testing/SuiteDesktop.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/BaseMenuBar.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace wholesuite {
namespace fs = std::filesystem;

// Gives 0 for a null window or one without a widget. Asking Qt for winId() creates the native
// window if the widget had none yet.
unsigned long XId(CWnd* wnd) {
    return wnd && wnd->GetWidget() ? (unsigned long)wnd->GetWidget()->winId() : 0;
}

// Tries the dialog's own Cancel command first, so that its handler runs, and ends the dialog
// directly only if that left it open.
void Cancel(CDialog* dlg) {
    const HWND hwnd = dlg->m_hWnd;
    // A modal result of -1 counts as still running; a dialog that has already chosen its result
    // keeps it.
    if (!::IsWindow(hwnd) || dlg->GetModalResult() != -1)
        return;
    // A real click carries the button's handle in lParam. A dialog without a Cancel button gets a
    // null one.
    CWnd* button = dlg->GetDlgItem(IDCANCEL);
    ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(button ? button->m_hWnd : nullptr));
    if (::IsWindow(hwnd) && dlg->GetModalResult() == -1)
        dlg->EndDialog(IDCANCEL);
}

std::string T(const char* gbk) { return Utf8(CString(gbk)); }

// An empty entry stays empty without conversion, which lets an expected list mark separators the
// way Items and SubmenuItems report them.
std::vector<std::string> T(std::initializer_list<const char*> gbk) {
    std::vector<std::string> out;
    for (const char* g : gbk)
        out.push_back(*g ? T(g) : std::string());
    return out;
}

CRect WindowRect(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return r;
}

std::string TextOf(CWnd* w) {
    CString t;
    if (w)
        w->GetWindowText(t);
    return Utf8(t);
}

// The downcast rests on the window class name alone, so no other kind of window may use the class
// MainMenu.
CBaseMenuBar* MenuBarOf(CWnd* frame) {
    CWnd* bar = FindBelow(frame, [](CWnd* w) {
        char name[32] = {};
        ::GetClassName(w->m_hWnd, name, sizeof name);
        return std::string(name) == "MainMenu";
    });
    return static_cast<CBaseMenuBar*>(bar);
}

// Reads the pixels from the screen itself, so the bar has to be on the primary screen with nothing
// over it. An index past the last title throws from at(), which Run reports as a test failure.
bool TitleLit(CBaseMenuBar* bar, size_t index) {
    CRect r = bar->GetItems().at(index).rect;
    bar->ClientToScreen(&r);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QColor frame(172, 193, 222);
    // Row 1: the lit looks' top line, under the bar's white line.
    return screen.pixelColor(r.left, r.top + 1) == frame &&
           screen.pixelColor(r.CenterPoint().x, r.top + 1) == frame;
}

namespace {
// A widget counts as visible as soon as it is shown, while exposure waits for the window system. A
// child widget without a window handle of its own gives false.
bool Exposed(QWidget* w) { return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

// The popups the layer tracks, from the WM_INITMENUPOPUP their owners get, latest last.
class TrackedMenus {
public:
    // The spy holds this, so the object must stay where it is until its destructor has taken the
    // spy out.
    TrackedMenus() {
        m_previous = SetMessageSpy([this](const MSG& m, bool posted) {
            // A nonzero high word of lParam marks the window menu, which is left out.
            if (m.message == WM_INITMENUPOPUP && !HIWORD(m.lParam) && !posted)
                m_menus.push_back(HMENU(m.wParam));
            if (m.message == WM_UNINITMENUPOPUP && !posted)
                ++m_ended;
            // A command with a zero lParam comes from a menu or an accelerator; controls send
            // their handle there.
            if (m.message == WM_COMMAND && posted && m.lParam == 0)
                m_commands.push_back(LOWORD(m.wParam));
            // Passed on whatever the message was, so an outer spy goes on counting while this one
            // is in place.
            if (m_previous)
                m_previous(m, posted);
        });
    }
    ~TrackedMenus() { SetMessageSpy(std::move(m_previous)); }
    size_t Count() const { return m_menus.size(); }
    HMENU Last() const { return m_menus.empty() ? nullptr : m_menus.back(); }
    // The first popup, not a submenu opened from it.
    HMENU First(size_t from) const { return from < m_menus.size() ? m_menus[from] : nullptr; }
    const std::vector<UINT>& Commands() const { return m_commands; }
    // How many trackings have ended (the owner is told once its menu has gone).
    size_t Ended() const { return m_ended; }

private:
    // Handles stay here after their popups close, so a Count() taken earlier is the index of the
    // first popup tracked after it.
    std::vector<HMENU> m_menus;
    std::vector<UINT> m_commands;
    size_t m_ended = 0;
    MessageSpy m_previous;
};

void Escape(DesktopSession& desktop) {
    desktop.Key("Escape", true);
    desktop.Key("Escape", false);
}

// Closes every popup still open, as a user does with Escape.
void CloseAll(DesktopSession& desktop) {
    // At most four Escapes, so a popup that ignores the key can't hold the test here; one that is
    // left is then closed directly.
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QWidget* open = QApplication::activePopupWidget();
        Escape(desktop);
        RunEventLoopUntil([&] { return QApplication::activePopupWidget() != open; }, 3000);
    }
    if (QWidget* left = QApplication::activePopupWidget())
        left->close();
    desktop.Settle();
}

// Every message posted before has been dispatched, twice over (a command posts its follow-ups).
void Drain(HWND to) {
    // If a command ahead of the first marker posts a message while it is handled, that message
    // lands behind the first marker but ahead of the second.
    for (int round = 0; round < 2; ++round) {
        bool seen = false;
        constexpr WPARAM kMarker = 0x57484C45; // a WM_NULL no one else posts
        MessageSpy previous;
        previous = SetMessageSpy([&](const MSG& m, bool posted) {
            if (m.message == WM_NULL && m.wParam == kMarker)
                seen = true;
            if (previous)
                previous(m, posted);
        });
        // A window the command closed takes its queue's messages with it.
        if (::PostMessage(to, WM_NULL, kMarker, 0))
            RunEventLoopUntil([&] { return seen || !::IsWindow(to); }, 10000);
        // The spy refers to this round's locals, so it must be out before the round ends.
        SetMessageSpy(std::move(previous));
    }
}

// Runs look() from the popup's own loop once the popup opened by open() shows; false when none did.
bool WithPopup(Suite& suite, TrackedMenus& menus, const std::function<void()>& open,
               const std::function<void(QMenu*, HMENU)>& look) {
    // Popups tracked earlier by the same object don't count; the one opened by open() gets this
    // index.
    const size_t before = menus.Count();
    bool looking = false, done = false;
    QTimer watch;
    // The timer is set up before open() because open() may run the popup's loop and return only
    // after the popup has closed. The look then happens inside that call.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The Qt popup may be active before its tracking is recorded or its window is on screen,
        // so all of these must hold. The looking flag goes up before look(), which runs event
        // loops itself.
        if (looking || !popup || menus.Count() <= before || !Exposed(popup))
            return;
        looking = true;
        watch.stop();
        look(popup, menus.First(before));
        done = true;
    });
    watch.start(20);
    open();
    // A pointer move after the input reaches the suite once the input has been handled: when no
    // popup has come up by then, none will.
    struct Marker : QObject {
        // The target position has to match exactly, so other pointer moves are not taken for the
        // marker. The filter returns false to let the events through to their widgets.
        QPoint at;
        bool seen = false;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(ev)->globalPosition().toPoint() == at)
                seen = true;
            return false;
        }
    } marker;
    marker.at = QCursor::pos() + QPoint(2, 2);
    qApp->installEventFilter(&marker);
    suite.Desktop().MoveMouse(marker.at.x(), marker.at.y());
    RunEventLoopUntil(
        [&] {
            // Seeing the marker proves the absence of a popup only while none is tracked, active
            // or being looked at. Otherwise the wait goes on until look() has finished and the
            // popups are gone.
            const bool none = marker.seen && !looking && menus.Count() == before && !QApplication::activePopupWidget();
            return none || (done && !QApplication::activePopupWidget());
        },
        20000);
    qApp->removeEventFilter(&marker);
    watch.stop();
    // Covers a look() that left a popup open and a wait that ran out.
    CloseAll(suite.Desktop());
    return done;
}

// A submenu's item reports its submenu's size in the high byte of its state, so only an item
// without a submenu can be a separator.
bool IsSeparator(const CMenu* menu, int i) {
    // For example, a submenu of 8 items gives a state with 0x0800 in it, which is the very value
    // of MF_SEPARATOR.
    return !menu->GetSubMenu(i) && (menu->GetMenuState(UINT(i), MF_BYPOSITION) & MF_SEPARATOR);
}

// The position of the enabled item of that label in the popup shown for menu, -1 when there is none.
int Position(QMenu* popup, const CMenu* menu, const std::string& label) {
    // Relies on the popup's actions standing in the same order as the menu's items, separators
    // included, since one index serves both. A disabled item is passed over, so a later enabled
    // one with the same label is found. A null menu gives -1.
    const QList<QAction*> actions = popup->actions();
    for (int i = 0; menu && i < menu->GetMenuItemCount() && i < actions.size(); ++i)
        if (!IsSeparator(menu, i) && MenuLabel(CBaseMenu::ItemLabel(menu, i)) == label &&
            actions[i]->isEnabled())
            return i;
    return -1;
}

// The item's rectangle is relative to the popup and is moved to screen coordinates, so the popup
// must already be shown. The position must be a valid one, as Position gives when it is not -1.
void ClickItem(DesktopSession& desktop, QMenu* popup, int position) {
    const QRect r = popup->actionGeometry(popup->actions()[position]).translated(popup->geometry().topLeft());
    desktop.MoveMouse(r.left() + 30, r.center().y());
    desktop.Settle();
    desktop.Press(1);
    desktop.Release(1);
}

// Opens the submenus the labels name, one after the other, by clicks on their items; gives the
// innermost popup and its menu, or a null popup when a label is not there.
std::pair<QMenu*, const CMenu*> OpenPath(DesktopSession& desktop, QMenu* popup, const CMenu* menu,
                                         const std::vector<std::string>& labels) {
    // With no labels the given popup and menu come back unchanged.
    for (const std::string& label : labels) {
        const int at = Position(popup, menu, label);
        QMenu* sub = at < 0 ? nullptr : popup->actions()[at]->menu();
        if (!sub)
            return {nullptr, nullptr};
        ClickItem(desktop, popup, at);
        if (!RunEventLoopUntil([&] { return QApplication::activePopupWidget() == sub && Exposed(sub); }, 5000))
            return {nullptr, nullptr};
        desktop.Settle();
        // Menu and popup step down together; Position compares the two index by index and needs a
        // matching pair.
        menu = menu->GetSubMenu(at);
        popup = sub;
    }
    return {popup, menu};
}
} // namespace

// One dialog "A" with owner 5 after a chosen item gives: chosen; dialog "A" over 5; and so on. It
// needs dialogOwners to be as long as dialogs, which ChooseInDialog keeps by adding to both at
// once.
std::string Effect::Describe() const {
    std::string s = chosen ? "chosen;" : "not chosen;";
    for (size_t i = 0; i < dialogs.size(); ++i)
        s += " dialog \"" + dialogs[i] + "\" over " + std::to_string(dialogOwners[i]) + ";";
    for (const std::string& b : boxes)
        s += " box \"" + b + "\";";
    for (const auto& [cls, id] : unhandled)
        s += " command " + std::to_string(id) + " left by " + cls + ";";
    return s;
}

Suite::Suite(DesktopSession& desktop, CZovMainApp& app, CDialog* launcher, PromptAnswerer& prompts)
    : m_desktop(desktop), m_app(app), m_launcher(launcher), m_prompts(prompts) {}

CZovHost& Suite::Host() { return m_app.Core()->Host(); }
IConfig* Suite::Config() { return static_cast<IConfig*>(Host().GetInterface(HOST_SVC_CONFIG)); }
HWND Suite::Window(int which) { return Host().GetWindow(which); }

// Gives the position in the configured list, which is what SetCurrentLottery is called with, not
// the lottery's ID. The first match wins; -1 means no match or a service that is not there.
int Suite::LotteryNamed(const std::string& name) {
    auto* data = static_cast<IDataMan*>(Host().GetInterface(HOST_SVC_DATAMAN));
    for (int i = 0; data && Config() && i < Config()->GetLotteryCount(); ++i)
        if (const char* n = data->GetLotteryName(int(Config()->GetLotteryId(i))); n && Utf8(CString(n)) == name)
            return i;
    return -1;
}

bool Suite::UseLottery(const std::string& name, const std::string& history) {
    const int index = LotteryNamed(name);
    if (index < 0)
        return false;
    // The current lottery is not opened again when it is already the right one.
    if (Config()->GetCurrentLottery() != index) {
        Config()->SetCurrentLottery(index);
        Host().OpenCurrentLottery();
    }
    // An empty history imports nothing and leaves the draws as they are.
    if (history.empty())
        return true;
    const std::string path = m_folder + "/history.zov";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import reads it.
    std::ofstream(path, std::ios::binary) << history;
    return m_app.Core()->ImportDraws(path.c_str()).ok;
}

// The launcher must have the button, as Click uses it at once. When the wait runs out the result
// may be null or a frame not yet on screen, so callers check it.
CWnd* Suite::OpenFrame(int button, int which) {
    Click(m_launcher->GetDlgItem(button));
    CWnd* frame = nullptr;
    RunEventLoopUntil(
        [&] {
            HWND h = Window(which);
            frame = h ? CWnd::FromHandle(h) : nullptr;
            return frame && frame->IsWindowVisible() && Exposed(frame->GetWidget());
        },
        20000);
    Settle();
    return frame;
}

void Suite::Settle() {
    m_desktop.Settle();
    // The condition is never met, so this runs the event loop for its whole time limit and lets
    // late events arrive.
    RunEventLoopUntil([] { return false; }, 10);
}

void Suite::Idle(CWnd* wnd) {
    if (wnd && ::IsWindow(wnd->m_hWnd))
        Drain(wnd->m_hWnd);
    // An override cursor is taken as a sign of work still going on, hence the long limit.
    RunEventLoopUntil([] { return !QGuiApplication::overrideCursor(); }, 60000);
    Settle();
}

void Suite::Click(CPoint at, int button) {
    // A click near the last one waits out the double-click time, so two clicks stay two clicks:
    // counted from the last button's release, with room for a server that stamps it late.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const CPoint d = at - m_lastClickAt;
    // Near means less than 10 pixels away: an offset of (6, 7) gives 85 and waits, (6, 8) gives
    // 100 and does not. Before the first click the timer is invalid and there is no wait. With an
    // interval of 400 the wait ends past 600, well inside its limit of 1400.
    if (m_lastClick.isValid() && d.x * d.x + d.y * d.y < 100)
        RunEventLoopUntil([&] { return m_lastClick.elapsed() > interval + 200; }, interval + 1000);
    m_desktop.MoveMouse(at.x, at.y);
    Settle();
    m_desktop.Press(button);
    m_desktop.Release(button);
    m_lastClickAt = at;
    m_lastClick.start();
}

void Suite::Click(CWnd* wnd, int button) {
    CRect r;
    wnd->GetWindowRect(&r);
    Click(r.CenterPoint(), button);
}

// Null means either that no item has this text or that the click did not select it.
HTREEITEM Suite::ClickTreeItem(CTreeCtrl& tree, const std::string& text) {
    HTREEITEM item = FindTreeItem(
        tree, tree.GetRootItem(), [&](const CString& t) { return Utf8(t) == text; }, true);
    return item && ClickShown(tree, item) ? item : nullptr;
}

bool Suite::ClickShown(CTreeCtrl& tree, HTREEITEM item) {
    // Scrolling comes first, because the rectangle read below is only good for the item's final
    // place.
    tree.EnsureVisible(item);
    Settle();
    CRect r;
    // TRUE asks for the rectangle of the text alone, so the click lands 8 pixels into the label
    // and not on the expand button.
    tree.GetItemRect(item, &r, TRUE);
    tree.ClientToScreen(&r);
    Click(CPoint(r.left + 8, r.CenterPoint().y));
    const bool selected = RunEventLoopUntil([&] { return tree.GetSelectedItem() == item; }, 10000);
    Settle();
    return selected;
}

std::vector<std::string> Suite::Items(const std::function<void()>& open, const std::string& shot,
                                      const std::vector<std::string>& submenu) {
    return SubmenuItems(open, submenu, shot);
}

// Separators come back as empty strings, so list positions equal menu positions. The list is empty
// when no popup came up or a label of the path was not found.
std::vector<std::string> Suite::SubmenuItems(const std::function<void()>& open,
                                             const std::vector<std::string>& path, const std::string& shot) {
    TrackedMenus menus;
    std::vector<std::string> labels;
    WithPopup(*this, menus, open, [&](QMenu* popup, HMENU handle) {
        const auto [shown, menu] = OpenPath(m_desktop, popup, CMenu::FromHandle(handle), path);
        for (int i = 0; shown && menu && i < menu->GetMenuItemCount(); ++i)
            labels.push_back(IsSeparator(menu, i) ? std::string() : MenuLabel(CBaseMenu::ItemLabel(menu, i)));
        if (!shot.empty())
            SaveScreen(shot, false);
        // Escape closes the innermost popup; one each, as a user backs out.
        for (size_t level = 0; level <= path.size() && QApplication::activePopupWidget(); ++level) {
            QWidget* open = QApplication::activePopupWidget();
            Escape(m_desktop);
            RunEventLoopUntil([&] { return QApplication::activePopupWidget() != open; }, 3000);
        }
    });
    return labels;
}

Effect Suite::Choose(const std::function<void()>& open, const std::string& label, const std::string& shot) {
    return ChooseInDialog(open, {label}, nullptr, shot);
}

Effect Suite::Choose(const std::function<void()>& open, const std::vector<std::string>& path,
                     const std::string& shot) {
    return ChooseInDialog(open, path, nullptr, shot);
}

// Walks to the last label of the path, clicks it and gathers what follows. Dialogs are recorded
// and cancelled from the hook while their own modal loops run. An item that is missing, disabled
// or opens a submenu leaves chosen false. An empty path returns before any hook is set.
Effect Suite::ChooseInDialog(const std::function<void()>& open, const std::vector<std::string>& path,
                             const std::function<void(CDialog*)>& inDialog, const std::string& shot) {
    Effect effect;
    if (path.empty())
        return effect;
    TrackedMenus menus;
    // Prompts answered before this call stay out of the effect; those from this index on belong to
    // it.
    const size_t boxesBefore = m_prompts.Shown().size();
    // A walk inside a modal dialog waits for what the item opened, not for that dialog.
    QPointer<QWidget> modalBefore = QApplication::activeModalWidget();
    // The two hooks set here stand in for the previous ones without calling them, until both are
    // put back at the end.
    UnhandledCommandHook previousCheck = SetUnhandledCommandHook([&](HWND hwnd, UINT id) {
        char name[64] = {};
        ::GetClassName(hwnd, name, sizeof name);
        effect.unhandled.emplace_back(name, id);
    });
    // Only the first dialog is handed to inDialog; later ones, including those that inDialog
    // itself opens, are recorded and cancelled. The flag is therefore set before the call.
    bool scripted = false;
    DialogShownHook previousShown = SetDialogShownHook([&](CDialog* dlg) {
        RunEventLoopUntil([&] { return Exposed(dlg->GetWidget()); }, 5000);
        m_desktop.Settle();
        CString caption;
        dlg->GetWindowText(caption);
        effect.dialogs.push_back(Utf8(caption));
        effect.dialogOwners.push_back(m_desktop.TransientFor(XId(dlg)));
        if (!shot.empty())
            SaveScreen(shot, false);
        // The script may close the dialog, so the handle is kept to find out whether there is
        // still one to cancel.
        const HWND hwnd = dlg->m_hWnd;
        if (inDialog && !scripted) {
            scripted = true;
            inDialog(dlg);
        }
        if (::IsWindow(hwnd))
            Cancel(dlg);
    });
    UINT id = 0;
    size_t endedBefore = 0;
    WithPopup(*this, menus, open, [&](QMenu* popup, HMENU handle) {
        // Taken once the popup is up, so that trackings which ended earlier are not mistaken for
        // the end of this one.
        endedBefore = menus.Ended();
        // For the path A, B, C this holds A and B, which are opened, and C is the item to click.
        const std::vector<std::string> submenus(path.begin(), path.end() - 1);
        const auto [shown, menu] = OpenPath(m_desktop, popup, CMenu::FromHandle(handle), submenus);
        const int at = shown ? Position(shown, menu, path.back()) : -1;
        if (at < 0 || shown->actions()[at]->menu()) {
            for (size_t level = 0; level <= path.size() && QApplication::activePopupWidget(); ++level) {
                QWidget* open = QApplication::activePopupWidget();
                Escape(m_desktop);
                RunEventLoopUntil([&] { return QApplication::activePopupWidget() != open; }, 3000);
            }
            return;
        }
        // Read before the click, while the menu is still open.
        id = menu->GetMenuItemID(at);
        ClickItem(m_desktop, shown, at);
        effect.chosen = true;
    });
    if (effect.chosen) {
        // The tracking ends when the popup closes: a posted command follows at once, a returned
        // one has run by then.
        RunEventLoopUntil(
            [&] {
                const auto& c = menus.Commands();
                return menus.Ended() > endedBefore || std::find(c.begin(), c.end(), id) != c.end();
            },
            10000);
        // Dialogs the item opened have to be gone before the effect is complete, since the hook
        // fills it as they appear.
        RunEventLoopUntil([&] { return QApplication::activeModalWidget() == modalBefore.data(); }, 20000);
        Drain(m_launcher->m_hWnd);
        Settle();
    }
    // Both hooks refer to locals of this call, so there must be no way out between setting them
    // and this point.
    SetDialogShownHook(std::move(previousShown));
    SetUnhandledCommandHook(std::move(previousCheck));
    for (size_t i = boxesBefore; i < m_prompts.Shown().size(); ++i) {
        effect.boxes.push_back(Utf8(m_prompts.Shown()[i].text));
        effect.prompts.push_back(m_prompts.Shown()[i]);
    }
    return effect;
}

// Presses the keys in order and lets them go in reverse: A, B goes down as A, B and comes up as B,
// A. With a target window it then waits until as many key releases as there are keys have reached
// that window; without one it does not wait for them.
void Suite::Chord(const std::vector<std::string>& keysyms, CWnd* to) {
    size_t released = 0;
    const HWND target = to ? to->m_hWnd : nullptr;
    MessageSpy previous;
    previous = SetMessageSpy([&](const MSG& m, bool posted) {
        if (m.message == WM_KEYUP && m.hwnd == target)
            ++released;
        if (previous)
            previous(m, posted);
    });
    for (const std::string& k : keysyms)
        m_desktop.Key(k.c_str(), true);
    for (auto k = keysyms.rbegin(); k != keysyms.rend(); ++k)
        m_desktop.Key(k->c_str(), false);
    if (target)
        RunEventLoopUntil([&] { return released >= keysyms.size(); }, 5000);
    SetMessageSpy(std::move(previous));
    Settle();
}

// Parents are expanded without being clicked, so only the last item of the path is selected. For
// A, B the search for A starts at the root and the one for B at A's first child.
bool Suite::ClickTreeItem(CTreeCtrl* tree, const std::vector<std::string>& path) {
    if (!tree || path.empty())
        return false;
    HTREEITEM item = nullptr;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (item)
            tree->Expand(item, TVE_EXPAND);
        item = FindTreeItem(
            *tree, item ? tree->GetChildItem(item) : tree->GetRootItem(),
            [&](const CString& t) { return Utf8(t) == path[i]; }, true);
        if (!item)
            return false;
    }
    // The loop expands a parent only when it goes on to the next one, so the last parent is
    // expanded here. A path of one label has no parent and is searched from the root.
    if (item)
        tree->Expand(item, TVE_EXPAND);
    HTREEITEM last = FindTreeItem(
        *tree, item ? tree->GetChildItem(item) : tree->GetRootItem(),
        [&](const CString& t) { return Utf8(t) == path.back(); }, true);
    return last && ClickShown(*tree, last);
}

CWnd* Suite::OpenFunction(CWnd* frame, const std::vector<std::string>& path) {
    auto* tree = frame ? static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree)) : nullptr;
    if (!tree || !ClickTreeItem(tree, path))
        return nullptr;
    CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    // The window layer and the widget must both report the page as visible.
    const auto shows = [](CWnd* w) { return w && w->IsWindowVisible() && w->GetWidget()->isVisible(); };
    CWnd* page = nullptr;
    RunEventLoopUntil(
        [&] {
            HWND h = ShownPage(view);
            page = h ? CWnd::FromHandle(h) : nullptr;
            return shows(page);
        },
        20000);
    // The wait may have run out with no page or a hidden one.
    if (!shows(page))
        return nullptr;
    // The caller gets the page after its posted messages have been handled and the busy cursor has
    // had time to go.
    Idle(page);
    return page;
}

// Picks a visible toolbar that has the command, as TB_COMMANDTOINDEX answers -1 for an unknown
// one. True says that the click was made, not that the command ran.
bool Suite::ClickToolButton(CWnd* frame, UINT command) {
    CWnd* bar = FindBelow(frame, [&](CWnd* c) {
        char name[32] = {};
        ::GetClassName(c->m_hWnd, name, sizeof name);
        return std::string(name) == "ToolbarWindow32" && c->IsWindowVisible() &&
               ::SendMessage(c->m_hWnd, TB_COMMANDTOINDEX, command, 0) >= 0;
    });
    if (!bar)
        return false;
    // TB_GETITEMRECT wants the button's index, not its command, and answers in the bar's client
    // coordinates.
    CRect r;
    ::SendMessage(bar->m_hWnd, TB_GETITEMRECT, ::SendMessage(bar->m_hWnd, TB_COMMANDTOINDEX, command, 0),
                  LPARAM(&r));
    bar->ClientToScreen(&r);
    Click(r.CenterPoint());
    return true;
}

std::string ClipboardText() {
    CString text;
    ::GetClipboardText(nullptr, text);
    return Utf8(text);
}

// Assertions here and in the callback below leave only the function they stand in. The app is
// declared after the folder, locks and prompts it runs with, so it is destroyed before them.
void Run(const std::function<void(Suite&)>& body) {
    DesktopSession& desktop = DesktopSession::Start();
    ASSERT_TRUE(desktop.Running()) << desktop.Reason();
    CTempSuiteFolder folder;
    const char* built = std::getenv("SUITE_DIR");
    ASSERT_TRUE(built) << "SUITE_DIR names the built suite folder";
    std::error_code ec;
    fs::copy(built, folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "the built suite folder could not be copied";
    QTemporaryDir locks;
    PromptAnswerer prompts;
    // Answers boxes the test has not prepared for with Cancel.
    prompts.SetFallback(IDCANCEL);
    CZovMainApp app(FromOsPath(folder.Join("ZovMain")).GetString());
    bool ran = false;
    // Must be registered before RunHost, which brings up the launcher and returns only once it has
    // ended.
    DialogDriver::OnNextModal([&](CDialog* launcher) {
        ran = true;
        Suite suite(desktop, app, launcher, prompts);
        suite.m_folder = folder.Path();
        // The closing is done in a destructor so that it also happens when the assertion below
        // returns early; otherwise the launcher would stay up and RunHost would not come back.
        struct Ending {
            Suite& suite;
            ~Ending() {
                // A body that ended the suite leaves its ending to the host.
                if (static_cast<CLauncherDlg*>(suite.Launcher())->Closing())
                    return;
                CloseAll(suite.Desktop());
                for (int which : {HOST_WND_CHART, HOST_WND_PICKING}) {
                    if (HWND frame = suite.Window(which))
                        ::SendMessage(frame, WM_CLOSE, 0, 0);
                    // Each frame has to be gone before the next one is closed and before the
                    // launcher is told to end.
                    RunEventLoopUntil([&] { return suite.Window(which) == nullptr; }, 10000);
                }
                ::PostMessage(suite.Launcher()->m_hWnd, WM_HOST_CLOSE, 0, 0);
            }
        } ending{suite};
        ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(launcher->GetWidget()); }, 10000));
        suite.Settle();
        // The layer swallows what escapes a handler, and the body runs inside one.
        try {
            body(suite);
        } catch (const std::exception& ex) {
            ADD_FAILURE() << "the test body threw: " << ex.what();
        }
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    // Catches a host that returned 0 without showing the launcher, in which case the body was not
    // called.
    EXPECT_TRUE(ran);
}

} // namespace wholesuite
