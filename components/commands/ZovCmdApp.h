#pragma once
#include "components/commands/SettingsValues.h"
#include "interfaces/ConfigRecords.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include <functional>
#include <string>
#include <vector>

class IZovMain;
class IConfig;
class IDrawData;
class IDataMan;
class IInput;
class IZovPubFunc;

namespace zovcmd {

// The settings dialogs a command opens. A dialog is reached through the module's table of
// runners, so a command's storing, reloading and notifying is the same whoever shows it.
enum class CmdDialog {
    SelectLottery,
    PlayType,
    CodeType,
    AnalysisMode,
    MachineBall,
    TestNumber,
    DataRange,
    DataInterval,
    DataOrder,
    DrawFilter,
    DataSource,
    HotPeriods,
    Product,
    Partitions,
    FormulaMode,
    DrawList,
    PrizeTest,
    Count
};

// What a dialog opens with and, after IDOK, what the user confirmed.
struct DialogRequest {
    int value = 0;     // the plain value; the chosen index or part of a choice dialog
    int second = 0;    // machine-ball: ball set; hot periods: the default; partitions: groups
    BOOL keep = FALSE; // "保存设置"
    DataIntervalSetting interval{};
    IDrawData* drawData = nullptr;
};
// Runs the dialog modally; returns IDOK or IDCANCEL.
using DialogRunner = std::function<int(DialogRequest&)>;

struct KeyModifiers {
    bool control = false;
    bool shift = false;
};

// The module's application object: state every IZovCmd object of the process shares.
class CZovCmdApp {
public:
    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IDataMan* dataMan = nullptr;
    IInput* input = nullptr;
    IZovPubFunc* pubFunc = nullptr;
    LotteryInfo* lotteryInfo = nullptr;

    // Objects this module created through the host and releases at unload, with the handle
    // under which each is known in this process.
    struct Instance {
        void* object;
        uint32_t handle;
    };
    std::vector<Instance> instances;

    DialogRunner dialogs[int(CmdDialog::Count)];
    // Modifier keys at the moment of a hot key; the system's state unless a test replaces it.
    std::function<KeyModifiers()> readModifiers;
    // Opens a document (an OS path) with the desktop's viewer; false when nothing can show it.
    std::function<bool(const std::string&)> openDocument;

    CZovCmdApp();
    ~CZovCmdApp();
    CZovCmdApp(const CZovCmdApp&) = delete;
    CZovCmdApp& operator=(const CZovCmdApp&) = delete;

    // Keeps an object for release at unload; returns its handle (0 when none could be had),
    // opened in the layer under kind so that other modules can look the object up.
    uint32_t AddInstance(void* object, const char* kind = nullptr);
    // The object of a handle given by AddInstance, or null for any other value.
    void* FindInstance(uint32_t handle) const;
    // Exit handling: releases the instances, last first, and forgets the host's buffer.
    void ExitInstance();
    // Puts back the default dialog runners, modifier reader and opener.
    void ResetHooks();

    // "%d小时" and "%d分钟" parts of a duration; empty for 0 minutes.
    static CString FormatDuration(int minutes);
};

CZovCmdApp& App();

// The message a command gives while its settings window is not part of the program yet.
void ShowNotYetAvailable();

} // namespace zovcmd
