#pragma once
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

// The typed-text parsers of the public functions (host service 7) that the classes call from
// ParseSubText, with their signatures. Each answers 1, or 0 with the message in error.
class ITriParsers {
public:
    // Digits min..max and ranges a-b into 10 flags; the text is rewritten to its digits and '-'.
    virtual BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) = 0;
    // Numbers and ranges a-b (blank or comma separated) into 100 flags, only min..max accepted.
    virtual BOOL ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) = 0;
    // Groups of width characters from alphabet and '*' (each '*' expanded), as decimal values.
    virtual BOOL ParseArrangementList(int width, CString* alphabet, CString* text, CUIntArray* out,
                                      CString* error) = 0;
    // The same for class counts: only groups whose digits add up to the number count.
    virtual BOOL ParseCountArrangement(int width, CString* alphabet, CString* text, CUIntArray* out,
                                       CString* error) = 0;

protected:
    ~ITriParsers() = default;
};
