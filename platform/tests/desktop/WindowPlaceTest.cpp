#include "platform/Message.h"
#include "platform/Wnd.h"
#include "testing/DesktopSession.h"
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {
xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A notice of the window's place, as a manager sends one (Qt believes it).
void TellQt(QWidget* w, QPoint place) {
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = xcb_window_t(w->winId());
    e.x = int16_t(place.x());
    e.y = int16_t(place.y());
    e.width = uint16_t(w->width());
    e.height = uint16_t(w->height());
    xcb_send_event(Connection(), 0, e.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(Connection());
}

// Holds back the notices of the window's old place that come once armed, and sends one again
// after the manager's notice of the new place: a notice of the old place heard last.
struct LateNotice : QAbstractNativeEventFilter {
    QWidget* window = nullptr;
    QPoint old, moved;
    bool armed = false, sent = false;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        if (!armed || sent || type != "xcb_generic_event_t" ||
            ev->response_type != (XCB_CONFIGURE_NOTIFY | 0x80))
            return false;
        auto* notice = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
        const QPoint at(notice->x, notice->y);
        if (notice->window != xcb_window_t(window->winId()))
            return false;
        if (at == old)
            return true;
        if (at == moved) {
            sent = true;
            TellQt(window, old);
        }
        return false;
    }
};
} // namespace

// A window whose place was told to Qt at its first paint (the manager had placed it without a
// notice) and which the program moved then: on a busy machine the manager may answer the move
// before the notice of the place told reaches Qt, which then believes the old place. The window
// still ends up knowing where it is.
TEST(WindowPlace, AWindowMovedRightAfterItsPlaceWasToldKnowsWhereItIsWhateverNoticeComesLast) {
    DesktopSession& desktop = DesktopSession::Start();
    ASSERT_TRUE(desktop.Running()) << desktop.Reason();
    CWnd bar;
    ASSERT_TRUE(
        bar.CreateEx(WS_EX_TOOLWINDOW, "Bar", "预测号码", WS_POPUP, CRect(0, 0, 300, 80), nullptr, 0));
    QWidget* w = bar.GetWidget();
    const UINT show = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
    bar.SetWindowPos(nullptr, 200, 500, 0, 0, show);
    ASSERT_TRUE(RunEventLoopUntil([&] { return w->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    bar.ShowWindow(SW_HIDE);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !w->windowHandle()->isExposed(); }, 5000));
    // Qt believes the window elsewhere, so its first paint after the show tells Qt the place.
    TellQt(w, QPoint(0, 0));
    ASSERT_TRUE(RunEventLoopUntil([&] { return w->geometry().topLeft() == QPoint(0, 0); }, 5000));

    LateNotice late;
    late.window = w;
    late.old = QPoint(200, 500);
    late.moved = QPoint(260, 560);
    qApp->installNativeEventFilter(&late);
    MessageSpy previous = SetMessageSpy([&](const MSG& m, bool posted) {
        if (m.message == WM_ERASEBKGND && m.hwnd == bar.m_hWnd && !late.armed) {
            late.armed = true;
            bar.SetWindowPos(nullptr, late.moved.x(), late.moved.y(), 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (previous)
            previous(m, posted);
    });
    bar.ShowWindow(SW_SHOWNA);
    const bool heardLast = RunEventLoopUntil([&] { return late.sent; }, 5000);
    SetMessageSpy(std::move(previous));
    ASSERT_TRUE(heardLast) << "the manager answered the move";
    int x = 0, y = 0;
    EXPECT_TRUE(RunEventLoopUntil(
        [&] {
            CRect r;
            bar.GetWindowRect(&r);
            return desktop.RootPosition((unsigned long)w->winId(), &x, &y) && r.TopLeft() == CPoint(x, y) &&
                   CPoint(x, y) == CPoint(late.moved.x(), late.moved.y());
        },
        5000))
        << "the layer reports where the server has the window, where the program moved it";
    qApp->removeNativeEventFilter(&late);
    bar.DestroyWindow();
}
