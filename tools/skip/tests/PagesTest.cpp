// The kind pages of the skip list window, their files and their pictures.
#include "platform/File.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/TextFiles.h"
#include "tools/skip/CustomNumberFiles.h"
#include "tools/skip/CustomNumbersPage.h"
#include "tools/skip/KindPages.h"
#include "tools/skip/tests/SkipTestSupport.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace skiptest;

namespace {

// Stands in for the skip list window: the pages' parent, recording what they send it.
class WindowDouble : public CDialog {
public:
    // The base constructor needs the template before any member exists, so it comes from a static
    // function whose local static is built on first use.
    WindowDouble() : CDialog(Tpl()) {}
    static const DialogTemplate& Tpl() {
        static const DialogTemplate t{9999, "", 0, 0, 410, 110, WS_POPUP | DS_SETFONT, 0, "宋体", 9, {}};
        return t;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Records the skip messages between the two bounds, inclusive, and one button's command.
        // Other commands are left out so that tests can compare the whole list exactly. Recorded
        // messages still go on to CDialog.
        if ((message >= WM_SKIP_LISTSORTCHANGED && message <= WM_SKIP_RECOMPUTE) ||
            (message == WM_COMMAND && LOWORD(wParam) == CListSettingsPage::IDC_FILTER_SETTINGS))
            received.push_back(message);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> received;
};

class SkipPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        // The host object is shared by all tests, so settings, digit count and chosen folder are
        // put back here. Otherwise a value stored by one test would show up in the next page that
        // is opened.
        Host().config.Clear();
        Host().SetDigits(3);
        Host().pubFunc.folder.clear();
        ASSERT_TRUE(window.Create(WindowDouble::Tpl()));
        window.ShowWindow(SW_SHOW);
        folder = Host().TempFolder() + "pages/";
        // Files left by an earlier run would bring up overwrite questions that no test has queued
        // an answer for. The folder name ends in a slash, so tests append file names directly.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { window.DestroyWindow(); }
    // ASSERT_TRUE needs a function returning void, so the caller makes the page and passes it in.
    // Pumping lets queued messages be handled before the test looks at the controls.
    template <class Page> void Open(Page& page) {
        ASSERT_TRUE(page.Create(Page::Template(), &window));
        page.ShowWindow(SW_SHOW);
        DialogDriver(&page).Pump();
    }
    void Shot(CWnd* page, const char* name) { EXPECT_FALSE(SaveWindowPng(page, name).empty()); }
    static bool Checked(CWnd* page, UINT id) {
        return static_cast<CButton*>(page->GetDlgItem(int(id)))->GetCheck() != 0;
    }
    // Sends the command synchronously, so its effects are complete on return. It serves menu ids
    // without a control and notifications such as CBN_SELCHANGE, which SetCurSel does not send by
    // itself.
    static void Command(CWnd* page, UINT id, UINT code = BN_CLICKED) {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
    }
    // Through the layer, which gives GBK names their system form.
    static std::string Read(const std::string& path) {
        std::string bytes;
        textfiles::ReadAll(CString(path.c_str()), bytes);
        return bytes;
    }
    static void Write(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(textfiles::WriteAll(CString(path.c_str()), bytes));
    }

    WindowDouble window;
    SkipKindParam param;
    std::string folder;
};

TEST_F(SkipPagesTest, NCodeHitsPageBoxesRuleAndStore) {
    // Entries 0 to 7 are the boxes for the hit counts, and entry 10 is the rule that counts a
    // repeated digit once. Entries 8 and 9 have no box; the nonzero 8 shows whether a later write
    // carries them through.
    const uint8_t stored[11] = {0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1};
    Host().config.SetValue(CFG_NCODE_HIT_RULE, 11, stored);
    // A marker entry: it must survive a box click and disappear when the store message arrives.
    param.combinations = {1};
    CNCodeHitsPage page(&window, &param);
    Open(page);
    for (UINT j = 0; j < 8; ++j)
        EXPECT_EQ(page.GetDlgItem(int(CNCodeHitsPage::IDC_COUNT0 + j))->IsWindowVisible(), j <= 3)
            << j << "个";
    EXPECT_TRUE(Checked(&page, CNCodeHitsPage::IDC_COUNT0 + 1));
    EXPECT_TRUE(Checked(&page, CNCodeHitsPage::IDC_COUNT0 + 2));
    EXPECT_FALSE(Checked(&page, CNCodeHitsPage::IDC_COUNT0));
    EXPECT_TRUE(Checked(&page, CNCodeHitsPage::IDC_ONCE));
    Shot(&page, "skip_page_1015_ncode_hits.png");

    DialogDriver(&page).Click(CNCodeHitsPage::IDC_COUNT0 + 3);
    const std::vector<uint8_t> afterBox = {0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1};
    // One click writes the whole rule back to the configuration at once and also updates hitCounts
    // in the shared parameter, without waiting for the store message.
    EXPECT_EQ(Host().config.m_values[CFG_NCODE_HIT_RULE], afterBox)
        << "entries 8 and 9 keep the stored value";
    EXPECT_EQ(param.hitCounts[3], 1);
    EXPECT_EQ(param.combinations.size(), 1u) << "a box click leaves the arrays alone";
    DialogDriver(&page).Click(CNCodeHitsPage::IDC_SEVERAL);
    EXPECT_FALSE(Checked(&page, CNCodeHitsPage::IDC_ONCE));
    EXPECT_EQ(Host().config.m_values[CFG_NCODE_HIT_RULE][10], 0);

    // The store message empties the arrays of the parameter and fills in the rule as the controls
    // show it, here boxes 1, 2 and 3 with repeated digits counted each time.
    page.SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    EXPECT_TRUE(param.combinations.empty());
    EXPECT_EQ(param.countOnce, 0);
    EXPECT_EQ(param.hitCounts[3], 1);
    page.DestroyWindow();

    // The lottery is changed before the second page is made. With seven balls drawn, 0 to 7 hits
    // are possible, so all eight boxes are visible.
    Host().SetLottery(FAMILY_BALL, 7, 1, 30);
    CNCodeHitsPage seven(&window, &param);
    Open(seven);
    for (UINT j = 0; j < 8; ++j)
        EXPECT_TRUE(seven.GetDlgItem(int(CNCodeHitsPage::IDC_COUNT0 + j))->IsWindowVisible());
    EXPECT_FALSE(seven.GetDlgItem(CNCodeHitsPage::IDC_ONCE)->IsWindowVisible())
        << "ball lotteries hide the rule";
    seven.DestroyWindow();
}

TEST_F(SkipPagesTest, CustomCombinationPageCodes) {
    CCustomCombinationPage page(&window, &param);
    Open(page);
    EXPECT_FALSE(page.GetDlgItem(CCustomCombinationPage::IDC_REPEAT)->IsWindowEnabled());
    // SetCurSel sends no notification, so the store message has to read the selections itself for
    // these two choices to count.
    static_cast<CComboBox*>(page.GetDlgItem(CCustomCombinationPage::IDC_TENS))->SetCurSel(1);  // 大小
    static_cast<CComboBox*>(page.GetDlgItem(CCustomCombinationPage::IDC_UNITS))->SetCurSel(3); // 012
    Shot(&page, "skip_page_1016_custom_combination.png");
    page.SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    // The hundreds box keeps its initial odd/even choice: 2 × 2 × 3 = 12 combinations, with the
    // units changing fastest.
    ASSERT_EQ(param.combinations.size(), 12u);
    // Packs one property code per position into four bits each, so code(1, 3, 7) is 0x137. The
    // loop at the end of this test unpacks the same layout.
    auto code = [](unsigned a, unsigned b, unsigned c) { return (a << 8) | (b << 4) | c; };
    EXPECT_EQ(param.combinations[0], code(1, 3, 7)) << "奇大0 first";
    EXPECT_EQ(param.combinations[1], code(1, 3, 8));
    EXPECT_EQ(param.combinations[3], code(1, 4, 7)) << "then 奇小0";
    EXPECT_EQ(param.combinations[11], code(2, 4, 9)) << "偶小2 last";

    DialogDriver(&page).Click(CCustomCombinationPage::IDC_ALL);
    EXPECT_TRUE(page.GetDlgItem(CCustomCombinationPage::IDC_REPEAT)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(CCustomCombinationPage::IDC_HUNDREDS)->IsWindowEnabled());
    page.SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    // All 12 property codes in each of three positions give 12³ = 1728. Excluding repeats leaves
    // 12 × 11 × 10 = 1320.
    EXPECT_EQ(param.combinations.size(), 1728u);
    DialogDriver(&page).Click(CCustomCombinationPage::IDC_NO_REPEAT);
    page.SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    ASSERT_EQ(param.combinations.size(), 1320u);
    for (uint32_t c : param.combinations) {
        const unsigned a = c >> 8, b = (c >> 4) & 0xF, u = c & 0xF;
        ASSERT_TRUE(a != b && b != u && a != u) << std::hex << c;
    }
    page.DestroyWindow();
}

// Turns the flag array back into readable text. Each compound takes 30 bytes, ten digit flags for
// each of three positions, so "1/2/3" has indexes 1, 12 and 23 set. The loop reads full blocks, so
// the size must be a multiple of 30.
std::string CompoundText(const std::vector<uint8_t>& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 30) {
        for (int p = 0; p < 3; ++p) {
            text += p ? "/" : (i ? "|" : "");
            for (int d = 0; d < 10; ++d)
                if (bytes[i + size_t(p * 10 + d)])
                    text += char('0' + d);
        }
    }
    return text;
}

TEST(CompoundText, LinesPositionsAndSeparators) {
    struct Case {
        const char* text;
        const char* compounds;
    };
    // Each line needs three positions: "123" and "1/2" give nothing, and neither does the line
    // "8*9". Runs of separators count as one, and text after the third position is ignored. A star
    // alone stands for all ten digits.
    const Case cases[] = {
        {"12/3456/*", "12/3456/0123456789"},
        {"1,2,3", "1/2/3"},
        {"123", ""},
        {"1/2", ""},
        {"  1 //2,, 3 rest 4", "1/2/3"},
        {"1/2/3\r\n45 6 7\n8*9", "1/2/3|45/6/7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CompoundText(ParseCompoundText(c.text)), c.compounds);
    }
}

TEST_F(SkipPagesTest, CustomCompoundPageAddStoreAndSave) {
    CCustomCompoundPage page(&window, &param);
    Open(page);
    DialogDriver d(&page);
    d.SetText(CCustomCompoundPage::IDC_EDIT, "1,2,3");
    d.Click(CCustomCompoundPage::IDC_ADD);
    d.SetText(CCustomCompoundPage::IDC_EDIT, "4/5/6");
    d.Click(CCustomCompoundPage::IDC_ADD);
    EXPECT_EQ(CompoundText(param.compounds), "1/2/3|4/5/6") << "添加 keeps what was added before";
    // Each click on the add button asks the window for one recomputation, so two additions give
    // exactly two messages.
    EXPECT_EQ(window.received, (std::vector<UINT>{WM_SKIP_RECOMPUTE, WM_SKIP_RECOMPUTE}));
    EXPECT_EQ(std::string(d.Text(CCustomCompoundPage::IDC_EDIT)), "");
    d.SetText(CCustomCompoundPage::IDC_EDIT, "7/8/9");
    Shot(&page, "skip_page_1017_custom_compound.png");
    page.SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    // Storing replaces the two compounds added before with the current entry; it does not append
    // to them.
    EXPECT_EQ(CompoundText(param.compounds), "7/8/9")
        << "the window's computation takes what the entry holds";

    PromptAnswerer answers;
    SkipRow row{};
    std::snprintf(row.text, sizeof row.text, "7/8/9");
    std::vector<const SkipRow*> listed;
    // The page is given the address of the vector, not a copy of its rows. The first save command
    // finds it empty and is refused; after the push_back the same page can save a row without
    // being told again.
    page.SetListedRows(&listed);
    Command(&page, CCustomCompoundPage::ID_SAVE_LIST);
    listed.push_back(&row);
    d.SetText(CCustomCompoundPage::IDC_EDIT, "");
    Command(&page, CCustomCompoundPage::ID_SAVE_INPUT);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "列表区内容为空，不能进行保存！");
    EXPECT_EQ(std::string(answers.Shown()[1].text), "输入区内容为空，不能进行保存！");
    const std::string path = folder + "rows.txt";
    // The answer has to be queued before the command, because the file dialog opens and closes
    // inside the SendMessage call.
    answers.Queue(UiAnswer{IDOK, {CString(path.c_str())}, 0});
    Command(&page, CCustomCompoundPage::ID_SAVE_LIST);
    ASSERT_EQ(answers.Shown().size(), 3u);
    EXPECT_EQ(std::string(answers.Shown()[2].fileName).find("福彩3D-2026001期-遗漏列表自定义复式文本"), 0u);
    EXPECT_EQ(Read(path), "7/8/9\r\n");
    page.DestroyWindow();
}

TEST_F(SkipPagesTest, ListSettingsPageSortRowsAndFilterSwitches) {
    // The sort code holds the column in its units and adds 10 for descending, so 13 is column 3
    // descending. The page gets the addresses of both variables and writes its changes straight
    // into them.
    int sortCode = 13, rowsShown = 200;
    Host().config.SetValue(CFG_THEORY_WITH_FILTER, 1, nullptr);
    CListSettingsPage page(&window, &sortCode, &rowsShown);
    Open(page);
    DialogDriver d(&page);
    EXPECT_EQ(static_cast<CComboBox*>(page.GetDlgItem(CListSettingsPage::IDC_SORT))->GetCurSel(), 3);
    EXPECT_TRUE(Checked(&page, CListSettingsPage::IDC_DESCENDING));
    EXPECT_EQ(std::string(d.Text(CListSettingsPage::IDC_ROWS)), "200");
    EXPECT_TRUE(Checked(&page, CListSettingsPage::IDC_THEORY_AFTER_FILTER));
    EXPECT_FALSE(page.GetDlgItem(CListSettingsPage::IDC_FILTER_SETTINGS)->IsWindowEnabled());
    Shot(&page, "skip_page_1021_list_settings.png");

    d.Click(CListSettingsPage::IDC_ASCENDING);
    EXPECT_EQ(sortCode, 3);
    static_cast<CComboBox*>(page.GetDlgItem(CListSettingsPage::IDC_SORT))->SetCurSel(5);
    // The direction chosen before stays in force, so column 5 gives code 5 and not 15. This change
    // and the radio click each notify the window once.
    Command(&page, CListSettingsPage::IDC_SORT, CBN_SELCHANGE);
    EXPECT_EQ(sortCode, 5);
    EXPECT_EQ(window.received, (std::vector<UINT>{WM_SKIP_LISTSORTCHANGED, WM_SKIP_LISTSORTCHANGED}));

    d.Click(CListSettingsPage::IDC_DATA_FILTER);
    EXPECT_TRUE(page.DataFilterOn());
    EXPECT_TRUE(page.GetDlgItem(CListSettingsPage::IDC_FILTER_SETTINGS)->IsWindowEnabled());
    d.Click(CListSettingsPage::IDC_THEORY_AFTER_FILTER);
    EXPECT_EQ(Host().config.m_plain[CFG_THEORY_WITH_FILTER], 0);
    d.Click(CListSettingsPage::IDC_FILTER_SETTINGS);
    EXPECT_EQ(window.received.back(), UINT(WM_COMMAND)) << "设置 goes on to the window";

    // The number at the start of the text is taken, so "50行" gives 50. Text without one, such as
    // "全部" or "abc", gives 0.
    for (const auto& [text, rows] :
         std::vector<std::pair<const char*, int>>{{"全部", 0}, {"abc", 0}, {"300", 300}, {"50行", 50}}) {
        d.SetText(CListSettingsPage::IDC_ROWS, text);
        page.SendMessage(WM_SKIP_STORELISTSETTINGS, 0, 0);
        EXPECT_EQ(rowsShown, rows) << text;
    }
    page.DestroyWindow();
}

TEST(CustomNumberFiles, NumberTextListFilesAndNames) {
    // Digits are gathered in threes across separators, so 7, 8 and 9 become 789. An incomplete
    // group at the end is dropped: "12 3 45" gives 123 and loses 45.
    EXPECT_EQ(skip::ReadNumberText("123 456,7 8 9"), (std::vector<uint32_t>{123, 456, 789}));
    EXPECT_EQ(skip::ReadNumberText("12 3 45"), (std::vector<uint32_t>{123}));

    CustomNumberList a, b;
    a.name = "甲";
    a.numbers = {1, 123};
    b.name = "乙";
    b.direct = 0;
    b.numbers = {999};
    const std::string text = skip::WriteListFile({a, b});
    // Each list takes two lines, name with flag and then the numbers, padded to three digits and
    // written without separators: 1 and 123 become 001123.
    EXPECT_EQ(text, "甲 1\r\n001123\r\n乙 0\r\n999\r\n");
    std::vector<CustomNumberList> back;
    ASSERT_TRUE(skip::ReadListFile(text, &back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "乙");
    EXPECT_EQ(back[1].direct, 0);
    EXPECT_EQ(back[0].numbers, a.numbers);

    struct Bad {
        const char* why;
        std::string text;
    };
    // Each text breaks one rule of the format. The reader must return false and leave the output
    // empty, even where the first line could be read.
    const Bad bad[] = {
        {"last numbers line without CR LF", "甲 1\r\n001123"}, {"a blank in the name", "甲 乙 1\r\n001\r\n"},
        {"flag neither 0 nor 1", "甲 2\r\n001\r\n"},           {"no blank", "甲1\r\n001\r\n"},
        {"numbers line without a number", "甲 1\r\n12\r\n"},
    };
    for (const Bad& c : bad) {
        std::vector<CustomNumberList> out;
        EXPECT_FALSE(skip::ReadListFile(c.text, &out)) << c.why;
        EXPECT_TRUE(out.empty()) << c.why;
    }

    CustomNumberList many;
    for (uint32_t n = 0; n < 11; ++n)
        many.numbers.push_back(n);
    // Ten numbers go on a line, each followed by a blank, so the eleventh starts a second line and
    // the text does not end in a line break.
    EXPECT_EQ(skip::ListNumbersText(many), "000 001 002 003 004 005 006 007 008 009 \r\n010 ");

    many.numbers = {5, 5, 7};
    const ProjectRecord record = skip::ToProjectRecord(many);
    EXPECT_EQ(int(record.numberCount), 2) << "the count follows the distinct numbers";
    EXPECT_EQ(int(record.selected), 1);

    struct Name {
        std::string in, out;
    };
    // Path parts, forbidden characters and a trailing dot are removed, and a name consisting of
    // dots becomes empty. The byte pair 95 5C is one GBK character whose second byte equals a
    // backslash, so it must not be taken for a separator. Its literal is split because a hex
    // escape would otherwise swallow the following "ab".
    const Name names[] = {{"..\\evil", "evil"},
                          {"a/b\\c", "c"},
                          {"..", ""},
                          {".", ""},
                          {"x:y*z?", "xyz"},
                          {"name.", "name"},
                          {"\x95\x5C"
                           "ab",
                           "\x95\x5C"
                           "ab"},
                          {"ok 1", "ok 1"}};
    for (const Name& n : names)
        EXPECT_EQ(skip::PlainFileName(n.in), n.out) << n.in;
}

TEST_F(SkipPagesTest, CustomNumbersPageEditing) {
    CCustomNumbersPage page(&window, &param);
    Open(page);
    DialogDriver d(&page);
    PromptAnswerer answers;
    d.SetText(CCustomNumbersPage::IDC_EDIT, "12");
    d.Click(CCustomNumbersPage::IDC_ADD);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "自定义号码文本设置不正确！");
    EXPECT_TRUE(page.Lists().empty());
    d.SetText(CCustomNumbersPage::IDC_EDIT, "12 3 45");
    d.Click(CCustomNumbersPage::IDC_ADD);
    ASSERT_EQ(page.Lists().size(), 1u);
    EXPECT_EQ(page.Lists()[0].name, "自定义号码1");
    EXPECT_EQ(page.Lists()[0].numbers, (std::vector<uint32_t>{123}));
    EXPECT_EQ(std::string(d.Text(CCustomNumbersPage::IDC_EDIT)), "");
    // The radio button applies to lists added from now on; the first list keeps the flag it was
    // added with.
    d.Click(CCustomNumbersPage::IDC_GROUP);
    d.SetText(CCustomNumbersPage::IDC_EDIT, "456 789");
    d.Click(CCustomNumbersPage::IDC_ADD);
    ASSERT_EQ(page.Lists().size(), 2u);
    EXPECT_EQ(page.Lists()[1].direct, 0);

    // Lists stay inside the page until this message copies them to the shared parameter.
    page.SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    ASSERT_EQ(param.numberLists.size(), 2u);
    EXPECT_EQ(param.numberLists[1].name, "自定义号码2");
    Shot(&page, "skip_page_1018_custom_numbers.png");

    d.Click(CCustomNumbersPage::IDC_DELETE); // nothing selected: nothing removed
    EXPECT_EQ(page.Lists().size(), 2u);
    d.Click(CCustomNumbersPage::IDC_CLEAR_LISTS);
    EXPECT_TRUE(page.Lists().empty());
    page.DestroyWindow();
}

TEST_F(SkipPagesTest, CustomNumbersPageFiles) {
    CCustomNumbersPage page(&window, &param);
    Open(page);
    DialogDriver d(&page);
    PromptAnswerer answers;
    Command(&page, CCustomNumbersPage::ID_SAVE_LISTS);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "列表中不存在数据，不能进行保存！");

    CustomNumberList group;
    group.name = "组选";
    group.direct = 0;
    group.numbers = {112, 345};
    CustomNumberList direct;
    direct.name = "..\\..\\escape";
    direct.numbers = {7};
    // Lists() gives direct access to the page's own lists, so Redraw is needed afterwards to bring
    // the control in line with them.
    page.Lists() = {group, direct};
    page.Redraw();

    // The list file round trip keeps names, flags and numbers.
    const std::string lists = folder + "lists.txt";
    answers.Queue(UiAnswer{IDOK, {CString(lists.c_str())}, 0});
    Command(&page, CCustomNumbersPage::ID_SAVE_LISTS);
    // Saving writes the name unchanged, path parts included. They are stripped on reading, as the
    // check on the reopened list shows.
    EXPECT_EQ(Read(lists), "组选 0\r\n112345\r\n..\\..\\escape 1\r\n007\r\n");
    page.Lists().clear();
    answers.Queue(UiAnswer{IDOK, {CString(lists.c_str())}, 0});
    Command(&page, CCustomNumbersPage::ID_OPEN_LISTS);
    ASSERT_EQ(page.Lists().size(), 2u);
    EXPECT_EQ(page.Lists()[0].direct, 0);
    EXPECT_EQ(page.Lists()[1].name, "escape") << "a name read from a file is a plain file name";

    // A malformed second file: neither file adds a list.
    const std::string broken = folder + "broken.txt";
    // The final CR LF is missing, which makes the file malformed. It is chosen after a good file,
    // so the test shows that lists already read from the first are discarded as well.
    Write(broken, "甲 1\r\n123");
    const size_t before = answers.Shown().size();
    answers.Queue(UiAnswer{IDOK, {CString(lists.c_str()), CString(broken.c_str())}, 0});
    Command(&page, CCustomNumbersPage::ID_OPEN_LISTS);
    EXPECT_EQ(page.Lists().size(), 2u);
    // Two more prompts were shown: the open dialog and the error message.
    ASSERT_EQ(answers.Shown().size(), before + 2);
    EXPECT_EQ(std::string(answers.Shown().back().text), "文件格式不正确");

    // One text file per list stays in the chosen folder and asks before overwriting.
    page.Lists()[1].name = "..\\..\\escape";
    Host().pubFunc.folder = folder;
    Write(folder + "组选.txt", "old");
    answers.Queue(IDNO);
    Command(&page, CCustomNumbersPage::ID_SAVE_TEXT);
    EXPECT_EQ(Host().pubFunc.lastTitle, "请选择自定义复试保存的目录");
    EXPECT_EQ(Read(folder + "组选.txt"), "old") << "a refused overwrite keeps the file";
    // Refusing one overwrite does not end the save: the next list is still written, under its
    // plain name inside the chosen folder.
    EXPECT_EQ(Read(folder + "escape.txt"), "007 ");
    EXPECT_FALSE(std::filesystem::exists(Host().TempFolder() + "escape.txt"));
    answers.Queue(IDYES);
    Command(&page, CCustomNumbersPage::ID_SAVE_TEXT);
    EXPECT_EQ(Read(folder + "组选.txt"), "112 345 ");

    // Text files: one list each, named after the file.
    const std::string plain = folder + "plain.txt";
    Write(plain, "111,222 3");
    // This text holds no digits, so the file adds no list at all instead of an empty one.
    Write(folder + "empty.txt", "none");
    page.Lists().clear();
    answers.Queue(UiAnswer{IDOK, {CString(plain.c_str()), CString((folder + "empty.txt").c_str())}, 0});
    Command(&page, CCustomNumbersPage::ID_OPEN_TEXT);
    ASSERT_EQ(page.Lists().size(), 1u);
    EXPECT_EQ(page.Lists()[0].name, "plain");
    EXPECT_EQ(page.Lists()[0].numbers, (std::vector<uint32_t>{111, 222}));
    page.DestroyWindow();
}

TEST_F(SkipPagesTest, CustomNumbersPageBigBaseFiles) {
    CCustomNumbersPage page(&window, &param);
    Open(page);
    PromptAnswerer answers;
    CustomNumberList group;
    group.name = "组";
    group.direct = 0;
    group.numbers = {123, 5, 5};
    page.Lists() = {group};
    const std::string prj = folder + "base.prj";
    answers.Queue(UiAnswer{IDOK, {CString(prj.c_str())}, 0});
    Command(&page, CCustomNumbersPage::ID_SAVE_BIGBASE);
    const std::string bytes = Read(prj);
    // An eight-byte signature and two four-byte fields come before one record of 1525 bytes, so
    // the record starts at offset 16.
    ASSERT_EQ(bytes.size(), 8u + 4u + 4u + 1525u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("project\0", 8));
    const char* rec = bytes.data() + 16;
    EXPECT_EQ(rec[0], 1);
    EXPECT_STREQ(rec + 261, "组");
    int32_t count = 0;
    // The count is copied out with memcpy because offset 521 in the record is not aligned for an
    // int32_t. It is 2, as the repeated 5 counts once.
    std::memcpy(&count, rec + 521, 4);
    EXPECT_EQ(count, 2);
    // From offset 525 the record has one flag byte for each number from 0 to 999, which fills it
    // exactly: 525 + 1000 = 1525.
    EXPECT_EQ(rec[525 + 123], 1);
    EXPECT_EQ(rec[525 + 321], 0) << "a group list saves its numbers, not their orderings";

    // An older-form file whose set is named with a path: the name becomes a plain file name.
    std::string older;
    auto u32 = [&older](uint32_t v) { older.append(reinterpret_cast<const char*>(&v), 4); };
    u32(1);
    u32(0);
    const std::string name = "..\\..\\x";
    // The name is stored as one length byte followed by its characters, without a terminator.
    // After it come a count of 1000 and as many four-byte flags.
    older.push_back(char(name.size()));
    older += name;
    u32(0);
    u32(1000);
    for (uint32_t v = 0; v < 1000; ++v)
        u32(v == 42 || v == 900 ? 1 : 0);
    const std::string old = folder + "old.prj";
    Write(old, older);
    page.Lists().clear();
    DialogDriver(&page).Click(CCustomNumbersPage::IDC_GROUP);
    answers.Queue(UiAnswer{IDOK, {CString(prj.c_str()), CString(old.c_str())}, 0});
    Command(&page, CCustomNumbersPage::ID_OPEN_BIGBASE);
    ASSERT_EQ(page.Lists().size(), 2u);
    // The numbers come back ascending and without the duplicate, because the file stores flags and
    // not the original list.
    EXPECT_EQ(page.Lists()[0].numbers, (std::vector<uint32_t>{5, 123}));
    EXPECT_EQ(page.Lists()[0].direct, 0) << "the radio buttons at opening time decide";
    EXPECT_EQ(page.Lists()[1].name, "x");
    EXPECT_EQ(page.Lists()[1].numbers, (std::vector<uint32_t>{42, 900}));
    page.DestroyWindow();
}

} // namespace
