/*
 * Checks picked conditions on their way from a file or a click into the filter. The plain tests
 * call the parts directly: pick files are loaded and saved, PlanConditions turns one row into
 * planned conditions, and TransferRows puts a set of rows into a filter as one group. The window
 * tests go through CConPickWnd: Transfer reaches PickingFrame as WM_PICK_TRANSFER, and the frame
 * calls back into TransferToFilter. They share the host and window of PickFixture, and a test
 * lists in files the pick files its windows write, so that TearDown can delete them.
 */
#include "components/filter/ConPickWnd.h"
#include "components/filter/PickedConditions.h"
#include "components/filter/tests/ConWndTestSupport.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <gtest/gtest.h>

namespace {

std::string Fixture(const char* name) {
    return std::string(FILTER_TEST_DATA) + "/" + name;
}

// Joins the name straight onto the folder, because GetTempPath gives a path that already ends in a
// separator.
std::string TempFile(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPath(MAX_PATH, folder);
    return std::string(folder) + name;
}

// The rows expected from the pick_v0, pick_v1 and pick_v2 fixtures alike. Only the second row's
// inTolerance depends on the version, so the caller passes it: 1 for version 1, 0 for the others.
// The first row carries text and no data, the second data and no text, so both kinds of content
// are covered. The size check stops this helper before rows[0] or rows[1] is read from a shorter
// list.
void ExpectGoldenRows(const PickedRows& rows, int inTolerance2) {
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->code, 4145);
    EXPECT_EQ(rows[0]->keep, 1);
    EXPECT_EQ(rows[0]->inTolerance, 1);
    EXPECT_STREQ(rows[0]->name, "号码1");
    EXPECT_EQ(rows[0]->extra, 3);
    EXPECT_TRUE(rows[0]->data.empty());
    EXPECT_EQ(rows[0]->text, "12=3,45=67");
    EXPECT_EQ(rows[1]->code, int(0x10020001));
    EXPECT_EQ(rows[1]->checked, 0);
    EXPECT_EQ(rows[1]->inTolerance, inTolerance2);
    EXPECT_EQ(rows[1]->data, (std::vector<int32_t>{5, 9}));
    EXPECT_TRUE(rows[1]->text.empty());
}

TEST(PickFile, GoldenFilesOfBothVersions) {
    PickedRows rows;
    ASSERT_TRUE(pickfile::Load(Fixture("pick_v2.tmp").c_str(), rows));
    ExpectGoldenRows(rows, 0);
    std::string out = TempFile("pick_out.tmp");
    ASSERT_TRUE(pickfile::Save(out.c_str(), rows));
    EXPECT_EQ(ReadAll(out), ReadAll(Fixture("pick_v2.tmp"))) << "rows are written back byte for byte";

    // The same vector is loaded again without being cleared. Load must replace its content: if it
    // appended, the size check in ExpectGoldenRows would see four rows instead of two.
    ASSERT_TRUE(pickfile::Load(Fixture("pick_v1.tmp").c_str(), rows));
    ExpectGoldenRows(rows, 1); // version 1 rows are all in the tolerance
    ASSERT_TRUE(pickfile::Save(out.c_str(), rows));
    // Byte 8 of a pick file holds the version, so rows read from a version 1 file are upgraded by
    // being saved.
    EXPECT_EQ(ReadAll(out)[8], 2) << "the next save writes version 2";

    ASSERT_TRUE(pickfile::Load(Fixture("pick_v0.tmp").c_str(), rows)) << "version 0 reads as version 2";
    ExpectGoldenRows(rows, 0);

    rows.clear();
    ASSERT_TRUE(pickfile::Save(out.c_str(), rows));
    EXPECT_EQ(ReadAll(out), ReadAll(Fixture("pick_empty.tmp"))) << "no rows: a 13-byte file";
    DeleteFile(out.c_str());
}

TEST(PickFile, DamagedFilesKeepTheRows) {
    const char* damaged[] = {"pick_truncated.tmp", "pick_count_overrun.tmp",   "pick_bad_magic.tmp",
                             "pick_version3.tmp",  "pick_data_length_odd.tmp", "pick_text_length_overrun.tmp",
                             "no_such_file.tmp"};
    for (const char* name : damaged) {
        SCOPED_TRACE(name);
        PickedRows rows;
        // A row that is in none of the files is put in first. After the refusal both the count and
        // this code must be unchanged, which shows that Load does not clear or partly fill the
        // caller's rows before it has accepted the file.
        rows.push_back(std::make_unique<PickedCondition>());
        rows[0]->code = 4097;
        EXPECT_FALSE(pickfile::Load(Fixture(name).c_str(), rows));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->code, 4097) << "a refused file changes nothing";
    }
}

// A code is either a small pick number such as 4097 or a condition code with the fcid in the high
// word and the item in the low word: 0x71010002 is planned as 0x7101 and 2. The same pick number
// leads to different conditions by family and by n: 4097 gives 0x1001 for three digits, 0x2001 for
// a ball family of six and 0x4016 for cards.
TEST(PickTransferPlan, KindAndFamilyGiveTheConditions) {
    const int D = int(FAMILY_DIGIT), B = int(FAMILY_BALL), C = int(FAMILY_CARD), E = int(FAMILY_FURTHER8);
    struct Planned {
        WORD fcid, item;
        // Group picks cut the digits of the text into values of equal length and drop a remainder:
        // "1234567" in threes gives 123 and 456, and the 7 is lost. An empty list is expected
        // where the text itself is handed on instead.
        std::vector<unsigned> values;
        // Usually the row's keep unchanged. The card rows are the exception: with keep 1 they
        // expect 11 for code 4097 and 10 for code 4101, while an excluding card row expects 1.
        int keepArg;
        // For a segment such as "12=03" the digits after the sign become bits in the high word: 0
        // and 3 set bits 0 and 3, which is 0x9. The low word is the row's extra, so extra 7 gives
        // (0x9 << 16) | 7. In "5=9" the 9 sets no bit for a ticket of three numbers. The card row
        // ends in 1 although its extra is 7.
        intptr_t fourth; // -1: the row's text
    };
    struct Row {
        const char* name;
        int code, family, n, keep, extra;
        const char* text;
        // One entry for each condition, in the order of the text. "12=03,,x,5=9" gives two, as the
        // empty segment and the one without a sign are passed over. An empty list means that the
        // pick makes no condition, which is also the result for a family that is not handled.
        std::vector<Planned> out;
    } rows[] = {
        {"单选 three digits", 4097, D, 3, 1, 0, "123", {{0x1001, 0x0301, {}, 1, -1}}},
        {"单选 five digits", 4098, D, 5, 0, 0, "1", {{0x201A, 0x0002, {}, 0, -1}}},
        {"单选 ball of three", 4099, B, 3, 1, 0, "1", {{0x1001, 0x0301, {}, 1, -1}}},
        {"单选 ball", 4097, B, 6, 1, 0, "1", {{0x2001, 0x0001, {}, 1, -1}}},
        {"单选 cards keep", 4097, C, 3, 1, 0, "A", {{0x4016, 0x0001, {}, 11, -1}}},
        {"单选 cards exclude", 4097, C, 3, 0, 0, "A", {{0x4016, 0x0001, {}, 1, -1}}},
        {"单选 further family", 4097, E, 1, 1, 0, "7", {{0x3000, 0x0001, {1}, 1, -1}}},
        {"组选单码 digits", 4100, D, 3, 1, 0x12345, "1,3", {{0x1001, 0x0101, {1, 3}, 1, 0x6F0000 | 0x2345}}},
        {"组选单码 ball", 4100, B, 5, 0, 0, "1", {{0x2001, 0x0001, {}, 0, -1}}},
        {"组选两码 digits", 4101, D, 3, 1, 0, "12 345", {{0x1001, 0x0201, {12, 34}, 1, 0x070E0001}}},
        {"组选两码 five digits", 4101, D, 5, 1, 0, "12", {{0x2001, 0x0001, {}, 1, -1}}},
        {"组选三码", 4102, D, 3, 1, 0, "1234567", {{0x101B, 0x0002, {123, 456}, 1, 0}}},
        {"组选 cards", 4101, C, 3, 1, 0, "", {{0x4016, 0x0001, {}, 10, -1}}},
        {"组选 further family", 4102, E, 1, 0, 0, "", {{0x3000, 0x0001, {0}, 0, -1}}},
        {"号码 per segment",
         4145,
         D,
         3,
         1,
         7,
         "12=03,,x,5=9",
         {{0x2002, 0x0001, {1, 2}, 1, (0x9 << 16) | 7}, {0x2002, 0x0001, {5}, 1, (0 << 16) | 7}}},
        {"号码 cards", 4146, C, 3, 1, 7, "AK=1", {{0x4017, 0x0001, {1, 13}, 1, (0x2 << 16) | 1}}},
        {"号码 balls", 4147, B, 6, 0, 2, "01 33=12", {{0x3001, 0x0001, {1, 33}, 0, (0x6 << 16) | 2}}},
        {"码 up to the bracket", 4177, D, 3, 1, 1, "3=12(9)", {{0x1002, 0x0001, {3}, 1, (0x6 << 16) | 1}}},
        {"码 five digits", 4193, D, 5, 1, 0, "4=5", {{0x2002, 0x0001, {4}, 1, 0x20 << 16}}},
        {"自定义复式 makes nothing", 4209, D, 3, 1, 0, "1=2", {}},
        {"family not listed", 4100, int(FAMILY_FURTHER), 3, 1, 0, "1", {}},
        {"sum pick per segment", int(0x10020001), D, 3, 0, 0, "1=2", {{0x1002, 0x0001, {1}, 0, 0x4 << 16}}},
        {"单选 item becomes group", int(0x10010501), D, 3, 1, 0, "1", {{0x1001, 0x0301, {}, 1, -1}}},
        {"two-code item", int(0x10010201), D, 3, 1, 0, "1234", {{0x1001, 0x0201, {12, 34}, 1, 0x070E0001}}},
        {"any other code keeps its values",
         int(0x71010002),
         D,
         3,
         1,
         0x10203,
         "",
         {{0x7101, 0x0002, {4, 8}, 1, 0x10203}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PickedCondition pick;
        pick.code = row.code;
        pick.keep = row.keep;
        pick.extra = row.extra;
        pick.text = row.text;
        // Every pick gets the same data, but only the last table row expects 4 and 8 back. A plan
        // that took its values from data where the text should supply them would fail in the other
        // rows.
        pick.data = {4, 8};
        std::vector<PlannedCondition> plan = PlanConditions(pick, row.family, row.n);
        ASSERT_EQ(plan.size(), row.out.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].fcid, row.out[i].fcid);
            EXPECT_EQ(plan[i].item, row.out[i].item);
            EXPECT_EQ(plan[i].values, row.out[i].values);
            EXPECT_EQ(plan[i].keepArgument, row.out[i].keepArg);
            // The flag is compared for every entry, the number only when the fourth argument is
            // not the text, since -1 is just the table's mark and not a planned value.
            EXPECT_EQ(plan[i].fourthIsText, row.out[i].fourth == -1);
            if (row.out[i].fourth != -1) {
                EXPECT_EQ(plan[i].fourth, row.out[i].fourth);
            }
        }
    }
}

PickedRows DigitRows() {
    PickedRows rows;
    for (int i = 0; i < 2; ++i) {
        auto r = std::make_unique<PickedCondition>();
        // Two different item codes, 1 and 2, so the rows stand for separate conditions of the same
        // fcid.
        r->code = int(MakeConditionItemCode(CDigitCondition::FCID, WORD(i + 1)));
        r->checked = i; // the first row unchecked
        r->keep = 1;
        r->data = {int32_t(i + 1)};
        rows.push_back(std::move(r));
    }
    return rows;
}

TEST(PickTransfer, RowsBecomeOneGroup) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    PickedRows rows = DigitRows();
    char error[256] = {};
    ASSERT_EQ(TransferRows(rows, filter, "", int(FAMILY_DIGIT), 3, error), 1);
    ASSERT_EQ(filter->GetGroupCount(), 1);
    ASSERT_EQ(filter->GetConditionCount(0), 2);
    // GetCondition takes the condition's index first and the group second, so this is the first
    // condition of group 0.
    EXPECT_FALSE(filter->GetCondition(0, 0)->TestFlags(COND_ENABLED))
        << "an unchecked row makes a disabled one";
    EXPECT_TRUE(filter->GetCondition(1, 0)->TestFlags(COND_ENABLED));
    EXPECT_FALSE(filter->TestGroupFlags(COND_LEVEL_TOLERANCE, 0)) << "an empty tolerance box leaves the flag";

    // The rows are passed again after a successful transfer: TransferRows leaves them in place,
    // and clearing them is left to the window. The "x" is refused only once a group has been
    // added, so the count also checks the rollback.
    EXPECT_EQ(TransferRows(rows, filter, "x", int(FAMILY_DIGIT), 3, error), 0);
    EXPECT_EQ(filter->GetGroupCount(), 1) << "a refused tolerance takes its group back";
    EXPECT_NE(error[0], 0);

    ASSERT_EQ(TransferRows(rows, filter, "1", int(FAMILY_DIGIT), 3, error), 1) << error;
    EXPECT_TRUE(filter->TestGroupFlags(COND_LEVEL_TOLERANCE, 1));
    // Fills the filter to its limit with empty groups, so that the next transfer fails for want of
    // a group and not because of its rows or tolerance.
    while (filter->GetGroupCount() < FILTER_MAX_GROUPS)
        filter->AddGroup();
    PromptAnswerer answers;
    EXPECT_EQ(TransferRows(rows, filter, "", int(FAMILY_DIGIT), 3, error), 0) << "the 241st group";
    ReleaseFilter(host, filter);
}

// The picking frame: on WM_PICK_TRANSFER the filter window takes the rows.
class PickingFrame : public CDialog {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PICK_TRANSFER && wParam == WPARAM(PICK_TRANSFER_CONDITIONS)) {
            result = picks->TransferToFilter(filter);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    IConPickWnd* picks = nullptr;
    IZovFilter* filter = nullptr;
    // -1 means that no transfer message has arrived. The tests read 0 or 1 here straight after
    // Transfer, so the message has to be handled before Transfer returns.
    int result = -1;
};

class PickHost : public ConWndHost {
public:
    // Only the picking window is known to this host. Until a test sets picking, the answer is
    // null, as it is for the other window numbers.
    HWND GetWindow(int which) override { return which == HOST_WND_PICKING ? picking : nullptr; }
    intptr_t RunCommand(const char* name, intptr_t) override {
        commands.push_back(name);
        return 1;
    }
    HWND picking = nullptr;
    std::vector<std::string> commands;
};

struct PickFixture : ::testing::Test {
    void SetUp() override {
        std::string temp = host.m_config2.Temp();
        CreateDirectory(temp.substr(0, temp.size() - 1).c_str(), nullptr);
        window.Initialize(&host, nullptr);
    }
    void TearDown() override {
        // The windows go first, because destroying them writes their pick files. Deleting the
        // files before that would leave fresh ones behind for the next test to read.
        window.DestroyWindows();
        for (const std::string& f : files)
            DeleteFile(f.c_str());
    }
    CConPickDlg* Current() { return window.Current(); }
    // Declared before window, so the host is still alive when the window that was initialized with
    // it is destructed.
    PickHost host;
    PromptAnswerer prompts;
    CConPickWnd window;
    std::vector<std::string> files;
};

TEST_F(PickFixture, AddingRowsMergesByCodeAndKeep) {
    ASSERT_TRUE(Current());
    files.push_back(Current()->PickFile());
    // Rows are matched on code and keep together. On a match the new text is appended after a
    // comma and the row ends with the later extra, so "1=2" and "3=4" become "1=2,3=4" with extra
    // 5. The return value is 1 for a merge and for a new row alike.
    EXPECT_EQ(window.AddPickedCondition(4145, 1, nullptr, "1=2", 0, 1), 1);
    EXPECT_EQ(window.AddPickedCondition(4145, 1, nullptr, "3=4", 5, 1), 1);
    EXPECT_EQ(window.AddPickedCondition(4145, 0, nullptr, "5=6", 0, 1), 1) << "another keep makes a new row";
    PickedRows& rows = Current()->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->text, "1=2,3=4");
    EXPECT_EQ(rows[0]->extra, 5);
    EXPECT_STREQ(rows[0]->name, "号码1");
    EXPECT_EQ(rows[0]->checked, 1);
    EXPECT_EQ(rows[0]->inTolerance, 1);
    CUIntArray values;
    values.Add(3);
    values.Add(1);
    window.AddPickedCondition(int(MakeConditionItemCode(CDigitCondition::FCID, 1)), 1, &values, nullptr, 0,
                              1);
    values.RemoveAll();
    values.Add(1);
    values.Add(7);
    // The values 1 and 7 meet a row that holds 3 and 1. The 1 is already there, so only the 7 is
    // added at the end; the list is not sorted.
    window.AddPickedCondition(int(MakeConditionItemCode(CDigitCondition::FCID, 1)), 1, &values, nullptr, 0,
                              1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->data, (std::vector<int32_t>{3, 1, 7})) << "old values first, no repeats";
    EXPECT_TRUE(Current()->IsWindowVisible()) << "adding shows the window";
    EXPECT_FALSE(SaveWindowPng(Current(), "filter_picked_conditions.png").empty());
}

TEST_F(PickFixture, EachLotterySettingHasItsWindowAndFile) {
    CConPickDlg* first = Current();
    files.push_back(first->PickFile());
    window.AddPickedCondition(4097, 1, nullptr, "123", 0, 0);
    // The changed code type has no effect on the windows by itself; SelectWindow has to be called
    // to make the matching window current.
    host.m_drawData.m_codeType = 1;
    window.SelectWindow();
    CConPickDlg* second = Current();
    files.push_back(second->PickFile());
    ASSERT_NE(first, second);
    EXPECT_EQ(window.WindowCount(), 2);
    EXPECT_FALSE(first->IsWindowVisible()) << "switching hides the old window";
    EXPECT_TRUE(second->Rows().empty());
    host.m_drawData.m_codeType = 0;
    window.SelectWindow();
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(Current()->Rows().size(), 1u) << "switching back shows the old rows";
    window.DestroyWindows();
    // The header takes 13 bytes, the single row 60, and its text "123" another 3. The second
    // window has no rows, so its file is the header alone.
    EXPECT_EQ(ReadAll(files[0]).size(), size_t(13 + 60 + 3)) << "destroying writes the pick file";
    EXPECT_EQ(ReadAll(files[1]).size(), 13u);
    // The code type is still 0, so the window built here belongs to the first file and finds the
    // one row written there.
    window.SelectWindow();
    ASSERT_TRUE(Current());
    EXPECT_EQ(Current()->Rows().size(), 1u) << "a new window reads its own file";
}

TEST_F(PickFixture, TransferClearsOnlyAfterSuccess) {
    files.push_back(Current()->PickFile());
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    PickingFrame frame;
    DialogTemplate tpl{9200, "选号", 0, 0, 100, 60, WS_POPUP, 0, nullptr, 0, {}};
    frame.CreateIndirect(&tpl);
    // The frame needs both pointers before the first Transfer, as its message handler uses them
    // without a check.
    frame.picks = &window;
    frame.filter = filter;
    host.picking = frame.GetSafeHwnd();
    window.AddPickedCondition(int(MakeConditionItemCode(CDigitCondition::FCID, 1)), 1, nullptr, "", 0, 0);
    // A tolerance the engine refuses: nothing reaches the filter and the rows stay.
    DialogDriver(Current()).SetText(CConPickDlg::IDC_TOLERANCE, "x");
    Current()->Transfer();
    EXPECT_EQ(frame.result, 0);
    EXPECT_EQ(filter->GetGroupCount(), 0);
    EXPECT_EQ(Current()->Rows().size(), 1u) << "a refused transfer keeps the rows";
    EXPECT_EQ(host.commands, std::vector<std::string>{"Zaruze"});

    DialogDriver(Current()).SetText(CConPickDlg::IDC_TOLERANCE, "");
    Current()->Transfer();
    EXPECT_EQ(frame.result, 1);
    EXPECT_EQ(filter->GetGroupCount(), 1);
    EXPECT_TRUE(Current()->Rows().empty()) << "after a transfer the window is empty";
    EXPECT_FALSE(Current()->IsWindowVisible()) << "and hidden";
    frame.DestroyWindow();
    ReleaseFilter(host, filter);
}

TEST_F(PickFixture, ColumnClicksSortBothWays) {
    files.push_back(Current()->PickFile());
    // Three different codes keep the rows from merging. The texts are added as b, a, c, so neither
    // the order of adding nor the order of the codes could pass for a sort by text.
    window.AddPickedCondition(4097, 1, nullptr, "b", 0, 0);
    window.AddPickedCondition(4098, 1, nullptr, "a", 0, 0);
    window.AddPickedCondition(4099, 1, nullptr, "c", 0, 0);
    auto texts = [&] {
        std::string s;
        for (auto& r : Current()->Rows())
            s += r->text;
        return s;
    };
    Current()->SortBy(3);
    EXPECT_EQ(texts(), "abc");
    Current()->SortBy(3);
    EXPECT_EQ(texts(), "cba") << "the same column again reverses";
    Current()->SortBy(0);
    EXPECT_EQ(texts(), "cba") << "序号 does nothing";
}

} // namespace
