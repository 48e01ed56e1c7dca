/*
 * Supplies the tree pane's control ids, finds a chart's item in the tree and fills the bottom pane
 * with explanation lines. The details pane comes up in stages: Create makes the window,
 * WM_SHELL_NOTIFY then has SetUp attach the list, and until that has happened resizing and filling
 * leave the list alone.
 */
#include "apps/charts/ChartPanes.h"
#include "apps/charts/ChartFiles.h"
#include "apps/charts/Resources.h"
#include "interfaces/IConfig.h"
#include "interfaces/Messages.h"
#include "platform/Profile.h"
#include "platform/TreeCtrl.h"

namespace vezad {

CNavigatorBar::Ids TreePaneIds() {
    CNavigatorBar::Ids ids;
    ids.templateId = IDD_TREE_PANE;
    ids.tree = IDC_CHART_TREE;
    ids.list = IDC_OPTION_LIST;
    ids.toggle = IDC_FOLD_BUTTON;
    ids.cursor = IDC_HAND_CURSOR;
    ids.createWidth = 179;
    return ids;
}

BOOL SelectChartItem(CTreeCtrl& tree, int* chartId) {
    if (*chartId == 0)
        return FALSE;
    // Takes the first item of the first group and gives up when that group is empty; the id found
    // goes back through chartId.
    if (*chartId == -1) {
        HTREEITEM group = tree.GetChildItem(tree.GetRootItem());
        HTREEITEM first = group ? tree.GetChildItem(group) : nullptr;
        if (!first)
            return FALSE;
        tree.Expand(group, TVE_EXPAND);
        tree.SelectItem(first);
        tree.SetFocus();
        *chartId = int(tree.GetItemData(first));
        return TRUE;
    }
    // Only third-level items are compared, by the low 32 bits of their item data; an id that is
    // not in the tree leaves the selection as it was.
    for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root))
        for (HTREEITEM group = tree.GetChildItem(root); group; group = tree.GetNextSiblingItem(group))
            for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item))
                if (uint32_t(tree.GetItemData(item)) == uint32_t(*chartId)) {
                    tree.Expand(group, TVE_EXPAND);
                    tree.SelectItem(item);
                    tree.SetFocus();
                    return TRUE;
                }
    return FALSE;
}

} // namespace vezad

using namespace vezad;

BOOL CDetailsPane::Create(CWnd* parent) {
    return CDialogBar::Create(parent, IDD_DETAILS_PANE, CBRS_BOTTOM, IDD_DETAILS_PANE);
}

// Asks for far more width than a frame has, so the bar spans it; only the height is a real
// measure.
CSize CDetailsPane::CalcFixedLayout(BOOL, BOOL) {
    return CSize(32767, height);
}

void CDetailsPane::SetUp() {
    // A repeated notification must not subclass the list again or add a second column.
    if (m_setUp)
        return;
    m_setUp = true;
    m_list.SubclassDlgItem(IDC_DETAILS_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    CRect client;
    GetClientRect(&client);
    m_list.InsertColumn(0, "图表中相关符号的详细信息说明", LVCFMT_LEFT,
                        std::max(0, int(client.Width()) - 20));
}

LRESULT CDetailsPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHELL_NOTIFY) {
        SetUp();
        return 0;
    }
    return CDialogBar::WindowProc(message, wParam, lParam);
}

void CDetailsPane::OnSize(UINT type, int cx, int cy) {
    CDialogBar::OnSize(type, cx, cy);
    if (!m_list.GetSafeHwnd())
        return;
    m_list.MoveWindow(0, 0, cx, cy);
    m_list.SetColumnWidth(0, std::max(0, cx - 20));
}

BOOL CDetailsPane::FillDetails(uint32_t chartId, IConfig* config, const char* settingsFile) {
    if (!m_list.GetSafeHwnd())
        return FALSE;
    m_list.DeleteAllItems();
    const int n = config ? config->GetValue(100, nullptr, 0) : 0;
    for (int i = 0; i < n; ++i) {
        char line[257] = {};
        config->GetValue(101 + i, line, 256);
        m_list.InsertItem(i, line);
    }
    const CString section = ChartSection(chartId);
    const int d = int(GetPrivateProfileInt(section, "DetailsCount", 0, settingsFile));
    // Moves on only for non-empty texts, so a missing key leaves no blank row: with n = 2 and
    // Details1 empty, Details2 lands in row 2.
    int at = n;
    for (int k = 1; k <= d; ++k) {
        char key[24], line[256] = {};
        std::snprintf(key, sizeof key, "Details%d", k);
        GetPrivateProfileString(section, key, "", line, sizeof line, settingsFile);
        if (*line)
            m_list.InsertItem(at++, line);
    }
    return n + d > 0;
}
