#pragma once
#include "conditions/three/Cnt3DCondition.h"

// The two omission conditions, one design: the omissions of the three digits (group selection,
// CCnt3DGSkip, or single selection, CCnt3DSSkip) as the draw data counts them, their last
// digits with the class, distance and value kinds, two arrangements of the last digits, a count
// of chosen last digits (0x403), and the sum of the omissions and its last digit.
class CCnt3DSkip : public CCnt3DCondition {
public:
    // Item 0x403: the chosen last digits, the accepted counts and the row's choices.
    struct AnyTailRecord {
        BYTE digits[10];
        BYTE counts[4];
        BYTE zero[6];
        char text[32];
        DWORD enabled, keep, inTolerance, once;
    };
    static_assert(sizeof(AnyTailRecord) == 68, "AnyTailRecord is 68 bytes");

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The 39 served ids.
    static bool IsItem(int id);
    // Kind 1-7 of a tail or 合值 item (0x101-0x307, 0x601-0x607), else 0.
    static int KindOf(int id);

protected:
    CCnt3DSkip(WORD fcid, const char* interfaceName, unsigned omissionKind);
    void PrepareRun() override;
    bool Served(int id) const override { return IsItem(id); }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override;

private:
    // The omissions of one value set: o1, o2, o3, the sum s and its last digit h, and the
    // previous draw's last digits of the same five (0 without a previous draw).
    struct Omissions {
        int o[5] = {};
        int previous[5] = {};
    };
    // Draw form of draw index (false when out of the view), or number form of numbers.
    bool DrawForm(int index, int out[5]) const;
    void NumberForm(const BYTE* numbers, int out[5]) const;
    void PreviousOf(int index, Omissions* set) const;
    // The value set of period -1 for the number in the analyser (ticket) or the checked draw.
    void CurrentSet(Omissions* set) const;
    int Value(int id, const Omissions& set) const;
    int ListedSorted(const SubCondition* item, int sortedTails) const;

    unsigned m_kind;
    // Run-fixed: the number-form omission of each digit by position (tickets), the checked
    // draw's set (draw checks), the previous draw's last digits and the class tables.
    int m_byDigit[3][10] = {};
    Omissions m_fixed;
    int m_reference[5] = {};
    bool m_hasReference = false;
};

class CCnt3DGSkip : public CCnt3DSkip {
public:
    enum : WORD { FCID = 0x100D };
    CCnt3DGSkip() : CCnt3DSkip(FCID, "ICnt3DGSkip", 16) {}
};

class CCnt3DSSkip : public CCnt3DSkip {
public:
    enum : WORD { FCID = 0x100E };
    CCnt3DSSkip() : CCnt3DSkip(FCID, "ICnt3DSSkip", 1) {}
};
