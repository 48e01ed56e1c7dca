#pragma once
#include "conditions/single/SZCondition.h"

// The seven items on one value v of the number (the number itself, its tail, digit sum or digit
// span): parity, big/small, prime/composite, remainder by 3, big/middle/small, the distance to v
// of the previous draw (the number's amplitude) and v itself. The classes differ only in code,
// key, dialog and value ranges; the number condition's typed items take numbers 0-N, the others
// digits.
class CCntSZValue : public CSZCondition {
public:
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    // firstValue/lastValue and firstDistance/lastDistance: the value tables of items 7 and 6.
    CCntSZValue(WORD fcid, const char* interfaceName, AttributeCode code, int firstValue, int lastValue,
                int lastDistance);
    // The number condition: values 1-N ("%02d"), amplitudes 0 to N - 1, typed numbers 0-N.
    CCntSZValue(WORD fcid, const char* interfaceName);
    void PrepareValues() override;
    int Hit(const SubCondition* item, int n) const override;

private:
    static Form FormOf(int id) { return id <= 3 ? TWO_CLASS : id == 4 ? ROUTE : id == 5 ? ZONE : TYPED; }
    // Value of id for the number the analyser holds; previous is the draw the distance is
    // taken to (-1: none).
    int Value(int id, int previous);

    AttributeCode m_code;
    int m_firstValue, m_lastValue, m_lastDistance;
    bool m_numbers = false;
    // Fixed for the run: the classes of every number and v of the previous draw (-1: none).
    Classes m_table[100] = {};
    int m_previousValue = -1;
};

class CCntSZCode : public CCntSZValue {
public:
    enum : WORD { FCID = 0x4000 };
    CCntSZCode();
    int Edit() override;
};

class CCntSZTail : public CCntSZValue {
public:
    enum : WORD { FCID = 0x4001 };
    CCntSZTail();
    int Edit() override;
};

class CCntSZSum : public CCntSZValue {
public:
    enum : WORD { FCID = 0x4002 };
    CCntSZSum();
    int Edit() override;
};

class CCntSZSpan : public CCntSZValue {
public:
    enum : WORD { FCID = 0x4003 };
    CCntSZSpan();
    int Edit() override;
};
