/*
 * Keeps a list of number sets over 000 to 999, checks them against draws and shows the outcome in
 * a grid with three summary rows. CheckBigBases fills m_results, and FillResultGrid prints it
 * through columns that BuildResultColumns has tagged with item ids, so columns must be built
 * before results are shown. From there the results go to the staging text, to an export or to the
 * tracking page. The option block belongs to the parent dialog; the page changes it in place and
 * then asks the parent to save it.
 */
#include "tools/three/BigBaseCheckPage.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IArrange.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/TextFiles.h"
#include "tools/three/BigBaseNameFormatDlg.h"
#include "tools/three/SetOperations.h"
#include "tools/three/TriToolApp.h"
#include <algorithm>
#include <cstring>

namespace {
const char kCaption[] = "提示信息";
// Captions of the result columns when the configuration holds none, by item id.
const char* const kItemCaptions[] = {"序号",  "期号",  "奖号", "大底名称", "直选",     "组选",     "中2码",
                                     "中1码", "中0码", "注数", "组合数",   "全排列数", "缺排列数", "覆盖率"};

// The owner may be null, which gives a message box without an owner window. Page methods call it
// as ::Tell, because the one-argument Tell used in OnInitDialog is a different function and would
// hide this one.
void Tell(CWnd* owner, const char* text, UINT type = MB_OK | MB_ICONINFORMATION) {
    MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, kCaption, type);
}

// A submenu of the transfer to tracking: by name, or without categories.
void AppendTransferMenu(CMenu& menu, const char* caption, UINT byName, UINT plain) {
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, byName, "按名称分类");
    sub.AppendMenu(MF_STRING, plain, "不分类");
    // Detach hands the submenu to the parent menu. Without it, the destructor of the local CMenu
    // would destroy the popup as soon as this function returns.
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), caption);
}
} // namespace

// Turns each item into a fixed-size record, in the order given, and writes them as one file. An
// empty vector still writes a file with no records, which is how an emptied list is stored by
// OnDestroy.
bool SaveWithFolders(const CString& path, const std::vector<const BigBaseItem*>& items) {
    CProjectFile file;
    for (const BigBaseItem* item : items) {
        ProjectRecord r;
        // The record is cleared first so that bytes not filled below go out as zero and not as
        // leftover stack contents.
        std::memset(&r, 0, sizeof r);
        r.selected = uint8_t(item->selected);
        CopyNameField(r.folder, sizeof r.folder, item->folder);
        CopyNameField(r.name, sizeof r.name, item->name);
        for (int n = 0; n < 1000; ++n)
            r.flags[n] = item->Has(n) ? 1 : 0;
        // The count is taken from the flags again, so the stored number agrees with them whatever
        // item->numberCount holds.
        r.numberCount = item->CountFlags();
        file.records.push_back(r);
    }
    return SaveBigBaseFile(path, &file);
}

// ---- the list

bool CBigBaseCheckList::FirstLineIsName() const {
    return m_page->m_options->firstLineIsName != 0;
}

bool CBigBaseCheckList::Straight() const {
    return m_page->m_options->straight != 0;
}

// Builds the name of a new item; the suffix is added to a typed first line as well as to a made-up
// name. With four items in the list, an empty first line, last issue 2024001, both separators '-'
// and 120 numbers, the result is "大底5-2024001期-120注". CheckBigBases later looks for the issue in
// such names by the same separators.
CString CBigBaseCheckList::NewName(const CString& firstLine, int count) {
    CString name = firstLine;
    if (name.IsEmpty())
        name.Format("大底%d", int(m_items.size()) + 1);
    CString suffix;
    suffix.Format("%c%d期%c%d注", m_page->m_options->separator1, m_page->LastIssue(),
                  m_page->m_options->separator2, count);
    return name + suffix;
}

CString CBigBaseCheckList::SaveDefaultName() {
    IDrawData* data = TriToolApp().drawData;
    CString name;
    name.Format("%s-%d期-大底", data && data->GetName(0) ? data->GetName(0) : "", m_page->LastIssue());
    return name;
}

bool CBigBaseCheckList::SaveFile(const CString& path, const std::vector<const BigBaseItem*>& rows) {
    if (SaveWithFolders(path, rows))
        return true;
    Message("大底文件保存失败，请重试！");
    return true; // told here already
}

// The flag chooses between the highlighted rows and the rows with a tick, which are independent of
// each other.
void CBigBaseCheckList::RunAction(bool selectedRows) {
    m_page->CheckBigBases(selectedRows ? SelectedRows() : TickedRows());
}

void CBigBaseCheckList::RunMenuAction() {
    m_page->CheckBigBases(SelectedRows());
}

BigBaseListColumns CBigBaseCheckList::Columns() const {
    BigBaseListColumns cols;
    cols.numberWidth = 38;
    cols.tickWidth = 25;
    cols.nameCaption = "名称";
    cols.nameWidth = 130;
    cols.folderWidth = 110;
    return cols;
}

// A width of 0 hides the folder column when no item has a folder. The name column then takes over
// its space: 110 + 130 is the same 240 pixels, so the total width of the list does not change.
void CBigBaseCheckList::UpdateFolderColumn() {
    const bool any =
        std::any_of(m_items.begin(), m_items.end(), [](const auto& i) { return !i->folder.IsEmpty(); });
    m_list.SetColumnWidth(m_cols.Folder(), any ? 110 : 0);
    m_list.SetColumnWidth(m_cols.Name(), any ? 130 : 240);
}

// Replaces the contents of the one selected item with what the input box holds. It returns false,
// leaving the item as it was, when the selection is not exactly one row or when the text holds no
// numbers.
bool CBigBaseCheckList::ModifySelected() {
    const int row = m_list.GetSelectionMark();
    BigBaseItem* item = row >= 0 && m_list.GetSelectedCount() == 1 ? ItemOfRow(row) : nullptr;
    if (!item)
        return false;
    CString text;
    m_input.GetWindowText(text);
    // Trailing line breaks are cut and exactly one is put back, so the search for a line end below
    // succeeds even for a single line. With the first line used as name, "A\r\n123" becomes
    // "A\r\n123\r\n" and splits into the name "A" and the text "123\r\n".
    text.TrimRight("\r\n");
    text += "\r\n";
    CString firstLine;
    if (FirstLineIsName()) {
        const int end = text.Find("\r\n");
        firstLine = text.Left(end);
        text = text.Mid(end + 2);
    }
    // Parsing goes into a separate vector, so that bad input cannot damage the flags of the
    // existing item.
    std::vector<unsigned> flags(1000, 0u);
    const int count = ParseNumberText(text, flags.data());
    if (!count) {
        Message("输入区数据不正确！");
        return false;
    }
    item->flags = flags;
    item->numberCount = count;
    item->selected = 1;
    // The edited item gives up its folder, since its numbers now come from the input box. The
    // folder column itself is adjusted by the page's OnCommand or the next call of
    // UpdateFolderColumn.
    item->folder.Empty();
    if (FirstLineIsName())
        item->name = firstLine;
    SetRow(row, item);
    m_input.SetWindowText("");
    UpdateButtons();
    return true;
}

void CBigBaseCheckList::CheckSelectedAlone() {
    if (m_list.GetSelectedCount() == 1)
        m_page->CheckBigBases(SelectedRows());
}

std::string CBigBaseCheckList::NumbersText(const BigBaseItem& item, int columns) {
    // Ten to a line, the blank before each line break taken out.
    std::vector<int> numbers;
    for (int n = 0; n < 1000; ++n)
        if (item.Has(n))
            numbers.push_back(n);
    return SetResultText(numbers, columns);
}

// Sets the page buttons that depend on more than the list: refreshing needs a stored folder,
// checking and saving need at least one row, and export, staging and tracking need results from a
// check.
void CBigBaseCheckList::MoreButtons() {
    CBigBaseCheckPage* p = m_page;
    const bool rows = m_list.GetItemCount() > 0, results = !p->m_results.empty();
    p->Enable(CBigBaseCheckPage::IDC_REFRESH, p->m_options->baseFolder[0] != 0);
    p->Enable(CBigBaseCheckPage::IDC_CHECK, rows);
    p->Enable(CBigBaseCheckPage::IDC_SAVE, rows);
    for (UINT id :
         {CBigBaseCheckPage::IDC_EXPORT, CBigBaseCheckPage::IDC_TO_STAGE, CBigBaseCheckPage::IDC_TO_TRACKING})
        p->Enable(id, results);
}

// ---- the page

const DialogTemplate& CBigBaseCheckPage::Template() {
    // The coordinates below are starting values in dialog units; Layout later moves the visible
    // controls in pixels. The number box and the find button are 1 by 1 and get hidden in
    // OnInitDialog: they exist because the list is bound to their ids.
    constexpr DWORD kPush = WS_TABSTOP;
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        600,
        330,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_INPUT, "Edit", "", 3, 3, 240, 130, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_FORMAT, "Button", "格式", 3, 136, 40, 14, kPush},
            {IDC_FOLDER, "Button", "目录", 44, 136, 40, 14, kPush},
            {IDC_REFRESH, "Button", "刷新", 85, 136, 40, 14, kPush},
            // A long folder keeps its start and its end.
            {IDC_FOLDER_TEXT, "Static", "", 128, 139, 110, 12, SS_PATHELLIPSIS | SS_NOPREFIX},
            {IDC_FIRST_LINE_NAME, "Button", "首行为大底名", 3, 155, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_SUBFOLDERS, "Button", "搜索子目录", 64, 155, 52, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_BY_NAME_ISSUE, "Button", "按名称期号对奖", 117, 155, 70, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_STRAIGHT, "Button", "单选", 188, 155, 28, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_BOX, "Button", "组选", 216, 155, 28, 12, BS_AUTORADIOBUTTON},
            {IDC_ADD, "Button", "添加", 3, 170, 33, 14, kPush},
            {IDC_MODIFY, "Button", "修改", 37, 170, 33, 14, kPush},
            {IDC_DELETE, "Button", "删除", 71, 170, 33, 14, kPush},
            {IDC_CLEAR, "Button", "清空", 105, 170, 33, 14, kPush},
            {IDC_OPEN, "Button", "打开", 139, 170, 33, 14, kPush},
            {IDC_SAVE, "Button", "保存", 173, 170, 33, 14, kPush},
            {IDC_CHECK, "Button", "对奖", 207, 170, 33, 14, kPush},
            {IDC_LIST, "SysListView32", "", 3, 186, 240, 140, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
            {IDC_TOGGLE, "Button", "<", 245, 100, 7, 60, kPush},
            {IDC_TAB, "SysTabControl32", "", 255, 3, 340, 60, WS_TABSTOP},
            {IDC_STAGE, "Edit", "", 255, 18, 340, 290,
             ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_STAGE_OPEN, "Button", "打开", 400, 312, 40, 14, kPush},
            {IDC_STAGE_SAVE, "Button", "保存", 445, 312, 40, 14, kPush},
            {IDC_STAGE_CLEAR, "Button", "清空", 490, 312, 40, 14, kPush},
            {IDC_CATEGORY_LABEL, "Static", "分类名位置：", 300, 315, 50, 10},
            {IDC_CATEGORY_POS, "ComboBox", "", 350, 312, 26, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_TO_TRACKING, "Button", "转大底跟踪", 380, 312, 54, 14, kPush},
            {IDC_EXPORT, "Button", "保存", 436, 312, 40, 14, kPush},
            {IDC_SETTINGS, "Button", "设置", 478, 312, 40, 14, kPush},
            {IDC_TO_STAGE, "Button", "", 520, 312, 40, 14, kPush},
            {IDC_NUMBER, "Edit", "", 0, 0, 1, 1, ES_AUTOHSCROLL},
            {IDC_FIND, "Button", "", 0, 0, 1, 1, 0},
        }};
    return tpl;
}

CBigBaseCheckPage::CBigBaseCheckPage(CWnd* parent, ToolOptionBlock* options)
    : CToolDialog(Template(), parent), m_options(options) {}

// The draws are read by index with the newest taken as the last one. Returns 0 when there is no
// draw data, no draw or no record at that index, so file names and item names then show issue 0.
int CBigBaseCheckPage::LastIssue() const {
    IDrawData* data = TriToolApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    IDrawRecord* last = count > 0 ? data->GetDraw(count - 1, 0) : nullptr;
    return last ? last->GetIssue() : 0;
}

// Prepares the controls in steps that lean on each other: options into controls, then the grid,
// then the list binding, then the columns, then the stored items. Messages that arrive meanwhile
// are kept from the list and from Layout by m_ready, which is set near the end.
BOOL CBigBaseCheckPage::OnInitDialog() {
    CToolDialog::OnInitDialog();
    SkinButtons({IDC_FORMAT, IDC_ADD, IDC_MODIFY, IDC_DELETE, IDC_CLEAR, IDC_STAGE_OPEN, IDC_STAGE_CLEAR,
                 IDC_SETTINGS});
    m_folder.SubclassDlgItem(IDC_FOLDER, this);
    m_refresh.SubclassDlgItem(IDC_REFRESH, this);
    m_toggle.SubclassDlgItem(IDC_TOGGLE, this);
    SkinChecks({IDC_FIRST_LINE_NAME, IDC_SUBFOLDERS, IDC_BY_NAME_ISSUE});
    SkinRadios({IDC_STRAIGHT, IDC_BOX});
    Show(IDC_NUMBER, false);
    Show(IDC_FIND, false);
    // 1
    CheckDlgButton(IDC_STRAIGHT, m_options->straight == 1);
    // Any stored value other than 1 shows as 组选, in line with CheckBigBase, which tests for
    // exactly 1.
    CheckDlgButton(IDC_BOX, m_options->straight != 1);
    CheckDlgButton(IDC_FIRST_LINE_NAME, m_options->firstLineIsName != 0);
    CheckDlgButton(IDC_SUBFOLDERS, m_options->subfolders != 0);
    CheckDlgButton(IDC_BY_NAME_ISSUE, m_options->byNameIssue != 0);
    m_category.SubclassDlgItem(IDC_CATEGORY_POS, this);
    for (const char* item : {"1", "2", "3", "4", "5"})
        m_category.AddString(item);
    // The option counts from 1 and the combo box from 0: a stored 3 selects entry 2. A value
    // outside 1 to 5 falls back to the first entry.
    m_category.SetCurSel(
        m_options->categoryPos >= 1 && m_options->categoryPos <= 5 ? m_options->categoryPos - 1 : 0);
    // 2
    m_toStage.SubclassDlgItem(IDC_TO_STAGE, this);
    m_toStage.SetBitmapFile(skin::SkinFolder() + "EditFlt.bmp", RGB(255, 0, 255));
    m_toStage.SetToolTip("统计结果转暂存区");
    ShowFolderTips();
    m_toggle.SetCursor(::LoadCursor(nullptr, IDC_HAND));
    m_toggle.SetToolTip("点击隐藏左侧窗口");
    // 3
    m_grid = MakeGrid(IDC_GRID);
    // 4
    ShowFolder(m_options->baseFolder);
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_tab.AddTab(0, "对奖区", nullptr);
    m_tab.AddTab(1, "暂存区", nullptr);
    // 5-6
    BigBaseListIds ids;
    ids.input = IDC_INPUT;
    ids.report = IDC_STAGE;
    ids.numberBox = IDC_NUMBER;
    ids.add = IDC_ADD;
    ids.modify = IDC_MODIFY;
    // The template has no button for clearing the input or for sameSource, so these two slots get
    // bare numbers in place of control ids.
    ids.clearInput = 0xFFF0;
    ids.remove = IDC_DELETE;
    ids.clearList = IDC_CLEAR;
    ids.sameSource = 0xFFF1;
    ids.open = IDC_OPEN;
    ids.save = IDC_SAVE;
    ids.find = IDC_FIND;
    // Filter and action share the id of the check button. IDC_MODIFY is also in this table, but
    // the page's OnCommand handles it before the list gets a turn.
    ids.filter = IDC_CHECK;
    ids.action = IDC_CHECK;
    ids.reportSave = IDC_STAGE_SAVE;
    ids.menuAction = CMD_MENU_CHECK;
    ids.menuRename = CMD_MENU_RENAME;
    ids.menuReplaceSelected = CMD_MENU_REPLACE_SELECTED;
    ids.menuReplaceAll = CMD_MENU_REPLACE_ALL;
    // The list must be bound before its action button is asked for in the next lines.
    m_list.Bind(this, m_options, ids);
    CBaseMenu& check = m_list.ActionButton().GetMenu();
    check.AppendMenu(MF_STRING, IDC_CHECK, "对奖");
    m_list.ActionButton().SetDefaultCommand(IDC_CHECK);
    m_export.SubclassDlgItem(IDC_EXPORT, this);
    m_export.GetMenu().AppendMenu(MF_STRING, CMD_EXPORT_TXT, "文本文件");
    m_export.GetMenu().AppendMenu(MF_STRING, CMD_EXPORT_XLS, "EXCEL文件");
    m_export.SetDefaultCommand(CMD_EXPORT_TXT);
    m_toTracking.SubclassDlgItem(IDC_TO_TRACKING, this);
    AppendTransferMenu(m_toTracking.GetMenu(), "选择转", CMD_CHOSEN_BY_NAME, CMD_CHOSEN_PLAIN);
    AppendTransferMenu(m_toTracking.GetMenu(), "全部转", CMD_ALL_BY_NAME, CMD_ALL_PLAIN);
    m_toTracking.SetDefaultCommand(CMD_ALL_BY_NAME);
    // Needs m_grid from MakeGrid above; without a grid it returns at once and no columns are set
    // up.
    BuildResultColumns();
    // 7
    m_autoSave = ToolFilePath("%sDJ%d%d%d%d.prj");
    bool refused = false;
    // A refused file may have left some items behind, so the list is emptied. KeepRefusedFile gets
    // the path now because OnDestroy will write the current list to that same path when the page
    // closes.
    if (!m_autoSave.IsEmpty() && LoadBigBaseItems(m_autoSave, m_list.Items(), false, &refused) && refused) {
        m_list.Items().clear();
        const std::string told = KeepRefusedFile(m_autoSave);
        if (!told.empty())
            Tell(told.c_str());
    }
    m_list.ShowAll();
    m_list.UpdateFolderColumn();
    // From here on OnSize, OnCommand and OnNotify let the list and Layout work. Size messages that
    // came earlier were not used for placing controls, which is why Layout is called explicitly
    // below.
    m_ready = true;
    ShowTab(0);
    CRect r;
    GetClientRect(&r);
    Layout(r.Width(), r.Height());
    m_list.UpdateButtons();
    return TRUE;
}

// Stores the whole list, ticked or not, so the next OnInitDialog can restore it. The vector
// borrows pointers from the list's items, so the items may be cleared only after the save.
void CBigBaseCheckPage::OnDestroy() {
    ReleaseGrid(m_grid);
    if (!m_autoSave.IsEmpty()) {
        std::vector<const BigBaseItem*> all;
        for (const auto& item : m_list.Items())
            all.push_back(item.get());
        if (!SaveWithFolders(m_autoSave, all))
            ::Tell(this, "大底文件保存失败，请重试！");
    }
    m_list.Items().clear();
    CToolDialog::OnDestroy();
}

void CBigBaseCheckPage::ShowFolderTips() {
    m_folder.SetToolTip(SystemFormPaths(m_options->baseFolder));
    m_refresh.SetToolTip(SystemFormPaths(m_options->baseFolder));
}

// Folders are kept with '\' but shown as every other path is.
void CBigBaseCheckPage::ShowFolder(const char* folder) {
    SetDlgItemText(IDC_FOLDER_TEXT, SystemFormPaths(folder));
}

CString CBigBaseCheckList::FolderText(const BigBaseItem* item) const {
    return SystemFormPaths(item->folder);
}

// The page does not know the option file. It has already changed the shared block, and this
// message makes the parent write that block; SendMessage returns after the write has been tried.
// Without a parent the change stays in memory.
void CBigBaseCheckPage::SaveOptions() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_BIGBASE_SAVEOPTIONS, 0, 0);
}

// Returns the index of the draw whose issue matches the text. The issue list is built in parallel
// with the draw indexes, so a position in it can be used directly with GetDraw. The list is
// rebuilt on each call, which costs one pass over the draws.
int CBigBaseCheckPage::FindDrawByIssue(const char* text) {
    IDrawData* data = TriToolApp().drawData;
    if (!data)
        return -1;
    std::vector<int32_t> issues;
    const int count = data->GetDrawCount(0);
    for (int i = 0; i < count; ++i) {
        IDrawRecord* r = data->GetDraw(i, 0);
        // A draw without a record still gets an entry, 0, because leaving it out would shift the
        // index of every later draw.
        issues.push_back(r ? r->GetIssue() : 0);
    }
    return ::FindDrawByIssue(text, issues, int(data->GetIssueFormat() & 0xFFFF));
}

// Checks one item against one draw. Returns 1 with *out filled, or 0 with *out untouched when
// there is no data or the index is out of range; the caller keeps the record only on 1.
int CBigBaseCheckPage::CheckBigBase(const BigBaseItem& base, BigBaseCheckRecord* out, int drawIndex) {
    IDrawData* data = TriToolApp().drawData;
    if (!data || drawIndex < 0 || drawIndex >= data->GetDrawCount(0))
        return 0;
    IDrawRecord* draw = data->GetDraw(drawIndex, 0);
    uint8_t flags[1000];
    for (int n = 0; n < 1000; ++n)
        flags[n] = base.Has(n) ? 1 : 0;
    CheckTickets(flags, base.name, draw ? draw->GetIssue() : 0, data->GetDrawValue(drawIndex, 0),
                 m_options->straight == 1, out);
    return 1;
}

// Replaces the earlier results with a check of the given items, in their order. An item is checked
// against the latest draw unless the option to match by name is on and its name leads to another
// one. With no draw data, last is -1, CheckBigBase turns down the items it gets and the grid ends
// up empty.
void CBigBaseCheckPage::CheckBigBases(const std::vector<const BigBaseItem*>& bases) {
    m_results.clear();
    CWaitCursor wait;
    IDrawData* data = TriToolApp().drawData;
    const int last = data ? data->GetDrawCount(0) - 1 : -1;
    int missing = 0;
    for (const BigBaseItem* base : bases) {
        int index = last;
        if (m_options->byNameIssue) {
            const std::string digits =
                IssueTextOfName(base->name, m_options->separator1, m_options->separator2);
            if (!digits.empty()) {
                const int found = FindDrawByIssue(digits.c_str());
                // -2 is counted as an issue that does not exist, and the item is left out. Take
                // 500 draws, so last is 499: a name whose issue is found at 320 is checked against
                // draw 320, while a name without issue digits, or another negative answer, stays
                // with 499.
                if (found == -2) {
                    ++missing;
                    continue;
                }
                if (found >= 0)
                    index = found;
            }
        }
        BigBaseCheckRecord record;
        if (CheckBigBase(*base, &record, index))
            m_results.push_back(record);
    }
    // The missing issues are reported once with their count, after the loop, so a long list does
    // not raise one box per item.
    if (missing) {
        CString text;
        text.Format("对奖数据中有%d条数据包含不存在的期号，\r\n请确保最新开奖数据包含对奖数据中的期号。",
                    missing);
        ::Tell(this, text);
    }
    FillResultGrid();
    m_list.UpdateButtons();
    ShowTab(0);
}

std::vector<int> CBigBaseCheckPage::ShownItems(int* left, int* right) const {
    *left = *right = 0;
    std::vector<int> ids;
    IConfig* config = TriToolApp().config;
    // The buffer has room for the largest stored set, and its size in bytes is passed along.
    // GetValue answers in bytes too, so the result is divided by the record size to get the number
    // of records.
    std::vector<DisplayItemRecord> records(DISPLAY_ITEM_MAX_STORED);
    const int got = config ? config->GetValue(CFG_PRIZE_CHECK_ITEMS, records.data(),
                                              int(records.size() * sizeof(DisplayItemRecord)))
                           : 0;
    const int n = got > 0 ? got / int(sizeof(DisplayItemRecord)) : 0;
    for (int i = 0; i < n; ++i) {
        const DisplayItemRecord& r = records[size_t(i)];
        // Two kinds of record are not items: for the fixed-left and fixed-right states, the id
        // field carries the number of columns to freeze on that side.
        if (r.state == DISPLAY_ITEM_SHOWN)
            ids.push_back(int(r.id));
        else if (r.state == DISPLAY_ITEM_FIXED_LEFT)
            *left = int(r.id);
        else if (r.state == DISPLAY_ITEM_FIXED_RIGHT)
            *right = int(r.id);
    }
    // Items 1 to 13 are the default when nothing is stored. If records exist but none is marked as
    // shown, the list stays empty and the grid has just its number column.
    if (n == 0)
        for (int id = 1; id <= 13; ++id)
            ids.push_back(id);
    return ids;
}

// Gives the grid its columns and tags each with its item id as column data; FillResultGrid and
// ToStaging find out from that tag what a column shows. For the shown items 2 and 9 the grid gets
// three columns with the data 0, 2 and 9. Existing rows are dropped, so FillResultGrid has to
// follow when results are present.
void CBigBaseCheckPage::BuildResultColumns() {
    if (!m_grid)
        return;
    int left = 0, right = 0;
    const std::vector<int> ids = ShownItems(&left, &right);
    // Captions stored with the items win over the defaults.
    IConfig* config = TriToolApp().config;
    std::vector<DisplayItemRecord> records(DISPLAY_ITEM_MAX_STORED);
    const int got = config ? config->GetValue(CFG_PRIZE_CHECK_ITEMS, records.data(),
                                              int(records.size() * sizeof(DisplayItemRecord)))
                           : 0;
    m_grid->Reset(0, int(ids.size()) + 1);
    m_grid->SetDefaultColors(0, 0x00FFFF, 0x9E4800, 0xFFFFFF);
    m_grid->SetColumnName(0, "序号");
    m_grid->SetColumnData(0, 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        // The range test protects the table of 14 captions; an unknown id starts with an empty
        // caption. In the loop below a stored, non-empty caption replaces it. The pointer may then
        // refer to the records vector, which lives until the end of this function.
        const char* caption = ids[i] >= 0 && ids[i] <= 13 ? kItemCaptions[ids[i]] : "";
        for (int k = 0; k < got / int(sizeof(DisplayItemRecord)); ++k)
            if (int(records[size_t(k)].id) == ids[i] && records[size_t(k)].state == DISPLAY_ITEM_SHOWN &&
                records[size_t(k)].caption[0])
                caption = records[size_t(k)].caption;
        m_grid->SetColumnName(int(i) + 1, caption);
        m_grid->SetColumnData(int(i) + 1, ids[i]);
    }
    // The call for the whole grid comes first, as it would otherwise override the separate setting
    // for column 0.
    m_grid->SetAllColumnsSortable(1, 1);
    m_grid->SetColumnSortable(0, 0, 1);
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->SetFixedColumns(left, right);
    m_grid->Redraw();
}

// Writes m_results into the grid: one row per result, then minimum, maximum and total. It takes
// the meaning of the columns from their data and never from their position, so the user's choice
// and order of columns need no special handling here.
void CBigBaseCheckPage::FillResultGrid() {
    if (!m_grid)
        return;
    if (m_results.empty()) {
        m_grid->Reset(0, 0);
        m_grid->AutoFitAllColumns(0, 20, 10000);
        m_grid->Redraw();
        return;
    }
    const int n = int(m_results.size()), cols = m_grid->GetColumnCount();
    // With five results the grid gets eight rows: 0 to 4 are results, 5 the minimum, 6 the maximum
    // and 7 the total. Column data is still read after this call, so the code relies on a column
    // count of 0 leaving the existing columns in place.
    m_grid->Reset(n + 3, 0);
    m_grid->SetColumnColors(0, 0x000000, 0xDCDCDC);
    for (int c = 0; c < cols; ++c) {
        const int id = m_grid->GetColumnData(c);
        // Colours go by item id, so they follow an item when its column moves. COLORREF keeps blue
        // in its high byte: 0xFF0000 is blue for the drawn number, 0x0000FF is red for the two hit
        // columns.
        if (id == 2)
            m_grid->SetColumnColors(c, 0xFF0000, COLORREF(-1));
        else if (id == 4 || id == 5)
            m_grid->SetColumnColors(c, 0x0000FF, COLORREF(-1));
        else if (id >= 9 && id <= 13)
            m_grid->SetColumnColors(c, 0x000000, COLORREF(-1));
        if (id == 3)
            m_grid->SetColumnAlignment(c, 6, 6);
    }
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < cols; ++c)
            m_grid->SetCellText(i, c, CellOf(m_results[size_t(i)], m_grid->GetColumnData(c), i).c_str());
        // The row remembers its index in m_results. After sorting, the row position no longer
        // tells which record it shows, and SendToTracking depends on this value.
        m_grid->SetRowData(i, i);
    }
    const char* labels[3] = {"最小", "最大", "统计"};
    for (int k = 0; k < 3; ++k)
        m_grid->SetCellText(n + k, 0, labels[k]);
    // Starts at 1 because column 0 of the summary rows holds their labels.
    for (int c = 1; c < cols; ++c) {
        const SummaryCells s = SummaryOf(m_results, m_grid->GetColumnData(c));
        m_grid->SetCellText(n, c, s.minimum.c_str());
        m_grid->SetCellText(n + 1, c, s.maximum.c_str());
        m_grid->SetCellText(n + 2, c, s.total.c_str());
    }
    // Fixes the three summary rows at the bottom, so that they stay below the results.
    // SendToTracking counts on this when it tells results from summary rows by position.
    m_grid->SetFixedRows(0, 3);
    for (int k = 0; k < 3; ++k)
        m_grid->SetRowColors(n + k, 0x000000, COLORREF(-1));
    m_grid->SetAllRowHeights(21);
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->Redraw();
}

// Adds the text of the result grid to the end of the staging area and switches to it; text already
// there is kept, separated by blank lines.
void CBigBaseCheckPage::ToStaging() {
    if (!m_grid)
        return;
    CString text;
    bool issueShown = false;
    for (int c = 0; c < m_grid->GetColumnCount(); ++c)
        issueShown = issueShown || m_grid->GetColumnData(c) == 1 || m_grid->GetColumnData(c) == 2;
    // If neither the issue (1) nor the drawn number (2) is among the columns, the text would not
    // say which draw it belongs to, so a heading is put in front. It names the latest draw, with
    // the number padded to three digits: 7 is written as 007.
    if (!issueShown) {
        IDrawData* data = TriToolApp().drawData;
        const int count = data ? data->GetDrawCount(0) : 0;
        text.Format("%d期 奖号：%03d\r\n\r\n", LastIssue(), count > 0 ? data->GetDrawValue(count - 1, 0) : 0);
    }
    text += m_grid->GetText(0xFFFF);
    CString staged;
    m_list.Report().GetWindowText(staged);
    if (!staged.IsEmpty())
        text = staged + "\r\n\r\n\r\n" + text;
    m_list.Report().SetWindowText(text);
    ShowTab(1);
    // Puts the caret at the start of the text, so the view begins at the oldest staged entry.
    m_list.Report().SetSel(0, 0);
    m_list.UpdateButtons();
}

// Passes records to the tracking page by way of the parent. Either the complete results go, in the
// order of the check, or the records of the selected grid rows; an empty outcome is reported and
// nothing is sent.
void CBigBaseCheckPage::SendToTracking(bool chosen, bool byName) {
    std::vector<BigBaseCheckRecord> records;
    if (!chosen) {
        records = m_results;
    } else if (m_grid) {
        // Each selected row once, in selection order; the summary rows are no records.
        std::vector<int> rows;
        for (int s = 0; s < m_grid->GetSelectionCount(); ++s) {
            int col = 0;
            const int row = m_grid->GetSelection(&col, s);
            // The grid reports a selection as row and column, so several cells of one row would
            // give that row repeatedly. With five results, rows 5 to 7 are the summary and are
            // skipped by the size test.
            if (row < 0 || row >= int(m_results.size()) ||
                std::find(rows.begin(), rows.end(), row) != rows.end())
                continue;
            rows.push_back(row);
            // Goes through the row data and not the row number, since sorting may have moved the
            // record.
            const int index = m_grid->GetRowData(row);
            if (index >= 0 && index < int(m_results.size()))
                records.push_back(m_results[size_t(index)]);
        }
    }
    if (records.empty()) {
        ::Tell(this, "没有数据可转至大底跟踪");
        return;
    }
    // The array just points into the local vector. That works because SendMessage returns after
    // the receiver has finished; a posted message would find the memory gone. A receiver that
    // wants to keep the records has to copy them.
    BigBaseCheckArray array{records.data(), int(records.size())};
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_BIGBASE_TOTRACKING, byName ? 1 : 0, LPARAM(&array));
}

// The entries use the ids that OnCommand already handles, so a menu choice and a button press take
// the same path. Transfers appear when there are results, the one for chosen rows also needs a
// selection, and the settings entry is present in either case.
void CBigBaseCheckPage::GridMenu() {
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (!m_results.empty()) {
        if (m_grid && m_grid->GetSelectionCount() > 0)
            AppendTransferMenu(menu, "选中转大底跟踪", CMD_CHOSEN_BY_NAME, CMD_CHOSEN_PLAIN);
        AppendTransferMenu(menu, "全部转大底跟踪", CMD_ALL_BY_NAME, CMD_ALL_PLAIN);
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, IDC_TO_STAGE, "转暂存区");
    }
    menu.AppendMenu(MF_STRING, IDC_SETTINGS, "设置");
    TrackAtCursor(menu);
}

// The grid and the staging edit box occupy the same rectangle, and their two button rows overlap,
// so one group is shown while the other is hidden. It sets the tab itself because CheckBigBases
// and ToStaging also call it without a click on the tab.
void CBigBaseCheckPage::ShowTab(int tab) {
    m_tab.SetCurSel(tab);
    const bool grid = tab == 0;
    if (m_grid && m_grid->GetHwnd())
        ::ShowWindow(m_grid->GetHwnd(), grid ? SW_SHOW : SW_HIDE);
    for (UINT id :
         {IDC_TO_TRACKING, IDC_EXPORT, IDC_SETTINGS, IDC_TO_STAGE, IDC_CATEGORY_LABEL, IDC_CATEGORY_POS})
        Show(id, grid);
    for (UINT id : {IDC_STAGE, IDC_STAGE_OPEN, IDC_STAGE_SAVE, IDC_STAGE_CLEAR})
        Show(id, !grid);
}

void CBigBaseCheckPage::ChooseFolder() {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!pub)
        return;
    // A null answer ends the method before anything has changed.
    const char* chosen = pub->BrowseFolder("请选择大底保存的目录", this, m_options->baseFolder, nullptr, 0);
    if (!chosen)
        return;
    SetFolderField(m_options->baseFolder, chosen);
    ShowFolder(m_options->baseFolder);
    ShowFolderTips();
    // The folder is saved before loading begins, so it remains the chosen one even if the user
    // cancels the question in LoadFolder.
    SaveOptions();
    LoadFolder(m_options->baseFolder, m_options->subfolders != 0);
}

// Reads the text files of a folder into the list, one item per file. If the list has entries the
// user decides: yes empties it first, no adds to it, cancel leaves it alone. Cancel is the default
// button, so pressing Enter by accident loses nothing.
void CBigBaseCheckPage::LoadFolder(const CString& folder, bool subfolders) {
    BigBaseItems& items = m_list.Items();
    bool keepListed = false;
    if (!items.empty()) {
        const int answer = ::MessageBox(GetSafeHwnd(), "是否覆盖当前大底列表？", kCaption,
                                        MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON3);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            m_list.Clear();
        keepListed = answer == IDNO;
    }
    CWaitCursor wait;
    std::vector<CString> files;
    ListTextFiles(folder, subfolders, files);
    if (subfolders)
        ShowFolder(folder);
    // The folder is given a trailing backslash so that the part below it can be cut off by length.
    // For D:\base and the file D:\base\a\x.txt, base has 8 characters and the directory D:\base\a
    // gives "a".
    CString base = folder;
    if (!base.IsEmpty() && base[base.GetLength() - 1] != '\\')
        base += "\\";
    for (const CString& path : files) {
        std::string bytes;
        // An unreadable file is passed over without a message, as is one without numbers further
        // down, so the rest of the folder still loads.
        if (!textfiles::ReadAll(path, bytes))
            continue;
        const int slash = path.ReverseFind('\\');
        CString file = slash >= 0 ? path.Mid(slash + 1) : path;
        // Drops the last four characters, the length of ".txt": "123.txt" becomes "123". A file
        // name of four characters or fewer gives an empty name.
        const CString name = file.GetLength() > 4 ? file.Left(file.GetLength() - 4) : CString();
        CString where;
        if (subfolders) {
            const CString dir = slash >= 0 ? path.Left(slash) : CString();
            where = dir.GetLength() >= base.GetLength() ? dir.Mid(base.GetLength()) : CString();
            // A file directly in the chosen folder has a directory shorter than base, so nothing
            // is left over; it gets the whole folder path, and the column is not blank. Without
            // the subfolder search no folder is recorded at all.
            if (where.IsEmpty())
                where = folder;
        }
        // When the list was kept, an item with the same name and folder counts as already present.
        // It is skipped before parsing, so the listed numbers stay and the file's numbers are not
        // taken over.
        if (keepListed && std::any_of(items.begin(), items.end(),
                                      [&](const auto& i) { return i->name == name && i->folder == where; }))
            continue;
        auto item = std::make_unique<BigBaseItem>();
        const int count = ParseNumberText(bytes.c_str(), item->flags.data());
        if (!count)
            continue;
        item->numberCount = count;
        item->name = name;
        item->folder = where;
        // The list takes ownership of the item here. The visible rows are rebuilt once after the
        // loop.
        m_list.Append(std::move(item));
    }
    m_list.RebuildRows();
    m_list.UpdateFolderColumn();
    m_list.UpdateButtons();
}

// Handles the page's own commands first and offers the remaining ones to the list, then to the
// base class. A case that returns TRUE hides its id from the list, so adding an id here takes it
// away from the list's own handling.
BOOL CBigBaseCheckPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_CATEGORY_POS) {
        m_options->categoryPos = m_category.GetCurSel() + 1;
        SaveOptions();
        return TRUE;
    }
    // BN_CLICKED is 0, the same code a menu choice carries, so buttons and menu entries share the
    // switch below.
    if (code == BN_CLICKED || code == 0) {
        switch (id) {
        case IDC_STRAIGHT:
        case IDC_BOX:
            CheckDlgButton(IDC_STRAIGHT, id == IDC_STRAIGHT);
            CheckDlgButton(IDC_BOX, id == IDC_BOX);
            m_options->straight = id == IDC_STRAIGHT ? 1 : 0;
            SaveOptions();
            return TRUE;
        case IDC_FIRST_LINE_NAME:
        case IDC_SUBFOLDERS:
        case IDC_BY_NAME_ISSUE:
            // The three options are read back together whichever box was clicked, which leaves the
            // block in step with the screen.
            m_options->firstLineIsName = Checked(IDC_FIRST_LINE_NAME);
            m_options->subfolders = Checked(IDC_SUBFOLDERS);
            m_options->byNameIssue = Checked(IDC_BY_NAME_ISSUE);
            SaveOptions();
            return TRUE;
        case IDC_FORMAT: {
            CBigBaseNameFormatDlg dlg(this);
            dlg.m_separator1 = m_options->separator1;
            dlg.m_separator2 = m_options->separator2;
            if (dlg.DoModal() == IDOK) {
                // NewName writes these two characters and CheckBigBases searches by them, so a
                // change affects both. Names already in the list are not rewritten.
                m_options->separator1 = dlg.m_separator1;
                m_options->separator2 = dlg.m_separator2;
                SaveOptions();
            }
            return TRUE;
        }
        case IDC_FOLDER:
            ChooseFolder();
            return TRUE;
        case IDC_REFRESH:
            if (m_options->baseFolder[0])
                LoadFolder(m_options->baseFolder, m_options->subfolders != 0);
            return TRUE;
        case IDC_MODIFY:
            m_list.ModifySelected();
            return TRUE;
        case IDC_TOGGLE: {
            m_leftShown = !m_leftShown;
            SetDlgItemText(IDC_TOGGLE, m_leftShown ? "<" : ">");
            m_toggle.SetToolTip(m_leftShown ? "点击隐藏左侧窗口" : "点击显示左侧窗口");
            CRect r;
            GetClientRect(&r);
            // Hiding the left side does not change the size of the page, so no size message would
            // come; Layout is called with the current size.
            Layout(r.Width(), r.Height());
            m_list.UpdateButtons();
            return TRUE;
        }
        case IDC_TO_STAGE:
            ToStaging();
            return TRUE;
        case CMD_EXPORT_TXT:
        case CMD_EXPORT_XLS:
            if (m_grid) {
                IDrawData* data = TriToolApp().drawData;
                CString name;
                name.Format("%s-%d期-大底对奖统计文本", data && data->GetName(0) ? data->GetName(0) : "",
                            LastIssue());
                m_grid->ExportToFile(name, id == CMD_EXPORT_TXT ? "txt" : "xls");
            }
            return TRUE;
        case IDC_STAGE_SAVE: {
            IDrawData* data = TriToolApp().drawData;
            CString name;
            name.Format("%s-%d期-大底对奖统计结果", data && data->GetName(0) ? data->GetName(0) : "",
                        LastIssue());
            m_list.Report().SaveToFile(name);
            return TRUE;
        }
        case IDC_STAGE_OPEN: {
            CFileDialog dlg(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            "文本文件(*.txt)|*.txt||", this);
            std::string bytes;
            if (dlg.DoModal() == IDOK && textfiles::ReadAll(dlg.GetPathName(), bytes))
                m_list.Report().SetWindowText(bytes.c_str());
            m_list.UpdateButtons();
            return TRUE;
        }
        case IDC_STAGE_CLEAR:
            m_list.Report().SetWindowText("");
            m_list.UpdateButtons();
            return TRUE;
        case IDC_SETTINGS: {
            CTriToolApp& app = TriToolApp();
            ComponentKey key = ArrangeKey();
            void* object = nullptr;
            if (app.host && app.host->CreateInstance(&key, &object) && object) {
                auto* arrange = static_cast<IArrange*>(object);
                arrange->Initialize(app.host, GetSafeHwnd());
                arrange->SetAreaCaptions("显示的项目", "");
                arrange->SetTitle("对奖区列表表头显示设置");
                arrange->SetSettingsId(CFG_PRIZE_CHECK_ITEMS);
                // On 1 the stored set of items has changed, so the columns are rebuilt and then
                // filled again from m_results without a new check. The order matters because
                // FillResultGrid reads the new columns from the grid. The instance is released
                // whatever the answer was.
                if (arrange->DoModal(3) == 1) {
                    BuildResultColumns();
                    FillResultGrid();
                }
                app.host->ReleaseInstance(&object);
            }
            return TRUE;
        }
        case CMD_ALL_BY_NAME:
        case CMD_ALL_PLAIN:
        case CMD_CHOSEN_BY_NAME:
        case CMD_CHOSEN_PLAIN:
            // The four commands are reduced to two independent choices: chosen rows or the
            // complete results, and with or without categories by name.
            SendToTracking(id == CMD_CHOSEN_BY_NAME || id == CMD_CHOSEN_PLAIN,
                           id == CMD_ALL_BY_NAME || id == CMD_CHOSEN_BY_NAME);
            return TRUE;
        default:
            break;
        }
    }
    // The list is asked only after it has been bound. A command it handled may have added, removed
    // or changed items, so the folder column is checked again.
    if (m_ready && m_list.OnCommand(id, code)) {
        m_list.UpdateFolderColumn();
        return TRUE;
    }
    return CToolDialog::OnCommand(wParam, lParam);
}

BOOL CBigBaseCheckPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == IDC_TAB && header->code == TCN_SELCHANGE) {
        ShowTab(m_tab.GetCurSel());
        return TRUE;
    }
    if (header && header->idFrom == IDC_GRID && header->code == NM_RCLICK) {
        GridMenu();
        return TRUE;
    }
    if (header && header->idFrom == IDC_GRID && header->code == LVN_COLUMNCLICK) {
        // After a sort the number column would be out of order, so it is renumbered; 3 is the
        // number of summary rows that FillResultGrid adds at the bottom.
        RenumberSortedRows(m_grid, reinterpret_cast<NMLISTVIEW*>(header)->iSubItem, 3);
        return TRUE;
    }
    // Does not return, so the list also gets the double click in the next step.
    if (m_ready && header && header->idFrom == IDC_LIST && header->code == NM_DBLCLK)
        m_list.CheckSelectedAlone();
    if (m_ready && m_list.OnNotify(header))
        return TRUE;
    return CToolDialog::OnNotify(wParam, lParam, result);
}

void CBigBaseCheckPage::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (m_ready)
        Layout(cx, cy);
}

// Places the controls in pixels for a page of w by h. The left side has a fixed width and the grid
// takes the rest; with the left side hidden, the grid starts at 15 and leaves just a strip for the
// toggle button.
void CBigBaseCheckPage::Layout(int w, int h) {
    const bool left = m_leftShown;
    for (UINT id : {IDC_INPUT, IDC_LIST, IDC_FORMAT, IDC_FOLDER, IDC_REFRESH, IDC_FOLDER_TEXT, IDC_ADD,
                    IDC_MODIFY, IDC_DELETE, IDC_CLEAR, IDC_OPEN, IDC_SAVE, IDC_CHECK, IDC_FIRST_LINE_NAME,
                    IDC_SUBFOLDERS, IDC_BY_NAME_ISSUE, IDC_STRAIGHT, IDC_BOX})
        Show(id, left);
    int gridLeft = 15;
    if (left) {
        Place(IDC_INPUT, 5, 5, 365, 200);
        Place(IDC_FORMAT, 5, 210, 60, 22);
        Place(IDC_FOLDER, 66, 210, 60, 22);
        Place(IDC_REFRESH, 127, 210, 60, 22);
        Place(IDC_FOLDER_TEXT, 192, 214, 168, 18);
        Place(IDC_FIRST_LINE_NAME, 5, 239);
        Place(IDC_SUBFOLDERS, 97, 239);
        Place(IDC_BY_NAME_ISSUE, 177, 239);
        Place(IDC_STRAIGHT, 282, 239);
        Place(IDC_BOX, 328, 239);
        int x = 5;
        for (UINT id : {IDC_ADD, IDC_MODIFY, IDC_DELETE, IDC_CLEAR, IDC_OPEN, IDC_SAVE, IDC_CHECK}) {
            // Integer division gives seven buttons of 359 / 7 = 51 pixels with a gap of 1. They
            // start at 5, 57 and so on up to 317, and end at 368, inside the 370 that the list
            // reaches.
            Place(id, x, 260, (366 - 7) / 7, 22);
            x += (366 - 7) / 7 + 1;
        }
        Place(IDC_LIST, 5, 285, 365, std::max(0, h - 285));
        Place(IDC_TOGGLE, 376, (h - 100) / 2, 10, 100);
        gridLeft = 385;
    } else {
        Place(IDC_TOGGLE, 6, (h - 100) / 2, 10, 100);
    }
    Place(IDC_TAB, gridLeft, 5, std::max(0, w - gridLeft - 5), 100);
    // Leaves 30 pixels below for the button row. A page of 800 by 600 with the left side shown
    // gives 385 to 795 across and 24 to 570 down. The maxima keep width and height from going
    // negative in a very small window.
    const CRect area(gridLeft, 24, std::max(gridLeft, w - 5), std::max(24, h - 30));
    Place(IDC_STAGE, area.left, area.top, area.Width(), area.Height());
    if (m_grid)
        m_grid->MoveWindow(&area);
    if (left) {
        // The two starting points belong to the two tabs, whose button rows differ in width. Each
        // moves by half of any change in w, which keeps the row roughly centred under the grid: at
        // w = 800 the result row starts at 30 + 380 = 410 and the staging row at 110 + 380 = 490.
        const int x0 = (w - 740) / 2, x1 = (w - 580) / 2;
        Place(IDC_CATEGORY_LABEL, x0 + 380, h - 19);
        Place(IDC_CATEGORY_POS, x0 + 455, h - 24);
        Place(IDC_TO_TRACKING, x0 + 500, h - 25, 80, 22);
        Place(IDC_EXPORT, x0 + 581, h - 25, 60, 22);
        Place(IDC_SETTINGS, x0 + 642, h - 25, 60, 22);
        Place(IDC_TO_STAGE, x0 + 703, h - 25, 60, 22);
        Place(IDC_STAGE_OPEN, x1 + 380, h - 25);
        Place(IDC_STAGE_SAVE, x1 + 445, h - 25);
        Place(IDC_STAGE_CLEAR, x1 + 510, h - 25);
    } else {
        // The same arrangement with smaller offsets, as the row is now centred over nearly the
        // full width: at w = 800 the result row begins at 215 + 15 = 230.
        const int x0 = (w - 370) / 2, x1 = (w - 210) / 2;
        Place(IDC_CATEGORY_LABEL, x0 + 15, h - 19);
        Place(IDC_CATEGORY_POS, x0 + 90, h - 24);
        Place(IDC_TO_TRACKING, x0 + 135, h - 25, 80, 22);
        Place(IDC_EXPORT, x0 + 216, h - 25, 60, 22);
        Place(IDC_SETTINGS, x0 + 277, h - 25, 60, 22);
        Place(IDC_TO_STAGE, x0 + 338, h - 25, 60, 22);
        Place(IDC_STAGE_OPEN, x1 + 15, h - 25);
        Place(IDC_STAGE_SAVE, x1 + 80, h - 25);
        Place(IDC_STAGE_CLEAR, x1 + 145, h - 25);
    }
    Invalidate();
}
