/*
 * Drives the tabbed dialogs of the by-position, sum and distance conditions and checks what
 * reaches the stored sub-conditions. Each script runs inside Edit's modal loop, working the frame
 * through the driver it is given and the pages through drivers of their own. A test edits,
 * inspects the items once Edit has returned, then reopens the same condition to see its pages
 * filled from them. A refusal shows as a modal result still at -1, and its message is checked
 * after the dialog closes.
 */
#include <gtest/gtest.h>
#include <functional>
#include "conditions/three/BitPositionPage.h"
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DBitDlg.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DDistanceDlg.h"
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/Cnt3DSumDlg.h"
#include "conditions/three/DistanceArrangePage.h"
#include "conditions/three/SumValuePage.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "platform/Controls.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/Skin.h"

namespace tritest {
namespace {

// Runs the condition's Edit with script driving the dialog; the script ends it or the dialog
// is abandoned (a failed assertion must not leave the loop running).
int EditWith(ICondition* cond, std::function<void(CTabbedConditionDlg*, DialogDriver&)> script) {
    // The folder has to be set before Edit creates the dialog; without SUITE_DIR the current
    // setting stays.
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    DialogDriver::OnNextModal([script](CDialog* d) {
        DialogDriver driver(d);
        script(static_cast<CTabbedConditionDlg*>(d), driver);
        if (d->GetModalResult() == -1)
            d->EndDialog(IDABORT);
    });
    return cond->Edit();
}

std::vector<std::string> Shown(const PromptAnswerer& prompts) {
    std::vector<std::string> texts;
    for (const UiPrompt& p : prompts.Shown())
        texts.push_back(p.text.str());
    return texts;
}

// A missing item gives an empty vector, so the comparison fails with a readable difference instead
// of reading through null.
std::vector<BYTE> Data(const SubCondition* item) {
    return item ? std::vector<BYTE>(item->data, item->data + item->dataLength) : std::vector<BYTE>{};
}

TEST(ValueDialogs, ByPositionDialogThroughItsPages) {
    auto cond = Make<CCnt3DBit>();
    PromptAnswerer prompts;
    // A fresh dialog: nothing enabled, so "加入列表" is refused; then 百位 偶数 and 十位 升码,
    // 降码 excluded are stored.
    int result = EditWith(cond.get(), [&](CTabbedConditionDlg* dlg, DialogDriver& driver) {
        CConditionPage* hundreds = dlg->Page(0);
        EXPECT_EQ(hundreds->IsDlgButtonChecked(1051) + hundreds->IsDlgButtonChecked(1063), 2u);
        EXPECT_FALSE(hundreds->GetDlgItem(1052)->IsWindowEnabled());
        EXPECT_FALSE(dlg->GetDlgItem(1093)->IsWindowEnabled()) << "the level tolerance follows 1092";
        SaveWindowPng(dlg, "Cnt3DBitDlg.png");
        driver.Click(IDOK);
        EXPECT_EQ(dlg->GetModalResult(), -1) << "refused, still open";
        // 1052 is disabled until 1046 is ticked, so these two clicks must stay in this order.
        DialogDriver(hundreds).Click(1046);
        DialogDriver(hundreds).Click(1052);
        dlg->Tabs().SetCurSel(1);
        CConditionPage* tens = dlg->Page(1);
        DialogDriver t(tens);
        t.Click(1069);
        t.Click(1070);
        t.Click(1071);
        t.Click(1074);
        driver.Click(1092);
        EXPECT_TRUE(dlg->GetDlgItem(1093)->IsWindowEnabled());
        // The second click turns 1092 off again, so the check of 1093 leaves no level tolerance
        // switched on when OK is pressed.
        driver.Click(1092);
        driver.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Shown(prompts), (std::vector<std::string>{"没有定义有效条件，无法加入条件列表！"}));
    const SubCondition* odd = Item(cond.get(), 1);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(Data(odd), (std::vector<BYTE>{0, 1}));
    EXPECT_EQ(odd->flags, COND_ENABLED | COND_KEEP);
    // Ids on the second tab start at 256: this row is 256 + 7 = 263, and the tens row below is 256
    // + 1 = 257.
    const SubCondition* rise = Item(cond.get(), 263);
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(Data(rise), (std::vector<BYTE>{1, 0, 1}));
    EXPECT_EQ(rise->flags, COND_ENABLED) << "excluded";
    const SubCondition* tensOdd = Item(cond.get(), 257);
    ASSERT_NE(tensOdd, nullptr) << "a disabled row holding a value is kept";
    EXPECT_EQ(tensOdd->flags, COND_KEEP);
    // Taken before the reopened edit, which enables one more row and is then cancelled; the count
    // must not move.
    const int stored = cond->GetHeader()->header.subCount;

    // Reopened: 偶数 is shown on the 百位 tab; an enabled digit row without text is refused
    // with the no-data message and the focus on its edit; 退出 keeps the record.
    result = EditWith(cond.get(), [&](CTabbedConditionDlg* dlg, DialogDriver& driver) {
        CConditionPage* hundreds = dlg->Page(0);
        EXPECT_EQ(hundreds->IsDlgButtonChecked(1046), 1u);
        EXPECT_EQ(hundreds->IsDlgButtonChecked(1052), 1u);
        EXPECT_TRUE(hundreds->GetDlgItem(1052)->IsWindowEnabled());
        CConditionPage* units = dlg->Page(2);
        dlg->Tabs().SetCurSel(2);
        DialogDriver(units).Click(1038);
        driver.Click(IDOK);
        EXPECT_EQ(dlg->GetModalResult(), -1);
        // The focus is waited for rather than read once, so a change that arrives through the
        // message loop after the click still counts.
        EXPECT_TRUE(driver.RunUntil([&] { return CWnd::GetFocus() == units->GetDlgItem(1039); }, 2000))
            << "focus on the empty edit";
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // One PromptAnswerer spans both edits, so the refusal of the second edit is entry 1, after the
    // one from the first.
    ASSERT_EQ(prompts.Shown().size(), 2u);
    EXPECT_EQ(prompts.Shown()[1].text.str(), "子条件[个位包含数字]没有输入或选择有效数据！");
    EXPECT_EQ(cond->GetHeader()->header.subCount, stored) << "退出 changes nothing";
}

TEST(ValueDialogs, SumDialogZoneRecordsPerZoneCount) {
    auto cond = Make<CCnt3DSum>();
    PromptAnswerer prompts;
    int result = EditWith(cond.get(), [&](CTabbedConditionDlg* dlg, DialogDriver& driver) {
        auto* values = static_cast<CSumValuePage*>(dlg->Page(0));
        EXPECT_FALSE(values->GetDlgItem(1163)->IsWindowEnabled()) << "three zones shown, disabled";
        EXPECT_TRUE(values->GetDlgItem(1165)->IsWindowVisible());
        EXPECT_FALSE(values->GetDlgItem(1166)->IsWindowVisible());
        SaveWindowPng(dlg, "Cnt3DSumDlg.png");
        auto* tab = static_cast<CTabCtrl*>(values->GetDlgItem(CSumValuePage::kZoneTab));
        tab->SetCurSel(2);  // 5分区
        // Setting the selection of a tab control from code does not send TCN_SELCHANGE, so the
        // script sends the notification itself. Without it the page would not learn of the change,
        // and the clicks below would land in the three-zone view.
        NMHDR hdr{};
        hdr.hwndFrom = tab->GetSafeHwnd();
        hdr.idFrom = CSumValuePage::kZoneTab;
        hdr.code = TCN_SELCHANGE;
        values->SendMessage(WM_NOTIFY, CSumValuePage::kZoneTab, reinterpret_cast<LPARAM>(&hdr));
        DialogDriver v(values);
        v.Click(1162);
        v.Click(1164);
        v.Click(1166);
        driver.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_EQ(cond->GetSummary(), std::string("1|0|未设置")) << "one enabled item";
    // The zone flags begin at byte 3 of the record: bytes 4 and 6 are the zones[1] and zones[3]
    // that the reopened page is asked for below.
    EXPECT_EQ(Data(Item(cond.get(), 6)), (std::vector<BYTE>{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}));

    // Reopened: the 合值 page is untouched, the record is back in the 5分区 view.
    EditWith(cond.get(), [&](CTabbedConditionDlg* dlg, DialogDriver& driver) {
        CConditionPage* tail = dlg->Page(1);
        for (int id : {1046, 1047, 1048, 1049, 1050, 1038})
            EXPECT_EQ(tail->IsDlgButtonChecked(id), 0u) << id;
        auto* values = static_cast<CSumValuePage*>(dlg->Page(0));
        // Adding the flags checks both at once: with flags of 0 or 1, the sum is 2 just when both
        // are set.
        EXPECT_EQ(values->Zone(6)->zones[1] + values->Zone(6)->zones[3], 2);
        // The zone counts share check boxes but not records, so 1162, ticked in the five-zone
        // view, is clear in the three-zone one.
        EXPECT_EQ(values->IsDlgButtonChecked(1162), 0u) << "the three-zone view shows its own record";
        driver.Click(IDCANCEL);
    });
}

TEST(ValueDialogs, DistanceDialogAnyDistanceAndTextRows) {
    auto cond = Make<CCnt3DDistance>();
    PromptAnswerer prompts;
    int result = EditWith(cond.get(), [&](CTabbedConditionDlg* dlg, DialogDriver& driver) {
        auto* arrange = static_cast<CDistanceArrangePage*>(dlg->Page(1));
        EXPECT_EQ(arrange->IsDlgButtonChecked(1133), 1u) << "1103 unset: every position counts";
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "Cnt3DDistanceDlg.png");
        DialogDriver a(arrange);
        // This row needs more than its tick and its text: OK is refused until a count box is
        // ticked as well, which is why 1059 follows the first attempt.
        a.Click(1218);
        a.SetText(1219, "2");
        driver.Click(IDOK);
        EXPECT_EQ(dlg->GetModalResult(), -1) << "no count box: no data";
        a.Click(1059);
        CConditionPage* position = dlg->Page(0);
        DialogDriver p(position);
        p.Click(1155);
        // Two digits differ by at most 9, so three positions sum to at most 27 and 30 cannot
        // occur.
        p.SetText(1156, "30");
        driver.Click(IDOK);
        EXPECT_EQ(dlg->GetModalResult(), -1) << "a sum beyond 27 is refused";
        p.SetText(1156, "8-12");
        driver.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    std::vector<std::string> texts = Shown(prompts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "子条件[任意距离]没有输入或选择有效数据！");
    // rfind with position 0 tests for a prefix, so the message must begin with the item's name and
    // the error label while the detail after them is left open.
    EXPECT_EQ(texts[1].rfind("子条件[距离和]输入错误：", 0), 0u) << texts[1];
    const SubCondition* any = Item(cond.get(), 259);
    ASSERT_NE(any, nullptr);
    // The length is checked before memcpy reads sizeof r bytes from data, so it has to be kept in
    // step with DistanceAnyRecord. The unary plus passes a temporary, as ASSERT_EQ would otherwise
    // bind a reference to the member.
    ASSERT_EQ(+any->dataLength, 100u);
    DistanceAnyRecord r;
    // Copying into a local record avoids relying on how data is aligned.
    std::memcpy(&r, any->data, sizeof r);
    // The sum is 4 when all four flags are 1: distance 2 from the typed "2", the entry of count
    // box 1059, enabled and keep.
    EXPECT_EQ(r.distances[2] + r.counts[2] + r.enabled + r.keep, 4u);
    EXPECT_EQ(DataText(Item(cond.get(), 4)), "8-12");
    EXPECT_EQ(Item(cond.get(), 4)->extraLength, 100u) << "parsed on OK";

    EditWith(cond.get(), [&](CTabbedConditionDlg* dlg, DialogDriver& driver) {
        auto* arrange = static_cast<CDistanceArrangePage*>(dlg->Page(1));
        EXPECT_STREQ(DialogDriver(arrange).Text(1219), "2");
        EXPECT_EQ(arrange->IsDlgButtonChecked(1059), 1u);
        EXPECT_EQ(arrange->IsDlgButtonChecked(1218), 1u);
        EXPECT_STREQ(DialogDriver(dlg->Page(0)).Text(1156), "8-12");
        driver.Click(IDCANCEL);
    });
}

} // namespace
} // namespace tritest
