/*
 * Drives the genre, shape, skip and combination dialogs through their controls and checks what
 * reaches the condition behind them. Each test makes a condition, opens the dialog on it with
 * EditWith and clicks inside the callback; the stored items are compared after EditWith has
 * returned. A PromptAnswerer lives through each test and collects the messages of refused OK
 * clicks, so its count grows step by step and the order of clicks matters. The genre and skip
 * dialogs are opened again on the same condition to see stored items come back into the controls.
 */
#include "conditions/three/Cnt3DCombination.h"
#include "conditions/three/Cnt3DCombinationDlg.h"
#include "conditions/three/Cnt3DGenre.h"
#include "conditions/three/Cnt3DGenreDlg.h"
#include "conditions/three/Cnt3DShape.h"
#include "conditions/three/Cnt3DShapeDlg.h"
#include "conditions/three/Cnt3DSkip.h"
#include "conditions/three/Cnt3DSkipDlg.h"
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/Skin.h"

namespace tritest {
namespace {

// A null item gives an empty vector, so comparing it with expected bytes ends as an ordinary
// mismatch and no null is read.
std::vector<BYTE> Data(const SubCondition* item) {
    return item ? std::vector<BYTE>(item->data, item->data + item->dataLength) : std::vector<BYTE>{};
}

// Without SUITE_DIR in the environment the skin folder stays as it is.
void UseSkin() {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
}

TEST(GenreDlg, OptionsFollowTheirBoxesAndRefusals) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DGenre>();
    int result = EditWith<CCnt3DGenreDlg>(c.get(), [&](CCnt3DGenreDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_EQ(caption, CString("类型条件设置"));
        EXPECT_TRUE(Checked(d, 1132) && Checked(d, 1143) && Checked(d, 7466) && Checked(d, 7470));
        EXPECT_FALSE(Enabled(d, 1134));
        d.Click(1131);
        EXPECT_TRUE(Enabled(d, 1135));
        EXPECT_FALSE(Enabled(d, 1136)) << "带连号 waits for 组三";
        d.Click(1135);
        EXPECT_TRUE(Enabled(d, 1136) && Checked(d, 1136) && Checked(d, 1137))
            << "the options take 组三's state";
        // Both options go off while 组三 itself stays ticked, so OK faces a type that accepts
        // nothing. The refusal keeps the dialog open and the later clicks continue from this
        // state.
        d.Click(1136);
        d.Click(1137);
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[类型]没有输入或选择有效数据！"))
            << "组三 without an option";
        // Only one option comes back. 1137 stays clear, which is why the stored map has 1 at bytes
        // 1 and 2 but 0 at byte 3.
        d.Click(1136);
        d.Click(1142);
        d.Click(7471);
        EXPECT_FALSE(Checked(d, 7470)) << "the radio pair is exclusive";
        d.Click(1144);
        SaveWindowPng(dlg, "Cnt3DGenreDlg.png");
        d.Click(IDOK);
    });
    // Item 3 is dereferenced further down, so the test stops here unless the dialog was accepted.
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(Data(Item(c.get(), 1)), (std::vector<BYTE>{0, 1, 1, 0, 0, 0, 0, 0}));
    // Item 3 holds consecutive digits at byte 0 and the opposite at byte 1, so {0, 1} is the
    // choice made with 7471.
    EXPECT_EQ(Data(Item(c.get(), 3)), (std::vector<BYTE>{0, 1}));
    EXPECT_EQ(Item(c.get(), 3)->flags & COND_KEEP, 0) << "excluded";
    // Reopened: the stored items are shown.
    EditWith<CCnt3DGenreDlg>(c.get(), [&](CCnt3DGenreDlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1131) && Checked(d, 1135) && Checked(d, 1136) && !Checked(d, 1137));
        EXPECT_TRUE(Checked(d, 7471) && Checked(d, 1144) && !Checked(d, 1143));
        d.Click(IDCANCEL);
    });
}

TEST(ShapeDlg, RowsMapsAndTheOlderProgressionLayout) {
    UseSkin();
    PromptAnswerer prompts;
    auto c = Make<CCnt3DShape>();
    AddMap(c.get(), 3, {1, 0, 1, 0, 0}); // older layout: differences 0 and 2
    int result = EditWith<CCnt3DShapeDlg>(c.get(), [&](CCnt3DShapeDlg* dlg, DialogDriver& d) {
        DialogDriver type(dlg->Page(0)), form(dlg->Page(1)), slant(dlg->Page(2));
        // Bytes 0 and 2 of the five-byte map have to arrive as the ticked boxes 7432 and 7434.
        EXPECT_TRUE(Checked(form, 7429) && !Checked(form, 7103) && Checked(form, 7432) &&
                    Checked(form, 7434));
        type.Click(1175);
        type.Click(1250);
        dlg->Tabs().SetCurSel(2);
        slant.Click(8948);
        slant.Click(7464);
        // Switches on the 斜连值 row without choosing a value, which OK refuses. The second click on
        // 7446 takes this back, and the next OK goes through.
        slant.Click(7446);
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[斜连值]没有输入或选择有效数据！"));
        slant.Click(7446);
        SaveWindowPng(dlg, "Cnt3DShapeDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(Data(Item(c.get(), 257)), (std::vector<BYTE>{0, 0, 0, 1}));
    EXPECT_EQ(Item(c.get(), 257)->format, 2);
    // The byte index is left times 4 plus right, so "22" lands at 2 * 4 + 2 = 10.
    std::vector<BYTE> combination(16, 0);
    combination[10] = 1;
    EXPECT_EQ(Data(Item(c.get(), 516)), combination) << "\"22\" is byte 10";
    // Byte 0 now belongs to -1 and difference n moves to byte n + 1, so the old bytes 0 and 2
    // become 1 and 3. No control of this page was clicked: accepting the dialog is enough to
    // convert the item.
    EXPECT_EQ(Data(Item(c.get(), 3)), (std::vector<BYTE>{0, 1, 0, 1, 0, 0})) << "saved in the current layout";
    EXPECT_EQ(Item(c.get(), 3)->format, 2);
}

TEST(SkipDlg, PagesAnyTailAndCaption) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DGSkip>();
    int result = EditWith<CCnt3DSkipDlg>(c.get(), [&](CCnt3DSkipDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_EQ(caption, CString("组选遗漏条件设置"));
        // Control numbers repeat between pages, 1058 for instance on pages 0 and 4, so each page
        // needs a driver of its own.
        DialogDriver values(dlg->Page(0)), hundreds(dlg->Page(1)), arrange(dlg->Page(4)), sum(dlg->Page(6));
        EXPECT_TRUE(Checked(hundreds, 1051) && Checked(hundreds, 1063));
        values.Click(1058);
        values.SetText(1197, "0-3");
        hundreds.Click(1046);
        hundreds.Click(1052);
        dlg->Tabs().SetCurSel(4);
        arrange.Click(1218);
        // The digits alone do not complete the row; it also needs a count box, which 1058 supplies
        // after the refusal.
        arrange.SetText(1219, "3,5");
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[任意遗漏尾]没有输入或选择有效数据！"))
            << "no count box";
        arrange.Click(1058);
        sum.Click(1038);
        // A range running backwards. The new message names the sum row, which shows that the
        // any-tail row is now accepted.
        sum.SetText(1039, "5-3");
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 2u);
        EXPECT_EQ(prompts.Shown().back().text,
                  CString("子条件[合值合值]输入错误：使用'-'符号指定范围时，前面的数字必须小于后面的数字！"));
        sum.SetText(1039, "1-2");
        SaveWindowPng(dlg, "Cnt3DSkipDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(DataText(Item(c.get(), 1)), "0-3");
    EXPECT_EQ(Data(Item(c.get(), 0x101)), (std::vector<BYTE>{0, 1}));
    ASSERT_NE(Item(c.get(), 0x403), nullptr);
    CString text;
    // The wording depends on host setting 1103, so the expected text is chosen at run time. The
    // typed "3,5" is shown as "35".
    EXPECT_EQ(c->FormatSubText(&text, Item(c.get(), 0x403))->GetString(),
              std::string(Host().config.GetValue(1103, nullptr, 0) == 1 ? "35(重复数字算1个)"
                                                                        : "35(重复数字算多个)"));
    EXPECT_EQ(Item(c.get(), 0x403)->dataLength, 68u);
    // Reopened: the any-tail row from its record, its repeat radio included.
    EditWith<CCnt3DSkipDlg>(c.get(), [&](CCnt3DSkipDlg* dlg, DialogDriver& d) {
        DialogDriver arrange(dlg->Page(4));
        EXPECT_TRUE(Checked(arrange, 1218) && Checked(arrange, 1058) && !Checked(arrange, 1057));
        EXPECT_EQ(arrange.Text(1219), "35");
        const bool once = Checked(arrange, 1132);
        // Clicks whichever radio is off. With once true that is 1133, so 1132 must go off and 1133
        // must come on.
        arrange.Click(once ? 1133 : 1132);
        EXPECT_NE(Checked(arrange, 1132), once) << "the pair is exclusive";
        EXPECT_NE(Checked(arrange, 1133), !once);
        d.Click(IDCANCEL);
    });
    auto single = Make<CCnt3DSSkip>();
    EditWith<CCnt3DSkipDlg>(single.get(), [&](CCnt3DSkipDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_EQ(caption, CString("单选遗漏条件设置"));
        d.Click(IDCANCEL);
    });
}

TEST(CombinationDlg, OpensAndLeavesTheRecord) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DSinCom>();
    int result = EditWith<CCnt3DCombinationDlg>(c.get(), [&](CCnt3DCombinationDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_EQ(caption, CString("单选组合"));
        // OK with nothing picked is refused and Cancel then closes the dialog; the item count of 0
        // checked afterwards shows that neither step stored anything.
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[奇偶+大小]没有输入或选择有效数据！"));
        SaveWindowPng(dlg, "Cnt3DSinComDlg.png");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(c->GetHeader()->header.subCount, 0);
    auto g = Make<CCnt3DGroCom>();
    EditWith<CCnt3DCombinationDlg>(g.get(), [&](CCnt3DCombinationDlg* dlg, DialogDriver&) {
        SaveWindowPng(dlg, "Cnt3DGroComDlg.png");
        dlg->EndDialog(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
