// Distribution grids: marks, styles and counts of single draws, and the layout edits.
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/ConfigIds.h"
#include <gtest/gtest.h>

using namespace tritest;

namespace {

// Splits a decimal number into hundreds, tens and units, so 90 is the draw 0 9 0 and 7 is 0 0 7.
// Without a test number its three digits are 0xFF, which cannot be mistaken for a drawn 0.
Draw Of(int v, int test = -1) {
    Draw d{};
    d.digits = {uint8_t(v / 100), uint8_t(v / 10 % 10), uint8_t(v % 10)};
    d.test = test < 0
                 ? std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF}
                 : std::array<uint8_t, 3>{uint8_t(test / 100), uint8_t(test / 10 % 10), uint8_t(test % 10)};
    return d;
}

// Marks of one row as (column, image, count) with count -1 where none is kept.
struct Mark {
    int col, image, count;
};

// The test framework builds a new fixture for each test, so draws and config values set in one
// test do not reach the next. Within a test the rig is shared by successive Expect calls.
class Distributions : public testing::Test {
protected:
    // Replaces the fixture's draws, builds the grid anew and checks one row over all its columns.
    // A column missing from marks must be empty, so an empty list states that the row has no marks
    // at all.
    void Expect(unsigned id, const std::vector<int>& draws, int row, int cols,
                const std::vector<Mark>& marks) {
        std::vector<Draw> d;
        for (int v : draws)
            d.push_back(Of(v));
        rig.host.fixture.Use(d);
        auto grid = rig.Distribution(id, cols);
        for (int col = 0; col < cols; ++col) {
            const Mark* want = nullptr;
            for (const Mark& m : marks)
                if (m.col == col)
                    want = &m;
            EXPECT_EQ(CellImage(*grid, row, col), want ? want->image : -1) << id << " column " << col;
            // A negative count leaves the count unchecked and compares the image alone.
            if (want && want->count >= 0) {
                EXPECT_EQ(grid->Count(row, col), want->count) << id << " column " << col;
            }
        }
    }
    EngineRig rig;
};

} // namespace

TEST_F(Distributions, CountingFillsMarkStyleByHits) {
    // The image is digit x 3 plus the hits less one. In 337 the 3 is hit twice, giving 3 x 3 + 1 =
    // 10, and the 7 once, giving 21.
    Expect(1000001, {337}, 0, 10, {{3, 3 * 3 + 1, 2}, {7, 7 * 3, 1}});
    Expect(1000001, {111}, 0, 10, {{1, 1 * 3 + 2, 3}});
    // Signed differences -9 ... 9: 0 - 9, 0 - 0 and 9 - 0.
    Expect(1000079, {90}, 0, 19, {{0, 0, 1}, {9, 27, 1}, {18, 54, 1}});
    // Pair sums 3+3, 3+7, 3+7.
    Expect(1000076, {337}, 0, 19, {{6, 18, 1}, {10, 31, 2}});
    // The first row measures against 0 0 0; the second against the first.
    Expect(1000070, {337, 391}, 0, 10, {{3, 10, 2}, {7, 21, 1}});
    // 391 against 337 differs by 0, 6 and 6: column 0 has one hit with image 0, column 6 two hits
    // with image 6 x 3 + 1 = 19.
    Expect(1000070, {337, 391}, 1, 10, {{0, 0, 1}, {6, 19, 2}});
    // Twenty columns are two blocks of ten. Columns 3 and 13 both show image 10, so the image
    // follows the column within its block.
    Expect(1000013, {337}, 0, 20, {{3, 10, 2}, {13, 10, 2}, {7, 21, 1}, {17, 21, 1}});
    // Residues mod 3 of 3, 3, 7.
    Expect(1000363, {337}, 0, 3, {{0, 1, 2}, {1, 3, 1}});
}

TEST_F(Distributions, FormGrids) {
    // 9 0 1: a straight of sum 10 in its own order.
    Expect(1000040, {901}, 0, 17, {{9, 9, -1}, {16, 16, -1}, {10, 10, -1}});
    // In these form grids the image number is the column number itself, without a style for hits.
    Expect(1000030, {337}, 0, 14, {{3, 3, -1}, {13, 13, -1}, {10, 10, -1}});
    // Three different digits hold no pair, so the row stays empty.
    Expect(1000030, {123}, 0, 14, {});
    Expect(1000045, {124}, 0, 14, {{1, 1, -1}, {13, 13, -1}, {10, 10, -1}});
    Expect(1000050, {346}, 0, 12, {{3, 3, -1}, {10, 10, -1}});
    Expect(1000050, {358}, 0, 12, {{11, 11, -1}});
    Expect(1000055, {135}, 0, 14, {{5, 5, -1}, {6, 6, -1}, {11, 11, -1}, {12, 12, -1}});
    // 3 4 7: tail 4 and span 4 both drawn; 2 3 5: tail 0 not drawn, span 3 drawn.
    for (unsigned id : {1000310u, 1000311u, 1000312u})
        Expect(id, {347}, 0, 10, {{4, 4, -1}});
    Expect(1000310, {235}, 0, 10, {});
    Expect(1000311, {235}, 0, 10, {{3, 3, -1}});
    // Span 3 alone is not enough for this grid; it marked 347 above because tail and span were
    // both 4.
    Expect(1000312, {235}, 0, 10, {});
    // A straight marks its digits with style 2; a neighbour pair with style 1.
    Expect(1000005, {345}, 0, 10, {{3, 11, 1}, {4, 14, 1}, {5, 17, 1}});
    // No two digits are neighbours, so each takes style 0, the plain digit x 3.
    Expect(1000005, {359}, 0, 10, {{3, 9, 1}, {5, 15, 1}, {9, 27, 1}});
    // 9 and 0 count as neighbours: they get style 1, images 0 x 3 + 1 = 1 and 9 x 3 + 1 = 28,
    // while the 3 keeps style 0 and image 9.
    Expect(1000005, {309}, 0, 10, {{3, 9, 1}, {0, 1, 1}, {9, 28, 1}});
}

TEST_F(Distributions, PairGridsReadTheirColumnsCaptions) {
    // The pair a column stands for comes from its caption, not its index. 337 contains 3 and 7 but
    // neither 1 2 nor a 0.
    rig.host.fixture.Use({Of(337)});
    auto grid = rig.Distribution(1000020, 3, -1, {"37", "12", "7"});
    EXPECT_EQ(CellImage(*grid, 0, 0), 0);
    EXPECT_EQ(CellImage(*grid, 0, 1), -1);
    EXPECT_EQ(CellImage(*grid, 0, 2), -1) << "caption 7 is the pair 0 7";
}

TEST_F(Distributions, HistoryStatesAndValues) {
    rig.host.fixture.Use(FixtureDraws());
    // One row more than there are draws, so the row after the last draw is checked too.
    const int rows = rig.host.fixture.GetDrawCount(2) + 1;
    auto text = rig.Distribution(1000300, 1, rows);
    for (int row = 0; row < rows; ++row) {
        std::string parts[3];
        for (int d = 0; d < 10; ++d) {
            // The state 0, 1 or 2 chooses which of the three parts lists the digit; a negative
            // state leaves it out. Going through d upwards keeps each part sorted.
            const int k = FixtureData::Skip(1, unsigned(d), row);
            if (k >= 0)
                parts[k] += char('0' + d);
        }
        EXPECT_EQ(std::string(text->GetCellText(row, 0, nullptr)),
                  parts[0] + " - " + parts[1] + " - " + parts[2])
            << row;
    }
    auto wanted = rig.Distribution(1000331, 10, rows);
    for (int row = 0; row < rows; ++row)
        for (int d = 0; d < 10; ++d) {
            // The row test comes first because the extra row has no draw to index.
            const bool drawn = row < 30 && (FixtureDraws()[size_t(row)].digits[0] == d ||
                                            FixtureDraws()[size_t(row)].digits[1] == d ||
                                            FixtureDraws()[size_t(row)].digits[2] == d);
            // Only digits in state 1 are marked, with two images each: digit 4 shows 8 when not
            // drawn in that row and 9 when drawn.
            const int want = FixtureData::Skip(2, unsigned(d), row) == 1 ? d * 2 + drawn : -1;
            EXPECT_EQ(CellImage(*wanted, row, d), want) << row << " " << d;
        }
    EXPECT_FALSE(wanted->IsForecastColumn(0));
    auto states = rig.Distribution(1000008, 10);
    const Draw& first = FixtureDraws()[5];
    for (uint8_t d : first.digits) {
        int s = FixtureData::Skip(8, d, 5);
        // State -1 takes the third style: a drawn 7 shows image 23 for it and 21 or 22 for states
        // 0 and 1.
        EXPECT_EQ(CellImage(*states, 5, d), d * 3 + (s == -1 ? 2 : s));
    }
    auto values = rig.Distribution(1000060, 5);
    // Columns do not map to items by a fixed step: column 0 reads item 1, column 4 item 10.
    EXPECT_EQ(values->GetCellInt(4, 0, nullptr), FixtureData::Omission(0x10, 1, 4));
    EXPECT_EQ(values->GetCellInt(4, 4, nullptr), FixtureData::Omission(0x10, 10, 4));
    EXPECT_EQ(values->GetCellTextColor(4, 3, 0), 0x0000FFu);
}

TEST_F(Distributions, NumberTableCountsTheAnalysisView) {
    // Nine, six and one draws of three numbers cover the top colour, its threshold and a plain
    // cell in one table.
    std::vector<Draw> d(9, Of(123));
    for (int i = 0; i < 6; ++i)
        d.push_back(Of(456));
    d.push_back(Of(7));
    rig.host.fixture.Use(d);
    auto grid = rig.Distribution(1000100, 11, 100);
    // The row is the first two digits and the column the last digit plus one, as column 0 holds
    // the row number. So 123 is at row 12, column 4, and 007 at row 0, column 8.
    EXPECT_EQ(std::string(grid->GetCellText(12, 4, nullptr)), "123 (9)");
    EXPECT_EQ(grid->GetCellTextColor(12, 4, 0), 0x0000FFu) << "nine draws are coloured as six";
    EXPECT_EQ(std::string(grid->GetCellText(45, 7, nullptr)), "456 (6)");
    EXPECT_EQ(std::string(grid->GetCellText(0, 8, nullptr)), "007 (1)");
    EXPECT_EQ(grid->GetCellTextColor(0, 8, 0), 0x000000u);
    EXPECT_EQ(grid->GetCellInt(99, 0, nullptr), 99);
}

TEST_F(Distributions, UnknownGridsAndLayoutEdits) {
    // An id the engine does not know still yields a grid, with its statistics switched off.
    auto grid = rig.Distribution(1000999, 10);
    EXPECT_TRUE(grid->IsStatisticsDisabled());
    EXPECT_EQ(rig.engine.GetGridLayoutId(nullptr, 0), 0u);
    // Ids that differ only in their last digit share one layout, stored under the id ending in 0.
    for (unsigned id : {1000360u, 1000365u, 1000369u}) {
        unsigned g = id;
        EXPECT_EQ(rig.engine.GetGridLayoutId(&g, 0x1000001), 1000360u);
    }
    unsigned g = 1000374;
    EXPECT_EQ(rig.engine.GetGridLayoutId(&g, 0), 1000370u);
    std::vector<GridColumnRecord> columns(10);
    LayoutRecord record{};
    // The record only points at the vector's elements, so columns must stay alive and must not be
    // resized while the record is used.
    record.columns = columns.data();
    record.columnCapacity = 10;
    LayoutRecord* p = &record;
    // The last digit of the id is the divisor and so the column count: 1000365 gives 5.
    record.head.id = 1000365;
    rig.engine.AdjustGridLayout(&p, 0);
    EXPECT_STREQ(record.head.title, "除5分布图");
    EXPECT_EQ(record.head.columnCount, 5);
    record.head.id = 1000373;
    rig.engine.AdjustGridLayout(&p, 0);
    EXPECT_STREQ(record.head.title, "3分区分布");
    record.head.id = 1000375;
    rig.engine.AdjustGridLayout(&p, 0);
    EXPECT_STREQ(record.head.title, "5分区分布图");
    // 1000367 asks for 7 columns, but only 4 fit the record.
    record.columnCapacity = 4;
    record.head.id = 1000367;
    rig.engine.AdjustGridLayout(&p, 0);
    EXPECT_EQ(record.head.columnCount, 4) << "never more columns than the record holds";
    // The full capacity is needed again, as the next layout has a column for each of the ten
    // digits.
    record.columnCapacity = 10;
    record.head.id = 1000380;
    rig.host.config.values[CFG_DIGIT_ARRANGEMENT] = std::string("1357902468", 11);
    rig.engine.AdjustGridLayout(&p, 0);
    // Index 4 of 1357902468 is 9, so captions and labels follow the stored order.
    EXPECT_EQ(columns[4].caption[0], '9');
    EXPECT_EQ(columns[4].label[0], '9');
    // The marks follow the same order: 3 is at index 1 and 7 at index 3. The image goes by column,
    // not by digit: 1 x 3 + 1 = 4 for two hits and 3 x 3 = 9 for one.
    Expect(1000380, {337}, 0, 10, {{1, 4, 2}, {3, 9, 1}});
}
