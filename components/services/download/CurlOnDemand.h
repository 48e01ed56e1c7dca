#pragma once
#include <string>

namespace zovother {

// The library the transfers load on their first use.
constexpr const char kCurlLibrary[] = "libcurl.so.4";

// Empty while the library is loaded (or not yet tried); else why it could not be.
std::string CurlLoadFailure();

// For tests: the next transfer loads soname instead, as if none had run yet. No transfer may
// run meanwhile.
void ReloadCurlForTests(const char* soname);

} // namespace zovother
