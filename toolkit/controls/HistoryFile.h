#pragma once
#include "platform/CString.h"
#include <vector>

// The file of a history edit: one entry per CR LF line, newest first.
namespace historyfile {
// "Temp" beside the program (created when missing) + "\" + name + ".log".
CString PathFor(const char* name);
// Every non-empty line, at most limit of them; a missing file gives none.
std::vector<CString> Read(const CString& path, size_t limit);
// Writes the entries, or deletes the file when there are none; failures are skipped.
void Write(const CString& path, const std::vector<CString>& entries);
} // namespace historyfile
