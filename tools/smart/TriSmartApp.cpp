/*
 * Holds the host connection the module's code shares: BindHost stores the service pointers, and
 * Create and Release obtain and return components through the same host.
 */
#include "tools/smart/TriSmartApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "toolkit/ModuleState.h"

CTriSmartApp& SmartApp() {
    static CTriSmartApp app;
    return app;
}

void CTriSmartApp::BindHost(IZovMain* h) {
    host = h;
    toolkit::SetModuleHost(h);
    // With a null host every service pointer becomes null, so users test a pointer before calling
    // through it.
    auto get = [h](int service) { return h ? h->GetInterface(service) : nullptr; };
    config = static_cast<IConfig*>(get(HOST_SVC_CONFIG));
    drawData = static_cast<IDrawData*>(get(HOST_SVC_DRAWDATA));
    parse = static_cast<IParse*>(get(HOST_SVC_PARSE_MAIN));
    input = static_cast<IInput*>(get(HOST_SVC_INPUT));
    pubFunc = static_cast<IZovPubFunc*>(get(HOST_SVC_PUBFUNC));
}

void* CTriSmartApp::Create(const char* module, const char* iface) {
    if (!host)
        return nullptr;
    void* object = nullptr;
    const ComponentKey key = ComponentKey::Make(module, iface);
    // Needs both a nonzero result and a set object; otherwise the caller gets null.
    return host->CreateInstance(&key, &object) && object ? object : nullptr;
}

void CTriSmartApp::Release(void* object) {
    if (host && object)
        host->ReleaseInstance(&object);
}
