/*
 * Checks the condition CCntP5Gall in three ways: on single tickets with known answers, on whole
 * ticket sets and a published history against a second statement of the rules, and through its
 * dialog. SetOf parses a text into a CPatternSet, AddSet or SetSubValues stores it in the
 * condition's record, and TestSub, TestTicket or CheckDraw then judges the stored items. RuleHit,
 * BankersOf and the class functions work out the expected answers without asking the condition.
 * The tests share the host behind Host(), whose digit count must agree with the tickets loaded.
 */
#include "conditions/five/CntP5Gall.h"
#include "conditions/five/CntP5GallDlg.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Screenshot.h"
#include "toolkit/condition/ConditionModule.h"
#include <algorithm>
#include <map>
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

// The host outlives a test, so the digit count and the draw records are put back here. Otherwise a
// test that ends with two digits would leave the next one judging two-digit tickets.
struct Gall : ::testing::Test {
    void TearDown() override {
        Host().SetN(5);
        Host().draws.m_records.clear();
    }
};

ConditionItemCode Code(int id) {
    return MakeConditionItemCode(CCntP5Gall::FCID, WORD(id));
}

// n must match the tickets judged later. A failed parse is reported with EXPECT because ASSERT
// returns without a value, which a function with a result does not allow.
CPatternSet SetOf(const char* text, bool once, int n = 5) {
    CPatternSet set;
    set.m_countOnce = once ? 1 : 0;
    EXPECT_EQ(set.FromText(text, n, CCntP5Gall::CountsParser()), 1) << text;
    return set;
}

// A stored instance of item 1, as the dialog stores each list row.
void AddSet(CBaseCondition* c, CPatternSet set, bool keep = true) {
    set.m_keep = keep ? 1 : 0;
    BYTE* bytes = nullptr;
    const int size = set.Store(&bytes);
    AddRecordItem(c, CCntP5Gall::ITEM_SETS, bytes, size_t(size), keep);
    ZovFree(bytes);
    ConditionRecord* r = c->GetHeader();
    // AddRecordItem is given no format, so it is filled in afterwards on the item just appended,
    // which is the last one.
    r->items[r->header.subCount - 1].format = CPatternSet::FORMAT;
}

// The banker rule as written: the ticket's digits are counted afresh for every group.
bool RuleHit(const CPatternSet& set, const std::array<BYTE, 8>& t, int n) {
    for (const CPatternSet::Row& row : set.m_rows) {
        int c = 0;
        for (const std::vector<int>& g : row.groups) {
            int h[10] = {};
            for (int p = 0; p < n; ++p)
                ++h[t[size_t(p)]];
            bool found = false;
            // One wildcard makes the group positional: it must match neighbouring digits in order,
            // and m_countOnce plays no part. Groups without a wildcard only need their digits to
            // stand somewhere in the ticket.
            if (std::find(g.begin(), g.end(), CPatternSet::kAnyDigit) != g.end()) {
                const int length = int(g.size());
                // The group slides over the ticket. For 1*3 on 51734 the starts are 0 to 2, and
                // start 1 reads 1, 7, 3 and matches. A group longer than the ticket has no start
                // and is not found.
                for (int s = 0; s + length <= n && !found; ++s) {
                    found = true;
                    for (int m = 0; m < length; ++m)
                        found = found &&
                                (g[size_t(m)] == CPatternSet::kAnyDigit || g[size_t(m)] == t[size_t(s + m)]);
                }
            } else {
                found = true;
                // With m_countOnce set, each digit uses up one occurrence. Group 11 on 12345 takes
                // the only 1, then finds h[1] at 0 and fails, while 11234 has two. Without the
                // flag nothing is used up, so one 1 satisfies both.
                for (int d : g) {
                    if (h[d] <= 0) {
                        found = false;
                        break;
                    }
                    if (set.m_countOnce)
                        --h[d];
                }
            }
            c += found;
        }
        // Without a list of counts, one group found is enough. With a list, c must be in it, so
        // 1,2=0 hits 34567, where neither digit stands.
        if (row.counts.empty() ? c > 0
                               : std::find(row.counts.begin(), row.counts.end(), c) != row.counts.end())
            return true;
    }
    return false;
}

// 合胆, 跨胆, 合跨 of a ticket.
struct Bankers {
    bool tail, span, same;
};
Bankers BankersOf(const std::array<BYTE, 8>& t, int n) {
    // n must be at least 1: with no digits, hi - lo would be -9 and index outside held.
    int sum = 0, lo = 9, hi = 0;
    bool held[10] = {};
    for (int p = 0; p < n; ++p) {
        const int d = t[size_t(p)];
        sum += d, lo = std::min(lo, d), hi = std::max(hi, d), held[d] = true;
    }
    return {held[sum % 10], held[hi - lo], sum % 10 == hi - lo};
}
int PairClassOf(const Bankers& b) {
    return b.tail ? (b.span ? 0 : 1) : (b.span ? 2 : 3);
}
// same splits only the cases where tail and span agree: two equal numbers are either both held or
// both missing, so with just one held they cannot be equal. 22226 has sum tail 4 and span 4 but no
// digit 4, which is class 4.
int TripleClassOf(const Bankers& b) {
    return b.tail ? (b.span ? (b.same ? 0 : 1) : 2) : (b.span ? 3 : (b.same ? 4 : 5));
}

// The hit of one item on one ticket, outside a run and inside one.
int HitAlone(CBaseCondition* c, int ticket, int n) {
    Load(ticket, n);
    return c->TestSub(&c->GetHeader()->items[0]);
}
// The verdict is taken before EndFilter closes the run. TestTicket judges the whole condition, so
// it can be compared with HitAlone only when the condition holds one kept item.
int HitInRun(CBaseCondition* c, int ticket, int n) {
    c->PrepareFilter();
    Load(ticket, n);
    const int verdict = c->TestTicket();
    c->EndFilter();
    return verdict;
}

TEST_F(Gall, PatternRowsGroupsAndCounts) {
    // 1,2=2;7 hits 21000 by its first row with c = 2 and 30007 by its second, but 10003 has c = 1
    // and no 7. **9 needs two digits before the 9, so 90000 misses. 5,55=1 misses 55, where both
    // groups are found, and hits 57, where only 5 is.
    struct Case {
        const char* text;
        bool once;
        int n, ticket, hit;
    } cases[] = {
        {"1,3,5=1,2", true, 5, 12345, 0}, // all three groups found: c = 3
        {"1,3,5=1,2", true, 5, 16789, 1}, {"1,3,5", true, 5, 99991, 1},   {"1,3,5", true, 5, 24680, 0},
        {"11", true, 5, 11234, 1},        {"11", true, 5, 12345, 0},      {"11", false, 5, 11234, 1},
        {"11", false, 5, 12345, 1},       {"1*3", true, 5, 51734, 1},     {"1*3", true, 5, 31745, 0},
        {"1,2=0", true, 5, 34567, 1},     {"1,2=0", true, 5, 34561, 0},   {"1,2=2;7", true, 5, 21000, 1},
        {"1,2=2;7", true, 5, 30007, 1},   {"1,2=2;7", true, 5, 10003, 0}, {"**9", true, 5, 90000, 0},
        {"**9", true, 5, 12900, 1},       {"1*", true, 2, 15, 1},         {"1*", true, 2, 51, 0},
        {"5,55=1", true, 2, 55, 0},       {"5,55=1", false, 2, 55, 0},    {"5,55=1", true, 2, 57, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.text) + (t.once ? " once " : " many ") + std::to_string(t.ticket));
        Host().SetN(t.n);
        auto c = Make<CCntP5Gall>();
        AddSet(c.get(), SetOf(t.text, t.once, t.n));
        EXPECT_EQ(HitAlone(c.get(), t.ticket, t.n), t.hit);
        EXPECT_EQ(HitInRun(c.get(), t.ticket, t.n), t.hit);
    }
}

// Period -1 asks for the loaded ticket. The sum 15 gives tail 5 and the span is 4; both stand in
// 12345, so items 257 and 258 give 1. Item 259 gives 0 because 5 and 4 differ, and items 260 and
// 261 give classes 0 and 1.
TEST_F(Gall, SumAndSpanBankersOf12345) {
    auto c = Make<CCntP5Gall>();
    Load(12345, 5);
    const int values[5] = {1, 1, 0, 0, 1};
    const char* const texts[5] = {"同", "同", "不同", "0", "1"};
    for (int id = 257; id <= 261; ++id) {
        EXPECT_EQ(c->GetValue(Code(id), -1), values[id - 257]) << id;
        EXPECT_STREQ(c->GetValueText(Code(id), -1, 0), texts[id - 257]) << id;
    }
    EXPECT_EQ(c->GetValue(Code(1), -1), -1);
    EXPECT_STREQ(c->GetValueText(Code(1), -1, 0), "");
    // The two-way tables list value 1 first as A and value 0 as B. The stored map has the same
    // order, so its byte 0 stands for value 1; the class items 260 and 261 run upwards instead.
    EXPECT_EQ(TableText(c.get(), 257), "（A）相同=1 （B）不同=0");
    EXPECT_EQ(TableKeys(c.get(), 258), "AB");
    EXPECT_EQ(TableText(c.get(), 260),
              "（0）合胆同跨胆同=0 （1）合胆同跨胆不同=1 （2）合胆不同跨胆同=2 （3）合胆不同跨胆不同=3");
    EXPECT_EQ(TableKeys(c.get(), 261), "012345");
    EXPECT_EQ(TableText(c.get(), 1), "");
    EXPECT_EQ(c->GetValueNames(Code(260)), nullptr);

    // 合胆 (B) only, picked as value 0: byte 1 of the reversed map.
    CUIntArray b = Values({0}), classes = Values({1, 3});
    ASSERT_EQ(c->SetSubValues(Code(257), &b, TRUE, 0), 1);
    ASSERT_EQ(c->SetSubValues(Code(260), &classes, FALSE, 0), 1);
    CUIntArray none, outside = Values({4, 9});
    EXPECT_EQ(c->SetSubValues(Code(258), &none, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(260), &outside, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(259), nullptr, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2) << "refused picks store nothing";
    const SubCondition* tail = StoredItem(c.get(), 257);
    ASSERT_TRUE(tail && tail->dataLength == 2);
    EXPECT_EQ(tail->data[0], 0);
    EXPECT_EQ(tail->data[1], 1);
    const SubCondition* pair = StoredItem(c.get(), 260);
    ASSERT_TRUE(pair && pair->dataLength == 4);
    EXPECT_EQ(std::vector<BYTE>(pair->data, pair->data + 4), (std::vector<BYTE>{0, 1, 0, 1}));
    EXPECT_FALSE(pair->flags & COND_KEEP);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, tail), "（B）不同");
    // 12345: 合胆 is 相同, so the (B) row misses; the pair class 0 is not chosen either.
    Load(12345, 5);
    EXPECT_EQ(c->TestSub(tail), 0);
    EXPECT_EQ(c->TestSub(pair), 0);
    Load(22226, 5); // sum 14, span 4: neither among the digits, class 3
    EXPECT_EQ(c->TestSub(tail), 1);
    // The item was stored with FALSE for keep and TestSub still reports 1, so TestSub gives the
    // bare hit without applying the keep flag.
    EXPECT_EQ(c->TestSub(pair), 1);
    for (int id : {1, 257, 261}) {
        // The pointer starts at a non-null value that is never followed, so the test can tell that
        // ParseSubText has cleared it. The unknown id 262 below returns -1 instead of 0.
        BYTE* extra = reinterpret_cast<BYTE*>(1);
        EXPECT_EQ(c->ParseSubText(Code(id), "x", &extra, &text), 0) << id;
        EXPECT_EQ(extra, nullptr);
    }
    BYTE* extra = nullptr;
    EXPECT_EQ(c->ParseSubText(Code(262), "", &extra, &text), -1);
}

TEST_F(Gall, PickedTextsAppendSetsAndRefusalsChangeNothing) {
    auto c = Make<CCntP5Gall>();
    ASSERT_EQ(c->SetSubValues(Code(1), nullptr, TRUE, intptr_t("1,3,5=1,2")), 1);
    ASSERT_EQ(c->SetSubValues(Code(1), nullptr, FALSE, intptr_t("2*4;9")), 1);
    ConditionRecord* r = c->GetHeader();
    ASSERT_EQ(r->header.subCount, 2);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, &r->items[0]), "1,3,5=1,2");
    EXPECT_STREQ(*c->FormatSubText(&text, &r->items[1]), "2*4;9");
    EXPECT_EQ(r->items[1].format, CPatternSet::FORMAT);
    EXPECT_FALSE(r->items[1].flags & COND_KEEP);
    EXPECT_STREQ(r->items[1].name, "胆码");
    CPatternSet stored;
    ASSERT_GT(stored.Load(r->items[1].data, r->items[1].format, r->items[1].dataLength), 0);
    EXPECT_EQ(stored.m_on, 1);
    EXPECT_EQ(stored.m_countOnce, 1);
    EXPECT_EQ(stored.m_keep, 0);
    EXPECT_EQ(stored.m_inTolerance, 1);
    const std::vector<BYTE> before(r->items[0].data, r->items[0].data + r->items[0].dataLength);
    // Refusal is all or nothing: 1,2=1;;=2 opens with a good row, yet no part of it is stored.
    // 123456 has more digits than the five-digit ticket.
    for (const char* refused : {"", "abc", "1=x", "123456", "1,2=1;;=2"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(c->SetSubValues(Code(1), nullptr, TRUE, intptr_t(refused)), 0);
        ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    }
    EXPECT_EQ(std::vector<BYTE>(r->items[0].data, r->items[0].data + r->items[0].dataLength), before);
    EXPECT_EQ(c->SetSubValues(Code(1), nullptr, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(Code(262), nullptr, TRUE, intptr_t("1")), 0);
    // A stored set cut short or of another format never hits, and the others still judge.
    CPatternSet one = SetOf("1", true);
    BYTE* bytes = nullptr;
    const int size = one.Store(&bytes);
    // The last two bytes are left off. The header is fetched again afterwards because appending
    // may have moved the record that r points to.
    AddRecordItem(c.get(), 1, bytes, size_t(size - 2));
    ZovFree(bytes);
    r = c->GetHeader();
    r->items[2].format = CPatternSet::FORMAT;
    // 11111 would hit the set 1 if it were whole, so the 0 comes from the damage and not from the
    // digits.
    Load(11111, 5);
    EXPECT_EQ(c->TestSub(&r->items[2]), 0);
    r->items[2].format = 1;
    EXPECT_EQ(c->TestSub(&r->items[2]), 0);
    EXPECT_STREQ(*c->FormatSubText(&text, &r->items[2]), "");
}

// Every ticket of the full five-digit set through three sets and two banker maps, on the
// published history; and the banker values of every published draw.
TEST_F(Gall, EveryTicketOnThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    auto draws = PublishedPl5();
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    UseDraws(draws, 5);
    const CPatternSet a = SetOf("1,3,5=1,2", true), b = SetOf("11,22=2;7*7", true),
                      c = SetOf("0,9,8=0;33", false);
    // The first set goes in as a picked text, which SetSubValues stores as counting once, just as
    // a was parsed. The map 1, 0 on item 257 asks for a held sum tail, and the zero at byte 3 of
    // item 261 refuses class 3, where only the span is held.
    auto setup = [&](CBaseCondition* cond) {
        ASSERT_EQ(cond->SetSubValues(Code(1), nullptr, TRUE, intptr_t("1,3,5=1,2")), 1);
        AddSet(cond, b, false);
        AddSet(cond, c);
        AddMap(cond, 257, {1, 0});
        AddMap(cond, 261, {1, 1, 1, 0, 1, 1});
    };
    auto expected = [&](const std::array<BYTE, 8>& t) {
        const Bankers k = BankersOf(t, 5);
        return RuleHit(a, t, 5) && !RuleHit(b, t, 5) && RuleHit(c, t, 5) && k.tail && TripleClassOf(k) != 3;
    };
    ExpectPasses(CCntP5Gall::FCID, 5, setup, expected);
    // The draws checked against the same items, and their banker values.
    auto cond = Make<CCntP5Gall>();
    setup(cond.get());
    ASSERT_NE(cond->PrepareCheck(0, 1), 0);
    int wrong = 0, passed = 0;
    for (int p = 0; p < int(draws.size()); ++p) {
        Host().parse.SetNumber(draws[size_t(p)].data());
        FilterResult result{};
        const bool pass = cond->CheckDraw(p, &result, TRUE) == 1;
        wrong += pass != expected(draws[size_t(p)]);
        passed += pass;
    }
    cond->EndCheck();
    // Guards against agreement by refusal alone: if no draw passed, the comparison would say
    // little about hits.
    EXPECT_GT(passed, 0);
    for (int p = 0; p < int(draws.size()); ++p) {
        const Bankers k = BankersOf(draws[size_t(p)], 5);
        wrong += cond->GetValue(Code(257), p) != int(k.tail);
        wrong += cond->GetValue(Code(258), p) != int(k.span);
        wrong += cond->GetValue(Code(259), p) != int(k.same);
        wrong += cond->GetValue(Code(260), p) != PairClassOf(k);
        wrong += cond->GetValue(Code(261), p) != TripleClassOf(k);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Gall, TwoDigitTicketsAgainstTheRule) {
    Host().SetN(2);
    const CPatternSet a = SetOf("1,2;3*", false, 2), b = SetOf("44,5=1", true, 2);
    ExpectPasses(
        CCntP5Gall::FCID, 2,
        [&](CBaseCondition* cond) {
            AddSet(cond, a);
            AddSet(cond, b, false);
            AddMap(cond, 260, {0, 1, 1, 1});
        },
        [&](const std::array<BYTE, 8>& t) {
            return RuleHit(a, t, 2) && !RuleHit(b, t, 2) && PairClassOf(BankersOf(t, 2)) != 0;
        });
}

// A configuration that keeps what the dialog stores, served through a host that is the test
// host in everything else.
struct StoringConfig : condfake::FakeConfig {
    int GetValue(int id, void* out, int size) override {
        auto it = bytes.find(id);
        if (it == bytes.end())
            return 0;
        if (!out)
            return plain[id];
        std::memcpy(out, it->second.data(), std::min(size_t(size), it->second.size()));
        return int(std::min(size_t(size), it->second.size()));
    }
    // value has two meanings: the number itself when data is null, otherwise the count of bytes at
    // data. An entry goes into bytes in both cases, even an empty one, because GetValue looks
    // there to learn whether the id was set.
    int SetValue(int id, int value, const void* data) override {
        plain[id] = data ? 0 : value;
        bytes[id] = data ? std::string(static_cast<const char*>(data), size_t(value)) : std::string();
        return 1;
    }
    std::map<int, std::string> bytes;
    std::map<int, int> plain;
};
// Only the configuration service is answered here, so the test can read in config what the dialog
// has saved.
struct StoringHost : IZovMain {
    void* GetInterface(int service) override {
        return service == HOST_SVC_CONFIG ? &config : Host().GetInterface(service);
    }
    HWND GetWindow(int w) override { return Host().GetWindow(w); }
    intptr_t RunCommand(const char* c, intptr_t a) override { return Host().RunCommand(c, a); }
    int CreateInstance(const ComponentKey* key, void** out) override {
        return Host().CreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override { return Host().ReleaseInstance(object); }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }
    StoringConfig config;
};

TEST_F(Gall, DialogBuildsSetsOnItsTwoPages) {
    PromptAnswerer prompts;
    Pad input;
    using Page = CCntP5GallListPage;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Gall>();
        StoringHost host;
        const BYTE split = 10;
        // The settings are stored before the dialog opens, since its first checks depend on them:
        // the byte 10 gives IDC_SPLIT and the plain 1 gives IDC_ONCE. Later clicks save the byte 1
        // for IDC_ONE_LINE and 0 for neither box.
        host.config.SetValue(Page::CFG_LINES, 1, &split);
        host.config.SetValue(Page::CFG_REPEAT, 1, nullptr);
        SetConditionHost(&host);
        int result = EditAs<CCntP5GallDlg>(c.get(), [&](CCntP5GallDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "胆码条件设置");
            ASSERT_EQ(dlg->Tabs().GetItemCount(), 2);
            Page* page = dlg->ListPage();
            ASSERT_TRUE(page);
            DialogDriver p(page);
            EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_SPLIT));
            EXPECT_FALSE(page->IsDlgButtonChecked(Page::IDC_ONE_LINE));
            EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_ONCE));
            EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_KEEP) &&
                        page->IsDlgButtonChecked(Page::IDC_TOLERANCE));
            CBaseListCtrl* list = page->List().GetListCtrl();
            // 分行处理: every ";" part is a set of its own.
            p.SetText(Page::IDC_TEXT, "1,2=1;3,4=1");
            page->List().OnAdd();
            ASSERT_EQ(page->List().GetItemCount(), 2);
            EXPECT_EQ(std::string(list->GetItemText(1, 3)), "3,4=1");
            EXPECT_EQ(std::string(list->GetItemText(1, 2)), "胆码2");
            // 单行处理: the lines are rows of one set.
            p.Click(Page::IDC_ONE_LINE);
            EXPECT_FALSE(page->IsDlgButtonChecked(Page::IDC_SPLIT));
            EXPECT_EQ(host.config.bytes[Page::CFG_LINES], std::string(1, '\1'));
            p.Click(Page::IDC_MANY);
            EXPECT_EQ(host.config.GetValue(Page::CFG_REPEAT, nullptr, 0), 0);
            p.SetText(Page::IDC_TEXT, "1,2=1\r\n3,4=1");
            page->List().OnAdd();
            ASSERT_EQ(page->List().GetItemCount(), 3);
            EXPECT_EQ(std::string(list->GetItemText(2, 3)), "1,2=1;3,4=1");
            EXPECT_FALSE(list->GetCheck(2, 4)) << "重复数字算多个";
            // Neither box: each line a set, blanks and other characters end rows.
            p.Click(Page::IDC_ONE_LINE);
            EXPECT_EQ(host.config.bytes[Page::CFG_LINES], std::string(1, '\0'));
            // This removes the set 3,4=1. The names left are 胆码1 and 胆码3, so numbering by the row
            // count would give 胆码3 twice.
            list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            page->List().OnDelete();
            ASSERT_EQ(page->List().GetItemCount(), 2);
            p.Click(Page::IDC_EXCLUDE);
            p.SetText(Page::IDC_TEXT, "1 3 5=1");
            page->List().OnAdd();
            ASSERT_EQ(page->List().GetItemCount(), 3);
            EXPECT_EQ(std::string(list->GetItemText(2, 3)), "1;3;5=1");
            EXPECT_EQ(std::string(list->GetItemText(2, 2)), "胆码4") << "胆码3 is still in use";
            EXPECT_FALSE(list->GetCheck(2, 5));
            // A modify request takes the first set only; a text of no set adds nothing.
            p.SetText(Page::IDC_TEXT, "7\r\n8");
            // BuildPatternSets puts pointers to sets in the array, and CPtrArray does not delete
            // what it points to, so the caller must Destroy them.
            CPtrArray built;
            EXPECT_EQ(page->BuildPatternSets(&built, true), 1);
            ASSERT_EQ(built.GetSize(), 1);
            static_cast<CPatternSet*>(built.GetAt(0))->Destroy(TRUE);
            p.SetText(Page::IDC_TEXT, "abc");
            page->List().OnAdd();
            EXPECT_EQ(page->List().GetItemCount(), 3);
            page->SendMessage(WM_INPUTHELPER, Page::IDC_TEXT, 0);
            ASSERT_FALSE(input.pad.m_opened.empty());
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_GALL");
            EXPECT_EQ(input.pad.m_separator, ",/" + std::to_string(n));
            EXPECT_NE(input.pad.m_keys.find("*=* ,=, ==="), std::string::npos) << input.pad.m_keys;
            EXPECT_NE(input.pad.m_keys.find("行=\r\n"), std::string::npos);
            // 胆合跨: 合胆 (B); 合胆跨胆 class 1, excluded.
            CConditionPage* sums = dlg->Page(1);
            ASSERT_TRUE(sums);
            DialogDriver s(sums);
            EXPECT_TRUE(sums->IsDlgButtonChecked(5782) && sums->IsDlgButtonChecked(5806));
            EXPECT_FALSE(s.Item(5783)->IsWindowEnabled());
            // The row's choices stay disabled until its own box, 5780, is checked. The clicks
            // after 5783 do the same for item 260: row on, class 1, excluded.
            s.Click(5780);
            EXPECT_TRUE(s.Item(5783)->IsWindowEnabled());
            s.Click(5783);
            s.Click(5792);
            s.Click(5795);
            s.Click(5807);
            d.Click(4413);
            EXPECT_TRUE(d.Item(4547)->IsWindowEnabled());
            d.Click(4413);
            SaveWindowPng(dlg, n == 5 ? "CntP5GallDlg.png" : "CntP5GallDlg-N2.png");
            if (n == 5) {
                dlg->Tabs().SetCurSel(1);
                SaveWindowPng(dlg, "CntP5GallDlg-SumSpan.png");
            }
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        ConditionRecord* stored = c->GetHeader();
        std::vector<std::string> texts, names;
        // Saving numbers the sets afresh: the list held 胆码1, 胆码3 and 胆码4, and the record has 1 to
        // 3 in list order. Items of other ids share the record and are passed over.
        for (int i = 0; i < stored->header.subCount; ++i)
            if (stored->items[i].id == 1) {
                CString text;
                EXPECT_EQ(stored->items[i].format, CPatternSet::FORMAT);
                texts.push_back(std::string(*c->FormatSubText(&text, &stored->items[i])));
                names.push_back(stored->items[i].name);
            }
        EXPECT_EQ(texts, (std::vector<std::string>{"1,2=1", "1,2=1;3,4=1", "1;3;5=1"}));
        EXPECT_EQ(names, (std::vector<std::string>{"胆码1", "胆码2", "胆码3"}));
        const SubCondition* tail = StoredItem(c.get(), 257);
        ASSERT_TRUE(tail && tail->dataLength == 2);
        EXPECT_EQ(tail->data[1], 1);
        EXPECT_TRUE(tail->flags & COND_KEEP);
        const SubCondition* pair = StoredItem(c.get(), 260);
        ASSERT_TRUE(pair && pair->dataLength == 4);
        EXPECT_EQ(std::vector<BYTE>(pair->data, pair->data + 4), (std::vector<BYTE>{0, 1, 0, 0}));
        EXPECT_FALSE(pair->flags & COND_KEEP);
        const SubCondition* span = StoredItem(c.get(), 258);
        EXPECT_TRUE(!span || !(span->flags & COND_ENABLED)) << "跨胆 was not switched on";
        // Opened again: the rows, the 合胆 choice and the excluded classes come back.
        result = EditAs<CCntP5GallDlg>(c.get(), [&](CCntP5GallDlg* dlg, DialogDriver& d) {
            ASSERT_EQ(dlg->ListPage()->List().GetItemCount(), 3);
            CBaseListCtrl* list = dlg->ListPage()->List().GetListCtrl();
            EXPECT_FALSE(list->GetCheck(2, 5));
            CConditionPage* sums = dlg->Page(1);
            EXPECT_TRUE(sums->IsDlgButtonChecked(5780) && sums->IsDlgButtonChecked(5783));
            EXPECT_FALSE(sums->IsDlgButtonChecked(5782));
            EXPECT_TRUE(sums->IsDlgButtonChecked(5795) && sums->IsDlgButtonChecked(5807));
            dlg->ListPage()->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM,
                                         LPARAM(dlg->ListPage()->List().GetItem(1)));
            EXPECT_EQ(std::string(DialogDriver(dlg->ListPage()).Text(Page::IDC_TEXT)), "1,2=1;3,4=1");
            EXPECT_TRUE(dlg->ListPage()->IsDlgButtonChecked(Page::IDC_MANY));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        // The storing host is local to this loop pass, so the shared one is installed again before
        // it goes out of scope and leaves a dangling pointer behind.
        SetConditionHost(&Host());
    }
    // An empty list stores no set.
    auto c = Make<CCntP5Gall>();
    ASSERT_EQ(EditAs<CCntP5GallDlg>(c.get(),
                                    [](CCntP5GallDlg* dlg, DialogDriver& d) {
                                        // A click on the second page gives OK something to store,
                                        // so the missing item 1 shows an empty list and not an
                                        // abandoned save.
                                        DialogDriver(dlg->Page(1)).Click(5784);
                                        d.Click(IDOK);
                                    }),
              IDOK);
    ASSERT_NE(StoredItem(c.get(), 258), nullptr);
    EXPECT_EQ(StoredItem(c.get(), 1), nullptr);
    // A stored set of a format below 4 is not shown.
    AddSet(c.get(), SetOf("1", true));
    // AddSet gives both sets the current format; only the last is then lowered to 3, so exactly
    // one row may appear.
    AddSet(c.get(), SetOf("2", true));
    c->GetHeader()->items[c->GetHeader()->header.subCount - 1].format = 3;
    EXPECT_EQ(EditAs<CCntP5GallDlg>(c.get(),
                                    [](CCntP5GallDlg* dlg, DialogDriver& d) {
                                        EXPECT_EQ(dlg->ListPage()->List().GetItemCount(), 1);
                                        d.Click(IDCANCEL);
                                    }),
              IDCANCEL);
}

} // namespace
} // namespace fivetest
