/*
 * Drives the draw list dialog and its entry dialogs with simulated input, then compares what the
 * list shows with what the data manager holds. The fixture based tests open a lottery on a real
 * database, while the two at the end feed hand-made draws to the dialog and log its calls. A modal
 * dialog blocks its caller, so the script that operates it is queued first and the command or
 * click that opens it comes second. Scripts nest: the list's script queues one for the entry
 * dialog just before clicking Add or Modify. What a script sees goes into locals of the test,
 * which are checked once the dialog has closed.
 */
#include "components/commands/drawentry/Draw3DDlg.h"
#include "components/commands/drawentry/DrawBallDlg.h"
#include "components/commands/drawentry/DrawCardDlg.h"
#include "components/commands/drawentry/DrawDigitDlg.h"
#include "components/commands/drawentry/DrawListDlg.h"
#include "components/commands/tests/CmdFixture.h"
#include "components/commands/tests/DrawTestZone.h"
#include "datamgr/DataMan.h"
#include "platform/Input.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include <cstdlib>

namespace cmdtest {
namespace {

using zovcmd::CBallDrawDlg;
using zovcmd::CCardDrawDlg;
using zovcmd::CDigitDrawDlg;
using zovcmd::CDrawListDlg;
using zovcmd::CThreeDigitDrawDlg;

// A configuration whose system setting UpdateDate a test sets.
class DatedConfig : public Config {
public:
    using Config::Config;
    // Returns 0 and leaves the output untouched while no date is set, so a test that never sets
    // updateDate runs without a shipped history.
    int GetUpdateDate(char* out) override {
        if (updateDate.empty() || !out)
            return 0;
        // The caller's buffer must hold 128 bytes; longer text is cut and still terminated.
        std::snprintf(out, 128, "%s", updateDate.c_str());
        return 1;
    }
    // Year, month and day as eight digits, for example 20240102.
    std::string updateDate;
};

// The host double, with the real data manager on the shipped descriptions and a database in
// a temporary suite folder.
class SuiteHost : public Host {
public:
    // The result travels as void*, so each pointer is converted to its interface type first; a
    // cast back from void* is only valid to that same type.
    void* GetInterface(int service) override {
        if (service == HOST_SVC_CONFIG)
            return static_cast<IConfig*>(&dated);
        if (service == HOST_SVC_DRAWDATA)
            return dm ? dm->GetDrawData() : nullptr;
        if (service == HOST_SVC_DATAMAN && dm)
            return static_cast<IDataMan*>(dm);
        return Host::GetInterface(service);
    }
    // The record belongs to the Host base, which is constructed before this member and can
    // therefore be passed to it here.
    DatedConfig dated{record};
    // Not owned; the fixture holds the manager and sets this pointer before initializing it.
    datamgr::CDataMan* dm = nullptr;
};

// A data manager double that records the edits and accepts or refuses them all.
class EditRecorder : public DataMan {
public:
    using DataMan::DataMan;
    // Logs the issue and the two packed values only; the time and the lottery id are left out of
    // the expected text.
    int AddDraw(uint64_t, int issue, int value1, int value2, int) override {
        record.push_back("dm.AddDraw(" + std::to_string(issue) + "," + std::to_string(value1) + "," +
                         std::to_string(value2) + ")");
        return accept;
    }
    int EndDrawEdit(int, BOOL changed) override {
        record.push_back("dm.EndDrawEdit(" + std::to_string(changed) + ")");
        return 1;
    }
    // Returned unchanged by AddDraw. The default 0 is a refusal, as a successful add gives a
    // nonzero result.
    int accept = 0;
};

CBaseListCtrl* List(CDialog* dlg) {
    // The cast is unchecked, so these helpers may only be given the draw list dialog, not an entry
    // dialog.
    return static_cast<CBaseListCtrl*>(dlg->GetDlgItem(CDrawListDlg::IDC_LIST));
}
// Column 0 is the serial number and column 1 the date. From column 3 on the meaning depends on the
// lottery: for 3D it is machine, ball set, test number and drawn number, for PL3 column 3 holds
// the drawn digits.
std::string Cell(CDialog* dlg, int row, int column) {
    return std::string(List(dlg)->GetItemText(row, column));
}
int Rows(CDialog* dlg) {
    return List(dlg)->GetItemCount();
}
void Select(CDialog* dlg, int row) {
    List(dlg)->SetSelectionMark(row);
}

// Members are destroyed in reverse order, and the declarations rely on it: the command set goes
// before the buffer and the manager, the manager before the host it was initialized with, and the
// database before its temporary folder. The time zone comes first so that it covers all the
// others.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        App().ResetHooks();
        // The shipped descriptions are read from the folder named by SUITE_DIR. Without it the
        // fatal assertion ends SetUp and the test body is not run.
        const char* suite = std::getenv("SUITE_DIR");
        ASSERT_NE(suite, nullptr);
        datamgr::CDataMan::Options options;
        options.descriptionFile = std::string(suite) + "/Data/Lottery.ini";
        options.databaseFile = folder.Join("ZovDraw.db");
        dm = std::make_unique<datamgr::CDataMan>(options);
        // Set before Initialize, so that the host can already hand out the manager while it is
        // being initialized.
        host.dm = dm.get();
        ASSERT_EQ(dm->Initialize(&host), 1);
        // Answers yes to every question without a queued answer, which is what lets the deletions
        // below go through.
        answers.SetFallback(IDYES);
    }
    // App() is global while the objects of this fixture die right after TearDown, so its pointers
    // are cleared to keep the next test from reaching them.
    void TearDown() override {
        App().host = nullptr;
        App().config = nullptr;
        App().drawData = nullptr;
        App().dataMan = nullptr;
        App().ResetHooks();
    }
    // May be called again within a test to switch lotteries: each call makes a fresh zeroed buffer
    // and initializes the command set on it. The record is cleared last, so later expectations
    // hold only what the test itself causes.
    void Open(uint32_t id) {
        int status = -1;
        ASSERT_EQ(dm->OpenLottery(int(id), &status), 1);
        buffer = std::make_unique<LotteryInfo>();
        std::memset(buffer.get(), 0, sizeof(LotteryInfo));
        set.Initialize(&host, buffer.get());
        host.record.clear();
    }
    // Runs InputData with script driving the draw list; the list is then closed by Escape.
    void RunDrawList(const std::function<void(CDialog*, DialogDriver&)>& script) {
        // Capturing by reference is enough here, because RunCommand below does not return before
        // the script has run and the list is closed.
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            DialogDriver d(dlg);
            // Lets messages run until a window has the focus, so that the script does not start on
            // a dialog still being set up.
            d.RunUntil([] { return CWnd::GetFocus() != nullptr; });
            script(dlg, d);
            // Ends the modal loop; without it RunCommand would not return.
            d.PressKey(VK_ESCAPE, CDrawListDlg::IDC_LIST);
        });
        EXPECT_EQ(set.RunCommand("InputData", 0), 1);
    }
    // The next entry dialog gets fields filled by fill and is confirmed.
    static void NextEntry(const std::function<void(CDialog*, DialogDriver&)>& fill) {
        // fill is copied, since NextEntry returns before the dialog opens. Anything fill itself
        // refers to must live until that dialog is closed.
        DialogDriver::OnNextModal([fill](CDialog* dlg) {
            DialogDriver d(dlg);
            d.RunUntil([] { return CWnd::GetFocus() != nullptr; });
            fill(dlg, d);
            d.Click(IDOK);
            // An entry that OK did not accept leaves the dialog open. Cancelling it ends the modal
            // loop, so the test fails on its own checks instead of hanging.
            if (static_cast<CDialog*>(dlg)->GetModalResult() != IDOK)
                dlg->EndDialog(IDCANCEL);
        });
    }
    // Prompts pile up over the whole test, so this is the newest one, not necessarily one raised
    // by the latest click.
    std::string LastPrompt() const {
        return answers.Shown().empty() ? std::string() : std::string(answers.Shown().back().text);
    }
    IDrawData& Data() { return *dm->GetDrawData(); }
    // Gives the drawn number as an integer, so leading zeros are lost: 045 reads back as 45.
    int Stored(int index) { return Data().GetDrawValue(index, DRAW_VIEW_LOTTERY); }

    FixedZone zone;
    CTempSuiteFolder folder;
    SuiteHost host;
    std::unique_ptr<datamgr::CDataMan> dm;
    std::unique_ptr<LotteryInfo> buffer;
    zovcmd::CCommandSet set;
    PromptAnswerer answers;
};

// In the stored bytes of a 3D draw, 0 to 2 are the drawn digits, 3 the machine, 4 the ball set and
// 5 to 7 the test number. A digit is at most 9, so a larger byte at 5 marks a test number that was
// not entered.
TEST_F(DrawListTest, ThreeDigitDrawWithoutTestNumberKeepsMachineAndBall) {
    Open(LOTTERY_FC3D);
    bool okWithoutTest = false;
    RunDrawList([&](CDialog* list, DialogDriver& d) {
        // The proposed machine 1 and ball set 1, no test number, the drawn number typed last.
        NextEntry([&](CDialog* dlg, DialogDriver& e) {
            e.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "123");
            // Read after the drawn number is typed and before NextEntry clicks OK, when the button
            // state still reflects the input.
            okWithoutTest = dlg->GetDlgItem(IDOK)->IsWindowEnabled();
        });
        d.Click(CDrawListDlg::IDC_ADD);
        // A failed assertion leaves only this script; RunDrawList still sends Escape afterwards
        // and the dialog closes.
        ASSERT_EQ(Rows(list), 1);
        EXPECT_EQ(Cell(list, 0, 3), "1");
        EXPECT_EQ(Cell(list, 0, 4), "1");
        EXPECT_EQ(Cell(list, 0, 5), "");
    });
    EXPECT_TRUE(okWithoutTest) << "OK follows the drawn number as well as the issue";
    ASSERT_EQ(Data().GetDrawCount(DRAW_VIEW_LOTTERY), 1);
    const uint8_t* n = Data().GetDraw(0, DRAW_VIEW_LOTTERY)->GetNumbers();
    EXPECT_EQ(n[3], 1) << "machine as entered";
    EXPECT_EQ(n[4], 1) << "ball set as entered";
    EXPECT_GT(n[5], 9) << "no test number means none";
    EXPECT_EQ(Stored(0), 123);
}

// Takes one history through its states: a complete draw, a draw with only a test number, an add
// refused because of it, its completion, and a second test-only draw that is deleted. A test-only
// draw is a row of the list but not part of the draw count, and is found at the index just past
// the complete draws.
TEST_F(DrawListTest, ThreeDigitGameFromAnEmptyHistory) {
    Open(LOTTERY_FC3D);
    const CTime now = CTime::GetCurrentTime();
    std::string proposedYear, proposedSequence, proposedNext;
    RunDrawList([&](CDialog* list, DialogDriver& d) {
        EXPECT_EQ(Rows(list), 0);
        EXPECT_FALSE(list->GetDlgItem(CDrawListDlg::IDC_MODIFY)->IsWindowEnabled());
        EXPECT_FALSE(list->GetDlgItem(CDrawListDlg::IDC_SHOW_ALL)->IsWindowVisible())
            << "the history is not cut";
        NextEntry([&](CDialog* dlg, DialogDriver& e) {
            proposedYear = e.Text(CThreeDigitDrawDlg::IDC_YEAR);
            proposedSequence = e.Text(CThreeDigitDrawDlg::IDC_SEQUENCE);
            e.SetText(CThreeDigitDrawDlg::IDC_TEST, "345");
            e.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "045");
            (void)dlg;
        });
        d.Click(CDrawListDlg::IDC_ADD);
        ASSERT_EQ(Rows(list), 1) << "the first draw of an empty history is stored";
        EXPECT_EQ(Cell(list, 0, 6), "045");

        NextEntry([&](CDialog*, DialogDriver& e) {
            proposedNext = e.Text(CThreeDigitDrawDlg::IDC_SEQUENCE);
            e.SetText(CThreeDigitDrawDlg::IDC_TEST, "678");
        });
        d.Click(CDrawListDlg::IDC_ADD);
        ASSERT_EQ(Rows(list), 2);
        EXPECT_EQ(Cell(list, 1, 5), "678");
        EXPECT_EQ(Cell(list, 1, 6), "未输入");
        EXPECT_NE(Data().GetSpecialDraw(2), nullptr) << "stored as the day's test-only draw";

        // No entry script is queued, because this add is expected to stop at the prompt: row 1
        // still lacks its drawn number.
        d.Click(CDrawListDlg::IDC_ADD);
        EXPECT_EQ(LastPrompt(), "必须输入最后一期的开奖号后才能添加新的开奖信息！");
        EXPECT_EQ(Rows(list), 2);

        Select(list, 1);
        // Filling in the drawn number turns the test-only row into a complete draw, which is what
        // allows the next add.
        NextEntry([](CDialog*, DialogDriver& e) { e.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "912"); });
        d.Click(CDrawListDlg::IDC_MODIFY);
        EXPECT_EQ(Cell(list, 1, 6), "912");

        NextEntry([](CDialog*, DialogDriver& e) { e.SetText(CThreeDigitDrawDlg::IDC_TEST, "111"); });
        d.Click(CDrawListDlg::IDC_ADD);
        ASSERT_EQ(Rows(list), 3);
        SaveWindowPng(list, "DrawListDlg.png");
        // Two complete draws are stored, so the test-only row has index 2. The question is
        // answered by the fallback yes.
        d.Click(CDrawListDlg::IDC_DELETE);
        EXPECT_EQ(Rows(list), 2) << "the test-only row is deleted at index = draw count";
        EXPECT_EQ(Data().GetSpecialDraw(2), nullptr);
    });
    EXPECT_EQ(proposedYear, std::to_string(now.GetYear()));
    EXPECT_EQ(proposedSequence, "001");
    // Sequence numbers restart each year. If the first draw falls on 31 December, the day after is
    // in the next year and the proposal is 001 again instead of 002. Adding 86400 seconds is
    // exactly one day because the fixed zone has no daylight saving.
    const bool sameYear = CTime(now.GetTime() + 86400).GetYear() == now.GetYear();
    EXPECT_EQ(proposedNext, sameYear ? "002" : "001") << "the day after the first draw";
    ASSERT_EQ(Data().GetDrawCount(DRAW_VIEW_LOTTERY), 2);
    EXPECT_EQ(Stored(0), 45);
    EXPECT_EQ(Stored(1), 912);
    EXPECT_EQ(Data().GetDraw(1, DRAW_VIEW_LOTTERY)->GetNumbers()[3], 1) << "machine 1 as proposed";
    // Several edits lead to a single announcement, made when the list closes.
    EXPECT_EQ(host.record, (Record{"host.D"})) << "Escape after changes reloads and announces";
}

TEST_F(DrawListTest, ShippedHistoryDeleteAndDigitEntries) {
    Open(LOTTERY_PL3);
    const int id = int(LOTTERY_PL3);
    // The first argument packs the time as two digits each of year, month, day, hour and minute:
    // 2401012030 is 1 January 2024, 20:30.
    ASSERT_NE(dm->AddDraw(2401012030, 2024001, 123, 0, id), 0);
    ASSERT_NE(dm->AddDraw(2401022030, 2024002, 456, 0, id), 0);
    ASSERT_NE(dm->AddDraw(2401032030, 2024003, 789, 0, id), 0);
    // Splits the three draws: those of 1 and 2 January count as shipped and are protected, the one
    // of 3 January may be edited.
    host.dated.updateDate = "20240102";
    std::string proposedIssue;
    RunDrawList([&](CDialog* list, DialogDriver& d) {
        ASSERT_EQ(Rows(list), 3);
        EXPECT_EQ(Cell(list, 2, 1), "2024年01月03日");
        EXPECT_EQ(Cell(list, 2, 3), "789");
        struct Row {
            const char* name;
            int row;
            UINT button;
            const char* message;
            const char* caption;
        } refusals[] = {
            {"change of shipped history", 0, CDrawListDlg::IDC_MODIFY, "对不起，您不能修改原始数据信息",
             "修改错误"},
            {"delete of a row before the last", 1, CDrawListDlg::IDC_DELETE,
             "对不起，您只能删除最后一个开奖信息", "删除错误"},
        };
        for (const Row& r : refusals) {
            SCOPED_TRACE(r.name);
            Select(list, r.row);
            d.Click(int(r.button));
            ASSERT_FALSE(answers.Shown().empty());
            EXPECT_EQ(LastPrompt(), r.message);
            EXPECT_EQ(std::string(answers.Shown().back().caption), r.caption);
            EXPECT_EQ(answers.Shown().back().Icon(), MB_ICONERROR);
        }
        // Row 2 is both the last row and dated after UpdateDate, so neither refusal applies.
        Select(list, 2);
        d.Click(CDrawListDlg::IDC_DELETE);
        EXPECT_EQ(LastPrompt(), "确实要删除该开奖信息么？");
        EXPECT_EQ(Rows(list), 2) << "the draw after UpdateDate is deleted";
        // The last row is now the draw of 2 January. Its date equals UpdateDate, which shows that
        // the boundary day itself is protected.
        d.Click(CDrawListDlg::IDC_DELETE);
        EXPECT_EQ(LastPrompt(), "对不起，您不能删除原始数据信息");
        EXPECT_EQ(Rows(list), 2);

        NextEntry([&](CDialog*, DialogDriver& e) {
            // Read before anything is typed. The proposal follows the last remaining draw, so the
            // deleted issue 2024003 is offered again.
            proposedIssue = e.Text(CDigitDrawDlg::IDC_ISSUE);
            e.SetText(CDigitDrawDlg::IDC_DIGITS, "707");
        });
        d.Click(CDrawListDlg::IDC_ADD);
        ASSERT_EQ(Rows(list), 3);
        // Serial numbers are padded with spaces to six characters.
        EXPECT_EQ(Cell(list, 2, 0), "     3");
        EXPECT_EQ(Cell(list, 2, 1), "2024年01月03日");

        Select(list, 2);
        NextEntry([](CDialog*, DialogDriver& e) { e.SetText(CDigitDrawDlg::IDC_DIGITS, "708"); });
        d.Click(CDrawListDlg::IDC_MODIFY);
        EXPECT_EQ(Cell(list, 2, 3), "708");
    });
    EXPECT_EQ(proposedIssue, "2024003");
    ASSERT_EQ(Data().GetDrawCount(DRAW_VIEW_LOTTERY), 3);
    EXPECT_EQ(Stored(2), 708);
    EXPECT_EQ(Data().GetDraw(2, DRAW_VIEW_LOTTERY)->GetTime(), 2030) << "the lottery's draw time of day";
}

TEST_F(DrawListTest, DoubleColourBallRoundTrip) {
    Open(LOTTERY_SSQ);
    // Each value packs four balls of two digits, with the leading zero lost in the integer:
    // 1020304 is 01 02 03 04, and 5060700 is 05 06 07 followed by 00 for the empty third group.
    ASSERT_NE(dm->AddDraw(2401022115, 2024001, 1020304, 5060700, int(LOTTERY_SSQ)), 0);
    RunDrawList([&](CDialog* list, DialogDriver& d) {
        NextEntry([](CDialog*, DialogDriver& e) {
            // Typed in descending order on purpose; the list and the database must hold the balls
            // ascending.
            e.SetText(CBallDrawDlg::IDC_GROUP1, "31 25 19 12 07 03");
            e.SetText(CBallDrawDlg::IDC_GROUP2, "08");
        });
        d.Click(CDrawListDlg::IDC_ADD);
        ASSERT_EQ(Rows(list), 2);
        EXPECT_EQ(Cell(list, 1, 1), "2024年01月04日") << "Tuesday to Thursday";
        EXPECT_EQ(Cell(list, 1, 3), "03 07 12 19 25 31");
        EXPECT_EQ(Cell(list, 1, 4), "08");
        EXPECT_EQ(Cell(list, 1, 5), "");
        // The view pads a cell by a few pixels on either side; the text must fit within.
        constexpr int kPadding = 8;
        for (int column = 0; column < 6; ++column)
            EXPECT_GE(List(list)->GetColumnWidth(column),
                      List(list)->GetStringWidth(Cell(list, 1, column).c_str()) + kPadding)
                << "column " << column << " shows its text whole";

        Select(list, 1);
        // The third group may stay empty when the draw is added and be filled in later; a single
        // digit is padded to 05.
        NextEntry([](CDialog*, DialogDriver& e) { e.SetText(CBallDrawDlg::IDC_GROUP3, "5"); });
        d.Click(CDrawListDlg::IDC_MODIFY);
        EXPECT_EQ(Cell(list, 1, 5), "05");
    });
    // The text joins all groups at two digits a ball: six balls, then 08, then 05, sixteen
    // characters in all.
    EXPECT_EQ(std::string(Data().GetDrawText(1, DRAW_VIEW_LOTTERY, 1, 0)), "0307121925310805");
    EXPECT_EQ(Data().GetDraw(1, DRAW_VIEW_LOTTERY)->GetIssue(), 2024002);
}

TEST_F(DrawListTest, FirstDrawOfEveryShippedLottery) {
    using Fill = std::function<void(DialogDriver&)>;
    // fill types only what the dialog does not propose, and numbers lists the leading bytes
    // expected in the stored draw.
    struct Row {
        const char* name;
        uint32_t id;
        Fill fill;
        std::vector<int> numbers;
    } rows[] = {
        {"福彩3D",
         LOTTERY_FC3D,
         [](DialogDriver& e) {
             // The expected 1, 1 between the drawn digits and the test number are the proposed
             // machine and ball set, which are not typed here.
             e.SetText(CThreeDigitDrawDlg::IDC_TEST, "345");
             e.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "123");
         },
         {1, 2, 3, 1, 1, 3, 4, 5}},
        {"排列三",
         LOTTERY_PL3,
         [](DialogDriver& e) { e.SetText(CDigitDrawDlg::IDC_DIGITS, "123"); },
         {1, 2, 3}},
        {"排列五",
         LOTTERY_PL5,
         [](DialogDriver& e) { e.SetText(CDigitDrawDlg::IDC_DIGITS, "12345"); },
         {1, 2, 3, 4, 5}},
        {"七星彩",
         LOTTERY_QXC,
         [](DialogDriver& e) {
             e.SetText(CDigitDrawDlg::IDC_DIGITS, "123456");
             // The seventh number has its own field and may exceed 9, so 14 is stored as one byte.
             e.SetText(CDigitDrawDlg::IDC_SECOND, "14");
         },
         {1, 2, 3, 4, 5, 6, 14}},
        {"双色球",
         LOTTERY_SSQ,
         [](DialogDriver& e) {
             e.SetText(CBallDrawDlg::IDC_GROUP1, "06 05 04 03 02 01");
             e.SetText(CBallDrawDlg::IDC_GROUP2, "07");
         },
         {1, 2, 3, 4, 5, 6, 7, 0}},
        {"大乐透",
         LOTTERY_DLT,
         [](DialogDriver& e) {
             e.SetText(CBallDrawDlg::IDC_GROUP1, "01 02 03 04 35");
             // Each group is sorted on its own: 12 06 becomes 6, 12 and stays behind the 35 of the
             // first group.
             e.SetText(CBallDrawDlg::IDC_GROUP2, "12 06");
         },
         {1, 2, 3, 4, 35, 6, 12}},
        {"七乐彩",
         LOTTERY_QLC,
         [](DialogDriver& e) {
             e.SetText(CBallDrawDlg::IDC_GROUP1, "01 02 03 04 05 06 30");
             // The 08 stays last although it is smaller than 30, because it belongs to the second
             // group.
             e.SetText(CBallDrawDlg::IDC_GROUP2, "08");
         },
         {1, 2, 3, 4, 5, 6, 30, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All lotteries share one manager and one database, so the count of 1 below also shows
        // that the draws of earlier rows are kept apart.
        Open(row.id);
        int rowsAfter = 0;
        RunDrawList([&](CDialog* list, DialogDriver& d) {
            NextEntry([&](CDialog*, DialogDriver& e) { row.fill(e); });
            d.Click(CDrawListDlg::IDC_ADD);
            rowsAfter = Rows(list);
        });
        EXPECT_EQ(rowsAfter, 1) << "an empty history takes its first draw";
        ASSERT_EQ(Data().GetDrawCount(DRAW_VIEW_LOTTERY), 1);
        const uint8_t* n = Data().GetDraw(0, DRAW_VIEW_LOTTERY)->GetNumbers();
        // Compares only as many bytes as the row lists; what follows them is not checked.
        EXPECT_EQ(std::vector<int>(n, n + row.numbers.size()), row.numbers);
        EXPECT_EQ(host.record, (Record{"host.D"}));
    }
}

// Uses a description filled in by hand and a manager that refuses the add. The list must keep its
// single row, report the error and close as if nothing had been edited.
TEST_F(CmdFixture, DrawListRefusedAddIsAFatalErrorAndNothingChanges) {
    LotteryDescription& d = host.drawData.desc;
    std::memset(&d, 0, sizeof d);
    d.id = 0x14000300;
    d.drawsPerDay = 2;
    d.drawTimes[0] = 1000;
    d.drawTimes[1] = 2200;
    d.groupCount = 1;
    d.groups[0].count = 3;
    d.groups[0].lowest = 1;
    d.groups[0].highest = 13;
    // One existing draw gives the entry dialog an issue to continue from: 9000001 leads to 9000002
    // in the expected call.
    host.drawData.draws.emplace_back(9000001);
    // Logs into the host's record, so calls from both doubles would appear in one sequence.
    EditRecorder recorder(host.record);
    CDrawListDlg::Layout layout = CDrawListDlg::Layout::None;
    bool stillOneRow = false;
    DialogDriver::OnNextModal([&](CDialog* list) {
        DialogDriver l(list);
        layout = static_cast<CDrawListDlg*>(list)->GetLayout();
        // Queued from within the list's script, since the outer script has already been taken by
        // the list dialog itself.
        DialogDriver::OnNextModal([](CDialog* dlg) {
            DialogDriver e(dlg);
            // The cards become 1, 2 and 13, packed at two digits each with an empty fourth place:
            // 01 02 13 00, logged as 1021300.
            e.SetText(CCardDrawDlg::IDC_CARDS, "A2K");
            e.Click(IDOK);
        });
        l.Click(CDrawListDlg::IDC_ADD);
        stillOneRow = Rows(list) == 1;
        l.Click(IDOK);
    });
    struct DataManHost : Host {
        IDataMan* dm = nullptr;
        void* GetInterface(int s) override { return s == HOST_SVC_DATAMAN ? dm : Host::GetInterface(s); }
    };
    DataManHost dmHost;
    dmHost.dm = &recorder;
    CDrawListDlg list(&dmHost, &host.drawData, &host.config, nullptr);
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_EQ(layout, CDrawListDlg::Layout::Card);
    EXPECT_TRUE(stillOneRow);
    // The edit is still ended after the refusal, with 0 for unchanged, and no host.D follows
    // because there is nothing to announce.
    EXPECT_EQ(host.record, (Record{"dm.AddDraw(9000002,1021300,0)", "dm.EndDrawEdit(0)"}));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(std::string(prompts.back().text), "增加号码失败，请重新安装本软件后再试！");
    EXPECT_EQ(std::string(prompts.back().caption), "致命错误");
    EXPECT_EQ(prompts.back().Icon(), MB_ICONERROR);
}

TEST_F(CmdFixture, DrawListShowsTheLastThousandDrawsFirst) {
    DescribeDoubleColour();
    host.drawData.desc.id = 0x21000330;
    host.drawData.desc.groupCount = 1;
    host.drawData.desc.groups[0].count = 3;
    // 1001 draws are the smallest history that exceeds the first view of 1000 rows, so exactly one
    // draw is cut off.
    for (int i = 0; i < 1001; ++i)
        host.drawData.draws.emplace_back(2020001 + i);
    int rowsFirst = 0, rowsAll = 0;
    std::string firstSerial;
    // The starting values are the opposite of what is expected, so the checks fail if the script
    // never runs.
    bool shownFirst = false, enabledAfter = true;
    DialogDriver::OnNextModal([&](CDialog* list) {
        DialogDriver l(list);
        rowsFirst = Rows(list);
        firstSerial = Cell(list, 0, 0);
        shownFirst = list->GetDlgItem(CDrawListDlg::IDC_SHOW_ALL)->IsWindowVisible();
        l.Click(CDrawListDlg::IDC_SHOW_ALL);
        rowsAll = Rows(list);
        enabledAfter = list->GetDlgItem(CDrawListDlg::IDC_SHOW_ALL)->IsWindowEnabled();
        l.Click(IDOK);
    });
    CDrawListDlg list(&host, &host.drawData, &host.config, nullptr);
    EXPECT_EQ(list.DoModal(), IDCANCEL) << "nothing changed";
    EXPECT_EQ(rowsFirst, 1000);
    // Serial numbers count from the start of the whole history, so with the oldest draw cut off
    // the first visible row is number 2.
    EXPECT_EQ(firstSerial, "     2");
    EXPECT_TRUE(shownFirst);
    EXPECT_EQ(rowsAll, 1001);
    EXPECT_FALSE(enabledAfter);
}

} // namespace
} // namespace cmdtest
