#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>
#include <QWindow>
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/TreeCtrl.h"
#include "platform/WinThread.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"

namespace {

// A settings dialog as the condition windows open it: no parent, no position of its own.
const DialogTemplate kSettingsTemplate = {
    7301, "奇偶条件设置", 0, 0, 300, 200, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "宋体",
    9, {{IDOK, "Button", "确定", 240, 180, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};

struct Shown {
    QWindow* transientParent = nullptr;
    QRect place;
    HWND owner = nullptr;
};

// The frame a user works in: its button opens what the test asks for, from the button's handler.
class WorkFrame : public CWnd {
public:
    enum { IDC_OPEN = 100 };
    std::function<void()> onOpen;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDC_OPEN && HIWORD(wParam) == BN_CLICKED && onOpen) {
            onOpen();
            return TRUE;
        }
        return CWnd::OnCommand(wParam, lParam);
    }
};

QWindow* WindowOf(CWnd* w) { return w && w->GetWidget() ? w->GetWidget()->windowHandle() : nullptr; }

// A settings dialog without a parent, as a condition window opens it; seen says where it came up.
void OpenSettingsDialog(Shown& seen) {
    DialogDriver::OnNextModal([&seen](CDialog* d) {
        QWidget* w = d->GetWidget();
        seen.transientParent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        seen.place = w->frameGeometry();
        d->EndDialog(IDOK);
    });
    CDialog dlg(kSettingsTemplate);
    dlg.DoModal();
}

// A message box without an owner, answered by its first button; seen (when given) says where.
void ShowMessageBox(const char* text, Shown* seen) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                if (seen) {
                    seen->transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
                    // Qt places its own boxes; the frame's extent it can only estimate offscreen.
                    seen->place = box->geometry();
                }
                box->buttons().first()->click();
            }
    });
    poll.start(10);
    MessageBox(nullptr, text, "提示信息", MB_OK);
}

} // namespace

TEST(DialogOwner, DialogsAndMessageBoxesBelongToTheWindowTheUserWorksInAndStayOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CWinApp app("DialogOwnerTest");
    // The launcher sits in the screen's lower right corner: centred on it, a dialog would hang off.
    CWnd launcher;
    ASSERT_TRUE(launcher.CreateEx(0, "Launcher", "主控面板", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  CRect(screen.right() - 150, screen.bottom() - 100, screen.right() + 1,
                                        screen.bottom() + 1),
                                  nullptr, 0));
    app.m_pMainWnd = &launcher;
    // The frame the user works in was moved down to the lower left, partly below the screen.
    WorkFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(screen.left(), screen.bottom() - 200, screen.left() + 500, screen.bottom() + 200),
                               nullptr, 0));
    CButton open;
    ASSERT_TRUE(open.Create("打开", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &frame,
                            WorkFrame::IDC_OPEN));
    frame.SetActiveWindow();

    struct Row {
        const char* name;
        std::function<void(Shown&)> open;
    } rows[] = {
        {"a dialog without a parent", OpenSettingsDialog},
        {"a message box without an owner",
         [](Shown& seen) { ShowMessageBox("文本中没有号码个数，请输入每注的个数：", &seen); }},
        {"a dialog right after a message box, before the frame is active again",
         [](Shown& seen) {
             ShowMessageBox("该号码文本没有号码。", nullptr);
             OpenSettingsDialog(seen);
         }},
        {"a dialog right after another dialog closed, before the frame is active again",
         [](Shown& seen) {
             OpenSettingsDialog(seen);
             OpenSettingsDialog(seen);
         }},
        {"the application's message box",
         [](Shown& seen) {
             PromptAnswerer answers;
             AfxMessageBox("没有找到打印机，请先安装打印机！");
             seen.owner = answers.Shown().empty() ? nullptr : answers.Shown()[0].owner;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The user works in the frame (again, once the row before has closed its window).
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
        Shown seen;
        frame.onOpen = [&] { row.open(seen); };
        DialogDriver(&frame).Click(WorkFrame::IDC_OPEN);
        if (seen.owner) {
            EXPECT_EQ(seen.owner, frame.m_hWnd) << "the frame owns it, not the launcher";
            continue;
        }
        EXPECT_EQ(seen.transientParent, WindowOf(&frame)) << "the frame owns it, not the launcher";
        EXPECT_FALSE(seen.place.isEmpty());
        EXPECT_TRUE(screen.contains(seen.place)) << "the whole of it is on the screen";
    }
    app.m_pMainWnd = nullptr;
}

namespace {
// A pane of the frame that counts the mouse and key messages it gets.
class InputPane : public CWnd {
public:
    int input = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if ((message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) || message == WM_KEYDOWN ||
            message == WM_CHAR)
            ++input;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST(DialogOwner, TheWholeOwnerTakesNoInputWhileItsModalDialogRuns) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(50, 50, 650, 450), nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS, CRect(0, 0, 200, 300), &frame, 1));
    HTREEITEM first = tree.InsertItem("号码统计"), second = tree.InsertItem("条件提取");
    tree.SelectItem(first);
    InputPane pane;
    ASSERT_TRUE(pane.CreateEx(0, "Pane", "", WS_CHILD | WS_VISIBLE, CRect(210, 0, 590, 300), &frame, 2));
    frame.SetActiveWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame.GetWidget()->windowHandle()->isExposed(); }, 5000));
    QWindow* window = frame.GetWidget()->windowHandle();
    auto inWindow = [&](CWnd* w, CPoint p) {
        w->ClientToScreen(&p);
        return window->mapFromGlobal(QPoint(p.x, p.y));
    };
    CRect item;
    ASSERT_TRUE(tree.GetItemRect(second, &item, TRUE));
    const QPoint onSecond = inWindow(&tree, item.CenterPoint()), onPane = inWindow(&pane, CPoint(50, 50));

    bool frameEnabled = true;
    DialogDriver::OnNextModal([&](CDialog* d) {
        frameEnabled = frame.IsWindowEnabled() != FALSE;
        // The user clicks the tree and the pane, and types, as one does on a greyed window.
        QTest::mouseClick(window, Qt::LeftButton, {}, onSecond);
        QTest::mouseDClick(window, Qt::LeftButton, {}, onSecond);
        QTest::mouseClick(window, Qt::LeftButton, {}, onPane);
        QTest::mouseMove(window, onPane + QPoint(5, 5));
        QTest::keyClick(window, Qt::Key_Down);
        const QPointF at(50, 50);
        QWheelEvent wheel(at, pane.GetWidget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pane.GetWidget(), &wheel);
        d->EndDialog(IDOK);
    });
    // Opened from the pane, as a condition window opens its settings: the frame is the owner.
    CDialog dlg(kSettingsTemplate, &pane);
    dlg.DoModal();
    EXPECT_FALSE(frameEnabled) << "the frame, not only the pane, is disabled";
    EXPECT_EQ(tree.GetSelectedItem(), first) << "a click on the greyed tree does not move its selection";
    EXPECT_EQ(pane.input, 0) << "no mouse or key message reaches a window of the disabled frame";

    // Once the dialog is gone the same click does reach the tree.
    ASSERT_TRUE(frame.IsWindowEnabled());
    QTest::mouseClick(window, Qt::LeftButton, {}, onSecond);
    EXPECT_TRUE(RunEventLoopUntil([&] { return tree.GetSelectedItem() == second; }, 2000));
}

TEST(DialogOwner, AnActivatedDisabledOwnerHandsTheActivationToItsModalDialog) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(50, 50, 650, 450), nullptr, 0));
    frame.SetActiveWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    struct Row {
        const char* name;
        int depth; // dialogs opened one from the other
    } rows[] = {{"a modal dialog of the frame", 1}, {"a dialog opened from the frame's modal dialog", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool handedBack = false, activatedOwner = false;
        std::function<void(CDialog*, int)> step = [&](CDialog* d, int level) {
            if (level < row.depth) {
                DialogDriver::OnNextModal([&, level](CDialog* inner) { step(inner, level + 1); });
                CDialog next(kSettingsTemplate, d);
                next.DoModal();
                RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == d; }, 2000);
                d->EndDialog(IDOK);
                return;
            }
            // The user clicks the frame: the window manager activates it.
            frame.GetWidget()->activateWindow();
            activatedOwner = RunEventLoopUntil([&] { return CWnd::GetActiveWindow() != d; }, 2000);
            handedBack = RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == d; }, 2000);
            d->EndDialog(IDOK);
        };
        DialogDriver::OnNextModal([&](CDialog* d) { step(d, 1); });
        CDialog dlg(kSettingsTemplate, &frame);
        dlg.DoModal();
        EXPECT_TRUE(activatedOwner) << "the frame was activated";
        EXPECT_TRUE(handedBack) << "and handed the activation on to the dialog that runs, the innermost";
        EXPECT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 2000))
            << "the frame is active again once the dialogs are gone";
    }
}
