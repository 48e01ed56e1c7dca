/*
 * Describes the 质合 dialog as data for the shared two-state dialog.
 */
#include "conditions/three/Cnt3DPrimeHeDlg.h"

// There is no third item here: its caption is null and its control group empty.
const CCnt3DTwoStateDlg::Member CCnt3DPrimeHeDlg::kMember = {
    7143,
    "质合条件设置",
    101,
    {"质数个数", "质合排列", nullptr},
    {{}, {7194, 7085, 7083, 7084, 7195}, {7078, 7082, 7079, 7080, 7081}, {}},
    1188,
    {0, 0, 0},
    7073,
    8284,
    7189,
    "TRISIFT_PRIMEHE_PRIMENUM",
    {"TRISIFT_PRIMEHE_ARRANGE", {{"质", "1"}, {"合", "0"}, {"*", "*"}, {",", ","}}, ",", 3},
    "ID_3D_PRIMEHE_ARRANGE",
    "质合条件质合排列输入选择",
};
