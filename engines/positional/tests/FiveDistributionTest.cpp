// The positional distribution grids over small fixtures, against marks computed from the grids'
// definitions.
#include "engines/positional/tests/PositionalTestSupport.h"
#include "interfaces/Lottery.h"
#include <gtest/gtest.h>

using namespace postest;

// The image index joins digit and hit count: five images for each digit, where hits above four
// reuse the fourth. A cell without a hit reads -1, while Count keeps the true number.
TEST(FiveDistribution, DigitCountsPairsAndRowDifferences) {
    FiveRig rig;
    rig.host.data.Use({{3, 3, 3, 3, 3}, {1, 1, 2, 7, 9}, {3, 3, 3, 3, 4}});
    auto digits = rig.Distribution(1000001, 10);
    EXPECT_EQ(CellImage(*digits, 0, 3), 5 * 3 + 3) << "five hits show the fourth glyph";
    EXPECT_EQ(digits->Count(0, 3), 5);
    EXPECT_EQ(CellImage(*digits, 2, 3), 5 * 3 + 3) << "four hits show the same glyph";
    EXPECT_EQ(digits->Count(2, 3), 4);
    EXPECT_EQ(CellImage(*digits, 1, 1), 5 * 1 + 1);
    EXPECT_EQ(CellImage(*digits, 1, 0), -1);

    // Pair tails and differences of every pair of positions, computed here.
    for (unsigned id : {1000075u, 1000078u}) {
        // Row 1 has ten position pairs. The two equal 1s make several results occur twice, such as
        // 1 + 7 = 8, so glyphs beyond the first are reached too.
        auto grid = rig.Distribution(id, 10);
        const Numbers d = {1, 1, 2, 7, 9};
        int c[10] = {};
        for (size_t a = 0; a < 5; ++a)
            for (size_t b = a + 1; b < 5; ++b)
                ++c[id == 1000075 ? (d[a] + d[b]) % 10 : std::abs(d[a] - d[b])];
        for (int v = 0; v < 10; ++v) {
            EXPECT_EQ(grid->Count(1, v), c[v]) << id << " " << v;
            EXPECT_EQ(CellImage(*grid, 1, v), c[v] ? 5 * v + std::min(c[v], 4) - 1 : -1) << id << " " << v;
        }
    }
    // The first row of the differences counts the digits themselves.
    auto changes = rig.Distribution(1000070, 10);
    // Row 0 has no previous draw to subtract, so its five 3s are counted as they are.
    EXPECT_EQ(changes->Count(0, 3), 5);
    EXPECT_EQ(changes->Count(1, 2), 2) << "|1-3| twice";
    EXPECT_EQ(changes->Count(2, 4), 1) << "|3-7|";
}

// Each digit has two images, 2 * d when it stands alone and 2 * d + 1 when it is part of a run.
// The three grids look for runs along the row, down a column and along diagonals.
TEST(FiveDistribution, RunsWrapAndStayInsideTheGrid) {
    FiveRig rig;
    rig.host.data.Use({{9, 0, 1, 5, 5}, {4, 5, 6, 6, 6}, {4, 2, 8, 8, 8}, {2, 3, 3, 7, 7}});
    auto row = rig.Distribution(1000005, 10);
    // 9, 0 and 1 are joined although column 9 and column 0 are at opposite edges of the grid.
    for (int d : {9, 0, 1})
        EXPECT_EQ(CellImage(*row, 0, d), 2 * d + 1) << d;
    EXPECT_EQ(CellImage(*row, 0, 5), 10) << "5 alone";
    EXPECT_EQ(row->Count(0, 5), 2);
    for (int d : {4, 5, 6})
        EXPECT_EQ(CellImage(*row, 1, d), 2 * d + 1);
    EXPECT_EQ(row->Count(1, 6), 3) << "counts stay";

    // The leading digits 4 4 4 7 8 build the column run, while the filler digits 0 1 2 3 2 build
    // the diagonals.
    rig.host.data.Use({{4, 0, 0, 0, 0}, {4, 1, 1, 1, 1}, {4, 2, 2, 2, 2}, {7, 3, 3, 3, 3}, {8, 2, 2, 2, 2}});
    auto column = rig.Distribution(1000006, 10);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(CellImage(*column, r, 4), 2 * 4 + 1) << r;
    EXPECT_EQ(CellImage(*column, 3, 3), 2 * 3) << "3 alone in its column";
    auto diagonal = rig.Distribution(1000007, 10);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(CellImage(*diagonal, r, r), 2 * r + 1) << "0, 1, 2 down the rows";
    EXPECT_EQ(CellImage(*diagonal, 3, 3), 2 * 3 + 1) << "1, 2, 3 down the rows";
    // The marks at row 2 column 4, row 3 column 3 and row 4 column 2 lie on one diagonal leaning
    // the other way.
    EXPECT_EQ(CellImage(*diagonal, 4, 2), 2 * 2 + 1) << "3 then 2 after 2, 3";
    EXPECT_EQ(CellImage(*diagonal, 0, 4), 2 * 4) << "row -1 is never marked";
}

TEST(FiveDistribution, SplitPairRepeatAndGroupGrids) {
    FiveRig rig;
    rig.host.Lottery(FAMILY_DIGIT, 7, 0, 9);
    rig.host.data.Use({{3, 3, 3, 3, 3, 3, 3}, {1, 1, 2, 7, 9, 0, 0}, {1, 2, 3, 4, 5, 6, 7}});
    // The lottery changes from five to seven positions, so the engine is reinitialized before a
    // grid is built.
    rig.Reinitialize();
    // Order A puts digit 3 in column 6; seven hits show the fifth glyph, never a sixth.
    auto split = rig.Distribution(1000011, 20);
    EXPECT_EQ(CellImage(*split, 0, 6), 5 * 6 + 4);
    // Column 16 shows the same image as column 6, so the image follows the column within its block
    // of ten.
    EXPECT_EQ(CellImage(*split, 0, 16), 5 * 6 + 4);
    EXPECT_EQ(split->Count(0, 16), 7);
    auto orderD = rig.Distribution(1000014, 20);
    EXPECT_EQ(CellImage(*orderD, 1, 5), 5 * 5 + 1) << "digit 0 twice in column 5 of order D";

    std::vector<std::string> captions;
    // Lists unordered digit pairs with the smaller digit first. The captions carry no leading
    // zero, so the pair 0 and 5 is "5" at index 5.
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            captions.push_back(std::to_string(a * 10 + b));
    ASSERT_EQ(captions.size(), 55u);
    rig.host.Lottery(FAMILY_DIGIT, 5, 0, 9);
    rig.host.data.Use({{1, 1, 2, 7, 9}, {0, 5, 3, 3, 3}});
    rig.Reinitialize();
    auto pairs = rig.Distribution(1000020, 55, captions);
    for (size_t c = 0; c < captions.size(); ++c) {
        const int x = std::stoi(captions[c]);
        // The draw 1 1 2 7 9 has ten pairs but just these seven different ones, since the second 1
        // repeats 12, 17 and 19.
        const bool want = x == 11 || x == 12 || x == 17 || x == 19 || x == 27 || x == 29 || x == 79;
        EXPECT_EQ(CellImage(*pairs, 0, int(c)), want ? int(c) : -1) << captions[c];
    }
    EXPECT_EQ(CellImage(*pairs, 1, 5), 5) << "caption 5: digits 0 and 5";
    EXPECT_EQ(CellImage(*pairs, 1, 0), -1) << "caption 0 needs two zeros";

    rig.host.data.Use({{1, 2, 3, 4, 5}, {1, 1, 2, 3, 4}, {1, 1, 2, 2, 2}});
    // Images come in steps of three per column, so column 5 shows 15, column 4 shows 12 and column
    // 1 shows 3.
    auto repeats = rig.Distribution(1000320, 6);
    EXPECT_EQ(CellImage(*repeats, 0, 5), 15) << "no repeat: the last column";
    EXPECT_EQ(CellImage(*repeats, 0, 4), -1);
    EXPECT_EQ(CellImage(*repeats, 1, 0), 0) << "one pair";
    EXPECT_EQ(CellImage(*repeats, 1, 4), 12);
    EXPECT_EQ(CellImage(*repeats, 2, 1), 3) << "one triple";

    auto groups = rig.Distribution(1000004, 10);
    // Digits 1 and 2 occur in all three draws, so each of these cells must carry a mark. A
    // negative skip falls back to the third image.
    for (int r = 0; r < 3; ++r)
        for (int v : {1, 2}) {
            int q = Data::Skip(4, unsigned(v), r);
            EXPECT_EQ(CellImage(*groups, r, v), 3 * v + (q < 0 ? 2 : q)) << r << " " << v;
        }
    // Row 3 lies one past the three draws. Digits are gathered by their skip value there, in
    // ascending order, and the three groups are joined with dashes; want has room for skips 0 to
    // 2.
    auto rows = rig.Distribution(1000302, 1);
    std::string want[3];
    for (int d = 0; d < 10; ++d) {
        const int k = Data::Skip(4, unsigned(d), 3);
        if (k >= 0)
            want[k] += char('0' + d);
    }
    EXPECT_EQ(std::string(rows->GetCellText(3, 0, nullptr)), want[0] + " - " + want[1] + " - " + want[2])
        << "the extra row";

    // Draw columns and tail counts read the draw data's figures.
    auto columns = rig.Distribution(1000060, 7);
    // The seven columns do not map straight to parameters: the first reads parameter 1, but the
    // last reads 10.
    EXPECT_EQ(columns->Body().Cell(1, 0).intValue, Data::Omission(0x10, 1, 1));
    EXPECT_EQ(columns->Body().Cell(1, 6).intValue, Data::Omission(0x10, 10, 1));
    auto tails = rig.Distribution(1000066, 10);
    int c[10] = {};
    for (int k = 1; k <= 5; ++k)
        ++c[Data::Omission(1, k, 2) % 10];
    for (int v = 0; v < 10; ++v)
        EXPECT_EQ(tails->Count(2, v), c[v]);

    auto banker = rig.Distribution(1000310, 10);
    // The sum is 15, and its tail 5 is also one of the drawn digits.
    EXPECT_EQ(CellImage(*banker, 0, 5), 5) << "sum tail 5 among 1 2 3 4 5";
    auto unknown = rig.Distribution(1000999, 10);
    EXPECT_TRUE(unknown->IsStatisticsDisabled());
}
