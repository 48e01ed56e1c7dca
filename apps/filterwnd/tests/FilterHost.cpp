/*
 * Builds a running filter window for tests in a temporary suite folder and takes it down again.
 * The constructor copies the modules, turns a published CSV into import text, starts the host,
 * picks the lottery, imports the draws and then creates the window by key. Each stage relies on
 * the one before it, and an early return leaves ready_ false, so tests check Draws() and Ready()
 * first. The pane and set accessors all start from wnd_ and give null while there is no window.
 */
#include "apps/filterwnd/tests/FilterHost.h"
#include "apps/filterwnd/FilterApp.h"
#include "apps/filterwnd/FilterWnd.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGridCtrlWnd.h"
#include "interfaces/IZovConWnd.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>
#include "testing/RealDraws.h"

namespace filtertest {
namespace fs = std::filesystem;

// Each CSV row becomes one import line: issue 24001, date 2024-01-05 and numbers "3 0 7" give
// "2024001,20240105,2100,03 00 07," plus CR LF. The header names the lottery, so it must agree
// with the id the constructor looks for.
std::string PublishedZov(bool fiveDigit) {
    const std::string file = realdata::Path(fiveDigit ? "pl5.csv" : "fc3d.csv");
    std::ifstream in(file);
    if (!in)
        return std::string();
    std::string zov = fiveDigit ? "ZOVDATA 1\r\n[21000250]\r\n" : "ZOVDATA 1\r\n[11000130]\r\n";
    std::string line;
    std::getline(in, line); // the column names
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f(1);
        for (char c : line)
            if (c == ',')
                f.emplace_back();
            else
                f.back().push_back(c);
        // The length test keeps the date slices below in range, the last of which reads characters
        // 8 and 9. Blank and short rows are dropped here.
        if (f.size() < 3 || f[1].size() < 10)
            continue;
        std::string issue = f[0].size() == 5 ? "20" + f[0] : f[0];
        std::string date = f[1].substr(0, 4) + f[1].substr(5, 2) + f[1].substr(8, 2);
        std::string numbers;
        std::istringstream digits(f[2]);
        int d = 0;
        while (digits >> d) {
            char pair[8];
            std::snprintf(pair, sizeof pair, "%s%02d", numbers.empty() ? "" : " ", d);
            numbers += pair;
        }
        zov += issue + "," + date + ",2100," + numbers + ",\r\n";
    }
    return zov;
}

FilterHost::FilterHost(unsigned lotteryId) {
    const char* suite = std::getenv("SUITE_DIR");
    const std::string source = suite ? suite : "";
    for (const char* file :
         {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovFlt.so", "TriSift.so", "FiveSift.so",
          "ZovOther.so", "ZovGrid.so", "Filter.so", "RXSystem.ini", "Config/ZovSys.cfg", "Data/Lottery.ini"})
        folder_.CopyIn(source + "/" + file, file);
    std::error_code ec;
    if (fs::exists(source + "/Skin"))
        fs::copy(source + "/Skin", folder_.Join("Skin"), fs::copy_options::recursive, ec);
    const std::string zov = PublishedZov(lotteryId == 0x21000250);
    if (zov.empty())
        return;
    folder_.WriteFile("published.zov", zov);
    core_ = std::make_unique<CHostCore>(FromOsPath(folder_.Join("ZovMain")).GetString());
    if (!core_->Start()) {
        ADD_FAILURE() << core_->FailureText();
        return;
    }
    auto* config = static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG));
    // The configuration works with list indexes, so the id is searched for first. An id that is
    // not found changes nothing here and is caught after the import, where the open lottery's id
    // is compared.
    for (int i = 0; i < 64 && config; ++i)
        if (config->GetLotteryId(i) == lotteryId) {
            if (config->GetCurrentLottery() != i) {
                config->SetCurrentLottery(i);
                core_->Host().OpenCurrentLottery();
            }
            break;
        }
    CHostCore::Transfer t = core_->ImportDraws(folder_.Join("published.zov").c_str());
    auto* data = static_cast<IDrawData*>(Host()->GetInterface(HOST_SVC_DRAWDATA));
    if (!t.ok || !data || unsigned(data->GetLotteryId()) != lotteryId) {
        ADD_FAILURE() << "import: " << t.text;
        return;
    }
    // Set only after a good import, so a count of 0 also stands for a missing history or a failed
    // start.
    draws_ = data->GetDrawCount(1);
    // The test's own copy of the module's classes reads the same services as the loaded module.
    FilterApp().BindHost(Host());

    tpl_ = {9100, "选号软件", 0, 0, 660, 440, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
    parent_.CreateIndirect(&tpl_);
    parent_.ShowWindow(SW_SHOW);
    void* object = nullptr;
    const ComponentKey key = FilterWndKey();
    if (Host()->CreateInstance(&key, &object) != 1 || !object) {
        ADD_FAILURE() << "Filter.so makes no IFilterWnd";
        return;
    }
    wnd_ = static_cast<IFilterWnd*>(object);
    wnd_->Initialize(Host(), parent_.GetSafeHwnd(), FUNC_FILTER, 0);
    CRect client;
    parent_.GetClientRect(&client);
    ::MoveWindow(wnd_->GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
    wnd_->Show(SW_SHOW);
    Pump();
    ready_ = Window() && Result() && ResultGrid() && Fixed();
}

// The window goes back to the host first, while its parent and the services still exist. Then the
// parent is destroyed, and the core shuts down last. The checks cover a constructor that returned
// early.
FilterHost::~FilterHost() {
    if (wnd_) {
        void* object = wnd_;
        Host()->ReleaseInstance(&object);
    }
    if (parent_.GetSafeHwnd())
        parent_.DestroyWindow();
    if (core_)
        core_->Shutdown();
}

CFilterDlg* FilterHost::Window() {
    return wnd_ ? static_cast<CFilterWnd*>(wnd_)->Window() : nullptr;
}
ICodeData* FilterHost::Result() {
    return Window() ? Window()->resultSet : nullptr;
}
ICodeData* FilterHost::Recycle() {
    return Window() ? Window()->recycleSet : nullptr;
}
IGridCtrlWnd* FilterHost::ResultGrid() {
    return wnd_ ? static_cast<IGridCtrlWnd*>(wnd_->GetPane(4)) : nullptr;
}
IZovConWnd* FilterHost::Fixed() {
    return wnd_ ? static_cast<IZovConWnd*>(wnd_->GetPane(2)) : nullptr;
}
IZovFilter* FilterHost::FixedFilter() {
    return Fixed() ? Fixed()->GetFilter() : nullptr;
}

LRESULT FilterHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(wnd_->GetHwnd(), message, wParam, lParam);
}

// Runs for the whole time given even when the queue is empty, so work driven by timers gets its
// turn too.
void FilterHost::Pump(unsigned ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace filtertest
