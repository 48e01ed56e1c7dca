/*
 * Checks the condition that counts how often digits occur in a ticket. Items 1 to 10 give the
 * count of digits 0 to 9, 257 the largest count, 259 to 264 how many digits occur exactly 2 to 7
 * times, and 258 holds repeat patterns. Expected results come from small counting helpers in the
 * tests, which are set against single tickets, real draws and full ticket runs. The dialog test
 * then fills both pages, stores the items and reopens them.
 */
#include "conditions/five/CntP5Number.h"
#include "conditions/five/CntP5NumberDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

// Draw records and N both sit in the shared Host, so they are put back after each test, whether it
// passed or not.
struct Number : ::testing::Test {
    void TearDown() override {
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

// Occurrences of each digit, counted here.
std::array<int, 10> OccurrencesOf(const BYTE* digits, int n) {
    std::array<int, 10> of{};
    for (int p = 0; p < n; ++p)
        ++of[digits[p]];
    return of;
}
// Tells how many digits occur exactly k times: for 11223, k = 2 gives 2 (digits 1 and 2) and k = 1
// gives 1.
int Repeated(const std::array<int, 10>& of, int k) {
    int r = 0;
    for (int c : of)
        r += c == k;
    return r;
}
// The repeat-pattern rule: every nonzero digit m of the entry asks for a digit occurring m times.
bool PatternHits(const std::array<int, 10>& of, int entry) {
    // The entry is read from its last decimal digit up, and zeros ask for nothing, so entry 0 hits
    // any ticket. A repeated digit asks the same question twice: 11 is already met by 11223, where
    // only the 3 stands alone.
    for (; entry; entry /= 10)
        if (entry % 10 && Repeated(of, entry % 10) == 0)
            return false;
    return true;
}

TEST_F(Number, ValuesAndTables) {
    auto c = Make<CCntP5Number>();
    Load(11223, 5);
    EXPECT_EQ(c->GetValue(2, -1), 2) << "digit 1";
    EXPECT_EQ(c->GetValue(4, -1), 1) << "digit 3";
    EXPECT_EQ(c->GetValue(1, -1), 0) << "digit 0";
    EXPECT_EQ(c->GetValue(257, -1), 2);
    EXPECT_EQ(c->GetValue(259, -1), 2);
    EXPECT_EQ(c->GetValue(260, -1), 0);
    EXPECT_STREQ(c->GetValueText(259, -1, 0), "2");
    // 258 has patterns instead of one number and 11 lies past the ten digit items, so both answer
    // -1.
    EXPECT_EQ(c->GetValue(258, -1), -1);
    EXPECT_EQ(c->GetValue(11, -1), -1);
    EXPECT_EQ(TableText(c.get(), 1), "0=0 1=1 2=2 3=3 4=4 5=5");
    // This table starts at 1 because some digit must occur at least once; the table for a single
    // digit starts at 0.
    EXPECT_EQ(TableText(c.get(), 257), "1=1 2=2 3=3 4=4 5=5");
    // The upper end is N / k: at most 5 / 2 = 2 digits can each occur twice in five positions.
    EXPECT_EQ(TableText(c.get(), 259), "0=0 1=1 2=2");
    EXPECT_EQ(TableText(c.get(), 258), "");
    Host().SetN(7);
    EXPECT_EQ(TableText(c.get(), 261), "0=0 1=1") << "k = 4 with seven positions";
    // Item 264 is k = 7, which fits once into seven positions and not at all into five, hence the
    // shorter table after N goes back.
    EXPECT_EQ(TableText(c.get(), 264), "0=0 1=1");
    Host().SetN(5);
    EXPECT_EQ(TableText(c.get(), 264), "0=0") << "k above N: always 0";

    // The published draws' values against counts made here.
    SUITE_NEEDS_REALDATA("pl5.csv");
    auto draws = PublishedPl5();
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    UseDraws(draws, 5);
    // Mismatches are summed and checked once, so a broken rule gives one failure instead of one
    // per draw and item.
    int wrong = 0;
    for (int p = 0; p < int(draws.size()); ++p) {
        auto of = OccurrencesOf(draws[size_t(p)].data(), 5);
        int largest = 0;
        for (int v : of)
            largest = std::max(largest, v);
        for (int d = 0; d < 10; ++d)
            wrong += c->GetValue(ConditionItemCode(d + 1), p) != of[size_t(d)];
        wrong += c->GetValue(257, p) != largest;
        // k runs past N = 5 on purpose: for 6 and 7 both sides must come out as 0.
        for (int k = 2; k <= 7; ++k)
            wrong += c->GetValue(ConditionItemCode(257 + k), p) != Repeated(of, k);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Number, TypedItemsAndRepeatPatterns) {
    auto c = Make<CCntP5Number>();
    BYTE* extra = nullptr;
    CString error;
    // The digits of a pattern must not add up to more than N: 6 is too much for five positions,
    // while 311 adds up to exactly 5.
    EXPECT_EQ(c->ParseSubText(258, "6", &extra, &error), -1);
    EXPECT_STREQ(error, "输入的组合中的数据和不能大于号码个数!");
    ASSERT_EQ(c->ParseSubText(258, "311", &extra, &error), 8) << "stored whole";
    uint32_t entry;
    // The entry is a 32-bit number at offset 4 of the 8-byte result. It is copied out with memcpy
    // because a byte buffer does not promise the alignment for a direct read.
    std::memcpy(&entry, extra + 4, 4);
    EXPECT_EQ(entry, 311u);
    // The buffer from a successful parse belongs to the caller, so it is freed before extra is
    // used for the next one.
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(1, "6", &extra, &error), -1) << "counts go to N";
    ASSERT_EQ(c->ParseSubText(261, "0-1", &extra, &error), 10);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(11, "1", &extra, &error), -1);

    // Within an entry each nonzero digit must be met, while entries split by commas are
    // alternatives. 11122 meets 32 (three 1s, two 2s) but misses 21, as no digit occurs once;
    // 11112 passes "5,41" through 41.
    struct Case {
        const char* entries;
        std::vector<int> hit, miss;
    } cases[] = {
        {"32", {11122, 22233}, {11223}},         {"21", {11223, 11234}, {11122}},
        {"311", {11123, 22245}, {11122, 12345}}, {"0", {11111, 12345, 11223}, {}},
        {"10", {12345, 11223}, {11111, 11122}},  {"5,41", {77777, 11112}, {11122, 12345}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.entries);
        auto one = Make<CCntP5Number>();
        ASSERT_EQ(AddTyped(one.get(), 258, t.entries), 1);
        const SubCondition* item = &one->GetHeader()->items[0];
        for (int v : t.hit) {
            Load(v, 5);
            EXPECT_EQ(one->TestSub(item), 1) << v;
        }
        for (int v : t.miss) {
            Load(v, 5);
            EXPECT_EQ(one->TestSub(item), 0) << v;
        }
    }

    // A refused pick leaves the stored item.
    CUIntArray picks = Values({1, 2});
    ASSERT_EQ(c->SetSubValues(259, &picks, TRUE, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(c->GetHeader()->items[0].data), "1,2");
    // At N = 5 no more than two digits can form pairs, so 9 is out of range and the pick is
    // refused.
    picks = Values({9});
    EXPECT_EQ(c->SetSubValues(259, &picks, TRUE, 0), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(c->GetHeader()->items[0].data), "1,2");
}

// Every ticket of N = 2, 5 and 6 against counts made here, alone and through the engine.
TEST_F(Number, EveryTicketAgainstTheCounts) {
    for (int n : {2, 5, 6}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        ExpectPasses(
            CCntP5Number::FCID, n,
            [&](CBaseCondition* c) {
                AddTyped(c, 4, "0-1");
                AddTyped(c, 257, "1-2");
                // Zero pairs is added as an exclusion, which turns into "at least one pair" in the
                // rule below.
                AddTyped(c, 259, "0", false);
                // A pattern may not add up to more than N, so 11,3 is replaced by 2 when there are
                // only two positions.
                AddTyped(c, 258, n == 2 ? "2" : "11,3");
            },
            [&](const std::array<BYTE, 8>& t) {
                auto of = OccurrencesOf(t.data(), n);
                int largest = 0;
                for (int v : of)
                    largest = std::max(largest, v);
                // Since the largest count is held to 2, entry 3 cannot help here and 11 decides.
                // At N = 6, 112244 fails for want of a single digit, while 112245 passes; at N = 2
                // just the doubles except 33 pass.
                const bool patterns = n == 2 ? PatternHits(of, 2) : PatternHits(of, 11) || PatternHits(of, 3);
                return of[3] <= 1 && largest >= 1 && largest <= 2 && Repeated(of, 2) != 0 && patterns;
            });
    }
}

TEST_F(Number, DialogPagesAtFiveAndTwo) {
    PromptAnswerer prompts;
    Pad input;
    doubles::InputDouble& pad = input.pad;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Number>();
        int result = EditAs<CCntP5NumberDlg>(c.get(), [&](CCntP5NumberDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "数字条件设置");
            CConditionPage* counts = dlg->Page(0);
            CConditionPage* same = dlg->Page(1);
            ASSERT_TRUE(counts && same);
            DialogDriver a(counts), b(same);
            EXPECT_TRUE(counts->IsDlgButtonChecked(4588)) << "保留 preselected";
            // The count field stays disabled until its digit is ticked.
            EXPECT_FALSE(a.Item(4557)->IsWindowEnabled());
            a.Click(4614); // digit 9's box: 4593 + 3 * 7
            EXPECT_TRUE(a.Item(4557)->IsWindowEnabled());
            a.SetText(4557, "0-1");
            counts->SendMessage(WM_INPUTHELPER, 4557, 0);
            ASSERT_FALSE(pad.m_opened.empty());
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_NUMBER_" + std::to_string(n));
            EXPECT_EQ(pad.m_opened.back().keySet, n << 8);
            SaveWindowPng(dlg, n == 5 ? "CntP5NumberDlg.png" : "CntP5NumberDlg-N2.png");
            // The second page has to be the current one first, as a window counts as visible only
            // when its parents are shown too.
            dlg->Tabs().SetCurSel(1);
            EXPECT_EQ(b.Item(4621)->IsWindowVisible() == FALSE, false) << "k = 2 is shown";
            EXPECT_EQ(b.Item(4624)->IsWindowVisible() == FALSE, n < 3) << "k = 3 only from three positions";
            b.Click(4639);
            b.SetText(4681, n == 2 ? "2" : "32");
            // Clearing the recorded keys leaves just those of the next opening to compare: one key
            // for each repeat count from 2 to N, then the comma.
            pad.m_keys.clear();
            same->SendMessage(WM_INPUTHELPER, 4681, 0);
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_NUMBER_SAMENUMCOM_" + std::to_string(n));
            EXPECT_EQ(pad.m_keys, n == 2 ? "2=2 ,=, " : "2=2 3=3 4=4 5=5 ,=, ");
            b.Click(4440);
            same->SendMessage(WM_INPUTHELPER, 4676, 0);
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_NUMBER_SAMENUM3");
            // The high byte is the largest possible count, as in N / 3: one triple fits into five
            // positions, none into two, so the key set is 0x100 or 0.
            EXPECT_EQ(pad.m_opened.back().keySet, (n / 3) << 8);
            SaveWindowPng(dlg, n == 5 ? "CntP5NumberDlg-same.png" : "CntP5NumberDlg-same-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        // Item 10 is digit 9, because the item codes run one ahead of the digits.
        ASSERT_NE(StoredItem(c.get(), 10), nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(StoredItem(c.get(), 10)->data), "0-1");
        ASSERT_NE(StoredItem(c.get(), 258), nullptr);
        EXPECT_FALSE(StoredItem(c.get(), 258)->flags & COND_KEEP);
        result = EditAs<CCntP5NumberDlg>(c.get(), [&](CCntP5NumberDlg* dlg, DialogDriver& d) {
            EXPECT_TRUE(dlg->Page(0)->IsDlgButtonChecked(4614));
            EXPECT_EQ(std::string(DialogDriver(dlg->Page(0)).Text(4557)), "0-1");
            EXPECT_EQ(std::string(DialogDriver(dlg->Page(1)).Text(4681)), n == 2 ? "2" : "32");
            EXPECT_TRUE(dlg->Page(1)->IsDlgButtonChecked(4440));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
