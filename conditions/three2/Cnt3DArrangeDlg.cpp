/*
 * Builds the settings dialog of the sorted-order condition from tables of rows, four pages with
 * one row per sub id. The row functions describe controls, captions and keys; PageRows and
 * PageTemplate make row sets and dialog templates from them once and keep them, and MakePages
 * pairs the two by page number. Route finds the page of an id as id / 256, so kPages, PageRows and
 * PageTemplate must stay in the same order.
 */
#include "conditions/three2/Cnt3DArrangeDlg.h"
#include "conditions/three2/Cnt3DArrange.h"
#include "conditions/three2/RowPages.h"

namespace {

using Dlg = CCnt3DArrangeDlg;
using tri2::RowText;

// Pairs the pad's labels with the characters they enter: 大, 中 and 小 become the rank figures 2, 1
// and 0 that item 4 accepts.
const PadKey kRankKeys[] = {{"大", "2"}, {"中", "1"}, {"小", "0"}, {"*", "*"}, {",", ","}};

// A single-value row with its pad and "选".
RowText Value(int id, UINT check, const char* caption, UINT edit, UINT choose, UINT keep, UINT exclude,
              UINT tolerance, const char* keyword, int keySet, const char* key, const char* title, int size) {
    // Members are filled by position, so two swapped control ids would still compile and wire up
    // the wrong control. The captions below follow the same order, with none for the edit.
    ItemRow r{id,      ItemRow::TEXT, check, {edit, choose}, keep, exclude, tolerance,
              keyword, keySet,        key,   title,          size};
    r.selectionOnChangeOnly = true;
    return {r, {caption, "选", "保留", "排除", "容错"}};
}

// An arrangement row: a multi-line edit with "导入" and the digit pad in groups of three.
RowText Arrangement(int id, UINT check, const char* caption, UINT edit, UINT import, UINT keep, UINT exclude,
                    UINT tolerance, const char* keyword) {
    ItemRow r{id,      ItemRow::TEXT, check,   {edit, import},       keep,
              exclude, tolerance,     keyword, ItemRow::kPatternKeys};
    r.importButton = import;
    return {r, {caption, "导入", "保留", "排除", "容错"}, 40};
}

std::vector<RowText> DigitRows() {
    // Written out by hand because this row has both a 选 and an 导入 button: three ids in its edit
    // group and six captions instead of five.
    ItemRow rank{4,
                 ItemRow::TEXT,
                 1123,
                 {1004, 1298, 7044},
                 1126,
                 1127,
                 1128,
                 "TRISIFT2_ARRANGE_DZXARRANGE",
                 0,
                 "ID_3D_ARRANGE_DZXARRANGE",
                 "顺序排列条件相对大中小单选排列输入选择",
                 256};
    // Points at a file-level array, so it stays valid when the row is copied. The pointer carries
    // no size, so the count on the next line must follow the length of kRankKeys.
    rank.padKeys = kRankKeys;
    rank.padKeyCount = 5;
    rank.importButton = 7044;
    rank.selectionOnChangeOnly = true;
    return {
        Value(3, 1140, "最小数", 1141, 1295, 1142, 1143, 1144, "TRISIFT2_ARRANGE_MIN", 0x900, "ID_3D_0-9",
              "顺序排列条件最小数输入选择", 128),
        Value(2, 8168, "中间数", 8174, 1296, 8170, 8171, 8172, "TRISIFT2_ARRANGE_MID", 0x900, "ID_3D_0-9",
              "顺序排列条件中间数输入选择", 128),
        Value(1, 1145, "最大数", 1146, 1297, 1147, 1148, 1149, "TRISIFT2_ARRANGE_MAX", 0x900, "ID_3D_0-9",
              "顺序排列条件最大数输入选择", 128),
        {rank, {"相对大中小排列", "选", "导入", "保留", "排除", "容错"}, 40},
    };
}

std::vector<RowText> SumRows() {
    // Several control ids here, such as 1176 and 1165, recur in TailRows. That works because each
    // page has its own dialog template; within one page they must differ.
    return {
        Value(259, 1176, "最小数+中间数", 1177, 1304, 1179, 1180, 1178, "TRISIFT2_ARRANGE_SUM_MINAMID",
              0x1200, "ID_3D_0-18", "顺序排列条件最小数＋中间数输入选择", 256),
        Value(258, 1170, "最小数+最大数", 1171, 1305, 1172, 1173, 1175, "TRISIFT2_ARRANGE_SUM_MINAMAX",
              0x1200, "ID_3D_0-18", "顺序排列条件最小数＋最大数输入选择", 256),
        Value(257, 1165, "中间数+最大数", 1166, 1303, 1167, 1168, 1169, "TRISIFT2_ARRANGE_SUM_MIDAMAX",
              0x1200, "ID_3D_0-18", "顺序排列条件中间数＋最大数输入选择", 256),
    };
}

// The single tails come in the order of the arrangement's figures, so 516 compares them as listed
// here and 517 in any order.
std::vector<RowText> TailRows() {
    return {
        Value(515, 1176, "最小数+中间数(尾)", 1177, 1301, 1179, 1180, 1178,
              "TRISIFT2_ARRANGE_SUMTAIL_MINAMID", 0x900, "ID_3D_0-9",
              "顺序排列条件最小数＋中间数（尾）输入选择", 128),
        Value(514, 1170, "最小数+最大数(尾)", 1171, 1302, 1172, 1173, 1175,
              "TRISIFT2_ARRANGE_SUMTAIL_MINAMAX", 0x900, "ID_3D_0-9",
              "顺序排列条件最小数＋最大数（尾）输入选择", 128),
        Value(513, 1165, "中间数+最大数(尾)", 1166, 1303, 1167, 1168, 1169,
              "TRISIFT2_ARRANGE_SUMTAIL_MIDAMAX", 0x900, "ID_3D_0-9",
              "顺序排列条件中间数＋最大数（尾）输入选择", 128),
        Arrangement(516, 1059, "单选排列", 1063, 1401, 1070, 1075, 1089,
                    "TRISIFT2_ARRANGE_SUMTAIL_SINARRANGE"),
        Arrangement(517, 1090, "组选排列", 1091, 7045, 1092, 1093, 1094,
                    "TRISIFT2_ARRANGE_SUMTAIL_GROARRANGE"),
    };
}

// Row order is figure order again: for item 772 the middle minus the smallest is the hundreds, the
// largest minus the smallest the tens, and the largest minus the middle the units.
std::vector<RowText> DiffRows() {
    return {
        Value(771, 1150, "中间数-最小数", 1151, 1296, 1152, 1153, 1154, "TRISIFT2_ARRANGE_DIFF_MIDSMIN",
              0x900, "ID_3D_0-9", "顺序排列条件中间数－最小数输入选择", 128),
        Value(770, 1155, "最大数-最小数", 1156, 1300, 1157, 1158, 1159, "TRISIFT2_ARRANGE_DIFF_MAXSMIN",
              0x900, "ID_3D_0-9", "顺序排列条件最大数－最小数输入选择", 128),
        Value(769, 1160, "最大数-中间数", 1161, 1297, 1162, 1163, 1164, "TRISIFT2_ARRANGE_DIFF_MAXSMID",
              0x900, "ID_3D_0-9", "顺序排列条件最大数－中间数输入选择", 128),
        Arrangement(772, 1059, "单选排列", 1063, 1401, 1070, 1075, 1089, "TRISIFT2_ARRANGE_DIFF_SINARRANGE"),
        Arrangement(773, 1090, "组选排列", 1091, 7045, 1092, 1093, 1094, "TRISIFT2_ARRANGE_DIFF_GROARRANGE"),
    };
}

struct PageDef {
    const char* title;
    UINT id;
    std::vector<RowText> (*rows)();
};
// The index is the page number Route computes: 4 / 256 = 0, 259 / 256 = 1, 517 / 256 = 2 and 773 /
// 256 = 3.
const PageDef kPages[4] = {
    {"按位", 8321, DigitRows}, {"位和", 8326, SumRows}, {"位合", 8325, TailRows}, {"位差", 8324, DiffRows}};

const std::vector<RowText>& PageRows(int page) {
    // Made on the first call and kept, so the returned reference stays good after the call. page
    // must be 0-3.
    static const std::vector<RowText> rows[4] = {DigitRows(), SumRows(), TailRows(), DiffRows()};
    return rows[page];
}

const DialogTemplate& PageTemplate(int page) {
    static const DialogTemplate t[4] = {tri2::PageTemplate(kPages[0].id, 350, 175, PageRows(0), 60, 80),
                                        tri2::PageTemplate(kPages[1].id, 350, 175, PageRows(1), 60, 80),
                                        tri2::PageTemplate(kPages[2].id, 350, 175, PageRows(2), 60, 80),
                                        tri2::PageTemplate(kPages[3].id, 350, 175, PageRows(3), 60, 80)};
    return t[page];
}

const DialogTemplate& DialogFrame() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        Dlg::IDD, "顺序排列条件设置", 364, 215, Dlg::IDC_LEVEL_BOX, Dlg::IDC_LEVEL_EDIT);
    return t;
}

} // namespace

CCnt3DArrangeDlg::CCnt3DArrangeDlg(CWnd* parent)
    : CTabbedConditionDlg(DialogFrame(), parent, IDC_LEVEL_BOX, IDC_LEVEL_EDIT) {}

void CCnt3DArrangeDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                                 std::vector<const char*>* titles) {
    for (int p = 0; p < 4; ++p) {
        // Template and rows come from the same p, so the controls a page creates are the ones its
        // rows name.
        pages->push_back(std::make_unique<tri2::CRowPage>(PageTemplate(p), PageRows(p)));
        titles->push_back(kPages[p].title);
    }
}

CConditionPage* CCnt3DArrangeDlg::Route(int subId, int* row) const {
    // Ids without a kind are refused first; otherwise 1024 would ask for page 4, past the last
    // one, which is 3.
    if (CCnt3DArrange::KindOf(subId) == CCnt3DArrange::NONE)
        return nullptr;
    *row = subId;
    return Page(subId / 256);
}
