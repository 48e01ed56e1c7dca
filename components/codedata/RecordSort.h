#pragma once
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/RecordStore.h"
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace record_sort {
// Records sorted at once before the runs are merged.
constexpr size_t kRun = size_t(1) << 20;

inline int MergePasses(uint64_t n) {
    int passes = 0;
    for (uint64_t width = kRun; width < n; width *= 2)
        ++passes;
    return passes;
}

inline bool NoTick(uint64_t) {
    return true;
}
} // namespace record_sort

// The work SortStore reports for n records: once over them to sort the runs, once per merge pass.
inline uint64_t SortStoreWork(uint64_t n) {
    return n * uint64_t(1 + record_sort::MergePasses(n));
}

// Sorts store by less, stably (and drops equal neighbours when unique); false when it would not
// fit, or when tick(work done so far, out of SortStoreWork) answers false; the store is then as
// it was.
template <typename Less, typename Equal, typename Tick = bool (*)(uint64_t)>
bool SortStore(RecordStore& store, Less less, Equal equal, bool unique, Tick tick = record_sort::NoTick) {
    using record_sort::kRun;
    const size_t n = store.Count();
    if (n < 2)
        return true;
    if (!MemoryGuard::CanTake(uint64_t(n) * (n > kRun ? 8 : 4) + RecordStore::BytesFor(n, store.Width())))
        return false;
    std::vector<uint32_t> order(n), other;
    std::iota(order.begin(), order.end(), 0u);
    auto before = [&](uint32_t a, uint32_t b) { return less(store.At(a), store.At(b)); };
    uint64_t done = 0;
    // Runs sorted apart, then merged pairwise, so the work can be reported and stopped on the way.
    for (size_t lo = 0; lo < n; lo += kRun) {
        const size_t hi = std::min(n, lo + kRun);
        std::stable_sort(order.begin() + ptrdiff_t(lo), order.begin() + ptrdiff_t(hi), before);
        if (!tick(done += hi - lo))
            return false;
    }
    if (n > kRun)
        other.resize(n);
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
            // std::merge takes the left run first on ties: the sort stays stable.
            std::merge(order.begin() + ptrdiff_t(lo), order.begin() + ptrdiff_t(mid),
                       order.begin() + ptrdiff_t(mid), order.begin() + ptrdiff_t(hi),
                       other.begin() + ptrdiff_t(lo), before);
            if (!tick(done += hi - lo))
                return false;
        }
        order.swap(other);
    }
    other = {};
    RecordStore sorted(store.Width());
    if (!sorted.Reserve(n))
        return false;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* r = store.At(order[i]);
        if (unique && sorted.Count() && equal(sorted.At(sorted.Count() - 1), r))
            continue;
        sorted.AppendRaw(r, 1);
    }
    store.Swap(sorted);
    return true;
}
