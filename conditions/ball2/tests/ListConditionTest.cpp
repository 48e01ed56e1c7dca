/*
 * Checks remainder, zone and repeat rows against values worked out by hand and against plain
 * recomputation. The helpers fill a binary record, attach it to a new row of a condition, and run
 * one ticket through a whole filter cycle. A condition takes neither ticket nor history as an
 * argument: the ticket is set with Load and the past draws on the shared host, so both are put in
 * place before the verdict is asked for. The larger tests prepare a condition once and then judge
 * thousands of tickets, or every combination, counting disagreements.
 */
#include "conditions/ball2/CntSSArea.h"
#include "conditions/ball2/CntSSRemainder.h"
#include "conditions/ball2/CntSSRepeat.h"
#include "conditions/ball2/tests/Ball2TestSupport.h"
#include <algorithm>
#include <numeric>
#include <random>
#include "testing/RealDraws.h"

namespace ball2test {
namespace {

// The draw history sits on the one shared host and would outlive a test, so it is emptied on both
// sides. A test that needs past draws sets its own; the others can rely on there being none.
struct Lists : ::testing::Test {
    void SetUp() override { Host().draws.Set({}); }
    void TearDown() override { Host().draws.Set({}); }
};

// Appends a row of id with a record.
template <class Record> void AddRow(CBaseCondition* c, int id, const Record& record, bool keep = true) {
    const int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(200, &k);
    item->id = WORD(id);
    // The row gets a heap copy of exactly the record's size, so callers may pass a temporary that
    // is gone after the call. The byte copy only suits plain records without pointers of their
    // own.
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof record));
    std::memcpy(item->data, &record, sizeof record);
    item->dataLength = sizeof record;
}

// Both lists hold indexes, not flags: {3, 4, 5} sets valueFlags[3] to valueFlags[5] and leaves the
// rest at 0, meaning those outcomes are refused. The indexes are used unchecked, so they must lie
// inside the arrays.
RemainderItem Remainder(int type, int divisor, int remainder, std::vector<int> values,
                        std::vector<int> rems = {}) {
    RemainderItem r{};
    r.type = BYTE(type), r.divisor = BYTE(divisor), r.remainder = BYTE(remainder);
    for (int v : values)
        r.valueFlags[v] = 1;
    for (int m : rems)
        r.remainderFlags[m] = 1;
    // The record itself always says keep. A caller that wants an excluded row says so through
    // AddRow's last argument.
    r.enabled = r.keep = 1;
    return r;
}

// One closed cycle per call: prepare, load, test, end. Rows can therefore be added between two
// calls, as the zone test does, and the next call prepares again with them. Only a result of
// exactly 1 counts as a pass.
bool Passes(ICondition* c, const Ticket& t) {
    c->PrepareFilter();
    Load(t);
    const bool pass = c->TestTicket() == 1;
    c->EndFilter();
    return pass;
}

TEST_F(Lists, RemainderCasesOfTheDefinitions) {
    struct Case {
        Ticket t;
        int id, type, divisor, remainder, value;
    };
    // Balls 1-6 divided by 11 leave 1 to 6, so 0, 7, 8, 9 and 10 are missing. Id 3 counts the
    // missing ones: 5. Id 4 of type 0 takes the longest missing run, 7-10, which is 4 and would be
    // 5 if 10 joined up with 0. Id 4 of type 1 takes the longest run present: 6. Id 2 counts balls
    // leaving the given remainder, and id 5 adds the remainders up.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, 3, 0, 11, 0, 5},
        {{1, 2, 3, 4, 5, 6}, 4, 0, 11, 0, 4},
        {{1, 2, 3, 4, 5, 6}, 4, 1, 11, 0, 6},
        {{4, 8, 12, 16, 20, 24}, 2, 0, 4, 0, 6},
        {{4, 8, 12, 16, 20, 24}, 3, 0, 4, 0, 3},
        {{4, 8, 12, 16, 20, 24}, 4, 0, 4, 0, 3},
        {{4, 8, 12, 16, 20, 24}, 5, 0, 4, 0, 0},
        {{1, 2, 3, 5, 6, 8}, 4, 0, 5, 0, 1},  // 0 and 4 missing: no wrap
        {{1, 2, 3, 4, 5, 6}, 5, 1, 11, 0, 1}, // 21 -> 1
    };
    for (const Case& c : cases) {
        // Id 3 with divisor 11 shows as 311. The type is not part of the label, so the two id 4
        // rows with divisor 11 both show as 411.
        SCOPED_TRACE(c.id * 100 + c.divisor);
        auto hit = Make<CCntSSRemainder>();
        AddRow(hit.get(), c.id, Remainder(c.type, c.divisor, c.remainder, {c.value}));
        EXPECT_TRUE(Passes(hit.get(), c.t));
        auto miss = Make<CCntSSRemainder>();
        // Allowing only the neighbouring value must fail. Together with the hit above this pins
        // the result to exactly c.value.
        AddRow(miss.get(), c.id, Remainder(c.type, c.divisor, c.remainder, {c.value + 1}));
        EXPECT_FALSE(Passes(miss.get(), c.t));
    }
    // Divisor 0 is a miss, not a division.
    auto zero = Make<CCntSSRemainder>();
    // Counts 0 to 6 are all allowed, so no such count could cause the miss; it has to come from
    // the divisor.
    AddRow(zero.get(), 3, Remainder(0, 0, 0, {0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(Passes(zero.get(), {1, 2, 3, 4, 5, 6}));
    // Texts.
    auto text = Make<CCntSSRemainder>();
    // Id 1 takes its numbers from remainderFlags and the other two from valueFlags. The separators
    // differ as well: id 1 puts a space after each number, including the last, id 5 puts commas
    // between its two-digit values, and id 2 runs its single digits together.
    AddRow(text.get(), 1, Remainder(6, 5, 0, {}, {0, 3}));
    AddRow(text.get(), 5, Remainder(0, 7, 0, {12, 13}));
    AddRow(text.get(), 2, Remainder(0, 4, 1, {0, 2}));
    CString out;
    text->FormatSubText(&out, &text->GetHeader()->items[0]);
    EXPECT_EQ(std::string(out.GetString()), "[和值余数]除5余数: 0 3 ");
    text->FormatSubText(&out, &text->GetHeader()->items[1]);
    EXPECT_EQ(std::string(out.GetString()), "除7余数和：12,13");
    text->FormatSubText(&out, &text->GetHeader()->items[2]);
    EXPECT_EQ(std::string(out.GetString()), "除4余1个数： 02");
    EXPECT_EQ(text->GetValue(ConditionItemCode(1), -1), 900000001);
}

TEST_F(Lists, InstancesOfAnIdUseTheirOwnObjects) {
    // Multiples of 4 leave only remainder 0, so 1, 2 and 3 are missing (3), six balls leave 0 and
    // none leaves 1. If the second row of id 2 were judged with the first one's remainder, it
    // would see 6 where only 0 is allowed and this ticket would fail.
    auto d = Make<CCntSSRemainder>();
    AddRow(d.get(), 3, Remainder(0, 4, 0, {3}));
    AddRow(d.get(), 2, Remainder(0, 4, 0, {6}));
    AddRow(d.get(), 2, Remainder(0, 4, 1, {0}));
    EXPECT_TRUE(Passes(d.get(), {4, 8, 12, 16, 20, 24}));
    // The reverse of the case above: here a shared remainder would let both rows see 6 and pass,
    // so the expected miss shows that the second row uses its own.
    auto e = Make<CCntSSRemainder>();
    AddRow(e.get(), 2, Remainder(0, 4, 0, {6}));
    AddRow(e.get(), 2, Remainder(0, 4, 1, {6})); // the second object: no ball leaves 1
    EXPECT_FALSE(Passes(e.get(), {4, 8, 12, 16, 20, 24}));
    // Rows of one id need not follow each other: the second row of id 2 is still its own.
    auto f = Make<CCntSSRemainder>();
    AddRow(f.get(), 2, Remainder(0, 4, 0, {6}));
    AddRow(f.get(), 3, Remainder(0, 4, 0, {3}));
    AddRow(f.get(), 2, Remainder(0, 4, 1, {6}));
    EXPECT_FALSE(Passes(f.get(), {4, 8, 12, 16, 20, 24}));
}

// The meaning of a and b depends on the id of the row. Id 1 counts the balls in zone b of a zones,
// id 2 counts the empty zones among a, and id 3 takes the longest run over b zones, of empty ones
// when a is 0 and of occupied ones when it is 1.
ZoneItem Zone(int a, int b, std::vector<int> values) {
    ZoneItem z{};
    z.a = BYTE(a), z.b = BYTE(b);
    for (int v : values)
        z.valueFlags[v] = 1;
    z.keep = z.enabled = 1;
    return z;
}

// A ticket's rows read at once (zone counts of up to eight rows in one sum, remainder bits of the
// run) against each row's own judgement, with rows of several ids interleaved, more zone rows
// than one sum holds and zone indexes past the zone count.
TEST_F(Lists, RowsReadAtOnceAgreeWithEachRow) {
    // The fixed seed makes the generator give the same numbers on each run, so a failing round can
    // be repeated. Flags and tickets draw from this one generator; adding a draw anywhere shifts
    // everything after it.
    std::mt19937 random(7);
    // Mostly set for kept rows, mostly clear for excluded ones: some tickets pass them all.
    auto flags = [&](BYTE* out, int count, bool keep = true) {
        for (int v = 0; v < count; ++v)
            out[v] = std::bernoulli_distribution(0.93)(random) == keep ? 1 : 0;
    };
    auto zones = Make<CCntSSArea>();
    // Rows 3, 7 and 11 have an odd k and so get id 3. The other nine are id 1, one more than a
    // single sum takes, which forces a second sum.
    for (int k = 0; k < 12; ++k) {
        const int id = k % 4 == 3 ? 2 + k % 2 : 1;
        // Id 1: zone b of a zones (row 5 past them); id 2: a zones; id 3: runs (a) over b zones.
        ZoneItem z = id == 3 ? Zone(k % 2, 3 + k % 5, {}) : Zone(2 + k % 6, k == 5 ? 9 : 1 + k % 3, {});
        flags(z.valueFlags, 10, k != 4);
        AddRow(zones.get(), id, z, k != 4);
    }
    auto remainders = Make<CCntSSRemainder>();
    const int ids[] = {2, 3, 2, 4, 3, 2, 1};
    for (int k = 0; k < 7; ++k) {
        // Row 5 asks for remainder 12 of divisor 9, which no ball can leave, so its count is 0 for
        // every ticket. Row 2 is the excluded one.
        RemainderItem r = Remainder(k % 2, 4 + k, k == 5 ? 12 : k % 3, {});
        flags(r.valueFlags, 12, k != 2);
        flags(r.remainderFlags, 12, k != 2);
        AddRow(remainders.get(), ids[k], r, k != 2);
    }
    // The casts give both pointers one type; a braced list of two different pointer types would
    // not compile here.
    for (CBaseCondition* c :
         {static_cast<CBaseCondition*>(zones.get()), static_cast<CBaseCondition*>(remainders.get())}) {
        ASSERT_EQ(c->PrepareFilter(), 1);
        int passed = 0;
        for (int round = 0; round < 3000; ++round) {
            // Shuffling 1 to 33 and taking the first six gives distinct balls without retries.
            // They are sorted because the shuffle leaves them in random order.
            std::vector<int> all(33);
            std::iota(all.begin(), all.end(), 1);
            std::shuffle(all.begin(), all.end(), random);
            Ticket t{};
            std::copy(all.begin(), all.begin() + 6, t.begin());
            std::sort(t.begin(), t.end());
            Load(t);
            // TestSub reports the bare match of one row. A kept row needs a match and an excluded
            // row needs none, so comparing the match with the keep flag gives the row's verdict:
            // no match on an excluded row is false == false, a pass. The &= does not stop early,
            // so every row is asked for every ticket.
            bool expected = true;
            const ConditionRecord* r = c->GetHeader();
            for (int k = 0; k < r->header.subCount; ++k)
                expected &= (c->TestSub(&r->items[k]) == 1) == ((r->items[k].flags & COND_KEEP) != 0);
            ASSERT_EQ(c->TestTicket(), expected ? 1 : 0) << round;
            passed += expected;
        }
        // Agreement would prove little if nearly all tickets were refused, so more than 50 of the
        // 3000 have to pass.
        EXPECT_GT(passed, 50) << c->GetHeader()->header.FCID;
        c->EndFilter();
    }
}

TEST_F(Lists, ZonesOfTheRedBalls) {
    // Zone bounds of the analyser for 3 to 11 zones.
    const char* expected[] = {
        "1-11 12-22 23-33",
        "1-8 9-16 17-24 25-33",
        "1-7 8-13 14-20 21-26 27-33",
        "1-6 7-11 12-16 17-21 22-27 28-33",
        "1-5 6-10 11-14 15-19 20-23 24-28 29-33",
        "1-4 5-8 9-12 13-16 17-20 21-24 25-28 29-33",
        "1-4 5-8 9-12 13-15 16-18 19-21 22-25 26-29 30-33",
        "1-4 5-7 8-10 11-13 14-16 17-19 20-22 23-25 26-29 30-33",
        "1-3 4-6 7-9 10-12 13-15 16-18 19-21 22-24 25-27 28-30 31-33",
    };
    for (int z = 3; z <= 11; ++z) {
        std::string text;
        for (int k = 1; k <= z; ++k) {
            // Zones count from 1. The first ball is in the low 16 bits and the last in the high
            // 16: zone 1 of 3 is 1-11, returned as 11 * 65536 + 1 = 720897.
            const uint32_t b = Host().parseMain.GetNumberZone(z, k);
            text += (k > 1 ? " " : "") + std::to_string(b & 0xFFFF) + "-" + std::to_string(b >> 16);
        }
        EXPECT_EQ(text, expected[z - 3]);
    }
    struct Case {
        Ticket t;
        int id, a, b, value;
    };
    // With 3 zones the balls 1-6 all lie in 1-11. Zone 1 holds 6, two zones are empty, the longest
    // empty run is 2 and the longest occupied run is 1. With 11 zones the balls 3, 9, 15, 21, 27
    // and 33 take every other zone, so 5 are empty and both runs are 1.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, 1, 3, 1, 6},      {{1, 2, 3, 4, 5, 6}, 2, 3, 0, 2},
        {{1, 2, 3, 4, 5, 6}, 3, 0, 3, 2},      {{1, 2, 3, 4, 5, 6}, 3, 1, 3, 1},
        {{3, 9, 15, 21, 27, 33}, 2, 11, 0, 5}, {{3, 9, 15, 21, 27, 33}, 3, 0, 11, 1},
        {{3, 9, 15, 21, 27, 33}, 3, 1, 11, 1}, {{1, 2, 3, 4, 5, 6}, 1, 3, 0, 0}, // zone index 0: no ball
        {{1, 2, 3, 4, 5, 6}, 1, 3, 4, 0},      {{8, 9, 20, 21, 30, 31}, 1, 4, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id * 1000 + c.a * 10 + c.b);
        auto hit = Make<CCntSSArea>();
        AddRow(hit.get(), c.id, Zone(c.a, c.b, {c.value}));
        EXPECT_TRUE(Passes(hit.get(), c.t));
        auto miss = Make<CCntSSArea>();
        AddRow(miss.get(), c.id, Zone(c.a, c.b, {c.value + 1}));
        EXPECT_FALSE(Passes(miss.get(), c.t));
    }
    // Zone counts outside 2-16 are a miss.
    auto wide = Make<CCntSSArea>();
    // All ten flags are set, so only the zone count of 17 can make the row miss.
    AddRow(wide.get(), 2, Zone(17, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(Passes(wide.get(), {1, 2, 3, 4, 5, 6}));
    CString out;
    // The 17-zone row is still there as row 0, which is why the text below is read from items[1].
    AddRow(wide.get(), 1, Zone(5, 0, {0, 2}));
    wide->FormatSubText(&out, &wide->GetHeader()->items[1]);
    EXPECT_EQ(std::string(out.GetString()), "5分区第0分区号码个数：02");
}

// The flags array gets ten entries whatever is asked for, with entry k telling whether k shared
// balls are allowed. Counts above 9 would be dropped silently. Mode 0 pools the named draws, and
// mode 1 looks at them one at a time.
CRepeatItemData Rule(int mode, std::vector<UINT> offsets, std::vector<int> counts) {
    CRepeatItemData r;
    r.m_mode = mode;
    for (UINT o : offsets)
        r.m_offsets.Add(o);
    for (int k = 0; k < 10; ++k)
        r.m_flags.Add(std::find(counts.begin(), counts.end(), k) != counts.end() ? 1 : 0);
    return r;
}

// Store allocates the buffer and returns its size. The row takes that buffer over as it is, so it
// is neither copied nor freed here. The format must be 2, the same number the record test passes
// to Load.
void AddRule(CBaseCondition* c, CRepeatItemData rule) {
    BYTE* data = nullptr;
    const int size = rule.Store(&data);
    const int k = 1;
    SubCondition* item = c->AddSubCondition(200, &k);
    item->id = 1;
    item->format = 2;
    item->data = data;
    item->dataLength = DWORD(size);
}

TEST_F(Lists, RepeatRecordsTextsAndRanges) {
    CRepeatItemData rule = Rule(1, {1, 2, 3, 5}, {0, 1, 2});
    EXPECT_EQ(std::string(CCntSSRepeat::RuleText(rule).GetString()), "前第N期：1-3,5重复号个数：012");
    BYTE* data = nullptr;
    const int size = rule.Store(&data);
    // Four offsets and ten flags make 14 entries of 4 bytes behind 32 leading bytes: 88 in all.
    EXPECT_EQ(size, 32 + 4 * 14);
    CRepeatItemData back;
    EXPECT_EQ(back.Load(data, 2, DWORD(size)), size);
    EXPECT_EQ(back.IsEqual(&rule), 1);
    EXPECT_EQ(back.Load(data, 2, DWORD(size - 4)), 0); // counts beyond the bytes left
    ZovFree(data);
    // Only steps of +1 are joined, and two neighbours are enough for a range. The input order is
    // kept, so 3, 2, 1 stays three single values.
    const std::pair<std::vector<UINT>, const char*> ranges[] = {
        {{1, 2, 3, 5}, "1-3,5"}, {{7}, "7"}, {{3, 2, 1}, "3,2,1"}, {{1, 2, 4, 5}, "1-2,4-5"}};
    for (const auto& [values, text] : ranges) {
        CUIntArray a;
        for (UINT v : values)
            a.Add(v);
        char out[260] = {};
        FormatValueRanges(&a, out, sizeof out);
        EXPECT_EQ(std::string(out), text);
    }
}

TEST_F(Lists, RepeatModesAgainstTheNamedDraws) {
    // r - 1, r - 2, r - 3: the ticket shares 0, 2 and 0 balls.
    Host().draws.Set({{20, 21, 22, 23, 24, 25}, {1, 2, 30, 31, 32, 33}, {20, 21, 22, 23, 24, 26}});
    const Ticket t = {1, 2, 3, 4, 5, 6};
    // In mode 1 one fitting draw is enough: of the shared counts 0, 2 and 0 only the 2 is allowed,
    // and the rule passes. In mode 0 the three draws together contain balls 1 and 2, which is
    // again 2.
    auto each = Make<CCntSSRepeat>();
    AddRule(each.get(), Rule(1, {1, 2, 3}, {2}));
    EXPECT_TRUE(Passes(each.get(), t));
    auto together = Make<CCntSSRepeat>();
    AddRule(together.get(), Rule(0, {1, 2, 3}, {2}));
    EXPECT_TRUE(Passes(together.get(), t));
    auto none = Make<CCntSSRepeat>();
    AddRule(none.get(), Rule(1, {1, 3}, {2}));
    EXPECT_FALSE(Passes(none.get(), t));
    auto deep = Make<CCntSSRepeat>();
    // Every count from 0 to 6 is allowed, so the miss comes from offset 4 reaching past the three
    // draws.
    AddRule(deep.get(), Rule(1, {4}, {0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(Passes(deep.get(), t)); // beyond the history
    // Explaining the first draw: every rule misses.
    ASSERT_NE(each->PrepareCheck(0, 1), 0);
    Load({20, 21, 22, 23, 24, 25});
    FilterResult out{};
    EXPECT_EQ(each->CheckDraw(0, &out, TRUE), 0);
    each->EndCheck();
}

// Every red combination through remainder, zone and repeat rows against plain computations, with
// the published history.
TEST(RealData, ListRowsOverEveryCombination) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    std::vector<Ticket> draws = PublishedSsq();
    // The size is checked before the history is indexed from its end, where this test goes back
    // ten draws.
    ASSERT_FALSE(draws.size() < 100) << "the published history is shorter than expected";
    Host().draws.Set(draws);
    const size_t r = draws.size();
    auto rem = Make<CCntSSRemainder>();
    AddRow(rem.get(), 1, Remainder(8, 7, 0, {}, {0, 2, 5})); // span mod 7
    AddRow(rem.get(), 3, Remainder(0, 9, 0, {3, 4, 5}));
    AddRow(rem.get(), 5, Remainder(1, 6, 0, {2, 3, 4, 5, 6, 7}));
    auto zone = Make<CCntSSArea>();
    AddRow(zone.get(), 1, Zone(5, 2, {0, 1, 2}));
    AddRow(zone.get(), 3, Zone(0, 7, {0, 1, 2}));
    auto rep = Make<CCntSSRepeat>();
    AddRule(rep.get(), Rule(0, {1, 2, 3, 4, 5}, {1, 2, 3}));
    AddRule(rep.get(), Rule(1, {7, 10}, {0, 1}));
    std::vector<ICondition*> all = {rem.get(), zone.get(), rep.get()};
    for (ICondition* c : all)
        ASSERT_NE(c->PrepareFilter(), 0);
    // A ball counts once however many of the given draws contain it, which is the pooled count of
    // mode 0. Given a single draw, it is the count mode 1 uses.
    auto shared = [](const Ticket& t, const std::vector<Ticket>& with) {
        int k = 0;
        for (int b : t) {
            bool found = false;
            for (const Ticket& d : with)
                found = found || std::find(d.begin(), d.end(), b) != d.end();
            k += found;
        }
        return k;
    };
    const std::vector<Ticket> last5(draws.end() - 5, draws.end());
    const Ticket d7 = draws[r - 7], d10 = draws[r - 10];
    long mismatches[3] = {}, kept[3] = {};
    ForEachCombination([&](const Ticket& t) {
        Load(t);
        // For 1, 2, 3, 4, 5, 6 the remainders by 9 are 1 to 6, so 3 are absent. The remainders by
        // 6 add up to 15, last digit 5, and the span 5 leaves 5 by 7. All three rows allow that,
        // so e0 is true.
        bool present9[9] = {};
        int remSum = 0;
        for (int b : t)
            present9[b % 9] = true, remSum += b % 6;
        int absent9 = 0;
        for (bool p : present9)
            absent9 += !p;
        const int spanMod = PlainSpan(t) % 7;
        const bool e0 = (spanMod == 0 || spanMod == 2 || spanMod == 5) && absent9 >= 3 && absent9 <= 5 &&
                        remSum % 10 >= 2 && remSum % 10 <= 7;
        // Zones of 5: 8-13 is zone 2; zones of 7 for the longest empty run.
        int inZone2 = 0;
        for (int b : t)
            inZone2 += b >= 8 && b <= 13;
        // First ball of each of the seven zones. The extra 34 closes the last zone, so that all of
        // them can be tested as start <= b < next start.
        const int bounds7[8] = {1, 6, 11, 15, 20, 24, 29, 34};
        bool occupied[7] = {};
        for (int b : t)
            for (int z = 0; z < 7; ++z)
                if (b >= bounds7[z] && b < bounds7[z + 1])
                    occupied[z] = true;
        // The run goes back to 0 at an occupied zone and grows by 1 at an empty one. Balls 1-6
        // occupy zones 1 and 2, the five empty ones after them give 5, and e1 is false.
        int best = 0, run = 0;
        for (bool o : occupied)
            best = std::max(best, run = o ? 0 : run + 1);
        const bool e1 = inZone2 <= 2 && best <= 2;
        const int u = shared(t, last5), a = shared(t, {d7}), b = shared(t, {d10});
        // The first rule wants 1 to 3 balls from the last five draws pooled. The second is in mode
        // 1 and is content if either draw 7 back or draw 10 back fits, hence the or.
        const bool e2 = u >= 1 && u <= 3 && (a <= 1 || b <= 1);
        const bool expected[3] = {e0, e1, e2};
        for (size_t i = 0; i < 3; ++i) {
            const bool passed = all[i]->TestTicket() == 1;
            kept[i] += passed;
            mismatches[i] += passed != expected[i];
        }
    });
    for (ICondition* c : all)
        c->EndFilter();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mismatches[i], 0);
        EXPECT_GT(kept[i], 0);
    }
    // Without the fixture nothing clears the history afterwards, so it is done by hand.
    Host().draws.Set({});
}

} // namespace
} // namespace ball2test
