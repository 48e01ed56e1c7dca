/*
 * Writes titles, counts, widths and texts straight into a layout record. The column setters check
 * their index against ColumnCapacity, which is 0 for a null record, so they need no null test of
 * their own.
 */
#include "engines/core/LayoutEdit.h"
#include <algorithm>
#include <cstdio>

namespace chartcore {

void SetLayoutTitle(LayoutRecord* record, const char* title) {
    if (record)
        std::snprintf(record->head.title, sizeof record->head.title, "%s", title);
}

int SetLayoutColumnCount(LayoutRecord* record, int count) {
    if (!record)
        return 0;
    // The 255 limit fits the uint8_t field; with 33 column records a request for 49 stores and
    // returns 33.
    count = std::clamp(count, 0, std::min(ColumnCapacity(record), 255));
    record->head.columnCount = uint8_t(count);
    return count;
}

void SetColumnFirstChars(LayoutRecord* record, int col, char caption, char label) {
    if (col < 0 || col >= ColumnCapacity(record))
        return;
    GridColumnRecord& c = record->columns[col];
    c.caption[0] = caption;
    c.label[0] = label;
}

void SetLayoutColumnWidth(LayoutRecord* record, int col, int width) {
    if (col >= 0 && col < ColumnCapacity(record))
        record->columns[col].width = int16_t(width);
}

void SetColumnTexts(LayoutRecord* record, int col, const char* caption, const char* label) {
    if (col < 0 || col >= ColumnCapacity(record))
        return;
    GridColumnRecord& c = record->columns[col];
    // A null text leaves its field as it is, while an empty one clears it.
    if (caption)
        std::snprintf(c.caption, sizeof c.caption, "%s", caption);
    if (label)
        std::snprintf(c.label, sizeof c.label, "%s", label);
}

void SetColumnLine(LayoutRecord* record, int col, int width) {
    // The line width is kept in the record's alignment field.
    if (col >= 0 && col < ColumnCapacity(record))
        record->columns[col].alignment = uint8_t(width);
}

} // namespace chartcore
