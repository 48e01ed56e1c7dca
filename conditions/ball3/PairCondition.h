#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListItem.h"
#include <cstring>

// The rule record of the position-pair conditions: the pair (0 positions 1-2, 1 positions 1-3,
// 2 positions 2-3), the kind, the row's words, the class flags and the value map.
#pragma pack(push, 1)
template <int MapSize> struct PairRecord {
    BYTE pair;
    BYTE kind;
    BYTE enabled;
    BYTE keep; // the class for the class kinds
    BYTE tolerance;
    BYTE flags[3];
    BYTE map[MapSize];
};
#pragma pack(pop)

// What a pair's kind tests, in the common order of both conditions.
enum PairTest : BYTE {
    PAIR_SIGNED,
    PAIR_VALUE,
    PAIR_TAIL,
    PAIR_DISTANCE,
    PAIR_ODD,
    PAIR_BIG,
    PAIR_PRIME,
    PAIR_ROUTE,
    PAIR_BMS
};

// A rule object. The class kinds (classFrom to classFrom + 2) hold their class in the keep byte:
// the list shows keep for them and its check cells never change the class.
template <int MapSize, int ClassFrom> class CPairItemData : public CBallRecordItem<PairRecord<MapSize>> {
public:
    using Record = PairRecord<MapSize>;
    static bool ClassKind(int kind) { return kind >= ClassFrom && kind < ClassFrom + 3; }
    int IsEqual(const CBaseSubData* other) override {
        const auto* o = dynamic_cast<const CPairItemData*>(other);
        if (!o)
            return 0;
        const Record &a = this->m_item, &b = o->m_item;
        return a.keep == b.keep && a.tolerance == b.tolerance && a.pair == b.pair && a.kind == b.kind &&
                       std::memcmp(a.flags, b.flags, 3) == 0 && std::memcmp(a.map, b.map, MapSize) == 0
                   ? 1
                   : 0;
    }
    void GetFlags(int* enabled, int* keep, int* inTolerance) const override {
        CBallRecordItem<Record>::GetFlags(enabled, keep, inTolerance);
        if (ClassKind(this->m_item.kind))
            *keep = 1;
    }
    void SetFlags(int enabled, int keep, int inTolerance) override {
        const BYTE cls = this->m_item.keep;
        CBallRecordItem<Record>::SetFlags(enabled, keep, inTolerance);
        if (ClassKind(this->m_item.kind))
            this->m_item.keep = cls;
    }
};

// The position-pair sum and difference conditions: list rows of id 1 and the values of every
// pair value code (pair byte * 256 + value kind).
class CPairCondition : public CBallListCondition {
public:
    int Edit() override;
    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    // Picked values of one pair value code: a new rule row (id 1) for the code's pair and kind,
    // enabled, in the tolerance group, keep in its flags. 0, the condition unchanged, for code 1
    // and other codes the class does not serve, and for picks that name no value of the kind.
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The pair's value: the sum, or the earlier number minus the later.
    int PairValue(int pair, const BYTE* numbers) const;
    // The value of one test on the pair value v; previousTail < 0: no previous draw.
    static int TestValue(PairTest test, int v, int previousTail);

protected:
    CPairCondition(WORD fcid, const char* interfaceName, bool difference, const PairTest* tests, int kinds,
                   int mapSize, const char* const* labels, const char* const* prefixes);
    void PrepareRun() override;
    int TestAllSubs() override;
    int HitRow(const CBaseSubData* row, const BYTE* numbers) const override;
    // The rule a row's object or a stored item holds (false when it holds none).
    struct Rule {
        BYTE pair, kind, keep;
        const BYTE* flags;
        const BYTE* map;
    };
    virtual bool RuleOf(const CBaseSubData* row, Rule* rule) const = 0;
    bool RuleOfData(const SubCondition* item, Rule* rule) const;
    static Rule RuleOfBytes(const BYTE* record);

public:
    // The rule's text: the pair label, the kind's prefix and the accepted values or classes.
    CString RuleText(const Rule& rule) const;
    // The rule text of a record's bytes (8 + the map size).
    CString RecordText(const BYTE* record) const { return RuleText(RuleOfBytes(record)); }
    int MapSize() const { return m_mapSize; }
    PairTest KindTest(int kind) const { return kind >= 0 && kind < m_kinds ? m_tests[kind] : PAIR_VALUE; }
    int Kinds() const { return m_kinds; }

protected:
    // Does the rule hit the numbers, the previous draw's numbers given (null: none)?
    int Hit(const Rule& rule, const BYTE* numbers, const BYTE* previous) const;
    // The test of a value code, false for a code this condition does not serve.
    bool CodeTest(int code, int* pair, PairTest* test) const;

    bool m_difference;
    const PairTest* m_tests;
    int m_kinds;
    int m_mapSize;
    const char* const* m_labels;
    const char* const* m_prefixes;
};
