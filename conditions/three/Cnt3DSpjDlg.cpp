/*
 * Supplies the constant table handed to the shared three-state dialog: number, title, count
 * labels, key strings and state names.
 */
#include "conditions/three/Cnt3DSpjDlg.h"

const CCnt3DThreeStateDlg::Member CCnt3DSpjDlg::kMember = {
    8412,
    "升平降条件设置",
    225,
    LAYOUT_NO_STATES,
    {"升码个数", "平码个数", "降码个数"},
    {nullptr, nullptr, nullptr},
    {"TRISIFT_SPJ_SNUM", "TRISIFT_SPJ_PNUM", "TRISIFT_SPJ_JNUM", "TRISIFT_SPJ_SINARRANGE",
     "TRISIFT_SPJ_GROARRANGE"},
    "ID_3D_SPJ_SINARRANGE",
    "升平降条件升平降单选排列输入选择",
    "升平降条件升平降组选排列输入选择",
    {"升", "平", "降"},
};
