#pragma once
#include "interfaces/ConditionRecords.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include <cstdint>
#include <vector>

class IZovPubFunc;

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
// The typed-text parsers of the three-digit modules, through the public functions: digit flags
// min..max into a byte per flag; numbers min..max and ranges into a byte per number; a list of
// arrangements (ARRANGEMENT) or counts (COUNT_ARRANGEMENT) of width figures over alphabet, line
// breaks counting as separators, as a ListExtra of size bytes. The extra's length, or -1 with the
// parser's message in error (or noParser when there are no public functions).
int ParseFlagsExtra(IZovPubFunc* parsers, const char* noParser, const char* text, int min, int max,
                    BYTE** extra, CString* error);
int ParseNumbersExtra(IZovPubFunc* parsers, const char* noParser, const char* text, int min, int max,
                      BYTE** extra, CString* error);
// Numbers min..max and ranges in typed order, duplicates dropped, as a ListExtra of size bytes.
int ParseValueListExtra(IZovPubFunc* parsers, const char* noParser, const char* text, int min, int max,
                        int size, BYTE** extra, CString* error);
enum ListKind { ARRANGEMENT = 1, COUNT_ARRANGEMENT = 2 };
int ParseListExtra(IZovPubFunc* parsers, const char* noParser, ListKind kind, int width, const char* alphabet,
                   const char* text, int size, BYTE** extra, CString* error);

// Value names by class number of the class kinds 1 奇偶, 2 大小, 3 质合, 5 大中小; null for others.
const char* ClassValueNames(int kind);
// Index of the first item of the record with id, -1 when there is none.
int ItemIndex(const ConditionRecord& record, int id);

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
