/*
 * Builds a chart tree from the top down, as each level needs the handle of its parent, and keeps
 * the id in the item data.
 */
#include "engines/core/ChartTree.h"

namespace chartcore {

HTREEITEM InsertRoot(CTreeCtrl* tree, const char* text) {
    HTREEITEM root = tree->InsertItem(text, 0, 0);
    // Item data 0 marks the root, which has no chart id of its own.
    tree->SetItemData(root, 0);
    return root;
}

HTREEITEM InsertFolder(CTreeCtrl* tree, HTREEITEM root, const ChartItem& folder) {
    HTREEITEM item = tree->InsertItem(folder.text, 1, 1, root);
    tree->SetItemData(item, folder.id);
    return item;
}

void InsertCharts(CTreeCtrl* tree, HTREEITEM folder, const ChartItem* charts, int count) {
    for (int i = 0; i < count; ++i) {
        HTREEITEM item = tree->InsertItem(charts[i].text, 2, 3, folder);
        tree->SetItemData(item, charts[i].id);
    }
}

} // namespace chartcore
