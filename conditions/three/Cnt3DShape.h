#pragma once
#include "conditions/three/Cnt3DCondition.h"

// Shape condition: the analyser's outlines of the ticket (ids 1, 2), its common difference
// (3), pair, run and half-run forms (257-259) and its oblique runs against the previous draw
// (513-516).
class CCnt3DShape : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x100C };
    CCnt3DShape();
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

    // Map size of an item (0 for an id the class does not serve), n numbers per draw.
    static int MapSize(int id, int n);

protected:
    void PrepareRun() override;
    bool Served(int id) const override { return MapSize(id, 3) > 0; }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override;

private:
    // Value of an item for the number in the analyser; the oblique ids against previous.
    int Value(int id, const BYTE* previous);
    // The numbers of draw index into out; false when there is no such draw.
    bool DrawNumbers(int index, BYTE* out) const;
    static int NeighbourFlags(int id);

    BYTE m_previous[8] = {};
    bool m_hasPrevious = false;
};
