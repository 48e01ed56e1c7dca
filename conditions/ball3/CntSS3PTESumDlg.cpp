/*
 * Builds and runs the dialog that edits special-sum rules. The template and column helpers feed
 * the CBallListDlg constructor, and the overridden hooks tie the controls to the list. BuildItems
 * reads the controls into a new CSpecialSumItemData, with ParseSums turning the typed sums into
 * the allowed map. ShowItem goes the other way and takes the sums back out of RuleText, so the
 * format of that text matters to both display and editing. CCntSS3PTESum::Edit, at the end, is the
 * entry point.
 */
#include "conditions/ball3/CntSS3PTESumDlg.h"
#include "conditions/ball1/BallSiftApp.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"

namespace {

using Dlg = CCntSS3PTESumDlg;

// The lambda runs once, on the first call; later calls return the same static object, so the
// reference stays valid after the constructor.
const DialogTemplate& SpecialSumTemplate() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
        DialogTemplate d{
            Dlg::IDD, "特码和条件设置", 0, 0, 300, 185, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,        "宋体",           9, {}};
        d.items.push_back({0xFFFF, "Static", "特码和", 5, 8, 28, 10, 0});
        d.items.push_back({Dlg::IDC_KIND, "ComboBox", "", 34, 6, 56, 120, CBS_DROPDOWNLIST | WS_TABSTOP});
        d.items.push_back(
            {Dlg::IDC_SUMS, "Edit", "", 94, 6, 110, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        // WS_GROUP here and on 容错 bounds the 保留/排除 pair. BS_RADIOBUTTON is not automatic: Windows
        // does not move the mark on a click, so code has to set both buttons.
        d.items.push_back(
            {Dlg::IDC_KEEP, "Button", "保留", 208, 7, 30, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        d.items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 239, 7, 30, 12, BS_RADIOBUTTON | WS_TABSTOP});
        d.items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 270, 7, 28, 12, check | WS_GROUP});
        d.items.push_back({Dlg::IDC_LEVEL_BOX2, "Button", "本级容错", 5, 168, 45, 12, check});
        d.items.push_back({Dlg::IDC_LEVEL_EDIT2, "Edit", "", 52, 167, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        d.items.push_back({IDOK, "Button", "加入列表", 188, 166, 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 243, 166, 52, 15, WS_TABSTOP});
        return d;
    }();
    return t;
}

// Column order is a contract with FillColumns, which writes 内容 by its 0-based index 3.
std::vector<tri2::ListColumn> SpecialSumColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 50, CBaseListCtrl::SORT_TEXT},
            {"内容", 150, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

} // namespace

CCntSS3PTESumDlg::CCntSS3PTESumDlg()
    : CBallListDlg(SpecialSumTemplate(), SpecialSumColumns(), "特码和", IDC_LEVEL_BOX2, IDC_LEVEL_EDIT2) {}

void CCntSS3PTESumDlg::AttachControls() {
    m_kind.SubclassDlgItem(IDC_KIND, this);
    m_sums.SubclassDlgItem(IDC_SUMS, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
}

// Leaves 42 above the list for the input row and 41 below for the level controls and buttons: with
// height 300 the list runs from 42 to 259.
void CCntSS3PTESumDlg::PlaceList(int width, int height) {
    m_rows.List().MoveWindow(5, 42, width - 10, height - 83);
}

void CCntSS3PTESumDlg::ResetInput() {
    // Filled only while empty, so repeated resets do not duplicate the names. They go in by kind
    // number, which lets the combo index serve directly as SpecialSumItem::kind.
    if (m_kind.GetCount() == 0)
        for (int k = 0; k < CCntSS3PTESum::KINDS; ++k)
            m_kind.AddString(CCntSS3PTESum::KindName(k));
    m_kind.SetCurSel(0);
    m_sums.SetWindowText("");
    m_keep.SetCheck(1);
    m_exclude.SetCheck(0);
    m_tolerance.SetCheck(1);
}

void CCntSS3PTESumDlg::FillColumns(ListFltRow* r) {
    r->list->SetItemText(r->row, 3,
                         CCntSS3PTESum::RuleText(static_cast<CSpecialSumItemData*>(r->item)->m_item));
}

int CCntSS3PTESumDlg::BuildItems(CPtrArray* items, bool) {
    auto* rule = new CSpecialSumItemData;
    SpecialSumItem& s = rule->m_item;
    s.enabled = 1;
    // GetCurSel gives -1 when nothing is selected; that becomes kind 0 instead of wrapping to 255
    // in the BYTE.
    s.kind = BYTE(m_kind.GetCurSel() < 0 ? 0 : m_kind.GetCurSel());
    s.keep = m_keep.GetCheck() ? 1 : 0;
    s.tolerance = m_tolerance.GetCheck() ? 1 : 0;
    CString text, error;
    m_sums.GetWindowText(text);
    if (!CCntSS3PTESum::ParseSums(m_pPubFunc ? m_pPubFunc : BallApp().m_pubFunc, text, s.allowed, &error)) {
        // The rule has not been added to items yet, so nobody else would release it on this path.
        rule->Destroy(TRUE);
        // The parser says why, e.g. where the stored 0-99 range cuts off a sum above 99; the list
        // window then stays silent.
        CString message = "条件输入不正确！";
        if (!error.IsEmpty())
            message += "\n" + error;
        Tell(message);
        return -1;
    }
    // From here the caller's array holds the rule; the return value 1 matches the single item
    // added.
    items->Add(rule);
    return 1;
}

// An item that is null or of another type only empties the sum edit; the other controls keep their
// state.
void CCntSS3PTESumDlg::ShowItem(CBaseSubData* item) {
    auto* rule = dynamic_cast<CSpecialSumItemData*>(item);
    if (!rule) {
        m_sums.SetWindowText("");
        return;
    }
    const SpecialSumItem& s = rule->m_item;
    m_keep.SetCheck(s.keep ? 1 : 0);
    m_exclude.SetCheck(s.keep ? 0 : 1);
    m_tolerance.SetCheck(s.tolerance ? 1 : 0);
    // A stored kind of 12 or more has no combo entry and is shown as the first kind.
    m_kind.SetCurSel(s.kind < CCntSS3PTESum::KINDS ? s.kind : 0);
    // The rule text after the kind's ":" is the sums as "%02d ".
    const CString text = CCntSS3PTESum::RuleText(s);
    // For "奇码和:05 12 33" the edit receives "05 12 33". Text without a colon leaves it empty.
    const int colon = text.Find(':');
    m_sums.SetWindowText(colon >= 0 ? text.Mid(colon + 1) : CString());
}

BOOL CCntSS3PTESumDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    // A new kind changes the pending rule just as typing does, so the list is told through
    // InputChanged.
    if (id == IDC_KIND && note == CBN_SELCHANGE) {
        m_rows.InputChanged();
        return TRUE;
    }
    if (OnInputCommand(id, note, {IDC_SUMS}, m_keep, m_exclude, IDC_TOLERANCE, 0, 0))
        return TRUE;
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CCntSS3PTESumDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        // Only the sum edit has a pad here.
        IInput* pad = m_pInput ? m_pInput : BallApp().m_input;
        // A pad whose window is already open is left alone. The message counts as handled in
        // either case and does not reach the base class.
        if (UINT(wParam) == IDC_SUMS && pad && !pad->IsWindow()) {
            pad->Create(GetSafeHwnd(), &m_sums, "BALLSIFT3_ESPECIAL_SUM", 0x6400);
            pad->Show(SW_SHOW);
        }
        return 0;
    }
    return CBallListDlg::WindowProc(message, wParam, lParam);
}

int CCntSS3PTESum::Edit() {
    CCntSS3PTESumDlg dlg;
    return RunDialog(dlg);
}
