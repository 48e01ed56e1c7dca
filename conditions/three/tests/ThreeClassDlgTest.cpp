/*
 * Drives the three-class dialog through its control ids and checks what OK writes into the
 * condition behind it. EditWith runs the lambda on the open dialog and returns the button that
 * closed it. The condition outlives the dialog, so a second EditWith shows whether the stored
 * items come back into the controls. Refusal texts are collected by PromptAnswerer.
 */
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3DDzx.h"
#include "conditions/three/Cnt3DThreeClassDlg.h"
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "testing/Screenshot.h"

namespace tritest {
namespace {

using Dlg = CCnt3DThreeClassDlg;

TEST(ThreeClassDlg, ShapesRefusalAndOk) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DDzx>();
    int result = EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        EXPECT_FALSE(Checked(d, 7236));
        EXPECT_TRUE(Checked(d, 7582));
        EXPECT_FALSE(d.Item(1004)->IsWindowEnabled());
        d.Click(7236);
        d.SetText(1004, "1-2");
        d.Click(7466);
        d.Click(Dlg::IDC_SHAPE_A);
        d.Click(Dlg::IDC_SHAPE_C);
        d.Click(7591);
        // 22* fixes the counts 2 and 2, which already make 4 for a three-digit number, so no third
        // count fits. In 21* the star can only be 0, which gives 210.
        d.SetText(7093, "22*");
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text,
                  CString("子条件[组选排列]输入错误：您输入的排列个数总和必须等于奖号位数！"));
        d.SetText(7093, "21*");
        d.Click(7094);
        SaveWindowPng(dlg, "Cnt3DDzxDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* shape = Item(c.get(), 4);
    ASSERT_NE(shape, nullptr);
    // In this class shape A has the value 3 and C the value 1, so ticking A and C sets bytes 2 and
    // 0.
    EXPECT_EQ(std::vector<int>(shape->data, shape->data + shape->dataLength), (std::vector<int>{1, 0, 1}))
        << "byte 0 is shape C";
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 4), "C,A");
    const SubCondition* group = Item(c.get(), 6);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->flags, COND_ENABLED) << "excluded";
    // The parsed list holds 16-bit numbers, low byte first: 1, 0 is the length 1 and 210, 0 is the
    // group 210.
    EXPECT_EQ(std::vector<int>(group->extra, group->extra + group->extraLength),
              (std::vector<int>{1, 0, 210, 0}));

    result = EditWith<Dlg>(c.get(), [&](Dlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, Dlg::IDC_SHAPE_C) && Checked(d, Dlg::IDC_SHAPE_A) &&
                    !Checked(d, Dlg::IDC_SHAPE_B));
        EXPECT_EQ(d.Text(7093), "21*");
        EXPECT_TRUE(Checked(d, 7094) && !Checked(d, 7592));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(ThreeClassDlg, RouteDialogOpensWithItsControls) {
    auto c = Make<CCnt3D012>();
    EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_EQ(caption, CString("012路条件设置"));
        EXPECT_EQ(d.Text(1007), "0路个数");
        EXPECT_EQ(d.Text(Dlg::IDC_LEVEL_BOX), "本级容错:");
        ASSERT_NE(d.Item(Dlg::IDC_CHART), nullptr);
        EXPECT_TRUE(d.Item(Dlg::IDC_CHART)->IsWindowVisible()) << "the chart button opens the chart";
        d.Click(Dlg::IDC_CHART); // a host without the chart component: nothing opens, nothing breaks
        SaveWindowPng(dlg, "Cnt3D012Dlg.png");
        d.Click(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
