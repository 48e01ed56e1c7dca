#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <vector>

// The conditions that class every position of a number into states 0, 1, 2 against the draws
// before it (升平降, 重斜跳, 复隔中, 邻孤传, 热温冷). The draw data answers the classes; the
// members differ only in its relation kind and the state names. Items:
//   1-3 positions in state 0, 1, 2: typed counts 0..N, extra 10 flag bytes
//   4   the state of each position as decimal digits (position 1 first): typed patterns
//   5   the counts of states 0, 1, 2 as hundreds, tens, units: typed triples
//   (4 and 5: extra u32 count + u32 values)
class CCntP5ThreeState : public CBaseCondition {
public:
    struct Member {
        WORD fcid;
        const char* interfaceName;
        unsigned kind;         // relation kind of the draw data's query
        const char* states[3]; // names of states 0, 1, 2
        const char* valueNames;
    };
    explicit CCntP5ThreeState(const Member& member);

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // State of digit value d (0-9) for the coming draw, -1 when the draw data has none (the
    // dialogs' class-digit boxes).
    int DigitState(int digit) const;
    const Member& GetMember() const { return m_member; }

protected:
    // Every position's state of every digit for the run's draw count, and each item's hit by
    // state pattern; a ticket is then one pass over its digits.
    void PrepareRun() override;
    int TestAllSubs() override;
    // Up to five positions: a ticket's verdict is a table look-up, the table made from the
    // verdict of each state pattern.
    int TicketDigits() const override { return m_statesReady && m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    static bool Served(int id) { return id >= 1 && id <= 5; }
    // The draw data's answer for item id of the number in the analyser (as the draw after the
    // kept draw count), or of stored draw period (loaded into the analyser first).
    int Query(int id, int period);
    // The pattern index (states read in base 3, position 1 first) of the number in the
    // analyser from the prepared states; m_patterns when a state is undetermined, -1 when the
    // states are not prepared for it.
    int PatternIndex() const;
    int ValueOfPattern(int id, int pattern) const;
    static int Hit(const SubCondition* item, int v);

    const Member& m_member;
    bool m_statesReady = false;
    int m_n = 5;
    int m_patterns = 243;              // 3^N
    signed char m_stateOf[8][10] = {}; // [position][digit], -1 undetermined
    std::vector<BYTE> m_byPattern;     // [prepared item][pattern index], m_patterns + 1 values
};

// The five members; each runs its own settings dialog.
class CCntP5Spj : public CCntP5ThreeState {
public:
    enum : WORD { FCID = 0x2009 };
    CCntP5Spj();
    int Edit() override;
};
class CCntP5Lgc : public CCntP5ThreeState {
public:
    enum : WORD { FCID = 0x200D };
    CCntP5Lgc();
    int Edit() override;
};
class CCntP5Fgz : public CCntP5ThreeState {
public:
    enum : WORD { FCID = 0x200E };
    CCntP5Fgz();
    int Edit() override;
};
class CCntP5Cxt : public CCntP5ThreeState {
public:
    enum : WORD { FCID = 0x200F };
    CCntP5Cxt();
    int Edit() override;
};
class CCntP5Rwl : public CCntP5ThreeState {
public:
    enum : WORD { FCID = 0x2010 };
    CCntP5Rwl();
    int Edit() override;
};
