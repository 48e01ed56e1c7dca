/*
 * Tests how stored draws become the views the host reads. Settings choose, filter, reorder or
 * transform the draws of view 0 when Reload runs, while view 1 keeps every stored draw. The code
 * type, play type and analysis mode decide which numbers of a draw each view shows, along with
 * their range and family. The fixtures are small enough to count by hand, and most tests walk a
 * table of settings and compare counts, issues, values or texts.
 */
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>

#include "TestSupport.h"

namespace datamgr::test {
namespace {

// Twelve three-digit draws from Saturday 2023-12-30 on, machine 1/2 alternating, ball set
// 1,1,2,2,...; test numbers on the first eight; then the day's test-only draw (machine 1, ball 2).
struct TestGame : ::testing::Test {
    DataEnv env;
    // The first two draws fall in 2023 with issues 2023364 and 2023365, and numbering restarts at
    // 2024001 on January 1. Index 11 is therefore issue 2024010 of January 10.
    static int Issue(int i) { return i < 2 ? 2023364 + i : 2024001 + (i - 2); }
    // Digits and TestDigits give known and differing numbers for the same index, so a swap shows:
    // index 0 is drawn as 000 and tested as 510.
    static int Digits(int i) { return (i % 10) * 100 + (i * 3 % 10) * 10 + i * 7 % 10; }
    static int TestDigits(int i) { return ((i + 5) % 10) * 100 + ((i + 1) % 10) * 10 + i * 2 % 10; }
    void SetUp() override {
        env.Open(LOTTERY_FC3D);
        const uint32_t id = LOTTERY_FC3D;
        for (int i = 0; i < 8; ++i) {
            // The second value packs machine, ball set and test number into one decimal: for index
            // 0 it is 1*10000 + 1*1000 + 510 = 11510.
            int machine = 1 + i % 2, ball = 1 + i / 2 % 2;
            int date = DateOfDay(DayNumber(20231230) + i);
            ASSERT_NE(env.dm->AddDraw(Pack(date), Issue(i), Digits(i),
                                      machine * 10000 + ball * 1000 + TestDigits(i), int(id)),
                      0);
        }
        // Later draws come without a test number, as imported histories do.
        fs::path file = env.dir.path / "later.zov";
        {
            // The stream closes with its block, so the file is complete when ImportDraws reads it.
            std::ofstream out(file);
            out << "ZOVDATA 1\n[11000130]\n";
            for (int i = 8; i < 12; ++i) {
                char line[80];
                // The last field gives machine and ball set, with dashes in place of the test
                // number, so these four draws can be filtered by machine but have no test record.
                std::snprintf(line, sizeof line, "%d,%d,2115,0%d 0%d 0%d,%d %d ---\n", Issue(i),
                              DateOfDay(DayNumber(20231230) + i), Digits(i) / 100, Digits(i) / 10 % 10,
                              Digits(i) % 10, 1 + i % 2, 1 + i / 2 % 2);
                out << line;
            }
        }
        int added = 0, refused = 0;
        ASSERT_EQ(env.dm->ImportDraws(file.c_str(), &added, &refused), 1);
        ASSERT_EQ(added, 4);
        // A first value of -1 stores a test-only draw: 12345 is machine 1, ball set 2 and test
        // number 345. It is not counted among the twelve draws.
        ASSERT_NE(env.dm->AddDraw(Pack(20240111), 2024011, -1, 12345, int(id)), 0);
        env.Data().Reload(0);
    }
    // Builds the 21-byte range setting: a mode byte followed by five ints at offsets 1, 5, 9, 13
    // and 17. They are unaligned, so memcpy is used. An end of -1 means up to the latest, and a
    // negative exclusion drops that many of the newest draws.
    void SetRange(uint8_t mode, int start, int end, int before, int keep, int exclusion) {
        uint8_t r[21] = {};
        r[0] = mode;
        std::memcpy(r + 1, &start, 4);
        std::memcpy(r + 5, &end, 4);
        std::memcpy(r + 9, &before, 4);
        std::memcpy(r + 13, &keep, 4);
        std::memcpy(r + 17, &exclusion, 4);
        env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_RANGE, r, 21);
    }
};

// The expected rows follow from the fixture. Machine 1 with ball set 1 fits indexes 0, 4 and 8,
// the last being issue 2024007. Test draws as draws make 12 + 8 + 1 = 21 records; exchanged, they
// add only the test-only draw, 13. The latest 5 without the latest 2 are indexes 5 to 9. Every
// third from the latest takes 11, 8, 5, 2, but from the forecast row at 12 it takes 9, 6, 3, 0.
// Remainder 1 of 4 leaves issues 2023365, 2024001, 2024005 and 2024009.
TEST_F(TestGame, ReloadAppliesEverySetting) {
    struct Row {
        const char* name;
        // The mask passed to Reload differs with the kind of setting a row changes: 1 for the
        // range, 2 for the interval, 0x30 for machine and ball set, 0x40 for test numbers, 0x80
        // for the source.
        unsigned mask;
        std::function<void(TestGame&)> set;
        int count;
        int lastIssue;
    } rows[] = {
        {"defaults: every stored draw", 0xF0000000, [](TestGame&) {}, 12, 2024010},
        {"machine 1 and ball set 1", 0x30,
         [](TestGame& t) {
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_MACHINE_BALL, "\x01\x00\x01\x00", 4);
         },
         3, 2024007},
        {"ball set 2 of every machine", 0x30,
         [](TestGame& t) {
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_MACHINE_BALL, "\x00\x00\x02\x00", 4);
         },
         6, 2024010},
        {"test draws as draws", 0x40,
         [](TestGame& t) {
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_TEST_NUMBER, "\x00\x00\x00\x00", 4);
         },
         21, 2024011},
        {"test draws exchanged", 0x40,
         [](TestGame& t) {
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_TEST_NUMBER, "\x01\x00\x00\x00", 4);
         },
         13, 2024011},
        {"all but the latest 3", 1, [](TestGame& t) { t.SetRange(0, 0, -1, 0, 0, -3); }, 9, 2024007},
        {"latest year", 1, [](TestGame& t) { t.SetRange(1, 0, -1, 0, 0, 0); }, 10, 2024010},
        {"latest day", 1, [](TestGame& t) { t.SetRange(2, 0, -1, 0, 0, 0); }, 1, 2024010},
        {"issues from 2024003 to the latest", 1, [](TestGame& t) { t.SetRange(3, 2024003, -1, 0, 0, 0); }, 8,
         2024010},
        {"sequence numbers 2 to 4", 1, [](TestGame& t) { t.SetRange(3, -2, 4, 0, 0, 0); }, 3, 2024002},
        {"3 draws up to issue 2024005", 1, [](TestGame& t) { t.SetRange(3, 0, 2024005, 3, 0, 0); }, 3,
         2024005},
        {"latest 5 without the latest 2", 1, [](TestGame& t) { t.SetRange(4, 0, -1, 0, 5, -2); }, 5, 2024008},
        {"every 3rd from the latest", 2,
         [](TestGame& t) {
             uint8_t iv[127] = {1, 0, 0, 3, 0, 0, 0, 1};
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_INTERVAL, iv, 127);
         },
         4, 2024010},
        {"every 3rd from the forecast row", 2,
         [](TestGame& t) {
             uint8_t iv[127] = {1, 0, 0, 3, 0, 0, 0, 0};
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_INTERVAL, iv, 127);
         },
         4, 2024008},
        {"issue tails 1, 3, 5", 2,
         [](TestGame& t) {
             uint8_t iv[127] = {2};
             iv[8 + 1] = iv[8 + 3] = iv[8 + 5] = 1;
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_INTERVAL, iv, 127);
         },
         4, 2024005},
        {"issue remainder 1 of 4", 2,
         [](TestGame& t) {
             uint8_t iv[127] = {2, 1};
             iv[18] = 4;
             iv[19] = 1;
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_INTERVAL, iv, 127);
         },
         4, 2024009},
        {"Sundays", 2,
         [](TestGame& t) {
             uint8_t iv[127] = {3, 0, 0};
             iv[20] = 1;
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_INTERVAL, iv, 127);
         },
         2, 2024007},
        {"the 1st and 2nd of a month", 2,
         [](TestGame& t) {
             uint8_t iv[127] = {3, 0, 1};
             iv[27] = iv[28] = 1;
             t.env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_DATA_INTERVAL, iv, 127);
         },
         2, 2024002},
        {"distance drops the first draw", 0x80,
         [](TestGame& t) { t.env.settings.SetPlain(LOTTERY_FC3D, CFG_DATA_SOURCE, 1); }, 11, 2024010},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DataEnv& e = env;
        // Assigning a new value keeps the object at the address the manager was given, so it sees
        // the reset. The expected counts also require that settings of an earlier row no longer
        // act, even when this row's mask does not name them.
        e.settings = MemorySettings();
        r.set(*this);
        e.Data().Reload(r.mask);
        EXPECT_EQ(e.Data().GetDrawCount(0), r.count);
        // Index -2 addresses the last draw of the view, whatever its length after filtering.
        IDrawRecord* last = e.Data().GetDraw(-2, 0);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->GetIssue(), r.lastIssue);
        EXPECT_EQ(e.Data().GetDrawCount(1), 12) << "view 1 keeps every stored draw";
    }
}

TEST_F(TestGame, TestRecordsAndSpecialDraws) {
    CDrawData& d = env.Data();
    ASSERT_NE(d.GetSpecialDraw(2), nullptr);
    // In a record of this game, bytes 0 to 2 hold the drawn digits, 3 the machine, 4 the ball set,
    // the test number starts at 5, and byte 8 is 1 for a test record.
    const uint8_t* special = d.GetSpecialDraw(2)->GetNumbers();
    EXPECT_GT(special[0], 9) << "no drawn number yet";
    EXPECT_EQ(special[3], 1);
    EXPECT_EQ(special[4], 2);
    EXPECT_EQ(special[8], 1);
    EXPECT_EQ(d.GetSpecialDraw(0), d.GetSpecialDraw(2)) << "shown in the trial row while 231 is -1";

    const uint8_t forecast[3] = {7, 8, 9};
    // Only the three digits are supplied. Machine, ball set and test number come from the
    // test-only draw of the same day, and issue and date continue after the last stored draw.
    d.SetForecastRow(forecast);
    IDrawRecord* f = d.GetForecastRow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d.GetDraw(d.GetDrawCount(0), 2), f);
    EXPECT_EQ(f->GetNumbers()[0], 7);
    EXPECT_EQ(f->GetNumbers()[3], 1) << "machine of the day's test draw";
    EXPECT_EQ(f->GetNumbers()[4], 2);
    EXPECT_EQ(f->GetNumbers()[5], 3);
    EXPECT_EQ(f->GetIssue(), d.GetNextIssue(1));
    EXPECT_EQ(f->GetIssue(), 2024011);
    EXPECT_EQ(f->GetDate(nullptr, 0), 20240111);
    d.SetCodeType(0);
    EXPECT_EQ(d.GetForecastRow(), nullptr) << "a new selection clears the forecast row";

    // The length is passed separately because these values contain zero bytes, at which a C string
    // would end.
    env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_TEST_NUMBER, "\x00\x00\x00\x00", 4);
    d.Reload(0x40);
    EXPECT_EQ(d.GetSpecialDraw(0), nullptr) << "already part of view 0";
    EXPECT_NE(d.GetSpecialDraw(2), nullptr);
    // Draw 0 (issue 2023364) is preceded by its test record.
    const uint8_t* t = d.GetDraw(0, 0)->GetNumbers();
    // Each test record stands directly before its own draw, so the pair for the first issue takes
    // indexes 0 and 1, and later draws move back accordingly.
    const uint8_t* r = d.GetDraw(1, 0)->GetNumbers();
    EXPECT_EQ(t[8], 1);
    EXPECT_EQ(r[8], 0);
    EXPECT_EQ(d.GetDrawValue(0, 0), TestDigits(0));
    EXPECT_EQ(d.GetDrawValue(1, 0), Digits(0));
    EXPECT_EQ(d.GetDrawValue(-2, 0), 345) << "the test-only draw closes the view";

    env.settings.SetLotteryValue(LOTTERY_FC3D, CFG_TEST_NUMBER, "\x01\x00\x00\x00", 4);
    d.Reload(0x40);
    EXPECT_EQ(d.GetDrawValue(0, 0), TestDigits(0)) << "exchanged";
    // The exchange works in both directions: the test digits move to the front and the drawn ones
    // take their place from byte 5.
    EXPECT_EQ(d.GetDraw(0, 0)->GetNumbers()[5], Digits(0) / 100);
    EXPECT_EQ(d.GetDrawValue(8, 0), Digits(8)) << "no test number: unchanged";
}

// A record pointer obtained from view 0 has to stay readable while that view is rebuilt, so a
// caller may keep it across reloads. Repeating the reload gives freed memory a chance to be
// reused, which would change the issue.
TEST_F(TestGame, RecordsSurviveReload) {
    IDrawRecord* held = env.Data().GetDraw(3, 0);
    ASSERT_NE(held, nullptr);
    int issue = held->GetIssue();
    for (int i = 0; i < 5; ++i)
        env.Data().Reload(0);
    EXPECT_EQ(held->GetIssue(), issue);
}

// 456, 123, 121 of a three-digit game through the data sources and orders.
TEST(ViewSources, SourcesAndOrders) {
    DataEnv env;
    env.Open(LOTTERY_PL3);
    env.AddDigits(LOTTERY_PL3, 2024001, 20240101, {456, 123, 121});
    // Values read the digits as one decimal, so leading zeros vanish. The distance from 123 to 121
    // is 002, shown as 2, and the first draw has nothing to be compared with. Pair sums keep the
    // last digit: 4+5, 4+6 and 5+6 give 9, 0, 1. Products of the same pairs, 20, 24 and 30, give
    // 040. Omissions for 121 are 0, 0, 2 by position but 0, 0, 0 by group. The pair patterns
    // rearrange 121 only, since the other draws have no pair.
    struct Row {
        const char* name;
        int source;
        uint32_t order;
        std::vector<int> values;
        int lowest, highest;
    } rows[] = {
        {"drawn numbers", 0, 0, {456, 123, 121}, 0, 9},
        {"distance", 1, 0, {333, 2}, 0, 9},
        {"pair sums", 2, 0, {901, 345, 323}, 0, 9},
        {"pair differences", 3, 0, {121, 121, 101}, 0, 9},
        {"pair products", 4, 0, {40, 236, 212}, 0, 9},
        {"single omission tails", 5, 0, {0, 111, 2}, 0, 9},
        {"group omission tails", 6, 0, {0, 111, 0}, 0, 9},
        {"sorted", 0, 1, {456, 123, 112}, 0, 9},
        {"pair pattern ABA", 0, 0x01010001, {456, 123, 121}, 0, 9},
        {"pair pattern BAA", 0, 0x01020001, {456, 123, 211}, 0, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        env.settings = MemorySettings();
        env.settings.SetPlain(LOTTERY_PL3, CFG_DATA_SOURCE, r.source);
        env.settings.SetPlain(LOTTERY_PL3, CFG_DATA_ORDER, int32_t(r.order));
        // One mask bit covers both settings, so source and order take effect in the same reload.
        env.Data().Reload(0x80);
        ASSERT_EQ(env.Data().GetDrawCount(0), int(r.values.size()));
        for (size_t i = 0; i < r.values.size(); ++i)
            EXPECT_EQ(env.Data().GetDrawValue(int(i), 0), r.values[i]) << "draw " << i;
        EXPECT_EQ(env.Data().GetMinNumber(0), r.lowest);
        EXPECT_EQ(env.Data().GetMaxNumber(0), r.highest);
    }
}

// A 46-byte play-type entry.
std::vector<uint8_t> Entry(const char* name, std::vector<int> positions, uint8_t flags = 0) {
    // Layout of an entry: flags in byte 0, the name from byte 1, the number of positions in byte
    // 33 and the zero-based positions from 34. There is room for twelve positions.
    std::vector<uint8_t> e(46, 0);
    e[0] = flags;
    // At most 31 bytes are copied, so byte 32 stays zero and ends even the longest name.
    std::strncpy(reinterpret_cast<char*>(e.data() + 1), name, 31);
    e[33] = uint8_t(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        e[34 + i] = uint8_t(positions[i]);
    return e;
}

TEST(ViewDescriptors, LevelsPerView) {
    DataEnv env;
    env.Open(LOTTERY_SSQ);
    // Each pair of decimal digits is one ball: 03 07 12 19, then 25 31, blue 08 and the extra 12.
    ASSERT_NE(env.dm->AddDraw(Pack(20240102), 2024001, 3071219, 25310812, int(LOTTERY_SSQ)), 0);
    auto first3 = Entry("前三红", {0, 1, 2});
    auto tails = Entry("红尾", {0, 1, 2, 3, 4, 5}, 0x02);
    struct Row {
        const char* name;
        int codeType;
        const std::vector<uint8_t>* play;
        // One entry per view. A play type narrows views 0 and 1, while view 2 keeps the whole
        // number group. With the tails flag, views 0 and 1 run from 0 to 9, but only view 0
        // changes to the digit family.
        int count[3], lowest[3], highest[3];
        int family[3];
        int value0;
    } rows[] = {
        {"no play type",
         0,
         nullptr,
         {6, 6, 6},
         {1, 1, 1},
         {33, 33, 33},
         {FAMILY_BALL, FAMILY_BALL, FAMILY_BALL},
         -1},
        {"first three reds",
         0,
         &first3,
         {3, 3, 6},
         {1, 1, 1},
         {33, 33, 33},
         {FAMILY_BALL, FAMILY_BALL, FAMILY_BALL},
         30712},
        {"red tails",
         0,
         &tails,
         {6, 6, 6},
         {0, 0, 1},
         {9, 9, 33},
         {FAMILY_DIGIT, FAMILY_BALL, FAMILY_BALL},
         372951},
        {"blue ball",
         1,
         nullptr,
         {1, 1, 1},
         {1, 1, 1},
         {16, 16, 16},
         {FAMILY_BALL, FAMILY_BALL, FAMILY_BALL},
         8},
    };
    CDrawData& d = env.Data();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The code type has to be set before the play type, because switching it clears the play
        // type.
        d.SetCodeType(r.codeType);
        d.SetPlayType(r.play ? r.play->data() : nullptr);
        // The host binds its analysers between the selection and the reload.
        for (int reloaded = 0; reloaded < 2; ++reloaded) {
            // The first pass checks the descriptors straight after the selection and the second
            // after the rebuild; both must give the same answers.
            if (reloaded)
                d.Reload(0xF0000000);
            for (int v = 0; v < 3; ++v) {
                SCOPED_TRACE(testing::Message() << "view " << v << (reloaded ? " reloaded" : ""));
                EXPECT_EQ(d.GetNumberCount(v), r.count[v]);
                EXPECT_EQ(d.GetMinNumber(v), r.lowest[v]);
                EXPECT_EQ(d.GetMaxNumber(v), r.highest[v]);
                EXPECT_EQ(d.GetFamily(v), r.family[v]);
            }
        }
        // For the first three reds the value is 03 07 12 read as one number, 30712; for the tails
        // it is the last digit of each red, 372951.
        EXPECT_EQ(d.GetDrawValue(0, 0), r.value0);
        EXPECT_EQ(d.GetPlayType(nullptr, nullptr) != nullptr, r.play != nullptr);
    }
    // Other groups follow the analysed numbers: blue at byte 6 for reds, reds after the blue.
    d.SetCodeType(0);
    d.SetPlayType(nullptr);
    d.Reload(0xF0000000);
    EXPECT_EQ(d.GetDraw(0, 0)->GetNumbers()[6], 8);
    // The last argument switches between the packed two-digit form and the form with spaces and
    // plus signs between groups.
    EXPECT_STREQ(d.GetDrawText(0, 1, 1, 0), "0307121925310812");
    EXPECT_STREQ(d.GetDrawText(0, 0, 1, 1), "03 07 12 19 25 31 + 08 + 12");
    // Under a play type the reds it leaves out are empty and the other groups keep their bytes.
    d.SetPlayType(first3.data());
    d.Reload(0xF0000000);
    const uint8_t* three = d.GetDraw(0, 0)->GetNumbers();
    // 255 marks an empty place. The three unused reds stay as gaps, so blue is still found at byte
    // 6 and the extra number at byte 7, whatever the play type.
    EXPECT_EQ(std::vector<int>(three, three + 16),
              (std::vector<int>{3, 7, 12, 255, 255, 255, 8, 12, 255, 255, 255, 255, 255, 255, 255, 255}));
    d.SetPlayType(nullptr);
    d.SetCodeType(1);
    d.Reload(0xF0000000);
    // With blue selected, its single number moves to byte 0 and the reds start at byte 1, so byte
    // offsets depend on the code type.
    EXPECT_EQ(d.GetDraw(0, 0)->GetNumbers()[0], 8);
    EXPECT_EQ(d.GetDraw(0, 0)->GetNumbers()[1], 3);
    EXPECT_STREQ(d.GetName(255), "双色球蓝球号码");
    EXPECT_STREQ(d.GetName(10), "双色球蓝球号码");
    EXPECT_STREQ(d.GetName(0), "双色球");
    d.SetPlayType(nullptr);
    d.SetCodeType(0);
    d.SetPlayType(first3.data());
    EXPECT_STREQ(d.GetName(255), "双色球-前三红");
    d.SetCodeType(0);
    EXPECT_EQ(d.GetPlayType(nullptr, nullptr), nullptr) << "a code-type switch clears the play type";
}

// The seventh number of this game goes up to 14 and has its own code type. With it selected, view
// 0 belongs to the ball family while view 1 remains a digit view.
TEST(ViewDescriptors, DigitGameWithTwoDigitPartIsBallLike) {
    DataEnv env;
    env.Open(LOTTERY_QXC);
    ASSERT_NE(env.dm->AddDraw(Pack(20240102, 2030), 2024001, 1020304, 5061400, int(LOTTERY_QXC)), 0);
    CDrawData& d = env.Data();
    d.Reload(0xF0000000);
    EXPECT_EQ(d.GetFamily(0), FAMILY_DIGIT);
    EXPECT_EQ(d.GetDrawValue(0, 0), 123456);
    EXPECT_STREQ(d.GetDrawText(0, 0, 1, 1), "123456 14");
    d.SetCodeType(1);
    d.Reload(0xF0000000);
    EXPECT_EQ(d.GetFamily(0), FAMILY_BALL);
    EXPECT_EQ(d.GetFamily(1), FAMILY_DIGIT);
    EXPECT_EQ(d.GetMaxNumber(0), 14);
    EXPECT_EQ(d.GetDrawValue(0, 0), 14);
}

TEST(ViewDescriptors, PlayTypeNumberFromTheConfiguration) {
    DataEnv env;
    auto a = Entry("A", {0, 1}), b = Entry("B", {1, 2});
    // The block is an 11-byte header followed by room for seven groups of 100 entries of 46 bytes:
    // 11 + 7*4600 = 32211. Byte 4 counts the play types, whose entries come first.
    std::vector<uint8_t> info(32211, 0);
    info[4] = 2;
    std::memcpy(info.data() + 11, a.data(), 46);
    std::memcpy(info.data() + 11 + 46, b.data(), 46);
    auto mode = Entry("M", {1});
    info[5 + 0] = 1; // analysis modes for draws of 2 numbers
    // The offset works out to 9200 + 46 - 4635 = 4611, which is 11 + 4600, the place right after
    // the hundred play-type entries.
    std::memcpy(info.data() + 4600 * 2 + 46 * 1 - 4635, mode.data(), 46);
    env.settings.SetLotteryInfo(LOTTERY_PL3, info);
    env.Open(LOTTERY_PL3);
    CDrawData& d = env.Data();
    // The analysis mode is set after the play type, whose two numbers decide which group of modes
    // its number is looked up in.
    d.SetPlayType(b.data());
    d.SetAnalysisMode(mode.data());
    int id = -1, modeId = -1;
    char name[32];
    EXPECT_NE(d.GetPlayType(&id, name), nullptr);
    // Numbers count from 1 in the order of the configuration, so the second entry is 2. They are
    // found from the entry passed in, as the caller gives no number.
    EXPECT_EQ(id, 2);
    EXPECT_STREQ(name, "B");
    EXPECT_NE(d.GetAnalysisMode(&modeId, nullptr), nullptr);
    EXPECT_EQ(modeId, 1);
    // Each view shows one level of the selection: the analysis mode with one number, the play type
    // with two, and the whole draw with three.
    EXPECT_EQ(d.GetNumberCount(0), 1);
    EXPECT_EQ(d.GetNumberCount(1), 2);
    EXPECT_EQ(d.GetNumberCount(2), 3);
}

TEST(ViewDescriptors, DrawWithoutItsOptionalGroupShowsNoZeroGroup) {
    DataEnv env;
    env.Open(LOTTERY_SSQ);
    // Draws before the Sunday group existed are stored with 00 in its place.
    ASSERT_NE(env.dm->AddDraw(Pack(20240102), 2024001, 3071219, 25310800, int(LOTTERY_SSQ)), 0);
    // The same numbers with the extra group present show that only a zero group is left out of the
    // text.
    ASSERT_NE(env.dm->AddDraw(Pack(20240104), 2024002, 3071219, 25310812, int(LOTTERY_SSQ)), 0);
    CDrawData& d = env.Data();
    d.Reload(0xF0000000);
    struct Row {
        const char* name;
        int index, view;
        const char* text;
    } rows[] = {
        {"without the group, lottery view", 0, 1, "03 07 12 19 25 31 + 08"},
        {"without the group, analysis view", 0, 0, "03 07 12 19 25 31 + 08"},
        {"with the group", 1, 1, "03 07 12 19 25 31 + 08 + 12"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(d.GetDrawText(r.index, r.view, 1, 1), r.text) << "a group never drawn is left out";
    }
    // The packed form has no separators and is read by position, so the missing group stays in it
    // as 00.
    EXPECT_STREQ(d.GetDrawText(0, 1, 1, 0), "0307121925310800") << "the packed form keeps every byte";
}

} // namespace
} // namespace datamgr::test
