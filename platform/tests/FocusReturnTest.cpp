#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/TreeCtrl.h"
#include "testing/DialogDriver.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

const DialogTemplate kRangeTemplate = {
    7311,
    "奖号范围设置",
    0,
    0,
    200,
    80,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {{1001, "Edit", "", 10, 10, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
     {1002, "Edit", "", 10, 30, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
     {IDOK, "Button", "确定", 140, 60, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
     {IDCANCEL, "Button", "取消", 140, 40, 50, 14, WS_TABSTOP}}};

// A chart pane: no tab stop, the focus comes with a click; counts the menus asked of it.
class ChartPane : public CWnd {
public:
    int menus = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN)
            SetFocus();
        if (message == WM_CONTEXTMENU) {
            ++menus;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Closes the first shown top-level widget of type T once it is up, with Escape as a user does.
template <class T> void EscapeWhenShown(QTimer& poll) {
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && QApplication::activeWindow() == t) {
                poll.stop();
                QTest::keyClick(t, Qt::Key_Escape);
                return;
            }
    });
    poll.start(10);
}

// Ends a driven modal dialog with Escape once it is the active window.
void EscapeDialog(CDialog* d) {
    RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == d; }, 2000);
    QTest::keyClick(d->GetWidget()->windowHandle(), Qt::Key_Escape);
}

} // namespace

// A top-level window activated again gives the keyboard back to the child that had it, after any
// modal window of the layer: the Menu key and Shift+F10 then reach that child at once.
TEST(FocusReturn, AfterAModalWindowTheOwnerGivesTheFocusBackToTheChildThatHadIt) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "走势图", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(50, 50, 650, 450), nullptr, 0));
    // The tree takes the tab first: a window that forgot its focus gives it the tree.
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 300), &frame, 1));
    tree.InsertItem("常规走势图");
    ChartPane pane;
    ASSERT_TRUE(pane.CreateEx(0, "ChartPane", "", WS_CHILD | WS_VISIBLE, CRect(210, 0, 590, 300), &frame, 2));
    frame.SetActiveWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    QWindow* window = frame.GetWidget()->windowHandle();

    struct Row {
        const char* name;
        std::function<void()> run;
    } rows[] = {
        {"a modal dialog closed with Escape",
         [&] {
             DialogDriver::OnNextModal(EscapeDialog);
             CDialog dlg(kRangeTemplate, &pane);
             dlg.DoModal();
         }},
        {"a message box",
         [&] {
             QTimer poll;
             EscapeWhenShown<QMessageBox>(poll);
             MessageBox(pane.m_hWnd, "奖号范围设置有误。", "提示信息", MB_OK);
         }},
        {"a file dialog",
         [&] {
             QTimer poll;
             EscapeWhenShown<QFileDialog>(poll);
             CFileDialog dlg(TRUE, "txt", nullptr, OFN_HIDEREADONLY, "文本文件 (*.txt)|*.txt||", &pane);
             dlg.DoModal();
         }},
        {"a dialog opened from a modal dialog, then that one",
         [&] {
             DialogDriver::OnNextModal([](CDialog* outer) {
                 RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == outer; }, 2000);
                 // The second edit holds the keyboard when the inner dialog comes up.
                 CWnd* second = outer->GetDlgItem(1002);
                 second->SetFocus();
                 DialogDriver::OnNextModal(EscapeDialog);
                 CDialog inner(kRangeTemplate, outer);
                 inner.DoModal();
                 EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == second->m_hWnd; }, 2000))
                     << "the outer dialog's edit has the keyboard again";
                 EscapeDialog(outer);
             });
             CDialog dlg(kRangeTemplate, &pane);
             dlg.DoModal();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          pane.GetWidget()->mapTo(frame.GetWidget(), QPoint(40, 40)));
        ASSERT_EQ(::GetFocus(), pane.m_hWnd) << "the click gave the pane the keyboard";
        row.run();
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000))
            << "the frame is active again";
        EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == pane.m_hWnd; }, 2000))
            << "the pane has the keyboard again";
        pane.menus = 0;
        QTest::keyClick(window, Qt::Key_Menu);
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(pane.menus, 2) << "the Menu key and Shift+F10 ask the pane for its menu";
        // The next time starts from the tree, so the pane's focus is the click's again.
        tree.SetFocus();
    }
}
