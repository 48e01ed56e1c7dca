#pragma once
#include "platform/Frame.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseNavigatorBar.h"
#include <cstdint>

class IConfig;
class CTreeCtrl;

namespace vezad {
// The chart tree pane's template and controls.
CNavigatorBar::Ids TreePaneIds();
// Finds and selects a chart on the third level of the tree (root, group, chart); -1 selects the
// first chart and answers its id. Selecting sends the tree's selection change.
BOOL SelectChartItem(CTreeCtrl& tree, int* chartId);
} // namespace vezad

// The details pane at the bottom of the chart frame: the explanation lines of the chosen chart,
// first those its engine published, then the fixed lines of the chart settings file.
class CDetailsPane : public CDialogBar {
public:
    BOOL Create(CWnd* parent);
    // TRUE when it listed at least one line.
    BOOL FillDetails(uint32_t chartId, IConfig* config, const char* settingsFile);
    CBaseListCtrl& List() { return m_list; }
    int height = 100;
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void SetUp();
    CBaseListCtrl m_list;
    bool m_setUp = false;
};
