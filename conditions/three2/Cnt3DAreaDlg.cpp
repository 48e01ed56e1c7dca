/*
 * Shows and reads back the zone settings over six tabs, four for the splits and two for the user's
 * lists. Split ids go through Route and the base class, while ids 1025 and 1281 branch off through
 * ListPage, where one list row is one stored sub-condition. For those, GetSubInstanceCount resets
 * m_nCurInstance, and GetSubState and GetSubData read the row it points at.
 */
#include "conditions/three2/Cnt3DAreaDlg.h"
#include "conditions/three2/AreaPages.h"
#include "conditions/three2/Cnt3DArea.h"

namespace {

using Dlg = CCnt3DAreaDlg;

const DialogTemplate& DialogFrame() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        Dlg::IDD, "分区条件设置", 328, 361, Dlg::IDC_LEVEL_BOX, Dlg::IDC_LEVEL_EDIT);
    return t;
}

} // namespace

CCnt3DAreaDlg::CCnt3DAreaDlg(CWnd* parent)
    : CTabbedConditionDlg(DialogFrame(), parent, IDC_LEVEL_BOX, IDC_LEVEL_EDIT) {}

BOOL CCnt3DAreaDlg::OnInitDialog() {
    // The counters say which stored item the next ShowSub belongs to, so they must be zero before
    // any item is shown.
    m_shown[0] = m_shown[1] = 0;
    return CTabbedConditionDlg::OnInitDialog();
}

void CCnt3DAreaDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                              std::vector<const char*>* titles) {
    static const char* const kTitles[6] = {"二分区", "三分区", "四分区", "五分区", "分区组号", "分区组合"};
    for (int k = 2; k <= 5; ++k)
        pages->push_back(std::make_unique<CAreaSplitPage>(k, m_pAnalyser));
    // The push order fixes the page numbers: Route uses k - 2 for the splits, and ListPage uses 4
    // and 5 for these two, which its cast depends on.
    pages->push_back(std::make_unique<CAreaListPage>(false));
    pages->push_back(std::make_unique<CAreaListPage>(true));
    titles->assign(kTitles, kTitles + 6);
}

CAreaListPage* CCnt3DAreaDlg::ListPage(int subId) const {
    if (subId != CCnt3DArea::GROUP_ID && subId != CCnt3DArea::COMBINATION_ID)
        return nullptr;
    return static_cast<CAreaListPage*>(Page(subId == CCnt3DArea::GROUP_ID ? 4 : 5));
}

CConditionPage* CCnt3DAreaDlg::Route(int subId, int* row) const {
    CCnt3DArea::Item what = CCnt3DArea::Classify(subId);
    if (what.k < 2)
        return nullptr;
    *row = subId;
    return Page(what.k - 2);
}

int CCnt3DAreaDlg::GetSubInstanceCount(int subId, int* count) {
    CAreaListPage* page = ListPage(subId);
    if (!page)
        return CTabbedConditionDlg::GetSubInstanceCount(subId, count);
    m_nCurInstance = 0;
    *count = page->List().GetItemCount();
    return 1;
}

void CCnt3DAreaDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                            BYTE format) {
    CAreaListPage* page = ListPage(subId);
    if (!page) {
        CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
        return;
    }
    // The stored item of this instance, for the length of its blob.
    int& shown = m_shown[subId == CCnt3DArea::GROUP_ID ? 0 : 1];
    DWORD length = 0;
    // Finds the stored item matching this call: on the second call for 1025 shown is 1, so the
    // first match is passed over and the second gives its length. Without a match the length stays
    // 0.
    for (int i = 0, seen = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId && seen++ == shown)
            length = m_pRecord->items[i].dataLength;
    // Counted even when the load below fails, so the next call still pairs with the next stored
    // item.
    ++shown;
    auto* item = new CAreaSubData;
    if (data && item->Load(data, format, length))
        page->List().AddItem(item);
    else
        item->Destroy(TRUE);
    UpdatePages();
}

int CCnt3DAreaDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    CAreaListPage* page = ListPage(subId);
    if (!page) {
        int row = 0;
        if (!Route(subId, &row))
            return 0;
        return CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
    }
    // For list ids the flags come from the row's own blob, which is why ShowSub leaves its
    // enabled, keep and inTolerance arguments unread for them.
    auto* item = static_cast<CAreaSubData*>(page->List().GetItem(m_nCurInstance));
    if (!item)
        return 0;
    *keep = item->m.keep ? 1 : 0;
    *inTolerance = item->m.tolerance ? 1 : 0;
    return item->m.enabled ? 1 : 0;
}

int CCnt3DAreaDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    CAreaListPage* page = ListPage(subId);
    if (!page)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    *data = nullptr;
    CBaseSubData* item = page->List().GetItem(m_nCurInstance);
    return item ? item->Store(data) : -1;
}
