/*
 * Builds the tabbed dialog for the remainder items, with one page per divisor and four text rows
 * on each. PageRows describes the rows, PageTemplate lays them out, and MakePages joins both into
 * page objects. Texts and templates live in static storage, filled on first use, so pointers and
 * references handed out stay valid. Route ties an item id back to its page, which requires the
 * pages to be added in divisor order.
 */
#include "conditions/single/CntSZRemDlg.h"
#include "platform/Controls.h"
#include <string>

namespace {

const char* const kKinds[4] = {"NUM", "TAIL", "SUM", "SPAN"};
const char* const kLabels[4] = {"号码", "尾数", "和值", "跨度"};
// Row controls by value kind: item box, edit, keep, exclude, tolerance.
const UINT kRowIds[4][5] = {{2001, 2005, 2002, 2003, 2004},
                            {2039, 2043, 2040, 2041, 2042},
                            {2050, 2054, 2051, 2052, 2053},
                            {2055, 2059, 2056, 2057, 2058}};

} // namespace

std::vector<ItemRow> CCntSZRemDlg::PageRows(int page) {
    static std::string keywords[3][4];
    std::vector<ItemRow> rows;
    for (int k = 0; k < 4; ++k) {
        // Made once: rows handed out earlier keep pointing into these texts.
        if (keywords[page][k].empty())
            keywords[page][k] = "DIGSIFT_REM" + std::to_string(page + 4) + "_" + kKinds[k];
        ItemRow r{};
        // Item ids must match what CCntSZRem::Divisor decodes: page 1 with k = 2 gives 259, the
        // digit sum by 5.
        r.item = page * 256 + k + 1;
        r.kind = ItemRow::TEXT;
        // Control ids repeat on every page; the rows of different pages differ in item, keyword
        // and keySet.
        r.check = kRowIds[k][0];
        r.values[0] = kRowIds[k][1];
        r.keep = kRowIds[k][2];
        r.exclude = kRowIds[k][3];
        r.tolerance = kRowIds[k][4];
        r.keyword = keywords[page][k].c_str();
        r.keySet = (page + 3) << 8;
        rows.push_back(r);
    }
    return rows;
}

const DialogTemplate& CCntSZRemDlg::PageTemplate(int page) {
    static DialogTemplate pages[3];
    static bool made[3] = {};
    static std::string labels[3][4];
    // A page is laid out once; later calls return the same object, so its items are not appended a
    // second time.
    if (!made[page]) {
        DialogTemplate& t = pages[page];
        t = DialogTemplate{UINT(2006 + page), "", 0, 0, 280, 81, WS_CHILD, 0, "宋体", 9, {}};
        std::vector<ItemRow> rows = PageRows(page);
        for (int k = 0; k < 4; ++k) {
            labels[page][k] = std::string(kLabels[k]) + "除" + std::to_string(page + 4) + "余数";
            // Rows are 18 units apart, at y = 8, 26, 44 and 62, which fits the page height of 81.
            CItemRows::AddTemplateRow(&t.items, rows[size_t(k)], short(8 + 18 * k),
                                      {labels[page][k].c_str(), "保留", "排除", "容错"}, 280, 40, 76);
        }
        made[page] = true;
    }
    return pages[page];
}

const DialogTemplate& CCntSZRemDlg::Template() {
    // The button texts are replaced inside the initializer because the finished template is const.
    static const DialogTemplate tpl = [] {
        DialogTemplate t = FrameTemplate(2005, "余数条件设置", 293, 131, 2037, 2038);
        // This module's dialogs confirm with "确定" and leave with "取消".
        for (DialogItem& item : t.items)
            if (item.id == IDOK)
                item.text = "确定";
            else if (item.id == IDCANCEL)
                item.text = "取消";
        return t;
    }();
    return tpl;
}

CCntSZRemDlg::CCntSZRemDlg() : CTabbedConditionDlg(Template(), nullptr, 2037, 2038) {}

void CCntSZRemDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    static const char* const kTitles[3] = {"除4余数", "除5余数", "除6余数"};
    for (int page = 0; page < 3; ++page) {
        // The position in this list is the page number that Route derives from an id, so the order
        // 0, 1, 2 must stay.
        pages->push_back(std::make_unique<CConditionPage>(PageTemplate(page), PageRows(page)));
        titles->push_back(kTitles[page]);
    }
}

CConditionPage* CCntSZRemDlg::Route(int subId, int* row) const {
    int page = subId >> 8, kind = subId & 0xFF;
    // Ids outside the twelve give no page and leave *row untouched. For valid ids the row is the
    // whole id, not just its low byte, because PageRows stores the full id in each row.
    if (page < 0 || page > 2 || kind < 1 || kind > 4)
        return nullptr;
    *row = subId;
    return Page(page);
}

int CCntSZRemDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int row = 0;
    // Route serves here only as a validity test: an unknown id returns 0 without reaching the base
    // class.
    return Route(subId, &row) ? CTabbedConditionDlg::GetSubState(subId, keep, inTolerance) : 0;
}
