/*
 * Builds a tabbed dialog whose pages all share one template and differ only in the item ids
 * attached to their rows. Rows0 is the common source: PageTemplate takes layout and captions from
 * it, while PageRows takes the rows and adds the page number. MakePages creates one page per
 * position, and Route later finds the page again from the same bits of a sub id, so both must
 * agree on the packing.
 */
#include "conditions/five/CntP5BitDlg.h"
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/FiveSiftApp.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"

namespace {

// Rows of page 0 (ids are the items); the captions in row order.
struct RowText {
    ItemRow row;
    std::vector<const char*> texts;
};

// Rows are listed in display order, which is why item 9 stands last. Each caption list starts with
// the row's name, followed by its boxes and buttons in the order of their control ids.
std::vector<RowText> Rows0() {
    ItemRow include{9,    ItemRow::TEXT, 4543, {CCntP5BitDlg::IDC_INCLUDE, CCntP5BitDlg::IDC_CHOOSE},
                    4422, 4423,          4585};
    include.keyword = "FIVESIFT_BIT_INCLUDE";
    include.keySet = 0x900;
    return {
        {{1, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4579}, {"奇偶", "奇数", "偶数", "容错"}},
        {{2, ItemRow::TWO_CLASS, 4308, {4418, 4419}, 0, 0, 4582}, {"大小", "大数", "小数", "容错"}},
        {{3, ItemRow::TWO_CLASS, 4312, {4420, 5027}, 0, 0, 4583}, {"质合", "质数", "合数", "容错"}},
        {{4, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4580},
         {"012路", "0路", "1路", "2路", "保留", "排除", "容错"}},
        {{5, ItemRow::THREE_VALUES, 4320, {5356, 5362, 5368}, 4322, 4323, 4584},
         {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"}},
        {{10, ItemRow::THREE_VALUES, 1069, {1070, 1072, 1071}, 1073, 1074, 1075},
         {"升平降", "升码", "平码", "降码", "保留", "排除", "容错"}},
        {{11, ItemRow::THREE_VALUES, 1076, {1077, 1079, 1246}, 1080, 1081, 1082},
         {"邻孤传", "邻码", "孤码", "传码", "保留", "排除", "容错"}},
        {{12, ItemRow::THREE_VALUES, 1083, {1084, 1086, 1085}, 1087, 1088, 1092},
         {"复隔中", "复码", "隔码", "中码", "保留", "排除", "容错"}},
        {{13, ItemRow::THREE_VALUES, 1093, {1094, 1096, 1095}, 1097, 1098, 1099},
         {"重斜跳", "重码", "斜码", "跳码", "保留", "排除", "容错"}},
        {{14, ItemRow::THREE_VALUES, 1100, {1101, 1103, 1102}, 1104, 1105, 1106},
         {"热温冷", "热码", "温码", "冷码", "保留", "排除", "容错"}},
        {include, {"包含数字", "选", "保留", "排除", "容错"}},
    };
}

// A page of one position: its rows, "选" hidden.
class CBitPage : public CConditionPage {
public:
    // Control ids repeat from page to page without clashing, since each page is a window of its
    // own.
    explicit CBitPage(int page)
        : CConditionPage(CCntP5BitDlg::PageTemplate(), CCntP5BitDlg::PageRows(page)) {}

protected:
    BOOL OnInitDialog() override {
        CConditionPage::OnInitDialog();
        if (CWnd* choose = GetDlgItem(CCntP5BitDlg::IDC_CHOOSE))
            choose->ShowWindow(SW_HIDE);
        return TRUE;
    }
};

const char* const kTitles[8] = {"第1位", "第2位", "第3位", "第4位", "第5位", "第6位", "第7位", "第8位"};

const DialogTemplate& BitTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        CCntP5BitDlg::IDD, "按位条件设置", 328, 251, 4299, 4300, CCntP5BitDlg::IDC_PAGES);
    return t;
}

} // namespace

const DialogTemplate& CCntP5BitDlg::PageTemplate() {
    // Rows are 16 units apart starting at 6. After the third row y is 54, so the line is drawn at
    // 52 and the fourth row starts at 58; eleven rows end at 186 within the page height of 205.
    static const DialogTemplate t = [] {
        DialogTemplate page{4118, "", 0, 0, 315, 205, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
        short y = 6;
        for (const RowText& r : Rows0()) {
            CItemRows::AddTemplateRow(&page.items, r.row, y, r.texts, page.cx, 34);
            y = short(y + 16);
            // A line under 质合.
            if (r.row.item == 3) {
                page.items.push_back(
                    {0xFFFF, "Static", "", 6, short(y - 2), short(page.cx - 12), 1, SS_ETCHEDHORZ});
                y = short(y + 4);
            }
        }
        return page;
    }();
    return t;
}

std::vector<ItemRow> CCntP5BitDlg::PageRows(int page) {
    std::vector<ItemRow> rows;
    for (RowText& r : Rows0()) {
        // Puts the page above the low byte: item 10 on page 2 becomes 0x20A, the id form
        // CCntP5Bit::Served accepts.
        r.row.item |= page << 8;
        rows.push_back(r.row);
    }
    return rows;
}

// The position count is fixed here for the dialog's lifetime, so the pages do not change under an
// open dialog.
CCntP5BitDlg::CCntP5BitDlg()
    : CTabbedConditionDlg(BitTemplate(), nullptr, 4299, 4300, IDC_PAGES), m_n(five::NumberCount()) {}

void CCntP5BitDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    for (int p = 0; p < m_n && p < 8; ++p) {
        pages->push_back(std::make_unique<CBitPage>(p));
        titles->push_back(kTitles[p]);
    }
}

// The row keeps the complete id, page bits included, because PageRows stored it that way in each
// row. Unserved ids get no page.
CConditionPage* CCntP5BitDlg::Route(int subId, int* row) const {
    *row = subId;
    return CCntP5Bit::Served(subId) ? Page((subId >> 8) & 0xF) : nullptr;
}

int CCntP5BitDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int row = 0;
    // Positions the lottery does not have are not offered.
    return Route(subId, &row) ? CTabbedConditionDlg::GetSubState(subId, keep, inTolerance) : 0;
}

LRESULT CCntP5BitDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Answered here so that the base class never sees the request from this edit; other controls
    // still reach it.
    if (message == WM_INPUTHELPER && UINT(wParam) == 4300)
        return 0;
    return CTabbedConditionDlg::WindowProc(message, wParam, lParam);
}
