/*
 * Builds the tabbed settings dialog of the omission conditions: one page per number position, then
 * the 和值 page and the 合值 page. Each PageSpec lists rows with their captions; PageTemplate turns it
 * into a dialog template, and MakePages creates the pages from template and rows. Route goes the
 * other way, from a sub-condition id to a page and row, so its page indexes must match the order
 * in which MakePages adds them.
 */
#include "conditions/ball3/CntSS3PTSkipDlg.h"
#include "conditions/ball1/BallCondition.h"
#include "conditions/ball3/BallSkip.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/Lottery.h"
#include "platform/Controls.h"
#include <cstdio>

namespace {

constexpr short kPageWidth = 300, kPageHeight = 160;

// A two-class row has no keep or exclude button, hence the two zeros and only four captions.
ItemRow Classes(int item, UINT check, UINT a, UINT b, UINT tolerance) {
    return {item, ItemRow::TWO_CLASS, check, {a, b, 0, 0, 0}, 0, 0, tolerance};
}
ItemRow Boxes(int item, UINT check, UINT a, UINT b, UINT c, UINT keep, UINT exclude, UINT tolerance) {
    return {item, ItemRow::THREE_VALUES, check, {a, b, c, 0, 0}, keep, exclude, tolerance};
}
// The keyword and key set are assigned afterwards, as the braces stop at the tolerance id. In
// keySet the number sits above the low byte: 9 << 8 is 0x900.
ItemRow Text(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* keyword,
             int keySet) {
    ItemRow r{item, ItemRow::TEXT, check, {edit, 0, 0, 0, 0}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    return r;
}

// texts[i] belongs to rows[i], and PageTemplate indexes both with the same i, so each row needs
// its entry. The captions run in the order title, values, keep and exclude where the row has them,
// tolerance.
struct PageSpec {
    UINT id;
    std::vector<ItemRow> rows;
    std::vector<std::vector<const char*>> texts;
};

// The items 1 to 8 are the low byte of a sub-condition id, because this one spec serves every
// position. Control ids such as 9103 recur in the other specs, which works as each page is a child
// dialog of its own.
const PageSpec& PositionSpec() {
    static const PageSpec s{2004,
                            {Classes(1, 9103, 9104, 9105, 9106), Classes(2, 9114, 9115, 9116, 9133),
                             Classes(3, 9117, 9118, 9178, 9120),
                             Boxes(4, 9107, 9108, 9109, 9110, 9111, 9112, 9113),
                             Boxes(5, 9121, 9122, 9123, 9124, 9125, 9126, 9127),
                             Text(6, 9128, 9129, 9130, 9131, 9132, "BALLSIFT2_SKIP_BITTAILDIS", 9 << 8),
                             Text(7, 4500, 4504, 4501, 4502, 4503, "BALLSIFT2_SKIP_BITTAIL", 9 << 8),
                             Text(8, 4495, 4499, 4496, 4497, 9180, "BALLSIFT2_SKIP_BIT", 100 << 8)},
                            {{"遗漏尾奇偶", "奇数", "偶数", "容错"},
                             {"遗漏尾大小", "大数", "小数", "容错"},
                             {"遗漏尾质合", "质数", "合数", "容错"},
                             {"遗漏尾012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                             {"遗漏尾大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
                             {"遗漏尾距离", "保留", "排除", "容错"},
                             {"遗漏尾", "保留", "排除", "容错"},
                             {"遗漏值", "保留", "排除", "容错"}}};
    return s;
}

// Unlike the position rows, these carry the full sub-condition id, so Route can pass it on
// unchanged as the row.
const PageSpec& SumSpec() {
    static const PageSpec s{2005,
                            {Classes(0x801, 9103, 9104, 9105, 9106),
                             Boxes(0x802, 9107, 9108, 9109, 9110, 9111, 9112, 9113),
                             Text(0x803, 9033, 9081, 9079, 9080, 9082, "BALLSIFT2_SKIP_SUMNUM", 100 << 8)},
                            {{"奇偶", "奇数", "偶数", "容错"},
                             {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                             {"和值", "保留", "排除", "容错"}}};
    return s;
}

const PageSpec& TailSpec() {
    // The keyword ending in HEDIS belongs to the 数字 edit, HENUM to 距离.
    static const PageSpec s{2006,
                            {Classes(0x901, 9103, 9104, 9105, 9106), Classes(0x902, 9114, 9115, 9116, 9133),
                             Classes(0x903, 9117, 9118, 9119, 9120),
                             Boxes(0x904, 9107, 9108, 9109, 9110, 9111, 9112, 9113),
                             Boxes(0x905, 9121, 9122, 9123, 9124, 9125, 9126, 9127),
                             Text(0x906, 9128, 9129, 9130, 9131, 9132, "BALLSIFT2_SKIP_HENUM", 9 << 8),
                             Text(0x907, 9033, 9081, 9079, 9080, 9082, "BALLSIFT2_SKIP_HEDIS", 9 << 8)},
                            {{"奇偶", "奇数", "偶数", "容错"},
                             {"大小", "大数", "小数", "容错"},
                             {"质合", "质数", "合数", "容错"},
                             {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                             {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
                             {"距离", "保留", "排除", "容错"},
                             {"数字", "保留", "排除", "容错"}}};
    return s;
}

// Rows are 18 units apart from 8 down, so the eighth row of a position page starts at 134, within
// the page height of 160.
DialogTemplate PageTemplate(const PageSpec& spec) {
    DialogTemplate p{spec.id, "", 0, 0, kPageWidth, kPageHeight, WS_CHILD, 0, "宋体", 9, {}};
    for (size_t i = 0; i < spec.rows.size(); ++i)
        CItemRows::AddTemplateRow(&p.items, spec.rows[i], short(8 + 18 * int(i)), spec.texts[i], kPageWidth,
                                  34, 64);
    return p;
}

// Taking the spec function as a template argument gives each page kind its own static template. A
// plain function with one static would return the first page built for every spec.
template <const PageSpec& (*Spec)()> const DialogTemplate& TemplateOf() {
    static const DialogTemplate t = PageTemplate(Spec());
    return t;
}

const DialogTemplate& SkipTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        CCntSS3PTSkipDlg::IDD, "遗漏", kPageWidth + 16, kPageHeight + 70, CCntSS3PTSkipDlg::IDC_LEVEL_BOX2,
        CCntSS3PTSkipDlg::IDC_LEVEL_EDIT2, CCntSS3PTSkipDlg::IDC_TAB);
    return t;
}

} // namespace

// The number count is read once, so MakePages and Route work with the same m_n throughout the life
// of the dialog.
CCntSS3PTSkipDlg::CCntSS3PTSkipDlg()
    : CTabbedConditionDlg(SkipTemplate(), nullptr, IDC_LEVEL_BOX2, IDC_LEVEL_EDIT2, IDC_TAB),
      m_n(CBallCondition::NumberCount()) {}

BOOL CCntSS3PTSkipDlg::OnInitDialog() {
    const BOOL done = CTabbedConditionDlg::OnInitDialog();
    const char* title = "遗漏条件设置";
    // 0x3020 is the FCID of CCntSS3PTSSkip. Any other fcid, or no descriptor, gets the group
    // title; other families keep the common one.
    if (CBallCondition::Family() == FAMILY_FURTHER8)
        title = m_pDescriptor && m_pDescriptor->fcid == 0x3020 ? "单选遗漏条件设置" : "组选遗漏条件设置";
    SetWindowText(title);
    return done;
}

void CCntSS3PTSkipDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                                 std::vector<const char*>* titles) {
    m_titles.clear();
    // All titles are stored before the next loop takes their c_str(). Growing m_titles moves the
    // strings, and a pointer taken earlier could be left dangling.
    for (int k = 1; k <= m_n; ++k) {
        char title[16];
        std::snprintf(title, sizeof title, "第%d位", k);
        m_titles.emplace_back(title);
    }
    for (int k = 0; k < m_n; ++k) {
        pages->push_back(std::make_unique<CConditionPage>(TemplateOf<PositionSpec>(), PositionSpec().rows));
        titles->push_back(m_titles[size_t(k)].c_str());
    }
    // This page gets index m_n and the next one m_n + 1, the indexes Route uses.
    pages->push_back(std::make_unique<CConditionPage>(TemplateOf<SumSpec>(), SumSpec().rows));
    titles->push_back("和值");
    pages->push_back(std::make_unique<CConditionPage>(TemplateOf<TailSpec>(), TailSpec().rows));
    titles->push_back("合值");
}

CConditionPage* CCntSS3PTSkipDlg::Route(int subId, int* row) const {
    *row = subId;
    // These ranges are tested before the split by 256, which would take 0x801 for position 8.
    if (subId >= 0x801 && subId <= 0x803)
        return Page(m_n);
    if (subId >= 0x901 && subId <= 0x907)
        return Page(m_n + 1);
    // The id 0x102 gives position 1 and row 2, the second row on the second page. Row 0, rows
    // above 8 and positions from m_n up have no page and yield null.
    const int position = subId / 256, m = subId % 256;
    if (position >= m_n || m < 1 || m > 8)
        return nullptr;
    *row = m;
    return Page(position);
}

// Without a page the answer is 0, and keep and inTolerance are left as the caller set them.
int CCntSS3PTSkipDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int row = 0;
    return Route(subId, &row) ? CTabbedConditionDlg::GetSubState(subId, keep, inTolerance) : 0;
}

int CBallSkip::Edit() {
    CCntSS3PTSkipDlg dlg;
    return RunDialog(dlg);
}
