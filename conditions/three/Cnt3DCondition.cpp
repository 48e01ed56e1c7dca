#include "conditions/three/Cnt3DCondition.h"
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
        BYTE digits[3] = {BYTE(i / 100), BYTE(i / 10 % 10), BYTE(i % 10)};
        m_analyser->SetNumber(digits);
        int v = ExtractedValue(id);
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
    return KeepOrDrop(id, made && ParseSub(item));
}

int CCnt3DCondition::RunDialog(CBaseConditionDlg& dlg) {
    dlg.m_pRecord = &m_record;
    dlg.m_pDescriptor = m_descriptor;
    dlg.m_pAnalyser = m_analyser;
    dlg.m_pPubFunc = TriSiftApp().m_pubFunc;
    dlg.m_pInput = TriSiftApp().m_input;
    dlg.m_pCondition = this;
    return int(dlg.DoModal());
}

int CCnt3DCondition::KeepOrDrop(int id, int ok) {
    if (ok)
        return 1;
    // No unusable item is left behind.
    for (int i = 0; i < m_record.header.subCount; ++i)
        if (m_record.items[i].id == id) {
            RemoveSubCondition(i);
            break;
        }
    return 0;
}

namespace {

IZovPubFunc* ParsersOrMessage(CString* error) {
    IZovPubFunc* parsers = TriSiftApp().m_pubFunc;
    if (!parsers)
        *error = kNoParserMessage;
    return parsers;
}

} // namespace

int CCnt3DCondition::ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error) {
    CString message;
    CString* err = error ? error : &message;
    IZovPubFunc* parsers = ParsersOrMessage(err);
    CString typed(text ? text : "");
    CUIntArray flags;
    if (!parsers || !parsers->ParseDigitFlags(&typed, &flags, min, max, err))
        return -1;
    return tri::FlagsExtra(flags, extra);
}

int CCnt3DCondition::ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error) {
    CString message;
    CString* err = error ? error : &message;
    IZovPubFunc* parsers = ParsersOrMessage(err);
    CString typed(text ? text : "");
    CUIntArray flags;
    if (!parsers || !parsers->ParseNumberFlags(&typed, &flags, min, max, err))
        return -1;
    return tri::FlagsExtra(flags, extra);
}

int CCnt3DCondition::ParseList(ListKind kind, int width, const char* alphabet, const char* text, int size,
                               BYTE** extra, CString* error) {
    CString message;
    CString* err = error ? error : &message;
    IZovPubFunc* parsers = ParsersOrMessage(err);
    if (!parsers)
        return -1;
    CString typed(text ? text : "");
    typed.Replace("\r\n", ",");
    CString letters(alphabet);
    CUIntArray list;
    BOOL ok = kind == ARRANGEMENT ? parsers->ParseArrangementList(width, &letters, &typed, &list, err)
                                  : parsers->ParseCountArrangement(width, &letters, &typed, &list, err);
    return ok ? tri::ListExtra(list, size, extra) : -1;
}
