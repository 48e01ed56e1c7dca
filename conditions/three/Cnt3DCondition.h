#pragma once
#include "toolkit/condition/BaseCondition.h"

class CBaseConditionDlg;

// What every condition class of the module shares on top of the framework: its identity, the
// parsers, the extraction loop over the numbers 000-999 and the clean-up of a refused pick.
class CCnt3DCondition : public CBaseCondition {
public:
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;

protected:
    CCnt3DCondition(WORD fcid, const char* interfaceName);
    // Every item of the module judges the ticket's three digits against what PrepareRun
    // computed, so the filter paths judge from a table of the 1000 tickets.
    int TicketDigits() const override { return 3; }

    // The served ids and the values ExtractValues marks for one of them: first..first+count-1.
    virtual bool Served(int id) const = 0;
    virtual void ValueRange(int id, int* first, int* count) const = 0;
    // Value of the served item for the number in the analyser; ExtractValues stops at once,
    // with nothing listed, on kStopExtraction.
    virtual int ExtractedValue(int id) = 0;
    static constexpr int kStopExtraction = -1000000;

    // Picks of the six-item layout of the three-state and three-class conditions: counts
    // (ids 1-3) and group triples (id 6) as lists, shapes 1-3 (id 4) as a map with byte 0 for
    // shape 1, single arrangements (id 5) widened to the number count; then parsed.
    int SetSixItemValues(int id, CUIntArray* values, BOOL keep);
    // Runs the class's settings dialog modally on the condition's own record: 1 stored, 2 not.
    int RunDialog(CBaseConditionDlg& dlg);
    // Removes the item of id after a refused pick; returns ok.
    int KeepOrDrop(int id, int ok);
    // The typed-text parsers of the module: digit flags into a byte per flag, or a list of
    // values (ListExtra of size bytes). Extra length, or -1 with the message in error.
    int ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error);
    // Numbers min..max and ranges into a byte per number 0-99; as ParseFlags.
    int ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error);
    enum ListKind { ARRANGEMENT = 1, COUNT_ARRANGEMENT = 2 };
    int ParseList(ListKind kind, int width, const char* alphabet, const char* text, int size, BYTE** extra,
                  CString* error);
};
