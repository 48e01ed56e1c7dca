#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"

// Settings dialog 7186 "类型条件设置": 类型 (item 1, eight boxes with the 组三 and 组六 options),
// 变换类型 (item 2, eight boxes) and 连码 (item 3, 二连码 / 非二连码).
class CCnt3DGenreDlg : public CBaseConditionDlg {
public:
    enum : UINT { IDD = 7186, IDC_LEVEL_BOX = 1092, IDC_LEVEL_EDIT = 1093, IDC_GROUP = 1003 };
    CCnt3DGenreDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    void UpdateControls();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CItemRows m_rows;
    CBaseGroupBox m_group;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
