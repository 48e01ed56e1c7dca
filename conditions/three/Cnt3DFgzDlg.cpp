/*
 * Holds the captions and state words for the shared three-state dialog, in the order
 * CCnt3DFgz::kMember uses: 复, 隔, 中.
 */
#include "conditions/three/Cnt3DFgzDlg.h"

const CCnt3DThreeStateDlg::Member CCnt3DFgzDlg::kMember = {
    7151,
    "复隔中条件设置",
    251,
    LAYOUT_PLAIN,
    {"复码个数", "隔码个数", "中码个数"},
    {"复码", "隔码", "中码"},
    {"TRISIFT_FGZ_FNUM", "TRISIFT_FGZ_GNUM", "TRISIFT_FGZ_ZNUM", "TRISIFT_FGZ_SINARRANGE",
     "TRISIFT_FGZ_GROARRANGE"},
    "ID_3D_FGZ_SINARRANGE",
    "复隔中条件复隔中单选排列输入选择",
    "复隔中条件复隔中组选排列输入选择",
    {"复", "隔", "中"},
};
