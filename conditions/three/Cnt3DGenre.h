#pragma once
#include "conditions/three/Cnt3DCondition.h"

// Number-type condition: the type (豹子 .. 杂六, id 1), the transformed type (id 2) and whether
// two digits are consecutive (id 3), all the analyser's classification of the ticket.
class CCnt3DGenre : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1000 };
    CCnt3DGenre();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    bool Served(int id) const override { return id >= 1 && id <= 3; }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override { return Value(id); }

private:
    int Value(int id);
};
