/*
 * Holds the one application object of the module and fills it with the host's services.
 */
#include "tools/three/TriToolApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "toolkit/ModuleState.h"

CTriToolApp& TriToolApp() {
    static CTriToolApp app;
    return app;
}

// Every pointer is fetched anew, and a null host clears them all, so none is left over from an
// earlier host.
void CTriToolApp::AttachHost(IZovMain* h) {
    host = h;
    toolkit::SetModuleHost(h);
    config = h ? static_cast<IConfig*>(h->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    drawData = h ? static_cast<IDrawData*>(h->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
    parse = h ? static_cast<IParse*>(h->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    input = h ? static_cast<IInput*>(h->GetInterface(HOST_SVC_INPUT)) : nullptr;
    pubFunc = h ? static_cast<IZovPubFunc*>(h->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
}
