/*
 * Gives the method pages their common behaviour: it puts skinned controls over a dialog template's
 * items and moves values between those controls and the settings block the page was given. Clicks
 * and list choices reach OnCommand, which sorts them by window class and passes them to OnClicked
 * or OnComboChosen. Typed combo text is not followed as it changes; ReadControls fetches and
 * range-checks it when called. LoadControls goes the other way, from settings to controls.
 */
#include "tools/smart/SmartPageDlg.h"
#include "interfaces/IDrawData.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/Skin.h"
#include "tools/smart/TriSmartApp.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Template and settings are kept as pointers: CreatePage reads the template later and edits go
// straight into the caller's block, so both must outlive the page.
CSmartPageDlg::CSmartPageDlg(const DialogTemplate& tpl, SmartSettings* settings, CWnd* parent)
    : CBaseChildDialog(tpl, parent), m_template(&tpl), m_settings(settings) {}

CSmartPageDlg::~CSmartPageDlg() = default;

int CSmartPageDlg::DrawCount() {
    IDrawData* data = SmartApp().drawData;
    return data ? data->GetDrawCount(0) : 0;
}

BOOL CSmartPageDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    skin::LoadSkinBitmap(m_buttonPicture, "BlueBtn.bmp");
    skin::LoadSkinBitmap(m_radioPicture, "Radio.bmp");
    skin::LoadSkinBitmap(m_checkPicture, "Checked.bmp");
    // The skinned controls over the template's items.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const UINT id = UINT(child->GetDlgCtrlID());
        if (id == 0xFFFF || id == 0)
            continue;
        char cls[32] = {};
        ::GetClassName(child->GetSafeHwnd(), cls, sizeof cls);
        const DWORD style = child->GetStyle();
        std::unique_ptr<CWnd> control;
        if (std::strcmp(cls, "Button") == 0) {
            // The low four bits of a button's style give its kind; push buttons match none of the
            // cases and are not replaced.
            const DWORD kind = style & 0xF;
            if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON) {
                auto* radio = new CBaseRadioButton;
                control.reset(radio);
            } else if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX) {
                control.reset(new CBaseCheckBox);
            } else if (kind == BS_GROUPBOX) {
                control.reset(new CBaseGroupBox);
            }
        } else if (std::strcmp(cls, "ComboBox") == 0) {
            control.reset(new CBaseComboBox);
        } else if (std::strcmp(cls, "Edit") == 0) {
            control.reset(new CBaseEdit);
        }
        if (!control)
            continue;
        const HWND hwnd = child->GetSafeHwnd();
        // If subclassing fails, the unique_ptr drops the new object and the template's own control
        // stays in place.
        if (control->SubclassWindow(hwnd)) {
            if (auto* radio = dynamic_cast<CBaseRadioButton*>(control.get()))
                radio->SetBitmap(&m_radioPicture);
            else if (auto* box = dynamic_cast<CBaseCheckBox*>(control.get()))
                box->SetBitmap(&m_checkPicture);
            // Keeps the object alive while its window uses it. m_controls is declared after the
            // pictures and so is destroyed before them, which matters because the controls were
            // given pointers to them.
            m_controls.push_back(std::move(control));
            // The handle now belongs to the new object, so the walk to the next sibling continues
            // from that one.
            child = CWnd::FromHandle(hwnd);
        }
    }
    FillCombo(IDC_SMART_HIT_PERIODS, {"全部", "200", "100", "50", "20", "10"});
    return TRUE;
}

void CSmartPageDlg::OnOK() {
    if (CWnd* main = GetParent())
        main->SendMessage(WM_COMMAND, IDOK, 0);
}

BOOL CSmartPageDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // Enter and Esc arrive as these ids and are consumed before any control lookup, so the base
    // class never acts on them.
    if (id == IDOK || id == IDCANCEL) {
        if (id == IDOK)
            OnOK();
        return TRUE;
    }
    CWnd* control = GetDlgItem(id);
    if (!control)
        return CBaseChildDialog::OnCommand(wParam, lParam);
    char cls[32] = {};
    ::GetClassName(control->GetSafeHwnd(), cls, sizeof cls);
    if (std::strcmp(cls, "ComboBox") == 0) {
        if (code == CBN_SELCHANGE) {
            const int index = static_cast<CComboBox*>(control)->GetCurSel();
            if (id == IDC_SMART_HIT_PERIODS) {
                CString text;
                // During CBN_SELCHANGE the edit part still holds the old text, so the chosen list
                // item is read instead. The setting is stored before OnComboChosen runs, which can
                // then use it.
                static_cast<CComboBox*>(control)->GetLBText(index, text);
                m_settings->hitPeriods = std::atoi(text); // 全部 gives 0
            }
            OnComboChosen(id, index);
        }
        return TRUE;
    }
    if (std::strcmp(cls, "Button") == 0 && code == BN_CLICKED) {
        OnClicked(id);
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

void CSmartPageDlg::LoadControls() {
    ShowNumber(IDC_SMART_HIT_PERIODS, m_settings->hitPeriods);
}

// An entry above the draw count, below 1 or without a number silently turns into 0, meaning all
// draws: with 300 draws, 500 becomes 0 and 50 stays 50.
void CSmartPageDlg::ReadControls() {
    const int typed = TypedNumber(IDC_SMART_HIT_PERIODS);
    if (typed > DrawCount() || typed <= 0) {
        m_settings->hitPeriods = 0;
        ShowNumber(IDC_SMART_HIT_PERIODS, 0);
    } else {
        m_settings->hitPeriods = typed;
    }
}

void CSmartPageDlg::Check(UINT id, bool on) {
    if (auto* b = static_cast<CButton*>(GetDlgItem(id)))
        b->SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
}

bool CSmartPageDlg::IsChecked(UINT id) {
    auto* b = static_cast<CButton*>(GetDlgItem(id));
    return b && b->GetCheck() == BST_CHECKED;
}

// Both buttons are set because SetCheck on one radio button does not clear its partner.
void CSmartPageDlg::SetPair(UINT first, UINT second, bool firstOn) {
    Check(first, firstOn);
    Check(second, !firstOn);
}

void CSmartPageDlg::SetText(UINT id, const char* text) {
    if (CWnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

void CSmartPageDlg::FillCombo(UINT id, const std::vector<const char*>& items) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    combo->ResetContent();
    for (const char* item : items)
        combo->AddString(item);
}

void CSmartPageDlg::FillComboRange(UINT id, int from, int to) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    combo->ResetContent();
    for (int v = from; v <= to; ++v) {
        char text[12];
        std::snprintf(text, sizeof text, "%d", v);
        combo->AddString(text);
    }
}

void CSmartPageDlg::ShowNumber(UINT id, int value) {
    // Only in the hit periods box does 0 show as the word for all draws; elsewhere it appears as a
    // digit.
    if (id == IDC_SMART_HIT_PERIODS && value == 0) {
        SetText(id, "全部");
        return;
    }
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    SetText(id, text);
}

int CSmartPageDlg::TypedNumber(UINT id) {
    CString text;
    if (CWnd* w = GetDlgItem(id))
        w->GetWindowText(text);
    // atoi reads leading digits and gives 0 for text such as 全部; a control that does not exist
    // leaves the text empty and also gives 0.
    return std::atoi(text);
}

int CSmartPageDlg::ReadPeriods(UINT id, const char* format) {
    const int count = DrawCount();
    int v = TypedNumber(id);
    if (v > count || v <= 0) {
        char message[96];
        std::snprintf(message, sizeof message, format, count);
        MessageBox(message, "提示信息", MB_ICONINFORMATION);
        // With 120 draws, 500 becomes 120 and 0 becomes 1. With no draws, 5 first becomes 0 and
        // the next check lifts it to 1, so callers get at least 1.
        v = v > count ? count : 1;
        if (v <= 0)
            v = 1;
        ShowNumber(id, v);
    }
    return v;
}

// The ten entries starting at from stand for the digits 0 to 9: with from 10 and only entries 12
// and 17 nonzero, the text is "27". Entries past the end count as unset.
void CSmartPageDlg::ShowDigits(UINT id, const std::vector<unsigned>& result, int from) {
    std::string text;
    for (int d = 0; d < 10; ++d)
        if (size_t(from + d) < result.size() && result[size_t(from + d)])
            text.push_back(char('0' + d));
    SetText(id, text.c_str());
}

// A stored value other than 1 selects the second button of its pair, 组选 or 追加.
void CSmartPageDlg::LoadModeRadios(int32_t single, int32_t overwrite) {
    SetPair(IDC_SMART_SINGLE, IDC_SMART_GROUP, single == 1);
    SetPair(IDC_SMART_OVERWRITE, IDC_SMART_APPEND, overwrite == 1);
}

bool CSmartPageDlg::ClickModeRadio(UINT id, int32_t& single, int32_t& overwrite) {
    if (id == IDC_SMART_GROUP || id == IDC_SMART_SINGLE) {
        SetPair(IDC_SMART_SINGLE, IDC_SMART_GROUP, id == IDC_SMART_SINGLE);
        single = id == IDC_SMART_SINGLE ? 1 : 0;
        return true;
    }
    if (id == IDC_SMART_OVERWRITE || id == IDC_SMART_APPEND) {
        SetPair(IDC_SMART_OVERWRITE, IDC_SMART_APPEND, id == IDC_SMART_OVERWRITE);
        overwrite = id == IDC_SMART_OVERWRITE ? 1 : 0;
        return true;
    }
    return false;
}

void CSmartPageDlg::AddModeBoxes(DialogTemplate& t, short x, UINT modeBox, UINT periodsBox) {
    auto& items = t.items;
    items.push_back({modeBox, "Button", "组号设置", x, 2, 110, 44, BS_GROUPBOX});
    // WS_GROUP on the first radio of each pair keeps the pairs apart; without it choosing 覆盖 would
    // clear 单选, since an auto radio button clears the others in its group.
    items.push_back(
        {IDC_SMART_GROUP, "Button", "组选", short(x + 8), 14, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP});
    items.push_back({IDC_SMART_SINGLE, "Button", "单选", short(x + 56), 14, 40, 10, BS_AUTORADIOBUTTON});
    items.push_back(
        {IDC_SMART_OVERWRITE, "Button", "覆盖", short(x + 8), 30, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP});
    items.push_back({IDC_SMART_APPEND, "Button", "追加", short(x + 56), 30, 40, 10, BS_AUTORADIOBUTTON});
    items.push_back({periodsBox, "Button", "期数设置", x, 50, 110, 48, BS_GROUPBOX});
    items.push_back({0xFFFF, "Static", "分析期数", short(x + 6), 64, 48, 9});
    // CBS_DROPDOWN accepts typed values as well as list choices, so the period boxes need checking
    // when read. The height of 80 includes the opened list.
    items.push_back({IDC_SMART_PERIODS, "ComboBox", "", short(x + 56), 62, 48, 80,
                     CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP});
    items.push_back({0xFFFF, "Static", "中出分析期数", short(x + 6), 82, 48, 9});
    items.push_back({IDC_SMART_HIT_PERIODS, "ComboBox", "", short(x + 56), 80, 48, 80,
                     CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP});
}
