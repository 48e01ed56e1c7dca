/*
 * Checks when the host log writes, what an entry looks like and that threads do not mix their
 * entries. The same text file holds the [DEBUG] section that switches the log on and, below it,
 * the entries; the tests therefore write the section first, open the log, write, close it and read
 * the file back. Expected entries are regular expressions, because their time stamp differs from
 * run to run.
 */
#include "host/HostLog.h"
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Binary mode keeps the \r\n line ends that the tests look for. A file that does not exist reads
// as an empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches a time such as "[23:59:07.042] ". Its brackets around the hour form capture group 1, so
// groups that a test adds start at 2.
const char* const kEntry = R"(\[([01]\d|2[0-3]):[0-5]\d:[0-5]\d\.\d{3}\] )";

TEST(HostLog, SwitchedOnByItsOwnDebugSection) {
    struct Row {
        const char* name;
        const char* content; // null: no file
        bool enabled;
    } rows[] = {
        {"no file", nullptr, false},
        {"no DEBUG section", "[MAIN]\r\nInstallName=x\r\n", false},
        {"Enable in another section", "[MAIN]\r\nEnable=1\r\n[DEBUG]\r\nLevel=1\r\n", false},
        {"Enable 0", "[DEBUG]\r\nEnable=0\r\n", false},
        {"Enable 2", "[DEBUG]\r\nEnable=2\r\n", false},
        {"Enable empty", "[DEBUG]\r\nEnable=\r\n", false},
        {"Enable 1", "[DEBUG]\r\nEnable=1\r\n", true},
        {"names in other case, spaces", "[MAIN]\r\nX=1\r\n[ debug ]\r\n; note\r\n enable = 1 \r\n", true},
        {"LF lines", "[DEBUG]\nEnable=1\n", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTempSuiteFolder folder;
        if (row.content) {
            ASSERT_TRUE(folder.WriteFile("ZovMain.txt", row.content));
        }
        // Open takes the program's path without an extension and adds ".txt". The path is set even
        // when the log stays off.
        CHostLog log;
        EXPECT_EQ(log.Open(folder.Join("ZovMain")), row.enabled);
        EXPECT_EQ(log.GetPath(), folder.Join("ZovMain.txt"));
        // Called for the rows that are off as well: writing to such a log must be harmless and
        // leave no trace in the file.
        log.Format("started %s %d", "run", 7);
        log.Close();
        std::string text = ReadFile(log.GetPath());
        std::string before = row.content ? row.content : "";
        if (!row.enabled) {
            EXPECT_EQ(text, before) << "a log that is off leaves the file alone";
            continue;
        }
        ASSERT_EQ(text.compare(0, before.size(), before), 0) << "the section stays at the top";
        // regex_match has to cover everything after the old content, so exactly one entry with
        // nothing around it passes.
        EXPECT_TRUE(std::regex_match(text.substr(before.size()),
                                     std::regex(std::string(kEntry) + "started run 7\r\n")))
            << text;
    }
}

TEST(HostLog, ProgramInAFolderWithAChineseName) {
    CTempSuiteFolder folder;
    // "淺" ends in the byte 0x5C in GBK, which must not split the folder name.
    const std::string osProgram = folder.Join(reinterpret_cast<const char*>(u8"淺程序/ZovMain"));
    ASSERT_TRUE(
        folder.WriteFile(reinterpret_cast<const char*>(u8"淺程序/ZovMain.txt"), "[DEBUG]\r\nEnable=1\r\n"));
    CHostLog log;
    // Open gets the path converted by FromOsPath, while the file is read back below through the
    // unconverted path. Both must lead to the same file.
    ASSERT_TRUE(log.Open(FromOsPath(osProgram).GetString()));
    log.Write("中文");
    log.Close();
    EXPECT_TRUE(
        std::regex_search(ReadFile(osProgram + ".txt"), std::regex(std::string(kEntry) + "中文\r\n$")));
}

TEST(HostLog, ThreadsWriteWholeLines) {
    CTempSuiteFolder folder;
    const std::string header = "[DEBUG]\r\nEnable=1\r\n";
    ASSERT_TRUE(folder.WriteFile("ZovMain.txt", header));
    CHostLog log;
    ASSERT_TRUE(log.Open(folder.Join("ZovMain")));
    const int threadCount = 8, linesEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([&log, t] {
            // The thread number is captured by value because the loop variable moves on while the
            // threads run; the log is shared by reference on purpose.
            for (int i = 0; i < linesEach; ++i)
                log.Format("thread %d line %d with some text to make the lines longer", t, i);
        });
    // The threads must be finished before Close, or entries could still be on their way.
    for (std::thread& thread : threads)
        thread.join();
    log.Close();

    std::string text = ReadFile(log.GetPath()).substr(header.size());
    // getline removes the \n but leaves the \r, hence the \r at the end of the pattern. Thread and
    // line number are groups 2 and 3.
    std::regex line(std::string(kEntry) +
                    "thread (\\d+) line (\\d+) with some text to make the lines longer\r");
    std::set<std::pair<int, int>> seen;
    std::istringstream lines(text);
    std::string entry;
    while (std::getline(lines, entry)) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(entry, match, line)) << "broken line: " << entry;
        seen.emplace(std::stoi(match[2]), std::stoi(match[3]));
    }
    // The set holds distinct pairs, so a lost entry would leave fewer than 8 * 200 = 1600.
    EXPECT_EQ(seen.size(), size_t(threadCount * linesEach)) << "every entry once, none lost";
}

} // namespace
