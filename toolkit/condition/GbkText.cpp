/*
 * Measures GBK characters and cuts texts without splitting one. CopyField relies on FitLength,
 * which steps by CharLength.
 */
#include "toolkit/condition/GbkText.h"
#include <cstring>

namespace gbk {

static bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

size_t CharLength(const char* s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    if (!IsLead(p[0]) || p[1] == 0)
        return 1;
    if (p[1] >= 0x30 && p[1] <= 0x39) {
        // The order of the tests keeps reads within the text: a terminator at p[2] is no lead
        // byte, so p[3] is not touched.
        if (IsLead(p[2]) && p[3] >= 0x30 && p[3] <= 0x39)
            return 4;
        return 1;
    }
    return 2;
}

size_t FitLength(const char* s, size_t maxBytes) {
    size_t n = 0;
    while (s[n]) {
        size_t c = CharLength(s + n);
        // Two two-byte characters with maxBytes 3 give 2.
        if (n + c > maxBytes)
            break;
        n += c;
    }
    return n;
}

void CopyField(char* dst, size_t dstSize, const char* s) {
    if (dstSize == 0)
        return;
    std::memset(dst, 0, dstSize);
    if (!s)
        return;
    std::memcpy(dst, s, FitLength(s, dstSize - 1));
}

}  // namespace gbk
