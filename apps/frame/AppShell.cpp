/*
 * Keeps the host's services for an application and drives its main frame by window handle. Each
 * frame function tests the handle first, so a null or destroyed window is left alone.
 */
#include "apps/frame/AppShell.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "toolkit/ModuleState.h"

namespace appframe {

// newHost must not be null, as it is called right away.
void HostServices::Take(IZovMain* newHost) {
    host = newHost;
    toolkit::SetModuleHost(newHost);
    config = static_cast<IConfig*>(newHost->GetInterface(HOST_SVC_CONFIG));
    drawData = static_cast<IDrawData*>(newHost->GetInterface(HOST_SVC_DRAWDATA));
    numberPad = static_cast<IInput*>(newHost->GetInterface(HOST_SVC_INPUT));
    commands = static_cast<IZovCmd*>(newHost->GetInterface(HOST_SVC_COMMAND));
}

// Asked of the host on each call, not kept by Take; null while there is no host.
IZovPubFunc* HostServices::PubFunc() const {
    return host ? static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
}

void ShowFrame(HWND frame, int nCmdShow) {
    if (!::IsWindow(frame))
        return;
    // A frame down on the taskbar comes back as it was: maximised, or at the size the user gave it.
    ::ShowWindow(frame, nCmdShow == SW_SHOW && ::IsIconic(frame) ? SW_RESTORE : nCmdShow);
    if (nCmdShow)
        ::SetForegroundWindow(frame);
}

int SendToFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!::IsWindow(frame))
        return 0;
    ::SendMessage(frame, message, wParam, lParam);
    // 1 means the message was sent; the window's own answer is dropped.
    return 1;
}

int PostToFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!::IsWindow(frame))
        return 0;
    ::PostMessage(frame, message, wParam, lParam);
    return 1;
}

} // namespace appframe
