#pragma once
#include "conditions/ball1/BallCondition.h"
#include "conditions/ball1/BallTables.h"
#include "platform/Wnd.h"

class CBaseConditionDlg;

// The ball conditions' base with BallSift2's module name; Edit answers 1 accepted, 2 otherwise.
class CBall2Condition : public CBallCondition {
protected:
    CBall2Condition(WORD fcid, const char* interfaceName)
        : CBallCondition(fcid, "BallSift2.dll", interfaceName) {}

    int RunDialog(CBaseConditionDlg& dlg) { return CBallCondition::RunDialog(dlg) == IDOK ? 1 : 2; }
    int ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error) {
        return ParseDigits(text, min, max, extra, error);
    }
};

constexpr int kBall2NoPrevious = kBallNoPrevious;

// Numeric value-table rows, as every ball module makes them.
inline void Ball2NumberRow(ValueItem* row, int value) {
    ball::NumberRow(row, value);
}
inline int Ball2NumberRows(int first, int last, ValueItem** table) {
    return ball::NumberRows(first, last, table);
}
