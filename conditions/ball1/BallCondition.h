#pragma once
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/BaseListCondition.h"
#include "toolkit/condition/ConditionModule.h"

class CBaseConditionDlg;

// What the condition classes of the ball modules share on top of the framework: their key, the
// bounds of the play-type view, the dialog run, the typed-text parsers, the previous draw of a
// run and the position classes of every number. Classes without item objects leave the list part
// unused (their prepare operations are the plain ones).
class CBallCondition : public CBaseListCondition {
public:
    int PrepareFilter(int reserved = 0) override { return CBaseCondition::PrepareFilter(reserved); }
    int PrepareCheck(int useTolerance, int enabledOnly) override {
        return CBaseCondition::PrepareCheck(useTolerance, enabledOnly);
    }

    // Numbers per ticket, the lowest and highest number and the family of a view, from the
    // application object's draw data (6, 1, 33 and the ball family while none is bound).
    static int NumberCount(int view = 0);
    static int MinNumber(int view = 0);
    static int MaxNumber(int view = 0);
    static int Family(int view = 0);

    // The position classes of a number (the analyser's rules for a position code).
    enum ClassKind { PARITY, BIGSMALL, PRIME, MOD3, ZONE3, CLASS_KINDS };

protected:
    CBallCondition(WORD fcid, const char* moduleName, const char* interfaceName);

    // Runs the class's settings dialog modally on the condition's own record.
    int RunDialog(CBaseConditionDlg& dlg);

    // Typed lists: digit flags min..max (10 bytes), number flags min..max (100 bytes), or a list of
    // arrangements (tri::ARRANGEMENT) or count arrangements (tri::COUNT_ARRANGEMENT) of width
    // figures over alphabet as a u32 count and u32 values. The extra's length, or -1 with the
    // parser's message in error.
    int ParseDigits(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseList(int kind, int width, const char* alphabet, const char* text, BYTE** extra, CString* error);
    // Numbers and ranges min..max in the order typed (ParseNumberList): a count and the values,
    // each of size bytes.
    int ParseValues(const char* text, int min, int max, int size, BYTE** extra, CString* error);

    // The item a pick goes into (AddSubCondition with keep), or null when there is nothing to
    // store: an empty pick drops the item of that id.
    SubCondition* PickItem(int id, CUIntArray* values, BOOL keep);
    // The pick's answer; a refused item is dropped rather than left enabled without data.
    int FinishPick(SubCondition* item, int ok);

    // Numbers of draw index of view 0 (null when there is none).
    static const BYTE* DrawNumbers(int index);
    // The draw before period (the last draw for -1); null for period 0 or when there is none.
    static const BYTE* PreviousDraw(int period);
    // The draw before the run's reference index into m_previous (m_havePrevious); for PrepareRun.
    void KeepPreviousDraw();
    // Reads code of the given numbers in the analyser and puts the number held back.
    int AttributeOf(const BYTE* numbers, AttributeCode code);
    // The position classes of every number 0..99 into m_class, from the analyser's zones.
    void BuildClassTables();
    // The class of number v by the tables (0 outside them).
    int ClassOf(ClassKind kind, int v) const { return v >= 0 && v < 100 ? m_class[kind][v] : 0; }

    BYTE m_previous[16] = {};
    bool m_havePrevious = false;
    BYTE m_class[CLASS_KINDS][100] = {};
};

// The value of a comparison with the previous draw when the period has none.
constexpr int kBallNoPrevious = 900000000;
