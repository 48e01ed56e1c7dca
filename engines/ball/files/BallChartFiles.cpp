// Writes the shipped chart settings and grid layout files of the ball lotteries the ball engine
// charts (Config/<kind>Vezad.ini, <kind>Grids.dat): which grids each chart of the engine's tree
// shows and the columns of the layouts the grids share. The engine writes most titles and fits
// the column counts to the lottery; a layout carries the columns of the kind's value range.
// The tail-digit tree's charts are the positional engine's, over the tails of the balls.
#include "engines/core/ChartFileWriter.h"
#include "engines/core/DigitChartTables.h"
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using chartfiles::Chart;
using chartfiles::Classes;
using chartfiles::Column;
using chartfiles::Layout;
using chartfiles::Numbers;

// A kind code of the suite's ball lotteries: numbers per draw and highest number.
struct Kind {
    const char* code;
    int n, h;
    int zoneStyles; // glyphs per column of the zone hits: the 大乐透 front area marks the zone
};
const Kind kKinds[] = {
    {"SS", 6, 33, 1},  // 双色球, red balls
    {"DL", 5, 35, 6},  // 大乐透, front area
    {"DL2", 2, 12, 1}, // 大乐透, back area analysed alone
    {"LT7", 7, 30, 1}, // 七乐彩
};

const char* const kPositions[] = {"第一位", "第二位", "第三位", "第四位",
                                  "第五位", "第六位", "第七位", "第八位"};

std::vector<Column> Balls(int h, int16_t width) {
    std::vector<Column> c;
    for (int v = 1; v <= h; ++v) {
        char text[12];
        std::snprintf(text, sizeof text, "%02d", v);
        c.push_back({text, width, ""});
    }
    return c;
}

std::vector<Column> Texts(std::initializer_list<const char*> captions, int16_t width = 28) {
    std::vector<Column> c;
    for (const char* t : captions)
        c.push_back({t, width, ""});
    return c;
}

std::vector<Column> operator+(std::vector<Column> a, const std::vector<Column>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Grids marking value + 1: column 0 stays narrow and empty.
std::vector<Column> PlusOne(int last, int16_t width = 20) {
    return std::vector<Column>{{"", 6, ""}} + Numbers(0, last, width);
}

// The class views of a series by variant: 1 odd/even ... 5 prime/composite.
std::vector<Column> ClassView(int variant) {
    switch (variant) {
    case 1:
        return Classes({"奇", "偶"});
    case 2:
        return Classes({"大", "小"});
    case 3:
        return Classes({"大", "中", "小"});
    case 4:
        return Classes({"0", "1", "2"});
    default:
        return Classes({"质", "合"});
    }
}
const char* const kViewNames[] = {"", "奇偶", "大小", "大中小", "012路", "质合", "振幅"};

std::vector<Layout> Layouts(const Kind& k) {
    const int n = k.n, h = k.h;
    std::vector<Layout> l;
    // A series: variant 0 the values, 1-5 their classes, 6 the change from the draw before.
    const auto series = [&l](uint32_t base, const std::string& name, const std::vector<Column>& values,
                             const std::vector<Column>& change, const char* variants) {
        for (const char* v = variants; *v; ++v) {
            const int e = *v - '0';
            l.push_back({base + uint32_t(e), name + kViewNames[e],
                         e == 0   ? values
                         : e == 6 ? change
                                  : ClassView(e)});
        }
    };
    const auto add = [&l](uint32_t id, const char* title, std::vector<Column> columns, int styles = 0) {
        l.push_back({id, title, std::move(columns), styles});
    };

    // Positions share the layouts 50100-50106 by variant; a ball marks column number - 1.
    series(50100, "号码", Balls(h, 20), Numbers(0, h - n, 18), "0123456");
    // Span less n - 1 (DL2: span - 1, the same columns); its tail.
    series(51000, "首尾边距", Numbers(0, h - n, 20, n - 1), {}, "04");
    series(51010, "边距尾", Numbers(0, 9), Numbers(0, 9), "0123456");
    if (n == 2) // the sums from 1 + 2 on: the other kinds leave grid 51100 empty
        add(51100, "和值", Numbers(0, n * h - n * n, 20, n * (n + 1) / 2));
    add(51104, "和值012路", ClassView(4));
    add(51107, "和值12分区", Numbers(0, 11, 24, 1));
    add(51108, "和值10分区", Numbers(0, 10, 24));
    series(51110, "和值尾", Numbers(0, 9), Numbers(0, 9), "0123456");
    if (n >= 3) {
        const int ac = n * (n - 1) / 2 - (n - 1);
        series(51200, "AC值", Numbers(0, ac, 24), Numbers(0, ac, 24), "0146");
        // First plus last less n + 1.
        series(51300, "首尾和", Numbers(0, 2 * h - 2 * n, 16, n + 1), {}, "04");
        series(51310, "首尾和尾", Numbers(0, 9), Numbers(0, 9), "0123456");
    }

    // Omission figures: the tails of the positions and of the sum share 51800-51806.
    series(51800, "遗漏值尾", Numbers(0, 9), Numbers(0, 9), "0123456");
    add(51890, "遗漏值和值", n >= 5 ? Numbers(0, 50, 14, 6) : Numbers(0, 21, 18));
    add(51891, "遗漏和值奇偶", ClassView(1));
    add(51894, "遗漏和值012路", ClassView(4));
    std::vector<Column> thirds;
    for (int v = 0; v <= 9; ++v)
        thirds.push_back({std::to_string(3 * v), 22, ""});
    add(51897, "遗漏和值段", thirds);

    // Class counts; a two-number draw also has the patterns of its two numbers.
    add(52000, "奇数个数", Numbers(0, n, 24));
    add(52100, "大数个数", Numbers(0, n, 24));
    add(52200, "质数个数", Numbers(0, n, 24));
    add(52301, "大区个数", Numbers(0, n, 24));
    add(52302, "中区个数", Numbers(0, n, 24));
    add(52303, "小区个数", Numbers(0, n, 24));
    add(52401, "0路个数", Numbers(0, n, 24));
    add(52402, "1路个数", Numbers(0, n, 24));
    add(52403, "2路个数", Numbers(0, n, 24));
    if (n == 2) {
        const auto binary = Texts({"00", "01", "10", "11"});
        const auto ternary = Texts({"00", "01", "02", "10", "11", "12", "20", "21", "22"}, 24);
        add(52001, "奇偶形态", binary);
        add(52101, "大小形态", binary);
        add(52201, "质合形态", binary);
        add(52304, "大中小比", Texts({"002", "011", "020", "101", "110", "200"}));
        add(52305, "大中小形态", ternary);
        add(52306, "大中小类", Texts({"", "一", "二", "三"}));
        add(52404, "012路比", Texts({"200", "110", "101", "020", "011", "002"}));
        add(52405, "012路形态", ternary);
        add(52406, "012路类", Texts({"", "一", "二", "三"}));
        add(53025, "前两码形态",
            {{"奇隔", 30, "奇"}, {"偶隔", 30, "偶"}, {"相邻", 30, "邻"}, {"相远", 30, "远"}});
    }

    // Spread (DL2: less 3) and the largest distance to the draw before.
    const int spread = n == 2 ? 3 : 0;
    add(53000, "散度", Numbers(0, h - n - spread, 20, spread));
    add(53010, "偏度", Numbers(0, 14));
    // Numbers in runs: column 0 none, column c c + 1 numbers.
    const auto inRuns = Texts({"0"}, 20) + Numbers(1, std::min(n - 1, 7), 20, 1);
    add(53021, "连号个数", inRuns);
    add(53022, "连号组数", Numbers(0, n / 2, 24));
    add(53023, "偶隔号个数", inRuns);
    add(53024, "奇隔号个数", inRuns);
    add(53030, "重复个数", Numbers(0, n, 24));

    if (n >= 3) {
        // Neighbour spacings less one; the smallest and the mean are at most (h - 1) / (n - 1).
        series(53100, "邻位间距", Numbers(0, h - n, 18, 1), Numbers(0, h - n, 18), "01456");
        const int most = (h - 1) / (n - 1), mean = (2 * (h - 1) + n - 1) / (2 * (n - 1));
        add(53180, "最小邻位间距", Numbers(0, most, 22));
        add(53190, "最小间距（含首尾）", Numbers(0, most, 22));
        add(53200, "最大邻位间距", Numbers(0, h - n, 18, 1));
        add(53210, "最大间距（含首尾）", Numbers(0, h - n, 18, 1));
        add(53220, "平均邻位间距", Numbers(0, mean - 1, 22, 1));
    }

    // Remainders of 3 to 11: values (the engine keeps m columns), residue sums, counts, runs.
    add(53300, "余数", Numbers(0, 10, 22));
    add(53320, "余数和值", Numbers(0, 10 * n, 16));
    add(53321, "余数合值", Numbers(0, 9));
    add(53330, "余数个数", Numbers(0, n, 24));
    add(53399, "余数连断", PlusOne(10));
    // Zone counts (DL2: count + 1) and zone runs.
    add(55000, "分区个数", n == 2 ? PlusOne(2, 24) : Numbers(0, n, 24));
    add(55099, "分区连断", PlusOne(10));

    // Distribution grids and their glyphs per column.
    add(1050001, "号码分布", Balls(h, 22), 5);
    add(1050011, "号码顺序分布", Balls(h, 20) + Balls(h, 20), 5);
    if (n >= 3) {
        std::vector<Column> runs;
        for (int L = 2; L <= n; ++L)
            runs.push_back({std::to_string(L) + "连", 30, std::to_string(L)});
        add(1050090, "连号分布", runs + Texts({"组数", "无连"}, 30), 3);
        add(1050091, "二连号位置", Numbers(1, n, 24), 1);
        add(1050092, "三连号位置", Numbers(1, n, 24), 1);
        add(1050093, "四连号位置", Numbers(1, n, 24), 1);
    }
    // Distances to the draw before; the omission figures by position with their sum and its tail,
    // and the figures' tails.
    add(1050070, "振幅分布", Numbers(0, h - 1, 20), 5);
    std::vector<Column> figures;
    for (int p = 0; p < n; ++p)
        figures.push_back({kPositions[p], 34, ""});
    add(1050080, "遗漏值", figures + Texts({"和值", "合值"}, 34));
    add(1050081, "遗漏值尾分布", Numbers(0, 9, 22), 5);
    add(1070000, "余数个数", Numbers(0, 10, 24));
    add(1080000, "分区分布", Balls(h, 20), k.zoneStyles);
    add(1090000, "分区个数", Numbers(1, 11, 24));
    return l;
}

std::vector<uint32_t> Range(uint32_t from, uint32_t to) {
    std::vector<uint32_t> ids;
    for (uint32_t id = from; id <= to; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<uint32_t> operator+(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The engine's tree of the kind with the grids of each chart, the code table first.
std::vector<Chart> Charts(const Kind& k) {
    const int n = k.n;
    const bool two = n == 2;
    std::vector<Chart> charts;
    const auto add = [&charts](uint32_t id, const std::string& title, const std::vector<uint32_t>& grids) {
        charts.push_back({id, title, std::vector<uint32_t>{1} + grids});
    };
    // The variants' grids, position by position.
    const auto byPosition = [n](std::initializer_list<uint32_t> variants) {
        std::vector<uint32_t> ids;
        for (int p = 1; p <= n; ++p)
            for (uint32_t v : variants)
                ids.push_back(uint32_t(50000 + 100 * p) + v);
        return ids;
    };
    const std::vector<uint32_t> none;

    add(0x100101, "常规走势图", byPosition({0}));
    add(0x100102, "奇偶走势图", byPosition({1}) + std::vector<uint32_t>{52000});
    add(0x100103, "大（中）小走势图",
        byPosition({2, 3}) + Range(52301, 52303) + std::vector<uint32_t>{52100} +
            (two ? std::vector<uint32_t>{52304, 52306} : none));
    add(0x100105, "012路走势图",
        byPosition({4}) + Range(52401, 52403) + (two ? std::vector<uint32_t>{52404, 52406} : none));
    add(0x100106, "质合走势图", byPosition({5}) + std::vector<uint32_t>{52200});
    add(0x100107, "振幅走势图", byPosition({6}) + std::vector<uint32_t>{1050070});

    if (two)
        add(0x100406, "形态走势图", {53025, 52001, 52101, 52201, 52305, 52405});
    else
        add(0x100406, "连号走势图", Range(53021, 53024) + Range(1050090, 1050093));
    add(0x100407, "前第N期重复个数走势图", Range(53030, 53034));
    add(0x100408, "前N期重复个数走势图", Range(53050, 53054));

    for (int p = 1; p <= n; ++p) {
        const uint32_t base = uint32_t(50000 + 100 * p);
        add(0x100200 + uint32_t(p), std::string(kPositions[p - 1]) + "走势图", Range(base, base + 6));
    }
    add(0x100210, "和值走势图",
        (two ? std::vector<uint32_t>{51100} : none) + std::vector<uint32_t>{51104, 51107, 51108} +
            Range(51110, 51116));
    add(0x100211, "首尾边距走势图", std::vector<uint32_t>{51000, 51004} + Range(51010, 51016));
    if (!two) {
        add(0x100214, "首尾和走势图", std::vector<uint32_t>{51300, 51304} + Range(51310, 51316));
        add(0x100212, "AC值走势图", {51200, 51201, 51204, 51206});
    }
    add(0x100213, "散度和偏度走势图", {53000, 53010});

    if (!two) {
        // The spacings of neighbouring positions, the last pairing position n with the first.
        std::vector<uint32_t> spacings;
        for (int i = 1; i <= n; ++i)
            spacings.push_back(i < n ? uint32_t(53100 + 10 * (i - 1)) : 53170u);
        add(0x100710, "邻位间距总体走势图", spacings);
        add(0x100711, "邻位间距总体走势图2", {53180, 53190, 53200, 53210, 53220});
        for (int i = 1; i <= n; ++i) {
            const uint32_t b = spacings[size_t(i - 1)];
            add(0x100700 + uint32_t(i),
                std::to_string(i) + "-" + std::to_string(i % n + 1) + "邻位间距走势图",
                {b, b + 1, b + 4, b + 5, b + 6});
        }
    }

    add(0x100509, "遗漏值和值走势图", {51890, 51891, 51894, 51897, 1050080});
    add(0x10050A, "遗漏值合值走势图", Range(51880, 51886) + std::vector<uint32_t>{1050081});
    for (int p = 1; p <= n; ++p) {
        const uint32_t base = uint32_t(51800 + 10 * (p - 1));
        add(0x100500 + uint32_t(p), std::string(kPositions[p - 1]) + "遗漏值走势图", Range(base, base + 6));
    }

    for (uint32_t d = 4; d <= 11; ++d) {
        const uint32_t b = 53000 + 100 * d;
        const std::string title = "除" + std::to_string(d) + "余数";
        add(0x100600 + 2 * (d - 4) + 1, title + "走势图",
            Range(b, b + uint32_t(n) - 1) + Range(b + 10, b + 12));
        add(0x100600 + 2 * (d - 4) + 2, title + "走势图2",
            Range(b + 30, b + 29 + d) + Range(b + 20, b + 21) + Range(b + 97, b + 99));
        add(0x1100100 + d - 3, title + "分布图", {1050100 + d, 1070000 + d});
    }

    for (uint32_t z = 3; z <= (two ? 6u : 11u); ++z) {
        const uint32_t trend = 55000 + 100 * z, hits = 1080000 + 100 * z;
        add(0x100800 + z - 2, std::to_string(z) + "分区走势图",
            Range(trend + 1, trend + z) + Range(trend + 97, trend + 99));
        add(0x1100200 + z - 2, std::to_string(z) + "分区分布图",
            Range(hits + 1, hits + z) + Range(1090000 + z, 1090000 + z));
    }

    add(0x1100001, "整体分布图", {1050001});
    add(0x1100002, "先偶后奇分布图", {1050011});
    add(0x1100003, "先奇后偶分布图", {1050012});
    add(0x1100004, "先小后大分布图", {1050013});
    add(0x1100005, "先大后小分布图", {1050014});
    add(0x1100006, "012路分布图", {1050103, 1070003});
    return charts;
}

// The positional engine's layouts over the tails of n balls. Their ids lie below the ball
// engine's (50100 on, 1050001 on), so both sets share one file.
std::vector<Layout> TailLayouts(const Kind& k) {
    std::vector<Layout> l = chartfiles::digits::Layouts(k.n);
    // The engine marks a ball lottery's tail sum less a first value by the ball count.
    const int first = k.n == 2 ? 1 : k.n == 5 ? 2 : k.n == 6 ? 3 : 5;
    for (Layout& s : l)
        if (s.id == 1200)
            s.columns = Numbers(0, 9 * k.n - first, k.n > 5 ? 14 : 16, first);
    return l;
}

// The tail-digit tree as the engine shows it (the positional engine's charts by its ids, the
// omission figures named 整体 for the group sense and 分位 for the single sense).
std::map<uint32_t, std::string> TailTree(int n) {
    std::map<uint32_t, std::string> t = {
        {0x101, "常规走势图"},           {0x102, "奇偶走势图"},           {0x103, "大小走势图"},
        {0x104, "大中小走势图"},         {0x105, "012路走势图"},          {0x106, "质合走势图"},
        {0x107, "距离走势图"},           {0x214, "距离和走势图"},         {0x215, "距离合走势图"},
        {0x405, "形态走势图"},           {0x406, "斜连值走势图"},         {0x408, "胆合跨走势图"},
        {0x40A, "0-9个数走势图"},        {0x211, "和值走势图"},           {0x210, "合值走势图"},
        {0x212, "跨度走势图"},           {0x509, "整体遗漏值和值走势图"}, {0x50A, "整体遗漏值合值走势图"},
        {0x519, "分位遗漏值和值走势图"}, {0x51A, "分位遗漏值合值走势图"}, {0x601, "除3余数走势图"},
        {0x602, "除4余数走势图"},        {0x603, "除5余数走势图"},        {0x1000001, "0-9分布图"},
        {0x1000004, "二码常规分布图"},   {0x1000002, "奇偶分布图"},       {0x1000003, "大小分布图"}};
    for (int p = 1; p <= n; ++p) {
        const std::string position = kPositions[p - 1];
        t[uint32_t(0x200 + p)] = position + "走势图";
        t[uint32_t(0x500 + p)] = position + "整体遗漏值走势图";
        t[uint32_t(0x510 + p)] = position + "分位遗漏值走势图";
    }
    return t;
}

// The positional engine's charts the tail-digit tree shows, in the positional tree's order.
std::vector<Chart> TailCharts(const Kind& k) {
    const std::map<uint32_t, std::string> tree = TailTree(k.n);
    std::vector<Chart> charts;
    for (Chart c : chartfiles::digits::Charts(k.n, true)) {
        const auto shown = tree.find(c.id);
        if (shown == tree.end())
            continue;
        c.title = shown->second;
        charts.push_back(c);
    }
    return charts;
}

// The chart application reads a grid list of at most 127 characters.
bool ListsFit(const Kind& k, const std::vector<Chart>& charts) {
    for (const Chart& c : charts) {
        std::string text;
        for (uint32_t g : c.grids)
            text += (text.empty() ? "" : ",") + std::to_string(g);
        if (text.size() > 127) {
            std::fprintf(stderr, "%s chart 0x%X: the grid list is too long\n", k.code, unsigned(c.id));
            return false;
        }
    }
    return true;
}

} // namespace

// Argument: the configuration folder (ending in '/').
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s config-folder/\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const Kind& k : kKinds) {
        std::vector<Chart> charts = Charts(k);
        const std::vector<Chart> tails = TailCharts(k);
        charts.insert(charts.end(), tails.begin(), tails.end());
        std::vector<Layout> layouts = Layouts(k);
        const std::vector<Layout> tailLayouts = TailLayouts(k);
        layouts.insert(layouts.end(), tailLayouts.begin(), tailLayouts.end());
        uint32_t chart = 0;
        if (const uint32_t g = chartfiles::digits::GridWithoutLayout(tails, tailLayouts, &chart)) {
            std::fprintf(stderr, "%s: chart 0x%X lists grid %u without a layout\n", k.code, unsigned(chart),
                         unsigned(g));
            return 1;
        }
        if (!ListsFit(k, charts))
            return 1;
        if (!chartfiles::WriteAll(folder + k.code + "Vezad.ini", chartfiles::SettingsText(charts)) ||
            !chartfiles::WriteAll(folder + k.code + "Grids.dat", chartfiles::LayoutBytes(layouts))) {
            std::fprintf(stderr, "cannot write the chart files of %s\n", k.code);
            return 1;
        }
    }
    return 0;
}
