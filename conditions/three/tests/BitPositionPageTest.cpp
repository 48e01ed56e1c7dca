/*
 * Drives the two pages by control id inside a parent dialog and compares what the screen shows
 * with what Rows() gives for an item id. Data goes both ways: clicks and typed text come back as
 * bytes from GetData, and stored bytes go in through Show, followed by UpdateControls. Each test
 * calls ResetControls after Create and before it looks at a control. A buffer from GetData belongs
 * to the caller, who frees it with ZovFree.
 */
#include "conditions/three/BitPositionPage.h"
#include "conditions/three/SumTailPage.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include "interfaces/ConditionRecords.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Parent = tritest::PageParent;

TEST(BitPositionPage, FreshPageChoosesTheDefaultsAndDisablesEveryRow) {
    Parent parent;
    CBitPositionPage page;
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ShowWindow(SW_SHOW);
    page.ResetControls();
    for (int id : {1051, 1053, 1055, 1063, 1064, 1043, 1073, 1080, 1087, 1097, 1104})
        EXPECT_EQ(page.IsDlgButtonChecked(id), 1u) << id << " is chosen";
    for (int id : {1046, 1052, 1057, 1070, 1065, 1089, 1106})
        EXPECT_EQ(page.IsDlgButtonChecked(id), 0u) << id << " is clear";
    // 1051 and 1043 are chosen above and still disabled here: a choice keeps its mark while its
    // row is off.
    for (int id : {1051, 1039, 1149, 1043, 1045, 1070, 1106})
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id << " waits for its row";
    int enabled = -1, keep = -1, tolerance = -1;
    ASSERT_TRUE(page.Rows().GetState(7, &enabled, &keep, &tolerance));
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(keep, 1);
    SaveWindowPng(&page, "BitPositionPage.png");
}

TEST(BitPositionPage, RowsShowAndGiveTheirItems) {
    Parent parent;
    CBitPositionPage page;
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ResetControls();
    DialogDriver driver(&page);

    driver.Click(1046); // 奇偶 on
    EXPECT_TRUE(page.GetDlgItem(1052)->IsWindowEnabled()) << "the row's controls follow its box";
    driver.Click(1052); // 偶数
    BYTE* data = nullptr;
    ASSERT_EQ(page.Rows().GetData(1, &data), 2);
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(data[1], 1);
    ZovFree(data);

    // 升平降 with 升码 and 降码, excluded: bytes 1, 0, 1 in data order.
    driver.Click(1069);
    driver.Click(1070);
    driver.Click(1071);
    driver.Click(1074);
    // All three start at the opposite of the expected value, so an output that GetState left
    // unwritten would fail its check.
    int enabled = 0, keep = 1, tolerance = 1;
    ASSERT_TRUE(page.Rows().GetState(7, &enabled, &keep, &tolerance));
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(keep, 0);
    EXPECT_EQ(tolerance, 0);
    ASSERT_EQ(page.Rows().GetData(7, &data), 3);
    EXPECT_EQ(std::vector<BYTE>(data, data + 3), (std::vector<BYTE>{1, 0, 1}));
    ZovFree(data);

    driver.Click(1038); // 包含数字 on with an empty edit: no data
    EXPECT_EQ(page.Rows().GetData(6, &data), -1);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(page.Rows().GetTextControl(6), page.GetDlgItem(1039));
    driver.SetText(1039, "1,3-5");
    // Six bytes are the five characters of 1,3-5 and the terminating zero, which is why the buffer
    // can be read as a C string.
    ASSERT_EQ(page.Rows().GetData(6, &data), 6);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "1,3-5");
    ZovFree(data);

    // Shown again from stored items.
    page.ResetControls();
    // {0, 1} is what GetData gave above for 偶数, so showing it must check 1052 and clear 1051,
    // which the reset had chosen.
    const BYTE odd[2] = {0, 1}, route[3] = {1, 0, 1};
    ASSERT_TRUE(page.Rows().Show(1, TRUE, TRUE, TRUE, odd, 2));
    ASSERT_TRUE(page.Rows().Show(4, FALSE, FALSE, FALSE, route, 3));
    ASSERT_TRUE(page.Rows().Show(6, TRUE, TRUE, FALSE, reinterpret_cast<const BYTE*>("7-9"), 4));
    // The enabled state is looked at only after this call: item 4 was shown as off, so its 1057 is
    // checked and yet disabled.
    page.UpdateControls();
    EXPECT_EQ(page.IsDlgButtonChecked(1052), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(1051), 0u) << "one radio of a pair";
    EXPECT_EQ(page.IsDlgButtonChecked(1089), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(1049), 0u) << "a disabled item keeps its values";
    EXPECT_EQ(page.IsDlgButtonChecked(1057) + page.IsDlgButtonChecked(1059), 2u);
    EXPECT_EQ(page.IsDlgButtonChecked(1065), 1u);
    EXPECT_FALSE(page.GetDlgItem(1057)->IsWindowEnabled());
    EXPECT_STREQ(driver.Text(1039), "7-9");
    EXPECT_FALSE(page.Rows().Show(12, TRUE, TRUE, TRUE, odd, 2)) << "no such row";
}

TEST(BitPositionPage, SumTailPageHasTheFirstSixRows) {
    Parent parent;
    CSumTailPage page;
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ResetControls();
    EXPECT_NE(page.GetDlgItem(1154), nullptr);
    EXPECT_EQ(page.GetDlgItem(1056), nullptr);
    EXPECT_EQ(page.GetDlgItem(1069), nullptr) << "no three-state rows";
    EXPECT_STREQ(DialogDriver(&page).Text(1038), "合值");
    SaveWindowPng(&page, "SumTailPage.png");
}

} // namespace
