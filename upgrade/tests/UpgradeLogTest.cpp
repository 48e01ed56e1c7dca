#include "upgrade/core/UpgradeLog.h"
#include "testing/TempSuiteFolder.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

TEST(UpgradeLog, EntriesBannerAndSizeLimit) {
    CTempSuiteFolder folder;
    const std::string path = folder.Join("Upgrader.log");
    CUpgradeLog log;
    log.SetFileName(path.c_str(), true); // disabled: not even the banner
    EXPECT_FALSE(std::filesystem::exists(path));
    log.Enable(true);
    log.WriteBanner();
    log.Warning("复制文件 [%s] 失败! errno=%ld", "a", 5L);
    const std::string text = Read(path);
    EXPECT_EQ(text.rfind(std::string(80, '=') + "\r\n", 0), 0u);
    EXPECT_NE(text.find("\t［调试信息］\r\n" + std::string(80, '-') +
                        "\r\n\r\n\r\n====================== 新日志开始"),
              std::string::npos);
    EXPECT_NE(text.find("\t［警告信息］\r\n"), std::string::npos);
    EXPECT_NE(text.find("复制文件 [a] 失败! errno=5\r\n\r\n"), std::string::npos);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // 131072 bytes keep growing; one more byte and the next run starts a new file.
    for (long size : {131072L, 131073L}) {
        std::filesystem::resize_file(path, static_cast<uintmax_t>(size));
        log.WriteBanner();
        if (size == 131072L) {
            EXPECT_GT(std::filesystem::file_size(path), 131072u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
    log.Error("x");
    EXPECT_EQ(Read(path).find("新日志开始"), std::string::npos);
    EXPECT_NE(Read(path).find("\t［错误信息］\r\n"), std::string::npos);
}

TEST(UpgradeLog, NeverWritesThroughALink) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("victim", "keep"));
    std::filesystem::create_symlink(folder.Join("victim"), folder.Join("Upgrader.log"));
    CUpgradeLog log;
    log.Enable(true);
    log.SetFileName(folder.Join("Upgrader.log").c_str(), true);
    log.Error("text");
    EXPECT_EQ(Read(folder.Join("victim")), "keep");
}
