/*
 * Reserves 16 pixels for scroll bars in a thirty-row report list and checks that the row area,
 * page count, scrolling and hit tests all respect it. Each SetScrollBarRoom call returns the area
 * left for rows, and the first result is the baseline for the later ones. The order of the calls
 * therefore matters, and the room is taken back to 0 before the last comparison.
 */
#include "platform/Controls.h"
#include "platform/ListCtrl.h"
#include "platform/tests/TestSupport.h"
#include <gtest/gtest.h>

TEST(ScrollBarRoom, TakenFromTheRowsAndHonouredByScrollingAndHitTests) {
    CWnd parent;
    parent.CreateEx(0, "Parent", "room", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    CListCtrl list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | WS_BORDER, CRect(0, 0, 200, 150), &parent, 500));
    list.InsertColumn(0, "a", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "b", LVCFMT_LEFT, 120);
    for (int i = 0; i < 30; ++i)
        list.InsertItem(i, "row");

    const CSize bare = list.SetScrollBarRoom(0, 0);
    const int bareRows = list.GetCountPerPage();
    const CSize rows = list.SetScrollBarRoom(16, 16);
    EXPECT_EQ(rows.cx, bare.cx - 16) << "the right room comes off the rows' width";
    EXPECT_EQ(rows.cy, bare.cy - 16) << "the bottom room comes off the rows' height";
    EXPECT_LT(list.GetCountPerPage(), bareRows) << "fewer whole rows fit above the bottom room";
    EXPECT_EQ(list.SetScrollBarRoom(-1, -1), rows) << "a room below 0 keeps the bars as they are";

    CRect client, last;
    list.GetClientRect(&client);
    ASSERT_TRUE(list.EnsureVisible(29, FALSE));
    ASSERT_TRUE(list.GetItemRect(29, &last, LVIR_BOUNDS));
    // The client width left after the rows and the room is the border on both sides: 200 with rows
    // of 182 gives (200 - 182 - 16) / 2 = 1.
    const int border = (client.Width() - rows.cx - 16) / 2;
    EXPECT_LE(last.bottom, client.bottom - border - 16) << "the last row scrolls into view above the room";
    EXPECT_EQ(list.HitTest(CPoint(last.left + 5, last.CenterPoint().y)), 29);

    EXPECT_EQ(list.SetScrollBarRoom(0, 0), bare) << "no room gives the rows their whole area";

    CStatic label;
    ASSERT_TRUE(label.Create("x", WS_CHILD | WS_VISIBLE, CRect(0, 160, 80, 180), &parent, 501));
    EXPECT_EQ(label.SetScrollBarRoom(16, 16), CSize(80, 20)) << "a window without rows keeps its client area";
    parent.DestroyWindow();
}
