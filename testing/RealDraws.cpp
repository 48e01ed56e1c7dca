/*
 * Finds the draw history files and tells whether a test may go without them; Path, and through it
 * Present, resolves names against Folder.
 */
#include "testing/RealDraws.h"
#include <filesystem>

namespace realdata {

std::string Folder() {
    return Folder(SUITE_REALDATA_BUILT);
}

std::string Path(const std::string& file) {
    return (std::filesystem::path(Folder()) / file).string();
}

bool Required() {
    const char* v = std::getenv("SUITE_REQUIRE_REALDATA");
    return v && std::string(v) == "1";
}

std::string MissingReason(const std::string& file) {
    return "published draw histories not found at " + Folder() + " (" + file +
           "); set SUITE_REALDATA_DIR";
}

bool Present(const std::string& file) {
    // The error_code overload gives false for an unreadable path instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(Path(file), ec);
}

} // namespace realdata
