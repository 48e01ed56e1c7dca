/*
 * Runs three modal dialogs that edit chart settings held in an IConfig: a period table layout, an
 * order of the digits 0-9, and a list of three-part combinations. Each loads its stored value when
 * it opens, keeps a copy, and compares the input with that copy on OK. An unchanged value ends the
 * dialog as if cancelled, so callers get true only when there is something new to apply. The
 * configuration pointer may be null; the dialogs then start from zeroed or empty values and store
 * nothing.
 */
#include "engines/three/ChartDialogs.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IConfig.h"
#include "platform/Controls.h"
#include "platform/DialogTemplate.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseRadioButton.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace trichart {

namespace {

const char kCaption[] = "提示信息";

// ---- 145: custom period table ----

const DialogTemplate kPeriodTemplate{
    145,
    "自定义周期表设置",
    0,
    0,
    251,
    168,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    "宋体",
    9,
    {{3022, "Button", "数据排列方式", 7, 5, 237, 40, BS_GROUPBOX},
     {1039, "Button", "横向排列（由左至右排列数据，排满一行后进入下一行）", 14, 16, 225, 10,
      BS_AUTORADIOBUTTON | WS_GROUP},
     {1040, "Button", "纵向排列（由上至下排列数据，排满一列后进入下一列）", 14, 30, 225, 10,
      BS_AUTORADIOBUTTON},
     {3023, "Button", "周期表行列范围设置", 7, 50, 237, 44, BS_GROUPBOX},
     {(UINT)-1, "Static", "每行显示个数：", 14, 63, 60, 10},
     {1042, "Edit", "", 76, 61, 40, 12, ES_NUMBER | WS_BORDER},
     {(UINT)-1, "Static", "（范围：5～100）", 120, 63, 80, 10},
     {(UINT)-1, "Static", "每列显示个数：", 14, 78, 60, 10},
     {1041, "Edit", "", 76, 76, 40, 12, ES_NUMBER | WS_BORDER},
     {(UINT)-1, "Static", "（范围：5～100）", 120, 78, 80, 10},
     {3024, "Button", "特殊设置", 7, 99, 237, 40, BS_GROUPBOX},
     {(UINT)-1, "Static", "显示起始位置空", 14, 113, 60, 10},
     {1045, "Edit", "", 76, 111, 28, 12, ES_NUMBER | WS_BORDER},
     {(UINT)-1, "Static", "个位置（范围0～周期表元素总个数）", 107, 113, 140, 10},
     {12000, "Button", "系统默认值", 7, 147, 60, 14, BS_OWNERDRAW},
     {IDOK, "Button", "确定", 134, 147, 50, 14, BS_OWNERDRAW},
     {IDCANCEL, "Button", "取消", 194, 147, 50, 14, BS_OWNERDRAW}}};

// Edits four stored bytes: entries per column (1041), entries per row (1042), blank places at the
// start (1045) and direction, 0 for across and 1 for down. On screen the per-row field stands
// above the per-column field, but the stored order starts with the column figure.
class CPeriodTableDlg : public CBaseDialog {
public:
    explicit CPeriodTableDlg(IConfig* config) : CBaseDialog(kPeriodTemplate), m_config(config) {}
    BOOL OnInitDialog() override {
        CBaseDialog::OnInitDialog();
        const UINT buttons[3] = {12000, IDOK, IDCANCEL};
        for (int i = 0; i < 3; ++i)
            m_buttons[i].SubclassDlgItem(buttons[i], this);
        m_radios[0].SubclassDlgItem(1039, this);
        m_radios[1].SubclassDlgItem(1040, this);
        const UINT edits[3] = {1041, 1042, 1045};
        for (int i = 0; i < 3; ++i)
            m_edits[i].SubclassDlgItem(edits[i], this);
        // m_kept stays all zero when there is no configuration, and it is what OnOK later compares
        // against.
        if (m_config)
            m_config->GetValue(CFG_PERIOD_TABLE, m_kept, sizeof m_kept);
        Show(m_kept);
        // Only from here on may edit changes trigger the limit in OnCommand; the notifications
        // raised while the fields were being filled had to be ignored.
        m_ready = true;
        return TRUE;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        // Limits the blank places while the user types, so that at least one cell of the table
        // stays usable. Changes to the row or column figures do not pass through here; OnOK
        // applies the limit again for them.
        if (id == 1045 && HIWORD(wParam) == EN_CHANGE && m_ready) {
            const int rows = GetDlgItemInt(1041, nullptr, FALSE), cols = GetDlgItemInt(1042, nullptr, FALSE);
            // A table of 5 by 5 allows 24 blanks, so 30 turns into 24, while 20 by 20 is held at
            // 255 by the one-byte storage. An empty row or column field reads as 0 and makes the
            // cap -1, which skips the limit until both are filled in.
            const int cap = std::min(rows * cols - 1, 255);
            if (cap >= 0 && int(GetDlgItemInt(1045, nullptr, FALSE)) > cap) {
                // Setting the text raises another EN_CHANGE for this field, and the flag keeps
                // that one from entering this branch again.
                m_ready = false;
                SetDlgItemInt(1045, UINT(cap), FALSE);
                m_ready = true;
            }
            return TRUE;
        }
        // Only the fields are reset to the system values; nothing is stored until OK, and Cancel
        // still keeps the old layout.
        if (id == 12000) {
            uint8_t system[4] = {};
            if (m_config)
                m_config->GetSystemValue(CFG_PERIOD_TABLE, system, sizeof system);
            Show(system);
            return TRUE;
        }
        return CBaseDialog::OnCommand(wParam, lParam);
    }
    // Stops at the first field that is empty or out of range and moves the focus there, leaving
    // the dialog open. The blank count may pass the range check and still be reduced: with 20 by
    // 12 and 200 blanks, lowering the 20 to 10 leaves 200 in the field, and 10 * 12 - 1 = 119 is
    // stored.
    void OnOK() override {
        int values[3];
        // The order of ids is also the order of the first three stored bytes.
        const UINT ids[3] = {1041, 1042, 1045};
        const int lows[3] = {5, 5, 0}, highs[3] = {100, 100, 10000};
        for (int i = 0; i < 3; ++i) {
            BOOL ok = FALSE;
            values[i] = int(GetDlgItemInt(ids[i], &ok, FALSE));
            if (!ok || values[i] < lows[i] || values[i] > highs[i]) {
                char text[64];
                std::snprintf(text, sizeof text, "请输入 %d 与 %d 之间的整数。", lows[i], highs[i]);
                MessageBox(text, kCaption, MB_ICONINFORMATION);
                GetDlgItem(ids[i])->SetFocus();
                return;
            }
        }
        // The stored count has one byte.
        const uint8_t layout[4] = {uint8_t(values[0]), uint8_t(values[1]),
                                   uint8_t(std::min({values[2], values[0] * values[1] - 1, 255})),
                                   uint8_t(IsDlgButtonChecked(1039) ? 0 : 1)};
        if (std::memcmp(layout, m_kept, 4) == 0) {
            EndDialog(IDCANCEL);
            return;
        }
        if (m_config)
            m_config->SetValue(CFG_PERIOD_TABLE, 4, layout);
        CBaseDialog::OnOK();
    }

private:
    // Fills the fields with change handling switched off, then restores the previous state instead
    // of setting it to true. The first call, from OnInitDialog, therefore leaves it off. Any
    // direction byte other than 0 selects the downward radio button.
    void Show(const uint8_t* layout) {
        const bool ready = m_ready;
        m_ready = false;
        SetDlgItemInt(1041, layout[0], FALSE);
        SetDlgItemInt(1042, layout[1], FALSE);
        SetDlgItemInt(1045, layout[2], FALSE);
        CheckRadioButton(1039, 1040, layout[3] == 0 ? 1039 : 1040);
        m_ready = ready;
    }
    IConfig* m_config;
    uint8_t m_kept[4] = {};
    bool m_ready = false;
    CBaseButton m_buttons[3];
    CBaseRadioButton m_radios[2];
    CBaseEdit m_edits[3];
};

// ---- 3055: custom 0-9 arrangement ----

struct Arrangement {
    UINT radio;
    const char* caption;
    const char* order;
};
// Each preset lists the ten digits group by group, for example the odd digits 13579 followed by
// the even 02468. The radio ids run without a gap from 3025 to 3042, which lets the id range
// checks and CheckRadioButton cover them together with the custom choice 3043. Two presets, 3028
// and 3031, share the order 0123456789.
const Arrangement kArrangements[18] = {
    {3025, "奇偶", "1357902468"},   {3026, "偶奇", "0246813579"},   {3027, "大小", "5678901234"},
    {3028, "小大", "0123456789"},   {3029, "质合", "1235704689"},   {3030, "合质", "0468912357"},
    {3031, "小中大", "0123456789"}, {3032, "小大中", "0127893456"}, {3033, "中小大", "3456012789"},
    {3034, "中大小", "3456789012"}, {3035, "大小中", "7890123456"}, {3036, "大中小", "7893456012"},
    {3037, "012", "0369147258"},    {3038, "021", "0369258147"},    {3039, "102", "1470369258"},
    {3040, "120", "1472580369"},    {3041, "201", "2580369147"},    {3042, "210", "2581470369"}};

DialogTemplate MakeOrderTemplate() {
    DialogTemplate t{3055,
                     "0-9 自定义排列设置",
                     0,
                     0,
                     287,
                     134,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,
                     "宋体",
                     9,
                     {}};
    t.items.push_back({3015, "Button", "请选择排列顺序", 7, 5, 273, 78, BS_GROUPBOX});
    // Lays the presets out six to a row: entry 8 lands in column 2 of row 1, at x = 14 + 88 = 102
    // and y = 17 + 14 = 31. Only the first carries WS_GROUP, so all the radio buttons, the custom
    // one included, belong to one group.
    for (int i = 0; i < 18; ++i)
        t.items.push_back({kArrangements[i].radio, "Button", kArrangements[i].caption,
                           short(14 + (i % 6) * 44), short(17 + (i / 6) * 14), 42, 10,
                           DWORD(BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0))});
    t.items.push_back({3043, "Button", "自定义（请在下面的排列顺序输入框中直接输入0-9的排列）", 14, 63, 260,
                       10, BS_AUTORADIOBUTTON});
    t.items.push_back({(UINT)-1, "Static", "0-9 排列顺序：", 14, 93, 58, 10});
    t.items.push_back({3044, "Edit", "", 74, 91, 70, 12, ES_NUMBER | ES_CENTER | WS_BORDER});
    t.items.push_back({(UINT)-1, "Static", "（0-9 十个数字，不能重复） ", 148, 93, 130, 10});
    t.items.push_back({IDOK, "Button", "确定", 170, 113, 50, 14, BS_OWNERDRAW});
    t.items.push_back({IDCANCEL, "Button", "取消", 230, 113, 50, 14, BS_OWNERDRAW});
    return t;
}

// Stores the chosen order as text. The edit field holds the value that counts; a preset only
// writes its digits into it and locks it, while the custom choice unlocks it.
class CDigitOrderDlg : public CBaseDialog {
public:
    explicit CDigitOrderDlg(IConfig* config) : CBaseDialog(Template()), m_config(config) {}
    // Static, because the base class constructor needs the template before any member of this
    // object exists. It is built on first use and then shared.
    static const DialogTemplate& Template() {
        static const DialogTemplate t = MakeOrderTemplate();
        return t;
    }
    BOOL OnInitDialog() override {
        CBaseDialog::OnInitDialog();
        m_buttons[0].SubclassDlgItem(IDOK, this);
        m_buttons[1].SubclassDlgItem(IDCANCEL, this);
        for (int i = 0; i < 18; ++i)
            m_radios[i].SubclassDlgItem(kArrangements[i].radio, this);
        m_radios[18].SubclassDlgItem(3043, this);
        m_edit.SubclassDlgItem(3044, this);
        m_edit.SetLimitText(10);
        // One byte less than the buffer is requested, so the zeroed last byte always ends the
        // string.
        char stored[32] = {};
        if (m_config)
            m_config->GetValue(CFG_DIGIT_ARRANGEMENT, stored, sizeof stored - 1);
        m_kept = stored;
        // A stored order that matches no preset, an empty one included, counts as custom.
        UINT selected = 3043;
        // Since 0123456789 appears twice, a stored 0123456789 reopens with 3031 selected even if
        // 3028 was clicked.
        for (const Arrangement& a : kArrangements)
            if (m_kept == a.order)
                selected = a.radio; // the last match wins
        CheckRadioButton(3025, 3043, selected);
        SetDlgItemText(3044, m_kept.c_str());
        m_edit.SetReadOnly(selected != 3043);
        if (selected == 3043) {
            m_edit.SetFocus();
            // FALSE tells the dialog manager that the focus has been set here; TRUE would let it
            // move the focus to its own default control.
            return FALSE;
        }
        return TRUE;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        // Choosing custom keeps the digits of the previous preset in the field and selects them,
        // so they can be edited or typed over at once.
        if (id >= 3025 && id <= 3043 && HIWORD(wParam) == BN_CLICKED) {
            CBaseDialog::OnCommand(wParam, lParam);
            if (id == 3043) {
                m_edit.SetReadOnly(FALSE);
                m_edit.SetFocus();
                m_edit.SetSel(0, -1);
            } else {
                for (const Arrangement& a : kArrangements)
                    if (a.radio == id)
                        SetDlgItemText(3044, a.order);
                m_edit.SetReadOnly(TRUE);
            }
            return TRUE;
        }
        return CBaseDialog::OnCommand(wParam, lParam);
    }
    // Ten characters at least, with each of the ten digits found, means that text typed within the
    // field's limit of ten holds every digit exactly once. Only the first missing digit is
    // reported: 1123456789 is refused for lacking 0.
    void OnOK() override {
        CString text;
        GetDlgItemText(3044, text);
        const std::string order = static_cast<const char*>(text);
        if (order.size() < 10) {
            Refuse("请输入 0-9 十个完整的数字。");
            return;
        }
        for (int j = 0; j < 10; ++j)
            if (order.find(char('0' + j)) == std::string::npos) {
                char message[200];
                std::snprintf(message, sizeof message,
                              "输入的数字串不正确，必须是0-9 "
                              "十个数字的排列！\r\n\r\n您输入的数字中没有数字：%d，请重新输入！",
                              j);
                Refuse(message);
                return;
            }
        if (order == m_kept) {
            EndDialog(IDCANCEL);
            return;
        }
        // The length counts the terminating zero, so ten digits are stored as 11 bytes.
        if (m_config)
            m_config->SetValue(CFG_DIGIT_ARRANGEMENT, int(order.size()) + 1, order.c_str());
        CBaseDialog::OnOK();
    }

private:
    void Refuse(const char* message) {
        MessageBox(message, kCaption, MB_ICONINFORMATION);
        m_edit.SetFocus();
        m_edit.SetSel(0, -1);
    }
    IConfig* m_config;
    std::string m_kept;
    CBaseButton m_buttons[2];
    CBaseRadioButton m_radios[19];
    CBaseEdit m_edit;
};

// ---- 3060: custom combination ----

const char* const kDivisions[5] = {"奇偶", "大小", "大中小", "012", "质合"};

const DialogTemplate kCombinationTemplate{
    3060,
    "自定义组合设置",
    0,
    0,
    280,
    205,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    "宋体",
    9,
    {{3015, "Button", "请选择组合方式", 7, 5, 266, 34, BS_GROUPBOX},
     {(UINT)-1, "Static", "百位：", 14, 19, 24, 10},
     {3077, "ComboBox", "", 40, 17, 50, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
     {(UINT)-1, "Static", "十位：", 98, 19, 24, 10},
     {3078, "ComboBox", "", 124, 17, 50, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
     {(UINT)-1, "Static", "个位：", 182, 19, 24, 10},
     {3079, "ComboBox", "", 208, 17, 50, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
     {12003, "SysListView32", "", 7, 45, 206, 150,
      LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER},
     {12004, "Button", "添加", 222, 45, 50, 14, BS_OWNERDRAW},
     {12006, "Button", "修改", 222, 65, 50, 14, BS_OWNERDRAW},
     {12005, "Button", "删除", 222, 85, 50, 14, BS_OWNERDRAW},
     {12007, "Button", "清空", 222, 105, 50, 14, BS_OWNERDRAW},
     {IDOK, "Button", "确定", 222, 161, 50, 14, BS_OWNERDRAW},
     {IDCANCEL, "Button", "取消", 222, 181, 50, 14, BS_OWNERDRAW}}};

// Edits a list of up to 128 combinations plus the one currently chosen in the three boxes. A
// combination is packed into one number, one byte per box starting with the lowest, each byte an
// index into kDivisions. Choices 1, 0 and 4 give 0x040001 and read "大小 - 奇偶 - 质合". The item data
// of a row holds this number and is what gets saved; the row text is derived from it.
class CCombinationDlg : public CBaseDialog {
public:
    explicit CCombinationDlg(IConfig* config) : CBaseDialog(kCombinationTemplate), m_config(config) {}
    BOOL OnInitDialog() override {
        CBaseDialog::OnInitDialog();
        const UINT buttons[6] = {12004, 12006, 12005, 12007, IDOK, IDCANCEL};
        for (int i = 0; i < 6; ++i)
            m_buttons[i].SubclassDlgItem(buttons[i], this);
        for (int k = 0; k < 3; ++k) {
            // The box ids must stay consecutive, and the boxes must stay unsorted so that a
            // position in them equals the index in kDivisions.
            m_combos[k].SubclassDlgItem(3077 + UINT(k), this);
            for (const char* name : kDivisions)
                m_combos[k].AddString(name);
        }
        m_list.SubclassDlgItem(12003, this);
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
        m_list.InsertColumn(1, "     设         置", LVCFMT_LEFT, 200);
        if (m_config) {
            // Room for 128 rows of three bytes, the same limit that Add and UpdateButtons apply.
            std::vector<uint8_t> saved(3 * 128);
            const int length = m_config->GetValue(CFG_CUSTOM_COMBINATIONS, saved.data(), int(saved.size()));
            // A trailing incomplete group is ignored: a length of 7 gives two rows.
            for (int i = 0; i + 3 <= length; i += 3)
                AddRow(uint32_t(saved[size_t(i)]) | uint32_t(saved[size_t(i) + 1]) << 8 |
                       uint32_t(saved[size_t(i) + 2]) << 16);
            m_config->GetValue(CFG_CUSTOM_COMBINATION, m_kept, sizeof m_kept);
        }
        // A stored index outside the five divisions falls back to the first one.
        for (int k = 0; k < 3; ++k)
            m_combos[k].SetCurSel(m_kept[k] <= 4 ? m_kept[k] : 0);
        UpdateButtons();
        return TRUE;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        switch (LOWORD(wParam)) {
        case 12004:
            Add();
            return TRUE;
        case 12006:
            Change();
            return TRUE;
        case 12005:
            Remove();
            return TRUE;
        case 12007:
            m_list.DeleteAllItems();
            UpdateButtons();
            return TRUE;
        default:
            return CBaseDialog::OnCommand(wParam, lParam);
        }
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->idFrom == 12003) {
            // A double click in the list confirms the dialog with what the boxes hold; selecting a
            // row has already copied its combination into them.
            if (header->code == NM_DBLCLK) {
                OnOK();
                return TRUE;
            }
            // This also arrives when a row loses its selection. Without a selected row the boxes
            // keep their contents and only the buttons are refreshed.
            if (header->code == LVN_ITEMCHANGED) {
                const int row = Selected();
                if (row >= 0) {
                    const uint32_t packed = uint32_t(m_list.GetItemData(row));
                    for (int k = 0; k < 3; ++k)
                        m_combos[k].SetCurSel(int((packed >> (8 * k)) & 0xFF));
                }
                UpdateButtons();
            }
        }
        return CBaseDialog::OnNotify(wParam, lParam, result);
    }
    // The list is written first and unconditionally, because the comparison below concerns only
    // the current combination. Edits to the list are thus kept even when the dialog then ends with
    // IDCANCEL. An empty list is passed as length 0 with a non-null pointer, since data() of an
    // empty vector may be null.
    void OnOK() override {
        std::vector<uint8_t> saved;
        for (int i = 0; i < m_list.GetItemCount(); ++i) {
            const uint32_t packed = uint32_t(m_list.GetItemData(i));
            for (int k = 0; k < 3; ++k)
                saved.push_back(uint8_t(packed >> (8 * k)));
        }
        if (m_config)
            m_config->SetValue(CFG_CUSTOM_COMBINATIONS, int(saved.size()),
                               saved.empty() ? "" : (const char*)saved.data());
        const uint32_t packed = Packed();
        const uint8_t current[3] = {uint8_t(packed), uint8_t(packed >> 8), uint8_t(packed >> 16)};
        if (std::memcmp(current, m_kept, 3) == 0) {
            EndDialog(IDCANCEL);
            return;
        }
        if (m_config)
            m_config->SetValue(CFG_CUSTOM_COMBINATION, 3, current);
        CBaseDialog::OnOK();
    }

private:
    // A box without a selection reports a negative position, which is taken as 0 so that it cannot
    // spill set bits into the other bytes.
    uint32_t Packed() {
        uint32_t packed = 0;
        for (int k = 0; k < 3; ++k)
            packed |= uint32_t(std::max(m_combos[k].GetCurSel(), 0)) << (8 * k);
        return packed;
    }
    int Selected() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }
    // Returns the first row holding exactly this combination, or -1; Add and Change use it to keep
    // duplicates out.
    int Find(uint32_t packed) const {
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            if (uint32_t(m_list.GetItemData(i)) == packed)
                return i;
        return -1;
    }
    // Writes number, text and item data together so that they cannot drift apart. An index above 4
    // is displayed as the first division, but the row keeps the packed value as given.
    void ShowRow(int row, uint32_t packed) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", row + 1);
        m_list.SetItemText(row, 0, number);
        std::string text;
        for (int k = 0; k < 3; ++k) {
            const unsigned kind = (packed >> (8 * k)) & 0xFF;
            text += std::string(k ? " - " : "") + kDivisions[kind <= 4 ? kind : 0];
        }
        m_list.SetItemText(row, 1, text.c_str());
        m_list.SetItemData(row, packed);
    }
    int AddRow(uint32_t packed) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), "");
        ShowRow(row, packed);
        return row;
    }
    // Ignores a row outside the list, so callers may pass -1. Selecting a row also raises
    // LVN_ITEMCHANGED, through which OnNotify loads it into the boxes.
    void Select(int row) {
        if (row >= 0 && row < m_list.GetItemCount()) {
            m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_list.EnsureVisible(row, FALSE);
        }
    }
    // A duplicate is not added; the existing row is selected instead. With 128 rows present
    // nothing is added.
    void Add() {
        const uint32_t packed = Packed();
        const int same = Find(packed);
        if (same >= 0) {
            MessageBox("列表中已经存在相同的设置！", kCaption, MB_ICONINFORMATION);
            Select(same);
        } else if (m_list.GetItemCount() < 128) {
            Select(AddRow(packed));
        }
        m_list.SetFocus();
        UpdateButtons();
    }
    void Change() {
        const int row = Selected();
        if (row < 0)
            return;
        const uint32_t packed = Packed();
        // The search includes the selected row itself, so pressing the button without altering the
        // boxes brings up the same message.
        if (Find(packed) >= 0) {
            MessageBox("列表中已经存在相同的设置！", kCaption, MB_ICONINFORMATION);
            return;
        }
        ShowRow(row, packed);
    }
    void Remove() {
        const int row = Selected();
        if (row < 0)
            return;
        m_list.DeleteItem(row);
        // The rows below have moved up by one and still show their old numbers, so they are
        // rewritten from their item data.
        for (int i = row; i < m_list.GetItemCount(); ++i)
            ShowRow(i, uint32_t(m_list.GetItemData(i)));
        // The row that moved into the gap is selected, or the new last one: deleting row 4 of five
        // selects row 3. Once the list is empty this becomes -1, which Select ignores.
        Select(std::min(row, m_list.GetItemCount() - 1));
        m_list.SetFocus();
        UpdateButtons();
    }
    // Must run after each change to the row count or the selection, as the add, change, delete and
    // clear buttons depend on them.
    void UpdateButtons() {
        const int rows = m_list.GetItemCount();
        const bool selected = Selected() >= 0;
        GetDlgItem(12007)->EnableWindow(rows > 0);
        GetDlgItem(12004)->EnableWindow(rows < 128);
        GetDlgItem(12006)->EnableWindow(selected);
        GetDlgItem(12005)->EnableWindow(selected);
    }

    IConfig* m_config;
    uint8_t m_kept[3] = {};
    CBaseButton m_buttons[6];
    CBaseComboBox m_combos[3];
    CBaseListCtrl m_list;
};

} // namespace

// False covers both Cancel and an OK that left the layout as it was.
bool RunPeriodTableDialog(IConfig* config) {
    CPeriodTableDlg dlg(config);
    return dlg.DoModal() == IDOK;
}

bool RunDigitOrderDialog(IConfig* config) {
    CDigitOrderDlg dlg(config);
    return dlg.DoModal() == IDOK;
}

// False means that the current combination is unchanged or the dialog was cancelled; after OK the
// list may have been rewritten all the same.
bool RunCombinationDialog(IConfig* config) {
    CCombinationDlg dlg(config);
    return dlg.DoModal() == IDOK;
}

} // namespace trichart
