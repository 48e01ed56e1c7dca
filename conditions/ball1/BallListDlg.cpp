/*
 * Connects a list window to the item objects behind its rows, and a settings dialog to that list.
 * CBallListRows answers the list's notifications and reaches the items through its Client, which
 * CBallListDlg implements in part and leaves to its subclasses for the rest. Stored items come in
 * through ShowSub and AddStored; they are read back through GetSubInstanceCount, GetSubState and
 * GetSubData, the last two for the row in m_nCurInstance. The list window must exist before stored
 * items arrive, and ResetControls creates it.
 */
#include "conditions/ball1/BallListDlg.h"
#include "platform/Controls.h"
#include <algorithm>
#include <cstdio>

bool CBallListRows::Client::GetRowFlags(const CBaseSubData* item, int* enabled, int* keep,
                                        int* inTolerance) const {
    // An item that is not a CBallListItem gives false and leaves the three outputs untouched, so
    // callers set them beforehand.
    const auto* row = dynamic_cast<const CBallListItem*>(item);
    if (row)
        row->GetFlags(enabled, keep, inTolerance);
    return row != nullptr;
}

void CBallListRows::Client::SetRowFlags(CBaseSubData* item, int enabled, int keep, int inTolerance) {
    if (auto* row = dynamic_cast<CBallListItem*>(item))
        row->SetFlags(enabled, keep, inTolerance);
}

CBallListRows::CBallListRows(Client* client, std::vector<tri2::ListColumn> columns, const char* namePattern)
    : m_client(client), m_columns(std::move(columns)), m_namePattern(namePattern) {}

bool CBallListRows::Create(CWnd* parent, CWnd* inputEdit, IZovPubFunc* pubFunc) {
    // A failed creation leaves m_created false, so the next call tries again; after a success
    // further calls change nothing.
    if (!m_created) {
        m_list.SetContext(inputEdit, pubFunc);
        m_created = m_list.Create(parent, 61441, 0) != FALSE;
    }
    return m_created;
}

void CBallListRows::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

LRESULT CBallListRows::Notify(int code, LPARAM lParam) {
    // The last two columns are keep and tolerance: with 7 columns they are 5 and 6. Columns 0 to 2
    // are fixed as number, enabled cell and name, so the class's own columns must lie between
    // these two groups.
    const int keepColumn = int(m_columns.size()) - 2, toleranceColumn = int(m_columns.size()) - 1;
    switch (code) {
    case LISTFLT_SETUP:
        tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), m_columns.data(), int(m_columns.size()));
        return 1;
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        CBaseSubData* item = r->item;
        int enabled = 0, keep = 0, tolerance = 0;
        if (!m_client->GetRowFlags(item, &enabled, &keep, &tolerance))
            return 0;
        char number[32];
        std::snprintf(number, sizeof number, "%d", r->row + 1);
        r->list->SetItemText(r->row, 0, number);
        r->list->SetCheck(r->row, 1, enabled != 0);
        tri2::NameRow(r->list, r->row, 2, m_namePattern);
        m_client->FillColumns(r);
        if (m_client->HasKeepCell(item))
            r->list->SetCheck(r->row, keepColumn, keep != 0);
        else
            r->list->SetCheck(r->row, keepColumn, FALSE, FALSE);
        r->list->SetCheck(r->row, toleranceColumn, tolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // This drops the pointers only; it deletes no item the array may have held.
        items->RemoveAll();
        return m_client->BuildItems(items, code == LISTFLT_BUILDMODIFY);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        // Through the client: rows of other modules' item classes keep their words themselves.
        int enabled = 0, keep = 0, tolerance = 0;
        // The stored words are read first because SetRowFlags writes all three. A row without a
        // keep cell thus gets its old keep word back instead of the state of a cell it does not
        // have.
        if (!m_client->GetRowFlags(r->item, &enabled, &keep, &tolerance))
            return 0;
        if (m_client->HasKeepCell(r->item))
            keep = r->list->GetCheck(r->row, keepColumn) ? 1 : 0;
        m_client->SetRowFlags(r->item, r->list->GetCheck(r->row, 1) ? 1 : 0, keep,
                              r->list->GetCheck(r->row, toleranceColumn) ? 1 : 0);
        return 1;
    }
    case LISTFLT_SHOWITEM:
        m_client->ShowItem(reinterpret_cast<CBaseSubData*>(lParam));
        return 1;
    case LISTFLT_RESET:
        m_client->ResetInput();
        return 1;
    default:
        return 0;
    }
}

void CBallListRows::AddStored(const BYTE* data, BYTE format, DWORD length) {
    // Without the window the list could not own the row.
    if (!m_list.GetSafeHwnd())
        return;
    CBaseSubData* item = m_client->NewItem();
    if (!item)
        return;
    // Missing data counts as not loaded. The item then either goes to the list, if refused rows
    // are kept, or is destroyed here, since nothing else holds it.
    const bool loaded = data && item->Load(data, format, length);
    if (loaded || m_keepRefused)
        m_list.AddItem(item);
    else
        item->Destroy(TRUE);
}

int CBallListRows::State(int row, int* keep, int* inTolerance) {
    int enabled = 0;
    // When the item cannot tell its flags, the answer is 0 and keep and inTolerance are not
    // written.
    if (!m_client->GetRowFlags(m_list.GetItem(row), &enabled, keep, inTolerance))
        return 0;
    return enabled ? 1 : 0;
}

int CBallListRows::Data(int row, BYTE** data) {
    CBaseSubData* item = m_list.GetItem(row);
    return item ? item->Store(data) : -1;
}

CBallListDlg::CBallListDlg(const DialogTemplate& tpl, std::vector<tri2::ListColumn> columns,
                           const char* namePattern, UINT levelBox, UINT levelEdit)
    : CBaseConditionDlg(tpl), m_rows(this, std::move(columns), namePattern), m_levelBoxId(levelBox),
      m_levelEditId(levelEdit) {}

BOOL CBallListDlg::OnInitDialog() {
    m_levelBox.SubclassDlgItem(m_levelBoxId, this);
    m_levelEdit.SubclassDlgItem(m_levelEditId, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    AttachControls();
    // The base class works with the level controls through these pointers, so they are set before
    // its OnInitDialog runs. The count of shown rows also restarts first, as ShowSub uses it to
    // find each item's length.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    m_shown = 0;
    CBaseConditionDlg::OnInitDialog();
    // Comes after the base's initialisation so that the edit follows the box as it stands then.
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

void CBallListDlg::ResetControls() {
    // Create needs the input edit, so AttachControls must have run. A repeated reset keeps the
    // existing list window but clears the input and places the list again.
    m_rows.Create(this, InputEdit(), ListPubFunc());
    ResetInput();
    CRect client;
    GetClientRect(&client);
    if (m_rows.List().GetSafeHwnd())
        PlaceList(client.Width(), client.Height());
}

int CBallListDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != m_listId)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_rows.Rows();
    // GetSubState and GetSubData read the row in m_nCurInstance, so a new pass over the rows
    // starts from the first.
    m_nCurInstance = 0;
    return 1;
}

DWORD CBallListDlg::StoredLength(int instance) const {
    int seen = 0;
    // seen goes up only on items of the list id, because the id is tested first. With ids 1, 5, 1
    // and list id 1, instance 1 is the third item. An instance that is not there gives 0.
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == m_listId && seen++ == instance)
            return m_pRecord->items[i].dataLength;
    return 0;
}

void CBallListDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    // ShowSub is given no length, so the k-th call for the list id is matched with the k-th such
    // item in the record; the calls must come in record order. The flag arguments are not used, as
    // a row's flags are read from its own item.
    if (subId == m_listId)
        m_rows.AddStored(data, format, StoredLength(m_shown++));
}

int CBallListDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    return subId == m_listId ? m_rows.State(m_nCurInstance, keep, inTolerance) : 0;
}

int CBallListDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = RowFormat();
    *data = nullptr;
    return subId == m_listId ? m_rows.Data(m_nCurInstance, data) : -1;
}

bool CBallListDlg::OnInputCommand(UINT id, UINT note, const std::vector<UINT>& edits, CButton& keep,
                                  CButton& exclude, UINT tolerance, UINT firstBox, int boxCount) {
    if (note == EN_CHANGE && std::find(edits.begin(), edits.end(), id) != edits.end()) {
        m_rows.InputChanged();
        return true;
    }
    if (note != BN_CLICKED)
        return false;
    const UINT keepId = UINT(keep.GetDlgCtrlID()), excludeId = UINT(exclude.GetDlgCtrlID());
    // The pair is settled before the list is told, so a handler that reads the input sees the new
    // state.
    if (id == keepId || id == excludeId) {
        keep.SetCheck(id == keepId ? 1 : 0);
        exclude.SetCheck(id == excludeId ? 1 : 0);
    }
    // The value boxes must have consecutive ids: firstBox 100 with boxCount 3 covers 100 to 102.
    if (id == keepId || id == excludeId || id == tolerance ||
        (id >= firstBox && id < firstBox + UINT(boxCount))) {
        m_rows.InputChanged();
        return true;
    }
    return false;
}

LRESULT CBallListDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return m_rows.Notify(int(wParam), lParam);
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
