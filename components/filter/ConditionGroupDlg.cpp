/*
 * Edits one condition group in a modal dialog, working directly on the filter's own group.
 * OnInitDialog takes a temporary copy first, and OnOK and OnCancel settle it through RestoreTemp.
 * Buttons and popup menus meet in RunCommand, whose handlers change the filter and then refill the
 * list from it, so that rows keep matching condition indexes. m_selCondition carries the current
 * row between the list notifications and these handlers, and m_ready holds back layout until the
 * controls exist.
 */
#include "components/filter/ConditionGroupDlg.h"
#include "components/filter/ConWndRegistry.h"
#include "components/filter/ConditionNameDlg.h"
#include "components/filter/FilterModule.h"
#include "components/filter/ZovFilter.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include <algorithm>
#include <cstdio>

namespace {

// One template serves every instance. Its positions are only a start, as Layout moves the
// controls, but the sizes of the bottom buttons, the label and the check box are kept from here.
const DialogTemplate& GroupTemplate() {
    static const DialogTemplate tpl{
        CConditionGroupDlg::IDD,
        "条件组设置（通过右键菜单进行相关操作，双击进行修改）",
        0,
        0,
        287,
        333,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {CConditionGroupDlg::IDC_TAB, "SysTabControl32", "", 3, 3, 280, 40, WS_TABSTOP},
            {CConditionGroupDlg::IDC_LIST, "SysListView32", "", 3, 50, 280, 220,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {CConditionGroupDlg::IDC_NAME_LABEL, "Static", "组名", 3, 300, 18, 10, 0},
            {CConditionGroupDlg::IDC_NAME, "Edit", "", 22, 298, 80, 12,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {CConditionGroupDlg::IDC_TOLERANCE_ON, "Button", "组内容错", 105, 299, 45, 11,
             BS_AUTOCHECKBOX | WS_TABSTOP},
            {CConditionGroupDlg::IDC_TOLERANCE, "Edit", "", 152, 298, 80, 12,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {CConditionGroupDlg::IDC_OPEN, "Button", "打开", 3, 316, 40, 14, WS_TABSTOP},
            {CConditionGroupDlg::IDC_SAVE, "Button", "保存", 45, 316, 33, 14, WS_TABSTOP},
            {CConditionGroupDlg::IDC_DELETE, "Button", "删除", 80, 316, 33, 14, WS_TABSTOP},
            {CConditionGroupDlg::IDC_CLEAR, "Button", "清空", 115, 316, 33, 14, WS_TABSTOP},
            {IDOK, "Button", "确定", 214, 316, 33, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 250, 316, 33, 14, WS_TABSTOP},
        }};
    return tpl;
}

// The flag commands take ID_FLAGS + 0 to 8, three for each check column. A move by k rows is ID_UP
// + k or ID_DOWN + k with k from 1 to 255; ID_UP + 256 equals ID_DOWN, so a larger k would run
// into the other direction.
enum : UINT {
    ID_RENAME = 36897,
    ID_DELETE = 36898,
    ID_EDIT = 36899,
    ID_CLEAR = 36900,
    ID_FLAGS = 36916,
    ID_UP = 38144,
    ID_DOWN = 38400,
};

// Shared by the group dialogs of the process, apart from the condition windows' own.
struct {
    // -1 matches no column, so the first header click starts with flag 0. As the state outlives a
    // dialog, the next one continues with the direction reached for the same column.
    int column = -1;
    int flag = 0;
} g_sort;

// Gives the outer size in pixels, which is what MoveWindow expects back when a control keeps its
// size.
CSize SizeOf(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return CSize(r.Width(), r.Height());
}

// Never returns null, because SaveFile passes the result to a %s.
const char* IssueLabel() {
    auto* pubFunc = static_cast<IZovPubFunc*>(TheFilterApp().pubFunc);
    const char* label = pubFunc ? pubFunc->GetIssueLabel(1) : nullptr;
    return label ? label : "";
}

} // namespace

CConditionGroupDlg::CConditionGroupDlg(IZovFilter* filter, int group, CWnd* parent)
    : CBaseDialog(GroupTemplate(), parent), m_filter(filter), m_group(group) {}

CConditionGroupDlg::~CConditionGroupDlg() = default;

// The order matters: the font and m_tailFlag must be set before RebuildButtons uses them, and
// m_currentButtons before the first Layout. A group that does not exist ends the dialog before
// anything reads from it.
BOOL CConditionGroupDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_name.SubclassDlgItem(IDC_NAME, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_toleranceOn.SubclassDlgItem(IDC_TOLERANCE_ON, this);
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_delete.SubclassDlgItem(IDC_DELETE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    FilterGroup* group = m_filter ? m_filter->GetGroup(m_group) : nullptr;
    if (!group) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    conbtn::MakeButtonFont(m_font);
    m_more.Create("更多>>", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, conbtn::kButtonWidth, conbtn::kButtonHeight),
                  this, conbtn::ID_MORE);
    m_more.SetFont(&m_font);
    m_more.ShowWindow(SW_SHOW);
    m_tailFlag = conbtn::HasTailConditions();
    if (m_tailFlag) {
        m_tab.InsertItem(0, "整体条件");
        m_tab.InsertItem(1, "尾数条件");
        m_tab.SetCurSel(0);
    }
    m_tab.ShowWindow(m_tailFlag ? SW_SHOW : SW_HIDE);
    // Points at the member vector itself. Rebuilding clears and refills that same vector, so the
    // pointer stays valid.
    m_currentButtons = &m_wholeButtons;
    RebuildButtons();

    CBaseMenu& open = m_open.GetMenu();
    open.CreatePopupMenu();
    open.AppendMenu(MF_STRING, ID_OPEN_GROUP, "打开组内条件文件");
    open.AppendMenu(MF_STRING, ID_OPEN_FIXED, "打开固定条件文件");
    open.AppendMenu(MF_SEPARATOR);
    open.AppendMenu(MF_STRING, ID_ADD_GROUP, "添加组内条件文件");
    open.AppendMenu(MF_STRING, ID_ADD_FIXED, "添加固定条件文件");
    m_open.SetDefaultCommand(ID_OPEN_GROUP);
    open.MakeOwnerDraw();
    conbtn::SetupConditionColumns(m_list, 100, m_tailFlag);

    m_name.SetWindowText(group->name);
    const char* tolerance = m_filter->GetGroupToleranceText(m_group);
    m_tolerance.SetWindowText(tolerance ? tolerance : "");
    m_toleranceOn.SetCheck(m_filter->TestGroupFlags(COND_LEVEL_TOLERANCE, m_group) ? 1 : 0);
    m_tolerance.EnableWindow(m_toleranceOn.GetCheck() != 0);
    Fill();
    SetWindowPos(nullptr, 0, 0, 430, 500, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    UpdateButtons();
    // The SetWindowPos above may already send WM_SIZE, which OnSize ignores until this flag is
    // set. That is why Layout is called directly here.
    m_ready = true;
    Layout();
    // Cancel must be able to undo every change: without the copy the dialog does not open.
    m_hasTemp = m_filter->SaveTemp(m_group) != 0;
    if (!m_hasTemp) {
        FilterMessageBox("无法建立条件组的临时备份，不能编辑该组！", "错误提示", MB_OK | MB_ICONINFORMATION);
        EndDialog(IDCANCEL);
    }
    return TRUE;
}

// The button windows are destroyed and their wrappers dropped before the base class handles the
// destruction.
void CConditionGroupDlg::OnDestroy() {
    for (auto* buttons : {&m_wholeButtons, &m_tailButtons}) {
        for (auto& b : *buttons)
            if (b->GetSafeHwnd())
                b->DestroyWindow();
        buttons->clear();
    }
    CBaseDialog::OnDestroy();
}

// New buttons are hidden, so each call needs a Layout after it to show them. Without the tail flag
// m_tailButtons stays empty.
void CConditionGroupDlg::RebuildButtons() {
    conbtn::Build(this, &m_font, CFG_CONDITION_BUTTONS, m_wholeButtons);
    if (m_tailFlag)
        conbtn::Build(this, &m_font, CFG_TAIL_CONDITION_BUTTONS, m_tailButtons);
}

void CConditionGroupDlg::OnShowWindow(BOOL show, UINT status) {
    CBaseDialog::OnShowWindow(show, status);
    // Showing the dialog reads the configuration again, so changed button settings appear.
    if (show && m_ready) {
        RebuildButtons();
        Layout();
    }
}

void CConditionGroupDlg::OnSize(UINT type, int cx, int cy) {
    CBaseDialog::OnSize(type, cx, cy);
    // A minimized window reports a zero size, for which no layout can be worked out.
    if (cx > 0 && cy > 0 && m_ready)
        Layout();
}

void CConditionGroupDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = 420;
    info->ptMinTrackSize.y = 300;
}

// Works from the top down for buttons and list and from the bottom up for the two control rows.
// With tail conditions, w = 410 and 12 buttons, and enough height, a row width of 400 gives 5 per
// row, 3 rows and a gap of 4. The tab is then 3 * 26 + 25 = 103 high and ends at 108; the last
// button row starts at 82, so the list starts at 82 + 31 = 113.
void CConditionGroupDlg::Layout() {
    CRect client;
    GetClientRect(&client);
    int w = client.Width(), h = client.Height();
    // Both sets are hidden first, since a tab change or a smaller window leaves buttons visible
    // that are no longer placed.
    conbtn::HideAll(m_wholeButtons);
    conbtn::HideAll(m_tailButtons);
    const conbtn::Buttons& buttons = *m_currentButtons;
    int widthForRow = m_tailFlag ? w - 10 : w;
    conbtn::Grid g =
        conbtn::ComputeGrid(int(buttons.size()), widthForRow, widthForRow, h, 5, m_tailFlag ? 30 : 10);
    if (m_tailFlag)
        m_tab.MoveWindow(5, 5, w - 10, g.rows * conbtn::kRowStep + 25, TRUE);
    for (int i = 0; i < g.placed; ++i) {
        buttons[size_t(i)]->MoveWindow(g.slots[size_t(i)].x, g.slots[size_t(i)].y, conbtn::kButtonWidth,
                                       conbtn::kButtonHeight, TRUE);
        buttons[size_t(i)]->ShowWindow(SW_SHOW);
    }
    // ShowMore lists the buttons from this index on, so it must be renewed with every layout.
    m_firstHidden = g.placed;
    m_more.MoveWindow(g.slots.back().x, g.slots.back().y, conbtn::kButtonWidth, conbtn::kButtonHeight, TRUE);
    // The gap between buttons doubles as the side margin for the rest of the dialog; in a narrow
    // window it can be negative.
    int gap = std::max(0, g.gap);
    int listTop = g.lastRowTop + 31;
    m_list.MoveWindow(gap, listTop, w - 2 * gap, std::max(10, h - 55 - listTop), TRUE);
    CWnd* label = GetDlgItem(IDC_NAME_LABEL);
    CSize ls = SizeOf(label), cs = SizeOf(&m_toleranceOn);
    int x = gap;
    label->MoveWindow(x, h - 46, ls.cx, 14, TRUE);
    x += ls.cx + 2;
    // The name and tolerance boxes share what the label, the check box and the spacing leave over,
    // with at least 20 pixels each.
    int editWidth = std::max(20, (w - gap - x - cs.cx - 6) / 2);
    m_name.MoveWindow(x, h - 49, editWidth, 18, TRUE);
    x += editWidth + 2;
    m_toleranceOn.MoveWindow(x, h - 47, cs.cx, 16, TRUE);
    x += cs.cx + 2;
    m_tolerance.MoveWindow(x, h - 49, editWidth, 18, TRUE);
    x = gap;
    for (CWnd* b : std::initializer_list<CWnd*>{&m_open, &m_save, &m_delete, &m_clear}) {
        CSize s = SizeOf(b);
        b->MoveWindow(x, h - 25, s.cx, s.cy, TRUE);
        x += s.cx + 2;
    }
    // These two are placed from the right edge, Cancel first, so that they stay in the corner at
    // any width.
    CSize oks = SizeOf(&m_ok), cancels = SizeOf(&m_cancel);
    m_cancel.MoveWindow(w - gap - cancels.cx, h - 25, cancels.cx, cancels.cy, TRUE);
    m_ok.MoveWindow(w - gap - cancels.cx - 2 - oks.cx, h - 25, oks.cx, oks.cy, TRUE);
    Invalidate();
}

void CConditionGroupDlg::Fill() {
    conbtn::FillConditionRows(m_list, m_filter, m_group, m_selCondition, m_tailFlag);
}

int CConditionGroupDlg::SelectedRows() const {
    return conbtn::SelectedCount(m_list);
}

// Reads the selection from the list and the count from the filter, so it belongs after Fill, which
// rebuilds the selection.
void CConditionGroupDlg::UpdateButtons() {
    bool has = m_filter && m_filter->GetConditionCount(m_group) > 0;
    m_delete.EnableWindow(SelectedRows() > 0);
    m_clear.EnableWindow(has);
    m_save.EnableWindow(has);
}

void CConditionGroupDlg::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    // Windows sends control id 0 when a menu item is to be measured. m_currentMenu is set only
    // while TrackMenu has a popup open.
    if (id == 0 && m_currentMenu) {
        m_currentMenu->MeasureItem(mis);
        return;
    }
    CBaseDialog::OnMeasureItem(id, mis);
}

// With TPM_RETURNCMD the chosen id comes back as the return value instead of a WM_COMMAND message;
// 0 means the menu was dismissed.
void CConditionGroupDlg::TrackMenu(CBaseMenu& menu, CPoint screen) {
    menu.MakeOwnerDraw();
    m_currentMenu = &menu;
    UINT chosen =
        UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    // Cleared before the command runs, because a command may open a dialog or another popup
    // through TrackMenu.
    m_currentMenu = nullptr;
    if (chosen)
        RunCommand(chosen);
    UpdateButtons();
}

void CConditionGroupDlg::ShowListMenu(int row, int column, CPoint screen) {
    int selected = row >= 0 && m_list.IsItemSelected(row) ? SelectedRows() : 0;
    int n = m_list.GetItemCount();
    // Rename, edit and move act on m_selCondition, so it is settled before the menu opens: the one
    // selected row, the former value when several are selected, or -1 when the given row is not
    // selected.
    m_selCondition = selected == 1 ? row : (selected ? m_selCondition : -1);
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (n > 0 && (column == 1 || column == 3 || column == 4)) {
        // Column 3, for example, starts at ID_FLAGS + 3, and its "反选" is ID_FLAGS + 5.
        UINT base = ID_FLAGS + UINT(column == 1 ? 0 : column == 3 ? 3 : 6);
        menu.AppendMenu(MF_STRING, base, "全选");
        menu.AppendMenu(MF_STRING, base + 1, "全不选");
        menu.AppendMenu(MF_STRING, base + 2, "反选");
        menu.AppendMenu(MF_SEPARATOR);
    }
    if (selected) {
        if (selected == 1) {
            menu.AppendMenu(MF_STRING, ID_RENAME, "修改条件名");
            menu.AppendMenu(MF_STRING, ID_EDIT, "编辑该条件");
        }
        menu.AppendMenu(MF_STRING, ID_DELETE, "删除条件");
        menu.AppendMenu(MF_SEPARATOR);
        if (selected == 1) {
            conbtn::AppendMoveItems(menu, row, n, ID_UP, ID_DOWN);
            // A single row gets no move items, so the separator would stand alone.
            if (n > 1)
                menu.AppendMenu(MF_SEPARATOR);
        }
    }
    conbtn::AppendConditionSubmenus(menu, m_wholeButtons, m_tailButtons, m_tailFlag);
    TrackMenu(menu, screen);
}

// The handlers called from here use m_filter without testing it, so this check protects them.
// Condition ids are tried first, then the move and flag ranges, then the single commands; an
// unknown id does nothing.
void CConditionGroupDlg::RunCommand(UINT id) {
    if (!m_filter)
        return;
    if (conbtn::IsConditionCommand(id)) {
        int index = m_filter->AddCondition(WORD(id), m_group, 0);
        // A negative index means that nothing was added; list and selection then stay as they are.
        if (index >= 0) {
            m_selCondition = index;
            Fill();
            UpdateButtons();
        }
        return;
    }
    if (id > ID_UP && id < ID_UP + 256) {
        Move(id);
        return;
    }
    if (id > ID_DOWN && id < ID_DOWN + 256) {
        Move(id);
        return;
    }
    if (id >= ID_FLAGS && id < ID_FLAGS + 9) {
        SetAllFlags(id);
        return;
    }
    switch (id) {
    case ID_RENAME:
        Rename();
        break;
    case ID_DELETE:
    case IDC_DELETE:
        DeleteSelected();
        break;
    case ID_EDIT:
        EditSelected();
        break;
    case ID_CLEAR:
    case IDC_CLEAR:
        Clear();
        break;
    case ID_OPEN_FIXED:
    case ID_OPEN_GROUP:
    case ID_ADD_FIXED:
    case ID_ADD_GROUP:
        OpenFile(id);
        break;
    case IDC_SAVE:
        SaveFile();
        break;
    case conbtn::ID_MORE:
        ShowMore();
        break;
    case conbtn::ID_ARRANGE:
    case conbtn::ID_DISPLAY:
        Arrange(id);
        break;
    default:
        break;
    }
}

void CConditionGroupDlg::EditSelected() {
    // Editing needs exactly one row. Otherwise the selection is dropped, so that list and
    // m_selCondition agree on having none.
    if (SelectedRows() != 1 || m_selCondition < 0) {
        m_list.ClearSelection();
        m_selCondition = -1;
        return;
    }
    ICondition* c = m_filter->GetCondition(m_selCondition, m_group);
    // Any result but IDCANCEL may have changed the name or summary, so the rows are read again.
    if (c && c->Edit() != IDCANCEL)
        Fill();
}

void CConditionGroupDlg::Rename() {
    ICondition* c = m_selCondition >= 0 ? m_filter->GetCondition(m_selCondition, m_group) : nullptr;
    if (!c)
        return;
    CConditionNameDlg dlg(this);
    dlg.m_condition = c;
    if (dlg.DoModal() == IDOK)
        Fill();
}

void CConditionGroupDlg::DeleteSelected() {
    // Going from the last row to the first keeps the remaining indexes valid. With rows 1 and 3
    // selected, removing 1 first would turn the old row 3 into row 2.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if (m_list.IsItemSelected(row))
            m_filter->RemoveCondition(row, m_group);
    // Keeps the selection within the shortened list; an emptied group gives 0 - 1 = -1, meaning
    // none.
    m_selCondition = std::min(m_selCondition, m_filter->GetConditionCount(m_group) - 1);
    Fill();
    UpdateButtons();
}

void CConditionGroupDlg::Clear() {
    if (FilterMessageBox("您确定要清空该组所有缩水条件吗？", "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_filter->RemoveAllConditions(m_group);
    m_selCondition = -1;
    Fill();
    UpdateButtons();
}

void CConditionGroupDlg::SetAllFlags(UINT id) {
    // ID_FLAGS + 4 becomes k = 4: 4 / 3 = 1 picks COND_KEEP and 4 % 3 = 1 clears it for the whole
    // group.
    conbtn::SetAllFlags(m_filter, m_group, int(id - ID_FLAGS));
    Fill();
}

// ID_UP + 2 gives k = -2 and ID_DOWN + 1 gives k = 1. From row 3 the first leads to row 1 and the
// second to row 4. A target outside the group is ignored, and so is a filter that is not a
// CZovFilter.
void CConditionGroupDlg::Move(UINT id) {
    auto* engine = dynamic_cast<CZovFilter*>(m_filter);
    int k = id > ID_DOWN ? int(id - ID_DOWN) : -int(id - ID_UP);
    int s = m_selCondition, n = m_filter->GetConditionCount(m_group);
    if (!engine || s < 0 || s + k < 0 || s + k >= n)
        return;
    engine->MoveListItem(s, s + k, m_group);
    // The selection follows the moved condition, so the same command can be repeated on it.
    m_selCondition = s + k;
    Fill();
}

// Columns 1 to 4 can be sorted; the row number and the summary cannot. The engine reorders the
// conditions themselves and the list is refilled, because sorting only the rows would break the
// match between row and condition index.
void CConditionGroupDlg::Sort(int column) {
    auto* engine = dynamic_cast<CZovFilter*>(m_filter);
    if (!engine || column <= 0 || column >= 5)
        return;
    if (g_sort.column != column) {
        g_sort.column = column;
        g_sort.flag = 0;
    }
    engine->SortList(column, g_sort.flag, m_group);
    // Flips between 0 and 1, so a second click on the same header sorts with the other flag.
    g_sort.flag ^= 1;
    Fill();
}

void CConditionGroupDlg::ShowMore() {
    CBaseMenu menu;
    menu.CreatePopupMenu();
    conbtn::AppendMoreItems(menu, *m_currentButtons, m_firstHidden, true);
    CRect r;
    m_more.GetWindowRect(&r);
    TrackMenu(menu, CPoint(r.left, r.bottom));
}

void CConditionGroupDlg::Arrange(UINT id) {
    // The tail setting is used only for the arrange command while the tail tab is current;
    // ID_DISPLAY works on CFG_CONDITION_BUTTONS from either tab.
    int settingsId = id == conbtn::ID_ARRANGE && m_tailFlag && m_tab.GetCurSel() == 1
                         ? CFG_TAIL_CONDITION_BUTTONS
                         : CFG_CONDITION_BUTTONS;
    if (!conbtn::RunArrange(this, id, settingsId))
        return;
    RebuildButtons();
    Layout();
    IConfig* config = TheFilterApp().config;
    // Tells the registered condition windows of this lottery kind to rebuild as well. The call
    // returns only after they have handled the message; without a configuration the family base is
    // 0.
    conwnd::BroadcastRebuild(config ? config->GetFamilyConfigBase() : 0);
}

// Opening replaces the conditions and takes over name and tolerance from the loaded group; adding
// keeps those fields as they are. The two file kinds differ here only in the dialog's filter, as
// Load receives just the handle and the add flag.
void CConditionGroupDlg::OpenFile(UINT id) {
    bool gfc = id == ID_OPEN_FIXED || id == ID_ADD_FIXED;
    bool add = id == ID_ADD_FIXED || id == ID_ADD_GROUP;
    CFileDialog dlg(TRUE, "gfc", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    gfc ? "固定缩水条件文件(*.gfc)|*.gfc||" : "组内缩水条件文件(*.nfc)|*.nfc||", this);
    if (dlg.DoModal() != IDOK)
        return;
    HANDLE file =
        CreateFile(dlg.GetPathName(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file) {
        FilterMessageBox("打开文件失败，请确认文件是否存在并且有效！", "错误提示",
                         MB_OK | MB_ICONINFORMATION);
        return;
    }
    char errorText[256] = {};
    int ok = m_filter->Load(file, errorText, add ? 1 : 0, m_group, int(sizeof errorText));
    // Closed before the result is tested, so that the failure path releases the file too.
    CloseHandle(file);
    if (!ok) {
        if (errorText[0])
            FilterMessageBox(errorText, "错误提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    TellDroppedConditions(m_filter);
    if (add) {
        // Selects the last condition after adding. With no conditions this is -1, which selects
        // nothing.
        m_selCondition = m_filter->GetConditionCount(m_group) - 1;
    } else {
        m_toleranceOn.SetCheck(m_filter->TestGroupFlags(COND_LEVEL_TOLERANCE, m_group) ? 1 : 0);
        const char* tolerance = m_filter->GetGroupToleranceText(m_group);
        m_tolerance.SetWindowText(tolerance ? tolerance : "");
        FilterGroup* group = m_filter->GetGroup(m_group);
        // A loaded group without a name leaves the text in the box unchanged.
        if (group && group->name[0])
            m_name.SetWindowText(group->name);
        m_selCondition = 0;
    }
    Fill();
    UpdateButtons();
    m_tolerance.EnableWindow(m_toleranceOn.GetCheck() != 0);
}

// Shared by saving and OK. A group with exactly FILTER_MAX_CONDITIONS passes; only more is
// refused. The name must not be empty, as it becomes the group's name and part of the suggested
// file name.
bool CConditionGroupDlg::CheckLimitAndName() {
    if (m_filter->GetConditionCount(m_group) > FILTER_MAX_CONDITIONS) {
        char text[64];
        std::snprintf(text, sizeof text, "最多只能添加%d个条件！", FILTER_MAX_CONDITIONS);
        FilterMessageBox(text, "提示信息", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    CString name;
    m_name.GetWindowText(name);
    if (name.IsEmpty()) {
        FilterMessageBox("请输入条件组名！", "提示信息", MB_OK | MB_ICONINFORMATION);
        m_name.SetFocus();
        return false;
    }
    return true;
}

void CConditionGroupDlg::SaveFile() {
    if (!CheckLimitAndName())
        return;
    CString name, tolerance;
    m_name.GetWindowText(name);
    // The name goes into the group before the file dialog opens, so it stays there even if that
    // dialog is cancelled.
    m_filter->SetGroupName(name, m_group);
    char fileName[320];
    std::snprintf(fileName, sizeof fileName, "%s组内条件－%s", IssueLabel(), name.GetString());
    CFileDialog dlg(FALSE, "nfc", fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "组内缩水条件文件(*.nfc)|*.nfc||", this);
    if (dlg.DoModal() != IDOK)
        return;
    m_tolerance.GetWindowText(tolerance);
    char errorText[256] = {};
    // Save works on the group in the filter, not on the controls, so the tolerance text and flag
    // have to be stored there first.
    m_filter->SetGroupTolerance(tolerance, m_group, 0, errorText);
    m_filter->SetGroupFlags(m_toleranceOn.GetCheck() != 0, COND_LEVEL_TOLERANCE, m_group);
    CString path = dlg.GetPathName();
    // CREATE_ALWAYS empties an existing file at once, and share mode 0 keeps others from opening
    // it during the write.
    HANDLE file = CreateFile(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file) {
        char text[600];
        std::snprintf(text, sizeof text, "以写方式打开文件[%s]失败！", path.GetString());
        FilterMessageBox(text, "错误提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // When Save fails without a text of its own, the general message is shown instead. The handle
    // is closed in either case.
    if (!m_filter->Save(file, errorText, m_group))
        FilterMessageBox(errorText[0] ? errorText : "保存条件文件失败！", "错误提示",
                         MB_OK | MB_ICONINFORMATION);
    CloseHandle(file);
}

void CConditionGroupDlg::OnOK() {
    if (!CheckLimitAndName())
        return;
    CString name, tolerance;
    m_name.GetWindowText(name);
    m_tolerance.GetWindowText(tolerance);
    char errorText[256] = {};
    // Tolerance comes first because it can be refused. The dialog then stays open, with the
    // group's flag and name not yet touched by this call.
    if (!m_filter->SetGroupTolerance(tolerance, m_group, m_toleranceOn.GetCheck() != 0, errorText)) {
        FilterMessageBox(errorText, "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_filter->SetGroupFlags(m_toleranceOn.GetCheck() != 0, COND_LEVEL_TOLERANCE, m_group);
    m_filter->SetGroupName(name, m_group);
    // OK passes 1 to keep the edits, while OnCancel passes 0 to go back to the copy. Clearing
    // m_hasTemp afterwards keeps the copy from being settled twice.
    if (m_hasTemp)
        m_filter->RestoreTemp(1);
    m_hasTemp = false;
    EndDialog(IDOK);
}

void CConditionGroupDlg::OnCancel() {
    if (m_hasTemp)
        m_filter->RestoreTemp(0);
    m_hasTemp = false;
    EndDialog(IDCANCEL);
}

BOOL CConditionGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_TOLERANCE_ON && code == BN_CLICKED) {
        m_tolerance.EnableWindow(m_toleranceOn.GetCheck() != 0);
        return TRUE;
    }
    // A plain click on the button runs the default entry of its menu.
    if (id == IDC_OPEN && code == BN_CLICKED) {
        RunCommand(ID_OPEN_GROUP);
        return TRUE;
    }
    // Lets through clicks and menu commands with ids that RunCommand knows. OK and Cancel are
    // excluded so that they reach the base class. A condition button arrives here with its
    // condition type id, which RunCommand hands on to AddCondition.
    if (id != IDOK && id != IDCANCEL && (code == BN_CLICKED || lParam == 0) &&
        (conbtn::IsConditionCommand(id) || id == IDC_SAVE || id == IDC_DELETE || id == IDC_CLEAR ||
         id == conbtn::ID_MORE || id == conbtn::ID_ARRANGE || id == conbtn::ID_DISPLAY ||
         (id >= ID_OPEN_FIXED && id <= ID_ADD_GROUP) || (id >= ID_RENAME && id <= ID_FLAGS + 8) ||
         (id > ID_UP && id < ID_DOWN + 256))) {
        RunCommand(id);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CConditionGroupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && h->idFrom == IDC_TAB && int(h->code) == int(TCN_SELCHANGE)) {
        // Only the pointer changes; Layout then hides both sets and shows the one chosen.
        m_currentButtons = m_tab.GetCurSel() == 1 ? &m_tailButtons : &m_wholeButtons;
        Layout();
        return TRUE;
    }
    if (!h || h->idFrom != IDC_LIST)
        return CBaseDialog::OnNotify(wParam, lParam, result);
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // Notification codes are negative values kept in an unsigned field, so the cast is needed to
    // match the case labels.
    switch (int(h->code)) {
    case LVN_SELECTIONCHANGE:
        // A negative iSubItem reports a changed selection; otherwise a check cell was changed and
        // the condition takes over its flags. If no row is given while some are selected, the
        // selection mark stands in.
        if (nm->iSubItem < 0) {
            m_selCondition = SelectedRows() ? (nm->iItem >= 0 ? nm->iItem : m_list.GetSelectionMark()) : -1;
            UpdateButtons();
        } else {
            conbtn::TakeRowChecks(m_list, m_filter, m_group, nm->iItem);
        }
        return TRUE;
    case NM_RCLICK: {
        // TrackPopupMenu needs screen coordinates, which GetCursorPos supplies.
        CPoint p;
        GetCursorPos(&p);
        ShowListMenu(m_list.GetSelectionMark(), nm->iSubItem, p);
        return TRUE;
    }
    case NM_DBLCLK: {
        int row = m_list.GetSelectionMark();
        // The mark can stay on a row that is no longer selected, so it counts only together with
        // the selection.
        m_selCondition = row >= 0 && m_list.IsItemSelected(row) ? row : -1;
        EditSelected();
        UpdateButtons();
        return TRUE;
    }
    case LVN_COLUMNCLICK:
        Sort(nm->iSubItem);
        return TRUE;
    default:
        break;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

LRESULT CConditionGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        auto* input = static_cast<IInput*>(TheFilterApp().input);
        // The helper opens just for the tolerance box, and not while it is already open.
        if (input && UINT(wParam) == IDC_TOLERANCE && !input->IsWindow()) {
            int n = 0;
            for (int i = 0; i < m_filter->GetConditionCount(m_group); ++i) {
                ICondition* c = m_filter->GetCondition(i, m_group);
                // Counts the conditions that are both enabled and in tolerance; with none of them
                // the helper does not open.
                n += c && c->TestFlags(COND_ENABLED) && c->TestFlags(COND_IN_TOLERANCE) ? 1 : 0;
            }
            if (n > 0) {
                // The count is passed above the low byte, which stays 0: three conditions give 3
                // << 8 = 0x300.
                input->Create(GetSafeHwnd(), &m_tolerance, "FILTER_CONDITION_ERROR", n << 8);
                input->Show(SW_SHOW);
            }
        }
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}
