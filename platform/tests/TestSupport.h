#pragma once
#include "platform/CString.h"
#include "platform/Gbk.h"
#include <ostream>

// Failure messages show CString as readable UTF-8 text, not as a pointer.
inline void PrintTo(const CString& s, std::ostream* os) {
    *os << '"' << GbkToUtf8(s.str()) << '"';
}
