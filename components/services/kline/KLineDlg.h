#pragma once
#include "components/services/kline/KLineChart.h"
#include "interfaces/IKLine.h"
#include "platform/Controls.h"
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <vector>

class IZovGridCtrl;

namespace zovother {

// The K-line dialog "K线图": the occurrences of one item as a table (the general grid) beside
// their K-line chart, with zoom, three moving averages, a mean line and point values; the line
// settings live in configuration value 210.
class CKLineDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 1001,
        IDC_GRID = 89887,
        IDC_EXPORT = 1031,
        IDC_TOGGLE = 1013,
        IDC_SLIDER = 1028,
        IDC_SHRINK = 1029,
        IDC_STRETCH = 1030,
        IDC_ORIGINAL = 1016,
        IDC_LINES_GROUP = 1032,
        IDC_LINE1 = 1017,
        IDC_PERIOD1 = 1018,
        IDC_LINE2 = 1019,
        IDC_PERIOD2 = 1020,
        IDC_LINE3 = 1021,
        IDC_PERIOD3 = 1022,
        IDC_MEAN = 1023,
        IDC_SWATCH1 = 1024,
        IDC_SWATCH2 = 1025,
        IDC_SWATCH3 = 1026,
        IDC_SWATCH_MEAN = 1027,
        IDC_VALUES = 1033,
    };
    explicit CKLineDlg(CWnd* parent);
    ~CKLineDlg() override;
    static const DialogTemplate& Template();
    // The zoom slider's position as pixels per point.
    static int StepOfPosition(int p);
    // The export file name: the issue label, "_" and the title, made safe for a file name.
    static CString ExportName(const char* issueLabel, const char* title);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void FillData();
    void Layout();
    void Export();

    CString title;
    int rangeStart = 0, rangeEnd = -1, current = -1;
    const std::vector<DWORD>* draws = nullptr;
    const std::vector<DWORD>* omissions = nullptr;

    KLineSettings& Settings() { return m_settings; }
    CKLineChart& Chart() { return m_chart; }
    CBitmap& TogglePicture() { return m_togglePicture; }
    IZovGridCtrl* Grid() { return m_grid; }

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    void LoadSettings();
    void OnLineCheck(int line);
    void OnPeriodChange(int line);
    void OnSwatch(int line);
    void Redraw();
    KLineSettings::Line& LineOf(int line) { return line < 3 ? m_settings.lines[line] : m_settings.mean; }

    KLineSettings m_settings{};
    IZovGridCtrl* m_grid = nullptr;
    CKLineChart m_chart;
    CToolTipCtrl m_tips;
    BOOL m_showTable = TRUE;
    CBrush m_swatches[4];
    CBitmap m_togglePicture;
    CBaseButton m_export, m_close, m_original;
    CBaseCheckBox m_toggle, m_checks[3], m_mean, m_values;
    CBaseComboBox m_periods[3];
    CBaseGroupBox m_group;
    CSliderCtrl m_slider;
};

} // namespace zovother
