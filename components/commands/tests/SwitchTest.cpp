/*
 * Drives the switches of lottery, code type, play type and analysis mode, and the query for which
 * commands are on, against a host that records calls. host.record keeps them in order, so the
 * tests fix both what is called and when: changes to the draw data run between host.Begin and
 * host.End, while the point at which the selection is stored depends on the switch. An empty
 * record is the proof that nothing was switched, since a request without effect can still return
 * 1.
 */
#include "components/commands/tests/CmdFixture.h"

namespace cmdtest {
namespace {

class SwitchTest : public CmdFixture {
protected:
    // Adds a second lottery with one play type and one analysis mode, then raises the count to
    // two, without which SelectLotteryAt does nothing.
    void TwoLotteries() {
        LotteryInfo& ssq = host.config.AddLottery(LOTTERY_SSQ);
        ssq.playTypeCount = 1;
        NamePlayType(ssq.playTypes[0], "红球", 6);
        // Analysis modes are kept per view size, starting at two numbers, so a view of six uses
        // table 6 - 2 = 4.
        ssq.analysisModeCount[6 - 2] = 1;
        NamePlayType(ssq.analysisModes[6 - 2][0], "六码", 6);
        host.dataMan.lotteryCount = 2;
    }
};

TEST_F(SwitchTest, LotterySwitchAppliesTheStoredSelectionInsideTheBracket) {
    TwoLotteries();
    // After the id come code type, play type and analysis mode. The last two count from one, with
    // 0 for none, so 1 and 1 pick entry 0 of each table.
    host.config.selections[LOTTERY_SSQ] = LotterySelection{LOTTERY_SSQ, 0, 1, 1};
    // The play type cuts the view to six numbers, whose analysis-mode table is used.
    host.drawData.viewCount = 6;
    EXPECT_EQ(set.SelectLotteryAt(1), 1);
    // The new lottery is opened and made current before its code type, play type and analysis mode
    // are applied, as those belong to its own tables.
    EXPECT_EQ(host.record, (Record{"host.Begin", "dm.OpenLottery(0x12001070)", "cfg.SetCurrentLottery(1)",
                                   "data.SetCodeType(0)", "data.SetPlayType(红球)",
                                   "data.SetAnalysisMode(六码)", "host.End"}));
    // The unary plus hands over the value, so the assertion does not bind a reference to the
    // buffer's member.
    EXPECT_EQ(+buffer->lotteryId, LOTTERY_SSQ) << "the host's buffer describes the new lottery";
}

// The result alone does not tell whether a switch took place: a request with nothing to do gives
// 1, while an index out of range or a failed read gives 0.
TEST_F(SwitchTest, LotterySwitchRefusals) {
    EXPECT_EQ(set.SelectLotteryAt(1), 1) << "one lottery only: capability off";
    TwoLotteries();
    struct Row {
        const char* name;
        int index;
        bool readable;
        int result;
    } rows[] = {
        {"current index", 0, true, 1},
        {"negative index", -1, true, 0},
        {"beyond the list", 2, true, 0},
        {"description unreadable", 1, false, 0},
    };
    // No row may log anything, so the record is not cleared between them.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.config.readable = row.readable;
        EXPECT_EQ(set.SelectLotteryAt(row.index), row.result);
        EXPECT_TRUE(host.record.empty()) << "a refused switch never opens the bracket";
        EXPECT_EQ(+buffer->lotteryId, LOTTERY_FC3D) << "a failed read leaves the buffer alone";
    }
}

TEST_F(SwitchTest, CodeTypeSwitchStoresBeforeTheChangeAndClearsTheSelection) {
    DescribeDoubleColour();
    host.config.AddLottery(LOTTERY_SSQ);
    host.config.current = 1;
    host.config.selections[LOTTERY_SSQ] = LotterySelection{LOTTERY_SSQ, 0, 1, 1};
    // The other part starts without play type and analysis mode: the stored 0, 1, 1 becomes 1, 0,
    // 0, written inside the bracket before the data changes.
    EXPECT_EQ(set.SelectCodeTypeAt(1), 1);
    EXPECT_EQ(host.record,
              (Record{"host.Begin", "cfg.SetLotterySelection(1,0,0)", "data.SetCodeType(1)", "host.End"}));
    host.record.clear();
    EXPECT_EQ(set.SelectCodeTypeAt(1), 1);
    EXPECT_TRUE(host.record.empty()) << "the stored code type already";

    // With equal highest numbers the code type is not switched, even though index 0 differs from
    // the stored 1.
    host.drawData.desc.groups[1].highest = 33;
    EXPECT_EQ(set.SelectCodeTypeAt(0), 1);
    EXPECT_TRUE(host.record.empty()) << "both parts with the same largest number";
}

TEST_F(SwitchTest, PlayTypeSwitchStoresAfterTheChange) {
    // The stored analysis mode of 2 makes the reset visible: the play type switch writes it back
    // as 0.
    host.config.selections[LOTTERY_FC3D] = LotterySelection{LOTTERY_FC3D, 0, 0, 2};
    // Index 2 is the second play type, 后二. The data changes and the bracket closes before the
    // selection is stored, the reverse of the code type switch.
    EXPECT_EQ(set.SelectPlayTypeAt(2, FALSE), 1);
    EXPECT_EQ(host.record,
              (Record{"host.Begin", "data.SetPlayType(后二)", "host.End", "cfg.SetLotterySelection(0,2,0)"}));

    struct Row {
        const char* name;
        int index;
        BOOL force;
        bool changes;
    } rows[] = {
        {"current without force", 2, FALSE, false},
        {"current forced", 2, TRUE, true},
        {"above the count", 3, TRUE, false},
        {"negative", -1, TRUE, false},
    };
    // Force repeats the switch to the current entry but does not lift the range check, so 3 and -1
    // stay without effect.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.record.clear();
        EXPECT_EQ(set.SelectPlayTypeAt(row.index, row.force), 1);
        EXPECT_EQ(!host.record.empty(), row.changes);
    }
    host.record.clear();
    host.drawData.codeType = 1;
    set.SelectPlayTypeAt(1, TRUE);
    EXPECT_TRUE(host.record.empty()) << "no play types on the second part";
}

TEST_F(SwitchTest, AnalysisModeSwitchAlwaysStoresTheSelection) {
    // Table 1 serves a view of three numbers (3 - 2), and its entry 0 is what index 1 selects.
    const PlayType* sum = &buffer->analysisModes[1][0];
    host.drawData.analysisMode = sum;
    EXPECT_EQ(set.SelectAnalysisModeAt(1, FALSE), 1);
    EXPECT_EQ(host.record, (Record{"cfg.SetLotterySelection(0,0,1)"})) << "same entry: draw data untouched";

    host.record.clear();
    // Index 0 takes the analysis mode away, and the selection is stored once the bracket has
    // closed.
    set.SelectAnalysisModeAt(0, FALSE);
    EXPECT_EQ(host.record, (Record{"host.Begin", "data.SetAnalysisMode(none)", "host.End",
                                   "cfg.SetLotterySelection(0,0,0)"}));

    host.record.clear();
    // The range check comes before the store, so an index past the table writes no selection even
    // when forced.
    set.SelectAnalysisModeAt(3, TRUE);
    EXPECT_TRUE(host.record.empty()) << "beyond the table of the lottery's own count";
}

// A switch asked for beneath open dialogs changes nothing until the host carries it out, and is
// checked again then: what was made current meanwhile is not switched twice.
TEST_F(SwitchTest, EverySwitchWaitsForTheHostAndIsCheckedAgainWhenItRuns) {
    TwoLotteries();
    host.config.selections[LOTTERY_FC3D] = LotterySelection{LOTTERY_FC3D, 0, 0, 0};
    // The lottery row has to come last: carrying it out replaces the buffer's lottery, while each
    // row expects to start from the first one.
    struct Row {
        const char* name;
        std::function<void()> ask;
    } rows[] = {
        {"play type", [&] { set.SelectPlayTypeAt(2, FALSE); }},
        {"analysis mode", [&] { set.SelectAnalysisModeAt(1, FALSE); }},
        {"lottery", [&] { set.SelectLotteryAt(1); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.record.clear();
        host.held.clear();
        // From here on the host queues a change in held instead of running it, and the test
        // decides when it runs.
        host.holdChanges = true;
        row.ask();
        EXPECT_TRUE(host.record.empty()) << "nothing switched while the dialogs unwind";
        ASSERT_EQ(host.held.size(), 1u);
        EXPECT_EQ(+buffer->lotteryId, LOTTERY_FC3D) << "the host's buffer still describes the lottery shown";
        EXPECT_EQ(host.config.current, 0);
        host.held[0]();
        ASSERT_FALSE(host.record.empty());
        EXPECT_EQ(host.record[0], "host.Begin") << "carried out when the host runs it";
    }
    host.record.clear();
    host.held.clear();
    // The first lottery is made current again so that this request is accepted and queued. Setting
    // current to 1 before the queued change runs then leaves it with nothing to do.
    host.config.current = 0;
    set.SelectLotteryAt(1);
    host.config.current = 1;
    host.held[0]();
    EXPECT_TRUE(host.record.empty()) << "the lottery became current meanwhile: nothing more to do";
}

// Compares the whole set of enabled capabilities, so one that is on by mistake fails just as one
// that is missing.
TEST_F(CmdFixture, IsEnabledOverLotteriesAndViews) {
    struct Setup {
        const char* name;
        std::function<void(CmdFixture&)> apply;
        std::vector<int> enabled; // capabilities 1-15 that are on
    };
    auto ball = [](CmdFixture& f) { f.DescribeDoubleColour(); };
    std::vector<Setup> setups = {
        {"three-digit lottery", [](CmdFixture&) {}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"double-colour ball", ball, {2, 3, 4, 7, 8, 10}},
        {"three-digit with an analysis mode",
         [](CmdFixture& f) { f.host.drawData.analysisMode = &f.buffer->analysisModes[1][0]; },
         {3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}},
        {"five digits, no test draws",
         [](CmdFixture& f) {
             // Compared with the three-digit set, this one loses 5, 6, 13 and 14.
             f.host.drawData.desc.options = 0;
             f.host.drawData.viewCount = f.host.drawData.ownCount = 5;
         },
         {3, 4, 7, 8, 9, 10, 11, 12}},
        {"second part analysed, two lotteries, formula variant",
         [](CmdFixture& f) {
             // Compared with the plain double-colour ball, this set gains 1 and 15 and loses 3.
             f.DescribeDoubleColour();
             f.host.drawData.codeType = 1;
             f.host.dataMan.lotteryCount = 2;
             f.host.config.variant = 16;
         },
         {1, 2, 4, 7, 8, 10, 15}},
        {"configuration cannot read the lottery",
         [](CmdFixture& f) { f.host.config.readable = false; },
         {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.name);
        // The setups share one fixture, so what an earlier one may have changed is put back before
        // the next is applied.
        DescribeThreeDigit();
        host.drawData.analysisMode = nullptr;
        host.drawData.codeType = 0;
        host.dataMan.lotteryCount = 1;
        host.config.variant = 0;
        host.config.readable = true;
        s.apply(*this);
        std::vector<int> on;
        // 0 and 16 lie just outside the range and must come out as off.
        for (int c = 0; c <= 16; ++c)
            if (set.IsEnabled(c))
                on.push_back(c);
        EXPECT_EQ(on, s.enabled);
    }
}

} // namespace
} // namespace cmdtest
