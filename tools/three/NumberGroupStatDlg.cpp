/*
 * Runs the window that counts one-, two- and three-digit codes in the input text and shows them in
 * three lists and a report. Text reaches m_inputText by typing, from opened files or from imported
 * draws, and the buttons that need input follow it. Option clicks, apart from IDC_KEEP, are stored
 * in m_settings at once but do not recount. OnCount reads those settings, fills m_tables and
 * records the layout and group size it used; the lists and the report are then built from that
 * record. Commands and resizes are handled here only after OnInitDialog has set m_ready.
 */
#include "tools/three/NumberGroupStatDlg.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "tools/three/NumberStatDlg.h"
#include "tools/three/TriToolApp.h"

// Positions here are dialog units and give only the starting places; Layout later moves the
// controls by its own coordinates. The template is a function-local static, so the reference
// handed to the base constructor stays valid. WS_GROUP on the first radio button of a row ends the
// group before it, which keeps import direction, order, 单选/组选 and group size independent of each
// other.
const DialogTemplate& CNumberGroupStatDlg::Template() {
    constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        520,
        330,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_INPUT, "Edit", "", 3, 3, 267, 100, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_REPORT, "Edit", "", 273, 3, 244, 323,
             ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_SINGLES, "SysListView32", "", 3, 177, 90, 150, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_PAIRS, "SysListView32", "", 97, 177, 97, 150, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_TRIPLES, "SysListView32", "", 197, 177, 73, 150, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_RECENT_LABEL, "Static", "选择最近的", 7, 113, 42, 10},
            {IDC_RECENT, "ComboBox", "", 50, 110, 56, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_RECENT_UNIT, "Static", "期", 110, 113, 10, 10},
            {IDC_FORWARD, "Button", "正序导入", 123, 112, 44, 12, kRadio | WS_GROUP},
            {IDC_REVERSE, "Button", "倒序导入", 170, 112, 44, 12, kRadio},
            {IDC_IMPORT, "Button", "导入开奖号", 220, 110, 48, 15, WS_TABSTOP},
            {IDC_NATURAL, "Button", "自然序", 7, 130, 36, 12, kRadio | WS_GROUP},
            {IDC_ASCENDING, "Button", "升序", 47, 130, 28, 12, kRadio},
            {IDC_DESCENDING, "Button", "降序", 77, 130, 28, 12, kRadio},
            {IDC_HIDE_COUNTS, "Button", "不显示次数", 110, 130, 52, 12, BS_AUTOCHECKBOX},
            {IDC_ORDERED, "Button", "单选", 163, 130, 30, 12, kRadio | WS_GROUP},
            {IDC_BOX, "Button", "组选", 197, 130, 30, 12, kRadio},
            {IDC_STAR, "Button", "带*显示", 230, 130, 40, 12, BS_AUTOCHECKBOX},
            {IDC_GROUP_LABEL, "Static", "每组号码个数:", 7, 147, 54, 10},
            {IDC_GROUP2, "Button", "2个", 60, 145, 26, 12, kRadio | WS_GROUP},
            {IDC_GROUP3, "Button", "3个", 90, 145, 26, 12, kRadio},
            {IDC_GROUP3 + 1, "Button", "4个", 120, 145, 26, 12, kRadio},
            {IDC_GROUP3 + 2, "Button", "5个", 150, 145, 26, 12, kRadio},
            {IDC_GROUP3 + 3, "Button", "6个", 180, 145, 26, 12, kRadio},
            {IDC_GROUP7, "Button", "7个", 210, 145, 26, 12, kRadio},
            {IDC_GROUP8, "Button", "8个", 240, 145, 26, 12, kRadio},
            {IDC_DIGITS_LABEL, "Static", "数字", 7, 163, 16, 10},
            {IDC_FILTER_DIGITS, "Edit", "", 23, 160, 44, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_KEEP, "Button", "保留", 70, 162, 30, 12, BS_AUTOCHECKBOX},
            {IDC_COUNT, "Button", "统计", 103, 160, 32, 15, WS_TABSTOP},
            {IDC_CLEAR, "Button", "清空", 137, 160, 32, 15, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开", 170, 160, 32, 15, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 203, 160, 32, 15, WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 237, 160, 32, 15, WS_TABSTOP},
        }};
    return tpl;
}

CNumberGroupStatDlg::CNumberGroupStatDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

// Sizes 3 to 7 have consecutive ids, so size 5 gives 5070 + 2 = 5072. Sizes 2 and 8 lie outside
// that run: the formula would give 5069, which is IDC_HIDE_COUNTS, and 5075, which is no button
// here. size must be 2 to 8.
UINT CNumberGroupStatDlg::GroupRadio(int size) const {
    return size == 2 ? IDC_GROUP2 : size == 8 ? IDC_GROUP8 : UINT(IDC_GROUP3 + size - 3);
}

// Attaches the control objects, restores the stored settings and shows them in the controls.
// m_ready is set only after the boxes are filled, so notifications raised meanwhile go to the base
// class and cannot overwrite the settings.
BOOL CNumberGroupStatDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    SkinButtons({IDC_COUNT, IDC_CLEAR, IDC_SAVE, IDC_CLOSE, IDC_IMPORT});
    SkinRadios({IDC_NATURAL, IDC_ASCENDING, IDC_DESCENDING, IDC_ORDERED, IDC_BOX, IDC_GROUP2, IDC_GROUP3,
                IDC_GROUP3 + 1, IDC_GROUP3 + 2, IDC_GROUP3 + 3, IDC_GROUP7, IDC_GROUP8, IDC_FORWARD,
                IDC_REVERSE});
    SkinChecks({IDC_STAR, IDC_HIDE_COUNTS, IDC_KEEP});
    m_input.SubclassDlgItem(IDC_INPUT, this);
    m_report.SubclassDlgItem(IDC_REPORT, this);
    // Zero selects the largest limit an edit control allows, as imported text can be longer than
    // the default limit.
    m_input.LimitText(0);
    m_report.LimitText(0);
    m_filter.SubclassDlgItem(IDC_FILTER_DIGITS, this);
    m_recent.SubclassDlgItem(IDC_RECENT, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);

    ReadSettings(4503, &m_settings, sizeof m_settings);
    // A stored size outside 2 to 8 falls back to 3 before GroupRadio turns it into a control id.
    if (m_settings.groupSize < 2 || m_settings.groupSize > 8)
        m_settings.groupSize = 3;
    if (m_settings.order > 2)
        m_settings.order = 0;
    // Only the value 1 means 单选; anything else shows 组选, the same test OnCount applies.
    CheckDlgButton(IDC_ORDERED, m_settings.ordered == 1);
    CheckDlgButton(IDC_BOX, m_settings.ordered != 1);
    CheckDlgButton(IDC_STAR, m_settings.star != 0);
    CheckDlgButton(IDC_NATURAL, m_settings.order == 0);
    CheckDlgButton(IDC_ASCENDING, m_settings.order == 1);
    CheckDlgButton(IDC_DESCENDING, m_settings.order == 2);
    CheckDlgButton(int(GroupRadio(m_settings.groupSize)), 1);
    CheckDlgButton(IDC_HIDE_COUNTS, m_settings.hideCounts != 0);
    CheckDlgButton(IDC_FORWARD, m_settings.reverseImport == 0);
    CheckDlgButton(IDC_REVERSE, m_settings.reverseImport != 0);
    // This option has no field in the settings, so it starts checked whenever the window is set
    // up.
    CheckDlgButton(IDC_KEEP, 1);
    m_open.GetMenu().AppendMenu(MF_STRING, CMD_OPEN_TEXT, "打开文本文件(txt)");
    m_open.GetMenu().AppendMenu(MF_STRING, CMD_OPEN_PRJ, "打开大底文件(prj)");
    m_open.SetDefaultCommand(CMD_OPEN_PRJ);
    CString text;
    m_recent.AddString("全部");
    for (int v : {5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100}) {
        text.Format("%d", v);
        m_recent.AddString(text);
    }
    // 0 stands for all draws and selects the first entry. Another number is set as text because it
    // need not be in the list: a typed 37 has no entry of its own.
    if (m_settings.recentDraws == 0) {
        m_recent.SetCurSel(0);
    } else {
        text.Format("%u", m_settings.recentDraws);
        m_recent.SetWindowText(text);
    }
    // A null caption ends the columns of a list. The three-digit list has no position column,
    // matching the null position FillLists passes for those codes.
    const char* const captions[3][3] = {
        {"单码", "次数", "位置"}, {"两码", "次数", "位置"}, {"三码", "次数", nullptr}};
    for (int i = 0; i < 3; ++i) {
        CBaseListCtrl& list = m_lists[i];
        list.SubclassDlgItem(int(IDC_SINGLES) + i, this);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // Column 0 is empty and has no width, so the visible data starts at column 1. FillLists
        // depends on these indices.
        list.InsertColumn(0, "", LVCFMT_LEFT, 0);
        for (int c = 0; c < 3 && captions[i][c]; ++c)
            list.InsertColumn(c + 1, captions[i][c], LVCFMT_LEFT, 40);
    }
    m_ready = true;
    CRect r;
    GetClientRect(&r);
    // OnSize skips sizes that arrive before m_ready, so the first arrangement has to be made here.
    Layout(r.Width(), r.Height());
    UpdateOptions();
    UpdateButtons();
    return TRUE;
}

// Sets the copy and the box together. A multiline edit control sends no EN_CHANGE when its whole
// text is set from code, so neither m_inputText nor the buttons would follow by themselves.
void CNumberGroupStatDlg::SetInput(const CString& text) {
    m_inputText = text;
    m_input.SetWindowText(text);
    UpdateButtons();
}

void CNumberGroupStatDlg::UpdateButtons() {
    const bool input = !m_inputText.IsEmpty();
    Enable(IDC_COUNT, input);
    Enable(IDC_CLEAR, input);
    Enable(IDC_SAVE, input);
}

// Reads the buttons and not m_settings, so callers set the checks first. 单选 and 组选 can be picked
// only for groups of 2 or 3, and the star option needs 单选 together with groups of 3. Disabling a
// button leaves its check and its stored value alone.
void CNumberGroupStatDlg::UpdateOptions() {
    const bool small = Checked(IDC_GROUP2) || Checked(IDC_GROUP3);
    Enable(IDC_ORDERED, small);
    Enable(IDC_BOX, small);
    Enable(IDC_STAR, Checked(IDC_ORDERED) && Checked(IDC_GROUP3));
}

// Counts the input with the stored options. If the text yields no group, the user is told and
// false is returned before the lists, the report, m_layout or m_lastGroupSize change.
bool CNumberGroupStatDlg::OnCount() {
    CWaitCursor wait;
    const GroupLayout layout = LayoutOf(m_settings.ordered == 1, m_settings.groupSize);
    if (!CountGroups(m_inputText, m_settings.groupSize, layout, int(m_settings.order), &m_tables)) {
        Tell("输入错误，文本输入框内的文本不能组成号码!");
        return false;
    }
    // Kept apart from the settings because another size or layout may be picked afterwards, while
    // the tables still have the form they were counted in.
    m_layout = layout;
    m_lastGroupSize = m_settings.groupSize;
    FillLists();
    BuildReport();
    return true;
}

// Shows m_tables in the three lists; m_layout decides which tables are read. Redrawing is off
// while rows are added and has to be turned on again for each list at the end.
void CNumberGroupStatDlg::FillLists() {
    for (CBaseListCtrl& list : m_lists) {
        list.SetRedraw(FALSE);
        list.DeleteAllItems();
    }
    const bool star = m_settings.star != 0;
    // Appends a table to a list without clearing it, so the rows of several positions can follow
    // each other in one list. A null position leaves the last column unset.
    auto add = [this](int list, const CountTable& t, auto format, const char* position) {
        CString text;
        for (const ValueCount& v : t) {
            CBaseListCtrl& l = m_lists[list];
            const int row = l.InsertItem(l.GetItemCount(), "");
            l.SetItemText(row, 1, format(v.value));
            text.Format("%d", v.count);
            l.SetItemText(row, 2, text);
            if (position)
                l.SetItemText(row, 3, position);
        }
    };
    // Makes a formatter from a printf pattern that takes one int. The inner lambda keeps only the
    // pointer, so the pattern must outlive it, as the string literals below do.
    auto f = [](const char* format) {
        return [format](int v) {
            CString s;
            s.Format(format, v);
            return s;
        };
    };
    const CountTable* t = m_tables.t;
    if (m_layout == LAYOUT_ORDERED2) {
        add(0, t[GT_FIRST], f(star ? "%d*" : "%d"), "十");
        add(0, t[GT_SECOND], f(star ? "*%d" : "%d"), "个");
        add(1, t[GT_PAIR], f("%02d"), nullptr);
    } else if (m_layout == LAYOUT_ORDERED3) {
        // With the star a digit shows its place: 7 reads 7** in the first position, *7* in the
        // second and **7 in the third.
        add(0, t[GT_FIRST], f(star ? "%d**" : "%d"), "百");
        add(0, t[GT_SECOND], f(star ? "*%d*" : "%d"), "十");
        add(0, t[GT_THIRD], f(star ? "**%d" : "%d"), "个");
        add(1, t[GT_HT], f(star ? "%02d*" : "%02d"), "百十");
        // Here the star falls between the two digits, so the value is split: 47 gives 47 / 10 = 4
        // and 47 % 10 = 7, shown as 4*7, or as 47 without the star. The other pairs need only a
        // pattern, 47* or *47.
        add(
            1, t[GT_HU],
            [star](int v) {
                CString s;
                s.Format(star ? "%d*%d" : "%d%d", v / 10, v % 10);
                return s;
            },
            "百个");
        add(1, t[GT_TU], f(star ? "*%02d" : "%02d"), "十个");
        add(2, t[GT_TRIPLE], f("%03d"), nullptr);
    } else {
        // Codes keep their leading zeros: the pair 5 is shown as 05 and the triple 7 as 007.
        add(0, t[GT_SINGLE], f("%d"), nullptr);
        add(1, t[GT_PAIR], f("%02d"), nullptr);
        add(2, t[GT_TRIPLE], f("%03d"), nullptr);
    }
    for (CBaseListCtrl& list : m_lists)
        list.SetRedraw(TRUE);
}

// Layout and group size come from the last count, while the star, hidden counts, 保留 and the filter
// digits are taken as they stand now.
void CNumberGroupStatDlg::BuildReport() {
    GroupReportOptions o;
    o.groupSize = m_lastGroupSize;
    o.layout = m_layout;
    o.star = m_settings.star != 0;
    o.hideCounts = Checked(IDC_HIDE_COUNTS);
    o.keep = Checked(IDC_KEEP);
    CString digits;
    m_filter.GetWindowText(digits);
    // Characters other than digits are dropped, so "1, 3a" becomes "13". Repeated digits are kept,
    // and an empty box gives an empty filter.
    for (const char* p = digits; *p; ++p)
        if (*p >= '0' && *p <= '9')
            o.filterDigits += *p;
    m_report.SetWindowText("");
    m_report.SetWindowText(NumberGroupReport(m_tables, o).c_str());
}

// Handles typing in the input box and clicks; whatever is not recognised goes to the base class.
// The radio cases set the checks before calling UpdateOptions, which reads them.
BOOL CNumberGroupStatDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (!m_ready)
        return CToolDialog::OnCommand(wParam, lParam);
    if (id == IDC_INPUT && code == EN_CHANGE) {
        m_input.GetWindowText(m_inputText);
        UpdateButtons();
        return TRUE;
    }
    // BN_CLICKED is 0, which is also the high word of a menu command, so the two entries of the
    // open menu pass this test too.
    if (code != BN_CLICKED)
        return CToolDialog::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_ORDERED:
    case IDC_BOX:
        CheckDlgButton(IDC_ORDERED, id == IDC_ORDERED);
        CheckDlgButton(IDC_BOX, id == IDC_BOX);
        m_settings.ordered = id == IDC_ORDERED;
        UpdateOptions();
        Store();
        return TRUE;
    case IDC_NATURAL:
    case IDC_ASCENDING:
    case IDC_DESCENDING:
        CheckDlgButton(IDC_NATURAL, id == IDC_NATURAL);
        CheckDlgButton(IDC_ASCENDING, id == IDC_ASCENDING);
        CheckDlgButton(IDC_DESCENDING, id == IDC_DESCENDING);
        // The new order shows only after the next count, because CountGroups does the sorting.
        m_settings.order = id == IDC_NATURAL ? 0 : id == IDC_ASCENDING ? 1 : 2;
        UpdateOptions();
        Store();
        return TRUE;
    case IDC_FORWARD:
    case IDC_REVERSE:
        CheckDlgButton(IDC_FORWARD, id == IDC_FORWARD);
        CheckDlgButton(IDC_REVERSE, id == IDC_REVERSE);
        m_settings.reverseImport = id == IDC_REVERSE;
        UpdateOptions();
        Store();
        return TRUE;
    case IDC_STAR:
        m_settings.star = Checked(IDC_STAR);
        Store();
        return TRUE;
    case IDC_HIDE_COUNTS:
        m_settings.hideCounts = Checked(IDC_HIDE_COUNTS);
        Store();
        return TRUE;
    case IDC_COUNT:
        OnCount();
        return TRUE;
    case IDC_CLEAR:
        // Only the input is emptied; the lists, the report and the tables of the last count stay.
        SetInput("");
        return TRUE;
    case CMD_OPEN_TEXT:
        // Opened text is added after the present input, and a cancelled choice leaves the input as
        // it was.
        SetInput(numberinput::Join(m_inputText, numberinput::OpenTextFiles(this)));
        return TRUE;
    case CMD_OPEN_PRJ:
        SetInput(numberinput::Join(m_inputText, numberinput::OpenBigBaseFiles(this)));
        return TRUE;
    case IDC_SAVE: {
        IZovPubFunc* pub = TriToolApp().pubFunc;
        const char* label = pub ? pub->GetIssueLabel(1) : nullptr;
        CString name;
        name.Format("%s号码组统计文本", label ? label : "");
        // The input text is what gets saved, not the report. Without an issue label the suggested
        // name has no prefix.
        m_input.SaveToFile(name);
        return TRUE;
    }
    case IDC_CLOSE:
        CloseTool(FUNC_TOOL_GROUP_STAT);
        return TRUE;
    case IDC_IMPORT: {
        CString text;
        m_recent.GetWindowText(text);
        // The number is limited to the draws at hand before it is stored, and 全部 becomes 0. The
        // imported draws replace the input, unlike opened files.
        m_settings.recentDraws = uint32_t(numberinput::RecentFromText(text));
        Store();
        SetInput(numberinput::DrawsText(int(m_settings.recentDraws), m_settings.reverseImport != 0).c_str());
        return TRUE;
    }
    default:
        break;
    }
    // The size buttons are matched through GroupRadio because their ids do not form one run. Every
    // size from 2 to 8 is then checked or unchecked, so exactly one stays on.
    for (int size = 2; size <= 8; ++size)
        if (id == GroupRadio(size)) {
            for (int other = 2; other <= 8; ++other)
                CheckDlgButton(int(GroupRadio(other)), other == size);
            m_settings.groupSize = size;
            UpdateOptions();
            Store();
            return TRUE;
        }
    return CToolDialog::OnCommand(wParam, lParam);
}

LRESULT CNumberGroupStatDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_FILTER_DIGITS) {
        IInput* pad = TriToolApp().input;
        // A pad that is already open is left alone, so its ten digit keys are not added again. The
        // message counts as handled even when there is no pad.
        if (pad && !pad->IsWindow()) {
            pad->Create(GetSafeHwnd(), &m_filter, nullptr, 0);
            for (char d = '0'; d <= '9'; ++d) {
                const char key[2] = {d, 0};
                pad->AddKey(key, key);
            }
            pad->Show(5);
        }
        return 0;
    }
    return CToolDialog::WindowProc(message, wParam, lParam);
}

void CNumberGroupStatDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (m_ready)
        Layout(cx, cy);
}

// The left part has fixed places; only the report and the list heights follow the window. For a
// client area of 900 by 600 the report gets 485 by 590 and the lists 330 in height, which leaves a
// margin of 5. std::max stops small windows from giving negative sizes.
void CNumberGroupStatDlg::Layout(int cx, int cy) {
    Place(IDC_INPUT, 5, 5, 400, 150);
    Place(IDC_REPORT, 410, 5, std::max(0, cx - 415), std::max(0, cy - 10));
    const int listHeight = std::max(0, cy - 270);
    Place(IDC_SINGLES, 5, 265, 135, listHeight);
    Place(IDC_PAIRS, 145, 265, 145, listHeight);
    Place(IDC_TRIPLES, 295, 265, 110, listHeight);
    Place(IDC_RECENT_LABEL, 10, 169);
    Place(IDC_RECENT, 75, 165);
    Place(IDC_RECENT_UNIT, 165, 169);
    Place(IDC_FORWARD, 185, 169);
    Place(IDC_REVERSE, 255, 169);
    Place(IDC_IMPORT, 330, 165);
    Place(IDC_NATURAL, 10, 195);
    Place(IDC_ASCENDING, 70, 195);
    Place(IDC_DESCENDING, 115, 195);
    Place(IDC_HIDE_COUNTS, 165, 195);
    Place(IDC_ORDERED, 245, 195);
    Place(IDC_BOX, 295, 195);
    Place(IDC_STAR, 345, 195);
    Place(IDC_GROUP_LABEL, 10, 220);
    Place(IDC_GROUP2, 90, 218);
    // Sizes 3 to 7 stand 45 apart, at 135 to 315. Size 8 continues the row at 360 but needs its
    // own call because its id is not the next one.
    for (int i = 0; i < 5; ++i)
        Place(UINT(IDC_GROUP3 + i), 135 + 45 * i, 218);
    Place(IDC_GROUP8, 360, 218);
    Place(IDC_DIGITS_LABEL, 10, 244);
    Place(IDC_FILTER_DIGITS, 35, 240);
    Place(IDC_KEEP, 105, 244);
    int x = 155;
    for (UINT id : {IDC_COUNT, IDC_CLEAR, IDC_OPEN, IDC_SAVE, IDC_CLOSE}) {
        Place(id, x, 240);
        x += 50;
    }
    Invalidate();
}
