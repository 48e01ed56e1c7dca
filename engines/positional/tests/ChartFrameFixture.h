/*
 * Plays a made-up draw history through a real data manager and opens the chart frame on it. The
 * draws go to a text file, are imported into a database in a temporary folder, and reach the
 * engine through the services the host hands out. Start does all of this in order: data first,
 * then services, paths and chart files, and the application last, because it is initialized on
 * that host. Tests then pick charts with Select, and TearDown closes the frame and checks that
 * nothing the host counts is still alive.
 */
#pragma once
// The chart application with real engines loaded by the host's component manager over a data
// manager holding a history; each engine's frame test writes its own chart files.
#include "apps/charts/ChartPanes.h"
#include "apps/charts/ChartView.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "datamgr/DataMan.h"
#include "datamgr/Settings.h"
#include "engines/positional/tests/PositionalTestSupport.h"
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

namespace postest {

using namespace vezad;

// The draws as the user's draw-data file: issue, date, time and numbers two digits each.
struct ZovDraw {
    int issue, date;
    Numbers numbers;
    Numbers extra = {}; // further groups, each written " + nn"
};
// One header with the lottery id as eight hex digits, then one row per draw. A draw {101, 7, {3,
// 14}, {5}} becomes "101,7,2030,03 14 + 05,"; the time field is the same for each row.
inline void WriteZov(const std::string& path, uint32_t lottery, const std::vector<ZovDraw>& draws) {
    std::ofstream out(path);
    char head[32];
    std::snprintf(head, sizeof head, "[%08X]", lottery);
    out << "ZOVDATA 1\n" << head << "\n";
    for (const ZovDraw& d : draws) {
        out << d.issue << "," << d.date << ",2030,";
        for (size_t k = 0; k < d.numbers.size(); ++k) {
            char n[8];
            // The space goes before each number but the first, so none trails before the closing
            // comma.
            std::snprintf(n, sizeof n, "%s%02d", k ? " " : "", d.numbers[k]);
            out << n;
        }
        for (int v : d.extra) {
            char n[8];
            std::snprintf(n, sizeof n, " + %02d", v);
            out << n;
        }
        out << ",\n";
    }
}

class PubFunc : public doubles::PubFuncDouble {
public:
    void FormatDrawInfo(char* out, char* next) override {
        std::snprintf(out, 256, "%s", "开奖号码");
        std::snprintf(next, 64, "%s", "");
    }
};

// Derived tests set descriptionFile before Start and override WriteChartFiles for their own
// charts. A failed ASSERT inside Start returns from Start only, so the test body runs on unless it
// checks for the failure itself.
class RealChartFrame : public testing::Test {
protected:
    // Opens the lottery with the history and starts the chart application on it.
    // shipped: the chart files the suite ships instead of the test's own; part: the number group
    // analysed (the code type).
    void Start(uint32_t lottery, const std::vector<ZovDraw>& history, const char* kind, bool shipped = false,
               int part = 0) {
        const std::string zov = folder.Path() + "/draws.zov";
        WriteZov(zov, lottery, history);
        datamgr::CDataMan::Options o;
        o.descriptionFile = descriptionFile;
        o.databaseFile = folder.Path() + "/ZovDraw.db";
        o.settings = &settings;
        dm = std::make_unique<datamgr::CDataMan>(o);
        ASSERT_EQ(dm->Initialize(nullptr), 1);
        int status = -1;
        ASSERT_EQ(dm->OpenLottery(int(lottery), &status), 1);
        int added = 0, refused = 0;
        ASSERT_EQ(dm->ImportDraws(zov.c_str(), &added, &refused), 1);
        // A row the import refuses or skips fails here, not later as a missing row in a chart.
        ASSERT_EQ(added, int(history.size()));
        // Part 0 leaves the code type as the data manager set it; another part has to be chosen
        // before the reload that follows.
        if (part)
            dm->DrawData().SetCodeType(part);
        dm->DrawData().Reload(0);
        draws = &dm->DrawData();

        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        // The trailing slash matters: file names are appended directly, as in config + "P5" +
        // "Vezad.ini".
        const std::string config = folder.Path() + "/";
        host.config.m_paths[CFG_PATH_CONFIG] = config;
        host.config.m_paths[CFG_PATH_IMAGE] = config;
        host.Serve(HOST_SVC_CONFIG, &frameConfig);
        // Follows the two assignments above, so both configurations name the same folder.
        frameConfig.m_paths = host.config.m_paths;
        host.Serve(HOST_SVC_DRAWDATA, draws);
        host.Serve(HOST_SVC_COMMAND, &commands);
        host.Serve(HOST_SVC_PUBFUNC, &pub);
        // Count and range come from the opened lottery, so both parsers are bound only after the
        // draws are loaded.
        const int n = draws->GetNumberCount(0);
        host.parse.Bind(uint32_t(draws->GetFamily(0)), n, draws->GetMinNumber(0), draws->GetMaxNumber(0), 0);
        host.tails.Bind(uint32_t(draws->GetFamily(0)), n, draws->GetMinNumber(0), draws->GetMaxNumber(0), 1);
        modules = std::make_unique<CComponentManager>(std::getenv("SUITE_DIR"), nullptr);
        host.modules = modules.get();
        frameConfig.Put(CFG_GRID_STYLE,
                        int(GRID_STYLE_TOP_CAPTIONS | GRID_STYLE_TOP_TITLE | GRID_STYLE_FOOT_CAPTIONS |
                            GRID_STYLE_STATISTICS | GRID_STYLE_TREND_LINES));
        DisplayOptions options;
        frameConfig.Put(CFG_DISPLAY_OPTIONS, options);
        if (shipped) {
            const std::string suite = std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "";
            for (const std::string& name : {std::string(kind) + "Vezad.ini", std::string(kind) + "Grids.dat"})
                ASSERT_TRUE(std::filesystem::copy_file(suite + "/Config/" + name, config + name,
                                                       std::filesystem::copy_options::overwrite_existing))
                    << name;
        } else {
            WriteChartFiles(config, kind);
        }

        // Stored in the member before Initialize is checked, so TearDown still deletes it when
        // that assertion fails.
        app = new CVezad;
        ASSERT_EQ(app->Initialize(&host, HWND(1), 0, 0), 1);
        DialogDriver(nullptr).RunUntil([] { return App().mainFrame && App().mainFrame->IsReady(); });
        // Tested again after the wait, so a frame that is not ready stops Start before MoveWindow
        // uses it.
        ASSERT_TRUE(App().mainFrame && App().mainFrame->IsReady());
        app->Show(SW_SHOWNORMAL);
        App().mainFrame->MoveWindow(0, 0, 1300, 760);
        Pump();
    }
    void TearDown() override {
        // Null when Start stopped before creating the application; there is then nothing to close.
        if (app) {
            if (HWND frame = app->GetHwnd())
                ::SendMessage(frame, WM_CLOSE, 0, 0);
            Pump();
            delete app;
            MSG msg;
            // Drains quit messages left in the queue, which would otherwise end the message loop
            // of the next test in this process.
            while (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
            }
            EXPECT_EQ(host.live, 0) << "grids and the engine released when the frame closes";
        }
    }
    // The chart settings and grid layouts of the charts the test shows.
    virtual void WriteChartFiles(const std::string& config, const std::string& kind) {
        std::vector<charttest::LayoutSpec> layouts;
        const std::string ini = config + kind + "Vezad.ini";
        // Any kind other than P5 gets the single-number charts of the else branch.
        if (kind == "P5") {
            layouts.push_back({100, std::vector<int16_t>(10, 20)});
            // 46 columns cover the digit sums of five positions, 0 to 5 x 9 = 45.
            layouts.push_back({1200, std::vector<int16_t>(46, 22)});
            layouts.push_back({1000001, std::vector<int16_t>(10, 20), -1, 5});
            WritePrivateProfileString("0X00000101", "Title", "常规走势图", ini.c_str());
            WritePrivateProfileString("0X00000101", "Grids", "1,100,200,300,400,500", ini.c_str());
            WritePrivateProfileString("0X00000211", "Title", "和值走势图", ini.c_str());
            WritePrivateProfileString("0X00000211", "Grids", "1,1200", ini.c_str());
            WritePrivateProfileString("0X01000001", "Title", "0-9分布图", ini.c_str());
            WritePrivateProfileString("0X01000001", "Grids", "1,1000001", ini.c_str());
            // A statistics chart is given a title only, as it needs no grids.
            WritePrivateProfileString("0X04000002", "Title", "和值统计图", ini.c_str());
        } else {
            layouts.push_back({20000, std::vector<int16_t>(40, 22)});
            layouts.push_back({20010, std::vector<int16_t>(10, 20)});
            layouts.push_back({1020001, std::vector<int16_t>(10, 20), -1, 5});
            WritePrivateProfileString("0X00010101", "Title", "常规走势图", ini.c_str());
            WritePrivateProfileString("0X00010101", "Grids", "1,20000", ini.c_str());
            WritePrivateProfileString("0X00010102", "Title", "尾数走势图", ini.c_str());
            WritePrivateProfileString("0X00010102", "Grids", "1,20010,1020001", ini.c_str());
            WritePrivateProfileString("0X04010001", "Title", "整体统计图", ini.c_str());
        }
        charttest::WriteFile(config + kind + "Grids.dat", charttest::LayoutFileBytes(layouts));
    }
    static void Pump(unsigned ms = 80) {
        const DWORD until = GetTickCount() + ms;
        // The limit is 100 ms beyond the deadline, so the elapsed time normally ends the wait, not
        // the limit.
        DialogDriver(nullptr).RunUntil([until] { return GetTickCount() >= until; }, ms + 100);
    }
    bool Select(int chart) {
        // Passes the address of the local copy, so a change made through it never reaches the
        // caller.
        const bool ok = SelectChartItem(App().mainFrame->TreePane().Tree(), &chart);
        Pump();
        return ok;
    }

    // Members are destroyed in reverse order: the data manager goes before the settings it points
    // to and before the folder holding its database.
    CTempSuiteFolder folder;
    std::string descriptionFile = SUITE_LOTTERY_INI; // the lotteries the data manager serves
    datamgr::MemorySettings settings;
    std::unique_ptr<datamgr::CDataMan> dm;
    // Borrowed from dm, valid only while dm lives.
    IDrawData* draws = nullptr;
    Host host;
    charttest::StoringConfig frameConfig;
    charttest::Commands commands;
    PubFunc pub;
    // Owned here and deleted in TearDown, while the host and its services still exist.
    CVezad* app = nullptr;
    std::unique_ptr<CComponentManager> modules;
};

} // namespace postest
