#pragma once
#include "interfaces/IQuery.h"
#include "toolkit/controls/BaseButton.h"
#include "tools/query/QueryCore.h"
#include "tools/query/QueryWindow.h"
#include <vector>

class IZovGridCtrl;
class IConditionOrder;

// The vertical-repeat statistics (dialog 3004, function id 5): the chosen items' values per draw,
// their repeats of the previous draw's value and the repeat omissions.
class CVertStatDlg final : public CQueryWindow {
public:
    enum : UINT {
        IDD = 3004,
        IDC_OPTIONS = 5046,
        IDC_EXPORT = 5047,
        IDC_CLOSE = 5048,
        IDC_GRID = 10003,
    };
    CVertStatDlg(CWnd* parent, FunctionId id, IParse* parse);
    static const DialogTemplate& Template();
    static ComponentKey Key() { return VertStatKey(); }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void Refresh() override { BuildTable(); }

    void BuildTable();
    void OnOptions();
    void OnExport();

    IZovGridCtrl* Grid() { return m_grid; }
    IConditionOrder* Order() { return m_order; }
    const std::vector<query::RepeatStats>& Stats() const { return m_stats; }
    // Components made by the last build (items of one FCID in a row share one).
    int ComponentsMade() const { return m_componentsMade; }

private:
    IZovGridCtrl* m_grid = nullptr;
    IConditionOrder* m_order = nullptr;
    std::vector<query::RepeatStats> m_stats;
    int m_componentsMade = 0;
    CBaseButton m_buttons[3];
};
