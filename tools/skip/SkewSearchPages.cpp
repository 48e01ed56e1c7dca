// The option pages of the skew search window.
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "tools/skip/SkewSearchWnd.h"
#include "tools/skip/SkipApp.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr UINT kStatic = 0xFFFF;
// The condition list's cells.
constexpr int kConditionColumnWidth = 100;

// Bit 0x08 takes a catalogue entry, group or item out of use. SearchConditions makes the same test
// on its own, so the list offers what a search will compute; change both together.
bool Usable(BYTE flags) {
    return (flags & 0x08) == 0;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Condition page (1009)

const DialogTemplate& CSkewConditionPage::Template() {
    static const DialogTemplate tpl{IDD,
                                    "",
                                    0,
                                    0,
                                    330,
                                    110,
                                    kPageStyle,
                                    0,
                                    "宋体",
                                    9,
                                    {
                                        {IDC_ALL, "Button", "全选", 4, 4, 36, 14, WS_TABSTOP},
                                        {IDC_NONE, "Button", "全清", 44, 4, 36, 14, WS_TABSTOP},
                                        {IDC_INVERT, "Button", "反选", 84, 4, 36, 14, WS_TABSTOP},
                                        {IDC_LIST, "SysListView32", "", 4, 22, 322, 84,
                                         LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
                                    }};
    return tpl;
}

CSkewConditionPage::CSkewConditionPage(CWnd* parent) : CBaseChildDialog(Template(), parent) {}

BOOL CSkewConditionPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_all.SubclassDlgItem(IDC_ALL, this);
    m_none.SubclassDlgItem(IDC_NONE, this);
    m_invert.SubclassDlgItem(IDC_INVERT, this);
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // The five columns stay whole beside the scroll bar of a catalogue longer than the list (the
    // ball lotteries'): the page is at least that wide, the list 5 pixels in from its edges.
    CRect page;
    GetWindowRect(&page);
    // Five columns, the scroll bar, 2 pixels of list border and the two 5 pixel margins of OnSize:
    // with a 17 pixel scroll bar 500 + 17 + 2 + 10 = 529. A wider page is left alone.
    const int need = 5 * kConditionColumnWidth + GetSystemMetrics(SM_CXVSCROLL) + 2 + 10;
    if (page.Width() < need)
        SetWindowPos(nullptr, 0, 0, need, page.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    BuildList();
    return TRUE;
}

// Fills m_names and m_entryIds in step, then lays the names out five to a row. Cell (r, col)
// belongs to index r * 5 + col - 1; CollectChecked, SetChecked and CheckAll use the same sum, so
// the layout can't change here alone.
void CSkewConditionPage::BuildList() {
    m_list.DeleteAllItems();
    m_entryIds.clear();
    m_names.clear();
    CSkipApp& app = SkipApp();
    IDrawData* data = app.drawData;
    const int c = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    const int f = data ? data->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    auto add = [this](const char* name, uint16_t id) {
        m_names.emplace_back(name);
        m_entryIds.push_back(id);
    };
    // Adds the built-in number kinds. More than three numbers, or a ball lottery, get the one
    // number entry; other lotteries of two or three numbers get straight and box entries; with one
    // number or no draw data nothing is added.
    auto listA = [&] {
        if (c > 3) {
            add("号码遗漏", SKEW_NUMBER);
        } else if (c == 2 || c == 3) {
            if (f == FAMILY_BALL) {
                add("号码遗漏", SKEW_NUMBER);
            } else {
                add("单选号码", SKEW_STRAIGHT);
                add("组选号码", SKEW_BOX);
            }
        }
        const int span =
            data ? data->GetMaxNumber(DRAW_VIEW_ANALYSIS) - data->GetMinNumber(DRAW_VIEW_ANALYSIS) : 0;
        // Ball and FAMILY_FURTHER8 lotteries lose the N-code entry once the number range spans
        // more than 15: 1 to 35 gives 34 and is left out, 1 to 11 gives 10 and stays.
        if (c >= 2 && !((f == FAMILY_BALL || f == FAMILY_FURTHER8) && span > 15))
            add("N码遗漏", SKEW_NCODE);
    };
    bool placed = false;
    const int entries = app.config ? app.config->GetCatalogueCount() : 0;
    for (int d = 0; d < entries; ++d) {
        const ConditionDescriptor* e = app.config->FindCatalogueEntry(0, d);
        if (!e || !Usable(e->flags))
            continue;
        // An entry needs at least one usable item inside a usable group; otherwise its cell could
        // be checked and yield no rows. The loops stop at the first one found.
        bool hasItem = false;
        for (int g = 0; g < e->groupCount && !hasItem; ++g)
            if (Usable(e->groups[g].flags))
                for (int i = 0; i < e->groups[g].itemCount && !hasItem; ++i)
                    hasItem = Usable(e->groups[g].items[i].flags);
        if (!hasItem)
            continue;
        // The built-in kinds go in front of the first listed entry whose name starts with the tail
        // prefix. The flag lets that happen once and also decides below whether a closing tail
        // group follows.
        if (!placed && std::strncmp(e->name, "(尾)", std::strlen("(尾)")) == 0) {
            listA();
            placed = true;
        }
        add(e->name, e->fcid);
    }
    if (placed) {
        if (c > 3) {
            add("(尾)号码遗漏", SKEW_TAIL_NUMBER);
        } else if (c == 2 || c == 3) {
            add("(尾)单选号码", SKEW_STRAIGHT);
            add("(尾)组选号码", SKEW_BOX);
        }
    } else {
        listA();
    }
    // Column 0 is the list item itself and gets no width, so that the checkable cells are columns
    // 1 to 5 alike.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    for (int col = 1; col <= 5; ++col)
        m_list.InsertColumn(col, "", LVCFMT_LEFT, kConditionColumnWidth);
    // Rounds up: 11 names make (11 + 4) / 5 = 3 rows, the last with one cell; no names make no
    // row.
    m_rowCount = int((m_names.size() + 4) / 5);
    for (int r = 0; r < m_rowCount; ++r) {
        m_list.InsertItem(r, "");
        for (int col = 1; col <= 5; ++col) {
            const size_t k = size_t(r) * 5 + size_t(col - 1);
            if (k >= m_names.size())
                break;
            m_list.SetItemText(r, col, m_names[k].c_str());
            m_list.SetCheck(r, col, TRUE);
        }
    }
}

// Gathers into a local array first, so out is left untouched when nothing is checked and FALSE
// comes back. Otherwise the whole array is copied; unused places are 0, and that 0 is the end mark
// SetChecked and SearchConditions stop at.
BOOL CSkewConditionPage::CollectChecked(uint16_t out[50]) {
    uint16_t ids[50] = {};
    int n = 0;
    for (int r = 0; r < m_rowCount; ++r)
        for (int col = 1; col <= 5; ++col) {
            const size_t k = size_t(r) * 5 + size_t(col - 1);
            const CString text = m_list.GetItemText(r, col);
            if (k >= m_entryIds.size() || text.IsEmpty() || text == " ")
                break;
            if (m_list.GetCheck(r, col) && n < 50) // the record holds 50 ids; later ones are left out
                ids[n++] = m_entryIds[k];
        }
    if (n == 0)
        return FALSE;
    std::memcpy(out, ids, sizeof ids);
    return TRUE;
}

// Expects ids to end with 0 or to hold 50 of them. Both states are written, so a cell whose id is
// absent gets unchecked and nothing of the former choice survives.
void CSkewConditionPage::SetChecked(const uint16_t* ids) {
    for (int r = 0; r < m_rowCount; ++r)
        for (int col = 1; col <= 5; ++col) {
            const size_t k = size_t(r) * 5 + size_t(col - 1);
            if (k >= m_entryIds.size() || m_list.GetItemText(r, col).IsEmpty())
                break;
            bool on = false;
            for (int i = 0; i < 50 && ids[i]; ++i)
                on = on || ids[i] == m_entryIds[k];
            m_list.SetCheck(r, col, on);
        }
}

// A mode of 1 or 0 is set as it stands; a negative mode flips each cell by its own present state.
void CSkewConditionPage::CheckAll(int mode) {
    for (int r = 0; r < m_rowCount; ++r)
        for (int col = 1; col <= 5; ++col) {
            const size_t k = size_t(r) * 5 + size_t(col - 1);
            if (k >= m_entryIds.size())
                break;
            m_list.SetCheck(r, col, mode < 0 ? !m_list.GetCheck(r, col) : mode);
        }
    m_list.Invalidate();
}

BOOL CSkewConditionPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_ALL:
        CheckAll(1);
        return TRUE;
    case IDC_NONE:
        CheckAll(0);
        return TRUE;
    case IDC_INVERT:
        CheckAll(-1);
        return TRUE;
    default:
        return CBaseChildDialog::OnCommand(wParam, lParam);
    }
}

void CSkewConditionPage::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    // A size message can arrive while the dialog is being created, before OnInitDialog has
    // attached the controls.
    if (!m_list.GetSafeHwnd())
        return;
    CRect button;
    m_all.GetWindowRect(&button);
    int x = 5;
    for (CBaseButton* b : {&m_all, &m_none, &m_invert}) {
        b->MoveWindow(x, 5, button.Width(), button.Height());
        x += button.Width() + 5;
    }
    // With cy 200 and buttons 23 high the list starts at 33 and is 162 high, ending 5 pixels above
    // the page's edge. A page too small gives 0, not a negative size.
    m_list.MoveWindow(5, button.Height() + 10, std::max(0, cx - 10), std::max(0, cy - button.Height() - 15));
}

// ---------------------------------------------------------------------------------------------
// Compound pages (1024, 1010)

const UINT CSkewCompoundPage::kLabels[7] = {1114, 1115, 1116, 1117, 1118, 1119, 1120};
// Index p means the same position in the four id tables, which MakeTemplate and OnInitDialog read
// side by side. The first list id stands outside the run of the others, so ids can't be computed
// from p.
const UINT CSkewCompoundPage::kLists[7] = {1113, 1121, 1122, 1123, 1124, 1125, 1126};
const UINT CSkewCompoundPage::kBankerLabels[7] = {1127, 1131, 1132, 1133, 1134, 1135, 1136};
const UINT CSkewCompoundPage::kEdits[7] = {1128, 1137, 1138, 1139, 1140, 1141, 1142};

// Both compound pages share this layout and differ in the number of rows. Each row takes 18 units
// below a 24 unit head: 3 rows give a height of 78, 7 give 150. The id tables allow 7 rows at
// most.
DialogTemplate CSkewCompoundPage::MakeTemplate(UINT id, int rows) {
    DialogTemplate t{id, "", 0, 0, 330, short(24 + rows * 18), kPageStyle, 0, "宋体", 9, {}};
    t.items.push_back({1129, "Static", "显示最前和最后", 4, 7, 60, 10, 0});
    // This box is editable, so the row count may be a number outside the offered list; ReadOptions
    // therefore parses its text, not its selection.
    t.items.push_back({IDC_ROWS, "ComboBox", "", 66, 4, 50, 150, CBS_DROPDOWN | WS_TABSTOP});
    t.items.push_back({1130, "Static", "条信息（条数越多，用时越长）", 120, 7, 140, 10, 0});
    static const char* const captions[7] = {"第1位个数", "第2位个数", "第3位个数", "第4位个数",
                                            "第5位个数", "第6位个数", "第7位个数"};
    for (int p = 0; p < rows; ++p) {
        const short y = short(24 + p * 18);
        t.items.push_back({kLabels[p], "Static", captions[p], 4, short(y + 3), 44, 10, 0});
        t.items.push_back({kLists[p], "ComboBox", "", 50, y, 40, 160, CBS_DROPDOWNLIST | WS_TABSTOP});
        t.items.push_back({kBankerLabels[p], "Static", "胆码", 98, short(y + 3), 20, 10, 0});
        t.items.push_back({kEdits[p], "Edit", "", 120, y, 120, 14, ES_AUTOHSCROLL | WS_TABSTOP});
    }
    return t;
}

const DialogTemplate& CSkewCompoundPage3::Template() {
    static const DialogTemplate tpl = MakeTemplate(IDD, 3);
    return tpl;
}

const DialogTemplate& CSkewCompoundPageN::Template() {
    static const DialogTemplate tpl = MakeTemplate(IDD, 7);
    return tpl;
}

CSkewCompoundPage::CSkewCompoundPage(const DialogTemplate& tpl, CWnd* parent, int positions, bool several)
    : CBaseChildDialog(tpl, parent), m_positions(std::clamp(positions, 1, several ? 7 : 3)),
      m_several(several) {}

BOOL CSkewCompoundPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_rows.SubclassDlgItem(IDC_ROWS, this);
    for (const char* n : {"10", "50", "100", "200", "300", "400", "500", "1000"})
        m_rows.AddString(n);
    m_rows.SetCurSel(0);
    const int shown = m_several ? 7 : 3;
    // Controls of unused positions are attached and filled too, then hidden with their labels, so
    // a lottery of two numbers shows two of the seven rows.
    for (int p = 0; p < shown; ++p) {
        m_counts[p].SubclassDlgItem(kLists[p], this);
        m_bankers[p].SubclassDlgItem(kEdits[p], this);
        char n[4];
        for (int k = 1; k <= 10; ++k) {
            std::snprintf(n, sizeof n, "%d", k);
            m_counts[p].AddString(n);
        }
        m_counts[p].SetCurSel(0);
        if (p >= m_positions)
            for (UINT id : {kLabels[p], kLists[p], kBankerLabels[p], kEdits[p]})
                if (CWnd* w = GetDlgItem(id))
                    w->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

LRESULT CSkewCompoundPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The wParam names the edit box that asks for the pad; positions out of use fall through to
    // the base. The message counts as handled even when a pad is already open.
    if (message == WM_INPUTHELPER)
        for (int p = 0; p < m_positions; ++p)
            if (UINT(wParam) == kEdits[p]) {
                IInput* pad = SkipApp().inputPad;
                if (pad && !pad->IsWindow()) {
                    // Key set -0xFFFF: the digits 0 to 9.
                    pad->Create(GetSafeHwnd(), &m_bankers[p], "SKIP_SKIPSEARCH_GALL", -0xFFFF);
                    pad->Show(5);
                }
                return 0;
            }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// Copies to out only at the end, so a row count that isn't positive returns FALSE and leaves the
// caller's options as they were. Text such as abc reads as 0 and is refused; 50x reads as 50.
BOOL CSkewCompoundPage::ReadOptions(CompoundOptions* out) {
    CString text;
    m_rows.GetWindowText(text);
    const int rows = std::atoi(text);
    if (rows <= 0)
        return FALSE;
    CompoundOptions o;
    // The page for several positions starts from zeroes. The three-position page starts from the
    // caller's options and clears just the banker flags, so out must already hold valid values and
    // fields not read here survive.
    if (m_several)
        std::memset(&o, 0, sizeof o);
    else
        o = *out, std::memset(o.bankers, 0, sizeof o.bankers);
    o.rows = rows;
    for (int p = 0; p < m_positions; ++p) {
        // Index 0 stands for a count of 1. With no selection GetCurSel gives -1 and the count
        // becomes 0, which ShowOptions on the three-position page turns back into no selection.
        o.digitCounts[p] = m_counts[p].GetCurSel() + 1;
        CString bankers;
        m_bankers[p].GetWindowText(bankers);
        for (const char* c = bankers.GetString(); *c; ++c)
            if (*c >= '0' && *c <= '9')
                o.bankers[p][*c - '0'] = 1;
    }
    *out = o;
    return TRUE;
}

void CSkewCompoundPage::ShowOptions(const CompoundOptions& in) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_several && in.rows == 0 ? 10 : in.rows);
    m_rows.SetWindowText(text);
    for (int p = 0; p < m_positions; ++p) {
        const int count = in.digitCounts[p];
        m_counts[p].SetCurSel(m_several ? (count > 0 ? count - 1 : 0) : count - 1);
        std::string digits;
        for (int v = 0; v < (m_several ? 100 : 10); ++v)
            if (in.bankers[p][v])
                digits += std::to_string(v);
        m_bankers[p].SetWindowText(digits.c_str());
    }
}
