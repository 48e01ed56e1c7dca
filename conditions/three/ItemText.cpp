/*
 * Turns typed text into the byte extras that items store, and reads pattern lists back. Each Parse
 * function lets the bound parser turn a copy of the text into numbers, then packs these into a
 * ZovAlloc buffer that passes to the caller. The parser set is one pointer shared by all three, so
 * it must be bound before the first parse. PatternAt decodes what ParsePatternExtra wrote.
 */
#include "conditions/three/ItemText.h"
#include <cstring>

namespace {
IItemTextParsers* g_parsers = nullptr;

int FlagsToExtra(const CUIntArray& flags, int size, BYTE** extra) {
    auto* map = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!map)
        return -1;
    for (int i = 0; i < size; ++i)
        map[i] = flags.GetAt(i) ? 1 : 0;
    *extra = map;
    return size;
}

int32_t ReadI32(const BYTE* p) {
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

void WriteI32(BYTE* p, int32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(uint32_t(v) >> (8 * i));
}
} // namespace

IItemTextParsers* ItemTextParsers() {
    return g_parsers;
}
// The pointer is borrowed, not owned: the object must outlive its use here. With null bound, a
// parse returns -1 and leaves the error text untouched.
void SetItemTextParsers(IItemTextParsers* parsers) {
    g_parsers = parsers;
}

int ParseDigitExtra(const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    if (!g_parsers)
        return -1;
    CString typed(text);
    CUIntArray flags;
    if (!g_parsers->ParseDigitFlags(&typed, &flags, 0, 9, error))
        return -1;
    return FlagsToExtra(flags, 10, extra);
}

int ParseNumberExtra(const char* text, int min, int max, BYTE** extra, CString* error) {
    *extra = nullptr;
    if (!g_parsers)
        return -1;
    CString typed(text);
    CUIntArray flags;
    if (!g_parsers->ParseNumberFlags(&typed, &flags, min, max, error))
        return -1;
    return FlagsToExtra(flags, 100, extra);
}

int ParsePatternExtra(const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    if (!g_parsers)
        return -1;
    CString typed(text);
    // Typing 035, a line break and 120 gives "035,120", which packs as count 2, then 35 and 120:
    // 12 bytes.
    typed.Replace("\r\n", ",");
    CString alphabet("0123456789");
    CUIntArray values;
    if (!g_parsers->ParseArrangementList(3, &alphabet, &typed, &values, error))
        return -1;
    int count = values.GetSize();
    auto* list = static_cast<BYTE*>(ZovAlloc(size_t(4 + 4 * count)));
    if (!list)
        return -1;
    WriteI32(list, count);
    for (int i = 0; i < count; ++i)
        WriteI32(list + 4 + 4 * i, int32_t(values.GetAt(i)));
    *extra = list;
    return 4 + 4 * count;
}

bool PatternAt(const BYTE* extra, DWORD extraLength, int i, int* value) {
    if (!extra || extraLength < 4 || i < 0)
        return false;
    int32_t count = ReadI32(extra);
    // Pattern 1 needs 4 + 4 * 2 = 12 bytes, so the stored count alone does not decide.
    if (i >= count || DWORD(4 + 4 * (i + 1)) > extraLength)
        return false;
    *value = ReadI32(extra + 4 + 4 * i);
    return true;
}
