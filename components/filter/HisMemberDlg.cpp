/*
 * Edits one member condition in a modal dialog, working on its own copy of the choices until OK.
 * OnInitDialog crosses the catalogue type's groups with the record's items into m_entries, one
 * vector for a tab. ShowTab puts a vector into the list, and OnNotify carries changed checks back
 * into it, so choices survive a switch of tabs. OnOK counts and checks the entries, then rebuilds
 * the record's items, tolerance and flags from them. Leaving without OK keeps the record and the
 * caller's period count as they were.
 */
#include "components/filter/HisMemberDlg.h"
#include "components/filter/HisDialogSupport.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <cstdio>
#include <cstring>

namespace {

// Built once on the first call; the static keeps the returned reference valid for the life of the
// program.
const DialogTemplate& MemberTemplate() {
    static const DialogTemplate tpl{
        CHisMemberDlg::IDD,
        "",
        0,
        0,
        300,
        250,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {CHisMemberDlg::IDC_TAB, "SysTabControl32", "", 7, 7, 286, 170, WS_TABSTOP},
            {CHisMemberDlg::IDC_LIST, "SysListView32", "", 12, 26, 276, 146,
             LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
            {CHisMemberDlg::IDC_LEVEL_BOX, "Button", "本级容错", 7, 186, 48, 12, BS_CHECKBOX | WS_TABSTOP},
            {CHisMemberDlg::IDC_LEVEL_EDIT, "Edit", "", 58, 185, 110, 14,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {0xFFFF, "Static", "历史期数：", 180, 188, 44, 10, 0},
            {CHisMemberDlg::IDC_PERIODS, "ComboBox", "", 226, 185, 67, 120,
             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 176, 226, 55, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 238, 226, 55, 16, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

} // namespace

// The record, type and period pointers are kept, not copied, so what they point to must outlive
// the dialog.
CHisMemberDlg::CHisMemberDlg(ConditionRecord* record, ConditionDescriptor* type, int* periods, IInput* input,
                             IZovPubFunc* pubFunc, CWnd* parent)
    : CBaseDialog(MemberTemplate(), parent), m_record(record), m_type(type), m_periods(periods),
      m_input(input), m_pubFunc(pubFunc) {}

BOOL CHisMemberDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_TAB, this);
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_periodBox.SubclassDlgItem(IDC_PERIODS, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_caption.Format("%s 条件设定", m_type ? m_type->name : "");
    SetTitle(m_caption);
    m_levelEdit.LimitText(255);

    // Without a period pointer the box starts from 1 period, and OnOK later has nowhere but the
    // items to store the choice.
    hisdlg::FillPeriods(&m_periodBox, m_periods ? *m_periods : 1);
    for (int g = 0; m_type && g < m_type->groupCount; ++g) {
        const ConditionGroupDescriptor& group = m_type->groups[g];
        if (group.flags & CATALOGUE_NOT_HISTORY)
            continue;
        std::vector<Entry> entries;
        for (int i = 0; i < group.itemCount; ++i) {
            const ConditionItemDescriptor& d = group.items[i];
            if (d.flags & CATALOGUE_NOT_HISTORY)
                continue;
            Entry e{};
            e.id = d.id;
            gbk::CopyField(e.name, sizeof e.name, d.name);
            // Looks the catalogue item up in the record by id and takes over its three check bits.
            // An item the record lacks keeps flags 0 and appears unchecked; if an id occurs twice,
            // the later item wins.
            for (int k = 0; m_record && m_record->items && k < m_record->header.subCount; ++k)
                if (m_record->items[k].id == d.id)
                    e.flags = m_record->items[k].flags & (COND_ENABLED | COND_KEEP | COND_IN_TOLERANCE);
            entries.push_back(e);
        }
        // The tab's index is the size of m_entries before the push, so tab number and vector index
        // stay equal when groups are skipped. With groups 0 and 2 usable and group 1 excluded,
        // group 2 becomes tab 1 and m_entries[1]. A group without a name shows the type's name.
        m_tabs.AddTab(int(m_entries.size()), group.name[0] ? group.name : m_type->name, nullptr);
        m_entries.push_back(std::move(entries));
    }
    // Both the length and the pointer must be set before the stored tolerance is turned back into
    // text; otherwise the box and the edit stay as created.
    if (m_record && m_record->header.toleranceLength && m_record->tolerance) {
        m_levelBox.SetCheck((m_record->header.flags & COND_LEVEL_TOLERANCE) ? 1 : 0);
        m_levelEdit.SetWindowText(ToleranceText(m_record->header, m_record->tolerance));
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Column 0 has no width. The checks sit in columns 1 to 3, and OnNotify reads them by these
    // same numbers.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    m_list.InsertColumn(1, "名称", LVCFMT_LEFT, 180);
    m_list.InsertColumn(2, "保留", LVCFMT_LEFT, 50);
    m_list.InsertColumn(3, "容错", LVCFMT_LEFT, 50);
    if (!m_entries.empty()) {
        m_tabs.SetCurSel(0);
        ShowTab(0);
    }
    return TRUE;
}

// Refills the list for one tab and records it in m_tab, which OnNotify uses to find the vector to
// change. An index out of range leaves an empty list.
void CHisMemberDlg::ShowTab(int tab) {
    m_list.DeleteAllItems();
    m_tab = tab;
    if (tab < 0 || tab >= int(m_entries.size()))
        return;
    const std::vector<Entry>& entries = m_entries[size_t(tab)];
    for (size_t i = 0; i < entries.size(); ++i) {
        // Rows go in by entry order, so a row number is also the index in the tab's vector;
        // sorting the list would break OnNotify.
        int row = m_list.InsertItem(int(i), "");
        m_list.SetItemText(row, 1, entries[i].name);
        m_list.SetCheck(row, 1, (entries[i].flags & COND_ENABLED) != 0);
        m_list.SetCheck(row, 2, (entries[i].flags & COND_KEEP) != 0);
        m_list.SetCheck(row, 3, (entries[i].flags & COND_IN_TOLERANCE) != 0);
    }
}

// Counts over all tabs, not just the visible one. An entry with its tolerance check set but not
// enabled counts in neither result.
int CHisMemberDlg::CountEntries(int* toleranceMembers) const {
    int a = 0, m = 0;
    for (const auto& tab : m_entries)
        for (const Entry& e : tab)
            if (e.flags & COND_ENABLED) {
                ++a;
                if (e.flags & COND_IN_TOLERANCE)
                    ++m;
            }
    if (toleranceMembers)
        *toleranceMembers = m;
    return a;
}

// The checks come first and return with the dialog still open, so a refused OK leaves the record
// untouched. The replacement starts only after CollectTolerance has succeeded.
void CHisMemberDlg::OnOK() {
    int m = 0;
    int a = CountEntries(&m);
    if (a == 0) {
        hisdlg::Tell(this, "没有被启用的条件，无法加入列表！");
        return;
    }
    // The count is stored in a BYTE at the end of this method, so 256 items would wrap to 0.
    if (a > 255) {
        hisdlg::Tell(this, "条件项总数不能超过255个！");
        return;
    }
    BYTE* list = nullptr;
    BYTE textLength = 0;
    bool on = false;
    if (!hisdlg::CollectTolerance(this, &m_levelBox, &m_levelEdit, m_pubFunc, m, a + 1, &list, &textLength,
                                  &on))
        return;
    // The old list is freed before its pointer is overwritten. From here the record owns the new
    // one, or has null with length 0.
    ZovFree(m_record->tolerance);
    m_record->tolerance = list;
    m_record->header.toleranceLength = list ? textLength : 0;
    if (on)
        m_record->header.flags |= COND_LEVEL_TOLERANCE;
    else
        m_record->header.flags &= BYTE(~COND_LEVEL_TOLERANCE);
    int periods = hisdlg::SelectedPeriods(&m_periodBox);
    if (m_periods)
        *m_periods = periods;
    // Freeing needs the old subCount to know how many items there are, so the new count must not
    // be stored before this call.
    FreeConditionItems(m_record->items, m_record->header.subCount);
    // At least one entry is enabled here, so the array is not empty. The loops below use the same
    // COND_ENABLED test as CountEntries, so n ends at exactly a.
    m_record->items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(a)));
    int n = 0;
    for (const auto& tab : m_entries)
        for (const Entry& e : tab)
            if (e.flags & COND_ENABLED) {
                SubCondition& s = m_record->items[n++];
                s.id = e.id;
                gbk::CopyField(s.name, sizeof s.name, e.name);
                s.flags = e.flags;
                // The period count has no field of its own in the member: it is repeated in each
                // item's extraLength, and CHisMemberPage reads it back from the first item.
                s.extraLength = DWORD(periods);
            }
    m_record->header.subCount = BYTE(a);
    EndDialog(IDOK);
}

BOOL CHisMemberDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A click on the level check opens or locks its edit; the text stays, so checking the box
    // again brings it back.
    if (LOWORD(wParam) == IDC_LEVEL_BOX && HIWORD(wParam) == BN_CLICKED) {
        m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CHisMemberDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && int(h->idFrom) == int(IDC_TAB) && int(h->code) == TCN_SELCHANGE) {
        ShowTab(m_tabs.GetCurSel());
    } else if (h && int(h->idFrom) == int(IDC_LIST) && int(h->code) == LVN_SELECTIONCHANGE) {
        const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (nm->iItem >= 0 && nm->iSubItem >= 0 && m_tab >= 0 && m_tab < int(m_entries.size()) &&
            nm->iItem < int(m_entries[size_t(m_tab)].size())) {
            Entry& e = m_entries[size_t(m_tab)][size_t(nm->iItem)];
            // Rebuilds the flags from the row's three checks instead of toggling one bit, so the
            // entry matches the list whichever column changed. The guard above drops notifications
            // without a row or a valid tab.
            e.flags = BYTE((m_list.GetCheck(nm->iItem, 1) ? COND_ENABLED : 0) |
                           (m_list.GetCheck(nm->iItem, 2) ? COND_KEEP : 0) |
                           (m_list.GetCheck(nm->iItem, 3) ? COND_IN_TOLERANCE : 0));
        }
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

LRESULT CHisMemberDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Opens the input helper for the tolerance edit if it has no window yet and at least one
    // enabled entry is in the tolerance group. The member count goes into bits 8 to 15, capped at
    // 255: 3 members give 3 << 8 = 768.
    if (message == WM_INPUTHELPER && wParam == IDC_LEVEL_EDIT) {
        int m = 0;
        CountEntries(&m);
        if (m_input && !m_input->IsWindow() && m > 0 &&
            m_input->Create(GetSafeHwnd(), &m_levelEdit, "LOCAL_ALLOWERROR", (m > 255 ? 255 : m) << 8))
            m_input->Show(5);
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}
