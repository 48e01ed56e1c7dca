// Writes the shipped chart settings and grid layout files of the double-colour ball (kind code
// SS: six red balls of 1-33): the basic, position, edge-distance and first-and-last charts and the
// red-ball distribution. The engine writes the titles.
#include "engines/core/ChartFileWriter.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

using chartfiles::Chart;
using chartfiles::Classes;
using chartfiles::Layout;
using chartfiles::Numbers;

constexpr int kBalls = 6, kHighest = 33;

std::vector<chartfiles::Column> Balls(int16_t width) {
    std::vector<chartfiles::Column> c;
    for (int v = 1; v <= kHighest; ++v) {
        char text[4];
        std::snprintf(text, sizeof text, "%02d", v);
        c.push_back({text, width, ""});
    }
    return c;
}

std::vector<Layout> Layouts() {
    // The positions share the layouts 50100-50106 by variant; a ball marks column number - 1.
    return {
        {50100, "号码", Balls(20)},
        {50101, "奇偶", Classes({"奇", "偶"})},
        {50102, "大小", Classes({"大", "小"})},
        {50103, "大中小", Classes({"大", "中", "小"})},
        {50104, "012路", Classes({"0", "1", "2"})},
        {50105, "质合", Classes({"质", "合"})},
        {50106, "振幅", Numbers(0, kHighest - 1, 18)},
        // Span less n - 1; first plus last less n + 1; its tail.
        {51000, "首尾边距", Numbers(0, kHighest - kBalls, 20, kBalls - 1)},
        {51300, "首尾和", Numbers(0, kHighest + (kHighest - kBalls + 1) - (kBalls + 1), 16, kBalls + 1)},
        {51310, "首尾和尾", Numbers(0, 9)},
        {1050001, "红球分布", Balls(22), kBalls},
    };
}

std::vector<Chart> Charts() {
    static const char* const kPositions[kBalls] = {"第一位", "第二位", "第三位",
                                                   "第四位", "第五位", "第六位"};
    std::vector<Chart> charts;
    const struct {
        uint32_t id;
        const char* title;
        uint32_t variant;
    } basic[] = {{0x100101, "常规走势图", 0},  {0x100102, "奇偶走势图", 1}, {0x100103, "大（中）小走势图", 3},
                 {0x100105, "012路走势图", 4}, {0x100106, "质合走势图", 5}, {0x100107, "振幅走势图", 6}};
    for (const auto& b : basic) {
        Chart c{b.id, b.title, {1}};
        for (uint32_t p = 1; p <= kBalls; ++p)
            c.grids.push_back(50000 + 100 * p + b.variant);
        charts.push_back(c);
    }
    for (uint32_t p = 1; p <= kBalls; ++p) {
        Chart c{0x100200 + p, std::string(kPositions[p - 1]) + "走势图", {1}};
        for (uint32_t v = 0; v <= 6; ++v)
            c.grids.push_back(50000 + 100 * p + v);
        charts.push_back(c);
    }
    charts.push_back({0x100211, "首尾边距走势图", {1, 51000}});
    charts.push_back({0x100214, "首尾和走势图", {1, 51300, 51310}});
    charts.push_back({0x1100001, "整体分布图", {1, 1050001}});
    return charts;
}

} // namespace

// Argument: the configuration folder (ending in '/').
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s config-folder/\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!chartfiles::WriteAll(folder + "SSVezad.ini", chartfiles::SettingsText(Charts())) ||
        !chartfiles::WriteAll(folder + "SSGrids.dat", chartfiles::LayoutBytes(Layouts()))) {
        std::fprintf(stderr, "cannot write the chart files of SS\n");
        return 1;
    }
    return 0;
}
