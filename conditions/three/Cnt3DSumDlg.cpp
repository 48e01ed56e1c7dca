/*
 * Shows the sum condition's items on two tabs and reads them back. Plain items go through Route to
 * a row of a page, while zone items 4 to 9 go straight to the 和值 page. ShowSub, GetSubState and
 * GetSubData all split on IsZone, so an item is read from where it was shown.
 */
#include "conditions/three/Cnt3DSumDlg.h"
#include "conditions/three/SumTailPage.h"
#include "conditions/three/SumValuePage.h"
#include <cstring>

namespace {

const DialogTemplate& SumTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCnt3DSumDlg::IDD, "和值条件设置", 314, 235);
    return t;
}

bool IsZone(int subId) {
    return subId >= 4 && subId <= 9;
}

} // namespace

CCnt3DSumDlg::CCnt3DSumDlg(CWnd* parent) : CTabbedConditionDlg(SumTemplate(), parent) {}

void CCnt3DSumDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    auto values = std::make_unique<CSumValuePage>();
    // The zone boxes are labelled with this analyser's sum zones.
    values->SetAnalyser(m_pAnalyser);
    // The order matters: Values casts page 0 to this type, and Route counts on the tail page being
    // page 1.
    pages->push_back(std::move(values));
    pages->push_back(std::make_unique<CSumTailPage>());
    titles->push_back("和值");
    titles->push_back("合值");
}

CSumValuePage* CCnt3DSumDlg::Values() const {
    return static_cast<CSumValuePage*>(Page(0));
}

CConditionPage* CCnt3DSumDlg::Route(int subId, int* row) const {
    if (subId == 1 || subId == 2 || subId == 3 || subId == 10) {
        *row = subId;
        return Page(0);
    }
    if (subId >= 257 && subId <= 262) {
        *row = subId - 256;
        return Page(1);
    }
    return nullptr;
}

void CCnt3DSumDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) {
    if (!IsZone(subId))
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The stored length goes along because the data pointer alone does not tell how many bytes are
    // there.
    Values()->ShowZone(subId, data, StoredLength(subId));
    UpdatePages();
}

int CCnt3DSumDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (IsZone(subId))
        return Values()->ZoneState(subId, keep, inTolerance);
    return CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
}

int CCnt3DSumDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (!IsZone(subId))
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    return Values()->ZoneData(subId, data);
}
