#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <vector>

// The conditions that class every digit of a ticket (N positions, 2 to 7) and judge the counts
// and the arrangements of the classes.
//   two classes (奇偶, 大小, 质合; class 1 is odd, big or prime):
//     1 count of class 1: typed counts, extra 10 flag bytes
//     2 the classes by position as decimal digits: typed patterns, extra u32 count + u32 values
//     3 (奇偶 only) 奇偶连: 4-byte map [-1, 0, 1, 2], no extra
//   three classes (大中小 by zone, 012路 by remainder):
//     1-3 count of one class: typed counts, extra N+1 (大中小) or 10 (012路) flag bytes
//     4 单选排列: the classes by position as decimal digits; 5 组选排列: the three counts as
//       a three-digit number; both typed, extra u32 count + u32 values
class CCntP5DigitClass : public CBaseCondition {
public:
    enum Kind { PARITY, BIG_SMALL, PRIME, ZONE3, MOD3 };
    struct Member {
        WORD fcid;
        const char* interfaceName;
        Kind kind;
        const char* words[3];     // two classes: class 1, class 0; three classes: class 0, 1, 2
        const char* arrangeNames; // GetValueNames of the arrangement item
        int countClass[3];        // three classes: the class counted by items 1-3
    };
    explicit CCntP5DigitClass(const Member& member);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // Key letter of value-table row index from first: printable ASCII, else a blank.
    static char KeyOf(int first, int index);

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    bool ThreeWay() const { return m_member.kind == ZONE3 || m_member.kind == MOD3; }
    bool Served(int id) const;
    bool IsArrangement(int id) const { return id == (ThreeWay() ? 4 : 2); }
    // Class of the digit at position p (1-based) of the number in the analyser.
    int ClassAt(int p);
    int Count(int c);
    int Pattern();
    // Value of a served item for the number in the analyser.
    int Value(int id);
    int Hit(const SubCondition* item, int value, int n) const;

    const Member& m_member;
    // Prepared for a run: the class of each digit, and each item's hit by the index of the
    // ticket's value (a count, the arrangement in base 2 or 3, the group value, 奇偶连 + 1).
    bool m_classesReady = false;
    int m_n = 0;
    BYTE m_classOf[10] = {};
    int m_domain = 0;
    std::vector<BYTE> m_byIndex;
};
