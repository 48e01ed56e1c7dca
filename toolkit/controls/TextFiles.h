#pragma once
#include "platform/CString.h"
#include <string>

// Whole-file reads and writes of the text tools, byte for byte.
namespace textfiles {
bool ReadAll(const CString& path, std::string& bytes);
// Creates or truncates the file; false when it cannot be written.
bool WriteAll(const CString& path, const std::string& bytes);
} // namespace textfiles
