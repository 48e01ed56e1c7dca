#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "interfaces/ConditionCatalogue.h"

namespace zovcfg {

// Readable form of one catalogue entry, as the catalogue sources declare it.
struct ItemDef {
    uint16_t id;
    std::string name;
    std::string caption; // empty: the name
    uint8_t flags = 0;
};

struct EntryDef {
    uint16_t fcid;
    std::string module;
    std::string interface_;
    std::string name;
    std::vector<ItemDef> items;          // grouped by the high byte of the id
    std::vector<std::string> groupNames; // name of group g at index g, where given
    uint8_t flags = 0;
};

// The four catalogues. The positional and ball catalogues list per-position ids only for the
// positions the lottery has.
std::vector<EntryDef> ThreeDigitEntries();
std::vector<EntryDef> PositionalEntries(int positions);
std::vector<EntryDef> BallEntries(int numbers);
std::vector<EntryDef> SingleNumberEntries();

bool IsHistoryType(uint16_t fcid);

// The records callers read, built once and never moved, so pointers stay valid for the
// catalogue's life.
class Catalogue {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // namePrefix goes before every condition name and item caption; withHistory false leaves the
    // history types out. A group whose items are all hidden from the statistics windows is hidden
    // from them too, and so is a condition whose groups all are.
    void Append(const std::vector<EntryDef>& defs, const char* namePrefix = "", bool withHistory = true);

    int Count() const { return int(entries_.size()); }
    ConditionDescriptor* At(int index);
    ConditionDescriptor* Find(int fcid);
    ConditionItemDescriptor* FindItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                      ConditionDescriptor** descriptor);

private:
    // One heap block per descriptor: growing the list never moves records already handed out.
    struct Block {
        ConditionDescriptor descriptor;
        std::vector<ConditionGroupDescriptor> groups;
        std::vector<std::vector<ConditionItemDescriptor>> items;
    };
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<ConditionDescriptor*> entries_;
};

// Every catalogue a lottery can open, built once.
// Each catalogue is made when a lottery first selects it (not while the program starts).
class CatalogueSet {
public:
    // The catalogue of the view-0 family and main-number count.
    Catalogue& Select(uint32_t family, int numberCount);

private:
    Catalogue three_;
    Catalogue single_;
    Catalogue empty_;
    std::unique_ptr<Catalogue> positional_[9];   // by positions 1..8
    std::unique_ptr<Catalogue> ball_[9];         // by numbers 2..8, with the tail entries
    std::once_flag threeMade_, singleMade_, positionalMade_[9], ballMade_[9];
};

}  // namespace zovcfg
