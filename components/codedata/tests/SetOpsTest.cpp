/*
 * Checks the operations that change a whole set: removing, adding, sorting, reshaping, projecting,
 * undoing, and refusing what would not fit in memory. Most tests use three-digit lotteries, where
 * a full set has 1000 tickets and a ticket's index equals its value, so expected results can be
 * worked out by hand. Larger ball lotteries serve for compound tickets, extra numbers and the
 * memory limit. That limit and the notice for oversized sets are shared by the whole program, so
 * the test that changes them puts them back.
 */
#include "components/codedata/CountsDlg.h"
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/tests/FakeLottery.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {
using Rec = std::vector<uint8_t>;

// With no records the main count passed is 0, which leaves the choice to the lottery. Otherwise
// the first record decides it, and equal records are kept.
CodeSet Make(FakeLottery& lottery, std::vector<Rec> records, int extraCount = 0) {
    CodeSet set(&lottery);
    EXPECT_TRUE(
        set.Create(0, records.empty() ? 0 : int(records[0].size()) - extraCount, extraCount, nullptr));
    for (const Rec& r : records)
        set.AddRecord(r.data(), false);
    return set;
}

TEST(RemoveMarked, MovesMarkedIntoTargetInOrder) {
    FakeLottery lottery = FakeLottery::Digits(3);
    CodeSet set(&lottery), target(&lottery);
    ASSERT_TRUE(set.Create(0, 0, 0, nullptr));
    set.MakeAll(false);
    // Given another shape first, so the checks on its counts below prove that the removal reshapes
    // the target to match the source.
    ASSERT_TRUE(target.Create(5, 2, 1, nullptr)); // made anew by the removal
    // Marks 0, 3, up to 999, which is 334 tickets and leaves 666. Record i of the target must then
    // have index 3 * i.
    for (int i = 0; i < 1000; i += 3)
        set.Mark(i);
    EXPECT_EQ(set.RemoveMarked(&target), 334);
    ASSERT_EQ(set.Count(), 666);
    ASSERT_EQ(target.Count(), 334);
    EXPECT_EQ(target.MainCount(), 3);
    EXPECT_EQ(target.ExtraCount(), 0);
    for (int i = 0; i < target.Count(); ++i)
        ASSERT_EQ(target.Index(i, nullptr), i * 3) << "removed tickets keep their order";
    for (int i = 0; i < set.Count(); ++i)
        ASSERT_NE(set.Index(i, nullptr) % 3, 0) << "kept tickets are the unmarked ones";
    // Nothing marked: nothing removed, the target becomes empty.
    EXPECT_EQ(set.RemoveMarked(&target), 0);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(set.Count(), 666);
    // Null target drops them; an empty set still works.
    set.Mark(0);
    // Together with record 0 this marks both ends of the 666 records, where an error in closing
    // the gaps would show.
    set.Mark(665);
    EXPECT_EQ(set.RemoveMarked(nullptr), 2);
    EXPECT_EQ(set.Count(), 664);
    CodeSet empty(&lottery);
    ASSERT_TRUE(empty.Create(0, 0, 0, nullptr));
    EXPECT_EQ(empty.RemoveMarked(&target), 0);
    // UnmarkAll: a cancelled run removes nothing.
    set.Mark(1);
    set.UnmarkAll();
    EXPECT_EQ(set.RemoveMarked(nullptr), 0);
}

TEST(Records, AddReplaceFind) {
    FakeLottery lottery = FakeLottery::Digits(3);
    CodeSet set = Make(lottery, {{1, 2, 3}, {4, 5, 6}});
    const Rec again{1, 2, 3}, other{7, 8, 9};
    // AddRecord returns a position: that of the equal record already held, or that of the new one
    // at the end.
    EXPECT_EQ(set.AddRecord(again.data(), true), 0) << "unique add returns the equal record";
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.AddRecord(again.data(), false), 2) << "without unique it is added";
    // With unique on, a replacement is refused when another record already has these numbers; here
    // records 0 and 2 do.
    EXPECT_EQ(set.ReplaceRecord(1, again.data(), true), 0) << "the numbers exist elsewhere";
    EXPECT_EQ(set.ReplaceRecord(3, other.data(), false), 0) << "index out of range";
    EXPECT_EQ(set.ReplaceRecord(1, other.data(), true), 1);
    EXPECT_EQ(set.Find(other.data(), false), 1);
    EXPECT_EQ(set.Find(Rec{9, 9, 9}.data(), false), -1);
    EXPECT_EQ(set.Record(7, nullptr), nullptr);
    // Binary search on a set sorted by LoadText.
    CodeSet sorted(&lottery);
    ASSERT_TRUE(sorted.Create(0, 0, 0, nullptr));
    // The repeated 123 is dropped and the rest sorted to 001, 123, 555, 987. Find with true as its
    // second argument relies on that order.
    ASSERT_EQ(sorted.LoadText("987 123 555 123 001", false, true, true), 4);
    for (const Rec& r : {Rec{0, 0, 1}, Rec{1, 2, 3}, Rec{5, 5, 5}, Rec{9, 8, 7}})
        EXPECT_GE(sorted.Find(r.data(), true), 0);
    // 556 falls between two records and 999 lies beyond the last, so the search is tried for a
    // missing value inside and past the end.
    EXPECT_EQ(sorted.Find(Rec{5, 5, 6}.data(), true), -1);
    EXPECT_EQ(sorted.Find(Rec{9, 9, 9}.data(), true), -1);
}

TEST(WholeSet, NormalizePermuteSplitAppend) {
    FakeLottery digits = FakeLottery::Digits(3);
    CodeSet set = Make(digits, {{3, 2, 1}, {1, 2, 3}, {5, 5, 1}});
    // 321 becomes 123 and then equals the second record, so three records shrink to two.
    ASSERT_TRUE(set.NormalizeRecords());
    EXPECT_EQ(Records(set), (std::vector<Rec>{{1, 2, 3}, {1, 5, 5}})) << "单变组 sorts and drops duplicates";
    // 123 has six orders, but 155 has only three because its two fives are alike, giving nine
    // records.
    ASSERT_TRUE(set.ExpandPermutations());
    EXPECT_EQ(Records(set), (std::vector<Rec>{{1, 2, 3},
                                              {1, 3, 2},
                                              {1, 5, 5},
                                              {2, 1, 3},
                                              {2, 3, 1},
                                              {3, 1, 2},
                                              {3, 2, 1},
                                              {5, 1, 5},
                                              {5, 5, 1}}))
        << "组变单: every order once, sorted";

    FakeLottery balls = FakeLottery::Balls(6, 33);
    // Eight numbers in a game of six make this one record a compound ticket. The split replaces it
    // by its C(8,6) = 28 choices, from the lowest six to the highest six.
    CodeSet compound = Make(balls, {{1, 3, 5, 7, 9, 11, 13, 15}});
    ASSERT_TRUE(compound.SplitCompound());
    EXPECT_EQ(compound.MainCount(), 6);
    EXPECT_EQ(compound.Count(), 28) << "8 numbers give C(8,6) tickets";
    EXPECT_EQ(Records(compound).front(), (Rec{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(Records(compound).back(), (Rec{5, 7, 9, 11, 13, 15}));

    CodeSet a = Make(digits, {{1, 1, 1}, {2, 2, 2}}), b = Make(digits, {{2, 2, 2}, {3, 3, 3}, {3, 3, 3}});
    // Unique drops both the 222 the sets share and the second 333 within b.
    ASSERT_TRUE(a.Append(b, true));
    EXPECT_EQ(Records(a), (std::vector<Rec>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    // Source and target are the same set here, so the append must stop at the three records
    // present at the start and not follow its own growth.
    ASSERT_TRUE(a.Append(a, false));
    EXPECT_EQ(a.Count(), 6) << "a set appended to itself doubles";
    CodeSet five = Make(digits, {{1, 2, 3}});
    // Created anew with five numbers a record, which no longer matches the three of the other set.
    ASSERT_TRUE(five.Create(0, 5, 0, nullptr));
    EXPECT_FALSE(a.Append(five, false)) << "records of other counts are refused";
    EXPECT_EQ(a.Count(), 6);
}

TEST(WholeSet, ValuesSortRandomKeepExtras) {
    FakeLottery digits = FakeLottery::Digits(3);
    CodeSet set = Make(digits, {{9, 9, 9}, {1, 1, 1}, {5, 5, 5}, {2, 2, 2}});
    set.SetAllValues(1);
    // Only 999 gets value 0, so it leads the rising sort; the others tie at 1 and fall back to
    // their numbers. The falling sort reverses both keys.
    set.SetValue(0, 0);
    ASSERT_TRUE(set.Sort(true));
    EXPECT_EQ(Records(set), (std::vector<Rec>{{9, 9, 9}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}}))
        << "by value, then numbers";
    ASSERT_TRUE(set.Sort(false));
    EXPECT_EQ(Records(set), (std::vector<Rec>{{5, 5, 5}, {2, 2, 2}, {1, 1, 1}, {9, 9, 9}}));

    CodeSet big(&digits);
    ASSERT_TRUE(big.Create(0, 0, 0, nullptr));
    big.MakeAll(false);
    // Returns the number removed, not the number kept: 1000 - 10 = 990. Asking below for 20 of 10
    // removes nothing.
    EXPECT_EQ(big.RandomKeep(10, true), 990);
    ASSERT_EQ(big.Count(), 10);
    for (int i = 1; i < 10; ++i)
        EXPECT_LT(big.Index(i - 1, nullptr), big.Index(i, nullptr)) << "kept tickets keep their order";
    EXPECT_EQ(big.RandomKeep(20, false), 0);

    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet tickets = Make(ssq, {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}, {3, 4, 5, 6, 7, 8}});
    ASSERT_TRUE(tickets.SetExtraNumbers({7, 9}, 1));
    EXPECT_EQ(tickets.ExtraCount(), 2) << "mode 1: all values on every ticket";
    EXPECT_EQ(Records(tickets)[2], (Rec{3, 4, 5, 6, 7, 8, 7, 9}));
    // Extra numbers replace the earlier ones, so the count drops from 2 to 1. The groups 7 and 9
    // are dealt in turn and start again, giving 7, 9, 7.
    ASSERT_TRUE(tickets.SetExtraNumbers({7, 9}, 2));
    EXPECT_EQ(tickets.ExtraCount(), 1) << "mode 2: groups of the lottery's extra count";
    EXPECT_EQ(Records(tickets)[0].back(), 7);
    EXPECT_EQ(Records(tickets)[1].back(), 9);
    EXPECT_EQ(Records(tickets)[2].back(), 7);
    std::vector<uint8_t> values;
    EXPECT_EQ(tickets.GetExtraNumbers(&values), 2);
    EXPECT_EQ(values, (std::vector<uint8_t>{7, 9}));
    // Which group a ticket receives is left open; the check accepts any of the three values.
    ASSERT_TRUE(tickets.SetExtraNumbers({4, 5, 6}, 3));
    for (const Rec& r : Records(tickets))
        EXPECT_TRUE(r.back() >= 4 && r.back() <= 6) << "mode 3: one of the groups";
    EXPECT_FALSE(tickets.SetExtraNumbers({}, 2)) << "no group";
    // A null list asks for the count alone. It is still 3, so the refused empty list did not
    // overwrite the remembered numbers.
    EXPECT_EQ(tickets.GetExtraNumbers(nullptr), 3);
}

// Projection and expansion are inverse over the full tickets whose projection is kept.
TEST(PlayType, ProjectAndExpandRoundTrip) {
    struct Row {
        const char* name;
        FakeLottery lottery;
        std::vector<uint8_t> positions;
        bool tail;
    };
    // The ball row names its positions out of order, so the round trip also covers an entry that
    // is not ascending.
    const Row rows[] = {
        {"digits", FakeLottery::Digits(4), {0, 2}, false},
        {"balls", FakeLottery::Balls(5, 11), {3, 1}, false},
        {"ball tails", FakeLottery::Balls(4, 15), {0, 3}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        const std::vector<uint8_t> entry = Entry(row.positions, row.tail);
        CodeSet full(&lottery);
        ASSERT_TRUE(full.Create(0, 0, 0, nullptr));
        full.MakeAll(false);
        // Keep every seventh ticket, project it.
        for (int i = 0; i < full.Count(); ++i)
            if (i % 7)
                full.Mark(i);
        full.RemoveMarked(nullptr);
        CodeSet projected(&lottery);
        ASSERT_TRUE(full.ProjectPlayType(entry.data(), &projected));
        // Collects the distinct projected tickets. Several full tickets can share one, and the set
        // merges them just as the projection must.
        std::set<Rec> keys;
        for (int i = 0; i < full.Count(); ++i) {
            const uint8_t* p = full.Record(i, entry.data());
            keys.emplace(p, p + row.positions.size());
        }
        EXPECT_EQ(projected.Count(), int(keys.size())) << "projection drops duplicates";
        EXPECT_NE(projected.Entry(), nullptr);
        CodeSet again(&lottery);
        ASSERT_TRUE(projected.ProjectPlayType(entry.data(), &again));
        EXPECT_EQ(Records(again), Records(projected))
            << "a set already at the entry's positions stays as it is";
        CodeSet expanded(&lottery);
        // Each projected ticket brings back every full ticket that matches it. In the digit row,
        // 0000 projects to 0, 0 at positions 0 and 2, and those two zeros stand for 100 full
        // tickets, so the result is usually larger than the set first projected.
        ASSERT_TRUE(projected.ExpandPlayType(&expanded));
        EXPECT_EQ(expanded.Entry(), nullptr);
        CodeSet all(&lottery);
        ASSERT_TRUE(all.Create(0, 0, 0, nullptr));
        all.MakeAll(false);
        // Builds the expected result by testing every possible ticket against the keys, without
        // using the expansion. The list follows the order of MakeAll, so the comparison checks
        // order too.
        std::vector<Rec> want;
        const std::vector<Rec> allRecords = Records(all);
        for (int i = 0; i < all.Count(); ++i) {
            const uint8_t* p = all.Record(i, entry.data());
            if (keys.count(Rec(p, p + row.positions.size())))
                want.push_back(allRecords[size_t(i)]);
        }
        EXPECT_EQ(Records(expanded), want) << "every full ticket whose projection is in the set, in order";
        // In place.
        ASSERT_TRUE(projected.ExpandPlayType(nullptr));
        // A null target makes the expansion replace the projected set itself.
        EXPECT_EQ(projected.Count(), int(want.size()));
    }
}

TEST(History, UndoRedo) {
    FakeLottery digits = FakeLottery::Digits(3);
    CodeSet set = Make(digits, {{1, 1, 1}});
    EXPECT_FALSE(set.CanUndo());
    // A step stores the set as it is now, so the starting state has to be saved before the first
    // change; otherwise there would be nothing to go back to. The three saves hold one, two and
    // three records.
    set.SaveHistory(); // the loaded set
    set.AddRecord(Rec{2, 2, 2}.data(), false);
    set.SaveHistory();
    set.AddRecord(Rec{3, 3, 3}.data(), false);
    set.SaveHistory();
    EXPECT_TRUE(set.CanUndo());
    EXPECT_FALSE(set.CanRedo());
    ASSERT_TRUE(set.Undo());
    EXPECT_EQ(set.Count(), 2);
    ASSERT_TRUE(set.Undo());
    EXPECT_EQ(set.Count(), 1);
    EXPECT_FALSE(set.Undo()) << "nothing before the first step";
    ASSERT_TRUE(set.Redo());
    EXPECT_EQ(Records(set), (std::vector<Rec>{{1, 1, 1}, {2, 2, 2}}));
    // A new step after an undo drops the redo states.
    set.AddRecord(Rec{4, 4, 4}.data(), false);
    // The redo above left the set at two records with the three-record state still ahead. Saving
    // after adding 444 discards that state, and one undo leads back to the two records.
    set.SaveHistory();
    EXPECT_FALSE(set.CanRedo());
    ASSERT_TRUE(set.Undo());
    EXPECT_EQ(Records(set), (std::vector<Rec>{{1, 1, 1}, {2, 2, 2}}));
    // Compound sets take no steps.
    FakeLottery balls = FakeLottery::Balls(6, 33);
    // Seven numbers in a game of six make it compound. Two saves would allow an undo for an
    // ordinary set, but here they record nothing.
    CodeSet compound = Make(balls, {{1, 2, 3, 4, 5, 6, 7}});
    compound.SaveHistory();
    compound.SaveHistory();
    EXPECT_FALSE(compound.CanUndo());
}

// A set that would not fit is refused before the memory is taken; the set stays as it was.
TEST(Memory, RefusedSetsLeaveTheSetUnchanged) {
    FakeLottery balls = FakeLottery::Balls(6, 33);
    CodeSet set = Make(balls, {{1, 2, 3, 4, 5, 6}});
    // One MiB is too small for the full set: 1107568 tickets of six bytes need about 6.6 million
    // bytes.
    MemoryGuard::SetLimit(1 << 20);
    EXPECT_EQ(set.MakeAll(true), 1107568) << "counting takes no memory";
    EXPECT_EQ(set.MakeAll(false), -1);
    EXPECT_EQ(set.Count(), 1);
    set.SetWildcard('*');
    // Static because the lambda below captures nothing and can reach only variables of static
    // storage.
    static uint64_t told = 0;
    SetTooManyNotice([](uint64_t tickets) { told = tickets; });
    // The ball 01 is fixed and five wildcards draw from the other 32. At six bytes each the 201376
    // tickets need 1208256 bytes, just over the limit of 1048576.
    EXPECT_EQ(set.LoadText("01 * * * * *", false, false, true), -1);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(told, 201376u) << "the user hears how many tickets the text would make: C(32, 5)";
    // Groups that each fit alone but not all together: the whole text is checked first.
    std::string text;
    // One line makes 4060 tickets, about 24 KB, and would fit. All 200 make 812000 tickets, close
    // to 4.9 million bytes.
    for (int i = 0; i < 200; ++i)
        text += "01 02 03 * * *\r\n";
    // Cleared so that the figure checked next must come from this call and not from the one
    // before.
    told = 0;
    EXPECT_EQ(set.LoadText(text.c_str(), false, false, true), -1);
    EXPECT_EQ(told, 200u * 4060u) << "C(30, 3) each";
    EXPECT_EQ(set.Count(), 1) << "a refused text leaves the set as it was";
    SetTooManyNotice(&NoticeTooManyTickets);
    // Zero lifts the limit, as the full set made next shows.
    MemoryGuard::SetLimit(0);
    EXPECT_EQ(set.MakeAll(false), 1107568);
}
} // namespace
