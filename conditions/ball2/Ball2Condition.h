#pragma once
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/BaseListCondition.h"
#include "toolkit/condition/ConditionModule.h"

class CBaseConditionDlg;

// What the condition classes of BallSift2 share on top of the framework: their key, the draw-data
// bounds and the typed-text parsers. Classes without item objects leave the list part unused.
class CBall2Condition : public CBaseListCondition {
public:
    int PrepareFilter(int reserved = 0) override { return CBaseCondition::PrepareFilter(reserved); }
    int PrepareCheck(int useTolerance, int enabledOnly) override {
        return CBaseCondition::PrepareCheck(useTolerance, enabledOnly);
    }

    // Numbers per ticket and the highest number of a view (6 and 33 while no data is bound).
    static int NumberCount(int view = 0);
    static int MaxNumber(int view = 0);

protected:
    CBall2Condition(WORD fcid, const char* interfaceName);

    // Runs the settings dialog modally on the condition's record: 1 accepted, 2 otherwise.
    int RunDialog(CBaseConditionDlg& dlg);
    int ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error);
    // Numbers of draw index of view 0 (null when there is none).
    static const BYTE* DrawNumbers(int index);
    // The draw before period (the last draw for -1); null for period 0 or when there is none.
    static const BYTE* PreviousDraw(int period);
    // The draw before the run's reference index into m_previous (m_havePrevious); for PrepareRun.
    void KeepPreviousDraw();
    // Reads code of the given numbers in the analyser and puts the number held back.
    int AttributeOf(const BYTE* numbers, AttributeCode code);

    BYTE m_previous[16] = {};
    bool m_havePrevious = false;
};

// The value of a comparison with the previous draw when the period has none.
constexpr int kBall2NoPrevious = 900000000;

// One numeric row of a value table: named "%d", the text as its short name and its key.
void Ball2NumberRow(ValueItem* row, int value);
// Rows first..last; the count.
int Ball2NumberRows(int first, int last, ValueItem** table);
