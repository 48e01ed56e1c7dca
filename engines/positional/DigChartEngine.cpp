/*
 * Supplies the single-number engine's chart tree and its explanatory detail lines, and registers
 * the engine in the module's factory table. Initialize takes the host services and binds the
 * makers; the detail methods then read the number range from m_draws and write their lines to
 * m_config. Chart ids tie the parts together, as the ids placed in the tree are the ones
 * DetailLines tests.
 */
#include "engines/positional/DigChartEngine.h"
#include "engines/core/ChartDetails.h"
#include "engines/core/ChartTree.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "platform/TreeCtrl.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>
#include <cstdio>

using chartcore::ChartItem;

namespace digchart {

namespace {
const ChartItem kBasic[] = {
    {"常规走势图", 0x10101}, {"尾数走势图", 0x10102}, {"和值走势图", 0x10103}, {"跨度走势图", 0x10104}};
const ChartItem kOmissions[] = {{"遗漏值走势图", 0x10501}, {"遗漏值尾走势图", 0x10502}};
// DetailLines derives the divisor from the position of these ids, so they must stay consecutive
// and in divisor order.
const ChartItem kRemainders[] = {
    {"除4余数走势图", 0x10601}, {"除5余数走势图", 0x10602}, {"除6余数走势图", 0x10603}};
const ChartItem kStatistics[] = {{"整体统计图", 0x4010001},
                                 {"尾数统计图", 0x4010002},
                                 {"和值统计图", 0x4010003},
                                 {"跨度统计图", 0x4010004}};

void StoreLine(IConfig* config, int value, const std::string& line) {
    // The stored size counts the terminating NUL.
    if (config)
        config->SetValue(value, int(line.size() + 1), line.c_str());
}
} // namespace

void CDigChartEngine::GetKey(ComponentKey* out) {
    *out = Key();
}

BOOL CDigChartEngine::Initialize(IZovMain* host) {
    TakeServices(host, HOST_SVC_PARSE_MAIN);
    // The makers are bound after TakeServices, which obtains the services from the host.
    BindMakers();
    m_distribution.SetSingleNumber(true);
    return 1;
}

int CDigChartEngine::FillChartTree(CTreeCtrl* tree, int) {
    if (!tree)
        return 1;
    HTREEITEM root = InsertRootItem(tree);
    // The count is passed by hand and must match the length of the item array.
    const auto folder = [&](const char* text, uint32_t id, const ChartItem* items, int count) {
        HTREEITEM f = chartcore::InsertFolder(tree, root, ChartItem{text, id});
        chartcore::InsertCharts(tree, f, items, count);
        return f;
    };
    HTREEITEM first = folder("基本走势图", 0x10100, kBasic, 4);
    folder("遗漏值走势图", 0x10500, kOmissions, 2);
    folder("余数走势图", 0x10600, kRemainders, 3);
    folder("号码统计图", 0x4010000, kStatistics, 4);
    tree->Expand(root, TVE_EXPAND);
    tree->Expand(first, TVE_EXPAND);
    tree->EnsureVisible(root);
    return 1;
}

std::string CDigChartEngine::ClassLine(int category) {
    // Without draw data the range is 1 to 0, which is empty.
    const int lo = m_draws ? m_draws->GetMinNumber(DRAW_VIEW_ANALYSIS) : 1;
    const int hi = m_draws ? m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0;
    std::string line;
    for (const std::string& list : chartcore::ClassLists(m_parse, category, lo, hi))
        line += list + "    ";
    return line;
}

std::vector<std::string> CDigChartEngine::RemainderLines(int m) {
    return chartcore::RemainderLines(m_draws ? m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0, m);
}

int CDigChartEngine::PublishClassDetails(int category, int line) {
    StoreLine(m_config, 101 + line, ClassLine(category));
    return 1;
}

void CDigChartEngine::PublishRemainderDetails(int divisor) {
    chartcore::PublishDetails(m_config, RemainderLines(divisor));
}

bool CDigChartEngine::DetailLines(int chartId, std::vector<std::string>* lines) {
    if (chartId == 0x10101) {
        for (int category = 1; category <= 5; ++category)
            lines->push_back(ClassLine(category));
        return true;
    }
    if (chartId >= 0x10601 && chartId <= 0x10603) {
        *lines = RemainderLines(chartId - 0x10601 + 4);
        return true;
    }
    // False tells the caller that this chart id has no detail lines here.
    return false;
}

} // namespace digchart

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<digchart::CDigChartEngine, IChartEngine>("IDigChart"),
};
} // namespace

namespace digchart {
const toolkit::FactoryTable& ModuleTable() {
    // The 1 is the number of entries in kEntries and has to grow with it.
    static const toolkit::FactoryTable table = {"DigChart.dll", kEntries, 1};
    return table;
}
} // namespace digchart
