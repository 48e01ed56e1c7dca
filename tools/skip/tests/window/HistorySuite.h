#pragma once
// A suite folder over a published history for the window tests: the host's modules, condition
// modules and the history imported into the data manager, as the user imports it.
#include "host/HostCore.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "platform/Path.h"
#include "testing/RealDraws.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "tools/skip/SkipApp.h"
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace skipwindow {

inline const std::initializer_list<const char*> kHostFiles = {
    "ZovCfg.so", "ZovOdbc.so", "Parse.so",     "ZovCode.so",        "ZovOther.so",     "ZovGrid.so",
    "ZovFlt.so", "Skip.so",    "RXSystem.ini", "Config/ZovSys.cfg", "Data/Lottery.ini"};
inline const std::vector<std::string> kConditionModules = {
    "TriSift.so", "TriSift2.so", "FiveSift.so", "BallSift.so", "BallSift2.so", "BallSift3.so", "DigSift.so"};

// The host started over the folder with that lottery current and its published history imported,
// but for the newest leaveOut draws, which ImportWhole brings in afterwards.
class HistorySuite {
public:
    HistorySuite(unsigned lottery, const char* file, int codeType, const std::vector<std::string>& conditions,
                 int leaveOut = 0) {
        suitehost::CopyFromSuite(m_folder, kHostFiles, {"Skin"});
        const std::string source = std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "";
        for (const std::string& module : conditions)
            m_folder.CopyIn(source + "/" + module, module);
        std::vector<int> values;
        const std::string zov =
            lottery == 0x11000130 ? realdata::Fc3dZovText(values) : realdata::ZovText(file, lottery);
        // One draw a line, the newest last.
        std::string older = zov;
        for (int i = 0; i < leaveOut && older.size() > 2; ++i)
            older.erase(older.rfind("\r\n", older.size() - 3) + 2);
        if (zov.empty() || !m_folder.WriteFile("history.zov", zov) || !m_folder.WriteFile("older.zov", older))
            return;
        m_core = std::make_unique<CHostCore>(FromOsPath(m_folder.Join("ZovMain")).GetString());
        if (!m_core->Start() || !suitehost::SelectLottery(*m_core, lottery) ||
            !m_core->ImportDraws(m_folder.Join(leaveOut ? "older.zov" : "history.zov").c_str()).ok)
            return;
        if (codeType) {
            Host().BeginLotteryChange();
            Data()->SetCodeType(codeType);
            Host().EndLotteryChange();
        }
        SkipApp().AttachHost(&Host());
        m_ready = Data()->GetDrawCount(DRAW_VIEW_ANALYSIS) > 100;
    }
    ~HistorySuite() {
        SkipApp().AttachHost(nullptr);
        if (m_core)
            m_core->Shutdown();
    }
    bool Ready() const { return m_ready; }
    // Imports the whole history over the draws at hand; the draws it added.
    int ImportWhole() { return m_core->ImportDraws(m_folder.Join("history.zov").c_str()).added; }
    IZovMain& Host() { return m_core->Host(); }
    IDrawData* Data() { return static_cast<IDrawData*>(Host().GetInterface(HOST_SVC_DRAWDATA)); }
    IConfig* Config() { return static_cast<IConfig*>(Host().GetInterface(HOST_SVC_CONFIG)); }

private:
    CTempSuiteFolder m_folder;
    std::unique_ptr<CHostCore> m_core;
    bool m_ready = false;
};

} // namespace skipwindow
