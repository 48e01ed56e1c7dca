/*
 * Sends key codes with simulated Control and Shift states to the command set and checks three
 * things: whether the key counts as handled, how the stored setting changes, and which calls are
 * logged in which order. The tests are tables of presses; some rows store their own starting
 * setting, others continue from the state the previous row left. Where the log is compared, it is
 * cleared just before the press, so that setup does not show up in it.
 */
#include "components/commands/tests/CmdFixture.h"
#include "platform/Input.h"

namespace cmdtest {
namespace {

using zovcmd::DataIntervalSetting;
using zovcmd::DataRangeSetting;

class HotKeyTest : public CmdFixture {
protected:
    // Sets both modifiers on every call, so none carries over from an earlier press. The result is
    // 1 for a handled key and 0 for one left to others.
    int Press(UINT vk, bool control, bool shift = false) {
        mods.control = control;
        mods.shift = shift;
        return set.HotKey(vk, 0);
    }
    // Replaces the history; the issues must be given oldest first, as the last one is taken for
    // the latest.
    void Draws(std::vector<int> issues) {
        host.drawData.draws.clear();
        for (int issue : issues)
            host.drawData.draws.emplace_back(issue);
    }
};

// Keys 1 to 4 combine the high word of 7 or 8 with the low word of 5 or 6: key 2 gives 0x20000 + 1
// = 0x20001. Each press starts from the value of the row before, so VK_OEM_3 after 9 finds 0
// already set and covers the case without a change.
TEST_F(HotKeyTest, MachineBallKeys) {
    struct Row {
        UINT vk;
        uint32_t value;
    } rows[] = {{'1', 0x10001}, {'2', 0x20001}, {'3', 0x10002}, {'4', 0x20002}, {'5', 1},
                {'6', 2},       {'7', 0x10000}, {'8', 0x20000}, {'9', 0},       {VK_OEM_3, 0}};
    // A value that no row uses, so the first press is certain to be a change.
    host.config.PutLotteryValue<uint32_t>(CFG_MACHINE_BALL, 0xFFFF);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vk);
        host.record.clear();
        // Must be worked out before the press, which overwrites the old value.
        bool changes = host.config.LotteryValue<uint32_t>(CFG_MACHINE_BALL) != row.value;
        EXPECT_EQ(Press(row.vk, true), 1);
        EXPECT_EQ(host.config.LotteryValue<uint32_t>(CFG_MACHINE_BALL), row.value);
        if (changes) {
            EXPECT_EQ(host.record,
                      (Record{"cfg.SetLotteryValue(230)", "data.Reload(0x30)", "host.S", "host.D"}))
                << "hot keys announce settings before data";
        } else {
            EXPECT_TRUE(host.record.empty()) << "the value already set: nothing stored";
        }
    }
}

// The rows form one sequence and cannot be reordered: the second F2 finds play type 1 already
// applied, and Control+2 logs play type 0 because F1 removed it before. A key can be handled and
// log nothing, as F12 does.
TEST_F(HotKeyTest, KeysWithoutControlAndTheSwitchesTheyRun) {
    host.drawData.desc.options = 0; // no machine numbers: the digits switch analysis modes
    struct Row {
        const char* name;
        UINT vk;
        bool control, shift;
        int handled;
        Record expected;
    } rows[] = {
        {"F2 applies play type 1",
         VK_F2,
         false,
         false,
         1,
         {"host.Begin", "data.SetPlayType(前二)", "host.End", "cfg.SetLotterySelection(0,1,0)"}},
        {"F2 again: current play type", VK_F2, false, false, 1, {}},
        {"F1 removes the play type",
         VK_F1,
         false,
         false,
         1,
         {"host.Begin", "data.SetPlayType(none)", "host.End", "cfg.SetLotterySelection(0,0,0)"}},
        {"F12 beyond the play types", VK_F12, false, false, 1, {}},
        {"Shift+F3 is not a key", VK_F3, false, true, 0, {}},
        {"a letter", 'A', false, false, 0, {}},
        {"Control+2 analysis mode 2",
         '2',
         true,
         false,
         1,
         {"host.Begin", "data.SetAnalysisMode(奖号跨度)", "host.End", "cfg.SetLotterySelection(0,0,2)"}},
        {"Control+~ clears the analysis mode",
         VK_OEM_3,
         true,
         false,
         1,
         {"host.Begin", "data.SetAnalysisMode(none)", "host.End", "cfg.SetLotterySelection(0,0,0)"}},
        {"Control+Shift+F1 is the first lottery, current", VK_F1, true, true, 1, {}},
        {"Control+A", 'A', true, false, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.record.clear();
        EXPECT_EQ(Press(row.vk, row.control, row.shift), row.handled);
        EXPECT_EQ(host.record, row.expected);
    }
}

// Mode 0 is off and mode 1 is on; modes 2 and 3 are other kinds of interval, for which the keys
// are not handled. Turning it on restarts at 1 whatever count was stored, so 5 becomes 1. Counting
// down from 1 switches the mode off and keeps 1, so the count does not reach 0.
TEST_F(HotKeyTest, IntervalKeys) {
    struct Row {
        const char* name;
        BYTE mode;
        int n;
        UINT vk;
        int handled;
        BYTE newMode;
        int newN;
    } rows[] = {
        {"Control+= turns it on with 1", 0, 5, VK_OEM_PLUS, 1, 1, 1},
        {"Control+= counts up", 1, 5, VK_OEM_PLUS, 1, 1, 6},
        {"Control+- counts down", 1, 5, VK_OEM_MINUS, 1, 1, 4},
        {"Control+- at 1 turns it off", 1, 1, VK_OEM_MINUS, 1, 0, 1},
        {"Control+0 keeps n", 1, 7, '0', 1, 0, 7},
        {"calendar interval is left alone", 3, 2, VK_OEM_PLUS, 0, 3, 2},
        {"by issue is left alone", 2, 2, '0', 0, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataIntervalSetting rec{};
        rec.mode = row.mode;
        rec.interval = row.n;
        host.config.PutLotteryValue(CFG_DATA_INTERVAL, rec);
        // Cleared after the setting is stored, so the record holds only what the key press causes.
        host.record.clear();
        EXPECT_EQ(Press(row.vk, true), row.handled);
        auto now = host.config.LotteryValue<DataIntervalSetting>(CFG_DATA_INTERVAL);
        EXPECT_EQ(now.mode, row.newMode);
        EXPECT_EQ(int(now.interval), row.newN);
        // Stays empty when neither the mode nor the count changes, which covers the keys that are
        // not handled.
        Record expected;
        if (row.mode != row.newMode || row.n != row.newN)
            expected = {"cfg.SetLotteryValue(233)", "data.Reload(0x2)", "host.S", "host.D"};
        EXPECT_EQ(host.record, expected);
    }
}

TEST_F(HotKeyTest, RangeKeysStepTheExclusion) {
    struct Row {
        const char* name;
        int exclusion;
        UINT vk;
        BYTE mode, newMode;
        int newExclusion;
    } rows[] = {
        {"Control+[ from 0 leaves the latest out", 0, VK_OEM_4, 0, 0, -1},
        {"Control+[ one more", -2, VK_OEM_4, 1, 1, -3},
        {"Control+[ over a remembered count", 4, VK_OEM_4, 0, 0, -1},
        {"Control+] at -1 switches it off", -1, VK_OEM_6, 0, 0, 0},
        {"Control+] at 0 changes nothing", 0, VK_OEM_6, 0, 0, 0},
        {"Control+\\ keeps the count, switched off", -5, VK_OEM_5, 4, 0, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataRangeSetting rec{};
        rec.mode = row.mode;
        rec.exclusion = row.exclusion;
        host.config.PutLotteryValue(CFG_DATA_RANGE, rec);
        host.record.clear();
        // Handled even when nothing changes, unlike the interval keys in modes 2 and 3.
        EXPECT_EQ(Press(row.vk, true), 1);
        auto now = host.config.LotteryValue<DataRangeSetting>(CFG_DATA_RANGE);
        EXPECT_EQ(now.mode, row.newMode);
        EXPECT_EQ(int(now.exclusion), row.newExclusion);
        bool changed = row.mode != row.newMode || row.exclusion != row.newExclusion;
        Record expected;
        if (changed)
            expected = {"cfg.SetLotteryValue(232)", "data.Reload(0x1)", "host.S", "host.D"};
        EXPECT_EQ(host.record, expected);
    }
}

// An end issue of -1 stands for the latest draw, here 2009004. Stepping forward from 2009003
// therefore stores -1 rather than 2009004, and stepping back from -1 gives 2009003. Shift moves
// the start along with the end. An issue not in the history goes to the oldest one when stepping
// forward and stays as it is when stepping back.
TEST_F(HotKeyTest, RangeKeysStepIssuesInIssueMode) {
    Draws({2009001, 2009002, 2009003, 2009004});
    struct Row {
        const char* name;
        int start, end;
        UINT vk;
        bool shift;
        int newStart, newEnd;
    } rows[] = {
        {"forward from the second newest to the latest", 2009001, 2009003, VK_OEM_6, false, 2009001, -1},
        {"forward on the latest stays", 2009001, -1, VK_OEM_6, false, 2009001, -1},
        {"back from the latest", 2009001, -1, VK_OEM_4, false, 2009001, 2009003},
        {"with Shift both ends", 2009002, 2009003, VK_OEM_4, true, 2009001, 2009002},
        {"unknown issue forward gives the oldest", 2009001, 2008100, VK_OEM_6, false, 2009001, 2009001},
        {"unknown issue back stays", 2009001, 2008100, VK_OEM_4, false, 2009001, 2008100},
        {"back from the oldest stays", 2009001, 2009001, VK_OEM_4, false, 2009001, 2009001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataRangeSetting rec{};
        rec.mode = zovcmd::RANGE_ISSUES;
        rec.startIssue = row.start;
        rec.endIssue = row.end;
        host.config.PutLotteryValue(CFG_DATA_RANGE, rec);
        EXPECT_EQ(Press(row.vk, true, row.shift), 1);
        auto now = host.config.LotteryValue<DataRangeSetting>(CFG_DATA_RANGE);
        EXPECT_EQ(int(now.startIssue), row.newStart);
        EXPECT_EQ(int(now.endIssue), row.newEnd);
    }
    // Issue 0 behaves like the oldest draw, not like an unknown issue: forward gives the second
    // draw, and back stays on the first.
    EXPECT_EQ(set.StepIssue(0, TRUE), 2009002);
    EXPECT_EQ(set.StepIssue(0, FALSE), 2009001);
}

// The key acts and still returns 0, so a caller must not read 0 as nothing having happened.
TEST_F(HotKeyTest, ControlQTogglesThePickingWindowUnhandled) {
    EXPECT_EQ(Press('Q', true), 0);
    EXPECT_EQ(host.record, (Record{"pick.Show(5)"}));
    host.record.clear();
    host.config.variant = 16;
    EXPECT_EQ(Press('Q', true), 0);
    EXPECT_TRUE(host.record.empty()) << "the formula variant has no picking window";
}

} // namespace
} // namespace cmdtest
