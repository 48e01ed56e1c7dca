/*
 * Shows the follow method's settings and its nine follower boxes. Control changes are written
 * straight into the shared settings, while ShowResult keeps a copy of the last result so that
 * ShowBoxes can redraw the boxes under a new cap without another analysis. Box k shows result
 * slots 10k to 10k + 9, which ties the control ids to the table numbering of the analysis. The two
 * modes keep separate period counts, and Periods picks the one in force.
 */
#include "tools/smart/FollowPage.h"
#include "platform/Controls.h"
#include <string>

const DialogTemplate& CFollowPage::Template() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // every page.
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 330, 102, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, nullptr, 0, {}};
        auto& items = d.items;
        static const char* const kRows[3] = {"百位跟随", "十位跟随", "个位跟随"};
        static const char* const kColumns[3] = {"百位号码", "十位号码", "个位号码"};
        items.push_back({4062, "Button", "跟随号码", 4, 2, 206, 96, BS_GROUPBOX});
        for (int p = 0; p < 3; ++p) {
            const short x = short(50 + 52 * p);
            items.push_back({0xFFFF, "Static", kColumns[p], x, 14, 48, 9});
            items.push_back({UINT(IDC_CAP_HUNDREDS + p), "ComboBox", "", x, 26, 48, 90,
                             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
        }
        for (int r = 0; r < 3; ++r) {
            const short y = short(46 + 16 * r);
            items.push_back({0xFFFF, "Static", kRows[r], 10, short(y + 2), 38, 9});
            // The id offset 3r + p is the table number k used by ShowBoxes and BoxText; the ids of
            // the nine boxes must stay consecutive in this order.
            for (int p = 0; p < 3; ++p)
                items.push_back({UINT(IDC_FIRST_FOLLOWER + 3 * r + p), "Edit", "", short(50 + 52 * p), y, 48,
                                 12, ES_READONLY | ES_AUTOHSCROLL});
        }
        AddModeBoxes(d, 214, 4063, 4076);
        return d;
    }();
    return t;
}

CFollowPage::CFollowPage(SmartSettings* settings, CWnd* parent)
    : CSmartPageDlg(Template(), settings, parent) {}

BOOL CFollowPage::OnInitDialog() {
    CSmartPageDlg::OnInitDialog();
    FillComboRange(IDC_SMART_PERIODS, 5, 100);
    // The list index is itself the cap: 0 is 全部 and 3 keeps three digits. Reordering the entries
    // would change the meaning of stored settings.
    for (int p = 0; p < 3; ++p)
        FillCombo(IDC_CAP_HUNDREDS + p, {"全部", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    return TRUE;
}

// Returns a reference so that callers can read and assign the field of the current mode; call it
// again after a mode change.
int32_t& CFollowPage::Periods() {
    return m_settings->followSingle == 1 ? m_settings->followPeriodsSingle : m_settings->followPeriodsGroup;
}

void CFollowPage::LoadControls() {
    CSmartPageDlg::LoadControls();
    LoadModeRadios(m_settings->followSingle, m_settings->followOverwrite);
    ShowNumber(IDC_SMART_PERIODS, Periods());
    // A stored cap outside 0 to 9 is shown as 全部, but the setting itself is left as it was.
    for (int p = 0; p < 3; ++p)
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CAP_HUNDREDS + p)))
            combo->SetCurSel(m_settings->followCaps[p] >= 0 && m_settings->followCaps[p] <= 9
                                 ? m_settings->followCaps[p]
                                 : 0);
}

void CFollowPage::ReadControls() {
    CSmartPageDlg::ReadControls();
    Periods() = ReadPeriods(IDC_SMART_PERIODS, "跟随选号分析期数范围在 1－%d");
}

void CFollowPage::OnClicked(UINT id) {
    // The old mode is kept for comparison because ClickModeRadio gets the setting to update. After
    // a switch the periods box has to show the other mode's count.
    const int32_t before = m_settings->followSingle;
    ClickModeRadio(id, m_settings->followSingle, m_settings->followOverwrite);
    if (before != m_settings->followSingle)
        ShowNumber(IDC_SMART_PERIODS, Periods());
}

void CFollowPage::OnComboChosen(UINT id, int index) {
    if (id == IDC_SMART_PERIODS) {
        // Inverts the range filled in OnInitDialog, which starts at 5: index 0 is 5 periods and
        // index 15 is 20.
        Periods() = 5 + index;
    } else if (id >= IDC_CAP_HUNDREDS && id < IDC_CAP_HUNDREDS + 3) {
        m_settings->followCaps[id - IDC_CAP_HUNDREDS] = index;
        ShowBoxes(); // the selection changes only at the next computation
    }
}

void CFollowPage::ShowResult(const std::vector<unsigned>& result) {
    m_result = result;
    ShowBoxes();
}

void CFollowPage::ShowBoxes() {
    // Before the first result there is nothing to lay out, yet a cap may already be changed.
    if (m_result.size() != 90)
        return;
    for (int k = 0; k < 9; ++k) {
        // k % 3 is the follower's position, so one cap governs a column of three boxes. For the
        // diagonal boxes 0, 4 and 8 this gives caps 0, 1 and 2, the same ones SelectNumbers
        // applies.
        const int cap = m_settings->followCaps[k % 3];
        const int n = cap > 0 && cap <= 10 ? cap : 10;
        std::string text;
        // Slots 7, 5, 2 followed by the filler 10 give "752" with no cap and "75" with a cap of 2.
        for (int j = 0; j < n; ++j)
            if (m_result[size_t(10 * k + j)] < 10)
                text.push_back(char('0' + m_result[size_t(10 * k + j)]));
        SetText(IDC_FIRST_FOLLOWER + k, text.c_str());
    }
}

CString CFollowPage::BoxText(int k) {
    CString text;
    if (CWnd* w = GetDlgItem(IDC_FIRST_FOLLOWER + k))
        w->GetWindowText(text);
    return text;
}
