#pragma once
#include "tools/skip/SkewExtremes.h"
#include "tools/skip/SkipTypes.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The skew search without its window: the condition entries, the stored conditions record and
// the compound search over prebuilt per-position draw sets.

enum : uint16_t {
    SKEW_STRAIGHT = 0xFFF1,
    SKEW_BOX = 0xFFF2,
    SKEW_NUMBER = 0xFFF3,
    SKEW_TAIL_NUMBER = 0xFFF4,
    SKEW_NCODE = 0xFFF5,
    SKEW_TAIL_NCODE = 0xFFF6,
};

#pragma pack(push, 1)
// The compound part of the record (4044 bytes).
struct CompoundOptions {
    int32_t rows;
    int32_t digitCounts[10];
    int32_t bankers[10][100];
};
// The skew search conditions: the whole of a ".wcf" or ".wd" file (4156 bytes).
struct SkewSearchRecord {
    int32_t family;
    int32_t numberCount;
    int32_t version;
    uint16_t kindIds[50];
    CompoundOptions options;
};
#pragma pack(pop)
static_assert(sizeof(CompoundOptions) == 4044);
static_assert(sizeof(SkewSearchRecord) == 4156);

// The item kinds one built-in entry stands for, in computing order.
std::vector<SkipItemId> ExpandSkewEntry(uint16_t id, int numberCount, int maxNumber, int family);
// A built-in entry's name, and the progress text shown while it is computed ("" for another id).
const char* SkewEntryName(uint16_t id);
std::string SkewEntryProgressText(uint16_t id);

// Reads a conditions file whose header matches the lottery (family, version 1, number count) over
// record, as far as the file goes (a short file leaves the rest of record as it was), when the
// fields are then in range; false leaves record as it was.
bool ReadSkewRecord(const char* path, int family, int numberCount, SkewSearchRecord* record);
bool WriteSkewRecord(const char* path, const SkewSearchRecord& record);

// The C(10, k) digit sets of size k in ascending lexicographic order, each as the integer of
// its k digits (k = 2: 1, 2, ..., 89); empty for k outside 1 to 10.
std::vector<int> DigitCombinations(int k);
// The candidates of one position: the combinations of count digits holding exactly
// min(bankers, count) of the position's banker digits.
std::vector<int> PositionCandidates(int count, const int32_t* bankers);
// The digits of a candidate written with count places.
std::vector<int> CandidateDigits(int candidate, int count);

// Draw sets as bit rows over the draws.
using DrawBits = std::vector<uint64_t>;

struct CompoundSearchInput {
    int positions = 3;                        // 2 or 3
    std::vector<int> values;                  // per draw its straight number; -1 excluded by the data filter
    CompoundOptions options{};                // rows, digit counts and bankers
    int runLength = 2;                        // L of the run omissions
    bool reboundOnly = false;                 // 仅查找回补
    const IndicatorSetting* filter = nullptr; // 18 settings or null
};

// One compound's statistics from its draw set (D draws, theory rate p).
void CompoundRecord(const DrawBits& hits, int draws, double p, int runLength, ExtremeRecord* out);
bool PassesCompoundFilter(const ExtremeRecord& r, bool reboundOnly, const IndicatorSetting* filter);

// Runs the compound search into out (Init with rows); progress(done, total) answers false to
// cancel. Returns the number of compounds that passed, or -1 when it could not start
// (rows not positive, a digit count outside 1-10, no memory) or was cancelled.
int64_t RunCompoundSearch(const CompoundSearchInput& in, CSkewExtremes* out,
                          const std::function<bool(int64_t, int64_t)>& progress);

// The record a compound display row shows: u rows for K found and N per end; -1 for a "..." row.
int CompoundRecordIndex(int row, int found, int rowsPerEnd, bool ascending);
// Rows shown for K found and N per end: 2N + 3 when 2N < K, else K.
int CompoundRowCount(int found, int rowsPerEnd);
