#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include <vector>

// By-position condition (FCID 0x1003): eleven attributes of the digit in each of the three
// positions. Item id = position * 256 + attribute (positions 0-2, attributes 1-11).
class CCnt3DBit : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x1003 };
    CCnt3DBit();

    // The settings dialog on the condition's own record: 1 stored, 2 cancelled.
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    // The three-state classes of every digit at every position for the coming draw.
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override;
    void ValueRange(int id, int* first, int* count) const override;
    // Three-state classes with the ticket query; an undetermined one marks nothing.
    int ExtractedValue(int id) override { return ValueOf(id, -1); }

private:
    // The attribute's value for the number in the analyser (period -1, a ticket) or for a
    // stored draw already loaded; three-state answers are 0-2, or -1 when undetermined.
    int ValueOf(int id, int period);

    bool m_statesReady = false;
    int m_stateOf[5][3][10] = {}; // [attribute - 升平降][position][digit], -1 undetermined
    // [prepared item][digit at the item's position]: the item's hit.
    std::vector<BYTE> m_byDigit;
};
