/*
 * Edits the grid style bits, the display options and three colours, all read from the config, and
 * two placement modes exchanged through the fields sideMode and bottomMode. OnInitDialog keeps the
 * values as loaded beside the edited ones, every change stays in the dialog, and OnOK writes only
 * what differs. The restore button fills in the defaults but saves nothing itself.
 */
#include "apps/charts/DisplaySettingsDlg.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "interfaces/IConfig.h"
#include "platform/CommonDialogs.h"
#include "platform/Dc.h"
#include <cstring>

using namespace vezad;

namespace {
// Check boxes and the style bit or option byte each one stands for.
struct StyleBox {
    // The check box's control id.
    UINT id;
    // Position of the bit in the grid style, counted from 0.
    int bit;
};
const StyleBox kStyleBoxes[] = {{3048, 0}, {3052, 1}, {3046, 2}, {3049, 3}, {3050, 4}, {3053, 6}, {3054, 7}};
const UINT kOptionBoxes[] = {3045, 3047, 3016, 3055}; // pin title, pin footer, code table left, selection
// One index serves the fields, kColourIds, m_edited, m_loaded and m_brushes; a change of order
// must be made in all of them and in Colours.
const UINT kColourFields[3] = {3075, 3076, 3077};
const int kColourIds[3] = {CFG_OMISSION_COLOUR, CFG_SELECT_BACK, CFG_SELECT_TEXT};
// The colours in the order of the fields: 1012, 1010, 1011.
void Colours(const DisplaySettings& s, COLORREF out[3]) {
    out[0] = s.omissionColour;
    out[1] = s.selectBack;
    out[2] = s.selectText;
}
// The index is the mode and not the order of the ids: side mode 1 is button 3095 and mode 2 is
// 3094.
const UINT kSideModes[3] = {3093, 3095, 3094};
const UINT kBottomModes[3] = {3090, 3091, 3092};

} // namespace

CChartDisplayDlg::CChartDisplayDlg(CWnd* parent) : CBaseDialog(IDD_DISPLAY_SETTINGS, parent) {}

BOOL CChartDisplayDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    const UINT buttons[3] = {3051, IDOK, IDCANCEL};
    for (int i = 0; i < 3; ++i)
        m_buttons[i].SubclassDlgItem(buttons[i], this);
    // Runs on through all check boxes: 7 style boxes, 4 option boxes and box 3020 take entries 0
    // to 11 of m_checks.
    int c = 0;
    for (const StyleBox& box : kStyleBoxes)
        m_checks[c++].SubclassDlgItem(box.id, this);
    for (UINT id : kOptionBoxes)
        m_checks[c++].SubclassDlgItem(id, this);
    m_checks[c++].SubclassDlgItem(3020, this);
    for (int i = 0; i < 3; ++i) {
        m_radios[i].SubclassDlgItem(kSideModes[i], this);
        m_radios[3 + i].SubclassDlgItem(kBottomModes[i], this);
    }
    m_rows.SubclassDlgItem(3021, this);
    // Entry i of the list stands for i + 1 rows; ShowValues and OnOK convert on that basis.
    for (int i = 1; i <= 100; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%d", i);
        m_rows.AddString(text);
    }
    // Read as the grids read them, so the dialog shows what the chart shows.
    const DisplaySettings loaded = ReadDisplaySettings(App().config, false);
    m_style = loaded.gridStyle;
    m_options = loaded.options;
    ShowValues(m_style, m_options);
    Colours(loaded, m_loaded);
    for (int i = 0; i < 3; ++i) {
        m_edited[i] = m_loaded[i];
        m_brushes[i].CreateSolidBrush(m_edited[i]);
    }
    if (m_tips.Create(this)) {
        m_tips.SetMaxTipWidth(400);
        m_tips.SetDelayTime(TTDT_INITIAL, 200);
        m_tips.AddTool(GetDlgItem(3075), "点击此处可以设置遗漏值颜色");
        m_tips.AddTool(GetDlgItem(3076), "点击此处可以设置选择行颜色");
        m_tips.AddTool(GetDlgItem(3077), "点击此处可以设置选择行文字颜色");
        m_tips.AddTool(GetDlgItem(3051), "使用系统默认设置");
        m_tips.Activate(TRUE);
    }
    // A mode outside 0 to 2 falls back to the first button.
    CheckRadioButton(3093, 3095, kSideModes[sideMode >= 0 && sideMode <= 2 ? sideMode : 0]);
    CheckRadioButton(3090, 3092, kBottomModes[bottomMode >= 0 && bottomMode <= 2 ? bottomMode : 0]);
    return TRUE;
}

BOOL CChartDisplayDlg::PreTranslateMessage(MSG* msg) {
    if (m_tips.GetSafeHwnd())
        m_tips.RelayEvent(msg);
    return CBaseDialog::PreTranslateMessage(msg);
}

void CChartDisplayDlg::ShowValues(int style, const DisplayOptions& options) {
    for (const StyleBox& box : kStyleBoxes)
        CheckDlgButton(box.id, (style >> box.bit) & 1 ? BST_CHECKED : BST_UNCHECKED);
    // Must follow the order of kOptionBoxes, as the two are paired by index.
    const uint8_t bytes[4] = {options.pinTitle, options.pinFooter, options.codeTableLeft,
                              options.rowSelection};
    for (int i = 0; i < 4; ++i)
        CheckDlgButton(kOptionBoxes[i], bytes[i] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(3020, options.extraRows > 0 ? BST_CHECKED : BST_UNCHECKED);
    // The sign of extraRows is the on/off state and its size the chosen count, so the count
    // survives being switched off: -5 leaves the box clear and selects entry 4, which reads 5. A
    // size outside 1 to 100 selects the first entry.
    const int magnitude = options.extraRows < 0 ? -options.extraRows : options.extraRows;
    m_rows.SetCurSel(magnitude >= 1 && magnitude <= 100 ? magnitude - 1 : 0);
    EnableFields();
}

void CChartDisplayDlg::EnableFields() {
    m_rows.EnableWindow(IsDlgButtonChecked(3020));
}

void CChartDisplayDlg::PickColour(int field) {
    // The colour is editable only while its check box is on.
    if (!IsDlgButtonChecked(field == 0 ? 3053 : 3055))
        return;
    CColorDialog dlg(m_edited[field], CC_FULLOPEN, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_edited[field] = dlg.GetColor();
    // The old brush must go before a new one is created in the same object; repainting the field
    // then makes OnCtlColor hand out the new one.
    m_brushes[field].DeleteObject();
    m_brushes[field].CreateSolidBrush(m_edited[field]);
    if (CWnd* w = GetDlgItem(kColourFields[field]))
        w->Invalidate();
}

BOOL CChartDisplayDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == 3020) {
        const BOOL r = CBaseDialog::OnCommand(wParam, lParam);
        // Runs after the base class has handled the click, so the list follows the box's new
        // state.
        EnableFields();
        return r;
    }
    for (int i = 0; i < 3; ++i)
        if (id == kColourFields[i] && HIWORD(wParam) == STN_CLICKED) {
            PickColour(i);
            return TRUE;
        }
    if (id == 3051) {
        const DisplaySettings defaults = ReadDisplaySettings(App().config, true);
        ShowValues(defaults.gridStyle, defaults.options);
        // Only m_edited takes the defaults. m_loaded, m_style and m_options still hold the values
        // read at the start, so OK sees the differences and Cancel drops them.
        Colours(defaults, m_edited);
        for (int i = 0; i < 3; ++i) {
            m_brushes[i].DeleteObject();
            m_brushes[i].CreateSolidBrush(m_edited[i]);
            if (CWnd* w = GetDlgItem(kColourFields[i]))
                w->Invalidate();
        }
        CheckRadioButton(3093, 3095, 3093);
        CheckRadioButton(3090, 3092, 3090);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// The returned brush still belongs to the dialog, so m_brushes must last as long as the fields can
// be painted; OnDestroy frees them.
HBRUSH CChartDisplayDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    if (control)
        for (int i = 0; i < 3; ++i)
            if (control->GetDlgCtrlID() == int(kColourFields[i]))
                return HBRUSH(m_brushes[i].GetSafeHandle());
    return CBaseDialog::OnCtlColor(dc, control, ctlColor);
}

void CChartDisplayDlg::OnOK() {
    IConfig* config = App().config;
    // Built from the boxes alone: with 3048 and 3050 checked it becomes 1 + 16 = 17.
    int style = 0;
    for (const StyleBox& box : kStyleBoxes)
        if (IsDlgButtonChecked(box.id))
            style |= 1 << box.bit;
    DisplayOptions options;
    const int count = m_rows.GetCurSel() + 1;
    // The counterpart of ShowValues: entry 4 is stored as 5 with the box checked and as -5
    // without.
    options.extraRows = IsDlgButtonChecked(3020) ? count : -count;
    options.pinTitle = IsDlgButtonChecked(3045) ? 1 : 0;
    options.pinFooter = IsDlgButtonChecked(3047) ? 1 : 0;
    options.codeTableLeft = IsDlgButtonChecked(3016) ? 1 : 0;
    options.rowSelection = IsDlgButtonChecked(3055) ? 1 : 0;
    if (config) {
        if (style != m_style)
            config->SetValue(CFG_GRID_STYLE, style, nullptr);
        // The options are compared and stored as one block of bytes, so the layout of
        // DisplayOptions is also the stored format. Here the second argument is the block's size,
        // while for the style and colours it is the value itself.
        if (std::memcmp(&options, &m_options, sizeof options) != 0)
            config->SetValue(CFG_DISPLAY_OPTIONS, sizeof options, &options);
        for (int i = 0; i < 3; ++i)
            if (m_edited[i] != m_loaded[i])
                config->SetValue(kColourIds[i], int(m_edited[i]), nullptr);
    }
    // The modes go back in the fields and are not written to the config. Mode 2 is what remains
    // when neither of the first two buttons is checked.
    sideMode = IsDlgButtonChecked(3093) ? 0 : IsDlgButtonChecked(3095) ? 1 : 2;
    bottomMode = IsDlgButtonChecked(3090) ? 0 : IsDlgButtonChecked(3091) ? 1 : 2;
    CBaseDialog::OnOK();
}

void CChartDisplayDlg::OnDestroy() {
    for (CBrush& brush : m_brushes)
        brush.DeleteObject();
    CBaseDialog::OnDestroy();
}
