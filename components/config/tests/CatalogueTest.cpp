/*
 * Checks the condition catalogues that lotteries open: which conditions they list, how an item is
 * found, and what names and marks the records carry. The fixture tests start a component on a
 * temporary install folder, choose a catalogue with OpenLottery from a family and a number count,
 * and look entries up by index or by condition type. The other tests need no store: they call the
 * entry builders or CatalogueSet::Select and walk conditions, groups and items. An item code holds
 * the condition type in its high word and the item id in its low word, and the high byte of the id
 * numbers the group from 0.
 */
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "ConfigFixture.h"
#include "components/config/Catalogue.h"
#include "interfaces/Lottery.h"

namespace {

using CatalogueTest = ConfigFixture;

// Both ends are included, so Range(0x1000, 0x1027) yields 40 types and a last below first yields
// an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

TEST_F(CatalogueTest, EachLotteryOpensItsCatalogue) {
    struct Row {
        const char* name;
        DWORD family;
        int count;
        std::vector<int> fcids;  // in catalogue order, before any tail entries
        bool tails;
    };
    // Family and count choose the catalogue together: FAMILY_BALL with 6 opens the ball
    // conditions, with 1 the single-number ones. The cards row expects an empty catalogue, and
    // FAMILY_FURTHER8 with 3 numbers must list the same ball conditions as six balls.
    const Row rows[] = {
        {"three digits", FAMILY_DIGIT, 3, Range(0x1000, 0x1027), false},
        {"five digits", FAMILY_DIGIT, 5, Range(0x2000, 0x201D), false},
        {"two digits", FAMILY_DIGIT, 2, Range(0x2000, 0x201D), false},
        {"seven digits", FAMILY_DIGIT, 7, Range(0x2000, 0x201D), false},
        {"six balls", FAMILY_BALL, 6, Range(0x3000, 0x3020), true},
        {"three numbers of 0x8000000", FAMILY_FURTHER8, 3, Range(0x3000, 0x3020), true},
        {"single number", FAMILY_BALL, 1, [] { auto v = Range(0x4000, 0x4005); v.push_back(0x401D); return v; }(), false},
        {"cards", FAMILY_CARD, 4, {}, false},
    };
    // One component serves all rows, so each OpenLottery must replace the catalogue that the row
    // before it opened.
    zovcfg::CConfig& c = Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The lottery id is 0 in each row, which leaves family and count alone to decide.
        c.OpenLottery(0, row.family, row.count);
        const int count = c.GetCatalogueCount();
        // This has to be fatal: the loop below dereferences the entry at each expected index.
        ASSERT_GE(count, int(row.fcids.size()));
        // With a type of 0 the lookup goes by index; other tests pass a type and an index of -1 to
        // look up by type.
        for (size_t i = 0; i < row.fcids.size(); ++i)
            EXPECT_EQ(c.FindCatalogueEntry(0, int(i))->fcid, row.fcids[i]);
        // Without tail entries the count must match exactly, so a surplus entry fails here
        // although the loop above would not see it.
        if (!row.tails) {
            EXPECT_EQ(count, int(row.fcids.size()));
            continue;
        }
        // The tail entries follow: the digit catalogue of the same count, without history types.
        ASSERT_GT(count, int(row.fcids.size()));
        // For six balls the types 0x3000 to 0x3020 fill the indexes 0 to 32, so the tail entries
        // are expected from index 33 on.
        for (int i = int(row.fcids.size()); i < count; ++i) {
            const ConditionDescriptor* d = c.FindCatalogueEntry(0, i);
            // The prefix is four bytes long in GBK, two brackets and one two-byte character, and
            // the comparison stops there so that the condition's own name may follow.
            EXPECT_EQ(std::strncmp(d->name, "(尾)", 4), 0) << d->name;
            EXPECT_FALSE(zovcfg::IsHistoryType(d->fcid));
        }
    }
}

TEST_F(CatalogueTest, LookUpsByTypeAndItem) {
    struct Row {
        const char* name;
        DWORD family;
        int count;
        int fcid;
        int itemId;
        const char* itemName;  // null: not found
        const char* groupName;
    };
    // An item id splits into group and item: 262 is 0x106, item 6 of the group at index 1, and
    // 0x40E is item 0x0E of the group at index 4, the fifth position. With five positions the
    // group indexes end at 4, so 0x501 is not found, while seven positions reach index 6 and 0x601
    // is. The row with the full item code has 0x1007 in both words of the type and 0x10070103 as
    // the item id, which must act as type 0x1007 and item 0x103.
    const Row rows[] = {
        {"sum tail item in the second group", FAMILY_DIGIT, 3, 0x1007, 262, "合值", "合值"},
        {"positional omission item", FAMILY_DIGIT, 3, 0x100E, 0x203, "十位遗漏尾质合", "十位遗漏尾"},
        {"full item code: only the low words count", FAMILY_DIGIT, 3, 0x1007 << 16 | 0x1007, 0x10070103, "合值质合", "合值"},
        {"by-position item of the fifth position", FAMILY_DIGIT, 5, 0x2003, 0x40E, "第5位热温冷", "第5位"},
        {"no sixth position in five digits", FAMILY_DIGIT, 5, 0x2003, 0x501, nullptr, nullptr},
        {"seven digits list the seventh", FAMILY_DIGIT, 7, 0x2003, 0x601, "第7位奇偶", "第7位"},
        {"value item of the remainder condition", FAMILY_DIGIT, 5, 0x2015, 0x0104, "除5余数排列", "余数排列"},
        {"ball amplitude value of position 6", FAMILY_BALL, 6, 0x3009, 7, "第6位振幅", ""},
        {"ball tail condition", FAMILY_BALL, 6, 0x2004, 1, "奇数个数", ""},
        {"three-ball lotteries get three-digit tails", FAMILY_BALL, 3, 0x1003, 0x20B, "个位热温冷", "个位"},
        {"single number remainder", FAMILY_BALL, 1, 0x4004, 0x203, "和值除6余数", "除6"},
        {"unknown item", FAMILY_DIGIT, 3, 0x1007, 999, nullptr, nullptr},
        {"type of another catalogue", FAMILY_DIGIT, 3, 0x3000, 1, nullptr, nullptr},
    };
    zovcfg::CConfig& c = Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        c.OpenLottery(0, row.family, row.count);
        // The address 1 is a marker that is never dereferenced. Null would not do, because a
        // lookup that clears the pointer could then not be told from one that leaves it alone.
        ConditionGroupDescriptor* group = reinterpret_cast<ConditionGroupDescriptor*>(1);
        ConditionDescriptor* entry = reinterpret_cast<ConditionDescriptor*>(1);
        ConditionItemDescriptor* item = c.FindCatalogueItem(row.fcid, row.itemId, &group, &entry);
        if (!row.itemName) {
            EXPECT_EQ(item, nullptr);
            EXPECT_EQ(group, reinterpret_cast<ConditionGroupDescriptor*>(1)) << "out pointers untouched";
            continue;
        }
        // Fatal, because the item, group and entry are all dereferenced below.
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->name, row.itemName);
        EXPECT_STREQ(group->name, row.groupName);
        // Both lookups must give the same record, not two equal copies, so callers may compare the
        // pointers.
        EXPECT_EQ(entry, c.FindCatalogueEntry(row.fcid, -1));
        // The mask matters for the row that passes a full code as the type: the entry holds only
        // the low word, 0x1007.
        EXPECT_EQ(entry->fcid, row.fcid & 0xFFFF);
        EXPECT_EQ(c.FindCatalogueItem(row.fcid, row.itemId, nullptr, nullptr), item) << "null out pointers accepted";
    }
}

TEST_F(CatalogueTest, HistoryTypesKeepTheirItemsInTheFirstGroup) {
    struct Row {
        DWORD family;
        int count;
        int fcid;
        int items;
    };
    // The number of items differs by catalogue: the three-digit history type has four, with ids 1
    // to 4 at the indexes 0 to 3, and the other three have one each.
    const Row rows[] = {
        {FAMILY_DIGIT, 3, 0x101A, 4}, {FAMILY_DIGIT, 5, 0x201C, 1}, {FAMILY_BALL, 6, 0x3013, 1}, {FAMILY_BALL, 1, 0x401D, 1}};
    zovcfg::CConfig& c = Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fcid);
        c.OpenLottery(0, row.family, row.count);
        const ConditionDescriptor* d = c.FindCatalogueEntry(row.fcid, -1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->key, ComponentKey::Make("ZovFlt.dll", "IConHis"));
        EXPECT_TRUE(d->flags & CATALOGUE_NOT_HISTORY) << "a history type is no history member";
        // The unary plus hands the macro an integer copy instead of a reference to the record's
        // field. The check is fatal since groups[0] is read next.
        ASSERT_EQ(+d->groupCount, 1);
        ASSERT_EQ(d->groups[0].itemCount, row.items);
        for (int i = 0; i < row.items; ++i)
            EXPECT_EQ(int(d->groups[0].items[i].id), i + 1) << "item of id i + 1 sits at index i";
    }
}

// Callers may keep a descriptor pointer while the user moves to another lottery. Opening a
// catalogue must therefore neither free nor rebuild the records of one opened earlier.
TEST_F(CatalogueTest, PointersStayValidAcrossLotteryChanges) {
    zovcfg::CConfig& c = Start();
    c.OpenLottery(LOTTERY_FC3D, FAMILY_DIGIT, 3);
    const ConditionDescriptor* d = c.FindCatalogueEntry(0x1007, -1);
    // The text is copied now, because comparing the pointer's name with itself after the changes
    // would prove nothing.
    const std::string name = d->name;
    c.OpenLottery(LOTTERY_SSQ, FAMILY_BALL, 6);
    c.OpenLottery(0x21000250, FAMILY_DIGIT, 5);
    EXPECT_EQ(d->name, name);
    EXPECT_EQ(d->fcid, 0x1007);
}

// Every catalogue a lottery can open: sound records, within the sizes the readers rely on.
TEST_F(CatalogueTest, RecordsFitTheirFields) {
    // The definitions are checked here rather than the finished records, so a name is measured at
    // its full length. Balls start at 2 because a single ball number uses the single-number
    // catalogue.
    std::vector<std::pair<std::string, std::vector<zovcfg::EntryDef>>> sets = {
        {"three", zovcfg::ThreeDigitEntries()}, {"single", zovcfg::SingleNumberEntries()}};
    for (int n = 1; n <= 8; ++n)
        sets.push_back({"positional " + std::to_string(n), zovcfg::PositionalEntries(n)});
    for (int n = 2; n <= 8; ++n)
        sets.push_back({"ball " + std::to_string(n), zovcfg::BallEntries(n)});
    for (const auto& [name, defs] : sets) {
        SCOPED_TRACE(name);
        std::set<int> fcids;
        for (const zovcfg::EntryDef& e : defs) {
            SCOPED_TRACE(e.fcid);
            EXPECT_TRUE(fcids.insert(e.fcid).second) << "FCID listed twice";
            // A 32-byte field leaves 31 bytes for text. Four go to the tail prefix, so a condition
            // name may have at most 27 bytes, and a Chinese character takes two of them in GBK.
            EXPECT_LT(e.name.size() + 4, 32u) << "the name with the tail prefix does not fit";
            EXPECT_LT(e.module.size(), 16u);
            EXPECT_LT(e.interface_.size(), 16u) << e.interface_;
            EXPECT_FALSE(e.items.empty());
            // Ids must be unique over the whole condition and not just within a group, since a
            // lookup is given the id alone.
            std::set<int> ids;
            std::map<int, int> perGroup;
            for (const zovcfg::ItemDef& item : e.items) {
                EXPECT_TRUE(ids.insert(item.id).second) << "item id listed twice: " << item.id;
                EXPECT_LT(item.name.size(), 32u) << item.name;
                EXPECT_FALSE(item.name.empty()) << item.id;
                // The high byte is the group: 0x203 counts for group 2, and the ids 1 to 255 count
                // for group 0.
                ++perGroup[item.id >> 8];
            }
            // 255 is the largest count one byte can hold; the same limit applies to the number of
            // groups below.
            for (const auto& [g, count] : perGroup)
                EXPECT_LE(count, 255) << "group " << g;
            EXPECT_LE(perGroup.size(), 255u);
        }
    }
}

// Every catalogue a lottery can select: the three-digit one, the positional ones of 2, 5, 6 and 7
// positions, the ball ones with their tail conditions and the single-number one.
std::vector<std::pair<std::string, zovcfg::Catalogue*>> EveryCatalogue(zovcfg::CatalogueSet& set) {
    // The result points into the set, so the set must outlive it. Pointers taken first must also
    // survive the later Select calls.
    std::vector<std::pair<std::string, zovcfg::Catalogue*>> out = {{"three", &set.Select(FAMILY_DIGIT, 3)},
                                                                   {"single", &set.Select(FAMILY_BALL, 1)}};
    for (int n : {2, 5, 6, 7})
        out.push_back({"positional " + std::to_string(n), &set.Select(FAMILY_DIGIT, n)});
    for (int n : {2, 3, 5, 6, 7, 8})
        out.push_back({"ball " + std::to_string(n), &set.Select(FAMILY_BALL, n)});
    return out;
}

// A list window may take any item its mask leaves as a column (CATALOGUE_NOT_HISTORY is in every
// list's mask), so no two such items may share the caption the column shows.
TEST(CatalogueCaptions, NoTwoColumnsOfOneListShareACaption) {
    zovcfg::CatalogueSet set;
    for (const auto& [name, catalogue] : EveryCatalogue(set)) {
        SCOPED_TRACE(name);
        std::map<std::string, std::string> seen; // caption -> the condition that has it
        for (int d = 0; d < catalogue->Count(); ++d) {
            const ConditionDescriptor* e = catalogue->At(d);
            // A mark on the condition takes out all its items, so their captions need not be
            // unique. A mark on a group does the same through the condition of the inner loop,
            // which then ends before its first item.
            if (e->flags & CATALOGUE_NOT_HISTORY)
                continue;
            for (int g = 0; g < e->groupCount; ++g)
                for (int i = 0; i < e->groups[g].itemCount && !(e->groups[g].flags & CATALOGUE_NOT_HISTORY);
                     ++i) {
                    const ConditionItemDescriptor& item = e->groups[g].items[i];
                    // emplace keeps the entry already there, so on a repeated caption the iterator
                    // leads to the condition that had it first, and the message can name both.
                    const auto [at, fresh] = seen.emplace(item.caption, e->name);
                    EXPECT_TRUE(fresh) << "the caption " << item.caption << " of " << e->name
                                       << " is also one of " << at->second;
                }
        }
    }
}

// 按其他条件 offers the catalogue as menus: a condition, then its groups when it has several, then
// the items. Each menu's labels tell its entries apart.
TEST(CatalogueCaptions, EachMenuOfTheCatalogueTellsItsEntriesApart) {
    zovcfg::CatalogueSet set;
    for (const auto& [name, catalogue] : EveryCatalogue(set)) {
        SCOPED_TRACE(name);
        std::set<std::string> conditions;
        for (int d = 0; d < catalogue->Count(); ++d) {
            const ConditionDescriptor* e = catalogue->At(d);
            EXPECT_TRUE(conditions.insert(e->name).second) << "two conditions named " << e->name;
            // The sets follow the menu levels: condition names are unique in the catalogue, group
            // names in their condition and item names in their group. Two groups may therefore
            // both have an item of the same name.
            std::set<std::string> groups;
            for (int g = 0; g < e->groupCount; ++g) {
                const ConditionGroupDescriptor& group = e->groups[g];
                // A condition with one group shows no group menu, so that group may go without a
                // name, as the ball amplitude condition's does.
                if (e->groupCount > 1) {
                    EXPECT_NE(group.name[0], 0)
                        << e->name << ": a group without a name shows as the condition";
                    EXPECT_TRUE(groups.insert(group.name).second) << e->name << ": two groups " << group.name;
                }
                std::set<std::string> items;
                for (int i = 0; i < group.itemCount; ++i)
                    EXPECT_TRUE(items.insert(group.items[i].name).second)
                        << e->name << ": two items " << group.items[i].name;
            }
        }
    }
}

// A sub-condition no draw has a value for (the user types what it selects) is left out of the
// statistics windows; a group or a condition with nothing else goes with it.
TEST(CatalogueMarks, TypedItemsAreLeftOutOfTheStatistics) {
    struct Row {
        const char* name;
        DWORD family;
        int count;
        uint32_t code;
        bool item, group, condition; // whether each carries the mark
    };
    // The marks are separate for item, group and condition. In condition 0x1001 the group at index
    // 0 is marked, but the condition is not, because 0x10010401 in the group at index 4 has
    // values. Condition 0x1002 is marked on all three levels.
    const Row rows[] = {
        {"banker digits typed: combined input", FAMILY_DIGIT, 3, 0x10010001, true, true, false},
        {"banker digits with values: sum-tail banker", FAMILY_DIGIT, 3, 0x10010401, false, false, false},
        {"number groups: rows only", FAMILY_DIGIT, 3, 0x10020001, true, true, true},
        {"any distance", FAMILY_DIGIT, 3, 0x100B0103, true, false, false},
        {"distance arrangement has a value", FAMILY_DIGIT, 3, 0x100B0101, false, false, false},
        {"omission value has a value", FAMILY_DIGIT, 3, 0x100E0001, false, false, false},
        {"any omission tail", FAMILY_DIGIT, 3, 0x100E0403, true, false, false},
        {"zone combination", FAMILY_DIGIT, 3, 0x101F0501, true, true, false},
        {"five digits: middle number of the sorted order", FAMILY_DIGIT, 5, 0x20170002, true, false, false},
        {"five digits: remainder arrangement by 3", FAMILY_DIGIT, 5, 0x20150102, false, false, false},
        {"balls: remainder", FAMILY_BALL, 6, 0x30120001, true, true, true},
        {"balls: tail conditions keep their marks", FAMILY_BALL, 6, 0x20130001, true, true, true},
        {"single number: omission value", FAMILY_BALL, 1, 0x40050003, false, false, false},
    };
    zovcfg::CatalogueSet set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        zovcfg::Catalogue& c = set.Select(row.family, row.count);
        ConditionGroupDescriptor* group = nullptr;
        ConditionDescriptor* entry = nullptr;
        // The shift gives the type, 0x10010401 becoming 0x1001. The item id is passed as the whole
        // code and relies on the lookup using its low word, 0x0401.
        const ConditionItemDescriptor* item = c.FindItem(int(row.code >> 16), int(row.code), &group, &entry);
        // Fatal, because group and entry stay null when nothing is found and are dereferenced
        // below.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((item->flags & CATALOGUE_HIDE_PICKING) != 0, row.item);
        EXPECT_EQ((group->flags & CATALOGUE_HIDE_PICKING) != 0, row.group);
        EXPECT_EQ((entry->flags & CATALOGUE_HIDE_PICKING) != 0, row.condition);
    }
}

}  // namespace

// The single-selection omission condition offers the pages of every position the lottery has,
// as the group-selection one does.
TEST(BallCatalogue, SingleOmissionCoversEveryPosition) {
    // Gathers the item ids of one condition from the six-ball definitions. A type that is not
    // listed gives an empty set rather than an error.
    auto ids = [](uint16_t fcid) {
        std::set<uint16_t> out;
        for (const zovcfg::EntryDef& e : zovcfg::BallEntries(6))
            if (e.fcid == fcid)
                for (const zovcfg::ItemDef& item : e.items)
                    out.insert(item.id);
        return out;
    };
    // Two missing conditions would give two equal empty sets, so the comparison below means
    // something only after this check.
    EXPECT_FALSE(ids(0x3020).empty());
    EXPECT_EQ(ids(0x3020), ids(0x3010));
}
