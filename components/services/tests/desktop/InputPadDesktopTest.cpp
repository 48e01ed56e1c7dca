/*
 * Drives the number pad with real key and mouse input on a desktop session and checks which window
 * the input reaches. A one-edit dialog is shown, the edit is clicked and the pad is opened for it;
 * digits then arrive first from the keyboard, next from a click on the pad, and last from the
 * keyboard again. Input travels through the window system, so each step waits in the event loop
 * for its effect before the next one starts.
 */
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/input/Input.h"
#include "components/services/tests/ServicesFakes.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/Screenshot.h"
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using zovother::CInput;

namespace {

const DialogTemplate kQueryTemplate = {
    7401,
    "号码查询",
    0,
    0,
    300,
    80,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {{1001, "Edit", "", 60, 10, 150, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER}}};

// Returns a fresh copy on each call, so the wait conditions below see the edit's current text
// every time they poll it.
CString TextOf(CWnd* edit) {
    CString text;
    edit->GetWindowText(text);
    return text;
}

// Presses and lets go of each key as the user types them.
void Type(DesktopSession& desktop, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        desktop.Key(key, true);
        desktop.Key(key, false);
    }
}

} // namespace

// A click on an edit opens the pad below it; what the user types next still goes into the edit,
// and so does what follows a click on one of the pad's keys.
TEST(InputPadDesktop, TheEditKeepsTheKeyboardWhileThePadShows) {
    DesktopSession& desktop = DesktopSession::Start();
    servicesfake::FakeHost host;
    IInput* input = nullptr;
    ComponentKey key = InputComponentKey();
    // The object comes back through the pointer's address, and 1 means it was created.
    ASSERT_EQ(zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&input)), 1);
    input->Initialize(&host, 0);
    CDialog dlg(kQueryTemplate);
    ASSERT_TRUE(dlg.Create(kQueryTemplate));
    // SWP_NOSIZE makes the two zeros count for nothing: the dialog moves but keeps its template's
    // size.
    dlg.SetWindowPos(nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &dlg; }, 5000));
    ASSERT_TRUE(desktop.Settle());
    CWnd* edit = dlg.GetDlgItem(1001);
    CRect r;
    edit->GetWindowRect(&r);
    // The user's click on the edit, which then asks for the pad.
    desktop.Click(r.left + 20, r.top + r.Height() / 2);
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetFocus() == edit; }, 5000));
    ASSERT_TRUE(input->Create(dlg.GetSafeHwnd(), edit, nullptr, INPUT_KEYS_DIGITS));
    input->Show(SW_SHOW);
    CWnd& pad = static_cast<CInput*>(input)->Pad();
    // The stacking list holds native window ids, so the pad is looked up by its own; being visible
    // to Qt would not show that the window manager has it.
    const unsigned long padId = (unsigned long)pad.GetWidget()->winId();
    ASSERT_TRUE(RunEventLoopUntil(
        [&] {
            const std::vector<unsigned long> s = desktop.Stacking();
            return std::find(s.begin(), s.end(), padId) != s.end();
        },
        5000))
        << "the window manager took the pad";
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();

    Type(desktop, {"0", "1", "space", "0", "4", "space", "1", "6"});
    EXPECT_TRUE(RunEventLoopUntil([&] { return TextOf(edit) == CString("01 04 16"); }, 5000))
        << "the edit got \"" << TextOf(edit).GetString() << "\"";
    EXPECT_EQ(CWnd::GetActiveWindow(), &dlg) << "the pad never becomes the active window";
    EXPECT_TRUE(input->IsWindow() && pad.IsWindowVisible()) << "the pad stays while the mouse is on the edit";
    EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                              "desktop_input_pad_typing.png")
                     .empty());

    // A click on the pad's key "2", then the key 5 typed.
    CRect k;
    // A digit's key has the control id 4077 plus the digit, so 4079 is "2" and turns "01 04 16"
    // into "01 04 162".
    pad.GetDlgItem(4077 + 2)->GetWindowRect(&k);
    desktop.Click(k.CenterPoint().x, k.CenterPoint().y);
    ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(edit) == CString("01 04 162"); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    Type(desktop, {"5"});
    EXPECT_TRUE(RunEventLoopUntil([&] { return TextOf(edit) == CString("01 04 1625"); }, 5000))
        << "after a click on the pad the keys still go to the edit: \"" << TextOf(edit).GetString() << "\"";
    EXPECT_EQ(CWnd::GetActiveWindow(), &dlg);

    void* object = input;
    // The pad was created with the dialog's handle and edit, so it is released while both still
    // exist.
    zovother::ReleaseServiceObject(&object);
    dlg.DestroyWindow();
    // The fake host is a local of this test, so the application must not keep pointing to it after
    // the return.
    zovother::ServicesApp().BindHost(nullptr);
}
