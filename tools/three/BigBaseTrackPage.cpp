/*
 * Drives a dialog page that keeps a library of check results and their categories, and shows part
 * of it in a track grid, a summary grid and a text area. m_lib holds the data, and m_shown holds
 * indices into m_lib.results, so a change to the results has to be followed by RefreshChain before
 * those indices are used again. RefreshChain picks the rows, fills the track grid, builds the
 * summary from the same rows and updates the controls. Commands, notifications and a window
 * message from outside end in methods that change m_lib, refill the views and mostly call SaveOwn.
 */
#include "tools/three/BigBaseTrackPage.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IArrange.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/TextFiles.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/TriToolApp.h"
#include <algorithm>
#include <cstring>
#include <ctime>

namespace {
// Caption shared by the message boxes that Tell opens.
const char kCaption[] = "提示信息";
const char kLibraryFilter[] = "大底跟踪文件(*.zov109)|*.zov109||";
// Index i of this table is also entry i of the recent-count combo box, so both must keep the same
// order. The closing 0 is the entry "全部", at index 18.
const int kRecentCounts[] = {10,  20,  30,  40,  50,  60,  70,  80,  90, 100,
                             200, 300, 400, 500, 600, 700, 800, 900, 0};

// Shows a message box with the shared caption and returns the button pressed, which the question
// callers compare with IDYES, IDNO or IDOK. A null owner gives a box without an owner window.
int Tell(CWnd* owner, const char* text, UINT type = MB_OK | MB_ICONINFORMATION) {
    return MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, kCaption, type);
}
// Reads a fixed 260-byte name field. strnlen stops at the end of the array, so a field filled to
// its last byte without a terminator is still read within bounds.
std::string NameOf(const char (&field)[260]) {
    return std::string(field, strnlen(field, sizeof field));
}
} // namespace

// The template is built once and shared by later calls. Its positions only serve until Layout
// moves the controls. The button rows of the three tabs overlap here on purpose, because ShowTab
// shows one row at a time. The two grids are not listed, since OnInitDialog creates them with
// MakeGrid.
const DialogTemplate& CBigBaseTrackPage::Template() {
    constexpr DWORD kPush = WS_TABSTOP, kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
    constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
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
            {IDC_SEARCH_GROUP, "Button", "查找", 3, 0, 200, 120, BS_GROUPBOX},
            {IDC_BY_ISSUE, "Button", "按 期 号", 10, 12, 45, 12, kCheck},
            {IDC_ISSUE_FROM, "ComboBox", "", 57, 10, 60, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_ISSUE_DASH, "Static", "-", 123, 13, 8, 10},
            {IDC_ISSUE_TO, "ComboBox", "", 137, 10, 60, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_BY_NAME, "Button", "按 名 称", 10, 28, 45, 12, kCheck},
            {IDC_NAMES, "Edit", "", 57, 27, 140, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_BY_COUNT, "Button", "按 注 数", 10, 44, 45, 12, kCheck},
            {IDC_COUNT_FROM, "Edit", "", 57, 43, 28, 13, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP},
            {IDC_COUNT_DASH, "Static", "-", 89, 45, 8, 10},
            {IDC_COUNT_TO, "Edit", "", 98, 43, 28, 13, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP},
            {IDC_COUNT_STRAIGHT, "Button", "单选", 135, 44, 30, 12, kRadio | WS_GROUP},
            {IDC_COUNT_BOX, "Button", "组选", 167, 44, 30, 12, kRadio},
            {IDC_BY_MODE, "Button", "对奖方式", 10, 60, 45, 12, kCheck},
            {IDC_MODE_STRAIGHT, "Button", "单选对奖", 57, 60, 50, 12, kRadio | WS_GROUP},
            {IDC_MODE_BOX, "Button", "组选对奖", 110, 60, 50, 12, kRadio},
            {IDC_SCOPE_LABEL, "Static", "查找范围", 10, 77, 40, 10},
            {IDC_ALL_DATA, "Button", "所有数据", 57, 76, 50, 12, kRadio | WS_GROUP},
            {IDC_CURRENT_DATA, "Button", "当前数据", 110, 76, 50, 12, kRadio},
            {IDC_SEARCH_LINE, "Static", "", 7, 97, 193, 1, SS_ETCHEDHORZ},
            {IDC_EXCLUDE, "Button", "排除查找结果", 40, 100, 70, 12, kCheck},
            {IDC_FIND, "Button", "查找", 120, 98, 40, 15, kPush},
            {IDC_DISPLAY_GROUP, "Button", "显示选项", 3, 124, 200, 45, BS_GROUPBOX},
            {IDC_RECENT, "Button", "显示最近加入的", 10, 136, 70, 12, kRadio | WS_GROUP},
            {IDC_RECENT_COUNT, "ComboBox", "", 82, 134, 36, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_RECENT_LABEL, "Static", "条大底统计数据", 122, 137, 60, 10},
            {IDC_CATEGORISED, "Button", "已分类", 20, 152, 36, 12, kRadio | WS_GROUP},
            {IDC_UNCATEGORISED, "Button", "未分类", 60, 152, 36, 12, kRadio},
            {IDC_ALL_RESULTS, "Button", "全部", 100, 152, 36, 12, kRadio},
            {IDC_CUSTOM, "Button", "自定义分类", 140, 152, 55, 12, kRadio},
            {IDC_CATEGORIES, "SysListView32", "", 3, 172, 200, 120,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
            {IDC_CAT_ADD, "Button", "添加", 3, 295, 30, 14, kPush},
            {IDC_CAT_MODIFY, "Button", "修改", 35, 295, 30, 14, kPush},
            {IDC_CAT_DELETE, "Button", "删除", 67, 295, 30, 14, kPush},
            {IDC_CAT_CLEAR, "Button", "清空", 99, 295, 30, 14, kPush},
            {IDC_IMPORT, "Button", "导入", 131, 295, 35, 14, kPush},
            {IDC_EXPORT_LIBRARY, "Button", "导出", 168, 295, 35, 14, kPush},
            {IDC_TOGGLE, "Button", "<", 206, 100, 7, 60, kPush},
            {IDC_TAB, "SysTabControl32", "", 216, 3, 380, 20, WS_TABSTOP},
            {IDC_STAGE, "Edit", "", 216, 20, 380, 285,
             ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_TRACK_SETTINGS, "Button", "设置", 300, 312, 36, 14, kPush},
            {IDC_DELETE_RESULTS, "Button", "删除", 340, 312, 36, 14, kPush},
            {IDC_CLEAR_RESULTS, "Button", "清空", 380, 312, 36, 14, kPush},
            {IDC_TRACK_EXPORT, "Button", "导出", 420, 312, 36, 14, kPush},
            {IDC_TRACK_TO_STAGE, "Button", "", 460, 312, 36, 14, kPush},
            {IDC_SUMMARY_SETTINGS, "Button", "设置", 300, 312, 36, 14, kPush},
            {IDC_SUMMARY_EXPORT, "Button", "导出", 340, 312, 36, 14, kPush},
            {IDC_SUMMARY_TO_STAGE, "Button", "", 380, 312, 36, 14, kPush},
            {IDC_STAGE_OPEN, "Button", "打开", 300, 312, 36, 14, kPush},
            {IDC_STAGE_SAVE, "Button", "保存", 340, 312, 36, 14, kPush},
            {IDC_STAGE_CLEAR, "Button", "清空", 380, 312, 36, 14, kPush},
            {IDC_SHOW, "Button", "显示", 0, 0, 10, 10, kPush},
        }};
    return tpl;
}

// The option block is kept as a pointer and belongs to the creator, so it must live as long as the
// page. Changes made here are seen by the owner at once and stored through SaveOptions.
CBigBaseTrackPage::CBigBaseTrackPage(CWnd* parent, ToolOptionBlock* options)
    : CToolDialog(Template(), parent), m_options(options) {}

// The order matters: the grids get their columns before they are filled, the library is read
// before the category list is built, and m_ready is set only after that, so notifications and size
// messages during setup do not refresh or lay out a half-built page.
BOOL CBigBaseTrackPage::OnInitDialog() {
    CToolDialog::OnInitDialog();
    // The toggle, the import button, the two export buttons and the two buttons to the stage are
    // left out, because each is attached to its own member further down.
    SkinButtons({IDC_FIND, IDC_CAT_ADD, IDC_CAT_MODIFY, IDC_CAT_DELETE, IDC_CAT_CLEAR, IDC_EXPORT_LIBRARY,
                 IDC_TRACK_SETTINGS, IDC_DELETE_RESULTS, IDC_CLEAR_RESULTS, IDC_SUMMARY_SETTINGS,
                 IDC_STAGE_OPEN, IDC_STAGE_SAVE, IDC_STAGE_CLEAR});
    m_toggle.SubclassDlgItem(IDC_TOGGLE, this);
    m_toggle.SetCursor(::LoadCursor(nullptr, IDC_HAND));
    m_toggle.SetToolTip("点击隐藏左侧窗口");
    for (CBaseButton* b : {&m_trackToStage, &m_summaryToStage}) {
        b->SubclassDlgItem(b == &m_trackToStage ? IDC_TRACK_TO_STAGE : IDC_SUMMARY_TO_STAGE, this);
        b->SetBitmapFile(skin::SkinFolder() + "EditFlt.bmp", RGB(255, 0, 255));
        b->SetToolTip("转到暂存区");
    }
    SkinChecks({IDC_BY_ISSUE, IDC_BY_NAME, IDC_BY_COUNT, IDC_BY_MODE, IDC_EXCLUDE});
    SkinRadios({IDC_COUNT_STRAIGHT, IDC_COUNT_BOX, IDC_MODE_STRAIGHT, IDC_MODE_BOX, IDC_ALL_DATA,
                IDC_CURRENT_DATA, IDC_RECENT, IDC_CUSTOM, IDC_CATEGORISED, IDC_UNCATEGORISED,
                IDC_ALL_RESULTS});
    CTriToolApp& app = TriToolApp();
    IDrawData* data = app.drawData;
    // The high 16 bits of the issue format give the number of digits in an issue number. Without
    // draw data it is 0 and the boxes get no length limit.
    const int digits = data ? int(data->GetIssueFormat() >> 16) : 0;
    m_issueFrom.SubclassDlgItem(IDC_ISSUE_FROM, this);
    m_issueTo.SubclassDlgItem(IDC_ISSUE_TO, this);
    if (digits > 0) {
        m_issueFrom.LimitText(digits);
        m_issueTo.LimitText(digits);
    }
    m_names.SubclassDlgItem(IDC_NAMES, this);
    m_countFrom.SubclassDlgItem(IDC_COUNT_FROM, this);
    m_countTo.SubclassDlgItem(IDC_COUNT_TO, this);
    // Three digits at most, so the count range can be entered from 0 to 999.
    m_countFrom.LimitText(3);
    m_countTo.LimitText(3);
    // The button stays in the dialog but hidden; its command in OnCommand still rebuilds both
    // lists.
    Show(IDC_SHOW, false);
    m_trackGrid = MakeGrid(IDC_TRACK_GRID);
    m_summaryGrid = MakeGrid(IDC_SUMMARY_GRID);
    BuildColumns(m_trackGrid, CFG_TRACKING_ITEMS);
    BuildColumns(m_summaryGrid, CFG_TRACKING_SUMMARY_ITEMS);
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_tab.AddTab(0, "   跟踪列表   ", nullptr);
    m_tab.AddTab(1, "   汇总列表   ", nullptr);
    m_tab.AddTab(2, "   暂存区   ", nullptr);
    m_stage.SubclassDlgItem(IDC_STAGE, this);
    m_categories.SubclassDlgItem(IDC_CATEGORIES, this);
    m_categories.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_categories.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
    m_categories.InsertColumn(1, "分类名(双击修改)", LVCFMT_LEFT, 220);
    // The number column only mirrors the position in the table, so it is not sortable. Sorting by
    // name is possible and is carried back into m_lib.categories by OnNotify.
    m_categories.SetSortType(0, CBaseListCtrl::SORT_NONE);
    m_categories.SetSortType(1, CBaseListCtrl::SORT_TEXT);
    CheckDlgButton(IDC_RECENT, m_options->trackingMode == 0);
    CheckDlgButton(IDC_CUSTOM, m_options->trackingMode == 1);
    CheckDlgButton(IDC_ALL_RESULTS, 1);
    CheckDlgButton(IDC_ALL_DATA, 1);
    CheckDlgButton(IDC_COUNT_STRAIGHT, 1);
    CheckDlgButton(IDC_MODE_STRAIGHT, 1);
    m_import.SubclassDlgItem(IDC_IMPORT, this);
    m_import.GetMenu().AppendMenu(MF_STRING, CMD_IMPORT_REPLACE, "覆盖方式");
    m_import.GetMenu().AppendMenu(MF_STRING, CMD_IMPORT_APPEND, "追加方式");
    m_import.SetDefaultCommand(CMD_IMPORT_REPLACE);
    m_trackExport.SubclassDlgItem(IDC_TRACK_EXPORT, this);
    m_trackExport.GetMenu().AppendMenu(MF_STRING, CMD_TRACK_TXT, "文本文件");
    m_trackExport.GetMenu().AppendMenu(MF_STRING, CMD_TRACK_XLS, "EXCEL文件");
    m_trackExport.SetDefaultCommand(CMD_TRACK_TXT);
    m_summaryExport.SubclassDlgItem(IDC_SUMMARY_EXPORT, this);
    m_summaryExport.GetMenu().AppendMenu(MF_STRING, CMD_SUMMARY_TXT, "文本文件");
    m_summaryExport.GetMenu().AppendMenu(MF_STRING, CMD_SUMMARY_XLS, "EXCEL文件");
    m_summaryExport.SetDefaultCommand(CMD_SUMMARY_TXT);
    // Has to come after the two issue boxes are attached, because RefreshIssues skips a box that
    // has no window yet.
    RefreshIssues();
    m_recent.SubclassDlgItem(IDC_RECENT_COUNT, this);
    // A stored count that is not in the table leaves entry 0 chosen. For example 200 selects index
    // 10, while 25 matches nothing and the box shows 10. RefreshChain reads the box and not the
    // option, so the visible entry is the one that counts.
    int chosen = 0;
    for (size_t i = 0; i < std::size(kRecentCounts); ++i) {
        CString text;
        if (kRecentCounts[i])
            text.Format("%d", kRecentCounts[i]);
        else
            text = "全部";
        m_recent.AddString(text);
        if (kRecentCounts[i] == m_options->recentResults)
            chosen = int(i);
    }
    m_recent.SetCurSel(chosen);
    // The library folder is made when it is missing.
    if (app.config && data) {
        const char* folder = app.config->GetPath(8);
        // Without a folder, the config or the draw data, m_path stays empty. The page then works
        // in memory only, as SaveOwn does nothing for an empty path.
        if (folder && *folder) {
            CreateDirectory(folder, nullptr);
            m_path = ToolFilePath("%sGZ%d%d%d%d.zov109", 8);
        }
    }
    // The statuses other than the three below leave m_refused unset, so SaveOwn may write the
    // library to this path later.
    if (!m_path.IsEmpty()) {
        const LibraryRead read = ReadLibraryFile(m_path, m_lib, true);
        if (read == LibraryRead::WrongMagic || read == LibraryRead::UnknownVersion ||
            read == LibraryRead::Damaged) {
            // Kept as it is, with a copy aside, and never written over by this page.
            m_refused = true;
            CopyFile(m_path, m_path + ".bad", FALSE);
        }
    }
    FillCategoryList();
    // In custom mode an empty selection would show nothing, so the first category is selected
    // before the first RefreshChain.
    if (Checked(IDC_CUSTOM) && m_categories.GetItemCount() > 0 && m_categories.GetSelectedCount() == 0)
        m_categories.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    m_ready = true;
    RefreshChain();
    // Called after RefreshChain so that both grids already hold their rows when the first tab
    // appears. Layout does not touch the visibility of the tab contents, so the two calls can
    // follow in this order.
    ShowTab(0);
    CRect r;
    GetClientRect(&r);
    Layout(r.Width(), r.Height());
    UpdateControls();
    return TRUE;
}

// The grids are released first. SaveOwn needs only m_lib and m_path, so it can still run
// afterwards, and it also catches changes that were not written at once, such as an import.
void CBigBaseTrackPage::OnDestroy() {
    CToolDialog::OnDestroy();
    ReleaseGrid(m_trackGrid);
    ReleaseGrid(m_summaryGrid);
    SaveOwn();
}

// Loads a file into m_lib, in place of the present content or added to it as replace says.
// UnknownVersion counts as success here, whereas OnInitDialog refuses to write over its own file
// with that status.
bool CBigBaseTrackPage::ReadLibrary(const CString& path, bool replace) {
    const LibraryRead read = ReadLibraryFile(path, m_lib, replace);
    return read == LibraryRead::Read || read == LibraryRead::UnknownVersion;
}

bool CBigBaseTrackPage::WriteLibrary(const CString& path) {
    return WriteLibraryFile(path, m_lib);
}

// Writes the library back to the page's own file. After a refused read m_refused blocks this for
// the life of the page, so the file on disk keeps its content and later changes stay in memory
// unless exported.
void CBigBaseTrackPage::SaveOwn() {
    if (!m_path.IsEmpty() && !m_refused)
        WriteLibrary(m_path);
}

// The page does not store the options itself. It asks the parent by a sent message, so the parent
// has handled it when this returns. m_options must be changed before the call.
void CBigBaseTrackPage::SaveOptions() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_BIGBASE_SAVEOPTIONS, 0, 0);
}

// Puts only the latest issue into both boxes, which is cheap, and marks them for a full fill.
// FillIssueBox loads the whole history when a list is first dropped down. It can be called again
// after the draw data changes, which sets the marks anew.
void CBigBaseTrackPage::RefreshIssues() {
    IDrawData* data = TriToolApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    // Draws are numbered from 0 with the latest at count - 1. Without draws last stays null and
    // both boxes end up empty.
    IDrawRecord* last = count > 0 ? data->GetDraw(count - 1, 0) : nullptr;
    CString text;
    if (last)
        text.Format("%0*d", int(data->GetIssueFormat() >> 16), last->GetIssue());
    for (CBaseComboBox* box : {&m_issueFrom, &m_issueTo}) {
        if (!box->GetSafeHwnd())
            continue;
        box->ResetContent();
        if (last) {
            box->AddString(text);
            box->SetCurSel(0);
        }
    }
    m_fillFrom = m_fillTo = true;
}

// Lists the draws from the latest to the oldest and selects the latest. Each number is padded with
// zeros to the width of the issue format: with 7 digits issue 12 would read 0000012. An index
// without a record is skipped.
void CBigBaseTrackPage::FillIssueBox(CBaseComboBox& box) {
    CWaitCursor wait;
    IDrawData* data = TriToolApp().drawData;
    box.ResetContent();
    const int count = data ? data->GetDrawCount(0) : 0;
    for (int i = count - 1; i >= 0; --i)
        if (IDrawRecord* r = data->GetDraw(i, 0)) {
            CString text;
            text.Format("%0*d", int(data->GetIssueFormat() >> 16), r->GetIssue());
            box.AddString(text);
        }
    box.SetCurSel(0);
}

// Rebuilds the columns from the stored display items. The grid is left without rows, so the caller
// has to fill it afterwards, as RefreshChain and HeaderSettings do.
void CBigBaseTrackPage::BuildColumns(IZovGridCtrl* grid, int configId) {
    if (!grid)
        return;
    IConfig* config = TriToolApp().config;
    // Room for 50 records. GetValue is given the size in bytes and its result is used as a byte
    // count, so the division below yields whole records and drops a partial one; a negative or
    // zero result yields none.
    std::vector<DisplayItemRecord> records(50);
    const int got =
        config ? config->GetValue(configId, records.data(), int(records.size() * sizeof(DisplayItemRecord)))
               : 0;
    const int n = got > 0 ? got / int(sizeof(DisplayItemRecord)) : 0;
    // Without records only the row-number column is shown.
    std::vector<std::pair<int, std::string>> shown;
    // The two fixed-column records do not describe a column: their id field holds the number of
    // columns to fix at the left or right side. If there are several, the last one wins.
    int left = 0, right = 0;
    for (int i = 0; i < n; ++i) {
        const DisplayItemRecord& r = records[size_t(i)];
        if (r.state == DISPLAY_ITEM_SHOWN)
            shown.emplace_back(int(r.id), std::string(r.caption, strnlen(r.caption, sizeof r.caption)));
        else if (r.state == DISPLAY_ITEM_FIXED_LEFT)
            left = int(r.id);
        else if (r.state == DISPLAY_ITEM_FIXED_RIGHT)
            right = int(r.id);
    }
    // One extra column is reserved for the row number, so shown item i lands in column i + 1.
    // Three shown items give four columns, 0 to 3.
    grid->Reset(0, int(shown.size()) + 1);
    grid->SetDefaultColors(0, RGB(255, 255, 0), RGB(0, 72, 158), RGB(255, 255, 255));
    grid->SetColumnName(0, "序号");
    grid->SetColumnData(0, 0);
    for (size_t i = 0; i < shown.size(); ++i) {
        grid->SetColumnName(int(i) + 1, shown[i].second.c_str());
        // The item id is stored as the column's data. The fill methods ask for it to decide which
        // value a cell shows, so the displayed order can change without touching them.
        grid->SetColumnData(int(i) + 1, shown[i].first);
    }
    grid->SetAllColumnsSortable(1, 1);
    grid->SetColumnSortable(0, 0, 1);
    grid->AutoFitAllColumns(0, 20, 10000);
    grid->SetFixedColumns(left, right);
    grid->Redraw();
}

// Returns names and not indices, so the result stays usable while the category table is being
// changed. Rows are mapped through their item data, and an index beyond the table is skipped.
std::vector<std::string> CBigBaseTrackPage::ChosenCategories() const {
    std::vector<std::string> chosen;
    for (int r = 0; r < m_categories.GetItemCount(); ++r)
        if (m_categories.IsItemSelected(r)) {
            const size_t index = size_t(m_categories.GetItemData(r));
            if (index < m_lib.categories.size())
                chosen.push_back(m_lib.categories[index]);
        }
    return chosen;
}

// Refreshes everything that depends on the library. With select set, m_shown is worked out anew
// from the radio buttons, which also replaces indices that an erase has made stale. Search passes
// false to keep the rows it found; the next call with true drops that search result.
void CBigBaseTrackPage::RefreshChain(bool select) {
    if (select) {
        if (Checked(IDC_RECENT)) {
            const int sel = m_recent.GetCurSel();
            // No selection counts as 0, the value behind the entry "全部".
            const int n = sel >= 0 && sel < int(std::size(kRecentCounts)) ? kRecentCounts[sel] : 0;
            // 0 stands for categorised, 1 for uncategorised and 2 for both. If none of the three
            // buttons is checked the result is 2 as well.
            const int classification = Checked(IDC_CATEGORISED) ? 0 : Checked(IDC_UNCATEGORISED) ? 1 : 2;
            m_shown = SelectRecent(m_lib, n, classification);
        } else if (Checked(IDC_CUSTOM) && m_categories.GetSelectedCount() > 0) {
            m_shown = SelectCategories(m_lib, ChosenCategories());
        } else {
            // Custom mode without a selected category shows nothing.
            m_shown.clear();
        }
    }
    FillTrackList();
    // The summary is built from the same m_shown as the track list, so both tabs describe the same
    // results.
    m_summary = BuildTrackSummary(m_lib, m_shown);
    FillSummaryList();
    UpdateControls();
}

// Writes one row per shown result and three closing rows for minimum, maximum and statistics. An
// empty selection gets no rows at all, and UpdateControls relies on that when it reads the row
// count as a sign of data.
void CBigBaseTrackPage::FillTrackList() {
    IZovGridCtrl* g = m_trackGrid;
    if (!g)
        return;
    const int n = int(m_shown.size()), cols = g->GetColumnCount();
    // Two results give five rows: 0 and 1 for the results, 2 to 4 for the closing rows. The column
    // data is read again after this call, so a column count of 0 here has to leave the columns as
    // BuildColumns made them.
    g->Reset(n ? n + 3 : 0, 0);
    if (n == 0) {
        g->AutoFitAllColumns(0, 20, 10000);
        g->Redraw();
        return;
    }
    g->SetColumnColors(0, 0x000000, RGB(220, 220, 220));
    for (int c = 0; c < cols; ++c) {
        // The colours follow the item id and not the column position, so they stay with their item
        // when the user rearranges the header.
        const int id = g->GetColumnData(c);
        if (id == 2)
            g->SetColumnColors(c, RGB(0, 0, 255), COLORREF(-1));
        else if (id == 4 || id == 5)
            g->SetColumnColors(c, RGB(255, 0, 0), COLORREF(-1));
        else if (id >= 9 && id <= 13)
            g->SetColumnColors(c, 0x000000, COLORREF(-1));
        if (id == 3)
            g->SetColumnAlignment(c, 0, 6);
    }
    for (int i = 0; i < n; ++i) {
        const BigBaseCheckRecord& r = m_lib.results[size_t(m_shown[size_t(i)])];
        for (int c = 0; c < cols; ++c)
            g->SetCellText(i, c, TrackCell(r, g->GetColumnData(c), i).c_str());
        // Ties the row to its index in m_lib.results. After a column sort the row position no
        // longer matches m_shown, so SelectedResults and the result menu read this value instead.
        g->SetRowData(i, m_shown[size_t(i)]);
    }
    const char* labels[3] = {"最小", "最大", "统计"};
    for (int k = 0; k < 3; ++k)
        g->SetCellText(n + k, 0, labels[k]);
    // Column 0 is skipped because it already holds the labels of the three rows.
    for (int c = 1; c < cols; ++c) {
        const SummaryCells s = TrackStatistics(m_lib, m_shown, g->GetColumnData(c));
        g->SetCellText(n, c, s.minimum.c_str());
        g->SetCellText(n + 1, c, s.maximum.c_str());
        g->SetCellText(n + 2, c, s.total.c_str());
    }
    // Fixes the three closing rows at the bottom. The sort handler in OnNotify passes the same
    // number 3, so both have to change together.
    g->SetFixedRows(0, 3);
    for (int k = 0; k < 3; ++k)
        g->SetRowColors(n + k, 0x000000, COLORREF(-1));
    g->SetAllRowHeights(21);
    g->AutoFitAllColumns(0, 20, 10000);
    g->Redraw();
}

// Follows the layout of FillTrackList, with one row per summary entry and three closing rows, but
// takes the closing values from the texts already written to the grid.
void CBigBaseTrackPage::FillSummaryList() {
    IZovGridCtrl* g = m_summaryGrid;
    if (!g)
        return;
    const int n = int(m_summary.size()), cols = g->GetColumnCount();
    g->Reset(n ? n + 3 : 0, 0);
    if (n == 0) {
        g->AutoFitAllColumns(0, 20, 10000);
        g->Redraw();
        return;
    }
    g->SetColumnColors(0, 0x000000, RGB(220, 220, 220));
    for (int c = 0; c < cols; ++c)
        if (g->GetColumnData(c) == 2)
            g->SetColumnColors(c, RGB(0, 0, 255), COLORREF(-1));
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < cols; ++c)
            g->SetCellText(i, c, SummaryCell(m_summary[size_t(i)], g->GetColumnData(c), i).c_str());
        g->SetRowData(i, i);
    }
    const char* labels[3] = {"最小", "最大", "统计"};
    for (int k = 0; k < 3; ++k)
        g->SetCellText(n + k, 0, labels[k]);
    for (int c = 1; c < cols; ++c) {
        // Items with an id below 4 get no closing values, so their three cells stay empty.
        if (g->GetColumnData(c) < 4)
            continue;
        // The cells are read back from the n entry rows only, so the closing rows never enter
        // their own calculation. A null text becomes an empty string, which keeps one element per
        // row.
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            BYTE type = 0;
            const char* t = g->GetCellText(i, c, &type);
            texts.push_back(t ? t : "");
        }
        const SummaryCells s = SummaryColumnCells(texts);
        g->SetCellText(n, c, s.minimum.c_str());
        g->SetCellText(n + 1, c, s.maximum.c_str());
        g->SetCellText(n + 2, c, s.total.c_str());
    }
    g->SetFixedRows(0, 3);
    for (int k = 0; k < 3; ++k)
        g->SetRowColors(n + k, 0x000000, COLORREF(-1));
    g->SetAllRowHeights(21);
    g->AutoFitAllColumns(0, 20, 10000);
    g->Redraw();
}

// Takes in results sent from elsewhere and switches the page to a view that fits them: custom
// categories when they are classified, otherwise the recent results of both kinds. Only the
// buttons change; the stored trackingMode is left alone, so the next start uses the user's own
// choice.
void CBigBaseTrackPage::AddResults(bool classify, const BigBaseCheckRecord* records, int count) {
    if (classify) {
        CheckDlgButton(IDC_CUSTOM, 1);
        CheckDlgButton(IDC_RECENT, 0);
    } else {
        CheckDlgButton(IDC_RECENT, 1);
        CheckDlgButton(IDC_ALL_RESULTS, 1);
        CheckDlgButton(IDC_CUSTOM, 0);
        CheckDlgButton(IDC_CATEGORISED, 0);
        CheckDlgButton(IDC_UNCATEGORISED, 0);
    }
    UpdateControls();
    ::AddResults(m_lib, records, count, classify, m_options->separator1, m_options->categoryPos);
    FillCategoryList();
    // RefreshChain in custom mode needs a selected category, so the first one is taken when the
    // refilled list has none.
    if (Checked(IDC_CUSTOM) && m_categories.GetItemCount() > 0 && m_categories.GetSelectedCount() == 0)
        m_categories.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    RefreshChain();
    SaveOwn();
}

// Collects the criteria from the controls and replaces m_shown with the hits. The present m_shown
// is passed in as well, because a search limited to the current data starts from it. If nothing is
// found both lists become empty after the message.
void CBigBaseTrackPage::Search() {
    TrackSearch s;
    s.byIssue = Checked(IDC_BY_ISSUE);
    s.byName = Checked(IDC_BY_NAME);
    s.byCount = Checked(IDC_BY_COUNT);
    s.byMode = Checked(IDC_BY_MODE);
    CString text;
    m_issueFrom.GetWindowText(text);
    // atoi yields 0 for an empty or non-numeric text, while the names and the counts are handed on
    // as text.
    s.issueFrom = std::atoi(text);
    m_issueTo.GetWindowText(text);
    s.issueTo = std::atoi(text);
    m_names.GetWindowText(text);
    s.names = (const char*)text;
    m_countFrom.GetWindowText(text);
    s.countFrom = (const char*)text;
    m_countTo.GetWindowText(text);
    s.countTo = (const char*)text;
    s.countStraight = Checked(IDC_COUNT_STRAIGHT);
    s.modeStraight = Checked(IDC_MODE_STRAIGHT);
    s.currentOnly = Checked(IDC_CURRENT_DATA);
    s.exclude = Checked(IDC_EXCLUDE);
    m_shown = SearchResults(m_lib, m_shown, s);
    if (m_shown.empty())
        ::Tell(this, "没有找到符合条件的数据");
    // Passing false keeps the hits; a new selection by the radio buttons would overwrite them at
    // once.
    RefreshChain(false);
}

// Rebuilds the list from m_lib.categories and keeps the scroll position and one selected row. With
// several rows selected only the one at the selection mark is restored. Redrawing is off meanwhile
// to avoid flicker.
void CBigBaseTrackPage::FillCategoryList() {
    m_categories.SetRedraw(FALSE);
    // The scroll position and the mark have to be read before the items are deleted.
    const int top = m_categories.GetTopIndex();
    const int mark = m_categories.GetSelectedCount() > 0 ? m_categories.GetSelectionMark() : -1;
    m_categories.DeleteAllItems();
    for (size_t i = 0; i < m_lib.categories.size(); ++i) {
        CString number;
        number.Format("%d", int(i) + 1);
        const int row = m_categories.InsertItem(int(i), number);
        m_categories.SetItemText(row, 1, m_lib.categories[i].c_str());
        // The index into m_lib.categories goes with the row, so a row moved by sorting still leads
        // to its category until the table is brought into the same order.
        m_categories.SetItemData(row, DWORD(i));
    }
    const int rows = m_categories.GetItemCount();
    if (rows > 0) {
        // The refilled list starts at the top, so making the last row of the former page visible
        // scrolls it back. With top 5 and 10 rows a page, row 14 is requested and row 5 is first
        // again. The minimum covers a list that has become shorter.
        m_categories.EnsureVisible(std::min(rows - 1, top + m_categories.GetCountPerPage() - 1), FALSE);
        if (mark >= 0)
            m_categories.SetItemState(std::min(mark, rows - 1), LVIS_SELECTED, LVIS_SELECTED);
    }
    m_categories.SetRedraw(TRUE);
}

// Translates the grid selection into indices into m_lib.results, in the order of the selection and
// not sorted.
std::vector<int> CBigBaseTrackPage::SelectedResults() const {
    std::vector<int> out;
    if (!m_trackGrid)
        return out;
    const int n = int(m_shown.size());
    for (int s = 0; s < m_trackGrid->GetSelectionCount(); ++s) {
        int col = 0;
        const int row = m_trackGrid->GetSelection(&col, s);
        if (row < 0 || row >= n) // the three bottom rows stand for no result
            continue;
        const int index = m_trackGrid->GetRowData(row);
        // An index outside the results is ignored, and one already taken is not added again.
        // OnDeleteResults depends on this, since erasing the same index twice would also remove
        // the result that moved into its place.
        if (index >= 0 && index < int(m_lib.results.size()) &&
            std::find(out.begin(), out.end(), index) == out.end())
            out.push_back(index);
    }
    return out;
}

// The text in name is both the initial value and the result, which is how a rename starts with the
// old name. A cancelled dialog, an empty name or a missing function object all give false, and the
// callers then change nothing.
bool CBigBaseTrackPage::AskName(const char* caption, CString& name) {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    return pub && pub->EditTextDialog(&name, 64, caption, "类名", 0) == 1 && !name.IsEmpty();
}

// Adds an empty category. RefreshChain is not needed, because no result belongs to the new name
// yet; AddCategory reports a name already in use by false.
void CBigBaseTrackPage::OnAddCategory() {
    CString name;
    if (!AskName("添加新类", name))
        return;
    if (!AddCategory(m_lib, (const char*)name)) {
        ::Tell(this, "改类名已经存在，不能添加相同的类名！");
        return;
    }
    FillCategoryList();
    SaveOwn();
}

// Creates a category and puts the selected results into it. If the name is already taken, the
// results keep their present category.
void CBigBaseTrackPage::OnNewCategoryForSelection() {
    CString name;
    if (!AskName("添加新类", name))
        return;
    if (!AddCategory(m_lib, (const char*)name)) {
        ::Tell(this, "改类名已经存在，不能添加相同的类名！");
        return;
    }
    FillCategoryList();
    // The selection has to be read before RefreshChain, which refills the grid. strncpy fills the
    // rest of the 259 bytes with zeros, so no tail of a longer earlier name remains.
    for (int index : SelectedResults())
        std::strncpy(m_lib.results[size_t(index)].category, name, 259);
    RefreshChain();
    SaveOwn();
}

// Works on the row at the selection mark, so with several rows selected only that one is renamed.
// Results refer to their category by name, which is why the records and the table must change
// together.
void CBigBaseTrackPage::OnRenameCategory() {
    const int row = m_categories.GetSelectionMark();
    if (row < 0 || row >= m_categories.GetItemCount())
        return;
    const size_t index = size_t(m_categories.GetItemData(row));
    if (index >= m_lib.categories.size())
        return;
    CString name = m_lib.categories[index].c_str();
    if (!AskName("修改类名", name))
        return;
    const std::string old = m_lib.categories[index], now = (const char*)name;
    // Another category's name would merge two categories: refused like adding one.
    if (now != old &&
        std::find(m_lib.categories.begin(), m_lib.categories.end(), now) != m_lib.categories.end()) {
        ::Tell(this, "改类名已经存在，不能添加相同的类名！");
        return;
    }
    // The records are changed first, and on failure the table keeps the old name, so the two do
    // not drift apart.
    if (!RenameCategoryInResults(m_lib, old, now))
        return;
    m_lib.categories[index] = now;
    FillCategoryList();
    RefreshChain();
    SaveOwn();
}

// Removes the selected categories. Yes also removes their results, No keeps these as
// uncategorised, and anything else leaves the library untouched. The third button is the default,
// so pressing Enter by mistake deletes nothing.
void CBigBaseTrackPage::OnDeleteCategories() {
    const std::vector<std::string> chosen = ChosenCategories();
    if (chosen.empty())
        return;
    const int answer = ::Tell(this, "删除分类时是否删除该分类所包含的大底数据？",
                              MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    if (answer != IDYES && answer != IDNO)
        return;
    // Matches by name, the only link between a result and its category. The names were copied
    // beforehand, so the test still works after the table has been shortened.
    auto chosenHas = [&](const std::string& n) {
        return std::find(chosen.begin(), chosen.end(), n) != chosen.end();
    };
    m_lib.categories.erase(std::remove_if(m_lib.categories.begin(), m_lib.categories.end(), chosenHas),
                           m_lib.categories.end());
    if (answer == IDYES)
        m_lib.results.erase(std::remove_if(m_lib.results.begin(), m_lib.results.end(),
                                           [&](const auto& r) { return chosenHas(NameOf(r.category)); }),
                            m_lib.results.end());
    else
        for (BigBaseCheckRecord& r : m_lib.results)
            if (chosenHas(NameOf(r.category)))
                std::memset(r.category, 0, sizeof r.category);
    FillCategoryList();
    RefreshChain();
    SaveOwn();
}

// Empties the whole category table. Yes removes the results that have a category, while
// uncategorised ones stay; No keeps all results and blanks their category. An empty first byte is
// the mark of an uncategorised result.
void CBigBaseTrackPage::OnClearCategories() {
    const int answer = ::Tell(this, "清空分类时是否删除所有已分类的大底数据？",
                              MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    if (answer != IDYES && answer != IDNO)
        return;
    m_lib.categories.clear();
    if (answer == IDYES)
        m_lib.results.erase(std::remove_if(m_lib.results.begin(), m_lib.results.end(),
                                           [](const auto& r) { return r.category[0] != 0; }),
                            m_lib.results.end());
    else
        for (BigBaseCheckRecord& r : m_lib.results)
            std::memset(r.category, 0, sizeof r.category);
    FillCategoryList();
    RefreshChain();
    SaveOwn();
}

// Moves one category to a new position. Equal or out-of-range positions are ignored.
void CBigBaseTrackPage::OnMoveCategory(int from, int to) {
    const int n = int(m_lib.categories.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const std::string moved = m_lib.categories[size_t(from)];
    // After the erase, inserting at to puts the entry at exactly that final index, in either
    // direction. Moving A in A B C D from 0 to 2 gives B C D, then B C A D.
    m_lib.categories.erase(m_lib.categories.begin() + from);
    m_lib.categories.insert(m_lib.categories.begin() + to, moved);
    // The selection is cleared first, otherwise FillCategoryList would restore the row at the old
    // position in addition to the moved one.
    for (int r = 0; r < m_categories.GetItemCount(); ++r)
        m_categories.SetItemState(r, 0, LVIS_SELECTED);
    FillCategoryList();
    m_categories.SetItemState(to, LVIS_SELECTED, LVIS_SELECTED);
    m_categories.SetSelectionMark(to);
    SaveOwn();
}

// Puts the selected results into the category with this index. -1, or another index outside the
// table, only clears the field, which is how a result becomes uncategorised.
void CBigBaseTrackPage::OnAssignCategory(int category) {
    for (int index : SelectedResults()) {
        BigBaseCheckRecord& r = m_lib.results[size_t(index)];
        // The field has 260 bytes and at most 259 are copied, so after this clearing the last byte
        // stays zero and the name is terminated.
        std::memset(r.category, 0, sizeof r.category);
        if (category >= 0 && size_t(category) < m_lib.categories.size())
            std::strncpy(r.category, m_lib.categories[size_t(category)].c_str(), 259);
    }
    RefreshChain();
    SaveOwn();
}

// Deletes either the whole displayed set or the selected rows, after a question whose default
// answer is Cancel. The displayed set is m_shown, so after a search this means the hits and not
// the whole library.
void CBigBaseTrackPage::OnDeleteResults(bool displayedAll) {
    const char* ask = displayedAll ? "是否彻底删除当前显示的全部数据？" : "是否彻底删除当前选择的数据？";
    if (::Tell(this, ask, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
        return;
    std::vector<int> gone = displayedAll ? m_shown : SelectedResults();
    // Erasing from the highest index down keeps the remaining indices valid. For 2 and 5, result 5
    // goes first and 2 is still right; the other way round, 5 would have become 4.
    std::sort(gone.begin(), gone.end());
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        m_lib.results.erase(m_lib.results.begin() + *it);
    RefreshChain();
    SaveOwn();
}

// Asks only when replacing would discard something; appending or importing into an empty library
// goes straight to the file dialog. The import itself is not written to the page's own file here,
// but by the next SaveOwn, at the latest when the page is destroyed.
void CBigBaseTrackPage::ImportLibrary(bool replace) {
    if (replace && (!m_lib.categories.empty() || !m_lib.results.empty()) &&
        ::Tell(this, "当前的分类和大底信息将会被删除，是否继续？",
               MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2) != IDYES)
        return;
    CFileDialog dlg(TRUE, "zov109", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kLibraryFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    ReadLibrary(dlg.GetPathName(), replace);
    FillCategoryList();
    RefreshChain();
}

// Writes the library to a chosen file and leaves the page's own file alone. The suggested name
// ends in the date: tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give 20240305.
void CBigBaseTrackPage::ExportLibrary() {
    IDrawData* data = TriToolApp().drawData;
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    localtime_r(&now, &day);
    CString name;
    name.Format("%s-大底跟踪数据-%d%02d%02d", data && data->GetName(255) ? data->GetName(255) : "",
                day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    CFileDialog dlg(FALSE, "zov109", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kLibraryFilter, this);
    if (dlg.DoModal() == IDOK)
        WriteLibrary(dlg.GetPathName());
}

// Appends the text of a grid to the stage, so several tables can be collected there. Three line
// breaks separate it from earlier content, and an empty stage gets none. The page then switches to
// the stage tab with the caret at the start.
void CBigBaseTrackPage::ToStage(IZovGridCtrl* grid) {
    if (!grid)
        return;
    CString text;
    m_stage.GetWindowText(text);
    if (!text.IsEmpty())
        text += "\r\n\r\n\r\n";
    text += grid->GetText(0xFFFF);
    m_stage.SetWindowText(text);
    ShowTab(2);
    m_stage.SetSel(0, 0);
}

// Lets the user choose and order the columns of one list through a component created by the host.
// If the component cannot be created nothing happens.
void CBigBaseTrackPage::HeaderSettings(bool tracking) {
    CTriToolApp& app = TriToolApp();
    ComponentKey key = ArrangeKey();
    void* object = nullptr;
    if (!app.host || !app.host->CreateInstance(&key, &object) || !object)
        return;
    auto* arrange = static_cast<IArrange*>(object);
    arrange->Initialize(app.host, GetSafeHwnd());
    arrange->SetAreaCaptions("显示的项目", "");
    arrange->SetTitle(tracking ? "跟踪列表表头显示设置" : "跟踪汇总列表表头显示设置");
    arrange->SetSettingsId(tracking ? CFG_TRACKING_ITEMS : CFG_TRACKING_SUMMARY_ITEMS);
    // Only a result of 1 leads to new columns. BuildColumns drops the rows, so the list is filled
    // again at once from the unchanged m_shown or m_summary.
    if (arrange->DoModal(3) == 1) {
        if (tracking) {
            BuildColumns(m_trackGrid, CFG_TRACKING_ITEMS);
            FillTrackList();
        } else {
            BuildColumns(m_summaryGrid, CFG_TRACKING_SUMMARY_ITEMS);
            FillSummaryList();
        }
    }
    // Reached whether or not the dialog was accepted, so the instance is given back on both ways.
    app.host->ReleaseInstance(&object);
}

// Builds the menu for a result row; clicked is an index into m_lib.results, not a row. The entries
// are recorded in m_menuActions, and OnCommand runs the one chosen after the menu has closed.
// Without a selection only the entry that clears the list is offered.
void CBigBaseTrackPage::ResultMenu(int clicked) {
    const std::vector<int> selected = SelectedResults();
    m_menuActions.clear();
    m_menuActions[CMD_UNCATEGORISE] = [this] { OnAssignCategory(-1); };
    m_menuActions[CMD_NEW_CATEGORY] = [this] { OnNewCategoryForSelection(); };
    m_menuActions[IDC_DELETE_RESULTS] = [this] { OnDeleteResults(false); };
    m_menuActions[IDC_CLEAR_RESULTS] = [this] { OnDeleteResults(true); };
    CBaseMenu menu;
    menu.CreatePopupMenu();
    CMenu assign;
    if (!selected.empty()) {
        // Only the clicked result decides whether removing the category is enabled, but the action
        // applies to the whole selection.
        const bool categorised = clicked >= 0 && clicked < int(m_lib.results.size()) &&
                                 m_lib.results[size_t(clicked)].category[0] != 0;
        menu.AppendMenu(MF_STRING | (categorised ? 0 : MF_GRAYED), CMD_UNCATEGORISE, "取消分类");
        assign.CreatePopupMenu();
        assign.AppendMenu(MF_STRING, CMD_NEW_CATEGORY, "新建分类");
        assign.AppendMenu(MF_SEPARATOR);
        // Categories beyond the reserved id range get no entry, which keeps their ids from running
        // into other commands.
        for (size_t i = 0; i < m_lib.categories.size() && i <= CMD_ASSIGN_LAST - CMD_ASSIGN_FIRST; ++i) {
            assign.AppendMenu(MF_STRING, CMD_ASSIGN_FIRST + UINT(i), m_lib.categories[i].c_str());
            m_menuActions[CMD_ASSIGN_FIRST + UINT(i)] = [this, i] { OnAssignCategory(int(i)); };
        }
        // Detach hands the submenu to the parent menu, which destroys it with itself. Without it,
        // the local CMenu would destroy the same handle as well.
        menu.AppendMenu(MF_POPUP, UINT_PTR(assign.Detach()), "添加到分类");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, IDC_DELETE_RESULTS, "删除");
    }
    menu.AppendMenu(MF_STRING, IDC_CLEAR_RESULTS, "清空");
    TrackAtCursor(menu);
}

// Builds the menu for the category list at the mouse position. Adding is offered even beside the
// rows, deleting needs a selection, and renaming and moving need exactly one selected row.
void CBigBaseTrackPage::CategoryMenu() {
    POINT pt;
    GetCursorPos(&pt);
    CPoint client(pt);
    m_categories.ScreenToClient(&client);
    LVHITTESTINFO hit{};
    hit.pt = client;
    const int row = m_categories.SubItemHitTest(&hit);
    const int rows = m_categories.GetItemCount(), selected = int(m_categories.GetSelectedCount());
    m_menuActions.clear();
    m_menuActions[IDC_CAT_ADD] = [this] { OnAddCategory(); };
    m_menuActions[IDC_CAT_DELETE] = [this] { OnDeleteCategories(); };
    m_menuActions[IDC_CAT_MODIFY] = [this] { OnRenameCategory(); };
    // At most 511 moves each way, so the two ranges of ids stay apart.
    constexpr int kMaxMove = int(CMD_MOVE_DOWN - CMD_MOVE_UP) - 1;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, IDC_CAT_ADD, "添加");
    if (selected > 0)
        menu.AppendMenu(MF_STRING, IDC_CAT_DELETE, "删除");
    if (selected == 1)
        menu.AppendMenu(MF_STRING, IDC_CAT_MODIFY, "修改");
    CMenu up, down;
    bool separated = false;
    if (row >= 0 && selected == 1 && row > 0) {
        menu.AppendMenu(MF_SEPARATOR);
        separated = true;
        up.CreatePopupMenu();
        for (int k = 1; k <= std::min(row, kMaxMove); ++k) {
            CString text;
            text.Format("%2d行（移动到第%2d行）", k, row + 1 - k);
            up.AppendMenu(MF_STRING, CMD_MOVE_UP + UINT(k), text);
            // row and k are captured by value, because the action runs later from OnCommand, when
            // the loop variables are gone.
            m_menuActions[CMD_MOVE_UP + UINT(k)] = [this, row, k] { OnMoveCategory(row, row - k); };
        }
        menu.AppendMenu(MF_POPUP, UINT_PTR(up.Detach()), "上移");
    }
    if (row >= 0 && selected == 1 && row < rows - 1) {
        if (!separated)
            menu.AppendMenu(MF_SEPARATOR);
        down.CreatePopupMenu();
        for (int k = 1; k <= std::min(rows - 1 - row, kMaxMove); ++k) {
            CString text;
            text.Format("%2d行（移动到第%2d行）", k, row + 1 + k);
            down.AppendMenu(MF_STRING, CMD_MOVE_DOWN + UINT(k), text);
            m_menuActions[CMD_MOVE_DOWN + UINT(k)] = [this, row, k] { OnMoveCategory(row, row + k); };
        }
        menu.AppendMenu(MF_POPUP, UINT_PTR(down.Detach()), "下移");
    }
    menu.MakeOwnerDraw();
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, this);
}

// Shows the content and the buttons of one tab and hides those of the other two: 0 is the track
// list, 1 the summary, 2 the stage. The three share the same area, so exactly one may be visible.
void CBigBaseTrackPage::ShowTab(int tab) {
    m_tab.SetCurSel(tab);
    if (m_trackGrid && m_trackGrid->GetHwnd())
        ::ShowWindow(m_trackGrid->GetHwnd(), tab == 0 ? SW_SHOW : SW_HIDE);
    if (m_summaryGrid && m_summaryGrid->GetHwnd())
        ::ShowWindow(m_summaryGrid->GetHwnd(), tab == 1 ? SW_SHOW : SW_HIDE);
    for (UINT id :
         {IDC_TRACK_SETTINGS, IDC_DELETE_RESULTS, IDC_CLEAR_RESULTS, IDC_TRACK_EXPORT, IDC_TRACK_TO_STAGE})
        Show(id, tab == 0);
    for (UINT id : {IDC_SUMMARY_SETTINGS, IDC_SUMMARY_EXPORT, IDC_SUMMARY_TO_STAGE})
        Show(id, tab == 1);
    for (UINT id : {IDC_STAGE, IDC_STAGE_OPEN, IDC_STAGE_SAVE, IDC_STAGE_CLEAR})
        Show(id, tab == 2);
}

// Derives the enabled state of the controls from the buttons, the selections and the row counts.
// It keeps no state of its own and can be called after any change; a change that does not pass
// through RefreshChain has to call it directly.
void CBigBaseTrackPage::UpdateControls() {
    const bool recent = Checked(IDC_RECENT), custom = Checked(IDC_CUSTOM);
    for (UINT id : {IDC_RECENT_COUNT, IDC_CATEGORISED, IDC_UNCATEGORISED, IDC_ALL_RESULTS})
        Enable(id, recent);
    const int selected = int(m_categories.GetSelectedCount());
    Enable(IDC_CATEGORIES, custom);
    Enable(IDC_CAT_ADD, custom);
    Enable(IDC_CAT_DELETE, custom && selected > 0);
    Enable(IDC_CAT_MODIFY, custom && selected > 0);
    Enable(IDC_CAT_CLEAR, custom && m_categories.GetItemCount() > 0);
    // An empty list has no rows at all, not even the closing ones, so a row count above 0 means
    // there are results to export or clear.
    const bool trackRows = m_trackGrid && m_trackGrid->GetRowCount() > 0;
    const bool summaryRows = m_summaryGrid && m_summaryGrid->GetRowCount() > 0;
    Enable(IDC_DELETE_RESULTS, m_trackGrid && m_trackGrid->GetSelectionCount() > 0);
    for (UINT id : {IDC_CLEAR_RESULTS, IDC_TRACK_EXPORT, IDC_TRACK_TO_STAGE})
        Enable(id, trackRows);
    Enable(IDC_SUMMARY_EXPORT, summaryRows);
    Enable(IDC_SUMMARY_TO_STAGE, summaryRows);
    const bool byIssue = Checked(IDC_BY_ISSUE), byName = Checked(IDC_BY_NAME),
               byCount = Checked(IDC_BY_COUNT), byMode = Checked(IDC_BY_MODE);
    Enable(IDC_ISSUE_FROM, byIssue);
    Enable(IDC_ISSUE_TO, byIssue);
    Enable(IDC_NAMES, byName);
    for (UINT id : {IDC_COUNT_FROM, IDC_COUNT_TO, IDC_COUNT_STRAIGHT, IDC_COUNT_BOX})
        Enable(id, byCount);
    Enable(IDC_MODE_STRAIGHT, byMode);
    Enable(IDC_MODE_BOX, byMode);
    // A search needs at least one criterion, so the button is disabled while none is checked.
    Enable(IDC_FIND, byIssue || byName || byCount || byMode);
}

// Handles combo box events first, then the actions of the last popup menu, and after these the
// fixed commands. What is not handled goes on to the base class.
BOOL CBigBaseTrackPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == CBN_DROPDOWN && (id == IDC_ISSUE_FROM || id == IDC_ISSUE_TO)) {
        // The reference selects the mark of the box being opened. The full fill happens once and
        // then waits for RefreshIssues to set the mark again, so opening the list repeatedly does
        // not reload the history.
        bool& mark = id == IDC_ISSUE_FROM ? m_fillFrom : m_fillTo;
        if (mark) {
            FillIssueBox(id == IDC_ISSUE_FROM ? m_issueFrom : m_issueTo);
            mark = false;
        }
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == IDC_RECENT_COUNT) {
        const int sel = m_recent.GetCurSel();
        m_options->recentResults = sel >= 0 && sel < int(std::size(kRecentCounts)) ? kRecentCounts[sel] : 0;
        SaveOptions();
        RefreshChain();
        return TRUE;
    }
    if (code != BN_CLICKED && code != 0)
        return CToolDialog::OnCommand(wParam, lParam);
    // A command of the popup menu shown last runs that menu's own action.
    if (auto it = m_menuActions.find(id); it != m_menuActions.end()) {
        // The action is copied before the map is cleared, since clearing destroys the stored
        // function. Clearing first also means that an action which opens a dialog does not run
        // while old entries are still registered.
        const std::function<void()> action = it->second;
        m_menuActions.clear();
        action();
        return TRUE;
    }
    switch (id) {
    case IDC_RECENT:
    case IDC_CUSTOM:
        // In the template IDC_RECENT and IDC_CUSTOM lie in different radio groups, so checking one
        // does not clear the other by itself. Both are set by hand here.
        CheckDlgButton(IDC_RECENT, id == IDC_RECENT);
        CheckDlgButton(IDC_CUSTOM, id == IDC_CUSTOM);
        m_options->trackingMode = id == IDC_CUSTOM ? 1 : 0;
        SaveOptions();
        if (id == IDC_CUSTOM && m_categories.GetItemCount() > 0 && m_categories.GetSelectedCount() == 0)
            m_categories.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        RefreshChain();
        return TRUE;
    case IDC_CATEGORISED:
    case IDC_UNCATEGORISED:
    case IDC_ALL_RESULTS:
        // Sets the three buttons explicitly, so exactly the clicked one is checked when
        // RefreshChain reads them.
        for (UINT r : {IDC_CATEGORISED, IDC_UNCATEGORISED, IDC_ALL_RESULTS})
            CheckDlgButton(int(r), r == id);
        RefreshChain();
        return TRUE;
    case IDC_ALL_DATA:
    case IDC_CURRENT_DATA:
    case IDC_COUNT_STRAIGHT:
    case IDC_COUNT_BOX:
    case IDC_MODE_STRAIGHT:
    case IDC_MODE_BOX: {
        // Finds the partner within the clicked pair, so that one of the two is checked and the
        // other is not. These buttons only prepare a search, so the lists are not refreshed.
        const UINT other = id == IDC_ALL_DATA         ? IDC_CURRENT_DATA
                           : id == IDC_CURRENT_DATA   ? IDC_ALL_DATA
                           : id == IDC_COUNT_STRAIGHT ? IDC_COUNT_BOX
                           : id == IDC_COUNT_BOX      ? IDC_COUNT_STRAIGHT
                           : id == IDC_MODE_STRAIGHT  ? IDC_MODE_BOX
                                                      : IDC_MODE_STRAIGHT;
        CheckDlgButton(int(id), 1);
        CheckDlgButton(int(other), 0);
        UpdateControls();
        return TRUE;
    }
    case IDC_BY_ISSUE:
    case IDC_BY_NAME:
    case IDC_BY_COUNT:
    case IDC_BY_MODE:
        UpdateControls();
        return TRUE;
    case IDC_FIND:
        Search();
        return TRUE;
    case IDC_SHOW:
        RefreshChain();
        return TRUE;
    case IDC_CAT_ADD:
        OnAddCategory();
        return TRUE;
    case IDC_CAT_MODIFY:
        OnRenameCategory();
        return TRUE;
    case IDC_CAT_DELETE:
        OnDeleteCategories();
        return TRUE;
    case IDC_CAT_CLEAR:
        OnClearCategories();
        return TRUE;
    case CMD_IMPORT_APPEND:
    case CMD_IMPORT_REPLACE:
        ImportLibrary(id == CMD_IMPORT_REPLACE);
        return TRUE;
    case IDC_EXPORT_LIBRARY:
        ExportLibrary();
        return TRUE;
    case IDC_TRACK_SETTINGS:
    case IDC_SUMMARY_SETTINGS:
        HeaderSettings(id == IDC_TRACK_SETTINGS);
        return TRUE;
    case IDC_DELETE_RESULTS:
    case IDC_CLEAR_RESULTS:
        OnDeleteResults(id == IDC_CLEAR_RESULTS);
        return TRUE;
    case CMD_UNCATEGORISE:
        OnAssignCategory(-1);
        return TRUE;
    case CMD_NEW_CATEGORY:
        OnNewCategoryForSelection();
        return TRUE;
    case CMD_TRACK_TXT:
    case CMD_TRACK_XLS:
    case CMD_SUMMARY_TXT:
    case CMD_SUMMARY_XLS: {
        const bool tracking = id == CMD_TRACK_TXT || id == CMD_TRACK_XLS;
        IZovGridCtrl* grid = tracking ? m_trackGrid : m_summaryGrid;
        IZovPubFunc* pub = TriToolApp().pubFunc;
        const char* label = pub ? pub->GetIssueLabel(1) : "";
        // The suggested file name joins the issue label and the name of the list; a missing label
        // becomes an empty string.
        CString name = CString(label ? label : "") + (tracking ? "大底跟踪结果" : "跟踪汇总结果");
        if (grid)
            grid->ExportToFile(name, id == CMD_TRACK_TXT || id == CMD_SUMMARY_TXT ? "txt" : "xls");
        return TRUE;
    }
    case IDC_TRACK_TO_STAGE:
        ToStage(m_trackGrid);
        return TRUE;
    case IDC_SUMMARY_TO_STAGE:
        ToStage(m_summaryGrid);
        return TRUE;
    case IDC_STAGE_OPEN: {
        CFileDialog dlg(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "文本文件(*.txt)|*.txt||",
                        this);
        std::string bytes;
        // Cancelling the dialog or a failed read leaves the stage text as it was.
        if (dlg.DoModal() == IDOK && textfiles::ReadAll(dlg.GetPathName(), bytes))
            m_stage.SetWindowText(bytes.c_str());
        return TRUE;
    }
    case IDC_STAGE_SAVE: {
        IDrawData* data = TriToolApp().drawData;
        m_stage.SaveToFile(CString(data && data->GetName(0) ? data->GetName(0) : "") + "大底跟踪结果");
        return TRUE;
    }
    case IDC_STAGE_CLEAR:
        m_stage.SetWindowText("");
        return TRUE;
    // Hides or shows the left part. The flag has to change before Layout, which reads it to decide
    // the visibility and the positions.
    case IDC_TOGGLE: {
        m_leftShown = !m_leftShown;
        SetDlgItemText(IDC_TOGGLE, m_leftShown ? "<" : ">");
        m_toggle.SetToolTip(m_leftShown ? "点击隐藏左侧窗口" : "点击显示左侧窗口");
        CRect r;
        GetClientRect(&r);
        Layout(r.Width(), r.Height());
        UpdateControls();
        return TRUE;
    }
    default:
        return CToolDialog::OnCommand(wParam, lParam);
    }
}

BOOL CBigBaseTrackPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return CToolDialog::OnNotify(wParam, lParam, result);
    if (header->idFrom == IDC_TAB && header->code == TCN_SELCHANGE) {
        ShowTab(m_tab.GetCurSel());
        return TRUE;
    }
    // Before m_ready is set, selections made by OnInitDialog would trigger refreshes of a page
    // that is not complete.
    if (header->idFrom == IDC_CATEGORIES && m_ready) {
        switch (header->code) {
        case NM_CLICK:
        case LVN_SELECTIONCHANGE:
            UpdateControls();
            // In custom mode the selected categories decide which results are shown, so a change
            // of selection rebuilds both lists. This also ends the display of a search result.
            RefreshChain();
            return TRUE;
        case NM_DBLCLK:
            if (m_categories.GetSelectedCount() > 0)
                OnRenameCategory();
            else
                OnAddCategory();
            return TRUE;
        case NM_RCLICK:
            CategoryMenu();
            return TRUE;
        case LVN_COLUMNCLICK: {
            // The rows were sorted by the list: the table takes their order.
            std::vector<std::string> sorted;
            for (int r = 0; r < m_categories.GetItemCount(); ++r) {
                const size_t index = size_t(m_categories.GetItemData(r));
                if (index < m_lib.categories.size())
                    sorted.push_back(m_lib.categories[index]);
            }
            // The new order is taken only if every category was found again, so no name can be
            // lost from the table. The refill then renumbers the rows and their item data, which
            // makes row and table index equal again, as the moves in CategoryMenu require.
            if (sorted.size() == m_lib.categories.size())
                m_lib.categories = sorted;
            FillCategoryList();
            SaveOwn();
            return TRUE;
        }
        default:
            break;
        }
    }
    if (header->idFrom == IDC_TRACK_GRID && header->code == NM_RCLICK) {
        // Only a result row offers the menu; the three bottom rows stand for no result.
        const int row = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
        // The result is looked up through the row data, because the grid may have been sorted
        // since it was filled.
        if (m_trackGrid && row >= 0 && row < int(m_shown.size()))
            ResultMenu(m_trackGrid->GetRowData(row));
        return TRUE;
    }
    if ((header->idFrom == IDC_TRACK_GRID || header->idFrom == IDC_SUMMARY_GRID) &&
        header->code == LVN_COLUMNCLICK) {
        // Numbers the rows again after a sort by the clicked column; 3 is the number of closing
        // rows that FillTrackList and FillSummaryList add.
        RenumberSortedRows(header->idFrom == IDC_TRACK_GRID ? m_trackGrid : m_summaryGrid,
                           reinterpret_cast<NMLISTVIEW*>(header)->iSubItem, 3);
        return TRUE;
    }
    if (header->idFrom == IDC_TRACK_GRID && header->code == NM_CLICK) {
        // A click can change the selection, on which the delete button depends.
        UpdateControls();
        return TRUE;
    }
    return CToolDialog::OnNotify(wParam, lParam, result);
}

LRESULT CBigBaseTrackPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Other windows hand over results with this message: lParam points to the array, and a nonzero
    // wParam asks for them to be classified. The records are used within the call, so the sender
    // must keep them valid until it returns. A null or empty array is ignored.
    if (message == WM_BIGBASE_TOTRACKING) {
        const auto* array = reinterpret_cast<const BigBaseCheckArray*>(lParam);
        if (array && array->records && array->count > 0)
            AddResults(wParam != 0, array->records, array->count);
        return 0;
    }
    return CToolDialog::WindowProc(message, wParam, lParam);
}

void CBigBaseTrackPage::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    // Size messages can arrive before the controls and grids exist. OnInitDialog calls Layout
    // itself once they do.
    if (m_ready)
        Layout(cx, cy);
}

// Places the controls for a client area of w by h pixels, with or without the left part. The
// toggle button is not among the hidden ids, so the left part can be brought back.
void CBigBaseTrackPage::Layout(int w, int h) {
    const bool left = m_leftShown;
    for (UINT id :
         {IDC_SEARCH_GROUP, IDC_BY_ISSUE,       IDC_ISSUE_FROM,    IDC_ISSUE_DASH,   IDC_ISSUE_TO,
          IDC_BY_NAME,      IDC_NAMES,          IDC_BY_COUNT,      IDC_COUNT_FROM,   IDC_COUNT_DASH,
          IDC_COUNT_TO,     IDC_COUNT_STRAIGHT, IDC_COUNT_BOX,     IDC_BY_MODE,      IDC_MODE_STRAIGHT,
          IDC_MODE_BOX,     IDC_SCOPE_LABEL,    IDC_ALL_DATA,      IDC_CURRENT_DATA, IDC_SEARCH_LINE,
          IDC_EXCLUDE,      IDC_FIND,           IDC_DISPLAY_GROUP, IDC_RECENT,       IDC_RECENT_COUNT,
          IDC_RECENT_LABEL, IDC_CATEGORISED,    IDC_UNCATEGORISED, IDC_ALL_RESULTS,  IDC_CUSTOM,
          IDC_CATEGORIES,   IDC_CAT_ADD,        IDC_CAT_MODIFY,    IDC_CAT_DELETE,   IDC_CAT_CLEAR,
          IDC_IMPORT,       IDC_EXPORT_LIBRARY})
        Show(id, left);
    // The three rows of buttons under the lists, in the order ShowTab gives them.
    const UINT trackButtons[] = {IDC_TRACK_SETTINGS, IDC_DELETE_RESULTS, IDC_CLEAR_RESULTS, IDC_TRACK_EXPORT,
                                 IDC_TRACK_TO_STAGE};
    const UINT summaryButtons[] = {IDC_SUMMARY_SETTINGS, IDC_SUMMARY_EXPORT, IDC_SUMMARY_TO_STAGE};
    const UINT stageButtons[] = {IDC_STAGE_OPEN, IDC_STAGE_SAVE, IDC_STAGE_CLEAR};
    // These values belong to the collapsed state: narrower buttons and a working area that starts
    // at 15. The left branch replaces them with its own.
    int x = 15, b = 0, c = 0, width = 55, trackStep = 56, otherStep = 57;
    if (left) {
        Place(IDC_SEARCH_GROUP, 5, 0, 300, 185);
        Place(IDC_BY_ISSUE, 15, 20);
        Place(IDC_ISSUE_FROM, 85, 17);
        Place(IDC_ISSUE_DASH, 185, 22);
        Place(IDC_ISSUE_TO, 205, 17);
        Place(IDC_BY_NAME, 15, 45);
        Place(IDC_NAMES, 85, 42);
        Place(IDC_BY_COUNT, 15, 70);
        Place(IDC_COUNT_FROM, 85, 67);
        Place(IDC_COUNT_DASH, 130, 72);
        Place(IDC_COUNT_TO, 148, 67);
        Place(IDC_COUNT_STRAIGHT, 203, 72);
        Place(IDC_COUNT_BOX, 255, 72);
        Place(IDC_BY_MODE, 15, 95);
        Place(IDC_MODE_STRAIGHT, 85, 95);
        Place(IDC_MODE_BOX, 165, 95);
        Place(IDC_SCOPE_LABEL, 15, 120);
        Place(IDC_ALL_DATA, 85, 120);
        Place(IDC_CURRENT_DATA, 165, 120);
        Place(IDC_SEARCH_LINE, 10, 145, 290, 1);
        Place(IDC_EXCLUDE, 60, 160);
        Place(IDC_FIND, 170, 157);
        // The group reaches down to the lower edge, as 195 + (h - 195) = h. The maximum keeps the
        // height from becoming negative in a low window.
        Place(IDC_DISPLAY_GROUP, 5, 195, 300, std::max(0, h - 195));
        Place(IDC_RECENT, 10, 220);
        Place(IDC_RECENT_COUNT, 115, 217);
        Place(IDC_RECENT_LABEL, 180, 222);
        Place(IDC_CATEGORISED, 55, 245);
        Place(IDC_UNCATEGORISED, 120, 245);
        Place(IDC_ALL_RESULTS, 185, 245);
        Place(IDC_CUSTOM, 10, 270);
        // Ends at h - 28, four pixels above the button row at h - 24. At h = 600 the list is 282
        // high and ends at 572, and the buttons start at 576.
        Place(IDC_CATEGORIES, 10, 290, 290, std::max(0, h - 318));
        // Six buttons of 46 with a step of 48 start at 10 and end at 296, within the 300 that the
        // list above reaches.
        int bx = 10;
        for (UINT id :
             {IDC_CAT_ADD, IDC_CAT_MODIFY, IDC_CAT_DELETE, IDC_CAT_CLEAR, IDC_IMPORT, IDC_EXPORT_LIBRARY}) {
            Place(id, bx, h - 24, 46, 22);
            bx += 48;
        }
        Place(IDC_TOGGLE, 311, (h - 100) / 2, 10, 100);
        x = 320;
        // Puts the button rows near the middle of the right part. Five buttons take 4 * 61 + 60 =
        // 304 and three take 2 * 62 + 60 = 184; adding 325 gives the 629 and 509 used here. At w =
        // 1000, b is 500 and c is 560, so both rows centre on 652. A new width or step needs new
        // constants.
        b = (w - 629) / 2 + 315;
        c = (w - 509) / 2 + 315;
        width = 60;
        trackStep = 61;
        otherStep = 62;
    } else {
        Place(IDC_TOGGLE, 6, (h - 100) / 2, 10, 100);
        // The same calculation for the collapsed state: five buttons take 4 * 56 + 55 = 279 and
        // three take 169, and 25 is added to each. At w = 1000, b is 363 and c is 418.
        b = (w - 304) / 2 + 15;
        c = (w - 194) / 2 + 15;
    }
    Place(IDC_TAB, x, 5, std::max(0, w - x - 5), 30);
    // The right and lower edges are held at or beyond the left and upper ones, so a very small
    // window gives an empty area and not a negative size. The stage and both grids get this same
    // area, and ShowTab decides which is seen.
    const CRect area(x, 24, std::max(x, w - 5), std::max(24, h - 30));
    Place(IDC_STAGE, area.left, area.top, area.Width(), area.Height());
    for (IZovGridCtrl* grid : {m_trackGrid, m_summaryGrid})
        if (grid)
            grid->MoveWindow(&area);
    for (int k = 0; k < 5; ++k)
        Place(trackButtons[k], b + trackStep * k, h - 25, width, 22);
    // The summary and stage buttons take the same three places, which works because their tabs are
    // not shown together.
    for (int k = 0; k < 3; ++k) {
        Place(summaryButtons[k], c + otherStep * k, h - 25, width, 22);
        Place(stageButtons[k], c + otherStep * k, h - 25, width, 22);
    }
    Invalidate();
}
