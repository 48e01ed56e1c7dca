/*
 * Runs the span dialog modally under a script and checks what accepting it writes into the
 * condition. The first run checks the preselected boxes, makes picks, is turned back once for
 * missing span text and then succeeds. The stored sub-conditions are read from the same CCnt3DSpan
 * afterwards. A second run on that object checks that the dialog shows the stored picks again, so
 * the order of the two runs matters.
 */
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/Cnt3DSpanDlg.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

namespace tritest {
namespace {

using Dlg = CCnt3DSpanDlg;

bool Checked(DialogDriver& d, int id) {
    return static_cast<CButton*>(d.Item(id))->GetCheck() != 0;
}

TEST(SpanDlg, ClassPairsBoxesAndSpanValues) {
    PromptAnswerer prompts;
    auto c = Make<CCnt3DSpan>();
    auto run = [&](std::function<void(Dlg*, DialogDriver&)> script) {
        // The script has to be queued before Edit, because Edit does not return until the modal
        // dialog ends. A script that leaves the dialog open gets IDABORT, so the result check
        // fails instead of the test hanging.
        DialogDriver::OnNextModal([script](CDialog* d) {
            DialogDriver driver(d);
            script(static_cast<Dlg*>(d), driver);
            if (d->GetModalResult() == -1)
                d->EndDialog(IDABORT);
        });
        return c->Edit();
    };
    int result = run([&](Dlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 7045) && Checked(d, 7049) && Checked(d, 7053))
            << "奇数, 大数, 质数 preselected";
        EXPECT_TRUE(Checked(d, 7574) && Checked(d, 7576) && Checked(d, 7329));
        d.Click(7044);
        d.Click(7046);
        EXPECT_FALSE(Checked(d, 7045)) << "偶数 clears 奇数";
        d.Click(7061);
        d.Click(7062);
        d.Click(7577);
        d.Click(7160);
        d.Click(IDOK);
        // The refused OK leaves the dialog open with the picks made so far, which is why the same
        // script can type the text and press OK again.
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_NE(prompts.Shown().back().text.Find("没有输入或选择有效数据！"), -1);
        d.SetText(Dlg::IDC_SPAN_EDIT, "3-5");
        SaveWindowPng(dlg, "Cnt3DSpanDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* parity = Item(c.get(), 1);
    ASSERT_NE(parity, nullptr);
    EXPECT_EQ(std::vector<int>(parity->data, parity->data + parity->dataLength), (std::vector<int>{0, 1}));
    EXPECT_EQ(parity->flags, COND_ENABLED | COND_KEEP) << "items 1-3 are always kept";
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "偶");
    const SubCondition* zone = Item(c.get(), 5);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(std::vector<int>(zone->data, zone->data + zone->dataLength), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(zone->flags, COND_ENABLED);
    ASSERT_NE(Item(c.get(), 6), nullptr);
    EXPECT_EQ(Item(c.get(), 6)->extraLength, 10u);

    result = run([&](Dlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 7044) && Checked(d, 7046) && !Checked(d, 7045));
        EXPECT_TRUE(Checked(d, 7062) && Checked(d, 7577));
        EXPECT_EQ(d.Text(Dlg::IDC_SPAN_EDIT), "3-5");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
} // namespace tritest
