#pragma once
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/BaseCondition.h"
#include <vector>

class CBaseConditionDlg;

// What the single-number conditions share on top of the framework: key and type, the dialog
// run, the class tables of the number and its value tables, the typed-list parsers and the
// previous-draw value. The number under test is the analyser's one number (0-99); classes of it
// are read from the analyser once per run into tables indexed by that number, so a ticket test
// is a few look-ups.
class CSZCondition : public CBaseCondition {
public:
    // The item forms and their hit rules.
    enum Form { TWO_CLASS = 1, ROUTE, ZONE, TYPED };

    // Classes and value of one number for one attribute code.
    struct Classes {
        signed char parity, bigSmall, prime, mod3, zone;
        int value;
    };

    // Does a class item of that form with data hit class value cls? (byte == 1, within the data)
    static int MapHit(const SubCondition* item, Form form, int cls);
    // Is byte index of the item's extra 1?
    static int ExtraHit(const SubCondition* item, int index);

    // The framework's ticket test: the prepared items' hits for the number, from the table of
    // every number 0-99 that PrepareRun made.
    int TestAllSubs() override;
    int TestSub(const SubCondition* item) override;

protected:
    CSZCondition(WORD fcid, const char* interfaceName);

    // The class's run-fixed values, then the hit table of the prepared items.
    void PrepareRun() final;
    virtual void PrepareValues() = 0;
    // Does number n (0-99) hit the item, by the values PrepareValues left? Only reads.
    virtual int Hit(const SubCondition* item, int n) const = 0;

    int RunDialog(CBaseConditionDlg& dlg);
    // Removes the item of id after a refused pick; returns ok.
    int KeepOrDrop(int id, int ok);

    // Typed lists into a map of size bytes (byte v = 1 when listed): digits min..max
    // (ParseDigitFlags) or numbers min..max (ParseNumberFlags). The map's size, or -1 with the
    // parser's message in error.
    int ParseDigitMap(const char* text, int min, int max, int size, BYTE** extra, CString* error);
    int ParseNumberMap(const char* text, int min, int max, int size, BYTE** extra, CString* error);
    // A value list: 32-bit count and the 32-bit values as listed (ParseNumberList min..max).
    int ParseValueList(const char* text, int min, int max, BYTE** extra, CString* error);

    // Picked values into an item of that form (maps as the forms store them, typed items as a
    // "%d" list), then parsed; 0 when refused (the item is then removed).
    int SetPicked(int id, Form form, CUIntArray* values, BOOL keep);

    // Classes of the number the analyser holds for code.
    Classes ReadClasses(AttributeCode code);
    // Classes of a plain value (omission values): the analyser classifies the value itself.
    Classes ValueClasses(int value);
    // Classes of every number 0-99 for code, read by loading each into the analyser; it holds
    // its number again afterwards.
    void FillTable(AttributeCode code, Classes table[100]);
    // The one number the analyser holds, -1 when none.
    int HeldNumber() const;
    // Loads draw index of view 0 into the analyser; false when there is no such draw.
    bool LoadIndex(int index);
    // Loads one number into the analyser.
    void LoadNumber(int n);
    // The value of code of draw index, read through the analyser, which holds the number it held
    // before afterwards; false when there is no such draw.
    bool ValueOfDraw(int index, AttributeCode code, int* value);
    // The draw count of view 0, 0 without draw data.
    static int DrawCount();

    // Texts of the classes: "奇"/"偶", "大"/"小", "质"/"合", zones "小"/"中"/"大"; writes
    // nothing for a class out of range.
    void ClassText(Form form, int kind, int cls);
    void NumberText(int value);

    // Value tables: the two-class tables of kind 1 parity, 2 big/small, 3 prime; zones; numeric
    // first..last written with format.
    static int TwoClassTable(int kind, ValueItem** table);
    static int ZoneTable(ValueItem** table);
    static int NumberTable(int first, int last, const char* format, ValueItem** table);

private:
    std::vector<BYTE> m_hits;
};
