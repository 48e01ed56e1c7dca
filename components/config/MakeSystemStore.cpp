// Build step: writes the system store of shipped defaults to the path given.
#include <cstdio>
#include <filesystem>

#include "components/config/Store.h"
#include "components/config/SystemDefaults.h"
#include "platform/Path.h"

// The exit code tells the build how it went: 2 for wrong usage, 1 for a failed write, 0 for
// success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <system store file>\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    // The code in ec is not looked at; a directory that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(std::filesystem::path(argv[1]).parent_path(), ec);
    std::string error;
    if (!zovcfg::WriteFileAtomic(std::string(FromOsPath(argv[1])), zovcfg::SerializeItems(zovcfg::SystemDefaults(), zovcfg::kStoreMagic), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
