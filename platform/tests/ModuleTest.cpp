/*
 * Loads shared libraries through LoadLibrary, GetProcAddress and FreeLibrary, and checks the
 * results together with the error text they leave. The maths library, located at run time by
 * MathLibraryPath(), serves as the good module, either in place or copied into a temporary folder.
 * Failed loads are checked through two channels: the code in errno and the words from
 * GetModuleErrorText(). A successful load has to leave that text empty.
 */
#include "platform/Module.h"
#include "platform/Gbk.h"
#include "testing/ChineseSystemTexts.h"
#include "testing/TempSuiteFolder.h"
#include <cerrno>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

namespace {

// A library every test program has loaded: the maths library.
std::string MathLibraryPath() {
    Dl_info info{};
    // std::cos is overloaded. The typed pointer picks the double version, whose address dladdr()
    // then maps back to the file it was loaded from.
    double (*cosine)(double) = &std::cos;
    if (!dladdr(reinterpret_cast<void*>(cosine), &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

// Changes a copy byte by byte. That suits GBK: '/' is 0x2F and GBK trail bytes start at 0x40, so
// no half of a character is replaced.
std::string ToBackslashes(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

} // namespace

TEST(Module, LoadsByPathWithEitherSeparatorAndChineseFolders) {
    std::string library = MathLibraryPath();
    ASSERT_FALSE(library.empty());
    CTempSuiteFolder folder;
    // "淺" has 0x5C as its second GBK byte: it must not be taken for a separator.
    ASSERT_TRUE(folder.CopyIn(library, reinterpret_cast<const char*>(u8"淺模块/math.so")));
    struct Row {
        const char* name;
        std::string path;
    } rows[] = {
        {"plain path", library},
        {"backslashes", ToBackslashes(library)},
        {"GBK folder name", ToBackslashes(folder.Path()) + "\\淺模块\\math.so"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HMODULE module = LoadLibrary(row.path.c_str());
        ASSERT_NE(module, nullptr) << GetModuleErrorText();
        EXPECT_STREQ(GetModuleErrorText(), "");
        auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(module, "cos"));
        ASSERT_NE(cosine, nullptr);
        EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
        EXPECT_TRUE(FreeLibrary(module));
    }
}

TEST(Module, FailuresGiveASystemCodeAndTheLoaderText) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("Broken.so", "not a module"));
    struct Row {
        const char* name;
        std::string path;
        int error;
    } rows[] = {
        {"missing file", folder.Join("Missing.so"), ENOENT},
        {"missing folder", folder.Join("none/Missing.so"), ENOENT},
        {"not a module", folder.Join("Broken.so"), ENOEXEC},
        {"empty name", "", EINVAL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that the code compared below comes from this row's call and not from an
        // earlier one.
        errno = 0;
        EXPECT_EQ(LoadLibrary(row.path.c_str()), nullptr);
        EXPECT_EQ(errno, row.error);
        EXPECT_STRNE(GetModuleErrorText(), "") << "the log needs the loader's reason";
    }
}

// The loader speaks the locale's UTF-8; its text reaches the host's GBK log converted.
TEST(Module, TheLoadersTextIsGbk) {
    ChineseSystemTexts chinese;
    if (!ChineseSystemTexts::Available())
        GTEST_SKIP() << "this system has no Chinese texts of the C library";
    CTempSuiteFolder folder;
    EXPECT_EQ(LoadLibrary(folder.Join("Missing.so").c_str()), nullptr);
    // strerror() answers in the locale's encoding, so the GBK text is turned back into UTF-8
    // before the search.
    const std::string text = GbkToUtf8(GetModuleErrorText());
    EXPECT_NE(text.find(std::strerror(ENOENT)), std::string::npos) << text;
}

TEST(Module, MissingExportAndNullHandles) {
    HMODULE module = LoadLibrary(MathLibraryPath().c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
    EXPECT_NE(std::strstr(GetModuleErrorText(), "NoSuchExport"), nullptr) << GetModuleErrorText();
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}
