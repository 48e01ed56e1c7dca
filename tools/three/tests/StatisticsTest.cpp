// The statistics texts, checked against values worked out by hand from the rules of each window.
#include "components/codedata/tests/FakeLottery.h"
#include "testing/TempSuiteFolder.h"
#include "tools/three/BigBaseItem.h"
#include "tools/three/NumberCounts.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {
std::unique_ptr<BigBaseItem> Base(const char* name, std::initializer_list<int> numbers) {
    auto item = std::make_unique<BigBaseItem>();
    item->name = name;
    for (int n : numbers)
        item->flags[size_t(n)] = 1;
    item->numberCount = item->CountFlags();
    return item;
}
std::unique_ptr<BigBaseItem> Range(const char* name, int first, int last) {
    auto item = std::make_unique<BigBaseItem>();
    item->name = name;
    for (int n = first; n <= last; ++n)
        item->flags[size_t(n)] = 1;
    item->numberCount = item->CountFlags();
    return item;
}
std::string Plain(int v) {
    return std::to_string(v);
}
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST(BigBaseStatistics, StraightModeGroupsNumbersByOccurrence) {
    auto a = Base("A", {123, 456}), b = Base("B", {123, 789});
    const std::string report = BigBaseStatReport({a.get(), b.get()}, true, false, 10, Plain);
    EXPECT_EQ(report, "总共有2个大底进行统计，总注数为3注。\r\n \r\n"
                      "出现1次的号码(2注)：\r\n456 789\r\n\r\n"
                      "出现2次的号码(1注)：\r\n123\r\n\r\n");
}

TEST(BigBaseStatistics, CountsAreWrittenInFullWidthDigits) {
    auto a = Base("A", {1}), b = Base("B", {1});
    const std::string report = BigBaseStatReport({a.get(), b.get()}, true, false, 0);
    EXPECT_EQ(report.find("总共有２个大底进行统计，总注数为１注。"), 0u);
}

TEST(BigBaseStatistics, BoxModeCountsSortedFormsAndNamesHoldersByTheirOwnFlags) {
    auto a = Base("A", {321, 456}), b = Base("B", {123, 789});
    const std::string report = BigBaseStatReport({a.get(), b.get()}, false, true, 10, Plain);
    EXPECT_EQ(report, "总共有2个大底进行统计，总注数为3注。\r\n \r\n"
                      "出现1次的号码(2注)：\r\n456 789\r\n以上号码出自于下列2个大底：\r\n[A]\r\n[B]\r\n\r\n"
                      "出现2次的号码(1注)：\r\n123\r\n以上号码出自于下列1个大底：\r\n[B]\r\n\r\n");
}

TEST(BigBaseStatistics, DisplayColumnsBreakLinesWithoutDoublingTheLast) {
    auto a = Range("A", 0, 11), b = Base("B", {999});
    std::string report = BigBaseStatReport({a.get(), b.get()}, true, false, 5, Plain);
    EXPECT_NE(
        report.find(
            "出现1次的号码(13注)：\r\n000 001 002 003 004\r\n005 006 007 008 009\r\n010 011 999\r\n\r\n"),
        std::string::npos);
    auto c = Range("C", 0, 9), d = Range("D", 500, 500);
    report = BigBaseStatReport({c.get(), d.get()}, true, false, 11, Plain);
    EXPECT_NE(report.find("000 001 002 003 004 005 006 007 008 009 500\r\n\r\n"), std::string::npos);
    auto e = Range("E", 0, 9);
    report = BigBaseStatReport({e.get(), c.get()}, true, false, 5, Plain);
    EXPECT_EQ(report, "总共有2个大底进行统计，总注数为10注。\r\n \r\n出现2次的号码(10注)：\r\n"
                      "000 001 002 003 004\r\n005 006 007 008 009\r\n\r\n");
}

int g_linesNotTaken = 0;
void CountLinesNotTaken(int lines) {
    g_linesNotTaken += lines;
}

// Read as a number text, the report gives exactly the numbers it lists and leaves no line over,
// also with the names of big bases, which carry issues and counts.
TEST(BigBaseStatistics, TheReportLoadsBackAsItsNumbers) {
    auto a = Base("甲-2026001-3", {123, 456, 7}), b = Base("乙-2026002-2", {321, 890});
    SetNotTakenNotice(CountLinesNotTaken);
    for (bool straight : {true, false}) {
        for (bool names : {false, true}) {
            SCOPED_TRACE(std::string(straight ? "单选" : "组选") + (names ? " with names" : ""));
            const std::string report = BigBaseStatReport({a.get(), b.get()}, straight, names, 2);
            EXPECT_EQ(report.find("[甲-２０２６００１-３]") != std::string::npos, names);
            FakeLottery digits = FakeLottery::Digits(3);
            CodeSet read(&digits);
            ASSERT_TRUE(read.Create(0, 0, 0, nullptr));
            g_linesNotTaken = 0;
            read.LoadText(report.c_str(), false, false, false);
            std::vector<std::string> loaded;
            for (int i = 0; i < read.Count(); ++i)
                loaded.push_back(read.RecordText(i, nullptr));
            std::sort(loaded.begin(), loaded.end());
            const std::vector<std::string> listed =
                straight ? std::vector<std::string>{"007", "123", "321", "456", "890"}
                         : std::vector<std::string>{"007", "089", "123", "456"};
            EXPECT_EQ(loaded, listed);
            EXPECT_EQ(g_linesNotTaken, 0);
        }
    }
    SetNotTakenNotice(nullptr);
}

TEST(BigBaseStatistics, FewerThanTwoBigBasesGiveNoReport) {
    auto a = Base("A", {1});
    EXPECT_EQ(BigBaseStatReport({a.get()}, true, false, 0), "");
}

TEST(BigBaseList, FindListsHoldersOrShowsTheMessage) {
    auto a = Base("A", {123}), b = Base("B", {456});
    FindResult r = FindNumber({a.get(), b.get()}, "123", false);
    EXPECT_EQ(r.report, "您要查找的号码：123 \r\n\r\n存在于下列1个大底中：\r\n\r\n[A]");
    r = FindNumber({a.get(), b.get()}, "777", false);
    EXPECT_EQ(r.report, "");
    EXPECT_EQ(r.message, "您要查找的号码777在大底列表中没有找到!");
    r = FindNumber({a.get(), b.get()}, "123", true);
    EXPECT_EQ(r.report, "您要查找的号码：123 \r\n\r\n不存在于下列1个大底中：\r\n\r\n[B]");
    auto c = Base("C", {123});
    r = FindNumber({a.get(), c.get()}, "123", true);
    EXPECT_EQ(r.message, "在大底列表中的所有大底都包含号码：123");
}

TEST(BigBaseList, SameSourceComparesNeighboursOrderedByCount) {
    auto a1 = Range("A-1", 0, 99), a2 = Range("A-2", 0, 49), b = Base("B", {5});
    EXPECT_EQ(DifferentSourceReport({a1.get(), a2.get(), b.get()}, true), "没有发现不同源的大底！");
    a2->flags[49] = 0;
    a2->flags[500] = 1;
    EXPECT_EQ(DifferentSourceReport({a1.get(), a2.get(), b.get()}, true),
              "发现1组大底不同源：\r\n\r\n[A-2] [A-1] 不同源\r\n\r\n");
    auto x = Base("X-1", {123}), y = Base("X-2", {321});
    EXPECT_EQ(DifferentSourceReport({x.get(), y.get()}, false), "没有发现不同源的大底！");
    EXPECT_NE(DifferentSourceReport({x.get(), y.get()}, true), "没有发现不同源的大底！");
}

TEST(BigBaseList, FilterTestsIssueNameAndCount) {
    auto item = Base("大底1-2026005-3注", {1, 2, 3});
    BigBaseFilter f;
    f.byIssue = 1;
    f.issueFrom = 2026001;
    f.issueTo = 2026005;
    EXPECT_TRUE(FilterPasses(f, *item));
    f.issueTo = 2026004;
    EXPECT_FALSE(FilterPasses(f, *item));
    auto plain = Base("X-1", {1});
    f.issueFrom = 0;
    EXPECT_FALSE(FilterPasses(f, *plain)) << "a name without two separating '-' fails";
    BigBaseFilter n;
    n.byName = 1;
    n.names = ",Y,大底1";
    EXPECT_TRUE(FilterPasses(n, *item));
    n.names = "Y,Z";
    EXPECT_FALSE(FilterPasses(n, *item));
    BigBaseFilter c;
    c.byCount = 1;
    c.countFrom = c.countTo = 3;
    EXPECT_TRUE(FilterPasses(c, *item));
    c.countFrom = c.countTo = 1000;
    EXPECT_FALSE(FilterPasses(c, *item));
}

TEST(BigBaseList, ExportNamesStayInsideTheFolder) {
    const struct {
        const char* name;
        const char* plain;
    } rows[] = {
        {"..\\..\\etc\\passwd", "passwd"},      {"a/b", "b"}, {"..", "大底"}, {"C:x", "Cx"},
        {"大底1-2026005期", "大底1-2026005期"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::string((const char*)PlainFileName(row.name)), row.plain);
    }
}

TEST(BigBaseList, OlderFormRoundTripKeepsLongNamesAndDuplicates) {
    CTempSuiteFolder folder;
    const std::string path = folder.Join("tj.prj");
    auto a = Base(std::string(300, 'n').c_str(), {1, 999});
    auto b = Base("dup", {5});
    auto c = Base("dup", {6});
    a->selected = 0;
    ASSERT_TRUE(SaveOlderForm(path.c_str(), {a.get(), b.get(), c.get()}));
    const std::string bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 4u + 4 + 3 + 300);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\0\0\0", 4));
    EXPECT_EQ(bytes.substr(8, 3), std::string("\xFF\x2C\x01", 3))
        << "a name of 300 bytes has a 0xFF and u16 prefix";
    BigBaseItems items;
    bool refused = true;
    ASSERT_TRUE(LoadBigBaseItems(path.c_str(), items, true, &refused));
    EXPECT_FALSE(refused);
    ASSERT_EQ(items.size(), 3u) << "older-form big bases are not checked by name";
    EXPECT_EQ(std::string((const char*)items[0]->name), std::string(300, 'n')) << "the name comes back whole";
    EXPECT_EQ(items[0]->selected, 0);
    EXPECT_EQ(items[0]->numberCount, 2);

    // A tail broken off inside the third big base: the two before it stay.
    const size_t third = bytes.size() - (4 + 1 + 3 + 4 + 4 + 1000 * 4);
    for (const size_t cut : {third + 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(folder.WriteFile("cut.prj", bytes.substr(0, cut)));
        BigBaseItems kept;
        ASSERT_TRUE(LoadBigBaseItems(folder.Join("cut.prj").c_str(), kept, false, &refused));
        EXPECT_FALSE(refused) << "what was read is not a refusal";
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept[0]->name.GetLength(), 300);
        EXPECT_EQ(std::string((const char*)kept[1]->name), "dup");
        EXPECT_TRUE(kept[1]->Has(5));
    }
}

TEST(BigBaseList, UnreadableFileIsReportedAsRefused) {
    CTempSuiteFolder folder;
    std::string bytes("project\0", 8);
    const uint32_t version = 2, count = 1;
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    bytes.append(1525, '\0');
    ASSERT_TRUE(folder.WriteFile("v2.prj", bytes));
    BigBaseItems items;
    bool refused = false;
    ASSERT_TRUE(LoadBigBaseItems(folder.Join("v2.prj").c_str(), items, false, &refused));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(items.empty());
    const std::string told = KeepRefusedFile(folder.Join("v2.prj").c_str());
    EXPECT_FALSE(told.empty());
    EXPECT_EQ(ReadAll(folder.Join("v2.prj.bad")), bytes) << "the refused file is kept whole";
    // An empty current-form file is not a refusal.
    std::string empty("project\0", 8);
    const uint32_t one = 1, zero = 0;
    empty.append(reinterpret_cast<const char*>(&one), 4);
    empty.append(reinterpret_cast<const char*>(&zero), 4);
    ASSERT_TRUE(folder.WriteFile("empty.prj", empty));
    ASSERT_TRUE(LoadBigBaseItems(folder.Join("empty.prj").c_str(), items, false, &refused));
    EXPECT_FALSE(refused);
}

TEST(NumberStatistics, PositionsCountItemsByPositionWithTiesInValueOrder) {
    std::vector<CountTable> t;
    ASSERT_TRUE(CountPositions("1 2 3 4 5 6 7", true, 3, false, &t));
    ASSERT_EQ(t.size(), 3u);
    const int expected[3][2] = {{1, 4}, {2, 5}, {3, 6}};
    for (size_t p = 0; p < 3; ++p) {
        ASSERT_EQ(t[p].size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(t[p][i].value, expected[p][i]);
            EXPECT_EQ(t[p][i].count, 1);
        }
    }
    ASSERT_TRUE(CountPositions("1234", false, 1, false, &t));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].size(), 2u);
    EXPECT_EQ(t[0][0].value, 12);
    EXPECT_EQ(t[0][1].value, 34);
    EXPECT_FALSE(CountPositions("12", true, 3, false, &t)) << "fewer digits than one group";
    EXPECT_EQ(t.size(), 1u) << "a failed count leaves the tables";
}

TEST(NumberStatistics, CountsSortDescendingOrAscending) {
    std::vector<CountTable> t;
    ASSERT_TRUE(CountPositions("1 1 2", true, 1, false, &t));
    EXPECT_EQ(t[0][0].value, 1);
    EXPECT_EQ(t[0][0].count, 2);
    ASSERT_TRUE(CountPositions("1 1 2", true, 1, true, &t));
    EXPECT_EQ(t[0][0].value, 2);
}

TEST(NumberStatistics, ReportWrapsAndTrims) {
    std::vector<CountTable> t;
    ASSERT_TRUE(CountPositions("123456", true, 1, true, &t));
    EXPECT_EQ(NumberStatReport(t, true, 0, 0), "第1位数字：\r\n\t1 2 3 4 5 6");
    EXPECT_EQ(NumberStatReport(t, true, 4, 0), "第1位数字：\r\n\t1 2 3 4");
    EXPECT_EQ(NumberStatReport(t, true, 9, 0), "第1位数字：\r\n\t1 2 3 4 5 6")
        << "takeFirst beyond the values";
    ASSERT_TRUE(CountPositions("1234", true, 2, true, &t));
    // A wrap on the last value leaves a line holding a tab before the position's line break.
    EXPECT_EQ(NumberStatReport(t, true, 0, 2), "第1位数字：\r\n\t1 3 \r\n\t\r\n第2位数字：\r\n\t2 4");
}

TEST(NumberStatistics, ComposeNestsPositionsAndNeedsEveryPosition) {
    std::vector<CountTable> t;
    ASSERT_TRUE(CountPositions("1 3 2 4", true, 2, false, &t));
    EXPECT_EQ(ComposeTickets(t, 2, 0, 2), "13 14 \r\n23 24 \r\n");
    EXPECT_EQ(ComposeTickets(t, 3, 0, 2), "") << "the last count had fewer positions";
}

TEST(NumberGroupStatistics, BoxLayoutCountsEqualDigitsSeparately) {
    GroupTables g;
    ASSERT_TRUE(CountGroups("1 1 2", 3, LAYOUT_BOX, 0, &g));
    ASSERT_EQ(g.t[GT_SINGLE].size(), 2u);
    EXPECT_EQ(g.t[GT_SINGLE][0].count, 2);
    ASSERT_EQ(g.t[GT_PAIR].size(), 2u);
    EXPECT_EQ(g.t[GT_PAIR][0].value, 11);
    EXPECT_EQ(g.t[GT_PAIR][1].value, 12);
    EXPECT_EQ(g.t[GT_PAIR][1].count, 2);
    ASSERT_EQ(g.t[GT_TRIPLE].size(), 1u);
    EXPECT_EQ(g.t[GT_TRIPLE][0].value, 112);
    GroupTables eight;
    ASSERT_TRUE(CountGroups("12345678", 8, LAYOUT_BOX, 0, &eight));
    int singles = 0, pairs = 0, triples = 0;
    for (auto& v : eight.t[GT_SINGLE])
        singles += v.count;
    for (auto& v : eight.t[GT_PAIR])
        pairs += v.count;
    for (auto& v : eight.t[GT_TRIPLE])
        triples += v.count;
    EXPECT_EQ(singles, 8);
    EXPECT_EQ(pairs, 28);
    EXPECT_EQ(triples, 56);
}

TEST(NumberGroupStatistics, OrderedForTwoCountsPositions) {
    GroupTables g;
    ASSERT_TRUE(CountGroups("3 7 3 7 1 2", 2, LAYOUT_ORDERED2, 2, &g));
    ASSERT_EQ(g.t[GT_FIRST].size(), 2u);
    EXPECT_EQ(g.t[GT_FIRST][0].value, 3);
    EXPECT_EQ(g.t[GT_FIRST][0].count, 2);
    EXPECT_EQ(g.t[GT_SECOND][0].value, 7);
    EXPECT_EQ(g.t[GT_PAIR][0].value, 37);
    EXPECT_EQ(g.t[GT_PAIR][1].value, 12);
}

TEST(NumberGroupStatistics, ReportsRunsAndFilters) {
    GroupTables g;
    ASSERT_TRUE(CountGroups("12 13 45", 2, LAYOUT_BOX, 2, &g));
    GroupReportOptions o;
    o.groupSize = 2;
    o.hideCounts = true;
    EXPECT_EQ(NumberGroupReport(g, o),
              "\r\n共有3个2码串，统计结果如下：\r\n\r\n单码：\r\n1 2 3 4 5\r\n\r\n\r\n两码：\r\n12 13 45")
        << "no three-digit section for groups of two";
    o.hideCounts = false;
    EXPECT_EQ(NumberGroupReport(g, o),
              "\r\n共有3个2码串，统计结果如下：\r\n\r\n单码：\r\n"
              "\r\n【2次】  1\r\n【1次】  2 3 4 5\r\n\r\n\r\n两码：\r\n\r\n【1次】  12 13 45");
    o.filterDigits = "5";
    o.keep = true;
    EXPECT_EQ(NumberGroupReport(g, o),
              "\r\n共有3个2码串，统计结果如下：\r\n\r\n\r\n\r\n两码：\r\n\r\n【1次】  45");
    o.keep = false;
    EXPECT_EQ(NumberGroupReport(g, o),
              "\r\n共有3个2码串，统计结果如下：\r\n\r\n\r\n\r\n两码：\r\n\r\n【1次】  12 13");
    o.filterDigits = "9";
    o.keep = true;
    EXPECT_EQ(NumberGroupReport(g, o), "\r\n共有3个2码串，统计结果如下：\r\n\r\n\r\n\r\n两码：\r\n")
        << "a section whose codes are all filtered out keeps only its heading";
}

TEST(NumberStatistics, ComposedCountIsTheProductOfTheLeadingValues) {
    std::vector<CountTable> t;
    ASSERT_TRUE(CountPositions("0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789",
                               true, 7, false, &t));
    EXPECT_EQ(ComposedCount(t, 7, 0), 10000000) << "ten values in each of seven positions";
    EXPECT_EQ(ComposedCount(t, 7, 2), 128);
    EXPECT_EQ(ComposedCount(t, 8, 0), 0);
}
