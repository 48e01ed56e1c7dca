/*
 * Checks the distance condition, which compares each digit of a ticket with an earlier draw and
 * works from the absolute differences. UseDraws fills the shared host with history first; a
 * position in it is measured against the draw before, while a loaded ticket is measured against
 * the latest draw. The tests take values for known draws, run small sets of items against one
 * ticket, look at stored records and descriptions, and finally compare whole ticket sets with
 * rules computed from the digits.
 */
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/tests/FiveTestSupport.h"
#include <algorithm>

namespace fivetest {
namespace {

struct Distance : ::testing::Test {
    // Draws and N sit in the host that the tests share; both are reset here, also when an ASSERT
    // ends a test early.
    void TearDown() override {
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

void AddRecord(CBaseCondition* c, int id, const void* record, size_t size) {
    AddRecordItem(c, id, record, size);
}
// position counts from 0, and each distance is itself the index into flags. The text field stays
// empty.
DistanceBitRecord Bit(int position, std::initializer_list<int> distances) {
    DistanceBitRecord r{};
    r.enabled = r.keep = 1;
    r.position = position;
    for (int d : distances)
        r.flags[d] = 1;
    return r;
}
DistanceAnyRecord Any(std::initializer_list<int> distances, std::initializer_list<int> counts, bool once) {
    DistanceAnyRecord r{};
    r.enabled = r.keep = 1;
    r.countOnce = once ? 1 : 0;
    for (int d : distances)
        r.flags[d] = 1;
    for (int c : counts)
        r.countFlags[c] = 1;
    return r;
}

TEST_F(Distance, ValuesOfATicketAfterADraw) {
    UseDraws(DrawsOf({18479, 38015}, 5), 5);
    auto c = Make<CCntP5Distance>();
    struct Case {
        int id, value;
        const char* text;
    };
    // 38015 against 18479 differs by 2 0 4 6 4: largest 6, smallest 0, sum 16 with tail 6. Ids 2
    // to 6 read single positions. 0x103 compares the digit-sum tails, 17 and 29 giving |7 - 9| =
    // 2, and 0x104 the spans, both 8, giving 0.
    const Case cases[] = {{2, 2, "2"},       {3, 0, "0"},      {4, 4, "4"},
                          {6, 4, "4"},       {0x101, 6, "6"},  {0x102, 0, "0"},
                          {0x103, 2, "2"},   {0x104, 0, "0"},  {0x201, 20464, "20464"},
                          {0x303, 16, "16"}, {0x406, 6, "6"},  {0x301, 0, "偶"},
                          {0x402, 1, "大"},  {0x403, 0, "合"}, {0x404, 0, "0"},
                          {0x405, 1, "中"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(c->GetValue(ConditionItemCode(k.id), 1), k.value);
        EXPECT_STREQ(c->GetValueText(ConditionItemCode(k.id), 1, 0), k.text);
    }
    // The first draw has none before it to be measured against.
    EXPECT_EQ(c->GetValue(0x101, 0), COND_NO_VALUE);
    EXPECT_STREQ(c->GetValueText(0x201, 0, 0), "-");
    EXPECT_EQ(c->GetValue(1, 1), -1);
    EXPECT_STREQ(c->GetValueText(0x202, 1, 0), "-") << "the buffer as it was";
    Load(18479, 5);
    EXPECT_EQ(c->GetValue(0x201, -1), 20464) << "the held number against the latest draw 38015";
    // Sums of five distances run from 0 to 45, hence 46 rows, and those of two from 0 to 18, hence
    // 19.
    EXPECT_EQ(TableKeys(c.get(), 0x303).size(), 46u);
    Host().SetN(2);
    EXPECT_EQ(TableKeys(c.get(), 0x303).size(), 19u);
    EXPECT_EQ(TableText(c.get(), 0x405), "大=2 中=1 小=0");
    EXPECT_STREQ(c->GetValueNames(0x405), "小,中,大");
    EXPECT_EQ(c->GetValueNames(0x201), nullptr);
}

TEST_F(Distance, ItemsOnTicket38015After18479) {
    UseDraws(DrawsOf({18479}, 5), 5);
    struct Case {
        std::function<void(CBaseCondition*)> setup;
        bool hit;
    };
    const Case cases[] = {
        {[](CBaseCondition* c) { AddTyped(c, 0x101, "6"); }, true},
        {[](CBaseCondition* c) { AddTyped(c, 0x102, "1-9"); }, false},
        {[](CBaseCondition* c) { AddTyped(c, 0x201, "2****"); }, true},
        {[](CBaseCondition* c) { AddTyped(c, 0x201, "*****"); }, true},
        {[](CBaseCondition* c) { AddTyped(c, 0x201, "20465,3****"); }, false},
        {[](CBaseCondition* c) {
             // Distance 4 occurs in two positions, so the count is 2 and the item hits.
             auto r = Any({4}, {2}, false);
             AddRecord(c, 0x202, &r, sizeof r);
         },
         true},
        {[](CBaseCondition* c) {
             // With countOnce the two 4s count as one, and 1 is not the wanted 2.
             auto r = Any({4}, {2}, true);
             AddRecord(c, 0x202, &r, sizeof r);
         },
         false},
        {[](CBaseCondition* c) {
             auto a = Bit(0, {2}), b = Bit(2, {4});
             AddRecord(c, 1, &a, sizeof a);
             AddRecord(c, 1, &b, sizeof b);
         },
         true},
        {[](CBaseCondition* c) {
             // Each per-position item against its own record, also after another item.
             AddTyped(c, 0x101, "0-9");
             auto a = Bit(0, {2}), b = Bit(2, {5});
             AddRecord(c, 1, &a, sizeof a);
             AddRecord(c, 1, &b, sizeof b);
         },
         false},
        {[](CBaseCondition* c) {
             // The tail of sum 16 is 6, which falls in the middle class, the second of the three
             // flags.
             AddMap(c, 0x405, {0, 1, 0});
         },
         true},
        {[](CBaseCondition* c) { AddTyped(c, 0x303, "16"); }, true},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        auto c = Make<CCntP5Distance>();
        cases[i].setup(c.get());
        auto passed = Passed(c.get(), 5);
        EXPECT_EQ(passed[38015], cases[i].hit);
    }
    auto c = Make<CCntP5Distance>();
    EXPECT_EQ(AddTyped(c.get(), 0x201, "2***"), 0) << "groups of N";
    CString error;
    BYTE* extra = nullptr;
    EXPECT_EQ(c->ParseSubText(0x201, "2***", &extra, &error), -1);
    EXPECT_STREQ(error, "您输入的排列格式不正确！");
}

TEST_F(Distance, PicksAndDescriptions) {
    auto c = Make<CCntP5Distance>();
    CUIntArray picks = Values({0, 9});
    // Id 4 names the third position, but the pick is stored as a per-position item with id 1 and
    // position 2.
    ASSERT_EQ(c->SetSubValues(4, &picks, TRUE, 0), 1);
    const SubCondition* item = &c->GetHeader()->items[0];
    EXPECT_EQ(item->id, 1);
    ASSERT_EQ(item->dataLength, 80u);
    DistanceBitRecord r;
    std::memcpy(&r, item->data, sizeof r);
    EXPECT_EQ(r.position, 2);
    EXPECT_TRUE(r.flags[0] && r.flags[9] && !r.flags[1]);
    EXPECT_STREQ(r.text, "0 9");
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "第3位距离：0 9");
    auto any = Any({0, 1}, {2}, true);
    // Any() leaves both texts empty, so they are filled in to match the flags before the record is
    // described.
    std::snprintf(any.text, sizeof any.text, "0,1");
    std::snprintf(any.countText, sizeof any.countText, "2");
    AddRecord(c.get(), 0x202, &any, sizeof any);
    EXPECT_STREQ(*c->Describe(&text, 0x202), "0,1出2个(重复个数算1个)");
    CUIntArray empty;
    EXPECT_EQ(c->SetSubValues(0x101, &empty, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2);
    picks = Values({1, 3});
    ASSERT_EQ(c->SetSubValues(0x201, &picks, TRUE, 0), 1);
    // The picks 1 and 3 are padded to five places, one distance per position.
    EXPECT_STREQ(reinterpret_cast<const char*>(c->GetHeader()->items[2].data), "00001,00003");
}

// Items against their definitions over the whole set, after the last published draw.
TEST_F(Distance, WholeSetAfterThePublishedHistory) {
    auto draws = PublishedPl5();
    if (draws.empty())
        draws = DrawsOf({18479, 38015}, 5);
    UseDraws(draws, 5);
    const auto p = draws.back();
    auto measure = [&](const std::array<BYTE, 8>& x, int d[5]) {
        int s = 0;
        for (int i = 0; i < 5; ++i)
            s += d[i] = std::abs(int(x[size_t(i)]) - int(p[size_t(i)]));
        return s;
    };
    ExpectPasses(
        CCntP5Distance::FCID, 5,
        [](CBaseCondition* c) {
            AddTyped(c, 0x101, "3-8");
            AddTyped(c, 0x303, "10-30");
            // The second flag keeps even sum tails, which the rule below tests as (s % 10) % 2 ==
            // 0.
            AddMap(c, 0x401, {0, 1});
            auto a = Bit(1, {0, 1, 2, 3, 4});
            AddRecord(c, 1, &a, sizeof a);
            auto any = Any({0, 1}, {0, 1}, false);
            AddRecord(c, 0x202, &any, sizeof any);
        },
        [&](const std::array<BYTE, 8>& x) {
            int d[5];
            const int s = measure(x, d);
            const int mx = *std::max_element(d, d + 5);
            // Counts the positions with distance 0 or 1, the flags of the Any record; its allowed
            // counts 0 and 1 become near <= 1.
            const int near = int(std::count_if(d, d + 5, [](int v) { return v <= 1; }));
            return mx >= 3 && mx <= 8 && s >= 10 && s <= 30 && (s % 10) % 2 == 0 && d[1] <= 4 && near <= 1;
        });
    ExpectPasses(
        CCntP5Distance::FCID, 5,
        [](CBaseCondition* c) {
            AddTyped(c, 0x103, "0-4");
            // keep is false here, so 0-2 turns into the rule that the span distance is above 2.
            AddTyped(c, 0x104, "0-2", false);
            // The group ***** accepts any ticket, so this item must not change the result.
            AddTyped(c, 0x201, "*****,1****");
        },
        [&](const std::array<BYTE, 8>& x) {
            int xs = 0, ps = 0;
            for (int i = 0; i < 5; ++i) {
                xs += x[size_t(i)];
                ps += p[size_t(i)];
            }
            const int xSpan =
                *std::max_element(x.begin(), x.begin() + 5) - *std::min_element(x.begin(), x.begin() + 5);
            const int pSpan =
                *std::max_element(p.begin(), p.begin() + 5) - *std::min_element(p.begin(), p.begin() + 5);
            // Tails are compared without wrapping: 9 and 0 are 9 apart, not 1.
            return std::abs(xs % 10 - ps % 10) <= 4 && std::abs(xSpan - pSpan) > 2;
        });
}

} // namespace
} // namespace fivetest
