#pragma once
#include <cstdint>
#include "interfaces/ComponentKey.h"
#include "interfaces/ConfigRecords.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class CListCtrl;

inline ComponentKey ZovCmdKey() { return ComponentKey::Make("ZovCmd.dll", "IZovCmd"); }

// The command component (module ZovCmd, host service 9): named commands, the settings list of
// the applications, hot keys and the analysis options applied after a lottery change.
// Declared with what the host relies on; the command component's owner completes the meanings.
class IZovCmd : public IComponent {
public:
    // Keeps the host and the host's LotteryInfo buffer of the current lottery; returns 1.
    virtual int Initialize(IZovMain* host, LotteryInfo* buffer) = 0;
    // Called at the end of every lottery change; no result.
    virtual void ApplyAnalysisSettings() = 0;
    virtual int FillCommandList(CListCtrl* list) = 0;
    virtual int RunListItem(CListCtrl* list, int row) = 0;
    // 1 for a name of its table that ran, 0 otherwise. param is pointer-sized: some callers
    // pass the address of an int.
    virtual intptr_t RunCommand(const char* name, intptr_t param) = 0;
    // Two slots kept free so the ones after stay in their places.
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    // Offered every key-down of the launcher, chart and picking threads while a lottery is
    // open; 1 when handled, and the host then drops the message.
    virtual int HotKey(UINT virtualKey, LPARAM keyData) = 0;
    virtual int IsEnabled(int capability) = 0;

protected:
    ~IZovCmd() override = default;
};
