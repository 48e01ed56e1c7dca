// Both frames of the suite on the real host under a window manager: which one stays in front when
// the lottery is changed from one of them, whose windows the host's own commands open, and the
// menus a frame shows once its lottery has changed.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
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
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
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
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr int kFunctionTree = 6001;
constexpr int kSystemMenu = 0, kSettingsMenu = 1, kToolsMenu = 3, kHelpMenu = 4;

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
