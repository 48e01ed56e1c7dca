#pragma once
#include <cstdint>
#include "interfaces/ComponentKey.h"
#include "platform/Types.h"

// The host interface every component receives in Initialize. Not a component itself.
// All operations may be called from the launcher, chart and picking threads.
class IZovMain {
public:
    // Shared object of a HostService number, or null. Never released by the caller.
    virtual void* GetInterface(int service) = 0;
    // HostWindow: launcher, chart frame, picking frame; 0 when absent. Never blocks.
    virtual HWND GetWindow(int which) = 0;
    // Runs a named command on the launcher thread and returns its result; the caller's
    // thread keeps dispatching its messages meanwhile. param is pointer-sized.
    virtual intptr_t RunCommand(const char* name, intptr_t param) = 0;
    // 1 with *out set, else 0 with *out null.
    virtual int CreateInstance(const ComponentKey* key, void** out) = 0;
    // Releases through the module and clears *object; null accepted. 0 done, -1 unknown object.
    virtual int ReleaseInstance(void** object) = 0;
    virtual void BeginLotteryChange() = 0;
    virtual void EndLotteryChange() = 0;
    virtual void NotifyDataChanged() = 0;
    virtual void NotifySettingsChanged() = 0;
    virtual int IsChartRunning() = 0;

protected:
    virtual ~IZovMain() = default;
};
