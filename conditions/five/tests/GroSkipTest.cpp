/*
 * Checks the condition CCntP5GroSkip on omissions written in the tests, on a published history and
 * through its dialog. The condition gets omissions through the host's draw attribute callback:
 * GivenOmissions answers it with the test's own numbers, PublishedOmissions with values worked out
 * from the draws. The callback, the digit count and the draws therefore have to be installed
 * before a condition judges anything. RefHit restates the item rules separately, and ExpectPasses
 * sets them against the condition's verdicts. The fixture removes the callback afterwards, as it
 * refers to objects of the test.
 */
#include "conditions/five/CntP5GroSkip.h"
#include "conditions/five/CntP5GroSkipDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Screenshot.h"
#include <algorithm>
#include <sstream>
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

// An attribute code is a class number, with the top bit added when the question is about the
// ticket and not a draw. Both omission sources below answer class 16 alone and mask the bit off
// before comparing.
const unsigned kGroupClass = 16, kTicket = 0x80000000u;

// The high byte holds the position counted from 0 and the low byte the kind, so Id(1, 6) is 6 and
// Id(3, 1) is 513. The plain numbers used below split the same way: 2310 is kind 6 in group 9, the
// sum's tail, and 2561 is kind 1 in group 10.
int Id(int p, int k) {
    return ((p - 1) << 8) | k;
}
ConditionItemCode Code(int id) {
    return MakeConditionItemCode(CCntP5GroSkip::FCID, WORD(id));
}
// 1 counts as prime here, unlike in mathematics, so the split is 1, 2, 3, 5, 7 against 0, 4, 6, 8,
// 9.
bool Prime(int t) {
    return t == 1 || t == 2 || t == 3 || t == 5 || t == 7;
}
// The zones are uneven: 0 to 2, 3 to 6 and 7 to 9. Stored maps list the big zone first, so RefHit
// turns the result round with 2 - Zone.
int Zone(int t) {
    return t <= 2 ? 0 : t <= 6 ? 1 : 2;
}

AnyTailRecord Any(std::initializer_list<int> digits, std::initializer_list<int> counts, bool once,
                  const char* text = "") {
    // The whole record is zeroed first, as only the listed digits and counts are marked
    // afterwards. The lists index the arrays directly, so digits must stay within 0 to 9. The text
    // is separate from the marks: several records below leave it empty and are still judged.
    AnyTailRecord r{};
    for (int d : digits)
        r.digits[d] = 1;
    for (int c : counts)
        r.counts[c] = 1;
    r.once = once ? 1 : 0;
    r.enabled = r.keep = 1;
    std::snprintf(r.text, sizeof r.text, "%s", text);
    return r;
}

// The draw data's group omissions as a test gives them: per draw and for the ticket, the value of
// each position; the sum and its tail over the first n. Other classes have no answer.
struct GivenOmissions {
    int n = 5;
    std::vector<std::vector<int>> draws;
    std::vector<int> ticket;
    // A position at or beyond n counts as 0 even when a value is given. In the two-digit case with
    // 7, 15, 9 this keeps the 9 out, and the sum is 22.
    int At(const std::vector<int>& v, int p) const { return p < n && p < int(v.size()) ? v[size_t(p)] : 0; }
    int Answer(unsigned code, int param, int index) const {
        if ((code & ~kTicket) != kGroupClass)
            return -1;
        // The ticket bit decides before index is looked at; for a draw, an index outside the list
        // has no answer. Parameters 1 to 8 are positions, 9 is the sum and 10 its last digit.
        const std::vector<int>* v = (code & kTicket)                          ? &ticket
                                    : index >= 0 && index < int(draws.size()) ? &draws[size_t(index)]
                                                                              : nullptr;
        if (!v)
            return -1;
        if (param >= 1 && param <= 8)
            return At(*v, param - 1);
        int sum = 0;
        for (int p = 0; p < n; ++p)
            sum += At(*v, p);
        return param == 9 ? sum : param == 10 ? sum % 10 : -1;
    }
    void Install() {
        Host().SetN(n);
        // The host receives as many draws as there are rows, but with zero digits, because Answer
        // ignores the drawn numbers and works from the given omissions alone.
        UseDraws(std::vector<std::array<BYTE, 8>>(draws.size()), n);
        // The callback holds this object's address, so the object must not move or end while the
        // host may call it. The fixture's TearDown clears the callback before the member is
        // destroyed.
        Host().draws.m_drawAttribute = [this](unsigned code, int param, int index, const uint8_t*) {
            return Answer(code, param, index);
        };
    }
};

struct GroSkip : ::testing::Test {
    void TearDown() override {
        Host().draws.m_drawAttribute = nullptr;
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
    GivenOmissions given;
};

// One item against a ticket (after the draws) or a checked draw (period >= 0).
TEST_F(GroSkip, EdgeCases) {
    const AnyTailRecord many3 = Any({3}, {3}, false), once3 = Any({3}, {3}, true),
                        once1 = Any({3}, {1}, true);
    struct Case {
        const char* what;
        int n;
        std::vector<std::vector<int>> draws;
        std::vector<int> ticket; // empty: the check of draw `period`
        int period;
        int id;
        const char* text; // typed items
        std::vector<BYTE> map;
        const AnyTailRecord* any;
        bool hit;
    };
    // The second history adds an earlier draw, so that distances tell the draws apart. Position 1
    // goes from 9 to 13, and the tails 9 and 3 are 6 apart. A ticket with 9 there gives 6 against
    // the last draw but 0 against the first. The last draw's sum is 53, so a ticket sum of 14
    // gives |4 - 3| = 1.
    const std::vector<std::vector<int>> one = {{13, 27, 5, 0, 8}};
    const std::vector<std::vector<int>> two = {{9, 8, 0, 0, 0}, {13, 27, 5, 0, 8}};
    // Two-way and zone maps put the higher value first. Omission 17 has tail 7, which is odd, big
    // and prime, so the prime row with 0, 1 misses; 7 mod 3 is 1 and reads the middle byte.
    // Omissions 15, 20, 3, 42, 1 have tails 5, 0, 3, 2, 1, sorted 0, 1, 2, 3, 5. On tails 3, 3, 1,
    // 0, 3 counting many gives 3 and counting once gives 1.
    const Case cases[] = {
        {"first draw: the distance is the tail", 5, one, {}, 0, Id(1, 6), "3", {}, nullptr, true},
        {"first draw: not the distance to itself", 5, one, {}, 0, Id(1, 6), "0", {}, nullptr, false},
        {"first draw: sum-tail distance is the tail", 5, one, {}, 0, 2310, "3", {}, nullptr, true},
        {"a checked draw's distance is to the draw before", 5, two, {}, 1, Id(1, 6), "6", {}, nullptr, true},
        {"a ticket's distance is to the last draw",
         5,
         two,
         {9, 0, 0, 0, 0},
         -1,
         Id(1, 6),
         "6",
         {},
         nullptr,
         true},
        {"a ticket's distance: not to the first draw",
         5,
         two,
         {9, 0, 0, 0, 0},
         -1,
         Id(1, 6),
         "0",
         {},
         nullptr,
         false},
        {"sum-tail distance to the last draw's sum tail",
         5,
         two,
         {10, 1, 1, 1, 1},
         -1,
         2310,
         "0",
         {},
         nullptr,
         false},
        {"sum-tail distance |4 - 3|", 5, two, {10, 1, 1, 1, 1}, -1, 2310, "1", {}, nullptr, true},
        {"2050 takes the whole sum: 14 mod 3 = 2",
         5,
         one,
         {10, 1, 1, 1, 1},
         -1,
         2050,
         nullptr,
         {0, 0, 1},
         nullptr,
         true},
        {"2050 not the tail's remainder",
         5,
         one,
         {10, 1, 1, 1, 1},
         -1,
         2050,
         nullptr,
         {0, 1, 0},
         nullptr,
         false},
        {"2308 takes the tail: 4 mod 3 = 1",
         5,
         one,
         {10, 1, 1, 1, 1},
         -1,
         2308,
         nullptr,
         {0, 1, 0},
         nullptr,
         true},
        {"2049 even sum", 5, one, {10, 1, 1, 1, 1}, -1, 2049, nullptr, {0, 1}, nullptr, true},
        {"2051 the whole sum", 5, one, {10, 1, 1, 1, 1}, -1, 2051, "14", {}, nullptr, true},
        {"2051 not the tail", 5, one, {10, 1, 1, 1, 1}, -1, 2051, "4", {}, nullptr, false},
        {"2311 the tail only", 5, one, {10, 1, 1, 1, 1}, -1, 2311, "4", {}, nullptr, true},
        {"2306 big/small of the sum tail",
         5,
         one,
         {10, 1, 1, 1, 1},
         -1,
         2306,
         nullptr,
         {0, 1},
         nullptr,
         true},
        {"2309 zone of the sum tail (4: middle)",
         5,
         one,
         {10, 1, 1, 1, 1},
         -1,
         2309,
         nullptr,
         {0, 1, 0},
         nullptr,
         true},
        {"value 112 against 12", 5, one, {112, 0, 0, 0, 0}, -1, Id(1, 8), "12", {}, nullptr, false},
        {"value 112 against 112", 5, one, {112, 0, 0, 0, 0}, -1, Id(1, 8), "112", {}, nullptr, true},
        {"tail of 112", 5, one, {112, 0, 0, 0, 0}, -1, Id(1, 7), "2", {}, nullptr, true},
        {"odd tail of position 3", 5, one, {0, 0, 17, 0, 0}, -1, Id(3, 1), nullptr, {1, 0}, nullptr, true},
        {"big tail of position 3", 5, one, {0, 0, 17, 0, 0}, -1, Id(3, 2), nullptr, {1, 0}, nullptr, true},
        {"prime tail of position 3", 5, one, {0, 0, 17, 0, 0}, -1, Id(3, 3), nullptr, {0, 1}, nullptr, false},
        {"012 of position 3's tail",
         5,
         one,
         {0, 0, 17, 0, 0},
         -1,
         Id(3, 4),
         nullptr,
         {0, 1, 0},
         nullptr,
         true},
        {"zone of position 3's tail (big first)",
         5,
         one,
         {0, 0, 17, 0, 0},
         -1,
         Id(3, 5),
         nullptr,
         {1, 0, 0},
         nullptr,
         true},
        {"sorted tails 0,1,2,3,5", 5, one, {15, 20, 3, 42, 1}, -1, 2562, "01235", {}, nullptr, true},
        {"sorted tails are not 0,1,2,3,4", 5, one, {15, 20, 3, 42, 1}, -1, 2562, "01234", {}, nullptr, false},
        {"ordered tails 5,0,3,2,1", 5, one, {15, 20, 3, 42, 1}, -1, 2561, "50321", {}, nullptr, true},
        {"ordered tails in another order", 5, one, {15, 20, 3, 42, 1}, -1, 2561, "01235", {}, nullptr, false},
        {"3*1** on tails 3,9,1,4,4", 5, one, {3, 9, 11, 4, 4}, -1, 2561, "3*1**", {}, nullptr, true},
        {"3*1** on tails 3,9,2,4,4", 5, one, {3, 9, 12, 4, 4}, -1, 2561, "3*1**", {}, nullptr, false},
        {"3*1** on tails 4,9,1,4,4", 5, one, {4, 9, 11, 4, 4}, -1, 2561, "3*1**", {}, nullptr, false},
        {"any tail {3} on 3,3,1,0,3 counting many: 3",
         5,
         one,
         {3, 13, 1, 0, 23},
         -1,
         2563,
         nullptr,
         {},
         &many3,
         true},
        {"any tail {3} counting once: not 3",
         5,
         one,
         {3, 13, 1, 0, 23},
         -1,
         2563,
         nullptr,
         {},
         &once3,
         false},
        {"any tail {3} counting once: 1", 5, one, {3, 13, 1, 0, 23}, -1, 2563, nullptr, {}, &once1, true},
        {"N = 2: the sum of two positions", 2, {{1, 2}}, {7, 15, 9}, -1, 2051, "22", {}, nullptr, true},
        {"N = 2: ordered tails", 2, {{1, 2}}, {7, 15}, -1, 2561, "75", {}, nullptr, true},
        {"N = 2: any tail counts two positions",
         2,
         {{1, 2}},
         {3, 13, 3},
         -1,
         2563,
         nullptr,
         {},
         &many3,
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        given.n = row.n;
        given.draws = row.draws;
        given.ticket = row.ticket;
        given.Install();
        auto c = Make<CCntP5GroSkip>();
        if (row.text)
            ASSERT_EQ(AddTyped(c.get(), row.id, row.text), 1);
        else if (row.any)
            AddRecordItem(c.get(), row.id, row.any, sizeof *row.any);
        else
            AddMap(c.get(), row.id, row.map);
        if (row.ticket.empty()) {
            ASSERT_EQ(c->PrepareCheck(0, 1), 1);
            FilterResult result{};
            EXPECT_EQ(c->CheckDraw(row.period, &result, TRUE), row.hit ? 1 : 0);
            c->EndCheck();
        } else {
            ASSERT_EQ(c->PrepareFilter(), 1);
            // The ticket's digits are all 0 and do not matter here: its omissions come from
            // given.ticket through the callback. EndFilter must close the run before the last
            // check, which wants the item judged outside a run.
            Load(0, row.n);
            EXPECT_EQ(c->TestTicket(), row.hit ? 1 : 0);
            c->EndFilter();
            // Unprepared, the item reads the ticket form itself.
            EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), row.hit ? 1 : 0);
        }
    }
}

TEST_F(GroSkip, ValuesTextsTablesAndPicks) {
    given.draws = {{9, 8, 0, 0, 0}, {15, 20, 3, 42, 1}, {10, 1, 1, 1, 1}};
    given.ticket = {7, 0, 0, 0, 0};
    given.Install();
    auto c = Make<CCntP5GroSkip>();
    auto value = [&](int id, int period) { return c->GetValue(Code(id), period); };
    auto text = [&](int id, int period) { return std::string(c->GetValueText(Code(id), period, 0)); };
    // As a number the sorted tails lose a leading zero, 01235 becoming 1235, so the text form is
    // checked beside it.
    EXPECT_EQ(value(2562, 1), 1235);
    EXPECT_EQ(text(2562, 1), "01235");
    EXPECT_EQ(value(2561, 1), 50321);
    EXPECT_EQ(text(2561, 1), "50321");
    EXPECT_EQ(value(Id(1, 6), 0), 9) << "draw 0 compares with 0";
    EXPECT_EQ(value(Id(1, 6), 1), 4);
    EXPECT_EQ(value(2051, 2), 14);
    EXPECT_EQ(value(2050, 2), 2);
    EXPECT_EQ(value(2308, 2), 1);
    EXPECT_EQ(value(2310, 2), 3) << "|4 - 1| with the sum tail 1 of draw 1";
    EXPECT_EQ(text(2310, 2), "3");
    EXPECT_EQ(text(2049, 2), "偶");
    EXPECT_EQ(text(2309, 2), "中");
    EXPECT_EQ(text(Id(4, 8), 1), "42");
    EXPECT_EQ(text(Id(4, 5), 1), "小");
    EXPECT_EQ(text(Id(1, 1), -1), "奇") << "the ticket form outside a run";
    EXPECT_EQ(value(Id(1, 6), -1), 7) << "the ticket against draw 2's 0";
    // These have no single value: the any-tail item, an id in group 11 and kind 9 of a position.
    EXPECT_EQ(value(2563, 1), -1);
    EXPECT_EQ(value(0xB01, 1), -1);
    EXPECT_EQ(value(Id(1, 9), 1), -1);

    EXPECT_EQ(TableText(c.get(), Id(2, 1)), "奇=1 偶=0");
    EXPECT_EQ(TableKeys(c.get(), Id(2, 1)), "JO");
    EXPECT_EQ(TableText(c.get(), 2309), "大=2 中=1 小=0");
    EXPECT_EQ(TableText(c.get(), 2050), "0=0 1=1 2=2");
    EXPECT_EQ(TableText(c.get(), 2310), "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9");
    // Remainder and digit rows have no key letters.
    const std::pair<int, int> unkeyed[] = {{Id(1, 4), 3},  {2050, 3},  {2308, 3}, {Id(3, 6), 10},
                                           {Id(5, 7), 10}, {2310, 10}, {2311, 10}};
    for (const auto& [id, rows] : unkeyed)
        EXPECT_EQ(UnkeyedRows(c.get(), id), rows) << id;
    for (int id : {Id(1, 8), 2051, 2561, 2562, 2563, 0xB01})
        EXPECT_EQ(TableText(c.get(), id), "") << id;
    // For two-way and zone items the names run upwards by value, the reverse of the table and of
    // the stored map. Position 7 is answered although the ticket has five digits.
    EXPECT_STREQ(c->GetValueNames(Code(2307)), "合,质");
    EXPECT_STREQ(c->GetValueNames(Code(Id(7, 5))), "小,中,大");
    EXPECT_STREQ(c->GetValueNames(Code(2311)), "0,1,2,3,4,5,6,7,8,9");
    for (int id : {Id(1, 4), 2050, 2051, 2561, 2563})
        EXPECT_EQ(c->GetValueNames(Code(id)), nullptr) << id;

    // Picks: 1235 comes back with its leading zero; a refused pick leaves the item as it was.
    CUIntArray sorted = Values({1235}), odd = Values({1}), none, outside = Values({7}),
               bad = Values({123456});
    ASSERT_EQ(c->SetSubValues(Code(2562), &sorted, TRUE, 0), 1);
    // Value 1, odd, is stored in byte 0, because the map starts with the higher value.
    ASSERT_EQ(c->SetSubValues(Code(Id(2, 1)), &odd, FALSE, 0), 1);
    // Refused are an empty pick, a parity of 7, a group of six digits, a value for the any-tail
    // item and an unknown id. subCount staying at 2 shows that none of them left an item behind.
    EXPECT_EQ(c->SetSubValues(Code(Id(2, 1)), &none, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(Id(2, 1)), &outside, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(2562), &bad, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(2563), &odd, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(0xB01), &odd, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2);
    const SubCondition* group = StoredItem(c.get(), 2562);
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(group->data), "01235");
    const SubCondition* parity = StoredItem(c.get(), Id(2, 1));
    ASSERT_NE(parity, nullptr);
    ASSERT_EQ(parity->dataLength, 2u);
    EXPECT_EQ(parity->data[0], 1);
    EXPECT_EQ(parity->data[1], 0);
    EXPECT_FALSE(parity->flags & COND_KEEP);
    CUIntArray zones = Values({0, 2}), distances = Values({0, 9});
    ASSERT_EQ(c->SetSubValues(Code(2309), &zones, TRUE, 0), 1);
    // Distances are kept as text, like a typed list, while zones use a map in which values 0 and 2
    // mark bytes 2 and 0.
    ASSERT_EQ(c->SetSubValues(Code(2310), &distances, TRUE, 0), 1);
    EXPECT_EQ(StoredItem(c.get(), 2309)->data[0], 1);
    EXPECT_EQ(StoredItem(c.get(), 2309)->data[2], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(StoredItem(c.get(), 2310)->data), "0,9");

    CString error, out;
    BYTE* extra = nullptr;
    EXPECT_EQ(c->ParseSubText(Code(Id(1, 7)), "x", &extra, &error), -1);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(c->ParseSubText(Code(2562), "1*3", &extra, &error), -1);
    EXPECT_EQ(c->ParseSubText(Code(0xB01), "1", &extra, &error), -1);
    // A positive result is the size of a buffer put in extra, which the caller frees with ZovFree.
    // The map item 2305 gives 0 for an empty text, and -1 reports a text that was not accepted or
    // an unknown id.
    EXPECT_EQ(c->ParseSubText(Code(2051), "3,40", &extra, &error), 12);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(Code(2311), "3,4", &extra, &error), 10);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(Code(2305), "", &extra, &error), 0);
    const AnyTailRecord any = Any({0, 1, 2}, {1, 2}, true, "0,1,2");
    AddRecordItem(c.get(), 2563, &any, sizeof any);
    EXPECT_STREQ(*c->FormatSubText(&out, StoredItem(c.get(), 2563)), "0,1,2出12个(重复数字算1个)");
    // A short stored record is never read past its end.
    AnyTailRecord shortRecord = any;
    auto s = Make<CCntP5GroSkip>();
    AddRecordItem(s.get(), 2563, &shortRecord, 20);
    EXPECT_EQ(s->TestSub(&s->GetHeader()->items[0]), 0);
    EXPECT_STREQ(*s->FormatSubText(&out, &s->GetHeader()->items[0]), "");
}

// The group omission of the published history, computed here: a digit's omission at a draw is
// the count of draws since it last stood at any position (all draws before when never).
struct PublishedOmissions {
    std::vector<std::array<int, 5>> perDraw;
    std::array<int, 10> ticket{};
    explicit PublishedOmissions(const std::vector<std::array<BYTE, 8>>& draws) {
        std::array<int, 10> last;
        last.fill(-1);
        for (int i = 0; i < int(draws.size()); ++i) {
            std::array<int, 5> o{};
            for (int p = 0; p < 5; ++p) {
                const int d = draws[size_t(i)][size_t(p)];
                // A digit last drawn at draw 2 has omission 5 - 1 - 2 = 2 at draw 5, for draws 3
                // and 4. If it was never drawn, the i draws before this one count.
                o[size_t(p)] = last[size_t(d)] < 0 ? i : i - 1 - last[size_t(d)];
            }
            perDraw.push_back(o);
            // last is updated only after the omissions of the whole draw are known. Done in the
            // loop above, a digit standing twice in one draw would get i - 1 - i = -1 the second
            // time.
            for (int p = 0; p < 5; ++p)
                last[draws[size_t(i)][size_t(p)]] = i;
        }
        // The ticket stands one place after the last draw, so its index is count. The table goes
        // by digit, because a ticket can put any digit at any position.
        const int count = int(draws.size());
        for (int d = 0; d < 10; ++d)
            ticket[size_t(d)] = last[size_t(d)] < 0 ? count : count - 1 - last[size_t(d)];
    }
    int Answer(unsigned code, int param, int index, const uint8_t* numbers) const {
        if ((code & ~kTicket) != kGroupClass || param < 1 || param > 10)
            return -1;
        std::array<int, 5> o{};
        if (code & kTicket) {
            for (int p = 0; p < 5; ++p)
                o[size_t(p)] = numbers[p] <= 9 ? ticket[numbers[p]] : 0;
        } else if (index >= 0 && index < int(perDraw.size())) {
            o = perDraw[size_t(index)];
        } else {
            return -1;
        }
        if (param <= 8)
            return param <= 5 ? o[size_t(param - 1)] : 0;
        int sum = 0;
        for (int v : o)
            sum += v;
        return param == 9 ? sum : sum % 10;
    }
};

// An empty text gives an empty list. std::stoi stops at the first character that is not a digit,
// so a range such as 3-5 would be read as 3; reference texts must list single numbers.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> v;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        v.push_back(std::stoi(part));
    return v;
}

// One item as the fixture states it, judged here from the tails, the values and the sums.
struct RefItem {
    int id;
    std::string text = {};
    std::vector<BYTE> map = {};
    bool keep = true;
    const AnyTailRecord* any = nullptr;
};

bool RefHit(const RefItem& item, const std::array<int, 5>& o, const std::array<int, 5>& prev) {
    int sum = 0, prevSum = 0;
    for (int p = 0; p < 5; ++p)
        sum += o[size_t(p)], prevSum += prev[size_t(p)];
    const int group = item.id >> 8, k = item.id & 0xFF;
    auto listed = [&](int x) {
        const std::vector<int> v = Numbers(item.text);
        return std::find(v.begin(), v.end(), x) != v.end();
    };
    std::array<int, 5> tails{};
    for (int p = 0; p < 5; ++p)
        tails[size_t(p)] = o[size_t(p)] % 10;
    if (item.id == 2561 || item.id == 2562) {
        std::array<int, 5> t = tails;
        // Only the ticket's tails are sorted, not the rows, so rows for 2562 must be written in
        // ascending order to match.
        if (item.id == 2562)
            std::sort(t.begin(), t.end());
        std::stringstream in(item.text);
        std::string row;
        while (std::getline(in, row, ',')) {
            bool all = true;
            // Each row needs five characters, and * accepts any tail: 1**** looks at the first
            // position alone.
            for (int p = 0; p < 5 && all; ++p)
                all = row[size_t(p)] == '*' || row[size_t(p)] - '0' == t[size_t(p)];
            if (all)
                return true;
        }
        return false;
    }
    if (item.id == 2563) {
        bool seen[10] = {};
        int count = 0;
        for (int t : tails)
            if (item.any->digits[t] && !(item.any->once && seen[t]))
                seen[t] = true, ++count;
        return item.any->counts[count] == 1;
    }
    // The three items on the whole sum must be settled before the general part. Their group is 8,
    // which would index o outside its five entries.
    if (item.id == 2049)
        return item.map[size_t(1 - sum % 2)] == 1;
    if (item.id == 2050)
        return item.map[size_t(sum % 3)] == 1;
    if (item.id == 2051)
        return listed(sum);
    // Group 9 judges the sum and groups 0 to 4 one position each. v is the full omission and t its
    // last digit; only the default case looks at v, so 112 is not accepted as 2 there.
    const int v = group == 9 ? sum : o[size_t(group)], t = v % 10;
    const int pt = (group == 9 ? prevSum : prev[size_t(group)]) % 10;
    switch (k) {
    case 1:
        // Maps start with the higher value, hence the 1 - for two-way kinds and the 2 - for zones,
        // while remainders go upwards. A tail of 7 reads byte 0 in cases 1, 2, 3 and 5 and byte 1
        // in case 4.
        return item.map[size_t(1 - t % 2)] == 1;
    case 2:
        return item.map[size_t(1 - (t >= 5))] == 1;
    case 3:
        return item.map[size_t(1 - Prime(t))] == 1;
    case 4:
        return item.map[size_t(t % 3)] == 1;
    case 5:
        return item.map[size_t(2 - Zone(t))] == 1;
    case 6:
        return listed(std::abs(t - pt));
    case 7:
        return listed(t);
    default:
        return listed(v);
    }
}

// Every class over all 100,000 tickets after the published 排列五 history, alone and through the
// engine, and every period's values.
TEST_F(GroSkip, PublishedHistoryBruteForce) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const auto draws = PublishedPl5();
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    Host().SetN(5);
    UseDraws(draws, 5);
    const PublishedOmissions om(draws);
    Host().draws.m_drawAttribute = [&om](unsigned code, int param, int index, const uint8_t* numbers) {
        return om.Answer(code, param, index, numbers);
    };
    // A ticket comes after the whole history, so its distances are measured against the last draw.
    const std::array<int, 5> prev = om.perDraw.back();
    const AnyTailRecord many = Any({0, 1, 2}, {0, 1, 2}, false), once = Any({0, 1, 2, 3}, {0, 1}, true);
    // Each setup becomes one condition, and a ticket has to satisfy its items together. In the
    // first one it needs an odd tail at position 1, a small one at position 2 and a tail that is
    // not prime at position 3.
    const std::vector<std::vector<RefItem>> setups = {
        {{Id(1, 1), "", {1, 0}}, {Id(2, 2), "", {0, 1}}, {Id(3, 3), "", {1, 0}, false}},
        {{Id(4, 4), "", {1, 0, 1}}, {Id(5, 5), "", {1, 1, 0}, false}, {Id(1, 6), "0,1,2,3,4,5"}},
        {{Id(2, 7), "0,1,2,4,6,8"}, {Id(3, 8), "0,1,2,3", {}, false}, {Id(5, 6), "1,2,3"}},
        {{2049, "", {1, 0}}, {2050, "", {1, 1, 0}}, {2051, "5,10,15,20,25,30,35,40", {}, false}},
        {{2305, "", {0, 1}}, {2306, "", {1, 0}, false}, {2307, "", {0, 1}}, {2308, "", {0, 1, 1}}},
        {{2309, "", {1, 0, 1}}, {2310, "0,1,2,3,4,5,6"}, {2311, "1,2,3,5,7,8", {}, false}},
        {{2561, "1****,*2***,**3**,***4*,****5", {}, false},
         {2562, "00000,00012,01234", {}, false},
         {2563, "", {}, true, &many}},
        {{2563, "", {}, true, &once}, {2561, "0****,1****,2****,3****"}},
        // Rows accepting more codes than a run lists: judged from the tails.
        {{2561, "*****,*****,*****,*****,*0***"}, {2562, "01234,00112,00000", {}, false}},
    };
    for (size_t s = 0; s < setups.size(); ++s) {
        SCOPED_TRACE("setup " + std::to_string(s));
        ExpectPasses(
            CCntP5GroSkip::FCID, 5,
            [&](CBaseCondition* c) {
                for (const RefItem& item : setups[s]) {
                    if (item.any)
                        AddRecordItem(c, item.id, item.any, sizeof *item.any, item.keep);
                    else if (!item.map.empty())
                        AddMap(c, item.id, item.map, item.keep);
                    else
                        EXPECT_EQ(AddTyped(c, item.id, item.text.c_str(), item.keep), 1) << item.id;
                }
            },
            [&](const std::array<BYTE, 8>& t) {
                std::array<int, 5> o{};
                for (int p = 0; p < 5; ++p)
                    o[size_t(p)] = om.ticket[t[size_t(p)]];
                for (const RefItem& item : setups[s])
                    if (RefHit(item, o, prev) != item.keep)
                        return false;
                return true;
            });
    }

    // The values of every period against the same computation.
    auto c = Make<CCntP5GroSkip>();
    // The condition above holds no items, since GetValue works from the code and the period.
    // Mismatches are summed so that one fault gives one failure instead of one for each period.
    int wrong = 0;
    for (int period = 0; period < int(draws.size()); ++period) {
        const std::array<int, 5>& o = om.perDraw[size_t(period)];
        // The first period has no draw before it and is compared with zeros, which makes its
        // distance equal to its tail.
        const std::array<int, 5> before = period ? om.perDraw[size_t(period - 1)] : std::array<int, 5>{};
        int sum = 0, prevSum = 0, ordered = 0;
        std::array<int, 5> tails{};
        for (int p = 0; p < 5; ++p) {
            sum += o[size_t(p)], prevSum += before[size_t(p)], tails[size_t(p)] = o[size_t(p)] % 10;
            ordered = ordered * 10 + tails[size_t(p)];
            wrong += c->GetValue(Code(Id(p + 1, 8)), period) != o[size_t(p)];
            wrong += c->GetValue(Code(Id(p + 1, 6)), period) !=
                     std::abs(tails[size_t(p)] - before[size_t(p)] % 10);
        }
        // Sorting overwrites the tails in place, so it comes after ordered has been built from
        // them.
        std::sort(tails.begin(), tails.end());
        int sorted = 0;
        char sortedText[8] = {};
        for (int p = 0; p < 5; ++p)
            sorted = sorted * 10 + tails[size_t(p)], sortedText[p] = char('0' + tails[size_t(p)]);
        wrong += c->GetValue(Code(2051), period) != sum;
        wrong += c->GetValue(Code(2310), period) != std::abs(sum % 10 - prevSum % 10);
        wrong += c->GetValue(Code(2561), period) != ordered;
        wrong += c->GetValue(Code(2562), period) != sorted;
        wrong += std::string(c->GetValueText(Code(2562), period, 0)) != sortedText;
        wrong += std::string(c->GetValueText(Code(2310), period, 0)) !=
                 std::to_string(std::abs(sum % 10 - prevSum % 10));
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(GroSkip, DialogPagesByThePositions) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    Pad input;
    auto opened = [&]() -> const doubles::InputDouble::Opened& {
        // An empty record is returned when no pad was opened, so the failure is reported without
        // calling back() on an empty list.
        static const doubles::InputDouble::Opened none{};
        EXPECT_FALSE(input.pad.m_opened.empty());
        return input.pad.m_opened.empty() ? none : input.pad.m_opened.back();
    };
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        given.n = n;
        given.draws = {{1, 2, 3, 4, 5}};
        given.Install();
        auto c = Make<CCntP5GroSkip>();
        // An older record of a two-way row stored as excluded.
        AddMap(c.get(), Id(1, 1), {0, 1}, false);
        int result = EditAs<CCntP5GroSkipDlg>(c.get(), [&](CCntP5GroSkipDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "组选遗漏条件设置");
            // One page for each position comes first, then arrangement, sum and tail. That gives
            // the indices used below: n, n + 1 and n + 2.
            ASSERT_EQ(dlg->Tabs().GetItemCount(), n + 3);
            std::vector<std::string> titles;
            for (int i = 0; i < n + 3; ++i) {
                char title[32] = {};
                TCITEM item{TCIF_TEXT, 0, 0, title, int(sizeof title), 0, 0};
                dlg->Tabs().GetItem(i, &item);
                std::string t(title);
                t.erase(0, t.find_first_not_of(' '));
                t.erase(t.find_last_not_of(' ') + 1);
                titles.push_back(t);
            }
            if (n == 2) {
                EXPECT_EQ(titles, (std::vector<std::string>{"第1位", "第2位", "排列", "和值", "合值"}));
            }
            CCntP5GroSkipArrangePage* arr = dlg->ArrPage();
            ASSERT_NE(arr, nullptr);
            // IsWindowVisible is false for a child of a hidden window, so the arrangement page
            // must be on show before its count boxes are looked at. Boxes 0 to n are visible, as
            // at most n positions can hold a chosen tail.
            dlg->Tabs().SetCurSel(n);
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(arr->GetDlgItem(int(CCntP5SkipArrPage::kCounts[k]))->IsWindowVisible() != 0, k <= n)
                    << k;
            EXPECT_TRUE(arr->IsDlgButtonChecked(CCntP5SkipArrPage::IDC_MANY)) << "1103 holding 0: count many";
            EXPECT_FALSE(arr->IsDlgButtonChecked(CCntP5SkipArrPage::IDC_ONCE));

            CConditionPage* first = dlg->Page(0);
            EXPECT_TRUE(first->IsDlgButtonChecked(4505));
            EXPECT_TRUE(first->IsDlgButtonChecked(4507)) << "the stored even choice";
            CConditionPage* second = dlg->Page(1);
            DialogDriver p(second);
            EXPECT_TRUE(second->IsDlgButtonChecked(4506) && second->IsDlgButtonChecked(4496));
            EXPECT_FALSE(second->GetDlgItem(4510)->IsWindowEnabled());
            // Clicking 4509 enables the row's choices, and picking 4511 then gives item Id(2, 2)
            // the mark in byte 1 seen after OK. 4495 and the text in 4499 become Id(2, 8).
            p.Click(4509);
            EXPECT_TRUE(second->GetDlgItem(4510)->IsWindowEnabled());
            p.Click(4511);
            p.Click(4495);
            p.SetText(4499, "3-5");
            second->SendMessage(WM_INPUTHELPER, 4499, 0);
            EXPECT_EQ(opened().keyword, "FIVESIFT_SKIP_VALUE");
            EXPECT_EQ(opened().keySet, 100 << 8);
            EXPECT_EQ(input.pad.m_separator.substr(input.pad.m_separator.size() - 2), "/2");
            // 4531 is checked only for as long as its input pad is tested. Its text stays empty,
            // and the second opening shows that a row without data can keep OK from closing the
            // dialog. 4543 is treated the same way on the next two pages.
            p.Click(4531);
            second->SendMessage(WM_INPUTHELPER, 4535, 0);
            EXPECT_EQ(opened().keyword, "FIVESIFT_SKIP_DIS");
            EXPECT_EQ(opened().keySet, 9 << 8);
            p.Click(4531);

            CConditionPage* sum = dlg->Page(n + 1);
            CConditionPage* tail = dlg->Page(n + 2);
            // Cleared first, as the last pad left its own separator here; finding it still empty
            // afterwards shows that the sum page passes none.
            input.pad.m_separator.clear();
            DialogDriver(sum).Click(4543);
            sum->SendMessage(WM_INPUTHELPER, 4367, 0);
            EXPECT_EQ(opened().keyword, "FIVESIFT_SKIP_SUM");
            EXPECT_EQ(opened().keySet, 100 << 8);
            EXPECT_EQ(input.pad.m_separator, "") << "no separator";
            DialogDriver(sum).Click(4543);
            DialogDriver(tail).Click(4543);
            tail->SendMessage(WM_INPUTHELPER, 4367, 0);
            EXPECT_EQ(opened().keyword, "FIVESIFT_SKIP_HE");
            EXPECT_EQ(opened().keySet, 100 << 8);
            DialogDriver(tail).Click(4543);
            EXPECT_TRUE(tail->IsDlgButtonChecked(4418) && tail->IsDlgButtonChecked(4420) &&
                        tail->IsDlgButtonChecked(4539));

            DialogDriver a(arr);
            a.Click(1126);
            a.SetText(1127, n == 5 ? "01235" : "05");
            arr->SendMessage(WM_INPUTHELPER, 1127, 0);
            EXPECT_EQ(opened().keyword, "FIVESIFT_SINSKIP_GROTAILARRANGE");
            EXPECT_EQ(input.pad.m_separator, ",/" + std::to_string(n));
            a.Click(CCntP5SkipArrPage::IDC_ANY);
            a.SetText(CCntP5SkipArrPage::IDC_ANY_DIGITS, "1,3,5");
            a.Click(CCntP5SkipArrPage::kCounts[2]);
            dlg->Tabs().SetCurSel(1);
            SaveWindowPng(dlg, n == 5 ? "CntP5GroSkipDlg.png" : "CntP5GroSkipDlg-N2.png");
            dlg->Tabs().SetCurSel(n);
            SaveWindowPng(dlg, n == 5 ? "CntP5GroSkipDlg-arrange.png" : "CntP5GroSkipDlg-arrange-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        const SubCondition* parity = StoredItem(c.get(), Id(1, 1));
        ASSERT_NE(parity, nullptr);
        EXPECT_TRUE(parity->flags & COND_KEEP) << "a two-way row always keeps";
        const SubCondition* size = StoredItem(c.get(), Id(2, 2));
        ASSERT_NE(size, nullptr);
        ASSERT_EQ(size->dataLength, 2u);
        EXPECT_EQ(size->data[1], 1);
        const SubCondition* value = StoredItem(c.get(), Id(2, 8));
        ASSERT_NE(value, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(value->data), "3-5");
        const SubCondition* group = StoredItem(c.get(), 2562);
        ASSERT_NE(group, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(group->data), n == 5 ? "01235" : "05");
        const SubCondition* any = StoredItem(c.get(), 2563);
        ASSERT_NE(any, nullptr);
        // The length is checked before the copy, since memcpy reads a whole AnyTailRecord from the
        // stored bytes.
        ASSERT_EQ(any->dataLength, 68u);
        AnyTailRecord r;
        std::memcpy(&r, any->data, sizeof r);
        EXPECT_EQ(r.digits[3], 1);
        EXPECT_EQ(r.counts[2], 1);
        EXPECT_EQ(r.once, 0);
        EXPECT_STREQ(r.text, "1,3,5");

        // Shown again; then the any-tail row loses its counts and is reported as missing data.
        const size_t shown = prompts.Shown().size();
        result = EditAs<CCntP5GroSkipDlg>(c.get(), [&](CCntP5GroSkipDlg* dlg, DialogDriver& d) {
            CCntP5SkipArrPage* arr = dlg->ArrPage();
            EXPECT_TRUE(arr->IsDlgButtonChecked(CCntP5SkipArrPage::IDC_ANY));
            EXPECT_TRUE(arr->IsDlgButtonChecked(CCntP5SkipArrPage::kCounts[2]));
            EXPECT_TRUE(arr->GetDlgItem(CCntP5SkipArrPage::IDC_MANY)->IsWindowEnabled());
            EXPECT_TRUE(dlg->Page(1)->IsDlgButtonChecked(4511));
            // This unchecks the only count chosen, leaving the any-tail row on but without data.
            // OK is then refused, the modal result stays -1, and the dialog has to be closed with
            // cancel.
            DialogDriver(arr).Click(CCntP5SkipArrPage::kCounts[2]);
            d.Click(IDOK);
            EXPECT_EQ(dlg->GetModalResult(), -1) << "kept open";
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_GT(prompts.Shown().size(), shown);
        EXPECT_NE(std::string(prompts.Shown().back().text.GetString()).find("没有输入或选择有效数据"),
                  std::string::npos)
            << prompts.Shown().back().text.GetString();
    }
    // The family 0x2000000 names the dialog 整体遗漏.
    const int family = Host().draws.m_family;
    Host().draws.m_family = 0x2000000;
    auto c = Make<CCntP5GroSkip>();
    EditAs<CCntP5GroSkipDlg>(c.get(), [&](CCntP5GroSkipDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_STREQ(caption, "整体遗漏条件设置");
        d.Click(IDCANCEL);
    });
    Host().draws.m_family = family;
}

} // namespace
} // namespace fivetest
