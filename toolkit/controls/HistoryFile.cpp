/*
 * Keeps a list of text entries in a small log file, one per line. PathFor names the file, Read and
 * Write take that path, and an empty list is stored as no file, which Read gives back as an empty
 * list.
 */
#include "toolkit/controls/HistoryFile.h"
#include "platform/File.h"
#include "platform/Path.h"
#include <algorithm>
#include <string>

namespace historyfile {

CString PathFor(const char* name) {
    CString folder = PathFolder(GetProgramPath()) + "Temp";
    if (GetFileAttributes(folder) == INVALID_FILE_ATTRIBUTES)
        CreateDirectory(folder, nullptr);
    return folder + "\\" + (name ? name : "") + ".log";
}

std::vector<CString> Read(const CString& path, size_t limit) {
    std::vector<CString> lines;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return lines;
    // At most 1 MiB is read, and the second resize cuts the buffer to what really arrived.
    std::string bytes(size_t(std::min<ULONGLONG>(file.GetLength(), 1 << 20)), '\0');
    bytes.resize(file.Read(bytes.data(), UINT(bytes.size())));
    size_t start = 0;
    while (start < bytes.size() && lines.size() < limit) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        // The bytes "a\r\n\r\nb" give "a" and "b": the blank line is skipped and does not count
        // towards limit.
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.emplace_back(line.c_str());
        start = end + 1;
    }
    return lines;
}

void Write(const CString& path, const std::vector<CString>& entries) {
    if (entries.empty()) {
        DeleteFile(path);
        return;
    }
    std::string bytes;
    for (const CString& entry : entries) {
        bytes.append(entry.GetString(), size_t(entry.GetLength()));
        bytes += "\r\n";
    }
    WriteFileAtomic(path, bytes.data(), bytes.size(), false);
}

} // namespace historyfile
