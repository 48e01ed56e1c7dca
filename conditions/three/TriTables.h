#pragma once
#include "interfaces/ConditionRecords.h"
#include "platform/Collections.h"
#include <cstdint>
#include <vector>

// Value tables, parsed extras and value marks shared by the module's classes.
namespace tri {

// A zeroed table of count rows (ZovAlloc; the caller frees it through FreeValueTable).
ValueItem* NewTable(int count);
// One row; shortName and key default to the name and its first byte.
void SetRow(ValueItem* row, int value, const char* name, const char* shortName = nullptr, char key = 0);
// Rows 0..last named "%d"; the count.
int NumberRows(int last, ValueItem** table);
// Every triple a, b, c of counts adding up to n, named "%d%d%d", valued as that decimal,
// keyed by the row's index digit; a then b descending, or ascending.
int TripleRows(int n, bool descending, ValueItem** table);
// 3^n rows: row v is v in base 3 padded to n digits, valued as those digits in decimal, named
// by words[digit] (or the digits themselves with null words), keyed 'A' + v and '#' for row 26.
int Base3Rows(int n, const char* const words[3], ValueItem** table);

// Extras written from parser output: one byte per flag; or a count followed by the values,
// each of size bytes (1, 2 or 4). The extra's length, -1 when it cannot be allocated.
int FlagsExtra(const CUIntArray& flags, BYTE** extra);
int ListExtra(const CUIntArray& values, int size, BYTE** extra);
// Is value among the values of a ListExtra of that size? Reads no further than length.
bool ListHas(const BYTE* extra, DWORD length, int size, int value);
// Is byte index of the buffer 1?
inline bool ByteSet(const BYTE* bytes, DWORD length, int index) {
    return bytes && index >= 0 && DWORD(index) < length && bytes[index] == 1;
}

// Marks of the distinct values an extraction met, offset by first (values first..).
class ValueMarks {
public:
    ValueMarks(int first, int count) : m_first(first), m_marks(size_t(count), false) {}
    void Mark(int value) {
        if (value >= m_first && value - m_first < int(m_marks.size()))
            m_marks[size_t(value - m_first)] = true;
    }
    // The marked values ascending.
    void AppendTo(CDWordArray* out) const;

private:
    int m_first;
    std::vector<bool> m_marks;
};

} // namespace tri
