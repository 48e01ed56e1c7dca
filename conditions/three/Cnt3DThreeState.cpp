#include "conditions/three/Cnt3DThreeState.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <string>

namespace {

// Query codes of items 1-6.
const unsigned kItemQuery[7] = {0, 0xFFFF0010, 0xFFFF0011, 0xFFFF0012, 0xFFFF1000, 0xFFFF0200, 0xFFFF0100};
const unsigned kNumbersGiven = 0x80000000;

} // namespace

CCnt3DThreeState::CCnt3DThreeState(const Member& member)
    : CCnt3DCondition(member.fcid, member.interfaceName), m_member(member) {}

int CCnt3DThreeState::Query(int id, int period) {
    IDrawData* data = TriSiftApp().m_drawData;
    if (!data)
        return -1;
    if (period == -1) {
        if (!m_analyser)
            return -1;
        return data->GetAttributeSkip(m_member.kind | kNumbersGiven, kItemQuery[id], m_drawCount,
                                      m_analyser->GetNumbers());
    }
    LoadDraw(period);
    return data->GetAttributeSkip(m_member.kind, kItemQuery[id], period, nullptr);
}

int CCnt3DThreeState::DigitState(int digit) {
    IDrawData* data = TriSiftApp().m_drawData;
    if (!data)
        return -1;
    return data->GetAttributeSkip(m_member.kind, unsigned(digit), data->GetDrawCount(DRAW_VIEW_ANALYSIS),
                                  nullptr);
}

const char* CCnt3DThreeState::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return m_valueText;
    int v = Query(id, period);
    if (v < 0) {
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    } else if (id <= 3) {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    } else if (id == 4) {
        std::snprintf(m_valueText, sizeof m_valueText, "%c", char(v + 64));
    } else if (id == 6) {
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    } else {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", v);
        std::string text;
        for (const char* p = digits; *p; ++p)
            if (*p >= '0' && *p <= '2')
                text += m_member.states[*p - '0'];
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
    }
    return m_valueText;
}

int CCnt3DThreeState::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!Served(id)) {
        LoadDraw(period);
        return COND_NOT_SERVED;
    }
    if (m_member.noValueAtFirstDraw && period == 0) {
        LoadDraw(period);
        return COND_NO_VALUE;
    }
    int v = Query(id, period);
    return v < 0 ? COND_NO_VALUE : v;
}

int CCnt3DThreeState::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    int n = TriNumberCount();
    switch (ConditionItemId(code)) {
    case 1:
    case 2:
    case 3:
        return tri::NumberRows(n, table);
    case 4: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        tri::SetRow(&rows[0], 1, "A");
        tri::SetRow(&rows[1], 2, "B");
        tri::SetRow(&rows[2], 3, "C");
        *table = rows;
        return 3;
    }
    case 5:
        return tri::Base3Rows(n, m_member.states, table);
    case 6:
        return tri::TripleRows(n, true, table);
    default:
        return 0;
    }
}

const char* CCnt3DThreeState::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case 4:
        return "A,B,C";
    case 5:
        return m_member.valueNames;
    case 6:
        return "0,1,2,3";
    default:
        return nullptr;
    }
}

int CCnt3DThreeState::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    return SetSixItemValues(ConditionItemId(code), values, keep);
}

void CCnt3DThreeState::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = id <= 4 ? 10 : id == 5 ? 300 : 400;
}

int CCnt3DThreeState::ExtractedValue(int id) {
    int v = Query(id, -1);
    return v < 0 ? kStopExtraction : v;
}

int CCnt3DThreeState::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id))
        return 0;
    int v = Query(item->id, -1);
    if (item->id <= 3)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    if (item->id == 4)
        return v >= 1 && tri::ByteSet(item->data, item->dataLength, v - 1) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
}

int CCnt3DThreeState::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (id == 4)
        return 0;
    if (!Served(id))
        return -1;
    if (id <= 3)
        return ParseFlags(text, 0, 3, extra, error);
    if (id == 5)
        return ParseList(ARRANGEMENT, 3, "012", text, 4, extra, error);
    return ParseList(COUNT_ARRANGEMENT, 3, "0123", text, 4, extra, error);
}
