/*
 * Checks condition items against rules written a second time in plain arithmetic, over all 1000
 * tickets from 000 to 999. Rows() is the shared table: a row gives the condition, the item id, its
 * input, the keep flag and a predicate telling whether a ticket hits. Three tests send the same
 * rows down different paths: straight through a condition, through the engine, and through a file.
 * ExpectKept judges each result, so a new row is covered by all three.
 */
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DDzx.h"
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DPrimeHe.h"
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "toolkit/tests/condition/TestFile.h"
#include <functional>

namespace tritest {
namespace {

// The digits of a ticket and the classes worked out here, hundreds first.
struct Digits {
    int d[3];
    explicit Digits(int t) : d{t / 100, t / 10 % 10, t % 10} {}
    int Count(const std::function<int(int)>& cls, int v) const {
        return (cls(d[0]) == v) + (cls(d[1]) == v) + (cls(d[2]) == v);
    }
    // Packs the three classes into one decimal number, which works because a class is a single
    // digit: 705 under Big is 1, 0, 1 and gives 101. Leading zeros vanish, so arrangement 010 is
    // compared as 10.
    int Pattern(const std::function<int(int)>& cls) const {
        return cls(d[0]) * 100 + cls(d[1]) * 10 + cls(d[2]);
    }
    int Span() const { return std::max({d[0], d[1], d[2]}) - std::min({d[0], d[1], d[2]}); }
};
int Big(int x) {
    return x >= 5;
}
int Odd(int x) {
    return x % 2;
}
// 1 counts as prime here and 0 does not, so the composite digits are 0, 4, 6, 8 and 9. The 跨度
// prime row uses the same rule, hence span 1 is prime.
int Prime(int x) {
    return x == 1 || x == 2 || x == 3 || x == 5 || x == 7;
}
int Zone(int x) {
    return x <= 2 ? 0 : x <= 6 ? 1 : 2;
}
int Route(int x) {
    return x % 3;
}
// 1 one digit per class, 3 all in one, else 2.
int Shape(const Digits& g, int (*cls)(int)) {
    // With three digits, one in class 0 and one in class 1 leave exactly one for class 2, so c2
    // needs no test there. By Zone, 158 gives classes 0, 1, 2 and shape 1; 112 gives shape 3 and
    // 118 shape 2.
    int c0 = g.Count(cls, 0), c1 = g.Count(cls, 1), c2 = g.Count(cls, 2);
    return c0 == 1 && c1 == 1 ? 1 : (c0 == 3 || c1 == 3 || c2 == 3) ? 3 : 2;
}
// 奇偶连: the lower digit's parity of sorted pairs two (or eight) apart, -1 for none.
int TwoApart(const Digits& g) {
    // Sorting makes s[i] the lower digit of each pair. The first match is enough: two matching
    // pairs among three digits share a digit, and steps of 2 or 8 keep parity, so they agree. 1,
    // 3, 4 gives 1; 0, 5, 8 gives 0; 1, 2, 6 gives -1.
    int s[3] = {g.d[0], g.d[1], g.d[2]};
    std::sort(s, s + 3);
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (s[j] - s[i] == 2 || s[j] - s[i] == 8)
                return s[i] % 2;
    return -1;
}

// One item to set and the rule it must follow. When text is not null the item is typed in and map
// is not used. hit says only whether the item matches; keep then decides whether a match passes or
// drops the ticket.
struct Row {
    const char* name;
    std::function<std::unique_ptr<CBaseCondition>()> make;
    int id;
    const char* text; // typed text, or null for the map
    std::vector<BYTE> map;
    bool keep;
    std::function<bool(const Digits&)> hit;
};

// Turns Make into a factory of one type for all conditions. release hands the object to a pointer
// to the base class, which later deletes it, so CBaseCondition needs a virtual destructor.
template <class T> std::function<std::unique_ptr<CBaseCondition>()> Of() {
    return [] { return std::unique_ptr<CBaseCondition>(Make<T>().release()); };
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"大小 count 1-2",
         Of<CCnt3DBigSmall>(),
         1,
         "1-2",
         {},
         true,
         [](const Digits& g) {
             int c = g.Count(Big, 1);
             return c == 1 || c == 2;
         }},
        {"大小 arrangement 1*0 excluded",
         Of<CCnt3DBigSmall>(),
         2,
         "1*0",
         {},
         false,
         [](const Digits& g) {
             // 1*0 leaves the middle digit open, so 100 and 110 both match; as the item is
             // excluded, ticket 500 must be dropped.
             int p = g.Pattern(Big);
             return p == 100 || p == 110;
         }},
        {"奇偶 count 3",
         Of<CCnt3DOddEven>(),
         1,
         "3",
         {},
         true,
         [](const Digits& g) { return g.Count(Odd, 1) == 3; }},
        {"奇偶 arrangement 010,101",
         Of<CCnt3DOddEven>(),
         2,
         "010,101",
         {},
         true,
         [](const Digits& g) {
             int p = g.Pattern(Odd);
             return p == 10 || p == 101;
         }},
        {"奇偶连 偶连 and 非奇偶连",
         Of<CCnt3DOddEven>(),
         3,
         nullptr,
         {1, 1, 0},
         true,
         [](const Digits& g) { return TwoApart(g) != 1; }},
        {"质合 count 0",
         Of<CCnt3DPrimeHe>(),
         1,
         "0",
         {},
         true,
         [](const Digits& g) { return g.Count(Prime, 1) == 0; }},
        {"质合 arrangement **1",
         Of<CCnt3DPrimeHe>(),
         2,
         "**1",
         {},
         true,
         [](const Digits& g) { return Prime(g.d[2]) == 1; }},
        {"大中小 big count 0,2",
         Of<CCnt3DDzx>(),
         1,
         "0,2",
         {},
         true,
         [](const Digits& g) {
             int c = g.Count(Zone, 2);
             return c == 0 || c == 2;
         }},
        {"大中小 middle count 1 excluded",
         Of<CCnt3DDzx>(),
         2,
         "1",
         {},
         false,
         [](const Digits& g) { return g.Count(Zone, 1) == 1; }},
        {"大中小 small count 3",
         Of<CCnt3DDzx>(),
         3,
         "3",
         {},
         true,
         [](const Digits& g) { return g.Count(Zone, 0) == 3; }},
        {"大中小 shapes C and A",
         Of<CCnt3DDzx>(),
         4,
         nullptr,
         {1, 0, 1},
         true,
         [](const Digits& g) { return Shape(g, Zone) != 2; }},
        {"大中小 single 2*0",
         Of<CCnt3DDzx>(),
         5,
         "2*0",
         {},
         true,
         [](const Digits& g) { return Zone(g.d[0]) == 2 && Zone(g.d[2]) == 0; }},
        {"大中小 group 120,003",
         Of<CCnt3DDzx>(),
         6,
         "120,003",
         {},
         true,
         [](const Digits& g) {
             // Group order counts the digits per class, big, middle, small: 120 is one big and two
             // middle digits in any places, such as 357 or 735, and 3 stands for 003, three small
             // ones.
             int v = g.Count(Zone, 2) * 100 + g.Count(Zone, 1) * 10 + g.Count(Zone, 0);
             return v == 120 || v == 3;
         }},
        {"012 0路 count 1-3",
         Of<CCnt3D012>(),
         1,
         "1-3",
         {},
         true,
         [](const Digits& g) { return g.Count(Route, 0) >= 1; }},
        {"012 2路 count 2",
         Of<CCnt3D012>(),
         3,
         "2",
         {},
         true,
         [](const Digits& g) { return g.Count(Route, 2) == 2; }},
        {"012 shape B excluded",
         Of<CCnt3D012>(),
         4,
         nullptr,
         {0, 1, 0},
         false,
         [](const Digits& g) { return Shape(g, Route) == 2; }},
        {"012 single 0*1,222",
         Of<CCnt3D012>(),
         5,
         "0*1,222",
         {},
         true,
         [](const Digits& g) {
             int p = g.Pattern(Route);
             return (Route(g.d[0]) == 0 && Route(g.d[2]) == 1) || p == 222;
         }},
        {"012 group 1**",
         Of<CCnt3D012>(),
         6,
         "1**",
         {},
         true,
         [](const Digits& g) { return g.Count(Route, 0) == 1; }},
        {"跨度 odd",
         Of<CCnt3DSpan>(),
         1,
         nullptr,
         {1, 0},
         true,
         [](const Digits& g) { return g.Span() % 2 == 1; }},
        {"跨度 small",
         Of<CCnt3DSpan>(),
         2,
         nullptr,
         {0, 1},
         true,
         [](const Digits& g) { return g.Span() <= 4; }},
        {"跨度 prime",
         Of<CCnt3DSpan>(),
         3,
         nullptr,
         {1, 0},
         true,
         [](const Digits& g) { return Prime(g.Span()) == 1; }},
        {"跨度 routes 0 and 2 excluded",
         Of<CCnt3DSpan>(),
         4,
         nullptr,
         {1, 0, 1},
         false,
         [](const Digits& g) { return g.Span() % 3 != 1; }},
        {"跨度 middle",
         Of<CCnt3DSpan>(),
         5,
         nullptr,
         {0, 1, 0},
         true,
         [](const Digits& g) { return Zone(g.Span()) == 1; }},
        {"跨度 3-5,9",
         Of<CCnt3DSpan>(),
         6,
         "3-5,9",
         {},
         true,
         [](const Digits& g) {
             int s = g.Span();
             return (s >= 3 && s <= 5) || s == 9;
         }},
    };
    return rows;
}

// Sets the row's item on a fresh condition.
std::unique_ptr<CBaseCondition> Build(const Row& r) {
    auto c = r.make();
    if (r.text)
        EXPECT_EQ(AddTyped(c.get(), r.id, r.text, r.keep), 1);
    else
        AddMap(c.get(), r.id, r.map, r.keep);
    return c;
}

void ExpectKept(const Row& r, const std::vector<bool>& passed) {
    // A ticket should pass when hit equals keep: a hit passes a kept item, a miss passes an
    // excluded one. The counter moves only on a mismatch, since && stops first, and only the first
    // three are reported singly; the final check still gives the full count.
    int mismatches = 0;
    for (int t = 0; t < 1000; ++t)
        if (passed[size_t(t)] != (r.hit(Digits(t)) == r.keep) && ++mismatches <= 3)
            ADD_FAILURE() << "ticket " << t << " passed " << passed[size_t(t)];
    EXPECT_EQ(mismatches, 0);
}

TEST(BruteForce, EveryTicketThroughEachItem) {
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.name);
        auto c = Build(r);
        ExpectKept(r, Passed(c.get()));
    }
}

// The same items in a condition the filter engine makes and runs.
TEST(BruteForce, ThroughTheFilterEngine) {
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.name);
        // A throwaway condition supplies the id by which the engine makes its own object; the
        // callback then sets the row's item on that object.
        WORD fcid = r.make()->GetHeader()->header.FCID;
        ExpectKept(r, EnginePassed(fcid, [&](CBaseCondition* c) {
                       if (r.text)
                           EXPECT_EQ(AddTyped(c, r.id, r.text, r.keep), 1);
                       else
                           AddMap(c, r.id, r.map, r.keep);
                   }));
    }
}

// A condition saved into a file and loaded into a new object keeps the same tickets.
TEST(BruteForce, SavedAndLoadedConditionsKeepTheSameTickets) {
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.name);
        auto saved = Build(r);
        TestFile file;
        ASSERT_EQ(saved->Save(file.handle()), 1);
        // Made without Build, so the item it filters by can only come from the file.
        auto loaded = r.make();
        ASSERT_EQ(loaded->Load(file.handle(), 3), 1);
        ExpectKept(r, Passed(loaded.get()));
    }
}

} // namespace
} // namespace tritest
