/*
 * Compares two ways of judging a ticket: TestTicket inside a prepared run, and TestSub on a
 * second, identically set up condition that never enters a run. Combine turns the single answers
 * into the verdict expected from the run. UseRules supplies artificial draw data through callbacks
 * on Host(), so it must precede the creation and setup of the conditions. Every number of N digits
 * is tried, first without and then with a tolerance, and a last test checks the digit set tables
 * directly.
 */
#include "conditions/five/TicketTables.h"
#include "conditions/five/CntP5CodeGroup.h"
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/CntP5Media.h"
#include "conditions/five/CntP5Nexus.h"
#include "conditions/five/CntP5Number.h"
#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5ThreeState.h"
#include "conditions/five/tests/FiveTestSupport.h"

// The verdict tables a run builds (digit sets, summed keys, rows of 100 numbers) against the
// items asked one by one outside a run, where each reads the draw data and its stored row
// itself; with and without a level tolerance, at N = 5, 3 and 2.
namespace fivetest {
namespace {

// States of digit d at position p: some undetermined (-1), so a pattern can have none.
int State(unsigned kind, int p, int d) {
    // One residue in four has no state. For kind 16 at position 0, digit 0 gives 16 % 4 = 0, while
    // digit 1 gives 23 % 4 = 3 and so -1.
    const int s = int((unsigned(d) * 7u + unsigned(p) * 3u + kind) % 4u);
    return s == 3 ? -1 : s;
}
// Single omission of digit d at position p (draw index ignored), zero beyond n.
int Omission(int p, int d, int n) {
    // Digit 4 gets 20 on top, which sets it apart from the rest: at position 0 it gives 52 % 17 +
    // 20 = 21, while the others stay at 16 or below.
    return p < n ? (d * 13 + p * 5) % 17 + (d == 4 ? 20 : 0) : 0;
}

void UseRules(int n) {
    Host().SetN(n);
    UseDraws(DrawsOf({1234567, 9081726, 5550123, 4444444}, 7), n);
    // The draw index is ignored, so a digit's state depends on kind, position and digit alone. N
    // is captured by value, hence UseRules has to be called again for each N.
    Host().draws.skip = [n](unsigned kind, unsigned code, int, const uint8_t* numbers) {
        const unsigned plain = kind & 0x7FFFFFFFu;
        // Without numbers the question is about one digit, answered as for position 0.
        if (!numbers)
            return code < 10 ? State(plain, 0, int(code)) : -1;
        if (code >= 0xFFFF0001u && code <= 0xFFFF0008u)
            return State(plain, int(code - 0xFFFF0001u), numbers[code - 0xFFFF0001u]);
        int counts[3] = {}, pattern = 0;
        for (int p = 0; p < n; ++p) {
            const int s = State(plain, p, numbers[p]);
            // One undetermined position leaves the whole number without counts, pattern and
            // triple, although its other positions still answer singly.
            if (s < 0)
                return -1;
            ++counts[s];
            pattern = pattern * 10 + s;
        }
        if (code >= 0xFFFF0010u && code <= 0xFFFF0012u)
            return counts[code - 0xFFFF0010u];
        if (code == 0xFFFF0200u)
            return pattern;
        return code == 0xFFFF0100u ? counts[0] * 100 + counts[1] * 10 + counts[2] : -1;
    };
    Host().draws.m_drawAttribute = [n](unsigned code, int param, int index, const uint8_t* numbers) {
        if ((code & 0x7FFFFFFFu) != 1)
            return -1;
        const auto& draws = Host().draws.m_records;
        // The top bit of code selects the caller's digits over a stored draw. If neither exists
        // the answer is 0, not -1.
        const uint8_t* digits = (code & 0x80000000u) ? numbers
                                : index >= 0 && index < int(draws.size())
                                    ? draws[size_t(index)].m_numbers.data()
                                    : nullptr;
        if (!digits)
            return 0;
        // Parameters 1 to 8 are single positions and 9 is their sum. A position beyond N answers
        // 0, as Omission does. For 47 with N = 2 the positions give 21 and 11, and the sum is 32.
        if (param >= 1 && param <= 8)
            return Omission(param - 1, digits[param - 1], n);
        int sum = 0;
        for (int p = 0; p < n; ++p)
            sum += Omission(p, digits[p], n);
        return param == 9 ? sum : -1;
    };
}

struct TicketTables : ::testing::Test {
    void TearDown() override {
        Host().draws.skip = nullptr;
        Host().draws.m_drawAttribute = nullptr;
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

// Goes through the catalogue and the host's factory, and returns null if the class is not listed,
// cannot be created or does not initialise. The caller hands the object back through
// ReleaseInstance.
ICondition* Create(WORD fcid) {
    ConditionDescriptor* entry = Host().config.FindCatalogueEntry(fcid, -1);
    void* object = nullptr;
    if (!entry || !Host().CreateInstance(&entry->key, &object))
        return nullptr;
    auto* c = static_cast<ICondition*>(object);
    return c->Initialize(&Host(), fcid) == 1 ? c : nullptr;
}

// A level tolerance passing exactly 1 or 2 wrong items of those listed (none wrong fails).
void SetTolerance(CBaseCondition* c, std::initializer_list<int> tolerated) {
    ConditionRecord* r = c->GetHeader();
    // One flag for each possible number of wrong items, 0 to subCount, followed by the four bytes
    // of "1,2" with its terminator. The size depends on subCount, so all items must have been
    // added before.
    const size_t length = size_t(r->header.subCount) + 1 + 4;
    ZovFree(r->tolerance);
    r->tolerance = static_cast<BYTE*>(ZovAlloc(length));
    std::memset(r->tolerance, 0, length);
    // Entry 0 stays zero, so a ticket with no wrong item fails. Both entries are flags only if
    // there are at least two items; with fewer, entry 2 would fall into the text.
    r->tolerance[1] = r->tolerance[2] = 1;
    std::memcpy(r->tolerance + r->header.subCount + 1, "1,2", 4);
    r->header.toleranceLength = 4;
    r->header.flags |= COND_LEVEL_TOLERANCE;
    for (int i : tolerated)
        r->items[i].flags |= COND_IN_TOLERANCE;
}

// The verdict of the items' answers as the framework combines them.
int Combine(const ConditionRecord& r, const std::vector<int>& hits) {
    const bool level = (r.header.flags & COND_LEVEL_TOLERANCE) != 0;
    // The largest tolerated number of errors, found from the top down. It stays 0 without a level
    // tolerance, and then the first wrong item decides.
    int most = 0;
    if (level)
        for (int e = r.header.subCount; e > 0 && !most; --e)
            most = r.tolerance[e] == 1 ? e : 0;
    int errors = 0;
    for (int i = 0; i < r.header.subCount; ++i) {
        const BYTE f = r.items[i].flags;
        // A kept item is right when it hits, an excluded one when it does not.
        if (hits[size_t(i)] == ((f & COND_KEEP) ? 1 : 0))
            continue;
        // An item outside the tolerance may not be wrong at all, even if errors are still left to
        // spend.
        if (most == 0 || !(f & COND_IN_TOLERANCE) || ++errors > most)
            return 0;
    }
    // Staying under the limit is not enough: the exact number of errors must be flagged, so zero
    // errors fail here.
    return most > 0 ? r.tolerance[errors] == 1 : 1;
}

void ExpectTableMatchesItems(WORD fcid, int n, const std::function<void(CBaseCondition*)>& setup,
                             std::initializer_list<int> tolerated) {
    SCOPED_TRACE("condition " + std::to_string(fcid));
    for (bool tolerance : {false, true}) {
        SCOPED_TRACE(tolerance ? "with a tolerance" : "without");
        ICondition* made = Create(fcid);
        // Two objects are needed because PrepareFilter changes how the first one answers. The
        // second gets the same items but no PrepareFilter, so TestSub works each item out for
        // itself.
        ICondition* asked = Create(fcid);
        ASSERT_TRUE(made && asked);
        auto* c = static_cast<CBaseCondition*>(made);
        auto* items = static_cast<CBaseCondition*>(asked);
        setup(c);
        setup(items);
        // Only the run's condition gets the tolerance. The other one supplies bare hits, and
        // Combine reads the keep and tolerance flags from the first one's record.
        if (tolerance)
            SetTolerance(c, tolerated);
        ASSERT_EQ(c->PrepareFilter(), 1);
        const ConditionRecord& r = *c->GetHeader();
        std::vector<int> hits(r.header.subCount);
        int wrong = 0, first = -1, kept = 0;
        for (int t = 0; t < Power10(n); ++t) {
            Load(t, n);
            for (int i = 0; i < r.header.subCount; ++i)
                hits[size_t(i)] = items->TestSub(&items->GetHeader()->items[i]) ? 1 : 0;
            const int want = Combine(r, hits);
            kept += want;
            // The counter rises only on a mismatch, so first keeps the lowest wrong ticket for the
            // message.
            if (c->TestTicket() != want && wrong++ == 0)
                first = t;
        }
        c->EndFilter();
        EXPECT_EQ(wrong, 0) << "first wrong ticket " << first;
        // A setup that kept or dropped everything would agree with almost any table, so both
        // outcomes must occur.
        EXPECT_GT(kept, 0) << "the fixture keeps some tickets";
        EXPECT_LT(kept, Power10(n)) << "and drops some";
        void* object = made;
        Host().ReleaseInstance(&object);
        object = asked;
        Host().ReleaseInstance(&object);
    }
}

RemainderItemRecord Remainder(int kind, int divisor, int remainder, std::initializer_list<int> values) {
    // Zeroed first, so each value not listed is off. The listed values are used as indexes into
    // flags.
    RemainderItemRecord r{};
    r.enabled = r.keep = 1;
    r.kind = uint8_t(kind);
    r.divisor = uint8_t(divisor);
    r.remainder = uint8_t(remainder);
    for (int v : values)
        r.flags[v] = 1;
    return r;
}

TEST_F(TicketTables, EveryClassAsItsItemsAnswer) {
    for (int n : {5, 3, 2}) {
        SCOPED_TRACE("N=" + std::to_string(n));
        UseRules(n);
        // One star for each position; replacing the first by a digit gives "0****" for five
        // positions and "0*" for two.
        const std::string any(size_t(n), '*');
        // 三态: counts, patterns (excluded), state triples; undetermined states included.
        ExpectTableMatchesItems(
            CCntP5Spj::FCID, n,
            [&](CBaseCondition* c) {
                AddTyped(c, 1, "1-2");
                AddTyped(c, 4, ("0" + any.substr(1) + ",2" + any.substr(1)).c_str(), false);
                // The triples have to add up to N, hence a list for each N.
                AddTyped(c, 5, n == 5 ? "311,221,212,122,500" : n == 3 ? "111,210,300" : "110,200,011");
            },
            {0, 2});
        // Digits: a digit's count, the largest count, repeat patterns, digits seen twice.
        ExpectTableMatchesItems(CCntP5Number::FCID, n,
                                [&](CBaseCondition* c) {
                                    AddTyped(c, 1, "0-1");
                                    AddTyped(c, 257, "1-2");
                                    // These two items swap roles with N: the patterns are kept and
                                    // the digits seen twice excluded, except at N = 2, where it is
                                    // the other way round.
                                    AddTyped(c, 258, n == 2 ? "2" : "2,11", n != 2);
                                    AddTyped(c, 259, "0", n == 2);
                                },
                                {1, 2, 3});
        // Special sums: three classes, one row excluded.
        ExpectTableMatchesItems(
            CCntP5Especial::FCID, n,
            [&](CBaseCondition* c) {
                const RemainderItemRecord odd = Remainder(0, 0, 0, {1, 3, 5, 7, 9, 10, 11, 12, 13, 15});
                const RemainderItemRecord zero = Remainder(6, 0, 0, {0, 3, 6, 9});
                const RemainderItemRecord small = Remainder(11, 0, 0, {0});
                AddRecordItem(c, 1, &odd, sizeof odd);
                AddRecordItem(c, 1, &zero, sizeof zero);
                AddRecordItem(c, 1, &small, sizeof small, false);
            },
            {0, 1});
        // Relations: largest and smallest positions, rows of every relation, a row beyond N.
        ExpectTableMatchesItems(
            CCntP5Nexus::FCID, n,
            [&](CBaseCondition* c) {
                AddTyped(c, 1, "1,2");
                AddTyped(c, 2, "1", false);
                for (int relation = 0; relation < 4; ++relation) {
                    // The two positions wrap around at N. With five positions the rows compare
                    // 0-1, 1-2, 2-3 and 3-4; with two they alternate between 0-1 and 1-0.
                    NexusItemRecord row{
                        1, 1, 0, uint8_t(relation % n), uint8_t((relation + 1) % n), uint8_t(relation), 0};
                    AddRecordItem(c, 3, &row, sizeof row, relation == 0);
                }
                // Position 4 exists only with five positions. As item 6 this row is outside the
                // tolerated 0 to 5, so it has to be right on each ticket that passes.
                NexusItemRecord beyond{1, 1, 0, 0, 4, 1, 0};
                if (n < 5)
                    AddRecordItem(c, 3, &beyond, sizeof beyond, false);
            },
            {0, 1, 2, 3, 4, 5});
        // Remainders: a position, the sum, the span, a count, arrangements, a remainder sum's tail.
        ExpectTableMatchesItems(CCntP5Remainder::FCID, n,
                                [&](CBaseCondition* c) {
                                    const RemainderItemRecord first = Remainder(0, 3, 0, {0, 1});
                                    const RemainderItemRecord sum = Remainder(8, 4, 0, {0, 1, 3});
                                    const RemainderItemRecord span = Remainder(10, 3, 0, {0, 2});
                                    const RemainderItemRecord count = Remainder(0, 3, 1, {0, 1});
                                    const RemainderItemRecord tail = Remainder(1, 5, 0, {0, 2, 4, 6, 8});
                                    RemainderItemRecord arrange = Remainder(0, 3, 0, {});
                                    // An arrangement record uses flags differently: element 0 is
                                    // the count and the values follow it. After the loop flags[0]
                                    // is 8 and the values are in 1 to 8.
                                    for (unsigned v : {0u, 12u, 120u, 1201u, 22222u, 211u, 102u, 2u})
                                        arrange.flags[1 + arrange.flags[0]++] = v;
                                    AddRecordItem(c, CRemainderItemData::VALUE, &first, sizeof first);
                                    AddRecordItem(c, CRemainderItemData::VALUE, &sum, sizeof sum);
                                    AddRecordItem(c, CRemainderItemData::VALUE, &span, sizeof span, false);
                                    AddRecordItem(c, CRemainderItemData::COUNT, &count, sizeof count);
                                    AddRecordItem(c, CRemainderItemData::ARRANGE, &arrange, sizeof arrange,
                                                  false);
                                    AddRecordItem(c, CRemainderItemData::SUM, &tail, sizeof tail);
                                },
                                {0, 4, 5});
        // Single omission: position classes and values, the sum, tail arrangements in order and
        // sorted, tails counted once and at every position, a position beyond N.
        ExpectTableMatchesItems(
            CCntP5SinSkip::FCID, n,
            [&](CBaseCondition* c) {
                AddMap(c, 0x001, {1, 0});
                AddTyped(c, 0x106, "0-5");
                AddTyped(c, 0x803, "0-40");
                AddTyped(c, 0x907, "0-6");
                AddTyped(c, 0xA01, ("1" + any.substr(1) + "," + any.substr(1) + "7").c_str(), false);
                AddTyped(c, 0xA02, std::string(size_t(n), '0').c_str(), false);
                AddTyped(c, 0x607, "0-3");
                // The same digits and counts are kept when counted once and excluded when counted
                // at every position. Without a tolerance this leaves tickets with a repeated tail:
                // two tails of 3 count as 1 in the first item and as 2 in the second.
                for (int once : {1, 0}) {
                    AnyTailRecord r{};
                    r.digits[0] = r.digits[3] = r.digits[4] = 1;
                    r.counts[0] = r.counts[1] = 1;
                    r.once = once;
                    AddRecordItem(c, 0xA03, &r, sizeof r, once == 1);
                }
            },
            {0, 2, 4, 7});
        // Number groups, counted once and at every position.
        ExpectTableMatchesItems(CCntP5CodeGroup::FCID, n,
                                [&](CBaseCondition* c) {
                                    CodeGroupRecord low{}, high{};
                                    low.digits[0] = low.digits[1] = low.digits[2] = 1;
                                    low.counts[1] = low.counts[2] = 1;
                                    high.digits[7] = high.digits[8] = high.digits[9] = 1;
                                    // Count 0 is excluded, so the ticket needs one of 7, 8 and 9.
                                    // With N = 2, 07 passes without a tolerance and 03 fails. With
                                    // it they change places, as only this item may be wrong and
                                    // exactly one error is required.
                                    high.counts[0] = 1;
                                    high.once = 1;
                                    AddRecordItem(c, 1, &low, sizeof low);
                                    AddRecordItem(c, 1, &high, sizeof high, false);
                                },
                                {1});
        // Positional multiples: a kept row and an excluded one.
        ExpectTableMatchesItems(CCntP5Media::FCID, n,
                                [&](CBaseCondition* c) {
                                    MediaItem wide{}, narrow{};
                                    for (int p = 0; p < n; ++p)
                                        for (int d = 0; d < 10; ++d) {
                                            wide.maps[p][d] = (d + p) % 3 != 0;
                                            narrow.maps[p][d] = d == p;
                                        }
                                    // The wide row wants a match at all positions or all but one;
                                    // the narrow one, excluded, drops tickets with exactly one
                                    // digit equal to its position. With N = 2, 12 passes, while 11
                                    // matches wide twice but is dropped because its second digit
                                    // is 1.
                                    wide.counts[n - 1] = wide.counts[n] = 1;
                                    narrow.counts[1] = 1;
                                    wide.enabled = narrow.enabled = 1;
                                    AddRecordItem(c, 1, &wide, sizeof wide);
                                    AddRecordItem(c, 1, &narrow, sizeof narrow, false);
                                },
                                {0, 1});
    }
}

// The digit sets number the sets of digits of every number, whatever the order.
TEST_F(TicketTables, DigitSetsOfEveryNumber) {
    for (int n : {1, 2, 3, 5}) {
        const five::DigitSetPairs& t = five::DigitSetPairsOf(n);
        // The number of ways to choose n digits from ten with repetition and without order, C(n +
        // 9, n): 55 for two digits and 2002 for five. The index is n itself.
        const int expected[6] = {1, 10, 55, 220, 715, 2002};
        EXPECT_EQ(t.wholeSets, expected[n]) << n;
        for (int number : {0, 7, 98, 12345, 54321, 99999, 10203}) {
            const int v = number % Power10(n);
            // The number is split into a high and a low part of t.lo digits. Each part is first
            // mapped to a key for its own digits, and the pair of keys then selects the set of the
            // whole number.
            const int hi = v / Power10(t.lo), lo = v % Power10(t.lo);
            const int set = t.whole[size_t(t.hiKey[size_t(hi)] * t.loSets + t.loKey[size_t(lo)])];
            // Adding a power of ten and cutting the leading 1 keeps the zeros: 98 with three
            // digits becomes 1098, then "098", and sorted "089".
            std::string digits = std::to_string(v + Power10(n)).substr(1);
            std::sort(digits.begin(), digits.end());
            std::string held;
            for (int k = 0; k < n; ++k)
                held += char('0' + t.digits[size_t(set * n + k)]);
            EXPECT_EQ(held, digits) << v;
        }
    }
}

} // namespace
} // namespace fivetest
