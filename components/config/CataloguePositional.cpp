// The positional catalogue: conditions of the digit lotteries with 2, 5, 6 or 7 positions.
#include "components/config/CatalogueBuild.h"

namespace zovcfg {

using namespace build;

namespace {

// Module half of the component key for the entries below, apart from the history entry, which gets
// its module from History.
const char* const F = "FiveSift.dll";

// Index p - 1 holds the name of position p, matching the page that the per-position items use, so
// the list can serve directly as group names.
std::vector<std::string> PositionNames(int positions) {
    std::vector<std::string> names;
    for (int p = 1; p <= positions; ++p)
        names.push_back(Ordinal(p));
    return names;
}

// Omission items: per position (page p - 1), then the sum (page 8), its tail (page 9) and the tails
// (page 10); the captions say the kind, "单选" or "组选".
Items SkipItems(int positions, const std::string& kind, const char* tailPrefix, const char* valueName) {
    Items items;
    for (int p = 1; p <= positions; ++p) {
        const std::string tail = Ordinal(p) + tailPrefix;
        // Ids 1 to 6 are the classes of the tail, 7 the tail itself and 8 the value. For the
        // second position with "遗漏尾" they run from 257, "第2位遗漏尾奇偶", to 264, "第2位遗漏值". The value is
        // built in the second call because its name holds the ordinal but not the tail prefix.
        items = items +
                Page(p - 1, tail,
                     {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}}) +
                Page(p - 1, Ordinal(p), {{7, tailPrefix}, {8, valueName}});
    }
    // The three parts are captioned separately, since Captioned overwrites what is there and the
    // sum pages need kind + "遗漏" as their prefix. Captioned leaves flags alone, so the mark that
    // Typed puts on 0xA03 survives. The other two items of page 10 are visible and keep that group
    // in the statistics windows.
    return Captioned(items, kind) + SkipSumPages(kind) +
           Captioned(
               Typed(List({{0xA01, "遗漏尾单选排列"}, {0xA02, "遗漏尾组选排列"}, {0xA03, "任意遗漏尾"}}),
                     {0xA03}),
               kind);
}

std::vector<std::string> SkipGroupNames(int positions) {
    std::vector<std::string> names = PositionNames(positions);
    // Pads to eight names so that the next three fall on indexes 8, 9 and 10, the pages of the
    // sum, its tail and the tails. With five positions, indexes 5 to 7 stay empty and never show,
    // because Append makes groups just for pages that have items. More than eight positions would
    // lose names here.
    names.resize(8);
    names.push_back("和值");
    names.push_back("合值");
    names.push_back("遗漏尾");
    return names;
}

// The state conditions' items; the captions of the arrangements name the condition.
Items StateItems(const char* kind, const char* s0, const char* s1, const char* s2) {
    // Items 1 to 3 have names of their own and no caption, so Append falls back to the name.
    // "单选排列" and "组选排列" recur in several conditions and are told apart by captions such as
    // "热温冷单选排列".
    return List({{1, s0}, {2, s1}, {3, s2}}) + Captioned(List({{4, "单选排列"}, {5, "组选排列"}}), kind);
}

}  // namespace

// Select also uses these entries for the last digits of ball lotteries, so counts such as 4 or 8
// reach this function too. There is no clamp here: the caller must pass at most 8, or the position
// pages would run into page 8, which the omission conditions use for the sum.
std::vector<EntryDef> PositionalEntries(int positions) {
    Items bit;
    // The ids jump from 5 to 9 within a page, so an item's id can't be computed from its place in
    // the group. The second position has 257 to 261 and then 265 to 270. FindItem compares ids and
    // is not affected by the gap.
    for (int p = 1; p <= positions; ++p)
        bit = bit + Page(p - 1, Ordinal(p), {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"},
                                             {9, "包含数字"}, {10, "升平降"}, {11, "邻孤传"}, {12, "复隔中"},
                                             {13, "重斜跳"}, {14, "热温冷"}});
    // Per-position distances share page 0 with the typed item 1 of condition 0x2008, so position p
    // gets id 1 + p: five positions take 2 to 6. They are added outside the Typed call and remain
    // visible.
    Items distanceValues;
    for (int p = 1; p <= positions; ++p)
        distanceValues.push_back({uint16_t(1 + p), Ordinal(p) + "距离", {}});

    // Append keeps this order for At. Typed marks single items, and a group disappears from the
    // statistics windows only when each of its items is marked: in 0x2015 pages 0, 2 and 3 are
    // hidden, while 0x0102 to 0x0106 keep page 1, and with it the condition, visible. In 0x200A,
    // item 0x107 gets a caption because its name "合值距离" also belongs to item 0x103 of 0x2008. The
    // id given to History must be one that IsHistoryType knows, as the ball catalogues drop it by
    // that test.
    return {
        Entry(0x2000, F, "ICntP5Shape", "形态",
              List({{1, "相同号码个数"}, {2, "相同号码组数"}, {3, "不同号码个数"}, {4, "升序连号个数"}, {5, "升序连号组数"},
                    {6, "降序连号个数"}, {7, "降序连号组数"}, {8, "斜连值"}, {9, "左斜连值"}, {10, "右斜连值"},
                    {11, "连号类型"}})),
        Entry(0x2001, F, "ICntP5Gall", "胆码",
              Typed(List({{1, "胆码"},
                          {257, "合胆"},
                          {258, "跨胆"},
                          {259, "合跨"},
                          {260, "合胆跨胆"},
                          {261, "合胆跨胆合跨"}}),
                    {1}),
              {"胆码", "胆合跨"}),
        Entry(0x2002, F, "ICntP5CodeGroup", "号码组", Rows("号码组")),
        Entry(0x2003, F, "ICntP5Bit", "按位", bit, PositionNames(positions)),
        Entry(0x2004, F, "ICntP5OddEven", "奇偶", List({{1, "奇数个数"}, {2, "奇偶排列"}, {3, "奇偶连"}})),
        Entry(0x2005, F, "ICntP5BigSmall", "大小", List({{1, "大数个数"}, {2, "大小排列"}})),
        Entry(0x2006, F, "ICntP5Dzx", "大中小",
              Captioned(List({{1, "大数个数"}}), "大中小") + List({{2, "中数个数"}, {3, "小数个数"}}) +
                  Captioned(List({{4, "单选排列"}, {5, "组选排列"}}), "大中小")),
        Entry(0x2007, F, "ICntP5PrimeHe", "质合", List({{1, "质数个数"}, {2, "质合排列"}})),
        Entry(0x2008, F, "ICntP5Distance", "距离",
              Typed(List({{1, "按位距离"}}), {1}) + distanceValues +
                  Typed(List({{0x101, "最大距离"},
                              {0x102, "最小距离"},
                              {0x103, "合值距离"},
                              {0x104, "跨度距离"},
                              {0x201, "距离排列"},
                              {0x202, "任意距离"}}),
                        {0x202}) +
                  Page(3, "距离和", {{1, "奇偶"}, {2, "012路"}, {3, ""}}) +
                  Page(4, "距离合",
                       {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, ""}}),
              {"按位距离", "其它距离", "排列", "距离和", "距离合"}),
        Entry(0x2009, F, "ICntP5Spj", "升平降", StateItems("升平降", "升码个数", "平码个数", "降码个数")),
        Entry(0x200A, F, "ICntP5Sum", "和值",
              List({{1, "和值奇偶"},
                    {2, "和值012路"},
                    {3, "和值3分区"},
                    {4, "和值4分区"},
                    {5, "和值5分区"},
                    {6, "和值6分区"},
                    {7, "和值7分区"},
                    {8, "和值8分区"},
                    {9, "和值9分区"},
                    {10, "振幅"},
                    {11, "和值"}}) +
                  Caption(Page(1, "合值",
                               {{1, "奇偶"},
                                {2, "大小"},
                                {3, "质合"},
                                {4, "012路"},
                                {5, "大中小"},
                                {6, ""},
                                {7, "距离"}}),
                          0x107, "和值合值距离"),
              {"和值", "合值"}),
        Entry(0x200B, F, "ICntP5Span", "跨度",
              Page(0, "跨度", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, ""}})),
        Entry(0x200C, F, "ICntP5012", "012路",
              List({{1, "0路个数"}, {2, "1路个数"}, {3, "2路个数"}}) +
                  Captioned(List({{4, "单选排列"}, {5, "组选排列"}}), "012路")),
        Entry(0x200D, F, "ICntP5Lgc", "邻孤传", StateItems("邻孤传", "邻码个数", "孤码个数", "传码个数")),
        Entry(0x200E, F, "ICntP5Fgz", "复隔中", StateItems("复隔中", "复码个数", "隔码个数", "中码个数")),
        Entry(0x200F, F, "ICntP5Cxt", "重斜跳", StateItems("重斜跳", "重码个数", "斜码个数", "跳码个数")),
        Entry(0x2010, F, "ICntP5Rwl", "热温冷", StateItems("热温冷", "热码个数", "温码个数", "冷码个数")),
        Entry(0x2011, F, "ICntP5SinSkip", "单选遗漏", SkipItems(positions, "单选", "遗漏尾", "遗漏值"),
              SkipGroupNames(positions)),
        Entry(0x2012, F, "ICntP5GroSkip", "组选遗漏", SkipItems(positions, "组选", "遗漏值尾", "遗漏值"),
              SkipGroupNames(positions)),
        Entry(0x2013, F, "ICntP5PlaceSum", "位和", Rows("位和")),
        Entry(0x2014, F, "ICntP5PlaceDiff", "位差", Rows("位差")),
        Entry(0x2015, F, "ICntP5Remainder", "余数",
              Typed(List({{0x0001, "余数"},
                          {0x0101, "余数排列"},
                          {0x0102, "除3余数排列"},
                          {0x0103, "除4余数排列"},
                          {0x0104, "除5余数排列"},
                          {0x0105, "除6余数排列"},
                          {0x0106, "除7余数排列"},
                          {0x0201, "其它余数"},
                          {0x0301, "余数个数"}}),
                    {0x0001, 0x0101, 0x0201, 0x0301}),
              {"余数", "余数排列", "其它余数", "余数个数"}),
        Entry(0x2016, F, "ICntP5Especial", "特码和", Rows("特码和")),
        Entry(0x2017, F, "ICntP5Arrange", "顺序排列",
              Typed(List({{1, "最大数"},
                          {2, "中间数"},
                          {3, "最小数"},
                          {4, "最大数+最小数"},
                          {5, "最大数+最小数尾数"},
                          {6, "最大数-最小数"}}),
                    {2})),
        Entry(0x2018, F, "ICntP5Media", "定位复式", Rows("定位复式")),
        Entry(
            0x2019, F, "ICntP5Ac", "AC值",
            Page(0, "AC值",
                 {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}, {7, ""}})),
        Entry(0x201A, F, "ICntP5Editor", "号码", Typed(List({{1, "编辑器号码"}, {2, "号码列表"}}), {1, 2})),
        Entry(0x201B, F, "ICntP5Nexus", "关系",
              Typed(List({{1, "最大数位置"}, {2, "最小数位置"}, {3, "关系"}}), {1, 2, 3})),
        History(0x201C, "历史号码", List({{1, "历史号码"}})),
        Entry(0x201D, F, "ICntP5Number", "数字",
              [] {
                  // Called on the spot, so that the loops can supply the items argument in the
                  // middle of the table. The result does not depend on the number of positions.
                  Items items;
                  // Digit d has id 1 + d, so digit 0 is item 1 and digit 9 is item 10, all on page
                  // 0.
                  for (int d = 0; d <= 9; ++d)
                      items.push_back({uint16_t(1 + d), "数字" + std::to_string(d) + "个数", {}});
                  // 257 and 258 open page 1, the second group name. Only 258 is typed, so the
                  // group stays visible.
                  items = items + Typed(List({{257, "任意数字最大出现个数"}, {258, "相同数字组合"}}), {258});
                  // Continues page 1 without a gap: k = 2 gives 259 and k = 7 gives 264.
                  for (int k = 2; k <= 7; ++k)
                      items.push_back({uint16_t(257 + k), std::to_string(k) + "个相同数字组数", {}});
                  return items;
              }(),
              {"数字个数", "相同数字"}),
    };
}

}  // namespace zovcfg
