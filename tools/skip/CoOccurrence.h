#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Number co-occurrence: how many draws of a range hold every number of a group of k numbers.

#pragma pack(push, 1)
// One page's settings, six 32-bit values; ten of them make configuration 4314 (240 bytes).
struct XSXKPageSettings {
    int32_t togetherMin;
    int32_t togetherMax; // -1 no upper bound
    int32_t rareMin;     // -1 no lower bound
    int32_t rareMax;
    int32_t fromIssue;
    int32_t toIssue; // -1 the latest draw
};
struct XSXKGroup {
    uint8_t numbers[8];
    uint16_t count;
};
#pragma pack(pop)
static_assert(sizeof(XSXKPageSettings) == 24);
static_assert(sizeof(XSXKGroup) == 10);

inline constexpr int kXsxkRowsPerPage = 1000;

// C(n, k) by the running product; 0 outside 0 <= k <= n.
uint64_t GroupCount(int n, int k);
// Every k-subset of 1..n in lexicographic order with count 0; empty for k outside 1 to 8.
std::vector<XSXKGroup> MakeGroups(int n, int k);
// draws: per draw of the range its numbers (values 1..n). Sets every group's count; progress
// (done, total) answers false to cancel, which leaves groups untouched and returns false.
bool TallyGroups(std::vector<XSXKGroup>* groups, int k, int n, const std::vector<std::vector<int>>& draws,
                 const std::function<bool(size_t, size_t)>& progress);
// The groups of a list: first list togetherMin <= count <= togetherMax (-1 none); second
// list rareMin (-1 none) <= count <= rareMax; in enumeration order.
std::vector<XSXKGroup> SelectGroups(const std::vector<XSXKGroup>& groups, bool firstList,
                                    const XSXKPageSettings& s);
// Default order: count descending, then numbers ascending.
void SortDefault(std::vector<XSXKGroup>* groups, int k);
// By count (numbers ascending on ties) or by numbers, either direction.
void SortGroups(std::vector<XSXKGroup>* groups, int k, bool byCount, bool ascending);
int DisplayPageCount(size_t entries);
// Rows of display page page (1-based).
int DisplayPageRows(size_t entries, int page);
