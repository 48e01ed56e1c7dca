/*
 * Holds the data that fits the shared three-state dialog to this condition; its lists keep the
 * order 热, 温, 冷.
 */
#include "conditions/three/Cnt3DRwlDlg.h"

const CCnt3DThreeStateDlg::Member CCnt3DRwlDlg::kMember = {
    7144,
    "热温冷条件设置",
    255,
    LAYOUT_TALL,
    {"热码个数", "温码个数", "冷码个数"},
    {"热码", "温码", "冷码"},
    {"TRISIFT_RWL_RNUM", "TRISIFT_RWL_WNUM", "TRISIFT_RWL_LNUM", "TRISIFT_RWL_SINARRANGE",
     "TRISIFT_RWL_GROARRANGE"},
    "ID_3D_RWL_SINARRANGE",
    "热温冷条件热温冷单选排列输入选择",
    "热温冷条件热温冷组选排列输入选择",
    {"热", "温", "冷"},
};
