#pragma once
#include "conditions/three/TriTables.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/BaseListCondition.h"

class CBaseConditionDlg;

// What the condition classes of TriSift2 share on top of the framework: their key, the settings
// dialog run on the condition's own record, the typed-text parsers and the clean-up of a refused
// pick. Classes without item objects leave the list part unused (no list id is prepared). Every
// class depends only on the ticket's digits and on values fixed for the run, so a filter run judges
// the 1,000 tickets once when it is prepared; list item objects are built before that, in
// PrepareRun.
class CCnt3D2Condition : public CBaseListCondition {
public:
    int PrepareFilter(int reserved = 0) override { return CBaseCondition::PrepareFilter(reserved); }
    int PrepareCheck(int useTolerance, int enabledOnly) override {
        return CBaseCondition::PrepareCheck(useTolerance, enabledOnly);
    }
    void FreeItems() override {
        CBaseListCondition::FreeItems();
        m_itemsBuilt = false;
    }

    // How a numeric value table fills the key field: its first character, the whole text (as the
    // short name), or nothing.
    enum KeyForm { KEY_FIRST, KEY_TEXT, KEY_NONE };
    // Rows named "%d" for the values, in order; the count (0 when nothing can be allocated).
    static int NumberTable(const int* values, int count, KeyForm key, ValueItem** table);
    static int RangeTable(int first, int last, KeyForm key, ValueItem** table);

    // Ticket digits of a number 0-999, hundreds first.
    static void Digits(int number, BYTE out[3]) {
        out[0] = BYTE(number / 100);
        out[1] = BYTE(number / 10 % 10);
        out[2] = BYTE(number % 10);
    }

protected:
    CCnt3D2Condition(WORD fcid, const char* interfaceName);

    // The list item objects (once per run), then the class's own run-fixed values.
    void PrepareRun() override;
    virtual void PrepareValues() {}
    int TicketDigits() const override { return 3; }

    // Runs the class's settings dialog modally on the condition's own record: its result.
    int RunDialog(CBaseConditionDlg& dlg);
    // Removes the item of id after a refused pick; returns ok.
    int KeepOrDrop(int id, int ok);
    int ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error);
    int ParseList(tri::ListKind kind, int width, const char* alphabet, const char* text, BYTE** extra,
                  CString* error);

private:
    bool m_itemsBuilt = false;
};
