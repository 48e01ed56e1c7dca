#include "conditions/three/TextHelpers.h"
#include "toolkit/condition/GbkText.h"
#include <cstring>
#include <string>

namespace {

const char kOpen[] = "【";
const char kClose[] = "】";

// Byte offset of mark at or after from, found on character boundaries only, so that the
// trail byte of one character and the lead of the next are never taken for a mark; npos if none.
size_t FindMark(const std::string& s, const char* mark, size_t from) {
    size_t i = 0;
    while (i < s.size()) {
        if (i >= from && s.compare(i, 2, mark) == 0)
            return i;
        i += gbk::CharLength(s.c_str() + i);
    }
    return std::string::npos;
}

} // namespace

int StripBracketNotes(CString* text) {
    if (!text)
        return 0;
    std::string s = text->str();
    for (size_t open; (open = FindMark(s, kOpen, 0)) != std::string::npos;) {
        size_t close = FindMark(s, kClose, open + 2);
        s.erase(open, close == std::string::npos ? 2 : close + 2 - open);
    }
    int stray = 0;
    for (size_t close; (close = FindMark(s, kClose, 0)) != std::string::npos; ++stray)
        s.erase(close, 2);
    *text = CString(s);
    return stray;
}

void FormatRangeList(int kind, const CUIntArray* flags, char* out, int size) {
    if (kind != 1 || !flags || !out || size <= 1)
        return;
    std::string text;
    int runStart = -1, previous = -1;
    auto closeRun = [&] {
        if (previous > runStart)
            text += "-" + std::to_string(previous);
    };
    for (int i = 0; i < flags->GetSize(); ++i) {
        if (!flags->GetAt(i))
            continue;
        if (previous >= 0 && i == previous + 1) {
            previous = i;
            continue;
        }
        if (previous >= 0) {
            closeRun();
            text += ",";
        }
        text += std::to_string(i);
        runStart = previous = i;
    }
    if (previous >= 0)
        closeRun();
    std::memcpy(out, text.data(), std::min(text.size(), size_t(size - 1)));
}
