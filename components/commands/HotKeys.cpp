// Hot keys of the launcher, chart and picking threads and the quick switches behind them.
#include "components/commands/CommandSet.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConPickWnd.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "platform/Input.h"
#include "platform/Wnd.h"
#include <cstring>

namespace zovcmd {

namespace {

// Control+1 to Control+9: machine number in the low half, ball set in the high half, 0 = all.
const uint32_t kMachineBallKeys[9] = {0x10001, 0x20001, 0x10002, 0x20002, 1, 2, 0x10000, 0x20000, 0};

// The codes of F1 to F12 are consecutive, so callers can subtract VK_F1 to get an index from 0 to
// 11.
bool IsFunctionKey(UINT vk) {
    return vk >= VK_F1 && vk <= VK_F12;
}
// Leaves out '0', which belongs to the interval keys, so subtracting '1' gives an index from 0 to
// 8 into kMachineBallKeys.
bool IsDigitKey(UINT vk) {
    return vk >= '1' && vk <= '9';
}

// Setting stored, then draw data reloaded, then settings-changed before data-changed: the
// opposite order of the settings commands.
void AnnounceKey(unsigned reload) {
    // Uses host and drawData without a check; HotKey tests both before it dispatches a key.
    CZovCmdApp& app = App();
    app.drawData->Reload(reload);
    app.host->NotifySettingsChanged();
    app.host->NotifyDataChanged();
}

} // namespace

// Returns 1 for a key it consumed and 0 otherwise. Without Control only the function keys act;
// with Control they choose the lottery, and the remaining keys adjust settings.
int CCommandSet::HotKey(UINT virtualKey, LPARAM) {
    CZovCmdApp& app = App();
    if (!app.host || !app.config || !app.drawData)
        return 0;
    KeyModifiers mods = app.readModifiers ? app.readModifiers() : KeyModifiers{};
    if (!mods.control) {
        if (!IsFunctionKey(virtualKey))
            return 0;
        int k = int(virtualKey - VK_F1);
        if (mods.shift) {
            // Only two code types exist here: Shift+F1 picks 0 and Shift+F2 picks 1.
            if (k > 1)
                return 0;
            SelectCodeTypeAt(k);
            return 1;
        }
        // F1 asks for index 0 and F12 for 11. The result is ignored, so the key is consumed
        // whatever the switch answers.
        SelectPlayTypeAt(k, FALSE);
        return 1;
    }

    CWaitCursor wait;
    if (IsFunctionKey(virtualKey)) {
        SelectLotteryAt(int(virtualKey - VK_F1));
        return 1;
    }
    if (IsDigitKey(virtualKey) || virtualKey == VK_OEM_3) {
        int digit = virtualKey == VK_OEM_3 ? 0 : int(virtualKey - '0');
        // The digits have two meanings: machine and ball set while that capability is enabled,
        // otherwise the analysis mode, with VK_OEM_3 as 0.
        if (IsEnabled(CMD_CAP_MACHINE_BALL))
            return MachineBallKey(virtualKey);
        SelectAnalysisModeAt(digit, FALSE);
        return 1;
    }
    if (virtualKey == '0' || virtualKey == VK_OEM_PLUS || virtualKey == VK_OEM_MINUS)
        return IntervalKey(virtualKey);
    if (virtualKey == 'Q') {
        ToggleConditionPicking();
        // Returns 0 although the window was toggled, the same answer as for a key that is not
        // handled.
        return 0;
    }
    if (virtualKey == VK_OEM_4 || virtualKey == VK_OEM_6 || virtualKey == VK_OEM_5)
        return StepDataRange(virtualKey);
    return 0;
}

// Control+3 reads entry 2, 0x10002: machine 2 with ball set 1. Pressing the key of the stored
// combination returns before the store, which saves a reload.
int CCommandSet::MachineBallKey(UINT virtualKey) {
    CZovCmdApp& app = App();
    uint32_t value = virtualKey == VK_OEM_3 ? 0 : kMachineBallKeys[virtualKey - '1'];
    uint32_t stored = 0;
    app.config->GetLotteryValue(&stored, CFG_MACHINE_BALL);
    if (stored == value)
        return 1;
    app.config->SetLotteryValue(&value, CFG_MACHINE_BALL);
    AnnounceKey(0x30);
    return 1;
}

// Plus starts at 1 when no interval is active and then counts up. Minus counts down: 2 becomes 1,
// and the next press turns the mode off and leaves the interval at 1.
int CCommandSet::IntervalKey(UINT virtualKey) {
    CZovCmdApp& app = App();
    DataIntervalSetting record{};
    app.config->GetLotteryValue(&record, CFG_DATA_INTERVAL);
    const DataIntervalSetting before = record;
    // A mode above INTERVAL_EVERY_N is left as stored and the key is not consumed.
    if (record.mode > INTERVAL_EVERY_N)
        return 0;
    if (virtualKey == '0') {
        record.mode = INTERVAL_NONE;
    } else if (virtualKey == VK_OEM_MINUS) {
        if (record.mode == INTERVAL_EVERY_N && record.interval > 1)
            record.interval -= 1;
        else
            record.mode = INTERVAL_NONE;
    } else if (record.mode == INTERVAL_EVERY_N) {
        record.interval += 1;
    } else {
        record.mode = INTERVAL_EVERY_N;
        record.interval = 1;
    }
    if (std::memcmp(&record, &before, sizeof record) != 0) {
        app.config->SetLotteryValue(&record, CFG_DATA_INTERVAL);
        AnnounceKey(2);
    }
    return 1;
}

void CCommandSet::ToggleConditionPicking() {
    CZovCmdApp& app = App();
    if (app.config->GetVariantFlags() == 16)
        return;
    auto* window = static_cast<IConPickWnd*>(app.host->GetInterface(HOST_SVC_CONPICKWND));
    if (!window)
        return;
    HWND hwnd = window->GetHwnd();
    // A window without a handle counts as hidden, so it is shown.
    window->Show(hwnd && ::IsWindowVisible(hwnd) ? SW_HIDE : SW_SHOW);
}

int CCommandSet::StepDataRange(UINT virtualKey) {
    CZovCmdApp& app = App();
    DataRangeSetting record{};
    app.config->GetLotteryValue(&record, CFG_DATA_RANGE);
    const DataRangeSetting before = record;
    bool shift = app.readModifiers && app.readModifiers().shift;
    if (virtualKey == VK_OEM_5) {
        // All draws; a count that was active stays remembered, switched off.
        record.mode = RANGE_ALL;
        if (record.exclusion < 0)
            record.exclusion = -record.exclusion;
    } else {
        BOOL forward = virtualKey == VK_OEM_6;
        // In issue mode the end moves alone; with Shift the start moves too and the range slides.
        if (record.mode == RANGE_ISSUES) {
            record.endIssue = StepIssue(record.endIssue, forward);
            if (shift)
                record.startIssue = StepIssue(record.startIssue, forward);
        } else if (!forward) {
            // A negative exclusion is an active count, a positive one is only remembered. Stepping
            // back from a remembered 3 therefore starts at -1, then -2; stepping forward goes from
            // -2 to -1 to 0 and stops.
            record.exclusion = record.exclusion >= 0 ? -1 : record.exclusion - 1;
        } else if (record.exclusion < 0) {
            record.exclusion += 1;
        }
    }
    if (std::memcmp(&record, &before, sizeof record) != 0) {
        app.config->SetLotteryValue(&record, CFG_DATA_RANGE);
        AnnounceKey(1);
    }
    return 1;
}

// Issue 0 stands for the first draw and -1 for the last. Stepping back from 0 gives the first
// draw's real issue number, and stepping forward from -1 stays there.
int CCommandSet::StepIssue(int issue, BOOL forward) {
    IDrawData* data = App().drawData;
    if (!data)
        return issue;
    int count = data->GetDrawCount(DRAW_VIEW_LOTTERY);
    auto issueOf = [&](int index, int fallback) {
        IDrawRecord* record = index >= 0 && index < count ? data->GetDraw(index, DRAW_VIEW_LOTTERY) : nullptr;
        return record ? record->GetIssue() : fallback;
    };
    if (issue == 0)
        return issueOf(forward ? 1 : 0, issue);
    if (issue == -1)
        return forward ? -1 : issueOf(count - 2, issue);
    // Searches from the end. An unknown issue leaves i at -1, so a backward step returns the issue
    // unchanged.
    int i = count - 1;
    for (; i >= 0; --i) {
        IDrawRecord* record = data->GetDraw(i, DRAW_VIEW_LOTTERY);
        if (record && record->GetIssue() == issue)
            break;
    }
    // Reaching the last draw yields -1 instead of its number: with 10 draws, index 7 moves to the
    // issue at 8, while 8 and 9 give -1.
    if (forward)
        return i >= count - 2 ? -1 : issueOf(i + 1, issue);
    return i < 1 ? issue : issueOf(i - 1, issue);
}

} // namespace zovcmd
