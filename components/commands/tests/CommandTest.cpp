/*
 * Runs commands by name and checks what they store, reload, announce or open. Each test prepares
 * the host's fields and the dialog answers, calls RunCommand and compares the record or the
 * prompts. The result tells whether a command took the call, not whether anything changed: a
 * cancelled dialog still gives 1, and an unknown name gives 0. The help tests work on real files
 * in a folder named by the configuration.
 */
#include "components/commands/tests/CmdFixture.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/TempSuiteFolder.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cmdtest {
namespace {

// Each settings command confirmed with a change: what it stores, how it reloads and in which
// order the host hears of it.
TEST_F(CmdFixture, SettingsCommandsStoreReloadAndNotifyInOrder) {
    // The rows share one host and run in order, so what one stores is there for the next.
    // SetDataSource leaves 5 behind, and SetProduct further down then notifies without a reload.
    struct Row {
        const char* name;
        CmdDialog dialog;
        std::function<void(DialogRequest&)> change;
        Record expected;
    } rows[] = {
        {"SetMachineBall",
         CmdDialog::MachineBall,
         [](DialogRequest& r) {
             // value is the machine and second the ball set; they are stored together as 1 × 65536
             // + 2 = 0x10002. keep goes to a flag under the same number, written before the value.
             r.value = 2;
             r.second = 1;
             r.keep = TRUE;
         },
         {"cfg.SetFlag(230,1)", "cfg.SetLotteryValue(230)", "data.Reload(0x30)", "host.D", "host.S"}},
        {"SetTestCode",
         CmdDialog::TestNumber,
         [](DialogRequest& r) { r.value = 1; },
         {"cfg.SetFlag(231,0)", "cfg.SetLotteryValue(231)", "data.Reload(0x40)", "host.D", "host.S"}},
        {"SetDataRange",
         CmdDialog::DataRange,
         [](DialogRequest&) {},
         {"data.Reload(0x1)", "host.D", "host.S"}},
        {"SetDataDiv",
         CmdDialog::DataInterval,
         [](DialogRequest& r) {
             r.interval.mode = 1;
             r.keep = TRUE;
         },
         {"cfg.SetFlag(233,1)", "cfg.SetLotteryValue(233)", "data.Reload(0x2)", "host.D", "host.S"}},
        {"SetDataOrder",
         CmdDialog::DataOrder,
         [](DialogRequest& r) { r.value = 0x01020001; },
         {"cfg.SetFlag(4014,0)", "cfg.SetValue(4014,16908289)", "data.Reload(0x4)", "host.D", "host.S"}},
        {"SetDataFilter",
         CmdDialog::DrawFilter,
         [](DialogRequest&) {},
         {"data.Reload(0x100)", "host.D", "host.S"}},
        {"SetDataSource",
         CmdDialog::DataSource,
         [](DialogRequest& r) {
             r.value = 5;
             r.keep = TRUE;
         },
         {"cfg.SetFlag(4015,1)", "cfg.SetValue(4015,5)", "data.Reload(0x80)", "host.D", "host.S"}},
        {"SetRWL",
         CmdDialog::HotPeriods,
         [](DialogRequest& r) { r.value = 30; },
         {"cfg.SetValue(4001,30)", "host.D", "host.S"}},
        {"SetProduct", CmdDialog::Product, [](DialogRequest&) {}, {"host.D", "host.S"}},
        {"Set0To9Div4",
         CmdDialog::Partitions,
         [](DialogRequest& r) { EXPECT_EQ(r.second, 4); },
         {"host.D", "host.S"}},
        {"SetFormulaMode", CmdDialog::FormulaMode, [](DialogRequest&) {}, {"host.S"}},
        {"InputData", CmdDialog::DrawList, [](DialogRequest&) {}, {"data.Reload(0x0)", "host.D"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.record.clear();
        // The confirmed run comes first and the cancelled one second, so the checks after the loop
        // also show that cancelling did not undo a stored value.
        Confirm(row.dialog, row.change);
        EXPECT_EQ(set.RunCommand(row.name, 0), 1);
        EXPECT_EQ(host.record, row.expected);

        host.record.clear();
        Cancel(row.dialog);
        EXPECT_EQ(set.RunCommand(row.name, 0), 1);
        EXPECT_TRUE(host.record.empty()) << "a cancelled dialog stores, reloads and announces nothing";
    }
    EXPECT_EQ(host.config.LotteryValue<uint32_t>(CFG_MACHINE_BALL), 0x10002u) << "ball set x 65536 + machine";
    EXPECT_EQ(host.config.LotteryValue<int32_t>(CFG_TEST_NUMBER), 1);
}

TEST_F(CmdFixture, DialogsOpenWithTheStoredValues) {
    host.config.PutLotteryValue<uint32_t>(CFG_MACHINE_BALL, 0x20001);
    host.config.flags[CFG_MACHINE_BALL] = 1;
    host.config.plain[CFG_HOT_PERIODS] = 25;
    host.config.systemPlain[CFG_HOT_PERIODS] = 20;
    DialogRequest seen;
    // Copies the request as the dialog would receive it, then cancels, so looking at one dialog
    // cannot change what the next one is opened with.
    auto look = [&seen](DialogRequest& r) {
        seen = r;
        return IDCANCEL;
    };
    App().dialogs[int(CmdDialog::MachineBall)] = look;
    set.RunCommand("SetMachineBall", 0);
    // 0x20001 splits into machine 1, the low half, and ball set 0x20001 / 65536 = 2. The unary
    // plus passes a temporary to EXPECT_EQ, not a reference to the field.
    EXPECT_EQ(+seen.value, 1);
    EXPECT_EQ(seen.second, 2);
    EXPECT_EQ(+seen.keep, TRUE);

    App().dialogs[int(CmdDialog::TestNumber)] = look;
    set.RunCommand("SetTestCode", 0);
    // No test number was put into the configuration, and the double then leaves the output
    // untouched, so the -1 does not come from stored data.
    EXPECT_EQ(+seen.value, -1) << "a lottery without a test number setting opens with 'not set'";

    App().dialogs[int(CmdDialog::HotPeriods)] = look;
    set.RunCommand("SetRWL", 0);
    EXPECT_EQ(+seen.value, 25);
    EXPECT_EQ(seen.second, 20) << "the system value is the dialog's default";
}

TEST_F(CmdFixture, ProductReloadsOnlyUnderThePositionalProductSource) {
    Confirm(CmdDialog::Product, [](DialogRequest&) {});
    // With source 4, SetProduct reloads with 0x80, the same mask SetDataSource uses, and does so
    // before the notifications.
    host.config.plain[CFG_DATA_SOURCE] = 4;
    set.RunCommand("SetProduct", 0);
    EXPECT_EQ(host.record, (Record{"data.Reload(0x80)", "host.D", "host.S"}));
}

TEST_F(CmdFixture, UnknownNamesAndDialogsNotBuiltYet) {
    // 0 means that no command has this name; SetDataOrder in its proper spelling is a known one.
    EXPECT_EQ(set.RunCommand("setdataorder", 0), 0) << "names compare case-sensitively";
    EXPECT_EQ(set.RunCommand("NoSuchCommand", 0), 0);
    EXPECT_TRUE(host.record.empty());

    // Without a dialog of its own the command says so and changes nothing.
    App().dialogs[int(CmdDialog::MachineBall)] = [](DialogRequest&) {
        zovcmd::ShowNotYetAvailable();
        return IDCANCEL;
    };
    // The command is known, so the result is 1 even though its dialog could only show a message.
    EXPECT_EQ(set.RunCommand("SetMachineBall", 0), 1);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(std::string(prompts[0].caption), "提示信息");
    EXPECT_EQ(prompts[0].Icon(), MB_ICONINFORMATION);
    EXPECT_TRUE(host.record.empty());
}

TEST_F(CmdFixture, SelectionCommandsRunTheirSwitches) {
    // One lottery only: nothing opens.
    EXPECT_EQ(set.RunCommand("SelectLottery", 0), 1);
    EXPECT_TRUE(prompts.empty());

    // Choice 0 stands for no play type, which the data double records as "none".
    Confirm(CmdDialog::PlayType, [](DialogRequest& r) { r.value = 0; });
    set.RunCommand("SelectPlayType", 0);
    EXPECT_EQ(host.record,
              (Record{"host.Begin", "data.SetPlayType(none)", "host.End", "cfg.SetLotterySelection(0,0,0)"}))
        << "the chosen play type is applied even when it is the current one";

    host.record.clear();
    // Choices count from 1 because 0 means none, so 2 picks the second mode of the fixture. The
    // switch happens between Begin and End, and the selection is saved only after End, with the
    // mode as its third number.
    Confirm(CmdDialog::AnalysisMode, [](DialogRequest& r) { r.value = 2; });
    set.RunCommand("SelectAnalysisMode", 0);
    EXPECT_EQ(host.record, (Record{"host.Begin", "data.SetAnalysisMode(奖号跨度)", "host.End",
                                   "cfg.SetLotterySelection(0,0,2)"}));
}

TEST_F(CmdFixture, CodeTypeOfADigitSecondPartIsNotOffered) {
    LotteryDescription& d = host.drawData.desc;
    // A second group with option 1 could be analysed alone, as the blue ball can, but here its
    // numbers only go up to 9. The command answers with a message and no switch starts.
    d.groupCount = 2;
    d.groups[1].options = 1;
    d.groups[1].highest = 9;
    EXPECT_EQ(set.RunCommand("SelectCodeType", 0), 1);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(std::string(prompts[0].text), "暂时不提供该功能。");
    EXPECT_EQ(std::string(prompts[0].caption), "提示信息");
    EXPECT_TRUE(host.record.empty());
}

TEST_F(CmdFixture, HelpOpensOnlyAConfiguredFileOfTheInstallFolder) {
    CTempSuiteFolder folder;
    // The configured folder ends with a backslash, so a file name can be appended directly.
    host.config.installFolder = std::string(FromOsPath(folder.Path())) + "\\";
    struct Row {
        const char* name;
        const char* ini;
        intptr_t result;
        const char* opened; // file name opened, null for none
    } rows[] = {
        {"no settings file", nullptr, 0, nullptr},
        {"empty name", "[MAIN]\r\nHelpFilename=\r\n", 0, nullptr},
        {"plain name", "[MAIN]\r\nHelpFilename=Help.chm\r\n", 1, "Help.chm"},
        {"only 15 characters are read", "[MAIN]\r\nHelpFilename=ABCDEFGHIJKLMNOPQRST\r\n", 1,
         "ABCDEFGHIJKLMNO"},
        {"a path leaving the folder", "[MAIN]\r\nHelpFilename=..\\..\\x.sh\r\n", 1, nullptr},
        {"a file that is not there", "[MAIN]\r\nHelpFilename=Gone.htm\r\n", 1, nullptr},
    };
    ASSERT_TRUE(folder.WriteFile("Help.chm", "help"));
    // The name is the first 15 letters of the 20 in the settings file, so the shortened name leads
    // to a file that exists.
    ASSERT_TRUE(folder.WriteFile("ABCDEFGHIJKLMNO", "help"));
    // Hides the fixture's member of the same name; the checks below read the prompts this object
    // has seen.
    PromptAnswerer prompts;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        opened.clear();
        if (row.ini) {
            ASSERT_TRUE(folder.WriteFile("RXSystem.ini", row.ini));
        }
        EXPECT_EQ(set.RunCommand("Help", 0), row.result);
        if (row.opened)
            EXPECT_EQ(opened, (std::vector<std::string>{folder.Join(row.opened)}));
        else
            EXPECT_TRUE(opened.empty());
    }
    ASSERT_FALSE(prompts.Shown().empty());
    // back() is the prompt of the last row, whichever prompts earlier rows may have caused.
    EXPECT_EQ(std::string(prompts.Shown().back().text), "找不到帮助文件 Gone.htm，请重新安装本软件。")
        << "a configured help file that is missing is named";
}

TEST_F(CmdFixture, HelpThatNothingCanShowSaysSoAndNamesTheFile) {
    CTempSuiteFolder folder;
    host.config.installFolder = std::string(FromOsPath(folder.Path())) + "\\";
    ASSERT_TRUE(folder.WriteFile("RXSystem.ini", "[MAIN]\r\nHelpFilename=Help.htm\r\n"));
    // The page exists, so the failure can only come from the viewer. The message then gives the
    // full path, while the one for a missing file gives just the name.
    ASSERT_TRUE(folder.WriteFile("Help.htm", "<html></html>"));
    viewerFound = false;
    PromptAnswerer prompts;
    EXPECT_EQ(set.RunCommand("Help", 0), 1);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string(prompts.Shown()[0].text),
              "无法打开帮助文件 " + folder.Join("Help.htm") + "：系统中没有可以显示网页的程序。");
    EXPECT_EQ(std::string(prompts.Shown()[0].caption), "提示信息");
}

TEST_F(CmdFixture, TheShippedHelpPageIsConfiguredAndDescribesTheLauncher) {
    const char* suite = std::getenv("SUITE_DIR");
    // Stops the test here if the variable is not set, since the next line would build a string
    // from a null pointer.
    ASSERT_NE(suite, nullptr);
    host.config.installFolder = std::string(FromOsPath(suite)) + "\\";
    opened.clear();
    PromptAnswerer prompts;
    EXPECT_EQ(set.RunCommand("Help", 0), 1);
    ASSERT_EQ(opened.size(), 1u) << "RXSystem.ini names a help page of the suite folder";
    EXPECT_TRUE(prompts.Shown().empty());
    // Opens the very path the command passed on. If the file cannot be read, page stays empty and
    // each search below fails. Binary mode keeps the bytes unchanged for the comparison.
    std::ifstream in(opened[0], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    // The page is UTF-8 for the browser.
    const char8_t* const buttons[] = {u8"图表软件", u8"选号软件", u8"选择彩票",   u8"玩法设置",
                                      u8"录入数据", u8"下载数据", u8"导入数据",   u8"导出数据",
                                      u8"导入设置", u8"导出设置", u8"消息管理器", u8"帮助",
                                      u8"关于",     u8"退出",     u8"ZOVDATA 1"};
    // u8 literals are char8_t, which std::string::find does not accept, hence the cast; the bytes
    // stay the same.
    for (const char8_t* button : buttons)
        EXPECT_NE(page.str().find(reinterpret_cast<const char*>(button)), std::string::npos)
            << "the page tells of a button";
}

} // namespace
} // namespace cmdtest
