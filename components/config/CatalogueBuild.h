#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "components/config/Catalogue.h"

// Small helpers that keep the catalogue sources close to a table.
namespace zovcfg::build {

using Items = std::vector<ItemDef>;
using Labels = std::initializer_list<std::pair<int, const char*>>;

// Items with the given ids and names.
inline Items List(Labels labels) {
    Items items;
    for (const auto& [id, name] : labels)
        items.push_back({uint16_t(id), name, {}});
    return items;
}

// Items page * 256 + id, each named prefix + label.
inline Items Page(int page, const std::string& prefix, Labels labels) {
    Items items;
    for (const auto& [id, name] : labels)
        items.push_back({uint16_t(page * 256 + id), prefix + name, {}});
    return items;
}

inline Items operator+(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Items whose caption is prefix + name: the columns of conditions that share item names.
inline Items Captioned(Items items, const std::string& prefix) {
    for (ItemDef& item : items)
        item.caption = prefix + item.name;
    return items;
}

// The items with the caption of the one of that id replaced.
inline Items Caption(Items items, int id, const std::string& caption) {
    for (ItemDef& item : items)
        if (item.id == id)
            item.caption = caption;
    return items;
}

// Sub-conditions without a value for a draw (the user types what they select): the statistics
// windows leave them out.
inline Items Typed(Items items, std::initializer_list<int> ids) {
    for (ItemDef& item : items)
        for (int id : ids)
            if (item.id == id)
                item.flags |= CATALOGUE_HIDE_PICKING;
    return items;
}

// A condition whose only item is a list of rows (one instance per row), named like the condition;
// the rows are typed, so no draw has a value for it.
inline Items Rows(const char* name) {
    return Typed(List({{1, name}}), {1});
}

inline EntryDef Entry(int fcid, const char* module, const char* interfaceName, const char* name, Items items,
                      std::vector<std::string> groupNames = {}) {
    return EntryDef{uint16_t(fcid), module, interfaceName, name, std::move(items), std::move(groupNames), 0};
}

// The omission conditions' pages of the omission values' sum and its last digit, captioned with
// the kind of omission.
inline Items SkipSumPages(const std::string& kind) {
    const Items sum = Page(8, "和值", {{1, "奇偶"}, {2, "012路"}, {3, ""}});
    const Items lastDigit =
        Page(9, "合值", {{1, "奇偶"}, {2, "大小"}, {3, "质合"}, {4, "012路"}, {5, "大中小"}, {6, "距离"}, {7, "数字"}});
    return Captioned(sum + lastDigit, kind + "遗漏");
}

inline std::string Ordinal(int position) { return "第" + std::to_string(position) + "位"; }

// History types keep their items in group 0; they are no history members and no statistics column.
inline EntryDef History(int fcid, const char* name, Items items) {
    EntryDef e = Entry(fcid, "ZovFlt.dll", "IConHis", name, std::move(items));
    e.flags = CATALOGUE_NOT_HISTORY | CATALOGUE_HIDE_PICKING;
    return e;
}

}  // namespace zovcfg::build
