/*
 * Checks that a handle finds its object only while open and only under the kind it was opened
 * with, and that handles can be closed singly, by object or at the end of a scope.
 */
#include <gtest/gtest.h>
#include "platform/ObjectHandle.h"

TEST(ObjectHandle, FindsOnlyOpenHandlesOfTheirKind) {
    int a = 0, b = 0;
    LPARAM ha = OpenObjectHandle(&a, "A");
    LPARAM hb = OpenObjectHandle(&b, "A");
    EXPECT_NE(ha, hb);
    EXPECT_EQ(LookupObjectHandle(ha, "A"), &a);
    EXPECT_EQ(LookupObjectHandle(ha, "B"), nullptr) << "another kind";
    EXPECT_EQ(LookupObjectHandle((LPARAM)&a, "A"), nullptr) << "a raw pointer is no handle";
    EXPECT_EQ(OpenObjectHandle(nullptr, "A"), 0);
    CloseObjectHandle(ha);
    EXPECT_EQ(LookupObjectHandle(ha, "A"), nullptr);
    LPARAM hb2 = OpenObjectHandle(&b, "A");
    // Closes by object: both handles opened for b stop working.
    CloseObjectHandles(&b);
    EXPECT_EQ(LookupObjectHandle(hb, "A"), nullptr);
    EXPECT_EQ(LookupObjectHandle(hb2, "A"), nullptr);
    {
        ScopedObjectHandle scoped(&a, "A");
        EXPECT_EQ(LookupObjectHandle(scoped.Get(), "A"), &a);
        // Kept beyond the scope to show that the destructor closed the handle.
        ha = scoped.Get();
    }
    EXPECT_EQ(LookupObjectHandle(ha, "A"), nullptr);
}
