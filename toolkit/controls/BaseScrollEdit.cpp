/*
 * Runs a multi-line edit whose two scroll bars are separate windows under the same parent.
 * UpdateScrollBars is the centre: it reads the line count, font height and first visible line from
 * the edit, then sets the bars' range, position and place, so code here that changes the text,
 * size or position ends by calling it. Scrolling comes back from the bars through OnVScroll and
 * OnHScroll, which move the text. Imported files are joined into one text that passes through
 * AddText, and menu choices run in RunCommand.
 */
#include "toolkit/controls/BaseScrollEdit.h"
#include "platform/CommonDialogs.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/ModuleState.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/TextFiles.h"
#include <algorithm>

namespace {
const char kTextFilter[] = "文本文件(*.txt)|*.txt||";

// Takes carriage returns and line feeds off the end and stops at the first other character:
// "a\r\n\r\n" becomes "a", and a text of nothing but breaks becomes empty.
void TrimTrailingBreaks(CString& text) {
    while (!text.IsEmpty() && (text[text.GetLength() - 1] == '\r' || text[text.GetLength() - 1] == '\n'))
        text = text.Left(text.GetLength() - 1);
}
} // namespace

CBaseScrollEdit::CBaseScrollEdit() {}

CBaseScrollEdit::~CBaseScrollEdit() {}

void CBaseScrollEdit::PreSubclassWindow() {
    CBaseEdit::PreSubclassWindow();
    MakeBars();
}

void CBaseScrollEdit::MakeBars() {
    CWnd* parent = GetParent();
    // The bars are children of the parent, so they cannot be made without one; a second call
    // leaves the existing pair alone.
    if (!parent || m_bars.IsMade())
        return;
    m_bars.Create(parent, this, kVertBarId, kHorzBarId, (GetStyle() & WS_HSCROLL) != 0, false);
    UpdateScrollBars();
}

void CBaseScrollEdit::OnDestroy() {
    // The bar windows belong to the parent and would outlive the edit if they were not destroyed
    // here.
    m_bars.Destroy();
    CBaseEdit::OnDestroy();
}

void CBaseScrollEdit::UpdateScrollBars() {
    if (!m_bars.IsMade() || !GetSafeHwnd())
        return;
    CWnd* parent = GetParent();
    CRect r;
    GetWindowRect(&r);
    parent->ScreenToClient(&r);
    const bool horz = m_bars.Horz().GetSafeHwnd() != nullptr;
    // The bars take their room from the text's area, so no line runs under them.
    const CSize area = SetScrollBarRoom(kBar, horz ? kBar : -1);
    // Lines: the whole text against the lines that fit.
    const int lines = std::max(1, GetLineCount());
    // Without a DC tm stays zero, and the line height below falls back to 14.
    CDC* dc = GetDC();
    TEXTMETRIC tm{};
    if (dc) {
        CFont* old = dc->SelectObject(GetFont());
        dc->GetTextMetrics(&tm);
        dc->SelectObject(old);
        ReleaseDC(dc);
    }
    const int lineHeight = std::max<int>(1, tm.tmHeight ? tm.tmHeight : 14);
    const int page = std::max(1, int(area.cy) / lineHeight);
    // The range counts lines from 0. A text area 140 high with 14-pixel lines shows 10 of them; 25
    // lines then give the range 0 to 24 with page 10, and the bar is enabled because 25 > 10.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, lines - 1, UINT(page), GetFirstVisibleLine(), 0};
    m_bars.Vert().SetScrollInfo(&info, TRUE);
    const bool needed = lines > page;
    m_bars.Vert().EnableScrollBar(needed && IsWindowEnabled());
    const int border = CSkinBarPair::Border(this, area, kBar);
    // The bars lie over the edit as its siblings, so they go to the top of the z-order and are
    // shown or hidden to match it. The corner where they would meet stays free: at height 200 and
    // border 1 the vertical bar is 182 high beside a horizontal one, otherwise 198.
    m_bars.Vert().SetWindowPos(&wndTop, r.right - border - kBar, r.top + border, kBar,
                               r.Height() - 2 * border - (horz ? kBar : 0),
                               SWP_NOACTIVATE | (IsWindowVisible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (horz)
        m_bars.Horz().SetWindowPos(&wndTop, r.left + border, r.bottom - border - kBar,
                                   r.Width() - 2 * border - kBar, kBar,
                                   SWP_NOACTIVATE | (IsWindowVisible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CBaseScrollEdit::SetWindowText(LPCTSTR text) {
    // A multi-line edit sends no EN_CHANGE for text set this way, so the bars have to be refreshed
    // explicitly.
    CWnd::SetWindowText(text);
    UpdateScrollBars();
}

void CBaseScrollEdit::SetSel(int start, int end, BOOL noScroll) {
    CEdit::SetSel(start, end, noScroll);
    if (!noScroll)
        SendMessage(EM_SCROLLCARET, 0, 0);
    UpdateScrollBars();
}

void CBaseScrollEdit::OnSize(UINT type, int cx, int cy) {
    CBaseEdit::OnSize(type, cx, cy);
    UpdateScrollBars();
}

void CBaseScrollEdit::OnMove(int x, int y) {
    CBaseEdit::OnMove(x, y);
    // The bars do not travel with the edit, being the parent's children, and must be placed again.
    UpdateScrollBars();
}

void CBaseScrollEdit::OnShowWindow(BOOL show, UINT status) {
    CBaseEdit::OnShowWindow(show, status);
    m_bars.Show(show);
}

void CBaseScrollEdit::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    const int first = GetFirstVisibleLine();
    int target = first;
    // Codes for which ScrollTarget gives no target line are left to the base class.
    if (!CSkinBarPair::ScrollTarget(code, pos, first, 1, int(m_bars.Vert().GetPage()), target)) {
        CBaseEdit::OnVScroll(code, pos, bar);
        return;
    }
    target = std::clamp(target, 0, std::max(0, GetLineCount() - 1));
    if (target != first)
        LineScroll(target - first, 0);
    // The edit may stop short of the target, so the bar gets the line that really came to the top.
    m_bars.Vert().SetScrollPos(GetFirstVisibleLine(), TRUE);
}

// Horizontal steps are in characters, 1 for an arrow and 8 for a page; other codes, thumb drags
// among them, go to the base.
void CBaseScrollEdit::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    switch (code) {
    case SB_LINELEFT:
        LineScroll(0, -1);
        break;
    case SB_LINERIGHT:
        LineScroll(0, 1);
        break;
    case SB_PAGELEFT:
        LineScroll(0, -8);
        break;
    case SB_PAGERIGHT:
        LineScroll(0, 8);
        break;
    default:
        CBaseEdit::OnHScroll(code, pos, bar);
        return;
    }
}

BOOL CBaseScrollEdit::OnMouseWheel(UINT flags, short delta, CPoint screenPoint) {
    BOOL r = CBaseEdit::OnMouseWheel(flags, delta, screenPoint);
    UpdateScrollBars();
    return r;
}

// Picks up the edit's own notifications as they are reflected from the parent, so typing and
// keyboard scrolling move the thumb too; the base still decides the result.
BOOL CBaseScrollEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND &&
        (HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == EN_VSCROLL || HIWORD(wParam) == EN_UPDATE))
        UpdateScrollBars();
    return CBaseEdit::OnChildNotify(message, wParam, lParam, result);
}

void CBaseScrollEdit::OnContextMenu(CWnd*, CPoint screenPoint) {
    CBaseMenu menu;
    menu.CreatePopupMenu();
    const bool readOnly = (GetStyle() & ES_READONLY) != 0;
    int start = 0, end = 0;
    GetSel(start, end);
    // Equal ends mean an empty selection, which greys cut, copy and delete. A read-only edit greys
    // the entries that would change the text.
    const UINT hasSel = start != end ? MF_ENABLED : MF_GRAYED;
    menu.AppendMenu(CanUndo() && !readOnly ? MF_ENABLED : MF_GRAYED, ID_UNDO, "撤销(&U)");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(readOnly ? MF_GRAYED : hasSel, ID_CUT, "剪切(&T)");
    menu.AppendMenu(hasSel, ID_COPY, "复制(&C)");
    menu.AppendMenu(readOnly ? MF_GRAYED : MF_ENABLED, ID_PASTE, "粘贴(&P)");
    menu.AppendMenu(readOnly ? MF_GRAYED : hasSel, ID_CLEAR, "删除(&D)");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(GetWindowTextLength() ? MF_ENABLED : MF_GRAYED, ID_SELECT_ALL, "全选(&A)");
    if (m_bShowReplace)
        menu.AppendMenu(readOnly ? MF_GRAYED : MF_ENABLED, ID_REPLACE, "替换(&R)");
    menu.MakeOwnerDraw();
    // Both coordinates are -1 when the menu is asked for from the keyboard; it then opens at the
    // edit's top left corner.
    if (screenPoint.x == -1 && screenPoint.y == -1) {
        CRect r;
        GetWindowRect(&r);
        screenPoint = r.TopLeft();
    }
    // TPM_RETURNCMD hands the choice back instead of sending WM_COMMAND, so the menu is gone
    // before the command runs; 0 means nothing was chosen.
    const UINT id = UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x,
                                             screenPoint.y, this));
    menu.DestroyMenu();
    if (id)
        RunCommand(id);
}

void CBaseScrollEdit::RunCommand(UINT id) {
    switch (id) {
    case ID_UNDO:
        Undo();
        break;
    case ID_CUT:
        Cut();
        break;
    case ID_COPY:
        Copy();
        break;
    case ID_PASTE:
        Paste();
        break;
    case ID_CLEAR:
        Clear();
        break;
    case ID_SELECT_ALL:
        CEdit::SetSel(0, -1);
        break;
    case ID_REPLACE:
        toolkit::ReplaceInEdit(this);
        break;
    default:
        return;
    }
    UpdateScrollBars();
}

void CBaseScrollEdit::SaveToFile(const char* defaultName) {
    SaveToFile(this, 0, defaultName);
}

void CBaseScrollEdit::SaveToFile(CWnd* edit, int, const char* defaultName) {
    if (!edit || !edit->GetSafeHwnd())
        return;
    CFileDialog dialog(FALSE, "txt", defaultName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFilter, edit);
    if (dialog.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    CString text;
    edit->GetWindowText(text);
    // A file that cannot be created is skipped without a message.
    textfiles::WriteAll(dialog.GetPathName(), std::string(text.GetString(), size_t(text.GetLength())));
}

void CBaseScrollEdit::ImportTextFiles(BOOL replace, const char* marker) {
    CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                       kTextFilter, this);
    if (dialog.DoModal() != IDOK)
        return; // a cancelled dialog adds nothing
    // A null or empty marker turns the number file check off. With a 4-byte marker a match drops
    // 14 bytes (4 + 8 + 2), or the whole file if it is shorter.
    const std::string mark = marker ? marker : "";
    CString collected;
    for (void* pos = dialog.GetStartPosition(); pos;) {
        std::string bytes;
        if (!textfiles::ReadAll(dialog.GetNextPathName(pos), bytes))
            continue;
        // A number file starts with its marker, 8 digits and CR LF.
        if (!mark.empty() && bytes.compare(0, mark.size(), mark) == 0)
            bytes.erase(0, std::min(bytes.size(), mark.size() + 10));
        collected += CString(bytes.c_str());
        collected += "\r\n\r\n";
    }
    // Drops the breaks after the last file, so files "A" and "B" give "A\r\n\r\nB".
    TrimTrailingBreaks(collected);
    AddText(collected, replace, "\r\n\r\n");
}

void CBaseScrollEdit::AddText(const char* text, BOOL replace, const char* separator) {
    CWaitCursor wait;
    // Breaks at the start of the new text and at the end of the current one are dropped, so the
    // separator alone sets the distance: "one\r\n" and "\r\ntwo" with separator "\r\n" give
    // "one\r\ntwo", with the caret at 5, where the new part starts.
    CString add = text ? text : "";
    while (!add.IsEmpty() && (add[0] == '\r' || add[0] == '\n'))
        add = add.Mid(1);
    if (replace) {
        // The base class versions are called here, so the bars are refreshed once, at the end.
        CWnd::SetWindowText(add);
        CEdit::SetSel(0, 0);
    } else {
        CString current;
        GetWindowText(current);
        int caret = 0;
        if (!current.IsEmpty()) {
            TrimTrailingBreaks(current);
            current += separator ? separator : "";
        }
        caret = current.GetLength();
        CWnd::SetWindowText(current + add);
        CEdit::SetSel(caret, caret);
    }
    Invalidate(FALSE);
    SendMessage(EM_SCROLLCARET, 0, 0);
    SetFocus();
    UpdateScrollBars();
}
