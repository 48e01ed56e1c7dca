#pragma once
#include "conditions/three/Cnt3DCondition.h"

// Number-group condition: items of id 1, one per list row, each a CCodeGroupSubData record:
// how many of the ticket's digits fall into the row's group.
class CCnt3DCodeGroup : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1002 };
    CCnt3DCodeGroup();
    int Edit() override;

    int GetValueTable(ConditionItemCode, ValueItem** table) override;
    // No per-draw value: the draw is loaded, nothing is answered.
    const char* GetValueText(ConditionItemCode, int period, int) override {
        LoadDraw(period);
        return m_valueText;
    }
    int GetValue(ConditionItemCode, int period) override {
        LoadDraw(period);
        return COND_NOT_SERVED;
    }
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t option) override;
    int ExtractValues(ConditionItemCode, const BYTE*, int, CDWordArray*, int, int) override { return 0xFFFF; }
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    bool Served(int id) const override { return id == 1; }
    void ValueRange(int, int* first, int* count) const override { *first = *count = 0; }
    int ExtractedValue(int) override { return kStopExtraction; }
};
