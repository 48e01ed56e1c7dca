/*
 * Sets up the prime/composite condition through two constant tables: kDesign goes to the
 * CBallCount base at construction, kDialog to the dialog that Edit runs.
 */
#include "conditions/ball1/CntSSPrimeHe.h"
#include "conditions/ball1/BallCountDlg.h"

namespace {

const CBallCount::Design kDesign = {
    CBallCondition::PRIME,
    2,
    {{1, CBallCount::COUNT, 1}, {2, CBallCount::ARRANGE, 0}},
    2,
    {"合", "质", ""},
    true,
    true,
    "合,质",
    {0, 0, 0},
    false,
};

// The digits paired with the names must equal the class positions in kDesign: 合 is 0 and 质 is 1.
const CBallCountDlg::Member kDialog = {
    3005,
    "质合条件设置",
    CBallCountDlg::TWO_STATE,
    {
        {1, CBallCountDlg::COUNT_EDIT, 3156, 3157, 3158, 3159, 3160, "质数个数", "BALLSIFT_PRIMEHE_NUM", 0},
        {2, CBallCountDlg::ARRANGE_EDIT, 3140, 3141, 3142, 3143, 3144, "质合排列", "BALLSIFT_PRIMEHE_RANK",
         3},
    },
    2,
    {{"质", "1"}, {"合", "0"}},
    2,
    {0, 0, 0},
    false,
};

} // namespace

CCntSSPrimeHe::CCntSSPrimeHe() : CBallCount(FCID, "ICntSSPrimeHe", kDesign) {}

int CCntSSPrimeHe::Edit() {
    CBallCountDlg dlg(kDialog);
    return RunDialog(dlg);
}
