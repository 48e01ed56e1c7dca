/*
 * Checks five condition classes by running the 1000 tickets 000 to 999 through them and comparing
 * the kept set with an answer worked out here from plain digit arithmetic. A test puts items on a
 * condition with AddMap, AddTyped or AddRow, Passed returns one flag per ticket, and Expected
 * builds the same vector from a predicate. Items stay on their condition, so a finished one is
 * widened or disabled before the next is judged alone. The tests share one host, whose draw data
 * and digit groups some of them change. The last tests cover blob layouts, the filter engine and
 * saved files.
 */
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/Cnt3DAc.h"
#include "conditions/three2/Cnt3DArea.h"
#include "conditions/three2/Cnt3DArrange.h"
#include "conditions/three2/Cnt3DCCombo.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include "toolkit/condition/BlockFile.h"
#include "toolkit/tests/condition/TestFile.h"
#include <algorithm>
#include <set>

namespace tri2test {
namespace {

// ---- independent values from the definitions ----

int Ac(int t) {
    // Counts the distinct differences of the three digit pairs and subtracts 2, so the result runs
    // from -1 to 1: 000 has only {0} and gives -1, 012 has {1, 2} and gives 0, 013 has {1, 2, 3}
    // and gives 1.
    auto d = DigitsOf(t);
    std::set<int> diffs = {std::abs(d[0] - d[1]), std::abs(d[0] - d[2]), std::abs(d[1] - d[2])};
    return int(diffs.size()) - 2;
}

std::vector<int> Sorted(int t) {
    auto d = DigitsOf(t);
    std::sort(d.begin(), d.end());
    return d;
}

// The eight derived digits of the 1D condition, page order.
std::vector<int> Derived(int t) {
    auto d = DigitsOf(t);
    int a = d[0], b = d[1], c = d[2];
    auto s = Sorted(t);
    int lo = s[0], mid = s[1], hi = s[2];
    // Even indexes use the digits as drawn, odd ones the sorted digits. For 391 the drawn sums 12
    // and 10 have tails 2 and 0, so index 0 is 2; sorted 1, 3, 9 gives tails 4 and 2, so index 1
    // is 6.
    return {((a + b) % 10 + (b + c) % 10) % 10,          ((lo + mid) % 10 + (mid + hi) % 10) % 10,
            std::abs(std::abs(a - b) - std::abs(c - b)), std::abs(2 * mid - lo - hi),
            std::abs((a + b) % 10 - (b + c) % 10),       std::abs((lo + mid) % 10 - (mid + hi) % 10),
            (std::abs(a - b) + std::abs(c - b)) % 10,    (hi - lo) % 10};
}

// 1 counts as prime here and 0 does not, so the complement is 0, 4, 6, 8 and 9.
bool Prime(int v) {
    return v == 1 || v == 2 || v == 3 || v == 5 || v == 7;
}
int Zone3(int v) {
    return v <= 2 ? 0 : v <= 6 ? 1 : 2;
}

// Rank pattern of the positions: 2 largest, 1 middle, 0 smallest.
int Rank(int t) {
    auto d = DigitsOf(t);
    auto s = Sorted(t);
    int r[3];
    // The triple has to be tested first, because it would also satisfy the pair test below.
    if (s[0] == s[2]) {
        r[0] = r[1] = r[2] = 1;
    } else if (s[0] == s[1] || s[1] == s[2]) {
        // The pair gets 0 when it is the smaller value, 2 when the larger; the other the opposite.
        int pair = s[1], other = s[0] == s[1] ? s[2] : s[0];
        // The middle sorted digit always belongs to the pair. 001 has pair 0 and other 1 and gives
        // 002; 011 has pair 1 and other 0 and gives 022.
        for (int i = 0; i < 3; ++i)
            r[i] = d[size_t(i)] == pair ? (pair < other ? 0 : 2) : (pair < other ? 2 : 0);
    } else {
        for (int i = 0; i < 3; ++i)
            r[i] = d[size_t(i)] == s[0] ? 0 : d[size_t(i)] == s[1] ? 1 : 2;
    }
    // Packed as a decimal number, so leading zeros vanish: 375 ranks 0, 2, 1 and returns 21.
    return r[0] * 100 + r[1] * 10 + r[2];
}

// The sorted-order value of an item for ticket t.
int ArrangeValue(int id, int t) {
    auto s = Sorted(t);
    int lo = s[0], mid = s[1], hi = s[2];
    // Tails of the pair sums, then the pair differences, which sorting keeps from being negative.
    // For 375 the sorted digits 3, 5, 7 give tails 8, 0, 2 and differences 2, 4, 2.
    int t1 = (lo + mid) % 10, t2 = (lo + hi) % 10, t3 = (mid + hi) % 10;
    int d1 = mid - lo, d2 = hi - lo, d3 = hi - mid;
    // Group form: the figures are sorted before packing, so their order no longer matters and 8,
    // 0, 2 becomes 28.
    auto group = [](int x, int y, int z) {
        int v[3] = {x, y, z};
        std::sort(v, v + 3);
        return v[0] * 100 + v[1] * 10 + v[2];
    };
    switch (id) {
    case 1:
        return hi;
    case 2:
        return mid;
    case 3:
        return lo;
    case 4:
        return Rank(t);
    case 257:
        return mid + hi;
    case 258:
        return lo + hi;
    case 259:
        return lo + mid;
    case 513:
        return t3;
    case 514:
        return t2;
    case 515:
        return t1;
    case 516:
        return t1 * 100 + t2 * 10 + t3;
    case 517:
        return group(t1, t2, t3);
    case 769:
        return d3;
    case 770:
        return d2;
    case 771:
        return d1;
    case 772:
        return d1 * 100 + d2 * 10 + d3;
    // Meant for 773, but any id not listed above lands here too, so a new id needs its own case.
    default:
        return group(d1, d2, d3);
    }
}

// Tickets an item keeps: hit == keep.
std::vector<bool> Expected(const std::function<bool(int)>& hit, bool keep) {
    std::vector<bool> kept(1000);
    // The vector index is the ticket number, so 007 sits at index 7. With keep false the misses
    // are the ones kept.
    for (int t = 0; t < 1000; ++t)
        kept[size_t(t)] = hit(t) == keep;
    return kept;
}

// Points the shared host at a history while alive.
struct UseHistory {
    // Only the address is stored, so the history must outlive this object; declare it first, since
    // locals are destroyed in reverse order. The destructor goes back to the simple draw data, not
    // to an earlier history, so these objects do not nest.
    explicit UseHistory(IDrawData& data) { Host().draws.target = &data; }
    ~UseHistory() { Host().draws.target = &Host().simple; }
};

// ---- AC value ----

TEST(AcValue, EdgeTicketsAndEveryMapOverAllTickets) {
    auto c = Make<CCnt3DAc>();
    for (auto [t, v] : std::vector<std::pair<int, int>>{{0, -1}, {12, 0}, {13, 1}, {112, 0}}) {
        Load(t);
        EXPECT_EQ(c->GetValue(1, -1), v) << t;
    }
    EXPECT_EQ(c->GetValue(2, -1), COND_NOT_SERVED);
    EXPECT_EQ(TableText(c.get(), 1), "-1=-1 0=0 1=1");
    {
        // Each entry carries its text in the name, the short name and the key.
        ValueItem* table = nullptr;
        ASSERT_EQ(c->GetValueTable(1, &table), 3);
        const char* const texts[3] = {"-1", "0", "1"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table[i].value, i - 1);
            EXPECT_STREQ(table[i].name, texts[i]);
            EXPECT_EQ(std::string(table[i].shortName, strnlen(table[i].shortName, 3)), texts[i]);
            EXPECT_EQ(std::string(table[i].key, strnlen(table[i].key, 3)), texts[i]);
        }
        c->FreeValueTable(&table);
    }
    // Bit i of map switches table entry i, which stands for AC value i - 1. Map 5 is {1, 0, 1} and
    // hits the values -1 and 1.
    for (int map = 1; map < 8; ++map)
        for (bool keep : {true, false}) {
            SCOPED_TRACE(map);
            AddMap(c.get(), 1, {BYTE(map & 1), BYTE(map >> 1 & 1), BYTE(map >> 2 & 1)}, keep);
            EXPECT_EQ(Passed(c.get()), Expected([&](int t) { return (map >> (Ac(t) + 1) & 1) != 0; }, keep));
        }
    AddMap(c.get(), 1, {1, 0, 1});
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "-1,1");
    // Picks are matched by value, not by place: 0 and -1 set entries 1 and 0, giving {1, 1, 0}.
    // The cast carries the negative value through the unsigned array.
    CUIntArray picked = Values({0, UINT(-1)});
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, TRUE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(c.get(), 1)->data, Item(c.get(), 1)->data + 3),
              (std::vector<BYTE>{1, 1, 0}));
    BYTE flags[1000] = {};
    // 000 has AC value -1 and 013 has 1, so two values are found and 0 is absent.
    flags[0] = flags[13] = 1;
    CDWordArray found;
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(1), flags, 1000, &found, 0, 0), 0);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(int(found.GetAt(0)), -1);
    EXPECT_EQ(int(found.GetAt(1)), 1);
}

// ---- 1D ----

TEST(OneD, DerivedDigitsOfTheEdgeTickets) {
    auto c = Make<CCnt3D1D>();
    const std::pair<int, std::vector<int>> rows[] = {
        {123, {8, 8, 0, 0, 2, 2, 2, 2}}, {391, {2, 6, 2, 4, 2, 2, 4, 8}}, {0, {0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& [t, digits] : rows) {
        Load(t);
        std::vector<int> got;
        // An id is page * 256 + kind, and kind 7 is the derived digit itself, so ids 7, 263 and so
        // on up to 1799 read the eight pages.
        for (int page = 0; page < 8; ++page)
            got.push_back(c->GetValue(page * 256 + 7, -1));
        EXPECT_EQ(got, digits) << t;
        EXPECT_EQ(got, Derived(t)) << t;
    }
    Load(0);
    EXPECT_STREQ(c->GetValueText(1, -1, 0), "偶");
    EXPECT_STREQ(c->GetValueText(2, -1, 0), "小");
    EXPECT_STREQ(c->GetValueText(3, -1, 0), "合");
    EXPECT_STREQ(c->GetValueText(4, -1, 0), "0");
    EXPECT_STREQ(c->GetValueText(5, -1, 0), "小");
    EXPECT_EQ(c->GetValue(8, -1), COND_NOT_SERVED);
    EXPECT_EQ(TableKeys(c.get(), 1), "JO");
    EXPECT_EQ(TableKeys(c.get(), 5 + 256), "DZX");
    EXPECT_EQ(TableText(c.get(), 2), "大=1 小=0");
}

TEST(OneD, EveryKindOfEveryPageOverAllTickets) {
    auto c = Make<CCnt3D1D>();
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        auto v = [page](int t) { return Derived(t)[size_t(page)]; };
        c->GetHeader(); // items replace each other by id
        const int base = page * 256;
        // Map entries follow the value table: odd before even, 5-9 before 0-4, prime before
        // composite. {0, 1} therefore accepts even digits only.
        AddMap(c.get(), base + 1, {0, 1});
        EXPECT_EQ(Passed(c.get()), Expected([&](int t) { return v(t) % 2 == 0; }, true));
        AddMap(c.get(), base + 2, {1, 0});
        // The odd/even item is still on the condition, so it is widened to accept both and the
        // result shows the large/small item alone. The steps below neutralise each finished kind
        // in the same way.
        AddMap(c.get(), base + 1, {1, 1});
        EXPECT_EQ(Passed(c.get()), Expected([&](int t) { return v(t) >= 5; }, true));
        AddMap(c.get(), base + 2, {1, 1});
        AddMap(c.get(), base + 3, {1, 0});
        EXPECT_EQ(Passed(c.get()), Expected([&](int t) { return Prime(v(t)); }, true));
        AddMap(c.get(), base + 3, {1, 1});
        // The item hits remainders 0 and 2 and keep false drops them, which leaves the digits 1, 4
        // and 7.
        AddMap(c.get(), base + 4, {1, 0, 1}, false);
        EXPECT_EQ(Passed(c.get()), Expected([&](int t) { return v(t) % 3 != 1; }, false));
        AddMap(c.get(), base + 4, {1, 1, 1});
        // Entry 0 is the high zone 7-9, the reverse of Zone3's numbering, so this map accepts the
        // digits 0 to 6.
        AddMap(c.get(), base + 5, {0, 1, 1});
        EXPECT_EQ(Passed(c.get()), Expected([&](int t) { return Zone3(v(t)) != 2; }, true));
        AddMap(c.get(), base + 5, {1, 1, 1});
        ASSERT_EQ(AddTyped(c.get(), base + 7, "0,2-4"), 1);
        EXPECT_EQ(Passed(c.get()),
                  Expected([&](int t) { return v(t) == 0 || (v(t) >= 2 && v(t) <= 4); }, true));
        // Accepting every digit keeps this page's last item from narrowing the results of the next
        // page.
        ASSERT_EQ(AddTyped(c.get(), base + 7, "0-9"), 1);
    }
    EXPECT_EQ(AddTyped(c.get(), 7, "a"), 0) << "a text the parser refuses";
}

TEST(OneD, DistanceAgainstTheLastDrawOfAHistory) {
    auto c = Make<CCnt3D1D>();
    ASSERT_EQ(AddTyped(c.get(), 6, "0-9"), 1);
    EXPECT_EQ(Passed(c.get()), std::vector<bool>(1000, false)) << "no draw: every distance item misses";
    Load(123);
    EXPECT_EQ(c->GetValue(6, 0), COND_NO_VALUE);

    // Draws run from oldest to newest, so 207 is the one the tickets are measured against.
    ZovOdbcHistory history({391, 555, 207});
    UseHistory use(history.Data());
    // c was made before the host was pointed at this history, so it is initialised again after the
    // switch.
    c->Initialize(&Host(), CCnt3D1D::FCID);
    for (int page : {0, 3, 7}) {
        SCOPED_TRACE(page);
        ASSERT_EQ(AddTyped(c.get(), page * 256 + 6, "1,3-4", false), 1);
        // On page 0, 207 gives tails 2 and 7, so 9. Ticket 123 has 8 there, a distance of 1, and
        // keep false drops it; 000 has a distance of 9 and stays.
        int last = Derived(207)[size_t(page)];
        EXPECT_EQ(Passed(c.get()), Expected(
                                       [&](int t) {
                                           int d = std::abs(Derived(t)[size_t(page)] - last);
                                           return d == 1 || d == 3 || d == 4;
                                       },
                                       false));
        Load(123);
        EXPECT_EQ(c->GetValue(page * 256 + 6, -1), std::abs(Derived(123)[size_t(page)] - last));
        // Index 1 is the second draw, measured against the one before it: on page 0, 555 gives 0
        // and 391 gives 2, a distance of 2. Index 0 has no earlier draw and shows a dash.
        EXPECT_EQ(c->GetValue(page * 256 + 6, 1),
                  std::abs(Derived(555)[size_t(page)] - Derived(391)[size_t(page)]));
        EXPECT_STREQ(c->GetValueText(page * 256 + 6, 0, 0), "-");
        ASSERT_EQ(AddTyped(c.get(), page * 256 + 6, "0-9"), 1);
    }
}

// ---- sorted order ----

TEST(Arrange, ValuesOfTheEdgeTickets) {
    auto c = Make<CCnt3DArrange>();
    const std::pair<int, std::vector<int>> rows[] = {
        {375, {7, 5, 3, 21, 12, 10, 8, 2, 0, 8, 802, 28, 2, 4, 2, 242, 224}},
        {0, {0, 0, 0, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Each id belongs to the value at the same place in a row above, so both lists and the 17 in
    // the loop have to change together.
    const int ids[] = {1, 2, 3, 4, 257, 258, 259, 513, 514, 515, 516, 517, 769, 770, 771, 772, 773};
    for (const auto& [t, values] : rows) {
        Load(t);
        for (size_t i = 0; i < 17; ++i)
            EXPECT_EQ(c->GetValue(ids[i], -1), values[i]) << t << " id " << ids[i];
    }
    Load(375);
    // Patterns are plain numbers without leading zeros, and the text puts them back: 28 shows as
    // 028 and 21 as 021.
    EXPECT_STREQ(c->GetValueText(517, -1, 0), "028");
    EXPECT_STREQ(c->GetValueText(4, -1, 0), "021");
    EXPECT_EQ(c->GetValue(5, -1), COND_NOT_SERVED);
    Load(1);
    EXPECT_EQ(c->GetValue(4, -1), 2);
    Load(11);
    EXPECT_EQ(c->GetValue(4, -1), 22);
    EXPECT_EQ(TableKeys(c.get(), 4), "ABCDEFGHIJKLM");
    ValueItem* table = nullptr;
    // Thirteen rank patterns exist: six orders of three different digits, three places for the
    // single digit beside a smaller pair, three beside a larger pair, and 111.
    ASSERT_EQ(c->GetValueTable(4, &table), 13);
    EXPECT_STREQ(table[1].name, "大中小");
    EXPECT_EQ(table[12].value, 2);
    c->FreeValueTable(&table);
}

TEST(Arrange, EveryItemOverAllTickets) {
    auto c = Make<CCnt3DArrange>();
    // In the texts * stands for any figure, so 2*0 reaches the ranks 200, 210 and 220, and commas
    // or line breaks separate entries. For the group ids 517 and 773 the accepted numbers are the
    // sorted figures, so 422 is listed as 224.
    const struct {
        int id;
        const char* text;
        std::set<int> accepted; // values that hit (direct) or sorted figures (group)
    } rows[] = {
        {1, "7-9", {7, 8, 9}},
        {2, "0,5", {0, 5}},
        {3, "2", {2}},
        {4, "2*0", {200, 210, 220}},
        {4, "111\r\n012", {111, 12}},
        {257, "12,0-2", {0, 1, 2, 12}},
        {258, "18", {18}},
        {259, "3-6", {3, 4, 5, 6}},
        {513, "0-2", {0, 1, 2}},
        {514, "9", {9}},
        {515, "1,3", {1, 3}},
        {516, "820,8*2", {820, 802, 812, 822, 832, 842, 852, 862, 872, 882, 892}},
        {517, "820", {28}},
        {769, "0", {0}},
        {770, "4-9", {4, 5, 6, 7, 8, 9}},
        {771, "2", {2}},
        {772, "242", {242}},
        {773, "422,013", {224, 13}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        for (bool keep : {true, false}) {
            ASSERT_EQ(AddTyped(c.get(), r.id, r.text, keep), 1);
            EXPECT_EQ(Passed(c.get()),
                      Expected([&](int t) { return r.accepted.count(ArrangeValue(r.id, t)) > 0; }, keep));
            c->SetFlags(FALSE, 0); // keep the condition enabled
        }
        // One item at a time.
        for (int i = 0; i < c->GetHeader()->header.subCount; ++i)
            c->GetHeader()->items[i].flags &= BYTE(~COND_ENABLED);
    }
    Load(375);
    ASSERT_EQ(AddTyped(c.get(), 517, "820"), 1);
    c->PrepareFilter();
    EXPECT_EQ(c->TestTicket(), 1) << "820 sorted is 028, as 375's tails";
    c->EndFilter();
    // In order, 375's tails are 8, 0, 2, so 820 misses. Item 517 is still on the condition and
    // hits, so one missing item is enough to drop the ticket.
    ASSERT_EQ(AddTyped(c.get(), 516, "820"), 1);
    c->PrepareFilter();
    EXPECT_EQ(c->TestTicket(), 0) << "the single form compares in order";
    c->EndFilter();
    EXPECT_EQ(AddTyped(c.get(), 516, "82"), 0) << "a group of two figures is refused";
}

// ---- custom combination ----

std::vector<BYTE> ComboBlob(std::vector<BYTE> codes, bool keep = true) {
    // Bytes 0 to 3 are enabled, keep, tolerance and reserved, bytes 4 to 7 the little-endian code
    // count. Just the low count byte is filled, so this helper is good for at most 255 codes.
    std::vector<BYTE> blob = {1, BYTE(keep), 0, 0, BYTE(codes.size()), 0, 0, 0};
    for (BYTE code : codes)
        blob.push_back(code);
    return blob;
}

// Does code hold for the digit (codes 1-12, no history)?
bool Holds(int code, int digit) {
    switch (code) {
    case 1:
        return digit % 2 == 1;
    case 2:
        return digit % 2 == 0;
    case 3:
        return digit >= 5;
    case 4:
        return digit < 5;
    case 5:
        return Prime(digit);
    case 6:
        return !Prime(digit);
    case 7:
    case 8:
    case 9:
        // Codes 7, 8 and 9 ask for remainder 0, 1 and 2.
        return digit % 3 == code - 7;
    case 10:
    case 11:
    case 12:
        // Zone codes run from high to low: 10 is 7-9, 11 is 3-6 and 12 is 0-2.
        return Zone3(digit) == 12 - code;
    // Code 0 accepts any digit. Codes above 12 would land here too although they depend on earlier
    // draws, so they must not be passed in.
    default:
        return true;
    }
}

TEST(CustomCombination, PatternsOfStateCodesOverAllTickets) {
    auto c = Make<CCnt3DCCombo>();
    // Asks for an odd hundreds digit, a tens digit of at least 5 and a units digit divisible by 3.
    AddMap(c.get(), 1, ComboBlob({1, 3, 7}));
    auto pass = Passed(c.get());
    EXPECT_FALSE(pass[571]) << "1 has remainder 1";
    EXPECT_TRUE(pass[570]);
    CString text;
    AddMap(c.get(), 1, ComboBlob({1, 3, 7, 2, 4, 8}));
    EXPECT_STREQ(*c->Describe(&text, 1), "奇大０,偶小１");
    AddMap(c.get(), 1, ComboBlob({0, 0, 0}));
    EXPECT_EQ(Passed(c.get()), std::vector<bool>(1000, true));
    AddMap(c.get(), 1, ComboBlob({}));
    EXPECT_EQ(Passed(c.get()), std::vector<bool>(1000, false)) << "no pattern never hits";

    // The fixed seed generates the same 40 blobs in every run, so a failing round can be repeated.
    // The codes are taken % 13 and stay within 0-12, the range Holds can judge.
    unsigned seed = 7;
    for (int round = 0; round < 40; ++round) {
        std::vector<BYTE> codes;
        // Gives one to three patterns. Round 0 has 3 + 1 = 4 codes, and the fourth belongs to no
        // full pattern.
        int cells = 3 * (1 + round % 3) + (round % 4 == 0 ? 1 : 0); // sometimes an incomplete pattern
        for (int i = 0; i < cells; ++i)
            codes.push_back(BYTE((seed = seed * 1103515245u + 12345u) >> 16) % 13);
        bool keep = round % 2 == 0;
        AddMap(c.get(), 1, ComboBlob(codes, keep), keep);
        EXPECT_EQ(Passed(c.get()), Expected(
                                       [&](int t) {
                                           auto d = DigitsOf(t);
                                           // The bound skips a trailing incomplete pattern: with 4
                                           // codes only s = 0 is tried. One full pattern whose
                                           // three cells all hold is a hit.
                                           for (size_t s = 0; s + 3 <= codes.size(); s += 3)
                                               if (Holds(codes[s], d[0]) && Holds(codes[s + 1], d[1]) &&
                                                   Holds(codes[s + 2], d[2]))
                                                   return true;
                                           return false;
                                       },
                                       keep))
            << round;
    }
    EXPECT_EQ(c->GetValue(1, -1), COND_NOT_SERVED);
    // The picks are stored as state codes, not as table flags, so the blob has count 3 and then 2,
    // 4, 8. The FALSE argument becomes the keep byte 0.
    CUIntArray picked = Values({2, 4, 8});
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, FALSE, 0), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(c.get(), 1)->data, Item(c.get(), 1)->data + 11),
              (std::vector<BYTE>{1, 0, 0, 0, 3, 0, 0, 0, 2, 4, 8}));
}

// The history states (codes 13-27) against the draw data's own per-ticket answer, and the
// rise/repeat/neighbour states against the definitions, on a published history.
TEST(CustomCombination, HistoryStatesAgainstTheDrawData) {
    std::vector<int> draws = PublishedPl3();
    // The cut comes before n, last and before are read, so they describe the same history the
    // condition sees. The fallback list for a short history also guarantees the two draws needed
    // below.
    if (draws.size() > 400)
        draws.resize(400);
    if (draws.size() < 10)
        draws = {123, 456, 173, 890, 111, 375, 902, 468};
    ZovOdbcHistory history(draws);
    UseHistory use(history.Data());
    auto c = Make<CCnt3DCCombo>();
    const int n = int(draws.size());
    const int last = draws.back(), before = draws[draws.size() - 2];
    auto in = [](int draw, int v) {
        auto d = DigitsOf(draw);
        return std::count(d.begin(), d.end(), v) > 0;
    };
    for (int code = 13; code < 28; ++code)
        for (int position = 0; position < 3; ++position) {
            SCOPED_TRACE(code * 10 + position);
            std::vector<BYTE> cells = {0, 0, 0};
            // The other two cells stay 0 and accept any digit, so this position alone decides.
            cells[size_t(position)] = BYTE(code);
            AddMap(c.get(), 1, ComboBlob(cells));
            // Codes come in groups of three: the quotient picks the attribute bit and the
            // remainder is the state the answer must equal. Code 20 gives 7 / 3 = 2, bit 0x02, and
            // 7 % 3 = 1, state 1.
            const unsigned bits[5] = {0x10, 0x01, 0x02, 0x08, 0x04};
            EXPECT_EQ(Passed(c.get()),
                      Expected(
                          [&](int t) {
                              BYTE d[3] = {BYTE(t / 100), BYTE(t / 10 % 10), BYTE(t % 10)};
                              return history.Data().GetAttributeSkip(0x80000000u | bits[(code - 13) / 3],
                                                                     0xFFFF0001u + unsigned(position), n,
                                                                     d) == (code - 13) % 3;
                          },
                          true));
            auto defined = [&](int t) {
                int v = DigitsOf(t)[size_t(position)], prev = DigitsOf(last)[size_t(position)];
                switch (code) {
                case 13:
                    return v > prev;
                case 14:
                    return v == prev;
                case 15:
                    return v < prev;
                case 19:
                    return in(last, v);
                case 20:
                    // The digit has been absent for exactly one draw: missing from the last,
                    // present in the one before.
                    return !in(last, v) && in(before, v);
                case 22:
                    return in(last, v);
                case 23:
                    // Neighbours do not wrap round: v - 1 is tried only above 0, and for 9 the
                    // value 10 occurs in no draw, so 0 and 9 are not neighbours.
                    return !in(last, v) && ((v > 0 && in(last, v - 1)) || in(last, v + 1));
                default:
                    return false;
                }
            };
            // The remaining codes have no case above and would get its default answer, so they are
            // checked against the draw data only.
            if (code <= 15 || code == 19 || code == 20 || code == 22 || code == 23) {
                EXPECT_EQ(Passed(c.get()), Expected(defined, true));
            }
        }
}

// ---- zones ----

struct Splits {
    Splits(const char* two, const char* three, const char* four, const char* five) {
        // Both of the host's parsers get the same groups. There is no destructor, so the groups
        // stay in the shared host after this object is gone.
        for (CParse* p : {&Host().parseMain, &Host().parseAlt})
            p->SetDigitGroups(two, three, four, five);
    }
};

// Zone 1.. of digit d in a split written as groups separated by ",".
int ZoneOf(const std::string& split, int d) {
    // Each comma passed opens the next zone: digit 7 in 012,3456,789 comes after two commas, so it
    // is in zone 3. A digit in no group gives 0.
    int zone = 1;
    for (char ch : split) {
        if (ch == ',')
            ++zone;
        else if (ch - '0' == d)
            return zone;
    }
    return 0;
}

TEST(Zones, SplitItemsOverAllTickets) {
    const char* split[6] = {"", "", "01234,56789", "012,3456,789", "01,234,567,89", "01,23,45,67,89"};
    Splits s(split[2], split[3], split[4], split[5]);
    auto c = Make<CCnt3DArea>();
    // With two zones, 157 has 1 in zone 1 and 5 and 7 in zone 2, so the counts are 1 and 2 and the
    // pattern 122. The sum 13 has tail 3, in zone 1, and the span 6 lies in zone 2.
    Load(157);
    EXPECT_EQ(c->GetValue(1, -1), 1);
    EXPECT_EQ(c->GetValue(2, -1), 2);
    EXPECT_EQ(c->GetValue(5, -1), 122);
    EXPECT_EQ(c->GetValue(3, -1), 1);
    EXPECT_EQ(c->GetValue(4, -1), 2);
    // Ids from 256 use the three-zone split. 349 puts 3 and 4 in zone 2 and 9 in zone 3, so the
    // counts are 021; the largest of them, 2, is the shape and shows as B.
    for (auto [t, pattern, shape, text] : std::vector<std::tuple<int, int, int, const char*>>{
             {159, 111, 1, "C"}, {345, 30, 3, "A"}, {349, 21, 2, "B"}}) {
        Load(t);
        EXPECT_EQ(c->GetValue(263, -1), pattern) << t;
        EXPECT_EQ(c->GetValue(267, -1), shape) << t;
        EXPECT_STREQ(c->GetValueText(267, -1, 0), text);
    }
    Load(345);
    EXPECT_STREQ(c->GetValueText(263, -1, 0), "030");
    EXPECT_EQ(c->GetValue(1025, -1), COND_NOT_SERVED);
    BYTE flags[1000] = {1};
    CDWordArray found;
    EXPECT_EQ(c->ExtractValues(ConditionItemCode(1), flags, 1000, &found, 0, 0), 0xFFFF);
    EXPECT_EQ(TableText(c.get(), 5), "AAA=111 AAB=112 ABA=121 BAA=211 ABB=122 BAB=212 BBA=221 BBB=222");
    EXPECT_EQ(TableKeys(c.get(), 263), "0123456789");
    EXPECT_EQ(TableText(c.get(), 267), "A=3 B=2 C=1");
    ValueItem* table = nullptr;
    // Three digits spread over four zones in 20 ways and over five zones in 35, while ordered
    // patterns over five zones number 5 x 5 x 5 = 125.
    EXPECT_EQ(c->GetValueTable(520, &table), 20);
    EXPECT_STREQ(table[1].name, "2100");
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(777, &table), 35);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(776, &table), 125);
    EXPECT_EQ(table[26].key[0], '#');
    c->FreeValueTable(&table);

    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Each split has its own block of 256 ids: first the k zone counts, then sum tail, span
        // and direct pattern.
        const int base = 256 * (k - 2);
        auto zone = [&](int d) { return ZoneOf(split[k], d); };
        // Count of zone 2 in {0, 2}.
        ASSERT_EQ(AddTyped(c.get(), base + 2, "0,2"), 1);
        EXPECT_EQ(Passed(c.get()), Expected(
                                       [&](int t) {
                                           auto d = DigitsOf(t);
                                           int n =
                                               int((zone(d[0]) == 2) + (zone(d[1]) == 2) + (zone(d[2]) == 2));
                                           return n == 0 || n == 2;
                                       },
                                       true));
        // The item just added is the last in the record; clearing its flag lets the next one be
        // judged alone.
        c->GetHeader()->items[c->GetHeader()->header.subCount - 1].flags &= BYTE(~COND_ENABLED);
        // Sum tail, span and the tens digit in zone 1 or k.
        const int values[3] = {base + k + 1, base + k + 2, base + k + (k > 2 ? 6 : 5)};
        // From three zones on, a group pattern id sits before the digit ids and moves the tens
        // digit one further: id 7 for two zones, 256 + 9 = 265 for three.
        for (int which = 0; which < 3; ++which) {
            std::vector<BYTE> map(size_t(k), 0);
            // The first and last zone are marked and keep false drops their tickets. With two
            // zones that is the whole map, so no ticket is expected to stay.
            map[0] = map[size_t(k - 1)] = 1;
            AddMap(c.get(), values[which], map, false);
            EXPECT_EQ(Passed(c.get()), Expected(
                                           [&](int t) {
                                               auto d = DigitsOf(t);
                                               int v = which == 0 ? (d[0] + d[1] + d[2]) % 10
                                                       : which == 1
                                                           ? *std::max_element(d.begin(), d.end()) -
                                                                 *std::min_element(d.begin(), d.end())
                                                           : d[1];
                                               return zone(v) == 1 || zone(v) == k;
                                           },
                                           false))
                << which;
            c->GetHeader()->items[c->GetHeader()->header.subCount - 1].flags &= BYTE(~COND_ENABLED);
        }
        // Direct pattern 1*k and, from three zones, the group pattern with everything in zone 1.
        std::string direct = "1*" + std::to_string(k);
        // For three zones the text is 1*3: hundreds in zone 1, units in zone 3, tens anywhere.
        ASSERT_EQ(AddTyped(c.get(), base + k + 3, direct.c_str()), 1);
        EXPECT_EQ(Passed(c.get()), Expected(
                                       [&](int t) {
                                           auto d = DigitsOf(t);
                                           return zone(d[0]) == 1 && zone(d[2]) == k && zone(d[1]) >= 1;
                                       },
                                       true));
        c->GetHeader()->items[c->GetHeader()->header.subCount - 1].flags &= BYTE(~COND_ENABLED);
        // The group text has one count per zone, so 300 for three zones puts all three digits in
        // zone 1.
        if (k > 2) {
            std::string group = "3" + std::string(size_t(k - 1), '0');
            ASSERT_EQ(AddTyped(c.get(), base + k + 4, group.c_str()), 1);
            EXPECT_EQ(Passed(c.get()), Expected(
                                           [&](int t) {
                                               auto d = DigitsOf(t);
                                               return zone(d[0]) == 1 && zone(d[1]) == 1 && zone(d[2]) == 1;
                                           },
                                           true));
            c->GetHeader()->items[c->GetHeader()->header.subCount - 1].flags &= BYTE(~COND_ENABLED);
        }
    }
    Splits back("01234,56789", "012,3456,789", "01,234,567,89", "01,23,45,67,89");
}

AreaBlob ZoneItem(std::vector<std::string> zones, std::vector<int> patterns, std::vector<int> counts,
                  bool once) {
    // Starting from zeros leaves the text empty and the tolerance 0. The arrays set the limits: at
    // most ten zones, nine patterns and counts from 0 to 9, with zone strings made of digits only.
    AreaBlob b{};
    for (size_t z = 0; z < zones.size(); ++z)
        for (char ch : zones[z])
            b.zones[z][ch - '0'] = 1;
    b.zoneCount = int(zones.size());
    b.patternCount = int(patterns.size());
    std::copy(patterns.begin(), patterns.end(), b.patterns);
    for (int c : counts)
        b.counts[c] = 1;
    b.enabled = b.keep = 1;
    b.countOnce = once ? 1 : 0;
    return b;
}

std::vector<BYTE> Bytes(const AreaBlob& b) {
    // The struct is packed, so its bytes in memory follow the record layout and can be checked at
    // fixed offsets.
    const BYTE* p = reinterpret_cast<const BYTE*>(&b);
    return std::vector<BYTE>(p, p + sizeof b);
}

void AddRow(CBaseCondition* c, int id, const AreaBlob& b) {
    // Rows of one list id follow each other; AddSubCondition would replace the first.
    ConditionRecord* r = c->GetHeader();
    // Builds an array one row longer, copies the items and frees the old array. The copied items
    // keep their data pointers, so their blobs must not be freed here, and any pointer into the
    // old array is dead afterwards.
    auto* grown = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * (r->header.subCount + 1)));
    if (r->header.subCount)
        std::memcpy(grown, r->items, sizeof(SubCondition) * r->header.subCount);
    ZovFree(r->items);
    r->items = grown;
    SubCondition& s = r->items[r->header.subCount++];
    std::memset(&s, 0, sizeof s);
    s.id = WORD(id);
    s.format = 1;
    s.flags = BYTE(COND_ENABLED | (b.keep ? COND_KEEP : 0));
    // The row gets its own copy of the blob, so the caller's b need not outlive this call.
    s.data = static_cast<BYTE*>(ZovAlloc(sizeof b));
    std::memcpy(s.data, &b, sizeof b);
    s.dataLength = sizeof b;
}

TEST(Zones, ListItemsOverAllTickets) {
    for (bool once : {true, false}) {
        auto c = Make<CCnt3DArea>();
        AddRow(c.get(), 1281, ZoneItem({"01", "23"}, {210}, {}, once));
        auto pass = Passed(c.get());
        // 013 has two digits in zone 1 and one in zone 2, which is pattern 210. 003 and 113 fit
        // only when repeats count, because counted once their equal digits leave a single one in
        // zone 1.
        EXPECT_TRUE(pass[13]);
        EXPECT_EQ(pass[3], !once);
        EXPECT_EQ(pass[113], !once);
        // Brute force: two digits from zone 1 and one from zone 2.
        EXPECT_EQ(pass, Expected(
                            [&](int t) {
                                auto d = Sorted(t);
                                std::vector<int> a, b;
                                for (int x : d)
                                    (x <= 1 ? a : x <= 3 ? b : a).push_back(x);
                                bool fits =
                                    std::count_if(d.begin(), d.end(), [](int x) { return x <= 1; }) == 2 &&
                                    std::count_if(d.begin(), d.end(),
                                                  [](int x) { return x == 2 || x == 3; }) == 1;
                                // Once fits holds, a contains exactly the two zone 1 digits. It
                                // has to be tested first: for 222 a is empty and must not be
                                // indexed.
                                return fits && (!once || a[0] != a[1]);
                            },
                            true));
    }
    auto c = Make<CCnt3DArea>();
    // Accepts tickets that occupy exactly two of the zones: 014 touches the first and third, 024
    // all three and 679 none.
    AddRow(c.get(), 1025, ZoneItem({"01", "23", "45"}, {}, {2}, false));
    auto pass = Passed(c.get());
    EXPECT_TRUE(pass[14]);
    EXPECT_FALSE(pass[24]);
    EXPECT_FALSE(pass[679]);
    // The second row of the same id is tested against the second item object.
    AddRow(c.get(), 1025, ZoneItem({"6789"}, {}, {0}, false));
    // Both rows have to hold. 146 occupies two of the first row's zones, but its 6 breaks the
    // second row, which accepts no digit from 6 to 9.
    EXPECT_EQ(Passed(c.get()), Expected(
                                   [&](int t) {
                                       auto d = DigitsOf(t);
                                       std::set<int> zones, high;
                                       for (int x : d) {
                                           if (x <= 5)
                                               zones.insert(x / 2);
                                           else
                                               high.insert(x);
                                       }
                                       return zones.size() == 2 && high.empty();
                                   },
                                   true));
    CString text;
    // The description shows the stored text as it is; the suffix about repeated digits goes with
    // countOnce.
    AreaBlob shown = ZoneItem({"01", "23"}, {210}, {}, true);
    std::snprintf(shown.text, sizeof shown.text, "01/23=210");
    auto d = Make<CCnt3DArea>();
    AddRow(d.get(), 1281, shown);
    EXPECT_STREQ(*d->Describe(&text, 1281), "01/23=210 (重复数字算1个)");
}

// ---- item data ----

TEST(ItemData, GoldenBlobsAndShortBlobs) {
    CComboSubData empty, other;
    BYTE* blob = nullptr;
    // Store hands over a new buffer and returns its length; the caller releases it with ZovFree.
    ASSERT_EQ(empty.Store(&blob), 8);
    EXPECT_EQ(std::vector<BYTE>(blob, blob + 8), (std::vector<BYTE>{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(other.Load(blob, 0, 8), 8);
    EXPECT_TRUE(other.m_codes.empty());
    EXPECT_EQ(empty.IsEqual(&other), 1);
    ZovFree(blob);
    const std::vector<BYTE> combo = {1, 0, 1, 9, 3, 0, 0, 0, 1, 3, 7};
    CComboSubData loaded;
    EXPECT_EQ(loaded.Load(combo.data(), 1, 10), 0) << "fewer bytes than the count says";
    EXPECT_EQ(loaded.Load(combo.data(), 1, 11), 11);
    ASSERT_EQ(loaded.Store(&blob), 11);
    EXPECT_EQ(std::vector<BYTE>(blob, blob + 11), combo) << "the reserved byte is kept as loaded";
    ZovFree(blob);

    CRemainderListSubData list;
    list.m_enabled = 1;
    list.m_keep = 1;
    list.m_tolerance = 0;
    list.m_divisor = 3;
    // Four flag bytes, four of value count, four of text length and the NUL make 13. The stored
    // length includes the NUL, so it is 1 for an empty text.
    ASSERT_EQ(list.Store(&blob), 13);
    EXPECT_EQ(std::vector<BYTE>(blob, blob + 13), (std::vector<BYTE>{1, 1, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    ZovFree(blob);
    list.m_values = {12, 300};
    list.m_text = "012 300 ";
    // Two values add 4 bytes and the text 8, which makes 25. 300 is 256 + 44 and is stored low
    // byte first as 44, 1; the length 9 is eight characters and the NUL.
    ASSERT_EQ(list.Store(&blob), 25);
    EXPECT_EQ(std::vector<BYTE>(blob, blob + 16),
              (std::vector<BYTE>{1, 1, 0, 3, 2, 0, 0, 0, 12, 0, 44, 1, 9, 0, 0, 0}));
    CRemainderListSubData back;
    EXPECT_EQ(back.Load(blob, 2, 24), 0) << "the text's NUL is missing";
    EXPECT_EQ(back.Load(blob, 2, 25), 25);
    EXPECT_EQ(back.m_text, "012 300 ");
    EXPECT_EQ(back.IsEqual(&list), 1);
    ZovFree(blob);

    CAreaSubData a, b;
    a.m = ZoneItem({"01", "23"}, {210}, {}, true);
    b.m = a.m;
    std::snprintf(a.m.text, sizeof a.m.text, "01/23=210");
    std::snprintf(b.m.text, sizeof b.m.text, "01 / 23 = 210");
    b.m.enabled = 0;
    EXPECT_EQ(a.IsEqual(&b), 1) << "text and enabled are not compared";
    b.m.countOnce = 0;
    EXPECT_EQ(a.IsEqual(&b), 0);
    std::vector<BYTE> bytes = Bytes(a.m);
    EXPECT_EQ(bytes[128 + 0], 1);
    // The zone table follows 128 bytes of text with ten bytes per zone, so the second zone's digit
    // 2 is at 128 + 10 + 2.
    EXPECT_EQ(bytes[128 + 12], 1) << "zone 2 holds digit 2";
    EXPECT_EQ(bytes[244], 210 & 0xFF);
    EXPECT_EQ(bytes[280], 2) << "zone count";
    EXPECT_EQ(bytes[296], 1) << "repeated digits count once";
    CAreaSubData c;
    EXPECT_EQ(c.Load(bytes.data(), 1, 299), 0) << "a short zone item is refused";
    EXPECT_EQ(c.Load(bytes.data(), 1, 300), 300);

    CMediaSubData m1, m2;
    m1.m.allowed[0][5] = 1;
    std::snprintf(m1.m.text, sizeof m1.m.text, "5//");
    m2.m.allowed[0][5] = 1;
    // Only m1 has a text, so the text plays no part in this comparison.
    EXPECT_EQ(m1.IsEqual(&m2), 1);
    CEditorSubData e1, e2;
    std::snprintf(e1.m.name, sizeof e1.m.name, "a");
    EXPECT_EQ(e1.IsEqual(&e2), 0) << "the number editor's name counts";
    CRemainderSubData r1, r2;
    r1.m.divisor = 4;
    EXPECT_EQ(r1.IsEqual(&r2), 0);
    EXPECT_EQ(e1.GetSize(), 9276);
    EXPECT_EQ(r1.GetSize(), 672);
    EXPECT_EQ(m1.GetSize(), 112);
}

// ---- through the engine and through a condition file ----

TEST(Engine, EachClassKeepsTheSameTicketsThroughTheFilterEngine) {
    Splits s("01234,56789", "012,3456,789", "01,234,567,89", "01,23,45,67,89");
    // Each setup puts one item on the condition, and kept is the final answer with keep already
    // applied, which is why Expected gets true for all rows.
    const struct {
        WORD fcid;
        std::function<void(CBaseCondition*)> setup;
        std::function<bool(int)> kept;
    } rows[] = {
        {CCnt3DAc::FCID,
         [](CBaseCondition* c) {
             AddMap(c, 1, {0, 1, 0});
         },
         [](int t) { return Ac(t) == 0; }},
        {CCnt3D1D::FCID, [](CBaseCondition* c) { AddTyped(c, 256 * 3 + 7, "1-3"); },
         [](int t) { return Derived(t)[3] >= 1 && Derived(t)[3] <= 3; }},
        {CCnt3DArrange::FCID, [](CBaseCondition* c) { AddTyped(c, 773, "224", false); },
         [](int t) { return ArrangeValue(773, t) != 224; }},
        {CCnt3DCCombo::FCID,
         [](CBaseCondition* c) {
             AddMap(c, 1, ComboBlob({1, 3, 7}));
         },
         [](int t) { return t / 100 % 2 == 1 && t / 10 % 10 >= 5 && t % 10 % 3 == 0; }},
        {CCnt3DArea::FCID,
         [](CBaseCondition* c) {
             AddRow(c, 1281, ZoneItem({"01", "23"}, {210}, {}, true));
         },
         [](int t) {
             // With repeats counted once, zone 1 must supply both 0 and 1, and zone 2 a 2 or a 3.
             // That leaves the six orders of 012 and the six of 013, 12 tickets.
             auto d = Sorted(t);
             return d[0] == 0 && d[1] == 1 && (d[2] == 2 || d[2] == 3);
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.fcid);
        EXPECT_EQ(EnginePassed(r.fcid, r.setup), Expected(r.kept, true));
    }
}

TEST(ConditionFile, SavedAndLoadedConditionsKeepTheSameTickets) {
    auto area = Make<CCnt3DArea>();
    AddRow(area.get(), 1281, ZoneItem({"01", "23"}, {210}, {}, true));
    // Two rows of one id and an item of another make three items, so the count check below would
    // notice rows merged on the way.
    AddRow(area.get(), 1281, ZoneItem({"789"}, {300}, {}, false));
    ASSERT_EQ(AddTyped(area.get(), 262, "1*3"), 1);
    auto combo = Make<CCnt3DCCombo>();
    AddMap(combo.get(), 1, ComboBlob({1, 3, 7, 0, 0, 12}));
    auto arrange = Make<CCnt3DArrange>();
    ASSERT_EQ(AddTyped(arrange.get(), 4, "2*0\r\n111"), 1);
    // Pairs each filled condition with a factory for a blank one of the same class to load into.
    // The release call hands the new object to a base-class pointer.
    const std::vector<std::pair<CBaseCondition*, std::function<std::unique_ptr<CBaseCondition>()>>> rows = {
        {area.get(), [] { return std::unique_ptr<CBaseCondition>(Make<CCnt3DArea>().release()); }},
        {combo.get(), [] { return std::unique_ptr<CBaseCondition>(Make<CCnt3DCCombo>().release()); }},
        {arrange.get(), [] { return std::unique_ptr<CBaseCondition>(Make<CCnt3DArrange>().release()); }},
    };
    for (const auto& [saved, make] : rows) {
        TestFile file;
        ASSERT_EQ(saved->Save(file.handle()), 1);
        auto loaded = make();
        ASSERT_EQ(loaded->Load(file.handle(), 3), 1);
        EXPECT_EQ(loaded->GetHeader()->header.subCount, saved->GetHeader()->header.subCount);
        // The saved condition is the reference, so this compares the round trip and not the filter
        // arithmetic.
        EXPECT_EQ(Passed(loaded.get()), Passed(saved));
    }
}

} // namespace
} // namespace tri2test
