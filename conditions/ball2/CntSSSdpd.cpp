/*
 * Measures a ticket by two distances: id 1 is its dispersion, id 2 its greatest distance from the
 * previous draw. GetValue and GetValueText load a past period's draw for display, whereas TestSub
 * judges the numbers currently in the analyser against the byte set that ParseSubText built.
 * PrepareRun comes before testing because id 2 needs the kept previous draw.
 */
#include "conditions/ball2/CntSSSdpd.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>

CCntSSSdpd::CCntSSSdpd() : CBall2Condition(FCID, "ICntSSSdpd") {}

void CCntSSSdpd::PrepareRun() {
    KeepPreviousDraw();
}

int CCntSSSdpd::GetValue(ConditionItemCode code, int period) {
    // The draw is loaded before the analyser is asked, since both values are computed from it.
    LoadDraw(period);
    const int id = ConditionItemId(code);
    if ((id != 1 && id != 2) || !m_analyser)
        return COND_NOT_SERVED;
    if (id == 1)
        return m_analyser->GetAttribute(PARSE_DISPERSION);
    const BYTE* previous = PreviousDraw(period);
    return previous ? m_analyser->GetMaxDistance(previous) : kBall2NoPrevious;
}

const char* CCntSSSdpd::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (id != 1 && id != 2)
        return m_valueText;
    const int v = GetValue(code, period);
    // A period with no draw before it shows a dash. The text lives in a member buffer that the
    // next call may overwrite.
    if (v == kBall2NoPrevious)
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else if (v != COND_NOT_SERVED)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

// The top is the highest ball less the count drawn. With 33 balls and six drawn it is 27: the
// ticket 28 to 33 lies 27 away from ball 1.
int CCntSSSdpd::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (id == 1)
        return Ball2NumberRows(0, MaxNumber(0) - NumberCount(1), table);
    if (id == 2)
        return Ball2NumberRows(0, MaxNumber(1) - NumberCount(1), table);
    return 0;
}

const char* CCntSSSdpd::GetValueNames(ConditionItemCode code) {
    const int id = ConditionItemId(code);
    return id == 1 || id == 2 ? "0,1,2,3,4,5,6,7,8,9" : nullptr;
}

int CCntSSSdpd::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if ((id != 1 && id != 2) || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    return item && SetSubList(item, values, 0) ? ParseSub(item) : 0;
}

int CCntSSSdpd::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    if (item->id == 1)
        return tri::ByteSet(item->extra, item->extraLength, m_analyser->GetAttribute(PARSE_DISPERSION)) ? 1
                                                                                                        : 0;
    // Without a previous draw, id 2 cannot be met and the result is 0.
    if (item->id == 2 && m_havePrevious)
        return tri::ByteSet(item->extra, item->extraLength, m_analyser->GetMaxDistance(m_previous)) ? 1 : 0;
    return 0;
}

int CCntSSSdpd::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (id != 1 && id != 2)
        return -1;
    // Both ids accept the same typed range, from 0 to the highest ball less the count drawn.
    return ParseNumbers(text, 0, MaxNumber(1) - NumberCount(1), extra, error);
}
