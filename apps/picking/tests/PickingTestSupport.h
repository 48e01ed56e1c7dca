#pragma once
#include "apps/picking/MainFrame.h"
#include "apps/picking/ZaruzeApp.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IZovCmd.h"
#include "platform/Controls.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "toolkit/controls/Skin.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace picktest {

// Configuration with stored plain values and the published result entries of item 122.
class Config : public doubles::ConfigDouble {
public:
    int GetValue(int id, void*, int) override {
        auto it = values.find(id);
        return it == values.end() ? 0 : it->second;
    }
    int SetValue(int id, int length, const void*) override {
        values[id] = length;
        writes.push_back(id);
        return 1;
    }
    int GetVariantFlags() override { return variant; }
    const char* GetPickingName() override { return pickingName; }
    std::map<int, int> values;
    std::vector<int> writes;
    int variant = 0;
    const char* pickingName = nullptr;
    // lottery id -> published (true) or withdrawn (false)
    std::map<DWORD, bool> published;
};

class Commands : public IZovCmd {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ZovCmdKey(); }
    int Initialize(IZovMain*, LotteryInfo*) override { return 1; }
    void ApplyAnalysisSettings() override {}
    int FillCommandList(CListCtrl*) override { return rows; }
    int RunListItem(CListCtrl*, int) override { return 0; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int HotKey(UINT, LPARAM) override { return 0; }
    int IsEnabled(int capability) override { return enabled.count(capability) ? 1 : 0; }
    std::set<int> enabled{1, 2, 3, 4, 9, 12};
    int rows = 4;
};

class PubFunc : public doubles::PubFuncDouble {
public:
    void FormatDrawInfo(char* out, char* next) override {
        std::snprintf(out, 256, "%s", "第2026001期 开奖号码：1 2 3");
        std::snprintf(next, 64, "%s", "下期：2026002");
    }
    const char* GetSettingsPrefix(int) override { return prefix.c_str(); }
    std::string prefix = "10011030000";
};

class FakeWnd;

// A host that makes feature windows for the modules a test installs; every other key is refused
// as the component manager refuses a missing module.
class Host : public doubles::HostDouble {
public:
    Host();
    int CreateInstance(const ComponentKey* key, void** out) override;
    int ReleaseInstance(void** object) override;
    intptr_t RunCommand(const char* name, intptr_t) override {
        commands.push_back(name);
        return 1;
    }
    std::set<std::string> installed{"Filter.dll", "Query.dll", "Skip.dll"};
    std::vector<std::string> commands;
    std::vector<std::string> created, released;
    std::vector<void*> releasedRaw; // objects released that are no feature window
    std::set<FakeWnd*> live;
    Config config;
    doubles::DrawDataDouble data;
    Commands cmd;
    PubFunc pub;
};

// A feature window that records what the frame asks of it. The filter window's one publishes a
// result entry for its own lottery when hidden and withdraws that entry when destroyed.
class FakeWnd : public IFilterWnd {
public:
    FakeWnd(Host& host, ComponentKey key) : m_host(host), m_key(key) {}
    ~FakeWnd() override;
    int QueryInterface(void** out) override {
        *out = static_cast<IFilterWnd*>(this);
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = m_key; }
    int Initialize(IZovMain*, HWND parent, FunctionId id, int subId) override;
    int Show(int n) override;
    void Reserved() override {}
    HWND GetHwnd() override { return m_wnd.GetSafeHwnd(); }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    void Refresh() override { ++refreshes; }
    void* GetPane(int) override { return nullptr; }
    CWnd* GetPage(int) override { return nullptr; }
    int GetEditorText(int, CString*) override { return 0; }

    std::vector<std::pair<FunctionId, int>> inits;
    int refreshes = 0;
    DWORD ownLottery = 0;

private:
    Host& m_host;
    ComponentKey m_key;
    CStatic m_wnd;
};

// Runs the module's frame on a host double: created, initialised and first shown.
class FrameRunner {
public:
    void Start();
    void Stop();
    CMainFrame* Frame() { return zaruze::App().mainFrame; }
    void Pump(unsigned ms = 50);
    // "label(data)" per item, two blanks per level.
    std::string TreeText();
    std::vector<std::string> PopupTexts(int popup);
    HTREEITEM FindItem(const char* label);

    Host host;
    IZaruze* app = nullptr;
};

class FrameFixture : public ::testing::Test, public FrameRunner {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
};

} // namespace picktest
