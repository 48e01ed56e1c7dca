#include "conditions/five/ListRows.h"
#include <cstdio>
#include <set>
#include <string>

namespace five {

void ListColumns(CBaseListCtrl* list, const char* const titles[], const int widths[], int count) {
    for (int c = 0; c < count; ++c) {
        list->InsertColumn(c, titles[c], LVCFMT_LEFT, widths[c]);
        list->SetSortType(c, c == 0                     ? CBaseListCtrl::SORT_NONE
                             : c == 1 || c >= count - 2 ? CBaseListCtrl::SORT_CHECK
                                                        : CBaseListCtrl::SORT_TEXT);
    }
}

void FillRowHead(CBaseListCtrl* list, int row, bool enabled, const char* namePattern) {
    char text[48];
    std::snprintf(text, sizeof text, "%d", row + 1);
    list->SetItemText(row, 0, text);
    list->SetCheck(row, 1, enabled ? TRUE : FALSE);
    // A modified row keeps its name.
    if (!list->GetItemText(row, 2).IsEmpty())
        return;
    std::set<std::string> taken;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (i != row)
            taken.insert(std::string(list->GetItemText(i, 2)));
    for (int k = row + 1;; ++k) {
        std::snprintf(text, sizeof text, namePattern, k);
        if (!taken.count(text))
            break;
    }
    list->SetItemText(row, 2, text);
}

} // namespace five
