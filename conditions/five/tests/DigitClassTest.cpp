// The digit-class conditions (奇偶, 大小, 质合, 大中小, 012路) against a model computed from the
// digits alone, over every ticket of N digits, through the condition, its TestSub and the filter
// engine; and their values against the published 排列五 history.
#include "conditions/five/tests/FiveTestSupport.h"
#include <set>
#include "testing/RealDraws.h"

using namespace fivetest;

namespace {

enum Kind { PARITY, BIG, PRIME, ZONE, MOD };

// Class numbers stay in 0..2 because ModelHit uses them as indexes into counts[3] and the history
// test uses them as decimal places of a pattern. Digit 4 gives 0 under PARITY, BIG and PRIME and 1
// under ZONE and MOD.
int ClassOf(Kind k, int d) {
    switch (k) {
    case PARITY:
        return d % 2;
    case BIG:
        return d >= 5;
    case PRIME:
        return d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
    case ZONE:
        return d <= 2 ? 0 : d <= 6 ? 1 : 2;
    default:
        return d % 3;
    }
}

// -1 none, 0 even runs only, 1 odd runs only, 2 both: two positions whose digits share a
// parity and differ by 2, or hold 0 and 8, or 1 and 9.
int Runs(const std::array<BYTE, 8>& d, int n) {
    bool even = false, odd = false;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            int a = d[size_t(i)], b = d[size_t(j)];
            int diff = a > b ? a - b : b - a;
            // With equal parity, a difference of 8 can only come from 0 and 8 or 1 and 9, so the
            // even and odd digits each form a ring. Equal digits differ by 0 and make no run: 0 5
            // 0 5 0 gives -1.
            if (a % 2 != b % 2 || !(diff == 2 || diff == 8))
                continue;
            (a % 2 ? odd : even) = true;
        }
    return even && odd ? 2 : odd ? 1 : even ? 0 : -1;
}

// Groups have a fixed width with one separator character between them, so the scan steps width + 1
// and never looks at the separator. For "1*,00" and values 0 0, the group at 0 fails on '1' and
// the one at 3 matches. A tail shorter than width is not compared.
bool GroupMatches(const std::string& groups, const std::vector<int>& values) {
    size_t width = values.size();
    for (size_t at = 0; at + width <= groups.size(); at += width + 1) {
        bool all = true;
        for (size_t i = 0; i < width; ++i)
            all &= groups[at + i] == '*' || groups[at + i] - '0' == values[i];
        if (all)
            return true;
    }
    return false;
}

struct ItemSpec {
    int id;
    std::string text;      // typed, or empty for a map
    std::vector<BYTE> map; // 奇偶连
    // true lets a ticket through when the item hits, false when it misses.
    bool keep;
};
struct ClassSpec {
    const char* name;
    WORD fcid;
    Kind kind;
    // For three-class kinds, entry id - 1 is the class that item 1, 2 or 3 counts, and item 5
    // lists the counts in this same order. ZONE's {2, 1, 0} makes item 1 count class 2. Two-class
    // kinds do not read it.
    int countClass[3];
    int n;
    std::vector<ItemSpec> items;
};

// Does the model's ticket hit the item?
bool ModelHit(const ClassSpec& s, const ItemSpec& item, const std::array<BYTE, 8>& d) {
    std::vector<int> classes;
    int counts[3] = {0, 0, 0};
    for (int p = 0; p < s.n; ++p) {
        classes.push_back(ClassOf(s.kind, d[size_t(p)]));
        ++counts[classes.back()];
    }
    const bool three = s.kind == ZONE || s.kind == MOD;
    // Runs starts at -1, so the map is shifted by one: {0, 1, 1, 0} hits on even-only or odd-only
    // runs. Three flags are enough for N = 2, where a single pair of digits cannot give 2.
    if (!three && item.id == 3)
        return item.map[size_t(Runs(d, s.n) + 1)] == 1;
    if (item.id == (three ? 4 : 2))
        return GroupMatches(item.text, classes);
    // The three counts are matched as a group of width 3. ZONE on 1 3 5 7 9 gives classes 0 1 1 2
    // 2, so the group is 2 2 1 and hits "2**,*2*".
    if (three && item.id == 5)
        return GroupMatches(item.text,
                            {counts[s.countClass[0]], counts[s.countClass[1]], counts[s.countClass[2]]});
    // Counts: single digits and ranges a-b.
    const int count = three ? counts[s.countClass[item.id - 1]] : counts[1];
    std::set<int> chosen;
    for (size_t i = 0; i < item.text.size(); ++i) {
        if (item.text[i] < '0' || item.text[i] > '9')
            continue;
        int a = item.text[i] - '0', b = a;
        if (i + 2 < item.text.size() && item.text[i + 1] == '-') {
            b = item.text[i + 2] - '0';
            i += 2;
        }
        for (int v = a; v <= b; ++v)
            chosen.insert(v);
    }
    return chosen.count(count) > 0;
}

std::unique_ptr<CBaseCondition> MakeOf(WORD fcid) {
    switch (fcid) {
    case CCntP5OddEven::FCID:
        return Make<CCntP5OddEven>();
    case CCntP5BigSmall::FCID:
        return Make<CCntP5BigSmall>();
    case CCntP5PrimeHe::FCID:
        return Make<CCntP5PrimeHe>();
    case CCntP5Dzx::FCID:
        return Make<CCntP5Dzx>();
    default:
        return Make<CCntP5012>();
    }
}

// An ASSERT in here returns from this function alone, so a caller that needs to stop must look at
// HasFatalFailure() itself.
void GiveItems(CBaseCondition* c, const ClassSpec& s) {
    for (const ItemSpec& item : s.items) {
        if (item.text.empty())
            AddMap(c, item.id, item.map, item.keep);
        else
            ASSERT_EQ(AddTyped(c, item.id, item.text.c_str(), item.keep), 1) << item.id << " " << item.text;
    }
}

// The items of one spec work together: a ticket passes only when each of them agrees with its keep
// flag. They are added in listed order, which is not always id order, and the test looks them up
// by that position.
const std::vector<ClassSpec>& Specs() {
    static const std::vector<ClassSpec> specs = {
        {"奇偶 N=5",
         0x2004,
         PARITY,
         {},
         5,
         {{1, "1-3", {}, true}, {2, "1*0*1,00000,0*11*", {}, true}, {3, "", {0, 1, 1, 0}, true}}},
        {"奇偶 both runs excluded",
         0x2004,
         PARITY,
         {},
         5,
         {{3, "", {0, 0, 0, 1}, false}, {1, "2,4", {}, true}}},
        {"奇偶 N=2",
         0x2004,
         PARITY,
         {},
         2,
         {{1, "0-1", {}, true}, {2, "1*,00", {}, true}, {3, "", {1, 1, 0}, true}}},
        {"大小 N=5", 0x2005, BIG, {}, 5, {{1, "2,4", {}, true}, {2, "1****,*0***", {}, true}}},
        {"大小 N=2", 0x2005, BIG, {}, 2, {{1, "1", {}, true}, {2, "10", {}, false}}},
        {"质合 N=5", 0x2007, PRIME, {}, 5, {{1, "0-2", {}, true}, {2, "10100,0*0*0,111**", {}, true}}},
        {"大中小 N=5",
         0x2006,
         ZONE,
         {2, 1, 0},
         5,
         {{1, "1-2", {}, true},
          {3, "0", {}, false},
          {4, "0****,*1***,22222", {}, true},
          {5, "2**,*2*", {}, true}}},
        {"大中小 N=2", 0x2006, ZONE, {2, 1, 0}, 2, {{4, "0*,21", {}, true}, {5, "1**,002", {}, true}}},
        {"012路 N=5",
         0x200C,
         MOD,
         {0, 1, 2},
         5,
         {{2, "1,2", {}, true},
          {4, "0*1**,2****", {}, true},
          {5, "1**,2**,*1*", {}, true},
          {1, "5", {}, false}}},
        {"012路 N=2", 0x200C, MOD, {0, 1, 2}, 2, {{1, "0-1", {}, true}, {4, "1*,*2", {}, true}}},
    };
    return specs;
}

struct DigitClass : ::testing::Test {
    // N belongs to the shared host, and tests here set it to 2 or 7. TearDown also runs after a
    // failed ASSERT, so the next test starts from 5.
    void TearDown() override { Host().SetN(5); }
};

TEST_F(DigitClass, EveryTicketAsTheModelSays) {
    for (const ClassSpec& s : Specs()) {
        SCOPED_TRACE(s.name);
        Host().SetN(s.n);
        auto c = MakeOf(s.fcid);
        GiveItems(c.get(), s);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        std::vector<bool> passed = Passed(c.get(), s.n);
        std::vector<bool> engine = EnginePassed(s.fcid, s.n, [&](CBaseCondition* e) { GiveItems(e, s); });
        ConditionRecord* record = c->GetHeader();
        int wrong = 0, wrongEngine = 0, wrongItem = 0, kept = 0;
        for (int t = 0; t < Power10(s.n); ++t) {
            const auto d = Digits(t, s.n);
            bool all = true;
            for (size_t i = 0; i < s.items.size(); ++i) {
                const bool hit = ModelHit(s, s.items[i], d);
                all &= hit == s.items[i].keep;
                // TestSub is sampled on each seventh ticket, 14286 of the 100000 for N = 5. It is
                // compared with the bare hit, not with keep, and reads the ticket that Load has
                // just made current.
                if (t % 7 == 0) {
                    Load(t, s.n);
                    wrongItem += c->TestSub(&record->items[i]) != int(hit);
                }
            }
            kept += all;
            wrong += passed[size_t(t)] != all;
            wrongEngine += engine[size_t(t)] != all;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(wrongEngine, 0);
        EXPECT_EQ(wrongItem, 0);
        // If the model kept none or all of the tickets, a condition that ignored its items could
        // still agree with it.
        EXPECT_GT(kept, 0) << "the fixture keeps some tickets";
        EXPECT_LT(kept, Power10(s.n)) << "and drops some";
    }
}

TEST_F(DigitClass, ValuesOfThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    auto draws = PublishedPl5();
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    Host().draws.m_records.clear();
    for (const auto& d : draws) {
        std::array<uint8_t, 16> n{};
        std::memcpy(n.data(), d.data(), 5);
        Host().draws.AddNumbers(n);
    }
    auto odd = Make<CCntP5OddEven>();
    auto big = Make<CCntP5BigSmall>();
    auto prime = Make<CCntP5PrimeHe>();
    auto dzx = Make<CCntP5Dzx>();
    auto road = Make<CCntP5012>();
    int wrong = 0;
    for (int p = 0; p < int(draws.size()); ++p) {
        const auto& d = draws[size_t(p)];
        // Reads the five classes as one decimal number, so leading zeros vanish. 3 8 0 1 5 gives
        // 10011 for PARITY and 12001 for ZONE.
        auto pattern = [&](Kind k) {
            int v = 0;
            for (int i = 0; i < 5; ++i)
                v = v * 10 + ClassOf(k, d[size_t(i)]);
            return v;
        };
        auto count = [&](Kind k, int c) {
            int v = 0;
            for (int i = 0; i < 5; ++i)
                v += ClassOf(k, d[size_t(i)]) == c;
            return v;
        };
        wrong += odd->GetValue(1, p) != count(PARITY, 1);
        wrong += odd->GetValue(2, p) != pattern(PARITY);
        wrong += odd->GetValue(3, p) != Runs(d, 5);
        wrong += big->GetValue(1, p) != count(BIG, 1);
        wrong += big->GetValue(2, p) != pattern(BIG);
        wrong += prime->GetValue(2, p) != pattern(PRIME);
        wrong += dzx->GetValue(1, p) != count(ZONE, 2);
        wrong += dzx->GetValue(4, p) != pattern(ZONE);
        // Class 2 comes first for ZONE, class 0 first for MOD on the next line: 3 8 0 1 5 gives
        // 122 here and 212 there.
        wrong += dzx->GetValue(5, p) != count(ZONE, 2) * 100 + count(ZONE, 1) * 10 + count(ZONE, 0);
        wrong += road->GetValue(5, p) != count(MOD, 0) * 100 + count(MOD, 1) * 10 + count(MOD, 2);
        wrong += road->GetValue(4, p) != pattern(MOD);
    }
    EXPECT_EQ(wrong, 0);
    // The fixture's TearDown resets N but not the draws, so the history is dropped here.
    Host().draws.m_records.clear();
}

TEST_F(DigitClass, TablesTextsAndNames) {
    auto odd = Make<CCntP5OddEven>();
    auto dzx = Make<CCntP5Dzx>();
    auto road = Make<CCntP5012>();
    auto big = Make<CCntP5BigSmall>();
    // N = 5: 32 arrangements, the last 11111 keyed "O"; 243 zone rows with "#" at row 26.
    EXPECT_EQ(TableKeys(odd.get(), 2).size(), 32u);
    EXPECT_EQ(TableKeys(odd.get(), 2).back(), 'O');
    EXPECT_EQ(TableText(odd.get(), 3), "非奇偶连=-1 偶连=0 奇连=1 奇偶连=2");
    const std::string zoneKeys = TableKeys(dzx.get(), 4);
    ASSERT_EQ(zoneKeys.size(), 243u);
    EXPECT_EQ(zoneKeys.substr(0, 27), "ABCDEFGHIJKLMNOPQRSTUVWXYZ#");
    EXPECT_EQ(TableText(big.get(), 2).substr(0, std::strlen("小小小小小=0 小小小小大=1")),
              "小小小小小=0 小小小小大=1");

    // Expected numbers lose leading zeros while texts keep their full width: 0 2 1 3 5 has parity
    // classes 0 0 1 1 1, hence 111, and zone counts 0 2 3, hence 23.
    const struct {
        std::vector<BYTE> digits;
        int odd1, odd2, odd3;
        const char* oddText;
        const char* runText;
        int dzx5;
        const char* dzxText;
        const char* roadText;
        const char* roadGroup;
    } tickets[] = {
        {{1, 3, 5, 7, 9}, 5, 11111, 1, "奇奇奇奇奇", "奇连", 221, "小中中大大", "10210", "221"},
        {{0, 2, 1, 3, 5}, 3, 111, 2, "偶偶奇奇奇", "奇偶连", 23, "小小小中中", "02102", "212"},
        {{0, 8, 4, 1, 9}, 2, 11, 2, "偶偶偶奇奇", "奇偶连", 212, "小大中小大", "02110", "221"},
        {{0, 5, 0, 5, 0}, 2, 1010, -1, "偶奇偶奇偶", "非奇偶连", 23, "小中小中小", "02020", "302"},
        {{0, 3, 6, 9, 9}, 3, 1011, -1, "偶奇偶奇奇", "非奇偶连", 221, "小中中大大", "00000", "500"},
    };
    for (const auto& t : tickets) {
        Host().parse.SetNumber(t.digits.data());
        EXPECT_EQ(odd->GetValue(1, -1), t.odd1);
        EXPECT_EQ(odd->GetValue(2, -1), t.odd2);
        EXPECT_EQ(odd->GetValue(3, -1), t.odd3);
        EXPECT_STREQ(odd->GetValueText(2, -1, 0), t.oddText);
        EXPECT_STREQ(odd->GetValueText(3, -1, 0), t.runText);
        EXPECT_EQ(dzx->GetValue(5, -1), t.dzx5);
        EXPECT_STREQ(dzx->GetValueText(4, -1, 0), t.dzxText);
        EXPECT_STREQ(road->GetValueText(4, -1, 0), t.roadText);
        // Has to stay the last text taken from road: the check after the loop expects the 500 of
        // the final row still in its buffer.
        EXPECT_STREQ(road->GetValueText(5, -1, 0), t.roadGroup);
    }
    // Another id leaves the buffer as it was.
    EXPECT_STREQ(road->GetValueText(9, -1, 0), "500");
    EXPECT_STREQ(odd->GetValueNames(2), "偶,奇");
    EXPECT_STREQ(dzx->GetValueNames(4), "小,中,大");
    EXPECT_EQ(road->GetValueNames(4), nullptr);

    // N = 2: 4 arrangements, 3 run rows; 9 single and 6 group rows.
    Host().SetN(2);
    EXPECT_EQ(TableText(odd.get(), 2), "偶偶=0 偶奇=1 奇偶=10 奇奇=11");
    EXPECT_EQ(TableText(odd.get(), 3), "非奇偶连=-1 偶连=0 奇连=1");
    EXPECT_EQ(TableKeys(road.get(), 4), "ABCDEFGHI");
    EXPECT_EQ(TableText(road.get(), 5), "200=200 110=110 101=101 020=20 011=11 002=2");
    EXPECT_EQ(TableKeys(road.get(), 5), "012345");
    // N = 7: 2187 zone rows keep printable keys.
    Host().SetN(7);
    // 3^7 = 2187 rows exceed the 95 characters from 32 to 126, so keys must repeat and only their
    // range is checked.
    for (char k : TableKeys(dzx.get(), 4))
        EXPECT_TRUE(k >= 32 && k <= 126);
    EXPECT_EQ(TableKeys(odd.get(), 2).size(), 128u);
}

TEST_F(DigitClass, PicksAndRefusedText) {
    auto odd = Make<CCntP5OddEven>();
    CUIntArray counts = Values({1, 3});
    ASSERT_EQ(odd->SetSubValues(1, &counts, TRUE, 0), 1);
    ASSERT_EQ(odd->GetHeader()->header.subCount, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(odd->GetHeader()->items[0].data), "1,3");
    // The picks are numbers, so 1011 has lost its first zero and must be stored as the five-place
    // pattern 01011.
    CUIntArray patterns = Values({1011, 10110});
    ASSERT_EQ(odd->SetSubValues(2, &patterns, TRUE, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(odd->GetHeader()->items[1].data), "01011,10110");
    // An empty pick leaves no item behind.
    CUIntArray none;
    EXPECT_EQ(odd->SetSubValues(2, &none, TRUE, 0), 0);
    // The count falls from 2 to 1: the empty pick took away the pattern item stored just before,
    // and the run item below lands at index 1.
    EXPECT_EQ(odd->GetHeader()->header.subCount, 1);
    EXPECT_EQ(odd->GetValue(4, -1), -1) << "an id it does not serve";
    // The -1 row travels through an unsigned array. Rows -1 and 2 set flags 0 and 3.
    CUIntArray runs = Values({UINT(-1), 2});
    ASSERT_EQ(odd->SetSubValues(3, &runs, TRUE, 0), 1);
    const SubCondition& r = odd->GetHeader()->items[1];
    ASSERT_EQ(r.dataLength, 4u);
    EXPECT_EQ(std::vector<int>(r.data, r.data + 4), (std::vector<int>{1, 0, 0, 1}));

    CString error;
    BYTE* extra = nullptr;
    EXPECT_EQ(odd->ParseSubText(1, "7", &extra, &error), -1);
    EXPECT_EQ(std::string(error), "数字范围为0到5之间！");
    EXPECT_EQ(odd->ParseSubText(2, "*****", &extra, &error), -1);
    EXPECT_EQ(odd->ParseSubText(2, "10", &extra, &error), -1);
    EXPECT_EQ(std::string(error), "您输入的排列位数必须为5位！");
    auto dzx = Make<CCntP5Dzx>();
    // The result is the byte length, 6 flags for counts 0 to 5. The caller owns the buffer in
    // extra and releases it with ZovFree.
    EXPECT_EQ(dzx->ParseSubText(1, "0-5", &extra, &error), 6) << "大中小 keeps the flags 0..N";
    ZovFree(extra);
    extra = nullptr;
    // 5** stores only 500.
    ASSERT_EQ(dzx->ParseSubText(5, "5**", &extra, &error), 8);
    uint32_t stored[2];
    std::memcpy(stored, extra, 8);
    EXPECT_EQ(stored[0], 1u);
    EXPECT_EQ(stored[1], 500u);
    ZovFree(extra);
}

} // namespace
