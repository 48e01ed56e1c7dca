/*
 * Converts the list items of three conditions between memory and stored bytes, and evaluates a
 * super-distribution set against a ticket. Two of the classes copy one packed record whole;
 * CSuperDSubData has a fixed head followed by two counted arrays, which Load, Store and GetSize
 * must lay out alike. Load returns the number of bytes it used, or 0 when it refuses the data.
 * Store hands the caller a new ZovAlloc buffer and its length, or 0. IsEqual casts its argument
 * unchecked, so both items must be of the same class.
 */
#include "conditions/three/SetRecords.h"
#include "interfaces/ConditionRecords.h"
#include <algorithm>
#include <cstring>

namespace {

// A plain memory copy, so T must be a packed record without pointers; its layout in memory is the
// stored format.
template <class T> int StoreBytes(const T& record, BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof record));
    if (!*out)
        return 0;
    std::memcpy(*out, &record, sizeof record);
    return int(sizeof record);
}

int32_t ReadInt(const BYTE* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

void CGallSubData::Destroy(BOOL free) {
    // Deleting itself requires an object made with new, and the caller must not touch it
    // afterwards.
    if (free)
        delete this;
}

int CGallSubData::Load(const BYTE* data, int format, DWORD size) {
    if (format == 1)
        return LoadLegacy(data, size);
    if (!data || size < sizeof r)
        return 0;
    std::memcpy(&r, data, sizeof r);
    // Stored text may fill the whole field, so the last byte is forced to zero before it is used
    // as a string.
    r.text[sizeof r.text - 1] = 0;
    return int(sizeof r);
}

int CGallSubData::LoadLegacy(const BYTE* data, DWORD size) {
    if (!data || size < kLegacySize)
        return 0;
    // Clearing first matters: at most 255 characters are copied below, and the zeros left behind
    // them end the text. Fields are then placed one by one because the older offsets differ from
    // Record.
    r = Record{};
    std::memcpy(r.map, data, 1000);
    const char* text = reinterpret_cast<const char*>(data + 1000);
    std::memcpy(r.text, text, strnlen(text, 255));
    std::memcpy(r.positions, data + 1256, 3);
    std::memcpy(r.counts, data + 1259, 4);
    // The flags are four bytes apart, and only the first byte of each is taken.
    r.enabled = data[1264];
    r.keep = data[1268];
    r.inTolerance = data[1272];
    r.once = data[1276];
    return kLegacySize;
}

int CGallSubData::Store(BYTE** out) {
    return StoreBytes(r, out);
}

int CGallSubData::IsEqual(const CBaseSubData* other) {
    // The text takes no part in the comparison; items with equal maps and settings match however
    // they were typed.
    const Record& o = static_cast<const CGallSubData*>(other)->r;
    return r.enabled == o.enabled && r.keep == o.keep && r.inTolerance == o.inTolerance && r.once == o.once &&
                   !std::memcmp(r.counts, o.counts, 4) && !std::memcmp(r.positions, o.positions, 3) &&
                   !std::memcmp(r.map, o.map, 1000)
               ? 1
               : 0;
}

void CCodeGroupSubData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CCodeGroupSubData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < sizeof r)
        return 0;
    std::memcpy(&r, data, sizeof r);
    r.text[sizeof r.text - 1] = 0;
    return int(sizeof r);
}

int CCodeGroupSubData::Store(BYTE** out) {
    return StoreBytes(r, out);
}

int CCodeGroupSubData::IsEqual(const CBaseSubData* other) {
    const Record& o = static_cast<const CCodeGroupSubData*>(other)->r;
    return r.once == o.once && r.keep == o.keep && r.inTolerance == o.inTolerance &&
                   !std::memcmp(r.digits, o.digits, 10) && !std::memcmp(r.counts, o.counts, 10)
               ? 1
               : 0;
}

void CSuperDSubData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CSuperDSubData::GetSize() {
    // The head already includes the rule count, and the added 4 is the entry count: 2 rules and 3
    // entries take 1109 + 4 + 4004 + 102 = 5219 bytes.
    return int(kHeadSize + 4 + sizeof(Rule) * rules.size() + sizeof(Entry) * entries.size());
}

int CSuperDSubData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < kHeadSize + 4)
        return 0;
    enabled = data[0];
    keep = data[1];
    inTolerance = data[2];
    direct = data[3];
    itemTolerance = data[4];
    std::memcpy(toleranceMap, data + 5, 1000);
    std::memcpy(name, data + 1005, 100);
    name[99] = 0;
    // Counts are bounded by the bytes that follow them.
    DWORD at = 1105;
    int32_t m = ReadInt(data + at);
    at += 4;
    // With 3115 bytes and a stored count of 5, (3115 - 1109) / 2002 leaves room for one rule, so
    // one is read. A negative count gives none.
    size_t fit = (size - at) / sizeof(Rule);
    rules.assign(m > 0 ? std::min(size_t(m), fit) : 0, Rule{});
    if (!rules.empty())
        std::memcpy(rules.data(), data + at, rules.size() * sizeof(Rule));
    at += DWORD(rules.size() * sizeof(Rule));
    entries.clear();
    // Data that ends after the rules is accepted and leaves the set without entries.
    if (size >= at + 4) {
        int32_t n = ReadInt(data + at);
        at += 4;
        fit = (size - at) / sizeof(Entry);
        entries.assign(n > 0 ? std::min(size_t(n), fit) : 0, Entry{});
        if (!entries.empty())
            std::memcpy(entries.data(), data + at, entries.size() * sizeof(Entry));
        at += DWORD(entries.size() * sizeof(Entry));
    }
    return int(at);
}

int CSuperDSubData::Store(BYTE** out) {
    const int size = GetSize();
    BYTE* b = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    *out = b;
    if (!b)
        return 0;
    b[0] = enabled;
    b[1] = keep;
    b[2] = inTolerance;
    b[3] = direct;
    b[4] = itemTolerance;
    std::memcpy(b + 5, toleranceMap, 1000);
    std::memcpy(b + 1005, name, 100);
    size_t at = 1105;
    int32_t m = int32_t(rules.size()), n = int32_t(entries.size());
    std::memcpy(b + at, &m, 4);
    at += 4;
    if (m)
        std::memcpy(b + at, rules.data(), rules.size() * sizeof(Rule));
    at += rules.size() * sizeof(Rule);
    std::memcpy(b + at, &n, 4);
    at += 4;
    if (n)
        std::memcpy(b + at, entries.data(), entries.size() * sizeof(Entry));
    return size;
}

int CSuperDSubData::IsEqual(const CBaseSubData* other) {
    const auto* o = static_cast<const CSuperDSubData*>(other);
    if (keep != o->keep || inTolerance != o->inTolerance || direct != o->direct ||
        itemTolerance != o->itemTolerance || std::memcmp(toleranceMap, o->toleranceMap, 1000) ||
        std::memcmp(name, o->name, 100) || rules.size() != o->rules.size() ||
        entries.size() != o->entries.size())
        return 0;
    if (!rules.empty() && std::memcmp(rules.data(), o->rules.data(), rules.size() * sizeof(Rule)))
        return 0;
    if (!entries.empty() && std::memcmp(entries.data(), o->entries.data(), entries.size() * sizeof(Entry)))
        return 0;
    return 1;
}

// Each entry scores 0 to 3 hits, and h counts the entries by score. With direct set, the numbers
// 123 and 124 against ticket 125 both score 2, so h[2] is 2 and h[3] is 0; a rule for 2 hits then
// looks up accepted[2], and one for 3 hits accepted[0].
int CSuperDSubData::Test(const BYTE* t) const {
    int h[4] = {};
    for (const Entry& e : entries) {
        int hits = 0;
        if (e.kind == 0) {
            if (direct) {
                for (int p = 0; p < 3; ++p)
                    hits += e.digits[p] == t[p];
            } else {
                // The common multiset: each digit of either side used once.
                bool used[3] = {};
                // Entry 112 against ticket 121 scores 3 here, but only 1 when compared by
                // position.
                for (int p = 0; p < 3; ++p)
                    for (int q = 0; q < 3; ++q)
                        if (!used[q] && e.digits[q] == t[p]) {
                            used[q] = true;
                            ++hits;
                            break;
                        }
            }
        } else if (direct) {
            for (int p = 0; p < 3; ++p)
                hits += t[p] <= 9 && e.flags[10 * p + t[p]] ? 1 : 0;
        } else {
            BYTE f[30];
            // Works on a copy because a matched flag is cleared: a digit that occurs twice in the
            // ticket needs two positions that allow it.
            std::memcpy(f, e.flags, 30);
            for (int i = 0; i < 3; ++i) {
                if (t[i] > 9)
                    continue;
                for (int p = 0; p < 3; ++p)
                    if (f[10 * p + t[i]]) {
                        f[10 * p + t[i]] = 0;
                        ++hits;
                        break;
                    }
            }
        }
        ++h[hits];
    }
    int errors = 0;
    for (const Rule& rule : rules) {
        // A rule for more than 3 hits gets -1, which no accepted map can satisfy, so it counts as
        // failed.
        int c = rule.hits <= 3 ? h[rule.hits] : -1;
        if (c >= 0 && c < 1000 && rule.accepted[c])
            continue;
        // One failed rule that is not tolerable rejects the ticket at once, whatever the tolerance
        // map says.
        if (!rule.tolerable)
            return 0;
        ++errors;
    }
    // With tolerance on, the map decides alone: even zero errors must be marked in it to match.
    if (itemTolerance)
        return toleranceMap[errors] ? 1 : 0;
    return errors == 0 ? 1 : 0;
}

void CSuperDSubData::CoveredNumbers(BYTE covered[1000]) const {
    std::memset(covered, 0, 1000);
    for (const Entry& e : entries) {
        if (e.kind == 0) {
            // Digits 0, 3, 5 mark index 35. A digit above 9 would fall on a wrong index, so such
            // an entry covers nothing.
            if (e.digits[0] <= 9 && e.digits[1] <= 9 && e.digits[2] <= 9)
                covered[e.digits[0] * 100 + e.digits[1] * 10 + e.digits[2]] = 1;
            continue;
        }
        // A pattern allowing 2, 3 and 1 digits at its positions marks 2 * 3 * 1 = 6 numbers.
        // Overlapping entries mark a number once.
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                for (int c = 0; c < 10; ++c)
                    if (e.flags[a] && e.flags[10 + b] && e.flags[20 + c])
                        covered[a * 100 + b * 10 + c] = 1;
    }
}

int CSuperDSubData::NumberCount() const {
    return int(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.kind == 0; }));
}
