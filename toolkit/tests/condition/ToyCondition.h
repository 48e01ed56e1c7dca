#pragma once
#include <vector>
#include "interfaces/ConditionCatalogue.h"
#include "toolkit/condition/BaseCondition.h"

// A small condition for tests of the framework and of its callers (the filter engine).
// It judges the first digit of the number in the analyser:
//   item 1 "奇偶"  odd/even, a two-byte map (byte 0 odd, byte 1 even), value table 奇/偶;
//   item 2 "号码"  typed digits ("1,3,5", "2-4"), parsed into a ten-byte flag map;
//   item 3 "大小"  big (5-9)/small, a two-byte map (byte 0 big, byte 1 small), value table 大/小.
// Catalogue entry "玩具" (FCID 0x7001): items 1 and 2 in group "A", item 3 in group "B"; the
// one-group form puts all three in "A".
class CToyCondition : public CBaseCondition {
public:
    enum : WORD { FCID = 0x7001 };
    CToyCondition();

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    // Runs CToyConditionDlg on the record.
    int Edit() override;

    // What the class's protected state looks like to a test.
    int DrawCount() const { return m_drawCount; }
    int FilterMode() const { return m_filterMode; }
    IParse* Analyser() const { return m_analyser; }
    // The instance index seen by each TestSub since the last ClearSeen.
    std::vector<int> m_seenInstances;
    std::vector<int> m_seenDrawCounts;
    // The draw counts PrepareRun saw; whether the class judges all items at once, and how often.
    std::vector<int> m_runDrawCounts;
    bool m_allAtOnce = false;
    int m_allAtOnceCalls = 0;
    int m_ticketDigits = 0; // digits of the ticket table the class asks for
    // Non-empty: the class fills the ticket table with these verdicts itself (JudgeEveryNumber).
    std::vector<BYTE> m_ownVerdicts;
    int m_ownVerdictCalls = 0;
    bool RunPrepared() const { return m_runPrepared; }

protected:
    void PrepareRun() override { m_runDrawCounts.push_back(m_drawCount); }
    int TestAllSubs() override;
    int TicketDigits() const override { return m_ticketDigits; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override {
        if (m_ownVerdicts.empty())
            return false;
        ++m_ownVerdictCalls;
        for (int v = 0, size = digits == 1 ? 10 : 100; v < size; ++v)
            verdicts[v] = m_ownVerdicts[size_t(v) % m_ownVerdicts.size()];
        return true;
    }

public:
    using CBaseCondition::AddSubCondition;

private:
    int Judge(const SubCondition* item);
};

// The catalogue entry of the toy condition, owning its groups and items.
struct ToyCatalogue {
    explicit ToyCatalogue(bool oneGroup = false);
    ToyCatalogue(const ToyCatalogue&) = delete;
    ToyCatalogue& operator=(const ToyCatalogue&) = delete;
    ConditionDescriptor descriptor{};
    ConditionGroupDescriptor groups[2]{};
    ConditionItemDescriptor items[3]{};
};
