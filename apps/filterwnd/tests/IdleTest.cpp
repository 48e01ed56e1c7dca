// An idle filter window paints nothing and takes no processor time.
#include "apps/filterwnd/FilterWnd.h"
#include "apps/filterwnd/tests/FilterHost.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IMakeCodeWnd.h"
#include "interfaces/Messages.h"
#include "testing/IdleWatch.h"
#include "testing/RealDraws.h"
#include <gtest/gtest.h>

namespace {
using filtertest::FilterHost;

TEST(FilterWindowIdle, PaintsNothingAndTakesNoProcessorTime) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_TRUE(host.Ready());
    // Tickets in the grid: its bars are in use.
    host.Result()->Create(0, 0, 0, nullptr);
    ASSERT_EQ(host.Result()->MakeAll(0), 1000);
    host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_MADE, 0);
    IdleWatch settle(host.Window()->GetWidget());
    settle.Run(300); // what the filling asked to paint
    IdleWatch idle(host.Window()->GetWidget());
    idle.Run(2000);
    EXPECT_LE(idle.Paints(), 5) << "an idle window paints (almost) nothing: " << idle.Report();
    EXPECT_LT(idle.CpuSeconds(), 0.2) << "an idle window takes no processor time";
}

} // namespace
