#pragma once
#include "platform/Controls.h"
#include <vector>

class CBaseHistoryEdit;

// The popup's list box: the entry under a moving mouse becomes the selection.
class CHistoryListBox : public CListBox {
protected:
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    CPoint m_last{-1, -1};
};

// The drop-down of a history edit: a borderless popup holding a list box (id 101) of the
// edit's matches. It is never activated; the edit keeps the focus.
class CBaseHistoryList : public CWnd {
public:
    enum { kListId = 101, kMaxRows = 16 };
    CBaseHistoryList();
    ~CBaseHistoryList() override;

    BOOL Create(CBaseHistoryEdit* edit, std::vector<CString>* matches);
    void ShowMatches();
    // 1 when the popup was hidden.
    int HandleKey(int key);
    void MoveSelection(BOOL down);
    void TakeSelection();
    void Reposition();
    int GetCurSel() const { return m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1; }
    int GetCount() const { return m_list.GetSafeHwnd() ? m_list.GetCount() : 0; }
    CListBox& GetListBox() { return m_list; }
    BOOL IsShown() const { return GetSafeHwnd() && IsWindowVisible(); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void Hide();
    CBaseHistoryEdit* m_edit = nullptr;
    std::vector<CString>* m_matches = nullptr;
    CHistoryListBox m_list;
    CFont m_font;
};
