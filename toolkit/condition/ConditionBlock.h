#pragma once
#include <cstddef>
#include <vector>
#include "interfaces/ConditionRecords.h"

// The body of a condition block (what follows the u16 FCID and u32 length prefix):
// ConditionHeader, the ToleranceList when the header's text length is not 0, then per item
// its head (44 bytes; 40 in files of version 2), its data and its extra.

// Size of the record's ToleranceList as the header describes it; 0 when it has none.
size_t ToleranceListSize(const ConditionHeader& header);

// Highest error count the list allows (searched downward from subCount); 0 without a list.
int ToleranceMaxErrors(const ConditionHeader& header, const BYTE* tolerance);

// Text of the level tolerance; "" without a list.
const char* ToleranceText(const ConditionHeader& header, const BYTE* tolerance);

// Frees the items' buffers and the array (all ZovAlloc'd).
void FreeConditionItems(SubCondition* items, int count);

// Frees the list and the items and zeroes the counts; the rest of the header stays.
void ClearConditionRecord(ConditionRecord* record);

// Appends the body of record to out.
void WriteConditionBody(const ConditionRecord& record, std::vector<BYTE>* out);

// Reads a body from size bytes at body. The item form is picked by the low 4 bits of version
// (2: 40-byte heads). On success record receives newly allocated lists (its old content is
// not freed) and consumed the bytes used. Stored counts and lengths are checked against the
// bytes present: a short or damaged body gives false and a record holding the header (when
// one was present) with no list and no items.
bool ReadConditionBody(const BYTE* body, size_t size, int version, ConditionRecord* record, size_t* consumed);
