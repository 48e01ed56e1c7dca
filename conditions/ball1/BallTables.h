#pragma once
#include "interfaces/ConditionRecords.h"

// Value tables of the ball conditions (rows zeroed first, ZovAlloc; freed by FreeValueTable).
namespace ball {

// A numeric row: named "%d", the short name the text (values up to 99) and the text written
// again from the key byte on, so the key is its first character.
void NumberRow(ValueItem* row, int value);
// Rows first..last; the count (0 when last < first).
int NumberRows(int first, int last, ValueItem** table);
// A row with the name, short name and key given (short name and key default to the name).
void NamedRow(ValueItem* row, int value, const char* name, const char* shortName = nullptr,
              const char* key = nullptr);
// Two class rows (1, then 0) named by word1 / word0 with their keys.
int TwoClassRows(const char* word1, char key1, const char* word0, char key0, ValueItem** table);
// The class rows of kind 1 奇/偶 (J, O), 2 大/小 (D, X), 3 质/合 (Z, H) — class 1 first — and 5
// 大/中/小 (D, Z, X, values 2, 1, 0); 0 rows for other kinds.
int ClassRows(int kind, ValueItem** table);
// base^n rows, row k valued as the base-b digits of k read as decimal; named by the digits padded
// to n, each digit replaced by words[digit] (or kept with null words); short name and key the
// character of code 48 + k (low 8 bits).
int PatternRows(int n, int base, const char* const* words, ValueItem** table);
// The class-count triples (a, b, c), a + b + c = n, a then b then c from n down: valued 100a +
// 10b + c, named "%d%d%d", short name and key the character 48 + row index.
int TripleRows(int n, ValueItem** table);

} // namespace ball
