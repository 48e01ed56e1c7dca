#pragma once
// The whole built suite run from a folder of its own under a window manager, for the desktop tests
// that choose menu items with real input and look at what each one did.
#include "platform/Dialog.h"
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"
#include "testing/DialogDriver.h"

#include <QElapsedTimer>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CBaseMenuBar;
class CZovMainApp;
class DesktopSession;
class IConfig;
class CZovHost;

namespace wholesuite {

// The picking frame's function tree.
inline constexpr int kFunctionTree = 6001;

// The X window the manager sees of a window.
unsigned long XId(CWnd* wnd);

// A text of a test's source (GBK, as the suite's) as the UTF-8 the helpers compare; "" stays a
// separator's empty label.
std::string T(const char* gbk);
std::vector<std::string> T(std::initializer_list<const char*> gbk);
// Where the window is on the screen, and its text as UTF-8 (empty for none).
CRect WindowRect(CWnd* w);
std::string TextOf(CWnd* w);

// The frame's menu bar, found by its window class (its object is the frame module's own); null
// while there is none.
CBaseMenuBar* MenuBarOf(CWnd* frame);
// The screen shows the bar's title at that index lit, hot or open: the bar's frame colour along the
// title's top row.
bool TitleLit(CBaseMenuBar* bar, size_t index);

// Closes a modal dialog as its 取消 does (its own cancel handling runs, which may undo what was
// done in it); one that stays open is ended with IDCANCEL.
void Cancel(CDialog* dlg);

// What a chosen item opened: the dialogs and message boxes it showed (captions, UTF-8), each closed
// again with 取消 (a box with its fallback answer), and the commands the layer saw no window take.
struct Effect {
    std::vector<std::string> dialogs;
    std::vector<unsigned long> dialogOwners; // the window each dialog is transient for
    std::vector<std::string> boxes;          // message boxes and common dialogs: their texts
    std::vector<UiPrompt> prompts;           // the same as shown: kind, offered file name, filter ...
    std::vector<std::pair<std::string, unsigned>> unhandled; // window class, command id
    bool chosen = false;                     // the item was on the screen and clicked
    std::string Describe() const;
};

class Suite {
public:
    Suite(DesktopSession& desktop, CZovMainApp& app, CDialog* launcher, PromptAnswerer& prompts);

    DesktopSession& Desktop() { return m_desktop; }
    CZovHost& Host();
    IConfig* Config();
    CDialog* Launcher() { return m_launcher; }
    // What answers the message boxes and common dialogs: a test queues answers here.
    PromptAnswerer& Prompts() { return m_prompts; }
    // The index of the lottery of that name (UTF-8), -1 when the suite has none.
    int LotteryNamed(const std::string& name);
    // Makes the lottery current as the launcher does, with the draws of the history text (the
    // data manager's import form) when one is given.
    bool UseLottery(const std::string& name, const std::string& history = {});
    // A click on the launcher's button, until the frame the host knows as `which` shows.
    CWnd* OpenFrame(int button, int which);
    HWND Window(int which);

    void Settle();
    // Every message posted to the window's thread before has been handled, and no wait cursor
    // shows: what the last input started has ended.
    void Idle(CWnd* wnd);
    // The pointer goes there, then the button goes down and up, as a hand does.
    void Click(CPoint at, int button = 1);
    void Click(CWnd* wnd, int button = 1);
    // A click on the tree's item of that text (UTF-8), found with the items on the way opened as a
    // user opens them; the item once the click selected it, else null.
    HTREEITEM ClickTreeItem(CTreeCtrl& tree, const std::string& text);
    // The same along a path: each text is looked for below the item found for the one before it;
    // true once the click selected the last.
    bool ClickTreeItem(CTreeCtrl* tree, const std::vector<std::string>& path);
    // The picking frame's function-tree entry along that path clicked: the page the frame's view
    // shows once it is on the screen and idle, else null.
    CWnd* OpenFunction(CWnd* frame, const std::vector<std::string>& path);
    // A click on the frame's tool-bar button of that command; false when no bar shown has it.
    bool ClickToolButton(CWnd* frame, UINT command);
    // Keys pressed together, in order, and let go in the reverse order ("Control_L", "c"); with
    // to, until the window has had every key let go.
    void Chord(const std::vector<std::string>& keysyms, CWnd* to = nullptr);

    // Opens a popup by open() and gives its items' labels ("" for a separator, '&' left out); the
    // popup is closed again with Escape. Empty when none opened. SubmenuItems gives the items of
    // the submenu the path's labels lead to (empty when it is not there).
    std::vector<std::string> Items(const std::function<void()>& open, const std::string& shot = {},
                                   const std::vector<std::string>& submenu = {});
    std::vector<std::string> SubmenuItems(const std::function<void()>& open, const std::vector<std::string>& path,
                                          const std::string& shot = {});
    // Opens a popup by open() and clicks the item of that label (as Items gives it), then runs
    // the event loop until what it opened has shown and been closed, or it did nothing visible.
    // With a path, the submenus of its first labels are opened on the way, as a user does.
    Effect Choose(const std::function<void()>& open, const std::string& label, const std::string& shot = {});
    Effect Choose(const std::function<void()>& open, const std::vector<std::string>& path,
                  const std::string& shot = {});
    // As Choose, but the first dialog the item opens runs inDialog from its own loop (it is closed
    // with 取消 afterwards when inDialog left it open); later ones are closed at once.
    Effect ChooseInDialog(const std::function<void()>& open, const std::vector<std::string>& path,
                          const std::function<void(CDialog*)>& inDialog, const std::string& shot = {});

private:
    // A click on a tree item, scrolled into sight, until the tree has selected it.
    bool ClickShown(CTreeCtrl& tree, HTREEITEM item);
    DesktopSession& m_desktop;
    CZovMainApp& m_app;
    CDialog* m_launcher;
    PromptAnswerer& m_prompts;
    std::string m_folder;
    QElapsedTimer m_lastClick;
    CPoint m_lastClickAt;
    friend void Run(const std::function<void(Suite&)>&);
};

// The text the clipboard holds, as UTF-8.
std::string ClipboardText();

// Runs the host from a copy of the built suite (SUITE_DIR) and calls body inside the launcher's
// loop; every frame is closed and the host ended after it.
void Run(const std::function<void(Suite&)>& body);

} // namespace wholesuite
