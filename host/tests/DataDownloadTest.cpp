/*
 * Runs the data and message downloads against a local HTTP server and checks what reaches the draw
 * history, the disk, the log and the user. Two tests call the address, file name and network
 * settings helpers directly; the other two start the whole host in a suite folder of their own.
 * Those write the server's address into RXSystem.ini before the application object is made, then
 * act from a callback that runs while the launcher is open. RunHost returns after that callback
 * has clicked the exit button, so checks placed after it see the finished run.
 */
#include "host/DataDownload.h"
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/MessageDlg.h"
#include "host/ZovMainApp.h"
#include "host/tests/SuiteFolder.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDrawData.h"
#include "testing/DialogDriver.h"
#include "testing/LocalHttpServer.h"
#include "testing/Screenshot.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using hosttest::SuiteFolder;

// Searches the whole list of prompts shown since the answerer was made, so a text found once stays
// found. A step is proved only by a text that no earlier step can have shown.
bool Shown(const PromptAnswerer& prompts, const char* text) {
    for (const UiPrompt& p : prompts.Shown())
        if (std::string(p.text.GetString()).find(text) != std::string::npos)
            return true;
    return false;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(DataDownload, UrlsAndMessageNames) {
    // The lottery id is written as eight upper-case hex digits, padded with zeros: 0xAB becomes
    // 000000AB.
    EXPECT_EQ(DataUrlFor("http://s/data/%s.zov", 0x11000130u), "http://s/data/11000130.zov");
    EXPECT_EQ(DataUrlFor("http://s/%d%n/%s.zov", 0xABu), "http://s/%d%n/000000AB.zov")
        << "the setting is never a format";
    // A name is expected back for .htm and .HTML with its case kept and the query cut off. An
    // empty name means refused: no file name, a leading dot, an encoded "../" (%2e%2e%2f) or
    // another extension.
    struct Row {
        const char* url;
        const char* name;
    } rows[] = {
        {"http://s/news/today.htm", "today.htm"},
        {"http://s/news/Week-1.HTML?x=1", "Week-1.HTML"},
        {"http://s/news/", ""},
        {"http://s/news/..htm", ""},
        {"http://s/news/%2e%2e%2fevil.htm", ""},
        {"http://s/news/run.sh", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(MessageFileName(row.url), row.name);
    }
}

TEST(DataDownload, ProxyPasswordOnlyFromAnOwnerOnlyFile) {
    SuiteFolder suite;
    // Both files hold a password under the same section, with different values, so the result
    // tells which file it came from.
    suite.Write("RXUser.ini",
                "[NETSETTINGS2007]\r\nConnectType=2\r\nIP=10.0.0.1\r\nPort=3128\r\nNeedVerify=1\r\n"
                "Username=me\r\nPassword=inclear\r\n");
    suite.Write("RXSecret.ini", "[NETSETTINGS2007]\r\nPassword=hidden\r\n");
    HostSettings settings = HostSettings::Load(FromOsPath(suite.Path("")).GetString());
    // Mode 0644 lets the group and others read the file. The address and port must still load, and
    // just the password stays empty.
    chmod(suite.Path("RXSecret.ini").c_str(), 0644);
    NetSettings open = NetSettings::Load(settings.userFile, settings.folder);
    EXPECT_EQ(open.ip, "10.0.0.1");
    EXPECT_EQ(open.port, 3128);
    EXPECT_EQ(open.password, "") << "a password others can read is not used, nor one in RXUser.ini";
    // Nothing but the mode changes between the two loads, so the password that now appears is due
    // to the owner-only permission.
    chmod(suite.Path("RXSecret.ini").c_str(), 0600);
    EXPECT_EQ(NetSettings::Load(settings.userFile, settings.folder).password, "hidden");
}

TEST(DataDownload, DownloadsAndImportsFromTheServer) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Running());
    SuiteFolder suite;
    ASSERT_TRUE(suite.Copy("ZovOther.so"));
    std::string system = hosttest::ReadFile(suite.Path("RXSystem.ini"));
    // The %s stays in the setting; the host fills in the lottery id for the download.
    system = Replace(system, "DataURL=", "DataURL=" + server.Url("/data/%s.zov"));
    system = Replace(system, "MessageURL=", "MessageURL=" + server.Url("/news/today.htm"));
    suite.Write("RXSystem.ini", system);
    ASSERT_TRUE(server.Put("today.htm", "<html><body><p>今日消息</p></body></html>"));
    QTemporaryDir locks;
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    bool ran = false;
    // Registered before RunHost, which does not return while the launcher is open. The flag shows
    // afterwards that the callback, and with it the checks inside, ran at all.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        ran = true;
        DialogDriver launcher(dlg);
        IDrawData* data = app.Core()->Host().DataMan()->GetDrawData();
        ASSERT_NE(data, nullptr);
        char name[32];
        // The id in this form is both the section name inside the data file and the file name the
        // host asks the server for.
        std::snprintf(name, sizeof name, "%08X", unsigned(data->GetLotteryId()));
        const std::string good = std::string("ZOVDATA 1\r\n[") + name +
                                 "]\r\n2024001,20240101,2115,00 04 05,1 2 345\r\n" +
                                 "2024002,20240102,2115,01 02 03,1 2 345\r\n";
        ASSERT_TRUE(server.Put(std::string(name) + ".zov", good));
        // Counted before the download, so the check holds whatever history the suite starts with:
        // the two draws served must make it before + 2.
        const int before = data->GetDrawCount(0);
        CString caption;
        // The hook has to be in place before the click, because the click opens the download
        // dialog and returns after it has closed.
        DialogDriver::OnNextModal([&](CDialog* download) {
            download->GetWindowText(caption);
            EXPECT_FALSE(SaveWindowPng(download, "download_data.png").empty());
        });
        launcher.Click(CLauncherDlg::IDC_DOWNLOAD);
        EXPECT_STREQ(caption, "下载开奖数据");
        EXPECT_TRUE(Shown(prompts, "新增 2 期")) << "the downloaded history is imported";
        EXPECT_EQ(data->GetDrawCount(0), before + 2);
        EXPECT_NE(server.Log().find(std::string("GET /data/") + name + ".zov"), std::string::npos);

        // The same address now serves a page with status and transfer in order, so the refusal has
        // to come from the import and not from the download.
        ASSERT_TRUE(server.Put(std::string(name) + ".zov", "<html>not draw data</html>"));
        launcher.Click(CLauncherDlg::IDC_DOWNLOAD);
        EXPECT_TRUE(Shown(prompts, "不是开奖数据文件（开头应为“ZOVDATA 1”）"))
            << "a page that is no draw data is refused by the import, and said to be none";
        EXPECT_EQ(data->GetDrawCount(0), before + 2) << "and the history is unchanged";

        // The server answers with an error until it is set back to normal, which must happen
        // before the message download below.
        ASSERT_TRUE(server.Control("mode=e500"));
        launcher.Click(CLauncherDlg::IDC_DOWNLOAD);
        EXPECT_TRUE(Shown(prompts, "下载数据失败，请检查网络设置！"));
        ASSERT_TRUE(server.Control("mode=normal"));

        DialogDriver::OnNextModal([&](CDialog* messages) {
            auto* m = static_cast<CMessageDlg*>(messages);
            DialogDriver(messages).Click(CMessageDlg::IDC_DOWNLOAD);
            EXPECT_NE(m->Page().GetPlainText().find("今日消息"), std::string::npos)
                << "the new message is shown";
            // Closing the dialog here lets the launcher's click return, so the exit button can be
            // reached.
            messages->EndDialog(IDOK);
        });
        launcher.Click(CLauncherDlg::IDC_MESSAGE);
        launcher.Click(CLauncherDlg::IDC_EXIT);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
    // The page is stored in the Message folder under the last part of its address.
    EXPECT_TRUE(std::ifstream(suite.Path("Message/today.htm")).good());
    EXPECT_NE(suite.LogText().find("download http://127.0.0.1"), std::string::npos) << "results are logged";
}

namespace {

// A stand-in "Update.exe" that notes each start with its arguments.
std::string InstallAssistant(SuiteFolder& suite) {
    // The script appends, so the file gathers one "run:" line for a start, with the arguments
    // behind it: "run:-netset". Tests therefore compare the whole sequence of starts.
    const std::string notes = suite.Path("assistant-runs");
    suite.Write("Update.exe", "#!/bin/sh\necho \"run:$*\" >> '" + notes + "'\n");
    // Without the execute bit the host could not start the script.
    chmod(suite.Path("Update.exe").c_str(), 0700);
    return notes;
}

} // namespace

TEST(DataDownload, HostStartsTheUpgradeAssistant) {
    // Blanks around the line are dropped and a letter within the version is allowed, as in 2.1b.
    // Markup on the same line or further text after the version gives an empty result.
    EXPECT_EQ(NewVersionOf("<html>\r\nNEWVERSION=2.1\r\n</html>"), "2.1");
    EXPECT_EQ(NewVersionOf("  NEWVERSION=2.1b  \n"), "2.1b");
    EXPECT_EQ(NewVersionOf("<p>NEWVERSION=2.1</p>"), "") << "only a line of its own";
    EXPECT_EQ(NewVersionOf("NEWVERSION=2.1; rm -rf /\n"), "") << "only a plain version text";
    EXPECT_EQ(NewVersionOf("no version\n"), "");

    LocalHttpServer server;
    ASSERT_TRUE(server.Running());
    SuiteFolder suite;
    ASSERT_TRUE(suite.Copy("ZovOther.so"));
    std::string system = hosttest::ReadFile(suite.Path("RXSystem.ini"));
    system = Replace(system, "DataURL=", "DataURL=" + server.Url("/data/%s.zov"));
    system = Replace(system, "MessageURL=", "MessageURL=" + server.Url("/news/today.htm"));
    suite.Write("RXSystem.ini", system);
    const std::string notes = InstallAssistant(suite);
    QTemporaryDir locks;
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        ran = true;
        DialogDriver launcher(dlg);
        // The assistant is a process of its own and writes its line some time after the click, so
        // the file is polled. The content is returned rather than a yes or no, to let a failed
        // check print what was there.
        const auto started = [&](const std::string& expected) {
            launcher.RunUntil([&] { return hosttest::ReadFile(notes) == expected; });
            return hosttest::ReadFile(notes);
        };
        launcher.Click(CLauncherDlg::IDC_UPDATE);
        EXPECT_EQ(started("run:\n"), "run:\n") << "the launcher button starts it without arguments";
        // The tray sends the id of the launcher's button as wParam, so both ways lead to the same
        // command.
        dlg->SendMessage(CLauncherDlg::kTrayCommand, CLauncherDlg::IDC_UPDATE, 0);
        EXPECT_EQ(started("run:\nrun:\n"), "run:\nrun:\n") << "and so does the tray's item";

        // A failed download offers the network settings.
        ASSERT_TRUE(server.Control("mode=e500"));
        // A queued answer goes to the next prompt ahead of the fallback. Here it is the yes to the
        // question that follows the failed download.
        prompts.Queue(IDYES);
        launcher.Click(CLauncherDlg::IDC_DOWNLOAD);
        EXPECT_TRUE(Shown(prompts, "下载数据失败，请检查网络设置！"));
        EXPECT_EQ(started("run:\nrun:\nrun:-netset\n"), "run:\nrun:\nrun:-netset\n");
        ASSERT_TRUE(server.Control("mode=normal"));

        // A message announcing another version offers the upgrade; the installed one does not.
        for (const char* version : {"1.0", "2.0"}) {
            ASSERT_TRUE(
                server.Put("today.htm", std::string("<html>\r\nNEWVERSION=") + version + "\r\n</html>"));
            DialogDriver::OnNextModal([&](CDialog* messages) {
                // The yes is queued for 2.0 alone. Queued for 1.0, where no question is expected,
                // it would be left over for a later prompt.
                if (std::string(version) == "2.0")
                    prompts.Queue(IDYES);
                DialogDriver(messages).Click(CMessageDlg::IDC_DOWNLOAD);
                messages->EndDialog(IDOK);
            });
            launcher.Click(CLauncherDlg::IDC_MESSAGE);
        }
        EXPECT_TRUE(Shown(prompts, "发现新版本2.0，是否现在升级？"));
        EXPECT_FALSE(Shown(prompts, "发现新版本1.0"));
        // Two messages were read but one line was added, so the upgrade was started once, for 2.0.
        EXPECT_EQ(started("run:\nrun:\nrun:-netset\nrun:-autoupdate\n"),
                  "run:\nrun:\nrun:-netset\nrun:-autoupdate\n");

        // Without the program the user is told.
        suite.Remove("Update.exe");
        launcher.Click(CLauncherDlg::IDC_UPDATE);
        EXPECT_TRUE(Shown(prompts, "无法启动在线升级程序。"));
        launcher.Click(CLauncherDlg::IDC_EXIT);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}
