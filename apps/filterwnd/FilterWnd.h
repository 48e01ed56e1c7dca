#pragma once
#include "apps/filterwnd/TextPages.h"
#include "interfaces/IFilterWnd.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <cstdint>

class ICodeData;
class IMakeCodeWnd;
class IZovConWnd;
class IGridCtrlWnd;
class IConditionOrder;
class CFilterWnd;

// Page codes: left 1-4 (fixed, combined, editor, number count), right 11-13 (result, recycle,
// temp area); 0 keeps the tab's selection.
enum : int {
    FILTER_PAGE_FIXED = 1,
    FILTER_PAGE_COMBINED = 2,
    FILTER_PAGE_EDITOR = 3,
    FILTER_PAGE_COUNT = 4,
    FILTER_PAGE_RESULT = 11,
    FILTER_PAGE_RECYCLE = 12,
    FILTER_PAGE_TEMP = 13,
};

// The filter main window (dialog 5000).
class CFilterDlg : public CBaseChildDialog {
public:
    enum : UINT { IDD = 5000, IDC_LEFT_TAB = 5000, IDC_RIGHT_TAB = 5001 };
    CFilterDlg(CFilterWnd* owner, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void ShowLeftPage(int code);
    void ShowRightPage(int code);
    int LeftPage();
    int RightPage();
    // The reduce loop over the result set with the conditions' engine: 1 done, 0 refused.
    int RunFilter(IZovConWnd* conditions);
    void RunCurrentFilter();
    void Layout();
    // Whether a reduce loop of this window is running.
    bool Reducing() const { return m_reducing; }

    ICodeData* resultSet = nullptr;
    ICodeData* recycleSet = nullptr;
    IMakeCodeWnd* makeCode = nullptr;
    IZovConWnd* fixedConditions = nullptr;
    IZovConWnd* combinedConditions = nullptr;
    IGridCtrlWnd* resultGrid = nullptr;
    IGridCtrlWnd* recycleGrid = nullptr;
    IConditionOrder* columnOrder = nullptr;
    CEditorCodeDlg editor;
    CEditorSimpDlg countPage;
    CEditorSimpDlg tempPage;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    LRESULT OnNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam);
    CFilterWnd* m_owner;
    CBaseTabCtrl m_left, m_right;
    bool m_reducing = false;
};

// The IFilterWnd component: function window 1 of the picking frame.
class CFilterWnd final : public IFilterWnd {
public:
    ~CFilterWnd() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent, FunctionId id, int subId) override;
    int Show(int nCmdShow) override;
    void Reserved() override {}
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void Refresh() override;
    void* GetPane(int which) override;
    CWnd* GetPage(int which) override;
    int GetEditorText(int which, CString* out) override;

    CFilterDlg* Window() { return m_window; }
    uint32_t OwnLottery() const { return m_lotteryId; }

private:
    HWND m_parent = nullptr;
    CFilterDlg* m_window = nullptr;
    BOOL m_resultPublished = FALSE;
    uint32_t m_lotteryId = 0; // the lottery current at the first Initialize
};
