// Both frames of the suite on the real host under a window manager: which one stays in front when
// the lottery is changed from one of them, whose windows the host's own commands open, the menus a
// frame shows once its lottery has changed, what a slip on the launcher leaves of them, and the
// chart frame taking tickets from the picking frame.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/TrayIcon.h"
#include "host/ZovMainApp.h"
#include "host/tests/SuiteFolder.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Messages.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/BaseMenuBar.h"
#include "toolkit/controls/BaseToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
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
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A rectangle in a failure's message.
static void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace {
namespace fs = std::filesystem;

constexpr int kFunctionTree = 6001;
constexpr int kSystemMenu = 0, kSettingsMenu = 1, kToolsMenu = 3, kHelpMenu = 4;
constexpr UINT kLauncherCommand = 32856; // 主控面板, in both frames' tool bars
constexpr int kGrid = 61441;             // the ticket grid of a grid window
constexpr int kMake = 1241;              // 组号缩水's "生成"
constexpr int kResultCount = 5020;       // "缩水结果：%d注", in the result grid's window
constexpr int kToChart = 5012;           // "转图表", in the result grid's window
constexpr int kBarToFilter = 3076;       // the forecast bar's "转入缩水器"
constexpr UINT kOpenForecast = 32803;    // the chart view's 打开预测号码表

unsigned long XId(CWnd* wnd) {
    return wnd && wnd->GetWidget() ? (unsigned long)wnd->GetWidget()->winId() : 0;
}

template <class T> T* FindChild(CWnd* wnd) {
    for (CWnd* c = wnd ? wnd->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT)) {
        if (auto* found = dynamic_cast<T*>(c))
            return found;
        if (T* below = FindChild<T>(c))
            return below;
    }
    return nullptr;
}

struct FrameKind {
    const char* name;
    int window;    // HOST_WND_...
    int button;    // the launcher's button opening it
    UINT download; // its tool bar's 下载数据
};
const FrameKind kPicking{"picking", HOST_WND_PICKING, CLauncherDlg::IDC_PICKING, 32779};
const FrameKind kChart{"chart", HOST_WND_CHART, CLauncherDlg::IDC_CHART, 32778};

// The host run from a copy of the built suite folder, driven from its launcher's loop.
class Suite {
public:
    Suite(DesktopSession& desktop, CZovMainApp& app, CDialog* launcher)
        : m_desktop(desktop), m_app(app), m_launcher(launcher) {}

    CZovHost& Host() { return m_app.Core()->Host(); }
    CHostCore& Core() { return *m_app.Core(); }
    CLauncherDlg* Launcher() { return static_cast<CLauncherDlg*>(m_launcher); }
    bool HasTray() { return m_app.Tray() && m_app.Tray()->IsShown(); }
    IConfig* Config() { return static_cast<IConfig*>(Host().GetInterface(HOST_SVC_CONFIG)); }
    CWnd* Frame(const FrameKind& kind) {
        HWND frame = Host().GetWindow(kind.window);
        return frame && ::IsWindow(frame) ? CWnd::FromHandle(frame) : nullptr;
    }
    void Settle() {
        m_desktop.Settle();
        QCoreApplication::processEvents();
        m_desktop.Settle();
    }

    // The launcher's button; true once the frame is on screen with its bars, in front.
    bool Open(const FrameKind& kind) {
        DialogDriver(m_launcher).Click(kind.button);
        CBaseMenuBar* bar = nullptr;
        const bool shown = RunEventLoopUntil(
            [&] {
                CWnd* frame = Frame(kind);
                return frame && frame->IsWindowVisible() && frame->GetWidget()->windowHandle() &&
                       frame->GetWidget()->windowHandle()->isExposed() &&
                       (bar = FindChild<CBaseMenuBar>(frame));
            },
            20000);
        Settle();
        return shown && Activate(Frame(kind));
    }
    bool Close(const FrameKind& kind) {
        if (CWnd* frame = Frame(kind))
            frame->PostMessage(WM_CLOSE);
        return RunEventLoopUntil([&] { return !Host().GetWindow(kind.window); }, 10000);
    }
    // The window manager activates the frame, as a click on its task-bar entry does.
    bool Activate(CWnd* frame) {
        m_desktop.Activate(XId(frame));
        const bool active = RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 5000);
        Settle();
        return active;
    }

    // The manager and the layer agree that the window is down on the taskbar, or that it is not
    // (and shown).
    bool Iconic(CWnd* wnd, bool iconic) {
        return RunEventLoopUntil(
            [&] {
                return m_desktop.Settle() && (m_desktop.WmState(XId(wnd)) == 3) == iconic &&
                       (wnd->IsIconic() != FALSE) == iconic && (iconic || wnd->IsWindowVisible());
            },
            10000);
    }
    // The manager and the layer agree on whether the frame is maximised, and on where it is.
    bool Agreed(CWnd* wnd) {
        CRect r;
        wnd->GetWindowRect(&r);
        int x = 0, y = 0;
        return m_desktop.Settle() && m_desktop.Maximized(XId(wnd)) == (wnd->IsZoomed() != FALSE) &&
               m_desktop.RootPosition(XId(wnd), &x, &y) && CPoint(x, y) == r.TopLeft();
    }
    // And that it is maximised, or that it is not.
    bool Zoomed(CWnd* wnd, bool zoomed) {
        return RunEventLoopUntil([&] { return Agreed(wnd) && (wnd->IsZoomed() != FALSE) == zoomed; }, 10000);
    }
    // A click at a point of the screen, as a hand gives it.
    void ClickAt(CPoint at) {
        m_desktop.MoveMouse(at.x, at.y);
        m_desktop.Settle();
        WaitOutDoubleClick(at);
        m_desktop.Click(at.x, at.y);
    }
    void Click(CWnd* wnd) {
        CRect r;
        wnd->GetWindowRect(&r);
        ClickAt(r.CenterPoint());
    }
    // 组号缩水 chosen in the picking frame's function tree and its 生成 clicked: the result grid's
    // window once it holds the tickets made.
    CWnd* MakeTickets() {
        CWnd* frame = Frame(kPicking);
        auto* tree = frame ? static_cast<CTreeCtrl*>(FindById(frame, kFunctionTree)) : nullptr;
        HTREEITEM entry = tree ? FindTreeItem(
                                     *tree, tree->GetRootItem(),
                                     [](const CString& text) { return Utf8(text) == U8(u8"组号缩水"); }, true)
                               : nullptr;
        if (!entry)
            return nullptr;
        tree->SelectItem(entry);
        CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        CWnd* make = nullptr;
        CWnd* results = nullptr;
        if (!RunEventLoopUntil(
                [&] {
                    make = FindById(view, kMake);
                    CWnd* grid = FindBelow(view, [](CWnd* c) {
                        return c->GetDlgCtrlID() == kGrid && c->GetParent()->IsWindowVisible();
                    });
                    results = grid ? grid->GetParent() : nullptr;
                    return make && make->IsWindowVisible() && results && results->GetDlgItem(kResultCount);
                },
                20000))
            return nullptr;
        Settle();
        Click(make);
        return RunEventLoopUntil([&] { return ResultCount(results) > 1; }, 20000) ? results : nullptr;
    }
    static int ResultCount(CWnd* results) {
        CString text;
        results->GetDlgItem(kResultCount)->GetWindowText(text);
        const std::string s = Utf8(text);
        const size_t digit = s.find_first_of("0123456789");
        return digit == std::string::npos ? 0 : std::atoi(s.c_str() + digit);
    }

    int LotteryIndex(const std::string& name) {
        auto* data = static_cast<IDataMan*>(Host().GetInterface(HOST_SVC_DATAMAN));
        for (int i = 0; data && i < Config()->GetLotteryCount(); ++i)
            if (const char* n = data->GetLotteryName(int(Config()->GetLotteryId(i)));
                n && GbkToUtf8(n) == name)
                return i;
        return -1;
    }
    // Answers the next "请选择彩票类型" with the lottery at index and 确定; owner tells whose it was.
    void ChooseLotteryNext(int index, CWnd** owner = nullptr) {
        const std::string name = GbkToUtf8(static_cast<IDataMan*>(Host().GetInterface(HOST_SVC_DATAMAN))
                                               ->GetLotteryName(int(Config()->GetLotteryId(index))));
        DialogDriver::OnNextModal([name, owner](CDialog* dlg) {
            if (owner)
                *owner = dlg->GetWindow(GW_OWNER);
            auto* list = static_cast<CListCtrl*>(FindListView(dlg));
            bool chosen = false;
            for (int i = 0; list && i < list->GetItemCount(); ++i)
                if (GbkToUtf8(list->GetItemText(i, 1).GetString()) == name) {
                    list->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                    list->SetSelectionMark(i);
                    chosen = true;
                }
            DialogDriver(dlg).Click(chosen ? IDOK : IDCANCEL);
        });
    }
    // From the launcher, before a frame is open.
    bool SwitchInLauncher(int index) {
        ChooseLotteryNext(index);
        DialogDriver(m_launcher).Click(CLauncherDlg::IDC_SELECT_LOTTERY);
        return RunEventLoopUntil([&] { return Config()->GetCurrentLottery() == index; }, 10000);
    }
    // Ctrl+L typed in the frame the user works in, the lottery chosen and 确定.
    bool SwitchByKey(CWnd* frame, int index, CWnd** owner) {
        EXPECT_EQ(CWnd::GetActiveWindow(), frame);
        ChooseLotteryNext(index, owner);
        m_desktop.Key("Control_L", true);
        m_desktop.Key("l", true);
        m_desktop.Key("l", false);
        m_desktop.Key("Control_L", false);
        const bool switched =
            RunEventLoopUntil([&] { return Config()->GetCurrentLottery() == index; }, 10000);
        Settle();
        return switched;
    }
    // 系统 → 选择彩票 in the frame, by clicks.
    bool SwitchByMenu(CWnd* frame, int index) {
        ChooseLotteryNext(index);
        EXPECT_TRUE(ClickMenuItem(frame, kSystemMenu, U8(u8"选择彩票(S)")));
        const bool switched =
            RunEventLoopUntil([&] { return Config()->GetCurrentLottery() == index; }, 10000);
        Settle();
        return switched;
    }

    // Clicks the bar's menu as a user does; once its popup is on screen under the item, runs
    // atPopup (which closes it, or leaves that to a click on one of its items). False when the
    // popup never showed.
    bool WithMenu(CWnd* frame, int menu, const std::function<void(QMenu*, CMenu*)>& atPopup) {
        CBaseMenuBar* bar = FindChild<CBaseMenuBar>(frame);
        if (!bar || menu >= int(bar->GetItems().size()))
            return false;
        CRect r = bar->GetItems()[size_t(menu)].rect;
        bar->ClientToScreen(&r);
        bool seen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (seen || !popup || !popup->windowHandle() || !popup->windowHandle()->isExposed() ||
                popup->geometry().left() != r.left)
                return;
            seen = true;
            atPopup(popup, bar->GetMenu().GetSubMenu(menu));
        });
        watch.start(20);
        // The pointer rests on the item first, as a hand brings it there.
        m_desktop.MoveMouse(r.CenterPoint().x, r.CenterPoint().y);
        m_desktop.Settle();
        WaitOutDoubleClick(r.CenterPoint());
        m_desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
        RunEventLoopUntil([&] { return seen && !QApplication::activePopupWidget(); }, 5000);
        watch.stop();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        m_desktop.Settle();
        return seen;
    }
    // The labels of the menu as its popup shows them, opened by a click and closed by Escape.
    std::vector<std::string> MenuItems(CWnd* frame, int menu, const std::string& shot) {
        std::vector<std::string> items;
        const bool opened = WithMenu(frame, menu, [&](QMenu* popup, CMenu* shown) {
            for (int i = 0; shown && i < shown->GetMenuItemCount(); ++i)
                items.push_back(shown->GetMenuState(UINT(i), MF_BYPOSITION) & MF_SEPARATOR
                                    ? std::string("-")
                                    : MenuLabel(CBaseMenu::ItemLabel(shown, i)));
            EXPECT_EQ(popup->actions().size(), qsizetype(items.size()))
                << "the popup shows every item of its menu";
            if (!shot.empty())
                SaveScreen(shot);
            m_desktop.Key("Escape", true);
            m_desktop.Key("Escape", false);
        });
        EXPECT_TRUE(opened) << "a click on the menu drops it down";
        return items;
    }
    // The item of that label clicked in the menu's popup.
    bool ClickMenuItem(CWnd* frame, int menu, const std::string& label) {
        bool clicked = false;
        WithMenu(frame, menu, [&](QMenu* popup, CMenu* shown) {
            for (int i = 0; shown && i < shown->GetMenuItemCount() && i < popup->actions().size(); ++i)
                if (MenuLabel(CBaseMenu::ItemLabel(shown, i)) == label) {
                    const QPoint at = popup->mapToGlobal(popup->actionGeometry(popup->actions()[i]).center());
                    m_desktop.MoveMouse(at.x(), at.y());
                    m_desktop.Settle();
                    m_desktop.Click(at.x(), at.y());
                    clicked = true;
                    return;
                }
            m_desktop.Key("Escape", true);
            m_desktop.Key("Escape", false);
        });
        return clicked;
    }
    // The tool bar's button of that command, clicked.
    bool ClickToolButton(CWnd* frame, UINT id) {
        auto* bar = FindChild<CBaseToolBar>(frame);
        const int index = bar ? bar->CommandToIndex(id) : -1;
        if (index < 0)
            return false;
        CRect r;
        bar->GetItemRect(index, &r);
        bar->ClientToScreen(&r);
        m_desktop.MoveMouse(r.CenterPoint().x, r.CenterPoint().y);
        m_desktop.Settle();
        WaitOutDoubleClick(r.CenterPoint());
        m_desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
        return true;
    }

private:
    // A click where the last one was waits out the double-click time, as a user's next click would.
    void WaitOutDoubleClick(CPoint at) {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        if (m_lastClick.isValid() && std::abs(at.x - m_lastAt.x) <= reach &&
            std::abs(at.y - m_lastAt.y) <= reach)
            RunEventLoopUntil([&] { return m_lastClick.elapsed() > interval + 50; }, interval + 500);
        m_lastAt = at;
        m_lastClick.start();
    }

    DesktopSession& m_desktop;
    CZovMainApp& m_app;
    CDialog* m_launcher;
    QElapsedTimer m_lastClick;
    CPoint m_lastAt;
};

// Runs the host from a copy of the whole built suite folder; script runs in its launcher's loop,
// and the frames and the host are closed after it however it ends.
void WithSuite(const std::function<void(Suite&)>& script) {
    DesktopSession& desktop = DesktopSession::Start();
    const char* built = std::getenv("SUITE_DIR");
    ASSERT_TRUE(built) << "SUITE_DIR names the built suite folder";
    hosttest::SuiteFolder folder;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(built, ec))
        fs::copy(e.path(), folder.Path(e.path().filename().c_str()),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "the built suite folder (SUITE_DIR) could not be copied";
    CZovMainApp app(folder.Program());
    QTemporaryDir locks;
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* launcher) {
        ran = true;
        Suite suite(desktop, app, launcher);
        struct Ending {
            Suite& suite;
            CDialog* launcher;
            ~Ending() {
                // A script that ended the suite itself leaves its ending to the host.
                if (suite.Launcher()->Closing())
                    return;
                suite.Close(kChart);
                suite.Close(kPicking);
                ::PostMessage(launcher->m_hWnd, WM_HOST_CLOSE, 0, 0);
            }
        } ending{suite, launcher};
        ASSERT_TRUE(RunEventLoopUntil(
            [&] { return launcher->IsWindowVisible() && launcher->GetWidget()->windowHandle()->isExposed(); },
            10000));
        suite.Settle();
        script(suite);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}

} // namespace

// With both frames open, a change of lottery made in one of them leaves that one in front and
// active: the other frame follows the change behind it.
TEST(FrameSwitchDesktop, TheFrameTheLotteryIsChangedInStaysInFront) {
    WithSuite([](Suite& suite) {
        const int count = suite.Config()->GetLotteryCount();
        ASSERT_GE(count, 2);
        const int first = suite.Config()->GetCurrentLottery(), second = (first + 1) % count;
        ASSERT_TRUE(suite.Open(kPicking));
        // The picking frame shows a page (its tree's first entry), which comes back with its lottery.
        CWnd* view = suite.Frame(kPicking)->GetDlgItem(AFX_IDW_PANE_FIRST);
        auto* tree = static_cast<CTreeCtrl*>(FindById(suite.Frame(kPicking), kFunctionTree));
        ASSERT_TRUE(view && tree && tree->GetChildItem(tree->GetRootItem()));
        tree->SelectItem(tree->GetChildItem(tree->GetRootItem()));
        ASSERT_TRUE(RunEventLoopUntil([&] { return ShownPage(view) != nullptr; }, 10000));
        ASSERT_TRUE(suite.Open(kChart));
        const struct {
            const FrameKind* in;
            int to;
        } steps[] = {{&kChart, second}, {&kChart, first}, {&kPicking, second}, {&kChart, first}};
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.in->name) + " to " + std::to_string(step.to));
            CWnd* working = suite.Frame(*step.in);
            CWnd* other = suite.Frame(step.in == &kChart ? kPicking : kChart);
            ASSERT_TRUE(working && other);
            ASSERT_TRUE(suite.Activate(working));
            ASSERT_TRUE(DesktopSession::Start().IsAbove(XId(working), XId(other)));
            CWnd* owner = nullptr;
            ASSERT_TRUE(suite.SwitchByKey(working, step.to, &owner)) << "Ctrl+L changes the lottery";
            EXPECT_EQ(owner, working) << "the lottery list opens over the frame it was asked from";
            EXPECT_EQ(ShownPage(view) != nullptr, step.to == first)
                << "the picking frame's page is back with its lottery";
            SaveScreen("frame_switch_" + std::to_string(&step - steps) + "_" + step.in->name + ".png");
            EXPECT_TRUE(DesktopSession::Start().IsAbove(XId(working), XId(other)))
                << "the frame the user works in stays in front of the other";
            EXPECT_EQ(CWnd::GetActiveWindow(), working) << "and keeps the keyboard";
        }
    });
}

// 消息管理器, 关于 and the answer of 下载数据 belong to the frame they were asked from, whichever
// way the user asked (its menus, its tool bar), not to the launcher behind it.
TEST(FrameSwitchDesktop, TheHostsWindowsOpenOverTheFrameTheyWereAskedFrom) {
    WithSuite([](Suite& suite) {
        DesktopSession& desktop = DesktopSession::Start();
        ASSERT_TRUE(suite.Open(kPicking));
        ASSERT_TRUE(suite.Open(kChart));
        for (const FrameKind* kind : {&kPicking, &kChart}) {
            CWnd* frame = suite.Frame(*kind);
            ASSERT_TRUE(frame);
            struct Way {
                const char* name;
                bool box; // a message box, not a dialog
                std::function<bool()> ask;
            } ways[] = {
                {"tools: message manager", false,
                 [&] { return suite.ClickMenuItem(frame, kToolsMenu, U8(u8"消息管理器(M)")); }},
                {"help: about", false,
                 [&] { return suite.ClickMenuItem(frame, kHelpMenu, U8(u8"关于(A) ...")); }},
                {"system: download", true,
                 [&] { return suite.ClickMenuItem(frame, kSystemMenu, U8(u8"下载数据(D)")); }},
                {"tool bar: download", true, [&] { return suite.ClickToolButton(frame, kind->download); }},
            };
            for (const Way& way : ways) {
                SCOPED_TRACE(std::string(kind->name) + " " + way.name);
                ASSERT_TRUE(suite.Activate(frame));
                unsigned long transientFor = 1;
                bool seen = false;
                const std::string shot =
                    std::string("frame_owner_") + kind->name + "_" + std::to_string(&way - ways) + ".png";
                QTimer watch; // a message box is the layer's own widget
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* box = qobject_cast<QMessageBox*>(w); !seen && box && box->isVisible() &&
                                                                       box->windowHandle() &&
                                                                       box->windowHandle()->isExposed()) {
                            seen = true;
                            desktop.Settle();
                            transientFor = desktop.TransientFor((unsigned long)box->winId());
                            SaveScreen(shot);
                            ClickWidget(box->buttons().first());
                        }
                });
                if (way.box)
                    watch.start(20);
                else
                    DialogDriver::OnNextModal([&](CDialog* dlg) {
                        seen = RunEventLoopUntil(
                            [&] { return dlg->GetWidget()->windowHandle()->isExposed(); }, 5000);
                        desktop.Settle();
                        transientFor = desktop.TransientFor(XId(dlg));
                        SaveScreen(shot);
                        dlg->EndDialog(IDCANCEL);
                    });
                ASSERT_TRUE(way.ask()) << "the command is there to click";
                EXPECT_TRUE(
                    RunEventLoopUntil([&] { return seen && !QApplication::activeModalWidget(); }, 10000))
                    << "its window showed and closed";
                watch.stop();
                if (!way.box && !seen)
                    DialogDriver::OnNextModal([](CDialog* dlg) { dlg->EndDialog(IDCANCEL); });
                EXPECT_EQ(transientFor, XId(frame))
                    << "it belongs to the frame, not to the launcher ("
                    << XId(suite.Host().GetWindow(HOST_WND_LAUNCHER)
                               ? CWnd::FromHandle(suite.Host().GetWindow(HOST_WND_LAUNCHER))
                               : nullptr)
                    << ")";
            }
        }
    });
}

// A frame opened in 大乐透 and switched to 福彩3D shows the menus a frame opened in 福彩3D shows, and
// switched back those it had at first; the 设置 and 系统 menus are read as their popups show them.
TEST(FrameSwitchDesktop, AFrameShowsTheMenusOfTheLotteryItHasSwitchedTo) {
    WithSuite([](Suite& suite) {
        const int lotto = suite.LotteryIndex(U8(u8"大乐透")), digits = suite.LotteryIndex(U8(u8"福彩3D"));
        ASSERT_TRUE(lotto >= 0 && digits >= 0) << "the suite serves both lotteries";
        for (const FrameKind* kind : {&kPicking, &kChart}) {
            SCOPED_TRACE(kind->name);
            const std::string prefix = std::string("frame_menus_") + kind->name;
            auto menus = [&](const std::string& when) {
                CWnd* frame = suite.Frame(*kind);
                return std::vector<std::vector<std::string>>{
                    suite.MenuItems(frame, kSystemMenu, ""),
                    suite.MenuItems(frame, kSettingsMenu, prefix + "_" + when + ".png")};
            };
            // As opened in each lottery.
            ASSERT_TRUE(suite.SwitchInLauncher(digits));
            ASSERT_TRUE(suite.Open(*kind));
            const auto openedInDigits = menus("opened_3d");
            ASSERT_TRUE(suite.Close(*kind));
            ASSERT_TRUE(suite.SwitchInLauncher(lotto));
            ASSERT_TRUE(suite.Open(*kind));
            const auto openedInLotto = menus("opened_lotto");
            ASSERT_NE(openedInLotto, openedInDigits) << "the two lotteries have menus of their own";
            const auto& settings = openedInLotto[1];
            EXPECT_NE(std::find(settings.begin(), settings.end(), U8(u8"前后区设置")), settings.end());

            ASSERT_TRUE(suite.SwitchByMenu(suite.Frame(*kind), digits));
            EXPECT_EQ(menus("switched_3d"), openedInDigits) << "after 大乐透 → 福彩3D";
            ASSERT_TRUE(suite.SwitchByMenu(suite.Frame(*kind), lotto));
            EXPECT_EQ(menus("switched_lotto"), openedInLotto) << "and back";
            ASSERT_TRUE(suite.Close(*kind));
        }
    });
}

// With both frames open and a reduction made but not saved, a slip on the launcher of a desktop
// without a tray, Escape or its close box, puts the launcher down to the taskbar: every window
// stays, with its work, and a frame's 主控面板 brings the launcher back. 退出 still ends the suite.
TEST(FrameSwitchDesktop, ASlipOnTheLauncherWithoutATrayKeepsEveryWindowAndExitStillEnds) {
    std::vector<HWND> frames;
    WithSuite([&](Suite& suite) {
        DesktopSession& desktop = DesktopSession::Start();
        ASSERT_FALSE(suite.HasTray()) << "the desktop has no tray to hold the launcher";
        ASSERT_TRUE(suite.Open(kPicking));
        CWnd* results = suite.MakeTickets();
        ASSERT_NE(results, nullptr) << "生成 fills the result grid";
        const int made = Suite::ResultCount(results);
        ASSERT_TRUE(suite.Open(kChart));
        CLauncherDlg* launcher = suite.Launcher();
        const auto buttonOnScreen = [](CWnd* wnd, int hit) {
            CRect r;
            wnd->GetWindowRect(&r);
            return r.TopLeft() + CSkinCaption::ButtonRect(wnd, hit).CenterPoint();
        };
        const struct {
            const char* name;
            std::function<void()> slip;
        } slips[] = {
            {"Escape",
             [&] {
                 desktop.Key("Escape", true);
                 desktop.Key("Escape", false);
             }},
            {"close box", [&] { suite.ClickAt(buttonOnScreen(launcher, HTCLOSE)); }},
        };
        for (const auto& slip : slips) {
            SCOPED_TRACE(slip.name);
            ASSERT_TRUE(suite.ClickToolButton(suite.Frame(kChart), kLauncherCommand));
            ASSERT_TRUE(suite.Iconic(launcher, false)) << "主控面板 brings the launcher up";
            ASSERT_TRUE(suite.Activate(launcher));
            const std::string shot = "launcher_slip_" + std::to_string(&slip - slips);
            SaveScreen(shot + "_before.png");
            slip.slip();
            const bool down = suite.Iconic(launcher, true);
            SaveScreen(shot + ".png");
            EXPECT_TRUE(down) << "the launcher goes down to the taskbar";
            ASSERT_FALSE(launcher->Closing()) << "and the suite runs on";
            for (const FrameKind* kind : {&kPicking, &kChart}) {
                CWnd* frame = suite.Frame(*kind);
                EXPECT_TRUE(frame && frame->IsWindowVisible()) << "the " << kind->name << " frame stays";
            }
            EXPECT_EQ(Suite::ResultCount(results), made) << "with the tickets made";
        }
        ASSERT_TRUE(suite.ClickToolButton(suite.Frame(kPicking), kLauncherCommand));
        ASSERT_TRUE(suite.Iconic(launcher, false)) << "the picking frame's 主控面板 brings it up too";
        frames = {suite.Frame(kPicking)->m_hWnd, suite.Frame(kChart)->m_hWnd};
        suite.Click(launcher->GetDlgItem(CLauncherDlg::IDC_EXIT));
        EXPECT_TRUE(RunEventLoopUntil([&] { return launcher->Closing(); }, 5000)) << "退出 ends the suite";
    });
    for (HWND frame : frames)
        EXPECT_FALSE(::IsWindow(frame)) << "and every application with it";
}

// Tickets sent by 转图表 of the picking frame start the chart frame maximised, as it is made, and
// leave a chart frame the user has restored (800 x 600) at that size, however it was restored. The
// forecast bar shows them at the forecast cell of the layout the frame has then: where the view's
// 打开预测号码表 puts it.
TEST(FrameSwitchDesktop, TicketsSentToTheChartFrameKeepItsSizeAndShowAtTheForecastCell) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    WithSuite([](Suite& suite) {
        DesktopSession& desktop = DesktopSession::Start();
        const int digits = suite.LotteryIndex(U8(u8"福彩3D"));
        ASSERT_GE(digits, 0) << "the suite serves 福彩3D";
        if (suite.Config()->GetCurrentLottery() != digits) {
            ASSERT_TRUE(suite.SwitchInLauncher(digits));
        }
        QTemporaryDir work;
        const std::string history = work.filePath("fc3d.zov").toStdString();
        std::vector<int> values;
        std::ofstream(history, std::ios::binary) << realdata::Fc3dZovText(values);
        ASSERT_TRUE(suite.Core().ImportDraws(history.c_str()).ok);

        ASSERT_TRUE(suite.Open(kPicking));
        CWnd* results = suite.MakeTickets();
        ASSERT_NE(results, nullptr) << "生成 fills the result grid";
        CWnd* toChart = results->GetDlgItem(kToChart);
        ASSERT_TRUE(toChart && toChart->IsWindowVisible() && toChart->IsWindowEnabled())
            << "转图表 is offered";
        const auto forecastBar = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (CWnd* wnd = CWnd::FromWidget(w); wnd && wnd->GetDlgItem(kBarToFilter))
                    return wnd;
            return static_cast<CWnd*>(nullptr);
        };
        // 转图表 clicked in the picking frame; the chart frame once it shows the bar, and whatever
        // it asked of the manager has been done and heard of.
        const auto transfer = [&](const std::string& shot) -> CWnd* {
            if (CWnd* bar = forecastBar())
                bar->ShowWindow(SW_HIDE);
            EXPECT_TRUE(suite.Activate(suite.Frame(kPicking)));
            suite.Click(toChart);
            CWnd* bar = nullptr;
            const bool shown = RunEventLoopUntil(
                [&] {
                    bar = forecastBar();
                    return bar && bar->IsWindowVisible() && bar->GetWidget()->windowHandle() &&
                           bar->GetWidget()->windowHandle()->isExposed();
                },
                20000);
            EXPECT_TRUE(shown) << "the forecast bar shows the tickets";
            CWnd* chart = suite.Frame(kChart);
            if (!shown || !chart)
                return nullptr;
            suite.Settle();
            EXPECT_TRUE(RunEventLoopUntil([&] { return suite.Agreed(chart); }, 10000));
            SaveScreen(shot);
            CRect placed, atCell;
            bar->GetWindowRect(&placed);
            chart->GetDlgItem(AFX_IDW_PANE_FIRST)->SendMessage(WM_COMMAND, kOpenForecast, 0);
            bar->GetWindowRect(&atCell);
            EXPECT_EQ(placed, atCell) << "the bar stands at the forecast cell of the frame's layout";
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            EXPECT_TRUE(screen.contains(QRect(placed.left, placed.top, placed.Width(), placed.Height())))
                << "on the screen";
            return chart;
        };

        CWnd* chart = transfer("chart_transfer_started.png");
        ASSERT_NE(chart, nullptr);
        EXPECT_TRUE(suite.Zoomed(chart, true)) << "the chart frame starts maximised";
        const struct {
            const char* name;
            std::function<void()> restore;
        } ways[] = {
            {"its caption's restore button",
             [&] {
                 CRect r;
                 chart->GetWindowRect(&r);
                 suite.ClickAt(r.TopLeft() + CSkinCaption::ButtonRect(chart, HTMAXBUTTON).CenterPoint());
             }},
            {"the window manager, as a taskbar asks", [&] { desktop.Maximize(XId(chart), false); }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            if (!chart->IsZoomed())
                desktop.Maximize(XId(chart), true);
            ASSERT_TRUE(suite.Zoomed(chart, true));
            ASSERT_TRUE(suite.Activate(chart));
            way.restore();
            ASSERT_TRUE(suite.Zoomed(chart, false)) << "the frame is restored";
            CRect restored;
            chart->GetWindowRect(&restored);
            ASSERT_EQ(restored.Size(), CSize(800, 600)) << "to the size it had before it was maximised";

            ASSERT_EQ(transfer("chart_transfer_restored_" + std::to_string(&way - ways) + ".png"), chart);
            EXPECT_TRUE(suite.Zoomed(chart, false)) << "the frame stays restored";
            CRect now;
            chart->GetWindowRect(&now);
            EXPECT_EQ(now, restored) << "at the size and place the user gave it";
        }
    });
}
