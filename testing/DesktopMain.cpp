#include "testing/DesktopSession.h"
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// Without a desktop there is nothing these tests can look at.
class NoDesktop : public ::testing::Environment {
public:
    explicit NoDesktop(std::string reason) : m_reason(std::move(reason)) {}
    void SetUp() override { GTEST_SKIP() << "no desktop with a window manager: " << m_reason; }

private:
    std::string m_reason;
};
} // namespace

// Under LeakSanitizer: Qt's accessibility bridge on X opens the session bus, and libdbus keeps a
// buffer of it to the end. Not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The main of the desktop tests: Xvfb and openbox first, then one Qt application on them.
int main(int argc, char** argv) {
    DesktopSession& desktop = DesktopSession::Start();
    setenv("QT_QPA_PLATFORM", desktop.Running() ? "xcb" : "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!desktop.Running())
        ::testing::AddGlobalTestEnvironment(new NoDesktop(desktop.Reason()));
    return RUN_ALL_TESTS();
}
