#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include "testing/DialogDriver.h"

// Every test program runs with one Qt application, offscreen unless told otherwise. ctest hands
// the folders over in the environment; a binary started by hand falls back to the ones its build
// configured, so build/tests/X runs as it stands.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SUITE_DIR", SUITE_DIR_BUILT, 0);
    setenv("SUITE_SOURCE_DIR", SUITE_SOURCE_DIR_BUILT, 0);
    setenv("REALDATA_DIR", SUITE_REALDATA_BUILT, 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    FailOnUnhandledCommands();
    return RUN_ALL_TESTS();
}
