/*
 * Runs two modal settings dialogs whose layouts are built in memory. The period dialog works on
 * public fields that its caller fills before DoModal and reads afterwards, while the product
 * dialog loads its setting from the config when it opens and stores it itself on OK. Both remember
 * what they opened with and end with IDCANCEL when OK would change nothing, so IDOK means a real
 * change. The default buttons only refill the controls; nothing is kept until OK.
 */
#include "components/commands/settings/RwlProductDlgs.h"
#include "components/commands/settings/SettingsCommon.h"
#include "interfaces/IConfig.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstring>

namespace zovcmd {

using settings::kDialogStyle;

// ---- Hot, warm and cold periods ----

const DialogTemplate& CRwlPeriodDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "热温冷分析期数设置",
        0,
        0,
        236,
        74,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {1057, "Static", "分析期数：", 12, 12, 40, 10, SS_LEFT},
            {IDC_COUNT, "Edit", "", 54, 10, 40, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {IDC_SPIN, "msctls_updown32", "", 94, 10, 10, 13,
             UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
            {1060, "Static", "（范围：5～100）", 110, 12, 80, 10, SS_LEFT},
            {1061, "Static", "（系统会自动根据分析期数来设定热码、温码和冷码）", 12, 32, 216, 10, SS_LEFT},
            {IDC_DEFAULT, "Button", "系统默认值", 8, 54, 56, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDOK, "Button", "确定", 124, 54, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 178, 54, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CRwlPeriodDlg::CRwlPeriodDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

BOOL CRwlPeriodDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_count.SubclassDlgItem(IDC_COUNT, this);
    m_spin.SubclassDlgItem(IDC_SPIN, this);
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_spin.SetBuddy(&m_count);
    // The range goes in before the position, because the control limits a position to the range it
    // has at that moment.
    m_spin.SetRange32(kMinCount, kMaxCount);
    // Kept unclamped: a count of 3 that OK turns into 5 is a change and ends with IDOK.
    m_opened = count;
    m_spin.SetPos32(std::clamp(count, int(kMinCount), int(kMaxCount)));
    // Written after the spin position, which also sets the buddy's text, so the edit shows the
    // count as passed in even when the spin had to be clamped.
    SetDlgItemInt(IDC_COUNT, UINT(count), TRUE);
    return TRUE;
}

BOOL CRwlPeriodDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DEFAULT && HIWORD(wParam) == BN_CLICKED) {
        SetDlgItemInt(IDC_COUNT, UINT(defaultCount), TRUE);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CRwlPeriodDlg::OnOK() {
    int typed = 0;
    CDataExchange dx(this, TRUE);
    DDX_Text(&dx, IDC_COUNT, typed);
    // A text that cannot be read as an integer keeps the dialog open with the text selected, and
    // count stays as it was.
    if (dx.m_bFailed) {
        settings::Inform(this, "请输入一个整数。");
        m_count.SetFocus();
        m_count.SetSel(0, -1);
        return;
    }
    // An out-of-range entry is pulled to the nearer limit, not refused: 3 becomes 5 and 250
    // becomes 100.
    count = std::clamp(typed, int(kMinCount), int(kMaxCount));
    SetDlgItemInt(IDC_COUNT, UINT(count), TRUE);
    EndDialog(count == m_opened ? IDCANCEL : IDOK);
}

// ---- Product options ----

const UINT CProductDlg::kBoxes[8] = {10037, 10041, 10045, 10053, 10039, 10043, 10047, 10055};
const UINT CProductDlg::kLists[8] = {10038, 10042, 10046, 10054, 10040, 10044, 10048, 10056};

const DialogTemplate& CProductDlg::Template() {
    // Four groups in two rows, each with a digit-0 and a digit-1 line.
    static const DialogTemplate tpl = [] {
        DialogTemplate t = {IDD, "积数设置", 0, 0, 272, 168, kDialogStyle, 0, "宋体", 9, {}};
        const char* groups[4] = {"积数设置", "位积设置", "位置积和设置", "反位置积和设置"};
        const UINT frames[4] = {10030, 10031, 10032, 10033};
        for (int g = 0; g < 4; ++g) {
            // Groups 0 and 1 form the upper row, 2 and 3 the lower: g = 3 gives x = 138 and y =
            // 57, with its two lines at 71 and 88.
            short x = short(5 + (g % 2) * 133), y = short(5 + (g / 2) * 52);
            t.items.push_back({frames[g], "Button", groups[g], x, y, 129, 48, BS_GROUPBOX});
            for (int d = 0; d < 2; ++d) {
                short line = short(y + 14 + d * 17);
                t.items.push_back({kBoxes[g + 4 * d], "Button",
                                   d == 0 ? "将号码中的 0 设为： " : "将号码中的 1 设为： ", short(x + 8),
                                   line, 82, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
                t.items.push_back({kLists[g + 4 * d], "ComboBox", "", short(x + 92), short(line - 2), 30, 120,
                                   CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
            }
        }
        t.items.push_back({10034, "Static", "设定大积数为大于等于", 8, 118, 82, 10, SS_LEFT});
        t.items.push_back({IDC_THRESHOLD, "Edit", "", 90, 116, 36, 13,
                           ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        t.items.push_back({10035, "Static", "（范围10-720）的数。", 130, 118, 90, 10, SS_LEFT});
        t.items.push_back({IDC_DEFAULT, "Button", "系统默认值", 5, 146, 56, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDOK, "Button", "确定", 163, 146, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDCANCEL, "Button", "取消", 217, 146, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
        return t;
    }();
    return tpl;
}

CProductDlg::CProductDlg(IConfig* config, IZovMain* host, CWnd* parent)
    : CBaseDialog(Template(), parent), m_config(config), m_host(host) {}

BOOL CProductDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    const UINT frames[4] = {10030, 10031, 10032, 10033};
    for (int g = 0; g < 4; ++g)
        m_frames[g].SubclassDlgItem(frames[g], this);
    for (int i = 0; i < 8; ++i) {
        m_boxes[i].SubclassDlgItem(kBoxes[i], this);
        m_lists[i].SubclassDlgItem(kLists[i], this);
        // Added in ascending order so that a list index equals its digit, which Show() and OnOK()
        // rely on.
        for (char d = '0'; d <= '9'; ++d) {
            char text[2] = {d, 0};
            m_lists[i].AddString(text);
        }
    }
    m_threshold.SubclassDlgItem(IDC_THRESHOLD, this);
    m_threshold.SetAllowedChars("0123456789");
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    // Without a config the zeros stay: the boxes then show as checked with digit 0, and the
    // threshold of 0 must be replaced before OK accepts it.
    std::memset(&m_read, 0, sizeof m_read);
    if (m_config)
        m_config->GetValue(CFG_PRODUCT_SETTING, &m_read, sizeof m_read);
    Show(m_read);
    return TRUE;
}

void CProductDlg::Show(const ProductSetting& setting) {
    ProductSetting s = setting;
    SetDlgItemInt(IDC_THRESHOLD, UINT(s.threshold), TRUE);
    for (int i = 0; i < 8; ++i) {
        // One byte holds both controls: 0-9 is a checked box with that digit, and 10 more means
        // unchecked with the digit remembered. 13 shows an unchecked box and a disabled list
        // standing on 3.
        BYTE b = *Option(s, i);
        m_boxes[i].SetCheck(b < 10 ? 1 : 0);
        m_lists[i].SetCurSel(b % 10);
        m_lists[i].EnableWindow(b < 10);
    }
}

BOOL CProductDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        for (int i = 0; i < 8; ++i)
            if (id == kBoxes[i]) {
                // The automatic check box has already flipped when the click arrives, so
                // GetCheck() gives the new state.
                m_lists[i].EnableWindow(m_boxes[i].GetCheck() != 0);
                return TRUE;
            }
        if (id == IDC_DEFAULT) {
            ProductSetting defaults{};
            if (m_config)
                m_config->GetSystemValue(CFG_PRODUCT_SETTING, &defaults, sizeof defaults);
            // m_read is left alone, so OK still compares against the stored setting.
            Show(defaults);
            return TRUE;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CProductDlg::OnOK() {
    CString text;
    m_threshold.GetWindowText(text);
    int threshold = settings::TextToInt(text);
    if (text.IsEmpty() || threshold < kMinThreshold || threshold > kMaxThreshold) {
        settings::Inform(this, "大积数设定值只能在 10 - 720 之间，请重新输入！");
        m_threshold.SetFocus();
        m_threshold.SetSel(0, -1);
        return;
    }
    ProductSetting s{};
    s.threshold = threshold;
    for (int i = 0; i < 8; ++i) {
        // GetCurSel() is -1 when nothing is selected; that counts as digit 0 instead of spoiling
        // the byte.
        int pick = std::max(0, m_lists[i].GetCurSel());
        *Option(s, i) = BYTE(pick + (m_boxes[i].GetCheck() ? 0 : 10));
    }
    // An unedited setting ends here, before the store or the analyser is touched.
    if (std::memcmp(&s, &m_read, sizeof s) == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_config)
        m_config->SetValue(CFG_PRODUCT_SETTING, sizeof s, &s);
    auto* parse = m_host ? static_cast<IParse*>(m_host->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    if (parse)
        parse->SetProductOptions(s.threshold, s.first, s.second);
    EndDialog(IDOK);
}

} // namespace zovcmd
