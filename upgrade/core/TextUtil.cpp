// Text helpers the check list needs, apart from the digest and file code, so that a program
// reading a check list (the host, for its pending upgrade) links neither libcrypto nor minizip.
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Signature.h"
#include <cstdarg>
#include <cstdio>

bool IsSha256Text(const char* text) {
    if (!text)
        return false;
    int n = 0;
    for (; text[n]; ++n)
        if (!((text[n] >= '0' && text[n] <= '9') || (text[n] >= 'a' && text[n] <= 'f')) || n >= 64)
            return false;
    return n == 64;
}

std::string FormatText(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}
