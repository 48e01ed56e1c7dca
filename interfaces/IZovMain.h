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
    // A switch of lottery, code type, play type or analysis mode is handed over here as work(value,
    // flag), which brackets the change itself. No dialog outlives the lottery it was opened for:
    // the host first ends the dialogs and boxes that are open, each as its cancel does, and runs
    // the work once their loops have unwound. 1 when it ran before the call returned, 0 when it
    // runs later (or is dropped, when a dialog does not end).
    virtual int RunLotteryChange(void (*work)(int value, int flag), int value, int flag) {
        work(value, flag);
        return 1;
    }

protected:
    virtual ~IZovMain() = default;
};
