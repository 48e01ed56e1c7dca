#include "conditions/three/Cnt3DBitDlg.h"
#include "conditions/three/BitPositionPage.h"

namespace {

const DialogTemplate& BitTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(CCnt3DBitDlg::IDD, "按位条件设置", 329, 257);
    return t;
}

bool Valid(int subId) { return (subId >> 8) <= 2 && (subId & 0xFF) >= 1 && (subId & 0xFF) <= 11; }

}  // namespace

CCnt3DBitDlg::CCnt3DBitDlg(CWnd* parent) : CTabbedConditionDlg(BitTemplate(), parent) {}

void CCnt3DBitDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages, std::vector<const char*>* titles) {
    for (const char* title : {"百位", "十位", "个位"}) {
        pages->push_back(std::make_unique<CBitPositionPage>());
        titles->push_back(title);
    }
}

void CCnt3DBitDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (Valid(subId))
        Page(subId >> 8)->Rows().Show(subId & 0xFF, enabled, keep, inTolerance, data, StoredLength(subId));
    UpdatePages();
}

int CCnt3DBitDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 1;
    if (Valid(subId))
        Page(subId >> 8)->Rows().GetState(subId & 0xFF, &enabled, keep, inTolerance);
    return enabled;
}

int CCnt3DBitDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    return Valid(subId) ? Page(subId >> 8)->Rows().GetData(subId & 0xFF, data) : -1;
}

CWnd* CCnt3DBitDlg::GetSubText(int subId) {
    return Valid(subId) ? Page(subId >> 8)->Rows().GetTextControl(subId & 0xFF) : nullptr;
}
