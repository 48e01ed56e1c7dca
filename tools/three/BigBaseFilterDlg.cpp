/*
 * Runs a modal dialog that edits a big-base filter with up to three independent criteria: issue
 * range, name and count range. OnInitDialog loads the controls from m_filter, UpdateFields ties
 * each criterion's inputs to its check box, and OnOK writes m_filter back only once the input
 * passes its checks. m_filter must therefore hold the starting filter before the dialog opens, and
 * it is unchanged after a cancel. The full issue lists are read from the draw data only when a
 * combo box is first dropped down.
 */
#include "tools/three/BigBaseFilterDlg.h"
#include "interfaces/IDrawData.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "tools/three/TriToolApp.h"
#include <cstdlib>
#include <utility>

namespace {
const char kCaption[] = "提示信息";
}

// The table is built on the first call and lives for the whole program, so the returned reference
// stays valid. The "-" labels share the id 0xFFFF because no code looks them up.
const DialogTemplate& CBigBaseFilterDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "大底筛选",
        0,
        0,
        200,
        96,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_BY_ISSUE, "Button", "按期号筛选", 8, 10, 56, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_ISSUE_FROM, "ComboBox", "", 68, 8, 56, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {0xFFFF, "Static", "-", 128, 10, 8, 10},
            {IDC_ISSUE_TO, "ComboBox", "", 136, 8, 56, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_BY_NAME, "Button", "按名称筛选", 8, 30, 56, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_NAMES, "Edit", "", 68, 28, 124, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_BY_COUNT, "Button", "按 注 数", 8, 50, 56, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_COUNT_FROM, "Edit", "", 68, 48, 56, 13, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP},
            {0xFFFF, "Static", "-", 128, 50, 8, 10},
            {IDC_COUNT_TO, "Edit", "", 136, 48, 56, 13, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP},
            {IDOK, "Button", "确定", 84, 74, 50, 15, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 142, 74, 50, 15, WS_TABSTOP},
        }};
    return tpl;
}

CBigBaseFilterDlg::CBigBaseFilterDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

// The digit count of an issue is the high 16 bits of the format value: 0x00070000 gives 7, and
// issue 12 is then shown as 0000012. Without draw data the result is 0, which means no padding and
// no length limit.
int CBigBaseFilterDlg::IssueWidth() const {
    IDrawData* data = TriToolApp().drawData;
    return data ? int(data->GetIssueFormat() >> 16) : 0;
}

BOOL CBigBaseFilterDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_byIssue.SubclassDlgItem(IDC_BY_ISSUE, this);
    m_byName.SubclassDlgItem(IDC_BY_NAME, this);
    m_byCount.SubclassDlgItem(IDC_BY_COUNT, this);
    m_from.SubclassDlgItem(IDC_ISSUE_FROM, this);
    m_to.SubclassDlgItem(IDC_ISSUE_TO, this);
    m_names.SubclassDlgItem(IDC_NAMES, this);
    m_countFrom.SubclassDlgItem(IDC_COUNT_FROM, this);
    m_countTo.SubclassDlgItem(IDC_COUNT_TO, this);

    m_from.ResetContent();
    m_to.ResetContent();
    CString text;
    // A stored issue filter brings back its own bounds. Otherwise both boxes start on the last
    // draw, a range of one issue, or stay empty when there are no draws. Either way each list
    // holds at most one entry until FillIssues runs.
    if (m_filter.byIssue) {
        m_byIssue.SetCheck(1);
        text.Format("%d", m_filter.issueFrom);
        m_from.SetCurSel(m_from.AddString(text));
        text.Format("%d", m_filter.issueTo);
        m_to.SetCurSel(m_to.AddString(text));
    } else {
        IDrawData* data = TriToolApp().drawData;
        const int count = data ? data->GetDrawCount(0) : 0;
        IDrawRecord* last = count > 0 ? data->GetDraw(count - 1, 0) : nullptr;
        if (last) {
            text.Format("%0*d", IssueWidth(), last->GetIssue());
            m_from.SetCurSel(m_from.AddString(text));
            m_to.SetCurSel(m_to.AddString(text));
        }
    }
    m_names.SetHistoryName("SetFilterName", !m_filter.byName);
    m_countFrom.SetHistoryName("SetFilterCount1", !m_filter.byCount);
    m_countTo.SetHistoryName("SetFilterCount2", !m_filter.byCount);
    // The stored text is set after the history name, and only for a criterion that is on.
    if (m_filter.byName) {
        m_byName.SetCheck(1);
        m_names.SetWindowText(m_filter.names);
    }
    if (m_filter.byCount) {
        m_byCount.SetCheck(1);
        text.Format("%d", m_filter.countFrom);
        m_countFrom.SetWindowText(text);
        text.Format("%d", m_filter.countTo);
        m_countTo.SetWindowText(text);
    }
    // Must follow the SetCheck calls, since it reads the check boxes and SetCheck sends no click
    // notification.
    UpdateFields();
    if (IssueWidth() > 0) {
        m_from.LimitText(IssueWidth());
        m_to.LimitText(IssueWidth());
    }
    // Four characters, so a full base of 1000 numbers can be asked for.
    m_countFrom.LimitText(4);
    m_countTo.LimitText(4);
    return TRUE;
}

void CBigBaseFilterDlg::UpdateFields() {
    const bool issue = m_byIssue.GetCheck() != 0, name = m_byName.GetCheck() != 0,
               count = m_byCount.GetCheck() != 0;
    m_from.EnableWindow(issue);
    m_to.EnableWindow(issue);
    m_names.EnableWindow(name);
    m_countFrom.EnableWindow(count);
    m_countTo.EnableWindow(count);
}

// Fills a combo box once; filled is the caller's flag for that box, so later drops keep the list
// and the user's choice. The first drop discards the single starting entry and any typed text,
// then selects the top entry.
void CBigBaseFilterDlg::FillIssues(CBaseComboBox& combo, bool& filled) {
    if (filled)
        return;
    filled = true;
    CWaitCursor wait;
    combo.ResetContent();
    IDrawData* data = TriToolApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    CString text;
    // Walks backwards so that the last draw is on top; the combo boxes have no sort style, so this
    // order is kept.
    for (int i = count - 1; i >= 0; --i)
        if (IDrawRecord* r = data->GetDraw(i, 0)) {
            text.Format("%0*d", IssueWidth(), r->GetIssue());
            combo.AddString(text);
        }
    if (combo.GetCount() > 0)
        combo.SetCurSel(0);
}

BOOL CBigBaseFilterDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == IDC_BY_ISSUE || id == IDC_BY_NAME || id == IDC_BY_COUNT)) {
        CBaseDialog::OnCommand(wParam, lParam);
        // An auto check box has already changed its state when BN_CLICKED arrives, so UpdateFields
        // reads the new value.
        UpdateFields();
        return TRUE;
    }
    if (code == CBN_DROPDOWN && id == IDC_ISSUE_FROM)
        FillIssues(m_from, m_fromFilled);
    if (code == CBN_DROPDOWN && id == IDC_ISSUE_TO)
        FillIssues(m_to, m_toFilled);
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CBigBaseFilterDlg::PreTranslateMessage(MSG* msg) {
    // This message range covers the presses, releases and double clicks of the left, right and
    // middle buttons, but not mouse moves or the wheel. The base class still gets the message
    // afterwards.
    if (msg && msg->message >= WM_LBUTTONDOWN && msg->message <= WM_MBUTTONDBLCLK) {
        m_names.FilterMouseMessage(msg);
        m_countFrom.FilterMouseMessage(msg);
        m_countTo.FilterMouseMessage(msg);
    }
    return CBaseDialog::PreTranslateMessage(msg);
}

void CBigBaseFilterDlg::OnOK() {
    // Input is collected in a local filter, so each early return keeps the dialog open and
    // m_filter as it was.
    BigBaseFilter f;
    CString a, b;
    if (m_byIssue.GetCheck()) {
        f.byIssue = 1;
        m_from.GetWindowText(a);
        m_to.GetWindowText(b);
        f.issueFrom = std::atoi(a);
        f.issueTo = std::atoi(b);
        // The bounds may be entered in either order: 120 to 100 is stored as 100 to 120.
        if (f.issueTo < f.issueFrom)
            std::swap(f.issueFrom, f.issueTo);
    }
    if (m_byName.GetCheck()) {
        f.byName = 1;
        m_names.GetWindowText(f.names);
        if (f.names.IsEmpty()) {
            ::MessageBox(GetSafeHwnd(), "名称不能为空！", kCaption, MB_OK | MB_ICONINFORMATION);
            return;
        }
        m_names.AddHistory(f.names);
    }
    if (m_byCount.GetCheck()) {
        f.byCount = 1;
        m_countFrom.GetWindowText(a);
        m_countTo.GetWindowText(b);
        if (!a.IsEmpty())
            m_countFrom.AddHistory(a);
        if (!b.IsEmpty())
            m_countTo.AddHistory(b);
        if (a.IsEmpty() && b.IsEmpty()) {
            ::MessageBox(GetSafeHwnd(), "请输入号码注数！", kCaption, MB_OK | MB_ICONINFORMATION);
            return;
        }
        // A single filled box means an exact count: 50 and an empty box become 50 to 50. This
        // comes after the check that at least one box has text.
        if (a.IsEmpty())
            a = b;
        if (b.IsEmpty())
            b = a;
        f.countFrom = std::atoi(a);
        f.countTo = std::atoi(b);
        if (f.countTo < f.countFrom)
            std::swap(f.countFrom, f.countTo);
    }
    if (!f.byIssue && !f.byName && !f.byCount) {
        ::MessageBox(GetSafeHwnd(), "筛选条件设置不正确", kCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_filter = f;
    EndDialog(IDOK);
}
