#include <gtest/gtest.h>
#include <cstring>
#include "interfaces/ComponentKey.h"

TEST(ComponentKey, PaddingTakesPartInComparison) {
    ComponentKey a = ComponentKey::Make("ZovOther.dll", "IInput");
    ComponentKey b = a;
    EXPECT_EQ(a, b);
    b.interface_[15] = 1;
    EXPECT_NE(a, b) << "a stray byte in the padding makes another key";
}

TEST(Charset, LiteralsAreGbk) {
    const char* text = "宋体";
    EXPECT_EQ(std::strlen(text), 4u) << "two Chinese characters are four GBK bytes";
    EXPECT_EQ((unsigned char)text[0], 0xCB);
}
