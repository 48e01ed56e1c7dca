/*
 * Turns number flags into text and typed text into lines. FormatNumberRanges walks the flags once,
 * writing a run's start at once and its end when the run is over.
 */
#include "conditions/ball1/BallText.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace ball {

int FormatNumberRanges(const CUIntArray* flags, int width, int max, int min, char* out, int size) {
    if (!out || size <= 0)
        return 0;
    std::string text;
    char piece[32];
    int runStart = -1, previous = -1;
    // Adds the end of a run longer than one number: flags 1, 2, 3 and 5 at width 2 give
    // "01-03,05".
    auto close = [&]() {
        if (runStart >= 0 && previous > runStart) {
            std::snprintf(piece, sizeof piece, "-%0*d", width, previous);
            text += piece;
        }
    };
    for (int v = 0; flags && v < int(flags->GetSize()); ++v) {
        if (!flags->GetAt(v))
            continue;
        if (previous >= 0 && v == previous + 1) {
            previous = v;
            continue;
        }
        close();
        std::snprintf(piece, sizeof piece, previous < 0 ? "%0*d" : ",%0*d", width, v);
        text += piece;
        runStart = previous = v;
    }
    // The last run has no later number to end it, so it is closed here.
    close();
    char whole[64];
    std::snprintf(whole, sizeof whole, "%0*d-%0*d", width, min, width, max);
    // The whole range is recognised by its text: with min 1, max 33 and width 2, "01-33" becomes
    // "*".
    if (text == whole)
        text.assign(1, '*');
    const int n = std::min(int(text.size()), size - 1);
    std::memcpy(out, text.data(), size_t(n));
    out[n] = 0;
    return n;
}

std::vector<std::string> SplitLines(const char* text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char* p = text ? text : "";; ++p) {
        // The "\r\n" pair ends two lines, the second empty and therefore dropped.
        if (!*p || *p == '\r' || *p == '\n') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
            if (!*p)
                break;
        } else {
            line += *p;
        }
    }
    return lines;
}

void FormatFlagList(const BYTE flags[64], CString* out) {
    std::string text;
    char piece[32];
    for (int i = 0; i < 64; ++i)
        if (flags[i]) {
            std::snprintf(piece, sizeof piece, "%d ", i);
            text += piece;
        }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    *out = text.c_str();
}

} // namespace ball
