#include "toolkit/controls/BaseHistoryEdit.h"
#include "platform/Input.h"
#include "toolkit/controls/BaseHistoryList.h"
#include "toolkit/controls/HistoryFile.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>

CBaseHistoryEdit::CBaseHistoryEdit() {}

CBaseHistoryEdit::~CBaseHistoryEdit() {
    if (m_popup && m_popup->GetSafeHwnd())
        m_popup->DestroyWindow();
}

void CBaseHistoryEdit::MakePopup() {
    if (m_popup)
        return;
    auto popup = std::make_unique<CBaseHistoryList>();
    // Without a popup the edit still works, only without the drop-down.
    if (popup->Create(this, &m_matches))
        m_popup = std::move(popup);
}

void CBaseHistoryEdit::PreSubclassWindow() {
    CBaseEdit::PreSubclassWindow();
    MakePopup();
}

int CBaseHistoryEdit::OnCreate(LPCREATESTRUCT cs) {
    int r = CBaseEdit::OnCreate(cs);
    MakePopup();
    return r;
}

void CBaseHistoryEdit::OnDestroy() {
    if (m_popup && m_popup->GetSafeHwnd())
        m_popup->DestroyWindow();
    m_popup.reset();
    CBaseEdit::OnDestroy();
}

void CBaseHistoryEdit::SetHistoryName(const char* name, BOOL fillText) {
    m_historyFile = historyfile::PathFor(name);
    LoadHistory();
    BuildMatches();
    if (fillText && !m_history.empty() && GetSafeHwnd())
        SetWindowText(m_history.front());
}

void CBaseHistoryEdit::AddHistory(const char* text) {
    CString entry;
    if (text)
        entry = text;
    else if (GetSafeHwnd())
        GetWindowText(entry);
    if (m_historyFile.IsEmpty() || entry.IsEmpty())
        return;
    m_history.erase(std::remove(m_history.begin(), m_history.end(), entry), m_history.end());
    m_history.insert(m_history.begin(), entry);
    if (m_history.size() > size_t(kLimit))
        m_history.resize(size_t(kLimit));
    SaveHistory();
}

CString CBaseHistoryEdit::GetHistoryItem(int index, BOOL all) const {
    const auto& list = all ? m_history : m_matches;
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : CString();
}

void CBaseHistoryEdit::FilterMouseMessage(const MSG* msg) {
    if (!msg || !m_popup || m_historyFile.IsEmpty())
        return;
    switch (msg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case 0x00A1:
    case 0x00A4:
    case 0x00A7: // the same presses in the non-client area
        break;
    default:
        return;
    }
    if (msg->hwnd == GetSafeHwnd() || msg->hwnd == m_popup->GetSafeHwnd() ||
        ::IsChild(m_popup->GetSafeHwnd(), msg->hwnd))
        return;
    if (m_popup->IsShown())
        m_popup->ShowWindow(SW_HIDE);
}

void CBaseHistoryEdit::LoadHistory() {
    if (m_historyFile.IsEmpty())
        return;
    m_history = historyfile::Read(m_historyFile, size_t(kLimit));
}

static bool StartsWithNoCase(const CString& entry, const CString& text) {
    if (entry.GetLength() <= text.GetLength())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned char a = (unsigned char)entry[i], b = (unsigned char)text[i];
        if (a >= 'a' && a <= 'z')
            a = (unsigned char)(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = (unsigned char)(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

int CBaseHistoryEdit::BuildMatches() {
    m_matches.clear();
    if (m_historyFile.IsEmpty())
        return 0;
    CString text;
    if (GetSafeHwnd())
        GetWindowText(text);
    for (const CString& entry : m_history)
        if (text.IsEmpty() || StartsWithNoCase(entry, text))
            m_matches.push_back(entry);
    return int(m_matches.size());
}

void CBaseHistoryEdit::SaveHistory() {
    if (m_historyFile.IsEmpty())
        return;
    historyfile::Write(m_historyFile, m_history);
}

void CBaseHistoryEdit::ShowMatches() {
    if (m_popup)
        m_popup->ShowMatches();
}

void CBaseHistoryEdit::OnHistoryDelete(int index) {
    if (index < 0 || size_t(index) >= m_matches.size())
        return;
    const CString entry = m_matches[size_t(index)];
    // The entry with equal text, searched from the oldest end.
    for (auto it = m_history.rbegin(); it != m_history.rend(); ++it)
        if (*it == entry) {
            m_history.erase(std::next(it).base());
            break;
        }
    m_matches.erase(m_matches.begin() + index);
    SaveHistory();
}

LRESULT CBaseHistoryEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HISTORY_DELETE) {
        OnHistoryDelete(int(wParam));
        return 0;
    }
    return CBaseEdit::WindowProc(message, wParam, lParam);
}

BOOL CBaseHistoryEdit::PreTranslateMessage(MSG* msg) {
    // Keys pass the popup first; the key itself still reaches the edit.
    if (msg && msg->message == WM_KEYDOWN && m_popup)
        m_popup->HandleKey(int(msg->wParam));
    return CBaseEdit::PreTranslateMessage(msg);
}

BOOL CBaseHistoryEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && GetFocus() == this &&
        !m_historyFile.IsEmpty()) {
        BuildMatches();
        ShowMatches();
    }
    return CBaseEdit::OnChildNotify(message, wParam, lParam, result);
}

void CBaseHistoryEdit::OnLButtonDown(UINT flags, CPoint point) {
    const bool focused = GetFocus() == this;
    CBaseEdit::OnLButtonDown(flags, point);
    if (focused)
        ShowMatches();
}

void CBaseHistoryEdit::OnLButtonDblClk(UINT flags, CPoint point) {
    CBaseEdit::OnLButtonDblClk(flags, point);
    ShowMatches();
}

void CBaseHistoryEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_UP || ch == VK_DOWN) {
        if (m_popup && m_popup->IsShown())
            m_popup->MoveSelection(ch == VK_DOWN);
        else
            ShowMatches();
    }
    CBaseEdit::OnKeyDown(ch, repeat, flags);
}

void CBaseHistoryEdit::OnKillFocus(CWnd* newWnd) {
    CBaseEdit::OnKillFocus(newWnd);
    if (m_popup && m_popup->IsShown() && newWnd != m_popup.get() && !(newWnd && m_popup->IsChild(newWnd)))
        m_popup->ShowWindow(SW_HIDE);
}
