/*
 * Filters tickets by the analyser's AC attribute through a single item with id 1. The values -1 to
 * 1 are stored one higher, as map bytes 0 to 2, so SetSubValues and TestSub must apply the same
 * shift. The display methods load a draw first, TestSub judges the number already in the analyser,
 * and ExtractValues feeds in numbers of its own.
 */
#include "conditions/three2/Cnt3DAc.h"
#include "conditions/three2/Cnt3DAcDlg.h"
#include "interfaces/IParse.h"
#include <cstdio>

CCnt3DAc::CCnt3DAc() : CCnt3D2Condition(FCID, "ICnt3DAc") {}

int CCnt3DAc::Edit() {
    CCnt3DAcDlg dlg;
    return RunDialog(dlg);
}

const char* CCnt3DAc::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    if (ConditionItemId(code) == 1 && m_analyser)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", m_analyser->GetAttribute(PARSE_AC));
    return m_valueText;
}

int CCnt3DAc::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    if (ConditionItemId(code) != 1 || !m_analyser)
        return COND_NOT_SERVED;
    return m_analyser->GetAttribute(PARSE_AC);
}

int CCnt3DAc::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (ConditionItemId(code) != 1 || !table)
        return 0;
    // The short name and the key both hold the value's text (-1 too).
    return RangeTable(-1, 1, KEY_TEXT, table);
}

int CCnt3DAc::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    // The item has already been added here, so a wrong id has to be taken out again.
    if (id != 1)
        return KeepOrDrop(id, 0);
    // The values come as unsigned words: -1 is read back as a signed value.
    CUIntArray bytes;
    // An unsigned 0xFFFFFFFF becomes -1 and then byte 0; 1 becomes byte 2. A null list leaves no
    // bytes to set.
    for (int i = 0; values && i < values->GetSize(); ++i)
        bytes.Add(UINT(int(values->GetAt(i)) + 1));
    return KeepOrDrop(id, SetSubMap(item, &bytes, 3, 0, FALSE) && ParseSub(item));
}

int CCnt3DAc::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int,
                            int) {
    if (!values || ConditionItemId(code) != 1 || !flags || !m_analyser)
        return 0;
    tri::ValueMarks marks(-10, 20);
    // The index is the ticket itself: 47 is the digits 0, 4, 7, whose differences 4, 3 and 7 are
    // all distinct, so its AC value is 3 - 2 = 1. The analyser is left holding the last flagged
    // ticket.
    for (int i = 0; i < count && i < 1000; ++i) {
        if (flags[i] != 1)
            continue;
        BYTE digits[3];
        Digits(i, digits);
        m_analyser->SetNumber(digits);
        marks.Mark(m_analyser->GetAttribute(PARSE_AC));
    }
    marks.AppendTo(values);
    return 0;
}

int CCnt3DAc::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    // Ticket 555 has only the difference 0, so its value is 1 - 2 = -1 and byte 0 is tested.
    return tri::ByteSet(item->data, item->dataLength, m_analyser->GetAttribute(PARSE_AC) + 1) ? 1 : 0;
}

int CCnt3DAc::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    // Returns 0 for the served item because its map needs no extra data, and -1 for other ids.
    return ConditionItemId(code) == 1 ? 0 : -1;
}
