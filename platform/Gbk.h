#pragma once
#include "platform/Types.h"
#include <string>
#include <string_view>

class QString;

// Texts inside the suite are GBK bytes; the OS, Qt and files named on disk speak UTF-8.
// These conversions are the only crossing. GB18030 is used on both sides: it decodes every GBK
// text unchanged and can encode any character a user may type, so nothing is lost on the way in.
// Bytes that are not valid GBK decode to U+FFFD; characters without a GBK form encode as '?'.

PLATFORM_API std::string GbkToUtf8(std::string_view gbk);
PLATFORM_API std::string Utf8ToGbk(std::string_view utf8);
PLATFORM_API QString GbkToQString(std::string_view gbk);
PLATFORM_API std::string QStringToGbk(const QString& text);

// Length in bytes of the GBK character starting at p, given n bytes remain (n >= 1):
// 1 for a single byte, 2 for a lead byte with its trail, 4 for a GB18030 four-byte sequence.
// A lead byte without a valid trail counts as a single byte, so scanning always moves on.
inline int GbkCharLen(const char* p, size_t n) {
    auto b = [p](size_t i) { return static_cast<unsigned char>(p[i]); };
    if (b(0) < 0x81 || b(0) == 0xFF || n < 2)
        return 1;
    if (b(1) >= 0x40 && b(1) <= 0xFE && b(1) != 0x7F)
        return 2;
    if (n >= 4 && b(1) >= 0x30 && b(1) <= 0x39 && b(2) >= 0x81 && b(2) <= 0xFE && b(3) >= 0x30 &&
        b(3) <= 0x39)
        return 4;
    return 1;
}

// Case-insensitive comparison of GBK texts that folds ASCII letters only; trail bytes of
// double-byte characters are compared as they stand (0x41..0x5A may be a trail byte).
PLATFORM_API int GbkCompareNoCase(std::string_view a, std::string_view b);
