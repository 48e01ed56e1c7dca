#pragma once
#include "interfaces/ConditionRecords.h"
#include <cstring>
#include <vector>

// A ToleranceList laid out for n members: map entries 0..n (1 = that error count passes), the
// text, a NUL. Built from a text the map reads 255 at entry 0 until a validation refills it.
inline BYTE* BuildToleranceList(int n, const char* text, const std::vector<int>& values, size_t* length) {
    size_t textLength = std::strlen(text);
    *length = size_t(n) + textLength + 2;
    auto* list = static_cast<BYTE*>(ZovAlloc(*length));
    if (!list)
        return nullptr;
    list[0] = 255;
    for (int v : values)
        if (v >= 0 && v <= n)
            list[v] = 1;
    std::memcpy(list + n + 1, text, textLength + 1);
    return list;
}

// Refills entries 0..n from the parsed values.
inline void FillToleranceMap(BYTE* list, int n, const std::vector<int>& values) {
    std::memset(list, 0, size_t(n) + 1);
    for (int v : values)
        if (v >= 0 && v <= n)
            list[v] = 1;
}

// The highest error count the map allows, searched from n down; 0 when none.
inline int ToleranceMapMax(const BYTE* list, int n) {
    if (!list)
        return 0;
    for (int i = n; i >= 0; --i)
        if (list[i] == 1)
            return i;
    return 0;
}

inline const char* ToleranceListText(const BYTE* list, int n) {
    return list ? reinterpret_cast<const char*>(list + n + 1) : nullptr;
}
