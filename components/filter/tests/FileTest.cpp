/*
 * Checks how a filter set is saved, loaded, described and exported, against fixture files and
 * fixed expected texts. The tests build a set through AddDigit or one of the two Build helpers,
 * push it through SaveToBytes or LoadFixture, and compare bytes, description text or counts.
 * Filters come from MakeFilter and go back through ReleaseFilter on the same FilterHost, whose
 * m_live map then shows whether an object was left behind. Load reports through three channels
 * that the tests keep apart: its result, the error buffer and the dialogs caught by
 * PromptAnswerer.
 */
#include "platform/File.h"
#include "components/filter/ZovFilter.h"
#include "components/filter/tests/FilterTestSupport.h"
#include "testing/DialogDriver.h"
#include "toolkit/tests/condition/TestFile.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The fixed set of fixed_two_digits.gfc: two digit conditions and the total tolerance "1".
void BuildFixed(IZovFilter* filter) {
    // The flags 0xE0 and 0xC0 differ in the 0x20 bit alone, and in the expected description the
    // first condition carries the ⊕ mark while the second does not.
    AddDigit(filter, 0, 1, {1, 3}, 0xE0);
    ICondition* b = AddDigit(filter, 0, 2, {0}, 0xC0);
    b->SetName("第二", COND_WHOLE);
    // A failed ASSERT leaves this helper but not the calling test, which would go on with the
    // tolerance switched off.
    ASSERT_EQ(1, filter->SetInterGroupTolerance("1", 1, nullptr));
    filter->SetInterGroupToleranceOn(1);
}

// The combination list of combination_two_groups.zfc.
void BuildCombination(IZovFilter* filter) {
    // A combination list starts without groups, so both must exist before AddDigit can address
    // group 0 and group 1.
    filter->AddGroup();
    filter->AddGroup();
    AddDigit(filter, 0, 1, {1});
    AddDigit(filter, 1, 2, {2});
    ASSERT_EQ(1, filter->SetInterGroupTolerance("1", 0, nullptr));
    filter->SetInterGroupToleranceOn(1);
}

// A groupIndex of -1 saves the whole set, and 0 or more saves that one group. The checks are
// EXPECT because gtest's ASSERT needs a function that returns void; after a failed save the bytes
// written so far are still returned.
std::vector<BYTE> SaveToBytes(IZovFilter* filter, int groupIndex = -1) {
    TestFile file;
    char error[256] = {};
    EXPECT_EQ(1, filter->Save(file.handle(), error, groupIndex)) << error;
    EXPECT_EQ(file.bytes().size(), file.pos()) << "Save leaves the position at the end";
    return file.bytes();
}

// Hands back Load's result unjudged, so tests of refused files can use it too. With merge 0 the
// file replaces the whole set, or just the group named by groupIndex; with merge 1 its groups are
// appended to a list, or its conditions are added to the named group. Callers pass a 256-byte
// error buffer.
int LoadFixture(IZovFilter* filter, const char* name, char* error, int merge = 0, int groupIndex = -1) {
    std::vector<BYTE> bytes = ReadAll(FixturePath(name));
    // ReadAll gives an empty vector for a file it cannot open, so a missing fixture is reported
    // here by name and not just as a failed load.
    EXPECT_FALSE(bytes.empty()) << name;
    TestFile file(bytes);
    return filter->Load(file.handle(), error, merge, groupIndex);
}

std::string Description(IZovFilter* filter) {
    CString text;
    filter->Describe(&text);
    return std::string(static_cast<LPCTSTR>(text), size_t(text.GetLength()));
}

// The same fixture is checked in both directions: a set built in code must save to exactly these
// bytes, and a second filter that loads them must save them again unchanged.
TEST(FilterFileTest, GoldenFilesAreWrittenAndReadByteForByte) {
    struct Row {
        const char* fixture;
        int mode;
        void (*build)(IZovFilter*);
    };
    const Row rows[] = {
        {"fixed_two_digits.gfc", FILTER_MODE_FIXED, BuildFixed},
        {"combination_two_groups.zfc", FILTER_MODE_COMBINATION, BuildCombination},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        FilterHost host;
        IZovFilter* filter = MakeFilter(host, row.mode);
        row.build(filter);
        std::vector<BYTE> golden = ReadAll(FixturePath(row.fixture));
        EXPECT_EQ(golden, SaveToBytes(filter));

        // A separate filter does the reading, so nothing can be left over from the one that was
        // built by hand.
        IZovFilter* reader = MakeFilter(host, row.mode);
        char error[256] = {};
        ASSERT_EQ(1, LoadFixture(reader, row.fixture, error)) << error;
        EXPECT_EQ(0, error[0]);
        EXPECT_EQ(golden, SaveToBytes(reader)) << "what was read is written back unchanged";
        EXPECT_EQ(Description(filter), Description(reader));
        ReleaseFilter(host, reader);
        ReleaseFilter(host, filter);
        // Conditions are created through the host as well, so an empty map proves that releasing a
        // filter also released what it held.
        EXPECT_TRUE(host.m_live.empty());
    }
}

// Reads single bytes of the saved header: offset 8 holds the version and offset 87 the number of
// groups. A whole combination list writes 0x83, which is version 3 with the 0x80 bit added; a
// single group or a fixed set writes plain 3.
TEST(FilterFileTest, VersionBytesAndGroupCounts) {
    FilterHost host;
    IZovFilter* list = MakeFilter(host, FILTER_MODE_COMBINATION);
    BuildCombination(list);
    std::vector<BYTE> whole = SaveToBytes(list);
    // The index counts from zero, so this saves the second group alone.
    std::vector<BYTE> one = SaveToBytes(list, 1);
    EXPECT_EQ(0x83, whole[8]);
    EXPECT_EQ(2, whole[87]);
    EXPECT_EQ(3, one[8]) << "one group of a combination list";
    EXPECT_EQ(1, one[87]);
    // The OR of the four bytes is zero only if each of them is zero.
    EXPECT_EQ(0, one[93] | one[94] | one[95] | one[96]) << "no inter-group part";

    IZovFilter* fixed = MakeFilter(host, FILTER_MODE_FIXED);
    fixed->AddGroup(); // a fixed set keeps its one group whatever it is asked
    AddDigit(fixed, 0, 1, {1});
    EXPECT_EQ(3, SaveToBytes(fixed)[8]);
    ReleaseFilter(host, fixed);
    ReleaseFilter(host, list);
}

// Every refusal must give result 0, its exact message and no dialog, and must leave the set's
// description and the number of live objects unchanged.
TEST(FilterFileTest, RefusedFilesLeaveTheSetAsItWas) {
    struct Row {
        const char* fixture;
        int mode;
        const char* message;
    };
    const Row rows[] = {
        {"bad_magic.gfc", 0, "文件标志错误，您打开的文件不是本软件所使用的缩水数据文件！"},
        {"version_too_new.gfc", 0, "该数据文件需要使用新版本的软件才能打开，请升级到最新版本！"},
        {"version_too_old.gfc", 0, "该数据文件的版本太旧，不能打开！"},
        {"combination_two_groups.zfc", 0, "该数据文件必须在组合条件列表中打开！"},
        {"other_number_count.gfc", 1, "该数据文件（数据名称：）不是当前选号软件的缩水数据文件，不能打开！"},
        {"payload_flipped_byte.gfc", 1, "该数据文件已经被修改或损坏，不能打开！"},
        {"truncated_payload.gfc", 1, "该数据文件已经被修改或损坏，不能打开！"},
        {"block_length_overrun.gfc", 1, "该数据文件已经被修改或损坏，不能打开！"},
        {"group_count_overrun.gfc", 1, "该数据文件已经被修改或损坏，不能打开！"},
        {"condition_body_short.gfc", 1, "该数据文件已经被修改或损坏，不能打开！"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        PromptAnswerer prompts;
        FilterHost host;
        IZovFilter* filter = MakeFilter(host, row.mode);
        if (row.mode == FILTER_MODE_COMBINATION)
            filter->AddGroup();
        // Gives the set something to lose; with an empty set, a load that wiped it before failing
        // would go unnoticed.
        AddDigit(filter, 0, 3, {7});
        const std::string before = Description(filter);
        // Counted after the condition was added, so it covers the filter and that condition. A
        // condition created during the failed load and not released would raise the number.
        const size_t live = host.m_live.size();
        char error[256] = {};
        EXPECT_EQ(0, LoadFixture(filter, row.fixture, error));
        EXPECT_STREQ(row.message, error);
        EXPECT_EQ(before, Description(filter));
        EXPECT_EQ(live, host.m_live.size()) << "conditions read before the fault were released";
        EXPECT_TRUE(prompts.Shown().empty());
        ReleaseFilter(host, filter);
    }
}

// Load is told the buffer size here and must end its message within it without splitting a
// double-byte character. In a double-byte code page the full message takes 22 + 64 + 44 = 130
// bytes, so sizes 128 and 129 force a cut and 256 does not.
TEST(FilterFileTest, MessagesAreCutAtACharacterBoundaryToTheCallersBuffer) {
    // A full 64-byte data name of double-byte characters makes the longest message.
    std::vector<BYTE> bytes = ReadAll(FixturePath("other_number_count.gfc"));
    ASSERT_GE(bytes.size(), 93u);
    // Fills bytes 15 to 78, the data name: the last round has i = 62 and writes offsets 77 and 78.
    for (int i = 0; i < 64; i += 2) {
        bytes[size_t(15 + i)] = 0xB0; // 啊
        bytes[size_t(16 + i)] = 0xA1;
    }
    // The letters stand for the name by length alone, as this string is used just for its size.
    const std::string full = std::string("该数据文件（数据名称：") + std::string(64, 'n') +
                             "）不是当前选号软件的缩水数据文件，不能打开！";
    // Size 128 leaves 127 bytes for text, an odd number that would end in half a character if
    // simply filled up; size 129 leaves 128, which whole characters can fill.
    for (int size : {128, 129, 256}) {
        SCOPED_TRACE(size);
        FilterHost host;
        IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
        // Larger than the biggest size tried, so buffer[size] exists and can act as a guard byte.
        char buffer[300];
        std::memset(buffer, 'x', sizeof buffer);
        TestFile file(bytes);
        EXPECT_EQ(0, filter->Load(file.handle(), buffer, 0, -1, size));
        // The fill contains no zero byte, so the length found here ends at a terminator that Load
        // wrote.
        const size_t length = std::strlen(buffer);
        EXPECT_LT(length, size_t(size)) << "the message fits the buffer with its end";
        EXPECT_EQ('x', buffer[size]) << "nothing is written past the buffer";
        // Steps two bytes for a lead byte of 0x81 or above and one otherwise. A lone lead byte at
        // the end would carry the position to length + 1, and the comparison would fail.
        size_t at = 0;
        while (at < length)
            at += (static_cast<unsigned char>(buffer[at]) >= 0x81) ? 2 : 1;
        EXPECT_EQ(at, length) << "no half character at the end";
        if (size == 256) {
            EXPECT_EQ(length, full.size()) << "a large enough buffer takes the whole message";
        }
        ReleaseFilter(host, filter);
    }
}

// Pins down that a payload with two bytes exchanged at positions of equal parity still loads. The
// regular fixture selects digits 1 and 3; here the mark of digit 3 has moved to digit 5, two bytes
// further on.
TEST(FilterFileTest, SameParitySwapIsNotDetected) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    char error[256] = {};
    ASSERT_EQ(1, LoadFixture(filter, "payload_swapped_same_parity.gfc", error));
    const SubCondition& item = filter->GetCondition(0, 0)->GetHeader()->items[0];
    EXPECT_EQ(1, item.data[5]);
    EXPECT_EQ(0, item.data[3]);
    ReleaseFilter(host, filter);
}

// A file of another lottery raises exactly one question. No refuses the load and leaves the set
// empty; Yes loads both conditions.
TEST(FilterFileTest, AnotherLotteryIsLoadedOnlyWhenConfirmed) {
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        PromptAnswerer prompts;
        prompts.SetFallback(answer);
        FilterHost host;
        IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
        // Starts non-empty so that the zero expected after No shows that Load cleared the buffer
        // itself.
        char error[256] = "x";
        int result = LoadFixture(filter, "other_lottery.gfc", error);
        // Must be an ASSERT, since the lines below index the first dialog.
        ASSERT_EQ(1u, prompts.Shown().size());
        EXPECT_EQ("该数据文件（数据名称：）不是当前彩票的缩水数据文件！\r\n您可以载入保存的条件信息，但系统不"
                  "保证载入条件的正确性！\r\n\r\n是否确实要打开该文件？",
                  std::string(prompts.Shown()[0].text));
        EXPECT_EQ("重要提示", std::string(prompts.Shown()[0].caption));
        EXPECT_EQ(MB_YESNO, prompts.Shown()[0].Buttons());
        EXPECT_EQ(MB_ICONQUESTION, prompts.Shown()[0].Icon());
        if (answer == IDYES) {
            EXPECT_EQ(1, result);
            // After Yes the load succeeds and still leaves 0x0F as the first byte of the buffer,
            // so a non-empty buffer does not by itself mean failure.
            EXPECT_EQ(0x0F, error[0]);
            EXPECT_EQ(2, filter->GetConditionCount(0));
        } else {
            EXPECT_EQ(0, result);
            EXPECT_EQ(0, error[0]);
            EXPECT_EQ(0, filter->GetConditionCount(0));
        }
        ReleaseFilter(host, filter);
    }
}

// An older item layout must come out in memory like the current one: ten data bytes, one per
// digit, with digit 3 set.
TEST(FilterFileTest, VersionTwoItemsAreRead) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    char error[256] = {};
    ASSERT_EQ(1, LoadFixture(filter, "version2_items.gfc", error)) << error;
    ASSERT_EQ(2, filter->GetConditionCount(0));
    EXPECT_STREQ("第二", filter->GetCondition(1, 0)->GetName(COND_WHOLE));
    const SubCondition& item = filter->GetCondition(0, 0)->GetHeader()->items[0];
    // The unary plus yields a temporary value, so the reference parameters of EXPECT_EQ do not
    // bind to the field itself.
    EXPECT_EQ(10u, +item.dataLength);
    EXPECT_EQ(1, item.data[3]);
    // Written again in the current form it is the golden version-3 file.
    EXPECT_EQ(ReadAll(FixturePath("fixed_two_digits.gfc")), SaveToBytes(filter));
    ReleaseFilter(host, filter);
}

// The file holds two conditions, one of a type that is not known. The load succeeds with the other
// one, shows no dialog and reports the loss through DroppedOnLoad.
TEST(FilterFileTest, UnknownConditionTypesAreLeftOutSilently) {
    PromptAnswerer prompts;
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    char error[256] = {};
    ASSERT_EQ(1, LoadFixture(filter, "unknown_condition_type.gfc", error)) << error;
    EXPECT_EQ(1, filter->GetConditionCount(0)) << "the count shrinks to the conditions made";
    EXPECT_EQ(0, filter->GetGroup(0)->toleranceLength) << "the list laid out for two conditions is dropped";
    EXPECT_EQ(1, filter->IsInterGroupToleranceOn()) << "the tolerance stays on, so validation asks for it";
    // The comma operator runs Validate first, and its message in the buffer is then what gets
    // compared.
    EXPECT_STREQ("总容错设置错误：您没有输入有效数字！", (filter->Validate(error), error));
    EXPECT_TRUE(prompts.Shown().empty()) << "the autosave restore, undo copies and query files load silently";
    EXPECT_EQ(1, static_cast<CZovFilter*>(filter)->DroppedOnLoad()) << "kept for the open commands to tell";
    // Loads into the same filter on purpose: a counter that was not reset would still show 1.
    ASSERT_EQ(1, LoadFixture(filter, "fixed_two_digits.gfc", error)) << error;
    EXPECT_EQ(0, static_cast<CZovFilter*>(filter)->DroppedOnLoad()) << "each load counts anew";
    ReleaseFilter(host, filter);
}

// Goes through the combinations of merge and groupIndex on lists and on a fixed set, checking
// group counts, names and tolerances after each load.
TEST(FilterFileTest, PlacingGroupsRead) {
    FilterHost host;
    char error[256] = {};
    // Merged default names take the list's next numbers; the set's tolerance is dropped.
    IZovFilter* list = MakeFilter(host, FILTER_MODE_COMBINATION);
    for (int i = 0; i < 3; ++i)
        list->AddGroup();
    // Three groups are there and two are read, so the new ones land at index 3 and 4 and are named
    // as the 4th and 5th.
    ASSERT_EQ(1, LoadFixture(list, "combination_two_groups.zfc", error, 1));
    ASSERT_EQ(5, list->GetGroupCount());
    EXPECT_STREQ("第4组", list->GetGroup(3)->name);
    EXPECT_STREQ("第5组", list->GetGroup(4)->name);
    EXPECT_EQ(nullptr, list->GetInterGroupToleranceText());
    EXPECT_EQ(0, list->IsInterGroupToleranceOn());
    list->AddGroup();
    EXPECT_STREQ("第6组", list->GetGroup(5)->name);
    ReleaseFilter(host, list);

    // A fixed set read into a list without merge becomes "第1组".
    list = MakeFilter(host, FILTER_MODE_COMBINATION);
    list->AddGroup();
    ASSERT_EQ(1, LoadFixture(list, "fixed_two_digits.gfc", error));
    ASSERT_EQ(1, list->GetGroupCount());
    EXPECT_STREQ("第1组", list->GetGroup(0)->name);
    ReleaseFilter(host, list);

    // One group replaced in place, and one merged into another group.
    list = MakeFilter(host, FILTER_MODE_COMBINATION);
    for (int i = 0; i < 3; ++i)
        list->AddGroup();
    // Gives group 2 one condition and a tolerance that is switched on, so the merge below has
    // something to add to and something to drop.
    AddDigit(list, 2, 3, {3});
    list->SetGroupTolerance("1", 2, 0, nullptr);
    list->SetGroupFlags(1, COND_LEVEL_TOLERANCE, 2);
    // Merge 0 with index 1 replaces that group alone; the count stays 3 and the neighbour keeps
    // its name.
    ASSERT_EQ(1, LoadFixture(list, "fixed_two_digits.gfc", error, 0, 1));
    ASSERT_EQ(3, list->GetGroupCount());
    EXPECT_EQ(2, list->GetConditionCount(1));
    EXPECT_STREQ("第3组", list->GetGroup(2)->name);
    // Merge 1 with index 2 adds the file's two conditions to the one already there, giving 3.
    ASSERT_EQ(1, LoadFixture(list, "fixed_two_digits.gfc", error, 1, 2));
    EXPECT_EQ(3, list->GetConditionCount(2));
    EXPECT_EQ(0, list->TestGroupFlags(COND_LEVEL_TOLERANCE, 2)) << "the merged group loses its tolerance";
    EXPECT_EQ(nullptr, list->GetGroupToleranceText(2));
    ReleaseFilter(host, list);

    // A fixed set keeps its one group: a merge adds the conditions to it.
    IZovFilter* fixed = MakeFilter(host, FILTER_MODE_FIXED);
    AddDigit(fixed, 0, 3, {3});
    ASSERT_EQ(1, LoadFixture(fixed, "fixed_two_digits.gfc", error, 1));
    EXPECT_EQ(1, fixed->GetGroupCount());
    EXPECT_EQ(3, fixed->GetConditionCount(0));
    ReleaseFilter(host, fixed);
    EXPECT_TRUE(host.m_live.empty());
}

// The number in the message tells which write failed: 3 for a condition and 1 for the first write
// of the file.
TEST(FilterFileTest, EveryWriteIsChecked) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    BuildFixed(filter);
    char error[256] = {};
    {
        std::vector<BYTE> none;
        TestFile file(none);
        // The switch is static and affects every digit condition, so it must be reset straight
        // after the call or later saves would fail too.
        CDigitCondition::s_failSave = true;
        EXPECT_EQ(0, filter->Save(file.handle(), error, -1)) << "a condition that cannot be written";
        CDigitCondition::s_failSave = false;
        EXPECT_STREQ("写文件失败(3)！", error);
    }
    std::string path;
    {
        // A handle open for reading only refuses the first write.
        char folder[MAX_PATH] = {};
        GetTempPath(MAX_PATH, folder);
        path = std::string(folder) + "flt_readonly.gfc";
        // Creates the empty file, because OPEN_EXISTING below does not create one.
        WriteFileAtomic(path.c_str(), "", 0);
        HANDLE h = CreateFile(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(0, filter->Save(h, error, -1));
        EXPECT_STREQ("写文件失败(1)！", error);
        // The handle was opened with share mode 0, so it has to be closed before the file can be
        // deleted.
        CloseHandle(h);
        DeleteFile(path.c_str());
    }
    ReleaseFilter(host, filter);
}

// Fixes the text layout: @ starts a condition, # its item and % the closing tolerance part, which
// is worded differently for a fixed set and for a list. In a list, braces hold the group name.
TEST(FilterFileTest, DescriptionTexts) {
    FilterHost host;
    IZovFilter* fixed = MakeFilter(host, FILTER_MODE_FIXED);
    BuildFixed(fixed);
    EXPECT_EQ("@[⊕数位]\r\n#[第1位]\r\n\r\n@[第二]\r\n#[第2位]\r\n\r\n%\r\n总容错：1\r\n",
              Description(fixed));
    ReleaseFilter(host, fixed);

    IZovFilter* list = MakeFilter(host, FILTER_MODE_COMBINATION);
    BuildCombination(list);
    // Clearing COND_KEEP is what puts the ◆ mark before the group name.
    list->SetGroupFlags(0, COND_KEEP, 1);
    list->SetGroupTolerance("0-1", 1, 0, nullptr);
    list->SetGroupFlags(1, COND_LEVEL_TOLERANCE, 1);
    list->AddGroup();
    // The third group is empty and switched off, and the expected text has no entry for it.
    list->SetGroupFlags(0, COND_ENABLED, 2);
    EXPECT_EQ("{⊕第1组}\r\n@[数位]\r\n#[第1位]\r\n\r\n\r\n"
              "{⊕◆第2组(组内容错：0-1)}\r\n@[⊕数位]\r\n#[第2位]\r\n\r\n\r\n"
              "%\r\n组间容错：1\r\n",
              Description(list));
    ReleaseFilter(host, list);
}

// The ruled lines are as long as the title or the legend in bytes, not in characters, because
// size() counts bytes. The text ends right after the last rule, without a line break.
TEST(FilterFileTest, ExportedConditionList) {
    FilterHost host;
    IZovFilter* fixed = MakeFilter(host, FILTER_MODE_FIXED);
    BuildFixed(fixed);
    char folder[MAX_PATH] = {};
    GetTempPath(MAX_PATH, folder);
    const std::string path = std::string(folder) + "flt_export.txt";
    ASSERT_EQ(1, fixed->ExportText(path.c_str()));
    const std::string title = "彩神-0期-固定条件列表清单";
    const std::string legend = "注释：⊕表示该条件参与容错  ◆表示排除该条件";
    const std::string expected = title + "\r\n" + std::string(title.size(), '=') + "\r\n\r\n" +
                                 "[⊕数位]\r\n  [第1位]\r\n\r\n[第二]\r\n  [第2位]\r\n\r\n" +
                                 std::string(title.size(), '-') + "\r\n总容错：1\r\n" + "\r\n" +
                                 std::string(legend.size(), '/') + "\r\n\r\n" + legend + "\r\n\r\n" +
                                 std::string(legend.size(), '/');
    // ReadAll opens the file in binary mode, so the \r\n pairs are compared exactly as written.
    std::vector<BYTE> bytes = ReadAll(path);
    EXPECT_EQ(expected, std::string(bytes.begin(), bytes.end()));
    DeleteFile(path.c_str());
    ReleaseFilter(host, fixed);
}

} // namespace
