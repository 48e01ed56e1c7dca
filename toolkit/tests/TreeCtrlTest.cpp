#include <gtest/gtest.h>
#include "toolkit/controls/BaseTreeCtrl.h"
#include "toolkit/tests/ControlTestSupport.h"

TEST(BaseTreeCtrl, AButtonPressOnALabelSelectsTheItemFirst) {
    enum { kTree = 1101 };
    TestDialog t({{kTree, "SysTreeView32", "", 5, 5, 150, 100, WS_BORDER}});
    CBaseTreeCtrl tree;
    ASSERT_TRUE(tree.SubclassDlgItem(kTree, &t.dialog));
    HTREEITEM root = tree.InsertItem("号码分析");
    HTREEITEM child = tree.InsertItem("和值走势", root);
    tree.Expand(root, TVE_EXPAND);
    tree.SelectItem(root);
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(child, &label, TRUE));
    tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(label.left + 2, label.CenterPoint().y));
    tree.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(label.left + 2, label.CenterPoint().y));
    EXPECT_EQ(tree.GetSelectedItem(), child) << "a right press selects the item under it";
    EXPECT_TRUE(tree.HasBackgroundPicture()) << "the picture is on by default";
    tree.SetBackgroundPicture(FALSE);
    EXPECT_FALSE(tree.HasBackgroundPicture());
}
