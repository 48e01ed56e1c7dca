// The three-digit catalogue: conditions of the digit lotteries with three positions.
#include "components/config/CatalogueBuild.h"
#include <cstdio>

namespace zovcfg {

using namespace build;

namespace {

// T1 is named by entries 0x1000 to 0x1013 and 0x1024 to 0x1026, T2 by the others except the
// history entry 0x101A, which is built without a DLL name. The split does not follow the id order,
// so take care which of the two a new entry gets.
const char* const T1 = "TriSift.dll";
const char* const T2 = "TriSift2.dll";

// The six items of the state conditions (升平降 and its kin): three state counts, then shapes,
// whose captions name the condition.
Items StateItems(const char* kind, const char* s0, const char* s1, const char* s2) {
    // Captioned wraps the second list alone, before the two are joined. The counts 1 to 3 already
    // differ by name, while the shapes 4 to 6 read the same in all five state conditions and need
    // the condition in their caption to be told apart.
    return List({{1, s0}, {2, s1}, {3, s2}}) +
           Captioned(List({{4, "组选形态"}, {5, "单选排列"}, {6, "组选排列"}}), kind);
}

// Kinds 1-7 applied to one value (an omission tail, a sum tail ...).
Items Kinds7(int page, const std::string& prefix, const char* last) {
    // The page goes into the high byte of the id and the kind into the low one; the name is the
    // prefix followed by the kind. Page 1 with 百位遗漏尾 gives 0x101 百位遗漏尾奇偶 and so on up to 0x107.
    // Kind 7 is worded by the caller through last, and an empty last leaves the bare prefix.
    // Conditions whose item 6 is not 距离 call Page directly instead.
    return Page(page, prefix, {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}, {7, last}});
}

// The omission items of the group ("组选") or single ("单选") omission; the captions say which.
Items SkipItems(const std::string& kind) {
    // The sums are built apart because names such as 和值奇偶 do not mention 遗漏, so their captions
    // need kind + 遗漏. The names in the list below contain 遗漏 already, and there kind alone is
    // enough.
    Items sums =
        List({{0x501, "和值奇偶"}, {0x502, "和值012路"}, {0x503, "和值"}}) + Kinds7(6, "合值", "合值");
    // 0x607 is page 6, kind 7, made with 合值 as both prefix and last, so it gets a caption of its
    // own: 组选遗漏合值 for 组选. The order counts: Captioned covers the whole list, 0x607 included, so
    // the single caption is set after it.
    sums = Caption(Captioned(sums, kind + "遗漏"), 0x607, kind + "遗漏合值");
    // The sums are added outside this Captioned call so that they keep the captions they already
    // have. The joined ids cover pages 0 to 6, which match the seven page titles given with
    // entries 0x100D and 0x100E.
    return Captioned(
               List({{1, "百位遗漏"}, {2, "十位遗漏"}, {3, "个位遗漏"}, {4, "最大遗漏"}, {5, "最小遗漏"}}) +
                   Kinds7(1, "百位遗漏尾", "遗漏值") + Kinds7(2, "十位遗漏尾", "遗漏值") +
                   Kinds7(3, "个位遗漏尾", "遗漏值") +
                   Typed(List({{0x401, "遗漏尾单选排列"}, {0x402, "遗漏尾组选排列"}, {0x403, "任意遗漏尾"}}),
                         {0x403}),
               kind) +
           sums;
}

// The sum and sum-tail items of the product-sum conditions; the captions name the condition
// ("位置积" gives 位置积和奇偶 ... 位置积合数字).
Items SumTailItems(const std::string& condition) {
    // The two pages number their kinds differently: item 2 is 012路 on page 0 but 大小 on page 1, and
    // the digits are item 3 on page 0 and item 6 on page 1.
    Items items =
        Page(0, "和值", {{1, "奇偶"}, {2, "012路"}}) + List({{3, "和值数字"}}) +
        Page(1, "合值", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "数字"}});
    // The high byte of the id picks the word and the rest of the name follows it. With 位置积, id
    // 0x001 和值奇偶 becomes 位置积和奇偶 and id 0x106 合值数字 becomes 位置积合数字. Cutting by the size of 和值 also
    // fits 合值, as both are two characters of equal byte length. Each name must start with one of
    // the two; one shorter than that would make substr throw.
    for (ItemDef& item : items)
        item.caption =
            condition + (item.id >> 8 ? "合" : "和") + item.name.substr(std::string("和值").size());
    return items;
}

// The remainder lists and the value codes of the remainders by 3 to 7 the tools ask for.
Items RemainderItems() {
    // Typed takes ids, not positions in the list, here and in the entries below: renumbering an
    // item means changing its id in both places.
    Items items = Typed(List({{1, "余数"}, {2, "余数排列"}, {3, "其它余数"}}), {1, 2, 3});
    // Each group takes five consecutive ids, one for each divisor from 3 to 7, so neighbouring
    // groups start five apart: 257 to 261, 262 to 266, 267 to 271. Widening the divisor range
    // would make these blocks overlap. Each pattern must hold exactly one %d, since it is used as
    // the format with one int.
    const struct {
        int first;
        const char* pattern;
    } groups[] = {{257, "百位除%d余数"}, {262, "十位除%d余数"}, {267, "个位除%d余数"}, {513, "和值除%d余数"},
                  {518, "合值除%d余数"}, {523, "跨度除%d余数"}, {769, "除%d余数排列"}, {1025, "除%d余数和"},
                  {1030, "除%d余数合"}};
    for (const auto& g : groups)
        for (int m = 3; m <= 7; ++m) {
            // The longest of these names has five Chinese characters and one digit, 16 bytes even
            // at three bytes a character. A longer pattern would be cut by snprintf, not overflow.
            char name[32];
            std::snprintf(name, sizeof name, g.pattern, m);
            // The remainder of the tens digit by 5, for example, is 262 + 5 - 3 = 264, named
            // 十位除5余数.
            items.push_back({uint16_t(g.first + m - 3), name, {}});
        }
    return items;
}

// Makes one page for each way to split the digits into k zones, with k from 2 to 5, then two items
// that stand on pages of their own. Ids come from a running counter, so the same item has
// different ids on different pages, and their number depends on k.
Items AreaItems() {
    Items items;
    const char* const splits[] = {"二分区", "三分区", "四分区", "五分区"};
    const char* const zones[] = {"A", "B", "C", "D", "E"};
    for (int k = 2; k <= 5; ++k) {
        // Two zones are page 0 and five zones page 3; the same number indexes splits.
        const int page = k - 2;
        const std::string prefix = splits[page];
        // Ids start again at 1 on each page and grow with each item pushed. An item inserted in
        // the middle shifts the ids of those after it on that page, so the order of the pushes is
        // part of the numbering.
        int id = 1;
        for (int z = 0; z < k; ++z)
            items.push_back({uint16_t(page * 256 + id++), prefix + zones[z] + "区个数", {}});
        items.push_back({uint16_t(page * 256 + id++), prefix + "合值", {}});
        items.push_back({uint16_t(page * 256 + id++), prefix + "跨度", {}});
        items.push_back({uint16_t(page * 256 + id++), prefix + "单选排列", {}});
        // The split in two has no 组选排列, and the counter does not leave a gap for it: 百位 is id 6 on
        // page 0, after two zones and three further items, but 0x108 on page 1, after three zones
        // and four.
        if (k > 2)
            items.push_back({uint16_t(page * 256 + id++), prefix + "组选排列", {}});
        for (const char* pos : {"百位", "十位", "个位"})
            items.push_back({uint16_t(page * 256 + id++), prefix + pos, {}});
        // This item exists for three zones only and comes last, as 0x10B, so it moves no other id.
        if (k == 3)
            items.push_back({uint16_t(page * 256 + id++), prefix + "形态", {}});
    }
    // 1025 is 0x401 and 1281 is 0x501, the first ids of pages 4 and 5, right behind the four split
    // pages.
    return items + Typed(List({{1025, "分区组号"}, {1281, "分区组合"}}), {1025, 1281});
}

// Eight pages of the seven common kinds. The page names are repeated in the same order as titles
// of entry 0x101E; a change to one list must be made in the other.
Items OneDItems() {
    Items items;
    const char* const pages[] = {"单正1D", "组正1D", "单负1D", "组负1D", "单反正1D", "组反正1D", "单反负1D", "组反负1D"};
    // The empty last makes kind 7 carry the page name alone: 0x007 is 单正1D and 0x707 is 组反负1D.
    for (int p = 0; p < 8; ++p)
        items = items + Kinds7(p, pages[p], "");
    return items;
}

}  // namespace

// Entry ids run from 0x1000 to 0x1027 without a gap, in table order. Within an entry the high byte
// of an item id is its page, whether written in hex or decimal: 257 is 0x101, 513 is 0x201. Where
// page titles follow the items, there is one for each page in use, so an item on a new page needs
// a new title as well.
std::vector<EntryDef> ThreeDigitEntries() {
    return {
        Entry(0x1000, T1, "ICnt3DGenre", "类型", List({{1, "类型"}, {2, "变换类型"}, {3, "连码"}})),
        Entry(0x1001, T1, "ICnt3DGall", "胆码",
              Typed(List({{0x001, "组合输入"},
                          {0x101, "单码"},
                          {0x201, "组选两码"},
                          {0x301, "胆码排列"},
                          {0x401, "合胆"},
                          {0x402, "跨胆"},
                          {0x403, "合跨"},
                          {0x404, "合胆跨胆"},
                          {0x405, "合胆跨胆合跨"},
                          {0x501, "单选两码"}}),
                    {0x001, 0x101, 0x201, 0x301, 0x501}),
              {"组合输入", "单码", "组选两码", "胆码排列", "胆合跨", "单选两码"}),
        Entry(0x1002, T1, "ICnt3DCodeGroup", "号码组", Rows("号码组")),
        Entry(0x1003, T1, "ICnt3DBit", "按位",
              [] {
                  Items items;
                  const char* const pos[] = {"百位", "十位", "个位"};
                  // Kinds 1 to 5 are numbered as in Kinds7, but 6 is 包含数字 here and the list goes
                  // on to 11, so each position gets its own full page: ids 0x001 to 0x00B for 百位,
                  // up to 0x20B for 个位.
                  for (int p = 0; p < 3; ++p)
                      items = items + Page(p, pos[p], {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"},
                                                       {6, "包含数字"}, {7, "升平降"}, {8, "邻孤传"}, {9, "复隔中"},
                                                       {10, "重斜跳"}, {11, "热温冷"}});
                  return items;
              }(),
              {"百位", "十位", "个位"}),
        Entry(0x1004, T1, "ICnt3DOddEven", "奇偶", List({{1, "奇数个数"}, {2, "奇偶排列"}, {3, "奇偶连"}})),
        Entry(0x1005, T1, "ICnt3DBigSmall", "大小", List({{1, "大数个数"}, {2, "大小排列"}})),
        Entry(0x1006, T1, "ICnt3DDzx", "大中小",
              Captioned(List({{1, "大数个数"}}), "大中小") + List({{2, "中数个数"}, {3, "小数个数"}}) +
                  Captioned(List({{4, "形态"}, {5, "单选排列"}, {6, "组选排列"}}), "大中小")),
        Entry(0x1007, T1, "ICnt3DSum", "和值",
              List({{1, "和值奇偶"}, {2, "和值012路"}, {3, "振幅"}, {4, "和值3分区"}, {5, "和值4分区"}, {6, "和值5分区"},
                    {7, "和值6分区"}, {8, "和值7分区"}, {9, "和值8分区"}, {10, "和值"}}) +
                  Page(1, "合值", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, ""}}),
              {"和值", "合值"}),
        Entry(0x1008, T1, "ICnt3DSpan", "跨度",
              Page(0, "跨度", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, ""}})),
        Entry(0x1009, T1, "ICnt3DPrimeHe", "质合", List({{1, "质数个数"}, {2, "质合排列"}})),
        Entry(0x100A, T1, "ICnt3D012", "012路",
              List({{1, "0路个数"}, {2, "1路个数"}, {3, "2路个数"}}) +
                  Captioned(List({{4, "形态"}, {5, "单选排列"}, {6, "组选排列"}}), "012路")),
        Entry(0x100B, T1, "ICnt3DDistance", "距离",
              Typed(List({{1, "百位距离"},
                          {2, "十位距离"},
                          {3, "个位距离"},
                          {4, "距离和"},
                          {5, "合值距离"},
                          {6, "跨度距离"},
                          {257, "距离单选排列"},
                          {258, "距离组选排列"},
                          {259, "任意距离"},
                          {513, "最大距离"},
                          {514, "最小距离"}}),
                    {259}),
              {"距离", "排列", "最大最小"}),
        Entry(0x100C, T1, "ICnt3DShape", "形态",
              List({{1, "形态"},
                    {2, "细分形态"},
                    {3, "等差形"},
                    {257, "组三形态"},
                    {258, "顺子形态"},
                    {259, "半顺形态"},
                    {513, "斜连值"},
                    {514, "左斜连"},
                    {515, "右斜连"},
                    {516, "左右斜连组合"}}),
              {"形态", "类型", "斜连"}),
        Entry(0x100D, T1, "ICnt3DGSkip", "组选遗漏", SkipItems("组选"),
              {"遗漏值", "百位遗漏尾", "十位遗漏尾", "个位遗漏尾", "遗漏尾", "和值", "合值"}),
        Entry(0x100E, T1, "ICnt3DSSkip", "单选遗漏", SkipItems("单选"),
              {"遗漏值", "百位遗漏尾", "十位遗漏尾", "个位遗漏尾", "遗漏尾", "和值", "合值"}),
        Entry(0x100F, T1, "ICnt3DSpj", "升平降", StateItems("升平降", "升码个数", "平码个数", "降码个数")),
        Entry(0x1010, T1, "ICnt3DLgc", "邻孤传", StateItems("邻孤传", "邻码个数", "孤码个数", "传码个数")),
        Entry(0x1011, T1, "ICnt3DFgz", "复隔中", StateItems("复隔中", "复码个数", "隔码个数", "中码个数")),
        Entry(0x1012, T1, "ICnt3DCxt", "重斜跳", StateItems("重斜跳", "重码个数", "斜码个数", "跳码个数")),
        Entry(0x1013, T1, "ICnt3DRwl", "热温冷", StateItems("热温冷", "热码个数", "温码个数", "冷码个数")),
        Entry(0x1014, T2, "ICnt3DPlaceSum", "位和",
              Typed(Captioned(List({{1, "单选排列"}, {2, "组选排列"}}), "位和") +
                        List({{3, "任意位合"},
                              {257, "百+十"},
                              {258, "百+个"},
                              {259, "十+个"},
                              {260, "两位和"},
                              {513, "百+十(合值)"},
                              {514, "百+个(合值)"},
                              {515, "十+个(合值)"},
                              {769, "百+十(合值距离)"},
                              {770, "百+个(合值距离)"},
                              {771, "十+个(合值距离)"},
                              {1025, "最大位合"},
                              {1026, "最小位合"},
                              {1027, "中间位合"}}),
                    {3, 260}),
              {"排列", "位和", "位合", "位合距离", "最大最小"}),
        Entry(0x1015, T2, "ICnt3DPlaceDiff", "位差",
              Typed(List({{1, "单选排列(绝对值)"},
                          {2, "组选排列(绝对值)"},
                          {3, "任意位差(绝对值)"},
                          {257, "百－十"},
                          {258, "百－个"},
                          {259, "十－个"},
                          {260, "两位差"},
                          {513, "百－十(绝对值)"},
                          {514, "百－个(绝对值)"},
                          {515, "十－个(绝对值)"},
                          {769, "百－十(绝对值距离)"},
                          {770, "百－个(绝对值距离)"},
                          {771, "十－个(绝对值距离)"},
                          {1025, "最大位差"},
                          {1026, "最小位差"},
                          {1027, "中间位差"}}),
                    {3, 260}),
              {"排列", "位差", "绝对值", "绝对值距离", "最大最小"}),
        Entry(0x1016, T2, "ICnt3DRemainder", "余数", RemainderItems(),
              {"余数", "按位", "和值合值跨度", "余数排列", "余数和"}),
        Entry(
            0x1017, T2, "ICnt3DEspecial", "特码和",
            List({{1, "奇码和"}, {2, "偶码和"}, {3, "大码和"}, {4, "小码和"}, {5, "质码和"}, {6, "合码和"}})),
        Entry(0x1018, T2, "ICnt3DArrange", "顺序排列",
              List({{1, "最大数"},
                    {2, "中间数"},
                    {3, "最小数"},
                    {4, "相对大中小排列"},
                    {257, "中间数+最大数"},
                    {258, "最小数+最大数"},
                    {259, "最小数+中间数"},
                    {513, "中间数+最大数(尾)"},
                    {514, "最小数+最大数(尾)"},
                    {515, "最小数+中间数(尾)"}}) +
                  Captioned(List({{516, "单选排列"}, {517, "组选排列"}}), "顺序位合") +
                  List({{769, "最大数-中间数"}, {770, "最大数-最小数"}, {771, "中间数-最小数"}}) +
                  Captioned(List({{772, "单选排列"}, {773, "组选排列"}}), "顺序位差"),
              {"按位", "位和", "位合", "位差"}),
        Entry(0x1019, T2, "ICnt3DMedia", "定位复式", Rows("定位复式")),
        History(0x101A, "历史号码", List({{1, "历史单选"}, {2, "历史组选"}, {3, "历史两位"}, {4, "历史两码"}})),
        Entry(0x101B, T2, "ICnt3DEditor", "号码",
              Typed(List({{1, "编辑器号码"}, {2, "号码条件"}, {3, "单选次数"}, {4, "组选次数"}}),
                    {1, 2, 3, 4})),
        Entry(0x101C, T2, "ICnt3DAc", "AC值", List({{1, "AC值"}})),
        Entry(0x101D, T2, "ICnt3DSpace", "间距",
              List({{1, "单选间距"},
                    {2, "单选首间距"},
                    {3, "单选尾间距"},
                    {4, "单选第一间距"},
                    {5, "单选第二间距"},
                    {6, "单选第三间距"},
                    {7, "单选间距尾数"},
                    {257, "组选间距"},
                    {258, "组选首间距"},
                    {259, "组选尾间距"},
                    {260, "组选第一间距"},
                    {261, "组选第二间距"},
                    {262, "组选第三间距"}}),
              {"单选间距", "组选间距"}),
        Entry(0x101E, T2, "ICnt3D1D", "1D", OneDItems(),
              {"单正1D", "组正1D", "单负1D", "组负1D", "单反正1D", "组反正1D", "单反负1D", "组反负1D"}),
        Entry(0x101F, T2, "ICnt3DArea", "分区", AreaItems(),
              {"二分区", "三分区", "四分区", "五分区", "分区组号", "分区组合"}),
        Entry(0x1020, T2, "ICnt3DProduct", "积数", Page(0, "积数", {{1, "奇偶"}, {2, "大小"}, {3, "012路"}})),
        Entry(0x1021, T2, "ICnt3DPProduct", "位积",
              Typed(Captioned(List({{1, "单选排列"}, {2, "组选排列"}}), "位积") + List({{3, "任意位积尾"},
                                                                                        {257, "百X十"},
                                                                                        {258, "百X个"},
                                                                                        {259, "十X个"},
                                                                                        {513, "百X十距离"},
                                                                                        {514, "百X个距离"},
                                                                                        {515, "十X个距离"},
                                                                                        {769, "最大位积尾"},
                                                                                        {770, "最小位积尾"}}),
                    {3}),
              {"排列", "位积尾", "距离", "最大最小"}),
        Entry(0x1022, T2, "ICnt3DPPSum", "位置积和", SumTailItems("位置积"), {"和值", "合值"}),
        Entry(0x1023, T2, "ICnt3DRPPSum", "反位置积和", SumTailItems("反位置积"), {"和值", "合值"}),
        Entry(0x1024, T1, "ICnt3DSinCom", "单选组合",
              Captioned(List({{1, "奇偶+大小"}, {2, "奇偶+质合"}, {3, "大小+质合"}, {4, "012路+大中小"}}),
                        "单选")),
        Entry(0x1025, T1, "ICnt3DGroCom", "组选组合",
              Captioned(List({{1, "奇偶+大小"}, {2, "奇偶+质合"}, {3, "大小+质合"}, {4, "012路+大中小"}}),
                        "组选")),
        Entry(0x1026, T1, "ICnt3DSuperD", "超级分布", Rows("超级分布")),
        Entry(0x1027, T2, "ICnt3DCCombo", "自定义组合", Rows("自定义组合")),
    };
}

}  // namespace zovcfg
