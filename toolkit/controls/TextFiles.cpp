/*
 * Moves whole files between disk and a std::string, returning false when the file cannot be
 * opened.
 */
#include "toolkit/controls/TextFiles.h"
#include "platform/File.h"

namespace textfiles {

bool ReadAll(const CString& path, std::string& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    bytes.assign(size_t(file.GetLength()), '\0');
    // Read may return fewer bytes than asked for; the resize cuts off the zeros that were not
    // overwritten.
    bytes.resize(file.Read(bytes.data(), UINT(bytes.size())));
    return true;
}

bool WriteAll(const CString& path, const std::string& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    file.Write(bytes.data(), UINT(bytes.size()));
    file.Close();
    return true;
}

} // namespace textfiles
