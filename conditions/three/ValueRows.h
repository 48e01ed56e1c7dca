#pragma once
#include "interfaces/ConditionRecords.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

// Value-table rows of this module's conditions: the short name is the name, the key one letter
// or empty.
inline ValueItem* NewValueTable(int rows) {
    return static_cast<ValueItem*>(ZovAlloc(sizeof(ValueItem) * size_t(rows)));
}

// Copies text into a field, cut to the field and NUL-terminated. Short names hold one
// two-byte character or two digits.
template <size_t N> void CopyValueField(char (&field)[N], const char* text) {
    size_t n = std::min(std::strlen(text), N - 1);
    std::memcpy(field, text, n);
    field[n] = 0;
}

inline void FillValueRow(ValueItem* row, int value, const char* name, const char* key) {
    row->value = value;
    CopyValueField(row->name, name);
    CopyValueField(row->shortName, name);
    CopyValueField(row->key, key);
}

// Rows 0..rows-1 holding first, first + 1, ... named with "%d".
inline ValueItem* NumberValueTable(int rows, int first) {
    ValueItem* table = NewValueTable(rows);
    char name[16];
    for (int i = 0; table && i < rows; ++i) {
        std::snprintf(name, sizeof name, "%d", first + i);
        FillValueRow(&table[i], first + i, name, "");
    }
    return table;
}
