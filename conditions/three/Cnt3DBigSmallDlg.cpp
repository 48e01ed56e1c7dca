/*
 * Holds the constant table that turns the shared two-state dialog into the 大小 one, including the
 * translation of 大 to 1 and 小 to 0.
 */
#include "conditions/three/Cnt3DBigSmallDlg.h"

const CCnt3DTwoStateDlg::Member CCnt3DBigSmallDlg::kMember = {
    7140,
    "大小条件设置",
    101,
    {"大数个数", "大小排列", nullptr},
    {{}, {7129, 7083, 7580, 7581, 7134}, {1094, 1098, 1095, 1096, 1097}, {}},
    1188,
    {0, 0, 0},
    1092,
    1093,
    1003,
    "TRISIFT_BIGSMALL_BIGNUM",
    {"TRISIFT_BIGSMALL_ARRANGE", {{"大", "1"}, {"小", "0"}, {"*", "*"}, {",", ","}}, nullptr, 3},
    "ID_3D_BIGSMALL_ARRANGE",
    "大小条件大小排列输入选择",
};
