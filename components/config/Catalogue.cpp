/*
 * Turns the entry tables into fixed-size records and finds them again by id. Append splits an
 * entry's items into groups by the high byte of their ids, copies the texts and links descriptor,
 * groups and items with raw pointers into one heap block that the catalogue owns. Find scans the
 * descriptors in append order, and FindItem continues from there through the groups.
 * CatalogueSet::Select maps family and number count to one catalogue, fills it on first use and
 * hands back the same object afterwards.
 */
#include "components/config/Catalogue.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "interfaces/Lottery.h"

namespace zovcfg {

namespace {

// Texts are cut to fit their 32 bytes; the catalogue test makes sure none needs it.
void CopyText(char (&to)[32], const std::string& from) {
    std::memset(to, 0, sizeof to);
    // At most 31 bytes are copied, so the zero fill leaves a terminator. The cut counts bytes and
    // can split a multi-byte character.
    std::memcpy(to, from.data(), std::min(from.size(), sizeof to - 1));
}

}  // namespace

// 0x201C, 0x3013 and 0x401D are ids the tables pass to History. A new history id belongs here too,
// or withHistory false would let it through.
bool IsHistoryType(uint16_t fcid) {
    return fcid == 0x101A || fcid == 0x201C || fcid == 0x3013 || fcid == 0x401D;
}

void Catalogue::Append(const std::vector<EntryDef>& defs, const char* namePrefix, bool withHistory) {
    for (const EntryDef& def : defs) {
        if (!withHistory && IsHistoryType(def.fcid))
            continue;
        auto block = std::make_unique<Block>();
        ConditionDescriptor& d = block->descriptor;
        std::memset(&d, 0, sizeof d);
        d.fcid = def.fcid;
        d.flags = def.flags;
        CopyText(d.name, namePrefix + def.name);
        d.key = ComponentKey::Make(def.module.c_str(), def.interface_.c_str());

        std::map<int, std::vector<const ItemDef*>> byGroup;
        for (const ItemDef& item : def.items)
            byGroup[item.id >> 8].push_back(&item);
        // The map yields pages in ascending order and skips absent ones, so a group's index is not
        // its page: pages 0, 1, 2, 8 and 9 become groups 0 to 4. The page stays readable in the
        // high byte of the item id.
        for (auto& [g, list] : byGroup) {
            std::sort(list.begin(), list.end(), [](const ItemDef* a, const ItemDef* b) { return a->id < b->id; });
            ConditionGroupDescriptor group;
            std::memset(&group, 0, sizeof group);
            if (size_t(g) < def.groupNames.size())
                CopyText(group.name, def.groupNames[g]);
            std::vector<ConditionItemDescriptor> items;
            for (const ItemDef* src : list) {
                ConditionItemDescriptor item;
                std::memset(&item, 0, sizeof item);
                item.id = src->id;
                item.flags = src->flags;
                CopyText(item.name, src->name);
                CopyText(item.caption, namePrefix + (src->caption.empty() ? src->name : src->caption));
                items.push_back(item);
            }
            if (std::all_of(items.begin(), items.end(), [](const ConditionItemDescriptor& i) {
                    return i.flags & CATALOGUE_HIDE_PICKING;
                }))
                group.flags |= CATALOGUE_HIDE_PICKING;
            group.itemCount = uint8_t(items.size());
            block->groups.push_back(group);
            block->items.push_back(std::move(items));
        }
        // Addresses are taken once both vectors have stopped growing, since growth would move the
        // group records that d.groups points to.
        for (size_t g = 0; g < block->groups.size(); ++g)
            block->groups[g].items = block->items[g].data();
        // all_of is true for an empty range, so an entry without items ends up hidden, with a
        // group count of 0.
        if (std::all_of(block->groups.begin(), block->groups.end(),
                        [](const ConditionGroupDescriptor& g) { return g.flags & CATALOGUE_HIDE_PICKING; }))
            d.flags |= CATALOGUE_HIDE_PICKING;
        d.groupCount = uint8_t(block->groups.size());
        d.groups = block->groups.data();
        entries_.push_back(&block->descriptor);
        blocks_.push_back(std::move(block));
    }
}

ConditionDescriptor* Catalogue::At(int index) {
    if (index < 0 || index >= Count())
        return nullptr;
    return entries_[size_t(index)];
}

ConditionDescriptor* Catalogue::Find(int fcid) {
    // Just the low 16 bits count: 0x13000 finds 0x3000.
    const uint16_t wanted = uint16_t(fcid & 0xFFFF);
    for (ConditionDescriptor* d : entries_)
        if (d->fcid == wanted)
            return d;
    return nullptr;
}

ConditionItemDescriptor* Catalogue::FindItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                             ConditionDescriptor** descriptor) {
    ConditionDescriptor* d = Find(fcid);
    if (!d)
        return nullptr;
    const uint16_t wanted = uint16_t(itemId & 0xFFFF);
    for (int g = 0; g < d->groupCount; ++g) {
        ConditionGroupDescriptor& gr = d->groups[g];
        for (int i = 0; i < gr.itemCount; ++i) {
            if (gr.items[i].id == wanted) {
                // Both outputs are optional, and they are written only on a match; after a null
                // result they keep their old values.
                if (group)
                    *group = &gr;
                if (descriptor)
                    *descriptor = d;
                return &gr.items[i];
            }
        }
    }
    return nullptr;
}

Catalogue& CatalogueSet::Select(uint32_t family, int numberCount) {
    if (numberCount < 1)
        return empty_;
    // Counts above 8 share the catalogue for 8, the last index of the arrays.
    const int n = std::min(numberCount, 8);
    if (family == FAMILY_DIGIT && n == 3) {
        std::call_once(threeMade_, [this] { three_.Append(ThreeDigitEntries()); });
        return three_;
    }
    if (family == FAMILY_DIGIT) {
        std::call_once(positionalMade_[n], [this, n] {
            positional_[n] = std::make_unique<Catalogue>();
            positional_[n]->Append(PositionalEntries(n));
        });
        return *positional_[n];
    }
    if (family == FAMILY_BALL && n == 1) {
        std::call_once(singleMade_, [this] { single_.Append(SingleNumberEntries()); });
        return single_;
    }
    if ((family == FAMILY_BALL || family == FAMILY_FURTHER8) && n >= 2) {
        // Ball lotteries get the digit conditions on the numbers' last digits after their own.
        std::call_once(ballMade_[n], [this, n] {
            ball_[n] = std::make_unique<Catalogue>();
            ball_[n]->Append(BallEntries(n));
            // The ball entries already carry a history condition, so the digit one is left out.
            // The digit entries come second, which keeps the indexes of the ball entries the same
            // with or without them.
            ball_[n]->Append(n == 3 ? ThreeDigitEntries() : PositionalEntries(n), "(尾)", false);
        });
        return *ball_[n];
    }
    return empty_;
}

}  // namespace zovcfg
