#pragma once
#include <map>
#include <vector>
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"

namespace doubles {

// A host handing out the services it is given and recording which were asked for. It creates
// nothing and notifies nobody.
class HostDouble : public IZovMain {
public:
    HostDouble() = default;
    // Services usually point into the derived host: a copy would hand out the original's.
    HostDouble(const HostDouble&) = delete;
    HostDouble& operator=(const HostDouble&) = delete;

    void Serve(int service, void* object) { m_services[service] = object; }

    void* GetInterface(int service) override {
        m_asked.push_back(service);
        auto it = m_services.find(service);
        return it == m_services.end() ? nullptr : it->second;
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        return 0;
    }
    int ReleaseInstance(void** object) override {
        if (object)
            *object = nullptr;
        return 0;
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    std::map<int, void*> m_services;
    std::vector<int> m_asked;
};

}  // namespace doubles
