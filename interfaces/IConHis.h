#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/ConditionRecords.h"
#include <algorithm>

// The history condition: an ICondition served by key {"ZovFlt.dll","IConHis"} for the
// history type of each lottery family. It judges a ticket by the draws of the last N periods:
// its own history items, and member conditions of other types evaluated against the values
// their items took in those draws. One level tolerance covers items and members together.
inline ComponentKey ConHisComponentKey() {
    return ComponentKey::Make("ZovFlt.dll", "IConHis");
}

enum : WORD {
    HISTORY_FCID_THREE = 0x101A,  // three-digit: items 1 单选, 2 组选, 3 两位, 4 两码
    HISTORY_FCID_FIVE = 0x201C,   // positional digits: item 1
    HISTORY_FCID_BALL = 0x3013,   // balls: item 1
    HISTORY_FCID_SINGLE = 0x401D, // single number: item 1
};

inline bool IsHistoryConditionType(int fcid) {
    WORD f = WORD(fcid);
    return f == HISTORY_FCID_THREE || f == HISTORY_FCID_FIVE || f == HISTORY_FCID_BALL ||
           f == HISTORY_FCID_SINGLE;
}

// Map entries of the level tolerance reserved for history items: 16, or the catalogue's item
// count when that is larger. The map holds slots + memberCount + 1 entries, then the text and
// a NUL; the shipped catalogues keep to 16, which is what stored blocks hold.
inline int HistoryItemSlots(int catalogueItems) {
    return std::max(16, catalogueItems);
}

// In memory. base.header carries FCID, the condition's own name (empty = the catalogue's),
// flags, format 1, subCount = history item count and toleranceLength = the level tolerance
// text's length; base.items are the history items (no data; extraLength = N, the history
// period count). members are ordinary condition records whose items carry the member's N in
// extraLength and no data. Callers holding the ConditionRecord* of GetHeader may convert it
// back: base is the first member.
struct HistoryConditionRecord {
    ConditionRecord base;
    WORD memberCount;
    ConditionRecord* members; // memberCount entries (ZovAlloc), each owning its lists
};
