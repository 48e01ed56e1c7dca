/*
 * Runs a condition dialog whose items are spread over tab pages. A derived dialog supplies the
 * pages through MakePages and maps each item id to a page and row through Route; showing an item
 * and reading it back both go through that mapping. Bind stores the record that StoredLength
 * searches, so it has to come before stored items are shown. The pages are created by the first
 * ResetControls and stay alive for later resets, with m_owned holding them and m_pages listing
 * them in tab order.
 */
#include "conditions/three/TabbedConditionDlg.h"
#include "platform/Controls.h"

CTabbedConditionDlg::CTabbedConditionDlg(const DialogTemplate& tpl, CWnd* parent, UINT levelBox,
                                         UINT levelEdit, UINT tab)
    : CBaseConditionDlg(tpl, parent), m_levelBoxId(levelBox), m_levelEditId(levelEdit), m_tabId(tab) {}

CTabbedConditionDlg::~CTabbedConditionDlg() = default;

DialogTemplate CTabbedConditionDlg::FrameTemplate(UINT id, const char* caption, short cx, short cy,
                                                  UINT levelBox, UINT levelEdit, UINT tab) {
    DialogTemplate t{id, caption, 0, 0, cx, cy, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,  "宋体",  9, {}};
    // The bottom 20 units are set aside for the tolerance pair and the buttons. With cy = 200,
    // bottom is 180 and the tab runs from 4 to 176.
    const short bottom = short(cy - 20);
    t.items.push_back({tab, "SysTabControl32", "", 4, 4, short(cx - 8), short(bottom - 8), WS_TABSTOP});
    t.items.push_back(
        {levelBox, "Button", "本级容错", 8, short(bottom + 3), 48, 12, BS_AUTOCHECKBOX | WS_TABSTOP});
    t.items.push_back({levelEdit, "Edit", "", 58, short(bottom + 2), 100, 13, WS_TABSTOP | ES_AUTOHSCROLL,
                       WS_EX_CLIENTEDGE});
    // Both buttons are placed from the right edge, 4 units apart: with cx = 300 this one covers
    // 188 to 240 and the next 244 to 296.
    t.items.push_back(
        {IDOK, "Button", "加入列表", short(cx - 112), short(bottom), 52, 16, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.items.push_back({IDCANCEL, "Button", "退出", short(cx - 56), short(bottom), 52, 16, WS_TABSTOP});
    return t;
}

void CTabbedConditionDlg::Bind(CBaseCondition* condition, ConditionRecord* record,
                               ConditionDescriptor* descriptor, IParse* analyser, IZovPubFunc* pubFunc,
                               IInput* input) {
    m_pCondition = condition;
    m_pRecord = record;
    m_pDescriptor = descriptor;
    m_pAnalyser = analyser;
    m_pPubFunc = pubFunc;
    m_pInput = input;
}

BOOL CTabbedConditionDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(m_tabId, this);
    m_levelBox.SubclassDlgItem(m_levelBoxId, this);
    m_levelEdit.SubclassDlgItem(m_levelEditId, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // Set before the base initialisation runs, so that the inherited pointers already lead to the
    // subclassed controls.
    m_pLevelToleranceEdit = &m_levelEdit;
    m_pLevelToleranceBox = &m_levelBox;
    CBaseConditionDlg::OnInitDialog();
    // Has to follow the base call, since it reads the check state as that call left it.
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    UpdatePages();
    return 1;
}

void CTabbedConditionDlg::ResetControls() {
    // An empty m_pages marks the first call; later calls skip creation and only reset the existing
    // pages.
    if (m_pages.empty()) {
        std::vector<const char*> titles;
        MakePages(&m_owned, &titles);
        for (size_t i = 0; i < m_owned.size(); ++i) {
            CConditionPage* page = m_owned[i].get();
            page->Create(this);
            // The index is both the tab number and the position in m_pages, which Page relies on.
            // A page without a title gets an empty caption.
            m_tab.AddTab(int(i), i < titles.size() ? titles[i] : "", page);
            m_pages.push_back(page);
        }
        m_tab.SetCurSel(0);
    }
    for (CConditionPage* page : m_pages)
        page->ResetControls();
}

void CTabbedConditionDlg::UpdatePages() {
    for (CConditionPage* page : m_pages)
        page->UpdateControls();
}

void CTabbedConditionDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    int row = 0;
    if (CConditionPage* page = Route(subId, &row))
        page->Rows().Show(row, enabled, keep, inTolerance, data, StoredLength(subId));
    UpdatePages();
}

int CTabbedConditionDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int row = 0, enabled = 1;
    if (CConditionPage* page = Route(subId, &row))
        page->Rows().GetState(row, &enabled, keep, inTolerance);
    return enabled;
}

// Both outputs are set before routing, so an id without a row still leaves format 1 and a null
// buffer beside the -1.
int CTabbedConditionDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    int row = 0;
    CConditionPage* page = Route(subId, &row);
    return page ? page->Rows().GetData(row, data) : -1;
}

CWnd* CTabbedConditionDlg::GetSubText(int subId) {
    int row = 0;
    CConditionPage* page = Route(subId, &row);
    return page ? page->Rows().GetTextControl(row) : nullptr;
}

// The first item with the id decides; without a record, an item array or a match the length is 0.
DWORD CTabbedConditionDlg::StoredLength(int subId) const {
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            return m_pRecord->items[i].dataLength;
    return 0;
}
