#pragma once
// The real host on a temporary suite folder, for tests that link hostcore: the built suite's
// modules and data copied in, a lottery made current.
#include "host/HostCore.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "testing/TempSuiteFolder.h"
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace suitehost {

// Copies files and whole folders (names inside the suite folder) from the built suite folder
// (SUITE_DIR) into folder; what the suite lacks is left out.
inline void CopyFromSuite(const CTempSuiteFolder& folder, std::initializer_list<const char*> files,
                          std::initializer_list<const char*> folders = {}) {
    const std::string source = std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "";
    for (const char* file : files)
        folder.CopyIn(source + "/" + file, file);
    std::error_code ec;
    for (const char* name : folders)
        std::filesystem::copy(source + "/" + name, folder.Join(name),
                              std::filesystem::copy_options::recursive, ec);
}

// Makes the lottery current, opening it when it was not; false when the configuration lacks it.
inline bool SelectLottery(CHostCore& core, unsigned id) {
    auto* config = static_cast<IConfig*>(core.Host().GetInterface(HOST_SVC_CONFIG));
    for (int i = 0; i < 64 && config; ++i)
        if (unsigned(config->GetLotteryId(i)) == id) {
            if (config->GetCurrentLottery() != i) {
                config->SetCurrentLottery(i);
                core.Host().OpenCurrentLottery();
            }
            return true;
        }
    return false;
}

} // namespace suitehost
