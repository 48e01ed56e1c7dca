#pragma once
// The chart and layout tables of the positional engine's trees for the shipped chart files: the
// digit lotteries' charts and the ball lotteries' tail-digit charts, over n positions of 0-9.
#include "engines/core/ChartFileWriter.h"
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace chartfiles::digits {

inline const char* const kPositions[8] = {"第一位", "第二位", "第三位", "第四位",
                                          "第五位", "第六位", "第七位", "第八位"};
inline const char* const kShort[8] = {"一", "二", "三", "四", "五", "六", "七", "八"};

// Columns named in order; the label is the name's first character.
inline std::vector<Column> Named(std::initializer_list<const char*> names, int16_t width = 28) {
    std::vector<Column> c;
    for (const char* n : names)
        c.push_back({n, width, ""});
    return c;
}

// A narrow empty column 0 before the columns of a rule that marks from column 1.
inline std::vector<Column> FromOne(std::vector<Column> c) {
    c.insert(c.begin(), Column{"", 6, ""});
    return c;
}

// Column 0 for the value 0 (also the impossible 1), then the values 2 .. top.
inline std::vector<Column> ZeroThenFromTwo(int top) {
    std::vector<Column> c = Numbers(0, 0);
    for (const Column& v : Numbers(2, top))
        c.push_back(v);
    return c;
}

// Columns whose captions are the lower bounds of steps of a figure.
inline std::vector<Column> Steps(std::initializer_list<int> bounds) {
    std::vector<Column> c;
    for (int b : bounds)
        c.push_back({std::to_string(b), 24, ""});
    return c;
}

// The seven views of a digit-valued series: the digit, its classes and its distance.
inline void Views(std::vector<Layout>& l, uint32_t first, const std::string& name) {
    l.push_back({first, name.empty() ? "数字" : name, Numbers(0, 9)});
    l.push_back({first + 1, name + "奇偶", Classes({"奇", "偶"})});
    l.push_back({first + 2, name + "大小", Classes({"大", "小"})});
    l.push_back({first + 3, name + "大中小", Classes({"大", "中", "小"})});
    l.push_back({first + 4, name + "012路", Classes({"0", "1", "2"})});
    l.push_back({first + 5, name + "质合", Classes({"质", "合"})});
    l.push_back({first + 6, name + "距离", Numbers(0, 9)});
}

inline std::vector<Layout> Layouts(int n) {
    const int16_t wide = n > 5 ? 14 : 16; // columns of the sums of all positions
    std::vector<Layout> l;
    // Positions, sum tail and span share the layouts 100-106 by variant.
    Views(l, 100, "");
    l.push_back({1200, "和值", Numbers(0, 9 * n, wide)});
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
    // Class sums (one layout for the twelve) and distance sums: up to nine for each position.
    l.push_back({1440, "号码和", Numbers(0, 9 * n, wide)});
    l.push_back({1500, "距离和", Numbers(0, 9 * n, wide)});
    l.push_back({1504, "距离和012路", Classes({"0", "1", "2"})});
    Views(l, 1510, "距离合");

    // Remainders: residue 3 marked from column 1, 4 and 5 from 0; sums and counts of residues.
    l.push_back({1700, "除3余", Classes({"0", "1", "2"})});
    l.push_back({1720, "除4余", Numbers(0, 3, 24)});
    l.push_back({1740, "除5余数", Numbers(0, 4, 24)});
    for (int m = 3; m <= 5; ++m)
        l.push_back({uint32_t(1711 + 20 * (m - 3)), "除" + std::to_string(m) + "余数和",
                     Numbers(0, (m - 1) * n, (m - 1) * n > 20 ? 16 : 20)});
    l.push_back({1712, "除3余数合", Numbers(0, 9)});
    l.push_back({1733, "除4余0个数", n < 3 ? FromOne(Numbers(0, n, 24)) : Numbers(0, n, 24)});

    // Counts of the draw's numbers by class.
    const struct {
        uint32_t id;
        const char* title;
    } counts[] = {{2000, "奇数个数"}, {2100, "大数个数"}, {2200, "质数个数"},
                  {2301, "大区个数"}, {2302, "中区个数"}, {2303, "小区个数"},
                  {2401, "0路个数"},  {2402, "1路个数"},  {2403, "2路个数"}};
    for (const auto& c : counts)
        l.push_back({c.id, c.title, Numbers(0, n, 24)});

    // Patterns, repeats and runs of neighbouring positions.
    l.push_back({2010, "隔位奇偶", Named({"无", "偶", "奇", "混"})});
    l.push_back({2710, "前二形态", Named({"同", "奇隔", "偶隔", "邻", "远"})});
    l.push_back({2800, "不同数字个数", Numbers(0, n - 1, 24, 1)});
    l.push_back({2801, "最多重复次数", Numbers(0, n, 24)});
    l.push_back({2802, "重复号码个数", ZeroThenFromTwo(n)});
    l.push_back({2803, "重复数字个数", FromOne(Numbers(0, n / 2, 24))});
    l.push_back({2804, "升序连号个数", ZeroThenFromTwo(n)});
    l.push_back({2805, "升序连号段数", FromOne(Numbers(0, n / 2, 24))});
    l.push_back({2806, "降序连号个数", ZeroThenFromTwo(n)});
    l.push_back({2807, "降序连号段数", FromOne(Numbers(0, n / 2, 24))});

    // Diagonal neighbours of the draw before.
    l.push_back({2700, "左斜连", Numbers(0, n, 24)});
    l.push_back({2701, "右斜连", Numbers(0, n, 24)});
    l.push_back({2702, "斜连值", Numbers(0, 2 * n)});

    // Relations: how many numbers are in a state, and the state of each position (the engine
    // writes the state captions).
    l.push_back({2501, "码个数", Numbers(0, n, 24)});
    l.push_back({2511, "状态", Named({"", "", ""})});

    // Omission figures: group selection (sense 16) 1800-1897, single selection 1900-1997.
    Views(l, 1800, "组遗尾");
    l.push_back({1890, "组选遗漏和值", Numbers(0, 21, 18)});
    l.push_back({1891, "组选遗漏和值奇偶", Classes({"奇", "偶"})});
    l.push_back({1894, "组选遗漏和值012路", Classes({"0", "1", "2"})});
    l.push_back({1897, "组选遗漏和值分段", Steps({0, 3, 6, 9, 12, 15, 18, 21, 24, 27})});
    Views(l, 1900, "单遗尾");
    l.push_back({1990, "单选遗漏和值", Numbers(0, 20, 18)});
    l.push_back({1991, "单选遗漏和值奇偶", Classes({"奇", "偶"})});
    l.push_back({1994, "单选遗漏和值012路", Classes({"0", "1", "2"})});
    l.push_back({1997, "单选遗漏和值分段", Steps({0, 20, 30, 40, 50, 60, 70, 80, 90, 100})});

    if (n > 2) {
        // Two positions: the sum, its residue, then the views of its tail; the signed
        // difference, then the views of the absolute difference.
        l.push_back({3000, "位和", Numbers(0, 18)});
        l.push_back({3001, "位和012路", Classes({"0", "1", "2"})});
        Views(l, 3002, "位和尾数");
        l.push_back({4000, "位差", Numbers(0, 18, 20, -9)});
        Views(l, 4001, "位差绝对值");
    }

    // The sum tail and span among the numbers.
    const std::vector<Column> yesNo = Classes({"是", "否"});
    l.push_back({5560, "合值为胆", yesNo});
    l.push_back({5561, "跨度为胆", yesNo});
    l.push_back({5562, "跨度等于合值", yesNo});
    l.push_back({5563, "胆合跨", Numbers(0, 3, 24)});
    l.push_back({5564, "胆合跨关系", Numbers(0, 5, 24)});
    l.push_back({5570, "数字个数", Numbers(0, n, 24)});

    // Distribution grids: glyphs per column as each fill addresses them (the hit counts use
    // five, a fifth also for six and seven hits; the pair combinations one).
    const auto distribution = [&l](uint32_t id, const char* title, std::vector<Column> c, int glyphs) {
        l.push_back({id, title, std::move(c), glyphs});
    };
    distribution(1000001, "0-9分布", Numbers(0, 9, 24), 5);
    distribution(1000070, "距离分布", Numbers(0, 9, 24), 5);
    distribution(1000007, "斜连分布", Numbers(0, 9, 24), 2);
    // The digits by their state in a relation with the history: a glyph per state.
    const struct {
        uint32_t id;
        const char* title;
    } states[] = {
        {1000002, "邻孤传分布"}, {1000003, "复隔中分布"}, {1000004, "热温冷分布"}, {1000008, "重斜跳分布"}};
    for (const auto& g : states)
        distribution(g.id, g.title, Numbers(0, 9, 24), 3);
    // The digit that is the sum tail or the span, and the span equal to the sum tail.
    distribution(1000310, "合值为胆分布", Numbers(0, 9, 24), 1);
    distribution(1000311, "跨度为胆分布", Numbers(0, 9, 24), 1);
    distribution(1000312, "跨度等于合值分布", Numbers(0, 9, 24), 1);
    // Digits drawn two, three and four times, then any repeat or none: a glyph per count.
    distribution(1000320, "重复分布", Named({"二重", "三重", "四重", "有重", "无重"}), 3);
    // The omission figures of each position, their sum and its tail; the figures' tails counted.
    for (uint32_t id : {1000060u, 1000065u}) {
        std::vector<Column> c;
        for (int p = 0; p < n; ++p)
            c.push_back({kShort[p], 28, ""});
        c.push_back({"和值", 30, ""});
        c.push_back({"合值", 28, ""});
        distribution(id, id == 1000060 ? "组选遗漏值" : "单选遗漏值", c, 0);
    }
    distribution(1000061, "组选遗漏尾数分布", Numbers(0, 9, 24), 5);
    distribution(1000066, "单选遗漏尾数分布", Numbers(0, 9, 24), 5);
    distribution(1000075, "二码合分布", Numbers(0, 9, 24), 5);
    distribution(1000078, "二码差分布", Numbers(0, 9, 24), 5);
    std::vector<Column> pairs; // captions read back as the pair 10a + b
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            pairs.push_back({std::to_string(a) + std::to_string(b), 22, ""});
    distribution(1000020, "二码组合分布", pairs, 1);
    const struct {
        uint32_t id;
        const char* title;
        const char* order;
    } splits[] = {{1000011, "偶奇分布", "0246813579"},
                  {1000012, "奇偶分布", "1357902468"},
                  {1000014, "大小分布", "5678901234"}};
    for (const auto& s : splits) {
        std::vector<Column> c;
        for (int k = 0; k < 20; ++k)
            c.push_back({std::string(1, s.order[k % 10]), 20, ""});
        distribution(s.id, s.title, c, 5);
    }
    return l;
}

// Grids first .. first + count - 1, and further single grids.
inline std::vector<uint32_t> Run(uint32_t first, int count, std::initializer_list<uint32_t> more = {}) {
    std::vector<uint32_t> g;
    for (int k = 0; k < count; ++k)
        g.push_back(first + uint32_t(k));
    g.insert(g.end(), more);
    return g;
}

// shapes: the shape and digit-count charts (0x405, 0x40A) also for two positions, as the ball
// lotteries' tail-digit tree lists them.
inline std::vector<Chart> Charts(int n, bool shapes = false) {
    std::vector<Chart> charts;
    const auto add = [&charts](uint32_t id, const std::string& title, const std::vector<uint32_t>& grids) {
        Chart c{id, title, {1}};
        c.grids.insert(c.grids.end(), grids.begin(), grids.end());
        charts.push_back(c);
    };

    // Basic charts: a variant of every position, then the counts of that class.
    const struct {
        uint32_t id;
        const char* title;
        uint32_t variant;
        std::vector<uint32_t> counts;
    } basic[] = {{0x101, "常规走势图", 0, {}},
                 {0x102, "奇偶走势图", 1, {2000, 1000012}},
                 {0x103, "大小走势图", 2, {2100, 1000014}},
                 {0x104, "大中小走势图", 3, {2301, 2302, 2303}},
                 {0x105, "012路走势图", 4, {2401, 2402, 2403}},
                 {0x106, "质合走势图", 5, {2200}},
                 {0x107, "距离走势图", 6, {1000070}}};
    for (const auto& b : basic) {
        std::vector<uint32_t> g;
        for (int p = 1; p <= n; ++p)
            g.push_back(uint32_t(100 * p) + b.variant);
        g.insert(g.end(), b.counts.begin(), b.counts.end());
        add(b.id, b.title, g);
    }
    for (int p = 1; p <= n; ++p)
        add(uint32_t(0x200 + p), std::string(kPositions[p - 1]) + "走势图", Run(uint32_t(100 * p), 7));

    // Relations with the history: the state of each position, the counts of the states, and the
    // digits by their state.
    const struct {
        uint32_t id;
        const char* title;
        uint32_t group; // tens digit of the count grids
        uint32_t digits;
    } relations[] = {{0x108, "升平降走势图", 8, 0},
                     {0x401, "邻孤传走势图", 0, 1000002},
                     {0x402, "复隔中走势图", 2, 1000003},
                     {0x403, "热温冷走势图", 4, 1000004},
                     {0x407, "重斜跳走势图", 6, 1000008}};
    for (const auto& r : relations) {
        std::vector<uint32_t> g = Run(2500 + 10 * (r.group + 1) + 1, n);
        for (uint32_t s = 1; s <= 3; ++s)
            g.push_back(2500 + 10 * r.group + s);
        if (r.digits)
            g.push_back(r.digits);
        add(r.id, r.title, g);
    }

    add(0x404, "特码和走势图", Run(1440, 6));
    add(0x409, "特码和走势图2", Run(1446, 6));
    if (n > 2 || shapes)
        add(0x405, "形态走势图", Run(2800, 8, {2010, 2710, 1000320}));
    add(0x406, "斜连值走势图", Run(2700, 3, {1000007}));
    add(0x408, "胆合跨走势图", Run(5560, 5, {1000310, 1000311, 1000312}));
    if (n > 2 || shapes)
        add(0x40A, "0-9个数走势图", Run(5570, 10, {1000001}));

    add(0x211, "和值走势图", {1200, 1204, 1206, 1213, 1214, 1215, 1216, 1217, 1218, 1219});
    add(0x210, "合值走势图", Run(1000, 7));
    add(0x212, "跨度走势图", Run(1100, 7));
    add(0x214, "距离和走势图", {1500, 1504});
    add(0x215, "距离合走势图", Run(1510, 7));
    if (n > 2)
        add(0x213, "AC值走势图", Run(1300, 7));

    // Omission figures: the sum, the sum's tail and each position, of both senses.
    const struct {
        uint32_t chart;
        const char* name;
        uint32_t first;
        uint32_t figures; // the table of the figures; + 1 the counts of their tails
    } omissions[] = {{0x510, "单选遗漏值", 1900, 1000065}, {0x500, "组选遗漏值", 1800, 1000060}};
    for (const auto& o : omissions) {
        const uint32_t f = o.first;
        add(o.chart + 9, std::string(o.name) + "和值走势图", {f + 90, f + 91, f + 94, f + 97, o.figures});
        add(o.chart + 10, std::string(o.name) + "合值走势图", Run(f + 80, 7, {o.figures + 1}));
        for (int p = 1; p <= n; ++p)
            add(o.chart + uint32_t(p), std::string(kPositions[p - 1]) + o.name + "走势图",
                Run(f + 10 * uint32_t(p - 1), 7));
    }

    if (n > 2) {
        uint32_t k = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                ++k;
                const uint32_t digits = uint32_t(100 * i + 10 * j);
                add(0x300 + k, std::string(kPositions[i - 1]) + "＋" + kPositions[j - 1] + "走势图",
                    Run(3000 + digits, 9));
                add(0x320 + k, std::string(kPositions[i - 1]) + "－" + kPositions[j - 1] + "走势图",
                    Run(4000 + digits, 8));
            }
    }

    // Remainders by position, then of the sum tail, span and sum; sums and counts of residues.
    const struct {
        uint32_t id;
        const char* title;
        uint32_t first;
    } remainders[] = {
        {0x601, "除3余数走势图", 1700}, {0x602, "除4余数走势图", 1720}, {0x603, "除5余数走势图", 1740}};
    for (const auto& r : remainders)
        add(r.id, r.title, Run(r.first, n, {r.first + 8, r.first + 9, r.first + 10}));
    add(0x606, "余数和走势图", {1711, 1712, 1731, 1732, 1751, 1752});
    add(0x607, "余数个数走势图", Run(1733, 4, {1753, 1754, 1755, 1756, 1757, 2401, 2402, 2403}));

    add(0x1000001, "0-9分布图", {1000001});
    add(0x1000004, "二码常规分布图", {1000020});
    add(0x1000005, "二码合分布图", {1000075});
    add(0x1000006, "二码差分布图", {1000078});
    add(0x1000002, "奇偶分布图", {1000011, 1000012});
    add(0x1000003, "大小分布图", {1000014});
    return charts;
}

// The layout a trend grid uses, as the engine maps it; distribution grids use their own id.
inline uint32_t LayoutOf(uint32_t id) {
    if (id <= 1106)
        return 100 + id % 10;
    if ((id > 3000 && id < 4000) || (id > 4000 && id < 5000))
        return id / 1000 * 1000 + id % 10;
    if (id >= 1440 && id <= 1451)
        return 1440;
    if (id >= 1700 && id <= 1750 && id % 20 <= 10)
        return id - id % 20;
    if ((id >= 1734 && id <= 1736) || (id >= 1753 && id <= 1757))
        return 1733;
    if (id == 1732 || id == 1752)
        return 1712;
    if ((id >= 1800 && id <= 1886) || (id >= 1900 && id <= 1986))
        return id / 100 * 100 + id % 10;
    if (id >= 5570 && id <= 5579)
        return 5570;
    if (id >= 2501 && id <= 2598)
        return id / 10 % 2 ? 2511 : 2501;
    return id;
}

// The first grid a chart lists without a layout (0 when every one has its layout).
inline uint32_t GridWithoutLayout(const std::vector<Chart>& charts, const std::vector<Layout>& layouts,
                                  uint32_t* chart) {
    std::map<uint32_t, bool> known;
    for (const Layout& l : layouts)
        known[l.id] = true;
    for (const Chart& c : charts)
        for (uint32_t g : c.grids)
            if (g != 1 && !known.count(LayoutOf(g)))
                return *chart = c.id, g;
    return 0;
}

} // namespace chartfiles::digits
