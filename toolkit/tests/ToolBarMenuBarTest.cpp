#include "platform/Menu.h"
#include "platform/ToolBar.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseMenuBar.h"
#include "toolkit/controls/BaseToolBar.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Four buttons and two separators: 84 * 4 + 8 * 2 = 352 pixels of buttons from x 3.
const ToolBarResource kBar{9401, 77, 24, {101, 102, 0, 103, 0, 104}};
const MenuResource kMenu{9402,
                         {{MF_POPUP, 0, "系统(&S)", {{MF_STRING, 201, "一", {}}}},
                          {MF_POPUP, 0, "设置(&U)", {{MF_STRING, 202, "二", {}}}}}};

struct BarFixture {
    BarFixture() : t({}, 500, 200) {
        RegisterToolBarResource(&kBar);
        EXPECT_TRUE(bar.CreateToolBar(&t.dialog, kBar.id));
    }
    // A window whose button area (3 .. width - 15 without logo) is `area` pixels wide.
    void AreaWidth(int area) { bar.MoveWindow(0, 0, area + 3 + CBaseToolBar::kOverflowWidth, 38); }
    std::vector<UINT> Buttons() {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetCount(); ++i)
            ids.push_back(bar.GetItemID(i));
        return ids;
    }
    TestDialog t;
    CBaseToolBar bar;
};
} // namespace

TEST(BaseToolBar, HidesFromTheRightAndComesBackWithSlack) {
    BarFixture f;
    f.AreaWidth(352);
    EXPECT_TRUE(f.bar.GetHiddenButtons().empty()) << "exactly wide enough";
    EXPECT_EQ(f.bar.OverflowPictureX(), 45) << "nothing hidden: the disabled picture";
    f.AreaWidth(300);
    EXPECT_EQ(f.Buttons(), (std::vector<UINT>{101, 102, 0, 103})) << "the last button and its separator go";
    ASSERT_EQ(f.bar.GetHiddenButtons().size(), 2u);
    EXPECT_EQ(f.bar.GetHiddenButtons().front().id, 0u);
    EXPECT_EQ(f.bar.OverflowPictureX(), 0);
    // The first record (the separator) comes back with a button's width and 20 pixels of slack
    // beyond the 260 pixels shown, the next one then needs only 10 more.
    f.AreaWidth(260 + 84 + 19);
    EXPECT_EQ(f.Buttons().size(), 4u);
    f.AreaWidth(260 + 84 + 20);
    EXPECT_EQ(f.Buttons(), (std::vector<UINT>{101, 102, 0, 103, 0, 104}));
    EXPECT_TRUE(f.bar.GetHiddenButtons().empty());
}

TEST(BaseToolBar, OverflowMenuListsHiddenButtonsWithTheirTextsAndStates) {
    BarFixture f;
    f.bar.SetButtonMenuText(103, "第三", -1);
    f.bar.SendMessage(TB_ENABLEBUTTON, 104, FALSE);
    f.AreaWidth(200);
    f.bar.SendMessage(TB_ENABLEBUTTON, 104, TRUE); // hidden buttons keep the state they had
    std::vector<CString> texts;
    std::vector<UINT> states;
    SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            texts.push_back(f.bar.GetOverflowMenu().GetItemLabel(i));
            states.push_back(menu->GetMenuState(i, MF_BYPOSITION) & MF_GRAYED);
        }
        EXPECT_TRUE(f.bar.IsOverflowPressed());
        return 0;
    });
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(f.bar.GetOverflowRect().left + 3, 10));
    SetMenuTrackHook({});
    EXPECT_EQ(texts, (std::vector<CString>{"第三", "没有设置菜单文本"}));
    EXPECT_EQ(states, (std::vector<UINT>{0, MF_GRAYED}));
    EXPECT_FALSE(f.bar.IsOverflowPressed());
}

TEST(BaseReBar, ShrinksToTheMenuBandWhenTheToolBarIsHidden) {
    BarFixture f;
    CBaseReBar rebar;
    ASSERT_TRUE(rebar.Create(&f.t.dialog));
    CBaseMenuBar menu;
    RegisterMenuResource(&kMenu);
    ASSERT_TRUE(menu.Create(&f.t.dialog, kMenu.id));
    rebar.AddBar(&menu, nullptr, nullptr, RBBS_BREAK | RBBS_NOGRIPPER);
    rebar.AddBar(&f.bar, nullptr, nullptr, RBBS_BREAK | RBBS_NOGRIPPER);
    EXPECT_EQ(rebar.CalcFixedLayout(TRUE, TRUE).cy, 57);
    f.bar.ShowWindow(SW_HIDE);
    EXPECT_EQ(rebar.CalcFixedLayout(TRUE, TRUE).cy, 19) << "the menu band alone";
}

TEST(BaseMenuBar, ClickOpensAndClosesAndTheCursorDecidesWhatStaysPressed) {
    TestDialog t({}, 400, 100);
    RegisterMenuResource(&kMenu);
    CBaseMenuBar menu;
    ASSERT_TRUE(menu.Create(&t.dialog, kMenu.id));
    ASSERT_EQ(menu.GetItems().size(), 2u);
    EXPECT_EQ(menu.GetItems()[0].rect.left, CBaseMenuBar::kMargin);
    EXPECT_TRUE(IsMenuBorderHookInstalled());
    int opened = 0;
    SetMenuTrackHook([&](CMenu*, CWnd*, POINT) -> UINT {
        ++opened;
        return 0;
    });
    const CPoint item = menu.GetItems()[0].rect.CenterPoint();
    // The cursor away from the bar: the popup's close clears the pressed look.
    CPoint away(300, 80);
    t.dialog.ClientToScreen(&away);
    SetCursorPos(away.x, away.y);
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(menu.IsPopupOpen());
    // Over its own item, closed by a key (no button down): closed for good, and the next click
    // on the item opens it again, also as the second press of a double click.
    CPoint over = item;
    menu.ClientToScreen(&over);
    SetCursorPos(over.x, over.y);
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    EXPECT_FALSE(menu.IsPopupOpen());
    menu.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    EXPECT_EQ(opened, 3);
    // Closed by a press on its own item, the button still down as the popup closes: that press
    // does not reach the bar, so the popup is closed for good and the next click opens it again.
    QWidget elsewhere;
    elsewhere.setGeometry(0, 0, 20, 20);
    elsewhere.show();
    SetMenuTrackHook([&](CMenu*, CWnd*, POINT) -> UINT {
        ++opened;
        QTest::mousePress(&elsewhere, Qt::LeftButton);
        return 0;
    });
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
    QTest::mouseRelease(&elsewhere, Qt::LeftButton); // before any assertion, so no later test finds it down
    ASSERT_TRUE(held);
    EXPECT_FALSE(menu.IsPopupOpen());
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    EXPECT_EQ(opened, 5) << "the next click opened the popup again";
    // Over another item (the bar cancelled the popup for it): it stays pressed for the next move.
    const CPoint next = menu.GetItems()[1].rect.CenterPoint();
    SetMenuTrackHook([&](CMenu*, CWnd*, POINT) -> UINT {
        ++opened;
        CPoint there = next;
        menu.ClientToScreen(&there);
        SetCursorPos(there.x, there.y);
        return 0;
    });
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    EXPECT_TRUE(menu.IsPopupOpen());
    EXPECT_EQ(opened, 6);
    // Left so, a press on a title opens its popup rather than ending an open state nothing shows;
    // a move off the titles ends that state.
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.x, item.y));
    EXPECT_EQ(opened, 7) << "the press opened the popup";
    EXPECT_TRUE(menu.IsPopupOpen());
    menu.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(350, item.y));
    EXPECT_FALSE(menu.IsPopupOpen()) << "off the titles with no popup shown: closed for good";
    EXPECT_EQ(opened, 7);
    SetMenuTrackHook({});
    menu.DestroyWindow();
}

// A title is lit only while its popup is on screen or the pointer is over it: neither the popup
// closing with the pointer elsewhere nor the bar hidden and shown again leaves it lit.
TEST(BaseMenuBar, ATitleIsLitOnlyWhileItsPopupIsShownOrThePointerIsOverIt) {
    TestDialog t({}, 400, 100);
    RegisterMenuResource(&kMenu);
    CBaseMenuBar menu;
    ASSERT_TRUE(menu.Create(&t.dialog, kMenu.id));
    const CRect item = menu.GetItems()[0].rect;
    // The lit looks draw the frame colour along the title's top row, inside the white line.
    const auto lit = [&] {
        const QImage shot = GrabWindow(&menu);
        return shot.pixelColor(item.left, 1) == QColor(172, 193, 222) &&
               shot.pixelColor(item.CenterPoint().x, 1) == QColor(172, 193, 222);
    };
    CPoint over = item.CenterPoint(), away(300, 80);
    menu.ClientToScreen(&over);
    t.dialog.ClientToScreen(&away);
    const auto pointTo = [&](CPoint screen) {
        SetCursorPos(screen.x, screen.y);
        CPoint client = screen;
        menu.ScreenToClient(&client);
        menu.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    };
    pointTo(over);
    ASSERT_TRUE(lit()) << "hot under the pointer";

    bool litWhileShown = false;
    SetMenuTrackHook([&](CMenu*, CWnd*, POINT) -> UINT {
        litWhileShown = lit();
        SetCursorPos(away.x, away.y); // the pointer goes down the popup and off it
        return 0;
    });
    menu.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
    SetMenuTrackHook({});
    EXPECT_TRUE(litWhileShown) << "open while its popup is shown";
    EXPECT_FALSE(menu.IsPopupOpen());
    EXPECT_FALSE(lit()) << "the popup closed with the pointer elsewhere";
    EXPECT_FALSE(menu.IsHot());

    pointTo(over);
    ASSERT_TRUE(lit());
    menu.ShowWindow(SW_HIDE);
    SetCursorPos(away.x, away.y);
    menu.ShowWindow(SW_SHOW);
    EXPECT_FALSE(lit()) << "shown again with the pointer elsewhere";
    SetCursorPos(over.x, over.y);
    EXPECT_TRUE(lit()) << "and lit when the pointer is over it";
    SetCursorPos(away.x, away.y);
    menu.DestroyWindow();
}

TEST(BaseMenuBar, PopupBorderIsTheThreadsWhileInstalled) {
    RemoveMenuBorderHook();
    COLORREF outer = 0, inner = 0;
    EXPECT_FALSE(GetThreadPopupMenuBorder(&outer, &inner));
    InstallMenuBorderHook();
    ASSERT_TRUE(GetThreadPopupMenuBorder(&outer, &inner));
    EXPECT_EQ(outer, RGB(172, 193, 222));
    EXPECT_EQ(inner, RGB(246, 246, 246));
    CBitmap canvas;
    canvas.CreateBitmap(10, 8, 1, 24, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 10, 8, RGB(0, 0, 0));
    PaintPopupMenuBorder(&dc, 10, 8, outer, inner);
    EXPECT_EQ(dc.GetPixel(0, 0), outer);
    EXPECT_EQ(dc.GetPixel(9, 7), outer);
    EXPECT_EQ(dc.GetPixel(1, 4), inner);
    EXPECT_EQ(dc.GetPixel(2, 2), inner);
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 0)) << "inside the three lines";
    dc.SelectObject(old);
    RemoveMenuBorderHook();
    EXPECT_FALSE(GetThreadPopupMenuBorder(nullptr, nullptr));
}
