#pragma once
#include "platform/Gbk.h"
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Writes a message into a caller's error buffer of size bytes (nothing when it is null or has
// no room), cut at a character boundary so that no half of a double-byte character is left.
inline void SetError(char* errorText, int size, const char* text) {
    if (!errorText || size <= 0)
        return;
    const size_t room = size_t(size) - 1, length = std::strlen(text);
    size_t n = 0;
    while (n < length) {
        const size_t step = size_t(GbkCharLen(text + n, length - n));
        if (n + step > room)
            break;
        n += step;
    }
    std::memcpy(errorText, text, n);
    errorText[n] = 0;
}

// The buffer the engine's operations may assume when no size is given.
constexpr int kErrorTextSize = 256;

// SetError of a formatted message.
inline void SetErrorF(char* errorText, int size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
inline void SetErrorF(char* errorText, int size, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    SetError(errorText, size, text);
}
