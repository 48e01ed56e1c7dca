/*
 * Makes a uniquely named folder on construction, fills it on request and deletes it on
 * destruction. WriteFile and CopyIn create missing parent folders first and report failure through
 * their result, whereas the constructor throws.
 */
#include "testing/TempSuiteFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

CTempSuiteFolder::CTempSuiteFolder() {
    std::string pattern = (fs::temp_directory_path() / "suite-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a temporary suite folder");
    path_ = buffer.data();
}

CTempSuiteFolder::~CTempSuiteFolder() {
    // With an error code remove_all reports failure there, not by an exception leaving the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool CTempSuiteFolder::WriteFile(const std::string& name, const std::string& bytes) const {
    fs::path target = Join(name);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check makes errors of buffered writes count; a failed open shows here
    // too.
    return static_cast<bool>(out.flush());
}

bool CTempSuiteFolder::CopyIn(const std::string& source, const std::string& name) const {
    fs::path target = Join(name);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
}
