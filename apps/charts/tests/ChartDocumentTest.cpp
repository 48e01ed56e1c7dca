/*
 * Checks the parts of the chart document that work without a frame: choosing engines by lottery
 * kind, sorting grid and chart ids into ranges, merging the grid lists of the settings and the
 * user, and loading the binary layout file. The other tests feed plain values through the
 * functions. The two file tests write their own input to a temporary folder first, so they depend
 * on no installed data.
 */
#include "apps/charts/tests/ChartTestSupport.h"
#include "platform/Dc.h"
#include "platform/Profile.h"
#include "testing/TempSuiteFolder.h"
#include <gtest/gtest.h>

using namespace vezad;
using charttest::EngineDouble;

// The kind code and the engines are chosen apart: family 0x2000000 with count 3 has no kind code
// but still both engines, while family 0x1000000 with count 4 has neither. The lottery id matters
// in the table only for count 5 of 0x2000000, where it parts DL from LT5.
TEST(ChartEngines, KindCodesAndEnginesByFamilyAndCount) {
    struct Case {
        int family, count, lotteryId;
        const char* kind;
        const char* main;
        const char* second;
    } cases[] = {
        {0x1000000, 2, 0, "S2", "FiveChart.dll", ""},
        {0x1000000, 3, 0, "S3", "TriChart.dll", ""},
        {0x1000000, 5, 0, "P5", "FiveChart.dll", ""},
        {0x1000000, 6, 0, "S6", "FiveChart.dll", ""},
        {0x1000000, 7, 0, "7X", "FiveChart.dll", ""},
        {0x1000000, 4, 0, "", "", ""},
        {0x2000000, 1, 0, "SZ", "DigChart.dll", ""},
        {0x2000000, 2, 0, "DL2", "FiveChart.dll", "BallChart.dll"},
        {0x2000000, 5, 0x22004070, "DL", "FiveChart.dll", "BallChart.dll"},
        {0x2000000, 5, 0x22004071, "LT5", "FiveChart.dll", "BallChart.dll"},
        {0x2000000, 6, 0, "SS", "FiveChart.dll", "BallChart.dll"},
        {0x2000000, 7, 0, "LT7", "FiveChart.dll", "BallChart.dll"},
        {0x2000000, 3, 0, "", "FiveChart.dll", "BallChart.dll"},
        {0x4000000, 4, 0, "PK", "FiveChart.dll", "CardChart.dll"},
        {0x4000000, 2, 0, "PK2", "FiveChart.dll", "CardChart.dll"},
        {0x8000000, 3, 0, "PT3", "FiveChart.dll", "BallChart.dll"},
        {0x8000000, 4, 0, "", "FiveChart.dll", "BallChart.dll"},
        {0x10000000, 3, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.family << " " << std::dec << c.count);
        const EngineChoice choice = ChooseEngines(c.family, c.count, c.lotteryId);
        EXPECT_STREQ(choice.kindCode, c.kind);
        EXPECT_EQ(std::string(choice.hasMain ? choice.main.module : ""), c.main);
        EXPECT_EQ(std::string(choice.hasSecond ? choice.second.module : ""), c.second);
    }
}

// The false and true pairs sit on both sides of a limit. The second-engine range starts at 50000
// and again at 1050000, which is 1000000 + 50000, so 1049999 is back outside it.
TEST(ChartEngines, RoutingBoundaries) {
    EXPECT_TRUE(IsTrendGridId(1000000));
    EXPECT_FALSE(IsTrendGridId(1000001));
    EXPECT_FALSE(IsSecondEngineGrid(49999));
    EXPECT_TRUE(IsSecondEngineGrid(50000));
    EXPECT_FALSE(IsSecondEngineGrid(1049999));
    EXPECT_TRUE(IsSecondEngineGrid(1050000));
    EXPECT_TRUE(IsChartFolder(0x04000000));
    EXPECT_TRUE(IsChartFolder(0x01000100));
    EXPECT_TRUE(IsGridChart(0x80000001));
    EXPECT_FALSE(IsGridChart(0x81000001));
}

TEST(ChartFiles, GridOrderAndDisplayValues) {
    // The user's order comes first, without ids the settings do not list: 5 is dropped, 1002 and 1
    // lead, then 1001 and 1000001 follow in settings order. A duplicate in the user's list stays,
    // as {2, 2} shows.
    EXPECT_EQ(MergeGridOrder({1, 1001, 1002, 1000001}, {1002, 5, 1}),
              (std::vector<uint32_t>{1002, 1, 1001, 1000001}));
    EXPECT_EQ(MergeGridOrder({1, 2}, {2, 2}), (std::vector<uint32_t>{2, 2, 1}));
    // A piece without leading digits reads as 0 and is kept, 7a reads as 7, and the trailing comma
    // adds no entry.
    EXPECT_EQ(ParseGridIds(" 12,x,-0,7a,"), (std::vector<uint32_t>{12, 0, 0, 7}));
    EXPECT_TRUE(ParseGridIds("").empty());

    // An index not given reads -1. A pair counts only when a bar closes it, so 1,255 alone sets
    // nothing, and the pair with index 9 is skipped because the array has 8 places, without
    // stopping the pair after it.
    struct Case {
        const char* text;
        int index, value;
    } cases[] = {{"0,0|", 0, 0},
                 {"1,255|3,16711680|", 1, 255},
                 {"1,255|3,16711680|", 3, 16711680},
                 {"1,255", 1, -1},
                 {"9,5|1,2|", 1, 2},
                 {"", 0, -1}};
    for (const Case& c : cases) {
        int values[8];
        ParseDisplayValues(c.text, values);
        EXPECT_EQ(values[c.index], c.value) << c.text;
    }
}

TEST(ChartFiles, GridListFromBothFiles) {
    CTempSuiteFolder folder;
    const ChartFileNames files = ChartFileNames::For((folder.Path() + "/").c_str(), "S3");
    EXPECT_EQ(std::string(files.settings), folder.Path() + "/S3Vezad.ini");
    EXPECT_EQ(std::string(files.user), folder.Path() + "/S3Vezad2.ini");
    EXPECT_EQ(std::string(files.layout), folder.Path() + "/S3Grids.dat");
    EXPECT_EQ(std::string(ChartSection(0x01000003)), "0X01000003");

    WritePrivateProfileString("0X01000003", "Grids", "1,1001,1002,1000001", files.settings);
    WritePrivateProfileString("0X01000003", "Grids", "1002,5,1", files.user);
    // A first value of 0 hides the grid, so 1001 stays in the list but Shown() is false.
    WritePrivateProfileString("0X01000003", "1001", "0,0|", files.user);
    WritePrivateProfileString("0X01000003", "1002", "1,255|3,16711680|", files.user);
    std::vector<GridEntry> entries;
    ASSERT_TRUE(ReadGridList(files, "0X01000003", &entries));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].gridId, 1002u);
    EXPECT_EQ(entries[0].values[1], 255);
    EXPECT_EQ(entries[0].values[3], 16711680);
    EXPECT_EQ(entries[1].gridId, 1u);
    EXPECT_EQ(entries[2].gridId, 1001u);
    EXPECT_FALSE(entries[2].Shown());
    EXPECT_EQ(entries[3].gridId, 1000001u);
    EXPECT_FALSE(ReadGridList(files, "0X01000004", &entries));
}

TEST(ChartFiles, LayoutFileReadAndRefused) {
    CTempSuiteFolder folder;
    const std::string path = folder.Path() + "/S3Grids.dat";
    const std::string good = charttest::LayoutFileBytes({{7, {}}, {8, {20, 30}, 40, 2}});
    charttest::WriteFile(path, good);
    LayoutTable table;
    std::string error;
    ASSERT_TRUE(table.Load(path.c_str(), &error)) << error;
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Find(7)->columns, nullptr); // n = 0, m = 0: the next record follows at once
    LayoutRecord* eight = table.Find(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(int(eight->head.rowCount), 40); // packed fields are read by value
    EXPECT_EQ(int(eight->columns[1].width), 30);
    EXPECT_EQ(uint32_t(eight->styles[1].outline), 0x000080u);
    EXPECT_EQ(eight->columnCapacity, 2);
    EXPECT_EQ(table.Find(9), nullptr);

    struct Bad {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"magic", "X" + good.substr(1)},
        {"version", good.substr(0, 8) + std::string("\x02\x00\x00\x01", 4) + good.substr(12)},
        {"short header", good.substr(0, 10)},
        {"records cut", good.substr(0, good.size() - 5)},
        {"count beyond the records", good.substr(0, 12) + std::string("\x03\x00", 2) + good.substr(14)},
    };
    // The table still holds the two good records when the first damaged file is loaded, so a count
    // of 0 shows that a failed load empties it rather than keeping old data.
    for (const Bad& b : bad) {
        charttest::WriteFile(path, b.bytes);
        error.clear();
        EXPECT_FALSE(table.Load(path.c_str(), &error)) << b.what;
        EXPECT_FALSE(error.empty()) << b.what;
        EXPECT_EQ(table.Count(), 0) << b.what;
    }
    EXPECT_FALSE(table.Load((folder.Path() + "/none.dat").c_str(), &error));
}
