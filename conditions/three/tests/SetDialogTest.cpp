#include "conditions/three/Cnt3DCodeGroup.h"
#include "conditions/three/Cnt3DCodeGroupDlg.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/Skin.h"

namespace tritest {
namespace {

void UseSkin() {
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
        EXPECT_EQ(dlg->List().GetItemCount(), 0) << "a line without counts and no count button builds nothing";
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
        dlg->Tabs().SetCurSel(1);
        d.SetText(8394, "9");
        d.SetText(1039, "3");
        d.Click(1132);
        EXPECT_FALSE(Checked(d, 1133));
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(list->GetItemText(2, 3), "9");
        SaveWindowPng(dlg, "Cnt3DCodeGroupDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    CString text;
    EXPECT_EQ(c->FormatSubText(&text, &c->GetHeader()->items[0])->GetString(), std::string("123=12(重复数字算多个)"));
    EXPECT_EQ(c->FormatSubText(&text, &c->GetHeader()->items[2])->GetString(), std::string("9=3(重复数字算1个)"));
    EXPECT_STREQ(c->GetHeader()->items[1].name, "号码组2");
    // Reopened: the rows come back in order.
    EditWith<CCnt3DCodeGroupDlg>(c.get(), [&](CCnt3DCodeGroupDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(dlg->List().GetListCtrl()->GetItemText(2, 4), "3");
        d.Click(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
