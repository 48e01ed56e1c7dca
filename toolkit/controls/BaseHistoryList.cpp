#include "toolkit/controls/BaseHistoryList.h"
#include "platform/Input.h"
#include "toolkit/controls/BaseHistoryEdit.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>

void CHistoryListBox::OnMouseMove(UINT, CPoint point) {
    // Only a real move onto an entry that is not selected yet; the move goes no further.
    if (point == m_last)
        return;
    m_last = point;
    BOOL outside = TRUE;
    const UINT index = ItemFromPoint(point, outside);
    if (!outside && int(index) != GetCurSel())
        SetCurSel(int(index));
}

CBaseHistoryList::CBaseHistoryList() {}

CBaseHistoryList::~CBaseHistoryList() {
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CBaseHistoryList::Create(CBaseHistoryEdit* edit, std::vector<CString>* matches) {
    m_edit = edit;
    m_matches = matches;
    AfxRegisterWndClass("BaseHistoryList");
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "BaseHistoryList", "", WS_POPUP | WS_BORDER,
                  CRect(0, 0, 100, 100), nullptr, 0))
        return FALSE;
    if (edit)
        SetOwner(edit);
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                       CRect(0, 1, 100, 99), this, kListId))
        return FALSE;
    m_list.SetFont(&m_font);
    return TRUE;
}

void CBaseHistoryList::Hide() {
    ShowWindow(SW_HIDE);
}

void CBaseHistoryList::ShowMatches() {
    if (!GetSafeHwnd() || !m_matches)
        return;
    m_list.ResetContent();
    for (const CString& m : *m_matches)
        m_list.AddString(m);
    if (m_matches->empty()) {
        Hide();
        return;
    }
    Reposition();
    ShowWindow(SW_SHOWNOACTIVATE);
}

int CBaseHistoryList::HandleKey(int key) {
    if (!IsShown())
        return 0;
    switch (key) {
    case VK_RETURN:
        if (GetCurSel() < 0)
            return 0;
        TakeSelection();
        return 1;
    case VK_ESCAPE:
        Hide();
        return 1;
    case VK_DELETE: {
        const int sel = GetCurSel();
        if (sel < 0)
            return 0;
        m_list.DeleteString(UINT(sel));
        if (m_edit)
            m_edit->SendMessage(WM_HISTORY_DELETE, WPARAM(sel), 0);
        const int count = m_list.GetCount();
        if (count == 0) {
            Hide();
            return 1;
        }
        m_list.SetCurSel(std::min(sel, count - 1));
        Reposition();
        return 0;
    }
    default:
        return 0;
    }
}

void CBaseHistoryList::MoveSelection(BOOL down) {
    const int count = GetCount();
    if (count == 0)
        return;
    const int sel = GetCurSel();
    int next;
    if (sel < 0)
        next = down ? 0 : count - 1;
    else
        next = down ? (sel + 1 < count ? sel + 1 : -1) : sel - 1;
    m_list.SetCurSel(next);
}

void CBaseHistoryList::TakeSelection() {
    if (!m_edit)
        return;
    m_edit->SetFocus();
    const int sel = GetCurSel();
    if (sel < 0)
        return;
    CString text;
    m_list.GetText(sel, text);
    m_edit->SetWindowText(text);
    m_edit->SetSel(text.GetLength(), text.GetLength());
    Hide();
}

void CBaseHistoryList::Reposition() {
    const int count = GetCount();
    if (count == 0 || !m_edit)
        return;
    CRect r;
    m_edit->GetWindowRect(&r);
    const int height = r.Height();
    r.top = r.bottom;
    r.OffsetRect(3, 0);
    int rows = count;
    if (count > kMaxRows) {
        r.right += 14;
        rows = kMaxRows;
    }
    const int itemHeight = std::max(1, m_list.GetItemHeight(0));
    r.bottom = r.top + rows * itemHeight + 2;
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    if (r.bottom > work.bottom)
        r.OffsetRect(0, -(r.Height() + 20));
    (void)height;
    MoveWindow(&r, TRUE);
    CRect client;
    GetClientRect(&client);
    m_list.MoveWindow(0, 1, client.Width(), std::max(0, client.Height() - 2), TRUE);
}

BOOL CBaseHistoryList::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A click on an entry takes it; keyboard moves only select.
    if (LOWORD(wParam) == kListId &&
        (HIWORD(wParam) == LBN_DBLCLK || (HIWORD(wParam) == LBN_SELCHANGE && GetKeyState(VK_LBUTTON) < 0))) {
        TakeSelection();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CBaseHistoryList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE)
        return 3; // MA_NOACTIVATE: the edit keeps the focus
    return CWnd::WindowProc(message, wParam, lParam);
}
