// Whole upgrades through the windows under a window manager: release 1 of a suite folder to
// release 2, published with the signing tool and served on the loopback. The assistant and the
// upgrade program run as their dialogs; every message box is looked at and answered by a click.
#include "interfaces/IDownload.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/Profile.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/LocalHttpServer.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/core/CheckList.h"
#include "upgrade/core/Publisher.h"
#include "upgrade/core/ReplaceSet.h"
#include "upgrade/core/Signature.h"
#include "upgrade/core/UpdateThread.h"
#include "upgrade/programs/AssistantDlg.h"
#include "upgrade/programs/UpgradeMainDlg.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void SaveScreen(const std::string& name) {
    QCoreApplication::processEvents();
    EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name).empty());
}

// Clicks a point of a window's control as a user does, through the window manager.
void ClickControl(DesktopSession& desktop, CWnd* dialog, int id) {
    CRect r;
    dialog->GetDlgItem(id)->GetWindowRect(&r);
    desktop.Click(r.CenterPoint().x, r.CenterPoint().y);
}

// Every message box that opens is shot once it is on screen and answered by a click on the button
// answer() names for its text ("是(&Y)", "否(&N)", "确定").
class Boxes {
public:
    Boxes(DesktopSession& desktop, std::string prefix, std::function<std::string(const std::string&)> answer)
        : m_desktop(desktop), m_prefix(std::move(prefix)), m_answer(std::move(answer)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    void Poll() {
        QMessageBox* box = ShownMessageBox();
        if (!box || box == m_handled || !box->isVisible() || !box->windowHandle() ||
            !box->windowHandle()->isExposed())
            return;
        m_handled = box;
        m_desktop.Settle();
        const std::string text = QStringToGbk(box->text());
        m_texts.push_back(text);
        SaveScreen(m_prefix + std::to_string(m_texts.size()) + ".png");
        const QString wanted = GbkToQString(m_answer(text));
        for (QAbstractButton* b : box->buttons())
            if (b->text() == wanted) {
                const QPoint at = b->mapToGlobal(b->rect().center());
                m_desktop.Click(at.x(), at.y());
            }
    }

    DesktopSession& m_desktop;
    std::string m_prefix;
    std::function<std::string(const std::string&)> m_answer;
    QTimer m_timer;
    QMessageBox* m_handled = nullptr;
    std::vector<std::string> m_texts;
};

class UpgradeFlow : public ::testing::Test {
public:
    void SetUp() override {
        if (!desktop.Running())
            GTEST_SKIP() << desktop.Reason();
        ASSERT_TRUE(server.Running());
        install = root.Join("suite") + "/";
        update = install + "Update/";
        locks = root.Join("locks");
        marker = root.Join("upgrader-started");
        fs::create_directories(locks);
        setenv("UPGRADE_STUB_LOCKS", locks.c_str(), 1);
        setenv("UPGRADE_STUB_NAME", "FlowTestHost", 1);
        // The upgrade program the suite ships: it says that it was started.
        upgrader = "#!/bin/sh\necho \"$*\" > '" + marker + "'\n";
        for (const auto& [name, bytes] :
             std::vector<std::pair<std::string, std::string>>{{"r1/ZovMain.dat", "host 1"},
                                                              {"r1/Help.txt", "help 1"},
                                                              {"r2/ZovMain.dat", "host 2"},
                                                              {"r2/Help.txt", "help 2"},
                                                              {"r2/Data/New.txt", "new in 2"},
                                                              {"program/Upgrader", upgrader}})
            ASSERT_TRUE(root.WriteFile(name, bytes));
        fs::copy(root.Join("r1"), install, fs::copy_options::recursive);
        ASSERT_TRUE(root.WriteFile("suite/Update/Upgrader", upgrader));
        fs::permissions(update + "Upgrader", fs::perms::owner_all);
        fs::permissions(update, fs::perms::owner_all);
        // The host program under its own name: the stand-in host.
        std::ofstream(install + "ZovMain") << "#!/bin/sh\nexec '" << UPGRADE_STUB_HOST << "'\n";
        fs::permissions(install + "ZovMain", fs::perms::owner_all);
        CCheckList installed;
        std::string error;
        ASSERT_TRUE(publisher::ListFolder(root.Join("r1"), root.Join("r1-out"), &installed, &error)) << error;
        ASSERT_TRUE(installed.Save((install + "FileChk.dat").c_str(), CCheckList::kPlainVersion));
        WriteSystemIni("1.0");

        // Release 2 and the upgrade program's files, signed by the publisher's tool.
        const std::string tool = UPGRADE_SIGN_TOOL;
        ASSERT_EQ(std::system((tool + " keygen " + root.Join("key") + " > " + root.Join("pub")).c_str()), 0);
        key = FromHex(Read(root.Join("pub")).substr(0, 64));
        ASSERT_EQ(std::system((tool + " sign " + root.Join("key") + " " + root.Join("r2") + " " +
                               root.Join("pkg") + " 2.0 0 1 > /dev/null")
                                  .c_str()),
                  0);
        Publish();
        // One version page for both programs, as a real server's: the assistant asks for the
        // release, the upgrade program for the package folder.
        server.Put("Ask.asp?Program=Update.302",
                   server.Url("/answer?RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=") +
                       server.Url("/prog/"));
        server.Put("Ask.asp?Program=LiveUpdate.302",
                   server.Url("/answer?RESPONSE_TYPE=success&RESPONSE_VALUE=") + server.Url("/up/page.asp") +
                       "&PROMPT_VALUE=" + server.Url("/pkg/"));
        server.Put("UpdateFinish.asp.302", server.Url("/done?RESPONSE_TYPE=Success"));
    }

    void TearDown() override {
        // Ends every stand-in host the runs started.
        for (int round = 0; round < 50; ++round) {
            bool alive = false;
            std::istringstream runs(Read(locks + "/stub-runs"));
            for (int pid; runs >> pid;)
                if (pid > 0 && kill(pid, 0) == 0) {
                    kill(pid, SIGTERM);
                    alive = true;
                }
            for (pid_t pid : spawned)
                waitpid(pid, nullptr, WNOHANG);
            if (!alive)
                break;
            RunEventLoopUntil([] { return false; }, 50);
        }
        for (pid_t pid : spawned)
            waitpid(pid, nullptr, 0);
    }

    void WriteSystemIni(const char* version) {
        std::ofstream(install + "RXSystem.ini", std::ios::trunc)
            << "[MAIN]\r\nInstallName=FlowTestHost\r\nVersion=" << version
            << "\r\nSoftwareType=1\r\nInstallType=0\r\nRequestASP=" << server.Url("/up/Ask.asp") << "\r\n";
    }

    // The upgrade program's files as the publisher's tool signs them, served under /prog/.
    void Publish() {
        fs::remove_all(root.Join("prog"));
        ASSERT_EQ(std::system((std::string(UPGRADE_SIGN_TOOL) + " assistant " + root.Join("key") + " " +
                               root.Join("program") + " " + root.Join("prog") + " 2.0 0 1 > /dev/null")
                                  .c_str()),
                  0);
        for (const char* folder : {"prog", "pkg"})
            for (auto& e : fs::recursive_directory_iterator(root.Join(folder)))
                if (e.is_regular_file())
                    server.Put(e.path().filename().string(), Read(e.path().string()));
    }

    // The running release 1; ignoring: it has a dialog open and takes no close request.
    void StartHost(bool ignoring) {
        if (ignoring)
            setenv("UPGRADE_STUB_IGNORE_CLOSE", "1", 1);
        pid_t pid;
        char* argv[] = {const_cast<char*>(UPGRADE_STUB_HOST), nullptr};
        ASSERT_EQ(posix_spawn(&pid, UPGRADE_STUB_HOST, nullptr, nullptr, argv, environ), 0);
        unsetenv("UPGRADE_STUB_IGNORE_CLOSE");
        spawned.push_back(pid);
        ASSERT_TRUE(RunEventLoopUntil([&] { return HostRuns() == 1; }, 5000));
    }

    // How many times a host was started.
    long HostRuns() {
        const std::string runs = Read(locks + "/stub-runs");
        return std::count(runs.begin(), runs.end(), '\n');
    }

    // The assistant, run to its end.
    void RunAssistant(const std::function<void(DialogDriver&, CDialog*)>& script = nullptr) {
        CAssistantDlg dlg(install, false);
        dlg.SetPublicKey(key);
        dlg.Engine()->SetRetry(10, 1);
        if (script)
            DialogDriver::OnNextModal([&](CDialog* d) {
                DialogDriver driver(d);
                script(driver, d);
            });
        dlg.DoModal();
        assistantStarted = dlg.Started();
    }

    // The upgrade program the assistant started, as its dialog; script runs once it is up.
    void RunUpgrader(const std::function<void(DialogDriver&, CUpgradeMainDlg&)>& script) {
        CUpgradeMainDlg dlg(0, update);
        dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
        dlg.Log().Enable(true);
        dlg.startWorker = false;
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            CUpdateThread& worker = *dlg.Worker();
            worker.SetPublicKey(key);
            worker.SetInstanceFolder(locks);
            worker.SetCloseWaits(100, 0);
            worker.Engine()->SetRetry(10, 1);
            worker.Start();
            script(driver, dlg);
        });
        dlg.DoModal();
    }

    DesktopSession& desktop = DesktopSession::Start();
    LocalHttpServer server;
    CTempSuiteFolder root;
    std::string install, update, locks, marker, upgrader, key, assistantStarted;
    std::vector<pid_t> spawned;
};

} // namespace

// The user takes the offered release: the assistant fetches nothing of the upgrade program the
// suite ships, the upgrade program replaces release 1 and the suite comes back by itself.
TEST_F(UpgradeFlow, AcceptedUpgradeBringsTheSuiteBackAsRelease2) {
    StartHost(false);
    server.Log();
    Boxes boxes(desktop, "desktop_flow_accept_box", [](const std::string&) { return "是(&Y)"; });
    RunAssistant();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "在网上发现 “FlowTestHost” 软件的新版本！\r\n(当前版本号：1.0，新版本号：2.0)\r\n\r\n"
              "是否升级到最新版本？");
    ASSERT_FALSE(assistantStarted.empty());
    ASSERT_TRUE(RunEventLoopUntil([&] { return !Read(marker).empty(); }, 5000));
    EXPECT_EQ(Read(marker), "-ZOV-UPDATE\n");
    const std::string log = server.Log();
    EXPECT_EQ(log.find("Upgrade~"), std::string::npos) << "the shipped upgrade program is current: " << log;

    bool shot = false;
    RunUpgrader([&](DialogDriver& driver, CUpgradeMainDlg& dlg) {
        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(CUpgradeMainDlg::IDC_LIST));
        shot = driver.RunUntil([&] { return list->GetItemCount() == 3; }, 20000);
        SaveScreen("desktop_flow_upgrading.png");
        // The dialog closes itself once the run has ended.
    });
    EXPECT_TRUE(shot);
    EXPECT_EQ(boxes.Texts().size(), 1u) << "no message after a successful upgrade";
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host 2") << Read(root.Join("Upgrader.log"));
    EXPECT_EQ(Read(install + "Data/New.txt"), "new in 2");
    // The host closed on request and was started again under its own name.
    EXPECT_TRUE(RunEventLoopUntil([&] { return HostRuns() == 2; }, 10000)) << Read(locks + "/stub-runs");
    SaveScreen("desktop_flow_done.png");
}

// The host has a dialog open and does not close: nothing is replaced under it and no success is
// claimed; the set waits, the user is asked and the upgrade program stays with what happened.
TEST_F(UpgradeFlow, AHostThatDoesNotCloseIsNotUpgradedUnderIt) {
    StartHost(true);
    ASSERT_TRUE(root.WriteFile("suite/RXUser.ini", "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=2.0\r\n"));
    Boxes boxes(desktop, "desktop_flow_held_box", [](const std::string&) { return "否(&N)"; });
    std::string status, info;
    RunUpgrader([&](DialogDriver& driver, CUpgradeMainDlg& d) {
        // The run has ended and its question has been answered.
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                return driver.Text(IDCANCEL) == "关闭" && boxes.Texts().size() == 1 &&
                       !ShownMessageBox() &&
                       !d.Worker()->Running();
            },
            30000))
            << Read(root.Join("Upgrader.log"));
        status = driver.Text(CUpgradeMainDlg::IDC_STATUS).GetString();
        info = driver.Text(CUpgradeMainDlg::IDC_INFO).GetString();
        desktop.Settle();
        SaveScreen("desktop_flow_held.png");
        ClickControl(desktop, &d, IDCANCEL);
    });
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("由于Zovana软件没有关闭，未能立即更新。"), std::string::npos)
        << boxes.Texts()[0];
    EXPECT_EQ(status, "升级执行结束！");
    EXPECT_NE(info.find("没有关闭"), std::string::npos) << info;
    EXPECT_EQ(info.find("成功"), std::string::npos) << "no success is claimed: " << info;
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host 1") << "the running release keeps its files";
    EXPECT_TRUE(fs::exists(replaceset::PendingFolder(install) + "Pending.lst"));
    EXPECT_EQ(HostRuns(), 1) << "no second host";
}

// The new files can neither go in (Help.txt is held) nor wait for the next start (the pending
// folder cannot be made): the failure page, naming the held file, is the window in front, and
// the suite comes back only once the user has closed it, so its launcher never covers the page.
TEST_F(UpgradeFlow, AFailedReplacementShowsItsPageInFrontAndTheSuiteComesBackOnceItIsClosed) {
    StartHost(false);
    ASSERT_TRUE(root.WriteFile("suite/RXUser.ini", "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=2.0\r\n"));
    ASSERT_TRUE(root.WriteFile("suite/Update/Pending", "a file where the pending folder goes"));
    replaceset::SetRenameFaultForTest([](const std::string& relative) { return relative == "Help.txt"; });
    Boxes boxes(desktop, "desktop_flow_failed_box", [](const std::string&) { return "确定"; });
    std::string info;
    bool inFront = false;
    long runsAtPage = -1;
    RunUpgrader([&](DialogDriver& driver, CUpgradeMainDlg& d) {
        ASSERT_TRUE(driver.RunUntil(
            [&] { return driver.Text(IDCANCEL) == "关闭" && !d.Worker()->Running(); }, 30000))
            << Read(root.Join("Upgrader.log"));
        desktop.Settle();
        const std::vector<unsigned long> stacking = desktop.Stacking();
        inFront = !stacking.empty() && stacking.back() == static_cast<unsigned long>(d.GetWidget()->winId());
        runsAtPage = HostRuns();
        info = driver.Text(CUpgradeMainDlg::IDC_INFO).GetString();
        SaveScreen("desktop_flow_failed.png");
        ClickControl(desktop, &d, IDCANCEL);
    });
    replaceset::SetRenameFaultForTest(nullptr);
    EXPECT_TRUE(inFront) << "the failure page is the window in front";
    EXPECT_EQ(runsAtPage, 1) << "the suite came back before its failure page was closed";
    EXPECT_NE(info.find("已安装的文件保持不变：无法用新的 Help.txt 替换已安装的文件"), std::string::npos) << info;
    EXPECT_TRUE(RunEventLoopUntil([&] { return HostRuns() == 2; }, 10000)) << "closing the page brings the suite back";
    EXPECT_EQ(Read(install + "Help.txt"), "help 1");
    EXPECT_TRUE(boxes.Texts().empty());
}

// 停止 while a new upgrade program arrives keeps the one the suite ships.
TEST_F(UpgradeFlow, StopWhileANewUpgradeProgramArrivesKeepsTheInstalledOne) {
    const std::string shipped = upgrader;
    ASSERT_TRUE(root.WriteFile("program/Upgrader", upgrader + "#" + std::string(512 * 1024, 'n') + "\n"));
    Publish();
    ASSERT_TRUE(server.Control("mode=slow&k=4096"));
    Boxes boxes(desktop, "desktop_flow_stop_box", [](const std::string&) { return "是(&Y)"; });
    bool arrived = false;
    RunAssistant([&](DialogDriver& driver, CDialog* d) {
        std::error_code ec;
        const std::string arriving = update + "Upgrader" + CAssistantDlg::kArrivingSuffix;
        arrived = driver.RunUntil([&] { return fs::file_size(arriving, ec) > 0 && !ec; }, 20000);
        desktop.Settle();
        SaveScreen("desktop_flow_fetching.png");
        ClickControl(desktop, d, CAssistantDlg::IDC_STOP);
    });
    server.Control("mode=normal");
    EXPECT_TRUE(arrived) << "the new upgrade program never arrived";
    ASSERT_GE(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts().back(), "确实要退出本次升级吗？");
    EXPECT_TRUE(assistantStarted.empty());
    EXPECT_EQ(Read(update + "Upgrader"), shipped) << "the installed upgrade program stays";
    EXPECT_FALSE(fs::exists(update + "Upgrader" + CAssistantDlg::kArrivingSuffix));
}

// The server offers the release that is installed: the user hears it is current, nothing else.
TEST_F(UpgradeFlow, TheInstalledReleaseOfferedAgainIsSaidToBeCurrent) {
    WriteSystemIni("2.0");
    Boxes boxes(desktop, "desktop_flow_current_box", [](const std::string&) { return "确定"; });
    RunAssistant();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"您所使用的软件已经是最新版本，无需更新！"});
    EXPECT_TRUE(assistantStarted.empty());
}
