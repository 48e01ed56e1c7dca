// Writes the shipped chart settings and grid layout files of the three-digit charts
// (Config/S3Vezad.ini, Config/S3Grids.dat): which grids each chart of the tree shows, and the
// title and columns of every grid. The chart application only reads them.
#include "engines/core/ChartFileWriter.h"
#include "engines/three/files/FixedCharts.h"
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// One grid column. Its position in the vector is its index in the grid, so inserting a column
// shifts the index of the ones after it.
struct Column {
    std::string caption, label;
    int16_t width;
};
struct Layout {
    uint32_t id;
    std::string title;
    std::vector<Column> columns;
    // Add leaves this at 0 and Distribution sets it to 3, which is the only difference between the
    // two kinds of layout in this list.
    int styles = 0; // distribution grids: glyph styles for one, two and three hits
};

// Filled by the six layout functions that main calls and written out in the same order.
// OmissionLayouts also reaches back into it by position, so appending must stay the only way to
// add.
std::vector<Layout> g_layouts;

// Makes one column for each value from first to last inclusive, and none when from exceeds to. The
// offset shown changes the text only: Numbers(0, 18, 20, -9) gives 19 columns captioned -9 to 9,
// with -9 at index 0. A text longer than two characters keeps its last two as the label.
std::vector<Column> Numbers(int from, int to, int16_t width = 20, int shown = 0) {
    std::vector<Column> c;
    for (int v = from; v <= to; ++v) {
        const std::string text = std::to_string(v + shown);
        c.push_back({text, text.size() <= 2 ? text : text.substr(text.size() - 2), width});
    }
    return c;
}

// Columns 1 and 3 carry the points of the two-class rules; 0 and 2 stay narrow and empty.
std::vector<Column> TwoClasses(const char* first, const char* second) {
    return {{"", "", 6}, {first, first, 28}, {"", "", 6}, {second, second, 28}};
}
// Without the leading empty column the zones sit at indexes 0 to 2, with it at 1 to 3. The flag
// therefore decides which index a point belongs to, not just the look of the grid.
std::vector<Column> Zones(bool leadingEmpty) {
    std::vector<Column> c;
    if (leadingEmpty)
        c.push_back({"", "", 6});
    for (const char* z : {"大", "中", "小"})
        c.push_back({z, z, 28});
    return c;
}
std::vector<Column> Residues(bool leadingEmpty) {
    std::vector<Column> c;
    if (leadingEmpty)
        c.push_back({"", "", 6});
    for (const char* r : {"0", "1", "2"})
        c.push_back({r, r, 28});
    return c;
}

// Takes the columns by value and moves them into the list. Nothing here compares ids, so a caller
// has to pick one that no other layout uses.
void Add(uint32_t id, const std::string& title, std::vector<Column> columns) {
    g_layouts.push_back({id, title, std::move(columns)});
}

// The seven views of a series: value, odd/even, big/small, zone, residue, prime, change.
void Series7(uint32_t first, const std::string& name, bool zone3, int views = 7) {
    // Each view sits at a fixed offset from the first id, and the charts count on that when they
    // list consecutive ids. With views at 6 the change grid is left out: a series from 5473 then
    // ends at 5478. The zone3 flag adds the leading empty column to the zone and residue views
    // together.
    Add(first, name, Numbers(0, 9));
    Add(first + 1, name + "奇偶", TwoClasses("奇", "偶"));
    Add(first + 2, name + "大小", TwoClasses("大", "小"));
    Add(first + 3, name + "大中小", Zones(zone3));
    Add(first + 4, name + "012路", Residues(zone3));
    Add(first + 5, name + "质合", TwoClasses("质", "合"));
    if (views > 6)
        Add(first + 6, name + "振幅", Numbers(0, 9));
}

// The label is the first two bytes of the name. That is one whole Chinese character where the
// literals are in a double-byte encoding such as GBK, and both digits of a name like 00.
std::vector<Column> Named(std::initializer_list<const char*> names, int16_t width = 28) {
    std::vector<Column> c;
    for (const char* n : names)
        c.push_back({n, std::string(n).substr(0, 2), width});
    return c;
}

void DerivedLayouts() {
    Add(5000, "形态", Named({"同", "升", "降", "凸", "凹"}));
    Add(5001, "细分形态", Numbers(0, 12));
    Add(5002, "细分形态分类", Numbers(0, 12));
    // The offset of -1 makes the five captions run from -1 to 3, so a value sits at its index plus
    // one.
    Add(5100, "AC值", Numbers(0, 4, 24, -1));
    Add(5200, "号码类型", Named({"豹子", "对子", "顺子", "半顺", "杂六"}, 34));
    Add(5210, "类型细分", Numbers(0, 7));
    Add(5300, "等差",
        {{"非", "非", 28}, {"0", "0", 24}, {"1", "1", 24}, {"2", "2", 24}, {"3", "3", 24}, {"4", "4", 24}});
    // Sixteen columns captioned 3 to 18: the index is the value less 3. Grids 5410, 5470, 5480 and
    // 5500 use an offset in the same way.
    Add(5400, "单选间距", Numbers(0, 15, 20, 3));
    Add(5401, "单选间距百位", Numbers(0, 9));
    Add(5402, "单选间距个位", Numbers(0, 9));
    Add(5403, "单选间距百个", Numbers(0, 18, 20, -9));
    Add(5404, "单选间距百十", Numbers(0, 9));
    Add(5405, "单选间距个十", Numbers(0, 9));
    Add(5409, "单选间距尾", Numbers(0, 9));
    Add(5410, "组选间距", Numbers(0, 6, 24, 3));
    Add(5411, "组选间距最小", Numbers(0, 9));
    Add(5412, "组选间距最大", Numbers(0, 9));
    Add(5413, "组选间距小大", Numbers(0, 9));
    Add(5414, "组选间距小中", Numbers(0, 9));
    Add(5415, "组选间距大中", Numbers(0, 9));
    // The eight derived single digits (1D), also the special sums.
    const struct {
        uint32_t first;
        const char* name;
        bool zone3;
    } derived[] = {{5420, "单选正1D", false},  {5430, "组选正1D", false},  {5440, "单选负1D", false},
                   {5450, "组选负1D", false},  {5520, "单选反正1D", true}, {5530, "组选反正1D", true},
                   {5540, "单选反负1D", true}, {5550, "组选反负1D", true}};
    // Every entry takes the default of seven views, so 5420 covers 5420 to 5426. The first ids lie
    // at least ten apart, which keeps the series from overlapping.
    for (const auto& d : derived)
        Series7(d.first, d.name, d.zone3);
    Add(5460, "斜连值", Numbers(0, 6));
    Add(5461, "左斜连", Numbers(0, 3));
    Add(5462, "右斜连", Numbers(0, 3));
    Add(5463, "斜连组合", Numbers(0, 15));
    Add(5470, "位置积和", Numbers(0, 46, 14, 4));
    Add(5471, "位置积和012路", Residues(true));
    Series7(5473, "位置积合", false, 6);
    Add(5480, "反位置积和", Numbers(0, 46, 14, 4));
    Add(5481, "反位置积和012路", Residues(true));
    Series7(5483, "反位置积合", true, 6);
    Add(5500, "距离", Numbers(0, 17, 20, 2));
    // Two digits of one residue among three different ones, and the residues of the pair of a
    // number with two equal digits.
    std::vector<Column> sameResidue;
    // The twelve pairs are those whose digits leave the same remainder by three: six from 0, 3, 6,
    // 9, three from 1, 4, 7 and three from 2, 5, 8. The word columns are not all at the end, since
    // one stands at index 7 between 28 and 36.
    for (const char* p : {"03", "06", "09", "14", "17", "25", "28", "组三", "36", "39", "47", "58", "69",
                          "三路", "同路", "豹子"})
        sameResidue.push_back({p, std::string(p).substr(0, 2), 24});
    Add(1190, "分类二码", sameResidue);
    Add(1191, "分类二码路数", Named({"00", "11", "22", "组三", "三路", "同路", "豹子"}));
    std::vector<Column> pairResidues;
    // Counts through two base-three digits, so r = 5 gives 12 and a column's index is three times
    // the first residue plus the second. The two word columns follow at indexes 9 and 10.
    for (int r = 0; r < 9; ++r) {
        const std::string text = std::to_string(r / 3) + std::to_string(r % 3);
        pairResidues.push_back({text, text, 24});
    }
    for (const char* t : {"组六", "豹子"})
        pairResidues.push_back({t, std::string(t).substr(0, 2), 28});
    Add(1195, "组三路数", pairResidues);
    Add(1196, "组三对子路数", Named({"0", "1", "2", "组六", "豹子"}));
    const std::vector<Column> yesNo = {{"", "", 6}, {"是", "是", 28}, {"", "", 6}, {"否", "否", 28}};
    Add(5560, "合值为胆", yesNo);
    Add(5561, "跨度为胆", yesNo);
    Add(5562, "跨度等于合值", yesNo);
    Add(5563, "胆合跨", Numbers(0, 3));
    Add(5564, "胆合跨关系", Numbers(0, 5));
}

void TrendLayouts() {
    Series7(100, "百位", false);
    Series7(200, "十位", false);
    Series7(300, "个位", false);
    Series7(400, "合值", false);
    Series7(500, "跨度", false);
    // Three digits add up to at most 27, hence 28 columns, narrower than the default to fit.
    Add(600, "和值", Numbers(0, 27, 18));
    Add(601, "和值奇偶", TwoClasses("奇", "偶"));
    Add(604, "和值012路", Residues(true));
    Add(606, "和值振幅", Numbers(0, 19));
    Add(610, "和值三分区", Numbers(0, 3));
    // The id follows the number of zones: 4 zones give 611 and 8 give 615. These captions start at
    // 1, while grid 610 above starts at 0, so the same index means a different caption there.
    for (int z = 4; z <= 8; ++z)
        Add(uint32_t(607 + z), "和值" + std::to_string(z) + "分区", Numbers(1, z));
    // Zero has a column of its own in the three product grids. In 704 it is apart from residue 0,
    // so the two captions must not be merged.
    Add(701, "积数奇偶", {{"", "", 6}, {"奇", "奇", 28}, {"偶", "偶", 28}, {"0", "0", 28}});
    Add(702, "积数大小", {{"", "", 6}, {"大", "大", 28}, {"小", "小", 28}, {"0", "0", 28}});
    Add(704, "积数012路", {{"0", "0", 28}, {"1", "1", 28}, {"2", "2", 28}, {"积0", "积", 28}});

    const struct {
        uint32_t sum, tail, diff, absDiff, product;
        const char* name;
    } pairs[3] = {{1000, 1010, 1060, 1063, 1100, "百十"},
                  {1020, 1030, 1070, 1073, 1120, "百个"},
                  {1040, 1050, 1080, 1083, 1140, "十个"}};
    // Each pair of positions uses offsets 0, 1 and 4 from its sum id, then three full series. The
    // series of absolute differences fills 1063 to 1069 and so ends right before the next pair's
    // signed difference at 1070.
    for (const auto& p : pairs) {
        const std::string n = p.name;
        Add(p.sum, n + "和", Numbers(0, 18));
        Add(p.sum + 1, n + "和奇偶", TwoClasses("奇", "偶"));
        Add(p.sum + 4, n + "和012路", Residues(false));
        Series7(p.tail, n + "和尾", true);
        // The signed difference of two digits runs from -9 to 9, so index 9 is the zero column.
        Add(p.diff, n + "差", Numbers(0, 18, 20, -9));
        Series7(p.absDiff, n + "差绝对值", true);
        Series7(p.product, n + "积尾", true);
    }
    const char* classSums[6] = {"奇数和", "偶数和", "大数和", "小数和", "质数和", "合数和"};
    const int classTops[6] = {27, 12, 23, 12, 21, 27};
    for (int k = 0; k < 6; ++k)
        Add(uint32_t(1180 + k), classSums[k], Numbers(0, classTops[k]));

    // Divisor m owns the block of ten ids from 1300 + 10 * (m - 3), so 5 starts at 1320.
    // Remainders run from 0 to m - 1, and the sum of three of them up to 3 * (m - 1). Charts
    // repeats this id formula, so both have to change together.
    for (int m = 3; m <= 7; ++m) {
        const uint32_t b = uint32_t(1300 + 10 * (m - 3));
        const std::string n = "除" + std::to_string(m);
        Add(b, n + "百位余数", Numbers(0, m - 1));
        Add(b + 1, n + "十位余数", Numbers(0, m - 1));
        Add(b + 2, n + "个位余数", Numbers(0, m - 1));
        Add(b + 3, n + "余数和", Numbers(0, 3 * (m - 1)));
        // The tail of the sum differs from the sum only once the sum can reach 10. For m = 4 the
        // largest sum is 9, for m = 5 it is 12. The same test in Charts decides whether the grid
        // is listed.
        if (m >= 5)
            Add(b + 4, n + "余数和尾", Numbers(0, 9));
        Add(b + 5, n + "合值余数", Numbers(0, m - 1));
        Add(b + 6, n + "跨度余数", Numbers(0, m - 1));
        Add(b + 7, n + "和值余数", Numbers(0, m - 1));
    }

    const char* sorted[3] = {"最小数", "中间数", "最大数"};
    for (int k = 0; k < 3; ++k)
        Add(uint32_t(1400 + k), sorted[k], Numbers(0, 9));
    const char* ranks[3] = {"百位大小排序", "十位大小排序", "个位大小排序"};
    for (int k = 0; k < 3; ++k)
        Add(uint32_t(1403 + k), ranks[k],
            {{"", "", 6}, {"大", "大", 28}, {"中", "中", 28}, {"小", "小", 28}});
    const char* sortedPairs[3] = {"小中", "小大", "中大"};
    // Here k picks the pair and the tens of the id pick the measure: 1411 is the sum of the second
    // pair and 1431 its difference. The differences have no negative columns, unlike those of the
    // positional pairs.
    for (int k = 0; k < 3; ++k) {
        Add(uint32_t(1410 + k), std::string(sortedPairs[k]) + "和", Numbers(0, 18));
        Add(uint32_t(1420 + k), std::string(sortedPairs[k]) + "和尾", Numbers(0, 9));
        Add(uint32_t(1430 + k), std::string(sortedPairs[k]) + "差", Numbers(0, 9));
    }

    // The user's digit order and partitions: the engine writes their captions and counts.
    const char* places[5] = {"百位", "十位", "个位", "合值", "跨度"};
    // The partition grids start at 1511 rather than 1510, so k = 0 is 1511. Their five columns are
    // shared by the charts of two to five zones.
    for (int k = 0; k < 5; ++k) {
        Add(uint32_t(1500 + k), std::string(places[k]) + "自定义排列", Numbers(0, 9));
        Add(uint32_t(1511 + k), std::string(places[k]) + "分区", Numbers(0, 4, 28));
    }
    std::vector<Column> combos = Numbers(0, 26, 20);
    Add(1543, "自定义组合", combos);
}

// Columns of the rules ratio9 (the three counts, all of the first state last) and pattern3.
std::vector<Column> Ratio9() {
    // Three counts that add up to 3 can be split in ten ways. They are ordered by falling first
    // count, then falling second, from 3:0:0 at index 0 to 0:0:3 at index 9, and the label is that
    // index.
    static const char* const kRatios[10] = {"3:0:0", "2:1:0", "2:0:1", "1:2:0", "1:1:1",
                                            "1:0:2", "0:3:0", "0:2:1", "0:1:2", "0:0:3"};
    std::vector<Column> c;
    for (int k = 0; k < 10; ++k)
        c.push_back({kRatios[k], std::to_string(k), 34});
    return c;
}
std::vector<Column> Pattern3() {
    std::vector<Column> c;
    // Reads v as three base-three digits, one state for each position: v = 14 gives 112. The label
    // drops the first digit, so 012, 112 and 212 share the label 12 and only the caption tells
    // them apart.
    for (int v = 0; v < 27; ++v) {
        const std::string text = std::to_string(v / 9) + std::to_string(v / 3 % 3) + std::to_string(v % 3);
        c.push_back({text, text.substr(1), 24});
    }
    return c;
}

void OmissionLayouts() {
    const struct {
        uint32_t first;
        const char* name;
    } series[] = {{1200, "百位组选遗漏"}, {1210, "十位组选遗漏"}, {1220, "个位组选遗漏"},
                  {1250, "百位单选遗漏"}, {1260, "十位单选遗漏"}, {1270, "个位单选遗漏"}};
    for (const auto& s : series)
        Series7(s.first, s.name, true);
    for (uint32_t first : {1240u, 1290u}) {
        const std::string name = first == 1240 ? "组选遗漏合值" : "单选遗漏合值";
        Series7(first, name, true);
        // Series7 has just appended seven layouts, so size() - 7 is the first of them, the value
        // view. Its columns 0 to 9 are replaced by 0 to 29. This relies on the default of seven
        // views and on nothing being added in between.
        g_layouts[g_layouts.size() - 7].columns = Numbers(0, 29, 18); // the omission itself
    }
    Add(1230, "组选遗漏和值", Numbers(0, 23, 18));
    Add(1231, "组选遗漏和值奇偶", TwoClasses("奇", "偶"));
    Add(1234, "组选遗漏和值012路", Residues(true));
    Add(1235, "组选遗漏和值分段", Numbers(0, 9));
    // Starts at 2 rather than 0, so the caption 2 is at index 0 and 57 at index 55.
    Add(1280, "单选遗漏和值", Numbers(2, 57, 14));
    Add(1281, "单选遗漏和值奇偶", TwoClasses("奇", "偶"));
    Add(1284, "单选遗漏和值012路", Residues(true));
    Add(1285, "单选遗漏和值分段", Numbers(0, 9));
}

// The three-state relations with the history: 2400 + 100 k + view for the five kinds.
const char* const kStateNames[5][3] = {
    {"邻", "孤", "传"}, {"复", "隔", "中"}, {"热", "温", "冷"}, {"重", "斜", "跳"}, {"升", "平", "降"}};
// Runs parallel to kStateNames: RelationLayouts reads both with k - 1, so a kind has to keep the
// same row in each.
const char* const kKindNames[5] = {"邻孤传", "复隔中", "热温冷", "重斜跳", "升平降"};

// Offsets within each block are fixed: 1 to 3 count the digits in each state, 4 is the ratio, 5 to
// 7 the positions, 8 the pattern and 9 the group form. Offset 0 gets no layout. For k = 1 the
// block is 2501 to 2509.
void RelationLayouts() {
    for (int k = 1; k <= 5; ++k) {
        const uint32_t b = uint32_t(2400 + 100 * k);
        const std::string kind = kKindNames[k - 1];
        for (int state = 0; state < 3; ++state)
            Add(b + 1 + uint32_t(state), kind + "-" + kStateNames[k - 1][state] + "码个数",
                Numbers(0, 3, 28));
        Add(b + 4, kind + "组选比", Ratio9());
        static const char* const kPlaces[3] = {"百位", "十位", "个位"};
        for (int p = 0; p < 3; ++p) {
            std::vector<Column> states;
            for (int state = 0; state < 3; ++state)
                states.push_back({kStateNames[k - 1][state], kStateNames[k - 1][state], 28});
            Add(b + 5 + uint32_t(p), kind + kPlaces[p], states);
        }
        Add(b + 8, kind + "单选形态", Pattern3());
        Add(b + 9, kind + "组选形态", Numbers(0, 9, 24));
    }
}

// The grids that set each draw against its test number.
void TestNumberLayouts() {
    // The same four-column shape as TwoClasses gives, with the two answers at indexes 1 and 3.
    const std::vector<Column> same = {{"", "", 6}, {"同", "同", 28}, {"", "", 6}, {"异", "异", 28}};
    Add(3000, "试机重复", Numbers(0, 3, 28));
    const char* ratios[5] = {"试机奇偶比", "试机大小比", "试机大中小比", "试机012路比", "试机质合比"};
    for (int k = 0; k < 5; ++k)
        Add(uint32_t(3001 + k), ratios[k], same);
    const char* distances[5] = {"试机百位距离", "试机十位距离", "试机个位距离", "试机合值距离",
                                "试机跨度距离"};
    for (int k = 0; k < 5; ++k)
        Add(uint32_t(3010 + k), distances[k], Numbers(0, 9));
    Add(3015, "试机和值距离", Numbers(0, 19));
    // Six layouts with identical title and columns. They still need their own ids because a
    // comparison chart shows all six side by side.
    for (int k = 0; k < 6; ++k)
        Add(uint32_t(3020 + k), "对照", same); // titled by the engine for each chart
    // Three zones give id 3030 and eight give 3035. Each grid only tells same from different, so
    // the number of zones changes the title and id but not the columns.
    for (int z = 3; z <= 8; ++z)
        Add(uint32_t(3027 + z), "试机和值" + std::to_string(z) + "分区", same);
    Add(3040, "试机重号", Numbers(0, 4, 28));
}

// Works like Add but sets three glyph styles. A distribution grid registered through Add would be
// written with none.
void Distribution(uint32_t id, const std::string& title, std::vector<Column> columns) {
    g_layouts.push_back({id, title, std::move(columns), 3});
}

void DistributionLayouts() {
    Distribution(1000001, "0-9分布", Numbers(0, 9, 24));
    Distribution(1000070, "振幅分布", Numbers(0, 9, 24));
    Distribution(1000075, "两位和尾分布", Numbers(0, 9, 24));
    Distribution(1000076, "两位和分布", Numbers(0, 18, 22));
    Distribution(1000078, "两位差分布", Numbers(0, 9, 24));
    Distribution(1000079, "两位差值分布", Numbers(0, 18, 22, -9));
    Distribution(1000080, "两位积尾分布", Numbers(0, 9, 24));
    // Pairs of different digits, then the pairs of equal digits: 55 columns named by the pair.
    std::vector<Column> pairs;
    // Starting b at a gives every unordered pair once: 00 to 09, then 11 to 19, and so on down to
    // 99, which makes 10 + 9 + ... + 1 = 55 columns. A pair of equal digits thus leads the group
    // of its first digit.
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) {
            const std::string text = std::to_string(a) + std::to_string(b);
            pairs.push_back({text, text, 22});
        }
    Distribution(1000020, "二码分布", pairs);
    // The ten digits twice over, in the block order of each grid.
    const struct {
        uint32_t id;
        const char* title;
        const char* order;
    } blocks[] = {{1000011, "偶奇分布", "0246813579"},
                  {1000012, "奇偶分布", "1357902468"},
                  {1000013, "整体分布", "0123456789"},
                  {1000014, "大小分布", "5678901234"}};
    for (const auto& b : blocks) {
        std::vector<Column> c;
        // The remainder by ten runs through the order string twice. In the first block k = 2 and k
        // = 12 both give digit 4, so a digit's two columns lie exactly ten apart.
        for (int k = 0; k < 20; ++k) {
            const std::string d(1, b.order[k % 10]);
            c.push_back({d, d, 20});
        }
        Distribution(b.id, b.title, c);
    }
    Distribution(1000006, "竖连分布", Numbers(0, 9, 24));
    Distribution(1000007, "斜连分布", Numbers(0, 9, 24));
    std::vector<Column> pairType = Numbers(0, 9, 22);
    for (const char* t : {"个", "十", "百", "对"})
        pairType.push_back({t, t, 22});
    Distribution(1000030, "对子分布", pairType);
    std::vector<Column> straights;
    // The remainder by ten wraps the run past 9, so k = 8 gives 890 with the label 90. The first
    // digit is dropped from the label to fit a narrow column.
    for (int k = 0; k < 10; ++k) {
        const int first = k; // 012 ... 789, then 890 and 901
        const std::string text =
            std::to_string(first) + std::to_string((first + 1) % 10) + std::to_string((first + 2) % 10);
        straights.push_back({text, text.substr(1), 26});
    }
    // Three different digits can stand in six orders, and these columns follow the ten straights
    // at indexes 10 to 15. The last column comes at index 16.
    for (int o = 1; o <= 6; ++o)
        straights.push_back({std::to_string(o), std::to_string(o), 20});
    straights.push_back({"顺", "顺", 22});
    Distribution(1000040, "顺子分布", straights);
    std::vector<Column> halfStraights;
    for (int j = 0; j < 10; ++j) {
        const std::string text = std::to_string(j) + std::to_string((j + 1) % 10);
        halfStraights.push_back({text, text, 22});
    }
    // The copy has to be taken here, while the list holds just the ten neighbouring pairs 01 to
    // 90. The next loop adds four columns that belong to grid 1000045 alone.
    std::vector<Column> runs = halfStraights;
    for (const char* t : {"个", "十", "百", "半"})
        halfStraights.push_back({t, t, 22});
    Distribution(1000045, "半顺分布", halfStraights);
    for (const char* t : {"连", "无"})
        runs.push_back({t, t, 22});
    Distribution(1000050, "连码分布", runs);
    std::vector<Column> apart;
    // Pairs two apart, first the even digits in a ring and then the odd ones, so 80 and 91 close
    // the rings. The order is by ring and not by number.
    for (const char* p : {"02", "24", "46", "68", "80", "13", "35", "57", "79", "91"})
        apart.push_back({p, p, 22});
    for (const char* t : {"偶", "奇", "隔", "无"})
        apart.push_back({t, t, 22});
    Distribution(1000055, "隔码分布", apart);
    // The same pairs by the tail of their sum, and by their difference.
    for (uint32_t id : {1000021u, 1000022u}) {
        std::vector<Column> ordered;
        // Sorts the 55 pairs by key while keeping their earlier order within a key. By tail of
        // sum, key 0 collects 00, 19, 28, 37, 46 and 55; by difference it collects 00, 11 and on
        // to 99.
        for (int key = 0; key <= 9; ++key)
            for (const Column& c : pairs) {
                const int a = c.caption[0] - '0', b = c.caption[1] - '0';
                // The pairs hold a <= b, so b - a is never negative. Each pair matches exactly one
                // key from 0 to 9, and no column is lost or doubled.
                if ((id == 1000021 ? (a + b) % 10 : b - a) == key)
                    ordered.push_back(c);
            }
        Distribution(id, id == 1000021 ? "二码合分布" : "二码差分布", ordered);
    }
}

// Chart id, title and grids (the code table first).
struct Chart {
    uint32_t id;
    // A plain pointer that owns nothing, so the text must outlive the list that Charts returns.
    // String literals do; a title built at run time needs static storage.
    const char* title;
    // Listing a grid here needs a layout with the same id, apart from the exceptions in main. It
    // stays empty for charts that have no grids of their own.
    std::vector<uint32_t> grids;
    std::string filename = "";
};

std::vector<Chart> Charts() {
    std::vector<Chart> charts = {
        {0x101, "常规走势图", {1, 100, 200, 300}},
        {0x102, "奇偶走势图", {1, 101, 201, 301}},
        {0x103, "大小走势图", {1, 102, 202, 302}},
        {0x104, "大中小走势图", {1, 103, 203, 303}},
        {0x105, "012走势图", {1, 104, 204, 304}},
        {0x106, "质合走势图", {1, 105, 205, 305}},
        {0x107, "距离走势图", {1, 106, 206, 306}},
        {0x201, "百位走势图", {1, 100, 101, 102, 103, 104, 105, 106}},
        {0x202, "十位走势图", {1, 200, 201, 202, 203, 204, 205, 206}},
        {0x203, "个位走势图", {1, 300, 301, 302, 303, 304, 305, 306}},
        {0x204, "和值走势图", {1, 600, 601, 604, 606, 610}},
        {0x205, "合值走势图", {1, 400, 401, 402, 403, 404, 405, 406}},
        {0x206, "跨度走势图", {1, 500, 501, 502, 503, 504, 505, 506}},
        {0x208, "积数走势图", {1, 701, 702, 704}},
        {0x301, "位和走势图", {1, 1000, 1020, 1040}},
        {0x302, "百位+十位走势图", {1, 1000, 1001, 1004}},
        {0x303, "百位+个位走势图", {1, 1020, 1021, 1024}},
        {0x304, "十位+个位走势图", {1, 1040, 1041, 1044}},
        {0x311, "位和尾数走势图", {1, 1010, 1030, 1050}},
        {0x321, "位差走势图", {1, 1060, 1070, 1080}},
        {0x331, "位差绝对值走势图", {1, 1063, 1073, 1083}},
        {0x351, "位积尾数走势图", {1, 1100, 1120, 1140}},
        {0x701, "顺序排列按位走势图", {1, 1400, 1401, 1402, 1403, 1404, 1405}},
        {0x702, "顺序排列位和走势图", {1, 1410, 1411, 1412}},
        {0x703, "顺序排列位合走势图", {1, 1420, 1421, 1422}},
        {0x704, "顺序排列位差走势图", {1, 1430, 1431, 1432}},
        {0x801, "自定义排列走势图", {1, 1500, 1501, 1502, 1503, 1504}},
        {0x810, "自定义组合走势图", {1, 1540, 1541, 1542, 1543}},
        {0x1000001, "0-9分布图", {1, 1000001}},
        {0x1000010, "整体分布图", {1, 1000013}},
        {0x1000020, "二码常规分布图", {1, 1000020}},
        {0x1000030, "类型形态分布图", {1, 1000030, 1000040, 1000045}},
        {0x1000031, "连码分布图", {1, 1000050, 1000055, 1000006, 1000007}},
        {0x1000040, "奇偶分布图", {1, 1000011, 1000012}},
        {0x1000041, "大小分布图", {1, 1000014}},
        {0x1000021, "二码合分布图", {1, 1000021, 1000075, 1000076}},
        {0x1000022, "二码差分布图", {1, 1000022, 1000078, 1000079}},
    };
    const struct {
        uint32_t chart, first;
        const char* title;
    } pairSeries[] = {{0x312, 1010, "百位+十位尾数走势图"}, {0x313, 1030, "百位+个位尾数走势图"},
                      {0x314, 1050, "十位+个位尾数走势图"}, {0x332, 1063, "百位-十位走势图"},
                      {0x333, 1073, "百位-个位走势图"},     {0x334, 1083, "十位-个位走势图"},
                      {0x352, 1100, "百位X十位尾数走势图"}, {0x353, 1120, "百位X个位尾数走势图"},
                      {0x354, 1140, "十位X个位尾数走势图"}};
    // Adds the seven views that Series7 laid out from the same first id, so 0x312 lists 1 and then
    // 1010 to 1016.
    for (const auto& s : pairSeries) {
        Chart c{s.chart, s.title, {1}};
        for (uint32_t v = 0; v < 7; ++v)
            c.grids.push_back(s.first + v);
        charts.push_back(c);
    }
    for (int m = 3; m <= 7; ++m) {
        // The charts keep only c_str() of these strings, so they are static and each divisor has
        // its own slot. With a local string, or one slot for all, earlier titles would dangle or
        // change.
        static std::string titles[5];
        titles[m - 3] = "除" + std::to_string(m) + "余数走势图";
        const uint32_t b = uint32_t(1300 + 10 * (m - 3));
        Chart c{uint32_t(0x601 + m - 3), titles[m - 3].c_str(), {1, b, b + 1, b + 2, b + 3}};
        // Uses the same limit as TrendLayouts. Listing the grid for m = 3 would name 1304, which
        // has no layout, and main would stop with an error.
        if (m >= 5)
            c.grids.push_back(b + 4);
        for (uint32_t k : {5u, 6u, 7u})
            c.grids.push_back(b + k);
        charts.push_back(c);
    }
    const struct {
        uint32_t chart;
        const char* title;
        uint32_t first;
        int views;
    } omissions[] = {{0x501, "百位组选遗漏值走势图", 1200, 7}, {0x502, "十位组选遗漏值走势图", 1210, 7},
                     {0x503, "个位组选遗漏值走势图", 1220, 7}, {0x505, "组选遗漏值合值走势图", 1240, 7},
                     {0x511, "百位单选遗漏值走势图", 1250, 7}, {0x512, "十位单选遗漏值走势图", 1260, 7},
                     {0x513, "个位单选遗漏值走势图", 1270, 7}, {0x515, "单选遗漏值合值走势图", 1290, 7}};
    for (const auto& o : omissions) {
        Chart c{o.chart, o.title, {1}};
        for (int v = 0; v < o.views; ++v)
            c.grids.push_back(o.first + uint32_t(v));
        charts.push_back(c);
    }
    charts.push_back({0x504, "组选遗漏值和值走势图", {1, 1230, 1231, 1234, 1235}});
    charts.push_back({0x514, "单选遗漏值和值走势图", {1, 1280, 1281, 1284, 1285}});
    // Single charts show the positions' states and the pattern, group charts the counts, the
    // ratio and the group form.
    const struct {
        uint32_t single, group;
        int k;
        const char* singleTitle;
        const char* groupTitle;
    } relations[] = {{0x406, 0x401, 1, "单选邻孤传走势图", "组选邻孤传走势图"},
                     {0x407, 0x402, 2, "单选复隔中走势图", "组选复隔中走势图"},
                     {0x408, 0x403, 3, "单选热温冷走势图", "组选热温冷走势图"},
                     {0x40E, 0x40D, 4, "单选重斜跳走势图", "组选重斜跳走势图"}};
    // For k = 1 the single chart lists 2505 to 2508 and the group chart 2501 to 2504 and 2509, so
    // together they use the whole block.
    for (const auto& r : relations) {
        const uint32_t b = uint32_t(2400 + 100 * r.k);
        charts.push_back({r.single, r.singleTitle, {1, b + 5, b + 6, b + 7, b + 8}});
        charts.push_back({r.group, r.groupTitle, {1, b + 1, b + 2, b + 3, b + 4, b + 9}});
    }
    // The fifth kind, from the block at 2900, has one chart instead of a pair: the three positions
    // come first, then the three counts.
    charts.push_back({0x108, "升平降走势图", {1, 2905, 2906, 2907, 2901, 2902, 2903}});
    charts.push_back({0x405, "分类二码走势图", {1, 1190, 1191, 1195, 1196}});
    const struct {
        uint32_t chart, first;
        const char* title;
    } derivedDigits[] = {{0x209, 5420, "单选正1D走势图"},   {0x20A, 5430, "组选正1D走势图"},
                         {0x20B, 5440, "单选负1D走势图"},   {0x20C, 5450, "组选负1D走势图"},
                         {0x211, 5520, "单选反正1D走势图"}, {0x212, 5530, "组选反正1D走势图"},
                         {0x213, 5540, "单选反负1D走势图"}, {0x214, 5550, "组选反负1D走势图"}};
    for (const auto& d : derivedDigits) {
        Chart c{d.chart, d.title, {1}};
        for (uint32_t v = 0; v < 7; ++v)
            c.grids.push_back(d.first + v);
        charts.push_back(c);
    }
    charts.push_back({0x40C, "形态走势图", {1, 5000, 5001, 5002, 5200, 5210, 5100, 5300}});
    charts.push_back({0x409, "单选间距走势图", {1, 5400, 5401, 5402, 5403, 5404, 5405, 5409}});
    charts.push_back({0x40A, "组选间距走势图", {1, 5410, 5411, 5412, 5413, 5414, 5415}});
    charts.push_back({0x40B, "斜连值走势图", {1, 5460, 5461, 5462, 5463, 5500}});
    charts.push_back({0x40F, "胆合跨关系走势图", {1, 5560, 5561, 5562, 5563, 5564}});
    // Takes only the value view of each of the eight derived digits, so these grids also appear in
    // the charts of the single series.
    charts.push_back({0x404, "特码和走势图", {1, 5420, 5430, 5440, 5450, 5520, 5530, 5540, 5550}});
    charts.push_back({0x20D, "位置积和走势图", {1, 5470, 5471}});
    charts.push_back({0x20E, "位置积合走势图", {1, 5473, 5474, 5475, 5476, 5477, 5478}});
    charts.push_back({0x20F, "反位置积和走势图", {1, 5480, 5481}});
    charts.push_back({0x210, "反位置积合走势图", {1, 5483, 5484, 5485, 5486, 5487, 5488}});
    charts.push_back({0x10000001, "整体走势图", {1, 3000, 3006, 3001, 3002, 3003, 3004, 3005, 3040, 3030}});
    charts.push_back({0x10000002, "距离走势图", {1, 3010, 3011, 3012, 3013, 3014, 3015}});
    const char* comparisons[6] = {"百位对照走势图", "十位对照走势图", "个位对照走势图",
                                  "和值对照走势图", "合值对照走势图", "跨度对照走势图"};
    // The six charts take the ids 0x10000003 to 0x10000008 and list the same grids. Only id and
    // title tell them apart, so the order of the titles fixes which comparison belongs to which
    // id.
    for (uint32_t k = 0; k < 6; ++k)
        charts.push_back({0x10000003 + k, comparisons[k], {1, 3020, 3021, 3022, 3023, 3024, 3025}});
    const char* partitions[4] = {"自定义二分区走势图", "自定义三分区走势图", "自定义四分区走势图",
                                 "自定义五分区走势图"};
    // Two zones give 0x802 and five give 0x805. All four charts list the same five partition
    // grids, so the number of zones is carried by the chart id.
    for (int k = 2; k <= 5; ++k)
        charts.push_back({uint32_t(0x800 + k), partitions[k - 2], {1, 1511, 1512, 1513, 1514, 1515}});
    // Period tables and statistics charts: only their titles; the engine builds them.
    for (const Chart& c : std::vector<Chart>{{0x2000001, "周周期表", {}},
                                             {0x2000002, "旬周期表", {}},
                                             {0x2000003, "月周期表", {}},
                                             {0x2000010, "自定义周期表", {}},
                                             {0x4000001, "0-9统计图", {}},
                                             {0x4000002, "和值统计图", {}},
                                             {0x4000003, "合值统计图", {}}})
        charts.push_back(c);
    // Only these charts set a file name. It is built from the low byte of the id, so 0x8000012
    // gets S3Fixed12.png, and two fixed charts must not share that byte.
    for (const trifixed::FixedChart& f : trifixed::kCharts)
        charts.push_back({f.id, f.title, {}, trifixed::FileName(f.id)});
    return charts;
}

// The layouts and charts in the shared file writer's terms.
std::string LayoutFile() {
    // Reads g_layouts as it stands at the call, so it has to run after the layout functions.
    std::vector<chartfiles::Layout> layouts;
    for (const Layout& l : g_layouts) {
        chartfiles::Layout out{l.id, l.title, {}, l.styles};
        // The writer's column takes the width before the label, the reverse of Column here, so the
        // fields are passed one by one.
        for (const Column& c : l.columns)
            out.columns.push_back({c.caption, c.width, c.label});
        layouts.push_back(out);
    }
    return chartfiles::LayoutBytes(layouts);
}

std::string SettingsFile(const std::vector<Chart>& charts) {
    std::vector<chartfiles::Chart> out;
    for (const Chart& c : charts)
        out.push_back({c.id, c.title, c.grids, c.filename});
    return chartfiles::SettingsText(out);
}

} // namespace

int main(int argc, char** argv) {
    // Exactly two paths are required, settings first and layouts second. Wrong usage returns 2,
    // while a bad chart list or a failed write returns 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s S3Vezad.ini S3Grids.dat\n", argv[0]);
        return 2;
    }
    // These six calls have to come before the check and the writing, as both read the list they
    // fill. Their order is also the order of the layouts handed to the writer.
    TrendLayouts();
    OmissionLayouts();
    RelationLayouts();
    DerivedLayouts();
    TestNumberLayouts();
    DistributionLayouts();
    const std::vector<Chart> charts = Charts();
    // Every grid a chart lists has its layout (the code table and the placeholders aside: the
    // engine maps 1540-1542 to the digit grids and 3006 to the layout of 3000).
    std::map<uint32_t, bool> known;
    for (const Layout& l : g_layouts)
        known[l.id] = true;
    // Runs before anything is written, so a chart with an unknown grid leaves both output files
    // untouched. It stops at the first such grid and names chart and grid.
    for (const Chart& c : charts)
        for (uint32_t g : c.grids)
            if (g != 1 && (g < 1540 || g > 1542) && g != 3006 && !known.count(g)) {
                std::fprintf(stderr, "chart 0x%X lists grid %u without a layout\n", unsigned(c.id),
                             unsigned(g));
                return 1;
            }
    // The settings are written first, and if that fails the layouts are not attempted. If the
    // second write fails, the new settings file is already in place, so a result of 1 can leave
    // the two files out of step.
    if (!chartfiles::WriteAll(argv[1], SettingsFile(charts)) ||
        !chartfiles::WriteAll(argv[2], LayoutFile())) {
        std::fprintf(stderr, "cannot write the chart files\n");
        return 1;
    }
    return 0;
}
