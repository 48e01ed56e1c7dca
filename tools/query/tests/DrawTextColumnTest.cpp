// Draws that lack the optional Sunday group, in the number query's draw column and the frames'
// status line, on the real host.
#include "interfaces/IZovPubFunc.h"
#include "tools/query/QueryWindows.h"
#include "tools/query/tests/QueryHost.h"
#include <string>

using namespace querytest;

namespace {
class SundayGroupQuery : public QueryHost {
protected:
    static void SetUpTestSuite() {
        // The older draw has a Sunday number, the newest has none (stored as 00).
        StartSuite(0x12001070, "ZOVDATA 1\r\n[12001070]\r\n"
                               "2013001,20130101,2115,03 07 12 19 25 31 + 08 + 12,\r\n"
                               "2013002,20130103,2115,01 02 03 04 05 06 + 07 + 00,\r\n");
    }
};
} // namespace

TEST_F(SundayGroupQuery, ADrawWithoutTheGroupShowsNoZeroGroup) {
    CCodeQuery c;
    Open(c, FUNC_CODE_QUERY);
    CCodeQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Grid());
    IZovGridCtrl* g = w->Grid();
    ASSERT_EQ(g->GetRowCount(), 2);
    const int col = w->Results().drawColumn;
    EXPECT_STREQ(g->GetCellText(0, col, nullptr), "03 07 12 19 25 31 + 08 + 12")
        << "the draw with the group shows it";
    EXPECT_STREQ(g->GetCellText(1, col, nullptr), "01 02 03 04 05 06 + 07") << "no group of zeros";

    auto* pub = static_cast<IZovPubFunc*>(Host()->GetInterface(HOST_SVC_PUBFUNC));
    ASSERT_TRUE(pub);
    char line[DRAWINFO_TEXT_SIZE] = {}, next[DRAWINFO_NEXT_SIZE] = {};
    pub->FormatDrawInfo(line, next);
    const std::string status = line;
    EXPECT_NE(status.find("奖号 01 02 03 04 05 06 + 07"), std::string::npos) << status;
    EXPECT_EQ(status.find("+ 00"), std::string::npos) << "the status line shows no group of zeros: " << status;
}
