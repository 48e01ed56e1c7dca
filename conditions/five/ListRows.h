#pragma once
#include "toolkit/controls/BaseListCtrl.h"

// What the list dialogs of the module share in their list windows: seven columns (序号, the
// enabled check, 名称, two texts, 保留, 容错) and the first part of every row.
namespace five {

// The columns with their titles and widths; sorted by check state, as text, as text, as text,
// by check state, by check state (序号 not at all).
void ListColumns(CBaseListCtrl* list, const char* const titles[7], const int widths[7]);
// Row number, enabled check and, for a row without a name yet, the first pattern name ("%d")
// from the row's own number upwards that no other row carries.
void FillRowHead(CBaseListCtrl* list, int row, bool enabled, const char* namePattern);

} // namespace five
