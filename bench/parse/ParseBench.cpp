#include <benchmark/benchmark.h>
#include "components/analysis/Parse.h"
#include "interfaces/Lottery.h"

// The filter loop's use of the analyser: load a six-ball ticket, then ask ten attributes.
static void BM_SetNumberAndTenQueries(benchmark::State& state) {
    CParse parse;
    parse.Bind(FAMILY_BALL, 6, 1, 33, 0);
    IParse* p = &parse; // through the interface, as callers in other modules do
    static const BYTE tickets[4][6] = {
        {3, 8, 15, 22, 27, 31}, {1, 2, 5, 6, 7, 10}, {4, 10, 16, 22, 28, 33}, {2, 9, 11, 19, 24, 30}};
    int i = 0;
    for (auto _ : state) {
        p->SetNumber(tickets[i++ & 3]);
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
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SetNumberAndTenQueries);

// Three-digit forms from the inner loop of the three-digit conditions.
static void BM_ThreeDigitForms(benchmark::State& state) {
    CParse parse;
    parse.Bind(FAMILY_DIGIT, 3, 0, 9, 0);
    IParse* p = &parse;
    BYTE digits[3] = {0, 0, 0};
    int n = 0;
    for (auto _ : state) {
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
