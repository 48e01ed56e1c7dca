#include "platform/Controls.h"
#include "platform/Message.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/MessageRecorder.h"
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Counts the tree's double-click notifications.
class TreeParent : public CWnd {
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        if (reinterpret_cast<NMHDR*>(lParam)->code == NM_DBLCLK)
            ++doubleClicks;
        *result = 0;
        return TRUE;
    }
    int doubleClicks = 0;
};
} // namespace

// A second click is a double click only where the first one was: a quick click on the next row of
// a tree selects that row (the pointer jumped there, as synthetic or tablet input does), and two
// clicks on one row are still its double click.
TEST(DoubleClickDesktop, QuickClicksOnTwoRowsSelectTheSecondAndTwoOnOneRowAreADoubleClick) {
    DesktopSession& desktop = DesktopSession::Start();
    TreeParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "树", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 400, 400),
                                nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 280, 280),
                            &parent, 600));
    std::vector<HTREEITEM> rows;
    for (const char* text : {"百位奇偶", "百位大小", "百位质合", "百位012路"})
        rows.push_back(tree.InsertItem(text));
    ASSERT_TRUE(RunEventLoopUntil([&] { return parent.GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    const auto screenPoint = [&](HTREEITEM item) {
        CRect r;
        tree.GetItemRect(item, &r, TRUE);
        tree.ClientToScreen(&r);
        return CPoint(r.left + 5, r.CenterPoint().y);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const CPoint p = screenPoint(rows[i]);
        desktop.Click(p.x, p.y);
        EXPECT_TRUE(RunEventLoopUntil([&] { return tree.GetSelectedItem() == rows[i]; }, 3000))
            << "a click on row " << i << " right after one on the row above selects it";
    }
    EXPECT_EQ(parent.doubleClicks, 0) << "clicks on different rows are no double click";

    const CPoint p = screenPoint(rows[1]);
    desktop.Click(p.x, p.y);
    desktop.Click(p.x, p.y);
    EXPECT_TRUE(RunEventLoopUntil([&] { return parent.doubleClicks == 1; }, 3000))
        << "two quick clicks on one row are its double click, and the first of them, away from the click "
           "before, is none";
    EXPECT_EQ(tree.GetSelectedItem(), rows[1]);
}
