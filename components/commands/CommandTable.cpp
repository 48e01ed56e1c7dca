// The named commands: which dialog each opens, what it stores, how the draw data reloads and
// in which order the host hears of it.
#include "components/commands/CommandTable.h"
#include "components/commands/CommandSet.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include <cstring>
#include <filesystem>

namespace zovcmd {

namespace {

// The index is the command number minus kFirstListCommand, so the order of the names is fixed:
// number 1 is SelectLottery and 15 is SetFormulaMode. RunCommand compares against the same
// strings, so a renamed command has to change in both places.
const char* const kListCommandNames[] = {
    "SelectLottery", "SelectPlayType", "SelectCodeType", "SelectAnalysisMode", "SetMachineBall",
    "SetTestCode",   "SetDataRange",   "SetDataDiv",     "SetDataOrder",       "SetDataFilter",
    "SetDataSource", "SetRWL",         "SetProduct",     "Set0To9Div2",        "SetFormulaMode",
};
// ListCommandName checks a number only against the two limits, so the table must have exactly
// kLastListCommand entries. The count equals the last number because numbering starts at 1.
static_assert(sizeof kListCommandNames / sizeof *kListCommandNames == kLastListCommand);

// Bit flags that Announce tests one by one; NOTIFY_BOTH is 1 | 2.
enum Notify { NOTIFY_NONE = 0, NOTIFY_DATA = 1, NOTIFY_SETTINGS = 2, NOTIFY_BOTH = 3 };

// Reload argument of a command that reloads nothing.
inline constexpr unsigned kNoReload = 0xFFFFFFFFu;

// A slot without a runner answers like a cancelled dialog, so its command stores and announces
// nothing.
int RunDialog(CmdDialog which, DialogRequest& request) {
    DialogRunner& runner = App().dialogs[int(which)];
    return runner ? runner(request) : IDCANCEL;
}

// After OK: reload with the command's own argument, then data-changed, then settings-changed.
void Announce(unsigned reload, int notify) {
    CZovCmdApp& app = App();
    // Zero is a real reload argument (InputData passes it), so only kNoReload skips this step. The
    // reload comes before the notifications, so the host hears of the change once the data has
    // been reloaded.
    if (reload != kNoReload && app.drawData)
        app.drawData->Reload(reload);
    if (!app.host)
        return;
    if (notify & NOTIFY_DATA)
        app.host->NotifyDataChanged();
    if (notify & NOTIFY_SETTINGS)
        app.host->NotifySettingsChanged();
}

// The id names both the stored value and its keep flag. perLottery chooses between the lottery
// value calls and the plain ones, and reload goes to Announce unchanged.
struct KeptValue {
    int id;
    bool perLottery;
    unsigned reload;
};

// The plain or per-lottery values whose dialog shows and sets the keep flag.
int RunKeptValueCommand(CmdDialog dialog, const KeptValue& v) {
    CZovCmdApp& app = App();
    DialogRequest request;
    request.drawData = app.drawData;
    if (v.perLottery) {
        // Start value that the dialog receives if the call below writes nothing.
        int32_t value = v.id == CFG_TEST_NUMBER ? -1 : 0;
        app.config->GetLotteryValue(&value, v.id);
        request.value = value;
        // The two halves are edited separately: a stored 0x20001 opens the dialog with value 1 and
        // second 2.
        if (v.id == CFG_MACHINE_BALL) {
            request.value = int(uint32_t(value) & 0xFFFF);
            request.second = int(uint32_t(value) >> 16);
        }
    } else {
        request.value = app.config->GetValue(v.id, nullptr, 0);
    }
    request.keep = app.config->IsFlagSet(v.id) ? TRUE : FALSE;
    // Cancel also returns 1, because the result says that the command was recognised, not that a
    // setting changed.
    if (RunDialog(dialog, request) != IDOK)
        return 1;
    app.config->SetFlag(v.id, request.keep ? 1 : 0);
    if (v.perLottery) {
        int32_t value = request.value;
        // Joins the halves again: second 2 and value 1 give 2 * 65536 + 1 = 0x20001. The mask
        // stops a large value from spilling into the high half, and the unsigned arithmetic avoids
        // signed overflow.
        if (v.id == CFG_MACHINE_BALL)
            value = int32_t(uint32_t(request.second) * 65536u + (uint32_t(request.value) & 0xFFFF));
        app.config->SetLotteryValue(&value, v.id);
    } else {
        app.config->SetValue(v.id, request.value, nullptr);
    }
    Announce(v.reload, NOTIFY_BOTH);
    return 1;
}

// Dialogs that store their value themselves; the command only reloads and announces.
int RunSelfStoringCommand(CmdDialog dialog, unsigned reload, int notify, int second = 0) {
    DialogRequest request;
    request.drawData = App().drawData;
    // Extra selector for the dialog: the partition commands pass 2 to 5, the others leave it 0.
    request.second = second;
    if (RunDialog(dialog, request) != IDOK)
        return 1;
    Announce(reload, notify);
    return 1;
}

// Kept apart from RunKeptValueCommand because the value is a whole record in request.interval, not
// an int. Reload argument 2 is the one IntervalKey uses for the same setting.
int RunDataInterval() {
    CZovCmdApp& app = App();
    DialogRequest request;
    request.drawData = app.drawData;
    app.config->GetLotteryValue(&request.interval, CFG_DATA_INTERVAL);
    request.keep = app.config->IsFlagSet(CFG_DATA_INTERVAL) ? TRUE : FALSE;
    if (RunDialog(CmdDialog::DataInterval, request) != IDOK)
        return 1;
    app.config->SetFlag(CFG_DATA_INTERVAL, request.keep ? 1 : 0);
    app.config->SetLotteryValue(&request.interval, CFG_DATA_INTERVAL);
    Announce(2, NOTIFY_BOTH);
    return 1;
}

// The dialog gets the current value and, in second, the GetSystemValue figure for the same id.
// Only value is written back, and the draw data is not reloaded.
int RunHotPeriods() {
    CZovCmdApp& app = App();
    DialogRequest request;
    request.value = app.config->GetValue(CFG_HOT_PERIODS, nullptr, 0);
    request.second = app.config->GetSystemValue(CFG_HOT_PERIODS, nullptr, 0);
    if (RunDialog(CmdDialog::HotPeriods, request) != IDOK)
        return 1;
    app.config->SetValue(CFG_HOT_PERIODS, request.value, nullptr);
    Announce(kNoReload, NOTIFY_BOTH);
    return 1;
}

// Nothing from the request is stored here. After OK the data source decides about the reload:
// source 4 uses 0x80, the same argument as SetDataSource.
int RunProduct() {
    CZovCmdApp& app = App();
    DialogRequest request;
    request.drawData = app.drawData;
    if (RunDialog(CmdDialog::Product, request) != IDOK)
        return 1;
    // The positional products depend on the product setting; other sources do not.
    unsigned reload = app.config->GetValue(CFG_DATA_SOURCE, nullptr, 0) == 4 ? 0x80 : kNoReload;
    Announce(reload, NOTIFY_BOTH);
    return 1;
}

// The member pointer leaves storing and announcing to the switch itself, so a dialog choice and a
// hot key take the same path. Its result is dropped: a refused choice also returns 1.
int RunChoice(CmdDialog dialog, int current, int (CCommandSet::*apply)(int), CCommandSet& set) {
    DialogRequest request;
    request.value = current;
    request.drawData = App().drawData;
    if (RunDialog(dialog, request) == IDOK)
        (set.*apply)(request.value);
    return 1;
}

// Without draw data there is no lottery id to look up, so the zeroed selection stands and the
// dialogs open on index 0.
LotterySelection CurrentSelection() {
    CZovCmdApp& app = App();
    LotterySelection selection{};
    if (app.drawData)
        app.config->GetLotterySelection(DWORD(app.drawData->GetLotteryId()), &selection);
    return selection;
}

} // namespace

const char* ListCommandName(int number) {
    if (number < kFirstListCommand || number > kLastListCommand)
        return nullptr;
    return kListCommandNames[number - kFirstListCommand];
}

// Returns 0 only when the install path or the help file name is absent. Once a name is found the
// result is 1, even if the file is refused, missing or cannot be opened.
int CCommandSet::Help() {
    CZovCmdApp& app = App();
    const char* folder = app.config->GetPath(CFG_PATH_INSTALL);
    if (!folder)
        return 0;
    // The name is appended without a separator, so the install path has to end with one; the help
    // file path below relies on the same.
    CString ini = CString(folder) + "RXSystem.ini";
    char name[16] = {};
    GetPrivateProfileString("MAIN", "HelpFilename", "", name, sizeof name, ini);
    if (!name[0])
        return 0;
    // The name comes from a settings file: only a file of the install folder itself is opened.
    if (FindLastSeparator(name) >= 0 || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return 1;
    const std::string file = ToOsPath(CString(folder) + name);
    std::error_code ec;
    // With the error_code overload a failing lookup gives false instead of throwing, so it ends in
    // the same message as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        CString text;
        text.Format("找不到帮助文件 %s，请重新安装本软件。", name);
        // The message goes over the window the user asked from (the layer picks it).
        MessageBox(nullptr, text, "提示信息", MB_OK | MB_ICONINFORMATION);
        return 1;
    }
    // If no opener is installed, both the opening and the failure message are skipped.
    if (app.openDocument && !app.openDocument(file)) {
        CString text;
        text.Format("无法打开帮助文件 %s：系统中没有可以显示网页的程序。", (const char*)(CString(folder) + name));
        MessageBox(nullptr, text, "提示信息", MB_OK | MB_ICONINFORMATION);
    }
    return 1;
}

// Names match exactly, including case. The result is 1 for a recognised name even when its dialog
// is cancelled, and 0 for an unknown one; Help can also give 0. The second argument is ignored.
intptr_t CCommandSet::RunCommand(const char* name, intptr_t) {
    CZovCmdApp& app = App();
    if (!name || !app.config)
        return 0;
    auto is = [name](const char* n) { return std::strcmp(name, n) == 0; };

    if (is("SelectLottery")) {
        // With one lottery there is nothing to choose, yet the command still counts as handled.
        if (app.config->GetLotteryCount() > 1) {
            DialogRequest request;
            request.value = app.config->GetCurrentLottery();
            if (RunDialog(CmdDialog::SelectLottery, request) == IDOK)
                SelectLotteryAt(request.value);
        }
        return 1;
    }
    if (is("SelectPlayType")) {
        DialogRequest request;
        request.value = CurrentSelection().playTypeIndex;
        request.drawData = app.drawData;
        // Passes TRUE for force, where the function keys pass FALSE. That second argument is why
        // RunChoice cannot serve here.
        if (RunDialog(CmdDialog::PlayType, request) == IDOK)
            SelectPlayTypeAt(request.value, TRUE);
        return 1;
    }
    if (is("SelectCodeType")) {
        if (SecondPartIsDigit(app.drawData)) {
            HWND owner = app.host ? app.host->GetWindow(HOST_WND_LAUNCHER) : nullptr;
            MessageBox(owner, "暂时不提供该功能。", "提示信息", MB_OK | MB_ICONINFORMATION);
            return 1;
        }
        return RunChoice(CmdDialog::CodeType, CurrentSelection().codeType, &CCommandSet::SelectCodeTypeAt,
                         *this);
    }
    if (is("SelectAnalysisMode")) {
        DialogRequest request;
        request.value = CurrentSelection().analysisModeIndex;
        request.drawData = app.drawData;
        if (RunDialog(CmdDialog::AnalysisMode, request) == IDOK)
            SelectAnalysisModeAt(request.value, TRUE);
        return 1;
    }
    if (is("SetMachineBall"))
        return RunKeptValueCommand(CmdDialog::MachineBall, {CFG_MACHINE_BALL, true, 0x30});
    if (is("SetTestCode"))
        return RunKeptValueCommand(CmdDialog::TestNumber, {CFG_TEST_NUMBER, true, 0x40});
    if (is("SetDataRange"))
        return RunSelfStoringCommand(CmdDialog::DataRange, 1, NOTIFY_BOTH);
    if (is("SetDataDiv"))
        return RunDataInterval();
    if (is("SetDataOrder"))
        return RunKeptValueCommand(CmdDialog::DataOrder, {CFG_DATA_ORDER, false, 4});
    if (is("SetDataFilter"))
        return RunSelfStoringCommand(CmdDialog::DrawFilter, 0x100, NOTIFY_BOTH);
    if (is("SetDataSource"))
        return RunKeptValueCommand(CmdDialog::DataSource, {CFG_DATA_SOURCE, false, 0x80});
    if (is("SetRWL"))
        return RunHotPeriods();
    if (is("SetProduct"))
        return RunProduct();
    // The index plus 2 is the digit that ends the name: Set0To9Div2 passes 2 and Set0To9Div5
    // passes 5. Only the first has a settings-list number; the other three are matched by name.
    static const char* const kPartitionNames[] = {"Set0To9Div2", "Set0To9Div3", "Set0To9Div4", "Set0To9Div5"};
    for (int i = 0; i < 4; ++i)
        if (is(kPartitionNames[i]))
            return RunSelfStoringCommand(CmdDialog::Partitions, kNoReload, NOTIFY_BOTH, i + 2);
    if (is("SetFormulaMode"))
        return RunSelfStoringCommand(CmdDialog::FormulaMode, kNoReload, NOTIFY_SETTINGS);
    if (is("InputData"))
        return RunSelfStoringCommand(CmdDialog::DrawList, 0, NOTIFY_DATA);
    if (is("Help"))
        return Help();
    if (is("KelTest")) {
        DialogRequest request;
        RunDialog(CmdDialog::PrizeTest, request);
        return 1;
    }
    return 0;
}

} // namespace zovcmd
