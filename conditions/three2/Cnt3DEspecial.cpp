/*
 * Answers queries about six digit sums of a three-digit number by turning an item id from 1 to 6
 * into an attribute code and reading it from the shared analyser. GetValue and GetValueText load a
 * period's draw first, while GetValueTable and ExtractValues set candidate numbers on the analyser
 * one after another and collect the sums seen. TestSub takes the number the analyser holds at that
 * moment and looks its sum up in the item's flags.
 */
#include "conditions/three2/Cnt3DEspecial.h"
#include "conditions/three2/Cnt3DEspecialDlg.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <vector>

namespace {

// The prime code is followed directly by the composite code; the others step by 2.
const AttributeCode kCodes[6] = {PARSE_SUMODD,   PARSE_SUMEVEN,  PARSE_SUMBIG,
                                 PARSE_SUMSMALL, PARSE_SUMPRIME, PARSE_SUMCOMPOSITE};

} // namespace

CCnt3DEspecial::CCnt3DEspecial() : CCnt3D2Condition(FCID, "ICnt3DEspecial") {}

int CCnt3DEspecial::Edit() {
    CCnt3DEspecialDlg dlg;
    return RunDialog(dlg);
}

AttributeCode CCnt3DEspecial::Code(int id) {
    // Id 1 reads index 0 and id 6 reads index 5. Callers test the zero returned for other ids as
    // "no such item", so an attribute whose code is 0 could not be served.
    return id >= 1 && id <= 6 ? kCodes[id - 1] : AttributeCode(0);
}

const char* CCnt3DEspecial::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const AttributeCode c = Code(ConditionItemId(code));
    if (c && m_analyser)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", m_analyser->GetAttribute(c));
    return m_valueText;
}

int CCnt3DEspecial::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const AttributeCode c = Code(ConditionItemId(code));
    return c && m_analyser ? m_analyser->GetAttribute(c) : COND_NOT_SERVED;
}

int CCnt3DEspecial::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const AttributeCode c = Code(ConditionItemId(code));
    if (!c || !m_analyser || !table)
        return 0;
    // Only the sums some number 000-999 has; the analyser is left holding 999.
    tri::ValueMarks marks(0, 100);
    for (int t = 0; t < 1000; ++t) {
        BYTE digits[3];
        Digits(t, digits);
        m_analyser->SetNumber(digits);
        marks.Mark(m_analyser->GetAttribute(c));
    }
    CDWordArray marked;
    marks.AppendTo(&marked);
    std::vector<int> values;
    for (int i = 0; i < marked.GetSize(); ++i)
        values.push_back(int(marked.GetAt(i)));
    return NumberTable(values.data(), int(values.size()), KEY_TEXT, table);
}

int CCnt3DEspecial::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Code(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    // ParseSub runs only after SetSubList has succeeded, and KeepOrDrop receives the joint result
    // for the item just added.
    return KeepOrDrop(id, SetSubList(item, values, 0) && ParseSub(item));
}

int CCnt3DEspecial::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values,
                                  int, int) {
    if (!values)
        return 0;
    values->RemoveAll();
    const AttributeCode c = Code(ConditionItemId(code));
    if (!c || !flags || !m_analyser)
        return 0;
    tri::ValueMarks marks(0, 100);
    // The index is itself the candidate number, so the cap of 1000 keeps it within three digits
    // even if count is larger.
    for (int i = 0; i < count && i < 1000; ++i) {
        if (flags[i] != 1)
            continue;
        BYTE digits[3];
        Digits(i, digits);
        m_analyser->SetNumber(digits);
        marks.Mark(m_analyser->GetAttribute(c));
    }
    marks.AppendTo(values);
    return 0;
}

int CCnt3DEspecial::TestSub(const SubCondition* item) {
    const AttributeCode c = item ? Code(item->id) : AttributeCode(0);
    if (!c || !m_analyser)
        return 0;
    return tri::ByteSet(item->extra, item->extraLength, m_analyser->GetAttribute(c)) ? 1 : 0;
}

int CCnt3DEspecial::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    if (!Code(ConditionItemId(code)))
        return -1;
    // Three digits of 9 give the largest sum, 9 + 9 + 9 = 27, which sets the upper bound.
    return ParseNumbers(text, 0, 27, extra, error);
}
