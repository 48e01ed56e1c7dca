#pragma once
#include "conditions/three/Cnt3DCondition.h"

class CGallSubData;

// Banker-digit condition: five list kinds of CGallSubData rows (combined input 0x001, single
// digits 0x101, unordered pairs 0x201, arrangements 0x301, positional pairs 0x501) and the five
// sum/span banker maps 0x401-0x405.
class CCnt3DGall : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1001 };
    CCnt3DGall();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t option) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    static bool IsListKind(int id) {
        return id == 0x001 || id == 0x101 || id == 0x201 || id == 0x301 || id == 0x501;
    }
    static bool IsMapKind(int id) { return id >= 0x401 && id <= 0x405; }
    // Position text of a record: "百位|十位|个位" (0x101) or "百十位|十个位|百个位", trailing "|" removed;
    // short forms without "位" for the list columns.
    static CString PositionText(int id, const BYTE positions[3], bool withUnit);
    // The item's record read by its format; false when it is too short.
    static bool ReadRecord(const SubCondition* item, CGallSubData* out);

protected:
    bool Served(int id) const override { return IsListKind(id) || IsMapKind(id); }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override { return Value(id); }

private:
    int Value(int id);
};
