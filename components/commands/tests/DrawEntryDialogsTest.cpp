/*
 * Drives the draw entry dialogs as a user would and checks what they store, refuse and enable. A
 * test fills a dialog's public fields, registers a callback for the next modal loop and calls
 * DoModal; the callback types into the controls, samples their state and ends the dialog, after
 * which the test reads the results back from the same object. Refused entries are recognised by
 * their message box and by the control that has the focus afterwards. Small builders supply the
 * lottery descriptions, a recording number pad stands in for the real one, and two plain tests
 * cover the packing and parsing helpers without a window.
 */
#include "components/commands/drawentry/Draw3DDlg.h"
#include "components/commands/drawentry/DrawBallDlg.h"
#include "components/commands/drawentry/DrawCardDlg.h"
#include "components/commands/drawentry/DrawDigitDlg.h"
#include "components/commands/tests/DrawTestZone.h"
#include "interfaces/IInput.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/DateTimeCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zovcmd;

// Fixture for the modal tests. The zone member is constructed before a test body runs, so times
// built inside the body use the fixed zone.
class EntryDialogTest : public ::testing::Test {
protected:
    cmdtest::FixedZone zone_;

    // What one run left behind. The result starts at -1, which is neither IDOK nor IDCANCEL, and
    // okEnabled is sampled before OK is clicked, so it tells how the input alone left the button.
    struct Outcome {
        int result = -1;
        std::vector<UiPrompt> prompts;
        int focusId = 0;
        bool okEnabled = false;
    };
    // Runs the dialog, lets input fill it, presses OK and reports what happened; a dialog that
    // stays open is then cancelled.
    Outcome Run(CDialog& dlg, const std::function<void(DialogDriver&)>& input,
                const char* screenshot = nullptr) {
        Outcome out;
        // Message boxes raised during the run are answered with IDOK and recorded; a refusal would
        // otherwise wait for a user inside the click on OK.
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        // The callback has to be registered before DoModal, which blocks until the dialog ends.
        // Capturing locals by reference works because the callback runs inside that DoModal call,
        // while this frame is still alive.
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            // Focus moves need the dialog active.
            driver.RunUntil([] { return CWnd::GetFocus() != nullptr; });
            input(driver);
            if (screenshot)
                SaveWindowPng(d, screenshot);
            out.okEnabled = d->GetDlgItem(IDOK)->IsWindowEnabled();
            driver.Click(IDOK);
            // The focus is read after the click and before the dialog ends, since a refusal moves
            // it to the offending control and ending the dialog would lose it.
            CWnd* focus = CWnd::GetFocus();
            out.focusId = focus ? focus->GetDlgCtrlID() : 0;
            // A dialog that accepted the entry already has IDOK as its result, which must not be
            // overwritten. Otherwise, after a refusal or a click on a disabled OK, it is cancelled
            // here so that DoModal can return.
            if (d->GetModalResult() != IDOK)
                d->EndDialog(IDCANCEL);
        });
        out.result = int(dlg.DoModal());
        out.prompts = answers.Shown();
        return out;
    }
    static void ExpectInputError(const Outcome& out, const char* text, int focusId) {
        EXPECT_EQ(out.result, IDCANCEL) << "a refused entry keeps the dialog open";
        // ASSERT rather than EXPECT, because the next lines index the first prompt. It leaves just
        // this helper; the calling test goes on with its next row.
        ASSERT_EQ(out.prompts.size(), 1u);
        EXPECT_EQ(std::string(out.prompts[0].text), text);
        EXPECT_EQ(std::string(out.prompts[0].caption), "输入错误");
        EXPECT_EQ(out.prompts[0].Icon(), MB_ICONINFORMATION);
        EXPECT_EQ(out.focusId, focusId) << "the offending control has the focus";
    }
};

// Describes a digit lottery drawn daily at 20:30. The first group's digits run from 0 to 9, its
// lowest value coming from the zero initialisation; a second group exists when secondCount is not
// zero.
LotteryDescription Digits(uint32_t id, int count, int secondCount = 0, int secondLow = 0,
                          int secondHigh = 0) {
    LotteryDescription d{};
    d.id = id;
    d.drawDays = 0xFE;
    d.drawTimes[0] = 2030;
    d.groupCount = secondCount ? 2 : 1;
    std::snprintf(d.groups[0].caption, 16, "%s", "开奖号码");
    d.groups[0].count = uint8_t(count);
    d.groups[0].highest = 9;
    if (secondCount) {
        std::snprintf(d.groups[1].caption, 16, "%s", "第二号码");
        d.groups[1].count = uint8_t(secondCount);
        d.groups[1].lowest = uint8_t(secondLow);
        d.groups[1].highest = uint8_t(secondHigh);
    }
    return d;
}

// Three groups: six red balls of 1 to 33, one blue ball of 1 to 16 and an optional Sunday number.
// The third group's lowest value is 0, matching the 00 that is stored when no Sunday number is
// entered, although the dialog's message for typed numbers says 01-16.
LotteryDescription DoubleColour() {
    LotteryDescription d{};
    d.id = LOTTERY_SSQ;
    d.drawDays = 0xA8;
    d.drawTimes[0] = 2115;
    d.groupCount = 3;
    const char* captions[3] = {"红球号码", "蓝球号码", "快乐星期天"};
    const int counts[3] = {6, 1, 1}, low[3] = {1, 1, 0}, high[3] = {33, 16, 16};
    for (int g = 0; g < 3; ++g) {
        // The limit of 16 includes the terminator. In UTF-8 the five characters of the third
        // caption take 15 bytes and just fit; a sixth would be cut.
        std::snprintf(d.groups[g].caption, 16, "%s", captions[g]);
        d.groups[g].count = uint8_t(counts[g]);
        d.groups[g].lowest = uint8_t(low[g]);
        d.groups[g].highest = uint8_t(high[g]);
    }
    return d;
}

// Both groups start at 1, and the caller picks the counts and maxima. Equal maxima matter: the
// test with 35 for both expects a second-group number that repeats one of the first group to be
// refused.
LotteryDescription TwoGroupBalls(uint32_t id, int c1, int max1, int c2, int max2) {
    LotteryDescription d{};
    d.id = id;
    d.drawDays = 0x54;
    d.drawTimes[0] = 2030;
    d.groupCount = 2;
    std::snprintf(d.groups[0].caption, 16, "%s", "基本号码");
    std::snprintf(d.groups[1].caption, 16, "%s", "特别号码");
    d.groups[0].count = uint8_t(c1);
    d.groups[0].lowest = 1;
    d.groups[0].highest = uint8_t(max1);
    d.groups[1].count = uint8_t(c2);
    d.groups[1].lowest = 1;
    d.groups[1].highest = uint8_t(max2);
    return d;
}

const CTime kLast(2008, 12, 30, 21, 15, 0);

// The first draw of 2009, after the last one of 2008.
void FirstDrawOf2009(CBallDrawDlg& dlg, const LotteryDescription& desc) {
    dlg.desc = desc;
    dlg.drawDate = CTime(2009, 1, 1, 0, 0, 0);
    dlg.issueText = "2009001";
    dlg.previousTime = kLast;
    dlg.previousIssue = 2008153;
}

// Cards are packed as four two-digit fields from the left, with A as 01, T as 10 and K as 13, and
// missing cards as 00: A23 is 01 02 03 00, read as 1020300. A sixteen-digit string splits into two
// eight-digit integers, the first losing its leading zero. JoinPairs takes the index of the first
// pair and a pair count, so (6, 1) picks the seventh pair, 08.
TEST(DrawPacking, CardsAndDigitStrings) {
    struct Row {
        const char* cards;
        int packed;
    } rows[] = {{"A23K", 1020313}, {"A23", 1020300}, {"TJQK", 10111213}, {"A2K", 1021300}, {"", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(PackCards(row.cards), row.packed) << row.cards;
    int v1 = 0, v2 = 0;
    SplitDigitString("0307121925310800", &v1, &v2);
    EXPECT_EQ(v1, 3071219);
    EXPECT_EQ(v2, 25310800);
    EXPECT_EQ(std::string(JoinPairs("0307121925310800", 0, 6)), "03 07 12 19 25 31");
    EXPECT_EQ(std::string(JoinPairs("0307121925310800", 6, 1)), "08");
    EXPECT_EQ(std::string(JoinPairs("0307", 1, 3)), "07") << "pairs past the text are left out";
}

// Both parsers rewrite the text when it is good and fill the error when it is not. Blanks do not
// separate numbers: in "1 2 05 33 22 17 09" the digits are paired after the blanks are dropped,
// giving 12, 05 and so on, which is six numbers. A repeated 12 counts once, so that row is one
// short.
TEST(DrawPacking, BallNumberChecks) {
    struct Row {
        const char* name;
        const char* text;
        bool entryOrder;
        BOOL ok;
        const char* result; // rewritten text, or the error
    } rows[] = {
        {"repeated value leaves five", "12 05 33 12 07 09", false, FALSE, "必须输入 6 个不同的号码！"},
        {"sorted", "05 01 33 22 17 09", false, TRUE, "01 05 09 17 22 33"},
        {"entry order kept", "05 01 33 22 17 09", true, TRUE, "05 01 33 22 17 09"},
        {"a pair split by a blank", "1 2 05 33 22 17 09", false, TRUE, "05 09 12 17 22 33"},
        {"zero", "00 01 33 22 17 09", false, FALSE, "输入的号码必须在01-33之间"},
        {"above the maximum", "34 01 33 22 17 09", false, FALSE, "输入的号码必须在01-33之间"},
        {"above the maximum in entry order", "34 01 33 22 17 09", true, FALSE, "输入的号码必须在01-33之间"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString text = row.text, error;
        uint8_t flags[64] = {};
        // The set parser returns sorted numbers and also takes a flag array, whose 64 entries
        // leave room for the maximum of 33. The list parser keeps the typed order and needs no
        // flags.
        BOOL ok = row.entryOrder ? CBallDrawDlg::ParseNumberList(text, 33, 6, error)
                                 : CBallDrawDlg::ParseNumberSet(text, 33, 6, flags, error);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(std::string(ok ? text : error), row.result);
    }
}

// An added draw must be later than the previous one in both date and issue; equal values are
// refused. The two change rows carry the date and issue of the last draw and do not trigger those
// checks. There, drawnOptional decides whether an empty drawn number passes.
TEST_F(EntryDialogTest, ThreeDigitRefusalsAndAcceptedEntries) {
    struct Row {
        const char* name;
        BOOL add;
        CTime date;
        const char* sequence;
        const char* test;
        const char* drawn;
        BOOL drawnOptional;
        const char* error; // null: accepted
        int focusId;
        int issue;
    } rows[] = {
        {"test number only", TRUE, CTime(2008, 12, 31, 21, 15, 0), "002", "345", "", TRUE, nullptr, 0,
         2008002},
        {"same date as the last draw", TRUE, kLast, "002", "345", "123", TRUE,
         "开奖日期必须在前一期开奖日期之后，请重新选择开奖日期！", CThreeDigitDrawDlg::IDC_DATE, 0},
        {"same issue as the last draw", TRUE, CTime(2008, 12, 31, 21, 15, 0), "001", "345", "123", TRUE,
         "开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", CThreeDigitDrawDlg::IDC_SEQUENCE, 0},
        {"change of an older row needs the number", FALSE, kLast, "001", "345", "", FALSE,
         "必须输入开奖号信息！", CThreeDigitDrawDlg::IDC_DRAWN, 0},
        {"change of the last row without number", FALSE, kLast, "001", "345", "", TRUE, nullptr, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CThreeDigitDrawDlg dlg;
        dlg.addMode = row.add;
        dlg.date = row.date;
        dlg.yearText = "2008";
        // When adding, the sequence starts empty and is typed into the control below, so the
        // stored issue comes from the edit. Year 2008 and sequence 002 give 2008002.
        dlg.sequenceText = row.add ? "" : row.sequence;
        dlg.previousDate = kLast;
        dlg.previousIssue = 2008001;
        dlg.drawnOptional = row.drawnOptional;
        int focusAfterTest = 0;
        Outcome out = Run(dlg, [&](DialogDriver& d) {
            if (row.add)
                d.SetText(CThreeDigitDrawDlg::IDC_SEQUENCE, row.sequence);
            // Characters are typed here instead of setting the text, because the move to the next
            // field is meant to follow the third keystroke. The focus is read before the drawn
            // number is filled in.
            d.Item(CThreeDigitDrawDlg::IDC_TEST)->SetFocus();
            d.Type(row.test);
            CWnd* f = CWnd::GetFocus();
            focusAfterTest = f ? f->GetDlgCtrlID() : 0;
            d.SetText(CThreeDigitDrawDlg::IDC_DRAWN, row.drawn);
        });
        EXPECT_EQ(focusAfterTest, int(CThreeDigitDrawDlg::IDC_DRAWN)) << "the third test digit moves on";
        if (row.error) {
            ExpectInputError(out, row.error, row.focusId);
            continue;
        }
        EXPECT_EQ(out.result, IDOK);
        EXPECT_TRUE(out.prompts.empty());
        if (row.add) {
            EXPECT_EQ(dlg.newIssue, row.issue);
            EXPECT_EQ(dlg.machineIndex, 1) << "adding proposes machine 1 and ball set 1";
            EXPECT_EQ(std::string(dlg.testText), "345");
        }
    }
}

TEST_F(EntryDialogTest, ThreeDigitOkWaitsForThreeCharacters) {
    CThreeDigitDrawDlg dlg;
    dlg.date = CTime(2009, 1, 1, 21, 15, 0);
    dlg.yearText = "2009";
    dlg.sequenceText = "001";
    dlg.previousDate = kLast;
    // Each flag starts at the opposite of its expected value, so a callback that never ran would
    // fail the checks.
    bool withTwoDigits = true, withFour = true, afterSequence = true, withoutTest = false, withNeither = true;
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        SaveWindowPng(d, "ThreeDigitDrawDlg.png");
        driver.SetText(CThreeDigitDrawDlg::IDC_TEST, "34");
        withTwoDigits = d->GetDlgItem(IDOK)->IsWindowEnabled();
        // The steps build on each other: the test number is still "34" here, so editing the issue
        // must not enable OK again.
        driver.SetText(CThreeDigitDrawDlg::IDC_SEQUENCE, "002");
        afterSequence = d->GetDlgItem(IDOK)->IsWindowEnabled();
        driver.SetText(CThreeDigitDrawDlg::IDC_TEST, "345");
        driver.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "12");
        withFour = d->GetDlgItem(IDOK)->IsWindowEnabled();
        // The test number is emptied before the drawn number is completed, which leaves 123 as the
        // sole number and shows that one complete number is enough when the other is empty.
        driver.SetText(CThreeDigitDrawDlg::IDC_TEST, "");
        driver.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "123");
        withoutTest = d->GetDlgItem(IDOK)->IsWindowEnabled();
        driver.SetText(CThreeDigitDrawDlg::IDC_DRAWN, "");
        withNeither = d->GetDlgItem(IDOK)->IsWindowEnabled();
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_FALSE(withTwoDigits) << "a test number of two digits";
    EXPECT_FALSE(afterSequence) << "OK follows every field, also when the issue is edited last";
    EXPECT_FALSE(withFour) << "a drawn number of two digits";
    EXPECT_TRUE(withoutTest) << "a drawn number without a test number";
    EXPECT_FALSE(withNeither) << "neither a test number nor a drawn number";
}

// How value1 is packed depends on the second number's range. With a maximum of 12 each number
// takes two digits, so 1, 2, 3 and 07 become 01 02 03 07, or 1020307; with a maximum of 9 the
// digits are simply joined, so 123 and 5 become 1235. The refusal text pads its limits in the same
// way, "01 到 12" against "1 到 9".
TEST_F(EntryDialogTest, DigitDialogValuesAndRefusals) {
    struct Row {
        const char* name;
        LotteryDescription desc;
        const char* digits;
        const char* second;
        const char* error;
        int value1, value2;
    } rows[] = {
        {"seven digits", Digits(LOTTERY_QXC, 7), "1234567", "", nullptr, 1234567, 0},
        {"second number of two digits", Digits(0x21000000, 3, 1, 1, 12), "123", "07", nullptr, 1020307, 0},
        {"second number above its range", Digits(0x21000000, 3, 1, 1, 12), "123", "13",
         "第二个号码必须在 01 到 12 之间！请重新输入。", 0, 0},
        {"second number of one digit", Digits(0x21000000, 3, 1, 0, 9), "123", "5", nullptr, 1235, 0},
        {"one-digit second number below its range", Digits(0x21000000, 3, 1, 1, 9), "123", "0",
         "第二个号码必须在 1 到 9 之间！请重新输入。", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDigitDrawDlg dlg;
        dlg.desc = row.desc;
        dlg.digitCount = row.desc.groups[0].count;
        dlg.drawDate = CTime(2008, 12, 31, 0, 0, 0);
        dlg.issueText = "2008154";
        dlg.previousTime = kLast;
        dlg.previousIssue = 2008153;
        Outcome out = Run(
            dlg,
            [&](DialogDriver& d) {
                d.SetText(CDigitDrawDlg::IDC_DIGITS, row.digits);
                d.SetText(CDigitDrawDlg::IDC_SECOND, row.second);
            },
            row.desc.groupCount == 2 && !row.error ? "DigitDrawDlg.png" : nullptr);
        if (row.error) {
            ExpectInputError(out, row.error, CDigitDrawDlg::IDC_SECOND);
            continue;
        }
        EXPECT_EQ(out.result, IDOK);
        EXPECT_EQ(dlg.value1, row.value1);
        EXPECT_EQ(dlg.value2, row.value2);
        EXPECT_EQ(dlg.newIssue, 2008154);
        EXPECT_EQ(dlg.drawDate, CTime(2008, 12, 31, 20, 30, 0)) << "the lottery's draw time of day";
    }
}

// Rows end in one of three ways: refused with a message, stored with a new issue, or stopped by a
// disabled OK with no message. An issue of the wrong length or an incomplete number disables the
// button, while a wrong date, order or year is reported after the click.
TEST_F(EntryDialogTest, DigitDialogDateIssueAndCompleteness) {
    struct Row {
        const char* name;
        CTime date;
        const char* issue;
        const char* digits;
        bool okEnabled;
        const char* error;
        int focusId;
        int newIssue = 0; // stored issue when OK ends the dialog
    } rows[] = {
        {"date of the last draw", CTime(2008, 12, 30, 0, 0, 0), "2008154", "123", true,
         "开奖日期必须在前一期开奖日期之后，请重新选择开奖日期！", CDigitDrawDlg::IDC_DATE},
        {"issue of the last draw", CTime(2008, 12, 31, 0, 0, 0), "2008153", "123", true,
         "开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", CDigitDrawDlg::IDC_ISSUE},
        {"two digits only", CTime(2008, 12, 31, 0, 0, 0), "2008154", "12", false, nullptr, 0},
        {"published five-digit issue", CTime(2008, 12, 31, 0, 0, 0), "08154", "123", true, nullptr, 0,
         2008154},
        {"five-digit issue of the next year", CTime(2008, 12, 31, 0, 0, 0), "09001", "123", true,
         "开奖期号的年份与开奖日期不符，请重新输入开奖期号！", CDigitDrawDlg::IDC_ISSUE},
        {"six-digit issue", CTime(2008, 12, 31, 0, 0, 0), "200815", "123", false, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDigitDrawDlg dlg;
        dlg.desc = Digits(LOTTERY_PL3, 3);
        dlg.drawDate = row.date;
        dlg.issueText = "2008154";
        dlg.previousTime = kLast;
        dlg.previousIssue = 2008153;
        Outcome out = Run(dlg, [&](DialogDriver& d) {
            d.SetText(CDigitDrawDlg::IDC_ISSUE, row.issue);
            d.SetText(CDigitDrawDlg::IDC_DIGITS, row.digits);
        });
        EXPECT_EQ(out.okEnabled, row.okEnabled);
        // With neither an error nor a new issue expected, OK was disabled, the click had no effect
        // and Run cancelled the dialog.
        if (row.error) {
            ExpectInputError(out, row.error, row.focusId);
        } else if (row.newIssue) {
            EXPECT_EQ(out.result, IDOK);
            EXPECT_EQ(dlg.newIssue, row.newIssue) << "the short issue takes the century of its date";
        } else {
            EXPECT_EQ(out.result, IDCANCEL);
        }
    }
}

// The stored string has sixteen digits: six sorted red pairs, the blue pair and the Sunday pair.
// An empty Sunday number is stored as 00 and a single 5 as 05. In the first row 07 is a red ball
// as well, but the one message expected is about the Sunday and blue numbers being equal.
TEST_F(EntryDialogTest, DoubleColourBallNumbers) {
    struct Row {
        const char* name;
        const char* red;
        const char* blue;
        const char* sunday;
        const char* error;
        int focusId;
        const char* result;
    } rows[] = {
        {"sunday number equal to the blue ball", "03 07 12 19 25 31", "07", "07",
         "快乐星期天号码不能与蓝球号码相同！", CBallDrawDlg::IDC_GROUP3, nullptr},
        {"sunday number 17", "03 07 12 19 25 31", "08", "17", "快乐星期天号码必须在01-16之间！",
         CBallDrawDlg::IDC_GROUP3, nullptr},
        {"no sunday number", "31 07 12 19 25 03", "08", "", nullptr, 0, "0307121925310800"},
        {"sunday number 5", "03 07 12 19 25 31", "08", "5", nullptr, 0, "0307121925310805"},
        {"red ball 34", "03 07 12 19 25 34", "08", "", "输入的号码必须在01-33之间", CBallDrawDlg::IDC_GROUP1,
         nullptr},
        {"blue ball 17", "03 07 12 19 25 31", "17", "", "输入的号码必须在01-16之间", CBallDrawDlg::IDC_GROUP2,
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CBallDrawDlg dlg;
        FirstDrawOf2009(dlg, DoubleColour());
        // True for the row with Sunday number 5 alone, so the picture shows all three groups
        // filled. Error rows have a null result.
        const bool shot = row.result && row.sunday[0];
        Outcome out = Run(
            dlg,
            [&](DialogDriver& d) {
                d.SetText(CBallDrawDlg::IDC_GROUP1, row.red);
                d.SetText(CBallDrawDlg::IDC_GROUP2, row.blue);
                d.SetText(CBallDrawDlg::IDC_GROUP3, row.sunday);
            },
            shot ? "BallDrawDlg.png" : nullptr);
        if (row.error) {
            ExpectInputError(out, row.error, row.focusId);
            continue;
        }
        EXPECT_EQ(out.result, IDOK);
        EXPECT_EQ(std::string(dlg.result), row.result);
        EXPECT_EQ(std::string(dlg.group1Text), "03 07 12 19 25 31") << "red balls rewritten in order";
        EXPECT_EQ(dlg.drawDate, CTime(2009, 1, 1, 21, 15, 0));
    }
}

// A five-digit issue is two digits of the year and three of the sequence: 09001 becomes 2009001.
// 10001 would mean 2010 while the draw date is in 2009; OK stays enabled and the mismatch is
// reported after the click.
TEST_F(EntryDialogTest, BallDialogTakesThePublishedFiveDigitIssue) {
    struct Row {
        const char* name;
        const char* issue;
        int newIssue; // 0: refused
    } rows[] = {{"same year", "09001", 2009001}, {"another year", "10001", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CBallDrawDlg dlg;
        FirstDrawOf2009(dlg, DoubleColour());
        Outcome out = Run(dlg, [&](DialogDriver& d) {
            d.SetText(CBallDrawDlg::IDC_ISSUE, row.issue);
            d.SetText(CBallDrawDlg::IDC_GROUP1, "03 07 12 19 25 31");
            d.SetText(CBallDrawDlg::IDC_GROUP2, "08");
        });
        EXPECT_TRUE(out.okEnabled);
        if (!row.newIssue) {
            ExpectInputError(out, "开奖期号的年份与开奖日期不符，请重新输入开奖期号！",
                             CBallDrawDlg::IDC_ISSUE);
            continue;
        }
        EXPECT_EQ(out.result, IDOK);
        EXPECT_EQ(dlg.newIssue, row.newIssue);
    }
}

// Seven two-digit numbers with six blanks make 20 characters, and the twentieth moves the focus to
// the second group. Both groups draw from 1 to 35, so 05, already in the first, is refused in the
// second.
TEST_F(EntryDialogTest, BallDialogSharedMaximumAndFocusMoves) {
    CBallDrawDlg dlg;
    FirstDrawOf2009(dlg, TwoGroupBalls(LOTTERY_QLC, 7, 35, 1, 35));
    int focusAfterGroup1 = 0;
    Outcome out = Run(dlg, [&](DialogDriver& d) {
        d.Item(CBallDrawDlg::IDC_GROUP1)->SetFocus();
        d.Type("01 05 09 12 20 30 35");
        CWnd* f = CWnd::GetFocus();
        focusAfterGroup1 = f ? f->GetDlgCtrlID() : 0;
        d.SetText(CBallDrawDlg::IDC_GROUP2, "05");
    });
    EXPECT_EQ(focusAfterGroup1, int(CBallDrawDlg::IDC_GROUP2)) << "the last group-1 character moves on";
    ExpectInputError(out, "特别号码不能与基本号码中的任意号码相同！", CBallDrawDlg::IDC_GROUP2);
}

TEST_F(EntryDialogTest, BallDialogClearButton) {
    CBallDrawDlg dlg;
    dlg.desc = DoubleColour();
    dlg.drawDate = CTime(2009, 1, 1, 0, 0, 0);
    dlg.issueText = "2009001";
    // These values are the opposite of what is expected, and the text starts as "x" so that an
    // emptied control can be told from one that was not read.
    bool clearWithSunday = false, clearAfter = true, okAfter = true;
    CString redAfter = "x";
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        driver.SetText(CBallDrawDlg::IDC_GROUP3, "05");
        clearWithSunday = d->GetDlgItem(CBallDrawDlg::IDC_CLEAR)->IsWindowEnabled();
        driver.SetText(CBallDrawDlg::IDC_GROUP1, "03 07 12 19 25 31");
        driver.SetText(CBallDrawDlg::IDC_GROUP2, "08");
        // Clear must empty the fields and then bring the buttons up to date: OK and Clear itself
        // are both expected to be disabled afterwards.
        driver.Click(CBallDrawDlg::IDC_CLEAR);
        clearAfter = d->GetDlgItem(CBallDrawDlg::IDC_CLEAR)->IsWindowEnabled();
        okAfter = d->GetDlgItem(IDOK)->IsWindowEnabled();
        redAfter = driver.Text(CBallDrawDlg::IDC_GROUP1);
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(clearWithSunday) << "a group-3 text alone enables clear";
    EXPECT_FALSE(clearAfter);
    EXPECT_FALSE(okAfter);
    EXPECT_TRUE(redAfter.IsEmpty());
}

// Several draws a day make the time of day count in the order check, so the refusal names the time
// control instead of the date. Setting 11:30, exactly the time of the last draw, shows that an
// equal time is refused.
TEST_F(EntryDialogTest, BallDialogScheduledDrawRefusals) {
    LotteryDescription d = TwoGroupBalls(0x22000000, 5, 11, 0, 0);
    d.groupCount = 1;
    // The builder still gives the second group a caption and a lowest value of 1 when its count is
    // 0, so the group is reset to match a count of one group.
    d.groups[1] = LotteryGroup{};
    d.drawsPerDay = 3;
    d.drawTimes[0] = 930;
    d.drawTimes[1] = 1130;
    d.drawTimes[2] = 1430;
    CBallDrawDlg dlg;
    dlg.desc = d;
    dlg.issueFormat = 8u << 16;
    dlg.issueText = "09000011";
    dlg.previousTime = CTime(2009, 3, 1, 11, 30, 0);
    dlg.previousIssue = 9000010;
    CTime proposed;
    Outcome out = Run(dlg, [&](DialogDriver& drv) {
        // The test sets no draw date, so the value read here is the dialog's own proposal. It has
        // to be read before the picker is changed: after 11:30 the table gives 14:30.
        proposed = dlg.drawDate;
        drv.SetText(CBallDrawDlg::IDC_GROUP1, "01 02 03 04 05");
        static_cast<CDateTimeCtrl*>(drv.Item(CBallDrawDlg::IDC_TIME))->SetTime(CTime(2009, 3, 1, 11, 30, 0));
    });
    EXPECT_EQ(proposed, CTime(2009, 3, 1, 14, 30, 0)) << "the next time of the day's table";
    ExpectInputError(out, "开奖时间必须在前一期开奖时间之后，请重新选择开奖时间！", CBallDrawDlg::IDC_TIME);
}

// The previous draw was at 10:00 and the table holds 10:00 and 22:00, so the proposal is 22:00 the
// same day. The third row changes only the issue to that of the last draw, while the second
// changes only the time.
TEST_F(EntryDialogTest, CardDialog) {
    LotteryDescription d{};
    d.id = 0x14000300;
    d.drawsPerDay = 2;
    d.drawTimes[0] = 1000;
    d.drawTimes[1] = 2200;
    d.groupCount = 1;
    d.groups[0].count = 3;
    d.groups[0].lowest = 1;
    d.groups[0].highest = 13;
    struct Row {
        const char* name;
        const char* typed;
        const char* issue;
        CTime time; // of the time picker; 0 keeps the proposal
        const char* error;
        const char* caption;
        int focusId;
    } rows[] = {
        {"lower case typed", "a2k", "09000002", CTime(), nullptr, nullptr, 0},
        {"time of the last draw", "A2K", "09000002", CTime(2009, 3, 1, 10, 0, 0),
         "开奖时间必须在前一期开奖时间之后，请重新选择开奖时间！", "输入错误", CCardDrawDlg::IDC_TIME},
        {"issue of the last draw", "A2K", "09000001", CTime(),
         "开奖期号必须在前一期开奖期号之后，请重新输入开奖期号！", "输入错误", CCardDrawDlg::IDC_ISSUE},
        {"a pasted 1", "A21", "09000002", CTime(), "输入的号码必须为“A23456789JQK”中的字符！请重新输入",
         "提示信息", CCardDrawDlg::IDC_CARDS},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCardDrawDlg dlg;
        dlg.desc = d;
        dlg.cardCount = 3;
        dlg.issueText = "09000002";
        dlg.previousTime = CTime(2009, 3, 1, 10, 0, 0);
        dlg.previousIssue = 9000001;
        CString shown;
        Outcome out = Run(
            dlg,
            [&](DialogDriver& drv) {
                drv.SetText(CCardDrawDlg::IDC_ISSUE, row.issue);
                // Setting the text stands for a paste, which gets past the filter on typed
                // characters, so the 1 is caught when OK is pressed. Other rows are typed with an
                // extra x that must not appear: "a2kx" shows as A2K.
                if (std::string(row.typed) == "A21") {
                    drv.SetText(CCardDrawDlg::IDC_CARDS, row.typed);
                } else {
                    drv.Item(CCardDrawDlg::IDC_CARDS)->SetFocus();
                    drv.Type(std::string(row.typed).append("x").c_str());
                }
                shown = drv.Text(CCardDrawDlg::IDC_CARDS);
                // A default CTime holds 0, which serves as the mark for leaving the proposed time
                // alone.
                if (row.time.GetTime())
                    static_cast<CDateTimeCtrl*>(drv.Item(CCardDrawDlg::IDC_TIME))->SetTime(row.time);
            },
            row.error ? nullptr : "CardDrawDlg.png");
        if (!row.error) {
            EXPECT_EQ(std::string(shown), "A2K") << "typed letters upper-cased, others dropped";
            EXPECT_EQ(out.result, IDOK);
            EXPECT_EQ(PackCards(dlg.cardText), 1021300);
            EXPECT_EQ(dlg.drawDate, CTime(2009, 3, 1, 22, 0, 0)) << "the next draw of the day";
            continue;
        }
        // The checks are written out here because the bad-card message has another caption than
        // the one ExpectInputError requires.
        EXPECT_EQ(out.result, IDCANCEL);
        ASSERT_EQ(out.prompts.size(), 1u);
        EXPECT_EQ(std::string(out.prompts[0].text), row.error);
        EXPECT_EQ(std::string(out.prompts[0].caption), row.caption);
        EXPECT_EQ(out.prompts[0].Icon(), MB_ICONINFORMATION);
        EXPECT_EQ(out.focusId, row.focusId);
    }
}

// The number pad as the entry dialogs drive it: every call in order.
class PadRecorder : public IInput {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = InputComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    CWnd* Show(int) override {
        calls.push_back("Show");
        return nullptr;
    }
    void Hide() override {}
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int SetAutoSeparator(const char* text, int width) override {
        calls.push_back("Separator(" + std::string(text) + "," + std::to_string(width) + ")");
        return width;
    }
    void AddKey(const char* caption, const char*) override { keys += std::string(caption) + " "; }
    BOOL IsWindow() override { return open; }
    BOOL Create(HWND, CWnd* edit, const char*, int) override {
        calls.push_back("Create(" + std::to_string(edit ? edit->GetDlgCtrlID() : 0) + ")");
        return TRUE;
    }
    void Reserved(int, int, int) override {}
    int SetKeyLayout(int perRow, int rows) override {
        calls.push_back("Layout(" + std::to_string(perRow) + "," + std::to_string(rows) + ")");
        return 0;
    }
    void SetFreeInput(BOOL) override {}
    void Destroy(int) override {}

    std::vector<std::string> calls;
    std::string keys;
    BOOL open = FALSE;
};

// Opens the pad for one edit of each kind. The number in Create is the control's id, unique just
// within its dialog: 1003 is the blue ball edit in one and the test number in another. Of these
// edits, the ball numbers alone ask for an automatic separator, a blank after two digits.
TEST_F(EntryDialogTest, NumberPadKeysForEachEdit) {
    CBallDrawDlg ball;
    ball.desc = DoubleColour();
    CDigitDrawDlg digit;
    digit.desc = Digits(LOTTERY_QXC, 6, 1, 0, 14);
    digit.issueText = "2008001";
    CCardDrawDlg card;
    CThreeDigitDrawDlg three;
    // The expected key strings end in a blank because the recorder adds one after each key. The
    // second string holds fifteen keys, 00 to 14, since that group starts at 0.
    std::string sixteen, fourteen;
    for (int v = 1; v <= 16; ++v)
        sixteen += (v < 10 ? "0" : "") + std::to_string(v) + " ";
    for (int v = 0; v <= 14; ++v)
        fourteen += (v < 10 ? "0" : "") + std::to_string(v) + " ";
    struct Row {
        const char* name;
        CDrawEntryDlg* dlg;
        UINT edit;
        std::vector<std::string> calls;
        std::string keys;
    } rows[] = {
        {"blue balls",
         &ball,
         CBallDrawDlg::IDC_GROUP2,
         {"Create(1003)", "Layout(0,1)", "Separator( ,2)", "Show"},
         sixteen},
        {"ball issue", &ball, CBallDrawDlg::IDC_ISSUE, {"Create(1001)", "Show"}, "0 1 2 3 4 5 6 7 8 9 "},
        {"second digit number",
         &digit,
         CDigitDrawDlg::IDC_SECOND,
         {"Create(1139)", "Layout(4,0)", "Show"},
         fourteen},
        {"cards",
         &card,
         CCardDrawDlg::IDC_CARDS,
         {"Create(1002)", "Layout(5,0)", "Show"},
         "A 2 3 4 5 6 7 8 9 T J Q K "},
        {"test number",
         &three,
         CThreeDigitDrawDlg::IDC_TEST,
         {"Create(1003)", "Layout(4,0)", "Show"},
         "0 1 2 3 4 5 6 7 8 9 "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PadRecorder pad;
        // The pad lives for one row while the dialogs live for the whole test, and the ball dialog
        // is run twice, so the pointer must be set anew before each DoModal.
        row.dlg->input = &pad;
        DialogDriver::OnNextModal([&](CDialog* d) {
            // The first message finds no open pad and must create, fill and show it. The second
            // arrives with the pad marked open and must add nothing, so a repeated call would show
            // up as extra entries in the lists.
            d->SendMessage(WM_INPUTHELPER, row.edit, 0);
            pad.open = TRUE;
            d->SendMessage(WM_INPUTHELPER, row.edit, 0);
            d->EndDialog(IDCANCEL);
        });
        row.dlg->DoModal();
        EXPECT_EQ(pad.calls, row.calls) << "an open pad is left alone";
        EXPECT_EQ(pad.keys, row.keys);
    }
}

} // namespace
