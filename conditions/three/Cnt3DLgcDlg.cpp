/*
 * Describes the 邻孤传 dialog as data for the shared three-state dialog.
 */
#include "conditions/three/Cnt3DLgcDlg.h"

// The lists keep the order 邻, 孤, 传, as in CCnt3DLgc::kMember.
const CCnt3DThreeStateDlg::Member CCnt3DLgcDlg::kMember = {
    7148,
    "邻孤传条件设置",
    249,
    LAYOUT_SHIFTED,
    {"邻码个数", "孤码个数", "传码个数"},
    {"邻码", "孤码", "传码"},
    {"TRISIFT_LGC_LNUM", "TRISIFT_LGC_GNUM", "TRISIFT_LGC_CNUM", "TRISIFT_LGC_SINARRANGE",
     "TRISIFT_LGC_GROARRANGE"},
    "ID_3D_LGC_SINARRANGE",
    "邻孤传条件邻孤传单选排列输入选择",
    "邻孤传条件邻孤传组选排列输入选择",
    {"邻", "孤", "传"},
};
