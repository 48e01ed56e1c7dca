#include "tools/skip/ValueSlots.h"
#include <gtest/gtest.h>

// A value finds the first item that has it, whether the values lie close (a table) or far apart (a
// map); a value no item has, or one of an item past the items counted, finds none.
TEST(ValueSlots, AValueFindsTheFirstItemWithIt) {
    const struct Row {
        const char* name;
        std::vector<uint32_t> values;
        size_t items;
        int value, expected;
    } rows[] = {
        {"close values", {5, 7, 9}, 3, 7, 1},
        {"the first of two equal", {4, 8, 4}, 3, 4, 0},
        {"negative values", {uint32_t(-3), 2}, 2, -3, 0},
        {"between the values", {5, 7, 9}, 3, 6, -1},
        {"below the range", {5, 7, 9}, 3, 4, -1},
        {"just past the range", {5, 7, 9}, 3, 10, -1},
        {"far apart", {1, 2000000, 70000}, 3, 70000, 2},
        {"far apart, none", {1, 2000000}, 2, 3, -1},
        {"an item past the count", {5, 7, 9}, 2, 9, -1},
        {"no items", {}, 0, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ValueSlots(row.values, row.items).Find(row.value), row.expected);
    }
}
