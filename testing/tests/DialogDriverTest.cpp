#include "testing/DialogDriver.h"
#include "platform/Dialog.h"
#include "testing/tests/OwnProgram.h"
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// Run only by the test below, in a program of its own: the dialog's script fails an assertion
// before it ends the dialog; ten seconds later the dialog is cancelled all the same.
TEST(DialogDriver, DISABLED_AScriptThatFailsAnAssertion) {
    const DialogTemplate tpl{7302, "和值条件设置", 0, 0, 300, 200, DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                             0,    "宋体",         9, {}};
    CDialog dialog(tpl, nullptr);
    DialogDriver::OnNextModal([](CDialog* d) {
        QTimer::singleShot(10000, d->GetWidget(), [d] { d->EndDialog(IDCANCEL); });
        ASSERT_TRUE(false) << "a state that never came";
    });
    std::printf("the dialog ended with %ld\n", long(dialog.DoModal()));
}

// A modal script stopped by a failed assertion leaves no dialog open that nobody would end: the
// test fails at once instead of waiting for good.
TEST(DialogDriver, AScriptStoppedByAFailedAssertionEndsItsDialog) {
    int status = 0;
    const std::string said =
        RunOwnProgram("", "--gtest_also_run_disabled_tests --gtest_filter=DialogDriver.DISABLED_*", &status);
    EXPECT_NE(said.find("a state that never came"), std::string::npos) << said;
    EXPECT_NE(said.find("the dialog ended with " + std::to_string(IDABORT)), std::string::npos)
        << "ended when the script stopped, not by the fallback\n"
        << said;
}
