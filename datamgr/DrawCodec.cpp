/*
 * Converts draws between pairs of integers, lines of text and the byte slots of StoredDraw. Both
 * decoders, DecodeValuePair and ParseDrawLine, pick a layout from the lottery's description, fill
 * the slots group by group, sort them where the family asks for it and accept the result only if
 * ValidNumbers does. FormatDrawLine writes the line form that ParseDrawLine reads. The date
 * helpers work on yyyymmdd integers, and issue and weekday are derived from one common day count.
 * No function keeps state between calls.
 */
#include "datamgr/DrawCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "datamgr/Descriptions.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Lottery.h"

namespace datamgr {

StoredDraw::StoredDraw() {
    // Zero is a number that can be drawn, so an empty slot needs a mark of its own.
    std::memset(numbers, NO_NUMBER, sizeof numbers);
}

bool StoredDraw::SameNumbers(const StoredDraw& other) const {
    // Compares every slot, so two draws with equal numbers but different test data count as
    // different. Issue, date and time play no part.
    return testOnly == other.testOnly && std::memcmp(numbers, other.numbers, sizeof numbers) == 0;
}

namespace {

bool IsBallLike(uint32_t id) {
    uint32_t f = LotteryFamilyOf(id);
    return f == FAMILY_BALL || f == FAMILY_FURTHER8;
}

// Layouts whose numbers travel as a 16-digit string of two-digit pairs.
bool UsesPairString(const LotteryDescription& d) {
    // Card numbers are pairs too, but they sit in value1 alone and DecodeValuePair has a separate
    // branch for them.
    if (LotteryFamilyOf(d.id) == FAMILY_CARD)
        return false;
    if (IsBallLike(d.id))
        return true;
    // A second group that reaches 10 needs two digits per number, which the one-digit layout
    // cannot carry.
    return d.groupCount >= 2 && d.groups[1].highest >= 10;
}

// Writes one slot per character, so the caller has to make sure that the text fits. Digits before
// a bad character have been stored by the time it fails.
bool FromDigits(const std::string& s, uint8_t* out) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        out[i] = uint8_t(s[i] - '0');
    }
    return true;
}

// Ball groups are kept ascending (entry-order games keep their order).
void SortBallGroups(const LotteryDescription& d, StoredDraw* draw) {
    if (LotteryFamilyOf(d.id) != FAMILY_BALL)
        return;
    int at = 0;
    for (int g = 0; g < d.groupCount; ++g) {
        // Each group is sorted by itself: 12 05 + 09 03 becomes 05 12 + 03 09, and no number
        // changes its group.
        std::sort(draw->numbers + at, draw->numbers + at + d.groups[g].count);
        at += d.groups[g].count;
    }
}

bool DecodeTestValue(int value2, StoredDraw* out) {
    // The decimal digits of value2 are machine, ball set and three test digits: 12345 gives 1, 2
    // and 345. Adding DRAW_VALUE2_NO_TEST says that there is no test, and the last three digits
    // must then be 000.
    const bool noTest = value2 >= DRAW_VALUE2_NO_TEST;
    if (noTest)
        value2 -= DRAW_VALUE2_NO_TEST;
    if (value2 < 0 || value2 > 99999 || (noTest && value2 % 1000 != 0))
        return false;
    out->numbers[TEST_MACHINE] = uint8_t(value2 / 10000 % 10);
    out->numbers[TEST_BALLSET] = uint8_t(value2 / 1000 % 10);
    if (noTest)
        return true; // the test digits stay NO_NUMBER
    int test = value2 % 1000;
    out->numbers[TEST_DIGITS] = uint8_t(test / 100);
    out->numbers[TEST_DIGITS + 1] = uint8_t(test / 10 % 10);
    out->numbers[TEST_DIGITS + 2] = uint8_t(test % 10);
    return true;
}

} // namespace

// When this returns false, *out may be partly filled; use it only after true.
bool DecodeValuePair(const LotteryDescription& d, int value1, int value2, StoredDraw* out) {
    *out = StoredDraw();
    const int total = TotalNumbers(d);
    if (HasTestDraws(d)) {
        if (value1 < -1 || value1 > 999 || !DecodeTestValue(value2, out))
            return false;
        // A value1 of -1 means that only the test was drawn, so the three front slots stay
        // NO_NUMBER. The flag slot repeats this inside the array, and ValidNumbers insists that
        // both agree.
        out->testOnly = value1 == -1;
        out->numbers[TEST_ONLY_FLAG] = out->testOnly ? 1 : 0;
        if (!out->testOnly) {
            out->numbers[0] = uint8_t(value1 / 100);
            out->numbers[1] = uint8_t(value1 / 10 % 10);
            out->numbers[2] = uint8_t(value1 % 10);
        }
        return ValidNumbers(d, *out);
    }
    if (value1 < 0 || value2 < 0)
        return false;
    char buf[40];
    if (LotteryFamilyOf(d.id) == FAMILY_CARD) {
        if (value1 > 99999999)
            return false;
        // Padding restores the leading zero an integer loses: 1020304 becomes "01020304" and gives
        // 1, 2, 3, 4.
        std::snprintf(buf, sizeof buf, "%08d", value1);
        for (int i = 0; i < total && i < 4; ++i)
            out->numbers[i] = uint8_t((buf[2 * i] - '0') * 10 + (buf[2 * i + 1] - '0'));
        if (total > 4)
            return false;
    } else if (UsesPairString(d)) {
        // More than eight digits in either value would shift the pairs behind it. With 5121820 and
        // 23300700 the text is "0512182023300700", read as 5, 12, 18, 20, 23, 30, 7, 0 for eight
        // numbers.
        if (value1 > 99999999 || value2 > 99999999)
            return false;
        std::snprintf(buf, sizeof buf, "%08d%08d", value1, value2);
        for (int i = 0; i < total; ++i)
            out->numbers[i] = uint8_t((buf[2 * i] - '0') * 10 + (buf[2 * i + 1] - '0'));
    } else {
        // One digit per number: group 1 digits, then the second group's digits.
        if (total > 9)
            return false;
        // The width is a minimum: with five numbers 42 becomes "00042", but 123456 stays six
        // characters long and fails the length check.
        std::snprintf(buf, sizeof buf, "%0*d", total, value1);
        if (int(std::strlen(buf)) != total || !FromDigits(buf, out->numbers))
            return false;
    }
    SortBallGroups(d, out);
    return ValidNumbers(d, *out);
}

bool ValidNumbers(const LotteryDescription& d, const StoredDraw& draw) {
    if (HasTestDraws(d)) {
        const uint8_t* n = draw.numbers;
        if (n[TEST_MACHINE] > 9 || n[TEST_BALLSET] > 9)
            return false;
        // The first test digit decides for all three: either all are NO_NUMBER or all are digits.
        bool noTest = n[TEST_DIGITS] == NO_NUMBER;
        for (int i = 0; i < 3; ++i) {
            if (noTest ? n[TEST_DIGITS + i] != NO_NUMBER : n[TEST_DIGITS + i] > 9)
                return false;
            if (draw.testOnly ? n[i] != NO_NUMBER : n[i] > 9)
                return false;
        }
        return !(draw.testOnly && noTest) && n[TEST_ONLY_FLAG] == (draw.testOnly ? 1 : 0);
    }
    if (draw.testOnly)
        return false;
    int at = 0;
    for (int g = 0; g < d.groupCount; ++g) {
        const LotteryGroup& grp = d.groups[g];
        // Started afresh for each group, so the same number may occur in two groups but not twice
        // in one.
        uint64_t seen = 0;
        for (int i = 0; i < grp.count; ++i) {
            uint8_t v = draw.numbers[at + i];
            if (v < grp.lowest || v > grp.highest)
                return false;
            if (IsBallLike(d.id) && grp.count > 1) {
                if (seen & (uint64_t(1) << v))
                    return false;
                seen |= uint64_t(1) << v;
            }
        }
        at += grp.count;
    }
    // Slots behind the last group must be empty, because SameNumbers compares the whole array.
    for (int i = at; i < 16; ++i)
        if (draw.numbers[i] != NO_NUMBER)
            return false;
    return true;
}

bool ValidDate(int ymd) {
    int y = ymd / 10000, m = ymd / 100 % 100, day = ymd % 100;
    if (y < 1900 || y > 9999 || m < 1 || m > 12 || day < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 20240229 passes, while 19000229 fails because 1900 divides by 100 but not by 400.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return day <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Digits from the right are minute, hour, day, month and year; a year below 100 is taken as 20xx.
// 2403152115 gives 20240315 and 2115. Both outputs are written only on success.
bool DecodePackedTime(uint64_t packed, int* date, int* time) {
    int minute = int(packed % 100), hour = int(packed / 100 % 100);
    uint64_t ymd = packed / 10000;
    uint64_t year = ymd / 10000;
    if (year < 100)
        year += 2000;
    // The year must be checked before the date is narrowed to int below.
    if (year > 9999 || hour > 23 || minute > 59)
        return false;
    int value = int(year * 10000 + ymd % 10000);
    if (!ValidDate(value))
        return false;
    *date = value;
    *time = hour * 100 + minute;
    return true;
}

// Proleptic Gregorian day count, eras of 400 years.
int DayNumber(int ymd) {
    int y = ymd / 10000, m = ymd / 100 % 100, d = ymd % 100;
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it out of the month formula.
    y -= m <= 2;
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    // Months run from March, with 153 days to every five of them: 1 March gives 0 and 1 April
    // gives 31.
    int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves day 0 to 19700101.
    return era * 146097 + doe - 719468;
}

// Inverse of DayNumber. Adding 1 to the day count of 20231231 and converting back gives 20240101,
// so days can be stepped across month and year ends.
int DateOfDay(int z) {
    z += 719468;
    int era = (z >= 0 ? z : z - 146096) / 146097;
    int doe = z - era * 146097;
    // The correction terms take out the leap days gathered so far, so that dividing by 365 gives
    // the year within the era.
    int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int y = yoe + era * 400;
    int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int mp = (5 * doy + 2) / 153;
    int d = doy - (153 * mp + 2) / 5 + 1;
    int m = mp + (mp < 10 ? 3 : -9);
    return (y + (m <= 2)) * 10000 + m * 100 + d;
}

int DailyIssue(int ymd) {
    const int year = ymd / 10000;
    // The year followed by a three-digit day of the year: 20240301 is day 31 + 29 + 1 = 61, so the
    // issue is 2024061.
    return year * 1000 + DayNumber(ymd) - DayNumber(year * 10000 + 101) + 1;
}

int WeekDay(int ymd) {
    int n = DayNumber(ymd); // 1970-01-01 was a Thursday
    // Sunday is 0. The inner + 7 lifts negative remainders: 19691231 is day -1, which gives 6 + 4
    // = 10 and so 3, a Wednesday.
    return ((n % 7) + 7 + 4) % 7;
}

std::string FormatDrawLine(const LotteryDescription& d, const StoredDraw& draw) {
    char head[64];
    // A line has five fields: issue, date, time, numbers and test data, as in
    // 2024061,20240301,2115,00 05 09,1 2 345.
    std::snprintf(head, sizeof head, "%d,%08d,%04d,", draw.issue, draw.date, draw.time);
    std::string line = head;
    if (HasTestDraws(d)) {
        const uint8_t* n = draw.numbers;
        if (draw.testOnly)
            line += "-";
        else
            for (int i = 0; i < 3; ++i)
                line += (i ? " 0" : "0") + std::to_string(n[i]);
        line += "," + std::to_string(n[TEST_MACHINE]) + " " + std::to_string(n[TEST_BALLSET]) + " ";
        if (n[TEST_DIGITS] == NO_NUMBER)
            line += "---";
        else
            for (int i = 0; i < 3; ++i)
                line += char('0' + n[TEST_DIGITS + i]);
        return line;
    }
    int at = 0;
    for (int g = 0; g < d.groupCount; ++g) {
        if (g)
            line += " +";
        for (int i = 0; i < d.groups[g].count; ++i) {
            char pair[8];
            std::snprintf(pair, sizeof pair, "%s%02d", (g || i) ? " " : "", draw.numbers[at + i]);
            line += pair;
        }
        at += d.groups[g].count;
    }
    // The closing comma leaves the fifth field empty; ParseDrawLine refuses a line without it.
    return line + ",";
}

namespace {

// Keeps empty fields, also the one after a final separator, since the count of five depends on it.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            return out;
        start = p + 1;
    }
}

bool ToInt(const std::string& s, int* out) {
    // Ten digits at most keep the 64-bit conversion in range; the check below then refuses what
    // exceeds an int, such as 2147483648.
    if (s.empty() || s.size() > 10)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    long long v = std::atoll(s.c_str());
    if (v > 0x7FFFFFFF)
        return false;
    *out = int(v);
    return true;
}

// Whitespace-separated tokens, with "+" tokens dropped (group separators).
std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    // The added blank flushes the last token.
    for (char c : s + " ") {
        if (c == ' ' || c == '\t') {
            if (!cur.empty() && cur != "+")
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

} // namespace

bool ParseDrawLine(const LotteryDescription& d, const std::string& raw, StoredDraw* out) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    std::vector<std::string> f = Split(line, ',');
    if (f.size() != 5)
        return false;
    StoredDraw draw;
    if (!ToInt(f[0], &draw.issue) || draw.issue <= 0 || !ToInt(f[1], &draw.date) || !ValidDate(draw.date) ||
        !ToInt(f[2], &draw.time) || draw.time / 100 > 23 || draw.time % 100 > 59)
        return false;
    std::vector<std::string> nums = Tokens(f[3]);
    if (HasTestDraws(d)) {
        draw.testOnly = nums.size() == 1 && nums[0] == "-";
        if (!draw.testOnly) {
            if (nums.size() != 3)
                return false;
            for (int i = 0; i < 3; ++i) {
                int v;
                if (!ToInt(nums[i], &v) || v > 9)
                    return false;
                draw.numbers[i] = uint8_t(v);
            }
        }
        draw.numbers[TEST_ONLY_FLAG] = draw.testOnly ? 1 : 0;
        std::vector<std::string> x = Tokens(f[4]);
        // An empty field means machine 0, ball set 0 and no test digits. Together with "-" for the
        // numbers, ValidNumbers refuses the line because nothing was drawn.
        if (x.empty()) {
            draw.numbers[TEST_MACHINE] = 0;
            draw.numbers[TEST_BALLSET] = 0;
        } else {
            int m, b;
            if (x.size() != 3 || !ToInt(x[0], &m) || !ToInt(x[1], &b) || m > 9 || b > 9)
                return false;
            draw.numbers[TEST_MACHINE] = uint8_t(m);
            draw.numbers[TEST_BALLSET] = uint8_t(b);
            if (x[2] != "---") {
                if (x[2].size() != 3 || !FromDigits(x[2], draw.numbers + TEST_DIGITS))
                    return false;
            }
        }
    } else {
        if (!Tokens(f[4]).empty())
            return false;
        // Whole trailing groups the entry fills with "00" when they are left empty.
        int total = TotalNumbers(d), given = int(nums.size());
        // Takes whole groups off the expected count from the back. With groups of 6 and 1, the
        // second starting at 0, six numbers lower the total from 7 to 6 and slot 6 becomes 0; five
        // numbers match neither count and fail.
        for (int g = d.groupCount - 1; g > 0 && given < total; --g) {
            if (!IsBallLike(d.id) || d.groups[g].lowest != 0)
                break;
            total -= d.groups[g].count;
        }
        if (given != total)
            return false;
        for (size_t i = 0; i < nums.size(); ++i) {
            int v;
            // Checked before the cast to a byte, which would turn 261 into 5.
            if (!ToInt(nums[i], &v) || v > 63)
                return false;
            draw.numbers[i] = uint8_t(v);
        }
        for (int i = given; i < TotalNumbers(d); ++i)
            draw.numbers[i] = 0;
        SortBallGroups(d, &draw);
    }
    // *out is assigned only after this last check, so a refused line leaves the caller's draw
    // untouched.
    if (!ValidNumbers(d, draw))
        return false;
    *out = draw;
    return true;
}

bool IssueFitsForm(const LotteryDescription& d, int issue) {
    const int digits = d.issueDigits;
    if (issue <= 0 || digits < 1 || digits > 10)
        return false;
    // The limit is the first number with too many digits, 10000000 for seven. It needs 64 bits
    // because ten digits exceed an int.
    long long limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    if (issue >= limit)
        return false;
    switch (d.issueForm) {
    case ISSUE_FORM_YEAR_SEQ: {
        // A four-digit year in front, the year's sequence behind.
        if (digits < 5 || issue < limit / 10)
            return false;
        // With seven digits seqLimit is 1000: 2024061 has sequence 61 and passes, 2024000 has
        // sequence 0 and fails.
        long long seqLimit = limit / 10000;
        return issue % seqLimit >= 1;
    }
    case ISSUE_FORM_DATE_SEQ:
        // 2024031502 splits into the date 20240315 and sequence 2.
        return digits == 10 && ValidDate(issue / 100) && issue % 100 >= 1;
    case ISSUE_FORM_SHORT_YEAR_SEQ:
        // The last six digits are the sequence, which starts at 1: 24000061 gives 61.
        return digits == 8 && issue % 1000000 >= 1;
    default:
        return false;
    }
}

} // namespace datamgr
