// The list classes of the second half: positional compound, remainder and number editor.
#include "components/codedata/CodeData.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three2/Cnt3DEditor.h"
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include "testing/Doubles/FilterWndDouble.h"
#include <algorithm>
#include <cstring>

namespace tri2test {
namespace {

// Builds the expected answer for a whole run: entry t stands for ticket t, 000 to 999. With keep
// false the hits are inverted, so the caller states the same rule for a keeping and for a
// rejecting item.
std::vector<bool> Kept(const std::function<bool(int)>& hit, bool keep = true) {
    std::vector<bool> kept(1000);
    for (int t = 0; t < 1000; ++t)
        kept[size_t(t)] = hit(t) == keep;
    return kept;
}

// Appends an item of id with the blob of an item object (format as given).
void AddBlob(CBaseCondition* c, int id, CBaseSubData& blob, bool keep = true, BYTE format = 1) {
    // The keep flag goes in as an int behind a pointer. A second call with the same id lands on
    // the item already there, so the tests use it to swap an item's record instead of adding one.
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    BYTE* data = nullptr;
    // Store allocates the buffer and returns its size; the item then holds that pointer, and the
    // blob object itself may go out of scope.
    item->dataLength = DWORD(blob.Store(&data));
    item->data = data;
    item->format = format;
}

// A new item of id after the ones there (AddSubCondition would reuse the first of its id).
void AppendBlob(CBaseCondition* c, int id, CBaseSubData& blob, bool keep = true) {
    ConditionRecord* r = c->GetHeader();
    const int n = r->header.subCount;
    // The array grows by copying the items bytewise into a block one longer. Their data pointers
    // move along unchanged, so only the old array is freed, not what its items point to. The new
    // block comes from ZovAlloc to match the ZovFree used on this field.
    auto* items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(n + 1)));
    if (n > 0)
        std::memcpy(items, r->items, sizeof(SubCondition) * size_t(n));
    // Clears the new slot, because the fields not set below, such as extra and its length, would
    // otherwise hold whatever the allocation contained.
    std::memset(&items[n], 0, sizeof(SubCondition));
    ZovFree(r->items);
    r->items = items;
    r->header.subCount = n + 1;
    SubCondition& item = items[n];
    item.id = WORD(id);
    // The item does not pass through AddSubCondition here, so its enabled and keep bits have to be
    // set by hand.
    item.flags = BYTE(COND_ENABLED | (keep ? COND_KEEP : 0));
    item.format = 1;
    BYTE* data = nullptr;
    item.dataLength = DWORD(blob.Store(&data));
    item.data = data;
}

// ---- positional compound ----

CMediaSubData Compound(const char* hundreds, const char* tens, const char* units,
                       std::initializer_list<int> counts) {
    // Turns three digit strings into flag tables: "456" for the tens sets allowed[1][4], [5] and
    // [6]. counts[k] accepts tickets with exactly k positions inside their sets.
    CMediaSubData m;
    const char* sets[3] = {hundreds, tens, units};
    for (int p = 0; p < 3; ++p)
        for (const char* d = sets[p]; *d; ++d)
            m.m.allowed[p][*d - '0'] = 1;
    for (int k : counts)
        m.m.counts[k] = 1;
    m.m.enabled = m.m.keep = 1;
    // The text is derived from the sets, so it is written only after they are filled;
    // FormatSubText is later checked against it.
    CCnt3DMedia::WriteText(&m.m);
    return m;
}

TEST(Media, CountsOfPositionsInTheirSets) {
    auto c = Make<CCnt3DMedia>();
    // Count 3 asks for every position to match: 123 has all three, 124 only two and fails.
    CMediaSubData three = Compound("1", "2", "3", {3});
    AddBlob(c.get(), 1, three);
    auto passed = Passed(c.get());
    EXPECT_TRUE(passed[123]);
    EXPECT_FALSE(passed[124]);
    // Count 0 turns the rule round: 456 has no digit in its set and passes. The record replaces
    // the one before it, as both go to item 1.
    CMediaSubData none = Compound("1", "2", "3", {0});
    AddBlob(c.get(), 1, none);
    EXPECT_TRUE(Passed(c.get())[456]);
    // Two items, each against its own sets.
    CMediaSubData second = Compound("0123", "456", "789", {2, 3});
    AppendBlob(c.get(), 1, second, false);
    // The second item is a rejecting one, so 2 or 3 right positions drop a ticket and fewer keep
    // it. Ticket 456 has none right for the first item and one (the 5) for the second, and passes;
    // 045 has two right for the second and is dropped.
    EXPECT_EQ(Passed(c.get()), Kept([](int t) {
                  int a = t / 100, b = t / 10 % 10, u = t % 10;
                  int first = (a == 1) + (b == 2) + (u == 3);
                  int other = (a <= 3) + (b >= 4 && b <= 6) + (u >= 7);
                  return first == 0 && other < 2;
              }));
    CString text;
    c->FormatSubText(&text, &c->GetHeader()->items[1]);
    EXPECT_STREQ(text, "0123/456/789 (2, 3个位置正确)");
    // Answers message boxes with OK, so a refused pick that shows a message cannot stop the test.
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CUIntArray picked = Values({1});
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2) << "no item without a record is left";
    EXPECT_EQ(c->GetValue(1, -1), COND_NOT_SERVED);
}

// ---- remainder ----

CRemainderSubData Remainders(int source, int m, std::initializer_list<int> accepted) {
    // For single-value items the entries of values are flags indexed by remainder; the pattern
    // test further down fills the same array differently.
    CRemainderSubData r;
    r.m.enabled = r.m.keep = 1;
    r.m.source = BYTE(source);
    r.m.divisor = BYTE(m);
    for (int v : accepted)
        r.m.values[v] = 1;
    return r;
}

// Reference calculation kept apart from the class under test. Sources 0 to 5 are hundreds, tens,
// units, digit sum, last digit of the sum, and largest minus smallest digit. For 385 these are 3,
// 8, 5, 16, 6 and 5.
int Mod(int t, int source, int m) {
    int a = t / 100, b = t / 10 % 10, c = t % 10;
    const int values[6] = {a, b, c, a + b + c, (a + b + c) % 10, std::max({a, b, c}) - std::min({a, b, c})};
    return values[source] % m;
}

TEST(Remainder, ValueCodesOfTheEdgeTickets) {
    auto c = Make<CCnt3DRemainder>();
    Load(385);
    EXPECT_EQ(c->GetValue(262, -1), 2) << "tens 8 by 3";
    EXPECT_EQ(c->GetValue(263, -1), 0) << "tens 8 by 4";
    // The three remainders are read as one decimal number: 3, 8 and 5 by 3 leave 0, 2, 2, which is
    // 22 as a value and "022" as text. By 4 they leave 3, 0, 1, hence 301.
    EXPECT_EQ(c->GetValue(769, -1), 22) << "385 by 3 is the pattern 022";
    EXPECT_STREQ(c->GetValueText(769, -1, 0), "022");
    EXPECT_EQ(c->GetValue(770, -1), 301);
    Load(999);
    // Each 9 leaves 2 by 7, so the sum of remainders is 6, and its last digit is 6 as well.
    EXPECT_EQ(c->GetValue(1029, -1), 6);
    EXPECT_EQ(c->GetValue(1034, -1), 6);
    Load(777);
    EXPECT_STREQ(c->GetValueText(773, -1, 0), "000");
    EXPECT_EQ(c->GetValue(1029, -1), 0);
    EXPECT_EQ(c->GetValue(1, -1), COND_NOT_SERVED);
    ValueItem* table = nullptr;
    // Three remainders by 7 reach at most 6 + 6 + 6 = 18, which gives 19 entries from 0 to 18. The
    // table belongs to the caller, who hands it back through FreeValueTable before the pointer is
    // used again.
    EXPECT_EQ(c->GetValueTable(1029, &table), 19);
    EXPECT_STREQ(table[18].name, "18");
    EXPECT_EQ(table[18].key[0], 0) << "no key";
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(1034, &table), 10);
    c->FreeValueTable(&table);
    // By 3 the sum of remainders stops at 6, so even the table of last digits has 7 entries rather
    // than 10.
    EXPECT_EQ(c->GetValueTable(1030, &table), 7);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(261, &table), 7);
    c->FreeValueTable(&table);
    EXPECT_EQ(c->GetValueTable(771, &table), 0);
}

TEST(Remainder, ItemsAgainstTheDefinitions) {
    auto tens4 = Make<CCnt3DRemainder>();
    // The tens digit of 385 is 8: by 4 it leaves 0 and is accepted here, by 3 it leaves 2 and is
    // missing from the list {0, 1} below.
    CRemainderSubData byFour = Remainders(1, 4, {0});
    AddBlob(tens4.get(), 1, byFour);
    EXPECT_TRUE(Passed(tens4.get())[385]);
    auto tens3 = Make<CCnt3DRemainder>();
    CRemainderSubData byThree = Remainders(1, 3, {0, 1});
    AddBlob(tens3.get(), 1, byThree);
    EXPECT_FALSE(Passed(tens3.get())[385]);
    for (int source = 0; source < 6; ++source)
        for (int m = 3; m <= 7; ++m) {
            // A new condition for each pair of source and divisor keeps items of earlier rounds
            // out of the result. The item rejects, so the expected table is built with keep false
            // too.
            auto c = Make<CCnt3DRemainder>();
            CRemainderSubData r = Remainders(source, m, {0, 2});
            AddBlob(c.get(), 1, r, false);
            EXPECT_EQ(Passed(c.get()), Kept(
                                           [&](int t) {
                                               int v = Mod(t, source, m);
                                               return v == 0 || v == 2;
                                           },
                                           false))
                << source << " by " << m;
        }
    // Patterns in both forms.
    CRemainderListSubData list;
    list.m_divisor = 3;
    list.m_values = {22, 12};
    list.m_text = "022 012 ";
    auto c = Make<CCnt3DRemainder>();
    AddBlob(c.get(), 2, list, true, 2);
    // Packs the remainders of the three digits into one number, so leading zeros vanish: 022 is
    // compared as 22.
    auto pattern = [](int t, int m) { return (t / 100 % m) * 100 + (t / 10 % 10 % m) * 10 + t % 10 % m; };
    EXPECT_EQ(Passed(c.get()), Kept([&](int t) {
                  int p = pattern(t, 3);
                  return p == 22 || p == 12;
              }));
    list.m_divisor = 4;
    AddBlob(c.get(), 2, list, true, 2);
    // By 4 the ticket 385 has the pattern 301, which is not in the list of 22 and 12.
    EXPECT_FALSE(Passed(c.get())[385]);
    CRemainderSubData old = Remainders(0, 5, {});
    // In this older form the first entry is the number of patterns and the patterns follow it. The
    // 2 is therefore a count, and pattern 002 is not among the expected ones.
    old.m.values[0] = 2;
    old.m.values[1] = 301;
    old.m.values[2] = 444;
    auto f1 = Make<CCnt3DRemainder>();
    AddBlob(f1.get(), 2, old, true, 1);
    EXPECT_EQ(Passed(f1.get()), Kept([&](int t) {
                  int p = pattern(t, 5);
                  return p == 301 || p == 444;
              }));
    // Remainder sums and their tails.
    CRemainderSubData sum = Remainders(0, 7, {6}), tail = Remainders(1, 7, {6});
    auto s = Make<CCnt3DRemainder>();
    AddBlob(s.get(), 3, sum);
    // Adds the remainders, not the digits: 466 by 7 gives 4 + 6 + 6 = 16. That ticket fails the
    // sum list {6} but passes the list of last digits.
    auto rs = [](int t, int m) { return t / 100 % m + t / 10 % 10 % m + t % 10 % m; };
    EXPECT_EQ(Passed(s.get()), Kept([&](int t) { return rs(t, 7) == 6; }));
    auto st = Make<CCnt3DRemainder>();
    AddBlob(st.get(), 3, tail);
    EXPECT_EQ(Passed(st.get()), Kept([&](int t) { return rs(t, 7) % 10 == 6; }));
    EXPECT_TRUE(Passed(st.get())[999]);
    // Items 1, 3 and another 1: each item 1 against its own list.
    auto mixed = Make<CCnt3DRemainder>();
    CRemainderSubData hundreds = Remainders(0, 3, {0}), units = Remainders(2, 5, {4});
    // The items are appended because AddBlob would overwrite the first item 1 with the second.
    // Ticket 024 passes all three: 0 by 3 leaves 0, the remainders by 7 add up to 6, and 4 by 5
    // leaves 4.
    AppendBlob(mixed.get(), 1, hundreds);
    AppendBlob(mixed.get(), 3, sum);
    AppendBlob(mixed.get(), 1, units);
    EXPECT_EQ(Passed(mixed.get()),
              Kept([&](int t) { return t / 100 % 3 == 0 && rs(t, 7) == 6 && t % 10 % 5 == 4; }));
    CString text;
    mixed->FormatSubText(&text, &mixed->GetHeader()->items[0]);
    EXPECT_STREQ(text, "百位除3余数: 0 ");
}

TEST(Remainder, PickedValues) {
    auto c = Make<CCnt3DRemainder>();
    CUIntArray picked = Values({0, 2});
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(262), &picked, TRUE, 0), 1);
    const SubCondition* item = Item(c.get(), 1);
    ASSERT_NE(item, nullptr);
    CRemainderSubData r;
    // The code 262 alone decides source and divisor of the new record, tens by 3; the picked
    // values only become flags and text.
    ASSERT_EQ(r.Load(item->data, item->format, item->dataLength), 672);
    EXPECT_EQ(r.m.source, 1);
    EXPECT_EQ(r.m.divisor, 3);
    EXPECT_EQ(r.m.values[0] + r.m.values[2], 2);
    EXPECT_EQ(r.m.values[1], 0);
    EXPECT_STREQ(r.m.text, "0,2");
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(262), &picked, TRUE, 0), 1);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2) << "every pick adds an item";
    // Patterns are picked as plain numbers and written with three digits, so 22 becomes "022" in
    // the text.
    CUIntArray patterns = Values({22, 301});
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(770), &patterns, FALSE, 0), 1);
    item = Item(c.get(), 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->format, 2);
    CRemainderListSubData list;
    ASSERT_GT(list.Load(item->data, item->format, item->dataLength), 0);
    EXPECT_EQ(list.m_divisor, 4);
    EXPECT_EQ(list.m_text, "022,301,");
    CString text;
    c->FormatSubText(&text, item);
    EXPECT_STREQ(text, "除4余数排列: 022,301,");
    // A hundred two-digit values fit the text cut at 255 bytes.
    CUIntArray many;
    // Runs through 10 to 99 and then 0 to 9, all different. The two-digit values with a separator
    // each already need about 270 characters, more than the text holds.
    for (UINT v = 10; v < 110; ++v)
        many.Add(v % 100);
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1025), &many, TRUE, 0), 1);
    item = Item(c.get(), 3);
    ASSERT_TRUE(r.Load(item->data, item->format, item->dataLength));
    // strnlen stays inside the field even if no terminator were written, so a failure shows as a
    // wrong length and not as a read past the end.
    EXPECT_EQ(strnlen(r.m.text, sizeof r.m.text), 255u);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(528), &picked, TRUE, 0), 0);
}

// ---- number editor ----

// The shared host with a picking shell and the number sets.
struct EditorHost : doubles::PickingHostDouble<CCodeData> {
    EditorHost() : PickingHostDouble(Host()) {}
};

// Unlike Make, this binds the condition to a host of the test's own. Later runs still read that
// host, so it has to be declared before the condition and outlive it.
std::unique_ptr<CCnt3DEditor> MakeEditor(EditorHost& host) {
    auto c = std::make_unique<CCnt3DEditor>();
    EXPECT_EQ(c->Initialize(&host, CCnt3DEditor::FCID), 1);
    return c;
}

// Redirects the shared host's draws for one scope. The destructor goes back to the simple data,
// not to the previous target, so these guards do not nest. Declare it after the history it points
// to.
struct UseHistory {
    explicit UseHistory(IDrawData& data) { Host().draws.target = &data; }
    ~UseHistory() { Host().draws.target = &Host().simple; }
};

// Gives tickets with the same digits in any order the same number: 305, 530 and 053 all become 35.
int Sorted(int t) {
    int d[3] = {t / 100, t / 10 % 10, t % 10};
    std::sort(d, d + 3);
    return d[0] * 100 + d[1] * 10 + d[2];
}

TEST(Editor, ListsDirectAndGroup) {
    auto c = Make<CCnt3DEditor>();
    CEditorSubData list;
    list.m.enabled = list.m.keep = 1;
    list.m.direct = 0;
    list.m.flags[123] = list.m.flags[777] = 1;
    AddBlob(c.get(), 2, list);
    // With direct off, 123 stands for its six orders, while 777 has only one. With direct on,
    // below, only the listed tickets themselves count.
    EXPECT_EQ(Passed(c.get()), Kept([](int t) { return Sorted(t) == 123 || t == 777; }));
    list.m.direct = 1;
    AddBlob(c.get(), 2, list);
    EXPECT_EQ(Passed(c.get()), Kept([](int t) { return t == 123 || t == 777; }));
    CString text;
    std::strcpy(list.m.name, "甲");
    AddBlob(c.get(), 2, list);
    c->FormatSubText(&text, Item(c.get(), 2));
    EXPECT_STREQ(text, "甲 (单选)");
    CUIntArray picked = Values({5, 123});
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(2), &picked, TRUE, 0), 1);
    CEditorSubData made;
    ASSERT_EQ(made.Load(Item(c.get(), 2)->data, 1, Item(c.get(), 2)->dataLength), 9276);
    EXPECT_STREQ(made.m.text, "005 123 ");
    EXPECT_STREQ(made.m.name, "号码");
    EXPECT_EQ(made.m.direct, 0);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, TRUE, 0), 0);
    EXPECT_EQ(c->GetValue(2, -1), COND_NOT_SERVED);
    // The typed list is parsed into a count followed by the distinct values in rising order: 0,
    // the range 2-3 and the repeated 2 give 3, 0, 2, 3, four 32-bit numbers in 16 bytes.
    ASSERT_EQ(AddTyped(c.get(), 3, "0,2-3,2"), 1);
    const SubCondition* counts = Item(c.get(), 3);
    ASSERT_EQ(counts->extraLength, 16u);
    int32_t values[4];
    std::memcpy(values, counts->extra, 16);
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{3, 0, 2, 3}));
}

TEST(Editor, EditorNumbersFromTheFilterWindow) {
    EditorHost host;
    host.m_window.m_text = "091";
    auto c = MakeEditor(host);
    AddMap(c.get(), 1, {0, 1});
    // The window's 091 sorts to 019, so every order of 0, 1 and 9 is expected. The second map
    // switches the item to direct comparison.
    EXPECT_EQ(Passed(c.get()), Kept([](int t) { return Sorted(t) == 19; }));
    EXPECT_EQ(host.m_live, 0) << "the number set is released at the end";
    AddMap(c.get(), 1, {1, 0});
    // The text changes after the item was added and still counts, because the numbers are fetched
    // from the window when the run starts.
    host.m_window.m_text = "091 456";
    EXPECT_EQ(Passed(c.get()), Kept([](int t) { return t == 91 || t == 456; }));
    CString text;
    c->FormatSubText(&text, Item(c.get(), 1));
    EXPECT_STREQ(text, "单选");
    // Without the picking application or its filter window the item matches nothing and the
    // run goes on: no message from inside a run.
    for (const bool picking : {false, true}) {
        SCOPED_TRACE(picking ? "no filter window" : "no picking application");
        host.m_withPicking = picking;
        // The first round keeps the window in place and the second keeps the application, so each
        // absence is tested by itself.
        host.m_picking.m_window = picking ? nullptr : &host.m_window;
        PromptAnswerer prompts;
        prompts.SetFallback(IDOK);
        EXPECT_EQ(Passed(c.get()), Kept([](int) { return false; })) << "a kept item that matches nothing";
        ASSERT_EQ(c->PrepareCheck(0, 1), 1);
        c->EndCheck();
        EXPECT_TRUE(prompts.Shown().empty());
    }
    EXPECT_EQ(host.m_live, 0);
}

TEST(Editor, HistoryCountsInFilterAndCheckRuns) {
    const std::vector<int> draws = {305, 53, 530, 305, 111};
    ZovOdbcHistory history(draws);
    UseHistory use(history.Data());
    auto c = Make<CCnt3DEditor>();
    ASSERT_EQ(AddTyped(c.get(), 3, "0"), 1);
    // Counts in the first upTo draws only, leaving out draw upTo itself. Over all five draws 305
    // occurs twice directly and its group four times.
    auto direct = [&](int t, int upTo) { return int(std::count(draws.begin(), draws.begin() + upTo, t)); };
    auto group = [&](int t, int upTo) {
        return int(std::count_if(draws.begin(), draws.begin() + upTo,
                                 [&](int d) { return Sorted(d) == Sorted(t); }));
    };
    EXPECT_EQ(Passed(c.get()), Kept([&](int t) { return direct(t, 5) == 0; }));
    auto g = Make<CCnt3DEditor>();
    ASSERT_EQ(AddTyped(g.get(), 4, "4"), 1);
    EXPECT_EQ(Passed(g.get()), Kept([&](int t) { return group(t, 5) == 4; }));
    EXPECT_TRUE(Passed(g.get())[530]);
    // Checking draw p counts the draws before it only.
    for (auto* cond : {c.get(), g.get()}) {
        ASSERT_EQ(AddTyped(cond, cond == c.get() ? 3 : 4, "1-2"), 1);
        ASSERT_NE(cond->PrepareCheck(0, 1), 0);
        for (int p = 0; p < int(draws.size()); ++p) {
            // For draw 3, 305, there is one equal draw before it, so the direct item accepts it.
            // Its group has come three times by then, which is outside 1-2, so the group item
            // refuses it.
            Load(draws[size_t(p)]);
            FilterResult out{};
            const int n = cond == c.get() ? direct(draws[size_t(p)], p) : group(draws[size_t(p)], p);
            EXPECT_EQ(cond->CheckDraw(p, &out, TRUE) == 1, n >= 1 && n <= 2) << p;
        }
        cond->EndCheck();
    }
}

} // namespace
} // namespace tri2test
