/*
 * Drives each condition dialog through control ids and reads the outcome back from the condition's
 * stored items. A test body runs as a callback inside EditWith, where it checks the starting
 * state, makes entries the dialog refuses, corrects them and leaves with OK or Cancel. Doubles
 * stand in for message prompts, the input pad, the selection dialog and the settings, and record
 * what the dialogs ask of them. Item ids combine page and row as page * 256 + row, which is how a
 * control on a page is matched with a stored item. Several tests open the same condition a second
 * time to show that stored data reaches the controls again.
 */
#include "conditions/three2/AreaPages.h"
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/Cnt3D1DDlg.h"
#include "conditions/three2/Cnt3DAc.h"
#include "conditions/three2/Cnt3DAcDlg.h"
#include "conditions/three2/Cnt3DArea.h"
#include "conditions/three2/Cnt3DAreaDlg.h"
#include "conditions/three2/Cnt3DArrange.h"
#include "conditions/three2/Cnt3DArrangeDlg.h"
#include "conditions/three2/Cnt3DCCombo.h"
#include "conditions/three2/Cnt3DCComboDlg.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include "interfaces/Messages.h"
#include "testing/Screenshot.h"

namespace tri2test {
namespace {

// Find gives the position of the match or -1, so a part at the very start (position 0) counts too.
// The answer covers the prompts as a whole, not just the latest one.
bool Told(const PromptAnswerer& prompts, const char* part) {
    for (const UiPrompt& p : prompts.Shown())
        if (p.text.Find(part) != -1)
            return true;
    return false;
}

// Widens the bytes to int so that a failed comparison prints numbers instead of characters. A
// missing item yields an empty vector, which fails the comparison instead of dereferencing null.
std::vector<int> DataOf(const SubCondition* item) {
    return item ? std::vector<int>(item->data, item->data + item->dataLength) : std::vector<int>{};
}

// The map {0, 1, 1} with keep off has to appear as 1117 clear, 1118 and 1119 ticked, and 1020
// chosen over 1019. After the edit the same item holds {1, 0, 0} with the keep flag set.
TEST(AcDlg, LoadEditRefuseAndAccept) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCnt3DAc>();
    AddMap(c.get(), 1, {0, 1, 1}, false);
    // The flag is written straight into the stored item because box 1140 stays disabled and so
    // offers no way to set it. Accepting the dialog must carry it over, which the flag check after
    // the first edit proves.
    c->GetHeader()->items[0].flags |= COND_IN_TOLERANCE;
    int result = EditWith<CCnt3DAcDlg>(c.get(), [&](CCnt3DAcDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1139) && !Checked(d, 1117) && Checked(d, 1118) && Checked(d, 1119));
        EXPECT_TRUE(Checked(d, 1020) && !Checked(d, 1019));
        EXPECT_TRUE(Checked(d, 1140)) << "the stored tolerance flag shows";
        EXPECT_FALSE(Enabled(d, 1140)) << "but is never enabled";
        EXPECT_FALSE(d.Item(1016)->IsWindowVisible());
        // Clears the two remaining values while the row itself stays ticked, so the row has
        // nothing to store and OK is refused. The dialog stays open, which the clicks that follow
        // depend on.
        d.Click(1118);
        d.Click(1119);
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "]没有输入或选择有效数据！"));
        d.Click(1117);
        d.Click(1019);
        SaveWindowPng(dlg, "Cnt3DAcDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(DataOf(Item(c.get(), 1)), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Item(c.get(), 1)->flags & (COND_KEEP | COND_IN_TOLERANCE), COND_KEEP | COND_IN_TOLERANCE);
    result = EditWith<CCnt3DAcDlg>(c.get(), [&](CCnt3DAcDlg*, DialogDriver& d) {
        // Unticking the sole row leaves no condition at all, a different refusal from a ticked row
        // without values. OK does not close the dialog here, so the callback has to end it with
        // Cancel.
        d.Click(1139);
        EXPECT_FALSE(Enabled(d, 1117) || Enabled(d, 1019)) << "the row follows its box";
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "没有定义有效条件，无法加入条件列表！"));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Item 3 * 256 + 7 = 775 belongs to row 7 of the page with index 3, so its text has to turn up in
// field 1135 of the fourth page. Its absent keep flag must also survive the edit.
TEST(OneDDlg, PagesRowsSelectionAndRefusal) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    PadAndSelection doubles;
    auto c = Make<CCnt3D1D>();
    ASSERT_EQ(AddTyped(c.get(), 3 * 256 + 7, "1-3", false), 1);
    // 200 characters, well above the 128 that the selection dialog is given as its size, so any
    // trip through a buffer of that size would show as a shortened text.
    const std::string longText(200, '3');
    int result = EditWith<CCnt3D1DDlg>(c.get(), [&](CCnt3D1DDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 8);
        DialogDriver first(dlg->Page(0)), fourth(dlg->Page(3));
        EXPECT_TRUE(Checked(first, 1105) && Checked(first, 1109) && Checked(first, 1113) &&
                    Checked(first, 1120));
        EXPECT_TRUE(Checked(fourth, 1134) && Checked(fourth, 1137));
        EXPECT_EQ(fourth.Text(1135), "1-3");
        EXPECT_TRUE(Enabled(fourth, 1135) && !Enabled(fourth, 1130));
        // No item counts toward the tolerance: the pad stays shut.
        dlg->SendMessage(WM_INPUTHELPER, 1017, 0);
        EXPECT_TRUE(doubles.pad.m_opened.empty());
        first.Click(1104);
        first.Click(1106);
        first.Click(1129);
        first.SetText(1130, "a");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "输入错误")) << "a distance text the parser refuses";
        // A cancelled selection hands back what it got: the longer text stays whole.
        first.SetText(1130, longText.c_str());
        // An empty answer plays a cancelled selection; the later "0,2" plays an accepted one,
        // which replaces the long text in the field.
        doubles.selection.m_selectionAnswer.reset();
        first.Click(1294);
        EXPECT_EQ(doubles.selection.m_selectionKey, "ID_3D_0-9");
        EXPECT_EQ(doubles.selection.m_selectionTitle, "1D条件1D距离输入选择");
        EXPECT_EQ(doubles.selection.m_selectionSize, 128);
        EXPECT_EQ(std::string(first.Text(1130)), longText);
        doubles.selection.m_selectionAnswer = "0,2";
        first.Click(1294);
        EXPECT_EQ(first.Text(1130), "0,2");
        // This time the request goes to the page and not to the dialog. Exactly one recorded
        // opening also confirms that the earlier request left no entry behind.
        dlg->Page(0)->SendMessage(WM_INPUTHELPER, 1135, 0);
        ASSERT_EQ(doubles.pad.m_opened.size(), 1u);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT2_1D_NUM");
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 0x900);
        dlg->Tabs().SetCurSel(3);
        SaveWindowPng(dlg, "Cnt3D1DDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // Items 1 and 6 come from the rows filled in on the first page, while 775 was there before the
    // dialog opened. Accepting has to write the new rows without losing the old one.
    EXPECT_EQ(DataOf(Item(c.get(), 1)), (std::vector<int>{0, 1}));
    EXPECT_EQ(DataText(Item(c.get(), 6)), "0,2");
    EXPECT_EQ(DataText(Item(c.get(), 3 * 256 + 7)), "1-3");
    EXPECT_EQ(Item(c.get(), 3 * 256 + 7)->flags & COND_KEEP, 0);
}

// Each page contributes one typed row: item 4 from page 0, 259 = 256 + 3 from page 1 and 517 = 2 *
// 256 + 5 from page 2.
TEST(ArrangeDlg, TypedRowsPadKeysAndAccept) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    PadAndSelection doubles;
    auto c = Make<CCnt3DArrange>();
    int result = EditWith<CCnt3DArrangeDlg>(c.get(), [&](CCnt3DArrangeDlg* dlg, DialogDriver& d) {
        const char* titles[4] = {"按位", "位和", "位合", "位差"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(TabText(dlg->Tabs(), i), titles[i]);
        DialogDriver digits(dlg->Page(0)), sums(dlg->Page(1)), tails(dlg->Page(2));
        digits.Click(1123);
        // Two patterns on separate lines. The star takes each of 0, 1 and 2, so 2*0 covers 200,
        // 210 and 220, and 111 adds a fourth. The stored text keeps the line break as typed.
        digits.SetText(1004, "2*0\r\n111");
        dlg->Page(0)->SendMessage(WM_INPUTHELPER, 1004, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT2_ARRANGE_DZXARRANGE");
        EXPECT_EQ(doubles.pad.m_keys, "大=2 中=1 小=0 *=* ,=, ");
        EXPECT_EQ(doubles.pad.m_separator, ",/3");
        // Puts the double back to closed, so that the request for 1177 starts from the same state
        // as the first one.
        doubles.pad.m_open = FALSE;
        dlg->Page(1)->SendMessage(WM_INPUTHELPER, 1177, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keySet, 0x1200);
        sums.Click(1176);
        // No answer was set beforehand, so the "1,2" that lands in 1177 is the one the selection
        // double gives by default.
        sums.Click(1304);
        EXPECT_EQ(doubles.selection.m_selectionSize, 256);
        EXPECT_EQ(sums.Text(1177), "1,2");
        tails.Click(1090);
        // Two digits where the row demands three. The refusal keeps the dialog open and the rows
        // on the other pages as they are, so correcting this one field is enough for the second
        // OK.
        tails.SetText(1091, "12");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "您输入的排列位数必须为3位！"));
        tails.SetText(1091, "820");
        dlg->Tabs().SetCurSel(2);
        SaveWindowPng(dlg, "Cnt3DArrangeDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(DataText(Item(c.get(), 4)), "2*0\r\n111");
    EXPECT_EQ(Item(c.get(), 4)->extraLength, 20u) << "200, 210, 220 from 2*0 and 111";
    EXPECT_EQ(DataText(Item(c.get(), 259)), "1,2");
    EXPECT_EQ(DataText(Item(c.get(), 517)), "820");
}

// Typed symbols pass through three forms: letters from ToLetters, full-width text in the list, and
// byte codes in the stored item.
TEST(CComboDlg, InputBecomesRowsAndRowsComeBack) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    PadAndSelection doubles;
    EXPECT_EQ(std::string(CCnt3DCComboDlg::ToLetters("01d*")), "HIKA");
    auto c = Make<CCnt3DCCombo>();
    int result = EditWith<CCnt3DCComboDlg>(c.get(), [&](CCnt3DCComboDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1418) && Checked(d, 1416));
        // Box 1421 switches the splitting into rows. Its initial state is not assumed; the test
        // first brings it to off, so that the later click is certain to turn it on.
        if (Checked(d, 1421))
            d.Click(1421);
        d.SetText(1018, "奇大0,偶小1");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1) << "without 分行处理 one item";
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(0, 3), "奇大０,偶小１");
        d.Click(1421);
        EXPECT_EQ(doubles.settings.GetValue(1104, nullptr, 0), 1);
        // With splitting on, the comma separates two items, which raises the list from one to
        // three. The numbering continues from the rows already there, hence the 3 in the name of
        // the last one.
        d.SetText(1018, "01d,奇大０偶");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(1, 3), "０１Ｄ");
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(2, 3), "奇大０") << "the fourth symbol is dropped";
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(2, 2), "自定义组合3");
        dlg->SendMessage(WM_INPUTHELPER, 1018, 0);
        EXPECT_EQ(doubles.pad.m_opened.back().keyword, "TRISIFT_CUSTOMCOMBO_ARANGE");
        EXPECT_EQ(doubles.pad.m_separator, ",/6");
        // Empty input is refused with a prompt and adds no row; the stored count is still 3 after
        // OK.
        d.SetText(1018, "");
        dlg->List().OnAdd();
        EXPECT_TRUE(Told(prompts, "条件输入不正确！"));
        SaveWindowPng(dlg, "Cnt3DCComboDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    // Item 1 is the second list row, 01d. The last three bytes are the letters from ToLetters
    // counted from A: H = 7, I = 8, K = 10.
    EXPECT_EQ(DataOf(&c->GetHeader()->items[1]), (std::vector<int>{1, 1, 1, 0, 3, 0, 0, 0, 7, 8, 10}));
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "奇大０,偶小１");
    result = EditWith<CCnt3DCComboDlg>(c.get(), [&](CCnt3DCComboDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(1, 3), "０１Ｄ");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Covers two kinds of page: those with fixed rows, whose labels show the zone split in force, and
// the two list pages, whose typed lines become list rows. The order matters, since later checks
// rely on rows added earlier.
TEST(AreaDlg, SplitPagesListPagesAndReopening) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    PadAndSelection doubles;
    // Both parsers get the same splits, so the labels checked below do not depend on which of them
    // the dialog reads.
    for (CParse* p : {&Host().parseMain, &Host().parseAlt})
        p->SetDigitGroups("01234,56789", "012,3456,789", "01,234,567,89", "01,23,45,67,89");
    auto c = Make<CCnt3DArea>();
    int result = EditWith<CCnt3DAreaDlg>(c.get(), [&](CCnt3DAreaDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->Tabs().GetItemCount(), 6);
        DialogDriver two(dlg->Page(0)), three(dlg->Page(1));
        EXPECT_EQ(two.Text(1083), "当前的二分区设置：A区 01234，B区 56789");
        EXPECT_EQ(three.Text(1083), "当前的三分区设置：A区 012，B区 3456，C区 789");
        three.Click(1080); // shape row without a box
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "]没有输入或选择有效数据！"));
        // Box 1097 belongs to the shape value 1080 chosen above. With it ticked the row is
        // complete and no longer blocks OK.
        three.Click(1097);
        two.Click(1059);
        EXPECT_TRUE(Enabled(two, 1063) && Enabled(two, 1315) && Enabled(two, 1080));
        two.SetText(1063, "1*2");
        dlg->Page(0)->SendMessage(WM_INPUTHELPER, 1063, 0);
        EXPECT_EQ(doubles.pad.m_keys, "A=1 B=2 *=* ");
        two.Click(1059);
        EXPECT_FALSE(Enabled(two, 1063) || Enabled(two, 1315) || Enabled(two, 1070) || Enabled(two, 1080));
        EXPECT_EQ(two.Text(1063), "1*2") << "the text is kept";
        // Ticks the row again, so that the final OK meets an enabled row with the kept text 1*2.
        two.Click(1059);

        // The casts rely on the page order: indexes 4 and 5 must be list pages, because
        // static_cast makes no check at run time.
        auto* groups = static_cast<CAreaListPage*>(dlg->Page(4));
        auto* combos = static_cast<CAreaListPage*>(dlg->Page(5));
        DialogDriver g(groups), k(combos);
        // The first line is stored in a uniform form: spaces become slashes, the comma inside a
        // zone goes, and 0-2 is written out as 012. The second line has digit 1 in both zones. The
        // third is not reached, so one row results.
        g.SetText(1103, "0 1 2,3=0-2\r\n01/12=1\r\n45=1");
        groups->List().OnAdd();
        ASSERT_EQ(groups->List().GetItemCount(), 1) << "the second line is refused and ends the building";
        EXPECT_EQ(groups->List().GetListCtrl()->GetItemText(0, 3), "0/1/23=012");
        g.SetText(1103, "01/23=3");
        groups->List().OnAdd();
        EXPECT_EQ(groups->List().GetItemCount(), 1);
        // The choice goes into setting 1103 at the click, without waiting for OK. Rows added
        // afterwards have the mark in column 4 that later appears as countOnce.
        k.Click(7491);
        EXPECT_EQ(doubles.settings.GetValue(1103, nullptr, 0), 1);
        k.SetText(1018, "01/23=210\r\n789=300,300");
        combos->List().OnAdd();
        ASSERT_EQ(combos->List().GetItemCount(), 2);
        EXPECT_TRUE(combos->List().GetListCtrl()->GetCheck(0, 4)) << "算1个";
        // This input and the two after it are refused whole: four zones, an empty pattern between
        // two commas, and a list of ten patterns with 03 and 3000 among them. The count therefore
        // stays at 2.
        k.SetText(1018, "012/3/4/5=300");
        combos->List().OnAdd();
        k.SetText(1018, "01/23=210,,120");
        combos->List().OnAdd();
        k.SetText(1018, "0/1/2=111,120,102,210,201,3,03,021,012,3000");
        combos->List().OnAdd();
        EXPECT_EQ(combos->List().GetItemCount(), 2);
        // Ten patterns again, one above the nine that the prompt allows.
        k.SetText(1018, "0/1/2=111,120,102,210,201,3,030,003,021,012");
        combos->List().OnAdd();
        EXPECT_EQ(combos->List().GetItemCount(), 2);
        EXPECT_TRUE(Told(prompts, "最多只能输入9种"));
        dlg->Tabs().SetCurSel(5);
        SaveWindowPng(dlg, "Cnt3DAreaDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 267), "A");
    // Both combination rows share id 1281 = 5 * 256 + 1, so they are counted by walking the items;
    // a lookup by id hands back just one of them.
    int rows = 0;
    for (int i = 0; i < c->GetHeader()->header.subCount; ++i)
        rows += c->GetHeader()->items[i].id == 1281;
    EXPECT_EQ(rows, 2);
    const SubCondition* first = Item(c.get(), 1281);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dataLength, 300u);
    AreaBlob blob;
    // Copies the bytes into a real AreaBlob, which avoids reading its fields through a pointer
    // into byte storage of unknown alignment.
    std::memcpy(&blob, first->data, sizeof blob);
    EXPECT_EQ(blob.zoneCount, 2);
    EXPECT_EQ(blob.patternCount, 1);
    EXPECT_EQ(blob.patterns[0], 210);
    EXPECT_EQ(blob.countOnce, 1);
    EXPECT_STREQ(blob.text, "01/23=210");
    EXPECT_STREQ(*c->Describe(&text, 1281), "01/23=210 (重复数字算1个)");

    result = EditWith<CCnt3DAreaDlg>(c.get(), [&](CCnt3DAreaDlg* dlg, DialogDriver& d) {
        auto* combos = static_cast<CAreaListPage*>(dlg->Page(5));
        ASSERT_EQ(combos->List().GetItemCount(), 2) << "two 1281 rows reopen in stored order";
        EXPECT_EQ(combos->List().GetListCtrl()->GetItemText(1, 3), "789=300,300");
        DialogDriver three(dlg->Page(1));
        EXPECT_TRUE(Checked(three, 1080) && Checked(three, 1097) && Enabled(three, 1097));
        DialogDriver k(combos);
        // The setting changes to 2 before Cancel is clicked, so cancelling concerns the
        // condition's rows and not this choice.
        k.Click(7496);
        EXPECT_EQ(doubles.settings.GetValue(1103, nullptr, 0), 2);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
} // namespace tri2test
