/*
 * Shows a history condition's members as rows and lets the user add, edit, rename and delete them
 * on copies. Row i of the list belongs to m_pageRecords[i], so both must be changed together.
 * Names, items and level tolerance live in the copies, while the enabled, 保留 and 容错 checks live in
 * the list control once a row is shown. Menu and double click lead to CHisMemberDlg, which edits a
 * copy. Commit joins copies and checks into the caller's record; until then that record is
 * unchanged.
 */
#include "components/filter/HisMemberPage.h"
#include "components/filter/ConditionNameDlg.h"
#include "components/filter/FilterModule.h"
#include "components/filter/HisDialogSupport.h"
#include "components/filter/HisMemberDlg.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IArrange.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/Dc.h"
#include "platform/Menu.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const DialogTemplate& PageTemplate() {
    static const DialogTemplate tpl{
        CHisMemberPage::IDD,
        "",
        0,
        0,
        306,
        226,
        WS_CHILD | DS_CONTROL,
        0,
        "宋体",
        9,
        {
            {CHisMemberPage::IDC_LIST, "SysListView32", "", 0, 0, 306, 210,
             LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
            {CHisMemberPage::IDC_HINT, "Static",
             "在列表中点击鼠标右键以进行相应缩水条件的历史条件的操作（增加、修改和删除等）", 0, 214, 306, 10,
             0},
        }};
    return tpl;
}

// Tells whether a type has at least one item usable in a history condition; the exclusion flag
// counts on the type, the group and the item. CHisMemberDlg skips groups and items by the same
// flag, so an offered type has something to show there. A type whose unflagged groups hold just
// flagged items gives false.
bool Offered(const ConditionDescriptor* d) {
    if (!d || (d->flags & CATALOGUE_NOT_HISTORY))
        return false;
    for (int g = 0; g < d->groupCount; ++g) {
        if (d->groups[g].flags & CATALOGUE_NOT_HISTORY)
            continue;
        for (int i = 0; i < d->groups[g].itemCount; ++i)
            if (!(d->groups[g].items[i].flags & CATALOGUE_NOT_HISTORY))
                return true;
    }
    return false;
}

} // namespace

CHisMemberPage::CHisMemberPage() : CBaseChildDialog(PageTemplate()) {}

CHisMemberPage::~CHisMemberPage() {
    FreeCopies();
}

// The vector does not release what its records point to, so each record is cleared before the
// elements go.
void CHisMemberPage::FreeCopies() {
    for (ConditionRecord& r : m_pageRecords)
        ClearConditionRecord(&r);
    m_pageRecords.clear();
}

BOOL CHisMemberPage::Create(CWnd* parent, HistoryConditionRecord* record, IInput* input,
                            IZovPubFunc* pubFunc) {
    // The pointers must be set before the window is created, because OnInitDialog runs during
    // creation and reads m_record.
    m_record = record;
    m_input = input;
    m_pubFunc = pubFunc;
    return CDialog::Create(PageTemplate(), parent);
}

// Fills the list of types for the add menu from the configured condition buttons, in their order.
// Without a configuration or a record it stays empty.
void CHisMemberPage::CollectTypes() {
    m_types.clear();
    IConfig* config = TheFilterApp().config;
    if (!config || !m_record)
        return;
    int item = CFG_CONDITION_BUTTONS;
    IDrawData* draws = TheFilterApp().drawData;
    // A HISTORY_FCID_FIVE record uses the tail button list when the draw data's family is not
    // FAMILY_DIGIT. Without draw data the ordinary list stays chosen.
    if (m_record->base.header.FCID == HISTORY_FCID_FIVE && draws && draws->GetFamily(0) != int(FAMILY_DIGIT))
        item = CFG_TAIL_CONDITION_BUTTONS;
    std::vector<DisplayItemRecord> records(128);
    std::memset(records.data(), 0, records.size() * sizeof(DisplayItemRecord));
    int length = config->GetValue(item, records.data(), int(records.size() * sizeof(DisplayItemRecord)));
    // GetValue reports bytes, so the length is divided by the record size and a partial record at
    // the end is dropped. Zero or a negative length gives no types.
    int count = length > 0 ? length / int(sizeof(DisplayItemRecord)) : 0;
    for (int i = 0; i < count && i < 100; ++i) {
        WORD type = WORD(records[size_t(i)].id);
        if (Offered(config->FindCatalogueEntry(type, -1)))
            m_types.push_back(type);
    }
}

BOOL CHisMemberPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    m_list.InsertColumn(COL_NUMBER, "序号", LVCFMT_LEFT, 38);
    m_list.InsertColumn(COL_NAME, "条件名", LVCFMT_LEFT, 100);
    m_list.InsertColumn(COL_KEEP, "保留", LVCFMT_LEFT, 38);
    m_list.InsertColumn(COL_TOLERANCE, "容错", LVCFMT_LEFT, 38);
    m_list.InsertColumn(COL_PERIODS, "历史期数", LVCFMT_LEFT, 60);
    m_list.InsertColumn(COL_SUMMARY, "条件数|容错数|本级容错", LVCFMT_LEFT, 146);
    CollectTypes();
    for (int i = 0; m_record && m_record->members && i < m_record->memberCount; ++i) {
        ConditionRecord copy{};
        hisdlg::CopyRecord(m_record->members[i], &copy);
        // The push copies the pointers as they are, and the local is not cleared afterwards: the
        // vector's element now owns the data. ShowRow reads the element by index, so the push must
        // come before it.
        m_pageRecords.push_back(copy);
        m_list.InsertItem(i, "");
        ShowRow(i, true);
    }
    m_list.SetFocus();
    return TRUE;
}

void CHisMemberPage::OnDestroy() {
    CBaseChildDialog::OnDestroy();
}

HBRUSH CHisMemberPage::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CBaseChildDialog::OnCtlColor(dc, control, ctlColor);
    if (control && control->GetDlgCtrlID() == int(IDC_HINT))
        dc->SetTextColor(RGB(0, 0, 255));
    return brush;
}

// CHisMemberDlg gives every item of a member the same period count, so the first stands for all. A
// member without items gives 0.
int CHisMemberPage::FirstPeriods(const ConditionRecord& r) const {
    return r.items && r.header.subCount ? int(r.items[0].extraLength) : 0;
}

// Writes one copy into its row. Pass false for a row the user may have clicked: checks are not
// written to the copy before Commit, and reloading them from it would undo those clicks.
void CHisMemberPage::ShowRow(int row, bool checksFromRecord) {
    const ConditionRecord& r = m_pageRecords[size_t(row)];
    char text[32];
    std::snprintf(text, sizeof text, "%3d", row + 1);
    m_list.SetItemText(row, COL_NUMBER, text);
    m_list.SetItemText(row, COL_NAME, r.header.name);
    m_list.SetItemData(row, r.header.FCID);
    if (checksFromRecord) {
        m_list.SetCheck(row, COL_NAME, (r.header.flags & COND_ENABLED) != 0);
        m_list.SetCheck(row, COL_KEEP, (r.header.flags & COND_KEEP) != 0);
        m_list.SetCheck(row, COL_TOLERANCE, (r.header.flags & COND_IN_TOLERANCE) != 0);
    }
    std::snprintf(text, sizeof text, "%8d", FirstPeriods(r));
    m_list.SetItemText(row, COL_PERIODS, text);
    m_list.SetItemText(row, COL_SUMMARY, hisdlg::MemberSummary(r));
}

// Gives the first selected row, or -1 if there is none or the page has no window yet.
int CHisMemberPage::Selected() const {
    for (int i = 0; m_list.GetSafeHwnd() && i < m_list.GetItemCount(); ++i)
        if (m_list.IsItemSelected(i))
            return i;
    return -1;
}

// The tolerance count is added to what the caller passes in, so it must be initialised; the row
// count is overwritten. Rows that are not enabled do not count as tolerance members.
int CHisMemberPage::GetCounts(int* toleranceCount, unsigned* rowCount) {
    int enabled = 0;
    // Before the page has a window there are no checks to read, so the counts come from the stored
    // members.
    if (!m_list.GetSafeHwnd()) {
        for (int i = 0; m_record && m_record->members && i < m_record->memberCount; ++i) {
            BYTE f = m_record->members[i].header.flags;
            if (f & COND_ENABLED) {
                ++enabled;
                if (toleranceCount && (f & COND_IN_TOLERANCE))
                    ++*toleranceCount;
            }
        }
        if (rowCount)
            *rowCount = m_record ? m_record->memberCount : 0;
        return enabled;
    }
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (m_list.GetCheck(r, COL_NAME)) {
            ++enabled;
            if (toleranceCount && m_list.GetCheck(r, COL_TOLERANCE))
                ++*toleranceCount;
        }
    if (rowCount)
        *rowCount = unsigned(m_list.GetItemCount());
    return enabled;
}

void CHisMemberPage::Commit() {
    // A page that was not opened holds no copies; going on would wipe the members it never loaded.
    if (!m_list.GetSafeHwnd() || !m_record)
        return;
    // What the members own is freed first, since the array that holds their pointers goes next.
    for (int i = 0; m_record->members && i < m_record->memberCount; ++i)
        ClearConditionRecord(&m_record->members[i]);
    ZovFree(m_record->members);
    m_record->members = nullptr;
    m_record->memberCount = 0;
    size_t n = m_pageRecords.size();
    // With no rows left the record ends with null members and a count of 0.
    if (!n)
        return;
    m_record->members = static_cast<ConditionRecord*>(ZovAlloc(sizeof(ConditionRecord) * n));
    for (size_t i = 0; i < n; ++i) {
        ConditionRecord& m = m_record->members[i];
        // The record gets its own copies and the page keeps its own, so each side can free its
        // data and Commit can run again.
        hisdlg::CopyRecord(m_pageRecords[i], &m);
        int row = int(i);
        // The level tolerance bit comes from the copy, where CHisMemberDlg sets it; the other
        // three come from the row's checks. Further bits of the copy's flags are dropped.
        m.header.flags = BYTE((m.header.flags & COND_LEVEL_TOLERANCE) |
                              (m_list.GetCheck(row, COL_NAME) ? COND_ENABLED : 0) |
                              (m_list.GetCheck(row, COL_KEEP) ? COND_KEEP : 0) |
                              (m_list.GetCheck(row, COL_TOLERANCE) ? COND_IN_TOLERANCE : 0));
    }
    m_record->memberCount = WORD(n);
}

void CHisMemberPage::ShowContextMenu(CPoint screen) {
    IConfig* config = TheFilterApp().config;
    CMenu types;
    types.CreatePopupMenu();
    for (WORD t : m_types) {
        ConditionDescriptor* d = config ? config->FindCatalogueEntry(t, -1) : nullptr;
        // The condition type itself serves as the menu command id, which lets RunCommand find it
        // again in m_types.
        types.AppendMenu(MF_STRING, t, d ? d->name : "");
    }
    CMenu menu;
    menu.CreatePopupMenu();
    // Detach hands the submenu to the outer menu, which destroys it with itself; otherwise both
    // CMenu objects would own the handle.
    menu.AppendMenu(MF_POPUP, (UINT_PTR)types.Detach(), "增加条件");
    menu.AppendMenu(MF_SEPARATOR);
    UINT rowState = Selected() < 0 ? MF_GRAYED : MF_ENABLED;
    menu.AppendMenu(MF_STRING | rowState, ID_DELETE, "删除该条件");
    menu.AppendMenu(MF_STRING | (m_list.GetItemCount() ? MF_ENABLED : MF_GRAYED), ID_CLEAR, "清空所有条件");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | rowState, ID_RENAME, "修改条件名");
    menu.AppendMenu(MF_STRING | rowState, ID_EDIT, "编辑条件");
    // TPM_RETURNCMD makes the call return the chosen id, with 0 when the menu is dismissed, so the
    // command runs from here and not through a command message.
    UINT chosen =
        UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    if (chosen)
        RunCommand(chosen);
}

void CHisMemberPage::RunCommand(UINT id) {
    switch (id) {
    case ID_EDIT:
        EditSelected();
        break;
    case ID_DELETE:
        DeleteSelected();
        break;
    case ID_CLEAR:
        Clear();
        break;
    case ID_RENAME:
        Rename();
        break;
    default:
        // Other ids are accepted as a type to add if m_types holds them; the rest are ignored.
        for (WORD t : m_types)
            if (t == id) {
                Add(t);
                break;
            }
        break;
    }
}

// Builds a blank record with the catalogue name and lets the dialog fill it. The row is added
// after OK, so a cancelled add leaves no trace in the list.
void CHisMemberPage::Add(WORD type) {
    IConfig* config = TheFilterApp().config;
    ConditionDescriptor* d = config ? config->FindCatalogueEntry(type, -1) : nullptr;
    if (!d)
        return;
    ConditionRecord r{};
    r.header.FCID = type;
    gbk::CopyField(r.header.name, sizeof r.header.name, d->name);
    r.header.flags = COND_NEW_FLAGS;
    r.header.format = 1;
    int periods = 1;
    CHisMemberDlg dlg(&r, d, &periods, m_input, m_pubFunc, this);
    if (dlg.DoModal() != IDOK) {
        // After a cancel nobody takes the record over, so it is released here. After OK the
        // vector's element owns its data.
        ClearConditionRecord(&r);
        return;
    }
    m_pageRecords.push_back(r);
    int row = m_list.InsertItem(m_list.GetItemCount(), "");
    ShowRow(row, true);
    // The old selection is cleared first because Selected returns the first selected row, which
    // could be another one.
    m_list.ClearSelection();
    m_list.SelectItem(row);
    m_list.EnsureVisible(row, FALSE);
    m_list.SetFocus();
}

void CHisMemberPage::EditSelected() {
    int row = Selected();
    if (row < 0)
        return;
    // The dialog works directly on the page's copy, which it changes just on OK. If the catalogue
    // no longer has the type, the dialog has no tabs and refuses OK for want of an enabled item.
    ConditionRecord& r = m_pageRecords[size_t(row)];
    IConfig* config = TheFilterApp().config;
    ConditionDescriptor* d = config ? config->FindCatalogueEntry(r.header.FCID, -1) : nullptr;
    // The count is read from the cell text, where atoi skips the padding: "%8d" of 5 reads back as
    // 5.
    int periods = std::atoi(m_list.GetItemText(row, COL_PERIODS));
    CHisMemberDlg dlg(&r, d, &periods, m_input, m_pubFunc, this);
    if (dlg.DoModal() == IDOK)
        ShowRow(row, false);
    m_list.SelectItem(row);
    m_list.SetFocus();
}

void CHisMemberPage::DeleteSelected() {
    int row = Selected();
    if (row < 0)
        return;
    // The record's data is freed before the erase, then copy and row go together so that later
    // indices still match.
    ClearConditionRecord(&m_pageRecords[size_t(row)]);
    m_pageRecords.erase(m_pageRecords.begin() + row);
    m_list.DeleteItem(row);
    char text[16];
    for (int i = row; i < m_list.GetItemCount(); ++i) {
        std::snprintf(text, sizeof text, "%3d", i + 1);
        m_list.SetItemText(i, COL_NUMBER, text);
    }
    int count = m_list.GetItemCount();
    // The selection moves to the row that took the deleted one's place, or to the new last row.
    // Deleting row 2 of three leaves a count of 2, so row 1 is selected.
    if (count)
        m_list.SelectItem(row < count ? row : count - 1);
    m_list.SetFocus();
}

void CHisMemberPage::Clear() {
    FreeCopies();
    m_list.DeleteAllItems();
}

void CHisMemberPage::Rename() {
    int row = Selected();
    if (row < 0)
        return;
    CConditionNameDlg dlg(this);
    // The dialog is handed the copy's header in place, so the new name is read from the same
    // header after OK. The pointer holds while the vector is not changed.
    dlg.m_record = reinterpret_cast<BYTE*>(&m_pageRecords[size_t(row)].header);
    if (dlg.DoModal() == IDOK)
        m_list.SetItemText(row, COL_NAME, m_pageRecords[size_t(row)].header.name);
}

BOOL CHisMemberPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && int(h->idFrom) == int(IDC_LIST)) {
        if (int(h->code) == NM_RCLICK) {
            CPoint p;
            // The menu needs screen coordinates, which GetCursorPos gives directly.
            GetCursorPos(&p);
            ShowContextMenu(p);
            return TRUE;
        }
        if (int(h->code) == NM_DBLCLK) {
            EditSelected();
            return TRUE;
        }
    }
    return CBaseChildDialog::OnNotify(wParam, lParam, result);
}
