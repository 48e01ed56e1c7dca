#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include <vector>

// 1D condition: eight single digits derived from the ticket's digits (page = sub id / 256), each
// filtered by seven kinds (sub id mod 256): parity, big/small, prime/composite, remainder by 3,
// big/middle/small (maps), the distance to the same derived digit of the last draw and the
// digit itself (typed digits, extra = 10 flags).
class CCnt3D1D : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x101E };
    enum { PAGES = 8, KINDS = 7 };
    CCnt3D1D();
    int Edit() override;

    // The analyser code of page 0-7's derived digit.
    static AttributeCode PageCode(int page);
    static bool Served(int id) { return id % 256 >= 1 && id % 256 <= KINDS && id / 256 < PAGES; }

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

private:
    // The value of kind 1-5 or 7 for the number in the analyser.
    int KindValue(int page, int kind);
    // The derived digit of page for draw index, the analyser left holding what it held; -1 when
    // there is no such draw.
    int DrawDigit(int index, int page);
    // The derived digits of the draw before the tested ones (draw m_drawCount - 1).
    void PrepareValues() override;

    int m_previous[PAGES] = {};
    bool m_hasPrevious = false;
};
