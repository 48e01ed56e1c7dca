// The pad's help files of the positional lotteries hold a section for every keyword the
// conditions of this module open the pad with; the keywords are read from the module's sources.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keyword literals of the module's sources, formats with "%d" as they are written.
std::set<std::string> SourceKeywords(const fs::path& folder) {
    std::set<std::string> found;
    const std::regex literal("\"(FIVESIFT_[A-Z0-9_%d]+|LOCAL_ALLOWERROR)\"");
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        const std::string text = ReadAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            found.insert((*it)[1].str());
    }
    return found;
}

// A format's keywords for a lottery of n positions: a repeat count runs 2 to 7, a divisor 3 to 7,
// anything else is the number count.
std::set<std::string> Expanded(const std::set<std::string>& formats, int n) {
    std::set<std::string> out;
    for (const std::string& f : formats) {
        const size_t at = f.find("%d");
        if (at == std::string::npos) {
            out.insert(f);
            continue;
        }
        int first = n, last = n;
        if (f.compare(0, at, "FIVESIFT_NUMBER_SAMENUM") == 0)
            first = 2, last = 7;
        else if (f.compare(0, at, "FIVESIFT_REM_DIV") == 0)
            first = 3, last = 7;
        for (int v = first; v <= last; ++v)
            out.insert(f.substr(0, at) + std::to_string(v) + f.substr(at + 2));
    }
    return out;
}

TEST(ShippedHelp, EveryPadKeywordHasItsSectionInEachPositionalHelpFile) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    const char* suite = std::getenv("SUITE_DIR");
    if (!source || !*source || !suite || !*suite)
        GTEST_SKIP() << "no source or suite folder";
    const std::set<std::string> formats = SourceKeywords(fs::path(source) / "conditions" / "five");
    ASSERT_GT(formats.size(), 100u) << "the keywords are found in the sources";
    const struct {
        const char* file;
        int positions;
    } files[] = {{"S2Help.ini", 2}, {"P5Help.ini", 5}, {"S6Help.ini", 6}, {"7XHelp.ini", 7}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const std::string help = ReadAll(fs::path(suite) / "Config" / f.file);
        ASSERT_FALSE(help.empty());
        EXPECT_EQ(help.find('@'), std::string::npos) << "every placeholder is filled in";
        for (const std::string& keyword : Expanded(formats, f.positions)) {
            const size_t at = help.find("\r\n[" + keyword + "]\r\n");
            ASSERT_NE(at, std::string::npos) << keyword;
            // The section's text follows on the next line; a blank line ends it.
            const size_t text = at + keyword.size() + 6;
            EXPECT_TRUE(text < help.size() && help.compare(text, 2, "\r\n") != 0)
                << keyword << " has no text";
        }
    }
}

} // namespace
