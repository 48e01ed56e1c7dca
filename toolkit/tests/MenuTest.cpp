/*
 * Checks that owner-drawn popup menus keep their labels, measure to the toolkit's heights and show
 * each text whole, even for owners that measure nothing. TrackPopupMenu returns only after the
 * menu closes, so a zero timer is queued first; it fires while the menu is open, copies sizes and
 * pictures through LookAt, and closes it. The checks run afterwards on those copies, with InkRight
 * finding where the drawn text ends. A last test sends a child dialog the commands of Enter and
 * Esc.
 */
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>
#include <gtest/gtest.h>

TEST(BaseMenu, OwnerDrawnItemsKeepTheirTextsAndMeasureTheToolkitHeights) {
    CBaseMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 12, "转暂存区（覆盖）");
    menu.AppendMenu(MF_STRING, 10, "转缩水器（覆盖）");
    menu.AppendMenu(MF_SEPARATOR);
    // Detach hands the submenu over to the menu, so the local object no longer destroys it.
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), "暂存区");
    menu.SetDefaultItem(10);
    menu.SetCommandImage(10, 3);
    // Converts the items appended so far, including those of the attached submenu.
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
    // Command 11 was never given an image, and -1 says so; 0 could be a real image index.
    EXPECT_EQ(menu.GetCommandImage(11), -1);

    struct Row {
        const char* name;
        int position;
        UINT height;
    } rows[] = {{"command", 0, 22}, {"separator", 1, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Width and height go in as 0, so the height checked below can only come from MeasureItem.
        MEASUREITEMSTRUCT mis{ODT_MENU, 0, menu.GetMenuItemID(row.position),
                              0,        0, menu.GetItemData(UINT(row.position), MF_BYPOSITION)};
        menu.MeasureItem(&mis);
        EXPECT_EQ(mis.itemHeight, row.height);
    }
}

namespace {
// Adds nothing but a constructor, so what the tests see is the behaviour of the base class.
class CTestPage : public CBaseChildDialog {
public:
    explicit CTestPage(const DialogTemplate& tpl) : CBaseChildDialog(tpl) {}
};

// The owner-drawn rows of an open popup: least width, height and picture of each.
struct Row {
    int minWidth = 0, height = 0;
    QImage picture;
};
// Takes only actions with a widget of their own. An item that was not owner-drawn is skipped, and
// the row count then differs from the expected texts. The values are copies and stay good after
// the popup closes.
std::vector<Row> LookAt(QMenu* popup) {
    std::vector<Row> rows;
    for (QAction* a : popup->actions())
        if (auto* wa = qobject_cast<QWidgetAction*>(a); wa && wa->defaultWidget()) {
            QWidget* w = wa->defaultWidget();
            rows.push_back({w->minimumWidth(), w->height(), w->grab().toImage()});
        }
    return rows;
}

// The rightmost column with text ink in a row's picture, -1 when nothing is written.
int InkRight(const QImage& img) {
    // Goes from right to left and stops at the first column with a pixel darker than 110 of 255,
    // so a light background and faint smoothing do not count as ink.
    for (int x = img.width() - 1; x >= 0; --x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 110)
                return x;
    return -1;
}
} // namespace

TEST(BaseMenu, PopupsAndTheirSubmenusShowEveryItemTextWholeWhicheverWindowOwnsThem) {
    DialogTemplate tpl{9201, "", 0, 0, 200, 100, WS_CHILD | WS_VISIBLE, 0, nullptr, 0, {}};
    TestDialog host({}, 300, 150);
    CTestPage page(tpl);
    ASSERT_TRUE(page.CreateIndirect(&tpl, &host.dialog));
    CWnd plain; // a window that measures nothing itself, as the chart view
    ASSERT_TRUE(plain.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &host.dialog, 7));
    // The same menu is opened for both, as its sizes must not depend on the owner answering
    // measure messages.
    struct Owner {
        const char* name;
        CWnd* wnd;
    } owners[] = {{"child dialog", &page}, {"plain window", &plain}};
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    // The toolkit's default font, so that the widths expected below are those of the menu's own
    // texts.
    CFont* oldFont = measure.SelectObject(skin::DefaultFont());
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.name);
        CBaseMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 61441, "打开文本文件(txt)");
        menu.AppendMenu(MF_STRING, 61443, "大底系统文件(prj)");
        menu.AppendMenu(MF_SEPARATOR);
        CMenu replace; // given away, as the list's 替换名称
        replace.CreatePopupMenu();
        replace.AppendMenu(MF_STRING, 71, "选中");
        replace.AppendMenu(MF_STRING, 72, "全部");
        menu.AppendMenu(MF_POPUP, UINT_PTR(replace.Detach()), "替换名称");
        CMenu tracking; // kept by its builder while the menu is open
        tracking.CreatePopupMenu();
        tracking.AppendMenu(MF_STRING, 81, "按名称分类");
        tracking.AppendMenu(MF_STRING, 82, "不分类");
        // GetSafeHmenu only lends the handle: tracking still owns the submenu and has to live
        // until TrackPopupMenu returns.
        menu.AppendMenu(MF_POPUP, UINT_PTR(tracking.GetSafeHmenu()), "转大底跟踪");
        menu.MakeOwnerDraw();

        std::vector<std::vector<Row>> popups;
        // Runs inside the menu's own loop. If no popup is active the lambda leaves popups empty,
        // and the size check after the menu fails.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            popups.push_back(LookAt(popup));
            for (QAction* a : popup->actions())
                if (QMenu* sub = a->menu()) {
                    // Opened by hand at the parent's top right corner; the events are then
                    // processed so that it is laid out before LookAt measures it.
                    sub->popup(popup->geometry().topRight());
                    QCoreApplication::processEvents();
                    popups.push_back(LookAt(sub));
                    sub->close();
                }
            popup->close();
        });
        menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, owner.wnd);

        // In the order of collection: the menu first, then its submenus from top to bottom. A null
        // text stands for a separator.
        const std::vector<std::vector<const char*>> texts = {
            {"打开文本文件(txt)", "大底系统文件(prj)", nullptr}, {"选中", "全部"}, {"按名称分类", "不分类"}};
        ASSERT_EQ(popups.size(), texts.size()) << "the menu and its two submenus opened";
        for (size_t p = 0; p < popups.size(); ++p) {
            ASSERT_EQ(popups[p].size(), texts[p].size()) << "popup " << p;
            for (size_t i = 0; i < popups[p].size(); ++i) {
                const Row& row = popups[p][i];
                SCOPED_TRACE(texts[p][i] ? texts[p][i] : "separator");
                if (!texts[p][i]) {
                    EXPECT_EQ(row.height, int(CBaseMenu::kSeparatorHeight));
                    continue;
                }
                const int textWidth = measure.GetTextExtent(texts[p][i]).cx;
                // The text starts after the image and 12 px, with 8 px to spare on its right. A
                // text 100 px wide thus needs a row of at least kImageSize + 120, with ink up to
                // kImageSize + 108; the 4 px of slack allow for blank space at the end of the last
                // character.
                const int textLeft = CBaseMenu::kImageSize + 12;
                EXPECT_EQ(row.height, int(CBaseMenu::kItemHeight));
                EXPECT_GE(row.minWidth, textLeft + textWidth + 8) << "the item is as wide as its text";
                ASSERT_FALSE(row.picture.isNull());
                EXPECT_GE(InkRight(row.picture), textLeft + textWidth - 4) << "the whole text is drawn";
            }
        }
    }
    // The old font goes back before the device context is destroyed, so the shared default font is
    // not left selected in it.
    measure.SelectObject(oldFont);
    plain.DestroyWindow();
    page.DestroyWindow();
}

TEST(BaseMenu, AnEditsOwnMenuShowsItsItemsAtTheirTextsWidth) {
    TestDialog host({{501, "Edit", "", 10, 10, 160, 60, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL}});
    CBaseScrollEdit edit; // the edit owns its menu and measures nothing itself
    ASSERT_TRUE(edit.SubclassDlgItem(501, &host.dialog));
    std::vector<Row> rows;
    // Queued before the message that opens the menu, because SendMessage does not return until
    // this closes the popup. Capturing rows by reference is fine for the same reason.
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            rows = LookAt(popup);
            popup->close();
        }
    });
    // Position (-1, -1) is what Windows sends when the menu is called up from the keyboard.
    edit.SendMessage(WM_CONTEXTMENU, WPARAM(edit.GetSafeHwnd()), MAKELPARAM(-1, -1));
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CFont* oldFont = measure.SelectObject(skin::DefaultFont());
    const char* texts[] = {"撤销(U)", nullptr, "剪切(T)", "复制(C)", "粘贴(P)",
                           "删除(D)", nullptr, "全选(A)", "替换(R)"};
    // Seven commands and two separators; had no popup opened, rows would be empty and the test
    // would stop here.
    ASSERT_EQ(rows.size(), std::size(texts));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(texts[i] ? texts[i] : "separator");
        EXPECT_EQ(rows[i].height, int(texts[i] ? CBaseMenu::kItemHeight : CBaseMenu::kSeparatorHeight));
        if (texts[i]) {
            EXPECT_GE(rows[i].minWidth,
                      CBaseMenu::kImageSize + 12 + int(measure.GetTextExtent(texts[i]).cx) + 8);
        }
    }
    measure.SelectObject(oldFont);
}

TEST(BaseChildDialog, EnterAndEscDoNothing) {
    DialogTemplate tpl{9200, "", 0, 0, 100, 60, WS_CHILD, 0, nullptr, 0, {}};
    TestDialog host({}, 200, 100);
    CTestPage page(tpl);
    ASSERT_TRUE(page.CreateIndirect(&tpl, &host.dialog));
    // Enter and Esc reach a dialog as IDOK and IDCANCEL, which a plain dialog answers by closing.
    page.SendMessage(WM_COMMAND, IDOK, 0);
    page.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(page.IsWindow()) << "the page stays after Enter and Esc";
    page.DestroyWindow();
}
