/*
 * Checks the single-number conditions against plain reference functions written here. The
 * BruteForce tests put one item on a fresh condition, run the candidates of the shared host
 * through the filter cycle and its draws through the check cycle, and compare both with the
 * reference answer. The Values tests pin exact values, texts, tables and stored bytes for chosen
 * numbers. Candidates reach a condition through the host's parser, so Load comes before the call
 * that judges them. Tests that swap the shared history put the saved draws back at the end.
 */
#include "conditions/single/CntSZRem.h"
#include "conditions/single/CntSZSkip.h"
#include "conditions/single/CntSZValue.h"
#include "conditions/single/tests/DigSiftTestSupport.h"
#include <cstdlib>

namespace digtest {
namespace {

// The definitions, independent of the analyser.
int ValueOf(int kind, int n) {
    // Kinds 0-3 are the number, its last digit, its digit sum and the distance between its two
    // digits: 16 gives 16, 6, 7 and 5. A number below 10 has tens digit 0, so 9 gives 9 for all
    // four.
    switch (kind) {
    case 0:
        return n;
    case 1:
        return n % 10;
    case 2:
        return n / 10 + n % 10;
    default:
        return std::abs(n / 10 - n % 10);
    }
}
bool IsPrime(int v) {
    // 1 counts as prime here, against the usual definition, and 0 does not. The digit sum 1 of
    // number 10 is therefore expected as prime in NamedNumbers.
    if (v == 1)
        return true;
    if (v < 2)
        return false;
    for (int d = 2; d * d <= v; ++d)
        if (v % d == 0)
            return false;
    return true;
}
// Three zones with uneven widths: 0-2 is zone 0, 3-6 is zone 1, and 7 and above is zone 2.
int Zone(int v) {
    return v <= 2 ? 0 : v <= 6 ? 1 : 2;
}
// Class of a plain value (not the number itself) by item id 1-5.
int ClassOf(int id, int v) {
    switch (id) {
    case 1:
        return v % 2;
    case 2:
        // Big starts at 5, so the digits 0-9 split evenly into 0-4 and 5-9.
        return v > 4 ? 1 : 0;
    case 3:
        return IsPrime(v) ? 1 : 0;
    case 4:
        return v % 3;
    default:
        return Zone(v);
    }
}
// Translates a class into its byte in the stored map. Items 1-3 store class 1 first, item 5 stores
// the highest zone first, and item 4 stores remainders in natural order. Zone 2 is thus byte 0 of
// item 5, while remainder 2 is byte 2 of item 4. An index outside the map is no hit.
bool MapHit(int id, const std::vector<BYTE>& map, int cls) {
    int index = id <= 3 ? 1 - cls : id == 5 ? 2 - cls : cls;
    return index >= 0 && index < int(map.size()) && map[size_t(index)] == 1;
}
bool Listed(const std::vector<int>& list, int v) {
    for (int x : list)
        if (x == v)
            return true;
    return false;
}

// Kind numbers follow the order used by ValueOf, so a test can build a condition and compute its
// reference value from the same loop variable.
std::unique_ptr<CCntSZValue> MakeKind(int kind) {
    switch (kind) {
    case 0:
        return Make<CCntSZCode>();
    case 1:
        return Make<CCntSZTail>();
    case 2:
        return Make<CCntSZSum>();
    default:
        return Make<CCntSZSpan>();
    }
}

// The maps and lists every brute force tries.
const std::vector<std::vector<BYTE>> kTwoMaps = {{1, 0}, {0, 1}};
// The same bytes mean different things per item: {0, 0, 1} selects remainder 2 for item 4 but zone
// 0 for item 5. MapHit resolves this.
const std::vector<std::vector<BYTE>> kThreeMaps = {{1, 0, 1}, {0, 1, 0}, {0, 0, 1}};
// Pairs a typed text with the values it must be read as, written out by hand so that the parser
// under test is not its own judge.
struct TypedCase {
    const char* text;
    std::vector<int> values;
};
const TypedCase kDigitLists[] = {{"0-2,5", {0, 1, 2, 5}}, {"1 3 8 9", {1, 3, 8, 9}}, {"4", {4}}};

// One item on a fresh condition: the candidates kept while filtering, and the checked draws
// that pass, against hit(n, previous) (previous -1: none).
void Compare(int kind, int id, const std::function<void(CBaseCondition*)>& setup,
             const std::function<bool(int, int)>& hit) {
    Host& h = TheHost();
    // A candidate stands for the draw after the last one, so its previous draw is draws.back(). A
    // checked draw p is compared with draw p - 1, and draw 0 gets -1.
    const std::vector<int>& draws = h.history.m_draws;
    auto c = MakeKind(kind);
    setup(c.get());
    std::vector<bool> kept = Passed(c.get());
    for (int n = 1; n <= h.history.m_max; ++n)
        EXPECT_EQ(kept[size_t(n)], hit(n, draws.back()))
            << "kind " << kind << " item " << id << " number " << n;
    // The filter cycle inside Passed has ended by now; the same condition object then goes through
    // the check cycle. A failed assertion leaves Compare alone, and the calling loop goes on with
    // its next combination.
    ASSERT_NE(c->PrepareCheck(0, 1), 0);
    for (int p = 0; p < int(draws.size()); ++p) {
        Load(draws[size_t(p)]);
        FilterResult out{};
        bool passed = c->CheckDraw(p, &out, TRUE) == 1;
        EXPECT_EQ(passed, hit(draws[size_t(p)], p ? draws[size_t(p - 1)] : -1))
            << "kind " << kind << " item " << id << " period " << p;
    }
    c->EndCheck();
}

// Every item of the number, tail, sum and span conditions against the definitions, over every
// candidate and every checked draw of the fixture.
TEST(BruteForce, ValueConditions) {
    for (int kind = 0; kind < 4; ++kind) {
        for (int id = 1; id <= 5; ++id) {
            // The number's big/small and zones follow the analyser's zones of 1-N.
            if (kind == 0 && (id == 2 || id == 5))
                continue;
            // Two-class items 1-3 need two-byte maps, items 4 and 5 three-byte maps.
            for (const auto& map : id <= 3 ? kTwoMaps : kThreeMaps)
                Compare(
                    kind, id, [&](CBaseCondition* c) { AddMap(c, id, map); },
                    [&](int n, int) { return MapHit(id, map, ClassOf(id, ValueOf(kind, n))); });
        }
        // Covers mixed ranges, a leading separator, zero-padded numbers and blanks as separators.
        // Both list tables are indexed by the same i, so each must hold at least three rows.
        const TypedCase numberLists[] = {
            {"1-5,16", {1, 2, 3, 4, 5, 16}}, {",07,23,36", {7, 23, 36}}, {"0 9", {0, 9}}};
        for (int i = 0; i < 3; ++i) {
            const TypedCase& t = kind == 0 ? numberLists[i] : kDigitLists[i];
            // Item 7 lists the value itself, item 6 its distance to the previous draw. With a last
            // draw of 16, the list "0 9" on item 6 keeps the numbers 16, 7 and 25, while on item 7
            // it keeps number 9 alone, as no candidate is 0.
            for (int id = 6; id <= 7; ++id)
                Compare(
                    kind, id, [&](CBaseCondition* c) { ASSERT_GT(AddTyped(c, id, t.text), 0); },
                    [&](int n, int previous) {
                        if (id == 7)
                            return Listed(t.values, ValueOf(kind, n));
                        // Without a previous draw there is no hit, even when the list contains 0.
                        return previous >= 0 &&
                               Listed(t.values, std::abs(ValueOf(kind, n) - ValueOf(kind, previous)));
                    });
        }
    }
}

TEST(BruteForce, Remainders) {
    Host& h = TheHost();
    const std::vector<int>& draws = h.history.m_draws;
    for (int page = 0; page < 3; ++page)
        for (int kind = 1; kind <= 4; ++kind) {
            // The item id carries the page in its high byte and the value kind in its low byte,
            // and the divisor is page + 4. Id 515 is page 2, kind 3: the digit sum modulo 6, which
            // is 7 % 6 = 1 for number 16.
            const int id = page * 256 + kind, d = page + 4;
            auto c = Make<CCntSZRem>();
            // The text stands for remainders 0, 2 and 3. Remainder 1 is left out on each page, and
            // so are 4 and 5 where the divisor reaches them.
            ASSERT_GT(AddTyped(c.get(), id, "0,2-3"), 0);
            std::vector<bool> kept = Passed(c.get());
            for (int n = 1; n <= h.history.m_max; ++n) {
                int r = ValueOf(kind - 1, n) % d;
                EXPECT_EQ(kept[size_t(n)], r == 0 || r == 2 || r == 3) << id << " " << n;
            }
            ASSERT_NE(c->PrepareCheck(0, 1), 0);
            for (int p = 0; p < int(draws.size()); ++p) {
                Load(draws[size_t(p)]);
                FilterResult out{};
                int r = ValueOf(kind - 1, draws[size_t(p)]) % d;
                EXPECT_EQ(c->CheckDraw(p, &out, TRUE) == 1, r == 0 || r == 2 || r == 3) << id << " " << p;
            }
            c->EndCheck();
        }
}

TEST(BruteForce, Omissions) {
    Host& h = TheHost();
    const std::vector<int>& draws = h.history.m_draws;
    const int count = int(draws.size());
    // Last digit of the omission that the draw at this index had when it was drawn; 0 for an index
    // before the first draw. The last fixture draw, 16, was seen before at draw 9, so its omission
    // is 16 - 1 - 9 = 6.
    auto tailOf = [&](int index) {
        return index >= 0 ? History::Omission(draws, index, draws[size_t(index)]) % 10 : 0;
    };
    // A case fills either map or text; a null text selects the map path below. The callback gets
    // the omission and the last digit of the preceding draw's omission, which item 9 alone uses.
    struct Case {
        int id;
        std::vector<BYTE> map;
        const char* text;
        std::function<bool(int o, int previousTail)> hit;
    };
    // Items 1-3 judge the whole omission, items 4-8 and 10 its last digit, and item 9 the distance
    // between two last digits. Maps follow the byte order described at MapHit, with the remainder
    // as the index for items 2 and 7: {0, 1, 1} on item 2 selects remainders 1 and 2.
    const std::vector<Case> cases = {
        {1, {1, 0}, nullptr, [](int o, int) { return o % 2 == 1; }},
        {2, {0, 1, 1}, nullptr, [](int o, int) { return o % 3 != 0; }},
        {3, {}, "0-2,7 12", [](int o, int) { return o <= 2 || o == 7 || o == 12; }},
        {4, {0, 1}, nullptr, [](int o, int) { return o % 10 % 2 == 0; }},
        {5, {1, 0}, nullptr, [](int o, int) { return o % 10 > 4; }},
        {6, {1, 0}, nullptr, [](int o, int) { return IsPrime(o % 10); }},
        {7, {1, 0, 0}, nullptr, [](int o, int) { return o % 10 % 3 == 0; }},
        {8, {0, 1, 0}, nullptr, [](int o, int) { return Zone(o % 10) == 1; }},
        {9,
         {},
         "0-1,4",
         [](int o, int t) {
             int d = std::abs(o % 10 - t);
             return d <= 1 || d == 4;
         }},
        {10, {}, "2-5", [](int o, int) { return o % 10 >= 2 && o % 10 <= 5; }},
    };
    for (const Case& k : cases) {
        auto c = Make<CCntSZSkip>();
        if (k.text)
            ASSERT_GT(AddTyped(c.get(), k.id, k.text), 0);
        else
            AddMap(c.get(), k.id, k.map);
        std::vector<bool> kept = Passed(c.get());
        // Passing the draw count as the index asks for the omission as of the next draw. A number
        // that never occurred, such as 3, gets the full count 17.
        for (int n = 1; n <= h.history.m_max; ++n)
            EXPECT_EQ(kept[size_t(n)], k.hit(History::Omission(draws, count, n), tailOf(count - 1)))
                << k.id << " " << n;
        ASSERT_NE(c->PrepareCheck(0, 1), 0);
        // A checked draw looks back from its own position, so later draws must not influence its
        // omission. Draw 3 (16) was last seen at draw 0, which gives 2.
        for (int p = 0; p < count; ++p) {
            Load(draws[size_t(p)]);
            FilterResult out{};
            EXPECT_EQ(c->CheckDraw(p, &out, TRUE) == 1,
                      k.hit(History::Omission(draws, p, draws[size_t(p)]), tailOf(p - 1)))
                << k.id << " " << p;
        }
        c->EndCheck();
    }
}

// Numbers 10, 16 and 09: values and classes of tail, digit sum and span (items 1-5 and 7).
TEST(Values, NamedNumbers) {
    struct Row {
        int n, kind;
        std::vector<int> values; // items 1-5, 7
        std::vector<const char*> texts;
    };
    const Row rows[] = {
        {10, 1, {0, 0, 0, 0, 0, 0}, {"偶", "小", "合", "0", "小", "0"}},
        {10, 2, {1, 0, 1, 1, 0, 1}, {"奇", "小", "质", "1", "小", "1"}},
        {10, 3, {1, 0, 1, 1, 0, 1}, {"奇", "小", "质", "1", "小", "1"}},
        {16, 1, {0, 1, 0, 0, 1, 6}, {"偶", "大", "合", "0", "中", "6"}},
        {16, 2, {1, 1, 1, 1, 2, 7}, {"奇", "大", "质", "1", "大", "7"}},
        {16, 3, {1, 1, 1, 2, 1, 5}, {"奇", "大", "质", "2", "中", "5"}},
        {9, 1, {1, 1, 0, 0, 2, 9}, {"奇", "大", "合", "0", "大", "9"}},
        {9, 2, {1, 1, 0, 0, 2, 9}, {"奇", "大", "合", "0", "大", "9"}},
        {9, 3, {1, 1, 0, 0, 2, 9}, {"奇", "大", "合", "0", "大", "9"}},
    };
    for (const Row& r : rows) {
        auto c = MakeKind(r.kind);
        // Maps the six columns to item ids. Item 6 is absent because its result depends on the
        // previous draw, not on the number alone.
        const int ids[6] = {1, 2, 3, 4, 5, 7};
        for (int i = 0; i < 6; ++i) {
            // Period -1 asks about the number currently held by the parser, so it is loaded anew
            // for each item.
            Load(r.n);
            EXPECT_EQ(c->GetValue(ConditionItemCode(ids[i]), -1), r.values[size_t(i)])
                << r.n << " " << ids[i];
            EXPECT_STREQ(c->GetValueText(ConditionItemCode(ids[i]), -1, 0), r.texts[size_t(i)]) << r.n;
        }
    }
}

// 07 after a last draw of 16: distances 1 (tail), 0 (sum), 2 (span); checked as a draw it is
// measured against the draw before it.
TEST(Values, DistanceToThePreviousDraw) {
    Host& h = TheHost();
    // The expected distances hold only against a last draw of 16, so a changed fixture history
    // stops the test here.
    ASSERT_EQ(h.history.m_draws.back(), 16);
    // By kind, from 07 against 16: |7 - 16| = 9, |7 - 6| = 1, |7 - 7| = 0 and |7 - 5| = 2.
    const int expected[4] = {9, 1, 0, 2};
    for (int kind = 0; kind < 4; ++kind) {
        auto c = MakeKind(kind);
        Load(7);
        EXPECT_EQ(c->GetValue(ConditionItemCode(6), -1), expected[kind]) << kind;
        // Working out the distance needs the value of the last draw, yet the candidate must still
        // be in the parser afterwards.
        EXPECT_EQ(Held(), 7);
        // The first draw has none.
        EXPECT_EQ(c->GetValue(ConditionItemCode(6), 0), 900000000);
        // With an explicit period the condition works on that draw instead of the loaded
        // candidate, and the parser ends up holding the draw's number, here 16.
        EXPECT_STREQ(c->GetValueText(ConditionItemCode(6), 0, 0), "-");
        EXPECT_EQ(Held(), h.history.m_draws[0]);
        // Draw 1 (07) after draw 0 (16).
        EXPECT_EQ(c->GetValue(ConditionItemCode(6), 1), expected[kind]);
        EXPECT_EQ(Held(), 7);
        // Expected distances are single digits, so the text and its terminator fit.
        char list[4];
        std::snprintf(list, sizeof list, "%d", expected[kind]);
        ASSERT_GT(AddTyped(c.get(), 6, list), 0);
        EXPECT_TRUE(Passed(c.get())[7]);
        // Draw 7 (07) comes after 31: another distance, so no hit.
        ASSERT_NE(c->PrepareCheck(0, 1), 0);
        // From 31 to 07 the four distances are 24, 6, 3 and 5. None equals the value listed for
        // its kind, so a hit would mean that the wrong previous draw was used.
        Load(7);
        FilterResult out{};
        EXPECT_EQ(c->CheckDraw(7, &out, TRUE), 0) << kind;
        c->EndCheck();
    }
}

// Remainders of 17 (and of 5 by 5).
TEST(Values, Remainders) {
    auto c = Make<CCntSZRem>();
    Load(17);
    const int ids[8] = {1, 2, 3, 4, 513, 514, 515, 516};
    // Number 17 has last digit 7, digit sum 8 and digit distance 6. Modulo 4 that gives 1, 3, 0, 2
    // and modulo 6 it gives 5, 1, 2, 0.
    const int expected[8] = {1, 3, 0, 2, 5, 1, 2, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(c->GetValue(ConditionItemCode(ids[i]), -1), expected[i]) << ids[i];
    Load(5);
    EXPECT_EQ(c->GetValue(ConditionItemCode(260), -1), 0);
    EXPECT_EQ(TableText(c.get(), 257), "0=0 1=1 2=2 3=3 4=4");
    EXPECT_STREQ(c->GetValueNames(ConditionItemCode(513)), "0,1,2,3,4,5");
    // Ids outside the three pages of four are refused: 5 lies past the last kind of the first
    // page, 768 would be a fourth page. Values answer -1 and names answer null.
    EXPECT_EQ(c->GetValue(ConditionItemCode(5), -1), -1);
    EXPECT_EQ(c->GetValueNames(ConditionItemCode(768)), nullptr);
}

// A candidate whose omission is 23, on a history made for it.
TEST(Values, OmissionOf23) {
    Host& h = TheHost();
    const std::vector<int> saved = h.history.m_draws;
    std::vector<int> draws(30, 20);
    // The filler cycles through 10-16, so 5 occurs once, at index 6. As of draw 30 its omission is
    // 30 - 1 - 6 = 23.
    for (int i = 0; i < 30; ++i)
        draws[size_t(i)] = 10 + i % 7;
    draws[6] = 5;
    h.UseHistory(draws, 36);
    // Created after the history switch, so that the condition starts out with the 30 draws.
    auto c = Make<CCntSZSkip>();
    Load(5);
    EXPECT_EQ(c->GetValue(ConditionItemCode(3), -1), 23);
    // The remaining expectations follow from the last digit 3: small, prime, remainder 0 and
    // middle zone.
    EXPECT_EQ(c->GetValue(ConditionItemCode(10), -1), 3);
    EXPECT_EQ(c->GetValue(ConditionItemCode(5), -1), 0);
    EXPECT_EQ(c->GetValue(ConditionItemCode(6), -1), 1);
    EXPECT_STREQ(c->GetValueText(ConditionItemCode(7), -1, 0), "0");
    EXPECT_STREQ(c->GetValueText(ConditionItemCode(8), -1, 0), "中");
    ASSERT_GT(AddTyped(c.get(), 3, "20-25"), 0);
    EXPECT_TRUE(Passed(c.get())[5]);
    // Checking draw 0: no previous tail, so the distance is the tail itself.
    ASSERT_NE(c->PrepareCheck(0, 1), 0);
    c->EndCheck();
    EXPECT_EQ(c->GetValue(ConditionItemCode(9), 0), 0);
    EXPECT_EQ(c->GetValueTable(ConditionItemCode(3), nullptr), 0);
    EXPECT_EQ(c->GetValueNames(ConditionItemCode(3)), nullptr);
    // The host outlives this test, so the saved history goes back for the tests that follow.
    h.UseHistory(saved, 36);
}

// The omission tail distance of period -1 is taken to the object's last draw (its draw count),
// not to a draw added since: the tail of draw count - 1, 0 below one draw.
TEST(Values, OmissionDistanceToTheObjectsLastDraw) {
    Host& h = TheHost();
    const std::vector<int> saved = h.history.m_draws;
    // Omissions of draws 0..4 (numbers 1, 2, 1, 3, 2): 0, 1, 1, 3, 2.
    h.UseHistory({1, 2, 1, 3}, 36);
    // Created between the two histories on purpose: the object was set up with four draws, then
    // the host moves on to five.
    auto c = Make<CCntSZSkip>();
    h.UseHistory({1, 2, 1, 3, 2}, 36);
    // The candidate 1 as of the next draw: last seen at draw 2 of five, omission 2, tail 2.
    struct Case {
        bool refreshed;
        int previousTail;
    };
    // The order matters because both cases share one object. Before the refresh the reference is
    // draw 3 with omission 3, giving |2 - 3| = 1; afterwards it is draw 4 with omission 2, giving
    // 0.
    for (const Case& k : {Case{false, 3}, Case{true, 2}}) {
        if (k.refreshed)
            c->RefreshDrawCount();
        Load(1);
        EXPECT_EQ(c->GetValue(ConditionItemCode(10), -1), 2);
        EXPECT_EQ(c->GetValue(ConditionItemCode(9), -1), std::abs(2 - k.previousTail)) << k.refreshed;
    }
    h.UseHistory(saved, 36);
}

// Tables, names and picks.
TEST(Values, TablesNamesAndPicks) {
    Host& h = TheHost();
    const std::vector<int> saved = h.history.m_draws;
    // A smaller top number shows that the tables of the number condition follow the lottery's
    // range instead of a fixed 36.
    h.UseHistory(saved, 16);
    auto code = Make<CCntSZCode>();
    ValueItem* table = nullptr;
    ASSERT_EQ(code->GetValueTable(ConditionItemCode(7), &table), 16);
    EXPECT_EQ(table[0].value, 1);
    EXPECT_STREQ(table[0].name, "01");
    EXPECT_STREQ(table[15].name, "16");
    code->FreeValueTable(&table);
    EXPECT_EQ(TableText(code.get(), 6).substr(0, 7), "0=0 1=1");
    // Distances within 1-16 run from 0 to 15, so this table also has 16 rows although it starts at
    // 0. Each table obtained is handed back through FreeValueTable.
    EXPECT_EQ(code->GetValueTable(ConditionItemCode(6), &table), 16);
    code->FreeValueTable(&table);
    h.UseHistory(saved, 36);

    auto sum = Make<CCntSZSum>();
    EXPECT_EQ(TableText(sum.get(), 7), "1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9");
    // Between digit sums 1 and 9 the largest distance is 8, so the table ends there, while the
    // names string for the same item runs to 9.
    EXPECT_EQ(TableText(sum.get(), 6), "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8");
    EXPECT_STREQ(sum->GetValueNames(ConditionItemCode(6)), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(TableText(sum.get(), 5), "大=2 中=1 小=0");
    EXPECT_EQ(TableText(sum.get(), 1), "奇=1 偶=0");
    EXPECT_EQ(sum->GetValue(ConditionItemCode(8), -1), -1);
    EXPECT_EQ(sum->GetValueTable(ConditionItemCode(8), &table), 0);

    // Picks are given as values, not as byte positions. Zones 2 and 0 must land in bytes 0 and 2,
    // the odd class in byte 0, and a list item is stored as typed text.
    CUIntArray big = Values({2, 0}), odd = Values({1}), list = Values({1, 3});
    ASSERT_EQ(sum->SetSubValues(ConditionItemCode(5), &big, TRUE, 0), 1);
    const SubCondition* zone = Item(sum.get(), 5);
    ASSERT_EQ(zone->dataLength, 3u);
    EXPECT_EQ(std::vector<BYTE>(zone->data, zone->data + 3), (std::vector<BYTE>{1, 0, 1}));
    ASSERT_EQ(sum->SetSubValues(ConditionItemCode(1), &odd, FALSE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(sum.get(), 1)->data, Item(sum.get(), 1)->data + 2),
              (std::vector<BYTE>{1, 0}));
    ASSERT_EQ(sum->SetSubValues(ConditionItemCode(7), &list, TRUE, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(Item(sum.get(), 7)->data), "1,3");
    // Item 9 does not exist on this condition, so nothing is accepted.
    EXPECT_EQ(sum->SetSubValues(ConditionItemCode(9), &list, TRUE, 0), 0);

    // Typed lists: ranges, letters ignored, no digit refused.
    auto tail = Make<CCntSZTail>();
    ASSERT_EQ(AddTyped(tail.get(), 7, "1-3"), 1);
    // Parsing expands the typed text into one byte per digit 0-9, with a 1 at each listed digit:
    // "1-3" sets bytes 1, 2 and 3.
    EXPECT_EQ(Item(tail.get(), 7)->extraLength, 10u);
    const SubCondition* seven = Item(tail.get(), 7);
    EXPECT_EQ(std::vector<BYTE>(seven->extra, seven->extra + 5), (std::vector<BYTE>{0, 1, 1, 1, 0}));
    CString error;
    BYTE* extra = nullptr;
    // Text without a digit gives -1 and a message for the user.
    EXPECT_EQ(tail->ParseSubText(ConditionItemCode(6), "ab c", &extra, &error), -1);
    EXPECT_STREQ(error.GetString(), "您没有输入有效数字！");
}

// The digit sum 10 and more (numbers from 19) lies outside the 10-byte map: no hit, no read past it.
TEST(Values, SumsAboveNineDoNotHit) {
    auto c = Make<CCntSZSum>();
    // The list sets the whole map, so a number can fail only by having a sum beyond it. Within
    // 1-36 that is 19 and 28 with 10, and 29 with 11.
    ASSERT_GT(AddTyped(c.get(), 7, "0-9"), 0);
    std::vector<bool> kept = Passed(c.get());
    for (int n = 1; n <= 36; ++n)
        EXPECT_EQ(kept[size_t(n)], n / 10 + n % 10 <= 9) << n;
}

} // namespace
} // namespace digtest
