/*
 * Turns hit series into omission columns, narrows the visible rows by name or position, writes
 * range texts, checks and stores indicator filter blocks, and decides whether a ticket contains an
 * item. The functions keep no state between calls; results come back by value or in the caller's
 * buffer. ApplyNameFilter brings patterns and row texts into one digit form before comparing them.
 * TicketContains chooses by family and kind how an item text is read, as single characters or as
 * blank-separated tokens, and passes most kinds on to MatchedOnce or HitRuleHolds.
 */
#include "tools/skip/SkipListLogic.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipApp.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

// Walks each series once: a hit stores the misses counted so far and restarts the count, a miss
// ends the running streak. The series 0 1 1 0 0 1 0 gives gaps {1, 0, 2, 1}, 3 hits and maxStreak
// 2, where the last 1 is the current omission.
std::vector<GapColumn> BuildGapColumns(const std::vector<HitSeries>& series, int rowsShown) {
    std::vector<GapColumn> columns(series.size());
    size_t most = 0;
    for (size_t j = 0; j < series.size(); ++j) {
        GapColumn& c = columns[j];
        uint32_t count = 0;
        int run = 0;
        const HitSeries& s = series[j];
        for (size_t d = 0; d < s.size(); ++d) {
            if (s[d]) {
                c.gaps.push_back(count);
                count = 0;
                ++run;
            } else {
                c.maxStreak = std::max(c.maxStreak, run);
                run = 0;
                ++count;
            }
        }
        c.gaps.push_back(count); // the current omission; a run reaching the last draw is not counted
        most = std::max(most, c.gaps.size());
    }
    // most still counts the current omission, so with rowsShown 0 it exceeds the completed
    // omissions of the longest column and limits nothing below.
    if (rowsShown > 0 && most >= size_t(rowsShown))
        most = size_t(rowsShown);
    for (GapColumn& c : columns) {
        // gaps holds at least the current omission, even for an empty series, so the subtraction
        // cannot wrap.
        const size_t completed = c.gaps.size() - 1;
        const size_t d = std::min(most, completed);
        c.hits = int32_t(completed);
        uint64_t sum = 0;
        // Takes the latest d completed omissions and leaves out the current one. With gaps {1, 0,
        // 2, 1} and rowsShown 2 it reads 0 and 2: maxGap 2, avgGap 1.0, while hits stays 3.
        for (size_t i = completed - d; i < completed; ++i) {
            c.maxGap = std::max(c.maxGap, int32_t(c.gaps[i]));
            sum += c.gaps[i];
        }
        c.avgGap = d && sum ? double(sum) / double(d) : 0.0;
    }
    return columns;
}

// A null text gives no pieces. "1 2,,3" splits into 1, 2 and 3, but in the two ball families "01
// 05" stays one piece, because item texts there hold blanks themselves.
std::vector<std::string> SplitFilterText(const char* text, int family) {
    std::string s = text ? text : "";
    if (family != FAMILY_BALL && family != FAMILY_FURTHER8)
        std::replace(s.begin(), s.end(), ' ', ',');
    std::vector<std::string> pieces;
    size_t start = 0;
    // After a trailing comma start equals the size; find then reports no comma, the empty piece is
    // dropped and the loop ends.
    while (start <= s.size()) {
        const size_t comma = s.find(',', start);
        const size_t end = comma == std::string::npos ? s.size() : comma;
        if (end > start)
            pieces.push_back(s.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return pieces;
}

namespace {
// Puts the index of an element name in place of the name: with names {"A", "B"} the text "AB*"
// becomes "01*". The names are applied in index order, so a later name is searched for in text
// that already holds earlier digits.
std::string ReplaceNames(std::string text, const std::vector<std::string>& names) {
    for (size_t k = 0; k < names.size(); ++k) {
        // An empty name would be found at each position and the replacing would not end.
        if (names[k].empty())
            continue;
        const std::string digit = std::to_string(k);
        // The search goes on behind the inserted digits, so a name that contains its own index is
        // not replaced again.
        for (size_t at = text.find(names[k]); at != std::string::npos;
             at = text.find(names[k], at + digit.size()))
            text.replace(at, names[k].size(), digit);
    }
    return text;
}

// Compares byte by byte, with '*' in the pattern standing for exactly one byte: "1*3" fits "123"
// but not "1234".
bool PatternMatches(const std::string& text, const std::string& pattern) {
    if (pattern.size() != text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (pattern[i] != '*' && pattern[i] != text[i])
            return false;
    return true;
}
} // namespace

// A row must pass both tests when both are switched on; the order of the kept rows does not
// change.
void ApplyNameFilter(std::vector<const SkipRow*>* visible, const NameFilter& filter,
                     const std::vector<std::string>& elementNames) {
    std::vector<std::string> patterns;
    // Patterns go through the same conversion as the row texts below; converting one side alone
    // would make named elements miss each other.
    for (const std::string& p : filter.patterns)
        patterns.push_back(ReplaceNames(p, elementNames));
    std::vector<const SkipRow*> kept;
    for (const SkipRow* row : *visible) {
        if (filter.nameOn) {
            bool found = false;
            // A name counts when it occurs anywhere in the text, so "1" also finds "12".
            for (const std::string& name : filter.names)
                found = found || std::strstr(row->text, name.c_str()) != nullptr;
            // Keep drops the rows without a match, the opposite setting drops those with one. With
            // an empty name list, keep therefore removes the whole list and the opposite removes
            // nothing.
            if (found != (filter.nameKeep != 0))
                continue;
        }
        if (filter.positionOn) {
            const std::string converted = ReplaceNames(row->text, elementNames);
            bool matches = false;
            for (const std::string& p : patterns)
                matches = matches || PatternMatches(converted, p);
            if (matches != (filter.positionKeep != 0))
                continue;
        }
        kept.push_back(row);
    }
    *visible = std::move(kept);
}

namespace {
const char* OperatorText(BYTE op) {
    switch (op) {
    case RANGE_OP_LESS:
        return "＜";
    case RANGE_OP_LESS_EQUAL:
        return "≤";
    default:
        return "＝";
    }
}

// An integer row cuts the fraction off instead of rounding: 2.9 is written as 2.
std::string BoundText(double value, bool integerRow) {
    char text[64];
    if (integerRow)
        std::snprintf(text, sizeof text, "%d", int(value));
    else
        std::snprintf(text, sizeof text, "%0.2f", value);
    return text;
}
} // namespace

// The lower bound stands in front of N, so its operator reads from the bound towards N. Without
// bounds the text is just "N"; the used flag is left to the caller.
std::string RangeText(const IndicatorRange& range, bool integerRow) {
    std::string text;
    if (range.hasLower)
        text += BoundText(range.lower, integerRow) + OperatorText(range.lowerOp);
    text += "N";
    if (range.hasUpper)
        text += OperatorText(range.upperOp) + BoundText(range.upper, integerRow);
    return text;
}

// Covers the counts of hits and draws; an unknown indicator falls under the two-decimal rows.
bool IndicatorIsInteger(int indicator) {
    switch (indicator) {
    case IND_APPEAR_COUNT:
    case IND_PREV_OMISSION:
    case IND_CUR_OMISSION:
    case IND_MAX_OMISSION:
    case IND_RUN_CUR_OMISSION:
    case IND_RUN_MAX_OMISSION:
    case IND_CUR_STREAK:
    case IND_MAX_STREAK:
        return true;
    default:
        return false;
    }
}

// The table is indexed by indicator number, so its order must follow the IND_ values. An index
// outside the table gives an empty text, not null.
const char* IndicatorName(int indicator) {
    static const char* const names[SKIP_INDICATOR_COUNT] = {
        "出现次数", "出现概率",     "理论概率",     "概率偏差",     "理论周期",     "平均遗漏",
        "上期遗漏", "当前遗漏",     "最大遗漏",     "连续当前遗漏", "连续最大遗漏", "当前连出",
        "最大连出", "理论遗漏价值", "实际遗漏价值", "极值偏态指数", "理论偏态指数", "实际偏态指数"};
    return indicator >= 0 && indicator < SKIP_INDICATOR_COUNT ? names[indicator] : "";
}

// filter must point to a full block of SKIP_INDICATOR_COUNT settings, since the clearing covers
// all of its bytes. keep is set afterwards because its fresh value is not zero.
void ResetIndicatorFilter(IndicatorSetting* filter) {
    std::memset(filter, 0, kIndicatorFilterBytes);
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i)
        filter[i].keep = 1;
}

// The checks run on a local copy, and the caller's block is overwritten in one step after the last
// setting has passed.
bool ReadIndicatorFile(const char* path, IndicatorSetting* filter) {
    std::vector<char> bytes;
    if (!skip::ReadWholeFile(path, &bytes) || bytes.size() != kIndicatorFilterBytes)
        return false;
    IndicatorFilter block;
    std::memcpy(block, bytes.data(), kIndicatorFilterBytes);
    for (const IndicatorSetting& s : block) {
        if (s.keep > 1 || s.enabled > 1)
            return false;
        for (const IndicatorRange& r : s.ranges)
            if (r.used > 1 || r.hasLower > 1 || r.hasUpper > 1 || r.lowerOp > RANGE_OP_EQUAL ||
                r.upperOp > RANGE_OP_EQUAL)
                return false;
    }
    std::memcpy(filter, block, kIndicatorFilterBytes);
    return true;
}

// The file is the memory image of the settings, so a change to the layout of IndicatorSetting
// changes the file format; the size assertion notices only a change in length.
bool WriteIndicatorFile(const char* path, const IndicatorSetting* filter) {
    return skip::WriteWholeFile(path, filter, kIndicatorFilterBytes);
}

// Answers -1 for a character without a value. Ticket numbers are unsigned bytes, so -1 matches
// none of them.
int ItemCharValue(char c, int family) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (family == FAMILY_CARD) {
        switch (c) {
        case 'A':
        case 'a':
            return 1;
        case 'T':
        case 't':
            return 10;
        case 'J':
        case 'j':
            return 11;
        case 'Q':
        case 'q':
            return 12;
        case 'K':
        case 'k':
            return 13;
        default:
            break;
        }
    }
    return -1;
}

namespace {
std::vector<std::string> Tokens(const char* text) {
    std::vector<std::string> out;
    const char* p = text;
    while (*p) {
        while (*p == ' ')
            ++p;
        const char* start = p;
        while (*p && *p != ' ')
            ++p;
        if (p > start)
            out.emplace_back(start, p);
    }
    return out;
}

// Stops at the end of a short text, so the result may hold fewer than k values; callers that need
// exactly k compare the size.
std::vector<int> CharValues(const char* text, int k, int family) {
    std::vector<int> values;
    for (int i = 0; i < k && text[i]; ++i)
        values.push_back(ItemCharValue(text[i], family));
    return values;
}

// mod 0 takes the numbers whole; mod 100 keeps the last two digits, so "105" gives 5.
std::vector<int> TokenValues(const char* text, int mod) {
    std::vector<int> values;
    for (const std::string& t : Tokens(text))
        values.push_back(mod ? std::atoi(t.c_str()) % mod : std::atoi(t.c_str()));
    return values;
}

// How many of values are found among the ticket's numbers, each ticket number used once.
int MatchedOnce(const std::vector<int>& values, const uint8_t* numbers, int count, bool tails) {
    // Marks ticket numbers already taken, so repeated values need repeated numbers: {3, 3} scores
    // 1 against 3 5 7 and 2 against 3 3 7. Numbers past the 64th are not looked at.
    bool used[64] = {};
    int found = 0;
    for (int v : values)
        for (int i = 0; i < count && i < 64; ++i) {
            const int n = tails ? numbers[i] % 10 : numbers[i];
            if (!used[i] && n == v) {
                used[i] = true;
                ++found;
                break;
            }
        }
    return found;
}

// Counts hits in one of two ways and looks the count up in hitCounts. For the set {1, 2, 3} and
// the ticket 1 1 5, countOnce gives 1 hit (the value 1), the other way gives 2 (two ticket
// numbers).
bool HitRuleHolds(const std::vector<int>& set, const uint8_t* numbers, int count, bool tails,
                  const SkipKindParam* param) {
    int h = 0;
    if (param && param->countOnce) {
        std::vector<int> distinct = set;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (int v : distinct)
            for (int i = 0; i < count; ++i)
                if ((tails ? numbers[i] % 10 : numbers[i]) == v) {
                    ++h;
                    break;
                }
    } else {
        for (int i = 0; i < count; ++i) {
            const int n = tails ? numbers[i] % 10 : numbers[i];
            h += std::find(set.begin(), set.end(), n) != set.end() ? 1 : 0;
        }
    }
    // Without a rule, or with more than 9 hits, the answer is no.
    return param && h >= 0 && h < 10 && param->hitCounts[h] == 1;
}

// digit must be 0 to 9, as it is turned into a character by its distance from '0'.
bool CompoundGroupHas(const std::string& group, int digit) {
    return group.find('*') != std::string::npos || group.find(char('0' + digit)) != std::string::npos;
}
} // namespace

// numbers must hold mainCount entries. number is read by the two custom kinds alone, which ignore
// numbers.
bool TicketContains(const TicketMatchContext& ctx, const SkipRow& item, int itemNumber,
                    const uint8_t* numbers, int mainCount, int number) {
    const char* text = item.text;
    const int family = ctx.family;
    const SkipItemId kind = ctx.kind;
    const bool balls = family == FAMILY_BALL;
    const bool further = family == FAMILY_FURTHER8;
    if (kind >= SKIP_STRAIGHT_SINGLE && kind <= SKIP_STRAIGHT_TRIPLE) {
        // Tokens are compared by position and "*" leaves a position open. A token beyond the
        // ticket's last position fails unless it is "*"; positions without a token are not tested.
        if (further) {
            const std::vector<std::string> tokens = Tokens(text);
            for (size_t j = 0; j < tokens.size(); ++j)
                if (tokens[j] != "*" && (int(j) >= mainCount || std::atoi(tokens[j].c_str()) != numbers[j]))
                    return false;
            return true;
        }
        const size_t length = std::strlen(text);
        for (int j = 0; j < mainCount; ++j) {
            if (size_t(j) >= length)
                return false;
            if (text[j] == '*')
                continue;
            // Ball items name last digits, so 23 fits '3'; the other families compare the value of
            // the character.
            if (balls ? text[j] != char('0' + numbers[j] % 10) : ItemCharValue(text[j], family) != numbers[j])
                return false;
        }
        return true;
    }
    if (kind >= SKIP_BOX_SINGLE && kind <= SKIP_BOX_TRIPLE) {
        // The distance from 4099 is the number of values in the item: kind 4101 gives 2.
        const int k = int(kind) - 4099;
        if (further)
            return MatchedOnce(TokenValues(text, 0), numbers, mainCount, false) >= k;
        const std::vector<int> values = CharValues(text, k, family);
        // The size test refuses a text that is too short. For balls the values are compared with
        // last digits.
        return int(values.size()) == k && MatchedOnce(values, numbers, mainCount, balls) == k;
    }
    if (kind >= SKIP_NUMBER_FIRST && kind <= SKIP_NUMBER_LAST) {
        const int k = int(kind) - 4144;
        if (family == FAMILY_CARD) {
            const std::vector<int> values = CharValues(text, k, family);
            // Looks up each value by itself, so one card of the ticket can serve two equal values,
            // unlike in MatchedOnce.
            int hits = 0;
            for (int v : values)
                hits += std::find(numbers, numbers + mainCount, v) != numbers + mainCount ? 1 : 0;
            return hits >= k;
        }
        if (balls || further)
            return MatchedOnce(TokenValues(text, 0), numbers, mainCount, false) >= k;
        const std::vector<int> values = CharValues(text, k, family);
        return int(values.size()) == k && MatchedOnce(values, numbers, mainCount, false) == k;
    }
    if (kind >= SKIP_TAIL_NUMBER_FIRST && kind <= SKIP_TAIL_NUMBER_LAST) {
        const int k = int(kind) - 4160;
        // Tails are plain digits in all families, hence the digit family instead of the ticket's
        // own.
        const std::vector<int> values = CharValues(text, k, FAMILY_DIGIT);
        return int(values.size()) == k && MatchedOnce(values, numbers, mainCount, true) == k;
    }
    if (kind >= SKIP_NCODE_FIRST && kind <= SKIP_NCODE_LAST) {
        const int n = int(kind) - 4175;
        const std::vector<int> set = balls || further ? TokenValues(text, 100) : CharValues(text, n, family);
        return HitRuleHolds(set, numbers, mainCount, false, ctx.param);
    }
    if (kind >= SKIP_TAIL_NCODE_FIRST && kind <= SKIP_TAIL_NCODE_LAST) {
        const int n = int(kind) - 4191;
        return HitRuleHolds(CharValues(text, n, FAMILY_DIGIT), numbers, mainCount, true, ctx.param);
    }
    if (kind == SKIP_CUSTOM_COMPOUND) {
        std::vector<std::string> groups;
        std::string rest = text;
        // Cuts off one group per slash; what remains after the last slash is added behind the
        // loop.
        for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest.erase(0, slash + 1))
            groups.push_back(rest.substr(0, slash));
        groups.push_back(rest);
        if (groups.size() != 3 || number < 0 || number > 999)
            return false;
        return CompoundGroupHas(groups[0], number / 100) && CompoundGroupHas(groups[1], number / 10 % 10) &&
               CompoundGroupHas(groups[2], number % 10);
    }
    if (kind == SKIP_CUSTOM_NUMBERS) {
        // itemNumber is the index of the item's list, so rows must be numbered in the order of
        // numberLists.
        if (!ctx.param || itemNumber < 0 || size_t(itemNumber) >= ctx.param->numberLists.size())
            return false;
        const std::vector<uint32_t>& list = ctx.param->numberLists[size_t(itemNumber)].numbers;
        return std::find(list.begin(), list.end(), uint32_t(number)) != list.end();
    }
    return false;
}
