/*
 * Drives the zone part of the sum page: one row of boxes serves several zone counts, and the
 * nested tab chooses which count is shown. Each tested tab keeps its own SumZoneRecord, which
 * clicks write to and a tab change loads back into the boxes. The analyser is set before the page
 * is created and supplies the zone ranges in the captions.
 */
#include "conditions/three/SumValuePage.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Parent = tritest::PageParent;

// Selects nested tab index as a click on it would: the page hears the change.
void SelectZoneTab(CSumValuePage& page, int index) {
    auto* tab = static_cast<CTabCtrl*>(page.GetDlgItem(CSumValuePage::kZoneTab));
    // SetCurSel changes the selection without sending TCN_SELCHANGE, so the notification is built
    // by hand. Without it the page would go on showing the previous tab's record.
    tab->SetCurSel(index);
    NMHDR hdr{};
    hdr.hwndFrom = tab->GetSafeHwnd();
    hdr.idFrom = UINT_PTR(CSumValuePage::kZoneTab);
    hdr.code = TCN_SELCHANGE;
    page.SendMessage(WM_NOTIFY, CSumValuePage::kZoneTab, reinterpret_cast<LPARAM>(&hdr));
}

TEST(SumValuePage, FreshPageShowsThreeZonesDisabled) {
    Parent parent;
    CSumValuePage page;
    page.SetAnalyser(&tritest::Host().parseMain);
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ShowWindow(SW_SHOW);
    page.ResetControls();
    DialogDriver driver(&page);
    for (int id : {1051, 1063, 7331, 1157, 1173})
        EXPECT_EQ(page.IsDlgButtonChecked(id), 1u) << id;
    EXPECT_EQ(page.IsDlgButtonChecked(1162), 0u);
    for (int id : {1163, 1164, 1165}) {
        EXPECT_TRUE(page.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    for (int id : {1166, 1170, 1174})
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    // Captions from the analyser's zones of the sums 0-27, not from the template.
    uint32_t first = tritest::Host().parseMain.GetSumZone(3, 1);
    char expected[32];
    // The zone's first sum is in the low word and its last in the high word: 0x00080000 would read
    // 0-8.
    std::snprintf(expected, sizeof expected, "1分区[%d-%d]", int(first & 0xFFFF), int(first >> 16));
    EXPECT_STREQ(driver.Text(1163), expected);
    SaveWindowPng(&page, "SumValuePage.png");
}

TEST(SumValuePage, EachZoneCountKeepsItsOwnRecord) {
    Parent parent;
    CSumValuePage page;
    page.SetAnalyser(&tritest::Host().parseMain);
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ShowWindow(SW_SHOW);
    page.ResetControls();
    DialogDriver driver(&page);

    // Tab index i belongs to item i + 4, so index 2 is item 6 with five zones. Zone n is box 1162
    // + n, which makes 1167 the last visible one.
    SelectZoneTab(page, 2); // 5分区
    EXPECT_TRUE(page.GetDlgItem(1167)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(1168)->IsWindowVisible());
    driver.Click(1162);
    EXPECT_TRUE(page.GetDlgItem(1164)->IsWindowEnabled()) << "the row box enables the zone boxes";
    driver.Click(1164);
    driver.Click(1166);
    const SumZoneRecord* r = page.Zone(6);
    const BYTE* b = reinterpret_cast<const BYTE*>(r);
    // Boxes 1164 and 1166 are zones 2 and 4. Zones start at byte 3, so bytes 4 and 6 are set.
    EXPECT_EQ(std::vector<BYTE>(b, b + 12), (std::vector<BYTE>{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
    // The unary plus turns the BYTE into an int, so a failure prints a number and not a character.
    EXPECT_EQ(+page.Zone(4)->enabled, 0) << "the three-zone record is untouched";

    SelectZoneTab(page, 0);
    EXPECT_EQ(page.IsDlgButtonChecked(1162), 0u) << "the view follows the tab's own record";
    EXPECT_EQ(page.IsDlgButtonChecked(1164), 0u);
    SelectZoneTab(page, 2);
    EXPECT_EQ(page.IsDlgButtonChecked(1164) + page.IsDlgButtonChecked(1166), 2u);
    driver.Click(1172);
    driver.Click(1171);
    // r still points to the page's own record for item 6, so the clicks show through it without
    // fetching it again.
    EXPECT_EQ(+r->keep, 0);
    EXPECT_EQ(+r->inTolerance, 1);

    // A stored item is taken into its record; the three-zone view stays shown.
    const BYTE stored[12] = {1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    page.ResetControls();
    page.ShowZone(4, stored, 12);
    EXPECT_EQ(page.IsDlgButtonChecked(1162), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(1172), 1u);
    // Bytes 3 and 5 of the stored item are zones 1 and 3, hence boxes 1163 and 1165.
    EXPECT_EQ(page.IsDlgButtonChecked(1163) + page.IsDlgButtonChecked(1165), 2u);
}

} // namespace
