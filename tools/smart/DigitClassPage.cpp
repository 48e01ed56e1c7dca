/*
 * Builds and runs one settings page layout shared by three digit-class functions, which differ in
 * control ids, labels and the settings fields they edit. The function id picks all of these: IdsOf
 * and Template index tables with it, while Single, Counts and Positions return the matching part
 * of the shared settings. LoadControls copies settings to the controls, OnClicked writes clicks
 * straight back, and Enable greys out the boxes of the mode not in use.
 */
#include "tools/smart/DigitClassPage.h"
#include "platform/Controls.h"
#include "tools/smart/SmartMethod.h"

namespace {
constexpr UINT kGroupBox = 4001, kSingleBox = 4002;

// Rows follow the order of the function ids, starting at SMART_NEIGHBOUR. Control ids recur
// between rows with other meanings: 4005 is the first class's zero-count box in row 0 but the
// third class's in row 2, so look an id up only through its own page's row.
const CDigitClassPage::Ids kIds[3] = {
    {{{4005, 4006, 4007, 4008}, {4009, 4013, 4014, 4015}, {4016, 4017, 4018, 4019}},
     {{4020, 4021, 4022}, {4023, 4024, 4025}, {4026, 4027, 4028}},
     {4010, 4011, 4012},
     {"邻码", "孤码", "传码"},
     {"邻码个数", "孤码个数", "传码个数"}},
    {{{4030, 4031, 4032, 4033}, {4009, 4013, 4014, 4015}, {4034, 4035, 4036, 4037}},
     {{4038, 4021, 4041}, {4039, 4024, 4042}, {4040, 4027, 4043}},
     {4044, 4011, 4045},
     {"复码", "隔码", "中码"},
     {"复码个数", "隔码个数", "中码个数"}},
    {{{4046, 4047, 4048, 4049}, {4050, 4051, 4052, 4053}, {4005, 4006, 4007, 4008}},
     {{4054, 4057, 4020}, {4055, 4058, 4023}, {4056, 4059, 4026}},
     {4060, 4061, 4010},
     {"热码", "温码", "冷码"},
     {"热码个数", "温码个数", "冷码个数"}},
};

DialogTemplate MakeTemplate(int functionId) {
    const CDigitClassPage::Ids& ids = CDigitClassPage::IdsOf(functionId);
    DialogTemplate t{UINT(4001 + functionId - SMART_NEIGHBOUR), "", 0,       0, 420, 118,
                     WS_CHILD | DS_CONTROL | DS_SETFONT,        0,  nullptr, 0, {}};
    auto& items = t.items;
    static const char* const kCounts[4] = {"0个", "1个", "2个", "3个"};
    static const char* const kPlaces[3] = {"百位", "十位", "个位"};
    items.push_back({kGroupBox, "Button", "组选条件", 4, 2, 220, 92, BS_GROUPBOX});
    // WS_GROUP is given here and not on the other radio button, which keeps the two in one group
    // although the count boxes are added between them.
    items.push_back(
        {IDC_SMART_GROUP, "Button", "启用组选条件", 10, 14, 80, 10, BS_AUTORADIOBUTTON | WS_GROUP});
    for (int c = 0; c < 3; ++c) {
        const short y = short(30 + 20 * c);
        items.push_back({0xFFFF, "Static", ids.countLabels[c], 10, short(y + 1), 40, 9});
        for (int k = 0; k < 4; ++k)
            items.push_back({ids.counts[c][k], "Button", kCounts[k], short(52 + 30 * k), y, 28, 10,
                             BS_AUTOCHECKBOX | WS_TABSTOP});
        items.push_back(
            {ids.results[c], "Edit", "", 176, short(y - 1), 44, 12, ES_READONLY | ES_AUTOHSCROLL});
    }
    items.push_back({kSingleBox, "Button", "单选条件", 230, 2, 186, 92, BS_GROUPBOX});
    items.push_back({IDC_SMART_SINGLE, "Button", "启用单选条件", 236, 14, 80, 10, BS_AUTORADIOBUTTON});
    for (int p = 0; p < 3; ++p) {
        const short y = short(30 + 20 * p);
        items.push_back({0xFFFF, "Static", kPlaces[p], 236, short(y + 1), 24, 9});
        // Rows are positions and columns are classes, the reverse role of the count grid, where
        // each row is a class.
        for (int c = 0; c < 3; ++c)
            items.push_back({ids.positions[p][c], "Button", ids.classes[c], short(262 + 48 * c), y, 44, 10,
                             BS_AUTOCHECKBOX | WS_TABSTOP});
    }
    items.push_back({0xFFFF, "Static", "中出分析期数", 8, 102, 52, 9});
    items.push_back(
        {IDC_SMART_HIT_PERIODS, "ComboBox", "", 62, 100, 50, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP});
    return t;
}
} // namespace

const CDigitClassPage::Ids& CDigitClassPage::IdsOf(int functionId) {
    return kIds[functionId - SMART_NEIGHBOUR];
}

const DialogTemplate& CDigitClassPage::Template(int functionId) {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const DialogTemplate templates[3] = {MakeTemplate(SMART_NEIGHBOUR), MakeTemplate(SMART_REPEAT),
                                                MakeTemplate(SMART_HOTCOLD)};
    return templates[functionId - SMART_NEIGHBOUR];
}

// The base is constructed before m_functionId is set, so the template has to be chosen from the
// parameter.
CDigitClassPage::CDigitClassPage(int functionId, SmartSettings* settings, CWnd* parent)
    : CSmartPageDlg(Template(functionId), settings, parent), m_functionId(functionId) {}

// Returned by reference because OnClicked assigns through it.
int32_t& CDigitClassPage::Single() {
    return m_functionId == SMART_NEIGHBOUR ? m_settings->neighbourSingle
           : m_functionId == SMART_REPEAT  ? m_settings->repeatSingle
                                           : m_settings->hotSingle;
}
int32_t* CDigitClassPage::Counts() {
    return m_functionId == SMART_NEIGHBOUR ? m_settings->neighbourCounts
           : m_functionId == SMART_REPEAT  ? m_settings->repeatCounts
                                           : m_settings->hotCounts;
}
int32_t* CDigitClassPage::Positions() {
    return m_functionId == SMART_NEIGHBOUR ? m_settings->neighbourPositions
           : m_functionId == SMART_REPEAT  ? m_settings->repeatPositions
                                           : m_settings->hotPositions;
}

void CDigitClassPage::Enable() {
    const Ids& ids = IdsOf(m_functionId);
    const bool single = Single() == 1;
    // Greyed boxes keep their ticks, so switching the mode back restores the earlier choice.
    for (const auto& row : ids.counts)
        for (UINT id : row)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(!single);
    for (const auto& row : ids.positions)
        for (UINT id : row)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(single);
}

void CDigitClassPage::LoadControls() {
    CSmartPageDlg::LoadControls();
    const Ids& ids = IdsOf(m_functionId);
    SetPair(IDC_SMART_SINGLE, IDC_SMART_GROUP, Single() == 1);
    // Same flat layout as CDigitClassMethod::SelectNumbers reads: class 1 with two digits is box 4
    // * 1 + 2 = 6, and the units position with class 1 is box 3 * 2 + 1 = 7.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 4; ++k)
            Check(ids.counts[c][k], Counts()[4 * c + k] != 0);
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            Check(ids.positions[p][c], Positions()[3 * p + c] != 0);
    Enable();
}

void CDigitClassPage::OnClicked(UINT id) {
    if (id == IDC_SMART_GROUP || id == IDC_SMART_SINGLE) {
        SetPair(IDC_SMART_SINGLE, IDC_SMART_GROUP, id == IDC_SMART_SINGLE);
        // Must be stored before Enable, which takes the mode from the settings and not from the
        // radio buttons.
        Single() = id == IDC_SMART_SINGLE ? 1 : 0;
        Enable();
        return;
    }
    // Any other id rereads all 21 boxes, so no lookup from id to box is needed; those not clicked
    // are written back with their current state.
    const Ids& ids = IdsOf(m_functionId);
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 4; ++k)
            Counts()[4 * c + k] = IsChecked(ids.counts[c][k]) ? 1 : 0;
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            Positions()[3 * p + c] = IsChecked(ids.positions[p][c]) ? 1 : 0;
}

void CDigitClassPage::ShowResult(const std::vector<unsigned>& result) {
    const Ids& ids = IdsOf(m_functionId);
    // Class c's flags start at slot 10 * c, the layout CDigitClassMethod::Analyze fills.
    for (int c = 0; c < 3; ++c)
        ShowDigits(ids.results[c], result, 10 * c);
}
