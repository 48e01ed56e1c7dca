/*
 * Recomputes the sum, span, AC value, dispersion, odd count, rising runs and distinct count of
 * recorded draws by brute force and compares them with what CParse reports. ReadDraws loads a CSV
 * history into vectors, and the test walks a table of games, building one Analyser per game and
 * feeding it draw after draw through SetNumber. The parser is reused, so SetNumber has to replace
 * the previous draw completely for the next comparisons to hold.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>
#include "components/analysis/tests/ParseTestSupport.h"
#include "testing/RealDraws.h"

// Published draw histories against plain computations from the definitions.
namespace {


// The numbers column of every draw.
std::vector<std::vector<int>> ReadDraws(const std::string& name) {
    std::vector<std::vector<int>> draws;
    // If the file cannot be opened, getline fails at once and the result is empty, which the
    // test's ASSERT_FALSE reports.
    std::ifstream in(realdata::Path(name));
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string issue, date, numbers;
        std::getline(fields, issue, ',');
        std::getline(fields, date, ',');
        std::getline(fields, numbers, ',');
        std::stringstream values(numbers);
        std::vector<int> draw;
        for (int v; values >> v;)
            draw.push_back(v);
        // A row whose third field holds no number is dropped, not kept as an empty draw.
        if (!draw.empty())
            draws.push_back(draw);
    }
    return draws;
}

struct Lottery {
    const char* file;
    uint32_t family;
    int count, lowest, highest;
};

} // namespace

TEST(ParseRealDraws, HistoriesMatchThePlainComputation) {
    const Lottery lotteries[] = {
        {"ssq.csv", FAMILY_BALL, 6, 1, 33},
        {"qlc.csv", FAMILY_BALL, 7, 1, 30},
        {"pl5.csv", FAMILY_DIGIT, 5, 0, 9},
        {"fc3d.csv", FAMILY_DIGIT, 3, 0, 9},
    };
    for (const Lottery& lottery : lotteries) {
        SCOPED_TRACE(lottery.file);
        SUITE_NEEDS_REALDATA(lottery.file);
        const auto draws = ReadDraws(lottery.file);
        ASSERT_FALSE(draws.empty());
        Analyser a(lottery.family, lottery.count, lottery.lowest, lottery.highest);
        const bool ball = lottery.family == FAMILY_BALL;
        for (const auto& draw : draws) {
            // Has to come before the copy: bytes has eight places and the largest game in the
            // table fills seven.
            ASSERT_EQ(int(draw.size()), lottery.count);
            BYTE bytes[8] = {};
            std::copy(draw.begin(), draw.end(), bytes);
            CParse& p = a.parse;
            p.SetNumber(bytes);

            const int sum = [&] { int s = 0; for (int v : draw) s += v; return s; }();
            const auto [lo, hi] = std::minmax_element(draw.begin(), draw.end());
            std::set<int> differences;
            for (size_t i = 0; i < draw.size(); ++i)
                for (size_t j = i + 1; j < draw.size(); ++j) {
                    const int d = std::abs(draw[i] - draw[j]);
                    // For the digit games lowest is 0, so equal digits contribute a difference: 3
                    // 3 5 gives {0, 2}.
                    if (d >= lottery.lowest && d <= lottery.highest)
                        differences.insert(d);
                }
            // Only the five-digit game has nothing taken off. For balls 1 2 3 4 5 6 the
            // differences are 1 to 5, so 5 - 5 = 0.
            const int ac = int(differences.size()) - (ball || lottery.count == 3 ? lottery.count - 1 : 0);
            // The largest distance from a value of the range to its nearest drawn number: for
            // digits 0 5 9 the values 2, 3 and 7 lie 2 away and none lies further, giving 2.
            int dispersion = 0;
            for (int v = lottery.lowest; v <= lottery.highest; ++v) {
                int nearest = lottery.highest;
                for (int b : draw)
                    nearest = std::min(nearest, std::abs(v - b));
                dispersion = std::max(dispersion, nearest);
            }
            int odd = 0, risingPairs = 0, risingRuns = 0;
            for (size_t i = 0; i < draw.size(); ++i) {
                odd += draw[i] % 2;
                if (i > 0 && draw[i] == draw[i - 1] + 1) {
                    ++risingPairs;
                    // A run begins at a rising pair that does not continue another; testing i == 1
                    // first keeps draw[i - 2] from reading before the start.
                    risingRuns += i == 1 || draw[i - 1] != draw[i - 2] + 1;
                }
            }
            const int distinct = int(std::set<int>(draw.begin(), draw.end()).size());

            EXPECT_EQ(p.GetAttribute(PARSE_SUM), sum);
            EXPECT_EQ(p.GetAttribute(PARSE_SPAN), *hi - *lo);
            EXPECT_EQ(p.GetAttribute(PARSE_AC), ac);
            EXPECT_EQ(p.GetAttribute(PARSE_DISPERSION), dispersion);
            EXPECT_EQ(p.CountParity(1), odd);
            // Pairs plus runs equals the numbers standing in runs: 3 4 5 9 10 has 3 pairs and 2
            // runs, so 5.
            EXPECT_EQ(p.GetAttribute(PARSE_RISING), risingPairs + risingRuns);
            EXPECT_EQ(p.GetAttribute(PARSE_RISINGRUNS), risingRuns);
            EXPECT_EQ(p.GetAttribute(PARSE_DISTINCT), distinct);
            if (::testing::Test::HasFailure())
                return; // one draw is enough to show the fault
        }
    }
}
