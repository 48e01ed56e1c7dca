#pragma once
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>
#include <vector>

// The list items of the banker-digit, number-group and super-distribution conditions: one
// record per list row, stored whole as the item's data.

// Banker-digit item (ids 0x001, 0x101, 0x201, 0x301, 0x501), format 2; format 1 is the older
// 1,280-byte layout, read converted.
class CGallSubData : public CBaseSubData {
public:
#pragma pack(push, 1)
    struct Record {
        BYTE map[1000];
        char text[4096];
        BYTE positions[3];
        BYTE counts[4];
        BYTE enabled, keep, inTolerance, once;
    };
#pragma pack(pop)
    static_assert(sizeof(Record) == 5107, "the banker record is 5,107 bytes");
    enum { kLegacySize = 1280 };

    void Destroy(BOOL free) override;
    int GetSize() override {
        return int(sizeof(Record));
    }
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;
    // The older layout: text 256 bytes, flags as 32-bit fields at 1264-1276.
    int LoadLegacy(const BYTE* data, DWORD size);

    Record r{};
};

// Number-group item (id 1), 100 bytes, format 1.
class CCodeGroupSubData : public CBaseSubData {
public:
#pragma pack(push, 1)
    struct Record {
        char text[64];
        BYTE digits[10];
        BYTE counts[10];
        int32_t enabled, once, keep, inTolerance;
    };
#pragma pack(pop)
    static_assert(sizeof(Record) == 100, "the number-group record is 100 bytes");

    void Destroy(BOOL free) override;
    int GetSize() override {
        return int(sizeof(Record));
    }
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    Record r{};
};

// Super-distribution item (id 1), format 2: one set with its hit-count rules.
class CSuperDSubData : public CBaseSubData {
public:
#pragma pack(push, 1)
    struct Rule {
        BYTE hits; // d: the rule counts the entries hitting d digits
        BYTE accepted[1000];
        BYTE tolerable;
        BYTE reserved[1000];
    };
    struct Entry {
        BYTE kind; // 0 a number, 1 a positional pattern
        BYTE digits[3];
        BYTE flags[30]; // kind 1: flags[10 p + v] allows digit v at position p
    };
#pragma pack(pop)
    static_assert(sizeof(Rule) == 2002 && sizeof(Entry) == 34, "rule and entry sizes");
    enum { kHeadSize = 1109 };

    void Destroy(BOOL free) override;
    int GetSize() override;
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    // Hit distribution of the ticket digits t over the entries, then the rules: 1 matched.
    int Test(const BYTE* t) const;
    // The numbers the entries cover (a kind-1 entry covers each of its combinations).
    void CoveredNumbers(BYTE covered[1000]) const;
    int NumberCount() const;

    BYTE enabled = 1, keep = 1, inTolerance = 0, direct = 1, itemTolerance = 0;
    BYTE toleranceMap[1000] = {};
    char name[100] = {};
    std::vector<Rule> rules;
    std::vector<Entry> entries;
};
