#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include "conditions/three2/SubData.h"
#include <vector>

// Remainder condition: list items of remainders by 3 to 7 of a digit, the sum, its tail or the
// span (1), of remainder patterns (2: format 2 a CRemainderListSubData, format 1 a list inside a
// CRemainderSubData) and of the remainder sum or its tail (3); and 45 value codes for the tools.
class CCnt3DRemainder : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x1016 };
    CCnt3DRemainder();
    ~CCnt3DRemainder() override;
    int Edit() override;

    // Source names: 百位 ... 跨度 (sources 0-5).
    static const char* SourceName(int source);
    static AttributeCode SourceCode(int source);
    // Item 1 and 3 descriptions, e.g. "百位除3余数: 0 2 ".
    static CString RemainderText(const RemainderBlob& item);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    void BuildItems() override;
    void FreeItems() override;

    std::vector<CRemainderSubData*> m_remainderItems;
    std::vector<CRemainderSubData*> m_remainderSumItems;
    std::vector<CRemainderSubData*> m_arrangementItems;
    std::vector<CRemainderListSubData*> m_arrangementListItems;

private:
    // The value of a value code for the number in the analyser, COND_NOT_SERVED for others.
    int CodeValue(int code);
    // The remainder sum by m.
    int RemainderSum(int m);
    // The object built from each prepared item, in prepared order (null for other ids): an item
    // is found by its record, so items of one id need not follow each other.
    std::vector<CBaseSubData*> m_byPrepared;
};
