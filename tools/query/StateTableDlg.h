/*
 * Holds a 0/1 state per draw and the figures derived from them, which the grid, the labels and the
 * details window share. ResetStates sizes the states, ComputeStates fills them from the current
 * tab's filter and DrawGrid displays them; the order matters, as the later steps take their length
 * from the vector.
 */
#pragma once
#include "interfaces/IQuery.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/query/QueryCore.h"
#include "tools/query/QueryWindow.h"
#include <vector>

class IZovGridCtrl;
class IZovConWnd;

// The state table (dialog 3032, function id 9): per draw whether it met a condition set, laid out
// column by column, with the omission figures of the set.
class CStateTableDlg final : public CQueryWindow {
public:
    enum : UINT {
        IDD = 3032,
        IDC_ANALYSE = 3004,
        IDC_DETAILS = 3072,
        IDC_EXPORT = 3163,
        IDC_CLOSE = 3000,
        // CheckRadioButton gets the range from this id to IDC_SHOW_NUMBERS, so this one must stay
        // the lower.
        IDC_SHOW_OMISSION = 3091,
        IDC_SHOW_NUMBERS = 3092,
        IDC_TAB = 3164,
        IDC_FIGURES1 = 3162,
        IDC_FIGURES2 = 3042,
        IDC_FIGURES3 = 3041,
        IDC_GRID = 10008,
    };
    CStateTableDlg(CWnd* parent, FunctionId id, IParse* parse);
    static const DialogTemplate& Template();
    static ComponentKey Key() { return StateTableKey(); }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void Refresh() override;

    void OnAnalyse();
    void OnDetails();
    void OnExport();
    void ResetStates();
    void ComputeStates();
    void DrawGrid();

    IZovGridCtrl* Grid() { return m_grid; }
    // Treats any tab other than 0 as the second one. The result is null if that window wasn't
    // created or is already released.
    IZovConWnd* ConditionWindow(int tab) { return tab == 0 ? m_fixedWnd : m_comboWnd; }
    std::vector<uint8_t>& States() { return m_states; }
    const query::StateFigures& Figures() const { return m_figures; }
    int CurrentTab() const { return m_tab; }
    void SelectTab(int tab);

private:
    IZovGridCtrl* m_grid = nullptr;
    IZovConWnd* m_fixedWnd = nullptr;
    IZovConWnd* m_comboWnd = nullptr;
    query::StateFigures m_figures;
    // Indexed by draw; 1 means the draw met the conditions.
    std::vector<uint8_t> m_states;
    // Changed by SelectTab alone, so it still names the old tab while a switch is under way.
    int m_tab = 0;
    CBaseTabCtrl m_tabCtrl;
    CBaseButton m_buttons[4];
    CBaseRadioButton m_radios[2];
};
