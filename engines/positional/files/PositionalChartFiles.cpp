// Writes the shipped chart settings and grid layout files of the digit lotteries the positional
// engine charts (kind codes S2, P5, S6, 7X: 2, 5, 6 and 7 positions of 0-9): which grids each chart
// of the tree shows and the columns of the layouts the grids share. The engine writes the titles.
#include "engines/core/ChartFileWriter.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

using chartfiles::Chart;
using chartfiles::Classes;
using chartfiles::Layout;
using chartfiles::Numbers;

std::vector<Layout> Layouts(int n) {
    std::vector<Layout> l;
    // Positions, sum tail and span share the layouts 100-106 by variant.
    l.push_back({100, "数字", Numbers(0, 9)});
    l.push_back({101, "奇偶", Classes({"奇", "偶"})});
    l.push_back({102, "大小", Classes({"大", "小"})});
    l.push_back({103, "大中小", Classes({"大", "中", "小"})});
    l.push_back({104, "012路", Classes({"0", "1", "2"})});
    l.push_back({105, "质合", Classes({"质", "合"})});
    l.push_back({106, "距离", Numbers(0, 9)});
    l.push_back({1200, "和值", Numbers(0, 9 * n, n > 5 ? 14 : 16)});
    l.push_back({1204, "和值012路", Classes({"0", "1", "2"})});
    l.push_back({1206, "和值距离", Numbers(0, 27, 18)});
    l.push_back({1213, "和值三分区", Numbers(0, 3)});
    for (int z = 4; z <= 9; ++z)
        l.push_back({uint32_t(1210 + z), "和值" + std::to_string(z) + "分区", Numbers(1, z)});
    if (n > 2) {
        // AC value less one; the classes and the distance of the AC value.
        l.push_back({1300, "AC值", Numbers(0, 9, 20, 1)});
        l.push_back({1301, "AC值奇偶", Classes({"奇", "偶"})});
        l.push_back({1302, "AC值大小", Classes({"大", "小"})});
        l.push_back({1303, "AC值大中小", Classes({"大", "中", "小"})});
        l.push_back({1304, "AC值012路", Classes({"0", "1", "2"})});
        l.push_back({1305, "AC值质合", Classes({"质", "合"})});
        l.push_back({1306, "AC值距离", Numbers(0, 9)});
    }
    // The digit counts of each draw: a glyph for each number of hits up to n.
    l.push_back({1000001, "0-9分布", Numbers(0, 9, 24), n});
    return l;
}

std::vector<Chart> Charts(int n) {
    static const char* const kPositions[8] = {"第一位", "第二位", "第三位", "第四位",
                                              "第五位", "第六位", "第七位", "第八位"};
    std::vector<Chart> charts;
    const struct {
        uint32_t id;
        const char* title;
        uint32_t variant;
    } basic[] = {{0x101, "常规走势图", 0},   {0x102, "奇偶走势图", 1},  {0x103, "大小走势图", 2},
                 {0x104, "大中小走势图", 3}, {0x105, "012路走势图", 4}, {0x106, "质合走势图", 5},
                 {0x107, "距离走势图", 6}};
    for (const auto& b : basic) {
        Chart c{b.id, b.title, {1}};
        for (int p = 1; p <= n; ++p)
            c.grids.push_back(uint32_t(100 * p) + b.variant);
        charts.push_back(c);
    }
    for (int p = 1; p <= n; ++p) {
        Chart c{uint32_t(0x200 + p), std::string(kPositions[p - 1]) + "走势图", {1}};
        for (uint32_t v = 0; v <= 6; ++v)
            c.grids.push_back(uint32_t(100 * p) + v);
        charts.push_back(c);
    }
    const struct {
        uint32_t id;
        const char* title;
        uint32_t first;
    } summaries[] = {{0x210, "合值走势图", 1000}, {0x212, "跨度走势图", 1100}, {0x213, "AC值走势图", 1300}};
    for (const auto& s : summaries) {
        if (s.first == 1300 && n <= 2)
            continue;
        Chart c{s.id, s.title, {1}};
        for (uint32_t v = 0; v <= 6; ++v)
            c.grids.push_back(s.first + v);
        charts.push_back(c);
    }
    charts.push_back({0x211, "和值走势图", {1, 1200, 1204, 1206, 1213}});
    charts.push_back({0x1000001, "0-9分布图", {1, 1000001}});
    return charts;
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
        const std::string folder = argv[1];
        if (!chartfiles::WriteAll(folder + k.kind + "Vezad.ini",
                                  chartfiles::SettingsText(Charts(k.positions))) ||
            !chartfiles::WriteAll(folder + k.kind + "Grids.dat",
                                  chartfiles::LayoutBytes(Layouts(k.positions)))) {
            std::fprintf(stderr, "cannot write the chart files of %s\n", k.kind);
            return 1;
        }
    }
    return 0;
}
