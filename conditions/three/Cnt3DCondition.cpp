/*
 * Carries the work shared by the module's condition classes: marking the values that flagged
 * numbers take, turning picks into items, running the dialog and forwarding text to the parsers.
 * Derived classes steer the extraction through Served, ValueRange and ExtractedValue.
 */
#include "conditions/three/Cnt3DCondition.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/condition/BaseConditionDlg.h"

CCnt3DCondition::CCnt3DCondition(WORD fcid, const char* interfaceName) {
    TriSiftApp();
    m_FCID = fcid;
    m_format = 1;
    m_key = ComponentKey::Make("TriSift.dll", interfaceName);
}

int CCnt3DCondition::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values,
                                   int, int) {
    if (!values)
        return 0;
    values->RemoveAll();
    int id = ConditionItemId(code);
    if (!Served(id) || !flags || !m_analyser)
        return 0;
    int first = 0, range = 0;
    ValueRange(id, &first, &range);
    tri::ValueMarks marks(first, range);
    for (int i = 0; i < count && i < 1000; ++i) {
        if (flags[i] != 1)
            continue;
        // The index is the number itself, so 407 becomes 4, 0, 7. SetNumber replaces what the
        // analyser held and nothing here puts it back.
        BYTE digits[3] = {BYTE(i / 100), BYTE(i / 10 % 10), BYTE(i % 10)};
        m_analyser->SetNumber(digits);
        int v = ExtractedValue(id);
        // The list was emptied above and marks are appended only after the loop, so stopping here
        // leaves it empty.
        if (v == kStopExtraction)
            return 0;
        marks.Mark(v);
    }
    marks.AppendTo(values);
    return 0;
}

int CCnt3DCondition::SetSixItemValues(int id, CUIntArray* values, BOOL keep) {
    if (id < 1 || id > 6)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    if (id <= 3)
        made = SetSubList(item, values, 0);
    else if (id == 4)
        made = SetSubMap(item, values, 3, -1, FALSE);
    else
        made = SetSubList(item, values, id == 5 ? TriNumberCount() : 3);
    // The item is already in the record when it is filled, so a failed fill or parse has to take
    // it out again. Parsing is skipped when the fill failed.
    return KeepOrDrop(id, made && ParseSub(item));
}

int CCnt3DCondition::RunDialog(CBaseConditionDlg& dlg) {
    return tri::RunConditionDialog(dlg, this, &m_record, m_descriptor, m_analyser, TriSiftApp().m_pubFunc,
                                   TriSiftApp().m_input);
}

int CCnt3DCondition::KeepOrDrop(int id, int ok) {
    if (ok)
        return 1;
    // No unusable item is left behind.
    RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

int CCnt3DCondition::ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseFlagsExtra(TriSiftApp().m_pubFunc, kNoParserMessage, text, min, max, extra, error);
}

int CCnt3DCondition::ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseNumbersExtra(TriSiftApp().m_pubFunc, kNoParserMessage, text, min, max, extra, error);
}

int CCnt3DCondition::ParseList(ListKind kind, int width, const char* alphabet, const char* text, int size,
                               BYTE** extra, CString* error) {
    // The cast relies on both ListKind enums using the same numbers, so they must be changed
    // together.
    return tri::ParseListExtra(TriSiftApp().m_pubFunc, kNoParserMessage, tri::ListKind(kind), width, alphabet,
                               text, size, extra, error);
}
