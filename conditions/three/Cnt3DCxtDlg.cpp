/*
 * Holds the constant texts, key names and layout choice with which the shared three-state dialog
 * is set up here.
 */
#include "conditions/three/Cnt3DCxtDlg.h"

const CCnt3DThreeStateDlg::Member CCnt3DCxtDlg::kMember = {
    8409,
    "重斜跳条件设置",
    251,
    LAYOUT_PLAIN,
    {"重码个数", "斜码个数", "跳码个数"},
    {"重码", "斜码", "跳码"},
    {"TRISIFT_CXT_CNUM", "TRISIFT_CXT_XNUM", "TRISIFT_CXT_TNUM", "TRISIFT_CXT_SINARRANGE",
     "TRISIFT_CXT_GROARRANGE"},
    "ID_3D_CXT_SINARRANGE",
    "重斜跳条件重斜跳单选排列输入选择",
    "重斜跳条件重斜跳组选排列输入选择",
    {"重", "斜", "跳"},
};
