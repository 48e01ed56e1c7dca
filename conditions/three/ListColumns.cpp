/*
 * Fills list windows from column tables and gives unnamed rows a free numbered name.
 */
#include "conditions/three/ListColumns.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <cstdio>

namespace tri {

void SetUpColumns(CBaseListCtrl* list, const ListColumn* columns, int count) {
    for (int i = 0; i < count; ++i) {
        list->InsertColumn(i, columns[i].heading, LVCFMT_LEFT, columns[i].width);
        if (columns[i].sort)
            list->SetSortType(i, BYTE(columns[i].sort));
    }
}

void NameRow(CBaseListCtrl* list, int row, int column, const char* prefix) {
    if (!list->GetItemText(row, column).IsEmpty())
        return;
    // For row 2 the search starts at number 3 and moves to 4 if some row has that name. A free
    // number turns up because the rows are finite, provided the prefix leaves room for it in 63
    // characters.
    for (int n = row + 1;; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%d", prefix, n);
        bool taken = false;
        for (int r = 0; r < list->GetItemCount() && !taken; ++r)
            taken = list->GetItemText(r, column) == CString(name);
        if (!taken) {
            list->SetItemText(row, column, name);
            return;
        }
    }
}

} // namespace tri
