// The suite's two frames, opened from the launcher on the real host, under a window manager.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/ZovMainApp.h"
#include "host/tests/SuiteFolder.h"
#include "interfaces/HostServices.h"
#include "platform/CommonDialogs.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseMenuBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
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
#include <gtest/gtest.h>
#include <string>

namespace {

CBaseMenuBar* FindMenuBar(CWnd* wnd) {
    for (CWnd* c = wnd ? wnd->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT)) {
        if (auto* bar = dynamic_cast<CBaseMenuBar*>(c))
            return bar;
        if (CBaseMenuBar* below = FindMenuBar(c))
            return below;
    }
    return nullptr;
}

std::string Plain(const CString& text) {
    std::string s;
    for (const char* p = text.GetString(); *p; ++p)
        if (*p != '&')
            s += *p;
    return s;
}

enum class Close { byEscape, byClickOnItsItem };

// Clicks item `index` of the bar as a user does and tells whether its popup dropped down (shown
// and exposed under the menu's item); the popup is then closed, and stays closed.
bool DropsDown(DesktopSession& desktop, CBaseMenuBar* bar, size_t index, Close close,
               const std::string& shot) {
    CRect r = bar->GetItems()[index].rect;
    bar->ClientToScreen(&r);
    bool dropped = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (dropped || !popup || !popup->windowHandle() || !popup->windowHandle()->isExposed())
            return;
        // A busy machine may show the popup before it has its place: looked at again next time.
        if (popup->geometry().left() != r.left)
            return;
        dropped = true;
        if (!shot.empty())
            SaveScreen(shot);
        if (close == Close::byEscape) {
            desktop.Key("Escape", true);
            desktop.Key("Escape", false);
        } else {
            // The user looks at the menu before clicking its title again: whether a busy machine
            // makes that click a double click of the one that opened it is no part of the test.
            QElapsedTimer looking;
            looking.start();
            const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            RunEventLoopUntil([&] { return looking.elapsed() > interval + 100; }, interval + 500);
            desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
        }
    });
    watch.start(20);
    desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
    RunEventLoopUntil([&] { return dropped && !QApplication::activePopupWidget(); }, 3000);
    watch.stop();
    desktop.Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the popup was closed and stays so";
    EXPECT_FALSE(bar->IsPopupOpen());
    // Whatever dropped down is closed before the next click.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    desktop.Settle();
    return dropped;
}

// Every menu of the frame's bar drops down at a click, again at a click right after the Escape
// that closed it with the pointer still on the item, and after a click on the item closed it.
void ClickEveryMenu(DesktopSession& desktop, HWND frame, const char* shotPrefix) {
    CWnd* wnd = CWnd::FromHandle(frame);
    ASSERT_TRUE(RunEventLoopUntil([&] { return wnd->GetWidget()->windowHandle()->isExposed(); }, 5000));
    // A frame makes its bars at its first show, which comes after the window shows.
    CBaseMenuBar* bar = nullptr;
    ASSERT_TRUE(RunEventLoopUntil([&] { return (bar = FindMenuBar(wnd)) != nullptr; }, 10000));
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();
    ASSERT_FALSE(bar->GetItems().empty());
    for (size_t i = 0; i < bar->GetItems().size(); ++i) {
        const std::string name = Plain(bar->GetItems()[i].text);
        SCOPED_TRACE(name);
        EXPECT_TRUE(
            DropsDown(desktop, bar, i, Close::byEscape, i == 0 ? std::string(shotPrefix) + "_menu.png" : ""))
            << "a click on " << name << " drops its menu down";
        EXPECT_TRUE(DropsDown(desktop, bar, i, Close::byClickOnItsItem, ""))
            << "and so does the next click, after Escape; a click on the item closes it";
        EXPECT_TRUE(DropsDown(desktop, bar, i, Close::byEscape, "")) << "and the click after that";
    }
}

// The popup on the screen, exposed and dropped down under the bar's item, else null.
QMenu* PopupUnder(CBaseMenuBar* bar, size_t index) {
    CRect r = bar->GetItems()[index].rect;
    bar->ClientToScreen(&r);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup || !popup->windowHandle() || !popup->windowHandle()->isExposed() ||
        popup->geometry().left() != r.left)
        return nullptr;
    return popup;
}

// With one title's popup open, a single jump of the pointer onto another title opens that title's
// popup; once it is closed with Escape, a click on the first title opens its popup again.
void JumpBetweenTitles(DesktopSession& desktop, HWND frame, size_t from, size_t to, const std::string& shot) {
    CWnd* wnd = CWnd::FromHandle(frame);
    CBaseMenuBar* bar = nullptr;
    ASSERT_TRUE(RunEventLoopUntil([&] { return (bar = FindMenuBar(wnd)) != nullptr; }, 10000));
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();
    ASSERT_GT(bar->GetItems().size(), std::max(from, to));
    const auto centre = [&](size_t index) {
        CRect r = bar->GetItems()[index].rect;
        bar->ClientToScreen(&r);
        return r.CenterPoint();
    };
    // The popups run their own loops: the steps are taken from a timer inside them.
    enum { firstDown, jumped, closed } stage = firstDown;
    int openAfterJump = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (stage == firstDown && PopupUnder(bar, from)) {
            stage = jumped;
            desktop.Settle();
            desktop.MoveMouse(centre(to).x, centre(to).y);
        } else if (stage == jumped && PopupUnder(bar, to)) {
            stage = closed;
            openAfterJump = bar->GetOpenIndex();
            SaveScreen(shot);
            desktop.Key("Escape", true);
            desktop.Key("Escape", false);
        }
    });
    watch.start(20);
    desktop.Click(centre(from).x, centre(from).y);
    RunEventLoopUntil([&] { return stage == closed && !QApplication::activePopupWidget(); }, 5000);
    watch.stop();
    EXPECT_NE(stage, firstDown) << "the click dropped the first title's popup down";
    EXPECT_EQ(stage, closed) << "the jump onto the other title opened its popup";
    EXPECT_EQ(openAfterJump, int(to));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    desktop.Settle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->IsPopupOpen()) << "Escape over the title closed it for good";
    EXPECT_TRUE(DropsDown(desktop, bar, from, Close::byEscape, ""))
        << "the next click on the first title opens it";
}

// Runs the host with its launcher; opens the application of `button` and hands its frame to check.
void WithFrame(const char* module, int button, int which, const std::function<void(HWND)>& check) {
    hosttest::SuiteFolder suite;
    ASSERT_TRUE(suite.Copy(module));
    for (const char* file : {"ZovCode.so", "ZovOther.so", "ZovGrid.so", "ZovCmd.so", "TriChart.so"})
        suite.Copy(file);
    std::error_code ec;
    for (const char* folder : {"Skin", "Image", "Config"})
        std::filesystem::copy(
            std::string(std::getenv("SUITE_DIR")) + "/" + folder, suite.Path(folder),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    QTemporaryDir locks;
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        ran = true;
        DialogDriver launcher(dlg);
        launcher.Click(button);
        HWND frame = nullptr;
        EXPECT_TRUE(launcher.RunUntil(
            [&] {
                frame = app.Core()->Host().GetWindow(which);
                return frame && ::IsWindowVisible(frame);
            },
            20000));
        if (frame)
            check(frame);
        if (::IsWindow(frame))
            ::PostMessage(frame, WM_CLOSE, 0, 0);
        launcher.RunUntil([&] { return !app.Core()->Host().GetWindow(which); }, 10000);
        launcher.Click(CLauncherDlg::IDC_EXIT);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}

} // namespace

TEST(FrameMenusDesktop, EveryMenuOfThePickingFrameDropsDown) {
    DesktopSession& desktop = DesktopSession::Start();
    WithFrame("Zaruze.so", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING,
              [&](HWND frame) { ClickEveryMenu(desktop, frame, "desktop_picking"); });
}

TEST(FrameMenusDesktop, EveryMenuOfTheChartFrameDropsDown) {
    DesktopSession& desktop = DesktopSession::Start();
    WithFrame("Vezad.so", CLauncherDlg::IDC_CHART, HOST_WND_CHART,
              [&](HWND frame) { ClickEveryMenu(desktop, frame, "desktop_chart"); });
}

TEST(FrameMenusDesktop, APointerJumpFromAnOpenPopupsTitleOpensTheOtherTitlesPopup) {
    DesktopSession& desktop = DesktopSession::Start();
    WithFrame("Zaruze.so", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING,
              [&](HWND frame) { JumpBetweenTitles(desktop, frame, 0, 2, "desktop_picking_menu_jump.png"); });
}
