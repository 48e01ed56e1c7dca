/*
 * Sets up a tabbed dialog with one CBitPositionPage per digit position and routes item ids to it.
 * The high part of an id is the page index and the low byte the row, so 0x0105 means row 5 on the
 * second tab.
 */
#include "conditions/three/Cnt3DBitDlg.h"
#include "conditions/three/BitPositionPage.h"

namespace {

const DialogTemplate& BitTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCnt3DBitDlg::IDD, "按位条件设置", 329, 257);
    return t;
}

bool Valid(int subId) {
    return (subId >> 8) <= 2 && (subId & 0xFF) >= 1 && (subId & 0xFF) <= 11;
}

} // namespace

CCnt3DBitDlg::CCnt3DBitDlg(CWnd* parent) : CTabbedConditionDlg(BitTemplate(), parent) {}

void CCnt3DBitDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    // Route uses the position as page index, so this order must stay.
    for (const char* title : {"百位", "十位", "个位"}) {
        pages->push_back(std::make_unique<CBitPositionPage>());
        titles->push_back(title);
    }
}

CConditionPage* CCnt3DBitDlg::Route(int subId, int* row) const {
    if (!Valid(subId))
        return nullptr;
    *row = subId & 0xFF;
    return Page(subId >> 8);
}
