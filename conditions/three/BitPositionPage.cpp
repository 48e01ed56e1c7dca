/*
 * Describes the by-position page once as a list of rows and derives both halves of the dialog from
 * it. PositionRows gives the control ids and kinds, MakeTemplate walks the same rows to lay the
 * controls out, and the constructor hands template and rows to CConditionPage. The sumTail flag
 * must be the same for both, otherwise rows would name controls that the template does not
 * contain.
 */
#include "conditions/three/BitPositionPage.h"
#include "platform/Controls.h"

namespace {

// Attributes 1-11: the value controls in the order of the item's data bytes (byte 1 of 升平降
// is 1072 "平码", though 1071 "降码" lies between in id order).
std::vector<ItemRow> PositionRows(bool sumTail) {
    std::vector<ItemRow> rows = {
        {1, ItemRow::TWO_CLASS, 1046, {1051, 1052}, 0, 0, 1089},
        {2, ItemRow::TWO_CLASS, 1047, {1053, 1054}, 0, 0, 1090},
        {3, ItemRow::TWO_CLASS, 1048, {1055, UINT(sumTail ? 1154 : 1056)}, 0, 0, 1091},
        {4, ItemRow::THREE_VALUES, 1049, {1057, 1058, 1059}, 1063, 1065, 1067},
        {5, ItemRow::THREE_VALUES, 1050, {1060, 1061, 1062}, 1064, 1066, 1068},
        {6,
         ItemRow::TEXT,
         1038,
         {1039, 1149},
         1043,
         1044,
         1045,
         sumTail ? "TRISIFT_SUMHE_HE" : "TRISIFT_BIT_NUM",
         0x900,
         "ID_3D_0-9",
         sumTail ? "和值条件合值数字输入选择" : "按位条件按位数字输入选择",
         128},
    };
    if (!sumTail) {
        rows.push_back({7, ItemRow::THREE_VALUES, 1069, {1070, 1072, 1071}, 1073, 1074, 1075});
        rows.push_back({8, ItemRow::THREE_VALUES, 1076, {1077, 1079, 1246}, 1080, 1081, 1082});
        rows.push_back({9, ItemRow::THREE_VALUES, 1083, {1084, 1086, 1085}, 1087, 1088, 1092});
        rows.push_back({10, ItemRow::THREE_VALUES, 1093, {1094, 1096, 1095}, 1097, 1098, 1099});
        rows.push_back({11, ItemRow::THREE_VALUES, 1100, {1101, 1103, 1102}, 1104, 1105, 1106});
    }
    return rows;
}

DialogTemplate MakeTemplate(bool sumTail) {
    DialogTemplate t{UINT(sumTail ? CBitPositionPage::IDD_SUM_TAIL : CBitPositionPage::IDD),
                     "",
                     0,
                     0,
                     short(sumTail ? 300 : 316),
                     short(sumTail ? 165 : 205),
                     WS_CHILD | DS_CONTROL,
                     0,
                     "宋体",
                     9,
                     {}};
    const char* const keepTexts[3] = {"保留", "排除", "容错"};
    struct Texts {
        const char* check;
        const char* values[3];
    };
    // Looked up with row.item - 1, so the order must follow the attribute numbers. The captions of
    // a row pair with its value ids by index: 1072 is the second id of row 7 and gets 平码.
    const Texts texts[11] = {
        {"奇偶", {"奇数", "偶数"}},           {"大小", {"大数", "小数"}},
        {"质合", {"质数", "合数"}},           {"012路", {"0路", "1路", "2路"}},
        {"大中小", {"大数", "中数", "小数"}}, {sumTail ? "合值" : "包含数字", {"选"}},
        {"升平降", {"升码", "平码", "降码"}}, {"邻孤传", {"邻码", "孤码", "传码"}},
        {"复隔中", {"复码", "隔码", "中码"}}, {"重斜跳", {"重码", "斜码", "跳码"}},
        {"热温冷", {"热码", "温码", "冷码"}},
    };
    short top = 8;
    for (const ItemRow& row : PositionRows(sumTail)) {
        const Texts& tx = texts[row.item - 1];
        std::vector<const char*> line = {tx.check};
        int values = row.kind == ItemRow::TWO_CLASS ? 2 : row.kind == ItemRow::THREE_VALUES ? 3 : 1;
        for (int i = 0; i < values; ++i)
            line.push_back(tx.values[i]);
        // The two-class rows carry no keep id and so get no 保留 and 排除 captions, just the tolerance
        // box.
        if (row.keep) {
            line.push_back(keepTexts[0]);
            line.push_back(keepTexts[1]);
        }
        line.push_back(keepTexts[2]);
        CItemRows::AddTemplateRow(&t.items, row, top, line, t.cx);
        // Eleven rows and the separator end at 8 + 11 * 16 + 6 = 190, within the height of 205;
        // the six-row page ends at 110 of 165. A further row needs a taller template.
        top += 16;
        if (row.item == 3) {
            // The line between the two-class rows and the rest.
            t.items.push_back({0xFFFF, "Static", "", 6, top, short(t.cx - 12), 2, SS_ETCHEDHORZ});
            top += 6;
        }
    }
    return t;
}

} // namespace

const DialogTemplate& CBitPositionPage::Template(bool sumTail) {
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid for the pages made from them.
    static const DialogTemplate position = MakeTemplate(false);
    static const DialogTemplate tail = MakeTemplate(true);
    return sumTail ? tail : position;
}

CBitPositionPage::CBitPositionPage(bool sumTail, CWnd* parent)
    : CConditionPage(Template(sumTail), PositionRows(sumTail), parent) {}
