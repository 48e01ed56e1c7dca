#pragma once
#include "conditions/three/Cnt3DSixItemDlg.h"

class CCnt3DThreeState;

// Settings dialog of the three-state conditions: the digits now in each state above the six
// item rows. The members differ in the data below.
class CCnt3DThreeStateDlg : public CCnt3DSixItemDlg {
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
    static const Row kRows[7];

    CCnt3DThreeStateDlg(const Member& member, CCnt3DThreeState* condition);

    // The member's shape of the six-item dialog, built once.
    static const Shape& ShapeOf(const Member& member);
    // The member's template, built once and kept for the program's life.
    static const DialogTemplate& TemplateOf(const Member& member);

protected:
    void ShowStateDigits() override;

private:
    const Member& m_member;
    CCnt3DThreeState* m_threeState;
};
