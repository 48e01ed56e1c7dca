#pragma once
#include "conditions/three/TriTables.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/BaseListCondition.h"

class CBaseConditionDlg;

// What the condition classes of TriSift2 share on top of the framework: their key, the settings
// dialog run on the condition's own record, the typed-text parsers and the clean-up of a refused
// pick. Classes without item objects leave the list part unused (no list id is prepared).
class CCnt3D2Condition : public CBaseListCondition {
public:
    // Ticket digits of a number 0-999, hundreds first.
    static void Digits(int number, BYTE out[3]) {
        out[0] = BYTE(number / 100);
        out[1] = BYTE(number / 10 % 10);
        out[2] = BYTE(number % 10);
    }

protected:
    CCnt3D2Condition(WORD fcid, const char* interfaceName);

    // Runs the class's settings dialog modally on the condition's own record: its result.
    int RunDialog(CBaseConditionDlg& dlg);
    // Removes the item of id after a refused pick; returns ok.
    int KeepOrDrop(int id, int ok);
    int ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseList(tri::ListKind kind, int width, const char* alphabet, const char* text, BYTE** extra,
                  CString* error);
};
