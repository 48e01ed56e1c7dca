/*
 * Shows condition items in a numbered list with buttons to add, change, delete, import and save
 * them. The window knows nothing of an item's content: through Notify the parent builds items from
 * its input fields, fills the rows and shows an item again. The objects belong to m_items, keyed
 * by a number stored as each row's item data, so rows can move without losing their object. Every
 * removal must go through both the map and the list.
 */
#include "toolkit/condition/ListFltWnd.h"
#include <cstdio>
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/BaseSubData.h"
#include "toolkit/controls/ToolkitMessages.h"

namespace {

const char kClassName[] = "ListFltWnd";
// The index is shared with m_buttons and m_hasButton, and button i gets the id IDC_RESET + i, so
// the order here must follow the ids.
const char* const kCaptions[8] = {"重置", "添加", "修改", "删除", "清空", "批量", "保存", "导入"};
enum { kButtonWidth = 48, kButtonHeight = 22, kGap = 4 };

}  // namespace

CListFltWnd::CListFltWnd() = default;

CListFltWnd::~CListFltWnd() {
    for (auto& [key, item] : m_items)
        item->Destroy(TRUE);
    m_items.clear();
}

BOOL CListFltWnd::Create(CWnd* parent, UINT id, int option) {
    static bool registered = false;
    // The class is registered once for all windows of this kind; a failed attempt is repeated by
    // the next Create.
    if (!registered)
        registered = AfxRegisterWndClass(kClassName) != FALSE;
    if (!parent || !CWnd::Create(kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 400, 240),
                                 parent, id))
        return FALSE;
    m_hasButton[0] = m_hasButton[1] = m_hasButton[2] = m_hasButton[3] = m_hasButton[4] = true;
    m_hasButton[5] = (option & OPTION_BATCH) != 0;
    m_hasButton[6] = (option & OPTION_SAVE) != 0;
    m_hasButton[7] = (option & OPTION_IMPORT) != 0;
    for (int i = 0; i < 8; ++i)
        if (m_hasButton[i])
            m_buttons[i].Create(kCaptions[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, kButtonWidth, kButtonHeight),
                                this, UINT(IDC_RESET + i));
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 100, 100), this,
                  IDC_LIST);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    GetClientRect(&client);
    // The children did not exist when the window got its size, so they are placed by a direct call
    // here.
    OnSize(0, client.Width(), client.Height());
    Notify(LISTFLT_SETUP, (LPARAM)&m_list);
    // Modify stays disabled until the parent reports changed input through
    // WM_LISTFLT_INPUTCHANGED.
    m_buttons[2].EnableWindow(FALSE);
    UpdateButtons();
    return TRUE;
}

void CListFltWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    int x = 0;
    // This can run while the window is still being created, hence the handle tests. Missing
    // buttons leave no gap: with no options set the five buttons stand at x 0, 52, 104, 156 and
    // 208.
    for (int i = 0; i < 8; ++i)
        if (m_hasButton[i] && m_buttons[i].GetSafeHwnd()) {
            m_buttons[i].MoveWindow(x, 0, kButtonWidth, kButtonHeight);
            x += kButtonWidth + kGap;
        }
    if (m_list.GetSafeHwnd()) {
        int top = kButtonHeight + kGap;
        m_list.MoveWindow(0, top, cx, cy > top ? cy - top : 0);
    }
}

LRESULT CListFltWnd::Notify(WPARAM code, LPARAM lParam) {
    CWnd* parent = GetParent();
    // SendMessage returns only after the parent has handled the notice, so callers may pass
    // pointers to their local variables.
    return parent ? parent->SendMessage(WM_LISTFLT_NOTIFY, code, lParam) : 0;
}

void CListFltWnd::Tell(const char* text) {
    ::MessageBox(GetSafeHwnd(), text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

int CListFltWnd::GetItemCount() const {
    return m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
}

CBaseSubData* CListFltWnd::GetItem(int row) const {
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    auto it = m_items.find(m_list.GetItemData(row));
    return it == m_items.end() ? nullptr : it->second;
}

// Takes ownership of the item by entering it in m_items, then has the parent fill the row's other
// columns.
void CListFltWnd::AddItem(CBaseSubData* item) {
    if (!item || !m_list.GetSafeHwnd())
        return;
    int row = GetItemCount();
    char number[16];
    std::snprintf(number, sizeof number, "%d", row + 1);
    row = m_list.InsertItem(row, number);
    // The key comes from a counter and not from the row number, which changes when a row above is
    // deleted. It is stored before the parent is notified, so GetItem already works for the new
    // row.
    DWORD key = m_nextKey++;
    m_items[key] = item;
    m_list.SetItemData(row, key);
    ListFltRow r{row, item, &m_list};
    Notify(LISTFLT_FILLROW, (LPARAM)&r);
    UpdateButtons();
}

std::vector<int> CListFltWnd::SelectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_list.IsItemSelected(i))
            rows.push_back(i);
    return rows;
}

// Sets Delete by the selection and Clear by the row count. Modify is left alone, because it also
// depends on the parent's input.
void CListFltWnd::UpdateButtons() {
    if (!m_buttons[3].GetSafeHwnd())
        return;
    m_buttons[3].EnableWindow(!SelectedRows().empty());
    m_buttons[4].EnableWindow(GetItemCount() > 0);
}

void CListFltWnd::Renumber(int from) {
    char number[16];
    for (int i = from < 0 ? 0 : from; i < GetItemCount(); ++i) {
        std::snprintf(number, sizeof number, "%d", i + 1);
        m_list.SetItemText(i, 0, number);
    }
}

void CListFltWnd::RemoveRow(int row) {
    // The key must be read before the row is deleted, as it is the only link from the row to its
    // object.
    auto it = m_items.find(m_list.GetItemData(row));
    if (it != m_items.end()) {
        it->second->Destroy(TRUE);
        m_items.erase(it);
    }
    m_list.DeleteItem(row);
}

// Takes over every object in the array: each is either listed or destroyed, and the array is
// emptied so that no second owner remains.
void CListFltWnd::AddNew(CPtrArray* items) {
    CBaseSubData* last = nullptr;
    for (int i = 0; i < items->GetSize(); ++i) {
        auto* item = static_cast<CBaseSubData*>(items->GetAt(i));
        if (!item)
            continue;
        bool duplicate = false;
        // Items listed earlier in this loop are compared as well, so two equal items in one import
        // count as duplicates even when the list was empty.
        for (const auto& [key, listed] : m_items)
            if (listed->IsEqual(item)) {
                duplicate = true;
                break;
            }
        // The question is asked at the first duplicate only. The answer is kept in a member and so
        // holds for later additions too.
        if (duplicate && !m_duplicateAnswer)
            m_duplicateAnswer = ::MessageBox(GetSafeHwnd(), "您要输入的数据中存在完全相同的数据，是否要过滤掉重复的数据？",
                                             "提示信息", MB_YESNO | MB_ICONQUESTION);
        if (duplicate && m_duplicateAnswer == IDYES) {
            item->Destroy(TRUE);
            continue;
        }
        AddItem(item);
        last = item;
    }
    items->RemoveAll();
    if (last) {
        m_list.ClearSelection();
        int row = GetItemCount() - 1;
        m_list.EnsureVisible(row, FALSE);
    }
    // When nothing was added last is null, the same notice that the reset command sends for the
    // input area.
    Notify(LISTFLT_SHOWITEM, (LPARAM)last);
    UpdateButtons();
}

void CListFltWnd::OnAdd() {
    CPtrArray items;
    LRESULT answer = Notify(LISTFLT_BUILDADD, (LPARAM)&items);
    if (items.IsEmpty()) {
        // An answer of -1 from the parent suppresses the message.
        if (answer != -1)
            Tell("条件输入不正确！");
        return;
    }
    AddNew(&items);
}

void CListFltWnd::OnModify() {
    std::vector<int> rows = SelectedRows();
    if (rows.empty() || (!m_multiModify && rows.size() != 1))
        return;
    CPtrArray items;
    // With multiple modification the parent receives the selected objects and puts the
    // replacements in their places. Otherwise it starts with an empty array, and its first entry
    // replaces the selected row.
    if (m_multiModify)
        for (int row : rows)
            items.Add(GetItem(row));
    LRESULT answer = Notify(LISTFLT_BUILDMODIFY, (LPARAM)&items);
    bool none = true;
    for (int i = 0; i < items.GetSize(); ++i)
        if (items.GetAt(i))
            none = false;
    if (none) {
        if (answer != -1)
            Tell("条件输入不正确！");
        return;
    }
    size_t replace = m_multiModify ? rows.size() : 1;
    for (int i = 0; i < items.GetSize(); ++i) {
        auto* item = static_cast<CBaseSubData*>(items.GetAt(i));
        // A null entry leaves its row as it is: for three selected rows and an array of new, null,
        // new, the first and third are replaced.
        if (!item)
            continue;
        if (size_t(i) >= replace) {
            // More than there are rows to replace: not listed, so not kept (unless a row owns it).
            bool owned = false;
            for (const auto& [key, listed] : m_items)
                owned = owned || listed == item;
            if (!owned)
                item->Destroy(TRUE);
            continue;
        }
        int row = rows[size_t(i)];
        DWORD key = m_list.GetItemData(row);
        CBaseSubData*& slot = m_items[key];
        // The parent may have edited the listed object in place and returned the same pointer,
        // which must not be destroyed.
        if (slot && slot != item)
            slot->Destroy(TRUE);
        slot = item;
        ListFltRow r{row, item, &m_list};
        Notify(LISTFLT_FILLROW, (LPARAM)&r);
    }
    m_buttons[2].EnableWindow(FALSE);
}

void CListFltWnd::OnDelete() {
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    // Deleting from the bottom keeps the remaining indexes valid: with rows 1 and 3 selected,
    // removing 3 first leaves row 1 where it was. Numbers above the first deleted row do not
    // change, so renumbering starts there.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        RemoveRow(*it);
    Renumber(rows.front());
    m_buttons[2].EnableWindow(FALSE);
    Notify(LISTFLT_SHOWITEM, 0);
    UpdateButtons();
}

void CListFltWnd::OnClear() {
    while (GetItemCount() > 0)
        RemoveRow(GetItemCount() - 1);
    m_buttons[2].EnableWindow(FALSE);
    Notify(LISTFLT_SHOWITEM, 0);
    UpdateButtons();
}

void CListFltWnd::OnImport(int code) {
    int answerCode = code;
    CPtrArray items;
    // The code is passed by address, unlike in the other notices, so that the parent can set it to
    // 0.
    Notify((WPARAM)&answerCode, (LPARAM)&items);
    // The parent took the import over itself.
    if (answerCode == 0)
        return;
    if (items.IsEmpty()) {
        Tell("条件输入不正确！");
        return;
    }
    AddNew(&items);
}

void CListFltWnd::OnSave(int code) {
    Notify(WPARAM(code), 0);
}

UINT CListFltWnd::PopupAt(int buttonId, CMenu* menu) {
    CRect r;
    if (CWnd* b = GetDlgItem(buttonId))
        b->GetWindowRect(&r);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command, and 0 when
    // the menu is dismissed.
    return UINT(menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, r.left, r.bottom, this));
}

BOOL CListFltWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    switch (id) {
    case IDC_RESET: {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_RESET_INPUT, "重置输入区");
        menu.AppendMenu(MF_STRING, ID_RESET_ALL, "重置条件设置");
        menu.SetDefaultItem(ID_RESET_INPUT);
        UINT chosen = PopupAt(IDC_RESET, &menu);
        // The chosen entry is handled by calling this method again, where the two reset ids have
        // their own cases.
        if (chosen)
            OnCommand(chosen, 0);
        return TRUE;
    }
    case ID_RESET_INPUT:
        Notify(LISTFLT_SHOWITEM, 0);
        return TRUE;
    case ID_RESET_ALL:
        Notify(LISTFLT_RESET, 0);
        return TRUE;
    case IDC_ADD: OnAdd(); return TRUE;
    case IDC_MODIFY: OnModify(); return TRUE;
    case IDC_DELETE: OnDelete(); return TRUE;
    case IDC_CLEAR: OnClear(); return TRUE;
    case IDC_IMPORT: OnImport(LISTFLT_IMPORT_TEXT); return TRUE;
    case IDC_BATCH:
    case IDC_SAVE: {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_FILE_TEXT, "文本文件(txt)");
        menu.AppendMenu(MF_STRING, ID_FILE_BASE, "大底文件(prj)");
        UINT chosen = PopupAt(int(id), &menu);
        if (!chosen)
            return TRUE;
        bool text = chosen == ID_FILE_TEXT;
        if (id == IDC_BATCH)
            OnImport(text ? LISTFLT_IMPORT_TEXT : LISTFLT_IMPORT_BASE);
        else
            OnSave(text ? LISTFLT_SAVE_TEXT : LISTFLT_SAVE_BASE);
        return TRUE;
    }
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

BOOL CListFltWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (nm && nm->hdr.idFrom == IDC_LIST && int(nm->hdr.code) == LVN_SELECTIONCHANGE) {
        if (nm->iSubItem >= 0 && nm->iItem >= 0) {
            ListFltRow r{nm->iItem, GetItem(nm->iItem), &m_list};
            Notify(LISTFLT_CHECKCHANGED, (LPARAM)&r);
            // Losing the selection is reported as a change but does not put the row's item into
            // the input area.
            if (m_list.IsItemSelected(nm->iItem))
                Notify(LISTFLT_SHOWITEM, (LPARAM)r.item);
        } else {
            m_buttons[2].EnableWindow(FALSE);
            if (nm->iItem >= 0)
                Notify(LISTFLT_SHOWITEM, (LPARAM)GetItem(nm->iItem));
            UpdateButtons();
        }
        *result = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CListFltWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_INPUTCHANGED) {
        // The parent's input has changed, so Modify is offered if the selection fits: one row, or
        // several when m_multiModify is set. Other wParam values are swallowed without effect.
        if (wParam == 1 && m_buttons[2].GetSafeHwnd()) {
            size_t n = SelectedRows().size();
            m_buttons[2].EnableWindow(n == 1 || (m_multiModify && n > 1));
        }
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CListFltWnd::OnDestroy() {
    for (auto& [key, item] : m_items)
        item->Destroy(TRUE);
    // The map is emptied after its objects are destroyed, since the destructor walks it again and
    // would destroy them twice.
    m_items.clear();
    CWnd::OnDestroy();
}
