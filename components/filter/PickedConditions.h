#pragma once
#include "platform/Types.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IZovFilter;

// One row of the picked-condition window.
struct PickedCondition {
    int32_t code = 0;        // a ConditionItemCode, or below 0x10000 a PickKind
    int32_t checked = 1;     // column 1: the condition is enabled
    int32_t keep = 0;        // column 4 "保留"
    int32_t inTolerance = 1; // column 5 "容错"
    char name[32] = {};      // column 2
    int32_t extra = 0;       // low 16 bits go next to the values in the transfer
    std::vector<int32_t> data;
    std::string text; // column 3; empty = none
};
using PickedRows = std::vector<std::unique_ptr<PickedCondition>>;

// The label of column 2 for a pick kind ("单选%d码", ...); empty for other codes below 0x10000.
std::string PickKindLabel(int code);

// Pick file "CONPKFF": 13-byte header (magic with its NUL, version, row count), rows of version
// 2 (60 bytes) or 1 (56 bytes, no inTolerance) each followed by its values and text.
namespace pickfile {
bool Save(const char* path, const PickedRows& rows);
// Replaces rows only when the whole file was read: a refused header, a row that runs past the
// end of the file or a value length that is not a multiple of 4 keep rows as they were.
bool Load(const char* path, PickedRows& rows);
} // namespace pickfile

// The conditions the transfer makes for one row (the tables of kind x family, and of codes).
struct PlannedCondition {
    WORD fcid;
    WORD item;
    std::vector<unsigned> values;
    int keepArgument;
    intptr_t fourth;   // the fourth argument of SetSubValues, or ...
    bool fourthIsText; // ... the address of the row's text
};
std::vector<PlannedCondition> PlanConditions(const PickedCondition& row, int family, int numberCount);

// Makes one new group of filter from rows; toleranceText (may be empty) becomes its tolerance.
// 0 when no group could be added or the tolerance was refused (the new group is then removed,
// so no half-made group is left behind); errorText gets the engine's message.
int TransferRows(const PickedRows& rows, IZovFilter* filter, const char* toleranceText, int family,
                 int numberCount, char* errorText);
