/*
 * Builds a three-tab settings dialog and sends each item id to the tab that holds its row. The row
 * number is the item id itself, and ids outside the known ranges get no page. Item 259 skips the
 * base class's row handling in both directions: the second page shows it from its record and hands
 * the record back.
 */
#include "conditions/three/Cnt3DDistanceDlg.h"
#include "conditions/three/DistanceArrangePage.h"
#include "conditions/three/DistancePositionPage.h"

namespace {

const DialogTemplate& DistanceTemplate() {
    // A function-local static, so the template is built on first use and the reference given to
    // the base constructor stays valid.
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCnt3DDistanceDlg::IDD, "距离条件设置", 319, 195);
    return t;
}

constexpr int kAny = 259;

} // namespace

CCnt3DDistanceDlg::CCnt3DDistanceDlg(CWnd* parent) : CTabbedConditionDlg(DistanceTemplate(), parent) {}

void CCnt3DDistanceDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                                  std::vector<const char*>* titles) {
    // Route and the casts below address pages by index, so this order and the titles must stay in
    // step.
    pages->push_back(std::make_unique<CDistancePositionPage>());
    pages->push_back(std::make_unique<CDistanceArrangePage>());
    pages->push_back(std::make_unique<CDistanceMinMaxPage>());
    titles->insert(titles->end(), {"距离", "排列", "最大最小"});
}

CConditionPage* CCnt3DDistanceDlg::Route(int subId, int* row) const {
    *row = subId;
    if (subId >= 1 && subId <= 6)
        return Page(0);
    if (subId >= 257 && subId <= 259)
        return Page(1);
    if (subId == 513 || subId == 514)
        return Page(2);
    return nullptr;
}

void CCnt3DDistanceDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                                BYTE format) {
    if (subId != kAny)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The cast holds only while MakePages puts the CDistanceArrangePage at index 1.
    static_cast<CDistanceArrangePage*>(Page(1))->ShowAny(data, StoredLength(subId));
    UpdatePages();
}

int CCnt3DDistanceDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId != kAny)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    return static_cast<CDistanceArrangePage*>(Page(1))->GetAny(data);
}

CWnd* CCnt3DDistanceDlg::GetSubText(int subId) {
    return subId == kAny ? nullptr : CTabbedConditionDlg::GetSubText(subId);
}
