// The single-number catalogue: conditions of the ball lotteries of one number.
#include "components/config/CatalogueBuild.h"

namespace zovcfg {

using namespace build;

namespace {

// Module half of the component key; the history entry gets its module from History.
const char* const D = "DigSift.dll";

// Label 7 is empty, so item 7 is named by the value alone, while item 1 is, for example, "尾数奇偶".
Items Classes7(const char* value) {
    return Page(0, value, {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}, {7, ""}});
}

Items RemainderItems() {
    Items items;
    for (int page = 0; page < 3; ++page) {
        // Pages 0, 1 and 2 stand for the divisors 4, 5 and 6, in the order of the entry's group
        // names.
        const std::string divisor = "除" + std::to_string(page + 4) + "余数";
        items = items + Page(page, "", {{1, "号码"}, {2, "尾数"}, {3, "和值"}, {4, "跨度"}});
        // Page can only prefix, so the divisor is appended to the four items just added: id 257
        // becomes "号码除5余数". The 4 must equal the number of labels above.
        for (size_t i = items.size() - 4; i < items.size(); ++i)
            items[i].name += divisor;
    }
    return items;
}

}  // namespace

// Conditions without group names, such as 0x4005, keep their items on page 0 and get one group
// with an empty name.
std::vector<EntryDef> SingleNumberEntries() {
    return {
        Entry(0x4000, D, "ICntSZCode", "号码",
              Page(0, "号码", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "振幅"}, {7, ""}})),
        Entry(0x4001, D, "ICntSZTail", "尾数", Classes7("尾数")),
        Entry(0x4002, D, "ICntSZSum", "和值", Classes7("和值")),
        Entry(0x4003, D, "ICntSZSpan", "跨度", Classes7("跨度")),
        Entry(0x4004, D, "ICntSZRem", "余数", RemainderItems(), {"除4", "除5", "除6"}),
        Entry(0x4005, D, "ICntSZSkip", "遗漏",
              List({{1, "遗漏值奇偶"}, {2, "遗漏值012路"}, {3, "遗漏值"}, {4, "遗漏值尾奇偶"}, {5, "遗漏值尾大小"},
                    {6, "遗漏值尾质合"}, {7, "遗漏值尾012路"}, {8, "遗漏值尾大中小"}, {9, "遗漏值尾距离"},
                    {10, "遗漏值尾"}})),
        History(0x401D, "历史号码", List({{1, "历史号码"}})),
    };
}

}  // namespace zovcfg
