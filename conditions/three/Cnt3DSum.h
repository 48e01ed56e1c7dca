#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include "conditions/three/SumZonePage.h"
#include <vector>

// Sum-zone item data (items 4-9: 3 to 8 zones): SumZoneRecord.

// Sum condition (FCID 0x1007): the sum of the digits (items 1-10) and the sum tail (257-262).
class CCnt3DSum : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1007 };
    CCnt3DSum();

    // The settings dialog on the condition's own record: 1 stored, 2 cancelled.
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    // The sum of the draw before the ticket and each item's hit by the ticket's sum.
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override;
    void ValueRange(int id, int* first, int* count) const override;
    // The amplitude against the last kept draw; none at all without one.
    int ExtractedValue(int id) override;

private:
    // The item's value for the number in the analyser; the amplitude against draw previous
    // (-1 when there is none). COND_NOT_SERVED for ids the class does not serve.
    int ValueOf(int id, int previous);
    // Sum of draw index, -1 when there is no such draw; the analyser is left as it was.
    int SumOfDraw(int index);
    // The item's value for a number of that sum, the amplitude against beforeSum (-1 none):
    // the classes of the sum asked as plain values, which class as the sum does.
    int ValueForSum(int id, int sum, int beforeSum);
    static int Hit(const SubCondition* item, int v);

    int m_beforeIndex = -2; // the draw m_beforeSum was read of during a run
    int m_beforeSum = -1;
    static constexpr int kSums = 64;
    std::vector<BYTE> m_bySum; // [prepared item][sum]
};
