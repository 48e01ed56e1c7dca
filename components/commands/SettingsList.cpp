/*
 * Turns the settings of the open lottery into list rows, each with a label, a value text, a
 * command number and cell colours. BuildCommandRows takes the store and the draw data from the
 * shared application object, reads the settings into preset locals, has them worded, and appends a
 * row when the command set enables its capability. The exported text functions work from their
 * arguments alone and fall back to an empty or default text for modes they don't know.
 */
#include "components/commands/SettingsList.h"
#include "components/commands/CommandSet.h"
#include "components/commands/CommandTable.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include <cstdlib>
#include <cstring>

namespace zovcmd {

namespace {

// Reads at most size bytes, so a fixed field filled to its last byte without a terminating zero
// does not run into its neighbour. text must not be null.
CString SafeText(const char* text, size_t size) {
    return CString(text, int(strnlen(text, size)));
}

// The low word is the machine and the high word the ball set; zero in a half means no choice
// there. 0x00020003 gives "3 机 2 球".
CString MachineBallText(uint32_t value) {
    int machine = int(value & 0xFFFF), ballSet = int(value >> 16);
    CString text;
    if (machine && ballSet)
        text.Format("%d 机 %d 球", machine, ballSet);
    else if (machine)
        text.Format("%d 机", machine);
    else if (ballSet)
        text.Format("%d 球", ballSet);
    else
        text = "全部机球";
    return text;
}

const char* DataSourceName(int source) {
    static const char* const kNames[] = {"开奖号码", "奖号距离",     "奖号位合",    "奖号位差",
                                         "奖号位积", "奖号单选遗漏", "奖号组选遗漏"};
    return source >= 0 && source < 7 ? kNames[source] : "";
}

} // namespace

// Only a negative exclusion counts: -5 reads as the latest 5 draws left out, while a positive
// value is a remembered count and reads like 0. Issue ranges ignore it, and an unknown mode gives
// an empty text.
CString DataRangeText(const DataRangeSetting& range, bool severalPerDay) {
    CString text;
    int x = range.exclusion;
    switch (range.mode) {
    case RANGE_ALL:
        if (x < 0)
            text.Format("排除最近 %d 期", -x);
        else
            text = "全部开奖号码";
        break;
    case RANGE_LATEST_YEAR:
        if (x < 0)
            text.Format("当年排除最近%d期", -x);
        else
            text = "最近一年的号码";
        break;
    case RANGE_LATEST_DAY:
        if (x < 0)
            text.Format("当天排除最近%d期", -x);
        else
            text = "最近一天的号码";
        break;
    case RANGE_KEEP_LATEST:
        if (x < 0)
            text.Format("留%d期后排%d期", range.keptCount, -x);
        else
            text.Format("保留最近 %d 期", range.keptCount);
        break;
    case RANGE_ISSUES:
        // A positive count replaces the start issue, so it must be tested before the start issue
        // is shown.
        if (range.countBeforeEnd > 0) {
            if (range.endIssue == -1)
                text.Format("最新期号前%d期", range.countBeforeEnd);
            else
                text.Format("%d前%d期", range.endIssue, range.countBeforeEnd);
        } else if (severalPerDay) {
            // Long issue numbers are cut to their last eight digits, zero-padded: 2024001015
            // becomes 24001015. The -1 marker is tested first because it would otherwise be
            // printed as a number.
            if (range.endIssue == -1)
                text.Format("%08d-最新期号", range.startIssue % 100000000);
            else
                text.Format("%08d-%08d", range.startIssue % 100000000, range.endIssue % 100000000);
        } else if (range.endIssue == -1) {
            text.Format("%d-最新期号", range.startIssue);
        } else {
            text.Format("%d-%d", range.startIssue, range.endIssue);
        }
        break;
    default:
        break;
    }
    return text;
}

CString DataIntervalText(const DataIntervalSetting& interval, const LotteryDescription* desc) {
    CString text;
    switch (interval.mode) {
    case INTERVAL_NONE:
        text = "无间隔";
        break;
    case INTERVAL_EVERY_N:
        text.Format("从%s间隔%d期", interval.countFromLatest ? "末期" : "预测行", interval.interval);
        break;
    case INTERVAL_BY_ISSUE:
        if (interval.issueKind) {
            text.Format("期余：除%d余%d", interval.divisor, interval.remainder);
        } else {
            // Tails 1, 3 and 7 build "1,3,7," and lose the last comma. With none chosen there is
            // nothing to cut and only the prefix remains.
            CString tails;
            for (int d = 0; d < 10; ++d)
                if (interval.tails[d])
                    tails.AppendFormat("%d,", d);
            if (!tails.IsEmpty())
                tails = tails.Left(tails.GetLength() - 1);
            text = "期尾：" + tails;
        }
        break;
    case INTERVAL_BY_CALENDAR:
        switch (interval.calendarKind) {
        case 0: {
            static const char* const kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
            text = "每周";
            for (int d = 0; d < 7; ++d)
                if (interval.weekdays[d])
                    text += kDays[d];
            break;
        }
        case 1:
            text.Format("每月%s日", (LPCTSTR)SafeText(interval.monthDays, sizeof interval.monthDays));
            break;
        case 2: {
            // drawOfDay is 0-based. With 10 draws a day last is 9, so a stored 12 is shown as draw
            // 10. A missing description or a count below 2 leaves index 0.
            int perDay = desc ? desc->drawsPerDay : 0;
            int last = perDay > 1 ? perDay - 1 : 0;
            if (last > 127)
                last = 127;
            // A draw beyond the day's draws is shown as the day's last draw.
            int index = interval.drawOfDay > last ? last : interval.drawOfDay;
            // Times are hhmm numbers: 2130 splits into 21 and 30. Without a description the time
            // reads 00:00.
            int hhmm = desc ? desc->drawTimes[index] : 0;
            text.Format("每日第%d次 %02d:%02d", index + 1, hhmm / 100, hhmm % 100);
            break;
        }
        case 3:
            text.Format("从%02d:%02d隔%s", interval.startTime / 100, interval.startTime % 100,
                        (LPCTSTR)CZovCmdApp::FormatDuration(interval.durationMinutes));
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return text;
}

// A zero low word means draw order whatever the pair bits hold. 0x01010001 has order 1, the pair
// switch on and pattern 1, so it reads ABA; an unknown pattern reads as plain sorting.
CString DataOrderText(uint32_t order) {
    if (OrderOf(order) == 0)
        return "按开奖顺序排列";
    if (!PairPatternOn(order))
        return "按从小到大排列";
    switch (PairPatternOf(order)) {
    case 0:
        return "组选排列，AAB";
    case 1:
        return "组选排列，ABA";
    case 2:
        return "组选排列，BAA";
    default:
        return "按从小到大排列";
    }
}

std::vector<CommandRow> BuildCommandRows() {
    std::vector<CommandRow> rows;
    CZovCmdApp& app = App();
    IConfig* config = app.config;
    IDrawData* data = app.drawData;
    // Both sources are needed for the rows, so the list stays empty until they are set.
    if (!config || !data)
        return rows;
    CCommandSet set;
    const LotteryDescription* desc = data->GetLotteryInfo();
    // Capability 0 skips the check, so that row is always present. Arguments are evaluated before
    // the check, so the getters run for disabled rows too. Rows appear in the order of these
    // calls.
    auto add = [&](int capability, const char* label, int command, const CString& value,
                   CellColours colours) {
        if (capability && !set.IsEnabled(capability))
            return;
        rows.push_back({label, value, command, colours});
    };

    add(0, "当前彩票", 1, data->GetName(0),
        config->GetCurrentLottery() != 0 ? kSecondColours : kPlainColours);

    uint32_t id = uint32_t(data->GetLotteryId());
    const char* partLabel = id == LOTTERY_SSQ ? "红蓝设置" : id == LOTTERY_DLT ? "前后区设置" : "彩球设置";
    bool second = data->GetCodeType() != 0;
    CString partName;
    if (desc)
        partName = SafeText(desc->groups[second ? 1 : 0].caption, sizeof desc->groups[0].caption);
    add(CMD_CAP_CODE_TYPE, partLabel, 3, partName, second ? kSecondColours : kPlainColours);

    // The buffer has one byte more than the 32 that are read. The returned pointer only tells
    // whether a play type is set; the text comes from the buffer.
    char name[33] = {};
    bool playType = data->GetPlayType(nullptr, name) != nullptr;
    add(CMD_CAP_PLAY_TYPE, "当前玩法", 2, SafeText(name, 32), playType ? kChangedColours : kPlainColours);

    // The buffer is reused, so it is cleared first; otherwise the play type's name could show as
    // the analysis mode if the call writes nothing.
    std::memset(name, 0, sizeof name);
    bool mode = data->GetAnalysisMode(nullptr, name) != nullptr;
    CString modeName = SafeText(name, 32);
    modeName.Replace("奖号", "玩法");
    add(CMD_CAP_ANALYSIS_MODE, "分析方式", 4, modeName, mode ? kChangedColours : kPlainColours);

    uint32_t machineBall = 0;
    config->GetLotteryValue(&machineBall, CFG_MACHINE_BALL);
    add(CMD_CAP_MACHINE_BALL, "机球设置", 5, MachineBallText(machineBall),
        machineBall ? kChangedColours : kPlainColours);

    // Starts at -1 because 0 is a real choice; a value left unwritten then shows as not set.
    int32_t test = -1;
    config->GetLotteryValue(&test, CFG_TEST_NUMBER);
    add(CMD_CAP_TEST_NUMBER, "试机号设置", 6,
        test == 0   ? "视为开奖号"
        : test == 1 ? "与开奖号互换"
                    : "（未设置）",
        test >= 0 ? kChangedColours : kPlainColours);

    DataRangeSetting range{};
    config->GetLotteryValue(&range, CFG_DATA_RANGE);
    bool severalPerDay = desc && desc->drawsPerDay >= 2;
    // Marked as changed by the same test that alters the text: a mode other than "all", or a
    // negative exclusion. A positive exclusion alone stays plain.
    add(CMD_CAP_DATA_RANGE, "奖号范围", 7, DataRangeText(range, severalPerDay),
        range.mode != RANGE_ALL || range.exclusion < 0 ? kChangedColours : kPlainColours);

    DataIntervalSetting interval{};
    config->GetLotteryValue(&interval, CFG_DATA_INTERVAL);
    add(CMD_CAP_DATA_INTERVAL, "奖号间隔", 8, DataIntervalText(interval, desc),
        interval.mode != INTERVAL_NONE ? kChangedColours : kPlainColours);

    // The colour follows the low word only, so pair bits left over under draw order do not mark
    // the row as changed.
    uint32_t order = uint32_t(config->GetValue(CFG_DATA_ORDER, nullptr, 0));
    add(CMD_CAP_DATA_ORDER, "排列方式", 9, DataOrderText(order),
        OrderOf(order) ? kChangedColours : kPlainColours);

    DrawFilterSetting filter{};
    config->GetValue(CFG_DRAW_FILTER, &filter, sizeof filter);
    add(CMD_CAP_DRAW_FILTER, "奖号筛选", 10, filter.enabled ? "已启用" : "未启用",
        filter.enabled ? kChangedColours : kPlainColours);

    int source = config->GetValue(CFG_DATA_SOURCE, nullptr, 0);
    add(CMD_CAP_DATA_SOURCE, "数据来源", 11, DataSourceName(source),
        source == 0 ? kPlainColours : kChangedColours);

    // Compared with the system value rather than a fixed number, so the row is marked only when
    // the user's count differs from that default.
    int periods = config->GetValue(CFG_HOT_PERIODS, nullptr, 0);
    CString periodText;
    periodText.Format("%d 期", periods);
    add(CMD_CAP_HOT_PERIODS, "热温冷期数", 12, periodText,
        periods != config->GetSystemValue(CFG_HOT_PERIODS, nullptr, 0) ? kChangedColours : kPlainColours);

    add(CMD_CAP_PRODUCT, "积数设置", 13, "（双击此处查看）", kPlainColours);
    add(CMD_CAP_PARTITIONS, "分区设置", 14, "（双击此处查看）", kPlainColours);

    FormulaModeSetting formula{};
    config->GetValue(CFG_FORMULA_MODE, &formula, sizeof formula);
    // For a mode outside 1 to 3 the text stays empty and the colours keep set = false, so the cell
    // uses the list's own. Mode 3 with counts 3, 2 and 1 reads "常[3] 变[2] 函[1]".
    CString formulaText;
    CellColours formulaColours;
    if (formula.mode == 1) {
        formulaText = "系统模式";
        formulaColours = kPlainColours;
    } else if (formula.mode == 2 || formula.mode == 3) {
        if (formula.mode == 2)
            formulaText = "旧版模式";
        else
            formulaText.Format("常[%d] 变[%d] 函[%d]", formula.constants, formula.variables,
                               formula.functions);
        formulaColours = {true, 0x0000FF, kDefaultColour};
    }
    add(CMD_CAP_FORMULA_MODE, "公式模式", 15, formulaText, formulaColours);
    return rows;
}

} // namespace zovcmd
