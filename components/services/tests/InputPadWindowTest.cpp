/*
 * Drives the input pad through its component interface, against real windows and a fake host.
 * SetUp makes the component and an owner window with an edit; a test then calls Create for an
 * edit, then Show, and inspects the dialog behind the interface through Pad(). The placement tests
 * surround the edit with clickables and check which side the pad takes and where its window region
 * has holes. Others cover typing, help, closing by timer, the clipboard and the message filter.
 * The mouse cursor and keyboard focus are real desktop state, so tests set them explicitly before
 * relying on them.
 */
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
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include <gtest/gtest.h>

using zovother::CInput;
using zovother::CInputPadDlg;

namespace {

// A pad bound to a three-digit host whose configuration folder is the suite folder's, and a
// window with an edit to type into.
class PadWindowTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp early; gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        const char* suite = std::getenv("SUITE_DIR");
        ASSERT_NE(suite, nullptr) << "the shipped help files are read from the suite folder";
        host.m_config.ConfigFolder() = FromOsPath(std::string(suite) + "/Config/").str();
        ComponentKey key = InputComponentKey();
        ASSERT_EQ(zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&input)), 1);
        input->Initialize(&host, 0);
        ASSERT_TRUE(
            owner.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 60, nullptr, nullptr));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &owner, 200));
        SetCursorPos(120, 120); // over the edit
    }
    // The component goes first, while the owner and the edit still exist. The host binding is
    // cleared last because the fake host is a member and dies with the fixture. Only the copy in
    // object is handed over, so input keeps its old value and must not be used after this.
    void TearDown() override {
        void* object = input;
        zovother::ReleaseServiceObject(&object);
        owner.DestroyWindow();
        zovother::ServicesApp().BindHost(nullptr);
    }
    // The cast relies on SetUp having created the object with the input component key, which makes
    // CInput the class behind the interface.
    CInputPadDlg& Pad() { return static_cast<CInput*>(input)->Pad(); }
    // A push button or check box of parent at r (client coordinates).
    void AddButton(CButton& b, const char* text, DWORD type, CRect r, CWnd* parent) {
        // Ids run on from 310 through the whole test, whatever the parent, which keeps them clear
        // of the edit's 200 and the page's 300. A failed ASSERT leaves this helper, not the
        // calling test.
        ASSERT_TRUE(b.Create(text, WS_CHILD | WS_VISIBLE | type, r, parent, 310 + UINT(buttons++)));
    }
    // The pad opened for the edit with the mouse on it; its screen rectangle.
    CRect OpenPad(const char* keyword = nullptr) {
        // The edit's place is read at each call because tests move it after SetUp. The failure
        // check is an EXPECT, since ASSERT cannot be used in a function that returns a value.
        CRect r;
        edit.GetWindowRect(&r);
        SetCursorPos(r.left + 5, r.top + 5);
        EXPECT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, keyword, INPUT_KEYS_DIGITS));
        input->Show(SW_SHOW);
        Pad().GetWindowRect(&r);
        return r;
    }
    CString EditText() {
        CString text;
        edit.GetWindowText(text);
        return text;
    }

    servicesfake::FakeHost host;
    IInput* input = nullptr;
    CWnd owner;
    CEdit edit;
    int buttons = 0;
};

} // namespace

TEST_F(PadWindowTest, KeysTypeIntoTheEdit) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, "TRISIFT_SPAN_NUM", INPUT_KEYS_DIGITS));
    EXPECT_EQ(input->SetAutoSeparator(nullptr, 3), 3);
    input->Show(SW_SHOW);
    ASSERT_TRUE(input->IsWindow());
    CString caption;
    // Key buttons have consecutive ids from 4077, so the digit d sits at 4077 + d and the comma at
    // 4077 + 11.
    Pad().GetDlgItem(4077 + 3)->GetWindowText(caption);
    EXPECT_STREQ(caption, "3") << "the key captions come from the key set";
    EXPECT_TRUE(Pad().GetDlgItem(CInputPadDlg::IDC_HELP)->IsWindowVisible())
        << "a keyword brings the help key";
    EXPECT_FALSE(Pad().GetDlgItem(CInputPadDlg::IDC_SELECT)->IsWindowVisible());
    EXPECT_FALSE(Pad().GetDlgItem(4077 + 12)->IsWindowVisible()) << "unused key buttons stay hidden";

    DialogDriver pad(&Pad());
    // With the automatic separator set to 3, the click on 4 finds "123" and puts a comma in front
    // of itself, giving "123,4". Backspace then takes one character, not the digit together with
    // its comma.
    for (int digit : {1, 2, 3, 4})
        pad.Click(4077 + digit);
    EXPECT_STREQ(EditText(), "123,4") << "the separator comes before the fourth digit";
    pad.Click(CInputPadDlg::IDC_BACKSPACE);
    EXPECT_STREQ(EditText(), "123,");
    pad.Click(4077 + 11); // ","
    EXPECT_STREQ(EditText(), "123,") << "a comma after a comma inserts nothing";
    pad.Click(CInputPadDlg::IDC_CLEAR);
    EXPECT_STREQ(EditText(), "");
    CRect padRect, editRect;
    Pad().GetWindowRect(&padRect);
    edit.GetWindowRect(&editRect);
    EXPECT_EQ(padRect.top, editRect.bottom) << "the pad opens just below the edit";
    EXPECT_FALSE(SaveWindowPng(&Pad(), "services_pad.png").empty());
}

// Check boxes count with the push buttons, those on a page the edit sits on too: with 添加 under
// the edit, 选 on its right and two check boxes over it, the pad opens below, the place that covers
// one clickable first, and 添加 shows through a hole.
TEST_F(PadWindowTest, CheckBoxesCountWithThePushButtons) {
    owner.MoveWindow(100, 100, 400, 200);
    CWnd page;
    ASSERT_TRUE(page.Create("PadPage", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 84), &owner, 300));
    // The page lies at the owner's client origin, so coordinates on both match. The edit spans 10
    // to 200 across and 60 to 80 down: the check boxes end at 50 above it, 添加 starts at 90 below
    // it and 选 at 205 to its right. Above therefore costs two clickables, below and right one
    // each, and below wins the tie.
    edit.SetParent(&page);
    edit.MoveWindow(10, 60, 190, 20);
    CButton odd, even, add, choose;
    AddButton(odd, "奇数", BS_AUTOCHECKBOX, CRect(10, 30, 90, 50), &page);
    AddButton(even, "偶数", BS_AUTOCHECKBOX, CRect(100, 30, 190, 50), &page);
    AddButton(add, "添加", BS_PUSHBUTTON, CRect(60, 90, 140, 110), &owner);
    AddButton(choose, "选", BS_PUSHBUTTON, CRect(205, 60, 225, 80), &owner);
    CRect editRect, r;
    edit.GetWindowRect(&editRect);
    const CRect padRect = OpenPad();
    EXPECT_EQ(padRect.top, editRect.bottom) << "the pad opens below, not over the two check boxes";
    add.GetWindowRect(&r);
    CRgn shape;
    // GetWindowRgn copies into a region that must already exist, hence the empty one. It returns
    // RGN_ERROR for a window without a region, so the check below also proves that one was set.
    shape.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(Pad().GetWindowRgn(shape), RGN_ERROR) << "the pad has a hole";
    const CPoint centre = r.CenterPoint();
    // Window regions are measured from the window's top left corner, so the pad's origin is taken
    // off the screen point.
    EXPECT_FALSE(shape.PtInRegion(centre.x - padRect.left, centre.y - padRect.top)) << "添加 shows through";
    EXPECT_FALSE(SaveWindowPng(&owner, "services_pad_below_check_boxes.png").empty());
    // The page is a local and its window goes at the end of this test, taking its children with
    // it. The edit belongs to the fixture, so it moves back to the owner first.
    edit.SetParent(&owner);
}

// A skinned dialog: its caption's close box, check boxes and radio buttons stay free; where every
// place covers one, the pad leaves a hole over each it covers.
TEST_F(PadWindowTest, KeepsOffTheCaptionsCloseBoxAndTheRowsBoxes) {
    DialogTemplate tpl = {
        9300, "出现次数设置", 0, 0, 10, 10, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,    "宋体",         9, {}};
    CBaseDialog dlg(tpl, nullptr);
    ASSERT_TRUE(dlg.Create(tpl, nullptr));
    ASSERT_EQ(CSkinCaption::ShownButtons(&dlg).size(), 1u) << "the skinned caption shows its close box";
    // At the screen's right edge: no room right of the edit.
    const int left = GetSystemMetrics(SM_CXSCREEN) - 520;
    // The layout needs a screen at least 520 pixels wide. On one of 1024 the dialog runs from 504
    // to 1004, which leaves about 30 pixels beside the edit.
    ASSERT_GE(left, 0);
    dlg.MoveWindow(left, 50, 500, 220);
    dlg.ShowWindow(SW_SHOW);
    CBaseEdit count;
    ASSERT_TRUE(count.Create(WS_CHILD | WS_VISIBLE, CRect(300, 10, 490, 30), &dlg, 200));
    CButton sum, zone, radio;
    AddButton(sum, "和值", BS_AUTOCHECKBOX, CRect(320, 40, 400, 56), &dlg);
    AddButton(radio, "升序", BS_AUTORADIOBUTTON, CRect(10, 10, 200, 26), &dlg);
    // A hidden clickable does not count, so the left side is free for the first opening. Showing
    // the button again later is what makes that side cost one.
    radio.ShowWindow(SW_HIDE);
    // The close box is read after the dialog has been moved, because its rectangle is used as
    // screen coordinates below.
    CRect editRect, closeBox = CSkinCaption::ShownButtons(&dlg)[0], r;
    count.GetWindowRect(&editRect);
    // Does what OpenPad does, but for this dialog and its own edit. It runs twice with no Hide in
    // between, so the second Create meets a pad that is still open and has to place it afresh.
    const auto open = [&] {
        SetCursorPos(editRect.left + 5, editRect.top + 5);
        EXPECT_TRUE(input->Create(dlg.GetSafeHwnd(), &count, nullptr, INPUT_KEYS_DIGITS));
        input->Show(SW_SHOW);
        CRect pad;
        Pad().GetWindowRect(&pad);
        return pad;
    };
    CRect padRect = open();
    EXPECT_EQ(padRect.right, editRect.left) << "below covers 和值, above the close box: the pad goes left";
    EXPECT_FALSE(SaveWindowPng(&dlg, "services_pad_beside_caption.png").empty());

    // Every place covers a clickable: below 和值 and 和值分区, above the close box, on the left the
    // radio button; the pad opens above, with a hole over the close box.
    radio.ShowWindow(SW_SHOW);
    // Both check boxes now lie within the edit's width of 300 to 490, so below costs two. Above
    // and left cost one each, and above wins that tie.
    AddButton(zone, "和值分区", BS_AUTOCHECKBOX, CRect(420, 40, 490, 56), &dlg);
    padRect = open();
    EXPECT_EQ(padRect.bottom, editRect.top) << "above covers one clickable, below two";
    CRgn shape;
    shape.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(Pad().GetWindowRgn(shape), RGN_ERROR) << "the pad has a hole";
    const CPoint centre = closeBox.CenterPoint();
    EXPECT_FALSE(shape.PtInRegion(centre.x - padRect.left, centre.y - padRect.top))
        << "the close box shows through";
    EXPECT_TRUE(shape.PtInRegion(closeBox.left - 5 - padRect.left, centre.y - padRect.top))
        << "the pad beside it stays";
    // The pad is hidden before the dialog goes, as it was opened for that dialog and for an edit
    // that is local to this test.
    input->Hide();
    dlg.DestroyWindow();
}

// Where every place beside the edit covers a push button, the pad takes the one over the fewest and
// leaves a hole over the button there, so a click on it reaches the button.
TEST_F(PadWindowTest, LeavesAHoleOverAPushButtonItCannotAvoid) {
    owner.MoveWindow(100, 100, 400, 200);
    edit.MoveWindow(10, 60, 190, 20);
    // Above costs 保存, right costs 选 and below costs two buttons. Above and right tie at one, and
    // above is taken.
    CButton over, under1, under2, right;
    AddButton(over, "保存", BS_PUSHBUTTON, CRect(60, 30, 140, 50), &owner);
    AddButton(under1, "添加", BS_PUSHBUTTON, CRect(20, 90, 90, 110), &owner);
    AddButton(under2, "修改", BS_PUSHBUTTON, CRect(100, 90, 170, 110), &owner);
    AddButton(right, "选", BS_PUSHBUTTON, CRect(205, 60, 225, 80), &owner);
    CRect editRect, r;
    edit.GetWindowRect(&editRect);
    CRect padRect = OpenPad();
    EXPECT_EQ(padRect.bottom, editRect.top) << "above covers one button, below two";
    over.GetWindowRect(&r);
    CRgn shape;
    shape.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(Pad().GetWindowRgn(shape), RGN_ERROR) << "the pad has a hole";
    const CPoint centre = r.CenterPoint();
    EXPECT_FALSE(shape.PtInRegion(centre.x - padRect.left, centre.y - padRect.top)) << "保存 shows through";
    // A point 5 pixels beyond the button must still belong to the pad, so a hole much wider than
    // the button would fail here.
    EXPECT_TRUE(shape.PtInRegion(r.right + 5 - padRect.left, centre.y - padRect.top))
        << "the pad beside it stays";
    // Shown with its help text the pad keeps the button free as well.
    OpenPad("K");
    DialogDriver(&Pad()).Click(CInputPadDlg::IDC_HELP);
    ASSERT_NE(Pad().GetWindowRgn(shape), RGN_ERROR);
    // Opening the help can change the pad's rectangle, so it is read again before the button's
    // centre, a fixed screen point, is converted. The same region object is reused, as
    // GetWindowRgn overwrites it.
    Pad().GetWindowRect(&padRect);
    EXPECT_FALSE(shape.PtInRegion(centre.x - padRect.left, centre.y - padRect.top));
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

    // The folder changes on the host after Initialize and the same keyword is opened again. The
    // lookup therefore has to go back to the host's current folder: a path or a text kept from the
    // first opening would still give the old help instead of the fallback message.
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
    // The tick is delivered by a direct call. Merely waiting could not tell a pad that survived a
    // tick from one that had not had a tick yet.
    Pad().OnTimer(CInputPadDlg::kTimerId);
    EXPECT_TRUE(input->IsWindow()) << "moving from the edit onto the pad keeps it open";
    SetCursorPos(padRect.right + 200, padRect.bottom + 200);
    // The focus is moved off the edit first; otherwise the last check could pass without the pad
    // handing anything back.
    owner.SetFocus();
    EXPECT_TRUE(RunEventLoopUntil([&] { return !input->IsWindow(); }, 5000));
    EXPECT_EQ(CWnd::GetFocus(), &edit) << "the focus goes back to the edit";
}

TEST_F(PadWindowTest, HiddenPadIsDestroyedByTheNextTick) {
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, nullptr, INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    input->Hide();
    // Hide leaves the window in place and the pad's timer destroys it, so messages have to be
    // pumped, here for at most 5 seconds.
    EXPECT_TRUE(RunEventLoopUntil([&] { return !input->IsWindow(); }, 5000));
    // Pad() is still usable at this point: the dialog object outlives its window, and its model is
    // emptied with the window.
    EXPECT_EQ(Pad().model.KeyCount(), 0) << "the key slots are cleared with the window";
}

TEST_F(PadWindowTest, DoubleClickOnTheBackgroundCopiesTheKeyword) {
    ComponentKey key = PubFuncComponentKey();
    void* pub = nullptr;
    ASSERT_EQ(zovother::CreateServiceObject(&key, &pub), 1);
    host.SetPubFunc(pub);
    // SetUp initialized the pad before this public functions object was set on the host, so
    // Initialize is repeated once it is there.
    input->Initialize(&host, 0);
    ASSERT_TRUE(input->Create(owner.GetSafeHwnd(), &edit, "TRISIFT_SUMSUM_SUM", INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    // The client point (2, 2) lies in the corner of the pad, clear of the key buttons, so the
    // double click goes to the dialog itself.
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
    // Both messages are the same Tab key press and differ only in the target window. The filter
    // has to decide by that window, and TRUE means the message is used up.
    MSG other{edit.GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_FALSE(input->PreTranslateMessage(&other)) << "messages of other windows pass on";
    MSG tab{Pad().GetDlgItem(4077)->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    EXPECT_TRUE(input->PreTranslateMessage(&tab)) << "the pad's dialog navigation";
    // A null message is refused like a foreign one, so the filter must test the pointer before
    // reading it.
    EXPECT_FALSE(input->PreTranslateMessage(nullptr));
    input->Hide();
}
