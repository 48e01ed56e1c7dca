#pragma once
#include "platform/CString.h"
#include "platform/Collections.h"

// Removes annotations in 【 】 from typed text (banker-digit pages). An opening mark without a
// closing one goes alone; closing marks left over are removed at the end and counted.
// Returns the number of those stray closing marks.
int StripBracketNotes(CString* text);

// Writes the indexes whose flag is set as a range list ("1-3,5,7-8") into out, cut to size - 1
// bytes and not terminated: the caller hands in a zero-filled buffer. Only kind 1 writes.
void FormatRangeList(int kind, const CUIntArray* flags, char* out, int size);
