// Skew search conditions files cut short (fixtures in data/, written by make_fixtures.py).
#include "interfaces/Lottery.h"
#include "tools/skip/SkewSearch.h"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Fixture(const char* name) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tools/skip/tests/data/" + name;
}

// The record as the window holds it before a file is read.
SkewSearchRecord Held() {
    SkewSearchRecord r{};
    r.family = FAMILY_DIGIT;
    r.numberCount = 3;
    r.version = 1;
    r.kindIds[0] = SKEW_BOX;
    r.kindIds[1] = SKEW_NCODE;
    r.options.rows = 99;
    r.options.digitCounts[0] = 4;
    r.options.bankers[0][7] = 1;
    return r;
}

} // namespace

// A file whose header matches is read as far as it goes; the rest of the record stays.
TEST(SkewConditionsFile, AShortFileWithAMatchingHeaderKeepsTheRestOfTheRecord) {
    SkewSearchRecord r = Held();
    ASSERT_TRUE(ReadSkewRecord(Fixture("cut_after_rows.wcf").c_str(), FAMILY_DIGIT, 3, &r))
        << "a header that matches opens the file";
    EXPECT_EQ(r.kindIds[0], SKEW_STRAIGHT) << "the checked entries of the file";
    EXPECT_EQ(r.kindIds[1], 0);
    EXPECT_EQ(r.options.rows, 20) << "the rows of the file";
    EXPECT_EQ(r.options.digitCounts[0], 4) << "the digit counts the file lacks stay as they were";
    EXPECT_EQ(r.options.bankers[0][7], 1) << "so do the banker digits";
}

TEST(SkewConditionsFile, AShortFileOfAnotherLotteryOrWithoutAWholeHeaderIsRefused) {
    const struct {
        const char* name;
        const char* file;
        int family, numberCount;
    } rows[] = {
        {"cut inside the header", "cut_in_header.wcf", FAMILY_DIGIT, 3},
        {"another lottery", "cut_after_rows.wcf", FAMILY_BALL, 3},
        {"another number count", "cut_after_rows.wcf", FAMILY_DIGIT, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SkewSearchRecord held = Held();
        SkewSearchRecord r = held;
        EXPECT_FALSE(ReadSkewRecord(Fixture(row.file).c_str(), row.family, row.numberCount, &r));
        EXPECT_EQ(std::memcmp(&r, &held, sizeof r), 0) << "a refused file changes nothing";
    }
}
