#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include "conditions/three/SetRecords.h"
#include <vector>

// Super-distribution condition: items of id 1, one per list row, each a set of numbers with
// rules on how many of its entries share 0-3 digits with the ticket.
class CCnt3DSuperD : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1026 };
    CCnt3DSuperD();
    int Edit() override;

    int GetValueTable(ConditionItemCode, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t option) override;
    int ExtractValues(ConditionItemCode, const BYTE*, int, CDWordArray*, int, int) override { return 0xFFFF; }
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    int PrepareFilter(int reserved = 0) override;
    int PrepareHistoryFilter(int reserved = 0) override;
    int PrepareCheck(int useTolerance, int enabledOnly) override;
    int PrepareHistoryCheck(int useTolerance, int enabledOnly) override;
    void EndFilter() override;
    void EndCheck() override;
    // No per-draw value: the draw is loaded, nothing is answered.
    const char* GetValueText(ConditionItemCode, int period, int) override {
        LoadDraw(period);
        return m_valueText;
    }
    int GetValue(ConditionItemCode, int period) override {
        LoadDraw(period);
        return COND_NOT_SERVED;
    }

protected:
    // The sets of the prepared items, once per run.
    void PrepareRun() override;
    bool Served(int id) const override { return id == 1; }
    void ValueRange(int, int* first, int* count) const override { *first = *count = 0; }
    int ExtractedValue(int) override { return kStopExtraction; }

private:
    void FreeSets();
    // One object per prepared item of id 1 (null for an item without a record), in prepared order.
    std::vector<CSuperDSubData> m_sets;
    std::vector<bool> m_hasRecord;
    bool m_built = false;
};
