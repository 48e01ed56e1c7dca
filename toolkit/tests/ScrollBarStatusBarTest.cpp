/*
 * Checks a scroll bar's arithmetic, mouse messages and painting, then a status bar's pane colours,
 * layout and grip. The bar clamps the range, page and position it is given, but a mouse action
 * only sends scroll messages to the notify window, whose owner has to set the new position.
 * MessageRecorder catches those messages at that window, and IdleWatch counts paints while the
 * event loop runs.
 */
#include "platform/WinThread.h"
#include "testing/IdleWatch.h"
#include "toolkit/controls/BaseScrollBar.h"
#include "toolkit/controls/BaseStatusBar.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <functional>
#include <gtest/gtest.h>

TEST(BaseScrollBar, InfoIsClamped) {
    // The highest position is max - page + 1, with a page of 0 counted as 1: 99 - 10 + 1 = 90. A
    // page of 0 is still reported as 0. In the fifth case 0 to 9 has ten positions, so a page of
    // 50 is cut to 10 and only position 0 is left.
    struct Row {
        const char* name;
        UINT mask;
        int min, max;
        UINT page;
        int pos;
        int expectMax;
        UINT expectPage;
        int expectPos;
    } rows[] = {
        {"position stops a page before the end", SIF_ALL, 0, 99, 10, 95, 99, 10, 90},
        {"a page of 0 counts as 1", SIF_ALL, 0, 99, 0, 150, 99, 0, 99},
        {"position below the minimum", SIF_ALL, 5, 20, 4, -3, 20, 4, 5},
        {"maximum below minimum becomes the minimum", SIF_ALL, 10, 3, 0, 7, 10, 0, 10},
        {"page larger than the range is cut", SIF_ALL, 0, 9, 50, 5, 9, 10, 0},
        {"position only, against the range kept", SIF_POS, 0, 0, 0, 1000, 100, 0, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new bar for each case, so the position-only case meets the initial range, which ends
        // at 100. No window is needed for this arithmetic.
        CBaseScrollBar bar;
        SCROLLINFO in{sizeof in, row.mask, row.min, row.max, row.page, row.pos, 0};
        bar.SetScrollInfo(&in, FALSE);
        SCROLLINFO out{sizeof out, SIF_ALL, 0, 0, 0, 0, 0};
        EXPECT_EQ(bar.GetScrollInfo(&out, SIF_ALL), 1);
        EXPECT_EQ(out.nMax, row.expectMax);
        EXPECT_EQ(out.nPage, row.expectPage);
        EXPECT_EQ(out.nPos, row.expectPos);
        EXPECT_EQ(bar.GetScrollLimit(), row.expectMax);
    }
    CBaseScrollBar bar;
    // Position 500 stops at 99 - 20 + 1 = 80. The range to 49 then allows 49 - 20 + 1 = 30, and
    // the range to 9 holds ten positions, which cuts the page from 20 to 10.
    SCROLLINFO in{sizeof in, SIF_ALL, 0, 99, 20, 70, 0};
    bar.SetScrollInfo(&in, FALSE);
    EXPECT_EQ(bar.SetScrollPos(500, FALSE), 70) << "SetScrollPos answers the old position";
    EXPECT_EQ(bar.GetScrollPos(), 80);
    bar.SetScrollRange(0, 49, FALSE);
    EXPECT_EQ(bar.GetScrollPos(), 30) << "a smaller range clamps the position";
    bar.SetScrollRange(0, 9, FALSE);
    EXPECT_EQ(bar.GetPage(), 10u) << "the page is cut to the range";
}

TEST(BaseScrollBar, ClicksAndDragsNotifyTheNotifyWindow) {
    TestDialog t({}, 200, 200);
    CBaseScrollBar bar;
    CRect rect(10, 10, 26, 210); // 200 px long: 168 px of track
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | 1, &rect, &t.dialog, 77, &t.dialog));
    EXPECT_TRUE(bar.IsVertical());
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 10, 0, 0};
    bar.SetScrollInfo(&info, TRUE);
    // An arrow takes 16 px at each end, leaving 200 - 32 = 168 px of track. The thumb gets 168 *
    // 10 / 100 = 16 in whole pixels and starts right after the top arrow.
    EXPECT_EQ(bar.ThumbStart(), 16);
    EXPECT_EQ(bar.ThumbLength(), 16) << "168 * 10 / 100, at least 8";
    const HWND parent = t.dialog.GetSafeHwnd();
    MessageRecorder recorder;
    recorder.Watch(parent);
    // Other messages to the dialog, such as paints, would upset the exact comparisons.
    recorder.Only({WM_VSCROLL, WM_HSCROLL});

    // Positions along the bar: the arrows cover 0 to 15 and 184 to 199, and the thumb 16 to 31. An
    // empty answer from Compare means the records match, so a click sends its one code and no
    // SB_ENDSCROLL.
    struct Click {
        const char* name;
        int y;
        WPARAM code;
    } clicks[] = {{"top arrow", 5, SB_LINEUP},
                  {"bottom arrow", 195, SB_LINEDOWN},
                  {"track below the thumb", 100, SB_PAGEDOWN}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, c.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, c.y));
        EXPECT_EQ(recorder.Compare({{parent, WM_VSCROLL, (long long)MAKEWPARAM(c.code, 0)}}), "");
    }

    // Held on an arrow, the code repeats on the timer.
    recorder.Clear();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 195));
    // The repeats come from a timer, which needs the event loop to run. The second record proves a
    // repeat, as the first is the press itself.
    EXPECT_TRUE(t.driver.RunUntil([&] { return recorder.Records().size() >= 2; }, 3000));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 195));
    for (const auto& r : recorder.Records())
        EXPECT_EQ(LOWORD(r.wParam), SB_LINEDOWN);

    // Dragging the thumb half way: track positions, then position and end.
    recorder.Clear();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 20));
    // The thumb can travel 168 - 16 = 152 px for positions 0 to 90, so 76 px give 76 * 90 / 152 =
    // 45.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 20 + 76));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 96));
    EXPECT_EQ(recorder.Compare({{parent, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 45)},
                                {parent, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 45)},
                                {parent, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0)}}),
              "");
    EXPECT_EQ(bar.GetScrollPos(), 0) << "the owner moves the bar, not the drag";

    bar.EnableScrollBar(FALSE);
    recorder.Clear();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 5));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 5));
    EXPECT_EQ(recorder.Compare({}), "") << "a disabled bar sends nothing";
}

// Owners set their bars from their own paint: a call that changes nothing must not paint the bar,
// or owner and bar paint each other for ever.
TEST(BaseScrollBar, PaintsOnlyWhatChanged) {
    TestDialog t({}, 200, 200);
    CBaseScrollBar bar;
    CRect rect(10, 10, 26, 210);
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | 1, &rect, &t.dialog, 77, &t.dialog));
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 10, 20, 0};
    bar.SetScrollInfo(&info, TRUE);
    // Lets the paints caused by creating and filling the bar finish, so that they are not counted
    // in the first case.
    IdleWatch settle(bar.GetWidget());
    settle.Run(100);
    // The cases share one bar, so their order matters. It starts at 20 and moves to 90, the last
    // position for a page of 10; 500 is then clamped to 90 and changes nothing. The page of 30
    // changes the thumb and lowers the highest position to 70.
    struct Row {
        const char* name;
        std::function<void()> call;
        bool paints;
    } rows[] = {
        {"the same info", [&] { bar.SetScrollInfo(&info, TRUE); }, false},
        {"the same position", [&] { bar.SetScrollPos(20, TRUE); }, false},
        {"the same range", [&] { bar.SetScrollRange(0, 99, TRUE); }, false},
        {"a new position", [&] { bar.SetScrollPos(90, TRUE); }, true},
        {"past the end when at the end", [&] { bar.SetScrollPos(500, TRUE); }, false},
        {"a new page",
         [&] {
             SCROLLINFO page{sizeof page, SIF_PAGE, 0, 0, 30, 0, 0};
             bar.SetScrollInfo(&page, TRUE);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IdleWatch watch(bar.GetWidget());
        row.call();
        // A repaint arrives through the event loop, so it is given 50 ms to show up before
        // counting.
        watch.Run(50);
        EXPECT_EQ(watch.Paints() > 0, row.paints);
    }
}

TEST(BaseStatusBar, PaneColoursApplyOnlyWithOneEntryPerPane) {
    TestDialog t({}, 300, 100);
    CBaseStatusBar bar;
    ASSERT_TRUE(bar.Create(&t.dialog));
    const UINT ids[] = {0, 100, 101};
    bar.SetIndicators(ids, 3);
    EXPECT_EQ(bar.GetPaneDrawColor(1), RGB(74, 78, 89)) << "empty table: the default colour";
    // Makes one entry per pane and answers their number. Until then the table is empty and panes
    // use the default colour.
    EXPECT_EQ(bar.ResetPaneColors(), 3);
    bar.SetPaneTextColor(1, RGB(255, 0, 0));
    // Valid indexes are 0 to 2, so 3 is just past the end.
    bar.SetPaneTextColor(3, RGB(0, 255, 0));
    EXPECT_EQ(bar.GetPaneColorCount(), 3) << "an index at the table's size changes nothing";
    EXPECT_EQ(bar.GetPaneDrawColor(1), RGB(255, 0, 0));
    EXPECT_EQ(bar.GetPaneDrawColor(2), RGB(74, 78, 89));
    const UINT four[] = {0, 100, 101, 102};
    // Four panes now face a table of three, so even pane 1, set to red before, falls back to the
    // default.
    bar.SetIndicators(four, 4);
    EXPECT_EQ(bar.GetPaneDrawColor(1), RGB(74, 78, 89)) << "a table of another length is not used";
    EXPECT_EQ(bar.CalcDynamicLayout(640, LM_HORZ | LM_STRETCH), CSize(640, 23));

    // Gives pane 1 a fixed width of 80, which its rectangle has to show exactly.
    bar.SetPaneInfo(1, 100, SBPS_NORMAL, 80);
    CRect first, second;
    bar.GetItemRect(0, &first);
    bar.GetItemRect(1, &second);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(second.left, first.right) << "panes lie side by side";
    EXPECT_EQ(second.Width(), 80);
}

TEST(BaseStatusBar, NoGripWhileTheMainWindowIsMaximised) {
    TestDialog t({}, 300, 100);
    CBaseStatusBar bar;
    ASSERT_TRUE(bar.Create(&t.dialog));
    // Holds an application object only if the process has none yet, and keeps it alive to the end
    // of the test.
    std::unique_ptr<CWinApp> own;
    if (!AfxGetApp())
        own = std::make_unique<CWinApp>("test");
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    CWnd* previous = app->m_pMainWnd;
    // ShowsGrip depends on the application's main window, so the test dialog takes that role. The
    // earlier pointer goes back at the end, because the dialog does not outlive the test.
    app->m_pMainWnd = &t.dialog;
    t.dialog.ShowWindow(SW_SHOWNORMAL);
    EXPECT_TRUE(bar.ShowsGrip());
    t.dialog.ShowWindow(SW_SHOWMAXIMIZED);
    // The window system may maximise with a delay, so the grip is checked only after the dialog
    // reports it.
    EXPECT_TRUE(t.driver.RunUntil([&] { return t.dialog.IsZoomed() != FALSE; }, 2000));
    EXPECT_FALSE(bar.ShowsGrip());
    app->m_pMainWnd = previous;
}
