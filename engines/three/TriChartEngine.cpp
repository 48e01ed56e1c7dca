/*
 * Presents the three-digit charts to the host: it lists them in a tree, describes their settings,
 * supplies their menus and builds the grids and tables behind them. The chart id ties these steps
 * together, since the ids stored with the tree entries are the values the later methods branch on.
 * Layout and fill requests are passed on to a trend maker or a distribution maker, while period
 * tables are built here from the draws in the analysis view. Initialize has to come first, because
 * it fetches the host services that the other methods read and attaches them to both makers.
 */
#include "engines/three/TriChartEngine.h"
#include "engines/core/ChartDetails.h"
#include "engines/core/ChartTree.h"
#include "engines/core/EngineCommon.h"
#include "engines/three/ChartDialogs.h"
#include "engines/three/StatChart.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IChartGrids.h"
#include "interfaces/IConfig.h"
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
#include <cstring>
#include <new>

using chartcore::ChartItem;

namespace trichart {

// Built on the first call and shared by the whole module. Its config pointer is set by Initialize,
// so the engine initialized last decides which one is seen here.
CChartEngineApp& App() {
    static CChartEngineApp app;
    return app;
}

namespace {

// An id is its folder's id plus a low part, such as 0x105 in folder 0x100. The order in the array
// is the order of insertion into the tree, not the order of ids: 0x108 stands before 0x106.
const ChartItem kBasic[] = {{"常规走势图", 0x101},   {"奇偶走势图", 0x102}, {"大小走势图", 0x103},
                            {"大中小走势图", 0x104}, {"012走势图", 0x105},  {"升平降走势图", 0x108},
                            {"质合走势图", 0x106},   {"距离走势图", 0x107}};
const ChartItem kCombined[] = {
    {"单选邻孤传走势图", 0x406}, {"组选邻孤传走势图", 0x401}, {"单选复隔中走势图", 0x407},
    {"组选复隔中走势图", 0x402}, {"单选重斜跳走势图", 0x40E}, {"组选重斜跳走势图", 0x40D},
    {"单选热温冷走势图", 0x408}, {"组选热温冷走势图", 0x403}, {"特码和走势图", 0x404},
    {"分类二码走势图", 0x405},   {"形态走势图", 0x40C},       {"单选间距走势图", 0x409},
    {"组选间距走势图", 0x40A},   {"斜连值走势图", 0x40B},     {"胆合跨关系走势图", 0x40F}};
const ChartItem kIndicators[] = {
    {"百位走势图", 0x201},       {"十位走势图", 0x202},       {"个位走势图", 0x203},
    {"和值走势图", 0x204},       {"合值走势图", 0x205},       {"跨度走势图", 0x206},
    {"积数走势图", 0x208},       {"位置积和走势图", 0x20D},   {"位置积合走势图", 0x20E},
    {"反位置积和走势图", 0x20F}, {"反位置积合走势图", 0x210}, {"单选正1D走势图", 0x209},
    {"组选正1D走势图", 0x20A},   {"单选负1D走势图", 0x20B},   {"组选负1D走势图", 0x20C},
    {"单选反正1D走势图", 0x211}, {"组选反正1D走势图", 0x212}, {"单选反负1D走势图", 0x213},
    {"组选反负1D走势图", 0x214}};
const ChartItem kOmissions[] = {{"单选遗漏值和值走势图", 0x514}, {"单选遗漏值合值走势图", 0x515},
                                {"百位单选遗漏值走势图", 0x511}, {"十位单选遗漏值走势图", 0x512},
                                {"个位单选遗漏值走势图", 0x513}, {"组选遗漏值和值走势图", 0x504},
                                {"组选遗漏值合值走势图", 0x505}, {"百位组选遗漏值走势图", 0x501},
                                {"十位组选遗漏值走势图", 0x502}, {"个位组选遗漏值走势图", 0x503}};
const ChartItem kPositions[] = {
    {"位和走势图", 0x301},          {"百位+十位走势图", 0x302},     {"百位+个位走势图", 0x303},
    {"十位+个位走势图", 0x304},     {"位和尾数走势图", 0x311},      {"百位+十位尾数走势图", 0x312},
    {"百位+个位尾数走势图", 0x313}, {"十位+个位尾数走势图", 0x314}, {"位差走势图", 0x321},
    {"位差绝对值走势图", 0x331},    {"百位-十位走势图", 0x332},     {"百位-个位走势图", 0x333},
    {"十位-个位走势图", 0x334},     {"位积尾数走势图", 0x351},      {"百位X十位尾数走势图", 0x352},
    {"百位X个位尾数走势图", 0x353}, {"十位X个位尾数走势图", 0x354}};
const ChartItem kRemainders[] = {{"除3余数走势图", 0x601},
                                 {"除4余数走势图", 0x602},
                                 {"除5余数走势图", 0x603},
                                 {"除6余数走势图", 0x604},
                                 {"除7余数走势图", 0x605}};
const ChartItem kSorted[] = {{"顺序排列按位走势图", 0x701},
                             {"顺序排列位和走势图", 0x702},
                             {"顺序排列位合走势图", 0x703},
                             {"顺序排列位差走势图", 0x704}};
const ChartItem kCustom[] = {{"自定义排列走势图", 0x801},   {"自定义二分区走势图", 0x802},
                             {"自定义三分区走势图", 0x803}, {"自定义四分区走势图", 0x804},
                             {"自定义五分区走势图", 0x805}, {"自定义组合走势图", 0x810}};
const ChartItem kDistributions[] = {
    {"0-9分布图", 0x1000001},    {"整体分布图", 0x1000010},   {"二码常规分布图", 0x1000020},
    {"二码合分布图", 0x1000021}, {"二码差分布图", 0x1000022}, {"类型形态分布图", 0x1000030},
    {"连码分布图", 0x1000031},   {"奇偶分布图", 0x1000040},   {"大小分布图", 0x1000041}};
const ChartItem kTrial[] = {{"整体走势图", 0x10000001},     {"距离走势图", 0x10000002},
                            {"百位对照走势图", 0x10000003}, {"十位对照走势图", 0x10000004},
                            {"个位对照走势图", 0x10000005}, {"和值对照走势图", 0x10000006},
                            {"合值对照走势图", 0x10000007}, {"跨度对照走势图", 0x10000008}};
// Kept apart from the custom table because FillChartTree leaves these three out for one lottery
// family. The chart id is also what BuildYearTables receives as its kind.
const ChartItem kYearTables[] = {{"周周期表", 0x2000001}, {"旬周期表", 0x2000002}, {"月周期表", 0x2000003}};
const ChartItem kCustomTable[] = {{"自定义周期表", 0x2000010}};
const ChartItem kStatistics[] = {
    {"0-9统计图", 0x4000001}, {"和值统计图", 0x4000002}, {"合值统计图", 0x4000003}};
const ChartItem kFixed[] = {
    {"和值号码分区表", 0x8000001},   {"合值号码分区表", 0x8000002}, {"大小－奇偶分区表", 0x8000003},
    {"奇偶－大小分区表", 0x8000004}, {"胆托号码分区表", 0x8000005}, {"除三余数值分区表", 0x8000006},
    {"连号组合分区表", 0x8000007},   {"跨度组合分区表", 0x8000008}, {"二码和值分区表", 0x8000009},
    {"二码合值分区表", 0x800000A},   {"二码差值分区表", 0x800000B}, {"二码合差分区表", 0x8000012},
    {"积数号码分区表", 0x800000E},   {"号码形态分区表", 0x800000D}, {"单选间距分区表", 0x800000F},
    {"组选间距分区表", 0x8000010},   {"和值对照表", 0x800000C},     {"胆合跨分区表", 0x8000011}};

// Taking the array by reference makes the compiler supply the length; a plain pointer does not
// compile, so a count cannot drift from its table.
template <size_t N> int Count(const ChartItem (&)[N]) {
    return int(N);
}

#pragma pack(push, 1)
// Filled as one raw block from the configuration, so field order and the 12 bytes are part of the
// stored format. The arrays are indexed by kind: 0 for chart 0x208, 1 for 0x351 to 0x354, 2 for
// 0x20D and 0x20E, 3 for 0x20F and 0x210.
struct ProductSetting {
    int32_t threshold;
    uint8_t zeroAs[4];
    uint8_t oneAs[4];
};
#pragma pack(pop)
static_assert(sizeof(ProductSetting) == 12);

// Values 0 to 9 count as a substitution, anything from 10 up as not set. With zeroAs 1 and oneAs
// 255 only the sentence for digit 0 appears; with both unset the placeholder is returned, so the
// text is never empty. The kind must be 0 to 3, as it is not checked.
std::string Substitutions(const ProductSetting& p, int kind) {
    std::string text;
    char part[64];
    if (p.zeroAs[kind] < 10) {
        std::snprintf(part, sizeof part, "将号码中的 0 设为 %d  ", p.zeroAs[kind]);
        text += part;
    }
    if (p.oneAs[kind] < 10) {
        std::snprintf(part, sizeof part, "将号码中的 1 设为 %d  ", p.oneAs[kind]);
        text += part;
    }
    return text.empty() ? "（未设置）" : text;
}

// Clearing first means that without a configuration the caller gets zeros rather than stack
// contents. T must be plain data. Passing the address of an array deduces the whole array as T, so
// the size covers all its elements.
template <class T> void Read(IConfig* config, int id, T* out) {
    std::memset(out, 0, sizeof(T));
    if (config)
        config->GetValue(id, out, int(sizeof(T)));
}

} // namespace

// The cast comes before the pointer is stored as void, so the caller receives the address of the
// IChartEngine part, which may differ from this when a class has several bases.
int CTriChartEngine::QueryInterface(void** out) {
    *out = static_cast<IChartEngine*>(this);
    return 1;
}

void CTriChartEngine::GetKey(ComponentKey* out) {
    *out = Key();
}

// The services are fetched before the Attach calls, which hand those pointers to the makers. A
// null host ends the call early and leaves the previous service pointers and makers as they were.
BOOL CTriChartEngine::Initialize(IZovMain* host) {
    m_host = host;
    if (!host)
        return FALSE;
    m_draws = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    m_config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    m_parse = static_cast<IParse*>(host->GetInterface(HOST_SVC_PARSE_MAIN));
    m_trend.Attach(m_draws, m_parse, m_config);
    m_distribution.Attach(m_draws, m_parse, m_config);
    App().config = m_config;
    return 1;
}

int CTriChartEngine::FillChartTree(CTreeCtrl* tree, int) {
    if (!tree)
        return 1;
    using namespace chartcore;
    char rootText[128];
    std::snprintf(rootText, sizeof rootText, "%s图表", m_draws ? m_draws->GetName(10) : "");
    HTREEITEM root = InsertRoot(tree, rootText);
    // Returns the folder handle so that the caller can expand it or add further charts to it
    // later.
    const auto folder = [&](const char* text, uint32_t id, const ChartItem* items, int count) {
        HTREEITEM f = InsertFolder(tree, root, ChartItem{text, id});
        InsertCharts(tree, f, items, count);
        return f;
    };
    HTREEITEM first = folder("基本走势图", 0x100, kBasic, Count(kBasic));
    folder("综合走势图", 0x400, kCombined, Count(kCombined));
    folder("指标走势图", 0x200, kIndicators, Count(kIndicators));
    folder("遗漏值走势图", 0x500, kOmissions, Count(kOmissions));
    folder("两位关系走势图", 0x300, kPositions, Count(kPositions));
    folder("余数走势图", 0x600, kRemainders, Count(kRemainders));
    folder("顺序排列走势图", 0x700, kSorted, Count(kSorted));
    folder("自定义走势图", 0x800, kCustom, Count(kCustom));
    folder("号码分布图", 0x1000000, kDistributions, Count(kDistributions));
    // The trial-number charts are offered only when the lottery description carries the test
    // option; without draw data the folder is left out.
    const LotteryDescription* info = m_draws ? m_draws->GetLotteryInfo() : nullptr;
    if (info && (info->options & LOTTERY_OPT_TEST))
        folder("试机号相关图表", 0x10000000, kTrial, Count(kTrial));
    // Created empty because its charts arrive in two steps: the yearly tables depend on the
    // lottery family, the custom table is always added. Without draw data the yearly tables are
    // listed too.
    HTREEITEM periods = folder("号码周期表", 0x2000000, nullptr, 0);
    if (!m_draws || m_draws->GetFamily(1) != 0x4000000)
        InsertCharts(tree, periods, kYearTables, Count(kYearTables));
    InsertCharts(tree, periods, kCustomTable, Count(kCustomTable));
    folder("号码统计图", 0x4000000, kStatistics, Count(kStatistics));
    folder("固定号码图表", 0x8000000, kFixed, Count(kFixed));
    // Expansion waits until the charts are in, since a tree item without children has nothing to
    // expand. Opening two levels can scroll the root out of view, so it is brought back last.
    tree->Expand(root, TVE_EXPAND);
    tree->Expand(first, TVE_EXPAND);
    tree->EnsureVisible(root);
    return 1;
}

// Gives the explanatory lines for a chart, with current settings or draw data worked in. A chart
// without a branch here yields an empty list, which SetChartDetails reports as FALSE.
std::vector<std::string> CTriChartEngine::DetailLines(int chartId) {
    std::vector<std::string> lines;
    char text[512];
    const uint32_t id = uint32_t(chartId);
    if (id == 0x204 || id == 0x10000006) {
        static const char* const kNames[] = {"三分区", "四分区", "五分区", "六分区",
                                             "七分区", "八分区", "九分区"};
        // Only this combination of family and number count adds the split into nine zones;
        // otherwise the loop ends at eight. The names start at three zones, hence the index n - 3.
        const bool nine = m_draws && m_draws->GetFamily(1) == 0x2000000 && m_draws->GetNumberCount(1) == 6;
        for (int n = 3; n <= (nine ? 9 : 8); ++n) {
            std::snprintf(text, sizeof text, "和值%s中：", kNames[n - 3]);
            std::string line = text;
            for (int j = 1; j <= n && m_parse; ++j) {
                // Both bounds are packed into one value, the lower in the low 16 bits and the
                // upper above them: 0x00090000 prints as 0-9.
                const uint32_t zone = m_parse->GetSumZone(n, j);
                std::snprintf(text, sizeof text, "%d分区（%d-%d）  ", j, int(zone & 0xFFFF), int(zone >> 16));
                line += text;
            }
            lines.push_back(line);
        }
    } else if (id == 0x208 || (id >= 0x351 && id <= 0x354) || (id >= 0x20D && id <= 0x210)) {
        ProductSetting p;
        Read(m_config, CFG_PRODUCT_SETTING, &p);
        if (id == 0x208) {
            std::snprintf(text, sizeof text, "当前设定的大积数为大于等于 %d 的数。当前自定义设置：",
                          p.threshold);
            lines.push_back(text + Substitutions(p, 0));
        } else {
            // The tests rely on the ids the branch lets in. 0x352 gives 1, 0x20E gives 2 and 0x210
            // gives 3; 0x208 was handled above.
            const int kind = id >= 0x351 ? 1 : id <= 0x20E ? 2 : 3;
            lines.push_back("当前自定义设置：" + Substitutions(p, kind));
        }
    } else if (id == 0x40B) {
        IDrawRecord* last = m_draws ? m_draws->GetDraw(-2, DRAW_VIEW_ANALYSIS) : nullptr;
        if (!last || m_draws->GetDrawCount(DRAW_VIEW_ANALYSIS) <= 0) {
            lines.push_back("注意：当前没有任何数据，所有不存在相关斜连值信息");
        } else {
            // Marks the digits of the draw, so a repeated digit is listed once. Values above 9 are
            // skipped because they would index past the array.
            bool marked[10] = {};
            for (int k = 0; k < 3; ++k)
                if (last->GetNumbers()[k] <= 9)
                    marked[last->GetNumbers()[k]] = true;
            std::string left, right;
            // Digit d goes left if d + 1 was drawn and right if d - 1 was drawn, wrapping at the
            // ends. A drawn 5 puts 4 on the left and 6 on the right; a drawn 0 puts 9 on the left
            // and 1 on the right. Adding 9 instead of subtracting 1 keeps the index from going
            // negative.
            for (int d = 0; d < 10; ++d) {
                if (marked[(d + 1) % 10])
                    left += std::string(1, char('0' + d)) + " ";
                if (marked[(d + 9) % 10])
                    right += std::string(1, char('0' + d)) + " ";
            }
            lines.push_back("本期左斜连号：" + left + "    右斜连号：" + right);
        }
    } else if (id == 0x801) {
        char order[32];
        Read(m_config, CFG_DIGIT_ARRANGEMENT, &order);
        // The block is read as raw bytes, so the terminator is forced before it is printed as a
        // string.
        order[31] = 0;
        std::snprintf(text, sizeof text, "当前设定的0-9排列为：%s", order);
        lines.push_back(text);
    } else if (id >= 0x802 && id <= 0x805) {
        static const char* const kCounts[] = {"二", "三", "四", "五"};
        const int k = int(id - 0x802);
        char divisions[84];
        Read(m_config, CFG_CUSTOM_PARTITIONS, &divisions);
        divisions[83] = 0;
        std::vector<std::string> groups(size_t(k + 2));
        size_t g = 0;
        // The text for k starts at byte 1 + 21 * k, so three zones (k = 1) start at byte 22. A
        // non-digit moves on to the next group: "012,3456,789" gives 012, 3456 and 789, and two
        // separators in a row leave a group empty. Digits beyond the last group are dropped. For k
        // = 3 the zero forced into byte 83 ends the scan inside the buffer.
        for (const char* c = divisions + 1 + 21 * k; *c && c < divisions + 1 + 21 * (k + 1); ++c) {
            if (*c >= '0' && *c <= '9') {
                if (g < groups.size())
                    groups[g] += *c;
            } else {
                ++g;
            }
        }
        std::snprintf(text, sizeof text, "当前设定的 0-9 %s分区为：", kCounts[k]);
        std::string line = text;
        for (size_t i = 0; i < groups.size(); ++i) {
            std::snprintf(text, sizeof text, "%c 区：%s    ", char('A' + i), groups[i].c_str());
            line += text;
        }
        lines.push_back(line);
    } else if (id == 0x810) {
        static const char* const kNames[5][3] = {
            {"偶", "奇", ""}, {"小", "大", ""}, {"X ", "Z ", "D"}, {"零", "一", "二"}, {"合", "质", ""}};
        uint8_t classes[3];
        Read(m_config, CFG_CUSTOM_COMBINATION, &classes);
        int sizes[3];
        for (int k = 0; k < 3; ++k) {
            // The class selects a row of kNames, which has five, so larger stored values fall back
            // to row 0. Rows 2 and 3 hold three names and the others two; the sizes must follow
            // the table.
            if (classes[k] > 4)
                classes[k] = 0;
            sizes[k] = classes[k] == 2 || classes[k] == 3 ? 3 : 2;
        }
        std::vector<std::string> combos;
        for (int a = 0; a < sizes[0]; ++a)
            for (int b = 0; b < sizes[1]; ++b)
                for (int c = 0; c < sizes[2]; ++c) {
                    // The running number doubles as the label: 0 to 25 become A to Z. Three
                    // classes of three names make 27 combinations, and the last one, number 26,
                    // gets "#" because the letters have run out.
                    const int number = int(combos.size());
                    char letter[4] = {char('A' + number), 0};
                    if (number == 26)
                        std::snprintf(letter, sizeof letter, "#");
                    std::snprintf(text, sizeof text, "%s：%.2s%.2s%.2s　", letter, kNames[classes[0]][a],
                                  kNames[classes[1]][b], kNames[classes[2]][c]);
                    combos.push_back(text);
                }
        lines.push_back("单选自定义组合走势图中：");
        // The possible totals are 8, 12, 18 and 27, which become one line of 8, two of 6, two of 9
        // and three of 9. Every line is therefore full.
        const size_t perLine = combos.size() == 8 ? 8 : combos.size() == 12 ? 6 : 9;
        for (size_t i = 0; i < combos.size(); i += perLine) {
            std::string line = "　　　　";
            for (size_t j = i; j < std::min(combos.size(), i + perLine); ++j)
                line += combos[j];
            lines.push_back(line);
        }
    } else if (id == 0x2000010) {
        // The four bytes are rows, columns, blank cells before the first draw, and direction,
        // where 0 fills across first and any other value fills down first. BuildCustomTables hands
        // the same block to the tables.
        uint8_t layout[4];
        Read(m_config, CFG_PERIOD_TABLE, &layout);
        std::snprintf(
            text, sizeof text,
            "当前自定义周期表设置信息：　　行数：%d，列数：%d，显示起始位置空 %d 个位置，数据排列方式：%s",
            layout[0], layout[1], layout[2], layout[3] == 0 ? "横排（先左后右）" : "竖排（先上后下）");
        lines.push_back(text);
    }
    return lines;
}

BOOL CTriChartEngine::SetChartDetails(int chartId) {
    const std::vector<std::string> lines = DetailLines(chartId);
    // Publishing happens for an empty list as well; the return value tells whether the chart had
    // any lines.
    chartcore::PublishDetails(m_config, lines);
    return lines.empty() ? FALSE : TRUE;
}

uint32_t CTriChartEngine::GetGridLayoutId(unsigned* gridId, int chartId) {
    if (!gridId)
        return 0;
    // Grid ids are split between the makers at this boundary. Only the trend maker gets the
    // pointer itself, so only that path can hand a changed id back to the caller.
    if (*gridId > GRID_ID_LAST_TREND)
        return m_distribution.GetLayoutId(*gridId);
    return m_trend.GetLayoutId(gridId, chartId);
}

int CTriChartEngine::AdjustGridLayout(LayoutRecord** rec, int chartId) {
    if (!rec || !*rec)
        return 1;
    // The boundary must stay the same as in GetGridLayoutId, or a layout chosen by one maker would
    // be adjusted by the other. An absent record is answered with 1 before this point.
    if ((*rec)->head.id > GRID_ID_LAST_TREND)
        return m_distribution.AdjustLayout(rec, chartId);
    return m_trend.AdjustLayout(rec, chartId);
}

int CTriChartEngine::FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) {
    return m_trend.FillGrid(grid, gridId, chartId);
}

int CTriChartEngine::FillDistributionGrid(IComponent* grid, unsigned gridId, int chartId) {
    return m_distribution.Fill(grid, gridId, chartId);
}

// Returns null when there is no host, creation fails or no object comes back, and the builders
// then stop. The caller has to put the result into its array, which is what ReleasePeriodGrids
// later works from.
IComponent* CTriChartEngine::NewPeriodGrid() {
    const ComponentKey key = PeriodGridKey();
    void* object = nullptr;
    if (!m_host || !m_host->CreateInstance(&key, &object) || !object)
        return nullptr;
    return static_cast<IComponent*>(object);
}

// Works in two passes: the first finds the range of years and the second places the draws, once a
// table exists for their year. It uses m_draws unchecked and relies on CreatePeriodGrids for that.
void CTriChartEngine::BuildYearTables(CPtrArray* grids, int kind) {
    const int n = m_draws->GetDrawCount(DRAW_VIEW_ANALYSIS);
    if (n <= 0)
        return;
    // The view need not run in date order: the tables cover the earliest to the latest year.
    int firstYear = 0, lastYear = 0;
    for (int i = 0; i < n; ++i) {
        IDrawRecord* draw = m_draws->GetDraw(i, DRAW_VIEW_ANALYSIS);
        if (!draw)
            continue;
        // Dropping the last four decimal digits leaves the year: 20240315 becomes 2024. A
        // firstYear of 0 means that no draw has been seen yet.
        const int year = draw->GetDate(nullptr, 0) / 10000;
        if (!firstYear || year < firstYear)
            firstYear = year;
        lastYear = std::max(lastYear, year);
    }
    if (!firstYear)
        return;
    std::vector<IPeriodGrid*> byYear;
    int x = 0, y = 80;
    // Years without draws still get a table, because the position in byYear must equal the year
    // minus firstYear. If a table cannot be created, the ones made so far remain in use.
    for (int year = firstYear; year <= lastYear; ++year) {
        IComponent* component = NewPeriodGrid();
        if (!component)
            break;
        auto* table = static_cast<IPeriodGrid*>(component);
        table->CreateYear(x, y, kind, year);
        grids->Add(component);
        byYear.push_back(table);
        CRect r;
        // The size is known only after creation, so the table is measured here to place the next
        // one: month tables are stacked downwards, the other kinds run to the right, with a gap of
        // 20.
        table->GetGrid()->GetRect(&r, GRID_PART_ALL);
        if (kind == PERIOD_GRID_MONTHS)
            y = r.bottom + 20;
        else
            x = r.right + 20;
    }
    for (int i = 0; i < n; ++i) {
        IDrawRecord* draw = m_draws->GetDraw(i, DRAW_VIEW_ANALYSIS);
        if (!draw)
            continue;
        // With 2022 as first year, a draw of 2024 goes to index 2. The bound check drops draws of
        // years whose table was not created.
        const size_t index = size_t(draw->GetDate(nullptr, 0) / 10000 - firstYear);
        if (index < byYear.size())
            byYear[index]->AddDraw(draw, m_parse);
    }
}

// Fills one table until it refuses a draw, then opens the next and offers the same draw again. If
// a table takes six draws, the seventh is refused, table 2 is created and the seventh becomes its
// first entry.
void CTriChartEngine::BuildCustomTables(CPtrArray* grids) {
    uint8_t layout[4];
    Read(m_config, CFG_PERIOD_TABLE, &layout);
    // A table of no rows or columns would take no draw and be replaced for ever.
    layout[0] = std::max<uint8_t>(layout[0], 1);
    layout[1] = std::max<uint8_t>(layout[1], 1);
    const int n = m_draws->GetDrawCount(DRAW_VIEW_ANALYSIS);
    IPeriodGrid* open = nullptr;
    // True from the creation of a table until it accepts a draw, which tells a full table from one
    // that accepts nothing.
    bool fresh = false;
    int x = 0, y = 80, number = 0;
    for (int i = 0; i < n; ++i) {
        IDrawRecord* draw = m_draws->GetDraw(i, DRAW_VIEW_ANALYSIS);
        if (!draw)
            continue;
        for (;;) {
            if (!open) {
                IComponent* component = NewPeriodGrid();
                if (!component)
                    return;
                open = static_cast<IPeriodGrid*>(component);
                char title[32];
                std::snprintf(title, sizeof title, "第%d周期表", ++number);
                open->CreateCustom(x, y, title, layout, number == 1);
                // Added before any draw is offered, so the early return below still leaves the
                // table with the caller for release.
                grids->Add(component);
                fresh = true;
                CRect r;
                open->GetGrid()->GetRect(&r, GRID_PART_ALL);
                // Tables with at least as many rows as columns are set side by side, wider ones
                // below each other: 20 by 5 moves x, 5 by 20 moves y.
                if (layout[0] >= layout[1])
                    x = r.right + 20;
                else
                    y = r.bottom + 20;
            }
            if (open->AddDraw(draw, m_parse)) {
                fresh = false;
                break;
            }
            // Only the local pointer is dropped; the full table stays in the array.
            open = nullptr;
            if (fresh)
                return; // a new table that takes no draw: stop rather than make tables for ever
        }
    }
}

BOOL CTriChartEngine::CreatePeriodGrids(CPtrArray* grids, int chartId) {
    if (!grids)
        return FALSE;
    // This empties the array without destroying what it points to, so tables from an earlier call
    // must go through ReleasePeriodGrids first. An id that is no period table leaves the array
    // empty and gives FALSE; a build that stopped early still gives TRUE if it made at least one
    // table.
    grids->RemoveAll();
    if (!m_draws)
        return FALSE;
    if (chartId == PERIOD_GRID_WEEKS || chartId == PERIOD_GRID_TEN_DAYS || chartId == PERIOD_GRID_MONTHS)
        BuildYearTables(grids, chartId);
    else if (chartId == PERIOD_GRID_CUSTOM)
        BuildCustomTables(grids);
    return grids->GetSize() > 0 ? TRUE : FALSE;
}

void CTriChartEngine::ReleasePeriodGrids(CPtrArray* grids) {
    // The tables were created through the host, so the host is passed along for their release.
    chartcore::ReleasePeriodGrids(m_host, grids);
}

BOOL CTriChartEngine::CreateStatChart(IStatChart** out, int chartId) {
    // The template argument names the chart class of this engine; the shared helper gets the draw
    // and parse services from here. ReleaseStatChart is its counterpart.
    return chartcore::MakeStatChart<CStatChart>(out, chartId, m_draws, m_parse);
}

void CTriChartEngine::ReleaseStatChart(IStatChart** chart) {
    chartcore::ReleaseStatChart(chart);
}

namespace {
// The range includes both ends, so one entry serves charts 0x20D to 0x210.
struct MenuEntry {
    uint32_t first, last;
    const char* text;
    const char* command; // null: a dialog of the engine
};
// The ranges do not overlap, so their order is free. An entry with a null command also needs its
// own branch in RunChartMenu, where any id not named there opens the period table dialog.
const MenuEntry kMenus[] = {
    {0x208, 0x208, "积数设置(&P)", "SetProduct"},
    {0x20D, 0x210, "积数设置(&P)", "SetProduct"},
    {0x351, 0x354, "积数设置(&P)", "SetProduct"},
    {0x801, 0x801, "0-9 排列设置(&O)", nullptr},
    {0x802, 0x802, "自定义二分区设置(&D)", "Set0To9Div2"},
    {0x803, 0x803, "自定义三分区设置(&D)", "Set0To9Div3"},
    {0x804, 0x804, "自定义四分区设置(&D)", "Set0To9Div4"},
    {0x805, 0x805, "自定义五分区设置(&D)", "Set0To9Div5"},
    {0x810, 0x810, "自定义组合设置", nullptr},
    {0x2000010, 0x2000010, "周期表设置(&Z)", nullptr},
};
// Null means the chart has no menu of its own. Both menu methods look entries up here, so the item
// shown and the action run come from the same row.
const MenuEntry* FindMenu(int chartId) {
    for (const MenuEntry& e : kMenus)
        if (uint32_t(chartId) >= e.first && uint32_t(chartId) <= e.last)
            return &e;
    return nullptr;
}
} // namespace

BOOL CTriChartEngine::AppendChartMenu(CMenu* menu, int chartId, UINT cmdId) {
    const MenuEntry* entry = FindMenu(chartId);
    if (!menu || !entry)
        return FALSE;
    return menu->AppendMenu(MF_STRING, cmdId, entry->text);
}

BOOL CTriChartEngine::RunChartMenu(int chartId, int, char command[128], int*) {
    // Cleared first so that a caller never finds the command of an earlier call in the buffer.
    if (command)
        command[0] = 0;
    const MenuEntry* entry = FindMenu(chartId);
    if (!entry)
        return FALSE;
    if (entry->command) {
        // A command is not run here but copied out for the caller, and the result is FALSE just as
        // for a chart without a menu. The caller tells the two apart by whether the buffer is
        // empty. The size is written out because an array parameter is really a pointer.
        if (command)
            std::snprintf(command, 128, "%s", entry->command);
        return FALSE;
    }
    if (chartId == 0x801)
        return RunDigitOrderDialog(m_config) ? TRUE : FALSE;
    if (chartId == 0x810)
        return RunCombinationDialog(m_config) ? TRUE : FALSE;
    return RunPeriodTableDialog(m_config) ? TRUE : FALSE;
}

} // namespace trichart

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<trichart::CTriChartEngine, IChartEngine>("ITriChart"),
};
} // namespace

namespace trichart {
const toolkit::FactoryTable& ModuleTable() {
    // The 1 is the number of rows in kEntries and must grow with it. Being a local static, the
    // table is set up once, and the returned reference stays valid after the call.
    static const toolkit::FactoryTable table = {"TriChart.dll", kEntries, 1};
    return table;
}
} // namespace trichart
