#pragma once
#include "interfaces/ConditionRecords.h"
#include "platform/CString.h"
#include "platform/Collections.h"

// The public-function service's three text parsers as the typed items of this module use them.
// The module binds them to the host's service at its first binding; tests hand in their own.
class IItemTextParsers {
public:
    // flags: 10 entries (digits); the text is rewritten to its digits and "-" characters.
    virtual int ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) = 0;
    // flags: 100 entries (0-99), values outside min..max refused.
    virtual int ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) = 0;
    // Groups of width characters of alphabet ("*" = every character), each read as a decimal number.
    virtual int ParseArrangementList(int width, const CString* alphabet, CString* text, CUIntArray* out,
                                     CString* error) = 0;

protected:
    ~IItemTextParsers() = default;
};

IItemTextParsers* ItemTextParsers();
void SetItemTextParsers(IItemTextParsers* parsers);

// Item extras made from typed text: the extra's length (a new ZovAlloc buffer in *extra), or -1
// with the parser's message in *error and *extra null.
// A 10-byte flag map of the digits 0-9.
int ParseDigitExtra(const char* text, BYTE** extra, CString* error);
// A 100-byte flag map of the numbers 0-99, only min..max accepted.
int ParseNumberExtra(const char* text, int min, int max, BYTE** extra, CString* error);
// A pattern list of three-digit patterns: i32 count, then count i32 values (035 is 35).
// Line breaks in the text separate groups like commas.
int ParsePatternExtra(const char* text, BYTE** extra, CString* error);

// Reads pattern i of a pattern-list extra; false past its end or for a short extra.
bool PatternAt(const BYTE* extra, DWORD extraLength, int i, int* value);
