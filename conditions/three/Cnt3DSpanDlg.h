#pragma once
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"

// Settings dialog 7142 "跨度条件设置": three class pairs chosen by radio (always kept), the
// 012路 and 大中小 boxes with 保留/排除, the span values with "选", and the level tolerance.
class CCnt3DSpanDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDC_GROUP = 7188,
        IDC_SPAN_EDIT = 7461,
        IDC_CHOOSE = 1149,
        IDC_LEVEL_BOX = 1092,
        IDC_LEVEL_EDIT = 1093,
    };
    // Item id's controls: on box, class controls in data order, 保留/排除 (0: none), 容错.
    struct Row {
        UINT on;
        UINT classes[3];
        UINT keep, exclude, tolerance;
    };
    static const Row kRows[7];

    CCnt3DSpanDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    void UpdateControls();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static int ClassCount(int id) { return id <= 3 ? 2 : id <= 5 ? 3 : 0; }
    CButton* ClassControl(int id, int i) {
        return id <= 3 ? static_cast<CButton*>(&m_radios[id][i]) : &m_boxes[id][i];
    }
    void OnChoose();

    CBaseGroupBox m_group;
    CBaseCheckBox m_on[7], m_tolerance[7], m_boxes[7][3];
    CBaseRadioButton m_radios[4][2], m_keep[7], m_exclude[7];
    CBaseEdit m_span;
    CBaseButton m_choose;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
