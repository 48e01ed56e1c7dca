/*
 * These tests drive the window layer through real widgets and check what a user would see or what
 * reaches the handlers. Most build a frame or a plain window, act on it by messages, synthetic Qt
 * events or a DialogDriver, and compare rectangles, pixels or recorded command ids. Menus normally
 * run their own loop, so a test either installs a track hook that answers with a chosen id or
 * queues a timer that acts from inside that loop. Hooks are shared state: a test that sets one
 * puts the old one back before it ends. Frames made with new are ended through DestroyWindow,
 * while the bars and plain windows are mostly locals.
 */
#include "platform/Accel.h"
#include "platform/CommandCheck.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include "platform/Frame.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/ToolBar.h"
#include "platform/ToolTip.h"
#include "platform/WinThread.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWidgetAction>
#include <gtest/gtest.h>
#include <map>

namespace {
// The red square covers client pixels 10 to 29 both ways, so a test can sample the point (15,15)
// and know that the colour came from this handler and not from the background.
class DrawView : public CView {
public:
    void OnDraw(CDC* dc) override {
        dc->FillSolidRect(10, 10, 20, 20, RGB(255, 0, 0));
        ++draws;
    }
    int draws = 0;
};

// Keeps the command ids in order of arrival, so a test can check both which commands came and how
// many. Recording comes before the base call, so a command is noted even when nothing handles it.
class TestFrame : public CFrameWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The low word is the id; the high word carries a notification or accelerator code, which
        // would make equal commands compare as different.
        commands.push_back(LOWORD(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    std::vector<UINT> commands;
};

// The sizes here are dialog units, not pixels. The layout test expects the width of 60 to become
// 90 pixels, so a change to the template's font size or width moves the view's expected left edge
// as well.
const DialogTemplate kBarTemplate = {
    3079, nullptr, 0, 0, 60, 100, WS_CHILD, 0, nullptr, 9,
    {{3082, "Button", "展开", 4, 4, 50, 14, BS_PUSHBUTTON}}};
} // namespace

// The bars are created first, then the view, and RecalcLayout runs last, so that one pass sees all
// of them. The status bar takes the bottom over the full width, the dialog bar the left edge above
// it, and the view gets the remainder.
TEST(Frame, BarsTakeTheEdgesAndTheViewTheRest) {
    auto* frame = new TestFrame;
    frame->m_minTrackSize = CSize(640, 480);
    ASSERT_TRUE(frame->Create(nullptr, "图表", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame));
    UINT panes[] = {ID_SEPARATOR, 101, 102};
    status.SetIndicators(panes, 3);
    status.SetPaneInfo(1, 101, SBPS_NORMAL, 120);
    status.SetPaneInfo(2, 102, SBPS_NORMAL, 80);
    CDialogBar side;
    ASSERT_TRUE(side.Create(frame, kBarTemplate, CBRS_LEFT, AFX_IDW_DIALOGBAR));
    auto* view = new DrawView;
    // The 10 by 10 rectangle is only a placeholder: the layout pass replaces it. The id
    // AFX_IDW_PANE_FIRST marks the child that receives the space the bars leave.
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
    frame->SetActiveView(view);
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);

    // GetWindowRect answers in screen coordinates, so each rectangle is turned into the frame's
    // client coordinates before it is compared with the client area or with another bar.
    CRect client, bar, pane, v;
    frame->GetClientRect(&client);
    status.GetWindowRect(&bar);
    frame->ScreenToClient(&bar);
    side.GetWindowRect(&pane);
    frame->ScreenToClient(&pane);
    view->GetWindowRect(&v);
    frame->ScreenToClient(&v);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.Width(), client.Width());
    EXPECT_EQ(pane.left, 0);
    EXPECT_EQ(pane.Width(), 90) << "60 dialog units";
    EXPECT_EQ(v, CRect(90, 0, client.right, bar.top)) << "the view fills what the bars leave";

    status.SetPaneText(1, "第2024001期");
    EXPECT_EQ(status.GetPaneText(1), CString("第2024001期"));
    CRect r1;
    status.GetItemRect(1, &r1);
    EXPECT_EQ(r1.Width(), 120);
    // The frame's message text goes to pane 0, the one made from ID_SEPARATOR; the numbered panes
    // 1 and 2 keep their own ids, widths and texts.
    frame->SetMessageText("就绪");
    EXPECT_EQ(status.GetPaneText(0), CString("就绪"));

    // The dialog bar's button notifies the frame.
    DialogDriver(&side).Click(3082);
    // The whole list is compared, so this also proves that creating, laying out and showing the
    // frame sent no command before the click.
    EXPECT_EQ(frame->commands, (std::vector<UINT>{3082}));

    EXPECT_EQ(frame->GetWidget()->minimumSize(), QSize(640, 480)) << "the minimum tracking size holds";

    QImage shot;
    frame->PrintToImage(shot);
    EXPECT_GT(view->draws, 0);
    // The image is of the frame, so the view's own origin is added: with the view at (90,0) the
    // sampled pixel is (105,15), inside the square the view draws from (10,10).
    EXPECT_EQ(shot.pixel(v.left + 15, v.top + 15), qRgb(255, 0, 0)) << "the view drew through OnDraw";
    frame->DestroyWindow();  // the frame and its view delete themselves
}

// OnDraw works in logical coordinates and knows nothing of scrolling; the base class has to shift
// the device context. The scroll sizes must be set before the position, since they give the range
// in which (50,60) is valid.
TEST(Frame, ScrollViewMovesTheDrawing) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "滚动", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    struct Scroll : CScrollView {
        void OnDraw(CDC* dc) override { dc->FillSolidRect(100, 100, 10, 10, RGB(0, 0, 255)); }
    };
    auto* view = new Scroll;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), frame, AFX_IDW_PANE_FIRST));
    frame->RecalcLayout();
    view->SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    view->ScrollToPosition(CPoint(50, 60));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(50, 60));
    frame->ShowWindow(SW_SHOW);
    QImage shot;
    view->PrintToImage(shot);
    // The square's corner lands at (100-50, 100-60), which is (50,40), and it is 10 pixels wide
    // and high, so (55,45) is its middle.
    EXPECT_EQ(shot.pixel(55, 45), qRgb(0, 0, 255)) << "logical (100,100) shows at (50,40)";
    frame->DestroyWindow();
}

// The owner's handler must run before the menu is tracked, because that is where items are enabled
// or greyed. The hook takes the place of the visible popup: it looks at the state of item 2 at
// that moment and answers with item 1.
TEST(Menus, TrackedPopupReportsTheChosenCommandAndInitialisesFirst) {
    CWnd owner;
    struct Owner : CWnd {
        void OnInitMenuPopup(CMenu* popup, UINT, BOOL) override {
            inits++;
            popup->EnableMenuItem(2, MF_BYCOMMAND | MF_GRAYED);
        }
        int inits = 0;
    } wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Owner", "菜单", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 1, "复制");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 2, "粘贴");
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 3, "全选");
    menu.AppendMenu(MF_POPUP, (UINT_PTR)sub.m_hMenu, "更多");
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
    // The position counts the separator: copy is 0, the separator 1, paste 2 and the submenu 3.
    EXPECT_EQ(menu.GetMenuItemID(3), (UINT)-1) << "a submenu has no command id";
    CString text;
    menu.GetMenuString(3, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("全选")) << "commands are found in submenus too";

    UINT seenState = 0;
    MenuTrackHook old = SetMenuTrackHook([&](CMenu* m, CWnd*, POINT) {
        seenState = m->GetMenuState(2, MF_BYCOMMAND);
        return 1u;
    });
    // With TPM_RETURNCMD the return value is the chosen id itself, here the 1 that the hook gave,
    // and not merely a success flag.
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &wnd), 1);
    EXPECT_EQ(wnd.inits, 1);
    EXPECT_TRUE(seenState & MF_GRAYED) << "WM_INITMENUPOPUP ran before the menu was shown";
    // The lambda holds a reference to seenState, so it must not stay installed once this function
    // has returned.
    SetMenuTrackHook(old);
}

// The tool is limited to the rectangle from (0,0) to (50,50). The point (10,10) therefore finds it
// and (100,10) does not, although both lie in the same window. Window and id together name the
// tool when its text is changed or read.
TEST(ToolTips, ToolsAnswerForTheirWindowOrRectangle) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Owner", "提示", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&wnd, TTS_ALWAYSTIP | TTS_BALLOON));
    CRect left(0, 0, 50, 50);
    tips.AddTool(&wnd, "左边", &left, 1);
    EXPECT_EQ(tips.GetToolCount(), 1);
    TOOLINFO ti{};
    char buf[64] = {};
    // The hit test writes the tool's text through this pointer, so the buffer has to be supplied
    // by the caller before the call.
    ti.lpszText = buf;
    EXPECT_TRUE(tips.HitTest(&wnd, CPoint(10, 10), &ti));
    EXPECT_EQ(CString(buf), CString("左边"));
    EXPECT_FALSE(tips.HitTest(&wnd, CPoint(100, 10), &ti));
    tips.UpdateTipText("新的", &wnd, 1);
    CString t;
    tips.GetText(t, &wnd, 1);
    EXPECT_EQ(t, CString("新的"));
}

// Both rows send the same help event; only the style differs. The plain row must give no balloon
// widget at all, and the checks on shape and place then do not apply to it.
TEST(ToolTips, BalloonStylePointsABalloonAtTheSpotAndGoesWhenTheMouseLeaves) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Owner", "提示", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 400, 300),
                             nullptr, 0));
    struct Row {
        const char* name;
        DWORD style;
        bool balloon;
    } rows[] = {{"balloon", TTS_BALLOON, true}, {"plain", 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CToolTipCtrl tips;
        ASSERT_TRUE(tips.Create(&wnd, row.style));
        tips.SetMaxTipWidth(400);
        // Without a rectangle the tool covers its whole window, so the event at (40,30) hits it.
        // The text contains a line break and is long enough for the maximum width to matter.
        tips.AddTool(&wnd, "预测号码列表，点击预测号码列表中的号码，\r\n可以设置该号码为当前预测号码");
        QWidget* w = wnd.GetWidget();
        const QPoint spot = w->mapToGlobal(QPoint(40, 30));
        // The event needs the same spot twice, in the widget's coordinates and in screen
        // coordinates. The balloon is a top-level widget, so its geometry can only be compared
        // with the second one.
        QHelpEvent help(QEvent::ToolTip, QPoint(40, 30), spot);
        QCoreApplication::sendEvent(w, &help);
        QWidget* balloon = tips.ShownBalloon();
        ASSERT_EQ(balloon != nullptr, row.balloon);
        if (!balloon)
            continue;
        const QRect box = balloon->geometry();
        EXPECT_TRUE(box.contains(spot) || box.top() == spot.y()) << "its stem starts at the spot";
        // The mask is what makes the shape: an empty mask would mean a plain rectangular widget,
        // and the corner (0,0) must be cut away.
        EXPECT_FALSE(balloon->mask().isEmpty());
        EXPECT_FALSE(balloon->mask().contains(QPoint(0, 0))) << "rounded, with a stem: not a box";
        // The limit of 400 applies to the text; the extra 16 pixels leave room for the balloon's
        // own border around it.
        EXPECT_LE(balloon->width(), 400 + 16);
        EXPECT_FALSE(SaveWidgetPng(balloon, "tooltip_balloon.png").empty());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
        EXPECT_EQ(tips.ShownBalloon(), nullptr);
    }
}

// Resting on a tool shows its tip once the initial delay has passed, while the tool's window or a
// window that owns it is active; the tool window of an inactive program shows none.
TEST(ToolTips, TheMouseRestingOnAToolShowsTheTipAfterTheDelayWhileAnOwnerIsActive) {
    // The bar is a popup owned by the first window, while the third window has no tie to either.
    // That gives the three cases: the owner active, the bar itself active, and an unrelated window
    // active, where the tip must stay away.
    CWnd owner, other;
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200),
                               nullptr, 0));
    ASSERT_TRUE(other.CreateEx(0, "Owner", "别的窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(400, 0, 600, 200), nullptr, 0));
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, "Bar", "", WS_POPUP | WS_VISIBLE, CRect(50, 250, 350, 330), &owner, 0));
    ASSERT_EQ(bar.GetOwner(), &owner);
    struct Row {
        const char* name;
        CWnd* active;
        bool shows;
    } rows[] = {{"the owner active", &owner, true},
                {"the bar active", &bar, true},
                {"another window active", &other, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CToolTipCtrl tips;
        ASSERT_TRUE(tips.Create(&bar, TTS_BALLOON));
        tips.SetDelayTime(200);
        tips.AddTool(&bar, "增加新的预测号码到号码列表");
        QWidget* active = row.active->GetWidget();
        active->activateWindow();
        // Activation is asynchronous, since the desktop grants it. Sending the mouse move earlier
        // would test the window that was active in the row before.
        ASSERT_TRUE(RunEventLoopUntil([active] { return QApplication::activeWindow() == active; }, 2000));
        QWidget* w = bar.GetWidget();
        const QPoint local(40, 30);
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QElapsedTimer clock;
        // The clock starts before the move is sent, so the measured time can't be shorter than the
        // delay if the tip keeps to it.
        clock.start();
        QCoreApplication::sendEvent(w, &move);
        EXPECT_EQ(tips.ShownBalloon(), nullptr) << "not before the initial delay";
        // A tip that should come gets up to 3000 ms, which allows for a slow machine but ends as
        // soon as it shows. For the negative case the full 600 ms pass, three times the delay of
        // 200, so a wrong tip has time to appear.
        const bool shown =
            RunEventLoopUntil([&] { return tips.ShownBalloon() != nullptr; }, row.shows ? 3000 : 600);
        EXPECT_EQ(shown, row.shows);
        if (shown) {
            EXPECT_GE(clock.elapsed(), 200);
        }
        tips.Pop();
    }
}

TEST(DateTime, SetAndGetTheDate) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Owner", "日期", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CDateTimeCtrl dt;
    ASSERT_TRUE(dt.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 20), &wnd, 10));
    // The third field is the day of the week and the fourth the day of the month. The weekday is
    // left at 0, a Sunday, so the 5 read back shows that the control works it out from the date
    // and doesn't echo the input.
    SYSTEMTIME st{2024, 3, 0, 15, 0, 0, 0, 0};
    EXPECT_TRUE(dt.SetTime(&st));
    SYSTEMTIME back{};
    EXPECT_EQ(dt.GetTime(&back), GDT_VALID);
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMonth, 3);
    EXPECT_EQ(back.wDay, 15);
    EXPECT_EQ(back.wDayOfWeek, 5) << "15 March 2024 was a Friday";
    // 30 February: each field is within its own range, so only a check of the whole date can
    // refuse it.
    SYSTEMTIME bad{2024, 2, 0, 30, 0, 0, 0, 0};
    EXPECT_FALSE(dt.SetTime(&bad));
}

namespace {
// The separator takes an index like any button, so the entries are 0 to 3 and command 103 sits at
// index 3.
const ToolBarResource kToolBar = {6004, 16, 15, {101, 102, ID_SEPARATOR, 103}};
} // namespace

// The resource has to be registered before LoadToolBar can find it by its id, and the sizes are
// set before any rectangle is read. The buttons then span x 0 to 84 and 84 to 168, the separator
// 168 to 176, and the last button 176 to 260.
TEST(ToolBar, ButtonsHitTestsAndCommandsToTheFrame) {
    RegisterToolBarResource(&kToolBar);
    auto* frame = new TestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "工具", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame));
    ASSERT_TRUE(bar.LoadToolBar(6004));
    bar.SetSizes(CSize(84, 30), CSize(77, 24));
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.CommandToIndex(103), 3);
    CRect r;
    bar.GetItemRect(2, &r);
    EXPECT_EQ(r, CRect(168, 0, 176, 30)) << "a separator is 8 pixels wide after two 84-pixel buttons";
    struct Row {
        const char* name;
        POINT p;
        // A hit on a button gives its index. A miss gives a negative number built from an index
        // plus one, which keeps it apart from button 0: the separator at index 2 gives -3, and a
        // point past all 4 entries gives -5.
        int expected;
    } rows[] = {
        {"on the first button", {10, 10}, 0},
        {"on the separator", {170, 10}, -3},
        {"past the last button", {400, 10}, -5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        POINT p = row.p;
        EXPECT_EQ(bar.GetToolBarCtrl().HitTest(&p), row.expected);
    }
    SIZE max{};
    bar.GetToolBarCtrl().GetMaxSize(&max);
    EXPECT_EQ(max.cx, 84 * 3 + 8);
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);
    DialogDriver drive(frame);
    // x = 100 falls between 84 and 168, so this is the second button and the command is 102. The
    // later click at x = 10 is on button 101.
    drive.ClickAt(AFX_IDW_TOOLBAR, 100, 10);
    EXPECT_EQ(frame->commands, (std::vector<UINT>{102}));
    bar.GetToolBarCtrl().EnableButton(101, FALSE);
    drive.ClickAt(AFX_IDW_TOOLBAR, 10, 10);
    EXPECT_EQ(frame->commands.size(), 1u) << "a disabled button sends nothing";
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_DISABLED);
    frame->DestroyWindow();
}

// The bands lie one above the other, so the bar's height is the sum of its visible children: 19 +
// 38 = 57, and 19 once the second is hidden. Hiding is not removal: the band count stays 2, and
// band indexes keep their meaning.
TEST(ReBar, BandsStackAndAHiddenBandGivesItsHeightBack) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "带", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(frame));
    CWnd menu, tools;
    ASSERT_TRUE(menu.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 19), frame, 1));
    ASSERT_TRUE(tools.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 38), frame, 2));
    rebar.AddBar(&menu);
    rebar.AddBar(&tools);
    EXPECT_EQ(rebar.CalcFixedLayout(TRUE, TRUE).cy, 57);
    rebar.GetReBarCtrl().ShowBand(1, FALSE);
    EXPECT_EQ(rebar.CalcFixedLayout(TRUE, TRUE).cy, 19);
    EXPECT_EQ(rebar.GetReBarCtrl().GetBandCount(), 2u);
    menu.DestroyWindow();
    tools.DestroyWindow();
    frame->DestroyWindow();
}

// The popup is really shown here, without a track hook, because measuring and drawing happen only
// then. The command item asks for 100 by 22 pixels and the separator for 40 by 6, so the menu must
// be 100 wide and the separator stretched to it.
TEST(Menus, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwnerOverTheMenusWidth) {
    struct Owner : CWnd {
        void OnMeasureItem(int, LPMEASUREITEMSTRUCT mis) override {
            const bool separator = mis->itemID == 0;
            mis->itemWidth = separator ? 40 : 100;
            mis->itemHeight = separator ? 6 : 22;
            ++measured;
        }
        void OnDrawItem(int, LPDRAWITEMSTRUCT dis) override {
            CDC* dc = CDC::FromHandle(dis->hDC);
            CRect r(dis->rcItem);
            dc->FillSolidRect(&r, RGB(0, 128, 0));
            // The separator's item data is an empty string; without this test, drawing it after
            // the command would wipe the recorded text.
            if (dis->itemID)
                drawnText = CString((const char*)dis->itemData);
            widths[dis->itemID] = r.Width();
            ++drawn;
        }
        int measured = 0, drawn = 0;
        CString drawnText;
        std::map<UINT, int> widths;
    } owner;
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "菜单", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CMenu menu;
    menu.CreatePopupMenu();
    // The menu stores the pointer as item data and hands it back at draw time, where it is read as
    // a string again. It must therefore stay valid as long as the menu can be drawn; a static
    // string does.
    static const char* kText = "转缩水条件（保留）";
    menu.AppendMenu(MF_OWNERDRAW, 3013, kText);
    menu.AppendMenu(MF_OWNERDRAW | MF_SEPARATOR, 0, "");
    QSize itemSize;
    QImage picture;
    // The popup runs its own loop: look at it and choose the item from inside that loop.
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        QCoreApplication::processEvents(); // both items painted
        // Item widgets carry no id, so the command item is found by the height the owner gave it,
        // 22, which the 6-pixel separator can't match. Changing that height in OnMeasureItem means
        // changing it here.
        for (QWidget* w : popup->findChildren<QWidget*>())
            if (w->height() == 22) {
                itemSize = w->size();
                picture = w->grab().toImage();
                QPoint c(50, 11);
                // Releasing the left button at the item's middle is what chooses it and ends the
                // tracking loop. The picture and the size are taken before, while the widget is
                // still there.
                QMouseEvent release(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &release);
                return;
            }
        // If no item matched, closing the popup ends its loop, so the test fails on its checks
        // instead of hanging.
        popup->close();
    });
    BOOL chosen = menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, &owner);
    EXPECT_EQ(chosen, 3013);
    EXPECT_EQ(owner.measured, 2);
    // A lower bound only: besides the first painting of both items, grabbing the picture paints
    // the item once more. Measuring, in contrast, happens exactly once for each item.
    EXPECT_GE(owner.drawn, 2);
    EXPECT_EQ(owner.drawnText, CString(kText)) << "the item data is the text given";
    EXPECT_EQ(itemSize, QSize(100, 22)) << "the widest item makes the menu's width";
    EXPECT_EQ(owner.widths[0], owner.widths[3013]) << "the narrow separator is drawn over the menu's whole width";
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(50, 11), qRgb(0, 128, 0));
}

// The two menus answer with different widths so that a mix-up shows: if the main menu's object
// measured the submenu's item, 601 would be 150 wide instead of 90, and the two counts would be 2
// and 0.
TEST(Menus, ItemsTheOwnerDoesNotMeasureAreMeasuredAndDrawnByTheMenuHoldingThem) {
    // The menus measure by their own object: the main menu's items 150 wide, the submenu's 90.
    struct Measuring : CMenu {
        explicit Measuring(UINT w) : width(w) {}
        void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
            mis->itemWidth = width;
            mis->itemHeight = 20;
            ++measured;
        }
        void DrawItem(LPDRAWITEMSTRUCT dis) override {
            CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, RGB(0, 0, 160));
            ++drawn;
        }
        UINT width;
        int measured = 0, drawn = 0;
    } menu(150), sub(90);
    CWnd owner;  // measures nothing itself
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "菜单", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    menu.CreatePopupMenu();
    sub.CreatePopupMenu();
    static const char* kTexts[] = {"清空预测行", "选中"};
    menu.AppendMenu(MF_OWNERDRAW, 501, kTexts[0]);
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.GetSafeHmenu()), "替换名称");
    sub.AppendMenu(MF_OWNERDRAW, 601, kTexts[1]);
    std::map<UINT, QSize> sizes;
    QImage subPicture;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        // Each widget action found overwrites the entry for the id, so this suits menus with a
        // single owner-drawn item, as both are here. The width is read from the minimum, which is
        // what the item asked for, since the menu may stretch it.
        auto look = [&](QMenu* m, UINT id) {
            for (QAction* a : m->actions())
                if (auto* wa = qobject_cast<QWidgetAction*>(a); wa && wa->defaultWidget())
                    sizes[id] = QSize(wa->defaultWidget()->minimumWidth(), wa->defaultWidget()->height());
        };
        look(popup, 501);
        for (QAction* a : popup->actions())
            if (QMenu* s = a->menu()) {
                // Nobody hovers over the entry in a test, so the submenu is opened by hand. Events
                // are then processed to let it lay out and paint before it is looked at.
                s->popup(popup->geometry().topRight());
                QCoreApplication::processEvents();
                look(s, 601);
                if (!s->actions().isEmpty())
                    if (auto* wa = qobject_cast<QWidgetAction*>(s->actions().front()); wa && wa->defaultWidget())
                        subPicture = wa->defaultWidget()->grab().toImage();
                s->close();
            }
        // The submenu is closed first, then the main popup; closing the latter lets TrackPopupMenu
        // return with nothing chosen.
        popup->close();
    });
    menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, &owner);
    EXPECT_EQ(sizes[501], QSize(150, 20)) << "measured by the main menu's object";
    EXPECT_EQ(sizes[601], QSize(90, 20)) << "measured by the submenu's own object, not the main menu's";
    EXPECT_EQ(menu.measured, 1);
    EXPECT_EQ(sub.measured, 1);
    EXPECT_GE(sub.drawn, 1) << "the submenu's object draws its items";
    ASSERT_FALSE(subPicture.isNull());
    EXPECT_EQ(subPicture.pixel(10, 10), qRgb(0, 0, 160));
    owner.DestroyWindow();
}

// The accelerator table has the same id, 128, as the one given to LoadFrame, which is how the
// frame comes to use it. The keys go to an edit control holding the focus, so the test also shows
// that commands are taken out before the edit sees them, and that other keys still reach it.
TEST(Frame, AcceleratorsTurnKeysIntoCommands) {
    static const AcceleratorResource kKeys = {128, {{FVIRTKEY | FCONTROL, 'D', 32778}, {FVIRTKEY, VK_F1, 32828}}};
    RegisterAcceleratorResource(&kKeys);
    UnhandledCommandsAllowed recordedOnly; // the frame only records what reaches it
    auto* frame = new TestFrame;
    ASSERT_TRUE(frame->LoadFrame(128));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), frame, 1));
    frame->ShowWindow(SW_SHOW);
    edit.SetFocus();
    DialogDriver drive(frame);
    // The focus arrives through the event loop; keys pressed before that might not go to the edit.
    ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == &edit; }));
    drive.PressKey(VK_F1, 1);
    drive.PressKey('D', 1, false, true);
    drive.PressKey('D', 1);
    std::vector<UINT> fromKeys;
    // Typing makes the edit, child id 1, notify the frame, and those notifications land in the
    // same list as the commands. Dropping id 1 leaves F1 and then Ctrl+D, in the order pressed.
    for (UINT c : frame->commands)
        if (c != 1)  // the edit's own notifications
            fromKeys.push_back(c);
    EXPECT_EQ(fromKeys, (std::vector<UINT>{32828, 32778})) << "plain D is typed, not a command";
    CString text;
    edit.GetWindowText(text);
    // Exactly one lower-case letter: the third press had no Shift, and the press with Ctrl must
    // not have typed anything.
    EXPECT_EQ(text, CString("d"));
    frame->DestroyWindow();
}

// The popups in the resource have id 0, so they are reached by position, while command 57664 is
// found from the bar by searching its submenus. In the file menu the separator is counted, which
// puts the exit command at position 2.
TEST(Menus, MenuResourcesBuildMenuBarsWithPopups) {
    static const MenuResource kMenu = {6038, {
        {MF_POPUP, 0, "文件(&F)", {{MF_STRING, 57601, "打开(&O)\tCtrl+O", {}}, {MF_SEPARATOR, 0, nullptr, {}}, {MF_STRING, 57665, "退出(&X)", {}}}},
        {MF_POPUP, 0, "帮助(&H)", {{MF_STRING | MF_GRAYED, 57664, "关于(&A)", {}}}},
    }};
    RegisterMenuResource(&kMenu);
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(6038));
    EXPECT_EQ(bar.GetMenuItemCount(), 2);
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 3);
    EXPECT_EQ(file->GetMenuItemID(2), 57665u);
    EXPECT_TRUE(bar.GetMenuState(57664, MF_BYCOMMAND) & MF_GRAYED);
    CString text;
    bar.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString("文件(&F)"));
    EXPECT_FALSE(CMenu().LoadMenu(1)) << "an unknown resource";
}

TEST(Menus, SystemMenuOpensOnTheCaptionAndAtAltSpaceAndSendsItsCommand) {
    // A window painting its own 20-pixel caption, as the skinned windows do.
    struct Window : CWnd {
        // Moving the top of the proposed client rectangle down by 20 pixels makes that strip
        // non-client area, so a click there can count as a click on the caption.
        void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params) override { params->rgrc[0].top += 20; }
        // Every system command is recorded and then passed on, because the base class does the
        // actual work: restoring the window, or closing it through OnClose.
        void OnSysCommand(UINT id, LPARAM lParam) override {
            commands.push_back(id);
            CWnd::OnSysCommand(id, lParam);
        }
        // Counts without calling the base, so the window survives its close item and can be used
        // for the remaining checks.
        void OnClose() override { ++closes; }
        std::vector<UINT> commands;
        int closes = 0;
    } wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "SysMenu", "系统菜单",
                             WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                             CRect(0, 0, 200, 100), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &wnd, 1));
    wnd.ShowWindow(SW_SHOW);
    UINT choose = 0;
    std::vector<std::string> offered;
    std::vector<bool> enabled;
    // The hook reads choose by reference, so the test sets the answer before each click without
    // installing a new hook; 0 means that the menu was dismissed. The two lists are rebuilt on
    // every call and so describe the last menu shown.
    MenuTrackHook old = SetMenuTrackHook([&](CMenu* m, CWnd*, POINT) {
        offered.clear();
        enabled.clear();
        for (const CMenu::Item& item : m->Items()) {
            offered.push_back(item.text.GetString());
            enabled.push_back(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        }
        return choose;
    });
    DialogDriver drive(&wnd);
    const std::vector<std::string> standard{"还原(&R)",   "移动(&M)", "大小(&S)",        "最小化(&N)",
                                            "最大化(&X)", "",         "关闭(&C)\tAlt+F4"};
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(offered.empty()) << "a right click in the client area opens no system menu";

    CRect window;
    wnd.GetWindowRect(&window);
    // Non-client mouse messages carry screen coordinates, hence the window's own corner is added.
    // Ten pixels below the top is the middle of the 20-pixel caption.
    const LPARAM caption = MAKELPARAM(window.left + 50, window.top + 10);
    wnd.SendMessage(WM_NCRBUTTONUP, HTCAPTION, caption);
    EXPECT_EQ(offered, standard) << "a right click on the caption opens it";
    // Only the first entry, restore, is off, as the window is at its normal size; the sixth is the
    // separator.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, true, true, true, true}));

    CMenu* system = wnd.GetSystemMenu(FALSE);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(wnd.GetSystemMenu(FALSE), system) << "one menu per window";
    // The program's additions go on the window's own copy of the menu and must show up the next
    // time it opens: 7 standard entries plus these 2 make 9.
    system->AppendMenu(MF_SEPARATOR);
    system->AppendMenu(MF_STRING, 16, "关于(&A)...");
    choose = 16;
    // Alt+Space in a child: the top-level window's system menu.
    edit.SendMessage(WM_SYSKEYDOWN, VK_SPACE, 0x20000000);
    ASSERT_EQ(offered.size(), standard.size() + 2);
    EXPECT_EQ(offered.back(), "关于(&A)...");
    // The key first becomes the system command SC_KEYMENU, which opens the menu, and the choice
    // then comes as a second system command. The right click before it chose 0 and so left nothing
    // in the list.
    EXPECT_EQ(wnd.commands, (std::vector<UINT>{SC_KEYMENU, 16}));

    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(drive.RunUntil([&] { return wnd.IsZoomed() != FALSE; }));
    choose = SC_RESTORE;
    wnd.SendMessage(WM_NCRBUTTONUP, HTCAPTION, caption);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true, false, true, true, true, true}))
        << "maximised: restore and minimise, no move, size or maximise";
    EXPECT_TRUE(drive.RunUntil([&] { return !wnd.IsZoomed(); })) << "its restore item restores";

    choose = SC_CLOSE;
    wnd.SendMessage(WM_NCRBUTTONUP, HTCAPTION, caption);
    drive.Pump();
    EXPECT_EQ(wnd.closes, 1) << "its close item closes the window";
    // TRUE discards the changed menu and returns null. The pointer in system is not used from here
    // on; the next opening shows the standard entries without the added ones.
    EXPECT_EQ(wnd.GetSystemMenu(TRUE), nullptr);
    choose = 0;
    wnd.SendMessage(WM_NCRBUTTONUP, HTCAPTION, caption);
    EXPECT_EQ(offered, standard) << "reverted, the standard menu again";
    wnd.ModifyStyle(WS_SYSMENU, 0);
    // Without WS_SYSMENU the hook should not run at all, so the list from the last opening has to
    // be emptied by hand, or the check would see old entries.
    offered.clear();
    wnd.SendMessage(WM_NCRBUTTONUP, HTCAPTION, caption);
    EXPECT_TRUE(offered.empty()) << "without the system menu style, none";
    SetMenuTrackHook(old);
    wnd.DestroyWindow();
}

// A floating bar moves from the main frame into a small top-level frame. The first bar is used for
// the style changes and for being destroyed on its own, the second for the other direction, where
// the main frame goes and must take the floating bar with it.
TEST(ToolBar, FloatingBarLivesInASmallFrameOfItsOwn) {
    static const ToolBarResource one{6010, 16, 15, {777}};
    RegisterToolBarResource(&one);
    // Keeps a copy of each WINDOWPOS, since the pointer in lParam is only good during the message.
    // The test uses it to see that floating placed the bar once, at its final size.
    struct Bar : CToolBar {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_WINDOWPOSCHANGED)
                placed.push_back(*(WINDOWPOS*)lParam);
            return CToolBar::WindowProc(message, wParam, lParam);
        }
        std::vector<WINDOWPOS> placed;
    };
    auto* frame = new TestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "工具", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    frame->ShowWindow(SW_SHOW);
    Bar bar, other;
    for (Bar* b : {&bar, &other}) {
        ASSERT_TRUE(b->CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 5000));
        ASSERT_TRUE(b->LoadToolBar(6010));
        b->SetWindowText("全屏显示");
    }
    EXPECT_FALSE(bar.IsFloating());
    frame->FloatControlBar(&bar, CPoint(10, 10));
    ASSERT_TRUE(bar.IsFloating());
    CWnd* mini = bar.GetParent();
    ASSERT_NE(mini, nullptr);
    EXPECT_NE(mini, frame);
    EXPECT_FALSE(mini->GetStyle() & WS_CHILD);
    EXPECT_TRUE(mini->GetStyle() & WS_SYSMENU);
    EXPECT_TRUE(mini->IsWindowVisible());
    CString title;
    mini->GetWindowText(title);
    EXPECT_EQ(title, CString("全屏显示"));
    CRect place, own;
    mini->GetWindowRect(&place);
    bar.GetWindowRect(&own);
    EXPECT_EQ(place.TopLeft(), CPoint(10, 10));
    EXPECT_EQ(own.Size(), CSize(23, 25)) << "as wide as its one button";
    EXPECT_EQ(place.Size(), own.Size());
    // The list starts with the bar's creation, so a count of 1 also says that creating and loading
    // it sent no such message.
    ASSERT_EQ(bar.placed.size(), 1u);
    EXPECT_EQ(bar.placed[0].cx, 23);

    DialogDriver(mini).ClickAt(5000, 10, 10);
    EXPECT_EQ(frame->commands, (std::vector<UINT>{777})) << "the floating bar's commands still reach the frame";

    // Changing a Qt window's flags hides it and may make its native window anew. That is why
    // visibility and position are checked again after the style change, and not only the flags.
    mini->ModifyStyle(WS_SYSMENU, 0);
    EXPECT_FALSE(mini->GetStyle() & WS_SYSMENU);
    EXPECT_FALSE(mini->GetWidget()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(mini->GetWidget()->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(mini->IsWindowVisible());
    mini->GetWindowRect(&place);
    EXPECT_EQ(place.TopLeft(), CPoint(10, 10));
    mini->ModifyStyle(0, WS_SYSMENU);
    EXPECT_TRUE(mini->GetWidget()->windowFlags() & Qt::WindowCloseButtonHint);

    // The handle is saved beforehand, because the small frame's object must not be touched once
    // the bar's destruction has ended it. A handle can still be asked about.
    const HWND miniHandle = mini->m_hWnd;
    EXPECT_TRUE(bar.DestroyWindow());
    EXPECT_FALSE(::IsWindow(miniHandle)) << "the small frame goes with its bar";
    EXPECT_EQ(bar.m_hWnd, nullptr);

    frame->FloatControlBar(&other, CPoint(20, 20));
    ASSERT_TRUE(other.IsFloating());
    frame->DestroyWindow();
    EXPECT_EQ(other.m_hWnd, nullptr) << "the frame takes its floating bars along";
}

// The normal rectangle has to be kept apart from the maximised one. The test saves the placement
// while maximised, sets a normal one, and then goes back to the saved one.
TEST(Frame, PlacementSetsTheNormalRectangleEvenFromMaximized) {
    CRect r(10, 20, 300, 200);
    EXPECT_TRUE(AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, TRUE));
    EXPECT_EQ(r, CRect(10, 20, 300, 200)) << "the desktop draws the frame parts outside the rectangle";
    EXPECT_FALSE(AdjustWindowRect(nullptr, WS_OVERLAPPEDWINDOW, TRUE));

    auto* frame = new TestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "图表", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->IsZoomed());
    WINDOWPLACEMENT saved{};
    ASSERT_TRUE(frame->GetWindowPlacement(&saved));
    EXPECT_EQ(saved.showCmd, UINT(SW_SHOWMAXIMIZED));

    WINDOWPLACEMENT place = saved;
    place.showCmd = SW_SHOWNORMAL;
    // The rectangle applies only if the window leaves the maximised state first; the 1029 by 772
    // size read back shows that it was not lost on the way.
    place.rcNormalPosition = RECT{5, 6, 1034, 778};
    ASSERT_TRUE(frame->SetWindowPlacement(&place));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->IsZoomed());
    CRect now;
    frame->GetWindowRect(&now);
    EXPECT_EQ(now, CRect(5, 6, 1034, 778));

    ASSERT_TRUE(frame->SetWindowPlacement(&saved));
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->IsZoomed()) << "a maximized placement maximizes again";
    frame->DestroyWindow();
}

TEST(Frame, TheFirstFrameAThreadOfItsOwnShowsIsItsMainWindowAndGetsItsMenusCommands) {
    // A view opens its menu for AfxGetMainWnd(), as the chart view does; the frame takes 7 and
    // leaves 8 to no one.
    struct MenuView : CView {
        void OnDraw(CDC*) override {}
        // Must run on the thread that owns the view, because AfxGetMainWnd answers for the calling
        // thread. The test's own thread therefore sends WM_APP instead of calling this directly.
        void Open() {
            CMenu menu;
            menu.CreatePopupMenu();
            menu.AppendMenu(MF_STRING, 7, "显示设置");
            menu.AppendMenu(MF_STRING, 8, "无人处理");
            // There is no TPM_RETURNCMD here, so the choice is delivered as a command to the
            // window passed in, which is what the test watches for.
            menu.TrackPopupMenu(TPM_LEFTBUTTON, 0, 0, AfxGetMainWnd());
        }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_APP) {
                Open();
                return 0;
            }
            return CView::WindowProc(message, wParam, lParam);
        }
    };
    struct TakingFrame : TestFrame {
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            TestFrame::OnCommand(wParam, lParam);
            // The return value says whether the command was taken. The base has already recorded
            // it, so 8 appears in the frame's list and is still reported as unhandled.
            return LOWORD(wParam) == 7;
        }
    };
    struct AppThread : CWinThread {
        BOOL InitInstance() override {
            // Both frames are created hidden, and the view goes into frames[0] while frames[1] is
            // shown first. So the tests can tell the thread's main window from the view's parent,
            // and from the first frame created.
            for (auto*& f : frames) {
                f = new TakingFrame;
                f->Create(nullptr, "图表", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200));
            }
            view = new MenuView;
            view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frames[0], AFX_IDW_PANE_FIRST);
            mainBeforeShow = m_pMainWnd;
            frames[1]->ShowWindow(SW_SHOW);
            frames[0]->ShowWindow(SW_SHOW);
            return TRUE;
        }
        TakingFrame* frames[2] = {};
        MenuView* view = nullptr;
        // Starts as a non-null marker that is never followed; the later comparison with null can
        // then succeed only if InitInstance stored the value.
        CWnd* mainBeforeShow = reinterpret_cast<CWnd*>(1);
    } t;
    // The thread object is a local, so it must not delete itself when the thread ends.
    t.m_bAutoDelete = FALSE;
    CWinApp app("FrameTest");
    ASSERT_TRUE(t.CreateThread());
    ASSERT_TRUE(RunEventLoopUntil([&] { return t.view != nullptr; }, 5000));
    EXPECT_EQ(t.mainBeforeShow, nullptr) << "a frame made hidden is not the main window yet";
    EXPECT_EQ(t.m_pMainWnd, t.frames[1]) << "the first frame shown is the thread's main window";
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the application's main window stays the program's to set";

    std::vector<std::pair<HWND, UINT>> unhandled;
    UnhandledCommandHook oldHook =
        SetUnhandledCommandHook([&](HWND h, UINT id) { unhandled.emplace_back(h, id); });
    for (UINT chosen : {7u, 8u}) {
        MenuTrackHook old = SetMenuTrackHook([chosen](CMenu*, CWnd*, POINT) { return chosen; });
        ::SendMessage(t.view->m_hWnd, WM_APP, 0, 0);
        SetMenuTrackHook(old);
        // The command arrives on the other thread's frame, so it is waited for. The list is tested
        // for being empty first, since back() on an empty vector is undefined.
        ASSERT_TRUE(RunEventLoopUntil([&] { return !t.frames[1]->commands.empty() &&
                                                   t.frames[1]->commands.back() == chosen; },
                                      5000))
            << "command " << chosen << " reaches the thread's main window";
    }
    SetUnhandledCommandHook(oldHook);
    EXPECT_TRUE(t.frames[0]->commands.empty()) << "the view's own frame was not the one shown first";
    ASSERT_EQ(unhandled.size(), 1u) << "only the command no one took is reported";
    EXPECT_EQ(unhandled[0].first, t.frames[1]->m_hWnd);
    EXPECT_EQ(unhandled[0].second, 8u);

    // The order matters: destroying the main window ends the thread, so the other frame goes
    // first, while the thread still runs and can show that its main window is unchanged.
    t.frames[0]->DestroyWindow();
    EXPECT_EQ(t.m_pMainWnd, t.frames[1]) << "another frame going leaves the main window";
    t.frames[1]->DestroyWindow();
    EXPECT_EQ(t.WaitForEnd(5000), WAIT_OBJECT_0) << "the main window going ends the thread";
}

// A window made maximised shows maximised; from then on WS_MAXIMIZE and WS_MINIMIZE say what the
// window is now, so a restored window shown again keeps the size it was given.
TEST(Frame, MaximizeAndMinimizeStylesFollowTheWindowsState) {
    CWnd wnd;
    const CRect normal(100, 100, 900, 700);
    ASSERT_TRUE(wnd.CreateEx(0, "Frame", "图表", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, normal, nullptr, 0));
    // The mask drops the other style bits, so a step can be compared with exactly one of the two
    // states or with 0 for a restored window.
    const auto bits = [&] { return DWORD(wnd.GetWindowLongPtr(GWL_STYLE)) & (WS_MAXIMIZE | WS_MINIMIZE); };
    EXPECT_EQ(bits(), WS_MAXIMIZE) << "made maximised, hidden";
    EXPECT_TRUE(wnd.IsZoomed());
    const struct {
        const char* name;
        int cmd;
        DWORD bits;
    } steps[] = {
        {"shown as made: maximised", SW_SHOW, WS_MAXIMIZE},
        {"restored", SW_RESTORE, 0},
        {"shown again: still restored", SW_SHOW, 0},
        {"minimised", SW_MINIMIZE, WS_MINIMIZE},
        {"back up", SW_RESTORE, 0},
        {"maximised", SW_SHOWMAXIMIZED, WS_MAXIMIZE},
        {"minimised from maximised", SW_MINIMIZE, WS_MINIMIZE},
        {"back up maximised", SW_RESTORE, WS_MAXIMIZE},
    };
    // Each step starts from the state the one before left, so the rows can't be reordered.
    // Restoring after the second minimise leads back to maximised, while after the first it leads
    // to the normal size.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        wnd.ShowWindow(step.cmd);
        QCoreApplication::processEvents();
        EXPECT_EQ(bits(), step.bits);
        EXPECT_EQ(wnd.GetStyle() & (WS_MAXIMIZE | WS_MINIMIZE), step.bits);
        EXPECT_TRUE(wnd.IsWindowVisible());
        const bool iconic = step.bits == WS_MINIMIZE;
        EXPECT_EQ(::IsIconic(wnd.m_hWnd) != FALSE, iconic);
        // A window minimised from maximised is not zoomed while it is down, although it will come
        // back maximised.
        EXPECT_EQ(wnd.IsZoomed() != FALSE, step.bits == WS_MAXIMIZE) << "zoomed only when maximised and up";
        // While minimised the window has no useful rectangle to compare. When maximised its size
        // depends on the screen, so only the restored steps are checked against the original
        // rectangle.
        if (iconic)
            continue;
        CRect now;
        wnd.GetWindowRect(&now);
        if (!step.bits) {
            EXPECT_EQ(now, normal) << "at the size it was made with";
        }
    }
    wnd.DestroyWindow();
}
