/*
 * Runs the modal selection dialog through the public functions interface and checks what comes
 * back in the caller's text buffer. InputSelectionDialog blocks until the dialog closes, so each
 * test first registers a handler with DialogDriver::OnNextModal; the handler inspects the dialog,
 * clicks in it and must end it with OK or Cancel. The buffer carries data both ways: its text
 * ticks the items on opening, and OK writes the ticked items back, while Cancel leaves it alone.
 */
#include <gtest/gtest.h>
#include <cstring>
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/pubfunc/InputSelectDlg.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

using zovother::CInputSelectDlg;

namespace {

// Public functions on a three-digit host whose configuration folder holds the shipped tables.
class InputSelectDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* suite = std::getenv("SUITE_DIR");
        ASSERT_NE(suite, nullptr) << "the shipped tables are read from the suite folder";
        host.m_config.ConfigFolder() = FromOsPath(std::string(suite) + "/Config/").str();
        ComponentKey key = PubFuncComponentKey();
        ASSERT_EQ(zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&pub)), 1);
        pub->Initialize(&host);
    }
    // The component is released before the host is unbound, and the host itself, a member, goes
    // later still.
    void TearDown() override {
        zovother::ReleaseServiceObject(reinterpret_cast<void**>(&pub));
        zovother::ServicesApp().BindHost(nullptr);
    }
    // Declared first, it is constructed before the other members and destroyed after them.
    PromptAnswerer unexpected;  // no real message box ever blocks a run
    servicesfake::FakeHost host;
    IZovPubFunc* pub = nullptr;
};

CBaseListCtrl* List(CDialog* dlg, int id) { return static_cast<CBaseListCtrl*>(dlg->GetDlgItem(id)); }

// A user's click on the text of a cell.
void ClickCell(CDialog* dlg, int listId, int row, int column) {
    CRect cell;
    ASSERT_TRUE(List(dlg, listId)->GetSubItemRect(row, column, LVIR_BOUNDS, cell));
    DialogDriver(dlg).ClickAt(listId, cell.right - 4, cell.CenterPoint().y);
}

}  // namespace

TEST_F(InputSelectDlgTest, DigitsTickedFromTheTextAndReturnedUnchanged) {
    // Both flags start at the opposite of what is expected, so a handler that never ran fails the
    // test.
    bool one = false, two = true;
    CString title;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dlg->GetWindowText(title);
        one = List(dlg, CInputSelectDlg::IDC_ITEMS)->GetCheck(1, 3);  // item 1: row 1, column 3
        two = List(dlg, CInputSelectDlg::IDC_ITEMS)->GetCheck(1, 4);
        SaveWindowPng(dlg, "services_input_select.png");
        DialogDriver(dlg).Click(IDOK);
    });
    char text[128] = "1,3,5";
    EXPECT_EQ(pub->InputSelectionDialog("ID_3D_0-9", "跨度条件跨度数字输入选择", text, sizeof text), 1);
    EXPECT_STREQ(title, "跨度条件跨度数字输入选择");
    EXPECT_TRUE(one);
    EXPECT_FALSE(two);
    EXPECT_STREQ(text, "1,3,5");
}

TEST_F(InputSelectDlgTest, GroupClicksTickAndUntick) {
    std::vector<std::string> afterClicks;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* select = static_cast<CInputSelectDlg*>(dlg);
        // Column 0 of the group list is no group, so group 4 of the model is found in column 5.
        ClickCell(dlg, CInputSelectDlg::IDC_GROUPS, 0, 5);  // 质
        afterClicks.push_back(select->model.ResultText().str());
        // Row 0 and the first two columns hold no items, and a row has five, so item v is at row 1
        // + v / 5, column 2 + v % 5. For 5 that gives row 2, column 2.
        ClickCell(dlg, CInputSelectDlg::IDC_ITEMS, 2, 2);  // item 5 unticked by hand
        afterClicks.push_back(select->model.ResultText().str());
        // The group still counts as ticked although 5 was taken out by hand, so this click unticks
        // the remaining members instead of bringing 5 back.
        ClickCell(dlg, CInputSelectDlg::IDC_GROUPS, 0, 5);
        afterClicks.push_back(select->model.ResultText().str());
        // A click in row 0 ticks the whole column beneath it.
        ClickCell(dlg, CInputSelectDlg::IDC_ITEMS, 0, 2);  // column of 0 and 5
        afterClicks.push_back(select->model.ResultText().str());
        DialogDriver(dlg).Click(IDOK);
    });
    char text[128] = "";
    pub->InputSelectionDialog("ID_3D_0-9", "t", text, sizeof text);
    EXPECT_EQ(afterClicks, (std::vector<std::string>{"1,2,3,5,7", "1,2,3,7", "", "0,5"}));
    EXPECT_STREQ(text, "0,5");
}

TEST_F(InputSelectDlgTest, TwoDigitCodesAndTheResultCut) {
    bool labels = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        labels = dlg->GetDlgItem(CInputSelectDlg::IDC_SUM_LABEL)->IsWindowVisible();
        DialogDriver(dlg).Click(IDOK);
    });
    char text[128] = "05,38";
    pub->InputSelectionDialog("ID_3D_0-99", "胆码条件组选两码输入选择", text, sizeof text);
    EXPECT_STREQ(text, "05,38") << "two digits each";
    EXPECT_TRUE(labels);

    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver d(dlg);
        d.Click(CInputSelectDlg::IDC_SELECT_ALL);
        d.Click(IDOK);
    });
    // All ten digits would need 19 characters. The buffer of 8 takes 7 and the terminator, and
    // here the cut happens to fall right after a digit.
    char small[8] = "";
    pub->InputSelectionDialog("ID_3D_0-9", "t", small, sizeof small);
    EXPECT_STREQ(small, "0,1,2,3") << "a longer result is cut to size - 1";
}

TEST_F(InputSelectDlgTest, PatternsCancelAndBadText) {
    // This second answerer takes the message box in place of the fixture's, which is what lets the
    // test read the prompt from Shown().
    PromptAnswerer answers;
    CString firstItem;
    bool groupsShown = true;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        firstItem = static_cast<CInputSelectDlg*>(dlg)->model.items[1].text;
        groupsShown = dlg->GetDlgItem(CInputSelectDlg::IDC_GROUPS)->IsWindowVisible();
        DialogDriver(dlg).Click(IDCANCEL);
    });
    // The x cannot be read as part of a pattern, so one format message appears. The dialog opens
    // all the same, and the bad text is still there after Cancel.
    char text[128] = "01x";
    pub->InputSelectionDialog("ID_3D_BIGSMALL_ARRANGE", "大小条件大小排列输入选择", text, sizeof text);
    EXPECT_STREQ(firstItem, "小小大");
    EXPECT_FALSE(groupsShown) << "a list without groups hides the group list";
    EXPECT_STREQ(text, "01x") << "cancel leaves the text";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_STREQ(answers.Shown()[0].text, "当前输入的信息格式不正确");
}
