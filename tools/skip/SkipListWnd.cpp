/*
 * Computes omission statistics for one chosen kind of item, shows them as a list or as a
 * distribution, and passes selected items on as a ticket set or as conditions. SelectKind sets the
 * kind and its parameter page, Recompute lets the engine fill m_rows, m_visible and m_gapColumns,
 * and FillGrids hands the results to the two pages. m_visible holds pointers into m_rows, so the
 * two must be renewed together. Keeping, hiding and filtering by name change m_visible alone,
 * which leaves the computed rows available. View choices live in m_view and reach the
 * configuration through StoreView, while Layout places every child window.
 */
#include "tools/skip/SkipListWnd.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IArrange.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConPickWnd.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IKLine.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/Clipboard.h"
#include "platform/Collections.h"
#include "platform/Dc.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "tools/skip/CustomNumbersPage.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipDialogs.h"
#include "platform/TextFit.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr UINT kStatic = 0xFFFF;

// Layout cuts the hint to the lines that fit, so the last lines are the first to disappear in a
// low window and the most useful ones belong at the top.
const char kHint[] =
    "双击列表项可查看详细信息。\r\n单击列表头可进行排序。\r\n按住Ctrl键点击鼠标可进行多选。\r\n"
    "按住Shift键点击鼠标可连续选择。\r\n按Ctrl+C键可以复制列表信息。\r\n在列表中点击右键选择功能菜单\r\n";

// OnInitDialog subclasses these in a loop of six. The export button is left out because it has its
// own control with a drop-down menu.
const UINT kButtonIds[6] = {CSkipListWnd::IDC_COMPUTE,       CSkipListWnd::IDC_TOGGLE,
                            CSkipListWnd::IDC_LIST_SETTINGS, CSkipListWnd::IDC_SEND_NUMBERS,
                            CSkipListWnd::IDC_CLOSE,         CSkipListWnd::IDC_SEND_CONDITIONS};

// Both ranges include their end points. SelectKind uses this to choose the hits page, and
// SendConditions uses it to choose the text format.
bool IsNCodeKind(SkipItemId k) {
    return (k >= SKIP_NCODE_FIRST && k <= SKIP_NCODE_LAST) ||
           (k >= SKIP_TAIL_NCODE_FIRST && k <= SKIP_TAIL_NCODE_LAST);
}

// Wider than the local numberKind in SendConditions: this one also takes in the straight and box
// kinds and the NCode kinds, since MakeTicketSet matches all of them through TicketContains.
bool IsNumberKind(SkipItemId k) {
    return (k >= SKIP_STRAIGHT_SINGLE && k <= SKIP_BOX_TRIPLE) ||
           (k >= SKIP_NUMBER_FIRST && k <= SKIP_NUMBER_LAST) ||
           (k >= SKIP_TAIL_NUMBER_FIRST && k <= SKIP_TAIL_NUMBER_LAST) || IsNCodeKind(k);
}

void ReadBlock(const std::string& path, void* block, size_t size) {
    skip::ReadFilePrefix(path.c_str(), block, size); // a shorter file leaves the rest
}
} // namespace

CSkipFeatureWnd* NewSkipListWnd() {
    return new CSkipListWnd;
}

// The positions are all zero because Layout moves the controls later. The sizes do matter: Layout
// reads them back from the created windows and keeps them for the labels and combos.
const DialogTemplate& CSkipListWnd::Template() {
    static const DialogTemplate tpl{
        IDD,
        "",
        0,
        0,
        600,
        360,
        kStyle,
        0,
        "宋体",
        9,
        {
            {IDC_COMPUTE, "Button", "统计", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_TOGGLE, "Button", "转分布", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_EXPORT, "Button", "导出", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_LIST_SETTINGS, "Button", "列表设置", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_SEND_NUMBERS, "Button", "转缩水", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_SEND_CONDITIONS, "Button", "转条件", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
            {IDC_CLOSE, "Button", "关闭", 0, 0, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_LEFT_LABEL, "Static", "左侧固定列数", 0, 0, 50, 10, 0},
            {IDC_LEFT_FIXED, "ComboBox", "", 0, 0, 36, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
            {IDC_RIGHT_LABEL, "Static", "右侧固定列数", 0, 0, 50, 10, 0},
            {IDC_RIGHT_FIXED, "ComboBox", "", 0, 0, 36, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
            {IDC_RUN_LABEL, "Static", "连续分析期数", 0, 0, 50, 10, 0},
            {IDC_RUN_LENGTH, "ComboBox", "", 0, 0, 36, 160, CBS_DROPDOWNLIST | WS_TABSTOP},
            {IDC_HINT_GROUP, "Button", "提示信息", 0, 0, 120, 60, BS_GROUPBOX},
            {IDC_HINT, "Static", "", 0, 0, 100, 50, 0},
        }};
    return tpl;
}

// The filter is reset here so that it has a defined content even if OnInitDialog finds no stored
// filter file to read over it.
CSkipListWnd::CSkipListWnd() : CSkipFeatureWnd(Template()) {
    ResetIndicatorFilter(m_indicatorFilter);
    m_sortLabel = m_filterLabel = "当前设置：目前没有打开的文件";
}

CSkipListWnd::~CSkipListWnd() = default;

BOOL CSkipListWnd::CreateIn(CWnd* parent) {
    return Create(Template(), parent);
}

// Returns 0 when there is no draw data source, so callers handle "no source" and "no draws" in the
// same way.
int CSkipListWnd::DrawCount() const {
    IDrawData* data = SkipApp().drawData;
    return data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
}

BOOL CSkipListWnd::OnInitDialog() {
    CSkipFeatureWnd::OnInitDialog();
    for (int i = 0; i < 6; ++i)
        m_buttons[i].SubclassDlgItem(kButtonIds[i], this);
    m_export.SubclassDlgItem(IDC_EXPORT, this);
    m_leftFixed.SubclassDlgItem(IDC_LEFT_FIXED, this);
    m_rightFixed.SubclassDlgItem(IDC_RIGHT_FIXED, this);
    m_runLength.SubclassDlgItem(IDC_RUN_LENGTH, this);
    m_hintGroup.SubclassDlgItem(IDC_HINT_GROUP, this);
    // Holds the longest text written here, two digits and the terminator, with room to spare.
    char number[8];
    // Entries go in as 0 to 6 in order, so a combo's selection index equals the column count.
    // OnCommand relies on this when it stores GetCurSel() directly.
    for (int i = 0; i <= 6; ++i) {
        std::snprintf(number, sizeof number, "%d", i);
        m_leftFixed.AddString(number);
        m_rightFixed.AddString(number);
    }
    IConfig* config = SkipApp().config;
    SkipViewSetting stored;
    // The stored block is accepted only if its size is exactly that of the structure. A missing or
    // differently sized one leaves m_view with its own defaults, and two fixed columns on the
    // left.
    if (config && config->GetValue(CFG_SKIP_VIEW_SETTING, &stored, int(sizeof stored)) == int(sizeof stored))
        m_view = stored;
    else
        m_view.leftFixedColumns = 2; // 序号 and 项目名称 stay in view by default
    // These working copies are what the list settings page edits. StoreView writes them back into
    // m_view, so they must be loaded from it before the first StoreView.
    m_sortCode = m_view.distributionSort;
    m_rowsShown = m_view.distributionRows;
    m_kindParam.Clear();
    // The combos end at 6, so a larger stored count selects the last entry. The clamp affects the
    // combo alone and leaves m_view as it was.
    m_leftFixed.SetCurSel(std::min<int>(m_view.leftFixedColumns, 6));
    m_rightFixed.SetCurSel(std::min<int>(m_view.rightFixedColumns, 6));

    // A size message may arrive while the pages are still being created. Layout returns early
    // until both the list page and the settings page exist.
    m_listPage = std::make_unique<CSkipListGridPage>(this);
    m_listPage->Create(CSkipListGridPage::Template(), this);
    m_distributionPage = std::make_unique<CSkipDistributionPage>(this);
    m_distributionPage->Create(CSkipDistributionPage::Template(), this);
    m_listPage->SetColumns(m_view.runLength);
    m_settingsPage = std::make_unique<CSkipSettingsPage>(this);
    m_settingsPage->Create(CSkipSettingsPage::Template(), this);
    // The page is given the addresses of the two fields and shares them with this window, so their
    // values can change whenever it stores its settings.
    m_listSettingsPage = std::make_unique<CListSettingsPage>(this, &m_sortCode, &m_rowsShown);
    m_listSettingsPage->Create(CListSettingsPage::Template(), this);
    // The caption names the view the button leads to, not the one being shown. ToggleMode keeps to
    // the same rule.
    SetDlgItemText(IDC_TOGGLE, DistributionView() ? "转列表" : "转分布");

    if (const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr) {
        // File names are appended directly, so the configured path has to end with its own
        // separator. Sort keys and indicator filter are read as raw blocks, which ties the files
        // to the memory layout of these two members.
        ReadBlock(std::string(temp) + "DefSort.st", m_sortKeys, sizeof m_sortKeys);
        ReadBlock(std::string(temp) + "DefPara.pt", m_indicatorFilter, kIndicatorFilterBytes);
    }
    SetDlgItemText(IDC_HINT, kHint);
    m_export.GetMenu().AppendMenu(MF_STRING, ID_SKIP_EXPORT_XLS, "导出为EXCEL文件");
    m_export.GetMenu().AppendMenu(MF_STRING, ID_SKIP_EXPORT_TXT, "保存为TXT文件");
    m_export.SetDefaultCommand(ID_SKIP_EXPORT_TXT);
    int selected = 0;
    // The entries run from 2 to 20, so the index is the run length minus 2: a stored length of 5
    // selects index 3. OnCommand adds the 2 back.
    for (int n = 2; n <= 20; ++n) {
        std::snprintf(number, sizeof number, "%d", n);
        m_runLength.AddString(number);
        if (n == m_view.runLength)
            selected = n - 2;
    }
    m_runLength.SetCurSel(selected);
    return TRUE;
}

// Destroys the child windows while this window still exists. The kind page object is freed here
// too, while the other page objects stay until their owning pointers go.
void CSkipListWnd::OnDestroy() {
    for (CBaseChildDialog* page : {static_cast<CBaseChildDialog*>(m_kindPage.get()),
                                   static_cast<CBaseChildDialog*>(m_settingsPage.get()),
                                   static_cast<CBaseChildDialog*>(m_listSettingsPage.get()),
                                   static_cast<CBaseChildDialog*>(m_listPage.get()),
                                   static_cast<CBaseChildDialog*>(m_distributionPage.get())})
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
    m_kindPage.reset();
    m_dataFilter.Release();
    CSkipFeatureWnd::OnDestroy();
}

// Copies the sort code and row count into m_view first, because the list settings page changes
// those fields and not m_view. Without a configuration the choices last as long as the window.
void CSkipListWnd::StoreView() {
    m_view.distributionSort = uint8_t(m_sortCode);
    m_view.distributionRows = m_rowsShown;
    if (IConfig* config = SkipApp().config)
        config->SetValue(CFG_SKIP_VIEW_SETTING, int(sizeof m_view), &m_view);
}

// Switches the window to another kind. The old parameter page must go before the new one is made,
// and the new one must exist before Recompute, which asks it to store its controls into
// m_kindParam.
void CSkipListWnd::SelectKind(int kind, FunctionId id) {
    m_functionId = id;
    m_kind = SkipItemId(kind);
    if (m_listPage)
        m_listPage->SetKind(m_kind);
    // Opened before Recompute, which may hand this filter to the engine.
    m_dataFilter.Open(GetSafeHwnd());
    if (m_kindPage && m_kindPage->GetSafeHwnd())
        m_kindPage->DestroyWindow();
    m_kindPage.reset();
    // Each of these pages works on the same m_kindParam, so parameters survive a change of page.
    // Kinds outside the four branches have no page, and m_kindPage stays null.
    if (IsNCodeKind(m_kind)) {
        auto page = std::make_unique<CNCodeHitsPage>(this, &m_kindParam);
        page->Create(CNCodeHitsPage::Template(), this);
        m_kindPage = std::move(page);
    } else if (m_kind == SKIP_CUSTOM_COMBINATION) {
        auto page = std::make_unique<CCustomCombinationPage>(this, &m_kindParam);
        page->Create(CCustomCombinationPage::Template(), this);
        m_kindPage = std::move(page);
    } else if (m_kind == SKIP_CUSTOM_COMPOUND) {
        auto page = std::make_unique<CCustomCompoundPage>(this, &m_kindParam);
        page->Create(CCustomCompoundPage::Template(), this);
        // The page gets the address of the vector, not a copy, so it sees later changes to the
        // shown rows. Code that changes the list must therefore assign into m_visible.
        page->SetListedRows(&m_visible);
        m_kindPage = std::move(page);
    } else if (m_kind == SKIP_CUSTOM_NUMBERS) {
        auto page = std::make_unique<CCustomNumbersPage>(this, &m_kindParam);
        page->Create(CCustomNumbersPage::Template(), this);
        m_kindPage = std::move(page);
    }
    // Runs before the page is shown so that it appears at its final place, and again reserves room
    // according to the new page's size.
    Layout();
    if (m_kindPage)
        m_kindPage->ShowWindow(SW_SHOW);
    // The first results for the new kind are computed without waiting for the user to press the
    // compute button.
    Recompute();
    FillGrids();
}

void CSkipListWnd::RefreshData() {
    Recompute();
    FillGrids();
}

// For box pairs and triples, rows without text are dropped from the shown list. They stay in
// m_rows, so this has to be repeated after each SelectRows, as Recompute and ShowAllItems do.
void CSkipListWnd::RemoveEmptyBoxRows() {
    if (m_kind != SKIP_BOX_PAIR && m_kind != SKIP_BOX_TRIPLE)
        return;
    m_visible.erase(
        std::remove_if(m_visible.begin(), m_visible.end(), [](const SkipRow* r) { return !r->text[0]; }),
        m_visible.end());
}

// Collects settings from the pages, then rebuilds all results from the engine. It does not touch
// the grids, so a caller has to fill them afterwards. With askKindPage false, m_kindParam is used
// as it stands and the kind page is not asked to store its controls.
void CSkipListWnd::Recompute(bool askKindPage) {
    CWaitCursor wait;
    // SendMessage returns after the page has handled the message, so m_kindParam is up to date
    // when Compute reads it below.
    if (askKindPage && m_kindPage && m_kindPage->GetSafeHwnd())
        m_kindPage->SendMessage(WM_SKIP_STOREKINDPARAM, 0, 0);
    // Must come before StoreView, since the page can change m_sortCode and m_rowsShown, which
    // StoreView saves.
    if (DistributionView() && m_listSettingsPage && m_listSettingsPage->GetSafeHwnd())
        m_listSettingsPage->SendMessage(WM_SKIP_STORELISTSETTINGS, 0, 0);
    StoreView();
    m_engine.Reset();
    bool indicatorOn = false, dataFilterOn = false;
    // Each view has its own switch for the data filter. The indicator filter belongs to the list
    // view and stays off in the distribution.
    if (DistributionView())
        dataFilterOn = m_listSettingsPage && m_listSettingsPage->DataFilterOn();
    else if (m_settingsPage) {
        indicatorOn = m_settingsPage->IndicatorOn();
        dataFilterOn = m_settingsPage->DataFilterOn();
    }
    // m_visible points into m_rows, so clearing one without the other would leave dangling
    // pointers. Clearing everything up front also means that a failed step below leaves empty
    // results, not those of the previous kind.
    m_rows.clear();
    m_visible.clear();
    m_series.clear();
    m_gapColumns.clear();
    // A null filter tells the engine that the data filter is switched off. If this step fails, the
    // three that build on it are skipped.
    if (!m_engine.Compute(m_kind, &m_rows, dataFilterOn ? m_dataFilter.Filter() : nullptr, &m_kindParam))
        return;
    if (!m_engine.SelectRows(&m_rows, &m_visible, indicatorOn ? m_indicatorFilter : nullptr, 0))
        return;
    if (!m_engine.CopySeries(&m_series))
        return;
    m_gapColumns = BuildGapColumns(m_series, m_rowsShown);
    // Comes last because it shortens m_visible alone. The series and the gap columns are already
    // complete and are not affected.
    RemoveEmptyBoxRows();
}

// Full refill after a computation: it reports missing history and applies the stored sort.
// RefillAll does neither.
void CSkipListWnd::FillGrids() {
    const int draws = DrawCount();
    // The user is told, but filling goes on, so the grids are brought in line with the results
    // even when there are no draws.
    if (draws == 0)
        skip::Inform(this, "当前没有可用的历史数据");
    if (m_listPage)
        m_listPage->Fill(m_visible, m_view, draws);
    if (m_distributionPage) {
        m_distributionPage->FillLegend(m_visible);
        m_distributionPage->FillDistribution(m_gapColumns, m_sortCode, m_rowsShown, draws);
    }
    // Sorting works on the grid's contents, so it has to follow the Fill above, which puts the
    // rows in anew.
    if (m_settingsPage && m_settingsPage->SortOn() && m_listPage && m_listPage->Grid())
        CSkipEngine::ApplySort(m_listPage->Grid(), m_sortKeys);
}

// Used after keeping, hiding or showing items. The stored sort is not applied, so the list appears
// in the order of m_visible.
void CSkipListWnd::RefillAll() {
    const int draws = DrawCount();
    if (m_listPage)
        m_listPage->Fill(m_visible, m_view, draws);
    if (m_distributionPage) {
        m_distributionPage->FillLegend(m_visible);
        m_distributionPage->FillDistribution(m_gapColumns, m_sortCode, m_rowsShown, draws);
    }
}

// Carries the selection from one view to the other. Names are used for this because an item is a
// row in the list but a column in the distribution, so positions cannot be compared.
void CSkipListWnd::ToggleMode() {
    const int draws = DrawCount();
    if (!DistributionView()) {
        SetDlgItemText(IDC_TOGGLE, "转列表");
        m_view.distributionMode = 1;
        const std::vector<std::string> names =
            m_listPage ? m_listPage->GetSelectedNames() : std::vector<std::string>();
        if (m_distributionPage)
            m_distributionPage->SelectByNames(names, draws);
    } else {
        SetDlgItemText(IDC_TOGGLE, "转分布");
        m_view.distributionMode = 0;
        const std::vector<std::string> names =
            m_distributionPage ? m_distributionPage->GetSelectedNames(draws) : std::vector<std::string>();
        if (m_listPage)
            m_listPage->SelectByNames(names, draws);
    }
    // Saves the new mode at once, and Layout then swaps the pages and the controls that belong to
    // each view.
    StoreView();
    Layout();
}

// Gives the selected items of whichever view is active, in selection order. An empty result covers
// both a missing grid and a selection without usable items.
std::vector<int> CSkipListWnd::SelectedItems() {
    std::vector<int> items;
    IZovGridCtrl* grid = DistributionView()
                             ? (m_distributionPage ? m_distributionPage->Distribution() : nullptr)
                             : (m_listPage ? m_listPage->Grid() : nullptr);
    if (!grid)
        return items;
    for (int i = 0; i < grid->GetSelectionCount(); ++i) {
        const int at = grid->GetSelection(nullptr, i);
        // The distribution's first column numbers the omissions: a click there selects no item.
        if (at < (DistributionView() ? 1 : 0))
            continue;
        // The item is stored as column data in the distribution and as row data in the list.
        // Values outside m_rows are dropped here, which lets MakeTicketSet and SendConditions use
        // an item as an index without a check of their own.
        const int item = DistributionView() ? grid->GetColumnData(at) : grid->GetRowData(at);
        if (item >= 0 && size_t(item) < m_rows.size())
            items.push_back(item);
    }
    return items;
}

// The outer loop runs over the selection, so the kept rows follow the order of selection and not
// that of m_rows. With nothing selected the list stays as it is.
void CSkipListWnd::KeepSelected() {
    const std::vector<int> items = SelectedItems();
    if (items.empty())
        return;
    std::vector<const SkipRow*> kept;
    for (int item : items)
        for (const SkipRow& r : m_rows)
            if (r.itemIndex == item) {
                // Stores a pointer into m_rows, which stays valid until the next Recompute clears
                // that vector.
                kept.push_back(&r);
                break;
            }
    m_visible = std::move(kept);
    RefillAll();
}

// Removes rows from m_visible in place and keeps the order of the others. m_rows is untouched, so
// ShowAllItems can bring the hidden rows back.
void CSkipListWnd::HideSelected() {
    const std::vector<int> items = SelectedItems();
    if (items.empty())
        return;
    m_visible.erase(std::remove_if(m_visible.begin(), m_visible.end(),
                                   [&](const SkipRow* r) {
                                       return std::find(items.begin(), items.end(), r->itemIndex) !=
                                              items.end();
                                   }),
                    m_visible.end());
    RefillAll();
}

// Rebuilds the shown list from the rows already computed, with no indicator filter. This undoes
// keeping, hiding and name filtering without another computation, even if the indicator filter is
// switched on.
void CSkipListWnd::ShowAllItems() {
    m_visible.clear();
    if (m_engine.SelectRows(&m_rows, &m_visible, nullptr, 0))
        RemoveEmptyBoxRows();
    RefillAll();
}

void CSkipListWnd::CopySelection() {
    const std::vector<int> items = SelectedItems();
    if (items.empty())
        return;
    // Copies the item names only, one to a line with a CR LF ending, in selection order.
    std::string text;
    for (int item : items)
        for (const SkipRow& r : m_rows)
            if (r.itemIndex == item) {
                text += r.text;
                text += "\r\n";
                break;
            }
    if (!::OpenClipboard(GetSafeHwnd())) {
        skip::Inform(this, "拷贝到剪贴板操作失败!");
        return;
    }
    // The clipboard requires movable memory, and CF_TEXT ends at a zero byte, hence the extra
    // byte. Once SetClipboardData succeeds the system owns the block, so it must not be freed
    // here.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
    if (memory) {
        if (void* p = ::GlobalLock(memory)) {
            std::memcpy(p, text.c_str(), text.size() + 1);
            ::GlobalUnlock(memory);
        }
        ::EmptyClipboard();
        ::SetClipboardData(CF_TEXT, memory);
    }
    ::CloseClipboard();
}

// Builds the suggested file name from the issue label and the caption of the second column. An
// empty result means there are no draws, and ExportGrid takes it as nothing to export.
std::string CSkipListWnd::ExportName() const {
    if (DrawCount() == 0)
        return "";
    // In the distribution the caption comes from the legend grid, while ExportGrid writes out the
    // distribution grid itself.
    IZovGridCtrl* grid = DistributionView() ? (m_distributionPage ? m_distributionPage->Legend() : nullptr)
                                            : (m_listPage ? m_listPage->Grid() : nullptr);
    // Column 1 exists only if there are at least two columns. Otherwise the name ends after the
    // underscore.
    const char* caption = grid && grid->GetColumnCount() > 1 ? grid->GetColumnName(1) : nullptr;
    char name[256];
    std::snprintf(name, sizeof name, DistributionView() ? "%s遗漏分布_%s" : "%s遗漏列表_%s",
                  skip::IssueLabel(), caption ? caption : "");
    return name;
}

void CSkipListWnd::ExportGrid(UINT command) {
    const std::string name = ExportName();
    if (name.empty()) {
        skip::Inform(this, "当前列表没有数据可导出");
        return;
    }
    IZovGridCtrl* grid = DistributionView()
                             ? (m_distributionPage ? m_distributionPage->Distribution() : nullptr)
                             : (m_listPage ? m_listPage->Grid() : nullptr);
    if (grid)
        grid->ExportToFile(name.c_str(), command == ID_SKIP_EXPORT_XLS ? "xls" : "txt");
}

// Opens the omission chart for one item. With several selected, the first one counts.
void CSkipListWnd::ShowItemDetails() {
    int item = -1;
    if (DistributionView()) {
        const std::vector<int> items = SelectedItems();
        if (items.empty())
            return;
        item = items.front();
    } else {
        IZovGridCtrl* g = m_listPage ? m_listPage->Grid() : nullptr;
        if (!g || g->GetSelectionCount() == 0)
            return;
        // This value has not passed through the range check of SelectedItems, so the tests below
        // for a negative item, a failed AppendSeries and an unknown row matter here.
        item = g->GetRowData(g->GetSelection(nullptr, 0));
    }
    if (item < 0)
        return;
    HitSeries series;
    if (!m_engine.AppendSeries(item, &series))
        return;
    const SkipRow* row = nullptr;
    for (const SkipRow& r : m_rows)
        if (r.itemIndex == item)
            row = &r;
    if (!row)
        return;
    char title[200];
    std::snprintf(title, sizeof title, "%s【%s】遗漏项详细信息", row->kindName, row->text);
    ShowOmissionChart(title, series);
}

void CSkipListWnd::FilterByName() {
    CNameFilterDlg dialog(this, m_engine.valueNames);
    if (dialog.DoModal() != IDOK)
        return;
    ApplyFilterByName(dialog.Result());
}

// Works on m_visible as it stands, so a filter applies on top of rows already kept or hidden. Kept
// apart from the dialog so that a ready NameFilter can be applied without asking the user.
void CSkipListWnd::ApplyFilterByName(const NameFilter& filter) {
    ApplyNameFilter(&m_visible, filter, m_engine.valueNames);
    FillGrids();
}

// Starts from the full set of tickets, marks those that match none of the selected rows, and
// removes the marked ones at the end. Returns null on failure. Otherwise the caller owns the set
// and has to release it or pass it on.
ICodeData* CSkipListWnd::MakeTicketSet(const std::vector<int>& items) {
    CSkipApp& app = SkipApp();
    auto* set = static_cast<ICodeData*>(skip::CreateComponent("ZovCode.dll", "ICodeData"));
    if (!set)
        return nullptr;
    set->Initialize(app.host);
    const void* mode = app.drawData ? app.drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
    // The set has been created by now, so this and each later failure must release it before
    // returning null.
    if (!set->Create(0, 0, 0, mode) || set->MakeAll(0) <= 0) {
        skip::ReleaseComponent(set);
        return nullptr;
    }
    uint8_t rule[NCODE_RULE_SIZE] = {};
    // The hit rule is read again so that matching uses the currently stored one. This updates the
    // shared m_kindParam, not a local copy. A block of the wrong size is ignored.
    if (app.config && app.config->GetValue(CFG_NCODE_HIT_RULE, rule, NCODE_RULE_SIZE) == NCODE_RULE_SIZE)
        m_kindParam.SetRule(rule);
    const int family = app.drawData ? app.drawData->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    const int count = set->GetCount();
    const int mainCount = set->GetMainCount();
    std::vector<const SkipRow*> rows;
    // Uses each item as an index into m_rows, which is why the items must come from SelectedItems
    // and m_rows must not be recomputed in between.
    for (int item : items)
        rows.push_back(&m_rows[size_t(item)]);

    // These kinds are decided ticket by ticket from the numbers themselves. One matching row is
    // enough to keep a ticket.
    if (IsNumberKind(m_kind) || m_kind == SKIP_CUSTOM_COMPOUND || m_kind == SKIP_CUSTOM_NUMBERS) {
        TicketMatchContext ctx{m_kind, family, &m_kindParam};
        for (int i = 0; i < count; ++i) {
            const uint8_t* numbers = set->GetRecord(i, nullptr);
            // The ticket's index is looked up for kinds from SKIP_CUSTOM_COMBINATION upwards. The
            // others get -1 in its place.
            const int number = m_kind >= SKIP_CUSTOM_COMBINATION ? set->GetIndex(i, nullptr) : -1;
            bool contained = false;
            for (const SkipRow* r : rows)
                if (TicketContains(ctx, *r, r->itemNumber, numbers, mainCount, number)) {
                    contained = true;
                    break;
                }
            // Marking does not remove anything yet, so the indexes and the count taken before the
            // loop stay valid throughout.
            if (!contained)
                set->MarkRecord(i);
        }
    } else if (m_kind == SKIP_CUSTOM_COMBINATION) {
        // Evaluates each value from 0 to 999 once and looks the answer up per ticket afterwards,
        // so the parser runs per value and not per ticket.
        bool wanted[1000] = {};
        for (int v = 0; v < 1000; ++v) {
            // Splits the value into its three digits: 527 gives 5, 2 and 7, and 7 gives 0, 0 and
            // 7.
            const uint8_t digits[3] = {uint8_t(v / 100), uint8_t(v / 10 % 10), uint8_t(v % 10)};
            // The analysers are shared state that the parser evaluates against, so they must be
            // set for this value before CombinationPasses is called.
            skip::SetAnalysers(digits);
            for (const SkipRow* r : rows) {
                // For this kind the row's item number is a position in m_kindParam.combinations. A
                // position past the end matches nothing.
                const size_t at = size_t(r->itemNumber);
                if (app.parser && at < m_kindParam.combinations.size() &&
                    CombinationPasses(app.parser, m_kindParam.combinations[at])) {
                    wanted[v] = true;
                    break;
                }
            }
        }
        for (int i = 0; i < count; ++i) {
            // A ticket whose index lies outside 0 to 999 has no entry in the table and is removed.
            const int v = set->GetIndex(i, nullptr);
            if (v < 0 || v >= 1000 || !wanted[v])
                set->MarkRecord(i);
        }
    } else {
        // The remaining kinds are ordinary conditions. The upper 16 bits of the kind name the
        // catalogue to search: a kind of 0x00120034 would give 0x12.
        const int fcid = int(m_kind >> 16);
        ConditionDescriptor* descriptor = nullptr;
        void* object = nullptr;
        if (!app.config || !app.config->FindCatalogueItem(fcid, int(m_kind), nullptr, &descriptor) ||
            !descriptor) {
            skip::ReleaseComponent(set);
            return nullptr;
        }
        ComponentKey key = descriptor->key;
        if (!app.host || app.host->CreateInstance(&key, &object) != 1 || !object) {
            skip::ReleaseComponent(set);
            return nullptr;
        }
        auto* condition = static_cast<ICondition*>(object);
        // From here on two components are held, so a failure has to release both.
        if (!condition->Initialize(app.host, fcid)) {
            skip::ReleaseComponent(condition);
            skip::ReleaseComponent(set);
            return nullptr;
        }
        for (int i = 0; i < count; ++i) {
            // The condition takes its input from the shared analysers, so each ticket must be
            // loaded before GetValue. The ticket stays if the result equals the item number of any
            // selected row.
            skip::SetAnalysers(set->GetRecord(i, nullptr));
            const int value = condition->GetValue(m_kind, -1);
            bool contained = false;
            for (const SkipRow* r : rows)
                contained = contained || r->itemNumber == value;
            if (!contained)
                set->MarkRecord(i);
        }
        skip::ReleaseComponent(condition);
    }
    set->RemoveMarked(nullptr);
    return set;
}

// Turns the selection into a ticket set and hands it to the frame, which is two levels up: the
// parent's parent.
void CSkipListWnd::SendNumbers() {
    CWaitCursor wait;
    std::vector<int> items = SelectedItems();
    if (items.empty()) {
        skip::Inform(this, "没有选择有效的数据，请选择一些数据行");
        return;
    }
    ICodeData* set = MakeTicketSet(items);
    if (!set)
        return;
    CWnd* parent = GetParent();
    CWnd* frame = parent ? parent->GetParent() : nullptr;
    // With no receiver the set still belongs to this function, so it is released here.
    if (!frame) {
        skip::ReleaseComponent(set);
        return;
    }
    // The message is posted, so this function returns before it is handled. The set therefore
    // travels as a handle and is not released here.
    frame->PostMessage(WM_FUNCWND_SENDCODES, CODESRC_SKIP, OpenCodeSetHandle(set));
}

// Adds the selection to a condition window, either as one condition for all items or as one for
// each item. A given target takes precedence. Without one, the host is asked for its own window.
void CSkipListWnd::SendConditions(UINT command, IConPickWnd* target) {
    CWaitCursor wait;
    // The command holds two choices: keep or drop, passed on as 1 or 0, and one joined condition
    // or one per item.
    const int keep = command == ID_SKIP_KEEP_SINGLE || command == ID_SKIP_KEEP_EACH ? 1 : 0;
    const bool single = command == ID_SKIP_KEEP_SINGLE || command == ID_SKIP_DROP_SINGLE;
    const std::vector<int> items = SelectedItems();
    if (items.empty()) {
        skip::Inform(this, "没有选择有效的数据，请选择一些数据行");
        return;
    }
    IConPickWnd* pick = target;
    if (!pick && SkipApp().host)
        pick = static_cast<IConPickWnd*>(SkipApp().host->GetInterface(HOST_SVC_CONPICKWND));
    if (!pick)
        return;
    const SkipItemId k = m_kind;
    // The kind decides how an item is described: straight and box kinds by their text, number
    // kinds by text and count, NCode kinds by text and digit list, and the others by their numeric
    // value.
    const bool straightBox = k >= SKIP_STRAIGHT_SINGLE && k <= SKIP_BOX_TRIPLE;
    const bool numberKind = (k >= SKIP_NUMBER_FIRST && k <= SKIP_NUMBER_LAST) ||
                            (k >= SKIP_TAIL_NUMBER_FIRST && k <= SKIP_TAIL_NUMBER_LAST);
    const int code = int(k);
    if (single) {
        if (straightBox) {
            // Joins the names with a space after each: items named 123 and 456 give "123 456 ".
            std::string text;
            for (int item : items)
                text += std::string(m_rows[size_t(item)].text) + " ";
            pick->AddPickedCondition(code, keep, nullptr, text.c_str(), 0, 0);
        } else if (!numberKind && !IsNCodeKind(k)) {
            CUIntArray values;
            for (int item : items)
                values.Add(UINT(m_rows[size_t(item)].itemNumber));
            pick->AddPickedCondition(code, keep, &values, nullptr, 0, 0);
        }
        // Number and NCode kinds reach this point without adding anything, since their conditions
        // are built per item below.
        return;
    }
    for (int item : items) {
        const SkipRow& r = m_rows[size_t(item)];
        char text[160];
        if (straightBox) {
            std::snprintf(text, sizeof text, "%s ", r.text);
            pick->AddPickedCondition(code, keep, nullptr, text, 0, 0);
        } else if (numberKind) {
            // Each of the two ranges has its own base. Comparing with SKIP_NUMBER_LAST is enough
            // to tell them apart because numberKind has already confined k to these ranges,
            // provided the tail range lies above the other.
            const int n = k <= SKIP_NUMBER_LAST ? int(k) - 4144 : int(k) - 4160;
            std::snprintf(text, sizeof text, "%s=%d", r.text, n);
            pick->AddPickedCondition(code, keep, nullptr, text, 1, 0);
        } else if (IsNCodeKind(k)) {
            // Lists the hit counts that are switched on: with entries 0, 3 and 7 set to 1 the
            // digits are "037", and an item named A becomes "A=037" followed by the counting rule
            // in brackets.
            std::string digits;
            for (int j = 0; j < 10; ++j)
                if (m_kindParam.hitCounts[j] == 1)
                    digits += char('0' + j);
            std::snprintf(text, sizeof text, "%s=%s (%s)", r.text, digits.c_str(),
                          m_kindParam.countOnce == 1 ? "重复数字算一个" : "重复数字算多个");
            pick->AddPickedCondition(code, keep, nullptr, text, m_kindParam.countOnce, 0);
        } else {
            CUIntArray values;
            values.Add(UINT(r.itemNumber));
            pick->AddPickedCondition(code, keep, &values, nullptr, 0, 0);
        }
    }
}

// Lets the user choose which items appear. The dialog stores the choice under CFG_OMISSION_ITEMS,
// and a result other than 1 leaves the list as it was.
void CSkipListWnd::ListSettings() {
    auto* arrange = static_cast<IArrange*>(skip::CreateComponent("ZovOther.dll", "IArrange"));
    if (!arrange)
        return;
    arrange->Initialize(SkipApp().host, GetSafeHwnd());
    arrange->SetTitle("遗漏列表显示设置");
    arrange->SetAreaCaptions("显示的列表项", "");
    arrange->SetSettingsId(CFG_OMISSION_ITEMS);
    if (arrange->DoModal(3) == 1) {
        CWaitCursor wait;
        // Recompute has to come first, because Fill shows m_visible and the old pointers are gone
        // once the rows are rebuilt. The columns are then set before they are filled.
        Recompute();
        if (m_listPage) {
            m_listPage->SetColumns(m_view.runLength);
            m_listPage->Fill(m_visible, m_view, DrawCount());
        }
    }
    skip::ReleaseComponent(arrange);
}

// A confirmed dialog sorts the list at once, without asking whether the sort switch is on.
// FillGrids does ask before sorting again.
void CSkipListWnd::SortSettings() {
    CAdvancedSortDlg dialog(this, m_listPage ? m_listPage->Grid() : nullptr, m_sortLabel.c_str(), m_sortKeys);
    if (dialog.DoModal() != IDOK)
        return;
    m_sortLabel = dialog.Label();
    std::memcpy(m_sortKeys, dialog.Keys(), sizeof m_sortKeys);
    if (m_listPage && m_listPage->Grid())
        CSkipEngine::ApplySort(m_listPage->Grid(), m_sortKeys);
}

// The new filter is stored in any case, but Recompute applies it only while the indicator switch
// is on in the list view.
void CSkipListWnd::IndicatorSettings() {
    CIndicatorFilterDlg dialog(this, m_indicatorFilter, m_filterLabel.c_str());
    if (dialog.DoModal() != IDOK)
        return;
    std::memcpy(m_indicatorFilter, dialog.Filter(), kIndicatorFilterBytes);
    m_filterLabel = dialog.Label();
    Recompute();
    FillGrids();
}

// The window's rectangle in screen coordinates is passed to the settings dialog. If EditSettings
// returns false, nothing is recomputed.
void CSkipListWnd::DataFilterSettings() {
    CRect rect;
    GetWindowRect(&rect);
    if (!m_dataFilter.EditSettings(&rect))
        return;
    Recompute();
    FillGrids();
}

// Buttons, menu items and the settings page's buttons all arrive here. Handled commands return
// TRUE, and the rest go to the base class.
BOOL CSkipListWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id) {
    case IDC_COMPUTE:
        Recompute();
        FillGrids();
        return TRUE;
    case IDC_TOGGLE:
    case ID_SKIP_TOGGLE_VIEW:
        ToggleMode();
        return TRUE;
    case IDC_LIST_SETTINGS:
        ListSettings();
        return TRUE;
    case IDC_CLOSE:
    case ID_SKIP_CLOSE:
        // The close request is posted, so this handler has returned before the parent acts on it.
        // The function id tells the parent which window is meant.
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_FUNCWND_CLOSE, WPARAM(m_functionId), 0);
        return TRUE;
    case IDC_LEFT_FIXED:
    case IDC_RIGHT_FIXED:
        // Combos send other notifications as well, such as opening and closing the list. Only a
        // changed selection has an effect, though all of them count as handled. No selection gives
        // -1, which is stored as 0 columns.
        if (code == CBN_SELCHANGE) {
            (id == IDC_LEFT_FIXED ? m_view.leftFixedColumns : m_view.rightFixedColumns) =
                uint8_t(std::max(0, (id == IDC_LEFT_FIXED ? m_leftFixed : m_rightFixed).GetCurSel()));
            StoreView();
            if (m_listPage)
                m_listPage->Fill(m_visible, m_view, DrawCount());
        }
        return TRUE;
    case IDC_RUN_LENGTH:
        if (code == CBN_SELCHANGE) {
            // The first entry stands for 2, so index 3 gives 5. No selection is treated as the
            // first entry.
            m_view.runLength = uint8_t(std::max(0, m_runLength.GetCurSel()) + 2);
            StoreView();
            CWaitCursor wait;
            // A new run length changes the list's columns as well as its rows, so both are
            // renewed, with the rows computed first.
            Recompute();
            if (m_listPage) {
                m_listPage->SetColumns(m_view.runLength);
                m_listPage->Fill(m_visible, m_view, DrawCount());
            }
        }
        return TRUE;
    case IDC_SEND_NUMBERS:
    case ID_SKIP_SEND_NUMBERS:
        SendNumbers();
        return TRUE;
    case IDC_SEND_CONDITIONS:
        // The button stands for dropping with one condition per item. The menu commands further
        // down offer all four combinations.
        SendConditions(ID_SKIP_DROP_EACH);
        return TRUE;
    case CSkipSettingsPage::IDC_SORT_SETTINGS:
        SortSettings();
        return TRUE;
    case CSkipSettingsPage::IDC_INDICATOR_SETTINGS:
        IndicatorSettings();
        return TRUE;
    case CSkipSettingsPage::IDC_FILTER_SETTINGS:
        DataFilterSettings();
        return TRUE;
    case ID_SKIP_KEEP_SELECTED:
        KeepSelected();
        return TRUE;
    case ID_SKIP_HIDE_SELECTED:
        HideSelected();
        return TRUE;
    case ID_SKIP_SHOW_ALL:
        ShowAllItems();
        return TRUE;
    case ID_SKIP_FILTER_BY_NAME:
        FilterByName();
        return TRUE;
    case ID_SKIP_COPY:
        CopySelection();
        return TRUE;
    case ID_SKIP_KEEP_SINGLE:
    case ID_SKIP_KEEP_EACH:
    case ID_SKIP_DROP_SINGLE:
    case ID_SKIP_DROP_EACH:
        SendConditions(id);
        return TRUE;
    case ID_SKIP_EXPORT_XLS:
    case ID_SKIP_EXPORT_TXT:
        ExportGrid(id);
        return TRUE;
    default:
        return CSkipFeatureWnd::OnCommand(wParam, lParam);
    }
}

LRESULT CSkipListWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SKIP_RECOMPUTE) {
        // Passes false so that the kind page is not asked to store its controls. The parameters
        // already in m_kindParam are used.
        Recompute(false);
        FillGrids();
        return 1;
    }
    if (message == WM_SKIP_LISTSORTCHANGED) {
        // The page must store its settings first, since FillDistribution takes the sort code and
        // row count from the shared fields. The gap columns are reused without another
        // computation.
        if (m_listSettingsPage && m_listSettingsPage->GetSafeHwnd())
            m_listSettingsPage->SendMessage(WM_SKIP_STORELISTSETTINGS, 0, 0);
        if (m_distributionPage)
            m_distributionPage->FillDistribution(m_gapColumns, m_sortCode, m_rowsShown, DrawCount());
        StoreView();
        return 1;
    }
    return CSkipFeatureWnd::WindowProc(message, wParam, lParam);
}

HBRUSH CSkipListWnd::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The base class goes first because it may set colours on the same device context, and the
    // hint's text colour has to be the last one set.
    HBRUSH brush = CSkipFeatureWnd::OnCtlColor(dc, control, ctlColor);
    if (control && control->GetDlgCtrlID() == int(IDC_HINT))
        dc->SetTextColor(0xFF4E3C); // the hint in blue, RGB(60, 78, 255)
    return brush;
}

// Size messages can arrive before OnInitDialog has created the pages, hence the test.
void CSkipListWnd::OnSize(UINT type, int cx, int cy) {
    CSkipFeatureWnd::OnSize(type, cx, cy);
    if (m_listPage)
        Layout();
}

// Places everything from the current client size: the grids on top, and below them the kind page,
// the settings page, the combos, the buttons and, if there is room, the hint. It has to run after
// each change of size, view or kind page.
void CSkipListWnd::Layout() {
    if (!GetSafeHwnd() || !m_listPage || !m_settingsPage)
        return;
    const bool distribution = DistributionView();
    auto show = [](CWnd* w, bool on) {
        if (w && w->GetSafeHwnd())
            w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    // List and distribution share the same place, as do their settings pages, so just one of each
    // pair may be visible.
    show(m_listPage.get(), !distribution);
    show(m_settingsPage.get(), !distribution);
    show(m_distributionPage.get(), distribution);
    show(m_listSettingsPage.get(), distribution);
    // Fixed columns belong to the list, so these controls disappear in the distribution. The run
    // length combo stays visible in both views.
    for (UINT id : {UINT(IDC_LEFT_FIXED), UINT(IDC_RIGHT_FIXED), UINT(IDC_LEFT_LABEL), UINT(IDC_RIGHT_LABEL)})
        show(GetDlgItem(id), !distribution);
    show(GetDlgItem(IDC_SEND_CONDITIONS), false);

    CRect client;
    GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    // Without a kind page the rectangle stays empty, so its width and height count as 0 in all
    // sums below.
    CRect kindRect(0, 0, 0, 0), settingsRect;
    if (m_kindPage && m_kindPage->GetSafeHwnd())
        m_kindPage->GetWindowRect(&kindRect);
    m_settingsPage->GetWindowRect(&settingsRect);
    const int kindW = kindRect.Width(), kindH = kindRect.Height();
    CRect listSettingsRect;
    m_listSettingsPage->GetWindowRect(&listSettingsRect);
    // The width of the visible settings page decides where the combos start, which is why the two
    // views can be laid out differently.
    const CRect& pageRect = distribution ? listSettingsRect : settingsRect;
    // The bottom area holds the three labelled combos (the lowest at B + 51) and the hint's lines.
    CRect comboRect(0, 0, 0, 21);
    if (CWnd* combo = GetDlgItem(IDC_RIGHT_FIXED))
        combo->GetWindowRect(&comboRect);
    const int combosBottom = 51 + int(comboRect.Height());
    CRect closeRect(0, 0, 60, 21);
    if (CWnd* close = GetDlgItem(IDC_CLOSE))
        close->GetWindowRect(&closeRect);
    const int h = closeRect.Height();
    // The buttons stand right of the three labelled combos, which would otherwise cover them.
    // Where a wide kind page leaves them no room there, they go below the combos; where even that
    // has no room, the kind page takes a row of its own above the settings. The bottom area grows
    // to hold what it holds.
    constexpr int kCombosWidth = 170, kNarrowestButton = 40;
    // Three buttons of at least 40 need 120, plus 15 for gaps and margin, so they fit if x0 is at
    // most W - 135.
    const auto buttonsFit = [&](int x0) { return (W - x0 - 15) / 3 >= kNarrowestButton; };
    int X = kindW + pageRect.Width();
    bool stacked = false;
    // With a kind page 300 wide, a settings page 200 wide and W at 600, X is 500: buttons to the
    // right would start at 685, and the combos alone would end at 670. So the kind page is
    // stacked, X becomes 200, and the buttons fit to the right from 385.
    if (kindW > 0 && !buttonsFit(X + kCombosWidth + 15) && !(X + kCombosWidth <= W && buttonsFit(X + 15))) {
        stacked = true;
        X = pageRect.Width();
    }
    const bool buttonsBelow = !buttonsFit(X + kCombosWidth + 15);
    // For controls 21 high, combosBottom is 72: the row needs at least 77 with the buttons on the
    // right, and 72 + 5 + 42 + 10 = 129 with them below. A higher settings page raises it further.
    const int lower = std::max(
        {int(pageRect.Height()), combosBottom + 5, buttonsBelow ? combosBottom + 5 + 2 * h + 10 : 0});
    // P is the height of the whole bottom area. When stacked it is the kind page, a gap of 5 and
    // the lower row. Otherwise the two stand side by side and the higher one counts.
    const int P = stacked ? kindH + 5 + lower : std::max(kindH, lower);
    // B: the top of the row of the settings, the combos and the buttons.
    const int B = H - (stacked ? lower : P);
    // The grid ends at H - P - 10 and the kind page starts at H - P - 5, which leaves a gap of 5.
    // Both grid pages are moved, so the hidden one is already in place when the view is toggled.
    m_listPage->MoveWindow(5, 5, W - 10, H - P - 15);
    m_distributionPage->MoveWindow(5, 5, W - 10, H - P - 15);
    if (m_kindPage && m_kindPage->GetSafeHwnd())
        m_kindPage->MoveWindow(5, H - P - 5, kindW, stacked ? kindH : P);
    const int pageX = m_kindPage && !stacked ? kindW + 10 : 5;
    const int pageH = stacked ? lower : P;
    // Each settings page keeps its own width so that none of its controls is cut off.
    m_settingsPage->MoveWindow(pageX, B - 5, settingsRect.Width(), pageH);
    m_listSettingsPage->MoveWindow(pageX, B - 5, listSettingsRect.Width(), pageH);
    // Moves a control but keeps its size. An id without a window is skipped.
    auto place = [this](UINT id, int x, int y) {
        if (CWnd* w = GetDlgItem(id)) {
            CRect r;
            w->GetWindowRect(&r);
            w->MoveWindow(x, y, r.Width(), r.Height());
        }
    };
    place(IDC_RUN_LABEL, X + 35, B + 5);
    place(IDC_RUN_LENGTH, X + 120, B + 1);
    place(IDC_LEFT_LABEL, X + 35, B + 30);
    place(IDC_LEFT_FIXED, X + 120, B + 26);
    place(IDC_RIGHT_LABEL, X + 35, B + 55);
    place(IDC_RIGHT_FIXED, X + 120, B + 51);
    const UINT rows[2][3] = {{IDC_COMPUTE, IDC_TOGGLE, IDC_EXPORT},
                             {IDC_LIST_SETTINGS, IDC_SEND_NUMBERS, IDC_CLOSE}};
    // Starting here, two rows of height h with a gap of 5 end at H - 5. The height reserved in
    // lower keeps this start under the combos when the buttons stand below them.
    const int x0 = buttonsBelow ? X + 15 : X + kCombosWidth + 15, y0 = H - 2 * h - 10;
    // Buttons share the free width but grow to 60 at most. In a very narrow window the width
    // becomes 0, never negative.
    const int M = std::max(0, std::min(60, (W - x0 - 15) / 3));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            if (CWnd* w = GetDlgItem(rows[r][c]))
                w->MoveWindow(x0 + c * (M + 5), y0 + r * (h + 5), M, h);
    // The hint starts right of both the combos and the buttons. With X at 200 and x0 at 385, full
    // buttons end at 575, so the hint starts at 600 and needs W to be at least 850.
    const int hintX = std::max(X + kCombosWidth, x0 + 3 * M + 10) + 25;
    const bool hintShown = W >= hintX + 250;
    show(GetDlgItem(IDC_HINT_GROUP), hintShown);
    show(GetDlgItem(IDC_HINT), hintShown);
    if (hintShown) {
        if (CWnd* g = GetDlgItem(IDC_HINT_GROUP))
            g->MoveWindow(hintX, B, 250, H - B - 5);
        if (CWnd* t = GetDlgItem(IDC_HINT)) {
            // Whole lines only: the lines that do not fit are left out rather than cut across.
            const int line = std::max(1, TextLineHeight(t));
            // Integer division rounds down to whole lines: with 70 pixels free and lines of 12,
            // the height is 60, or five lines. At least one line is kept however low the area is.
            t->MoveWindow(hintX + 10, B + 20, 200, std::max(line, (H - B - 30) / line * line));
        }
    }
    // Controls have moved across the window's own background, so all of it is repainted.
    Invalidate();
}
