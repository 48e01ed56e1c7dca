#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
// The prize check of one big base against one draw, 592 bytes (kept unchanged in the tracking
// library).
struct BigBaseCheckRecord {
    int32_t issue;
    int32_t drawValue; // 0-999, hundreds digit first
    char name[260];
    char category[260];   // filled by the tracking page
    int32_t straightHits; // -1 in group mode
    int32_t groupHits;
    int32_t twoMatches;
    int32_t oneMatch;
    int32_t noMatch;
    int32_t tickets;
    int32_t groupCombinations;
    int32_t closure; // distinct permutations of the tickets
    int32_t missingPermutations;
    uint8_t reserved1[4];
    double coverage; // tickets / closure x 100
    uint8_t reserved2[16];
};
#pragma pack(pop)
static_assert(sizeof(BigBaseCheckRecord) == 592);
static_assert(offsetof(BigBaseCheckRecord, straightHits) == 528);
static_assert(offsetof(BigBaseCheckRecord, coverage) == 568);

// Checks the tickets (flag k set: ticket k) against the draw; the record is zeroed first.
void CheckTickets(const uint8_t flags[1000], const char* name, int32_t issue, int drawValue, bool straight,
                  BigBaseCheckRecord* out);

// The draw whose issue the digits name, searched from the last draw back: -1 refused or none,
// -2 above the last issue. issueFormat: the low 16 bits of the draw data's issue format.
int FindDrawByIssue(const char* digits, const std::vector<int32_t>& issues, int issueFormat);

// The issue digits of a name "<base><sep1><issue><sep2>...", with "3D", "3d", "P3", "p3" and every
// non-digit removed; empty when the separators do not give one.
std::string IssueTextOfName(const char* name, char sep1, char sep2);

// The three summary cells (最小, 最大, 统计) of a result column of item id 4-13; empty texts for
// other ids.
struct SummaryCells {
    std::string minimum, maximum, total;
};
SummaryCells SummaryOf(const std::vector<BigBaseCheckRecord>& records, int itemId);
// The cell of a result row for a column of item id 0-13 (row: 0-based row number).
std::string CellOf(const BigBaseCheckRecord& record, int itemId, int row);
// The coverage as shown: "-" for an empty set (closure 0), else its integer part and " %".
std::string CoverageText(const BigBaseCheckRecord& record);
