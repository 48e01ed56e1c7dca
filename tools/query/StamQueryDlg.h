#pragma once
#include "interfaces/IQuery.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/query/QueryResults.h"
#include "tools/query/QueryWindow.h"
#include "tools/query/StamAdvancedDlg.h"
#include "tools/query/StamCustomDlg.h"
#include <memory>
#include <vector>

class IZovGridCtrl;
class IConditionOrder;
class IConditionGraph;
class ICondition;

// The feature-string query (dialog 3000, function id 7): patterns of condition values over
// consecutive draws, from selected rows, a custom pattern or advanced condition sets.
class CStamQueryDlg final : public CQueryWindow {
public:
    enum : UINT {
        IDD = 3000,
        IDC_CUSTOM = 3045,
        IDC_ADVANCED = 3057,
        IDC_FOLLOW = 5049,
        IDC_RESET = 5048,
        IDC_HINT = 5032,
        IDC_GRID = 10002,
    };
    // Commands of the table's context menu.
    enum : UINT {
        CMD_COLUMN_ITEM = 55535,
        CMD_COMMON_SETTINGS = 0xFFFE,
        CMD_COLUMN_SETTINGS = 0xFFFF,
    };
    CStamQueryDlg(CWnd* parent, FunctionId id, IParse* parse);
    ~CStamQueryDlg() override;
    static const DialogTemplate& Template();
    static ComponentKey Key() { return StamQueryKey(); }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Refresh() override;
    void Rebuild();
    // The feature string of the selected rows under one item.
    void QueryByItem(WORD fcid, DWORD code);
    void OnCustomDone(WPARAM run);
    void OnAdvancedDone(WPARAM run);
    void OnOpenCustom();
    void OnOpenAdvanced();
    void OnReset();
    void OnFollow();
    void OnOptions();
    void OnExport();
    void UpdateInfo();
    // The context menu's entries as (command, text) for the clicked column; the "按其他条件"
    // popups are not listed.
    std::vector<std::pair<UINT, std::string>> MenuEntries(int column);
    void RunMenuCommand(UINT command);

    CQueryResults& Results() { return m_results; }
    IZovGridCtrl* Grid() { return m_grid; }
    CStamCustomDlg* Custom() { return m_custom.get(); }
    CStamAdvancedDlg* Advanced() { return m_advanced.get(); }
    DWORD QueryItem() const { return m_queryItem; }
    const CString& Description() const { return m_description; }
    int FirstConditionColumn() const { return m_firstConditionColumn; }
    IConditionOrder* ColumnOrder() { return m_columnOrder; }

private:
    // The "按其他条件" popups are commands of their own range, apart from dialog keys.
    enum : UINT { kOtherBase = 20000 };
    void ShowContextMenu(int column);
    CWnd* ShellWindow() const;
    void FinishQuery();
    void FillValues(ICondition* condition, DWORD code);

    IZovGridCtrl* m_grid = nullptr;
    IConditionOrder* m_columnOrder = nullptr;
    IConditionGraph* m_graph = nullptr;
    std::unique_ptr<CStamCustomDlg> m_custom;
    std::unique_ptr<CStamAdvancedDlg> m_advanced;
    CQueryResults m_results;
    int m_firstConditionColumn = 0;
    std::vector<int> m_drawValues;
    DWORD m_queryItem = 0;
    CString m_description;
    DWORD m_menuCodes[32] = {};
    std::vector<DWORD> m_otherCodes;
    std::vector<std::unique_ptr<CBaseMenu>> m_otherMenus;
    CBaseButton m_buttons[11];
};
