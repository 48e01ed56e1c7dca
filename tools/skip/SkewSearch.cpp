#include "tools/skip/SkewSearch.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipEngine.h"
#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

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
        for (int n = std::max(c, 2); n <= std::min(maxNumber, 9); ++n)
            kinds.push_back(SkipItemId(4175 + n));
        break;
    case SKEW_TAIL_NCODE:
        for (int n = std::max(c, 2); n <= std::min(maxNumber, 10) - 1; ++n)
            kinds.push_back(SkipItemId(4191 + n));
        break;
    default:
        break;
    }
    return kinds;
}

const char* SkewEntryProgressText(uint16_t id) {
    switch (id) {
    case SKEW_STRAIGHT:
        return "正在计算【单选号码】数据，请稍后。。。。。。";
    case SKEW_BOX:
        return "正在计算【组选号码】数据，请稍后。。。。。。";
    case SKEW_NUMBER:
        return "正在计算【号码遗漏】数据，请稍后。。。。。。";
    case SKEW_TAIL_NUMBER:
        return "正在计算【(尾)号码遗漏】数据，请稍后。。。。。。";
    case SKEW_NCODE:
        return "正在计算【N码遗漏】数据，请稍后。。。。。。";
    case SKEW_TAIL_NCODE:
        return "正在计算【(尾)N码遗漏】数据，请稍后。。。。。。";
    default:
        return "";
    }
}

bool ReadSkewRecord(const char* path, int family, int numberCount, SkewSearchRecord* record) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != sizeof(SkewSearchRecord))
        return false;
    SkewSearchRecord r;
    std::memcpy(&r, bytes.data(), sizeof r);
    if (r.family != family || r.version != 1 || r.numberCount != numberCount)
        return false;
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

bool WriteSkewRecord(const char* path, const SkewSearchRecord& record) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
    return bool(out);
}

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

std::vector<int> CandidateDigits(int candidate, int count) {
    std::vector<int> digits(size_t(std::max(count, 0)));
    for (int i = count - 1; i >= 0; --i) {
        digits[size_t(i)] = candidate % 10;
        candidate /= 10;
    }
    return digits;
}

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

void CompoundRecord(const DrawBits& hits, int draws, double p, int runLength, ExtremeRecord* out) {
    // Gaps between the hit draws; at most draws + 1 of them.
    thread_local std::vector<int> gaps;
    gaps.clear();
    int h = 0, previous = -1, run = 0, curStreak = 0, maxStreak = 0;
    for (size_t w = 0; w < hits.size(); ++w) {
        uint64_t bits = hits[w];
        while (bits) {
            const int i = int(w * 64) + std::countr_zero(bits);
            bits &= bits - 1;
            if (i >= draws)
                break;
            gaps.push_back(i - previous - 1);
            if (previous >= 0 && i == previous + 1) {
                ++run;
            } else {
                if (previous >= 0)
                    maxStreak = std::max(maxStreak, run); // a draw without a hit closed it
                run = 1;
            }
            previous = i;
            ++h;
        }
    }
    if (h == 0) {
        gaps.assign(1, draws);
    } else {
        if (previous == draws - 1)
            curStreak = run; // a run reaching the newest draw is not a completed one
        else
            maxStreak = std::max(maxStreak, run);
        gaps.push_back(draws - 1 - previous);
    }
    const int M = int(gaps.size());
    const double D = draws;
    const int cur = gaps.back();
    const int prev = M > 1 ? gaps[size_t(M - 2)] : 0;
    int maxGap = 0;
    for (int j = 0; j + 1 < M; ++j)
        maxGap = std::max(maxGap, gaps[size_t(j)]);
    const double avg = h ? (D - h - cur) / h : 0.0;
    const int L = runLength;
    int64_t runMax = 0, runCur = 0;
    if (L > 0 && L < M && M >= 2) {
        int64_t sum = 0;
        for (int j = 0; j < L; ++j)
            sum += gaps[size_t(j)];
        runMax = sum;
        for (int s = 1; s <= M - 1 - L; ++s) {
            sum += gaps[size_t(s + L - 1)] - gaps[size_t(s - 1)];
            runMax = std::max(runMax, sum);
        }
    }
    if (L > 0 && M >= L)
        for (int j = M - L; j < M; ++j)
            runCur += gaps[size_t(j)];
    const double rate = D > 0 ? h / D : 0.0;
    const double cycle = p > 0 ? 1.0 / p : 0.0;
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
    v[15] = maxGap ? float(double(cur) / maxGap) : 0.0f;
    v[16] = cycle > 0 ? float(cur / cycle) : 0.0f;
    v[17] = std::abs(avg) < 1e-7 ? 0.0f : float(cur / avg);
}

bool PassesCompoundFilter(const ExtremeRecord& r, bool reboundOnly, const IndicatorSetting* filter) {
    const float* v = r.values;
    const double avg = v[5], prev = v[6], cur = v[7];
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
        double value = v[kValueOf[i]];
        if (i == IND_APPEAR_RATE || i == IND_THEORY_RATE || i == IND_RATE_DEVIATION || i >= IND_EXTREME_SKEW)
            value *= 100;
        if (!CSkipEngine::MatchIndicator(value, filter[i]))
            return false;
    }
    return true;
}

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
        p *= count * 0.1;
        // Per candidate the draws whose digit at this position is one of its digits.
        const int divisor = positions == 3 ? (pos == 0 ? 100 : pos == 1 ? 10 : 1) : (pos == 0 ? 10 : 1);
        DrawBits byDigit[10];
        for (DrawBits& b : byDigit)
            b.assign(words, 0);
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
    CSkewExtremes scratch;
    if (!scratch.Init(o.rows))
        return -1;
    int64_t total = 1;
    for (int pos = 0; pos < positions; ++pos)
        total *= int64_t(candidates[pos].size());
    const int64_t step = std::max<int64_t>(1, total / 100);
    const size_t third = positions == 3 ? candidates[2].size() : 1;
    DrawBits ab(words), abc(words);
    ExtremeRecord record;
    int64_t done = 0, found = 0;
    for (size_t a = 0; a < candidates[0].size(); ++a)
        for (size_t b = 0; b < candidates[1].size(); ++b) {
            for (size_t w = 0; w < words; ++w)
                ab[w] = sets[0][a][w] & sets[1][b][w];
            for (size_t c = 0; c < third; ++c, ++done) {
                if (done > 0 && done % step == 0 && progress && !progress(done, total))
                    return -1;
                const DrawBits* hits = &ab;
                if (positions == 3) {
                    for (size_t w = 0; w < words; ++w)
                        abc[w] = ab[w] & sets[2][c][w];
                    hits = &abc;
                }
                CompoundRecord(*hits, draws, p, in.runLength, &record);
                if (!PassesCompoundFilter(record, in.reboundOnly, in.filter))
                    continue;
                std::memset(record.text, 0, sizeof record.text);
                if (positions == 3)
                    std::snprintf(record.text, sizeof record.text, "%0*d/%0*d/%0*d", o.digitCounts[0],
                                  candidates[0][a], o.digitCounts[1], candidates[1][b], o.digitCounts[2],
                                  candidates[2][c]);
                else
                    std::snprintf(record.text, sizeof record.text, "%0*d/%0*d", o.digitCounts[0],
                                  candidates[0][a], o.digitCounts[1], candidates[1][b]);
                scratch.Add(record);
                ++found;
            }
        }
    *out = std::move(scratch);
    return found;
}

int CompoundRowCount(int found, int rowsPerEnd) {
    return 2 * rowsPerEnd < found ? 2 * rowsPerEnd + 3 : found;
}

int CompoundRecordIndex(int row, int found, int rowsPerEnd, bool ascending) {
    const int u = CompoundRowCount(found, rowsPerEnd);
    if (row < 0 || row >= u)
        return -1;
    const bool dots = 2 * rowsPerEnd < found;
    if (dots && row >= rowsPerEnd && row < rowsPerEnd + 3)
        return -1;
    const int r = ascending ? row : u - 1 - row;
    if (!dots)
        return r;
    return r >= rowsPerEnd + 3 ? r - 3 : r;
}
