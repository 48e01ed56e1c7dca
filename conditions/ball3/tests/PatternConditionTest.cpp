/*
 * Checks the pattern condition against a fake draw-data callback that sorts each of a ticket's six
 * numbers by its relation to the draw before. The fixture installs the callback and three draws;
 * StateOf finds one number's state and Answer packs the six states into the form a parameter code
 * asks for. The tests compare single values, texts, tables and typed items with hand-worked
 * results, then hold a prepared run against StateOf over all red combinations. The callback reads
 * the fixture's history, so TearDown removes it before that vector goes away.
 */
#include "conditions/ball2/tests/Ball2TestSupport.h"
#include "conditions/ball3/CntSS3PTGCXT.h"
#include "conditions/ball3/CntSS3PTGSPJ.h"

using namespace ball2test;

namespace {

// A draw-data classification for the tests: 重 when the ball was in the draw before, 斜 when a
// neighbour was, else 跳; answered in the forms the data manager speaks.
int StateOf(int v, const std::vector<Ticket>& history, int index) {
    // The upper bound is inclusive: index equal to the history size means the coming ticket,
    // judged against the last draw. Draw 0 has no predecessor and gives -1.
    if (index < 1 || index > int(history.size()))
        return -1;
    const Ticket& before = history[size_t(index - 1)];
    bool same = false, near = false;
    // Both flags may end up set: against 1 2 3 4 5 6, number 3 is drawn and also beside 2 and 4.
    // The return below tests same first, so a repeat outranks a neighbour.
    for (int b : before)
        same |= b == v, near |= std::abs(b - v) == 1;
    return same ? 0 : near ? 1 : 2;
}

// Turns the states into the answer for one parameter code: the state at a position, the count of
// one state, the pattern number, the three counts as one number, or the states as one number.
// Other codes give -1.
int Answer(unsigned param, const int* states, int n) {
    int counts[3] = {0, 0, 0}, single = 0;
    for (int p = 0; p < n; ++p) {
        // One number without a state voids the whole answer, which is how draw 0 ends up without
        // any value.
        if (states[p] < 0)
            return -1;
        ++counts[states[p]];
        // The first position becomes the highest decimal digit, so leading zeros vanish: states 0
        // 2 2 2 2 2 give 22222.
        single = single * 10 + states[p];
    }
    if (param >= 0xFFFF0001 && param <= 0xFFFF0008)
        return states[param - 0xFFFF0001];
    if (param >= 0xFFFF0010 && param <= 0xFFFF0012)
        return counts[param - 0xFFFF0010];
    // Numbers the pattern by how many different states occur: three kinds give 1, two give 2, a
    // single kind gives 3.
    if (param == 0xFFFF1000)
        return 4 - ((counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0));
    if (param == 0xFFFF0200)
        return single;
    // Counts of 1, 3 and 2 become 132. Six balls keep each count to one digit, so the digits can't
    // run into each other.
    return param == 0xFFFF0100 ? counts[0] * 100 + counts[1] * 10 + counts[2] : -1;
}

class Patterns : public ::testing::Test {
protected:
    void SetUp() override {
        history = {{1, 2, 3, 4, 5, 6}, {3, 8, 15, 20, 27, 31}, {2, 9, 14, 20, 25, 33}};
        Host().draws.Set(history);
        Host().draws.m_attributeSkip = [this](unsigned code, unsigned param, int index,
                                              const uint8_t* numbers) {
            // Answers a single attribute, selected by the low byte of the code; the high bit tells
            // a ticket from a stored draw.
            if ((code & 0xFF) != 8)
                return -1;
            int states[6];
            const Ticket* drawn =
                index >= 0 && index < int(history.size()) ? &history[size_t(index)] : nullptr;
            for (int p = 0; p < 6; ++p) {
                // With the high bit set the numbers come from the caller; otherwise they come from
                // the draw at index, and an index outside the history leaves -1 in each position.
                const int v = (code & 0x80000000u) ? numbers[p] : drawn ? (*drawn)[size_t(p)] : -1;
                states[p] = v < 0 ? -1 : StateOf(v, history, index);
            }
            return Answer(param, states, 6);
        };
    }
    void TearDown() override {
        Host().draws.m_attributeSkip = nullptr;
        Host().draws.Set({});
    }
    std::vector<Ticket> history;
};

} // namespace

TEST_F(Patterns, ValuesTextsAndTables) {
    auto c = Make<CCntSS3PTGCXT>();
    // Against the last draw 02 09 14 20 25 33: 03 斜, 08 斜, 15 斜, 20 重, 27 跳, 31 跳.
    Load({3, 8, 15, 20, 27, 31});
    c->RefreshDrawCount();
    struct Case {
        int id, value;
        const char* text;
    };
    // The states are 1 1 1 0 2 2: one 重, three 斜 and two 跳 for ids 1 to 3. All three kinds occur,
    // so id 4 is pattern 1, shown as A.
    const Case cases[] = {{1, 1, "1"},    {2, 3, "3"}, {3, 2, "2"}, {4, 1, "A"}, {5, 111022, "斜斜斜重跳跳"},
                          {6, 132, "132"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(c->GetValue(ConditionItemCode(k.id), -1), k.value);
        EXPECT_STREQ(c->GetValueText(ConditionItemCode(k.id), -1, 0), k.text);
    }
    // Draw 1 against draw 0: 03 重, 08 跳, 15 跳, 20 跳, 27 跳, 31 跳: the leading state 0 keeps
    // its word.
    EXPECT_EQ(c->GetValue(ConditionItemCode(5), 1), 22222);
    EXPECT_STREQ(c->GetValueText(ConditionItemCode(5), 1, 0), "重跳跳跳跳跳");
    // Two different results are told apart here: 900000000 for a served item whose draw can't be
    // classified, and 900000001 below for an id the condition doesn't serve.
    EXPECT_EQ(c->GetValue(ConditionItemCode(1), 0), 900000000) << "draw 0 has no draw before it";
    EXPECT_STREQ(c->GetValueText(ConditionItemCode(1), 0, 0), "-");
    EXPECT_EQ(c->GetValue(ConditionItemCode(7), -1), 900000001);
    EXPECT_STREQ(c->GetValueNames(ConditionItemCode(5)), "重,斜,跳");
    EXPECT_EQ(c->GetValueNames(ConditionItemCode(4)), nullptr);
    struct Table {
        int id, rows;
    };
    // Row counts follow from six balls and three states: counts 0 to 6 make 7 rows, three patterns
    // 3, state strings 3^6 = 729, and count triples with sum 6 make 28. Id 7 has no table, so rows
    // stays null.
    for (const Table& t : {Table{1, 7}, Table{4, 3}, Table{5, 729}, Table{6, 28}, Table{7, 0}}) {
        ValueItem* rows = nullptr;
        EXPECT_EQ(c->GetValueTable(ConditionItemCode(t.id), &rows), t.rows) << t.id;
        if (t.id == 6) {
            EXPECT_STREQ(rows[0].name, "600");
            EXPECT_STREQ(rows[1].name, "510");
            EXPECT_STREQ(rows[27].name, "006");
            // Rows 9, 10 and 27 are keyed by the characters "0" + row: '9', ':' and 'K'.
            for (int r : {0, 9, 10, 27}) {
                const char key[2] = {char('0' + r), 0};
                EXPECT_STREQ(rows[r].shortName, key) << r;
                EXPECT_EQ(rows[r].key[0], key[0]) << r;
            }
        }
        if (t.id == 5) {
            // The row index is the state string read in base 3: 5 is 000012, four 重, then 斜, then
            // 跳.
            EXPECT_STREQ(rows[5].name, "重重重重斜跳");
        }
        if (rows)
            c->FreeValueTable(&rows);
    }
}

TEST_F(Patterns, TypedItems) {
    auto c = Make<CCntSS3PTGCXT>();
    BYTE* extra = nullptr;
    CString error;
    // Each * stands for any of three states, so two of them expand to nine strings. The result is
    // a 4-byte count followed by nine 4-byte values, 40 bytes, starting with 012000 stored as
    // 12000.
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(5), "0120**", &extra, &error), 4 + 4 * 9);
    uint32_t values[10] = {};
    std::memcpy(values, extra, 40);
    EXPECT_EQ(values[0], 9u);
    EXPECT_EQ(values[1], 12000u);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(5), "012", &extra, &error), -1);
    EXPECT_EQ(std::string(error.GetString()), "您输入的排列位数必须为6位！");
    // The three counts must add up to 6, so *33 can only be 033, giving two values in total. The
    // sum is compared because the test doesn't depend on their order.
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(6), "240,*33", &extra, &error), 4 + 4 * 2);
    std::memcpy(values, extra, 12);
    EXPECT_EQ(values[1] + values[2], 240u + 33u);
    ZovFree(extra);
    // 2 + 5 + 0 is 7, more than six balls can give.
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(6), "250", &extra, &error), -1);
    // Ten flag bytes indexed by count: 0, 1, 2 and 5 are set, 3 and 4 stay clear.
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(1), "0-2,5", &extra, &error), 10);
    EXPECT_EQ(extra[0] + extra[1] + extra[2] + extra[5], 4);
    EXPECT_EQ(extra[3] + extra[4], 0);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(1), "7", &extra, &error), -1);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(7), "1", &extra, &error), -1);
    CUIntArray picked;
    picked.Add(1);
    picked.Add(3);
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(4), &picked, TRUE, 0), 1);
    CString out;
    c->FormatSubText(&out, &c->GetHeader()->items[0]);
    EXPECT_EQ(std::string(out.GetString()), "A,C");
}

// The prepared run (states asked once per number) against the service asked per ticket and
// against the classification itself, over every red combination.
TEST_F(Patterns, PreparedRunMatchesTheServiceOverAllCombinations) {
    auto c = Make<CCntSS3PTGCXT>();
    AddTyped(c.get(), 1, "0-1");
    AddTyped(c.get(), 3, "1-4");
    AddTyped(c.get(), 6, "132,123,222,033,114");
    ASSERT_NE(c->PrepareFilter(), 0);
    long kept = 0, mismatches = 0;
    BYTE n[16] = {};
    ForEachCombination([&](const Ticket& t) {
        for (size_t i = 0; i < 6; ++i)
            n[i] = BYTE(t[i]);
        Host().parseMain.SetNumber(n);
        const bool pass = c->TestTicket() == 1;
        int counts[3] = {0, 0, 0};
        // Index 3 is one past the last stored draw, so each ticket is classified against draw 2.
        for (int v : t)
            ++counts[StateOf(v, history, 3)];
        const int triple = counts[0] * 100 + counts[1] * 10 + counts[2];
        // A ticket must satisfy all three items. The listed triple 222 therefore still fails,
        // because its two 重 exceed the 0-1 allowed by id 1.
        const bool expected =
            counts[0] <= 1 && counts[2] >= 1 && counts[2] <= 4 &&
            (triple == 132 || triple == 123 || triple == 222 || triple == 33 || triple == 114);
        mismatches += pass != expected;
        kept += pass;
    });
    c->EndFilter();
    EXPECT_EQ(mismatches, 0);
    // Without this, a run that rejects everything could agree with an expectation that does the
    // same.
    EXPECT_GT(kept, 0);
    // Outside a run every item asks the service with the ticket.
    Load({3, 8, 15, 20, 27, 31});
    c->RefreshDrawCount();
    // The third item holds the triples; this ticket's 132 is among them.
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[2]), 1);
}
