/*
 * Provides one two-tab dialog for both the edge distance and the edge sum conditions, with m_sum
 * choosing the templates, texts and pads. The first tab holds ids 1 to 3 on the value, the second
 * ids 257 to 263 on its last digit. MakePages creates the tabs, and the state and data methods
 * then find the right one through PageOf. Row lists feed both the templates and the row objects,
 * which keeps the two in step.
 */
#include "conditions/ball2/CntSSSwBjDlg.h"
#include "conditions/ball2/BallSift2App.h"
#include "conditions/ball2/CntSSSwBj.h"
#include "conditions/ball2/CntSSSwSum.h"
#include "interfaces/IDrawData.h"
#include "platform/Controls.h"

namespace {

using ball2::RowText;
using Dlg = CBallValueTailDlg;

// Several control ids here occur again in TailRows. That works because each list gets a page
// window of its own, so lookups must go through the right page.
std::vector<RowText> ValueRows(bool sum) {
    return {
        {{1, ItemRow::TWO_CLASS, 9103, {9104, 9105}, 0, 0, 9106}, {"奇偶", "奇数", "偶数", "容错"}},
        {{2, ItemRow::THREE_VALUES, 9107, {9108, 9109, 9110}, 9111, 9112, 9113},
         {"012路", "0路", "1路", "2路", "保留", "排除", "容错"}},
        {{3, ItemRow::TEXT, 9033, {Dlg::IDC_VALUE_EDIT}, 9079, 9080, 9082},
         {sum ? "和值" : "数字", "保留", "排除", "容错"}},
    };
}

std::vector<RowText> TailRows(bool sum) {
    return {
        {{257, ItemRow::TWO_CLASS, 9103, {9104, 9105}, 0, 0, 9106}, {"奇偶", "奇数", "偶数", "容错"}},
        {{258, ItemRow::TWO_CLASS, 9114, {9115, 9116}, 0, 0, 9133}, {"大小", "大数", "小数", "容错"}},
        {{259, ItemRow::TWO_CLASS, 9117, {9118, 9119}, 0, 0, 9120}, {"质合", "质数", "合数", "容错"}},
        {{260, ItemRow::THREE_VALUES, 9107, {9108, 9109, 9110}, 9111, 9112, 9113},
         {"012路", "0路", "1路", "2路", "保留", "排除", "容错"}},
        {{261, ItemRow::THREE_VALUES, 9121, {9122, 9123, 9124}, 9125, 9126, 9127},
         {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"}},
        {{262, ItemRow::TEXT, 9128, {Dlg::IDC_DISTANCE_EDIT}, 9130, 9131, 9132},
         {"距离", "保留", "排除", "容错"}},
        {{263, ItemRow::TEXT, 9033, {Dlg::IDC_VALUE_EDIT}, 9079, 9080, 9082},
         {sum ? "合值" : "尾数", "保留", "排除", "容错"}},
    };
}

// Rows are 18 units apart. With lineAfter 2 the first three stand at 6, 24 and 42, the line is
// drawn at 58 and the fourth row starts at 64. A lineAfter of -1 draws no line.
DialogTemplate PageTemplate(UINT id, short cx, short cy, const std::vector<RowText>& rows, int lineAfter) {
    DialogTemplate t{id, "", 0, 0, cx, cy, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    short top = 6;
    for (size_t i = 0; i < rows.size(); ++i) {
        CItemRows::AddTemplateRow(&t.items, rows[i].row, top, rows[i].texts, cx, 36, 60);
        top = short(top + 18);
        if (int(i) == lineAfter) {
            t.items.push_back({0xFFFF, "Static", "", 6, short(top - 2), short(cx - 12), 2, SS_ETCHEDHORZ});
            top = short(top + 4);
        }
    }
    return t;
}

// Both variants are built on the first call and live until the program ends, so the returned
// reference stays valid for the dialogs.
const DialogTemplate& ValueTemplate(bool sum) {
    static const DialogTemplate span = PageTemplate(8344, 287, 61, ValueRows(false), -1);
    static const DialogTemplate total = PageTemplate(8356, 286, 69, ValueRows(true), -1);
    return sum ? total : span;
}

const DialogTemplate& TailTemplate(bool sum) {
    static const DialogTemplate span = PageTemplate(8345, 287, 151, TailRows(false), 2);
    static const DialogTemplate total = PageTemplate(8357, 286, 151, TailRows(true), 2);
    return sum ? total : span;
}

const DialogTemplate& FrameOf(bool sum) {
    static const DialogTemplate span =
        ball2::CTabDlg::FrameTemplate(CCntSSSwBjDlg::IDD, "首尾边距条件设置", 300, 197);
    static const DialogTemplate total =
        ball2::CTabDlg::FrameTemplate(CCntSSSwSumDlg::IDD, "首尾和条件设置", 300, 199);
    return sum ? total : span;
}

// Both tail pads offer the same keys; only the keyword tells the value edit from the distance
// edit.
void TailKeys(UINT edit, ball2::PadSpec* spec, const char* valueKeyword, const char* distanceKeyword) {
    spec->keyword = edit == Dlg::IDC_VALUE_EDIT ? valueKeyword : distanceKeyword;
    spec->keySet = 0x900;
}

} // namespace

bool CCntSSSwBjDlg::ValuePad(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_VALUE_EDIT)
        return false;
    const int n = CBall2Condition::NumberCount(), max = CBall2Condition::MaxNumber();
    spec->keyword = "BALLSIFT2_SWBJ_SWBJ";
    // The high part holds the largest span and the low byte the smallest, the same limits as
    // CCntSSSwBj::TypedRange. With 33 balls and six drawn that is 32 and 5, so keySet is 8197 and
    // layoutRows is 36 / 10 = 3.
    spec->keySet = ((max - 1) << 8) | (n - 1);
    spec->layoutRows = (max + 3) / 10;
    return true;
}

bool CCntSSSwBjDlg::TailPad(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_VALUE_EDIT && edit != IDC_DISTANCE_EDIT)
        return false;
    TailKeys(edit, spec, "BALLSIFT2_SWBJ_TAIL", "BALLSIFT2_SWBJ_DIS");
    return true;
}

bool CCntSSSwSumDlg::ValuePad(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_VALUE_EDIT)
        return false;
    spec->keyword = "BALLSIFT2_SWS_SUM";
    // The low byte follows the count drawn while the upper value is fixed at 100. Six numbers give
    // 25600 + 7 = 25607.
    spec->keySet = (100 << 8) | (CBall2Condition::NumberCount() + 1);
    return true;
}

bool CCntSSSwSumDlg::TailPad(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_VALUE_EDIT && edit != IDC_DISTANCE_EDIT)
        return false;
    TailKeys(edit, spec, "BALLSIFT2_SW_HENUM", "BALLSIFT2_SW_HEDIS");
    return true;
}

// FrameOf takes the parameter because the base is constructed before m_sum has a value.
CBallValueTailDlg::CBallValueTailDlg(bool sum) : CTabDlg(FrameOf(sum)), m_sum(sum) {}

// The order of the pages decides the tab numbers that PageOf returns, and the titles must follow
// the same order.
void CBallValueTailDlg::MakePages(std::vector<std::unique_ptr<CDialog>>* pages,
                                  std::vector<CString>* titles) {
    pages->push_back(
        std::make_unique<ball2::CRowsPage>(ValueTemplate(m_sum), ball2::RowsOf(ValueRows(m_sum)),
                                           m_sum ? CCntSSSwSumDlg::ValuePad : CCntSSSwBjDlg::ValuePad));
    pages->push_back(
        std::make_unique<ball2::CRowsPage>(TailTemplate(m_sum), ball2::RowsOf(TailRows(m_sum)),
                                           m_sum ? CCntSSSwSumDlg::TailPad : CCntSSSwBjDlg::TailPad));
    // The cast is valid because only CRowsPage objects were added above.
    for (auto& page : *pages)
        static_cast<ball2::CRowsPage*>(page.get())->Create(this);
    // The sum dialog keeps the caption of its template; only the other one adapts its wording to
    // the draw data.
    if (m_sum) {
        *titles = {"首尾和", "首尾合"};
        return;
    }
    IDrawData* data = BallSift2App().m_drawData;
    const bool span = data && data->GetFamily(1) == 0x8000000;
    SetTitle(span ? "跨度条件设置" : "首尾边距条件设置");
    *titles =
        span ? std::vector<CString>{"跨度", "跨度尾数"} : std::vector<CString>{"首尾边距", "首尾边距尾数"};
}

void CBallValueTailDlg::ResetControls() {
    // The pages must exist before they can be reset, so they are made here if that has not
    // happened yet.
    MakePagesOnce();
    for (auto& page : m_pages)
        static_cast<ball2::CRowsPage*>(page.get())->ResetControls();
}

// Maps a sub-condition id to its tab: 3 gives tab 0, 258 gives tab 1 and 4 gives -1. Callers check
// the result for null before using it.
ball2::CRowsPage* CBallValueTailDlg::PageOf(int subId) const {
    const int tab = subId >= 1 && subId <= 3 ? 0 : subId >= 257 && subId <= 263 ? 1 : -1;
    return static_cast<ball2::CRowsPage*>(Page(tab));
}

void CBallValueTailDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (ball2::CRowsPage* page = PageOf(subId))
        ball2::ShowRow(page->Rows(), page, subId, enabled, keep, inTolerance, data,
                       ball2::StoredLength(m_pRecord, data));
    // The controls of both pages are refreshed after each call, even when the id belongs to
    // neither page.
    for (auto& page : m_pages)
        static_cast<ball2::CRowsPage*>(page.get())->UpdateControls();
}

// Gives 0 both for a disabled row and for an id without a page or row state.
int CBallValueTailDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    ball2::CRowsPage* page = PageOf(subId);
    int enabled = 0;
    if (!page || !page->Rows().GetState(subId, &enabled, keep, inTolerance))
        return 0;
    return enabled;
}

// The outputs are set before the lookup, so an id without a page returns -1 with null data and
// format 1.
int CBallValueTailDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    ball2::CRowsPage* page = PageOf(subId);
    return page ? page->Rows().GetData(subId, data) : -1;
}

CWnd* CBallValueTailDlg::GetSubText(int subId) {
    ball2::CRowsPage* page = PageOf(subId);
    return page ? page->Rows().GetTextControl(subId) : nullptr;
}

// Each condition opens its own dialog class, and both share the pages and lookups above.
int CCntSSSwBj::Edit() {
    CCntSSSwBjDlg dlg;
    return RunDialog(dlg);
}

int CCntSSSwSum::Edit() {
    CCntSSSwSumDlg dlg;
    return RunDialog(dlg);
}
