#pragma once
#include "tools/three/ToolDialog.h"
#include <cstdint>
#include <string>
#include <vector>

class IZovGridCtrl;

#pragma pack(push, 1)
// Configuration item 4500, 64 bytes.
struct BettingGuideSettings {
    int32_t type = 0; // 0 单选, 1 组三, 2 组六
    int32_t prizes[3] = {1040, 346, 173};
    int32_t days = 30;
    int32_t tickets = 1;  // at multiple 1
    int32_t multiple = 1; // starting multiple
    int32_t stopLoss = 10000;
    int32_t rule = 0; // 0 profit rate, 1 fixed profit, 2 growing profit, 3 by days
    uint8_t reserved1[4] = {};
    double rate = 10.0; // percent
    int32_t fixedProfit = 100;
    int32_t growth = 10;
    int32_t stepDays = 3;
    uint8_t reserved2[4] = {};
};
struct BettingPlanRow {
    int32_t day, tickets, multiple, cost, total, prize, net, zero;
    double rate; // percent
};
#pragma pack(pop)
static_assert(sizeof(BettingGuideSettings) == 64);
static_assert(sizeof(BettingPlanRow) == 40);

// The schedule of the settings; false when a rule could not reach its target within 100000000
// tickets on a day (the rows before that day are kept).
bool PlanSchedule(const BettingGuideSettings& s, std::vector<BettingPlanRow>& rows);
// The date of day index (0 = the start) as "%d-%02d-%02d", stepping by calendar days.
std::string PlanDate(int year, int month, int day, int index);

// "投注指南" (80): a betting schedule for a fixed set of tickets until it wins.
class CBettingGuideDlg : public CToolDialog {
public:
    enum : UINT {
        IDD = 5000,
        IDC_CLOSE = 5000,
        IDC_OPTIONS_GROUP = 5001,
        IDC_RULE_GROUP = 5002,
        IDC_EXPORT = 5003,
        IDC_LIST = 5004,
        IDC_TYPE = 5005,
        IDC_PRIZE = 5006,
        IDC_DAYS = 5007,
        IDC_TICKETS = 5008,
        IDC_MULTIPLE = 5009,
        IDC_STOP_LOSS = 5010,
        IDC_RULE_RATE = 5011,
        IDC_RATE = 5012,
        IDC_RULE_FIXED = 5013,
        IDC_RULE_DAYS = 5014,
        IDC_RULE_GROWTH = 5015,
        IDC_FIXED = 5016,
        IDC_GROWTH = 5017,
        IDC_STEP_DAYS = 5018,
        IDC_GRID = 5031,
        IDC_START_DATE = 5087,
    };
    explicit CBettingGuideDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnList();
    const std::vector<BettingPlanRow>& Rows() const { return m_rows; }
    const BettingGuideSettings& Settings() const { return m_settings; }
    IZovGridCtrl* Grid() const { return m_grid; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void EnableModeEdits();
    void FillGrid();
    int ReadInt(UINT id, int lo, int hi, const char* message);

    BettingGuideSettings m_settings;
    std::vector<BettingPlanRow> m_rows;
    IZovGridCtrl* m_grid = nullptr;
    std::vector<std::pair<HWND, CPoint>> m_lower; // the lower controls' places relative to group 5001
    bool m_ready = false;
};
