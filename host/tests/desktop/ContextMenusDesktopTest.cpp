// The context menus of the suite's grids and lists, opened with real input (a right click, the
// Menu key, Shift+F10) in the real suite under a window manager.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/ZovMainApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/BaseMenu.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
constexpr int kFunctionTree = 6001;
constexpr int kGrid = 61441;       // the ticket grid in both grid windows
constexpr int kResultCount = 5020; // "缩水结果：%d注", in the result grid's window only
constexpr int kRightTab = 5001;    // 缩水器 / 回收区 / 暂存区
constexpr int kMake = 1241;        // "生成"
constexpr int kFixedList = 2001;   // 固定条件
constexpr int kPrizeList = 5031;   // 大底对奖: the big bases
constexpr int kPrizeGrid = 90001;  // 大底对奖: the results

// What the last input brought, for a failure's message.
std::string g_inputLog;

// What one popup showed: the layer's items (labels without '&') and where Qt put them.
struct Shown {
    std::vector<std::string> labels; // "" for a separator
    QRect popup;
    std::vector<QRect> items;    // on the screen
    std::vector<int> textWidths; // each label's width in the popup's font
};

// Watches for the popups the layer tracks: the menu object from the WM_INITMENUPOPUP its owner
// gets, the popup Qt shows. Each popup is looked at once it is exposed, photographed, and closed
// with Escape as a user does.
class PopupWatch {
public:
    PopupWatch(DesktopSession& desktop) : m_desktop(desktop) {
        m_previous = SetMessageSpy([this](const MSG& m, bool posted) {
            if (m.message == WM_INITMENUPOPUP && !HIWORD(m.lParam) && !posted) {
                m_menu = (HMENU)m.wParam;
                ++m_tracked;
            }
            if (m.message == WM_RBUTTONUP || m.message == WM_CONTEXTMENU ||
                (m.message == WM_KEYUP && m.wParam != 0x11))
                m_log += " " + std::to_string(m.message) + "@" + std::to_string((unsigned long long)m.hwnd);
            if (m_previous)
                m_previous(m, posted);
        });
        qApp->installEventFilter(&m_marker);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start(20);
    }
    ~PopupWatch() { SetMessageSpy(std::move(m_previous)); }

    void Expect(const std::string& shot) {
        m_shot = shot;
        m_shown.clear();
        m_seen = nullptr;
        m_menu = nullptr;
        m_tracked = 0;
        m_log.clear();
    }
    // What reached the suite, for a failure's message.
    std::string Log() const { return "menus tracked " + std::to_string(m_tracked) + ", messages" + m_log; }
    const std::vector<Shown>& ShownPopups() const { return m_shown; }
    // What Settled waits for, for a failure's message.
    std::string State() const {
        QWidget* popup = QApplication::activePopupWidget();
        return std::string("pointer's move ") + (m_marker.marked ? "arrived" : "not arrived") + ", popup " +
               (popup ? (popup->isVisible() ? "open" : "open, hidden") : "none") + ", popups looked at " +
               std::to_string(m_shown.size()) + ", " + Log();
    }
    // Every input given before has been handled, and what it popped up closed again. A pointer
    // move comes to the suite after the input (to a popup it opened, if that is still open), also
    // when the window manager holds the pointer's events back a while to look at a click first.
    // Each call moves to another point than the last: moves that arrive together come to Qt as
    // one, and Qt reports none for a pointer back where it last saw it (a busy machine, the same
    // point twice). The points stay a pixel apart: a menu opens where the pointer is when it opens.
    bool Settled(int x, int y) {
        const int odd = m_settled++ % 2;
        x -= odd;
        y += odd;
        m_marker.marked = false;
        m_marker.at = QPoint(x, y);
        m_desktop.MoveMouse(x, y);
        return RunEventLoopUntil([&] { return m_marker.marked && !QApplication::activePopupWidget(); },
                                 10000);
    }

private:
    void Look() {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || popup == m_seen || !popup->windowHandle() || !popup->windowHandle()->isExposed() ||
            !m_menu)
            return;
        m_seen = popup;
        Shown s;
        s.popup = popup->geometry();
        const CMenu* menu = CMenu::FromHandle(m_menu);
        const auto& items = menu ? menu->Items() : std::vector<CMenu::Item>{};
        for (size_t i = 0; i < items.size(); ++i) {
            std::string label;
            if (!(items[i].flags & MF_SEPARATOR)) {
                // The toolkit's owner-drawn items keep their texts with the menu.
                const CString text = static_cast<const CBaseMenu*>(menu)->GetItemLabel(int(i));
                for (char c : Utf8(text))
                    if (c != '&')
                        label += c;
            }
            s.labels.push_back(label);
            s.textWidths.push_back(popup->fontMetrics().horizontalAdvance(QString::fromStdString(label)));
        }
        for (QAction* a : popup->actions())
            s.items.push_back(popup->actionGeometry(a).translated(s.popup.topLeft()));
        m_shown.push_back(s);
        if (!m_shot.empty()) {
            EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                      m_shot + (m_shown.size() > 1 ? "_again" : "") + ".png")
                             .empty());
        }
        m_menu = nullptr;
        m_desktop.Key("Escape", true);
        m_desktop.Key("Escape", false);
    }

    DesktopSession& m_desktop;
    MessageSpy m_previous;
    QTimer m_timer;
    QPointer<QMenu> m_seen;
    HMENU m_menu = nullptr;
    int m_tracked = 0;
    int m_settled = 0;
    std::string m_log;
    std::string m_shot;
    std::vector<Shown> m_shown;
    struct Marker : QObject {
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::MouseMove &&
                static_cast<QMouseEvent*>(ev)->globalPosition().toPoint() == at)
                marked = true;
            return false;
        }
        QPoint at;
        bool marked = false;
    } m_marker;
};

enum class Way { RightClick, MenuKey, ShiftF10 };
const char* Name(Way w) {
    return w == Way::RightClick ? "right click" : w == Way::MenuKey ? "Menu key" : "Shift+F10";
}
const char* FileName(Way w) {
    return w == Way::RightClick ? "right_click" : w == Way::MenuKey ? "menu_key" : "shift_f10";
}

class Suite {
public:
    Suite(DesktopSession& desktop, CZovMainApp& app) : m_desktop(desktop), m_app(app), m_watch(desktop) {}

    HWND Frame() const { return m_app.Core()->Host().GetWindow(HOST_WND_PICKING); }
    void Settle() {
        m_desktop.Settle();
        QCoreApplication::processEvents();
    }
    void Click(const CRect& screen, int button = 1) {
        const CPoint c = screen.CenterPoint();
        m_desktop.MoveMouse(c.x, c.y);
        m_desktop.Settle();
        m_desktop.Press(button);
        m_desktop.Release(button);
    }
    void Click(CWnd* wnd) {
        CRect r;
        wnd->GetWindowRect(&r);
        Click(r);
    }
    bool OpenPicking(CDialog* launcher) {
        Click(launcher->GetDlgItem(CLauncherDlg::IDC_PICKING));
        return RunEventLoopUntil(
            [&] {
                CWnd* wnd = Frame() ? CWnd::FromHandle(Frame()) : nullptr;
                return wnd && wnd->IsWindowVisible() && FindById(wnd, kFunctionTree) &&
                       wnd->GetWidget()->windowHandle() && wnd->GetWidget()->windowHandle()->isExposed();
            },
            20000);
    }
    // A click on the function tree's entry of that caption; true once the view shows a page.
    CWnd* OpenEntry(const std::string& caption) {
        CWnd* frame = CWnd::FromHandle(Frame());
        auto* tree = static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree));
        HTREEITEM found = FindTreeItem(
            *tree, tree->GetRootItem(), [&](const CString& text) { return Utf8(text) == caption; }, true);
        if (!found)
            return nullptr;
        tree->EnsureVisible(found);
        CRect r;
        tree->GetItemRect(found, &r, TRUE);
        r.right = r.left + 12;
        tree->ClientToScreen(&r);
        Click(r);
        CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        CWnd* page = nullptr;
        RunEventLoopUntil(
            [&] {
                page = FindBelow(view, [](CWnd* c) { return c->GetParent() && c->IsWindowVisible(); });
                return tree->GetSelectedItem() == found && page;
            },
            20000);
        Settle();
        return page;
    }

    // Gives the menu by way (a right click at the screen point, or a key to the focused window with
    // the pointer there) and returns what popped up, each popup closed again.
    std::vector<Shown> Give(Way way, CPoint at, const std::string& shot) {
        m_watch.Expect(shot);
        m_desktop.MoveMouse(at.x, at.y);
        m_desktop.Settle();
        QCoreApplication::processEvents();
        CWnd* frame = CWnd::FromHandle(Frame());
        std::string state =
            std::string(" enabled ") + (frame->IsWindowEnabled() ? "1" : "0") + " modal " +
            (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className()
                                               : "-") +
            " popup " + (QApplication::activePopupWidget() ? "1" : "0") + " under " +
            (QApplication::widgetAt(at.x, at.y)
                 ? QApplication::widgetAt(at.x, at.y)->metaObject()->className()
                 : "-");
        switch (way) {
        case Way::RightClick:
            m_desktop.Press(3);
            m_desktop.Release(3);
            break;
        case Way::MenuKey:
            m_desktop.Key("Menu", true);
            m_desktop.Key("Menu", false);
            break;
        case Way::ShiftF10:
            m_desktop.Key("Shift_L", true);
            m_desktop.Key("F10", true);
            m_desktop.Key("F10", false);
            m_desktop.Key("Shift_L", false);
            break;
        }
        EXPECT_TRUE(m_watch.Settled(at.x + 3, at.y + 2)) << "the input was handled; " << m_watch.State();
        g_inputLog = m_watch.Log() + state;
        return m_watch.ShownPopups();
    }

private:
    DesktopSession& m_desktop;
    CZovMainApp& m_app;
    PopupWatch m_watch;
};

// One popup, on the screen at the point, with exactly the items given (any, when none are given:
// the lottery's own), each on the screen and as wide as its text.
void CheckPopup(const std::vector<Shown>& shown, std::vector<std::string> labels, CPoint at) {
    ASSERT_EQ(shown.size(), 1u) << "one menu pops up; " << g_inputLog;
    const Shown& s = shown[0];
    if (labels.empty()) {
        ASSERT_FALSE(s.labels.empty()) << "the menu has items";
        labels = s.labels;
    }
    EXPECT_EQ(s.labels, labels);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(s.popup)) << "the menu lies on the screen";
    // Qt puts a menu opened at the pointer a few pixels off it, so the pointer is on no item.
    EXPECT_TRUE(s.popup.adjusted(-8, -8, 0, 0).contains(QPoint(at.x, at.y)))
        << "the menu opens at the pointer: " << at.x << "," << at.y << " menu at " << s.popup.x() << ","
        << s.popup.y() << " " << s.popup.width() << "x" << s.popup.height();
    ASSERT_EQ(s.items.size(), labels.size()) << "each of the menu's items shows";
    for (size_t i = 0; i < s.items.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_TRUE(s.popup.contains(s.items[i])) << "the item lies in its menu";
        if (!labels[i].empty()) {
            EXPECT_GE(s.items[i].height(), 12) << "the item has a row of text's height";
            EXPECT_GE(s.items[i].width(), s.textWidths[i]) << "the item is as wide as its text";
        }
    }
}

int ResultCount(CWnd* gridWindow) {
    CString text;
    gridWindow->GetDlgItem(kResultCount)->GetWindowText(text);
    const std::string s = Utf8(text);
    const size_t digit = s.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(s.c_str() + digit);
}

} // namespace

TEST(ContextMenusDesktop, TicketGridsOpenTheirMenusByMouseAndKeys) {
    DesktopSession& desktop = DesktopSession::Start();
    CTempSuiteFolder folder;
    std::error_code ec;
    const char* built = std::getenv("SUITE_DIR");
    ASSERT_TRUE(built);
    fs::copy(built, folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "the built suite folder could not be copied";
    QTemporaryDir locks;
    PromptAnswerer prompts;
    CZovMainApp app(FromOsPath(folder.Join("ZovMain")).GetString());
    Suite suite(desktop, app);
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* launcher) {
        ran = true;
        struct Ending {
            Suite& suite;
            CDialog* launcher;
            ~Ending() {
                if (HWND frame = suite.Frame())
                    ::SendMessage(frame, WM_CLOSE, 0, 0);
                RunEventLoopUntil([this] { return suite.Frame() == nullptr; }, 10000);
                PostMessage(launcher->m_hWnd, WM_HOST_CLOSE, 0, 0);
            }
        } ending{suite, launcher};
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                return launcher->GetWidget()->windowHandle() &&
                       launcher->GetWidget()->windowHandle()->isExposed();
            },
            10000));
        suite.Settle();
        ASSERT_TRUE(suite.OpenPicking(launcher));
        CWnd* frame = CWnd::FromHandle(suite.Frame());
        frame->MoveWindow(0, 0, 1024, 740);
        suite.Settle();
        CWnd* page = suite.OpenEntry(U8(u8"组号缩水"));
        ASSERT_NE(page, nullptr) << "组号缩水 shows its window";
        CWnd* result = nullptr;
        CWnd* recycle = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                // The result grid shows first, the recycle grid behind its tab.
                result = FindBelow(page, [](CWnd* c) {
                    return c->GetDlgCtrlID() == kGrid && c->GetParent()->IsWindowVisible();
                });
                recycle = FindBelow(page, [&](CWnd* c) { return c->GetDlgCtrlID() == kGrid && c != result; });
                return result && recycle && result->IsWindowVisible();
            },
            10000))
            << "the result grid shows";
        suite.Settle();
        auto inside = [](CWnd* w, int dx, int dy) {
            CRect r;
            w->GetWindowRect(&r);
            return CPoint(r.left + dx, r.top + dy);
        };
        const std::string add = U8(u8"添加(A)"), columns = U8(u8"列表头设置...");

        // The empty result grid: by the mouse and, with the grid holding the keyboard, by the keys.
        for (Way way : {Way::RightClick, Way::MenuKey, Way::ShiftF10}) {
            SCOPED_TRACE(std::string("empty result grid, ") + Name(way));
            const CPoint at = inside(result, 120, 120);
            const auto shown = suite.Give(way, at, std::string("ctxmenu_result_empty_") + FileName(way));
            CheckPopup(shown, {add, "", columns}, at);
            EXPECT_EQ(::GetFocus(), result->m_hWnd) << "the grid has the keyboard";
        }

        // 生成 fills it; a right click on the first row selects that row.
        CWnd* make = FindById(page, kMake);
        ASSERT_NE(make, nullptr) << "the window has its 生成 button";
        suite.Click(make);
        ASSERT_TRUE(RunEventLoopUntil([&] { return ResultCount(result->GetParent()) > 1; }, 20000))
            << "生成 fills the result grid";
        suite.Settle();
        const std::vector<std::string> oneRow = {add,
                                                 U8(u8"删除(D)"),
                                                 U8(u8"修改(M)"),
                                                 U8(u8"清空(C)"),
                                                 "",
                                                 U8(u8"转编辑器"),
                                                 "",
                                                 U8(u8"机选(R)"),
                                                 "",
                                                 U8(u8"组选变单选"),
                                                 U8(u8"单选变组选"),
                                                 "",
                                                 U8(u8"打印(P)..."),
                                                 columns};
        for (Way way : {Way::RightClick, Way::MenuKey, Way::ShiftF10}) {
            SCOPED_TRACE(std::string("filled result grid, ") + Name(way));
            const CPoint at = inside(result, 60, 30);
            const auto shown = suite.Give(way, at, std::string("ctxmenu_result_rows_") + FileName(way));
            CheckPopup(shown, oneRow, at);
        }

        // The fixed conditions' list offers the lottery's conditions.
        CWnd* fixed = FindById(page, kFixedList);
        ASSERT_TRUE(fixed && fixed->IsWindowVisible()) << "固定条件 shows its list";
        {
            SCOPED_TRACE("fixed conditions' list, right click");
            const CPoint at = inside(fixed, 60, 60);
            CheckPopup(suite.Give(Way::RightClick, at, "ctxmenu_fixed_list"), {}, at);
        }

        // The recycle grid has no menu of its own; nothing pops up there, nor twice anywhere.
        CTabCtrl* tab = static_cast<CTabCtrl*>(FindById(page, kRightTab));
        CRect second;
        tab->GetItemRect(1, &second);
        tab->ClientToScreen(&second);
        suite.Click(second);
        ASSERT_TRUE(RunEventLoopUntil([&] { return recycle->IsWindowVisible(); }, 10000)) << "回收区 shows";
        suite.Settle();
        for (Way way : {Way::RightClick, Way::MenuKey, Way::ShiftF10}) {
            SCOPED_TRACE(std::string("recycle grid, ") + Name(way));
            EXPECT_TRUE(suite.Give(way, inside(recycle, 120, 120), "").empty())
                << "no menu pops up; " << g_inputLog;
        }

        // 大底对奖: its list of big bases and its result grid, both empty.
        CWnd* prize = suite.OpenEntry(U8(u8"大底对奖"));
        ASSERT_NE(prize, nullptr) << "大底对奖 shows its window";
        CWnd* bases = nullptr;
        CWnd* results = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                bases = FindById(prize, kPrizeList);
                results = FindById(prize, kPrizeGrid);
                return bases && results && bases->IsWindowVisible() && results->IsWindowVisible();
            },
            10000));
        suite.Settle();
        {
            SCOPED_TRACE("big bases' list, right click");
            const CPoint at = inside(bases, 80, 60);
            CheckPopup(suite.Give(Way::RightClick, at, "ctxmenu_prize_list"), {"", U8(u8"替换名称")}, at);
        }
        {
            SCOPED_TRACE("prize results' grid, right click");
            const CPoint at = inside(results, 80, 60);
            CheckPopup(suite.Give(Way::RightClick, at, "ctxmenu_prize_grid"), {U8(u8"设置")}, at);
        }
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}
