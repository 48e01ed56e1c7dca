// The replacement set on its own: what it reads from the upgrade folder, the bounds of its paths,
// its journal, a kill at any of its steps, and the reasons it gives.
#include "upgrade/core/ReplaceSet.h"
#include "platform/Gbk.h"
#include "testing/ChineseSystemTexts.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/core/CheckList.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Signature.h"
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs work on a thread and tells whether it ended within the bound. A reader a pipe holds is let
// go by opening the pipe's other end, so a regression fails here instead of hanging the test.
bool EndsInTime(std::function<void()> work, const std::vector<std::string>& pipes) {
    struct State {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    std::thread worker([state, work = std::move(work)] {
        work();
        std::lock_guard<std::mutex> g(state->lock);
        state->done = true;
        state->ended.notify_all();
    });
    std::unique_lock<std::mutex> g(state->lock);
    const bool inTime = state->ended.wait_for(g, std::chrono::seconds(10), [&] { return state->done; });
    g.unlock();
    for (int round = 0; !inTime && round < 100; ++round) {
        for (const std::string& pipe : pipes) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        std::unique_lock<std::mutex> again(state->lock);
        if (state->ended.wait_for(again, std::chrono::milliseconds(100), [&] { return state->done; }))
            break;
    }
    worker.join();
    return inTime;
}

// A suite folder with its own upgrade folder, as the programs find it.
class ReplaceSet : public ::testing::Test {
protected:
    void SetUp() override {
        install = root.Join("suite/");
        update = install + "Update/";
        fs::create_directories(update);
        fs::permissions(update, fs::perms(0700));
        Write(install + "a.txt", "a old");
        Write(install + "Data/b.txt", "b old");
        Write(root.Join("new/a.txt"), "a new");
        Write(root.Join("new/b.txt"), "b new");
        Write(root.Join("new/c.txt"), "c new");
        Write(root.Join("new/list"), "list new");
        Write(install + "FileChk.dat", "list old");
    }

    // Every file and folder below the install folder, with the files' content.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (auto& e : fs::recursive_directory_iterator(install))
            entries[fs::relative(e.path(), install).string()] =
                e.is_directory() && !e.is_symlink() ? "<folder>" : Read(e.path().string());
        return entries;
    }

    std::vector<replaceset::NewFile> Set() const {
        return {{"a.txt", root.Join("new/a.txt"), Sha256Data("a new")},
                {"Data/b.txt", root.Join("new/b.txt"), Sha256Data("b new")},
                {"New/Deep/c.txt", root.Join("new/c.txt"), Sha256Data("c new")},
                {"FileChk.dat", root.Join("new/list"), ""}};
    }

    // The install with every file of Set() in place.
    std::map<std::string, std::string> AllNew(std::map<std::string, std::string> entries) const {
        entries["a.txt"] = "a new";
        entries["Data/b.txt"] = "b new";
        entries["New"] = entries["New/Deep"] = "<folder>";
        entries["New/Deep/c.txt"] = "c new";
        entries["FileChk.dat"] = "list new";
        return entries;
    }

    CTempSuiteFolder root;
    std::string install, update;
};

// What is left of the reason once the names it shows and the system's text in brackets are taken
// out: it must hold no English.
std::string EnglishIn(std::string why, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        for (size_t at; (at = why.find(name)) != std::string::npos;)
            why.erase(at, name.size());
    for (size_t open; (open = why.find("（")) != std::string::npos;) {
        const size_t close = why.find("）", open);
        why.erase(open, close == std::string::npos ? std::string::npos : close + std::strlen("）") - open);
    }
    std::string letters;
    for (size_t i = 0; i < why.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(why[i]);
        if (c >= 0x81)
            ++i; // a double-byte character, whose second byte may look like a letter
        else if (std::isalpha(c))
            letters += char(c);
    }
    return letters;
}

} // namespace

// A named pipe, a link or another user's file where the host, the assistant or the upgrade program
// read from the upgrade folder holds none of them and is not taken.
TEST_F(ReplaceSet, ReadersOfTheUpgradeFolderTakeOnlyTheUsersOwnPlainFiles) {
    const std::string pendingList = update + "Pending/Pending.lst";
    const struct {
        const char* name;
        std::string path;
        std::string content;        // a plain file the reader takes
        bool ownerChecked;          // a file of another owner is refused too
        std::function<bool()> read; // the reader took the file
    } readers[] = {
        {"the replacement journal (host and upgrade program)", update + "Replace.jnl", "replace-journal 1\n",
         true,
         [&] {
             std::string why;
             return replaceset::FinishInterrupted(install, &why) == 1;
         }},
        {"the pending list (host)", pendingList, "", true,
         [&] {
             return replaceset::ApplyPending(install, [](const std::string&) { return true; }).result == 1;
         }},
        {"a signed list (assistant and upgrade program)", update + "RXCheck.dat", "list", true,
         [&] {
             std::string bytes;
             return ReadFileOnce(update + "RXCheck.dat", &bytes, 1 << 20) && bytes == "list";
         }},
        {"a download's digest (upgrade program)", update + "Data/b.txt", "b new", false,
         [&] {
             return CFileUtil::CheckFileDigest((update + "Data/b.txt").c_str(),
                                               Sha256Data("b new").c_str()) == 1;
         }},
        {"a new file put in place (host and upgrade program)", update + "c.txt", "c new", true,
         [&] {
             std::string why;
             return replaceset::ReplaceAll(install, {{"c.txt", update + "c.txt", ""}}, &why) ==
                    replaceset::kDone;
         }},
    };
    enum Plant { kPlain, kPipe, kLink, kOtherOwner };
    for (const auto& r : readers) {
        for (const Plant plant : {kPlain, kPipe, kLink, kOtherOwner}) {
            SCOPED_TRACE(std::string(r.name) + (plant == kPlain  ? ", a plain file"
                                                : plant == kPipe ? ", a named pipe"
                                                : plant == kLink ? ", a link to a plain file"
                                                                 : ", a file of another owner"));
            if (plant == kOtherOwner && (!r.ownerChecked || ::geteuid() != 0))
                continue; // only root can give a file away
            fs::remove_all(update);
            fs::create_directories(update);
            fs::permissions(update, fs::perms(0700));
            fs::remove(install + "c.txt");
            std::string why;
            if (r.path == pendingList) {
                ASSERT_TRUE(
                    replaceset::SavePending(install, {{"a.txt", root.Join("new/a.txt"), ""}}, "2.0", &why))
                    << why;
            }
            const std::string content = r.path == pendingList ? Read(pendingList) : r.content;
            fs::create_directories(fs::path(r.path).parent_path());
            fs::remove(r.path);
            if (plant == kPipe) {
                ASSERT_EQ(::mkfifo(r.path.c_str(), 0600), 0);
            } else if (plant == kLink) {
                Write(root.Join("elsewhere"), content);
                fs::create_symlink(root.Join("elsewhere"), r.path);
            } else {
                Write(r.path, content);
                fs::permissions(r.path, fs::perms(0600));
                if (plant == kOtherOwner) {
                    ASSERT_EQ(::chown(r.path.c_str(), ::geteuid() + 4242, ::getegid()), 0);
                }
            }
            bool taken = false;
            EXPECT_TRUE(EndsInTime([&] { taken = r.read(); }, {r.path})) << "the reader waited on the pipe";
            EXPECT_EQ(taken, plant == kPlain);
        }
    }
}

TEST_F(ReplaceSet, ASetWithAPathPastTheBoundsIsRefusedBeforeAnythingIsMade) {
    // What is left for the path below the install folder within 259 characters.
    const size_t room = 259 - install.size();
    ASSERT_LT(room, 240u) << "the test folder leaves room for a name of the whole length";
    std::string longName; // 82 characters, 246 bytes in the system's file names
    for (int i = 0; i < 82; ++i)
        longName += reinterpret_cast<const char*>(u8"深");
    std::string deep;
    for (int i = 0; i < 2500; ++i)
        deep += "d/";
    const struct {
        const char* name;
        std::string relative;
        bool refused;
        const char* reason;
    } rows[] = {
        {"a path thousands of folders deep", deep + "x.txt", true, "个字符"},
        {"a whole path of 260 characters", std::string(room - 3, 'p') + "/x.t", true, "260 个字符"},
        {"a whole path of 259 characters", std::string(room - 4, 'p') + "/x.t", false, ""},
        {"a name longer than the file system takes", longName + "/x.t", true, "字节的名称"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = Snapshot();
        std::string why;
        EXPECT_EQ(replaceset::CheckTargets(install, {row.relative}, &why), !row.refused) << why;
        EXPECT_NE(why.find(row.reason), std::string::npos) << why;
        why.clear();
        const replaceset::Result result =
            replaceset::ReplaceAll(install, {{row.relative, root.Join("new/c.txt"), ""}}, &why);
        if (!row.refused) {
            EXPECT_EQ(result, replaceset::kDone) << why;
            fs::remove_all(install + row.relative.substr(0, row.relative.find('/')));
            continue;
        }
        EXPECT_EQ(result, replaceset::kRefused);
        EXPECT_NE(why.find(row.reason), std::string::npos) << why;
        EXPECT_EQ(Snapshot(), before) << "no folder is made for a refused set";

        // The same set left pending is refused at the host's start, removed, and nothing is made.
        ASSERT_TRUE(replaceset::SavePending(install, {{"a.txt", root.Join("new/a.txt"), ""}}, "2.0", &why));
        const std::string list = update + "Pending/Pending.lst";
        std::string text = Read(list);
        text.replace(text.find("a.txt"), 5, row.relative);
        fs::remove(list);
        Write(list, text);
        fs::permissions(list, fs::perms(0600));
        const auto pending = replaceset::ApplyPending(install, [](const std::string&) { return true; });
        EXPECT_EQ(pending.result, -1);
        EXPECT_NE(pending.why.find(row.reason), std::string::npos) << pending.why;
        EXPECT_FALSE(fs::exists(update + "Pending"));
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(ReplaceSet, TheJournalsFolderLinesReachNothingOutsideTheInstall) {
    for (const char* folder : {"outside/up", "outside/absolute", "outside/through-link"})
        fs::create_directories(root.Join(folder));
    fs::create_symlink(root.Join("outside"), install + "link");
    fs::create_directories(install + "Made/Inner");
    Write(update + "Replace.jnl", "replace-journal 1\n"
                                  "dir ../outside/up/\n"
                                  "dir " +
                                      root.Join("outside/absolute/") +
                                      "\n"
                                      "dir link/through-link/\n"
                                      "dir Made/\n"
                                      "dir Made/Inner/\n");
    fs::permissions(update + "Replace.jnl", fs::perms(0600));
    std::string why;
    EXPECT_EQ(replaceset::FinishInterrupted(install, &why), 1) << why;
    for (const char* folder : {"outside/up", "outside/absolute", "outside/through-link"})
        EXPECT_TRUE(fs::is_directory(root.Join(folder))) << folder << " outside the install was removed";
    EXPECT_FALSE(fs::exists(install + "Made")) << "the folders a cut-short run made below the install go";
    EXPECT_FALSE(fs::exists(update + "Replace.jnl"));
}

// A kill at each point of a replacement: the next start ends it all old (or all new once it had
// said so), with no copy, journal or folder of it left.
TEST_F(ReplaceSet, AKillAtAnyStepEndsAllOldOrAllNewWithNothingLeftBehind) {
    struct Killed {};
    const auto oldState = Snapshot();
    std::vector<std::string> steps;
    replaceset::SetStepForTest([&steps](const std::string& step) { steps.push_back(step); });
    std::string why;
    ASSERT_EQ(replaceset::ReplaceAll(install, Set(), &why), replaceset::kDone) << why;
    replaceset::SetStepForTest(nullptr);
    const auto newState = AllNew(oldState);
    EXPECT_EQ(Snapshot(), newState);

    // Each folder with a renamed entry reaches the disk before the journal says all are in place.
    const auto done = std::find(steps.begin(), steps.end(), "done");
    ASSERT_NE(done, steps.end());
    for (auto it = steps.begin(); it != done; ++it) {
        if (it->rfind("rename ", 0) != 0)
            continue;
        const std::string relative = it->substr(7);
        const std::string sync = "sync " + relative.substr(0, relative.rfind('/') + 1);
        EXPECT_NE(std::find(it, done, sync), done) << relative << " renamed, its folder not synced";
    }

    bool sawStaging = false;
    for (size_t kill = 0; kill < steps.size(); ++kill) {
        SCOPED_TRACE("killed after " + steps[kill]);
        fs::remove_all(install);
        fs::create_directories(update);
        fs::permissions(update, fs::perms(0700));
        for (const auto& [name, content] : oldState)
            if (content != "<folder>")
                Write(install + name, content);
        size_t at = 0;
        replaceset::SetStepForTest([&](const std::string&) {
            if (at++ == kill)
                throw Killed{};
        });
        EXPECT_THROW(replaceset::ReplaceAll(install, Set(), &why), Killed);
        replaceset::SetStepForTest(nullptr);
        sawStaging = sawStaging || steps[kill].rfind("stage ", 0) == 0;
        const bool saidDone = std::find(steps.begin(), steps.begin() + long(kill) + 1, "done") !=
                              steps.begin() + long(kill) + 1;
        EXPECT_TRUE(replaceset::ApplyPending(install, [](const std::string&) { return true; }).why.empty());
        EXPECT_EQ(Snapshot(), saidDone ? newState : oldState);
    }
    EXPECT_TRUE(sawStaging);
}

// A target that already holds the new content counts as replaced also when no copy can be written
// beside it; one that does not keeps the whole set out.
TEST_F(ReplaceSet, ATargetAlreadyNewNeedsNoCopyBesideIt) {
    for (const bool alreadyNew : {true, false}) {
        SCOPED_TRACE(alreadyNew ? "the target holds the new content" : "the target holds the old content");
        Write(install + "Data/b.txt", alreadyNew ? "b new" : "b old");
        Write(install + "a.txt", "a old");
        const auto before = Snapshot();
        // A folder that cannot be written; root may write it all the same, so it is told to fail.
        fs::permissions(install + "Data", fs::perms(0555));
        replaceset::SetWriteFaultForTest([](const std::string& relative) {
            return ::geteuid() == 0 && relative == "Data/b.txt" ? EACCES : 0;
        });
        std::string why;
        replaceset::Report report;
        const auto result = replaceset::ReplaceAll(install, Set(), &why, &report);
        replaceset::SetWriteFaultForTest(nullptr);
        fs::permissions(install + "Data", fs::perms(0755));
        if (alreadyNew) {
            EXPECT_EQ(result, replaceset::kDone) << why;
            EXPECT_EQ(Snapshot(), AllNew(before));
        } else {
            EXPECT_EQ(result, replaceset::kBlocked);
            EXPECT_EQ(report.failed, 1u);
            EXPECT_EQ(report.error, EACCES);
            EXPECT_NE(why.find("无法在 Data/b.txt 旁写入新版本文件（Permission denied）"), std::string::npos)
                << why;
            EXPECT_EQ(Snapshot(), before);
        }
        fs::remove_all(install + "New");
    }
}

// The system's error text comes in the locale's UTF-8: the reason, GBK as every text shown or
// logged, carries it converted.
TEST_F(ReplaceSet, TheSystemsErrorTextIsShownInTheReasonsEncoding) {
    ChineseSystemTexts chinese;
    if (!ChineseSystemTexts::Available())
        GTEST_SKIP() << "this system has no Chinese texts of the C library";
    Write(install + "a.txt", "a old");
    replaceset::SetWriteFaultForTest(
        [](const std::string& relative) { return relative == "Data/b.txt" ? EACCES : 0; });
    std::string why;
    const auto result = replaceset::ReplaceAll(install, Set(), &why);
    replaceset::SetWriteFaultForTest(nullptr);
    EXPECT_EQ(result, replaceset::kBlocked);
    EXPECT_NE(why.find("无法在 Data/b.txt 旁写入新版本文件（" + Utf8ToGbk(std::strerror(EACCES)) + "）"),
              std::string::npos)
        << GbkToUtf8(why);
    EXPECT_EQ(GbkToUtf8(why).find("\xEF\xBF\xBD"), std::string::npos)
        << "the reason is all GBK: " << GbkToUtf8(why);
}

// The reasons the host's start and the upgrade program show are Chinese; only the names and the
// system's error text in brackets are not.
TEST_F(ReplaceSet, ReasonsAreChinese) {
    const auto held = [](const std::string& relative) { return relative == "Data/b.txt"; };
    const struct {
        const char* name;
        std::function<std::string()> why;
        std::vector<std::string> names;
    } rows[] = {
        {"a file held",
         [&] {
             replaceset::SetRenameFaultForTest(held);
             std::string why;
             replaceset::ReplaceAll(install, Set(), &why);
             replaceset::SetRenameFaultForTest(nullptr);
             return why;
         },
         {"Data/b.txt"}},
        {"a target that is a link",
         [&] {
             fs::remove(install + "a.txt");
             fs::create_symlink(install + "FileChk.dat", install + "a.txt");
             std::string why;
             replaceset::ReplaceAll(install, Set(), &why);
             fs::remove(install + "a.txt");
             Write(install + "a.txt", "a old");
             return why;
         },
         {"a.txt"}},
        {"a path outside the install",
         [&] {
             std::string why;
             replaceset::CheckTargets(install, {"../x.txt"}, &why);
             return why;
         },
         {"../x.txt"}},
        {"a damaged journal",
         [&] {
             Write(update + "Replace.jnl", "something else\n");
             fs::permissions(update + "Replace.jnl", fs::perms(0600));
             std::string why;
             replaceset::FinishInterrupted(install, &why);
             return why;
         },
         {"Update/Replace.jnl"}},
        {"a new file that is not the one tested",
         [&] {
             auto set = Set();
             set[0].digest = Sha256Data("other");
             std::string why;
             replaceset::ReplaceAll(install, set, &why);
             return why;
         },
         {"a.txt"}},
        {"a pending set not newer",
         [&] {
             std::string why;
             replaceset::SavePending(install, Set(), "2.0", &why);
             return replaceset::ApplyPending(install, [](const std::string&) { return false; }).why;
         },
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string why = row.why();
        ASSERT_FALSE(why.empty());
        EXPECT_EQ(EnglishIn(why, row.names), "") << why;
    }
}
