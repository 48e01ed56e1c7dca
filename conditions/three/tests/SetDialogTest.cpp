/*
 * Drives the set dialogs through their controls and checks the rows, stored items and files that
 * come out. A test makes a condition and opens its dialog with EditWith, whose callback fills
 * edits, runs list commands and finally clicks OK or Cancel. Answers to file prompts are queued
 * before the command that asks for them. Opening a second dialog on the same condition shows what
 * was really stored. The text parser is also tested without a window, and the last test checks the
 * input pads the edits ask for.
 */
#include "conditions/three/Cnt3DCodeGroup.h"
#include "conditions/three/Cnt3DCodeGroupDlg.h"
#include "conditions/three/Cnt3DSuperD.h"
#include "conditions/three/Cnt3DSuperDDlg.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/PadDoubles.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "interfaces/Messages.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "testing/Screenshot.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/Skin.h"
#include <filesystem>
#include <unistd.h>

namespace tritest {
namespace {

void UseSkin() {
    // Without SUITE_DIR the skin folder is left as it is.
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
}

TEST(CodeGroupDlg, LinesRowsAndTheSingleEntry) {
    UseSkin();
    PromptAnswerer prompts;
    auto c = Make<CCnt3DCodeGroup>();
    int result = EditWith<CCnt3DCodeGroupDlg>(c.get(), [&](CCnt3DCodeGroupDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1133) && Checked(d, 8391) && Checked(d, 8393)) << "1103 holds nothing: 算多个";
        d.SetText(8830, "123");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 0)
            << "a line without counts and no count button builds nothing";
        // The two buttons supply counts 1 and 2 for lines that name none, so "123" becomes a row
        // with counts "12". The line "0-4=0-1" brings its own counts, and its digit range is
        // spelled out as 01234.
        d.Click(1149);
        d.Click(1150);
        d.SetText(8830, "123\r\n0-4=0-1;x5=9");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2) << "5=9 is out of the count range and skipped";
        CBaseListCtrl* list = dlg->List().GetListCtrl();
        EXPECT_EQ(list->GetItemText(0, 3), "123");
        EXPECT_EQ(list->GetItemText(0, 4), "12");
        EXPECT_EQ(list->GetItemText(1, 2), "号码组2");
        EXPECT_EQ(list->GetItemText(1, 3), "01234");
        // On this tab the digits come from 8394 and the count from 1039, in place of the text
        // lines in 8830.
        dlg->Tabs().SetCurSel(1);
        d.SetText(8394, "9");
        d.SetText(1039, "3");
        // 1132 and 1133 exclude each other. The choice is stored with each row as it is added: the
        // first item below still reads 算多个, while the third reads 算1个.
        d.Click(1132);
        EXPECT_FALSE(Checked(d, 1133));
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(list->GetItemText(2, 3), "9");
        SaveWindowPng(dlg, "Cnt3DCodeGroupDlg.png");
        d.Click(IDOK);
    });
    // The items are read from the condition after OK has closed the dialog, so these checks cover
    // the way from rows to stored items.
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    CString text;
    EXPECT_EQ(c->FormatSubText(&text, &c->GetHeader()->items[0])->GetString(),
              std::string("123=12(重复数字算多个)"));
    EXPECT_EQ(c->FormatSubText(&text, &c->GetHeader()->items[2])->GetString(),
              std::string("9=3(重复数字算1个)"));
    EXPECT_STREQ(c->GetHeader()->items[1].name, "号码组2");
    // Reopened: the rows come back in order.
    EditWith<CCnt3DCodeGroupDlg>(c.get(), [&](CCnt3DCodeGroupDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(2, 4), "3");
        d.Click(IDCANCEL);
    });
}

// A pattern entry shows up as -1, so a set holding one can never equal a list of plain numbers.
std::vector<int> Numbers(const CSuperDSubData& s) {
    std::vector<int> n;
    for (const auto& e : s.entries)
        n.push_back(e.kind ? -1 : e.digits[0] * 100 + e.digits[1] * 10 + e.digits[2]);
    return n;
}

// Digits are taken in threes across line breaks, so "12", "3" gives 123, and the leftover 4 of
// "1234" is dropped. Slashes part the choices for the three positions: 01/2/34 is 2 x 1 x 2 = 4
// numbers, 023, 024, 123 and 124. Repeated numbers are kept once and come out in ascending order.
// Text without any number returns 0 and sets the error.
TEST(SuperDDlg, DataTextIntoSets) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {
        {"123 456\r\n789", {123, 456, 789}},
        {"12\r\n3", {123}},
        {"1234", {123}},
        {"01/2/34", {23, 24, 123, 124}},
        {"0/1\r\n23", {12}},
        {"321 123 321", {123, 321}},
        {"\r\n\r\n", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        CSuperDSubData s;
        CString error;
        EXPECT_EQ(CCnt3DSuperDDlg::ParseSetText(&s, k.text, &error), k.numbers.empty() ? 0 : 1);
        EXPECT_EQ(Numbers(s), k.numbers);
        if (k.numbers.empty()) {
            EXPECT_EQ(error, CString("没有输入有效的数据！"));
        }
    }
    // Set names become file names, so separators and the colon turn into underscores. A name of
    // dots alone would mean a folder and is replaced by the default name.
    EXPECT_EQ(CCnt3DSuperDDlg::PlainFileName("..\\up/名单:A"), CString(".._up_名单_A"));
    EXPECT_EQ(CCnt3DSuperDDlg::PlainFileName(".."), CString("超级分布"));
}

// A scratch folder as a system path, removed afterwards.
struct Scratch {
    // The same folder in two notations: os for std::filesystem calls, system for paths handed to
    // the dialogs and file helpers.
    std::filesystem::path os;
    CString system;
    Scratch() {
        static int serial = 0;
        os = std::filesystem::temp_directory_path() /
             ("superd-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(os);
        system = FromOsPath(os.string());
    }
    ~Scratch() {
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(os, ec);
    }
    CString File(const char* name) const { return PathWithSeparator(system) + name; }
};

// The dialog's sets saved as one big-base file, read back as written.
void SaveBigBase(CCnt3DSuperDDlg* dlg, PromptAnswerer& prompts, const CString& file, size_t records,
                 CProjectFile* saved) {
    prompts.Queue(UiAnswer{IDOK, {file}, 0});
    dlg->List().OnSave(LISTFLT_SAVE_BASE);
    // A failed ASSERT leaves this helper and not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(LoadBigBaseFile(file, saved), 1);
    ASSERT_EQ(saved->records.size(), records);
}

TEST(SuperDDlg, RowsRulesModifyAndFiles) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DSuperD>();
    Scratch dir;
    int result = EditWith<CCnt3DSuperDDlg>(c.get(), [&](CCnt3DSuperDDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1272) && Checked(d, 8391) && Checked(d, 1288));
        EXPECT_FALSE(Enabled(d, 1269));
        // Fifty numbers: counts 0-1 for d = 3 parse, 60 does not.
        CString fifty;
        // The numbers are 000, 007, 014 and so on up to 343, all different, so the entry count is
        // exactly 50.
        for (int n = 0; n < 50; ++n)
            fifty.AppendFormat("%03d ", n * 7);
        d.SetText(1284, fifty);
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 0) << "no rule";
        d.Click(1256);
        EXPECT_TRUE(Enabled(d, 1257));
        d.SetText(1257, "60");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 0) << "60 is above the entry count";
        d.SetText(1257, "0-1");
        d.SetText(1296, "五十");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(0, 2), "五十");
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(0, 6), "√");
        // Two more sets, then all three modified at once: names and numbers stay.
        d.SetText(1296, "");
        d.SetText(1284, "123");
        dlg->List().OnAdd();
        d.SetText(1284, "01/2/34");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(1, 2).Left(9), "超级分布2");
        CBaseListCtrl* list = dlg->List().GetListCtrl();
        // Modify works on every selected row, so all three are selected first.
        for (int r = 0; r < 3; ++r)
            list->SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
        d.Click(1273);
        d.Click(1268);
        d.SetText(1269, "0-4");
        dlg->List().OnModify();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        auto* second = static_cast<CSuperDSubData*>(dlg->List().GetItem(1));
        // The edit still holds 01/2/34 from the last add. A modify that took its numbers from
        // there would give this row four numbers instead of 123.
        EXPECT_EQ(Numbers(*second), (std::vector<int>{123}));
        EXPECT_EQ(second->direct, 0);
        // 1256 is still on from before, so its rule stays beside the one added through 1268.
        EXPECT_EQ(second->rules.size(), 2u);
        EXPECT_EQ(std::string(static_cast<CSuperDSubData*>(dlg->List().GetItem(0))->name), "五十");
        // Saved as text files and as one big-base file, then imported again.
        prompts.Queue(UiAnswer{IDOK, {dir.system}, 0});
        dlg->List().OnSave(LISTFLT_SAVE_TEXT);
        CString text;
        ASSERT_TRUE(ReadWholeTextFile(dir.File("五十.txt"), &text));
        // Lines hold ten numbers of four characters each: 40, plus CR LF makes 42, plus the first
        // two characters of 070 makes 44.
        EXPECT_EQ(text.Left(44), "000 007 014 021 028 035 042 049 056 063 \r\n07");
        CProjectFile saved;
        ASSERT_NO_FATAL_FAILURE(SaveBigBase(dlg, prompts, dir.File("all.prj"), 3, &saved));
        // EXPECT_EQ binds its arguments by reference, which a packed field does not allow, hence
        // the copy.
        const int32_t patternNumbers = saved.records[2].numberCount; // a packed field, read by value
        EXPECT_EQ(patternNumbers, 4) << "the patterns' numbers are kept";
        // The list is emptied first, so the three rows counted below can come from the file alone.
        dlg->List().OnClear();
        prompts.Queue(UiAnswer{IDOK, {dir.File("all.prj")}, 0});
        dlg->List().OnImport(LISTFLT_IMPORT_BASE);
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(Numbers(*static_cast<CSuperDSubData*>(dlg->List().GetItem(2))),
                  (std::vector<int>{23, 24, 123, 124}));
        prompts.Queue(UiAnswer{IDOK, {dir.File("五十.txt")}, 0});
        dlg->List().OnImport(LISTFLT_IMPORT_TEXT);
        // The text import adds to the rows already there, 3 + 1 = 4, and the new set takes its
        // name from the file.
        ASSERT_EQ(dlg->List().GetItemCount(), 4);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(3, 2), "五十");
        SaveWindowPng(dlg, "Cnt3DSuperDDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 4);
    EXPECT_EQ(c->GetHeader()->items[0].format, 2);
    // The stored sets come back as rows.
    EditWith<CCnt3DSuperDDlg>(c.get(), [&](CCnt3DSuperDDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 4);
        d.Click(IDCANCEL);
    });
}

// A stored set may hold positional patterns; the big-base file carries only its numbers, so the
// set read back is not the pattern's numbers added to it.
TEST(SuperDDlg, BigBaseSaveWritesTheNumbersOnly) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DSuperD>();
    CSuperDSubData stored;
    std::strcpy(stored.name, "混合");
    CSuperDSubData::Entry pattern{};
    pattern.kind = 1;
    // The index is position * 10 + digit: 0 and 1 are the first position's digits, 12 is a 2 in
    // the second, 23 and 24 are 3 and 4 in the third.
    for (int flag : {0, 1, 12, 23, 24}) // 01/2/34
        pattern.flags[flag] = 1;
    CSuperDSubData::Entry number{};
    number.digits[0] = 5, number.digits[1] = 6, number.digits[2] = 7;
    stored.entries = {pattern, number};
    CSuperDSubData::Rule rule{};
    rule.hits = 0;
    rule.accepted[0] = rule.accepted[1] = 1;
    stored.rules.push_back(rule);
    int keep = 1;
    SubCondition* item = c->AddSubCondition(1, &keep);
    // The item is built by hand, without a dialog, so its format must be set here. Store fills in
    // the data pointer and returns the length that goes with it.
    item->format = 2;
    item->dataLength = DWORD(stored.Store(&item->data));
    Scratch dir;
    EditWith<CCnt3DSuperDDlg>(c.get(), [&](CCnt3DSuperDDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        CProjectFile saved;
        ASSERT_NO_FATAL_FAILURE(SaveBigBase(dlg, prompts, dir.File("mixed.prj"), 1, &saved));
        const int32_t count = saved.records[0].numberCount; // a packed field, read by value
        EXPECT_EQ(count, 1) << "the count of the set's numbers";
        // flags has one byte per number 000-999, so the count of ones is the count of numbers
        // written. 023 is one of the four numbers the pattern covers.
        EXPECT_EQ(std::count(saved.records[0].flags, saved.records[0].flags + 1000, 1), 1);
        EXPECT_EQ(saved.records[0].flags[567], 1);
        EXPECT_EQ(saved.records[0].flags[23], 0) << "the pattern's numbers are not written";
        EXPECT_STREQ(saved.records[0].name, "混合");
        dlg->List().OnClear();
        d.Click(1256);
        d.SetText(1257, "0-1");
        prompts.Queue(UiAnswer{IDOK, {dir.File("mixed.prj")}, 0});
        dlg->List().OnImport(LISTFLT_IMPORT_BASE);
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        // A pattern coming back would add a -1 here, and one expanded into numbers would add four
        // more.
        EXPECT_EQ(Numbers(*static_cast<CSuperDSubData*>(dlg->List().GetItem(0))), (std::vector<int>{567}))
            << "the set read back does not grow";
        d.Click(IDCANCEL);
    });
}

TEST(SuperDDlg, FirstLineNameAndTheOptionFile) {
    PromptAnswerer prompts;
    Scratch dir;
    // The option file is kept in the configured temp folder, so that is pointed at the scratch
    // folder. The setting lives in the shared Host and must be there before the dialog opens.
    Host().config.m_paths[CFG_PATH_TEMP] = (dir.system + "\\").GetString();
    auto c = Make<CCnt3DSuperD>();
    EditWith<CCnt3DSuperDDlg>(c.get(), [&](CCnt3DSuperDDlg* dlg, DialogDriver& d) {
        // This option takes the first line of the text as the set's name: "名单A" names the row and
        // the numbers start on the next line.
        d.Click(1289);
        EXPECT_EQ(dlg->Options()[521], 1);
        d.Click(1256);
        d.SetText(1257, "1");
        d.SetText(1284, "名单A\r\n123");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(0, 2), "名单A");
        d.SetText(1284, "\r\n456");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 1) << "an empty first line gives no item";
        d.Click(IDCANCEL);
    });
    CString saved;
    // The dialog was left with Cancel, yet the options are on disk: they are saved apart from the
    // condition's items.
    ASSERT_TRUE(ReadWholeTextFile(dir.File("SZ3ToolCfg.zov107"), &saved));
    EXPECT_EQ(saved.GetLength(), 1060);
    // The byte sits at the same index as in the dialog's Options().
    EXPECT_EQ(BYTE(saved[521]), 1);
    EXPECT_EQ(saved[524], '-');
    // A link in the option file's place is never followed.
    std::filesystem::remove(dir.os / "SZ3ToolCfg.zov107");
    // The link's target does not exist, so a write that went through the link would create
    // elsewhere.bin and be noticed below.
    std::filesystem::create_symlink(dir.os / "elsewhere.bin", dir.os / "SZ3ToolCfg.zov107");
    EditWith<CCnt3DSuperDDlg>(c.get(), [&](CCnt3DSuperDDlg*, DialogDriver& d) {
        EXPECT_FALSE(Checked(d, 1289)) << "defaults, not the link's target";
        // This changes an option, so the dialog has something other than the defaults to save when
        // it closes.
        d.Click(1289);
        d.Click(IDCANCEL);
    });
    EXPECT_FALSE(std::filesystem::exists(dir.os / "elsewhere.bin"));
    // The link itself must be gone as well, not just left unused.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.os / "SZ3ToolCfg.zov107"));
    // Later tests share Host, and this folder is removed when dir goes out of scope.
    Host().config.m_paths.erase(CFG_PATH_TEMP);
}

} // namespace
} // namespace tritest

namespace tritest {
namespace {

// The pads of the set dialogs' edits: keyword, key set and keys.
TEST(SetDialogs, InputPads) {
    PromptAnswerer prompts;
    struct Pad {
        int edit;
        const char* keyword;
        int keySet;
        const char* keys;
    };
    auto expectPads = [](CWnd* dlg, std::initializer_list<Pad> pads) {
        for (const Pad& p : pads) {
            SCOPED_TRACE(p.keyword);
            // Fresh doubles for every pad, so Last() cannot report a request made for an earlier
            // edit.
            PadAndSelection doubles;
            // SendMessage returns after the dialog has handled the message, so the pad's data can
            // be checked at once. It goes to the dialog with the edit's id, so the edit needs no
            // focus, nor to be enabled: 1269 below is disabled when its dialog opens.
            dlg->SendMessage(WM_INPUTHELPER, WPARAM(p.edit), 0);
            EXPECT_EQ(doubles.pad.Last().keyword, p.keyword);
            EXPECT_EQ(doubles.pad.Last().keySet, p.keySet);
            EXPECT_EQ(doubles.pad.m_keys, p.keys);
            EXPECT_EQ(doubles.pad.LastShow(), 5);
        }
    };
    auto groups = Make<CCnt3DCodeGroup>();
    EditWith<CCnt3DCodeGroupDlg>(groups.get(), [&](CCnt3DCodeGroupDlg* dlg, DialogDriver& d) {
        expectPads(dlg, {
                            {1039, "TRISIFT_CODEGROUP_NUM", 0, "0=0 1=1 2=2 3=3 -=- "},
                            {8394, "TRISIFT_CODEGROUP_CODE", 0x900, ""},
                            {8830, "TRISIFT_CODEGROUP_COMBO", 0,
                             "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 -=- === 行=\r\n "},
                        });
        // The doubles made in expectPads ended with its loop, so the selection window needs its
        // own set. The chosen digits come back into edit 8394 as a comma-separated list.
        PadAndSelection doubles;
        d.Click(1187);
        EXPECT_EQ(doubles.selection.m_selectionTitle, "号码组条件号码输入选择");
        EXPECT_STREQ(d.Text(8394), "1,2");
        d.Click(IDCANCEL);
    });
    auto sets = Make<CCnt3DSuperD>();
    EditWith<CCnt3DSuperDDlg>(sets.get(), [&](CCnt3DSuperDDlg* dlg, DialogDriver& d) {
        expectPads(dlg,
                   {
                       {1269, "TRISIFT_SUPERD_APPEAR", 0, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 ,=, -=- "},
                       {1271, "LOCAL_ALLOWERROR", 0, "0=,0 1=,1 2=,2 3=,3 4=,4 ,=, -=- "},
                   });
        d.Click(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
