#include "conditions/three/DistancePositionPage.h"

namespace {

struct TextRow {
    ItemRow row;
    const char* caption;
};

const std::vector<TextRow>& PositionRows() {
    static const std::vector<TextRow> rows = {
        {{1,
          ItemRow::TEXT,
          1058,
          {1197, 1202},
          1203,
          1208,
          1213,
          "TRISIFT_DIS_BITDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件百位距离输入选择",
          128},
         "百位距离"},
        {{2,
          ItemRow::TEXT,
          1059,
          {1198, 1187},
          1204,
          1209,
          1214,
          "TRISIFT_DIS_BITDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件十位距离输入选择",
          128},
         "十位距离"},
        {{3,
          ItemRow::TEXT,
          1194,
          {1199, 1188},
          1205,
          1210,
          1215,
          "TRISIFT_DIS_BITDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件个位距离输入选择",
          128},
         "个位距离"},
        {{4,
          ItemRow::TEXT,
          1155,
          {1156, 1228},
          1157,
          1158,
          1159,
          "TRISIFT_DIS_DISSUM",
          0x1B00,
          "ID_3D_0-27",
          "距离条件距离和输入选择",
          256},
         "距离和"},
        {{5,
          ItemRow::TEXT,
          7421,
          {9073, 1229},
          7180,
          7179,
          7181,
          "TRISIFT_DIS_HEDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件合值距离输入选择",
          128},
         "合值距离"},
        {{6,
          ItemRow::TEXT,
          7037,
          {9074, 1230},
          7194,
          7193,
          7195,
          "TRISIFT_DIS_SPANDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件跨度距离输入选择",
          128},
         "跨度距离"},
    };
    return rows;
}

const std::vector<TextRow>& MinMaxRows() {
    static const std::vector<TextRow> rows = {
        {{513,
          ItemRow::TEXT,
          1195,
          {1200, 1189},
          1206,
          1211,
          1216,
          "TRISIFT_DIS_BITDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件最大距离输入选择",
          128},
         "最大距离"},
        {{514,
          ItemRow::TEXT,
          1196,
          {1201, 1190},
          1207,
          1212,
          1217,
          "TRISIFT_DIS_BITDIS",
          0x900,
          "ID_3D_0-9",
          "距离条件最小距离输入选择",
          128},
         "最小距离"},
    };
    return rows;
}

std::vector<ItemRow> ItemRowsOf(const std::vector<TextRow>& rows) {
    std::vector<ItemRow> out;
    for (const TextRow& r : rows)
        out.push_back(r.row);
    return out;
}

DialogTemplate MakeTemplate(UINT id, const std::vector<TextRow>& rows) {
    DialogTemplate t{id, "", 0, 0, 305, 145, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    short top = 10;
    for (const TextRow& r : rows) {
        CItemRows::AddTemplateRow(&t.items, r.row, top, {r.caption, "选", "保留", "排除", "容错"}, t.cx);
        top += 20;
    }
    return t;
}

} // namespace

const DialogTemplate& CDistancePositionPage::Template() {
    static const DialogTemplate t = MakeTemplate(IDD, PositionRows());
    return t;
}

CDistancePositionPage::CDistancePositionPage(CWnd* parent)
    : CConditionPage(Template(), ItemRowsOf(PositionRows()), parent) {}

const DialogTemplate& CDistanceMinMaxPage::Template() {
    static const DialogTemplate t = MakeTemplate(IDD, MinMaxRows());
    return t;
}

CDistanceMinMaxPage::CDistanceMinMaxPage(CWnd* parent)
    : CConditionPage(Template(), ItemRowsOf(MinMaxRows()), parent) {}
