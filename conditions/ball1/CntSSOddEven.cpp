/*
 * Sets up the odd/even condition through two constant tables: kDesign goes to the CBallCount base
 * at construction, kDialog to the dialog that Edit runs.
 */
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/BallCountDlg.h"

namespace {

const CBallCount::Design kDesign = {
    CBallCondition::PARITY,
    2,
    {{1, CBallCount::COUNT, 1}, {2, CBallCount::ARRANGE, 0}},
    2,
    {"偶", "奇", ""},
    true,
    true,
    "偶,奇",
    {0, 0, 0},
    false,
};

// The digits paired with the names must equal the class positions in kDesign: 偶 is 0 and 奇 is 1.
const CBallCountDlg::Member kDialog = {
    7135,
    "奇偶条件设置",
    CBallCountDlg::TWO_STATE,
    {
        {1, CBallCountDlg::COUNT_EDIT, 3151, 3152, 3153, 3154, 3155, "奇数个数", "BALLSIFT_ODDEVEN_ODDNUM",
         0},
        {2, CBallCountDlg::ARRANGE_EDIT, 3140, 3141, 3142, 3143, 3144, "奇偶排列", "BALLSIFT_ODDEVEN_ARRANGE",
         3},
    },
    2,
    {{"奇", "1"}, {"偶", "0"}},
    2,
    {0, 0, 0},
    false,
};

} // namespace

CCntSSOddEven::CCntSSOddEven() : CBallCount(FCID, "ICntSSOddEven", kDesign) {}

int CCntSSOddEven::Edit() {
    CBallCountDlg dlg(kDialog);
    return RunDialog(dlg);
}
