/*
 * Turns a typed list of allowed error counts into distinct numbers, or refuses it with a message.
 * The first two characters choose between a digit-by-digit reader and a number-and-range reader,
 * and both collect through the same add step. Checks on the whole set follow, and the caller's
 * vector is assigned after the last of them.
 */
#include "components/filter/ToleranceParse.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A null error pointer is accepted and drops the message.
void SetError(char* error, const char* text) {
    if (error)
        std::snprintf(error, 256, "%s", text);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

} // namespace

int ParseToleranceList(const char* text, std::vector<int>* values, int conditionCount, char* error) {
    const char* p = text ? text : "";
    while (*p == ' ')
        ++p;
    std::vector<int> found;
    auto add = [&found](int v) {
        if (std::find(found.begin(), found.end(), v) == found.end())
            found.push_back(v);
    };
    // "012" takes this branch; "10", "0,1" and "0-2" take the other. A '-' is refused here, so
    // "01-3" is an error.
    if (p[0] == '0' && IsDigit(p[1])) {
        for (; *p; ++p) {
            if (IsDigit(*p))
                add(*p - '0');
            else if (!IsSeparator(*p)) {
                SetError(error, "输入格式不正确！");
                return 0;
            }
        }
    } else {
        while (*p) {
            if (IsSeparator(*p)) {
                ++p;
                continue;
            }
            if (*p == '-') {
                SetError(error, "使用'-'符号指定范围时，前面的数字不能为空！");
                return 0;
            }
            if (!IsDigit(*p)) {
                SetError(error, "输入格式不正确！");
                return 0;
            }
            long from = 0;
            while (IsDigit(*p) && from < 100000)
                from = from * 10 + (*p++ - '0');
            // The loop stops once the number reaches 100000, which rules out overflow. A digit
            // still left means it was too long: 1234567 stops at 123456 and is refused.
            if (IsDigit(*p)) {
                SetError(error, "输入格式不正确！");
                return 0;
            }
            // Lets "1 - 3" read as a range; in "1 3" the 3 is left for the next round.
            while (*p == ' ')
                ++p;
            long to = from;
            if (*p == '-') {
                ++p;
                while (*p == ' ')
                    ++p;
                if (!IsDigit(*p)) {
                    SetError(error, "使用'-'符号指定范围时，后面的数字不能为空！");
                    return 0;
                }
                to = 0;
                while (IsDigit(*p) && to < 100000)
                    to = to * 10 + (*p++ - '0');
                if (IsDigit(*p)) {
                    SetError(error, "输入格式不正确！");
                    return 0;
                }
                if (from > to) {
                    SetError(error, "使用'-'符号指定范围时，前面的数字必须小于后面的数字！");
                    return 0;
                }
            }
            for (long v = from; v <= to; ++v) {
                // Ends a range like 1-99999 at the first value too high instead of collecting it
                // all.
                if (v > conditionCount) {
                    if (error)
                        std::snprintf(error, 256, "容错数（%ld）必须小于或等于允许容错的条件项数（%d）！", v,
                                      conditionCount);
                    return 0;
                }
                add(int(v));
            }
        }
    }
    if (found.empty()) {
        SetError(error, "您没有输入有效数字！");
        return 0;
    }
    if (found.size() == 1 && found[0] == 0) {
        SetError(error, "0不可以单独做为容错数，0表示全部正确！");
        return 0;
    }
    // The digit branch has not checked this limit yet.
    for (int v : found)
        if (v > conditionCount) {
            if (error)
                std::snprintf(error, 256, "容错数（%d）必须小于或等于允许容错的条件项数（%d）！", v,
                              conditionCount);
            return 0;
        }
    // Reached only when all of 0..conditionCount are present: "0-3" with 3 conditions gives four
    // values.
    if (int(found.size()) > conditionCount) {
        if (error)
            std::snprintf(error, 256, "容错的数量（%d）必须小于或等于允许容错的条件项数（%d）！",
                          int(found.size()), conditionCount);
        return 0;
    }
    *values = found;
    return 1;
}
