#pragma once
#include "platform/TreeCtrl.h"
#include <cstdint>

namespace chartcore {

// One item of an engine's chart tree: its text and chart id.
struct ChartItem {
    const char* text;
    uint32_t id;
};

// Root, folder and chart items with the images every engine's tree uses (0; 1/1; 2/3).
HTREEITEM InsertRoot(CTreeCtrl* tree, const char* text);
HTREEITEM InsertFolder(CTreeCtrl* tree, HTREEITEM root, const ChartItem& folder);
void InsertCharts(CTreeCtrl* tree, HTREEITEM folder, const ChartItem* charts, int count);

} // namespace chartcore
