/*
 * Makes tickets by random draw, from bankers and drags, or from a wheel, and appends them to a
 * set. Each method checks its input against the set's layout, builds the tickets in a buffer of
 * its own, main bytes first and extra bytes after them, and hands the buffer to Add as its last
 * step. A stop or a failed size check on the way therefore leaves the set unchanged. A result of 0
 * covers input or formats that allow no ticket.
 */
#include "components/codedata/MakeCode.h"
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/RecordHash.h"
#include "components/codedata/Wheel.h"
#include "interfaces/Lottery.h"
#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

namespace {
// Appends made (main + extra bytes each) to the set, all or nothing.
int Add(CodeSet& set, const std::vector<uint8_t>& made) {
    // A set without a format has w 0; n is then 0 instead of the result of a division by zero.
    const size_t w = size_t(set.MainCount() + set.ExtraCount()), n = w ? made.size() / w : 0;
    return set.AppendRecords(made.data(), n) ? int(n) : -1;
}

// Draws k distinct values of lo..hi, ascending, or k values with repetition in order.
void Draw(std::mt19937_64& random, int lo, int hi, int k, bool distinct, uint8_t* out) {
    if (!distinct) {
        for (int i = 0; i < k; ++i)
            out[i] = uint8_t(lo + int(random() % uint64_t(hi - lo + 1)));
        return;
    }
    // The range must hold at least k values, or the modulo below would reach 0. RandomPicks checks
    // this before it draws.
    std::vector<uint8_t> pool;
    for (int v = lo; v <= hi; ++v)
        pool.push_back(uint8_t(v));
    // Step i picks from place i to the end, so a value already taken cannot come again. For 1..33
    // and k 6 there are 33, 32, ... 28 choices, and the first six places are the sample.
    for (int i = 0; i < k; ++i)
        std::swap(pool[size_t(i)], pool[size_t(i) + size_t(random() % uint64_t(pool.size() - size_t(i)))]);
    std::copy_n(pool.begin(), k, out);
    std::sort(out, out + k);
}
} // namespace

namespace MakeCode {
int RandomPicks(CodeSet& set, int count, bool unique, bool reseed, WorkSteps* steps) {
    // One generator serves all calls; without reseed it continues its sequence.
    static std::mt19937_64 random{std::random_device{}()};
    if (reseed)
        random.seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    const SetLayout& l = set.Layout();
    const int mw = l.mainCount, ew = l.extraCount, w = mw + ew;
    if (count <= 0 || !mw)
        return 0;
    if (ew && l.extraMax < l.extraMin)
        return 0;
    const bool balls = !IsPositionalFamily(l.family);
    const bool extraDistinct = !l.ExtraDigits();
    // Distinct values need a range at least as wide as the count: six balls cannot be drawn from
    // 1..5. Values that may repeat need no such check.
    if ((balls && l.maxNumber - l.minNumber + 1 < mw) ||
        (ew && extraDistinct && l.extraMax - l.extraMin + 1 < ew))
        return 0;
    // Never more distinct tickets than the format has.
    uint64_t possible = MemoryGuard::Multiply(set.MainUniverse().Count(), set.ExtraUniverse().Count());
    RecordStore made(w);
    // seen finds repeats among the new tickets, held finds those the set already has.
    RecordHash seen(made, w), held(set.Store(), w);
    if (unique) {
        if (!held.Reserve(size_t(set.Count())))
            return -1;
        size_t distinct = 0;
        // -1 means the ticket was new to the table, so a duplicate in the set counts once: tickets
        // A, B, A give distinct 2.
        for (int i = 0; i < set.Count(); ++i)
            distinct += held.FindOrInsert(size_t(i)) == -1;
        possible = possible > distinct ? possible - distinct : 0;
        // count can only shrink here: asking for 100 with 60 left makes 60.
        count = int(std::min<uint64_t>(uint64_t(count), possible));
        if (!count)
            return 0;
    }
    if (steps) {
        steps->Begin(uint64_t(count));
        if (!steps->Reach(0))
            return kCancelled;
    }
    uint8_t r[64];
    // With 10 tickets left, a count of 6 takes the list (12 > 10), while a count of 5 is drawn (10
    // is not above 10).
    if (unique && uint64_t(count) * 2 > possible) {
        // Most of what is left is asked for: list it and choose, rather than draw until the last
        // few turn up.
        if (!MemoryGuard::CanTake(MemoryGuard::Multiply(possible, uint64_t(w) * 2)) ||
            !made.Reserve(size_t(possible)))
            return -1;
        PartUniverse mainU = set.MainUniverse(), extraU = set.ExtraUniverse();
        if (mainU.First(r))
            do {
                // The extra part starts again from its first combination for each main part, so r
                // runs through the pairs of both.
                if (!extraU.First(r + mw))
                    break;
                do
                    if (held.Find(r) < 0)
                        made.Append(r);
                while (extraU.Next(r + mw));
            } while (mainU.Next(r));
        uint8_t swap[64];
        // The same partial shuffle as in Draw, on whole records: the first count places become the
        // random choice, and Truncate drops the rest.
        for (size_t i = 0; i < size_t(count) && i < made.Count(); ++i) {
            const size_t j = i + size_t(random() % uint64_t(made.Count() - i));
            std::memcpy(swap, made.At(i), size_t(w));
            std::memcpy(made.At(i), made.At(j), size_t(w));
            std::memcpy(made.At(j), swap, size_t(w));
            if (steps && (i + 1) % WorkSteps::kTicketsPerStep == 0 && !steps->Reach(i + 1))
                return kCancelled;
        }
        made.Truncate(std::min(made.Count(), size_t(count)));
    } else {
        if ((unique && !seen.Reserve(size_t(count))) || !made.Reserve(size_t(count)))
            return -1;
        while (made.Count() < size_t(count)) {
            Draw(random, l.minNumber, l.maxNumber, mw, balls, r);
            if (ew)
                Draw(random, l.extraMin, l.extraMax, ew, extraDistinct, r + mw);
            if (unique && held.Find(r) >= 0)
                continue;
            // The ticket goes into made before seen is asked, because the table is given an index
            // into that store. A repeat is taken off again and the loop draws another.
            made.Append(r);
            if (unique && seen.FindOrInsert(made.Count() - 1) != -1)
                made.Truncate(made.Count() - 1);
            else if (steps && made.Count() % WorkSteps::kTicketsPerStep == 0 && !steps->Reach(made.Count()))
                return kCancelled;
        }
    }
    std::vector<uint8_t> bytes;
    if (!MemoryGuard::CanTake(MemoryGuard::Multiply(made.Count(), uint64_t(w))))
        return -1;
    // Add expects one flat block, so the records are joined here; the set itself has not been
    // changed up to this point.
    bytes.reserve(made.Count() * size_t(w));
    for (size_t i = 0; i < made.Count(); ++i)
        bytes.insert(bytes.end(), made.At(i), made.At(i) + w);
    return Add(set, bytes);
}

int Bankers(CodeSet& set, const std::vector<uint8_t>& bankers, const std::vector<uint8_t>& drags,
            WorkSteps* steps) {
    const SetLayout& l = set.Layout();
    const int k = l.mainCount, w = k + l.extraCount;
    std::vector<uint8_t> b(bankers), d;
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    // A number given both as banker and as drag stays a banker only. With repeats dropped as well,
    // no ticket can come out twice.
    for (uint8_t v : drags)
        if (!std::binary_search(b.begin(), b.end(), v))
            d.push_back(v);
    std::sort(d.begin(), d.end());
    d.erase(std::unique(d.begin(), d.end()), d.end());
    for (uint8_t v : b)
        if (v < l.minNumber || v > l.maxNumber)
            return 0;
    for (uint8_t v : d)
        if (v < l.minNumber || v > l.maxNumber)
            return 0;
    std::vector<uint8_t> made;
    uint8_t r[64] = {}, idx[PartUniverse::kMaxValues];
    if (!IsPositionalFamily(l.family)) {
        // The bankers take their places first and drags fill the rest: with k 6, two bankers and
        // six drags, rest is 4 and there are C(6,4) = 15 tickets. A negative rest means too many
        // bankers.
        const int rest = k - int(b.size());
        if (rest < 0 || rest > int(d.size()))
            return 0;
        const uint64_t n = Binomial(int(d.size()), rest);
        if (!MemoryGuard::CanTake(MemoryGuard::Multiply(n, uint64_t(w) * 2)))
            return -1;
        // The comma runs Begin before Reach(0), which may already report a stop.
        if (steps && (steps->Begin(n), !steps->Reach(0)))
            return kCancelled;
        made.reserve(size_t(n) * size_t(w));
        uint64_t done = 0;
        // pick runs over positions in d, not over the numbers: idx {0, 2} with d {3, 8, 12} stands
        // for 3 and 12.
        PartUniverse pick = PartUniverse::Ordered(0, int(d.size()) - 1, rest, nullptr, rest);
        if (pick.First(idx))
            do {
                std::vector<uint8_t> t(b);
                for (int i = 0; i < rest; ++i)
                    t.push_back(d[idx[i]]);
                std::sort(t.begin(), t.end());
                // Only the first k bytes of r are written; the extra bytes keep the 0 they were
                // initialised with.
                std::copy(t.begin(), t.end(), r);
                made.insert(made.end(), r, r + w);
                if (steps && ++done % WorkSteps::kTicketsPerStep == 0 && !steps->Reach(done))
                    return kCancelled;
            } while (pick.Next(idx));
    } else {
        // Digits and cards: every ordered ticket over bankers and drags that holds each banker.
        std::vector<uint8_t> values(b);
        values.insert(values.end(), d.begin(), d.end());
        if (values.empty() || int(b.size()) > k)
            return 0;
        // Positions may repeat a value: banker 1 and drag 2 with k 3 give 2^3 = 8 tuples, of which
        // the 7 holding a 1 are kept.
        PartUniverse all = PartUniverse::Tuples(0, int(values.size()) - 1, k);
        if (!MemoryGuard::CanTake(MemoryGuard::Multiply(all.Count(), uint64_t(w) * 2)))
            return -1;
        if (steps && (steps->Begin(all.Count()), !steps->Reach(0)))
            return kCancelled;
        uint64_t tried = 0;
        if (all.First(idx))
            do {
                // Begin was given the number of tuples, so progress counts tuples tried and stands
                // before the test that skips some.
                if (steps && ++tried % WorkSteps::kTicketsPerStep == 0 && !steps->Reach(tried))
                    return kCancelled;
                bool holds = true;
                for (uint8_t banker : b)
                    holds &= std::any_of(idx, idx + k, [&](uint8_t i) { return values[i] == banker; });
                // In a do-while loop continue goes to the condition, so the next tuple is still
                // fetched.
                if (!holds)
                    continue;
                for (int i = 0; i < k; ++i)
                    r[i] = values[idx[i]];
                made.insert(made.end(), r, r + w);
            } while (all.Next(idx));
    }
    return Add(set, made);
}

int WheelTickets(CodeSet& set, const std::vector<uint8_t>& numbers, int t, uint64_t searchIterations) {
    const SetLayout& l = set.Layout();
    const int k = l.mainCount, w = k + l.extraCount;
    if (IsPositionalFamily(l.family))
        return 0;
    std::vector<uint8_t> chosen(numbers);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (uint8_t v : chosen)
        if (v < l.minNumber || v > l.maxNumber)
            return 0;
    auto wheel = Wheel::Make(int(chosen.size()), k, t, 16, 1, searchIterations);
    std::vector<uint8_t> made;
    uint8_t r[64] = {};
    for (const auto& ticket : wheel) {
        // The wheel is made of positions in the sorted numbers; here each position is replaced by
        // its number.
        for (int i = 0; i < k; ++i)
            r[i] = chosen[ticket[size_t(i)]];
        made.insert(made.end(), r, r + w);
    }
    return Add(set, made);
}
} // namespace MakeCode
