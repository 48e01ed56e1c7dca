/*
 * Exercises the host's life cycle on temporary suite folders: start-up with whole and damaged
 * folders, transfer of draws and settings, the single-instance hand-over, shut-down, and upgrades
 * left pending by an earlier run. Most tests build a folder, change files in it, run the core or
 * the pending-upgrade step in this process, and then compare result values, files on disk and the
 * log. Where a second process matters, the test starts its own executable or the host program and
 * polls with a time limit. A pending set is saved first, applied next and reported last, and an
 * injected rename fault must be cleared again because it outlives the call.
 */
#include "host/HostCore.h"
#include "host/tests/SuiteFolder.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

using hosttest::ReadFile;
using hosttest::SuiteFolder;
namespace fs = std::filesystem;

TEST(HostStartup, FreshFolderStartsWithTheCoreComponents) {
    SuiteFolder suite;
    {
        // The inner block destroys the core before the log is read, as the lines looked for
        // include the closing "] end".
        CHostCore core(suite.Program());
        ASSERT_TRUE(core.Start()) << core.FailureText();
        CZovHost& host = core.Host();
        EXPECT_NE(host.GetInterface(HOST_SVC_CONFIG), nullptr);
        EXPECT_NE(host.GetInterface(HOST_SVC_DATAMAN), nullptr);
        auto* config = static_cast<IConfig*>(host.GetInterface(HOST_SVC_CONFIG));
        auto* data = static_cast<IDrawData*>(host.GetInterface(HOST_SVC_DRAWDATA));
        ASSERT_NE(data, nullptr);
        // The id is signed on one side and a DWORD on the other, so the cast keeps the comparison
        // unsigned.
        EXPECT_EQ(DWORD(data->GetLotteryId()), config->GetLotteryId(config->GetCurrentLottery()))
            << "the configuration's current lottery is open";
        // The unary plus makes a temporary copy of the field, so the macro does not bind a
        // reference to a member of the buffer.
        EXPECT_EQ(+host.LotteryInfoBuffer()->lotteryId, DWORD(data->GetLotteryId()));
        EXPECT_NE(host.GetInterface(HOST_SVC_PARSE_MAIN), nullptr);
        EXPECT_TRUE(host.IsLotteryOpen());
        EXPECT_EQ(core.Settings().installName, "彩票分析软件")
            << "the shipped RXSystem.ini names the install";
        // The vectors are compared whole, so the order in which missing components are reported
        // counts as well as their names.
        const std::vector<std::string> missing = {"IInput", "IZovPubFunc", "IZovCmd"};
        EXPECT_EQ(core.Missing(), missing) << "modules not installed are reported, start-up goes on";
        EXPECT_EQ(host.RunCommand("SelectLottery", 0), 0) << "without the command component nothing runs";
    }
    const std::string log = suite.LogText();
    for (const char* line : {"ZovMain start in", "IZovCmd {ZovCmd.dll, IZovCmd} is not installed", "lottery ",
                             "start-up done", "] end\r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << "log lacks \"" << line << "\":\n" << log;
}

// Each row damages a folder of its own before the core is built on it. The first four kinds of
// damage hit a module or store the core cannot do without. The last row differs from the
// fresh-folder test: an absent ZovCmd module is only reported, while one that is present but
// cannot be loaded stops the start.
TEST(HostStartup, AbortsWithAClearMessage) {
    struct Row {
        const char* name;
        std::function<void(SuiteFolder&)> damage;
        const char* detail; // in the message after the standard text
    } rows[] = {
        {"configuration module missing", [](SuiteFolder& s) { s.Remove("ZovCfg.so"); },
         "无法创建组件 IConfig"},
        {"data manager missing", [](SuiteFolder& s) { s.Remove("ZovOdbc.so"); }, "无法创建组件 IDataMan"},
        {"damaged system store", [](SuiteFolder& s) { s.Write("Config/ZovSys.cfg", "not a store"); },
         "组件 IConfig 初始化失败"},
        {"damaged draw store", [](SuiteFolder& s) { s.Write("Data/ZovDraw.db", std::string(4096, 'x')); },
         "组件 IDataMan 初始化失败"},
        {"no lottery descriptions", [](SuiteFolder& s) { s.Remove("Data/Lottery.ini"); },
         "组件 IDataMan 初始化失败"},
        {"a command module that is no module", [](SuiteFolder& s) { s.Write("ZovCmd.so", "garbage"); },
         "无法创建组件 IZovCmd"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SuiteFolder suite;
        row.damage(suite);
        CHostCore core(suite.Program());
        EXPECT_FALSE(core.Start());
        const std::string& text = core.FailureText();
        // A match at position 0 means that the standard text opens the message; the row's detail
        // may stand anywhere after it.
        EXPECT_EQ(text.rfind(CHostCore::kStartupFailedText, 0), 0u) << text;
        EXPECT_NE(text.find(row.detail), std::string::npos) << text;
        // A start that fails halfway must leave no instance and no service behind, so the caller
        // has nothing to clean up.
        EXPECT_EQ(core.Manager().InstanceCount(), 0u) << "what was made is released again";
        EXPECT_EQ(core.Host().GetInterface(HOST_SVC_CONFIG), nullptr);
        EXPECT_NE(suite.LogText().find("start-up failed"), std::string::npos);
    }
}

// Makes the three-digit game, one of the shipped lotteries, current; false when it is not there.
bool OpenThreeDigitGame(CHostCore& core) {
    // Both services may be absent. Without the configuration the loop does not run and index stays
    // -1, so the check below returns before either pointer is used.
    auto* data = static_cast<IDrawData*>(core.Host().GetInterface(HOST_SVC_DRAWDATA));
    auto* config = static_cast<IConfig*>(core.Host().GetInterface(HOST_SVC_CONFIG));
    int index = -1;
    for (int i = 0; config && i < config->GetLotteryCount(); ++i)
        if (config->GetLotteryId(i) == 0x11000130)
            index = i;
    if (!data || index < 0)
        return false;
    // The change is bracketed: the configuration gets its new current lottery first, and
    // ApplyCurrentLottery then opens it. Setting the index alone is not relied on; the id is read
    // back from the draw data to confirm the switch.
    core.Host().BeginLotteryChange();
    config->SetCurrentLottery(index);
    core.Host().ApplyCurrentLottery();
    core.Host().EndLotteryChange();
    return data->GetLotteryId() == 0x11000130;
}

TEST(HostStartup, DrawDataImportTellsWhatWasAddedAndRefused) {
    SuiteFolder suite;
    CHostCore core(suite.Program());
    ASSERT_TRUE(core.Start()) << core.FailureText();
    auto* data = static_cast<IDrawData*>(core.Host().GetInterface(HOST_SVC_DRAWDATA));
    ASSERT_TRUE(OpenThreeDigitGame(core));

    // Two well-formed draws and one line that is no draw, which gives the counts 2 added and 1
    // refused expected below.
    suite.Write("in.zov", "ZOVDATA 1\r\n[11000130]\r\n2024001,20240101,2115,00 04 05,1 2 345\r\n"
                          "2024002,20240102,2115,09 09 09,2 1 000\r\nnot a draw\r\n");
    const std::string in = FromOsPath(suite.Path("in.zov")).GetString();
    CHostCore::Transfer t = core.ImportDraws(in.c_str());
    EXPECT_TRUE(t.ok) << t.text;
    EXPECT_EQ(t.added, 2);
    EXPECT_EQ(t.refused, 1);
    EXPECT_NE(t.text.find("新增 2 期"), std::string::npos) << t.text;
    EXPECT_NE(t.text.find("未导入 1 期"), std::string::npos) << t.text;
    // The count comes from the data service fetched before the import, so the open lottery must
    // show the new draws without being opened again.
    EXPECT_EQ(data->GetDrawCount(1), 2) << "the imported draws are in the open lottery";

    const std::string out = FromOsPath(suite.Path("out.zov")).GetString();
    t = core.ExportDraws(out.c_str());
    EXPECT_TRUE(t.ok) << t.text;
    EXPECT_NE(ReadFile(suite.Path("out.zov")).find("2024002,20240102"), std::string::npos);

    suite.Write("other.zov", "ZOVDATA 1\r\n[7F000001]\r\n2024001,20240101,2115,01 02 03,\r\n");
    const std::string other = FromOsPath(suite.Path("other.zov")).GetString();
    t = core.ImportDraws(other.c_str());
    EXPECT_TRUE(t.ok) << t.text;
    EXPECT_EQ(t.text.rfind("导入开奖数据完成（文件中没有彩票数据）：新增 0 期，未导入 1 期。", 0), 0u)
        << "a file of unknown lotteries reads in single brackets, its one draw line refused: " << t.text;
    EXPECT_NE(t.text.find("第3行：未知的彩票 [7F000001]"), std::string::npos) << t.text;

    const std::string missing = FromOsPath(suite.Path("absent.zov")).GetString();
    // An unreadable file is the case that does clear ok, unlike a readable file from which nothing
    // could be taken.
    t = core.ImportDraws(missing.c_str());
    EXPECT_FALSE(t.ok);
    EXPECT_NE(t.text.find("无法读取"), std::string::npos) << t.text;

    // Every form of the extra field the help page shows imports as it stands, the empty one too.
    const char* suiteDir = std::getenv("SUITE_DIR");
    ASSERT_NE(suiteDir, nullptr);
    const std::string help = ReadFile(std::string(suiteDir) + "/Help.htm"); // UTF-8
    // The u8 prefix fixes the bytes to UTF-8, as in the page, whatever character set the other
    // literals are compiled to. The cast is needed where such literals have the type char8_t.
    const size_t begin = help.find(reinterpret_cast<const char*>(u8"附加信息只用于福彩3D"));
    ASSERT_NE(begin, std::string::npos);
    // Only the text up to the end of this list item is searched, so code samples elsewhere on the
    // page are not taken for forms of the extra field.
    const std::string item = help.substr(begin, help.find("</li>", begin) - begin);
    EXPECT_NE(item.find(reinterpret_cast<const char*>(u8"留空")), std::string::npos)
        << "the empty field is named";
    std::string lines = "ZOVDATA 1\r\n[11000130]\r\n";
    int forms = 0;
    for (size_t at = item.find("<code>"); at != std::string::npos; at = item.find("<code>", at)) {
        // Skips the six characters of the opening tag, which also moves the next search past it;
        // without this the loop would find the same tag forever.
        at += 6;
        const std::string form = item.substr(at, item.find("</code>", at) - at);
        // Issues and dates count up from 10: the first form gets 2024010 and 20240110, the second
        // 2024011 and 20240111. They differ from the draws stored above and, for up to ten forms,
        // from 2024020 below, so each line must count as new.
        lines += "20240" + std::to_string(10 + forms) + ",202401" + std::to_string(10 + forms) +
                 ",2115,01 02 03," + form + "\r\n";
        ++forms;
    }
    lines += "2024020,20240120,2115,01 02 03,\r\n";
    // Without this check a page whose samples are no longer found would let the test pass on the
    // empty field alone.
    EXPECT_GE(forms, 2);
    suite.Write("help.zov", lines);
    t = core.ImportDraws(FromOsPath(suite.Path("help.zov")).GetString());
    EXPECT_EQ(t.refused, 0) << t.text;
    EXPECT_EQ(t.added, forms + 1) << t.text;
}

// Each outcome of a draw import is told as what the file was found to hold; the steps run in
// order on one history.
TEST(HostStartup, DrawDataImportSaysWhatTheFileHeld) {
    SuiteFolder suite;
    CHostCore core(suite.Program());
    ASSERT_TRUE(core.Start()) << core.FailureText();
    ASSERT_TRUE(OpenThreeDigitGame(core));
    const std::string draws = "ZOVDATA 1\r\n[11000130]\r\n2024001,20240101,2115,00 04 05,1 2 345\r\n"
                              "2024002,20240102,2115,09 09 09,2 1 000\r\n";
    // One import and its full expected message. The steps share one folder and one core, so each
    // depends on the draws stored before it and they cannot be reordered. Issues such as "2024O03"
    // hold the letter O in place of a zero, which makes them invalid.
    const struct Step {
        const char* name;
        const char* file; // nullptr: no such file
        // Empty bytes mean that nothing is written, which leaves the file of the first step
        // absent.
        std::string bytes;
        bool ok;
        const char* text; // %s: the file's path
    } steps[] = {
        {"a file that cannot be read", "absent.zov", {}, false, "无法读取开奖数据文件 %s。"},
        {"a file that is no draw data", "page.zov", "<html>not draw data</html>\r\n", false,
         "没有导入文件 %s：不是开奖数据文件（开头应为“ZOVDATA 1”）。"},
        {"a file without draws", "empty.zov", "ZOVDATA 1\r\n[11000130]\r\n", true,
         "导入开奖数据完成（福彩3D）：文件中没有开奖号码。"},
        {"new draws", "in.zov", draws, true, "导入开奖数据完成（福彩3D）：新增 2 期，未导入 0 期。"},
        {"the same draws again", "in.zov", draws, true,
         "导入开奖数据完成（福彩3D）：文件中的 2 期开奖数据都已存在，没有新增。"},
        {"stored draws and a refused line", "mixed.zov", draws + "2024O03,20240103,2115,01 02 03,\r\n", true,
         "导入开奖数据完成（福彩3D）：新增 0 期，已存在 2 期，未导入 1 "
         "期。\r\n\r\n未导入的行：\r\n第5行：期号 "
         "2024O03 不是有效的期号"},
        {"new and stored draws", "mixed.zov", draws + "2024003,20240103,2115,01 02 03,\r\n", true,
         "导入开奖数据完成（福彩3D）：新增 1 期，已存在 2 期，未导入 0 期。"},
        {"new and stored draws and a refused line", "mixed.zov",
         draws + "2024004,20240104,2115,01 02 04,\r\n,20240105,2115,01 02 05,\r\n", true,
         "导入开奖数据完成（福彩3D）：新增 1 期，已存在 2 期，未导入 1 "
         "期。\r\n\r\n未导入的行：\r\n第6行：没有期号"},
        {"a new draw and a refused line", "mixed.zov",
         "ZOVDATA 1\r\n[11000130]\r\n2024005,20240105,2115,01 02 05,\r\n2024O06,20240106,2115,01 02 06,\r\n",
         true,
         "导入开奖数据完成（福彩3D）：新增 1 期，未导入 1 期。\r\n\r\n未导入的行：\r\n第4行：期号 2024O06 "
         "不是有效的期号"},
        {"an issue of letters", "issue.zov", "ZOVDATA 1\r\n[11000130]\r\n2024O03,20240103,2115,01 02 03,\r\n",
         true,
         "导入开奖数据完成（福彩3D）：新增 0 期，未导入 1 期。\r\n\r\n未导入的行：\r\n第3行：期号 2024O03 "
         "不是有效的期号"},
        {"a line without an issue", "issue.zov", "ZOVDATA 1\r\n[11000130]\r\n,20240103,2115,01 02 03,\r\n",
         true, "导入开奖数据完成（福彩3D）：新增 0 期，未导入 1 期。\r\n\r\n未导入的行：\r\n第3行：没有期号"},
    };
    // The stored history grows from step to step: "new draws" stores 2024001 and 2024002, so
    // repeating the file finds 2 present and adds 0. Later files start with the same two draws and
    // add 2024003 or 2024004, which gives 1 new and 2 present. Refused lines leave the history as
    // it was.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (!step.bytes.empty())
            suite.Write(step.file, step.bytes);
        const std::string path = FromOsPath(suite.Path(step.file)).GetString();
        const CHostCore::Transfer t = core.ImportDraws(path.c_str());
        EXPECT_EQ(t.ok, step.ok);
        CString expected;
        // Texts without %s ignore the path, so one call serves all the steps.
        expected.Format(step.text, path.c_str());
        // Both sides are GBK and are converted only so that a mismatch prints readably on a UTF-8
        // terminal.
        EXPECT_EQ(GbkToUtf8(t.text), GbkToUtf8(expected.GetString())) << "shown: " << GbkToUtf8(t.text);
    }
}

TEST(HostStartup, SettingsExportAndImport) {
    SuiteFolder suite;
    CHostCore core(suite.Program());
    ASSERT_TRUE(core.Start()) << core.FailureText();
    const std::string file = FromOsPath(suite.Path("mine.zcf")).GetString();
    CHostCore::Transfer t = core.ExportSettings(file.c_str());
    EXPECT_TRUE(t.ok) << t.text;
    t = core.ImportSettings(file.c_str());
    EXPECT_TRUE(t.ok) << t.text;
    // The import replaces the configuration under a running host, so the test makes sure that it
    // does not leave the host without an open lottery.
    EXPECT_TRUE(core.Host().IsLotteryOpen()) << "the lottery is open again after the import";

    suite.Write("bad.zcf", "not a settings file");
    const std::string bad = FromOsPath(suite.Path("bad.zcf")).GetString();
    t = core.ImportSettings(bad.c_str());
    EXPECT_FALSE(t.ok);
    EXPECT_NE(t.text.find("原有设置未改变"), std::string::npos) << t.text;
    // A refused file must leave the host usable, not just report that the old settings stand.
    EXPECT_TRUE(core.Host().IsLotteryOpen());
}

// Run by SingleInstanceHandOver as the second copy of the host.
TEST(HostStartup, SecondCopyHelper) {
    const char* program = std::getenv("HOST_TEST_PROGRAM");
    const char* lockFolder = std::getenv("HOST_TEST_LOCKS");
    // In an ordinary run of all tests the variables are not set, and the helper skips itself
    // rather than claim an instance.
    if (!program || !lockFolder)
        GTEST_SKIP() << "only run as the second copy";
    CHostCore core(program);
    // The callback does nothing because this copy must not become the primary; it has to find the
    // lock of the copy already running in the same lock folder.
    EXPECT_EQ(core.ClaimInstance([] {}, lockFolder), CHostCore::Instance::HandedOver);
}

TEST(HostStartup, SingleInstanceHandOver) {
    SuiteFolder suite;
    QTemporaryDir locks;
    ASSERT_TRUE(locks.isValid());
    CHostCore core(suite.Program());
    int shown = 0;
    // This process becomes the primary before the second one starts, otherwise the second could
    // take the lock itself.
    ASSERT_EQ(core.ClaimInstance([&] { ++shown; }, locks.path().toStdString()), CHostCore::Instance::Primary);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOST_TEST_PROGRAM", QString::fromLocal8Bit(suite.Program().c_str()));
    env.insert("HOST_TEST_LOCKS", locks.path());
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test executable with a filter for the helper alone, so the second copy is a
    // real process with the same program path and lock folder.
    second.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=HostStartup.SecondCopyHelper"});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The running copy answers on its event loop, so drive it until the second copy ends.
    QElapsedTimer timer;
    timer.start();
    while (second.state() != QProcess::NotRunning && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Reaching the time limit with the process still running ends the test here, before its exit
    // code is read.
    ASSERT_EQ(second.state(), QProcess::NotRunning);
    // The test runner exits with 0 when the helper's expectation held, but also when it was
    // skipped. The show count and the log line below prove that the hand-over took place.
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    EXPECT_EQ(shown, 1) << "the running copy was asked to show its window once";
    EXPECT_NE(suite.LogText().find("show request taken"), std::string::npos)
        << "the second copy logged the hand-over";
}

TEST(HostStartup, RunningCopyTakesACloseRequest) {
    SuiteFolder suite;
    QTemporaryDir locks;
    ASSERT_TRUE(locks.isValid());
    CHostCore core(suite.Program());
    int shown = 0, closes = 0;
    // The third argument is the handler for close requests, kept apart from the show handler so
    // that the two counters can tell which request arrived.
    ASSERT_EQ(core.ClaimInstance([&] { ++shown; }, locks.path().toStdString(), [&] { ++closes; }),
              CHostCore::Instance::Primary);
    // As the upgrade program asks: from outside the running copy's GUI thread, while it runs its loop.
    SingleInstance upgrade(core.Settings().installName.c_str(), locks.path().toStdString());
    // -1 means no answer yet, 0 refused or timed out, 1 taken. It is atomic because the asking
    // thread writes it while this thread reads it.
    std::atomic<int> answer{-1};
    std::thread asker([&] { answer = upgrade.RequestClose(10000) ? 1 : 0; });
    QElapsedTimer timer;
    timer.start();
    // The request waits at most 10 seconds and this loop 15, so a request that gets no reply ends
    // by itself before the loop gives up.
    while (answer < 0 && timer.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The thread uses upgrade and answer by reference and must end before they go out of scope;
    // destroying a thread that is still joinable would also terminate the program.
    asker.join();
    EXPECT_EQ(answer, 1) << "the running copy took the close request";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shown, 0) << "a close request does not show the window";
}

} // namespace

namespace {

TEST(HostStartup, ShutDownSavesTheConfigurationAndReleasesInReverse) {
    SuiteFolder suite;
    {
        CHostCore core(suite.Program());
        ASSERT_TRUE(core.Start()) << core.FailureText();
        auto* config = static_cast<IConfig*>(core.Host().GetInterface(HOST_SVC_CONFIG));
        config->SetFlag(1101, 1);
        config->SetValue(1101, 240, nullptr); // a setting changed during the run
        // Called explicitly so that the empty instance list and the missing service can be checked
        // while the core object still exists.
        core.Shutdown();
        EXPECT_EQ(core.Manager().InstanceCount(), 0u);
        EXPECT_EQ(core.Host().GetInterface(HOST_SVC_DATAMAN), nullptr) << "no service outlives the shut-down";
        core.Shutdown(); // a second call finds nothing to do
    }
    EXPECT_TRUE(fs::exists(suite.Path("Config/ZovUser.cfg"))) << "the configuration was saved";
    const std::string log = suite.LogText();
    // The last release of an analyser is compared with the first release of the data manager, so
    // the order holds even if several analysers were released. The positions in the log stand for
    // the order in time.
    const size_t parse = log.rfind("Released Parse.dll/IParse");
    const size_t data = log.find("Released ZovOdbc.dll/IDataMan");
    const size_t config = log.find("Released ZovCfg.dll/IConfig");
    ASSERT_NE(parse, std::string::npos) << log;
    ASSERT_NE(data, std::string::npos) << log;
    ASSERT_NE(config, std::string::npos) << log;
    EXPECT_LT(parse, data) << "analysers before the data they are bound to";
    EXPECT_LT(data, config) << "the data manager before the configuration it reads";
}

} // namespace

#include "host/PendingUpgrade.h"
#include "platform/Gbk.h"
#include "testing/ChineseSystemTexts.h"
#include "testing/DialogDriver.h"
#include "upgrade/core/CheckList.h"
#include "upgrade/core/ReplaceSet.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// An upgrade that found its files held left them pending: the host's next start puts them in
// before anything is loaded, or keeps the set whole while a file is still held.
TEST(HostStartup, PendingUpgradeGoesInAtTheNextStart) {
    SuiteFolder suite;
    // The trailing slash is needed, as the install folder is used as a prefix for relative names.
    const std::string install = fs::path(suite.Path("ZovMain")).parent_path().string() + "/";
    suite.Write("ZovMain", "host A");
    fs::permissions(suite.Path("ZovMain"), fs::perms(0755));
    suite.Write("Update/New/ZovMain", "host B");
    suite.Write("Update/New/Notes.txt", "new notes");
    std::string why;
    // Each entry pairs the name relative to the install with the file to put there. Data/Notes
    // does not exist yet, so applying the set must create the folder too.
    ASSERT_TRUE(replaceset::SavePending(install,
                                        {{"ZovMain", suite.Path("Update/New/ZovMain"), ""},
                                         {"Data/Notes/Notes.txt", suite.Path("Update/New/Notes.txt"), ""}},
                                        "2.0", &why))
        << why;
    // Removing the sources shows that saving made copies of its own; a set that only pointed here
    // could not be applied later.
    fs::remove_all(suite.Path("Update/New"));
    const std::string pending = replaceset::PendingFolder(install);
    // Maps each file name to its content, so one comparison shows whether a file was added, lost
    // or altered.
    const auto pendingFiles = [&pending] { // the set's list and copies
        std::map<std::string, std::string> files;
        for (auto& e : fs::directory_iterator(pending))
            files[e.path().filename().string()] = ReadFile(e.path().string());
        return files;
    };
    const auto staged = pendingFiles();
    // Two copied files and the list that describes them.
    ASSERT_EQ(staged.size(), 3u);

    // The fault hits the second file of the set, so ZovMain may already have been handled when it
    // occurs. The checks below therefore cover the undoing of a partly applied set as well as a
    // plain refusal.
    replaceset::SetRenameFaultForTest(
        [](const std::string& relative) { return relative == "Data/Notes/Notes.txt"; });
    EXPECT_EQ(ApplyPendingUpgrade(suite.Program()).result, -1);
    // The hook stays in force until it is cleared, and the next attempt has to succeed.
    replaceset::SetRenameFaultForTest(nullptr);
    EXPECT_EQ(ReadFile(suite.Path("ZovMain")), "host A") << "a held set changes nothing";
    EXPECT_FALSE(fs::exists(suite.Path("Data/Notes")));
    EXPECT_EQ(pendingFiles(), staged) << "a held set waits whole for the next start";

    // The same saved set goes in once the fault is gone. The results used here are 1 for applied,
    // 0 for nothing applied and -1 for a set that was stopped.
    EXPECT_EQ(ApplyPendingUpgrade(suite.Program()).result, 1);
    EXPECT_EQ(ReadFile(suite.Path("ZovMain")), "host B");
    EXPECT_EQ(ReadFile(suite.Path("Data/Notes/Notes.txt")), "new notes");
    struct stat st;
    ASSERT_EQ(::stat(suite.Path("ZovMain").c_str(), &st), 0);
    // Only the installed file was given 0755 here, so the new one has to take over its mode. The
    // mask leaves out the file type bits.
    EXPECT_EQ(st.st_mode & 0777, 0755u) << "the program stays executable";
    EXPECT_FALSE(fs::exists(pending)) << "the applied set is removed";
    EXPECT_EQ(ApplyPendingUpgrade(suite.Program()).result, 0) << "nothing is applied twice";

    // ZovMain is only a text by now, which does not matter: the core runs in this process and uses
    // the path to find its folder.
    CHostCore core(suite.Program());
    EXPECT_TRUE(core.Start()) << core.FailureText();
}

// An install at a release (empty: its list names none) with a set of release pending that
// replaces the host program and the list.
std::string PendSet(SuiteFolder& suite, const std::string& installed, const std::string& release) {
    // The path with its trailing slash is also the return value, from which callers derive the
    // pending folder.
    const std::string install = fs::path(suite.Path("ZovMain")).parent_path().string() + "/";
    suite.Write("ZovMain", "host A");
    CCheckList list;
    // One list object is saved twice: first with the installed release as the list in place, then
    // with the new release as the file that is to replace it.
    list.SetRelease(installed, 0, 1);
    list.Save(suite.Path("FileChk.dat").c_str(),
              installed.empty() ? CCheckList::kPlainVersion : CCheckList::kTypedVersion);
    list.SetRelease(release, 0, 1);
    list.Save(suite.Path("NewList.dat").c_str(), CCheckList::kTypedVersion);
    suite.Write("NewMain", "host B");
    std::string why;
    EXPECT_TRUE(replaceset::SavePending(
        install, {{"ZovMain", suite.Path("NewMain"), ""}, {"FileChk.dat", suite.Path("NewList.dat"), ""}},
        release, &why))
        << why;
    return install;
}

// Only a strictly newer release goes in: 3.1 over 3.0 is applied, 3.0 over 3.0 is not. An install
// whose list names no release cannot be compared and takes the set.
TEST(HostStartup, PendingSetIsAppliedOnlyOverAnOlderRelease) {
    const struct {
        const char* name;
        const char* installed;
        const char* pending;
        bool applied;
    } cases[] = {
        {"a set older than the install", "3.0", "2.0", false},
        {"a set of the installed release", "3.0", "3.0", false},
        {"a newer set", "3.0", "3.1", true},
        {"an install whose list names no release", "", "2.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SuiteFolder suite;
        const std::string install = PendSet(suite, c.installed, c.pending);
        // No answer is prepared, because no box may appear in any of these cases; the report is
        // still called each time to prove it.
        PromptAnswerer prompts;
        const replaceset::PendingOutcome outcome = ApplyPendingUpgrade(suite.Program());
        ReportPendingUpgrade(suite.Program(), outcome);
        EXPECT_EQ(outcome.result, c.applied ? 1 : 0);
        EXPECT_EQ(ReadFile(suite.Path("ZovMain")), c.applied ? "host B" : "host A");
        CCheckList list;
        // Reading the list from disk shows that program and list changed together or not at all.
        ASSERT_TRUE(list.Load(suite.Path("FileChk.dat").c_str()));
        EXPECT_EQ(list.Release(), c.applied ? c.pending : c.installed);
        EXPECT_FALSE(fs::exists(replaceset::PendingFolder(install))) << "a stale set is removed too";
        EXPECT_TRUE(prompts.Shown().empty()) << "a stale set is no failure to show";
        if (!c.applied) {
            EXPECT_NE(suite.LogText().find("不比已安装的版本新"), std::string::npos) << suite.LogText();
        }
    }
}

// Only a set the user alone could have written goes in; whatever stops it is shown at the start
// with the file and the reason, and logged.
TEST(HostStartup, PendingSetThatOthersCouldHaveWrittenOrThatIsHeldIsShownNotApplied) {
    // Any id other than the user's own will do. Giving a file to another owner needs the right to
    // do so, which the rows that call chown depend on.
    const uid_t other = ::geteuid() + 4242;
    const struct {
        const char* name;
        // Spoils the finished set just before it is applied. The path ends in a slash, so names
        // can be appended to it directly.
        std::function<void(const std::string& pending)> plant;
        const char* reason; // part of the text shown
        // True when the set stays for another try, as with a file that is only held; false when it
        // is rejected for good. It also switches the rename fault on and selects the closing
        // sentence that is expected.
        bool kept;
    } cases[] = {
        {"upgrade folder others may write",
         [](const std::string& pending) { fs::permissions(pending + "..", fs::perms(0777)); },
         "升级目录 Update 不属于当前用户", false},
        {"pending folder of another owner",
         [other](const std::string& pending) { ASSERT_EQ(::chown(pending.c_str(), other, other), 0); },
         "待替换文件的目录 Update/Pending 是链接", false},
        {"list of another owner",
         [other](const std::string& pending) {
             ASSERT_EQ(::chown((pending + "Pending.lst").c_str(), other, other), 0);
         },
         "Pending.lst 不是当前用户自己的普通文件", false},
        {"list the group may write",
         [](const std::string& pending) { fs::permissions(pending + "Pending.lst", fs::perms(0620)); },
         "Pending.lst 不是当前用户自己的普通文件", false},
        {"list is a link",
         [](const std::string& pending) {
             // The link leads to the genuine list, still owned by the user and unchanged, so only
             // the link itself can be the cause of the refusal.
             fs::rename(pending + "Pending.lst", pending + "../Planted.lst");
             fs::create_symlink(pending + "../Planted.lst", pending + "Pending.lst");
         },
         "Pending.lst 不是当前用户自己的普通文件", false},
        {"a pending file others may write",
         [](const std::string& pending) { fs::permissions(pending + "0", fs::perms(0606)); },
         "待替换的文件 Update/Pending/0 ", false},
        {"a file still held", [](const std::string&) {}, "无法用新的 ZovMain 替换已安装的文件", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SuiteFolder suite;
        const std::string pending = replaceset::PendingFolder(PendSet(suite, "1.0", "2.0"));
        c.plant(pending);
        // In the other rows the hook returns false for every file, so their refusal comes from the
        // planted condition alone.
        replaceset::SetRenameFaultForTest(
            [&c](const std::string& relative) { return c.kept && relative == "ZovMain"; });
        PromptAnswerer prompts;
        prompts.SetFallback(IDOK);
        const replaceset::PendingOutcome outcome = ApplyPendingUpgrade(suite.Program());
        ReportPendingUpgrade(suite.Program(), outcome);
        replaceset::SetRenameFaultForTest(nullptr);
        EXPECT_EQ(outcome.result, -1);
        EXPECT_EQ(ReadFile(suite.Path("ZovMain")), "host A");
        // Exactly one box: a set that did not go in must not be passed over in silence, nor
        // reported once per file.
        ASSERT_EQ(prompts.Shown().size(), 1u) << "the start says why the upgrade did not go in";
        const std::string shown = prompts.Shown()[0].text.GetString();
        EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
        // A kept set is announced for another try at the next start, any other one as not adopted.
        EXPECT_NE(shown.find(c.kept ? "下次启动时将再试" : "未被采用"), std::string::npos) << shown;
        EXPECT_NE(suite.LogText().find(c.reason), std::string::npos) << suite.LogText();
        fs::permissions(suite.Path("Update"), fs::perms(0755));
    }
}

// Runs the host program of the suite folder until its log tells of a pending set it did not
// apply (the box of that report waits for the user), then ends it. environment: set for the
// program over the test's own.
bool HostReportsPendingSet(SuiteFolder& suite, const std::vector<std::pair<QString, QString>>& environment,
                           std::string* output) {
    QTemporaryDir runtime;
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    // The caller's values go in last and so win over both the inherited environment and the two
    // settings above.
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QString::fromStdString(suite.Path("ZovMain")), {"-hide"});
    if (!host.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    bool reported = false;
    // Ends when the log line appears, when the program exits by itself, or after 30 seconds. The
    // wait of 50 ms paces the polling and lets QProcess notice an exit.
    while (!reported && host.state() == QProcess::Running && timer.elapsed() < 30000) {
        host.waitForFinished(50);
        reported = suite.LogText().find("pending upgrade not applied") != std::string::npos;
    }
    // The program is expected to sit in its message box, so it has to be ended from here. Its
    // output is collected after that, when nothing more can follow.
    host.kill();
    host.waitForFinished(10000);
    *output = host.readAll().toStdString();
    return reported;
}

// The host program and a set pending that replaces Notes.txt ("notes A") with "notes B".
void PendNotes(SuiteFolder& suite) {
    // The test runs the copied program itself, so it needs the real files here instead of the
    // short texts that other tests write. A failed ASSERT leaves only this function, which is why
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    for (const char* file : {"ZovMain", "libplatform.so"})
        ASSERT_TRUE(suite.Copy(file)) << file;
    const std::string install = fs::path(suite.Path("ZovMain")).parent_path().string() + "/";
    suite.Write("Notes.txt", "notes A");
    suite.Write("NewNotes.txt", "notes B");
    std::string why;
    ASSERT_TRUE(
        replaceset::SavePending(install, {{"Notes.txt", suite.Path("NewNotes.txt"), ""}}, "2.0", &why))
        << why;
}

// The program itself tells at its start why a pending set did not go in (the box waits for the
// user; the test reads the log the report writes first, then ends the program).
TEST(HostStartup, TheProgramReportsAPendingSetItDidNotApply) {
    SuiteFolder suite;
    ASSERT_NO_FATAL_FAILURE(PendNotes(suite));
    // Write permission for the group is enough to have the list refused, and it needs no special
    // rights to set up.
    fs::permissions(replaceset::PendingFolder(fs::path(suite.Path("ZovMain")).parent_path().string() + "/") +
                        "Pending.lst",
                    fs::perms(0620));
    std::string output;
    EXPECT_TRUE(HostReportsPendingSet(suite, {}, &output)) << output << suite.LogText();
    EXPECT_NE(suite.LogText().find("Pending.lst"), std::string::npos) << suite.LogText();
    // The log alone would not show that the refused set left the installed file untouched.
    EXPECT_EQ(ReadFile(suite.Path("Notes.txt")), "notes A");
}

// A file that stays immutable while the set is pending (the flag no write permission overrides).
class ImmutableFile {
public:
    explicit ImmutableFile(std::string path) : path_(std::move(path)) {}
    // An immutable file can be neither deleted nor renamed, so the flag must go before the folder
    // around it can be removed. Nothing is done when the flag was never set.
    ~ImmutableFile() {
        if (set_)
            Flag(false);
    }
    // A copy would clear the flag in its own destructor while the first object still counts on it.
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    // false where the file system or the rights allow no such flag.
    bool Set() { return set_ = Flag(true); }

private:
    // Reads the present flags, changes the one bit and writes them back, so the other attributes
    // of the file survive. Each step runs only if the one before succeeded, and the result is true
    // only when the final write did.
    bool Flag(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        // A failed open gives -1, in which case there is nothing to close.
        if (fd >= 0)
            ::close(fd);
        return done;
    }
    std::string path_;
    bool set_ = false;
};

// The program takes the user's locale before it applies the set, so the system's reason for a
// file it could not replace is in the user's language (here the C library's Chinese texts, which
// need no Chinese locale installed: C.UTF-8 with the message language zh_CN).
TEST(HostStartup, TheProgramGivesTheSystemsReasonInTheUsersLanguage) {
    // The expected text is built inside the block, while the Chinese system texts are in force.
    // EPERM is the error for replacing an immutable file, and its UTF-8 text is converted because
    // the log is GBK.
    std::string reason;
    {
        ChineseSystemTexts chinese;
        if (!ChineseSystemTexts::Available())
            GTEST_SKIP() << "this system has no Chinese texts of the C library";
        reason = "无法用新的 Notes.txt 替换已安装的文件（" + Utf8ToGbk(std::strerror(EPERM)) + "）";
    }
    SuiteFolder suite;
    ASSERT_NO_FATAL_FAILURE(PendNotes(suite));
    // Set after PendNotes, which still has to write Notes.txt. Being declared after suite, it is
    // destroyed first, so the flag is cleared while the folder still exists.
    ImmutableFile held(suite.Path("Notes.txt"));
    if (!held.Set())
        GTEST_SKIP() << "no immutable file can be made here";
    std::string output;
    // The language is given to the child process alone, so the text found in its log comes from
    // its own locale set-up and not from that of the test.
    EXPECT_TRUE(HostReportsPendingSet(suite, {{"LANGUAGE", "zh_CN"}, {"LC_ALL", "C.UTF-8"}}, &output))
        << output << GbkToUtf8(suite.LogText());
    EXPECT_NE(suite.LogText().find(reason), std::string::npos) << GbkToUtf8(suite.LogText());
    EXPECT_EQ(ReadFile(suite.Path("Notes.txt")), "notes A");
}

} // namespace
