// The statistics windows over the published three-digit history, against counts made here
// straight from the published file.
#include "testing/DialogDriver.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/NumberGroupStatDlg.h"
#include "tools/three/NumberStatDlg.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include "testing/RealDraws.h"

using namespace tooltest;

namespace {
std::string RealDataDir() {
    return realdata::Folder();
}

// Returns the draws in file order, one digit per array slot. A file that cannot be opened gives an
// empty vector, which the callers' size asserts stop on. When issues is given, issues[i] belongs
// to draws[i].
std::vector<std::array<int, 3>> PublishedDraws(std::vector<int>* issues = nullptr) {
    std::vector<std::array<int, 3>> draws;
    std::ifstream in(RealDataDir() + "/fc3d.csv");
    std::string line;
    // The first line is dropped before parsing, so a file without a header row would lose its
    // first draw.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string issue, date, numbers;
        std::getline(row, issue, ',');
        std::getline(row, date, ',');
        std::getline(row, numbers, ',');
        std::array<int, 3> d{};
        // The third field holds digits separated by blanks, so "5 3 0" gives {5, 3, 0}. A row
        // without three integers adds to neither vector, which keeps draws and issues aligned.
        if (std::sscanf(numbers.c_str(), "%d %d %d", &d[0], &d[1], &d[2]) == 3) {
            draws.push_back(d);
            if (issues)
                issues->push_back(std::atoi(issue.c_str()));
        }
    }
    return draws;
}
} // namespace

TEST(RealHistory, NumberStatisticsCountEveryPositionOfThePublishedDraws) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    const auto draws = PublishedDraws();
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    Host host;
    host.data.SetDraws(draws);
    ToolHost tool(host, FUNC_TOOL_CODE_STAT);
    auto* dlg = tool.Window<CNumberStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.Click(CNumberStatDlg::IDC_IMPORT);
    drive.Click(CNumberStatDlg::IDC_COUNT);
    ASSERT_EQ(dlg->Tables().size(), 3u);
    for (int p = 0; p < 3; ++p) {
        int expected[10] = {};
        for (const auto& d : draws)
            expected[d[size_t(p)]]++;
        SCOPED_TRACE(p);
        // A start above any possible count lets the first row pass. Equal neighbours pass too, so
        // the order among ties is left open.
        int previous = 1 << 30;
        for (const ValueCount& v : dlg->Tables()[size_t(p)]) {
            EXPECT_EQ(v.count, expected[v.value]) << "digit " << v.value;
            EXPECT_LE(v.count, previous) << "descending counts";
            previous = v.count;
        }
    }
}

TEST(RealHistory, NumberGroupStatisticsCountTheBoxTriplesOfThePublishedDraws) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    const auto draws = PublishedDraws();
    ASSERT_FALSE(draws.empty()) << "the published history is shorter than expected";
    Host host;
    host.data.SetDraws(draws);
    ToolHost tool(host, FUNC_TOOL_GROUP_STAT);
    auto* dlg = tool.Window<CNumberGroupStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.Click(CNumberGroupStatDlg::IDC_BOX);
    drive.Click(CNumberGroupStatDlg::IDC_IMPORT);
    drive.Click(CNumberGroupStatDlg::IDC_COUNT);
    std::map<int, int> expected;
    for (auto d : draws) {
        std::sort(d.begin(), d.end());
        // Sorting first gives all orders of a draw one key: 5 3 0 becomes 0 3 5 and counts under
        // 35.
        expected[d[0] * 100 + d[1] * 10 + d[2]]++;
    }
    CBaseListCtrl& triples = dlg->CodeList(2);
    // The size is compared before the loop because expected[code] inserts a zero entry for an
    // unknown code, which would change it.
    ASSERT_EQ(triples.GetItemCount(), int(expected.size()));
    for (int r = 0; r < triples.GetItemCount(); ++r) {
        const int code = std::atoi(triples.GetItemText(r, 1));
        EXPECT_EQ(std::atoi(triples.GetItemText(r, 2)), expected[code]) << code;
    }
}

// Big bases named after published issues are checked against those draws, by the counts of the
// definitions worked out here.
TEST(RealHistory, PrizeCheckByTheIssueInTheName) {
    std::vector<int> issues;
    SUITE_NEEDS_REALDATA("fc3d.csv");
    const auto draws = PublishedDraws(&issues);
    // With 100 draws or more the stride draws.size() / 25 is at least 4. Below 25 draws it would
    // be 0 and the picking loop would not end.
    ASSERT_FALSE(draws.size() < 100) << "the published history is shorter than expected";
    Host host;
    host.data.SetDraws(draws);
    // Relies on the records standing in the same order as the draws passed to SetDraws.
    for (size_t i = 0; i < issues.size(); ++i)
        host.data.m_records[i].m_issue = issues[i];
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    CBigBaseCheckPage* page = tool.Window<CBigBaseCheckDlg>()->CheckPage();
    ASSERT_TRUE(page);
    page->Options()->byNameIssue = 1;
    page->Options()->straight = 0;
    std::vector<size_t> picked;
    for (size_t i = 0; i < draws.size(); i += draws.size() / 25)
        picked.push_back(i);
    std::vector<const BigBaseItem*> bases;
    for (size_t i : picked) {
        auto item = std::make_unique<BigBaseItem>();
        item->name = ("大底-" + std::to_string(issues[i]) + "期-1000注").c_str();
        for (int n = 0; n < 1000; ++n)
            item->flags[size_t(n)] = 1;
        // The list takes ownership of the item; bases keeps borrowed pointers, so the items must
        // stay in the list until the check has run.
        bases.push_back(page->List().Append(std::move(item)));
    }
    page->CheckBigBases(bases);
    ASSERT_EQ(page->Results().size(), picked.size());
    for (size_t k = 0; k < picked.size(); ++k) {
        const auto& d = draws[picked[k]];
        const BigBaseCheckRecord& r = page->Results()[k];
        ASSERT_EQ(r.issue, issues[picked[k]]);
        ASSERT_EQ(r.drawValue, d[0] * 100 + d[1] * 10 + d[2]);
        // All 1000 tickets: the group hits are the permutations of the draw.
        std::array<int, 3> s = d;
        std::sort(s.begin(), s.end());
        // On sorted digits, equal ends mean a triple. 3 5 3 sorts to 3 3 5, one equal pair, and
        // has 3 orders; three different digits have 6.
        const int perms = s[0] == s[2] ? 1 : (s[0] == s[1] || s[1] == s[2]) ? 3 : 6;
        EXPECT_EQ(r.groupHits, perms) << r.issue;
        // With straight set to 0 above, the straight count is expected as -1, which keeps it apart
        // from a real count of 0.
        EXPECT_EQ(r.straightHits, -1);
        EXPECT_EQ(r.tickets, 1000);
        // Digit triples regardless of order: 10 with three equal digits, 90 with a pair and 120
        // all different make 220.
        EXPECT_EQ(r.groupCombinations, 220);
        // Expanding those 220 into their orders gives 10 * 1 + 90 * 3 + 120 * 6 = 1000.
        EXPECT_EQ(r.closure, 1000);
    }
}
