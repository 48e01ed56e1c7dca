#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "platform/Types.h"

// Records of the filter-condition framework. The packed ones are stored (condition blocks of
// filter and query files) or handed between modules as raw bytes; their layouts are fixed.
// Integers little-endian, texts GBK and NUL-terminated inside their fields.

// Buffers that one module allocates and another frees (item data and extra, value tables,
// CBaseSubData::Store buffers, a dialog's GetSubData buffers) go through these two only, so
// the owner never has to know who made them. Zero-filled; a size of 0 still gives a buffer.
inline void* ZovAlloc(size_t sizeBytes) { return std::calloc(sizeBytes ? sizeBytes : 1, 1); }
inline void ZovFree(void* p) { std::free(p); }

// Header flag bits (ConditionHeader::flags); items use 0x80, 0x40, 0x20 and 0x01 alike.
enum : BYTE {
    COND_ENABLED = 0x80,
    COND_KEEP = 0x40,           // clear = exclude, shown "◆"
    COND_IN_TOLERANCE = 0x20,   // counts toward the enclosing tolerance, shown "⊕"
    COND_LEVEL_TOLERANCE = 0x10, // header only: the condition's own tolerance is on
    COND_PASSED = 0x01,         // result of the last described check
    COND_NEW_FLAGS = 0xE0,
};

// Sub-condition id that stands for the condition itself in GetName, SetName and Describe.
enum : int { COND_WHOLE = 0xFFFF };

#pragma pack(push, 1)
// 38 bytes; also the start of a condition block body.
struct ConditionHeader {
    WORD FCID;              // 0: condition type id
    char name[32];          // 2: catalogue name, or the user's own after SetName
    BYTE flags;             // 34: COND_* bits; a new condition has 0xE0
    BYTE format;            // 35: class format byte, 1
    BYTE subCount;          // 36: number of sub-conditions
    BYTE toleranceLength;   // 37: length of the level-tolerance text; 0 = no ToleranceList
};
static_assert(sizeof(ConditionHeader) == 38, "ConditionHeader is 38 bytes");

// Stored head of one sub-condition (current form, 44 bytes), followed in a block by
// dataLength bytes of data and extraLength bytes of extra.
struct SubConditionHead {
    WORD id;                // 0: item id, the low word of a ConditionItemCode
    char name[32];          // 2: catalogue item name; list instances "%s%d"
    BYTE flags;             // 34: 0x80 enabled, 0x40 keep, 0x20 tolerance group, 0x01 passed
    BYTE format;            // 35: 1, or the class's own format number
    DWORD dataLength;       // 36
    DWORD extraLength;      // 40
};
static_assert(sizeof(SubConditionHead) == 44, "SubConditionHead is 44 bytes");

// The older stored head (files of version 2): the same fields with 16-bit lengths.
struct SubConditionHeadV2 {
    WORD id;                // 0
    char name[32];          // 2
    BYTE flags;             // 34
    BYTE format;            // 35
    WORD dataLength;        // 36
    WORD extraLength;       // 38
};
static_assert(sizeof(SubConditionHeadV2) == 40, "SubConditionHeadV2 is 40 bytes");

// One row of a value table; row i stands for byte i of the item's byte map.
struct ValueItem {
    int32_t value;          // 0: signed, some tables hold -1
    char name[32];          // 4: shown for the value, joined by FormatSubText
    char shortName[3];      // 36: e.g. "奇", or "%d" up to 99
    char key[3];            // 39: one letter, or the digits of a numeric entry; NUL-terminated
};
static_assert(sizeof(ValueItem) == 42, "ValueItem is 42 bytes");

// Result of one described check (ICondition::CheckDraw and CheckDrawHistory).
struct FilterResult {
    int32_t itemCount;      // 0: items checked
    int32_t errorCount;     // 4
    char text[8192];        // 8: why the check failed, NUL-terminated; empty when it passed
};
static_assert(sizeof(FilterResult) == 8200, "FilterResult is 8200 bytes");
#pragma pack(pop)

// In memory: the six stored fields, then the two buffers (ZovAlloc). With natural alignment
// the first 44 bytes have the stored layout.
struct SubCondition {
    WORD id;
    char name[32];
    BYTE flags;
    BYTE format;
    DWORD dataLength;
    DWORD extraLength;
    BYTE* data;             // byte map, typed text with its NUL counted, or a class record
    BYTE* extra;            // the parsed form of the data
};
static_assert(offsetof(SubCondition, dataLength) == 36 && offsetof(SubCondition, extraLength) == 40,
              "the in-memory item starts with the stored layout");

// A condition's record. The level ToleranceList is (subCount + 1) map bytes (1 = that many
// errors allowed), the tolerance text and a NUL: subCount + toleranceLength + 2 bytes.
struct ConditionRecord {
    ConditionHeader header;
    BYTE* tolerance;        // null when header.toleranceLength is 0
    SubCondition* items;    // header.subCount entries (ZovAlloc)
};

// FCID << 16 | item id. Conditions read only the low word; callers may pass the bare id.
typedef DWORD ConditionItemCode;
inline ConditionItemCode MakeConditionItemCode(WORD fcid, WORD itemId) {
    return (ConditionItemCode(fcid) << 16) | itemId;
}
inline WORD ConditionItemId(ConditionItemCode code) { return WORD(code & 0xFFFF); }

// GetValue answers that mean "no value".
enum : int {
    COND_NO_VALUE = 900000000,      // no value for that draw (e.g. no previous draw)
    COND_NOT_SERVED = 900000001,    // an id the class does not serve
};
