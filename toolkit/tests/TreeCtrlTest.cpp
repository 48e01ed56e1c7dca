/*
 * Runs a CBaseTreeCtrl attached to a dialog's tree control and checks selection by mouse press,
 * the background switch and the tree's own scroll bars. Each test fills the tree with one root and
 * some children and expands it, because only shown rows have rectangles and count for the bar. The
 * bar is then compared with the rows, by position after scroll messages and by geometry in client
 * coordinates.
 */
#include "toolkit/controls/BaseTreeCtrl.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <gtest/gtest.h>

TEST(BaseTreeCtrl, AButtonPressOnALabelSelectsTheItemFirst) {
    enum { kTree = 1101 };
    TestDialog t({{kTree, "SysTreeView32", "", 5, 5, 150, 100, WS_BORDER}});
    CBaseTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &t.dialog));
    HTREEITEM root = tree.InsertItem("号码分析");
    HTREEITEM child = tree.InsertItem("和值走势", root);
    tree.Expand(root, TVE_EXPAND);
    // Selects the root first, so that finding the child selected later can only come from the
    // press.
    tree.SelectItem(root);
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(child, &label, TRUE));
    // TRUE above asked for the label's rectangle alone, and two pixels in from its left edge is
    // still on the text.
    tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(label.left + 2, label.CenterPoint().y));
    tree.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(label.left + 2, label.CenterPoint().y));
    EXPECT_EQ(tree.GetSelectedItem(), child) << "a right press selects the item under it";
    EXPECT_TRUE(tree.HasBackgroundPicture()) << "the picture is on by default";
    tree.SetBackgroundPicture(FALSE);
    EXPECT_FALSE(tree.HasBackgroundPicture());
}

TEST(BaseTreeCtrl, OwnBarsFollowAndScrollTheRows) {
    enum { kTree = 1102 };
    TestDialog t({{kTree, "SysTreeView32", "", 5, 5, 150, 60, WS_BORDER}});
    CBaseTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &t.dialog));
    HTREEITEM root = tree.InsertItem("全部");
    // With the root this makes 31 rows, numbered 0 to 30, and 30 is the limit expected of the bar.
    for (int i = 0; i < 30; ++i)
        tree.InsertItem(("第" + std::to_string(i) + "项").c_str(), root);
    tree.Expand(root, TVE_EXPAND);
    tree.SyncScrollBars();
    CBaseScrollBar& bar = tree.GetVertBar();
    EXPECT_EQ(bar.GetDlgCtrlID(), 343);
    EXPECT_TRUE(bar.IsWindowVisible()) << "a tree placed from a template gets the bars too";
    EXPECT_EQ(bar.GetScrollLimit(), 30);
    tree.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10), 0);
    // Row 0 is the root, so row 10 is the child numbered 9.
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.VisibleRows()[10]);
    EXPECT_EQ(bar.GetScrollPos(), 10);
    tree.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(bar.GetScrollPos(), 9);
    // Collapsing leaves the root as the only row, which fits, so the bar has to go.
    tree.Expand(root, TVE_COLLAPSE);
    tree.SyncScrollBars();
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST(BaseTreeCtrl, OwnBarTakesItsRoomFromTheRows) {
    struct Row {
        const char* name;
        int children;
        bool bar;
    } rows[] = {
        {"rows that fit show no bar", 2, false},
        {"more rows than fit put the bar beside them", 30, true},
    };
    enum { kTree = 1103 };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Created without WS_VISIBLE, so the tree can be filled and sized while the dialog is
        // still hidden; the bar must be right once it is shown.
        DialogTemplate tpl{9003,
                           "tree",
                           0,
                           0,
                           200,
                           100,
                           WS_POPUP,
                           0,
                           nullptr,
                           0,
                           {{kTree, "SysTreeView32", "", 5, 5, 150, 40, WS_BORDER}}};
        CDialog dialog;
        dialog.CreateIndirect(&tpl);
        CBaseTreeCtrl tree;
        ASSERT_TRUE(tree.SubclassDlgItem(kTree, &dialog));
        HTREEITEM root = tree.InsertItem("全部");
        for (int i = 0; i < row.children; ++i)
            tree.InsertItem(("第" + std::to_string(i) + "项").c_str(), root);
        tree.Expand(root, TVE_EXPAND);
        // Sized before the dialog shows, as a dialog's initialisation does.
        tree.MoveWindow(8, 8, 200, 90);
        dialog.ShowWindow(SW_SHOW);
        CBaseScrollBar& bar = tree.GetVertBar();
        EXPECT_EQ(bool(bar.IsWindowVisible()), row.bar);

        CRect line, client;
        ASSERT_TRUE(tree.GetItemRect(root, &line, FALSE));
        tree.GetClientRect(&client);
        // Where rows may end: the client edge, or the bar's left side if there is one. The bar's
        // rectangle comes in screen coordinates and is converted to the tree's before the
        // comparison.
        int edge = client.right;
        if (row.bar) {
            CRect at;
            bar.GetWindowRect(&at);
            tree.ScreenToClient(&at);
            edge = at.left;
        }
        EXPECT_LE(line.right, edge) << "the rows end where the bar starts";
        EXPECT_EQ(tree.HitTest(CPoint(line.right - 2, line.CenterPoint().y)), root)
            << "the row's right end is the row's";
        // Each pass builds its own dialog with the same ids, so this one is closed first.
        dialog.DestroyWindow();
    }
}
