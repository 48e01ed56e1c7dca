/*
 * Builds the tree of positional charts, writes the explanation lines of two of them and registers
 * the engine with the component factory. Initialize has to run first: it takes the host's services
 * and then attaches the makers to them, and both FillChartTree and DetailLines read the resulting
 * m_draws and m_parse. Without draw data the number of positions counts as 0, so the tree keeps
 * its fixed entries and loses those that depend on positions. The chart ids put in the tree are
 * the same numbers DetailLines compares against.
 */
#include "engines/positional/FiveChartEngine.h"
#include "engines/core/ChartTree.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "platform/TreeCtrl.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>
#include <cstdio>

using chartcore::ChartItem;

namespace fivechart {

namespace {

// Indexed by position minus one. FillChartTree clamps the position count to these eight names
// before it loops.
const char* const kPositionNames[] = {"第一位", "第二位", "第三位", "第四位",
                                      "第五位", "第六位", "第七位", "第八位"};

// The charts of one folder; texts are kept, as the tree needs them while it lives.
struct Folder {
    std::vector<std::string> texts;
    std::vector<uint32_t> ids;
    void Add(std::string text, uint32_t id) { texts.push_back(std::move(text)), ids.push_back(id); }
    void Insert(CTreeCtrl* tree, HTREEITEM folder) const {
        // The c_str pointers are taken here, after the last Add, because a growing vector may move
        // its strings and leave earlier pointers dangling.
        std::vector<ChartItem> items;
        for (size_t i = 0; i < ids.size(); ++i)
            items.push_back({texts[i].c_str(), ids[i]});
        chartcore::InsertCharts(tree, folder, items.data(), int(items.size()));
    }
};

} // namespace

void CFiveChartEngine::GetKey(ComponentKey* out) {
    *out = Key();
}

BOOL CFiveChartEngine::Initialize(IZovMain* host) {
    // The -1 makes TakeServices choose the analyser by lottery family. BindMakers must follow it,
    // as it passes on the service pointers held at that moment.
    TakeServices(host, -1);
    BindMakers();
    return 1;
}

int CFiveChartEngine::FillChartTree(CTreeCtrl* tree, int) {
    if (!tree)
        return 1;
    const int n = m_draws ? std::clamp(m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, 8) : 0;
    HTREEITEM root = InsertRootItem(tree);
    // Returns the folder's handle so that the caller can expand it later; the first folder's
    // handle is the one kept.
    const auto folder = [&](const char* text, uint32_t id, const Folder& charts) {
        HTREEITEM f = chartcore::InsertFolder(tree, root, ChartItem{text, id});
        charts.Insert(tree, f);
        return f;
    };
    char text[128];
    Folder basic;
    for (const ChartItem& c : std::initializer_list<ChartItem>{{"常规走势图", 0x101},
                                                               {"奇偶走势图", 0x102},
                                                               {"大小走势图", 0x103},
                                                               {"大中小走势图", 0x104},
                                                               {"012路走势图", 0x105},
                                                               {"升平降走势图", 0x108},
                                                               {"质合走势图", 0x106},
                                                               {"距离走势图", 0x107}})
        basic.Add(c.text, c.id);
    HTREEITEM first = folder("基本走势图", 0x100, basic);

    Folder combined;
    combined.Add("邻孤传走势图", 0x401), combined.Add("复隔中走势图", 0x402);
    combined.Add("重斜跳走势图", 0x407), combined.Add("热温冷走势图", 0x403);
    combined.Add("特码和走势图", 0x404), combined.Add("特码和走势图2", 0x409);
    if (n > 2)
        combined.Add("形态走势图", 0x405);
    combined.Add("斜连值走势图", 0x406), combined.Add("胆合跨走势图", 0x408);
    if (n > 2)
        combined.Add("0-9个数走势图", 0x40A);
    folder("综合走势图", 0x400, combined);

    Folder indicators;
    // Chart ids follow the position: five positions give 0x201 to 0x205. Even eight end at 0x208,
    // below the fixed ids that start at 0x210.
    for (int k = 1; k <= n; ++k) {
        std::snprintf(text, sizeof text, "%s走势图", kPositionNames[k - 1]);
        indicators.Add(text, 0x200 + uint32_t(k));
    }
    indicators.Add("和值走势图", 0x211), indicators.Add("合值走势图", 0x210);
    indicators.Add("跨度走势图", 0x212), indicators.Add("距离和走势图", 0x214);
    indicators.Add("距离合走势图", 0x215);
    if (n > 2)
        indicators.Add("AC值走势图", 0x213);
    folder("指标走势图", 0x200, indicators);

    Folder omissions;
    omissions.Add("单选遗漏值和值走势图", 0x519), omissions.Add("单选遗漏值合值走势图", 0x51A);
    // Up to eight positions take 0x511 to 0x518 and so stop just before 0x519 and 0x51A. The group
    // below does the same with 0x501 to 0x508 before 0x509.
    for (int k = 1; k <= n; ++k) {
        std::snprintf(text, sizeof text, "%s单选遗漏值走势图", kPositionNames[k - 1]);
        omissions.Add(text, 0x510 + uint32_t(k));
    }
    omissions.Add("组选遗漏值和值走势图", 0x509), omissions.Add("组选遗漏值合值走势图", 0x50A);
    for (int k = 1; k <= n; ++k) {
        std::snprintf(text, sizeof text, "%s组选遗漏值走势图", kPositionNames[k - 1]);
        omissions.Add(text, 0x500 + uint32_t(k));
    }
    folder("遗漏值走势图", 0x500, omissions);

    if (n > 2) {
        Folder sums, differences;
        // Numbers the pairs i < j row by row, so a pair's id depends on n: positions 2 and 3 are
        // pair 3 when n is 3, but pair 5 when n is 5. Eight positions make 28 pairs, which ends
        // the sums at 0x31C, below the differences that start after 0x320.
        uint32_t k = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                ++k;
                std::snprintf(text, sizeof text, "%s＋%s走势图", kPositionNames[i - 1],
                              kPositionNames[j - 1]);
                sums.Add(text, 0x300 + k);
                std::snprintf(text, sizeof text, "%s－%s走势图", kPositionNames[i - 1],
                              kPositionNames[j - 1]);
                differences.Add(text, 0x320 + k);
            }
        folder("位和走势图", 0x300, sums);
        folder("位差走势图", 0x300, differences);
    }

    Folder remainders;
    remainders.Add("除3余数走势图", 0x601), remainders.Add("除4余数走势图", 0x602);
    remainders.Add("除5余数走势图", 0x603), remainders.Add("余数和走势图", 0x606);
    remainders.Add("余数个数走势图", 0x607);
    folder("余数走势图", 0x600, remainders);

    Folder distributions;
    distributions.Add("0-9分布图", 0x1000001), distributions.Add("二码常规分布图", 0x1000004);
    distributions.Add("二码合分布图", 0x1000005), distributions.Add("二码差分布图", 0x1000006);
    distributions.Add("奇偶分布图", 0x1000002), distributions.Add("大小分布图", 0x1000003);
    folder("号码分布图", 0x1000000, distributions);

    Folder statistics;
    statistics.Add("0-9统计图", 0x4000001), statistics.Add("和值统计图", 0x4000002);
    statistics.Add("合值统计图", 0x4000003);
    folder("号码统计图", 0x4000000, statistics);

    tree->Expand(root, TVE_EXPAND);
    tree->Expand(first, TVE_EXPAND);
    // Comes after both expansions, so that the tree ends up showing the root even if expanding
    // scrolled it.
    tree->EnsureVisible(root);
    return 1;
}

// The result says whether the chart has notes, which is separate from whether lines were added.
// Lines are appended to the caller's vector, which must not be null.
bool CFiveChartEngine::DetailLines(int chartId, std::vector<std::string>* lines) {
    const int n = m_draws ? m_draws->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    char text[512];
    if (chartId == 0x211) {
        // Outside family 0x1000000, a lottery of fewer than four positions returns true with no
        // lines added.
        if (m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) != 0x1000000 && n < 4)
            return true;
        static const char* const kNames[] = {"三分区", "四分区", "五分区", "六分区",
                                             "七分区", "八分区", "九分区"};
        for (int z = 3; z <= 9; ++z) {
            std::string line = std::string(kNames[z - 3]) + "：";
            // z is the number of zones and j the zone within it. Without an analyser the loop is
            // skipped and the line holds just its name and colon.
            for (int j = 1; j <= z && m_parse; ++j) {
                // Both bounds are packed in one value, the lower in the low 16 bits and the upper
                // in the high 16: 0x000A0003 prints as 3-10.
                const uint32_t zone = m_parse->GetSumZone(z, j);
                std::snprintf(text, sizeof text, "%d分区（%d-%d） ", j, int(zone & 0xFFFF), int(zone >> 16));
                line += text;
            }
            lines->push_back(line);
        }
        return true;
    }
    if (chartId == 0x406) {
        const int count = m_draws ? m_draws->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
        IDrawRecord* last = count > 0 ? m_draws->GetDraw(count - 1, DRAW_VIEW_ANALYSIS) : nullptr;
        if (!last || !m_parse) {
            lines->push_back("注意：当前没有任何数据，所有不存在相关斜连值信息");
            return true;
        }
        // The attributes read below belong to the numbers set here, so this call has to come
        // first.
        m_parse->SetNumber(last->GetNumbers());
        bool marked[10] = {};
        for (int k = 1; k <= std::min(n, 8); ++k) {
            // The range test keeps a value outside 0 to 9 from indexing past marked.
            const int v = m_parse->GetAttribute(PARSE_NUMBER + AttributeCode(k));
            if (v >= 0 && v <= 9)
                marked[v] = true;
        }
        std::string left, right;
        // Digits are neighbours on a ring. A drawn 3 puts 2 in the left list and 4 in the right; a
        // drawn 0 puts 9 in the left and 1 in the right. Walking d upwards keeps both lists sorted
        // and free of duplicates.
        for (int d = 0; d < 10; ++d) {
            if (marked[(d + 1) % 10])
                left += std::string(1, char('0' + d)) + " ";
            if (marked[(d + 9) % 10])
                right += std::string(1, char('0' + d)) + " ";
        }
        lines->push_back("本期左斜连号：" + left + "    右斜连号：" + right);
        return true;
    }
    return false;
}

} // namespace fivechart

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<fivechart::CFiveChartEngine, IChartEngine>("IFiveChart"),
};
} // namespace

namespace fivechart {
const toolkit::FactoryTable& ModuleTable() {
    // Built on the first call and shared by later ones. The count 1 must be changed together with
    // kEntries.
    static const toolkit::FactoryTable table = {"FiveChart.dll", kEntries, 1};
    return table;
}
} // namespace fivechart
