#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/programs/UpgradeMainDlg.h"
#include <filesystem>
#include <gtest/gtest.h>

TEST(Upgrader, StartModes) {
    const struct {
        std::vector<const char*> args;
        int mode;
    } cases[] = {
        {{"Upgrader", "-ZOV-UPDATE"}, 0},
        {{"Upgrader", "-zov-update"}, 0},
        {{"Upgrader", "-ABNORMAL1"}, 1},
        {{"Upgrader", "-abnormal2"}, 2},
        {{"Upgrader"}, -1},
        {{"Upgrader", "-abnormal2", "x"}, -1},
        {{"Upgrader", "-netset"}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpgraderStartMode(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data())),
                  c.mode)
            << c.args.size();
}

TEST(Upgrader, MainDialogShowsTheFailurePageAndCloses) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    // No versions in RXUser.ini: the run ends at once on the failure page.
    ASSERT_TRUE(root.WriteFile("suite/RXUser.ini", "[UPDATE]\r\n"));
    CUpgradeMainDlg dlg(0, root.Join("suite/Update") + "/");
    dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
    bool checked = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        ASSERT_TRUE(driver.RunUntil([&] { return driver.Text(IDCANCEL) == "关闭"; }));
        EXPECT_EQ(driver.Text(CUpgradeMainDlg::IDC_STATUS), "更新失败！");
        EXPECT_NE(driver.Text(CUpgradeMainDlg::IDC_INFO).Find("获取升级必要的初始化信息失败！"), -1);
        EXPECT_FALSE(SaveWindowPng(d, "upgrader-main.png").empty());
        checked = true;
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(checked);
    EXPECT_EQ(dlg.Worker(), nullptr) << "closing ends and deletes the worker";
}

TEST(Upgrader, NoToTheContinueQuestionEndsWithoutARun) {
    CTempSuiteFolder root;
    std::filesystem::create_directories(root.Join("suite/Update"));
    PromptAnswerer prompts;
    prompts.Queue(IDNO);
    CUpgradeMainDlg dlg(1, root.Join("suite/Update") + "/");
    dlg.DoModal();
    EXPECT_EQ(dlg.Worker(), nullptr);
}
