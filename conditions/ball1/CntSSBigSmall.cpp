/*
 * Sets up the 大/小 condition from two constant tables, kDesign for the CBallCount base and kDialog
 * for the dialog that Edit runs.
 */
#include "conditions/ball1/CntSSBigSmall.h"
#include "conditions/ball1/BallCountDlg.h"

namespace {

// Item 1 counts class 1, which is 大 in the word list.
const CBallCount::Design kDesign = {
    CBallCondition::BIGSMALL,
    2,
    {{1, CBallCount::COUNT, 1}, {2, CBallCount::ARRANGE, 0}},
    2,
    {"小", "大", ""},
    true,
    true,
    "小,大",
    {0, 0, 0},
    false,
};

// The keys list 大 first, yet type the class digits 1 and 0.
const CBallCountDlg::Member kDialog = {
    3000,
    "大小条件设置",
    CBallCountDlg::BIG_SMALL,
    {
        {1, CBallCountDlg::COUNT_EDIT, 3145, 3146, 3147, 3148, 3149, "大数个数", "BALLSIFT_BIGSMALL_BIGNUM",
         0},
        {2, CBallCountDlg::ARRANGE_EDIT, 3140, 3141, 3142, 3143, 3144, "大小排列",
         "BALLSIFT_BIGSMALL_ARRANGE", 3},
    },
    2,
    {{"大", "1"}, {"小", "0"}},
    2,
    {0, 0, 0},
    false,
};

} // namespace

CCntSSBigSmall::CCntSSBigSmall() : CBallCount(FCID, "ICntSSBigSmall", kDesign) {}

int CCntSSBigSmall::Edit() {
    CBallCountDlg dlg(kDialog);
    return RunDialog(dlg);
}
