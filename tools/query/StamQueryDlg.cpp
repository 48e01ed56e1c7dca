/*
 * Searches the draw history for a sequence of condition values and lets the user step through the
 * hits in a grid of draws. A search starts from selected grid rows through the context menu, or
 * from the custom or advanced dialog, which report back by posted messages while the frame is
 * disabled. These paths fill m_results with starting draw indices and a common length, and
 * FinishQuery then marks the rows and selects the last hit. Rebuilding the table discards the
 * results, so later rebuilds also make the custom dialog forget its last query.
 */
#include "tools/query/StamQueryDlg.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionGraph.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include <algorithm>
#include <cstring>

namespace {
struct ButtonRow {
    UINT id;
    const char* caption;
};
// The order is shared with m_buttons: entry i is created by Template() and subclassed as
// m_buttons[i]. The count 11 is repeated in OnInitDialog and must change along with the table.
const ButtonRow kButtons[11] = {
    {CStamQueryDlg::IDC_CUSTOM, "自定义查询"},
    {CStamQueryDlg::IDC_ADVANCED, "高级查询"},
    {IDC_QUERY_FIRST, "最上"},
    {IDC_QUERY_PREVIOUS, "上一个"},
    {IDC_QUERY_NEXT, "下一个"},
    {IDC_QUERY_LAST, "最下"},
    {CStamQueryDlg::IDC_FOLLOW, "跟随信息"},
    {IDC_QUERY_OMISSION, "遗漏信息"},
    {IDC_QUERY_OPTIONS, "选项"},
    {IDC_QUERY_EXPORT, "导出"},
    {CStamQueryDlg::IDC_RESET, "重置"},
};
// Meant for fixed 32-byte fields that may lack a terminator; a shorter source would be read past
// its end.
CString Text32(const char* text) {
    char buf[33] = {};
    std::memcpy(buf, text, 32);
    return buf;
}
bool Offered(BYTE flags) {
    return (flags & (CATALOGUE_NOT_HISTORY | CATALOGUE_HIDE_GRAPH)) == 0;
}
void Place(CWnd* owner, UINT id, int x, int y, int cx, int cy) {
    if (CWnd* w = owner->GetDlgItem(id))
        w->MoveWindow(x, y, cx, cy, TRUE);
}
} // namespace

// Positions are left at 0 because OnSize places the controls. The sizes matter: OnSize takes the
// button height and the two button widths from the created windows.
const DialogTemplate& CStamQueryDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 500, 320, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
        for (const ButtonRow& b : kButtons)
            d.items.push_back({b.id, "Button", b.caption, 0, 0,
                               short(b.id == IDC_CUSTOM || b.id == IDC_ADVANCED ? 50 : 40), 14,
                               BS_PUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDC_QUERY_INFO, "Static", "查询信息：尚未进行特征串查询。", 0, 0, 300, 10, 0});
        d.items.push_back(
            {IDC_HINT, "Static",
             "提示：按住Ctrl或Shift键并点击鼠标可以进行多行选择；选中后点右键可以对已选择开奖号码的特"
             "征串指标进行查询。",
             0, 0, 400, 10, 0});
        return d;
    }();
    return t;
}

CStamQueryDlg::CStamQueryDlg(CWnd* parent, FunctionId id, IParse* parse)
    : CQueryWindow(Template(), parent, id, parse) {}

CStamQueryDlg::~CStamQueryDlg() = default;

// The grid and the column order must exist before Rebuild, which fills the grid from that order.
BOOL CStamQueryDlg::OnInitDialog() {
    CQueryWindow::OnInitDialog();
    for (int i = 0; i < 11; ++i)
        m_buttons[i].SubclassDlgItem(kButtons[i].id, this);
    CQueryApp& app = QueryApp();
    m_drawValues.assign(size_t(app.DrawCount()), 0);
    m_results.options = ReadQueryOptions();
    const RECT empty = {0, 0, 0, 0};
    m_grid = static_cast<IZovGridCtrl*>(app.Create("ZovGrid.dll", "IZovGridCtrl"));
    if (m_grid) {
        m_grid->Create(&empty, this, IDC_GRID, 0, 0, TRUE);
        m_grid->SetSelectionMode(GRIDCTRL_SEL_ROWS);
    }
    m_results.grid = m_grid;
    m_columnOrder = static_cast<IConditionOrder*>(app.Create("ZovOther.dll", "IConditionOrder"));
    if (m_columnOrder)
        m_columnOrder->Initialize(app.host, CONDORDER_FEATURE);
    m_graph = static_cast<IConditionGraph*>(app.Create("ZovGrid.dll", "IConditionGraph"));
    if (m_graph)
        m_graph->Initialize(app.host, 0, 1);
    m_custom = std::make_unique<CStamCustomDlg>();
    m_custom->SetReceiver(this, m_parse);
    // Top-level windows, but the shell's (the frame this window is in): kept above it, and the
    // keys of a click on the disabled frame come back to them.
    m_custom->Create(CStamCustomDlg::Template(), ShellWindow());
    m_advanced = std::make_unique<CStamAdvancedDlg>();
    m_advanced->SetReceiver(this, m_parse);
    m_advanced->Create(CStamAdvancedDlg::Template(), ShellWindow());
    Rebuild();
    return TRUE;
}

// The picking shell's main window, the frame this window is in: disabled while a query dialog
// is shown.
CWnd* CStamQueryDlg::ShellWindow() const {
    // Null means that this window is itself top-level; callers then have no frame to enable or
    // disable.
    return GetTopLevelParent() != this ? GetTopLevelParent() : nullptr;
}

void CStamQueryDlg::OnDestroy() {
    m_drawValues.clear();
    // Gone with a dialog shown (a page switch): its message never comes, the shell is given back.
    for (auto* dlg : {static_cast<CWnd*>(m_custom.get()), static_cast<CWnd*>(m_advanced.get())})
        if (CWnd* shell = ShellWindow(); shell && dlg && dlg->GetSafeHwnd() && dlg->IsWindowVisible())
            shell->EnableWindow(TRUE);
    // The frame is enabled by now, so Windows can activate it when an owned dialog goes away. The
    // windows are destroyed while their objects still exist.
    for (auto* dlg : {static_cast<CWnd*>(m_custom.get()), static_cast<CWnd*>(m_advanced.get())})
        if (dlg && dlg->GetSafeHwnd())
            dlg->DestroyWindow();
    m_custom.reset();
    m_advanced.reset();
    m_otherMenus.clear();
    QueryApp().Release(m_graph);
    m_graph = nullptr;
    if (m_grid) {
        m_grid->Destroy();
        QueryApp().Release(m_grid);
        m_grid = nullptr;
    }
    m_results.grid = nullptr;
    QueryApp().Release(m_columnOrder);
    m_columnOrder = nullptr;
    CQueryWindow::OnDestroy();
}

// The base call comes first so that this text colour is the one that stays. As a COLORREF,
// 0xFF0000 is blue.
HBRUSH CStamQueryDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CQueryWindow::OnCtlColor(dc, control, ctlColor);
    if (dc && control && control->GetDlgCtrlID() == int(IDC_HINT))
        dc->SetTextColor(0xFF0000);
    return brush;
}

// Reserves three strips of button height plus 4 below the grid. With h = 20 and cy = 500 the grid
// ends at 428, the first row starts at 434 and the second at 457. Size messages that arrive before
// the grid exists are passed over.
void CStamQueryDlg::OnSize(UINT type, int cx, int cy) {
    CQueryWindow::OnSize(type, cx, cy);
    CWnd* omission = GetDlgItem(IDC_QUERY_OMISSION);
    CWnd* custom = GetDlgItem(IDC_CUSTOM);
    if (!m_grid || !omission || !custom)
        return;
    CRect b, c;
    omission->GetWindowRect(&b);
    custom->GetWindowRect(&c);
    const int h = b.Height(), w = b.Width(), w1 = c.Width();
    const RECT r = {5, 5, cx - 5, cy - 3 * (h + 4)};
    m_grid->MoveWindow(&r);
    const int y1 = cy - 3 * (h + 4) + 6;
    Place(this, IDC_CUSTOM, 5, y1, w1, h);
    Place(this, IDC_ADVANCED, w1 + 7, y1, w1, h);
    Place(this, IDC_QUERY_INFO, 2 * w1 + 9, y1 + 5, std::max(40, cx - 2 * w1 - 14), h - 5);
    const int y2 = y1 + h + 3;
    const UINT row[9] = {IDC_QUERY_FIRST,    IDC_QUERY_PREVIOUS, IDC_QUERY_NEXT,   IDC_QUERY_LAST, IDC_FOLLOW,
                         IDC_QUERY_OMISSION, IDC_QUERY_OPTIONS,  IDC_QUERY_EXPORT, IDC_RESET};
    for (int k = 0; k < 9; ++k)
        Place(this, row[k], 5 + k * (w + 2), y2, w, h);
    Place(this, IDC_HINT, 5, y2 + h + 6, cx - 10, h);
    const RECT below = {0, cy - 3 * (h + 4), cx, cy};
    InvalidateRect(&below, TRUE);
}

// Resizes the value buffer to the current draw count and drops the old results. Without
// ForgetLastQuery the custom dialog would treat the same string as already answered and post 0.
void CStamQueryDlg::Refresh() {
    m_drawValues.assign(size_t(QueryApp().DrawCount()), 0);
    Rebuild();
    if (m_custom)
        m_custom->ForgetLastQuery();
}

// Clears the results before the table they refer to is replaced. BuildDrawTable also reports where
// the condition columns begin, which MenuEntries needs to map a clicked column to an item.
void CStamQueryDlg::Rebuild() {
    m_results.Clear();
    m_results.resultLength = 1;
    m_results.drawColumn = QueryApp().BuildDrawTable(m_grid, m_parse, m_columnOrder, &m_firstConditionColumn);
    if (m_grid) {
        if (QueryApp().DrawCount() > 0) {
            m_grid->SetColumnColors(0, 0, 0xDCDCDC);
            m_grid->SetColumnColors(m_results.drawColumn, 0xFF0000, COLORREF(-1));
        } else {
            Inform(this, "当前没有可用的历史数据。");
        }
        m_grid->EnsureVisible(-1, -2, 1);
    }
    UpdateInfo();
}

// currentResult counts from 0 and is shown from 1, so index 4 of 12 hits reads 5 / 12. An empty
// result list overrides m_description, which may still hold the text of an earlier query.
void CStamQueryDlg::UpdateInfo() {
    m_results.UpdateButtons(this, IDC_FOLLOW);
    CString text;
    if (m_results.results.empty())
        text = "查询结果：（无），查询条件：（无），特征串：（无）";
    else
        text.Format("查询结果：%d / %d，%s", m_results.currentResult + 1, int(m_results.results.size()),
                    m_description.GetString());
    SetDlgItemText(IDC_QUERY_INFO, text);
}

// Stores one value per draw under the draw's own index, so a position in the vector is a draw
// index. The parser receives each draw's numbers just before the condition is asked for its value.
// A null condition leaves zeros.
void CStamQueryDlg::FillValues(ICondition* condition, DWORD code) {
    CQueryApp& app = QueryApp();
    const int n = app.DrawCount();
    m_drawValues.assign(size_t(n), 0);
    for (int i = 0; i < n && condition; ++i) {
        if (IDrawRecord* draw = app.drawData->GetDraw(i, 0))
            if (m_parse)
                m_parse->SetNumber(draw->GetNumbers());
        m_drawValues[size_t(i)] = condition->GetValue(code, i);
    }
}

// Common end of the three query paths. The row selection is dropped before the hits are marked;
// with no hits the index passed to Select is -1.
void CStamQueryDlg::FinishQuery() {
    if (m_grid)
        m_grid->ClearSelection();
    m_results.currentResult = -1;
    m_results.MarkRows();
    m_results.Select(int(m_results.results.size()) - 1);
    UpdateInfo();
}

// Turns the selected rows into a pattern in which unselected rows between them appear as "*". Rows
// 10, 12 and 13 give s0 = 10, a length of 4 and a description like a - * - b - c. Row numbers
// serve directly as draw indices.
void CStamQueryDlg::QueryByItem(WORD fcid, DWORD code) {
    if (!m_grid)
        return;
    m_results.Select(-1);
    m_results.results.clear();
    std::vector<int> selected;
    for (int i = 0; i < m_grid->GetSelectionCount(); ++i)
        selected.push_back(m_grid->GetSelection(nullptr, i));
    // front(), back() and binary_search below depend on ascending order, and a row reported twice
    // must count once.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    if (selected.empty())
        return;
    // Only the low word of code is used, so callers may pass either a bare item id or the full
    // packed code.
    const DWORD itemCode = DWORD(fcid) << 16 | (code & 0xFFFF);
    const char* caption = nullptr;
    ICondition* condition = CreateItemCondition(itemCode, &caption);
    if (!condition)
        return;
    CWaitCursor wait;
    m_queryItem = itemCode;
    FillValues(condition, itemCode);
    const int s0 = selected.front();
    m_results.resultLength = selected.back() - s0 + 1;
    m_results.results = query::FindSelectionPattern(m_drawValues, selected);
    m_description.Format("查询条件：%s，特征串：", Text32(caption).GetString());
    for (int p = 0; p < m_results.resultLength; ++p) {
        if (std::binary_search(selected.begin(), selected.end(), s0 + p)) {
            const char* value = condition->GetValueText(itemCode, s0 + p, 1);
            char part[64];
            // At most 60 characters of the value, the 3-character separator and the terminator
            // fill the 64-byte buffer exactly.
            std::snprintf(part, sizeof part, "%.60s - ", value ? value : "");
            m_description += part;
        } else {
            m_description += "* - ";
        }
    }
    m_description.TrimRight(" -");
    ReleaseCondition(condition);
    FinishQuery();
}

// Enables the frame before hiding the dialog; hiding it while its owner is disabled could make
// Windows activate another application's window. With run 0 the earlier results stay as they are.
void CStamQueryDlg::OnCustomDone(WPARAM run) {
    if (CWnd* shell = ShellWindow())
        shell->EnableWindow(TRUE);
    if (m_custom && m_custom->GetSafeHwnd())
        m_custom->ShowWindow(SW_HIDE);
    if (!run)
        return;
    CWaitCursor wait;
    m_results.Select(-1);
    m_results.results.clear();
    const DWORD code = m_custom->ItemCode();
    ICondition* condition = CreateItemCondition(code);
    m_queryItem = code;
    FillValues(condition, code);
    if (condition)
        ReleaseCondition(condition);
    const std::vector<int>& pattern = m_custom->PatternValues();
    m_results.resultLength = int(pattern.size());
    // The condition has been released by now and the pointer is only tested. Without a condition
    // the values are all zeros, so the search is skipped.
    m_results.results = condition ? query::FindPattern(m_drawValues, pattern) : std::vector<int>();
    if (m_results.results.empty())
        Inform(this, "没有找到您要查询的特征串！");
    else
        m_description.Format("查询条件：%s，特征串：%s", m_custom->CurrentCaption().GetString(),
                             m_custom->CurrentText().GetString());
    FinishQuery();
}

// Each dialog row checks one draw: a match at i needs row j to accept draw i + j, and a null
// filter accepts any draw. Filters get PrepareCheck before the scan and EndCheck after it.
// m_queryItem becomes 0 because no single item describes such a query.
void CStamQueryDlg::OnAdvancedDone(WPARAM run) {
    CQueryApp& app = QueryApp();
    CWnd* shell = ShellWindow();
    if (shell)
        shell->EnableWindow(TRUE);
    if (m_advanced && m_advanced->GetSafeHwnd())
        m_advanced->ShowWindow(SW_HIDE);
    if (shell)
        shell->SetForegroundWindow();
    SetFocus();
    if (!run)
        return;
    CWaitCursor wait;
    m_results.Select(-1);
    m_results.results.clear();
    m_queryItem = 0;
    const int n = m_advanced->RowCount();
    m_results.resultLength = n;
    for (int j = 0; j < n; ++j)
        if (IZovFilter* f = m_advanced->RowFilter(j))
            f->PrepareCheck(1, 1);
    auto result = std::make_unique<FilterResult>();
    *result = FilterResult{};
    const int draws = app.DrawCount();
    // Stops where the whole sequence still fits: 100 draws and 3 rows give starts 0 to 97.
    for (int i = 0; i + n <= draws; ++i) {
        bool match = true;
        for (int j = 0; j < n && match; ++j) {
            IZovFilter* f = m_advanced->RowFilter(j);
            if (!f)
                continue;
            if (IDrawRecord* draw = app.drawData->GetDraw(i + j, 0))
                if (m_parse)
                    m_parse->SetNumber(draw->GetNumbers());
            match = f->CheckDraw(i + j, result.get()) != 0;
        }
        if (match)
            m_results.results.push_back(i);
    }
    for (int j = 0; j < n; ++j)
        if (IZovFilter* f = m_advanced->RowFilter(j))
            f->EndCheck();
    if (m_results.results.empty())
        Inform(this, "没有找到您要查询的特征串！");
    else
        m_description = "查询条件：（高级查询）";
    FinishQuery();
}

// Makes the dialog behave as modal without a message loop of its own: the frame stays disabled
// until OnCustomDone, or OnDestroy, enables it again.
void CStamQueryDlg::OnOpenCustom() {
    if (!m_custom || !m_custom->GetSafeHwnd())
        return;
    m_custom->CenterWindow();
    m_custom->ShowWindow(SW_SHOW);
    if (CWnd* shell = ShellWindow())
        shell->EnableWindow(FALSE);
}

void CStamQueryDlg::OnOpenAdvanced() {
    if (!m_advanced || !m_advanced->GetSafeHwnd())
        return;
    m_advanced->CenterWindow();
    m_advanced->ShowWindow(SW_SHOW);
    if (CWnd* shell = ShellWindow())
        shell->EnableWindow(FALSE);
}

// The custom dialog must forget its last query here, because OK on the unchanged string would
// otherwise post 0 although the results are gone.
void CStamQueryDlg::OnReset() {
    if (m_grid)
        m_grid->ClearSelection();
    m_results.Select(-1);
    m_results.results.clear();
    m_queryItem = 0;
    if (m_custom)
        m_custom->ForgetLastQuery();
    m_results.MarkRows();
    m_results.Select(-1);
    UpdateInfo();
}

// Marks the draw right after each hit: a hit at 40 with length 3 marks 43. A hit that ends at the
// last draw has no follower; with 100 draws, 97 + 3 = 100 fails the test.
void CStamQueryDlg::OnFollow() {
    if (!m_graph)
        return;
    m_graph->SetTitle("跟随信息走势图");
    m_graph->MarkAllDraws(0);
    const int n = QueryApp().DrawCount();
    for (int r : m_results.results)
        if (r + m_results.resultLength < n)
            m_graph->MarkDraw(r + m_results.resultLength);
    // After a reset or an advanced query the item is 0, and the graph keeps the conditions it
    // already has.
    if (m_queryItem) {
        m_graph->ClearConditions();
        m_graph->AddCondition(int(m_queryItem));
    }
    m_graph->DoModal();
}

// Changed columns are checked before the dialog's result, so they take effect even if it was
// closed without OK. That path rebuilds the table and loses the results; the other keeps them and
// marks the rows again.
void CStamQueryDlg::OnOptions() {
    CQueryOptionsDlg dlg(m_columnOrder, this);
    const INT_PTR r = dlg.DoModal();
    if (dlg.ColumnsChanged()) {
        Rebuild();
        if (m_custom)
            m_custom->ForgetLastQuery();
    } else if (r == IDOK) {
        m_results.options = ReadQueryOptions();
        m_results.MarkRows();
    }
}

void CStamQueryDlg::OnExport() {
    m_results.Export(this, "%s特征串查询信息");
}

// Builds the entries as data and records in m_menuCodes which item each command stands for.
// Command 0 marks a separator when the text is "-" and otherwise the popup of further conditions.
// Slot 0 belongs to the clicked column, the slots from 1 to the common items.
std::vector<std::pair<UINT, std::string>> CStamQueryDlg::MenuEntries(int column) {
    std::vector<std::pair<UINT, std::string>> e;
    IConfig* config = QueryApp().config;
    std::fill(std::begin(m_menuCodes), std::end(m_menuCodes), 0);
    auto caption = [config](DWORD code) -> const ConditionItemDescriptor* {
        return config ? config->FindCatalogueItem(int(code >> 16), int(code & 0xFFFF), nullptr, nullptr)
                      : nullptr;
    };
    char text[96];
    // With m_firstConditionColumn = 4, a click in column 6 refers to entry 2 of the column order;
    // columns further left get no entry.
    if (column >= m_firstConditionColumn && m_columnOrder &&
        column - m_firstConditionColumn < m_columnOrder->GetCount()) {
        m_menuCodes[0] = m_columnOrder->GetItem(column - m_firstConditionColumn);
        // A column whose item the catalogue no longer holds offers no entry of its own.
        if (caption(m_menuCodes[0])) {
            std::snprintf(text, sizeof text, "按[%s]\t查询", m_grid ? m_grid->GetColumnName(column) : "");
            e.push_back({CMD_COLUMN_ITEM, text});
            e.push_back({0, "-"});
        } else {
            m_menuCodes[0] = 0;
        }
    }
    IConditionOrder* common = m_custom ? m_custom->CommonOrder() : nullptr;
    int filled = 1;
    for (int i = 0; common && i < std::min(11, common->GetCount()); ++i) {
        const DWORD code = common->GetItem(i);
        const ConditionItemDescriptor* item = caption(code);
        if (code == m_menuCodes[0] || !item)
            continue;
        std::snprintf(text, sizeof text, "按[%s]\t查询", Text32(item->caption).GetString());
        m_menuCodes[filled] = code;
        e.push_back({CMD_COLUMN_ITEM + UINT(filled), text});
        ++filled;
    }
    e.push_back({0, "按其他条件"});
    e.push_back({0, "-"});
    e.push_back({CMD_COMMON_SETTINGS, "常用条件设置"});
    e.push_back({0, "-"});
    e.push_back({CMD_COLUMN_SETTINGS, "列表显示项设置"});
    return e;
}

// Popups are created on their first offered item, so a group or condition with nothing to offer
// leaves no empty submenu. m_otherMenus keeps them alive, since the menus refer to one another by
// handle.
void CStamQueryDlg::ShowContextMenu(int column) {
    if (!m_grid || m_grid->GetSelectionCount() < 1)
        return;
    const auto entries = MenuEntries(column);
    // The "按其他条件" popups, rebuilt each time from the whole catalogue.
    m_otherMenus.clear();
    m_otherCodes.clear();
    auto newMenu = [this]() {
        m_otherMenus.push_back(std::make_unique<CBaseMenu>());
        m_otherMenus.back()->CreatePopupMenu();
        return m_otherMenus.back().get();
    };
    // Created first so that it is m_otherMenus.front(), which WindowProc uses to measure menu
    // items.
    CBaseMenu* other = newMenu();
    IConfig* config = QueryApp().config;
    for (int d = 0; config && d < config->GetCatalogueCount(); ++d) {
        const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d);
        if (!desc || !Offered(desc->flags) || desc->groupCount == 0)
            continue;
        CBaseMenu* conditionMenu = nullptr;
        for (int g = 0; g < desc->groupCount; ++g) {
            const ConditionGroupDescriptor& group = desc->groups[g];
            if (!Offered(group.flags))
                continue;
            CBaseMenu* groupMenu = nullptr;
            for (int i = 0; i < group.itemCount; ++i) {
                if (!Offered(group.items[i].flags))
                    continue;
                if (!groupMenu)
                    groupMenu = newMenu();
                m_otherCodes.push_back(DWORD(desc->fcid) << 16 | group.items[i].id);
                // The code is pushed first, so the ids run from kOtherBase + 1 and RunMenuCommand
                // subtracts the 1 again.
                groupMenu->AppendMenu(MF_STRING, kOtherBase + UINT(m_otherCodes.size()),
                                      Text32(group.items[i].name));
            }
            if (!groupMenu)
                continue;
            // A condition with one group, or a group without a name, skips the middle level and
            // lists its items under the condition's name.
            if (desc->groupCount > 1 && group.name[0]) {
                if (!conditionMenu)
                    conditionMenu = newMenu();
                conditionMenu->AppendMenu(MF_POPUP, UINT_PTR(groupMenu->GetSafeHmenu()), Text32(group.name));
            } else {
                other->AppendMenu(MF_POPUP, UINT_PTR(groupMenu->GetSafeHmenu()), Text32(desc->name));
            }
        }
        if (conditionMenu)
            other->AppendMenu(MF_POPUP, UINT_PTR(conditionMenu->GetSafeHmenu()), Text32(desc->name));
    }
    CBaseMenu menu;
    menu.CreatePopupMenu();
    for (const auto& [command, text] : entries) {
        if (command == 0 && text == "-")
            menu.AppendMenu(MF_SEPARATOR);
        else if (command == 0)
            menu.AppendMenu(MF_POPUP, UINT_PTR(other->GetSafeHmenu()), text.c_str());
        else
            menu.AppendMenu(MF_STRING, command, text.c_str());
    }
    menu.MakeOwnerDraw();
    POINT p{};
    ::GetCursorPos(&p);
    const UINT chosen = UINT(menu.TrackPopupMenu(TPM_RETURNCMD, p.x, p.y, this));
    if (chosen)
        RunMenuCommand(chosen);
}

// Both item ranges lead to QueryByItem with a packed code; the third item added has id kOtherBase
// + 3 and index 2. A code of 0 marks an unused slot.
void CStamQueryDlg::RunMenuCommand(UINT command) {
    if (command > kOtherBase && command <= kOtherBase + m_otherCodes.size()) {
        const DWORD code = m_otherCodes[command - kOtherBase - 1];
        QueryByItem(WORD(code >> 16), code);
    } else if (command >= CMD_COLUMN_ITEM && command < CMD_COLUMN_ITEM + 32) {
        const DWORD code = m_menuCodes[command - CMD_COLUMN_ITEM];
        if (code)
            QueryByItem(WORD(code >> 16), code);
    } else if (command == CMD_COMMON_SETTINGS) {
        IConditionOrder* common = m_custom ? m_custom->CommonOrder() : nullptr;
        if (common && common->DoModal() == 1) {
            m_custom->ForgetLastQuery();
            m_custom->BuildTree();
        }
    } else if (command == CMD_COLUMN_SETTINGS) {
        if (m_columnOrder && m_columnOrder->DoModal() == 1) {
            Rebuild();
            if (m_custom)
                m_custom->ForgetLastQuery();
        }
    }
}

BOOL CStamQueryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_GRID && int(hdr->code) == NM_RCLICK && m_grid) {
        // The grid names the clicked cell; a row selection keeps no column of its own.
        ShowContextMenu(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        return TRUE;
    }
    return CQueryWindow::OnNotify(wParam, lParam, result);
}

BOOL CStamQueryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CQueryWindow::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_CUSTOM:
        OnOpenCustom();
        return TRUE;
    case IDC_ADVANCED:
        OnOpenAdvanced();
        return TRUE;
    case IDC_QUERY_FIRST:
        m_results.Select(m_results.results.empty() ? -1 : 0);
        UpdateInfo();
        return TRUE;
    case IDC_QUERY_PREVIOUS:
        if (m_results.currentResult > 0)
            m_results.Select(m_results.currentResult - 1);
        UpdateInfo();
        return TRUE;
    case IDC_QUERY_NEXT:
        if (m_results.currentResult + 1 < int(m_results.results.size()))
            m_results.Select(m_results.currentResult + 1);
        UpdateInfo();
        return TRUE;
    case IDC_QUERY_LAST:
        // Casting before subtracting turns an empty list into -1 instead of a huge unsigned
        // number.
        m_results.Select(int(m_results.results.size()) - 1);
        UpdateInfo();
        return TRUE;
    case IDC_FOLLOW:
        OnFollow();
        return TRUE;
    case IDC_QUERY_OMISSION:
        m_results.ShowOmission("特征串查询结果详细信息", m_results.resultLength);
        return TRUE;
    case IDC_QUERY_OPTIONS:
        OnOptions();
        return TRUE;
    case IDC_QUERY_EXPORT:
        OnExport();
        return TRUE;
    case IDC_RESET:
        OnReset();
        return TRUE;
    default:
        return CQueryWindow::OnCommand(wParam, lParam);
    }
}

// The dialogs post their messages, so a dialog's own handler has returned before it is hidden
// here.
LRESULT CStamQueryDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_STAM_CUSTOM_DONE) {
        OnCustomDone(wParam);
        return 0;
    }
    if (message == WM_STAM_ADVANCED_DONE) {
        OnAdvancedDone(wParam);
        return 0;
    }
    // Owner-drawn menus ask their owner window for item sizes, and wParam is 0 when the sender is
    // a menu. Before the first context menu there is no menu to ask.
    if (message == WM_MEASUREITEM && wParam == 0 && !m_otherMenus.empty()) {
        m_otherMenus.front()->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CQueryWindow::WindowProc(message, wParam, lParam);
}
