/*
 * Drives the two-state condition dialogs with scripted clicks and typed text, then checks which
 * sub-conditions the condition holds. Each test hands a script to EditWith, which arms it before
 * Edit opens the modal dialog; the script ends the dialog and Edit returns the modal result.
 * Refusal messages are collected by PromptAnswerer, so a test can check both how many were shown
 * and their wording.
 */
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DPrimeHe.h"
#include "conditions/three/Cnt3DTwoStateDlg.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

namespace tritest {
namespace {

using Dlg = CCnt3DTwoStateDlg;

// Edit blocks until the dialog closes, so the hook must be set first. A script that returns early,
// as a failed ASSERT makes it do, leaves the result at -1; IDABORT then ends the modal loop.
int EditWith(ICondition* c, std::function<void(Dlg*, DialogDriver&)> script) {
    DialogDriver::OnNextModal([script](CDialog* d) {
        DialogDriver driver(d);
        script(static_cast<Dlg*>(d), driver);
        if (d->GetModalResult() == -1)
            d->EndDialog(IDABORT);
    });
    return c->Edit();
}
bool Checked(DialogDriver& d, int id) {
    return static_cast<CButton*>(d.Item(id))->GetCheck() != 0;
}

TEST(TwoStateDlg, CountAndArrangementRefusalAndOk) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DBigSmall>();
    int result = EditWith(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 7580) && Checked(d, 1095)) << "保留 preselected";
        EXPECT_FALSE(d.Item(1188)->IsWindowEnabled());
        d.Click(7129);
        d.SetText(7083, "0-3");
        d.Click(1094);
        EXPECT_TRUE(d.Item(1188)->IsWindowEnabled());
        d.SetText(1098, "10");
        // This OK is refused because "10" has two places, not three. The dialog stays open, and
        // the script corrects the text in it.
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text,
                  CString("子条件[大小排列]输入错误：您输入的排列位数必须为3位！"));
        d.SetText(1098, "1*1");
        d.Click(1096);
        SaveWindowPng(dlg, "Cnt3DBigSmallDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* arrangement = Item(c.get(), 2);
    ASSERT_NE(arrangement, nullptr);
    EXPECT_EQ(DataText(arrangement), "1*1");
    EXPECT_EQ(arrangement->flags, COND_ENABLED) << "excluded";
    // The first byte is the number of patterns, then come the patterns: the star in 1*1 stands for
    // 0 or 1, which gives 101 and 111.
    EXPECT_EQ(std::vector<int>(arrangement->extra, arrangement->extra + arrangement->extraLength),
              (std::vector<int>{2, 101, 111}));
    ASSERT_NE(Item(c.get(), 1), nullptr);
}

TEST(TwoStateDlg, OddEvenRunRowStoresItsMap) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DOddEven>();
    int result = EditWith(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        d.Click(7083);
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[奇偶连]没有输入或选择有效数据！"));
        d.Click(7091);
        d.Click(7090);
        SaveWindowPng(dlg, "Cnt3DOddEvenDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* run = Item(c.get(), 3);
    ASSERT_NE(run, nullptr);
    // Byte 0 stands for state -1, byte 1 for state 0 and byte 2 for state 1, so this row allows -1
    // and 1.
    EXPECT_EQ(std::vector<int>(run->data, run->data + run->dataLength), (std::vector<int>{1, 0, 1}));
    result = EditWith(c.get(), [&](Dlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 7083) && Checked(d, 7091) && !Checked(d, 7087) && Checked(d, 7090));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(TwoStateDlg, PrimeCompositeDialogOpens) {
    auto c = Make<CCnt3DPrimeHe>();
    EditWith(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_EQ(caption, CString("质合条件设置"));
        EXPECT_EQ(d.Text(7194), "质数个数");
        EXPECT_TRUE(Checked(d, 7083)) << "item 1's 保留";
        SaveWindowPng(dlg, "Cnt3DPrimeHeDlg.png");
        d.Click(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
