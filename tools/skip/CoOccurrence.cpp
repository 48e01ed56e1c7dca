/*
 * Counts how often groups of k numbers out of 1 to n were drawn together. MakeGroups lists the
 * groups in ascending order, TallyGroups fills in their counts, and SelectGroups copies those
 * within the limits of one of two lists, which can then be sorted and split into pages. The
 * functions share no state; the groups carry everything from step to step. The ascending order
 * matters for speed, since TallyGroups reuses work between neighbours.
 */
#include "tools/skip/CoOccurrence.h"
#include <algorithm>
#include <bit>
#include <cstring>

uint64_t GroupCount(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    uint64_t result = 1;
    // After step f the result is the number of groups of f + 1, so the division leaves no
    // remainder: for 5 and 3 it goes 5, 10, 10.
    for (int f = 0; f < k; ++f)
        result = result * uint64_t(n - f) / uint64_t(f + 1); // exact at every step
    return result;
}

std::vector<XSXKGroup> MakeGroups(int n, int k) {
    std::vector<XSXKGroup> groups;
    if (k < 1 || k > 8 || n < k)
        return groups;
    groups.reserve(size_t(GroupCount(n, k)));
    int c[8];
    for (int i = 0; i < k; ++i)
        c[i] = i + 1;
    while (true) {
        // Zeroed so that the places after k hold 0.
        XSXKGroup g{};
        for (int i = 0; i < k; ++i)
            g.numbers[i] = uint8_t(c[i]);
        groups.push_back(g);
        // Finds the last place that can still grow, place i being full at n - k + i + 1. With n =
        // 5 and k = 3, 1 4 5 is full in its last two places, so the first becomes 2 and the rest
        // restart as 2 3 4. After 3 4 5 no place is left and the loop ends.
        int i = k - 1;
        while (i >= 0 && c[i] == n - k + i + 1)
            --i;
        if (i < 0)
            break;
        ++c[i];
        for (int j = i + 1; j < k; ++j)
            c[j] = c[j - 1] + 1;
    }
    return groups;
}

bool TallyGroups(std::vector<XSXKGroup>* groups, int k, int n, const std::vector<std::vector<int>>& draws,
                 const std::function<bool(size_t, size_t)>& progress) {
    // Per number the draws that hold it, as bit rows; a group's count is the popcount of the
    // AND of its numbers' rows, the AND of its first numbers shared with its neighbours.
    const size_t words = (draws.size() + 63) / 64;
    // Row 0 stays empty so that a number is its own index.
    std::vector<std::vector<uint64_t>> rows(size_t(n) + 1, std::vector<uint64_t>(words, 0));
    // Draw 70 is bit 6 of word 1. A number repeated within a draw sets the same bit again and
    // counts once; numbers outside 1 to n are ignored.
    for (size_t d = 0; d < draws.size(); ++d)
        for (int v : draws[d])
            if (v >= 1 && v <= n)
                rows[size_t(v)][d / 64] |= uint64_t(1) << (d % 64);
    // Counts are collected here and copied at the end, so a cancelled run leaves the groups
    // untouched.
    std::vector<uint16_t> counts(groups->size());
    std::vector<std::vector<uint64_t>> prefix(size_t(std::max(k, 1)), std::vector<uint64_t>(words));
    uint8_t last[8] = {};
    const size_t total = groups->size();
    // At least 1, or the modulo below would divide by zero for fewer than 100 groups.
    const size_t step = std::max<size_t>(1, total / 100);
    for (size_t g = 0; g < total; ++g) {
        if (g % step == 0 && progress && !progress(g, total))
            return false;
        const XSXKGroup& group = (*groups)[g];
        // An empty group is contained in every draw, and prefix[k - 1] would not exist for it.
        if (k < 1) {
            counts[g] = uint16_t(std::min<size_t>(draws.size(), 65535));
            continue;
        }
        // The first position whose number changed since the previous group.
        int from = 0;
        if (g > 0)
            while (from < k && group.numbers[from] == last[from])
                ++from;
        // Going from 1 2 3 to 1 2 4 rebuilds only the last prefix. Any other order of groups gives
        // the same counts with more work.
        for (int i = from; i < k; ++i) {
            const std::vector<uint64_t>& row = rows[group.numbers[i]];
            if (i == 0)
                prefix[0] = row;
            else
                for (size_t w = 0; w < words; ++w)
                    prefix[size_t(i)][w] = prefix[size_t(i - 1)][w] & row[w];
        }
        std::memcpy(last, group.numbers, 8);
        uint32_t count = 0;
        for (uint64_t w : prefix[size_t(k - 1)])
            count += uint32_t(std::popcount(w));
        // Held at 65535 so that a larger count does not wrap round to a small one.
        counts[g] = uint16_t(std::min<uint32_t>(count, 65535));
    }
    for (size_t g = 0; g < total; ++g)
        (*groups)[g].count = counts[g];
    return true;
}

// Keeps the order of the input. All limits are inclusive, and only togetherMax can be switched
// off, with -1.
std::vector<XSXKGroup> SelectGroups(const std::vector<XSXKGroup>& groups, bool firstList,
                                    const XSXKPageSettings& s) {
    std::vector<XSXKGroup> out;
    for (const XSXKGroup& g : groups) {
        const int c = g.count;
        const bool in = firstList ? c >= s.togetherMin && (s.togetherMax == -1 || c <= s.togetherMax)
                                  : c <= s.rareMax && c >= s.rareMin;
        if (in)
            out.push_back(g);
    }
    return out;
}

namespace {
int CompareNumbers(const XSXKGroup& a, const XSXKGroup& b, int k) {
    for (int i = 0; i < k && i < 8; ++i)
        if (a.numbers[i] != b.numbers[i])
            return a.numbers[i] < b.numbers[i] ? -1 : 1;
    return 0;
}
} // namespace

void SortDefault(std::vector<XSXKGroup>* groups, int k) {
    SortGroups(groups, k, true, false);
}

void SortGroups(std::vector<XSXKGroup>* groups, int k, bool byCount, bool ascending) {
    std::stable_sort(groups->begin(), groups->end(), [&](const XSXKGroup& a, const XSXKGroup& b) {
        if (byCount) {
            if (a.count != b.count)
                return ascending ? a.count < b.count : a.count > b.count;
            // Equal counts are listed by ascending numbers whichever way the counts run.
            return CompareNumbers(a, b, k) < 0;
        }
        const int c = CompareNumbers(a, b, k);
        return ascending ? c < 0 : c > 0;
    });
}

// Rounds up, so a partly filled page counts as one and no entries give 0 pages.
int DisplayPageCount(size_t entries) {
    return int((entries + kXsxkRowsPerPage - 1) / kXsxkRowsPerPage);
}

int DisplayPageRows(size_t entries, int page) {
    const int pages = DisplayPageCount(entries);
    if (page < 1 || page > pages)
        return 0;
    // The last page gets what the full pages before it leave, which is a whole page when the
    // entries divide evenly.
    return page < pages ? kXsxkRowsPerPage : int(entries - size_t(kXsxkRowsPerPage) * size_t(pages - 1));
}
