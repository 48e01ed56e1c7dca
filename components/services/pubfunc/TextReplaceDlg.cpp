/*
 * Runs two modal dialogs: one asks for a find text and optionally a replacement, the other for a
 * single line. Callers fill the public fields first, OnInitDialog carries them into the controls,
 * and OnOK writes the answers back through the caller's pointers. The OK button follows the length
 * of the main edit, by way of EN_CHANGE or an explicit call. With history on, the first dialog
 * loads its lists at the start and saves them on OK, while the second leaves its history to the
 * edit control.
 */
#include "components/services/pubfunc/TextReplaceDlg.h"
#include "platform/MessageBox.h"

namespace zovother {

// Built once and shared by all instances. OK starts disabled because the find box starts empty;
// OnInitDialog and OnCommand enable it when there is text.
const DialogTemplate& CTextReplaceDlg::Template() {
    static const DialogTemplate tpl = {
        IDD, "文本替换", 0, 0, 257, 182, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "宋体", 9,
        {
            {IDC_FIND_LABEL, "Static", "查找内容：", 5, 8, 44, 8, SS_LEFT},
            {IDC_FIND_HISTORY, "ComboBox", "", 50, 6, 202, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_FIND, "Edit", "", 5, 21, 247, 55,
             ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
            {IDC_REPLACE_LABEL, "Static", "替换为：", 5, 86, 44, 8, SS_LEFT},
            {IDC_REPLACE_HISTORY, "ComboBox", "", 50, 84, 202, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_REPLACEMENT, "Edit", "", 5, 99, 247, 55,
             ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
            // The case box is kept for its flag but never offered.
            {IDC_MATCH_CASE, "Button", "匹配大小写", 5, 164, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0, WS_VISIBLE},
            {IDOK, "Button", "确定", 145, 161, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDCANCEL, "Button", "取消", 202, 161, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CTextReplaceDlg::CTextReplaceDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

// The base call comes first, and the members are attached to their controls before anything uses
// them; the code below works through these members.
BOOL CTextReplaceDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_find.SubclassDlgItem(IDC_FIND, this);
    m_replacement.SubclassDlgItem(IDC_REPLACEMENT, this);
    m_findHistory.SubclassDlgItem(IDC_FIND_HISTORY, this);
    m_replaceHistory.SubclassDlgItem(IDC_REPLACE_HISTORY, this);
    m_matchCase.SubclassDlgItem(IDC_MATCH_CASE, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The dialog must not open itself again from its own edits.
    m_find.ShowReplaceMenu(FALSE);
    m_replacement.ShowReplaceMenu(FALSE);

    if (find && !find->IsEmpty()) {
        m_find.SetWindowText(*find);
        // Needed because a multiline edit sends no EN_CHANGE when its text is set by the program,
        // so OnCommand would not enable the button.
        m_ok.EnableWindow(TRUE);
    }
    // The pointer itself picks the mode: an empty replacement string still means replace mode.
    if (replacement) {
        SetTitle(caption ? caption : "文本替换");
        if (!replacement->IsEmpty())
            m_replacement.SetWindowText(*replacement);
    } else {
        SetTitle(caption ? caption : "文本查找");
        // Find mode: the find box takes the label's row and the room of the replacement part.
        CWnd* label = GetDlgItem(IDC_FIND_LABEL);
        CRect labelRect, editRect;
        label->GetWindowRect(&labelRect);
        ScreenToClient(&labelRect);
        m_find.GetWindowRect(&editRect);
        ScreenToClient(&editRect);
        int width = labelRect.Width() + editRect.Width() + 5;
        label->MoveWindow(labelRect.left, labelRect.top, width, labelRect.Height());
        m_find.MoveWindow(labelRect.left, labelRect.bottom + 10, width, editRect.Height());
        GetDlgItem(IDC_REPLACE_LABEL)->ShowWindow(SW_HIDE);
        m_replacement.ShowWindow(SW_HIDE);
        m_replaceHistory.ShowWindow(SW_HIDE);
    }
    m_matchCase.SetCheck(caseFlag);
    if (history) {
        // Both lists are loaded in find mode too, although the replacement box is hidden, so that
        // saving on OK does not lose the replacement entries.
        lists.Load(historyPath);
        // This prompt line takes index 0 of the combo box, so list entry n stands at index n + 1;
        // ChooseEntry counts on that.
        m_findHistory.AddString("（快速选择最近查找的信息）");
        for (const CString& entry : lists.finds)
            m_findHistory.AddString(entry);
        m_replaceHistory.AddString("（快速选择最近替换的信息）");
        for (const CString& entry : lists.replacements)
            m_replaceHistory.AddString(entry);
        m_findHistory.SetCurSel(0);
        m_replaceHistory.SetCurSel(0);
    } else {
        m_findHistory.ShowWindow(SW_HIDE);
        m_replaceHistory.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// Puts a history entry into its edit with real line breaks and sets the caret at the end. Combo
// index 1 is entries[0]; index 0 is the prompt line and -1 means no selection, and both are
// ignored.
void CTextReplaceDlg::ChooseEntry(CBaseComboBox& combo, const std::vector<CString>& entries, int editId) {
    int index = combo.GetCurSel();
    if (index <= 0 || index > int(entries.size()))
        return;
    CBaseScrollEdit& edit = editId == IDC_FIND ? m_find : m_replacement;
    CString text = CReplaceHistory::Unescape(entries[size_t(index) - 1]);
    edit.SetWindowText(text);
    edit.SetSel(text.GetLength(), text.GetLength());
    edit.SetFocus();
    // As at the start, setting the text of the multiline edit sends no EN_CHANGE. Stored entries
    // are never empty, so the button can be enabled without a look at the length.
    if (editId == IDC_FIND)
        m_ok.EnableWindow(TRUE);
}

// The low word of wParam is the control and the high word its notification; what is not handled
// here, OK and Cancel included, goes to the base class.
BOOL CTextReplaceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_FIND && code == EN_CHANGE) {
        m_ok.EnableWindow(m_find.GetWindowTextLength() > 0);
        return TRUE;
    }
    if (id == IDC_FIND_HISTORY && code == CBN_SELCHANGE) {
        ChooseEntry(m_findHistory, lists.finds, IDC_FIND);
        return TRUE;
    }
    if (id == IDC_REPLACE_HISTORY && code == CBN_SELCHANGE) {
        ChooseEntry(m_replaceHistory, lists.replacements, IDC_REPLACEMENT);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Checks the find text, then remembers and saves it, and closes last. Any early return keeps the
// dialog open.
void CTextReplaceDlg::OnOK() {
    CString typed;
    m_find.GetWindowText(typed);
    // Written ahead of the checks, so the caller's find string holds the typed text even when OK
    // is refused.
    if (find)
        *find = typed;
    if (typed.IsEmpty())
        return;
    // The check runs just when the caller gave a text to search. It precedes the history step, so
    // a text that was not found is not remembered.
    if (searchedText && searchedText->Find(typed) < 0) {
        MessageBox("搜索字符串未找到！", "提示信息", MB_ICONINFORMATION);
        m_find.SetSel(0, -1);
        m_find.SetFocus();
        return;
    }
    if (history)
        CReplaceHistory::Add(lists.finds, typed);
    // An empty replacement is valid and deletes the hits; Add ignores it, so it leaves no history
    // entry.
    if (replacement) {
        m_replacement.GetWindowText(*replacement);
        if (history)
            CReplaceHistory::Add(lists.replacements, *replacement);
    }
    caseFlag = m_matchCase.GetCheck();
    if (history)
        lists.Save(historyPath);
    EndDialog(IDOK);
}

const DialogTemplate& CTextModifyDlg::Template() {
    static const DialogTemplate tpl = {
        IDD, "文本修改对话框", 0, 0, 202, 52, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "宋体",
        9,
        {
            {IDC_LABEL, "Static", "修改文本：", 5, 10, 44, 8, SS_LEFT},
            {IDC_TEXT, "Edit", "", 50, 8, 145, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {IDOK, "Button", "确定", 88, 31, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDCANCEL, "Button", "取消", 145, 31, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CTextModifyDlg::CTextModifyDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

// Fills the line from the caller's fields. The order matters: the title is set before the history
// name is built from it, and the OK button is settled last, when the final text is in place.
BOOL CTextModifyDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_text.SubclassDlgItem(IDC_TEXT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    if (text && !text->IsEmpty())
        m_text.SetWindowText(*text);
    if (caption)
        SetTitle(caption);
    // A limit of 0 or less leaves the control's own limit. The limit binds typing and pasting; a
    // longer text set above is not cut.
    if (maxLength > 0)
        m_text.LimitText(maxLength);
    if (label)
        SetDlgItemText(IDC_LABEL, label);
    if (history) {
        // The history is the caption's and the label's; its newest entry replaces the caller's text.
        CString name;
        // Reads the title back instead of using caption, so a null caption gives the template's
        // title as the first half of the name.
        GetWindowText(name);
        name += label ? label : "修改文本";
        m_text.SetHistoryName(name, TRUE);
        // Without any entry the box starts empty, so with history on the caller's text is not
        // shown in this case either.
        if (m_text.History().empty())
            m_text.SetWindowText("");
    }
    m_ok.EnableWindow(m_text.GetWindowTextLength() > 0);
    return TRUE;
}

BOOL CTextModifyDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_TEXT && HIWORD(wParam) == EN_CHANGE) {
        m_ok.EnableWindow(m_text.GetWindowTextLength() > 0);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// The edit sees each message before normal handling; nothing is swallowed here, since the base
// call follows in every case.
BOOL CTextModifyDlg::PreTranslateMessage(MSG* msg) {
    m_text.FilterMouseMessage(msg);
    return CBaseDialog::PreTranslateMessage(msg);
}

// The result is stored before the history step and the closing, while the edit still exists. A
// null text pointer just skips the copy.
void CTextModifyDlg::OnOK() {
    if (text)
        m_text.GetWindowText(*text);
    if (history)
        m_text.AddHistory();
    EndDialog(IDOK);
}

}  // namespace zovother
