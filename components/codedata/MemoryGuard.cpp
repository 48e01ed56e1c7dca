#include "components/codedata/MemoryGuard.h"
#include <atomic>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {
std::atomic<uint64_t> g_limit{0};

// MemAvailable of /proc/meminfo in bytes, or the free physical pages when it cannot be read.
uint64_t AvailableBytes() {
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        unsigned long long kb = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f)) {
            if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                found = true;
                break;
            }
        }
        std::fclose(f);
        if (found)
            return kb * 1024ull;
    }
    long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? uint64_t(pages) * uint64_t(size) : UINT64_MAX;
}
} // namespace

namespace MemoryGuard {
bool CanTake(uint64_t bytes) {
    if (bytes == UINT64_MAX)
        return false;
    uint64_t limit = g_limit.load();
    if (limit && bytes > limit)
        return false;
    rlimit as{};
    if (getrlimit(RLIMIT_AS, &as) == 0 && as.rlim_cur != RLIM_INFINITY && bytes > as.rlim_cur)
        return false;
    // Keep a margin so the rest of the process and the system can still breathe.
    const uint64_t margin = 64ull << 20;
    uint64_t avail = AvailableBytes();
    return avail > margin && bytes <= avail - margin;
}

void SetLimit(uint64_t bytes) {
    g_limit = bytes;
}

uint64_t Multiply(uint64_t a, uint64_t b) {
    if (a && b > UINT64_MAX / a)
        return UINT64_MAX;
    return a * b;
}
} // namespace MemoryGuard
