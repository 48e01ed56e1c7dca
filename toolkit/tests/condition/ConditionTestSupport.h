#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/tests/condition/ToyCondition.h"

// Builds a toy condition's record by hand, as a settings dialog or a loaded file would.
namespace condtest {

struct ItemDef {
    int id;
    BYTE flags;
    std::string data;  // item 2: typed digits, parsed into the extra; items 1 and 3: the map
};

inline void SetItems(CToyCondition* cond, const std::vector<ItemDef>& defs) {
    ConditionRecord* r = cond->GetHeader();
    ClearConditionRecord(r);
    r->header.subCount = BYTE(defs.size());
    r->items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * defs.size()));
    for (size_t i = 0; i < defs.size(); ++i) {
        SubCondition& s = r->items[i];
        s.id = WORD(defs[i].id);
        s.flags = defs[i].flags;
        s.format = 1;
        ConditionItemDescriptor* d = cond->FindItemDescriptor(defs[i].id);
        std::snprintf(s.name, sizeof s.name, "%s", d ? d->name : "");
        bool typed = defs[i].id == 2;
        size_t n = defs[i].data.size() + (typed ? 1 : 0);
        s.data = static_cast<BYTE*>(ZovAlloc(n));
        std::memcpy(s.data, defs[i].data.data(), defs[i].data.size());
        s.dataLength = DWORD(n);
        if (typed)
            cond->ParseSub(&s);
    }
}

// The level tolerance: allowed error counts over the current item count, with its text.
inline void SetTolerance(CToyCondition* cond, const char* text, const std::vector<int>& allowed, bool on = true) {
    ConditionRecord* r = cond->GetHeader();
    ZovFree(r->tolerance);
    size_t n = r->header.subCount + 1;
    size_t len = std::strlen(text);
    r->tolerance = static_cast<BYTE*>(ZovAlloc(n + len + 1));
    for (int e : allowed)
        r->tolerance[e] = 1;
    std::memcpy(r->tolerance + n, text, len + 1);
    r->header.toleranceLength = BYTE(len);
    cond->SetFlags(on, COND_LEVEL_TOLERANCE);
}

// Digits text that the toy's item 2 hits (first digit 1) or misses.
inline std::string Hit(bool hit) { return hit ? "1" : "2"; }

}  // namespace condtest
