/*
 * Builds the settings dialogs for both directions from one row table each. MakeRows describes the
 * nine rows, TableRows keeps one finished table per direction, and Template and the constructor
 * both draw on that table, so the controls laid out and the rows handled stay in step. The
 * directions share control ids and differ in keywords, titles and dialog id.
 */
#include "conditions/three2/Cnt3DPPSumDlg.h"

namespace {

// Starts from a zeroed row, so fields not passed here stay empty. The id list must fit the values
// array of ItemRow; boxCount records how many were given.
ItemRow Row(int item, ItemRow::Kind kind, UINT check, std::initializer_list<UINT> values, UINT keep,
            UINT exclude, UINT tolerance) {
    ItemRow r{};
    r.item = item;
    r.kind = kind;
    r.check = check;
    int i = 0;
    for (UINT v : values)
        r.values[i++] = v;
    r.boxCount = i;
    r.keep = keep;
    r.exclude = exclude;
    r.tolerance = tolerance;
    return r;
}

std::vector<tri2::RowText> MakeRows(bool reverse) {
    ItemRow sum = Row(3, ItemRow::TEXT, 1210, {1214}, 1211, 1212, 1213);
    sum.keyword = reverse ? "TRISIFT2_RPPORDUCTSUM_SUM" : "TRISIFT2_PPORDUCTSUM_SUM";
    sum.keySet = 0x6400;
    ItemRow tail = Row(262, ItemRow::TEXT, 1060, {7132, 1334}, 1071, 1076, 1081);
    tail.keyword = reverse ? "TRISIFT2_RPPORDUCTSUM_SUMTAIL" : "TRISIFT2_PPORDUCTSUM_SUMTAIL";
    tail.keySet = 0x0900;
    tail.selectionKey = "ID_3D_0-9";
    tail.selectionTitle = reverse ? "反位置积和条件合值数字输入选择" : "位置积和条件合值数字输入选择";
    tail.selectionSize = 128;
    tail.selectionOnChangeOnly = true;
    // Labels follow the order title, boxes, keep, exclude, tolerance. Two-class rows pass 0 for
    // keep and exclude and so carry no labels for them. Box order mirrors the map bytes read by
    // the condition: odd, large and prime come first.
    return {
        {Row(1, ItemRow::TWO_CLASS, 1199, {1201, 1202}, 0, 0, 1203),
         {"和值奇偶", "奇数", "偶数", "容错"},
         20},
        {Row(2, ItemRow::THREE_VALUES, 1200, {1204, 1205, 1206}, 1207, 1208, 1209),
         {"和值012路", "0路", "1路", "2路", "保留", "排除", "容错"},
         20},
        {sum, {"和值数字", "保留", "排除", "容错"}, 20, true},
        {Row(257, ItemRow::TWO_CLASS, 7048, {7049, 7050}, 0, 0, 7051),
         {"合值奇偶", "奇数", "偶数", "容错"},
         20},
        {Row(258, ItemRow::TWO_CLASS, 7052, {7053, 7055}, 0, 0, 7054),
         {"合值大小", "大数", "小数", "容错"},
         20},
        {Row(259, ItemRow::TWO_CLASS, 7056, {7061, 7063}, 0, 0, 7062),
         {"合值质合", "质数", "合数", "容错"},
         20},
        {Row(260, ItemRow::THREE_VALUES, 7042, {7070, 7071, 7072}, 7578, 7579, 7066),
         {"合值012路", "0路", "1路", "2路", "保留", "排除", "容错"},
         20},
        {Row(261, ItemRow::THREE_VALUES, 7064, {1097, 7068, 7069}, 1216, 1217, 1215),
         {"合值大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
         20},
        {tail, {"合值数字", "选", "保留", "排除", "容错"}, 20},
    };
}

const std::vector<tri2::RowText>& TableRows(bool reverse) {
    // Both tables are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const std::vector<tri2::RowText> plain = MakeRows(false), backwards = MakeRows(true);
    return reverse ? backwards : plain;
}

} // namespace

const DialogTemplate& CCnt3DPPSumDlg::Template(bool reverse) {
    static const DialogTemplate plain =
        CRowConditionDlg::Template(IDD, "位置积和条件设置", 305, TableRows(false), 40, 56);
    static const DialogTemplate backwards =
        CRowConditionDlg::Template(IDD_REVERSE, "反位置积和条件设置", 305, TableRows(true), 40, 56);
    return reverse ? backwards : plain;
}

CCnt3DPPSumDlg::CCnt3DPPSumDlg(bool reverse, CWnd* parent)
    : CRowConditionDlg(Template(reverse), tri2::RowsOf(TableRows(reverse)), parent) {}
