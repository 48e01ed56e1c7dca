#pragma once
// A suite folder as the install makes it, for tests that start the host.
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hosttest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real configuration, data-manager and analyser modules with their shipped files, and the
// log switched on.
class SuiteFolder {
public:
    SuiteFolder() {
        const char* suite = std::getenv("SUITE_DIR");
        source_ = suite ? suite : "";
        for (const char* file :
             {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "RXSystem.ini", "Config/ZovSys.cfg", "Data/Lottery.ini"})
            Copy(file);
        dir_.WriteFile("ZovMain.txt", "[DEBUG]\r\nEnable=1\r\n");
    }
    bool Copy(const char* file) { return dir_.CopyIn(source_ + "/" + file, file); }
    void Remove(const char* file) { std::filesystem::remove(dir_.Join(file)); }
    void Write(const char* file, const std::string& bytes) { dir_.WriteFile(file, bytes); }
    std::string Program() const { return FromOsPath(dir_.Join("ZovMain")).GetString(); }
    std::string Path(const char* file) const { return dir_.Join(file); }
    std::string LogText() const { return ReadFile(dir_.Join("ZovMain.txt")); }

private:
    CTempSuiteFolder dir_;
    std::string source_;
};

} // namespace hosttest
