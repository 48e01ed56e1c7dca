#pragma once
#include "conditions/three/Cnt3DCondition.h"

// The value-only combination conditions: a number's class counts over its digits (group,
// CCnt3DGroCom) or its classes position by position (single, CCnt3DSinCom), items 1-4. They
// chart and query values; their items take no data and never match.
class CCnt3DCombination : public CCnt3DCondition {
public:
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) override { return 0; }
    int ExtractValues(ConditionItemCode, const BYTE*, int, CDWordArray*, int, int) override { return 0xFFFF; }
    int TestSub(const SubCondition*) override { return 0; }
    int ParseSubText(ConditionItemCode, const char*, BYTE** extra, CString*) override;
    int Edit() override;

protected:
    CCnt3DCombination(WORD fcid, const char* interfaceName, bool single);
    bool Served(int id) const override { return id >= 1 && id <= 4; }
    void ValueRange(int, int* first, int* count) const override { *first = *count = 0; }
    int ExtractedValue(int) override { return kStopExtraction; }

private:
    int Value(int id);
    bool m_single;
};

class CCnt3DGroCom : public CCnt3DCombination {
public:
    enum : WORD { FCID = 0x1025 };
    CCnt3DGroCom() : CCnt3DCombination(FCID, "ICnt3DGroCom", false) {}
};

class CCnt3DSinCom : public CCnt3DCombination {
public:
    enum : WORD { FCID = 0x1024 };
    CCnt3DSinCom() : CCnt3DCombination(FCID, "ICnt3DSinCom", true) {}
};
