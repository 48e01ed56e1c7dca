#include "tools/three/tests/ToolTestSupport.h"
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Message.h"
#include <cstring>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace tooltest {

Host::Host() {
    config.m_paths[6] = Temp();
    config.m_paths[8] = Temp() + "Lib/";
    Serve(HOST_SVC_CONFIG, &config);
    Serve(HOST_SVC_DRAWDATA, &data);
    Serve(HOST_SVC_PUBFUNC, &pub);
    data.SetDraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    for (size_t i = 0; i < data.m_records.size(); ++i)
        data.m_records[i].m_issue = 2026008 + int(i);
    data.m_issueFormat = 7u << 16;
    data.m_nextIssue = 2026011;
    data.m_name = "福彩3D";
    // A catalogue of the banker-digit and number-group conditions, the window's own texts.
    items.resize(3);
    const struct {
        WORD id;
        const char* caption;
    } rows[] = {{0x101, "胆码定位"}, {0x601, "胆码任意"}, {0x102, "号码组"}};
    for (size_t i = 0; i < 3; ++i) {
        std::memset(&items[i], 0, sizeof items[i]);
        items[i].id = rows[i].id;
        std::strcpy(items[i].caption, rows[i].caption);
    }
    groups.resize(2);
    std::memset(groups.data(), 0, sizeof(ConditionGroupDescriptor) * 2);
    groups[0].itemCount = 2;
    groups[0].items = &items[0];
    groups[1].itemCount = 1;
    groups[1].items = &items[2];
    descriptors.resize(2);
    std::memset(descriptors.data(), 0, sizeof(ConditionDescriptor) * 2);
    descriptors[0].fcid = 0x1001;
    std::strcpy(descriptors[0].name, "胆码");
    descriptors[0].groupCount = 1;
    descriptors[0].groups = &groups[0];
    descriptors[1].fcid = 0x1002;
    std::strcpy(descriptors[1].name, "号码组");
    descriptors[1].groupCount = 1;
    descriptors[1].groups = &groups[1];
    config.m_entries = {&descriptors[0], &descriptors[1]};
    order.codes = {0x10010101, 0x10010601, 0x10020102};
}

Host::~Host() = default;

int Host::CreateInstance(const ComponentKey* key, void** out) {
    *out = nullptr;
    if (*key == ZovGridCtrlKey()) {
        auto* grid = new CZovGridCtrl();
        *out = static_cast<IZovGridCtrl*>(grid);
        ++liveGrids;
    } else if (*key == ProgressComponentKey()) {
        *out = static_cast<IProgress*>(&progress);
    } else if (*key == ConditionOrderComponentKey()) {
        *out = static_cast<IConditionOrder*>(&order);
    }
    return *out ? 1 : 0;
}

int Host::ReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    if (*object != static_cast<IProgress*>(&progress) && *object != static_cast<IConditionOrder*>(&order)) {
        delete static_cast<CZovGridCtrl*>(static_cast<IZovGridCtrl*>(*object));
        --liveGrids;
    }
    *object = nullptr;
    return 1;
}

ToolHost::ToolHost(Host& host, FunctionId id) : m_host(host) {
    m_tpl = {9100, "选号软件", 0, 0, 620, 420, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
    m_view.CreateIndirect(&m_tpl);
    m_view.ShowWindow(SW_SHOW);
    const ComponentKey key = TriToolKey();
    void* object = nullptr;
    if (DllCreateInstance(&key, &object) != 1)
        return;
    m_tool = static_cast<ITriTool*>(object);
    m_tool->Initialize(&host, m_view.GetSafeHwnd(), id, 0);
    if (HWND wnd = m_tool->GetHwnd()) {
        CRect client;
        m_view.GetClientRect(&client);
        ::MoveWindow(wnd, 0, 0, client.Width(), client.Height(), TRUE);
        m_tool->Show(SW_SHOW);
    }
}

ToolHost::~ToolHost() {
    if (m_tool) {
        void* object = m_tool;
        DllReleaseInstance(&object, nullptr, nullptr, nullptr);
    }
    m_view.DestroyWindow();
}

} // namespace tooltest
