/*
 * Describes the 012 road condition in two constant tables and leaves the work to shared classes.
 * The constructor gives kDesign to CBallCount, and Edit builds a CBallCountDlg from kDialog and
 * passes it to RunDialog.
 */
#include "conditions/ball1/CntSS012.h"
#include "conditions/ball1/BallCountDlg.h"

namespace {

// Items 1 to 3 count the classes 0, 1 and 2, so the item id is the class plus one.
const CBallCount::Design kDesign = {
    CBallCondition::MOD3,
    3,
    {{1, CBallCount::COUNT, 0},
     {2, CBallCount::COUNT, 1},
     {3, CBallCount::COUNT, 2},
     {4, CBallCount::ARRANGE, 0},
     {5, CBallCount::COMBINE, 0},
     {6, CBallCount::SHAPE, 0}},
    6,
    {"0", "1", "2"},
    false,
    false,
    nullptr,
    {0, 1, 2},
    false,
};

// The rows stand in a different order from kDesign (6 and 5 come before 4), so the item ids have
// to agree between the tables.
const CBallCountDlg::Member kDialog = {
    7150,
    "012路条件设置",
    CBallCountDlg::MOD3,
    {
        {1, CBallCountDlg::COUNT_EDIT, 7282, 7095, 7083, 7084, 7289, "0路个数", "BALLSIFT_012_0NUM", 0},
        {2, CBallCountDlg::COUNT_EDIT, 7283, 7096, 7085, 7086, 7299, "1路个数", "BALLSIFT_012_1NUM", 0},
        {3, CBallCountDlg::COUNT_EDIT, 7284, 7097, 7087, 7088, 7298, "2路个数", "BALLSIFT_012_2NUM", 0},
        {6, CBallCountDlg::SHAPE_BOXES, 3181, 0, 3178, 3179, 3180, "形态", nullptr, 0},
        {5, CBallCountDlg::COMBINE_EDIT, 7591, 7093, 7592, 7094, 7092, "012路组合", "BALLSIFT_012_GROARRANGE",
         4},
        {4, CBallCountDlg::ARRANGE_EDIT, 3140, 3141, 3142, 3143, 3144, "012路排列", "BALLSIFT_012_SINARRANGE",
         3170},
    },
    6,
    {{"0", "0"}, {"1", "1"}, {"2", "2"}},
    3,
    {3175, 3176, 3177},
    true,
};

} // namespace

CCntSS012::CCntSS012() : CBallCount(FCID, "ICntSS012", kDesign) {}

int CCntSS012::Edit() {
    CBallCountDlg dlg(kDialog);
    return RunDialog(dlg);
}
