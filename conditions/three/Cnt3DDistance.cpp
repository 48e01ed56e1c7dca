#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DDistanceDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Item {
    ITEM_HUNDREDS = 1,
    ITEM_TENS = 2,
    ITEM_UNITS = 3,
    ITEM_SUM = 4,
    ITEM_TAIL = 5,
    ITEM_SPAN = 6,
    ITEM_PATTERN = 257,
    ITEM_SORTED = 258,
    ITEM_ANY = 259,
    ITEM_MAX = 513,
    ITEM_MIN = 514,
};

// Items with one distance 0-9 as value and a 10-byte flag map as extra.
bool IsDigitItem(int id) {
    return (id >= ITEM_HUNDREDS && id <= ITEM_UNITS) || id == ITEM_TAIL || id == ITEM_SPAN ||
           id == ITEM_MAX || id == ITEM_MIN;
}

bool HasValue(int id) {
    return IsDigitItem(id) || id == ITEM_SUM || id == ITEM_PATTERN || id == ITEM_SORTED;
}

uint32_t ReadU32(const BYTE* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

int SortedPattern(int a, int b, int c) {
    int d[3] = {a, b, c};
    std::sort(d, d + 3);
    return d[0] * 100 + d[1] * 10 + d[2];
}

int ValueOf(int id, const CCnt3DDistance::Distances& d) {
    switch (id) {
    case ITEM_HUNDREDS:
    case ITEM_TENS:
    case ITEM_UNITS:
        return d.position[id - 1];
    case ITEM_SUM:
        return d.sum;
    case ITEM_TAIL:
        return d.tail;
    case ITEM_SPAN:
        return d.span;
    case ITEM_PATTERN:
        return d.pattern;
    case ITEM_SORTED:
        return d.sorted;
    case ITEM_MAX:
        return d.maximum;
    case ITEM_MIN:
        return d.minimum;
    default:
        return COND_NOT_SERVED;
    }
}

bool AnyHit(const SubCondition* item, const CCnt3DDistance::Distances& d) {
    if (!item->data || item->dataLength < sizeof(DistanceAnyRecord))
        return false;
    DistanceAnyRecord record;
    std::memcpy(&record, item->data, sizeof record);
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        int v = d.position[p];
        if (record.distances[v] != 1)
            continue;
        ++count;
        if (record.sharedOnce)
            record.distances[v] = 0;
    }
    return record.counts[count] == 1;
}

} // namespace

CCnt3DDistance::CCnt3DDistance() : CCnt3DCondition(FCID, "ICnt3DDistance") {}

int CCnt3DDistance::Edit() {
    CCnt3DDistanceDlg dlg;
    dlg.Bind(this, &m_record, m_descriptor, m_analyser, TriSiftApp().m_pubFunc, TriSiftApp().m_input);
    return int(dlg.DoModal());
}

bool CCnt3DDistance::Served(int id) const {
    return HasValue(id) || id == ITEM_ANY;
}

bool CCnt3DDistance::Measure(int previous, Distances* out) {
    IDrawData* data = TriSiftApp().m_drawData;
    // The first draw and an empty history have no draw before them.
    if (!m_analyser || !data || previous < 0)
        return false;
    IDrawRecord* draw = data->GetDraw(previous, DRAW_VIEW_ANALYSIS);
    if (!draw)
        return false;
    BYTE ticket[3];
    std::memcpy(ticket, m_analyser->GetNumbers(), 3);
    int tail = m_analyser->GetAttribute(PARSE_SUMTAIL);
    int span = m_analyser->GetAttribute(PARSE_SPAN);
    const uint8_t* before = draw->GetNumbers();
    m_analyser->SetNumber(before);
    int beforeTail = m_analyser->GetAttribute(PARSE_SUMTAIL);
    int beforeSpan = m_analyser->GetAttribute(PARSE_SPAN);
    for (int p = 0; p < 3; ++p)
        out->position[p] = std::abs(int(ticket[p]) - int(before[p]));
    m_analyser->SetNumber(ticket);
    const int* d = out->position;
    out->sum = d[0] + d[1] + d[2];
    out->tail = std::abs(tail - beforeTail);
    out->span = std::abs(span - beforeSpan);
    out->maximum = std::max({d[0], d[1], d[2]});
    out->minimum = std::min({d[0], d[1], d[2]});
    out->pattern = d[0] * 100 + d[1] * 10 + d[2];
    out->sorted = SortedPattern(d[0], d[1], d[2]);
    return true;
}

bool CCnt3DDistance::MeasurePeriod(int period, Distances* out) {
    if (period == -1) {
        IDrawData* data = TriSiftApp().m_drawData;
        return data && Measure(data->GetDrawCount(DRAW_VIEW_ANALYSIS) - 1, out);
    }
    LoadDraw(period);
    return period > 0 && Measure(period - 1, out);
}

const char* CCnt3DDistance::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!HasValue(id))
        return m_valueText;
    Distances d;
    if (!MeasurePeriod(period, &d))
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else
        std::snprintf(m_valueText, sizeof m_valueText,
                      id == ITEM_PATTERN || id == ITEM_SORTED ? "%03d" : "%d", ValueOf(id, d));
    return m_valueText;
}

int CCnt3DDistance::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!HasValue(id))
        return COND_NOT_SERVED;
    Distances d;
    if (!MeasurePeriod(period, &d))
        return COND_NO_VALUE;
    return ValueOf(id, d);
}

int CCnt3DDistance::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table || !(IsDigitItem(id) || id == ITEM_SUM))
        return 0;
    int rows = id == ITEM_SUM ? 9 * TriNumberCount() + 1 : 10;
    return tri::NumberRows(rows - 1, table);
}

const char* CCnt3DDistance::GetValueNames(ConditionItemCode code) {
    return ConditionItemId(code) == ITEM_SUM ? "0,1,2,3,4,5,6,7,8,9" : nullptr;
}

int CCnt3DDistance::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!HasValue(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int width = id == ITEM_PATTERN || id == ITEM_SORTED ? TriNumberCount() : 0;
    return KeepOrDrop(id, SetSubList(item, values, width) && ParseSub(item));
}

int CCnt3DDistance::TestSub(const SubCondition* item) {
    // No draw before the ticket: every item misses.
    if (!item || m_drawCount <= 0)
        return 0;
    int id = item->id;
    if (!HasValue(id) && id != ITEM_ANY)
        return 0;
    Distances d;
    if (!Measure(m_drawCount - 1, &d))
        return 0;
    if (id == ITEM_ANY)
        return AnyHit(item, d) ? 1 : 0;
    if (id == ITEM_PATTERN || id == ITEM_SORTED) {
        if (id == ITEM_PATTERN)
            return tri::ListHas(item->extra, item->extraLength, 4, d.pattern) ? 1 : 0;
        // The order in which the digits of a listed pattern were typed does not matter.
        if (!item->extra || item->extraLength < 4)
            return 0;
        DWORD count = std::min<DWORD>(ReadU32(item->extra), item->extraLength / 4 - 1);
        for (DWORD i = 1; i <= count; ++i) {
            int listed = int(ReadU32(item->extra + 4 * i));
            if (SortedPattern(listed / 100 % 10, listed / 10 % 10, listed % 10) == d.sorted)
                return 1;
        }
        return 0;
    }
    int v = ValueOf(id, d);
    return tri::ByteSet(item->extra, item->extraLength, v);
}

int CCnt3DDistance::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    int id = ConditionItemId(code);
    if (IsDigitItem(id))
        return ParseFlags(text, 0, 9, extra, error);
    if (id == ITEM_SUM)
        return ParseNumbers(text, 0, 27, extra, error);
    if (id == ITEM_PATTERN || id == ITEM_SORTED)
        return ParseList(ARRANGEMENT, 3, "0123456789", text, 4, extra, error);
    return id == ITEM_ANY ? 0 : -1;
}

CString* CCnt3DDistance::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != ITEM_ANY)
        return CBaseCondition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(DistanceAnyRecord))
        return out;
    DistanceAnyRecord record;
    std::memcpy(&record, item->data, sizeof record);
    *out = CString(record.text, int(strnlen(record.text, sizeof record.text)));
    *out += "(重复数字算";
    *out += record.sharedOnce ? "1" : "多";
    *out += "个)";
    return out;
}
