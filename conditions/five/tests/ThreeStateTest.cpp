/*
 * Tests the five conditions that sort each digit of a ticket into one of three states, judged by
 * the draw before. A small rule set, StateOf and Answer, plays the draw data: UseHistory stores
 * the draws in globals and installs a callback on Host() that answers from them, so condition and
 * expected result rest on the same rules. Tables, typed text, values and dialogs are checked on
 * fixed examples, then whole ticket sets are filtered and compared with a predicate built on
 * Answer. UseHistory has to run before anything asks for a state.
 */
#include "conditions/five/CntP5ThreeState.h"
#include "conditions/five/tests/DialogSupport.h"
#include "platform/Controls.h"
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

// The history the double answers from, and the class rules of the test: 升平降 against the
// same position of the draw before; the others class a digit by the draw before alone (in that
// draw: 0, next to one of its digits: 1, else 2), shifted by the kind so that the five differ.
std::vector<std::array<BYTE, 8>> g_history;
// Positions in play. The rules read only this many digits of each eight-byte record, so it has to
// match the N set on Host().
int g_n = 5;

int StateOf(unsigned kind, int index, int position, int digit) {
    // index names the draw being judged, and the digits are compared with draw index - 1. The
    // first draw therefore has no state, while index equal to the history's size is valid and
    // means the coming draw.
    if (index < 1 || index > int(g_history.size()) || digit > 9)
        return -1;
    const auto& before = g_history[size_t(index - 1)];
    if (kind == 16) {
        const int was = before[size_t(position)];
        return digit > was ? 0 : digit == was ? 1 : 2;
    }
    bool in = false, near = false;
    for (int p = 0; p < g_n; ++p) {
        in |= before[size_t(p)] == digit;
        // Neighbours differ by exactly 1, without wrapping from 9 to 0. After 67890 the digits 5
        // and 1 are near, while 2, 3 and 4 are neither in nor near.
        near |= std::abs(before[size_t(p)] - digit) == 1;
    }
    const int s = in ? 0 : near ? 1 : 2;
    // For kind 2 the shift turns 0, 1, 2 into 2, 0, 1: a digit present in the draw before gets
    // state 2.
    return kind == 8 ? s : int((unsigned(s) + kind) % 3);
}

// The answer for a whole number: counts, pattern or triple; -1 when a position has no state.
int Answer(unsigned kind, unsigned code, int index, const BYTE* digits) {
    // The pattern is written in decimal with one state per digit, so leading zeros vanish. States
    // 0, 1, 2, 1, 1 give pattern 1211 and counts 1, 3, 1, which as a triple read 131.
    int counts[3] = {0, 0, 0}, pattern = 0;
    for (int p = 0; p < g_n; ++p) {
        const int s = StateOf(kind, index, p, digits[p]);
        if (s < 0)
            return -1;
        ++counts[s];
        pattern = pattern * 10 + s;
    }
    if (code >= 0xFFFF0010 && code <= 0xFFFF0012)
        return counts[code - 0xFFFF0010];
    if (code == 0xFFFF0200)
        return pattern;
    if (code == 0xFFFF0100)
        return counts[0] * 100 + counts[1] * 10 + counts[2];
    return -1;
}

void UseHistory(const std::vector<std::array<BYTE, 8>>& draws, int n) {
    g_history = draws;
    g_n = n;
    Host().SetN(n);
    UseDraws(draws, n);
    // The callback captures nothing and reads g_history and g_n when called, so a second
    // UseHistory in the same test replaces the rules completely.
    Host().draws.skip = [](unsigned kind, unsigned code, int index, const uint8_t* numbers) {
        const unsigned plain = kind & 0x7FFFFFFFu;
        // A code without the high half set is a plain digit, asked about on its own. It must come
        // without numbers and is judged at position 0.
        if ((code & 0xFFFF0000u) != 0xFFFF0000u)
            return numbers                                     ? -1
                   : StateOf(plain, index, 0, int(code)) == -1 ? -1
                                                               : StateOf(plain, index, 0, int(code));
        const BYTE* digits = numbers;
        // The top bit of kind says that the caller supplies the digits. Without it they come from
        // the stored draw at index, which must then exist; a coming draw has no digits of its own.
        if (!(kind & 0x80000000u)) {
            if (index < 0 || index >= int(g_history.size()))
                return -1;
            digits = g_history[size_t(index)].data();
        }
        if (!digits)
            return -1;
        if (code >= 0xFFFF0001u && code <= 0xFFFF0008u) {
            const int p = int(code - 0xFFFF0001u);
            // The low part of these codes counts positions from 1. A position beyond N has no
            // state.
            return p < g_n ? StateOf(plain, index, p, digits[p]) : -1;
        }
        return Answer(plain, code, index, digits);
    };
}

struct ThreeState : ::testing::Test {
    // Dropping the callback matters as much as clearing the draws: it would go on answering from
    // this test's history in the next one.
    void TearDown() override {
        Host().draws.skip = nullptr;
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

struct Kind {
    WORD fcid;
    unsigned kind;
    // The order gives the meaning of states 0, 1 and 2: with 升,平,降 a rising digit is 0 and a
    // falling one 2.
    const char* names; // GetValueNames of item 4
};
const Kind kKinds[] = {{CCntP5Spj::FCID, 16, "升,平,降"},
                       {CCntP5Cxt::FCID, 8, "重,斜,跳"},
                       {CCntP5Fgz::FCID, 2, "复,隔,中"},
                       {CCntP5Lgc::FCID, 1, "邻,孤,传"},
                       {CCntP5Rwl::FCID, 4, "热,温,冷"}};

TEST_F(ThreeState, TablesOfFiveAndTwoPositions) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.fcid);
        Host().SetN(5);
        ICondition* c = MakeByFcid(k.fcid);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->GetValueNames(4), k.names);
        EXPECT_EQ(c->GetValueNames(1), nullptr);
        EXPECT_EQ(TableText(c, 1), "0=0 1=1 2=2 3=3 4=4 5=5");
        ValueItem* table = nullptr;
        // Five positions with three states make 3^5 = 243 rows. The row number in base 3 is the
        // pattern: row 5 is 00012, stored as 12, and row 242 is 22222. The unary plus hands the
        // macro a copy of the member instead of a reference to it.
        ASSERT_EQ(c->GetValueTable(4, &table), 243);
        EXPECT_EQ(+table[5].value, 12);
        EXPECT_EQ(+table[242].value, 22222);
        // Row 26 is the first one past the 26 letters and gets another sign as its key; char(92)
        // is the backslash.
        EXPECT_EQ(table[26].key[0], '#');
        EXPECT_EQ(table[27].key[0], char(92));
        EXPECT_EQ(table[0].key[0], 'A');
        c->FreeValueTable(&table);
        const std::string triples = TableText(c, 5);
        // Six entries of seven characters and five blanks make 47. The names keep their leading
        // zeros and the values do not, so the last rows read 014=14 and 005=5.
        EXPECT_EQ(triples.substr(0, 47), "500=500 410=410 401=401 320=320 311=311 302=302");
        EXPECT_EQ(triples.substr(triples.size() - 12), "014=14 005=5");
        // Three counts adding up to 5 can be chosen in 21 ways, and the keys run through 21
        // consecutive characters from '0' to 'D'.
        EXPECT_EQ(TableKeys(c, 5), "0123456789:;<=>?@ABCD");
        EXPECT_EQ(c->GetValueTable(6, &table), 0);
        Host().SetN(2);
        EXPECT_EQ(TableKeys(c, 4), "ABCDEFGHI");
        EXPECT_EQ(TableText(c, 5), "200=200 110=110 101=101 020=20 011=11 002=2");
        Host().ReleaseInstance(reinterpret_cast<void**>(&c));
    }
    Host().SetN(5);
    auto spj = Make<CCntP5Spj>();
    ValueItem* rows = nullptr;
    ASSERT_EQ(spj->GetValueTable(4, &rows), 243);
    EXPECT_STREQ(rows[5].name, "升升升平降");
    EXPECT_EQ(+rows[5].value, 12);
    spj->FreeValueTable(&rows);
    Host().SetN(2);
    auto rwl = Make<CCntP5Rwl>();
    EXPECT_EQ(TableText(rwl.get(), 4),
              "热热=0 热温=1 热冷=2 温热=10 温温=11 温冷=12 冷热=20 冷温=21 冷冷=22");
}

// Typed items: what each parser keeps and refuses, by N.
TEST_F(ThreeState, TypedItemsParseByPositions) {
    // A star stands for each state in item 4, so 1*0 becomes 100, 110 and 120. In item 5 it stands
    // only for what completes the sum: with N = 5, 2*1 leaves just 221. The same text can pass or
    // fail by N alone, as 311 does for five and four positions.
    struct Case {
        int n, id;
        const char* text;
        std::vector<int> values; // empty: refused
        const char* error;
    } cases[] = {
        {3, 4, "1*0", {100, 110, 120}, nullptr},
        {3, 4, "0*2", {2, 12, 22}, nullptr},
        {5, 4, "0*000", {0, 1000, 2000}, nullptr},
        {3, 4, "***", {}, "您输入的排列序列任何一组不可以全为'*'号！"},
        {3, 4, "013", {}, "您输入的排列序列包含无效字符！"},
        {3, 4, "01", {}, "您输入的排列位数必须为3位！"},
        {5, 5, "2*1", {221}, nullptr},
        {5, 5, "311", {311}, nullptr},
        {5, 5, "321", {}, "您输入的排列个数总和必须等于奖号位数！"},
        {4, 5, "311", {}, "您输入的排列个数总和必须等于奖号位数！"},
        {5, 5, "320\r\n500", {320, 500}, nullptr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.text) + " N=" + std::to_string(t.n));
        Host().SetN(t.n);
        auto c = Make<CCntP5Cxt>();
        BYTE* extra = nullptr;
        CString error;
        const int length = c->ParseSubText(ConditionItemCode(t.id), t.text, &extra, &error);
        if (t.values.empty()) {
            EXPECT_EQ(length, -1);
            EXPECT_STREQ(error, t.error);
        } else {
            // The block is a 32-bit count followed by that many 32-bit values, so three patterns
            // take 16 bytes. The caller owns it and releases it with ZovFree.
            ASSERT_EQ(length, int(4 + 4 * t.values.size()));
            uint32_t count;
            std::memcpy(&count, extra, 4);
            std::vector<int> got(count);
            std::memcpy(got.data(), extra + 4, 4 * count);
            // Sorting makes the check independent of the order in which the parser stores the
            // expanded patterns.
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, t.values);
        }
        ZovFree(extra);
    }
    Host().SetN(5);
    auto c = Make<CCntP5Rwl>();
    BYTE* extra = nullptr;
    CString error;
    // Count items use another form: ten flags, one for each value, here with 1, 3 and 4 set.
    ASSERT_EQ(c->ParseSubText(2, "1,3-4", &extra, &error), 10);
    EXPECT_EQ(std::vector<BYTE>(extra, extra + 10), (std::vector<BYTE>{0, 1, 0, 1, 1, 0, 0, 0, 0, 0}));
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(1, "6", &extra, &error), -1) << "counts go to N";
    EXPECT_EQ(c->ParseSubText(6, "1", &extra, &error), -1);
}

// 升平降 of the ticket against the last draw, the values of stored draws and the picks.
TEST_F(ThreeState, ValuesTextsAndPicks) {
    UseHistory(DrawsOf({12345, 35580}, 5), 5);
    auto c = Make<CCntP5Spj>();
    // Against 35580 the digits 4, 5, 1, 8, 0 are up, equal, down, equal, equal. That gives 01211,
    // hence the value 1211 and one, three and one position in the three states.
    Load(45180, 5);
    EXPECT_EQ(c->GetValue(1, -1), 1);
    EXPECT_EQ(c->GetValue(2, -1), 3);
    EXPECT_EQ(c->GetValue(3, -1), 1);
    EXPECT_EQ(c->GetValue(4, -1), 1211);
    EXPECT_STREQ(c->GetValueText(4, -1, 0), "升平降平平");
    EXPECT_EQ(c->GetValue(5, -1), 131);
    EXPECT_STREQ(c->GetValueText(5, -1, 0), "131");
    EXPECT_EQ(c->GetValue(6, -1), -1);
    // Draw 1 against draw 0 (12345 -> 35580): 升升升升降.
    EXPECT_EQ(c->GetValue(4, 1), 2);
    EXPECT_STREQ(c->GetValueText(4, 1, 0), "升升升升降");
    EXPECT_EQ(c->GetValue(1, 0), COND_NO_VALUE) << "the first draw has none before it";
    EXPECT_STREQ(c->GetValueText(1, 0, 0), "-");
    Load(45180, 5);
    CUIntArray picks = Values({0, 1211});
    ASSERT_EQ(c->SetSubValues(4, &picks, FALSE, 0), 1);
    const SubCondition* item = &c->GetHeader()->items[0];
    // Picks are stored as text padded to N digits, or to three for a triple, so the value 0
    // becomes 00000 and 50 becomes 050.
    EXPECT_STREQ(reinterpret_cast<const char*>(item->data), "00000,01211");
    picks = Values({50});
    ASSERT_EQ(c->SetSubValues(5, &picks, TRUE, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(c->GetHeader()->items[1].data), "050");
    // 33 means 0, 3 and 3, which add up to 6 instead of 5. The call must fail without touching the
    // stored 050.
    picks = Values({33});
    EXPECT_EQ(c->SetSubValues(5, &picks, TRUE, 0), 0) << "a triple not adding up to N";
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(c->GetHeader()->items[1].data), "050") << "the item is kept";
    EXPECT_EQ(c->SetSubValues(9, &picks, TRUE, 0), 0);

    // A number without an answer misses every item: a kept item drops it, an excluded keeps it.
    Host().draws.skip = [](unsigned, unsigned, int, const uint8_t*) { return -1; };
    auto keep = Make<CCntP5Cxt>();
    // 0-5 covers every count five positions can have, so only the absent answer can make this item
    // miss.
    AddTyped(keep.get(), 1, "0-5");
    Load(12345, 5);
    EXPECT_EQ(keep->GetValue(1, -1), -1);
    EXPECT_STREQ(keep->GetValueText(5, -1, 0), "-");
    EXPECT_EQ(keep->GetValue(1, 0), COND_NO_VALUE);
    keep->PrepareFilter();
    Load(12345, 5);
    EXPECT_EQ(keep->TestTicket(), 0);
    keep->EndFilter();
    auto exclude = Make<CCntP5Cxt>();
    AddTyped(exclude.get(), 1, "0-5", false);
    exclude->PrepareFilter();
    Load(12345, 5);
    EXPECT_EQ(exclude->TestTicket(), 1);
    exclude->EndFilter();
}

// Every class against a brute force over every ticket: N = 2 and 3 on a short history, N = 5 on
// the published one.
TEST_F(ThreeState, EveryTicketAgainstTheRules) {
    auto published = PublishedPl5();
    struct Setup {
        int n;
        const char* counts; // item 2
        const char* single; // item 4
        const char* group;  // item 5
        bool keepSingle;
    };
    std::vector<Setup> setups = {{2, "0-1", "0*,21", "*1*", true},
                                 {3, "1-2", "**1,20*", "111,210,300", false}};
    std::vector<std::array<BYTE, 8>> small = DrawsOf({1234567, 9081726, 5550123}, 7);
    for (const Kind& k : kKinds)
        for (const Setup& s : setups) {
            SCOPED_TRACE(std::to_string(k.fcid) + " N=" + std::to_string(s.n));
            std::vector<std::array<BYTE, 8>> draws;
            for (const auto& d : small) {
                // The draws have seven digits; each is cut to its first N and the rest stays zero,
                // so 5550123 is judged as 55 or 555.
                std::array<BYTE, 8> cut{};
                std::copy(d.begin(), d.begin() + s.n, cut.begin());
                draws.push_back(cut);
            }
            UseHistory(draws, s.n);
            // One past the last stored draw: the tickets are judged as the coming draw, against
            // the last one in the history.
            const int index = int(draws.size());
            ExpectPasses(
                k.fcid, s.n,
                [&](CBaseCondition* c) {
                    AddTyped(c, 2, s.counts);
                    AddTyped(c, 4, s.single, s.keepSingle);
                    AddTyped(c, 5, s.group);
                },
                [&](const std::array<BYTE, 8>& t) {
                    // Checks a value against a typed list without using the condition's own
                    // parser, so that a parsing error would show up as a difference.
                    auto in = [](const char* text, int v, int width) {
                        // The fixture's lists: comma-separated groups with "*".
                        std::string all(text);
                        size_t at = 0;
                        while (at <= all.size()) {
                            size_t end = all.find(',', at);
                            std::string g = all.substr(at, end == std::string::npos ? end : end - at);
                            bool ok = int(g.size()) == width;
                            for (int i = 0; ok && i < width; ++i) {
                                // Takes the digits from the left and so restores leading zeros:
                                // pattern 1 with width 3 is compared as 0, 0, 1.
                                const int digit = v / Power10(width - 1 - i) % 10;
                                ok = g[size_t(i)] == '*' || g[size_t(i)] - '0' == digit;
                            }
                            if (ok)
                                return true;
                            if (end == std::string::npos)
                                break;
                            at = end + 1;
                        }
                        return false;
                    };
                    const int flat = Answer(k.kind, 0xFFFF0011, index, t.data());
                    const int pattern = Answer(k.kind, 0xFFFF0200, index, t.data());
                    const int triple = Answer(k.kind, 0xFFFF0100, index, t.data());
                    // The count and group items are kept ones, and these miss when there is no
                    // answer, so such a ticket falls whatever the excluded item says.
                    if (flat < 0)
                        return false;
                    // The fixture's ranges have the form "a-b" with single digits, so characters 0
                    // and 2 are the bounds.
                    const bool countOk = flat >= s.counts[0] - '0' && flat <= s.counts[2] - '0';
                    const bool singleHit = in(s.single, pattern, s.n);
                    bool groupHit = in(s.group, triple, 3);
                    return countOk && singleHit == s.keepSingle && groupHit;
                });
        }
    // The short histories come before this check and so do not depend on the data file.
    SUITE_NEEDS_REALDATA("pl5.csv");
    ASSERT_FALSE(published.empty()) << "the published history is shorter than expected";
    UseHistory(published, 5);
    const int index = int(published.size());
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.fcid);
        ExpectPasses(
            k.fcid, 5,
            [&](CBaseCondition* c) {
                AddTyped(c, 1, "1-3");
                AddTyped(c, 3, "0,1,4", false);
                AddTyped(c, 4, "0****,1****", false);
            },
            [&](const std::array<BYTE, 8>& t) {
                const int first = Answer(k.kind, 0xFFFF0010, index, t.data());
                const int third = Answer(k.kind, 0xFFFF0012, index, t.data());
                const int pattern = Answer(k.kind, 0xFFFF0200, index, t.data());
                if (first < 0)
                    return false;
                // Excluding 0****,1**** leaves patterns that start with state 2, which is what the
                // division by 10000 tests. As state 0 must occur at least once, the third count
                // can only be 2 or 3.
                const bool thirdHit = third == 0 || third == 1 || third == 4;
                return first >= 1 && first <= 3 && !thirdHit && pattern / 10000 == 2;
            });
    }
}

// The class-digit boxes follow the draw data for the coming draw; 复隔中 turns off the count box
// of a class without digits, and its stored item still shows.
TEST_F(ThreeState, DialogsShowTheClassDigits) {
    UseHistory(DrawsOf({12345, 67890}, 5), 5);
    struct Case {
        WORD fcid;
        UINT edits[3], box2;
        bool box2Off;
    } cases[] = {{CCntP5Fgz::FCID, {5511, 4376, 5624}, 4381, true},
                 {CCntP5Lgc::FCID, {4375, 4376, 4378}, 4381, false},
                 {CCntP5Rwl::FCID, {5668, 5647, 4375}, 5640, false}};
    // Classes for the coming draw: 6-9 and 0 in 67890 are class 0, 5 and 1 next to them class
    // 1 (shifted by the kind), the rest class 2; 复隔中 (kind 2) answers no class 1 here.
    for (const Case& t : cases) {
        SCOPED_TRACE(t.fcid);
        // Replaces the callback from UseHistory and answers for single digits only. For 复隔中 state
        // 1 is moved to 2, which leaves that class without digits.
        Host().draws.skip = [&t](unsigned kind, unsigned code, int index, const uint8_t* numbers) {
            if (numbers || code > 9)
                return -1;
            const int s = StateOf(kind, index, 0, int(code));
            return t.fcid == CCntP5Fgz::FCID && s == 1 ? 2 : s;
        };
        std::string want[3];
        for (int d = 0; d < 10; ++d) {
            // Index 2 is the coming draw after the two stored ones. For 复隔中 this gives "15", an
            // empty text and "02346789"; the other two give "234", "06789" and "15".
            const int s = Host().draws.skip(t.fcid == CCntP5Fgz::FCID   ? 2
                                            : t.fcid == CCntP5Lgc::FCID ? 1
                                                                        : 4,
                                            unsigned(d), 2, nullptr);
            want[s] += char('0' + d);
        }
        ICondition* c = MakeByFcid(t.fcid);
        ASSERT_NE(c, nullptr);
        // The item is stored before the dialog opens, so that a disabled box has something to
        // show: it must still be checked and carry the text 1.
        if (t.box2Off)
            AddTyped(static_cast<CBaseCondition*>(c), 2, "1");
        EditAs<CDialog>(c, [&](CDialog*, DialogDriver& d) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(std::string(d.Text(int(t.edits[i]))), want[i]) << "class " << i;
            EXPECT_EQ(d.Item(int(t.box2))->IsWindowEnabled() == FALSE, t.box2Off);
            if (t.box2Off) {
                EXPECT_TRUE(static_cast<CButton*>(d.Item(int(t.box2)))->GetCheck());
                EXPECT_EQ(std::string(d.Text(4377)), "1");
            }
            d.Click(IDCANCEL);
        });
        Host().ReleaseInstance(reinterpret_cast<void**>(&c));
    }
}

} // namespace
} // namespace fivetest
