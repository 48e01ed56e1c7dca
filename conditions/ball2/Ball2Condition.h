#pragma once
#include "conditions/ball1/BallCondition.h"
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallTables.h"
#include "platform/Wnd.h"

class CBaseConditionDlg;

// A ball condition base (plain or list) with BallSift2's module name; Edit answers 1 accepted, 2
// otherwise.
template <class Base> class CBall2ConditionOf : public Base {
protected:
    // more: what the base takes after the interface name.
    template <class... More>
    CBall2ConditionOf(WORD fcid, const char* interfaceName, More... more)
        : Base(fcid, "BallSift2.dll", interfaceName, more...) {}

    int RunDialog(CBaseConditionDlg& dlg) { return Base::RunDialog(dlg) == IDOK ? 1 : 2; }
    int ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error) {
        return this->ParseDigits(text, min, max, extra, error);
    }
};
using CBall2Condition = CBall2ConditionOf<CBallCondition>;
// The list conditions whose sub-condition ids 1..ids each hold rows.
using CBall2ListCondition = CBall2ConditionOf<CBallListCondition>;

constexpr int kBall2NoPrevious = kBallNoPrevious;

// Numeric value-table rows, as every ball module makes them.
inline void Ball2NumberRow(ValueItem* row, int value) {
    ball::NumberRow(row, value);
}
inline int Ball2NumberRows(int first, int last, ValueItem** table) {
    return ball::NumberRows(first, last, table);
}
