/*
 * Checks the answers about past draws: how many draws a number had been missing, and which of
 * three states it holds against the draws before it. Small hand-counted histories are stored
 * through DataEnv, view 0 is rebuilt with Reload, and the answers are compared with tables of
 * expected values. Indexes run from the oldest draw, and the index equal to the draw count stands
 * for the coming draw. The last test compares a manager reloaded through six settings with one
 * built fresh for each of them.
 */
#include <cstring>
#include <vector>

#include "TestSupport.h"

namespace datamgr::test {
namespace {

// History 0: 123, 1: 456, 2: 173 of a three-digit game.
struct SmallHistory : ::testing::Test {
    DataEnv env;
    void SetUp() override {
        // With only three draws stored, a period of 5 leaves the hot/warm/cold states undetermined
        // until a test adds two more draws.
        env.settings.SetPlain(LOTTERY_PL3, CFG_HOT_PERIODS, 5);
        env.Open(LOTTERY_PL3);
        env.AddDigits(LOTTERY_PL3, 2024001, 20240101, {123, 456, 173});
        env.Data().Reload(0);
        // The tables below are counted over exactly three draws, so a failure here must keep the
        // test body from running.
        ASSERT_EQ(env.Data().GetDrawCount(0), 3);
    }
};

const uint8_t k555[3] = {5, 5, 5};
const uint8_t k159[3] = {1, 5, 9};

// For 173 at index 2, position 1 holds 1, last seen there in 123 with 456 between, so the omission
// is 1. The 7 was never seen and counts both earlier draws, giving 2; the 3 gives 1; and param 9
// is their sum, 4. With k555 the count starts after the newest draw: 5 never stood first, giving
// 3, but stood second in 456, giving 1. Code 16 ignores positions, so 555 sums to 1+1+1=3.
TEST_F(SmallHistory, OmissionValues) {
    struct Row {
        unsigned code;
        int param, index;
        const uint8_t* numbers;
        int expected;
    } rows[] = {
        {1, 1, 2, nullptr, 1},           {1, 2, 2, nullptr, 2},       {1, 3, 2, nullptr, 1},
        {1, 9, 2, nullptr, 4},           {1, 10, 2, nullptr, 4},      {16, 1, 2, nullptr, 1},
        {16, 2, 2, nullptr, 2},          {16, 3, 2, nullptr, 1},      {1, 1, 0, nullptr, 0},
        {0x80000001, 1, 0, k555, 3},     {0x80000001, 2, 0, k555, 1}, {0x80000001, 3, 0, k555, 3},
        {0x80000010, 9, 0, k555, 3},     {0x81000010, 9, 0, k555, 3}, {0x1000001, 1, 2, nullptr, 1},
        {0x2000001, 1, 2, nullptr, 1},   {1, 4, 2, nullptr, 0},       {1, 11, 2, nullptr, -1},
        {2, 1, 2, nullptr, -1},          {1, 1, 3, nullptr, -1},      {1, 1, -1, nullptr, -1},
        {0x80000001, 1, 0, nullptr, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << r.code << std::dec << " p" << r.param << " i" << r.index);
        EXPECT_EQ(env.Data().GetDrawAttribute(r.code, r.param, r.index, r.numbers), r.expected);
    }
}

TEST_F(SmallHistory, ForecastRowIsTheDrawAtTheCount) {
    EXPECT_EQ(env.Data().GetDrawAttribute(1, 1, 3, nullptr), -1) << "no forecast row set";
    // Setting the row adds it to view 2 only as the draw after the last, so index 3 becomes
    // answerable without passing numbers.
    env.Data().SetForecastRow(k555);
    EXPECT_EQ(env.Data().GetDrawCount(2), 4);
    EXPECT_EQ(env.Data().GetDrawAttribute(1, 1, 3, nullptr), 3);
    EXPECT_EQ(env.Data().GetAttributeSkip(16, 0xFFFF0200, 3, nullptr), 20)
        << "555 after 173: rise, fall, rise";
}

// States of every value 0-9 of a kind at index i, grouped by state ("-" for undetermined).
std::string ValueStates(CDrawData& d, unsigned kind, int i) {
    // The state returned for a digit picks its group, and because j runs upwards the digits in
    // each group come out in ascending order, which the expected strings rely on.
    std::string groups[3], out;
    for (unsigned j = 0; j <= 9; ++j) {
        int s = d.GetAttributeSkip(kind, j, i, nullptr);
        // A single undetermined digit makes the whole answer "-", so no partly filled grouping is
        // ever compared.
        if (s < 0)
            return "-";
        groups[s] += char('0' + j);
    }
    return groups[0] + "/" + groups[1] + "/" + groups[2];
}

// Index 3 follows 173. For kind 1 the digits 1, 3 and 7 have passed, 0, 2, 4, 6 and 8 lie next to
// one of them, and 5 and 9 are isolated. For kind 2 the repeats are again 1, 3, 7, the gap digits
// come from 456 one draw earlier, and the rest are middle. That second draw back is why kind 2 has
// no answer at index 1.
TEST_F(SmallHistory, ThreeStateValueQueries) {
    struct Row {
        const char* name;
        unsigned kind;
        int index;
        const char* expected;
    } rows[] = {
        {"neighbour/isolated/passed", 1, 3, "02468/59/137"},
        {"repeat/gap/middle", 2, 3, "137/456/0289"},
        {"repeat/gap/middle needs two draws", 2, 1, "-"},
        {"repeat/slant/jump", 8, 3, "137/02468/59"},
        {"rise/flat/fall has no value states", 16, 3, "-"},
        {"family bits are ignored", 0x1000001, 3, "02468/59/137"},
        {"no earlier draw", 1, 0, "-"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ValueStates(env.Data(), r.kind, r.index), r.expected);
    }
}

TEST_F(SmallHistory, HotWarmColdOverThePeriod) {
    // Period 5 over 123 456 173 890 111: counts rank 1, 3, then 0 8 9 (seen last), 7, 4 5 6, 2.
    env.AddDigits(LOTTERY_PL3, 2024004, 20240104, {890, 111});
    env.Data().Reload(0);
    // The ranking 1 3 0 8 9 7 4 5 6 2 is cut into three hot, four warm and three cold digits, so 0
    // is still hot and 4 still warm although each ties with its neighbours on count.
    EXPECT_EQ(ValueStates(env.Data(), 4, 5), "013/4789/256");
    EXPECT_EQ(ValueStates(env.Data(), 4, 4), "-") << "fewer draws than the period";
    // 1 is hot (0), 5 is cold (2) and 9 is warm (1): the states read in order form 021, returned
    // as the integer 21.
    EXPECT_EQ(env.Data().GetAttributeSkip(0x80000004, 0xFFFF0200, 5, k159), 21);
    // No Reload follows: five draws are fewer than the new period of 6, so the next query must
    // already be undetermined.
    env.settings.SetPlain(LOTTERY_PL3, CFG_HOT_PERIODS, 6);
    EXPECT_EQ(ValueStates(env.Data(), 4, 5), "-") << "the period is read on every query";
}

// For k159 after 173, kind 2 gives 1 a repeat (0), 5 a gap (1) and 9 a middle (2). Selector 0x0200
// lists the states by position, 012 or 12, while 0x0100 lists how many numbers are in each state,
// 111. For stored draw 173 after 456, the 7 and 3 are neighbours and the 1 is isolated, so the
// counts are 2, 1, 0, or 210. Unknown selectors and positions past the numbers give -1.
TEST_F(SmallHistory, ThreeStatePositionsAndAggregates) {
    struct Row {
        const char* name;
        unsigned code, param;
        int index;
        const uint8_t* numbers;
        int expected;
    } rows[] = {
        {"group arrangement", 0x80000002, 0xFFFF0100, 3, k159, 111},
        {"single arrangement", 0x80000002, 0xFFFF0200, 3, k159, 12},
        {"shape, one in each state", 0x80000002, 0xFFFF1000, 3, k159, 1},
        {"count of state 2", 0x80000002, 0xFFFF0012, 3, k159, 1},
        {"position 2", 0x80000002, 0xFFFF0002, 3, k159, 1},
        {"position past the numbers", 0x80000002, 0xFFFF0004, 3, k159, -1},
        {"rise/flat/fall against 173", 0x80000010, 0xFFFF0200, 3, k159, 120},
        {"rise/flat/fall of the first draw", 16, 0xFFFF0001, 0, nullptr, -1},
        {"stored draw 2 (173) after 456", 1, 0xFFFF0100, 2, nullptr, 210},
        {"stored draw 2 against 456", 16, 0xFFFF0200, 2, nullptr, 202},
        {"shape, all one state", 0x80000001, 0xFFFF1000, 3, k555, 3},
        {"unknown kind", 3, 0xFFFF0100, 2, nullptr, -1},
        {"unknown selector", 1, 0xFFFF0300, 2, nullptr, -1},
        {"index past the coming draw", 0x80000001, 0xFFFF0100, 4, k159, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(env.Data().GetAttributeSkip(r.code, r.param, r.index, r.numbers), r.expected);
    }
}

TEST(HistoryBalls, NeighboursDoNotWrapAround) {
    DataEnv env;
    env.Open(LOTTERY_SSQ);
    // Reds 01 02 03 04 05 33, blue 08.
    ASSERT_NE(env.dm->AddDraw(Pack(20240102), 2024001, 1020304, 5330800, int(LOTTERY_SSQ)), 0);
    // This draw, 01 10 03 04 05 33 with blue 08, is the one before index 2, so the states below
    // are measured against it and not against the first draw.
    ASSERT_NE(env.dm->AddDraw(Pack(20240104), 2024002, 1100304, 5330800, int(LOTTERY_SSQ)), 0);
    env.Data().Reload(0);
    CDrawData& d = env.Data();
    ASSERT_EQ(d.GetMinNumber(0), 1);
    // Single values are passed counting from zero: value 5 is ball 06, a neighbour of 05, and
    // value 6 is ball 07, which is isolated.
    struct Row {
        unsigned value;
        int expected;
    } rows[] = {{0, 2}, {1, 0}, {5, 0}, {6, 1}, {31, 0}, {32, 2}, {9, 2}, {10, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value + 1);
        EXPECT_EQ(d.GetAttributeSkip(1, r.value, 2, nullptr), r.expected);
    }
    EXPECT_EQ(d.GetAttributeSkip(1, 33, 2, nullptr), -1) << "values past the range";
    // Tickets carry the printed ball numbers, unlike the single values above. 01 and 33 have
    // passed, 02 and 06 are neighbours, 07 and 20 are isolated, giving 2 0 0 1 1 2.
    const uint8_t ticket[6] = {1, 2, 6, 7, 20, 33};
    EXPECT_EQ(d.GetAttributeSkip(0x81000001, 0xFFFF0200, 2, ticket), 200112);
}

// Every history answer of view 0 at every index, the coming draw included.
std::vector<int> Answers(CDrawData& d) {
    std::vector<int> out;
    const int n = d.GetDrawCount(0);
    out.push_back(n);
    for (int i = 0; i <= n; ++i) {
        for (unsigned code : {1u, 16u})
            for (int param : {1, 2, 3, 9})
                out.push_back(d.GetDrawAttribute(code, param, i, nullptr));
        // Kind 16 compares position with position and has no state for a bare value, so the loop
        // over v is skipped for it.
        for (unsigned kind : {1u, 2u, 4u, 8u, 16u}) {
            out.push_back(d.GetAttributeSkip(kind, 0xFFFF0200, i, nullptr));
            out.push_back(d.GetAttributeSkip(kind, 0xFFFF0100, i, nullptr));
            for (unsigned v = 0; v < 10 && kind != 16; ++v)
                out.push_back(d.GetAttributeSkip(kind, v, i, nullptr));
        }
    }
    return out;
}

// A reload rebuilds its tables in those of an earlier view: whatever that view held, the answers
// are those of a data manager that builds the same view for the first time.
TEST(HistoryReload, RebuiltTablesAnswerAsFreshOnes) {
    std::vector<int> values;
    // A fixed formula gives both managers the same 60 draws on every run; i=2, for example, gives
    // 74+44=118.
    for (int i = 0; i < 60; ++i)
        values.push_back((i * 37 + i * i * 11) % 1000);
    struct Step {
        const char* name;
        int keep;   // range: the last draws kept, 0 all
        int source; // 4015
        int hot;    // 4001
    } steps[] = {
        {"every draw", 0, 0, 5},           {"the last 20", 20, 0, 5},     {"distances", 0, 1, 5},
        {"the last 7, period 6", 7, 0, 6}, {"every draw again", 0, 0, 5}, {"distances again", 0, 1, 6},
    };
    auto apply = [](DataEnv& env, const Step& s) {
        uint8_t range[21] = {};
        // Mode 4 keeps only the latest draws, with the number to keep in the four bytes from
        // offset 13. That offset is not aligned for an int, hence the copy by memcpy.
        range[0] = s.keep ? 4 : 0;
        std::memcpy(range + 13, &s.keep, 4);
        env.settings.SetLotteryValue(LOTTERY_PL3, CFG_DATA_RANGE, range, 21);
        env.settings.SetPlain(LOTTERY_PL3, CFG_DATA_SOURCE, s.source);
        env.settings.SetPlain(LOTTERY_PL3, CFG_HOT_PERIODS, s.hot);
    };
    DataEnv reloaded;
    reloaded.Open(LOTTERY_PL3);
    reloaded.AddDigits(LOTTERY_PL3, 2024001, 20240101, values);
    // The order of the steps matters: the view shrinks from 60 draws to 20, grows to 59 distances,
    // shrinks to 7 and grows again, so each rebuild meets tables of another size or content.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        apply(reloaded, s);
        reloaded.Data().Reload(0);
        DataEnv fresh;
        // The settings are in place before the first open here, while the long-lived manager meets
        // them through Reload. Both paths have to end in the same view.
        apply(fresh, s);
        fresh.Open(LOTTERY_PL3);
        fresh.AddDigits(LOTTERY_PL3, 2024001, 20240101, values);
        fresh.Reopen(); // a new data manager: its first view has no earlier one
        fresh.Open(LOTTERY_PL3);
        EXPECT_EQ(Answers(reloaded.Data()), Answers(fresh.Data()));
    }
}

} // namespace
} // namespace datamgr::test
