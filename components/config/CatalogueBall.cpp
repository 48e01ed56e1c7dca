// The ball catalogue: conditions of the ball lotteries with two or more main numbers.
#include "components/config/CatalogueBuild.h"

#include <algorithm>

namespace zovcfg {

using namespace build;

namespace {

// Module half of the component key; Append pairs it with the interface name of the entry. The
// history entry takes its module from History instead.
const char* const B1 = "BallSift.dll";
const char* const B2 = "BallSift2.dll";
const char* const B3 = "BallSift3.dll";

// Omission items of positions 1..positions, then the sum (page 8) and its tail (page 9); the
// captions say the kind, "组选" or "单选".
Items SkipItems(int positions, const std::string& kind) {
    // Position k fills page k - 1, so the third position has ids 513 to 520. Label 7 is empty and
    // leaves the bare prefix as the name, "第3位遗漏尾". Id 8 comes from a second Page call because its
    // name, "第3位遗漏值", does not contain the tail prefix.
    Items items;
    for (int k = 1; k <= positions; ++k)
        items =
            items +
            Page(k - 1, Ordinal(k) + "遗漏尾",
                 {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}, {7, ""}}) +
            Page(k - 1, Ordinal(k), {{8, "遗漏值"}});
    // Captioned rebuilds every caption from the item name, so it has to run before the sum pages
    // are added: they bring captions of their own, such as "组选遗漏和值奇偶", which would lose the "遗漏"
    // in the middle.
    return Captioned(items, kind) + SkipSumPages(kind);
}

std::vector<std::string> SkipGroupNames(int positions) {
    std::vector<std::string> names;
    for (int k = 1; k <= positions; ++k)
        names.push_back(Ordinal(k));
    // Append looks names up by page number, so the unused positions are padded with empty names
    // until the sum lands on index 8 and its tail on index 9. With three positions and no padding
    // they would land on 3 and 4, and pages 8 and 9 would have no name. No group is made for the
    // padded pages, as they have no items.
    names.resize(8);
    names.push_back("和值");
    names.push_back("合值");
    return names;
}

// The state conditions' items; the captions of the shapes name the condition.
Items StateItems(const char* kind, const char* s0, const char* s1, const char* s2) {
    // The first three items keep an empty caption, for which Append uses the name. The names of
    // items 4 to 6 are the same in each state condition, so their captions carry the kind, as in
    // "升平降组选形态".
    return List({{1, s0}, {2, s1}, {3, s2}}) +
           Captioned(List({{4, "组选形态"}, {5, "单选排列"}, {6, "组选排列"}}), kind);
}

// Classes of a value and of its tail: page 0 the value, page 1 the tail.
Items ValueAndTail(const char* value, const char* tail, const char* tailLast) {
    // Id 263 is page 1, item 7, the tail itself. It is listed with its full name because that name
    // need not equal the prefix of its classes: "首尾合奇偶" stands beside "首尾合值".
    return Page(0, value, {{1, "奇偶"}, {2, "012路"}, {3, ""}}) +
           Page(1, tail, {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}}) +
           List({{263, tailLast}});
}

}  // namespace

std::vector<EntryDef> BallEntries(int numbers) {
    // The position pages must stay within 0 to 7, as the omission conditions use pages 8 and 9 for
    // the sum and its tail.
    const int positions = std::clamp(numbers, 1, 8);
    Items bit;
    std::vector<std::string> bitGroups;
    // Item 1 is typed and hidden from the statistics windows. The per-position items added in the
    // loop get ids from 2 up and stay visible, which keeps the group and the condition visible as
    // well.
    Items amplitude = Typed(List({{1, "振幅"}}), {1});
    for (int p = 1; p <= positions; ++p) {
        // Page and group name advance together, so bitGroups[p - 1] names the page of position p.
        // The second position's "数字" is 256 + 6 = 262.
        bit = bit + Page(p - 1, Ordinal(p), {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "数字"}});
        bitGroups.push_back(Ordinal(p));
        amplitude.push_back({uint16_t(1 + p), Ordinal(p) + "振幅", {}});
    }

    // Append keeps this order, so it decides the indexes At uses. Conditions whose items are all
    // typed, such as those made by Rows, become hidden as a whole. In 0x3011 the typed item 1
    // hides the first group, while ids 257 to 261 keep the second visible. Captions are set where
    // a name occurs twice: "大数个数" is in both 0x3006 and 0x3007, and "连号类型" in both 0x3002 and
    // 0x3016. Ids from 257 up belong to page 1 and need a second group name.
    return {
        Entry(0x3000, B1, "ICntSSGall", "胆码", Rows("胆码")),
        Entry(0x3001, B1, "ICntSSCodeGroup", "号码组", Rows("号码组")),
        Entry(0x3002, B2, "ICntSSLink", "连号",
              List({{1, "连号类型"}, {2, "连号组合"}, {3, "二连号位置"}, {4, "三连号位置"}, {5, "四连号位置"},
                    {6, "连号个数"}, {7, "连号组数"}, {8, "奇连个数"}, {9, "偶连个数"}})),
        Entry(0x3003, B2, "ICntSSRepeat", "重复号", Rows("重复号")),
        Entry(0x3004, B1, "ICntSSBit", "按位", bit, bitGroups),
        Entry(0x3005, B1, "ICntSSOddEven", "奇偶", List({{1, "奇数个数"}, {2, "奇偶排列"}})),
        Entry(0x3006, B1, "ICntSSBigSmall", "大小", List({{1, "大数个数"}, {2, "大小排列"}})),
        Entry(0x3007, B1, "ICntSSDzx", "大中小",
              Captioned(List({{1, "大数个数"}}), "大中小") +
                  List({{2, "中数个数"}, {3, "小数个数"}, {4, "大中小组合"}, {5, "大中小排列"}}) +
                  Captioned(List({{6, "形态"}}), "大中小")),
        Entry(0x3008, B1, "ICntSSPrimeHe", "质合", List({{1, "质数个数"}, {2, "质合排列"}})),
        Entry(0x3009, B2, "ICntSSAmplitude", "振幅", amplitude),
        Entry(0x300A, B1, "ICntSS012", "012路",
              List({{1, "0路个数"}, {2, "1路个数"}, {3, "2路个数"}, {4, "012路排列"}, {5, "012路组合"}}) +
                  Captioned(List({{6, "形态"}}), "012路")),
        Entry(0x300B, B1, "ICntSSSum", "和值",
              List({{1, "和值奇偶"}, {2, "和值012路"}, {3, "和值12分区"}, {4, "和值"}}) +
                  Page(1, "合值", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}, {7, ""}}),
              {"和值", "合值"}),
        Entry(0x300C, B2, "ICntSSSwBj", "跨度", ValueAndTail("跨度", "跨度尾数", "跨度尾数"), {"跨度", "尾数"}),
        Entry(0x300D, B2, "ICntSSSwSum", "首尾和", ValueAndTail("首尾和", "首尾合", "首尾合值"), {"和值", "合值"}),
        Entry(0x300E, B2, "ICntSSAc", "AC值", Page(0, "AC值", {{1, "奇偶"}, {2, "012路"}, {3, "距离"}, {4, ""}})),
        Entry(0x300F, B2, "ICntSSSdpd", "散度偏度", List({{1, "散度"}, {2, "偏度"}})),
        Entry(0x3010, B3, "ICntSS3PTGSkip", "组选遗漏", SkipItems(positions, "组选"),
              SkipGroupNames(positions)),
        Entry(0x3011, B1, "ICntSSSpace", "邻位间距",
              Typed(List({{1, "邻位间距"},
                          {257, "最大间距"},
                          {258, "最大间距(含首尾)"},
                          {259, "最小间距"},
                          {260, "最小间距(含首尾)"},
                          {261, "平均间距"},
                          {262, "任意间距"}}),
                    {1, 262}),
              {"邻位间距", "其它邻位间距"}),
        Entry(0x3012, B2, "ICntSSRemainder", "余数",
              Typed(List({{1, "余数"},
                          {2, "余数个数"},
                          {3, "余数未出个数"},
                          {4, "连续余数个数"},
                          {5, "其它余数"}}),
                    {1, 2, 3, 4, 5})),
        History(0x3013, "历史号码", List({{1, "历史号码"}})),
        Entry(0x3014, B2, "ICntSSArea", "分区",
              Typed(List({{1, "分区号码个数"}, {2, "分区断区个数"}, {3, "连续分区断区个数"}}), {1, 2, 3})),
        Entry(0x3015, B1, "ICntSSFuShi", "定位复式", Rows("定位复式")),
        Entry(0x3016, B1, "ICntSSShape", "形态",
              Caption(List({{1, "连号类型"},
                            {259, "斜连值"},
                            {260, "左斜连"},
                            {261, "右斜连"},
                            {262, "左右斜连组合"}}),
                      1, "奇偶连类型"),
              {"类型", "斜连"}),
        Entry(0x3017, B3, "ICntSS3PTPSum", "位和", Rows("位和")),
        Entry(0x3018, B3, "ICntSS3PTPDiff", "位差", Rows("位差")),
        Entry(0x3019, B3, "ICntSS3PTESum", "特码和", Rows("特码和")),
        Entry(0x301A, B3, "ICntSS3PTNexus", "关系",
              Typed(List({{1, "最大数位置"}, {2, "最小数位置"}, {3, "关系"}}), {1, 2, 3})),
        Entry(0x301B, B3, "ICntSS3PTGSPJ", "升平降",
              StateItems("升平降", "升码个数", "平码个数", "降码个数")),
        Entry(0x301C, B3, "ICntSS3PTGLGC", "邻孤传",
              StateItems("邻孤传", "邻码个数", "孤码个数", "传码个数")),
        Entry(0x301D, B3, "ICntSS3PTGFGZ", "复隔中",
              StateItems("复隔中", "复码个数", "隔码个数", "中码个数")),
        Entry(0x301E, B3, "ICntSS3PTGCXT", "重斜跳",
              StateItems("重斜跳", "重码个数", "斜码个数", "跳码个数")),
        Entry(0x301F, B3, "ICntSS3PTGRWL", "热温冷",
              StateItems("热温冷", "热码个数", "温码个数", "冷码个数")),
        Entry(0x3020, B3, "ICntSS3PTSSkip", "单选遗漏", SkipItems(positions, "单选"),
              SkipGroupNames(positions)),
    };
}

}  // namespace zovcfg
