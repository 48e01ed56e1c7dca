/*
 * Times the analyser in two inner loops: ten queries on each of 1,024 six-ball tickets, and six
 * queries on three-digit numbers. For the tickets, a hand-written loop computes the same values,
 * and TimeAgainstPlainLoop is given both as callables that write one total per ticket. Zone bounds
 * are read from the analyser beforehand, so both sides work with the same limits. Queries refer to
 * the number loaded last, so SetNumber comes first in every round.
 */
#include "bench/PairTiming.h"
#include "components/analysis/Parse.h"
#include "interfaces/Lottery.h"
#include <benchmark/benchmark.h>

// The filter loop's use of the analyser: load a six-ball ticket, then ask ten attributes;
// against a plain loop computing the same ten values from the ticket's bytes. Target: ratio
// at most 2.5.
static void BM_SetNumberAndTenQueries(benchmark::State& state) {
    CParse parse;
    parse.Bind(FAMILY_BALL, 6, 1, 33, 0);
    IParse* p = &parse; // through the interface, as callers in other modules do
    constexpr int kTickets = 1024;
    static BYTE tickets[kTickets][6];
    for (int i = 0, seed = 7; i < kTickets; ++i) { // sorted six of 1-33, as a ball set holds them
        // Marks the numbers drawn so far; index 0 stays unused. A repeated number does not advance
        // k, so the loop ends with six different ones.
        bool used[34] = {};
        for (int k = 0; k < 6;) {
            seed = seed * 1103515245 + 12345;
            const int v = 1 + int(unsigned(seed) >> 16) % 33;
            if (!used[v])
                used[v] = true, ++k;
        }
        // Walking the marks upwards writes the ticket in ascending order. The plain loop relies on
        // this for its shifts and for the span.
        for (int v = 1, k = 0; v <= 33; ++v)
            if (used[v])
                tickets[i][k++] = BYTE(v);
    }
    // What the plain loop needs of the binding: the zone bounds.
    static int sumZone12[256], bigAbove, middleFrom, middleTo;
    // Maps a sum to its zone from 1 to 12, or to 0 where no zone holds it. The largest sum, 28 +
    // 29 + 30 + 31 + 32 + 33 = 183, fits the table.
    for (int s = 0; s < 256; ++s) {
        sumZone12[s] = 0;
        for (int k = 1; k <= 12; ++k) {
            // The low 16 bits hold the first sum of the zone and the high 16 bits the last, both
            // inclusive: 0x00460040 would cover 64 to 70. Zero is passed over.
            const uint32_t b = parse.GetSumZone(12, k);
            if (b && s >= int(b & 0xFFFF) && s <= int(b >> 16))
                sumZone12[s] = k;
        }
    }
    // The upper end of the first of two zones; a number above it counts as big.
    bigAbove = int(parse.GetNumberZone(2, 1) >> 16);
    middleFrom = int(parse.GetNumberZone(3, 2) & 0xFFFF);
    middleTo = int(parse.GetNumberZone(3, 2) >> 16);
    benchmark::DoNotOptimize(tickets);
    auto suite = [&](int* out) {
        for (int i = 0; i < kTickets; ++i) {
            p->SetNumber(tickets[i]);
            int v = p->GetAttribute(PARSE_SUM);
            v += p->GetAttribute(PARSE_SPAN);
            v += p->GetAttribute(PARSE_AC);
            v += p->GetAttribute(ParseSumZone(12));
            v += p->GetAttribute(PARSE_RISING);
            v += p->GetAttribute(PARSE_MAXGAP);
            v += p->GetAttribute(PARSE_SUMODD);
            v += p->CountParity(1);
            v += p->CountBigSmall(1);
            v += p->GetZone3Pattern(0);
            out[i] = v;
        }
    };
    auto plain = [&](int* out) {
        for (int i = 0; i < kTickets; ++i) {
            const BYTE* t = tickets[i];
            int sum = 0, odd = 0, sumOdd = 0, big = 0, zones[3] = {0, 0, 0}, hits = 0, runs = 0, maxGap = 0;
            // Bit d is set when two numbers of the ticket differ by d. The largest difference is
            // 32, so 64 bits are enough.
            uint64_t differences = 0;
            bool inRun = false;
            for (int k = 0; k < 6; ++k) {
                const int x = t[k];
                sum += x;
                odd += x & 1;
                sumOdd += x & 1 ? x : 0;
                big += x > bigAbove;
                ++zones[x < middleFrom ? 0 : x <= middleTo ? 1 : 2];
                for (int j = k + 1; j < 6; ++j)
                    differences |= 1ull << (t[j] - x);
                if (k > 0) {
                    const int gap = x - t[k - 1];
                    maxGap = gap > maxGap ? gap : maxGap;
                    // hits counts neighbours that differ by 1 and runs counts the groups they
                    // form. For 3 4 5 9 10 20 that is 3 and 2, together the five numbers that
                    // stand in a run.
                    const bool rise = gap == 1;
                    hits += rise;
                    runs += rise && !inRun;
                    inRun = rise;
                }
            }
            // Each step clears the lowest set bit. The ticket 1 to 6 has the differences 1 to 5,
            // which gives 0.
            int ac = -5; // distinct differences less n - 1
            for (uint64_t d = differences; d; d &= d - 1)
                ++ac;
            // The zone counts become decimal digits, first zone in the units: counts 2, 3, 1 add
            // 132.
            out[i] = sum + (t[5] - t[0]) + ac + sumZone12[sum] + hits + runs + maxGap + sumOdd + odd + big +
                     zones[0] + 10 * zones[1] + 100 * zones[2];
        }
    };
    TimeAgainstPlainLoop(state, kTickets, suite, plain);
}
// Manual time makes the library report the times set on the state instead of its own clock.
BENCHMARK(BM_SetNumberAndTenQueries)->UseManualTime();

// Three-digit forms from the inner loop of the three-digit conditions.
static void BM_ThreeDigitForms(benchmark::State& state) {
    CParse parse;
    parse.Bind(FAMILY_DIGIT, 3, 0, 9, 0);
    IParse* p = &parse;
    BYTE digits[3] = {0, 0, 0};
    int n = 0;
    for (auto _ : state) {
        // Splits the counter into digits, 123 into 1, 2, 3. The counter runs from 0 to 999 and
        // starts over, so all numbers take their turn.
        digits[0] = BYTE(n / 100 % 10), digits[1] = BYTE(n / 10 % 10), digits[2] = BYTE(n % 10);
        n = n == 999 ? 0 : n + 1;
        p->SetNumber(digits);
        int v = p->GetAttribute(PARSE_FORM);
        v += p->GetAttribute(PARSE_SUBFORM);
        v += p->GetAttribute(PARSE_DETAILSHAPE);
        v += p->GetAttribute(PARSE_RUNORDER);
        v += p->GetAttribute(PARSE_PRODUCT);
        v += p->GetBigSmallPattern();
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ThreeDigitForms);

BENCHMARK_MAIN();
