/*
 * Runs query windows in tests against a real host. Once per suite, StartSuite fills a temporary
 * folder, starts the host, selects a lottery and imports its history; any early return leaves
 * s_ready false, and SetUp then fails each test. SetUp makes a popup frame with a child view for
 * each test, and Open puts a component's window over that view. Fc3dText yields the text to import
 * together with the parsed draws, so tests can work out expected results from s_draws without
 * asking the host.
 */
#pragma once
// The real host on a temporary suite folder with a published history, and a frame and view as
// the picking application makes them.
#include "host/HostCore.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Messages.h"
#include "platform/Dialog.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "tools/query/QueryApp.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include "testing/RealDraws.h"

namespace querytest {
namespace fs = std::filesystem;

// Keeps handling events until ms have passed, so messages posted by a window, and those posted in
// answer to them, arrive before the test looks at the result.
inline void Pump(unsigned ms = 20) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One draw of the published three-digit history.
struct Fc3dDraw {
    // value holds the three digits as one number, so 0 0 7 is 7 and readers take digits out by
    // division. test stays -1 without a test number, because 0 stands for 000.
    int issue = 0, date = 0, value = 0, test = -1;
};

// The published 福彩3D history as ".zov" text, with test numbers, machine and ball set.
inline std::string Fc3dText(std::vector<Fc3dDraw>& draws) {
    std::ifstream in(realdata::Path("fc3d.csv"));
    std::string zov = "ZOVDATA 1\r\n[11000130]\r\n", line;
    // The first line holds column names and is dropped.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            f.push_back(field);
        // Short lines are padded with empty fields, so the indexes up to f[6] below exist.
        f.resize(7);
        int a = 0, b = 0, c = 0;
        // A skipped row is missing from both the text and draws, which keeps index i in draws
        // equal to the i-th imported row.
        if (f[1].size() < 10 || std::sscanf(f[2].c_str(), "%d %d %d", &a, &b, &c) != 3)
            continue;
        Fc3dDraw d;
        // Five-character issues lack the century: "13001" becomes 2013001.
        const std::string issue = (f[0].size() == 5 ? "20" : "") + f[0];
        d.issue = std::atoi(issue.c_str());
        d.date = std::atoi((f[1].substr(0, 4) + f[1].substr(5, 2) + f[1].substr(8, 2)).c_str());
        d.value = a * 100 + b * 10 + c;
        int t0 = 0, t1 = 0, t2 = 0;
        std::string extra;
        // The extra field is written only when test number, machine and ball are all there. Test
        // digits 0 4 5 with machine 1 and ball 2 give "1 2 045"; otherwise the row ends in its
        // comma.
        if (std::sscanf(f[4].c_str(), "%d %d %d", &t0, &t1, &t2) == 3 && !f[5].empty() && !f[6].empty()) {
            d.test = t0 * 100 + t1 * 10 + t2;
            char buf[32];
            std::snprintf(buf, sizeof buf, "%d %d %03d", std::atoi(f[5].c_str()), std::atoi(f[6].c_str()),
                          d.test);
            extra = buf;
        }
        char row[128];
        std::snprintf(row, sizeof row, "%d,%08d,2100,%02d %02d %02d,%s\r\n", d.issue, d.date, a, b, c,
                      extra.c_str());
        zov += row;
        draws.push_back(d);
    }
    // Without a usable row the result is empty rather than a bare header, which StartSuite takes
    // as nothing to import.
    return draws.empty() ? std::string() : zov;
}

class QueryHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static members outlive a suite, so the next one to run this would otherwise append
        // its draws to the earlier ones.
        s_draws.clear();
        s_history = "fc3d.csv";
        StartSuite(0x11000130, Fc3dText(s_draws));
    }
    // The host on a new suite folder with one lottery's history imported and current.
    static void StartSuite(unsigned lottery, const std::string& zov) {
        // Reset first, since an earlier suite may have left it true and the returns below rely on
        // it being false.
        s_ready = false;
        s_folder = new CTempSuiteFolder;
        suitehost::CopyFromSuite(*s_folder,
                                 {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovOther.so",
                                  "ZovGrid.so", "ZovFlt.so", "TriSift.so", "TriSift2.so", "BallSift2.so",
                                  "Query.so", "RXSystem.ini", "Config/ZovSys.cfg", "Data/Lottery.ini"},
                                 {"Skin"});
        if (zov.empty())
            return;
        s_folder->WriteFile("history.zov", zov);
        s_core = new CHostCore(FromOsPath(s_folder->Join("ZovMain")).GetString());
        if (!s_core->Start())
            return;
        SelectLottery(lottery);
        s_ready = s_core->ImportDraws(s_folder->Join("history.zov").c_str()).ok;
    }
    static void TearDownTestSuite() {
        if (s_core)
            s_core->Shutdown();
        // The host goes before the folder it runs in. The pointers are then cleared so that a
        // later suite which stops early in StartSuite does not find deleted objects here.
        delete s_core;
        delete s_folder;
        s_core = nullptr;
        s_folder = nullptr;
    }
    static bool SelectLottery(unsigned id) { return suitehost::SelectLottery(*s_core, id); }

    void SetUp() override {
        SUITE_NEEDS_REALDATA(s_history);
        ASSERT_TRUE(s_ready) << "the published history did not import into the suite folder";
        m_frameTpl = {9100, "选号软件", 0, 0, 760, 500, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
        m_viewTpl = {9101, "", 0, 0, 760, 500, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        m_frame.CreateIndirect(&m_frameTpl);
        m_view.CreateIndirect(&m_viewTpl, &m_frame);
        m_frame.ShowWindow(SW_SHOW);
        m_view.ShowWindow(SW_SHOW);
    }
    // Runs even when SetUp failed halfway, hence the handle checks. The view goes first because it
    // is the frame's child.
    void TearDown() override {
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
    }

    static IZovMain* Host() { return &s_core->Host(); }
    static IDrawData* Data() { return static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA)); }
    // Makes the window as the picking frame does: Initialize, move over the view, show.
    template <class Component> void Open(Component& c, FunctionId id) {
        EXPECT_EQ(c.Initialize(Host(), m_view.GetSafeHwnd(), id, 0), 1);
        CRect client;
        m_view.GetClientRect(&client);
        ::MoveWindow(c.GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
        c.Show(SW_SHOW);
        Pump();
    }

    // Both are owned from StartSuite to TearDownTestSuite and shared by the suite's tests, so what
    // one test changes in the host is still there for the next.
    static inline CTempSuiteFolder* s_folder = nullptr;
    static inline CHostCore* s_core = nullptr;
    static inline bool s_ready = false;
    static inline const char* s_history = "fc3d.csv"; // the history the suite was started with
    static inline std::vector<Fc3dDraw> s_draws;
    DialogTemplate m_frameTpl, m_viewTpl;
    CDialog m_frame;
    CDialog m_view;
};

} // namespace querytest
