/*
 * Lets the user choose extra numbers and the way they are spread over the tickets; the caller
 * reads both back through Values and Mode. Most controls are created when the dialog opens,
 * because their number and positions depend on the value range and on how many extra numbers a
 * ticket takes. The numbers come from one of three sources: push buttons, typed text or the
 * published text. Each change of source goes through UpdateStates, which enables the controls that
 * fit it. OnOK reads the active source, turning text into values with ParseExtraValues, and stores
 * the result only if it holds enough numbers.
 */
#include "apps/filterwnd/AddExtraDlg.h"
#include "apps/filterwnd/FilterApp.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/Skin.h"
#include <cctype>

// Digits are gathered first and paired afterwards, so separators have no influence on the pairing:
// "01,02,13" with a range of 1 to 12 gives 1 and 2, and 13 is dropped. An odd last digit is
// ignored, null reads as empty text, and order and duplicates are kept.
std::vector<uint8_t> ParseExtraValues(const char* text, int lowest, int highest) {
    std::vector<uint8_t> out;
    std::vector<int> digits;
    // The cast matters for bytes of Chinese text: isdigit is undefined for negative char values
    // other than EOF.
    for (const char* p = text ? text : ""; *p; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p)))
            digits.push_back(*p - '0');
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int v = digits[i] * 10 + digits[i + 1];
        if (v >= lowest && v <= highest)
            out.push_back(uint8_t(v));
    }
    return out;
}

// Holds only the two group boxes and the OK and Cancel buttons. Their positions and the dialog's
// size are provisional, as OnInitDialog sets them all again.
const DialogTemplate& CAddExtraDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        286,
        300,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_CHOICE_GROUP, "Button", "号码选择", 3, 3, 273, 80, BS_GROUPBOX},
            {IDC_MODE_GROUP, "Button", "添加方式", 3, 90, 273, 70, BS_GROUPBOX},
            {IDOK, "Button", "确定", 193, 270, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 236, 270, 40, 14, WS_TABSTOP},
        }};
    return tpl;
}

// Mode 0 is taken as mode 1, and null strings become empty ones. The values are copied, so the
// dialog works on its own array.
CAddExtraDlg::CAddExtraDlg(const CByteArray& values, int mode, int extraCount, int lowest, int highest,
                           const char* name, const char* published, CWnd* parent)
    : CBaseDialog(Template(), parent), m_mode(mode == 0 ? 1 : mode), m_extraCount(extraCount),
      m_lowest(lowest), m_highest(highest), m_name(name ? name : ""),
      m_published(published ? published : "") {
    for (int i = 0; i < values.GetSize(); ++i)
        m_values.Add(values[i]);
}

BOOL CAddExtraDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    CString text;
    text.Format("添加%s", m_name.GetString());
    SetWindowText(text);
    // With two or more extra numbers a choice is a group, which brings in the typed text source
    // and the fourth mode. Code that touches IDC_BY_TEXT, IDC_TEXT or IDC_MODE4 must allow for
    // their absence otherwise.
    const bool multi = m_extraCount >= 2;
    // The returned pointer is only borrowed: m_controls owns the button and keeps it alive as long
    // as the dialog object.
    auto add = [&](const char* caption, DWORD style, int x, int y, int w, int h, UINT id) {
        auto b = std::make_unique<CButton>();
        b->Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, CRect(x, y, x + w, y + h), this, id);
        b->SetFont(GetFont());
        CButton* made = b.get();
        m_controls.push_back(std::move(b));
        return made;
    };
    text.Format(multi ? "添加%s(复式)" : "添加%s", m_name.GetString());
    add(text, BS_AUTORADIOBUTTON, 15, 25, 300, 18, IDC_BY_BUTTONS);
    // Used for both caption and picture name: with a highest value of 12, value 5 shows as "05"
    // and looks for Num05.bmp. Without a picture the caption remains.
    const int digits = m_highest > 9 ? 2 : 1;
    int b = 45;
    // Fifteen buttons to a row. With a lowest value of 1, value 18 has k = 17, so row 1 and column
    // 2, at x = 69 and y = 75. Control ids count from k and not from the value. Afterwards b is
    // the top of the last row, and the controls below are placed relative to it.
    for (int v = m_lowest, k = 0; v <= m_highest; ++v, ++k) {
        const int row = k / 15, col = k % 15;
        b = 45 + row * 30;
        char caption[8];
        std::snprintf(caption, sizeof caption, "%0*d", digits, v);
        CButton* button =
            add(caption, BS_AUTOCHECKBOX | BS_PUSHLIKE, 25 + col * 22, b, 21, 20, IDC_FIRST_VALUE + UINT(k));
        char file[32];
        std::snprintf(file, sizeof file, "Num%0*d.bmp", digits, v);
        if (HBITMAP bmp = CBitmap::LoadImageFile(skin::SkinFolder() + file))
            button->SetBitmap(bmp);
    }
    auto edit = [&](UINT id, int y, BOOL readOnly) {
        // The typed groups' edit is the skinned one that asks for the number pad.
        std::unique_ptr<CEdit> e = readOnly ? std::make_unique<CEdit>() : std::make_unique<CBaseEdit>();
        e->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP |
                      (readOnly ? ES_READONLY : 0),
                  CRect(25, y, 405, y + 20), this, id);
        e->SetFont(GetFont());
        m_controls.push_back(std::move(e));
    };
    if (multi) {
        text.Format("添加%s(单式)", m_name.GetString());
        add(text, BS_AUTORADIOBUTTON, 15, b + 40, 300, 18, IDC_BY_TEXT);
        edit(IDC_TEXT, b + 60, FALSE);
        b += 60;
    }
    text.Format("添加%s选号软件缩水器中的号码", m_name.GetString());
    add(text, BS_AUTORADIOBUTTON, 15, b + 40, 380, 18, IDC_BY_PUBLISHED);
    edit(IDC_PUBLISHED, b + 60, TRUE);
    SetDlgItemText(IDC_PUBLISHED, m_published);
    const char* mode2 = multi ? "将选定的号码中的一组号码添加到每一注号码，按顺序循环添加"
                              : "将选定的号码中的一个号码添加到每一注号码，按顺序循环添加";
    const char* mode3 = multi ? "将选定的号码中的一组号码添加到每一注号码，随机添加"
                              : "将选定的号码中的一个号码添加到每一注号码，随机添加";
    add("将选定的号码添加到每一注号码", BS_AUTORADIOBUTTON, 15, b + 130, 390, 18, IDC_MODE1);
    add(mode2, BS_AUTORADIOBUTTON, 15, b + 160, 390, 18, IDC_MODE2);
    add(mode3, BS_AUTORADIOBUTTON, 15, b + 190, 390, 18, IDC_MODE3);
    if (multi)
        add("将选定的号码中的每一组号码分别添加到每一注号码，然后转入编辑器", BS_AUTORADIOBUTTON, 15, b + 220,
            390, 18, IDC_MODE4);
    if (m_highest < 10)
        GetDlgItem(IDC_BY_PUBLISHED)->EnableWindow(FALSE);

    // Group heights and buttons as laid out for the value range.
    int choice = 0, modes = 110;
    if (!multi)
        choice = m_highest <= 15 ? 130 : m_highest <= 30 ? 160 : 190;
    else {
        choice = m_highest <= 15 ? 190 : m_highest <= 30 ? 220 : 250;
        modes = m_highest <= 15 ? 140 : 110;
    }
    GetDlgItem(IDC_CHOICE_GROUP)->MoveWindow(5, 5, 410, choice);
    GetDlgItem(IDC_MODE_GROUP)->MoveWindow(5, choice + 20, 410, modes);
    const int f = multi && m_highest <= 15 ? 355 : choice + 135;
    GetDlgItem(IDOK)->MoveWindow(290, f, 60, 21);
    GetDlgItem(IDCANCEL)->MoveWindow(355, f, 60, 21);
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The difference between window and client size is the frame and caption; adding it makes the
    // client area 430 wide and f + 60 high.
    SetWindowPos(nullptr, 0, 0, 430 + window.Width() - client.Width(),
                 f + 60 + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER);

    // Brings back the earlier choice. Values outside the range have no button and are skipped. In
    // the other modes the values return as text: 1, 5, 3, 8 in groups of two become "0105,0308,",
    // which ParseExtraValues reads back to the same four.
    if (!multi || m_mode == 1) {
        CheckDlgButton(IDC_BY_BUTTONS, 1);
        for (int i = 0; i < m_values.GetSize(); ++i) {
            const int k = int(m_values[i]) - m_lowest;
            if (k >= 0 && k <= m_highest - m_lowest)
                CheckDlgButton(IDC_FIRST_VALUE + UINT(k), 1);
        }
    } else {
        CheckDlgButton(IDC_BY_TEXT, 1);
        CString typed;
        for (int i = 0; i < m_values.GetSize(); ++i) {
            typed.AppendFormat("%02d", int(m_values[i]));
            if ((i + 1) % m_extraCount == 0)
                typed += ",";
        }
        SetDlgItemText(IDC_TEXT, typed);
    }
    // Limits the mode to the radio buttons that exist, so mode 4 falls to 3 when a ticket takes
    // one extra number.
    CheckDlgButton(IDC_MODE1 + UINT(std::min(std::max(m_mode, 1), multi ? 4 : 3) - 1), 1);
    UpdateStates();
    return TRUE;
}

// Must run after every change of source. For groups it also ties the mode to the source: the
// buttons allow only mode 1, the two text sources only modes 2 to 4.
void CAddExtraDlg::UpdateStates() {
    const BOOL buttons = IsDlgButtonChecked(IDC_BY_BUTTONS);
    for (int k = 0; k <= m_highest - m_lowest; ++k)
        GetDlgItem(IDC_FIRST_VALUE + UINT(k))->EnableWindow(buttons);
    if (CWnd* text = GetDlgItem(IDC_TEXT))
        text->EnableWindow(IsDlgButtonChecked(IDC_BY_TEXT));
    GetDlgItem(IDC_PUBLISHED)->EnableWindow(IsDlgButtonChecked(IDC_BY_PUBLISHED));
    if (m_extraCount >= 2) {
        GetDlgItem(IDC_MODE1)->EnableWindow(buttons);
        for (UINT id : {IDC_MODE2, IDC_MODE3, IDC_MODE4})
            GetDlgItem(id)->EnableWindow(!buttons);
        if (buttons) {
            CheckDlgButton(IDC_MODE1, 1);
            for (UINT id : {IDC_MODE2, IDC_MODE3, IDC_MODE4})
                CheckDlgButton(id, 0);
        } else if (IsDlgButtonChecked(IDC_MODE1)) {
            // Mode 1 has just become unavailable, so the choice moves to mode 2; a mode from 2 to
            // 4 already chosen is left alone.
            CheckDlgButton(IDC_MODE1, 0);
            CheckDlgButton(IDC_MODE2, 1);
        }
    }
}

BOOL CAddExtraDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Sets the three source buttons explicitly, skipping the typed one where it was not created,
    // so the states are settled before UpdateStates reads them.
    if (id == IDC_BY_BUTTONS || id == IDC_BY_TEXT || id == IDC_BY_PUBLISHED) {
        for (UINT other : {IDC_BY_BUTTONS, IDC_BY_TEXT, IDC_BY_PUBLISHED})
            if (GetDlgItem(other))
                CheckDlgButton(other, other == id ? 1 : 0);
        UpdateStates();
        return TRUE;
    }
    if (id >= IDC_MODE1 && id <= IDC_MODE4) {
        for (UINT other = IDC_MODE1; other <= IDC_MODE4; ++other)
            if (GetDlgItem(other))
                CheckDlgButton(other, other == id ? 1 : 0);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CAddExtraDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The number pad is offered only for typed groups. If there is no pad or it is already open,
    // the message ends here. The keys enter two digits each, the width ParseExtraValues expects.
    if (message == WM_INPUTHELPER && wParam == IDC_TEXT && m_extraCount > 1) {
        IInput* pad = FilterApp().input;
        if (!pad || pad->IsWindow())
            return 0;
        pad->Create(GetSafeHwnd(), GetDlgItem(IDC_TEXT), nullptr, 0);
        for (int v = m_lowest; v <= m_highest; ++v) {
            char key[8];
            std::snprintf(key, sizeof key, "%02d", v);
            pad->AddKey(key, key);
        }
        pad->SetAutoSeparator(",", 4);
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CAddExtraDlg::OnOK() {
    int mode = 1;
    for (UINT id = IDC_MODE1; id <= IDC_MODE4; ++id)
        if (GetDlgItem(id) && IsDlgButtonChecked(id))
            mode = int(id - IDC_MODE1) + 1;
    // Buttons deliver each value once in ascending order, while text keeps its typed order and
    // repeats.
    std::vector<uint8_t> values;
    if (IsDlgButtonChecked(IDC_BY_BUTTONS)) {
        for (int k = 0; k <= m_highest - m_lowest; ++k)
            if (IsDlgButtonChecked(IDC_FIRST_VALUE + UINT(k)))
                values.push_back(uint8_t(m_lowest + k));
    } else {
        CString text;
        GetDlgItemText(IsDlgButtonChecked(IDC_BY_TEXT) ? IDC_TEXT : IDC_PUBLISHED, text);
        values = ParseExtraValues(text, m_lowest, m_highest);
    }
    // With two extra numbers per ticket a single value is refused. The test for an empty list also
    // covers a count of zero. The dialog stays open with its earlier values and mode untouched,
    // since both are replaced only past this point.
    if (int(values.size()) < m_extraCount || values.empty()) {
        Inform(this, "选择的号码数量不够组成号码");
        return;
    }
    m_values.SetSize(0);
    for (uint8_t v : values)
        m_values.Add(v);
    m_mode = mode;
    EndDialog(IDOK);
}
