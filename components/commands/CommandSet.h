#pragma once
#include "interfaces/IZovCmd.h"
#include "platform/Types.h"

struct LotteryDescription;

namespace zovcmd {

// IZovCmd. An object holds nothing but its operations: all state is the module's (App()), so
// every object of the process sees the same host, services and settings.
class CCommandSet : public IZovCmd {
public:
    CCommandSet() = default;
    ~CCommandSet() override = default;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, LotteryInfo* buffer) override;
    void ApplyAnalysisSettings() override;
    int FillCommandList(CListCtrl* list) override;
    int RunListItem(CListCtrl* list, int row) override;
    intptr_t RunCommand(const char* name, intptr_t param) override;
    int HotKey(UINT virtualKey, LPARAM keyData) override;
    int IsEnabled(int capability) override;

    // The four switches shared by the selection commands and the hot keys. 1 when done or
    // nothing was to be done; the lottery switch gives 0 for a refused index.
    int SelectLotteryAt(int index);
    int SelectCodeTypeAt(int part);
    int SelectPlayTypeAt(int index, BOOL force);
    int SelectAnalysisModeAt(int index, BOOL force);

    // Hot-key helpers.
    int StepDataRange(UINT virtualKey);
    int StepIssue(int issue, BOOL forward);

private:
    // The switches themselves: now false hands the switch to the host, which runs it again with
    // now true once no dialog is open beneath it.
    int SwitchLottery(int index, bool now);
    int SwitchCodeType(int part, bool now);
    int SwitchPlayType(int index, BOOL force, bool now);
    int SwitchAnalysisMode(int index, BOOL force, bool now);
    int RunSettingsCommand(int number, const char* name);
    int MachineBallKey(UINT virtualKey);
    int IntervalKey(UINT virtualKey);
    void ToggleConditionPicking();
    int Help();
};

} // namespace zovcmd
