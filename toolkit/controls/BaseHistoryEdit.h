#pragma once
#include "toolkit/controls/BaseEdit.h"
#include <memory>
#include <vector>

class CBaseHistoryList;

// Skinned edit that remembers what was entered in it: newest first, at most 50 entries, kept in
// "Temp\<name>.log" beside the program. A drop-down list under it offers the entries that begin
// with the typed text.
class CBaseHistoryEdit : public CBaseEdit {
public:
    enum { kLimit = 50 };
    CBaseHistoryEdit();
    ~CBaseHistoryEdit() override;

    void SetHistoryName(const char* name, BOOL fillText);
    // text, or the edit's text when null: an equal entry is removed, text becomes the newest.
    void AddHistory(const char* text = nullptr);
    CString GetHistoryItem(int index, BOOL all) const;
    // From the owner's pre-translation: a button press for another window hides the popup.
    void FilterMouseMessage(const MSG* msg);
    void LoadHistory();
    int BuildMatches();
    void SaveHistory();

    const CString& GetHistoryFile() const { return m_historyFile; }
    const std::vector<CString>& History() const { return m_history; }
    std::vector<CString>& Matches() { return m_matches; }
    CBaseHistoryList* GetPopup() const { return m_popup.get(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    void MakePopup();
    void ShowMatches();
    void OnHistoryDelete(int index);

    std::unique_ptr<CBaseHistoryList> m_popup;
    std::vector<CString> m_history;
    std::vector<CString> m_matches;
    CString m_historyFile;
};
