/*
 * Describes the big, middle and small number condition as two constant tables and hands them to
 * shared code: kDesign goes to the CBallCount base and kDialog to the settings dialog that Edit
 * runs.
 */
#include "conditions/ball1/CntSSDzx.h"
#include "conditions/ball1/BallCountDlg.h"

namespace {

const CBallCount::Design kDesign = {
    CBallCondition::ZONE3,
    3,
    {{1, CBallCount::COUNT, 2},
     {2, CBallCount::COUNT, 1},
     {3, CBallCount::COUNT, 0},
     {4, CBallCount::COMBINE, 0},
     {5, CBallCount::ARRANGE, 0},
     {6, CBallCount::SHAPE, 0}},
    6,
    {"小", "中", "大"},
    true,
    true,
    nullptr,
    {2, 1, 0},
    true,
};

// Both tables number the parts 1 to 6, though 6 stands before 4 and 5 here. Part 1 is 大数个数 in this
// table and refers to class 2 in kDesign, where name 2 is 大, so change both tables together.
const CBallCountDlg::Member kDialog = {
    7147,
    "大中小条件设置",
    CBallCountDlg::ZONE3,
    {
        {1, CBallCountDlg::COUNT_EDIT, 7236, 7110, 7582, 7583, 7237, "大数个数", "BALLSIFT_DZX_DNUM", 0},
        {2, CBallCountDlg::COUNT_EDIT, 7238, 7111, 7584, 7585, 7239, "中数个数", "BALLSIFT_DZX_ZNUM", 0},
        {3, CBallCountDlg::COUNT_EDIT, 7240, 7112, 7586, 7587, 7241, "小数个数", "BALLSIFT_DZX_XNUM", 0},
        {6, CBallCountDlg::SHAPE_BOXES, 3181, 0, 3178, 3179, 3180, "形态", nullptr, 0},
        {4, CBallCountDlg::COMBINE_EDIT, 7591, 7093, 7592, 7094, 7092, "大中小组合",
         "BALLSIFT_DZX_GROARRANGE", 3},
        {5, CBallCountDlg::ARRANGE_EDIT, 3140, 3141, 3142, 3143, 3144, "大中小排列",
         "BALLSIFT_DZX_SINARRANGE", 3170},
    },
    6,
    {{"大", "2"}, {"中", "1"}, {"小", "0"}},
    3,
    {3175, 3176, 3177},
    false,
};

} // namespace

CCntSSDzx::CCntSSDzx() : CBallCount(FCID, "ICntSSDzx", kDesign) {}

int CCntSSDzx::Edit() {
    CBallCountDlg dlg(kDialog);
    return RunDialog(dlg);
}
