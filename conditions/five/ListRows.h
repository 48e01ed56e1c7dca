#pragma once
#include "toolkit/controls/BaseListCtrl.h"

// What the list dialogs of the module share in their list windows: seven columns (序号, the
// enabled check, 名称, two texts, 保留, 容错) and the first part of every row.
namespace five {

// The count columns with their titles and widths: 序号 (not sorted), the enabled check, texts,
// and 保留 and 容错 last (sorted by check state).
void ListColumns(CBaseListCtrl* list, const char* const titles[], const int widths[], int count = 7);
// Row number, enabled check and, for a row without a name yet, the first pattern name ("%d")
// from the row's own number upwards that no other row carries.
void FillRowHead(CBaseListCtrl* list, int row, bool enabled, const char* namePattern);

} // namespace five
