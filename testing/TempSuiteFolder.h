#pragma once
#include <string>

// A fresh folder under the system temp folder, removed with everything in it at the end of the scope.
// Paths are OS paths (UTF-8, `/`), without a trailing separator.
class CTempSuiteFolder {
public:
    CTempSuiteFolder();
    ~CTempSuiteFolder();
    CTempSuiteFolder(const CTempSuiteFolder&) = delete;
    CTempSuiteFolder& operator=(const CTempSuiteFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path of name inside the folder; name may hold sub-folders.
    std::string Join(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file inside the folder (creating its sub-folders); false when that fails.
    bool WriteFile(const std::string& name, const std::string& bytes) const;
    // Copies an existing file into the folder under name; false when that fails.
    bool CopyIn(const std::string& source, const std::string& name) const;

private:
    std::string path_;
};
