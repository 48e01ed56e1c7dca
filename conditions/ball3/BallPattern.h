#pragma once
#include "conditions/ball1/BallCondition.h"

// The draw-pattern conditions (升平降, 邻孤传, 复隔中, 重斜跳, 热温冷): the draw data classes every
// red ball against the history into states 0, 1, 2; the items are
//   1-3 how many balls are in state 0, 1, 2: typed counts, extra 10 flag bytes
//   4   the group pattern 1-3 (A, B, C): 3-byte map
//   5   the state of each position as decimal digits: typed arrangements, extra u32 count + values
//   6   the counts of states 0, 1, 2 as decimal digits: typed triples, extra as item 5
// The members differ only in the data below.
class CBallPattern : public CBallCondition {
public:
    struct Member {
        WORD fcid;
        const char* interfaceName;
        unsigned kind;          // ThreeStateKind of the draw data's request
        const char* states[3];  // words of states 0, 1, 2
        const char* valueNames; // the three words joined by ","
    };

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    const Member& GetMember() const { return m_member; }

protected:
    explicit CBallPattern(const Member& member);
    // The state of every number at every position for the coming draw, asked once per run.
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    static bool Served(int id) { return id >= 1 && id <= 6; }
    // The draw data's answer for item id: of the numbers in the analyser against the draws before
    // the reference index (period -1), or of a stored draw; -1 when there is none.
    int Query(int id, int period);
    // Item id's value from the prepared states of the numbers; -1 when a state is undetermined.
    int PreparedValue(int id, const BYTE* numbers) const;
    static int Hit(const SubCondition* item, int v);

    const Member& m_member;
    bool m_statesReady = false;
    int m_n = 6;
    signed char m_stateOf[8][100] = {}; // [position][number], -1 undetermined
};
