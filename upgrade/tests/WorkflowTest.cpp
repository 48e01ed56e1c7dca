// Whole upgrade runs against the loopback server: a signed version B replaces version A in a
// temporary suite folder, the stand-in host is closed and started again; every tampered case
// ends on the failure page with the install unchanged.
#include "interfaces/IDownload.h"
#include "platform/Gbk.h"
#include "platform/Profile.h"
#include "testing/DialogDriver.h"
#include "testing/LocalHttpServer.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Publisher.h"
#include "upgrade/core/ReplaceSet.h"
#include "upgrade/core/Signature.h"
#include "upgrade/core/UpdateThread.h"
#include "upgrade/programs/UpgradeMainDlg.h"
#include "upgrade/tests/SilentServer.h"
#include "upgrade/tests/TestAuthority.h"
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;
namespace fs = std::filesystem;

namespace {

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// the same. The polling loops below count on this while a host has not written its record yet.
// Binary mode keeps CRLF line ends and package bytes as they are on disk.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file below folder with its content.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    // Keys are relative to the folder, so snapshots of two different folders can be compared
    // directly, such as the install with the source folder of version B. Empty folders leave no
    // entry, so a test that cares about those needs a further check.
    std::map<std::string, std::string> files;
    // The iterator does not descend into linked folders, but is_regular_file follows a link to a
    // file. A linked file is therefore listed with its target's content, while the files behind a
    // linked folder are not listed at all.
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).string()] = Read(e.path().string());
    return files;
}

// The permission bits of a file.
unsigned Mode(const std::string& path) {
    // A missing file gives 0, which differs from the modes the tests expect (0755 and 0644), so
    // the comparison also fails when the file is not there. The mask 07777 drops the file type
    // bits and keeps set-id and sticky bits along with the nine permission bits.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// The command goes through the shell, so callers can redirect its output. The result is the wait
// status and not the plain exit code; it is 0 when the command ended normally with exit code 0,
// which is why callers compare with 0 alone.
int RunTool(const std::string& command) {
    return std::system(command.c_str());
}

// The record of what one run reported, in the order it arrived. Tests also build one by hand to
// reuse a check that expects a certain step.
struct Steps {
    // As the tests use the codes: 2 is the comparison with the new list, 3 the download, 4 the
    // point before the replacement, 5 the closing of the host, 6 the replacement and 8 goes with
    // starting the host again. A run ends with 10 for success, 11 for a set left waiting or 12 for
    // a refusal or failure.
    std::vector<std::pair<int, std::string>> seen;
    bool Has(int code) const {
        for (auto& s : seen)
            if (s.first == code)
                return true;
        return false;
    }
    // Only the first report with that code counts. A code that never came gives an empty string,
    // so a search for expected words in it fails as it should.
    std::string Text(int code) const {
        for (auto& s : seen)
            if (s.first == code)
                return s.second;
        return {};
    }
};

// Every run goes over https to the loopback server, unless a test needs plain http.
class Upgrade : public ::testing::Test {
public:
    // Without https the server gets an empty TLS setting and speaks plain http. Reading
    // authority.tls here is possible because authority is declared before server and is therefore
    // constructed first.
    explicit Upgrade(bool https = true) : server(false, 0, https ? authority.tls : LocalHttpServer::Tls()) {}

    // The order matters: the server must run before its addresses go into the ini files, and the
    // keys must exist before version B is signed. A fatal failure here makes gtest skip the test
    // body, while TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(authority.made) << "the openssl tool made no test certificates";
        ASSERT_TRUE(server.Running());
        // install and update end in a slash because the tests append relative names directly;
        // locks does not, so its users add the slash themselves.
        install = root.Join("suite") + "/";
        update = install + "Update/";
        locks = root.Join("locks");
        fs::create_directories(update);
        fs::create_directories(locks);
        // Both variables go into this process's environment, which StartHost hands on to the host
        // it spawns. The locks folder named here is where stub-runs and stub-requests are read
        // from later.
        setenv("UPGRADE_STUB_LOCKS", locks.c_str(), 1);
        setenv("UPGRADE_STUB_NAME", "UpgradeTestHost", 1);

        // Version A, installed with its (older, unsigned) list.
        version("a", {{"ZovMain.dat", "host A"}, {"Same.txt", "same"}, {"Data/Draws.txt", "draws A"}});
        // Version B: one file changed, one new, one unchanged.
        version("b", {{"ZovMain.dat", "host B"},
                      {"Same.txt", "same"},
                      {"Data/Draws.txt", "draws B"},
                      {"Data/New.txt", "new file"}});
        // The target already holds the empty Update folder, and the recursive copy merges version
        // A into it. Version A has no file there, so the upgrade folder is still empty when the
        // test begins.
        fs::copy(root.Join("a"), install, fs::copy_options::recursive);
        // The host the run starts again: a script in the install folder that runs the stand-in.
        std::ofstream(install + "StubHost") << "#!/bin/sh\nexec '" << UPGRADE_STUB_HOST << "'\n";
        fs::permissions(install + "StubHost", fs::perms::owner_all);
        CCheckList installedList;
        std::string error;
        // The list is made from the source folder of version A and not from the install, so the
        // host script and the upgrade folder do not appear in it as installed files.
        ASSERT_TRUE(publisher::ListFolder(root.Join("a"), root.Join("a-out"), &installedList, &error));
        installedList.Save((install + "FileChk.dat").c_str(), CCheckList::kPlainVersion);
        // The bytes are kept so that later cases can put this list back exactly, and can tell an
        // untouched list from a rewritten one.
        listA = Read(install + "FileChk.dat");

        // The request address, the host program and the two types the signed list must match are
        // set here: install type 0 and software type 1, the same values version B is signed with
        // below.
        std::ofstream(install + "RXSystem.ini")
            << "[MAIN]\r\nInstallName=UpgradeTestHost\r\nZovMainName=StubHost\r\nSoftwareType="
               "1\r\nInstallType=0\r\n"
            << "RequestASP=" << server.Url("/up/LiveUpdate.asp") << "\r\n";
        // This request address ends in a reserved top-level name that never resolves. A run that
        // took its address from the user's file would therefore fail at its first request.
        std::ofstream(install + "RXUser.ini")
            << "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=2.0\r\nRequestASP=http://evil.invalid/\r\n";

        ASSERT_EQ(RunTool(std::string(UPGRADE_SIGN_TOOL) + " keygen " + root.Join("key") + " > " +
                          root.Join("pub")),
                  0);
        // The key files hold hex text: the first 64 digits make 32 bytes, and cutting there drops
        // whatever follows, such as the line end. The size check below catches an empty or short
        // public key file before any run uses it.
        key = FromHex(Read(root.Join("pub")).substr(0, 64));
        seed = FromHex(Read(root.Join("key")).substr(0, 64));
        ASSERT_EQ(key.size(), 32u);
        // Signs folder b into pkg as release 2.0 for install type 0 and software type 1. The
        // package folder then holds FileChk0.zip, its signature FileChk0.sig and a zip for each
        // file.
        ASSERT_EQ(RunTool(std::string(UPGRADE_SIGN_TOOL) + " sign " + root.Join("key") + " " +
                          root.Join("b") + " " + root.Join("pkg") + " 2.0 0 1 > /dev/null"),
                  0);
        publish();
        // The answer travels in the query of an address. RESPONSE_VALUE names a page and
        // PROMPT_VALUE the folder of the packages; with /up/page.asp and /pkg/ a run stores /up/
        // as UpdateURL and /pkg/ as UpdatePackageURL in RXUser.ini.
        server.Put("LiveUpdate.asp.302", server.Url("/answer?RESPONSE_TYPE=success&RESPONSE_VALUE=") +
                                             server.Url("/up/page.asp") +
                                             "&PROMPT_VALUE=" + server.Url("/pkg/"));
        server.Put("UpdateFinish.asp.302", server.Url("/done?RESPONSE_TYPE=Success"));
    }

    void TearDown() override {
        // Ends whatever stand-in host still runs.
        SingleInstanceClose();
        // Reaps the children StartHost made. The wait has no limit, so the signals sent before it
        // are what keep this loop from hanging on a host that still runs.
        for (pid_t pid : started)
            waitpid(pid, nullptr, 0);
    }

    // Sends SIGTERM to the recorded hosts and looks again until none answers, for at most 50
    // rounds of 50 ms, which is 2.5 seconds. The bound is needed because a child that ended but
    // was not waited for yet still answers a probe. With no record at all it returns at once.
    void SingleInstanceClose() {
        for (int i = 0; i < 50; ++i) {
            // The file is read afresh in each round, so a host that records itself while this loop
            // is waiting is ended too.
            const std::string runs = Read(locks + "/stub-runs");
            bool alive = false;
            size_t at = 0;
            while (at < runs.size()) {
                const size_t end = runs.find('\n', at);
                const int pid = std::atoi(runs.substr(at, end - at).c_str());
                // atoi gives 0 for an empty or unreadable line, and a signal to process 0 would go
                // to the test's own process group; the test for a positive number prevents that.
                // Signal 0 delivers nothing and only asks whether the process exists.
                if (pid > 0 && kill(pid, 0) == 0) {
                    kill(pid, SIGTERM);
                    alive = true;
                }
                // A last line without a line end has no next position, so the scan jumps to the
                // end of the text. Otherwise npos + 1 would wrap to 0 and the scan would start
                // over without end.
                at = end == std::string::npos ? runs.size() : end + 1;
            }
            if (!alive)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // Writes one version's files below the root under the given name; signing and listing are
    // separate steps. The assertion leaves only this helper, so the caller goes on after a failed
    // write although the test is marked as failed.
    void version(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
        for (auto& f : files)
            ASSERT_TRUE(root.WriteFile(name + "/" + f.first, f.second));
    }

    // Serves every file below pkg under its own name (the server keys files by name).
    void publish() {
        // Folders are dropped from the served name, so two packages with the same file name in
        // different folders would replace each other. Calling it again puts the genuine files back
        // over the ones a test tampered with.
        for (auto& e : fs::recursive_directory_iterator(root.Join("pkg")))
            if (e.is_regular_file())
                server.Put(e.path().filename().string(), Read(e.path().string()));
    }

    // Returns only after the host has recorded its start, waiting up to 200 times 20 ms, so 4
    // seconds. The wait looks for any record at all, so it tells nothing when an earlier host has
    // already written one.
    void StartHost() {
        pid_t pid;
        char* argv[] = {const_cast<char*>(UPGRADE_STUB_HOST), nullptr};
        ASSERT_EQ(posix_spawn(&pid, UPGRADE_STUB_HOST, nullptr, nullptr, argv, environ), 0);
        // Noted before the wait and its assertion, so that TearDown reaps the child even when the
        // host never reports its start.
        started.push_back(pid);
        for (int i = 0; i < 200 && Read(locks + "/stub-runs").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_FALSE(Read(locks + "/stub-runs").empty());
    }

    // Polls for up to 4 seconds without blocking and reaps the oldest host of started. The id is
    // taken off the list afterwards, so TearDown does not wait for a process that is already
    // reaped. A host must have been started, because front() needs a non-empty list.
    bool HostExited() {
        int status = 0;
        for (int i = 0; i < 200; ++i) {
            if (waitpid(started.front(), &status, WNOHANG) == started.front()) {
                started.erase(started.begin());
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Sets up a worker as a test needs it, runs it to its end and returns what it reported. The
    // keys, folders and hooks must be in place before Start. Join comes before the return, so the
    // local log and the recorded steps outlive the run that uses them.
    Steps Run(bool resume, std::function<void(CUpdateThread&, int, intptr_t)> hook = nullptr) {
        Steps steps;
        CUpdateThread thread(update);
        thread.SetPublicKey(key);
        thread.SetInstanceFolder(locks);
        thread.SetCloseWaits(100, 0);
        thread.Engine()->SetRetry(10, 1);
        // Without this call the worker does not know the test's certificate authority, and its
        // https requests to the loopback server are refused.
        if (trustServer)
            Trust(thread);
        CUpgradeLog log;
        log.SetFileName(root.Join("Upgrader.log").c_str(), false);
        log.Enable(true);
        if (ask)
            thread.SetAsk(ask);
        thread.Setup(
            [&](int code, intptr_t value) {
                // These five codes carry a pointer to text in the value, and the text is copied at
                // once. The others are stored as decimal numbers. A further text code must be
                // added here, or its address is recorded in place of its words.
                const bool text = code == 10 || code == 11 || code == 12 || code == 103 || code == 1000;
                steps.seen.emplace_back(code, text ? std::string(reinterpret_cast<const char*>(value))
                                                   : std::to_string(value));
                // The hook is called after the step is recorded and from inside the worker's
                // report, so the worker goes on only when the hook returns. Tests use this to stop
                // the run or change files at an exact step.
                if (hook)
                    hook(thread, code, value);
            },
            &log,
            rowHook ? CUpdateThread::RowSink([&](int row) { rowHook(thread, row); })
                    : CUpdateThread::RowSink(),
            resume);
        const auto runs = [this] {
            const std::string text = Read(locks + "/stub-runs");
            return std::count(text.begin(), text.end(), '\n');
        };
        // Counted before the start, so that a host started by the test is not taken for the one
        // the run starts. With one line before, the wait below ends once a second line is there,
        // or after 250 times 20 ms.
        const auto before = runs();
        thread.Start();
        thread.Join();
        if (afterRun)
            afterRun();
        // A host the run started again must be known to the tear-down before it ends.
        for (int i = 0; i < 250 && steps.Has(8) && runs() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Copied while the worker still exists, since it is destroyed at the end of this method.
        // The tests read rows and counters of the latest run only.
        rows = thread.Rows();
        counters = {thread.Counter(0), thread.Counter(1), thread.Counter(2), thread.Counter(3)};
        return steps;
    }

    // The install after a refused run: exactly as before, host still running.
    void ExpectRefused(const Steps& steps, const std::map<std::string, std::string>& before) {
        // The steps show how the run ended, and the two loops compare the folder both ways: the
        // first finds files that changed or vanished, the second files that appeared. The given
        // snapshot must not be empty, because Installed takes an empty map as a request to read
        // the install folder, which would then be compared with itself.
        EXPECT_TRUE(steps.Has(12));
        EXPECT_FALSE(steps.Has(5)) << "the host must not be closed";
        const auto after = Installed(), expected = Installed(before);
        for (auto& [name, bytes] : expected)
            EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name << " changed";
        for (auto& entry : after)
            EXPECT_TRUE(expected.count(entry.first)) << entry.first << " appeared";
    }

    void Trust(CUpdateThread& thread) { authority.Trust(thread.Engine()); }

    // The upgrade program's dialog logs to the test's file; its worker starts when the test says.
    void LogAndHold(CUpgradeMainDlg& dlg) {
        dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
        dlg.Log().Enable(true);
        // Keeps the dialog from starting its worker by itself. The test must call Prepare first,
        // since the worker needs the test's public key and certificate authority before its first
        // request.
        dlg.startWorker = false;
    }

    // The worker of a dialog, set up as Run sets up its own.
    void Prepare(CUpdateThread& worker) {
        worker.SetPublicKey(key);
        worker.SetInstanceFolder(locks);
        worker.SetCloseWaits(100, 0);
        Trust(worker);
    }

    // The assistant's signed list of the upgrade program's files: one file of that content.
    static std::string SignedModuleList(const std::string& name, const std::string& bytes,
                                        const char* release = "2.0",
                                        uint32_t format = CCheckList::kTypedVersion) {
        // Returns the bytes of the list; the caller signs them separately with SignData. File and
        // package share one name and one digest because a module lies in the upgrade folder as it
        // is and not as a zip.
        CCheckList list;
        auto item = std::make_unique<CCheckItem>();
        item->m_strFileName = name;
        item->m_strPackageName = name;
        item->m_strLocation = "%INSTALL%\\";
        item->m_strDigest = item->m_strPackageDigest = Sha256Data(bytes);
        list.Add(std::move(item));
        list.SetRelease(release, 0, 1);
        return list.Store(format);
    }

    // The installed files, without the user's settings and the upgrade folder.
    std::map<std::string, std::string> Installed(std::map<std::string, std::string> files = {}) {
        // With no argument it reads the install folder; with a snapshot it filters that one. The
        // map is taken by value, so the caller's snapshot keeps its entries. RXSystem.ini and
        // FileChk.dat stay in, so a change to either is noticed.
        if (files.empty())
            files = Snapshot(install);
        // erase returns the entry after the removed one, so the loop only steps on by itself when
        // it keeps an entry. Asking rfind for position 0 makes it a test of the beginning of the
        // name.
        for (auto it = files.begin(); it != files.end();)
            it = it->first == "RXUser.ini" || it->first.rfind("Update/", 0) == 0 ? files.erase(it)
                                                                                 : std::next(it);
        return files;
    }

    // Files a replacement keeps beside its targets while it runs, and its journal.
    std::vector<std::string> ReplacementLeftovers() {
        // A finished replacement, whether it went in or was undone, should leave this list empty.
        // Names are matched without their folder, so leftovers beside files in subfolders are
        // found as well.
        std::vector<std::string> left;
        for (auto& e : fs::recursive_directory_iterator(install)) {
            const std::string name = e.path().filename().string();
            if (name.find(".upgrade-") != std::string::npos || name.rfind("Replace.jnl", 0) == 0)
                left.push_back(fs::relative(e.path(), install).string());
        }
        return left;
    }

    // Signs the files of folder as release (install and software type) and serves the list as
    // FileChk0 with its packages.
    void ServeRelease(const std::string& folder, const std::string& release, int installType,
                      uint32_t format = CCheckList::kTypedVersion, int softwareType = 1) {
        CCheckList list;
        std::string error;
        // The release and the install type are part of the folder name, so 2.0 for type 0 goes to
        // out-2.0-0 and 2.0 for type 1 to out-2.0-1.
        const std::string out = root.Join("out-" + release + "-" + std::to_string(installType));
        ASSERT_TRUE(publisher::ListFolder(root.Join(folder), out, &list, &error)) << error;
        ASSERT_TRUE(publisher::WriteSignedList(list, out, release, installType, softwareType, seed, &error))
            << error;
        // The publisher's signed list is the starting point, and an older format is written over
        // it here. Saving the list, zipping it and signing the zip must happen in this order,
        // because each step reads the file made by the step before.
        if (format != CCheckList::kTypedVersion) {
            ASSERT_TRUE(list.Save((out + "/FileChk.dat").c_str(), format));
            fs::remove(out + "/FileChk" + std::to_string(installType) + ".zip");
            ASSERT_TRUE(publisher::ZipOne(out + "/FileChk.dat", "FileChk.dat",
                                          out + "/FileChk" + std::to_string(installType) + ".zip"));
            // The signature covers the bytes of the zip and not those of the list inside. It is
            // made with the real seed, so a refusal of such a list comes from what the list lacks
            // and not from its signature.
            std::ofstream(out + "/FileChk" + std::to_string(installType) + ".sig", std::ios::binary)
                << SignData(Read(out + "/FileChk" + std::to_string(installType) + ".zip"), seed);
        }
        for (auto& e : fs::recursive_directory_iterator(out))
            if (e.is_regular_file())
                server.Put(e.path().filename().string(), Read(e.path().string()));
        // A run with InstallType=0 asks for FileChk0. For type 1 this serves FileChk1 under that
        // name, which gives a correctly signed list of the wrong type; for type 0 it only repeats
        // the loop above.
        server.Put("FileChk0.zip", Read(out + "/FileChk" + std::to_string(installType) + ".zip"));
        server.Put("FileChk0.sig", Read(out + "/FileChk" + std::to_string(installType) + ".sig"));
    }

    // Version A installed afresh, without a host to start.
    void ResetInstall() {
        // Removing the whole folder also drops the upgrade folder with downloads or a waiting set
        // from an earlier case. The host script is not put back and RXSystem.ini names no host
        // program, so tests that expect a host to start write both themselves.
        fs::remove_all(install);
        fs::copy(root.Join("a"), install, fs::copy_options::recursive);
        fs::create_directories(update);
        std::ofstream(install + "FileChk.dat", std::ios::binary) << listA;
        std::ofstream(install + "RXSystem.ini")
            << "[MAIN]\r\nInstallName=UpgradeTestHost\r\nSoftwareType=1\r\nInstallType=0\r\nRequestASP="
            << server.Url("/up/LiveUpdate.asp") << "\r\n";
        std::ofstream(install + "RXUser.ini") << "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=2.0\r\n";
    }

    // What the run left in the upgrade folder (links are listed, not followed).
    std::vector<std::string> UpdateLeft() {
        // is_directory follows links, so the second test is what keeps a link to a folder in the
        // list. The relative name is worked out from the text of the path alone, because
        // fs::relative would resolve the link and give the path of its target.
        std::vector<std::string> left;
        for (auto& e : fs::recursive_directory_iterator(update))
            if (!e.is_directory() || e.is_symlink())
                left.push_back(e.path().lexically_relative(update).string());
        return left;
    }

    // Answers the worker's message boxes with a button id such as IDYES. Run hands it over only
    // when it is set, and it stays set for later runs of the same test.
    std::function<int(const char*, const char*, unsigned)> ask;
    std::function<void()> afterRun; // called once the worker has ended, before it is deleted
    // Called from within the run, so the rows can be read at the very moment one of them changes,
    // before the next change hides it.
    std::function<void(CUpdateThread&, int row)> rowHook; // a row of the file list changed
    bool trustServer = true;
    // Must stay above server: members are constructed in the order of their declaration, and the
    // server's constructor takes the TLS setting from here.
    TestAuthority authority;
    LocalHttpServer server;
    CTempSuiteFolder root;
    // key is the public key the worker checks lists with, and seed is the private one that signs
    // them; both are raw bytes decoded from hex.
    std::string install, update, locks, key, seed;
    std::string listA; // the installed list of version A
    // Children that have not been waited for yet. Hosts that a run starts by itself are not in
    // here and are found through stub-runs.
    std::vector<pid_t> started;
    std::vector<CUpdateThread::Row> rows;
    std::vector<int> counters;
};

// The complete good case: host closed, files replaced, list renewed, folder emptied, settings
// written and host started again. The tests below each change one of these conditions.
TEST_F(Upgrade, SignedVersionReplacesFilesAndRestartsTheHost) {
    fs::permissions(install + "ZovMain.dat", fs::perms(0755)); // stands for the host program
    StartHost();
    const auto updateBefore = Snapshot(update);
    const Steps steps = Run(false);
    // The log goes into the failure message here and in later tests, because the step codes alone
    // do not say why a run did not succeed.
    ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
    EXPECT_FALSE(steps.Has(12));
    EXPECT_TRUE(HostExited()) << "the host took the close request";

    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
    EXPECT_EQ(Read(install + "Data/Draws.txt"), "draws B");
    EXPECT_EQ(Read(install + "Data/New.txt"), "new file");
    EXPECT_EQ(Read(install + "Same.txt"), "same");
    EXPECT_EQ(Mode(install + "ZovMain.dat"), 0755u) << "a program stays executable";
    EXPECT_EQ(Mode(install + "Data/Draws.txt"), 0644u);
    EXPECT_EQ(Mode(install + "Data/New.txt"), 0644u);
    CCheckList kept;
    ASSERT_TRUE(kept.Load((install + "FileChk.dat").c_str()));
    // The install began with a plain unsigned list, so the typed format, the release and the
    // software type show that the list of version B was put in place together with its files.
    EXPECT_EQ(kept.Version(), CCheckList::kTypedVersion);
    EXPECT_EQ(kept.Release(), "2.0");
    EXPECT_EQ(kept.SoftwareType(), 1);
    EXPECT_EQ(kept.GetCount(), 4);
    // Clean-up leaves nothing extra behind.
    EXPECT_EQ(Snapshot(update), updateBefore);
    // The snapshot above sees files only. Counting the direct entries also finds an empty folder
    // that the clean-up might have left.
    EXPECT_EQ(std::distance(fs::directory_iterator(update), fs::directory_iterator()), 0);

    // add, update, remove, unchanged
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1}));
    // Version B against version A gives New.txt as added, ZovMain.dat and Draws.txt as updated,
    // nothing removed and Same.txt unchanged. Unchanged files get no row, which leaves 1 + 2 = 3
    // rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].columns[0], "001");
    for (auto& row : rows)
        EXPECT_EQ(row.columns[3], "更新成功");
    const std::string summary = steps.Text(10);
    EXPECT_NE(summary.find("需增加的文件总数：  1 个"), std::string::npos) << summary;
    EXPECT_NE(summary.find("未变化的文件总数：  1 个"), std::string::npos);
    EXPECT_EQ(steps.Text(1000), "本智能更新程序正在自动将本地安装的软件从旧版本（1.0）升级到新版本（2.0）");

    // The user file's request page was not used; the server's answer went to RXUser.ini.
    char value[300] = {0};
    GetPrivateProfileString("UPDATE", "UpdatePackageURL", "", value, sizeof value,
                            (install + "RXUser.ini").c_str());
    EXPECT_EQ(std::string(value), server.Url("/pkg/"));
    // UpdateURL is the folder of the page the server named: /up/page.asp is cut to /up/.
    GetPrivateProfileString("UPDATE", "UpdateURL", "", value, sizeof value, (install + "RXUser.ini").c_str());
    EXPECT_EQ(std::string(value), server.Url("/up/"));
    EXPECT_EQ(GetPrivateProfileInt("UPDATE", "UpdateFlag", 0, (install + "RXUser.ini").c_str()), 1u);

    // The host was started again.
    for (int i = 0;
         i < 200 && Read(locks + "/stub-runs").find('\n') == Read(locks + "/stub-runs").rfind('\n'); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop above waits until the first and the last line end differ, which means at least two
    // lines. The count then demands exactly two, one for the host started by the test and one for
    // the host started by the run.
    const std::string runs = Read(locks + "/stub-runs");
    EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 2) << runs;
    const std::string log = Read(root.Join("Upgrader.log"));
    // Looks for the error heading with its rule of 80 dashes directly before the download result.
    // The result text alone would not do, since a good run may log it under another heading.
    EXPECT_EQ(log.find("［错误信息］\r\n" + std::string(80, '-') + "\r\n下载新版本文件返回的结果"),
              std::string::npos);
}

TEST_F(Upgrade, TheHostComesBackUnderItsOwnNameAndAFailedStartIsSaid) {
    // The suite as shipped names its host program; an install that names none means the host
    // under its own name.
    char shipped[64] = {0};
    GetPrivateProfileString("MAIN", "ZovMainName", "", shipped, sizeof shipped, HOST_SYSTEM_INI);
    // Ties the built-in default to the ini file of the suite. If either name changes alone, an
    // install without ZovMainName would start a different program from the shipped one.
    EXPECT_EQ(std::string(shipped), CUpdateThread::kHostProgram);
    const struct {
        const char* name;
        const char* setting; // the ZovMainName line of RXSystem.ini
        bool starts;
    } cases[] = {
        {"no ZovMainName", "", true},
        {"an empty ZovMainName", "ZovMainName=\r\n", true},
        {"a host program that is not there", "ZovMainName=Gone\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInstall();
        std::ofstream(install + "ZovMain") << "#!/bin/sh\nexec '" << UPGRADE_STUB_HOST << "'\n";
        fs::permissions(install + "ZovMain", fs::perms::owner_all);
        // Replaces the file ResetInstall has just written, because only the host line differs
        // between the cases. An empty setting leaves the line out altogether.
        std::ofstream(install + "RXSystem.ini", std::ios::trunc)
            << "[MAIN]\r\nInstallName=UpgradeTestHost\r\n"
            << c.setting
            << "SoftwareType=1\r\nInstallType=0\r\nRequestASP=" << server.Url("/up/LiveUpdate.asp") << "\r\n";
        std::vector<std::string> said;
        ask = [&](const char* text, const char* caption, unsigned) {
            said.push_back(std::string(caption) + "|" + text);
            return IDOK;
        };
        const std::string runsBefore = Read(locks + "/stub-runs");
        const Steps steps = Run(false);
        ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
        EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
        // The upgrade itself succeeds in all three cases; a host that cannot be started is
        // reported in one message box and does not turn the success into a failure.
        if (c.starts) {
            EXPECT_NE(Read(locks + "/stub-runs"), runsBefore) << "the host was started again";
            EXPECT_EQ(said, std::vector<std::string>{});
            // Ends the host this round started, so that the next run does not find it running and
            // have to close it first.
            SingleInstanceClose();
        } else {
            ASSERT_EQ(said.size(), 1u) << "the user is told the suite did not come back";
            EXPECT_EQ(said[0].substr(0, said[0].find('|')), "启动Zovana软件");
            EXPECT_NE(said[0].find("无法启动Zovana软件 " + install + "Gone（文件不存在）"), std::string::npos)
                << said[0];
        }
    }
}

// One stubborn host stays alive through both rounds, while the install is reset between them. The
// set must wait complete in the pending folder whether the user answers no or yes to another
// attempt.
TEST_F(Upgrade, AHostThatDoesNotCloseKeepsTheSetPendingAndNoSuccessIsClaimed) {
    // The host has a dialog open and takes no close request.
    setenv("UPGRADE_STUB_IGNORE_CLOSE", "1", 1);
    // The child gets its copy of the environment when it is spawned. The variable can therefore be
    // removed right after, and hosts started later take close requests as usual.
    StartHost();
    unsetenv("UPGRADE_STUB_IGNORE_CLOSE");
    const pid_t host = started.front();
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDNO ? "no" : "yes");
        ResetInstall();
        const auto stateA = Installed();
        // The request record must start empty in each round, because its whole text is compared
        // below.
        fs::remove(locks + "/stub-requests");
        std::vector<std::string> asked;
        ask = [&](const char* text, const char* caption, unsigned) {
            asked.push_back(std::string(caption) + "|" + text);
            return answer;
        };
        const Steps steps = Run(false);
        EXPECT_FALSE(steps.Has(10)) << "no success while the old release runs";
        ASSERT_TRUE(steps.Has(11)) << Read(root.Join("Upgrader.log"));
        EXPECT_NE(steps.Text(11).find("没有关闭"), std::string::npos) << steps.Text(11);
        EXPECT_EQ(Installed(), stateA) << "nothing is replaced under the running host";
        EXPECT_TRUE(fs::exists(replaceset::PendingFolder(install) + "Pending.lst"))
            << "the set waits for the host's next start";
        ASSERT_GE(asked.size(), 1u);
        EXPECT_EQ(asked[0].substr(0, asked[0].find('|')), "重新启动Zovana软件");
        EXPECT_NE(asked[0].find("没有关闭"), std::string::npos) << asked[0];
        // Yes asks the host to close once more; it still does not, and the user is told so.
        EXPECT_EQ(asked.size(), answer == IDYES ? 2u : 1u);
        if (answer == IDYES && asked.size() == 2) {
            EXPECT_NE(asked[1].find("仍在运行"), std::string::npos) << asked[1];
        }
        // Each close the upgrade gave up waiting for is withdrawn, so the host does not end later.
        EXPECT_EQ(Read(locks + "/stub-requests"),
                  answer == IDYES ? "close\nwithdrawn\nclose\nwithdrawn\n" : "close\nwithdrawn\n");
        // Signal 0 only probes the process. Together with the single line in stub-runs it shows
        // that the same host is still there and that no other was started beside it.
        EXPECT_EQ(kill(host, 0), 0) << "the host runs on";
        const std::string runs = Read(locks + "/stub-runs");
        EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 1) << "no second host was started";
    }
    // Once it closes and starts again, the host puts the set in place.
    EXPECT_EQ(replaceset::ApplyPending(install, [](const std::string&) { return true; }).result, 1);
    // The set applied here is the one left by the second round, since the reset between the rounds
    // removed the first together with the upgrade folder. The callback accepts whatever release
    // the set names.
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
}

TEST_F(Upgrade, ServerWithoutATrustedCertificateIsRefused) {
    // Checks the precondition first: over plain http there would be no certificate to refuse and
    // the test would show nothing.
    ASSERT_EQ(server.Url("/").rfind("https://", 0), 0u);
    trustServer = false;
    const auto before = Snapshot(install);
    const Steps steps = Run(false);
    EXPECT_EQ(steps.Text(12), "向服务器请求新版本信息失败！");
    ExpectRefused(steps, before);
}

// In each case the upgrade of the suite's own files succeeds; what varies is whether the helper
// module goes in with them. A bad list or a module that does not match only keeps the modules out.
TEST_F(Upgrade, ModulesAreCopiedOnlyAsTheSignedListNamesThem) {
    const struct {
        const char* name;
        const char* module; // what the upgrade folder holds as Helper.dat
        const char* extra;  // a second module RXUser.ini names, or null
        bool badSignature;
        bool copied;
        // The two defaults let a case name just what differs from a valid list. Only the last two
        // cases set them.
        const char* release = "2.0"; // that the list names
        uint32_t format = CCheckList::kTypedVersion;
    } cases[] = {
        {"signed module", "helper v2", nullptr, false, true},
        {"module changed after the check", "helper evil", nullptr, false, false},
        {"a module the list does not name", "helper v2", "Evil.dat", false, false},
        {"list with a bad signature", "helper v2", nullptr, true, false},
        {"list of an older release served again", "helper v2", nullptr, false, false, "1.0"},
        {"list naming no release", "helper v2", nullptr, false, false, "2.0", CCheckList::kSignedVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case upgrades version A again.
        ASSERT_TRUE(root.WriteFile("suite/FileChk.dat", listA));
        ASSERT_TRUE(root.WriteFile("suite/Helper.dat", "helper v1"));
        fs::permissions(install + "Helper.dat", fs::perms(0755)); // a program, as Update.exe
        const std::string list = SignedModuleList("Helper.dat", "helper v2", c.release, c.format);
        // The module list is signed as it is, without a zip around it, unlike FileChk0. Flipping a
        // single bit of the signature is enough for the bad case.
        std::string signature = SignData(list, seed);
        if (c.badSignature)
            signature[0] ^= 1;
        ASSERT_TRUE(root.WriteFile("suite/Update/RXCheck.dat", list));
        ASSERT_TRUE(root.WriteFile("suite/Update/RXCheck.sig", signature));
        ASSERT_TRUE(root.WriteFile("suite/Update/Helper.dat", c.module)); // as downloaded: 0644
        fs::permissions(update + "Helper.dat", fs::perms(0644));
        std::ofstream(install + "RXUser.ini", std::ios::trunc)
            << "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=2.0\r\nModuleCount=" << (c.extra ? 2 : 1)
            << "\r\nModule1=Helper.dat\r\n"
            << (c.extra ? std::string("Module2=") + c.extra + "\r\n" : std::string());
        if (c.extra) {
            ASSERT_TRUE(root.WriteFile(std::string("suite/Update/") + c.extra, "evil"));
        }
        const Steps steps = Run(false);
        ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
        // All or nothing: when RXUser.ini also names Evil.dat, which the list lacks, Helper.dat
        // stays at v1 although its own content matches the list.
        EXPECT_EQ(Read(install + "Helper.dat"), c.copied ? "helper v2" : "helper v1");
        // The module lies in the upgrade folder as 0644 and the installed program is 0755. The
        // installed mode must win, or the program could no longer be executed after the upgrade.
        EXPECT_EQ(Mode(install + "Helper.dat"), 0755u) << "a program stays executable";
        if (c.extra) {
            EXPECT_FALSE(fs::exists(install + c.extra));
        }
    }
}

TEST_F(Upgrade, TamperedCasesChangeNothing) {
    const struct {
        const char* name;
        std::function<void(Upgrade&)> tamper;
    } cases[] = {
        {"tampered file",
         [](Upgrade& t) {
             // An exclusive or with a value other than zero always changes the byte, so the
             // package surely differs from the digest in the signed list, while its length stays
             // the same.
             std::string bytes = Read(t.root.Join("pkg/ZovMain.dat.zip"));
             bytes[bytes.size() / 2] ^= 0x55;
             t.server.Put("ZovMain.dat.zip", bytes);
         }},
        {"bad signature",
         [](Upgrade& t) {
             std::string sig = Read(t.root.Join("pkg/FileChk0.sig"));
             sig[3] ^= 1;
             t.server.Put("FileChk0.sig", sig);
         }},
        {"unsigned list", [](Upgrade& t) { t.server.Put("FileChk0.sig", ""); }},
        {"signed by another key",
         [](Upgrade& t) {
             // A well-formed signature over the right bytes, but from a new key. Only the
             // comparison with the public key given to the worker can refuse it.
             t.server.Put("FileChk0.sig", SignData(Read(t.root.Join("pkg/FileChk0.zip")), NewPrivateSeed()));
         }},
        {"list with ../",
         [](Upgrade& t) {
             CCheckList list;
             ASSERT_TRUE(list.Load((t.install + "FileChk.dat").c_str()));
             CCheckList evil;
             std::string error;
             ASSERT_TRUE(publisher::ListFolder(t.root.Join("b"), t.root.Join("evil"), &evil, &error));
             // The altered list is signed with the real seed afterwards, so its signature holds.
             // The refusal has to come from the check of the path, which leads two folders up.
             evil.GetItem(0)->m_strSubFolder = "..\\..\\";
             ASSERT_TRUE(publisher::WriteSignedList(evil, t.root.Join("evil"), "2.0", 0, 1, t.seed, &error));
             t.server.Put("FileChk0.zip", Read(t.root.Join("evil/FileChk0.zip")));
             t.server.Put("FileChk0.sig", Read(t.root.Join("evil/FileChk0.sig")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the genuine files back first, so each case carries only its own change and not that
        // of the case before.
        publish();
        c.tamper(*this);
        const auto before = Snapshot(install);
        ExpectRefused(Run(false), before);
    }
}

// A stop after the downloads leaves them in the upgrade folder, and a second run with resume set
// finishes from there alone. Both halves are needed: the stop must not touch the install, and the
// resume must not need the server.
TEST_F(Upgrade, StoppedRunResumesWithoutTheNetwork) {
    const auto before = Snapshot(install);
    // Stop once everything is downloaded, before anything is unpacked.
    const Steps first = Run(false, [](CUpdateThread& t, int code, intptr_t value) {
        if (code == 202 && value == 6)
            t.Stop();
    });
    // A stop by the user is neither a success nor a failure, so none of the two ending steps is
    // reported.
    EXPECT_FALSE(first.Has(12));
    EXPECT_FALSE(first.Has(10));
    // The stopped run has no step 12, so a hand-made record satisfies the step checks. What counts
    // here is the comparison of the folder.
    ExpectRefused(Steps{{{12, ""}}}, before);
    EXPECT_NE(Read(root.Join("Upgrader.log")).find("用户停止！"), std::string::npos);

    // Reading the log with true also empties it, so the requests of the first run do not show up
    // in the check after the second.
    server.Log(true);
    const Steps second = Run(true);
    ASSERT_TRUE(second.Has(10)) << Read(root.Join("Upgrader.log"));
    EXPECT_TRUE(second.Has(9));
    EXPECT_EQ(server.Log(true), "") << "a resumed run asks the server nothing";
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
    EXPECT_EQ(Read(install + "Data/New.txt"), "new file");
    EXPECT_NE(second.Text(10).find("耗时：0 分 0 秒，平均下载速度"), std::string::npos) << second.Text(10);
    EXPECT_EQ(std::distance(fs::directory_iterator(update), fs::directory_iterator()), 0);
}

// Stops a slow download through the dialog's button. The unfinished package must vanish, and a
// resumed run must then refuse to go on without it.
TEST_F(Upgrade, StopMidDownloadChangesNothingAndRemovesThePart) {
    // A package big enough to be under way when the stop comes.
    std::string big(256 * 1024, '\0');
    // Random bytes hardly compress, so the package stays near 256 KB and takes time to arrive. The
    // fixed seed gives the same content in each run of the test.
    std::mt19937 random(47);
    for (char& c : big)
        c = char(random());
    ASSERT_TRUE(root.WriteFile("b/Data/Big.bin", big));
    // Version B has a new file now, so list and packages must be made and signed again before they
    // are published; the old list does not name Big.bin.
    ASSERT_EQ(RunTool(std::string(UPGRADE_SIGN_TOOL) + " sign " + root.Join("key") + " " + root.Join("b") +
                      " " + root.Join("pkg") + " 2.0 0 1 > /dev/null"),
              0);
    publish();
    const auto before = Snapshot(install);
    const auto partial = [this] {
        std::error_code ec;
        // On an error file_size returns the largest possible number, which is greater than 0 as
        // well. The check of ec is what keeps a missing file from counting as a part, and it must
        // come after the call that sets it.
        return fs::file_size(update + "Data/Big.bin.zip", ec) > 0 && !ec;
    };

    // The stop button of the program's dialog, answered yes, while the big package arrives.
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    CUpgradeMainDlg dlg(0, update);
    LogAndHold(dlg);
    // An assertion inside the callback leaves only the callback. This flag, set on its last line,
    // shows that the stop was really reached.
    bool stopped = false;
    const auto began = std::chrono::steady_clock::now();
    // Registered before DoModal, because DoModal does not return until the dialog has closed; the
    // callback is the test's only way to act while it is open.
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        CUpdateThread& worker = *dlg.Worker();
        Prepare(worker);
        ASSERT_TRUE(server.Control("mode=slow&k=1024"));
        worker.Start();
        ASSERT_TRUE(driver.RunUntil(partial, 20000)) << Read(root.Join("Upgrader.log"));
        EXPECT_EQ(driver.Text(IDCANCEL), "停止");
        // The bar of the current file shows how much of it arrived.
        EXPECT_TRUE(driver.RunUntil([&] { return dlg.CurrentBar().GetText().Find("K / 256K") > 0; }))
            << dlg.CurrentBar().GetText().GetString();
        EXPECT_FALSE(SaveWindowPng(d, "upgrader-downloading.png").empty());
        driver.Click(IDCANCEL);
        stopped = true;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    server.Control("mode=normal");
    EXPECT_TRUE(stopped);
    EXPECT_EQ(dlg.Worker(), nullptr) << "the worker ended with the dialog";
    // The time runs from before the dialog opened, so the 4 seconds cover the start, the partial
    // download and the stop together.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4))
        << "the stop ends the download";
    const std::string log = Read(root.Join("Upgrader.log"));
    EXPECT_NE(log.find("用户停止！"), std::string::npos) << log;
    EXPECT_EQ(log.find("正在解压缩"), std::string::npos);
    ExpectRefused(Steps{{{12, ""}}}, before);
    // No later run resumes a part (a new run fetches it afresh, a resumed one refuses it): it goes
    // with the stop, its resume record too; whole downloads stay for the resumed run.
    for (const std::string& left : UpdateLeft())
        EXPECT_TRUE(left.find("Big.bin") == std::string::npos && left.find(".dfr") == std::string::npos)
            << left << " was left by the stop";

    // The resume downloads nothing, so the missing part is refused and the install stays.
    server.Log(true);
    const Steps second = Run(true);
    EXPECT_EQ(server.Log(true), "") << "a resumed run asks the server nothing";
    // The list is still there, but one of its packages is not. The resumed run does not fetch it
    // and fails at the unpacking step.
    EXPECT_EQ(second.Text(12), "解压缩所有下载的文件并进行文件校验时失败！");
    ExpectRefused(second, before);
}

// The server accepts the connection and stays silent, so the worker hangs in its first request. A
// stop must break that wait, from the button and from the window's close command alike.
TEST_F(Upgrade, StopWhileTheServerNeverAnswersEndsTheRunAtOnce) {
    const struct {
        const char* name;
        std::function<void(DialogDriver&, CDialog*)> stop;
    } ways[] = {
        {"停止", [](DialogDriver& driver, CDialog*) { driver.Click(IDCANCEL); }},
        {"Alt+F4", [](DialogDriver&, CDialog* d) { d->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A new server for each way, so that Connected tells of this round's request and not of
        // the one before.
        SilentServer silent;
        ASSERT_TRUE(silent.Running());
        std::ofstream(install + "RXSystem.ini", std::ios::trunc)
            << "[MAIN]\r\nInstallName=UpgradeTestHost\r\nSoftwareType=1\r\nInstallType=0\r\nRequestASP="
            << silent.Url("/up/LiveUpdate.asp") << "\r\n";
        const auto before = Snapshot(install);
        PromptAnswerer prompts;
        prompts.SetFallback(IDYES);
        CUpgradeMainDlg dlg(0, update);
        LogAndHold(dlg);
        std::chrono::steady_clock::time_point stopped;
        bool asked = false;
        // Should the stop fail to end the request, DoModal would never return; the guard limits
        // that to 60 seconds.
        HangGuard guard("the upgrade program's stop while the server never answers",
                        std::chrono::seconds(60));
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            Prepare(*dlg.Worker());
            dlg.Worker()->Start();
            // Waiting for the connection makes sure the stop hits a request that is under way. A
            // stop before it would only test a worker that had not begun to wait.
            asked = driver.RunUntil([&] { return silent.Connected(); }, 10000);
            EXPECT_TRUE(asked) << "the request was not sent";
            stopped = std::chrono::steady_clock::now();
            way.stop(driver, d);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(asked);
        EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5))
            << "the stop ends the run and the request at once";
        EXPECT_EQ(dlg.Worker(), nullptr) << "the worker ended with the dialog";
        ExpectRefused(Steps{{{12, ""}}}, before);
    }
}

TEST_F(Upgrade, ResumeRechecksTheSignedList) {
    Run(false, [](CUpdateThread& t, int code, intptr_t value) {
        if (code == 202 && value == 6)
            t.Stop();
    });
    // A list swapped in the upgrade folder after the stop is refused by the resumed run.
    std::string zip = Read(update + "FileChk0.zip");
    // Changes one bit of the downloaded list while its signature file stays as it was, so the two
    // no longer belong together. The resumed run has to check the signature again to notice.
    zip[zip.size() / 2] ^= 1;
    std::ofstream(update + "FileChk0.zip", std::ios::binary | std::ios::trunc) << zip;
    const auto before = Snapshot(install);
    ExpectRefused(Run(true), before);
}

TEST_F(Upgrade, ReplayedOlderOrOtherReleasesAreRefusedWithNothingWritten) {
    // Version A again, signed as an old release: what a replayed list from the server looks like.
    const struct {
        const char* name;
        const char* folder;
        const char* release;
        int installType;
        uint32_t format;
        const char* installed; // OldVersion in RXUser.ini
        int softwareType = 1;
    } cases[] = {
        {"older signed release served again", "a", "0.9", 0, CCheckList::kTypedVersion, "1.0"},
        {"another release than the announced one", "b", "3.0", 0, CCheckList::kTypedVersion, "1.0"},
        {"the installed release again", "b", "2.0", 0, CCheckList::kTypedVersion, "2.0"},
        {"the list of another install type", "b", "2.0", 1, CCheckList::kTypedVersion, "1.0"},
        {"the list of another software type", "b", "2.0", 0, CCheckList::kTypedVersion, "1.0", 2},
        {"signed list naming no software type", "b", "2.0", 0, CCheckList::kReleaseVersion, "1.0"},
        {"signed list naming no release", "b", "2.0", 0, CCheckList::kSignedVersion, "1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These lists carry valid signatures from the real key, so they can be refused only for
        // what they say. Release 0.9 is older than the installed 1.0, 3.0 is not the announced
        // 2.0, and types 1 and 2 differ from the 0 and 1 in RXSystem.ini.
        ServeRelease(c.folder, c.release, c.installType, c.format, c.softwareType);
        std::ofstream(install + "RXUser.ini", std::ios::trunc)
            << "[UPDATE]\r\nOldVersion=" << c.installed << "\r\nNewVersion=2.0\r\n";
        const auto before = Snapshot(install);
        server.Log(true);
        const Steps steps = Run(false);
        EXPECT_NE(steps.Text(12).find("本次升级被拒绝"), std::string::npos) << steps.Text(12);
        EXPECT_FALSE(steps.Has(3)) << "nothing is downloaded for a refused list";
        // The list itself has to be requested, so the log is not empty. It is the request for a
        // package that must not appear in it.
        EXPECT_EQ(server.Log(true).find("ZovMain.dat.zip"), std::string::npos);
        ExpectRefused(steps, before);
        EXPECT_EQ(UpdateLeft(), std::vector<std::string>{}) << "the refused run leaves nothing behind";
    }
}

// Links are planted either in the upgrade folder or in place of installed files. The run has to
// refuse before it writes, since a write would pass through the link to the folder outside.
TEST_F(Upgrade, LinksInTheUpgradeFolderOrAmongTheTargetsRefuseTheRunFirst) {
    const std::string outside = root.Join("outside") + "/";
    const struct {
        const char* name;
        std::function<void(Upgrade&)> plant;
    } cases[] = {
        {"upgrade folder's Data is a link outside",
         [&](Upgrade& t) { fs::create_directory_symlink(outside, t.update + "Data"); }},
        {"a package is a link outside",
         [&](Upgrade& t) { fs::create_symlink(outside + "kept.txt", t.update + "ZovMain.dat.zip"); }},
        {"the install's Data is a link outside",
         [&](Upgrade& t) {
             fs::rename(t.install + "Data", outside + "Data");
             fs::create_directory_symlink(outside + "Data", t.install + "Data");
         }},
        {"an installed program file is a link outside",
         [&](Upgrade& t) {
             fs::rename(t.install + "ZovMain.dat", outside + "ZovMain.dat");
             fs::create_symlink(outside + "ZovMain.dat", t.install + "ZovMain.dat");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case and comes back when kept.txt is written below. That
        // write must come before the link is planted, because two cases move installed files into
        // the folder.
        fs::remove_all(outside);
        ResetInstall();
        ASSERT_TRUE(root.WriteFile("outside/kept.txt", "kept"));
        c.plant(*this);
        // The snapshot of the install does not look behind a linked folder, so a second one of the
        // outside folder is needed to notice a write that went through the link.
        const auto before = Snapshot(install), outsideBefore = Snapshot(outside);
        const std::string listBefore = Read(install + "FileChk.dat");
        const Steps steps = Run(false);
        EXPECT_NE(steps.Text(12).find("本次升级被拒绝"), std::string::npos) << steps.Text(12);
        ExpectRefused(steps, before);
        EXPECT_EQ(Snapshot(outside), outsideBefore) << "nothing is written through the link";
        EXPECT_EQ(Read(install + "FileChk.dat"), listBefore);
        // Only the planted link itself may remain in the upgrade folder; any ordinary file there
        // would come from the refused run.
        for (const std::string& left : UpdateLeft())
            EXPECT_TRUE(fs::is_symlink(update + left)) << left << " was left in the upgrade folder";
    }
}

// A signed set naming a path the install could not take is refused before any of it is
// downloaded: no folder of it is made in the upgrade folder.
TEST_F(Upgrade, ASetWithAPathPastTheBoundsIsRefusedBeforeAnyDownload) {
    // Builds on a copy of version B, so the set is acceptable except for its one deep path. With
    // 30 levels of 9 characters each after Data, the folder has 4 + 270 = 274 characters, and
    // /x.txt makes it 280.
    fs::copy(root.Join("b"), root.Join("deep"), fs::copy_options::recursive);
    std::string deep = "Data";
    for (int i = 0; i < 30; ++i)
        deep += "/level" + std::to_string(100 + i);
    ASSERT_TRUE(root.WriteFile("deep/" + deep + "/x.txt", "deep"));
    ServeRelease("deep", "2.0", 0);
    const auto before = Snapshot(install);
    const Steps steps = Run(false);
    EXPECT_NE(steps.Text(12).find("本次升级被拒绝"), std::string::npos) << steps.Text(12);
    ExpectRefused(steps, before);
    EXPECT_FALSE(fs::exists(update + "Data/level100")) << "nothing of the set is made in the upgrade folder";
    EXPECT_FALSE(fs::exists(update + "ZovMain.dat.zip")) << "nothing of the set is downloaded";
}

TEST_F(Upgrade, AListOrPackageSwappedAfterItsCheckIsNotWhatIsUsed) {
    // An unsigned list of another version, and a package of other content.
    ASSERT_TRUE(root.WriteFile("evil/ZovMain.dat", "host evil"));
    ASSERT_TRUE(root.WriteFile("evil/Evil.txt", "evil"));
    CCheckList evil;
    std::string error;
    ASSERT_TRUE(publisher::ListFolder(root.Join("evil"), root.Join("evil-out"), &evil, &error));
    // The other version has the same file and list names as the real one but is signed with a new
    // key. If its bytes were used after the check, its content would show up in the install.
    ASSERT_TRUE(
        publisher::WriteSignedList(evil, root.Join("evil-out"), "2.0", 0, 1, NewPrivateSeed(), &error));
    publish();
    // The hook fires when a file has passed its check and rewrites that file on disk. The run
    // still has to install version B, so what it uses must be the checked bytes and not a second
    // reading of the path.
    CFileUtil::AfterCheckForTest() = [this](const std::string& path) {
        const std::string name = fs::path(path).filename().string();
        if (name == "FileChk0.zip" || name == "ZovMain.dat.zip")
            std::ofstream(path, std::ios::binary | std::ios::trunc) << Read(root.Join("evil-out/") + name);
    };
    const Steps steps = Run(false);
    // Cleared before the first assertion, because the hook holds a pointer to this fixture and
    // would otherwise outlive it when an assertion ends the test.
    CFileUtil::AfterCheckForTest() = nullptr;
    ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
    EXPECT_FALSE(fs::exists(install + "Evil.txt"));
    EXPECT_EQ(Read(install + "Data/New.txt"), "new file");
}

TEST_F(Upgrade, StopAtEachStepLeavesTheInstallAllOldOrAllNew) {
    // The stop question as the dialog asks it: the worker is suspended, waits at its next safe
    // point, and the answer yes stops it there; once the files are being replaced it finishes.
    const struct {
        const char* name;
        int code; // step at which the question opens
        bool ending;
    } cases[] = {
        {"while downloading", 3, false},
        {"before the replacement", 4, false},
        {"closing the host", 5, true},
        {"during the replacement", 6, true},
    };
    const auto stateA = Snapshot(root.Join("a"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInstall();
        std::thread question;
        std::atomic<bool> paused{false};
        // The question thread refers to the worker, so it has to end before Run destroys the
        // worker. Joining it here also keeps a still joinable thread from being destroyed, which
        // would end the process.
        afterRun = [&question] {
            if (question.joinable())
                question.join();
        };
        const Steps steps = Run(false, [&](CUpdateThread& t, int code, intptr_t) {
            // A step may be reported more than once; the joinable thread shows that the question
            // has already been opened.
            if (code != c.code || question.joinable())
                return;
            // The answer has to come from another thread. The worker can reach its waiting point
            // only after this callback has returned, so waiting for the pause in here would never
            // succeed.
            t.Suspend();
            question = std::thread([&t, &paused, ending = c.ending] {
                // Waits up to 2000 times 5 ms, so 10 seconds, for the worker to pause. The cases
                // that are past the point of return skip the wait, because the worker then
                // finishes its replacement.
                for (int i = 0; i < 2000 && !ending && !t.Paused() && t.Running(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                paused = t.Paused();
                // The stop must be set before the worker is released. In the other order it could
                // run on for a while before it notices the answer.
                t.Stop(); // answered yes
                t.Resume();
            });
        });
        // Settings, the installed list and the upgrade folder are left out, because the source
        // folders of versions A and B hold none of them and could not be equal otherwise.
        auto files = Snapshot(install);
        for (auto it = files.begin(); it != files.end();)
            it = fs::path(it->first).extension() == ".ini" || it->first == "FileChk.dat" ||
                         it->first.rfind("Update/", 0) == 0
                     ? files.erase(it)
                     : std::next(it);
        if (c.ending) {
            EXPECT_TRUE(steps.Has(10)) << "a replacement once begun is finished";
            EXPECT_EQ(files, Snapshot(root.Join("b")));
        } else {
            EXPECT_TRUE(paused) << "the worker waited while the question was open";
            EXPECT_FALSE(steps.Has(12));
            EXPECT_FALSE(steps.Has(5)) << "the host is not closed after yes";
            EXPECT_EQ(files, stateA);
        }
    }
}

// Goes through the real dialog and its prompt. With no the run must carry on to version B, with
// yes it must end with version A still in place.
TEST_F(Upgrade, StopQuestionHoldsTheWorkerUntilItIsAnswered) {
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDNO ? "no" : "yes");
        ASSERT_TRUE(root.WriteFile("suite/FileChk.dat", listA));
        for (const char* file : {"ZovMain.dat", "Data/Draws.txt"})
            fs::copy_file(root.Join("a/") + file, install + file, fs::copy_options::overwrite_existing);
        // The round answered with no has installed version B. Its changed files are put back
        // above, and the file that exists only in B has to be removed here.
        fs::remove(install + "Data/New.txt");
        CUpgradeMainDlg dlg(0, update);
        dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
        dlg.startWorker = false;
        bool held = false;
        std::string asked;
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            CUpdateThread& worker = *dlg.Worker();
            Prepare(worker);
            // The hook is called while the prompt is open, from within the click below, and so can
            // watch the worker during the question. The former hook is kept and put back after the
            // click.
            const UiPromptHook previous = SetUiPromptHook([&](const UiPrompt& prompt) {
                asked = prompt.text.GetString();
                // While the question is open the worker waits, before it asks the server anything.
                server.Log(true);
                // The order of the two checks matters: only once the worker is known to be paused
                // does an empty request log show that it asked the server nothing.
                held = driver.RunUntil([&] { return worker.Paused(); }, 10000) && server.Log(true).empty();
                return UiAnswer{answer, {}, 0};
            });
            worker.Start();
            driver.Click(IDCANCEL);
            SetUiPromptHook(previous);
            if (answer == IDNO) {
                // The run goes on after the answer no, and the caption of the button changes when
                // it is over. Leaving earlier would end the dialog in the middle of the upgrade.
                EXPECT_TRUE(driver.RunUntil([&] { return driver.Text(IDCANCEL) == "关闭"; }, 20000));
            }
        });
        dlg.DoModal();
        EXPECT_EQ(asked, "确实要终止升级程序当前正在执行的的更新操作吗？");
        EXPECT_TRUE(held) << "the worker went on while the question was open";
        EXPECT_EQ(Read(install + "ZovMain.dat"), answer == IDNO ? "host B" : "host A")
            << "no lets the upgrade go on, yes stops it with the install unchanged";
        EXPECT_EQ(Read(install + "Data/Draws.txt"), answer == IDNO ? "draws B" : "draws A");
    }
}

TEST_F(Upgrade, BlockedReplacementWaitsWholeForTheHostsNextStart) {
    // Refuses the rename of a single file. The others could go in, which is exactly what must not
    // happen on their own.
    replaceset::SetRenameFaultForTest(
        [](const std::string& relative) { return relative == "Data/Draws.txt"; });
    fs::permissions(install + "ZovMain.dat", fs::perms(0755));
    std::vector<std::string> asked;
    ask = [&](const char* text, const char* caption, unsigned) {
        asked.push_back(std::string(caption) + "|" + text);
        return IDNO;
    };
    const auto stateA = Snapshot(install);
    const Steps steps = Run(false);
    EXPECT_TRUE(steps.Has(11)) << Read(root.Join("Upgrader.log"));
    ASSERT_EQ(asked.size(), 1u);
    // What is restarted to finish the upgrade is the suite, not the computer.
    EXPECT_EQ(asked[0].substr(0, asked[0].find('|')), "重新启动Zovana软件");
    for (const std::string& text : {asked[0], steps.Text(11)})
        EXPECT_EQ(text.find("计算机"), std::string::npos) << text;
    const std::string log = Read(root.Join("Upgrader.log"));
    // 16 is EBUSY on Linux, the error of a file that is in use. The line names source and target
    // in full.
    EXPECT_NE(
        log.find("复制文件 [" + update + "Data/Draws.txt] 为 [" + install + "Data/Draws.txt] 失败! errno=16"),
        std::string::npos)
        << log;
    // Nothing is half done: every installed file is still version A's.
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host A");
    EXPECT_EQ(Read(install + "Data/Draws.txt"), "draws A");
    EXPECT_FALSE(fs::exists(install + "Data/New.txt"));
    EXPECT_EQ(Read(install + "FileChk.dat"), listA);

    // Still held at the next start: kept for the one after.
    const auto newer = [](const std::string& release) { return release == "2.0"; };
    // The fault is still set, so the attempt fails with -1 and the set is kept. Without the fault
    // the same call gives 1 for a set put in place, and a further call gives 0 because nothing
    // waits any more.
    const replaceset::PendingOutcome held = replaceset::ApplyPending(install, newer);
    EXPECT_EQ(held.result, -1);
    EXPECT_TRUE(held.kept);
    EXPECT_NE(held.why.find("Data/Draws.txt"), std::string::npos) << held.why;
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host A");
    replaceset::SetRenameFaultForTest(nullptr);
    EXPECT_EQ(replaceset::ApplyPending(install, newer).result, 1);
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
    EXPECT_EQ(Read(install + "Data/Draws.txt"), "draws B");
    EXPECT_EQ(Read(install + "Data/New.txt"), "new file");
    // The mode set on version A's file before the run has survived the detour through the pending
    // folder, while the new file gets the ordinary 0644.
    EXPECT_EQ(Mode(install + "ZovMain.dat"), 0755u) << "a program stays executable";
    EXPECT_EQ(Mode(install + "Data/New.txt"), 0644u);
    CCheckList kept;
    ASSERT_TRUE(kept.Load((install + "FileChk.dat").c_str()));
    EXPECT_EQ(kept.Release(), "2.0");
    EXPECT_FALSE(fs::exists(replaceset::PendingFolder(install)));
    EXPECT_EQ(replaceset::ApplyPending(install, newer).result, 0) << "nothing is applied twice";
}

// The new files can neither go in (Data/Draws.txt is held) nor wait for the next start (the
// pending folder cannot be made): the failure page names the held file first, and the host the
// run closed is started only once that page is closed, so its launcher never covers the page.
// The program named here cannot start, so its start is seen the moment it happens: as a box.
TEST_F(Upgrade, AFailedReplacementNamesTheHeldFileAndTheHostComesBackOnlyOnceThePageIsClosed) {
    StartHost();
    std::ofstream(install + "RXSystem.ini", std::ios::trunc)
        << "[MAIN]\r\nInstallName=UpgradeTestHost\r\nZovMainName=Gone\r\nSoftwareType=1\r\nInstallType=0\r\n"
        << "RequestASP=" << server.Url("/up/LiveUpdate.asp") << "\r\n";
    // A plain file with the name of the folder makes creating that folder fail, which closes the
    // second way out for the new files.
    ASSERT_TRUE(root.WriteFile("suite/Update/Pending", "a file where the pending folder goes"));
    const auto stateA = Installed();
    replaceset::SetRenameFaultForTest(
        [](const std::string& relative) { return relative == "Data/Draws.txt"; });
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CUpgradeMainDlg dlg(0, update);
    LogAndHold(dlg);
    std::string info;
    size_t boxesAtPage = 0;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        CUpdateThread& worker = *dlg.Worker();
        Prepare(worker);
        worker.Start();
        // Both conditions are needed: the caption shows that the failure page is up, and the
        // stopped worker shows that nothing more can open a box before the count is taken.
        ASSERT_TRUE(driver.RunUntil([&] { return driver.Text(IDCANCEL) == "关闭" && !worker.Running(); }, 20000))
            << Read(root.Join("Upgrader.log"));
        EXPECT_EQ(driver.Text(CUpgradeMainDlg::IDC_STATUS), "更新失败！");
        info = driver.Text(CUpgradeMainDlg::IDC_INFO).GetString();
        // Counted while the page is still open. A start of the host at this point would already
        // have failed and shown its box, so 0 here and 1 after the close prove the order.
        boxesAtPage = prompts.Shown().size();
        driver.Click(IDCANCEL);
    });
    dlg.DoModal();
    replaceset::SetRenameFaultForTest(nullptr);
    EXPECT_TRUE(HostExited()) << "the host took the close request";
    EXPECT_EQ(Installed(), stateA) << "the install keeps every old file";
    // The expected message is put together with the system's own text for EBUSY, converted to GBK,
    // because the wording depends on the C library.
    const std::string held =
        "无法用新的 Data/Draws.txt 替换已安装的文件（" + Utf8ToGbk(std::strerror(EBUSY)) + "）";
    EXPECT_NE(info.find("错误信息如下：\r\n\r\n    更新本地文件失败，已安装的文件保持不变：" + held +
                        "；无法创建待替换文件的目录 Update/Pending\r\n"),
              std::string::npos)
        << info;
    EXPECT_EQ(boxesAtPage, 0u) << "the host was started before the page was closed";
    ASSERT_EQ(prompts.Shown().size(), 1u) << "closing the page starts the host";
    EXPECT_EQ(prompts.Shown()[0].caption, "启动Zovana软件");
    EXPECT_NE(std::string(prompts.Shown()[0].text.GetString()).find("Gone（文件不存在）"), std::string::npos)
        << prompts.Shown()[0].text.GetString();
}

TEST_F(Upgrade, RowsGoOneByOneAndAHeldTargetWithTheNewContentCountsAsReplaced) {
    // Data/Draws.txt cannot be renamed, but by then it holds version B's content already.
    replaceset::SetRenameFaultForTest(
        [](const std::string& relative) { return relative == "Data/Draws.txt"; });
    std::vector<std::string> seen, unpacking; // row, status, selected row
    rowHook = [&seen, &unpacking](CUpdateThread& t, int row) {
        // An entry such as "1 正在更新 1" says that row 1 has this status and is the selected one. A
        // selection that lags behind shows up as two different numbers.
        const std::string status = t.Rows()[size_t(row)].columns[3];
        const std::string entry = std::to_string(row) + " " + status + " " + std::to_string(t.SelectedRow());
        if (status == "正在更新" || status == "更新成功" || status == "更新失败")
            seen.push_back(entry);
        // Only an immediate repeat is dropped, since a row may report the same status several
        // times while its file is being worked on. A return to an earlier row is still recorded.
        if ((status == "正在解压缩" || status == "正在校验" || status == "校验成功") &&
            (unpacking.empty() || unpacking.back() != entry))
            unpacking.push_back(entry);
    };
    // Step 6 comes before the renames, so the held file already has version B's bytes when its
    // rename is refused. The run may then count it as replaced and need not postpone the set.
    const Steps steps = Run(false, [this](CUpdateThread&, int code, intptr_t) {
        if (code == 6)
            std::ofstream(install + "Data/Draws.txt", std::ios::trunc) << "draws B";
    });
    replaceset::SetRenameFaultForTest(nullptr);
    ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
    EXPECT_FALSE(steps.Has(11)) << "a target with the new content is replaced";
    for (const char* file : {"ZovMain.dat", "Data/Draws.txt", "Data/New.txt", "Same.txt"})
        EXPECT_EQ(Read(install + file), Read(root.Join("b/") + file)) << file;
    EXPECT_FALSE(fs::exists(replaceset::PendingFolder(install)));
    // Each row in turn is the selected one with its own status.
    std::vector<std::string> expected;
    // All rows first get the status of being updated, and only then does each become done. With
    // three rows the order is 0, 1, 2 for the first status and 0, 1, 2 again for the second.
    for (const char* status : {"正在更新", "更新成功"})
        for (size_t row = 0; row < rows.size(); ++row)
            expected.push_back(std::to_string(row) + " " + status + " " + std::to_string(row));
    EXPECT_EQ(seen, expected);
    // So is each row while its file is unpacked and checked.
    expected.clear();
    // Here the loops are the other way round, since each file is unpacked and checked completely
    // before the next one begins; three rows with three statuses make nine entries.
    for (size_t row = 0; row < rows.size(); ++row)
        for (const char* status : {"正在解压缩", "正在校验", "校验成功"})
            expected.push_back(std::to_string(row) + " " + status + " " + std::to_string(row));
    EXPECT_EQ(unpacking, expected);
}

TEST_F(Upgrade, ASuccessfulRunRemovesTheSetAnEarlierRunLeftPending) {
    replaceset::SetRenameFaultForTest(
        [](const std::string& relative) { return relative == "Data/Draws.txt"; });
    // Leaves the set of release 2.0 waiting, with version A still installed. That is why the next
    // run can start from OldVersion 1.0 again.
    ASSERT_TRUE(Run(false).Has(11)) << Read(root.Join("Upgrader.log"));
    replaceset::SetRenameFaultForTest(nullptr);
    ASSERT_TRUE(fs::exists(replaceset::PendingFolder(install) + "Pending.lst"));
    // Release 3.0 goes in while the set of 2.0 still waits.
    version("c", {{"ZovMain.dat", "host C"}, {"Same.txt", "same"}, {"Data/Draws.txt", "draws C"}});
    ServeRelease("c", "3.0", 0);
    std::ofstream(install + "RXUser.ini", std::ios::trunc)
        << "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=3.0\r\n";
    ASSERT_TRUE(Run(false).Has(10)) << Read(root.Join("Upgrader.log"));
    EXPECT_FALSE(fs::exists(replaceset::PendingFolder(install))) << "the 2.0 set would take 3.0 back";
    // The callback would accept any release, so the result 0 means that no set is there, and not
    // that one was turned down.
    EXPECT_EQ(replaceset::ApplyPending(install, [](const std::string&) { return true; }).result, 0);
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host C");
    EXPECT_EQ(Read(install + "Data/Draws.txt"), "draws C");
}

// Keeping the old file beside its target normally uses a hard link. Each error here stands for a
// place where that is refused, and the replacement has to succeed by renaming, or be undone
// completely.
TEST_F(Upgrade, OldFilesAreKeptByRenameWhereAHardLinkIsRefused) {
    const auto stateA = Installed(Snapshot(root.Join("a")));
    const struct {
        const char* name;
        int error;     // what the link is refused with
        bool heldList; // the installed list cannot be renamed: the whole set is undone
    } cases[] = {
        {"protected hard links", EPERM, false},
        {"another file system", EXDEV, false},
        {"too many links", EMLINK, false},
        {"no links on the file system", EOPNOTSUPP, false},
        {"undone whole when the last file is held", EPERM, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInstall();
        fs::permissions(install + "ZovMain.dat", fs::perms(0755));
        replaceset::SetLinkFaultForTest([&c](const std::string&) { return c.error; });
        // The list is the last file to be replaced, so holding it forces the undo of all the files
        // already in place. In the other cases the hook refuses nothing.
        replaceset::SetRenameFaultForTest(
            [&c](const std::string& relative) { return c.heldList && relative == "FileChk.dat"; });
        const Steps steps = Run(false);
        replaceset::SetLinkFaultForTest(nullptr);
        replaceset::SetRenameFaultForTest(nullptr);
        EXPECT_EQ(ReplacementLeftovers(), std::vector<std::string>{});
        if (c.heldList) {
            EXPECT_TRUE(steps.Has(11)) << Read(root.Join("Upgrader.log"));
            auto files = Installed();
            EXPECT_EQ(files["FileChk.dat"], listA);
            // The list is checked on its own, and version A's source folder holds neither it nor
            // RXSystem.ini, so both are taken out before the two maps are compared.
            files.erase("FileChk.dat");
            files.erase("RXSystem.ini");
            EXPECT_EQ(files, stateA) << "every old file is back";
            continue;
        }
        ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
        for (const char* file : {"ZovMain.dat", "Data/Draws.txt", "Data/New.txt"})
            EXPECT_EQ(Read(install + file), Read(root.Join("b/") + file)) << file;
        EXPECT_EQ(Mode(install + "ZovMain.dat"), 0755u) << "a program stays executable";
        EXPECT_FALSE(fs::exists(replaceset::PendingFolder(install))) << "nothing waits for the next start";
    }
}

// Cuts a replacement off in the middle and shows that whoever starts next, the host or another
// upgrade run, first brings the old files back.
TEST_F(Upgrade, AReplacementCutShortBetweenRenamesEndsAllOldAtTheNextStart) {
    const auto stateA = Installed(Snapshot(root.Join("a")));
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "the host's start" : "the upgrade program's next run");
        ResetInstall();
        ASSERT_TRUE(root.WriteFile("newlist", "list B"));
        const std::vector<replaceset::NewFile> files = {
            {"Data/Draws.txt", root.Join("b/Data/Draws.txt"), ""},
            {"Data/New.txt", root.Join("b/Data/New.txt"), ""},
            {"ZovMain.dat", root.Join("b/ZovMain.dat"), ""},
            {"FileChk.dat", root.Join("newlist"), ""},
        };
        // The files go in as they are listed, so the cut at the third leaves Draws.txt and New.txt
        // new, and ZovMain.dat and the list old. The assertions below make sure this mix really
        // exists before the recovery is tested.
        replaceset::SetCrashForTest([](const std::string& relative) { return relative == "ZovMain.dat"; });
        std::string why;
        replaceset::ReplaceAll(install, files, &why);
        replaceset::SetCrashForTest(nullptr);
        ASSERT_EQ(Read(install + "Data/Draws.txt"), "draws B") << "the crash left a mix";
        ASSERT_EQ(Read(install + "ZovMain.dat"), "host A");

        auto atStart = [this] {
            auto files = Installed();
            files.erase("FileChk.dat");
            files.erase("RXSystem.ini");
            return files;
        };
        if (host) {
            // The result 0 says that no waiting set was applied. The old files come back all the
            // same, as the comparison after it shows.
            EXPECT_EQ(replaceset::ApplyPending(install, [](const std::string&) { return true; }).result, 0);
            EXPECT_EQ(atStart(), stateA);
            EXPECT_EQ(Read(install + "FileChk.dat"), listA);
        } else {
            std::map<std::string, std::string> seen;
            std::string listSeen;
            const Steps steps = Run(false, [&](CUpdateThread&, int code, intptr_t) {
                // The folder is captured at this step because the run goes on to install version
                // B. The old files must be back by now, or the comparison would work on a mix of
                // two versions.
                if (code == 2) { // the local files are compared with the new list
                    seen = atStart();
                    listSeen = Read(install + "FileChk.dat");
                }
            });
            EXPECT_EQ(seen, stateA);
            EXPECT_EQ(listSeen, listA);
            ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
            EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
        }
        EXPECT_EQ(ReplacementLeftovers(), std::vector<std::string>{});
    }
}

TEST_F(Upgrade, ResumedRunRefusesAnUpgradeFolderOthersMayWrite) {
    Run(false, [](CUpdateThread& t, int code, intptr_t value) {
        if (code == 202 && value == 6)
            t.Stop();
    });
    // Set directly, so the umask does not reduce it. The downloads in the folder are unchanged;
    // the wide permissions alone must make the resumed run refuse them.
    fs::permissions(update, fs::perms(0777));
    const auto before = Snapshot(install);
    const Steps steps = Run(true);
    fs::permissions(update, fs::perms(0755));
    EXPECT_NE(steps.Text(12).find("不是只有本用户可写的目录"), std::string::npos) << steps.Text(12);
    ExpectRefused(steps, before);
}

// A module belongs to the same all-or-nothing set as the suite's files: when one of those is held,
// the module waits too and goes in with them later.
TEST_F(Upgrade, ModulesWaitInThePendingSetWithTheOtherFiles) {
    ASSERT_TRUE(root.WriteFile("suite/Helper.dat", "helper v1"));
    fs::permissions(install + "Helper.dat", fs::perms(0755));
    const std::string list = SignedModuleList("Helper.dat", "helper v2");
    ASSERT_TRUE(root.WriteFile("suite/Update/RXCheck.dat", list));
    ASSERT_TRUE(root.WriteFile("suite/Update/RXCheck.sig", SignData(list, seed)));
    ASSERT_TRUE(root.WriteFile("suite/Update/Helper.dat", "helper v2"));
    std::ofstream(install + "RXUser.ini", std::ios::trunc)
        << "[UPDATE]\r\nOldVersion=1.0\r\nNewVersion=2.0\r\nModuleCount=1\r\nModule1=Helper.dat\r\n";
    replaceset::SetRenameFaultForTest(
        [](const std::string& relative) { return relative == "Data/Draws.txt"; });
    ASSERT_TRUE(Run(false).Has(11)) << Read(root.Join("Upgrader.log"));
    replaceset::SetRenameFaultForTest(nullptr);
    EXPECT_EQ(Read(install + "Helper.dat"), "helper v1") << "nothing goes in before the set";
    EXPECT_EQ(replaceset::ApplyPending(install, [](const std::string&) { return true; }).result, 1);
    EXPECT_EQ(Read(install + "Helper.dat"), "helper v2");
    EXPECT_EQ(Mode(install + "Helper.dat"), 0755u) << "a program stays executable";
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
}

TEST_F(Upgrade, DialogSelectsTheRowBeingReplaced) {
    CUpgradeMainDlg dlg(0, update);
    dlg.Log().SetFileName(root.Join("Upgrader.log").c_str(), false);
    dlg.startWorker = false;
    // The first rename waits until the dialog has been looked at: every file is written beside
    // its target by then, so the last row is the one selected.
    std::atomic<bool> renaming{false}, seen{false};
    replaceset::SetRenameFaultForTest([&](const std::string&) {
        renaming = true;
        // Holds the first rename until the dialog has been inspected, for at most 10 seconds, so a
        // failed check cannot block the worker for good. The hook then returns false, which lets
        // the rename go ahead.
        for (int i = 0; i < 2000 && !seen; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    });
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        CUpdateThread& worker = *dlg.Worker();
        Prepare(worker);
        worker.Start();
        EXPECT_TRUE(driver.RunUntil([&] { return renaming.load(); }, 20000))
            << Read(root.Join("Upgrader.log"));
        auto* list = static_cast<CListCtrl*>(d->GetDlgItem(CUpgradeMainDlg::IDC_LIST));
        const int last = list->GetItemCount() - 1;
        // Three files differ between the versions, so the rows are 0, 1 and 2.
        EXPECT_EQ(last, 2);
        EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), last);
        EXPECT_EQ(list->GetSelectionMark(), last);
        for (int row = 0; row <= last; ++row)
            EXPECT_EQ(std::string(list->GetItemText(row, 3).GetString()), "正在更新") << row;
        EXPECT_FALSE(SaveWindowPng(d, "upgrader-replacing.png").empty());
        // Releases the waiting rename; without it the run would stand still until the hook's own
        // limit is reached.
        seen = true;
        EXPECT_TRUE(driver.RunUntil([&] { return driver.Text(IDCANCEL) == "关闭"; }, 20000));
        driver.Click(IDCANCEL);
    });
    dlg.DoModal();
    replaceset::SetRenameFaultForTest(nullptr);
    EXPECT_EQ(Read(install + "ZovMain.dat"), "host B");
    // The host the run started again must be known to the tear-down.
    for (int i = 0; i < 250 && Read(locks + "/stub-runs").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(Upgrade, PackageLargerThanDeclaredIsNotFetchedAndNothingStays) {
    publish();
    // Adds 4 MB of filler (4 << 20 is 4,194,304 bytes) to a real package, so its size on the
    // server no longer fits the one in the signed list.
    server.Put("ZovMain.dat.zip", Read(root.Join("pkg/ZovMain.dat.zip")) + std::string(4 << 20, 'x'));
    const auto before = Snapshot(install);
    server.Log(true);
    const Steps steps = Run(false);
    EXPECT_EQ(steps.Text(12), "新版本文件下载失败！");
    ExpectRefused(steps, before);
    // Only a GET for the package is ruled out. A HEAD request, which brings the size but no
    // content, may still be in the log.
    EXPECT_EQ(server.Log(true).find("GET /pkg/ZovMain.dat.zip"), std::string::npos)
        << "the body of a package larger than declared is never fetched";
    EXPECT_EQ(UpdateLeft(), std::vector<std::string>{}) << "every download of the failed run is removed";
}

TEST(UpgradeTexts, AnswersAndDurations) {
    std::string type, value, prompt;
    // Without RESPONSE_TYPE the answer is refused with 0, even though a value is there. The next
    // call gives the fields in another order and is read all the same.
    EXPECT_EQ(CUpdateThread::ParseAnswer("x?RESPONSE_VALUE=a", &type, &value, &prompt), 0);
    EXPECT_EQ(CUpdateThread::ParseAnswer(
                  "x?RESPONSE_TYPE=Success&PROMPT_VALUE=http://p/&RESPONSE_VALUE=http://u/a.asp", &type,
                  &value, &prompt),
              1);
    EXPECT_EQ(type, "Success");
    EXPECT_EQ(value, "http://u/a.asp");
    EXPECT_EQ(prompt, "http://p/");
    // 65 seconds are one minute and 5 seconds. 3605 are 60 minutes and 5 seconds, and only the
    // minutes beyond full hours are shown, so 0 minutes remain.
    EXPECT_EQ(CUpdateThread::DurationText(65), "1 分 5 秒");
    EXPECT_EQ(CUpdateThread::DurationText(3605), "0 分 5 秒") << "whole hours are not shown";
    // The scheme is compared without regard to case, and a file address does not count as a web
    // address.
    EXPECT_TRUE(IsWebAddress("HTTPS://a/"));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
}

} // namespace

namespace {

// The loopback server is no https proxy (no CONNECT), so this run goes over plain http.
class PlainUpgrade : public Upgrade {
public:
    // Hands false to the fixture, so the server starts without TLS and the addresses SetUp writes
    // begin with http. All else is set up as for the https tests.
    PlainUpgrade() : Upgrade(false) {}
};

TEST_F(PlainUpgrade, RunGoesThroughTheProxyOfTheNetworkSettings) {
    // The loopback server answers proxy requests too: their request line holds the whole address.
    std::ofstream(install + "RXUser.ini", std::ios::app)
        << "[NETSETTINGS2007]\r\nConnectType=2\r\nIP=127.0.0.1\r\nPort=" << server.Port()
        << "\r\nNeedVerify=0\r\n";
    // Empties the request log, so the lines searched below come from this run.
    server.Log(true);
    const Steps steps = Run(false);
    ASSERT_TRUE(steps.Has(10)) << Read(root.Join("Upgrader.log"));
    const std::string log = server.Log(true);
    // A client puts the whole address into the request line only when it talks to a proxy; a
    // direct request would hold just the path. Finding both methods in this form shows that size
    // queries and downloads alike took the proxy.
    EXPECT_NE(log.find("HEAD http://127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("GET http://127.0.0.1:"), std::string::npos) << log;
}

} // namespace
