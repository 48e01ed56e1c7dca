#include <gtest/gtest.h>
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/input/Input.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

using zovother::CInput;
using zovother::CInputPadDlg;

namespace {

// A pad bound to a three-digit host whose configuration folder is the suite folder's, and a
// window with an edit to type into.
class PadWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* suite = std::getenv("SUITE_DIR");
        ASSERT_NE(suite, nullptr) << "the shipped help files are read from the suite folder";
        host.m_config.ConfigFolder() = FromOsPath(std::string(suite) + "/Config/").str();
        ComponentKey key = InputComponentKey();
        ASSERT_EQ(zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&input)), 1);
        input->Initialize(&host, 0);
        ASSERT_TRUE(owner.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 60, nullptr, nullptr));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &owner, 200));
        SetCursorPos(120, 120);  // over the edit
    }
    void TearDown() override {
        void* object = input;
        zovother::ReleaseServiceObject(&object);
        owner.DestroyWindow();
        zovother::ServicesApp().BindHost(nullptr);
    }
    CInputPadDlg& Pad() { return static_cast<CInput*>(input)->Pad(); }
    CString EditText() {
        CString text;
        edit.GetWindowText(text);
        return text;
    }

    servicesfake::FakeHost host;
    IInput* input = nullptr;
    CWnd owner;
    CEdit edit;
};

}  // namespace

TEST_F(PadWindowTest, KeysTypeIntoTheEdit) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, "TRISIFT_SPAN_NUM", INPUT_KEYS_DIGITS));
    EXPECT_EQ(input->SetAutoSeparator(nullptr, 3), 3);
    input->Show(SW_SHOW);
    ASSERT_TRUE(input->IsWindow());
    CString caption;
    Pad().GetDlgItem(4077 + 3)->GetWindowText(caption);
    EXPECT_STREQ(caption, "3") << "the key captions come from the key set";
    EXPECT_TRUE(Pad().GetDlgItem(CInputPadDlg::IDC_HELP)->IsWindowVisible()) << "a keyword brings the help key";
    EXPECT_FALSE(Pad().GetDlgItem(CInputPadDlg::IDC_SELECT)->IsWindowVisible());
    EXPECT_FALSE(Pad().GetDlgItem(4077 + 12)->IsWindowVisible()) << "unused key buttons stay hidden";

    DialogDriver pad(&Pad());
    for (int digit : {1, 2, 3, 4})
        pad.Click(4077 + digit);
    EXPECT_STREQ(EditText(), "123,4") << "the separator comes before the fourth digit";
    pad.Click(CInputPadDlg::IDC_BACKSPACE);
    EXPECT_STREQ(EditText(), "123,");
    pad.Click(4077 + 11);  // ","
    EXPECT_STREQ(EditText(), "123,") << "a comma after a comma inserts nothing";
    pad.Click(CInputPadDlg::IDC_CLEAR);
    EXPECT_STREQ(EditText(), "");
    CRect padRect, editRect;
    Pad().GetWindowRect(&padRect);
    edit.GetWindowRect(&editRect);
    EXPECT_EQ(padRect.top, editRect.bottom) << "the pad opens just below the edit";
    EXPECT_FALSE(SaveWindowPng(&Pad(), "services_pad.png").empty());
}

// A button under the edit stays free: the pad opens above the edit; a label or another edit
// there does not count.
TEST_F(PadWindowTest, OpensAboveTheEditRatherThanOverAButton) {
    CStatic label;
    ASSERT_TRUE(label.Create("上限", WS_CHILD | WS_VISIBLE, CRect(10, 32, 100, 52), &owner));
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(110, 32, 140, 52), &owner, 202));
    CRect padRect, editRect;
    edit.GetWindowRect(&editRect);
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, nullptr, INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    Pad().GetWindowRect(&padRect);
    EXPECT_EQ(padRect.top, editRect.bottom) << "a label or an edit under the edit leaves the pad below";

    CButton add;
    ASSERT_TRUE(
        add.Create("添加", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(150, 34, 200, 54), &owner, 201));
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, nullptr, INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    Pad().GetWindowRect(&padRect);
    CRect button;
    add.GetWindowRect(&button);
    EXPECT_EQ(padRect.bottom, editRect.top) << "the pad opens above the edit";
    EXPECT_FALSE(CRect().IntersectRect(&padRect, &button)) << "添加 stays free";
}

TEST_F(PadWindowTest, HelpTextOfTheKeyword) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, "LOCAL_ALLOWERROR", 3 << 8));
    input->Show(SW_SHOW);
    CRect before;
    Pad().GetWindowRect(&before);
    DialogDriver(&Pad()).Click(CInputPadDlg::IDC_HELP);
    EXPECT_TRUE(Pad().helpShown);
    EXPECT_TRUE(Pad().helpText.Find("本级容错") >= 0) << "read from the shipped S3Help.ini";
    EXPECT_TRUE(Pad().GetDlgItem(CInputPadDlg::IDC_HELP_BOX)->IsWindowVisible());
    CRect after;
    Pad().GetWindowRect(&after);
    EXPECT_GT(after.Height(), before.Height());
    EXPECT_FALSE(SaveWindowPng(&Pad(), "services_pad_help.png").empty());
    DialogDriver(&Pad()).Click(CInputPadDlg::IDC_HELP);
    Pad().GetWindowRect(&after);
    EXPECT_EQ(after, before) << "a second click folds the help away";

    host.m_config.ConfigFolder() = "/nonexistent/";
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, "LOCAL_ALLOWERROR", 3 << 8));
    input->Show(SW_SHOW);
    DialogDriver(&Pad()).Click(CInputPadDlg::IDC_HELP);
    EXPECT_STREQ(Pad().helpText, "未找到相关信息！请帮助输入。");
}

TEST_F(PadWindowTest, ClosesWhenTheMouseLeavesPadAndEdit) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, nullptr, 0x2101));
    EXPECT_EQ(Pad().model.KeyCount(), 35);
    EXPECT_EQ(Pad().model.keyRows, 4);
    input->Show(SW_SHOW);
    CRect padRect;
    Pad().GetWindowRect(&padRect);
    SetCursorPos(padRect.left + 5, padRect.top + 5);
    Pad().OnTimer(CInputPadDlg::kTimerId);
    EXPECT_TRUE(input->IsWindow()) << "moving from the edit onto the pad keeps it open";
    SetCursorPos(padRect.right + 200, padRect.bottom + 200);
    owner.SetFocus();
    EXPECT_TRUE(RunEventLoopUntil([&] { return !input->IsWindow(); }, 5000));
    EXPECT_EQ(CWnd::GetFocus(), &edit) << "the focus goes back to the edit";
}

TEST_F(PadWindowTest, HiddenPadIsDestroyedByTheNextTick) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, nullptr, INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    input->Hide();
    EXPECT_TRUE(RunEventLoopUntil([&] { return !input->IsWindow(); }, 5000));
    EXPECT_EQ(Pad().model.KeyCount(), 0) << "the key slots are cleared with the window";
}

TEST_F(PadWindowTest, DoubleClickOnTheBackgroundCopiesTheKeyword) {
    ComponentKey key = PubFuncComponentKey();
    void* pub = nullptr;
    ASSERT_EQ(zovother::CreateServiceObject(&key, &pub), 1);
    host.SetPubFunc(pub);
    input->Initialize(&host, 0);
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, "TRISIFT_SUMSUM_SUM", INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    Pad().SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(2, 2));
    CString text;
    ASSERT_TRUE(GetClipboardText(nullptr, text));
    EXPECT_STREQ(text, "[TRISIFT_SUMSUM_SUM]") << "the keyword with its brackets";
    input->Hide();
    zovother::ReleaseServiceObject(&pub);
}

TEST_F(PadWindowTest, MessageFilterTakesOnlyThePadsDialogKeys) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, nullptr, INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    MSG other{edit.GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_FALSE(input->PreTranslateMessage(&other)) << "messages of other windows pass on";
    MSG tab{Pad().GetDlgItem(4077)->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_TRUE(input->PreTranslateMessage(&tab)) << "the pad's dialog navigation";
    EXPECT_FALSE(input->PreTranslateMessage(nullptr));
    input->Hide();
}
