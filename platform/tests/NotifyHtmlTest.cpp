/*
 * Checks two controls that wrap Qt: a tray icon that reports mouse actions to its owner window,
 * and an HTML view created from a dialog template. The tray test fires the Qt icon's signal itself
 * and waits for the callback message that TrayOwner records. The HTML test replaces the page in
 * two ways and reads back its plain text.
 */
#include <gtest/gtest.h>
#include <QSystemTrayIcon>
#include <QWidget>
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/HtmlView.h"
#include "platform/NotifyIcon.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"

namespace {
constexpr UINT WM_TRAY = WM_USER + 40;

class TrayOwner : public CWnd {
public:
    // Notes the callback and still passes it on, so normal handling is unaffected.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TRAY)
            calls.push_back({wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<WPARAM, LPARAM>> calls;
};
} // namespace

TEST(NotifyIcon, MouseActionsReachTheWindowAsItsCallbackMessage) {
    TrayOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, "TrayOwner", "托盘", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 50), nullptr, 0));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(16, 16, 1, 32, nullptr));
    CNotifyIcon icon;
    // The result is compared with IsShown() and not required to be true, so the test also holds
    // where no icon can be shown.
    BOOL shown = icon.Create(&owner, 7, WM_TRAY, &picture, "彩票助手");
    EXPECT_EQ(shown, icon.IsShown());
    // The Qt icon is a child object of the owner's widget, which is how the test reaches it and
    // later sees that it has gone.
    auto* tray = owner.GetWidget()->findChild<QSystemTrayIcon*>();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(QStringToGbk(tray->toolTip()), "彩票助手");
    struct Row {
        const char* name;
        QSystemTrayIcon::ActivationReason reason;
        LPARAM mouse;
    } rows[] = {
        {"click", QSystemTrayIcon::Trigger, WM_LBUTTONUP},
        {"double click", QSystemTrayIcon::DoubleClick, WM_LBUTTONDBLCLK},
        {"menu", QSystemTrayIcon::Context, WM_RBUTTONUP},
    };
    DialogDriver drive(&owner);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied first, so that the wait below ends on this row's message and not on the previous
        // one.
        owner.calls.clear();
        emit tray->activated(row.reason);
        ASSERT_TRUE(drive.RunUntil([&] { return !owner.calls.empty(); })) << "the action is posted to the window";
        // wParam carries the icon's number given to Create(), and lParam the mouse message.
        EXPECT_EQ(owner.calls[0], std::make_pair(WPARAM(7), row.mouse));
    }
    icon.Destroy();
    EXPECT_EQ(owner.GetWidget()->findChild<QSystemTrayIcon*>(), nullptr) << "the icon goes when destroyed";
    EXPECT_FALSE(icon.Create(nullptr, 1, WM_TRAY, nullptr, "")) << "no window, no icon";
    owner.DestroyWindow();
}

TEST(HtmlView, ATemplateItemShowsItsPageAndTheWindowTextReplacesIt) {
    const DialogTemplate tpl = {
        1011, "消息", 0, 0, 200, 120, WS_POPUP | WS_CAPTION, 0, nullptr, 0,
        {
            {1103, CHtmlView::kClassName, "<p>欢迎使用本软件。</p>", 5, 5, 190, 100, WS_BORDER},
        }};
    CDialog dlg(tpl);
    ASSERT_TRUE(dlg.Create(tpl));
    // The cast gives null if the template produced a control of another class.
    auto* page = dynamic_cast<CHtmlView*>(dlg.GetDlgItem(1103));
    ASSERT_NE(page, nullptr) << "the template's class makes an HTML view";
    EXPECT_EQ(page->GetPlainText(), "欢迎使用本软件。");
    // The window text is taken as HTML, so the tags are missing from the plain text.
    page->SetWindowText("<b>新</b>消息");
    EXPECT_EQ(page->GetPlainText(), "新消息");
    page->SetHtml("<p>暂无消息。</p>");
    EXPECT_EQ(page->GetPlainText(), "暂无消息。");
    dlg.DestroyWindow();
}
