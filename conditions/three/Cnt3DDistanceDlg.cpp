#include "conditions/three/Cnt3DDistanceDlg.h"
#include "conditions/three/DistanceArrangePage.h"
#include "conditions/three/DistancePositionPage.h"

namespace {

const DialogTemplate& DistanceTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCnt3DDistanceDlg::IDD, "距离条件设置", 319, 195);
    return t;
}

constexpr int kAny = 259;

}  // namespace

CCnt3DDistanceDlg::CCnt3DDistanceDlg(CWnd* parent) : CTabbedConditionDlg(DistanceTemplate(), parent) {}

void CCnt3DDistanceDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                                  std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CDistancePositionPage>());
    pages->push_back(std::make_unique<CDistanceArrangePage>());
    pages->push_back(std::make_unique<CDistanceMinMaxPage>());
    titles->insert(titles->end(), {"距离", "排列", "最大最小"});
}

CConditionPage* CCnt3DDistanceDlg::PageOf(int subId) const {
    if (subId >= 1 && subId <= 6)
        return Page(0);
    if (subId >= 257 && subId <= 259)
        return Page(1);
    if (subId == 513 || subId == 514)
        return Page(2);
    return nullptr;
}

void CCnt3DDistanceDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId == kAny)
        static_cast<CDistanceArrangePage*>(Page(1))->ShowAny(data, StoredLength(subId));
    else if (CConditionPage* page = PageOf(subId))
        page->Rows().Show(subId, enabled, keep, inTolerance, data, StoredLength(subId));
    UpdatePages();
}

int CCnt3DDistanceDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 1;
    if (CConditionPage* page = PageOf(subId))
        page->Rows().GetState(subId, &enabled, keep, inTolerance);
    return enabled;
}

int CCnt3DDistanceDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    if (subId == kAny)
        return static_cast<CDistanceArrangePage*>(Page(1))->GetAny(data);
    CConditionPage* page = PageOf(subId);
    return page ? page->Rows().GetData(subId, data) : -1;
}

CWnd* CCnt3DDistanceDlg::GetSubText(int subId) {
    CConditionPage* page = subId == kAny ? nullptr : PageOf(subId);
    return page ? page->Rows().GetTextControl(subId) : nullptr;
}
