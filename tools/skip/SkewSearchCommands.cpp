// The skew search window's commands: sending to the filter, the grid's menu and sorting,
// details, export, settings and layout.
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
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/Collections.h"
#include "platform/CommonDialogs.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/skip/SkewSearchWnd.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipDialogs.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Can be null, so a caller tests the result before it uses it.
IConfig* Config() {
    return SkipApp().config;
}

// The selected rows that share one kind. The two vectors run in parallel: items[i] is the
// itemNumber of the result row at index positions[i], so both are filled together.
struct KindGroup {
    uint32_t kind;
    std::vector<int> items;     // itemNumber of the rows
    std::vector<int> positions; // rows in resultRows
};

// The direction the next click on each grid column will sort by, indexed by column, not by column
// id. These flags stand outside the window class, so they outlive a window and are shared by its
// instances.
bool g_columnAscending[64];
// Static storage starts out as false, which would mean descending; this flag lets the first click
// fill the array with true once.
bool g_columnFlagsSet = false;
// One direction for all the compound columns together: a click on a different column also turns it
// round.
bool g_compoundNextAscending = true;

// Loads the stored hit rule into param. Clear comes first, so when there is no configuration, or
// the stored value does not have exactly NCODE_RULE_SIZE bytes, param is left in its cleared state
// and not half filled.
void ReadRule(SkipKindParam* param) {
    param->Clear();
    uint8_t rule[NCODE_RULE_SIZE] = {};
    if (Config() && Config()->GetValue(CFG_NCODE_HIT_RULE, rule, NCODE_RULE_SIZE) == NCODE_RULE_SIZE)
        param->SetRule(rule);
}
} // namespace

namespace {
// Sorts the grid's selected rows into groups by kind, in the order in which each kind is first met
// in the selection. A null grid or an empty selection gives an empty result.
std::vector<KindGroup> Groups(IZovGridCtrl* grid, const std::vector<const SkipRow*>& rows) {
    std::vector<KindGroup> groups;
    for (int i = 0; grid; ++i) {
        // Selections are walked by ordinal, and a negative row ends the walk.
        const int row = grid->GetSelection(nullptr, i);
        if (row < 0)
            break;
        // The grid may have been sorted since it was filled, so its row number says nothing about
        // the place in rows; that index travels with the row as row data.
        const int at = grid->GetRowData(row);
        // Grid rows that carry no valid index are passed over without ending the walk.
        if (at < 0 || size_t(at) >= rows.size())
            continue;
        const SkipRow& r = *rows[size_t(at)];
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const KindGroup& x) { return x.kind == r.kindId; });
        // Inserting can reallocate the vector and invalidate g, hence the iterator is taken anew
        // from insert.
        if (g == groups.end())
            g = groups.insert(groups.end(), KindGroup{r.kindId, {}, {}});
        g->items.push_back(r.itemNumber);
        g->positions.push_back(at);
    }
    return groups;
}
} // namespace

// Builds the set of numbers the selection stands for. The compound tab adds numbers to an empty
// set; the other tab starts from the full set and takes numbers away. Null means failure, and then
// nothing is left to release; otherwise the caller owns the set.
ICodeData* CSkewSearchWnd::MakeTicketSet() {
    CSkipApp& app = SkipApp();
    auto* set = static_cast<ICodeData*>(skip::CreateComponent("ZovCode.dll", "ICodeData"));
    if (!set)
        return nullptr;
    set->Initialize(app.host);
    set->Create(0, 0, 0, app.drawData ? app.drawData->GetAnalysisMode(nullptr, nullptr) : nullptr);
    if (m_tab == 1) {
        const int count = m_numberCount;
        // Each selected compound is multiplied out into its numbers: with three positions
        // "12/3/45" gives 2 x 1 x 2 = 4 records, 134, 135, 234 and 235. A position without digits
        // makes the product empty, so that row adds nothing.
        for (int i = 0; m_grid && i < m_grid->GetSelectionCount(); ++i) {
            const char* text = m_grid->GetCellText(m_grid->GetSelection(nullptr, i), 1, nullptr);
            // A "..." row only marks the gap between the two ends of the list and has no digits to
            // expand.
            if (!text || std::strcmp(text, "...") == 0)
                continue;
            std::string parts[3];
            int p = 0;
            // Splits at the slashes. The loop stops once p reaches 3, so parts is not indexed past
            // its end.
            for (const char* c = text; *c && p < 3; ++c)
                *c == '/' ? void(++p) : void(parts[p] += *c);
            uint8_t numbers[3];
            if (count == 3) {
                for (char x : parts[0])
                    for (char y : parts[1])
                        for (char z : parts[2]) {
                            numbers[0] = uint8_t(x - '0'), numbers[1] = uint8_t(y - '0'),
                            numbers[2] = uint8_t(z - '0');
                            set->AddRecord(numbers, 1);
                        }
            } else if (count == 2) {
                for (char x : parts[0])
                    for (char y : parts[1]) {
                        numbers[0] = uint8_t(x - '0'), numbers[1] = uint8_t(y - '0');
                        set->AddRecord(numbers, 1);
                    }
            }
        }
        return set;
    }
    set->MakeAll(0);
    const int family = app.drawData ? app.drawData->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    IZovFilter* filter = Checked(IDC_DATA_FILTER) ? m_dataFilter.Filter() : nullptr;
    // Each pass removes the numbers that match none of the group's rows, and the next pass sees
    // only the survivors. Rows of one kind are therefore joined by "or", different kinds by "and":
    // two rows of kind A and one of kind B keep numbers that fit either A row and also the B row.
    for (const KindGroup& g : Groups(m_grid, m_resultRows)) {
        // Read again in each pass, because RemoveMarked at the end of the previous one may have
        // shrunk the set.
        const int count = set->GetCount();
        const int mainCount = set->GetMainCount();
        if (g.kind >= SKIP_STRAIGHT_SINGLE && g.kind <= SKIP_TAIL_NCODE_LAST) {
            SkipKindParam param;
            // Kinds below SKIP_NUMBER_FIRST do not use the hit rule, so for them param stays as
            // constructed and the engine gets null.
            if (g.kind >= SKIP_NUMBER_FIRST)
                ReadRule(&param);
            // The engine writes to a scratch table, which leaves m_rowTable and the result rows
            // matched below untouched.
            SkipRowTable scratch;
            m_engine.Reset();
            m_engine.Compute(SkipItemId(g.kind), &scratch, filter,
                             g.kind >= SKIP_NUMBER_FIRST ? &param : nullptr);
            const TicketMatchContext ctx{SkipItemId(g.kind), family, &param};
            for (int i = 0; i < count; ++i) {
                const uint8_t* numbers = set->GetRecord(i, nullptr);
                bool contained = false;
                // One containing row is enough, so the search ends at the first hit.
                for (size_t k = 0; k < g.items.size() && !contained; ++k) {
                    const SkipRow& row = *m_resultRows[size_t(g.positions[k])];
                    contained = TicketContains(ctx, row, row.itemNumber, numbers, mainCount, -1);
                }
                // Records are only marked here and removed after the loop; removing them at once
                // would shift the indices still to be visited.
                if (!contained)
                    set->MarkRecord(i);
            }
        } else {
            // The upper 16 bits of such a kind are the catalogue id of its condition, the full
            // value the item within it: 0x10240003 would belong to id 0x1024.
            const int fcid = int(g.kind >> 16);
            ConditionDescriptor* descriptor = nullptr;
            void* object = nullptr;
            // A kind that cannot be evaluated abandons the whole set. Skipping it would hand on
            // numbers that were never tested against part of the selection.
            if (!app.config || !app.config->FindCatalogueItem(fcid, int(g.kind), nullptr, &descriptor) ||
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
            condition->Initialize(app.host, fcid);
            for (int i = 0; i < count; ++i) {
                // GetValue is not given the number, so the analysers must be set to this record
                // before each call; otherwise the value would belong to another number.
                skip::SetAnalysers(set->GetRecord(i, nullptr));
                const int value = condition->GetValue(g.kind, -1);
                // For these kinds an itemNumber is the condition's value itself, so comparing it
                // with the selected item numbers decides the match.
                if (std::find(g.items.begin(), g.items.end(), value) == g.items.end())
                    set->MarkRecord(i);
            }
            skip::ReleaseComponent(condition);
        }
        set->RemoveMarked(nullptr);
    }
    return set;
}

// Checks the selection, builds the number set and posts it to the window two levels up. The
// message is handled after this method has returned, so the set must stay alive and is not
// released here once it is posted.
void CSkewSearchWnd::SendNumbers() {
    if (!m_grid || m_grid->GetSelectionCount() == 0) {
        skip::Inform(this, "没有选择有效的数据，请选择一些数据行");
        return;
    }
    if (m_tab == 1) {
        // On the compound tab a selection made up of "..." rows alone counts as no selection,
        // although its row count is above zero.
        bool any = false;
        for (int i = 0; i < m_grid->GetSelectionCount(); ++i) {
            const char* text = m_grid->GetCellText(m_grid->GetSelection(nullptr, i), 1, nullptr);
            any = any || (text && std::strcmp(text, "...") != 0);
        }
        if (!any) {
            skip::Inform(this, "没有选择有效的数据，请选择一些数据行");
            return;
        }
    }
    CWaitCursor wait;
    ICodeData* set = MakeTicketSet();
    if (!set)
        return;
    CWnd* parent = GetParent();
    CWnd* frame = parent ? parent->GetParent() : nullptr;
    // Without a receiver nobody would take the set over, so it is released here.
    if (!frame) {
        skip::ReleaseComponent(set);
        return;
    }
    frame->PostMessage(WM_FUNCWND_SENDCODES, CODESRC_SKIP, OpenCodeSetHandle(set));
}

// Turns the selected rows of the first tab into picked conditions. A "single" command gathers the
// rows of one kind into one condition where the kind permits it; an "each" command makes one
// condition per row. Rows of different kinds are not merged, since a condition carries one kind
// code.
void CSkewSearchWnd::SendConditions(UINT command, IConPickWnd* target) {
    if (!m_grid || m_grid->GetSelectionCount() == 0 || m_tab != 0) {
        skip::Inform(this, "没有选择有效的数据，请选择一些数据行");
        return;
    }
    // The four commands are two independent choices: ID_SKIP_DROP_SINGLE, for instance, gives keep
    // = 0 and single = true.
    const int keep = command == ID_SKIP_KEEP_SINGLE || command == ID_SKIP_KEEP_EACH ? 1 : 0;
    const bool single = command == ID_SKIP_KEEP_SINGLE || command == ID_SKIP_DROP_SINGLE;
    // A window passed by the caller has priority; the host's is asked for only when target is
    // null.
    IConPickWnd* pick = target;
    if (!pick && SkipApp().host)
        pick = static_cast<IConPickWnd*>(SkipApp().host->GetInterface(HOST_SVC_CONPICKWND));
    if (!pick)
        return;
    bool combinations = false;
    for (const KindGroup& g : Groups(m_grid, m_resultRows)) {
        const uint32_t k = g.kind;
        const int code = int(k);
        // These two catalogue ids have no conversion. They are noted and skipped so that the other
        // kinds in the selection still go through, with one message after the loop instead of one
        // per group.
        if ((k >> 16) == 0x1024 || (k >> 16) == 0x1025) {
            combinations = true;
            continue;
        }
        // These kinds are described by their text. Every entry ends in a space, which separates
        // them when joined: rows 123 and 456 become "123 456 " as one condition, or "123 " and
        // "456 " as two.
        if (k >= SKIP_STRAIGHT_SINGLE && k <= SKIP_BOX_TRIPLE) {
            std::string all;
            for (int at : g.positions) {
                const std::string text = std::string(m_resultRows[size_t(at)]->text) + " ";
                if (single)
                    all += text;
                else
                    pick->AddPickedCondition(code, keep, nullptr, text.c_str(), 0, 0);
            }
            if (single)
                pick->AddPickedCondition(code, keep, nullptr, all.c_str(), 0, 0);
        } else if ((k >= SKIP_NUMBER_FIRST && k <= SKIP_NUMBER_LAST) ||
                   (k >= SKIP_TAIL_NUMBER_FIRST && k <= SKIP_TAIL_NUMBER_LAST)) {
            // For the number kinds single makes no difference: each row becomes its own condition,
            // because the text has room for one entry and its count.
            SkipKindParam param;
            ReadRule(&param);
            // The count is the kind's distance from the base of its range: 4146 - 4144 = 2 for a
            // number kind, 4162 - 4160 = 2 for a tail kind, and the text then ends in "=2".
            const int n = k <= SKIP_NUMBER_LAST ? int(k) - 4144 : int(k) - 4160;
            for (int at : g.positions) {
                char text[160];
                std::snprintf(text, sizeof text, "%s=%d", m_resultRows[size_t(at)]->text, n);
                pick->AddPickedCondition(code, keep, nullptr, text, param.countOnce, 0);
            }
        } else if ((k >= SKIP_NCODE_FIRST && k <= SKIP_NCODE_LAST) ||
                   (k >= SKIP_TAIL_NCODE_FIRST && k <= SKIP_TAIL_NCODE_LAST)) {
            SkipKindParam param;
            ReadRule(&param);
            // Here the right side lists the hit counts the rule accepts, one digit each: flags set
            // at 2 and 3 give "23", and the text ends in "=23". As above, each row stays a
            // condition of its own.
            std::string digits;
            for (int j = 0; j < 10; ++j)
                if (param.hitCounts[j] == 1)
                    digits += char('0' + j);
            for (int at : g.positions) {
                char text[160];
                std::snprintf(text, sizeof text, "%s=%s", m_resultRows[size_t(at)]->text, digits.c_str());
                pick->AddPickedCondition(code, keep, nullptr, text, param.countOnce, 0);
            }
        } else if (single) {
            // The remaining kinds are passed by value and not by text: the item numbers go into
            // one array, or further down into one array per row.
            CUIntArray values;
            for (int v : g.items)
                values.Add(UINT(v));
            pick->AddPickedCondition(code, keep, &values, nullptr, 0, 1);
        } else {
            for (int v : g.items) {
                CUIntArray values;
                values.Add(UINT(v));
                pick->AddPickedCondition(code, keep, &values, nullptr, 0, 0);
            }
        }
    }
    if (combinations)
        skip::Inform(this, "暂时不提供单选组合和组选组合项目的转缩水条件。");
}

// Charts the omissions of one grid row. The series is not kept with the results, so the kind is
// computed again and the row's series taken from the engine. A row without data, or a failing
// computation, shows nothing.
void CSkewSearchWnd::ShowDetails(int row) {
    if (!m_grid || row < 0 || row >= m_grid->GetRowCount())
        return;
    SkipKindParam param;
    SkipRowTable rows;
    HitSeries series;
    // The data filter counts only while its box is ticked, as in MakeTicketSet; null stands for no
    // filter.
    IZovFilter* filter = Checked(IDC_DATA_FILTER) ? m_dataFilter.Filter() : nullptr;
    char title[200];
    if (m_tab == 0) {
        const int at = m_grid->GetRowData(row);
        if (at < 0 || size_t(at) >= m_resultRows.size())
            return;
        // r stays usable for the title further down because the computation fills the local table
        // and not the one behind m_resultRows.
        const SkipRow& r = *m_resultRows[size_t(at)];
        ReadRule(&param);
        m_engine.Reset();
        if (!m_engine.Compute(r.kindId, &rows, filter, &param) ||
            !m_engine.AppendSeries(r.itemIndex, &series))
            return;
        std::snprintf(title, sizeof title, "%s【%s】遗漏项详细信息", r.kindName, r.text);
    } else {
        const char* text = m_grid->GetCellText(row, 1, nullptr);
        if (!text || std::strcmp(text, "...") == 0)
            return;
        // Ten flags per position, at index position * 10 + digit: "12/3/45" sets 1, 2, 13, 24 and
        // 25. The test p < 3 keeps the index within 0 to 29.
        std::vector<uint8_t> compound(COMPOUND_SIZE, 0);
        int p = 0;
        for (const char* c = text; *c; ++c) {
            if (*c == '/')
                ++p;
            else if (*c >= '0' && *c <= '9' && p < 3)
                compound[size_t(p * 10 + (*c - '0'))] = 1;
        }
        param.compounds = compound;
        m_engine.Reset();
        // The compound in param is the only one asked for, so its series is taken as item 0.
        if (!m_engine.Compute(SKIP_CUSTOM_COMPOUND, &rows, filter, &param) ||
            !m_engine.AppendSeries(0, &series))
            return;
        std::snprintf(title, sizeof title, "复式偏态【%s】详细信息", text);
    }
    ShowOmissionChart(title, series);
}

// Sorts by the clicked column. The first tab holds all its rows in the grid and sorts them there;
// the compound tab shows only the two ends of a longer list, so it has to be filled again in the
// new order to bring up rows that were hidden.
void CSkewSearchWnd::ColumnClick(int column) {
    if (!m_grid || column < 0 || column >= m_grid->GetColumnCount())
        return;
    const int id = m_grid->GetColumnData(column);
    // Id 0 is the running number, which has no order of its own to sort by.
    if (id == 0)
        return;
    CWaitCursor wait;
    if (m_tab == 0) {
        if (!g_columnFlagsSet) {
            std::fill(std::begin(g_columnAscending), std::end(g_columnAscending), true);
            g_columnFlagsSet = true;
        }
        // Column id 1 is not a main key, but a click on it still reaches the renumbering below.
        // The bound of 64 protects the flag array.
        if (id != 1 && column < 64) {
            // The order of the keys matters: the clicked column leads, and column 1 ascending
            // decides between equal values. The flag turns after its use, so repeated clicks go
            // ascending, descending, ascending.
            m_grid->AddSortKey(column, g_columnAscending[column] ? 1 : 0);
            g_columnAscending[column] = !g_columnAscending[column];
            m_grid->AddSortKey(1, 1);
            m_grid->SortByKeys();
        }
        // Sorting moves the running numbers along with their rows, so the column is written again
        // as 1, 2, 3 from the top.
        for (int c = 0; c < m_grid->GetColumnCount(); ++c)
            if (m_grid->GetColumnData(c) == 0) {
                for (int r = 0; r < m_grid->GetRowCount(); ++r)
                    m_grid->SetCellInt(r, c, r + 1, GRIDCTRL_CELL_INT);
                break;
            }
        m_grid->Redraw();
        return;
    }
    // Maps the column id to the sort key. It is mostly id - 1, so 2 gives 1 and 13 gives 12, but
    // 11 and 12 are crossed and give 11 and 10. Ids outside 2 to 19 fall back to key 0.
    int key = 0;
    if (id >= 2 && id <= 10)
        key = id - 1;
    else if (id == 11)
        key = 11;
    else if (id == 12)
        key = 10;
    else if (id >= 13 && id <= 19)
        key = id - 1;
    const BOOL ascending = g_compoundNextAscending ? 1 : 0;
    g_compoundNextAscending = !g_compoundNextAscending;
    // Taken before the refill and put back after it, so that a click on a header does not move the
    // view.
    const int vertical = m_grid->GetScrollPos(TRUE), horizontal = m_grid->GetScrollPos(FALSE);
    FillCompoundRows(key, ascending);
    m_grid->SetScrollPositions(vertical, horizontal);
}

// Shows the context menu for the current tab and selection. The window itself is the owner, so the
// chosen entry comes back through OnCommand like a button press.
void CSkewSearchWnd::ShowMenu() {
    if (!m_grid)
        return;
    const int selected = m_grid->GetSelectionCount();
    CBaseMenu menu;
    menu.CreatePopupMenu();
    // Declared out here because the CMenu destructor destroys its menu; inside the block below,
    // the submenus would be gone before the popup is shown.
    CMenu keep, drop;
    if (selected) {
        menu.AppendMenu(MF_STRING, IDC_SEND_NUMBERS, "转缩水器");
        menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        if (m_tab == 0) {
            // With one row, one condition and several conditions come to the same thing, so the
            // submenus are left out and the "each" commands stand directly in the menu.
            if (selected == 1) {
                menu.AppendMenu(MF_STRING, ID_SKIP_KEEP_EACH, "转缩水条件（保留）");
                menu.AppendMenu(MF_STRING, ID_SKIP_DROP_EACH, "转缩水条件（排除）");
            } else {
                keep.CreatePopupMenu();
                keep.AppendMenu(MF_STRING, ID_SKIP_KEEP_SINGLE, "单个条件");
                keep.AppendMenu(MF_STRING, ID_SKIP_KEEP_EACH, "多个条件");
                drop.CreatePopupMenu();
                drop.AppendMenu(MF_STRING, ID_SKIP_DROP_SINGLE, "单个条件");
                drop.AppendMenu(MF_STRING, ID_SKIP_DROP_EACH, "多个条件");
                menu.AppendMenu(MF_POPUP, UINT_PTR(keep.GetSafeHmenu()), "转缩水条件（保留）");
                menu.AppendMenu(MF_POPUP, UINT_PTR(drop.GetSafeHmenu()), "转缩水条件（排除）");
            }
            menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        }
    }
    menu.AppendMenu(MF_STRING | (selected ? 0 : MF_GRAYED), ID_VIEW, "查看");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, IDC_SEARCH, "搜索");
    menu.AppendMenu(MF_STRING, IDC_LIST_SETTINGS, "选项");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, IDC_EXPORT, "导出");
    menu.AppendMenu(MF_STRING, IDC_OPEN, "打开");
    menu.AppendMenu(MF_STRING, IDC_SAVE, "保存");
    menu.AppendMenu(MF_STRING, IDC_CLOSE, "关闭");
    menu.MakeOwnerDraw();
    // GetCursorPos gives screen coordinates, which is what TrackPopupMenu expects, so nothing is
    // converted.
    CPoint point;
    ::GetCursorPos(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

// Handles the tab control and the grid and leaves other senders and codes to the base class. TRUE
// tells the caller that the notification is dealt with.
BOOL CSkewSearchWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return CSkipFeatureWnd::OnNotify(wParam, lParam, result);
    if (UINT(wParam) == IDC_TAB && header->code == TCN_SELCHANGE) {
        ShowTab(m_tabs.GetCurSel());
        return TRUE;
    }
    if (UINT(wParam) != IDC_GRID)
        return CSkipFeatureWnd::OnNotify(wParam, lParam, result);
    const auto* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
    switch (header->code) {
    case NM_RCLICK:
        ShowMenu();
        return TRUE;
    case NM_DBLCLK:
        // A double click on the empty area below the rows arrives with iItem = -1.
        if (list->iItem >= 0)
            ShowDetails(list->iItem);
        return TRUE;
    case LVN_COLUMNCLICK:
        // In a column click iSubItem holds the column; iItem carries no row.
        ColumnClick(list->iSubItem);
        return TRUE;
    default:
        return CSkipFeatureWnd::OnNotify(wParam, lParam, result);
    }
}

// Carries out the buttons, menu entries and combo boxes. The notification code matters only for
// the combo boxes, which also report events such as gaining focus or dropping down; without that
// test each of these would rebuild the view.
BOOL CSkewSearchWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id) {
    case IDC_SEARCH:
        Search();
        return TRUE;
    case IDC_SEND_NUMBERS:
        SendNumbers();
        return TRUE;
    case ID_SKIP_KEEP_SINGLE:
    case ID_SKIP_KEEP_EACH:
    case ID_SKIP_DROP_SINGLE:
    case ID_SKIP_DROP_EACH:
        SendConditions(id);
        return TRUE;
    case IDC_LIST_SETTINGS: {
        auto* arrange = static_cast<IArrange*>(skip::CreateComponent("ZovOther.dll", "IArrange"));
        if (!arrange)
            return TRUE;
        arrange->Initialize(SkipApp().host, GetSafeHwnd());
        arrange->SetTitle("偏态搜索显示设置");
        arrange->SetAreaCaptions("显示的列表项", "");
        arrange->SetSettingsId(CFG_OMISSION_ITEMS);
        if (arrange->DoModal(3) == 1) {
            CWaitCursor wait;
            // The columns are set up first, then the tab is shown again with them. Leaving the
            // dialog in another way changes nothing, and the component is released in both cases.
            SetDisplayColumns(m_grid, m_view.runLength, true);
            ShowTab(m_tab);
        }
        skip::ReleaseComponent(arrange);
        return TRUE;
    }
    case IDC_OPEN: {
        CFileDialog dialog(TRUE, "wcf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                           "偏态搜索条件文件(*.wcf)|*.wcf||", this);
        if (dialog.DoModal() == IDOK) {
            CWaitCursor wait;
            OpenConditions(dialog.GetPathName());
        }
        return TRUE;
    }
    case IDC_SAVE: {
        char name[128];
        IDrawData* data = SkipApp().drawData;
        // Without draw data or a name the suggested file name starts at the hyphen.
        std::snprintf(name, sizeof name, "%s-偏态搜索条件",
                      data && data->GetName(255) ? data->GetName(255) : "");
        CFileDialog dialog(FALSE, "wcf", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "偏态搜索条件文件(*.wcf)|*.wcf||", this);
        if (dialog.DoModal() == IDOK) {
            CWaitCursor wait;
            SaveConditions(dialog.GetPathName());
        }
        return TRUE;
    }
    case ID_EXPORT_XLS:
    case ID_EXPORT_TXT:
    case IDC_EXPORT:
        if (m_grid) {
            char name[256];
            std::snprintf(name, sizeof name, "%s偏态搜索结果", skip::IssueLabel());
            // The menu's 导出 takes the button's default format.
            m_grid->ExportToFile(name, id == ID_EXPORT_XLS ? "xls" : "txt");
        }
        return TRUE;
    case ID_VIEW:
        // With several rows selected, only the first one is opened.
        if (m_grid && m_grid->GetSelectionCount() > 0)
            ShowDetails(m_grid->GetSelection(nullptr, 0));
        return TRUE;
    case IDC_CLOSE:
        // SendMessage returns after the parent has handled the close, which may end this window,
        // so no member is used after the call.
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_FUNCWND_CLOSE, WPARAM(m_functionId), 0);
        return TRUE;
    case IDC_SORT:
    case IDC_REBOUND:
    case IDC_INDICATOR:
    case IDC_DATA_FILTER:
        UpdateEnabling();
        return TRUE;
    case IDC_THEORY_AFTER_FILTER:
        // Written to the configuration at once, unlike the ticks above, which here only change
        // what is enabled.
        if (Config())
            Config()->SetValue(CFG_THEORY_WITH_FILTER, Checked(IDC_THEORY_AFTER_FILTER) ? 1 : 0, nullptr);
        return TRUE;
    case IDC_SORT_SETTINGS: {
        CAdvancedSortDlg dialog(this, m_grid, m_sortLabel.c_str(), m_sortKeys);
        // The label and the keys are taken over together, and only on OK; the rows already shown
        // are then sorted without a new search.
        if (dialog.DoModal() == IDOK) {
            m_sortLabel = dialog.Label();
            std::memcpy(m_sortKeys, dialog.Keys(), sizeof m_sortKeys);
            if (m_grid)
                CSkipEngine::ApplySort(m_grid, m_sortKeys);
        }
        return TRUE;
    }
    case IDC_INDICATOR_SETTINGS: {
        CIndicatorFilterDlg dialog(this, m_indicatorFilter, m_filterLabel.c_str());
        if (dialog.DoModal() == IDOK) {
            std::memcpy(m_indicatorFilter, dialog.Filter(), kIndicatorFilterBytes);
            m_filterLabel = dialog.Label();
            // The rows are picked again from the table of the last search, so nothing is
            // recomputed. They go into a separate vector first, and if SelectRows fails the
            // previous result stays.
            std::vector<const SkipRow*> selected;
            if (m_engine.SelectRows(&m_rowTable, &selected, m_indicatorFilter, 0))
                m_resultRows = std::move(selected);
            ShowTab(m_tab);
        }
        return TRUE;
    }
    case IDC_FILTER_SETTINGS: {
        const RECT empty = {0, 0, 0, 0};
        m_dataFilter.EditSettings(&empty);
        return TRUE;
    }
    case IDC_LEFT_FIXED:
    case IDC_RIGHT_FIXED:
        if (code == CBN_SELCHANGE) {
            (id == IDC_LEFT_FIXED ? m_view.leftFixedColumns : m_view.rightFixedColumns) =
                uint8_t(std::max(0, (id == IDC_LEFT_FIXED ? m_leftFixed : m_rightFixed).GetCurSel()));
            StoreView();
            ShowTab(m_tab);
        }
        return TRUE;
    case IDC_RUN_LENGTH:
        if (code == CBN_SELCHANGE) {
            // The list starts at run length 2: index 0 gives 2, index 3 gives 5, and no selection
            // also gives 2.
            m_view.runLength = uint8_t(std::max(0, m_runLength.GetCurSel()) + 2);
            StoreView();
            SetDisplayColumns(m_grid, m_view.runLength, true);
            ShowTab(m_tab);
        }
        return TRUE;
    default:
        return CSkipFeatureWnd::OnCommand(wParam, lParam);
    }
}

// Size messages can arrive while the window is still being created, before there is a grid to lay
// out.
void CSkewSearchWnd::OnSize(UINT type, int cx, int cy) {
    CSkipFeatureWnd::OnSize(type, cx, cy);
    if (m_grid)
        Layout();
}

// Places the grid over the full width at the top and a band of fixed height below it: the tab
// pages on the left, buttons and options to their right. Only the grid grows and shrinks with the
// window height.
void CSkewSearchWnd::Layout() {
    if (!m_grid || !m_conditionPage || !GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int cx = client.Width(), cy = client.Height();
    CRect page;
    // These are screen coordinates, of which only width and height are used.
    m_conditionPage->GetWindowRect(&page);
    int W = page.Width(), H = page.Height();
    // Both pages get the larger width and height, so switching tabs moves nothing. The sizes are
    // read from the windows themselves and come out the same at the next layout.
    if (m_compoundPage) {
        CRect other;
        m_compoundPage->GetWindowRect(&other);
        W = std::max(W, other.Width());
        H = std::max(H, other.Height());
    }
    // b is the grid's lower edge; 45 is the gap of 10, the 30 the tab control is taller than a
    // page, and a margin of 5. With cy = 700 and H = 200, b is 455, the tabs run from 465 to 695
    // and the pages from 490 to 690.
    const int b = cy - H - 45;
    // In a very low window b falls below 5; max keeps the bottom from rising above the top.
    const RECT gridRect = {5, 5, cx - 5, std::max(5, b)};
    m_grid->MoveWindow(&gridRect);
    m_tabs.MoveWindow(5, b + 10, W + 10, H + 30);
    m_conditionPage->MoveWindow(10, b + 35, W, H);
    if (m_compoundPage)
        m_compoundPage->MoveWindow(10, b + 35, W, H);
    // Moves a control by id and passes over one the dialog does not have.
    auto place = [this](UINT id, int x, int y, int w, int h) {
        if (CWnd* wnd = GetDlgItem(id))
            wnd->MoveWindow(x, y, w, h);
    };
    const UINT rows[2][3] = {{IDC_SEARCH, IDC_SEND_NUMBERS, IDC_LIST_SETTINGS},
                             {IDC_EXPORT, IDC_OPEN, IDC_SAVE}};
    // The tabs end at W + 15, which leaves a gap of 10. Buttons follow every 70 across and every
    // 32 down.
    const int x0 = W + 25, y0 = b + 30, bw = 60, bh = 22;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            place(rows[r][c], x0 + c * (bw + 10), y0 + r * (bh + 10), bw, bh);
    // Below the two button rows, at y0 + 64; the options from here on are spaced 25 apart.
    const int y1 = y0 + 2 * (bh + 10);
    const UINT checks[3] = {IDC_SORT, IDC_INDICATOR, IDC_DATA_FILTER};
    const UINT settings[3] = {IDC_SORT_SETTINGS, IDC_INDICATOR_SETTINGS, IDC_FILTER_SETTINGS};
    for (int k = 0; k < 3; ++k) {
        place(checks[k], x0, y1 + k * 25, 68, 20);
        place(settings[k], x0 + 70, y1 + k * 25, 40, 22);
    }
    const UINT labels[3] = {1116, 1114, 1115};
    const UINT combos[3] = {IDC_RUN_LENGTH, IDC_LEFT_FIXED, IDC_RIGHT_FIXED};
    // labels and combos are matched by index, so their order must stay the same. Each combo keeps
    // its present height, but at least 22.
    for (int k = 0; k < 3; ++k) {
        place(labels[k], x0 + 125, y1 + k * 25 + 3, 74, 18);
        CRect combo;
        if (CWnd* w = GetDlgItem(combos[k]))
            w->GetWindowRect(&combo);
        place(combos[k], x0 + 200, y1 + k * 25, 60, std::max(combo.Height(), 22));
    }
    // 75 is three option rows of 25, so these two boxes form the fourth row.
    place(IDC_THEORY_AFTER_FILTER, x0, y1 + 75, 150, 20);
    place(IDC_REBOUND, x0 + 155, y1 + 75, 100, 20);
    if (CWnd* note = GetDlgItem(IDC_NOTE_GROUP))
        note->ShowWindow(SW_HIDE);
    Invalidate();
}
