/*
 * Runs three dialogs around a set of tickets: typing one ticket, choosing how many tickets to keep
 * at random, and setting the grid options. Each constructor stores what the caller passes,
 * OnInitDialog fills the controls from it, and OnOK checks the input, then either ends the dialog
 * with IDOK or shows a message and leaves it open. The ticket and random dialogs keep their
 * outcome in a member for the caller to read, while the options dialog writes into the caller's
 * struct. The free functions hold the typing and list rules, so they work without a window. The
 * ticket dialog also fills an on-screen input pad with keys taken from the application's shared
 * draw data.
 */
#include "apps/filterwnd/TicketDialogs.h"
#include "apps/filterwnd/FilterApp.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cctype>
#include <cstdlib>
#include <cstring>

bool InputTextAcceptable(const char* text, int family, int limit, const char* initial) {
    const size_t length = std::strlen(text);
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        // The cast matters: a byte above 127, as in Chinese text, may be a negative char, which
        // isdigit must not be given.
        bool ok = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // Card letters pass in either case, but a space passes only outside the card family, so
        // card tickets are typed without separators.
        if (family == int(FAMILY_CARD))
            ok = ok || std::strchr("AJKQTajkqt", c) != nullptr;
        else
            ok = ok || c == ' ';
        if (!ok)
            return false;
    }
    // The length counts spaces too. For a ball ticket of 7 numbers the limit is 20, so "01 02 03
    // 04 05 06 07" passes and the same text with a trailing space does not.
    if (limit > 0 && int(length) != limit)
        return false;
    // An empty initial text means there is nothing to compare with, so the unchanged test applies
    // only when an existing ticket is edited.
    return !*initial || std::strcmp(text, initial) != 0;
}

int InputTextLimit(int family, int mainCount) {
    switch (uint32_t(family)) {
    case FAMILY_DIGIT:
    case FAMILY_CARD:
        return mainCount;
    case FAMILY_BALL:
    case 0x3000000u:
    case 0x8000000u:
        // Two digits and a space per number, less the space after the last: 7 numbers give 7 * 3 -
        // 1 = 20. The digit and card families above take one character per number.
        return mainCount * 3 - 1;
    default:
        return 0;
    }
}

std::vector<int> RandomPickChoices(int n) {
    std::vector<int> out;
    // Every value offered is below n, the same bound CRandomPickDlg::OnOK enforces. For n = 250
    // the list is 10, 20 ... 100, 200; for n = 20 it is 1 to 19; for n below 2 it is empty.
    if (n > 20) {
        for (int v = 10; v <= 100 && v < n; v += 10)
            out.push_back(v);
        for (int v = 200; v <= 1000 && v < n; v += 100)
            out.push_back(v);
    } else if (n >= 2) {
        for (int v = 1; v < n; ++v)
            out.push_back(v);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

const DialogTemplate& CInputCodeDlg::Template() {
    // Static, because the constructor hands the base class a reference to it that must not point
    // at a dead local.
    static const DialogTemplate tpl = {
        IDD,
        "添加号码",
        0,
        0,
        200,
        72,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_GROUP, "Button", "", 6, 4, 188, 40, BS_GROUPBOX},
            {IDC_EDIT, "Edit", "", 14, 20, 172, 14, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 90, 52, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 144, 52, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

// A null initial becomes an empty string, since InputTextAcceptable dereferences it. The target is
// kept as a bare pointer and must outlive the dialog.
CInputCodeDlg::CInputCodeDlg(ICodeData* target, const char* caption, const char* initial, CWnd* parent)
    : CBaseDialog(Template(), parent), m_target(target), m_caption(caption),
      m_initial(initial ? initial : "") {}

BOOL CInputCodeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetWindowText(m_caption);
    m_family = m_target->GetFamily();
    m_mainCount = m_target->GetMainCount();
    // Family and limit must be set before the edit gets its text below, because that change can
    // send EN_CHANGE, and OnCommand judges the text with them.
    m_limit = InputTextLimit(m_family, m_mainCount);
    CString group;
    group.Format("请输入%d个号码", m_mainCount);
    SetDlgItemText(IDC_GROUP, group);
    m_edit.SubclassDlgItem(IDC_EDIT, this);
    if (m_limit > 0)
        m_edit.LimitText(m_limit);
    SetDlgItemText(IDC_EDIT, m_initial);
    // Comes after the text is set, so OK starts disabled whatever an EN_CHANGE from that step
    // decided. The next edit re-evaluates it.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

BOOL CInputCodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_EDIT && HIWORD(wParam) == EN_CHANGE) {
        CString text;
        GetDlgItemText(IDC_EDIT, text);
        GetDlgItem(IDOK)->EnableWindow(InputTextAcceptable(text, m_family, m_limit, m_initial));
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CInputCodeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && wParam == IDC_EDIT) {
        IInput* pad = FilterApp().input;
        IDrawData* data = FilterApp().drawData;
        // The pad is shared through FilterApp, so a request is dropped while it is already open,
        // as it is when the pad or the draw data is absent.
        if (!pad || !data || pad->IsWindow())
            return 0;
        pad->Create(GetSafeHwnd(), &m_edit, nullptr, 0);
        // The draw data's range decides the keys. A digit key is one character, "7", and a ball
        // key two, "07", matching the widths InputTextLimit counts.
        for (int v = data->GetMinNumber(1); v <= data->GetMaxNumber(1); ++v) {
            char key[8];
            if (uint32_t(m_family) == FAMILY_CARD)
                std::snprintf(key, sizeof key, "%s",
                              v == 1    ? "A"
                              : v == 10 ? "T"
                              : v == 11 ? "J"
                              : v == 12 ? "Q"
                              : v == 13 ? "K"
                                        : "");
            if (uint32_t(m_family) != FAMILY_CARD || !*key)
                std::snprintf(key, sizeof key, uint32_t(m_family) == FAMILY_DIGIT ? "%d" : "%02d", v);
            pad->AddKey(key, key);
        }
        if (uint32_t(m_family) == FAMILY_BALL || uint32_t(m_family) == 0x8000000u) {
            pad->SetAutoSeparator(" ", 2);
            pad->SetKeyLayout(10, 0);
        } else if (uint32_t(m_family) == FAMILY_CARD) {
            pad->SetKeyLayout(5, 0);
        }
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CInputCodeDlg::OnOK() {
    CString text;
    GetDlgItemText(IDC_EDIT, text);
    // OnCommand checked only characters and length, so LoadText has the final say. It runs on the
    // caller's own object, and any return other than 1 keeps the dialog open with m_result unset.
    if (m_target->LoadText(text, 0, 1, 1) == 1) {
        m_result = text;
        EndDialog(IDOK);
        return;
    }
    Inform(this, "号码输入不正确");
}

// ---------------------------------------------------------------------------------------------

const DialogTemplate& CRandomPickDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "机选",
        0,
        0,
        150,
        56,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {1, "Static", "注数：", 10, 12, 30, 10},
            {IDC_COUNT, "ComboBox", "", 42, 10, 98, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 36, 36, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 90, 36, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

CRandomPickDlg::CRandomPickDlg(int ticketCount, CWnd* parent)
    : CBaseDialog(Template(), parent), m_ticketCount(ticketCount) {}

BOOL CRandomPickDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_COUNT));
    for (int v : RandomPickChoices(m_ticketCount)) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", v);
        box->AddString(text);
    }
    // With fewer than two tickets the list is empty and there is nothing to select.
    if (box->GetCount() > 0)
        box->SetCurSel(0);
    return TRUE;
}

void CRandomPickDlg::OnOK() {
    CString text;
    // Reads the text rather than the selection, because the CBS_DROPDOWN box also accepts a typed
    // count that is not in the list, such as 37.
    GetDlgItemText(IDC_COUNT, text);
    const int chosen = std::atoi(text);
    // At least one ticket must stay and at least one must go: with 50 tickets, 1 to 49 pass. Text
    // that is not a number becomes 0 in atoi and is refused here.
    if (chosen > 0 && chosen < m_ticketCount) {
        m_chosen = chosen;
        EndDialog(IDOK);
        return;
    }
    Inform(this, "机选注数范围设置不正确");
}

// ---------------------------------------------------------------------------------------------

const DialogTemplate& CFilterOptionDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "选项设置",
        0,
        0,
        200,
        116,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_SAVE_GROUP, "Button", "保存选项", 6, 4, 188, 32, BS_GROUPBOX},
            {IDC_SAVE_CODES, "Button", "保存条件时保存缩水器号码", 14, 18, 170, 12,
             BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_MATCH_GROUP, "Button", "号码转换选项", 6, 40, 188, 48, BS_GROUPBOX},
            {IDC_MATCH_ON, "Button", "转入缩水器的号码启用", 14, 54, 170, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {2, "Static", "匹配符", 14, 71, 30, 10},
            {IDC_MATCH_CHAR, "Edit", "", 48, 69, 30, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 90, 96, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 144, 96, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

// The options pointer is kept, not copied, so the struct must stay valid until the dialog closes.
CFilterOptionDlg::CFilterOptionDlg(GridOptions* options, int family, CWnd* parent)
    : CBaseDialog(Template(), parent), m_options(options), m_family(family) {}

BOOL CFilterOptionDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    CheckDlgButton(IDC_SAVE_CODES, m_options->saveCodesWithConditions ? 1 : 0);
    CheckDlgButton(IDC_MATCH_ON, m_options->matchCharOn ? 1 : 0);
    static_cast<CEdit*>(GetDlgItem(IDC_MATCH_CHAR))->LimitText(1);
    // Turns the stored byte into a one-character string; a byte of 0 gives an empty edit.
    const char text[2] = {char(m_options->matchChar), 0};
    SetDlgItemText(IDC_MATCH_CHAR, text);
    GetDlgItem(IDC_MATCH_CHAR)->EnableWindow(IsDlgButtonChecked(IDC_MATCH_ON));
    return TRUE;
}

BOOL CFilterOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const BOOL handled = CBaseDialog::OnCommand(wParam, lParam);
    // An automatic check box switches its state before it notifies, so the state read here is
    // already the new one.
    if (LOWORD(wParam) == IDC_MATCH_ON)
        GetDlgItem(IDC_MATCH_CHAR)->EnableWindow(IsDlgButtonChecked(IDC_MATCH_ON));
    return handled;
}

void CFilterOptionDlg::OnOK() {
    CString text;
    GetDlgItemText(IDC_MATCH_CHAR, text);
    auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_MATCH_CHAR));
    if (text.IsEmpty()) {
        Inform(this, "匹配字符输入错误，匹配字符不能为空！");
        edit->SetFocus();
        return;
    }
    const char c = text[0];
    const char* refused = nullptr;
    // The match character may not be one that can stand in a ticket. "A" is therefore refused for
    // cards but accepted for the other families, where only digits are barred.
    if (uint32_t(m_family) == FAMILY_CARD && std::strchr("0123456789ATJQKatjqk", c))
        refused = "匹配符输入错误，匹配符不能为数字和字符（ATJQK）！";
    else if (uint32_t(m_family) != FAMILY_CARD && std::isdigit(static_cast<unsigned char>(c)))
        refused = "匹配符输入错误，匹配符不能为数字！";
    if (refused) {
        Inform(this, refused);
        edit->SetSel(0, -1);
        edit->SetFocus();
        return;
    }
    // The caller's struct is written only once every check has passed, so a refused or cancelled
    // dialog leaves it as it was.
    m_options->saveCodesWithConditions = IsDlgButtonChecked(IDC_SAVE_CODES) ? 1 : 0;
    m_options->matchCharOn = IsDlgButtonChecked(IDC_MATCH_ON) ? 1 : 0;
    m_options->matchChar = uint8_t(c);
    EndDialog(IDOK);
}
