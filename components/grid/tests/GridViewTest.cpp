/*
 * Drives the grid control with mouse messages, keys and direct calls, then checks its layout,
 * scroll positions, selection, painted pixels and the notifications its parent receives. All but
 * the accelerator test build a GridFixture, whose CellPoint turns a row and column into a pixel
 * taken from the laid-out items. That list is only as fresh as the last Layout, so tests call
 * Layout after a change before they read items or aim at them. The parent's notes pile up across
 * steps, so they are cleared before a sequence is compared. The pixel figures rest on 20 px rows,
 * a 20 px caption and 80 px columns.
 */
#include "components/grid/tests/GridTestSupport.h"
#include "platform/Accel.h"
#include "platform/Clipboard.h"
#include "platform/Frame.h"
#include "platform/Input.h"
#include "testing/IdleWatch.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace {
// A tall grid: row r shows "r<r>" in column 0, with 2 top and 1 bottom fixed rows.
void FillTall(CZovGridCtrl& grid, int rows) {
    // The number in column 0 equals the row index, so a row can be recognised by its content.
    for (int r = 0; r < rows; ++r) {
        grid.SetCellInt(r, 0, r, 32);
        grid.SetCellText(r, 1, "x");
    }
    // With 10000 rows this pins 0, 1 and 9999, which leaves 2 to 9998 to scroll. The tests below
    // therefore treat row 2 as the top of the scrolled part.
    grid.SetFixedRows(2, 1);
}

// Gathers the rows that have at least one laid-out cell; the set folds the several cells of a row
// into one entry. Captions are skipped because they belong to no data row. The grid is const here,
// so the caller must have run Layout first.
std::set<int> RowsInView(const CZovGridCtrl& grid) {
    std::set<int> rows;
    for (const GridCtrlDrawItem& item : grid.VisibleItems())
        if (item.kind != GridCtrlDrawItem::kCaption)
            rows.insert(item.row);
    return rows;
}
} // namespace

// Follows one grid through keys, line scrolling, the wheel, paging and direct positioning, each
// step starting from the view the previous one left. The vertical position is in pixels and counts
// from the first scrollable row, so first row 2 means position 0 and first row 5 means 60.
TEST(GridView, TallGridScrolledByKeysAndWheelKeepsFixedRows) {
    GridFixture f(10000, 3, 300, 200);
    FillTall(f.grid, 10000);
    f.grid.Layout();
    ASSERT_TRUE(f.grid.VerticalBarShown());
    EXPECT_EQ(f.grid.FirstRowInView(), 2);
    EXPECT_EQ(f.grid.GetScrollPos(TRUE), 0);
    EXPECT_EQ(f.grid.GetScrollLimit(TRUE), (10000 - 3) * 20) << "the range is the scrollable rows' height";

    f.grid.SetSelectionMode(GRIDCTRL_SEL_ROW);
    // Row 2 is the first one below the top fixed rows. Twenty presses of Down from there give 2 +
    // 20 = 22, which lies beyond the first screen and forces a scroll.
    f.Click(f.CellPoint(2, 1));
    for (int i = 0; i < 20; ++i)
        f.Key(VK_DOWN);
    f.grid.Layout();
    int selected = f.grid.GetSelection(nullptr, -1);
    EXPECT_EQ(selected, 22);
    std::set<int> rows = RowsInView(f.grid);
    EXPECT_TRUE(rows.count(0) && rows.count(1) && rows.count(9999)) << "fixed rows stay in view";
    EXPECT_TRUE(rows.count(22)) << "the selected row is in view";
    EXPECT_FALSE(rows.count(2)) << "the first rows scrolled away";
    EXPECT_EQ(f.grid.GetScrollPos(TRUE), (f.grid.FirstRowInView() - 2) * 20) << "position on a row edge";

    // Line down and up by the same count return to the top.
    const int before = f.grid.FirstRowInView();
    for (int i = 0; i < 5; ++i)
        f.grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    f.grid.Layout();
    EXPECT_EQ(f.grid.FirstRowInView(), before + 5);
    // Goes further than needed on purpose: the top is row 2, so before + 3 steps would do and the
    // last two must be absorbed. If before is 17, the view starts at 22 and 22 steps cover a
    // distance of 20 rows.
    for (int i = 0; i < before + 5; ++i)
        f.grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    f.grid.Layout();
    EXPECT_EQ(f.grid.FirstRowInView(), 2);
    EXPECT_EQ(f.grid.GetScrollPos(TRUE), 0);

    // The wheel posts three lines per 360 units.
    f.grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-360))), 0);
    // The line scrolls are posted, not sent, so they take effect only once the message loop runs.
    // Layout is repeated inside the condition because FirstRowInView follows the layout. Three
    // lines from row 2 give 5.
    DialogDriver(&f.parent).RunUntil([&] {
        f.grid.Layout();
        return f.grid.FirstRowInView() == 5;
    });
    EXPECT_EQ(f.grid.FirstRowInView(), 5);
    // Below the caption 180 px remain, room for nine rows. Three of them are fixed, so a page is
    // about six rows and the view goes from 5 to about 11.
    f.Key(VK_NEXT);
    f.grid.Layout();
    EXPECT_GT(f.grid.FirstRowInView(), 10) << "page down moves by a screen";

    // Row 9999 is fixed at the bottom, so the far end of the scrolled part is 9998.
    f.grid.EnsureVisible(-1, -2, FALSE);
    f.grid.Layout();
    rows = RowsInView(f.grid);
    EXPECT_TRUE(rows.count(9998)) << "the last scrollable row";
    f.grid.SetScrollPositions(0, -2);
    f.grid.Layout();
    EXPECT_EQ(f.grid.FirstRowInView(), 2);

    // What is painted: the top fixed rows under the caption, the bottom one at the edge.
    f.grid.SetCellColors(0, 0, COLORREF(-1), RGB(255, 0, 0));
    f.grid.SetCellColors(9999, 0, COLORREF(-1), RGB(0, 0, 255));
    // Painting into an image of the client size makes image pixels equal client pixels. Row 0
    // covers y 20 to 39 under the caption and the bottom fixed row covers 180 to 199, so y 30 and
    // 190 fall in their middles. The device context is declared after the image and so is
    // destroyed before it.
    QImage image(300, 200, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    f.grid.PaintTo(&dc);
    EXPECT_EQ(image.pixel(5, 30), qRgb(255, 0, 0)) << "fixed row 0 below the caption";
    EXPECT_EQ(image.pixel(5, 190), qRgb(0, 0, 255)) << "the bottom fixed row at the bottom edge";
    EXPECT_EQ(image.pixel(5, 170), qRgb(0xFA, 0xFC, 0xFE)) << "a scrollable row above it";
}

// Three separate grids, so no bar or width carries over from one case to the next.
TEST(GridView, BarsAndFixedColumnsFollowTheWidth) {
    GridFixture f(3, 4, 400, 200);
    f.grid.SetFixedColumns(0, 1);
    f.grid.Layout();
    EXPECT_FALSE(f.grid.HorizontalBarShown());
    // A position of -1 stands for no vertical bar, as distinct from 0, which is a bar at its top.
    EXPECT_EQ(f.grid.GetScrollPos(TRUE), -1) << "all rows fit";
    for (const GridCtrlDrawItem& item : f.grid.VisibleItems())
        if (item.col == 3) {
            // Three columns of 80 px end at 240. The four columns take 320 of the 400 px, and the
            // fixed one stays beside its neighbour instead of moving to the right edge.
            EXPECT_EQ(item.rect.left, 240) << "the right fixed column follows the last one";
        }

    // 200 rows need the vertical bar; a width between cw - 20 and cw - 2 then needs both.
    GridFixture g(200, 1, 400, 200);
    // 385 px would fit in 400 alone. The 200 rows bring in the vertical bar, whose strip leaves
    // less than 385, so the horizontal bar must appear as well.
    g.grid.SetColumnWidth(0, 385);
    g.grid.Layout();
    EXPECT_TRUE(g.grid.VerticalBarShown());
    EXPECT_TRUE(g.grid.HorizontalBarShown());

    // Hidden rows of a collapsed group take no room.
    GridFixture h(40, 1, 200, 200);
    // The group spans 33 rows, 2 to 34, and starts collapsed. One of them stays in view for the
    // button, so 32 are hidden and 8 remain: 8 * 20 + 20 = 180 px.
    h.grid.AddGroup(2, 34, nullptr, TRUE, FALSE);
    h.grid.Layout();
    EXPECT_FALSE(h.grid.VerticalBarShown()) << "8 rows of 20 px and the caption fit in 200";
}

// The size calls for both bars: 200 rows of 20 px and 8 columns of 80 px in 300 x 200. If painting
// updated the bars in a way that requested another paint, the grid would repaint without end. The
// first watch lets the paints from showing the window pass, so the second counts only idle ones.
TEST(GridView, AnIdleGridWithBarsPaintsNothing) {
    GridFixture f(200, 8, 300, 200);
    IdleWatch settle(f.parent.GetWidget());
    settle.Run(100);
    IdleWatch idle(f.parent.GetWidget());
    idle.Run(500);
    EXPECT_LE(idle.Paints(), 2) << "the grid's paint asks its bars for none: " << idle.Report();
}

// Walks through the selection modes on one grid, so each step depends on the clicks before it. The
// parent's notes hold codes and cells, while the recorder checks the same traffic as window
// messages.
TEST(GridSelection, NotificationSequences) {
    GridFixture f(8, 4, 400, 300);
    MessageRecorder recorder;
    recorder.Watch(f.parent.GetSafeHwnd());
    recorder.Only({WM_NOTIFY});
    const HWND parent = f.parent.GetSafeHwnd();

    f.Click(f.CellPoint(5, 2)); // mode 33
    // The change is announced before the click, so a parent handling NM_CLICK already sees the new
    // selection. LVN_ITEMCHANGED carries -1 for both row and column, so the parent has to ask the
    // grid what is selected.
    EXPECT_EQ(f.parent.notes, (std::vector<GridNote>{{LVN_ITEMCHANGED, -1, -1}, {NM_CLICK, 5, 2}}));
    EXPECT_EQ(recorder.Compare({{parent, WM_NOTIFY, GridParent::kGridId, LVN_ITEMCHANGED, true},
                                {parent, WM_NOTIFY, GridParent::kGridId, NM_CLICK, true}}),
              "");
    EXPECT_EQ(f.grid.GetSelectionCount(), 1);
    EXPECT_EQ(f.grid.GetSelection(nullptr, 0), 5);
    f.Click(f.CellPoint(2, 0), MK_CONTROL);
    EXPECT_EQ(f.grid.GetSelectionCount(), 2);
    f.Click(f.CellPoint(5, 1), MK_CONTROL);
    EXPECT_EQ(f.grid.GetSelectionCount(), 1) << "ctrl+click on a selected row removes it";
    EXPECT_EQ(f.grid.IsCellSelected(5, 3), 0);
    f.Click(f.CellPoint(2, 1), MK_CONTROL);
    EXPECT_EQ(f.grid.GetSelectionCount(), 1) << "the only selected row stays";
    EXPECT_EQ(f.grid.IsCellSelected(2, 3), 1);
    // The range starts from row 2, the last row clicked, and includes both ends: 2, 3, 4 and 5.
    f.Click(f.CellPoint(5, 1), MK_SHIFT);
    EXPECT_EQ(f.grid.GetSelectionCount(), 4) << "shift selects the rows between";

    f.grid.SetSelectionMode(GRIDCTRL_SEL_CELLS);
    f.Click(f.CellPoint(1, 1));
    f.parent.notes.clear();
    // From (1, 1) to (3, 2) is three rows by two columns, hence 6 cells. Index 7 below lies past
    // the end, where GetSelection returns -1 and also sets the column to -1.
    f.Click(f.CellPoint(3, 2), MK_SHIFT);
    EXPECT_EQ(f.parent.notes, (std::vector<GridNote>{{NM_CLICK, 3, 2}})) << "a shift rectangle notifies once";
    EXPECT_EQ(f.grid.GetSelectionCount(), 6);
    int col = 0;
    EXPECT_EQ(f.grid.GetSelection(&col, 7), -1);
    EXPECT_EQ(col, -1);

    f.grid.SetSelectionMode(GRIDCTRL_SEL_CELL);
    f.Click(f.CellPoint(4, 3));
    f.parent.notes.clear();
    f.Click(f.CellPoint(4, 3));
    EXPECT_TRUE(f.parent.notes.empty()) << "clicking the selected cell again sends nothing";
    EXPECT_EQ(f.grid.GetSelection(&col, -1), 4);
    EXPECT_EQ(col, 3);

    f.grid.SetSelectionMode(GRIDCTRL_SEL_COLUMNS);
    f.Click(f.CellPoint(0, 1));
    f.Click(f.CellPoint(0, 3), MK_CONTROL);
    EXPECT_EQ(f.grid.GetSelectionCount(), 2);
    // Columns 1 and 3 of four become 0 and 2. The count is 2 either way, so the two checks after
    // it are what prove the inversion.
    f.grid.InvertSelection();
    EXPECT_EQ(f.grid.GetSelectionCount(), 2);
    EXPECT_EQ(f.grid.GetSelection(nullptr, 0), 0);
    EXPECT_EQ(f.grid.IsCellSelected(6, 2), 1);

    f.grid.SetSelectionMode(GRIDCTRL_SEL_CROSS);
    // A cross takes the whole of row 2 and the whole of column 2; (7, 1) lies on neither.
    f.Click(f.CellPoint(2, 2));
    EXPECT_EQ(f.grid.IsCellSelected(2, 0), 1);
    EXPECT_EQ(f.grid.IsCellSelected(7, 2), 1);
    EXPECT_EQ(f.grid.IsCellSelected(7, 1), 0);

    // Right click below the rows, and a double click on a cell.
    f.parent.notes.clear();
    // Eight rows end at 20 + 8 * 20 = 180, so y 290 hits none and the note carries -1 for row and
    // column.
    f.grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(100, 290));
    f.grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(f.CellPoint(1, 1).x, f.CellPoint(1, 1).y));
    EXPECT_EQ(f.parent.notes, (std::vector<GridNote>{{NM_RCLICK, -1, -1}, {NM_DBLCLK, 1, 1}}));
}

TEST(GridSelection, KeysMoveTheSelection) {
    GridFixture f(10, 3, 400, 300);
    f.grid.SetRowHeight(4, 0);
    f.Click(f.CellPoint(3, 0));
    f.parent.notes.clear();
    f.Key(VK_DOWN);
    EXPECT_EQ(f.grid.GetSelection(nullptr, -1), 5) << "rows of height 0 are skipped";
    // A key move sends the same pair as a click, but with column -1, since no particular cell was
    // hit.
    EXPECT_EQ(f.parent.notes, (std::vector<GridNote>{{LVN_ITEMCHANGED, -1, -1}, {NM_CLICK, 5, -1}}));
    f.Key(VK_DOWN, true);
    EXPECT_EQ(f.grid.GetSelectionCount(), 2) << "shift+down adds the next row";
    // The last row is reached after a few presses; the remaining ones must leave the selection at
    // 9.
    for (int i = 0; i < 10; ++i)
        f.Key(VK_DOWN);
    EXPECT_EQ(f.grid.GetSelection(nullptr, -1), 9) << "stops at the last row";
    f.grid.SetSelectionMode(GRIDCTRL_SEL_ROW);
    f.Click(f.CellPoint(1, 0));
    f.Key(VK_DOWN, true);
    EXPECT_EQ(f.grid.GetSelectionCount(), 1) << "a single-row mode moves the selection";
    f.grid.SetSelectionMode(GRIDCTRL_SEL_ROWS);
    f.Key('A', false, true);
    // The count of 10 includes row 4, although its height is 0.
    EXPECT_EQ(f.grid.GetSelectionCount(), 10);
}

// A frame that keeps the commands its accelerators send.
class AccelFrame : public CFrameWnd {
public:
    std::vector<UINT> commands;
    // Returning TRUE marks the command as handled. The low word of wParam is the command id from
    // the accelerator table.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

// In a page of a frame, as the tools show their result grids: the keys the grid does not answer
// reach the frame's accelerators; its own keys and the dialog keys stay with the grid.
TEST(GridSelection, KeysItDoesNotAnswerReachTheFramesAccelerators) {
    auto* frame = new AccelFrame;
    ASSERT_TRUE(frame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    // Ctrl+A, Down and Return are in the table too, although the grid or dialog should keep them.
    // Without entries for them, an empty command list would prove nothing.
    const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'L', 101}, {FVIRTKEY | FCONTROL, 'D', 102},
                          {FVIRTKEY, VK_F1, 103},          {FVIRTKEY | FCONTROL, 'A', 104},
                          {FVIRTKEY, VK_DOWN, 105},        {FVIRTKEY, VK_RETURN, 106}};
    frame->m_hAccelTable = CreateAcceleratorTable(keys, int(std::size(keys)));
    // WS_CHILD places the page inside the frame, which gives unanswered keys a parent window to
    // reach.
    const DialogTemplate tpl{9101, "", 0, 0, 300, 240, WS_CHILD | WS_VISIBLE, 0, nullptr, 0, {}};
    GridParent page;
    ASSERT_TRUE(page.CreateIndirect(&tpl, frame));
    frame->ShowWindow(SW_SHOW);
    CZovGridCtrl grid;
    const CRect rect(0, 0, 400, 300);
    grid.Create(&rect, &page, GridParent::kGridId, 6, 2, true);
    grid.SetSelectionMode(GRIDCTRL_SEL_ROWS);
    for (int r = 0; r < 6; ++r)
        grid.SetCellInt(r, 0, r, 32);
    grid.SetFocus();

    // Ctrl+A comes last because the selection count after the loop depends on it; a later Down
    // would move the selection away from all six rows.
    const struct Case {
        UINT vk;
        bool ctrl;
        std::vector<UINT> commands;
    } cases[] = {{'L', true, {101}},   {'D', true, {102}},     {VK_F1, false, {103}},
                 {VK_DOWN, false, {}}, {VK_RETURN, false, {}}, {'A', true, {}}};
    DialogDriver driver(&page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        frame->commands.clear();
        driver.PressKey(c.vk, GridParent::kGridId, false, c.ctrl);
        EXPECT_EQ(frame->commands, c.commands);
    }
    EXPECT_EQ(grid.GetSelectionCount(), 6) << "Ctrl+A selected the grid's rows, not the frame's command";

    // Windows go from the inside out. The frame's table handle is cleared as soon as the table is
    // destroyed, so the frame does not hold a dead handle while it is closing.
    grid.Destroy();
    page.DestroyWindow();
    DestroyAcceleratorTable(frame->m_hAccelTable);
    frame->m_hAccelTable = nullptr;
    frame->DestroyWindow();
}

TEST(GridSelection, CaptionsSortResizeAndFit) {
    GridFixture f(4, 3, 400, 300);
    // Gives 10, 7, 4, 1 from top to bottom, so the value in row 0 tells the sort direction: 1 when
    // ascending, 10 when descending.
    for (int r = 0; r < 4; ++r)
        f.grid.SetCellInt(r, 0, 10 - r * 3, 32);
    f.grid.SetColumnSortable(0, TRUE, TRUE);
    f.grid.SetColumnSortable(1, TRUE, FALSE);
    f.grid.Layout();
    f.parent.notes.clear();
    f.Click(CPoint(40, 10));
    EXPECT_EQ(f.grid.GetCellInt(0, 0, nullptr), 1) << "first click sorts ascending";
    f.Click(CPoint(40, 10));
    EXPECT_EQ(f.grid.GetCellInt(0, 0, nullptr), 10) << "the next one descending";
    f.Click(CPoint(120, 10)); // sorted by the parent
    f.Click(CPoint(200, 10)); // not sortable
    // Every caption click is reported, with the column in subItem, whether the grid sorts the
    // column itself, leaves it to the parent or the column is not sortable.
    EXPECT_EQ(f.parent.notes, (std::vector<GridNote>{{LVN_COLUMNCLICK, -1, 0},
                                                     {LVN_COLUMNCLICK, -1, 0},
                                                     {LVN_COLUMNCLICK, -1, 1},
                                                     {LVN_COLUMNCLICK, -1, 2}}));

    // Drag the right edge of column 1 (x 80..160) 30 px past a 20 px width.
    f.grid.SetColumnWidth(1, 20); // now x 80..100
    f.grid.Layout();
    f.parent.notes.clear();
    // Hovering at x 98, 2 px inside the edge at 100, puts the grid in edge mode before the button
    // goes down.
    f.grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(98, 10));
    EXPECT_EQ(f.grid.Mode(), CZovGridCtrl::MouseEdge);
    f.grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(98, 10));
    f.grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(68, 10));
    EXPECT_EQ(f.grid.GetColumnWidth(1), 0);
    // The width is measured from the press point, not from the previous move: 20 + (83 - 98) = 5.
    // The move to 68 gave 20 - 30 = -10, held at 0; adding 15 px to that 0 would give 15 instead.
    f.grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(83, 10));
    EXPECT_EQ(f.grid.GetColumnWidth(1), 5) << "dragging back restores the width step by step";
    f.grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(83, 10));
    EXPECT_TRUE(f.parent.notes.empty()) << "an edge drag sends nothing";

    f.grid.SetColumnWidth(1, 80);
    f.grid.SetCellText(0, 2, "a rather long text in the cell");
    f.grid.Layout();
    // With column 1 back at 80 px, column 2 spans 160 to 240, so x 238 is again 2 px inside its
    // right edge.
    f.grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(238, 10));
    EXPECT_GT(f.grid.GetColumnWidth(2), 80) << "double click on an edge fits the column";
}

// The button sits in the group's last row, 4, which stays in view when the others shrink to height
// 0, so the same cell can open the group again.
TEST(GridSelection, GroupButtonClickToggles) {
    GridFixture f(10, 2, 400, 300);
    GridCtrlGroup* group = f.grid.AddGroup(1, 4, "组", TRUE, TRUE);
    f.grid.Layout();
    f.parent.notes.clear();
    f.Click(f.CellPoint(4, 0));
    EXPECT_TRUE(f.grid.IsGroupCollapsed(group));
    EXPECT_EQ(f.grid.GetRowHeight(2), 0);
    EXPECT_EQ(f.parent.notes, (std::vector<GridNote>{{NM_CLICK, 4, 0}}));
    EXPECT_EQ(f.grid.GetSelectionCount(), 0) << "the selection is not touched";
    // CellPoint lays out only when the item list is empty. This call makes sure the second click
    // aims at where row 4 is after the collapse.
    f.grid.Layout();
    f.Click(f.CellPoint(4, 0));
    EXPECT_FALSE(f.grid.IsGroupCollapsed(group));
}

TEST(GridSelection, CopyRowsToClipboard) {
    GridFixture f(5, 2, 400, 300);
    f.grid.SetColumnName(0, "号");
    f.grid.SetColumnName(1, "乙列");
    for (int r = 0; r < 5; ++r) {
        f.grid.SetCellInt(r, 0, r, 32);
        f.grid.SetCellText(r, 1, "乙");
    }
    // The exclusion has to come before the copy and lasts for one text export. GetText afterwards
    // shows column 1 again, and all five rows although only 2 and 4 are selected.
    f.grid.ExcludeColumnFromText(1); // cleared by the copy too
    f.grid.SelectCell(2, 0);
    f.grid.SelectCell(4, 0);
    f.Key('C', false, true);
    CString text;
    ASSERT_TRUE(GetClipboardText(nullptr, text));
    // Cells are padded with spaces, the last one in a line too, so the trailing spaces are part of
    // the expected text.
    EXPECT_EQ(std::string(text.GetString()), "2  \r\n4  \r\n") << "the two rows, no captions";
    EXPECT_EQ(std::string(f.grid.GetText(0).GetString()),
              "0  乙   \r\n1  乙   \r\n2  乙   \r\n3  乙   \r\n4  乙   \r\n")
        << "every row and column back";
}

// Builds a grid with many features at once and saves it as a PNG to look at. The checks cover only
// that a picture was saved and grabbed and that it is 520 px wide; colours and text are not
// compared.
TEST(GridScreenshot, FixedRowsColoursAndGroupButtons) {
    GridFixture f(30, 6, 520, 300);
    const char* captions[] = {"期号", "开奖号码", "和值", "跨度", "百分比", "状态"};
    for (int c = 0; c < 6; ++c)
        f.grid.SetColumnName(c, captions[c]);
    for (int r = 0; r < 30; ++r) {
        f.grid.SetCellInt(r, 0, 2026001 + r, 32);
        // Three digits with spaces between them and a closing zero, which fits the 8 bytes. Row 3
        // gives "3 9 1", and column 2 then holds their sum, 13.
        char draw[8] = {char('0' + r % 10), ' ', char('0' + (r * 3) % 10), ' ', char('0' + (r * 7) % 10), 0};
        f.grid.SetCellText(r, 1, draw);
        f.grid.SetCellInt(r, 2, (r % 10) + (r * 3) % 10 + (r * 7) % 10, 32);
        f.grid.SetCellInt(r, 3, r % 10, 34);
        f.grid.SetCellFloat(r, 4, float(r) * 3.3f, 76);
        f.grid.SetCellText(r, 5, r % 3 ? "正常" : "遗漏");
        if (r % 3 == 0)
            f.grid.SetCellColors(r, 5, RGB(200, 0, 0), RGB(255, 240, 200));
    }
    f.grid.SetColumnAlignment(1, GRIDCTRL_ALIGN_LEFT, 0xFF);
    f.grid.SetColumnAlignment(2, GRIDCTRL_ALIGN_RIGHT, GRIDCTRL_ALIGN_CENTER);
    f.grid.SetFixedRows(1, 1);
    f.grid.SetFixedColumns(1, 0);
    // One group starts collapsed and the other open, so both states of the button appear in the
    // picture.
    f.grid.AddGroup(5, 9, "第一组", TRUE, FALSE);
    f.grid.AddGroup(12, 14, "第二组", TRUE, TRUE);
    f.grid.SelectCell(3, 0);
    f.grid.Redraw();
    const std::string path = SaveWindowPng(&f.grid, "grid_general.png");
    EXPECT_FALSE(path.empty());
    const QImage image = GrabWindow(&f.grid);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 520);
}

// A right-button release selects the row under it and tells the parent; its default handling then
// gives the parent the context menu, over the new selection, at the release's screen point.
TEST(GridView, RightClickLeavesTheContextMenuToTheParent) {
    GridFixture f(10, 3, 400, 300);
    f.grid.SetSelectionMode(GRIDCTRL_SEL_ROW);
    const struct {
        const char* name;
        CPoint at;
        int item;
    } cases[] = {{"on a row", f.CellPoint(3, 1), 3}, {"below the rows", CPoint(100, 290), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder rec;
        rec.Watch(f.parent.m_hWnd);
        rec.Only({WM_NOTIFY, WM_CONTEXTMENU});
        f.grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(c.at.x, c.at.y));
        const auto& records = rec.Records();
        // Must stop the test here: with fewer than two records, size() - 2 would wrap around and
        // index far outside the list.
        ASSERT_GE(records.size(), 2u) << rec.Describe();
        // Read from the end, because a selection change may put its own WM_NOTIFY in front of
        // these two.
        const auto& note = records[records.size() - 2];
        const auto& menu = records.back();
        EXPECT_EQ(note.message, UINT(WM_NOTIFY));
        EXPECT_EQ(note.notifyCode, NM_RCLICK);
        EXPECT_EQ(menu.message, UINT(WM_CONTEXTMENU)) << rec.Describe();
        EXPECT_EQ(menu.wParam, WPARAM(f.grid.m_hWnd));
        CPoint screen = c.at;
        f.grid.ClientToScreen(&screen);
        // Both sides are cut to 32 bits, so sign extension of a wider LPARAM cannot make equal
        // points differ.
        EXPECT_EQ(DWORD(menu.lParam), DWORD(MAKELPARAM(screen.x, screen.y)));
        if (c.item >= 0) {
            EXPECT_EQ(f.grid.IsCellSelected(c.item, 1), 1) << "the row under the click is selected";
        }
    }
}
