/*
 * Edits the stored print settings in a modal dialog. OnInitDialog fills the controls from the
 * configuration, OnCommand keeps the dependent controls in step, and OnOK reads the controls back
 * and stores the record. The controls show whole millimetres while the record holds tenths, hence
 * the factor 10 in both directions. Paper list and size edits update each other, and m_filling
 * marks changes made by the code so that they aren't taken for typing.
 */
#include "components/services/print/PrintSetupDlg.h"
#include "components/services/ServicesApp.h"
#include "components/services/print/PrintLayout.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include <cstdlib>
#include <cstring>

namespace zovother {
namespace {

struct Paper {
    const char* name;
    int width, height; // tenths of a millimetre, portrait
};
// The order is that of the paper list, so a list index is also an index here. The last entry has
// no size and stands for whatever matches none of the others; the searches stop before it.
const Paper kPapers[CPrintSetupDlg::kPaperCount] = {
    {"A4", 2100, 2970},
    {"16 开（18.4 x 26 厘米）", 1840, 2600},
    {"32 开（13 x 18.4 厘米）", 1300, 1840},
    {"大 32 开（14 x 20.3 厘米）", 1400, 2030},
    {"自定义大小", 0, 0},
};

const UINT kEditIds[9] = {
    CPrintSetupDlg::IDC_WIDTH,   CPrintSetupDlg::IDC_HEIGHT, CPrintSetupDlg::IDC_TOP,
    CPrintSetupDlg::IDC_LEFT,    CPrintSetupDlg::IDC_BOTTOM, CPrintSetupDlg::IDC_RIGHT,
    CPrintSetupDlg::IDC_SPACING, CPrintSetupDlg::IDC_ROWS,   CPrintSetupDlg::IDC_DESCRIPTION};
// Each up-down control and its edit.
const UINT kSpinIds[6][2] = {{CPrintSetupDlg::IDC_SPIN_WIDTH, CPrintSetupDlg::IDC_WIDTH},
                             {CPrintSetupDlg::IDC_SPIN_HEIGHT, CPrintSetupDlg::IDC_HEIGHT},
                             {CPrintSetupDlg::IDC_SPIN_TOP, CPrintSetupDlg::IDC_TOP},
                             {CPrintSetupDlg::IDC_SPIN_LEFT, CPrintSetupDlg::IDC_LEFT},
                             {CPrintSetupDlg::IDC_SPIN_BOTTOM, CPrintSetupDlg::IDC_BOTTOM},
                             {CPrintSetupDlg::IDC_SPIN_RIGHT, CPrintSetupDlg::IDC_RIGHT}};

constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_NOTHOUSANDS matters for reading back: Number would stop at the separator and take "1,000" as
// 1.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;

// Text that is not a number reads as 0, as typed.
int Number(const CString& text) {
    // Reading stops at the first character that doesn't belong to a whole number, so "12.5" gives
    // 12.
    return std::atoi(text);
}

} // namespace

// Built on the first call and shared by later ones. WS_GROUP on the first radio button of each
// pair, and on the group box after the last pair, keeps the pairs apart; without it a click in one
// pair would clear the others.
const DialogTemplate& CPrintSetupDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "打印设置",
        0,
        0,
        240,
        285,
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {
            {8101, "Static", "纸型设置：", 10, 12, 40, 10, SS_LEFT},
            {IDC_PAPER, "ComboBox", "", 52, 10, 178, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_PAPER_GROUP, "Button", "纸张大小（毫米）", 7, 28, 110, 50, BS_GROUPBOX},
            {8102, "Static", "宽度:", 14, 44, 24, 10, SS_LEFT},
            {IDC_WIDTH, "Edit", "", 40, 42, 60, 13, kEdit},
            {IDC_SPIN_WIDTH, "msctls_updown32", "", 100, 42, 10, 13, kSpin},
            {8103, "Static", "高度:", 14, 60, 24, 10, SS_LEFT},
            {IDC_HEIGHT, "Edit", "", 40, 58, 60, 13, kEdit},
            {IDC_SPIN_HEIGHT, "msctls_updown32", "", 100, 58, 10, 13, kSpin},
            {IDC_MARGIN_GROUP, "Button", "页边距（毫米）", 123, 28, 110, 50, BS_GROUPBOX},
            {8111, "Static", "上：", 128, 44, 14, 10, SS_LEFT},
            {IDC_TOP, "Edit", "", 142, 42, 26, 13, kEdit},
            {IDC_SPIN_TOP, "msctls_updown32", "", 168, 42, 10, 13, kSpin},
            {8112, "Static", "左：", 180, 44, 14, 10, SS_LEFT},
            {IDC_LEFT, "Edit", "", 194, 42, 26, 13, kEdit},
            {IDC_SPIN_LEFT, "msctls_updown32", "", 220, 42, 10, 13, kSpin},
            {8113, "Static", "下：", 128, 60, 14, 10, SS_LEFT},
            {IDC_BOTTOM, "Edit", "", 142, 58, 26, 13, kEdit},
            {IDC_SPIN_BOTTOM, "msctls_updown32", "", 168, 58, 10, 13, kSpin},
            {8125, "Static", "右：", 180, 60, 14, 10, SS_LEFT},
            {IDC_RIGHT, "Edit", "", 194, 58, 26, 13, kEdit},
            {IDC_SPIN_RIGHT, "msctls_updown32", "", 220, 58, 10, 13, kSpin},
            {IDC_STYLE_GROUP, "Button", "打印样式", 7, 84, 226, 62, BS_GROUPBOX},
            {IDC_PORTRAIT, "Button", "纵向", 16, 98, 60, 10, kRadio | WS_GROUP},
            {IDC_LANDSCAPE, "Button", "横向", 90, 98, 60, 10, kRadio},
            {IDC_SIMPLE, "Button", "简洁", 16, 114, 60, 10, kRadio | WS_GROUP},
            {IDC_TABLE, "Button", "表格", 90, 114, 60, 10, kRadio},
            {IDC_BLANK_ON, "Button", "打印空白表格", 16, 130, 70, 10, kRadio | WS_GROUP},
            {IDC_BLANK_OFF, "Button", "不打印空白表格", 90, 130, 80, 10, kRadio},
            {IDC_SIMPLE_GROUP, "Button", "简洁样式打印", 7, 152, 226, 100, BS_GROUPBOX | WS_GROUP},
            {8951, "Static", "行间距:", 16, 168, 34, 10, SS_LEFT},
            {IDC_SPACING, "Edit", "", 52, 166, 40, 13, kEdit},
            {8952, "Static", "行数:", 122, 168, 26, 10, SS_LEFT},
            {IDC_ROWS, "Edit", "", 150, 166, 40, 13, kEdit},
            {8953, "Static", "列数:", 16, 186, 34, 10, SS_LEFT},
            {IDC_COLUMNS, "ComboBox", "", 52, 184, 40, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {8954, "Static", "打印说明:", 16, 204, 40, 10, SS_LEFT},
            {IDC_DESCRIPTION, "Edit", "", 16, 216, 208, 28,
             ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP},
            {IDOK, "Button", "确定", 124, 262, 50, 14, BS_OWNERDRAW | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 182, 262, 50, 14, BS_OWNERDRAW | WS_TABSTOP},
        }};
    return tpl;
}

// A null drawData falls back to the one of the service application. OnInitDialog still tests the
// pointer before use.
CPrintSetupDlg::CPrintSetupDlg(IConfig* config, CWnd* parent, IDrawData* drawData)
    : CBaseDialog(Template(), parent), m_config(config),
      m_drawData(drawData ? drawData : ServicesApp().drawData) {}

// Matches either orientation, so 2100 x 2970 and 2970 x 2100 both give index 0. A size off by a
// single tenth counts as custom and gives the last index.
int CPrintSetupDlg::PaperTypeOf(int w, int h) {
    for (int i = 0; i + 1 < kPaperCount; ++i)
        if ((w == kPapers[i].width && h == kPapers[i].height) ||
            (w == kPapers[i].height && h == kPapers[i].width))
            return i;
    return kPaperCount - 1;
}

// Highest column count to offer in the list. A family of FAMILY_DIGIT with 3 numbers gives 15,
// with 4 numbers 10; a family not listed gives 0, which leaves the list empty.
int CPrintSetupDlg::ColumnChoices(int family, int numberCount) {
    switch (family) {
    case int(FAMILY_DIGIT):
        return numberCount < 4 ? 15 : 10;
    case int(FAMILY_BALL):
    case 0x8000000:
        return numberCount < 4 ? 10 : 7;
    case 0x4000000:
        return 12;
    default:
        return 0;
    }
}

BOOL CPrintSetupDlg::OnInitDialog() {
    // The base class goes first, since the subclassing below needs the controls to exist.
    CBaseDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_paper.SubclassDlgItem(IDC_PAPER, this);
    m_columns.SubclassDlgItem(IDC_COLUMNS, this);
    const UINT groups[4] = {IDC_PAPER_GROUP, IDC_MARGIN_GROUP, IDC_STYLE_GROUP, IDC_SIMPLE_GROUP};
    for (int i = 0; i < 4; ++i)
        m_groups[i].SubclassDlgItem(groups[i], this);
    for (int i = 0; i < 9; ++i)
        m_edits[i].SubclassDlgItem(kEditIds[i], this);
    m_portrait.SubclassDlgItem(IDC_PORTRAIT, this);
    m_landscape.SubclassDlgItem(IDC_LANDSCAPE, this);
    m_simple.SubclassDlgItem(IDC_SIMPLE, this);
    m_table.SubclassDlgItem(IDC_TABLE, this);
    m_blankOn.SubclassDlgItem(IDC_BLANK_ON, this);
    m_blankOff.SubclassDlgItem(IDC_BLANK_OFF, this);
    // Writing to the edits raises EN_CHANGE. While this is set, OnCommand ignores it and doesn't
    // pick a paper from half-filled edits.
    m_filling = true;
    for (int i = 0; i < 6; ++i) {
        m_spins[i].SubclassDlgItem(kSpinIds[i][0], this);
        m_spins[i].SetBuddy(GetDlgItem(kSpinIds[i][1]));
        // Without this the up-down control keeps its default range, which ends at 100 and is too
        // small for a width of 210 mm.
        m_spins[i].SetRange32(-9999, 9999);
    }
    for (const Paper& p : kPapers)
        m_paper.AddString(p.name);
    // Without draw data no column counts are offered.
    const int choices =
        m_drawData ? ColumnChoices(m_drawData->GetFamily(0), m_drawData->GetNumberCount(1)) : 0;
    for (int i = 1; i <= choices; ++i) {
        CString text;
        text.Format("%d", i);
        m_columns.AddString(text);
    }

    // Defaults first, so that a missing or wrongly sized record still leaves usable values.
    settings = DefaultPrintSettings();
    PrintSettings stored{};
    if (m_config && m_config->GetValue(CFG_PRINT_SETTINGS, &stored, sizeof stored) == int(sizeof stored))
        settings = stored;
    // The description is handed to SetDlgItemText as a C string below, so it must end in a zero.
    settings.description[sizeof settings.description - 1] = 0;
    // Tenths become whole millimetres: 2100 shows as 210. The cast to UINT with TRUE for signed
    // keeps a negative value negative on screen.
    SetDlgItemInt(IDC_WIDTH, UINT(settings.paperWidth / 10), TRUE);
    SetDlgItemInt(IDC_HEIGHT, UINT(settings.paperHeight / 10), TRUE);
    SetDlgItemInt(IDC_LEFT, UINT(settings.marginLeft / 10), TRUE);
    SetDlgItemInt(IDC_TOP, UINT(settings.marginTop / 10), TRUE);
    SetDlgItemInt(IDC_RIGHT, UINT(settings.marginRight / 10), TRUE);
    SetDlgItemInt(IDC_BOTTOM, UINT(settings.marginBottom / 10), TRUE);
    // The paper type isn't read from the record but found again from the size.
    m_paper.SetCurSel(PaperTypeOf(settings.paperWidth, settings.paperHeight));
    m_portrait.SetCheck(settings.portrait != 0);
    m_landscape.SetCheck(settings.portrait == 0);
    m_simple.SetCheck(settings.simpleStyle != 0);
    m_table.SetCheck(settings.simpleStyle == 0);
    m_blankOn.SetCheck(settings.printBlankTable != 0);
    m_blankOff.SetCheck(settings.printBlankTable == 0);
    // Blank rows concern the table style, so the pair is disabled for the simple one.
    m_blankOn.EnableWindow(settings.simpleStyle == 0);
    m_blankOff.EnableWindow(settings.simpleStyle == 0);
    SetDlgItemInt(IDC_SPACING, UINT(settings.lineSpacing / 10), TRUE);
    SetDlgItemInt(IDC_ROWS, UINT(settings.rows), TRUE);
    // The list starts at 1, so a count of n sits at index n - 1; a count of 0 gives -1, which
    // clears the selection.
    m_columns.SetCurSel(settings.columns - 1);
    SetDlgItemText(IDC_DESCRIPTION, settings.description);
    m_filling = false;
    return TRUE;
}

// Typing 184 and 260 gives 1840 x 2600 and selects the second entry. SetCurSel sends no
// CBN_SELCHANGE, so this doesn't write back into the edits.
void CPrintSetupDlg::SelectPaperFromEdits() {
    CString w, h;
    GetDlgItemText(IDC_WIDTH, w);
    GetDlgItemText(IDC_HEIGHT, h);
    m_paper.SetCurSel(PaperTypeOf(Number(w) * 10, Number(h) * 10));
}

// Sets both buttons explicitly, so the pair is right whichever state the click left it in.
void CPrintSetupDlg::SetRadioPair(CBaseRadioButton& on, CBaseRadioButton& off) {
    on.SetCheck(1);
    off.SetCheck(0);
}

// Handles the paper list, the size edits and the radio buttons; other commands, OK and Cancel
// among them, go on to the base class.
BOOL CPrintSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_PAPER && code == CBN_SELCHANGE) {
        const int type = m_paper.GetCurSel();
        // The custom entry has no size of its own, so choosing it leaves the edits as they are. No
        // selection, -1, is passed over too.
        if (type >= 0 && type + 1 < kPaperCount) {
            const bool landscape = m_landscape.GetCheck() != 0;
            // Changing from A4 to 184 x 260 passes through 184 x 297; without the flag that moment
            // would switch the list to the custom entry.
            m_filling = true;
            SetDlgItemInt(IDC_WIDTH, UINT((landscape ? kPapers[type].height : kPapers[type].width) / 10),
                          TRUE);
            SetDlgItemInt(IDC_HEIGHT, UINT((landscape ? kPapers[type].width : kPapers[type].height) / 10),
                          TRUE);
            m_filling = false;
        }
        return TRUE;
    }
    if ((id == IDC_WIDTH || id == IDC_HEIGHT) && code == EN_CHANGE) {
        if (!m_filling)
            SelectPaperFromEdits();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_PORTRAIT:
        case IDC_LANDSCAPE: {
            // The radio was checked by the click itself when it was not; swap only on a change.
            const bool toPortrait = id == IDC_PORTRAIT;
            // settings.portrait follows each swap here, before OK, and so tells which way round
            // the edits now are. The buttons can't tell, as the click has already changed them. A
            // second click on the same button therefore doesn't swap again.
            const bool wasPortrait = settings.portrait != 0;
            SetRadioPair(toPortrait ? m_portrait : m_landscape, toPortrait ? m_landscape : m_portrait);
            if (toPortrait != wasPortrait) {
                CString w, h;
                // Both texts are read before either is written, or one of them would be lost. The
                // paper choice stays valid, since PaperTypeOf accepts both orientations.
                GetDlgItemText(IDC_WIDTH, w);
                GetDlgItemText(IDC_HEIGHT, h);
                m_filling = true;
                SetDlgItemText(IDC_WIDTH, h);
                SetDlgItemText(IDC_HEIGHT, w);
                m_filling = false;
                settings.portrait = toPortrait ? 1 : 0;
            }
            return TRUE;
        }
        case IDC_SIMPLE:
        case IDC_TABLE:
            SetRadioPair(id == IDC_SIMPLE ? m_simple : m_table, id == IDC_SIMPLE ? m_table : m_simple);
            // Same rule as in OnInitDialog: the blank table pair is usable with the table style.
            m_blankOn.EnableWindow(id == IDC_TABLE);
            m_blankOff.EnableWindow(id == IDC_TABLE);
            return TRUE;
        case IDC_BLANK_ON:
        case IDC_BLANK_OFF:
            SetRadioPair(id == IDC_BLANK_ON ? m_blankOn : m_blankOff,
                         id == IDC_BLANK_ON ? m_blankOff : m_blankOn);
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Takes the values from the controls, stores them and closes the dialog with IDOK. Sizes and rows
// aren't range-checked here; ComputePrintLayout later lowers rows and columns that don't fit and
// refuses a count of zero or less.
void CPrintSetupDlg::OnOK() {
    // Whole millimetres back to tenths: "210" gives 2100, and empty text gives 0.
    auto tenths = [this](UINT id) {
        CString text;
        GetDlgItemText(id, text);
        return Number(text) * 10;
    };
    settings.paperWidth = tenths(IDC_WIDTH);
    settings.paperHeight = tenths(IDC_HEIGHT);
    settings.marginTop = tenths(IDC_TOP);
    settings.marginLeft = tenths(IDC_LEFT);
    settings.marginRight = tenths(IDC_RIGHT);
    settings.marginBottom = tenths(IDC_BOTTOM);
    settings.lineSpacing = tenths(IDC_SPACING);
    CString rows;
    GetDlgItemText(IDC_ROWS, rows);
    settings.rows = Number(rows);
    // Reverses the index shift of OnInitDialog; no selection, -1, becomes 0 columns.
    settings.columns = m_columns.GetCurSel() + 1;
    settings.portrait = m_portrait.GetCheck() ? 1 : 0;
    settings.simpleStyle = m_simple.GetCheck() ? 1 : 0;
    settings.printBlankTable = m_blankOn.GetCheck() ? 1 : 0;
    CString description;
    GetDlgItemText(IDC_DESCRIPTION, description);
    // Clears the whole field first, so a shorter text leaves nothing of the old one behind. The
    // copy below stops one byte short of the field, which keeps the ending zero.
    std::memset(settings.description, 0, sizeof settings.description);
    std::memcpy(settings.description, description.GetString(),
                std::min<size_t>(size_t(description.GetLength()), sizeof settings.description - 1));
    // The record is stored whole, in the size that the readers compare against.
    if (m_config)
        m_config->SetValue(CFG_PRINT_SETTINGS, sizeof settings, &settings);
    EndDialog(IDOK);
}

} // namespace zovother
