#pragma once
#include "interfaces/IZovPubFunc.h"
#include "platform/CString.h"
#include "platform/Collections.h"

// The typed-list parsers behind IZovPubFunc. Each returns TRUE, or FALSE with one message in
// error. Range ends are checked against the limits before a range is expanded, so a text such as
// 1-2000000000 is refused without building its values.
namespace zovother {

BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error);
BOOL ParseSignedDigits(const CString& text, CIntArray* out, CString* error);
BOOL ParseNumberFlags(const CString& text, CUIntArray* flags, int min, int max, CString* error);
BOOL ParseNumberList(const CString& text, CUIntArray* out, UINT min, UINT max, CString* error);
BOOL ParseToleranceList(const char* text, CUIntArray* out, int conditionCount, CString* error);
BOOL ParseArrangementList(int width, const CString& alphabet, const CString& text, CUIntArray* out,
                          CString* error);
// total: numbers per draw the counts of a group must add up to. Appends a blank to text.
BOOL ParseCountArrangement(int width, const CString& alphabet, CString* text, int total, CUIntArray* out,
                           CString* error);

// The code-buffer parsers: *codes is a ZovAlloc buffer of groups x width codes (0-9, '*' as 255).
enum class CodeGroups { Plain, Sorted, Sum };
BOOL ParseCodeGroups(CodeGroups kind, int total, int width, const BYTE* allowed, const char* text,
                     CString* error, BYTE** codes, int* size);

// "1-3,5,7-8" of the indexes whose flag is set.
CString FormatRangeText(const CUIntArray& flags);

// Copies text into a caller buffer of size bytes, cut before a character that does not fit.
void CopyText(char* out, int size, const char* text);

}  // namespace zovother
