/*
 * Builds a tabbed dialog whose eight pages are all made from one table of seven rows. The same
 * table lays out the page template and tells each CRowPage how its controls belong together, so a
 * row is changed in one place. MakePages fixes the page numbers by the order in which it appends,
 * and Route relies on that order to find the page and row of a sub id.
 */
#include "conditions/three2/Cnt3D1DDlg.h"
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/RowPages.h"

namespace {

using Dlg = CCnt3D1DDlg;
using tri2::RowText;

// The position is the page number used in sub ids, so this order must follow the analyser codes in
// Cnt3D1D.cpp.
const char* const kTitles[CCnt3D1D::PAGES] = {"单正1D",   "组正1D",   "单负1D",   "组负1D",
                                              "单反正1D", "组反正1D", "单反负1D", "组反负1D"};

// The edit and its choose button take the two value slots that hold the class boxes in the other
// rows.
ItemRow TextRow(int kind, UINT check, UINT edit, UINT choose, UINT keep, UINT exclude, UINT tolerance,
                const char* keyword, const char* title) {
    ItemRow r{kind,      ItemRow::TEXT, check, {edit, choose}, keep,  exclude,
              tolerance, keyword,       0x900, "ID_3D_0-9",    title, 128};
    r.selectionOnChangeOnly = true;
    return r;
}

// The seven rows of a digit page, addressed by kind.
const std::vector<RowText>& DigitRows() {
    // The leading number of a row is the kind, which Route hands back as the row. Class boxes are
    // listed in the byte order TestSub uses, such as 奇 before 偶 and 大, 中, 小, while the remainders
    // run 0, 1, 2.
    static const std::vector<RowText> rows = {
        {{1, ItemRow::TWO_CLASS, Dlg::IDC_PARITY, {Dlg::IDC_ODD, Dlg::IDC_EVEN}, 0, 0, Dlg::IDC_PARITY_TOL},
         {"奇偶", "奇数", "偶数", "容错"}},
        {{2,
          ItemRow::TWO_CLASS,
          Dlg::IDC_BIGSMALL,
          {Dlg::IDC_BIG, Dlg::IDC_SMALL},
          0,
          0,
          Dlg::IDC_BIGSMALL_TOL},
         {"大小", "大", "小", "容错"}},
        {{3,
          ItemRow::TWO_CLASS,
          Dlg::IDC_PRIME,
          {Dlg::IDC_PRIMES, Dlg::IDC_COMPOSITES},
          0,
          0,
          Dlg::IDC_PRIME_TOL},
         {"质合", "质数", "合数", "容错"},
         16,
         true},
        {{4,
          ItemRow::THREE_VALUES,
          Dlg::IDC_MOD3,
          {Dlg::IDC_MOD3_0, Dlg::IDC_MOD3_1, Dlg::IDC_MOD3_2},
          Dlg::IDC_MOD3_KEEP,
          Dlg::IDC_MOD3_EXCLUDE,
          Dlg::IDC_MOD3_TOL},
         {"012路", "0路", "1路", "2路", "保留", "排除", "容错"}},
        {{5,
          ItemRow::THREE_VALUES,
          Dlg::IDC_ZONE,
          {Dlg::IDC_ZONE_BIG, Dlg::IDC_ZONE_MIDDLE, Dlg::IDC_ZONE_SMALL},
          Dlg::IDC_ZONE_KEEP,
          Dlg::IDC_ZONE_EXCLUDE,
          Dlg::IDC_ZONE_TOL},
         {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"}},
        {TextRow(6, Dlg::IDC_DISTANCE, Dlg::IDC_DISTANCE_EDIT, Dlg::IDC_DISTANCE_CHOOSE,
                 Dlg::IDC_DISTANCE_KEEP, Dlg::IDC_DISTANCE_EXCLUDE, Dlg::IDC_DISTANCE_TOL, "TRISIFT2_1D_DIS",
                 "1D条件1D距离输入选择"),
         {"距离", "选", "保留", "排除", "容错"}},
        {TextRow(7, Dlg::IDC_DIGIT, Dlg::IDC_DIGIT_EDIT, Dlg::IDC_DIGIT_CHOOSE, Dlg::IDC_DIGIT_KEEP,
                 Dlg::IDC_DIGIT_EXCLUDE, Dlg::IDC_DIGIT_TOL, "TRISIFT2_1D_NUM", "1D条件1D数字输入选择"),
         {"1D", "选", "保留", "排除", "容错"}},
    };
    return rows;
}

// Built on the first call and then shared by all pages.
const DialogTemplate& PageTemplate() {
    static const DialogTemplate t = tri2::PageTemplate(Dlg::IDD_PAGE, 290, 151, DigitRows());
    return t;
}

const DialogTemplate& DialogFrame() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        Dlg::IDD, "1D条件设置", 304, 203, Dlg::IDC_LEVEL_BOX, Dlg::IDC_LEVEL_EDIT);
    return t;
}

} // namespace

CCnt3D1DDlg::CCnt3D1DDlg(CWnd* parent)
    : CTabbedConditionDlg(DialogFrame(), parent, IDC_LEVEL_BOX, IDC_LEVEL_EDIT) {}

// Both vectors grow in step, so title i belongs to page i; the pages are owned by the vector
// through unique_ptr.
void CCnt3D1DDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                            std::vector<const char*>* titles) {
    for (const char* title : kTitles) {
        pages->push_back(std::make_unique<tri2::CRowPage>(PageTemplate(), DigitRows()));
        titles->push_back(title);
    }
}

// Sub id 1543 is 6 * 256 + 7: page 6 (单反负1D), row 7. The Served check comes first, so the page
// index stays within 0 to 7; for a refused id *row is left untouched.
CConditionPage* CCnt3D1DDlg::Route(int subId, int* row) const {
    if (!CCnt3D1D::Served(subId))
        return nullptr;
    *row = subId % 256;
    return Page(subId / 256);
}
