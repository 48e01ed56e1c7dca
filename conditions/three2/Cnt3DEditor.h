#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include "conditions/three2/SubData.h"
#include <vector>

class ICodeData;

// Number-editor condition: the filter window's editor numbers (1, direct or group), user number
// lists (2, one CEditorSubData each) and how often the ticket's number (3) or its digits in any
// order (4) were drawn before.
class CCnt3DEditor : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x101B };
    CCnt3DEditor();
    ~CCnt3DEditor() override;
    int Edit() override;

    // The group form of a number 0-999: its digits sorted ascending.
    static int GroupForm(int number);
    // Flags of every ordering of the flagged numbers' digits added (idempotent).
    static void WidenToGroups(int32_t flags[1000]);

    // No per-draw value: the draw is loaded, the text is empty.
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t direct) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    void BuildItems() override;
    void FreeItems() override;

    std::vector<unsigned> m_directCounts, m_groupCounts;
    std::vector<unsigned> m_directHistory, m_groupHistory;
    ICodeData* m_editorSet = nullptr;
    std::vector<CEditorSubData*> m_listItems;

protected:
    // Check runs: the history counts of the draws before the period under check.
    void PrepareValues() override;

private:
    // Loads the editor numbers of item 1; false when there is no window to read or no set.
    bool LoadEditorSet(const SubCondition* item);

    // Editor numbers as flags per number, read from the set once per run.
    std::vector<BYTE> m_editorFlags;
    std::vector<CEditorSubData*> m_byPrepared;
    // Draws counted into the check run's count tables so far.
    int m_counted = -1;
};
