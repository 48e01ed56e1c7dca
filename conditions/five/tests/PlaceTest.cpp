/*
 * Checks the conditions that judge the sum or the difference of two positions of a ticket. Rows
 * are built as plain records and added to a condition as items; the tickets it passes are then
 * held against a rule worked out again from the digits. Captions, equality and the stored form of
 * a row are checked without a condition. Draws and N belong to the shared host, so a test that
 * needs a previous draw sets it before judging and the fixture clears it afterwards.
 */
#include "conditions/five/CntP5PlaceDiff.h"
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/tests/FiveTestSupport.h"

namespace fivetest {
namespace {

struct Place : ::testing::Test {
    void TearDown() override {
        // Draws left behind would act as the previous draw of the next test, and kind 2 rows
        // depend on there being one or none.
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

// Positions count from 0, so 1 and 3 read as 第2位 and 第4位. The flags are indexes: for a sum of kind
// 0 the index is the sum, for a difference it is the difference plus 10, so 9, 10, 11 stand for
// -1, 0, 1.
PlaceItemRecord Row(int first, int second, int kind, std::initializer_list<int> flags = {},
                    bool keep = true) {
    PlaceItemRecord r{};
    r.firstPosition = uint8_t(first);
    r.secondPosition = uint8_t(second);
    r.kind = uint8_t(kind);
    r.enabled = 1;
    r.keep = keep ? 1 : 0;
    for (int f : flags)
        r.valueFlags[f] = 1;
    return r;
}
PlaceItemRecord Classes(PlaceItemRecord r, int a, int b, int c0 = 0, int c1 = 0, int c2 = 0) {
    r.classA = a;
    r.classB = b;
    r.class0 = c0;
    r.class1 = c1;
    r.class2 = c2;
    return r;
}
// Appends a row as the dialog stores it: an item of id 1 of its own.
void AddRow(CBaseCondition* c, PlaceItemRecord r, bool keep = true) {
    // The argument overwrites the keep given to Row, so a row to be excluded has to be excluded
    // here. For kinds 3 to 5 the item is still added with true, and only the record carries the
    // exclusion.
    r.keep = keep ? 1 : 0;
    AddRecordItem(c, 1, &r, sizeof r, keep || (r.kind >= 3 && r.kind <= 5));
}

TEST_F(Place, TextsOfRows) {
    CPlaceItemData row;
    row.m_record = Classes(Row(1, 3, 6), 0, 0, 1, 0, 1);
    EXPECT_STREQ(row.ToText(CPlaceItemData::SUM), "第2位 + 第4位");
    EXPECT_STREQ(row.GetConditionText(CPlaceItemData::SUM), "位合012路：0路 2路 ");
    // One record serves both conditions, and the mode alone decides whether index 9 reads as -1 or
    // as 9.
    row.m_record = Row(0, 2, 0, {9, 10, 11});
    EXPECT_STREQ(row.ToText(CPlaceItemData::DIFF), "第1位 - 第3位");
    EXPECT_STREQ(row.GetConditionText(CPlaceItemData::DIFF), "位差：-1,0,1");
    EXPECT_STREQ(row.GetConditionText(CPlaceItemData::SUM), "位和：9,10,11");
    row.m_record = Row(0, 1, 1, {0, 3, 8});
    EXPECT_STREQ(row.GetValueListText(CPlaceItemData::SUM), "038");
    row.m_record = Classes(Row(0, 1, 4), 0, 1);
    EXPECT_STREQ(row.GetConditionText(CPlaceItemData::DIFF), "位差绝对值大小：小数");
    row.m_record = Classes(Row(0, 1, 8), 0, 0, 1, 1, 0);
    EXPECT_STREQ(row.GetConditionText(CPlaceItemData::DIFF), "0路 1路 ")
        << "differences have no kind 8 caption";

    CPlaceItemData a, b;
    a.m_record = Row(0, 1, 0, {3});
    b.m_record = a.m_record;
    b.m_record.enabled = 0;
    EXPECT_EQ(a.IsEqual(&b), 1) << "rows differing only in enabled are duplicates";
    b.m_record.secondPosition = 2;
    EXPECT_EQ(a.IsEqual(&b), 0);
    BYTE* stored = nullptr;
    // Store hands back a buffer the caller has to free with ZovFree. Load answers with the bytes
    // it took, or 0 when the length is one short.
    ASSERT_EQ(a.Store(&stored), 692);
    CPlaceItemData back;
    EXPECT_EQ(back.Load(stored, 1, 691), 0) << "a short form is refused";
    EXPECT_EQ(back.Load(stored, 1, 692), 692);
    EXPECT_EQ(back.IsEqual(&a), 1);
    ZovFree(stored);
}

// The rows against their definitions over the whole set, after the previous draw.
TEST_F(Place, SumRowsOverTheWholeSet) {
    UseDraws(DrawsOf({49000, 12345}, 5), 5);
    const auto prev = Digits(12345, 5);
    ExpectPasses(
        CCntP5PlaceSum::FCID, 5,
        [](CBaseCondition* c) {
            AddRow(c, Row(0, 1, 0, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
            // The same position may be used twice: the sum is then double the digit, and 4 gives
            // 8, which leaves 2 by 3 and fails.
            AddRow(c, Classes(Row(2, 2, 8), 0, 0, 1, 1, 0));
            // The previous tail is (4 + 5) % 10 = 9, so tails 7 to 9 pass. The distance is not
            // circular: tail 0 is 9 away, not 1.
            AddRow(c, Row(3, 4, 2, {0, 1, 2}));
            AddRow(c, Classes(Row(1, 3, 3), 1, 0));
            // An excluded row: dropping classes 1 and 2 leaves the tails 7 to 9.
            AddRow(c, Classes(Row(0, 4, 7), 0, 0, 0, 1, 1), false);
        },
        [&](const std::array<BYTE, 8>& d) {
            const int s01 = d[0] + d[1], s22 = 2 * d[2], t34 = (d[3] + d[4]) % 10, t13 = (d[1] + d[3]) % 10;
            const int t04 = (d[0] + d[4]) % 10, prevT34 = (prev[3] + prev[4]) % 10;
            return s01 >= 5 && s01 <= 15 && s22 % 3 != 2 && std::abs(t34 - prevT34) <= 2 && t13 % 2 == 1 &&
                   t04 >= 7;
        });
}

TEST_F(Place, DiffRowsOverTheWholeSet) {
    UseDraws(DrawsOf({19000, 27000}, 5), 5);
    const auto prev = Digits(27000, 5);
    ExpectPasses(
        CCntP5PlaceDiff::FCID, 5,
        [](CBaseCondition* c) {
            AddRow(c, Row(0, 1, 0, {5, 6, 7, 8, 9, 10, 11}));
            AddRow(c, Row(2, 3, 1, {0, 1, 2, 3}));
            // The previous difference is |2 - 7| = 5, so sizes 2 to 8 pass. Together with the
            // first row only differences -5 to -2 remain.
            AddRow(c, Row(0, 1, 2, {0, 1, 2, 3}));
            AddRow(c, Classes(Row(3, 4, 5), 0, 1));
            AddRow(c, Classes(Row(4, 2, 6), 0, 0, 1, 0, 1));
        },
        [&](const std::array<BYTE, 8>& d) {
            const int d01 = d[0] - d[1], e23 = std::abs(d[2] - d[3]), e01 = std::abs(d01);
            const int e34 = std::abs(d[3] - d[4]), e42 = std::abs(d[4] - d[2]);
            const int prevE = std::abs(prev[0] - prev[1]);
            // 1 counts as a prime here, so the row that asks for non-primes lets through 0, 4, 6,
            // 8 and 9.
            const bool prime = e34 == 1 || e34 == 2 || e34 == 3 || e34 == 5 || e34 == 7;
            return d01 >= -5 && d01 <= 1 && e23 <= 3 && std::abs(e01 - prevE) <= 3 && !prime && e42 % 3 != 1;
        });
}

TEST_F(Place, EdgeRowsAndNoPreviousDraw) {
    struct Case {
        PlaceItemRecord row;
        int ticket;
        bool sum, hit;
    };
    // Ticket 78000 has the sum 15 and the tail 5. Kind 6 takes the tail, which leaves 2 by 3,
    // while kind 8 takes the whole sum, which leaves 0. Tickets 27000 and 72000 differ by -5 and
    // 5, hence flags 5 and 15. The last two rows have all their values on and still miss: position
    // 6 lies outside the ticket, and kind 2 has no previous draw to compare with.
    const Case cases[] = {
        {Row(0, 1, 0, {15}), 78000, true, true},
        {Row(0, 1, 1, {5}), 78000, true, true},
        {Classes(Row(0, 1, 3), 1, 0), 78000, true, true},
        {Classes(Row(0, 1, 4), 1, 0), 78000, true, true},
        {Classes(Row(0, 1, 5), 1, 0), 78000, true, true},
        {Classes(Row(0, 1, 6), 0, 0, 0, 0, 1), 78000, true, true},
        {Classes(Row(0, 1, 7), 0, 0, 0, 1, 0), 78000, true, true},
        {Classes(Row(0, 1, 8), 0, 0, 1, 0, 0), 78000, true, true},
        {Row(0, 1, 0, {5}), 27000, false, true},
        {Row(0, 1, 0, {15}), 72000, false, true},
        {Classes(Row(0, 1, 7), 0, 0, 0, 1, 0), 27000, false, true},
        {Classes(Row(0, 1, 4), 0, 1), 27000, false, false},
        {Row(6, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}), 78000, true,
         false},
        {Row(0, 1, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 78000, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ticket);
        std::unique_ptr<CBaseCondition> c(
            k.sum ? static_cast<CBaseCondition*>(Make<CCntP5PlaceSum>().release())
                  : static_cast<CBaseCondition*>(Make<CCntP5PlaceDiff>().release()));
        AddRow(c.get(), k.row);
        auto passed = Passed(c.get(), 5);
        // The result is indexed by the ticket number itself.
        EXPECT_EQ(passed[size_t(k.ticket)], k.hit) << "kind " << int(k.row.kind);
    }
    auto c = Make<CCntP5PlaceSum>();
    CUIntArray values = Values({1});
    EXPECT_EQ(c->SetSubValues(1, &values, TRUE, 0), 0) << "no values to pick";
    EXPECT_EQ(c->GetHeader()->header.subCount, 0);
    EXPECT_EQ(c->GetValue(1, -1), -1);
    AddRow(c.get(), Classes(Row(0, 1, 6), 0, 0, 1, 0, 1));
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "位合012路：0路 2路 ");
}

} // namespace
} // namespace fivetest
