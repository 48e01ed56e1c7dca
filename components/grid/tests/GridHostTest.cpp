/*
 * Exercises the control that places several chart grids side by side: layout, ownership, clicks
 * and scrolling. HostFixture sets up a parent window, a GridHost and the control on top of them.
 * When a test asks the control for a grid by key, the request reaches GridHost, which builds the
 * object and later deletes and counts it; grids the test adds itself stay its own.
 */
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/VezadGridCtrl.h"
#include "components/grid/tests/GridTestSupport.h"
#include "testing/Doubles/HostDouble.h"
#include "testing/Screenshot.h"
#include <gtest/gtest.h>

namespace {
const ComponentKey kTrend = TrendGridKey(), kDistribute = DistributeGridKey();

// A host that makes the module's chart grids itself and counts what it released.
class GridHost : public doubles::HostDouble {
public:
    // The object is cast to its interface before it becomes a void pointer, so that casting back
    // to the same interface gives the right address. Returns 1 when a grid was made; any other key
    // gives a null *out and 0.
    int CreateInstance(const ComponentKey* key, void** out) override {
        if (*key == TrendGridKey())
            *out = static_cast<ITrendGrid*>(new CTrendGrid);
        else if (*key == DistributeGridKey())
            *out = static_cast<IDistributeGrid*>(new CDistributeGrid);
        else
            *out = nullptr;
        return *out != nullptr;
    }
    // The key has to be read while the object still exists, and the delete goes through the
    // concrete class. What is not a trend grid is taken for a distribute grid, as CreateInstance
    // makes no third kind.
    int ReleaseInstance(void** object) override {
        ComponentKey key;
        static_cast<IComponent*>(*object)->GetKey(&key);
        if (key == TrendGridKey())
            delete static_cast<CTrendGrid*>(static_cast<ITrendGrid*>(*object));
        else
            delete static_cast<CDistributeGrid*>(static_cast<IDistributeGrid*>(*object));
        *object = nullptr;
        ++released;
        return 0;
    }
    int released = 0;
};

struct HostFixture {
    explicit HostFixture(int width = 400, int height = 300) : parentFixture(0, 0, width, height) {
        const CRect rect(0, 0, width, height);
        control.Create(&host, &rect, &parentFixture.parent, 4100);
    }
    // Runs before the members are destroyed, so the host and the parent window still exist while
    // the control closes.
    ~HostFixture() { control.Destroy(); }
    GridFixture parentFixture;
    GridHost host;
    CVezadGridCtrl control;
};
} // namespace

TEST(GridHost, LayoutSizesAndOwnership) {
    HostFixture f;
    CGrid first, second;
    first.Create(0, 0, 5, 14, 0); // 14 columns of 20 px and separators: 300 px
    second.Create(0, 0, 5, 2, 0);
    RECT r;
    first.GetRect(&r, GRID_PART_ALL);
    const int span = r.right - r.left;
    EXPECT_EQ(f.control.AddGrid(&first), 0);
    EXPECT_EQ(f.control.AddGrid(&second), 1);
    f.control.Layout();
    first.GetRect(&r, GRID_PART_ALL);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.right, 1 + span);
    second.GetRect(&r, GRID_PART_ALL);
    // With a span of 300, first covers 1 to 301 and second begins at 300, one pixel before first
    // ends.
    EXPECT_EQ(r.left, span) << "neighbours share their border column";

    IGrid* made = f.control.CreateGrid(&kTrend, 10, 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetStyle(), -1);
    EXPECT_EQ(f.control.GetGridCount(), 3);
    // The host makes no grid for this key, so the caller gets null and the count stays at 3.
    const ComponentKey other = ZovGridCtrlKey();
    EXPECT_EQ(f.control.CreateGrid(&other, 1, 1), nullptr);
    f.control.ReleaseGrid(&first); // not made here: ignored
    EXPECT_EQ(f.control.GetGridCount(), 3);
    f.control.ReleaseGrid(made);
    EXPECT_EQ(f.host.released, 1);
    f.control.CreateGrid(&kDistribute, 4, 4);
    f.control.RemoveAllGrids();
    EXPECT_EQ(f.host.released, 2) << "grids made here are released, the caller's stay";
    EXPECT_TRUE(first.IsCreated());

    SIZE size;
    CGrid big;
    big.Create(0, 0, 10, 24, 0); // wider than the control, not taller
    f.control.AddGrid(&big);
    f.control.GetFitSize(&size, 100, 100, 400, 1000);
    big.GetRect(&r, GRID_PART_ALL);
    // 20 px are added to the content in both directions. The width is then held to the maximum of
    // 400, while the height stays below its limit of 1000.
    EXPECT_EQ(size.cx, std::min<LONG>(r.right + 20, 400));
    EXPECT_EQ(size.cy, r.bottom + 20);
    EXPECT_EQ(f.control.SetScrollPos(TRUE, -1), FALSE) << "no vertical bar";
}

TEST(GridHost, ClicksSelectRowsAndToggleForecasts) {
    HostFixture f;
    IGrid* trend = f.control.CreateGrid(&kTrend, 6, 3);
    IGrid* dist = f.control.CreateGrid(&kDistribute, 6, 3);
    for (int c = 0; c < 3; ++c) {
        trend->SetColumnTexts(c, "c", "1", nullptr);
        dist->SetColumnTexts(c, "c", "1", nullptr);
    }
    trend->SetForecastRow(5, COLORREF(-1));
    // The layout has to place the grids before cell rectangles are read, because the clicks are
    // aimed at them.
    f.control.Layout();
    RECT cell;
    trend->GetCellRect(&cell, 2, 1);
    const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    f.control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(trend->GetSelectedRow(), 2);
    EXPECT_EQ(dist->GetSelectedRow(), 2) << "one selected row across the grids";
    f.control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(trend->GetSelectedRow(), -1) << "clicking the selected row clears it";
    EXPECT_EQ(dist->GetSelectedRow(), -1);

    trend->GetCellRect(&cell, 5, 2);
    f.control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                          MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    EXPECT_EQ(trend->GetCellType(5, 2), GRID_CELL_IMAGE) << "a forecast click marks the value";
}

TEST(GridHost, ScrollsTallGridsAndScreenshot) {
    HostFixture f(300, 240);
    IGrid* trend = f.control.CreateGrid(&kTrend, 60, 10);
    IGrid* dist = f.control.CreateGrid(&kDistribute, 60, 6);
    for (int c = 0; c < 10; ++c) {
        const std::string d(1, char('0' + c));
        trend->SetColumnTexts(c, d.c_str(), d.c_str(), nullptr);
        if (c < 6)
            dist->SetColumnTexts(c, d.c_str(), d.c_str(), nullptr);
    }
    for (int r = 0; r < 60; ++r) {
        trend->SetCellInt(r, (r * 3) % 10, r, GRID_CELL_INT);
        // The two columns marked in a row never coincide: before the remainder they differ by 4r +
        // 1, which is odd and so no multiple of 6. Row 2, for example, marks columns 2 and 5.
        dist->SetCellInt(r, r % 6, 1, GRID_CELL_INT);
        dist->SetCellInt(r, (r * 5 + 1) % 6, 1, GRID_CELL_INT);
    }
    f.control.Layout();
    EXPECT_TRUE(f.control.VerticalBarShown());
    EXPECT_EQ(f.control.SetScrollPos(TRUE, -1), TRUE);
    EXPECT_GT(f.control.GetScrollPos(TRUE), 0) << "scrolled to the bottom";
    EXPECT_EQ(f.control.GetScrollLimit(TRUE), f.control.Content().bottom);
    // Back to the top, so that the picture starts with the first rows.
    f.control.SetScrollPos(TRUE, 0);
    f.control.Redraw();
    EXPECT_FALSE(SaveWindowPng(&f.control, "grid_host.png").empty());
}
