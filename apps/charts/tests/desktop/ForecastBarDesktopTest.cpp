#include "apps/charts/ForecastBar.h"
#include "apps/charts/VezadApp.h"
#include "apps/charts/tests/ChartTestSupport.h"
#include "components/codedata/CodeData.h"
#include "testing/DesktopSession.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using vezad::App;

namespace {
class Frame : public CWnd {
public:
    int paints = 0;
    void OnPaint() override {
        ++paints;
        CWnd::OnPaint();
    }
};

// The draw data of a three-digit lottery the bars read, on a host that makes their lists.
struct BarHost {
    BarHost() {
        App().host = &host;
        App().drawData = &host.draws;
        charttest::ServeCodeData<CCodeData>(host);
        host.draws.m_lotteryId = 0x11000130;
        host.draws.count = 3;
        host.draws.m_min = 0;
        host.draws.m_max = 9;
    }
    ~BarHost() {
        App().host = nullptr;
        App().drawData = nullptr;
    }
    charttest::Host host;
};
} // namespace

// The bar as the user meets it on a desktop with a window manager: dragged by its background,
// over the chart frame that owns it.
TEST(ForecastBarOnTheDesktop, DraggedByItsBackgroundItMovesWithTheMouseAndKnowsItWasMoved) {
    DesktopSession& desktop = DesktopSession::Start();
    BarHost host;
    Frame frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "走势图", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(40, 40, 1040, 740), nullptr, 0));
    struct Row {
        const char* name;
        CPoint drag;
        BOOL moved;
    } rows[] = {{"a drag of 30 px", {30, -20}, FALSE}, {"a drag past 50 px", {160, 110}, TRUE}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CForecastBar bar;
        ASSERT_TRUE(bar.CreateBar(&frame));
        bar.SetWindowPos(nullptr, 200, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        QWidget* w = bar.GetWidget();
        ASSERT_TRUE(
            RunEventLoopUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000));
        ASSERT_TRUE(desktop.Settle());
        EXPECT_EQ(desktop.TransientFor((unsigned long)w->winId()), (unsigned long)frame.GetWidget()->winId())
            << "the bar stays above the chart frame";
        CRect start;
        bar.GetWindowRect(&start);
        const CPoint press(start.right - 2, start.top + 30); // the margin right of the list
        ASSERT_EQ(w->childAt(press.x - start.left, press.y - start.top), nullptr) << "background";
        // Told by the move's own messages, not by Qt's button state: the window manager's grab
        // can make Qt see the button go up before the drag is made.
        MessageRecorder rec;
        rec.Watch(bar.m_hWnd);
        rec.Only({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
        const auto last = [&rec](UINT message) {
            return !rec.Records().empty() && rec.Records().back().message == message;
        };
        bool dragged = false;
        ASSERT_TRUE(desktop.DragWhenMoving((unsigned long)w->winId(), press.x, press.y, row.drag.x,
                                           row.drag.y, [&] { return last(WM_ENTERSIZEMOVE); },
                                           [&] { return last(WM_EXITSIZEMOVE); }, {}, &dragged));
        ASSERT_TRUE(dragged);
        ASSERT_TRUE(desktop.Settle());
        QCoreApplication::processEvents();
        CRect r;
        bar.GetWindowRect(&r);
        EXPECT_EQ(r.TopLeft(), start.TopLeft() + row.drag);
        EXPECT_EQ(bar.Moved(), row.moved);
        if (row.moved) {
            // Once the frame has drawn again what the bar uncovered.
            const int painted = frame.paints;
            frame.Invalidate();
            EXPECT_TRUE(RunEventLoopUntil([&] { return frame.paints > painted; }, 5000));
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            EXPECT_FALSE(SaveImagePng(screen, "desktop_forecast_bar_dragged.png").empty());
        }
        bar.DestroyWindow();
    }
}

// The bar's tips show when the mouse rests on a control for the initial delay while the chart
// frame that owns the bar is active; the bar needs no click first, and the frame stays active.
TEST(ForecastBarOnTheDesktop, TipsShowOnHoverWhileTheChartFrameIsActive) {
    DesktopSession& desktop = DesktopSession::Start();
    BarHost host;
    Frame frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "走势图", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(40, 40, 1040, 740), nullptr, 0));
    // The frame is up where the click will find it.
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame.GetWidget()->windowHandle()->isExposed(); }, 5000));
    CForecastBar bar;
    ASSERT_TRUE(bar.CreateBar(&frame));
    bar.SetWindowPos(nullptr, 200, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    QWidget* w = bar.GetWidget();
    ASSERT_TRUE(RunEventLoopUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    CRect frameRect;
    frame.GetWindowRect(&frameRect);
    desktop.Click(frameRect.left + 700, frameRect.top + 100);
    ASSERT_TRUE(RunEventLoopUntil([&] { return QApplication::activeWindow() == frame.GetWidget(); }, 5000))
        << "a click activates the frame";
    struct Row {
        const char* name;
        UINT id;
    } rows[] = {{"添加", IDOK}, {"新号码", 3072}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // From the frame, where no tip shows.
        desktop.MoveMouse(frameRect.left + 700, frameRect.top + 100);
        ASSERT_TRUE(RunEventLoopUntil([&] { return bar.Tips().ShownBalloon() == nullptr; }, 5000));
        ASSERT_TRUE(desktop.Settle());
        QCoreApplication::processEvents();
        CRect r;
        bar.GetDlgItem(int(row.id))->GetWindowRect(&r);
        QElapsedTimer clock;
        clock.start();
        desktop.MoveMouse(r.CenterPoint().x, r.CenterPoint().y);
        ASSERT_TRUE(RunEventLoopUntil([&] { return bar.Tips().ShownBalloon() != nullptr; }, 5000));
        EXPECT_GE(clock.elapsed(), 200) << "after the initial delay";
        const QRect balloon = bar.Tips().ShownBalloon()->geometry();
        EXPECT_LE(std::abs(balloon.top() - r.CenterPoint().y), 20) << "at the spot the mouse rests on";
        EXPECT_EQ(QApplication::activeWindow(), frame.GetWidget()) << "the frame stays active";
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_FALSE(SaveImagePng(screen, std::string("desktop_forecast_bar_tip_") +
                                              (row.id == IDOK ? "add" : "edit") + ".png")
                         .empty());
    }
    bar.DestroyWindow();
}
