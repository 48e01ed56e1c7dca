/*
 * Keeps a list of number groups, each with the hit counts it accepts, and tests a draw by counting
 * how many of its balls lie in the group. A group lives as a CCodeGroupItemData row, whether it
 * comes from SetSubValues or from the dialog. HitRow judges one row, and NumbersText and
 * CountsText give its text for the list, the edits and FormatSubText. In the dialog, BuildItems
 * turns either input tab into "numbers=counts" lines and parses them into rows, and ShowItem puts
 * a row back into the controls.
 */
#include "conditions/ball1/CntSSCodeGroup.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/BallText.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <string>

// Compares the numbers, the counts, keep and tolerance. The enabled flag is left out, so rows that
// differ only there count as equal. A null or foreign row is unequal.
int CCodeGroupItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CCodeGroupItemData*>(other);
    if (!o)
        return 0;
    const CodeGroupItem &a = m_item, &b = o->m_item;
    return a.keep == b.keep && a.tolerance == b.tolerance && std::memcmp(a.numbers, b.numbers, 64) == 0 &&
                   std::memcmp(a.counts, b.counts, 10) == 0
               ? 1
               : 0;
}

CString CCodeGroupItemData::NumbersText() const {
    std::string text;
    char piece[32];
    for (int v = 0; v < 64; ++v)
        if (m_item.numbers[v]) {
            std::snprintf(piece, sizeof piece, "%02d ", v);
            text += piece;
        }
    // Drops the blank after the last number: flags 3 and 12 give "03 12". An empty group stays an
    // empty text.
    if (!text.empty())
        text.pop_back();
    return CString(text.c_str());
}

// One character per count without a separator, so counts 1 and 2 read "12"; this works because a
// count is a single digit.
CString CCodeGroupItemData::CountsText() const {
    std::string text;
    for (int k = 0; k < 10; ++k)
        if (m_item.counts[k])
            text += char('0' + k);
    return CString(text.c_str());
}

CCntSSCodeGroup::CCntSSCodeGroup() : CBallListCondition(FCID, "BallSift.dll", "ICntSSCodeGroup") {}

int CCntSSCodeGroup::Edit() {
    CCntSSCodeGroupDlg dlg;
    return RunDialog(dlg);
}

int CCntSSCodeGroup::HitRow(const CBaseSubData* row, const BYTE* numbers) const {
    const CodeGroupItem& g = static_cast<const CCodeGroupItemData*>(row)->m_item;
    int k = 0;
    // Numbers of 64 and above have no flag in the group, so they are passed over before the
    // lookup.
    for (int i = 0, n = NumberCount(); i < n; ++i)
        k += numbers[i] < 64 && g.numbers[numbers[i]] ? 1 : 0;
    // The accepted counts are a set and not a minimum: with counts 1 and 3 set, a draw with two
    // group numbers misses. The bound matches the ten count flags.
    return k < 10 && g.counts[k] ? 1 : 0;
}

int CCntSSCodeGroup::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t param) {
    if (ConditionItemId(code) != 1)
        return 0;
    SubCondition* item = PickItem(1, values, keep);
    if (!item)
        return 0;
    CCodeGroupItemData group;
    group.m_item.enabled = 1;
    group.m_item.keep = keep ? 1 : 0;
    // Values without a flag, from 64 on, are dropped without failing the call.
    for (INT_PTR i = 0; i < values->GetSize(); ++i)
        if (values->GetAt(i) < 64)
            group.m_item.numbers[values->GetAt(i)] = 1;
    // Bits 16 to 23 of param are the flags for counts 0 to 7: 0x00060000 has bits 17 and 18 set
    // and accepts the counts 1 and 2.
    for (int k = 0; k < 8; ++k)
        group.m_item.counts[k] = (uintptr_t(param) >> (16 + k)) & 1 ? 1 : 0;
    BYTE* data = nullptr;
    // The selection goes through the row class so that the item's bytes have the form Load reads
    // back in FormatSubText.
    const int size = group.Store(&data);
    if (size <= 0)
        return FinishPick(item, 0);
    // The item takes over the buffer from Store, so it is not released here. Pointer and length
    // have to be set together, before ParseSub sees the item.
    item->data = data;
    item->dataLength = DWORD(size);
    return FinishPick(item, ParseSub(item));
}

// Item 1 is written as numbers, an equals sign and counts, such as "03 12 = 12"; a null item or
// another id goes to the base class.
CString* CCntSSCodeGroup::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBaseCondition::FormatSubText(out, item);
    CCodeGroupItemData group;
    group.Load(item->data, item->format, item->dataLength);
    *out = group.NumbersText() + " = " + group.CountsText();
    return out;
}

// The dialog.

namespace {

using Dlg = CCntSSCodeGroupDlg;

const DialogTemplate& GroupTemplate() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
        DialogTemplate d{
            Dlg::IDD, "号码组条件设置", 0, 0, 300, 255, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,        "宋体",           9, {}};
        // The controls of both tab pages occupy the same area and overlap in the template.
        // PlaceList assigns them to their pages, and a new input control has to be attached there
        // as well.
        d.items.push_back({Dlg::IDC_TAB, "SysTabControl32", "", 4, 4, 292, 94, WS_TABSTOP});
        d.items.push_back({Dlg::IDC_LINES, "Edit", "", 10, 22, 280, 48,
                           ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        d.items.push_back({Dlg::IDC_COUNTS_LABEL, "Static", "出现个数", 10, 77, 36, 10, 0});
        static const char* const digits[9] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
        // The nine count boxes need consecutive ids from IDC_COUNT0, since the other methods reach
        // them by adding the count. They stand 18 units apart, from x = 50 to x = 194.
        for (UINT k = 0; k < 9; ++k)
            d.items.push_back({Dlg::IDC_COUNT0 + k, "Button", digits[k], short(50 + 18 * k), 75, 16, 12,
                               check | BS_PUSHLIKE});
        d.items.push_back({Dlg::IDC_NUMBERS_LABEL, "Static", "号码组", 10, 26, 36, 10, 0});
        d.items.push_back(
            {Dlg::IDC_NUMBERS, "Edit", "", 50, 24, 236, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        d.items.push_back({Dlg::IDC_ONE_COUNTS_LABEL, "Static", "出现个数", 10, 46, 36, 10, 0});
        d.items.push_back(
            {Dlg::IDC_ONE_COUNTS, "Edit", "", 50, 44, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        d.items.push_back(
            {Dlg::IDC_KEEP, "Button", "保留", 180, 86, 32, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        d.items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 214, 86, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
        d.items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 250, 86, 32, 12, check | WS_GROUP});
        d.items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 5, 238, 45, 12, check});
        d.items.push_back({Dlg::IDC_LEVEL_EDIT, "Edit", "", 52, 237, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        d.items.push_back({IDOK, "Button", "加入列表", 188, 236, 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 243, 236, 52, 15, WS_TABSTOP});
        return d;
    }();
    return t;
}

// The order matters to FillColumns, which writes the numbers to column 3 and the counts to column
// 4, counted from 0.
std::vector<tri2::ListColumn> GroupColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 70, CBaseListCtrl::SORT_TEXT},
            {"号码组", 145, CBaseListCtrl::SORT_TEXT},
            {"出现个数", 60, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

} // namespace

CCntSSCodeGroupDlg::CCntSSCodeGroupDlg() : CBallListDlg(GroupTemplate(), GroupColumns(), "号码组") {}

void CCntSSCodeGroupDlg::AttachControls() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_lines.SubclassDlgItem(IDC_LINES, this);
    m_numbers.SubclassDlgItem(IDC_NUMBERS, this);
    m_counts.SubclassDlgItem(IDC_ONE_COUNTS, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    for (UINT k = 0; k < 9; ++k)
        m_countBoxes[k].SubclassDlgItem(IDC_COUNT0 + k, this);
}

void CCntSSCodeGroupDlg::ResetInput() {
    m_lines.SetWindowText("");
    m_numbers.SetWindowText("");
    m_counts.SetWindowText("");
    for (CBaseCheckBox& b : m_countBoxes)
        b.SetCheck(0);
    // The two radios are of the non-automatic style, so checking one does not clear the other and
    // both must be set.
    m_keep.SetCheck(1);
    m_exclude.SetCheck(0);
    m_tolerance.SetCheck(1);
}

void CCntSSCodeGroupDlg::PlaceList(int width, int height) {
    // Tabs, pictures and page assignments are made on the first call only, while the list at the
    // end is placed on every call.
    if (!m_tabsMade) {
        m_tabsMade = true;
        const int n = CBallCondition::NumberCount();
        for (int k = 0; k < 9; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "Num%d.bmp", k);
            // A draw of n balls can hit 0 to n times, so only those boxes get a picture. With n =
            // 6 the boxes 7 and 8 are hidden below and never attached to a page.
            if (k <= n && skin::LoadSkinBitmap(m_pictures[k], name))
                m_countBoxes[k].SetBitmap(&m_pictures[k]);
            m_countBoxes[k].ShowWindow(SW_HIDE);
        }
        m_tab.AddTab(0, "组合输入", nullptr);
        m_tab.AddTab(1, "单一输入", nullptr);
        m_tab.AttachPage(0, &m_lines);
        m_tab.AttachPage(0, GetDlgItem(IDC_COUNTS_LABEL));
        for (int k = 0; k <= n && k < 9; ++k)
            m_tab.AttachPage(0, &m_countBoxes[k]);
        for (UINT id :
             {UINT(IDC_NUMBERS_LABEL), UINT(IDC_NUMBERS), UINT(IDC_ONE_COUNTS_LABEL), UINT(IDC_ONE_COUNTS)}) {
            GetDlgItem(int(id))->ShowWindow(SW_HIDE);
            m_tab.AttachPage(1, GetDlgItem(int(id)));
        }
        // The first page is selected after all controls have been attached to their pages.
        m_tab.SetCurSel(0);
    }
    // The list starts at y = 156 and ends 45 above the bottom edge (156 + height - 201), clear of
    // the bottom row of controls.
    m_rows.List().MoveWindow(5, 156, width - 10, height - 201);
}

void CCntSSCodeGroupDlg::FillColumns(ListFltRow* r) {
    auto* g = static_cast<CCodeGroupItemData*>(r->item);
    r->list->SetItemText(r->row, 3, g->NumbersText());
    r->list->SetItemText(r->row, 4, g->CountsText());
}

// Creates rows from the visible tab and appends them to items. The result is 1 when items holds at
// least one row, otherwise 0.
int CCntSSCodeGroupDlg::BuildItems(CPtrArray* items, bool modify) {
    std::vector<std::string> lines;
    if (m_tab.GetCurSel() == 1) {
        CString numbers, counts;
        m_numbers.GetWindowText(numbers);
        m_counts.GetWindowText(counts);
        // The single input is joined into the same "numbers=counts" form, so both tabs share the
        // parsing below.
        lines.push_back(std::string(numbers.GetString()) + "=" + counts.GetString());
    } else {
        CString text;
        m_lines.GetWindowText(text);
        std::string boxes;
        for (int k = 0; k < 9; ++k)
            if (m_countBoxes[k].GetCheck())
                boxes += char('0' + k);
        for (std::string line : ball::SplitLines(text.GetString())) {
            // A line with its own equals sign keeps its own counts. Others take the checked boxes:
            // "01 05 09" with boxes 1 and 2 becomes "01 05 09=12". With no box checked the line
            // stays without a sign and is skipped below.
            if (line.find('=') == std::string::npos && !boxes.empty())
                line += "=" + boxes;
            lines.push_back(line);
        }
    }
    // A modification concerns a single row, so only the first line is considered, even when that
    // line then fails to parse.
    if (modify && lines.size() > 1)
        lines.resize(1);
    // The dialog's own parser comes first and the module's is the fallback. With neither, all
    // lines are skipped and the result is 0 for an empty items array.
    IZovPubFunc* parsers = m_pPubFunc ? m_pPubFunc : BallApp().m_pubFunc;
    const int n = CBallCondition::NumberCount(), max = CBallCondition::MaxNumber();
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0 || !parsers)
            continue;
        CString numbers(line.substr(0, eq).c_str()), counts(line.substr(eq + 1).c_str()), error;
        CUIntArray numberFlags, countFlags;
        // Numbers must lie in 1 to max and counts in 0 to n. A line that fails is skipped, and
        // later lines are still tried.
        if (!parsers->ParseNumberFlags(&numbers, &numberFlags, 1, max, &error) ||
            !parsers->ParseDigitFlags(&counts, &countFlags, 0, n, &error))
            continue;
        // The row is created after both parses succeeded, so a skipped line leaves nothing to
        // free. Its pointer goes into items, and the caller has to deal with it from there.
        auto* group = new CCodeGroupItemData;
        for (INT_PTR v = 0; v < numberFlags.GetSize() && v < 64; ++v)
            group->m_item.numbers[v] = numberFlags[v] ? 1 : 0;
        for (INT_PTR k = 0; k < countFlags.GetSize() && k < 10; ++k)
            group->m_item.counts[k] = countFlags[k] ? 1 : 0;
        group->m_item.enabled = 1;
        group->m_item.keep = m_keep.GetCheck() ? 1 : 0;
        group->m_item.tolerance = m_tolerance.GetCheck() ? 1 : 0;
        items->Add(group);
        if (modify)
            break;
    }
    return items->GetSize() > 0 ? 1 : 0;
}

void CCntSSCodeGroupDlg::ShowItem(CBaseSubData* item) {
    auto* g = dynamic_cast<CCodeGroupItemData*>(item);
    // With no row, or one of another type, just the texts are cleared; the boxes and radios keep
    // their state.
    if (!g) {
        m_lines.SetWindowText("");
        m_numbers.SetWindowText("");
        m_counts.SetWindowText("");
        return;
    }
    m_keep.SetCheck(g->m_item.keep ? 1 : 0);
    m_exclude.SetCheck(g->m_item.keep ? 0 : 1);
    m_tolerance.SetCheck(g->m_item.tolerance ? 1 : 0);
    // Both tabs are filled, so the row can be changed from either one. The multi-line edit gets
    // the numbers alone, and its counts go into the boxes, from which BuildItems joins them again.
    m_lines.SetWindowText(g->NumbersText());
    m_numbers.SetWindowText(g->NumbersText());
    m_counts.SetWindowText(g->CountsText());
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SetCheck(g->m_item.counts[k] ? 1 : 0);
}

BOOL CCntSSCodeGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The shared input handler is asked first, with the three edits, the radios and the nine count
    // boxes; what it does not take goes on to the list dialog.
    if (OnInputCommand(LOWORD(wParam), HIWORD(wParam), {IDC_LINES, IDC_NUMBERS, IDC_ONE_COUNTS}, m_keep,
                       m_exclude, IDC_TOLERANCE, IDC_COUNT0, 9))
        return TRUE;
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CCntSSCodeGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Opens the input pad for this dialog's own edits. The level edit is left to the base class.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT) {
        IInput* pad = m_pInput ? m_pInput : BallApp().m_input;
        const UINT id = UINT(wParam);
        // A pad that is already open is not opened again, and requests from other controls end
        // here as well.
        if (!pad || pad->IsWindow() || (id != IDC_NUMBERS && id != IDC_ONE_COUNTS && id != IDC_LINES))
            return 0;
        const int n = CBallCondition::NumberCount(), max = CBallCondition::MaxNumber();
        CWnd* edit = GetDlgItem(int(id));
        const char* keyword = id == IDC_NUMBERS      ? "BALLSIFT_ARRAY_ARRAY"
                              : id == IDC_ONE_COUNTS ? "BALLSIFT_ARRAY_NUM"
                                                     : "BALLSIFT_ARRAY_COMBO";
        // The keys are added between Create and Show, and the set depends on the edit: numbers,
        // counts, or both for the multi-line edit.
        pad->Create(GetSafeHwnd(), edit, keyword, 0);
        char caption[32], typed[32];
        if (id != IDC_ONE_COUNTS)
            for (int v = 1; v <= max; ++v) {
                std::snprintf(caption, sizeof caption, "%02d", v);
                // The typed text starts with a blank, so that numbers keyed in a row stay apart:
                // 03 and 12 give " 03 12".
                std::snprintf(typed, sizeof typed, " %02d", v);
                pad->AddKey(caption, typed);
            }
        if (id == IDC_LINES)
            pad->AddKey("=", "=");
        // Count keys run from 0 to the number of balls, the same range BuildItems passes to the
        // parser.
        if (id != IDC_NUMBERS)
            for (int k = 0; k <= n; ++k) {
                std::snprintf(caption, sizeof caption, "%d", k);
                pad->AddKey(caption, caption);
            }
        pad->AddKey("-", "-");
        // Only the multi-line edit takes several groups, so it alone gets a key that types a line
        // break.
        if (id == IDC_LINES)
            pad->AddKey("行", "\r\n");
        if (id != IDC_ONE_COUNTS)
            pad->SetKeyLayout(0, (max + 3) / 10);
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBallListDlg::WindowProc(message, wParam, lParam);
}
