/*
 * Exercises the public functions service through its interface: colour choice, text formatting,
 * parsing, file deletion, remembered folders and the clipboard. The fixture creates the object by
 * component key and attaches it to a fake host. Tests then change the host's draw data or folder
 * settings directly and call the object, which has to pick up the new values at call time. Where a
 * call opens a prompt, a scripted PromptAnswerer replies and records what was shown. Temporary
 * folders hold the files that are deleted, read or written.
 */
#include <gtest/gtest.h>
#include <cstring>
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Clipboard.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "testing/DialogDriver.h"
#include "testing/TempSuiteFolder.h"

using servicesfake::FakeHost;

namespace {

// A public functions object bound to a fake host.
class PubFuncTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentKey key = PubFuncComponentKey();
        ASSERT_EQ(zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&pub)), 1);
        // The host serves the object before Initialize receives that host, so a lookup of the
        // service made from then on finds it.
        host.SetPubFunc(pub);
        pub->Initialize(&host);
    }
    void TearDown() override {
        zovother::ReleaseServiceObject(reinterpret_cast<void**>(&pub));
        // The host is a fixture member and dies after this method, so the module's app must drop
        // its binding or it would keep a pointer to a destroyed host.
        zovother::ServicesApp().BindHost(nullptr);
    }
    FakeHost host;
    IZovPubFunc* pub = nullptr;
};

}  // namespace

// With an average of 10 the green limit is 12 and the black limit 20. 15 lies between them and is
// green whatever value2 holds; 25 is black. Values not above 12 are judged by value2: 50 gives
// red, while 0, 15 and 150 give blue.
TEST_F(PubFuncTest, ValueColourThresholds) {
    const COLORREF green = RGB(0, 128, 0), black = 0, blue = RGB(0, 0, 255), red = RGB(255, 0, 0);
    struct Row {
        const char* name;
        int value, value2;
        COLORREF colour;
    } rows[] = {
        {"above 1.2 average, below twice", 15, 999, green},
        {"twice average or more", 25, 0, black},
        {"low value, low value2", 5, 15, blue},
        {"low value, middle value2", 5, 50, red},
        {"low value, value2 past tenfold", 5, 150, blue},
        {"equal to the threshold is not above it", 12, 0, blue},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pub->GetValueColor(row.value, row.value2, 10.0f), row.colour);
    }
}

// Each flag bit appends one part, low bits first: 0x1 the family letters, 0x2 the lottery id in
// hex digits. 0x72 is 0x2 + 0x10 + 0x20 + 0x40, so 11000130 is followed by code type 0, play type
// 2 and analysis mode 1. An unknown family adds nothing instead of failing.
TEST_F(PubFuncTest, SettingsPrefix) {
    host.m_drawData.m_lotteryId = 0x11000130;
    host.m_drawData.m_playType = 2;
    host.m_drawData.m_analysisMode = 1;
    struct Row {
        const char* name;
        int family;
        int flags;
        const char* text;
    } rows[] = {
        {"family and lottery", int(FAMILY_DIGIT), 0x3, "SZ11000130"},
        {"lottery, code type, play type, analysis mode", int(FAMILY_DIGIT), 0x72, "11000130021"},
        {"no flags", int(FAMILY_DIGIT), 0, ""},
        {"unknown family", 0x5000000, 0x1, ""},
        {"card family, counts and limits", int(FAMILY_CARD), 0x3101, "PK390"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The family changes after Initialize, so the prefix must come from the current draw data
        // and not from a cached copy.
        host.m_drawData.m_family = row.family;
        EXPECT_STREQ(pub->GetSettingsPrefix(row.flags), row.text);
    }
}

TEST_F(PubFuncTest, DrawInfoTexts) {
    auto& data = host.m_drawData;
    data.m_info.options = LOTTERY_OPT_TEST | LOTTERY_OPT_MACHINE | LOTTERY_OPT_BALLSET;
    std::array<uint8_t, 16> withTest{};
    // Three drawn numbers come first, then machine 2, ball set 4 and the test numbers 5, 6, 7, as
    // the text expected for issue 2026100 shows.
    withTest = {1, 2, 3, 2, 4, 5, 6, 7};
    std::array<uint8_t, 16> noTest{};
    // 0xFF where the test numbers would start marks a draw without them, which the text reports as
    // （无）.
    noTest = {4, 5, 6, 1, 3, 0xFF};
    data.AddDraw(2026100, CTime(2026, 4, 10, 20, 30, 0), "1 2 3", withTest);
    data.AddDraw(2026101, CTime(2026, 4, 11, 20, 30, 0), "4 5 6", noTest);
    char out[DRAWINFO_TEXT_SIZE], next[DRAWINFO_NEXT_SIZE];

    // Old content in the buffer proves that the call itself empties next when it has nothing to
    // show.
    std::strcpy(next, "unchanged");
    pub->FormatDrawInfo(out, next);
    EXPECT_STREQ(out, "日期 2026-04-11 期号 2026101 1机3球 试机号 （无） 开奖号 4 5 6");
    EXPECT_STREQ(next, "") << "the last draw and no test draw for the day";

    // An analysis count of 1 makes the first record the current draw, so the record after it
    // supplies the next-draw text.
    data.m_analysisCount = 1;
    pub->FormatDrawInfo(out, next);
    EXPECT_STREQ(out, "日期 2026-04-10 期号 2026100 2机4球 试机号 567 开奖号 1 2 3");
    EXPECT_STREQ(next, " 下期奖号 4 5 6");

    // -1 selects the newest draw again. No later draw exists, so next falls back to the day's test
    // draw, and its machine 3, ball set 1 and numbers 987 appear although the options are now 0.
    // The main text loses its machine and test parts and, with two draws a day, shows the time as
    // well.
    data.m_analysisCount = -1;
    data.m_hasTestDraw = true;
    data.m_testDraw.m_numbers = {0xFF, 0xFF, 0xFF, 3, 1, 9, 8, 7, 1};
    data.m_info.options = 0;
    data.m_info.drawsPerDay = 2;
    pub->FormatDrawInfo(out, next);
    EXPECT_STREQ(out, "开奖时间 2026-04-11 20:30 期号 2026101 奖号 4 5 6");
    EXPECT_STREQ(next, " 今日试机号 3机1球 987");
}

TEST_F(PubFuncTest, DrawInfoStaysInsideItsBuffers) {
    auto& data = host.m_drawData;
    data.AddDraw(1, CTime(2026, 1, 1, 0, 0, 0), std::string(600, '9'));
    // The eight spare bytes filled with x act as a guard: the terminator belongs at
    // DRAWINFO_TEXT_SIZE - 1, and the byte after it must stay x.
    char out[DRAWINFO_TEXT_SIZE + 8], next[DRAWINFO_NEXT_SIZE];
    std::memset(out, 'x', sizeof out);
    pub->FormatDrawInfo(out, next);
    EXPECT_EQ(std::strlen(out), size_t(DRAWINFO_TEXT_SIZE - 1)) << "cut to the pane's 256 bytes";
    EXPECT_EQ(out[DRAWINFO_TEXT_SIZE], 'x');

    // Without records only the main text is written. Next keeps its content here, whereas with
    // draws present it is emptied.
    data.m_records.clear();
    std::strcpy(next, "kept");
    pub->FormatDrawInfo(out, next);
    EXPECT_STREQ(out, "（当前没有开奖号码信息）");
    EXPECT_STREQ(next, "kept");
}

TEST_F(PubFuncTest, IssueLabelAndFullWidthDigits) {
    host.m_drawData.m_nextIssue = 2026102;
    EXPECT_STREQ(pub->GetIssueLabel(1), "福彩3D-2026102期-");
    host.m_drawData.m_name = std::string(100, 'n');
    // 63 characters and the terminator make a buffer of 64 bytes.
    EXPECT_EQ(std::strlen(pub->GetIssueLabel(1)), 63u) << "a long name is cut to the label buffer";

    // The width includes the minus sign, so -5 in width 3 is sign, zero, five. It is a minimum: 0
    // adds no padding, and 123 keeps its three digits.
    struct Row {
        int value, width;
        const char* text;
    } rows[] = {{7, 2, "０７"}, {-5, 3, "－０５"}, {0, 0, "０"}, {123, 0, "１２３"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_STREQ(pub->FormatFullWidth(row.value, row.width), row.text);
    }
}

TEST_F(PubFuncTest, DeleteFilesRemovesMatchingFilesOnly) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("a.tmp", "1"));
    ASSERT_TRUE(folder.WriteFile("b.tmp", "1"));
    ASSERT_TRUE(folder.WriteFile("c.txt", "1"));
    // Writing inner.txt needs a folder named d.tmp, whose name matches the pattern too, so the
    // deletion has to tell folders from files.
    ASSERT_TRUE(folder.WriteFile("d.tmp/inner.txt", "1"));
    CString system = FromOsPath(folder.Path());
    pub->DeleteFiles(system, "*.tmp");
    EXPECT_EQ(GetFileAttributes(FromOsPath(folder.Join("a.tmp"))), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributes(FromOsPath(folder.Join("b.tmp"))), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributes(FromOsPath(folder.Join("c.txt"))), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributes(FromOsPath(folder.Join("d.tmp"))), INVALID_FILE_ATTRIBUTES) << "folders stay";
}

TEST_F(PubFuncTest, ParsersWithTextBuffersCutTheirMessage) {
    CUIntArray out;
    char error[PARSER_ERROR_SIZE + 4];
    std::memset(error, 'x', sizeof error);
    // The 5 exceeds the limit of 3, so the list is refused and the message carries both numbers.
    EXPECT_FALSE(pub->ParseToleranceList("1,5", &out, 3, error));
    EXPECT_STREQ(error, "容错数（5）必须小于或等于允许容错的条件项数（3）！");
    BYTE* codes = nullptr;
    int size = 0;
    // Two digits are given where an arrangement of three is asked for.
    EXPECT_FALSE(pub->ParseCodeList(3, nullptr, "12", error, &codes, &size));
    EXPECT_STREQ(error, "您输入的排列格式不正确！");

    CUIntArray flags;
    // Flags 1 and 2 are neighbours and join into "1-2". Four bytes hold those three characters and
    // the terminator, so nothing for flag 5 fits.
    flags.SetSize(10);
    flags.SetAt(1, 1);
    flags.SetAt(2, 1);
    flags.SetAt(5, 1);
    char text[4];
    pub->FormatRangeText(1, &flags, text, sizeof text);
    EXPECT_STREQ(text, "1-2") << "cut to size - 1";
    std::strcpy(text, "old");
    pub->FormatRangeText(2, &flags, text, sizeof text);
    EXPECT_STREQ(text, "old") << "other modes write nothing";
}

TEST_F(PubFuncTest, CountArrangementTakesTheDrawsNumberCount) {
    host.m_drawData.m_numberCount = 4;
    CString alphabet = "01234", text = "210", error;
    CUIntArray out;
    // The counts in "210" add up to 3, but the draw has 4 numbers. In "310*" the 3 and the 1
    // already make 4, which leaves 0 for the star and gives the single value 3100.
    EXPECT_FALSE(pub->ParseCountArrangement(3, &alphabet, &text, &out, &error));
    text = "310*";
    EXPECT_TRUE(pub->ParseCountArrangement(4, &alphabet, &text, &out, &error));
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out.GetAt(0), 3100u);
}

TEST_F(PubFuncTest, BrowseFolderRemembersTheChoicePerTagAndPrefix) {
    CTempSuiteFolder temp;
    // The folder setting ends in a slash, and the ini file is expected directly inside that
    // folder.
    host.m_config.TempFolder() = FromOsPath(temp.Path() + "/").str();
    PromptAnswerer answers;
    answers.Queue(UiAnswer{IDOK, {"C:\\"}, 0});
    const char* chosen = pub->BrowseFolder("选择文件夹", nullptr, "D:\\start\\", "Export", 0x3);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "C:\\") << "a root keeps its single backslash";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].kind, UiPromptKind::Folder);
    EXPECT_STREQ(answers.Shown()[0].text, "选择文件夹");
    EXPECT_STREQ(answers.Shown()[0].fileName, "D:\\start\\") << "no remembered folder: the initial one";

    CString ini = FromOsPath(temp.Join("ZovFolder.ini"));
    char stored[MAX_PATH] = {};
    // The key is the tag, an underscore and the settings prefix for flags 0x3, so each lottery
    // remembers its own folder under the same tag.
    GetPrivateProfileString("SAVEPATH", "Export_SZ11000130", "", stored, MAX_PATH, ini);
    EXPECT_STREQ(stored, "C:\\");

    // A choice without a final backslash gets one, both in the result and in the ini file, so a
    // file name can be appended directly.
    answers.Queue(UiAnswer{IDOK, {"E:\\data"}, 0});
    EXPECT_STREQ(pub->BrowseFolder("t", nullptr, "D:\\start\\", "Export", 0x3), "E:\\data\\");
    EXPECT_STREQ(answers.Shown()[1].fileName, "C:\\") << "the remembered folder comes first";

    answers.Queue(IDCANCEL);
    EXPECT_EQ(pub->BrowseFolder("t", nullptr, nullptr, "Export", 0x3), nullptr);
    GetPrivateProfileString("SAVEPATH", "Export_SZ11000130", "", stored, MAX_PATH, ini);
    EXPECT_STREQ(stored, "E:\\data\\") << "a cancel writes nothing";

    // A null tag and no flags still return the choice in the same form.
    answers.Queue(UiAnswer{IDOK, {"F:\\x"}, 0});
    EXPECT_STREQ(pub->BrowseFolder("t", nullptr, nullptr, nullptr, 0), "F:\\x\\");
}

TEST_F(PubFuncTest, InputSelectionWithADamagedTableKeepsTheText) {
    CTempSuiteFolder config;
    host.m_config.ConfigFolder() = FromOsPath(config.Path() + "/").str();
    // The section exists, but its DATATYPE of 0 lies below the lowest accepted kind, 1.
    ASSERT_TRUE(config.WriteFile("S3IS.ini", "[ID_3D_0-9]\r\nDATATYPE=0\r\n"));
    struct Row {
        const char* name;
        int family;
        const char* key;
    } rows[] = {
        {"kind below 1", int(FAMILY_DIGIT), "ID_3D_0-9"},
        {"missing section", int(FAMILY_DIGIT), "ID_3D_0-27"},
        {"not a three-digit lottery", int(FAMILY_BALL), "ID_3D_0-9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host.m_drawData.m_family = row.family;
        // A new answerer for each row keeps the count of one prompt from including earlier rows.
        PromptAnswerer answers;
        char text[8] = "1,3";
        // The result is 1 even though no selection dialog could be shown, so this return value
        // does not prove that the user chose something.
        EXPECT_EQ(pub->InputSelectionDialog(row.key, "跨度条件跨度数字输入选择", text, sizeof text), 1);
        EXPECT_STREQ(text, "1,3");
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_STREQ(answers.Shown()[0].text,
                     "配置文件已损坏或者被修改，无法显示输入选择对话框。请重新安装本软件以解决此问题！");
        EXPECT_STREQ(answers.Shown()[0].caption, "提示信息");
        EXPECT_EQ(answers.Shown()[0].Icon(), UINT(MB_ICONINFORMATION));
    }
}

TEST_F(PubFuncTest, CopyToClipboardPutsTheText) {
    EXPECT_EQ(pub->CopyToClipboard("号码 123"), 1);
    CString text;
    ASSERT_TRUE(GetClipboardText(nullptr, text));
    EXPECT_STREQ(text, "号码 123");
}
