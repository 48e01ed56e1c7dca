/*
 * Builds the tabbed settings dialog shared by the two omission conditions. Row descriptions tie
 * item ids to control ids, and RowsTemplate turns them into page layouts. MakePages creates the
 * pages in a fixed order on which Route and the casts to CDistanceArrangePage rely. Most items
 * pass through the base class, which handles them row by row; 0x403 bypasses it, since its
 * settings travel as one record.
 */
#include "conditions/three/Cnt3DSkipDlg.h"
#include "conditions/three/DistanceArrangePage.h"
#include "platform/Controls.h"

namespace {

constexpr int kAnyTail = 0x403;

// Built on first use and kept for the life of the program, because a reference to it is handed
// out. The page templates below follow the same pattern.
const DialogTemplate& SkipTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(CCnt3DSkipDlg::IDD, "", 319, 201);
    return t;
}

// Template of a page of rows, one row per line; texts per row as AddTemplateRow reads them.
DialogTemplate RowsTemplate(UINT id, short cy, const std::vector<ItemRow>& rows,
                            const std::vector<std::vector<const char*>>& texts) {
    // Rows start at 8 and are 18 apart, so the last of seven begins at 116 within a height of 151.
    // A new row needs a larger cy, and texts must have an entry for each row.
    DialogTemplate t{id, "", 0, 0, 305, cy, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    short top = 8;
    for (size_t i = 0; i < rows.size(); ++i) {
        CItemRows::AddTemplateRow(&t.items, rows[i], top, texts[i], t.cx);
        top += 18;
    }
    return t;
}

std::vector<ItemRow> ValueRows() {
    std::vector<ItemRow> rows;
    // Item ids are i + 1. The first control id jumps: 1058 and 1059 for the first two rows, then
    // 1194 to 1196; the other ids run on by one per row.
    for (int i = 0; i < 5; ++i)
        rows.push_back({i + 1,
                        ItemRow::TEXT,
                        UINT(i < 2 ? 1058 + i : 1192 + i),
                        {UINT(1197 + i)},
                        UINT(1203 + i),
                        UINT(1208 + i),
                        UINT(1213 + i),
                        "TRISIFT_SINSKIP_SKIP",
                        0x3200});
    return rows;
}

// A tail page (group 1-3) or the 合值 page (group 6).
std::vector<ItemRow> TailRows(int group) {
    // The base puts the group in the high byte, so group 3 gives items 0x301 to 0x307. Control ids
    // repeat between pages and need to be unique only within one page.
    const bool sum = group == 6;
    const int base = group << 8;
    return {
        {base + 1, ItemRow::TWO_CLASS, 1046, {1051, 1052}, 0, 0, 1089},
        {base + 2, ItemRow::TWO_CLASS, 1047, {1053, 1054}, 0, 0, 1090},
        {base + 3, ItemRow::TWO_CLASS, 1048, {1055, UINT(sum ? 1056 : 1154)}, 0, 0, 1091},
        {base + 4, ItemRow::THREE_VALUES, 1049, {1057, 1058, 1059}, 1063, 1065, 1067},
        {base + 5, ItemRow::THREE_VALUES, 1050, {1060, 1061, 1062}, 1064, 1066, 1068},
        {base + 6,
         ItemRow::TEXT,
         1189,
         {1190, 1186},
         1191,
         1192,
         1193,
         sum ? "TRISIFT_SSKIPHE_DIS" : "TRISIFT_SSKIPFIRST_DIS",
         0x900,
         "ID_3D_0-9",
         sum ? "遗漏条件合值距离输入选择" : "遗漏条件距离输入选择",
         128},
        {base + 7,
         ItemRow::TEXT,
         1038,
         {1039, 1187},
         1043,
         1044,
         1045,
         sum ? "TRISIFT_SSKIPHE_NUM" : "TRISIFT_SSKIPFIRST_VAL",
         0x900,
         "ID_3D_0-9",
         sum ? "遗漏条件合值输入选择" : "遗漏条件遗漏尾距离输入选择",
         128},
    };
}

// These rows reuse control ids of the tail pages, which is possible because they sit on a page of
// their own.
std::vector<ItemRow> SumRows() {
    return {
        {0x501, ItemRow::TWO_CLASS, 1046, {1051, 1052}, 0, 0, 1089},
        {0x502, ItemRow::THREE_VALUES, 1049, {1057, 1058, 1059}, 1063, 1065, 1067},
        {0x503, ItemRow::TEXT, 1038, {1039}, 1043, 1044, 1045, "TRISIFT_SSKIPSUM_NUM", 0x3200},
    };
}

const DialogTemplate& ValueTemplate() {
    static const DialogTemplate t = RowsTemplate(8367, 101, ValueRows(),
                                                 {{"百位遗漏", "保留", "排除", "容错"},
                                                  {"十位遗漏", "保留", "排除", "容错"},
                                                  {"个位遗漏", "保留", "排除", "容错"},
                                                  {"最大遗漏", "保留", "排除", "容错"},
                                                  {"最小遗漏", "保留", "排除", "容错"}});
    return t;
}

// The number of texts follows the row type: a label, the class names or the choose button, the
// keep and exclude pair where there is one, and the tolerance box last.
std::vector<std::vector<const char*>> TailTexts(bool sum) {
    return {{"奇偶", "奇数", "偶数", "容错"},
            {"大小", "大数", "小数", "容错"},
            {"质合", "质数", "合数", "容错"},
            {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
            {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
            {"距离", "选", "保留", "排除", "容错"},
            {sum ? "合值" : "遗漏值", "选", "保留", "排除", "容错"}};
}

const DialogTemplate& TailTemplate(bool sum) {
    // Built from group 1 but used for groups 1 to 3: their control ids are identical and only the
    // item ids differ. Group 6 needs its own template because one control id and one label are
    // different.
    static const DialogTemplate tail = RowsTemplate(1002, 151, TailRows(1), TailTexts(false));
    static const DialogTemplate sumTail = RowsTemplate(7198, 151, TailRows(6), TailTexts(true));
    return sum ? sumTail : tail;
}

const DialogTemplate& SumTemplate() {
    static const DialogTemplate t = RowsTemplate(7196, 63, SumRows(),
                                                 {{"奇偶", "奇数", "偶数", "容错"},
                                                  {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                                  {"和值", "保留", "排除", "容错"}});
    return t;
}

// Reset: 奇数, 大数, 质数 and every 保留 (the rows' own reset).
class CSkipRowsPage : public CConditionPage {
public:
    CSkipRowsPage(const DialogTemplate& tpl, std::vector<ItemRow> rows)
        : CConditionPage(tpl, std::move(rows)) {}
};

} // namespace

CCnt3DSkipDlg::CCnt3DSkipDlg(bool group, CWnd* parent)
    : CTabbedConditionDlg(SkipTemplate(), parent), m_group(group) {}

// Page positions are a contract with Route: 0 for the omissions, 1-3 for the tails, 4 for the
// arrangements, 5 for the sum, 6 for its last digit. The seven titles must stay in the same order.
void CCnt3DSkipDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                              std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CSkipRowsPage>(ValueTemplate(), ValueRows()));
    for (int group = 1; group <= 3; ++group)
        pages->push_back(std::make_unique<CSkipRowsPage>(TailTemplate(false), TailRows(group)));
    pages->push_back(std::make_unique<CDistanceArrangePage>(true, nullptr));
    pages->push_back(std::make_unique<CSkipRowsPage>(SumTemplate(), SumRows()));
    pages->push_back(std::make_unique<CSkipRowsPage>(TailTemplate(true), TailRows(6)));
    titles->insert(titles->end(), {"遗漏", "百位遗漏尾", "十位遗漏尾", "个位遗漏尾", "排列", "和值", "合值"});
}

// Both conditions use one template, so the caption is chosen here from m_group.
void CCnt3DSkipDlg::ResetControls() {
    CTabbedConditionDlg::ResetControls();
    SetTitle(m_group ? "组选遗漏条件设置" : "单选遗漏条件设置");
}

// Finds the page that shows an item: 0x205 goes to page 2 and 0x607 to page 6. The row is the item
// id itself and is written even when the id is unknown and null is returned.
CConditionPage* CCnt3DSkipDlg::Route(int subId, int* row) const {
    *row = subId;
    int group = subId >> 8, kind = subId & 0xFF;
    if (group == 0 && kind >= 1 && kind <= 5)
        return Page(0);
    if ((group >= 1 && group <= 3) || group == 6)
        return kind >= 1 && kind <= 7 ? Page(group == 6 ? 6 : group) : nullptr;
    if (group == 4 && kind >= 1 && kind <= 3)
        return Page(4);
    if (group == 5 && kind >= 1 && kind <= 3)
        return Page(5);
    return nullptr;
}

// For 0x403 the stored length goes along with the data, so that the page can judge the record, and
// the pages are refreshed afterwards. The cast holds only while page 4 is the arrangement page.
void CCnt3DSkipDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                            BYTE format) {
    if (subId != kAnyTail)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The row's own check, pair and 容错 come from the record.
    static_cast<CDistanceArrangePage*>(Page(4))->ShowAny(data, StoredLength(subId));
    UpdatePages();
}

// The counterpart of ShowSub: for 0x403 the arrangement page supplies the whole record and its
// result is returned unchanged.
int CCnt3DSkipDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId != kAnyTail)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    return static_cast<CDistanceArrangePage*>(Page(4))->GetAny(data);
}

// 0x403 has no single edit control standing for its text, hence null.
CWnd* CCnt3DSkipDlg::GetSubText(int subId) {
    return subId == kAnyTail ? nullptr : CTabbedConditionDlg::GetSubText(subId);
}
