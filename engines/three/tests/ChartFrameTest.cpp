// The chart application with the real engine over the published three-digit history: the tree the
// engine fills, grids built from the chart files and filled by the engine, and screenshots.
#include "apps/charts/ChartPanes.h"
#include "apps/charts/ChartView.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "apps/charts/tests/ShippedCharts.h"
#include "datamgr/DataMan.h"
#include "datamgr/Settings.h"
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/Lottery.h"
#include "platform/Profile.h"
#include "platform/TreeCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/Skin.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include "testing/RealDraws.h"

using namespace vezad;
using namespace tritest;

namespace {

std::string Published(const char* name) {
    return realdata::Path(name);
}

// The published history as the user's draw-data file, with machine, ball set and test numbers.
bool WriteZov(const std::string& csv, const std::string& zov, int* count) {
    // Returns false only when the CSV cannot be opened; otherwise count receives the number of
    // draws written, which SetUp compares with the number imported.
    std::ifstream in(csv);
    if (!in)
        return false;
    std::ofstream out(zov);
    out << "ZOVDATA 1\n[11000130]\n";
    std::string line;
    // The first line is read and dropped, so it is neither written nor counted.
    std::getline(in, line);
    *count = 0;
    while (std::getline(in, line)) {
        // Removes the carriage return of a CRLF file, which would otherwise stay on the last
        // field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string item; std::getline(ss, item, ',');)
            f.push_back(item);
        // Splitting yields no field after a trailing comma, and older or shorter lines may end
        // early. Padding to seven makes the indexes up to 6 below valid.
        while (f.size() < 7)
            f.push_back("");
        int d[3], t[3];
        // A line without three draw digits is skipped and not counted.
        if (std::sscanf(f[2].c_str(), "%d %d %d", &d[0], &d[1], &d[2]) != 3)
            continue;
        // Cuts year, month and day out by position, so the field must have one separator after the
        // year and one after the month: 2020-01-31 becomes 20200131.
        const std::string date = f[1].substr(0, 4) + f[1].substr(5, 2) + f[1].substr(8, 2);
        out << f[0] << "," << date << ",2115,0" << d[0] << " 0" << d[1] << " 0" << d[2] << ",";
        // Written only when three test digits are present; otherwise the field stays empty. Empty
        // fields 5 and 6 become 0, so test digits 4 5 6 alone give "0 0 456".
        if (std::sscanf(f[4].c_str(), "%d %d %d", &t[0], &t[1], &t[2]) == 3)
            out << (f[5].empty() ? "0" : f[5]) << " " << (f[6].empty() ? "0" : f[6]) << " " << t[0] << t[1]
                << t[2];
        out << "\n";
        ++*count;
    }
    return true;
}

// Supplies a fixed draw caption and an empty second text, so the frame's text does not depend on
// the latest draw. The caller's buffers must hold 256 and 64 bytes.
class PubFunc : public doubles::PubFuncDouble {
public:
    void FormatDrawInfo(char* out, char* next) override {
        std::snprintf(out, 256, "%s", "三位数开奖号码");
        std::snprintf(next, 64, "%s", "");
    }
};

// Builds a whole application for each test: a database in a temporary folder filled from the CSV,
// a host serving it, and the main frame on top. The order in SetUp matters, because each layer is
// handed pointers to the ones before it.
class RealChartFrame : public testing::Test {
protected:
    void SetUp() override {
        SUITE_NEEDS_REALDATA("fc3d.csv");
        const std::string csv = Published("fc3d.csv");
        int count = 0;
        const std::string zov = folder.Path() + "/fc3d.zov";
        ASSERT_TRUE(WriteZov(csv, zov, &count)) << csv;
        datamgr::CDataMan::Options o;
        o.descriptionFile = SUITE_LOTTERY_INI;
        o.databaseFile = folder.Path() + "/ZovDraw.db";
        o.settings = &settings;
        dm = std::make_unique<datamgr::CDataMan>(o);
        ASSERT_EQ(dm->Initialize(nullptr), 1);
        int status = -1;
        ASSERT_EQ(dm->OpenLottery(int(LOTTERY_FC3D), &status), 1);
        int added = 0, refused = 0;
        ASSERT_EQ(dm->ImportDraws(zov.c_str(), &added, &refused), 1);
        // Equal counts show that no written line was refused or dropped on import.
        ASSERT_EQ(added, count);
        // Reloaded after the import, so that the draws handed to the host include the new rows.
        dm->DrawData().Reload(0);
        draws = &dm->DrawData();

        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        // The trailing slash is needed because file names are appended directly to this path.
        const std::string config = folder.Path() + "/";
        host.config.m_paths[CFG_PATH_CONFIG] = config;
        host.config.m_paths[CFG_PATH_IMAGE] = config;
        host.Serve(HOST_SVC_CONFIG, &frameConfig);
        // Copied once the paths above are set, so that both configuration objects name the same
        // folder.
        frameConfig.m_paths = host.config.m_paths;
        host.Serve(HOST_SVC_DRAWDATA, draws);
        host.Serve(HOST_SVC_COMMAND, &commands);
        host.Serve(HOST_SVC_PUBFUNC, &pub);
        // The engine is the module the suite ships, loaded by key as the host loads it.
        modules = std::make_unique<CComponentManager>(std::getenv("SUITE_DIR"), nullptr);
        // The host gets a plain pointer; the fixture keeps ownership of the module manager.
        host.modules = modules.get();
        frameConfig.Put(CFG_GRID_STYLE,
                        int(GRID_STYLE_TOP_CAPTIONS | GRID_STYLE_TOP_TITLE | GRID_STYLE_FOOT_CAPTIONS |
                            GRID_STYLE_STATISTICS | GRID_STYLE_TREND_LINES));
        DisplayOptions options;
        frameConfig.Put(CFG_DISPLAY_OPTIONS, options);
        // The files must exist before the application starts below and opens the lottery.
        WriteChartFiles(config);

        app = new CVezad;
        ASSERT_EQ(app->Initialize(&host, HWND(1), 0, 0), 1);
        DialogDriver(nullptr).RunUntil([] { return App().mainFrame && App().mainFrame->IsReady(); });
        // Asserted again after the wait, because the lines below use the main frame without
        // checking it.
        ASSERT_TRUE(App().mainFrame && App().mainFrame->IsReady());
        app->Show(SW_SHOWNORMAL);
        // A fixed size keeps the screenshots the same size from run to run.
        App().mainFrame->MoveWindow(0, 0, 1100, 760);
        Pump();
    }
    void TearDown() override {
        // TearDown also runs when SetUp was skipped or failed early, and then there is no
        // application to close.
        if (app) {
            if (HWND frame = app->GetHwnd())
                ::SendMessage(frame, WM_CLOSE, 0, 0);
            // Lets messages left over from closing be handled while the application object still
            // exists.
            Pump();
            delete app;
            MSG msg;
            // Removes any quit message still in the thread's queue; left there, it could end the
            // message loop of the next test in the same process.
            while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
            }
            EXPECT_EQ(host.live, 0) << "grids and the engine released when the frame closes";
        }
    }
    // Writes a small chart set: 0x101 with three grids, 0x1000001 with one, and 0x4000001 with a
    // title but no grid list. Each grid id named in the ini file also needs a layout in
    // S3Grids.dat.
    static void WriteChartFiles(const std::string& config) {
        std::vector<charttest::LayoutSpec> layouts;
        for (uint32_t id : {100u, 200u, 300u})
            layouts.push_back({id, std::vector<int16_t>(10, 20)});
        layouts.push_back({1000001, std::vector<int16_t>(10, 20), -1, 3});
        charttest::WriteFile(config + "S3Grids.dat", charttest::LayoutFileBytes(layouts));
        const std::string ini = config + "S3Vezad.ini";
        WritePrivateProfileString("0X00000101", "Title", "常规走势图", ini.c_str());
        // The leading 1 is not a grid: this line yields the three grids 100, 200 and 300 that the
        // test counts.
        WritePrivateProfileString("0X00000101", "Grids", "1,100,200,300", ini.c_str());
        WritePrivateProfileString("0X01000001", "Title", "0-9分布图", ini.c_str());
        WritePrivateProfileString("0X01000001", "Grids", "1,1000001", ini.c_str());
        WritePrivateProfileString("0X04000001", "Title", "0-9统计图", ini.c_str());
    }
    // Handles messages for about the given time. The limit passed to RunUntil is 100 ms longer, so
    // the tick condition normally ends the wait.
    static void Pump(unsigned ms = 80) {
        const DWORD until = GetTickCount() + ms;
        DialogDriver(nullptr).RunUntil([until] { return GetTickCount() >= until; }, ms + 100);
    }
    // Selects a chart in the tree and pumps before returning, so callers can look at the grids
    // straight away.
    bool Select(int chart) {
        const bool ok = SelectChartItem(App().mainFrame->TreePane().Tree(), &chart);
        Pump();
        return ok;
    }

    // Members are destroyed in reverse order, so the data manager goes before the settings it
    // points to and before the folder holding its database. Keep that order when adding members.
    CTempSuiteFolder folder;
    datamgr::MemorySettings settings;
    std::unique_ptr<datamgr::CDataMan> dm;
    // Points into the data manager and is valid only as long as dm lives.
    IDrawData* draws = nullptr;
    EngineHost host;
    charttest::StoringConfig frameConfig;
    charttest::Commands commands;
    PubFunc pub;
    // Created in SetUp and deleted in TearDown, before any of the members it was given is
    // destroyed.
    CVezad* app = nullptr;
    std::unique_ptr<CComponentManager> modules;
};

} // namespace

TEST_F(RealChartFrame, TheEngineServesTheThreeDigitCharts) {
    EXPECT_TRUE(App().model.Choice().main == TriChartKey());
    ASSERT_NE(App().model.MainEngine(), nullptr);
    EXPECT_EQ(modules->InstanceCount(), 1u) << "the engine of TriChart.so";
    CTreeCtrl& tree = App().mainFrame->TreePane().Tree();
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(std::string(tree.GetItemText(root)).find("图表"), std::string::npos);

    // The trend chart: each position's grid has the draw's digit as its point.
    ASSERT_TRUE(Select(0x101));
    // The same grid set is refilled on each selection, so this reference also serves the
    // distribution chart further down.
    CChartGridSet& grids = App().model.Grids();
    ASSERT_EQ(grids.GridCount(), 3);
    const int n = draws->GetDrawCount(2);
    // Guards against a truncated import and makes the row indexes 0, n / 2 and n - 1 valid.
    ASSERT_GT(n, 7000);
    for (int g = 0; g < 3; ++g) {
        // The ini file lists the grids in digit order, so grid g shows digit g of the draw. The
        // cast gives null if the engine built another type of grid.
        auto* trend = dynamic_cast<CTrendGrid*>(grids.Grid(g));
        ASSERT_NE(trend, nullptr);
        for (int row : {0, n / 2, n - 1})
            EXPECT_EQ(trend->Point(row), draws->GetDraw(row, 2)->GetNumbers()[g]) << g << " " << row;
    }
    SaveWindowPng(App().mainFrame, "trichart_trend_chart.png");

    // The distribution chart counts the digits of each draw.
    ASSERT_TRUE(Select(0x1000001));
    ASSERT_EQ(grids.GridCount(), 1);
    auto* dist = dynamic_cast<CDistributeGrid*>(grids.Grid(0));
    ASSERT_NE(dist, nullptr);
    for (int row : {0, n - 1}) {
        const uint8_t* d = draws->GetDraw(row, 2)->GetNumbers();
        // Each comparison adds 0 or 1: a draw of 3 3 7 must count 2 for digit 3, 1 for digit 7 and
        // 0 for the rest.
        for (int digit = 0; digit < 10; ++digit)
            EXPECT_EQ(dist->Count(row, digit), (d[0] == digit) + (d[1] == digit) + (d[2] == digit));
    }
    SaveWindowPng(App().mainFrame, "trichart_distribution_chart.png");

    // The statistics chart counts every digit of the analysis view.
    ASSERT_TRUE(Select(0x4000001));
    SaveWindowPng(App().mainFrame, "trichart_statistics_chart.png");

    // The test-number folder is there for this lottery, with the explanation lines of its sum chart.
    bool trial = false;
    // Looks only at the direct children of the root and recognises the folder by its item data,
    // not by its caption.
    for (HTREEITEM f = tree.GetChildItem(root); f; f = tree.GetNextSiblingItem(f))
        trial = trial || tree.GetItemData(f) == 0x10000000;
    EXPECT_TRUE(trial);
    ASSERT_TRUE(Select(0x204));
    EXPECT_EQ(App().mainFrame->DetailsPane().List().GetItemCount(), 6);

    // The arrangement chart's own menu item opens the engine's dialog.
    Select(0x801);
    // The result of the selection is not checked above; the model's current chart is what decides
    // which engine menu the command reaches.
    ASSERT_EQ(App().model.CurrentChart(), 0x801u);
    bool shown = false;
    // Must be registered before the command is sent: SendMessage returns only after the modal
    // dialog has closed, and this handler is what cancels it.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        shown = true;
        DialogDriver(dlg).Click(IDCANCEL);
    });
    App().mainFrame->SendMessage(WM_COMMAND, ID_CHART_MENU_FIRST, 0);
    EXPECT_TRUE(shown);
}

// The chart files the suite ships: every chart they list builds all its grids.
class ShippedChartFiles : public RealChartFrame {
protected:
    void SetUp() override {
        RealChartFrame::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before its objects are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::string suite = std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "";
        const std::string config = folder.Path() + "/";
        // Overwriting is required because the base SetUp has already written small files under the
        // same names.
        for (const char* name : {"S3Vezad.ini", "S3Grids.dat"})
            ASSERT_TRUE(std::filesystem::copy_file(suite + "/Config/" + name, config + name,
                                                   std::filesystem::copy_options::overwrite_existing))
                << name;
        // The lottery is opened again so the frame reads the shipped files.
        App().model.CloseLottery();
        App().model.OpenLottery();
        Pump();
    }
};

TEST_F(ShippedChartFiles, EveryListedChartBuildsItsGrids) {
    const auto charts =
        charttest::ListedCharts(std::string(std::getenv("SUITE_DIR")) + "/Config/S3Vezad.ini");
    const int rows = draws->GetDrawCount(2);
    for (const charttest::ListedChart& c : charts) {
        // Adds the chart id to any failure message from this pass of the loop.
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Select(int(c.id)));
        // No point on the first draws of a relation with the history, on draws without a test
        // number, nor in the distributions of digit patterns a draw may not have.
        charttest::ExpectGridsBuilt(App().model.Grids(), c, rows, [rows](unsigned id) {
            // Chosen by grid id, first match wins: 2600 gives 30, 3050 and 1000040 give the full
            // row count, and 100 gives 1.
            return id >= 2501 && id <= 2909                                        ? 30
                   : (id >= 3000 && id < 3100) || (id >= 1000030 && id <= 1000055) ? rows
                                                                                   : 1;
        });
    }
    const int checked = int(charts.size());
    // Without a lower bound, an empty or unreadable chart list would skip the loop and still pass.
    EXPECT_GE(checked, 50);
    ASSERT_TRUE(Select(0x201));
    SaveWindowPng(App().mainFrame, "trichart_shipped_hundreds_chart.png");
    ASSERT_TRUE(Select(0x1000020));
    SaveWindowPng(App().mainFrame, "trichart_shipped_pair_distribution.png");
    ASSERT_TRUE(Select(0x401));
    SaveWindowPng(App().mainFrame, "trichart_shipped_group_states.png");
    ASSERT_TRUE(Select(0x209));
    SaveWindowPng(App().mainFrame, "trichart_shipped_derived_digit.png");
    ASSERT_TRUE(Select(0x405));
    SaveWindowPng(App().mainFrame, "trichart_shipped_residue_pairs.png");
}
