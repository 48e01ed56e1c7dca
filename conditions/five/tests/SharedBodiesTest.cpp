/*
 * Runs the static functions of the span and big-small conditions on a fake host and a parser owned
 * by the fixture. Value tables fix the row order, and maps built from picks use the same order,
 * one byte per row. Tests feed such maps to the span check and read back the records that picks
 * produce. The host must be set before a condition is built and is withdrawn after each test.
 */
#include "components/analysis/Parse.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5Span.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A five-digit lottery as the framework sees it.
struct Five : ::testing::Test {
    condfake::FakeHost host;
    CParse parse;
    void SetUp() override {
        host.m_drawData.m_numberCount = 5;
        SetConditionHost(&host);
        parse.Bind(0x1000000, 5, 0, 9, 0);
    }
    // The host is a member of the fixture, so its address is withdrawn before the fixture is
    // destroyed.
    void TearDown() override { SetConditionHost(nullptr); }
    void Load(std::vector<BYTE> digits) {
        // Binding again for each ticket lets a two-digit row such as 18 follow five-digit ones.
        parse.Bind(0x1000000, int(digits.size()), 0, 9, 0);
        parse.SetNumber(digits.data());
    }
};

std::vector<int> Bytes(const BYTE* p, DWORD n) {
    return p ? std::vector<int>(p, p + n) : std::vector<int>();
}

CUIntArray Values(std::initializer_list<UINT> list) {
    CUIntArray a;
    for (UINT v : list)
        a.Add(v);
    return a;
}

// Row i of a table corresponds to byte i of a stored map, so the order matters as much as the
// values: for id 5 byte 0 is value 2, the big class.
TEST_F(Five, SpanTableRowsInMapOrder) {
    const struct {
        int id;
        std::vector<int> values;
        std::vector<std::string> names;
        std::string keys;
    } rows[] = {
        {1, {1, 0}, {"奇", "偶"}, "JO"},
        {2, {1, 0}, {"大", "小"}, "DX"},
        {3, {1, 0}, {"质", "合"}, "ZH"},
        {4, {0, 1, 2}, {"0", "1", "2"}, "012"},
        {5, {2, 1, 0}, {"大", "中", "小"}, "DZX"},
        {6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "0123456789"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        ValueItem* table = nullptr;
        int n = CCntP5Span::GetValueTableOf(ConditionItemCode(r.id), &table);
        ASSERT_EQ(n, int(r.values.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(int(table[i].value), r.values[size_t(i)]);
            EXPECT_EQ(table[i].name, r.names[size_t(i)]);
            EXPECT_STREQ(table[i].shortName, table[i].name);
            EXPECT_EQ(table[i].key[0], r.keys[size_t(i)]);
        }
        // The table is allocated by the call, and the caller has to free it.
        ZovFree(table);
    }
    // A marker that is neither null nor a real table shows that the output pointer stays untouched
    // for an unknown id.
    ValueItem* none = reinterpret_cast<ValueItem*>(1);
    EXPECT_EQ(CCntP5Span::GetValueTableOf(7, &none), 0);
    EXPECT_EQ(none, reinterpret_cast<ValueItem*>(1)) << "no table for an unknown id";
}

TEST_F(Five, SpanTestsTheSpanClasses) {
    // Maps of ids 1-5 naming exactly the class of the ticket's span hit it.
    const struct {
        const char* name;
        std::vector<BYTE> digits;
        int maps[5][3];
    } rows[] = {
        {"11111 span 0", {1, 1, 1, 1, 1}, {{0, 1}, {0, 1}, {0, 1}, {1, 0, 0}, {0, 0, 1}}},
        {"09555 span 9", {0, 9, 5, 5, 5}, {{1, 0}, {1, 0}, {0, 1}, {1, 0, 0}, {1, 0, 0}}},
        {"23432 span 2", {2, 3, 4, 3, 2}, {{0, 1}, {0, 1}, {1, 0}, {0, 0, 1}, {0, 0, 1}}},
        {"18 span 7", {1, 8}, {{1, 0}, {1, 0}, {1, 0}, {0, 1, 0}, {1, 0, 0}}},
    };
    CCntP5Span span;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Load(r.digits);
        for (int id = 1; id <= 5; ++id) {
            // Ids 1 to 3 have two classes; the third byte of their rows is zero filling and stays
            // outside dataLength.
            int size = id <= 3 ? 2 : 3;
            SubCondition item{};
            item.id = WORD(id);
            BYTE map[3] = {BYTE(r.maps[id - 1][0]), BYTE(r.maps[id - 1][1]), BYTE(r.maps[id - 1][2])};
            item.data = map;
            item.dataLength = DWORD(size);
            EXPECT_EQ(CCntP5Span::TestSubOf(&parse, &item), 1) << id;
            // The item points at this same array, so flipping it in place changes what the second
            // call tests: every class but the ticket's own.
            for (int b = 0; b < size; ++b)
                map[b] = BYTE(1 - map[b]);
            EXPECT_EQ(CCntP5Span::TestSubOf(&parse, &item), 0) << id << " inverted";
        }
    }
}

TEST_F(Five, SpanPicksBecomeMapsAndLists) {
    CCntP5Span span;
    const struct {
        int id;
        std::vector<UINT> values;
        std::vector<int> data;
    } rows[] = {
        {1, {0, 1}, {1, 1}},    {1, {}, {0, 0}},     {2, {1}, {1, 0}},    {3, {0}, {0, 1}},
        {4, {0, 2}, {1, 0, 1}}, {5, {2}, {1, 0, 0}}, {5, {0}, {0, 0, 1}}, {6, {3, 4}, {'3', ',', '4', 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        CUIntArray values;
        for (UINT v : r.values)
            values.Add(v);
        ASSERT_EQ(CCntP5Span::SetSubValuesOf(&span, ConditionItemCode(r.id), &values, TRUE), 1);
        const ConditionRecord* rec = span.GetHeader();
        const SubCondition* item = nullptr;
        for (int i = 0; i < rec->header.subCount; ++i)
            if (rec->items[i].id == r.id)
                item = &rec->items[i];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Bytes(item->data, item->dataLength), r.data);
        EXPECT_EQ(item->flags, COND_ENABLED | COND_KEEP);
    }
    CUIntArray any = Values({1});
    EXPECT_EQ(CCntP5Span::SetSubValuesOf(&span, 7, &any, TRUE), 0);
    // Eight picks over six ids leave six items, so a second pick for ids 1 and 5 replaced the
    // first one.
    EXPECT_EQ(span.GetHeader()->header.subCount, 6) << "no item for an unknown id";
}

TEST_F(Five, BigSmallPicksAreListsWidenedToTheNumberCount) {
    CCntP5BigSmall big;
    CUIntArray counts = Values({0, 2});
    ASSERT_EQ(CCntP5BigSmall::SetSubValuesOf(&big, 1, &counts, FALSE), 1);
    CUIntArray patterns = Values({101, 11});
    ASSERT_EQ(CCntP5BigSmall::SetSubValuesOf(&big, 2, &patterns, TRUE), 1);
    const ConditionRecord* rec = big.GetHeader();
    ASSERT_EQ(rec->header.subCount, 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(rec->items[0].data), "0,2");
    EXPECT_EQ(rec->items[0].flags, COND_ENABLED);
    // Patterns arrive as plain numbers without their leading zeros, so 101 and 11 are padded to
    // the five positions.
    EXPECT_STREQ(reinterpret_cast<const char*>(rec->items[1].data), "00101,00011");
    EXPECT_EQ(CCntP5BigSmall::SetSubValuesOf(&big, 3, &counts, TRUE), 0);
    CUIntArray none;
    EXPECT_EQ(big.SetSubValues(1, &none, TRUE, 0), 0);
    // Two items were stored before; the refused empty pick also removes the older item of id 1,
    // and the one of id 2 remains.
    EXPECT_EQ(big.GetHeader()->header.subCount, 1) << "the refused pick leaves no item";
}

} // namespace
