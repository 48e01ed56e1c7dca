/*
 * Checks the sum condition against rules computed independently in the test: item catalogue,
 * ticket values, value tables, picked and typed input, value extraction and the filter itself. The
 * fixture gives a short history whose last draw, 123, is the reference for amplitudes, meaning the
 * distance between two successive sums. Items are addressed by id: 1 to 10 judge the digit sum,
 * 257 to 262 its last digit. The filter tests add an item, prepare the condition and then judge
 * tickets; some tests empty the history midway to reach the case without a previous draw.
 */
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace {

using tritest::AddMapItem;
using tritest::AddTextItem;

int SumOf(int n) {
    return n / 100 + n / 10 % 10 + n % 10;
}

// 1-based zone of sum s when the 28 sums 0-27 are split into z zones: 28 / z sums each; of the
// rest e, one more to each of the first and the last e / 2 zones, an odd last one to the middle
// zone z / 2 (odd z) or to zone z - e / 2 - 1 (even z), 0-based.
int ZoneOf(int s, int z) {
    // For z = 3 the base size is 9 and the rest 1 goes to the middle: 9, 10, 9, so sum 22 falls in
    // zone 3 (19-27). For z = 8 the base is 3 and the rest 4 gives 4, 4, 3, 3, 3, 3, 4, 4, so 22
    // falls in zone 7 (20-23).
    std::vector<int> sizes(size_t(z), 28 / z);
    int e = 28 % z;
    for (int i = 0; i < e / 2; ++i) {
        ++sizes[size_t(i)];
        ++sizes[size_t(z - 1 - i)];
    }
    if (e % 2)
        ++sizes[size_t(z % 2 ? z / 2 : z - e / 2 - 1)];
    int low = 0;
    for (int i = 0; i < z; ++i) {
        if (s < low + sizes[size_t(i)])
            return i + 1;
        low += sizes[size_t(i)];
    }
    // Reached just for sums above 27, which three digits cannot give; 0 is no valid zone number.
    return 0;
}

// Takes 1-based zone numbers, so zone z sets slot z - 1. A number below 1 would write outside the
// array.
SumZoneRecord ZoneRecord(std::vector<int> zones, BYTE keep = 1) {
    SumZoneRecord r{};
    r.enabled = 1;
    r.keep = keep;
    for (int z : zones)
        r.zones[z - 1] = 1;
    return r;
}

class SumTest : public tritest::HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        // Oldest first: 777 is period 0 and 123 is period 1, the last draw. New tickets are
        // therefore measured against the sum 6. Changing these draws changes the expected
        // amplitudes throughout the fixture's tests.
        data.SetDraws({{7, 7, 7}, {1, 2, 3}});
        ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DSum::FCID), 1);
    }
    ConditionItemCode Code(int id) const { return MakeConditionItemCode(CCnt3DSum::FCID, WORD(id)); }

    CCnt3DSum cond;
};

TEST_F(SumTest, CatalogueItemsAreTheItemsItServes) {
    ConditionDescriptor* entry = cond.GetDescriptor();
    ASSERT_NE(entry, nullptr);
    ComponentKey key;
    cond.GetKey(&key);
    EXPECT_EQ(std::memcmp(&key, &entry->key, sizeof key), 0);
    std::set<int> catalogued = tritest::CatalogueIds(&cond);
    // 257 to 262 are 0x101 to 0x106, the items on the sum's last digit.
    EXPECT_EQ(catalogued, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 257, 258, 259, 260, 261, 262}));
    tritest::Load(589);
    for (int id : catalogued) {
        SCOPED_TRACE(id);
        EXPECT_NE(cond.GetValue(Code(id), -1), COND_NOT_SERVED);
        ValueItem* table = nullptr;
        EXPECT_GT(cond.GetValueTable(Code(id), &table), 0);
        cond.FreeValueTable(&table);
    }
    // These ids sit just outside both served ranges, plus 513 (0x201) from the next block.
    for (int id : {0, 11, 256, 263, 513}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cond.GetValue(Code(id), -1), COND_NOT_SERVED);
        BYTE* extra = nullptr;
        CString error;
        EXPECT_EQ(cond.ParseSubText(Code(id), "1", &extra, &error), -1);
        CUIntArray values;
        values.Add(1);
        EXPECT_EQ(cond.SetSubValues(Code(id), &values, TRUE, 0), 0);
    }
    // The refused SetSubValues calls must not leave a half-made item behind.
    EXPECT_EQ(cond.GetHeader()->header.subCount, 0);
}

TEST_F(SumTest, Ticket589AgainstTheLastDraw123) {
    struct Row {
        int id;
        int value;
        const char* text;
    };
    // Sum 22, tail 2; the last draw 123 has the sum 6.
    const Row rows[] = {
        {1, 0, "偶"},
        {2, 1, "1"},
        {3, 16, "16"},
        {10, 22, "22"},
        {257, 0, "偶"},
        {258, 0, "小"},
        {259, 1, "质"},
        {260, 2, "2"},
        {261, 0, "小"},
        {262, 2, "2"},
        {4, ZoneOf(22, 3), nullptr},
        {9, ZoneOf(22, 8), nullptr},
    };
    // Item 3 is |22 - 6| = 16, and item 2 is 22 % 3 = 1. Items 257 to 262 work on the tail 2:
    // even, small, prime, 2 % 3 = 2, lowest of three zones.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // The ticket is loaded again before each getter because item 3 also needs the sum of
        // another draw. The check after the getters proves that the analyser holds 589 again and
        // not that draw.
        tritest::Load(589);
        EXPECT_EQ(cond.GetValue(Code(row.id), -1), row.value);
        tritest::Load(589);
        if (row.text) {
            EXPECT_STREQ(cond.GetValueText(Code(row.id), -1, 1), row.text);
        }
        EXPECT_EQ(tritest::Host().parseMain.GetAttribute(PARSE_SUM), 22) << "the ticket is loaded back";
    }
    EXPECT_STREQ(cond.GetValueText(Code(3), 0, 1), "0") << "period 0 has no amplitude";
    // Text and value differ on purpose here: the text shows 0, while the value reports that there
    // is none. Period 1 then gives |6 - 21| = 15.
    EXPECT_EQ(cond.GetValue(Code(3), 0), COND_NO_VALUE);
    EXPECT_EQ(cond.GetValue(Code(3), 1), 15) << "123 against 777";
}

TEST_F(SumTest, ValueTablesAndNames) {
    struct Row {
        int id;
        std::vector<int> values;
        std::vector<std::string> names;
        const char* nameList;
    };
    // Tables of named classes run from the highest value down, while numeric ones run upwards. The
    // name list runs upwards in both cases, so a name's position in it equals its value. Items
    // without class names return null.
    const Row rows[] = {
        {1, {1, 0}, {"奇", "偶"}, "偶,奇"},
        {2, {0, 1, 2}, {"0", "1", "2"}, nullptr},
        {258, {1, 0}, {"大", "小"}, "小,大"},
        {259, {1, 0}, {"质", "合"}, "合,质"},
        {261, {2, 1, 0}, {"大", "中", "小"}, "小,中,大"},
        {5, {1, 2, 3, 4}, {"1", "2", "3", "4"}, nullptr},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}, {"1", "2", "3", "4", "5", "6", "7", "8"}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ValueItem* table = nullptr;
        ASSERT_EQ(cond.GetValueTable(Code(row.id), &table), int(row.values.size()));
        for (size_t i = 0; i < row.values.size(); ++i) {
            EXPECT_EQ(int(table[i].value), row.values[i]);
            EXPECT_STREQ(table[i].name, row.names[i].c_str());
        }
        // The table is allocated by the call and must be handed back before the pointer is used
        // for another one.
        cond.FreeValueTable(&table);
        if (row.nameList)
            EXPECT_STREQ(cond.GetValueNames(Code(row.id)), row.nameList);
        else
            EXPECT_EQ(cond.GetValueNames(Code(row.id)), nullptr);
    }
    ValueItem* table = nullptr;
    EXPECT_EQ(cond.GetValueTable(Code(10), &table), 28);
    cond.FreeValueTable(&table);
    EXPECT_EQ(cond.GetValueTable(Code(262), &table), 10);
    cond.FreeValueTable(&table);
}

TEST_F(SumTest, ZoneRecordsFromPickedValuesAndTheirText) {
    CUIntArray values;
    values.Add(1);
    values.Add(4);
    ASSERT_EQ(cond.SetSubValues(Code(5), &values, TRUE, 0), 1);
    const SubCondition& item = cond.GetHeader()->items[0];
    // Byte 0 is the enabled mark, byte 1 keep, and the zones start at byte 3. Zones 1 and 4
    // therefore set bytes 3 and 6.
    EXPECT_EQ(std::vector<BYTE>(item.data, item.data + item.dataLength),
              (std::vector<BYTE>{1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}));
    CString text;
    cond.Describe(&text, 5);
    EXPECT_STREQ(text, "1,4");
    ASSERT_EQ(cond.SetSubValues(Code(7), &values, FALSE, 0), 1);
    EXPECT_EQ(cond.GetHeader()->items[1].data[1], 0) << "the keep byte follows keep";
    CUIntArray tails;
    tails.Add(2);
    ASSERT_EQ(cond.SetSubValues(Code(261), &tails, TRUE, 0), 1);
    // Value 2 comes first in the table of item 261, so it sets slot 0.
    EXPECT_EQ(std::vector<BYTE>(cond.GetHeader()->items[2].data, cond.GetHeader()->items[2].data + 3),
              (std::vector<BYTE>{1, 0, 0}));
    cond.Describe(&text, 261);
    EXPECT_STREQ(text, "大");
    CUIntArray sums;
    sums.Add(5);
    sums.Add(27);
    ASSERT_EQ(cond.SetSubValues(Code(10), &sums, TRUE, 0), 1);
    // Sum picks are stored as a 100-byte map indexed by the sum itself, so 27 is found at
    // extra[27].
    EXPECT_EQ(cond.GetHeader()->items[3].extraLength, 100u);
    EXPECT_EQ(cond.GetHeader()->items[3].extra[27], 1);
}

TEST_F(SumTest, TypedTextParsing) {
    BYTE* extra = nullptr;
    CString error;
    // The result is the length of the map placed in extra, which the caller then frees with
    // ZovFree. Blanks separate entries as well, so 3 and 27 are set while 4 stays clear: 1 + 1 + 0
    // = 2.
    EXPECT_EQ(cond.ParseSubText(Code(3), "0-3 27", &extra, &error), 100);
    EXPECT_EQ(extra[3] + extra[27] + extra[4], 2);
    ZovFree(extra);
    EXPECT_EQ(cond.ParseSubText(Code(10), "28", &extra, &error), -1) << "sums stop at 27";
    EXPECT_STREQ(error, "数字范围为0到27之间！");
    // Tails need just one slot for each digit, hence 10 and not 100.
    EXPECT_EQ(cond.ParseSubText(Code(262), "7-9", &extra, &error), 10);
    ZovFree(extra);
    EXPECT_EQ(cond.ParseSubText(Code(6), "", &extra, &error), 0) << "zone items take no text";
}

TEST_F(SumTest, ExtractValuesOverANumberMap) {
    // Indexed by ticket number; a set byte puts that ticket in the map.
    BYTE flags[1000] = {};
    for (int n : {589, 123, 0, 999})
        flags[n] = 1; // sums 22, 6, 0, 27
    CDWordArray out;
    struct Row {
        int id;
        std::vector<DWORD> values;
    };
    const Row rows[] = {
        {10, {0, 6, 22, 27}},
        {1, {0, 1}},
        {2, {0, 1}},
        {262, {0, 2, 6, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // The output holds distinct values in rising order and is refilled on each call. The four
        // sums 22, 6, 0 and 27 shrink to {0, 1} for parity, and their tails 2, 6, 0 and 7 come
        // back sorted.
        EXPECT_EQ(cond.ExtractValues(Code(row.id), flags, 1000, &out, 0, 0), 0);
        std::vector<DWORD> got;
        for (int i = 0; i < out.GetSize(); ++i)
            got.push_back(out.GetAt(i));
        EXPECT_EQ(got, row.values);
    }
    // Amplitudes against the last draw 123 (sum 6): 16, 0, 6, 21.
    cond.ExtractValues(Code(3), flags, 1000, &out, 0, 0);
    std::vector<DWORD> got;
    for (int i = 0; i < out.GetSize(); ++i)
        got.push_back(out.GetAt(i));
    EXPECT_EQ(got, (std::vector<DWORD>{0, 6, 16, 21}));
    data.SetDraws({});
    // The history has changed since Initialize, so the draw count is refreshed before amplitudes
    // are asked for again.
    cond.RefreshDrawCount();
    cond.ExtractValues(Code(3), flags, 1000, &out, 0, 0);
    EXPECT_EQ(out.GetSize(), 0) << "no amplitude without a previous draw";
}

// Every ticket of the three-digit set, with the sum rules computed here.
TEST_F(SumTest, FiltersTheWholeThreeDigitSetLikeTheRules) {
    struct Setting {
        const char* name;
        int id;
        std::vector<BYTE> data;
        // 0xC0 keeps the tickets that match the item and 0x80 drops them. The expected function
        // describes the survivors, so it is negated for the excluding settings.
        BYTE flags;
        bool (*expected)(int n);
    };
    // Typed items store the text with its terminating zero, hence the + 1. Zone items store the
    // raw bytes of the record.
    auto text = [](const char* t) { return std::vector<BYTE>(t, t + std::strlen(t) + 1); };
    auto zones = [](std::vector<int> z) {
        SumZoneRecord r = ZoneRecord(z);
        const BYTE* b = reinterpret_cast<const BYTE*>(&r);
        return std::vector<BYTE>(b, b + sizeof r);
    };
    const Setting settings[] = {
        {"sum odd", 1, {1, 0}, 0xC0, [](int n) { return SumOf(n) % 2 == 1; }},
        {"sum route 1 excluded", 2, {0, 1, 0}, 0x80, [](int n) { return SumOf(n) % 3 != 1; }},
        {"amplitude 0-3 (last draw 123)", 3, text("0-3"), 0xC0,
         [](int n) { return std::abs(SumOf(n) - 6) <= 3; }},
        {"3 zones: 2", 4, zones({2}), 0xC0, [](int n) { return ZoneOf(SumOf(n), 3) == 2; }},
        {"5 zones: 1, 5", 6, zones({1, 5}), 0xC0,
         [](int n) {
             // Five zones have the sizes 6, 5, 6, 5, 6, so zones 1 and 5 are the sums 0-5 and
             // 22-27.
             int z = ZoneOf(SumOf(n), 5);
             return z == 1 || z == 5;
         }},
        {"8 zones: 4-6", 9, zones({4, 5, 6}), 0xC0,
         [](int n) {
             int z = ZoneOf(SumOf(n), 8);
             return z >= 4 && z <= 6;
         }},
        {"sum 10-17", 10, text("10-17"), 0xC0, [](int n) { return SumOf(n) >= 10 && SumOf(n) <= 17; }},
        {"tail even", 257, {0, 1}, 0xC0, [](int n) { return SumOf(n) % 10 % 2 == 0; }},
        {"tail big", 258, {1, 0}, 0xC0, [](int n) { return SumOf(n) % 10 > 4; }},
        {"tail composite",
         259,
         {0, 1},
         0xC0,
         [](int n) {
             // 1 counts as prime and 0 as composite, so the composite tails are 0, 4, 6, 8 and 9.
             int t = SumOf(n) % 10;
             return !(t == 1 || t == 2 || t == 3 || t == 5 || t == 7);
         }},
        {"tail route 0", 260, {1, 0, 0}, 0xC0, [](int n) { return SumOf(n) % 10 % 3 == 0; }},
        {"tail small", 261, {0, 0, 1}, 0xC0, [](int n) { return SumOf(n) % 10 <= 2; }},
        {"tail middle",
         261,
         {0, 1, 0},
         0xC0,
         [](int n) {
             int t = SumOf(n) % 10;
             return t >= 3 && t <= 6;
         }},
        {"tail 0,9 excluded", 262, text("0,9"), 0x80,
         [](int n) {
             int t = SumOf(n) % 10;
             return t != 0 && t != 9;
         }},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        // Starts from an empty condition, so that the previous setting's item does not filter
        // along with this one.
        ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DSum::FCID), 1);
        ASSERT_NE(tritest::AddItem(&cond, s.id, s.flags, s.data.data(), s.data.size()), nullptr);
        tritest::ExpectTickets(tritest::Passed(&cond), s.expected);
    }
    // The amplitude misses every ticket with an empty history.
    ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DSum::FCID), 1);
    data.SetDraws({});
    // 0-27 covers every possible amplitude, so a rejection can come only from the lack of a
    // previous draw. Preparation still succeeds; the ticket test is what fails.
    ASSERT_NE(AddTextItem(&cond, 3, 0xC0, "0-27"), nullptr);
    ASSERT_EQ(cond.PrepareFilter(), 1);
    tritest::Load(589);
    EXPECT_EQ(cond.TestTicket(), 0);
}

} // namespace
