/*
 * Runs published draw histories through the import and checks the results against values worked
 * out here independently. The CSV files are rewritten as import files in a temporary folder,
 * imported by the data manager and read back through its views. The first test recounts omissions
 * and neighbour states by walking back draw by draw; the second checks that short issue numbers
 * are widened to include the century.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestSupport.h"
#include "testing/RealDraws.h"

namespace datamgr::test {
namespace {

// One published draw of the three-digit game with test numbers.
struct PublishedDraw {
    int issue, date;
    int digits[3];
    std::string extra; // "machine ball ttt" or empty
};

fs::path RealData(const char* name) {
    return realdata::Path(name);
}

std::vector<std::string> SplitCsv(const std::string& line) {
    // getline yields no item after a final comma, so that empty last field is added by hand:
    // "a,b," gives three fields. An empty line gives none.
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string item;
    while (std::getline(ss, item, ','))
        f.push_back(item);
    if (!line.empty() && line.back() == ',')
        f.push_back("");
    return f;
}

std::vector<PublishedDraw> ReadFc3d(const fs::path& file) {
    std::vector<PublishedDraw> out;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line); // issue,date,numbers,extra,testnumbers,machine,ballset
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = SplitCsv(line);
        // Rows with missing columns are passed over, which also covers blank lines and keeps the
        // indexes up to f[6] valid.
        if (f.size() < 7)
            continue;
        PublishedDraw d{};
        d.issue = std::atoi(f[0].c_str());
        std::string date = f[1];
        // The date is cut at fixed places, so 2024-01-05 becomes 20240105. substr throws when its
        // start lies past the end, so the field needs at least eight characters.
        d.date = std::atoi((date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2)).c_str());
        std::sscanf(f[2].c_str(), "%d %d %d", &d.digits[0], &d.digits[1], &d.digits[2]);
        int t[3];
        // The extra text is built only when all three test digits are present. An empty machine or
        // ball set is written as 0, so that the three parts keep their places, as in "0 2 345".
        if (std::sscanf(f[4].c_str(), "%d %d %d", &t[0], &t[1], &t[2]) == 3) {
            d.extra = (f[5].empty() ? "0" : f[5]) + " " + (f[6].empty() ? "0" : f[6]) + " " +
                      std::to_string(t[0]) + std::to_string(t[1]) + std::to_string(t[2]);
        }
        out.push_back(d);
    }
    return out;
}

// The published history imported, then every answer checked by counting back draw by draw.
TEST(RealHistory, Fc3dOmissionsAndNeighbourStates) {
    fs::path csv = RealData("fc3d.csv");
    SUITE_NEEDS_REALDATA("fc3d.csv");
    std::vector<PublishedDraw> draws = ReadFc3d(csv);
    // A truncated or empty data file would let the loops below pass with little or nothing to
    // compare.
    ASSERT_GT(draws.size(), 7000u);

    DataEnv env;
    fs::path zov = env.dir.path / "fc3d.zov";
    {
        // The inner block closes the stream, so that all lines are on disk before the import opens
        // the file.
        std::ofstream out(zov);
        out << "ZOVDATA 1\n[11000130]\n";
        for (const PublishedDraw& d : draws)
            out << d.issue << "," << d.date << ",2115,0" << d.digits[0] << " 0" << d.digits[1] << " 0"
                << d.digits[2] << "," << d.extra << "\n";
    }
    int added = 0, refused = 0;
    ASSERT_EQ(env.dm->ImportDraws(zov.c_str(), &added, &refused), 1);
    EXPECT_EQ(refused, 0);
    // The lambdas below index the CSV rows by draw number, which works only if every row was
    // stored and the view keeps their order.
    ASSERT_EQ(added, int(draws.size()));
    env.Open(LOTTERY_FC3D);
    CDrawData& data = env.Data();
    const int n = data.GetDrawCount(0);
    ASSERT_EQ(n, int(draws.size()));

    auto at = [&](int i, int p) { return draws[size_t(i)].digits[p]; };
    auto contains = [&](int i, int v) { return at(i, 0) == v || at(i, 1) == v || at(i, 2) == v; };
    // Draws before i without v (at p, or anywhere when p < 0), counting back from i - 1.
    auto omission = [&](int i, int p, int v) {
        // o grows by one for each draw without v, so a hit at i-1 gives 0 and one at i-3 gives 2.
        // A number never seen gets i, the count of all earlier draws.
        int o = 0;
        for (int j = i - 1; j >= 0; --j, ++o)
            if (p >= 0 ? at(j, p) == v : contains(j, v))
                return o;
        return i;
    };

    for (int i = 0; i < n; ++i) {
        int sumSingle = 0;
        for (int p = 0; p < 3; ++p) {
            // at() counts positions from 0 while the queries count from 1, hence p + 1. The group
            // count searches all three positions and can therefore never exceed the single one.
            int single = omission(i, p, at(i, p)), group = omission(i, -1, at(i, p));
            sumSingle += single;
            ASSERT_EQ(data.GetDrawAttribute(1, p + 1, i, nullptr), single)
                << "draw " << i << " position " << p;
            ASSERT_EQ(data.GetDrawAttribute(16, p + 1, i, nullptr), group)
                << "draw " << i << " position " << p;
        }
        ASSERT_EQ(data.GetDrawAttribute(1, 9, i, nullptr), sumSingle) << "draw " << i;
    }
    // The current omission of every digit at every position.
    for (int v = 0; v <= 9; ++v) {
        // With the same digit in all places, one ticket can ask about each position. The expected
        // value counts back from n, so the newest stored draw is included.
        const uint8_t ticket[3] = {uint8_t(v), uint8_t(v), uint8_t(v)};
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(data.GetDrawAttribute(0x80000001, p + 1, 0, ticket), omission(n, p, v))
                << v << " at " << p;
        EXPECT_EQ(data.GetDrawAttribute(0x80000010, 1, 0, ticket), omission(n, -1, v)) << v;
    }
    // Neighbour/isolated/passed counts of the last 100 draws.
    for (int i = n - 100; i < n; ++i) {
        int counts[3] = {0, 0, 0};
        for (int p = 0; p < 3; ++p) {
            int v = at(i, p);
            // Being in the previous draw is tested first: after 122 a 2 counts as passed although
            // its neighbour 1 was drawn too. No digit equals -1 or 10, so 0 and 9 have one
            // neighbour each.
            int state = contains(i - 1, v) ? 2 : (contains(i - 1, v - 1) || contains(i - 1, v + 1)) ? 0 : 1;
            ++counts[state];
        }
        for (unsigned s = 0; s < 3; ++s)
            ASSERT_EQ(data.GetAttributeSkip(1, 0xFFFF0010 + s, i, nullptr), counts[s])
                << "draw " << i << " state " << s;
        // The three counts are read as decimal digits: two neighbours, one isolated and none
        // passed make 210.
        ASSERT_EQ(data.GetAttributeSkip(1, 0xFFFF0100, i, nullptr),
                  counts[0] * 100 + counts[1] * 10 + counts[2]);
    }
}

// The published digit histories write their issues yyNNN: every line goes in, widened to yyyyNNN.
TEST(RealHistory, PublishedShortIssuesImportWidened) {
    const struct {
        const char* file;
        uint32_t lottery;
        int digits;
    } games[] = {{"pl3.csv", LOTTERY_PL3, 3}, {"pl5.csv", LOTTERY_PL5, 5}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.file);
        SUITE_NEEDS_REALDATA(game.file);
        fs::path csv = RealData(game.file);
        DataEnv env;
        fs::path zov = env.dir.path / "published.zov";
        std::vector<std::pair<int, int>> expected; // widened issue, date
        {
            std::ifstream in(csv);
            std::ofstream out(zov);
            char head[16];
            // The section line names the game by its lottery id, written as eight hexadecimal
            // digits in brackets.
            std::snprintf(head, sizeof head, "[%08X]", unsigned(game.lottery));
            out << "ZOVDATA 1\n" << head << "\n";
            std::string line;
            std::getline(in, line); // issue,date,numbers,extra
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                std::vector<std::string> f = SplitCsv(line);
                if (f.size() < 3)
                    continue;
                // The widening below holds only for five-character issues, so a file in another
                // form stops the test here.
                ASSERT_EQ(f[0].size(), 5u) << "published in the short form: " << line;
                const std::string date = f[1].substr(0, 4) + f[1].substr(5, 2) + f[1].substr(8, 2);
                out << f[0] << "," << date << ",2030,";
                std::stringstream digits(f[2]);
                // Each digit is written with a leading 0, turning "1 2 3" into "01 02 03". The
                // comma after the loop leaves the extra field empty.
                for (int p = 0, v; p < game.digits && digits >> v; ++p)
                    out << (p ? " 0" : "0") << v;
                out << ",\n";
                // The century comes from the draw's own date: issue 04001 dated 2004 gives
                // 20*100000 + 4001 = 2004001.
                expected.push_back({std::atoi(f[1].substr(0, 2).c_str()) * 100000 + std::atoi(f[0].c_str()),
                                    std::atoi(date.c_str())});
            }
        }
        ASSERT_GT(expected.size(), 7000u);
        int added = 0, refused = 0;
        ASSERT_EQ(env.dm->ImportDraws(zov.c_str(), &added, &refused), 1);
        EXPECT_EQ(refused, 0) << env.dm->GetImportReport();
        ASSERT_EQ(added, int(expected.size()));
        env.Open(game.lottery);
        CDrawData& data = env.Data();
        // View 1 holds every stored draw, so its indexes can be matched one to one with the lines
        // of the file.
        ASSERT_EQ(data.GetDrawCount(1), int(expected.size()));
        for (int i = 0; i < data.GetDrawCount(1); ++i) {
            IDrawRecord* r = data.GetDraw(i, 1);
            ASSERT_EQ(r->GetIssue(), expected[size_t(i)].first) << "draw " << i;
            ASSERT_EQ(r->GetDate(nullptr, 1), expected[size_t(i)].second) << "draw " << i;
        }
    }
}

} // namespace
} // namespace datamgr::test
