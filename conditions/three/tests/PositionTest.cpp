/*
 * Tests the by-position condition, whose ids combine a digit position with one of eleven
 * attributes as position * 256 + attribute. The fixture gives the host four draws and then
 * initializes the condition, so period -1 asks about a ticket that follows draw 3. The tests go
 * through the catalogue, values, tables, texts, picking, parsing, extraction, saving and finally
 * the filter over all tickets. Expected results come from the small digit functions here and from
 * tritest::StateRule, which stands in for the draw-dependent attributes 7 to 11.
 */
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include "toolkit/tests/condition/TestFile.h"
#include <gtest/gtest.h>
#include <set>

namespace {

using tritest::AddMapItem;
using tritest::AddTextItem;

// Attribute classes of a digit, written out from the digit-class rules of the lottery.
int Parity(int d) {
    return d % 2;
}
int Big(int d) {
    return d > 4 ? 1 : 0;
}
// 1 counts as prime here, which differs from arithmetic; 0, 4, 6, 8 and 9 are the composite side.
int Prime(int d) {
    return d == 1 || d == 2 || d == 3 || d == 5 || d == 7 ? 1 : 0;
}
// Three zones of unequal size: 0 to 2, 3 to 6 and 7 to 9.
int Zone3(int d) {
    return d <= 2 ? 0 : d <= 6 ? 1 : 2;
}
// Indexed by attribute minus 7. The values are not in rising order, so they have to be looked up
// and cannot be computed from the attribute.
const unsigned kStateKinds[5] = {16, 1, 2, 8, 4}; // attributes 7-11

// Positions 0, 1 and 2 are hundreds, tens and units, so the ranges are 1 to 11, 257 to 267 and 513
// to 523.
std::vector<int> ValidIds() {
    std::vector<int> ids;
    for (int p = 0; p < 3; ++p)
        for (int a = 1; a <= 11; ++a)
            ids.push_back(p * 256 + a);
    return ids;
}

class PositionTest : public tritest::HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        // The draws go in before Initialize, and their number, 4, is what the ticket queries below
        // pass to StateRule as the period.
        data.SetDraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {5, 8, 9}});
        ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DBit::FCID), 1);
    }
    ConditionItemCode Code(int id) const { return MakeConditionItemCode(CCnt3DBit::FCID, WORD(id)); }

    CCnt3DBit cond;
};

TEST_F(PositionTest, ServesExactlyTheThirtyThreeIdsOfItsCatalogueEntry) {
    ConditionDescriptor* entry = cond.GetDescriptor();
    ASSERT_NE(entry, nullptr) << "the catalogue holds the by-position entry";
    ComponentKey key;
    cond.GetKey(&key);
    EXPECT_EQ(std::memcmp(&key, &entry->key, sizeof key), 0) << "the catalogue key creates this class";
    std::set<int> catalogued = tritest::CatalogueIds(&cond);
    std::vector<int> ids = ValidIds();
    // Comparing whole sets catches both an id the catalogue lacks and one it has in excess.
    EXPECT_EQ(catalogued, std::set<int>(ids.begin(), ids.end()));

    tritest::Load(592);
    for (int id : ids) {
        SCOPED_TRACE(id);
        ValueItem* table = nullptr;
        int rows = cond.GetValueTable(Code(id), &table);
        int attr = id & 0xFF;
        // Attributes 1 to 3 have two classes and attribute 6 lists the ten digits. The rest, 4, 5
        // and 7 to 11, have three.
        EXPECT_EQ(rows, attr <= 3 ? 2 : attr == 6 ? 10 : 3);
        cond.FreeValueTable(&table);
        EXPECT_NE(cond.GetValue(Code(id), -1), COND_NOT_SERVED);
        BYTE* extra = nullptr;
        CString error;
        // Only the digit attribute takes typed text and returns ten flag bytes. The others answer
        // 0, which differs from the -1 of a refused id or bad text.
        EXPECT_EQ(cond.ParseSubText(Code(id), "5", &extra, &error), attr == 6 ? 10 : 0);
        ZovFree(extra);
    }
}

TEST_F(PositionTest, RefusesIdsOutsideTheThirtyThree) {
    tritest::Load(592);
    // The ids sit at the edges: attribute 0, attribute 12 at each of the three positions, and 768
    // and 769, which would be a fourth position.
    for (int id : {0, 12, 268, 524, 768, 769}) {
        SCOPED_TRACE(id);
        // Writes a marker into the text buffer the condition hands out. Reading it back through a
        // refused id shows that the call returns the same buffer and does not write to it.
        std::strcpy(const_cast<char*>(cond.GetValueText(Code(1), -1, 1)), "keep");
        EXPECT_STREQ(cond.GetValueText(Code(id), -1, 1), "keep") << "the text buffer is left as it was";
        EXPECT_EQ(cond.GetValue(Code(id), -1), COND_NOT_SERVED);
        ValueItem* table = nullptr;
        EXPECT_EQ(cond.GetValueTable(Code(id), &table), 0);
        EXPECT_EQ(table, nullptr);
        EXPECT_EQ(cond.GetValueNames(Code(id)), nullptr);
        CUIntArray values;
        values.Add(1);
        EXPECT_EQ(cond.SetSubValues(Code(id), &values, TRUE, 0), 0);
        EXPECT_EQ(cond.GetHeader()->header.subCount, 0) << "nothing is added";
        SubCondition item{};
        item.id = WORD(id);
        // With all bytes set, in data and extra alike, the item would accept any digit, so the 0
        // from TestSub has to come from the id.
        BYTE map[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        item.data = item.extra = map;
        item.dataLength = item.extraLength = 10;
        EXPECT_EQ(cond.TestSub(&item), 0);
        BYTE* extra = nullptr;
        CString error;
        EXPECT_EQ(cond.ParseSubText(Code(id), "5", &extra, &error), -1);
        CDWordArray out;
        // The array starts with an entry so that the size of 0 afterwards proves a refused id
        // still empties it.
        out.Add(7);
        BYTE flags[1000] = {1};
        EXPECT_EQ(cond.ExtractValues(Code(id), flags, 1000, &out, 0, 0), 0);
        EXPECT_EQ(out.GetSize(), 0);
    }
}

TEST_F(PositionTest, ValueTablesNamesAndTextsOfEachAttribute) {
    struct Row {
        int id;
        std::vector<int> values;
        std::vector<std::string> names;
        std::vector<std::string> keys;
        const char* nameList;
        int valueOf592;
        const char* textOf592;
    };
    // Ticket 592: hundreds 5, tens 9, units 2.
    const Row rows[] = {
        {1, {1, 0}, {"奇", "偶"}, {"J", "O"}, "偶,奇", 1, "奇"},
        {258, {1, 0}, {"大", "小"}, {"D", "X"}, "小,大", 1, "大"},
        {515, {1, 0}, {"质", "合"}, {"Z", "H"}, "合,质", 1, "质"},
        {260, {0, 1, 2}, {"0", "1", "2"}, {"", "", ""}, nullptr, 0, "0"},
        {5, {2, 1, 0}, {"大", "中", "小"}, {"D", "Z", "X"}, "小,中,大", 1, "中"},
        {518,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         {},
         "0,1,2,3,4,5,6,7,8,9",
         2,
         "2"},
        {7, {0, 1, 2}, {"升", "平", "降"}, {"S", "P", "J"}, "升,平,降", -2, nullptr},
        {264, {0, 1, 2}, {"邻", "孤", "传"}, {"L", "G", "C"}, "邻,孤,传", -2, nullptr},
        {521, {0, 1, 2}, {"复", "隔", "中"}, {"F", "G", "Z"}, "复,隔,中", -2, nullptr},
        {10, {0, 1, 2}, {"重", "斜", "跳"}, {"C", "X", "T"}, "重,斜,跳", -2, nullptr},
        {267, {0, 1, 2}, {"热", "温", "冷"}, {"R", "W", "L"}, "热,温,冷", -2, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ValueItem* table = nullptr;
        ASSERT_EQ(cond.GetValueTable(Code(row.id), &table), int(row.values.size()));
        for (size_t i = 0; i < row.values.size(); ++i) {
            EXPECT_EQ(int(table[i].value), row.values[i]);
            EXPECT_STREQ(table[i].name, row.names[i].c_str());
            EXPECT_STREQ(table[i].shortName, row.names[i].c_str()) << "the short name is the name";
            // The digit row gives no key list, so an empty key is expected for its ten entries.
            EXPECT_STREQ(table[i].key, i < row.keys.size() ? row.keys[i].c_str() : "");
        }
        cond.FreeValueTable(&table);
        // Freeing also resets the caller's pointer.
        EXPECT_EQ(table, nullptr);
        if (row.nameList)
            EXPECT_STREQ(cond.GetValueNames(Code(row.id)), row.nameList);
        else
            EXPECT_EQ(cond.GetValueNames(Code(row.id)), nullptr) << "012路 items have no names";
        tritest::Load(592);
        if (row.textOf592) {
            EXPECT_EQ(cond.GetValue(Code(row.id), -1), row.valueOf592);
            EXPECT_STREQ(cond.GetValueText(Code(row.id), -1, 1), row.textOf592);
        }
    }
}

TEST_F(PositionTest, ThreeStateValuesAskTheDrawDataWithTheRightArguments) {
    // A stored draw is asked by its period, the ticket by the kept draw count and its digits.
    for (int attr = 7; attr <= 11; ++attr)
        for (int pos = 0; pos < 3; ++pos)
            for (int period = 0; period < 4; ++period) {
                SCOPED_TRACE(testing::Message() << "attr " << attr << " pos " << pos << " period " << period);
                int id = pos * 256 + attr;
                // A stored draw supplies the digit from its own record, and its period tells
                // StateRule how much history lies before it.
                int digit = data.m_records[size_t(period)].m_numbers[size_t(pos)];
                int state = tritest::StateRule(digit, kStateKinds[attr - 7], period);
                EXPECT_EQ(cond.GetValue(Code(id), period), state < 0 ? COND_NO_VALUE : state);
                const char* text = cond.GetValueText(Code(id), period, 1);
                // A negative state means that the class cannot be determined. The value is then
                // COND_NO_VALUE and the text a dash.
                if (state < 0) {
                    EXPECT_STREQ(text, "-") << "an undetermined class shows -";
                }
                tritest::Load(358);
                // The ticket counts as period 4, one past the last stored draw. For 358 the
                // positions give 3, 5 and 8.
                int now = tritest::StateRule(tritest::DigitsOf(358)[size_t(pos)], kStateKinds[attr - 7], 4);
                EXPECT_EQ(cond.GetValue(Code(id), -1), now < 0 ? COND_NO_VALUE : now);
            }
}

TEST_F(PositionTest, PickedValuesBuildTheStoredMaps) {
    struct Row {
        const char* name;
        int id;
        std::vector<UINT> values;
        BOOL keep;
        std::vector<BYTE> data;
    };
    // The maps follow the order of the value table, not the value itself. Odd has value 1 but sits
    // at byte 0, and small has value 0 but sits at byte 2 of three. The routes and the
    // draw-dependent classes run upwards, so there value and byte agree. Digits are stored as text
    // with a closing zero.
    const Row rows[] = {
        {"odd from {1}", 1, {1}, TRUE, {1, 0}},
        {"even from {0}", 257, {0}, TRUE, {0, 1}},
        {"small from {0}", 5, {0}, TRUE, {0, 0, 1}},
        {"route 0 and 2", 516, {0, 2}, TRUE, {1, 0, 1}},
        {"rise and fall excluded", 263, {0, 2}, FALSE, {1, 0, 1}},
        {"digits as text", 262, {0, 1, 5}, TRUE, {'0', ',', '1', ',', '5', 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CUIntArray values;
        for (UINT v : row.values)
            values.Add(v);
        ASSERT_EQ(cond.SetSubValues(Code(row.id), &values, row.keep, 0), 1);
        const ConditionRecord* r = cond.GetHeader();
        // Items pile up on the one condition, so the newest is the last in the record.
        const SubCondition& item = r->items[r->header.subCount - 1];
        // The test macro takes its arguments by reference; the unary plus hands it a plain
        // promoted value in place of the field itself.
        EXPECT_EQ(+item.id, row.id);
        // Keeping and excluding differ by 0x40 in the flags; the map bytes are the same for both.
        EXPECT_EQ(item.flags, row.keep ? 0xC0 : 0x80);
        EXPECT_EQ(std::vector<BYTE>(item.data, item.data + item.dataLength), row.data);
    }
    // The digits item got its parsed flags.
    const SubCondition& digits = cond.GetHeader()->items[cond.GetHeader()->header.subCount - 1];
    ASSERT_EQ(+digits.extraLength, 10u);
    // One flag per digit: 0, 1 and 5 are set.
    EXPECT_EQ(std::vector<BYTE>(digits.extra, digits.extra + 10),
              (std::vector<BYTE>{1, 1, 0, 0, 0, 1, 0, 0, 0, 0}));
    CUIntArray none;
    EXPECT_EQ(cond.SetSubValues(Code(6), &none, TRUE, 0), 0) << "an empty digit list makes no item";
    CString text;
    // The text names the picked classes 0 and 2 and says nothing of their being excluded.
    cond.Describe(&text, 263);
    EXPECT_STREQ(text, "升,降");
}

TEST_F(PositionTest, DigitTextParsing) {
    BYTE* extra = nullptr;
    CString error;
    ASSERT_EQ(cond.ParseSubText(Code(262), "0,1,5", &extra, &error), 10);
    EXPECT_EQ(std::vector<BYTE>(extra, extra + 10), (std::vector<BYTE>{1, 1, 0, 0, 0, 1, 0, 0, 0, 0}));
    // The caller owns the flag bytes of a successful parse and has to release them before the
    // pointer is used again.
    ZovFree(extra);
    EXPECT_EQ(cond.ParseSubText(Code(262), "abc", &extra, &error), -1);
    // A failed parse leaves a null pointer, so there is nothing to release.
    EXPECT_EQ(extra, nullptr);
    EXPECT_STREQ(error, "您没有输入有效数字！") << "the parser's own message is passed on";
}

TEST_F(PositionTest, ExtractValuesListsDistinctValuesAscending) {
    // The array is indexed by ticket number, and a nonzero entry puts that ticket in the set.
    BYTE flags[1000] = {};
    for (int n : {592, 123, 999, 458})
        flags[n] = 1;
    CDWordArray out;
    struct Row {
        int id;
        std::vector<DWORD> values;
    };
    // Hundreds 5, 1, 9, 4; tens 9, 2, 9, 5; units 2, 3, 9, 8.
    std::vector<Row> rows = {
        {1, {0, 1}}, {257, {0, 1}}, {514, {0, 1}}, {6, {1, 4, 5, 9}}, {261, {0, 1, 2}}, {516, {0, 2}},
    };
    // 热温冷 of the units: the ticket query with the kept draw count 4.
    std::set<DWORD> hot;
    for (int d : {2, 3, 9, 8}) {
        int s = tritest::StateRule(d, 4, 4);
        if (s >= 0)
            hot.insert(DWORD(s));
    }
    rows.push_back({523, std::vector<DWORD>(hot.begin(), hot.end())});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // One output array serves all rows, so the comparison also depends on each call clearing
        // the results of the one before.
        EXPECT_EQ(cond.ExtractValues(Code(row.id), flags, 1000, &out, 0, 0), 0);
        std::vector<DWORD> got;
        for (int i = 0; i < out.GetSize(); ++i)
            got.push_back(out.GetAt(i));
        EXPECT_EQ(got, row.values);
    }
}

TEST_F(PositionTest, StoredItemsSurviveSaveAndLoad) {
    // Tens digit small, kept, beside units digit 3 to 5, excluded. One item of each storage form
    // and each flag goes through the file.
    ASSERT_NE(AddMapItem(&cond, 258, 0xC0, {0, 1}), nullptr);
    ASSERT_NE(AddTextItem(&cond, 518, 0x80, "3-5"), nullptr);
    TestFile file;
    ASSERT_EQ(cond.Save(file.handle()), 1);
    // Loads into a second object, so the verdicts can only come from what the file holds.
    CCnt3DBit loaded;
    ASSERT_EQ(loaded.Initialize(&tritest::Host(), CCnt3DBit::FCID), 1);
    BlockSeek(file.handle(), 6);
    ASSERT_EQ(loaded.Load(file.handle(), 3), 1);
    // The loaded items are prepared before TestTicket is asked; the tickets below then exercise
    // both items.
    ASSERT_EQ(loaded.PrepareFilter(), 1);
    tritest::Load(734); // tens 3 small, units 4 in 3-5: excluded item hits, so the ticket fails
    EXPECT_EQ(loaded.TestTicket(), 0);
    // The tens digit 3 is small and the excluded units item does not hit, so both items agree.
    tritest::Load(737); // units 7 outside 3-5
    EXPECT_EQ(loaded.TestTicket(), 1);
    tritest::Load(777); // tens 7 big: the kept small item misses
    EXPECT_EQ(loaded.TestTicket(), 0);
}

// Every ticket of the three-digit set through the condition's filter path, against the
// attribute rules computed here.
TEST_F(PositionTest, FiltersTheWholeThreeDigitSetLikeTheRules) {
    struct Setting {
        const char* name;
        int id;
        std::vector<BYTE> data; // map, or typed digits
        BYTE flags;
        // A plain function pointer, so the rules below can be lambdas only as long as they capture
        // nothing; ticket digits and draw count come in as arguments.
        bool (*expected)(const std::array<int, 3>& d, int drawCount);
    };
    // Maps are in table order again, so {1, 0} means odd or prime and {1, 0, 1} on id 5 means big
    // or small without the middle zone. For 0x80 the rule states which tickets survive, the
    // opposite of what the map marks.
    const Setting settings[] = {
        {"百位 odd kept",
         1,
         {1, 0},
         0xC0,
         [](const std::array<int, 3>& d, int) { return Parity(d[0]) == 1; }},
        {"十位 small kept",
         258,
         {0, 1},
         0xC0,
         [](const std::array<int, 3>& d, int) { return Big(d[1]) == 0; }},
        {"个位 prime excluded",
         515,
         {1, 0},
         0x80,
         [](const std::array<int, 3>& d, int) { return Prime(d[2]) == 0; }},
        {"十位 routes 0 and 2",
         260,
         {1, 0, 1},
         0xC0,
         [](const std::array<int, 3>& d, int) { return d[1] % 3 != 1; }},
        {"百位 big or small",
         5,
         {1, 0, 1},
         0xC0,
         [](const std::array<int, 3>& d, int) { return Zone3(d[0]) != 1; }},
        {"个位 big", 517, {1, 0, 0}, 0xC0, [](const std::array<int, 3>& d, int) { return Zone3(d[2]) == 2; }},
        {"个位 digits 0,3-5",
         518,
         {'0', ',', '3', '-', '5', 0},
         0xC0,
         [](const std::array<int, 3>& d, int) { return d[2] == 0 || (d[2] >= 3 && d[2] <= 5); }},
        {"十位 升平降 rise or fall",
         263,
         {1, 0, 1},
         0xC0,
         [](const std::array<int, 3>& d, int n) {
             // An undetermined state is negative and equals neither 0 nor 2, so a kept item
             // refuses that ticket. The excluded warm item below lets it pass, since it is not 1
             // either.
             int s = tritest::StateRule(d[1], 16, n);
             return s == 0 || s == 2;
         }},
        {"个位 热温冷 warm excluded",
         523,
         {0, 1, 0},
         0x80,
         [](const std::array<int, 3>& d, int n) { return tritest::StateRule(d[2], 4, n) != 1; }},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        // Starts the condition over for each setting, because the expected rule describes one item
        // alone.
        ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DBit::FCID), 1);
        ASSERT_NE(tritest::AddItem(&cond, s.id, s.flags, s.data.data(), s.data.size()), nullptr);
        // The 4 is the number of draws from SetUp and has to change along with them.
        tritest::ExpectTickets(tritest::Passed(&cond),
                               [&](int n) { return s.expected(tritest::DigitsOf(n), 4); });
    }
}

} // namespace
