// Position sums, differences and products against values computed here from the definitions.
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include <algorithm>
#include <cstring>

namespace tri2test {
namespace {

// Expected outcome of a filter run, indexed by ticket. With keep false the comparison turns the
// rule round: a ticket that hits is dropped and one that misses stays.
std::vector<bool> Kept(const std::function<bool(int)>& hit, bool keep = true) {
    std::vector<bool> kept(1000);
    for (int t = 0; t < 1000; ++t)
        kept[size_t(t)] = hit(t) == keep;
    return kept;
}

// The shared host's simple history holds these draws while alive.
struct SimpleDraws {
    // Splits a number such as 456 into the digits 4, 5, 6; smaller numbers get leading zeros.
    explicit SimpleDraws(std::vector<int> draws) {
        std::vector<std::array<int, 3>> d;
        for (int v : draws)
            d.push_back({v / 100, v / 10 % 10, v % 10});
        Host().simple.SetDraws(d);
    }
    // Empties the history again, which the test of the distance items without any draw relies on.
    ~SimpleDraws() { Host().simple.SetDraws({}); }
};

// Pair values (百十, 百个, 十个) of each class: sums, signed differences, product tails.
std::array<int, 3> Pairs(char kind, int t) {
    // Ticket 129 gives the sums 3, 10, 11, the differences -1, -8, -7 and the product tails 2, 9,
    // 8. Any kind other than 's' and 'd' is taken as product.
    auto d = DigitsOf(t);
    int a = d[0], b = d[1], c = d[2];
    if (kind == 's')
        return {a + b, a + c, b + c};
    if (kind == 'd')
        return {a - b, a - c, b - c};
    return {a * b % 10, a * c % 10, b * c % 10};
}
// Brings each pair value down to one digit: for 129 the sums become 3, 0, 1 and the differences 1,
// 8, 7. Products come out of Pairs as tails already.
std::array<int, 3> Tails(char kind, int t) {
    auto p = Pairs(kind, t);
    if (kind == 's')
        return {p[0] % 10, p[1] % 10, p[2] % 10};
    if (kind == 'd')
        return {std::abs(p[0]), std::abs(p[1]), std::abs(p[2])};
    return p;
}
// Ascending order serves two purposes: the three digits can be compared as a group whatever their
// positions, and index 0, 1 and 2 are the lowest, middle and highest tail.
std::array<int, 3> SortedTails(char kind, int t) {
    auto v = Tails(kind, t);
    std::sort(v.begin(), v.end());
    return v;
}

// Both arrays are flags indexed by the value itself: digits[5] puts 5 in the set, counts[3]
// accepts three hits. The text is a fixed "0" that does not follow the digits, so a test that
// looks at the wording has to overwrite it.
AnyValueRecord AnyRecord(std::initializer_list<int> digits, std::initializer_list<int> counts, bool once) {
    AnyValueRecord r{};
    for (int d : digits)
        r.digits[d] = 1;
    for (int k : counts)
        r.counts[k] = 1;
    std::strcpy(r.text, "0");
    r.enabled = r.keep = 1;
    r.countOnce = once ? 1 : 0;
    return r;
}

// Item 3 stores the record as raw bytes, so it is copied out byte for byte before it goes in like
// any other map.
void AddAny(CBaseCondition* c, const AnyValueRecord& r) {
    std::vector<BYTE> bytes(sizeof r);
    std::memcpy(bytes.data(), &r, sizeof r);
    AddMap(c, 3, bytes);
}

TEST(PlaceSum, EdgeTicketsAndTexts) {
    auto c = Make<CCnt3DPlaceSum>();
    // Each pair of 999 adds up to 18, whose tail is 8.
    Load(999);
    EXPECT_EQ(c->GetValue(1, -1), 888);
    EXPECT_EQ(c->GetValue(2, -1), 888);
    Load(0);
    EXPECT_STREQ(c->GetValueText(1, -1, 0), "000");
    // The pair sums 3, 10, 11 have the tails 3, 0, 1. Item 1 reads them in place as 301, item 2
    // sorts them to 013, which is 13 as a number and needs its leading zero only as text.
    Load(129);
    EXPECT_EQ(c->GetValue(257, -1), 3);
    EXPECT_EQ(c->GetValue(259, -1), 11);
    EXPECT_EQ(c->GetValue(1, -1), 301);
    EXPECT_EQ(c->GetValue(2, -1), 13);
    EXPECT_STREQ(c->GetValueText(2, -1, 0), "013");
    EXPECT_EQ(c->GetValue(1025, -1), 3);
    EXPECT_EQ(c->GetValue(1026, -1), 0);
    EXPECT_EQ(c->GetValue(1027, -1), 1);
    // Items 3 and 260 test a set against all three pairs, so there is no single value to report.
    EXPECT_EQ(c->GetValue(3, -1), COND_NOT_SERVED);
    EXPECT_EQ(c->GetValue(260, -1), COND_NOT_SERVED);
    // The typed digits may come in any order: 310 and the ticket's 3, 0, 1 both sort to 013.
    ASSERT_EQ(AddTyped(c.get(), 2, "310"), 1);
    EXPECT_EQ(Passed(c.get())[129], true) << "a group list holding 310 passes 129";
    auto d = Make<CCnt3DPlaceSum>();
    ASSERT_EQ(AddTyped(d.get(), 1, "013"), 1);
    EXPECT_EQ(Passed(d.get())[129], false) << "a direct list holding 013 does not";
    EXPECT_STREQ(c->GetValueNames(257), "0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(c->GetValueNames(513), nullptr);
    EXPECT_EQ(TableText(c.get(), 260).substr(0, 7), "0=0 1=1");
    ValueItem* table = nullptr;
    // Two digits add up to 0 through 18, hence 19 entries. The table is handed back before the
    // pointer is used again.
    EXPECT_EQ(c->GetValueTable(258, &table), 19);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(1, &table), 0);
    CUIntArray picked = Values({1, 3});
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(3), &picked, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(260), &picked, TRUE, 0), 0);
    EXPECT_EQ(Item(c.get(), 260), nullptr);
    // Picked numbers are written with three digits for this item, so 1 and 3 become 001 and 003.
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(c.get(), 1)), "001,003");
    AnyValueRecord r = AnyRecord({1, 3}, {1}, true);
    std::strcpy(r.text, "1,3");
    AddAny(c.get(), r);
    CString text;
    c->FormatSubText(&text, Item(c.get(), 3));
    EXPECT_STREQ(text, "1,3(重复数字算1个)");
}

// The latest draw 456 has the sum tails 9, 0, 1 and ticket 129 has 3, 0, 1, so the distances are
// 6, 0, 0. Index -1 means the loaded ticket against the last draw; an index from 0 up means that
// draw against the one before it.
TEST(PlaceSum, DistancesToTheLatestDraw) {
    SimpleDraws draws({111, 456});
    auto c = Make<CCnt3DPlaceSum>();
    Load(129);
    EXPECT_EQ(c->GetValue(769, -1), 6);
    EXPECT_EQ(c->GetValue(770, -1), 0);
    EXPECT_EQ(c->GetValue(771, -1), 0);
    EXPECT_EQ(c->GetValue(769, 0), COND_NO_VALUE) << "the first draw has no reference";
    EXPECT_STREQ(c->GetValueText(769, 0, 0), "-");
    EXPECT_EQ(c->GetValue(769, 1), 7) << "draw 456 against draw 111: tails 9 and 2";
    c->RefreshDrawCount();
    ASSERT_EQ(AddTyped(c.get(), 769, "6"), 1);
    EXPECT_EQ(Passed(c.get()), Kept([](int t) { return std::abs(Tails('s', t)[0] - 9) == 6; }));
    Load(129);
    c->PrepareFilter();
    Load(129);
    // A distance needs the figures of draw 456 as well as those of 129. The first digit afterwards
    // shows that the shared analyser holds the ticket (1) and not the draw (4).
    EXPECT_EQ(c->TestTicket(), 1);
    EXPECT_EQ(Host().parseMain.GetNumbers()[0], 1) << "the ticket is in the analyser again";
    c->EndFilter();
    BYTE flags[1000] = {};
    // Ticket 999 has the first tail 8, one away from 9, and 129 is six away. The result is in
    // ascending order of value; ticket order would give 6 before 1.
    flags[129] = flags[999] = 1;
    CDWordArray found;
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(769), flags, 1000, &found, 0, 0), 0);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(found.GetAt(0), 1u);
    EXPECT_EQ(found.GetAt(1), 6u);
}

TEST(PlaceSum, EmptyHistoryFailsTheDistanceItems) {
    auto c = Make<CCnt3DPlaceSum>();
    // The range 0-9 covers every distance two tails can have, so a ticket can fail here only
    // because there is no draw to measure from.
    ASSERT_EQ(AddTyped(c.get(), 770, "0-9"), 1);
    EXPECT_EQ(Passed(c.get()), Kept([](int) { return false; }));
    BYTE flags[1000] = {1};
    CDWordArray found;
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(770), flags, 1000, &found, 0, 0), 0);
    EXPECT_EQ(found.GetSize(), 0);
}

// 907 gives 9-0=9, 9-7=2 and 0-7=-7. The pair items keep the sign, while the direct, group, high,
// low and middle items use the absolute values 9, 2, 7.
TEST(PlaceDiff, SignedValuesAndTheirParser) {
    auto c = Make<CCnt3DPlaceDiff>();
    Load(907);
    EXPECT_EQ(c->GetValue(257, -1), 9);
    EXPECT_EQ(c->GetValue(258, -1), 2);
    EXPECT_EQ(c->GetValue(259, -1), -7);
    EXPECT_STREQ(c->GetValueText(259, -1, 0), "-7");
    EXPECT_EQ(c->GetValue(1, -1), 927);
    EXPECT_EQ(c->GetValue(2, -1), 279);
    EXPECT_EQ(c->GetValue(1025, -1), 9);
    EXPECT_EQ(c->GetValue(1026, -1), 2);
    EXPECT_EQ(c->GetValue(1027, -1), 7);
    ASSERT_EQ(AddTyped(c.get(), 260, "-9"), 1);
    EXPECT_EQ(Passed(c.get())[90], true);
    // The lowest difference stops at 4: the largest of the three is the sum of the other two and
    // at most 9, so they cannot both be 5 or more. Ticket 049 reaches the limit with 4, 9, 5.
    EXPECT_EQ(TableText(c.get(), 1026), "0=0 1=1 2=2 3=3 4=4");
    EXPECT_EQ(TableText(c.get(), 257).substr(0, 10), "-9=-9 -8=-");
    EXPECT_EQ(c->GetValueNames(257), nullptr);
    // A minus is a sign at the start of a number and a range mark after one, so "-3--1" runs from
    // -3 to -1 and "-2-2" from -2 to 2. A leading comma and an empty text are accepted; a falling
    // range, a number beyond one digit and a blank are refused and leave no values.
    const struct {
        const char* text;
        std::vector<int> values;
        const char* error;
    } rows[] = {
        {"-3--1,2", {-3, -2, -1, 2}, nullptr},
        {"1-3", {1, 2, 3}, nullptr},
        {"-2-2", {-2, -1, 0, 1, 2}, nullptr},
        {",-3,2", {-3, 2}, nullptr},
        {"", {}, nullptr},
        {"3-1", {}, "输入格式不正确"},
        {"12", {}, "输入格式不正确"},
        {"1, 2", {}, "输入错误，含有无法解析的字符"},
    };
    for (const auto& r : rows) {
        std::vector<int> out;
        CString error;
        EXPECT_EQ(CCnt3DPlaceDiff::ParseSignedList(r.text, &out, &error), r.error ? 0 : 1) << r.text;
        EXPECT_EQ(out, r.values) << r.text;
        if (r.error) {
            EXPECT_STREQ(error, r.error) << r.text;
        }
    }
    // The array holds unsigned numbers, so -3 travels as its wrapped value and must be read back
    // as signed to be written as "-3".
    CUIntArray picked = Values({UINT(-3)});
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(258), &picked, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(c.get(), 258)), "-3");
}

TEST(PlaceDiff, DistancesAndExtraction) {
    // Draw 180 has the absolute differences 7, 1, 8 against 9, 2, 7 for ticket 907, giving 2, 1,
    // 1. With signs kept the first distance would be 16.
    SimpleDraws draws({180});
    auto c = Make<CCnt3DPlaceDiff>();
    Load(907);
    EXPECT_EQ(c->GetValue(769, -1), 2);
    EXPECT_EQ(c->GetValue(770, -1), 1);
    EXPECT_EQ(c->GetValue(771, -1), 1);
    BYTE flags[1000] = {};
    // The last pair of 907 gives -7 and that of 090 gives 9. The order found is by signed value;
    // comparing them as unsigned would put -7 last.
    flags[907] = flags[90] = 1;
    CDWordArray found;
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(259), flags, 1000, &found, 0, 0), 0);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(int(found.GetAt(0)), -7);
    EXPECT_EQ(int(found.GetAt(1)), 9);
}

// The products of 347 are 12, 21 and 28, with tails 2, 1, 8; draw 256 has the tails 0, 2, 0. This
// class numbers its items differently: distances start at 513 and high and low are 769 and 770,
// where sum and difference use 769, 1025 and 1026.
TEST(PProduct, TailsWithTheProductOptions) {
    const BYTE keep[4] = {10, 10, 10, 10};
    Host().parseMain.SetProductOptions(45, keep, keep);
    SimpleDraws draws({256});
    auto c = Make<CCnt3DPProduct>();
    Load(347);
    EXPECT_EQ(c->GetValue(257, -1), 2);
    EXPECT_EQ(c->GetValue(258, -1), 1);
    EXPECT_EQ(c->GetValue(259, -1), 8);
    EXPECT_EQ(c->GetValue(1, -1), 218);
    EXPECT_EQ(c->GetValue(2, -1), 128);
    EXPECT_EQ(c->GetValue(769, -1), 8);
    EXPECT_EQ(c->GetValue(770, -1), 1);
    EXPECT_EQ(c->GetValue(513, -1), 2);
    EXPECT_EQ(c->GetValue(514, -1), 1);
    EXPECT_EQ(c->GetValue(515, -1), 8);
    EXPECT_EQ(c->GetValue(260, -1), COND_NOT_SERVED);
    Load(105);
    EXPECT_EQ(c->GetValue(1, -1), 50);
    // With this option the 0 of 105 is multiplied as a 1, so 1*1, 1*5 and 1*5 give 155 in place of
    // 050. The condition picks the change up without being built again.
    const BYTE zeroAsOne[4] = {10, 1, 10, 10};
    Host().parseMain.SetProductOptions(45, zeroAsOne, keep);
    EXPECT_EQ(c->GetValue(1, -1), 155);
    // The analyser belongs to the shared host, so the neutral options are put back for the tests
    // that follow.
    Host().parseMain.SetProductOptions(45, keep, keep);
    CDWordArray found;
    BYTE flags[1000] = {1};
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(257), flags, 1000, &found, 0, 0), 0xFFFF);
    EXPECT_EQ(found.GetSize(), 0);
}

// Every item of the three classes over all tickets, against the definitions.
TEST(Place, EveryItemOverAllTicketsAgainstTheDefinitions) {
    SimpleDraws draws({456});
    for (char kind : {'s', 'd', 'p'}) {
        SCOPED_TRACE(kind);
        // A new condition for each check, so that exactly one item decides the outcome.
        auto make = [kind]() -> std::unique_ptr<CCnt3DPlace> {
            if (kind == 's')
                return Make<CCnt3DPlaceSum>();
            if (kind == 'd')
                return Make<CCnt3DPlaceDiff>();
            return Make<CCnt3DPProduct>();
        };
        // The tails of draw 456 are 9, 0, 1 as sums, 1, 2, 1 as differences and 0, 4, 0 as
        // products.
        const auto ref = Tails(kind, 456);
        // The item is added as an excluding one, hence false in both places: the tickets that hit
        // must be the ones that disappear. The checks on keeping items are in the single tests and
        // in the record loop below.
        auto typed = [&](int id, const char* text, const std::function<bool(int)>& hit) {
            auto c = make();
            ASSERT_EQ(AddTyped(c.get(), id, text, false), 1) << id;
            EXPECT_EQ(Passed(c.get()), Kept(hit, false)) << id;
        };
        // The star stands for any digit in its place and a line break separates entries, so 0*1
        // takes 001 through 091.
        typed(1, "0*1\r\n999", [&](int t) {
            auto v = Tails(kind, t);
            return (v[0] == 0 && v[2] == 1) || v == std::array<int, 3>{9, 9, 9};
        });
        typed(2, "210", [&](int t) { return SortedTails(kind, t) == std::array<int, 3>{0, 1, 2}; });
        const int tail = kind == 'p' ? 257 : 513, distance = kind == 'p' ? 513 : 769;
        for (int i = 0; i < 3; ++i) {
            typed(tail + i, "1,3-5", [&](int t) {
                int v = Tails(kind, t)[size_t(i)];
                return v == 1 || (v >= 3 && v <= 5);
            });
            typed(distance + i, "0,7", [&](int t) {
                int v = std::abs(Tails(kind, t)[size_t(i)] - ref[size_t(i)]);
                return v == 0 || v == 7;
            });
        }
        const int high = kind == 'p' ? 769 : 1025, low = kind == 'p' ? 770 : 1026;
        typed(high, "8-9", [&](int t) { return SortedTails(kind, t)[2] >= 8; });
        typed(low, "0", [&](int t) { return SortedTails(kind, t)[0] == 0; });
        // The product class is given no check of a middle tail; only sum and difference have item
        // 1027.
        if (kind != 'p')
            typed(1027, "2,4", [&](int t) {
                int v = SortedTails(kind, t)[1];
                return v == 2 || v == 4;
            });
        if (kind == 's') {
            typed(258, "0-4,18", [&](int t) {
                int v = Pairs('s', t)[1];
                return v <= 4 || v == 18;
            });
            typed(260, "17", [&](int t) {
                auto v = Pairs('s', t);
                return v[0] == 17 || v[1] == 17 || v[2] == 17;
            });
        }
        if (kind == 'd') {
            // Signs count for a single pair, whereas the any-pair item below is compared by
            // absolute value with both -9 and 9 typed.
            typed(259, "-3--1,5", [&](int t) {
                int v = Pairs('d', t)[2];
                return (v >= -3 && v <= -1) || v == 5;
            });
            typed(260, "-9,9", [&](int t) {
                auto v = Pairs('d', t);
                return std::abs(v[0]) == 9 || std::abs(v[1]) == 9 || std::abs(v[2]) == 9;
            });
        }
        // The two ways of counting part on repeats. The product tails of 105 are 0, 5, 0: counted
        // once they give two hits and the ticket is dropped, counted in full they give three and
        // it stays.
        for (bool once : {true, false}) {
            auto c = make();
            AddAny(c.get(), AnyRecord({0, 5}, {1, 3}, once));
            EXPECT_EQ(Passed(c.get()), Kept([&](int t) {
                          auto v = SortedTails(kind, t);
                          int count = 0;
                          bool seen[10] = {};
                          for (int x : v)
                              if (x == 0 || x == 5) {
                                  if (once && seen[x])
                                      continue;
                                  seen[x] = true;
                                  ++count;
                              }
                          return count == 1 || count == 3;
                      }))
                << once;
        }
    }
    // 555 with the set {0}: tails 0, 0, 0 count once or three times.
    auto c = Make<CCnt3DPlaceSum>();
    AddAny(c.get(), AnyRecord({0}, {1}, true));
    EXPECT_TRUE(Passed(c.get())[555]);
    AddAny(c.get(), AnyRecord({0}, {3}, false));
    EXPECT_TRUE(Passed(c.get())[555]);
}

} // namespace
} // namespace tri2test
