/*
 * Scores every compound, one digit set per position, against the past draws and keeps the extreme
 * ones. RunCompoundSearch takes the digit sets from PositionCandidates, turns each into a bit set
 * of the draws it matches, and intersects these per compound. RecordFromBits derives the 18
 * statistics from the intersection, PassesCompoundFilter decides, and a CSkewExtremes per thread
 * collects until the merge. The remaining functions expand and name the search entries, load and
 * store the settings record, and map list rows to kept records.
 */
#include "tools/skip/SkewSearch.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

// Lists the item kinds one search entry stands for; an unknown id gives an empty list.
std::vector<SkipItemId> ExpandSkewEntry(uint16_t id, int c, int maxNumber, int family) {
    std::vector<SkipItemId> kinds;
    switch (id) {
    case SKEW_STRAIGHT:
        kinds = {SKIP_STRAIGHT_SINGLE, SKIP_STRAIGHT_PAIR};
        if (c == 3)
            kinds.push_back(SKIP_STRAIGHT_TRIPLE);
        break;
    case SKEW_BOX:
        kinds = {SKIP_BOX_SINGLE, SKIP_BOX_PAIR};
        if (c == 3)
            kinds.push_back(SKIP_BOX_TRIPLE);
        break;
    case SKEW_NUMBER: {
        // For these two families c = 5 still gives four kinds; for the others the loop stops at
        // nine.
        const int n = (family == FAMILY_BALL || family == FAMILY_FURTHER8) ? std::min(c, 4) : c;
        for (int i = 0; i < n && i < 9; ++i)
            kinds.push_back(SkipItemId(SKIP_NUMBER_FIRST + i));
        break;
    }
    case SKEW_TAIL_NUMBER:
        for (int i = 0; i < c && i < 9; ++i)
            kinds.push_back(SkipItemId(SKIP_TAIL_NUMBER_FIRST + i));
        break;
    case SKEW_NCODE:
        // With c = 3 and maxNumber = 9 this yields 4178 to 4184; a lower bound above the upper one
        // yields nothing.
        for (int n = std::max(c, 2); n <= std::min(maxNumber, 9); ++n)
            kinds.push_back(SkipItemId(4175 + n));
        break;
    case SKEW_TAIL_NCODE:
        // The upper end is one below the capped maximum: c = 3 and maxNumber = 9 yield 4194 to
        // 4199.
        for (int n = std::max(c, 2); n <= std::min(maxNumber, 10) - 1; ++n)
            kinds.push_back(SkipItemId(4191 + n));
        break;
    default:
        break;
    }
    return kinds;
}

const char* SkewEntryName(uint16_t id) {
    switch (id) {
    case SKEW_STRAIGHT:
        return "单选号码";
    case SKEW_BOX:
        return "组选号码";
    case SKEW_NUMBER:
        return "号码遗漏";
    case SKEW_TAIL_NUMBER:
        return "(尾)号码遗漏";
    case SKEW_NCODE:
        return "N码遗漏";
    case SKEW_TAIL_NCODE:
        return "(尾)N码遗漏";
    default:
        return "";
    }
}

std::string SkewEntryProgressText(uint16_t id) {
    const char* name = SkewEntryName(id);
    return *name ? std::string("正在计算【") + name + "】数据，请稍后。。。。。。" : std::string();
}

// All checks run on a copy, so a false return leaves the caller's record untouched.
bool ReadSkewRecord(const char* path, int family, int numberCount, SkewSearchRecord* record) {
    constexpr size_t kHeader = offsetof(SkewSearchRecord, kindIds);
    std::vector<char> bytes;
    if (!skip::ReadWholeFile(path, &bytes) || bytes.size() < kHeader)
        return false;
    // A short file whose header matches keeps the rest of the record as it was.
    SkewSearchRecord r = *record;
    // Bytes beyond the size of the struct are ignored.
    std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
    if (r.family != family || r.version != 1 || r.numberCount != numberCount)
        return false;
    // Zero passes here, but RunCompoundSearch answers -1 if a position it uses has a count of
    // zero.
    for (int32_t count : r.options.digitCounts)
        if (count < 0 || count > 10)
            return false;
    for (const auto& position : r.options.bankers)
        for (int32_t flag : position)
            if (flag != 0 && flag != 1)
                return false;
    if (r.options.rows < 0)
        return false;
    *record = r;
    return true;
}

// The file is the struct's memory image, so a change to the layout of SkewSearchRecord also
// changes the file format that ReadSkewRecord accepts as version 1.
bool WriteSkewRecord(const char* path, const SkewSearchRecord& record) {
    return skip::WriteWholeFile(path, &record, sizeof record);
}

// Returns every set of k different digits, written in rising order as one decimal number. The set
// 0, 1, 2 becomes 12, so the leading zero is lost and callers must pass k along to get it back.
// Even k = 10 fits an int, as 123456789.
std::vector<int> DigitCombinations(int k) {
    std::vector<int> out;
    if (k < 1 || k > 10)
        return out;
    for (unsigned mask = 0; mask < 1024; ++mask)
        if (std::popcount(mask) == k) {
            int value = 0;
            for (int d = 0; d < 10; ++d)
                if (mask & (1u << d))
                    value = value * 10 + d;
            out.push_back(value);
        }
    // Ascending lexicographic order of the digit sets is ascending order of these integers,
    // all of them having k places.
    std::sort(out.begin(), out.end());
    return out;
}

// Undoes that packing from the right: 12 with count 3 gives 0, 1, 2.
std::vector<int> CandidateDigits(int candidate, int count) {
    std::vector<int> digits(size_t(std::max(count, 0)));
    for (int i = count - 1; i >= 0; --i) {
        digits[size_t(i)] = candidate % 10;
        candidate /= 10;
    }
    return digits;
}

// Keeps the digit sets that hold as many marked digits as fit. With 1 and 5 marked, count 3
// requires both and leaves 8 sets, while count 1 accepts either and leaves 2. With nothing marked,
// every set passes.
std::vector<int> PositionCandidates(int count, const int32_t* bankers) {
    int b = 0;
    for (int v = 0; v < 100; ++v)
        b += bankers[v] ? 1 : 0;
    const int need = std::min(b, count);
    std::vector<int> out;
    for (int candidate : DigitCombinations(count)) {
        int held = 0;
        for (int d : CandidateDigits(candidate, count))
            held += bankers[d] ? 1 : 0;
        if (held == need)
            out.push_back(candidate);
    }
    return out;
}

namespace {
// The statistics of one draw set; gaps has room for draws + 1 entries.
void RecordFromBits(const uint64_t* hits, size_t words, int draws, double p, int L, int* gaps,
                    ExtremeRecord* out) {
    // One pass over the hit draws: gaps, the longest completed gap, the completed runs of hits
    // and the largest sum of L consecutive completed gaps.
    int h = 0, previous = -1, run = 0, maxStreak = 0, maxGap = 0;
    int64_t sum = 0, runMax = 0;
    for (size_t w = 0; w < words; ++w) {
        uint64_t bits = hits[w];
        const int base = int(w * 64);
        while (bits) {
            const int i = base + std::countr_zero(bits);
            // Clears the lowest set bit, so the hits are visited from the oldest draw to the
            // newest.
            bits &= bits - 1;
            // Since previous starts at -1, the draws before the first hit form a gap too: a first
            // hit at index 3 gives 3.
            const int gap = i - previous - 1;
            previous = i;
            gaps[h] = gap;
            maxGap = std::max(maxGap, gap);
            const bool closed = gap != 0; // a draw without a hit ended the run before
            maxStreak = std::max(maxStreak, closed ? run : 0);
            run = closed ? 1 : run + 1;
            sum += gap;
            // Slides the window along: with L = 2 the gaps 3, 0, 4 give the sums 3 and 4, so
            // runMax ends at 4.
            if (h >= L)
                sum -= gaps[h - L];
            if (h >= L - 1)
                runMax = std::max(runMax, sum);
            ++h;
        }
    }
    int M, curStreak = 0;
    // M counts the completed gaps plus the open one at the end. Hits at indexes 2, 3 and 6 of 8
    // draws give the gaps 2, 0, 2 and an open 1, so h = 3, M = 4 and the longest streak is 2.
    // Without a hit the whole history is one open gap.
    if (h == 0) {
        gaps[0] = draws;
        M = 1;
    } else {
        if (previous == draws - 1)
            curStreak = run; // a run reaching the newest draw is not a completed one
        else
            maxStreak = std::max(maxStreak, run);
        gaps[h] = draws - 1 - previous;
        M = h + 1;
    }
    // A window as long as the whole gap list, or longer, reports no maximum.
    if (L <= 0 || L >= M)
        runMax = 0;
    const double D = draws;
    const int cur = gaps[M - 1];
    const int prev = M > 1 ? gaps[M - 2] : 0;
    // Unlike runMax, this sum includes the open gap: L = 2 in the example gives 2 + 1 = 3.
    int64_t runCur = 0;
    if (L > 0 && M >= L)
        for (int j = M - L; j < M; ++j)
            runCur += gaps[j];
    // Takes the hits and the open gap out of the draws, leaving the completed gaps: (8 - 3 - 1) /
    // 3 in the example.
    const double avg = h ? (D - h - cur) / h : 0.0;
    const double rate = D > 0 ? h / D : 0.0;
    const double cycle = p > 0 ? 1.0 / p : 0.0;
    // The slots follow the order used by SetExtremeValues, and PassesCompoundFilter reads them by
    // number, so all three must change together.
    float* v = out->values;
    v[0] = float(h);
    v[1] = float(rate);
    v[2] = float(p);
    v[3] = float(rate - p);
    v[4] = float(cycle);
    v[5] = float(avg);
    v[6] = float(prev);
    v[7] = float(cur);
    v[8] = float(maxGap);
    v[9] = float(runMax);
    v[10] = float(runCur);
    v[11] = float(curStreak);
    v[12] = float(maxStreak);
    v[13] = float(cur * p);
    v[14] = float(cur * rate);
    // The guards here and below turn a zero divisor into 0 instead of an infinity that would upset
    // the ordering by statistic.
    v[15] = maxGap ? float(double(cur) / maxGap) : 0.0f;
    v[16] = cycle > 0 ? float(cur / cycle) : 0.0f;
    v[17] = std::abs(avg) < 1e-7 ? 0.0f : float(cur / avg);
}
} // namespace

// Runs one compound through the same calculation as the search, so both give equal statistics for
// equal hits. The word count is rounded up, 65 draws needing 2 words, and is capped by what the
// bit set holds.
void CompoundRecord(const DrawBits& hits, int draws, double p, int runLength, ExtremeRecord* out) {
    std::vector<int> gaps(size_t(draws) + 1);
    RecordFromBits(hits.data(), std::min(hits.size(), (size_t(draws) + 63) / 64), draws, p, runLength,
                   gaps.data(), out);
}

bool PassesCompoundFilter(const ExtremeRecord& r, bool reboundOnly, const IndicatorSetting* filter) {
    const float* v = r.values;
    const double avg = v[5], prev = v[6], cur = v[7];
    // With an average of 5, the previous gap must lie between 10 and 50 and the current one may
    // not exceed 6. A compound that never hit has average 0 and a current gap of all draws, so it
    // fails.
    if (reboundOnly && !(2 * avg <= prev && prev <= 10 * avg && cur <= 1.2 * avg))
        return false;
    if (!filter)
        return true;
    // Record order: runMaxOmission (9) before runCurOmission (10); the indicators name them the
    // other way round.
    static const int kValueOf[SKIP_INDICATOR_COUNT] = {0,  1, 2,  3,  4,  5,  6,  7,  8,
                                                       10, 9, 11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < SKIP_INDICATOR_COUNT; ++i) {
        if (!filter[i].enabled)
            continue;
        // Rates and skews are kept as fractions but compared as percentages: 0.125 is matched as
        // 12.5.
        double value = v[kValueOf[i]];
        if (i == IND_APPEAR_RATE || i == IND_THEORY_RATE || i == IND_RATE_DEVIATION || i >= IND_EXTREME_SKEW)
            value *= 100;
        // Every enabled indicator has to match; the first failure rejects the compound.
        if (!CSkipEngine::MatchIndicator(value, filter[i]))
            return false;
    }
    return true;
}

// Returns how many compounds passed the filter, which may be far more than are kept. The result is
// -1 for unusable settings, for extremes that could not be allocated or after a cancel, and *out
// is then left unchanged.
int64_t RunCompoundSearch(const CompoundSearchInput& in, CSkewExtremes* out,
                          const std::function<bool(int64_t, int64_t)>& progress) {
    const int positions = in.positions == 2 ? 2 : 3;
    const CompoundOptions& o = in.options;
    if (o.rows <= 0)
        return -1;
    const int draws = int(in.values.size());
    const size_t words = (size_t(draws) + 63) / 64;
    std::vector<int> candidates[3];
    std::vector<DrawBits> sets[3];
    double p = 1.0;
    for (int pos = 0; pos < positions; ++pos) {
        const int count = o.digitCounts[pos];
        if (count < 1 || count > 10)
            return -1;
        candidates[pos] = PositionCandidates(count, o.bankers[pos]);
        // A position holding 5 of the 10 digits matches half the time, so counts of 5, 5 and 4
        // give p = 0.1.
        p *= count * 0.1;
        // Per candidate the draws whose digit at this position is one of its digits.
        const int divisor = positions == 3 ? (pos == 0 ? 100 : pos == 1 ? 10 : 1) : (pos == 0 ? 10 : 1);
        DrawBits byDigit[10];
        for (DrawBits& b : byDigit)
            b.assign(words, 0);
        // A draw of 274 with three positions sets its bit under 2, then 7, then 4. A negative
        // value sets none, so that draw counts in the total but is a miss for every compound.
        for (int i = 0; i < draws; ++i)
            if (in.values[size_t(i)] >= 0)
                byDigit[in.values[size_t(i)] / divisor % 10][size_t(i) / 64] |= uint64_t(1) << (i % 64);
        for (int candidate : candidates[pos]) {
            DrawBits set(words, 0);
            for (int d : CandidateDigits(candidate, count))
                for (size_t w = 0; w < words; ++w)
                    set[w] |= byDigit[d][w];
            sets[pos].push_back(std::move(set));
        }
    }
    // Three digits at each of three positions with nothing marked make 120 x 120 x 120 = 1728000
    // compounds.
    int64_t total = 1;
    for (int pos = 0; pos < positions; ++pos)
        total *= int64_t(candidates[pos].size());
    // The candidates' texts once, so that a compound's text is three copies.
    std::vector<std::string> texts[3];
    for (int pos = 0; pos < positions; ++pos)
        for (int candidate : candidates[pos]) {
            char t[16];
            // The padding restores a leading zero: 12 with count 3 prints as 012.
            std::snprintf(t, sizeof t, "%0*d", o.digitCounts[pos], candidate);
            texts[pos].emplace_back(t);
        }

    // The first position's candidates are cut into consecutive blocks searched side by side;
    // each block keeps its own extremes, which are merged in block order below, so the result
    // is the one a single pass in finding order gives.
    const size_t firstCount = candidates[0].size();
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Each block's extremes take 19 x 2N records; the blocks together stay within 64 MB.
    const size_t perBlock = size_t(19) * 2 * size_t(o.rows) * sizeof(ExtremeRecord);
    // A record is 112 bytes, so a block costs 4256 bytes per row: 10000 rows leave room for a
    // single block, and 100 rows for more than the cap of 8. One block is used even if it alone
    // exceeds the budget.
    const size_t byMemory = std::max<size_t>(1, (size_t(64) << 20) / std::max<size_t>(perBlock, 1));
    const size_t blocks =
        std::max<size_t>(1, std::min<size_t>({size_t(cores), size_t(8), firstCount, byMemory}));
    // Each thread writes only its own slot here and in foundIn, so neither needs a lock.
    std::vector<CSkewExtremes> kept(blocks);
    for (CSkewExtremes& k : kept)
        if (!k.Init(o.rows))
            return -1;
    std::vector<int64_t> foundIn(blocks, 0);
    std::atomic<int64_t> done{0};
    std::atomic<bool> cancelled{false};
    const size_t third = positions == 3 ? candidates[2].size() : 1;
    auto work = [&](size_t block) {
        // Ten candidates in four blocks split as 0-2, 2-5, 5-7 and 7-10, ends excluded. No
        // candidate is lost or searched twice.
        const size_t aBegin = firstCount * block / blocks, aEnd = firstCount * (block + 1) / blocks;
        DrawBits ab(words), abc(words);
        std::vector<int> gaps(size_t(draws) + 1);
        ExtremeRecord record;
        int64_t local = 0, arrivals = 0;
        // A cancel is noticed between first-position candidates, so a thread finishes its current
        // one before stopping.
        for (size_t a = aBegin; a < aEnd && !cancelled.load(std::memory_order_relaxed); ++a)
            for (size_t b = 0; b < candidates[1].size(); ++b) {
                // The first two positions are intersected once and reused for every third
                // candidate; with two positions this is already the result.
                for (size_t w = 0; w < words; ++w)
                    ab[w] = sets[0][a][w] & sets[1][b][w];
                for (size_t c = 0; c < third; ++c) {
                    const DrawBits* hits = &ab;
                    if (positions == 3) {
                        for (size_t w = 0; w < words; ++w)
                            abc[w] = ab[w] & sets[2][c][w];
                        hits = &abc;
                    }
                    RecordFromBits(hits->data(), words, draws, p, in.runLength, gaps.data(), &record);
                    // Counting in batches keeps the threads from contending for the shared
                    // counter; the remainder is added after the loops.
                    if (++local == 4096) {
                        done.fetch_add(local, std::memory_order_relaxed);
                        local = 0;
                    }
                    if (!PassesCompoundFilter(record, in.reboundOnly, in.filter))
                        continue;
                    // The record is reused, so a longer text from the previous compound must be
                    // wiped. The text ends by byte 32 and data[9] starts at byte 36, so the two
                    // never overlap.
                    std::memset(record.text, 0, sizeof record.text);
                    char* t = record.text; // at most 10 + 1 + 10 + 1 + 10 characters and the NUL
                    for (int pos = 0; pos < positions; ++pos) {
                        const std::string& part = texts[pos][pos == 0 ? a : pos == 1 ? b : c];
                        if (pos > 0)
                            *t++ = '/';
                        std::memcpy(t, part.data(), part.size());
                        t += part.size();
                    }
                    record.data[9] = uint32_t(arrivals++); // past the text: the finding order for the merge
                    kept[block].Add(record);
                }
            }
        done.fetch_add(local, std::memory_order_relaxed);
        foundIn[block] = arrivals;
    };
    std::atomic<size_t> finished{0};
    std::vector<std::thread> threads;
    for (size_t block = 0; block < blocks; ++block)
        threads.emplace_back([&, block] {
            work(block);
            ++finished;
        });
    // Progress on the caller's thread, once per step of compounds.
    const int64_t step = std::max<int64_t>(1, total / 100);
    int64_t reported = 0;
    while (finished.load() < blocks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int64_t now = done.load();
        // The callback runs when the count has passed another hundredth of the total. Several
        // hundredths may go by between two polls, and a quick search may end without a call.
        if (progress && !cancelled && now / step > reported / step) {
            reported = now;
            if (!progress(now, total))
                cancelled = true;
        }
    }
    // Joining is required before the thread objects are destroyed, and it makes the blocks'
    // results visible to this thread.
    for (std::thread& t : threads)
        t.join();
    if (cancelled)
        return -1;

    CSkewExtremes merged;
    if (!merged.Init(o.rows))
        return -1;
    int64_t found = 0;
    for (size_t block = 0; block < blocks; ++block) {
        std::vector<ExtremeRecord> records;
        const int valid = std::min(kept[block].count(), 2 * o.rows);
        // One record can sit in several of the 19 arrays, so all are gathered, sorted by finding
        // number and reduced to one copy each. Replaying these survivors is enough: a record that
        // is extreme overall is also extreme within its block.
        for (int array = 0; array < 19; ++array)
            for (int i = 0; i < valid; ++i)
                records.push_back(kept[block].GetArray(array)[i]);
        std::sort(records.begin(), records.end(),
                  [](const ExtremeRecord& x, const ExtremeRecord& y) { return x.data[9] < y.data[9]; });
        records.erase(std::unique(records.begin(), records.end(),
                                  [](const ExtremeRecord& x, const ExtremeRecord& y) {
                                      return x.data[9] == y.data[9];
                                  }),
                      records.end());
        for (ExtremeRecord& r : records) {
            // The finding number restarts in each block and has no meaning after the merge, so the
            // bytes behind the text return to zero.
            r.data[9] = 0;
            merged.Add(r);
        }
        found += foundIn[block];
    }
    *out = std::move(merged);
    return found;
}

// With 10 rows per end, 20 found give 20 rows, while 21 give 23: both ends and three separator
// rows.
int CompoundRowCount(int found, int rowsPerEnd) {
    return 2 * rowsPerEnd < found ? 2 * rowsPerEnd + 3 : found;
}

// Maps a list row to an index in one of the ordered arrays, or -1 for a separator or a row out of
// range. With 10 per end and 50 found, ascending row 13 is record 10, and descending row 0 is
// record 19.
int CompoundRecordIndex(int row, int found, int rowsPerEnd, bool ascending) {
    const int u = CompoundRowCount(found, rowsPerEnd);
    if (row < 0 || row >= u)
        return -1;
    const bool dots = 2 * rowsPerEnd < found;
    // Both ends have the same length, so the separators occupy the same rows in either direction
    // and can be tested before the row is mirrored.
    if (dots && row >= rowsPerEnd && row < rowsPerEnd + 3)
        return -1;
    const int r = ascending ? row : u - 1 - row;
    if (!dots)
        return r;
    return r >= rowsPerEnd + 3 ? r - 3 : r;
}
