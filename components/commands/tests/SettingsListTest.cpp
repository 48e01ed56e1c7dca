/*
 * Checks the texts that describe the current settings: the rows of the settings list, with their
 * numbers, labels, values and colours, and the functions that turn one setting into a phrase. The
 * two row tests fill the fixture's configuration and draw data first, because BuildCommandRows
 * takes no arguments and works from that shared state. The text tests need no fixture and pass
 * their settings in directly. The last test ties list numbers to command names.
 */
#include "components/commands/SettingsList.h"
#include "components/commands/CommandTable.h"
#include "components/commands/tests/CmdFixture.h"

namespace cmdtest {
namespace {

using namespace zovcmd;

// Names a colour set by its text and selected-text colours alone, so a difference in another
// member does not show. A pair that matches none of the known ones is written out in hexadecimal,
// such as 0xFF/0xFFFFFFFF.
std::string Colours(const CellColours& c) {
    if (!c.set)
        return "none";
    if (c.text == kPlainColours.text && c.selectedText == kPlainColours.selectedText)
        return "plain";
    if (c.text == kChangedColours.text && c.selectedText == kChangedColours.selectedText)
        return "changed";
    if (c.text == kSecondColours.text && c.selectedText == kSecondColours.selectedText)
        return "second";
    return Hex(c.text) + "/" + Hex(c.selectedText);
}

// Flattens each row into one string, such as "12 热温冷期数=20 期 plain", so one comparison covers
// number, label, value, colours and row order.
std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const CommandRow& r : BuildCommandRows())
        out.push_back(std::to_string(r.command) + " " + std::string(r.label) + "=" + std::string(r.value) +
                      " " + Colours(r.colours));
    return out;
}

TEST_F(CmdFixture, SettingsListRowsOfTheThreeDigitLottery) {
    // The low word is the machine and the high word the ball set: 0x10002 reads as machine 2, ball
    // set 1.
    host.config.PutLotteryValue<uint32_t>(CFG_MACHINE_BALL, 0x10002);
    // Row 6 shows a stored 5 as not set, yet in the changed colours.
    host.config.PutLotteryValue<int32_t>(CFG_TEST_NUMBER, 5);
    DataRangeSetting range{};
    // A negative exclusion is active, so -3 drops the latest three draws while the range mode
    // stays 0.
    range.exclusion = -3;
    host.config.PutLotteryValue(CFG_DATA_RANGE, range);
    host.config.plain[CFG_DATA_ORDER] = 0x01020001;
    host.config.plain[CFG_DATA_SOURCE] = 6;
    host.config.plain[CFG_HOT_PERIODS] = 20;
    // The current value equals the system default, which keeps row 12 plain.
    host.config.systemPlain[CFG_HOT_PERIODS] = 20;
    host.drawData.playType = &buffer->playTypes[0];
    // Numbers 3 and 15 are absent, so a number identifies a command and not a position in the
    // list.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "1 当前彩票=福彩3D plain",
                          "2 当前玩法=前二 changed",
                          "4 分析方式= plain",
                          "5 机球设置=2 机 1 球 changed",
                          "6 试机号设置=（未设置） changed",
                          "7 奖号范围=排除最近 3 期 changed",
                          "8 奖号间隔=无间隔 plain",
                          "9 排列方式=组选排列，BAA changed",
                          "10 奖号筛选=未启用 plain",
                          "11 数据来源=奖号组选遗漏 changed",
                          "12 热温冷期数=20 期 plain",
                          "13 积数设置=（双击此处查看） plain",
                          "14 分区设置=（双击此处查看） plain",
                      }));
}

TEST_F(CmdFixture, SettingsListRowsOfTheDoubleColourBall) {
    DescribeDoubleColour();
    host.drawData.name = "双色球";
    // Code type 1 is the second part of the lottery, which puts rows 1 and 3 in the second
    // colours.
    host.drawData.codeType = 1;
    host.config.current = 1;
    host.config.AddLottery(LOTTERY_SSQ);
    host.config.variant = 16;
    PlayType mode;
    // The list swaps the leading 奖号 of this name for 玩法, so 奖号奇偶 appears as 玩法奇偶.
    NamePlayType(mode, "奖号奇偶", 6);
    host.drawData.analysisMode = &mode;
    // Custom mode 3 with 2 constants, 1 variable and 4 functions; the row shows the counts in that
    // order.
    FormulaModeSetting formula{3, 2, 1, 4};
    host.config.PutData(CFG_FORMULA_MODE, formula);
    DrawFilterSetting filter{1, 0};
    host.config.PutData(CFG_DRAW_FILTER, filter);
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "1 当前彩票=双色球 second",
                          "3 红蓝设置=蓝球号码 second",
                          "4 分析方式=玩法奇偶 changed",
                          "7 奖号范围=全部开奖号码 plain",
                          "8 奖号间隔=无间隔 plain",
                          "10 奖号筛选=已启用 changed",
                          "15 公式模式=常[2] 变[1] 函[4] 0xFF/0xFFFFFFFF",
                      }));
}

// The six numbers are mode, first issue, last issue, count, kept draws and exclusion. A last issue
// of -1 means the latest, and a count above zero takes the place of the first issue. The exclusion
// applies only when negative, so 3 is a number that is stored but switched off.
TEST(SettingsTexts, DataRange) {
    struct Row {
        const char* name;
        DataRangeSetting range;
        bool severalPerDay;
        const char* text;
    } rows[] = {
        {"all, exclusion kept off", {0, 0, 0, 0, 0, 3}, false, "全部开奖号码"},
        {"latest year excluding", {1, 0, 0, 0, 0, -2}, false, "当年排除最近2期"},
        {"latest day", {2, 0, 0, 0, 0, 0}, false, "最近一天的号码"},
        {"keep latest excluding", {4, 0, 0, 0, 30, -2}, false, "留30期后排2期"},
        {"keep latest", {4, 0, 0, 0, 30, 0}, false, "保留最近 30 期"},
        {"issues to the latest", {3, 2009001, -1, 0, 0, 0}, false, "2009001-最新期号"},
        {"issues, several a day", {3, 1209180001, -1, 0, 0, 0}, true, "09180001-最新期号"},
        {"issues, both ends, several a day", {3, 1209180001, 1209180084, 0, 0, 0}, true, "09180001-09180084"},
        {"issue range", {3, 2009001, 2009050, 0, 0, 0}, false, "2009001-2009050"},
        {"count before the latest", {3, 2009001, -1, 30, 0, 0}, false, "最新期号前30期"},
        {"count before an issue", {3, 2009001, 2009050, 30, 0, 0}, false, "2009050前30期"},
        {"unknown mode", {9, 0, 0, 0, 0, 0}, false, ""},
    };
    // With several draws a day the first two digits of an issue are cut: 1209180001 becomes
    // 09180001, eight digits with the leading zero kept.
    for (const Row& row : rows)
        EXPECT_EQ(std::string(DataRangeText(row.range, row.severalPerDay)), row.text) << row.name;
}

TEST(SettingsTexts, DataIntervalAndOrder) {
    LotteryDescription desc{};
    desc.drawsPerDay = 3;
    // Times are hours times 100 plus minutes, so 930 is 09:30.
    desc.drawTimes[0] = 930;
    desc.drawTimes[1] = 1130;
    desc.drawTimes[2] = 1430;
    // The initialiser zeroes the other fields, so a row has to set only the ones its kind reads.
    auto make = [](BYTE mode, BYTE issueKind, BYTE calendarKind) {
        DataIntervalSetting s{};
        s.mode = mode;
        s.issueKind = issueKind;
        s.calendarKind = calendarKind;
        return s;
    };
    struct Row {
        const char* name;
        DataIntervalSetting s;
        const char* text;
    } rows[] = {
        {"none", make(0, 0, 0), "无间隔"},
        {"every n from the latest",
         [&] {
             auto s = make(1, 0, 0);
             s.interval = 3;
             // When set, the interval counts from the latest draw; left at zero, as in the next
             // row, it counts from the forecast row.
             s.countFromLatest = 1;
             return s;
         }(),
         "从末期间隔3期"},
        {"every n from the forecast row",
         [&] {
             auto s = make(1, 0, 0);
             s.interval = 2;
             return s;
         }(),
         "从预测行间隔2期"},
        {"issue tails",
         [&] {
             auto s = make(2, 0, 0);
             // The index is the tail digit itself.
             s.tails[1] = s.tails[3] = s.tails[5] = 1;
             return s;
         }(),
         "期尾：1,3,5"},
        {"no tail chosen", make(2, 0, 0), "期尾："},
        {"remainder",
         [&] {
             auto s = make(2, 1, 0);
             s.divisor = 3;
             s.remainder = 1;
             return s;
         }(),
         "期余：除3余1"},
        {"weekdays",
         [&] {
             auto s = make(3, 0, 0);
             // Index 0 is Sunday, so 0, 2 and 4 give 日, 二 and 四.
             s.weekdays[0] = s.weekdays[2] = s.weekdays[4] = 1;
             return s;
         }(),
         "每周日二四"},
        {"month days",
         [&] {
             auto s = make(3, 0, 1);
             std::strcpy(s.monthDays, "1,15");
             return s;
         }(),
         "每月1,15日"},
        {"draw of the day",
         [&] {
             auto s = make(3, 0, 2);
             // Counts from zero: 1 is the second draw of the day, at drawTimes[1].
             s.drawOfDay = 1;
             return s;
         }(),
         "每日第2次 11:30"},
        {"draw beyond the day's draws",
         [&] {
             auto s = make(3, 0, 2);
             // The day has three draws, so 7 is pulled back to the last one, index 2, at 14:30.
             s.drawOfDay = 7;
             return s;
         }(),
         "每日第3次 14:30"},
        {"from a time",
         [&] {
             auto s = make(3, 0, 3);
             s.startTime = 905;
             s.durationMinutes = 90;
             return s;
         }(),
         "从09:05隔1小时30分钟"},
        {"unknown calendar kind", make(3, 0, 9), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(std::string(DataIntervalText(row.s, &desc)), row.text) << row.name;

    EXPECT_EQ(std::string(DataOrderText(0x01020000)), "按开奖顺序排列") << "order 0 keeps the pattern stored";
    // The pattern is 2, but the switch in the top byte is off, so plain sorted order is named.
    EXPECT_EQ(std::string(DataOrderText(0x00020001)), "按从小到大排列");
    EXPECT_EQ(std::string(DataOrderText(0x01000001)), "组选排列，AAB");
    EXPECT_EQ(std::string(DataOrderText(0x01010001)), "组选排列，ABA");
    // Pattern 7 is outside the known 0 to 2, so the text falls back to plain sorted order although
    // the switch is on.
    EXPECT_EQ(std::string(DataOrderText(0x01070001)), "按从小到大排列");
}

TEST_F(CmdFixture, ListCommandNumbersMapToTheirNames) {
    EXPECT_EQ(std::string(ListCommandName(14)), "Set0To9Div2");
    EXPECT_EQ(std::string(ListCommandName(1)), "SelectLottery");
    EXPECT_EQ(std::string(ListCommandName(15)), "SetFormulaMode");
    // Valid numbers run from 1 to 15. Past either end the result is a null pointer, compared
    // directly because a std::string cannot be built from null.
    EXPECT_EQ(ListCommandName(0), nullptr);
    EXPECT_EQ(ListCommandName(16), nullptr);
}

} // namespace
} // namespace cmdtest
