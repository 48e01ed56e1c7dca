/*
 * Shows the catalogue's history items as a list with three check columns and a period drop-down
 * laid over each row. The rows come from the first group of the descriptor, and their ticks and
 * periods from the record's matching items. The drop-downs are separate windows, so a timer
 * watches the first row's cell and has them moved when it shifts. GetCounts reads the current
 * ticks without touching the record, and Commit replaces the record's items with what the list
 * shows.
 */
#include "components/filter/HisItemPage.h"
#include "components/filter/HisDialogSupport.h"
#include "interfaces/ConditionCatalogue.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>

namespace {

const DialogTemplate& PageTemplate() {
    static const DialogTemplate tpl{
        CHisItemPage::IDD,
        "",
        0,
        0,
        306,
        226,
        WS_CHILD | DS_CONTROL,
        0,
        "宋体",
        9,
        {{CHisItemPage::IDC_LIST, "SysListView32", "", 0, 0, 306, 226,
          LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP}}};
    return tpl;
}

const ConditionGroupDescriptor* FirstGroup(const ConditionDescriptor* d) {
    return d && d->groupCount > 0 ? &d->groups[0] : nullptr;
}

} // namespace

CHisItemPage::CHisItemPage() : CBaseChildDialog(PageTemplate()) {}

CHisItemPage::~CHisItemPage() = default;

// The pointers must be set before the window is created, because OnInitDialog runs during creation
// and reads them.
BOOL CHisItemPage::Create(CWnd* parent, HistoryConditionRecord* record, ConditionDescriptor* descriptor) {
    m_record = record;
    m_descriptor = descriptor;
    return CDialog::Create(PageTemplate(), parent);
}

BOOL CHisItemPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetRowHeight(18);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    m_list.InsertColumn(COL_NUMBER, "序号", LVCFMT_LEFT, 38);
    m_list.InsertColumn(COL_NAME, "条件名", LVCFMT_LEFT, 120);
    m_list.InsertColumn(COL_KEEP, "保留", LVCFMT_LEFT, 38);
    m_list.InsertColumn(COL_TOLERANCE, "容错", LVCFMT_LEFT, 38);
    m_list.InsertColumn(COL_PERIODS, "历史期数", LVCFMT_LEFT, 60);
    const ConditionGroupDescriptor* group = FirstGroup(m_descriptor);
    // Row number, catalogue index and position in m_periods are the same value throughout this
    // page. Sorting or removing rows would attach periods and names to the wrong items. Without a
    // group the list simply stays empty.
    for (int i = 0; group && i < group->itemCount; ++i) {
        const ConditionItemDescriptor& d = group->items[i];
        const SubCondition* stored = nullptr;
        // Stored items are matched by id, not by position, since Commit leaves out rows at their
        // defaults. If an id occurs twice, the last one wins.
        for (int k = 0; m_record && m_record->base.items && k < m_record->base.header.subCount; ++k)
            if (m_record->base.items[k].id == d.id)
                stored = &m_record->base.items[k];
        char number[16];
        std::snprintf(number, sizeof number, "%3d", i + 1);
        int row = m_list.InsertItem(i, "");
        m_list.SetItemText(row, COL_NUMBER, number);
        m_list.SetItemText(row, COL_NAME, d.name);
        m_list.SetItemData(row, d.id);
        BYTE flags = stored ? stored->flags : 0;
        m_list.SetCheck(row, COL_NAME, (flags & COND_ENABLED) != 0);
        m_list.SetCheck(row, COL_KEEP, (flags & COND_KEEP) != 0);
        m_list.SetCheck(row, COL_TOLERANCE, (flags & COND_IN_TOLERANCE) != 0);
        auto box = std::make_unique<CBaseComboBox>();
        box->Create(CBS_DROPDOWNLIST | WS_VSCROLL | WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 18), &m_list,
                    UINT(IDC_PERIOD_FIRST + i));
        box->SetFont(m_list.GetFont());
        // extraLength holds the period count here, not the size of a buffer. An item that is not
        // stored starts at 1 period.
        hisdlg::FillPeriods(box.get(), stored ? int(stored->extraLength) : 1);
        m_periods.push_back(std::move(box));
    }
    PlacePeriodBoxes();
    SetTimer(TIMER_WATCH, 100);
    return TRUE;
}

// One cell is enough to notice scrolling or a changed column width, because the rows of a report
// list move together. An empty list gives an empty rectangle, which compares equal on each tick
// and so causes no work.
CRect CHisItemPage::WatchedCell() {
    CRect cell;
    if (m_list.GetItemCount() == 0 || !m_list.GetSubItemRect(0, COL_PERIODS, LVIR_BOUNDS, cell))
        cell.SetRectEmpty();
    return cell;
}

void CHisItemPage::PlacePeriodBoxes() {
    for (size_t i = 0; i < m_periods.size(); ++i) {
        CRect cell;
        if (!m_list.GetSubItemRect(int(i), COL_PERIODS, LVIR_BOUNDS, cell))
            continue;
        // The layer's drop-down list opens by itself below the box: the box keeps the cell's height.
        m_periods[i]->MoveWindow(cell.left, cell.top, cell.Width(), cell.Height());
    }
    // Remembering the cell here keeps the next timer tick from asking for the same move again.
    m_lastCell = WatchedCell();
}

void CHisItemPage::OnTimer(UINT_PTR id) {
    if (id == TIMER_WATCH && WatchedCell() != m_lastCell) {
        // Updated before posting, so that further ticks do not queue more messages for the same
        // shift. The move itself is done in WindowProc when the posted message arrives.
        m_lastCell = WatchedCell();
        PostMessage(WM_PLACE_PERIODS);
    }
    CBaseChildDialog::OnTimer(id);
}

LRESULT CHisItemPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PLACE_PERIODS) {
        PlacePeriodBoxes();
        return 0;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

void CHisItemPage::OnDestroy() {
    // The timer stops first, then the drop-downs are destroyed while the list that is their parent
    // still exists.
    KillTimer(TIMER_WATCH);
    for (auto& box : m_periods)
        box->DestroyWindow();
    m_periods.clear();
    CBaseChildDialog::OnDestroy();
}

// Returns the number of rows ticked in the name column. The tolerance count is added to the
// caller's value, so one variable can collect a total over several pages, whereas the row count is
// overwritten. With 16 rows, 4 of them ticked and 2 of those in tolerance, it returns 4, adds 2
// and sets the row count to 16. Both pointers may be null, and without a list window there are
// zero rows.
int CHisItemPage::GetCounts(int* toleranceCount, int* rowCount) {
    int enabled = 0;
    int rows = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    for (int r = 0; r < rows; ++r)
        if (m_list.GetCheck(r, COL_NAME)) {
            ++enabled;
            if (toleranceCount && m_list.GetCheck(r, COL_TOLERANCE))
                ++*toleranceCount;
        }
    if (rowCount)
        *rowCount = rows;
    return enabled;
}

// Rebuilds the item array from scratch. Without a list window it returns early and the record
// keeps its old items.
void CHisItemPage::Commit() {
    if (!m_record || !m_list.GetSafeHwnd())
        return;
    ConditionRecord& base = m_record->base;
    // The old count is needed to free the old items, so it is reset only afterwards.
    FreeConditionItems(base.items, base.header.subCount);
    base.items = nullptr;
    base.header.subCount = 0;
    int rows = m_list.GetItemCount();
    if (rows == 0)
        return;
    // Room for every row of the catalogue (16 in the shipped ones).
    base.items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(rows > 16 ? rows : 16)));
    const ConditionGroupDescriptor* group = FirstGroup(m_descriptor);
    int count = 0;
    // The count is stored in one byte, so at most 255 items are written.
    for (int r = 0; r < rows && count < 255; ++r) {
        BYTE flags = BYTE((m_list.GetCheck(r, COL_NAME) ? COND_ENABLED : 0) |
                          (m_list.GetCheck(r, COL_KEEP) ? COND_KEEP : 0) |
                          (m_list.GetCheck(r, COL_TOLERANCE) ? COND_IN_TOLERANCE : 0));
        int periods = hisdlg::SelectedPeriods(PeriodBox(r));
        // A row with no ticks and 1 period is what OnInitDialog shows for an item that is not
        // stored, so leaving it out loses nothing. A row with no ticks but 3 periods is kept, so
        // its period count survives.
        if (flags == 0 && periods == 1)
            continue;
        SubCondition& s = base.items[count++];
        s.id = WORD(m_list.GetItemData(r));
        if (group && r < group->itemCount)
            gbk::CopyField(s.name, sizeof s.name, group->items[r].name);
        s.flags = flags;
        s.format = 0;
        // Only the number is stored and no extra buffer is attached. The pointers of the item are
        // not set here and rely on ZovAlloc returning zeroed memory; CopyRecord copies such an
        // item with its length unchanged.
        s.extraLength = DWORD(periods);
    }
    // Set last, from the items actually written, which may be fewer than the rows.
    base.header.subCount = BYTE(count);
}
