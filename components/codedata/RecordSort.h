#pragma once
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/RecordStore.h"
#include <algorithm>
#include <numeric>
#include <vector>

// Sorts store by cmp (and drops equal neighbours when unique); false when it would not fit.
template <typename Less, typename Equal>
bool SortStore(RecordStore& store, Less less, Equal equal, bool unique) {
    const size_t n = store.Count();
    if (n < 2)
        return true;
    if (!MemoryGuard::CanTake(uint64_t(n) * 4 + RecordStore::BytesFor(n, store.Width())))
        return false;
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return less(store.At(a), store.At(b)); });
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
