/*
 * Builds the tree of charts offered for the current lottery, supplies the explanatory lines of a
 * chart and hands the grid work to a trend part and a distribution part. The chart id ties these
 * together: FillChartTree composes ids from a folder base and a small index, and DetailLines takes
 * the same ids apart again, so both must change together. Initialize has to run first, as it
 * fetches the host's services and passes them on to both parts. The tree and the detail lines fall
 * back to defaults when a service is null. At the end the engine is entered in the module's
 * factory table.
 */
#include "engines/ball/BallChartEngine.h"
#include "engines/ball/StatChart.h"
#include "engines/core/ChartDetails.h"
#include "engines/core/ChartTree.h"
#include "engines/core/EngineCommon.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/Collections.h"
#include "platform/Menu.h"
#include "platform/TreeCtrl.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>
#include <cstdio>

using chartcore::ChartItem;

namespace ballchart {

namespace {

// Indexed by position minus one. There are eight names, so a count used with them must not exceed
// 8.
const char* const kPositionNames[] = {"第一位", "第二位", "第三位", "第四位",
                                      "第五位", "第六位", "第七位", "第八位"};
// A value of GetFamily. Lotteries that report it get more combined charts, the folders of sums and
// differences, and all five class lists in the details of a position chart.
constexpr int kFurther = 0x8000000;

// The charts of one folder; texts are kept, as the tree needs them while it is filled.
struct Folder {
    // texts and ids run in parallel: entry i of one belongs to entry i of the other, which holds
    // as long as both grow through Add.
    std::vector<std::string> texts;
    std::vector<uint32_t> ids;
    void Add(std::string text, uint32_t id) { texts.push_back(std::move(text)), ids.push_back(id); }
    // The pattern is used as a format and must hold exactly one %s. Ids start at base + 1: base
    // 0x100200 with n = 3 gives 0x100201 to 0x100203. n may be at most 8, the number of position
    // names.
    void PerPosition(const char* pattern, uint32_t base, int n) {
        char text[128];
        for (int i = 1; i <= n; ++i) {
            std::snprintf(text, sizeof text, pattern, kPositionNames[i - 1]);
            Add(text, base + uint32_t(i));
        }
    }
    void Insert(CTreeCtrl* tree, HTREEITEM folder) const {
        // The character pointers are taken only here, when texts no longer grows; taken in Add,
        // they could dangle once the vector moves its strings.
        std::vector<ChartItem> items;
        for (size_t i = 0; i < ids.size(); ++i)
            items.push_back({texts[i].c_str(), ids[i]});
        chartcore::InsertCharts(tree, folder, items.data(), int(items.size()));
    }
};

// A lottery name with every "号码" taken out, in a root pattern.
std::string RootText(const char* pattern, const char* name) {
    char text[160];
    // A null name counts as empty, and a text too long for the buffer is cut off rather than
    // written past its end.
    std::snprintf(text, sizeof text, pattern, name ? name : "");
    std::string s = text;
    const std::string word = "号码";
    // Each search starts at the beginning again, so an occurrence formed by joining the two sides
    // of a cut goes as well. The loop ends because every pass shortens the string.
    for (size_t at; (at = s.find(word)) != std::string::npos;)
        s.erase(at, word.size());
    return s;
}

} // namespace

// The cast comes before the conversion to void*, so the caller has to read the result back as an
// IChartEngine pointer. out must not be null.
int CBallChartEngine::QueryInterface(void** out) {
    *out = static_cast<IChartEngine*>(this);
    return 1;
}

void CBallChartEngine::GetKey(ComponentKey* out) {
    *out = Key();
}

// With a null host the service pointers keep their values, and the call still reports success. A
// service may turn out null here; the methods that use one directly test for it.
BOOL CBallChartEngine::Initialize(IZovMain* host) {
    m_host = host;
    if (host) {
        m_draws = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
        m_config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
        m_parse = static_cast<IParse*>(host->GetInterface(HOST_SVC_PARSE_MAIN));
    }
    // Both parts get the pointers by hand, so a later change of a service member would not reach
    // them without another call like this.
    m_trend.Attach(m_draws, m_parse, m_config);
    m_distribution.Bind(m_draws, m_parse, m_config);
    return 1;
}

// Fills the tree from the analysis view of the current lottery. Captions and folders depend on its
// family and number count, while a chart keeps its id even where its caption changes.
int CBallChartEngine::FillChartTree(CTreeCtrl* tree, int) {
    if (!tree)
        return 1;
    // The limit of 8 protects kPositionNames and the id ranges: position charts from base 0x100500
    // end at 0x100508, right before the sum chart at 0x100509. Without draw data n is 0 and no
    // position charts appear.
    const int n = m_draws ? std::clamp(m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, 8) : 0;
    // Both flags can be false, for another family or without draw data; the else branches below
    // cover that case too.
    const bool ball = m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) == int(FAMILY_BALL);
    const bool further = m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) == kFurther;
    char text[128];

    const std::string rootText = RootText("%s图表", m_draws ? m_draws->GetName(10) : "");
    HTREEITEM root = chartcore::InsertRoot(tree, rootText.c_str());
    // Inserts the folder before its charts, as they need its handle as parent. Most calls ignore
    // the handle returned; only the first folder of a root is expanded later.
    const auto folder = [&](HTREEITEM parent, const char* caption, uint32_t id, const Folder& charts) {
        HTREEITEM f = chartcore::InsertFolder(tree, parent, ChartItem{caption, id});
        charts.Insert(tree, f);
        return f;
    };

    Folder basic;
    basic.Add("常规走势图", 0x100101), basic.Add("奇偶走势图", 0x100102);
    // For the ball family one chart, 0x100103, covers both divisions by size, and DetailLines
    // accordingly lists two kinds for it. Other families get separate charts 0x100103 and
    // 0x100104.
    if (ball)
        basic.Add("大（中）小走势图", 0x100103);
    else
        basic.Add("大小走势图", 0x100103), basic.Add("大中小走势图", 0x100104),
            basic.Add("升平降走势图", 0x100108);
    basic.Add("012路走势图", 0x100105), basic.Add("质合走势图", 0x100106), basic.Add("振幅走势图", 0x100107);
    HTREEITEM first = folder(root, "基本走势图", 0x100100, basic);

    Folder combined;
    if (further) {
        combined.Add("邻孤传走势图", 0x100401), combined.Add("复隔中走势图", 0x100402);
        combined.Add("重斜跳走势图", 0x100404), combined.Add("热温冷走势图", 0x100403);
        combined.Add("特码和走势图", 0x100409), combined.Add("特码和走势图2", 0x10040A);
    }
    // The same chart id under two captions, chosen by how many numbers a draw has.
    combined.Add(n <= 2 ? "形态走势图" : "连号走势图", 0x100406);
    combined.Add("前第N期重复个数走势图", 0x100407), combined.Add("前N期重复个数走势图", 0x100408);
    folder(root, "综合走势图", 0x100400, combined);

    Folder indicators;
    indicators.PerPosition("%s走势图", 0x100200, n);
    indicators.Add("和值走势图", 0x100210);
    // 0x100211 is offered in either case, with a caption that depends on the family. The charts
    // 0x100212 and 0x100214 need at least three numbers.
    if (ball) {
        indicators.Add("首尾边距走势图", 0x100211);
        if (n >= 3)
            indicators.Add("首尾和走势图", 0x100214), indicators.Add("AC值走势图", 0x100212);
    } else {
        indicators.Add("跨度走势图", 0x100211);
    }
    indicators.Add("散度和偏度走势图", 0x100213);
    folder(root, "指标走势图", 0x100200, indicators);

    if (ball && n >= 3) {
        Folder gaps;
        gaps.Add("邻位间距总体走势图", 0x100710), gaps.Add("邻位间距总体走势图2", 0x100711);
        // The pairs form a ring: i % n + 1 leads the last position back to the first, so n = 6
        // gives 1-2 up to 5-6 and then 6-1.
        for (int i = 1; i <= n; ++i) {
            std::snprintf(text, sizeof text, "%d-%d邻位间距走势图", i, i % n + 1);
            gaps.Add(text, 0x100700 + uint32_t(i));
        }
        folder(root, "邻位间距走势图", 0x100700, gaps);
    }

    Folder omissions;
    // The ball family has one set of omission charts from base 0x100500. Other families use that
    // base for their second set and 0x100510 for the first.
    if (ball) {
        omissions.Add("遗漏值和值走势图", 0x100509), omissions.Add("遗漏值合值走势图", 0x10050A);
        omissions.PerPosition("%s遗漏值走势图", 0x100500, n);
    } else {
        omissions.Add("单选遗漏值和值走势图", 0x100519), omissions.Add("单选遗漏值合值走势图", 0x10051A);
        omissions.PerPosition("%s单选遗漏值走势图", 0x100510, n);
        omissions.Add("组选遗漏值和值走势图", 0x100509), omissions.Add("组选遗漏值合值走势图", 0x10050A);
        omissions.PerPosition("%s组选遗漏值走势图", 0x100500, n);
    }
    folder(root, "遗漏值走势图", 0x100500, omissions);

    if (further && n >= 3) {
        Folder sums, differences;
        // k numbers the pairs a < b in order: for n = 3 they are 1-2, 1-3 and 2-3. Even n = 8
        // gives only 28 pairs, so the sums end at 0x10031C, below the differences that start after
        // 0x100320.
        uint32_t k = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                ++k;
                std::snprintf(text, sizeof text, "%s＋%s走势图", kPositionNames[a - 1],
                              kPositionNames[b - 1]);
                sums.Add(text, 0x100300 + k);
                std::snprintf(text, sizeof text, "%s－%s走势图", kPositionNames[a - 1],
                              kPositionNames[b - 1]);
                differences.Add(text, 0x100320 + k);
            }
        folder(root, "位和走势图", 0x100300, sums);
        folder(root, "位差走势图", 0x100300, differences);
    }

    Folder remainders, remainderDistributions;
    // Each divisor takes two trend ids and one distribution id: 4 gives 0x100601, 0x100602 and
    // 0x1100101, and 11 gives 0x10060F, 0x100610 and 0x1100108. DetailLines reverses this
    // arithmetic.
    for (int d = 4; d <= 11; ++d) {
        std::snprintf(text, sizeof text, "除%d余数走势图", d);
        remainders.Add(text, 0x100600 + uint32_t(2 * (d - 4) + 1));
        // Builds on the caption still in text, so it has to come before the buffer is reused for
        // the distribution chart.
        remainders.Add(std::string(text) + "2", 0x100600 + uint32_t(2 * (d - 4) + 2));
        std::snprintf(text, sizeof text, "除%d余数分布图", d);
        remainderDistributions.Add(text, 0x1100100 + uint32_t(d - 3));
    }
    folder(root, "余数走势图", 0x100600, remainders);
    folder(root, "余数分布图", 0x1100100, remainderDistributions);

    Folder zones, zoneDistributions;
    // With one or two numbers the folder stops at 6 zones. The id index is z - 2, so 3 zones give
    // 0x100801 and 11 give 0x100809.
    const int lastZone = n <= 2 ? 6 : 11;
    for (int z = 3; z <= lastZone; ++z) {
        std::snprintf(text, sizeof text, "%d分区走势图", z);
        zones.Add(text, 0x100800 + uint32_t(z - 2));
        std::snprintf(text, sizeof text, "%d分区分布图", z);
        zoneDistributions.Add(text, 0x1100200 + uint32_t(z - 2));
    }
    folder(root, "分区走势图", 0x100800, zones);
    folder(root, "分区分布图", 0x1100200, zoneDistributions);

    Folder distributions;
    distributions.Add("整体分布图", 0x1100001), distributions.Add("先偶后奇分布图", 0x1100002);
    distributions.Add("先奇后偶分布图", 0x1100003), distributions.Add("先小后大分布图", 0x1100004);
    distributions.Add("先大后小分布图", 0x1100005), distributions.Add("012路分布图", 0x1100006);
    folder(root, "号码分布图", 0x1100000, distributions);

    Folder statistics;
    statistics.Add("整体统计图", 0x4100001);
    folder(root, "号码统计图", 0x4100000, statistics);
    // An item without children cannot be expanded, so this waits until the folders are filled.
    tree->Expand(root, TVE_EXPAND);
    tree->Expand(first, TVE_EXPAND);
    HTREEITEM last = root;

    // A second root for the ball family. Its ids lack the 0x100000 bit of the first root, 0x101
    // against 0x100101, which keeps the two sets apart; DetailLines has no entry for them. m_draws
    // needs no test here, as ball is only true when it is set.
    if (ball) {
        const std::string tailText = RootText("%s尾数图表", m_draws->GetName(2));
        HTREEITEM tails = chartcore::InsertRoot(tree, tailText.c_str());
        Folder tb;
        tb.Add("常规走势图", 0x101), tb.Add("奇偶走势图", 0x102), tb.Add("大小走势图", 0x103);
        tb.Add("大中小走势图", 0x104), tb.Add("012路走势图", 0x105), tb.Add("质合走势图", 0x106);
        tb.Add("距离走势图", 0x107);
        HTREEITEM tailFirst = folder(tails, "基本走势图", 0x100, tb);
        Folder tc;
        tc.Add("距离和走势图", 0x214), tc.Add("距离合走势图", 0x215), tc.Add("形态走势图", 0x405);
        tc.Add("斜连值走势图", 0x406), tc.Add("胆合跨走势图", 0x408), tc.Add("0-9个数走势图", 0x40A);
        folder(tails, "综合走势图", 0x400, tc);
        Folder ti;
        ti.PerPosition("%s走势图", 0x200, n);
        ti.Add("和值走势图", 0x211), ti.Add("合值走势图", 0x210), ti.Add("跨度走势图", 0x212);
        folder(tails, "指标走势图", 0x200, ti);
        Folder to;
        to.Add("整体遗漏值和值走势图", 0x509), to.Add("整体遗漏值合值走势图", 0x50A);
        to.PerPosition("%s整体遗漏值走势图", 0x500, n);
        to.Add("分位遗漏值和值走势图", 0x519), to.Add("分位遗漏值合值走势图", 0x51A);
        to.PerPosition("%s分位遗漏值走势图", 0x510, n);
        folder(tails, "遗漏值走势图", 0x500, to);
        Folder tr;
        tr.Add("除3余数走势图", 0x601), tr.Add("除4余数走势图", 0x602), tr.Add("除5余数走势图", 0x603);
        folder(tails, "余数走势图", 0x600, tr);
        Folder td;
        td.Add("0-9分布图", 0x1000001), td.Add("二码常规分布图", 0x1000004);
        td.Add("奇偶分布图", 0x1000002), td.Add("大小分布图", 0x1000003);
        folder(tails, "号码分布图", 0x1000000, td);
        Folder ts;
        ts.Add("0-9统计图", 0x4000001), ts.Add("和值统计图", 0x4000002), ts.Add("合值统计图", 0x4000003);
        folder(tails, "号码统计图", 0x4000000, ts);
        tree->Expand(tails, TVE_EXPAND);
        tree->Expand(tailFirst, TVE_EXPAND);
        last = tails;
    }
    // Scrolls to the second root if there is one, otherwise to the first.
    tree->EnsureVisible(last);
    return 1;
}

// Gives the class lists of one kind for the number range of the analysis view. Without draw data
// the range is 1 to 0, which is empty.
std::vector<std::string> CBallChartEngine::ClassLines(int kind) {
    const int lo = m_draws ? m_draws->GetMinNumber(DRAW_VIEW_ANALYSIS) : 1;
    const int hi = m_draws ? m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0;
    std::vector<std::string> lists = chartcore::ClassLists(m_parse, kind, lo, hi);
    // Above 20 each class keeps its own line. Up to 20 the lists are joined with four spaces
    // between them, so the result is then exactly one line, even when there are no lists.
    if (hi > 20)
        return lists;
    std::string line;
    for (const std::string& list : lists)
        line += list + "    ";
    return {line};
}

// Returns true for a chart it knows, even if that adds no lines, and false for other ids. lines
// must not be null; the caller passes it in empty.
bool CBallChartEngine::DetailLines(int chartId, std::vector<std::string>* lines) {
    // Appends the lists of each kind in the order given. The vector returned by ClassLines lives
    // until its loop ends, so its strings can be moved out.
    const auto kinds = [&](std::initializer_list<int> list) {
        for (int kind : list)
            for (std::string& line : ClassLines(kind))
                lines->push_back(std::move(line));
        return true;
    };
    const bool ball = m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) == int(FAMILY_BALL);
    const int hi = m_draws ? m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0;
    char text[256];
    switch (chartId) {
    case 0x100102:
        return kinds({1});
    case 0x100103:
        return ball ? kinds({2, 3}) : kinds({2});
    case 0x100104:
        return kinds({3});
    case 0x100105:
    case 0x1100006:
        return kinds({4});
    case 0x100106:
        return kinds({5});
    case 0x100210: {
        const int n = m_draws ? m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
        const unsigned id = m_draws ? unsigned(m_draws->GetLotteryId()) : 0;
        // The chart is known for every lottery, but the zone text is made only for these two ids
        // or for draws of seven numbers; the others return true without lines.
        if (id != 0x12001070 && id != 0x22004070 && n != 7)
            return true;
        // The second line starts with wide spaces in place of the heading, so that zones 7 to 12
        // stand below zones 1 to 6.
        std::string first = "和值12分区：　", second = "　　　　　　　";
        for (int i = 1; i <= 12; ++i) {
            // A zone packs its lower bound into the low 16 bits and its upper bound into the high
            // 16: 0x00320015 reads as 21-50. Without a parser the bounds show as 0-0.
            const uint32_t zone = m_parse ? m_parse->GetSumZone(12, i) : 0;
            char part[64];
            std::snprintf(part, sizeof part, "%d分区（%d-%d）", i, int(zone & 0xFFFF), int(zone >> 16));
            // The padding counts bytes, not columns on screen, and the Chinese characters in part
            // take several bytes each.
            std::snprintf(text, sizeof text, "%-18s", part);
            (i <= 6 ? first : second) += text;
        }
        lines->push_back(first), lines->push_back(second);
        return true;
    }
    default:
        break;
    }
    // Covers all eight possible position charts, whatever the number count of the current lottery.
    if (chartId >= 0x100201 && chartId <= 0x100208) {
        const bool further = m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) == kFurther;
        return further ? kinds({1, 2, 3, 4, 5}) : kinds({1, 4, 5});
    }
    // Two neighbouring ids share a divisor: index 1 and 2 give 4, and index 15 and 16 give 4 + 7 =
    // 11.
    if (chartId >= 0x100601 && chartId <= 0x100610) {
        *lines = chartcore::RemainderLines(hi, 4 + ((chartId & 0xFF) - 1) / 2);
        return true;
    }
    // One id per divisor here, so index 1 gives 4 and index 8 gives 11.
    if (chartId >= 0x1100101 && chartId <= 0x1100108) {
        *lines = chartcore::RemainderLines(hi, (chartId & 0xFF) + 3);
        return true;
    }
    if (chartId >= 0x100801 && chartId <= 0x100809) {
        // Undoes the z - 2 of FillChartTree: 0x100801 means 3 zones and 0x100809 means 11.
        const int z = (chartId & 0xFF) + 2;
        std::snprintf(text, sizeof text, "号码%d分区是指将所有开奖号码按从小到大大致平均为%d个区域来进行分析",
                      z, z);
        lines->push_back(text);
        // Describes the zones from one index to another, both included, in a single line. The
        // bounds are packed as in the sum zones above.
        const auto join = [&](int from, int to) {
            std::string line;
            for (int i = from; i <= to; ++i) {
                const uint32_t zone = m_parse ? m_parse->GetNumberZone(z, i) : 0;
                std::snprintf(text, sizeof text, "第%d分区（%02d-%02d） ", i, int(zone & 0xFFFF),
                              int(zone >> 16));
                line += text;
            }
            return line;
        };
        // From seven zones on the text is split over two lines, the shorter half first: 7 gives
        // zones 1-3 and 4-7, and 11 gives 1-5 and 6-11.
        if (z >= 7)
            lines->push_back(join(1, z / 2)), lines->push_back(join(z / 2 + 1, z));
        else
            lines->push_back(join(1, z));
        return true;
    }
    return false;
}

// An unknown chart still publishes an empty list, so the call to PublishDetails happens in either
// case and the return value tells them apart.
BOOL CBallChartEngine::SetChartDetails(int chartId) {
    std::vector<std::string> lines;
    const bool known = DetailLines(chartId, &lines);
    if (!known)
        lines.clear();
    chartcore::PublishDetails(m_config, lines);
    return known ? TRUE : FALSE;
}

// Grid ids above 1000000, a decimal limit, belong to the distribution part and the rest to the
// trend part. The id goes on as a pointer, so the part chosen has access to the caller's variable.
uint32_t CBallChartEngine::GetGridLayoutId(unsigned* gridId, int chartId) {
    if (!gridId)
        return 0;
    return *gridId > 1000000 ? m_distribution.GetLayoutId(gridId, chartId)
                             : m_trend.GetGridLayoutId(gridId, chartId);
}

// Splits at the same limit as GetGridLayoutId, here by the id in the record's head. Keep the two
// equal, or one part would have to adjust a layout chosen by the other. A missing record counts as
// done.
int CBallChartEngine::AdjustGridLayout(LayoutRecord** rec, int chartId) {
    if (!rec || !*rec)
        return 1;
    return (*rec)->head.id > 1000000 ? m_distribution.AdjustLayout(rec, chartId)
                                     : m_trend.AdjustGridLayout(rec, chartId);
}

// No test of the grid id here or in FillDistributionGrid: the caller decides which part fills the
// grid by the method it calls.
int CBallChartEngine::FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) {
    return m_trend.FillTrendGrid(grid, gridId, chartId);
}

int CBallChartEngine::FillDistributionGrid(IComponent* grid, unsigned gridId, int chartId) {
    return m_distribution.FillGrid(grid, gridId, chartId);
}

// This engine makes no period grids. The array is emptied all the same, so a caller that reads it
// after FALSE finds no leftover entries.
BOOL CBallChartEngine::CreatePeriodGrids(CPtrArray* grids, int) {
    if (grids)
        grids->RemoveAll();
    return FALSE;
}

void CBallChartEngine::ReleasePeriodGrids(CPtrArray* grids) {
    chartcore::ReleasePeriodGrids(m_host, grids);
}

// The chart is created as a CStatChart with the current draw and parse services, so Initialize has
// to come first. Hand the result back through ReleaseStatChart.
BOOL CBallChartEngine::CreateStatChart(IStatChart** out, int chartId) {
    return chartcore::MakeStatChart<CStatChart>(out, chartId, m_draws, m_parse);
}

void CBallChartEngine::ReleaseStatChart(IStatChart** chart) {
    chartcore::ReleaseStatChart(chart);
}

// Only chart id 0 gets the extra entry. The command id is the caller's choice, and RunChartMenu
// accepts the same chart id.
BOOL CBallChartEngine::AppendChartMenu(CMenu* menu, int chartId, UINT cmdId) {
    if (!menu || chartId != 0)
        return FALSE;
    return menu->AppendMenu(MF_STRING, cmdId, "周期表设置(&Z)") ? TRUE : FALSE;
}

// Leaves an empty command string for every chart, so a caller can read the buffer even after
// FALSE. The last argument is not written.
BOOL CBallChartEngine::RunChartMenu(int chartId, int, char command[128], int*) {
    if (command)
        command[0] = 0;
    return chartId == 0 ? TRUE : FALSE;
}

} // namespace ballchart

namespace {
// Links the name "IBallChart" to this class and the interface it is handed out as.
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<ballchart::CBallChartEngine, IChartEngine>("IBallChart"),
};
} // namespace

namespace ballchart {
const toolkit::FactoryTable& ModuleTable() {
    // The last value is the number of entries in kEntries and has to grow with it. The table is
    // built on the first call and lives until the program ends, so the reference returned stays
    // valid.
    static const toolkit::FactoryTable table = {"BallChart.dll", kEntries, 1};
    return table;
}
} // namespace ballchart
