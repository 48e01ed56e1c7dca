#include "testing/DialogDriver.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/BigBaseTrackPage.h"
#include "tools/three/TrackData.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace tooltest;

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
BigBaseCheckRecord Result(const char* name, int issue, int value, int straight, int group, int tickets = 10) {
    BigBaseCheckRecord r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.name, name);
    r.issue = issue;
    r.drawValue = value;
    r.straightHits = straight;
    r.groupHits = group;
    r.tickets = tickets;
    r.groupCombinations = tickets / 2;
    r.closure = tickets * 2;
    r.missingPermutations = tickets;
    r.coverage = 50.0;
    return r;
}
} // namespace

TEST(Tracking, CategoriesDuplicatesAndSelection) {
    const struct {
        const char* name;
        int pos;
        const char* expected;
    } cuts[] = {{"abc-88-120", 1, "abc"},
                {"abc-88-120", 2, "88"},
                {"abc-88-120", 3, "120"},
                {"abc-88-120", 5, "120"},
                {"ab--cd", 5, "cd"},
                {"whole", 2, "whole"},
                {"--", 1, ""}};
    for (const auto& c : cuts)
        EXPECT_EQ(CategoryOfName(c.name, '-', c.pos), c.expected) << c.name << " " << c.pos;

    TrackLibrary lib;
    const BigBaseCheckRecord in[] = {Result("a-1", 1, 112, 1, 2), Result("a-1", 1, 112, -1, 2),
                                     Result("b-2", 1, 112, 0, 1), Result("a-1", 1, 112, 0, 0)};
    AddResults(lib, in, 4, true, '-', 1);
    ASSERT_EQ(lib.results.size(), 3u) << "same name, issue and mode is one result; another mode is another";
    EXPECT_EQ(lib.categories, (std::vector<std::string>{"a", "b"}));
    EXPECT_STREQ(lib.results[2].category, "b");
    AddResults(lib, in, 4, false, '-', 1);
    EXPECT_EQ(lib.results.size(), 3u);
    const BigBaseCheckRecord plain = Result("c", 2, 123, 0, 0);
    AddResults(lib, &plain, 1, false, '-', 1);
    EXPECT_STREQ(lib.results[3].category, "");
    EXPECT_FALSE(AddCategory(lib, "a"));
    EXPECT_FALSE(AddCategory(lib, std::string(260, 'x')));
    EXPECT_EQ(SelectRecent(lib, 2, 0), (std::vector<int>{2}));
    EXPECT_EQ(SelectRecent(lib, 2, 1), (std::vector<int>{3}));
    EXPECT_EQ(SelectRecent(lib, 0, 2), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SelectCategories(lib, {"a"}), (std::vector<int>{0, 1}));
    EXPECT_TRUE(RenameCategoryInResults(lib, "a", "z"));
    EXPECT_EQ(SelectCategories(lib, {"z"}), (std::vector<int>{0, 1}));
}

TEST(Tracking, StatisticsAndSummaryValues) {
    TrackLibrary lib;
    lib.results = {Result("a", 1, 112, 0, 3), Result("b", 1, 112, 0, 1, 20), Result("c", 2, 123, 1, 6),
                   Result("d", 2, 123, -1, 2)};
    lib.results[1].closure = 0; // closure unknown for b: left out of 11-13
    const std::vector<int> straights = {0, 1};
    EXPECT_EQ(TrackStatistics(lib, straights, 4).total, "0");
    const SummaryCells mixed = TrackStatistics(lib, {0, 3}, 4);
    EXPECT_EQ(mixed.minimum + mixed.maximum + mixed.total, "---");
    EXPECT_EQ(TrackStatistics(lib, straights, 9).total, "15");
    EXPECT_EQ(TrackStatistics(lib, straights, 11).total, "20") << "only results with a known closure";
    EXPECT_EQ(TrackStatistics(lib, {1}, 13).minimum, "");

    const std::vector<TrackSummaryRecord> s = BuildTrackSummary(lib, {0, 1, 2, 3});
    ASSERT_EQ(s.size(), 3u);
    // 112 has a repeated digit: group hits 0-3 into values 5-8, 9-15 are -1.
    EXPECT_EQ(s[0].v[3], 2);
    EXPECT_EQ(s[0].v[4], 0);
    EXPECT_EQ(s[0].v[6], 1);
    EXPECT_EQ(s[0].v[8], 1);
    for (int k = 9; k <= 15; ++k)
        EXPECT_EQ(s[0].v[k], -1) << k;
    EXPECT_EQ(s[0].v[22], 10);
    EXPECT_EQ(s[0].v[23], 20);
    // 123: all digits differ.
    EXPECT_EQ(s[1].v[4], 1);
    EXPECT_EQ(s[1].v[15], 1);
    for (int k = 5; k <= 8; ++k)
        EXPECT_EQ(s[1].v[k], -1) << k;
    EXPECT_EQ(s[2].v[2], 1) << "a group result makes its own group";
    EXPECT_EQ(s[2].v[4], -1);
    EXPECT_EQ(SummaryCell(s[0], 10, 0), "-");
    EXPECT_EQ(SummaryCell(s[2], 3, 2), "组选");
    const SummaryCells col = SummaryColumnCells({"-", "3", "5 %", "-"});
    EXPECT_EQ(col.minimum, "3 %");
    EXPECT_EQ(SummaryColumnCells({"1", "2"}).total, "1.5");
    EXPECT_EQ(SummaryColumnCells({"-"}).minimum, "");
}

TEST(Tracking, SearchScoresAndExclusion) {
    TrackLibrary lib;
    lib.results = {Result("abc1", 5, 1, 0, 0, 10), Result("xyz", 6, 1, 0, 0, 30),
                   Result("q", 7, 1, -1, 0, 10)};
    TrackSearch s;
    s.byName = true;
    s.names = "abc,,xyz,";
    EXPECT_EQ(SearchResults(lib, {0, 1, 2}, s), (std::vector<int>{0, 1}));
    s.currentOnly = true;
    EXPECT_EQ(SearchResults(lib, {1}, s), (std::vector<int>{1}));
    s.exclude = true;
    EXPECT_EQ(SearchResults(lib, {1}, s), (std::vector<int>{0, 2}));
    TrackSearch count;
    count.byCount = true;
    count.countTo = "10";
    EXPECT_EQ(SearchResults(lib, {}, count), (std::vector<int>{0, 2}))
        << "an empty box takes the other's value";
    count.byMode = true;
    count.modeStraight = false;
    EXPECT_EQ(SearchResults(lib, {}, count), (std::vector<int>{2}));
    TrackSearch none;
    EXPECT_EQ(SearchResults(lib, {}, none).size(), 3u);
}

TEST(TrackingLibrary, RoundTripOlderFormAndRefusals) {
    Host host;
    TrackLibrary lib;
    lib.categories = {"abc", "88"};
    lib.results = {Result("abc-88", 2026001, 112, 1, 2), Result("abc-88", 2026001, 112, -1, 2)};
    std::strcpy(lib.results[0].category, "abc");
    const std::string path = host.folder.Join("lib.zov109");
    ASSERT_TRUE(WriteLibraryFile(path.c_str(), lib));
    std::string expected("PRGZLIB\0", 8);
    const int32_t head[3] = {20090302, 2, 2};
    expected.append(reinterpret_cast<const char*>(head), 12);
    for (const std::string& c : lib.categories) {
        std::string entry(260, '\0');
        entry.replace(0, c.size(), c);
        expected += entry;
    }
    for (const BigBaseCheckRecord& r : lib.results)
        expected.append(reinterpret_cast<const char*>(&r), 592);
    const std::string written = ReadAll(path);
    EXPECT_EQ(written, expected);
    TrackLibrary back;
    ASSERT_EQ(ReadLibraryFile(path.c_str(), back, true), LibraryRead::Read);
    EXPECT_EQ(back.categories, lib.categories);
    ASSERT_EQ(back.results.size(), 2u);
    EXPECT_EQ(std::memcmp(&back.results[1], &lib.results[1], 592), 0);
    ASSERT_EQ(ReadLibraryFile(path.c_str(), back, false), LibraryRead::Read);
    EXPECT_EQ(back.results.size(), 2u) << "appending the same file adds nothing";
    EXPECT_EQ(back.categories.size(), 2u);

    // The older form: 556-byte records, closure, missing and coverage unknown.
    std::string older("PRGZLIB\0", 8);
    const int32_t oldHead[3] = {20081216, 0, 1};
    older.append(reinterpret_cast<const char*>(oldHead), 12);
    older.append(reinterpret_cast<const char*>(&lib.results[0]), 556);
    ASSERT_TRUE(host.folder.WriteFile("old.zov109", older));
    TrackLibrary fromOld;
    ASSERT_EQ(ReadLibraryFile(host.folder.Join("old.zov109").c_str(), fromOld, true), LibraryRead::Read);
    ASSERT_EQ(fromOld.results.size(), 1u);
    const BigBaseCheckRecord& o = fromOld.results[0];
    EXPECT_EQ(o.groupCombinations, lib.results[0].groupCombinations);
    EXPECT_EQ(o.closure, -1);
    EXPECT_EQ(o.missingPermutations, -1);
    EXPECT_EQ(o.coverage, -1.0);
    EXPECT_EQ(TrackCell(o, 11, 0), " ");
    EXPECT_EQ(TrackCell(o, 13, 0), " ");
    EXPECT_STREQ(o.category, "abc");

    std::string unknown = written;
    const uint32_t other = 20100101;
    std::memcpy(&unknown[8], &other, 4);
    std::string damaged = written;
    const int32_t huge = 0x7FFFFFFF;
    std::memcpy(&damaged[16], &huge, 4);
    const struct {
        std::string bytes;
        LibraryRead expected;
    } refused[] = {{unknown, LibraryRead::UnknownVersion},
                   {damaged, LibraryRead::Damaged},
                   {"PRGZLIX" + written.substr(7), LibraryRead::WrongMagic}};
    for (const auto& c : refused) {
        ASSERT_TRUE(host.folder.WriteFile("bad.zov109", c.bytes));
        TrackLibrary kept = lib;
        EXPECT_EQ(ReadLibraryFile(host.folder.Join("bad.zov109").c_str(), kept, true), c.expected);
        EXPECT_EQ(kept.results.size(), 2u) << "a refused read changes nothing";
    }
}

TEST(TrackingLibrary, TheOwnFileOfAnUnknownVersionStaysByteIdentical) {
    Host host;
    const std::string own = host.Temp() + "Lib/GZ" + std::to_string(LOTTERY_FC3D) + "000.zov109";
    {
        ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
        auto* track = static_cast<CBigBaseTrackPage*>(tool.Window<CBigBaseCheckDlg>()->TrackPage());
        ASSERT_TRUE(track);
        EXPECT_EQ(std::string((const char*)track->LibraryPath()), own);
        const BigBaseCheckRecord r = Result("x-1", 2026010, 789, 0, 0);
        track->AddResults(true, &r, 1);
    }
    std::string bytes = ReadAll(own);
    ASSERT_EQ(bytes.size(), 20u + 260u + 592u);
    const uint32_t other = 20300101;
    std::memcpy(&bytes[8], &other, 4);
    { std::ofstream(own, std::ios::binary) << bytes; }
    {
        ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
        auto* track = static_cast<CBigBaseTrackPage*>(tool.Window<CBigBaseCheckDlg>()->TrackPage());
        EXPECT_TRUE(track->LibraryRefused());
        EXPECT_TRUE(track->Library().results.empty());
        const BigBaseCheckRecord r = Result("y-1", 2026010, 789, 0, 0);
        track->AddResults(false, &r, 1);
        EXPECT_EQ(track->Library().results.size(), 1u) << "the page works on an empty library";
    }
    EXPECT_EQ(ReadAll(own), bytes);
    EXPECT_EQ(ReadAll(own + ".bad"), bytes) << "and keeps a copy aside";
}

TEST(TrackingPage, MovesCategoriesAndDeletesDisplayedResults) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    auto* track = static_cast<CBigBaseTrackPage*>(tool.Window<CBigBaseCheckDlg>()->TrackPage());
    ASSERT_TRUE(track);
    const BigBaseCheckRecord in[] = {Result("a-1", 1, 112, 0, 1), Result("b-2", 1, 112, 0, 1),
                                     Result("c-3", 1, 112, 0, 1)};
    track->AddResults(true, in, 3);
    EXPECT_EQ(track->Library().categories, (std::vector<std::string>{"a", "b", "c"}));
    track->OnMoveCategory(0, 2);
    EXPECT_EQ(track->Library().categories, (std::vector<std::string>{"b", "c", "a"}));
    track->OnMoveCategory(2, 1);
    EXPECT_EQ(track->Library().categories, (std::vector<std::string>{"b", "a", "c"}));
    // Without classifying, the recent mode shows all three; clearing them asks first.
    track->AddResults(false, in, 3);
    EXPECT_EQ(track->Displayed().size(), 3u);
    PromptAnswerer prompts;
    prompts.Queue(IDCANCEL);
    track->OnDeleteResults(true);
    EXPECT_EQ(track->Library().results.size(), 3u);
    prompts.Queue(IDOK);
    track->OnDeleteResults(true);
    EXPECT_TRUE(track->Library().results.empty());
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "是否彻底删除当前显示的全部数据？");
}
