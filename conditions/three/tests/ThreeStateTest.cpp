/*
 * Checks the five conditions that give each digit one of three states from earlier draws, using a
 * real data manager with eight draws. The fixture points the shared host's draw service at this
 * history and works out the states of any ticket on its own, as the yardstick for the last test.
 * The tests before it use fixed examples: tickets as the next draw, stored draws, the check of
 * drawn numbers, tables, typed text and picks. The last test then sends all 1000 tickets through
 * the filter engine for each class and item and compares the outcome with the fixture's states.
 */
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DLgc.h"
#include "conditions/three/Cnt3DRwl.h"
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"

namespace tritest {
namespace {

// A short three-digit history in the real data manager; the host's draw data forwards to it
// while a test of this file runs.
class History : public ::testing::Test {
protected:
    // The order is part of the expected results. The last two draws, 147 and 026, decide the
    // states of a ticket, and the first has no draw before it. 26 stands for 026.
    static constexpr int kDraws[] = {123, 456, 173, 390, 802, 555, 147, 26};

    static void SetUpTestSuite() {
        history = new ZovOdbcHistory(std::vector<int>(std::begin(kDraws), std::end(kDraws)));
    }
    static void TearDownTestSuite() {
        delete history;
        history = nullptr;
    }
    void SetUp() override { Host().draws.target = &history->Data(); }
    // The host lives on after the suite, so it must be pointed away from the history before
    // TearDownTestSuite deletes it.
    void TearDown() override { Host().draws.target = &Host().simple; }

    // Position 0 is the hundreds digit. Plain division also gives the leading zero of a number
    // below 100: Digit(26, 0) is 0.
    static int Digit(int number, int p) {
        return p == 0 ? number / 100 : p == 1 ? number / 10 % 10 : number % 10;
    }
    // The range test lets callers pass d - 1 and d + 1 without a check of their own. For the
    // digits 0 and 9 that is -1 or 10, which no draw holds, so neighbours do not wrap round.
    static bool Holds(int number, int v) {
        return v >= 0 && v <= 9 && (Digit(number, 0) == v || Digit(number, 1) == v || Digit(number, 2) == v);
    }

    // States of the ticket's positions as the draw after the history, worked out here:
    // 重斜跳 and 复隔中 from the last draws, 升平降 against the last draw; 邻孤传 and 热温冷 from
    // the service's state of each digit value.
    static std::array<int, 3> States(unsigned kind, int ticket) {
        const int n = int(std::size(kDraws));
        const int last = kDraws[n - 1], before = kDraws[n - 2];
        std::array<int, 3> s{};
        for (int p = 0; p < 3; ++p) {
            int d = Digit(ticket, p);
            switch (kind) {
            case 8:
                // The order of the tests matters, since a digit can be both drawn and next to a
                // drawn one. For ticket 410 after 026, 4 has neither 3 nor 5 beside it and gets 2,
                // 1 lies next to 0 and 2 and gets 1, and 0 was drawn and gets 0.
                s[size_t(p)] = Holds(last, d) ? 0 : Holds(last, d - 1) || Holds(last, d + 1) ? 1 : 2;
                break;
            case 2:
                // A digit in both draws counts as 0, because the last draw is looked at first.
                s[size_t(p)] = Holds(last, d) ? 0 : Holds(before, d) ? 1 : 2;
                break;
            case 16:
                // This state depends on the position, unlike the others: the digit is compared
                // with the one drawn in the same place. Ticket 410 against 026 gives 0, 2, 2.
                s[size_t(p)] = d > Digit(last, p) ? 0 : d == Digit(last, p) ? 1 : 2;
                break;
            default:
                // For these kinds the expected state comes from the data manager itself, so the
                // comparison covers what the conditions build on the states, not the states as
                // such. The index n is one past the last stored draw. The call goes to the history
                // directly and leaves the host's stateQueries untouched.
                s[size_t(p)] = history->Data().GetAttributeSkip(kind, unsigned(d), n, nullptr);
            }
        }
        return s;
    }

    static inline ZovOdbcHistory* history = nullptr;
};

TEST_F(History, ValuesAndTextsOfTickets) {
    auto c = Make<CCnt3DCxt>();
    // Shapes as the draw data gives them: 1 (A) three states, 3 (C) one state.
    // After 026: 0, 2, 6 repeat (重); 1, 3, 5, 7 are next to them (斜); 4, 8, 9 jump (跳).
    const struct {
        int ticket;
        std::vector<std::string> texts; // ids 1-6
    } rows[] = {
        {410, {"1", "1", "1", "A", "跳斜重", "111"}}, {135, {"0", "3", "0", "C", "斜斜斜", "030"}},
        {260, {"3", "0", "0", "C", "重重重", "300"}}, {489, {"0", "0", "3", "C", "跳跳跳", "003"}},
        {201, {"2", "1", "0", "B", "重重斜", "210"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ticket);
        Load(r.ticket);
        for (int id = 1; id <= 6; ++id)
            EXPECT_EQ(c->GetValueText(ConditionItemCode(id), -1, 1), r.texts[size_t(id - 1)]) << id;
    }
    Load(201);
    // 2 and 0 repeat and 1 is a neighbour, so the states are 0, 0, 1 and the arrangement 001 has
    // the value 1. The counts 2, 1, 0 make the group 210, and two different states make shape 2.
    EXPECT_EQ(c->GetValue(5, -1), 1);
    EXPECT_EQ(c->GetValue(6, -1), 210);
    EXPECT_EQ(c->GetValue(4, -1), 2);
    EXPECT_EQ(c->GetValue(7, -1), COND_NOT_SERVED);
}

TEST_F(History, StoredDrawsAndTheFirstDraw) {
    auto cxt = Make<CCnt3DCxt>();
    auto spj = Make<CCnt3DSpj>();
    // Draw 2 (173) after 456: 1 跳, 7 斜 (next to 6), 3 斜 (next to 4).
    EXPECT_STREQ(cxt->GetValueText(5, 2, 1), "跳斜斜");
    EXPECT_EQ(cxt->GetValue(3, 2), 1);
    // Asking for a stored draw changes shared state: 173 replaces whatever ticket was loaded, so a
    // test that needs its ticket again must load it again.
    EXPECT_EQ(Host().parseMain.GetNumbers()[1], 7) << "the period's draw stays in the analyser";
    EXPECT_STREQ(cxt->GetValueText(1, 0, 1), "-") << "draw 0 has no earlier draw";
    // Read after the text call above, which may have asked for a state too, so that only the
    // queries from here on are counted.
    int before = Host().draws.stateQueries;
    EXPECT_EQ(cxt->GetValue(1, 0), COND_NO_VALUE);
    EXPECT_EQ(Host().draws.stateQueries, before + 1) << "重斜跳 asks for draw 0 like any draw";
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(spj->GetValue(ConditionItemCode(id), 0), COND_NO_VALUE) << id;
    EXPECT_EQ(Host().draws.stateQueries, before + 1) << "升平降 answers draw 0 without asking";
    // Draw 1 (456) against 123: all rise.
    EXPECT_EQ(spj->GetValue(5, 1), 0);
    // Three rising digits give the states 0, 0, 0, hence the arrangement 0 and the group 300.
    EXPECT_EQ(spj->GetValue(6, 1), 300);
    // DigitState answers for the draw after the history, 026, although draw 0 was the last one
    // asked for: 0 was drawn, 5 lies next to 6, and 9 has no neighbour.
    EXPECT_EQ(cxt->DigitState(0), 0);
    EXPECT_EQ(cxt->DigitState(5), 1);
    EXPECT_EQ(cxt->DigitState(9), 2);
}

// The described check classes a drawn number against the draws before its period.
TEST_F(History, CheckOfStoredDraws) {
    auto c = Make<CCnt3DCxt>();
    // 211 means 跳斜斜. Draw 3, 390 after 173, has the states 0, 2, 1 and must fail.
    ASSERT_EQ(AddTyped(c.get(), 5, "211"), 1);
    c->PrepareCheck(0, 1);
    FilterResult result{};
    const struct {
        int period;
        int correct;
    } rows[] = {{2, 1}, {3, 0}, {0, 0}}; // 173 is 跳斜斜 after 456; draw 0 has no state
    for (const auto& r : rows) {
        SCOPED_TRACE(r.period);
        c->GetValue(1, r.period); // loads the drawn number, as the caller does
        EXPECT_EQ(c->CheckDraw(r.period, &result, TRUE), r.correct);
        if (!r.correct) {
            EXPECT_NE(std::string(result.text).find("[单选排列]"), std::string::npos) << result.text;
        }
    }
    c->EndCheck();
}

TEST_F(History, TablesNamesParsingAndPicks) {
    auto c = Make<CCnt3DCxt>();
    auto lgc = Make<CCnt3DLgc>();
    ValueItem* table = nullptr;
    // Three states in three places make 27 rows, numbered in base 3: 012 is row 5 with the sixth
    // key F, and 111 is row 13. The keys A-Z cover 26 rows, so the last one takes #.
    ASSERT_EQ(c->GetValueTable(5, &table), 27);
    EXPECT_STREQ(table[0].name, "重重重");
    EXPECT_STREQ(table[5].name, "重斜跳");
    EXPECT_EQ(int(table[5].value), 12);
    EXPECT_EQ(table[5].key[0], 'F');
    EXPECT_STREQ(table[13].name, "斜斜斜");
    EXPECT_EQ(int(table[13].value), 111);
    EXPECT_EQ(int(table[26].value), 222);
    EXPECT_EQ(table[26].key[0], '#');
    c->FreeValueTable(&table);
    EXPECT_EQ(TableText(c.get(), 6),
              "300=300 210=210 201=201 120=120 111=111 102=102 030=30 021=21 012=12 003=3");
    EXPECT_EQ(TableText(c.get(), 4), "A=1 B=2 C=3");
    EXPECT_EQ(TableText(c.get(), 1), "0=0 1=1 2=2 3=3");
    EXPECT_EQ(TableText(c.get(), 7), "");
    EXPECT_STREQ(c->GetValueNames(5), "重,斜,跳");
    EXPECT_STREQ(lgc->GetValueNames(5), "邻,孤,传");
    EXPECT_STREQ(c->GetValueNames(6), "0,1,2,3");
    EXPECT_EQ(c->GetValueNames(1), nullptr);

    // A star in item 5 stands for any state, so 0*2 gives three values. In item 6 the three counts
    // must add up to 3, so 2*0 leaves only 210.
    const struct {
        const char* name;
        int id;
        const char* text;
        bool ok;
        std::vector<int> values; // of the parsed list, or the set flags of a count item
    } rows[] = {
        {"1-2 sets counts 1 and 2", 1, "1-2", true, {1, 2}},   {"a count above 3", 2, "4", false, {}},
        {"0*2 is 002, 012, 022", 5, "0*2", true, {2, 12, 22}}, {"跳 is not a digit", 5, "跳跳跳", false, {}},
        {"2*0 keeps only 210", 6, "2*0", true, {210}},         {"111,300", 6, "111,300", true, {111, 300}},
        {"line breaks", 6, "111\r\n300", true, {111, 300}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(AddTyped(c.get(), r.id, r.text), r.ok ? 1 : 0);
        const SubCondition* item = Item(c.get(), r.id);
        std::vector<int> values;
        if (r.id <= 3) {
            // Count items parse into ten flag bytes, one for each count 0-9; a refused text leaves
            // no bytes at all.
            EXPECT_EQ(+item->extraLength, r.ok ? 10u : 0u);
            for (DWORD i = 0; i < item->extraLength; ++i)
                if (item->extra[i])
                    values.push_back(int(i));
        } else if (item->extra) {
            // The arrangement items parse into 32-bit numbers, the first of which is the length of
            // the list. 0*2 gives 3, 2, 12, 22, which takes 4 + 4 * 3 = 16 bytes.
            const int32_t* list = reinterpret_cast<const int32_t*>(item->extra);
            EXPECT_EQ(+item->extraLength, 4u + 4u * uint32_t(list[0]));
            values.assign(list + 1, list + 1 + list[0]);
        }
        EXPECT_EQ(values, r.values);
    }
    CUIntArray shapes = Values({1, 3});
    ASSERT_EQ(c->SetSubValues(4, &shapes, TRUE, 0), 1);
    const SubCondition* shape = Item(c.get(), 4);
    EXPECT_EQ(std::vector<int>(shape->data, shape->data + shape->dataLength), (std::vector<int>{1, 0, 1}));
    CString text;
    // Shapes are described in map order, and here A is byte 0.
    EXPECT_STREQ(*c->Describe(&text, 4), "A,C");
    CUIntArray singles = Values({12, 222});
    ASSERT_EQ(c->SetSubValues(5, &singles, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(c.get(), 5)), "012,222");
    EXPECT_EQ(c->SetSubValues(7, &singles, TRUE, 0), 0);
}

TEST_F(History, ExtractValues) {
    auto c = Make<CCnt3DCxt>();
    std::vector<BYTE> map(1000, 1);
    CDWordArray values;
    // The values come back through the array; the return value is not their number.
    EXPECT_EQ(c->ExtractValues(6, map.data(), 1000, &values, 0, 0), 0);
    std::vector<DWORD> got(values.GetData(), values.GetData() + values.GetSize());
    EXPECT_EQ(got, (std::vector<DWORD>{3, 12, 21, 30, 102, 111, 120, 201, 210, 300}));
    c->ExtractValues(4, map.data(), 1000, &values, 0, 0);
    // The ten groups of the call before must be replaced, not added to.
    EXPECT_EQ(values.GetSize(), 3);
}

// Every ticket 000-999 through each class in the filter engine, one item at a time, against
// the states worked out in the test.
TEST_F(History, EveryTicketAgainstTheWorkedStates) {
    std::vector<std::unique_ptr<CCnt3DThreeState>> classes;
    classes.push_back(Make<CCnt3DCxt>());
    classes.push_back(Make<CCnt3DFgz>());
    classes.push_back(Make<CCnt3DLgc>());
    classes.push_back(Make<CCnt3DRwl>());
    classes.push_back(Make<CCnt3DSpj>());
    // Kept and excluded items are mixed so that both directions of the filter are tested. Item 4
    // has no typed form here and gets its map, in which A and C are set and B is not.
    const struct {
        int id;
        const char* text; // null: the map
        std::vector<BYTE> map;
        bool keep;
    } items[] = {
        {1, "1-2", {}, true},          {2, "0", {}, false},      {3, "3", {}, true},
        {4, nullptr, {1, 0, 1}, true}, {5, "0*2,111", {}, true}, {6, "2*0,111,300", {}, false},
    };
    for (auto& c : classes) {
        SCOPED_TRACE(c->GetMember().interfaceName);
        for (const auto& it : items) {
            SCOPED_TRACE(it.id);
            // Each item runs alone in a condition made by the engine, so a mismatch points to one
            // class and one item. The object c only supplies the type and the kind.
            std::vector<bool> passed = EnginePassed(c->GetMember().fcid, [&](CBaseCondition* made) {
                if (it.text)
                    EXPECT_EQ(AddTyped(made, it.id, it.text, it.keep), 1);
                else
                    AddMap(made, it.id, it.map, it.keep);
            });
            int mismatches = 0;
            for (int t = 0; t < 1000; ++t) {
                std::array<int, 3> s = States(c->GetMember().kind, t);
                int counts[3] = {0, 0, 0};
                for (int v : s)
                    ++counts[v];
                // The number of different states is the shape: three for A, two for B, one for C.
                int distinct = (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0);
                // Ticket 201 of 重斜跳 has the states 0, 0, 1, so single is 1 and group is 210.
                int single = s[0] * 100 + s[1] * 10 + s[2];
                int group = counts[0] * 100 + counts[1] * 10 + counts[2];
                bool hit = false;
                switch (it.id) {
                case 1:
                    hit = counts[0] == 1 || counts[0] == 2;
                    break;
                case 2:
                    hit = counts[1] == 0;
                    break;
                case 3:
                    hit = counts[2] == 3;
                    break;
                case 4:
                    hit = distinct == 3 || distinct == 1;
                    break;
                case 5:
                    // The texts are written out by hand here, so the parser is not used to check
                    // itself: 0*2 covers 2, 12 and 22.
                    hit = single == 2 || single == 12 || single == 22 || single == 111;
                    break;
                case 6:
                    hit = group == 210 || group == 111 || group == 300;
                    break;
                }
                // A kept item passes the tickets it matches, an excluded one the tickets it does
                // not, hence hit == keep. The counter is raised only on a mismatch, and only the
                // first three are printed; the check after the loop still fails for any number of
                // them.
                if (passed[size_t(t)] != (hit == it.keep) && ++mismatches <= 3)
                    ADD_FAILURE() << "ticket " << t << " passed " << passed[size_t(t)];
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

} // namespace
} // namespace tritest
