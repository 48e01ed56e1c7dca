/*
 * Holds the data that turns the shared three-class dialog into this one.
 */
#include "conditions/three/Cnt3DDzxDlg.h"

// Labels run from 大 down to 小, and the typed words map to 2, 1 and 0, the same numbering as kWords
// in Cnt3DDzx.cpp.
const CCnt3DThreeClassDlg::Member CCnt3DDzxDlg::kMember = {
    7147,
    "大中小条件设置",
    355,
    {"大数个数", "中数个数", "小数个数"},
    {{7236, 1004, 7582, 7583, 7237}, {7238, 1005, 7584, 7585, 7239}, {7240, 7095, 7586, 7587, 7241}},
    7235,
    1187,
    "本级容错",
    false,
    {"TRISIFT_DZX_DNUM", "TRISIFT_DZX_ZNUM", "TRISIFT_DZX_XNUM"},
    {{"TRISIFT_DZX_SINGLE", {{"大", "2"}, {"中", "1"}, {"小", "0"}, {"*", "*"}, {",", ","}}, nullptr, 3},
     {"TRISIFT_DZX_GROUP",
      {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"*", "*"}, {",", ","}},
      nullptr,
      3}},
    {{"ID_3D_DZX_SINARRANGE", "大中小条件大中小单选排列输入选择", 256},
     {"ID_3D_3STATE_GROARRANGE2", "大中小条件大中小组选排列输入选择", 128}},
};
