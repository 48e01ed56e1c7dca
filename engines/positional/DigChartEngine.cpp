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
const ChartItem kRemainders[] = {
    {"除4余数走势图", 0x10601}, {"除5余数走势图", 0x10602}, {"除6余数走势图", 0x10603}};
const ChartItem kStatistics[] = {{"整体统计图", 0x4010001},
                                 {"尾数统计图", 0x4010002},
                                 {"和值统计图", 0x4010003},
                                 {"跨度统计图", 0x4010004}};

void StoreLine(IConfig* config, int value, const std::string& line) {
    if (config)
        config->SetValue(value, int(line.size() + 1), line.c_str());
}
} // namespace

void CDigChartEngine::GetKey(ComponentKey* out) {
    *out = Key();
}

BOOL CDigChartEngine::Initialize(IZovMain* host) {
    TakeServices(host, HOST_SVC_PARSE_MAIN);
    BindMakers();
    m_distribution.SetSingleNumber(true);
    return 1;
}

int CDigChartEngine::FillChartTree(CTreeCtrl* tree, int) {
    if (!tree)
        return 1;
    HTREEITEM root = InsertRootItem(tree);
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
    const int lo = m_draws ? m_draws->GetMinNumber(DRAW_VIEW_ANALYSIS) : 1;
    const int hi = m_draws ? m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0;
    std::vector<std::string> lists;
    std::vector<int> classes(size_t(std::max(hi - lo + 1, 0)), -1);
    const auto classOf = [&](int v) -> int {
        switch (category) {
        case 1:
            return v % 2 ? 0 : 1;
        case 2: {
            const int top = m_parse ? int(m_parse->GetNumberZone(2, 1) >> 16) : 0;
            return v <= top ? 1 : 0;
        }
        case 3: {
            const uint32_t zone = m_parse ? m_parse->GetNumberZone(3, 2) : 0;
            const int low = int(zone & 0xFFFF), high = int(zone >> 16);
            return v < low ? 2 : v <= high ? 1 : 0;
        }
        case 4:
            return m_parse ? m_parse->GetMod3(AttributeCode(v)) : v % 3;
        default:
            return m_parse && m_parse->GetPrime(AttributeCode(v)) != 0 ? 0 : 1;
        }
    };
    switch (category) {
    case 1:
        lists = {"J：奇数号码（", "O：偶数号码（"};
        break;
    case 2:
        lists = {"D：大数号码（", "X：小数号码（"};
        break;
    case 3:
        lists = {"D：大数号码（", "Z：中数号码（", "X：小数号码（"};
        break;
    case 4:
        lists = {"0：0路号码（", "1：1路号码（", "2：2路号码（"};
        break;
    case 5:
        lists = {"Z：质数号码（", "H：合数号码（"};
        break;
    default:
        return {};
    }
    const size_t labels[3] = {lists.size() > 0 ? lists[0].size() : 0, lists.size() > 1 ? lists[1].size() : 0,
                              lists.size() > 2 ? lists[2].size() : 0};
    for (int v = lo; v <= hi; ++v) {
        const int c = classOf(v);
        if (c < 0 || size_t(c) >= lists.size())
            continue;
        char number[16];
        std::snprintf(number, sizeof number, "%02d, ", v);
        lists[size_t(c)] += number;
    }
    std::string line;
    for (size_t i = 0; i < lists.size(); ++i) {
        std::string& list = lists[i];
        while (list.size() > labels[i] && (list.back() == ',' || list.back() == ' '))
            list.pop_back();
        line += list + "）" + "    ";
    }
    return line;
}

std::vector<std::string> CDigChartEngine::RemainderLines(int m) {
    std::vector<std::string> lines;
    if (m <= 0)
        return lines;
    const int hi = m_draws ? m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0;
    const int perLine = m > 6 ? 3 : 2;
    const int count = (m + perLine - 1) / perLine;
    // Each list grows with the numbers it holds, whatever the highest number.
    std::vector<std::string> lists(size_t(count * perLine));
    char text[64];
    for (int r = 0; r < m; ++r) {
        std::snprintf(text, sizeof text, "除%d余%d的号码：", m, r);
        lists[size_t(r)] = text;
    }
    for (int v = 1; v <= hi; ++v) {
        std::snprintf(text, sizeof text, "%02d ", v);
        lists[size_t(v % m)] += text;
    }
    size_t w = 0;
    for (int r = 0; r < m; ++r)
        w = std::max(w, lists[size_t(r)].size());
    for (std::string& list : lists)
        list.resize(std::max(list.size(), w), ' ');
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int k = 0; k < perLine; ++k)
            line += (k ? "    " : "") + lists[size_t(i * perLine + k)];
        lines.push_back(line);
    }
    return lines;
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
    static const toolkit::FactoryTable table = {"DigChart.dll", kEntries, 1};
    return table;
}
} // namespace digchart
