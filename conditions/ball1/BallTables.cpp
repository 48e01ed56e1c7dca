/*
 * Builds the value tables the ball conditions hand out. The table builders allocate through
 * tri::NewTable, fill the rows with NumberRow or NamedRow, and only then store the pointer and
 * return the row count. A count of 0 means that the caller's pointer was left untouched, so the
 * count must be tested before the table is used.
 */
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "toolkit/condition/GbkText.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace ball {

void NumberRow(ValueItem* row, int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    row->value = value;
    gbk::CopyField(row->name, sizeof row->name, text);
    // Values outside 0 to 99 keep the short name and key the row came with, blank in a fresh
    // table.
    if (value >= 0 && value <= 99) {
        gbk::CopyField(row->shortName, sizeof row->shortName, text);
        // The copy carries no terminator, so it stops one byte short of the field and relies on
        // the zeroed row to end the text.
        const size_t n = std::min(std::strlen(text), sizeof row->key - 1);
        std::memcpy(row->key, text, n);
    }
}

int NumberRows(int first, int last, ValueItem** table) {
    if (!table || last < first)
        return 0;
    ValueItem* rows = tri::NewTable(last - first + 1);
    if (!rows)
        return 0;
    for (int v = first; v <= last; ++v)
        NumberRow(&rows[v - first], v);
    *table = rows;
    return last - first + 1;
}

void NamedRow(ValueItem* row, int value, const char* name, const char* shortName, const char* key) {
    row->value = value;
    gbk::CopyField(row->name, sizeof row->name, name);
    // Only a null pointer falls back to the name; an empty string is written as given.
    gbk::CopyField(row->shortName, sizeof row->shortName, shortName ? shortName : name);
    gbk::CopyField(row->key, sizeof row->key, key ? key : name);
}

int TwoClassRows(const char* word1, char key1, const char* word0, char key0, ValueItem** table) {
    ValueItem* rows = tri::NewTable(2);
    if (!rows)
        return 0;
    const char k1[2] = {key1, 0}, k0[2] = {key0, 0};
    NamedRow(&rows[0], 1, word1, word1, k1);
    NamedRow(&rows[1], 0, word0, word0, k0);
    *table = rows;
    return 2;
}

int ClassRows(int kind, ValueItem** table) {
    switch (kind) {
    case 1:
        return TwoClassRows("奇", 'J', "偶", 'O', table);
    case 2:
        return TwoClassRows("大", 'D', "小", 'X', table);
    case 3:
        return TwoClassRows("质", 'Z', "合", 'H', table);
    case 5: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        NamedRow(&rows[0], 2, "大", "大", "D");
        NamedRow(&rows[1], 1, "中", "中", "Z");
        NamedRow(&rows[2], 0, "小", "小", "X");
        *table = rows;
        return 3;
    }
    default:
        return 0;
    }
}

int PatternRows(int n, int base, const char* const* words, ValueItem** table) {
    int count = 1;
    for (int i = 0; i < n; ++i)
        count *= base;
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    for (int k = 0; k < count; ++k) {
        int digits[16] = {};
        int value = 0;
        // Digits are filled from the last place back, so digits[0] is the most significant. With n
        // = 3 and base = 2, row 5 gives 1, 0, 1 and the value 101. The array limits n to 16.
        for (int i = n - 1, rest = k; i >= 0; --i, rest /= base)
            digits[i] = rest % base;
        std::string name;
        for (int i = 0; i < n; ++i) {
            value = value * 10 + digits[i];
            name += words ? words[digits[i]] : std::string(1, char('0' + digits[i]));
        }
        // Keys run on past the digits: row 10 gets code 58, a colon.
        const char key[2] = {char((48 + k) & 0xFF), 0};
        NamedRow(&rows[k], value, name.c_str(), key, key);
    }
    *table = rows;
    return count;
}

int TripleRows(int n, ValueItem** table) {
    // The number of ways to split n into three counts: n = 3 gives 4 * 5 / 2 = 10 rows, from 300,
    // 210, 201 and 120 down to 003. The loops below must produce exactly this many.
    const int count = (n + 1) * (n + 2) / 2;
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    int r = 0;
    for (int a = n; a >= 0; --a)
        for (int b = n - a; b >= 0; --b) {
            const int c = n - a - b;
            char name[40];
            std::snprintf(name, sizeof name, "%d%d%d", a, b, c);
            const char key[2] = {char((48 + r) & 0xFF), 0};
            NamedRow(&rows[r], 100 * a + 10 * b + c, name, key, key);
            ++r;
        }
    *table = rows;
    return count;
}

} // namespace ball
