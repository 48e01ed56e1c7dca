/*
 * Checks how the big/small, odd/even and prime/composite conditions classify three-digit tickets,
 * and how typed or picked values become stored items. For values, a ticket is set with Load and
 * the condition is then asked for item 1, the count of big, odd or prime digits, or item 2, their
 * pattern; odd/even also has item 3, its consecutive state. For storage, AddTyped or SetSubValues
 * builds an item whose data, extra and flags are read back.
 */
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DPrimeHe.h"
#include "conditions/three/tests/TriTestSupport.h"

namespace tritest {
namespace {

// pattern is a decimal number with a 1 for each big, odd or prime digit: 592 has 5 and 9 big and 2
// small, so it is 110 with count 2. Leading zeros drop out of the number, so 000 gives 0, while
// text still shows three places.
struct TicketRow {
    const char* name;
    int ticket;
    int count, pattern;
    const char* text;
};

template <class T> void CheckTickets(const std::vector<TicketRow>& rows) {
    auto c = Make<T>();
    for (const TicketRow& r : rows) {
        SCOPED_TRACE(r.name);
        Load(r.ticket);
        EXPECT_EQ(c->GetValue(1, -1), r.count);
        EXPECT_EQ(c->GetValue(2, -1), r.pattern);
        EXPECT_STREQ(c->GetValueText(1, -1, 1), std::to_string(r.count).c_str());
        EXPECT_STREQ(c->GetValueText(2, -1, 1), r.text);
    }
    EXPECT_EQ(c->GetValue(9, -1), COND_NOT_SERVED);
}

TEST(TwoState, WorkedTickets) {
    CheckTickets<CCnt3DBigSmall>({{"592", 592, 2, 110, "大大小"}, {"000", 0, 0, 0, "小小小"}});
    CheckTickets<CCnt3DOddEven>({{"592", 592, 2, 110, "奇奇偶"}, {"000", 0, 0, 0, "偶偶偶"}});
    CheckTickets<CCnt3DPrimeHe>({{"592 (5 and 2 prime)", 592, 2, 101, "质合质"}, {"000", 0, 0, 0, "合合合"}});
}

// In these rows a state other than -1 needs two digits of one parity that are neighbours, with 9
// next to 1 and 8 next to 0. Ticket 19 is 019 and gives 1 through 9 and 1; 048 gives 0 through 8
// and 0; 592 gives -1, as 5 and 9 are two steps apart.
TEST(TwoState, OddEvenConsecutiveState) {
    auto c = Make<CCnt3DOddEven>();
    const struct {
        int ticket, state;
        const char* text;
    } rows[] = {{19, 1, "奇连"}, {28, 0, "偶连"},       {135, 1, "奇连"},      {137, 1, "奇连"},
                {48, 0, "偶连"}, {147, -1, "非奇偶连"}, {592, -1, "非奇偶连"}, {0, -1, "非奇偶连"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ticket);
        Load(r.ticket);
        EXPECT_EQ(c->GetValue(3, -1), r.state);
        EXPECT_STREQ(c->GetValueText(3, -1, 1), r.text);
    }
    auto bigSmall = Make<CCnt3DBigSmall>();
    EXPECT_EQ(bigSmall->GetValue(3, -1), COND_NOT_SERVED) << "only odd/even has item 3";
}

TEST(TwoState, ValueTablesAndNames) {
    auto big = Make<CCnt3DBigSmall>();
    auto odd = Make<CCnt3DOddEven>();
    auto prime = Make<CCnt3DPrimeHe>();
    EXPECT_EQ(TableText(big.get(), 1), "0=0 1=1 2=2 3=3");
    // Patterns are ordered by how many digits are big, then by value, so 100 comes before 11.
    EXPECT_EQ(TableText(big.get(), 2),
              "小小小=0 小小大=1 小大小=10 大小小=100 小大大=11 大小大=101 大大小=110 大大大=111");
    EXPECT_EQ(TableKeys(big.get(), 2), "01234567");
    EXPECT_EQ(TableText(odd.get(), 3), "非奇偶连=-1 偶连=0 奇连=1");
    EXPECT_EQ(TableKeys(odd.get(), 3), "NOJ");
    EXPECT_EQ(TableText(big.get(), 3), "");
    EXPECT_STREQ(big->GetValueNames(2), "小,大");
    EXPECT_STREQ(big->GetValueNames(1), "0,1,2,3");
    EXPECT_STREQ(odd->GetValueNames(2), "偶,奇");
    // Null is a valid answer here, although big/small returns a list for the same item, so callers
    // have to allow for it.
    EXPECT_EQ(odd->GetValueNames(1), nullptr);
    EXPECT_STREQ(prime->GetValueNames(2), "合,质");
}

TEST(TwoState, TypedTextParsedOrRefused) {
    auto c = Make<CCnt3DBigSmall>();
    const struct {
        const char* name;
        int id;
        const char* text;
        bool ok;
        std::vector<int> extra; // the parsed extra
    } rows[] = {
        {"count 0-3 allows every count", 1, "0-3", true, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"count 4 is out of range", 1, "4", false, {}},
        {"1*1 stands for 101 and 111", 2, "1*1", true, {2, 101, 111}},
        {"101,101 is stored once", 2, "101,101", true, {1, 101}},
        {"line breaks separate", 2, "001\r\n110", true, {2, 1, 110}},
        {"*** is refused", 2, "***", false, {}},
        {"10 has two places", 2, "10", false, {}},
    };
    // The layout of extra depends on the item. A count item has a ten-byte map indexed by count,
    // so 0-3 sets the first four bytes; a pattern item has the number of patterns, then each one.
    // Refused rows are read back too: AddTyped returns 0, yet the item must exist, with no extra.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(AddTyped(c.get(), r.id, r.text), r.ok ? 1 : 0);
        const SubCondition* item = Item(c.get(), r.id);
        std::vector<int> extra(item->extra, item->extra + item->extraLength);
        EXPECT_EQ(extra, r.extra);
    }
    BYTE* extra = nullptr;
    CString error;
    EXPECT_EQ(c->ParseSubText(1, "5", &extra, &error), -1);
    EXPECT_STREQ(error, "数字范围为0到3之间！");
    EXPECT_EQ(c->ParseSubText(3, "", &extra, &error), -1) << "big/small has no item 3";
}

TEST(TwoState, PickedValues) {
    auto big = Make<CCnt3DBigSmall>();
    CUIntArray patterns = Values({1, 101});
    ASSERT_EQ(big->SetSubValues(2, &patterns, TRUE, 0), 1);
    EXPECT_EQ(DataText(Item(big.get(), 2)), "001,101");
    EXPECT_EQ(std::vector<int>(Item(big.get(), 2)->extra, Item(big.get(), 2)->extra + 3),
              (std::vector<int>{2, 1, 101}));
    CUIntArray counts = Values({0, 2});
    ASSERT_EQ(big->SetSubValues(1, &counts, FALSE, 0), 1);
    EXPECT_EQ(DataText(Item(big.get(), 1)), "0,2");
    EXPECT_EQ(Item(big.get(), 1)->flags, COND_ENABLED) << "exclude: keep flag clear";
    CUIntArray none;
    // An empty pick returns 0 and also removes the item that the pick of 0 and 2 had just stored
    // under this id.
    EXPECT_EQ(big->SetSubValues(1, &none, TRUE, 0), 0);
    EXPECT_EQ(Item(big.get(), 1), nullptr) << "a refused pick leaves no item";
    EXPECT_EQ(big->SetSubValues(3, &counts, TRUE, 0), 0);

    auto odd = Make<CCnt3DOddEven>();
    CUIntArray states = Values({0, 1});
    ASSERT_EQ(odd->SetSubValues(3, &states, TRUE, 0), 1);
    // State s sits at byte s + 1, so states 0 and 1 fill bytes 1 and 2.
    const SubCondition* run = Item(odd.get(), 3);
    EXPECT_EQ(std::vector<int>(run->data, run->data + run->dataLength), (std::vector<int>{0, 1, 1}));
    CString text;
    EXPECT_STREQ(*odd->Describe(&text, 3), "偶连,奇连");
    // 非奇偶连 is value -1: it lands in the map's first byte.
    CUIntArray neither = Values({UINT(-1)});
    ASSERT_EQ(odd->SetSubValues(3, &neither, TRUE, 0), 1);
    run = Item(odd.get(), 3);
    EXPECT_EQ(std::vector<int>(run->data, run->data + run->dataLength), (std::vector<int>{1, 0, 0}));
    EXPECT_STREQ(*odd->Describe(&text, 3), "非奇偶连");
}

TEST(TwoState, ExtractValues) {
    auto big = Make<CCnt3DBigSmall>();
    std::vector<BYTE> map(1000);
    map[0] = map[999] = 1;
    CDWordArray values;
    // The map has one byte per ticket. 000 has no big digit and 999 has three, so the values
    // listed are 0 and 3.
    EXPECT_EQ(big->ExtractValues(1, map.data(), 1000, &values, 0, 0), 0);
    ASSERT_EQ(values.GetSize(), 2);
    EXPECT_EQ(values[0], 0u);
    EXPECT_EQ(values[1], 3u);
    auto odd = Make<CCnt3DOddEven>();
    map[19] = 1;
    // 000 and 999 are still marked besides 019, yet two values come back, so equal values are
    // listed once. The array also replaces the 0 and 3 of the earlier call.
    odd->ExtractValues(3, map.data(), 1000, &values, 0, 0);
    ASSERT_EQ(values.GetSize(), 2);
    // The array holds DWORDs, so -1 has to be cast back to int before comparing.
    EXPECT_EQ(int(values[0]), -1);
    EXPECT_EQ(values[1], 1u);
}

} // namespace
} // namespace tritest
