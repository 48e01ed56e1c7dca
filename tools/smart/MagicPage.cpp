/*
 * Edits the magic-number settings: mode, periods, level and the three zone boxes. LoadControls
 * copies the settings into the controls. Clicks and list choices write back at once, but a typed
 * period count reaches the settings only through ReadControls, which also corrects it.
 */
#include "tools/smart/MagicPage.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include <cstdio>

const DialogTemplate& CMagicPage::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 240, 102, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, nullptr, 0, {}};
        AddModeBoxes(d, 6, 4062, 4063);
        auto& items = d.items;
        items.push_back({4077, "Button", "级别设置", 120, 2, 114, 96, BS_GROUPBOX});
        static const char* const kLevels[3] = {"1级", "2级", "3级"};
        // WS_GROUP on the first button starts the radio group, so the three levels exclude one
        // another. Their ids must be consecutive, since the level is computed from the id.
        for (int i = 0; i < 3; ++i)
            items.push_back({UINT(IDC_LEVEL1 + i), "Button", kLevels[i], short(128 + 34 * i), 16, 30, 10,
                             BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0)});
        items.push_back({IDC_ZONE_BLUE, "Button", "蓝区", 128, 40, 40, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
        items.push_back({IDC_ZONE_CROSS, "Button", "交叉区", 128, 56, 48, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
        items.push_back({IDC_ZONE_RED, "Button", "红区", 128, 72, 40, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
        return d;
    }();
    return t;
}

CMagicPage::CMagicPage(SmartSettings* settings, CWnd* parent) : CSmartPageDlg(Template(), settings, parent) {}

BOOL CMagicPage::OnInitDialog() {
    CSmartPageDlg::OnInitDialog();
    // The list starts at 5, and OnComboChosen adds that 5 back to the index; smaller counts can
    // still be typed.
    FillComboRange(IDC_SMART_PERIODS, 5, 20);
    return TRUE;
}

void CMagicPage::LoadControls() {
    CSmartPageDlg::LoadControls();
    LoadModeRadios(m_settings->magicSingle, m_settings->magicOverwrite);
    ShowNumber(IDC_SMART_PERIODS, m_settings->magicPeriods);
    // A stored level outside 0 to 2 leaves all three buttons unchecked.
    for (int i = 0; i < 3; ++i)
        Check(IDC_LEVEL1 + i, m_settings->magicLevel == i);
    Check(IDC_ZONE_BLUE, m_settings->magicBlue != 0);
    Check(IDC_ZONE_CROSS, m_settings->magicCross != 0);
    Check(IDC_ZONE_RED, m_settings->magicRed != 0);
}

void CMagicPage::ReadControls() {
    CSmartPageDlg::ReadControls();
    int v = TypedNumber(IDC_SMART_PERIODS);
    // An entry outside 1 to 20 goes to the default 7, not to the nearest bound: both 0 and 25
    // become 7.
    if (v > 20 || v <= 0) {
        SetText(IDC_SMART_PERIODS, "7");
        MessageBox("魔数选号分析期数范围在 1－20", "提示信息", MB_ICONINFORMATION);
        v = 7;
    } else if (v > DrawCount()) {
        // Within 1 to 20 but more than the draws at hand: with 12 draws, an entry of 15 is cut to
        // 12.
        char message[64];
        std::snprintf(message, sizeof message, "魔数选号分析期数范围在 1－%d", DrawCount());
        MessageBox(message, "提示信息", MB_ICONINFORMATION);
        v = DrawCount();
        ShowNumber(IDC_SMART_PERIODS, v);
        // With no draws the cut gives 0, so the count is raised to 1 to keep the setting positive.
        if (v <= 0) {
            SetText(IDC_SMART_PERIODS, "1");
            v = 1;
        }
    }
    m_settings->magicPeriods = v;
}

void CMagicPage::OnClicked(UINT id) {
    // A click that belongs to the mode radios is finished here and leaves the level and zones
    // untouched.
    if (ClickModeRadio(id, m_settings->magicSingle, m_settings->magicOverwrite))
        return;
    if (id >= IDC_LEVEL1 && id < IDC_LEVEL1 + 3) {
        for (int i = 0; i < 3; ++i)
            Check(IDC_LEVEL1 + i, UINT(IDC_LEVEL1 + i) == id);
        // Ids 4078, 4079 and 4080 become levels 0, 1 and 2.
        m_settings->magicLevel = int32_t(id - IDC_LEVEL1);
    }
    // The zones are read back on any other click, a level click included, so there is no need to
    // know which box changed. The check boxes toggle themselves before their click is handled.
    m_settings->magicBlue = IsChecked(IDC_ZONE_BLUE) ? 1 : 0;
    m_settings->magicCross = IsChecked(IDC_ZONE_CROSS) ? 1 : 0;
    m_settings->magicRed = IsChecked(IDC_ZONE_RED) ? 1 : 0;
}

void CMagicPage::OnComboChosen(UINT id, int index) {
    if (id == IDC_SMART_PERIODS)
        m_settings->magicPeriods = 5 + index;
}
