#include "components/services/ServicesApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/ModuleState.h"

namespace zovother {

CServicesApp& ServicesApp() {
    static CServicesApp app;
    return app;
}

void CServicesApp::BindHost(IZovMain* newHost) {
    host = newHost;
    // The toolkit's controls compiled into this module reach the public functions through it.
    toolkit::SetModuleHost(newHost);
    if (!host) {
        config = nullptr;
        drawData = nullptr;
        pubFunc = nullptr;
        return;
    }
    // The order the host is asked in is part of the contract: draw data, configuration, public functions.
    drawData = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    pubFunc = static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC));
}

}  // namespace zovother
