// The whole suite as a user meets it: the host from a copy of the built suite folder, its
// launcher, the picking frame opened by its button, and every entry of the function tree opened
// through the frame by a click and by the keyboard, for every lottery the suite serves.
#include "host/ZovMainApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Messages.h"
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "testing/TempSuiteFolder.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cmath>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
constexpr int kFunctionTree = 6001;

// A copy of the whole built suite folder, as a user unpacks it.
class SuiteCopy {
public:
    SuiteCopy() {
        const char* suite = std::getenv("SUITE_DIR");
        std::error_code ec;
        if (suite)
            fs::copy(suite, m_dir.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        m_ok = suite && !ec && fs::exists(m_dir.Join("Zaruze.so"));
    }
    bool Ok() const { return m_ok; }
    std::string Program() const { return FromOsPath(m_dir.Join("ZovMain")).GetString(); }

private:
    CTempSuiteFolder m_dir;
    bool m_ok = false;
};

int VisiblePages(CWnd* view) {
    int shown = 0;
    for (CWnd* child = view->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        shown += child->IsWindowVisible() ? 1 : 0;
    return shown;
}

class Walk {
public:
    Walk(DesktopSession& desktop, CZovMainApp& app) : m_desktop(desktop), m_app(app) {}

    // Waits, with the event loop running, until done holds; false after timeoutMs.
    bool Until(const std::function<bool()>& done, DWORD timeoutMs = 10000,
               std::source_location where = std::source_location::current()) {
        return RunEventLoopUntil(done, timeoutMs, nullptr, where);
    }
    void Settle() {
        m_desktop.Settle();
        Until([] { return false; }, 10);
    }
    // The pointer goes there first and the click follows once the move is seen, as a hand does
    // it. A click where the last one was (the tree scrolled the next entry there) waits out the
    // double-click time, as a user's second click would.
    void ClickScreen(const CRect& r) {
        const CPoint c = r.CenterPoint();
        const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (m_lastClick.isValid() && std::abs(c.x - m_lastAt.x) <= reach && std::abs(c.y - m_lastAt.y) <= reach)
            Until([&] { return m_lastClick.elapsed() > interval + 50; }, interval + 500);
        m_desktop.MoveMouse(c.x, c.y);
        Settle();
        m_desktop.Press();
        m_desktop.Release();
        m_lastAt = c;
        m_lastClick.start();
    }
    void Key(const char* keysym, bool ctrl = false) {
        if (ctrl)
            m_desktop.Key("Control_L", true);
        m_desktop.Key(keysym, true);
        m_desktop.Key(keysym, false);
        if (ctrl)
            m_desktop.Key("Control_L", false);
    }

    HWND Frame() const { return m_app.Core()->Host().GetWindow(HOST_WND_PICKING); }

    // The launcher's picking button, clicked; true once the frame is on screen with its tree.
    bool OpenPicking(CDialog* launcher) {
        CWnd* button = launcher->GetDlgItem(CLauncherDlg::IDC_PICKING);
        if (!button)
            return false;
        CRect r;
        button->GetWindowRect(&r);
        ClickScreen(r);
        const bool shown = Until([&] {
            HWND frame = Frame();
            CWnd* wnd = frame ? CWnd::FromHandle(frame) : nullptr;
            return wnd && wnd->IsWindowVisible() && FindById(wnd, kFunctionTree) &&
                   wnd->GetWidget()->windowHandle() && wnd->GetWidget()->windowHandle()->isExposed();
        });
        if (shown)
            Settle();
        return shown;
    }

    IConfig* Config() const { return static_cast<IConfig*>(m_app.Core()->Host().GetInterface(HOST_SVC_CONFIG)); }
    std::string LotteryName(int index) const {
        auto* data = static_cast<IDataMan*>(m_app.Core()->Host().GetInterface(HOST_SVC_DATAMAN));
        const char* name = data ? data->GetLotteryName(int(Config()->GetLotteryId(index))) : nullptr;
        return name ? Utf8(CString(name)) : std::string();
    }

    // Ctrl+L in the frame and the lottery at index chosen in "请选择彩票类型".
    bool SwitchTo(int index) {
        bool chosen = false;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            auto* list = static_cast<CListCtrl*>(FindListView(dlg));
            for (int i = 0; list && i < list->GetItemCount(); ++i)
                if (Utf8(list->GetItemText(i, 1)) == LotteryName(index)) {
                    list->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                    list->SetSelectionMark(i);
                    chosen = true;
                }
            DialogDriver(dlg).Click(chosen ? IDOK : IDCANCEL);
        });
        // The hot key is the frame's while the tree has the keyboard (a page keeps its own keys).
        auto* tree = static_cast<CTreeCtrl*>(FindById(CWnd::FromHandle(Frame()), kFunctionTree));
        for (int click = 0; tree && tree->GetSelectedItem() && click < 2 && ::GetFocus() != tree->m_hWnd; ++click) {
            ClickItem(*tree, tree->GetSelectedItem());
            Settle();
        }
        EXPECT_TRUE(tree && ::GetFocus() == tree->m_hWnd) << "a click on the tree gives it the keyboard";
        Key("l", true);
        const bool switched = Until([&] { return chosen && Config()->GetCurrentLottery() == index; });
        Settle();
        return switched;
    }

    struct Entry {
        HTREEITEM item;
        std::string path; // captions from the top, "选号软件功能列表/辅助工具/投注指南"
        bool leaf;
        bool walked; // the omission list's item kinds all show one window: the first of each folder
        bool keyed;  // walked by the keyboard too: every entry outside the omission list
    };
    // The tree's entries in the order it shows them with every folder open. The omission list's
    // item kinds all show its one window: of each of its folders the walk clicks the folder and the
    // first kind under it.
    std::vector<Entry> Entries(CTreeCtrl& tree) {
        static const std::string kOmissionList = reinterpret_cast<const char*>(u8"遗漏列表（分布）");
        std::vector<Entry> entries;
        // depth: below the omission list (0 outside it, 1 for its own folders, ...)
        std::function<void(HTREEITEM, const std::string&, int, bool*)> walk =
            [&](HTREEITEM item, const std::string& above, int depth, bool* kindTaken) {
                for (; item; item = tree.GetNextSiblingItem(item)) {
                    const std::string caption = Utf8(tree.GetItemText(item));
                    const std::string path = above.empty() ? caption : above + "/" + caption;
                    const bool leaf = !tree.ItemHasChildren(item);
                    bool taken = false;
                    bool* folderKind = depth == 1 ? &taken : kindTaken;
                    const bool walked = depth == 0 || (depth == 1 && !leaf) || (leaf && !*folderKind);
                    if (leaf && depth > 0)
                        *folderKind = true;
                    entries.push_back({item, path, leaf, walked, depth == 0});
                    const int below = depth > 0 ? depth + 1 : caption == kOmissionList ? 1 : 0;
                    walk(tree.GetChildItem(item), path, below, folderKind);
                }
            };
        bool none = false;
        walk(tree.GetRootItem(), "", 0, &none);
        return entries;
    }

    // A click on the entry's caption, on its first characters: a deep entry's caption runs out of
    // the narrow tree.
    void ClickItem(CTreeCtrl& tree, HTREEITEM item) {
        tree.EnsureVisible(item);
        CRect r, client;
        tree.GetItemRect(item, &r, TRUE);
        tree.GetClientRect(&client);
        r.left = std::min(r.left + 2, client.right - 12);
        r.right = std::min(r.left + 10, client.right - 2);
        tree.ClientToScreen(&r);
        ClickScreen(r);
    }

    // Opens entry by a click on it, or by Down from above (the entry shown above it, clicked first
    // when it is not the tree's focused selection), and checks that the suite still shows the frame
    // and, for a leaf, the entry's own window.
    void Open(CTreeCtrl& tree, CWnd* view, const Entry& entry, HTREEITEM above, const std::string& lottery) {
        const bool byKey = above != nullptr;
        SCOPED_TRACE(lottery + " " + entry.path + (byKey ? " (Down)" : " (click)"));
        if (byKey) {
            // A page may take the keyboard when it opens; the user clicks the entry again, which
            // leaves the page as it is, and the tree has the keys.
            for (int click = 0; click < 2 && (tree.GetSelectedItem() != above || ::GetFocus() != tree.m_hWnd); ++click) {
                ClickItem(tree, above);
                Until([&] { return tree.GetSelectedItem() == above; }, 5000);
                Settle();
            }
            EXPECT_EQ(::GetFocus(), tree.m_hWnd) << "a click on the tree gives it the keyboard";
            Key("Down");
        } else {
            ClickItem(tree, entry.item);
        }
        const bool selected = Until([&] { return tree.GetSelectedItem() == entry.item; }, 5000);
        if (!selected)
            SaveScreen("suite_walk_unselected.png", false);
        ASSERT_TRUE(selected) << "the entry is selected";
        CWnd* frame = CWnd::FromHandle(Frame());
        ASSERT_NE(frame, nullptr) << "the picking frame is gone";
        if (entry.leaf) {
            const bool page = Until([&] { return ShownPage(view) != nullptr; }, 10000);
            EXPECT_TRUE(page) << "the view shows the entry's window, not its background";
            if (page) {
                CRect pageRect, viewRect;
                ::GetWindowRect(ShownPage(view), &pageRect);
                view->GetWindowRect(&viewRect);
                EXPECT_FALSE((pageRect & viewRect).IsRectEmpty()) << "the entry's window lies in the view";
                EXPECT_EQ(VisiblePages(view), 1) << "one page shows at a time";
            }
        }
        Settle();
        EXPECT_TRUE(frame->IsWindowVisible()) << "the frame still shows";
        ++m_opened;
    }

    int Opened() const { return m_opened; }

private:
    DesktopSession& m_desktop;
    CZovMainApp& m_app;
    QElapsedTimer m_lastClick;
    CPoint m_lastAt;
    int m_opened = 0;
};

} // namespace

TEST(SuiteWalkDesktop, EveryFunctionTreeEntryOpensItsOwnWindowThroughThePickingFrame) {
    DesktopSession& desktop = DesktopSession::Start();
    SuiteCopy suite;
    ASSERT_TRUE(suite.Ok()) << "the built suite folder (SUITE_DIR) could not be copied";
    QTemporaryDir locks;
    PromptAnswerer prompts; // what an entry asks is answered with its cancel and kept
    CZovMainApp app(suite.Program());
    Walk walk(desktop, app);
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* launcher) {
        ran = true;
        // However the walk ends, the frame and then the host are closed, so the test ends.
        struct Ending {
            Walk& walk;
            CDialog* launcher;
            ~Ending() {
                if (HWND frame = walk.Frame())
                    ::SendMessage(frame, WM_CLOSE, 0, 0);
                walk.Until([this] { return walk.Frame() == nullptr; }, 10000);
                PostMessage(launcher->m_hWnd, WM_HOST_CLOSE, 0, 0);
            }
        } ending{walk, launcher};
        ASSERT_TRUE(walk.Until([&] {
            return launcher->IsWindowVisible() && launcher->GetWidget()->windowHandle() &&
                   launcher->GetWidget()->windowHandle()->isExposed();
        }));
        walk.Settle();
        ASSERT_TRUE(walk.OpenPicking(launcher)) << "选号软件 opens the picking frame";
        CWnd* frame = CWnd::FromHandle(walk.Frame());
        frame->MoveWindow(0, 0, 1024, 740);
        walk.Settle();
        const int count = walk.Config()->GetLotteryCount();
        ASSERT_GE(count, 5) << "the suite serves the lottery families";
        for (int index = 0; index < count; ++index) {
            const std::string lottery = walk.LotteryName(index);
            SCOPED_TRACE(lottery);
            if (walk.Config()->GetCurrentLottery() != index) {
                ASSERT_TRUE(walk.SwitchTo(index)) << "the frame switches to " << lottery;
            }
            auto* tree = static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree));
            CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
            ASSERT_TRUE(tree && view);
            std::vector<Walk::Entry> entries = walk.Entries(*tree);
            ASSERT_GT(entries.size(), 1u) << "the function tree has entries";
            for (const Walk::Entry& e : entries)
                if (!e.leaf)
                    tree->Expand(e.item, TVE_EXPAND);
            // Every entry but the top by a click, then again by the keyboard (Down from the entry
            // shown above it).
            for (size_t i = 1; i < entries.size() && !::testing::Test::HasFatalFailure(); ++i)
                if (entries[i].walked)
                    walk.Open(*tree, view, entries[i], nullptr, lottery);
            SaveScreen("suite_walk_" + std::to_string(index) + "_click.png", false);
            for (size_t i = 1; i < entries.size() && !::testing::Test::HasFatalFailure(); ++i)
                if (entries[i].keyed)
                    walk.Open(*tree, view, entries[i], entries[i - 1].item, lottery);
            SaveScreen("suite_walk_" + std::to_string(index) + "_keys.png", false);
            if (::testing::Test::HasFatalFailure())
                break;
        }
        std::map<std::string, int> asked;
        for (const UiPrompt& p : prompts.Shown())
            ++asked[Utf8(p.text)];
        std::cout << walk.Opened() << " entries opened; prompts answered:" << std::endl;
        for (const auto& [text, times] : asked)
            std::cout << "  " << times << " x " << text << std::endl;
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}
