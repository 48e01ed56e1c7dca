#pragma once
#include "conditions/three/Cnt3DSixItemDlg.h"

// Settings dialog of the three-class conditions (大中小, 012路): the six item rows of the
// six-item dialog, one row each, and the level tolerance.
class CCnt3DThreeClassDlg : public CCnt3DSixItemDlg {
public:
    struct Member {
        UINT templateId;
        const char* caption;
        short width;
        const char* itemLabels[3];       // 大数个数 ... / 0路个数 ...
        CCnt3DSixItemDlg::Row counts[3]; // rows of items 1-3
        UINT group;
        UINT chooseGroup; // "选" of item 6
        const char* levelCaption;
        bool chartButton; // the "查看图表" button: the chart of items 1-3
        const char* countKeywords[3];
        CCnt3DSixItemDlg::Pad pads[2];
        CCnt3DSixItemDlg::Selection selections[2];
    };
    // Ids shared by both members.
    enum : UINT {
        IDC_SHAPE_A = 9085,
        IDC_SHAPE_B = 9086,
        IDC_SHAPE_C = 9087,
        IDC_CHOOSE_SINGLE = 1220,
        IDC_LEVEL_BOX = 7073,
        IDC_LEVEL_EDIT = 8284,
        IDC_CHART = 3,
    };
    static const Row kShapeRow, kSingleRow, kGroupRow;

    explicit CCnt3DThreeClassDlg(const Member& member);
    static const Shape& ShapeOf(const Member& member);
    static const DialogTemplate& TemplateOf(const Member& member);

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const Member& m_member;
};
