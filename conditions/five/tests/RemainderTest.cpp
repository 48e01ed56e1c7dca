/*
 * Checks the condition on the remainders of digits, sums and spans by 3 to 7, and the dialog that
 * edits it. Small helpers compute each quantity straight from the digits, and the condition's
 * answers are compared with them for chosen tickets, for whole ticket sets and for published
 * draws. The dialog test drives the four pages by control messages, then reopens the stored
 * condition to see that the rows come back. N is set on the shared host before a condition is
 * made, and the fixture puts it back to 5.
 */
#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/CntP5RemainderDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

struct Remainder : ::testing::Test {
    void TearDown() override { Host().SetN(5); }
};

// These are the ids under which rows are stored. The codes 0x0102 to 0x0106 used further down are
// no row items: they ask for the arrangement by 3 to 7 as a value.
enum : int { VALUE = 0x0001, ARRANGE = 0x0101, SUM = 0x0201, COUNT = 0x0301 };

// What a flag index means depends on the item: a remainder for VALUE, a remainder sum or its last
// digit for SUM, a number of positions for COUNT. Only COUNT rows use r.
RemainderItemRecord Row(int kind, int d, int r, std::initializer_list<int> values, bool keep = true) {
    RemainderItemRecord row{};
    row.enabled = 1;
    row.keep = keep ? 1 : 0;
    row.kind = uint8_t(kind);
    row.divisor = uint8_t(d);
    row.remainder = uint8_t(r);
    for (int v : values)
        row.flags[v] = 1;
    return row;
}
// An arrangement row uses the same array as a list: flags[0] is the length and the entries follow
// from index 1. An entry is the pattern read as a decimal number, so 01201 is stored as 1201.
RemainderItemRecord Arrangements(int d, std::initializer_list<unsigned> values) {
    RemainderItemRecord row = Row(0, d, 0, {});
    // The index takes the length before it is raised, so the first value lands in flags[1] and
    // flags[0] ends as the number of values.
    for (unsigned v : values)
        row.flags[1 + row.flags[0]++] = v;
    return row;
}

// The quantities counted here from the definitions: digit values, sum, sum tail, span.
int Quantity(int kind, const BYTE* t, int n) {
    // Kinds below 8 are positions counted from 0, so the caller has to keep them below N.
    if (kind < 8)
        return t[kind];
    int sum = 0, lo = 9, hi = 0;
    for (int p = 0; p < n; ++p)
        sum += t[p], lo = std::min<int>(lo, t[p]), hi = std::max<int>(hi, t[p]);
    // For 12345 the sum is 15, its tail 5 and the span 5 - 1 = 4. A kind above 10 would also come
    // out as the span, so callers have to rule it out first.
    return kind == 8 ? sum : kind == 9 ? sum % 10 : hi - lo;
}
// Builds the pattern as a number: 34567 by 3 leaves 0, 1, 2, 0, 1 and gives 1201. One decimal
// place per position is enough because no divisor here is above 7.
int Pattern(const BYTE* t, int n, int d) {
    int p = 0;
    for (int i = 0; i < n; ++i)
        p = p * 10 + t[i] % d;
    return p;
}
// The remainders are added, not the digits: 66666 by 7 gives 30, and 11145 by 6 gives 1 + 1 + 1 +
// 4 + 5 = 12.
int RemainderSum(const BYTE* t, int n, int d) {
    int s = 0;
    for (int i = 0; i < n; ++i)
        s += t[i] % d;
    return s;
}
std::string TextOf(CWnd* page, int id) {
    CString text;
    page->GetDlgItemText(id, text);
    return std::string(text);
}
// Counts the positions that leave r: 15000 by 4 has two that leave 1, and 15900 has three because
// 9 leaves 1 as well.
int CountOf(const BYTE* t, int n, int d, int r) {
    int c = 0;
    for (int i = 0; i < n; ++i)
        c += t[i] % d == r;
    return c;
}

TEST_F(Remainder, EdgeCasesOfTheFourItems) {
    struct Case {
        const char* what;
        int id;
        RemainderItemRecord row;
        int ticket, hit;
    } cases[] = {
        {"only remainders 3-6 by 3 never occur", VALUE, Row(0, 3, 0, {3, 4, 5, 6}), 99999, 0},
        {"position 1 by 3", VALUE, Row(0, 3, 0, {1}), 45678, 1},
        {"position 5 by 4", VALUE, Row(4, 4, 0, {3}), 12347, 1},
        {"sum 15 by 5", VALUE, Row(8, 5, 0, {0}), 12345, 1},
        {"sum tail 5 by 6", VALUE, Row(9, 6, 0, {5}), 12345, 1},
        {"span 4 by 7", VALUE, Row(10, 7, 0, {4}), 12345, 1},
        {"span 4 by 7, other remainder", VALUE, Row(10, 7, 0, {3}), 12345, 0},
        {"a kind beyond the span", VALUE, Row(11, 3, 0, {0, 1, 2}), 12345, 0},
        {"arrangement 1201 by 3", ARRANGE, Arrangements(3, {1201}), 34567, 1},
        {"arrangement by 4", ARRANGE, Arrangements(4, {1200, 33012}), 37012, 1},
        {"arrangement by 5, no value", ARRANGE, Arrangements(5, {12340}), 12346, 0},
        {"arrangement by 6", ARRANGE, Arrangements(6, {50123}), 56788, 0},
        {"arrangement by 7", ARRANGE, Arrangements(7, {0}), 77070, 1},
        {"remainder sum 30 by 7", SUM, Row(0, 7, 0, {30}), 66666, 1},
        {"last digit of 30 by 7", SUM, Row(1, 7, 0, {0}), 66666, 1},
        {"last digit of 12 by 6", SUM, Row(1, 6, 0, {2}), 11145, 1},
        {"remainder sum 12 by 5", SUM, Row(0, 5, 0, {12}), 13448, 0},
        {"sum kind 2 never hits", SUM, Row(2, 3, 0, {0, 1, 2, 3}), 0, 0},
        {"count by 4 of 1: two", COUNT, Row(0, 4, 1, {2}), 15000, 1},
        {"count by 4 of 1: three", COUNT, Row(0, 4, 1, {2}), 15900, 0},
        {"count by 3 of 0: five", COUNT, Row(0, 3, 0, {5}), 36903, 1},
        {"count by 6 of 5", COUNT, Row(0, 6, 5, {1}), 51234, 1},
        {"count by 5 of 4", COUNT, Row(0, 5, 4, {0}), 49123, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        auto c = Make<CCntP5Remainder>();
        AddRecordItem(c.get(), t.id, &t.row, sizeof t.row);
        const std::array<BYTE, 8> d = Digits(t.ticket, 5);
        // The expectation again from the definitions, so the table cannot drift from them.
        int expected = 0;
        // The kind is tested before the flag is read. Kind 11 would otherwise be taken as the
        // span, and 4 % 3 = 1 is on in that row, so the case would wrongly expect a hit.
        if (t.id == VALUE)
            expected =
                t.row.kind <= 10 && t.row.flags[Quantity(t.row.kind, d.data(), 5) % t.row.divisor] == 1;
        else if (t.id == ARRANGE)
            for (unsigned i = 0; i < t.row.flags[0]; ++i)
                expected |= int(t.row.flags[1 + i]) == Pattern(d.data(), 5, t.row.divisor);
        else if (t.id == SUM)
            expected = t.row.kind == 0   ? t.row.flags[RemainderSum(d.data(), 5, t.row.divisor)] == 1
                       : t.row.kind == 1 ? t.row.flags[RemainderSum(d.data(), 5, t.row.divisor) % 10] == 1
                                         : 0;
        else
            expected = t.row.flags[CountOf(d.data(), 5, t.row.divisor, t.row.remainder)] == 1;
        // The hit written in the table is held against the definitions first, so a slip in the
        // table is told apart from a wrong answer of the condition.
        EXPECT_EQ(expected, t.hit) << "the case itself";
        // TestSub is given only the item, so the ticket has to be loaded before it is called.
        Load(t.ticket, 5);
        EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), t.hit);
    }
}

TEST_F(Remainder, TextsValuesAndWhatItRefuses) {
    auto c = Make<CCntP5Remainder>();
    // The values are given out of order on purpose of the texts below: flags are read by index, so
    // {3, 0, 2} prints as 023. Sums can have two digits and are parted by commas, while last
    // digits and counts are run together.
    const RemainderItemRecord value = Row(1, 4, 0, {3, 0, 2}), sum = Row(0, 7, 0, {0, 12, 30}),
                              tail = Row(1, 5, 0, {0, 9}), count = Row(0, 4, 1, {2, 0}),
                              sumOther = Row(8, 3, 0, {1}), span = Row(10, 3, 0, {0});
    const RemainderItemRecord arrange = Arrangements(3, {1201, 22222});
    AddRecordItem(c.get(), VALUE, &value, sizeof value);
    AddRecordItem(c.get(), SUM, &sum, sizeof sum);
    AddRecordItem(c.get(), SUM, &tail, sizeof tail);
    AddRecordItem(c.get(), COUNT, &count, sizeof count);
    AddRecordItem(c.get(), ARRANGE, &arrange, sizeof arrange);
    AddRecordItem(c.get(), VALUE, &sumOther, sizeof sumOther);
    AddRecordItem(c.get(), VALUE, &span, sizeof span);
    // The texts stand in the order in which the items were added. Arrangements are padded to N
    // digits, so 1201 appears as 01201.
    const char* const texts[] = {
        "[第2位余数]除4余数: 023",  "除7余数和：0,12,30",   "除5余数合：09",       "除4余1个数：02",
        "除3余数排列：01201 22222", "[和值余数]除3余数: 1", "[跨度余数]除3余数: 0"};
    CString text;
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[i]), texts[i]);
    CRemainderItemData row;
    row.m_record = arrange;
    EXPECT_STREQ(row.ValuesToText(ARRANGE, 5), "01201 22222");
    row.m_record = sum;
    EXPECT_STREQ(row.ValuesToText(SUM, 5), "0,12,30");
    CRemainderItemData other;
    other.m_record = sum;
    other.m_record.enabled = 0;
    EXPECT_EQ(row.IsEqual(&other), 1) << "enabled is not compared";
    other.m_record.divisor = 6;
    EXPECT_EQ(row.IsEqual(&other), 0);
    EXPECT_EQ(row.GetSize(), 672);
    BYTE* stored = nullptr;
    ASSERT_EQ(row.Store(&stored), 672);
    // The divisor sits at byte 13 of the stored form, so moving fields in the record would show
    // here.
    EXPECT_EQ(stored[13], 7);
    ZovFree(stored);
    EXPECT_EQ(other.Load(reinterpret_cast<const BYTE*>(&sum), 1, 671), 0) << "a short form is refused";

    CUIntArray picks = Values({1});
    // Picking values is refused for this item, and the seven items already there must stay as they
    // are.
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5Remainder::FCID, VALUE), &picks, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 7);
    // A pointer that is not null to begin with, so the later check proves that ParseSubText reset
    // it. It must not be read or freed.
    BYTE* extra = reinterpret_cast<BYTE*>(1);
    CString error;
    for (int id : {VALUE, ARRANGE, SUM, COUNT})
        EXPECT_EQ(c->ParseSubText(MakeConditionItemCode(CCntP5Remainder::FCID, WORD(id)), "", &extra, &error),
                  0);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(c->ParseSubText(MakeConditionItemCode(CCntP5Remainder::FCID, 0x0102), "", &extra, &error), -1);

    // Ticket 01234 by 3 leaves 0, 1, 2, 0, 1, and by 4 its last digit turns to 0. From 5 on no
    // digit reaches the divisor and the pattern is the ticket itself. The number loses the leading
    // zero that the text keeps.
    Load(1234, 5);
    const char* const patterns[] = {"01201", "01230", "01234", "01234", "01234"};
    const int values[] = {1201, 1230, 1234, 1234, 1234};
    for (int k = 0; k < 5; ++k) {
        const ConditionItemCode code = MakeConditionItemCode(CCntP5Remainder::FCID, WORD(0x0102 + k));
        // Index -1 asks for the loaded ticket, whereas the history test passes the index of a
        // draw.
        EXPECT_EQ(c->GetValue(code, -1), values[k]);
        EXPECT_STREQ(c->GetValueText(code, -1, 0), patterns[k]);
    }
    EXPECT_EQ(c->GetValue(MakeConditionItemCode(CCntP5Remainder::FCID, VALUE), -1), -1);
    // The text follows N: with two positions 56 by 7 stays 56, and by 3 it becomes 20, without
    // padding to five.
    Host().SetN(2);
    Load(56, 2);
    EXPECT_STREQ(c->GetValueText(MakeConditionItemCode(CCntP5Remainder::FCID, 0x0106), -1, 0), "56");
    EXPECT_STREQ(c->GetValueText(MakeConditionItemCode(CCntP5Remainder::FCID, 0x0102), -1, 0), "20");
}

// Every ticket of N = 5 and 2, rows of all four items with two rows of an item each on its own
// object, alone and through the engine.
TEST_F(Remainder, EveryTicketAgainstTheDefinitions) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        const RemainderItemRecord position = Row(1, 4, 0, {0, 1, 3}),
                                  spanRow = Row(10, 7, 0, {0, 1, 2, 4, 5});
        // An excluded row, so the predicate has to demand that the tail does not leave 2 by 3. Its
        // keep is cleared in the record and again when the item is added.
        RemainderItemRecord tail = Row(9, 3, 0, {2}, false);
        RemainderItemRecord a1 = Arrangements(5, {}), a2 = Arrangements(6, {});
        // Every arrangement whose first position leaves 0 to 2 by 5; then every one but those
        // whose last position leaves 5 by 6.
        for (int p = 0; p < Power10(n) && a1.flags[0] < 99; ++p) {
            const std::array<BYTE, 8> d = Digits(p, n);
            // With no digit above 4 a number is its own pattern by 5, so p can be stored as it
            // stands. At N = 2 ten of the fifteen candidates remain after the p % 3 test; at N = 5
            // the list stops at 99 entries.
            bool fits = d[0] <= 2;
            for (int i = 1; i < n; ++i)
                fits &= d[size_t(i)] <= 4;
            if (fits && (p % 3 != 1))
                a1.flags[1 + a1.flags[0]++] = unsigned(p);
        }
        for (int p = 0; p < Power10(n) && a2.flags[0] < 99; ++p) {
            const std::array<BYTE, 8> d = Digits(p, n);
            // Digits up to 5 are their own remainders by 6, so again p is the pattern. At N = 2
            // this collects the six from 05 to 55, and at N = 5 the first 99.
            bool fits = true;
            for (int i = 0; i < n; ++i)
                fits &= d[size_t(i)] <= 5;
            if (fits && d[size_t(n - 1)] == 5)
                a2.flags[1 + a2.flags[0]++] = unsigned(p);
        }
        a2.keep = 0;
        const RemainderItemRecord sum = Row(0, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8}),
                                  tail7 = Row(1, 7, 0, {1, 2, 3, 5, 7, 9});
        const RemainderItemRecord count = Row(0, 3, 2, {0, 1, 2});
        // Two positions leave no room for it: any count then.
        RemainderItemRecord count0 = Row(0, 5, 0, {1, 2, 3, 4, 5});
        count0.flags[0] = n == 2 ? 1 : 0;
        ExpectPasses(
            CCntP5Remainder::FCID, n,
            [&](CBaseCondition* c) {
                // Rows of the same item are joined like rows of different items: a ticket has to
                // satisfy all nine.
                AddRecordItem(c, VALUE, &position, sizeof position);
                AddRecordItem(c, VALUE, &spanRow, sizeof spanRow);
                AddRecordItem(c, VALUE, &tail, sizeof tail, false);
                AddRecordItem(c, ARRANGE, &a1, sizeof a1);
                AddRecordItem(c, ARRANGE, &a2, sizeof a2, false);
                AddRecordItem(c, SUM, &sum, sizeof sum);
                AddRecordItem(c, SUM, &tail7, sizeof tail7);
                AddRecordItem(c, COUNT, &count, sizeof count);
                AddRecordItem(c, COUNT, &count0, sizeof count0);
            },
            [&](const std::array<BYTE, 8>& t) {
                const BYTE* d = t.data();
                // The search stops at flags[0], since entries past the length are zeros and would
                // otherwise match the pattern 00000.
                auto inList = [&](const RemainderItemRecord& a, int v) {
                    for (unsigned i = 0; i < a.flags[0]; ++i)
                        if (int(a.flags[1 + i]) == v)
                            return true;
                    return false;
                };
                // The terms follow the rows in the order they were added. Position row {0, 1, 3}
                // lacks only remainder 2, and the span row lacks 3 and 6. In the term for the last
                // digit by 7, an odd digit gives 1 + 0 and the digit 2 gives 0 + 1, while the
                // other even digits give 0, which matches the list 1, 2, 3, 5, 7, 9.
                return (d[1] % 4 != 2) && (Quantity(10, d, n) % 7 != 3 && Quantity(10, d, n) % 7 != 6) &&
                       Quantity(9, d, n) % 3 != 2 && inList(a1, Pattern(d, n, 5)) &&
                       !inList(a2, Pattern(d, n, 6)) && RemainderSum(d, n, 4) >= 1 &&
                       RemainderSum(d, n, 4) <= 8 &&
                       RemainderSum(d, n, 7) % 10 % 2 + (RemainderSum(d, n, 7) % 10 == 2) == 1 &&
                       CountOf(d, n, 3, 2) <= 2 && (n == 2 || CountOf(d, n, 5, 0) >= 1);
            });
    }
}

// The arrangements of the published draws by 3 to 7, against the digits.
TEST_F(Remainder, ArrangementsOfThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    auto draws = PublishedPl5();
    // Without draws the loops would not run and the count of wrong answers would be 0, so an empty
    // history has to fail here.
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    UseDraws(draws, 5);
    auto c = Make<CCntP5Remainder>();
    // Mismatches are counted and checked once at the end, which keeps a systematic error from
    // printing a failure for each draw and divisor.
    int wrong = 0;
    char expected[16];
    for (int p = 0; p < int(draws.size()); ++p)
        for (int d = 3; d <= 7; ++d) {
            // The codes run with the divisor: 3 gives 0x0102 and 7 gives 0x0106.
            const ConditionItemCode code = MakeConditionItemCode(CCntP5Remainder::FCID, WORD(0x0102 + d - 3));
            const int pattern = Pattern(draws[size_t(p)].data(), 5, d);
            std::snprintf(expected, sizeof expected, "%05d", pattern);
            wrong += c->GetValue(code, p) != pattern;
            wrong += std::string(c->GetValueText(code, p, 0)) != expected;
        }
    EXPECT_EQ(wrong, 0);
    // The fixture restores only N, so the draws loaded by this test are dropped here.
    Host().draws.m_records.clear();
}

TEST_F(Remainder, DialogPagesBuildTheirRows) {
    PromptAnswerer prompts;
    Pad input;
    doubles::InputDouble& pad = input.pad;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Remainder>();
        int result = EditAs<CCntP5RemainderDlg>(c.get(), [&](CCntP5RemainderDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "余数条件设置");
            // The pages are in the order of the tabs, not of the item ids: counts come second and
            // arrangements third.
            CRemainderPageBase* value = dlg->PageAt(0);
            CRemainderPageBase* count = dlg->PageAt(1);
            CRemainderPageBase* arrange = dlg->PageAt(2);
            CRemainderPageBase* other = dlg->PageAt(3);
            // A failed ASSERT leaves only this lambda, which is why the result and the stored rows
            // are checked again after the dialog has closed.
            ASSERT_TRUE(value && count && arrange && other);
            EXPECT_EQ(count->ItemId(), COUNT);
            EXPECT_EQ(arrange->ItemId(), ARRANGE);
            // 余数: the entries of N positions then sum, tail and span; divisor 4 hides 4-6.
            auto* kind = static_cast<CComboBox*>(value->GetDlgItem(4640));
            ASSERT_EQ(kind->GetCount(), n + 3);
            CString entry;
            kind->GetLBText(n + 2, entry);
            EXPECT_STREQ(entry, "跨度余数");
            EXPECT_TRUE(value->IsDlgButtonChecked(6000) && value->IsDlgButtonChecked(4413));
            EXPECT_FALSE(value->GetDlgItem(4663)->IsWindowVisible()) << "divisor 3 at first";
            // Remainder 6 is ticked and then the divisor changed to 4, where it cannot occur. The
            // box must lose its tick as well as disappear, or a hidden choice would go into the
            // row.
            DialogDriver(value).Click(4666);
            // The divisor buttons run from 4641 for 3 to 4645 for 7, and on this page the
            // remainder boxes start at 4660 for 0.
            value->SendMessage(WM_COMMAND, MAKEWPARAM(4642, BN_CLICKED), 0);
            EXPECT_TRUE(value->GetDlgItem(4663)->IsWindowVisible());
            EXPECT_FALSE(value->GetDlgItem(4664)->IsWindowVisible());
            EXPECT_FALSE(value->IsDlgButtonChecked(4666));
            value->List().OnAdd();
            EXPECT_EQ(value->List().GetItemCount(), 0) << "no remainder chosen";
            // The entries after the N positions are sum, tail and span, so entry n is the sum. At
            // N = 2 that is entry 2, while the record's kind for the sum is 8; the row text below
            // shows that the page translates one into the other.
            kind->SetCurSel(n);
            DialogDriver(value).Click(4661);
            DialogDriver(value).Click(4663);
            value->List().OnAdd();
            ASSERT_EQ(value->List().GetItemCount(), 1);
            CBaseListCtrl* list = value->List().GetListCtrl();
            EXPECT_EQ(std::string(list->GetItemText(0, 2)), "余数1");
            EXPECT_EQ(std::string(list->GetItemText(0, 3)), "[和值余数]除4余数: 13");
            value->SendMessage(WM_COMMAND, MAKEWPARAM(4645, BN_CLICKED), 0);
            DialogDriver(value).Click(4666);
            value->List().OnAdd();
            ASSERT_EQ(value->List().GetItemCount(), 2);
            EXPECT_EQ(std::string(list->GetItemText(1, 2)), "余数2");
            // Showing a row loads its record back into the controls, as choosing it in the list
            // does.
            value->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(value->List().GetItem(1)));
            EXPECT_TRUE(value->GetDlgItem(4666)->IsWindowVisible()) << "a row of divisor 7 shows all seven";

            // 余数个数: remainder 5 then divisor 3 leaves no remainder on.
            count->SendMessage(WM_COMMAND, MAKEWPARAM(4645, BN_CLICKED), 0);
            count->SendMessage(WM_COMMAND, MAKEWPARAM(4701, BN_CLICKED), 0);
            // On this page the remainder buttons start at 4696 for 0, so 4701 is remainder 5 and
            // 4699 is remainder 3, neither of which can occur by 3.
            count->SendMessage(WM_COMMAND, MAKEWPARAM(4641, BN_CLICKED), 0);
            EXPECT_FALSE(count->IsDlgButtonChecked(4701));
            EXPECT_FALSE(count->GetDlgItem(4699)->IsWindowVisible());
            count->SetDlgItemText(4367, "0-1");
            count->List().OnAdd();
            EXPECT_EQ(count->List().GetItemCount(), 0) << "no remainder on";
            count->SendMessage(WM_COMMAND, MAKEWPARAM(4697, BN_CLICKED), 0);
            // At most N positions can leave a given remainder, so N + 1 is the first count to be
            // refused.
            count->SetDlgItemText(4367, std::to_string(n + 1).c_str());
            count->List().OnAdd();
            EXPECT_EQ(count->List().GetItemCount(), 0) << "a count above N";
            count->SetDlgItemText(4367, "0-1");
            count->List().OnAdd();
            ASSERT_EQ(count->List().GetItemCount(), 1);
            EXPECT_EQ(std::string(count->List().GetListCtrl()->GetItemText(0, 3)), "除3余1个数：01");
            count->SendMessage(WM_INPUTHELPER, 4367, 0);
            ASSERT_FALSE(pad.m_opened.empty());
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_REM_DIVREM_COUNT");

            // 余数排列: more than 99 arrangements are refused with a message, never cut (162 by 3
            // at N = 5); 81 fit (N = 2: six).
            if (n == 5) {
                // The refusals above may already have shown messages, so only the growth from this
                // point is compared.
                const size_t shown = prompts.Shown().size();
                arrange->SetDlgItemText(4298, "**0**,**1**");
                arrange->List().OnAdd();
                EXPECT_EQ(arrange->List().GetItemCount(), 0);
                ASSERT_EQ(prompts.Shown().size(), shown + 1) << "one message, the page's own";
                EXPECT_EQ(prompts.Shown().back().text, CString("余数排列不能超过99个，请重新输入！"));
            }
            // One fixed position leaves 3 to the power of 4, or 81, patterns at N = 5. At N = 2
            // each of the two groups stands for three patterns, which makes six.
            arrange->SetDlgItemText(4298, n == 5 ? "**0**" : "*0,*1");
            arrange->List().OnAdd();
            ASSERT_EQ(arrange->List().GetItemCount(), 1);
            auto* row = dynamic_cast<CRemainderItemData*>(arrange->List().GetItem(0));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_record.flags[0], n == 5 ? 81u : 6u);
            // Only the last group has the wrong length, yet nothing is added: the entry is taken
            // as a whole or not at all.
            arrange->SetDlgItemText(4298, n == 5 ? "01201,22222\r\n10000 2101" : "01,22\r\n10 211");
            arrange->List().OnAdd();
            EXPECT_EQ(arrange->List().GetItemCount(), 1) << "a group of the wrong length";
            // Commas, spaces and line breaks all part the groups. The row keeps the order typed,
            // unlike the rows made of flags.
            arrange->SetDlgItemText(4298, n == 5 ? "01201,22222\r\n10000 21012" : "01,22\r\n10 21");
            arrange->List().OnAdd();
            ASSERT_EQ(arrange->List().GetItemCount(), 2);
            EXPECT_EQ(std::string(arrange->List().GetListCtrl()->GetItemText(1, 3)),
                      n == 5 ? "除3余数排列：01201 22222 10000 21012" : "除3余数排列：01 22 10 21");
            arrange->SendMessage(WM_INPUTHELPER, 4298, 0);
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_REM_DIV3ARRANGE");

            // 其它余数: sums up to N × 6 by 7.
            other->SendMessage(WM_COMMAND, MAKEWPARAM(4645, BN_CLICKED), 0);
            // The largest remainder by 7 is 6, so the sum ends at 30 for N = 5 and at 12 for N =
            // 2, and one more is refused.
            other->SetDlgItemText(4367, std::to_string(6 * n + 1).c_str());
            other->List().OnAdd();
            EXPECT_EQ(other->List().GetItemCount(), 0);
            other->SetDlgItemText(4367, ("0-" + std::to_string(6 * n)).c_str());
            other->List().OnAdd();
            ASSERT_EQ(other->List().GetItemCount(), 1);
            EXPECT_EQ(std::string(other->List().GetListCtrl()->GetItemText(0, 2)), "余数和1");
            auto* kinds = static_cast<CComboBox*>(other->GetDlgItem(4640));
            kinds->SetCurSel(1);
            // SetCurSel sends no CBN_SELCHANGE to the parent, so the page learns of the new kind
            // only through this message.
            other->SendMessage(WM_COMMAND, MAKEWPARAM(4640, CBN_SELCHANGE), 0);
            EXPECT_EQ(TextOf(other, 4653), "余数合");
            // For this kind the text is a run of single digits: 39 means 3 and 9, not a sum of
            // thirty-nine.
            other->SetDlgItemText(4367, "39");
            other->List().OnAdd();
            ASSERT_EQ(other->List().GetItemCount(), 2);
            EXPECT_EQ(std::string(other->List().GetListCtrl()->GetItemText(1, 2)), "余数合2");
            EXPECT_EQ(std::string(other->List().GetListCtrl()->GetItemText(1, 3)), "除7余数合：39");
            other->SendMessage(WM_INPUTHELPER, 4367, 0);
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_REM_DIV7HEREM");
            SaveWindowPng(dlg, n == 5 ? "CntP5RemainderDlg.png" : "CntP5RemainderDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        ConditionRecord* stored = c->GetHeader();
        // Two remainder rows, one count row, two arrangement rows and two rows of sums; none of
        // the refused entries may be among them.
        ASSERT_EQ(stored->header.subCount, 7);
        int ids[4] = {};
        for (int i = 0; i < stored->header.subCount; ++i) {
            const SubCondition& item = stored->items[i];
            EXPECT_EQ(item.dataLength, 672u);
            // The slots follow the pages, and an id that is none of the first three is counted
            // with the sums.
            ids[item.id == VALUE ? 0 : item.id == COUNT ? 1 : item.id == ARRANGE ? 2 : 3]++;
        }
        EXPECT_EQ(ids[0], 2);
        EXPECT_EQ(ids[1], 1);
        EXPECT_EQ(ids[2], 2);
        EXPECT_EQ(ids[3], 2);
        result = EditAs<CCntP5RemainderDlg>(c.get(), [&](CCntP5RemainderDlg* dlg, DialogDriver& d) {
            EXPECT_EQ(dlg->PageAt(0)->List().GetItemCount(), 2);
            EXPECT_EQ(dlg->PageAt(2)->List().GetItemCount(), 2);
            CRemainderPageBase* arrange = dlg->PageAt(2);
            arrange->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(arrange->List().GetItem(1)));
            // The row comes back from the stored numbers, so the zeros in front are restored and
            // the commas and line breaks typed earlier have become spaces.
            EXPECT_EQ(TextOf(arrange, 4298), n == 5 ? "01201 22222 10000 21012" : "01 22 10 21");
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
