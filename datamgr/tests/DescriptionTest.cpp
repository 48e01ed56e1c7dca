/*
 * Checks how lottery descriptions are read from an ini file and how they steer the decoding of
 * typed draws and the proposal of the next one. The tests run tables of rows, with SCOPED_TRACE
 * naming the row that failed. Loading and decoding tests use the shipped descriptions or small ini
 * files written to a temporary folder, while the calendar test fills in descriptions by hand.
 * Refused input is part of the contract: a bad lottery is dropped with an error, and a bad number
 * or time makes the decoder return false.
 */
#include <fstream>

#include "TestSupport.h"
#include "datamgr/Descriptions.h"
#include "datamgr/DrawCodec.h"
#include "datamgr/DrawData.h"

namespace datamgr::test {
namespace {

// The result points into the list, so it is valid only while that vector lives and is not changed;
// an unknown id gives null.
const LotteryDescription* FindIn(const std::vector<LotteryDescription>& list, uint32_t id) {
    for (const auto& d : list)
        if (d.id == id)
            return &d;
    return nullptr;
}

TEST(Descriptions, ShippedLotteriesAsUsersKnowThem) {
    std::vector<std::string> errors;
    auto list = LoadDescriptions(ShippedDescriptions(), &errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    struct Row {
        uint32_t id;
        const char* name;
        uint8_t options, days;
        int groups, count1, low1, high1, count2, low2, high2;
    } rows[] = {
        {LOTTERY_FC3D, "福彩3D", 0x07, 0xFE, 1, 3, 0, 9, 0, 0, 0},
        {LOTTERY_PL3, "排列三", 0x00, 0xFE, 1, 3, 0, 9, 0, 0, 0},
        {LOTTERY_PL5, "排列五", 0x00, 0xFE, 1, 5, 0, 9, 0, 0, 0},
        {LOTTERY_QXC, "七星彩", 0x00, 0xA4, 2, 6, 0, 9, 1, 0, 14},
        {LOTTERY_SSQ, "双色球", 0x00, 0xA8, 3, 6, 1, 33, 1, 1, 16},
        {LOTTERY_DLT, "大乐透", 0x00, 0x52, 2, 5, 1, 35, 2, 1, 12},
        {LOTTERY_QLC, "七乐彩", 0x00, 0x54, 2, 7, 1, 30, 1, 1, 30},
        {LOTTERY_HC1, "好彩1", 0x00, 0xFE, 1, 1, 1, 36, 0, 0, 0},
    };
    // Together with the lookup of each distinct id below, the equal size proves that the file
    // holds no further lottery.
    ASSERT_EQ(list.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const LotteryDescription* d = FindIn(list, r.id);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->name, r.name);
        EXPECT_EQ(d->options, r.options);
        EXPECT_EQ(d->drawDays, r.days);
        EXPECT_EQ(d->drawsPerDay, 0) << "once-a-day games hide the daily controls";
        EXPECT_EQ(+d->groupCount, r.groups);
        // The group fields are read at fixed byte offsets to pin the binary layout: count, lowest
        // and highest are consecutive bytes, and the second group starts 21 bytes after the first
        // (409 - 388). Moving a member fails here even if the named fields still read correctly.
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(d);
        EXPECT_EQ(bytes[388], r.count1);
        EXPECT_EQ(bytes[389], r.low1);
        EXPECT_EQ(bytes[390], r.high1);
        // The zeros in the rows of single-group lotteries are fillers and are not compared.
        if (r.groups > 1) {
            EXPECT_EQ(bytes[409], r.count2);
            EXPECT_EQ(bytes[410], r.low2);
            EXPECT_EQ(bytes[411], r.high2);
        }
    }
    EXPECT_STREQ(FindIn(list, LOTTERY_SSQ)->groups[2].caption, "快乐星期天");
}

// Each row spoils the group line of the first lottery and leaves the second sound, so the test
// shows both the refusal and that loading goes on after it.
TEST(Descriptions, UnsoundDescriptionIsLeftOut) {
    TempDir dir;
    struct Row {
        const char* name;
        const char* group;
    } rows[] = {
        {"nine numbers", "Group1=号码,9,0,9,0"},
        {"highest above 63", "Group1=号码,5,1,64,0"},
        {"lowest above highest", "Group1=号码,5,9,1,0"},
        {"caption of 16 bytes", "Group1=一二三四五六七八,3,0,9,0"},
        {"missing field", "Group1=号码,3,0,9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fs::path file = dir.path / "Lottery.ini";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is loaded. Opening it also truncates the previous row's text.
        std::ofstream(file) << "[LOTTERIES]\nCount=2\nId1=21000330\nId2=21000250\n"
                            << "[21000330]\nName=A\nOptions=0\nDrawDays=FE\nDrawTimes=2030\nDrawsPerDay=0\n"
                            << "MinutesBetween=0\nIssueDigits=7\nIssueForm=0\nGroups=1\n"
                            << r.group << "\n"
                            << "[21000250]\nName=B\nOptions=0\nDrawDays=FE\nDrawTimes=2030\nDrawsPerDay=0\n"
                            << "MinutesBetween=0\nIssueDigits=7\nIssueForm=0\nGroups=1\nGroup1=X,5,0,9,0\n";
        std::vector<std::string> errors;
        auto list = LoadDescriptions(file, &errors);
        ASSERT_EQ(list.size(), 1u) << "the sound lottery is still served";
        EXPECT_EQ(+list[0].id, LOTTERY_PL5);
        EXPECT_EQ(errors.size(), 1u);
    }
}

// The second count is the largest 32-bit unsigned value, which would turn into -1 in a signed int.
// In both rows the two ids present decide how many lotteries are served.
TEST(Descriptions, CountIsBoundByTheListItHolds) {
    TempDir dir;
    for (const char* count : {"20000000", "4294967295"}) {
        SCOPED_TRACE(count);
        fs::path file = dir.path / "Lottery.ini";
        std::ofstream(file) << "[LOTTERIES]\nCount=" << count << "\nId1=21000330\nId2=21000250\n"
                            << "[21000330]\nName=A\nOptions=0\nDrawDays=FE\nDrawTimes=2030\nDrawsPerDay=0\n"
                            << "MinutesBetween=0\nIssueDigits=7\nIssueForm=0\nGroups=1\nGroup1=X,3,0,9,0\n"
                            << "[21000250]\nName=B\nOptions=0\nDrawDays=FE\nDrawTimes=2030\nDrawsPerDay=0\n"
                            << "MinutesBetween=0\nIssueDigits=7\nIssueForm=0\nGroups=1\nGroup1=X,5,0,9,0\n";
        std::vector<std::string> errors;
        auto list = LoadDescriptions(file, &errors);
        EXPECT_EQ(list.size(), 2u) << "the listed lotteries are served";
        ASSERT_EQ(errors.size(), 1u) << "one complaint about the count, not one per missing entry";
        EXPECT_NE(errors[0].find("Count"), std::string::npos) << errors[0];
    }
}

// Ball numbers are typed as two digits each, four to a value, and an int drops the leading zero:
// 3071219 is 03 07 12 19 and 25310800 is 25 31 08 00. The 00 stands for the third group without a
// number. Three- and five-digit games use plain digits padded to their length, so 45 becomes 0, 4,
// 5. In the row typed as 1234567 the second pair is 23, above the 9 allowed there. With -1 as
// first value the drawn digits stay 255 and byte 8 is 1; a drawn number sets it to 0.
TEST(DrawCodec, ValuePairsDecodeAsTheEntryPacksThem) {
    std::vector<std::string> errors;
    auto list = LoadDescriptions(ShippedDescriptions(), &errors);
    struct Row {
        const char* name;
        uint32_t id;
        int value1, value2;
        bool ok;
        std::vector<int> numbers;
    } rows[] = {
        {"red-blue with no third group", LOTTERY_SSQ, 3071219, 25310800, true, {3, 7, 12, 19, 25, 31, 8, 0}},
        {"red balls kept ascending", LOTTERY_SSQ, 31071219, 25030800, true, {3, 7, 12, 19, 25, 31, 8, 0}},
        {"duplicate red ball", LOTTERY_SSQ, 3071219, 25250800, false, {}},
        {"red ball 34", LOTTERY_SSQ, 3071219, 25340800, false, {}},
        {"seven positions, last 14", LOTTERY_QXC, 1234567, 14000000, false, {}},
        {"seven positions as pairs", LOTTERY_QXC, 1020304, 5061400, true, {1, 2, 3, 4, 5, 6, 14}},
        {"three digits with leading zero", LOTTERY_PL3, 45, 0, true, {0, 4, 5}},
        {"five digits", LOTTERY_PL5, 12345, 0, true, {1, 2, 3, 4, 5}},
        {"digits too many", LOTTERY_PL3, 1234, 0, false, {}},
        {"test number only", LOTTERY_FC3D, -1, 12345, true, {255, 255, 255, 1, 2, 3, 4, 5, 1}},
        {"drawn with test", LOTTERY_FC3D, 45, 21789, true, {0, 4, 5, 2, 1, 7, 8, 9, 0}},
        {"front and back zone", LOTTERY_DLT, 1020304, 5010200, true, {1, 2, 3, 4, 5, 1, 2}},
        {"back zone duplicate", LOTTERY_DLT, 1020304, 5020200, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        StoredDraw d;
        const LotteryDescription* desc = FindIn(list, r.id);
        ASSERT_NE(desc, nullptr);
        bool ok = DecodeValuePair(*desc, r.value1, r.value2, &d);
        EXPECT_EQ(ok, r.ok);
        // A wrong verdict has been reported above, and a refused draw has no bytes worth
        // comparing.
        if (!ok || !r.ok)
            continue;
        for (size_t i = 0; i < r.numbers.size(); ++i)
            EXPECT_EQ(d.numbers[i], r.numbers[i]) << "byte " << i;
        // The byte after the last expected one must still be unset, which catches a decoder that
        // writes too many numbers.
        EXPECT_EQ(d.numbers[r.numbers.size()], NO_NUMBER);
    }
}

// The digits read as year, month, day, hour and minute. 812311530 is 08 12 31 15 30 with its
// leading zero lost, and two-digit years count from 2000; a twelve-digit value carries the full
// year. The refused rows are 30 February, month 13 and the time 24:60.
TEST(DrawCodec, PackedTimes) {
    struct Row {
        uint64_t packed;
        bool ok;
        int date, time;
    } rows[] = {
        {812311530, true, 20081231, 1530},
        {4212312359ull, true, 20421231, 2359},
        {4301010000ull, true, 20430101, 0}, // beyond 32 bits: accepted as 64-bit
        {202401012115ull, true, 20240101, 2115},
        {802300000, false, 0, 0},
        {813010000, false, 0, 0},
        {801012460, false, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.packed);
        int date = 0, time = 0;
        EXPECT_EQ(DecodePackedTime(r.packed, &date, &time), r.ok);
        if (r.ok) {
            EXPECT_EQ(date, r.date);
            EXPECT_EQ(time, r.time);
        }
    }
}

TEST(DrawCalendar, NextDrawProposals) {
    LotteryDescription daily{}, weekly{}, many{}, test{};
    daily.drawDays = 0xFE;
    daily.groupCount = 1;
    weekly = daily;
    // 0xA8 sets bits 7, 5 and 3, the three days the rows call Tue/Thu/Sun; 0xFE sets bits 1 to 7,
    // one for each weekday.
    weekly.drawDays = 0xA8;
    test = daily;
    test.options = LOTTERY_OPT_TEST;
    many = daily;
    many.id = 0x31000950;
    many.drawsPerDay = 84;
    // With this form an issue is the date followed by a two-digit sequence: 2008050383 is draw 83
    // of 3 May 2008.
    many.issueForm = ISSUE_FORM_DATE_SEQ;
    for (int i = 0; i < 84; ++i)
        many.drawTimes[i] = uint16_t((905 + (i * 5) / 60 * 100 + (i * 5) % 60));
    // An issue normally goes up by one and restarts at 001 when the next draw falls in a new year.
    // In the last row the draw is dated 4 May, but its issue belongs to 3 May and is number 84 of
    // 84, so the proposal is the first issue of 4 May and not of 5 May.
    struct Row {
        const char* name;
        const LotteryDescription* d;
        int date, time, issue;
        int nextDate, nextIssue;
    } rows[] = {
        {"daily within the year", &daily, 20081230, 2030, 2008153, 20081231, 2008154},
        {"daily into a new year", &daily, 20081231, 2030, 2008154, 20090101, 2009001},
        {"Tue/Thu/Sun after Thursday", &weekly, 20240104, 2115, 2024002, 20240107, 2024003},
        {"Tue/Thu/Sun after Sunday", &weekly, 20240107, 2115, 2024003, 20240109, 2024004},
        {"test game on 31 December", &test, 20231231, 2115, 2023365, 20240101, 2024001},
        {"several a day, same day", &many, 20080503, 2350, 2008050383, 20080503, 2008050384},
        {"several a day, day over", &many, 20080503, 2355, 2008050384, 20080504, 2008050401},
        {"several a day, after midnight", &many, 20080504, 155, 2008050384, 20080504, 2008050401},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        StoredDraw last;
        last.date = r.date;
        last.time = r.time;
        last.issue = r.issue;
        // The 2008 rows get 2008 and 2009 proposals although the current day passed in is in 2024:
        // a last draw takes precedence over it.
        NextDraw n = ProposeNextDraw(*r.d, &last, 20240101);
        EXPECT_EQ(n.date, r.nextDate);
        EXPECT_EQ(n.issue, r.nextIssue);
    }
    // With no last draw the year comes from the day passed in and the sequence starts at 001.
    EXPECT_EQ(ProposeNextDraw(daily, nullptr, 20240615).issue, 2024001)
        << "no history: first issue of this year";
}

} // namespace
} // namespace datamgr::test
