/*
 * Describes the spacing dialog as one table and leaves the behaviour to CRowConditionDlg. Each
 * kRows entry becomes an ItemRow with its control texts in TableRows. Both the dialog template and
 * the rows handed to the base class come from that list, so control ids and layout cannot drift
 * apart.
 */
#include "conditions/three2/Cnt3DSpaceDlg.h"

namespace {

// One line of the dialog: the condition's item id, the ids of its six controls, and the texts,
// value range and buffer size that go into its ItemRow. The item must be an id that
// CCnt3DSpace::Served accepts.
struct SpaceRow {
    int item;
    UINT check, edit, choose, keep, exclude, tolerance;
    const char* caption;
    const char* keyword;
    int low, high;
    const char* key;
    const char* title;
    int buffer;
};

const SpaceRow kRows[13] = {
    {1, 1027, 1028, 1309, 1039, 1040, 1051, "单选间距", "TRISIFT2_SPACE_SINSPACE", 3, 18, "ID_3D_3-18",
     "间距条件单选间距输入选择", 256},
    {7, 1088, 1087, 1321, 1089, 1090, 1091, "单选间距尾数", "TRISIFT2_SPACE_SINSPACETAIL", 0, 9, "ID_3D_0-9",
     "间距条件单选间距尾数输入选择", 128},
    {2, 1029, 1034, 1310, 1041, 1042, 1052, "单选首间距", "TRISIFT2_SPACE_SINHEAD", 0, 9, "ID_3D_0-9",
     "间距条件单选首间距输入选择", 128},
    {3, 1030, 1035, 1311, 1043, 1044, 1053, "单选尾间距", "TRISIFT2_SPACE_SINTAIL", 0, 9, "ID_3D_0-9",
     "间距条件单选尾间距输入选择", 128},
    {4, 1031, 1036, 1314, 1045, 1046, 1054, "单选第一间距", "TRISIFT2_SPACE_SINFIRST", 0, 18, "ID_3D_0-18",
     "间距条件单选第一间距输入选择", 256},
    {5, 1032, 1037, 1312, 1047, 1050, 1055, "单选第二间距", "TRISIFT2_SPACE_SINSECOND", 0, 9, "ID_3D_0-9",
     "间距条件单选第二间距输入选择", 128},
    {6, 1033, 1038, 1313, 1048, 1049, 1056, "单选第三间距", "TRISIFT2_SPACE_SINTHIRD", 0, 9, "ID_3D_0-9",
     "间距条件单选第三间距输入选择", 128},
    {257, 1057, 1061, 1315, 1058, 1059, 1060, "组选间距", "TRISIFT2_SPACE_GROSPACE", 3, 9, "ID_3D_3-9",
     "间距条件组选间距输入选择", 128},
    {258, 1062, 1083, 1316, 1063, 1065, 1064, "组选首间距", "TRISIFT2_SPACE_GROHEAD", 0, 9, "ID_3D_0-9",
     "间距条件组选首间距输入选择", 128},
    {259, 1077, 1084, 1317, 1066, 1068, 1067, "组选尾间距", "TRISIFT2_SPACE_GROTAIL", 0, 9, "ID_3D_0-9",
     "间距条件组选尾间距输入选择", 128},
    {260, 1078, 1082, 1320, 1079, 1080, 1081, "组选第一间距", "TRISIFT2_SPACE_GROFIRST", 0, 9, "ID_3D_0-9",
     "间距条组选第一间距输入选择", 128},
    {261, 1069, 1085, 1318, 1070, 1072, 1071, "组选第二间距", "TRISIFT2_SPACE_GROSECOND", 0, 9, "ID_3D_0-9",
     "间距条件组选第二间距输入选择", 128},
    {262, 1073, 1086, 1319, 1074, 1076, 1075, "组选第三间距", "TRISIFT2_SPACE_GROTHIRD", 0, 9, "ID_3D_0-9",
     "间距条件组选第三间距输入选择", 128},
};

const std::vector<tri2::RowText>& TableRows() {
    static const std::vector<tri2::RowText> rows = [] {
        std::vector<tri2::RowText> out;
        for (const SpaceRow& s : kRows) {
            // The edit has to stay first in the value ids, because PageTemplate finds it as
            // values[0]. The range is packed with the high bound in the upper byte: 3 to 18
            // becomes 18 << 8 | 3 = 4611.
            ItemRow r{s.item,    ItemRow::TEXT, s.check,   {s.edit, s.choose},  s.keep,
                      s.exclude, s.tolerance,   s.keyword, s.high << 8 | s.low, s.key,
                      s.title,   s.buffer};
            // A cancelled selection leaves the edit as it was, a long text uncut.
            r.selectionOnChangeOnly = true;
            // A height of 19 exceeds 16, so PageTemplate turns the edit into a multi-line one 15
            // units high. The separating line hangs on item 6 because that row ends the direct
            // block; moving the row in kRows moves the line too.
            out.push_back({r, {s.caption, "选", "保留", "排除", "容错"}, 19, s.item == 6});
        }
        return out;
    }();
    return rows;
}

} // namespace

const DialogTemplate& CCnt3DSpaceDlg::Template() {
    static const DialogTemplate t = CRowConditionDlg::Template(IDD, "间距条件设置", 345, TableRows(), 40, 64);
    return t;
}

CCnt3DSpaceDlg::CCnt3DSpaceDlg(CWnd* parent)
    : CRowConditionDlg(Template(), tri2::RowsOf(TableRows()), parent) {}
