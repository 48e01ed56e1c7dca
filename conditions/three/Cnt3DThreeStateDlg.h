#pragma once
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"

class CCnt3DThreeState;

// Settings dialog of the three-state conditions: the digits now in each state, six item rows
// (on, value, 保留/排除, 容错) and the level tolerance. The members differ in the data below.
class CCnt3DThreeStateDlg : public CBaseConditionDlg {
public:
    enum Layout {
        LAYOUT_PLAIN = 1,     // 8409, 7151
        LAYOUT_SHIFTED = 2,   // 7148: the bottom row 3 units right
        LAYOUT_TALL = 3,      // 7144: a taller frame and bottom row
        LAYOUT_NO_STATES = 4, // 8412: no state boxes, every row 25 units higher
    };
    struct Member {
        UINT templateId;
        const char* caption;
        short height;
        Layout layout;
        const char* itemLabels[3];  // 重码个数 ...
        const char* stateLabels[3]; // 重码 ... (none for LAYOUT_NO_STATES)
        const char* keywords[5];    // of 1110, 1029, 1030, 1122, 1127
        const char* singleKey;      // input selection of 1122
        const char* singleTitle;
        const char* groupTitle; // of 1127, key "ID_3D_3STATE_GROARRANGE"
        const char* padKeys[3]; // captions typing 0, 1, 2 on 1122's pad
    };
    // Control ids, as the settings of every member name them.
    enum : UINT {
        IDC_GROUP = 1003,
        IDC_STATE0 = 1108,
        IDC_STATE1 = 9090,
        IDC_STATE2 = 9099,
        IDC_SHAPE_A = 1115,
        IDC_SHAPE_B = 1116,
        IDC_SHAPE_C = 1117,
        IDC_CHOOSE_SINGLE = 1232,
        IDC_CHOOSE_GROUP = 1233,
        IDC_LEVEL_BOX = 1092,
        IDC_LEVEL_EDIT = 1093,
    };
    // The controls of item id (1-6): on box, value edit (0 for item 4), 保留, 排除, 容错.
    struct Row {
        UINT on, value, keep, exclude, tolerance;
    };
    static const Row kRows[7];

    CCnt3DThreeStateDlg(const Member& member, CCnt3DThreeState* condition);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    void ShowStateDigits();
    void UpdateControls();
    void OnKeepExclude(UINT id);
    void OnChooseArrangement(UINT id);
    LRESULT OnInputHelper(WPARAM id, LPARAM);

    // The member's template, built once and kept for the program's life.
    static const DialogTemplate& TemplateOf(const Member& member);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CWnd* Control(UINT id);

    const Member& m_member;
    CCnt3DThreeState* m_threeState;
    CBaseGroupBox m_group;
    CBaseEdit m_states[3];
    CBaseCheckBox m_on[7], m_tolerance[7], m_shapes[3];
    CBaseRadioButton m_keep[7], m_exclude[7];
    CBaseEdit m_values[7];
    CBaseButton m_choose[2];
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
