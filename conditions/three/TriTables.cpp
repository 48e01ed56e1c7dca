/*
 * Builds value tables and packs typed input into byte blocks that conditions can store and search.
 * Tables and blocks come from ZovAlloc and pass to the caller through an output pointer, which is
 * written only on success. Table builders return 0 on failed allocation, whereas the block
 * builders return -1, since an empty block is a valid result. The Parse functions chain a host
 * parser to FlagsExtra or ListExtra, and ListHas reads back the layout that ListExtra writes.
 */
#include "conditions/three/TriTables.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace tri {

ValueItem* NewTable(int count) {
    return static_cast<ValueItem*>(ZovAlloc(sizeof(ValueItem) * size_t(count)));
}

void SetRow(ValueItem* row, int value, const char* name, const char* shortName, char key) {
    row->value = value;
    gbk::CopyField(row->name, sizeof row->name, name);
    gbk::CopyField(row->shortName, sizeof row->shortName, shortName ? shortName : name);
    row->key[0] = key ? key : name[0];
}

int NumberRows(int last, ValueItem** table) {
    ValueItem* rows = NewTable(last + 1);
    if (!rows)
        return 0;
    for (int v = 0; v <= last; ++v) {
        char text[12];
        std::snprintf(text, sizeof text, "%d", v);
        SetRow(&rows[v], v, text);
    }
    *table = rows;
    return last + 1;
}

int TripleRows(int n, bool descending, ValueItem** table) {
    // The number of ways to split n into three ordered counts: n = 3 gives 4 * 5 / 2 = 10 rows.
    int count = (n + 1) * (n + 2) / 2;
    ValueItem* rows = NewTable(count);
    if (!rows)
        return 0;
    int r = 0;
    for (int i = 0; i <= n; ++i) {
        int a = descending ? n - i : i;
        // b may use only what a leaves over, and c takes the rest, so each triple adds up to n.
        // Descending with n = 3 gives 300, 210, 201, 120 and so on; ascending starts 003, 012,
        // 021.
        for (int j = 0; j <= n - a; ++j) {
            int b = descending ? n - a - j : j;
            int c = n - a - b;
            char name[32], key[4];
            std::snprintf(name, sizeof name, "%d%d%d", a, b, c);
            // The digit starts again at 0 from row 10, so keys are unique only up to ten rows. It
            // serves as the short name too.
            std::snprintf(key, sizeof key, "%d", r % 10);
            SetRow(&rows[r], a * 100 + b * 10 + c, name, key, key[0]);
            ++r;
        }
    }
    *table = rows;
    return count;
}

int Base3Rows(int n, const char* const words[3], ValueItem** table) {
    int count = 1;
    for (int i = 0; i < n; ++i)
        count *= 3;
    ValueItem* rows = NewTable(count);
    if (!rows)
        return 0;
    for (int v = 0; v < count; ++v) {
        std::string name;
        // Digits are taken from the highest place down. For n = 3 and v = 5 the scales 9, 3, 1
        // give 0, 1, 2: the value is 12, while the name keeps its leading zero as 012.
        int value = 0, rest = v, scale = count / 3;
        for (int i = 0; i < n; ++i, scale /= 3) {
            int digit = rest / scale;
            rest %= scale;
            value = value * 10 + digit;
            name += words ? words[digit] : std::string(1, char('0' + digit));
        }
        // Row 26 would fall just past 'Z', so it gets '#' instead.
        char key[2] = {v == 26 ? '#' : char('A' + v), 0};
        SetRow(&rows[v], value, name.c_str(), key, key[0]);
    }
    *table = rows;
    return count;
}

// Any nonzero flag is stored as exactly 1, the one value ByteSet accepts as set.
int FlagsExtra(const CUIntArray& flags, BYTE** extra) {
    int n = flags.GetSize();
    auto* bytes = static_cast<BYTE*>(ZovAlloc(size_t(n)));
    if (!bytes)
        return -1;
    for (int i = 0; i < n; ++i)
        bytes[i] = flags.GetAt(i) ? 1 : 0;
    *extra = bytes;
    return n;
}

int ListExtra(const CUIntArray& values, int size, BYTE** extra) {
    int n = values.GetSize();
    // One more slot than values, for the leading count: three values of 2 bytes take 8 bytes.
    int length = size * (n + 1);
    auto* bytes = static_cast<BYTE*>(ZovAlloc(size_t(length)));
    if (!bytes)
        return -1;
    auto put = [&](int index, uint32_t v) {
        // Low byte first, whatever the platform's order. Only size bytes are kept, so with size 1
        // both the count and the values must stay within 0 to 255.
        for (int b = 0; b < size; ++b)
            bytes[index * size + b] = BYTE(v >> (8 * b));
    };
    put(0, uint32_t(n));
    for (int i = 0; i < n; ++i)
        put(i + 1, values.GetAt(i));
    *extra = bytes;
    return length;
}

bool ListHas(const BYTE* extra, DWORD length, int size, int value) {
    if (!extra || length < DWORD(size))
        return false;
    auto get = [&](DWORD index) {
        uint32_t v = 0;
        for (int b = 0; b < size; ++b)
            v |= uint32_t(extra[index * DWORD(size) + DWORD(b)]) << (8 * b);
        return v;
    };
    DWORD n = get(0);
    // Whole slots left after the count: 7 bytes of size 2 leave room for 2 values. A larger stored
    // count is cut to this, which keeps the loop inside the buffer.
    DWORD room = length / DWORD(size) - 1;
    if (n > room)
        n = room;
    // Compared in 64 bits so that a negative value never equals a large unsigned one, such as -1
    // and 0xFFFFFFFF.
    for (DWORD i = 1; i <= n; ++i)
        if (int64_t(get(i)) == int64_t(value))
            return true;
    return false;
}

void ValueMarks::AppendTo(CDWordArray* out) const {
    for (size_t i = 0; i < m_marks.size(); ++i)
        if (m_marks[i])
            out->Add(DWORD(m_first + int(i)));
}

namespace {

// Returns its argument so that callers can test it in the same condition and stop before calling a
// null parser.
IZovPubFunc* ParsersOr(IZovPubFunc* parsers, const char* noParser, CString* error) {
    if (!parsers)
        *error = noParser;
    return parsers;
}

} // namespace

int ParseFlagsExtra(IZovPubFunc* parsers, const char* noParser, const char* text, int min, int max,
                    BYTE** extra, CString* error) {
    CString message;
    // The caller may pass no error string; the local one then receives the message and is dropped.
    CString* err = error ? error : &message;
    // A local copy, because the parser takes the text by pointer and may rewrite it.
    CString typed(text ? text : "");
    CUIntArray flags;
    if (!ParsersOr(parsers, noParser, err) || !parsers->ParseDigitFlags(&typed, &flags, min, max, err))
        return -1;
    return FlagsExtra(flags, extra);
}

int ParseNumbersExtra(IZovPubFunc* parsers, const char* noParser, const char* text, int min, int max,
                      BYTE** extra, CString* error) {
    CString message;
    CString* err = error ? error : &message;
    CString typed(text ? text : "");
    CUIntArray flags;
    if (!ParsersOr(parsers, noParser, err) || !parsers->ParseNumberFlags(&typed, &flags, min, max, err))
        return -1;
    return FlagsExtra(flags, extra);
}

// Unlike the flag versions this keeps the values themselves: 5 and 8 with size 1 are stored as 2,
// 5, 8.
int ParseValueListExtra(IZovPubFunc* parsers, const char* noParser, const char* text, int min, int max,
                        int size, BYTE** extra, CString* error) {
    CString message;
    CString* err = error ? error : &message;
    CString typed(text ? text : "");
    CUIntArray values;
    if (!ParsersOr(parsers, noParser, err) ||
        !parsers->ParseNumberList(&typed, &values, UINT(min), UINT(max), err))
        return -1;
    return ListExtra(values, size, extra);
}

int ParseListExtra(IZovPubFunc* parsers, const char* noParser, ListKind kind, int width, const char* alphabet,
                   const char* text, int size, BYTE** extra, CString* error) {
    CString message;
    CString* err = error ? error : &message;
    if (!ParsersOr(parsers, noParser, err))
        return -1;
    CString typed(text ? text : "");
    // Must come before parsing, so that groups typed on separate lines are separated by commas.
    typed.Replace("\r\n", ",");
    CString letters(alphabet);
    CUIntArray list;
    // Any kind other than ARRANGEMENT is parsed as counts.
    BOOL ok = kind == ARRANGEMENT ? parsers->ParseArrangementList(width, &letters, &typed, &list, err)
                                  : parsers->ParseCountArrangement(width, &letters, &typed, &list, err);
    return ok ? ListExtra(list, size, extra) : -1;
}

// The position in the comma-separated list is the class number, so for kind 1 the name 偶 belongs
// to 0 and 奇 to 1.
const char* ClassValueNames(int kind) {
    switch (kind) {
    case 1:
        return "偶,奇";
    case 2:
        return "小,大";
    case 3:
        return "合,质";
    case 5:
        return "小,中,大";
    default:
        return nullptr;
    }
}

int ItemIndex(const ConditionRecord& record, int id) {
    for (int i = 0; record.items && i < record.header.subCount; ++i)
        if (record.items[i].id == id)
            return i;
    return -1;
}

} // namespace tri
