/*
 * Tests the lottery, play-type, add, modify and code-type dialogs by driving them while they are
 * modal. A test queues a script with DialogDriver::OnNextModal and then opens the dialog, through
 * a command or by DoModal; the script reads the controls, clicks buttons and must end by closing
 * the dialog. What it reads is mostly copied into locals and checked once the dialog is gone. The
 * fake host's config, its buffer and its call record then show what was stored and whether a
 * switch took place.
 */
#include "components/commands/settings/LotteryDlgs.h"
#include "components/commands/settings/PlayTypeDlgs.h"
#include "components/commands/tests/CmdFixture.h"
#include "platform/Menu.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

namespace cmdtest {
namespace {

using zovcmd::CAddPlayTypeDlg;
using zovcmd::CCodeTypeDlg;
using zovcmd::CModifyPlayTypeDlg;
using zovcmd::CPlayTypeDlg;
using zovcmd::CSelectLotteryDlg;

// The lottery, play-type and add dialogs are all read through the default id. The cast is
// unchecked, so the id must belong to a list control.
CBaseListCtrl* ListOf(CDialog* dlg, int id = 6000) {
    return static_cast<CBaseListCtrl*>(dlg->GetDlgItem(id));
}
// Returns a copy of the text, so a script can hand it to locals that outlive the dialog.
std::string Cell(CDialog* dlg, int row, int column) {
    return std::string(ListOf(dlg)->GetItemText(row, column).GetString());
}
// Searches from before the first row and gives -1 when no row is selected.
int Selected(CDialog* dlg) {
    return ListOf(dlg)->GetNextItem(-1, LVNI_SELECTED);
}
// Clears first, so that an earlier row cannot stay selected beside the new one and be the one
// Selected() finds.
void Select(CDialog* dlg, int row) {
    ListOf(dlg)->ClearSelection();
    ListOf(dlg)->SelectItem(row);
}

// Positions count from 0 while the digits in the names count from 1, so {1, 2} belongs to 奖号23位.
void Entry(PlayType& e, const char* name, std::initializer_list<int> positions, BYTE flags = 0) {
    NamePlayType(e, name, 0);
    e.flags = flags;
    for (int p : positions)
        e.positions[e.positionCount++] = BYTE(p);
}

// Checks the height of the list, the hot keys and the selected row, for a short and a long list,
// and that only choosing another lottery switches.
TEST_F(CmdFixture, LotteryListSizeHotKeysAndTheCurrentRow) {
    struct Row {
        const char* name;
        int lotteries;
        int current;
        int choose;
        int rowsOfRoom;
        bool switches;
    } rows[] = {
        {"three lotteries: room for eight rows, the current one confirmed", 3, 1, 1, 8, false},
        {"thirteen lotteries: one more and two spare, another chosen", 13, 0, 12, 15, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Keeps the fixture's first lottery and drops those added for the previous table row; the
        // loop then adds the rest from index 1.
        host.config.lotteries.resize(1);
        for (int i = 1; i < row.lotteries; ++i)
            host.config.AddLottery(DWORD(0x11000200 + i));
        host.dataMan.lotteryCount = row.lotteries;
        host.dataMan.names[int(LOTTERY_FC3D)] = "福彩3D";
        // The config's index and the open draw data are made to name the same lottery, so the
        // expected row does not depend on which of them is consulted.
        host.config.current = row.current;
        host.drawData.desc.id = host.config.lotteries[size_t(row.current)]->lotteryId;
        // Cleared for each table row, since a switch recorded earlier would otherwise be taken for
        // one of this row.
        host.record.clear();
        // -2 is neither a row nor the -1 of an empty selection, so it gives away a script that
        // never ran.
        int selected = -2, listHeight = 0, rowHeight = 0;
        std::string name, lastKey, twelfthKey;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            selected = Selected(dlg);
            name = Cell(dlg, 0, 1);
            lastKey = Cell(dlg, row.lotteries - 1, 2);
            twelfthKey = row.lotteries >= 12 ? Cell(dlg, 11, 2) : "";
            CRect list, item;
            ListOf(dlg)->GetWindowRect(&list);
            ListOf(dlg)->GetItemRect(0, &item, LVIR_BOUNDS);
            listHeight = list.Height();
            rowHeight = item.Height();
            SaveWindowPng(dlg, "SelectLotteryDlg.png");
            Select(dlg, row.choose);
            DialogDriver(dlg).Click(IDOK);
        });
        // The command reports 1 in both rows, also when the current lottery is confirmed; only the
        // host's record tells whether it switched.
        EXPECT_EQ(set.RunCommand("SelectLottery", 0), 1);
        EXPECT_EQ(selected, row.current) << "the open lottery's row is selected";
        EXPECT_EQ(name, "福彩3D");
        // Three lotteries still get room for 8 rows and thirteen get 13 + 2 = 15; the 5 is added
        // to the row heights in both cases.
        EXPECT_EQ(listHeight, rowHeight * row.rowsOfRoom + 5);
        if (row.lotteries >= 12) {
            // Row indexes start at 0, so row 11 is the twelfth lottery and the last with a key.
            EXPECT_EQ(twelfthKey, "Ctrl + F12");
            EXPECT_EQ(lastKey, "") << "no hot key from the 13th lottery on";
        } else {
            EXPECT_EQ(lastKey, "Ctrl + F3");
        }
        bool switched = std::find(host.record.begin(), host.record.end(), "host.Begin") != host.record.end();
        EXPECT_EQ(switched, row.switches) << "confirming the current lottery switches nothing";
    }
}

// The fixture's lottery has the play types 前二 and 后二 and two analysis modes of three numbers.
class PlayTypeFixture : public CmdFixture {
public:
    void SetUp() override {
        // The base set-up goes first because the lines below use its buffer and host.
        CmdFixture::SetUp();
        Entry(buffer->playTypes[0], "奖号12位", {0, 1});
        Entry(buffer->playTypes[1], "奖号23位", {1, 2});
        buffer->playTypeCount = 2;
        // The store and the host's buffer start out equal, so a later difference comes from the
        // dialog or from the test itself.
        std::memcpy(host.config.lotteries[0].get(), buffer.get(), sizeof(LotteryInfo));
    }
    // Runs the play-type command with script and answers prompts with answers in order.
    void Run(const char* command, std::function<void(CDialog*)> script) {
        // The script has to be queued before the command, which does not return until the dialog
        // has closed.
        DialogDriver::OnNextModal(std::move(script));
        set.RunCommand(command, 0);
    }
    // A reference to the live store, not a snapshot: read inside a script, it shows what is stored
    // while the dialog is still open.
    const LotteryInfo& Stored() { return *host.config.lotteries[0]; }
};

TEST_F(PlayTypeFixture, PlayTypeRowsHotKeysAndTheCurrentEntry) {
    // Fills entries 2 to 11 so that the twelfth repeats the name of entry 1 with other positions.
    // Selecting it shows that the current entry is looked up by name and that the last match wins.
    for (int k = 2; k < 12; ++k)
        Entry(buffer->playTypes[k], k == 11 ? "奖号23位" : "奖号13位", {0, 2});
    buffer->playTypeCount = 12;
    PlayType current;
    Entry(current, "奖号23位", {1, 2});
    // Points at a separate object, so the lookup cannot succeed by address. It is a local and has
    // to outlive the dialog, which Run() ensures by returning only after it closes.
    host.drawData.playType = &current;
    std::vector<std::string> keys, names;
    int selected = -1;
    // Each starts as the opposite of what is expected, so the check fails if the script never
    // runs.
    bool modifyOn = false, upOn = false, downOn = true;
    Run("SelectPlayType", [&](CDialog* dlg) {
        // Thirteen rows: row 0 is the original play type and row n is entry n - 1, which puts
        // entry 11 on row 12.
        for (int row = 0; row <= 12; ++row) {
            keys.push_back(Cell(dlg, row, 3));
            names.push_back(Cell(dlg, row, 1));
        }
        selected = Selected(dlg);
        modifyOn = dlg->GetDlgItem(CPlayTypeDlg::IDC_MODIFY)->IsWindowEnabled();
        upOn = dlg->GetDlgItem(CPlayTypeDlg::IDC_UP)->IsWindowEnabled();
        downOn = dlg->GetDlgItem(CPlayTypeDlg::IDC_DOWN)->IsWindowEnabled();
        SaveWindowPng(dlg, "PlayTypeDlg.png");
        DialogDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(names[0], "原始玩法");
    EXPECT_EQ(keys[0], "F1");
    EXPECT_EQ(keys[1], "F2");
    EXPECT_EQ(keys[11], "F12");
    EXPECT_EQ(keys[12], "") << "a 12th entry has no hot key";
    EXPECT_EQ(selected, 12) << "the later of two entries named like the current one";
    EXPECT_TRUE(modifyOn && upOn && !downOn) << "the last row cannot move down";
    EXPECT_TRUE(host.record.empty()) << "the initial row confirmed without edits is Cancel";
}

TEST_F(PlayTypeFixture, AnalysisUseShowsItsOwnTexts) {
    // Only the first entry of this table is replaced; its count is left as the fixture set it. The
    // stored name keeps 奖号, and the dialog is expected to change the wording for display.
    Entry(buffer->analysisModes[1][0], "奖号和值", {0, 1, 2});
    std::string caption, base, key, first;
    Run("SelectAnalysisMode", [&](CDialog* dlg) {
        CString text;
        dlg->GetWindowText(text);
        caption = text.GetString();
        base = Cell(dlg, 0, 1);
        key = Cell(dlg, 0, 3);
        first = Cell(dlg, 1, 1);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_EQ(caption, "数据分析方式");
    EXPECT_EQ(base, "原始数据");
    EXPECT_EQ(key, "") << "the three-digit lottery has no analysis hot keys";
    EXPECT_EQ(first, "玩法和值") << "奖号 reads 玩法 in analysis use";
}

// Moves an entry and closes the dialog in three ways. The last row differs from confirming an
// untouched dialog: OK on the initial row counts as a change once the table was edited, so it
// stores and switches.
TEST_F(PlayTypeFixture, EditsAreSavedOnOkOrOnAYesWhenCancelled) {
    struct Row {
        const char* name;
        int closeWith;
        int answer; // to the save question
        bool stored;
        bool switches;
    } rows[] = {
        {"moved, then cancelled with No", IDCANCEL, IDNO, false, false},
        {"moved, then cancelled with Yes", IDCANCEL, IDYES, true, false},
        {"moved, then OK on the initial row", IDOK, 0, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::memcpy(host.config.lotteries[0].get(), buffer.get(), sizeof(LotteryInfo));
        std::memcpy(buffer.get(), host.config.lotteries[0].get(), sizeof(LotteryInfo));
        // A table row that stores leaves the two entries swapped in both copies, so they are
        // written again and copied to the store before the next one.
        Entry(buffer->playTypes[0], "奖号12位", {0, 1});
        Entry(buffer->playTypes[1], "奖号23位", {1, 2});
        std::memcpy(host.config.lotteries[0].get(), buffer.get(), sizeof(LotteryInfo));
        host.record.clear();
        PromptAnswerer answers;
        // The OK row queues 0, which is no button's answer, because OK saves without asking.
        answers.Queue(row.answer);
        std::string movedName;
        Run("SelectPlayType", [&](CDialog* dlg) {
            Select(dlg, 2);
            // Row 2 moves up to row 1. Going back to row 0 then leaves the order as the only thing
            // that changed.
            DialogDriver(dlg).Click(CPlayTypeDlg::IDC_UP);
            movedName = Cell(dlg, 1, 1);
            Select(dlg, 0);
            DialogDriver(dlg).Click(row.closeWith);
        });
        EXPECT_EQ(movedName, "奖号23位");
        EXPECT_EQ(std::string(Stored().playTypes[0].name), row.stored ? "奖号23位" : "奖号12位");
        // Both copies are compared, because a save that reached only the store would leave the
        // host working with the old order.
        EXPECT_EQ(std::string(buffer->playTypes[0].name), row.stored ? "奖号23位" : "奖号12位")
            << "the host's buffer follows the store";
        bool switched = std::find(host.record.begin(), host.record.end(), "host.Begin") != host.record.end();
        EXPECT_EQ(switched, row.switches);
    }
}

// Goes through both refusals and one successful deletion in a single dialog. Four prompts are
// expected in order: the original play type refused, the deletion confirmed, the last entry
// refused, and the save question on Cancel.
TEST_F(PlayTypeFixture, DeleteRefusalsAndTheRowAfterwards) {
    PromptAnswerer answers;
    // Answers Yes to whatever is asked, including the save question at the end, which is what
    // stores the deletion.
    answers.SetFallback(IDYES);
    int afterLast = -1, afterOnly = -1;
    bool deleteOffOnBase = false;
    Run("SelectPlayType", [&](CDialog* dlg) {
        DialogDriver d(dlg);
        Select(dlg, 0);
        deleteOffOnBase = !dlg->GetDlgItem(CPlayTypeDlg::IDC_DELETE)->IsWindowEnabled();
        // The button is disabled on row 0, so the command is sent straight to the dialog to reach
        // the refusal behind it.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CPlayTypeDlg::IDC_DELETE, BN_CLICKED), 0);
        Select(dlg, 2);
        d.Click(CPlayTypeDlg::IDC_DELETE);
        afterLast = Selected(dlg);
        // Deletes again from row 1, now the only entry. This is refused without a confirmation, so
        // the count stays at 2: the original row and one entry.
        d.Click(CPlayTypeDlg::IDC_DELETE);
        afterOnly = ListOf(dlg)->GetItemCount();
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(deleteOffOnBase);
    // An assertion rather than an expectation, since the lines below index the prompts.
    ASSERT_GE(answers.Shown().size(), 4u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "不能删除原始玩法！请选择其他的玩法");
    EXPECT_EQ(std::string(answers.Shown()[1].text), "确实要删除当前选择项么？");
    EXPECT_EQ(answers.Shown()[1].type & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
    EXPECT_EQ(afterLast, 1) << "deleting the last entry selects the new last row";
    EXPECT_EQ(std::string(answers.Shown()[2].text), "不能删除，系统必须至少保留一个玩法");
    EXPECT_EQ(afterOnly, 2);
    EXPECT_EQ(Stored().playTypeCount, 1) << "Yes to the save question stored the deletion";
}

TEST_F(PlayTypeFixture, DefaultsRestoreEveryTable) {
    host.config.systemLottery = std::make_unique<LotteryInfo>();
    // The system copy is all zero apart from the fields set below, so its analysis counts are 0. A
    // stored count of 0 at the end shows that the default button replaced those tables too, though
    // the dialog was opened for play types.
    std::memset(host.config.systemLottery.get(), 0, sizeof(LotteryInfo));
    host.config.systemLottery->lotteryId = LOTTERY_FC3D;
    host.config.systemLottery->playTypeCount = 1;
    Entry(host.config.systemLottery->playTypes[0], "奖号321位", {2, 1, 0});
    PromptAnswerer answers;
    answers.Queue(IDYES);
    int rows = 0;
    Run("SelectPlayType", [&](CDialog* dlg) {
        DialogDriver(dlg).Click(CPlayTypeDlg::IDC_DEFAULT);
        rows = ListOf(dlg)->GetItemCount();
        DialogDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(std::string(answers.Shown().at(0).text), "是否还原成系统默认的玩法设置？");
    // The original row plus the single default entry.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(Stored().playTypeCount, 1);
    EXPECT_EQ(Stored().analysisModeCount[1], 0) << "the analysis tables return to their defaults too";
}

// ---- Adding entries ----

struct OfferRow {
    const char* name;
    DWORD lotteryId;
    int family; // GetFamily(1)
    // Written to the draw data's ownCount and viewCount before the candidates are built.
    int ownCount, chartCount;
    BOOL analysis;
    std::vector<std::string> expected; // names, in order; "..." ends a prefix check
    // The full number of candidates, compared even when expected lists only the first names.
    size_t total;
};

TEST_F(CmdFixture, CandidateListsOfTheAddDialog) {
    // Totals follow from choosing positions out of the draw. Five balls give 2 whole-draw entries,
    // 10 triples and 10 pairs, 22 in all; four balls give 4 + 6 = 10 without whole-draw entries.
    // Poker has the reversed draw and 4 + 6 fixed names, 11, and five digits have 1 + 10 + 10 =
    // 21. With three digits the reversed draw and 3 pairs make 4.
    const OfferRow rows[] = {
        {"three-digit analysis: reversed draw and pairs",
         LOTTERY_FC3D,
         int(FAMILY_DIGIT),
         3,
         3,
         TRUE,
         {"玩法321位", "玩法12位", "玩法13位", "玩法23位"},
         4},
        {"five-ball analysis: tails of the whole draw, triples and pairs",
         0x12000550,
         int(FAMILY_BALL),
         5,
         5,
         TRUE,
         {"玩法12345位尾数", "玩法54321位尾数", "玩法123位尾数", "..."},
         22},
        {"four-ball analysis: no whole-draw candidates",
         0x12000440,
         int(FAMILY_BALL),
         4,
         4,
         TRUE,
         {"玩法123位尾数", "..."},
         10},
        {"poker play types: reversed draw and the ten fixed names",
         0x14000440,
         int(FAMILY_CARD),
         4,
         4,
         FALSE,
         {"奖号4321位", "任选三（黑红梅）", "任选三（黑红方）", "任选三（黑梅方）", "任选三（红梅方）",
          "任选二（黑红）", "任选二（黑梅）", "任选二（黑方）", "任选二（红梅）", "任选二（红方）",
          "任选二（梅方）"},
         11},
        {"five-digit play types: reversed draw, triples and pairs",
         0x21000250,
         int(FAMILY_DIGIT),
         5,
         5,
         FALSE,
         {"奖号54321位", "奖号123位", "..."},
         21},
    };
    for (const OfferRow& row : rows) {
        SCOPED_TRACE(row.name);
        host.drawData.desc.id = row.lotteryId;
        host.drawData.ownCount = row.ownCount;
        host.drawData.viewCount = row.chartCount;
        // An empty table, so no candidate is left out for being present already.
        PlayType table[100] = {};
        BYTE count = 0;
        CAddPlayTypeDlg dlg(&host.drawData, row.analysis, &count, table);
        // GetFamily(1) follows the lottery id in the double.
        std::vector<PlayType> offer = dlg.BuildCandidates();
        EXPECT_EQ(offer.size(), row.total);
        // Bounded by both sizes, so a list that is too short fails on the total above instead of
        // being read past its end.
        for (size_t i = 0; i < row.expected.size() && i < offer.size(); ++i) {
            if (row.expected[i] == "...")
                break;
            EXPECT_EQ(std::string(offer[i].name), row.expected[i]) << "candidate " << i;
        }
        // Tail digits are expected on each candidate of a ball lottery in analysis use and on none
        // otherwise.
        bool tails = row.analysis && LotteryFamilyOf(row.lotteryId) == FAMILY_BALL;
        for (const PlayType& c : offer)
            EXPECT_EQ((c.flags & PLAYTYPE_TAIL_DIGITS) != 0, tails) << c.name;
    }
}

TEST_F(CmdFixture, AddDialogLeavesOutPresentEntriesAndStopsAtAHundred) {
    PlayType table[100] = {};
    // The fillers contain position 7, which a draw of three digits does not have, so they take up
    // room without matching a candidate. The first is then replaced by a real one.
    for (int k = 0; k < 99; ++k)
        Entry(table[k], "x", {k % 3, (k + 1) % 3, 7});
    Entry(table[0], "奖号12位", {0, 1});
    BYTE count = 99;
    CAddPlayTypeDlg dlg(&host.drawData, FALSE, &count, table);
    std::vector<PlayType> offer = dlg.BuildCandidates();
    ASSERT_EQ(offer.size(), 3u) << "奖号321位, 奖号13位 and 奖号23位; 奖号12位 is in the table";
    EXPECT_EQ(std::string(offer[1].name), "奖号13位");

    std::string caption;
    DialogDriver::OnNextModal([&](CDialog* d) {
        SaveWindowPng(d, "AddPlayTypeDlg.png");
        CString text;
        d->GetWindowText(text);
        caption = text.GetString();
        // With nothing checked, OK only shows a prompt and the dialog stays open for the steps
        // below.
        DialogDriver(d).Click(IDOK); // nothing checked
        // The hook answers in place of the popup menu, which would otherwise wait for a user, and
        // returns the command to be taken as chosen.
        SetMenuTrackHook([](CMenu*, CWnd*, POINT) { return UINT(CAddPlayTypeDlg::ID_CHECK_ALL); });
        NMITEMACTIVATE click{};
        click.hdr = {ListOf(d)->GetSafeHwnd(), CAddPlayTypeDlg::IDC_LIST, NM_RCLICK};
        click.iItem = 0;
        click.iSubItem = 1;
        // The message is sent and not posted, so the local structure is still alive while the
        // dialog handles it.
        d->SendMessage(WM_NOTIFY, CAddPlayTypeDlg::IDC_LIST, reinterpret_cast<LPARAM>(&click));
        // Removed again so that a menu opened later does not get this answer.
        SetMenuTrackHook(nullptr);
        DialogDriver(d).Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(caption, "添加玩法");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(std::string(prompts[0].text), "请选择需要添加的项目！");
    // Only the first checked candidate fits into slot 99. The single prompt above is the one for
    // the empty selection, so the other two are dropped without a message.
    EXPECT_EQ(count, 100) << "three checked, one slot free";
    EXPECT_EQ(std::string(table[99].name), "奖号321位");
}

TEST_F(CmdFixture, AddDialogWithNothingToOfferCloses) {
    PlayType table[100] = {};
    // The four entries cover all candidates of a three-digit draw but carry unrelated names, which
    // shows that present entries are recognised by their positions.
    Entry(table[0], "a", {2, 1, 0});
    Entry(table[1], "b", {0, 1});
    Entry(table[2], "c", {0, 2});
    Entry(table[3], "d", {1, 2});
    BYTE count = 4;
    CAddPlayTypeDlg dlg(&host.drawData, FALSE, &count, table);
    // No script is queued: the dialog has to close by itself after its prompt.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(std::string(prompts[0].text), "当前没有可添加的项目！");
}

// ---- Modifying an entry ----

std::vector<std::string> Items(CDialog* dlg) {
    auto* combo = static_cast<CComboBox*>(dlg->GetDlgItem(CModifyPlayTypeDlg::IDC_POSITIONS));
    std::vector<std::string> out;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        out.push_back(text.GetString());
    }
    return out;
}

// The orderings are listed ascending, so positions {2, 0} give 13 and then 31, with the entry's
// own at index 1. Keeping it ends with IDCANCEL, except in the analysis row: there the displayed
// 玩法21位 differs from the stored 奖号21位, so OK renames the entry without a new choice.
TEST_F(CmdFixture, ModifyDialogOrderingsAndResults) {
    struct Row {
        const char* name;
        BOOL analysis;
        const char* stored;
        std::vector<int> positions;
        std::vector<std::string> items;
        int selected;
        int choose; // -1 keep
        int result;
        const char* after;
    } rows[] = {
        {"positions 2, 0", FALSE, "奖号31位", {2, 0}, {"奖号13位", "奖号31位"}, 1, -1, IDCANCEL, "奖号31位"},
        {"the other ordering renames",
         FALSE,
         "奖号31位",
         {2, 0},
         {"奖号13位", "奖号31位"},
         1,
         0,
         IDOK,
         "奖号13位"},
        {"one position, one ordering", FALSE, "奖号2位", {1}, {"奖号2位"}, 0, -1, IDCANCEL, "奖号2位"},
        {"analysis use shows 玩法",
         TRUE,
         "奖号21位",
         {1, 0},
         {"玩法12位", "玩法21位"},
         1,
         -1,
         IDOK,
         "玩法21位"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayType entry;
        NamePlayType(entry, row.stored, 0);
        for (int p : row.positions)
            entry.positions[entry.positionCount++] = BYTE(p);
        CModifyPlayTypeDlg dlg(row.analysis, &entry);
        std::vector<std::string> items;
        int selected = -1;
        bool okAtStart = true;
        DialogDriver::OnNextModal([&](CDialog* d) {
            SaveWindowPng(d, "ModifyPlayTypeDlg.png");
            items = Items(d);
            auto* combo = static_cast<CComboBox*>(d->GetDlgItem(CModifyPlayTypeDlg::IDC_POSITIONS));
            selected = combo->GetCurSel();
            okAtStart = d->GetDlgItem(IDOK)->IsWindowEnabled();
            if (row.choose >= 0) {
                // Setting the selection from code sends no notification, so the change message is
                // sent by hand as a user's choice would cause it.
                combo->SetCurSel(row.choose);
                d->SendMessage(WM_COMMAND, MAKEWPARAM(CModifyPlayTypeDlg::IDC_POSITIONS, CBN_SELCHANGE),
                               LPARAM(combo->GetSafeHwnd()));
            }
            // OK is disabled when the dialog opens, so the handler is called directly instead of
            // clicking the button.
            static_cast<CDialog*>(d)->OnOK();
            // A result of -1 means that OnOK() left the dialog open; Cancel then closes it, so the
            // modal loop can end.
            if (d->GetModalResult() == -1)
                DialogDriver(d).Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), row.result);
        EXPECT_EQ(items, row.items);
        EXPECT_EQ(selected, row.selected);
        EXPECT_FALSE(okAtStart);
        EXPECT_EQ(std::string(entry.name), row.after);
    }
}

TEST_F(CmdFixture, ModifyDialogFillsEightPositionsWhenOpened) {
    PlayType entry;
    NamePlayType(entry, "奖号12345678位", 0);
    for (int p = 0; p < 8; ++p)
        entry.positions[entry.positionCount++] = BYTE(p);
    CModifyPlayTypeDlg dlg(FALSE, &entry);
    // Eight positions have 8! = 40320 orderings. They are numbered from 0 in ascending order, so
    // 40319 is the fully descending one.
    EXPECT_EQ(dlg.OrderingCount(), 40320);
    EXPECT_EQ(dlg.Ordering(40319), (std::vector<BYTE>{7, 6, 5, 4, 3, 2, 1, 0}));
    int selected = -1, beforeOpening = 0, afterOpening = 0;
    DialogDriver::OnNextModal([&](CDialog* d) {
        auto* combo = static_cast<CComboBox*>(d->GetDlgItem(CModifyPlayTypeDlg::IDC_POSITIONS));
        selected = combo->GetCurSel();
        beforeOpening = combo->GetCount();
        // Opening the list is imitated by its notification, which is what triggers filling in all
        // orderings.
        d->SendMessage(WM_COMMAND, MAKEWPARAM(CModifyPlayTypeDlg::IDC_POSITIONS, CBN_DROPDOWN),
                       LPARAM(combo->GetSafeHwnd()));
        afterOpening = combo->GetCount();
        DialogDriver(d).Click(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(selected, 0) << "the entry's own ordering is the first";
    EXPECT_LT(beforeOpening, 40320) << "the list is not built before it is opened";
    EXPECT_EQ(afterOpening, 40320);
}

// Checks the texts made from the names of the two parts, the stored choice, and that the dialog
// closes by itself when the second part cannot be chosen.
TEST_F(CmdFixture, CodeTypeDialogNamesThePartsOrCloses) {
    DescribeDoubleColour();
    std::string first, frame, caption;
    Confirm(CmdDialog::CodeType, [](DialogRequest&) {});
    App().ResetHooks();
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        first = DialogDriver(dlg).Text(CCodeTypeDlg::IDC_FIRST).GetString();
        frame = DialogDriver(dlg).Text(CCodeTypeDlg::IDC_FRAME).GetString();
        CString text;
        dlg->GetWindowText(text);
        caption = text.GetString();
        SaveWindowPng(dlg, "CodeTypeDlg.png");
        DialogDriver(dlg).Click(CCodeTypeDlg::IDC_SECOND);
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SelectCodeType", 0);
    EXPECT_EQ(first, "红球号码（快捷键：Shift+F1）");
    EXPECT_EQ(frame, "请选择红球号码或者蓝球号码");
    EXPECT_EQ(caption, "红蓝设置");
    // Parts are stored from 0, so the second button gives 1.
    EXPECT_EQ(host.config.selections[LOTTERY_SSQ].codeType, 1);

    // Changes the same draw data the command used. With no script queued, the dialog below must
    // end without help.
    host.drawData.desc.groups[1].options = 0;
    CCodeTypeDlg closing(&host.drawData);
    EXPECT_EQ(closing.DoModal(), IDCANCEL) << "no choosable second part";
}

} // namespace
} // namespace cmdtest

namespace cmdtest {
namespace {

// Runs the add and modify dialogs from inside the play-type dialog and checks that their edits
// stay in its own copy until OK.
TEST_F(PlayTypeFixture, AddAndModifyEditTheDialogsCopyUntilSaved) {
    std::string added, modified;
    int rowsAfterAdd = 0;
    Run("SelectPlayType", [&](CDialog* dlg) {
        // The nested script is queued from the outer one, right before the click that opens the
        // inner dialog, so it is matched with that dialog.
        DialogDriver::OnNextModal([](CDialog* add) {
            // Nothing is checked yet, so inverting checks all candidates: 奖号321位 and 奖号13位, as the
            // other two are already in the table.
            SetMenuTrackHook([](CMenu*, CWnd*, POINT) { return UINT(CAddPlayTypeDlg::ID_CHECK_INVERT); });
            NMITEMACTIVATE click{};
            click.hdr = {ListOf(add)->GetSafeHwnd(), CAddPlayTypeDlg::IDC_LIST, NM_RCLICK};
            click.iSubItem = 1;
            add->SendMessage(WM_NOTIFY, CAddPlayTypeDlg::IDC_LIST, reinterpret_cast<LPARAM>(&click));
            SetMenuTrackHook(nullptr);
            DialogDriver(add).Click(IDOK);
        });
        DialogDriver(dlg).Click(CPlayTypeDlg::IDC_ADD);
        rowsAfterAdd = ListOf(dlg)->GetItemCount();
        // New entries go after the existing ones: rows 0 to 2 were there before, so row 3 is the
        // first one added.
        added = Cell(dlg, 3, 1);
        Select(dlg, 1);
        DialogDriver::OnNextModal([](CDialog* modify) {
            auto* combo = static_cast<CComboBox*>(modify->GetDlgItem(CModifyPlayTypeDlg::IDC_POSITIONS));
            // Index 1 of 12 and 21 is the reversed ordering, which turns positions 0, 1 into 1, 0.
            combo->SetCurSel(1);
            modify->SendMessage(WM_COMMAND, MAKEWPARAM(CModifyPlayTypeDlg::IDC_POSITIONS, CBN_SELCHANGE),
                                LPARAM(combo->GetSafeHwnd()));
            DialogDriver(modify).Click(IDOK);
        });
        DialogDriver(dlg).Click(CPlayTypeDlg::IDC_MODIFY);
        modified = Cell(dlg, 1, 1) + " " + Cell(dlg, 1, 2);
        // Checked inside the script, because after OK the store no longer shows whether the edits
        // were held back.
        EXPECT_EQ(Stored().playTypeCount, 2) << "nothing is stored before OK";
        DialogDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(rowsAfterAdd, 5) << "奖号321位 and 奖号13位 added to two entries";
    EXPECT_EQ(added, "奖号321位");
    EXPECT_EQ(modified, "奖号21位 21");
    EXPECT_EQ(Stored().playTypeCount, 4);
    // Position 1 in front shows that the order was stored along with the new name.
    EXPECT_EQ(Stored().playTypes[0].positions[0], 1);
    EXPECT_EQ(buffer->playTypeCount, 4);
}

} // namespace
} // namespace cmdtest
