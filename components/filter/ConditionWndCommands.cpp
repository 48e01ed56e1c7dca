/*
 * Carries out the commands of the condition window: RunCommand maps a command id to its handler,
 * and ShowListMenu builds the list menus out of the same ids. Editing handlers change the filter
 * engine first, then refill the lists from it and call Autosave, so the engine holds the data and
 * the lists mirror it. m_selGroup and m_selCondition carry the target row from menu to handler and
 * are adjusted when rows are added, removed or moved. Condition files come from the engine's Save
 * and Load; a window with an owner keeps a result block behind the conditions in the same file.
 */
#include "components/filter/ConWndRegistry.h"
#include "components/filter/ConditionGroupDlg.h"
#include "components/filter/ConditionNameDlg.h"
#include "components/filter/ConditionWnd.h"
#include "components/filter/FilterModule.h"
#include "components/filter/ZovFilter.h"
#include "interfaces/ICodeData.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IGridCtrlWnd.h"
#include "interfaces/IValidate.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include <cstdio>
#include <cstring>

namespace {

// The last sorted column and the direction flag per list kind, shared by the windows of the
// process: fixed list, group list, group-condition list.
struct SortState {
    // -1 matches no column that SortBy accepts, so the first sort of a list takes the reset path
    // and starts with flag 0.
    int column = -1;
    int flag = 0;
};
// The index order is fixed by SortBy: 0 fixed list, 1 group list, 2 conditions of a group.
SortState g_sorts[3];

// MFC filter syntax: description and pattern separated by a bar, with a double bar closing the
// string.
const char* const kGfcFilter = "固定缩水条件文件(*.gfc)|*.gfc||";
const char* const kZfcFilter = "组合缩水条件文件(*.zfc)|*.zfc||";
const char* const kTxtFilter = "条件清单(*.txt)|*.txt||";

// Accepts both slash kinds, and the later one wins. ReverseFind gives -1 when nothing is found, so
// a bare name comes back unchanged.
CString FileNameOf(const CString& path) {
    int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

// ReadFile also succeeds at the end of a file while delivering fewer bytes, so the byte count has
// to be compared as well.
bool ReadExact(HANDLE file, void* out, DWORD size) {
    DWORD read = 0;
    return ReadFile(file, out, size, &read, nullptr) && read == size;
}

} // namespace

namespace resultblock {

// Works from the current file position, which must already stand on the tag. The fields of block
// are assigned only after the last read has succeeded, which keeps the promise that a failure
// leaves it untouched; storage may already have been resized by then.
bool Read(HANDLE file, CodeBlock* block, std::vector<BYTE>& storage) {
    DWORD position = SetFilePointer(file, 0, nullptr, FILE_CURRENT);
    DWORD size = GetFileSize(file, nullptr);
    if (position == INVALID_SET_FILE_POINTER || size == INVALID_FILE_SIZE || position > size)
        return false;
    // left is the budget of unread bytes. Each header part is checked against it before reading
    // and subtracted afterwards, so it ends up as the room available for the records.
    DWORD left = size - position;
    int32_t tag = 0;
    if (left < 4 || !ReadExact(file, &tag, 4))
        return false;
    left -= 4;
    BYTE mainCount = 0, extraCount = 0;
    uint32_t count = 0;
    // Tag -2 has a six-byte header: two one-byte widths and a four-byte record count. Tag -1 has
    // five bytes because it carries no extraCount, which then stays 0.
    if (tag == -2) {
        if (left < 6 || !ReadExact(file, &mainCount, 1) || !ReadExact(file, &extraCount, 1) ||
            !ReadExact(file, &count, 4))
            return false;
        left -= 6;
    } else if (tag == -1) {
        if (left < 5 || !ReadExact(file, &mainCount, 1) || !ReadExact(file, &count, 4))
            return false;
        left -= 5;
    } else {
        return false;
    }
    // Bytes per record. With mainCount 5, extraCount 2 and count 100 the width is 7 and 700 bytes
    // must remain. The 64-bit type matters: a width of up to 510 times a 32-bit count could wrap
    // in 32 bits and slip past the comparison.
    uint64_t width = uint64_t(mainCount) + extraCount;
    // The lengths must fit in what the file still holds: a damaged block restores nothing.
    if (!count || !width || width * count > left)
        return false;
    storage.assign(size_t(width * count), 0);
    if (!ReadExact(file, storage.data(), DWORD(storage.size())))
        return false;
    block->mainCount = mainCount;
    block->extraCount = extraCount;
    block->count = count;
    // block borrows the buffer of storage, so it is valid only while the caller keeps that vector
    // alive and does not resize it.
    block->data = storage.data();
    return true;
}

// The ten-byte header is written even when there is nothing to store. Read answers false for such
// a block because its count is zero, so nothing is restored from it.
bool Write(HANDLE file, const CodeBlock* block) {
    int32_t tag = -2;
    BYTE counts[2] = {block ? block->mainCount : BYTE(0), block ? block->extraCount : BYTE(0)};
    // A block without data is written with count 0, which also makes bytes 0 below, so the null
    // pointer is never handed to WriteFile.
    uint32_t count = block && block->data ? block->count : 0;
    DWORD written = 0;
    bool ok = WriteFile(file, &tag, 4, &written, nullptr) && written == 4 &&
              WriteFile(file, counts, 2, &written, nullptr) && written == 2 &&
              WriteFile(file, &count, 4, &written, nullptr) && written == 4;
    size_t bytes = size_t(count) * (size_t(counts[0]) + counts[1]);
    if (ok && bytes)
        ok = WriteFile(file, block->data, DWORD(bytes), &written, nullptr) && written == DWORD(bytes);
    return ok;
}

} // namespace resultblock

void CConditionWnd::RunCommand(UINT id) {
    // Handlers such as AddCondition and NewGroup use m_filter without a test of their own and rely
    // on this one.
    if (!m_filter)
        return;
    if (conbtn::IsConditionCommand(id)) {
        AddCondition(WORD(id));
        return;
    }
    // Move commands are a base plus a distance of 1 to 255, in six blocks of 256 ids; 38655 is
    // ID_CONDITION_DOWN + 255. The bare bases would mean a move by zero rows and are left out.
    // ID_FIXED_UP itself already fails the first comparison.
    if (id > ID_FIXED_UP && id <= 38655 && id != ID_FIXED_DOWN && id != ID_GROUP_UP && id != ID_GROUP_DOWN &&
        id != ID_CONDITION_UP && id != ID_CONDITION_DOWN) {
        MoveRow(id);
        return;
    }
    switch (id) {
    case ID_NEW_GROUP:
        NewGroup();
        break;
    case ID_DELETE_GROUPS:
        DeleteGroups();
        break;
    case ID_EDIT_GROUP:
        EditGroup();
        break;
    case ID_CLEAR_GROUPS:
        ClearGroups();
        break;
    case ID_RENAME_CONDITION:
        RenameCondition();
        break;
    case ID_DELETE_CONDITIONS:
        DeleteConditions(m_selGroup);
        break;
    case ID_EDIT_CONDITION:
        EditCondition(m_selGroup);
        break;
    case ID_CLEAR_CONDITIONS:
        ClearConditions(m_selGroup, false);
        break;
    case ID_DELETE_FIXED:
        DeleteConditions(0);
        break;
    case ID_EDIT_FIXED:
        EditCondition(0);
        break;
    case ID_CLEAR_FIXED:
        ClearConditions(0, true);
        break;
    case conbtn::ID_MORE:
        ShowMoreMenu();
        break;
    case conbtn::ID_ARRANGE:
    case conbtn::ID_DISPLAY:
        ArrangeButtons(id);
        break;
    case ID_SAVE_FILE:
        SaveFile();
        break;
    case ID_EXPORT_LIST:
        ExportList();
        break;
    case ID_OPEN_FIXED:
    case ID_OPEN_COMBINATION:
    case ID_ADD_FIXED:
    case ID_ADD_COMBINATION:
        OpenFile(id);
        break;
    case IDC_VALIDATE:
        Validate();
        break;
    case IDC_COLLAPSE:
        Collapse();
        break;
    default:
        // Each flag range has nine ids: three operations for each of the columns 1, 3 and 4. The
        // fixed list passes group 0, since its conditions live in the engine's first group.
        if (id >= ID_GROUP_FLAGS && id < ID_GROUP_FLAGS + 9)
            SetAllGroupFlags(id);
        else if (id >= ID_CONDITION_FLAGS && id < ID_CONDITION_FLAGS + 9)
            SetAllConditionFlags(id, ID_CONDITION_FLAGS, m_selGroup);
        else if (id >= ID_FIXED_FLAGS && id < ID_FIXED_FLAGS + 9)
            SetAllConditionFlags(id, ID_FIXED_FLAGS, 0);
        break;
    }
}

// ---- menus

void CConditionWnd::ShowListMenu(UINT listId, int row, int column, CPoint screen) {
    if (!m_filter)
        return;
    CBaseListCtrl& list = listId == IDC_GROUPS  ? m_groupList
                          : listId == IDC_FIXED ? m_fixedList
                                                : m_conditionList;
    // The condition list shows the rows of one group, so without a selected group there is nothing
    // its commands could act on.
    if (listId == IDC_GROUP_CONDITIONS && m_selGroup < 0)
        return;
    // The selection counts only if the clicked row is part of it. A click on empty space or on an
    // unselected row gives 0, and the menu then offers the items for no selection.
    int selected = row >= 0 && list.IsItemSelected(row) ? SelectedRowCount(list) : 0;
    if (!selected)
        row = -1;
    int n = list.GetItemCount();
    UINT flagsBase = listId == IDC_GROUPS  ? ID_GROUP_FLAGS
                     : listId == IDC_FIXED ? ID_FIXED_FLAGS
                                           : ID_CONDITION_FLAGS;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    bool columnItems =
        (column == 1 || column == 3 || column == 4) && (n > 0 || listId == IDC_GROUP_CONDITIONS);
    if (columnItems) {
        // Each column owns three consecutive ids in the order select all, select none, invert.
        // Column 3 of the group list gives 36885 + 3, thus 36888 to 36890; the handlers take the
        // offset apart again, so order and step must stay in line with them.
        UINT base = flagsBase + UINT(column == 1 ? 0 : column == 3 ? 3 : 6);
        menu.AppendMenu(MF_STRING, base, "全选");
        menu.AppendMenu(MF_STRING, base + 1, "全不选");
        menu.AppendMenu(MF_STRING, base + 2, "反选");
        menu.AppendMenu(MF_SEPARATOR);
    }
    // Moving is offered for exactly one selected row, because MoveRow shifts a single index. With
    // one row in the list there is nowhere to move, so the separator is dropped too.
    auto moveItems = [&](UINT up, UINT down) {
        if (selected == 1) {
            conbtn::AppendMoveItems(menu, row, n, up, down);
            if (n > 1)
                menu.AppendMenu(MF_SEPARATOR);
        }
    };
    if (listId == IDC_FIXED) {
        if (selected) {
            menu.AppendMenu(MF_STRING, ID_DELETE_FIXED, "删除");
            if (selected == 1)
                menu.AppendMenu(MF_STRING, ID_EDIT_FIXED, "编辑");
            menu.AppendMenu(MF_SEPARATOR);
            moveItems(ID_FIXED_UP, ID_FIXED_DOWN);
        }
        conbtn::AppendConditionSubmenus(menu, m_wholeButtons, m_tailButtons, m_tailFlag);
    } else if (listId == IDC_GROUPS) {
        // Stored before the menu is tracked, because the commands take their group from
        // m_selGroup. Several selected rows leave it at -1; DeleteGroups still works then, since
        // it reads the selection from the list itself.
        m_selGroup = selected == 1 ? row : -1;
        if (!selected) {
            menu.AppendMenu(MF_STRING, ID_NEW_GROUP, "新建组");
        } else {
            menu.AppendMenu(MF_STRING, ID_DELETE_GROUPS, "删除");
            if (selected == 1)
                menu.AppendMenu(MF_STRING, ID_EDIT_GROUP, "编辑");
            menu.AppendMenu(MF_SEPARATOR);
            moveItems(ID_GROUP_UP, ID_GROUP_DOWN);
            menu.AppendMenu(MF_STRING, ID_NEW_GROUP, "新建组");
            menu.AppendMenu(MF_SEPARATOR);
            conbtn::AppendConditionSubmenus(menu, m_wholeButtons, m_tailButtons, m_tailFlag);
        }
    } else {
        m_selCondition = selected == 1 ? row : -1;
        if (!selected) {
            menu.AppendMenu(MF_STRING, ID_EDIT_GROUP, "编辑所在组");
            menu.AppendMenu(MF_SEPARATOR);
        } else {
            if (selected == 1)
                menu.AppendMenu(MF_STRING, ID_RENAME_CONDITION, "修改条件名");
            menu.AppendMenu(MF_STRING, ID_DELETE_CONDITIONS, "删除");
            if (selected == 1)
                menu.AppendMenu(MF_STRING, ID_EDIT_CONDITION, "编辑");
            menu.AppendMenu(MF_SEPARATOR);
            moveItems(ID_CONDITION_UP, ID_CONDITION_DOWN);
        }
        conbtn::AppendConditionSubmenus(menu, m_wholeButtons, m_tailButtons, m_tailFlag);
        if (n > 0) {
            menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING, ID_CLEAR_CONDITIONS, "清空");
        }
    }
    // Several selected rows keep the previous m_selCondition here, unlike the condition list,
    // where they reset it to -1.
    if (listId == IDC_FIXED)
        m_selCondition = selected == 1 ? row : (selected ? m_selCondition : -1);
    TrackMenu(menu, screen);
}

void CConditionWnd::ShowMoreMenu() {
    CBaseMenu menu;
    menu.CreatePopupMenu();
    conbtn::AppendMoreItems(menu, *m_currentButtons, m_firstHidden, false);
    // GetWindowRect returns screen coordinates, the same kind ShowListMenu passes on to TrackMenu,
    // so the menu opens at the lower left corner of the button.
    CRect r;
    m_more.GetWindowRect(&r);
    TrackMenu(menu, CPoint(r.left, r.bottom));
}

void CConditionWnd::ArrangeButtons(UINT id) {
    // The tail buttons have their own settings entry. It is used only when the tail flag is set,
    // the window is of the fixed-button type and its second tab is current; otherwise the common
    // entry applies.
    int settingsId = m_tailFlag && m_type == CONWND_FIXED_BUTTONS && m_tab.GetCurSel() == 1
                         ? CFG_TAIL_CONDITION_BUTTONS
                         : CFG_CONDITION_BUTTONS;
    if (!conbtn::RunArrange(this, id, settingsId))
        return;
    // Reached only when RunArrange reports success. The rebuild is broadcast instead of done
    // locally, because the button settings are not private to this window. Without a configuration
    // object the base passed is 0.
    IConfig* config = TheFilterApp().config;
    conwnd::BroadcastRebuild(config ? config->GetFamilyConfigBase() : 0);
}

// ---- conditions and groups

void CConditionWnd::AddCondition(WORD type) {
    // A fixed window keeps its conditions in group 0 and passes 1 as the last argument; a group
    // window passes the selected group and 0. A negative index means nothing was added, so
    // selection, lists and autosave stay as they were.
    int group = IsFixedType() ? 0 : m_selGroup;
    int index = m_filter->AddCondition(type, group, IsFixedType() ? 1 : 0);
    if (index < 0)
        return;
    m_selCondition = index;
    FillAll();
    UpdateButtons();
    Autosave(false);
}

void CConditionWnd::NewGroup() {
    if (!m_filter->AddGroup())
        return;
    // Takes the last group as the new one, so this depends on AddGroup appending. The condition
    // selection is cleared because it belonged to the group selected before.
    m_selGroup = m_filter->GetGroupCount() - 1;
    m_selCondition = -1;
    FillGroups();
    FillConditions();
    UpdateButtons();
    Autosave(false);
}

void CConditionWnd::DeleteGroups() {
    if (!SelectedRowCount(m_groupList))
        return;
    if (FilterMessageBox("是否删除当前选择的组和组内所有条件？", "提示信息", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    // From the bottom up, so the rows still to remove keep their indexes.
    for (int row = m_groupList.GetItemCount() - 1; row >= 0; --row)
        if (m_groupList.IsItemSelected(row))
            m_filter->RemoveGroup(row);
    // Pulls a selection that now lies past the end back to the last group. If group 4 of five was
    // selected and one group is removed, it becomes 3; if none remain, the count of 0 gives -1,
    // the value for no selection.
    if (m_selGroup >= m_filter->GetGroupCount())
        m_selGroup = m_filter->GetGroupCount() - 1;
    m_selCondition = -1;
    FillGroups();
    FillConditions();
    UpdateButtons();
    Autosave(false);
}

void CConditionWnd::EditGroup() {
    if (m_selGroup < 0 || m_selGroup >= m_filter->GetGroupCount())
        return;
    CConditionGroupDlg dlg(m_filter, m_selGroup, this);
    // Any result other than IDCANCEL is treated as a change and refreshes buttons, layout and both
    // lists.
    if (dlg.DoModal() == IDCANCEL)
        return;
    RebuildButtons();
    Layout();
    FillGroups();
    FillConditions();
    UpdateButtons();
    Autosave(false);
}

void CConditionWnd::ClearGroups() {
    if (FilterMessageBox("您确定要清空所有的条件组吗？", "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_filter->RemoveAllGroups();
    m_selGroup = m_selCondition = -1;
    FillGroups();
    FillConditions();
    UpdateButtons();
    Autosave(false);
    ResetToleranceBox();
}

void CConditionWnd::SetAllGroupFlags(UINT id) {
    // The offset holds two things: FlagOfMenuOffset gets the flag bit from it, and k % 3 is the
    // operation. For id 36890 k is 5, so the operation is 2, invert, in the block of column 3.
    // NewFlag also receives the current state of each group, which inverting needs.
    int k = int(id - ID_GROUP_FLAGS);
    BYTE bit = conbtn::FlagOfMenuOffset(k);
    for (int g = 0; g < m_filter->GetGroupCount(); ++g)
        m_filter->SetGroupFlags(conbtn::NewFlag(k % 3, m_filter->TestGroupFlags(bit, g) != 0), bit, g);
    FillGroups();
    Autosave(true);
}

void CConditionWnd::SetAllConditionFlags(UINT id, UINT base, int group) {
    if (group < 0 || group >= m_filter->GetGroupCount())
        return;
    // Subtracting the base makes the fixed range and the group-condition range look alike: 36920
    // with base 36916 and 36905 with base 36901 both give offset 4.
    conbtn::SetAllFlags(m_filter, group, int(id - base));
    FillAll();
    Autosave(true);
}

void CConditionWnd::EditCondition(int group) {
    // Group 0 alone does not identify the fixed list, since a group window may have its first
    // group selected; the window type decides as well.
    CBaseListCtrl& list = group == 0 && IsFixedType() ? m_fixedList : m_conditionList;
    // Both sources must agree on a single target: exactly one row selected in the list and a valid
    // m_selCondition, which supplies the index.
    if (group < 0 || SelectedRowCount(list) != 1 || m_selCondition < 0)
        return;
    ICondition* c = m_filter->GetCondition(m_selCondition, group);
    if (!c || c->Edit() == IDCANCEL)
        return;
    FillAll();
    Autosave(false);
}

void CConditionWnd::RenameCondition() {
    ICondition* c =
        m_selGroup >= 0 && m_selCondition >= 0 ? m_filter->GetCondition(m_selCondition, m_selGroup) : nullptr;
    if (!c)
        return;
    CConditionNameDlg dlg(this);
    dlg.m_condition = c;
    if (dlg.DoModal() != IDOK)
        return;
    FillConditions();
    Autosave(false);
}

void CConditionWnd::DeleteConditions(int group) {
    CBaseListCtrl& list = IsFixedType() ? m_fixedList : m_conditionList;
    if (group < 0 || group >= m_filter->GetGroupCount())
        return;
    // Runs from the bottom up like DeleteGroups, so removing a row does not shift those still to
    // be checked. No question is asked first, unlike with groups.
    for (int row = list.GetItemCount() - 1; row >= 0; --row)
        if (list.IsItemSelected(row))
            m_filter->RemoveCondition(row, group);
    // Clamps to the last remaining condition, or to -1 when the group is now empty.
    if (m_selCondition >= m_filter->GetConditionCount(group))
        m_selCondition = m_filter->GetConditionCount(group) - 1;
    FillAll();
    UpdateButtons();
    Autosave(false);
}

void CConditionWnd::ClearConditions(int group, bool fixed) {
    if (group < 0 || group >= m_filter->GetGroupCount())
        return;
    // fixed picks the wording here and, at the end, whether the tolerance box is reset. Clearing
    // one group leaves the tolerance box alone.
    const char* question = fixed ? "您确定要清空所有的缩水条件吗？" : "您确定要清空该组所有缩水条件吗？";
    if (FilterMessageBox(question, "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_filter->RemoveAllConditions(group);
    m_selCondition = -1;
    FillAll();
    UpdateButtons();
    Autosave(false);
    if (fixed)
        ResetToleranceBox();
}

void CConditionWnd::MoveRow(UINT id) {
    CZovFilter* engine = Engine();
    if (!engine)
        return;
    int k = 0, group = -1;
    CBaseListCtrl* list = nullptr;
    int* selection = &m_selCondition;
    // The bases are tested from highest to lowest, so the first match identifies the block and the
    // remainder is the distance, negative for up. Id 37634 is ID_GROUP_UP + 2 and gives k = -2: a
    // selected group 5 moves to row 3. A new block must be inserted at its place in this order.
    if (id > ID_CONDITION_DOWN) {
        k = int(id - ID_CONDITION_DOWN), group = m_selGroup, list = &m_conditionList;
    } else if (id > ID_CONDITION_UP) {
        k = -int(id - ID_CONDITION_UP), group = m_selGroup, list = &m_conditionList;
    } else if (id > ID_GROUP_DOWN) {
        k = int(id - ID_GROUP_DOWN), list = &m_groupList, selection = &m_selGroup;
    } else if (id > ID_GROUP_UP) {
        k = -int(id - ID_GROUP_UP), list = &m_groupList, selection = &m_selGroup;
    } else if (id > ID_FIXED_DOWN) {
        k = int(id - ID_FIXED_DOWN), group = 0, list = &m_fixedList;
    } else {
        k = -int(id - ID_FIXED_UP), group = 0, list = &m_fixedList;
    }
    int s = *selection;
    int n = list == &m_groupList ? m_filter->GetGroupCount()
                                 : (group >= 0 ? m_filter->GetConditionCount(group) : 0);
    // Rejects a missing selection and a target outside 0 to n - 1. A condition move without a
    // group also ends here, with n at 0.
    if (s < 0 || s + k < 0 || s + k >= n || (list != &m_groupList && group < 0))
        return;
    // Group -1 tells the engine to move a group instead of a condition. The selection then follows
    // the moved row, so repeating the command moves the same item further.
    engine->MoveListItem(s, s + k, list == &m_groupList ? -1 : group);
    *selection = s + k;
    if (list == &m_groupList)
        m_selCondition = -1;
    FillAll();
    Autosave(true);
}

void CConditionWnd::SortBy(UINT listId, int column) {
    CZovFilter* engine = Engine();
    bool groups = listId == IDC_GROUPS;
    // Columns start at 1; the group list accepts 1 to 5, as it has the extra tolerance column, and
    // the other lists 1 to 4.
    if (!engine || column <= 0 || column >= (groups ? 6 : 5))
        return;
    int group = listId == IDC_FIXED ? 0 : listId == IDC_GROUPS ? -1 : m_selGroup;
    if (listId == IDC_GROUP_CONDITIONS && group < 0)
        return;
    SortState& state = g_sorts[listId == IDC_FIXED ? 0 : groups ? 1 : 2];
    // A new column starts at flag 0, and each completed sort flips the flag at the end. Sorting
    // column 2 three times passes 0, 1, 0. As the state is shared, a sort in another window of the
    // process continues the same sequence.
    if (state.column != column) {
        state.column = column;
        state.flag = 0;
    }
    engine->SortList(column, state.flag, group);
    FillAll();
    Autosave(true);
    state.flag ^= 1;
}

void CConditionWnd::Validate() {
    IZovMain* host = TheFilterApp().host;
    if (!host)
        return;
    CWaitCursor wait;
    CommitTolerance();
    ComponentKey key = ValidateKey();
    void* object = nullptr;
    if (!host->CreateInstance(&key, &object) || !object)
        return;
    // CreateInstance delivers an untyped pointer, so the cast is right only as long as ValidateKey
    // names a component that implements IValidate. The instance is initialised before Run and goes
    // back to the host through ReleaseInstance rather than delete.
    auto* validate = static_cast<IValidate*>(object);
    validate->Initialize(host, GetSafeHwnd());
    validate->Run(m_filter);
    host->ReleaseInstance(&object);
}

void CConditionWnd::Collapse() {
    // Only the type with a detail list has something to hide. The flag is switched before Layout,
    // which then arranges the window for the new state; caption and tooltip describe what the next
    // click does.
    if (m_type != CONWND_GROUPS_DETAIL)
        return;
    m_detailHidden = !m_detailHidden;
    m_collapse.SetWindowText(m_detailHidden ? "↑" : "↓");
    m_collapse.SetToolTip(m_detailHidden ? "显示组内条件列表" : "隐藏组内条件列表");
    Layout();
}

// ---- files

CString CConditionWnd::IssueLabel() const {
    // Falls back to an empty string, so callers can put the label into a file name without a null
    // test.
    auto* pubFunc = static_cast<IZovPubFunc*>(TheFilterApp().pubFunc);
    const char* label = pubFunc ? pubFunc->GetIssueLabel(1) : nullptr;
    return CString(label ? label : "");
}

void CConditionWnd::WriteResultBlock(HANDLE file) {
    auto* grid = m_owner ? static_cast<IGridCtrlWnd*>(m_owner->GetPane(FILTER_PANE_RESULT_GRID)) : nullptr;
    CodeBlock block{};
    if (grid)
        grid->GetCodes(&block);
    // Appends behind the conditions wherever Save left the file position. Without a result grid
    // the block stays zeroed and only an empty header is written.
    SetFilePointer(file, 0, nullptr, FILE_END);
    resultblock::Write(file, &block);
}

void CConditionWnd::ReadResultBlock(HANDLE file) {
    auto* grid = m_owner ? static_cast<IGridCtrlWnd*>(m_owner->GetPane(FILTER_PANE_RESULT_GRID)) : nullptr;
    if (!grid)
        return;
    // Reading starts where the file position stands, so this must follow a Load on the same
    // handle. storage is declared here so that the records block points to stay alive until
    // SetCodes returns.
    CodeBlock block{};
    std::vector<BYTE> storage;
    if (resultblock::Read(file, &block, storage))
        grid->SetCodes(&block);
}

void CConditionWnd::SaveFile() {
    CommitTolerance();
    char name[320];
    std::snprintf(name, sizeof name, IsGroupType() ? "%s组合条件" : "%s固定条件", IssueLabel().GetString());
    CFileDialog dlg(FALSE, IsGroupType() ? "zfc" : "gfc", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    IsGroupType() ? kZfcFilter : kGfcFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    HANDLE file = CreateFile(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file) {
        char text[600];
        std::snprintf(text, sizeof text, "以写方式打开文件[%s]失败！", path.GetString());
        FilterMessageBox(text, "错误提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Starts zeroed, so a first character of 0 after a failed Save means that no message was
    // supplied and the general text is shown.
    char errorText[256] = {};
    if (!m_filter->Save(file, errorText, -1)) {
        CloseHandle(file);
        FilterMessageBox(errorText[0] ? errorText : "保存条件文件失败！", "错误提示",
                         MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (m_hasOwner)
        WriteResultBlock(file);
    CloseHandle(file);
    SetDlgItemText(IDC_FILE, FileNameOf(path));
}

void CConditionWnd::OpenFile(UINT id) {
    // The four ids combine two choices: replace or add, and fixed or combination file.
    // ID_ADD_FIXED, for example, sets both flags.
    bool add = id == ID_ADD_FIXED || id == ID_ADD_COMBINATION;
    bool gfc = id == ID_OPEN_FIXED || id == ID_ADD_FIXED;
    CFileDialog dlg(TRUE, id == ID_OPEN_FIXED ? "gfc" : nullptr, nullptr,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, gfc ? kGfcFilter : kZfcFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file) {
        FilterMessageBox("打开文件失败，请确认文件是否存在并且有效！", "错误提示",
                         MB_OK | MB_ICONINFORMATION);
        return;
    }
    char errorText[256] = {};
    if (!m_filter->Load(file, errorText, add ? 1 : 0, -1, int(sizeof errorText))) {
        CloseHandle(file);
        if (errorText[0])
            FilterMessageBox(errorText, "错误提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    TellDroppedConditions(m_filter);
    SetDlgItemText(IDC_FILE, FileNameOf(path));
    ShowToleranceFromEngine();
    if (!add) {
        // After replacing, the first condition is selected, and in a group window the first group.
        // This precedes FillAll, so the lists are filled with the new selection already in place.
        m_selCondition = 0;
        if (IsGroupType())
            m_selGroup = 0;
        FillAll();
        // The block is read while the file is still open and only when replacing; adding
        // conditions leaves the result grid as it is. A first byte of 15 in errorText after a
        // successful Load also skips it.
        if (m_hasOwner && errorText[0] != 15)
            ReadResultBlock(file);
    } else {
        // Selects the last group, and its first condition, after the file has been added to the
        // existing ones.
        m_selGroup = m_filter->GetGroupCount() - 1;
        m_selCondition = 0;
        FillAll();
    }
    CloseHandle(file);
    UpdateButtons();
    Autosave(false);
}

void CConditionWnd::ExportList() {
    CommitTolerance();
    CString shown;
    GetDlgItemText(IDC_FILE, shown);
    char name[320];
    // Proposes the name of the open file cut at its first dot, so set1.gfc suggests set1. The
    // placeholder text and an empty label both count as no file and lead to a name built from the
    // issue label.
    if (shown != "目前没有打开的文件" && !shown.IsEmpty()) {
        int dot = shown.Find('.');
        std::snprintf(name, sizeof name, "%s", (dot >= 0 ? shown.Left(dot) : shown).GetString());
    } else {
        std::snprintf(name, sizeof name, IsGroupType() ? "%s组合条件清单" : "%s固定条件清单",
                      IssueLabel().GetString());
    }
    CFileDialog dlg(FALSE, "txt", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTxtFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    if (!m_filter->ExportText(dlg.GetPathName()))
        FilterMessageBox("导出条件清单文件失败，请确认文件可写。", "提示信息", MB_OK | MB_ICONINFORMATION);
}
