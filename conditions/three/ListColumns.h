#pragma once
#include "platform/CString.h"

class CBaseListCtrl;

// What the list windows of the three-digit dialogs share.
namespace tri {

// A column of a list window: heading, width in pixels, sort kind (0: none set).
struct ListColumn {
    const char* heading;
    int width;
    int sort;
};
void SetUpColumns(CBaseListCtrl* list, const ListColumn* columns, int count);
// The name column of row: kept when set, else prefix and the smallest number from row + 1
// upward that no row of the list carries as its name.
void NameRow(CBaseListCtrl* list, int row, int column, const char* prefix);

} // namespace tri
