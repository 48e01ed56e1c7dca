#pragma once
#include "conditions/five/CntP5Span.h"
#include "conditions/three/Cnt3DCondition.h"

// Span condition: the largest digit minus the smallest and five classes of it. The value
// table, the value picking and the test are the five-digit span condition's; items as there.
class CCnt3DSpan : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1008 };
    CCnt3DSpan();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override { return id >= 1 && id <= 6; }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override { return Value(id); }

private:
    static constexpr int kSpans = 10;
    int Value(int id);
    CCntP5Span::Judge m_judge;
    // [prepared item][span 0-9]: the item's hit.
    std::vector<BYTE> m_bySpan;
};
