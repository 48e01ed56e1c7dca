/*
 * Builds the two tab pages of the digit-count settings and steers each stored item to the page
 * that shows it. CountRows and SameRows describe the rows for a given number length, and both the
 * dialog templates and the page constructors start from them. The templates are made once with
 * length 5, while a page takes the length in force when it is constructed; the two fit together
 * because the control ids do not depend on the length. MakePages and Route have to agree on the
 * page order.
 */
#include "conditions/five/CntP5NumberDlg.h"
#include "conditions/five/CntP5Number.h"
#include "conditions/five/FiveSiftApp.h"
#include "platform/Controls.h"
#include <string>

namespace {

// Keywords with a count in them, made once per text and kept for the rows' pointers.
const char* Keyword(const char* format, int value) {
    // The strings sit behind unique_ptr because a short std::string keeps its characters inside
    // itself: in a plain vector, growth would move them and leave earlier rows with dangling
    // keyword pointers.
    static std::vector<std::unique_ptr<std::string>> made;
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    for (const auto& m : made)
        if (*m == text)
            return m->c_str();
    made.push_back(std::make_unique<std::string>(text));
    return made.back()->c_str();
}

ItemRow TypedRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance,
                 const char* keyword, int keySet) {
    ItemRow r{item, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    return r;
}

std::vector<ItemRow> CountRows(int n) {
    std::vector<ItemRow> rows;
    const char* keyword = Keyword("FIVESIFT_NUMBER_%d", n);
    rows.push_back(TypedRow(1, 4587, 4548, 4588, 4617, 4590, keyword, n << 8));
    rows.push_back(TypedRow(2, 4589, 4549, 4591, 4424, 4592, keyword, n << 8));
    // Digits 0 and 1 have ids of their own; from 2 on the ids follow a step, so d = 3 is item 4
    // with check 4596, edit 4551, keep 4597, exclude 4426 and tolerance 4598.
    for (int d = 2; d <= 9; ++d)
        rows.push_back(TypedRow(d + 1, UINT(4593 + 3 * (d - 2)), UINT(4548 + d), UINT(4588 + 3 * d),
                                UINT(4423 + d), UINT(4589 + 3 * d), keyword, n << 8));
    return rows;
}

const PadKey kCountKeys[] = {{"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},
                             {"6", "6"}, {"7", "7"}, {",", ","}};

std::vector<ItemRow> SameRows(int n) {
    std::vector<ItemRow> rows;
    rows.push_back(TypedRow(CCntP5Number::ITEM_LARGEST, 4618, 4674, 4619, 4433, 4620,
                            Keyword("FIVESIFT_ANY_NUMBER_%d", n), (n << 8) + 1));
    ItemRow patterns = TypedRow(CCntP5Number::ITEM_PATTERNS, 4639, 4681, 4640, 4440, 4641,
                                Keyword("FIVESIFT_NUMBER_SAMENUMCOM_%d", n), 0);
    // The keys 2 to n, then ",".
    static std::vector<PadKey> keys[10];
    // Length 5 gives the keys 2 to 5 and the comma; below 2 only the comma is left. Each list is
    // filled once per top, so the data pointer handed to a row stays valid.
    const int top = n < 2 ? 1 : n > 7 ? 7 : n;
    if (keys[top].empty()) {
        for (int k = 2; k <= top; ++k)
            keys[top].push_back(kCountKeys[k - 2]);
        keys[top].push_back(kCountKeys[6]);
    }
    patterns.padKeys = keys[top].data();
    patterns.padKeyCount = int(keys[top].size());
    patterns.separatorWidth = 0;
    rows.push_back(patterns);
    // At most n / k digits can occur exactly k times, and that bound goes into the key set above
    // the low byte: n = 5 gives 2 for k = 2 and 0 for k = 6.
    for (int k = 2; k <= 7; ++k)
        rows.push_back(TypedRow(257 + k, UINT(4621 + 3 * (k - 2)), UINT(4673 + k), UINT(4622 + 3 * (k - 2)),
                                UINT(4432 + k), UINT(4623 + 3 * (k - 2)),
                                Keyword("FIVESIFT_NUMBER_SAMENUM%d", k), (n / k) << 8));
    return rows;
}

// captions needs an entry for each row, in row order. The template holds raw pointers, so kept
// owns the strings for the rest of the run.
DialogTemplate PageTemplate(UINT id, short cy, const std::vector<ItemRow>& rows,
                            const std::vector<std::string>& captions) {
    DialogTemplate t{id, "", 0, 0, 272, cy, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    static std::vector<std::unique_ptr<std::string>> kept;
    for (size_t i = 0; i < rows.size(); ++i) {
        kept.push_back(std::make_unique<std::string>(captions[i]));
        CItemRows::AddTemplateRow(&t.items, rows[i], short(8 + 18 * i),
                                  {kept.back()->c_str(), "保留", "排除", "容错"}, t.cx, 100, 96);
    }
    return t;
}

} // namespace

const DialogTemplate& CCntP5NumberCountPage::Template() {
    static const DialogTemplate t = [] {
        std::vector<std::string> captions;
        for (int d = 0; d <= 9; ++d)
            captions.push_back("数字" + std::to_string(d) + "个数");
        return PageTemplate(IDD, 196, CountRows(5), captions);
    }();
    return t;
}

CCntP5NumberCountPage::CCntP5NumberCountPage() : CConditionPage(Template(), CountRows(five::NumberCount())) {}

const DialogTemplate& CCntP5NumberSamePage::Template() {
    static const DialogTemplate t = [] {
        std::vector<std::string> captions = {"任意数字最大出现个数", "相同数字组合"};
        for (int k = 2; k <= 7; ++k)
            captions.push_back(std::to_string(k) + "个相同数字组数");
        return PageTemplate(IDD, 196, SameRows(5), captions);
    }();
    return t;
}

CCntP5NumberSamePage::CCntP5NumberSamePage() : CConditionPage(Template(), SameRows(five::NumberCount())) {}

// With n = 5 this hides the controls of items 263 and 264, since five positions cannot hold six or
// seven equal digits.
BOOL CCntP5NumberSamePage::OnInitDialog() {
    const BOOL result = CConditionPage::OnInitDialog();
    const int n = five::NumberCount();
    for (int k = n + 1; k <= 7; ++k)
        if (const ItemRow* r = m_rows.Find(257 + k))
            for (UINT id : {r->check, r->values[0], r->keep, r->exclude, r->tolerance})
                if (CWnd* w = GetDlgItem(int(id)))
                    w->ShowWindow(SW_HIDE);
    return result;
}

namespace {

const DialogTemplate& NumberTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        CCntP5NumberDlg::IDD, "数字条件设置", 284, 255, 4413, 4547, CCntP5NumberDlg::IDC_PAGES);
    return t;
}

} // namespace

CCntP5NumberDlg::CCntP5NumberDlg() : CTabbedConditionDlg(NumberTemplate(), nullptr, 4413, 4547, IDC_PAGES) {}

void CCntP5NumberDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                                std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CCntP5NumberCountPage>());
    pages->push_back(std::make_unique<CCntP5NumberSamePage>());
    titles->push_back("数字个数");
    titles->push_back("相同数字");
}

// The item id doubles as the row id; it is stored even when no page takes the item and the result
// is null.
CConditionPage* CCntP5NumberDlg::Route(int subId, int* row) const {
    *row = subId;
    if (subId >= 1 && subId <= 10)
        return Page(0);
    return subId >= CCntP5Number::ITEM_LARGEST && subId <= CCntP5Number::ITEM_SAME7 ? Page(1) : nullptr;
}
