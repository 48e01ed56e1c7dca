/*
 * Checks a set of three-digit tickets against one draw and turns the resulting records into table
 * text. CheckTickets fills a record in one pass over the 1000 flags; CellOf, CoverageText and
 * SummaryOf read it later by column id, so their id numbering has to stay in step. IssueTextOfName
 * and FindDrawByIssue are a separate pair: the digit string the first returns has the form the
 * second looks up. The functions share no state beyond the record handed between them.
 */
#include "tools/three/PrizeCheck.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {
// How many digits the ticket shares with the draw, repeats counted as often as in both.
int SharedDigits(const int t[3], const int d[3]) {
    // A draw digit is used up once matched, so repeats count as often as both sides have them.
    // Ticket 112 against draw 122: the first 1 takes the 1, the second 1 finds none, the 2 takes
    // one 2, giving 2.
    bool used[3] = {false, false, false};
    int count = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!used[j] && d[j] == t[i]) {
                used[j] = true;
                ++count;
                break;
            }
    return count;
}

std::string Format(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
std::string Int(long long v) {
    return std::to_string(v);
}
} // namespace

void CheckTickets(const uint8_t flags[1000], const char* name, int32_t issue, int drawValue, bool straight,
                  BigBaseCheckRecord* out) {
    // Clearing first matters because the counters below are only incremented, and the category and
    // reserved bytes are not set here.
    std::memset(out, 0, sizeof *out);
    out->issue = issue;
    out->drawValue = drawValue;
    CopyNameField(out->name, sizeof out->name, name);
    const int d[3] = {drawValue / 100, drawValue % 100 / 10, drawValue % 10};
    if (!straight)
        out->straightHits = -1;
    // g marks the sorted form of each ticket, p its permutations. Marking instead of counting
    // merges duplicates: tickets 123 and 321 give one entry in g and six in p.
    bool g[1000] = {}, p[1000] = {};
    for (int t = 0; t < 1000; ++t) {
        if (!flags[t])
            continue;
        const int digits[3] = {t / 100, t % 100 / 10, t % 10};
        ++out->tickets;
        const int shared = SharedDigits(digits, d);
        // Straight mode compares position by position, group mode ignores order. Ticket 213
        // against draw 123 has one match in straight mode and three in group mode.
        const int matches =
            straight ? (digits[0] == d[0]) + (digits[1] == d[1]) + (digits[2] == d[2]) : shared;
        if (straight) {
            if (matches == 3)
                ++out->straightHits;
            // A straight hit shares its three digits as well, so it is counted in straightHits and
            // in groupHits.
            if (shared == 3)
                ++out->groupHits;
        } else if (matches == 3) {
            ++out->groupHits;
        }
        if (matches == 2)
            ++out->twoMatches;
        else if (matches == 1)
            ++out->oneMatch;
        else if (matches == 0)
            ++out->noMatch;
        int s[3] = {digits[0], digits[1], digits[2]};
        std::sort(s, s + 3);
        g[s[0] * 100 + s[1] * 10 + s[2]] = true;
        const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        // Repeated digits make some of the six orders coincide, which the flags absorb: 112 marks
        // just 112, 121 and 211.
        for (const auto& q : perms)
            p[s[q[0]] * 100 + s[q[1]] * 10 + s[q[2]]] = true;
    }
    out->groupCombinations = int32_t(std::count(g, g + 1000, true));
    out->closure = int32_t(std::count(p, p + 1000, true));
    // The tickets are themselves among the permutations, so this cannot be negative. With 112 as
    // sole ticket the closure is 3, two are missing and the coverage is 33.3.
    out->missingPermutations = out->closure - out->tickets;
    out->coverage = out->closure > 0 ? double(out->tickets) / out->closure * 100 : 0.0;
}

// Checks the length against the issue format, parses the digits, then compares them with as many
// trailing digits of the stored issues as the value needs. Null counts as an empty text and gives
// -1.
int FindDrawByIssue(const char* digits, const std::vector<int32_t>& issues, int issueFormat) {
    const size_t n = digits ? std::strlen(digits) : 0;
    if (issueFormat == 0 && n > 7)
        return -1;
    if (issueFormat == 1 && (n < 6 || n > 10))
        return -1;
    if (issueFormat == 2 && (n < 6 || n > 8))
        return -1;
    // Issues are at most 9 digits here: a longer text would overflow, so it names no draw.
    if (n == 0 || n > 9 || issues.empty())
        return -1;
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return -1;
        v = v * 10 + uint32_t(digits[i] - '0');
    }
    // Relies on the last issue being the greatest one.
    if (v > uint32_t(issues.back()))
        return -2;
    for (int i = int(issues.size()) - 1; i >= 0; --i) {
        const uint32_t d = uint32_t(issues[size_t(i)]);
        // Shortened issues are matched by their tail: "002" gives 2, which equals 2024002 % 1000.
        // The size of the value decides, not the length of the text, and searching backwards
        // prefers the latest draw with that tail.
        const uint32_t cmp = v < 1000 ? d % 1000 : v < 100000 ? d % 100000 : v < 10000000 ? d % 10000000 : d;
        if (cmp == v)
            return i;
    }
    return -1;
}

std::string IssueTextOfName(const char* name, char sep1, char sep2) {
    const std::string s = name ? name : "";
    const size_t first = s.find(sep1);
    if (first == std::string::npos)
        return {};
    const std::string rest = s.substr(first + 1);
    const size_t second = rest.find(sep2);
    if (second == std::string::npos || second == 0)
        return {};
    std::string text = rest.substr(0, second);
    // These marks go first because the digit filter below would otherwise keep their 3:
    // "3D2024001" has to give 2024001, not 32024001.
    for (const char* word : {"3D", "3d", "P3", "p3"})
        for (size_t at; (at = text.find(word)) != std::string::npos;)
            text.erase(at, 2);
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

std::string CoverageText(const BigBaseCheckRecord& record) {
    if (record.closure <= 0)
        return "-";
    // The cast cuts the fraction off, so 66.7 is shown as 66.
    return Int((long long)record.coverage) + " %";
}

std::string CellOf(const BigBaseCheckRecord& r, int itemId, int row) {
    char buf[16];
    switch (itemId) {
    case 0:
        return Int(row + 1);
    case 1:
        return Int(r.issue);
    case 2:
        std::snprintf(buf, sizeof buf, "%03d", r.drawValue);
        return buf;
    case 3:
        // The length is bounded by the field, so a name that fills it without a terminator is
        // still read within the record.
        return std::string(r.name, strnlen(r.name, sizeof r.name));
    case 4:
        return r.straightHits < 0 ? "-" : Int(r.straightHits);
    case 5:
        return Int(r.groupHits);
    case 6:
        return Int(r.twoMatches);
    case 7:
        return Int(r.oneMatch);
    case 8:
        return Int(r.noMatch);
    case 9:
        return Int(r.tickets);
    case 10:
        return Int(r.groupCombinations);
    case 11:
        return Int(r.closure);
    case 12:
        return Int(r.missingPermutations);
    case 13:
        return CoverageText(r);
    default:
        return {};
    }
}

SummaryCells SummaryOf(const std::vector<BigBaseCheckRecord>& records, int itemId) {
    SummaryCells out;
    if (records.empty() || itemId < 4 || itemId > 13)
        return out;
    const long long n = (long long)records.size();
    if (itemId == 13) {
        double lo = 1000000, hi = 0, sum = 0;
        for (const BigBaseCheckRecord& r : records) {
            lo = std::min(lo, r.coverage);
            hi = std::max(hi, r.coverage);
            sum += r.coverage;
        }
        return {Int((long long)lo) + " %", Int((long long)hi) + " %",
                Int((long long)(sum / double(n))) + " %"};
    }
    // The start value lies above what CheckTickets can count, as no field exceeds 1000, so the
    // first record replaces it.
    long long lo = 65535, hi = 0, sum = 0;
    for (const BigBaseCheckRecord& r : records) {
        // The order follows the column ids 4 to 12, since the field is picked by itemId - 4.
        const int32_t fields[] = {r.straightHits,      r.groupHits, r.twoMatches,
                                  r.oneMatch,          r.noMatch,   r.tickets,
                                  r.groupCombinations, r.closure,   r.missingPermutations};
        const long long v = fields[itemId - 4];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    // Group-mode records carry -1 straight hits, so their sum is negative and the column has
    // nothing to summarise.
    if (itemId == 4 && sum < 0)
        return {"-", "-", "-"};
    out.minimum = Int(lo);
    out.maximum = Int(hi);
    // Hit columns show the sum, match columns the mean with one decimal, and the remaining counts
    // the mean cut to an integer. One-match counts 1, 2 and 2 give 1.7.
    if (itemId <= 5)
        out.total = Int(sum);
    else if (itemId <= 8)
        out.total = Format("%.1f", double(float(sum) / float(n)));
    else
        out.total = Int(sum / n);
    return out;
}
