#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include <vector>

// The three-state conditions (重斜跳, 复隔中, 邻孤传, 热温冷, 升平降): the draw data classes each
// digit against the history into states 0, 1, 2; the items are
//   1-3 how many digits are in state 0, 1, 2: typed counts, extra 10 flag bytes
//   4   the group shape 1-3 (A, B, C): 3-byte map
//   5   the state of each position as decimal digits: typed patterns, extra i32 count + values
//   6   the counts of states 0, 1, 2 as decimal digits: typed triples, extra as item 5
// The members differ only in the data below.
class CCnt3DThreeState : public CCnt3DCondition {
public:
    struct Member {
        WORD fcid;
        const char* interfaceName;
        unsigned kind;           // ThreeStateKind of the draw data's query
        const char* states[3];   // names of states 0, 1, 2
        const char* valueNames;  // the three names joined by ","
        bool noValueAtFirstDraw; // 升平降: draw 0 has no earlier draw to compare with
    };
    explicit CCnt3DThreeState(const Member& member);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // State of digit d (0-9) for the next draw, -1 when undetermined (the dialog's state boxes).
    int DigitState(int digit);
    const Member& GetMember() const { return m_member; }

protected:
    // The state of every digit at every position for the coming draw, and each item's hit by
    // value; the check path asks the draw data per draw instead.
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override { return id >= 1 && id <= 6; }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override;

private:
    // The draw data's answer for item id: of the number in the analyser (period -1, classed as
    // the draw after the kept draw count) or of a stored draw (loaded into the analyser first).
    int Query(int id, int period);
    // Item id's value from the prepared states of the number in the analyser; -2 when a digit
    // is outside them.
    int PreparedValue(int id) const;
    // The states of the number's positions as one index s0 * 9 + s1 * 3 + s2, kUndetermined
    // when one is, -2 when a digit is outside the prepared states.
    int TripleIndex() const;
    // Item id's value for a triple index: what the draw data answers for those states.
    static int ValueOfTriple(int id, int triple);
    static int Hit(const SubCondition* item, int v);

    const Member& m_member;
    bool m_statesReady = false;
    int m_stateOf[3][10] = {}; // [position][digit], -1 undetermined
    static constexpr int kUndetermined = 27, kTriples = 28;
    std::vector<BYTE> m_byTriple; // [prepared item][triple index]
};
