/*
 * Builds small coverings in two stages and checks them. Make lists every possible ticket, covers
 * all t-subsets greedily in several randomized runs and prunes each finished run, then lets Anneal
 * try to do with one ticket fewer until it keeps failing or LowerBound is reached. Tickets stay
 * ascending throughout, because subset ranks and binary searches depend on it. Make's greedy stage
 * and Covers index subsets by SubsetRank, Anneal and Prune by Colex; an array filled with one
 * ranking must not be read with the other.
 */
#include "components/codedata/Wheel.h"
#include "components/codedata/PartUniverse.h"
#include <algorithm>
#include <cmath>
#include <random>

namespace {
constexpr uint64_t kMaxCandidates = 200000;

// Rank of an ascending t-subset of 0 .. v-1 among all of them.
uint32_t SubsetRank(const uint8_t* s, int t, int v) {
    PartUniverse u = PartUniverse::Ordered(0, v - 1, t, nullptr, t);
    return uint32_t(u.Rank(s));
}

// Calls f with each t-subset (ascending) of the k values of block.
template <typename F> void ForEachSubset(const uint8_t* block, int k, int t, F f) {
    // idx runs over positions in block, so sub comes out ascending only if block is. sub is
    // overwritten for each call, so f must copy whatever it wants to keep.
    uint8_t idx[PartUniverse::kMaxValues], sub[PartUniverse::kMaxValues];
    PartUniverse pick = PartUniverse::Ordered(0, k - 1, t, nullptr, t);
    if (!pick.First(idx))
        return;
    do {
        for (int i = 0; i < t; ++i)
            sub[i] = block[idx[i]];
        f(sub);
    } while (pick.Next(idx));
}
// Colex rank of an ascending subset.
uint32_t Colex(const uint8_t* s, int n) {
    // Ranks depend on the subset alone, not on v: {0,2,3} gives C(0,1) + C(2,2) + C(3,3) = 0 + 1 +
    // 1 = 2, after {0,1,2} and {0,1,3}.
    uint64_t r = 0;
    for (int i = 0; i < n; ++i)
        r += Binomial(s[i], i + 1);
    return uint32_t(r);
}

// Local search for b tickets covering everything: a random uncovered subset is pulled into a
// random ticket by exchanging one number, accepted by the annealing rule.
bool Anneal(std::vector<std::vector<uint8_t>>& blocks, int v, int k, int t, uint64_t iterations,
            std::mt19937& random) {
    const size_t subsets = size_t(Binomial(v, t));
    std::vector<std::vector<uint8_t>> all;
    {
        PartUniverse u = PartUniverse::Ordered(0, v - 1, t, nullptr, t);
        uint8_t s[PartUniverse::kMaxValues];
        all.resize(subsets);
        if (u.First(s))
            do
                all[Colex(s, t)].assign(s, s + t);
            while (u.Next(s));
    }
    // count[s] is the number of tickets holding subset s. uncovered lists the subsets with count 0
    // in no particular order, and where[s] is the place of s in that list, or UINT32_MAX when s is
    // covered.
    std::vector<uint16_t> count(subsets, 0);
    std::vector<uint32_t> uncovered, where(subsets, UINT32_MAX);
    for (const auto& b : blocks)
        ForEachSubset(b.data(), k, t, [&](const uint8_t* s) { ++count[Colex(s, t)]; });
    for (uint32_t i = 0; i < subsets; ++i)
        if (!count[i]) {
            where[i] = uint32_t(uncovered.size());
            uncovered.push_back(i);
        }
    auto change = [&](uint32_t s, int d) {
        if (d < 0 && --count[s] == 0) {
            where[s] = uint32_t(uncovered.size());
            uncovered.push_back(s);
        } else if (d > 0 && count[s]++ == 0) {
            // Removal in constant time moves the last entry into the gap: covering 7 in {7,2,9}
            // leaves {9,2} with where[9] = 0. where[s] is reset last because s may itself be the
            // last entry.
            uint32_t at = where[s], last = uncovered.back();
            uncovered[at] = last;
            where[last] = at;
            uncovered.pop_back();
            where[s] = UINT32_MAX;
        }
    };
    // The (t-1)-subsets of a ticket without one of its numbers, each joined with x, ranked.
    uint8_t rest[PartUniverse::kMaxValues], joined[PartUniverse::kMaxValues];
    std::vector<uint32_t> gone, come;
    auto collect = [&](const std::vector<uint8_t>& b, uint8_t out, uint8_t x, std::vector<uint32_t>* ranks) {
        int n = 0;
        for (uint8_t p : b)
            if (p != out)
                rest[n++] = p;
        ranks->clear();
        // With t = 1 there is no smaller subset to enumerate; the number x alone is the subset.
        if (t == 1) {
            ranks->push_back(x);
            return;
        }
        ForEachSubset(rest, n, t - 1, [&](const uint8_t* s) {
            int m = 0;
            bool placed = false;
            for (int i = 0; i < t - 1; ++i) {
                // x goes in before the first larger number, since Colex needs the joined subset
                // ascending.
                if (!placed && x < s[i]) {
                    joined[m++] = x;
                    placed = true;
                }
                joined[m++] = s[i];
            }
            if (!placed)
                joined[m++] = x;
            ranks->push_back(Colex(joined, t));
        });
    };
    double temperature = 0.6;
    // The temperature falls geometrically from 0.6 to 0.6 * 0.005 = 0.003 over the full run. It
    // also falls on rejected moves, as the loop header does the cooling.
    const double cooling = std::pow(0.005, 1.0 / double(iterations));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (uint64_t it = 0; it < iterations && !uncovered.empty(); ++it, temperature *= cooling) {
        const std::vector<uint8_t>& target = all[uncovered[random() % uncovered.size()]];
        std::vector<uint8_t>& b = blocks[random() % blocks.size()];
        uint8_t add[PartUniverse::kMaxValues], drop[PartUniverse::kMaxValues];
        int na = 0, nd = 0;
        for (uint8_t x : target)
            if (!std::binary_search(b.begin(), b.end(), x))
                add[na++] = x;
        for (uint8_t x : b)
            if (!std::binary_search(target.begin(), target.end(), x))
                drop[nd++] = x;
        // An uncovered target has a number the ticket lacks, and with k >= t the ticket then has
        // one the target lacks, so both lists normally have entries.
        if (!na || !nd)
            continue;
        uint8_t a = add[random() % unsigned(na)], r = drop[random() % unsigned(nd)];
        // Only subsets containing the exchanged number change. Joining r back gives those the
        // ticket loses, joining a those it gains, C(k-1,t-1) each: 10 for k = 6, t = 3. No subset
        // is in both lists, as the gained ones lack r.
        collect(b, r, r, &gone);
        collect(b, r, a, &come);
        // delta is the change in the number of uncovered subsets: a lost subset counts if this
        // ticket was its only holder, a gained one if nobody held it.
        int delta = 0;
        for (uint32_t s : gone)
            delta += count[s] == 1;
        for (uint32_t s : come)
            delta -= count[s] == 0;
        // Moves that do not worsen the cover are taken at once. One worse by 1 passes with
        // probability exp(-1/0.6), about 0.19, at the start and practically never at the end.
        if (delta > 0 && unit(random) >= std::exp(-double(delta) / temperature))
            continue;
        for (uint32_t s : gone)
            change(s, -1);
        for (uint32_t s : come)
            change(s, +1);
        *std::find(b.begin(), b.end(), r) = a;
        // The exchange can break the ascending order that binary_search and collect rely on.
        std::sort(b.begin(), b.end());
    }
    // On failure blocks keeps its last state, which leaves subsets uncovered, so the caller works
    // on a copy.
    return uncovered.empty();
}

// Drops tickets whose subsets all lie in other tickets too.
void Prune(std::vector<std::vector<uint8_t>>& blocks, int v, int k, int t) {
    std::vector<uint32_t> count(size_t(Binomial(v, t)), 0);
    for (const auto& b : blocks)
        ForEachSubset(b.data(), k, t, [&](const uint8_t* s) { ++count[Colex(s, t)]; });
    std::vector<std::vector<uint8_t>> kept;
    // Counts are lowered as soon as a ticket is dropped, so later tickets are judged against what
    // remains. Of two equal tickets with subsets held nowhere else, the first goes and the second,
    // now seeing counts of 1, stays.
    for (auto& b : blocks) {
        bool needed = false;
        ForEachSubset(b.data(), k, t, [&](const uint8_t* s) { needed |= count[Colex(s, t)] == 1; });
        if (needed)
            kept.push_back(std::move(b));
        else
            ForEachSubset(b.data(), k, t, [&](const uint8_t* s) { --count[Colex(s, t)]; });
    }
    blocks.swap(kept);
}
} // namespace

namespace Wheel {
std::vector<std::vector<uint8_t>> Make(int v, int k, int t, int restarts, uint32_t seed,
                                       uint64_t searchIterations) {
    std::vector<std::vector<uint8_t>> best;
    // The candidate limit cuts in well below v = 40 for middle k: with k = 6, v = 25 gives 177,100
    // tickets and passes, v = 26 gives 230,230 and returns empty.
    if (t < 1 || k < t || v < k || v > 40 || Binomial(v, k) > kMaxCandidates)
        return best;
    // Every candidate ticket with the ranks of the t-subsets it holds.
    PartUniverse all = PartUniverse::Ordered(0, v - 1, k, nullptr, k);
    const size_t perBlock = size_t(Binomial(k, t)), subsets = size_t(Binomial(v, t));
    std::vector<uint8_t> blocks;
    // Flat table with perBlock ranks per candidate: for k = 6, t = 3 that is 20, so candidate 5
    // owns entries 100 to 119.
    std::vector<uint32_t> holds;
    uint8_t b[PartUniverse::kMaxValues];
    if (all.First(b)) {
        do {
            blocks.insert(blocks.end(), b, b + k);
            ForEachSubset(b, k, t, [&](const uint8_t* s) { holds.push_back(SubsetRank(s, t, v)); });
        } while (all.Next(b));
    }
    const size_t candidates = blocks.size() / size_t(k);
    // One generator serves the greedy runs and the later search, so an added or removed draw
    // changes everything after it for the same seed.
    std::mt19937 random(seed);
    for (int run = 0; run < std::max(1, restarts); ++run) {
        std::vector<char> covered(subsets, 0);
        std::vector<uint32_t> chosen;
        size_t left = subsets;
        // This ends because t <= k <= v puts every uncovered subset in some candidate, so each
        // pick lowers left by at least 1.
        while (left) {
            // The candidate covering the most uncovered subsets; ties broken at random.
            size_t pick = 0, gainBest = 0, ties = 0;
            for (size_t c = 0; c < candidates; ++c) {
                size_t gain = 0;
                for (size_t j = 0; j < perBlock; ++j)
                    gain += !covered[holds[c * perBlock + j]];
                // A better gain restarts the tie count. The second equal candidate then replaces
                // the pick with chance 1/2, the third with 1/3, which makes all tied candidates
                // equally likely in one pass.
                if (gain > gainBest) {
                    gainBest = gain;
                    pick = c;
                    ties = 1;
                } else if (gain == gainBest && gain &&
                           std::uniform_int_distribution<size_t>(0, ties++)(random) == 0) {
                    pick = c;
                }
            }
            for (size_t j = 0; j < perBlock; ++j) {
                uint32_t s = holds[pick * perBlock + j];
                // left must be lowered before the mark is set, so that a subset already covered is
                // not counted again.
                left -= !covered[s];
                covered[s] = 1;
            }
            chosen.push_back(uint32_t(pick));
            if (!best.empty() && chosen.size() >= best.size())
                break; // this run cannot win
        }
        // Subsets are left only when the run was broken off. A run that completes at exactly the
        // best size still goes on, as Prune may make it shorter.
        if (left)
            continue;
        std::vector<std::vector<uint8_t>> made;
        for (uint32_t c : chosen)
            made.emplace_back(blocks.begin() + std::ptrdiff_t(c) * k,
                              blocks.begin() + std::ptrdiff_t(c + 1) * k);
        Prune(made, v, k, t);
        if (best.empty() || made.size() < best.size())
            best.swap(made);
    }
    // Then one ticket fewer at a time, as long as the search finds a covering.
    // Larger designs need longer searches.
    const uint64_t iterations = searchIterations * (1 + subsets / 500);
    // Each size gets a few searches, each from the last covering found without one ticket.
    const int attempts = 3;
    // Success lowers the size by one and renews the attempts; after three failures in a row the
    // last covering stands. Reaching LowerBound ends the search early, since no covering can be
    // smaller.
    for (int failed = 0; failed < attempts && best.size() > 1 && best.size() > LowerBound(v, k, t);) {
        std::vector<std::vector<uint8_t>> fewer(best);
        fewer.erase(fewer.begin() + std::ptrdiff_t(random() % fewer.size()));
        if (Anneal(fewer, v, k, t, iterations, random)) {
            best.swap(fewer);
            failed = 0;
        } else {
            ++failed;
        }
    }
    // A covering found by Anneal can still hold a ticket that the others make superfluous.
    Prune(best, v, k, t);
    std::sort(best.begin(), best.end());
    return best;
}

bool Covers(const std::vector<std::vector<uint8_t>>& tickets, int v, int t) {
    if (t < 1 || v < t || v > 40)
        return false;
    std::vector<char> covered(size_t(Binomial(v, t)), 0);
    for (const auto& ticket : tickets) {
        std::vector<uint8_t> sorted(ticket);
        std::sort(sorted.begin(), sorted.end());
        // A ticket with a number outside 0 .. v-1 is ignored as a whole, as its subsets may have
        // no rank in covered.
        if (sorted.empty() || sorted.back() >= v || int(sorted.size()) < t)
            continue;
        ForEachSubset(sorted.data(), int(sorted.size()), t,
                      [&](const uint8_t* s) { covered[SubsetRank(s, t, v)] = 1; });
    }
    return std::all_of(covered.begin(), covered.end(), [](char c) { return c != 0; });
}

uint64_t LowerBound(int v, int k, int t) {
    // L(v,k,t) = ceil(v/k * L(v-1,k-1,t-1)), L(.,.,0) = 1.
    uint64_t bound = 1;
    // Works from the innermost term outwards: for v = 10, k = 5, t = 2 it takes ceil(9 / 4) = 3,
    // then ceil(10 * 3 / 5) = 6. k must be at least t, or a divisor reaches zero.
    for (int i = t - 1; i >= 0; --i) {
        uint64_t n = uint64_t(v - i), d = uint64_t(k - i);
        bound = (n * bound + d - 1) / d;
    }
    return bound;
}
} // namespace Wheel
