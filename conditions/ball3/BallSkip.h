#pragma once
#include "conditions/ball1/BallCondition.h"

// The omission conditions (组选遗漏, 单选遗漏): the draw data gives the omission value of the ball
// at every position, their sum and the tail sum. Items of position k (1-8): id (k - 1) * 256 + m,
// m = 1 parity, 2 big/small, 3 prime, 4 route, 5 big/middle/small of the value's last digit, 6 the
// distance of that digit to the previous draw's, 7 the digit, 8 the value; 0x801-0x803 parity,
// route and value of the sum; 0x901-0x907 as rows 1-7 on the tail sum's last digit.
class CBallSkip : public CBallCondition {
public:
    struct Member {
        WORD fcid;
        const char* interfaceName;
        unsigned attributeClass; // 16 group selection, 1 single selection
    };

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    explicit CBallSkip(const Member& member);
    // The omission value of every number at every position for the coming draw, and the
    // previous draw's values, asked once per run.
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    // The row an id names: 1-8 of a position, 0x801-0x803 (rows 1, 4, 8 on the sum), 0x901-0x907
    // (rows 1-7 on the tail sum); 0 for an id not served. The draw data's param into *param.
    int RowOf(int id, int* param) const;
    // The draw data's answer for param: of the numbers in the analyser (period -1) or of a draw.
    int Ask(int param, int period);
    // The previous draw's answer for param, before index x (0 when x < 1).
    int Previous(int param, int x);
    // The row's value from the answer a and the previous answer.
    static int RowValue(int row, bool sumRow, int a, int previous);
    static int Hit(const SubCondition* item, int row, bool sumRow, int a, int previous);

    const Member& m_member;
    int m_n = 6;
    bool m_ready = false;
    int m_omitOf[8][100] = {}; // [position][number], -1 undetermined
    int m_previous[11] = {};   // the previous draw's answers by param
};
