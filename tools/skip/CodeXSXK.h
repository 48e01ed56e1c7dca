/*
 * Declares a co-occurrence window as a chain of owners: the ICodeXSXK object holds the dialog, the
 * dialog holds a vector of pages, and each page keeps two lists. Within a page the list argument,
 * 0 or 1, picks the entries, page number and grid that belong together, so the three arrays must
 * stay in step. Settings travel as XSXKPageSettings blocks: a page is built from one and hands its
 * own out through Settings().
 */
#pragma once
#include "interfaces/ISkip.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/skip/CoOccurrence.h"
#include <memory>
#include <string>
#include <vector>

class IZovGridCtrl;
class ICodeData;

// 1246 is WM_USER + 222, in the range Windows leaves to private messages, so the number has a
// meaning only for windows that know this enum.
enum : UINT { WM_XSXK_SAVESETTINGS = 1246 };

// Dialog 1029: the co-occurrence of the groups of one size, two lists.
class CCodeXSXKPage : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 1029,
        IDC_GRID_TOGETHER = 90001,
        IDC_GRID_RARE = 90002,
        IDC_HELP = 1172,
        IDC_TOGETHER_MIN = 1179,
        IDC_TOGETHER_MAX = 1180,
        IDC_RARE_MIN = 1181,
        IDC_RARE_MAX = 1182,
        IDC_FROM = 1184,
        IDC_TO = 1185,
        IDC_CLOSE = 1000,
    };
    // One list's control ids under common names, so the same code can serve both lists by picking
    // an element of kIds.
    struct ListIds {
        UINT first, next, previous, last, jump, edit, label, tally, send, sendAll, exportList, view;
    };
    static const ListIds kIds[2];
    CCodeXSXKPage(CWnd* container, int index, const XSXKPageSettings& settings);
    ~CCodeXSXKPage() override;
    static const DialogTemplate& Template();

    void LoadSettings();
    // 1 accepted, 0 refused with the message in error; what: 0 counts, 1 range, 2 both.
    int ReadSettings(int list, int what, std::string* error);
    bool Tally(int list);
    void ShowListPage(int list);
    void GoToPage(int list, int page);
    void SortList(int list, bool byCount);
    // The tickets holding every number of one of the groups.
    ICodeData* MakeTicketSet(const std::vector<std::vector<int>>& groups);
    void Send(int list, bool all);
    void View(int list);
    void Clear();
    const XSXKPageSettings& Settings() const { return m_settings; }
    // The list must be 0 or 1, as it indexes a two-element array directly. The reference is to the
    // page's own vector, so references to its elements do not outlive a refill.
    const std::vector<XSXKGroup>& Entries(int list) const { return m_entries[list]; }
    int CurrentPage(int list) const { return m_page[list]; }
    IZovGridCtrl* Grid(int list) { return m_grids[list]; }
    int GroupSize() const { return m_k; }
    // The first and last draw of the range; false when the range holds no draw.
    bool Range(int* first, int* last);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void UpdateButtons();
    void SaveSettings();
    void ShowMenu(int list);
    CWnd* m_container;
    int m_index, m_k;
    XSXKPageSettings m_settings;
    std::vector<XSXKGroup> m_entries[2];
    int m_page[2] = {0, 0};
    // Null until a grid is stored here. The grid type is only forward-declared in this header, so
    // code that calls a grid needs its full declaration.
    IZovGridCtrl* m_grids[2] = {nullptr, nullptr};
    CBaseComboBox m_from, m_to;
    // Held by pointer, so when the vector grows only the pointers move and each control object
    // keeps its address.
    std::vector<std::unique_ptr<CBaseButton>> m_buttons;
    std::vector<std::unique_ptr<CBaseEdit>> m_edits;
};

// Dialog 1028: one tab per group size.
class CCodeXSXKDlg : public CBaseChildDialog {
public:
    enum : UINT { IDD = 1028, IDC_TAB = 1121, IDC_EXIT = 1000 };
    explicit CCodeXSXKDlg(CWnd* parent);
    ~CCodeXSXKDlg() override;
    static const DialogTemplate& Template();
    // An index outside the vector gives null: with three pages, -1 and 3 both do. The dialog keeps
    // ownership of the page returned.
    CCodeXSXKPage* Page(int i) {
        return i >= 0 && i < int(m_pages.size()) ? m_pages[size_t(i)].get() : nullptr;
    }
    int PageCount() const { return int(m_pages.size()); }
    void ShowPage(int i);
    int CurrentPage() const { return m_current; }
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    CBaseTabCtrl m_tabs;
    CBaseButton m_exit;
    // Declared after the tab control and the exit button, so the pages are destroyed before both.
    std::vector<std::unique_ptr<CCodeXSXKPage>> m_pages;
    // The array is fixed, so an index into it must stay within 0 to 9 however many pages exist.
    XSXKPageSettings m_block[10] = {};
    int m_current = 0;
};

// The ICodeXSXK object.
class CCodeXSXK final : public ICodeXSXK {
public:
    ~CCodeXSXK() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent, FunctionId id, int subId) override;
    int Show(int nCmdShow) override;
    void Reserved() override {}
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void Refresh() override;
    // Null while no dialog exists. The pointer is borrowed: m_window still owns the dialog and
    // deletes it.
    CCodeXSXKDlg* Window() { return m_window.get(); }

private:
    std::unique_ptr<CCodeXSXKDlg> m_window;
    HWND m_parent = nullptr;
};
