/*
 * Drives the dialog of CCnt3DGall the way a user would and checks what its pages build, refuse,
 * show and save. EditWith opens the dialog on a condition and hands the lambda the dialog and a
 * driver; the lambda types text through Add, reads built rows through Row and leaves with IDOK or
 * IDCANCEL. After IDOK the tests read the saved sub-conditions back from the same condition
 * object. Prompt answers and modal callbacks have to be queued before the step that raises them. A
 * row's map is indexed by the three-digit number, so index 21 stands for 021.
 */
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/Cnt3DGallDlg.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/PadDoubles.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "interfaces/Messages.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/Skin.h"

namespace tritest {
namespace {

using Dlg = CCnt3DGallDlg;

// Without SUITE_DIR in the environment the skin folder is left as it was, so the tests still run
// outside the suite.
void UseSkin() {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
}

// The cast is unchecked: use it only on pages whose list items are CGallSubData, and only for a
// row that Add has reported.
const CGallSubData* Row(CGallListPage* page, int row) {
    return static_cast<const CGallSubData*>(page->List().GetItem(row));
}

// Adds the typed text on a page through its list window; the rows it has afterwards.
int Add(CGallListPage* page, const char* text) {
    // SetText replaces what an earlier call typed. OnAdd is called directly, so no button is
    // involved, and a refused text shows up as an unchanged row count.
    DialogDriver(page).SetText(int(page->InputId()), text);
    page->List().OnAdd();
    return page->List().GetItemCount();
}

// Covers the three kinds of piece, a digit, a pair and a pattern with *, then the refusals, and
// finally the filtering done by a saved row.
TEST(GallDlg, CombinedInputCounts) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DGall>();
    int result = EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        CGallListPage* combo = dlg->ListPage(0x001);
        ASSERT_EQ(Add(combo, "1,2=1"), 1);
        const CGallSubData* r = Row(combo, 0);
        // Expected entries for the pieces 1 and 2: each digit of the number that equals a piece
        // adds one. 112 gives 1+1+1 = 3, 123 gives 2, 134 gives 1 and 345 gives 0.
        struct Count {
            int number, count;
        } counts[] = {{112, 3}, {123, 2}, {345, 0}, {134, 1}};
        for (const Count& k : counts)
            EXPECT_EQ(r->r.map[k.number], k.count) << k.number;
        EXPECT_STREQ(r->r.text, "1,2=1");
        ASSERT_EQ(Add(combo, "12=1"), 2);
        // A pair counts in either order and over any two places: the 2 of 211 meets each of its
        // two 1s, giving 2, while 123 holds the pair once.
        EXPECT_EQ(Row(combo, 1)->r.map[211], 2);
        EXPECT_EQ(Row(combo, 1)->r.map[123], 1);
        ASSERT_EQ(Add(combo, "1*3"), 3);
        // The * of 1*3 stands for each digit, so 103, 113 up to 193 are entered and the other 990
        // entries stay 0.
        int entered = 0;
        for (int n = 0; n < 1000; ++n)
            entered += Row(combo, 2)->r.map[n] != 0;
        EXPECT_EQ(entered, 10);
        EXPECT_EQ(Row(combo, 2)->r.map[193], 1);
        // A piece typed without = gets the counts 1,2,3 added to its text, where the earlier rows
        // kept their typed =1.
        EXPECT_STREQ(Row(combo, 2)->r.text, "1*3=1,2,3");
        EXPECT_EQ(Add(combo, "1*"), 3) << "a two-character piece with * is refused";
        EXPECT_EQ(Add(combo, "1234"), 3) << "a piece longer than three";
        SaveWindowPng(dlg, "Cnt3DGallDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The first item passes exactly the numbers of count 1.
    auto filter = Make<CCnt3DGall>();
    // Only the first saved item is copied into a fresh condition. The dialog saved three rows, and
    // the other two would also decide which numbers pass.
    CGallSubData first;
    ASSERT_TRUE(CCnt3DGall::ReadRecord(&c->GetHeader()->items[0], &first));
    EXPECT_EQ(c->GetHeader()->items[0].format, 2);
    EXPECT_STREQ(c->GetHeader()->items[0].name, "组合输入1");
    int k = 1;
    SubCondition* item = filter->AddSubCondition(0x001, &k);
    // The format has to name the layout that Store writes; 2 is also what the dialog gave the
    // saved item.
    item->format = 2;
    item->dataLength = DWORD(first.Store(&item->data));
    std::vector<bool> pass = Passed(filter.get());
    // With =1 the row accepts a count of exactly 1, so 134 passes while 112 (3), 123 (2) and 345
    // (0) fail.
    EXPECT_TRUE(pass[134] && !pass[112] && !pass[123] && !pass[345]);
}

TEST(GallDlg, PairsPositionsAndProcessing) {
    PromptAnswerer prompts;
    // Answers the question raised by the first Add below: its pieces have three characters on a
    // page of pairs, and Yes cuts 123 to 12 and 456 to 45.
    prompts.Queue(IDYES);
    auto c = Make<CCnt3DGall>();
    EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        CGallListPage* pairs = dlg->ListPage(0x201);
        DialogDriver p(pairs);
        // The state of a page nobody has touched. The rows built below depend on these defaults,
        // so a changed default shows here first.
        EXPECT_TRUE(Checked(p, 7104) && Checked(p, 7105) && Checked(p, 7106));
        EXPECT_TRUE(!Checked(p, 1153) && Checked(p, 1149) && Checked(p, 1151));
        p.Click(1291); // 分行处理: each piece a row
        ASSERT_EQ(Add(pairs, "123\r\n456"), 2);
        EXPECT_EQ(prompts.Shown().size(), 1u) << "asked once per build";
        EXPECT_STREQ(Row(pairs, 0)->r.text, "12");
        EXPECT_STREQ(Row(pairs, 1)->r.text, "45");
        // Index 21 is the number 021, whose last two digits read 2 then 1, the reverse of the
        // typed 12.
        EXPECT_EQ(Row(pairs, 0)->r.map[21], 1) << "both orders";
        EXPECT_EQ(pairs->List().GetListCtrl()->GetItemText(0, 4), "123");
        EXPECT_EQ(pairs->List().GetListCtrl()->GetItemText(0, 5), "百十|十个|百个");
        // The single character 1 is too short for a pair, so the build asks again; after No the
        // count stays at 2.
        prompts.Queue(IDNO);
        EXPECT_EQ(Add(pairs, "1"), 2) << "declined: nothing built";
        // The second click on 1291 takes back the one above, so that the two lines are joined and
        // not split into rows.
        p.Click(1291);
        p.Click(1290); // 单行处理: the lines become one row
        ASSERT_EQ(Add(pairs, "12\r\n34"), 3);
        EXPECT_STREQ(Row(pairs, 2)->r.text, "12,34");
        // 单码 on 个 only, digits 3 and 5.
        CGallListPage* digits = dlg->ListPage(0x101);
        DialogDriver dp(digits);
        // The two clicks drop the first two positions and leave 个. The typed 5 3 then comes back
        // sorted and joined by a comma.
        dp.Click(7101);
        dp.Click(7102);
        ASSERT_EQ(Add(digits, "5 3"), 1);
        EXPECT_STREQ(Row(digits, 0)->r.text, "3,5");
        EXPECT_EQ(digits->List().GetListCtrl()->GetItemText(0, 4), "个");
        // Clicking 7103 takes away the last position left, and a row without a position cannot be
        // built.
        dp.Click(7103);
        EXPECT_EQ(Add(digits, "7"), 1) << "no position: refused";
        // 胆码排列: "1*2 3" leaves four characters; Yes keeps 1*2.
        CGallListPage* arrange = dlg->ListPage(0x301);
        DialogDriver(arrange).Click(1290);
        // The answer must be queued before Add, which raises the question while it builds.
        prompts.Queue(IDYES);
        ASSERT_EQ(Add(arrange, "1*2 3"), 1);
        EXPECT_STREQ(Row(arrange, 0)->r.text, "1*2");
        // 152 is 1*2 with 5 in place of the *; the leftover 3 has no part in the row.
        EXPECT_EQ(Row(arrange, 0)->r.map[152], 1);
        // 胆合跨: A radios and 保留 chosen, every item off.
        CConditionPage* sums = dlg->Page(5);
        DialogDriver s(sums);
        EXPECT_TRUE(Checked(s, 9135) && Checked(s, 9140) && Checked(s, 9144) && Checked(s, 9159) &&
                    Checked(s, 9161));
        EXPECT_FALSE(Checked(s, 9129) || Checked(s, 7105) || Checked(s, 9146));
        // The choice 9135 starts disabled although it is checked, and becomes available once the
        // item has been switched on by the clicks below.
        EXPECT_FALSE(Enabled(s, 9135));
        s.Click(9129);
        s.Click(9136);
        EXPECT_TRUE(Enabled(s, 9135));
        d.Click(IDOK);
    });
    // Item is looked up after the dialog has closed with IDOK, since the page's choices are read
    // from the saved condition here and not from the controls.
    const SubCondition* sum = Item(c.get(), 0x401);
    ASSERT_NE(sum, nullptr);
    // The vector is built from dataLength, so a wrong length fails as well as a wrong byte.
    EXPECT_EQ(std::vector<BYTE>(sum->data, sum->data + sum->dataLength), (std::vector<BYTE>{0, 1}));
    CString text;
    const SubCondition* digits = Item(c.get(), 0x101);
    ASSERT_NE(digits, nullptr);
    // The saved item's text writes the position as 个位 in brackets, while the list column above
    // shows only 个.
    EXPECT_EQ(c->FormatSubText(&text, digits)->GetString(), std::string("3,5(个位)"));
}

TEST(GallDlg, PatternSelection) {
    // Has to run before the dialog is created, because the window is drawn and saved as a picture
    // below.
    UseSkin();
    PromptAnswerer prompts;
    CGallArrangeSelectDlg* shown = nullptr;
    // DoModal does not return until the dialog closes, so the checks are registered beforehand and
    // run while it is open. The callback must end the dialog itself.
    DialogDriver::OnNextModal([&](CDialog* d) {
        auto* dlg = static_cast<CGallArrangeSelectDlg*>(d);
        shown = dlg;
        // The column is the digit plus two: 3 for the 1 of 1**, and 4 for the 2 in the click
        // below.
        EXPECT_TRUE(dlg->CellChecked(0, 1, 3)) << "1** preselected";
        EXPECT_FALSE(dlg->CellChecked(0, 2, 3));
        // Row 0 is the heading, and clicking it sets rows 1 to 10 of that column together.
        dlg->ClickCell(1, 0, 4); // AB* column of 2: every x2*
        EXPECT_TRUE(dlg->CellChecked(1, 1, 4) && dlg->CellChecked(1, 10, 4));
        // The second click clears the column again; otherwise the result would also list the x2*
        // patterns.
        dlg->ClickCell(1, 0, 4);
        SaveWindowPng(dlg, "CGallArrangeSelectDlg.png");
        DialogDriver(dlg).Click(IDOK);
    });
    CGallArrangeSelectDlg dlg("1**,123");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Proves that the callback ran, without which none of its checks would have been made.
    EXPECT_NE(shown, nullptr);
    // The full number 123 has no * and so no cell to check; only 1** comes back.
    EXPECT_EQ(dlg.Result(), CString("1**"));
    DialogDriver::OnNextModal([&](CDialog* d) {
        static_cast<CGallArrangeSelectDlg*>(d)->SetAll(false);
        DialogDriver(d).Click(IDOK);
    });
    // Clearing every cell and pressing OK is a valid answer: DoModal still returns IDOK, and the
    // result is an empty text.
    CGallArrangeSelectDlg empty("1**");
    ASSERT_EQ(empty.DoModal(), IDOK);
    EXPECT_EQ(empty.Result(), CString());
}

// Stored rows come back with their records, older ones converted.
TEST(GallDlg, StoredRowsReopen) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DGall>();
    // Builds a record of the older layout by hand: one byte per number in the first 1000, here
    // 005, then the text from offset 1000, then single option bytes.
    std::vector<BYTE> old(1280, 0);
    old[5] = 1;
    std::strcpy(reinterpret_cast<char*>(old.data() + 1000), "5");
    old[1258] = 1;
    old[1264] = old[1268] = 1;
    AddMap(c.get(), 0x101, old);
    // Item returns a const pointer, so the cast is needed to mark the record as format 1 before
    // the dialog reads it.
    const_cast<SubCondition*>(Item(c.get(), 0x101))->format = 1;
    EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        CGallListPage* digits = dlg->ListPage(0x101);
        ASSERT_EQ(digits->List().GetItemCount(), 1);
        EXPECT_EQ(digits->List().GetListCtrl()->GetItemText(0, 3), "5");
        EXPECT_EQ(digits->List().GetListCtrl()->GetItemText(0, 4), "个");
        // Nothing is edited; pressing OK alone is enough to rewrite the 1280-byte record in the
        // longer layout checked below.
        d.Click(IDOK);
    });
    const SubCondition* item = Item(c.get(), 0x101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->format, 2) << "saved again in the current layout";
    EXPECT_EQ(item->dataLength, 5107u);
}

} // namespace
} // namespace tritest

namespace tritest {
namespace {

// The pad of each list page: keyword, keys and separator.
TEST(GallDlg, ListPagePads) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DGall>();
    EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        // Each entry of keys is a key, an equals sign and the text it types. On the 0x101 page a
        // digit key types its own comma, as in 0=,0, so that page needs no separator.
        struct Pad {
            int id;
            const char* keyword;
            const char* keys;
            const char* separator;
        } pads[] = {
            {0x001, "TRISIFT_GALL_COMBO", "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 *=* ,=, ;=; === 行=\r\n ",
             ""},
            {0x101, "TRISIFT_GALL_SINGLE",
             "0=,0 1=,1 2=,2 3=,3 4=,4 5=,5 6=,6 7=,7 8=,8 9=,9 ,=, ;=; 行=\r\n ", ""},
            {0x201, "TRISIFT_GALL_DOUBLE", "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 ,=, ;=; 行=\r\n ", ",/2"},
            {0x501, "TRISIFT_GALL_SINDOUBLE", "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 ,=, ;=; 行=\r\n ",
             ",/2"},
            {0x301, "TRISIFT_GALL_ARRANGE", "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 *=* ,=, ;=; 行=\r\n ",
             ",/3"},
        };
        for (const Pad& p : pads) {
            SCOPED_TRACE(p.keyword);
            // Fresh doubles for each page, so the recorded openings belong to this page alone;
            // leaving the loop body puts the application's pointers back.
            PadAndSelection doubles;
            CGallListPage* page = dlg->ListPage(p.id);
            page->SendMessage(WM_INPUTHELPER, WPARAM(page->InputId()), 0);
            EXPECT_EQ(doubles.pad.Last().keyword, p.keyword);
            EXPECT_EQ(doubles.pad.Last().keySet, 0);
            EXPECT_EQ(doubles.pad.m_keys, p.keys);
            EXPECT_EQ(doubles.pad.m_separator, p.separator);
            EXPECT_EQ(doubles.pad.LastShow(), 5);
            page->SendMessage(WM_INPUTHELPER, WPARAM(page->InputId()), 0);
            EXPECT_EQ(doubles.pad.m_opened.size(), 1u) << "nothing while the pad is open";
        }
        // 单码's 选: the selection with its key, title and buffer.
        PadAndSelection doubles;
        // The fixed answer of the selection double, 1,2, has to arrive in the page's input 1293.
        DialogDriver(dlg->ListPage(0x101)).Click(1238);
        EXPECT_EQ(doubles.selection.m_selectionKey, "ID_3D_0-9");
        EXPECT_EQ(doubles.selection.m_selectionTitle, "胆码条件单码输入选择");
        EXPECT_EQ(doubles.selection.m_selectionSize, 128);
        EXPECT_STREQ(DialogDriver(dlg->ListPage(0x101)).Text(1293), "1,2");
        d.Click(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
