/*
 * Keeps the module's host pointer, null until SetModuleHost is called, and reaches the host's
 * find-and-replace through it.
 */
#include "toolkit/ModuleState.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"

namespace toolkit {
namespace {
IZovMain* moduleHost = nullptr;
}

IZovMain* GetModuleHost() {
    return moduleHost;
}
void SetModuleHost(IZovMain* host) {
    moduleHost = host;
}

int ReplaceInEdit(CWnd* edit) {
    IZovMain* host = GetModuleHost();
    // The service is looked up on each call, so a changed host takes effect at once.
    auto* pubFunc = host ? static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
    return pubFunc ? pubFunc->ReplaceInEdit(edit, nullptr, 1) : 0;
}
} // namespace toolkit
