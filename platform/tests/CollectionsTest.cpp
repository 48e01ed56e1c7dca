/*
 * Checks that the integer array grows on insertion and tolerates indexes outside its bounds.
 */
#include <gtest/gtest.h>
#include "platform/Collections.h"

TEST(CollectionsTest, ArraysGrowAndStayInBounds) {
    CUIntArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0, a.Add(5));
    EXPECT_EQ(1, a.Add(7));
    a.InsertAt(0, 3);
    a.InsertAt(99, 9);  // past the end appends
    ASSERT_EQ(4, a.GetSize());
    EXPECT_EQ(3u, a[0]);
    EXPECT_EQ(9u, a.GetAt(3));
    EXPECT_EQ(0u, a.GetAt(4)) << "reading outside answers zero";
    a.SetAt(-1, 1);  // ignored
    // The array is 3, 5, 7, 9 here; two elements go from index 1, leaving 3 and 9.
    a.RemoveAt(1, 2);
    ASSERT_EQ(2, a.GetSize());
    EXPECT_EQ(9u, a[1]);
    a.RemoveAt(5);  // ignored
    CUIntArray b;
    b.Copy(a);
    // Append returns the index of the first element it added.
    EXPECT_EQ(2, b.Append(a));
    EXPECT_EQ(4, b.GetCount());
    b.RemoveAll();
    EXPECT_EQ(-1, b.GetUpperBound());
}
