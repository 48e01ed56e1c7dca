/*
 * Scores ticket records against one draw and counts the tickets per result. Check compares digit
 * families position by position and the other families by common numbers; Summarize runs it over
 * the whole store and groups the tickets by main and extra hits.
 */
#include "components/codedata/PrizeCheck.h"
#include "interfaces/Lottery.h"
#include <algorithm>
#include <cstdio>
#include <map>

namespace {
// Marking matched entries of a keeps repeats honest: a = 1 1 2 against b = 1 1 1 gives 2, not 3.
// The marks limit na to 64.
int Common(const uint8_t* a, int na, const uint8_t* b, int nb) {
    // Counted with repetition: each number of b matches at most one of a.
    bool used[64] = {};
    int hits = 0;
    for (int i = 0; i < nb; ++i)
        for (int j = 0; j < na; ++j)
            if (!used[j] && a[j] == b[i]) {
                used[j] = true;
                ++hits;
                break;
            }
    return hits;
}

int Positional(const uint8_t* a, int na, const uint8_t* b, int nb) {
    int hits = 0;
    for (int i = 0; i < std::min(na, nb); ++i)
        hits += a[i] == b[i];
    return hits;
}
} // namespace

namespace PrizeCheck {
Hits Check(const CodeSet& tickets, size_t index, const uint8_t* draw, int drawMain, int drawExtra) {
    Hits h;
    if (!draw || index >= tickets.Store().Count())
        return h;
    const uint8_t* r = tickets.Store().At(index);
    const int mw = tickets.MainCount(), ew = tickets.ExtraCount();
    const bool digits = tickets.Family() == FAMILY_DIGIT;
    if (digits) {
        h.main = Positional(r, mw, draw, drawMain);
        h.extra = Positional(r + mw, ew, draw + drawMain, drawExtra);
        // For ticket 1 2 3 and draw 3 2 1, main is 1 (the middle digit) while group is 3.
        if (mw == 3 && drawMain == 3)
            h.group = Common(r, mw, draw, drawMain);
    } else {
        h.main = Common(r, mw, draw, drawMain);
        h.extra = Common(r + mw, ew, draw + drawMain, drawExtra);
    }
    return h;
}

std::vector<HitClass> Summarize(const CodeSet& tickets, const uint8_t* draw, int drawMain, int drawExtra) {
    // The descending key order yields the result order: 2+1 comes before 2+0, and 2+0 before 1+2.
    std::map<std::pair<int, int>, int, std::greater<std::pair<int, int>>> classes;
    for (size_t i = 0; i < tickets.Store().Count(); ++i) {
        Hits h = Check(tickets, i, draw, drawMain, drawExtra);
        ++classes[{h.main, h.extra}];
    }
    std::vector<HitClass> out;
    const bool extras = tickets.ExtraCount() > 0 && drawExtra > 0;
    for (const auto& [key, count] : classes) {
        char label[32];
        if (extras)
            std::snprintf(label, sizeof label, "中%d+%d", key.first, key.second);
        else
            std::snprintf(label, sizeof label, "中%d", key.first);
        out.push_back({key.first, key.second, count, label});
    }
    return out;
}
} // namespace PrizeCheck
