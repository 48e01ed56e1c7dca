#pragma once
#include "platform/CString.h"
#include "platform/Types.h"
#include <vector>

namespace zovother {

// What a print job prints: the lines (one ticket each) and the fonts and colours of its parts.
struct PrintJob {
    CString title = "Varrow打印程序";
    CString titleFace = "黑体";
    float titleSize = 18.0f;
    int titleWeight = 700;
    COLORREF titleColour = 0;
    // Kept; the information block uses a fixed font.
    CString infoFace = "宋体";
    float infoSize = 12.0f;
    int infoWeight = 400;
    COLORREF infoColour = 0;
    CString bodyFace = "宋体";
    float bodySize = 12.0f;
    int bodyWeight = 700;
    COLORREF bodyColour = 0;
    // lineCount slots of lineLength + 1 bytes, each ending in a zero.
    std::vector<char> lines;
    int lineCount = 0;
    int lineLength = 0;

    const char* Line(int index) const { return lines.data() + size_t(index) * size_t(lineLength + 1); }
};

} // namespace zovother
