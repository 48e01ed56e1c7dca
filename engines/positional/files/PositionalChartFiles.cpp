// Writes the shipped chart settings and grid layout files of the digit lotteries the positional
// engine charts (kind codes S2, P5, S6, 7X: 2, 5, 6 and 7 positions of 0-9): which grids each chart
// of the tree shows and the columns of the layouts the grids share. The engine writes the titles.
#include "interfaces/IChartEngine.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Column {
    std::string caption;
    int16_t width;
};
struct Layout {
    uint32_t id;
    std::string title;
    std::vector<Column> columns;
    int styles = 0;
};

std::vector<Column> Numbers(int from, int to, int16_t width = 20, int shown = 0) {
    std::vector<Column> c;
    for (int v = from; v <= to; ++v)
        c.push_back({std::to_string(v + shown), width});
    return c;
}
// The class columns of the value classes: 1 and 3 for two classes, 1-3 for three.
std::vector<Column> Classes(std::initializer_list<const char*> names) {
    std::vector<Column> c = {{"", 6}};
    bool two = names.size() == 2;
    for (const char* n : names) {
        c.push_back({n, 28});
        if (two && c.size() == 2)
            c.push_back({"", 6});
    }
    return c;
}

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

struct Chart {
    uint32_t id;
    std::string title;
    std::vector<uint32_t> grids;
};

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

bool WriteAll(const char* path, const std::string& bytes) {
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

std::string LayoutBytes(const std::vector<Layout>& layouts) {
    std::string bytes("\0ZOVGF\0\0", 8);
    const uint32_t version = 0x01000001;
    const uint16_t count = uint16_t(layouts.size());
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    bytes.append(reinterpret_cast<const char*>(&count), 2);
    for (const Layout& l : layouts) {
        LayoutRecordHead head{};
        head.id = l.id;
        std::snprintf(head.title, sizeof head.title, "%s", l.title.c_str());
        head.columnCount = uint8_t(l.columns.size());
        head.rowCount = -1;
        head.background = 0xFFFFFF;
        head.styleCount = uint8_t(l.styles);
        bytes.append(reinterpret_cast<const char*>(&head), sizeof head);
        for (const Column& c : l.columns) {
            GridColumnRecord r{};
            std::snprintf(r.caption, sizeof r.caption, "%s", c.caption.c_str());
            std::snprintf(r.label, sizeof r.label, "%.2s", c.caption.c_str());
            r.width = c.width;
            r.alignment = 1;
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        const uint32_t fills[4] = {0xFF0000, 0x0080FF, 0x0000FF, 0x800080};
        for (int k = 0; k < l.styles; ++k) {
            GlyphStyleRecord s{};
            s.fill = fills[k < 3 ? k : 3], s.text = 0xFFFFFF, s.outline = 0x404040;
            bytes.append(reinterpret_cast<const char*>(&s), sizeof s);
        }
    }
    return bytes;
}

std::string SettingsText(const std::vector<Chart>& charts) {
    std::string text;
    char line[160];
    for (const Chart& c : charts) {
        std::snprintf(line, sizeof line, "[0X%08X]\r\nTitle=%s\r\nGrids=", unsigned(c.id), c.title.c_str());
        text += line;
        for (size_t i = 0; i < c.grids.size(); ++i)
            text += (i ? "," : "") + std::to_string(c.grids[i]);
        text += "\r\n\r\n";
    }
    return text;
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
        if (!WriteAll((folder + k.kind + "Vezad.ini").c_str(), SettingsText(Charts(k.positions))) ||
            !WriteAll((folder + k.kind + "Grids.dat").c_str(), LayoutBytes(Layouts(k.positions)))) {
            std::fprintf(stderr, "cannot write the chart files of %s\n", k.kind);
            return 1;
        }
    }
    return 0;
}
