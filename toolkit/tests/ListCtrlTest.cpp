/*
 * Checks a list control's check cells, sorting, selection, colours, scroll bars and row height, as
 * seen by the caller and by the parent dialog. ListFixture fills three rows whose order differs by
 * column, and ListParent records the notifications that reach it. Tests act through methods or
 * messages, then compare the list's state with the recorded notices, which they clear first where
 * a count matters. The last test builds its own dialogs, because it needs exact sizes and a list
 * laid out while still hidden.
 */
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <gtest/gtest.h>

namespace {
enum { kList = 401 };

// Copied values, because the NMLISTVIEW behind a notification is good only during the call.
struct Notice {
    int code, item, subItem;
    LPARAM lParam;
};

// A dialog recording the list's notifications.
class ListParent : public CDialog {
public:
    std::vector<Notice> notices;
    // Item data from LVN_ITEMCHANGED, kept apart so that item changes do not upset the counts and
    // indexes tests expect in notices.
    std::vector<LPARAM> changedData;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // Every notification starts with an NMHDR, so the code can be read through this cast
        // whatever was sent. The fields after it are read only for the list codes tested below.
        auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
        if (nm->hdr.code == LVN_SELECTIONCHANGE || nm->hdr.code == LVN_COLUMNCLICK)
            notices.push_back({nm->hdr.code, nm->iItem, nm->iSubItem, nm->lParam});
        if (nm->hdr.code == LVN_ITEMCHANGED)
            changedData.push_back(nm->lParam);
        return CDialog::OnNotify(wParam, lParam, result);
    }
};

struct ListFixture {
    ListFixture() {
        // Without the variable the skin folder is left as it is.
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        tpl = {9001,
               "list",
               0,
               0,
               300,
               200,
               WS_POPUP,
               0,
               nullptr,
               0,
               {{kList, "SysListView32", "", 5, 5, 280, 180, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER}}};
        parent.CreateIndirect(&tpl);
        parent.ShowWindow(SW_SHOW);
        // The dialog has to exist by now, since the list control being subclassed is one of its
        // children.
        EXPECT_TRUE(list.SubclassDlgItem(kList, &parent));
        list.InsertColumn(0, "名称", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "值", LVCFMT_LEFT, 60);
        list.InsertColumn(2, "选", LVCFMT_LEFT, 40);
        // Unsorted in both columns. The values also tell the sort types apart: as text they run
        // "-2", "10", "9", as numbers -2, 9, 10.
        const char* names[] = {"b", "a", "c"};
        const char* values[] = {"10", "9", "-2"};
        for (int i = 0; i < 3; ++i) {
            list.InsertItem(i, names[i]);
            list.SetItemText(i, 1, values[i]);
            // Data 100, 101 and 102 identify rows b, a and c after a sort has moved them.
            list.SetItemData(i, DWORD(100 + i));
        }
    }
    // The body runs before the members are destroyed, so the window goes while the list and the
    // parent object still exist.
    ~ListFixture() { parent.DestroyWindow(); }
    DialogTemplate tpl;
    ListParent parent;
    CBaseListCtrl list;
    DialogDriver driver{&parent};
};
} // namespace

TEST(BaseListCtrl, CheckCellsToggleOnClicksAndNotifyRowAndColumn) {
    ListFixture f;
    // The second argument is the check state and the third says whether the cells have a box, so
    // this gives each row an unchecked box in column 2 while column 1 stays without.
    f.list.SetColumnCheck(2, FALSE, TRUE);
    EXPECT_EQ(f.list.GetCheckByte(0, 2), CBaseListCtrl::kUnchecked);
    EXPECT_EQ(f.list.GetCheckByte(0, 1), CBaseListCtrl::kNoBox);
    EXPECT_FALSE(f.list.GetCheck(0, 1)) << "a cell without a box is not checked";

    CRect cell;
    ASSERT_TRUE(f.list.GetSubItemRect(1, 2, LVIR_BOUNDS, cell));
    f.parent.notices.clear();
    // 6 px from the cell's left edge falls on the box. The clicks further down use right - 2,
    // about 38 px into a 40 px column, which is beside it.
    f.list.OnCellClick(1, 2, CPoint(cell.left + 6, cell.CenterPoint().y));
    EXPECT_TRUE(f.list.GetCheck(1, 2)) << "a click on the box toggles it";
    ASSERT_EQ(f.parent.notices.size(), 1u);
    EXPECT_EQ(f.parent.notices[0].code, LVN_SELECTIONCHANGE);
    EXPECT_EQ(f.parent.notices[0].item, 1);
    EXPECT_EQ(f.parent.notices[0].subItem, 2);

    f.list.OnCellClick(1, 2, CPoint(cell.right - 2, cell.CenterPoint().y));
    EXPECT_TRUE(f.list.GetCheck(1, 2)) << "in box mode a click on the text leaves it";
    f.list.SetCheckClickMode(CBaseListCtrl::CLICK_CELL);
    // The same point that changed nothing in box mode; the cell was checked, so this toggle clears
    // it.
    f.list.OnCellClick(1, 2, CPoint(cell.right - 2, cell.CenterPoint().y));
    EXPECT_FALSE(f.list.GetCheck(1, 2)) << "in cell mode anywhere in the cell toggles";

    // Asks for checked cells without boxes: the missing box wins, and the cells read kNoBox, not
    // checked.
    f.list.SetColumnCheck(2, TRUE, FALSE);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(f.list.GetCheckByte(row, 2), CBaseListCtrl::kNoBox) << "hasBox 0 removes the boxes";
}

TEST(BaseListCtrl, SortsByTextAndNumberWithRecordsMovingAlong) {
    ListFixture f;
    // Row b gets a check and already has data 100. Sorting by name moves it from row 0 to row 1,
    // and both have to go with it.
    f.list.SetCheck(0, 2, TRUE);
    f.list.SetSortType(0, CBaseListCtrl::SORT_TEXT);
    f.list.SetSortType(1, CBaseListCtrl::SORT_NUMBER);
    f.list.SortByColumn(0, true);
    EXPECT_STREQ(f.list.GetItemText(0, 0), "a");
    EXPECT_STREQ(f.list.GetItemText(2, 0), "c");
    EXPECT_EQ(f.list.GetItemData(1), 100u) << "row b kept its item data";
    EXPECT_TRUE(f.list.GetCheck(1, 2)) << "row b kept its check cell";
    f.list.SortByColumn(1, true);
    EXPECT_STREQ(f.list.GetItemText(0, 1), "-2");
    EXPECT_STREQ(f.list.GetItemText(1, 1), "9") << "9 sorts before 10 as a number";
    EXPECT_STREQ(f.list.GetItemText(2, 1), "10");

    // A caption click sorts, alternating; a type-16 column is left alone but still reaches the parent.
    f.list.SetSortType(2, CBaseListCtrl::SORT_NONE);
    // A caption click made by hand: no row (-1) and the column in iSubItem. It goes to the parent,
    // where the control's own notification would arrive, and the list still sorts.
    NMLISTVIEW nm{{f.list.GetSafeHwnd(), kList, LVN_COLUMNCLICK}, -1, 1, 0, 0, 0, {0, 0}, 0};
    f.parent.notices.clear();
    // The list already stands in ascending order from SortByColumn, yet the first click sorts
    // ascending again: the alternation does not count that earlier call.
    f.parent.SendMessage(WM_NOTIFY, kList, LPARAM(&nm));
    EXPECT_STREQ(f.list.GetItemText(0, 1), "-2") << "first click: ascending";
    f.parent.SendMessage(WM_NOTIFY, kList, LPARAM(&nm));
    EXPECT_STREQ(f.list.GetItemText(0, 1), "10") << "second click: descending";
    nm.iSubItem = 2;
    f.parent.SendMessage(WM_NOTIFY, kList, LPARAM(&nm));
    EXPECT_STREQ(f.list.GetItemText(0, 1), "10");
    // Two clicks on column 1 and one on column 2: the parent hears of each, whether or not the
    // list sorted.
    ASSERT_EQ(f.parent.notices.size(), 3u);
    EXPECT_EQ(f.parent.notices[2].code, LVN_COLUMNCLICK);
    EXPECT_EQ(f.parent.notices[2].subItem, 2);
}

TEST(BaseListCtrl, SelectionNotifiesAndTheMarkFollows) {
    ListFixture f;
    EXPECT_EQ(f.list.GetSelectionMark(), -1);
    f.parent.notices.clear();
    f.list.SelectItem(2, TRUE);
    EXPECT_TRUE(f.list.IsItemSelected(2));
    EXPECT_EQ(f.list.GetSelectionMark(), 2);
    f.list.ClearSelection();
    EXPECT_FALSE(f.list.IsItemSelected(2));
    EXPECT_EQ(f.list.GetSelectionMark(), -1);
    // Two state bits change in one call, but the parent gets a single selection notice.
    f.list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(f.parent.notices.size(), 3u);
    EXPECT_EQ(f.parent.notices[0].item, 2);
    // Column -1 marks a plain selection; a toggled check cell reports its own column instead.
    EXPECT_EQ(f.parent.notices[0].subItem, -1);
    EXPECT_EQ(f.parent.notices[1].item, -1) << "cleared: no row";
    EXPECT_EQ(f.parent.notices[2].item, 1) << "SetItemState selects through SelectItem";

    ASSERT_FALSE(f.parent.changedData.empty());
    // Row 1, selected last, is row a with data 101.
    EXPECT_EQ(f.parent.changedData.back(), 101) << "item changes carry the caller's item data";

    f.list.ClearSelection();
    f.list.DeleteItem(0);
    EXPECT_EQ(f.list.GetItemCount(), 2);
    EXPECT_EQ(f.list.GetNextItem(-1, LVNI_FOCUSED), -1) << "no focused row stays when none is selected";
}

TEST(BaseListCtrl, CellColoursShareOneTable) {
    ListFixture f;
    f.list.SetCellColors(0, 1, RGB(255, 0, 0), COLORREF(-1), COLORREF(-1));
    f.list.SetCellColors(2, 1, RGB(255, 0, 0), RGB(0, 0, 255), COLORREF(-1));
    // Red is given twice and blue once, so a count of 2 fits one entry per distinct colour, with
    // -1 taking none.
    EXPECT_EQ(f.list.GetColorCount(), 2) << "equal colours share an entry";
    COLORREF text, back, selected;
    ASSERT_TRUE(f.list.GetCellColors(2, 1, text, back, selected));
    EXPECT_EQ(text, RGB(255, 0, 0));
    EXPECT_EQ(back, RGB(0, 0, 255));
    EXPECT_EQ(selected, COLORREF(-1));
    // Sets only the third colour; the red text and blue background given before have to survive.
    f.list.SetCellColors(2, 1, COLORREF(-1), COLORREF(-1), RGB(1, 2, 3));
    f.list.GetCellColors(2, 1, text, back, selected);
    EXPECT_EQ(back, RGB(0, 0, 255)) << "-1 leaves a colour as it is";
    EXPECT_EQ(f.list.GetItemData(1), 101u);
}

TEST(BaseListCtrl, OwnBarsFollowAndScrollTheRows) {
    ListFixture f;
    // The fixture holds rows 0 to 2, so this makes 60, and the bar's limit is the last index, 59.
    for (int i = 3; i < 60; ++i)
        f.list.InsertItem(i, ("r" + std::to_string(i)).c_str());
    // Brings the bar's range and page in line with the rows before they are read.
    f.list.SyncScrollBars();
    CBaseScrollBar& bar = f.list.GetVertBar();
    EXPECT_EQ(bar.GetDlgCtrlID(), 1000);
    EXPECT_TRUE(bar.IsWindowVisible()) << "more rows than a page";
    EXPECT_EQ(bar.GetScrollLimit(), 59);
    EXPECT_EQ(int(bar.GetPage()), f.list.GetCountPerPage());
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(f.list.GetTopIndex(), 1);
    EXPECT_EQ(bar.GetScrollPos(), 1);
    // The high word carries the target row: 20 becomes the top row, and the line up after it gives
    // 19.
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), 0);
    EXPECT_EQ(f.list.GetTopIndex(), 20);
    EXPECT_EQ(bar.GetScrollPos(), 20);
    f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(f.list.GetTopIndex(), 19);
    f.list.DeleteAllItems();
    // Synced again, as the bar has to learn that the rows are gone.
    f.list.SyncScrollBars();
    EXPECT_FALSE(bar.IsWindowVisible()) << "no rows, no bar";
}

TEST(BaseListCtrl, RowHeightFromAOnePixelImage) {
    ListFixture f;
    f.list.SetRowHeight(30);
    // A report list makes its rows at least as high as its small images, so an image 1 px wide and
    // 30 high sets the height at almost no cost in width. The control may add pixels, hence "at
    // least" below.
    CImageList* images = f.list.GetImageList(LVSIL_SMALL);
    ASSERT_NE(images, nullptr);
    int cx = 0, cy = 0;
    images->GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, 1);
    EXPECT_EQ(cy, 30);
    CRect row;
    ASSERT_TRUE(f.list.GetItemRect(0, &row, LVIR_BOUNDS));
    EXPECT_GE(row.Height(), 30) << "every row at least that high";
}

TEST(BaseListCtrl, OwnBarsTakeTheirRoomFromTheRows) {
    // extraWidth is how far the columns together exceed the rows' area, so 0 fits exactly and 4
    // needs the horizontal bar.
    struct Row {
        const char* name;
        int extraWidth, rows;
        bool horz, vert;
    } rows[] = {
        {"rows and columns that fill the list show no bar", 0, 4, false, false},
        {"columns a little wider show the horizontal bar below the rows", 4, 3, true, false},
        {"more rows than fit scroll above the horizontal bar", 4, 12, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogTemplate tpl{
            9002,
            "list",
            0,
            0,
            120,
            80,
            WS_POPUP,
            0,
            nullptr,
            0,
            {{kList, "SysListView32", "", 5, 5, 100, 40, LVS_REPORT | LVS_NOCOLUMNHEADER | WS_BORDER}}};
        ListParent parent;
        parent.CreateIndirect(&tpl);
        CBaseListCtrl list;
        ASSERT_TRUE(list.SubclassDlgItem(kList, &parent));
        list.SetRowHeight(20);
        list.MoveWindow(8, 8, 150, 80);
        // Measured from the control, since the border takes part of the 150 px. The second column
        // then fills what the first leaves, plus extraWidth.
        const int width = list.SetScrollBarRoom(0, 0).cx; // the rows' area without bars
        list.InsertColumn(0, "", LVCFMT_LEFT, 60);
        list.InsertColumn(1, "", LVCFMT_LEFT, width - 60 + row.extraWidth);
        for (int i = 0; i < row.rows; ++i) {
            list.InsertItem(i, "");
            // The fourth argument gives the cell a box, so that the click further down has
            // something to toggle.
            list.SetCheck(i, 0, FALSE, TRUE);
        }
        // Sized before the dialog shows, as a dialog's initialisation does.
        list.MoveWindow(8, 8, 150, 90);
        parent.ShowWindow(SW_SHOW);
        CWnd* hbar = list.GetDlgItem(CBaseListCtrl::kHorzBarId);
        ASSERT_NE(hbar, nullptr);
        EXPECT_EQ(bool(hbar->IsWindowVisible()), row.horz);
        EXPECT_EQ(bool(list.GetVertBar().IsWindowVisible()), row.vert);

        const int last = row.rows - 1;
        // Asks for the last row at the top; where all rows fit there is nothing to scroll, and the
        // checks below hold just the same.
        list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, last), 0);
        CRect cell, client;
        ASSERT_TRUE(list.GetSubItemRect(last, 0, LVIR_BOUNDS, cell));
        list.GetClientRect(&client);
        // The lowest point a row may reach: the client's bottom edge, or the top of the horizontal
        // bar, converted from screen to client coordinates.
        int floor = client.bottom;
        if (row.horz) {
            CRect bar;
            hbar->GetWindowRect(&bar);
            list.ScreenToClient(&bar);
            floor = bar.top;
        }
        EXPECT_LE(cell.bottom, floor) << "the last row shows whole, above any bar";
        // One point serves the hit test and the real click, so drawing, hit testing and mouse
        // handling have to agree on where the row is.
        const CPoint box(cell.left + 9, cell.CenterPoint().y);
        EXPECT_EQ(list.HitTest(box), last) << "the hit test finds the row where it is drawn";
        DialogDriver(&parent).ClickAt(kList, box.x, box.y);
        EXPECT_TRUE(list.GetCheck(last, 0)) << "a click on the last row's box reaches the row";
        if (row.horz) {
            // A page is far more than the 4 px of overhang, so the scroll stops at the end and
            // column 1 ends where the bar ends.
            list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0);
            CRect bar, end;
            hbar->GetWindowRect(&bar);
            list.ScreenToClient(&bar);
            ASSERT_TRUE(list.GetSubItemRect(last, 1, LVIR_BOUNDS, end));
            EXPECT_EQ(end.right, bar.right) << "the bar scrolls the columns' right end into view";
        }
        parent.DestroyWindow();
    }
}
