/*
 * Checks the rule for tests that need real draw histories: a present file lets the test run, an
 * absent one skips it, or fails it when SUITE_REQUIRE_REALDATA is 1. The test builds a folder with
 * one history and walks a table of cases. Each case runs the macro under a fake reporter, so its
 * skip or failure lands in an array and not in this test's own result.
 */
#include "testing/RealDraws.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

// Sets an environment variable for one scope, putting the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied because setenv may invalidate getenv's pointer. m_had tells an
        // empty variable from an unset one.
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        // A null value removes the variable for the scope.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as the literals used here do.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// A skip or fatal failure in gtest returns from the enclosing function; in this helper it ends
// just the one call.
void NeedsHistory(const char* file) {
    SUITE_NEEDS_REALDATA(file);
}

// What one call of the rule reports, intercepted so this test itself goes on.
void Outcome(const char* file, testing::TestPartResultArray* results) {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, results);
    NeedsHistory(file);
}

TEST(RealData, AnAbsentHistorySkipsWithItsReasonOrFailsWhenRequired) {
    const std::string folder = testing::TempDir() + "/realdata-rule";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/present.csv") << "issue,date,numbers,extra\n";
    ScopedEnv dir("SUITE_REALDATA_DIR", folder.c_str());
    EXPECT_EQ(realdata::Path("present.csv"), folder + "/present.csv") << "SUITE_REALDATA_DIR names the folder";

    struct Row {
        const char* name;
        const char* require;
        const char* file;
        int results;
        testing::TestPartResult::Type type;
    } rows[] = {
        {"present runs", nullptr, "present.csv", 0, testing::TestPartResult::kSuccess},
        {"present runs when required", "1", "present.csv", 0, testing::TestPartResult::kSuccess},
        {"absent skips", nullptr, "absent.csv", 1, testing::TestPartResult::kSkip},
        {"absent skips unless 1", "0", "absent.csv", 1, testing::TestPartResult::kSkip},
        {"absent fails when required", "1", "absent.csv", 1, testing::TestPartResult::kFatalFailure},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Being declared inside the loop, it restores the variable before the next row sets its
        // own.
        ScopedEnv require("SUITE_REQUIRE_REALDATA", row.require);
        testing::TestPartResultArray results;
        Outcome(row.file, &results);
        // ASSERT guards the index 0 used below, which an empty array does not have.
        ASSERT_EQ(results.size(), row.results);
        // A row that expects no result has nothing to inspect, so its type is not compared.
        if (row.results == 0)
            continue;
        EXPECT_EQ(results.GetTestPartResult(0).type(), row.type);
        const std::string message = results.GetTestPartResult(0).message();
        EXPECT_THAT(message, testing::HasSubstr("published draw histories not found at " + folder));
        EXPECT_THAT(message, testing::HasSubstr("set SUITE_REALDATA_DIR"));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
