/*
 * Turns sets of three-digit numbers, held as 1000 flags indexed 0 to 999, into the text and values
 * of condition cells. ExtractColumn drives it: digit patterns go straight to DigitPatternText,
 * while other conditions supply values and a name table that CellFromValues turns into a cell. A
 * nonzero fix asks for the one value that occurs; otherwise the result lists the values that do
 * not occur, except for the code group, which ignores fix. TransferPatternText parses text in the
 * layout DigitPatternText writes, so labels, separators and zero padding must change in both
 * together.
 */
#include "tools/three/ConditionExtract.h"
#include "interfaces/ICondition.h"
#include "platform/Collections.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The format must hold exactly one int conversion. Output beyond 63 characters is cut off, which
// is ample for one label and number.
std::string Fmt(const char* format, int a) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}
// Replaces only the first "%s" and works on std::string, so it has no length limit. A full list of
// 100 pairs takes 300 characters and would not fit the buffer in Fmt.
std::string FmtS(const char* format, const std::string& s) {
    std::string out(format);
    const size_t at = out.find("%s");
    return at == std::string::npos ? out : out.replace(at, 2, s);
}
} // namespace

// Decides which codes ExtractColumn formats itself. The list must match the cases in
// DigitPatternText: a sub accepted here without a case there would give an empty cell and never
// reach the condition object.
bool IsDigitPattern(uint16_t fcid, uint16_t sub) {
    if (fcid == FCID_THREE_CODE_GROUP)
        return true;
    return fcid == FCID_THREE_BANKER && (sub == 0x101 || sub == 0x201 || sub == 0x501 || sub == 0x601);
}

std::string DigitPatternText(uint16_t fcid, uint16_t sub, const ExtractBigBase& x) {
    const bool fix = x.fix != 0;
    std::string text;
    if (fcid == FCID_THREE_CODE_GROUP) {
        // Counts how many flagged numbers have each digit in the hundreds, tens and units place.
        int h[10] = {}, t[10] = {}, u[10] = {};
        for (int n = 0; n < 1000; ++n)
            if (x.flags[n]) {
                h[n / 100]++;
                t[n / 10 % 10]++;
                u[n % 10]++;
            }
        // Tallies how often each distinct count occurs among the 30 counters. If all numbers
        // without a 7 are flagged, digit 7 has count 0 in three places and the other digits have
        // 81 in 27 places, giving {81, 27} and {0, 3}.
        std::vector<std::pair<int, int>> values; // count value, frequency
        for (int d = 0; d < 10; ++d)
            for (int c : {h[d], t[d], u[d]}) {
                auto it =
                    std::find_if(values.begin(), values.end(), [c](const auto& v) { return v.first == c; });
                if (it == values.end())
                    values.push_back({c, 1});
                else
                    it->second++;
            }
        // Exactly two distinct counts are needed to split the digits into two groups. An empty or
        // a full set has just one, so the text stays empty.
        if (values.size() != 2)
            return text;
        // Takes the rarer count, so the example above yields "7". On a 15 to 15 tie the second one
        // found wins: with all numbers made of digits 0 to 4 flagged, the counts are 25 and 0, and
        // the text is "56789".
        const int e = values[0].second < values[1].second ? values[0].first : values[1].first;
        for (int d = 0; d < 10; ++d)
            if (h[d] == e || t[d] == e || u[d] == e)
                text += Fmt("%d", d);
        return text;
    }
    if (fcid != FCID_THREE_BANKER)
        return text;
    switch (sub) {
    case 0x101: {
        // Records per place which digits occur. With only 120 to 129 flagged, fix gives "百:1; 十:2;
        // " and leaves out the units, where ten digits occur; without fix it gives "百:023456789;
        // 十:013456789; ".
        bool seen[3][10] = {};
        for (int n = 0; n < 1000; ++n)
            if (x.flags[n]) {
                seen[0][n / 100] = true;
                seen[1][n / 10 % 10] = true;
                seen[2][n % 10] = true;
            }
        static const char* const kFix[3] = {"百:%d; ", "十:%d; ", "个:%d; "};
        static const char* const kKill[3] = {"百:%s; ", "十:%s; ", "个:%s; "};
        for (int p = 0; p < 3; ++p) {
            std::string digits;
            int count = 0, only = 0;
            for (int d = 0; d < 10; ++d) {
                if (seen[p][d]) {
                    ++count;
                    only = d;
                } else {
                    digits += Fmt("%d", d);
                }
            }
            if (fix && count == 1)
                text += Fmt(kFix[p], only);
            else if (!fix && !digits.empty())
                text += FmtS(kKill[p], digits);
        }
        break;
    }
    case 0x201: {
        bool marked[100] = {};
        for (int n = 0; n < 1000; ++n)
            if (x.flags[n]) {
                int d[3] = {n / 100, n / 10 % 10, n % 10};
                // Sorting makes the pairs independent of place, with the smaller digit first: 527
                // marks 25, 27 and 57, and 337 marks 33 and 37.
                std::sort(d, d + 3);
                marked[10 * d[0] + d[1]] = marked[10 * d[0] + d[2]] = marked[10 * d[1] + d[2]] = true;
            }
        int count = 0, only = 0;
        for (int p = 0; p < 100; ++p)
            if (marked[p]) {
                ++count;
                only = p;
            }
        if (fix) {
            if (count == 1)
                text = Fmt("%02d ", only);
        } else {
            // Starts b at a because only sorted pairs are ever marked; a full 00 to 99 loop would
            // list 52 as absent even when 25 is marked.
            for (int a = 0; a < 10; ++a)
                for (int b = a; b < 10; ++b)
                    if (!marked[10 * a + b])
                        text += Fmt("%02d ", 10 * a + b);
        }
        break;
    }
    case 0x501: {
        bool q[3][100] = {};
        for (int n = 0; n < 1000; ++n)
            if (x.flags[n]) {
                const int h = n / 100, t = n / 10 % 10, u = n % 10;
                // Here place matters, so the digits are not sorted: 305 marks 30 for
                // hundreds-tens, 35 for hundreds-units and 05 for tens-units.
                q[0][10 * h + t] = q[1][10 * h + u] = q[2][10 * t + u] = true;
            }
        static const char* const kFix[3] = {"百十:%02d; ", "百个:%02d; ", "十个:%02d; "};
        static const char* const kKill[3] = {"百十:%s; ", "百个:%s; ", "十个:%s; "};
        for (int p = 0; p < 3; ++p) {
            std::string pairs;
            int count = 0, only = 0;
            for (int v = 0; v < 100; ++v) {
                if (q[p][v]) {
                    ++count;
                    only = v;
                } else {
                    // The leading zero is needed because TransferPatternText reads the digits back
                    // two at a time; a bare "5" would shift every pair after it.
                    pairs += Fmt("%02d ", v);
                }
            }
            if (fix && count == 1)
                text += Fmt(kFix[p], only);
            else if (!fix && !pairs.empty())
                text += FmtS(kKill[p], pairs);
        }
        break;
    }
    case 0x601: {
        // One table for all three places: a digit counts as seen wherever it stands, so without
        // fix the text lists digits found in no flagged number.
        bool seen[10] = {};
        for (int n = 0; n < 1000; ++n)
            if (x.flags[n])
                seen[n / 100] = seen[n / 10 % 10] = seen[n % 10] = true;
        int count = 0, only = 0;
        for (int d = 0; d < 10; ++d) {
            if (seen[d]) {
                ++count;
                only = d;
            } else if (!fix) {
                text += Fmt("%d", d);
            }
        }
        if (fix && count == 1)
            text = Fmt("%d", only);
        break;
    }
    default:
        break;
    }
    return text;
}

// Builds a cell from the values a condition reported. An empty list gives an empty cell, not the
// whole table. With fix there must be exactly one entry, and the first table row with that value
// supplies the name; if no row matches, the cell stays empty.
ExtractionResult CellFromValues(const std::vector<uint32_t>& taken, const ValueItem* table, int tableCount,
                                bool fix) {
    ExtractionResult r;
    if (taken.empty() || !table)
        return r;
    if (fix) {
        if (taken.size() != 1)
            return r;
        for (int i = 0; i < tableCount; ++i)
            if (uint32_t(table[i].value) == taken[0]) {
                // strnlen bounds the read to the array, so a name that fills it without a
                // terminating zero is still copied correctly.
                r.text.assign(table[i].name, strnlen(table[i].name, sizeof table[i].name));
                r.values = {taken[0]};
                break;
            }
        return r;
    }
    // Collects the rows whose value was not reported, in table order, so text and values line up.
    // Each name is followed by a space, including the last.
    for (int i = 0; i < tableCount; ++i) {
        const uint32_t v = uint32_t(table[i].value);
        if (std::find(taken.begin(), taken.end(), v) != taken.end())
            continue;
        r.text.append(table[i].name, strnlen(table[i].name, sizeof table[i].name));
        r.text += ' ';
        r.values.push_back(v);
    }
    return r;
}

namespace {
// The part of s from the end of label up to the next ";" (empty when the label is missing).
std::string SectionOf(const std::string& s, const char* label) {
    const size_t at = s.find(label);
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + std::strlen(label);
    const size_t end = s.find(';', from);
    return s.substr(from, end == std::string::npos ? std::string::npos : end - from);
}
std::vector<int> DigitsOf(const std::string& s) {
    std::vector<int> d;
    for (char c : s)
        if (c >= '0' && c <= '9')
            d.push_back(c - '0');
    return d;
}
} // namespace

// Rewrites labelled digits as three-place patterns with "*" for a free place. For 0x101, "百:12;
// 个:7; " becomes "1** 2** **7 "; a missing label adds nothing. Any sub other than 0x101 and 0x501
// returns the text unchanged.
std::string TransferPatternText(uint16_t sub, const std::string& s) {
    std::string out;
    if (sub == 0x101) {
        static const char* const kLabels[3] = {"百:", "十:", "个:"};
        static const char* const kFormats[3] = {"%d** ", "*%d* ", "**%d "};
        for (int p = 0; p < 3; ++p)
            for (int d : DigitsOf(SectionOf(s, kLabels[p])))
                out += Fmt(kFormats[p], d);
        return out;
    }
    if (sub == 0x501) {
        static const char* const kLabels[3] = {"百十:", "百个:", "十个:"};
        static const char* const kFormats[3] = {"%d%d* ", "%d*%d ", "*%d%d "};
        for (int p = 0; p < 3; ++p) {
            const std::vector<int> d = DigitsOf(SectionOf(s, kLabels[p]));
            // Takes digits in pairs, since DigitsOf has dropped the spaces: "百十:05 12 ; " gives 0,
            // 5, 1, 2 and then "05* 12* ". The bound i + 1 skips a leftover single digit.
            for (size_t i = 0; i + 1 < d.size(); i += 2) {
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, kFormats[p], d[i], d[i + 1]);
                out += buffer;
            }
        }
        return out;
    }
    return s;
}

// Fills one cell per base, so out must have room for bases.size() cells and no base pointer may be
// null. The high 16 bits of code select the condition and the low 16 bits its sub-type. condition
// may be null: digit patterns do not use it, and other cells are then left as the caller passed
// them.
void ExtractColumn(uint32_t code, ICondition* condition, const std::vector<const ExtractBigBase*>& bases,
                   ExtractionResult* out) {
    const uint16_t fcid = uint16_t(code >> 16), sub = uint16_t(code & 0xFFFF);
    const bool own = IsDigitPattern(fcid, sub);
    for (size_t i = 0; i < bases.size(); ++i) {
        const ExtractBigBase& x = *bases[i];
        ExtractionResult& cell = out[i];
        if (own) {
            // Sets only the text; the cell's values keep whatever they held before.
            cell.text = DigitPatternText(fcid, sub, x);
            continue;
        }
        if (!condition)
            continue;
        CDWordArray values;
        condition->ExtractValues(sub, x.flags, 1000, &values, x.fix, x.single);
        if (values.GetSize() == 0)
            continue;
        std::vector<uint32_t> taken;
        for (int k = 0; k < int(values.GetSize()); ++k)
            taken.push_back(values[k]);
        ValueItem* table = nullptr;
        const int count = condition->GetValueTable(sub, &table);
        cell = CellFromValues(taken, table, count, x.fix != 0);
        // Freed only after CellFromValues has copied the names and values it needs, because the
        // cell must not refer to the table. The table is fetched anew for each base, so each pass
        // releases its own.
        if (table)
            condition->FreeValueTable(&table);
    }
}
