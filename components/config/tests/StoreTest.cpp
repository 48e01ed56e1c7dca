/*
 * Checks the value store behind the component: reading and writing by id, defaults, keep flags,
 * values per lottery kind, damaged files, export and import, folders and concurrent use. A value
 * is either plain, set by passing a null pointer with the number in place of the length, or a
 * block of bytes. Changes live in memory until Save writes the user store, and ids the user never
 * set read from the system store. Tests about persistence use Restart, which saves and then loads
 * a new component from the same folder.
 */
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "ConfigFixture.h"
#include "interfaces/Lottery.h"
#include "platform/Gbk.h"
#include "testing/ChineseSystemTexts.h"

namespace {

// Byte i is i * 7 + 1 modulo 256, so the data starts 1, 8, 15 and repeats only after 256 bytes. A
// copy taken from a wrong offset therefore does not match.
std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 7 + 1);
    return v;
}

using StoreTest = ConfigFixture;

TEST_F(StoreTest, GetAndSetValueCases) {
    struct Row {
        const char* name;
        int id;
        int storedLength;  // -1: store nothing; with plain set, the plain value
        bool plain;
        int bufferSize;    // 0: query with a null buffer
        int expected;
    };
    // A plain value is returned itself for a null buffer, and with a buffer the call returns 0. A
    // block returns its length for a null buffer, otherwise the number of bytes copied, which is
    // the smaller of the two sizes: 200 * 37 = 7400 bytes stored and room for 128 * 37 = 4736
    // gives 4736. Likewise 40 * 37 = 1480 is cut to 1184, or 32 records. Each row has an id of its
    // own, so no row sees the value of another.
    const Row rows[] = {
        {"plain value read with a null buffer", 1103, 2, true, 0, 2},
        {"plain value read into a buffer copies nothing", 1101, 150, true, 16, 0},
        {"id without item or default gives 0", 9999, -1, false, 0, 0},
        {"data item with a null buffer gives its length", 4202, 8, false, 0, 8},
        {"longer data is cut to the buffer", 4200, 200 * 37, false, 128 * 37, 128 * 37},
        {"32 records of 40 fit a 1184-byte buffer", 4120, 40 * 37, false, 1184, 1184},
        {"shorter data copies its own length", 4203, 10, false, 16, 10},
        {"plain 0 empties the partition list", 4004, 0, true, 0, 0},
        {"default read when nothing was stored", 1002, -1, false, 0, 178},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        zovcfg::CConfig& c = Start();
        const std::vector<uint8_t> data = Pattern(row.storedLength > 0 ? size_t(row.storedLength) : 0);
        // A length of 0 is stored, and only a negative one skips the call. The partition list row
        // depends on this to tell a stored 0 from no value.
        if (row.storedLength >= 0) {
            EXPECT_EQ(c.SetValue(row.id, row.storedLength, row.plain ? nullptr : data.data()), 1);
        }
        // A size of 0 in the table stands for a query with a null buffer, so there is nothing to
        // compare afterwards.
        if (row.bufferSize == 0) {
            EXPECT_EQ(c.GetValue(row.id, nullptr, 0), row.expected);
            continue;
        }
        // A guard byte after the buffer shows any overrun.
        std::vector<uint8_t> buffer(size_t(row.bufferSize) + 1, 0xEE);
        EXPECT_EQ(c.GetValue(row.id, buffer.data(), row.bufferSize), row.expected);
        EXPECT_EQ(buffer.back(), 0xEE) << "GetValue writes past the buffer";
        // Only the returned number of bytes is compared; a row that expects 0 compares nothing and
        // rests on the return value and the guard byte.
        EXPECT_EQ(std::memcmp(buffer.data(), data.data(), size_t(row.expected)), 0);
    }
}

TEST_F(StoreTest, MissingValueLeavesTheBufferAlone) {
    zovcfg::CConfig& c = Start();
    uint8_t buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A result of 0 can also be a stored plain 0, so callers that fill a buffer with a fallback
    // beforehand depend on it staying as it was.
    EXPECT_EQ(c.GetValue(9999, buffer, 8), 0);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[7], 8);
}

TEST_F(StoreTest, StoreIsChangedOnlyWhenTheValueDiffers) {
    zovcfg::CConfig& c = Start();
    c.SetValue(1103, 2, nullptr);
    EXPECT_TRUE(c.IsModified());
    // Saving clears the modified state, so the next check sees the effect of the repeated SetValue
    // alone.
    ASSERT_EQ(c.Save(), 1);
    c.SetValue(1103, 2, nullptr);
    EXPECT_FALSE(c.IsModified()) << "storing the same value again marks the store changed";
    // 178 is the shipped default of id 1002. The user store has no item for it, yet setting the
    // value already in effect counts as no change.
    c.SetValue(1002, 178, nullptr);
    EXPECT_FALSE(c.IsModified()) << "storing the default marks the store changed";
}

TEST_F(StoreTest, SystemValuesAreTheDefaultsAndStayUnchanged) {
    zovcfg::CConfig& c = Start();
    c.SetValue(1002, 250, nullptr);
    EXPECT_EQ(c.GetValue(1002, nullptr, 0), 250);
    // The system value ignores the user's 250 and stays at the shipped 178, which lets a caller
    // offer a reset to the default.
    EXPECT_EQ(c.GetSystemValue(1002, nullptr, 0), 178);
    uint8_t product[12] = {};
    EXPECT_EQ(c.GetSystemValue(4000, product, 12), 12);
    EXPECT_EQ(product[4], 10) << "shipped product setting replaces no digit";
    EXPECT_EQ(c.GetSystemValue(9999, nullptr, 0), 0);
}

TEST_F(StoreTest, KeepFlagDecidesWhatTheNextRunSees) {
    struct Row {
        const char* name;
        bool keep;
        int expectedNextRun;
    };
    const Row rows[] = {
        {"kept change is written", true, 30},
        {"change without the flag lasts for the run", false, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removed before Start, so that the value and flag saved by the previous row are not
        // loaded into this one.
        std::filesystem::remove(UserStorePath());
        zovcfg::CConfig& c = Start();
        c.SetFlag(4001, row.keep);
        c.SetValue(4001, 30, nullptr);
        ASSERT_EQ(c.Save(), 1);
        EXPECT_EQ(c.GetValue(4001, nullptr, 0), 30) << "the run keeps its value after saving";
        // Restart saves a second time before loading, so an unkept value must stay out of the file
        // on a repeated save too. The next run then reads the default 10.
        zovcfg::CConfig& next = Restart();
        EXPECT_EQ(next.GetValue(4001, nullptr, 0), row.expectedNextRun);
        EXPECT_EQ(next.IsFlagSet(4001), row.keep ? 1 : 0) << "the flag itself persists";
    }
}

TEST_F(StoreTest, UnkeptItemKeepsItsSavedValueOverSeveralSaves) {
    zovcfg::CConfig& c = Start();
    // This first value is saved with the flag still on, so 200 is what the file holds when the
    // second run begins.
    c.SetValue(1101, 200, nullptr);
    zovcfg::CConfig& second = Restart();
    second.SetFlag(1101, 0);
    // With the flag off, 300 counts for this run only. A save must not write it, but must not drop
    // the item either: the file has to carry the old 200 forward each time.
    second.SetValue(1101, 300, nullptr);
    ASSERT_EQ(second.Save(), 1);
    second.SetValue(1102, 2, nullptr);  // another change, another save
    zovcfg::CConfig& third = Restart();
    EXPECT_EQ(third.GetValue(1101, nullptr, 0), 200);
    EXPECT_EQ(third.GetValue(1102, nullptr, 0), 2);
}

TEST_F(StoreTest, RunOnlyValuesAreNeverWritten) {
    zovcfg::CConfig& c = Start();
    const uint8_t entries[16] = {1, 2, 3, 4};
    // The id is one whose values are never written, so after the restart it has neither an item
    // nor a default and its length reads as 0.
    c.SetValue(122, 16, entries);
    EXPECT_EQ(c.GetValue(122, nullptr, 0), 16);
    EXPECT_EQ(Restart().GetValue(122, nullptr, 0), 0);
}

TEST_F(StoreTest, KindValuesAreKeptPerLotteryKind) {
    struct Kind {
        const char* name;
        DWORD lotteryId;
        DWORD family;
        int count;
        int value;
    };
    // A kind is more than family and count: the last two rows both have five balls and differ only
    // in the lottery id, yet must not share values.
    const Kind kinds[] = {
        {"three digits", LOTTERY_FC3D, FAMILY_DIGIT, 3, 20},
        {"five digits", 0x21000250, FAMILY_DIGIT, 5, 30},
        {"red-blue balls", LOTTERY_SSQ, FAMILY_BALL, 6, 40},
        {"front/back-zone balls", LOTTERY_DLT, FAMILY_BALL, 5, 50},
        {"other five balls", 0x22000550, FAMILY_BALL, 5, 60},
    };
    zovcfg::CConfig& c = Start();
    std::vector<int> bases;
    for (const Kind& k : kinds) {
        c.OpenLottery(k.lotteryId, k.family, k.count);
        // Read before the row stores its own value, so a value left by an earlier kind would show
        // up here instead of the default 10.
        EXPECT_EQ(c.GetValue(4001, nullptr, 0), 10) << k.name << " starts from the default";
        c.SetValue(4001, k.value, nullptr);
        bases.push_back(c.GetFamilyConfigBase());
        EXPECT_NE(bases.back(), 0) << k.name;
    }
    // adjacent_find compares neighbours only, so the bases must be sorted first for any two equal
    // ones to meet.
    std::sort(bases.begin(), bases.end());
    EXPECT_EQ(std::adjacent_find(bases.begin(), bases.end()), bases.end()) << "two kinds share a base";

    zovcfg::CConfig& next = Restart();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        next.OpenLottery(k.lotteryId, k.family, k.count);
        EXPECT_EQ(next.GetValue(4001, nullptr, 0), k.value);
    }
    // Another lottery id with three digits belongs to the first kind and reads its 20, so the id
    // alone does not make a new kind.
    next.OpenLottery(0x21000330, FAMILY_DIGIT, 3);
    EXPECT_EQ(next.GetValue(4001, nullptr, 0), 20) << "lotteries of one kind share its values";
    EXPECT_EQ(next.GetValue(1002, nullptr, 0), 178) << "ids outside 4000-4999 are not per kind";
}

TEST_F(StoreTest, KindDefaultsDifferBetweenKinds) {
    zovcfg::CConfig& c = Start();
    c.OpenLottery(LOTTERY_FC3D, FAMILY_DIGIT, 3);
    // Room for 128 button records of 37 bytes each.
    std::vector<uint8_t> three(128 * 37);
    const int threeLength = c.GetValue(4200, three.data(), int(three.size()));
    // The first four bytes of a record are the condition type. They are copied out because a byte
    // buffer must not be read through an integer pointer.
    uint32_t first;
    std::memcpy(&first, three.data(), 4);
    EXPECT_EQ(first, 0x1000u) << "three-digit buttons start with the first three-digit condition";
    c.OpenLottery(LOTTERY_SSQ, FAMILY_BALL, 6);
    std::vector<uint8_t> ball(128 * 37);
    c.GetValue(4200, ball.data(), int(ball.size()));
    std::memcpy(&first, ball.data(), 4);
    EXPECT_EQ(first, 0x3000u);
    EXPECT_GT(c.GetValue(4212, nullptr, 0), 0) << "ball lotteries have tail-condition buttons";
    // A length that is no multiple of 37 would mean a record cut in the middle.
    EXPECT_EQ(threeLength % 37, 0);
}

TEST_F(StoreTest, DamagedUserStoreIsSetAsideAndDefaultsAreUsed) {
    // A valid store with one kept value to damage.
    {
        zovcfg::CConfig& c = Start();
        c.SetValue(1002, 222, nullptr);
        ASSERT_EQ(c.Save(), 1);
        // The component is released before its file is read and damaged, so that nothing of it can
        // touch the store any more.
        config_.reset();
    }
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(zovcfg::ReadWholeFile(UserStorePath(), good, error));

    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Flipping a single bit leaves the length and the first bytes as they were, so the damage must
    // be found from the content. The other rows cover a wrong start, a file cut in half and one
    // byte too many.
    std::vector<uint8_t> flipped = good;
    flipped[20] ^= 0x40;
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    const Row rows[] = {
        {"empty file", {}},
        {"bad header", badMagic},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2))},
        {"one byte changed", flipped},
        {"trailing bytes", [&] { auto v = good; v.push_back(0); return v; }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The file set aside for the previous row would otherwise satisfy the check below without
        // this row having made one.
        std::filesystem::remove(UserStorePath() + ".bad");
        { std::ofstream(UserStorePath(), std::ios::binary).write(reinterpret_cast<const char*>(row.bytes.data()), long(row.bytes.size())); }
        zovcfg::CConfig& c = Start();
        // The saved 222 is partly or wholly present in most rows, but the whole store is dropped
        // and the default 178 is used.
        EXPECT_EQ(c.GetValue(1002, nullptr, 0), 178) << "a damaged store is not half-read";
        EXPECT_FALSE(c.LastProblem().empty()) << "the damage is reported";
        EXPECT_TRUE(std::filesystem::exists(UserStorePath() + ".bad")) << "the damaged file is kept aside";
        EXPECT_FALSE(std::filesystem::exists(UserStorePath()));
    }
}

// The system's reason comes in the locale's UTF-8; the problem, GBK as the names it shows, carries it
// converted.
TEST_F(StoreTest, AFolderThatCannotBeMadeIsReportedWithTheSystemsReasonInGbk) {
    ChineseSystemTexts chinese;
    if (!ChineseSystemTexts::Available())
        GTEST_SKIP() << "this system has no Chinese texts of the C library";
    { std::ofstream(dir_ + "Temp") << "a file where the folder goes"; }
    // Start expects success, so a temporary folder that cannot be made is a reported problem and
    // not a failed start.
    zovcfg::CConfig& c = Start();
    const std::string problem = GbkToUtf8(c.LastProblem());
    EXPECT_NE(problem.find("Temp"), std::string::npos) << problem;
    // The expected text comes from strerror, so it follows the locale in use. Two reasons are
    // accepted because the error depends on how the folder is made: the name already exists, or a
    // part of the path is no folder.
    EXPECT_TRUE(problem.find(std::strerror(ENOTDIR)) != std::string::npos ||
                problem.find(std::strerror(EEXIST)) != std::string::npos)
        << problem;
}

TEST_F(StoreTest, MissingSystemStoreFailsInitialisation) {
    std::filesystem::remove(SystemStorePath());
    // A local component is used here because Start itself expects Initialize to succeed. Without a
    // system store there are no defaults, so the failure must be reported instead of starting with
    // empty values.
    zovcfg::CConfig c;
    EXPECT_EQ(c.Initialize(nullptr, systemDir_.c_str()), 0);
    EXPECT_FALSE(c.LastProblem().empty());
}

TEST_F(StoreTest, SaveReplacesTheFileWithoutLeavingATemporary) {
    zovcfg::CConfig& c = Start();
    c.SetValue(1002, 190, nullptr);
    ASSERT_EQ(c.Save(), 1);
    EXPECT_TRUE(std::filesystem::exists(UserStorePath()));
    // The new content goes to a temporary file that takes the store's place, and a leftover would
    // show that the replacement did not finish.
    EXPECT_FALSE(std::filesystem::exists(UserStorePath() + ".tmp"));
}

TEST_F(StoreTest, ExportAndImportRoundTrip) {
    zovcfg::CConfig& c = Start();
    const uint8_t columns[8] = {1, 0, 0, 0, 8, 0, 0, 0};
    // Id 4202 is kept per lottery kind, so a lottery is opened first and stays open for the
    // export, the import and the reading back.
    c.OpenLottery(LOTTERY_FC3D, FAMILY_DIGIT, 3);
    c.SetValue(4202, 8, columns);
    c.SetValue(1101, 222, nullptr);
    // The flag is cleared after the value is set, so the export has to include an item that is not
    // marked to be kept, together with its cleared flag.
    c.SetFlag(1101, 0);
    const std::string file = systemDir_ + "settings.zcf";
    ASSERT_EQ(c.Export(file.c_str()), 1);

    // Both values are changed after the export, so the old ones can only come back through the
    // import.
    c.SetValue(4202, 0, nullptr);
    c.SetValue(1101, 100, nullptr);
    ASSERT_EQ(c.Import(file.c_str()), 1);
    // The import changes the values in memory only, and they reach the user store with the next
    // save.
    EXPECT_TRUE(c.IsModified());
    uint8_t back[8] = {};
    EXPECT_EQ(c.GetValue(4202, back, 8), 8);
    EXPECT_EQ(std::memcmp(back, columns, 8), 0);
    EXPECT_EQ(c.GetValue(1101, nullptr, 0), 222);
    EXPECT_EQ(c.IsFlagSet(1101), 0);

    zovcfg::CConfig& next = Restart();
    EXPECT_EQ(next.GetValue(1101, nullptr, 0), 222) << "imported values are saved even without the keep flag";
}

TEST_F(StoreTest, FailedImportLeavesTheStoreUntouched) {
    zovcfg::CConfig& c = Start();
    c.SetValue(1101, 222, nullptr);
    const std::string file = systemDir_ + "settings.zcf";
    ASSERT_EQ(c.Export(file.c_str()), 1);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(zovcfg::ReadWholeFile(file, bytes, error));
    // The component takes the GBK path with backslashes, while the streams below need the same
    // file as an OS path.
    const std::string osFile = ToOsPath(file.c_str());

    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> storeFile = bytes;
    storeFile[3] = '1';  // a user store is no export file
    const Row rows[] = {
        {"truncated", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"user store header", storeFile},
    };
    // 333 differs from the exported 222, so an import that applied some items before it failed
    // would show in the value.
    c.SetValue(1101, 333, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        { std::ofstream(osFile, std::ios::binary).write(reinterpret_cast<const char*>(row.bytes.data()), long(row.bytes.size())); }
        EXPECT_EQ(c.Import(file.c_str()), 0);
        EXPECT_EQ(c.GetValue(1101, nullptr, 0), 333);
    }
    // A missing file and a null path must both give the ordinary failure result.
    EXPECT_EQ(c.Import((systemDir_ + "missing.zcf").c_str()), 0);
    EXPECT_EQ(c.Import(nullptr), 0);
}

TEST_F(StoreTest, FoldersAndInstallationTexts) {
    WriteFile("RXSystem.ini",
              "[MAIN]\r\nInstallName=彩票分析\r\nVersion=3.1\r\nVersionInfo=build 7\r\nUpdateDate=20061025\r\n"
              "Variant=16\r\nSoftwareType=2\r\nInstallType=5\r\n");
    zovcfg::CConfig& c = Start();
    // The paths are turned into strings first, because comparing the returned pointers would
    // compare addresses. Each folder path ends in a backslash, so a file name can be added
    // directly.
    EXPECT_EQ(std::string(c.GetPath(CFG_PATH_INSTALL)), systemDir_);
    EXPECT_EQ(std::string(c.GetPath(CFG_PATH_CONFIG)), systemDir_ + "Config\\");
    EXPECT_EQ(std::string(c.GetPath(CFG_PATH_IMAGE)), systemDir_ + "Image\\");
    EXPECT_EQ(std::string(c.GetPath(CFG_PATH_LIBRARY)), systemDir_ + "Library\\");
    // 4 names no folder, and callers get null rather than an empty path.
    EXPECT_EQ(c.GetPath(4), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(ToOsPath(c.GetPath(CFG_PATH_TEMP)))) << "the temporary folder is created";
    EXPECT_TRUE(std::filesystem::is_directory(ToOsPath(c.GetPath(CFG_PATH_RESULT)))) << "the result folder is created";

    char text[128];
    ASSERT_EQ(c.GetInstallName(text), 1);
    EXPECT_STREQ(text, "彩票分析");
    char version[32], details[128];
    ASSERT_EQ(c.GetVersion(version, details), 1);
    EXPECT_STREQ(version, "3.1");
    EXPECT_STREQ(details, "build 7");
    ASSERT_EQ(c.GetUpdateDate(text), 1);
    EXPECT_STREQ(text, "20061025");
    EXPECT_EQ(c.GetPickingName(), nullptr);
    EXPECT_EQ(c.GetVariantFlags(), 16);
    EXPECT_EQ(c.GetSoftwareType(), 2);
    EXPECT_EQ(c.GetInstallType(), 5);
}

TEST_F(StoreTest, InstallationTextsWithoutSettingsFile) {
    zovcfg::CConfig& c = Start();
    // The marker text shows whether a failing call writes to the caller's buffer.
    char text[128] = "untouched";
    EXPECT_EQ(c.GetUpdateDate(text), 0);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(c.GetUpdateDate(nullptr), 0);
    ASSERT_EQ(c.GetInstallName(text), 1);
    // The name has a default text and the call succeeds without a settings file, whereas the
    // update date has none and returns 0. The numeric settings report -1 instead, which callers
    // can tell from a real 0.
    EXPECT_STREQ(text, "软件名称");
    EXPECT_EQ(c.GetSoftwareType(), -1);
    EXPECT_EQ(c.GetInstallType(), -1);
}

TEST_F(StoreTest, ConcurrentCallersSeeWholeValues) {
    zovcfg::CConfig& c = Start();
    std::atomic<bool> torn{false};
    // Each writer fills the whole 4736 bytes, 128 records of 37, with one number of its own. Any
    // buffer holding two different bytes must therefore mix two writes.
    auto writer = [&](uint8_t fill) {
        std::vector<uint8_t> value(4736, fill);
        for (int i = 0; i < 2000; ++i)
            c.SetValue(4200, int(value.size()), value.data());
    };
    auto reader = [&] {
        std::vector<uint8_t> buffer(4736);
        for (int i = 0; i < 2000; ++i) {
            const int n = c.GetValue(4200, buffer.data(), int(buffer.size()));
            // Only results of the full length are judged, because the reader may run before the
            // first write and get the default. Such a buffer is whole when its first byte occurs
            // 4736 times.
            if (n == 4736 && std::count(buffer.begin(), buffer.end(), buffer[0]) != n)
                torn = true;
        }
    };
    std::thread a(writer, uint8_t(1)), b(writer, uint8_t(2)), r(reader);
    // All threads are joined before the flag is read, and they use the component and the flag by
    // reference, so they must end before the test does.
    a.join();
    b.join();
    r.join();
    EXPECT_FALSE(torn) << "a reader saw a value half-written by another thread";
}

}  // namespace

namespace {

TEST_F(StoreTest, InstallFolderWithAChineseName) {
    // The folder on disk has a UTF-8 name; the component sees it as a GBK system path.
    const std::string osFolder = dir_ + reinterpret_cast<const char*>(u8"彩票软件") + "/";
    // The folder lies inside the fixture's own, so TearDown removes it as well.
    std::filesystem::create_directories(osFolder + "Config");
    // Initialize fails without a system store, so the one built by SetUp is copied into the new
    // folder.
    std::filesystem::copy_file(SystemStorePath(), osFolder + "Config/ZovSys.cfg");
    const std::string systemFolder(FromOsPath(osFolder));
    {
        // The inner block ends this component before the second one opens the same folder.
        zovcfg::CConfig c;
        ASSERT_EQ(c.Initialize(nullptr, systemFolder.c_str()), 1) << c.LastProblem();
        EXPECT_EQ(std::string(c.GetPath(CFG_PATH_CONFIG)), systemFolder + "Config\\");
        c.SetValue(1101, 199, nullptr);
        ASSERT_EQ(c.Save(), 1) << c.LastProblem();
    }
    // Looking under the UTF-8 name shows that the files went into the existing folder and not into
    // one named by the raw GBK bytes.
    EXPECT_TRUE(std::filesystem::exists(osFolder + "Config/ZovUser.cfg"));
    EXPECT_TRUE(std::filesystem::is_directory(osFolder + "Temp"));
    zovcfg::CConfig next;
    ASSERT_EQ(next.Initialize(nullptr, systemFolder.c_str()), 1);
    EXPECT_EQ(next.GetValue(1101, nullptr, 0), 199);
}

}  // namespace
