/*
 * Measures how far a number lies from the draw before it, by position, sum tail and span, and
 * judges items on those distances. ReadBefore captures the earlier draw, MeasureAgainst compares
 * the analyser's number with it, and Hit judges an item on the result. For a run, PrepareRun
 * tabulates Hit's verdicts and TestAllSubs looks them up, while TestSub calls Hit directly, so
 * both paths follow the same rules. m_beforeFor holds the draw count m_before was read for and
 * guards its reuse.
 */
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

// Three compare-and-swap steps put the digits in ascending order: 3, 0, 2 becomes 0, 2, 3 and
// returns 23. A leading zero is lost in the integer, so text output has to pad it.
int SortedPattern(int a, int b, int c) {
    if (a > b)
        std::swap(a, b);
    if (b > c)
        std::swap(b, c);
    if (a > b)
        std::swap(a, b);
    return a * 100 + b * 10 + c;
}

int ValueOf(int id, const CCnt3DDistance::Distances& d) {
    switch (id) {
    case ITEM_HUNDREDS:
    case ITEM_TENS:
    case ITEM_UNITS:
        // Relies on the three position items having the ids 1 to 3.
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
    // Works on a local copy, because the loop may clear flags that the stored item must keep.
    std::memcpy(&record, item->data, sizeof record);
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        int v = d.position[p];
        if (record.distances[v] != 1)
            continue;
        ++count;
        // Clearing the flag makes a repeated distance count once. With distances 2, 2, 5 and only
        // 2 marked, the count is 1 with sharedOnce and 2 without.
        if (record.sharedOnce)
            record.distances[v] = 0;
    }
    // The count runs from 0 to 3, so a record can also accept a number with no marked distance.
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

void CCnt3DDistance::ReadBefore(int index, Before* out) {
    *out = Before{};
    IDrawData* data = TriSiftApp().m_drawData;
    // The first draw and an empty history have no draw before them.
    if (!m_analyser || !data || index < 0)
        return;
    IDrawRecord* draw = data->GetDraw(index, DRAW_VIEW_ANALYSIS);
    if (!draw)
        return;
    // The analyser holds one number at a time. The ticket is copied out, the earlier draw is
    // loaded to read its tail and span, and the ticket is then put back, since callers go on to
    // measure it.
    BYTE ticket[8] = {};
    std::memcpy(ticket, m_analyser->GetNumbers(), 3);
    const uint8_t* before = draw->GetNumbers();
    std::memcpy(out->digits, before, 3);
    m_analyser->SetNumber(before);
    out->tail = m_analyser->GetAttribute(PARSE_SUMTAIL);
    out->span = m_analyser->GetAttribute(PARSE_SPAN);
    m_analyser->SetNumber(ticket);
    out->valid = true;
}

// Expects the number to be measured in the analyser already. For 381 against 905 the position
// distances are 6, 8, 4, so the sum is 18, the maximum 8, the minimum 4, the pattern 684 and the
// sorted pattern 468.
bool CCnt3DDistance::MeasureAgainst(const Before& before, Distances* out) {
    if (!before.valid || !m_analyser)
        return false;
    const BYTE* ticket = m_analyser->GetNumbers();
    for (int p = 0; p < 3; ++p)
        out->position[p] = std::abs(int(ticket[p]) - int(before.digits[p]));
    const int* d = out->position;
    out->sum = d[0] + d[1] + d[2];
    out->tail = std::abs(m_analyser->GetAttribute(PARSE_SUMTAIL) - before.tail);
    out->span = std::abs(m_analyser->GetAttribute(PARSE_SPAN) - before.span);
    out->maximum = std::max({d[0], d[1], d[2]});
    out->minimum = std::min({d[0], d[1], d[2]});
    out->pattern = d[0] * 100 + d[1] * 10 + d[2];
    out->sorted = SortedPattern(d[0], d[1], d[2]);
    return true;
}

bool CCnt3DDistance::Measure(int previous, Distances* out) {
    Before before;
    ReadBefore(previous, &before);
    return MeasureAgainst(before, out);
}

// The result indexes the values array in TestAllSubs, which has kNone elements; kNone itself must
// therefore never be used as an index there.
BYTE CCnt3DDistance::QuantityOf(int id) {
    static const struct {
        int id;
        BYTE quantity;
    } kQuantities[] = {{ITEM_HUNDREDS, kPos1}, {ITEM_TENS, kPos2},      {ITEM_UNITS, kPos3},  {ITEM_SUM, kSum},
                       {ITEM_TAIL, kTail},     {ITEM_SPAN, kSpan},      {ITEM_MAX, kMax},     {ITEM_MIN, kMin},
                       {ITEM_PATTERN, kPattern}, {ITEM_ANY, kPattern}, {ITEM_SORTED, kSorted}};
    for (const auto& q : kQuantities)
        if (q.id == id)
            return q.quantity;
    return kNone;
}

void CCnt3DDistance::PrepareRun() {
    ReadBefore(m_drawCount - 1, &m_before);
    m_beforeFor = m_drawCount;
    // Every item reads one quantity; 任意距离 the positions, as the pattern.
    m_quantity.clear();
    // Entry i belongs to m_prepared[i]; TestAllSubs depends on this shared order and refuses to
    // judge when the sizes differ.
    for (const Prepared& p : m_prepared)
        m_quantity.push_back(QuantityOf(p.item->id));
    m_asksSorted = false;
    for (BYTE q : m_quantity)
        m_asksSorted |= q == kMax || q == kMin || q == kSorted;
    // Asks Hit for the verdict on a bare value. Every single-value field gets v, because Hit reads
    // only the one that the item's id selects.
    auto judge = [](const SubCondition* item, int v) {
        Distances d{};
        d.sum = d.tail = d.span = d.maximum = d.minimum = d.pattern = d.sorted = v;
        // This item needs three separate distances, so v is taken as a packed pattern: 684 becomes
        // 6, 8, 4.
        if (item->id == ITEM_ANY)
            d.position[0] = v / 100, d.position[1] = v / 10 % 10, d.position[2] = v % 10;
        else
            d.position[0] = d.position[1] = d.position[2] = v;
        return Hit(item, d) != 0;
    };
    TabulateItems(&m_bySmall, kSmall, judge);
    TabulateItems(&m_byPattern, kPatterns, judge);
}

// Returns -1 without judging unless the earlier draw is valid, was read for the current draw
// count, and the quantities match the prepared items.
int CCnt3DDistance::TestAllSubs() {
    const size_t n = m_quantity.size();
    if (m_drawCount <= 0 || m_beforeFor != m_drawCount || n != m_prepared.size() || !m_before.valid ||
        !m_analyser || !m_numbers)
        return -1;
    // The position distances first; the tail and span distances only when an item asks.
    const BYTE* ticket = m_numbers;
    int values[kNone];
    for (int p = 0; p < 3; ++p)
        values[kPos1 + p] = std::abs(int(ticket[p]) - int(m_before.digits[p]));
    const int* d = values;
    values[kSum] = d[0] + d[1] + d[2];
    values[kPattern] = d[0] * 100 + d[1] * 10 + d[2];
    values[kTail] = values[kSpan] = 0;
    // Without this branch the three sorted quantities stay unset. That holds only because
    // PrepareRun sets m_asksSorted as soon as one item reads any of them.
    if (m_asksSorted) {
        values[kMax] = std::max({d[0], d[1], d[2]});
        values[kMin] = std::min({d[0], d[1], d[2]});
        values[kSorted] = SortedPattern(d[0], d[1], d[2]);
    }
    // These flags limit the analyser to one read of each attribute per ticket, however many items
    // use it.
    bool tailRead = false, spanRead = false;
    return JudgeEach([&](size_t i) -> int {
        const BYTE q = m_quantity[i];
        if (q == kNone)
            return 0;
        if (q == kTail && !tailRead) {
            values[kTail] = std::abs(m_analyser->GetAttribute(PARSE_SUMTAIL) - m_before.tail);
            tailRead = true;
        } else if (q == kSpan && !spanRead) {
            values[kSpan] = std::abs(m_analyser->GetAttribute(PARSE_SPAN) - m_before.span);
            spanRead = true;
        }
        const int v = values[q];
        // Each item owns a block of kPatterns entries, so item i's verdict for value v sits at i *
        // kPatterns + v. The small table is laid out the same way with kSmall.
        if (q >= kPattern)
            return v < kPatterns ? m_byPattern[i * kPatterns + size_t(v)] : 0;
        if (v < kSmall)
            return m_bySmall[i * kSmall + size_t(v)];
        // Values beyond the small table have no stored verdict, so the ticket is measured in full
        // and judged by Hit.
        Distances all;
        return MeasureAgainst(m_before, &all) ? Hit(m_prepared[i].item, all) : 0;
    });
}

bool CCnt3DDistance::MeasurePeriod(int period, Distances* out) {
    // The ticket during a run: against the draw read when the run was prepared.
    if (period == -1 && m_runPrepared && m_beforeFor >= 0) {
        IDrawData* data = TriSiftApp().m_drawData;
        // The stored draw is used only while the history still has the length it was read for;
        // otherwise the last draw is read afresh below.
        if (data && m_beforeFor == data->GetDrawCount(DRAW_VIEW_ANALYSIS))
            return MeasureAgainst(m_before, out);
    }
    if (period == -1) {
        IDrawData* data = TriSiftApp().m_drawData;
        return data && Measure(data->GetDrawCount(DRAW_VIEW_ANALYSIS) - 1, out);
    }
    // The period's own draw must be in the analyser before Measure runs, as that is the number
    // compared with the draw at period - 1. Period 0 has no predecessor and yields no value.
    LoadDraw(period);
    return period > 0 && Measure(period - 1, out);
}

// An id without a value returns the buffer as it stands, so text from an earlier call may still be
// in it.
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
    // Each position differs by at most 9, so three digits give sums from 0 to 27, which is 28
    // rows.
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
    // Only pattern picks are given a width, because their entries are digit strings in which
    // leading zeros count; the other picks are plain numbers.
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
    // Outside a prepared run the draw before is read first.
    if (!m_runPrepared || m_beforeFor != m_drawCount) {
        ReadBefore(m_drawCount - 1, &m_before);
        m_beforeFor = m_drawCount;
    }
    Distances d;
    if (!MeasureAgainst(m_before, &d))
        return 0;
    return Hit(item, d);
}

// Uses nothing but its arguments, which lets PrepareRun call it with made-up distances. A new item
// must read only fields that the judge there fills, or the tables will differ from direct tests.
int CCnt3DDistance::Hit(const SubCondition* item, const Distances& d) {
    int id = item->id;
    if (id == ITEM_ANY)
        return AnyHit(item, d) ? 1 : 0;
    if (id == ITEM_PATTERN || id == ITEM_SORTED) {
        if (id == ITEM_PATTERN)
            return tri::ListHas(item->extra, item->extraLength, 4, d.pattern) ? 1 : 0;
        // The order in which the digits of a listed pattern were typed does not matter.
        if (!item->extra || item->extraLength < 4)
            return 0;
        // The extra starts with a four-byte count, low byte first, followed by four-byte entries.
        // The count is capped by what the buffer can hold: 12 bytes allow 12 / 4 - 1 = 2 entries.
        DWORD count = std::min<DWORD>(ReadU32(item->extra), item->extraLength / 4 - 1);
        for (DWORD i = 1; i <= count; ++i) {
            int listed = int(ReadU32(item->extra + 4 * i));
            // Both sides are compared in sorted form, so a listed 302 matches the distances 2, 3,
            // 0, as each becomes 23.
            if (SortedPattern(listed / 100 % 10, listed / 10 % 10, listed % 10) == d.sorted)
                return 1;
        }
        return 0;
    }
    if (!HasValue(id))
        return 0;
    // The extra holds one flag per value, with the distance itself as the index.
    return tri::ByteSet(item->extra, item->extraLength, ValueOf(id, d)) ? 1 : 0;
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
    // ITEM_ANY succeeds with no extra, since AnyHit takes its settings from the item's data; an
    // unserved id is refused with -1.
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
