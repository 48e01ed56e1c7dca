#include "conditions/ball3/CntSS3PTGSkip.h"
#include "conditions/ball3/CntSS3PTSSkip.h"
#include "conditions/ball3/tests/Ball3TestSupport.h"

using namespace ball2test;

namespace {

// Group-selection omission from the definitions: draws since the number was last drawn (the
// whole history when never), for the draw at index (or a ticket as the coming draw).
int Omission(int v, const std::vector<Ticket>& history, int before) {
    for (int i = before - 1; i >= 0; --i)
        if (std::find(history[size_t(i)].begin(), history[size_t(i)].end(), v) != history[size_t(i)].end())
            return before - 1 - i;
    return before;
}

class Skips : public ::testing::Test {
protected:
    void SetUp() override {
        history = {{1, 2, 3, 4, 5, 6}, {3, 8, 15, 20, 27, 31}, {2, 9, 14, 20, 25, 33}};
        Host().draws.Set(history);
        Host().draws.m_drawAttribute = [this](unsigned code, int param, int index, const uint8_t* numbers) {
            if ((code & 0xFF) != 16 || param < 1 || param > 10)
                return -1;
            const bool ticket = (code & 0x80000000u) != 0;
            if (!ticket && (index < 0 || index >= int(history.size())))
                return -1;
            const int before = ticket ? int(history.size()) : index;
            int values[6], sum = 0;
            for (size_t p = 0; p < 6; ++p) {
                const int v = ticket ? numbers[p] : history[size_t(index)][p];
                values[p] = Omission(v, history, before);
                sum += values[p];
            }
            return param <= 6 ? values[param - 1] : param <= 8 ? 0 : sum;
        };
    }
    void TearDown() override {
        Host().draws.m_drawAttribute = nullptr;
        Host().draws.Set({});
    }
    std::vector<Ticket> history;
};

} // namespace

TEST_F(Skips, ValuesTextsAndUnservedIds) {
    auto c = Make<CCntSS3PTGSkip>();
    // The ticket against the three draws: 03 has been out 1 draw, 08 1, 15 1, 20 0, 27 1, 31 1;
    // the last draw's own values (against draws 0 and 1): 02 1, 09 2, 14 2, 20 0, 25 2, 33 2.
    Load({3, 8, 15, 20, 27, 31});
    c->RefreshDrawCount();
    struct Case {
        int id, value;
        const char* text;
    };
    const Case cases[] = {
        {0x008, 1, "1"},  {0x007, 1, "1"},  {0x001, 1, "奇"}, {0x002, 0, "小"}, {0x003, 1, "质"},
        {0x004, 1, "1"},  {0x005, 0, "小"}, {0x006, 0, "0"},  {0x308, 0, "0"},  {0x803, 5, "5"},
        {0x801, 1, "奇"}, {0x802, 2, "2"},  {0x907, 5, "5"},  {0x906, 4, "4"},  {0x902, 1, "大"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(c->GetValue(ConditionItemCode(k.id), -1), k.value);
        EXPECT_STREQ(c->GetValueText(ConditionItemCode(k.id), -1, 0), k.text);
    }
    // Position 7 does not exist for six balls, nor page 10: no value, and the item misses.
    for (int id : {0x601, 0x701, 0xA01, 0x804, 0x908}) {
        EXPECT_EQ(c->GetValue(ConditionItemCode(id), -1), 900000001) << id;
        SubCondition item{};
        item.id = WORD(id);
        EXPECT_EQ(c->TestSub(&item), 0) << id;
    }
    EXPECT_STREQ(c->GetValueNames(ConditionItemCode(0x101)), "偶,奇");
    EXPECT_STREQ(c->GetValueNames(ConditionItemCode(0x905)), "小,中,大");
    BYTE* extra = nullptr;
    CString error;
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(0x108), "0-5,12", &extra, &error), 4 + 4 * 7);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(0x108), "70000", &extra, &error), -1);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(0x106), "0-2", &extra, &error), 10);
    ZovFree(extra);
    // The single-selection condition serves every position of the lottery.
    auto single = Make<CCntSS3PTSSkip>();
    CUIntArray picked;
    picked.Add(7);
    picked.Add(8);
    picked.Add(9);
    EXPECT_EQ(single->SetSubValues(ConditionItemCode(0x505), &picked, TRUE, 0), 1);
}

// Every row kind on positions and sums, over all red combinations: the run's tables against the
// service's own classification.
TEST_F(Skips, PreparedRunMatchesTheDefinitionsOverAllCombinations) {
    auto c = Make<CCntSS3PTGSkip>();
    auto pick = [&](int id, std::vector<UINT> values) {
        CUIntArray list;
        for (UINT v : values)
            list.Add(v);
        ASSERT_EQ(c->SetSubValues(ConditionItemCode(id), &list, TRUE, 0), 1) << id;
    };
    pick(0x008, {0, 1, 2, 3});
    pick(0x105, {0, 1});
    pick(0x206, {0, 1, 2});
    pick(0x301, {1});
    pick(0x803, {3, 4, 5, 6, 7, 8, 9, 10});
    pick(0x904, {0, 2});
    ASSERT_NE(c->PrepareFilter(), 0);
    long mismatches = 0, kept = 0;
    BYTE n[16] = {};
    const int last = Omission(history[2][2], history, 2) % 10; // previous value at position 3
    ForEachCombination([&](const Ticket& t) {
        for (size_t i = 0; i < 6; ++i)
            n[i] = BYTE(t[i]);
        Host().parseMain.SetNumber(n);
        int v[6], s = 0;
        for (size_t p = 0; p < 6; ++p)
            s += v[p] = Omission(t[p], history, 3);
        const int t2 = v[1] % 10, t3 = v[2] % 10, t4 = v[3] % 10;
        const bool expected = v[0] <= 3 && t2 <= 6 && std::abs(t3 - last) <= 2 && (t4 & 1) == 1 && s >= 3 &&
                              s <= 10 && (s % 10) % 3 != 1;
        const bool pass = c->TestTicket() == 1;
        mismatches += pass != expected;
        kept += pass;
    });
    c->EndFilter();
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(kept, 0);
}
