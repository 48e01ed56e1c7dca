// The upgrade assistant against the loopback server: each kind of answer, the signed
// RXCheck.dat, the upgrade program checked before it is started; and the network settings dialog.
#include "interfaces/IDownload.h"
#include "platform/Message.h"
#include "platform/Mutex.h"
#include "platform/Profile.h"
#include "testing/DialogDriver.h"
#include "testing/LocalHttpServer.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/core/CheckList.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Publisher.h"
#include "upgrade/core/Signature.h"
#include "upgrade/core/UpdateThread.h"
#include "upgrade/core/UpgradeLog.h"
#include "upgrade/programs/AssistantDlg.h"
#include "upgrade/programs/NetSettingsDlg.h"
#include "upgrade/tests/SilentServer.h"
#include "upgrade/tests/TestAuthority.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string; WaitForMarker relies on this while the
// marker does not exist yet.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Ini(const std::string& file, const char* section, const char* key) {
    char buffer[512] = {};
    GetPrivateProfileString(section, key, "<none>", buffer, sizeof buffer, file.c_str());
    return buffer;
}

// Over https to the loopback server, unless a test needs plain http.
class Assistant : public ::testing::Test {
public:
    // The flag chooses between the test authority's certificates and an empty Tls, with which the
    // server speaks plain http.
    explicit Assistant(bool https = true)
        : server(false, 0, https ? authority.tls : LocalHttpServer::Tls()) {}

    // Builds an install of version 1.0, a fresh key pair and a server that offers a good release
    // 2.0. Some tests call it again for each case, to put the good files back after a case has
    // spoiled them.
    void SetUp() override {
        ASSERT_TRUE(authority.made) << "the openssl tool made no test certificates";
        ASSERT_TRUE(server.Running());
        install = root.Join("suite") + "/";
        marker = root.Join("started");
        // The upgrade program the server offers: it records how it was started.
        upgrader = "#!/bin/sh\necho \"$0 $*\" > '" + marker + "'\n";
        ASSERT_TRUE(root.WriteFile("suite/RXSystem.ini",
                                   "[MAIN]\r\nInstallName=UpgradeTest\r\nVersion=1.0\r\nSoftwareType=1\r\n"
                                   "InstallType=0\r\nRequestASP=" +
                                       server.Url("/up/Update.asp") + "\r\n"));
        // Helper.dat is current in the install folder, so it is copied, not fetched.
        ASSERT_TRUE(root.WriteFile("suite/Helper.dat", "helper"));
        // The seed signs what Publish serves, and key is what Run gives the assistant to check it
        // with; a test that changes one of them makes the two disagree.
        seed = NewPrivateSeed();
        key = PublicKeyOf(seed);
        Publish({{"Upgrader", upgrader}, {"Helper.dat", "helper"}});
    }

    // Serves the signed list of files (and the files), naming release and types as given.
    void Publish(const std::vector<std::pair<std::string, std::string>>& files,
                 const std::string& release = "2.0", uint32_t format = CCheckList::kTypedVersion,
                 int installType = 0, int softwareType = 1) {
        // The list goes to the server last, built from the same bytes as the files, so sizes and
        // digests agree until a test replaces one of the served files.
        CCheckList list;
        list.SetRelease(release, installType, softwareType);
        for (auto& f : files) {
            auto item = std::make_unique<CCheckItem>();
            item->m_strFileName = f.first;
            item->m_strPackageName = f.first + ".zip";
            item->m_strLocation = "%INSTALL%\\";
            // The file is served as it is, without being packed, so the file's digest and the
            // package's digest are the same value.
            item->m_strDigest = item->m_strPackageDigest = Sha256Data(f.second);
            item->m_dwSize = static_cast<uint32_t>(f.second.size());
            list.Add(std::move(item));
            std::string served = f.first;
            // Served names end in '~' in place of their last character: Upgrader becomes Upgrade~
            // and Helper.dat becomes Helper.da~. Tests that replace a served file must use this
            // form.
            served.back() = '~';
            server.Put(served, f.second);
        }
        const std::string bytes = list.Store(format);
        // The signature covers exactly the bytes served as the list, so a list or a signature
        // replaced alone no longer fits the other.
        server.Put("RXCheck.da~", bytes);
        server.Put("RXCheck.si~", SignData(bytes, seed));
    }

    // The version page answers by redirection: the answer is the query of the address it points
    // to, which is where ParseAnswer finds its keys.
    void Answer(const std::string& query) { server.Put("Update.asp.302", server.Url("/answer?" + query)); }

    std::string Base() const { return server.Url("/files/"); }

    // Runs the assistant to its end; the prompts are answered with fallback.
    void Run(bool autoMode = false, int fallback = IDYES) {
        // The answerer stands before the dialog opens, since a prompt with nobody to answer it
        // would hold the test.
        PromptAnswerer prompts;
        prompts.SetFallback(fallback);
        CAssistantDlg dlg(install, autoMode);
        dlg.SetPublicKey(key);
        dlg.Engine()->SetRetry(10, 1);
        // The server's certificate comes from the test's own authority, which the download engine
        // has to be told to trust.
        authority.Trust(dlg.Engine());
        dlg.DoModal();
        // The results are copied into the fixture because both the answerer and the dialog end
        // with this method.
        shown = prompts.Shown();
        started = dlg.Started();
    }

    // In the order the prompts were shown, so that a test compares their number and sequence at
    // once.
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (auto& p : shown)
            out.push_back(p.caption.GetString());
        return out;
    }

    bool WaitForMarker() {
        // The started program runs on its own and may write its marker after the dialog has
        // closed, so this looks up to 250 times at 20 ms intervals, 5 seconds in all.
        for (int i = 0; i < 250 && Read(marker).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !Read(marker).empty();
    }

    std::string UserIni() const { return install + "RXUser.ini"; }

    // An install without an upgrade folder or user settings whose FileChk.dat names release, or
    // that has none (null).
    void Installed(const char* release) {
        // What an earlier case left behind is removed first: its recorded version or its installed
        // list would otherwise take part in the next decision.
        fs::remove_all(install + "Update");
        fs::remove(UserIni());
        fs::remove(install + "FileChk.dat");
        if (release) {
            CCheckList list;
            list.SetRelease(release, 0, 1);
            ASSERT_TRUE(list.Save((install + "FileChk.dat").c_str(), CCheckList::kTypedVersion));
        }
    }

    // The order of these members matters: authority has to exist before server, whose constructor
    // takes its certificates.
    TestAuthority authority;
    LocalHttpServer server;
    CTempSuiteFolder root;
    std::string install, marker, upgrader, seed, key;
    std::vector<UiPrompt> shown;
    std::string started;
};

} // namespace

// The keys may stand in any order and behind an address. Just the value 1 of DISABLE_UPDATE
// forbids the upgrade, so 11 still allows it. An empty RESPONSE_TYPE is an answer, but a missing
// one makes the parse fail and leaves every field at its default, even when RESPONSE_VALUE was
// there.
TEST(AssistantAnswer, KeysAnywhereAndTheDisableFlag) {
    const struct {
        const char* text;
        bool ok;
        const char *type, *value, *prompt;
        bool allow;
    } cases[] = {
        {"RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=http://x/", true, "Success", "2.0",
         "http://x/", true},
        {"http://h/a?PROMPT_VALUE=p&DISABLE_UPDATE=1&RESPONSE_TYPE=success", true, "success", "", "p", false},
        {"RESPONSE_TYPE=Normal_Prompt&DISABLE_UPDATE=11", true, "Normal_Prompt", "", "", true},
        {"RESPONSE_TYPE=&RESPONSE_VALUE=3", true, "", "3", "", true},
        {"RESPONSE_VALUE=2.0", false, "", "", "", true},
    };
    for (const auto& c : cases) {
        // A new Answer for each case, so that fields the text does not name are compared with
        // their defaults and not with the previous case.
        CAssistantDlg::Answer a;
        EXPECT_EQ(CAssistantDlg::ParseAnswer(c.text, &a), c.ok) << c.text;
        EXPECT_EQ(a.type, c.type) << c.text;
        EXPECT_EQ(a.value, c.value) << c.text;
        EXPECT_EQ(a.prompt, c.prompt) << c.text;
        EXPECT_EQ(a.allow, c.allow) << c.text;
    }
}

// A switch counts when it is the single argument and matches whole, with case ignored for
// -autoupdate. A trailing space or a second argument gives mode 0.
TEST(AssistantAnswer, StartModes) {
    const struct {
        std::vector<const char*> args;
        int mode;
    } cases[] = {
        {{"Update"}, 0},
        {{"Update", "-autoupdate"}, 1},
        {{"Update", "-AUTOUPDATE"}, 1},
        {{"Update", "-netset"}, 2},
        {{"Update", "-autoupdate "}, 0},
        {{"Update", "-netset", "x"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssistantStartMode(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data())),
                  c.mode);
}

TEST_F(Assistant, EachAnswerTypeAndItsOutcome) {
    // The address the list and files are fetched from; the answers below append it as their
    // PROMPT_VALUE.
    const std::string base = "&PROMPT_VALUE=" + Base();
    // Automatic mode drops the question before a Success upgrade but still shows the text of a
    // Normal_Prompt. DISABLE_UPDATE=1 keeps a Success from starting and from asking. URL_Pormpt
    // has to keep this spelling: its row expects no prompt, while the unknown type Other and a
    // missing type expect 更新失败.
    const struct {
        std::string query;
        bool autoMode;
        std::vector<std::string> captions;
        bool starts;
    } cases[] = {
        {"RESPONSE_TYPE=No_New_Version", false, {"提示信息"}, false},
        {"RESPONSE_TYPE=success&RESPONSE_VALUE=2.0" + base, false, {"UpgradeTest更新"}, true},
        {"RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0" + base, true, {}, true},
        {"RESPONSE_TYPE=Success&DISABLE_UPDATE=1&RESPONSE_VALUE=2.0" + base, false, {}, false},
        {"RESPONSE_TYPE=Normal_Prompt&RESPONSE_VALUE=2.0" + base, true, {"提示信息"}, true},
        {"RESPONSE_TYPE=Warning_Prompt&DISABLE_UPDATE=1&RESPONSE_VALUE=2.0" + base,
         false,
         {"警告信息"},
         false},
        {"RESPONSE_TYPE=Error_Prompt&RESPONSE_VALUE=2.0" + base, false, {"错误信息"}, false},
        {"RESPONSE_TYPE=URL_Pormpt&DISABLE_UPDATE=1&RESPONSE_VALUE=2.0" + base, false, {}, false},
        {"RESPONSE_TYPE=Other&RESPONSE_VALUE=2.0" + base, false, {"更新失败"}, false},
        {"RESPONSE_VALUE=2.0" + base, false, {"更新失败"}, false},
    };
    for (const auto& c : cases) {
        // The folder, the marker and the user settings of the previous case are removed, since any
        // of them could make this case look started.
        fs::remove_all(install + "Update");
        fs::remove(marker);
        fs::remove(UserIni());
        Answer(c.query);
        Run(c.autoMode);
        EXPECT_EQ(Captions(), c.captions) << c.query;
        EXPECT_EQ(!started.empty(), c.starts) << c.query;
        // The request address is recorded whatever the answer was, the new version just when the
        // upgrade program was started.
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "RequestASP"), server.Url("/up/Update.asp")) << c.query;
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "NewVersion"), c.starts ? "2.0" : "<none>") << c.query;
        if (c.starts) {
            EXPECT_TRUE(WaitForMarker()) << c.query;
        }
    }
}

TEST_F(Assistant, GoodUpgraderIsStartedByAbsolutePathWithTheSwitch) {
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    const std::string request = server.Log();
    Run(true);
    ASSERT_TRUE(WaitForMarker());
    // Both paths are made canonical before they are compared, because the temporary folder may
    // itself lie behind a link.
    const std::string path = fs::canonical(install).string() + "/Update/Upgrader";
    EXPECT_EQ(fs::canonical(started).string(), path);
    // The script's $0 begins with a slash, so it was not started by a name that depends on the
    // current folder.
    EXPECT_EQ(Read(marker).substr(0, 1), "/");
    // It runs from a descriptor of the file it tested, so the script sees that as its name.
    EXPECT_NE(Read(marker).find(" -ZOV-UPDATE\n"), std::string::npos) << Read(marker);
    // Only the changed file was fetched; the current one was copied from the install folder.
    const std::string log = server.Log();
    EXPECT_NE(log.find("Program=Update&OldVer=1.0&SoftwareType=1&InstallType=0"), std::string::npos) << log;
    EXPECT_NE(log.find("/files/Upgrade~"), std::string::npos) << log;
    EXPECT_EQ(log.find("/files/Helper.da~"), std::string::npos) << log;
    EXPECT_EQ(Read(install + "Update/Helper.dat"), "helper");
    // ModuleCount counts what was fetched: Upgrader was, while Helper.dat was copied from the
    // install folder and is not listed.
    EXPECT_EQ(Ini(UserIni(), "UPDATE", "ModuleCount"), "1");
    EXPECT_EQ(Ini(UserIni(), "UPDATE", "Module1"), "Upgrader");
    EXPECT_EQ(Ini(UserIni(), "UPDATE", "OldVersion"), "1.0");
}

// The hook runs between the check of the upgrade program and its start, which is the moment the
// file is exchanged. What runs must still be the content that was checked.
TEST_F(Assistant, UpgraderSwappedAfterItsCheckNeverRuns) {
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    const std::string evil = "#!/bin/sh\necho evil > '" + marker + "'\n";
    // The two ways differ for a program held open: writing in place alters the very file that was
    // checked, while a rename puts another file under its name and leaves the checked one as it
    // was.
    const struct {
        const char* name;
        bool rename; // a new file renamed over it, else written in place
    } cases[] = {{"written in place", false}, {"renamed over it", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(marker);
        CFileUtil::AfterCheckForTest() = [&](const std::string& path) {
            if (c.rename) {
                std::ofstream(path + ".swap") << evil;
                // The exchanged file is made executable, so a missing permission cannot be the
                // reason that it does not run.
                fs::permissions(path + ".swap", fs::perms::owner_all);
                fs::rename(path + ".swap", path);
            } else {
                fs::permissions(path, fs::perms::owner_all);
                std::ofstream(path, std::ios::trunc) << evil;
            }
        };
        Run(true);
        // The hook outlives the test and refers to its local variables, so it is taken away right
        // after the run.
        CFileUtil::AfterCheckForTest() = nullptr;
        // The marker has to appear: without this line the test would also pass when nothing was
        // started at all.
        ASSERT_TRUE(WaitForMarker());
        EXPECT_EQ(Read(marker).find("evil"), std::string::npos) << "the swapped program ran";
        EXPECT_NE(Read(marker).find(" -ZOV-UPDATE"), std::string::npos) << Read(marker);
    }
}

TEST_F(Assistant, TamperedFilesAndListsAreRefusedAndNothingStarts) {
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    // One thing is spoiled per case. A changed program is found by the list's digest and gives the
    // message about files; a bad signature, an empty one or another key already stops at the list
    // and gives the message about the list.
    const struct {
        const char* what;
        std::function<void()> tamper;
        const char* message;
    } cases[] = {
        {"tampered upgrader", [&] { server.Put("Upgrade~", upgrader + "echo evil\n"); },
         "下载升级系统相关文件失败，请稍后再试！"},
        {"bad signature", [&] { server.Put("RXCheck.si~", std::string(64, 'x')); },
         "下载升级系统校验文件失败，请稍后再试！"},
        {"no signature", [&] { server.Put("RXCheck.si~", ""); }, "下载升级系统校验文件失败，请稍后再试！"},
        {"other key", [&] { key = PublicKeyOf(NewPrivateSeed()); }, "下载升级系统校验文件失败，请稍后再试！"},
    };
    for (const auto& c : cases) {
        // Restores the served files and makes a new key pair, so the previous case's damage is
        // gone; tamper has to come after it.
        SetUp();
        fs::remove_all(install + "Update");
        c.tamper();
        Run(true);
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(std::string(shown[0].text.GetString()), c.message) << c.what;
        EXPECT_TRUE(started.empty()) << c.what;
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "NewVersion"), "<none>") << c.what;
        // A program started by mistake gets 100 ms to write its marker before its absence is
        // tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(fs::exists(marker)) << c.what;
    }
}

TEST_F(Assistant, ReplayedOrForeignListsAreRefusedAndNothingStarts) {
    // What whoever controls the network or the server's files could serve: a list signed for an
    // older release, for another product or install type, or of a format that names none of them.
    const struct {
        const char* name;
        const char* announced;     // the version page's new version
        const char* installed;     // RXSystem.ini Version
        const char* installedList; // the release the install's FileChk.dat names, or null
        const char* release;       // the release the served list names
        uint32_t format;
        int installType, softwareType;
        const char* says; // part of the refusal
    } cases[] = {
        {"an older list while a newer release is announced", "3.0", "2.0", nullptr, "1.0",
         CCheckList::kTypedVersion, 0, 1, "不是服务器通知的新版本"},
        {"a list naming no release", "2.0", "1.0", nullptr, "2.0", CCheckList::kSignedVersion, 0, 1,
         "没有注明它所安装的版本"},
        {"a list naming no software type", "2.0", "1.0", nullptr, "2.0", CCheckList::kReleaseVersion, 0, 1,
         "没有注明它所属的软件类型"},
        {"the list of another product", "2.0", "1.0", nullptr, "2.0", CCheckList::kTypedVersion, 0, 2,
         "软件类型"},
        {"the list of another install type", "2.0", "1.0", nullptr, "2.0", CCheckList::kTypedVersion, 1, 1,
         "安装类型"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT inside Installed leaves just that helper; the wrapper makes its failure end
        // this test as well.
        ASSERT_NO_FATAL_FAILURE(Installed(c.installedList));
        ASSERT_TRUE(root.WriteFile(
            "suite/RXSystem.ini", std::string("[MAIN]\r\nInstallName=UpgradeTest\r\nVersion=") + c.installed +
                                      "\r\nSoftwareType=1\r\nInstallType=0\r\n"
                                      "RequestASP=" +
                                      server.Url("/up/Update.asp") + "\r\n"));
        // The list is signed with the key the assistant trusts, so its signature passes and the
        // refusal can come just from the release, the types or the format it names.
        Publish({{"Upgrader", upgrader}, {"Helper.dat", "helper"}}, c.release, c.format, c.installType,
                c.softwareType);
        Answer(std::string("RESPONSE_TYPE=Success&RESPONSE_VALUE=") + c.announced +
               "&PROMPT_VALUE=" + Base());
        server.Log();
        Run(true);
        ASSERT_EQ(shown.size(), 1u);
        const std::string text = shown[0].text.GetString();
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        // The reason differs from case to case, but the message ends in the same sentence, which
        // is compared here by the tail of the text.
        EXPECT_EQ(text.substr(text.size() - std::strlen("本次升级被拒绝！")), "本次升级被拒绝！") << text;
        EXPECT_EQ(std::string(shown[0].caption.GetString()), "更新失败");
        EXPECT_TRUE(started.empty()) << "nothing is started";
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "NewVersion"), "<none>");
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "ModuleCount"), "<none>");
        // The decision is taken on the list alone, before the first program file is requested.
        EXPECT_EQ(server.Log().find("/files/Upgrade~"), std::string::npos) << "nothing is fetched for it";
        EXPECT_FALSE(fs::exists(install + "Update/RXCheck.dat")) << "the refused list is deleted";
        EXPECT_FALSE(fs::exists(install + "Update/RXCheck.sig"));
    }
}

TEST_F(Assistant, RefusedDownloadsLeaveNothingBehind) {
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    // The first case serves 5 MiB in place of the list. The second places a link where the list is
    // to be written, pointing to a file outside the upgrade folder. The third adds 1 MiB to a
    // program whose true size the signed list states.
    const struct {
        const char* name;
        std::function<void()> serve;
        const char* message;
    } cases[] = {
        {"a list far larger than any list", [&] { server.Put("RXCheck.da~", std::string(5 << 20, 'x')); },
         "下载升级系统校验文件失败，请稍后再试！"},
        {"the list's file in the upgrade folder is a link",
         [&] {
             // The folder is made by hand here, since the case loop has just removed it and the
             // link must be there before the run.
             ASSERT_EQ(::mkdir((install + "Update").c_str(), 0700), 0);
             fs::create_symlink(root.Join("outside.txt"), install + "Update/RXCheck.dat");
         },
         "下载升级系统校验文件失败，请稍后再试！"},
        {"an upgrade program larger than the list declares",
         [&] { server.Put("Upgrade~", upgrader + std::string(1 << 20, '#')); },
         "下载升级系统相关文件失败，请稍后再试！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fs::remove_all(install + "Update");
        ASSERT_TRUE(root.WriteFile("outside.txt", "kept"));
        c.serve();
        Run(true);
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.empty() ? "" : std::string(shown[0].text.GetString()), c.message);
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(Read(root.Join("outside.txt")), "kept") << "nothing is written through a link";
        // The planted link itself may remain. fs::exists follows it to outside.txt and reports
        // true, so links are left out and just a real file counts as left behind.
        for (const char* name : {"RXCheck.dat", "RXCheck.sig", "Upgrader", "Upgrader.dfr"})
            EXPECT_FALSE(fs::exists(install + "Update/" + name) &&
                         !fs::is_symlink(install + "Update/" + name))
                << name << " was left in the upgrade folder";
    }
}

TEST_F(Assistant, UnderUmask002TheUpgradeFolderIsOwnerOnlyAndTheUpgradeRuns) {
    // A umask that lets the group write, as many desktops set it.
    struct Umask {
        // The umask belongs to the whole process; the destructor puts it back also when an ASSERT
        // leaves the test early.
        mode_t before = ::umask(002);
        ~Umask() { ::umask(before); }
    } umaskGuard;
    // The file that the second half of the test expects to see replaced by "host B".
    ASSERT_TRUE(root.WriteFile("suite/ZovMain.dat", "host A"));
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    Run(true);
    ASSERT_TRUE(WaitForMarker());
    struct stat st {};
    ASSERT_EQ(::lstat((install + "Update").c_str(), &st), 0);
    // 077 covers the rights of the group and of others: a folder of mode 0775 would leave 075
    // here, one of mode 0700 leaves 0.
    EXPECT_EQ(st.st_mode & 077, 0u) << "the upgrade folder is its owner's alone";

    // The upgrade program takes that folder: version 2.0 of the suite installs from it.
    ASSERT_TRUE(root.WriteFile("b/ZovMain.dat", "host B"));
    CCheckList list;
    std::string error;
    // Folder b is published as release 2.0 and signed with the same seed, so the key already in
    // use by the assistant also fits this list.
    ASSERT_TRUE(publisher::ListFolder(root.Join("b"), root.Join("pkg"), &list, &error)) << error;
    ASSERT_TRUE(publisher::WriteSignedList(list, root.Join("pkg"), "2.0", 0, 1, seed, &error)) << error;
    // The published files are served under their bare file names, without the folders they lie in.
    for (auto& e : fs::recursive_directory_iterator(root.Join("pkg")))
        server.Put(e.path().filename().string(), Read(e.path().string()));
    ASSERT_TRUE(root.WriteFile("suite/RXSystem.ini",
                               "[MAIN]\r\nInstallName=UpgradeTest\r\nVersion=1.0\r\nSoftwareType=1\r\n"
                               "InstallType=0\r\nRequestASP=" +
                                   server.Url("/up/LiveUpdate.asp") + "\r\n"));
    // For the upgrade program the answer's RESPONSE_VALUE is the address of a page and not a
    // version, and PROMPT_VALUE is where the package folder is served.
    server.Put("LiveUpdate.asp.302", server.Url("/answer?RESPONSE_TYPE=success&RESPONSE_VALUE=") +
                                         server.Url("/up/page.asp") + "&PROMPT_VALUE=" + server.Url("/pkg/"));
    server.Put("UpdateFinish.asp.302", server.Url("/done?RESPONSE_TYPE=Success"));
    std::vector<std::pair<int, std::string>> ends;
    {
        // The worker is run here without its dialog. The inner block ends its life before the
        // results are looked at, and Join has waited for its end by then.
        CUpdateThread upgrade(install + "Update/");
        upgrade.SetPublicKey(key);
        upgrade.SetInstanceFolder(root.Join("locks"));
        upgrade.SetCloseWaits(100, 0);
        upgrade.Engine()->SetRetry(10, 1);
        authority.Trust(upgrade.Engine());
        CUpgradeLog log;
        log.SetFileName(root.Join("Upgrader.log").c_str(), false);
        log.Enable(true);
        upgrade.Setup(
            [&](int code, intptr_t value) {
                // Just the closing steps are kept: 10 is the good end and 12 the failure. The text
                // is copied at once, because value is a mere pointer to it.
                if (code == 10 || code == 12)
                    ends.emplace_back(code, reinterpret_cast<const char*>(value));
            },
            &log, nullptr, false);
        upgrade.Start();
        upgrade.Join();
    }
    // Exactly one closing step may come; its text and the log are printed when it is not the good
    // one.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, 10) << ends[0].second << "\n" << Read(root.Join("Upgrader.log"));
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
    EXPECT_EQ(Read(install + "Upgrader"), upgrader) << "the fetched module is copied with the signed list";
}

TEST_F(Assistant, CurrentCopiesAreKeptAndNothingIsFetched) {
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    // The suite ships the upgrade program in the upgrade folder; an earlier upgrade may have
    // copied it into the install folder too.
    for (const char* where : {"suite/Update/Upgrader", "suite/Upgrader"}) {
        SCOPED_TRACE(where);
        // Both places are emptied first, so the copy written next is the sole one the assistant
        // can find.
        fs::remove_all(install + "Update");
        fs::remove(install + "Upgrader");
        fs::remove(marker);
        ASSERT_TRUE(root.WriteFile(where, upgrader));
        fs::permissions(root.Join(where), fs::perms::owner_all);
        server.Log();
        Run(true);
        EXPECT_FALSE(started.empty());
        ASSERT_TRUE(WaitForMarker());
        EXPECT_EQ(server.Log().find("Upgrade~"), std::string::npos) << "a current copy is not fetched again";
        // Nothing was fetched, so the count is 0. In the second case the copy lay in the install
        // folder, and the line below shows that it was brought into the upgrade folder.
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "ModuleCount"), "0");
        EXPECT_EQ(Read(install + "Update/Upgrader"), upgrader);
    }
}

TEST_F(Assistant, TheInstalledUpgraderStaysUntilTheNewOnePassedItsDigest) {
    // A new upgrade program large enough to be under way when the stop comes.
    const std::string newer = upgrader + "#" + std::string(256 * 1024, 'n') + "\n";
    const std::string installed = "#!/bin/sh\necho installed > '" + marker + "'\n";
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    const struct {
        const char* name;
        bool stop;          // 停止 while the new copy arrives
        std::string served; // what the server sends for it
        const char* says;   // the message of a failed download, or null
    } cases[] = {
        {"停止 while it arrives", true, newer, nullptr},
        {"a copy that fails its digest", false, newer + "tampered", "下载升级系统相关文件失败，请稍后再试！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(install + "Update");
        ASSERT_TRUE(root.WriteFile("suite/Update/Upgrader", installed));
        Publish({{"Upgrader", newer}, {"Helper.dat", "helper"}});
        // The list keeps the digest of newer, so the copy with "tampered" added cannot pass; in
        // the stop case the served bytes are the right ones.
        server.Put("Upgrade~", c.served);
        PromptAnswerer prompts;
        prompts.SetFallback(IDYES);
        CAssistantDlg dlg(install, true);
        dlg.SetPublicKey(key);
        dlg.Engine()->SetRetry(10, 1);
        authority.Trust(dlg.Engine());
        // The new copy is written beside the installed program under a name of its own, which is
        // what lets the old one stay until the check is passed.
        const std::string arriving = install + "Update/Upgrader" + CAssistantDlg::kArrivingSuffix;
        bool stopped = false;
        HangGuard guard("the assistant's stop during a download", std::chrono::seconds(60));
        if (c.stop) {
            ASSERT_TRUE(server.Control("mode=slow&k=4096"));
            // Registered before DoModal, which does not return until the dialog closes; the
            // function runs once the dialog is up.
            DialogDriver::OnNextModal([&](CDialog* d) {
                DialogDriver driver(d);
                std::error_code ec;
                // For a missing file file_size returns the largest value and sets ec, so the size
                // test alone would hold at once; !ec makes it wait for a real file with content.
                stopped = driver.RunUntil([&] { return fs::file_size(arriving, ec) > 0 && !ec; }, 20000);
                EXPECT_TRUE(stopped) << "the new copy never arrived beside the installed one";
                EXPECT_EQ(Read(install + "Update/Upgrader"), installed) << "the installed one is not touched";
                driver.Click(CAssistantDlg::IDC_STOP);
            });
        }
        dlg.DoModal();
        // The server outlives the case, so its slow mode is ended before the next one.
        server.Control("mode=normal");
        EXPECT_EQ(stopped, c.stop);
        EXPECT_TRUE(dlg.Started().empty());
        EXPECT_EQ(Read(install + "Update/Upgrader"), installed) << "the install keeps its upgrade program";
        EXPECT_FALSE(fs::exists(arriving)) << "the new copy that did not pass is removed";
        EXPECT_FALSE(fs::exists(arriving + ".dfr"));
        std::vector<std::string> texts;
        for (const auto& shown : prompts.Shown())
            texts.push_back(shown.text.GetString());
        // A stop shows its question and no failure; a copy that fails its digest shows the failure
        // and no question.
        std::vector<std::string> expected = {"确实要退出本次升级吗？"};
        if (!c.stop)
            expected = {c.says};
        EXPECT_EQ(texts, expected);
    }
}

// The stop question holds the run: nothing is put in place while it is open; 是 leaves the upgrade
// folder as it was, also once a new file had taken its place; 否 lets the upgrade go on.
TEST_F(Assistant, TheStopQuestionHoldsTheRunAndYesLeavesTheUpgradeFolderAsItWas) {
    const std::string newer = upgrader + "#" + std::string(256 * 1024, 'n') + "\n";
    const std::string installed = "#!/bin/sh\necho installed > '" + marker + "'\n";
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    const std::string update = install + "Update/";
    // The names are sorted because the order in which a folder is walked is not fixed, and two
    // listings are compared later.
    auto files = [&update] {
        std::vector<std::string> names;
        for (auto& e : fs::recursive_directory_iterator(update))
            names.push_back(fs::relative(e.path(), update).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // inPlace is what Update/Upgrader must hold while the question is open: the installed program
    // as long as the new one is arriving, the new one when the stop comes just before the start.
    const struct {
        const char* name;
        bool arriving;       // 停止 while the new copy arrives, else once it is in place
        int answer;          // to the question
        std::string inPlace; // the Update/Upgrader while the question is open
    } rows[] = {
        {"是 while the new one arrives", true, IDYES, installed},
        {"否 while the new one arrives", true, IDNO, installed},
        {"是 once the new one is in place", false, IDYES, newer},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(update);
        fs::remove(marker);
        ASSERT_TRUE(root.WriteFile("suite/Update/Upgrader", installed));
        fs::permissions(update + "Upgrader", fs::perms::owner_all);
        // Taken before the dialog is made; after a yes the folder must give this same list again,
        // without fetched, copied or half-written files.
        const auto before = files();
        Publish({{"Upgrader", newer}, {"Helper.dat", "helper"}});
        CAssistantDlg dlg(install, true);
        dlg.SetPublicKey(key);
        dlg.Engine()->SetRetry(10, 1);
        authority.Trust(dlg.Engine());
        if (row.arriving) {
            ASSERT_TRUE(server.Control("mode=slow&k=4096"));
        } else {
            // Only the stop ends the pause before the start: the click comes before it, however late.
            dlg.SetLaunchWait(std::chrono::minutes(10));
        }
        std::vector<std::string> asked;
        bool held = false;
        std::string whileOpen;
        // A hook of its own in place of PromptAnswerer, because the test has to look at the run
        // and at the folder during the question and not after it.
        const UiPromptHook previous = SetUiPromptHook([&](const UiPrompt& prompt) {
            asked.push_back(prompt.text.GetString());
            // Another prompt is answered with OK but stays in asked, so the comparison after the
            // run reports it.
            if (asked.back() != "确实要退出本次升级吗？")
                return UiAnswer{IDOK, {}, 0};
            // The download may go on meanwhile; the run waits at its next step.
            held = RunEventLoopUntil([&] { return dlg.WorkerHeld(); }, 30000);
            whileOpen = Read(update + "Upgrader");
            return UiAnswer{row.answer, {}, 0};
        });
        HangGuard guard("the assistant's stop question", std::chrono::seconds(90));
        bool stopped = false;
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            const std::string arriving = update + "Upgrader" + CAssistantDlg::kArrivingSuffix;
            std::error_code ec;
            // While the copy arrives, the point of the stop is a partial file with content;
            // otherwise it is the status text shown before the start.
            stopped = driver.RunUntil(
                [&] {
                    return row.arriving
                               ? fs::file_size(arriving, ec) > 0 && !ec
                               : driver.Text(CAssistantDlg::IDC_STATUS) == "正在启动智能更新程序 . . .";
                },
                20000);
            if (stopped)
                driver.Click(CAssistantDlg::IDC_STOP);
        });
        dlg.DoModal();
        // The hook refers to variables of this turn of the loop, so the former one is put back
        // before an ASSERT can leave the test.
        SetUiPromptHook(previous);
        server.Control("mode=normal");
        ASSERT_TRUE(stopped) << "the run never came to the point of the stop";
        EXPECT_EQ(asked, std::vector<std::string>{"确实要退出本次升级吗？"});
        EXPECT_TRUE(held) << "the run was not held while the question was open";
        // Gives the contents a short name, so a failed comparison prints a few words and not 256
        // KB of filler.
        auto which = [&](const std::string& bytes) {
            return bytes == newer ? "the new one" : bytes == installed ? "the installed one" : "another";
        };
        EXPECT_STREQ(which(whileOpen), which(row.inPlace)) << "in place while the question was open";
        // After a yes the installed program must be back even when the new one had already taken
        // its place; after a no the new one must be in place and started.
        if (row.answer == IDYES) {
            EXPECT_TRUE(dlg.Started().empty());
            EXPECT_STREQ(which(Read(update + "Upgrader")), "the installed one");
            EXPECT_EQ(files(), before) << "the upgrade folder holds what it held";
        } else {
            EXPECT_FALSE(dlg.Started().empty()) << "the upgrade went on";
            EXPECT_TRUE(WaitForMarker());
            EXPECT_STREQ(which(Read(update + "Upgrader")), "the new one");
            EXPECT_FALSE(fs::exists(update + "Upgrader" + CAssistantDlg::kKeptSuffix))
                << "a started upgrade keeps no replaced copy";
        }
    }
}

// Owner-only whatever the umask, also when the folder is there already (the suite ships it).
TEST_F(Assistant, TheUpgradeFolderIsOwnerOnlyWhateverTheUmaskAndWhoeverMadeIt) {
    // mkdir applies the umask to the mode it is given: 0700 under umask 0200 would give 0500. A
    // folder that is there already keeps its old mode. Both kinds must end at 0700.
    const struct {
        const char* name;
        mode_t umask;
        int existing; // the folder's mode before the run, -1 when there is none
    } rows[] = {
        {"made under umask 002", 002, -1},
        {"made under a umask that takes the owner's writing", 0200, -1},
        {"shipped 0755", 022, 0755},
        {"left writable by the group", 022, 0775},
    };
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(install + "Update");
        if (row.existing >= 0) {
            ASSERT_TRUE(root.WriteFile("suite/Update/Upgrader", upgrader));
            // chmod does not apply the umask, so the folder has exactly the row's mode before the
            // run.
            ASSERT_EQ(::chmod((install + "Update").c_str(), static_cast<mode_t>(row.existing)), 0);
        }
        // The umask is changed around the run alone, so the files the test writes itself keep
        // their usual rights.
        const mode_t before = ::umask(row.umask);
        Run(true);
        ::umask(before);
        struct stat st {};
        ASSERT_EQ(::lstat((install + "Update").c_str(), &st), 0);
        // The mask 07777 takes in the special bits too, so the mode must be 0700 and nothing more.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        for (const auto& p : shown)
            EXPECT_NE(std::string(p.text.GetString()), "创建升级所需目录失败，请检查权限！");
    }
}

TEST_F(Assistant, TheInstalledReleaseOfferedAgainIsUpToDate) {
    // Whether the install says so of itself or the list it installed says so.
    const struct {
        const char* name;
        const char* installed;     // RXSystem.ini Version
        const char* installedList; // the release the install's FileChk.dat names, or null
    } cases[] = {
        {"the installed release", "2.0", nullptr},
        {"older than the release the installed list names", "1.0", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Installed(c.installedList));
        ASSERT_TRUE(root.WriteFile("suite/RXSystem.ini",
                                   std::string("[MAIN]\r\nInstallName=UpgradeTest\r\nVersion=") +
                                       c.installed + "\r\nSoftwareType=1\r\nInstallType=0\r\nRequestASP=" +
                                       server.Url("/up/Update.asp") + "\r\n"));
        Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
        server.Log();
        // Not in automatic mode, so an upgrade that was still offered would show its question as a
        // further prompt.
        Run(false);
        ASSERT_EQ(shown.size(), 1u) << "no question whether to upgrade, no failure after it";
        EXPECT_EQ(std::string(shown[0].text.GetString()), "您所使用的软件已经是最新版本，无需更新！");
        EXPECT_EQ(std::string(shown[0].caption.GetString()), "提示信息");
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(server.Log().find("RXCheck"), std::string::npos) << "nothing is fetched";
        EXPECT_EQ(Ini(UserIni(), "UPDATE", "NewVersion"), "<none>");
    }
}

TEST_F(Assistant, NoUpgradeServerIsSaidAndMissingInstallValuesGiveTheInitialisationMessage) {
    // An empty address and a missing one both give the message about the server. With an address
    // present, the missing SoftwareType gives the message about the initialisation values.
    struct Row {
        const char* name;
        std::string ini;
        const char* message;
    } rows[] = {
        {"empty request address",
         "[MAIN]\r\nVersion=1.0\r\nSoftwareType=1\r\nInstallType=0\r\nRequestASP=\r\n",
         "没有设置升级服务器（RXSystem.ini 的 RequestASP），无法在线升级。"},
        {"the shipped settings", "[MAIN]\r\nInstallName=彩票分析软件\r\nVersion=1.0\r\nDataURL=\r\n",
         "没有设置升级服务器（RXSystem.ini 的 RequestASP），无法在线升级。"},
        {"no software type", "[MAIN]\r\nVersion=1.0\r\nInstallType=0\r\nRequestASP=" + server.Url("/up/Update.asp") + "\r\n",
         "获取升级初始化信息失败，请重新安装本软件后再试！"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        shown.clear();
        ASSERT_TRUE(root.WriteFile("suite/RXSystem.ini", row.ini));
        Run();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(std::string(shown[0].text.GetString()), row.message);
        EXPECT_EQ(std::string(shown[0].caption.GetString()), "升级失败");
    }
    // Just the last row had an address. It was recorded although that run ended in a message.
    EXPECT_EQ(Ini(UserIni(), "UPDATE", "RequestASP"), server.Url("/up/Update.asp"));
}

TEST_F(Assistant, StopWhileTheServerNeverAnswersEndsTheCheckAtOnce) {
    // The button and the system menu's close command, which is what Alt+F4 sends, must lead to the
    // same quick end.
    const struct {
        const char* name;
        std::function<void(DialogDriver&, CDialog*)> stop;
    } ways[] = {
        {"停止", [](DialogDriver& driver, CDialog*) { driver.Click(CAssistantDlg::IDC_STOP); }},
        {"Alt+F4", [](DialogDriver&, CDialog* d) { d->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The version page accepts the request and never answers, as a network that is gone.
        SilentServer silent;
        ASSERT_TRUE(silent.Running());
        ASSERT_TRUE(root.WriteFile("suite/RXSystem.ini",
                                   "[MAIN]\r\nInstallName=UpgradeTest\r\nVersion=1.0\r\nSoftwareType=1\r\n"
                                   "InstallType=0\r\nRequestASP=" +
                                       silent.Url("/up/Update.asp") + "\r\n"));
        PromptAnswerer prompts;
        prompts.SetFallback(IDYES);
        CAssistantDlg dlg(install, false);
        std::chrono::steady_clock::time_point stopped;
        bool asked = false;
        // Before the fix the dialog waited ten minutes for a worker that waited for it.
        HangGuard guard("the assistant's stop while the server never answers", std::chrono::seconds(60));
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            // The stop waits until the server has the connection, so that it meets a request under
            // way and not one still to be sent.
            asked = driver.RunUntil([&] { return silent.Connected(); }, 10000);
            EXPECT_TRUE(asked) << "the version request was not sent";
            EXPECT_EQ(driver.Text(CAssistantDlg::IDC_STATUS), "正在获取新版本信息 . . .");
            // The clock starts right before the stop, so the 5 seconds below measure the ending
            // alone and not the wait for the connection.
            stopped = std::chrono::steady_clock::now();
            way.stop(driver, d);
        });
        dlg.DoModal();
        EXPECT_TRUE(asked);
        EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5))
            << "the stop ends the check and the request at once";
        EXPECT_FALSE(dlg.WorkerRunning());
        // The stop question may be among the prompts and is answered with yes; just a message of
        // failure is ruled out.
        for (const auto& shown : prompts.Shown())
            EXPECT_NE(std::string(shown.caption.GetString()), "更新失败") << "a stop is no failure";
    }
}

// The loopback server is no https proxy (no CONNECT), so this check goes over plain http.
class PlainAssistant : public Assistant {
public:
    PlainAssistant() : Assistant(false) {}
};

TEST_F(PlainAssistant, FailedRequestWaitsAndTheNetworkSettingsRestartTheCheck) {
    // The server has no page of this name, so the version request fails and the dialog stays open,
    // waiting for the user.
    ASSERT_TRUE(root.WriteFile("suite/RXSystem.ini",
                               "[MAIN]\r\nInstallName=UpgradeTest\r\nVersion=1.0\r\nSoftwareType=1\r\n"
                               "InstallType=0\r\nRequestASP=" +
                                   server.Url("/up/Missing.asp") + "\r\n"));
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CAssistantDlg dlg(install, false);
    dlg.SetPublicKey(key);
    dlg.Engine()->SetRetry(10, 1);
    bool checked = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        // The stop button reads 退出 once the check has failed; this caption is how the test knows
        // that the dialog is waiting.
        ASSERT_TRUE(driver.RunUntil([&] { return driver.Text(CAssistantDlg::IDC_STOP) == "退出"; }, 15000));
        EXPECT_EQ(driver.Text(CAssistantDlg::IDC_STATUS), "获取新版本信息失败，请检查网络设置或退出！");
        EXPECT_TRUE(driver.Item(CAssistantDlg::IDC_NETSET)->IsWindowEnabled());
        EXPECT_FALSE(SaveWindowPng(d, "update-assistant.png").empty());
        // The settings dialog: a proxy with a password.
        DialogDriver::OnNextModal([&](CDialog* n) {
            DialogDriver net(n);
            net.Click(CNetSettingsDlg::IDC_PROXY);
            net.Click(CNetSettingsDlg::IDC_VERIFY);
            net.SetText(CNetSettingsDlg::IDC_ADDRESS, "127.0.0.1");
            net.SetText(CNetSettingsDlg::IDC_PORT, std::to_string(server.Port()).c_str());
            net.SetText(CNetSettingsDlg::IDC_USER, "tester");
            net.SetText(CNetSettingsDlg::IDC_PASSWORD, "s3cret-word");
            EXPECT_FALSE(SaveWindowPng(n, "update-netsettings.png").empty());
            net.Click(IDOK);
        });
        server.Log();
        // The settings dialog is modal, so the click returns after it has closed; the caption
        // tested next is already that of the restarted check.
        driver.Click(CAssistantDlg::IDC_NETSET);
        EXPECT_EQ(driver.Text(CAssistantDlg::IDC_STOP), "停止") << "the check runs again";
        ASSERT_TRUE(driver.RunUntil([&] { return driver.Text(CAssistantDlg::IDC_STOP) == "退出"; }, 15000));
        // The second request went through the proxy with its credentials.
        const std::string log = server.Log();
        EXPECT_NE(log.find("Missing.asp"), std::string::npos) << log;
        checked = true;
        driver.Click(CAssistantDlg::IDC_STOP);
    });
    dlg.DoModal();
    EXPECT_TRUE(checked);
    // 2 is the stored value for the proxy choice; the settings dialog test below starts from the
    // same value.
    EXPECT_EQ(Ini(UserIni(), "NETSETTINGS2007", "ConnectType"), "2");
    EXPECT_EQ(Ini(UserIni(), "NETSETTINGS2007", "Username"), "tester");
    EXPECT_EQ(Read(UserIni()).find("s3cret-word"), std::string::npos) << "never in RXUser.ini";
    // The password goes into a file of its own, whose mode must give the group and others no
    // rights at all.
    struct stat st {};
    ASSERT_EQ(stat((install + "RXSecret.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_NE(Read(install + "RXSecret.ini").find("s3cret-word"), std::string::npos);
    size_t failures = 0;
    for (auto& p : prompts.Shown())
        failures += std::string(p.text.GetString()) == "获取新版本信息失败，请检查网络设置！";
    // One message for the first check and one for the check after the settings were changed.
    EXPECT_EQ(failures, 2u);
}

// The fields depend on each other in steps: the proxy choice enables address, port and the verify
// box, and the verify box enables user and password. The file starts with the proxy chosen and
// verify off.
TEST(NetSettingsDialog, EnabledFieldsFollowTheChoice) {
    CTempSuiteFolder root;
    const std::string ini = root.Join("RXUser.ini");
    ASSERT_TRUE(root.WriteFile("RXUser.ini",
                               "[NETSETTINGS2007]\r\nConnectType=2\r\nIP=10.0.0.1\r\nPort=8080\r\n"
                               "NeedVerify=0\r\nUsername=u\r\n"));
    PromptAnswerer prompts;
    bool checked = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        auto enabled = [&](int id) { return driver.Item(id)->IsWindowEnabled() != FALSE; };
        EXPECT_EQ(driver.Text(CNetSettingsDlg::IDC_ADDRESS), "10.0.0.1");
        EXPECT_TRUE(enabled(CNetSettingsDlg::IDC_ADDRESS) && enabled(CNetSettingsDlg::IDC_PORT) &&
                    enabled(CNetSettingsDlg::IDC_VERIFY));
        EXPECT_FALSE(enabled(CNetSettingsDlg::IDC_USER) || enabled(CNetSettingsDlg::IDC_PASSWORD));
        driver.Click(CNetSettingsDlg::IDC_VERIFY);
        EXPECT_TRUE(enabled(CNetSettingsDlg::IDC_USER) && enabled(CNetSettingsDlg::IDC_PASSWORD));
        // The direct choice switches everything off, the user field too, although the verify box
        // has just been ticked.
        driver.Click(CNetSettingsDlg::IDC_DIRECT);
        EXPECT_FALSE(enabled(CNetSettingsDlg::IDC_ADDRESS) || enabled(CNetSettingsDlg::IDC_VERIFY) ||
                     enabled(CNetSettingsDlg::IDC_USER));
        // Back to the proxy choice, so that the values entered next belong to fields that are in
        // use.
        driver.Click(CNetSettingsDlg::IDC_PROXY);
        // Values out of their limits keep the dialog open.
        driver.SetText(CNetSettingsDlg::IDC_PORT, "1000000000");
        driver.Click(IDOK);
        EXPECT_TRUE(d->IsWindowVisible());
        driver.SetText(CNetSettingsDlg::IDC_PORT, "3128");
        // A name of 121 characters is refused here; the port was set to 3128 before, so it is not
        // the port that keeps the dialog open this time.
        driver.SetText(CNetSettingsDlg::IDC_USER, std::string(121, 'a').c_str());
        driver.Click(IDOK);
        EXPECT_TRUE(d->IsWindowVisible());
        driver.SetText(CNetSettingsDlg::IDC_USER, "v");
        checked = true;
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(CNetSettingsDlg::Edit(ini, root.Path() + "/", nullptr), IDCANCEL);
    EXPECT_TRUE(checked);
    // One message for each refused OK: the port and the user name.
    EXPECT_EQ(prompts.Shown().size(), 2u);
    // The field held 3128 when the dialog was cancelled, and the file still has the 8080 it began
    // with.
    EXPECT_EQ(Ini(ini, "NETSETTINGS2007", "Port"), "8080") << "Cancel writes nothing";
}

TEST(AssistantProgram, SecondStartEndsAtOnce) {
    // The mutex the upgrade programs share is held here, as by a running upgrade.
    HANDLE mutex = CreateMutex(nullptr, FALSE, "MUTEX_UPDATE_NAME_2006_10_25");
    ASSERT_NE(mutex, nullptr);
    const auto begin = std::chrono::steady_clock::now();
    // timeout would end a program still running after 20 seconds and return a status other than 0,
    // so 0 also shows that the program ended by itself.
    const int status = std::system((std::string("timeout 20 '") + UPDATE_PROGRAM + "' -autoupdate").c_str());
    EXPECT_EQ(status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
    // Released after the program has ended; closed earlier, the mutex would no longer stand for a
    // running upgrade.
    CloseHandle(mutex);
}

namespace {

TEST_F(Assistant, SigningToolPublishesTheUpgradeProgramsFiles) {
    // Returns the tool's status and throws its output away. keygen is therefore run without this
    // helper, because the public key is what it prints.
    const auto tool = [](const std::string& arguments) {
        return std::system((std::string(UPGRADE_SIGN_TOOL) + " " + arguments + " > /dev/null 2>&1").c_str());
    };
    ASSERT_TRUE(root.WriteFile("program/Upgrader", upgrader));
    ASSERT_TRUE(root.WriteFile("program/Helper.dat", "helper"));
    ASSERT_TRUE(root.WriteFile("program/Skin/Frame.bmp", "frame picture"));
    ASSERT_EQ(std::system(
                  (std::string(UPGRADE_SIGN_TOOL) + " keygen " + root.Join("key") + " > " + root.Join("pub"))
                      .c_str()),
              0);
    ASSERT_EQ(tool("assistant " + root.Join("key") + " " + root.Join("program") + " " + root.Join("out") +
                   " 2.0 0 1"),
              0);
    // The first 64 hex digits are the 32 bytes of the public key. It replaces the fixture's key,
    // so the assistant's run below accepts just what the tool has signed.
    key = FromHex(Read(root.Join("pub")).substr(0, 64));

    // The last character is replaced in subfolders too: Skin/Frame.bmp is published as
    // Skin/Frame.bm~.
    for (const char* name : {"RXCheck.da~", "RXCheck.si~", "Upgrade~", "Helper.da~", "Skin/Frame.bm~"})
        EXPECT_TRUE(fs::is_regular_file(root.Join("out/") + name)) << name;
    CCheckList list;
    ASSERT_TRUE(list.LoadBytes(Read(root.Join("out/RXCheck.da~"))));
    EXPECT_EQ(list.Version(), CCheckList::kTypedVersion);
    EXPECT_EQ(list.Release(), "2.0");
    EXPECT_EQ(list.InstallType(), 0);
    EXPECT_EQ(list.SoftwareType(), 1);
    // Upgrader, Helper.dat and Skin/Frame.bmp: the list and its signature are not entries of the
    // list.
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_TRUE(list.IsSafe());
    EXPECT_TRUE(VerifySignature(Read(root.Join("out/RXCheck.da~")), Read(root.Join("out/RXCheck.si~")), key));

    // What it wrote is what the assistant takes: it fetches, checks and starts the program.
    for (auto& e : fs::recursive_directory_iterator(root.Join("out")))
        if (e.is_regular_file())
            server.Put(e.path().filename().string(), Read(e.path().string()));
    Answer("RESPONSE_TYPE=Success&RESPONSE_VALUE=2.0&PROMPT_VALUE=" + Base());
    Run(true);
    ASSERT_TRUE(WaitForMarker());
    // The served name had no folder, so the Skin folder must have come from the entry in the list.
    EXPECT_EQ(Read(install + "Update/Skin/Frame.bmp"), "frame picture");

    // A list must name its release and both types; two names served as one are refused.
    EXPECT_NE(tool("assistant " + root.Join("key") + " " + root.Join("program") + " " + root.Join("out2")),
              0);
    EXPECT_NE(tool("assistant " + root.Join("key") + " " + root.Join("program") + " " + root.Join("out2") +
                   " 2.0 zero 1"),
              0);
    // Helper.dat and Helper.daX differ just in their last character, so both would be served as
    // Helper.da~ and one would hide the other.
    ASSERT_TRUE(root.WriteFile("program/Helper.daX", "other"));
    EXPECT_NE(tool("assistant " + root.Join("key") + " " + root.Join("program") + " " + root.Join("out2") +
                   " 2.0 0 1"),
              0);
}

} // namespace
