#pragma once
#include "apps/charts/ChartModel.h"
#include "platform/ToolTip.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseRadioButton.h"

// "走势图和分布图显示设置": the display settings every chart grid shares and the splitter modes.
// It writes the configuration values itself, each only when it changed.
class CChartDisplayDlg : public CBaseDialog {
public:
    explicit CChartDisplayDlg(CWnd* parent = nullptr);
    int sideMode = 0, bottomMode = 0; // 0 click, 1 hover, 2 both

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnOK() override;
    void OnDestroy() override;

private:
    void ShowValues(int style, const vezad::DisplayOptions& options);
    void EnableFields();
    void PickColour(int field);

    int m_style = 0;
    vezad::DisplayOptions m_options;
    COLORREF m_loaded[3] = {}, m_edited[3] = {}; // 1012, 1010, 1011
    CBrush m_brushes[3];
    CBaseButton m_buttons[3];
    CBaseCheckBox m_checks[13];
    CBaseRadioButton m_radios[6];
    CBaseComboBox m_rows;
    CToolTipCtrl m_tips;
};
