/*
 * Checks ground rules that other code builds on: component keys compare with their padding, narrow
 * literals are GBK, and the environment names usable folders.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include "interfaces/ComponentKey.h"

TEST(ComponentKey, PaddingTakesPartInComparison) {
    ComponentKey a = ComponentKey::Make("ZovOther.dll", "IInput");
    ComponentKey b = a;
    EXPECT_EQ(a, b);
    // Index 15 lies behind the six letters of "IInput" and their terminator, so the name still
    // reads the same.
    b.interface_[15] = 1;
    EXPECT_NE(a, b) << "a stray byte in the padding makes another key";
}

TEST(Charset, LiteralsAreGbk) {
    const char* text = "宋体";
    // In UTF-8 the same text would take six bytes, so the length already tells the encodings
    // apart.
    EXPECT_EQ(std::strlen(text), 4u) << "two Chinese characters are four GBK bytes";
    EXPECT_EQ((unsigned char)text[0], 0xCB);
}

// Also registered to run without ctest's environment: a binary started by hand finds the folders
// its build configured.
TEST(TestFolders, KnownWithoutCtestEnvironment) {
    const char* suite = std::getenv("SUITE_DIR");
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    // ASSERT stops here because the paths below cannot be built from a null pointer.
    ASSERT_TRUE(suite && *suite) << "SUITE_DIR falls back to the build's suite folder";
    ASSERT_TRUE(source && *source) << "SUITE_SOURCE_DIR falls back to the source tree";
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(suite) / "Config")) << suite;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(source) / "testing" / "TestMain.cpp")) << source;
}
