/*
 * Runs the dialog for position rules (ids 1 and 2) and relation rules (id 3). The two position
 * rows live in m_positions, while relation rules go through the list that CBallListDlg manages.
 * ShowSub, GetSubState and GetSubData therefore branch on the id and pass anything but 1 and 2 to
 * the base class. BuildItems and ShowItem convert between the combos and a RelationItem, whose
 * fields are plain combo indexes.
 */
#include "conditions/ball3/CntSS3PTNexusDlg.h"
#include "conditions/ball1/BallSiftApp.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cstdio>
#include <cstring>

namespace {

using Dlg = CCntSS3PTNexusDlg;
constexpr short kWidth = 275, kHeight = 243;

// Called both for the template and for m_positions, so the controls created and the controls later
// looked up share one set of ids.
std::vector<ItemRow> PositionRows() {
    const int n = CBallCondition::NumberCount();
    std::vector<ItemRow> rows = {
        {1, ItemRow::TEXT, Dlg::IDC_MAX_ROW, {Dlg::IDC_MAX_EDIT, 0, 0, 0, 0}, 4280, 4281, 4282},
        {2, ItemRow::TEXT, Dlg::IDC_MIN_ROW, {Dlg::IDC_MIN_EDIT, 0, 0, 0, 0}, 4284, 4285, 4286}};
    rows[0].keyword = "BALLSIFT3_NEXUS_MAXPOS";
    rows[1].keyword = "BALLSIFT3_NEXUS_MINPOS";
    // Packs the ball count into the high byte above a low byte of 1: six balls give 0x0601.
    rows[0].keySet = rows[1].keySet = ((n & 0xFF) << 8) | 1;
    return rows;
}

const DialogTemplate& NexusTemplate() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP, radio = BS_RADIOBUTTON | WS_TABSTOP;
        DialogTemplate d{Dlg::IDD,
                         "关系条件设置",
                         0,
                         0,
                         kWidth,
                         kHeight,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         0,
                         "宋体",
                         9,
                         {}};
        const std::vector<ItemRow> rows = PositionRows();
        CItemRows::AddTemplateRow(&d.items, rows[0], 8, {"最大数位置", "保留", "排除", "容错"}, kWidth, 40,
                                  56);
        CItemRows::AddTemplateRow(&d.items, rows[1], 26, {"最小数位置", "保留", "排除", "容错"}, kWidth, 40,
                                  56);
        d.items.push_back({0xFFFF, "Static", "位置一", 8, 46, 40, 10, 0});
        d.items.push_back({0xFFFF, "Static", "关系", 62, 46, 40, 10, 0});
        d.items.push_back({0xFFFF, "Static", "位置二", 116, 46, 40, 10, 0});
        d.items.push_back({Dlg::IDC_FIRST, "ComboBox", "", 6, 58, 50, 100, CBS_DROPDOWNLIST | WS_TABSTOP});
        d.items.push_back(
            {Dlg::IDC_RELATION, "ComboBox", "", 60, 58, 50, 100, CBS_DROPDOWNLIST | WS_TABSTOP});
        d.items.push_back({Dlg::IDC_SECOND, "ComboBox", "", 114, 58, 50, 100, CBS_DROPDOWNLIST | WS_TABSTOP});
        d.items.push_back({Dlg::IDC_KEEP, "Button", "保留", 175, 59, 30, 12, radio | WS_GROUP});
        d.items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 207, 59, 30, 12, radio});
        d.items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 239, 59, 30, 12, check | WS_GROUP});
        // The bottom row hangs off kHeight: 243 - 17 puts the check box at 226, the edit at 225
        // and the buttons at 224, so a new height moves them together.
        const short y = kHeight - 17;
        d.items.push_back({Dlg::IDC_LEVEL_BOX2, "Button", "本级容错", 5, y, 45, 12, check});
        d.items.push_back({Dlg::IDC_LEVEL_EDIT2, "Edit", "", 52, short(y - 1), 80, 13,
                           ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        d.items.push_back(
            {IDOK, "Button", "加入列表", 163, short(y - 2), 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 218, short(y - 2), 52, 15, WS_TABSTOP});
        return d;
    }();
    return t;
}

std::vector<tri2::ListColumn> NexusColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 70, CBaseListCtrl::SORT_TEXT},
            {"内容", 170, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

} // namespace

CCntSS3PTNexusDlg::CCntSS3PTNexusDlg()
    : CBallListDlg(NexusTemplate(), NexusColumns(), "关系", IDC_LEVEL_BOX2, IDC_LEVEL_EDIT2),
      m_positions(PositionRows()) {
    // Must equal the list id that the CCntSS3PTNexus constructor sets, since relation rules are
    // stored under it.
    m_listId = 3;
}

void CCntSS3PTNexusDlg::AttachControls() {
    m_positions.Attach(this);
    m_first.SubclassDlgItem(IDC_FIRST, this);
    m_relation.SubclassDlgItem(IDC_RELATION, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
}

// The combos are filled before the base reset because a selection made in an empty combo does not
// take. The count check keeps a second reset from adding the entries again.
void CCntSS3PTNexusDlg::ResetControls() {
    m_positions.Reset();
    if (m_first.GetCount() == 0) {
        const int n = CBallCondition::NumberCount();
        char name[16];
        for (int p = 1; p <= n; ++p) {
            std::snprintf(name, sizeof name, "第%d位", p);
            m_first.AddString(name);
            m_second.AddString(name);
        }
        // This order defines the stored relation: index 0 is 大于, 1 is 小于 and 2 is 相连, as HitRow
        // and RuleText read them.
        for (const char* relation : {"大于", "小于", "相连"})
            m_relation.AddString(relation);
    }
    CBallListDlg::ResetControls();
    m_positions.Update();
}

void CCntSS3PTNexusDlg::ResetInput() {
    m_first.SetCurSel(0);
    // The second position starts one after the first, because BuildItems refuses a pair of equal
    // positions.
    m_second.SetCurSel(1);
    m_relation.SetCurSel(0);
    m_keep.SetCheck(1);
    m_exclude.SetCheck(0);
    m_tolerance.SetCheck(1);
}

// The list starts at 130, under the position rows and the combos, and ends 40 above the bottom:
// with height 400 it spans 130 to 360.
void CCntSS3PTNexusDlg::PlaceList(int width, int height) {
    m_rows.List().MoveWindow(5, 130, width - 10, height - 170);
}

void CCntSS3PTNexusDlg::FillColumns(ListFltRow* r) {
    r->list->SetItemText(r->row, 3,
                         CCntSS3PTNexus::RuleText(static_cast<CRelationItemData*>(r->item)->m_item));
}

int CCntSS3PTNexusDlg::BuildItems(CPtrArray* items, bool) {
    const int first = m_first.GetCurSel(), second = m_second.GetCurSel();
    // A missing selection or a position compared with itself yields no rule. The test comes before
    // the allocation, so there is nothing to release, and no message is shown here.
    if (first < 0 || second < 0 || first == second)
        return 0;
    auto* rule = new CRelationItemData;
    RelationItem& r = rule->m_item;
    r.enabled = 1;
    r.keep = m_keep.GetCheck() ? 1 : 0;
    r.tolerance = m_tolerance.GetCheck() ? 1 : 0;
    // Combo indexes are already the 0-based positions of RelationItem: choosing "第3位" stores 2.
    r.first = BYTE(first);
    r.second = BYTE(second);
    r.relation = BYTE(m_relation.GetCurSel() < 0 ? 0 : m_relation.GetCurSel());
    items->Add(rule);
    return 1;
}

void CCntSS3PTNexusDlg::ShowItem(CBaseSubData* item) {
    auto* rule = dynamic_cast<CRelationItemData*>(item);
    // Without a relation rule the controls keep what they show.
    if (!rule)
        return;
    const RelationItem& r = rule->m_item;
    m_tolerance.SetCheck(r.tolerance ? 1 : 0);
    m_keep.SetCheck(r.keep ? 1 : 0);
    m_exclude.SetCheck(r.keep ? 0 : 1);
    m_first.SetCurSel(r.first);
    m_second.SetCurSel(r.second);
    m_relation.SetCurSel(r.relation);
}

void CCntSS3PTNexusDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                                BYTE format) {
    if (subId == 1 || subId == 2) {
        // The parameters carry no data length, so it is looked up by id in m_pRecord. With no
        // record or no matching item it stays 0.
        DWORD length = 0;
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].id == subId)
                length = m_pRecord->items[i].dataLength;
        m_positions.Show(subId, enabled, keep, inTolerance, data, length);
        m_positions.Update();
        return;
    }
    CBallListDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
}

int CCntSS3PTNexusDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    // Reports 0, not enabled, when the position rows cannot supply a state.
    if (subId == 1 || subId == 2)
        return m_positions.GetState(subId, &enabled, keep, inTolerance) ? enabled : 0;
    return CBallListDlg::GetSubState(subId, keep, inTolerance);
}

int CCntSS3PTNexusDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId == 1 || subId == 2) {
        *format = 1;
        *data = nullptr;
        return m_positions.GetData(subId, data);
    }
    return CBallListDlg::GetSubData(subId, data, format);
}

CWnd* CCntSS3PTNexusDlg::GetSubText(int subId) {
    // Relation rules have no text control of their own, hence null for id 3.
    return subId == 1 || subId == 2 ? m_positions.GetTextControl(subId) : nullptr;
}

BOOL CCntSS3PTNexusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == CBN_SELCHANGE && (id == IDC_FIRST || id == IDC_RELATION || id == IDC_SECOND)) {
        m_rows.InputChanged();
        return TRUE;
    }
    if (note == BN_CLICKED) {
        if (id == IDC_MAX_ROW || id == IDC_MIN_ROW) {
            // Toggling a row's check box has to refresh the state of the position rows.
            m_positions.Update();
            return TRUE;
        }
        // The row radios are not automatic either. Clicking a row's 排除 clears its 保留 and sets 排除,
        // so exactly one stays marked; the relation rule's own pair is left to OnInputCommand.
        for (const ItemRow& r : m_positions.All())
            if (id == r.keep || id == r.exclude) {
                CheckDlgButton(int(r.keep), id == r.keep ? BST_CHECKED : BST_UNCHECKED);
                CheckDlgButton(int(r.exclude), id == r.exclude ? BST_CHECKED : BST_UNCHECKED);
                return TRUE;
            }
    }
    if (OnInputCommand(id, note, {}, m_keep, m_exclude, IDC_TOLERANCE, 0, 0))
        return TRUE;
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CCntSS3PTNexusDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // If the position rows open no pad for this control, the message still reaches the base class.
    if (message == WM_INPUTHELPER && m_positions.OpenInputPad(UINT(wParam)))
        return 0;
    return CBallListDlg::WindowProc(message, wParam, lParam);
}

// Defined here so that CntSS3PTNexus.cpp does not need the dialog header.
int CCntSS3PTNexus::Edit() {
    CCntSS3PTNexusDlg dlg;
    return RunDialog(dlg);
}
