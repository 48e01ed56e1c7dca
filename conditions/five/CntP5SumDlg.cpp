/*
 * Builds the settings dialog of the sum condition from tables of item rows. A page's template and
 * the page object itself are made from the same table, so control ids and items stay in step. The
 * frame holds two pages, one for the sum with its zone schemes and one for the tail. Calls that
 * show or read an item are split by id: zone items go straight to the first page's zone part, the
 * others go through the base class, for which Route names the page.
 */
#include "conditions/five/CntP5SumDlg.h"
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/FiveSiftApp.h"
#include "platform/Controls.h"

namespace {

// The sum's pads: 0 to 9n, grouped by two figures.
ItemRow SumRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance,
               const char* keyword) {
    ItemRow r{item, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = keyword;
    // The largest value sits in the high byte and the smallest, 0, in the low byte: five digits
    // give 45, so keySet is 0x2D00.
    r.keySet = ((9 * five::NumberCount()) & 0xFF) << 8;
    r.keySetSeparator = 2;
    return r;
}

// The order here must match the caption lists in CCntP5SumPage::Template, which are paired with
// the rows by index. Zone items 3-9 have no row; the zone part of the page shows them.
std::vector<ItemRow> ValueRows() {
    return {
        {1, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4579},
        {2, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4580},
        SumRow(CCntP5Sum::ITEM_AMPLITUDE, 5739, CCntP5SumPage::IDC_AMPLITUDE, 5740, 5741, 5742,
               "FIVESIFT_SUM_SWING"),
        SumRow(CCntP5Sum::ITEM_SUM, 4567, CCntP5SumPage::IDC_SUM, 5897, 5896, 4581, "FIVESIFT_SUM_VALUE")};
}

ItemRow TailRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance) {
    ItemRow r{item, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = "FIVESIFT_SUM_HE";
    // A tail and the distance of two tails both lie in 0 to 9, so the range does not depend on the
    // number of digits.
    r.keySet = 9 << 8;
    return r;
}

// Check ids such as 4536 and 4316 also occur on the value page for other items. The pages are
// separate templates, so an id has to be unique within its own page.
std::vector<ItemRow> TailRows() {
    return {{257, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4579},
            {258, ItemRow::TWO_CLASS, 4308, {4418, 4419}, 0, 0, 4582},
            {259, ItemRow::TWO_CLASS, 4312, {4420, 5027}, 0, 0, 4583},
            {260, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4580},
            {261, ItemRow::THREE_VALUES, 4320, {5356, 5362, 5368}, 4322, 4323, 4584},
            TailRow(262, 4543, 4367, 4422, 4423, 4585),
            TailRow(263, 4544, 4492, 4424, 4425, 4586)};
}

DialogTemplate PageTemplate(UINT id, short cy, const std::vector<ItemRow>& rows,
                            const std::vector<std::vector<const char*>>& texts) {
    DialogTemplate t{id, "", 0, 0, 280, cy, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    // Rows stand 16 units apart from y = 8; texts needs one caption list per row, as texts[i] is
    // read without a check.
    for (size_t i = 0; i < rows.size(); ++i)
        CItemRows::AddTemplateRow(&t.items, rows[i], short(8 + 16 * i), texts[i], t.cx, 34);
    return t;
}

} // namespace

// The nine zone ids do not run in sequence (4693, 5348, 4694, 5355), so a zone's control cannot be
// found by adding to the first id.
const SumZoneLayout CCntP5SumPage::kZones = {IDC_SCHEME_TAB,
                                             IDC_SCHEME,
                                             4685,
                                             4686,
                                             4687,
                                             {4688, 4689, 4690, 4691, 4692, 4693, 5348, 4694, 5355},
                                             3,
                                             9,
                                             3};

const DialogTemplate& CCntP5SumPage::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate page = PageTemplate(IDD, 191, ValueRows(),
                                           {{"奇偶", "奇数", "偶数", "容错"},
                                            {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                            {"振幅", "保留", "排除", "容错"},
                                            {"和值", "保留", "排除", "容错"}});
        // The four rows above start at 8, 24, 40 and 56, so the zone part at 76 begins clear of
        // them. A further row would need this offset and the page height raised.
        CSumZonePage::AddZoneTemplate(&page.items, kZones, 76, page.cx);
        return page;
    }();
    return t;
}

CCntP5SumPage::CCntP5SumPage() : CSumZonePage(Template(), ValueRows(), kZones) {}

const DialogTemplate& CCntP5SumTailPage::Template() {
    static const DialogTemplate t = PageTemplate(IDD, 143, TailRows(),
                                                 {{"奇偶", "奇数", "偶数", "容错"},
                                                  {"大小", "大数", "小数", "容错"},
                                                  {"质合", "质数", "合数", "容错"},
                                                  {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                                  {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
                                                  {"数字", "保留", "排除", "容错"},
                                                  {"距离", "保留", "排除", "容错"}});
    return t;
}

CCntP5SumTailPage::CCntP5SumTailPage() : CConditionPage(Template(), TailRows()) {}

namespace {

const DialogTemplate& SumTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        CCntP5SumDlg::IDD, "和值条件设置", 294, 239, 4413, 4547, CCntP5SumDlg::IDC_PAGES);
    return t;
}

} // namespace

// The ids 4413, 4547 and IDC_PAGES repeat those used to build the frame template and must be
// changed in both places.
CCntP5SumDlg::CCntP5SumDlg() : CTabbedConditionDlg(SumTemplate(), nullptr, 4413, 4547, IDC_PAGES) {}

void CCntP5SumDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    auto values = std::make_unique<CCntP5SumPage>();
    // The zone boxes are labelled with this analyser's sum zones.
    values->SetAnalyser(m_pAnalyser);
    // The analyser is set before this move, since values is null afterwards. This page has to stay
    // first: Values() and Route take it as page 0.
    pages->push_back(std::move(values));
    pages->push_back(std::make_unique<CCntP5SumTailPage>());
    titles->push_back("和值");
    titles->push_back("合值");
}

CCntP5SumPage* CCntP5SumDlg::Values() const {
    // The cast is unchecked and relies on the page order set in MakePages.
    return static_cast<CCntP5SumPage*>(Page(0));
}

CConditionPage* CCntP5SumDlg::Route(int subId, int* row) const {
    *row = subId;
    // Gives null for zone ids as well as unknown ones, so callers must handle zones first: 11
    // leads to page 0, 259 to page 1, 5 to none.
    if (subId == 1 || subId == 2 || subId == CCntP5Sum::ITEM_AMPLITUDE || subId == CCntP5Sum::ITEM_SUM)
        return Page(0);
    return subId >= 257 && subId <= 263 ? Page(1) : nullptr;
}

void CCntP5SumDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) {
    if (!CCntP5Sum::IsZone(subId))
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The zone record holds its own enabled, keep and tolerance bytes, so the page gets the record
    // and its stored length instead of the separate arguments.
    Values()->ShowZone(subId, data, StoredLength(subId));
    UpdatePages();
}

int CCntP5SumDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (CCntP5Sum::IsZone(subId))
        return Values()->ZoneState(subId, keep, inTolerance);
    int row = 0;
    // Ids without a row are not offered.
    return Route(subId, &row) ? CTabbedConditionDlg::GetSubState(subId, keep, inTolerance) : 0;
}

int CCntP5SumDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (!CCntP5Sum::IsZone(subId))
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    return Values()->ZoneData(subId, data);
}
