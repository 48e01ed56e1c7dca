/*
 * Tests set arithmetic on three-digit numbers from the bare functions up to the window that uses
 * them. A set is a map of 1000 flags indexed by the number, and the helpers build such maps and
 * the bytes of set files by hand. The function tests fix what a tolerance means and how results
 * are laid out as text; the window tests then click through the same operations. Each window test
 * is one running sequence, so a later expectation depends on the sets, ticks and tolerance left by
 * the steps before it.
 */
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "tools/three/SetOperations.h"
#include "tools/three/SetToolDlg.h"
#include "tools/three/TriToolApp.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace tooltest;

namespace {
// Numbers must lie in 0 to 999, as they index the map directly; a duplicate just sets its flag
// again.
std::vector<unsigned> MapOf(std::initializer_list<int> numbers) {
    std::vector<unsigned> map(1000, 0u);
    for (int n : numbers)
        map[size_t(n)] = 1;
    return map;
}
// Binary mode keeps the bytes unchanged for the exact comparisons. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Writes the integer in the machine's own byte order. The hand-written literals such as
// "\x01\0\0\0" agree with it on a little-endian machine.
void PutI32(std::string& out, int32_t v) {
    out.append(reinterpret_cast<const char*>(&v), 4);
}
// One length byte, then the characters without a terminator, so this suits short strings only.
void PutString(std::string& out, const std::string& s) {
    out += char(s.size());
    out += s;
}
CString TextOf(CWnd* wnd, UINT id) {
    CString text;
    wnd->GetDlgItemText(int(id), text);
    return text;
}
} // namespace

TEST(SetOperations, CountsMissesAndHitsAgainstTheToleranceValues) {
    // Four sets: 1 in all, 2 in three, 3 in two, 4 in one, 5 in none.
    const auto a = MapOf({1, 2, 3, 4}), b = MapOf({1, 2, 3}), c = MapOf({1, 2}), d = MapOf({1});
    // The pointers refer to the local maps above, which outlive the calls.
    const std::vector<const std::vector<unsigned>*> four = {&a, &b, &c, &d};
    std::vector<int> none(1000);
    for (int v = 0; v < 1000; ++v)
        none[size_t(v)] = v;
    none.erase(std::remove_if(none.begin(), none.end(), [](int v) { return v >= 1 && v <= 4; }), none.end());
    // For an intersection the tolerance lists allowed numbers of misses: 2 is absent from d alone,
    // so it has one miss. For the exclusive operation it lists allowed further hits beyond the
    // first: {0, 3} accepts 4, found once, and 1, found four times. For a union it changes
    // nothing.
    const struct {
        int operation;
        std::vector<unsigned> tolerance;
        bool tolerant;
        std::vector<int> expected;
    } cases[] = {
        {SETOP_INTERSECT, {}, false, {1}},
        {SETOP_INTERSECT, {1}, true, {2}},
        {SETOP_INTERSECT, {2}, true, {3}}, // exactly two misses, not one
        {SETOP_INTERSECT, {0, 1}, true, {1, 2}},
        {SETOP_INTERSECT, {4}, true, none}, // every participant misses
        {SETOP_UNION, {}, false, {1, 2, 3, 4}},
        {SETOP_UNION, {1}, true, {1, 2, 3, 4}},
        {SETOP_EXCLUSIVE, {}, false, {4}},
        {SETOP_EXCLUSIVE, {1}, true, {3}}, // found in exactly two
        {SETOP_EXCLUSIVE, {0, 3}, true, {1, 4}},
    };
    // A null pointer means no tolerance at all, which differs from passing a list. Inside this
    // loop c is the case and hides the set c.
    for (const auto& c : cases)
        EXPECT_EQ(CombineSets(four, c.operation, c.tolerant ? &c.tolerance : nullptr), c.expected)
            << c.operation << " tolerance " << c.tolerance.size();
    // Here c is the set {1, 2} again, so a without c leaves 3 and 4.
    EXPECT_EQ(ExcludeSet(a, c), (std::vector<int>{3, 4}));
}

TEST(SetOperations, GroupFormAndResultText) {
    // The six numbers are orders of two digit triples. Each triple is represented by its ascending
    // form, so 530, 305 and 350 all become 035, which is index 35.
    const std::vector<unsigned> group = GroupFormMap(MapOf({123, 321, 213, 530, 305, 350}));
    std::vector<int> members;
    for (int v = 0; v < 1000; ++v)
        if (group[size_t(v)])
            members.push_back(v);
    EXPECT_EQ(members, (std::vector<int>{35, 123}));
    const std::vector<int> numbers = {5, 12, 345};
    // Column count 0 puts everything on one line. Otherwise a line break follows each full row,
    // but none follows the last number, as the case with 3 columns shows.
    EXPECT_EQ(SetResultText(numbers, 0), "005 012 345");
    EXPECT_EQ(SetResultText(numbers, 1), "005\r\n012\r\n345");
    EXPECT_EQ(SetResultText(numbers, 2), "005 012\r\n345");
    EXPECT_EQ(SetResultText(numbers, 3), "005 012 345");
    EXPECT_EQ(SetResultText({}, 5), "");
}

TEST(SetFile, ReadsTheToleranceAndSetsAndRefusesDamage) {
    Host host;
    // Layout: tolerance tick, tolerance text, number of sets, then for each set its tick, name,
    // stored count, number of flags and the flags.
    std::string bytes;
    PutI32(bytes, 1);
    PutString(bytes, "1,2");
    PutI32(bytes, 2);
    PutI32(bytes, 1);
    PutString(bytes, "A");
    PutI32(bytes, 7); // stored count, kept as it stands
    PutI32(bytes, 1002);
    // Flag 5 is inside the map and flag 1001 beyond it, so CountFlags must give 1 while the stored
    // count stays 7.
    for (int k = 0; k < 1002; ++k)
        PutI32(bytes, k == 5 || k == 1001 ? 1 : 0); // beyond the 1000th is ignored
    PutI32(bytes, 0);
    PutString(bytes, "B");
    PutI32(bytes, 1);
    PutI32(bytes, 3); // short: the missing entries are 0
    PutI32(bytes, 0);
    PutI32(bytes, 0);
    // Any nonzero value marks a number as present: the 9 makes Has(2) true and still counts once.
    PutI32(bytes, 9);
    ASSERT_TRUE(host.folder.WriteFile("s.agg", bytes));
    SetFileContent read;
    ASSERT_TRUE(ReadSetFile(host.folder.Join("s.agg").c_str(), read));
    EXPECT_EQ(read.toleranceChecked, 1);
    EXPECT_EQ(read.toleranceText, "1,2");
    ASSERT_EQ(read.sets.size(), 2u);
    EXPECT_EQ(std::string((const char*)read.sets[0]->name), "A");
    EXPECT_EQ(read.sets[0]->numberCount, 7);
    EXPECT_EQ(read.sets[0]->flags.size(), 1000u);
    EXPECT_EQ(read.sets[0]->CountFlags(), 1);
    EXPECT_EQ(read.sets[1]->selected, 0);
    EXPECT_TRUE(read.sets[1]->Has(2));
    EXPECT_EQ(read.sets[1]->CountFlags(), 1);

    // A count beyond what the file can hold, and a file ending inside a set.
    std::string huge = bytes.substr(0, 8);
    // The first 8 bytes are the tick (4) and the text with its length byte (1 + 3), so this value
    // lands where the number of sets is read.
    PutI32(huge, 0x7FFFFFFF);
    // The last set ends with three 4-byte flags. Dropping 6 bytes leaves its second flag half
    // written.
    std::string cut = bytes.substr(0, bytes.size() - 6);
    // The third input is two bytes long, too short even for the first integer. Its length is
    // passed because the literal contains a zero byte.
    for (const std::string& bad : {huge, cut, std::string("\x01\0", 2)}) {
        ASSERT_TRUE(host.folder.WriteFile("bad.agg", bad));
        SetFileContent kept;
        kept.toleranceText = "kept";
        EXPECT_FALSE(ReadSetFile(host.folder.Join("bad.agg").c_str(), kept));
        EXPECT_EQ(kept.toleranceText, "kept") << "a refused read leaves the content";
    }
}

TEST(SetToolWindow, AddComputeToleranceAndExclusion) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_SET);
    auto* dlg = tool.Window<CSetToolDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    drive.SetText(CSetToolDlg::IDC_NAME, ""); // the history of other tests
    drive.SetText(CSetToolDlg::IDC_INPUT, "12");
    drive.Click(CSetToolDlg::IDC_ADD);
    // "12" has fewer than three digits, so one message appears and no set is added; the item count
    // of 4 below confirms that.
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text),
              "输入错误! 输入文本框内的数字个数不够组成号码!");
    for (const char* text : {"123 456 789", "123 456 321", "123 999"}) {
        drive.SetText(CSetToolDlg::IDC_INPUT, text);
        drive.Click(CSetToolDlg::IDC_ADD);
    }
    drive.SetText(CSetToolDlg::IDC_NAME, "甲");
    drive.SetText(CSetToolDlg::IDC_INPUT, "555");
    drive.Click(CSetToolDlg::IDC_ADD);
    ASSERT_EQ(dlg->List().Items().size(), 4u);
    // An empty name falls back to a default prefix. The name then carries the set's position, the
    // issue and how many numbers the set holds.
    EXPECT_EQ(std::string((const char*)dlg->List().Items()[0]->name), "集合1-2026011期-3注");
    EXPECT_EQ(std::string((const char*)dlg->List().Items()[3]->name), "甲4-2026011期-1注");
    EXPECT_TRUE(dlg->GetDlgItem(CSetToolDlg::IDC_COMPUTE)->IsWindowEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(CSetToolDlg::IDC_TOLERANCE)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CSetToolDlg::IDC_EXCLUDE_A)->IsWindowEnabled());

    // Untick the fourth set: three participants.
    dlg->List().Items()[3]->selected = 0;
    // The tick is changed directly in the item, so the rows have to be rebuilt to show it.
    dlg->List().RebuildRows();
    drive.SetText(CSetToolDlg::IDC_COLUMNS, "0");
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT), "123");
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT_LABEL), "结果：1注");
    // Tolerance 1: missing from exactly one of the three.
    drive.Click(CSetToolDlg::IDC_TOLERANCE);
    EXPECT_TRUE(dlg->GetDlgItem(CSetToolDlg::IDC_TOLERANCE_TEXT)->IsWindowEnabled());
    drive.SetText(CSetToolDlg::IDC_TOLERANCE_TEXT, "1");
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    // 456 is absent from the third set only. 789, 321 and 999 each miss two sets, and 123 misses
    // none, so an exact tolerance of 1 rejects them.
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT), "456");
    // Group form: 321 joins 123, so 123 is in all three and 456 misses one.
    drive.Click(CSetToolDlg::IDC_BOX);
    EXPECT_EQ(dlg->Settings().straight, 0);
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT), "456");
    drive.Click(CSetToolDlg::IDC_STRAIGHT);
    // A refused tolerance keeps the result list and empties the box.
    drive.SetText(CSetToolDlg::IDC_TOLERANCE_TEXT, "4");
    const size_t before = prompts.Shown().size();
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    ASSERT_EQ(prompts.Shown().size(), before + 1);
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text).rfind("容错输入错误：", 0), 0u);
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT), "");
    // The list still holds 456 from the last successful computation, although the text box is
    // empty.
    EXPECT_EQ(dlg->Result(), (std::vector<int>{456}));
    // Union ignores the checked tolerance.
    drive.Click(CSetToolDlg::IDC_UNION);
    EXPECT_FALSE(dlg->GetDlgItem(CSetToolDlg::IDC_TOLERANCE)->IsWindowEnabled());
    // 60 is outside 0 to 50. The message appears and the box returns to 0, yet the computation
    // goes on with that value. 555 is missing from the union because its set is unticked.
    drive.SetText(CSetToolDlg::IDC_COLUMNS, "60");
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "显示列数的范围在0－50之间");
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_COLUMNS), "0");
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT), "123 321 456 789 999");
    // Exclusion takes the combo selections, not the ticked sets.
    drive.Click(CSetToolDlg::IDC_EXCLUDE);
    EXPECT_TRUE(dlg->GetDlgItem(CSetToolDlg::IDC_EXCLUDE_A)->IsWindowEnabled());
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text),
              "排除运算错误，排除运算式不允许相同的集合!");
    // Index 3 is the unticked set {555} and index 2 is {123, 999}. They share nothing, so the
    // result is 555 whole.
    static_cast<CComboBox*>(dlg->GetDlgItem(CSetToolDlg::IDC_EXCLUDE_A))->SetCurSel(3);
    static_cast<CComboBox*>(dlg->GetDlgItem(CSetToolDlg::IDC_EXCLUDE_B))->SetCurSel(2);
    drive.Click(CSetToolDlg::IDC_COMPUTE);
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_RESULT), "555");
    EXPECT_EQ(host.config.values[4501].size(), 12u);
    // The explicit length 4 keeps the zero bytes of the literal; without it the string would end
    // after the first byte.
    EXPECT_EQ(host.config.values[4501].substr(4, 4), std::string("\x03\0\0\0", 4));
    // The result goes to the collection box.
    drive.Click(CSetToolDlg::IDC_RESULT_APPEND);
    drive.Click(CSetToolDlg::IDC_RESULT_APPEND);
    // Appending to a filled box puts an empty line between the two results.
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_COLLECTION), "555\r\n\r\n555");
    EXPECT_TRUE(dlg->GetDlgItem(CSetToolDlg::IDC_COLLECTION_SAVE)->IsWindowEnabled());
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_set_tool.png").empty());
}

TEST(SetToolWindow, RenameRefusesTakenNamesAndOpenSetFileSwapsOnlyOnSuccess) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_SET);
    auto* dlg = tool.Window<CSetToolDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    for (const char* text : {"111", "222"}) {
        drive.SetText(CSetToolDlg::IDC_INPUT, text);
        drive.Click(CSetToolDlg::IDC_ADD);
    }
    // The literal is split after \x03 because a hex escape takes in all following hex digits, and
    // the 1 would join it. The 12 bytes announce five sets and then end.
    ASSERT_TRUE(host.folder.WriteFile("bad.agg", std::string("\x01\0\0\0\x03"
                                                             "1,2\x05\0\0\0",
                                                             12)));
    EXPECT_FALSE(dlg->OpenSetFile(host.folder.Join("bad.agg").c_str()));
    EXPECT_EQ(dlg->List().Items().size(), 2u) << "a damaged set file leaves the sets";
    std::string good;
    PutI32(good, 1);
    PutString(good, "2");
    PutI32(good, 1);
    PutI32(good, 1);
    PutString(good, "X");
    PutI32(good, 1);
    PutI32(good, 1000);
    for (int k = 0; k < 1000; ++k)
        PutI32(good, k == 42);
    ASSERT_TRUE(host.folder.WriteFile("good.agg", good));
    // A successful read replaces the two sets, the tolerance and its tick together, and the
    // exclusion boxes are refilled to match the single new set.
    ASSERT_TRUE(dlg->OpenSetFile(host.folder.Join("good.agg").c_str()));
    ASSERT_EQ(dlg->List().Items().size(), 1u);
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_TOLERANCE_TEXT), "2");
    EXPECT_TRUE(dlg->IsDlgButtonChecked(CSetToolDlg::IDC_TOLERANCE));
    EXPECT_EQ(static_cast<CComboBox*>(dlg->GetDlgItem(CSetToolDlg::IDC_EXCLUDE_A))->GetCount(), 1);
}

TEST(SetToolWindow, AutomaticSetFileAndToleranceStateRoundTripByteForByte) {
    Host host;
    const std::string jh = host.Temp() + "JH" + std::to_string(LOTTERY_FC3D) + "000.prj";
    const std::string tmp = host.Temp() + "JH" + std::to_string(LOTTERY_FC3D) + "000.tmp";
    {
        // The inner scope ends the first window before its files are read. The comparisons after
        // it depend on that closing having saved the state.
        ToolHost tool(host, FUNC_TOOL_SET);
        auto* dlg = tool.Window<CSetToolDlg>();
        ASSERT_TRUE(dlg);
        EXPECT_EQ(std::string((const char*)dlg->AutoSavePath()), jh);
        EXPECT_EQ(std::string((const char*)dlg->TolerancePath()), tmp);
        DialogDriver drive(dlg);
        drive.SetText(CSetToolDlg::IDC_NAME, ""); // the history of other tests
        drive.SetText(CSetToolDlg::IDC_INPUT, "007 123");
        drive.Click(CSetToolDlg::IDC_ADD);
        drive.Click(CSetToolDlg::IDC_TOLERANCE);
        drive.SetText(CSetToolDlg::IDC_TOLERANCE_TEXT, "1,2");
    }
    // The current form: magic, version 1, count, then 1525-byte records.
    std::string expected("project\0", 8);
    PutI32(expected, 1);
    PutI32(expected, 1);
    std::string record(1525, '\0');
    record[0] = 1;
    const std::string name = "集合1-2026011期-2注";
    // Replacing as many bytes as the name has keeps the record at 1525 bytes. The name field runs
    // from 261 up to the count at 521.
    record.replace(261, name.size(), name);
    record[521] = 2;
    // The flags take one byte per number from offset 525, so 007 is at 532 and 123 at 648; 525 +
    // 1000 gives the record size.
    record[525 + 7] = 1;
    record[525 + 123] = 1;
    expected += record;
    EXPECT_EQ(ReadAll(jh), expected);
    // One byte for the tick, then 260 bytes of text padded with zeros.
    std::string state(261, '\0');
    state[0] = 1;
    state.replace(1, 3, "1,2");
    EXPECT_EQ(ReadAll(tmp), state);

    // A second window on the same host must restore the set and the tolerance from the two files
    // just compared.
    ToolHost again(host, FUNC_TOOL_SET);
    auto* dlg = again.Window<CSetToolDlg>();
    ASSERT_EQ(dlg->List().Items().size(), 1u);
    EXPECT_EQ(dlg->List().Items()[0]->numberCount, 2);
    EXPECT_TRUE(dlg->IsDlgButtonChecked(CSetToolDlg::IDC_TOLERANCE));
    EXPECT_EQ(TextOf(dlg, CSetToolDlg::IDC_TOLERANCE_TEXT), "1,2");
    // The same file again adds nothing: its names are there.
    dlg->LoadBigBaseSets(jh.c_str());
    EXPECT_EQ(dlg->List().Items().size(), 1u);
}
