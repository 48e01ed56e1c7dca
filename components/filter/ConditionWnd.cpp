/*
 * Shows a filter engine's conditions as a child page, in one of four layouts chosen by m_type.
 * Setup must run before the window is created, because OnInitDialog reads the type, engine and
 * autosave path it sets. Clicks and menu picks become command ids for RunCommand, check marks go
 * into the engine through OnCheckCell, and the Fill methods copy the engine back into the lists.
 * Rows are engine indexes, so m_selGroup and m_selCondition serve as both. Edits mark m_dirty, and
 * OnDestroy writes the pending autosave file.
 */
#include "components/filter/ConditionWnd.h"
#include "components/filter/ConWndRegistry.h"
#include "components/filter/FilterModule.h"
#include "components/filter/ZovFilter.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/TextFit.h"
#include <cstdio>
#include <cstring>

namespace {

// Holds the controls of all the layouts at once, so some share a place, such as the group list and
// the fixed list. OnInitDialog hides those that m_type does not use, and Layout moves the rest, so
// the positions given here are just starting values.
const DialogTemplate& WindowTemplate() {
    static const DialogTemplate tpl{
        CConditionWnd::IDD,
        "",
        0,
        0,
        300,
        240,
        WS_CHILD | DS_CONTROL,
        0,
        "宋体",
        9,
        {
            {CConditionWnd::IDC_GROUPS_TITLE, "Static",
             "条件组列表（通过右键菜单进行组条件相关操作，双击进行修改）", 3, 3, 290, 8, 0},
            {CConditionWnd::IDC_CONDITIONS_TITLE, "Static", "组内条件列表", 3, 120, 200, 8, 0},
            {CConditionWnd::IDC_FIXED_TITLE, "Static",
             "固定条件列表（通过右键菜单进行组条件相关操作，双击进行修改）", 3, 3, 290, 8, 0},
            {CConditionWnd::IDC_LINE, "Static", "", 3, 116, 290, 2, SS_ETCHEDHORZ},
            {CConditionWnd::IDC_TAB, "SysTabControl32", "", 0, 0, 300, 40, WS_TABSTOP},
            {CConditionWnd::IDC_GROUPS, "SysListView32", "", 3, 12, 290, 100,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {CConditionWnd::IDC_GROUP_CONDITIONS, "SysListView32", "", 3, 130, 290, 60,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {CConditionWnd::IDC_FIXED, "SysListView32", "", 3, 12, 290, 170,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {CConditionWnd::IDC_TOLERANCE_ON, "Button", "总容错", 3, 200, 37, 11,
             BS_AUTOCHECKBOX | WS_TABSTOP},
            {CConditionWnd::IDC_TOLERANCE, "Edit", "", 42, 199, 67, 12,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {CConditionWnd::IDC_FILE, "Static", "目前没有打开的文件", 112, 201, 180, 8, 0},
            // Narrow enough that the time label fits between the row and the collapse button.
            {CConditionWnd::IDC_OPEN, "Button", "打开", 3, 222, 30, 14, WS_TABSTOP},
            {CConditionWnd::IDC_SAVE, "Button", "保存", 35, 222, 30, 14, WS_TABSTOP},
            {CConditionWnd::IDC_NEW, "Button", "新建", 67, 222, 24, 14, WS_TABSTOP},
            {CConditionWnd::IDC_DELETE, "Button", "删除", 93, 222, 24, 14, WS_TABSTOP},
            {CConditionWnd::IDC_CLEAR, "Button", "清空", 119, 222, 24, 14, WS_TABSTOP},
            {CConditionWnd::IDC_VALIDATE, "Button", "验证", 145, 222, 24, 14, WS_TABSTOP},
            {CConditionWnd::IDC_COLLAPSE, "Button", "↓", 286, 222, 12, 14, WS_TABSTOP},
            {CConditionWnd::IDC_TIME, "Static", "", 171, 225, 113, 8, 0},
        }};
    return tpl;
}

// A COLORREF is laid out as 0x00BBGGRR, so the high colour byte is blue.
constexpr COLORREF kBlue = 0x00FF0000;

// A null or not yet created window is skipped, so callers can pass the result of GetDlgItem
// straight in.
void Place(CWnd* w, int x, int y, int cx, int cy) {
    if (w && w->GetSafeHwnd())
        w->MoveWindow(x, y, cx, cy, TRUE);
}

// A list's title is one line of its font high (the font may be taller than the 12 pixels laid out).
int TitleHeight(CWnd* title) {
    return std::max(12, TextLineHeight(title));
}

CSize SizeOf(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return CSize(r.Width(), r.Height());
}

// Places the shown windows of a row from x, keeping their widths, 2 pixels apart; answers the
// x after the last one. A window counts as shown by its own style, so a row laid out while its
// page is hidden is laid out as it will be seen.
int PlaceRow(std::initializer_list<CWnd*> windows, int x, int y) {
    for (CWnd* w : windows) {
        if (!w->GetSafeHwnd() || !(w->GetStyle() & WS_VISIBLE))
            continue;
        // The width comes from the window as it is now, so a control resized by FitToText pushes
        // its neighbours along. From x = 5, windows 50 and 80 pixels wide land at 5 and 57, and
        // 139 is returned, with the 2 pixel gap already added.
        CSize s = SizeOf(w);
        w->MoveWindow(x, y, s.cx, s.cy, TRUE);
        x += s.cx + 2;
    }
    return x;
}

// Counts calendar days and ignores the time of day: 23:59 to 00:01 the next morning is 1. The
// result is negative when b lies before a.
int DaysBetween(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    auto dayNumber = [](const SYSTEMTIME& t) {
        // Days from a fixed epoch by the civil calendar, so midnights compare exactly.
        int y = t.wYear, m = t.wMonth, d = t.wDay;
        // The year is taken to start in March, which puts the leap day at its end; January and
        // February belong to the year before.
        y -= m <= 2;
        int era = (y >= 0 ? y : y - 399) / 400;
        int yoe = y - era * 400;
        // Day of that year, from 0 for 1 March. 31 December gives 275 + 30 = 305 and 1 January
        // gives 306, so New Year's Eve and New Year's Day differ by 1, as both count in the same
        // shifted year.
        int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        // 400 Gregorian years have 146097 days, so whole eras can be added by multiplication.
        return era * 146097 + doe;
    };
    return dayNumber(b) - dayNumber(a);
}

} // namespace

CConditionWnd::CConditionWnd() : CBaseChildDialog(WindowTemplate()) {}

CConditionWnd::~CConditionWnd() = default;

// Gives null when there is no filter or when the filter is another implementation of the
// interface, so callers have to test the result.
CZovFilter* CConditionWnd::Engine() const {
    return dynamic_cast<CZovFilter*>(m_filter);
}

// Names the autosave file after the mode and the current play type or analysis mode, so that each
// combination keeps its own conditions. Without draw data or a temp path it returns an empty
// string, which the other methods take to mean that autosave is off.
std::string CConditionWnd::BuildAutosavePath(int mode) {
    FilterApp& app = TheFilterApp();
    IDrawData* draws = app.drawData;
    const char* temp = app.config ? app.config->GetPath(CFG_PATH_TEMP) : nullptr;
    if (!draws || !temp)
        return {};
    // The mode decides the extension, so combination groups and fixed conditions for the same play
    // type do not overwrite each other.
    const char* ext = mode == FILTER_MODE_COMBINATION ? "zfc" : "gfc";
    char path[520];
    int playId = 0;
    char playName[32];
    auto* pubFunc = static_cast<IZovPubFunc*>(app.pubFunc);
    if (draws->GetPlayType(&playId, playName) && pubFunc) {
        const char* prefix = pubFunc->GetSettingsPrefix(0x72);
        std::snprintf(path, sizeof path, "%sTS%s.%s", temp, prefix ? prefix : "", ext);
    } else {
        // Without a play type the name is put together from the lottery id in hexadecimal, the
        // code type, the number count and the mode. Id 26, code type 1, 5 numbers and mode 2 give
        // "TS1A-152.zfc" in combination mode.
        int modeId = 0;
        char modeName[32];
        draws->GetAnalysisMode(&modeId, modeName);
        std::snprintf(path, sizeof path, "%sTS%X-%d%d%d.%s", temp, unsigned(draws->GetLotteryId()),
                      draws->GetCodeType() & 0xFF, draws->GetNumberCount(0), modeId, ext);
    }
    return path;
}

// Records what the page shows and loads the autosaved conditions into the engine. It touches no
// controls, so it can and must run before the window is created: OnInitDialog then fills the lists
// from the engine loaded here.
void CConditionWnd::Setup(int type, IZovFilter* filter, IFilterWnd* owner) {
    m_type = type;
    m_filter = filter;
    m_owner = owner;
    m_hasOwner = owner != nullptr;
    // Fixed conditions live in group 0, so that group is selected from the start; the group
    // layouts begin with none selected.
    m_selGroup = IsFixedType() ? 0 : -1;
    m_tailFlag = conbtn::HasTailConditions();
    // Without an owner the autosave path stays empty, so this page neither loads nor writes an
    // autosave file.
    if (!m_hasOwner || !m_filter)
        return;
    m_autosavePath = BuildAutosavePath(m_filter->GetMode());
    // The path is kept even if the file does not exist yet, so that a later autosave can create
    // it.
    if (m_autosavePath.empty() || GetFileAttributes(m_autosavePath.c_str()) == INVALID_FILE_ATTRIBUTES)
        return;
    HANDLE file =
        CreateFile(m_autosavePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file)
        return;
    char errorText[256] = {};
    m_filter->Load(file, errorText, 0, -1, int(sizeof errorText));
    CloseHandle(file);
}

BOOL CConditionWnd::Create(CWnd* parent) {
    return CDialog::Create(WindowTemplate(), parent);
}

BOOL CConditionWnd::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    // The font has to exist before the buttons that are given it, here and in RebuildButtons.
    conbtn::MakeButtonFont(m_font);
    m_more.Create("更多>>", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, conbtn::kButtonWidth, conbtn::kButtonHeight),
                  this, conbtn::ID_MORE);
    m_more.SetFont(&m_font);
    SetupControls();
    m_currentButtons = &m_wholeButtons;
    RebuildButtons();

    bool fixed = IsFixedType();
    // The visible style set here is also what PlaceRow reads later. A control hidden for this
    // layout, such as the New button for fixed conditions, therefore leaves no hole in its row.
    auto show = [this](UINT id, bool on) {
        if (CWnd* w = GetDlgItem(int(id)))
            w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    show(IDC_GROUPS, !fixed);
    show(IDC_GROUP_CONDITIONS, m_type == CONWND_GROUPS_DETAIL);
    show(IDC_FIXED, fixed);
    show(IDC_GROUPS_TITLE, !fixed);
    show(IDC_CONDITIONS_TITLE, m_type == CONWND_GROUPS_DETAIL);
    show(IDC_FIXED_TITLE, m_type == CONWND_FIXED_LIST);
    show(IDC_LINE, m_type == CONWND_GROUPS_DETAIL);
    show(IDC_TAB, m_type == CONWND_FIXED_BUTTONS && m_tailFlag);
    show(IDC_NEW, !fixed);
    show(IDC_TIME, !m_autosavePath.empty());
    show(IDC_VALIDATE, m_hasOwner);
    show(IDC_COLLAPSE, m_type == CONWND_GROUPS_DETAIL);
    m_more.ShowWindow(m_type == CONWND_FIXED_BUTTONS ? SW_SHOW : SW_HIDE);

    CBaseMenu& save = m_save.GetMenu();
    save.CreatePopupMenu();
    save.AppendMenu(MF_STRING, ID_SAVE_FILE, "保存条件文件");
    save.AppendMenu(MF_STRING, ID_EXPORT_LIST, "导出条件清单");
    // This is the command that stands for a plain click on the button; OnCommand maps IDC_SAVE to
    // the same id.
    m_save.SetDefaultCommand(ID_SAVE_FILE);
    save.MakeOwnerDraw();

    if (fixed) {
        conbtn::SetupConditionColumns(m_fixedList, 85, m_tailFlag);
        m_toleranceOn.SetWindowText("总容错");
        SetDlgItemText(IDC_FILE, "目前没有打开的文件");
        m_selCondition = -1;
        FillFixed();
    } else {
        CBaseMenu& open = m_open.GetMenu();
        open.CreatePopupMenu();
        open.AppendMenu(MF_STRING, ID_OPEN_COMBINATION, "打开组合条件文件");
        open.AppendMenu(MF_STRING, ID_OPEN_FIXED, "打开固定条件文件");
        open.AppendMenu(MF_SEPARATOR);
        open.AppendMenu(MF_STRING, ID_ADD_FIXED, "添加固定条件文件");
        open.AppendMenu(MF_STRING, ID_ADD_COMBINATION, "添加组合条件文件");
        m_open.SetDefaultCommand(ID_OPEN_COMBINATION);
        open.MakeOwnerDraw();
        SetupGroupColumns();
        conbtn::SetupConditionColumns(m_conditionList, 85, m_tailFlag);
        m_toleranceOn.SetWindowText("组间容错");
        // This label has one character more than the template's, so the check box is widened
        // before Layout places the edit box after it.
        FitToText(&m_toleranceOn);
        m_selGroup = -1;
        FillGroups();
        FillConditions();
        if (m_type == CONWND_GROUPS_DETAIL) {
            m_collapse.SetWindowText("↓");
            m_collapse.SetToolTip("隐藏组内条件列表");
        }
    }
    ShowToleranceFromEngine();
    UpdateButtons();
    InitTimeLabel();
    // Set after the controls are filled: putting text into the tolerance box sends EN_CHANGE, and
    // OnCommand would otherwise mark untouched conditions as changed. OnSize waits for it as well.
    m_initialised = true;
    Layout();
    return TRUE;
}

void CConditionWnd::SetupControls() {
    m_groupList.SubclassDlgItem(IDC_GROUPS, this);
    m_conditionList.SubclassDlgItem(IDC_GROUP_CONDITIONS, this);
    m_fixedList.SubclassDlgItem(IDC_FIXED, this);
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_toleranceOn.SubclassDlgItem(IDC_TOLERANCE_ON, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_delete.SubclassDlgItem(IDC_DELETE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_new.SubclassDlgItem(IDC_NEW, this);
    m_validate.SubclassDlgItem(IDC_VALIDATE, this);
    m_collapse.SubclassDlgItem(IDC_COLLAPSE, this);
    // The order of the tabs matters: OnNotify takes index 1 as the tail conditions and anything
    // else as the whole conditions.
    if (m_type == CONWND_FIXED_BUTTONS && m_tailFlag) {
        m_tab.InsertItem(0, "整体条件");
        m_tab.InsertItem(1, "尾数条件");
        m_tab.SetCurSel(0);
    }
}

void CConditionWnd::SetupGroupColumns() {
    CBaseListCtrl& list = m_groupList;
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, "序号", LVCFMT_LEFT, 38);
    list.InsertColumn(1, "  ", LVCFMT_LEFT, 25);
    list.InsertColumn(2, "组名", LVCFMT_LEFT, 55);
    list.InsertColumn(3, "保留", LVCFMT_LEFT, 38);
    list.InsertColumn(4, "容错", LVCFMT_LEFT, 38);
    list.InsertColumn(5, "组内容错设置", LVCFMT_LEFT, 85);
    list.InsertColumn(6, "条件数|容错数", LVCFMT_LEFT, 90);
    // Rows stand for the engine's groups by index, so the list never reorders them itself.
    for (int c = 0; c < 7; ++c)
        list.SetSortType(c, CBaseListCtrl::SORT_NONE);
}

// Refills the two button sets in place, so m_currentButtons stays valid. Layout has to follow, as
// WM_CONWND_REBUILD does it, because new buttons have no position in the grid yet.
void CConditionWnd::RebuildButtons() {
    conbtn::Build(this, &m_font, CFG_CONDITION_BUTTONS, m_wholeButtons);
    if (m_tailFlag)
        conbtn::Build(this, &m_font, CFG_TAIL_CONDITION_BUTTONS, m_tailButtons);
    if (m_type != CONWND_FIXED_BUTTONS) {
        conbtn::HideAll(m_wholeButtons);
        conbtn::HideAll(m_tailButtons);
    }
}

void CConditionWnd::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    // A size message can arrive while the dialog is still being created, before its controls are
    // attached, and a minimised window reports a size of zero. Neither can be laid out.
    if (cx > 0 && cy > 0 && m_initialised)
        Layout();
}

// Positions everything from the client size and can be run again at any time. The tolerance and
// button rows hang from the bottom edge, or from the end of the group list in the detail layout,
// and the lists take the space that is left.
void CConditionWnd::Layout() {
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    int w = client.Width(), h = client.Height();
    switch (m_type) {
    case CONWND_FIXED_BUTTONS:
        LayoutButtonArea(w, h);
        break;
    case CONWND_FIXED_LIST:
    case CONWND_GROUPS: {
        bool fixed = m_type == CONWND_FIXED_LIST;
        CWnd* title = GetDlgItem(fixed ? IDC_FIXED_TITLE : IDC_GROUPS_TITLE);
        // The list starts at 20 unless the title needs more. A title 12 pixels high keeps 20; one
        // of 18 fills 5 to 23 and moves the list to 24.
        const int line = TitleHeight(title), top = std::max(20, 6 + line);
        Place(title, 5, 5, w - 10, line);
        Place(fixed ? &m_fixedList : &m_groupList, 5, top, w - 10, h - 45 - top);
        int x = PlaceRow({&m_toleranceOn, &m_tolerance}, 5, h - 40);
        // The file label takes what the row leaves over, but at least 10 pixels, so a narrow
        // window does not give it a negative width.
        Place(GetDlgItem(IDC_FILE), x + 4, h - 38, std::max(10, w - x - 8), 14);
        x = PlaceRow({&m_open, &m_save, &m_new, &m_delete, &m_clear, &m_validate}, 5, h - 22);
        Place(GetDlgItem(IDC_TIME), x + 4, h - 19, std::max(10, w - x - 8), 14);
        break;
    }
    case CONWND_GROUPS_DETAIL: {
        // Two thirds of the height go to the groups and one third to the conditions, after 100
        // pixels for the rows between them. With h = 400, third is 100 and l is 200: the group
        // list ends at 215, the button row starts at 243 and the lower list ends at 395.
        int third = (h - 100) / 3;
        // With the lower list hidden, l grows to h - 70, which puts the button row 27 pixels above
        // the bottom edge.
        int l = m_detailHidden ? h - 70 : 2 * third;
        CWnd* title = GetDlgItem(IDC_GROUPS_TITLE);
        const int line = TitleHeight(title), top = std::max(15, 1 + line);
        Place(title, 5, 0, w - 10, line);
        Place(&m_groupList, 5, top, w - 10, l + 15 - top);
        int x = PlaceRow({&m_toleranceOn, &m_tolerance}, 5, l + 23);
        Place(GetDlgItem(IDC_FILE), x + 4, l + 25, std::max(10, w - x - 8), 14);
        const int rowEnd = PlaceRow({&m_open, &m_save, &m_new, &m_delete, &m_clear, &m_validate}, 5, l + 43);
        CSize s = SizeOf(&m_collapse);
        Place(&m_collapse, w - 20, l + 43, s.cx, s.cy);
        bool detail = !m_detailHidden;
        // Visibility follows m_detailHidden on each layout, so code that toggles the flag needs to
        // call Layout and nothing more.
        for (UINT id : {IDC_LINE, IDC_CONDITIONS_TITLE, IDC_GROUP_CONDITIONS})
            GetDlgItem(int(id))->ShowWindow(detail ? SW_SHOW : SW_HIDE);
        GetDlgItem(IDC_TIME)->ShowWindow(detail && !m_autosavePath.empty() ? SW_SHOW : SW_HIDE);
        if (detail) {
            Place(GetDlgItem(IDC_LINE), 5, l + 70, w - 10, 2);
            const int below = std::max(15, TitleHeight(GetDlgItem(IDC_CONDITIONS_TITLE)));
            Place(GetDlgItem(IDC_CONDITIONS_TITLE), 5, l + 80, w - 10, below);
            Place(&m_conditionList, 5, l + 80 + below, w - 10, third + 15 - below);
            // At W - 130, unless the widest time (an older file's date) needs more room before the
            // collapse button; never over the button row.
            CWnd* time = GetDlgItem(IDC_TIME);
            int widest = 0;
            // Digits may differ in width in a proportional font, so the text is measured once with
            // each digit and the widest counts. The replaced range stops before the terminator,
            // and the separators stay as they are.
            for (char d = '0'; d <= '9'; ++d) {
                char text[] = "0000-00-00 00:00:00";
                std::replace(text, text + sizeof text - 1, '0', d);
                widest = std::max(widest, TextWidthIn(time, text) + 1);
            }
            // With w = 500, widest = 115 and rowEnd = 300, the label starts at min(370, 363) = 363
            // and is 115 wide. It then ends at 478, 2 pixels before the collapse button at 480.
            const int timeX = std::max(rowEnd + 2, std::min(w - 130, w - 22 - widest));
            Place(time, timeX, l + 46, std::max(0, w - 22 - timeX), 14);
        }
        break;
    }
    default:
        break;
    }
    Invalidate();
}

// Lays out the button grid with the condition list beneath it. The rows below the list need 55
// pixels, and the number of button rows is limited first so that the list keeps its minimum
// height.
void CConditionWnd::LayoutButtonArea(int w, int h) {
    // Both sets are hidden first: after a tab change the other page's buttons would stay visible,
    // and after shrinking so would those that no longer fit.
    conbtn::HideAll(m_wholeButtons);
    conbtn::HideAll(m_tailButtons);
    const conbtn::Buttons& buttons = *m_currentButtons;
    int top = m_tailFlag ? 25 : 0;
    // However low the window, the list keeps its caption row and two rows below it, beside its
    // scroll bar: button rows that would leave it less go to "更多>>", which offers the buttons
    // left out.
    int caption = 0;
    if (CWnd* header = m_fixedList.GetHeaderCtrl()) {
        CRect r;
        header->GetWindowRect(&r);
        caption = r.Height();
    }
    // Three lines, the caption and two rows, of at least 20 pixels each: a caption of 18 asks for
    // 60, one of 24 for 72.
    const int minList = 3 * std::max(caption, 20);
    // The list starts 31 pixels below the top of the last button row and ends at h - 55. If the
    // row step were 30, then h = 400, top = 25 and minList = 72 would give 217 / 30 + 1 = 8 rows;
    // the last starts at 235, the list at 266, and 79 pixels are left for it.
    const int maxRows = (h - 55 - 31 - top - minList) / conbtn::kRowStep + 1;
    conbtn::Grid g = conbtn::ComputeGrid(int(buttons.size()), w, w, h, 0, top, maxRows);
    if (m_tailFlag)
        Place(&m_tab, 0, 0, w, g.rows * conbtn::kRowStep + 25);
    for (int i = 0; i < g.placed; ++i) {
        buttons[size_t(i)]->MoveWindow(g.slots[size_t(i)].x, g.slots[size_t(i)].y, conbtn::kButtonWidth,
                                       conbtn::kButtonHeight, TRUE);
        buttons[size_t(i)]->ShowWindow(SW_SHOW);
    }
    // Buttons are placed in order, so the number placed is also the index of the first one left
    // out. With 12 of 20 placed it is 12, and buttons 12 to 19 belong to the "更多>>" button.
    m_firstHidden = g.placed;
    const CPoint& more = g.slots.back();
    m_more.MoveWindow(more.x, more.y, conbtn::kButtonWidth, conbtn::kButtonHeight, TRUE);
    m_more.ShowWindow(SW_SHOW);
    int gap = std::max(0, g.gap);
    int listTop = g.lastRowTop + 31;
    Place(&m_fixedList, gap, listTop, w - 2 * gap, std::max(10, h - 55 - listTop));
    int x = PlaceRow({&m_toleranceOn, &m_tolerance}, gap, h - 47);
    Place(GetDlgItem(IDC_FILE), x + 4, h - 45, std::max(10, w - x - 8), 14);
    x = PlaceRow({&m_open, &m_save, &m_delete, &m_clear, &m_validate}, gap, h - 25);
    Place(GetDlgItem(IDC_TIME), x + 4, h - 22, std::max(10, w - x - 8), 14);
}

// ---- lists

void CConditionWnd::FillGroups() {
    if (!m_filter || !m_groupList.GetSafeHwnd())
        return;
    m_groupList.SetRedraw(FALSE);
    m_groupList.DeleteAllItems();
    char text[32];
    for (int g = 0; g < m_filter->GetGroupCount(); ++g) {
        FilterGroup* group = m_filter->GetGroup(g);
        std::snprintf(text, sizeof text, "%d", g + 1);
        m_groupList.InsertItem(g, text);
        m_groupList.SetItemText(g, COL_NAME, group ? group->name : "");
        m_groupList.SetCheck(g, COL_ENABLED, m_filter->TestGroupFlags(COND_ENABLED, g));
        m_groupList.SetCheck(g, COL_KEEP, m_filter->TestGroupFlags(COND_KEEP, g));
        m_groupList.SetCheck(g, COL_MEMBER, m_filter->TestGroupFlags(COND_IN_TOLERANCE, g));
        const char* tolerance = m_filter->GetGroupToleranceText(g);
        // OnCheckCell compares the cell with this same placeholder to tell that no tolerance is
        // set, so the two texts must be changed together.
        m_groupList.SetItemText(g, COL_GROUP_TOLERANCE, tolerance && *tolerance ? tolerance : "（未设置）");
        m_groupList.SetCheck(g, COL_GROUP_TOLERANCE, m_filter->TestGroupFlags(COND_LEVEL_TOLERANCE, g));
        m_groupList.SetItemText(g, 6, m_filter->GetGroupSummary(g));
    }
    // Deleting the rows dropped the selection, so it is put back by index. An index beyond the
    // present groups, or -1, selects nothing.
    if (m_selGroup >= 0 && m_selGroup < m_groupList.GetItemCount()) {
        m_groupList.SelectItem(m_selGroup);
        m_groupList.EnsureVisible(m_selGroup, FALSE);
    }
    m_groupList.SetRedraw(TRUE);
}

// Only the detail layout has this lower list, so callers can call it after any group change
// without testing the type.
void CConditionWnd::FillConditions() {
    if (m_type != CONWND_GROUPS_DETAIL)
        return;
    conbtn::FillConditionRows(m_conditionList, m_filter, m_selGroup, m_selCondition, m_tailFlag);
}

void CConditionWnd::FillFixed() {
    conbtn::FillConditionRows(m_fixedList, m_filter, 0, m_selCondition, m_tailFlag);
}

void CConditionWnd::FillAll() {
    if (IsFixedType()) {
        FillFixed();
    } else {
        FillGroups();
        FillConditions();
    }
}

int CConditionWnd::SelectedRowCount(CBaseListCtrl& list) const {
    return conbtn::SelectedCount(list);
}

// Sets the buttons by what the engine holds and what is selected, so it is called after changes to
// either. Save and Clear need content, Delete needs a selected row.
void CConditionWnd::UpdateButtons() {
    if (!GetSafeHwnd() || !m_filter)
        return;
    bool hasGroup = m_filter->GetGroupCount() > 0;
    m_open.EnableWindow(TRUE);
    if (IsGroupType()) {
        m_new.EnableWindow(TRUE);
        m_save.EnableWindow(hasGroup);
        m_clear.EnableWindow(hasGroup);
        m_delete.EnableWindow(SelectedRowCount(m_groupList) > 0);
    } else {
        // The group count is tested first, so that group 0 is not asked for when the engine has no
        // groups.
        bool content = hasGroup && m_filter->GetConditionCount(0) > 0;
        m_save.EnableWindow(content);
        m_clear.EnableWindow(content);
        m_delete.EnableWindow(SelectedRowCount(m_fixedList) > 0);
    }
}

// Copies the engine's tolerance into the controls; CommitTolerance goes the other way. Text typed
// since the last commit is replaced.
void CConditionWnd::ShowToleranceFromEngine() {
    if (!m_filter)
        return;
    m_toleranceOn.SetCheck(m_filter->IsInterGroupToleranceOn() ? 1 : 0);
    const char* text = m_filter->GetInterGroupToleranceText();
    m_tolerance.SetWindowText(text ? text : "");
    m_tolerance.EnableWindow(m_toleranceOn.GetCheck() != 0);
}

// Clears the controls alone and leaves the engine's tolerance as it is. The emptied box still
// sends EN_CHANGE, so a set tolerance removed this way counts as a change to save.
void CConditionWnd::ResetToleranceBox() {
    m_toleranceOn.SetCheck(0);
    m_tolerance.SetWindowText("");
    m_tolerance.EnableWindow(FALSE);
    SetDlgItemText(IDC_FILE, "目前没有打开的文件");
}

// Typing in the box does not reach the engine by itself, since OnCommand just marks a change. This
// has to run before anything that saves or uses the engine's tolerance.
void CConditionWnd::CommitTolerance() {
    if (!m_filter || !GetSafeHwnd())
        return;
    CString text;
    m_tolerance.GetWindowText(text);
    m_filter->SetInterGroupTolerance(text, 0, nullptr);
    m_filter->SetInterGroupToleranceOn(m_toleranceOn.GetCheck() != 0);
}

// Shows the engine again after its content changed from outside the lists, and selects the last
// entry. With 3 groups that is row 2; with none the result is -1, which is the value for no
// selection.
void CConditionWnd::Refresh() {
    if (!m_filter || !GetSafeHwnd())
        return;
    if (IsGroupType()) {
        m_selGroup = m_filter->GetGroupCount() - 1;
        m_selCondition = -1;
    } else {
        m_selCondition = m_filter->GetConditionCount(0) - 1;
    }
    FillAll();
    ShowToleranceFromEngine();
    UpdateButtons();
    Autosave(true);
}

// ---- autosave and the time label

int CConditionWnd::ContentCount() {
    if (!m_filter)
        return 0;
    if (m_filter->GetMode() == FILTER_MODE_COMBINATION)
        return m_filter->GetGroupCount();
    return m_filter->GetGroupCount() > 0 ? m_filter->GetConditionCount(0) : 0;
}

void CConditionWnd::UpdateTimeLabel() {
    if (m_autosavePath.empty() || !GetSafeHwnd())
        return;
    if (!ContentCount()) {
        SetDlgItemText(IDC_TIME, "");
        return;
    }
    // The label shows the moment of the change, also when writing the file is put off. The same
    // time is passed twice, so the text comes out as today.
    GetLocalTime(&m_lastSaveTime);
    SetDlgItemText(IDC_TIME, TimeText(m_lastSaveTime, m_lastSaveTime));
}

// Names the day for today and the two days before it, and writes the full date otherwise. A file
// saved yesterday gives d = 1 and the second name; one dated tomorrow gives -1 and so its full
// date.
CString CConditionWnd::TimeText(const SYSTEMTIME& when, const SYSTEMTIME& today) {
    static const char* const days[] = {"今天", "昨天", "前天"};
    int d = DaysBetween(when, today);
    char text[64];
    if (d >= 0 && d <= 2)
        std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", days[d], when.wHour, when.wMinute,
                      when.wSecond);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when.wYear, when.wMonth, when.wDay,
                      when.wHour, when.wMinute, when.wSecond);
    return CString(text);
}

void CConditionWnd::InitTimeLabel() {
    if (m_autosavePath.empty())
        return;
    FILETIME written{}, local{};
    SYSTEMTIME when{}, today{};
    // File times are stored in UTC, so the time is made local before its calendar day is compared
    // with today's. If any step fails, as when the file does not exist, the label is left empty.
    if (!GetFileLastWriteTime(m_autosavePath.c_str(), &written) ||
        !FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &when)) {
        SetDlgItemText(IDC_TIME, "");
        return;
    }
    GetLocalTime(&today);
    m_lastSaveTime = when;
    SetDlgItemText(IDC_TIME, TimeText(when, today));
}

// Called after a change to the conditions. With pending set it just notes the change and leaves
// the writing to OnDestroy, so that typing or ticking boxes does not write a file each time.
void CConditionWnd::Autosave(bool pending) {
    UpdateTimeLabel();
    if (pending) {
        m_dirty = true;
        return;
    }
    WriteAutosave();
    m_dirty = false;
}

void CConditionWnd::WriteAutosave() {
    if (m_autosavePath.empty() || !m_filter)
        return;
    // With nothing left to keep, the file is removed; otherwise the next Setup would load the
    // conditions the user had cleared.
    if (!ContentCount()) {
        DeleteFile(m_autosavePath.c_str());
        return;
    }
    // Must come before Save, so that the text now in the tolerance box goes into the file too.
    CommitTolerance();
    // The Temp folder may not exist yet on a fresh suite folder.
    std::string folder = m_autosavePath.substr(0, m_autosavePath.find_last_of("\\/"));
    // CreateDirectory makes just the last folder of the path, so the one above it has to exist.
    if (!folder.empty() && GetFileAttributes(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectory(folder.c_str(), nullptr);
    char errorText[256] = {};
    HANDLE file = CreateFile(m_autosavePath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             0, nullptr);
    bool ok = file != INVALID_HANDLE_VALUE && file;
    if (ok) {
        ok = m_filter->Save(file, errorText, -1) != 0;
        CloseHandle(file);
    }
    if (!ok) {
        // A lost autosave would silently drop the user's conditions at the next start.
        char text[640];
        std::snprintf(text, sizeof text, "自动保存条件文件[%s]失败！%s", m_autosavePath.c_str(), errorText);
        FilterMessageBox(text, "错误提示", MB_OK | MB_ICONINFORMATION);
    }
}

void CConditionWnd::OnDestroy() {
    // A window gets WM_DESTROY before its children are destroyed, so the tolerance box can still
    // be read here. This is where pending changes reach the file.
    if (m_dirty) {
        WriteAutosave();
        m_dirty = false;
    }
    // The windows are destroyed before clear() empties the set, as the buttons cannot be reached
    // through it afterwards.
    for (auto* buttons : {&m_wholeButtons, &m_tailButtons}) {
        for (auto& b : *buttons)
            if (b->GetSafeHwnd())
                b->DestroyWindow();
        buttons->clear();
    }
    CBaseChildDialog::OnDestroy();
}

// ---- messages

HBRUSH CConditionWnd::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The base class chooses the brush, so just the text colour differs for the titles and the
    // time label.
    HBRUSH brush = CBaseChildDialog::OnCtlColor(dc, control, ctlColor);
    if (control) {
        int id = control->GetDlgCtrlID();
        if (id == int(IDC_TIME) || id == int(IDC_GROUPS_TITLE) || id == int(IDC_CONDITIONS_TITLE) ||
            id == int(IDC_FIXED_TITLE))
            dc->SetTextColor(kBlue);
    }
    return brush;
}

void CConditionWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    // Windows sends control id 0 when a menu item is to be measured. m_currentMenu is set just
    // while TrackMenu shows a menu, so other requests go to the base class.
    if (id == 0 && m_currentMenu) {
        m_currentMenu->MeasureItem(mis);
        return;
    }
    CBaseChildDialog::OnMeasureItem(id, mis);
}

void CConditionWnd::TrackMenu(CBaseMenu& menu, CPoint screen) {
    menu.MakeOwnerDraw();
    m_currentMenu = &menu;
    // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND; 0 means
    // that the menu was closed without a choice. The command thus runs after m_currentMenu is
    // cleared, and may open a menu of its own.
    UINT chosen =
        UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    m_currentMenu = nullptr;
    if (chosen)
        RunCommand(chosen);
    UpdateButtons();
}

LRESULT CConditionWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONWND_REBUILD) {
        RebuildButtons();
        Layout();
        return 0;
    }
    if (message == WM_INPUTHELPER) {
        OnInputHelper(UINT(wParam));
        return 0;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// Opens the input helper for the tolerance box, unless one is already open. It first counts the
// entries a tolerance can apply to, those both enabled and marked as in tolerance: conditions of
// group 0 in the fixed layouts, groups in the others. With none there is nothing to choose.
void CConditionWnd::OnInputHelper(UINT id) {
    auto* input = static_cast<IInput*>(TheFilterApp().input);
    if (!input || id != IDC_TOLERANCE || !m_filter || input->IsWindow())
        return;
    int n = 0;
    if (IsFixedType()) {
        for (int i = 0; m_filter->GetGroupCount() > 0 && i < m_filter->GetConditionCount(0); ++i) {
            ICondition* c = m_filter->GetCondition(i, 0);
            n += c && c->TestFlags(COND_ENABLED) && c->TestFlags(COND_IN_TOLERANCE) ? 1 : 0;
        }
    } else {
        for (int g = 0; g < m_filter->GetGroupCount(); ++g)
            n += m_filter->TestGroupFlags(COND_ENABLED, g) && m_filter->TestGroupFlags(COND_IN_TOLERANCE, g)
                     ? 1
                     : 0;
    }
    if (n < 1)
        return;
    // The count is passed above the low byte: 5 entries give 0x500.
    input->Create(GetSafeHwnd(), &m_tolerance,
                  IsFixedType() ? "FILTER_CONDITION_ERROR" : "FILTER_GROUP_ERROR", n << 8);
    input->Show(SW_SHOW);
}

// Takes a list notification into the page's state or the engine. A negative column means that the
// selection changed; any other column means that a check mark did, and then the row's checks are
// written to the engine.
void CConditionWnd::OnCheckCell(UINT listId, int row, int column) {
    if (!m_filter)
        return;
    if (listId == IDC_GROUPS) {
        if (column < 0) {
            // The lower list can show one group, so a selection of several rows counts as none.
            m_selGroup = SelectedRowCount(m_groupList) == 1 ? row : -1;
            // The notification may be about the row that lost its selection; the selection mark
            // then gives the row to use.
            if (m_selGroup >= 0 && !m_groupList.IsItemSelected(m_selGroup))
                m_selGroup = m_groupList.GetSelectionMark();
            m_selCondition = -1;
            FillConditions();
            UpdateButtons();
            return;
        }
        if (row < 0 || row >= m_filter->GetGroupCount())
            return;
        // All the flags of the row are written, whichever cell was clicked, so the engine matches
        // the row afterwards.
        m_filter->SetGroupFlags(m_groupList.GetCheck(row, COL_ENABLED), COND_ENABLED, row);
        m_filter->SetGroupFlags(m_groupList.GetCheck(row, COL_KEEP), COND_KEEP, row);
        m_filter->SetGroupFlags(m_groupList.GetCheck(row, COL_MEMBER), COND_IN_TOLERANCE, row);
        // A group without a tolerance text cannot have its tolerance switched on. The check is
        // taken back before the flag is read below, so the engine gets it as off.
        if (m_groupList.GetItemText(row, COL_GROUP_TOLERANCE) == "（未设置）")
            m_groupList.SetCheck(row, COL_GROUP_TOLERANCE, FALSE);
        m_filter->SetGroupFlags(m_groupList.GetCheck(row, COL_GROUP_TOLERANCE), COND_LEVEL_TOLERANCE, row);
        Autosave(true);
        return;
    }
    CBaseListCtrl& list = listId == IDC_FIXED ? m_fixedList : m_conditionList;
    int group = listId == IDC_FIXED ? 0 : m_selGroup;
    if (row >= 0)
        m_selCondition = row;
    if (column < 0) {
        if (SelectedRowCount(list) == 0)
            m_selCondition = -1;
        UpdateButtons();
        return;
    }
    if (group < 0 || row < 0 || !m_filter->GetCondition(row, group))
        return;
    conbtn::TakeRowChecks(list, m_filter, group, row);
    // The summary depends on the group's conditions, so its cell in the upper list is renewed on
    // its own, without refilling the list and losing its selection.
    if (listId == IDC_GROUP_CONDITIONS && group < m_groupList.GetItemCount())
        m_groupList.SetItemText(group, 6, m_filter->GetGroupSummary(group));
    Autosave(true);
}

BOOL CConditionWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_TOLERANCE_ON && code == BN_CLICKED) {
        m_tolerance.EnableWindow(m_toleranceOn.GetCheck() != 0);
        Autosave(true);
        return TRUE;
    }
    if (id == IDC_TOLERANCE && code == EN_CHANGE) {
        // Text set while the dialog is being built also arrives here, and is not a change by the
        // user.
        if (m_initialised)
            Autosave(true);
        return TRUE;
    }
    // Button clicks carry the code BN_CLICKED, while menu and accelerator commands have an lParam
    // of 0. Other notifications from controls are left to the base class.
    if (code == BN_CLICKED || lParam == 0) {
        switch (id) {
        case IDC_SAVE:
            RunCommand(ID_SAVE_FILE);
            return TRUE;
        case IDC_OPEN:
            RunCommand(IsFixedType() ? ID_OPEN_FIXED : ID_OPEN_COMBINATION);
            return TRUE;
        case IDC_DELETE:
            RunCommand(IsFixedType() ? ID_DELETE_FIXED : ID_DELETE_GROUPS);
            return TRUE;
        case IDC_CLEAR:
            RunCommand(IsFixedType() ? ID_CLEAR_FIXED : ID_CLEAR_GROUPS);
            return TRUE;
        case IDC_NEW:
            RunCommand(ID_NEW_GROUP);
            return TRUE;
        case IDC_VALIDATE:
        case IDC_COLLAPSE:
        case conbtn::ID_MORE:
            RunCommand(id);
            return TRUE;
        default:
            // A new command id must fall within one of these ranges or get its own case, otherwise
            // it goes to the base class and RunCommand does not see it.
            if (conbtn::IsConditionCommand(id) || (id >= ID_NEW_GROUP && id <= 38655) ||
                (id >= ID_SAVE_FILE && id <= ID_ADD_COMBINATION)) {
                RunCommand(id);
                return TRUE;
            }
            break;
        }
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

BOOL CConditionWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && int(h->code) == int(TCN_SELCHANGE) && h->idFrom == IDC_TAB) {
        // Only the pointer moves to the other set; Layout then hides the old page's buttons and
        // places the new ones.
        m_currentButtons = m_tab.GetCurSel() == 1 ? &m_tailButtons : &m_wholeButtons;
        Layout();
        return TRUE;
    }
    UINT listId = h ? UINT(h->idFrom) : 0;
    if (!h || (listId != IDC_GROUPS && listId != IDC_GROUP_CONDITIONS && listId != IDC_FIXED))
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    // The structures of the click messages begin with the same header, item and subitem fields as
    // NMLISTVIEW, so one cast serves every case below.
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
    CBaseListCtrl& list = listId == IDC_GROUPS  ? m_groupList
                          : listId == IDC_FIXED ? m_fixedList
                                                : m_conditionList;
    switch (int(h->code)) {
    case LVN_SELECTIONCHANGE:
        OnCheckCell(listId, nm->iItem, nm->iSubItem);
        return TRUE;
    case NM_RCLICK: {
        CPoint p;
        GetCursorPos(&p);
        ShowListMenu(listId, list.GetSelectionMark(), nm->iSubItem, p);
        return TRUE;
    }
    case NM_DBLCLK: {
        int row = list.GetSelectionMark();
        // A double click beside the rows can leave the mark on a row that is not selected. It then
        // clears the selection instead of opening an entry the user did not hit.
        if (row < 0 || !list.IsItemSelected(row)) {
            list.ClearSelection();
            if (listId == IDC_GROUPS)
                m_selGroup = -1;
            else
                m_selCondition = -1;
        } else if (listId == IDC_GROUPS) {
            // RunCommand gets just an id, so the row has to be stored as the selection before the
            // edit command runs.
            m_selGroup = row;
            RunCommand(ID_EDIT_GROUP);
        } else {
            m_selCondition = row;
            RunCommand(listId == IDC_FIXED ? ID_EDIT_FIXED : ID_EDIT_CONDITION);
        }
        UpdateButtons();
        return TRUE;
    }
    case LVN_COLUMNCLICK:
        SortBy(listId, nm->iSubItem);
        return TRUE;
    default:
        break;
    }
    return CBaseChildDialog::OnNotify(wParam, lParam, result);
}
