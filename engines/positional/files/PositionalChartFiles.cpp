// Writes the shipped chart settings and grid layout files of the digit lotteries the positional
// engine charts (kind codes S2, P5, S6, 7X: 2, 5, 6 and 7 positions of 0-9): which grids each chart
// of the tree shows and the columns of the layouts the grids share. The engine writes the titles
// of the grids it names; the others keep the layout's title. Also the files of the single-number
// engine (kind code SZ: one number of 1 to at most 36, by its classes, tail, digit sum and span).
#include "engines/core/DigitChartTables.h"
#include <cstdio>
#include <string>
#include <vector>

using chartfiles::Chart;
using chartfiles::Classes;
using chartfiles::Layout;
using chartfiles::Numbers;

namespace {

// The largest number of the single-number lotteries; the engine narrows the number layouts to
// the game's own range.
constexpr int kTop = 36;

// The largest digit sum (tens + units) of the numbers 1 .. top.
int TopDigitSum(int top) {
    int best = 0;
    for (int v = 1; v <= top; ++v)
        best = v / 10 + v % 10 > best ? v / 10 + v % 10 : best;
    return best;
}

// The single-number layouts: the number's own (20000-20006), the digits shared by the tail, the
// span and the omission's tail (20010), the digit sum (20020, 20026), the omission (20040) and the
// remainders by 4, 5 and 6 (20100, 20110, 20120).
std::vector<Layout> SingleLayouts() {
    std::vector<Layout> l;
    l.push_back({20000, "号码", Numbers(1, kTop, 18)});
    l.push_back({20001, "奇偶", Classes({"奇", "偶"})});
    l.push_back({20002, "大小", Classes({"大", "小"})});
    l.push_back({20003, "大中小", Classes({"大", "中", "小"})});
    l.push_back({20004, "012路", Classes({"0", "1", "2"})});
    l.push_back({20005, "质合", Classes({"质", "合"})});
    l.push_back({20006, "号码距离", Numbers(0, kTop - 1, 18)});
    l.push_back({20010, "数字", Numbers(0, 9)});
    const int sum = TopDigitSum(kTop);
    l.push_back({20020, "和值", Numbers(0, sum)});
    l.push_back({20026, "和值距离", Numbers(0, sum - 1)});
    // Omissions 0-29 each, then 30-34, 35-39, 40-49 and 50 up.
    std::vector<chartfiles::Column> omission = Numbers(0, 29, 18);
    for (const char* c : {"30", "35", "40", "50"})
        omission.push_back({c, 22, ""});
    l.push_back({20040, "遗漏值", omission});
    for (int m = 4; m <= 6; ++m)
        l.push_back(
            {uint32_t(20100 + 10 * (m - 4)), "除" + std::to_string(m) + "余数", Numbers(0, m - 1, 24)});
    return l;
}

// The trend charts of the single-number tree; the statistics charts need no grids.
std::vector<Chart> SingleCharts() {
    using chartfiles::digits::Run;
    const auto chart = [](uint32_t id, const char* title, std::vector<uint32_t> grids) {
        grids.insert(grids.begin(), 1);
        return Chart{id, title, grids};
    };
    return {chart(0x10101, "常规走势图", Run(20000, 7)),
            chart(0x10102, "尾数走势图", Run(20010, 7)),
            chart(0x10103, "和值走势图", Run(20020, 7)),
            chart(0x10104, "跨度走势图", Run(20030, 7)),
            chart(0x10501, "遗漏值走势图", {20040, 20041, 20044}),
            chart(0x10502, "遗漏值尾走势图", Run(20050, 7)),
            chart(0x10601, "除4余数走势图", Run(20100, 4)),
            chart(0x10602, "除5余数走势图", Run(20110, 4)),
            chart(0x10603, "除6余数走势图", Run(20120, 4))};
}

// The layout a single-number grid uses, as the engine maps it.
uint32_t SingleLayoutOf(uint32_t id) {
    if (id >= 20100)
        return id - id % 10;
    const uint32_t t = (id - 20000) / 10, u = id % 10;
    if (t == 0 || (t == 2 && (u == 0 || u == 6)) || (t == 4 && u == 0))
        return id;
    if (u >= 1 && u <= 5)
        return 20000 + u;
    return 20010;
}

// The first grid a single-number chart lists without a layout.
uint32_t SingleGridWithoutLayout(const std::vector<Chart>& charts, const std::vector<Layout>& layouts,
                                 uint32_t* chart) {
    for (const Chart& c : charts)
        for (uint32_t g : c.grids) {
            bool known = g == 1;
            for (const Layout& l : layouts)
                known = known || l.id == SingleLayoutOf(g);
            if (!known)
                return *chart = c.id, g;
        }
    return 0;
}

bool Write(const std::string& folder, const char* kind, const std::vector<Chart>& charts,
           const std::vector<Layout>& layouts) {
    if (!chartfiles::WriteAll(folder + kind + "Vezad.ini", chartfiles::SettingsText(charts)) ||
        !chartfiles::WriteAll(folder + kind + "Grids.dat", chartfiles::LayoutBytes(layouts))) {
        std::fprintf(stderr, "cannot write the chart files of %s\n", kind);
        return false;
    }
    return true;
}

} // namespace

// Arguments: the configuration folder (ending in '/').
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s config-folder/\n", argv[0]);
        return 2;
    }
    const struct {
        const char* kind;
        int positions;
    } kinds[] = {{"S2", 2}, {"P5", 5}, {"S6", 6}, {"7X", 7}};
    for (const auto& k : kinds) {
        const std::vector<Layout> layouts = chartfiles::digits::Layouts(k.positions);
        const std::vector<Chart> charts = chartfiles::digits::Charts(k.positions);
        uint32_t chart = 0;
        if (const uint32_t g = chartfiles::digits::GridWithoutLayout(charts, layouts, &chart)) {
            std::fprintf(stderr, "%s: chart 0x%X lists grid %u without a layout\n", k.kind, unsigned(chart),
                         unsigned(g));
            return 1;
        }
        if (!Write(argv[1], k.kind, charts, layouts))
            return 1;
    }
    const std::vector<Layout> layouts = SingleLayouts();
    const std::vector<Chart> charts = SingleCharts();
    uint32_t chart = 0;
    if (const uint32_t g = SingleGridWithoutLayout(charts, layouts, &chart)) {
        std::fprintf(stderr, "SZ: chart 0x%X lists grid %u without a layout\n", unsigned(chart), unsigned(g));
        return 1;
    }
    return Write(argv[1], "SZ", charts, layouts) ? 0 : 1;
}
