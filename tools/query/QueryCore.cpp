/*
 * Holds the calculations behind the query windows, free of any window or host calls. The parsers
 * turn typed text into sorted values, symbol lists or a 1000-entry map, and the matchers test one
 * draw, issue or date against such input. The pattern searches return start positions, the form in
 * which MarkRows takes its results. The remaining functions derive column layouts, omission
 * figures and the header of a flag file.
 */
#include "tools/query/QueryCore.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace query {

TableLayout LayoutFor(unsigned lotteryId, int family, int numberCount, int conditionCount) {
    TableLayout t;
    t.machineColumns = lotteryId == kTestNumberLottery;
    t.countColumns = family == kFamilyDigits && numberCount == 3;
    t.fixedCaptions = {"序号", "开奖期号"};
    if (t.machineColumns)
        t.fixedCaptions.insert(t.fixedCaptions.end(), {"机", "球", "试机号"});
    t.fixedCaptions.push_back("开奖号");
    if (t.countColumns)
        t.fixedCaptions.insert(t.fixedCaptions.end(), {"单次", "组次"});
    t.firstConditionColumn = int(t.fixedCaptions.size());
    // The draw column lies just before the condition columns, or before the two count columns when
    // present. With machine and count columns there are 8 fixed captions, so conditions start at 8
    // and the draw is in 5; with neither, they are 3 and 2.
    t.drawColumn = t.firstConditionColumn - (t.countColumns ? 3 : 1);
    t.columnCount = t.firstConditionColumn + std::max(0, conditionCount);
    return t;
}

// Returns how often each value has occurred so far, this draw included, so a first occurrence
// gives 1. Draws must be added in order. A value outside 0 to 999 gives 0 and is not counted.
std::pair<int, int> RepeatCounter::Add(int value, int sortedValue) {
    const bool ok1 = value >= 0 && value < 1000, ok2 = sortedValue >= 0 && sortedValue < 1000;
    return {ok1 ? ++straight[size_t(value)] : 0, ok2 ? ++box[size_t(sortedValue)] : 0};
}

// Result marks win over context marks whatever the order of results, as context fills only
// unmarked rows. With 10 rows, result 4, length 2, before 1 and after 2, rows 4 and 5 are results
// and rows 3, 6 and 7 extras. Rows outside the table are skipped.
std::vector<int> MarkRows(int rowCount, const std::vector<int>& results, int resultLength, int before,
                          int after) {
    std::vector<int> marks(size_t(std::max(0, rowCount)), MARK_NONE);
    auto in = [&](int row) { return row >= 0 && row < rowCount; };
    for (int r : results) {
        for (int row = r; row < r + resultLength; ++row)
            if (in(row))
                marks[size_t(row)] = MARK_RESULT;
        for (int row = r - 1; row >= r - before; --row)
            if (in(row) && marks[size_t(row)] == MARK_NONE)
                marks[size_t(row)] = MARK_EXTRA;
        for (int row = r + resultLength; row < r + resultLength + after; ++row)
            if (in(row) && marks[size_t(row)] == MARK_NONE)
                marks[size_t(row)] = MARK_EXTRA;
    }
    return marks;
}

char CharToCardValue(char ch) {
    switch (ch) {
    case '*':
        // Where char is signed this value is negative, so SymbolsOf casts to uint8_t to get 255
        // back.
        return char(255);
    case 'A':
        return 1;
    case 'T':
        return 10;
    case 'J':
        return 11;
    case 'Q':
        return 12;
    case 'K':
        return 13;
    default:
        return char(ch - '0');
    }
}

// Reads the text in groups of three digits or stars, dropping other characters and an incomplete
// last group. "12*" sets 120 to 129; with anyOrder, 120 also sets 012, 021, 102, 201 and 210.
// Returns false when no group set an entry.
bool BuildTriMap(const std::string& text, bool anyOrder, std::array<bool, 1000>& map) {
    map.fill(false);
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '*')
            kept += c;
    bool any = false;
    for (size_t g = 0; g + 3 <= kept.size(); g += 3) {
        const std::string group = kept.substr(g, 3);
        // A group of three stars would cover all 1000 numbers, so it is treated as no input.
        if (group == "***")
            continue;
        for (int n = 0; n < 1000; ++n) {
            const char digits[3] = {char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)};
            bool covered = true;
            for (int p = 0; p < 3 && covered; ++p)
                covered = group[size_t(p)] == '*' || group[size_t(p)] == digits[p];
            if (!covered)
                continue;
            any = true;
            map[size_t(n)] = true;
            if (anyOrder) {
                int d[3] = {n / 100, n / 10 % 10, n % 10};
                // next_permutation visits all orders only when it starts from the sorted one.
                std::sort(d, d + 3);
                do
                    map[size_t(d[0] * 100 + d[1] * 10 + d[2])] = true;
                while (std::next_permutation(d, d + 3));
            }
        }
    }
    return any;
}

int TestNumberOf(const uint8_t* numbers) {
    // Each of the three bytes must be a single digit; otherwise -1 is returned, which keeps a
    // missing number distinct from a real 000.
    if (!numbers || numbers[5] > 9 || numbers[6] > 9 || numbers[7] > 9)
        return -1;
    return numbers[5] * 100 + numbers[6] * 10 + numbers[7];
}

// Digits are paired across separators, so "01 05 05 12" gives 1, 5, 12 and an unpaired last digit
// is dropped. On failure values is empty and message holds the reason; on success message is left
// untouched.
bool ParseBallList(const std::string& text, int limit, int low, int high, std::vector<int>& values,
                   std::string& message) {
    values.clear();
    int pending = -1;
    char buf[128];
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (pending < 0) {
            pending = c - '0';
            continue;
        }
        const int v = pending * 10 + (c - '0');
        pending = -1;
        if (v < low || v > high) {
            std::snprintf(buf, sizeof buf, "输入的号码必须在%02d到%02d之间。请重新输入。", low, high);
            message = buf;
            values.clear();
            return false;
        }
        if (std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    }
    // Duplicates are already gone, so they do not count towards the limit. A limit of 1 or less is
    // not enforced.
    if (limit > 1 && int(values.size()) > limit) {
        std::snprintf(buf, sizeof buf, "输入的号码总数不能超过%d个。", limit);
        message = buf;
        values.clear();
        return false;
    }
    if (values.empty()) {
        message = "必须至少输入1个号码进行查询。";
        return false;
    }
    std::sort(values.begin(), values.end());
    return true;
}

std::string BallListText(const std::vector<int>& values) {
    std::string s;
    char buf[8];
    for (int v : values) {
        std::snprintf(buf, sizeof buf, "%02d ", v);
        s += buf;
    }
    if (!s.empty())
        s.pop_back();
    return s;
}

bool ContainsAll(const uint8_t* numbers, int count, const std::vector<int>& values) {
    for (int v : values)
        if (std::find(numbers, numbers + count, uint8_t(v)) == numbers + count)
            return false;
    return true;
}

bool MatchExtra(const uint8_t* numbers, int count, int extraCount, const std::vector<int>& values) {
    // With a single extra number, values are alternatives and one hit is enough. With several, all
    // values must be among the extras.
    if (extraCount == 1)
        return std::find(values.begin(), values.end(), int(numbers[count])) != values.end();
    return ContainsAll(numbers + count, std::max(0, extraCount), values);
}

std::vector<int> SymbolsOf(const std::string& text) {
    std::vector<int> out;
    // Each character yields one symbol, separators included, so positions in the text stay aligned
    // with positions in the draw.
    for (char c : text)
        out.push_back(uint8_t(CharToCardValue(char(std::toupper(uint8_t(c))))));
    return out;
}

// Returns the symbol count, or -1 with an empty list when a pair is outside 1 to maxNumber.
// Repeated numbers are kept once, but each star adds its own 255 because it stands for a position.
int ParsePairList(const std::string& text, int maxNumber, std::vector<int>& symbols) {
    symbols.clear();
    int pending = -1;
    for (char c : text) {
        if (c == '*') {
            symbols.push_back(255);
            continue;
        }
        if (c < '0' || c > '9')
            continue;
        if (pending < 0) {
            pending = c - '0';
            continue;
        }
        const int v = pending * 10 + (c - '0');
        pending = -1;
        if (v < 1 || v > maxNumber) {
            symbols.clear();
            return -1;
        }
        if (std::find(symbols.begin(), symbols.end(), v) == symbols.end())
            symbols.push_back(v);
    }
    return int(symbols.size());
}

bool MatchByPosition(const uint8_t* numbers, int count, const std::vector<int>& symbols) {
    // Only positions present in both lists are compared, so a short symbol list leaves the
    // remaining numbers free.
    for (int p = 0; p < count && p < int(symbols.size()); ++p)
        if (symbols[size_t(p)] != 255 && symbols[size_t(p)] != numbers[p])
            return false;
    return true;
}

bool MatchAnyPosition(const uint8_t* numbers, int count, const std::vector<int>& symbols) {
    int counts[256] = {};
    for (int p = 0; p < count; ++p)
        ++counts[numbers[p]];
    // Each symbol uses up one occurrence, so 3, 3 matches the draw 3, 5, 3 but 5, 5 does not.
    for (int s : symbols)
        if (s < 0 || s > 255 || --counts[s] < 0)
            return false;
    return true;
}

bool MatchIssue(const std::string& pattern, int issue, int width) {
    char text[32];
    // Zero padding lines the digits up with the pattern: issue 123 at width 5 is compared as
    // 00123. Missing pattern characters act as stars, so "20" accepts any issue starting with 20.
    // The width must be below the buffer size.
    std::snprintf(text, sizeof text, "%0*d", width, issue);
    for (int i = 0; i < width; ++i) {
        const char p = i < int(pattern.size()) ? pattern[size_t(i)] : '*';
        if (p != '*' && p != text[i])
            return false;
    }
    return true;
}

bool MatchDate(const std::string& pattern, int yyyymmdd) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", yyyymmdd);
    for (int i = 0; i < 8; ++i) {
        const char p = i < int(pattern.size()) ? pattern[size_t(i)] : '*';
        if (p != '*' && p != text[i])
            return false;
    }
    return true;
}

// Selected holds ascending indexes into values, and only those offsets are compared. With values
// 1, 2, 3, 1, 9, 3 and indexes 0 and 2 selected, the result is 0 and 3; the selection always finds
// itself.
std::vector<int> FindSelectionPattern(const std::vector<int>& values, const std::vector<int>& selected) {
    std::vector<int> out;
    if (selected.empty())
        return out;
    const int s0 = selected.front();
    const int length = selected.back() - s0 + 1;
    for (int i = 0; i + length <= int(values.size()); ++i) {
        bool match = true;
        for (size_t k = 0; k < selected.size() && match; ++k)
            match = values[size_t(i + selected[k] - s0)] == values[size_t(selected[k])];
        if (match)
            out.push_back(i);
    }
    return out;
}

std::vector<int> FindPattern(const std::vector<int>& values, const std::vector<int>& pattern) {
    std::vector<int> out;
    const int n = int(pattern.size());
    if (n == 0)
        return out;
    // The search advances by one position, so overlapping matches are all reported.
    for (int i = 0; i + n <= int(values.size()); ++i) {
        bool match = true;
        for (int j = 0; j < n && match; ++j)
            match = pattern[size_t(j)] == kAnyValue || pattern[size_t(j)] == values[size_t(i + j)];
        if (match)
            out.push_back(i);
    }
    return out;
}

StateFigures ComputeFigures(const std::vector<uint8_t>& states) {
    StateFigures f;
    std::vector<int> gaps;
    int run = 0;
    for (uint8_t s : states) {
        if (s) {
            gaps.push_back(run);
            run = 0;
            ++f.hitCount;
        } else {
            ++run;
        }
    }
    // The last entry is the gap still open after the final hit. It is the current omission and is
    // left out of the maximum and average. States 0, 0, 1, 0, 1, 0 give gaps 2, 1 and 1: maximum
    // 2, average 1.5.
    gaps.push_back(run);
    f.currentOmission = gaps.back();
    const size_t closed = gaps.size() - 1;
    long long sum = 0;
    for (size_t i = 0; i < closed; ++i) {
        f.maxOmission = std::max(f.maxOmission, gaps[i]);
        sum += gaps[i];
    }
    f.averageOmission = closed ? double(sum) / double(closed) : 0.0;
    f.hitRatio = states.empty() ? 0.0 : double(f.hitCount) / double(states.size());
    return f;
}

int StateTableRows(int gridHeight) {
    return std::max(1, gridHeight / 20 - 1);
}

// A run or gap enters the maximum only when the opposite outcome closes it; until then it is
// visible in the current fields alone. Two misses and a repeat leave lastOmission 2,
// currentOmission 0 and currentRun 1.
void RepeatStats::Step(bool repeat) {
    if (repeat) {
        ++repeats;
        maxOmission = std::max(maxOmission, currentOmission);
        lastOmission = currentOmission;
        currentOmission = 0;
        ++currentRun;
    } else {
        ++currentOmission;
        maxRun = std::max(maxRun, currentRun);
        currentRun = 0;
    }
}

float RepeatStats::Average(int drawCount) const {
    // Removing the open gap and the repeats leaves the misses of closed gaps: 10 draws, 3
    // currently open and 2 repeats give 5 / 2 = 2.5.
    return repeats ? float(double(drawCount) - double(currentOmission) - double(repeats)) / float(repeats)
                   : 0.0f;
}

// The caller must supply 16 header bytes. Returns -2 for a wrong magic or version and -1 for a
// count that is negative or exceeds the bytes after the header.
int ReadAdvancedHeader(const uint8_t* header, int64_t fileSize) {
    if (std::memcmp(header, kAdvancedMagic, 8) != 0 || header[8] != 1)
        return -2;
    int32_t count = 0;
    std::memcpy(&count, header + 12, 4);
    if (count < 0 || int64_t(count) > fileSize - 16)
        return -1;
    return count;
}

std::vector<uint8_t> AdvancedHeader(const std::vector<uint8_t>& flags) {
    std::vector<uint8_t> out(16, 0);
    std::memcpy(out.data(), kAdvancedMagic, 8);
    const int32_t version = 1, count = int32_t(flags.size());
    std::memcpy(out.data() + 8, &version, 4);
    std::memcpy(out.data() + 12, &count, 4);
    // Flags are normalised to one byte of 0 or 1 each, so the stored count equals the bytes that
    // follow the header.
    for (uint8_t f : flags)
        out.push_back(f ? 1 : 0);
    return out;
}

} // namespace query
