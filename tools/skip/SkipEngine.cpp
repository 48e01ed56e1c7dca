/*
 * Computes the rows of a skip table from the draws, then filters and sorts them. Compute picks a
 * calculation by item kind and number family, and if that succeeds ComputeIndicators turns every
 * item's hit series into the figures of its row. The members series, theoryCounts, universeSize
 * and itemCount carry the data between these two steps; row i, series i and theory count i belong
 * to the same item. StartItems sizes all three together, so it has to run before any of them is
 * filled by index. SelectRows and ApplySort work afterwards on the finished rows and the grid.
 */
#include "tools/skip/SkipEngine.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICodeData.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipApp.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>

void SkipKindParam::Clear() {
    std::memset(hitCounts, 0, sizeof hitCounts);
    countOnce = 0;
    combinations.clear();
    compounds.clear();
    numberLists.clear();
}

// Packs the rule as ten hit count bytes followed by countOnce at index 10. SetRule reads the same
// layout, so both must change together.
void SkipKindParam::GetRule(uint8_t out[NCODE_RULE_SIZE]) const {
    std::memcpy(out, hitCounts, 10);
    out[10] = countOnce;
}

// Replaces only the rule; the combinations, compounds and number lists keep their contents, unlike
// in Clear.
void SkipKindParam::SetRule(const uint8_t in[NCODE_RULE_SIZE]) {
    std::memcpy(hitCounts, in, 10);
    countOnce = in[10];
}

const char* CombinationLabel(unsigned code) {
    static const char* const labels[13] = {"",  "奇", "偶", "大", "小", "质", "合",
                                           "0", "1",  "2",  "D",  "Z",  "X"};
    // The parameter is unsigned, so a negative argument turns into a huge code and also ends in
    // the empty label instead of reading outside the array.
    return code < 13 ? labels[code] : "";
}

// Gives the value in the unit that filter bounds are compared in. Rates and skews are stored as
// fractions and come back as percentages, so a stored 0.25 is matched as 25; counts, omissions and
// the two omission values are passed on unscaled.
double IndicatorValue(const SkipRow& r, int indicator) {
    switch (indicator) {
    case IND_APPEAR_COUNT:
        return r.appearCount;
    case IND_APPEAR_RATE:
        return r.appearRate * 100;
    case IND_THEORY_RATE:
        return r.theoryRate * 100;
    case IND_RATE_DEVIATION:
        return r.rateDeviation * 100;
    case IND_THEORY_CYCLE:
        return r.theoryCycle;
    case IND_AVG_OMISSION:
        return r.avgOmission;
    case IND_PREV_OMISSION:
        return r.prevOmission;
    case IND_CUR_OMISSION:
        return r.curOmission;
    case IND_MAX_OMISSION:
        return r.maxOmission;
    case IND_RUN_CUR_OMISSION:
        return r.runCurOmission;
    case IND_RUN_MAX_OMISSION:
        return r.runMaxOmission;
    case IND_CUR_STREAK:
        return r.curStreak;
    case IND_MAX_STREAK:
        return r.maxStreak;
    case IND_THEORY_OMISSION_VALUE:
        return r.theoryOmissionValue;
    case IND_ACTUAL_OMISSION_VALUE:
        return r.actualOmissionValue;
    case IND_EXTREME_SKEW:
        return r.extremeSkew * 100;
    case IND_THEORY_SKEW:
        return r.theorySkew * 100;
    case IND_ACTUAL_SKEW:
        return r.actualSkew * 100;
    default:
        return 0;
    }
}

// The filter pointer and the cached verdict about it are cleared together, so FilterInUse cannot
// answer for a filter that is gone.
void CSkipEngine::Reset() {
    series.clear();
    valueNames.clear();
    conditionValueNames.clear();
    conditionValues.clear();
    theoryCounts.clear();
    dataFilter = nullptr;
    theoryApplicable = 1;
    theoryReadsDraws = 1;
    universeSize = 0;
    itemCount = 0;
    m_filterChecked = m_filterValid = false;
}

// Returns 0 when there are no draws, the family does not support the kind or the calculation
// fails. The filter pointer is stored, not copied, so the filter must stay alive as long as the
// engine may consult it.
BOOL CSkipEngine::Compute(SkipItemId kind, SkipRowTable* rows, IZovFilter* filter,
                          const SkipKindParam* param) {
    IDrawData* draws = SkipApp().drawData;
    if (!draws || !rows || draws->GetDrawCount(DRAW_VIEW_ANALYSIS) <= 0)
        return 0;
    dataFilter = filter;
    // A verdict cached for an earlier filter, or for the same filter before it was edited, must
    // not be reused.
    m_filterChecked = m_filterValid = false;
    const int family = draws->GetFamily(DRAW_VIEW_ANALYSIS);
    BOOL ok = 0;
    if (kind >= SKIP_STRAIGHT_SINGLE && kind <= SKIP_BOX_TRIPLE) {
        const bool box = kind >= SKIP_BOX_SINGLE;
        // Turns the kind into a 1-based place within its group: the first straight kind and the
        // first box kind both give k = 1.
        const int k = int(kind - (box ? SKIP_BOX_SINGLE : SKIP_STRAIGHT_SINGLE)) + 1;
        switch (family) {
        case FAMILY_DIGIT:
            ok = box ? CalcBox(rows, k) : CalcStraight(rows, k);
            break;
        case FAMILY_CARD:
            ok = box ? CalcCardBox(rows, k) : CalcCardStraight(rows, k);
            break;
        case FAMILY_FURTHER8:
            ok = box ? CalcPtBox(rows, k) : CalcPtStraight(rows, k);
            break;
        case FAMILY_BALL:
            ok = box ? CalcTailBox(rows, k) : CalcTailStraight(rows, k);
            break;
        default:
            return 0;
        }
    } else if (kind >= SKIP_NUMBER_FIRST && kind <= SKIP_NUMBER_LAST) {
        ok = CalcNumberSkip(rows, int(kind) - 4144, family);
    } else if (kind >= SKIP_TAIL_NUMBER_FIRST && kind <= SKIP_TAIL_NUMBER_LAST) {
        ok = CalcTailNumberSkip(rows, int(kind) - 4160);
    } else if (kind >= SKIP_NCODE_FIRST && kind <= SKIP_NCODE_LAST) {
        ok = CalcNCodeSkip(rows, int(kind) - 4175, param, family);
    } else if (kind >= SKIP_TAIL_NCODE_FIRST && kind <= SKIP_TAIL_NCODE_LAST) {
        ok = CalcTailNCodeSkip(rows, int(kind) - 4191, param);
    } else if (kind == SKIP_CUSTOM_COMBINATION) {
        ok = CalcCustomCombination(rows, param);
    } else if (kind == SKIP_CUSTOM_COMPOUND) {
        ok = CalcCustomCompound(rows, param);
    } else if (kind == SKIP_CUSTOM_NUMBERS) {
        ok = CalcCustomNumbers(rows, param);
    } else {
        ok = CalcConditionItem(kind, rows);
    }
    // Indicators are derived only from a completed calculation; otherwise they would mix with
    // series left from an earlier run.
    if (!ok)
        return 0;
    return ComputeIndicators(rows);
}

// Lists the distinct values a condition takes over the analysed draws, in ascending order because
// the map sorts by value. Without draw data or a condition the table is empty.
std::vector<ValueItem> CSkipEngine::DrawnValueTable(ICondition* condition, uint32_t code) {
    IDrawData* draws = SkipApp().drawData;
    std::map<int, std::string> names;
    const int count = draws && condition ? draws->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    for (int d = 0; d < count; ++d) {
        IDrawRecord* record = draws->GetDraw(d, DRAW_VIEW_ANALYSIS);
        if (!record)
            continue;
        // The analysers have to be set to this draw's numbers before the condition is asked for
        // its value.
        skip::SetAnalysers(record->GetNumbers());
        const int v = condition->GetValue(code, d);
        // The marks of no value: the interface's -1 and the two the conditions use.
        if (v == -1 || v == COND_NO_VALUE || v == COND_NOT_SERVED || names.count(v))
            continue;
        // Reached only for the first draw with a given value, so that draw decides the name. An
        // empty text is replaced by the number itself: value 7 becomes "7".
        const char* text = condition->GetValueText(code, d, 0);
        names[v] = text && *text ? std::string(text, strnlen(text, 31)) : std::to_string(v);
    }
    std::vector<ValueItem> table;
    for (const auto& [value, name] : names) {
        ValueItem item{};
        item.value = value;
        // The item was zeroed and the copy stops one byte short of the array, so the name always
        // ends in a NUL.
        std::memcpy(item.name, name.data(), std::min(name.size(), sizeof item.name - 1));
        table.push_back(item);
    }
    return table;
}

// Prepares zeroed rows, series and theory counts for count items, with one series byte per draw. A
// count of 0 succeeds with empty tables; on refusal itemCount is 0, which makes ComputeIndicators
// return 0.
bool CSkipEngine::StartItems(SkipRowTable* rows, int count) {
    IDrawData* draws = SkipApp().drawData;
    const size_t drawCount = size_t(std::max(0, draws ? draws->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0));
    // Series beyond a gigabyte (the larger ball combinations) are refused rather than risked.
    if (count < 0 || uint64_t(count) * std::max<size_t>(drawCount, 1) > (uint64_t(1) << 30)) {
        rows->clear();
        itemCount = 0;
        return false;
    }
    try {
        rows->clear();
        rows->resize(size_t(count));
        std::memset(rows->data(), 0, sizeof(SkipRow) * size_t(count));
        series.assign(size_t(count), HitSeries(drawCount, 0));
        theoryCounts.assign(size_t(count), 0);
    } catch (const std::bad_alloc&) {
        // Any of the allocations above may be the one that failed, so all three tables are emptied
        // to keep their sizes in step.
        rows->clear();
        series.clear();
        theoryCounts.clear();
        itemCount = 0;
        return false;
    }
    itemCount = count;
    return true;
}

// Validates the filter at most once until Compute or Reset clears the flags. A null filter and one
// that fails validation both count as not in use, so callers may use dataFilter freely after a
// true result.
bool CSkipEngine::FilterInUse() {
    if (!m_filterChecked) {
        m_filterChecked = true;
        char error[256] = {};
        m_filterValid = dataFilter && dataFilter->ValidateEx(1, 1, error) != 0;
    }
    return m_filterValid;
}

// Fills one byte per draw, 1 for a draw that counts and 0 for one the filter rejects. With no
// usable filter every draw passes.
void CSkipEngine::DrawPasses(std::vector<uint8_t>* pass) {
    IDrawData* draws = SkipApp().drawData;
    const int n = draws ? draws->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    pass->assign(size_t(std::max(0, n)), 1);
    if (!FilterInUse())
        return;
    auto result = std::make_unique<FilterResult>();
    // PrepareCheck and EndCheck bracket the whole loop, so nothing may return from between them.
    dataFilter->PrepareCheck(1, 1);
    for (int d = 0; d < n; ++d) {
        IDrawRecord* record = draws->GetDraw(d, DRAW_VIEW_ANALYSIS);
        // A draw without a record cannot be checked; its place stays in the vector as 0 so that
        // index d still means draw d.
        if (!record) {
            (*pass)[size_t(d)] = 0;
            continue;
        }
        skip::SetAnalysers(record->GetNumbers());
        // The filter writes a NUL-terminated text; a cleared head and text start is a clean record.
        result->itemCount = result->errorCount = 0;
        result->text[0] = 0;
        if (!dataFilter->CheckDraw(d, result.get()))
            (*pass)[size_t(d)] = 0;
    }
    dataFilter->EndCheck();
}

// Theory figures are wanted unless the first byte of the draw filter setting is 1. With a data
// filter present the option CFG_THEORY_WITH_FILTER must also be on. Without a configuration both
// settings read as 0, so only the absence of a data filter gives true.
bool CSkipEngine::TheoryWanted() {
    IConfig* config = SkipApp().config;
    uint8_t drawFilter[5] = {};
    int withFilter = 0;
    if (config) {
        config->GetValue(CFG_DRAW_FILTER, drawFilter, sizeof drawFilter);
        withFilter = config->GetValue(CFG_THEORY_WITH_FILTER, nullptr, 0);
    }
    return drawFilter[0] != 1 && (!dataFilter || withFilter != 0);
}

const void* CSkipEngine::AnalysisMode() {
    int id = 0;
    IDrawData* draws = SkipApp().drawData;
    return draws ? draws->GetAnalysisMode(&id, nullptr) : nullptr;
}

// Builds the set of all possible records, thinned by the data filter on request. Returns null on
// failure; otherwise the caller owns the set and gives it back through ReleaseUniverse.
ICodeData* CSkipEngine::MakeUniverse(bool filtered) {
    auto* set = static_cast<ICodeData*>(skip::CreateComponent("ZovCode.dll", "ICodeData"));
    if (!set)
        return nullptr;
    set->Initialize(SkipApp().host);
    if (!set->Create(0, 0, 0, nullptr) || set->MakeAll(0) <= 0) {
        ReleaseUniverse(set);
        return nullptr;
    }
    // Taken before filtering, so theory rates are divided by the size of the full set and not by
    // what the filter leaves.
    universeSize = set->GetCount();
    if (filtered && FilterInUse()) {
        const void* mode = AnalysisMode();
        auto result = std::make_unique<FilterResult>();
        dataFilter->PrepareCheck(1, 1);
        const int count = set->GetCount();
        // Rejected records are only marked here and removed after the loop, so the index i and the
        // count stay valid while it runs.
        for (int i = 0; i < count; ++i) {
            skip::SetAnalysers(set->GetRecord(i, mode));
            result->itemCount = result->errorCount = 0;
            result->text[0] = 0;
            if (!dataFilter->CheckDraw(i, result.get()))
                set->MarkRecord(i);
        }
        dataFilter->EndCheck();
        set->RemoveMarked(nullptr);
        // A filter that rejects every record gives the full set again, so the caller does not
        // receive an empty one for that reason.
        if (set->GetCount() == 0) {
            set->FreeRecords();
            set->MakeAll(0);
        }
    }
    return set;
}

void CSkipEngine::ReleaseUniverse(ICodeData* set) {
    skip::ReleaseComponent(set);
}

// Walks each series once, collecting the gaps between hits, and derives the row from them. For the
// series 0 0 1 0 1 1 0 the gaps are 2, 1, 0 and, still open, 1: three hits, current omission 1,
// previous 0, maximum 2 and average (7 - 1 - 3) / 3 = 1.
BOOL CSkipEngine::ComputeIndicators(SkipRowTable* rows) {
    if (itemCount <= 0 || !rows || int(rows->size()) < itemCount)
        return 0;
    uint8_t view[12] = {};
    if (SkipApp().config)
        SkipApp().config->GetValue(CFG_SKIP_VIEW_SETTING, view, sizeof view);
    // The number of gaps in a running window; it stays 0 without a configuration, and both running
    // omissions are then 0.
    const size_t L = view[0];
    std::vector<int32_t> gaps;
    for (int i = 0; i < itemCount; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        const HitSeries& s = series[size_t(i)];
        const int n = int(s.size());
        gaps.clear();
        int32_t miss = 0, hits = 0, appear = 0, run = 0, longest = 0;
        const uint8_t* bytes = s.data();
        for (size_t d = 0; d < size_t(n);) {
            if (bytes[d]) {
                // A gap is stored at every hit, even one of length 0 between consecutive hits, so
                // there are as many closed gaps as hits.
                gaps.push_back(miss);
                miss = 0;
                ++hits;
                // A byte may be greater than 1, so appearCount can exceed the number of draws hit;
                // rates and averages use hits instead.
                appear += bytes[d];
                ++run;
                ++d;
                continue;
            }
            ++miss;
            longest = std::max(longest, run);
            run = 0;
            ++d;
            // Most draws miss most items: whole words of misses only lengthen the omission.
            for (uint64_t word; d + 8 <= size_t(n); d += 8, miss += 8) {
                // Copied instead of read through a cast pointer because d need not be a multiple
                // of 8. The run was already closed by the miss above, so skipping zero words loses
                // nothing.
                std::memcpy(&word, bytes + d, 8);
                if (word)
                    break;
            }
        }
        // The open gap after the last hit always goes in last, so gaps is never empty and back()
        // is the current omission.
        gaps.push_back(miss);
        const size_t G = gaps.size();
        row.appearCount = appear;
        row.curStreak = run;
        row.curOmission = gaps.back();
        row.prevOmission = hits ? gaps[G - 2] : 0;
        // The open gap is left out of the maximum, which can therefore be smaller than the current
        // omission.
        row.maxOmission = hits ? *std::max_element(gaps.begin(), gaps.end() - 1) : 0;
        row.avgOmission = hits ? double(n - row.curOmission - hits) / double(hits) : 0.0;
        int32_t runMax = 0;
        // Slides a window of L gaps, adding the entering gap and subtracting the leaving one. With
        // gaps 3, 1, 4, 2 and L = 2 the sums are 4 and 5, so the maximum is 5, while the current
        // window below gives 4 + 2 = 6.
        if (L < G) {
            int64_t sum = 0;
            for (size_t g = 0; g < L; ++g)
                sum += gaps[g];
            // Windows start at gap 0 to G - L - 1, so none reaches the current omission.
            for (size_t start = 0; start + L < G; ++start) {
                runMax = std::max<int32_t>(runMax, int32_t(sum));
                sum += gaps[start + L] - gaps[start];
            }
        }
        row.runMaxOmission = runMax;
        int32_t runCur = 0;
        if (L > 0 && L <= G)
            for (size_t g = G - L; g < G; ++g)
                runCur += gaps[g];
        row.runCurOmission = runCur;
        // longest covers only runs ended by a miss. The sign tells whether the current run has
        // reached it: with a longest of 3, a current run of 2 gives 3 and a current run of 3 or 4
        // gives -3.
        row.maxStreak = row.curStreak < longest ? longest : -longest;
        row.appearRate = n ? double(hits) / double(n) : 0.0;
        const uint32_t count = size_t(i) < theoryCounts.size() ? theoryCounts[size_t(i)] : 0;
        // Without a universe the rate is 0. A count of 0 within a known universe is marked by -1,
        // which SelectRows uses to leave the row out.
        if (universeSize == 0)
            row.theoryRate = 0;
        else if (count == 0)
            row.theoryRate = -1.0;
        else
            row.theoryRate = double(count) / double(universeSize);
        row.rateDeviation = row.appearRate - row.theoryRate;
        // A rate of 0 gives an infinite cycle, which makes the theory skew below 0. With 10 of
        // 1000 records the rate is 0.01 and the cycle 100, so a current omission of 150 gives a
        // theory omission value and a theory skew of 1.5.
        row.theoryCycle =
            row.theoryRate == 0 ? std::numeric_limits<double>::infinity() : 1.0 / row.theoryRate;
        row.theoryOmissionValue = row.curOmission * row.theoryRate;
        row.actualOmissionValue = row.curOmission * row.appearRate;
        row.extremeSkew = row.maxOmission ? double(row.curOmission) / double(row.maxOmission) : 0.0;
        row.theorySkew = double(row.curOmission) / row.theoryCycle;
        row.actualSkew =
            (row.avgOmission > -1e-8 && row.avgOmission < 1e-8) ? 0.0 : row.curOmission / row.avgOmission;
    }
    return 1;
}

// Collects pointers into the given table, so they become invalid once it is cleared or resized.
// The result is 1 even when no row is left; 0 means a null argument or an empty table, and then
// out is not touched.
BOOL CSkipEngine::SelectRows(const SkipRowTable* rows, std::vector<const SkipRow*>* out,
                             const IndicatorSetting* filter, BOOL reboundOnly) {
    if (!rows || rows->empty() || !out)
        return 0;
    out->clear();
    for (const SkipRow& row : *rows) {
        // Recognises the -1 that ComputeIndicators stores for a theory count of 0, with a small
        // tolerance for the floating-point comparison.
        if (row.theoryRate > -1.00000001 && row.theoryRate < -0.999999999)
            continue;
        // With an average omission of 5 a row stays only if its previous omission is from 10 to 50
        // and its current one is at most 6.
        if (reboundOnly &&
            !(2 * row.avgOmission <= row.prevOmission && row.prevOmission <= 10 * row.avgOmission &&
              row.curOmission <= 1.2 * row.avgOmission))
            continue;
        bool pass = true;
        // Every enabled indicator has to pass, and the first failure ends the loop. The filter
        // needs SKIP_INDICATOR_COUNT entries; null means no indicator filter.
        for (int j = 0; filter && pass && j < SKIP_INDICATOR_COUNT; ++j)
            if (filter[j].enabled && !MatchIndicator(IndicatorValue(row, j), filter[j]))
                pass = false;
        if (pass)
            out->push_back(&row);
    }
    return 1;
}

namespace {
// Computed rates seldom hit a typed bound exactly, so differences below 1e-8 count as equal. The
// strict comparisons below do not use this tolerance.
bool Near(double a, double b) {
    const double d = a - b;
    return d > -1e-8 && d < 1e-8;
}
bool LowerPasses(double value, int op, double lower) {
    switch (op) {
    case RANGE_OP_LESS:
        return value > lower;
    case RANGE_OP_LESS_EQUAL:
        return value > lower || Near(value, lower);
    case RANGE_OP_EQUAL:
        return Near(value, lower);
    default:
        return false;
    }
}
bool UpperPasses(double value, int op, double upper) {
    switch (op) {
    case RANGE_OP_LESS:
        return value < upper;
    case RANGE_OP_LESS_EQUAL:
        return value < upper || Near(value, upper);
    case RANGE_OP_EQUAL:
        return Near(value, upper);
    default:
        return false;
    }
}
} // namespace

// The ranges are alternatives, while the two bounds within a range must both hold. For 3 < value
// <= 7, the value 3 fails and 7 matches. With keep 1 a match passes, with keep 0 a match is
// dropped, and another keep value lets nothing through.
BOOL CSkipEngine::MatchIndicator(double value, const IndicatorSetting& setting) {
    bool matched = false;
    // The list ends at the first unused entry, so the used ranges must stay packed at the front.
    // An empty list matches nothing: keep 1 then rejects every row and keep 0 passes every row.
    for (int r = 0; r < INDICATOR_MAX_RANGES && setting.ranges[r].used && !matched; ++r) {
        const IndicatorRange& range = setting.ranges[r];
        // A range without bounds would otherwise match every value.
        if (!range.hasLower && !range.hasUpper)
            continue;
        matched = (!range.hasLower || LowerPasses(value, range.lowerOp, range.lower)) &&
                  (!range.hasUpper || UpperPasses(value, range.upperOp, range.upper));
    }
    return (matched && setting.keep == 1) || (!matched && setting.keep == 0);
}

// Hands the keys to the grid in order of priority and then sorts. Keys refer to columns by the id
// stored as column data, not by position; a key whose column the grid does not have is skipped.
void CSkipEngine::ApplySort(IZovGridCtrl* grid, const SortKey* keys) {
    if (!grid || !keys)
        return;
    const int columns = grid->GetColumnCount();
    // The block holds SORT_KEY_COUNT keys; the walk never runs past it.
    for (int k = 0; k < SORT_KEY_COUNT && keys[k].columnId != 0; ++k)
        for (int c = 0; c < columns; ++c)
            if (uint32_t(grid->GetColumnData(c)) == keys[k].columnId) {
                grid->AddSortKey(c, keys[k].ascending != 0);
                break;
            }
    grid->SortByKeys();
}

// Replaces the content of out with a copy of all series, so the caller's data does not follow
// later calculations.
BOOL CSkipEngine::CopySeries(std::vector<HitSeries>* out) const {
    if (itemCount <= 0 || !out)
        return 0;
    *out = series;
    return 1;
}

// Adds one item's series behind what out already holds; a caller that wants only this series must
// pass an empty one.
BOOL CSkipEngine::AppendSeries(int item, HitSeries* out) const {
    if (item < 0 || item >= itemCount || size_t(item) >= series.size() || !out)
        return 0;
    out->insert(out->end(), series[size_t(item)].begin(), series[size_t(item)].end());
    return 1;
}

// Writes all k-number combinations in ascending order, k bytes each, without separators. Returns
// how many there are; the caller frees the buffer with delete[]. On refusal the result is 0 and
// out is null.
int CSkipEngine::GenerateCombinations(uint8_t** out, int k, BOOL tailsOnly) {
    *out = nullptr;
    int low = 0, n = 10;
    if (!tailsOnly) {
        IDrawData* draws = SkipApp().drawData;
        if (!draws)
            return 0;
        low = draws->GetMinNumber(DRAW_VIEW_ANALYSIS);
        const int high = draws->GetMaxNumber(DRAW_VIEW_ANALYSIS);
        // A range starting at 0 has one number more than its highest: 0 to 9 gives 10, while 1 to
        // 33 gives 33.
        n = low == 0 ? high + 1 : high;
    }
    if (k < 1 || k > 12 || k > n || n > 256)
        return 0;
    int64_t c = n;
    // Multiplying before dividing keeps each step a whole number, as every intermediate c is
    // itself a binomial coefficient. For n = 5 and k = 3 it goes 5, 4 * 5 / 2 = 10, 3 * 10 / 3 =
    // 10.
    for (int j = 2; j <= k; ++j)
        c = (n - j + 1) * c / j;
    if (c <= 0 || c > std::numeric_limits<int>::max() / k)
        return 0;
    uint8_t* buffer = new (std::nothrow) uint8_t[size_t(c) * size_t(k)]();
    if (!buffer)
        return 0;
    int index[12];
    for (int j = 0; j < k; ++j)
        index[j] = j;
    uint8_t* p = buffer;
    for (int64_t written = 0; written < c; ++written) {
        for (int j = 0; j < k; ++j)
            *p++ = uint8_t(low + index[j]);
        // Finds the rightmost place that can still grow; place j may reach n - k + j at most. For
        // n = 5 and k = 3, the indexes 0 3 4 have only the first place free and are followed by 1
        // 2 3.
        int j = k - 1;
        while (j >= 0 && index[j] == n - k + j)
            --j;
        if (j < 0)
            break;
        ++index[j];
        // The places to the right restart directly behind the raised one, which keeps the indexes
        // strictly ascending and prevents duplicates.
        for (int t = j + 1; t < k; ++t)
            index[t] = index[t - 1] + 1;
    }
    *out = buffer;
    return int(c);
}
