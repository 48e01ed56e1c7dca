/*
 * Exercises the pages for distance items by control id, under a fixture that replaces the module's
 * configuration with a fake answering only for value 1103. Text rows are read and written through
 * Rows() by item id; the any-distance item has its own pair, GetAny and ShowAny, which carries a
 * whole DistanceAnyRecord. The import buttons run with queued prompt answers and a temporary
 * folder. A last test, outside the fixture, attaches rows to a dialog without their controls.
 */
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/DistanceArrangePage.h"
#include "conditions/three/DistancePositionPage.h"
#include "conditions/three/ItemRows.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <tuple>

namespace tritest {
namespace {

using Parent = tritest::PageParent;

// Configuration value 1103 as the user set it.
class SharedOnceConfig : public condfake::FakeConfig {
public:
    int GetValue(int id, void*, int) override { return id == 1103 ? value : 0; }
    int value = 0;
};

// Points the module at config for the length of one test. The module's object outlives the
// fixture, so the old pointer must come back in TearDown, before config is destroyed.
class DistancePages : public ::testing::Test {
protected:
    void SetUp() override {
        Host(); // the module is bound before its configuration is swapped
        saved = TriSiftApp().m_config;
        TriSiftApp().m_config = &config;
    }
    void TearDown() override { TriSiftApp().m_config = saved; }
    Parent parent;
    SharedOnceConfig config;
    IConfig* saved = nullptr;
};

TEST_F(DistancePages, TextRowsOfTheDistanceAndMinMaxPages) {
    CDistancePositionPage position;
    ASSERT_TRUE(position.Create(&parent.dialog));
    position.ShowWindow(SW_SHOW);
    position.ResetControls();
    for (int id : {1203, 1204, 1205, 1157, 7180, 7194})
        EXPECT_EQ(position.IsDlgButtonChecked(id), 1u) << id;
    EXPECT_FALSE(position.GetDlgItem(9073)->IsWindowEnabled());
    DialogDriver driver(&position);
    driver.Click(7421);
    EXPECT_TRUE(position.GetDlgItem(9073)->IsWindowEnabled()) << "合值距离 row on";
    driver.SetText(9073, "0-2");
    BYTE* data = nullptr;
    ASSERT_EQ(position.Rows().GetData(5, &data), 4);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "0-2");
    ZovFree(data);
    EXPECT_EQ(position.Rows().GetTextControl(4), position.GetDlgItem(1156));
    SaveWindowPng(&position, "DistancePositionPage.png");

    CDistanceMinMaxPage minMax;
    ASSERT_TRUE(minMax.Create(&parent.dialog));
    minMax.ResetControls();
    EXPECT_EQ(minMax.IsDlgButtonChecked(1206) + minMax.IsDlgButtonChecked(1207), 2u);
    ASSERT_TRUE(minMax.Rows().Show(514, TRUE, FALSE, TRUE, reinterpret_cast<const BYTE*>("1"), 2));
    int enabled = 0, keep = 1, tolerance = 0;
    ASSERT_TRUE(minMax.Rows().GetState(514, &enabled, &keep, &tolerance));
    // The three results are packed as decimal digits: enabled 1, keep 0 and tolerance 1 make 101.
    // All three start at the opposite value, so an output left unwritten changes the sum.
    EXPECT_EQ(enabled + keep * 10 + tolerance * 100, 101);
}

TEST_F(DistancePages, AnyDistanceRecordFromAndToThePage) {
    for (int configured : {0, 1}) {
        SCOPED_TRACE(configured);
        // Set before the page is created and reset, so that the reset controls reflect it: 1132 is
        // chosen for 1, 1133 for 0.
        config.value = configured;
        CDistanceArrangePage page;
        ASSERT_TRUE(page.Create(&parent.dialog));
        page.ShowWindow(SW_SHOW);
        page.ResetControls();
        EXPECT_EQ(page.IsDlgButtonChecked(1132), UINT(configured)) << "重复数字算1个 follows 1103";
        EXPECT_EQ(page.IsDlgButtonChecked(1133), UINT(1 - configured));
        EXPECT_EQ(page.IsDlgButtonChecked(1123) + page.IsDlgButtonChecked(1128) +
                      page.IsDlgButtonChecked(1221),
                  3u);
        EXPECT_FALSE(page.GetDlgItem(1058)->IsWindowEnabled()) << "count boxes wait for the row";
        if (configured)
            SaveWindowPng(&page, "DistanceArrangePage.png");
    }
    config.value = 0;
    CDistanceArrangePage page;
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ShowWindow(SW_SHOW);
    page.ResetControls();
    DialogDriver driver(&page);
    driver.Click(1218);
    EXPECT_TRUE(page.GetDlgItem(1058)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1132)->IsWindowEnabled());
    BYTE* data = nullptr;
    driver.SetText(1219, "2");
    EXPECT_EQ(page.GetAny(&data), -1) << "no count box: no data";
    EXPECT_EQ(data, nullptr);
    driver.Click(1059); // count 2
    driver.SetText(1219, "距离");
    EXPECT_EQ(page.GetAny(&data), -1) << "a text without a digit: no data";
    // The comma, the blank and the x are dropped, leaving 25-7. That is read digit by digit, as 2
    // and the range 5-7, not as 25: distances 2, 5, 6 and 7 are marked.
    driver.SetText(1219, "2, 5-7x");
    driver.Click(1132);
    driver.Click(1223);
    ASSERT_EQ(page.GetAny(&data), 100);
    DistanceAnyRecord r;
    std::memcpy(&r, data, sizeof r);
    ZovFree(data);
    EXPECT_EQ(std::vector<BYTE>(r.distances, r.distances + 10),
              (std::vector<BYTE>{0, 0, 1, 0, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(std::vector<BYTE>(r.counts, r.counts + 4), (std::vector<BYTE>{0, 0, 1, 0}));
    EXPECT_STREQ(r.text, "25-7") << "only the digits and - are kept";
    // Each flag is one decimal digit, so 1111 means that all four are set: 1218 switched the row
    // on, keep was left as reset, 1223 and 1132 were clicked.
    EXPECT_EQ(r.enabled + r.keep * 10 + r.inTolerance * 100 + r.sharedOnce * 1000, 1111u);

    // Reopening shows the record again.
    page.ResetControls();
    // With value 1103 at 0 the reset chooses 1133, so 1132 checked below shows that the record's
    // sharedOnce wins over the configuration.
    page.ShowAny(reinterpret_cast<const BYTE*>(&r), sizeof r);
    page.UpdateControls();
    EXPECT_STREQ(driver.Text(1219), "25-7");
    EXPECT_EQ(page.IsDlgButtonChecked(1059), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(1057) + page.IsDlgButtonChecked(1058) + page.IsDlgButtonChecked(1194),
              0u);
    EXPECT_EQ(page.IsDlgButtonChecked(1132), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(1133), 0u);
    EXPECT_EQ(page.IsDlgButtonChecked(1223), 1u);
    EXPECT_TRUE(page.GetDlgItem(1194)->IsWindowEnabled());
}

TEST_F(DistancePages, ImportButtonsAddFilesAsTheFrameworkDoes) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("a.txt", "456\r\n"));
    CDistanceArrangePage page;
    ASSERT_TRUE(page.Create(&parent.dialog));
    page.ShowWindow(SW_SHOW);
    page.ResetControls();
    DialogDriver driver(&page);
    for (auto [check, button, edit] : {std::tuple{1121, 1189, 1122}, std::tuple{1126, 1190, 1127}}) {
        SCOPED_TRACE(button);
        driver.Click(check);
        ASSERT_TRUE(page.GetDlgItem(button)->IsWindowEnabled());
        PromptAnswerer prompts;
        // Queued before the click because the click itself asks for the file.
        prompts.Queue(UiAnswer{IDOK, {FromOsPath(folder.Join("a.txt"))}, 0});
        page.GetDlgItem(edit)->SetWindowText("123");
        driver.Click(button);
        CString text;
        page.GetDlgItem(edit)->GetWindowText(text);
        // The edit keeps its 123; the file's 456 follows after a blank line, and another blank
        // line ends the text.
        EXPECT_EQ(text, CString("123\r\n\r\n456\r\n\r\n"));
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].filter, CString("文本文件(*.txt)|*.txt||"));
    }
}

} // namespace
} // namespace tritest

namespace tritest {
namespace {

// Under the leak checker: the skinned controls made for ids the page lacks are freed again.
TEST(ItemRowsAttach, RowsWhoseControlsThePageLacksKeepNothing) {
    PageParent parent;
    // None of the ids 9001 to 9006 is on the dialog. Attach has to cope with that, and the row
    // must stay findable by its item id 257.
    CItemRows rows({{257, ItemRow::TEXT, 9001, {9002, 9003, 0}, 9004, 9005, 9006}});
    rows.Attach(&parent.dialog);
    EXPECT_EQ(rows.Find(257)->check, 9001u);
    EXPECT_EQ(rows.Find(258), nullptr);
}

} // namespace
} // namespace tritest
