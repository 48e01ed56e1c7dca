/*
 * Drives a flex bar with raw mouse messages and checks the ghost rectangle it reports during a
 * drag and the messages its parent dialog receives. The fixture puts a vertical strip at x 100 in
 * the parent and records just the listed message kinds, so Compare({}) means that none of those
 * arrived. The bottom bar test builds its own horizontal strip. Mouse positions are in strip
 * coordinates, while the ghost and the drag bounds are in the parent's.
 */
#include "platform/Input.h"
#include "toolkit/controls/BaseFlexBar.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <gtest/gtest.h>

namespace {
struct FlexFixture {
    FlexFixture() : t({}, 400, 300) {
        EXPECT_TRUE(bar.Create(&t.dialog, 6016));
        bar.MoveWindow(100, 0, CBaseFlexBar::kWidth, 300);
        bar.SendMessage(WM_SHELL_NOTIFY, 0, 0);
        bar.SetDragBounds(0, 0, 300, 300);
        recorder.Watch(t.dialog.GetSafeHwnd());
        recorder.Only({WM_FLEX_HOVER_OPEN, WM_FLEX_HOVER_CLOSE, WM_FLEX_DRAGGED, WM_COMMAND});
    }
    TestDialog t;
    CBaseFlexBar bar;
    MessageRecorder recorder;
};
} // namespace

TEST(BaseFlexBar, ClickModeIgnoresHoverAndTheToggleReachesTheFrame) {
    FlexFixture f;
    f.bar.SetExpanded(FALSE);
    f.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 40));
    EXPECT_EQ(f.recorder.Compare({}), "") << "moving over a closed strip in click mode does nothing";
    // The click is made on the toggle, yet the command with id 6000 is expected at the dialog the
    // bar was created on.
    f.bar.GetToggle().SendMessage(BM_CLICK);
    EXPECT_EQ(f.recorder.Compare({{f.t.dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(6000, BN_CLICKED)}}), "");
    CRect toggle;
    f.bar.GetToggle().GetWindowRect(&toggle);
    EXPECT_EQ(toggle.Height(), 100);
}

TEST(BaseFlexBar, HoverModeOpensOnEntryAndClosesWhenTheMouseLeavesThePane) {
    FlexFixture f;
    f.bar.SetOpenMode(CBaseFlexBar::ModeHover);
    EXPECT_FALSE(f.bar.IsExpanded());
    EXPECT_FALSE(f.bar.GetToggle().IsWindowVisible()) << "hover mode hides the toggle";
    EXPECT_TRUE(f.bar.GetPaneRect().IsRectEmpty());
    f.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 40));
    EXPECT_EQ(f.recorder.Compare({{f.t.dialog.GetSafeHwnd(), WM_FLEX_HOVER_OPEN, 0}}), "");
    // The frame opens the pane; the pane lies away from the cursor, so the next tick closes it.
    POINT cursor;
    GetCursorPos(&cursor);
    f.bar.SetOpenState(TRUE, cursor.x + 100, cursor.y + 100, cursor.x + 200, cursor.y + 200);
    // The pane is reported wider than it was opened: 8 pixels more on the left (100 - 8 = 92) and
    // 15 on the right (200 + 15 = 215), with the height unchanged. The cursor still lies outside
    // it.
    EXPECT_EQ(f.bar.GetPaneRect(), CRect(cursor.x + 92, cursor.y + 100, cursor.x + 215, cursor.y + 200));
    // Drops the open message, so that the wait below ends on a new message and not on the old one.
    f.recorder.Clear();
    EXPECT_TRUE(f.t.driver.RunUntil([&] { return !f.recorder.Records().empty(); }, 2000));
    EXPECT_EQ(f.recorder.Compare({{f.t.dialog.GetSafeHwnd(), WM_FLEX_HOVER_CLOSE, 0}}), "");
}

TEST(BaseFlexBar, DragMovesTheGhostWithinTheBounds) {
    // The press is at strip x 3, so moving to -20 shifts the ghost by -23, from 100 to 77. On the
    // right the limit is the bound less the ghost's width: 300 - 7 = 293.
    struct Row {
        const char* name;
        int moveTo;    // strip x of the mouse
        int ghostLeft; // parent x of the ghost's left edge
    } rows[] = {
        {"a small drag follows the mouse", -20, 77},
        {"far to the left stops at the parent's edge", -500, 0},
        {"beyond the right bound stops 7 pixels before it", 900, 293},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FlexFixture f;
        f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 50));
        EXPECT_EQ(f.bar.GetGhostRect().left, 100);
        f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(row.moveTo, 60));
        EXPECT_EQ(f.bar.GetGhostRect().left, row.ghostLeft);
        EXPECT_EQ(f.bar.GetGhostRect().Width(), 7);
        f.bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.moveTo, 60));
        // The message carries the clamped shift, not the mouse's: -100 in the second row, although
        // the mouse went 503 to the left.
        const int dx = row.ghostLeft - 100;
        EXPECT_EQ(f.recorder.Compare({{f.t.dialog.GetSafeHwnd(), WM_FLEX_DRAGGED, (long long)WPARAM(dx)}}),
                  "");
        // EXPECT_EQ lets the test run on after a mismatch, so this stops it before back() is
        // called on an empty list.
        ASSERT_FALSE(f.recorder.Records().empty());
        EXPECT_EQ(int(f.recorder.Records().back().lParam), -10) << "downY - curY";
    }
    FlexFixture closed;
    closed.bar.SetExpanded(FALSE);
    closed.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 50));
    closed.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, 50));
    closed.bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-20, 50));
    EXPECT_EQ(closed.recorder.Compare({}), "") << "a drag on a closed strip does nothing";
}

TEST(BaseFlexBar, BottomBarDragsUpAndDownWithinTheBounds) {
    // Pressed at strip y 3, the ghost goes from 200 to 157 for a move to -40 (-43 in all). The
    // bounds run from 100 to 270, which leaves 263 as the lowest top edge for a 7-pixel ghost.
    struct Row {
        const char* name;
        int moveTo;   // strip y of the mouse
        int ghostTop; // parent y of the ghost's top edge
    } rows[] = {
        {"a drag upwards follows the mouse", -40, 157},
        {"far up stops at the upper bound", -500, 100},
        {"beyond the lower bound stops 7 pixels before it", 900, 263},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog t({}, 400, 300);
        CBaseFlexBar::Ids ids;
        ids.templateId = 6099; // none registered: the bar makes its own
        ids.bottom = true;
        CBaseFlexBar bar(ids);
        ASSERT_TRUE(bar.Create(&t.dialog, 6099));
        bar.MoveWindow(0, 200, 400, CBaseFlexBar::kWidth);
        bar.SendMessage(WM_SHELL_NOTIFY, 0, 0);
        bar.SetDragBounds(0, 100, 400, 270);
        MessageRecorder recorder;
        recorder.Watch(t.dialog.GetSafeHwnd());
        recorder.Only({WM_FLEX_DRAGGED});
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 3));
        EXPECT_EQ(bar.GetGhostRect().top, 200);
        bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, row.moveTo));
        EXPECT_EQ(bar.GetGhostRect().top, row.ghostTop);
        EXPECT_EQ(bar.GetGhostRect().Height(), 7);
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, row.moveTo));
        ASSERT_EQ(recorder.Records().size(), 1u);
        // Up counts as positive: 43 for the first row, 100 for the second, and -63 when dragged
        // down to 263.
        EXPECT_EQ(int(recorder.Records().back().lParam), 200 - row.ghostTop) << "the upward distance";
    }
}
