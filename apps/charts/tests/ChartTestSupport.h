#pragma once
#include "apps/charts/ChartModel.h"
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/CodeTable.h"
#include "interfaces/IChartGrids.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IZovCmd.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace charttest {

// A chart engine that answers layout ids from a table and records what it was asked.
class EngineDouble : public IChartEngine {
public:
    explicit EngineDouble(const char* name) : m_name(name) {}
    int QueryInterface(void** out) override { return *out = this, 1; }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("Double.dll", m_name.c_str()); }
    BOOL Initialize(IZovMain*) override { return initResult; }
    int FillChartTree(CTreeCtrl*, int) override { return calls.push_back("tree"), 1; }
    void Reserved() override { calls.push_back("reserved"); }
    BOOL SetChartDetails(int chartId) override { return calls.push_back("details " + Hex(chartId)), 0; }
    uint32_t GetGridLayoutId(unsigned* gridId, int chartId) override {
        calls.push_back("layout " + std::to_string(*gridId) + " " + Hex(chartId));
        auto it = layouts.find(*gridId);
        return it == layouts.end() ? 0xFFFFFFFF : it->second;
    }
    int AdjustGridLayout(LayoutRecord** rec, int) override {
        adjustedIds.push_back((*rec)->head.id);
        if (adjust)
            adjust(*rec);
        return 1;
    }
    int FillTrendGrid(IComponent*, unsigned gridId, int) override {
        return calls.push_back("trend " + std::to_string(gridId)), 1;
    }
    int FillDistributionGrid(IComponent*, unsigned gridId, int) override {
        return calls.push_back("distribution " + std::to_string(gridId)), 1;
    }
    BOOL CreatePeriodGrids(CPtrArray* grids, int) override { return grids->RemoveAll(), FALSE; }
    void ReleasePeriodGrids(CPtrArray* grids) override { grids->RemoveAll(); }
    BOOL CreateStatChart(IStatChart** out, int) override { return *out = nullptr, FALSE; }
    void ReleaseStatChart(IStatChart** chart) override { *chart = nullptr; }
    BOOL AppendChartMenu(CMenu*, int, UINT) override { return FALSE; }
    BOOL RunChartMenu(int, int, char command[128], int*) override {
        std::snprintf(command, 128, "%s", menuCommand.c_str());
        return FALSE;
    }
    static std::string Hex(int id) {
        char text[16];
        std::snprintf(text, sizeof text, "%08X", unsigned(id));
        return text;
    }

    std::string m_name;
    BOOL initResult = TRUE;
    std::map<unsigned, uint32_t> layouts;
    std::vector<std::string> calls;
    std::vector<uint32_t> adjustedIds;
    std::function<void(LayoutRecord*)> adjust;
    std::string menuCommand;
};

// Draw data of one lottery kind.
class DrawData : public doubles::DrawDataDouble {
public:
    int GetNumberCount(int) override { return count; }
    int count = 3;
};

class Config : public doubles::ConfigDouble {
public:
    int GetValue(int id, void* out, int size) override {
        auto it = values.find(id);
        if (it == values.end())
            return 0;
        if (!out) { // an int put here reads as the plain value
            int plain = 0;
            std::memcpy(&plain, it->second.data(), std::min(sizeof plain, it->second.size()));
            return it->second.size() == sizeof(int) ? plain : int(it->second.size());
        }
        const int n = std::min(size, int(it->second.size()));
        std::memcpy(out, it->second.data(), size_t(n));
        return n;
    }
    template <class T> void Put(int id, const T& value) {
        values[id].assign(reinterpret_cast<const char*>(&value),
                          reinterpret_cast<const char*>(&value) + sizeof value);
    }
    std::map<int, std::string> values;
};

// The command component as the chart frame asks it: the capabilities given are enabled.
class Commands : public IZovCmd {
public:
    int QueryInterface(void** out) override { return *out = this, 1; }
    void GetKey(ComponentKey* out) override { *out = ZovCmdKey(); }
    int Initialize(IZovMain*, LotteryInfo*) override { return 1; }
    void ApplyAnalysisSettings() override {}
    int FillCommandList(CListCtrl*) override { return 4; }
    int RunListItem(CListCtrl*, int) override { return 0; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int HotKey(UINT, LPARAM) override { return 0; }
    int IsEnabled(int capability) override { return enabled.count(capability) ? 1 : 0; }
    std::set<int> enabled{1, 2, 3, 4, 9, 12};
};

// A configuration that keeps what is stored (plain values as their own 4 bytes) and which ids were
// written; system values come from a configuration of their own.
class StoringConfig : public Config {
public:
    int SetValue(int id, int length, const void* data) override {
        if (data)
            values[id].assign(static_cast<const char*>(data), size_t(length));
        else
            Put(id, length);
        writes.push_back(id);
        return 1;
    }
    int GetSystemValue(int id, void* out, int size) override { return system.GetValue(id, out, size); }
    int GetInstallName(char* out) override { return std::snprintf(out, 128, "%s", "彩票分析软件"), 1; }
    int GetVersion(char* out, char*) override { return std::snprintf(out, 32, "%s", "1.0"), 1; }
    Config system;
    std::vector<int> writes;
};

// A host that makes the two engine doubles and real trend and distribution grids.
class Host : public doubles::HostDouble {
public:
    Host() {
        Serve(HOST_SVC_CONFIG, &config);
        Serve(HOST_SVC_DRAWDATA, &draws);
    }
    int CreateInstance(const ComponentKey* key, void** out) override {
        created.push_back(std::string(key->module) + "/" + key->interface_);
        *out = nullptr;
        if (*key == TrendGridKey())
            *out = static_cast<ITrendGrid*>(new CTrendGrid);
        else if (*key == DistributeGridKey())
            *out = static_cast<IDistributeGrid*>(new CDistributeGrid);
        else if (*key == ZovGridCtrlKey())
            *out = static_cast<IZovGridCtrl*>(new CZovGridCtrl);
        else if (makeOther)
            *out = makeOther(*key);
        else if (*key == CodeTableKey() && withCodeTable)
            *out = static_cast<ICodeTable*>(new CCodeTable);
        else if (mainKeys.count(std::string(key->module)) && mainEngine)
            *out = static_cast<IChartEngine*>(mainEngine);
        else if (secondKeys.count(std::string(key->module)) && secondEngine)
            *out = static_cast<IChartEngine*>(secondEngine);
        if (*out)
            ++live;
        return *out ? 1 : 0;
    }
    int ReleaseInstance(void** object) override {
        if (!object || !*object)
            return 0;
        auto* component = static_cast<IComponent*>(*object);
        ComponentKey key;
        component->GetKey(&key);
        if (key == TrendGridKey())
            delete static_cast<CTrendGrid*>(static_cast<ITrendGrid*>(component));
        else if (key == DistributeGridKey())
            delete static_cast<CDistributeGrid*>(static_cast<IDistributeGrid*>(component));
        else if (key == CodeTableKey())
            delete static_cast<CCodeTable*>(static_cast<ICodeTable*>(component));
        else if (key == ZovGridCtrlKey())
            delete static_cast<CZovGridCtrl*>(static_cast<IZovGridCtrl*>(component));
        else if (freeOther)
            freeOther(key, component);
        --live;
        *object = nullptr;
        return 0;
    }
    Config config;
    DrawData draws;
    EngineDouble* mainEngine = nullptr;
    EngineDouble* secondEngine = nullptr;
    std::set<std::string> mainKeys{"TriChart.dll", "FiveChart.dll", "DigChart.dll"};
    std::set<std::string> secondKeys{"BallChart.dll", "CardChart.dll"};
    std::vector<std::string> created;
    int live = 0;
    bool withCodeTable = true;
    // Components of other modules a test links (a number set, say): made and freed by key.
    std::function<void*(const ComponentKey&)> makeOther;
    std::function<void(const ComponentKey&, IComponent*)> freeOther;
};

// Lets host make number sets of the linked ZovCode core (call from a test that links it).
template <class CodeData> void ServeCodeData(Host& host) {
    host.makeOther = [](const ComponentKey& key) -> void* {
        return key == ComponentKey::Make("ZovCode.dll", "ICodeData") ? static_cast<ICodeData*>(new CodeData)
                                                                     : nullptr;
    };
    host.freeOther = [](const ComponentKey& key, IComponent* object) {
        if (key == ComponentKey::Make("ZovCode.dll", "ICodeData"))
            delete static_cast<CodeData*>(static_cast<ICodeData*>(object));
    };
}

// Writes a grid layout file: each layout gets the column widths given.
struct LayoutSpec {
    uint32_t id;
    std::vector<int16_t> widths;
    int32_t rows = -1;
    int styles = 0;
};
std::string LayoutFileBytes(const std::vector<LayoutSpec>& layouts);
void WriteFile(const std::string& path, const std::string& bytes);

} // namespace charttest
