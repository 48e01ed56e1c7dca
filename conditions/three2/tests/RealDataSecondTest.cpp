// The second half's classes on the published three-digit history: every ticket of a filter run
// against the last draw, and every published draw checked against the draws before it, each
// against values computed here from the definitions.
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three2/Cnt3DEditor.h"
#include "conditions/three2/Cnt3DEspecial.h"
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/Cnt3DPPSum.h"
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/Cnt3DProduct.h"
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/Cnt3DSpace.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include <algorithm>
#include <cstring>
#include "testing/RealDraws.h"

namespace tri2test {
namespace {

// Must be declared after the history it points to, so that it is destroyed first and the host
// never refers to draws that are gone.
struct UseHistory {
    explicit UseHistory(IDrawData& data) { Host().draws.target = &data; }
    ~UseHistory() { Host().draws.target = &Host().simple; }
};

// Store returns the length and supplies a buffer, which the item then holds without a copy;
// nothing here frees it. The format must match the kind of data stored, which is why the remainder
// patterns pass 2.
void AddBlob(CBaseCondition* c, int id, CBaseSubData& blob, BYTE format = 1) {
    int k = 1;
    SubCondition* item = c->AddSubCondition(id, &k);
    BYTE* data = nullptr;
    item->dataLength = DWORD(blob.Store(&data));
    item->data = data;
    item->format = format;
}

// All orders of the same digits give one number, for example 310 and 103 both give 13, so equal
// results mean equal groups.
int SortedForm(int t) {
    int d[3] = {t / 100, t / 10 % 10, t % 10};
    std::sort(d, d + 3);
    return d[0] * 100 + d[1] * 10 + d[2];
}

// A condition, the rule that decides a ticket given the draws before it, and how many of those
// the rule looks at.
struct Case {
    const char* name;
    std::unique_ptr<CBaseCondition> condition;
    // The last argument is a count, not an index: the reference draw is draws[before - 1], and
    // with 0 there is none.
    std::function<bool(int ticket, const std::vector<int>& draws, size_t before)> rule;
};

TEST(RealDataSecond, EveryClassOverTheHistoryAndAllTickets) {
    SUITE_NEEDS_REALDATA("pl3.csv");
    const std::vector<int> draws = PublishedPl3();
    ASSERT_FALSE(draws.size() < 100) << "the published history is shorter than expected";
    ZovOdbcHistory history(draws);
    UseHistory use(history.Data());
    const BYTE keep[4] = {10, 10, 10, 10};
    // The product case below depends on the threshold 45, and the product tails on neutral digit
    // options, so both are set here whatever an earlier test left.
    Host().parseMain.SetProductOptions(45, keep, keep);
    std::vector<Case> cases;
    auto digits = [](int t) { return std::array<int, 3>{t / 100, t / 10 % 10, t % 10}; };

    auto product = Make<CCnt3DProduct>();
    // The three flags stand for a product of zero, one below 45 and one of 45 or more; the middle
    // one is off. Ticket 259 gives 90 and passes, 129 gives 18 and does not.
    AddMap(product.get(), 2, {1, 0, 1});
    cases.push_back({"product", std::move(product), [&](int t, auto&, size_t) {
                         auto d = digits(t);
                         int p = d[0] * d[1] * d[2];
                         return p == 0 || p >= 45;
                     }});
    auto especial = Make<CCnt3DEspecial>();
    ASSERT_EQ(AddTyped(especial.get(), 5, "0-6,12"), 1);
    cases.push_back({"prime sum", std::move(especial), [&](int t, auto&, size_t) {
                         // The digit 1 counts as a prime here and the others add nothing: 127
                         // gives 1+2+7=10 and fails, 468 gives 0 and passes.
                         int s = 0;
                         for (int x : digits(t))
                             s += (x == 1 || x == 2 || x == 3 || x == 5 || x == 7) ? x : 0;
                         return s <= 6 || s == 12;
                     }});
    auto space = Make<CCnt3DSpace>();
    ASSERT_EQ(AddTyped(space.get(), 4, "5-12"), 1);
    cases.push_back({"first spacing", std::move(space), [&](int t, auto&, size_t) {
                         auto d = digits(t);
                         // Adding 9 moves the difference of first and last digit into 0 to 18, so
                         // the typed 5-12 means a difference from -4 to 3.
                         int v = d[0] - d[2] + 9;
                         return v >= 5 && v <= 12;
                     }});
    auto ppsum = Make<CCnt3DRPPSum>();
    ASSERT_EQ(AddTyped(ppsum.get(), 262, "1,3,8"), 1);
    cases.push_back({"reverse sum tail", std::move(ppsum), [&](int t, auto&, size_t) {
                         auto d = digits(t);
                         // The first digit has the weight 3 and the last 1, so 129 gives 3+4+9=16
                         // and the tail 6.
                         int v = (3 * d[0] + 2 * d[1] + d[2]) % 10;
                         return v == 1 || v == 3 || v == 8;
                     }});
    // Item 770 is the second pair, first and last digit. The rule is false without an earlier
    // draw, as the distance items are then expected to fail.
    auto sum = Make<CCnt3DPlaceSum>();
    ASSERT_EQ(AddTyped(sum.get(), 770, "0-3"), 1);
    cases.push_back(
        {"sum tail distance", std::move(sum), [&](int t, const std::vector<int>& h, size_t before) {
             if (before == 0)
                 return false;
             auto d = digits(t), r = digits(h[before - 1]);
             return std::abs((d[0] + d[2]) % 10 - (r[0] + r[2]) % 10) <= 3;
         }});
    auto diff = Make<CCnt3DPlaceDiff>();
    ASSERT_EQ(AddTyped(diff.get(), 771, "1,2,5"), 1);
    cases.push_back(
        {"difference distance", std::move(diff), [&](int t, const std::vector<int>& h, size_t before) {
             if (before == 0)
                 return false;
             auto d = digits(t), r = digits(h[before - 1]);
             // Both differences lose their sign before they are compared, so 907 against 180 is
             // |7-8|=1 and passes.
             int v = std::abs(std::abs(d[1] - d[2]) - std::abs(r[1] - r[2]));
             return v == 1 || v == 2 || v == 5;
         }});
    auto pproduct = Make<CCnt3DPProduct>();
    ASSERT_EQ(AddTyped(pproduct.get(), 513, "0,4-6"), 1);
    cases.push_back(
        {"product tail distance", std::move(pproduct), [&](int t, const std::vector<int>& h, size_t before) {
             if (before == 0)
                 return false;
             auto d = digits(t), r = digits(h[before - 1]);
             int v = std::abs(d[0] * d[1] % 10 - r[0] * r[1] % 10);
             return v == 0 || (v >= 4 && v <= 6);
         }});
    auto remainder = Make<CCnt3DRemainder>();
    CRemainderListSubData patterns;
    patterns.m_divisor = 4;
    // Patterns are the three remainders read as one decimal number, so 10 stands for 0, 1, 0 and 0
    // for three zeros. Ticket 567 leaves 1, 2, 3 on division by 4 and matches 123.
    patterns.m_values = {0, 123, 312, 222, 10};
    AddBlob(remainder.get(), 2, patterns, 2);
    cases.push_back({"remainder patterns", std::move(remainder), [&](int t, auto&, size_t) {
                         auto d = digits(t);
                         int p = d[0] % 4 * 100 + d[1] % 4 * 10 + d[2] % 4;
                         return p == 0 || p == 123 || p == 312 || p == 222 || p == 10;
                     }});
    auto media = Make<CCnt3DMedia>();
    CMediaSubData compound;
    compound.m.enabled = compound.m.keep = 1;
    for (int d : {0, 1, 2, 3, 4})
        compound.m.allowed[0][d] = 1;
    for (int d : {2, 5, 8})
        compound.m.allowed[1][d] = 1;
    for (int d : {1, 9})
        compound.m.allowed[2][d] = 1;
    // The counts are the accepted numbers of positions whose digit is in its set. Ticket 429 hits
    // in all three and is dropped; 420 hits in two and stays.
    compound.m.counts[1] = compound.m.counts[2] = 1;
    AddBlob(media.get(), 1, compound);
    cases.push_back({"compound", std::move(media), [&](int t, auto&, size_t) {
                         auto d = digits(t);
                         int c = (d[0] <= 4) + (d[1] % 3 == 2) + (d[2] == 1 || d[2] == 9);
                         return c == 1 || c == 2;
                     }});
    auto editor = Make<CCnt3DEditor>();
    ASSERT_EQ(AddTyped(editor.get(), 4, "0,5-7"), 1);
    cases.push_back(
        {"group history count", std::move(editor), [&](int t, const std::vector<int>& h, size_t before) {
             // Counts the earlier draws with the same digits in any order. The range ends at
             // before, so a published draw under check is not counted itself.
             const int n = int(std::count_if(h.begin(), h.begin() + long(before),
                                             [&](int x) { return SortedForm(x) == SortedForm(t); }));
             return n == 0 || (n >= 5 && n <= 7);
         }});
    auto direct = Make<CCnt3DEditor>();
    ASSERT_EQ(AddTyped(direct.get(), 3, "1-2"), 1);
    cases.push_back(
        {"direct history count", std::move(direct), [&](int t, const std::vector<int>& h, size_t before) {
             const int n = int(std::count(h.begin(), h.begin() + long(before), t));
             return n >= 1 && n <= 2;
         }});

    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<bool> expected(1000);
        // With the full count passed as before, the last published draw is the reference and the
        // whole history is counted.
        for (int t = 0; t < 1000; ++t)
            expected[size_t(t)] = k.rule(t, draws, draws.size());
        EXPECT_EQ(Passed(k.condition.get()), expected) << "a filter run after the last draw";
        ASSERT_NE(k.condition->PrepareCheck(0, 1), 0);
        int mismatches = 0;
        for (size_t p = 0; p < draws.size(); ++p) {
            // CheckDraw judges the ticket in the analyser, so the draw is loaded first; the index
            // tells it which period the ticket belongs to.
            Load(draws[p]);
            FilterResult out{};
            // Differences are added up so that a broken rule gives one failure per case and not
            // one for every draw.
            mismatches += (k.condition->CheckDraw(int(p), &out, TRUE) == 1) != k.rule(draws[p], draws, p);
        }
        k.condition->EndCheck();
        EXPECT_EQ(mismatches, 0) << "checked draws against the draws before them";
    }
}

} // namespace
} // namespace tri2test
