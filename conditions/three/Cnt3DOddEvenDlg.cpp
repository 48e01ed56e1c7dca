/*
 * Describes the 奇偶 dialog as data for the shared two-state dialog.
 */
#include "conditions/three/Cnt3DOddEvenDlg.h"

// The empty first control group makes groups 1 to 3 line up with the three captions.
const CCnt3DTwoStateDlg::Member CCnt3DOddEvenDlg::kMember = {
    7135,
    "奇偶条件设置",
    115,
    {"奇数个数", "奇偶排列", "奇偶连"},
    {{}, {7088, 1002, 7578, 7579, 7076}, {7078, 7082, 7079, 7080, 7081}, {7083, 0, 7084, 7085, 7086}},
    1188,
    {7091, 7087, 7090},
    1092,
    1093,
    7328,
    "TRISIFT_ODDEVEN_ODDNUM",
    {"TRISIFT_ODDEVEN_ARRANGE", {{"奇", "1"}, {"偶", "0"}, {"*", "*"}, {",", ","}}, ",", 0},
    "ID_3D_ODDEVEN_ARRANGE",
    "奇偶条件奇偶排列输入选择",
};
