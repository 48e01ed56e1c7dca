/*
 * Runs a list of big bases inside a dialog, together with its input, report and number boxes and
 * its menu buttons. m_items owns the big bases, while a list row carries only an id as its item
 * data, so rows can be sorted, filtered away and rebuilt without losing an item. Bind has to come
 * first: it attaches the controls and stores the ids that OnCommand and OnNotify compare with.
 * Those two receive the user's actions, change items or rows and bring the buttons up to date
 * through UpdateButtons. File forms, searches and filter tests are left to the functions of
 * BigBaseItem.
 */
#include "tools/three/BigBaseList.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/Dialog.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/TextFiles.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "tools/three/BigBaseFilterDlg.h"
#include "tools/three/TriToolApp.h"
#include <algorithm>
#include <cstring>

namespace {
const char kCaption[] = "提示信息";
const char kTextFilter[] = "文本文件(*.txt)|*.txt||";
// Only these two positions are fixed; the others come from m_cols, because they depend on whether
// there is a folder column.
enum Column { COL_HIDDEN = 0, COL_NUMBER = 1 };

// Cancelling gives an empty vector, which the callers test before they clear the list.
std::vector<CString> ChooseFiles(CWnd* owner, const char* defExt, const char* filter) {
    CFileDialog dlg(TRUE, defExt, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                    filter, owner);
    std::vector<CString> files;
    if (dlg.DoModal() != IDOK)
        return files;
    for (void* pos = dlg.GetStartPosition(); pos;)
        files.push_back(dlg.GetNextPathName(pos));
    return files;
}

// The file name without its folder and its last four characters (".txt").
CString NameOfFile(const CString& path) {
    const int slash = path.ReverseFind('\\');
    CString name = slash >= 0 ? path.Mid(slash + 1) : path;
    // "C:\x\abc.txt" gives "abc"; a file name of four characters or fewer gives an empty name.
    return name.GetLength() > 4 ? name.Left(name.GetLength() - 4) : CString();
}
} // namespace

// The controls must already exist, so this belongs in the dialog's initialisation, after its
// window has been created.
void CBigBaseList::Bind(CDialog* owner, ToolOptionBlock* options, const BigBaseListIds& ids) {
    m_owner = owner;
    m_options = options;
    m_ids = ids;
    m_list.SubclassDlgItem(int(ids.list), owner);
    m_input.SubclassDlgItem(int(ids.input), owner);
    m_report.SubclassDlgItem(int(ids.report), owner);
    m_numberBox.SubclassDlgItem(int(ids.numberBox), owner);
    // Three digits cover 000 to 999. UpdateButtons enables the search only at a length of exactly
    // three.
    m_numberBox.LimitText(3);
    m_numberBox.SetAllowedChars("0123456789");
    m_open.SubclassDlgItem(int(ids.open), owner);
    m_save.SubclassDlgItem(int(ids.save), owner);
    m_find.SubclassDlgItem(int(ids.find), owner);
    m_filterButton.SubclassDlgItem(int(ids.filter), owner);

    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Set before the columns are inserted; SetRow, ContextMenu and OnNotify later use the same
    // positions.
    m_cols = Columns();
    // Column 0 has no width and only holds the row; the visible columns start at 1.
    m_list.InsertColumn(COL_HIDDEN, "", LVCFMT_LEFT, 0);
    m_list.InsertColumn(COL_NUMBER, "序号", LVCFMT_LEFT, m_cols.numberWidth);
    m_list.InsertColumn(m_cols.Tick(), "", LVCFMT_LEFT, m_cols.tickWidth);
    // Position 0 belongs to the hidden column, so a folder position that is not above 0 means
    // there is none.
    if (m_cols.Folder() > 0)
        m_list.InsertColumn(m_cols.Folder(), "目录", LVCFMT_LEFT, m_cols.folderWidth);
    m_list.InsertColumn(m_cols.Name(), m_cols.nameCaption, LVCFMT_LEFT, m_cols.nameWidth);
    m_list.InsertColumn(m_cols.Count(), "注数", LVCFMT_LEFT, m_cols.countWidth);
    // The number is the row's position, not a property of the big base, so it offers no sorting;
    // Renumber writes it anew after the others have sorted.
    m_list.SetSortType(COL_NUMBER, CBaseListCtrl::SORT_NONE);
    m_list.SetSortType(m_cols.Tick(), CBaseListCtrl::SORT_CHECK);
    if (m_cols.Folder() > 0)
        m_list.SetSortType(m_cols.Folder(), CBaseListCtrl::SORT_TEXT);
    m_list.SetSortType(m_cols.Name(), CBaseListCtrl::SORT_TEXT);
    m_list.SetSortType(m_cols.Count(), CBaseListCtrl::SORT_NUMBER);

    CBaseMenu& open = m_open.GetMenu();
    open.AppendMenu(MF_STRING, CMD_OPEN_TEXT, "打开文本文件(txt)");
    open.AppendMenu(MF_STRING, CMD_OPEN_PRJ, "打开大底文件(prj)");
    open.AppendMenu(MF_SEPARATOR);
    open.AppendMenu(MF_STRING, CMD_ADD_TEXT, "添加文本文件(txt)");
    open.AppendMenu(MF_STRING, CMD_ADD_PRJ, "添加大底文件(prj)");
    MoreOpenItems(open);
    // Opening and saving big-base files are the default commands of their buttons; the text
    // commands are reached through the menus.
    m_open.SetDefaultCommand(CMD_OPEN_PRJ);
    m_save.GetMenu().AppendMenu(MF_STRING, CMD_EXPORT_TEXT, ExportMenuText());
    m_save.GetMenu().AppendMenu(MF_STRING, CMD_SAVE_PRJ, SaveMenuText());
    m_save.SetDefaultCommand(CMD_SAVE_PRJ);
    m_find.GetMenu().AppendMenu(MF_STRING, CMD_BASE_FIND_MISSING, "查不存在");
    m_find.GetMenu().AppendMenu(MF_STRING, CMD_BASE_FIND, "查找");
    m_find.SetDefaultCommand(CMD_BASE_FIND);
    m_filterButton.GetMenu().AppendMenu(MF_STRING, CMD_BASE_FILTER, "筛选");
    m_filterButton.GetMenu().AppendMenu(MF_STRING, CMD_BASE_SHOW_ALL, "显示全部");
    m_filterButton.SetDefaultCommand(CMD_BASE_FILTER);
}

// Looks the item up by id, because after sorting or filtering a row's index says nothing about its
// place in m_items. Returns null when no item has the id; the pointer stays owned by m_items.
BigBaseItem* CBigBaseList::ItemOfRow(int row) const {
    const DWORD id = m_list.GetItemData(row);
    for (const auto& item : m_items)
        if (item->id == id)
            return item.get();
    return nullptr;
}

// Gives the big bases in display order. Rows removed by the filter are missing here, so what is
// built on this list leaves them out too.
std::vector<BigBaseItem*> CBigBaseList::Rows() const {
    std::vector<BigBaseItem*> rows;
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (BigBaseItem* item = ItemOfRow(r))
            rows.push_back(item);
    return rows;
}

// Ticked means the check mark stored in the item, independent of the highlighted rows that
// SelectedRows returns. Items hidden by the filter do not count even if ticked.
std::vector<const BigBaseItem*> CBigBaseList::TickedRows() const {
    std::vector<const BigBaseItem*> out;
    for (BigBaseItem* item : Rows())
        if (item->selected)
            out.push_back(item);
    return out;
}

std::vector<const BigBaseItem*> CBigBaseList::SelectedRows() const {
    std::vector<const BigBaseItem*> out;
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (m_list.IsItemSelected(r))
            if (BigBaseItem* item = ItemOfRow(r))
                out.push_back(item);
    return out;
}

int CBigBaseList::TickedCount() const {
    return int(TickedRows().size());
}

// Writes an item into an existing row, or appends one when row is at or past the end. In that case
// row becomes the index really given, so the number shown is right.
void CBigBaseList::SetRow(int row, BigBaseItem* item) {
    if (row >= m_list.GetItemCount())
        row = m_list.InsertItem(m_list.GetItemCount(), "");
    CString text;
    text.Format("%d", row + 1);
    m_list.SetItemText(row, COL_NUMBER, text);
    m_list.SetCheck(row, m_cols.Tick(), item->selected != 0);
    if (m_cols.Folder() > 0)
        m_list.SetItemText(row, m_cols.Folder(), FolderText(item));
    m_list.SetItemText(row, m_cols.Name(), item->name);
    text.Format("%d", item->numberCount);
    m_list.SetItemText(row, m_cols.Count(), text);
    // This id is the link back to the item; without it ItemOfRow could not find the big base of
    // the row.
    m_list.SetItemData(row, item->id);
}

// Takes ownership and returns a plain pointer, which stays valid while the item is in m_items,
// since a growing vector moves the unique_ptr and not the item.
BigBaseItem* CBigBaseList::Append(std::unique_ptr<BigBaseItem> item) {
    item->id = m_nextId++;
    BigBaseItem* raw = item.get();
    m_items.push_back(std::move(item));
    // Before the list window exists the item is only stored; ShowAll can give it a row later.
    if (m_list.GetSafeHwnd())
        SetRow(m_list.GetItemCount(), raw);
    return raw;
}

// Writes the shown rows again with fresh numbers and texts. Order and filter result stay, but the
// rows are new, so the highlight is not kept.
void CBigBaseList::RebuildRows() {
    // The order exists only in the list control, so it has to be read before the rows are deleted.
    const std::vector<BigBaseItem*> rows = Rows();
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (BigBaseItem* item : rows)
        SetRow(m_list.GetItemCount(), item);
    m_list.SetRedraw(TRUE);
}

// Fills the list from m_items in stored order, which ends both a filter and a sorting.
void CBigBaseList::ShowAll() {
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (const auto& item : m_items) {
        // Items put into m_items without Append, as LoadBigBaseItems does, still have id 0. They
        // need their own id before the row is written, or several rows would lead to the same
        // item.
        if (!item->id)
            item->id = m_nextId++;
        SetRow(m_list.GetItemCount(), item.get());
    }
    m_list.SetRedraw(TRUE);
    UpdateButtons();
}

// Rows go before items, so that no row is left pointing to a big base that is gone.
void CBigBaseList::Clear() {
    m_list.DeleteAllItems();
    m_items.clear();
    m_input.SetWindowText("");
    UpdateButtons();
}

// Sets the enabled state from the items, the highlighted rows and the texts of the boxes. Call it
// after a change to one of these.
void CBigBaseList::UpdateButtons() {
    if (!m_owner || !m_list.GetSafeHwnd())
        return;
    auto enable = [this](UINT id, bool on) {
        // An id the dialog has no control for is passed over.
        if (CWnd* w = m_owner->GetDlgItem(int(id)))
            w->EnableWindow(on);
    };
    // Counts the filtered-out big bases too, so clearing and saving stay enabled while the filter
    // hides rows. TickedCount below sees only shown rows.
    const int items = int(m_items.size());
    const int selected = int(m_list.GetSelectedCount());
    CString number, input, report;
    m_numberBox.GetWindowText(number);
    m_input.GetWindowText(input);
    m_report.GetWindowText(report);
    enable(m_ids.find, items > 0 && number.GetLength() == 3);
    enable(m_ids.action, TickedCount() > 1);
    enable(m_ids.sameSource, items >= 2);
    enable(m_ids.filter, TickedCount() >= 1);
    enable(m_ids.clearList, items > 0);
    enable(m_ids.save, items > 0);
    enable(m_ids.remove, selected > 0);
    // Adding works with no row or one row highlighted; modifying needs exactly one, as it writes
    // into that row.
    enable(m_ids.add, !input.IsEmpty() && selected <= 1);
    enable(m_ids.modify, !input.IsEmpty() && selected == 1);
    enable(m_ids.clearInput, !input.IsEmpty());
    enable(m_ids.reportSave, !report.IsEmpty());
    // With two or more rows highlighted the box has no single big base to show, so it is emptied
    // and disabled. If this raises EN_CHANGE, OnCommand runs this method again, and the now empty
    // input ends the repetition.
    if (selected >= 2 && !input.IsEmpty())
        m_input.SetWindowText("");
    m_input.EnableWindow(selected < 2);
    MoreButtons();
}

void CBigBaseList::Message(const char* text) const {
    MessageBox(m_owner ? m_owner->GetSafeHwnd() : nullptr, text, kCaption, MB_OK | MB_ICONINFORMATION);
}

// Gives an empty text when the interface or the label is not there, so callers can join it without
// a test.
CString CBigBaseList::IssueLabel() const {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    const char* label = pub ? pub->GetIssueLabel(1) : nullptr;
    return label ? CString(label) : CString();
}

// An empty first line gets a name from the number of items: with three in m_items the new one is
// "大底4". This counts on being called before Append.
CString CBigBaseList::NewName(const CString& firstLine, int count) {
    CString name = firstLine;
    if (name.IsEmpty())
        name.Format("大底%d", int(m_items.size()) + 1);
    return name + IssueSuffix(count);
}

// The upper 16 bits of the issue format are used as the digit width. With width 3, next issue 45
// and count 120 the result is "-045期-120注". FilterPasses reads the issue between the first and the
// last dash, so a change of this form affects the filter.
CString CBigBaseList::IssueSuffix(int count) const {
    IDrawData* data = TriToolApp().drawData;
    const int width = data ? int(data->GetIssueFormat() >> 16) : 0;
    const int next = data ? data->GetNextIssue(1) : 0;
    CString suffix;
    suffix.Format("-%0*d期-%d注", width, next, count);
    return suffix;
}

CString CBigBaseList::SaveDefaultName() {
    return IssueLabel() + "大底";
}

// Makes a new big base from the input box, and answers false if the text holds no usable numbers.
bool CBigBaseList::AddFromInput() {
    CString text;
    m_input.GetWindowText(text);
    // The added line break makes sure that Find below has an end for the first line, even when the
    // text is a single line.
    text += "\r\n";
    CString firstLine;
    if (FirstLineIsName()) {
        const int end = text.Find("\r\n");
        firstLine = text.Left(end);
        // Skips the two bytes of CR LF, so the name line is not read as numbers.
        text = text.Mid(end + 2);
    }
    auto item = std::make_unique<BigBaseItem>();
    const int count = ParseNumberText(text, item->flags.data());
    // Nothing has been added yet: the new item is dropped on return, and the text stays in the box
    // for the user to correct.
    if (count == 0) {
        Message(TooFewDigitsText());
        return false;
    }
    item->numberCount = count;
    item->selected = 1;
    item->name = NewName(firstLine, count);
    Append(std::move(item));
    m_input.SetWindowText("");
    UpdateButtons();
    return true;
}

void CBigBaseList::ModifyFromInput() {
    const int row = m_list.GetSelectionMark();
    // The selection mark alone is not enough, since it may remain on a row that is no longer the
    // one highlighted; exactly one row has to be selected.
    BigBaseItem* item = row >= 0 && m_list.GetSelectedCount() == 1 ? ItemOfRow(row) : nullptr;
    if (!item)
        return;
    CString text;
    m_input.GetWindowText(text);
    // Starts from an empty set of 1000 entries, so that the text replaces the old numbers rather
    // than adding to them. Name, tick and id of the item stay as they are.
    item->flags.assign(1000, 0u);
    item->numberCount = ParseNumberText(text, item->flags.data());
    SetRow(row, item);
    UpdateButtons();
}

void CBigBaseList::DeleteSelected() {
    m_list.SetRedraw(FALSE);
    // Runs backwards, because deleting a row moves the later ones up and a forward loop would skip
    // the next one.
    for (int r = m_list.GetItemCount() - 1; r >= 0; --r) {
        if (!m_list.IsItemSelected(r))
            continue;
        // Has to come before DeleteItem, as the id needed to find the item goes away with the row.
        BigBaseItem* item = ItemOfRow(r);
        m_list.DeleteItem(r);
        m_items.erase(
            std::remove_if(m_items.begin(), m_items.end(), [item](const auto& i) { return i.get() == item; }),
            m_items.end());
    }
    m_list.SetRedraw(TRUE);
    // The remaining rows still show their old positions; this numbers them from 1 again.
    RebuildRows();
    m_input.SetWindowText("");
    UpdateButtons();
}

// Searches only the rows on display. When the answer is a message, the report box keeps its
// earlier text.
void CBigBaseList::Find(bool missing) {
    CString typed;
    m_numberBox.GetWindowText(typed);
    std::vector<const BigBaseItem*> rows;
    for (BigBaseItem* item : Rows())
        rows.push_back(item);
    const FindResult r = FindNumber(rows, typed, missing, SetWord());
    if (!r.report.empty())
        m_report.SetWindowText(r.report.c_str());
    else
        Message(r.message.c_str());
    m_report.SetFocus();
    UpdateButtons();
}

// Straight() decides whether numbers are compared as they are or by their sorted digits.
void CBigBaseList::SameSource() {
    CWaitCursor wait;
    std::vector<const BigBaseItem*> rows;
    for (BigBaseItem* item : Rows())
        rows.push_back(item);
    m_report.SetWindowText(DifferentSourceReport(rows, Straight()).c_str());
    UpdateButtons();
}

// Tests m_items and not the present rows, so a wider filter brings back what a narrower one had
// hidden. The filter is kept as the starting values of the next filter dialog.
void CBigBaseList::ApplyFilter(const BigBaseFilter& filter) {
    m_filter = filter;
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (const auto& item : m_items)
        if (FilterPasses(m_filter, *item))
            SetRow(m_list.GetItemCount(), item.get());
    m_list.SetRedraw(TRUE);
    UpdateButtons();
}

void CBigBaseList::OpenTextFiles(bool clearFirst) {
    const std::vector<CString> files = ChooseFiles(m_owner, "*.txt", kTextFilter);
    // Leaves before Clear, so a cancelled dialog does not empty the list.
    if (files.empty())
        return;
    if (clearFirst)
        Clear();
    for (const CString& path : files) {
        std::string bytes;
        if (!textfiles::ReadAll(path, bytes))
            continue;
        // Ends the last line for the parser if the file itself does not.
        bytes += "\r\n";
        const CString name = NameOfFile(path);
        // Compares with the items loaded earlier in this loop too: of two files named alike in
        // different folders only the first is taken.
        if (std::any_of(m_items.begin(), m_items.end(), [&](const auto& i) { return i->name == name; }))
            continue;
        auto item = std::make_unique<BigBaseItem>();
        const int count = ParseNumberText(bytes.c_str(), item->flags.data());
        if (!count) {
            // A file without numbers is reported and skipped; the remaining files are still read.
            FileWithoutNumbers(path);
            continue;
        }
        item->numberCount = count;
        item->name = name;
        Append(std::move(item));
    }
    UpdateButtons();
    AfterChange();
}

void CBigBaseList::OpenBigBaseFiles(bool clearFirst) {
    const std::vector<CString> files = ChooseFiles(m_owner, "prj", PrjFilter());
    if (files.empty())
        return;
    // Clearing comes before loading, because LoadPrj skips names it already finds in the list.
    if (clearFirst)
        Clear();
    for (const CString& path : files)
        LoadPrj(path);
    UpdateButtons();
    AfterChange();
}

// Appends the big bases of one file, showing the counts stored in it.
void CBigBaseList::LoadPrj(const CString& path) {
    // Loading adds at the end, so the items from this index on are the new ones that still need an
    // id and a row. If the file cannot be read the size is unchanged and the loop does nothing.
    const size_t before = m_items.size();
    LoadBigBaseItems(path, m_items, true, nullptr, BigBaseCount::Stored);
    for (size_t i = before; i < m_items.size(); ++i) {
        m_items[i]->id = m_nextId++;
        SetRow(m_list.GetItemCount(), m_items[i].get());
    }
}

// Writes one text file for each shown row, ticked or not.
void CBigBaseList::ExportTexts() {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!pub)
        return;
    // Without an option block (the set tool) the dialog starts without a folder and keeps none.
    const char* chosen = pub->BrowseFolder("请选择大底保存的目录", m_owner, ExportStartFolder(), nullptr, 0);
    if (!chosen)
        return;
    CString folder = chosen;
    // The folder is remembered in the option file before any text is written, so it is kept even
    // if the user then declines to replace files.
    if (m_options) {
        SetFolderField(m_options->exportFolder, folder);
        WriteToolOptions(ToolOptionFilePath(), *m_options);
    }
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += "\\";
    for (BigBaseItem* item : Rows()) {
        // Names come from files and typing: only a plain file name inside the chosen folder.
        const CString path = folder + PlainFileName(item->name) + ".txt";
        // Answering no skips this one file and goes on with the next.
        if (AsksBeforeReplacing() && GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES) {
            CString ask;
            ask.Format("文件“%s”已存在，是否替换？", (const char*)path);
            if (MessageBox(m_owner->GetSafeHwnd(), ask, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
        }
        // The writer gets one byte per number, while the item keeps unsigned values, so the flags
        // are copied over as 0 and 1.
        std::vector<uint8_t> flags(1000, 0);
        for (int n = 0; n < 1000; ++n)
            flags[size_t(n)] = item->Has(n) ? 1 : 0;
        WriteBigBaseText(path, flags.data());
    }
}

void CBigBaseList::SaveBigBases() {
    CFileDialog dlg(FALSE, "prj", SaveDefaultName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, PrjFilter(),
                    m_owner);
    if (dlg.DoModal() != IDOK)
        return;
    // Saves the rows on display, in their order: a filter narrows what goes into the file, while
    // ticks do not matter.
    std::vector<const BigBaseItem*> rows;
    for (BigBaseItem* item : Rows())
        rows.push_back(item);
    if (!SaveFile(dlg.GetPathName(), rows))
        Message("创建大底文件失败");
}

// Puts the numbers of the given row into the input box, or empties it when nothing is highlighted.
// UpdateButtons then empties the box again if several rows are highlighted.
void CBigBaseList::ShowSelected(int row) {
    const int columns = DisplayColumns();
    BigBaseItem* item = row >= 0 && m_list.GetSelectedCount() > 0 ? ItemOfRow(row) : nullptr;
    if (!item) {
        m_input.SetWindowText("");
    } else {
        m_input.SetWindowText(NumbersText(*item, columns).c_str());
    }
    UpdateButtons();
}

void CBigBaseList::Rename(int row) {
    BigBaseItem* item = row >= 0 ? ItemOfRow(row) : nullptr;
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!item || !pub)
        return;
    // The dialog edits a copy, so cancelling or a refusal by AcceptName leaves the item's name
    // untouched.
    CString name = item->name;
    if (pub->EditTextDialog(&name, 64, "重命名", "大底名称", 0) != 1 || !AcceptName(item, name))
        return;
    item->name = name;
    SetRow(row, item);
}

void CBigBaseList::ReplaceNames(bool selectedOnly) {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!pub)
        return;
    CString find, replacement;
    // An empty search text ends here, as there would be nothing to look for.
    if (pub->ReplaceDialog(&find, &replacement, nullptr, 1) != 1 || find.IsEmpty())
        return;
    // Goes through the rows and not m_items, so names hidden by the filter are not changed.
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (!selectedOnly || m_list.IsItemSelected(r))
            if (BigBaseItem* item = ItemOfRow(r))
                item->name.Replace(find, replacement);
    RebuildRows();
}

// Only the number texts are rewritten; the rows keep their item data, so each still leads to its
// big base.
void CBigBaseList::Renumber() {
    for (int r = 0; r < m_list.GetItemCount(); ++r) {
        CString text;
        text.Format("%d", r + 1);
        m_list.SetItemText(r, COL_NUMBER, text);
    }
}

// Builds the menu anew for each right click, since its entries depend on the column under the
// pointer, the highlighted rows and whether there are items.
void CBigBaseList::ContextMenu() {
    POINT pt;
    GetCursorPos(&pt);
    LVHITTESTINFO hit{};
    CPoint client(pt);
    m_list.ScreenToClient(&client);
    hit.pt = client;
    // Fills in the column that was hit; the tick commands are offered only for a click in the tick
    // column.
    m_list.SubItemHitTest(&hit);
    const bool filled = !m_items.empty();
    if (!filled && !MenuWhenEmpty())
        return;
    const bool rowSelected = m_list.GetSelectedCount() > 0;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (filled && hit.iSubItem == m_cols.Tick()) {
        menu.AppendMenu(MF_STRING, CMD_TICK_ALL, "全选");
        menu.AppendMenu(MF_STRING, CMD_TICK_NONE, "全清");
        menu.AppendMenu(MF_STRING, CMD_TICK_INVERT, "反选");
        menu.AppendMenu(MF_SEPARATOR);
    }
    if (filled) {
        menu.AppendMenu(MF_STRING, m_ids.menuAction, ActionText());
        menu.AppendMenu(MF_SEPARATOR);
        if (rowSelected)
            menu.AppendMenu(MF_STRING, m_ids.remove, "删除");
        menu.AppendMenu(MF_STRING, m_ids.clearList, "清空");
    }
    menu.AppendMenu(MF_SEPARATOR);
    if (rowSelected)
        menu.AppendMenu(MF_STRING, m_ids.menuRename, "修改名称");
    CMenu replace;
    replace.CreatePopupMenu();
    if (rowSelected)
        replace.AppendMenu(MF_STRING, m_ids.menuReplaceSelected, "选中");
    replace.AppendMenu(MF_STRING, m_ids.menuReplaceAll, "全部");
    // Detach gives the submenu's handle to the parent menu, which destroys it with itself.
    // Otherwise the CMenu object would destroy it a second time.
    menu.AppendMenu(MF_POPUP, UINT_PTR(replace.Detach()), "替换名称");
    // Comes after the last entry, so that the complete menu is converted.
    menu.MakeOwnerDraw();
    // The choice goes to m_owner as a command message, and its id is one that OnCommand here
    // compares with.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, m_owner);
}

// True means the request was for the number box and is dealt with, even when no pad is opened
// because there is none or one is already showing.
bool CBigBaseList::OnInputHelper(UINT controlId) {
    if (controlId != m_ids.numberBox)
        return false;
    IInput* pad = TriToolApp().input;
    if (!pad || pad->IsWindow())
        return true;
    pad->Create(m_owner->GetSafeHwnd(), &m_numberBox, PadKeyword(), 0);
    for (char d = '0'; d <= '9'; ++d) {
        // A key needs a terminated string, so each digit gets a zero behind it; it serves as both
        // arguments.
        const char key[2] = {d, 0};
        pad->AddKey(key, key);
    }
    pad->Show(5);
    return true;
}

// Answers true when the id belongs to this list, so the owner can deal with the rest itself.
bool CBigBaseList::OnCommand(UINT id, UINT code) {
    // Typing in one of the three boxes changes what may be enabled, so this is tested before the
    // click codes.
    if (code == EN_CHANGE && (id == m_ids.input || id == m_ids.numberBox || id == m_ids.report)) {
        UpdateButtons();
        return true;
    }
    // BN_CLICKED is 0, the code menu commands carry as well, so buttons and menus share the
    // branches below.
    if (code != BN_CLICKED && code != 0)
        return false;
    auto tickAll = [this](int mode) {
        // Mode 2 inverts by 1 - selected, which counts on the value being 0 or 1; modes 0 and 1
        // are stored directly. Only shown rows are changed.
        for (BigBaseItem* item : Rows())
            item->selected = mode == 2 ? 1 - item->selected : mode;
        UpdateButtons();
        RebuildRows();
    };
    if (id == CMD_TICK_ALL)
        tickAll(1);
    else if (id == CMD_TICK_NONE)
        tickAll(0);
    else if (id == CMD_TICK_INVERT)
        tickAll(2);
    else if (id == m_ids.add)
        AddFromInput();
    else if (id == m_ids.modify)
        ModifyFromInput();
    else if (id == m_ids.clearInput) {
        m_input.SetWindowText("");
        UpdateButtons();
    } else if (id == m_ids.remove)
        DeleteSelected();
    else if (id == m_ids.clearList)
        Clear();
    else if (id == m_ids.menuRename) {
        // The command may come while several rows are highlighted; renaming needs exactly one.
        if (m_list.GetSelectedCount() == 1)
            Rename(m_list.GetSelectionMark());
    } else if (id == m_ids.menuReplaceSelected)
        ReplaceNames(true);
    else if (id == m_ids.menuReplaceAll)
        ReplaceNames(false);
    else if (id == CMD_BASE_FIND)
        Find(false);
    else if (id == CMD_BASE_FIND_MISSING)
        Find(true);
    else if (id == CMD_OPEN_TEXT || id == CMD_ADD_TEXT)
        OpenTextFiles(id == CMD_OPEN_TEXT);
    else if (id == CMD_OPEN_PRJ || id == CMD_ADD_PRJ)
        OpenBigBaseFiles(id == CMD_OPEN_PRJ);
    else if (id == CMD_EXPORT_TEXT)
        ExportTexts();
    else if (id == CMD_SAVE_PRJ)
        SaveBigBases();
    else if (id == m_ids.sameSource)
        SameSource();
    else if (id == CMD_BASE_FILTER) {
        // The dialog works on its own copy of the settings, so after a cancel m_filter and the
        // rows are as before.
        CBigBaseFilterDlg dlg(m_owner);
        dlg.m_filter = m_filter;
        if (dlg.DoModal() == IDOK)
            ApplyFilter(dlg.m_filter);
    } else if (id == CMD_BASE_SHOW_ALL)
        ShowAll();
    else if (id == m_ids.action)
        RunAction(false);
    else if (id == m_ids.menuAction)
        RunMenuAction();
    else
        return false;
    return true;
}

bool CBigBaseList::OnNotify(NMHDR* header) {
    if (!header || header->idFrom != m_ids.list)
        return false;
    // The cast also serves NM_DBLCLK, whose structure starts with the same header, item and column
    // fields.
    auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
    switch (header->code) {
    case LVN_SELECTIONCHANGE:
        // A change in the tick column is copied from the control into the item, because TickedRows
        // and saving read the item and not the check box.
        if (nm->iSubItem == m_cols.Tick() && nm->iItem >= 0) {
            if (BigBaseItem* item = ItemOfRow(nm->iItem))
                item->selected = m_list.GetCheck(nm->iItem, m_cols.Tick()) ? 1 : 0;
            UpdateButtons();
        } else if (nm->iSubItem < 0) {
            // A negative column stands for a change of the highlighted row. If no row is named,
            // the selection mark is used, and ShowSelected empties the box when nothing is
            // highlighted.
            ShowSelected(nm->iItem >= 0 ? nm->iItem : m_list.GetSelectionMark());
        }
        return true;
    case NM_DBLCLK:
        if (RenameOnDoubleClick() && nm->iSubItem == m_cols.Name() && m_list.GetSelectedCount() > 0)
            Rename(nm->iItem >= 0 ? nm->iItem : m_list.GetSelectionMark());
        return true;
    case NM_RCLICK:
        ContextMenu();
        return true;
    case LVN_COLUMNCLICK:
        // After sorting by another column the old numbers are out of order. The number column
        // itself does not sort, so a click there needs no renumbering.
        if (nm->iSubItem != COL_NUMBER)
            Renumber();
        return true;
    default:
        return false;
    }
}
