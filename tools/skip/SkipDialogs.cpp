/*
 * Lets the user edit name filters, indicator ranges and sort keys in modal dialogs, each built
 * from a template in code. A dialog works on its own copy of the data, which the caller collects
 * after IDOK, so cancelling changes nothing outside it. The indicator dialog opens the range
 * dialog for one row at a time and takes back that row's setting. Ranges and sort keys both live
 * in fixed arrays whose used entries come first without gaps; the small free functions keep that
 * order and the dialogs redraw from the arrays. Indicator and sort settings can be saved to files,
 * and OK also writes them to the temporary folder.
 */
#include "tools/skip/SkipDialogs.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "tools/skip/SkipApp.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// The style leaves out WS_GROUP on purpose: the templates add it to the first button of each set,
// which is what separates one set of auto radio buttons from the next.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
// Single selection is what lets the dialogs treat the first selected item as the selected item.
// LVS_SHOWSELALWAYS keeps that row marked while the focus is on a button that acts on it.
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// Label and pattern are separated by a bar and the list ends with two bars, the form that
// CFileDialog expects.
const char kRidFilter[] = "筛选设置文件(*.rid)|*.rid||";
const char kSorFilter[] = "排序设置文件(*.sor)|*.sor||";
const char kNoFile[] = "当前设置：目前没有打开的文件";

// The name is joined directly to the configured folder, which must therefore end in a separator.
// Without a configuration or a folder the result is empty, and callers take that as a sign to skip
// the file.
std::string TempFile(const char* name) {
    IConfig* config = SkipApp().config;
    const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
    return temp ? std::string(temp) + name : std::string();
}

void Check(CButton& b, bool on) {
    b.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
}

// The text is copied out because the CString, and the buffer GetString points to, end with this
// call.
std::string WindowText(CWnd& w) {
    CString text;
    w.GetWindowText(text);
    return std::string(text.GetString());
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Name filter (1026)

const DialogTemplate& CNameFilterDlg::Template() {
    // Built on the first call and shared by later instances. The order of the items is also the
    // tab order, so moving an entry changes keyboard navigation and can change which radio buttons
    // belong together.
    static const DialogTemplate tpl{
        IDD,
        "按名称筛选",
        0,
        0,
        240,
        104,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_NAME_ON, "Button", "按名称筛选（不按位置）", 8, 8, 120, 12, kCheck},
            {IDC_NAMES, "Edit", "", 8, 22, 150, 14, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_NAME_KEEP, "Button", "保留", 166, 24, 32, 12, kRadio | WS_GROUP},
            {IDC_NAME_DROP, "Button", "排除", 200, 24, 32, 12, kRadio},
            {IDC_POSITION_ON, "Button", "按名称筛选（按位置）", 8, 44, 120, 12, kCheck | WS_GROUP},
            {IDC_PATTERNS, "Edit", "", 8, 58, 150, 14, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_POSITION_KEEP, "Button", "保留", 166, 60, 32, 12, kRadio | WS_GROUP},
            {IDC_POSITION_DROP, "Button", "排除", 200, 60, 32, 12, kRadio},
            {IDOK, "Button", "确定", 124, 82, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
            {IDCANCEL, "Button", "取消", 182, 82, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

CNameFilterDlg::CNameFilterDlg(CWnd* parent, std::vector<std::string> elementNames)
    : CBaseDialog(Template(), parent), m_elementNames(std::move(elementNames)) {}

BOOL CNameFilterDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // Each member must be attached to its control before Check and UpdateEnabling below use it.
    m_nameOn.SubclassDlgItem(IDC_NAME_ON, this);
    m_positionOn.SubclassDlgItem(IDC_POSITION_ON, this);
    m_names.SubclassDlgItem(IDC_NAMES, this);
    m_patterns.SubclassDlgItem(IDC_PATTERNS, this);
    m_nameKeep.SubclassDlgItem(IDC_NAME_KEEP, this);
    m_nameDrop.SubclassDlgItem(IDC_NAME_DROP, this);
    m_positionKeep.SubclassDlgItem(IDC_POSITION_KEEP, this);
    m_positionDrop.SubclassDlgItem(IDC_POSITION_DROP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The template marks no radio button, so a default is set for both pairs. Both check boxes
    // start clear, and UpdateEnabling then greys out these choices until their half is switched
    // on.
    Check(m_nameKeep, true);
    Check(m_positionKeep, true);
    SetTitle("按名称筛选");
    UpdateEnabling();
    return TRUE;
}

// The two halves are independent: either, both or neither can be on. Disabling a field does not
// erase its text, so switching a half off and on again brings the entry back, while OnOK ignores
// text in a half that is off.
void CNameFilterDlg::UpdateEnabling() {
    const BOOL name = m_nameOn.GetCheck() != 0, position = m_positionOn.GetCheck() != 0;
    m_names.EnableWindow(name);
    m_nameKeep.EnableWindow(name);
    m_nameDrop.EnableWindow(name);
    m_patterns.EnableWindow(position);
    m_positionKeep.EnableWindow(position);
    m_positionDrop.EnableWindow(position);
}

BOOL CNameFilterDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_NAME_ON:
    case IDC_POSITION_ON:
        UpdateEnabling();
        return TRUE;
    case IDC_NAME_KEEP:
    case IDC_NAME_DROP:
        // Both buttons are set from the same id, so exactly one of the pair ends up checked
        // whatever their state was before.
        Check(m_nameKeep, LOWORD(wParam) == IDC_NAME_KEEP);
        Check(m_nameDrop, LOWORD(wParam) == IDC_NAME_DROP);
        return TRUE;
    case IDC_POSITION_KEEP:
    case IDC_POSITION_DROP:
        Check(m_positionKeep, LOWORD(wParam) == IDC_POSITION_KEEP);
        Check(m_positionDrop, LOWORD(wParam) == IDC_POSITION_DROP);
        return TRUE;
    default:
        return CBaseDialog::OnCommand(wParam, lParam);
    }
}

// Answers the request for an on-screen input pad when wParam is the id of one of the two edit
// fields. Requests for other controls go to the base class.
LRESULT CNameFilterDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && (UINT(wParam) == IDC_NAMES || UINT(wParam) == IDC_PATTERNS)) {
        IInput* pad = SkipApp().inputPad;
        // The pad is shared through SkipApp, so one that is already open is left alone. Without
        // element names there would be no useful keys, and no pad is shown.
        if (pad && !pad->IsWindow() && !m_elementNames.empty()) {
            const bool patterns = UINT(wParam) == IDC_PATTERNS;
            pad->Create(GetSafeHwnd(), patterns ? &m_patterns : &m_names, nullptr, 0);
            for (const std::string& name : m_elementNames)
                pad->AddKey(name.c_str(), name.c_str());
            // The asterisk key is offered for position patterns and left out for plain names.
            if (patterns)
                pad->AddKey("*", "*");
            pad->AddKey(",", ",");
            pad->SetFreeInput(TRUE);
            pad->Show(5);
        }
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

// Collects the answer in a local object and stores it in m_result after both halves pass, so a
// rejected attempt leaves the earlier result intact and the dialog open.
void CNameFilterDlg::OnOK() {
    NameFilter result;
    IDrawData* data = SkipApp().drawData;
    // Without draw data the family falls back to 0, and the text is still split.
    const int family = data ? data->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    // At least one half must be on, and each half that is on can then only turn the flag off. With
    // both halves on, a good pattern does not make up for an empty name list.
    bool valid = m_nameOn.GetCheck() || m_positionOn.GetCheck();
    if (m_nameOn.GetCheck()) {
        result.nameOn = 1;
        result.nameKeep = m_nameKeep.GetCheck() ? 1 : 0;
        result.names = SplitFilterText(WindowText(m_names).c_str(), family);
        valid = valid && !result.names.empty();
    }
    if (m_positionOn.GetCheck()) {
        result.positionOn = 1;
        result.positionKeep = m_positionKeep.GetCheck() ? 1 : 0;
        result.patterns = SplitFilterText(WindowText(m_patterns).c_str(), family);
        valid = valid && !result.patterns.empty();
    }
    if (!valid) {
        ::MessageBox(GetSafeHwnd(), "筛选条件设置不正确！", "提示信息", MB_OK | MB_ICONWARNING);
        return;
    }
    m_result = result;
    CBaseDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Range list

int IndicatorRangeCount(const IndicatorSetting& setting) {
    // Counting stops at the first unused slot, so used flags 1,1,0,1 give 2 and the last range is
    // not seen. The functions below therefore keep the used slots together at the front. The index
    // is tested before the slot is read, so a full array ends the loop without reading past it.
    int n = 0;
    while (n < INDICATOR_MAX_RANGES && setting.ranges[n].used)
        ++n;
    return n;
}

// Appends after the last counted range and returns false, changing nothing, when the array is
// full. The used flag is set here, so the caller's range need not carry it.
bool AddIndicatorRange(IndicatorSetting* setting, const IndicatorRange& range) {
    const int n = IndicatorRangeCount(*setting);
    if (n >= INDICATOR_MAX_RANGES)
        return false;
    setting->ranges[n] = range;
    setting->ranges[n].used = 1;
    return true;
}

// Closes the gap so that counting still works. With four ranges and index 1, ranges 2 and 3 move
// to slots 1 and 2, and slot 3 is cleared. An index outside the counted ranges is ignored.
void DeleteIndicatorRange(IndicatorSetting* setting, int index) {
    const int n = IndicatorRangeCount(*setting);
    if (index < 0 || index >= n)
        return;
    for (int i = index; i + 1 < n; ++i)
        setting->ranges[i] = setting->ranges[i + 1];
    // Clearing the old last slot resets its used flag; otherwise the last range would be counted
    // twice after the shift.
    std::memset(&setting->ranges[n - 1], 0, sizeof(IndicatorRange));
}

// ---------------------------------------------------------------------------------------------
// Range dialog (1005)

const DialogTemplate& CIndicatorRangeDlg::Template() {
    static const DialogTemplate tpl{
        IDD,
        "",
        0,
        0,
        330,
        170,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_LOWER, "Edit", "", 8, 10, 50, 14, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_LOWER_LESS, "Button", "＜", 62, 11, 24, 12, kRadio | WS_GROUP},
            {IDC_LOWER_LESS_EQUAL, "Button", "≤", 88, 11, 24, 12, kRadio},
            {IDC_NAME, "Static", "", 116, 12, 60, 10, 0},
            {IDC_UPPER_LESS, "Button", "＜", 178, 11, 24, 12, kRadio | WS_GROUP},
            {IDC_UPPER_LESS_EQUAL, "Button", "≤", 204, 11, 24, 12, kRadio},
            {IDC_UPPER_EQUAL, "Button", "＝", 230, 11, 24, 12, kRadio},
            {IDC_UPPER, "Edit", "", 258, 10, 64, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP},
            {IDC_ADD, "Button", "添加", 8, 30, 40, 14, WS_TABSTOP},
            {IDC_MODIFY, "Button", "修改", 52, 30, 40, 14, WS_TABSTOP},
            {IDC_DELETE, "Button", "删除", 96, 30, 40, 14, WS_TABSTOP},
            {IDC_CLEAR, "Button", "清空", 140, 30, 40, 14, WS_TABSTOP},
            {IDC_LIST, "SysListView32", "", 8, 48, 314, 96, kList},
            {IDOK, "Button", "确定", 214, 150, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 272, 150, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

// Edits go to m_setting, a copy, and the caller reads it back through Setting() after IDOK. A null
// name becomes empty text. The integer flag affects how bounds are shown, not how they are read.
CIndicatorRangeDlg::CIndicatorRangeDlg(CWnd* parent, const IndicatorSetting& setting, const char* name,
                                       bool integerRow)
    : CBaseDialog(Template(), parent), m_setting(setting), m_name(name ? name : ""), m_integer(integerRow) {}

BOOL CIndicatorRangeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_lower.SubclassDlgItem(IDC_LOWER, this);
    m_upper.SubclassDlgItem(IDC_UPPER, this);
    m_lowerLess.SubclassDlgItem(IDC_LOWER_LESS, this);
    m_lowerLessEqual.SubclassDlgItem(IDC_LOWER_LESS_EQUAL, this);
    m_upperLess.SubclassDlgItem(IDC_UPPER_LESS, this);
    m_upperLessEqual.SubclassDlgItem(IDC_UPPER_LESS_EQUAL, this);
    m_upperEqual.SubclassDlgItem(IDC_UPPER_EQUAL, this);
    m_add.SubclassDlgItem(IDC_ADD, this);
    m_modify.SubclassDlgItem(IDC_MODIFY, this);
    m_delete.SubclassDlgItem(IDC_DELETE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Column 0 has no width, so the visible text starts at subitem 1, the index FillList writes
    // to.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    m_list.InsertColumn(1, "序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(2, "内容", LVCFMT_LEFT, 260);
    // These match what ShowRange shows when no range is selected: both sides inclusive.
    Check(m_lowerLessEqual, true);
    Check(m_upperLessEqual, true);
    SetTitle((m_name + "设置").c_str());
    SetDlgItemText(IDC_NAME, m_name.c_str());
    FillList(-1);
    return TRUE;
}

// Opens the shared input pad for whichever bound asked for it, with keys for the digits and the
// decimal point. A pad that is already open is not moved to the other field.
LRESULT CIndicatorRangeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && (UINT(wParam) == IDC_LOWER || UINT(wParam) == IDC_UPPER)) {
        IInput* pad = SkipApp().inputPad;
        if (pad && !pad->IsWindow()) {
            pad->Create(GetSafeHwnd(), UINT(wParam) == IDC_LOWER ? &m_lower : &m_upper, nullptr, 0);
            for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."})
                pad->AddKey(key, key);
            pad->Show(5);
        }
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

// Rebuilds the whole list from m_setting. Row i shows range i, which lets the other methods use a
// row number directly as an index into the ranges. A select value outside the list, such as -1,
// leaves no row selected.
void CIndicatorRangeDlg::FillList(int select) {
    m_list.DeleteAllItems();
    const int n = IndicatorRangeCount(m_setting);
    char number[16];
    for (int i = 0; i < n; ++i) {
        const int row = m_list.InsertItem(i, "");
        // Numbers shown to the user start at 1, while rows and ranges start at 0.
        std::snprintf(number, sizeof number, "%d", i + 1);
        m_list.SetItemText(row, 1, number);
        m_list.SetItemText(row, 2, RangeText(m_setting.ranges[i], m_integer).c_str());
    }
    if (select >= 0 && select < n)
        m_list.SelectItem(select);
}

// Gives -1 when no row is selected; callers test for that before using the result as an index.
int CIndicatorRangeDlg::SelectedLine() {
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

// An equality needs one value, which is typed in the upper field, so the lower field and its
// operators are hidden. Their contents stay and reappear when another operator is chosen.
void CIndicatorRangeDlg::UpdateEqual() {
    const int show = m_upperEqual.GetCheck() ? SW_HIDE : SW_SHOW;
    m_lower.ShowWindow(show);
    m_lowerLess.ShowWindow(show);
    m_lowerLessEqual.ShowWindow(show);
}

// Turns the fields into a range, leaving *out untouched on failure. With 3 and < on the left and 7
// and ≤ on the right, it stores lower 3 with RANGE_OP_LESS and upper 7 with RANGE_OP_LESS_EQUAL,
// meaning 3 < x ≤ 7. An empty field leaves that side open.
bool CIndicatorRangeDlg::ReadRange(IndicatorRange* out) {
    IndicatorRange r{};
    const std::string lower = WindowText(m_lower), upper = WindowText(m_upper);
    // A hidden lower field can still hold text, so it must be ignored when the equal operator is
    // chosen.
    if (!lower.empty() && !m_upperEqual.GetCheck()) {
        r.hasLower = 1;
        r.lower = std::atof(lower.c_str());
        r.lowerOp = m_lowerLess.GetCheck() ? RANGE_OP_LESS : RANGE_OP_LESS_EQUAL;
    }
    if (!upper.empty()) {
        r.hasUpper = 1;
        r.upper = std::atof(upper.c_str());
        r.upperOp = m_upperLess.GetCheck()        ? RANGE_OP_LESS
                    : m_upperLessEqual.GetCheck() ? RANGE_OP_LESS_EQUAL
                                                  : RANGE_OP_EQUAL;
    }
    // This is also reached when the equal operator is chosen and the upper field is empty, even if
    // the hidden lower field has a value.
    if (!r.hasLower && !r.hasUpper) {
        skip::Inform(this, "数据输入不正确");
        return false;
    }
    // OnModify writes the result straight into a slot. Without this flag, counting would stop
    // there and hide the ranges after it.
    r.used = 1;
    *out = r;
    return true;
}

void CIndicatorRangeDlg::OnAdd() {
    IndicatorRange r;
    if (!ReadRange(&r))
        return;
    if (!AddIndicatorRange(&m_setting, r)) {
        skip::Inform(this, "你输入的条件数目超过范围！");
        return;
    }
    // The new range went to the end, so the last row is the one to select.
    FillList(IndicatorRangeCount(m_setting) - 1);
}

void CIndicatorRangeDlg::OnModify() {
    const int line = SelectedLine();
    IndicatorRange r;
    // The selection is tested first, so pressing the button with no row selected returns quietly
    // without a message about the input fields.
    if (line < 0 || line >= IndicatorRangeCount(m_setting) || !ReadRange(&r))
        return;
    m_setting.ranges[line] = r;
    FillList(line);
}

void CIndicatorRangeDlg::OnDelete() {
    const int line = SelectedLine();
    if (line < 0)
        return;
    DeleteIndicatorRange(&m_setting, line);
    // The same row number now belongs to the range that followed, so repeated presses delete
    // downwards. After deleting the last of three ranges, row 2 no longer exists and nothing is
    // selected.
    FillList(line);
}

// Copies a stored range back into the input fields, the reverse of ReadRange. A line outside the
// list uses the zeroed range, which empties both fields and selects ≤ on both sides.
void CIndicatorRangeDlg::ShowRange(int line) {
    // An integer indicator shows 5.0 as 5; the others show two decimals, so 1.5 appears as 1.50.
    auto bound = [this](double v) {
        char text[64];
        if (m_integer)
            std::snprintf(text, sizeof text, "%d", int(v));
        else
            std::snprintf(text, sizeof text, "%0.2f", v);
        return std::string(text);
    };
    IndicatorRange r{};
    if (line >= 0 && line < IndicatorRangeCount(m_setting))
        r = m_setting.ranges[line];
    // The string made by bound lives until the end of this statement, so its c_str pointer is
    // valid for the call but must not be kept.
    m_lower.SetWindowText(r.hasLower ? bound(r.lower).c_str() : "");
    Check(m_lowerLess, r.hasLower && r.lowerOp == RANGE_OP_LESS);
    Check(m_lowerLessEqual, !(r.hasLower && r.lowerOp == RANGE_OP_LESS));
    m_upper.SetWindowText(r.hasUpper ? bound(r.upper).c_str() : "");
    Check(m_upperLess, r.hasUpper && r.upperOp == RANGE_OP_LESS);
    Check(m_upperEqual, r.hasUpper && r.upperOp == RANGE_OP_EQUAL);
    // This is the choice when no upper bound exists, so one of the three operators is marked in
    // that case too.
    Check(m_upperLessEqual, !r.hasUpper || r.upperOp == RANGE_OP_LESS_EQUAL);
    // Must follow the operator buttons, because it reads the equal button to decide whether the
    // lower side is visible.
    UpdateEqual();
}

BOOL CIndicatorRangeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDC_LOWER_LESS:
    case IDC_LOWER_LESS_EQUAL:
        Check(m_lowerLess, id == IDC_LOWER_LESS);
        Check(m_lowerLessEqual, id == IDC_LOWER_LESS_EQUAL);
        return TRUE;
    case IDC_UPPER_LESS:
    case IDC_UPPER_LESS_EQUAL:
    case IDC_UPPER_EQUAL:
        Check(m_upperLess, id == IDC_UPPER_LESS);
        Check(m_upperLessEqual, id == IDC_UPPER_LESS_EQUAL);
        Check(m_upperEqual, id == IDC_UPPER_EQUAL);
        // Switching to or from equality hides or shows the lower side at once.
        UpdateEqual();
        return TRUE;
    case IDC_ADD:
        OnAdd();
        return TRUE;
    case IDC_MODIFY:
        OnModify();
        return TRUE;
    case IDC_DELETE:
        OnDelete();
        return TRUE;
    case IDC_CLEAR:
        // Clears the ranges alone; the other fields of the setting, such as enabled and keep, stay
        // as they were.
        std::memset(m_setting.ranges, 0, sizeof m_setting.ranges);
        FillList(-1);
        return TRUE;
    default:
        return CBaseDialog::OnCommand(wParam, lParam);
    }
}

BOOL CIndicatorRangeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // Clicking the list brings the selected range into the fields, ready for OnModify. If no row
    // is selected, ShowRange receives -1 and resets the fields.
    if (header && header->idFrom == UINT_PTR(IDC_LIST) && header->code == NM_CLICK) {
        ShowRange(SelectedLine());
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

// Refuses an empty list, since the calling dialog enables the row after IDOK and itself rejects an
// enabled row that has no range.
void CIndicatorRangeDlg::OnOK() {
    if (IndicatorRangeCount(m_setting) == 0) {
        skip::Inform(this, "没有输入条件！");
        return;
    }
    CBaseDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Indicator filter dialog (1003)

const CIndicatorFilterDlg::RowIds CIndicatorFilterDlg::kRows[SKIP_INDICATOR_COUNT] = {
    {1020, 1021, 1043, 1024, 1025}, {1026, 1027, 1044, 1029, 1030}, {1041, 1046, 1045, 1048, 1049},
    {1031, 1032, 1047, 1034, 1035}, {1036, 1037, 1052, 1039, 1040}, {1050, 1051, 1057, 1053, 1054},
    {1055, 1056, 1062, 1058, 1059}, {1060, 1061, 1067, 1063, 1064}, {1065, 1066, 1070, 1068, 1069},
    {1023, 1071, 1072, 1073, 1074}, {1075, 1076, 1077, 1078, 1079}, {1098, 1099, 1107, 1110, 1111},
    {1080, 1081, 1082, 1083, 1084}, {1085, 1086, 1087, 1088, 1089}, {1090, 1091, 1092, 1093, 1094},
    {1100, 1101, 1095, 1103, 1104}, {1105, 1106, 1096, 1108, 1109}, {1115, 1116, 1097, 1118, 1119},
};

const DialogTemplate& CIndicatorFilterDlg::Template() {
    // The rows come from a loop, so the template is assembled by a lambda that runs once, on first
    // use. The indicator names are read at that moment and stay in the template for later
    // instances.
    static const DialogTemplate tpl = [] {
        DialogTemplate t{IDD, "指标筛选设置", 0, 0, 460, 246, kDialogStyle, 0, "宋体", 9, {}};
        t.items.push_back({0xFFFF, "Button", "按其他参数筛选", 4, 4, 452, 206, BS_GROUPBOX});
        for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
            // Nine rows go in each of two columns, 21 units apart. Index 0 lands at (10, 16),
            // index 9 starts the second column at (234, 16), and index 13 lands at (234, 100),
            // from 16 + 4 * 21.
            const short x = short(i < 9 ? 10 : 234), y = short(16 + (i % 9) * 21);
            const RowIds& r = kRows[i];
            t.items.push_back({r.check, "Button", IndicatorName(i), x, y, 64, 12, kCheck | WS_GROUP});
            // The field is read-only: its text is a summary written by RefreshRows, and the ranges
            // themselves are edited through the button beside it.
            t.items.push_back({r.edit, "Edit", "", short(x + 66), short(y - 1), 74, 14,
                               ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP});
            t.items.push_back({r.choose, "Button", "选", short(x + 142), short(y - 1), 16, 14, WS_TABSTOP});
            t.items.push_back({r.keep, "Button", "保留", short(x + 162), y, 28, 12, kRadio | WS_GROUP});
            t.items.push_back({r.drop, "Button", "排除", short(x + 190), y, 28, 12, kRadio});
        }
        t.items.push_back({IDC_LABEL, "Static", "", 8, 214, 444, 10, 0});
        t.items.push_back({IDC_SAVE, "Button", "保存设置", 8, 228, 50, 14, WS_TABSTOP | WS_GROUP});
        t.items.push_back({IDC_OPEN, "Button", "打开设置", 62, 228, 50, 14, WS_TABSTOP});
        t.items.push_back({IDC_CLEAR, "Button", "清空设置", 116, 228, 50, 14, WS_TABSTOP});
        t.items.push_back({IDOK, "Button", "确定", 346, 228, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDCANCEL, "Button", "取消", 402, 228, 50, 14, WS_TABSTOP});
        return t;
    }();
    return tpl;
}

// The source must point to at least kIndicatorFilterBytes, as the whole block is copied without a
// null check. A null label gives the text for no open file.
CIndicatorFilterDlg::CIndicatorFilterDlg(CWnd* parent, const IndicatorSetting* filter, const char* label)
    : CBaseDialog(Template(), parent), m_label(label ? label : kNoFile) {
    std::memcpy(m_filter, filter, kIndicatorFilterBytes);
}

BOOL CIndicatorFilterDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // Index i ties together the controls, the ids in kRows and the entry in m_filter; the other
    // loops rely on the same numbering.
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
        m_checks[i].SubclassDlgItem(kRows[i].check, this);
        m_edits[i].SubclassDlgItem(kRows[i].edit, this);
        m_choose[i].SubclassDlgItem(kRows[i].choose, this);
        m_keep[i].SubclassDlgItem(kRows[i].keep, this);
        m_drop[i].SubclassDlgItem(kRows[i].drop, this);
        Check(m_keep[i], true);
    }
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_clearButton.SubclassDlgItem(IDC_CLEAR, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    SetDlgItemText(IDC_LABEL, m_label.c_str());
    // Needs every row attached, as it writes to all the check boxes, fields and radio buttons.
    RefreshRows();
    return TRUE;
}

// Moves data one way, from m_filter to the controls, so whatever a control showed before is
// replaced.
void CIndicatorFilterDlg::RefreshRows() {
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
        const IndicatorSetting& s = m_filter[i];
        Check(m_checks[i], s.enabled != 0);
        Check(m_keep[i], s.keep == 1);
        // A zeroed entry has keep equal to 0 and therefore shows the second radio button as
        // chosen.
        Check(m_drop[i], s.keep == 0);
        std::string text;
        // Each range is followed by a comma and a space, so the summary also ends with them.
        for (int r = 0; r < IndicatorRangeCount(s); ++r)
            text += RangeText(s.ranges[r], IndicatorIsInteger(i)) + ", ";
        m_edits[i].SetWindowText(text.c_str());
    }
    // Comes last because it reads the check boxes that the loop has just set.
    UpdateEnabling();
}

void CIndicatorFilterDlg::UpdateEnabling() {
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
        const BOOL on = m_checks[i].GetCheck() != 0;
        m_edits[i].EnableWindow(on);
        m_choose[i].EnableWindow(on);
        m_keep[i].EnableWindow(on);
        m_drop[i].EnableWindow(on);
    }
}

// Takes on the new path in the label after a successful write, so after a failure the label still
// names the earlier file. The result tells the caller whether the file was written.
bool CIndicatorFilterDlg::SaveTo(const char* path) {
    if (!WriteIndicatorFile(path, m_filter)) {
        skip::Inform(this, "创建文件失败，请重试！");
        return false;
    }
    m_label = std::string("当前设置：") + path;
    SetDlgItemText(IDC_LABEL, m_label.c_str());
    return true;
}

bool CIndicatorFilterDlg::OpenFrom(const char* path) {
    if (!ReadIndicatorFile(path, m_filter)) {
        skip::Inform(this, "文件失败，请重试！");
        return false;
    }
    // The rows are redrawn from the loaded data before the label names its file; on failure
    // neither step runs.
    RefreshRows();
    m_label = std::string("当前设置：") + path;
    SetDlgItemText(IDC_LABEL, m_label.c_str());
    return true;
}

// Zero bytes mean disabled and without ranges, so after the refresh each row is unticked, empty
// and greyed out.
void CIndicatorFilterDlg::ClearAll() {
    std::memset(m_filter, 0, kIndicatorFilterBytes);
    RefreshRows();
    m_label = kNoFile;
    SetDlgItemText(IDC_LABEL, m_label.c_str());
}

BOOL CIndicatorFilterDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // The control ids follow no fixed step: the first row has 1020, 1021, 1043, 1024 and 1025. A
    // row is therefore found by comparing with the table, not by arithmetic on the id.
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
        if (id == kRows[i].check) {
            UpdateEnabling();
            return TRUE;
        }
        if (id == kRows[i].keep || id == kRows[i].drop) {
            // Sets both buttons from the id, leaving exactly one chosen. The choice stays in the
            // controls until OnOK, or the range dialog, copies it for this row.
            Check(m_keep[i], id == kRows[i].keep);
            Check(m_drop[i], id == kRows[i].drop);
            return TRUE;
        }
        if (id == kRows[i].choose) {
            // The range dialog gets a copy of this row's setting; if it is cancelled, the row and
            // its display stay unchanged.
            CIndicatorRangeDlg dialog(this, m_filter[i], IndicatorName(i), IndicatorIsInteger(i));
            if (dialog.DoModal() == IDOK) {
                // The choice on screen may be newer than m_filter[i], so it is read before the
                // returned setting replaces the entry. Without this, RefreshRows would set the
                // radio buttons back to the older value.
                const BYTE keep = m_keep[i].GetCheck() ? 1 : 0;
                m_filter[i] = dialog.Setting();
                m_filter[i].enabled = 1;
                m_filter[i].keep = keep;
                RefreshRows();
            }
            return TRUE;
        }
    }
    switch (id) {
    case IDC_SAVE: {
        CFileDialog dialog(FALSE, "rid", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kRidFilter, this);
        if (dialog.DoModal() == IDOK)
            SaveTo(dialog.GetPathName());
        return TRUE;
    }
    case IDC_OPEN: {
        CFileDialog dialog(TRUE, "rid", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kRidFilter, this);
        if (dialog.DoModal() == IDOK)
            OpenFrom(dialog.GetPathName());
        return TRUE;
    }
    case IDC_CLEAR:
        ClearAll();
        return TRUE;
    default:
        return CBaseDialog::OnCommand(wParam, lParam);
    }
}

// Stores the state of the check boxes and radio buttons in m_filter. A ticked row must have at
// least one range; otherwise a message appears and the dialog stays open.
void CIndicatorFilterDlg::OnOK() {
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
        if (m_checks[i].GetCheck() && IndicatorRangeCount(m_filter[i]) == 0) {
            skip::Inform(this, "条件设置不正确！");
            return;
        }
        m_filter[i].enabled = m_checks[i].GetCheck() ? 1 : 0;
        // A row that is off keeps its ranges and its earlier keep value; the enabled flag alone
        // marks it as unused.
        if (m_filter[i].enabled)
            m_filter[i].keep = m_keep[i].GetCheck() ? 1 : 0;
    }
    const std::string path = TempFile("DefPara.pt");
    if (!path.empty())
        WriteIndicatorFile(path.c_str(), m_filter); // the default is a convenience: errors stay silent
    CBaseDialog::OnOK();
}

// ---------------------------------------------------------------------------------------------
// Sort block

int SortKeyCount(const SortKey* keys) {
    // A column id of 0 ends the list, so ids 5,8,0,3 count as 2. The index is tested first, which
    // keeps a full block from being read past its end.
    int n = 0;
    while (n < SORT_KEY_COUNT && keys[n].columnId != 0)
        ++n;
    return n;
}

// Returns false without changes for a full list, for a column already present, and for id 0, which
// would read as the end of the list.
bool AddSortKey(SortKey* keys, uint32_t columnId) {
    const int n = SortKeyCount(keys);
    if (columnId == 0 || n >= kMaxSortKeys)
        return false;
    for (int i = 0; i < n; ++i)
        if (keys[i].columnId == columnId)
            return false;
    keys[n] = {columnId, 0};
    return true;
}

// Takes one key out and puts it back at another place, with the keys between shifting by one. In A
// B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C. Positions outside the
// counted keys are ignored.
void MoveSortKey(SortKey* keys, int from, int to) {
    const int n = SortKeyCount(keys);
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    // Saved first because the shift overwrites this slot.
    const SortKey moved = keys[from];
    // The source and target ranges overlap, so the direction matters: a shift towards the front
    // copies forwards and a shift towards the end copies backwards, so that no key is overwritten
    // before it is read.
    if (from < to)
        std::copy(keys + from + 1, keys + to + 1, keys + from);
    else
        std::copy_backward(keys + to, keys + from, keys + from + 1);
    keys[to] = moved;
}

void RemoveSortKey(SortKey* keys, int index) {
    const int n = SortKeyCount(keys);
    if (index < 0 || index >= n)
        return;
    // Deleting index 1 of A B C first gives A C C; the next line then clears the last slot, which
    // restores the zero id that ends the list.
    std::copy(keys + index + 1, keys + n, keys + index);
    keys[n - 1] = {0, 0};
}

// Checks the file in a local block and copies it to keys at the very end, so a rejected file
// leaves the caller's keys as they were.
bool ReadSortFile(const char* path, SortKey* keys) {
    std::vector<char> bytes;
    // The exact size is required, which also guarantees that the copy below fits the block.
    if (!skip::ReadWholeFile(path, &bytes) || bytes.size() != sizeof(SortKey) * SORT_KEY_COUNT)
        return false;
    SortKey block[SORT_KEY_COUNT];
    std::memcpy(block, bytes.data(), bytes.size());
    const int n = SortKeyCount(block);
    if (n > kMaxSortKeys)
        return false;
    // The flag must be 0 or 1 in every slot, and no id may follow the end of the list: ids 5,8,0,3
    // are rejected at index 3. Index n itself needs no id test, since counting stopped there on a
    // zero.
    for (int i = 0; i < SORT_KEY_COUNT; ++i)
        if (block[i].ascending > 1 || (i > n && block[i].columnId != 0))
            return false;
    std::memcpy(keys, block, sizeof block);
    return true;
}

// Writes the full block, unused slots included, because ReadSortFile accepts no other size.
bool WriteSortFile(const char* path, const SortKey* keys) {
    return skip::WriteWholeFile(path, keys, sizeof(SortKey) * SORT_KEY_COUNT);
}

// ---------------------------------------------------------------------------------------------
// Advanced sort (1001)

namespace {
// The order is fixed by m_buttons, which uses the same positions: ApplyButtonRules addresses
// entries 0 to 6 by number. Inserting or reordering an id here means changing those numbers and
// the loop limit of 11 as well.
const UINT kSortButtons[11] = {CAdvancedSortDlg::IDC_ADD,
                               CAdvancedSortDlg::IDC_TOP,
                               CAdvancedSortDlg::IDC_UP,
                               CAdvancedSortDlg::IDC_DOWN,
                               CAdvancedSortDlg::IDC_BOTTOM,
                               CAdvancedSortDlg::IDC_DELETE,
                               CAdvancedSortDlg::IDC_CLEAR,
                               CAdvancedSortDlg::IDC_SAVE,
                               CAdvancedSortDlg::IDC_OPEN,
                               IDOK,
                               IDCANCEL};
} // namespace

const DialogTemplate& CAdvancedSortDlg::Template() {
    static const DialogTemplate tpl{
        IDD,
        "高级排序设置",
        0,
        0,
        300,
        240,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_COLUMNS, "SysListView32", "", 5, 5, 90, 196, kList},
            {IDC_ADD, "Button", "→", 100, 105, 30, 14, WS_TABSTOP},
            {IDC_KEYS, "SysListView32", "", 135, 5, 160, 180, kList},
            {IDC_TOP, "Button", "最上", 135, 188, 36, 14, WS_TABSTOP},
            {IDC_UP, "Button", "上移", 175, 188, 36, 14, WS_TABSTOP},
            {IDC_DOWN, "Button", "下移", 215, 188, 36, 14, WS_TABSTOP},
            {IDC_BOTTOM, "Button", "最下", 255, 188, 36, 14, WS_TABSTOP},
            {IDC_LABEL, "Static", "", 5, 206, 290, 8, 0},
            {IDC_DELETE, "Button", "删除", 5, 220, 36, 14, WS_TABSTOP},
            {IDC_CLEAR, "Button", "全清", 45, 220, 36, 14, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存设置", 85, 220, 46, 14, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开设置", 135, 220, 46, 14, WS_TABSTOP},
            {IDOK, "Button", "确定", 195, 220, 46, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 249, 220, 46, 14, WS_TABSTOP},
        }};
    return tpl;
}

// The grid supplies the columns on offer and may be null, which leaves that list empty. The keys
// are copied when given, so the caller's block is not edited directly.
CAdvancedSortDlg::CAdvancedSortDlg(CWnd* parent, IZovGridCtrl* grid, const char* label, const SortKey* keys)
    : CBaseDialog(Template(), parent), m_grid(grid), m_label(label ? label : "当前设置：目前没有打开的设置") {
    if (keys)
        std::memcpy(m_keys, keys, sizeof m_keys);
}

BOOL CAdvancedSortDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    for (int i = 0; i < 11; ++i)
        m_buttons[i].SubclassDlgItem(kSortButtons[i], this);
    m_buttons[0].SetImageFile(skin::SkinFolder() + "EditFlt.bmp", RGB(255, 0, 255));
    m_columns.SubclassDlgItem(IDC_COLUMNS, this);
    m_keyList.SubclassDlgItem(IDC_KEYS, this);
    for (CBaseListCtrl* list : {&m_columns, &m_keyList}) {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list->InsertColumn(0, "", LVCFMT_LEFT, 0);
        list->InsertColumn(1, "名称", LVCFMT_LEFT, 110);
    }
    m_keyList.InsertColumn(2, "倒序", LVCFMT_CENTER, 40);
    SetDlgItemText(IDC_LABEL, m_label.c_str());
    if (m_grid)
        for (int c = 1; c < m_grid->GetColumnCount(); ++c) {
            // The loop starts at grid column 1, so column 0 is not offered for sorting. Column 1
            // gets a fixed caption in place of its grid name, and a null name becomes empty text.
            const char* name = m_grid->GetColumnName(c);
            const int row = m_columns.InsertItem(m_columns.GetItemCount(), "");
            m_columns.SetItemText(row, 1, c == 1 ? "项目名称" : (name ? name : ""));
            // The grid's column data, cut to 32 bits, serves as the column id: adding a key stores
            // it and ShowKeys looks it up again. Sort keys therefore do not depend on the row
            // number in this list.
            m_columns.SetItemData(row, DWORD(m_grid->GetColumnData(c)));
        }
    // Must come after the column list is filled, because the key names are looked up there.
    ShowKeys();
    return TRUE;
}

// Rebuilds the key list from m_keys. The default select value must leave no row selected for the
// callers that pass none. A key whose column is not in the grid keeps its row but has a blank
// name, so it can still be moved or deleted.
void CAdvancedSortDlg::ShowKeys(int select) {
    m_keyList.DeleteAllItems();
    const int n = SortKeyCount(m_keys);
    for (int k = 0; k < n; ++k) {
        const int row = m_keyList.InsertItem(k, "");
        for (int c = 0; c < m_columns.GetItemCount(); ++c)
            if (m_columns.GetItemData(c) == m_keys[k].columnId) {
                m_keyList.SetItemText(row, 1, m_columns.GetItemText(c, 1));
                break;
            }
        m_keyList.SetCheck(row, 2, m_keys[k].ascending != 0);
        // The key's index travels with the row, so ReadChecks can write the check state back to
        // the right entry.
        m_keyList.SetItemData(row, DWORD(k));
    }
    if (select >= 0 && select < n)
        m_keyList.SelectItem(select);
    // Comes after the selection is set, as the rules depend on which row is selected.
    ApplyButtonRules();
}

int CAdvancedSortDlg::SelectedKey() {
    return m_keyList.GetNextItem(-1, LVNI_SELECTED);
}

// Enables the commands that make sense for the current selection. With three keys, row 0 can move
// down, row 2 can move up and row 1 can do both; a single key cannot move at all. Saving, opening,
// OK and Cancel are not touched here.
void CAdvancedSortDlg::ApplyButtonRules() {
    const int key = SelectedKey(), n = m_keyList.GetItemCount();
    m_buttons[0].EnableWindow(m_columns.GetNextItem(-1, LVNI_SELECTED) >= 0);
    m_buttons[1].EnableWindow(key > 0);
    m_buttons[2].EnableWindow(key > 0);
    m_buttons[3].EnableWindow(key >= 0 && key < n - 1);
    m_buttons[4].EnableWindow(key >= 0 && key < n - 1);
    m_buttons[5].EnableWindow(key >= 0);
    m_buttons[6].EnableWindow(n > 0);
}

// Copies the check marks from the list into m_keys, the reverse of ShowKeys. The stored index is
// tested against the block size before it is used.
void CAdvancedSortDlg::ReadChecks() {
    for (int row = 0; row < m_keyList.GetItemCount(); ++row) {
        const DWORD k = m_keyList.GetItemData(row);
        if (k < DWORD(SORT_KEY_COUNT))
            m_keys[k].ascending = m_keyList.GetCheck(row, 2) ? 1 : 0;
    }
}

BOOL CAdvancedSortDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const int key = SelectedKey(), n = SortKeyCount(m_keys);
    switch (id) {
    case IDC_ADD: {
        const int c = m_columns.GetNextItem(-1, LVNI_SELECTED);
        // A refused key, such as a duplicate, leaves the list as it is and shows no message.
        if (c >= 0 && AddSortKey(m_keys, uint32_t(m_columns.GetItemData(c))))
            ShowKeys(SortKeyCount(m_keys) - 1);
        return TRUE;
    }
    case IDC_TOP:
    case IDC_UP:
    case IDC_DOWN:
    case IDC_BOTTOM: {
        if (key < 0)
            return TRUE;
        // With key 2 of four selected, the targets are 0 for top, 1 for up, 3 for down and 3 for
        // bottom.
        const int to = id == IDC_TOP ? 0 : id == IDC_UP ? key - 1 : id == IDC_DOWN ? key + 1 : n - 1;
        // Moving up from row 0 gives -1 and moving down from the last row gives n; both end here
        // without a change.
        if (to >= 0 && to < n) {
            MoveSortKey(m_keys, key, to);
            ShowKeys(to);
        }
        return TRUE;
    }
    case IDC_DELETE:
        if (key >= 0) {
            RemoveSortKey(m_keys, key);
            ShowKeys();
        }
        return TRUE;
    case IDC_CLEAR:
        // Zeroing the block puts a zero id in the first slot, which makes the list empty.
        std::memset(m_keys, 0, sizeof m_keys);
        m_label = kNoFile;
        SetDlgItemText(IDC_LABEL, m_label.c_str());
        ShowKeys();
        return TRUE;
    case IDC_SAVE: {
        CFileDialog dialog(FALSE, "sor", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSorFilter, this);
        if (dialog.DoModal() != IDOK)
            return TRUE;
        if (!WriteSortFile(dialog.GetPathName(), m_keys)) {
            skip::Inform(this, "创建文件失败，请重试！");
            return TRUE;
        }
        m_label = std::string("当前设置：") + dialog.GetPathName().GetString();
        SetDlgItemText(IDC_LABEL, m_label.c_str());
        return TRUE;
    }
    case IDC_OPEN: {
        CFileDialog dialog(TRUE, "sor", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kSorFilter, this);
        if (dialog.DoModal() != IDOK)
            return TRUE;
        // A file that fails the checks leaves m_keys alone, so the list on screen still matches
        // and needs no redraw.
        if (!ReadSortFile(dialog.GetPathName(), m_keys)) {
            skip::Inform(this, "文件失败，请重试！");
            return TRUE;
        }
        m_label = std::string("当前设置：") + dialog.GetPathName().GetString();
        SetDlgItemText(IDC_LABEL, m_label.c_str());
        ShowKeys();
        return TRUE;
    }
    default:
        return CBaseDialog::OnCommand(wParam, lParam);
    }
}

BOOL CAdvancedSortDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // A click in either list can change which buttons apply, while check marks exist in the key
    // list alone, so ReadChecks runs for that list.
    if (header && header->code == NM_CLICK &&
        (header->idFrom == UINT_PTR(IDC_KEYS) || header->idFrom == UINT_PTR(IDC_COLUMNS))) {
        ApplyButtonRules();
        if (header->idFrom == UINT_PTR(IDC_KEYS))
            ReadChecks();
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

void CAdvancedSortDlg::OnOK() {
    // Picks up the final check marks before the keys are written and handed back.
    ReadChecks();
    const std::string path = TempFile("DefSort.st");
    if (!path.empty())
        WriteSortFile(path.c_str(), m_keys); // the edited block is handed back even when this fails
    CBaseDialog::OnOK();
}
