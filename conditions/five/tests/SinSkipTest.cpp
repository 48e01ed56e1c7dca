/*
 * Checks a condition on omissions, the number of draws since a digit last stood at its position,
 * together with its dialog. Omissions recomputes these numbers by plain search and also answers
 * the host's attribute requests, so the condition and the expected values rest on the same draws.
 * The tests compare values and texts draw by draw, then whole sets of tickets, then stored
 * records, typed text and the dialog's round trip. Use must run before a condition is built or
 * asked, as it sets the number count, the draws and the callback together.
 */
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5SinSkipDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"
#include <algorithm>

namespace fivetest {
namespace {

// The draw data's omissions as this test defines them: for a digit at a position, the draws
// before index since it last stood there (index itself when never).
struct Omissions {
    std::vector<std::array<BYTE, 8>> draws;
    int n = 5;
    int Of(int p, int digit, int index) const {
        // Searches backwards from the draw before index. For position 0, digit 1 and index 4, draw
        // 3 starts with 2 and draw 2 with 1, so the result is 4 - 1 - 2 = 1. At index 0 the loop
        // does not run and the result is 0.
        for (int j = index - 1; j >= 0; --j)
            if (draws[size_t(j)][size_t(p)] == digit)
                return index - 1 - j;
        return index;
    }
    void Install() {
        // The callback holds this object's address and reads draws and n at each call, so a test
        // may replace the draws without installing it again, but it must be removed before the
        // object goes away.
        Host().draws.m_drawAttribute = [this](unsigned code, int param, int index, const uint8_t* numbers) {
            if ((code & 0x7FFFFFFF) != 1)
                return -1;
            // The top bit of the code asks about a ticket: its digits come from numbers, and it is
            // counted as the draw following the last one. Without the bit, index selects a stored
            // draw.
            const bool ticket = code & 0x80000000u;
            const int at = ticket ? int(draws.size()) : index;
            auto value = [&](int p) {
                // Positions beyond the number count give 0, so they add nothing when asked for.
                if (p >= n)
                    return 0;
                const int digit = ticket ? numbers[p] : draws[size_t(at)][size_t(p)];
                return Of(p, digit, at);
            };
            if (param >= 1 && param <= 8)
                return value(param - 1);
            int sum = 0;
            for (int p = 0; p < n; ++p)
                sum += value(p);
            // Parameters 1 to 8 are positions, 9 is the sum of the omissions and 10 the last digit
            // of that sum; other parameters give -1.
            return param == 9 ? sum : param == 10 ? sum % 10 : -1;
        };
    }
};

struct SinSkip : ::testing::Test {
    void SetUp() override {
        om.draws = DrawsOf({12345, 67890, 13579, 24680, 11223, 98765, 55555, 10293, 84756, 30303}, 5);
    }
    void TearDown() override {
        // The callback points into the fixture, so it is taken off the host here, while the
        // fixture still exists.
        Host().draws.m_drawAttribute = nullptr;
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
    void Use(int n) {
        Host().SetN(n);
        // The callback adds up om.n positions, so this count has to agree with the host's. With
        // two positions the five-digit draws stay as they are and their first two digits are used.
        om.n = n;
        UseDraws(om.draws, n);
        om.Install();
    }
    Omissions om;
};

// The high byte is the position counted from zero and the low byte the item: Id(2, 8) is 0x108.
// High bytes 8, 9 and 0xA belong to the sum, the sum's last digit and the arrangement of tails.
int Id(int p, int k) {
    return ((p - 1) << 8) | k;
}
bool Prime(int t) {
    // 1 is counted with the primes here, while 0 is not.
    return t == 1 || t == 2 || t == 3 || t == 5 || t == 7;
}
int Zone(int t) {
    // Tails 0 to 2 are small, 3 to 6 middle and 7 to 9 big.
    return t <= 2 ? 0 : t <= 6 ? 1 : 2;
}

TEST_F(SinSkip, ValuesOfTheDrawsAndTheirTexts) {
    Use(5);
    auto c = Make<CCntP5SinSkip>();
    auto value = [&](int id, int period) {
        return c->GetValue(MakeConditionItemCode(CCntP5SinSkip::FCID, WORD(id)), period);
    };
    auto text = [&](int id, int period) {
        return std::string(c->GetValueText(MakeConditionItemCode(CCntP5SinSkip::FCID, WORD(id)), period, 0));
    };
    // Mismatches are added up and reported once, instead of one failure for each of the many
    // comparisons.
    int wrong = 0;
    for (int period = 0; period < int(om.draws.size()); ++period) {
        // prev and prevSum stay zero for the first draw, matching the rule that it is compared
        // with 0.
        int o[5], sum = 0, prev[5] = {}, prevSum = 0;
        for (int p = 0; p < 5; ++p) {
            o[p] = om.Of(p, om.draws[size_t(period)][size_t(p)], period);
            sum += o[p];
            if (period > 0)
                prev[p] = om.Of(p, om.draws[size_t(period - 1)][size_t(p)], period - 1), prevSum += prev[p];
        }
        for (int p = 1; p <= 5; ++p) {
            // Items 1 to 5 and 7 look at the tail, the omission modulo 10, and item 6 at its
            // distance from the previous draw's tail at that position. Only item 8 uses the full
            // omission.
            const int v = o[p - 1], t = v % 10;
            wrong += value(Id(p, 1), period) != t % 2;
            wrong += value(Id(p, 2), period) != (t >= 5);
            wrong += value(Id(p, 3), period) != Prime(t);
            wrong += value(Id(p, 4), period) != t % 3;
            wrong += value(Id(p, 5), period) != Zone(t);
            wrong += value(Id(p, 6), period) != std::abs(t - prev[p - 1] % 10);
            wrong += value(Id(p, 7), period) != t;
            wrong += value(Id(p, 8), period) != v;
            wrong += text(Id(p, 8), period) != std::to_string(v);
            wrong += text(Id(p, 1), period) != (t % 2 ? "奇" : "偶");
            wrong += text(Id(p, 5), period) != (const char* const[]){"小", "中", "大"}[Zone(t)];
        }
        wrong += value(0x801, period) != sum % 2;
        wrong += value(0x802, period) != sum % 3;
        wrong += value(0x803, period) != sum;
        wrong += value(0x903, period) != Prime(sum % 10);
        wrong += value(0x906, period) != std::abs(sum % 10 - prevSum % 10);
        wrong += value(0x907, period) != sum % 10;
        int tails[5], ordered = 0, sorted = 0;
        std::string ot, st;
        // The value is a decimal number and loses leading zeros, while the text keeps all five:
        // tails 0 0 3 1 2 give 312 and "00312".
        for (int p = 0; p < 5; ++p)
            tails[p] = o[p] % 10, ordered = ordered * 10 + tails[p], ot += char('0' + tails[p]);
        // Sorting comes after the ordered value is built, since it overwrites the tails in place.
        std::sort(tails, tails + 5);
        for (int p = 0; p < 5; ++p)
            sorted = sorted * 10 + tails[p], st += char('0' + tails[p]);
        wrong += value(0xA01, period) != ordered;
        wrong += value(0xA02, period) != sorted;
        wrong += text(0xA01, period) != ot;
        wrong += text(0xA02, period) != st;
    }
    EXPECT_EQ(wrong, 0);
    // The record item 0xA03 and an id outside the known groups both have no single value.
    EXPECT_EQ(value(0xA03, 3), -1);
    EXPECT_EQ(value(0xB01, 3), -1);
    EXPECT_EQ(value(Id(1, 6), 0), om.Of(0, 1, 0) % 10) << "period 0 compares with 0";

    ValueItem* table = nullptr;
    EXPECT_EQ(c->GetValueTable(MakeConditionItemCode(CCntP5SinSkip::FCID, WORD(Id(3, 5))), &table), 3);
    ASSERT_NE(table, nullptr);
    // The zone table starts with the big class, so its rows run against the order of the values.
    EXPECT_EQ(table[0].value, 2);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(MakeConditionItemCode(CCntP5SinSkip::FCID, 0x906), &table), 10);
    c->FreeValueTable(&table);
    // A sum of omissions has no fixed upper bound, and the call reports zero rows for it.
    EXPECT_EQ(c->GetValueTable(MakeConditionItemCode(CCntP5SinSkip::FCID, 0x803), &table), 0);
    for (int id : {0x802, 0x904, 0x906, 0x907, Id(2, 4), Id(2, 7)})
        EXPECT_GT(UnkeyedRows(c.get(), id), 0) << "remainder and digit rows have no key letters: " << id;
    EXPECT_STREQ(c->GetValueNames(MakeConditionItemCode(CCntP5SinSkip::FCID, 0x902)), "小,大");
    EXPECT_EQ(c->GetValueNames(MakeConditionItemCode(CCntP5SinSkip::FCID, 0x904)), nullptr);
}

// Every ticket of N = 5 and 2 against the omissions after the last draw, alone and through the
// engine.
TEST_F(SinSkip, EveryTicketAgainstTheOmissions) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Use(n);
        // A ticket is treated as the draw after the last one, so its omissions are counted from
        // draws.size(), but those of the last draw itself from one index earlier.
        const int last = int(om.draws.size());
        int prev[5] = {}, prevSum = 0;
        for (int p = 0; p < n; ++p)
            prev[p] = om.Of(p, om.draws[size_t(last - 1)][size_t(p)], last - 1), prevSum += prev[p];
        AnyTailRecord any{};
        // The record accepts tails 0, 1 and 3 appearing 0 or 1 times, with a repeated tail counted
        // once.
        any.digits[0] = any.digits[1] = any.digits[3] = 1;
        any.counts[0] = any.counts[1] = 1;
        any.once = 1;
        any.enabled = any.keep = 1;
        ExpectPasses(
            CCntP5SinSkip::FCID, n,
            [&](CBaseCondition* c) {
                // Position 2 keeps odd tails. The zones of position 1 are given with FALSE, which
                // excludes small and middle, so only tails 7 to 9 remain.
                CUIntArray odd = Values({1}), zones = Values({0, 1});
                EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5SinSkip::FCID, WORD(Id(2, 1))), &odd,
                                          TRUE, 0),
                          1);
                EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5SinSkip::FCID, WORD(Id(1, 5))), &zones,
                                          FALSE, 0),
                          1);
                EXPECT_EQ(AddTyped(c, Id(1, 6), "0-4"), 1);
                EXPECT_EQ(AddTyped(c, Id(2, 8), "0-6,9"), 1);
                EXPECT_EQ(AddTyped(c, 0x907, "0-7"), 1);
                // The all-star pattern matches every ticket, so this item tests the wildcards
                // inside a full set and needs no clause in the model.
                EXPECT_EQ(AddTyped(c, 0xA01, n == 5 ? "*****,1****" : "**"), 1);
                // Passed with false, the pattern excludes: tickets whose tails are all zero are
                // dropped.
                EXPECT_EQ(AddTyped(c, 0xA02, n == 5 ? "00000" : "00", false), 1);
                AddRecordItem(c, 0xA03, &any, sizeof any);
            },
            [&](const std::array<BYTE, 8>& t) {
                int o[5], sum = 0;
                // Only the first n entries are filled; the model reads o[0] and o[1], which exist
                // for both counts used here.
                for (int p = 0; p < n; ++p)
                    o[p] = om.Of(p, t[size_t(p)], last), sum += o[p];
                std::vector<int> tails;
                for (int p = 0; p < n; ++p)
                    tails.push_back(o[p] % 10);
                const bool allZero = std::all_of(tails.begin(), tails.end(), [](int x) { return x == 0; });
                int inSet = 0;
                bool seen[10] = {};
                // The seen flags reproduce the count-once rule: tails 3, 3 and 5 add one to inSet,
                // not two.
                for (int x : tails)
                    if ((x == 0 || x == 1 || x == 3) && !seen[x])
                        seen[x] = true, ++inSet;
                // Zones go by the tail, not the omission: a first digit of 4 was never drawn
                // there, so its omission is 10, its tail 0, and it fails as small.
                return o[1] % 10 % 2 == 1 && Zone(o[0] % 10) == 2 &&
                       std::abs(o[0] % 10 - prev[0] % 10) <= 4 && ((o[1] <= 6) || o[1] == 9) &&
                       sum % 10 <= 7 && !allZero && inSet <= 1;
            });
    }
}

TEST_F(SinSkip, TextsCountsAndRefusals) {
    Use(3);
    auto c = Make<CCntP5SinSkip>();
    // Tails 3, 3, 5 against {3, 5}: 2 counted once, 3 counted at every position.
    om.draws = DrawsOf({0, 0, 0, 7, 0, 770, 0, 0, 0}, 3);
    UseDraws(om.draws, 3);
    const std::array<BYTE, 8> t = Digits(777, 3);
    int tails[3];
    for (int p = 0; p < 3; ++p)
        tails[p] = om.Of(p, t[size_t(p)], int(om.draws.size())) % 10;
    ASSERT_EQ(tails[0], 3);
    ASSERT_EQ(tails[1], 3);
    ASSERT_EQ(tails[2], 5);
    AnyTailRecord any{};
    any.digits[3] = any.digits[5] = 1;
    any.counts[2] = 1;
    any.once = 1;
    std::strcpy(any.text, "3,5");
    AddRecordItem(c.get(), 0xA03, &any, sizeof any);
    // The record is changed after the first item was stored. The texts below still show 2 for that
    // item and 3 for the next, so each item keeps its own copy.
    any.once = 0;
    any.counts[2] = 0;
    any.counts[3] = 1;
    AddRecordItem(c.get(), 0xA03, &any, sizeof any);
    Load(777, 3);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), 1);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[1]), 1);
    // The final 8 was never drawn there, so its tail is 9 and just two positions hit the set where
    // three are required.
    Load(778, 3);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[1]), 0);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[0]), "3,5出2个(重复数字算1个)");
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[1]), "3,5出3个(重复数字算多个)");
    Load(777, 3);
    // The tails are sorted before they are joined, so 3, 3 and 5 read as 335.
    EXPECT_EQ(c->GetValue(MakeConditionItemCode(CCntP5SinSkip::FCID, 0xA02), -1), 335);
    // 3 * 5: every ticket whose first tail is 3 and third is 5.
    EXPECT_EQ(AddTyped(c.get(), 0xA01, "3*5"), 1);
    Load(777, 3);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[2]), 1);
    // The middle 0 stood in the last draw and has tail 0, which the star accepts.
    Load(707, 3);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[2]), 1);
    Load(770, 3);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[2]), 0);
    CString error;
    BYTE* extra = nullptr;
    // Three refusals: text that is no digit, a star in the sorted pattern, and an id that does not
    // exist.
    EXPECT_EQ(
        c->ParseSubText(MakeConditionItemCode(CCntP5SinSkip::FCID, WORD(Id(1, 7))), "x", &extra, &error), -1);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(c->ParseSubText(MakeConditionItemCode(CCntP5SinSkip::FCID, 0xA02), "1*3", &extra, &error), -1);
    EXPECT_EQ(c->ParseSubText(MakeConditionItemCode(CCntP5SinSkip::FCID, 0xB01), "1", &extra, &error), -1);
    CUIntArray none = Values({1});
    const int before = c->GetHeader()->header.subCount;
    // Item 0xA03 takes a full record, so a pick of values is refused, and the item count stays as
    // it was.
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5SinSkip::FCID, 0xA03), &none, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, before);
}

TEST_F(SinSkip, DialogPagesByThePositions) {
    PromptAnswerer prompts;
    Pad input;
    for (int n : {5, 2, 3}) {
        SCOPED_TRACE(n);
        Use(n);
        auto c = Make<CCntP5SinSkip>();
        int result = EditAs<CCntP5SinSkipDlg>(c.get(), [&](CCntP5SinSkipDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "单选遗漏条件设置");
            ASSERT_EQ(dlg->Tabs().GetItemCount(), n + 3);
            CCntP5SinSkipArrPage* arr = dlg->ArrPage();
            ASSERT_NE(arr, nullptr);
            // Windows reports a control as visible only while its parents are, so the arrangement
            // page has to be in front before its counts are checked. A ticket of n positions
            // offers the counts 0 to n.
            dlg->Tabs().SetCurSel(n);
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(arr->GetDlgItem(int(CCntP5SinSkipArrPage::kCounts[k]))->IsWindowVisible() != 0,
                          k <= n)
                    << k;
            CConditionPage* second = dlg->Page(1);
            DialogDriver p(second);
            EXPECT_TRUE(second->IsDlgButtonChecked(4506) && second->IsDlgButtonChecked(4496));
            p.Click(4509);
            p.Click(4511);
            p.Click(4495);
            p.SetText(4499, "3-5");
            // The message stands for a request for the input pad on that edit field; the keyword
            // shows which help section the page asks for.
            second->SendMessage(WM_INPUTHELPER, 4499, 0);
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_SKIP_VALUE");
            DialogDriver a(arr);
            a.Click(CCntP5SinSkipArrPage::IDC_ANY);
            a.SetText(CCntP5SinSkipArrPage::IDC_ANY_DIGITS, "1,3,5");
            a.Click(CCntP5SinSkipArrPage::kCounts[2]);
            dlg->Tabs().SetCurSel(1);
            if (n != 3)
                SaveWindowPng(dlg, n == 5 ? "CntP5SinSkipDlg.png" : "CntP5SinSkipDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        const SubCondition* size = StoredItem(c.get(), Id(2, 2));
        ASSERT_NE(size, nullptr);
        ASSERT_EQ(size->dataLength, 2u);
        EXPECT_EQ(size->data[1], 1);
        const SubCondition* value = StoredItem(c.get(), Id(2, 8));
        ASSERT_NE(value, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(value->data), "3-5");
        const SubCondition* any = StoredItem(c.get(), 0xA03);
        ASSERT_NE(any, nullptr);
        // The length is confirmed before the bytes are copied out as a record.
        ASSERT_EQ(any->dataLength, 68u);
        AnyTailRecord r;
        std::memcpy(&r, any->data, sizeof r);
        EXPECT_EQ(r.digits[3], 1);
        EXPECT_EQ(r.counts[2], 1);
        EXPECT_STREQ(r.text, "1,3,5");
        // The same condition is opened again to show that the pages load what was stored; leaving
        // with cancel ends this second session.
        result = EditAs<CCntP5SinSkipDlg>(c.get(), [&](CCntP5SinSkipDlg* dlg, DialogDriver& d) {
            EXPECT_TRUE(dlg->ArrPage()->IsDlgButtonChecked(CCntP5SinSkipArrPage::IDC_ANY));
            EXPECT_TRUE(dlg->ArrPage()->IsDlgButtonChecked(CCntP5SinSkipArrPage::kCounts[2]));
            EXPECT_TRUE(dlg->Page(1)->IsDlgButtonChecked(4511));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
