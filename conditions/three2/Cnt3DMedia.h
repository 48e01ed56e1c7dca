#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include "conditions/three2/SubData.h"

// Positional compound condition: list items (id 1, one CMediaSubData each) of digit sets per
// position and the accepted counts of positions whose digit is in its set.
class CCnt3DMedia : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x1019 };
    CCnt3DMedia();
    int Edit() override;

    // Positions of ticket t (0-999) whose digit the item allows.
    static int Matches(const MediaBlob& item, int t);
    // "0123/456/789 (2, 3个位置正确)".
    static CString ItemText(const MediaBlob& item);
    // The text of the allowed digits, ascending per position, joined by "/".
    static void WriteText(MediaBlob* item);

    CBaseSubData* CreateSubData() override { return new CMediaSubData; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
};
