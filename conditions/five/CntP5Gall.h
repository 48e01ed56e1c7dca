#pragma once
#include "toolkit/condition/BaseListCondition.h"
#include "toolkit/condition/PatternSet.h"
#include <cstdint>
#include <vector>

// A pattern set turned into what a ticket is tested against: per group the digits it needs
// (with their counts when a repeated digit counts several times) or its positional members.
class CCompiledPatternSet {
public:
    explicit CCompiledPatternSet(const CPatternSet& set);
    // What every set asks of a ticket, read once: its digits, how often each occurs, which do.
    struct Ticket {
        const BYTE* digits = nullptr;
        int n = 0;
        BYTE times[10] = {};
        uint16_t held = 0;
        int sum = 0, lowest = 9, highest = 0;
    };
    static Ticket Read(const BYTE* digits, int n);
    // Does some row match the ticket?
    bool Hit(const Ticket& t) const;

private:
    // Groups of all rows side by side, fixed in size, so a ticket walks one array.
    struct Group {
        bool positional = false;
        bool never = false;    // no ticket can hold it
        BYTE length = 0;       // positional: members used
        BYTE repeats = 0;      // digits needed twice or more (counted once)
        uint16_t mask = 0;     // the digits it needs
        BYTE members[8] = {};  // positional: digits, kAny for "*"
        BYTE repeated[4] = {}; // those digits
        BYTE times[4] = {};    // and how often each is needed
    };
    struct Row {
        bool anyCount = true;        // no allowed counts: one found group is enough
        uint16_t counts = 0;         // bit c: c found groups match
        uint32_t first = 0, end = 0; // its groups in m_groups
    };
    static constexpr BYTE kAny = 255, kNoDigit = 254;
    bool m_countOnce = true;
    std::vector<Row> m_rows;
    std::vector<Group> m_groups;
};

// Banker-digit condition (胆码): pattern sets of item 1 (one per instance) and the sum's last
// digit and the span compared with the ticket's digits (items 257-261).
class CCntP5Gall : public CBaseListCondition {
public:
    enum : WORD { FCID = 0x2001 };
    enum : int { ITEM_SETS = 1, ITEM_SUM = 257, ITEM_SPAN, ITEM_SUM_SPAN, ITEM_PAIR, ITEM_TRIPLE };
    CCntP5Gall();
    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t text) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    CBaseSubData* CreateSubData() override { return new CPatternSet; }
    void EndFilter() override;
    void EndCheck() override;

    static bool IsMapItem(int id) { return id >= ITEM_SUM && id <= ITEM_TRIPLE; }
    // Class 0-5 of item 261 of a ticket (the analyser's 0xFFFF1504): from it follow the other
    // four items' values.
    static int TripleClass(const CCompiledPatternSet::Ticket& t);
    // Name of class v of item 260 or 261, "" for others.
    static const char* ClassName(int id, int v);
    // Does an item 257-261 with its map accept a ticket of triple class k?
    static bool MapHit(const SubCondition* item, int k);
    // The counts after "=" parsed by the host's digit parser (0-9).
    static CPatternSet::CountsParser CountsParser();

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    int Hit(size_t prepared, const CCompiledPatternSet::Ticket& t, int tripleClass) const;
    // The compiled set of each prepared item (null for other ids), in prepared order.
    std::vector<const CCompiledPatternSet*> m_setOf;
    std::vector<CCompiledPatternSet> m_compiled;
    // Hit of every prepared item for each triple class 0-5.
    std::vector<BYTE> m_classHits;
    int m_n = 5;
};
