#pragma once
#include "interfaces/IChartEngine.h"

namespace chartcore {

// Edits of the chart application's in-memory layout record. Every edit stays inside the column
// records the record carries (columnCapacity): a column past them is not written and a column
// count is never raised beyond them.
void SetLayoutTitle(LayoutRecord* record, const char* title);
// The count set, after clamping.
int SetLayoutColumnCount(LayoutRecord* record, int count);
// First characters of a column's caption and label; a NUL empties the text.
void SetColumnFirstChars(LayoutRecord* record, int col, char caption, char label);
void SetLayoutColumnWidth(LayoutRecord* record, int col, int width);
// Whole caption and label texts of a column, cut to their fields.
void SetColumnTexts(LayoutRecord* record, int col, const char* caption, const char* label);
// Width of the vertical line after a column: 1 normal, 2 thick.
void SetColumnLine(LayoutRecord* record, int col, int width);
// The column records behind the record: columnCapacity, or the column count of a record that
// does not say.
inline int ColumnCapacity(const LayoutRecord* record) {
    if (!record || !record->columns)
        return 0;
    return record->columnCapacity > 0 ? record->columnCapacity : record->head.columnCount;
}

} // namespace chartcore
