// The pages of the skip list window: the settings page, the list grid and the distribution.
#include "interfaces/ConfigIds.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipListWnd.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// DS_CONTROL lets the page work as a child inside another dialog, with Tab moving into its
// controls; DS_SETFONT makes the font named in the template count.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// A COLORREF keeps red in its lowest byte, so this is red and not blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGrey = 0xDCDCDC;

// Answers null when the component cannot be created, which is why the page methods test their grid
// pointers. The grid starts with an empty rectangle and gets its size from the page's layout.
// DropGrid is the counterpart.
IZovGridCtrl* MakeGrid(CWnd* parent, UINT id, int mode) {
    auto* grid = static_cast<IZovGridCtrl*>(skip::CreateComponent("ZovGrid.dll", "IZovGridCtrl"));
    const RECT empty = {0, 0, 0, 0};
    if (grid) {
        grid->Create(&empty, parent, id, 0, 0, TRUE);
        grid->SetSelectionMode(mode);
    }
    return grid;
}

// Destroys the grid before releasing its component, then clears the caller's pointer, so that a
// message arriving later finds no grid. A null grid is accepted.
void DropGrid(IZovGridCtrl** grid) {
    if (*grid) {
        (*grid)->Destroy();
        skip::ReleaseComponent(*grid);
    }
    *grid = nullptr;
}

// Caption clicks alternate per column index for every list page of the process.
bool g_ascendingNext[64] = {};
// False until the first caption click, when ColumnClick sets all the directions to true.
bool g_flagsSet = false;

// True when each row's text is exactly its item number in decimal: "7" for item 7 qualifies, "07"
// does not. Fill then writes the names as integers.
bool PlainNumbers(const std::vector<const SkipRow*>& visible) {
    char number[16];
    for (const SkipRow* r : visible) {
        std::snprintf(number, sizeof number, "%d", r->itemNumber);
        if (std::strcmp(number, r->text) != 0)
            return false;
    }
    return true;
}

// A theoretical rate of practically zero means there is no theory to show; the tolerance absorbs
// floating-point remainders.
bool NoTheory(const SkipRow& r) {
    return std::fabs(r.theoryRate) < 1e-8;
}

void TextCell(IZovGridCtrl* g, int row, int col, const char* text) {
    g->SetCellText(row, col, text);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Settings page (1020)

const DialogTemplate& CSkipSettingsPage::Template() {
    // Built at the first call and shared afterwards; positions are in dialog units. OnInitDialog
    // attaches a member to each of these control ids, so a change here needs one there.
    static const DialogTemplate tpl{
        IDD,
        "",
        0,
        0,
        200,
        44,
        kPageStyle,
        0,
        "宋体",
        9,
        {
            {IDC_GROUP, "Button", "设置", 4, 2, 192, 38, BS_GROUPBOX},
            {IDC_SORT, "Button", "高级排序", 12, 12, 50, 12, kCheck},
            {IDC_SORT_SETTINGS, "Button", "设置", 64, 11, 28, 14, WS_TABSTOP},
            {IDC_INDICATOR, "Button", "指标筛选", 100, 12, 50, 12, kCheck},
            {IDC_INDICATOR_SETTINGS, "Button", "设置", 152, 11, 28, 14, WS_TABSTOP},
            {IDC_DATA_FILTER, "Button", "数据筛选", 12, 26, 50, 12, kCheck},
            {IDC_FILTER_SETTINGS, "Button", "设置", 64, 25, 28, 14, WS_TABSTOP},
            {IDC_THEORY_AFTER_FILTER, "Button", "数据筛选后计算理论值", 100, 26, 94, 12, kCheck},
        }};
    return tpl;
}

CSkipSettingsPage::CSkipSettingsPage(CWnd* parent) : CBaseChildDialog(Template(), parent) {}

// UpdateEnabling comes last because it reads the check boxes through the members attached just
// before.
BOOL CSkipSettingsPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_sort.SubclassDlgItem(IDC_SORT, this);
    m_indicator.SubclassDlgItem(IDC_INDICATOR, this);
    m_dataFilter.SubclassDlgItem(IDC_DATA_FILTER, this);
    m_theory.SubclassDlgItem(IDC_THEORY_AFTER_FILTER, this);
    m_sortSettings.SubclassDlgItem(IDC_SORT_SETTINGS, this);
    m_indicatorSettings.SubclassDlgItem(IDC_INDICATOR_SETTINGS, this);
    m_filterSettings.SubclassDlgItem(IDC_FILTER_SETTINGS, this);
    UpdateEnabling();
    return TRUE;
}

// Setting a check from code sends no click message, so the settings buttons have to be brought in
// line here.
void CSkipSettingsPage::SetChecks(bool sort, bool indicator, bool dataFilter) {
    m_sort.SetCheck(sort ? BST_CHECKED : BST_UNCHECKED);
    m_indicator.SetCheck(indicator ? BST_CHECKED : BST_UNCHECKED);
    m_dataFilter.SetCheck(dataFilter ? BST_CHECKED : BST_UNCHECKED);
    UpdateEnabling();
}

// Lets each settings button follow its check box. The theory box depends on the data filter for
// being enabled, but takes its check from the configuration.
void CSkipSettingsPage::UpdateEnabling() {
    m_sortSettings.EnableWindow(m_sort.GetCheck() != 0);
    m_indicatorSettings.EnableWindow(m_indicator.GetCheck() != 0);
    m_filterSettings.EnableWindow(m_dataFilter.GetCheck() != 0);
    m_theory.EnableWindow(m_dataFilter.GetCheck() != 0);
    IConfig* config = SkipApp().config;
    // Without a configuration, or with a value other than 1, the box is shown unchecked.
    m_theory.SetCheck(config && config->GetValue(CFG_THEORY_WITH_FILTER, nullptr, 0) == 1 ? BST_CHECKED
                                                                                          : BST_UNCHECKED);
}

// Rereads the configuration whenever the page appears, as the theory value may have changed
// meanwhile. The handle test covers a show message that arrives before OnInitDialog has attached
// the controls.
void CSkipSettingsPage::OnShowWindow(BOOL show, UINT status) {
    CBaseChildDialog::OnShowWindow(show, status);
    if (show && m_theory.GetSafeHwnd())
        UpdateEnabling();
}

BOOL CSkipSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDC_SORT:
    case IDC_INDICATOR:
    case IDC_DATA_FILTER:
        // Ticking one of these boxes changes only the enabling here; the window is not told.
        UpdateEnabling();
        return TRUE;
    case IDC_THEORY_AFTER_FILTER:
        // The box has already toggled itself when the click arrives, so GetCheck gives the new
        // state.
        if (IConfig* config = SkipApp().config)
            config->SetValue(CFG_THEORY_WITH_FILTER, m_theory.GetCheck() ? 1 : 0, nullptr);
        return TRUE;
    case IDC_SORT_SETTINGS:
    case IDC_INDICATOR_SETTINGS:
    case IDC_FILTER_SETTINGS:
        // The page opens no dialogs itself: the command goes on unchanged to the parent window.
        if (CWnd* window = GetParent())
            window->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    default:
        return CBaseChildDialog::OnCommand(wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------------------
// List grid page (1022)

const DialogTemplate& CSkipListGridPage::Template() {
    // The template has no controls; the grid is created in OnInitDialog and fills the page.
    static const DialogTemplate tpl{IDD, "", 0, 0, 300, 200, kPageStyle, 0, "宋体", 9, {}};
    return tpl;
}

CSkipListGridPage::CSkipListGridPage(CSkipListWnd* window)
    : CBaseChildDialog(Template(), window), m_window(window) {}

BOOL CSkipListGridPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_grid = MakeGrid(this, IDC_GRID, GRIDCTRL_SEL_ROWS);
    return TRUE;
}

// The grid goes first, while its parent window still exists.
void CSkipListGridPage::OnDestroy() {
    DropGrid(&m_grid);
    CBaseChildDialog::OnDestroy();
}

// A size message can come before OnInitDialog has made the grid, hence the test.
void CSkipListGridPage::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    if (m_grid) {
        const RECT r = {0, 0, cx, cy};
        m_grid->MoveWindow(&r);
    }
}

namespace {
// One column to show: the id that tells Fill which value belongs in it, and its caption.
struct DisplayItem {
    uint32_t id;
    std::string caption;
};
} // namespace

// Builds the columns from the configured records of 37 bytes: a 4-byte id, a caption of 32 bytes
// and a flag that is 1 for a shown column. Without a grid, a configuration or a complete record
// the grid is left as it was.
void SetDisplayColumns(IZovGridCtrl* grid, int runLength, bool nameLeft) {
    IConfig* config = SkipApp().config;
    if (!grid || !config)
        return;
    // The call without a buffer asks for the length. It is capped at 3700 bytes, 100 records, and
    // a broken tail is ignored: 80 bytes make 2 records.
    const int length = std::min(config->GetValue(CFG_OMISSION_ITEMS, nullptr, 0), 3700);
    const int count = length > 0 ? length / 37 : 0;
    if (count == 0)
        return;
    std::vector<uint8_t> data(size_t(count) * 37);
    config->GetValue(CFG_OMISSION_ITEMS, data.data(), int(data.size()));
    // These two columns are there whatever the configuration says, and later code counts on their
    // places 0 and 1.
    std::vector<DisplayItem> shown = {{0, "序号"}, {1, "项目名称"}};
    for (int i = 0; i < count; ++i) {
        const uint8_t* rec = &data[size_t(i) * 37];
        uint32_t id;
        // Copied instead of read through a pointer, because a record can start at an odd address:
        // the second one begins at byte 37.
        std::memcpy(&id, rec, 4);
        // 序号 and 项目名称 always lead; records of theirs would show them twice.
        if (rec[36] != 1 || id <= 1)
            continue;
        // One byte longer than the stored caption, so that a caption using all 32 bytes still ends
        // in a zero.
        char caption[33] = {};
        std::memcpy(caption, rec + 4, 32);
        std::string text = caption;
        char formatted[64];
        // These two captions take in the run length: with 5 the first becomes "连续5期当前遗漏". The
        // comparison needs the stored caption to be exactly this text.
        if (text == "连续当前遗漏" || text == "连续最大遗漏") {
            std::snprintf(formatted, sizeof formatted,
                          text == "连续当前遗漏" ? "连续%d期当前遗漏" : "连续%d期最大遗漏", runLength);
            text = formatted;
        }
        shown.push_back({id, text});
    }
    grid->Reset(0, int(shown.size()));
    grid->SetDefaultColors(0xFFFF, 0xFFFF, 0x9E4800, 0xFFFFFF);
    for (size_t c = 0; c < shown.size(); ++c) {
        grid->SetColumnName(int(c), shown[c].caption.c_str());
        // The id travels with the column, so Fill does not depend on the configured order.
        grid->SetColumnData(int(c), int(shown[c].id));
    }
    if (nameLeft)
        grid->SetColumnAlignment(1, GRIDCTRL_ALIGN_LEFT, 0xFF);
    // The general setting comes first, since columns 0 and 1 get their own right after it.
    grid->SetAllColumnsSortable(1, 0);
    grid->SetColumnSortable(0, 0, 1);
    grid->SetColumnSortable(1, 1, 1);
    grid->AutoFitAllColumns(0, 20, 10000);
    grid->Redraw();
}

// Leaves the alignment of the names to Fill, which chooses it once the rows are known.
void CSkipListGridPage::SetColumns(int runLength) {
    SetDisplayColumns(m_grid, runLength, false);
}

// Writes the rows into the columns prepared by SetColumns, choosing each cell's content by the
// column's id. Values that rest on theory show "-" when the item has none, and most values that
// rest on earlier hits show "-" when it never appeared.
void CSkipListGridPage::Fill(const std::vector<const SkipRow*>& visible, const SkipViewSetting& view,
                             int drawCount) {
    if (!m_grid)
        return;
    const int n = int(visible.size());
    // Resizes the rows; the loops below read the column count and ids back from the grid, so the
    // columns must have been set before.
    m_grid->Reset(n, 0);
    if (n == 0 || drawCount == 0) {
        m_grid->Redraw();
        return;
    }
    IZovPubFunc* pub = SkipApp().pubFunc;
    m_grid->SetDefaultColors(0, 0xFFFF, COLORREF(-1), COLORREF(-1));
    m_grid->SetFixedColumns(view.leftFixedColumns, view.rightFixedColumns);
    m_grid->SetColumnColors(0, 0, kGrey);
    // Plain numbers are centred and written as integers, other names are left-aligned text.
    const bool numbers = PlainNumbers(visible);
    const int columns = m_grid->GetColumnCount();
    for (int c = 0; c < columns; ++c)
        if (m_grid->GetColumnData(c) == 1)
            m_grid->SetColumnAlignment(c, numbers ? GRIDCTRL_ALIGN_CENTER : GRIDCTRL_ALIGN_LEFT, 0xFF);
    // Cell format codes; values shown with kPct are multiplied by 100 first.
    constexpr BYTE kInt = GRIDCTRL_CELL_INT, kF2 = 66, kF3 = 67, kPct = 76;
    for (int j = 0; j < n; ++j) {
        const SkipRow& r = *visible[size_t(j)];
        const bool noTheory = NoTheory(r), noHits = r.appearCount == 0;
        for (int c = 0; c < columns; ++c) {
            const int id = m_grid->GetColumnData(c);
            switch (id) {
            case 0:
                m_grid->SetCellInt(j, c, j + 1, kInt);
                break;
            case 1:
                if (numbers)
                    m_grid->SetCellInt(j, c, r.itemNumber, kInt);
                else
                    TextCell(m_grid, j, c, r.text);
                // Set again for each row, so the caption ends up as the kindName of the last one.
                m_grid->SetColumnName(c, r.kindName);
                break;
            case 2:
                m_grid->SetCellInt(j, c, r.appearCount, kInt);
                break;
            case 3:
                m_grid->SetCellFloat(j, c, float(r.appearRate * 100), kPct);
                break;
            case 4:
            // These three percentages share one rule: without theory they show "-".
            case 5:
            case 18:
                if (noTheory)
                    TextCell(m_grid, j, c, "-");
                else
                    m_grid->SetCellFloat(j, c,
                                         float((id == 4   ? r.theoryRate
                                                : id == 5 ? r.rateDeviation
                                                          : r.theorySkew) *
                                               100),
                                         kPct);
                break;
            case 6:
                if (noTheory)
                    TextCell(m_grid, j, c, "-");
                else
                    m_grid->SetCellFloat(j, c, float(r.theoryCycle), kF2);
                break;
            case 7:
                if (noHits) {
                    TextCell(m_grid, j, c, "-");
                } else {
                    m_grid->SetCellFloat(j, c, float(r.avgOmission), kF2);
                    // Red once the current omission has reached the average: 5 against 4.5 is red,
                    // 4 is not.
                    if (r.avgOmission <= r.curOmission)
                        m_grid->SetCellColors(j, c, kRed, COLORREF(-1));
                }
                break;
            case 8:
                if (noHits)
                    TextCell(m_grid, j, c, "-");
                else
                    m_grid->SetCellInt(j, c, r.prevOmission, kInt);
                break;
            case 9:
                m_grid->SetCellInt(j, c, r.curOmission, kInt);
                // The shared colour rule weighs the current omission against the previous one and
                // the average; without pubFunc the cell keeps its default colour.
                if (pub)
                    m_grid->SetCellColors(
                        j, c, pub->GetValueColor(r.curOmission, r.prevOmission, float(r.avgOmission)),
                        COLORREF(-1));
                break;
            case 10:
                if (noHits) {
                    TextCell(m_grid, j, c, "-");
                } else {
                    m_grid->SetCellInt(j, c, r.maxOmission, kInt);
                    // Red when the current omission equals or exceeds the longest one.
                    if (r.curOmission >= r.maxOmission)
                        m_grid->SetCellColors(j, c, kRed, COLORREF(-1));
                }
                break;
            case 11:
            case 12:
                if (noHits)
                    TextCell(m_grid, j, c, "-");
                else
                    m_grid->SetCellInt(j, c, id == 11 ? r.runCurOmission : r.runMaxOmission, kInt);
                break;
            case 13:
                // The sign of a streak is not shown, only its length.
                m_grid->SetCellInt(j, c, std::abs(r.curStreak), kInt);
                break;
            case 14:
                m_grid->SetCellInt(j, c, std::abs(r.maxStreak), kInt);
                // The colour stands in for the lost sign: a maxStreak of -3 appears as a red 3,
                // and 0 is red too.
                if (r.maxStreak <= 0)
                    m_grid->SetCellColors(j, c, kRed, COLORREF(-1));
                break;
            case 15:
                if (noTheory)
                    TextCell(m_grid, j, c, "-");
                else
                    m_grid->SetCellFloat(j, c, float(r.theoryOmissionValue), kF3);
                break;
            case 16:
                m_grid->SetCellFloat(j, c, float(r.actualOmissionValue), kF3);
                break;
            case 17:
                if (noHits)
                    TextCell(m_grid, j, c, "-");
                else
                    m_grid->SetCellFloat(j, c, float(r.extremeSkew * 100), kPct);
                break;
            case 19:
                if (noHits) {
                    TextCell(m_grid, j, c, "-");
                } else {
                    m_grid->SetCellFloat(j, c, float(r.actualSkew * 100), kPct);
                    // Strictly greater here, while column id 7 also turns red when both are equal.
                    // Otherwise the colour is set to black explicitly.
                    m_grid->SetCellColors(j, c, r.curOmission > r.avgOmission ? kRed : 0, COLORREF(-1));
                }
                break;
            default:
                break;
            }
        }
        // Ties the grid row to its item; after filtering, the row position no longer tells the
        // index.
        m_grid->SetRowData(j, r.itemIndex);
    }
    m_grid->SetAllRowHeights(21);
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->Redraw();
}

// Selects the rows whose name is in the list; names that are not on display are passed over. With
// no names, no rows or no draws the present selection stays.
void CSkipListGridPage::SelectByNames(const std::vector<std::string>& names, int drawCount) {
    if (!m_grid || m_grid->GetRowCount() == 0 || drawCount == 0 || names.empty())
        return;
    m_grid->ClearSelection();
    for (int r = 0; r < m_grid->GetRowCount(); ++r) {
        const char* text = m_grid->GetCellText(r, 1, nullptr);
        if (text && std::find(names.begin(), names.end(), text) != names.end()) {
            m_grid->SelectCell(r, -1);
            // Runs for each match, so the last one found decides the final scroll position.
            m_grid->EnsureVisible(r, -2, 0);
        }
    }
    m_grid->Redraw();
}

// Gives one entry per selected row, an empty one where the cell has no text, so the count agrees
// with the selection.
std::vector<std::string> CSkipListGridPage::GetSelectedNames() {
    std::vector<std::string> names;
    if (!m_grid)
        return names;
    for (int i = 0; i < m_grid->GetSelectionCount(); ++i) {
        const char* text = m_grid->GetCellText(m_grid->GetSelection(nullptr, i), 1, nullptr);
        names.emplace_back(text ? text : "");
    }
    return names;
}

// Sorts by the clicked column and then numbers the rows afresh. The ordinal column, 0, does not
// react.
void CSkipListGridPage::ColumnClick(int column) {
    if (!m_grid || column <= 0)
        return;
    CWaitCursor wait;
    if (!g_flagsSet) {
        std::fill(std::begin(g_ascendingNext), std::end(g_ascendingNext), true);
        g_flagsSet = true;
    }
    // The direction table has 64 places, so columns past it are not sorted here. Column 1 gets no
    // keys either; its click leads straight to the renumbering.
    if (column != 1 && column < 64) {
        // The first click on a column passes 1 and flips its flag, so the second passes 0, the
        // third 1 again.
        m_grid->AddSortKey(column, g_ascendingNext[column] ? 1 : 0);
        g_ascendingNext[column] = !g_ascendingNext[column];
        // The name is the second key and orders rows with equal values.
        m_grid->AddSortKey(1, 1);
        m_grid->SortByKeys();
    }
    // Must follow the sorting, so that the ordinals run from 1 downwards in the new order.
    for (int c = 0; c < m_grid->GetColumnCount(); ++c)
        if (m_grid->GetColumnData(c) == 0) {
            for (int r = 0; r < m_grid->GetRowCount(); ++r)
                m_grid->SetCellInt(r, c, r + 1, GRIDCTRL_CELL_INT);
            // One column at most carries id 0, since SetDisplayColumns skips configured records
            // with ids 0 and 1.
            break;
        }
    m_grid->Redraw();
}

// Builds the menu anew for each right click from the kind and the number of selected rows. The
// chosen command comes back to OnCommand of this page.
void CSkipListGridPage::ShowMenu() {
    if (!m_grid)
        return;
    const int selected = m_grid->GetSelectionCount();
    // Copying and sending need a selection; without one they are shown greyed.
    const UINT grey = selected ? 0 : MF_GRAYED;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | grey, ID_SKIP_COPY, "复制");
    menu.AppendMenu(MF_STRING | grey, ID_SKIP_SEND_NUMBERS, "转缩水器");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    const SkipItemId k = m_kind;
    // The upper 16 bits of the kind: 0x10240003 gives 0x1024. For the kinds listed below the
    // condition commands are left out.
    const unsigned fcid = k >> 16;
    const bool noConditions = k == SKIP_CUSTOM_COMBINATION || k == SKIP_CUSTOM_COMPOUND ||
                              k == SKIP_CUSTOM_NUMBERS || fcid == 0x1024 || fcid == 0x1025;
    // Declared outside the block so that the submenus still exist when TrackPopupMenu shows them.
    CMenu keep, drop;
    if (!noConditions) {
        // The number and N-code kinds get the per-item commands directly, without a choice between
        // one condition and several.
        const bool each = (k >= SKIP_NUMBER_FIRST && k <= SKIP_NUMBER_LAST) ||
                          (k >= SKIP_TAIL_NUMBER_FIRST && k <= SKIP_TAIL_NUMBER_LAST) ||
                          (k >= SKIP_NCODE_FIRST && k <= SKIP_NCODE_LAST) ||
                          (k >= SKIP_TAIL_NCODE_FIRST && k <= SKIP_TAIL_NCODE_LAST);
        bool added = true;
        // For a single selected row one condition and several come to the same, so no submenu is
        // needed.
        if (each || selected == 1) {
            menu.AppendMenu(MF_STRING, ID_SKIP_KEEP_EACH, "转缩水条件（保留）");
            menu.AppendMenu(MF_STRING, ID_SKIP_DROP_EACH, "转缩水条件（排除）");
        } else if (selected >= 2) {
            keep.CreatePopupMenu();
            keep.AppendMenu(MF_STRING, ID_SKIP_KEEP_SINGLE, "单个条件");
            keep.AppendMenu(MF_STRING, ID_SKIP_KEEP_EACH, "多个条件");
            drop.CreatePopupMenu();
            drop.AppendMenu(MF_STRING, ID_SKIP_DROP_SINGLE, "单个条件");
            drop.AppendMenu(MF_STRING, ID_SKIP_DROP_EACH, "多个条件");
            menu.AppendMenu(MF_POPUP, UINT_PTR(keep.GetSafeHmenu()), "转缩水条件（保留）");
            menu.AppendMenu(MF_POPUP, UINT_PTR(drop.GetSafeHmenu()), "转缩水条件（排除）");
        } else {
            added = false;
        }
        // The separator is added only behind condition commands, so two separators do not meet
        // when nothing is selected.
        if (added)
            menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    }
    if (selected) {
        menu.AppendMenu(MF_STRING, ID_SKIP_KEEP_SELECTED, "只显示选中项目");
        menu.AppendMenu(MF_STRING, ID_SKIP_HIDE_SELECTED, "隐藏选中项目");
    }
    menu.AppendMenu(MF_STRING, ID_SKIP_SHOW_ALL, "显示所有项目");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, ID_SKIP_FILTER_BY_NAME, "按名称筛选");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, ID_SKIP_TOGGLE_VIEW, "转分布");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, ID_SKIP_CLOSE, "关闭");
    // Comes after the last AppendMenu, so that it finds the complete menu.
    menu.MakeOwnerDraw();
    // TrackPopupMenu expects screen coordinates, which GetCursorPos delivers.
    CPoint point;
    ::GetCursorPos(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL CSkipListGridPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Passes the whole id range on to the window, which carries the commands out. A new menu
    // command needs an id between these two to get there.
    if (id >= ID_SKIP_KEEP_SELECTED && id <= ID_SKIP_DROP_EACH) {
        m_window->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

BOOL CSkipListGridPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (UINT(wParam) != IDC_GRID || !header)
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    // NMHDR is the first member of NMLISTVIEW, so the same pointer serves both. The list fields
    // are read only for the column click and the double click, whose messages carry them.
    const auto* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
    switch (header->code) {
    case NM_RCLICK:
        ShowMenu();
        return TRUE;
    case LVN_COLUMNCLICK:
        ColumnClick(list->iSubItem);
        return TRUE;
    case NM_DBLCLK:
        // -1 means the double click hit no row.
        if (list->iItem != -1)
            m_window->ShowItemDetails();
        return TRUE;
    default:
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    }
}

// ---------------------------------------------------------------------------------------------
// Distribution page (1023)

const DialogTemplate& CSkipDistributionPage::Template() {
    static const DialogTemplate tpl{IDD, "", 0, 0, 300, 200, kPageStyle, 0, "宋体", 9, {}};
    return tpl;
}

CSkipDistributionPage::CSkipDistributionPage(CSkipListWnd* window)
    : CBaseChildDialog(Template(), window), m_window(window) {}

// The legend selects rows and the distribution columns: a legend row and a distribution column
// stand for the same item, and the two selections are kept in step.
BOOL CSkipDistributionPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_legend = MakeGrid(this, IDC_LEGEND, GRIDCTRL_SEL_ROWS);
    m_distribution = MakeGrid(this, IDC_DISTRIBUTION, GRIDCTRL_SEL_COLUMNS);
    return TRUE;
}

void CSkipDistributionPage::OnDestroy() {
    DropGrid(&m_legend);
    DropGrid(&m_distribution);
    CBaseChildDialog::OnDestroy();
}

void CSkipDistributionPage::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    LayoutGrids();
}

// Gives the legend the width of its columns plus 25 and the distribution the rest after a gap of
// 5: with column widths of 160 the legend ends at 185 and the distribution starts at 190. Does
// nothing until both grids exist.
void CSkipDistributionPage::LayoutGrids() {
    if (!m_legend || !m_distribution || !GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    int widths = 0;
    for (int c = 0; c < m_legend->GetColumnCount(); ++c)
        widths += m_legend->GetColumnWidth(c);
    const RECT legend = {0, 0, widths + 25, client.Height()};
    const RECT grid = {widths + 30, 0, client.Width(), client.Height()};
    m_legend->MoveWindow(&legend);
    m_distribution->MoveWindow(&grid);
}

// Must run before FillDistribution, which takes its items, their order and their captions from the
// legend rows.
void CSkipDistributionPage::FillLegend(const std::vector<const SkipRow*>& visible) {
    if (!m_legend)
        return;
    const int n = int(visible.size());
    if (n == 0) {
        m_legend->Reset(0, 0);
        m_legend->Redraw();
        return;
    }
    // The extra row at the end holds the total, which is why the loops over the legend elsewhere
    // stop one row early.
    m_legend->Reset(n + 1, 2);
    m_legend->SetColumnName(0, "列名");
    m_legend->SetColumnColors(0, COLORREF(-1), kGrey);
    m_legend->SetColumnName(1, visible[0]->kindName);
    // Captions are padded to the width of the largest number: 12 items give "01" to "12". They are
    // the key by which the two grids find each other's entries.
    const int digits = int(std::to_string(n).size());
    char text[32];
    for (int i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%0*d", digits, i + 1);
        m_legend->SetCellText(i, 0, text);
        m_legend->SetCellText(i, 1, visible[size_t(i)]->text);
        // FillDistribution uses this index to pick the item's GapColumn.
        m_legend->SetRowData(i, visible[size_t(i)]->itemIndex);
    }
    m_legend->SetCellText(n, 0, "总数");
    m_legend->SetCellInt(n, 1, n, GRIDCTRL_CELL_INT);
    m_legend->SetAllColumnsSortable(0, 0);
    m_legend->AutoFitAllColumns(0, 20, 10000);
    m_legend->Redraw();
}

// Shows one column per legend item: b rows of completed omissions, the newest at the bottom, and
// five summary rows below them. columns is indexed by item, not by legend row.
void CSkipDistributionPage::FillDistribution(const std::vector<GapColumn>& columns, int sortCode,
                                             int rowsShown, int drawCount) {
    if (!m_legend || !m_distribution)
        return;
    // Leaves out the total row; an empty legend gives 0 instead of -1.
    const int n = std::max(0, m_legend->GetRowCount() - 1);
    // With nothing to show both grids are emptied, so no old legend stays beside an empty
    // distribution.
    if (n == 0 || drawCount == 0 || columns.empty()) {
        for (IZovGridCtrl* g : {m_legend, m_distribution}) {
            g->Reset(0, 1);
            g->Redraw();
        }
        return;
    }
    // key[1] to key[5] are the sort values, placed at the number the sort code uses. Slot 0 is a
    // filler, as key 0 stands for the legend's own order.
    struct Entry {
        int legendRow;
        int item;
        double key[6];
    };
    std::vector<Entry> order;
    size_t most = 0;
    for (int i = 0; i < n; ++i) {
        const int item = m_legend->GetRowData(i);
        // A row without a matching GapColumn gets no column in the distribution.
        if (item < 0 || size_t(item) >= columns.size())
            continue;
        const GapColumn& g = columns[size_t(item)];
        order.push_back(
            {i,
             item,
             {0, double(g.gaps.back()), double(g.hits), g.avgGap, double(g.maxGap), double(g.maxStreak)}});
        most = std::max(most, g.gaps.size());
    }
    const int b = rowsShown > 0 ? rowsShown : int(most);
    // The units digit names the key and a tens digit of 1 means descending: 13 sorts by average
    // omission from high to low, 3 from low to high. A units digit above 5 leaves the legend
    // order.
    const int key = sortCode % 10;
    const bool descending = sortCode / 10 == 1;
    if (key == 0) {
        if (descending)
            std::reverse(order.begin(), order.end());
    } else if (key <= 5) {
        // Exchange sort over the few columns. Equal keys may change their legend order:
        // descending, 2a 2b 3 becomes 3 2b 2a.
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = i + 1; j < order.size(); ++j)
                if (descending ? order[j].key[key] > order[i].key[key]
                               : order[j].key[key] < order[i].key[key])
                    std::swap(order[i], order[j]);
    }
    IZovPubFunc* pub = SkipApp().pubFunc;
    IZovGridCtrl* g = m_distribution;
    g->Reset(b + 5, int(order.size()) + 1);
    g->SetDefaultColors(0, 0xFFFF, COLORREF(-1), COLORREF(-1));
    // The five summary rows and the ordinal column are the fixed ones.
    g->SetFixedRows(0, 5);
    g->SetFixedColumns(1, 0);
    g->SetColumnColors(0, 0, kGrey);
    g->SetColumnName(0, "序号");
    // Numbers the omissions backwards, so 1 stands directly above the summary and marks the latest
    // completed omission.
    for (int r = 0; r < b; ++r)
        g->SetCellInt(r, 0, b - r, GRIDCTRL_CELL_INT);
    // The order must agree with the rows b to b + 4 filled below.
    const char* const labels[5] = {"当前遗漏", "出现次数", "平均遗漏", "最大遗漏", "最大连出"};
    for (int k = 0; k < 5; ++k)
        g->SetCellText(b + k, 0, labels[k]);
    for (size_t i = 0; i < order.size(); ++i) {
        const int c = int(i) + 1;
        const GapColumn& col = columns[size_t(order[i].item)];
        // The column takes over the legend's caption; the Sync methods and GetSelectedNames match
        // the grids by this text.
        const char* caption = m_legend->GetCellText(order[i].legendRow, 0, nullptr);
        g->SetColumnName(c, caption ? caption : "");
        g->SetColumnData(c, order[i].item);
        const int current = int(col.gaps.back());
        g->SetCellInt(b + 4, c, col.maxStreak, GRIDCTRL_CELL_INT);
        g->SetCellInt(b + 3, c, col.maxGap, GRIDCTRL_CELL_INT);
        // Red when the current omission has reached the longest one that BuildGapColumns took into
        // account; the average below follows the same rule.
        if (current >= col.maxGap)
            g->SetCellColors(b + 3, c, kRed, COLORREF(-1));
        g->SetCellFloat(b + 2, c, float(col.avgGap), 66);
        if (current >= col.avgGap)
            g->SetCellColors(b + 2, c, kRed, COLORREF(-1));
        g->SetCellInt(b + 1, c, col.hits, GRIDCTRL_CELL_INT);
        const int gapCount = int(col.gaps.size());
        // Goes back from the newest entry: k 0 is the current omission in summary row b, k 1 the
        // latest completed one above it. With b 3, gaps {1, 0, 2, 1} fill rows 3 to 0 with 1, 2,
        // 0, 1. A shorter column leaves its upper rows blank.
        for (int k = 0; k <= b && k < gapCount; ++k) {
            const int at = gapCount - 1 - k;
            const int gap = int(col.gaps[size_t(at)]);
            g->SetCellInt(b - k, c, gap, GRIDCTRL_CELL_INT);
            if (pub)
                g->SetCellColors(
                    b - k, c,
                    pub->GetValueColor(gap, at > 0 ? int(col.gaps[size_t(at - 1)]) : 0, float(col.avgGap)),
                    COLORREF(-1));
        }
    }
    g->AutoFitAllColumns(0, 20, 10000);
    // Scrolls to the latest completed omissions, next to the summary.
    g->EnsureVisible(b - 1, -2, 0);
    g->Redraw();
    // The legend's width may have changed with its new texts, so both grids are placed again.
    LayoutGrids();
}

// Carries the selected columns over to the legend by caption and then gives the focus back to the
// distribution. A lone ordinal column means there are no items.
void CSkipDistributionPage::SyncLegendFromDistribution() {
    if (!m_legend || !m_distribution || m_distribution->GetColumnCount() <= 1)
        return;
    std::vector<std::string> captions;
    for (int i = 0; i < m_distribution->GetSelectionCount(); ++i) {
        // The caption of the ordinal column may be among these; it matches no legend row, as those
        // hold numbers.
        const char* name = m_distribution->GetColumnName(m_distribution->GetSelection(nullptr, i));
        captions.emplace_back(name ? name : "");
    }
    m_legend->ClearSelection();
    for (int r = 0; r + 1 < m_legend->GetRowCount(); ++r) {
        const char* text = m_legend->GetCellText(r, 0, nullptr);
        if (text && std::find(captions.begin(), captions.end(), text) != captions.end()) {
            m_legend->SelectCell(r, -1);
            m_legend->EnsureVisible(r, -2, 0);
        }
    }
    m_legend->Redraw();
    ::SetFocus(m_distribution->GetHwnd());
}

// The reverse direction: selects the columns whose captions are selected in the legend, and leaves
// the focus there.
void CSkipDistributionPage::SyncDistributionFromLegend() {
    if (!m_legend || !m_distribution)
        return;
    std::vector<std::string> texts;
    for (int i = 0; i < m_legend->GetSelectionCount(); ++i) {
        const char* text = m_legend->GetCellText(m_legend->GetSelection(nullptr, i), 0, nullptr);
        texts.emplace_back(text ? text : "");
    }
    m_distribution->ClearSelection();
    // Starts at 1 because column 0 holds the ordinals.
    for (int c = 1; c < m_distribution->GetColumnCount(); ++c) {
        const char* name = m_distribution->GetColumnName(c);
        if (name && std::find(texts.begin(), texts.end(), name) != texts.end()) {
            m_distribution->SelectCell(-1, c);
            m_distribution->EnsureVisible(-2, c, 0);
        }
    }
    m_distribution->Redraw();
    ::SetFocus(m_legend->GetHwnd());
}

// Finds the names in the legend, the only grid that shows them, and lets the sync select the
// matching columns. Unlike on the list page, the old selection is cleared even if nothing is
// found.
void CSkipDistributionPage::SelectByNames(const std::vector<std::string>& names, int drawCount) {
    if (!m_legend || !m_distribution)
        return;
    m_legend->ClearSelection();
    m_distribution->ClearSelection();
    if (m_legend->GetRowCount() <= 1 || drawCount == 0)
        return;
    for (int r = 0; r + 1 < m_legend->GetRowCount(); ++r) {
        const char* text = m_legend->GetCellText(r, 1, nullptr);
        if (text && std::find(names.begin(), names.end(), text) != names.end()) {
            m_legend->SelectCell(r, -1);
            m_legend->EnsureVisible(r, -2, 0);
        }
    }
    SyncDistributionFromLegend();
}

// The distribution knows captions, not names, so each selected column is looked up in the legend
// by caption to get its name. The ordinal column finds no row there and adds nothing.
std::vector<std::string> CSkipDistributionPage::GetSelectedNames(int drawCount) {
    std::vector<std::string> names;
    if (!m_legend || !m_distribution || m_distribution->GetColumnCount() <= 1 || drawCount == 0)
        return names;
    for (int i = 0; i < m_distribution->GetSelectionCount(); ++i) {
        const char* caption = m_distribution->GetColumnName(m_distribution->GetSelection(nullptr, i));
        for (int r = 0; caption && r + 1 < m_legend->GetRowCount(); ++r) {
            const char* text = m_legend->GetCellText(r, 0, nullptr);
            if (text && std::strcmp(text, caption) == 0) {
                const char* name = m_legend->GetCellText(r, 1, nullptr);
                names.emplace_back(name ? name : "");
                // Captions are unique within the legend, so the first match is enough.
                break;
            }
        }
    }
    return names;
}

void CSkipDistributionPage::ShowMenu() {
    if (!m_distribution)
        return;
    // Only the item columns count: the first column numbers the omissions.
    bool selected = false;
    // Stops at the first item column found; one is enough to offer the selection commands.
    for (int i = 0; i < m_distribution->GetSelectionCount() && !selected; ++i)
        selected = m_distribution->GetSelection(nullptr, i) >= 1;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (selected) {
        menu.AppendMenu(MF_STRING, ID_SKIP_KEEP_SELECTED, "只显示选中项目");
        menu.AppendMenu(MF_STRING, ID_SKIP_HIDE_SELECTED, "隐藏选中项目");
    }
    menu.AppendMenu(MF_STRING, ID_SKIP_SHOW_ALL, "显示所有项目");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, ID_SKIP_FILTER_BY_NAME, "按名称筛选");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING | (selected ? 0 : MF_GRAYED), ID_SKIP_SEND_NUMBERS, "转缩水");
    menu.AppendMenu(MF_STRING, ID_SKIP_TOGGLE_VIEW, "转列表");
    menu.AppendMenu(MF_STRING, ID_SKIP_CLOSE, "关闭");
    menu.MakeOwnerDraw();
    CPoint point;
    ::GetCursorPos(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL CSkipDistributionPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // The same forwarding range as on the list page.
    if (id >= ID_SKIP_KEEP_SELECTED && id <= ID_SKIP_DROP_EACH) {
        m_window->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

BOOL CSkipDistributionPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const UINT id = UINT(wParam);
    if ((id != IDC_LEGEND && id != IDC_DISTRIBUTION) || !header)
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case NM_CLICK:
        // The grid that was clicked leads and the other one follows.
        if (id == IDC_DISTRIBUTION)
            SyncLegendFromDistribution();
        else
            SyncDistributionFromLegend();
        return TRUE;
    case NM_RCLICK:
        // The menu looks at the distribution's selection alone, so a right click in the legend
        // must carry its selection over before the menu is built.
        if (id == IDC_LEGEND)
            SyncDistributionFromLegend();
        ShowMenu();
        return TRUE;
    case NM_DBLCLK:
        // Passes on no row or column: the window has to find out for itself which item is meant.
        m_window->ShowItemDetails();
        return TRUE;
    default:
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    }
}
