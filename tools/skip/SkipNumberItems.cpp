// Combination kinds (k-number, N-code and their tail forms) and condition items.
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ICodeData.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include "tools/skip/ValueSlots.h"
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

// The mark conditions give when they have no value.
constexpr int kNoConditionValue = 900000000;

// Ranks run from 1 to 13, so 1 gives "A", 10 gives "T" and 13 gives "K". A value outside that
// range gives an empty string, which simply adds nothing to an item's text.
const char* RankLetter(int value) {
    static const char* const ranks[14] = {"",  "A", "2", "3", "4", "5", "6",
                                          "7", "8", "9", "T", "J", "Q", "K"};
    return value >= 1 && value <= 13 ? ranks[value] : "";
}

// Owns the buffer that GenerateCombinations hands out through its pointer argument: count items of
// k bytes each, back to back. The destructor frees it on each return path, so an instance must not
// be copied, or two destructors would delete the same array.
struct Combinations {
    uint8_t* data = nullptr;
    int count = 0;
    ~Combinations() { delete[] data; }
    // k must be the size the items were generated with, since it is the stride: with k = 3, item 2
    // starts at byte 6.
    const uint8_t* At(int i, int k) const { return data + size_t(i) * size_t(k); }
};

// The values of a draw's first n numbers as a presence map over 0-255.
void Presence(const uint8_t* numbers, int n, bool tails, uint8_t map[256]) {
    // Callers reuse one map for all draws, so flags of the previous draw have to go first.
    std::memset(map, 0, 256);
    for (int j = 0; j < n; ++j)
        map[tails ? numbers[j] % 10 : numbers[j]] = 1;
}

// Repeats do not matter on either side, because the map records presence and not how often a value
// was drawn.
bool HoldsAll(const uint8_t map[256], const uint8_t* values, int k) {
    for (int j = 0; j < k; ++j)
        if (!map[values[j]])
            return false;
    return true;
}

// The N-code hit rule: j numbers of the draw inside the item's flag map (a value repeated in the
// draw counts once with countOnce); a hit when hitCounts[j] is 1. Values at or past the map size
// are outside the set.
bool NCodeHit(const uint8_t* flags, int mapSize, const uint8_t* numbers, int n, bool tails,
              const uint8_t rule[11]) {
    int j = 0;
    for (int p = 0; p < n; ++p) {
        const int v = tails ? numbers[p] % 10 : numbers[p];
        // The range test comes first because v indexes flags; a value of mapSize or more would
        // read into the next item's map.
        if (v >= mapSize || !flags[v])
            continue;
        bool counted = false;
        // Only earlier positions are searched, so the first occurrence counts and later ones do
        // not. For the draw 3 3 5 and the set {3, 5}, j ends at 2 with this switch on and at 3
        // with it off.
        if (rule[10] == 1)
            for (int q = 0; q < p && !counted; ++q)
                counted = (tails ? numbers[q] % 10 : numbers[q]) == v;
        if (!counted)
            ++j;
    }
    // Entry 10 is the count-once switch and not a hit count, so j must stay below 10 before it
    // indexes the rule. A rule of zeros makes nothing a hit.
    return j < 10 && rule[j] == 1;
}

} // namespace

// An item hits a draw when all of its k values occur there, in whatever position. Rows get their
// texts first, then series[item][draw] is set to 1 for each hit, and last the theoretical ticket
// counts are filled if wanted.
BOOL CSkipEngine::CalcNumberSkip(SkipRowTable* rows, int k, int family) {
    if (family == FAMILY_FURTHER8) {
        rows->clear();
        itemCount = 0;
        return 1; // no items: Compute fails in its indicator step
    }
    if (family != FAMILY_DIGIT && family != FAMILY_CARD && family != FAMILY_BALL)
        return 0;
    IDrawData* draws = SkipApp().drawData;
    Combinations combos;
    combos.count = GenerateCombinations(&combos.data, k, FALSE);
    // StartItems must succeed before the rows and series below are indexed by item number.
    if (combos.count <= 0 || !StartItems(rows, combos.count))
        return 0;
    char kindName[64];
    std::snprintf(kindName, sizeof kindName, "%d码遗漏", k);
    for (int i = 0; i < combos.count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        std::string text;
        const uint8_t* values = combos.At(i, k);
        for (int j = 0; j < k; ++j) {
            char part[8];
            // Digits and ranks are joined without a gap, while balls take two digits and a space
            // between values but not after the last: 3 and 12 give "03 12".
            if (family == FAMILY_DIGIT)
                std::snprintf(part, sizeof part, "%d", values[j]);
            else if (family == FAMILY_CARD)
                std::snprintf(part, sizeof part, "%s", RankLetter(values[j]));
            else
                std::snprintf(part, sizeof part, j + 1 < k ? "%02d " : "%02d", values[j]);
            text += part;
        }
        std::snprintf(row.text, sizeof row.text, "%s", text.c_str());
        std::snprintf(row.kindName, sizeof row.kindName, "%s", kindName);
        row.itemNumber = row.itemIndex = i;
        // The kind follows from k, so pairs get 4146 and triples 4147. The tail form and the
        // N-code kinds use their own bases.
        row.kindId = uint32_t(4144 + k);
    }
    const int n = draws->GetNumberCount(DRAW_VIEW_ANALYSIS);
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    uint8_t map[256];
    for (size_t d = 0; d < pass.size(); ++d) {
        // A draw that the pass flags reject, or that has no record, is skipped and keeps the
        // series values it had after StartItems.
        IDrawRecord* record = pass[d] ? draws->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        // The map is built once per draw and then tested against each item, so the draw's numbers
        // are not scanned again for every combination.
        Presence(record->GetNumbers(), n, false, map);
        for (int i = 0; i < combos.count; ++i)
            if (HoldsAll(map, combos.At(i, k), k))
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted()) {
        // Every k-subset of the range lies in equally many tickets of the full universe.
        if (ICodeData* universe = MakeUniverse(false)) {
            const void* mode = AnalysisMode();
            uint32_t count = 0;
            const int tickets = universe->GetCount();
            // Because the counts are equal for all items, only item 0 is counted, and its result
            // is then copied to the rest.
            const uint8_t* first = combos.At(0, k);
            for (int t = 0; t < tickets; ++t)
                if (const uint8_t* numbers = universe->GetRecord(t, mode)) {
                    // The break lets each item value count once even if the ticket repeats it. For
                    // item 1 2 and ticket 1 1 2, held becomes 2 and matches k; without the break
                    // it would reach 3 and miss.
                    int held = 0;
                    for (int j = 0; j < k; ++j)
                        for (int p = 0; p < n; ++p)
                            if (numbers[p] == first[j]) {
                                ++held;
                                break;
                            }
                    count += held == k ? 1 : 0;
                }
            theoryCounts.assign(size_t(combos.count), count);
            ReleaseUniverse(universe);
        }
    }
    return 1;
}

// Works like CalcNumberSkip on last digits, but with a 10-bit mask per item instead of a presence
// map. Item tails 1 and 3 give mask 2 + 8 = 10; a draw of 11, 23, 5 gives 2 + 8 + 32 = 42, and 42
// & 10 is 10, so the item hits.
BOOL CSkipEngine::CalcTailNumberSkip(SkipRowTable* rows, int k) {
    IDrawData* draws = SkipApp().drawData;
    Combinations combos;
    combos.count = GenerateCombinations(&combos.data, k, TRUE);
    if (combos.count <= 0 || !StartItems(rows, combos.count))
        return 0;
    char kindName[64];
    std::snprintf(kindName, sizeof kindName, "(尾)%d码遗漏", k);
    std::vector<uint16_t> masks(size_t(combos.count), 0);
    for (int i = 0; i < combos.count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        const uint8_t* values = combos.At(i, k);
        for (int j = 0; j < k; ++j) {
            // Tails are single digits, so one character per value is enough. No terminator is
            // written here; the text relies on the row arriving cleared from StartItems.
            row.text[j] = char('0' + values[j]);
            masks[size_t(i)] = uint16_t(masks[size_t(i)] | (1u << values[j]));
        }
        std::snprintf(row.kindName, sizeof row.kindName, "%s", kindName);
        row.itemNumber = row.itemIndex = i;
        row.kindId = uint32_t(4160 + k);
    }
    const int n = draws->GetNumberCount(DRAW_VIEW_ANALYSIS);
    // Draws and tickets both go through this lambda, so the practical and theoretical hits follow
    // the same rule. Repeated tails set the same bit again and change nothing.
    auto tailMask = [n](const uint8_t* numbers) {
        unsigned mask = 0;
        for (int j = 0; j < n; ++j)
            mask |= 1u << (numbers[j] % 10);
        return mask;
    };
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    for (size_t d = 0; d < pass.size(); ++d) {
        IDrawRecord* record = pass[d] ? draws->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        const unsigned mask = tailMask(record->GetNumbers());
        // The item hits when its mask is a subset of the draw's mask; extra tails in the draw do
        // not matter.
        for (int i = 0; i < combos.count; ++i)
            if ((mask & masks[size_t(i)]) == masks[size_t(i)])
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted()) {
        if (ICodeData* universe = MakeUniverse(false)) {
            // Tickets by their set of tails, then each item sums the sets that hold it.
            std::vector<uint32_t> byMask(1024, 0);
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            for (int t = 0; t < tickets; ++t)
                if (const uint8_t* numbers = universe->GetRecord(t, mode))
                    ++byMask[tailMask(numbers)];
            // There are 2^10 = 1024 possible tail sets, so after one pass over the tickets each
            // item needs just 1024 tests, however large the universe is. The sums are added to
            // theoryCounts, which must therefore start at zero.
            for (int i = 0; i < combos.count; ++i)
                for (unsigned m = 0; m < 1024; ++m)
                    if ((m & masks[size_t(i)]) == masks[size_t(i)])
                        theoryCounts[size_t(i)] += byMask[m];
            ReleaseUniverse(universe);
        }
    }
    return 1;
}

namespace {

// Items of the N-code kinds: flag maps back to back in item order.
struct NCodeItems {
    // One byte per possible value, 1 when the item contains it. With mapSize 10, the flags of item
    // 3 are bytes 30 to 39.
    std::vector<uint8_t> maps;
    // The tail kind keeps this default; CalcNCodeSkip replaces it according to the family.
    int mapSize = 10;
    const uint8_t* Map(int i) const { return maps.data() + size_t(i) * size_t(mapSize); }
};

} // namespace

// Here an item is a set of n values, and a hit depends on how many of the draw's numbers fall
// inside it, as judged by NCodeHit with the rule from param. CalcNumberSkip instead requires all
// the item's values to be present.
BOOL CSkipEngine::CalcNCodeSkip(SkipRowTable* rows, int n, const SkipKindParam* param, int family) {
    if (family == FAMILY_FURTHER8)
        family = FAMILY_BALL; // the PT variant runs the ball variant
    if (family != FAMILY_DIGIT && family != FAMILY_CARD && family != FAMILY_BALL)
        return 0;
    IDrawData* draws = SkipApp().drawData;
    Combinations combos;
    combos.count = GenerateCombinations(&combos.data, n, FALSE);
    if (combos.count <= 0)
        return 0;
    NCodeItems items;
    // The size must be one more than the largest value: digits end at 9, cards at the draw
    // maximum, and two-digit balls at 99.
    items.mapSize = family == FAMILY_DIGIT  ? 10
                    : family == FAMILY_CARD ? draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) + 1
                                            : 100;
    if (items.mapSize <= 0)
        return 0;
    // The maps can be large, as 100,000 ball items take 10,000,000 bytes. They are allocated
    // before StartItems, so a failure returns 0 with the rows still untouched.
    try {
        items.maps.assign(size_t(combos.count) * size_t(items.mapSize), 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!StartItems(rows, combos.count))
        return 0;
    char kindName[64];
    std::snprintf(kindName, sizeof kindName, "%d码遗漏", n);
    for (int i = 0; i < combos.count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        std::string text;
        const uint8_t* values = combos.At(i, n);
        for (int j = 0; j < n; ++j) {
            // A value that does not fit the map gets no flag, which agrees with NCodeHit treating
            // such values as outside the set.
            if (values[j] < items.mapSize)
                items.maps[size_t(i) * size_t(items.mapSize) + values[j]] = 1;
            char part[8];
            // Ball texts carry a space after every value, the last included, so 3 and 12 give "03
            // 12 " here.
            if (family == FAMILY_DIGIT)
                std::snprintf(part, sizeof part, "%c", char('0' + values[j]));
            else if (family == FAMILY_CARD)
                std::snprintf(part, sizeof part, "%s", RankLetter(values[j]));
            else
                std::snprintf(part, sizeof part, "%02d ", values[j]);
            text += part;
        }
        std::snprintf(row.text, sizeof row.text, "%s", text.c_str());
        std::snprintf(row.kindName, sizeof row.kindName, "%s", kindName);
        row.itemNumber = row.itemIndex = i;
        row.kindId = uint32_t(4175 + n);
    }
    // Entries 0 to 9 say which counts are hits and entry 10 turns on counting repeats once.
    // Without a param the rule stays zero and no draw or ticket hits.
    uint8_t rule[11] = {};
    if (param)
        param->GetRule(rule);
    const int count = draws->GetNumberCount(DRAW_VIEW_ANALYSIS);
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    for (size_t d = 0; d < pass.size(); ++d) {
        IDrawRecord* record = pass[d] ? draws->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        const uint8_t* numbers = record->GetNumbers();
        for (int i = 0; i < combos.count; ++i)
            if (NCodeHit(items.Map(i), items.mapSize, numbers, count, false, rule))
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted()) {
        // The argument is false for balls and, because the family was replaced at the top, for
        // FAMILY_FURTHER8 as well; digits and cards pass true.
        if (ICodeData* universe = MakeUniverse(family != FAMILY_BALL)) {
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            // Each item is counted by itself over the whole universe, so the work grows with
            // tickets times items. The same rule and maps as for the draws keep both results
            // comparable.
            for (int t = 0; t < tickets; ++t)
                if (const uint8_t* numbers = universe->GetRecord(t, mode))
                    for (int i = 0; i < combos.count; ++i)
                        if (NCodeHit(items.Map(i), items.mapSize, numbers, count, false, rule))
                            ++theoryCounts[size_t(i)];
            ReleaseUniverse(universe);
        }
    }
    return 1;
}

// The N-code rule applied to last digits. Numbers are passed unreduced, since NCodeHit takes the
// tails itself: 16 and 26 both land on 6 and count as two, or as one when the rule counts repeats
// once.
BOOL CSkipEngine::CalcTailNCodeSkip(SkipRowTable* rows, int n, const SkipKindParam* param) {
    IDrawData* draws = SkipApp().drawData;
    Combinations combos;
    combos.count = GenerateCombinations(&combos.data, n, TRUE);
    if (combos.count <= 0 || !StartItems(rows, combos.count))
        return 0;
    NCodeItems items;
    // The factor 10 must match the default mapSize, which Map uses to find an item's flags.
    items.maps.assign(size_t(combos.count) * 10, 0);
    char kindName[64];
    std::snprintf(kindName, sizeof kindName, "(尾)%d码遗漏", n);
    for (int i = 0; i < combos.count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        const uint8_t* values = combos.At(i, n);
        for (int j = 0; j < n; ++j) {
            // There is no range test here, so the values generated for tails have to lie within 0
            // to 9, or the write would land in another item's map.
            items.maps[size_t(i) * 10 + values[j]] = 1;
            row.text[j] = char('0' + values[j]);
        }
        std::snprintf(row.kindName, sizeof row.kindName, "%s", kindName);
        row.itemNumber = row.itemIndex = i;
        row.kindId = uint32_t(4191 + n);
    }
    uint8_t rule[11] = {};
    if (param)
        param->GetRule(rule);
    const int count = draws->GetNumberCount(DRAW_VIEW_ANALYSIS);
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    for (size_t d = 0; d < pass.size(); ++d) {
        IDrawRecord* record = pass[d] ? draws->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        const uint8_t* numbers = record->GetNumbers();
        for (int i = 0; i < combos.count; ++i)
            if (NCodeHit(items.Map(i), 10, numbers, count, true, rule))
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted()) {
        if (ICodeData* universe = MakeUniverse(false)) {
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            for (int t = 0; t < tickets; ++t)
                if (const uint8_t* numbers = universe->GetRecord(t, mode))
                    for (int i = 0; i < combos.count; ++i)
                        if (NCodeHit(items.Map(i), 10, numbers, count, true, rule))
                            ++theoryCounts[size_t(i)];
            ReleaseUniverse(universe);
        }
    }
    return 1;
}

// Builds one row per possible value of a condition: the condition component is created, asked for
// its value table, and evaluated on each draw, and the row whose value comes out is marked. Data
// filtering and theory follow once the component has been released.
BOOL CSkipEngine::CalcConditionItem(uint32_t code, SkipRowTable* rows) {
    CSkipApp& app = SkipApp();
    if (!app.config || !app.host)
        return 0;
    // The upper 16 bits of the code select the condition and the full code selects its item:
    // 0x00120003 belongs to fcid 18.
    const int fcid = int(code >> 16);
    ConditionDescriptor* descriptor = nullptr;
    ConditionItemDescriptor* item = app.config->FindCatalogueItem(fcid, int(code), nullptr, &descriptor);
    if (!item || !descriptor)
        return 0;
    // This is the item's own setting; the filter check further down can still change it to 0.
    theoryApplicable = (item->flags & CATALOGUE_NO_THEORY) ? 0 : 1;
    void* object = nullptr;
    ComponentKey key = descriptor->key;
    if (app.host->CreateInstance(&key, &object) != 1 || !object)
        return 0;
    auto* condition = static_cast<ICondition*>(object);
    // From here on the component is held, so each way out has to release it, and a value table has
    // to be given back before that.
    if (!condition->Initialize(app.host, fcid)) {
        skip::ReleaseComponent(condition);
        return 0;
    }
    ValueItem* table = nullptr;
    int count = condition->GetValueTable(code, &table);
    std::vector<ValueItem> drawn;
    // A condition without a fixed table gets its values from the draws instead. A table pointer
    // that came with no entries is still returned to the condition.
    if (count <= 0 || !table) {
        if (table)
            condition->FreeValueTable(&table);
        drawn = DrawnValueTable(condition, code);
        count = int(drawn.size());
    }
    const ValueItem* values = table ? table : drawn.data();
    if (count <= 0 || !StartItems(rows, count)) {
        if (table)
            condition->FreeValueTable(&table);
        skip::ReleaseComponent(condition);
        return 0;
    }
    // Names and values are copied because the table is freed before this method ends.
    conditionValueNames.clear();
    conditionValues.clear();
    for (int i = 0; i < count; ++i) {
        // The length is bounded by the array, so a name that fills it with no terminator is still
        // read correctly.
        conditionValueNames.emplace_back(values[i].name, strnlen(values[i].name, sizeof values[i].name));
        conditionValues.push_back(uint32_t(values[i].value));
    }
    valueNames.clear();
    if (const char* names = condition->GetValueNames(code)) {
        std::string all(names);
        size_t start = 0;
        // Splits at commas and drops empty pieces, so "a,,b" gives a and b. At the last piece
        // comma is set to the text length, which moves start past the end and stops the loop.
        while (start <= all.size()) {
            size_t comma = all.find(',', start);
            if (comma == std::string::npos)
                comma = all.size();
            if (comma > start)
                valueNames.push_back(all.substr(start, comma - start));
            start = comma + 1;
        }
    }
    // The zero fill supplies the terminator, provided the catalogue name takes at most 32 bytes.
    char kindName[33] = {};
    std::memcpy(kindName, item->name, sizeof item->name);
    for (int i = 0; i < count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        std::snprintf(row.text, sizeof row.text, "%s", conditionValueNames[size_t(i)].c_str());
        std::snprintf(row.kindName, sizeof row.kindName, "%s", kindName);
        // For conditions the item number is the value itself and only itemIndex is the row
        // position. This reads the table, so it must run before the table is freed.
        row.itemNumber = values[i].value;
        row.itemIndex = i;
        row.kindId = code;
    }
    IDrawData* draws = app.drawData;
    const int drawCount = draws->GetDrawCount(DRAW_VIEW_ANALYSIS);
    const ValueSlots slots(conditionValues, size_t(count));
    // A ticket's value that does not depend on the draws is, for every draw, that draw's own value;
    // items taken from the draws change with them anyway.
    bool readsDraws = !drawn.empty() || drawCount <= 0;
    for (int d = 0; d < drawCount; ++d) {
        IDrawRecord* record = draws->GetDraw(d, DRAW_VIEW_ANALYSIS);
        if (!record)
            continue;
        // The draw's numbers must be set before both GetValue calls, so that index d and index -1
        // are evaluated on the same numbers. One difference settles the question, and the second
        // call is then skipped.
        skip::SetAnalysers(record->GetNumbers());
        const int v = condition->GetValue(code, d);
        if (!readsDraws && condition->GetValue(code, -1) != v)
            readsDraws = true;
        // Placed after the comparison, so draws without a value still take part in deciding
        // readsDraws.
        if (v == kNoConditionValue)
            continue;
        // A value that has no row is ignored; it leaves the draw unmarked for all items.
        if (const int i = slots.Find(v); i >= 0)
            series[size_t(i)][size_t(d)] = 1;
    }
    // The condition frees its own table, so this has to precede the release of the condition.
    if (table)
        condition->FreeValueTable(&table);
    skip::ReleaseComponent(condition);

    if (FilterInUse()) {
        // A condition of the data filter without theoretical values takes them from the item too.
        const int conditions = dataFilter->GetConditionCount(0);
        bool found = false;
        // One matching item is enough, so found ends all three loops.
        for (int c = 0; c < conditions && !found; ++c) {
            ICondition* filterCondition = dataFilter->GetCondition(c, 0);
            ConditionDescriptor* d = filterCondition ? filterCondition->GetDescriptor() : nullptr;
            for (int g = 0; d && g < d->groupCount && !found; ++g)
                for (int i = 0; i < d->groups[g].itemCount && !found; ++i) {
                    ConditionItemDescriptor* entry =
                        app.config->FindCatalogueItem(d->fcid, d->groups[g].items[i].id, nullptr, nullptr);
                    if (entry && (entry->flags & CATALOGUE_NO_THEORY)) {
                        theoryApplicable = 0;
                        found = true;
                    }
                }
        }
        std::vector<uint8_t> pass;
        DrawPasses(&pass);
        // The filter is applied afterwards by clearing rejected draws. Evaluating all draws first
        // means the readsDraws test also covers those the filter drops.
        for (size_t d = 0; d < pass.size(); ++d)
            if (!pass[d])
                for (HitSeries& s : series)
                    s[d] = 0;
    }
    theoryReadsDraws = readsDraws ? 1 : 0;
    // One zeroed count per row has to exist before the theory is loaded for this code.
    theoryCounts.assign(size_t(count), 0);
    LoadConditionTheory(code);
    return 1;
}
