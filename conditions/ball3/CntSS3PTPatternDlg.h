#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <string>

// The settings dialog of the five draw-pattern conditions: three state counts, the group pattern
// (three-number lotteries only), the single and group arrangements; titles, captions, pad
// keywords and the line of the numbers' states for the coming draw follow the condition.
class CCntSS3PTPatternDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 2007,
        IDC_STATES = 2005,
        IDC_GROUP = 2006,
        IDC_LEVEL_BOX2 = 2001,
        IDC_LEVEL_EDIT2 = 2000
    };
    CCntSS3PTPatternDlg();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    WORD Fcid() const;
    void OpenPad(UINT edit);
    CItemRows m_items;
    CBaseGroupBox m_group;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    std::string m_prefix;
};
