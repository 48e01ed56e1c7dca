#pragma once
#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include <vector>

class IDrawData;

namespace zovcmd {

// Replays a fixed betting rule over the analysis view (template 10004): bet on the draw after
// one whose first two numbers are both even, stop after the first miss until it happens again.
class CPrizeTestDlg : public CDialog {
public:
    enum : UINT { IDD = 10004, IDC_LIST = 6000, IDC_NOTE = 10054 };
    enum { kMultiple = 10, kStakePerUnit = 50, kWinPerUnit = 100 };
    explicit CPrizeTestDlg(IDrawData* data, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // One row of the rule: what was bet and won on a draw.
    struct Step {
        bool hit = false;
        int missRun = 0;      // 0 on a hit, else the draws without it so far
        bool unlucky = false; // a hit that was not bet on
        int stake = 0, win = 0, accumulated = 0, profit = 0;
    };
    // The rule over hits in draw order.
    static std::vector<Step> Simulate(const std::vector<bool>& hits);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CString note;

private:
    void Fill(bool wholeValue);

    IDrawData* m_data;
    CListCtrl m_list;
};

} // namespace zovcmd
