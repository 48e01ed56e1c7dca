#pragma once
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"
#include <string>
#include <vector>

namespace ball {

// The numbers whose flag is set as runs ("01-03,05,07-08", each "%0*d" of width); the whole range
// min..max as "*". At most size - 1 characters go to out (NUL-terminated); the count copied.
int FormatNumberRanges(const CUIntArray* flags, int width, int max, int min, char* out, int size);
// "%d " of every index 0-63 whose flag byte is set, trailing blanks trimmed.
void FormatFlagList(const BYTE flags[64], CString* out);

// The non-empty lines of a text ("\r\n", "\r" or "\n" end a line).
std::vector<std::string> SplitLines(const char* text);

} // namespace ball
