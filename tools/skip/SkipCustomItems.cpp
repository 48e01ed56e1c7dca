// The user-defined kinds of the three-digit lottery: custom combinations of per-position
// attributes, custom compounds and custom number lists.
#include "interfaces/ICodeData.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// One attribute test of a position (attribute code 0xFFFF0001 + position) on the analyser.
bool AttributePasses(IParse* parse, unsigned attribute, int position) {
    const unsigned code = 0xFFFF0001u + unsigned(position);
    switch (attribute) {
    case 1:
        return parse->GetParity(code) != 0;
    case 2:
        return parse->GetParity(code) == 0;
    case 3:
        return parse->GetBigSmall(code) != 0;
    case 4:
        return parse->GetBigSmall(code) == 0;
    case 5:
        return parse->GetPrime(code) != 0;
    case 6:
        return parse->GetPrime(code) == 0;
    case 7:
    case 8:
    case 9:
        return parse->GetMod3(code) == int(attribute - 7);
    case 10:
        return parse->GetZone3(code) == 2;
    case 11:
        return parse->GetZone3(code) == 1;
    case 12:
        return parse->GetZone3(code) == 0;
    default:
        return false;
    }
}

} // namespace

bool CombinationPasses(IParse* parse, uint32_t code) {
    const unsigned attributes[3] = {(code >> 8) & 0xF, (code >> 4) & 0xF, code & 0xF};
    for (int p = 0; p < 3; ++p)
        if (!AttributePasses(parse, attributes[p], p))
            return false;
    return true;
}

namespace {

bool CompoundPasses(const uint8_t* compound, const uint8_t* numbers, int positions) {
    for (int p = 0; p < positions; ++p)
        if (numbers[p] > 9 || !compound[p * 10 + numbers[p]])
            return false;
    return true;
}

} // namespace

BOOL CSkipEngine::CalcCustomCombination(SkipRowTable* rows, const SkipKindParam* param) {
    CSkipApp& app = SkipApp();
    const int count = param ? int(param->combinations.size()) : 0;
    if (!StartItems(rows, count))
        return 0;
    for (int i = 0; i < count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        const uint32_t code = param->combinations[size_t(i)];
        std::snprintf(row.text, sizeof row.text, "%s%s%s", CombinationLabel((code >> 8) & 0xF),
                      CombinationLabel((code >> 4) & 0xF), CombinationLabel(code & 0xF));
        std::snprintf(row.kindName, sizeof row.kindName, "%s", "自定义组合");
        row.itemNumber = row.itemIndex = i;
        row.kindId = SKIP_CUSTOM_COMBINATION;
    }
    if (count == 0 || !app.parser)
        return 1;
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    for (size_t d = 0; d < pass.size(); ++d) {
        IDrawRecord* record = pass[d] ? app.drawData->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        skip::SetAnalysers(record->GetNumbers());
        for (int i = 0; i < count; ++i)
            if (CombinationPasses(app.parser, param->combinations[size_t(i)]))
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted())
        if (ICodeData* universe = MakeUniverse(true)) {
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            for (int t = 0; t < tickets; ++t) {
                skip::SetAnalysers(universe->GetRecord(t, mode));
                for (int i = 0; i < count; ++i)
                    if (CombinationPasses(app.parser, param->combinations[size_t(i)]))
                        ++theoryCounts[size_t(i)];
            }
            ReleaseUniverse(universe);
        }
    return 1;
}

BOOL CSkipEngine::CalcCustomCompound(SkipRowTable* rows, const SkipKindParam* param) {
    if (!param || param->compounds.empty() || param->compounds.size() % COMPOUND_SIZE != 0)
        return 0;
    CSkipApp& app = SkipApp();
    const int count = int(param->compounds.size() / COMPOUND_SIZE);
    if (!StartItems(rows, count))
        return 0;
    const uint8_t* compounds = param->compounds.data();
    for (int i = 0; i < count; ++i) {
        SkipRow& row = (*rows)[size_t(i)];
        const uint8_t* c = compounds + size_t(i) * COMPOUND_SIZE;
        std::string text;
        for (int p = 0; p < 3; ++p) {
            if (p)
                text += "/";
            std::string digits;
            for (int d = 0; d < 10; ++d)
                if (c[p * 10 + d])
                    digits += char('0' + d);
            text += digits.size() == 10 ? "*" : digits;
        }
        std::snprintf(row.text, sizeof row.text, "%s", text.c_str());
        std::snprintf(row.kindName, sizeof row.kindName, "%s", "自定义复式");
        row.itemNumber = row.itemIndex = i;
        row.kindId = SKIP_CUSTOM_COMPOUND;
    }
    const int positions = std::min(3, app.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS));
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    for (size_t d = 0; d < pass.size(); ++d) {
        IDrawRecord* record = pass[d] ? app.drawData->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        const uint8_t* numbers = record->GetNumbers();
        for (int i = 0; i < count; ++i)
            if (CompoundPasses(compounds + size_t(i) * COMPOUND_SIZE, numbers, positions))
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted())
        if (ICodeData* universe = MakeUniverse(true)) {
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            for (int t = 0; t < tickets; ++t)
                if (const uint8_t* numbers = universe->GetRecord(t, mode))
                    for (int i = 0; i < count; ++i)
                        if (CompoundPasses(compounds + size_t(i) * COMPOUND_SIZE, numbers, positions))
                            ++theoryCounts[size_t(i)];
            ReleaseUniverse(universe);
        }
    return 1;
}

BOOL CSkipEngine::CalcCustomNumbers(SkipRowTable* rows, const SkipKindParam* param) {
    if (!param || param->numberLists.empty())
        return 0;
    CSkipApp& app = SkipApp();
    const int count = int(param->numberLists.size());
    if (!StartItems(rows, count))
        return 0;
    std::vector<uint8_t> maps(size_t(count) * 1000, 0);
    for (int i = 0; i < count; ++i) {
        const CustomNumberList& list = param->numberLists[size_t(i)];
        SkipRow& row = (*rows)[size_t(i)];
        std::snprintf(row.text, sizeof row.text, "%s", list.name.c_str());
        std::snprintf(row.kindName, sizeof row.kindName, "%s", "自定义号码");
        row.itemNumber = row.itemIndex = i;
        row.kindId = SKIP_CUSTOM_NUMBERS;
        uint8_t* map = maps.data() + size_t(i) * 1000;
        for (uint32_t number : list.numbers) {
            if (number > 999)
                continue;
            if (list.direct) {
                map[number] = 1;
                continue;
            }
            const int h = int(number / 100), t = int(number / 10 % 10), u = int(number % 10);
            for (int v : {h * 100 + t * 10 + u, h * 100 + u * 10 + t, t * 100 + h * 10 + u,
                          t * 100 + u * 10 + h, u * 100 + h * 10 + t, u * 100 + t * 10 + h})
                map[v] = 1;
        }
    }
    std::vector<uint8_t> pass;
    DrawPasses(&pass);
    for (size_t d = 0; d < pass.size(); ++d) {
        IDrawRecord* record = pass[d] ? app.drawData->GetDraw(int(d), DRAW_VIEW_ANALYSIS) : nullptr;
        if (!record)
            continue;
        const uint8_t* n = record->GetNumbers();
        if (n[0] > 9 || n[1] > 9 || n[2] > 9)
            continue;
        const int index = n[0] * 100 + n[1] * 10 + n[2];
        for (int i = 0; i < count; ++i)
            if (maps[size_t(i) * 1000 + size_t(index)])
                series[size_t(i)][d] = 1;
    }
    if (TheoryWanted())
        if (ICodeData* universe = MakeUniverse(true)) {
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            for (int t = 0; t < tickets; ++t) {
                const int index = universe->GetIndex(t, mode);
                if (index < 0 || index > 999)
                    continue;
                for (int i = 0; i < count; ++i)
                    if (maps[size_t(i) * 1000 + size_t(index)])
                        ++theoryCounts[size_t(i)];
            }
            ReleaseUniverse(universe);
        }
    return 1;
}
