#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <gtest/gtest.h>

TEST(BaseMenu, OwnerDrawnItemsKeepTheirTextsAndMeasureTheToolkitHeights) {
    CBaseMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 12, "转暂存区（覆盖）");
    menu.AppendMenu(MF_STRING, 10, "转缩水器（覆盖）");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), "暂存区");
    menu.SetDefaultItem(10);
    menu.SetCommandImage(10, 3);
    menu.MakeOwnerDraw();

    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_TRUE(menu.GetMenuState(0, MF_BYPOSITION) & MF_OWNERDRAW);
    EXPECT_STREQ(menu.GetItemLabel(0), "转缩水器（覆盖）");
    EXPECT_STREQ(menu.GetItemLabel(2), "暂存区");
    EXPECT_EQ(menu.GetMenuItemID(0), 10u);
    CMenu* popup = menu.GetSubMenu(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetMenuState(0, MF_BYPOSITION) & MF_OWNERDRAW) << "submenus are owner-drawn too";
    EXPECT_EQ(menu.GetCommandImage(10), 3);
    EXPECT_EQ(menu.GetCommandImage(11), -1);

    struct Row {
        const char* name;
        int position;
        UINT height;
    } rows[] = {{"command", 0, 22}, {"separator", 1, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MEASUREITEMSTRUCT mis{ODT_MENU, 0, menu.GetMenuItemID(row.position),
                              0,        0, menu.GetItemData(UINT(row.position), MF_BYPOSITION)};
        menu.MeasureItem(&mis);
        EXPECT_EQ(mis.itemHeight, row.height);
    }
}

namespace {
class CTestPage : public CBaseChildDialog {
public:
    explicit CTestPage(const DialogTemplate& tpl) : CBaseChildDialog(tpl) {}
    void Measure(MEASUREITEMSTRUCT* mis) { OnMeasureItem(0, mis); }
};
} // namespace

TEST(BaseChildDialog, EnterAndEscDoNothingAndMenuItemsMeasure) {
    DialogTemplate tpl{9200, "", 0, 0, 100, 60, WS_CHILD, 0, nullptr, 0, {}};
    TestDialog host({}, 200, 100);
    CTestPage page(tpl);
    ASSERT_TRUE(page.CreateIndirect(&tpl, &host.dialog));
    page.SendMessage(WM_COMMAND, IDOK, 0);
    page.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(page.IsWindow()) << "the page stays after Enter and Esc";
    MEASUREITEMSTRUCT item{ODT_MENU, 0, 5, 0, 0, 0}, separator{ODT_MENU, 0, 0, 0, 0, 0};
    page.Measure(&item);
    page.Measure(&separator);
    EXPECT_EQ(item.itemHeight, 22u);
    EXPECT_EQ(separator.itemHeight, 7u);
    page.DestroyWindow();
}
