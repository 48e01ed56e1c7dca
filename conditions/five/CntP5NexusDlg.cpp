/*
 * Moves relation settings between the stored condition, the entry controls and the rows of a list
 * window. Items 1 and 2 are handed to m_rows, while each instance of item 3 is a CNexusItemData in
 * the list. ShowSub adds stored rows to the list, and GetSubInstanceCount, GetSubState and
 * GetSubData read them back through m_nCurInstance. The list asks for columns, row contents and
 * new rows through WM_LISTFLT_NOTIFY, which WindowProc passes to OnListNotify, and changes in the
 * entry controls are reported to it by InputChanged.
 */
#include "conditions/five/CntP5NexusDlg.h"
#include "conditions/five/CntP5Nexus.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cstdio>
#include <cstring>

namespace {

// The index is the position as the record stores it, from 0. ResetControls adds these in order, so
// a combo box selection can be stored without conversion.
const char* const kPositions[8] = {"第1位", "第2位", "第3位", "第4位", "第5位", "第6位", "第7位", "第8位"};
// In the order of the relation codes, since the selected index is stored as the code.
const char* const kRelationNames[4] = {"大于", "等于", "小于", "相连"};

std::vector<ItemRow> PositionRows(int n) {
    ItemRow largest{1, ItemRow::TEXT, 4279, {4287}, 4280, 4281, 4282};
    largest.keyword = "FIVESIFT_NEXUS_MAXPOS";
    // Depends on the number of positions: five give 5 * 256 + 1 = 1281.
    largest.keySet = (n << 8) + 1;
    ItemRow smallest{2, ItemRow::TEXT, 4283, {4244}, 4284, 4285, 4286};
    smallest.keyword = "FIVESIFT_NEXUS_MINPOS";
    smallest.keySet = (n << 8) + 1;
    return {largest, smallest};
}

} // namespace

const DialogTemplate& CCntP5NexusDlg::Template() {
    // Built on the first call and shared by later ones, so nothing that varies with the lottery
    // may go in.
    static const DialogTemplate t = [] {
        DialogTemplate d{
            IDD, "关系条件设置", 0, 0, 300, 259, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,   "宋体",         9, {}};
        d.items.push_back({0xFFFF, "Button", "位置", 5, 4, 290, 46, BS_GROUPBOX});
        // Serves the layout only. The rows the dialog works with are made in the constructor from
        // the current number of positions.
        const std::vector<ItemRow> rows = PositionRows(5);
        CItemRows::AddTemplateRow(&d.items, rows[0], 14, {"最大数位置", "保留", "排除", "容错"}, d.cx, 100,
                                  56);
        CItemRows::AddTemplateRow(&d.items, rows[1], 31, {"最小数位置", "保留", "排除", "容错"}, d.cx, 100,
                                  56);
        d.items.push_back({0xFFFF, "Button", "关系", 5, 54, 290, 180, BS_GROUPBOX});
        // CBS_SORT must stay out: sorted entries would no longer have the index that is stored as
        // position or relation.
        const DWORD combo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        d.items.push_back({0xFFFF, "Static", "位置一", 10, 68, 26, 10, SS_LEFT});
        d.items.push_back({IDC_FIRST, "ComboBox", "", 36, 66, 44, 120, combo});
        d.items.push_back({0xFFFF, "Static", "关系", 84, 68, 18, 10, SS_LEFT});
        d.items.push_back({IDC_RELATION, "ComboBox", "", 102, 66, 40, 80, combo});
        d.items.push_back({0xFFFF, "Static", "位置二", 146, 68, 26, 10, SS_LEFT});
        d.items.push_back({IDC_SECOND, "ComboBox", "", 172, 66, 44, 120, combo});
        // These two are not automatic radio buttons, so a click changes nothing until OnCommand
        // sets both checks. The tolerance box below switches itself.
        d.items.push_back(
            {IDC_KEEP, "Button", "保留", 36, 86, 30, 10, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        d.items.push_back({IDC_EXCLUDE, "Button", "排除", 70, 86, 30, 10, BS_RADIOBUTTON});
        d.items.push_back({IDC_TOLERANCE, "Button", "容错", 104, 86, 30, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
        five::AddButtonLine(&d, IDC_LEVEL_BOX, IDC_LEVEL_EDIT);
        return d;
    }();
    return t;
}

CCntP5NexusDlg::CCntP5NexusDlg() : CBaseConditionDlg(Template()), m_rows(PositionRows(five::NumberCount())) {}
CCntP5NexusDlg::~CCntP5NexusDlg() = default;

BOOL CCntP5NexusDlg::OnInitDialog() {
    m_rows.Attach(this);
    m_first.SubclassDlgItem(IDC_FIRST, this);
    m_relation.SubclassDlgItem(IDC_RELATION, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // Set, like the subclassed controls, before the base initialisation, so that whatever this
    // runs, an override such as ResetControls included, finds them attached.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CCntP5NexusDlg::ResetControls() {
    m_rows.Reset();
    const int n = five::NumberCount();
    m_first.ResetContent();
    m_second.ResetContent();
    m_relation.ResetContent();
    // The second bound is the size of kPositions.
    for (int p = 0; p < n && p < 8; ++p) {
        m_first.AddString(kPositions[p]);
        m_second.AddString(kPositions[p]);
    }
    for (const char* r : kRelationNames)
        m_relation.AddString(r);
    // The window is created on the first reset and kept by later ones.
    if (!m_list.GetSafeHwnd()) {
        m_list.Create(this, IDC_LIST, 0);
        CRect client;
        GetClientRect(&client);
        // Measured in pixels of the client area, unlike the template. A client height of 400 gives
        // a list 178 high, from 170 to 348, with 52 left below it for the button line.
        m_list.MoveWindow(15, 170, client.Width() - 30, client.Height() - 222);
    }
    ResetRelation();
    UpdateControls();
}

void CCntP5NexusDlg::ResetRelation() {
    m_first.SetCurSel(0);
    // Starts on a different position from the first box, because a row comparing a position with
    // itself is refused. With a single entry there is no other choice than 0.
    m_second.SetCurSel(m_second.GetCount() > 1 ? 1 : 0);
    m_relation.SetCurSel(0);
    CheckDlgButton(IDC_KEEP, BST_CHECKED);
    CheckDlgButton(IDC_EXCLUDE, BST_UNCHECKED);
    CheckDlgButton(IDC_TOLERANCE, BST_CHECKED);
}

void CCntP5NexusDlg::UpdateControls() {
    m_rows.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

void CCntP5NexusDlg::InputChanged() {
    // The entry controls can change before the list window exists.
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

int CCntP5NexusDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 3)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    // Starts the reading at the first row; CurrentRow picks the row of this number for GetSubState
    // and GetSubData.
    m_nCurInstance = 0;
    return 1;
}

CNexusItemData* CCntP5NexusDlg::CurrentRow() const {
    if (!m_list.GetSafeHwnd() || m_nCurInstance < 0)
        return nullptr;
    // The row stays in the list; a null result also covers an item of another type.
    return dynamic_cast<CNexusItemData*>(m_list.GetItem(m_nCurInstance));
}

void CCntP5NexusDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                             BYTE format) {
    if (subId == 3 && data) {
        // The call brings no length, so the record is searched for the item that holds this very
        // pointer and its dataLength is used. That lets Load refuse a stored form that is too
        // short. If no item matches, the full 16 bytes are assumed.
        const SubCondition* stored = nullptr;
        for (int i = 0; m_pRecord && i < m_pRecord->header.subCount && !stored; ++i)
            if (m_pRecord->items[i].data == data)
                stored = &m_pRecord->items[i];
        auto* row = new CNexusItemData;
        // A loaded row is passed on to the list; a refused one is still held here and has to be
        // destroyed.
        if (row->Load(data, format, stored ? stored->dataLength : DWORD(sizeof(NexusItemRecord))))
            m_list.AddItem(row);
        else
            row->Destroy(TRUE);
    } else if ((subId == 1 || subId == 2) && data) {
        // The text also comes without its length. It is measured here and the terminator is
        // counted, so "135" gives 4.
        m_rows.Show(subId, enabled, keep, inTolerance, data,
                    DWORD(strnlen(reinterpret_cast<const char*>(data), 4096) + 1));
    }
    UpdateControls();
}

int CCntP5NexusDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId == 3) {
        const CNexusItemData* row = CurrentRow();
        // A missing row answers 0, the same as a disabled one, and leaves keep and inTolerance
        // untouched.
        if (!row)
            return 0;
        *keep = int(row->m_record.keep);
        *inTolerance = int(row->m_record.tolerance);
        return int(row->m_record.enabled);
    }
    int enabled = 0;
    return m_rows.GetState(subId, &enabled, keep, inTolerance) ? enabled : 0;
}

int CCntP5NexusDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    if (subId == 3) {
        CNexusItemData* row = CurrentRow();
        // A missing row gives -1, while 0 means that Store got no memory. The buffer in data
        // passes to the caller.
        return row ? row->Store(data) : -1;
    }
    return m_rows.GetData(subId, data);
}

CWnd* CCntP5NexusDlg::GetSubText(int subId) {
    return m_rows.GetTextControl(subId);
}

// The type behind lParam changes with the code: the list control, a ListFltRow, an array to fill
// or a row's data. Each case must cast to its own.
LRESULT CCntP5NexusDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        // The column order is relied on below: 1 carries the enabled check, 3 the text, 4 keep and
        // 5 tolerance. Moving a title means changing the numbers in the fill and check cases as
        // well.
        static const char* const titles[6] = {"序号", "", "名称", "内容", "保留", "容错"};
        static const int widths[6] = {38, 25, 70, 185, 40, 40};
        five::ListColumns(reinterpret_cast<CBaseListCtrl*>(lParam), titles, widths, 6);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* row = dynamic_cast<CNexusItemData*>(r->item);
        if (!row)
            return 0;
        five::FillRowHead(r->list, r->row, row->m_record.enabled != 0, "关系%d");
        r->list->SetItemText(r->row, 3, row->ToText());
        r->list->SetCheck(r->row, 4, row->m_record.keep ? TRUE : FALSE);
        r->list->SetCheck(r->row, 5, row->m_record.tolerance ? TRUE : FALSE);
        return 1;
    }
    case LISTFLT_BUILDADD:
    // Adding and modifying both build a new row from the entry controls and hand it over in the
    // array. It starts enabled, so the row built for a modification does not take over a cleared
    // check.
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        const int first = m_first.GetCurSel(), second = m_second.GetCurSel(),
                  relation = m_relation.GetCurSel();
        // A position compared with itself is refused.
        if (first < 0 || second < 0 || relation < 0 || first == second)
            return 0;
        auto* row = new CNexusItemData;
        row->m_record.enabled = 1;
        row->m_record.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
        row->m_record.tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
        row->m_record.first = uint8_t(first);
        row->m_record.second = uint8_t(second);
        row->m_record.relation = uint8_t(relation);
        row->m_loaded = true;
        items->Add(row);
        return 1;
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* row = dynamic_cast<CNexusItemData*>(r->item)) {
            // The checks are written straight into the row object, which is what GetSubState reads
            // later.
            row->m_record.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            row->m_record.keep = r->list->GetCheck(r->row, 4) ? 1 : 0;
            row->m_record.tolerance = r->list->GetCheck(r->row, 5) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* row = dynamic_cast<CNexusItemData*>(reinterpret_cast<CBaseSubData*>(lParam));
        if (!row)
            return 1;
        const NexusItemRecord& r = row->m_record;
        CheckDlgButton(IDC_TOLERANCE, r.tolerance ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_KEEP, r.keep ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_EXCLUDE, r.keep ? BST_UNCHECKED : BST_CHECKED);
        // A row may name a position this lottery lacks. Stored position 6 with five entries leaves
        // the selection as it is, where SetCurSel would clear it.
        if (r.first < m_first.GetCount())
            m_first.SetCurSel(r.first);
        if (r.second < m_second.GetCount())
            m_second.SetCurSel(r.second);
        if (r.relation < 4)
            m_relation.SetCurSel(r.relation);
        return 1;
    }
    case LISTFLT_RESET:
        ResetRelation();
        return 1;
    default:
        return 0;
    }
}

BOOL CCntP5NexusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // The level box goes to the base class before UpdateControls enables or disables its edit; a
    // row check needs no more than the update.
    if (code == BN_CLICKED && (m_rows.IsRowCheck(id) || id == IDC_LEVEL_BOX)) {
        const BOOL handled = id == IDC_LEVEL_BOX ? CBaseConditionDlg::OnCommand(wParam, lParam) : TRUE;
        UpdateControls();
        return handled;
    }
    if (code == BN_CLICKED && (id == IDC_KEEP || id == IDC_EXCLUDE)) {
        // Both buttons are set on each click, so exactly one is checked.
        CheckDlgButton(IDC_KEEP, id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_EXCLUDE, id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
        InputChanged();
    } else if (code == BN_CLICKED && id == IDC_TOLERANCE) {
        InputChanged();
    } else if (code == CBN_SELCHANGE && (id == IDC_FIRST || id == IDC_SECOND || id == IDC_RELATION)) {
        InputChanged();
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CCntP5NexusDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    // The level edit is not one of the rows, so its request goes on to the base class.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT) {
        m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
