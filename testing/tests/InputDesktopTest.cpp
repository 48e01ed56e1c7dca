#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

// A click stays where it was given when the window manager, which sees a press first, is slow to
// pass it on: the pointer's next move waits for that.
TEST(DesktopInput, AClickReachesItsButtonWhenTheManagerIsSlowToPassItOn) {
    DesktopSession& desktop = DesktopSession::Start();
    ASSERT_TRUE(desktop.Running()) << desktop.Reason();
    QPushButton button("OK");
    button.setGeometry(200, 200, 120, 40);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    struct Releases : QObject {
        QPoint at;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::MouseButtonRelease)
                at = static_cast<QMouseEvent*>(ev)->globalPosition().toPoint();
            return false;
        }
    } release;
    button.installEventFilter(&release);
    button.show();
    ASSERT_TRUE(RunEventLoopUntil([&] { return button.windowHandle() && button.windowHandle()->isExposed(); },
                                  10000));
    ASSERT_TRUE(desktop.Settle());
    const QPoint centre = button.mapToGlobal(button.rect().center());
    desktop.MoveMouse(centre.x(), centre.y());
    ASSERT_TRUE(desktop.Settle());

    // The manager gets no time for a while, as on a machine busy with other work.
    desktop.HoldManager(true);
    std::thread busy([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        desktop.HoldManager(false);
    });
    desktop.Press();
    desktop.Release();
    desktop.MoveMouse(centre.x() + 400, centre.y() + 300);
    busy.join();
    ASSERT_TRUE(desktop.Settle());
    EXPECT_TRUE(RunEventLoopUntil([&] { return clicks == 1; }, 5000)) << "the button took the click";
    EXPECT_EQ(release.at, centre) << "the button went up where it was pressed";
}
