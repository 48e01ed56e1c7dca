#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/ConfigRecords.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"
#include <cstdint>

class IZovMain;
class CListCtrl;

inline ComponentKey ZovCmdKey() {
    return ComponentKey::Make("ZovCmd.dll", "IZovCmd");
}

// Capabilities of IZovCmd::IsEnabled; the settings list offers a command only when its
// capability is on. Any other number is never enabled.
enum CmdCapability {
    CMD_CAP_LOTTERY = 1,
    CMD_CAP_CODE_TYPE = 2,
    CMD_CAP_PLAY_TYPE = 3,
    CMD_CAP_ANALYSIS_MODE = 4,
    CMD_CAP_TEST_NUMBER = 5,
    CMD_CAP_MACHINE_BALL = 6,
    CMD_CAP_DATA_RANGE = 7,
    CMD_CAP_DATA_INTERVAL = 8,
    CMD_CAP_DATA_ORDER = 9,
    CMD_CAP_DRAW_FILTER = 10,
    CMD_CAP_DATA_SOURCE = 11,
    CMD_CAP_HOT_PERIODS = 12,
    CMD_CAP_PRODUCT = 13,
    CMD_CAP_PARTITIONS = 14,
    CMD_CAP_FORMULA_MODE = 15,
};

// The command component (module ZovCmd, host service 9): named commands, the settings list of
// the applications, hot keys and the analysis options applied after a lottery change.
class IZovCmd : public IComponent {
public:
    // Keeps the host and the host's LotteryInfo buffer of the current lottery; returns 1.
    virtual int Initialize(IZovMain* host, LotteryInfo* buffer) = 0;
    // Called at the end of every lottery change; no result.
    virtual void ApplyAnalysisSettings() = 0;
    // Rebuilds the settings list of an application (label, value, colours, the row's command
    // number as item data); returns its row count.
    virtual int FillCommandList(CListCtrl* list) = 0;
    // Runs the command of a row through IZovMain::RunCommand; always 0.
    virtual int RunListItem(CListCtrl* list, int row) = 0;
    // 1 for a name of its table ("Help" gives 0 when no help file is configured), 0 for any
    // other name. param is pointer-sized: some callers pass the address of an int.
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
