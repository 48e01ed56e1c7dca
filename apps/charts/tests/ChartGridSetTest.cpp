#include "apps/charts/tests/ChartTestSupport.h"
#include "platform/Dc.h"
#include "platform/Profile.h"
#include "testing/TempSuiteFolder.h"
#include <gtest/gtest.h>

using namespace vezad;
using charttest::EngineDouble;

namespace {

// A three-digit lottery of 30 draws with its chart files in a temporary configuration folder.
struct Fixture {
    Fixture() {
        config = folder.Path() + "/";
        host.config.m_paths[CFG_PATH_CONFIG] = config;
        std::vector<std::array<int, 3>> d;
        for (int i = 0; i < 30; ++i)
            d.push_back({i % 10, (i * 3) % 10, (i * 7) % 10});
        host.draws.SetDraws(d);
        host.mainEngine = &main;
        DisplayOptions options;
        options.rowSelection = 1;
        host.config.Put(1006, options);
        main.layouts = {{101, 10}, {102, 11}, {103, 12}, {1000001, 20}};
        charttest::WriteFile(
            config + "S3Grids.dat",
            charttest::LayoutFileBytes(
                {{10, {100, 100}}, {11, {150, 150}}, {12, {125, 125}}, {20, {30, 30, 30}, -1, 2}}));
        dc.CreateCompatibleDC(nullptr);
    }
    void Chart(uint32_t chartId, const char* grids) {
        WritePrivateProfileString(ChartSection(chartId), "Grids", grids, (config + "S3Vezad.ini").c_str());
    }
    void Open() {
        model.Bind(&host);
        model.OpenLottery();
        model.Refresh();
    }
    CTempSuiteFolder folder;
    std::string config;
    charttest::Host host;
    EngineDouble main{"ITriChart"};
    CChartModel model;
    CDC dc;
};

} // namespace

TEST(ChartGridSet, GridsShareOnePixelColumnAndFillByEngine) {
    Fixture f;
    f.Chart(0x01000001, "1,101,102,1000001,103");
    f.Open();
    EXPECT_EQ(std::string(f.model.Choice().kindCode), "S3");
    CRect extent;
    ASSERT_TRUE(f.model.SelectChart(0x01000001, &f.dc, &extent));
    CChartGridSet& grids = f.model.Grids();
    ASSERT_EQ(grids.GridCount(), 4);
    ASSERT_NE(grids.CodeTable(), nullptr);
    CRect table;
    grids.CodeTable()->GetRect(&table, GRID_PART_ALL);
    EXPECT_EQ(table.left, 0);
    EXPECT_EQ(grids.CodeTable()->GetRowCount(), 31);
    int expectedLeft = table.right - 1;
    for (int i = 0; i < grids.GridCount(); ++i) {
        CRect r;
        grids.Grid(i)->GetRect(&r, GRID_PART_ALL);
        EXPECT_EQ(r.left, expectedLeft) << i;
        expectedLeft = r.right - 1;
        EXPECT_EQ(grids.Grid(i)->GetRowCount(), 31) << "draws + forecast row";
    }
    CRect last;
    grids.Grid(3)->GetRect(&last, GRID_PART_ALL);
    EXPECT_EQ(extent, CRect(0, 0, last.right, last.bottom + 1)) << "the footer's last pixel row in the chart";
    // The engine sees the grid id in the shared record, the layout id is back afterwards.
    EXPECT_EQ(f.main.adjustedIds, (std::vector<uint32_t>{101, 102, 1000001, 103}));
    EXPECT_NE(std::find(f.main.calls.begin(), f.main.calls.end(), "distribution 1000001"),
              f.main.calls.end());
    EXPECT_NE(std::find(f.main.calls.begin(), f.main.calls.end(), "details 01000001"), f.main.calls.end());
    EXPECT_EQ(f.main.calls.back(), "details 01000001");
    // Default trend colours: the first trend grid's green body.
    EXPECT_EQ(TrendDefaults(0).body, 0x00FF00u);
    EXPECT_EQ(TrendDefaults(6).fill, TrendDefaults(0).fill);
    EXPECT_EQ(TrendDefaults(5).text, 0xFFFF00u);
}

TEST(ChartGridSet, FailuresStopTheChartAndKeepTheSharedRecord) {
    Fixture f;
    f.Chart(0x01000002, "101,999,102");
    f.Chart(0x01000003, "1");
    f.Chart(0x01100004, "50001");
    f.Chart(0x01000005, "101,104");
    f.main.layouts[999] = 77; // no such layout
    f.main.layouts[104] = 10; // shares the layout of 101
    f.Open();
    CRect extent;
    f.model.SelectChart(0x01000002, &f.dc, &extent);
    EXPECT_EQ(f.model.Grids().GridCount(), 1) << "the grid before the failing one stays";
    f.model.SelectChart(0x01000003, &f.dc, &extent);
    EXPECT_EQ(f.model.Grids().GridCount(), 0) << "only the code table builds nothing";
    // A grid of the second engine without one: refused, not dereferenced.
    f.main.layouts[50001] = 10;
    f.model.SelectChart(0x01100004, &f.dc, &extent);
    EXPECT_EQ(f.model.Grids().GridCount(), 0);
    // The engine fails to build a grid from its record: the layout id is restored anyway.
    f.main.adjust = [](LayoutRecord* r) { r->head.columnCount = 200; }; // beyond the file's records
    f.model.SelectChart(0x01000005, &f.dc, &extent);
    ASSERT_EQ(f.model.Grids().GridCount(), 2);
    EXPECT_EQ(f.model.Grids().Grid(0)->GetColumnCount(), 2) << "clamped to the file's records";
    EXPECT_EQ(f.main.adjustedIds.back(), 104u) << "the second user of the record found it by its layout id";
    EXPECT_FALSE(f.model.SelectChart(0x01000100, &f.dc, &extent));
    f.model.CloseLottery();
    EXPECT_EQ(f.host.live, 0) << "grids and engine released";
}

TEST(ChartGridSet, ClickSelectsAndClearsRows) {
    Fixture f;
    f.Chart(0x01000001, "101");
    DisplayOptions options;
    options.rowSelection = 1;
    options.extraRows = 2;
    f.host.config.Put(1006, options);
    f.Open();
    CRect extent;
    ASSERT_TRUE(f.model.SelectChart(0x01000001, &f.dc, &extent));
    IGrid* grid = f.model.Grids().Grid(0);
    const CRect all(0, 0, 4000, 4000);
    f.model.Draw(&f.dc, &all); // clicks hit what was drawn
    const auto clickRow = [&](int row) {
        CRect cell;
        grid->GetCellRect(&cell, row, 0);
        f.model.Click(cell.CenterPoint().x, cell.CenterPoint().y);
    };
    clickRow(4);
    EXPECT_EQ(f.model.GetSelectedRow(), 4);
    EXPECT_EQ(grid->GetSelectedRow(), 4);
    clickRow(4);
    EXPECT_EQ(f.model.GetSelectedRow(), -1) << "the selected row again clears it";
    clickRow(6);
    clickRow(30);
    EXPECT_EQ(f.model.GetSelectedRow(), 6) << "the forecast row toggles marks, not the selection";
    clickRow(31);
    EXPECT_EQ(f.model.GetSelectedRow(), -1) << "an empty row after the draws clears it";
}

TEST(ChartDocument, SecondEngineRoutingAndRefusals) {
    Fixture f;
    EngineDouble ball{"IBallChart"};
    f.host.secondEngine = &ball;
    f.host.draws.m_family = 0x2000000;
    f.host.draws.count = 5;
    f.host.draws.m_lotteryId = 0x22004070;
    f.Open();
    EXPECT_EQ(std::string(f.model.Choice().kindCode), "DL");
    EXPECT_EQ(std::string(f.model.Files().settings), f.config + "DLVezad.ini");
    CRect extent;
    f.model.SelectChart(0x04100001, &f.dc, &extent);
    EXPECT_EQ(ball.calls.back(), "details 04100001");
    f.model.SelectChart(0x04200001, &f.dc, &extent);
    EXPECT_EQ(f.main.calls.back(), "details 04200001");
    // Host command asked by the engine's menu.
    ball.menuCommand = "SetProduct";
    EXPECT_TRUE(f.model.RunChartMenu(0x04100001, 0));
    f.main.menuCommand = "";
    EXPECT_FALSE(f.model.RunChartMenu(0x04000001, 0));
    f.model.CloseLottery();

    // The second engine refusing Initialize: no files, no main engine.
    ball.initResult = FALSE;
    f.main.calls.clear();
    f.model.OpenLottery();
    EXPECT_EQ(f.model.MainEngine(), nullptr);
    EXPECT_EQ(f.model.SecondEngine(), nullptr);
    EXPECT_FALSE(f.model.SelectChart(0x01000001, &f.dc, &extent));
    EXPECT_EQ(f.host.live, 0);
}

TEST(ChartDocument, BadLayoutFileIsReported) {
    Fixture f;
    charttest::WriteFile(f.config + "S3Grids.dat", "not a layout file");
    f.Chart(0x01000001, "101");
    f.Open();
    EXPECT_FALSE(f.model.LayoutError().empty());
    CRect extent;
    f.model.SelectChart(0x01000001, &f.dc, &extent);
    EXPECT_EQ(f.model.Grids().GridCount(), 0);
}
