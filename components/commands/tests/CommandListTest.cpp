/*
 * Runs the settings list against a real list control: a dialog built from a template owns the
 * control, FillCommandList writes the rows and RunListItem runs the command of one. The parent
 * window has to exist before the control can be attached, and it is destroyed before the fixture's
 * shared state is cleared.
 */
#include "components/commands/SettingsList.h"
#include "components/commands/tests/CmdFixture.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseListCtrl.h"

namespace cmdtest {
namespace {

// Must be the same in the template and in SubclassDlgItem, which finds the control by it.
enum { kList = 401 };

// An application's two-column settings list.
class CommandListTest : public CmdFixture {
protected:
    void SetUp() override {
        // The command set must be ready first, since the tests fill the list from it.
        CmdFixture::SetUp();
        tpl_ = {9001,
                "list",
                0,
                0,
                200,
                200,
                WS_POPUP,
                0,
                nullptr,
                0,
                {{kList, "SysListView32", "", 5, 5, 180, 180, LVS_REPORT | WS_BORDER}}};
        parent_.CreateIndirect(&tpl_);
        ASSERT_TRUE(list.SubclassDlgItem(kList, &parent_));
        list.InsertColumn(0, "设置", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "值", LVCFMT_LEFT, 90);
    }
    void TearDown() override {
        parent_.DestroyWindow();
        CmdFixture::TearDown();
    }

    CBaseListCtrl list;

private:
    DialogTemplate tpl_;
    CDialog parent_;
};

TEST_F(CommandListTest, FillWritesRowsWithCommandNumbersAndColours) {
    // The upper 16 bits hold the ball set: 0x20000 / 65536 = 2, and the lower half, the machine,
    // is 0. Row 3 therefore shows only the ball set.
    host.config.PutLotteryValue<uint32_t>(CFG_MACHINE_BALL, 0x20000);
    list.InsertItem(0, "old row");
    int rows = set.FillCommandList(&list);
    ASSERT_EQ(rows, 13);
    EXPECT_EQ(list.GetItemCount(), 13) << "the old rows are gone";
    EXPECT_EQ(std::string(list.GetItemText(0, 0)), "当前彩票");
    EXPECT_EQ(std::string(list.GetItemText(0, 1)), "福彩3D");
    // A row carries its command number as item data, and it differs from the row index: row 3
    // holds 5.
    EXPECT_EQ(list.GetItemData(3), 5u);
    EXPECT_EQ(std::string(list.GetItemText(3, 1)), "2 球");
    COLORREF text = 0, back = 0, selected = 0;
    ASSERT_TRUE(list.GetCellColors(3, 1, text, back, selected));
    // COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
    EXPECT_EQ(text, 0x0000FFu);
    EXPECT_EQ(selected, 0x0000FFu);
    ASSERT_TRUE(list.GetCellColors(0, 1, text, back, selected));
    EXPECT_EQ(text, 0xFF0000u) << "plain: blue text";

    host.record.clear();
    // Rows count from 0, so 12 is the last of 13. Both calls return 0, and only the record tells
    // whether a command ran.
    EXPECT_EQ(set.RunListItem(&list, 12), 0);
    EXPECT_EQ(host.record, (Record{"host.RunCommand(Set0To9Div2)"}));
    host.record.clear();
    EXPECT_EQ(set.RunListItem(&list, 13), 0);
    EXPECT_TRUE(host.record.empty()) << "a row that does not exist runs nothing";
}

} // namespace
} // namespace cmdtest
