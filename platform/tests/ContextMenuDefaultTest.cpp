/*
 * Feeds synthetic right clicks and key strokes to a child window and checks which windows receive
 * WM_CONTEXTMENU, in what order and with what parameters. A table of cases drives one loop: each
 * pass builds a new parent and child, attaches a recorder to both handles, gives a single input
 * and compares the records with the expected list. The parent can also answer NM_RCLICK, which
 * decides whether a right click on a tree still leads to a menu message. Watching starts after
 * both windows exist and before the input is given.
 */
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"
#include "platform/tests/TestSupport.h"
#include "testing/MessageRecorder.h"
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A child that either takes WM_CONTEXTMENU, or swallows the right button's release as a control
// opening a menu of its own does, or leaves both to the default handling.
class MenuChild : public CWnd {
public:
    enum Kind { Plain, TakesMenu, EatsRelease };
    explicit MenuChild(Kind k) : kind(k) {}
    // Not calling the base class is what takes the message, because the default handling is what
    // passes it on to the parent.
    void OnContextMenu(CWnd* wnd, CPoint point) override {
        if (kind != TakesMenu)
            CWnd::OnContextMenu(wnd, point);
    }
    // The default handling turns the release into WM_CONTEXTMENU, so without the base call neither
    // window sees one and the "eats" row expects 0 and 0.
    void OnRButtonUp(UINT flags, CPoint point) override {
        if (kind != EatsRelease)
            CWnd::OnRButtonUp(flags, point);
    }
    Kind kind;
};

// A parent that answers its controls' NM_RCLICK with the value given, as an owner showing a menu
// of its own returns nonzero.
class RClickParent : public CWnd {
public:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (reinterpret_cast<NMHDR*>(lParam)->code == NM_RCLICK) {
            *result = rclickResult;
            // TRUE marks the notification as handled, so the value in result counts as the answer.
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    }
    LRESULT rclickResult = 0;
};

// MenuKeyPressOnly and plain F10 are the negative cases: neither may produce a menu message.
enum class Input { RightClick, MenuKey, ShiftF10, F10, MenuKeyPressOnly };

struct Case {
    const char* name;
    const char* child; // "plain", "takes", "eats", "list", "tree"
    Input input;
    int childMenus, parentMenus; // WM_CONTEXTMENU each receives
    // Rows that leave this out get 0, which lets the control carry on to its menu message.
    LRESULT rclickResult = 0;    // the parent's answer to the control's NM_RCLICK
};

// Qt delivers a scroll area's mouse input to its viewport, so the events must go there to take the
// path of a real click.
QWidget* MouseTarget(CWnd& w) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w.GetWidget()))
        return area->viewport();
    return w.GetWidget();
}

void Give(CWnd& child, Input input, QPoint at) {
    QWidget* w = child.GetWidget();
    switch (input) {
    case Input::RightClick: {
        QWidget* target = MouseTarget(child);
        // The point is given in the child's coordinates. If a frame puts the viewport at (2,2),
        // (30,60) becomes (28,58), yet both map to the same screen point, which the test later
        // checks.
        const QPoint p = target->mapFrom(w, at);
        QMouseEvent press(QEvent::MouseButtonPress, p, target->mapToGlobal(p), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        // Qt's held-button state excludes the button just released, hence NoButton here against
        // RightButton in the press.
        QMouseEvent release(QEvent::MouseButtonRelease, p, target->mapToGlobal(p), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        break;
    }
    case Input::MenuKey:
        QTest::keyClick(w, Qt::Key_Menu);
        break;
    case Input::ShiftF10:
        QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case Input::F10:
        QTest::keyClick(w, Qt::Key_F10);
        break;
    case Input::MenuKeyPressOnly:
        QTest::keyPress(w, Qt::Key_Menu);
        break;
    }
}
} // namespace

// The default handling makes WM_CONTEXTMENU from a right-button release (at its screen point) and
// from the Menu key's release or Shift+F10 (at -1,-1), and hands it to the parent when the window
// does not take it; the layer's own list and tree route their release to the same default.
TEST(ContextMenuDefault, ReleaseAndKeysGiveTheMenuToTheWindowThenItsParent) {
    const Case cases[] = {
        {"right click, child leaves it", "plain", Input::RightClick, 1, 1},
        {"right click, child takes it", "takes", Input::RightClick, 1, 0},
        {"right click, child swallows the release", "eats", Input::RightClick, 0, 0},
        {"Menu key, child leaves it", "plain", Input::MenuKey, 1, 1},
        {"Menu key, child takes it", "takes", Input::MenuKey, 1, 0},
        {"Menu key held, not yet released", "plain", Input::MenuKeyPressOnly, 0, 0},
        {"Shift+F10, child leaves it", "plain", Input::ShiftF10, 1, 1},
        {"Shift+F10, child takes it", "takes", Input::ShiftF10, 1, 0},
        {"F10 alone", "plain", Input::F10, 0, 0},
        {"right click on a list", "list", Input::RightClick, 1, 1},
        {"Menu key on a list", "list", Input::MenuKey, 1, 1},
        {"right click on a tree", "tree", Input::RightClick, 1, 1},
        {"Shift+F10 on a tree", "tree", Input::ShiftF10, 1, 1},
        {"right click on a tree whose parent takes NM_RCLICK", "tree", Input::RightClick, 0, 0, 1},
        {"Menu key on a tree whose parent takes NM_RCLICK", "tree", Input::MenuKey, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the child so that it is destroyed after it.
        RClickParent parent;
        parent.rclickResult = c.rclickResult;
        ASSERT_TRUE(parent.CreateEx(0, "Parent", "父窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    CRect(40, 40, 340, 240), nullptr, 0));
        const CRect place(10, 10, 210, 150);
        std::unique_ptr<CWnd> child;
        const std::string kind = c.child;
        if (kind == "list") {
            auto list = std::make_unique<CListCtrl>();
            ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, place, &parent, 500));
            list->InsertColumn(0, "期号", LVCFMT_LEFT, 100);
            list->InsertItem(0, "2024001");
            child = std::move(list);
        } else if (kind == "tree") {
            auto tree = std::make_unique<CTreeCtrl>();
            ASSERT_TRUE(tree->Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, place, &parent, 501));
            tree->InsertItem("选号");
            child = std::move(tree);
        } else {
            child = std::make_unique<MenuChild>(kind == "takes"  ? MenuChild::TakesMenu
                                                : kind == "eats" ? MenuChild::EatsRelease
                                                                 : MenuChild::Plain);
            ASSERT_TRUE(child->Create(nullptr, "子窗口", WS_CHILD | WS_VISIBLE, place, &parent, 502));
        }
        const QPoint at(30, 60);
        MessageRecorder rec;
        rec.Watch(child->m_hWnd);
        rec.Watch(parent.m_hWnd);
        rec.Only({WM_CONTEXTMENU});
        Give(*child, c.input, at);

        std::vector<MessageRecorder::Expect> expected;
        // The child's messages come before the parent's, and both carry the child's handle in
        // wParam, since that names the window where the menu was asked for.
        for (int i = 0; i < c.childMenus; ++i)
            expected.push_back({child->m_hWnd, WM_CONTEXTMENU, (long long)(WPARAM)child->m_hWnd});
        for (int i = 0; i < c.parentMenus; ++i)
            expected.push_back({parent.m_hWnd, WM_CONTEXTMENU, (long long)(WPARAM)child->m_hWnd});
        EXPECT_EQ(rec.Compare(expected), "");
        const QPoint screen = child->GetWidget()->mapToGlobal(at);
        // Keys have no mouse position, so both halves are -1. The comparison below is cut to 32
        // bits because LPARAM may be wider and only the two 16-bit coordinates matter.
        const LPARAM where =
            c.input == Input::RightClick ? MAKELPARAM(screen.x(), screen.y()) : MAKELPARAM(-1, -1);
        for (const auto& r : rec.Records())
            EXPECT_EQ((DWORD)r.lParam, (DWORD)where)
                << "at " << (short)LOWORD(r.lParam) << "," << (short)HIWORD(r.lParam);
        // Lets the key up only after the checks, so a menu message caused by the release cannot
        // count against the row's 0 and 0.
        if (c.input == Input::MenuKeyPressOnly)
            QTest::keyRelease(child->GetWidget(), Qt::Key_Menu);
    }
}
