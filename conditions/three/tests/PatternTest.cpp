/*
 * Checks the genre, shape and combination conditions on hand-picked tickets and then on all 1000.
 * Load sets the current ticket, and GetValue with period -1 reads it, so a Load has to come before
 * such a call; periods from 0 up read stored draws. Items are added either as raw byte maps or as
 * picked values through SetSubValues, and TestSub or Passed then shows which tickets they accept.
 * The combination classes differ in that they give values and tables but refuse to make items.
 */
#include "conditions/three/Cnt3DCombination.h"
#include "conditions/three/Cnt3DGenre.h"
#include "conditions/three/Cnt3DShape.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "interfaces/ParseCodes.h"
#include <algorithm>

namespace tritest {
namespace {

struct Value {
    int ticket;
    int id;
    int value;
};

TEST(Genre, TypesAndTheirMaps) {
    auto c = Make<CCnt3DGenre>();
    // 112: 组三 with consecutive digits; 009: 0 and 9 are neighbours.
    const Value values[] = {{111, 1, 0}, {112, 1, 1}, {112, 3, 1}, {9, 3, 1}, {135, 3, 0}};
    for (const Value& v : values) {
        Load(v.ticket);
        EXPECT_EQ(c->GetValue(ConditionItemCode(v.id), -1), v.value) << v.ticket << " item " << v.id;
    }
    Load(112);
    EXPECT_STREQ(c->GetValueText(1, -1, 0), "组三");
    EXPECT_STREQ(c->GetValueText(3, -1, 0), "连码");
    // Byte 0 is 豹子 and byte 1 组三, with bytes 2 and 3 for 组三 with and without consecutive digits.
    // 112 has the pair 1 and 2, so it needs bytes 1 and 2 together; with byte 3 in place of 2 it
    // fails.
    struct Case {
        std::vector<BYTE> map;
        int ticket;
        int pass;
    } cases[] = {
        {{0, 1, 1, 0, 0, 0, 0, 0}, 112, 1}, {{0, 1, 0, 1, 0, 0, 0, 0}, 112, 0},
        {{0, 1, 1, 0, 0, 0, 0, 0}, 9, 1},   {{0, 0, 0, 0, 1, 0, 0, 0}, 135, 0}, // 组六 without a type
        {{1, 0, 0, 0, 0, 0, 0, 0}, 777, 1},
    };
    for (const Case& k : cases) {
        AddMap(c.get(), 1, k.map);
        Load(k.ticket);
        EXPECT_EQ(c->TestSub(Item(c.get(), 1)), k.pass) << k.ticket;
    }
    // Value 1 with extra 10: 组三 with consecutive digits only.
    CUIntArray one = Values({1});
    ASSERT_EQ(c->SetSubValues(1, &one, TRUE, 10), 1);
    EXPECT_EQ(std::vector<BYTE>(Item(c.get(), 1)->data, Item(c.get(), 1)->data + 8),
              (std::vector<BYTE>{0, 1, 1, 0, 0, 0, 0, 0}));
    // Value 2 is 顺子, so value numbers and byte numbers part ways after 组三.
    CUIntArray types = Values({0, 2});
    ASSERT_EQ(c->SetSubValues(1, &types, TRUE, 0), 1);
    CString text;
    EXPECT_EQ(c->FormatSubText(&text, Item(c.get(), 1))->GetString(), std::string("豹子,顺子"));
    EXPECT_EQ(TableKeys(c.get(), 1), "ABCDE");
    EXPECT_EQ(TableText(c.get(), 3), "连码=1 非连码=0");
    int before = c->GetHeader()->header.subCount;
    // Item 9 is not known to the class. The count is taken beforehand so that an item added and
    // then refused would show up.
    EXPECT_EQ(c->SetSubValues(9, &one, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, before) << "a refused pick leaves no item";
}

// Every ticket against the item's map through the engine's verdict table, compared with the
// value the class answers for the ticket.
TEST(Genre, FilterAgreesWithTheValuesOverAllTickets) {
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        std::vector<BYTE> map = id == 3 ? std::vector<BYTE>{0, 1} : std::vector<BYTE>{1, 0, 1, 0, 1, 0, 1, 1};
        // A new object for each id, because an item of an earlier round would filter the tickets
        // as well.
        auto c = Make<CCnt3DGenre>();
        AddMap(c.get(), id, map);
        std::vector<bool> pass = Passed(c.get());
        for (int t = 0; t < 1000; ++t) {
            Load(t);
            int v = c->GetValue(ConditionItemCode(id), -1);
            bool want;
            if (id == 2)
                want = map[size_t(v)] == 1;
            else if (id == 3)
                want = map[size_t(1 - v)] == 1;
            else {
                // Translates the five values into map bytes. Bytes 2 to 4 are skipped: two are the
                // 组三 options and byte 4 is 组六 itself, so value 2 reads byte 5.
                const int byteOf[5] = {0, 1, 5, 6, 7};
                want = map[size_t(byteOf[v])] == 1;
                // 组三 must also have the option that fits the ticket, byte 2 when item 3 answers 1
                // and byte 3 otherwise.
                if (v == 1)
                    want = want && map[c->GetValue(3, -1) == 1 ? 2 : 3] == 1;
            }
            ASSERT_EQ(pass[size_t(t)], want) << t;
        }
    }
}

TEST(Shape, ValuesTextsAndTables) {
    auto c = Make<CCnt3DShape>();
    // Item 3 is the common difference of the digits, 0 for 111 and 2 for 135. 103 is no
    // progression in any order and gives -1.
    const Value values[] = {{111, 1, 0},  {111, 3, 0},   {135, 3, 2},
                            {103, 3, -1}, {111, 257, 3}, {112, 257, 0}};
    for (const Value& v : values) {
        Load(v.ticket);
        EXPECT_EQ(c->GetValue(ConditionItemCode(v.id), -1), v.value) << v.ticket << " item " << v.id;
    }
    Load(103);
    EXPECT_STREQ(c->GetValueText(3, -1, 0), "非");
    EXPECT_EQ(TableText(c.get(), 257), "非组三=3 AAB型=0 ABA型=1 BAA型=2");
    EXPECT_EQ(TableText(c.get(), 3), "非等差=-1 0=0 1=1 2=2 3=3 4=4");
    // Two characters per key, left count then right count, with the right one running fastest.
    EXPECT_EQ(TableKeys(c.get(), 516).substr(0, 8), "00010203");
    // 组三形态 accepting AAB and 非组三: the map holds them at bytes 0 and 3.
    CUIntArray pair = Values({0, 3});
    ASSERT_EQ(c->SetSubValues(257, &pair, TRUE, 0), 1);
    CString text;
    // The text follows the order of the value table, where 非组三 comes first, and not the order of
    // the picks.
    EXPECT_EQ(c->FormatSubText(&text, Item(c.get(), 257))->GetString(), std::string("非组三,AAB型"));
    EXPECT_EQ(Item(c.get(), 257)->format, 2);
    // 等差形 in both layouts: format 2 accepts -1 at byte 0; format 1 never accepts -1.
    CUIntArray uneven = Values({UINT(-1) + 0u, 2});
    // The array holds unsigned numbers, so -1 travels as 0xFFFFFFFF.
    uneven.SetAt(0, 0xFFFFFFFFu);
    ASSERT_EQ(c->SetSubValues(3, &uneven, TRUE, 0), 1);
    // Difference n sits at byte n + 1 in this layout, so the picked 2 sets byte 3 and -1 sets byte
    // 0.
    EXPECT_EQ(std::vector<BYTE>(Item(c.get(), 3)->data, Item(c.get(), 3)->data + 6),
              (std::vector<BYTE>{1, 0, 0, 1, 0, 0}));
    Load(103);
    EXPECT_EQ(c->TestSub(Item(c.get(), 3)), 1);
    // With all five bytes set, a refusal of 103 can only come from the layout having no place for
    // -1. 135 still passes through byte 2.
    AddMap(c.get(), 3, {1, 1, 1, 1, 1});
    EXPECT_EQ(c->TestSub(Item(c.get(), 3)), 0) << "an old item never accepts a number out of progression";
    Load(135);
    EXPECT_EQ(c->TestSub(Item(c.get(), 3)), 1);
}

// The previous draw 456: ticket 345 has left 3, right 1, 斜连值 4 and combination 13 ("31").
TEST(Shape, ObliqueRunsAgainstThePreviousDraw) {
    condfake::FakeDrawData history;
    history.SetDraws({{4, 5, 6}, {3, 4, 5}});
    Host().draws.target = &history;
    auto c = Make<CCnt3DShape>();
    // Left looks for each digit plus 1 in 456: 3, 4 and 5 all hit. Right looks for each digit
    // minus 1, and only 5 hits with 4. Item 513 is the sum 4, and item 516 is 3 * 4 + 1 = 13.
    const Value values[] = {{1, 513, 4}, {1, 514, 3}, {1, 515, 1}, {1, 516, 13}};
    for (const Value& v : values)
        EXPECT_EQ(c->GetValue(ConditionItemCode(v.id), v.ticket), v.value) << v.id;
    EXPECT_STREQ(c->GetValueText(516, 1, 0), "31");
    // Period 0 has no draw before it, so there is no value and the text is a dash.
    EXPECT_EQ(c->GetValue(513, 0), COND_NO_VALUE);
    EXPECT_STREQ(c->GetValueText(514, 0, 0), "-");
    // Tickets after the last draw (345): a 9 counts toward 左斜连 when the previous holds a 0.
    history.SetDraws({{4, 5, 6}, {1, 0, 5}});
    // The draw list was replaced under a living object, so it is told to refresh its draw count
    // before the ticket is compared with the last draw.
    c->RefreshDrawCount();
    Load(912);
    EXPECT_EQ(c->GetValue(514, -1), 1) << "9 before the 0";
    // The map is indexed by the count itself, so only tickets with exactly two left hits pass. 901
    // is one: 9 finds the 0 and 0 finds the 1, but 1 finds no 2.
    AddMap(c.get(), 514, {0, 0, 1, 0});
    std::vector<bool> pass = Passed(c.get());
    const BYTE previous[3] = {1, 0, 5};
    for (int t = 0; t < 1000; ++t) {
        int d[3] = {t / 100, t / 10 % 10, t % 10}, left = 0;
        for (int x : d)
            left += std::find(previous, previous + 3, BYTE((x + 1) % 10)) != previous + 3;
        ASSERT_EQ(pass[size_t(t)], left == 2) << t;
    }
    Host().draws.target = &Host().simple;
}

TEST(Combination, ValuesTablesAndNoItems) {
    auto group = Make<CCnt3DGroCom>();
    auto single = Make<CCnt3DSinCom>();
    Load(135);
    // Four counts side by side: 135 has 3 odd, 0 even, 1 big and 2 small digits, which gives 3012.
    EXPECT_EQ(group->GetValue(1, -1), 3012);
    EXPECT_EQ(group->GetValue(3, -1), 1230);
    // The single classes write one digit per position, the first attribute in the thousands and
    // above, the second added to 333.
    EXPECT_EQ(single->GetValue(2, -1), 111 * 1000 + 444);
    EXPECT_STREQ(single->GetValueText(2, -1, 0), "");
    ValueItem* table = nullptr;
    // Three classes at three positions for each of two attributes: 27 * 27 = 729 rows.
    ASSERT_EQ(single->GetValueTable(4, &table), 729);
    bool found = false;
    for (int i = 0; i < 729; ++i)
        if (std::string(table[i].name) == "012XZD")
            found = table[i].value == 12345;
    EXPECT_TRUE(found);
    EXPECT_EQ(std::string(table[0].name), "000XXX");
    single->FreeValueTable(&table);
    // Sixteen bytes are six two-byte characters and "=333".
    EXPECT_EQ(TableText(single.get(), 1).substr(0, 16), "偶偶偶小小小=333");
    EXPECT_EQ(group->GetValueTable(4, &table), 100);
    group->FreeValueTable(&table);
    EXPECT_EQ(TableText(group.get(), 1).substr(0, 9), "0303=303 ");
    EXPECT_STREQ(single->GetValueNames(3), "小, 大, 合, 质");
    CUIntArray v = Values({1});
    EXPECT_EQ(group->SetSubValues(1, &v, TRUE, 0), 0);
    EXPECT_EQ(group->GetHeader()->header.subCount, 0);
    EXPECT_EQ(group->ExtractValues(1, nullptr, 0, nullptr, 0, 0), 0xFFFF);
    // Every ticket's group value matches its counted classes.
    for (int t = 0; t < 1000; ++t) {
        Load(t);
        int d[3] = {t / 100, t / 10 % 10, t % 10}, odd = 0, big = 0;
        for (int x : d) {
            odd += x % 2;
            big += x > 4;
        }
        ASSERT_EQ(group->GetValue(1, -1), odd * 1000 + (3 - odd) * 100 + big * 10 + 3 - big) << t;
        // For 135 this is 111 * 1000 + 1 + 333 = 111334, since only the last digit is above 4.
        ASSERT_EQ(single->GetValue(1, -1), (d[0] % 2 * 100 + d[1] % 2 * 10 + d[2] % 2) * 1000 +
                                               (d[0] > 4) * 100 + (d[1] > 4) * 10 + (d[2] > 4) + 333)
            << t;
    }
}

} // namespace
} // namespace tritest
