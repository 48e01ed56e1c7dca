/*
 * Reports the gaps between a draw's digits and tests them against stored lists of accepted values.
 * The value getters load the draw first and then call Value, which maps an item id to an analyser
 * attribute. SetSubValues and ParseSubText build the flag list that TestSub later looks up by that
 * same value.
 */
#include "conditions/three2/Cnt3DSpace.h"
#include "conditions/three2/Cnt3DSpaceDlg.h"
#include "interfaces/IParse.h"
#include <cstdio>

CCnt3DSpace::CCnt3DSpace() : CCnt3D2Condition(FCID, "ICnt3DSpace") {}

int CCnt3DSpace::Edit() {
    CCnt3DSpaceDlg dlg;
    return RunDialog(dlg);
}

// Ids run parallel to consecutive attribute codes: 3 reads PARSE_SPACING + 2, 258 reads
// PARSE_GROUPSPACING + 1. Id 7 has no attribute of its own and is the last digit of item 1, so 14
// gives 4.
int CCnt3DSpace::Value(int id) {
    if (!Served(id) || !m_analyser)
        return COND_NOT_SERVED;
    if (id == 7)
        return m_analyser->GetAttribute(PARSE_SPACING) % 10;
    if (id <= 6)
        return m_analyser->GetAttribute(AttributeCode(PARSE_SPACING + unsigned(id - 1)));
    return m_analyser->GetAttribute(AttributeCode(PARSE_GROUPSPACING + unsigned(id - 257)));
}

const char* CCnt3DSpace::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int v = Value(ConditionItemId(code));
    if (v != COND_NOT_SERVED)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CCnt3DSpace::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return Value(ConditionItemId(code));
}

int CCnt3DSpace::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !table)
        return 0;
    const int first = id == 1 || id == 257 ? 3 : 0;
    const int last = id == 1 || id == 4 ? 18 : 9;
    return RangeTable(first, last, KEY_TEXT, table);
}

int CCnt3DSpace::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    // ParseSub runs only once the list has been set; KeepOrDrop gets the combined result.
    return KeepOrDrop(id, SetSubList(item, values, 0) && ParseSub(item));
}

// Unlike GetValue this loads no draw, so the caller must have loaded the one to test.
int CCnt3DSpace::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id))
        return 0;
    return tri::ByteSet(item->extra, item->extraLength, Value(item->id)) ? 1 : 0;
}

int CCnt3DSpace::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (id == 1 || id == 4 || id == 260)
        return ParseNumbers(text, 0, 18, extra, error);
    return ParseFlags(text, id == 257 ? 3 : 0, 9, extra, error);
}
