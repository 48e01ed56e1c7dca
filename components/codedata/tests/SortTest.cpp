#include "components/codedata/RecordSort.h"
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {
// Records of a key byte that repeats and two bytes of the record's own order, so a stable sort is
// told from an unstable one.
RecordStore Shuffled(size_t n) {
    RecordStore store(3);
    EXPECT_TRUE(store.Reserve(n));
    std::mt19937 random(7);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t r[3] = {uint8_t(random() % 50), uint8_t(i >> 8), uint8_t(i)};
        store.Append(r);
    }
    return store;
}

std::vector<std::vector<uint8_t>> Records(const RecordStore& store) {
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 0; i < store.Count(); ++i)
        out.emplace_back(store.At(i), store.At(i) + store.Width());
    return out;
}

auto ByKey = [](const uint8_t* a, const uint8_t* b) { return a[0] < b[0]; };
auto SameKey = [](const uint8_t* a, const uint8_t* b) { return a[0] == b[0]; };
} // namespace

// Sets larger than one run are sorted in runs that are then merged: the result is the stable
// sort all the same, and a stop on the way leaves the records as they were.
TEST(SortStore, RunsMergedStablyAndAStopLeavesTheRecords) {
    const size_t n = record_sort::kRun * 3 + 12345; // four runs, the last one short: two merge passes
    RecordStore store = Shuffled(n);
    std::vector<std::vector<uint8_t>> expected = Records(store);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a[0] < b[0]; });

    const std::vector<std::vector<uint8_t>> before = Records(store);
    int ticks = 0;
    EXPECT_FALSE(SortStore(store, ByKey, SameKey, false, [&](uint64_t) { return ++ticks < 5; }));
    EXPECT_EQ(Records(store), before) << "a stopped sort leaves the records as they were";

    uint64_t last = 0;
    EXPECT_TRUE(SortStore(store, ByKey, SameKey, false, [&](uint64_t done) {
        EXPECT_GE(done, last) << "the work reported only grows";
        last = done;
        return true;
    }));
    EXPECT_EQ(last, SortStoreWork(n)) << "and ends at the work planned";
    EXPECT_EQ(Records(store), expected);

    EXPECT_TRUE(SortStore(store, ByKey, SameKey, true));
    ASSERT_EQ(store.Count(), 50u) << "unique keeps one record a key";
    for (size_t i = 0; i < store.Count(); ++i)
        EXPECT_EQ(store.At(i)[0], uint8_t(i));
}
