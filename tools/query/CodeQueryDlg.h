/*
 * Declares a tabbed query dialog that keeps its grid, number input, condition filters and results
 * together as members. A caller such as CQueryComponent needs only the constructor, Template and
 * Key to build it, and asks for new content through Refresh. The accessors lend out the window's
 * own objects, so what they return must not be deleted or kept beyond the window's life.
 */
#pragma once
#include "interfaces/IQuery.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/query/QueryInputDlgs.h"
#include "tools/query/QueryResults.h"
#include "tools/query/QueryWindow.h"
#include <memory>

// Only pointers to these four types appear below, so forward declarations are enough here.
class IZovGridCtrl;
class IConditionOrder;
class IZovFilter;
class IZovConWnd;

// The number query window (dialog 3001, function id 6).
class CCodeQueryDlg final : public CQueryWindow {
public:
    enum : UINT {
        IDD = 3001,
        IDC_TAB = 3000,
        IDC_QUERY = 5040,
        IDC_CLOSE = 3010,
        IDC_BY_ISSUE = 3070,
        IDC_BY_DATE = 3071,
        IDC_ISSUE = 3026,
        IDC_YEAR = 3074,
        IDC_MONTH = 3075,
        IDC_DAY = 3076,
        IDC_FIXED = 3025,
        IDC_COMBO = 3027,
        IDC_FIXED_SET = 3028,
        IDC_COMBO_SET = 3029,
        IDC_GRID = 10001,
    };
    // CQueryComponent constructs its window type with these arguments in this order; a changed
    // signature breaks that template.
    CCodeQueryDlg(CWnd* parent, FunctionId id, IParse* parse);
    ~CCodeQueryDlg() override;
    // Static, like Key, because CQueryComponent calls both on the class rather than on a window
    // object.
    static const DialogTemplate& Template();
    static ComponentKey Key() { return CodeQueryKey(); }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The base class entry point forwards to Rebuild, so a refresh requested through the component
    // and a direct Rebuild call take the same path.
    void Refresh() override { Rebuild(); }
    void Rebuild();
    void OnQuery();
    void QueryByIssue();
    void QueryByDate();
    void QueryByCondition();
    void SelectTab(int tab);
    void EnableQuery(bool on);
    void FocusNumberInput();
    void UpdateNavigation();
    void OnFirst();
    void OnPrevious();
    void OnNext();
    void OnLast();
    void OnShowOmission();
    void OnOptions();
    void OnExport();

    CQueryResults& Results() { return m_results; }
    IZovGridCtrl* Grid() { return m_grid; }
    // A borrowed pointer: m_numberInput keeps ownership, and the result is null while no input
    // dialog is held.
    CQueryInputDlg* NumberInput() { return m_numberInput.get(); }
    IZovFilter* FixedFilter() { return m_fixedFilter; }
    int IssueWidth() const { return m_issueWidth; }

private:
    void ShowTabControls(int tab, bool show);
    void SetConditionQueryState();
    void Layout(int cx, int cy);

    IZovGridCtrl* m_grid = nullptr;
    IConditionOrder* m_order = nullptr;
    std::unique_ptr<CQueryInputDlg> m_numberInput;
    IZovFilter* m_fixedFilter = nullptr;
    IZovFilter* m_comboFilter = nullptr;
    IZovConWnd* m_fixedWindow = nullptr;
    IZovConWnd* m_comboWindow = nullptr;
    CQueryResults m_results;
    int m_issueWidth = 0;
    int m_tab = 0;
    CBaseTabCtrl m_tabCtrl;
    CBaseEdit m_issue;
    CBaseComboBox m_year, m_month, m_day;
    CBaseButton m_buttons[10];
    CBaseRadioButton m_radios[4];
};
