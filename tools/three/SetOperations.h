#pragma once
#include "platform/CString.h"
#include "tools/three/BigBaseItem.h"
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
// Configuration item 4501, 12 bytes.
struct SetToolSettings {
    int32_t straight = 1;        // 1 = 单选, 0 = 组选
    int32_t operation = 0;       // SetOperation
    int32_t displayColumns = 10; // 0-50 numbers per line, 0 = no line breaks
};
#pragma pack(pop)
static_assert(sizeof(SetToolSettings) == 12);

enum SetOperation : int32_t { SETOP_INTERSECT = 0, SETOP_UNION = 1, SETOP_EXCLUSIVE = 2, SETOP_EXCLUDE = 3 };

// The group form of a membership map: each member rewritten with its digits ascending.
std::vector<unsigned> GroupFormMap(const std::vector<unsigned>& flags);

// Intersection, union or mutual exclusion of the maps (in their form), ascending. tolerance
// (null: none) lists the allowed miss counts of the intersection or hit counts minus one of the
// mutual exclusion; the union ignores it.
std::vector<int> CombineSets(const std::vector<const std::vector<unsigned>*>& maps, int operation,
                             const std::vector<unsigned>* tolerance);
// The numbers of a that b lacks, ascending.
std::vector<int> ExcludeSet(const std::vector<unsigned>& a, const std::vector<unsigned>& b);

// The result box text: "%03d " each, CR LF instead of the blank after every columns-th number
// (none when columns is 0), trailing white space removed.
std::string SetResultText(const std::vector<int>& numbers, int columns);

// The tolerance state file beside the automatic set file: 261 bytes, the check state and the
// NUL-terminated text (at most 258 characters written).
struct ToleranceState {
    bool checked = false;
    std::string text;
};
bool ReadToleranceState(const CString& path, ToleranceState& out);
bool WriteToleranceState(const CString& path, const ToleranceState& state);

// A set file (".agg"): the tolerance entry and the sets, each with exactly 1000 flags.
struct SetFileContent {
    int32_t toleranceChecked = 0;
    std::string toleranceText;
    BigBaseItems sets;
};
// False when the file cannot be opened or ends early or is damaged; out is then left as it was.
bool ReadSetFile(const CString& path, SetFileContent& out);
