/*
 * Covers the two dialogs that choose which draws are used: SetDataRange for a range and SetDataDiv
 * for an interval. Most tests put a setting into the fake configuration, queue a script that works
 * the dialog's controls, run the command and compare the setting and the recorded calls
 * afterwards. Code in a script runs while the dialog is open, so values needed later are copied
 * into locals. The fixtures supply the history of draws, and the interval one also a number list
 * parser placed in the shared App() state.
 */
#include "components/commands/settings/RangeDlgs.h"
#include "components/commands/tests/CmdFixture.h"
#include "interfaces/IZovPubFunc.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <cstdlib>

namespace cmdtest {
namespace {

using zovcmd::CDataDivDlg;
using zovcmd::CDataRangeDlg;
using zovcmd::DataIntervalSetting;
using zovcmd::DataRangeSetting;

CComboBox* Combo(CDialog* dlg, int id) {
    return static_cast<CComboBox*>(dlg->GetDlgItem(id));
}
std::string ItemText(CDialog* dlg, int id, int item) {
    CString text;
    Combo(dlg, id)->GetLBText(item, text);
    return text.GetString();
}
// Sends the dialog the notice a combo box gives when its list opens: the control id in the low
// word, the code in the high word and the window handle as the other parameter.
void DropDown(CDialog* dlg, int id) {
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_DROPDOWN), LPARAM(Combo(dlg, id)->GetSafeHwnd()));
}

DataRangeSetting Range(BYTE mode, int start, int end, int back, int kept, int exclusion) {
    // Zeroed first, so that whatever the parameters do not cover is equal on both sides when
    // RangeCases compares whole structures with memcmp.
    DataRangeSetting s{};
    s.mode = mode;
    s.startIssue = start;
    s.endIssue = end;
    s.countBeforeEnd = back;
    s.keptCount = kept;
    s.exclusion = exclusion;
    return s;
}

// Twelve draws, issues 2024001 to 2024012. The tests count on this number: issue 2024004 is item 3
// of a full list, and a kept count of 13 is one too many.
class RangeFixture : public CmdFixture {
public:
    void SetUp() override {
        CmdFixture::SetUp();
        for (int issue = 2024001; issue <= 2024012; ++issue)
            host.drawData.draws.emplace_back(issue);
    }
    // Reads the setting back from the fake configuration, as the dialog left it.
    DataRangeSetting Stored() { return host.config.LotteryValue<DataRangeSetting>(CFG_DATA_RANGE); }
};

TEST_F(RangeFixture, RangeCases) {
    struct Row {
        const char* name;
        DataRangeSetting stored;
        // Works the controls before OK is clicked; an empty function confirms the dialog as it
        // opened.
        std::function<void(CDialog*)> act;
        const char* refusal; // the message shown first, or null
        bool storedAfter;
        DataRangeSetting expected;
    } rows[] = {
        {"issue range up to the latest issue stores -1", Range(3, 2024003, 2024010, -10, 0, 0),
         [](CDialog* d) {
             DropDown(d, CDataRangeDlg::IDC_START);
             Combo(d, CDataRangeDlg::IDC_END)->SetCurSel(12);
         },
         nullptr, true, Range(3, 2024003, -1, -10, 0, 0)},
        {"end before start in issues",
         Range(3, 2024010, 2024005, -10, 0, 0),
         [](CDialog*) {},
         "终止期号必须大于等于起始期号，请重新选择！",
         false,
         {}},
        {"end before start in sequence numbers",
         Range(3, -10, 5, -10, 0, 0),
         [](CDialog*) {},
         "终止序号必须大于等于起始序号，请重新选择！",
         false,
         {}},
        {"the older mode 5 reads as all draws with the exclusion on", Range(5, 2024001, -1, 0, 0, 20),
         [](CDialog*) {}, nullptr, true, Range(0, 2024001, -1, 0, 0, -20)},
        {"a kept count of 0 is 100", Range(4, 2024001, -1, 0, 50, 0),
         [](CDialog* d) { DialogDriver(d).SetText(CDataRangeDlg::IDC_KEPT_COUNT, "0"); }, nullptr, true,
         Range(4, 2024001, -1, 0, 100, 0)},
        {"a kept count above the draws is 100", Range(4, 2024001, -1, 0, 50, 0),
         [](CDialog* d) { DialogDriver(d).SetText(CDataRangeDlg::IDC_KEPT_COUNT, "13"); }, nullptr, true,
         Range(4, 2024001, -1, 0, 100, 0)},
        {"confirmed unchanged", Range(1, 2024001, -1, 0, 0, 3), [](CDialog*) {}, nullptr, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.config.PutLotteryValue(CFG_DATA_RANGE, row.stored);
        // Cleared after the setting is in place, so the record holds just the calls made by this
        // row's dialog.
        host.record.clear();
        prompts.clear();
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            SaveWindowPng(dlg, "DataRangeDlg.png");
            row.act(dlg);
            DialogDriver(dlg).Click(IDOK);
            // A refused OK leaves the dialog open with result -1; Cancel then ends it, or
            // RunCommand would not return.
            if (dlg->GetModalResult() == -1)
                DialogDriver(dlg).Click(IDCANCEL);
        });
        set.RunCommand("SetDataRange", 0);
        if (row.refusal) {
            ASSERT_FALSE(prompts.empty());
            EXPECT_EQ(std::string(prompts[0].text), row.refusal);
            EXPECT_EQ(std::string(prompts[0].caption), "错误提示");
            EXPECT_EQ(prompts[0].Icon(), MB_ICONERROR);
        }
        // Looks for the call that stores the range, 232, anywhere in the record, because other
        // calls may surround it.
        bool stored = std::find(host.record.begin(), host.record.end(), "cfg.SetLotteryValue(232)") !=
                      host.record.end();
        EXPECT_EQ(stored, row.storedAfter);
        if (row.storedAfter) {
            DataRangeSetting now = Stored();
            // Compares every byte, so a change to a field the row does not mention fails too. The
            // text after it prints the fields, as memcmp alone would not tell which one differs.
            EXPECT_EQ(std::memcmp(&now, &row.expected, sizeof now), 0)
                << "mode " << int(now.mode) << " start " << int(now.startIssue) << " end "
                << int(now.endIssue) << " back " << int(now.countBeforeEnd) << " kept " << int(now.keptCount)
                << " exclusion " << int(now.exclusion);
            EXPECT_EQ(host.record.back(), "host.S");
        } else if (row.refusal) {
            EXPECT_TRUE(host.record.empty());
        } else {
            EXPECT_EQ(host.record, (Record{"cfg.SetFlag(232,0)"})) << "the keep flag is written on every OK";
        }
    }
}

TEST_F(RangeFixture, TheLatestDayOnlyForSeveralDrawsADay) {
    for (int perDay : {0, 1, 84}) {
        SCOPED_TRACE(perDay);
        host.drawData.desc.drawsPerDay = BYTE(perDay);
        // Starts as true, so for 0 and 1 draws a day the test fails unless the script really found
        // the control hidden.
        bool shown = true;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            shown = dlg->GetDlgItem(CDataRangeDlg::IDC_DAY)->IsWindowVisible();
            DialogDriver(dlg).Click(IDCANCEL);
        });
        set.RunCommand("SetDataRange", 0);
        EXPECT_EQ(shown, perDay > 1);
    }
}

TEST_F(RangeFixture, NoDrawsClosesAtOnce) {
    // No script is queued here, so the command has to come back by itself, with result 1 and
    // without a call to the host.
    host.drawData.draws.clear();
    EXPECT_EQ(set.RunCommand("SetDataRange", 0), 1);
    EXPECT_TRUE(host.record.empty());
}

TEST_F(RangeFixture, FullListsInIssuesOrSequenceNumbers) {
    host.config.PutLotteryValue(CFG_DATA_RANGE, Range(3, 2024004, 2024009, 0, 0, 0));
    int startItems = 0, endItems = 0, startSel = -1, endSel = -1;
    std::string last, byNumberEnd;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        // Opening one list is enough to fill both: the start list then holds the 12 issues and the
        // end list one entry more, for the latest issue. The selections must stay on the stored
        // issues, 2024004 at item 3 and 2024009 at item 8.
        DropDown(dlg, CDataRangeDlg::IDC_END);
        startItems = Combo(dlg, CDataRangeDlg::IDC_START)->GetCount();
        endItems = Combo(dlg, CDataRangeDlg::IDC_END)->GetCount();
        startSel = Combo(dlg, CDataRangeDlg::IDC_START)->GetCurSel();
        endSel = Combo(dlg, CDataRangeDlg::IDC_END)->GetCurSel();
        last = ItemText(dlg, CDataRangeDlg::IDC_END, endItems - 1);
        static_cast<CButton*>(dlg->GetDlgItem(CDataRangeDlg::IDC_BY_NUMBER))->SetCheck(1);
        // Called by hand, because SetCheck changes the box without sending the click notice a user
        // would cause.
        static_cast<CDataRangeDlg*>(dlg)->ByNumberChanged();
        byNumberEnd = ItemText(dlg, CDataRangeDlg::IDC_END, 0);
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetDataRange", 0);
    EXPECT_EQ(startItems, 12);
    EXPECT_EQ(endItems, 13);
    EXPECT_EQ(startSel, 3);
    EXPECT_EQ(endSel, 8);
    EXPECT_EQ(last, "最新期号");
    EXPECT_EQ(byNumberEnd, "12") << "sequence numbers run to the draw count";
    // Sequence number 1 is stored as -1, the minus marking the kind of range, while the end is a
    // plain 12. Switching kinds thus selects all draws, not the numbers of the issues chosen
    // before. The unary + passes a plain value, since EXPECT_EQ takes its arguments by reference.
    EXPECT_EQ(+Stored().startIssue, -1);
    EXPECT_EQ(+Stored().endIssue, 12);
}

TEST_F(RangeFixture, OpeningTheListsKeepsTheLatestIssue) {
    host.config.PutLotteryValue(CFG_DATA_RANGE, Range(3, 2024004, -1, -100, 0, 0));
    std::string shown;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        // Filling the list must not move the selection from the latest issue to a numbered one:
        // the stored end would change from -1 and the range would no longer follow new draws.
        DropDown(dlg, CDataRangeDlg::IDC_END);
        shown = ItemText(dlg, CDataRangeDlg::IDC_END, Combo(dlg, CDataRangeDlg::IDC_END)->GetCurSel());
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetDataRange", 0);
    EXPECT_EQ(shown, "最新期号");
    EXPECT_EQ(host.record, (Record{"cfg.SetFlag(232,0)"})) << "an unchanged range is Cancel";
}

// ---- Interval ----

// The shared parser double, reading number lists: numbers separated by blanks or commas, ranges "a-b".
class PubFunc : public doubles::PubFuncDouble {
public:
    // Sets flags[v] to 1 for each number v in the text. "1,5,10-12" becomes "1 5 10-12" and sets
    // 1, 5, 10, 11 and 12. An empty text succeeds with no number set by the loop. The text is read
    // from a copy, so the caller's string keeps its commas. The flags array gets 100 entries, so
    // max has to stay below 100.
    BOOL ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        flags->SetSize(100);
        std::string s = text->GetString();
        for (char& c : s)
            if (c == ',')
                c = ' ';
        char* p = s.data();
        while (*p) {
            while (*p == ' ')
                ++p;
            if (!*p)
                break;
            char* end = nullptr;
            long a = std::strtol(p, &end, 10), b = a;
            // strtol leaves end at the start when it finds no number. Stopping here reports the
            // error and also keeps the loop from standing still on that character.
            if (end == p) {
                *error = "bad";
                return FALSE;
            }
            // A minus directly behind a number makes a range, whose upper end replaces b;
            // otherwise b equals a and the loop below sets one flag.
            if (*end == '-') {
                p = end + 1;
                b = std::strtol(p, &end, 10);
            }
            // For 40 with days up to 31 this gives the text "range", which IntervalCases expects
            // at the end of the dialog's own message.
            if (a < min || b > max) {
                *error = "range";
                return FALSE;
            }
            for (long v = a; v <= b; ++v)
                flags->SetAt(int(v), 1);
            p = end;
        }
        return TRUE;
    }
};

// Twenty draws, issues 1 to 20, which is the 20 named in the refusal of an interval of 21. The
// parser is a member, lent to the shared App() for the length of one test.
class IntervalFixture : public CmdFixture {
public:
    void SetUp() override {
        CmdFixture::SetUp();
        for (int issue = 1; issue <= 20; ++issue)
            host.drawData.draws.emplace_back(issue);
        App().pubFunc = &pubFunc;
    }
    void TearDown() override {
        // Cleared before the base is torn down and the parser destroyed, so the shared state keeps
        // no pointer to it.
        App().pubFunc = nullptr;
        CmdFixture::TearDown();
    }
    // 84 draws a day, five minutes apart from 09:05.
    void EightyFourADay() {
        LotteryDescription& d = host.drawData.desc;
        d.drawsPerDay = 84;
        d.minutesBetween = 5;
        for (int k = 0; k < 84; ++k) {
            int minutes = 9 * 60 + 5 + 5 * k;
            // Times are stored as hours * 100 + minutes: k = 0 is 545 minutes, giving 905, and k =
            // 11 is 600 minutes, giving 1000. The last, k = 83, is 960 minutes, or 1600.
            d.drawTimes[k] = uint16_t(minutes / 60 * 100 + minutes % 60);
        }
    }
    DataIntervalSetting Stored() { return host.config.LotteryValue<DataIntervalSetting>(CFG_DATA_INTERVAL); }
    PubFunc pubFunc;
};

TEST_F(IntervalFixture, DurationsOfSeveralDrawsADay) {
    // Has to run before the command, since the dialog builds its lists from the description of the
    // lottery.
    EightyFourADay();
    int count = 0;
    std::string first, last, start, draw;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        SaveWindowPng(dlg, "DataDivDlg.png");
        count = Combo(dlg, CDataDivDlg::IDC_DURATION)->GetCount();
        first = ItemText(dlg, CDataDivDlg::IDC_DURATION, 0);
        last = ItemText(dlg, CDataDivDlg::IDC_DURATION, count - 1);
        start = ItemText(dlg, CDataDivDlg::IDC_START_TIME, 0);
        draw = ItemText(dlg, CDataDivDlg::IDC_DRAWS, 1);
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetDataDiv", 0);
    // From 10 to 210 minutes in steps of 5, the time between draws: (210 - 10) / 5 + 1 = 41
    // entries.
    EXPECT_EQ(count, 41);
    EXPECT_EQ(first, "10分钟");
    EXPECT_EQ(last, "3小时30分钟");
    EXPECT_EQ(start, "09:05") << "an unset duration starts at the day's first draw";
    EXPECT_EQ(draw, "第 2次开奖时间：  09:10");
    EXPECT_EQ(+Stored().durationMinutes, 10) << "the filled-in duration is a change";
}

TEST_F(IntervalFixture, DailyControlsOnlyForSeveralDrawsADay) {
    for (int perDay : {0, 1}) {
        SCOPED_TRACE(perDay);
        host.drawData.desc.drawsPerDay = BYTE(perDay);
        host.drawData.desc.drawDays = 0x40 | 0x10 | 0x04; // Monday, Wednesday, Friday
        DataIntervalSetting s{};
        s.mode = zovcmd::INTERVAL_BY_CALENDAR;
        host.config.PutLotteryValue(CFG_DATA_INTERVAL, s);
        // Each starts at the value that fails the checks below, so a script that never ran cannot
        // pass.
        bool dailyShown = true, mondayOn = false, sundayOn = true;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            dailyShown = dlg->GetDlgItem(CDataDivDlg::IDC_DRAW_OF_DAY)->IsWindowVisible() ||
                         dlg->GetDlgItem(CDataDivDlg::IDC_DURATION)->IsWindowVisible();
            // The boxes are indexed from Sunday: 0 is Sunday, which has no draw here, and 1 is
            // Monday, which has one.
            mondayOn = dlg->GetDlgItem(CDataDivDlg::kWeekdayBoxes[1])->IsWindowEnabled();
            sundayOn = dlg->GetDlgItem(CDataDivDlg::kWeekdayBoxes[0])->IsWindowEnabled();
            DialogDriver(dlg).Click(IDCANCEL);
        });
        set.RunCommand("SetDataDiv", 0);
        EXPECT_FALSE(dailyShown) << "one draw a day has no draws of the day to choose";
        EXPECT_TRUE(mondayOn && !sundayOn) << "the weekday boxes follow the draw days";
    }
}

TEST_F(IntervalFixture, IntervalCases) {
    auto setting = [](BYTE mode, BYTE issueKind, BYTE calendarKind, int n) {
        DataIntervalSetting s{};
        s.mode = mode;
        s.issueKind = issueKind;
        s.calendarKind = calendarKind;
        s.interval = n;
        s.divisor = 3;
        s.remainder = 2;
        return s;
    };
    struct Row {
        const char* name;
        DataIntervalSetting stored;
        std::function<void(CDialog*)> act;
        const char* refusal;
        // The row that stores must stay last, because the checks after the loop read the setting
        // and the record it leaves. An interval of 21 is just beyond the 20 draws. The rows for
        // tails and weekdays are refused as they open, since the zeroed setting has no digit or
        // day chosen.
        bool storedAfter;
    } rows[] = {
        {"unchanged", setting(1, 0, 0, 5), [](CDialog*) {}, nullptr, false},
        {"interval beyond the draws", setting(1, 0, 0, 5),
         [](CDialog* d) { DialogDriver(d).SetText(CDataDivDlg::IDC_INTERVAL, "21"); },
         "间隔期数必须在1到开奖总期数（20）之间！", false},
        {"tails without a digit", setting(2, 0, 0, 1), [](CDialog*) {}, "请选择期号尾数值！", false},
        {"weekdays without a day", setting(3, 0, 0, 1), [](CDialog*) {}, "请选择每周的星期几！", false},
        {"days of the month that do not parse", setting(3, 0, 1, 1),
         [](CDialog* d) { DialogDriver(d).SetText(CDataDivDlg::IDC_DAYS, "40"); },
         "输入的每月的日期有错误：range", false},
        {"days of the month", setting(3, 0, 1, 1),
         [](CDialog* d) { DialogDriver(d).SetText(CDataDivDlg::IDC_DAYS, "1,5,10-12"); }, nullptr, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.config.PutLotteryValue(CFG_DATA_INTERVAL, row.stored);
        host.record.clear();
        prompts.clear();
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            row.act(dlg);
            DialogDriver(dlg).Click(IDOK);
            if (dlg->GetModalResult() == -1)
                DialogDriver(dlg).Click(IDCANCEL);
        });
        set.RunCommand("SetDataDiv", 0);
        if (row.refusal) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(std::string(prompts[0].text), row.refusal);
            EXPECT_EQ(std::string(prompts[0].caption), "提示信息");
        }
        // An unchanged OK makes no call at all here, unlike the range dialog, which writes its
        // keep flag each time.
        EXPECT_EQ(!host.record.empty(), row.storedAfter);
    }
    DataIntervalSetting now = Stored();
    std::string days;
    // dialogState counts days from 0, so day 10 is entry 9. The days are kept twice: as these
    // flags and as the text typed, which monthDays returns with its commas and range.
    for (int day = 1; day <= 31; ++day)
        if (now.dialogState[day - 1])
            days += std::to_string(day) + " ";
    EXPECT_EQ(days, "1 5 10 11 12 ");
    EXPECT_EQ(std::string(now.monthDays), "1,5,10-12");
    // The order matters: the setting is stored before the data is reloaded, and the host is told
    // last.
    EXPECT_EQ(host.record, (Record{"cfg.SetFlag(233,0)", "cfg.SetLotteryValue(233)", "data.Reload(0x2)",
                                   "host.D", "host.S"}));
}

TEST_F(IntervalFixture, RemainderFollowsTheDivisor) {
    DataIntervalSetting s{};
    s.mode = zovcmd::INTERVAL_BY_ISSUE;
    s.issueKind = 1;
    s.divisor = 3;
    s.remainder = 2;
    host.config.PutLotteryValue(CFG_DATA_INTERVAL, s);
    int shown = -1, items = 0, after = -1;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        shown = Combo(dlg, CDataDivDlg::IDC_REMAINDERS)->GetCurSel();
        // Item 2 of the divisors is 4. SetCurSel sends no notice to the dialog, so the
        // CBN_SELCHANGE that follows has to be sent by hand for the remainders to be rebuilt.
        Combo(dlg, CDataDivDlg::IDC_DIVISOR)->SetCurSel(2);
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CDataDivDlg::IDC_DIVISOR, CBN_SELCHANGE),
                         LPARAM(Combo(dlg, CDataDivDlg::IDC_DIVISOR)->GetSafeHwnd()));
        // Divisor 4 allows the remainders 0 to 3, four items. The selection goes back to 0 even
        // though the old remainder 2 would still be possible, and OK stores that 0.
        items = Combo(dlg, CDataDivDlg::IDC_REMAINDERS)->GetCount();
        after = Combo(dlg, CDataDivDlg::IDC_REMAINDERS)->GetCurSel();
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetDataDiv", 0);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(items, 4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Stored().divisor, 4);
    EXPECT_EQ(Stored().remainder, 0);
}

} // namespace
} // namespace cmdtest
