/*
 * Edits the positioning settings and shows the chosen digits of each position in three read-only
 * boxes. Mode, level and list choices go to the settings as they are made, while a typed period
 * count is taken over in ReadControls. ShowResult splits the thirty flags of the analysis among
 * the boxes, and CopyText joins the text they show at that moment.
 */
#include "tools/smart/PositionPage.h"
#include "platform/Controls.h"
#include <cstdlib>

namespace {
// The steps are uneven, so OnComboChosen has to look the value up here and cannot compute it from
// the index.
const std::vector<const char*> kPeriods = {"5",  "6",  "7",  "8",  "9",  "10", "20",
                                           "30", "40", "50", "60", "70", "80", "90"};
}

const DialogTemplate& CPositionPage::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 330, 102, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, nullptr, 0, {}};
        auto& items = d.items;
        items.push_back({4062, "Button", "定位号码", 4, 2, 92, 96, BS_GROUPBOX});
        static const char* const kPlaces[3] = {"百位", "十位", "个位"};
        // The ids are listed one by one, here and in CopyText, so they need not be consecutive;
        // the order must be hundreds, tens, units.
        const UINT ids[3] = {IDC_HUNDREDS, IDC_TENS, IDC_UNITS};
        for (int p = 0; p < 3; ++p) {
            const short y = short(18 + 24 * p);
            items.push_back({0xFFFF, "Static", kPlaces[p], 10, short(y + 2), 20, 9});
            items.push_back({ids[p], "Edit", "", 32, y, 58, 12, ES_READONLY | ES_AUTOHSCROLL});
        }
        // Mode and periods boxes; the level box beside them.
        DialogTemplate modes{};
        AddModeBoxes(modes, 100, 4063, 4077);
        // Only the control items are taken over, so the size and style set for this page stay as
        // given above.
        items.insert(items.end(), modes.items.begin(), modes.items.end());
        items.push_back({4085, "Button", "级别设置", 214, 2, 110, 44, BS_GROUPBOX});
        static const char* const kLevels[3] = {"1级", "2级", "3级"};
        for (int i = 0; i < 3; ++i)
            items.push_back({UINT(IDC_LEVEL1 + i), "Button", kLevels[i], short(222 + 34 * i), 20, 30, 10,
                             BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0)});
        return d;
    }();
    return t;
}

CPositionPage::CPositionPage(SmartSettings* settings, CWnd* parent)
    : CSmartPageDlg(Template(), settings, parent) {}

BOOL CPositionPage::OnInitDialog() {
    CSmartPageDlg::OnInitDialog();
    FillCombo(IDC_SMART_PERIODS, kPeriods);
    return TRUE;
}

void CPositionPage::LoadControls() {
    CSmartPageDlg::LoadControls();
    LoadModeRadios(m_settings->positionSingle, m_settings->positionOverwrite);
    ShowNumber(IDC_SMART_PERIODS, m_settings->positionPeriods);
    // A stored level outside 0 to 2 shows no button as chosen.
    for (int i = 0; i < 3; ++i)
        Check(IDC_LEVEL1 + i, m_settings->positionLevel == i);
}

void CPositionPage::ReadControls() {
    CSmartPageDlg::ReadControls();
    m_settings->positionPeriods = ReadPeriods(IDC_SMART_PERIODS, "单选定位分析期数范围在 1－%d");
}

void CPositionPage::OnClicked(UINT id) {
    if (ClickModeRadio(id, m_settings->positionSingle, m_settings->positionOverwrite))
        return;
    // The mode radios have been dealt with, so just the three level ids remain of interest; the
    // offset from the first is the stored level, 0 to 2.
    if (id >= IDC_LEVEL1 && id < IDC_LEVEL1 + 3) {
        for (int i = 0; i < 3; ++i)
            Check(IDC_LEVEL1 + i, UINT(IDC_LEVEL1 + i) == id);
        m_settings->positionLevel = int32_t(id - IDC_LEVEL1);
    }
}

void CPositionPage::OnComboChosen(UINT id, int index) {
    // The bounds test also turns away a negative index, such as a list without a selection. Index
    // 5 gives 10 periods and index 6 gives 20.
    if (id == IDC_SMART_PERIODS && index >= 0 && size_t(index) < kPeriods.size())
        m_settings->positionPeriods = std::atoi(kPeriods[size_t(index)]);
}

void CPositionPage::ShowResult(const std::vector<unsigned>& result) {
    // The offsets follow the layout of the flags, ten for each position.
    ShowDigits(IDC_HUNDREDS, result, 0);
    ShowDigits(IDC_TENS, result, 10);
    ShowDigits(IDC_UNITS, result, 20);
}

CString CPositionPage::CopyText() {
    CString text, part;
    const UINT ids[3] = {IDC_HUNDREDS, IDC_TENS, IDC_UNITS};
    for (int p = 0; p < 3; ++p) {
        if (CWnd* w = GetDlgItem(ids[p]))
            w->GetWindowText(part);
        // Boxes showing 024, 13 and 579 give 024/13/579. The slashes are added even beside an
        // empty box, so each part keeps its place.
        text += (p ? "/" : "") + part;
    }
    return text;
}
