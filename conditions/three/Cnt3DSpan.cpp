/*
 * Serves the span condition for three digits by passing the analyser and items to the static
 * helpers of CCntP5Span and its Judge. Single values are read after LoadDraw. For a run,
 * PrepareRun first prepares m_judge and then tabulates each item's hit for every span, after which
 * TestAllSubs needs only the span of the current number.
 */
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/three/Cnt3DSpanDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <cstdio>

namespace {

// Texts of the class values 1 and 0 of ids 1-3, and of zones 0-2.
const char* const kTwoClass[4][2] = {{}, {"奇", "偶"}, {"大", "小"}, {"质", "合"}};
const char* const kZones[3] = {"小", "中", "大"};

} // namespace

CCnt3DSpan::CCnt3DSpan() : CCnt3DCondition(FCID, "ICnt3DSpan") {}

// Reads whatever number the analyser holds, so a caller that wants a certain draw has to call
// LoadDraw first.
int CCnt3DSpan::Value(int id) {
    if (!m_analyser)
        return COND_NO_VALUE;
    return CCntP5Span::ValueOf(m_analyser, id);
}

int CCnt3DSpan::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    return Served(id) ? Value(id) : COND_NOT_SERVED;
}

const char* CCnt3DSpan::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    LoadDraw(period);
    int v = Value(id);
    if (id <= 3) {
        // The words are stored with value 1 first, so the index is reversed: value 1 picks entry
        // 0.
        if (v == 0 || v == 1)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kTwoClass[id][v ? 0 : 1]);
    } else if (id == 4) {
        if (v >= 0 && v <= 2)
            std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    } else if (id == 5) {
        if (v >= 0 && v <= 2)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kZones[v]);
    } else {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    }
    return m_valueText;
}

int CCnt3DSpan::GetValueTable(ConditionItemCode code, ValueItem** table) {
    return table ? CCntP5Span::GetValueTableOf(code, table) : 0;
}

const char* CCnt3DSpan::GetValueNames(ConditionItemCode code) {
    return tri::ClassValueNames(ConditionItemId(code));
}

// The shared helper fills the item on this object, and KeepOrDrop gets its result.
int CCnt3DSpan::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    return KeepOrDrop(id, CCntP5Span::SetSubValuesOf(this, code, values, keep));
}

void CCnt3DSpan::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = id <= 3 ? 2 : id <= 5 ? 3 : 10;
}

// Outside a prepared run the static test is used, because m_judge has not been set up for the
// current items.
int CCnt3DSpan::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !m_runPrepared)
        return CCntP5Span::TestSubOf(m_analyser, item);
    return m_judge.Hit(m_analyser, item, m_analyser->GetAttribute(PARSE_SPAN));
}

void CCnt3DSpan::PrepareRun() {
    // The judge must be prepared first, since the callback below calls Hit for each span from 0 to
    // 9.
    m_judge.Prepare(m_analyser);
    TabulateItems(&m_bySpan, kSpans, [&](const SubCondition* item, int span) {
        return m_judge.Hit(m_analyser, item, span) != 0;
    });
}

// The span of three decimal digits lies in 0-9 and directly selects the column of m_bySpan.
// Without an analyser the result is -1.
int CCnt3DSpan::TestAllSubs() {
    return m_analyser ? JudgeByValue(m_bySpan, kSpans, m_analyser->GetAttribute(PARSE_SPAN)) : -1;
}

int CCnt3DSpan::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    // The class items have no typed text and return 0; item 6 parses its digits into flags for 0
    // to 9.
    return id <= 5 ? 0 : ParseFlags(text, 0, 9, extra, error);
}

int CCnt3DSpan::Edit() {
    CCnt3DSpanDlg dlg;
    return RunDialog(dlg);
}
