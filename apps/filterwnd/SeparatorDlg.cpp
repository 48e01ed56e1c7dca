/*
 * Runs the settings dialog for the editor's separators and its identification note. On opening,
 * the lottery family and code type decide whether the separator fields are shown or the dialog
 * shrinks to the note alone. The default button refills the controls without storing anything. OK
 * checks all texts first, then writes the separators into the caller's record and the note setting
 * straight into the configuration. The caller therefore still has to save the record after the
 * dialog returns IDOK.
 */
#include "apps/filterwnd/SeparatorDlg.h"
#include "apps/filterwnd/FilterApp.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "interfaces/LotteryDescription.h"
#include "platform/Controls.h"
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {
// The first of these families gets the separator fields, just as FAMILY_BALL does.
constexpr int kFamilyFurther = 0x8000000, kFamilyCard = 0x4000000;

// The precision of 8 cuts the text and the ninth byte holds the terminator: "abcdefghij" is stored
// as "abcdefgh". Taking the array by reference makes a field of another size fail to compile.
void Copy8(char (&to)[9], const CString& from) {
    std::snprintf(to, sizeof to, "%.8s", from.GetString());
}
} // namespace

const DialogTemplate& CSeparatorDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "编辑器设置",
        0,
        0,
        200,
        122,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_SOURCE_NOTE, "Button", "转入数据时自动添加软件标识信息", 8, 8, 184, 10,
             BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_GROUP, "Button", "分割符设置", 6, 24, 188, 70, BS_GROUPBOX},
            {IDC_NUMBER_LABEL, "Static", "号码分隔符：", 14, 40, 60, 9},
            {IDC_NUMBER, "Edit", "", 78, 38, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_RECORD_LABEL, "Static", "投注分隔符：", 14, 56, 60, 9},
            {IDC_RECORD, "Edit", "", 78, 54, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_EXTRA_LABEL, "Static", "彩球分隔符：", 14, 72, 60, 9},
            {IDC_EXTRA, "Edit", "", 78, 70, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 36, 102, 46, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 86, 102, 46, 14, WS_TABSTOP},
            {IDC_DEFAULT, "Button", "默认", 136, 102, 46, 14, WS_TABSTOP},
        }};
    return tpl;
}

// Keeps the pointer and makes no copy, so the record must outlive the dialog.
CSeparatorDlg::CSeparatorDlg(CodeFormat* format, CWnd* parent)
    : CBaseDialog(Template(), parent), m_format(format) {}

BOOL CSeparatorDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    IDrawData* data = FilterApp().drawData;
    IConfig* config = FilterApp().config;
    m_family = data ? data->GetFamily(0) : 0;
    const int codeType = data ? data->GetCodeType() : 0;
    // Decided once here; OnOK relies on it to know whether the separators may be checked and
    // written back.
    m_separators = (m_family == int(FAMILY_BALL) || m_family == kFamilyFurther) && codeType == 0;
    // Eight matches what Copy8 can store, so a text typed here is not cut later.
    for (UINT id : {IDC_NUMBER, IDC_RECORD, IDC_EXTRA})
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(8);
    // All three fields are filled even if they are hidden below: OnOK also copies the extra
    // separator back when its field is hidden, which keeps the stored value.
    SetDlgItemText(IDC_NUMBER, m_format->numberSeparator);
    SetDlgItemText(IDC_RECORD, m_format->recordSeparator);
    SetDlgItemText(IDC_EXTRA, m_format->extraSeparator);
    // The box is ticked for the value 1 alone; any other value, or no configuration, leaves it
    // clear.
    CheckDlgButton(IDC_SOURCE_NOTE, config && config->GetValue(CFG_SOURCE_NOTE, nullptr, 0) == 1);
    if (m_separators) {
        const LotteryDescription* info = data ? data->GetLotteryInfo() : nullptr;
        // Byte 407: the options of the second number group; bit 0, it may be analysed alone.
        const bool extra = info && (info->groups[1].options & 1) && codeType != 1;
        if (extra) {
            const uint32_t id = info->id;
            SetDlgItemText(IDC_EXTRA_LABEL, id == 0x12001070   ? "红蓝分隔符："
                                            : id == 0x22004070 ? "前后区分隔："
                                                               : "彩球分隔符：");
        } else {
            GetDlgItem(IDC_EXTRA_LABEL)->ShowWindow(SW_HIDE);
            GetDlgItem(IDC_EXTRA)->ShowWindow(SW_HIDE);
        }
        return TRUE;
    }
    // Other families keep only the note: the buttons move up below it.
    for (UINT id : {IDC_GROUP, IDC_NUMBER_LABEL, IDC_NUMBER, IDC_RECORD_LABEL, IDC_RECORD, IDC_EXTRA_LABEL,
                    IDC_EXTRA, IDC_DEFAULT})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child wants those of the
    // parent's client area, hence the conversions.
    CRect box, button, window;
    GetDlgItem(IDC_SOURCE_NOTE)->GetWindowRect(&box);
    ScreenToClient(&box);
    for (UINT id : {IDOK, IDCANCEL}) {
        CWnd* b = GetDlgItem(id);
        b->GetWindowRect(&button);
        ScreenToClient(&button);
        b->MoveWindow(button.left, box.bottom + 10, button.Width(), button.Height());
    }
    GetWindowRect(&window);
    // The dialog is a popup, so its own position stays in screen coordinates. With the note ending
    // at 30, the buttons start at 40 and the window becomes 100 high, which leaves room for
    // buttons and frame.
    MoveWindow(window.left, window.top, window.Width(), box.bottom + 70);
    return TRUE;
}

// Handles the default button itself and leaves other commands to the base class. Nothing is stored
// until OK, so Cancel still drops the defaults.
BOOL CSeparatorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DEFAULT && HIWORD(wParam) == BN_CLICKED) {
        IConfig* config = FilterApp().config;
        CodeFormat defaults{};
        // If no default record can be had, the fields keep what they show.
        if (config && config->GetFamilyRecord(m_family, &defaults, CFG_EDITOR_CODE_FORMAT, 1)) {
            SetDlgItemText(IDC_NUMBER, defaults.numberSeparator);
            SetDlgItemText(IDC_RECORD, defaults.recordSeparator);
            SetDlgItemText(IDC_EXTRA, defaults.extraSeparator);
        }
        CheckDlgButton(IDC_SOURCE_NOTE, config && config->GetSystemValue(CFG_SOURCE_NOTE, nullptr, 0) == 1);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Walks the text and reports the first character that is not allowed; an empty text passes.
CString CSeparatorDlg::Refusal(UINT label, const CString& text) const {
    CString name;
    GetDlgItemText(label, name);
    // Turns the label into the start of the sentence: "号码分隔符：" becomes "号码分隔符中", and the reason is
    // added after it.
    name.Replace("：", "中");
    for (const char* p = text.GetString(); *p; ++p) {
        // The character tests need an unsigned value, as a negative char is outside the range
        // isdigit accepts.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x80) { // a GBK character: its trail byte is no ASCII letter or digit to test
            // A lead byte may be the last byte of the text; without this test the loop would step
            // over the terminator.
            if (p[1])
                ++p;
            continue;
        }
        if (std::isdigit(c))
            return name + "不能包含数字，请重新输入。";
        const char upper = char(std::toupper(c));
        if (m_family == kFamilyCard && std::strchr("AJKQT", upper)) {
            CString message;
            message.Format("%s不能包含字符[%c]！，请重新输入。", name.GetString(), *p);
            return message;
        }
    }
    return CString();
}

// Checks all three texts before writing any, so a refusal leaves the caller's record untouched,
// keeps the dialog open and puts the focus on the field at fault.
void CSeparatorDlg::OnOK() {
    CString texts[3];
    const UINT edits[3] = {IDC_NUMBER, IDC_RECORD, IDC_EXTRA};
    const UINT labels[3] = {IDC_NUMBER_LABEL, IDC_RECORD_LABEL, IDC_EXTRA_LABEL};
    for (int i = 0; i < 3; ++i) {
        GetDlgItemText(edits[i], texts[i]);
        if (!m_separators)
            continue;
        const CString refusal = Refusal(labels[i], texts[i]);
        if (!refusal.IsEmpty()) {
            Inform(this, refusal);
            GetDlgItem(edits[i])->SetFocus();
            return;
        }
    }
    if (m_separators) {
        Copy8(m_format->numberSeparator, texts[0]);
        Copy8(m_format->recordSeparator, texts[1]);
        Copy8(m_format->extraSeparator, texts[2]);
    }
    // Unlike the separators, this setting is saved here and not by the caller, and for all
    // families.
    if (IConfig* config = FilterApp().config)
        config->SetValue(CFG_SOURCE_NOTE, IsDlgButtonChecked(IDC_SOURCE_NOTE) ? 1 : 0, nullptr);
    EndDialog(IDOK);
}
