#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <vector>

// Per-position condition (按位) of the digit lotteries: eleven tests of the digit at each position.
// Item id = (page << 8) | item, page 0-7 = position 1-8; items 1 奇偶, 2 大小, 3 质合 (2-byte maps,
// class 1 first), 4 012路 (3-byte map), 5 大中小 ([大, 中, 小]), 9 包含数字 (typed, 10 flag
// bytes), 10 升平降, 11 邻孤传, 12 复隔中, 13 重斜跳, 14 热温冷 (3-byte maps by class).
class CCntP5Bit : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2003 };
    CCntP5Bit();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // Is id (page << 8 | item) one this class serves?
    static bool Served(int id);
    static bool IsHistory(int item) { return item >= 10 && item <= 14; }

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    // Value of item id for the number in the analyser (period -1: a ticket before draw
    // m_drawCount; else the draw period loaded); history classes -1 when undetermined.
    int ValueOf(int id, int period);
    static int Hit(const SubCondition* item, int value);

    bool m_statesReady = false;
    int m_n = 0;
    int8_t m_stateOf[5][8][10] = {}; // [history item - 10][position][digit], -1 undetermined
    std::vector<BYTE> m_byDigit;     // [prepared item][digit at its position]
};
