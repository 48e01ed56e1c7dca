#include "components/commands/settings/PlayTypeDlgs.h"
#include "components/commands/settings/SettingsCommon.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstring>

namespace zovcmd {

using settings::Inform;
using settings::kDialogStyle;

namespace {

const char* Prefix(BOOL analysis) {
    return analysis ? "玩法" : "奖号";
}

int Factorial(int n) {
    int f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

struct PokerCandidate {
    BYTE positions[3];
    int count;
    const char* name;
};

// Positions 0-3 are the suits 黑, 红, 梅, 方.
const PokerCandidate kPokerCandidates[] = {
    {{0, 1, 2}, 3, "任选三（黑红梅）"}, {{0, 1, 3}, 3, "任选三（黑红方）"},
    {{0, 2, 3}, 3, "任选三（黑梅方）"}, {{1, 2, 3}, 3, "任选三（红梅方）"},
    {{0, 1, 0}, 2, "任选二（黑红）"},   {{0, 2, 0}, 2, "任选二（黑梅）"},
    {{0, 3, 0}, 2, "任选二（黑方）"},   {{1, 2, 0}, 2, "任选二（红梅）"},
    {{1, 3, 0}, 2, "任选二（红方）"},   {{2, 3, 0}, 2, "任选二（梅方）"},
};

} // namespace

CString PositionsText(const BYTE* positions, int count) {
    CString text;
    for (int i = 0; i < count && i < 8; ++i)
        text += char('1' + positions[i]);
    return text;
}

CString PositionsText(const PlayType& entry) {
    return PositionsText(entry.positions, entry.positionCount);
}

// ---- Adding entries ----

const DialogTemplate& CAddPlayTypeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "添加玩法",
        0,
        0,
        240,
        200,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_LIST, "SysListView32", "", 5, 5, 230, 166,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_HINT, "Static", "提示：请在需要添加的项目前打勾", 5, 181, 124, 10, SS_LEFT},
            {IDOK, "Button", "确定", 131, 178, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 185, 178, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CAddPlayTypeDlg::CAddPlayTypeDlg(IDrawData* data, BOOL analysisMode, BYTE* count, PlayType* entries,
                                 CWnd* parent)
    : CBaseDialog(Template(), parent), m_data(data), m_analysis(analysisMode), m_count(count),
      m_entries(entries) {}

bool CAddPlayTypeDlg::InTable(const PlayType& c) const {
    for (int k = 0; k < *m_count; ++k) {
        const PlayType& e = m_entries[k];
        if (e.positionCount == c.positionCount &&
            std::memcmp(e.positions, c.positions, std::min<size_t>(c.positionCount, 8)) == 0)
            return true;
    }
    return false;
}

void CAddPlayTypeDlg::AddCandidate(std::vector<PlayType>& out, int first, int second, int third, bool tail,
                                   const char* fixedName) const {
    PlayType c;
    std::memset(&c, 0, sizeof c);
    if (tail)
        c.flags = PLAYTYPE_TAIL_DIGITS;
    if (first == kWholeInOrder || first == kWholeReversed) {
        int n = m_data ? m_data->GetNumberCount(m_analysis ? DRAW_VIEW_LOTTERY : DRAW_VIEW_CHART) : 0;
        n = std::clamp(n, 0, 8);
        c.positionCount = BYTE(n);
        for (int i = 0; i < n; ++i)
            c.positions[i] = BYTE(first == kWholeInOrder ? i : n - 1 - i);
    } else {
        for (int p : {first, second, third})
            if (p >= 0)
                c.positions[c.positionCount++] = BYTE(p);
    }
    if (InTable(c))
        return;
    if (fixedName) {
        std::snprintf(c.name, sizeof c.name, "%s", fixedName);
    } else {
        CString name;
        name.Format("%s%s位", Prefix(m_analysis), PositionsText(c).GetString());
        if (tail)
            name += "尾数";
        std::snprintf(c.name, sizeof c.name, "%s", name.GetString());
    }
    out.push_back(c);
}

std::vector<PlayType> CAddPlayTypeDlg::BuildCandidates() const {
    std::vector<PlayType> out;
    if (!m_data)
        return out;
    auto triplesAndPairs = [&](int n, bool tail) {
        n = std::min(n, 8);
        if (n > 3)
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    for (int k = j + 1; k < n; ++k)
                        AddCandidate(out, i, j, k, tail, nullptr);
        if (n > 2)
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    AddCandidate(out, i, j, kNone, tail, nullptr);
    };
    if (m_analysis) {
        int n = m_data->GetNumberCount(DRAW_VIEW_LOTTERY);
        uint32_t familyDigit = (uint32_t(m_data->GetLotteryId()) >> 24) & 0xF;
        bool tail;
        if (familyDigit == 1 || familyDigit == 3) {
            AddCandidate(out, kWholeReversed, kNone, kNone, false, nullptr);
            tail = false;
        } else {
            if (n != 4) {
                AddCandidate(out, kWholeInOrder, kNone, kNone, true, nullptr);
                AddCandidate(out, kWholeReversed, kNone, kNone, true, nullptr);
            }
            tail = true;
        }
        triplesAndPairs(n, tail);
        return out;
    }
    uint32_t family = uint32_t(m_data->GetFamily(DRAW_VIEW_LOTTERY));
    if (family != FAMILY_BALL && family != FAMILY_FURTHER8)
        AddCandidate(out, kWholeReversed, kNone, kNone, false, nullptr);
    if (family == FAMILY_CARD) {
        for (const PokerCandidate& p : kPokerCandidates)
            AddCandidate(out, p.positions[0], p.positions[1], p.count == 3 ? int(p.positions[2]) : int(kNone),
                         false, p.name);
        return out;
    }
    triplesAndPairs(m_data->GetNumberCount(DRAW_VIEW_CHART), false);
    return out;
}

BOOL CAddPlayTypeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    SetTitle(m_analysis ? "添加分析方式" : "添加玩法");

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(1, "选", LVCFMT_LEFT, 30);
    m_list.InsertColumn(2, m_analysis ? "分 析 方 式" : "玩 法 名 称", LVCFMT_LEFT, 140);
    m_list.InsertColumn(3, "数据位置", LVCFMT_LEFT, 100);
    for (const PlayType& c : BuildCandidates()) {
        int row = m_list.GetItemCount();
        CString number;
        number.Format("%3d", row + 1);
        m_list.InsertItem(row, number);
        m_list.SetItemText(row, 2, c.name);
        m_list.SetItemText(row, 3, PositionsText(c));
        m_candidates.push_back(std::make_unique<PlayType>(c));
        m_list.SetItemData(row, DWORD(m_candidates.size() - 1));
        m_list.SetCheck(row, 1, FALSE, TRUE);
    }
    if (m_list.GetItemCount() == 0) {
        Inform(this, "当前没有可添加的项目！");
        EndDialog(IDCANCEL);
    }
    return TRUE;
}

HBRUSH CAddPlayTypeDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CBaseDialog::OnCtlColor(dc, control, ctlColor);
    if (control && control->GetDlgCtrlID() == int(IDC_HINT))
        dc->SetTextColor(settings::kHintColour);
    return brush;
}

BOOL CAddPlayTypeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_LIST && int(hdr->code) == NM_RCLICK) {
        auto* item = reinterpret_cast<NMITEMACTIVATE*>(lParam);
        if (item->iSubItem == 1 && m_list.GetItemCount() > 0) {
            CBaseMenu menu;
            menu.CreatePopupMenu();
            menu.AppendMenu(MF_STRING, ID_CHECK_ALL, "全选");
            menu.AppendMenu(MF_STRING, ID_CHECK_NONE, "全不选");
            menu.AppendMenu(MF_STRING, ID_CHECK_INVERT, "反选");
            menu.MakeOwnerDraw();
            CPoint at;
            GetCursorPos(&at);
            UINT chosen =
                UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this));
            if (chosen)
                SendMessage(WM_COMMAND, chosen, 0);
        }
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

BOOL CAddPlayTypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (id == ID_CHECK_ALL || id == ID_CHECK_NONE || id == ID_CHECK_INVERT) {
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            BOOL on = id == ID_CHECK_ALL ? TRUE : id == ID_CHECK_NONE ? FALSE : !m_list.GetCheck(row, 1);
            m_list.SetCheck(row, 1, on, TRUE);
        }
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CAddPlayTypeDlg::OnOK() {
    int appended = 0;
    for (int row = 0; row < m_list.GetItemCount() && *m_count < LOTTERYINFO_MAX_ENTRIES; ++row) {
        if (!m_list.GetCheck(row, 1))
            continue;
        DWORD index = m_list.GetItemData(row);
        if (index >= m_candidates.size())
            continue;
        m_entries[*m_count] = *m_candidates[index];
        ++*m_count;
        ++appended;
    }
    if (appended == 0) {
        Inform(this, "请选择需要添加的项目！");
        return;
    }
    EndDialog(IDOK);
}

// ---- Modifying an entry ----

const DialogTemplate& CModifyPlayTypeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "修改玩法",
        0,
        0,
        200,
        78,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {3008, "Static", "名    称：", 10, 12, 40, 10, SS_LEFT},
            {IDC_NAME, "Edit", "", 52, 10, 138, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {3010, "Static", "数据位置：", 10, 33, 40, 10, SS_LEFT},
            {IDC_POSITIONS, "ComboBox", "", 52, 31, 138, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 86, 56, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 140, 56, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CModifyPlayTypeDlg::CModifyPlayTypeDlg(BOOL analysisMode, PlayType* entry, CWnd* parent)
    : CBaseDialog(Template(), parent), m_analysis(analysisMode), m_entry(entry) {
    for (int i = 0; i < entry->positionCount && i < 8; ++i)
        if (entry->positions[i] < 8)
            m_sorted.push_back(entry->positions[i]);
    std::sort(m_sorted.begin(), m_sorted.end());
    m_sorted.erase(std::unique(m_sorted.begin(), m_sorted.end()), m_sorted.end());
}

int CModifyPlayTypeDlg::OrderingCount() const {
    return Factorial(int(m_sorted.size()));
}

std::vector<BYTE> CModifyPlayTypeDlg::Ordering(int index) const {
    std::vector<BYTE> pool = m_sorted, out;
    for (int left = int(pool.size()); left > 0; --left) {
        int block = Factorial(left - 1);
        int pick = index / block;
        index %= block;
        out.push_back(pool[size_t(pick)]);
        pool.erase(pool.begin() + pick);
    }
    return out;
}

// The index of the ordering equal to the entry's positions over its count, -1 when none is.
int CModifyPlayTypeDlg::RankOfEntry() const {
    size_t n = m_sorted.size();
    if (m_entry->positionCount < n)
        return -1;
    for (size_t i = n; i < m_entry->positionCount && i < 8; ++i)
        if (m_entry->positions[i] != 0)
            return -1;
    std::vector<BYTE> pool = m_sorted;
    int rank = 0;
    for (size_t i = 0; i < n; ++i) {
        auto it = std::find(pool.begin(), pool.end(), m_entry->positions[i]);
        if (it == pool.end())
            return -1;
        rank += int(it - pool.begin()) * Factorial(int(pool.size()) - 1);
        pool.erase(it);
    }
    return rank;
}

CString CModifyPlayTypeDlg::ItemText(const std::vector<BYTE>& ordering) const {
    CString text = Prefix(m_analysis);
    text += PositionsText(ordering.data(), int(ordering.size()));
    text += (m_entry->flags & PLAYTYPE_TAIL_DIGITS) ? "位尾数" : "位";
    return text;
}

// Eight positions have 40,320 orderings: the list gets them as far as it is shown, the rest
// when the user opens it.
void CModifyPlayTypeDlg::FillUpTo(int last) {
    int count = OrderingCount();
    if (last < 0 || last >= count)
        last = count - 1;
    for (; m_filled <= last; ++m_filled) {
        int item = m_positions.AddString(ItemText(Ordering(m_filled)));
        m_positions.SetItemData(item, DWORD_PTR(m_filled));
    }
}

BOOL CModifyPlayTypeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_name.SubclassDlgItem(IDC_NAME, this);
    m_positions.SubclassDlgItem(IDC_POSITIONS, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_name.LimitText(30);

    char stored[33] = {};
    std::memcpy(stored, m_entry->name, 32);
    name = stored;
    if (m_analysis) {
        SetTitle("修改分析方式");
        name.Replace("奖号", "玩法");
    }
    m_name.SetWindowText(name);
    int rank = RankOfEntry();
    FillUpTo(std::max(rank, 119));
    if (rank >= 0)
        m_positions.SetCurSel(rank);
    m_ok.EnableWindow(FALSE);
    return TRUE;
}

BOOL CModifyPlayTypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_NAME && code == EN_CHANGE) {
        m_name.GetWindowText(name);
        m_ok.EnableWindow(!name.IsEmpty());
        return TRUE;
    }
    if (id == IDC_POSITIONS && code == CBN_DROPDOWN) {
        FillUpTo(-1);
        return TRUE;
    }
    if (id == IDC_POSITIONS && code == CBN_SELCHANGE) {
        int item = m_positions.GetCurSel();
        if (item >= 0) {
            CString text;
            m_positions.GetLBText(item, text);
            m_name.SetWindowText(text);
            name = text;
            m_ok.EnableWindow(TRUE);
        }
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CModifyPlayTypeDlg::OnOK() {
    m_name.GetWindowText(name);
    int item = m_positions.GetCurSel();
    std::vector<BYTE> ordering;
    bool sameOrder = true;
    if (item >= 0) {
        ordering = Ordering(int(m_positions.GetItemData(item)));
        sameOrder = int(m_positions.GetItemData(item)) == RankOfEntry();
    }
    char stored[33] = {};
    std::memcpy(stored, m_entry->name, 32);
    if (name == stored && sameOrder) {
        EndDialog(IDCANCEL);
        return;
    }
    std::memset(m_entry->name, 0, sizeof m_entry->name);
    std::snprintf(m_entry->name, sizeof m_entry->name, "%s", name.GetString());
    if (item >= 0) {
        std::memset(m_entry->positions, 0, sizeof m_entry->positions);
        std::copy(ordering.begin(), ordering.end(), m_entry->positions);
        m_entry->positionCount = BYTE(ordering.size());
    }
    EndDialog(IDOK);
}

} // namespace zovcmd
