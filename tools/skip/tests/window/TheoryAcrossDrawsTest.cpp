// The condition items' theoretical figures after a new draw is imported: the same, row for row and
// cell for cell, as in a suite that imported the whole published history at once.
#include "interfaces/IDrawData.h"
#include "testing/RealDraws.h"
#include "tools/skip/SkipEngine.h"
#include "tools/skip/tests/window/HistorySuite.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using skipwindow::HistorySuite;

namespace {

struct Lottery {
    const char* name;
    unsigned id;
    const char* file;
    // One or two items of each family whose value is measured against the draws (升平降, 邻孤传,
    // 复隔中, 重斜跳, 距离, the omissions, items taken from the draws) and one that is not: each
    // theory count is a pass over the whole universe.
    std::vector<uint32_t> codes;
};
void PrintTo(const Lottery& l, std::ostream* out) {
    *out << l.file;
}

const Lottery kLotteries[] = {
    {"排列五",
     0x21000250,
     "pl5.csv",
     {0x2003010A, 0x2003000B, 0x2003020C, 0x2003030D, 0x20080201, 0x20110008, 0x20120008, 0x20150102,
      0x200A000B}},
    {"七星彩",
     0x21000770,
     "qxc.csv",
     {0x2003050A, 0x2003000B, 0x2003020C, 0x2003030D, 0x20080002, 0x20110008, 0x20120008, 0x200A000B}},
    {"双色球",
     0x12001070,
     "ssq.csv",
     {0x301B0001, 0x301C0002, 0x301D0001, 0x301E0001, 0x20080002, 0x30200008, 0x30100008, 0x20150102,
      0x300B0004}},
};

// Every field of a row as text, for a comparison that names the row that differs.
std::string Cells(const SkipRow& r) {
    char line[1024];
    std::snprintf(
        line, sizeof line,
        "%s->%s #%d/%d %08X | %d %.17g %.17g %.17g %.17g %.17g | %d %d %d %d %d %d %d | %.17g %.17g %.17g "
        "%.17g %.17g",
        r.kindName, r.text, r.itemNumber, r.itemIndex, r.kindId, r.appearCount, r.appearRate, r.theoryRate,
        r.rateDeviation, r.theoryCycle, r.avgOmission, r.prevOmission, r.curOmission, r.maxOmission,
        r.runMaxOmission, r.runCurOmission, r.curStreak, r.maxStreak, r.theoryOmissionValue,
        r.actualOmissionValue, r.extremeSkew, r.theorySkew, r.actualSkew);
    return line;
}

// The rows a condition search of those items shows, as the skew search computes and selects them.
std::vector<std::string> Search(const std::vector<uint32_t>& codes) {
    SkipRowTable all, scratch;
    CSkipEngine engine;
    for (uint32_t code : codes) {
        scratch.clear();
        engine.Reset();
        EXPECT_EQ(engine.Compute(code, &scratch, nullptr, nullptr), 1) << std::hex << code;
        EXPECT_GT(engine.universeSize, 0) << std::hex << code << " has theoretical values";
        all.insert(all.end(), scratch.begin(), scratch.end());
    }
    std::vector<const SkipRow*> shown;
    engine.SelectRows(&all, &shown, nullptr, FALSE);
    std::vector<std::string> rows;
    for (const SkipRow* r : shown)
        rows.push_back(Cells(*r));
    return rows;
}

class TheoryAcrossDraws : public ::testing::TestWithParam<Lottery> {};

} // namespace

TEST_P(TheoryAcrossDraws, NewestDrawImportedLaterShowsTheSameRows) {
    const Lottery& l = GetParam();
    SUITE_NEEDS_REALDATA(l.file);
    std::vector<std::string> later, before, atOnce;
    {
        HistorySuite suite(l.id, l.file, 0, skipwindow::kConditionModules, 1);
        ASSERT_TRUE(suite.Ready()) << "the published history but its newest draw imports";
        before = Search(l.codes);
        ASSERT_EQ(suite.ImportWhole(), 1) << "新增 1 期";
        later = Search(l.codes);
    }
    {
        HistorySuite suite(l.id, l.file, 0, skipwindow::kConditionModules);
        ASSERT_TRUE(suite.Ready()) << "the whole published history imports";
        atOnce = Search(l.codes);
    }
    ASSERT_FALSE(atOnce.empty());
    EXPECT_NE(before, atOnce) << "the newest draw changes the figures";
    for (size_t i = 0; i < later.size() && i < atOnce.size(); ++i)
        ASSERT_EQ(later[i], atOnce[i]) << "row " << i;
    EXPECT_EQ(later.size(), atOnce.size());
}

INSTANTIATE_TEST_SUITE_P(EachFamily, TheoryAcrossDraws, ::testing::ValuesIn(kLotteries),
                         [](const ::testing::TestParamInfo<Lottery>& info) {
                             return std::string(info.param.file).substr(0, 3);
                         });
