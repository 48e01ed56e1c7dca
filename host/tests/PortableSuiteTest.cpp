// A suite folder copied elsewhere runs on its own files: the host and its modules find the
// platform library beside themselves, never in the build tree.
#include "testing/TempSuiteFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a caller that polls simply finds nothing
// yet. Reading to the end of the stream also suits /proc files, whose reported size is zero.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files mapped into a process.
std::set<std::string> MappedFiles(qint64 pid) {
    std::set<std::string> out;
    std::istringstream maps(ReadText("/proc/" + std::to_string(pid) + "/maps"));
    std::string line;
    while (std::getline(maps, line)) {
        // The path is the last field of a maps line, so it starts at the first slash. Entries
        // without a file, such as [heap], have no slash and are skipped, and the set merges the
        // several segments of one library.
        const size_t slash = line.find('/');
        if (slash != std::string::npos)
            out.insert(line.substr(slash));
    }
    return out;
}

bool IsSuiteLibrary(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    return name == "libplatform.so" || name == "ZovCfg.so" || name == "ZovOdbc.so" || name == "Parse.so";
}

TEST(PortableSuite, CopiedFolderRunsOnItsOwnLibraries) {
    const char* suiteDir = std::getenv("SUITE_DIR");
    ASSERT_NE(suiteDir, nullptr);
    const fs::path source = fs::canonical(suiteDir);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const fs::path copy = fs::path(work.path().toStdString()) / "copied suite";
    fs::copy(source, copy, fs::copy_options::recursive);
    {
        // Opening for writing empties any log that came along with the copy, so an old "start-up
        // done" line cannot end the wait below early.
        std::ofstream log(copy / "ZovMain.txt", std::ios::binary);
        log << "[DEBUG]\r\nEnable=1\r\n";
    }

    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", work.path()); // its own single-instance lock
    // The dynamic loader would search these folders too and could hide a library that the copy
    // does not find by itself.
    env.remove("LD_LIBRARY_PATH");
    host.setProcessEnvironment(env);
    host.setWorkingDirectory(work.path());
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QString::fromStdString((copy / "ZovMain").string()), {"-hide"});
    ASSERT_TRUE(host.waitForStarted(10000));
    QElapsedTimer timer;
    timer.start();
    bool started = false;
    while (!started && host.state() == QProcess::Running && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        host.waitForFinished(50);
        started = ReadText(copy / "ZovMain.txt").find("start-up done") != std::string::npos;
    }
    std::set<std::string> mapped;
    // The map is read while the host still runs, because /proc drops the entry once the process is
    // gone.
    if (started)
        mapped = MappedFiles(host.processId());
    host.kill();
    host.waitForFinished(10000);
    ASSERT_TRUE(started) << "the copied host did not start:\n"
                         << host.readAll().toStdString() << ReadText(copy / "ZovMain.txt");
    EXPECT_EQ(mapped.count((copy / "libplatform.so").string()), 1u) << "the copy's platform library";
    for (const std::string& file : mapped) {
        if (IsSuiteLibrary(file)) {
            // rfind at position 0 is a prefix test, and the added slash keeps a sibling such as
            // "copied suite2" from passing.
            EXPECT_EQ(file.rfind(copy.string() + "/", 0), 0u) << file << " was loaded from outside the copy";
        }
        // Libraries of what runs later (a pending upgrade's check, stored passwords) wait for it:
        // loaded with the program, they would delay its first window.
        const std::string name = fs::path(file).filename().string();
        // Prefixes are compared, so a versioned name such as libcrypto.so.3 counts as well.
        EXPECT_TRUE(name.rfind("libcrypto.so", 0) != 0 && name.rfind("libsecret-1.so", 0) != 0)
            << file << " was loaded at start";
    }
}

} // namespace
