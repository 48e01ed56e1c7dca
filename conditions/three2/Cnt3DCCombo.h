#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include "conditions/three2/SubData.h"

// Custom combination condition: each item (id 1, one per list row) is a CComboSubData of
// patterns of digit states, one state code per position; a ticket hits the item when one
// pattern fits all its positions.
class CCnt3DCCombo : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x1027 };
    enum { CODES = 28 };
    CCnt3DCCombo();
    int Edit() override;

    // The symbol of state code 0-27 ("＊", "奇" ... "冷"), null for another code.
    static const char* CodeText(int code);
    // The patterns of codes as the list shows them: three symbols per pattern, joined by ",".
    static CString PatternText(const std::vector<BYTE>& codes, int perPattern = 3);

    CBaseSubData* CreateSubData() override { return new CComboSubData; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

private:
    // Does the digit at position p hold for code?
    bool Holds(int code, int position, int digit);
    // The three-state answers of every digit at every position as of draw index m_drawCount,
    // asked of the draw data once per run (per checked period) when an item uses them.
    void PrepareValues() override;

    // [class 0-4][position][digit]: 0, 1, 2, or -1 when the draw data has no answer.
    signed char m_states[5][8][10] = {};
    int m_numberCount = 3; // of the draw data, read when the run is prepared
};
