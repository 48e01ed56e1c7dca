#pragma once
#include <cstddef>
#include <cstdint>
#include "interfaces/ComponentKey.h"
#include "platform/Types.h"

// The condition catalogue: descriptor -> groups -> items. Records live in the configuration
// component for its whole life; callers keep the pointers and use the fields, never offsets.
// Texts are GBK. The field order follows the original byte layout; only the pointer members
// are wider here.

// Flag bits of the flags bytes of all three records.
enum : BYTE {
    CATALOGUE_NOT_HISTORY = 0x01,     // not a history member / history item; also hides from the graph tree
    CATALOGUE_HIDE_GRAPH = 0x02,      // hidden from the condition graph tree and the queries
    CATALOGUE_NO_THEORY = 0x04,       // item: no theoretical values in the omission statistics
    CATALOGUE_HIDE_PICKING = 0x08,    // hidden in the picking tree, statistics and skew search
    CATALOGUE_NO_EXTRACTION = 0x20,   // not offered to condition extraction
};

#pragma pack(push, 1)
struct ConditionItemDescriptor {
    WORD id;            // 0: sub-condition id (low word of the item code)
    BYTE flags;         // 2
    BYTE mask;          // 3
    BYTE reserved[3];   // 4
    char name[32];      // 7: copied into new sub-conditions
    char caption[32];   // 39: short caption shown after the name, pick label, column caption
};
#pragma pack(pop)
static_assert(sizeof(ConditionItemDescriptor) == 71, "ConditionItemDescriptor is 71 bytes");
static_assert(offsetof(ConditionItemDescriptor, flags) == 2);
static_assert(offsetof(ConditionItemDescriptor, mask) == 3);
static_assert(offsetof(ConditionItemDescriptor, name) == 7);
static_assert(offsetof(ConditionItemDescriptor, caption) == 39);

struct ConditionGroupDescriptor {
    BYTE reserved0;                   // 0
    BYTE flags;                       // 1
    BYTE reserved[4];                 // 2
    char name[32];                    // 6: empty = no heading
    BYTE itemCount;                   // 38
    ConditionItemDescriptor* items;   // the items, itemCount of them
};
static_assert(offsetof(ConditionGroupDescriptor, flags) == 1);
static_assert(offsetof(ConditionGroupDescriptor, name) == 6);
static_assert(offsetof(ConditionGroupDescriptor, itemCount) == 38);

struct ConditionDescriptor {
    WORD fcid;                         // 0: condition type id
    BYTE flags;                        // 2
    BYTE reserved[4];                  // 3
    char name[32];                     // 7: the condition's catalogue name
    ComponentKey key;                  // 39: creates the condition
    BYTE groupCount;                   // 71
    ConditionGroupDescriptor* groups;  // 72: the groups, groupCount of them
};
static_assert(offsetof(ConditionDescriptor, flags) == 2);
static_assert(offsetof(ConditionDescriptor, name) == 7);
static_assert(offsetof(ConditionDescriptor, key) == 39);
static_assert(offsetof(ConditionDescriptor, groupCount) == 71);
static_assert(offsetof(ConditionDescriptor, groups) == 72);
