// The chart frame on the real host under a window manager, which gives the frame its size in its
// own time: full-screen mode and back, left in each way the user has.
#include "apps/charts/ChartPanes.h"
#include "apps/charts/ChartView.h"
#include "apps/charts/ForecastBar.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "host/HostCore.h"
#include "platform/Path.h"
#include "testing/DesktopSession.h"
#include "testing/MessageRecorder.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/Skin.h"
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

using namespace vezad;

namespace {
constexpr unsigned kFc3d = 0x11000130;

// Grabbing window 0 takes the whole screen, window manager's work included. A failed save is
// reported but does not end the test.
void SaveScreen(const std::string& name) {
    EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name).empty());
}

// Screen coordinates let the places of different windows be compared and intersected.
CRect ScreenRect(CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
}

// False at each stage where the window is not there yet (no object, no widget, no native handle),
// so it can be polled while a window is still being made.
bool Exposed(CWnd* wnd) {
    QWidget* w = wnd ? wnd->GetWidget() : nullptr;
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

// What the user sees of the chart: where the view and the status bar are on the screen, the
// forecast cell in the view's client area, and where the bar stands.
struct Sight {
    // view, status and bar are in screen coordinates, cell and client in the view's client
    // coordinates. Compare within one group only; corner is the cell's link to the screen group.
    CRect view, status, cell, client, bar;
    CPoint corner; // the cell's bottom-left corner on the screen
    int scroll = 0;
    bool fullScreen = false;
    // Compares every field, so a wait for an equal Sight also waits for the scroll position and
    // the full-screen flag.
    bool operator==(const Sight&) const = default;
};
std::string Text(const CRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}
// corner is not printed, since it follows from the cell and the view's place.
std::ostream& operator<<(std::ostream& os, const Sight& s) {
    return os << "view " << Text(s.view) << " status " << Text(s.status) << " cell " << Text(s.cell) << " in "
              << Text(s.client) << " bar " << Text(s.bar) << " scrolled to " << s.scroll
              << (s.fullScreen ? " full screen" : "");
}

// Takes all measurements in one go, so that two moments can be compared as a whole. The forecast
// bar must already exist, because its pointer is used unchecked; SetUp prepares it.
Sight Look(CMainFrame& frame) {
    Sight s;
    CVezadView* view = frame.GetView();
    s.view = ScreenRect(*view);
    s.status = ScreenRect(frame.StatusBar());
    view->ForecastCell(&s.cell);
    view->GetClientRect(&s.client);
    // Starts as a client point and is converted in place: with the client origin at (10, 50), a
    // corner of (300, 600) becomes (310, 650).
    s.corner = CPoint(s.cell.left, s.cell.bottom);
    view->ClientToScreen(&s.corner);
    s.bar = ScreenRect(*view->ForecastBar());
    s.scroll = view->GetScrollPosition().y;
    s.fullScreen = frame.IsFullScreen();
    return s;
}

// The real host over the published three-digit history, its chart frame shown maximized.
class ChartOnDesktop : public ::testing::Test {
protected:
    // Builds the chain from the bottom up: folder, host core, draws, chart application, shown
    // forecast bar. Each stage uses the one before it, and the asserts stop at the first that
    // fails.
    void SetUp() override {
        SUITE_NEEDS_REALDATA("fc3d.csv");
        m_desktop = &DesktopSession::Start();
        ASSERT_TRUE(m_desktop->Running()) << m_desktop->Reason();
        // The modules and settings must lie in the folder before the core starts, as the core is
        // given a path inside it.
        suitehost::CopyFromSuite(m_folder,
                                 {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovOther.so",
                                  "ZovGrid.so", "ZovCmd.so", "TriChart.so", "RXSystem.ini",
                                  "Data/Lottery.ini"},
                                 {"Skin", "Config", "Image"});
        skin::SetSkinFolder(m_folder.Join("Skin").c_str());
        std::vector<int> values;
        m_folder.WriteFile("history.zov", realdata::Fc3dZovText(values));
        m_core = std::make_unique<CHostCore>(FromOsPath(m_folder.Join("ZovMain")).GetString());
        ASSERT_TRUE(m_core->Start());
        ASSERT_TRUE(suitehost::SelectLottery(*m_core, kFc3d));
        ASSERT_TRUE(m_core->ImportDraws(m_folder.Join("history.zov").c_str()).ok);
        m_app = new CVezad;
        ASSERT_EQ(m_app->Initialize(&m_core->Host(), nullptr, 0, 0), 1);
        // Success here does not yet mean a usable frame, so readiness is polled, with the pointer
        // tested first because it may still be null.
        ASSERT_TRUE(RunEventLoopUntil([] { return App().mainFrame && App().mainFrame->IsReady(); }, 20000));
        m_app->Show(SW_SHOWMAXIMIZED);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Being exposed is not enough: the manager may show the frame first and enlarge it later,
        // so the width is awaited too.
        ASSERT_TRUE(RunEventLoopUntil(
            [&] { return Exposed(Frame()) && ScreenRect(*Frame()).Width() >= screen.width(); }, 20000))
            << "the manager maximizes the frame";
        int chart = -1;
        ASSERT_TRUE(SelectChartItem(Frame()->TreePane().Tree(), &chart));
        CVezadView* view = Frame()->GetView();
        ASSERT_NE(view->CurrentChart(), 0u);
        // The bar has to be made before it is shown, and from here on Look can rely on it.
        ASSERT_NE(view->PrepareForecastBar(), nullptr);
        view->ShowForecastBar();
        ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(view->ForecastBar()); }, 10000));
        ASSERT_TRUE(m_desktop->Settle());
    }
    // Also runs when SetUp stopped early, hence the null checks on the application and the core.
    // The application goes first and the core last, since the application was initialized with the
    // core's host.
    void TearDown() override {
        if (HWND frame = m_app ? m_app->GetHwnd() : nullptr)
            ::SendMessage(frame, WM_CLOSE, 0, 0);
        // The condition never holds, so this simply runs the event loop for 50 ms and lets the
        // close finish before the application is deleted.
        RunEventLoopUntil([] { return false; }, 50);
        delete m_app;
        MSG msg;
        // Takes leftover quit messages off the queue, where they could end the message loop of a
        // later test in this process.
        while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        if (m_core)
            m_core->Shutdown();
    }
    // Looked up anew on each call; null until the application has made its frame.
    static CMainFrame* Frame() { return App().mainFrame; }

    DesktopSession* m_desktop = nullptr;
    // Declared before m_core and so destroyed after it: the folder outlives the core that works in
    // it.
    CTempSuiteFolder m_folder;
    std::unique_ptr<CHostCore> m_core;
    // Owned by the fixture and deleted by hand in TearDown, ahead of the core's shutdown.
    CVezad* m_app = nullptr;
};

} // namespace

// However the user leaves full-screen mode, the maximized frame shows again what it showed before:
// the newest draws and the forecast row at the view's bottom, and the forecast bar, which the user
// has not moved, at the forecast cell inside the view, above the status bar.
TEST_F(ChartOnDesktop, LeavingFullScreenShowsTheNewestDrawsAndTheBarAtTheForecastCell) {
    CMainFrame& frame = *Frame();
    CVezadView& view = *frame.GetView();
    // The one baseline for all three ways. Each pass must bring the frame back to it, which is
    // also the starting point of the next pass.
    const Sight before = Look(frame);
    SaveScreen("chart_full_screen_before.png");
    // If the whole chart fitted, there would be nothing to scroll and a lost scroll position would
    // go unnoticed.
    ASSERT_GT(view.GetTotalSize().cy, before.client.Height()) << "the chart is higher than the view";
    // The newest draw's row and the forecast row under it are in sight, and the bar with them.
    ASSERT_GE(before.cell.top, 2 * vezad::kRowPitch);
    ASSERT_LE(before.cell.bottom, before.client.bottom);
    ASSERT_EQ(before.bar.TopLeft(), before.corner) << "the bar stands at the forecast cell";
    // The intersection equals the bar only if no part sticks out: a bar down to 700 in a view
    // ending at 680 would be cut to 680 and differ.
    ASSERT_EQ(before.bar & before.view, before.bar) << "the bar is inside the view";
    ASSERT_LE(before.bar.bottom, before.status.top) << "above the status bar";

    enum Way { byCommand, byAltEnter, byItsButton };
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"the context menu's command", byCommand},
                {"Alt+Enter", byAltEnter},
                {"the floating button", byItsButton}};
    const unsigned long frameWindow = (unsigned long)frame.GetWidget()->winId();
    // Puts the toolkit's idea of the frame's place beside the server's, so a failure shows whether
    // the two disagree.
    const auto where = [&](CMainFrame& f) {
        int x = 0, y = 0;
        m_desktop->RootPosition(frameWindow, &x, &y);
        return Text(ScreenRect(f)) + (f.IsZoomed() ? " zoomed" : "") + ", inside at (" + std::to_string(x) +
               ", " + std::to_string(y) + ") on the server, window state " +
               std::to_string(int(f.GetWidget()->windowHandle()->windowState()));
    };
    // The frame's sizes and moves, told with a failure.
    MessageRecorder sizes;
    sizes.Watch(frame.m_hWnd);
    sizes.Only({WM_SIZE, WM_MOVE});
    // The words are read as signed because a move can be negative: -8 arrives as 65528 and the
    // cast to short restores it. For WM_SIZE, wParam tells the kind of size, such as 2 for
    // maximized. The log runs on over all the ways tried so far.
    const auto sizeLog = [&] {
        std::string t;
        for (const auto& rec : sizes.Records())
            t += (rec.message == WM_SIZE ? " size " + std::to_string(rec.wParam) + ":" : " move ") +
                 std::to_string(short(LOWORD(rec.lParam))) + "x" + std::to_string(short(HIWORD(rec.lParam))) +
                 "\n";
        return t;
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        // Sent, not posted, so the mode has switched by the next line. The new size comes later
        // from the manager and is awaited below.
        frame.SendMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
        ASSERT_TRUE(frame.IsFullScreen());
        CFullScreenBar& button = frame.FullScreenBar();
        ASSERT_TRUE(RunEventLoopUntil(
            [&] { return ScreenRect(frame).Size() == frame.CurrentFullScreenRect().Size(); }, 10000))
            << "the frame covers the screen: " << where(frame) << " for "
            << Text(frame.CurrentFullScreenRect());
        ASSERT_TRUE(button.GetSafeHwnd() && button.IsFloating());
        CWnd* small = button.GetParent();
        // The result is kept so that the screenshot is saved before the assert can end the test.
        const bool shown = RunEventLoopUntil([&] { return Exposed(small); }, 10000);
        SaveScreen("chart_full_screen.png");
        ASSERT_TRUE(shown) << "the floating button shows: " << Text(ScreenRect(*small))
                           << (small->IsWindowVisible() ? " visible" : " hidden") << ", above the frame "
                           << m_desktop->IsAbove((unsigned long)small->GetWidget()->winId(), frameWindow)
                           << ", transient for the frame "
                           << (m_desktop->TransientFor((unsigned long)small->GetWidget()->winId()) ==
                               frameWindow);
        ASSERT_TRUE(m_desktop->Settle());
        switch (w.way) {
        case byCommand: // as the view's context menu item sends it
            // Posted, so it is handled only when the wait below runs the event loop.
            frame.PostMessage(WM_COMMAND, ID_FULL_SCREEN, 0);
            break;
        case byAltEnter:
            m_desktop->Activate(frameWindow);
            // Keys go to the active window; without this wait they could reach the floating
            // button's window or nothing.
            ASSERT_TRUE(RunEventLoopUntil([&] { return frame.GetWidget()->isActiveWindow(); }, 10000));
            // Alt is held down around the whole Return stroke, or the frame would see a plain
            // Return.
            m_desktop->Key("Alt_L", true);
            m_desktop->Key("Return", true);
            m_desktop->Key("Return", false);
            m_desktop->Key("Alt_L", false);
            break;
        case byItsButton: {
            CRect r;
            // The item's rectangle is relative to the button bar, while the click needs a point on
            // the screen.
            button.GetItemRect(0, &r);
            button.ClientToScreen(&r);
            m_desktop->Click(r.CenterPoint().x, r.CenterPoint().y);
            break;
        }
        }
        // Back once the manager has given the maximized frame its place again and the bar stands
        // where it stood.
        const bool back =
            RunEventLoopUntil([&] { return !frame.IsFullScreen() && Look(frame) == before; }, 15000);
        // Lets late moves by the manager arrive, so the second look below catches a frame or bar
        // that was right for a moment and then shifted.
        m_desktop->Settle();
        SaveScreen(std::string("chart_full_screen_left_") + std::to_string(int(w.way)) + ".png");
        const Sight after = Look(frame);
        // The checks from here on do not stop the test, so one failure shows the full comparison
        // and the remaining ways are still tried.
        EXPECT_TRUE(back) << "before: " << before << "\nafter:  " << after << "\nframe " << where(frame)
                          << "\n"
                          << sizeLog();
        EXPECT_FALSE(after.fullScreen);
        // Leaving the mode must restore the maximized state itself, not just a rectangle of that
        // size.
        EXPECT_TRUE(frame.IsZoomed());
        EXPECT_LE(after.cell.bottom, after.client.bottom) << "the forecast row is in sight";
        // Two row pitches above the cell's top leave room for the newest draw's row.
        EXPECT_GE(after.cell.top, 2 * vezad::kRowPitch) << "and the newest draw's row above it";
        EXPECT_EQ(after.bar.TopLeft(), after.corner) << "the bar stands at the forecast cell";
        EXPECT_EQ(after.bar & after.view, after.bar) << "inside the view";
        EXPECT_LE(after.bar.bottom, after.status.top) << "above the status bar";
        if (::testing::Test::HasFatalFailure())
            break;
    }
}
