#pragma once
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/SkinBars.h"

// Multi-line skinned edit with two skinned scroll bars (children of its parent, ids 100 and 101,
// over its right and bottom edges) and a context menu whose "替换(&R)" opens the public
// find-and-replace for this edit.
class CBaseScrollEdit : public CBaseEdit {
public:
    enum { kVertBarId = 100, kHorzBarId = 101, kBar = 16 };
    enum : UINT {
        ID_UNDO = 0xE12B,
        ID_CUT = 0xE123,
        ID_COPY = 0xE122,
        ID_PASTE = 0xE125,
        ID_CLEAR = 0xE120,
        ID_SELECT_ALL = 0xE12A,
        ID_REPLACE = 0xE129
    };
    CBaseScrollEdit();
    ~CBaseScrollEdit() override;

    void SetWindowText(LPCTSTR text);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    // Whether the menu offers "替换(&R)" (on after construction).
    void ShowReplaceMenu(BOOL show) { m_bShowReplace = show; }
    BOOL m_bShowReplace = TRUE;

    // The save dialog for the edit's whole text, written byte for byte.
    void SaveToFile(const char* defaultName);
    static void SaveToFile(CWnd* edit, int reserved, const char* defaultName);
    // The open dialog (several files): each file's text, a number file's marker line dropped,
    // added to the edit with blank lines between. marker: the number files' first bytes.
    void ImportTextFiles(BOOL replace, const char* marker = nullptr);
    // Adds text: replaces the edit's text, or follows it after separator.
    void AddText(const char* text, BOOL replace, const char* separator);
    // Shows, places and fills the two bars from the edit's own scrolling.
    void UpdateScrollBars();
    CBaseScrollBar& GetVertBar() { return m_bars.Vert(); }
    // The menu's commands, as a click on them runs them.
    void RunCommand(UINT id);

protected:
    void PreSubclassWindow() override;
    void OnContextMenu(CWnd* wnd, CPoint screenPoint) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

private:
    void MakeBars();
    CSkinBarPair m_bars;
};
