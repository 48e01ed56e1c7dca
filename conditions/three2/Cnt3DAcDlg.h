#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"

// Settings dialog of the AC value condition: one row (AC值, the values -1, 0, 1, 保留/排除 and a
// 容错 box that shows the stored state but is never enabled); no level tolerance.
class CCnt3DAcDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 7146,
        IDC_GROUP = 1026,
        IDC_AC = 1139,
        IDC_MINUS1 = 1117,
        IDC_ZERO = 1118,
        IDC_ONE = 1119,
        IDC_KEEP = 1019,
        IDC_EXCLUDE = 1020,
        IDC_TOLERANCE = 1140,
        IDC_LEVEL_BOX = 1016,
        IDC_LEVEL_EDIT = 1017,
    };
    CCnt3DAcDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyEnabling();

    CItemRows m_rows;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
