/*
 * Runs three modal settings dialogs built from in-memory templates (draw order, data source and
 * formula mode) and installs a runner for each in the module's dialog table. The draw order and
 * data source runners copy the request into the dialog's public fields and copy the result back
 * only after IDOK, leaving storage to the command. The formula dialog reads and writes the
 * configuration itself. In each dialog OnInitDialog attaches the controls before it uses them, and
 * OnOK ends with IDCANCEL when nothing changed, so the command neither reloads nor announces
 * anything.
 */
#include "components/commands/SettingsDialogs.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/MessageBox.h"
#include <cstring>

namespace zovcmd {

namespace {

// Shared by the three templates; DS_SETFONT goes with the font name and size that each of them
// supplies.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

} // namespace

// ---- Draw order ----

const DialogTemplate& CDataOrderDlg::Template() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. WS_GROUP splits the radio buttons into two independent sets, drawn/sorted and
    // AAB/ABA/BAA, so the order of the entries matters.
    static const DialogTemplate tpl = {
        IDD,
        "开奖号码排列顺序设置",
        0,
        0,
        205,
        92,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_FRAME, "Button", "请选择号码排列方式", 5, 3, 195, 60, BS_GROUPBOX},
            {IDC_DRAWN, "Button", "单选排列方式，即按开奖号码实际顺序排列", 12, 15, 183, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_SORTED, "Button", "组选排列方式，即按从小到大方式排列", 12, 28, 183, 10, BS_AUTORADIOBUTTON},
            {IDC_PAIR, "Button", "组三排列方式", 12, 45, 62, 10, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
            {IDC_AAB, "Button", "AAB", 80, 45, 32, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_ABA, "Button", "ABA", 116, 45, 32, 10, BS_AUTORADIOBUTTON},
            {IDC_BAA, "Button", "BAA", 152, 45, 32, 10, BS_AUTORADIOBUTTON},
            {IDC_KEEP, "Button", "保存设置", 7, 73, 52, 10, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
            {IDOK, "Button", "确定", 95, 71, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 150, 71, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CDataOrderDlg::CDataOrderDlg(IDrawData* data, CWnd* parent) : CBaseDialog(Template(), parent), m_data(data) {}

BOOL CDataOrderDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    m_drawn.SubclassDlgItem(IDC_DRAWN, this);
    m_sorted.SubclassDlgItem(IDC_SORTED, this);
    m_pair.SubclassDlgItem(IDC_PAIR, this);
    // Relies on the ids of AAB, ABA and BAA being consecutive.
    for (int i = 0; i < 3; ++i)
        m_patterns[i].SubclassDlgItem(IDC_AAB + UINT(i), this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    bool sorted = OrderOf(value) != 0;
    int pattern = 0;
    // The pair patterns apply only to a digit lottery with three numbers in the analysis view;
    // without draw data the flag is false. OnOK reads the flag again when it packs the value.
    m_threeDigit = m_data && uint32_t(m_data->GetFamily(DRAW_VIEW_ANALYSIS)) == FAMILY_DIGIT &&
                   m_data->GetNumberCount(DRAW_VIEW_ANALYSIS) == 3;
    if (m_threeDigit) {
        m_pair.SetCheck(PairPatternOn(value) ? 1 : 0);
        pattern = PairPatternOf(value);
    } else {
        // The unused controls are hidden, not destroyed, so later calls on them still work. The
        // sorted button then moves 10 pixels down; MoveWindow expects client coordinates of the
        // parent, hence the conversion from screen coordinates.
        m_pair.ShowWindow(SW_HIDE);
        for (CBaseRadioButton& r : m_patterns)
            r.ShowWindow(SW_HIDE);
        CRect rect;
        m_sorted.GetWindowRect(&rect);
        ScreenToClient(&rect);
        m_sorted.MoveWindow(rect.left, rect.top + 10, rect.Width(), rect.Height());
    }
    m_keep.SetCheck(keep ? 1 : 0);
    (sorted ? m_sorted : m_drawn).SetCheck(1);
    // A stored pattern outside 0 to 2 checks no button, and OnOK then packs pattern 0.
    if (pattern >= 0 && pattern < 3)
        m_patterns[pattern].SetCheck(1);
    // Has to follow the SetCheck calls, because it derives the enabled state from the checks.
    EnablePatterns();
    return TRUE;
}

// The pair box needs the sorted order, and the patterns need both the sorted order and the pair
// box. Disabling a control does not clear its check, and OnOK reads the checks regardless of the
// enabled state.
void CDataOrderDlg::EnablePatterns() {
    bool sorted = m_sorted.GetCheck() != 0;
    m_pair.EnableWindow(sorted);
    for (CBaseRadioButton& r : m_patterns)
        r.EnableWindow(sorted && m_pair.GetCheck());
}

BOOL CDataOrderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    // Auto buttons change their check before they send BN_CLICKED, so EnablePatterns already sees
    // the new choice.
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_DRAWN || id == IDC_SORTED || id == IDC_PAIR)) {
        EnablePatterns();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDataOrderDlg::OnOK() {
    // Outside three-digit lotteries both pattern and pair are packed as 0, whatever the opening
    // value held.
    uint32_t pattern = 0;
    for (int i = 0; i < 3; ++i)
        if (m_threeDigit && m_patterns[i].GetCheck())
            pattern = uint32_t(i);
    uint32_t order = m_sorted.GetCheck() ? 1 : 0;
    uint32_t pair = m_threeDigit && m_pair.GetCheck() ? 1 : 0;
    // Order goes in the lowest byte, the pattern in the third and the pair flag in the highest.
    // Sorted order with the pair box on and ABA gives 0x10000 + 1 + 0x1000000 = 0x1010001.
    uint32_t confirmed = ((pattern & 0xFF) << 16) + order + pair * 16777216u;
    BOOL keptBox = m_keep.GetCheck() ? TRUE : FALSE;
    // The flags are compared exactly, so keep has to come in as TRUE or FALSE, as
    // RunKeptValueCommand provides it.
    if (confirmed == value && keptBox == keep) {
        EndDialog(IDCANCEL);
        return;
    }
    value = confirmed;
    keep = keptBox;
    EndDialog(IDOK);
}

// ---- Data source ----

namespace {

struct SourceRow {
    const char* number;
    const char* name;
    const char* note;
};

// Here the row index is the source number itself: row 4, the products, is source 4.
const SourceRow kThreeNumberRows[] = {
    {"  1", "开奖号码", "百位 ＋ 十位 ＋ 个位"},
    {"  2", "奖号距离", "百位距离 ＋ 十位距离 ＋ 个位距离"},
    {"  3", "奖号位合", "（百＋十）尾数 ＋（百＋个）尾数 ＋（十＋个）尾数"},
    {"  4", "奖号位差", "（百－十）绝对值 ＋（百－个）绝对值 ＋（十－个）绝对值"},
    {"  5", "奖号位积", "（百X十）尾数 ＋（百X个）尾数 ＋（十X个）尾数"},
    {"  6", "奖号单选遗漏", "百位单选遗漏尾 ＋ 十位单选遗漏尾 ＋ 个位单选遗漏尾"},
    {"  7", "奖号组选遗漏", "百位组选遗漏尾 ＋ 十位组选遗漏尾 ＋ 个位组选遗漏尾"},
};

// Rows 0 and 1 are sources 0 and 1, but rows 2 and 3 are sources 5 and 6. A changed row order has
// to be matched in RowOfSource and SourceOfRow.
const SourceRow kOtherRows[] = {
    {"  1", "开奖号码", "原始开奖号码"},
    {"  2", "奖号距离", "开奖号码中对应位置数字的距离"},
    {"  3", "奖号单选遗漏", "开奖号码中对应位置数字的单选遗漏尾"},
    {"  4", "奖号组选遗漏", "开奖号码中对应位置数字的组选遗漏尾"},
};

} // namespace

// LVS_SINGLESEL lets OnOK take the first selected row as the only one, and LVS_SHOWSELALWAYS keeps
// it visible while a button has the focus.
const DialogTemplate& CDataSourceDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "请选择数据来源",
        0,
        0,
        337,
        171,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_LIST, "SysListView32", "", 5, 5, 327, 94,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_NOTE_FRAME, "Button", "说明", 5, 102, 327, 46, BS_GROUPBOX},
            {IDC_NOTE, "Static",
             "　　数据来源指的是当前显示的图表及缩水所使用的数据来自什么指标。如果选择“奖号距离”，则表示图表"
             "中显示的奖号是奖号"
             "的距离，相应的走势图及统计信息也是奖号距离产生的，缩水后的结果也是距离，而不是号码。",
             11, 112, 315, 34, SS_LEFT},
            {IDC_KEEP, "Button", "保存设置", 7, 155, 52, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDOK, "Button", "确定", 225, 153, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 282, 153, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CDataSourceDlg::CDataSourceDlg(int numberCount, CWnd* parent)
    : CBaseDialog(Template(), parent), m_threeNumbers(numberCount == 3) {}

// The four-row list has no rows for the sources 2-4 (sums, differences and products of
// positions): such a stored source selects no row rather than another source's.
int CDataSourceDlg::RowOfSource(int source, bool threeNumbers) {
    // Source 6 is row 6 in the long list and row 3 in the short one. A source outside 0 to 6 gives
    // -1 in both.
    if (threeNumbers)
        return source >= 0 && source <= 6 ? source : -1;
    if (source == 0 || source == 1)
        return source;
    if (source == 5 || source == 6)
        return source - 3;
    return -1;
}

// Inverse of RowOfSource: in the short list row 2 becomes 2 + 3 = 5. It does not reject -1, so the
// caller must make sure that a row is selected.
int CDataSourceDlg::SourceOfRow(int row, bool threeNumbers) {
    return threeNumbers || row <= 1 ? row : row + 3;
}

BOOL CDataSourceDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_noteFrame.SubclassDlgItem(IDC_NOTE_FRAME, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 36);
    m_list.InsertColumn(1, "名  称", LVCFMT_LEFT, 90);
    m_list.InsertColumn(2, "说   明   信   息", LVCFMT_LEFT, 340);
    const SourceRow* rows = m_threeNumbers ? kThreeNumberRows : kOtherRows;
    // The pointer carries no length, so these counts must equal the sizes of the two tables.
    int count = m_threeNumbers ? 7 : 4;
    for (int i = 0; i < count; ++i) {
        m_list.InsertItem(i, rows[i].number);
        m_list.SetItemText(i, 1, rows[i].name);
        m_list.SetItemText(i, 2, rows[i].note);
    }
    // Remembered so that OnOK can recognise an unchanged choice. With -1 no row is selected, and
    // any row picked later counts as a change, even if the keep box stays the same.
    m_openedRow = RowOfSource(source, m_threeNumbers);
    if (m_openedRow >= 0) {
        m_list.SetSelectionMark(m_openedRow);
        m_list.SetItemState(m_openedRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    m_keep.SetCheck(keep ? 1 : 0);
    return TRUE;
}

BOOL CDataSourceDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_LIST && hdr->code == NM_DBLCLK) {
        // A double click on empty space, with no row selected, is consumed without raising the
        // message from OnOK.
        if (m_list.GetNextItem(-1, LVNI_SELECTED) >= 0)
            OnOK();
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

void CDataSourceDlg::OnOK() {
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        MessageBox("请选择数据来源项！", "提示信息", MB_OK | MB_ICONINFORMATION);
        // The dialog stays open, so the user can still pick a row or cancel.
        return;
    }
    BOOL keptBox = m_keep.GetCheck() ? TRUE : FALSE;
    if (row == m_openedRow && keptBox == keep) {
        EndDialog(IDCANCEL);
        return;
    }
    source = SourceOfRow(row, m_threeNumbers);
    keep = keptBox;
    EndDialog(IDOK);
}

// ---- Formula mode ----

const DialogTemplate& CFormulaModeDlg::Template() {
    // WS_GROUP on the first label closes the group of the three mode buttons. The height of 80
    // given to the combo boxes covers their dropped-down list, not just the closed field.
    static const DialogTemplate tpl = {
        IDD,
        "随机公式模式设置",
        0,
        0,
        248,
        116,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_FRAME, "Button", "请选择随机公式的产生模式", 5, 3, 238, 86, BS_GROUPBOX},
            {IDC_SYSTEM, "Button", "系统模式", 14, 16, 80, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_OLD, "Button", "旧版模式", 14, 30, 80, 10, BS_AUTORADIOBUTTON},
            {IDC_CUSTOM, "Button", "自定义模式", 14, 44, 80, 10, BS_AUTORADIOBUTTON},
            {1616, "Static", "常量个数", 14, 66, 34, 8, SS_LEFT | WS_GROUP},
            {IDC_CONSTANTS, "ComboBox", "", 50, 64, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {1618, "Static", "变量个数", 86, 66, 34, 8, SS_LEFT},
            {IDC_VARIABLES, "ComboBox", "", 122, 64, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {1621, "Static", "函数个数", 158, 66, 34, 8, SS_LEFT},
            {IDC_FUNCTIONS, "ComboBox", "", 194, 64, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 135, 96, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 192, 96, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

// The configuration is borrowed and may be null: the dialog then starts from zeros and OnOK stores
// nothing.
CFormulaModeDlg::CFormulaModeDlg(IConfig* config, CWnd* parent)
    : CBaseDialog(Template(), parent), m_config(config) {}

BOOL CFormulaModeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    // The position in these arrays carries meaning: index i is mode i + 1, and the counts run
    // constants, variables, functions, the order in which OnOK reads them back.
    const UINT modeIds[3] = {IDC_SYSTEM, IDC_OLD, IDC_CUSTOM};
    const UINT countIds[3] = {IDC_CONSTANTS, IDC_VARIABLES, IDC_FUNCTIONS};
    for (int i = 0; i < 3; ++i) {
        m_modes[i].SubclassDlgItem(modeIds[i], this);
        m_counts[i].SubclassDlgItem(countIds[i], this);
    }
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    // Zeroed first so that the record is defined even without a configuration, since OnOK compares
    // it byte by byte.
    std::memset(&m_stored, 0, sizeof m_stored);
    if (m_config)
        m_config->GetValue(CFG_FORMULA_MODE, &m_stored, sizeof m_stored);
    // Modes are numbered from 1. Any other stored value leaves all three buttons unchecked, and
    // OnOK then builds a record with mode 0 unless one is chosen.
    if (m_stored.mode >= 1 && m_stored.mode <= 3)
        m_modes[m_stored.mode - 1].SetCheck(1);
    const int32_t stored[3] = {m_stored.constants, m_stored.variables, m_stored.functions};
    for (int i = 0; i < 3; ++i) {
        // Adding 0 to 5 in ascending order makes the list index equal to the count, which is why
        // OnOK can use GetCurSel directly.
        for (int n = 0; n <= 5; ++n) {
            char text[2] = {char('0' + n), 0};
            m_counts[i].AddString(text);
        }
        // A stored count outside 0 to 5 is shown as 0, so confirming the dialog then registers as
        // a change.
        m_counts[i].SetCurSel(stored[i] >= 0 && stored[i] <= 5 ? stored[i] : 0);
    }
    EnableCounts();
    return TRUE;
}

// Only the custom mode lets the counts be edited. In the other modes they keep their selection and
// are still written to the record.
void CFormulaModeDlg::EnableCounts() {
    bool custom = m_modes[2].GetCheck() != 0;
    for (CBaseComboBox& c : m_counts)
        c.EnableWindow(custom);
}

BOOL CFormulaModeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_SYSTEM || id == IDC_OLD || id == IDC_CUSTOM)) {
        EnableCounts();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CFormulaModeDlg::OnOK() {
    FormulaModeSetting record{};
    record.constants = m_counts[0].GetCurSel();
    record.variables = m_counts[1].GetCurSel();
    record.functions = m_counts[2].GetCurSel();
    for (int i = 0; i < 3; ++i)
        if (m_modes[i].GetCheck())
            record.mode = BYTE(i + 1);
    // The limits apply to the custom mode alone, where the sum must lie between 1 and 10: 5 + 5 +
    // 0 is accepted, 5 + 5 + 1 is refused. A refusal leaves the dialog open.
    if (record.mode == 3) {
        int sum = record.constants + record.variables + record.functions;
        if (sum <= 0) {
            MessageBox("随机公式模式设置不正确", "提示信息", MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (sum > 10) {
            MessageBox("随机公式模式设置不正确，自定义模式中常量、变量和函数个数之和不能大于10个", "提示信息",
                       MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    if (std::memcmp(&record, &m_stored, sizeof record) == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    // For a record the second argument is its size and the third its address, unlike the integer
    // settings, which pass the value itself and null.
    if (m_config)
        m_config->SetValue(CFG_FORMULA_MODE, sizeof record, &record);
    EndDialog(IDOK);
}

// ---- Runners ----

// No parent: the window the user ran the command from owns the dialog, not the launcher.
void InstallSettingsDialogs(CZovCmdApp& app) {
    // The request is touched only after IDOK, so a cancelled dialog leaves the caller's values as
    // they were.
    app.dialogs[int(CmdDialog::DataOrder)] = [](DialogRequest& r) {
        CDataOrderDlg dlg(r.drawData, nullptr);
        dlg.value = uint32_t(r.value);
        dlg.keep = r.keep;
        int result = int(dlg.DoModal());
        if (result == IDOK) {
            r.value = int(dlg.value);
            r.keep = dlg.keep;
        }
        return result;
    };
    app.dialogs[int(CmdDialog::DataSource)] = [](DialogRequest& r) {
        // Without draw data the count is 0, which selects the short four-row list.
        CDataSourceDlg dlg(r.drawData ? r.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0, nullptr);
        dlg.source = r.value;
        dlg.keep = r.keep;
        int result = int(dlg.DoModal());
        if (result == IDOK) {
            r.value = dlg.source;
            r.keep = dlg.keep;
        }
        return result;
    };
    // The request is ignored, because the dialog stores its own record. The configuration is
    // looked up when the command runs, not when the runner is installed.
    app.dialogs[int(CmdDialog::FormulaMode)] = [](DialogRequest&) {
        CFormulaModeDlg dlg(App().config, nullptr);
        return int(dlg.DoModal());
    };
}

} // namespace zovcmd
