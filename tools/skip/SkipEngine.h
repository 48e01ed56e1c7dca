#pragma once
#include "interfaces/ConditionRecords.h"
#include "tools/skip/SkipTypes.h"
#include <cstdint>
#include <string>
#include <vector>

class ICondition;
class IZovFilter;
class IZovGridCtrl;
class ICodeData;
class IDrawData;
class IParse;

// Whether the number in the analyser passes the three position tests of a CombinationCode.
bool CombinationPasses(IParse* parse, uint32_t code);

// The omission statistics of one item kind over the draws of the open lottery's analysis
// view: items with their hit series, theoretical counts over the universe of tickets, and the
// 18 indicators per row. One engine per window; everything runs on the window's thread.
class CSkipEngine {
public:
    // Empties the tables; theoryApplicable 1, universeSize and itemCount 0, no data filter.
    void Reset();
    // Fills rows, series, theoryCounts, universeSize and valueNames for the kind and computes
    // the indicators. 0 without draws (nothing touched), when the calculator fails or when the
    // kind has no items.
    BOOL Compute(SkipItemId kind, SkipRowTable* rows, IZovFilter* dataFilter, const SkipKindParam* param);
    // The indicators of rows 0 to itemCount - 1; 0 when there are no items.
    BOOL ComputeIndicators(SkipRowTable* rows);
    // out = the rows to show, in row order: impossible items removed, the rebound test, the
    // indicator filter (18 settings, or null). 0 when rows is empty.
    BOOL SelectRows(const SkipRowTable* rows, std::vector<const SkipRow*>* out,
                    const IndicatorSetting* filter, BOOL reboundOnly);
    static BOOL MatchIndicator(double value, const IndicatorSetting& setting);
    // Sorts the grid by a block of SORT_KEY_COUNT keys.
    static void ApplySort(IZovGridCtrl* grid, const SortKey* keys);
    BOOL CopySeries(std::vector<HitSeries>* out) const;
    BOOL AppendSeries(int item, HitSeries* out) const;
    // Every k-subset of the value range (0-9 with tailsOnly, else the view's min to max) in
    // ascending lexicographic order, k bytes each, into a buffer the caller frees with
    // delete[]. Answers C(n, k); 0 and nothing allocated for k outside 1 to 12 or above n.
    int GenerateCombinations(uint8_t** out, int k, BOOL tailsOnly);

    // Skip table cache and condition theory.
    void LoadConditionTheory(uint32_t code);
    int CountConditionTheory(uint32_t code, std::vector<uint32_t>* counts,
                             const std::vector<uint32_t>* values);
    // The cache file of the open lottery view, "" for families without one.
    std::string CacheFilePath();
    // A stamp of the analysis view's draws (their count, issues and numbers), never 0 or 1: the
    // cache's records of counts that depend on the draws carry it.
    uint32_t DrawsStamp();

    IZovFilter* dataFilter = nullptr;
    std::vector<HitSeries> series;
    std::vector<std::string> valueNames;
    std::vector<std::string> conditionValueNames;
    std::vector<uint32_t> conditionValues;
    BOOL theoryApplicable = 1;
    int universeSize = 0;
    std::vector<uint32_t> theoryCounts;
    int itemCount = 0;
    // Whether the condition item's theoretical counts may depend on the draws (the value of a
    // ticket changes with them); 1 after Reset, cleared by the condition-item calculator when
    // every draw's own value is its value as a ticket.
    BOOL theoryReadsDraws = 1;

    // Calculators, called by Compute only.
    BOOL CalcStraight(SkipRowTable* rows, int k);
    BOOL CalcBox(SkipRowTable* rows, int k);
    BOOL CalcCardStraight(SkipRowTable* rows, int k);
    BOOL CalcCardBox(SkipRowTable* rows, int k);
    BOOL CalcPtStraight(SkipRowTable* rows, int k);
    BOOL CalcPtBox(SkipRowTable* rows, int k);
    BOOL CalcTailStraight(SkipRowTable* rows, int k);
    BOOL CalcTailBox(SkipRowTable* rows, int k);
    BOOL CalcNumberSkip(SkipRowTable* rows, int k, int family);
    BOOL CalcTailNumberSkip(SkipRowTable* rows, int k);
    BOOL CalcNCodeSkip(SkipRowTable* rows, int n, const SkipKindParam* rule, int family);
    BOOL CalcTailNCodeSkip(SkipRowTable* rows, int n, const SkipKindParam* rule);
    BOOL CalcConditionItem(uint32_t code, SkipRowTable* rows);
    // The items of a sub-condition that has a value for a draw but no table of its values (an
    // omission value, an arrangement): the values the draws of the analysis view take, ascending,
    // each named by the condition's text for the first draw that takes it. Empty when no draw has
    // a value.
    static std::vector<ValueItem> DrawnValueTable(ICondition* condition, uint32_t code);
    BOOL CalcCustomCombination(SkipRowTable* rows, const SkipKindParam* param);
    BOOL CalcCustomCompound(SkipRowTable* rows, const SkipKindParam* param);
    BOOL CalcCustomNumbers(SkipRowTable* rows, const SkipKindParam* param);

private:
    struct Positional;
    BOOL CalcPositional(SkipRowTable* rows, int k, bool box, int family);

    // Sizes the rows (cleared) and count zeroed series of one byte per draw. False when the
    // memory is not there (nothing kept).
    bool StartItems(SkipRowTable* rows, int count);
    // pass[d] = 1 for every draw the data filter lets through (all when none validates).
    void DrawPasses(std::vector<uint8_t>* pass);
    // Whether a validated data filter is in use for this computation.
    bool FilterInUse();
    // Setting 4016 off and (no data filter or value 4315 set).
    bool TheoryWanted();
    // The full universe (universeSize set), with filtered the tickets failing the data filter
    // removed (the full one again when none is left). Null when no number set can be made.
    ICodeData* MakeUniverse(bool filtered);
    void ReleaseUniverse(ICodeData* set);
    const void* AnalysisMode();

    bool m_filterChecked = false;
    bool m_filterValid = false;
};
