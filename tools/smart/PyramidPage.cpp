/*
 * Shows the pyramid settings and writes the user's changes straight into the shared m_settings.
 * The base class does its part first in OnInitDialog, LoadControls and ReadControls, and the
 * pyramid controls follow.
 */
#include "tools/smart/PyramidPage.h"
#include "platform/Controls.h"
#include <cstdlib>

const DialogTemplate& CPyramidPage::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 124, 102, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, nullptr, 0, {}};
        AddModeBoxes(d, 6, 4062, 4066);
        return d;
    }();
    return t;
}

CPyramidPage::CPyramidPage(SmartSettings* settings, CWnd* parent)
    : CSmartPageDlg(Template(), settings, parent) {}

BOOL CPyramidPage::OnInitDialog() {
    CSmartPageDlg::OnInitDialog();
    FillComboRange(IDC_SMART_PERIODS, 5, 100);
    return TRUE;
}

void CPyramidPage::LoadControls() {
    CSmartPageDlg::LoadControls();
    LoadModeRadios(m_settings->pyramidSingle, m_settings->pyramidOverwrite);
    ShowNumber(IDC_SMART_PERIODS, m_settings->pyramidPeriods);
}

void CPyramidPage::ReadControls() {
    CSmartPageDlg::ReadControls();
    m_settings->pyramidPeriods = ReadPeriods(IDC_SMART_PERIODS, "金字塔选号分析期数范围在 1－%d");
}

void CPyramidPage::OnClicked(UINT id) {
    ClickModeRadio(id, m_settings->pyramidSingle, m_settings->pyramidOverwrite);
}

void CPyramidPage::OnComboChosen(UINT id, int index) {
    // Index 0 is 5 periods and index 95 is 100, so the 5 must match the start of the range filled
    // in OnInitDialog.
    if (id == IDC_SMART_PERIODS)
        m_settings->pyramidPeriods = 5 + index;
}
