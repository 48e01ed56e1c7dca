/*
 * Judges a ticket by the gaps between neighbouring balls, including the wrap gap from the last
 * ball round to the first. Read turns a set of numbers into a Reading, and Hit checks one item
 * against it, taking the previous draw's gaps for amplitudes. Items 1 and 262 keep their settings
 * in record objects made by NewObject, while 257 to 261 use a typed list of values. Ids 2 to 9
 * exist only as values to look at: picking from them creates an item of id 1. PrepareRun must
 * precede TestAllSubs, whereas TestSub also works outside a run.
 */
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/ball1/BallText.h"
#include "conditions/ball1/CntSSSpaceDlg.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Another record type compares unequal. The enabled flag is left out, so rows that differ only in
// it count as the same.
int CSpaceItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CSpaceItemData*>(other);
    if (!o)
        return 0;
    const SpaceItem &a = m_item, &b = o->m_item;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.position == b.position && a.kind == b.kind &&
                   std::memcmp(a.flags, b.flags, 64) == 0
               ? 1
               : 0;
}

int CSpaceAnyItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CSpaceAnyItemData*>(other);
    if (!o)
        return 0;
    const SpaceAnyItem &a = m_item, &b = o->m_item;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.countOnce == b.countOnce &&
                   std::memcmp(a.gaps, b.gaps, 64) == 0 && std::memcmp(a.counts, b.counts, 64) == 0
               ? 1
               : 0;
}

namespace {

bool Summary(int id) {
    return id >= 257 && id <= 261;
}

// Callers check Summary first, so the default branch stands for 261 alone.
AttributeCode SummaryCode(int id) {
    switch (id) {
    case 257:
        return PARSE_MAXGAP;
    case 258:
        return PARSE_MAXGAPWRAP;
    case 259:
        return PARSE_MINGAP;
    case 260:
        return PARSE_MINGAPWRAP;
    default:
        return PARSE_MEANGAP;
    }
}

} // namespace

CCntSSSpace::CCntSSSpace() : CBallListCondition(FCID, "BallSift.dll", "ICntSSSpace") {}

int CCntSSSpace::Edit() {
    CCntSSSpaceDlg dlg;
    return RunDialog(dlg);
}

// Hit casts without a check on the strength of this mapping, so the two must change together.
// Other ids get no object.
CBaseSubData* CCntSSSpace::NewObject(int id) {
    if (id == 1)
        return new CSpaceItemData;
    return id == 262 ? new CSpaceAnyItemData : nullptr;
}

// Ids 2 to 8 are the gaps after balls 1 to 7 and 9 is the wrap gap. Items 1 and 262 are conditions
// without a value of their own, so they are not served.
int CCntSSSpace::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    if (!m_analyser)
        return COND_NOT_SERVED;
    if (id >= 2 && id <= 8)
        return m_analyser->GetAttribute(PARSE_GAP1 + AttributeCode(id - 2));
    if (id == 9)
        return m_analyser->GetAttribute(PARSE_WRAPGAP);
    return Summary(id) ? m_analyser->GetAttribute(SummaryCode(id)) : COND_NOT_SERVED;
}

const char* CCntSSSpace::GetValueText(ConditionItemCode code, int period, int) {
    const int v = GetValue(code, period);
    if (v != COND_NOT_SERVED)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CCntSSSpace::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code), m = MaxNumber(), n = NumberCount();
    // The widest gap leaves the other balls adjacent: for 6 balls out of 33 it is 33 - 6 + 1 = 28,
    // as between 5 and 33 in 1, 2, 3, 4, 5, 33.
    if ((id >= 2 && id <= 9) || id == 257 || id == 258)
        return ball::NumberRows(1, m - n + 1, table);
    if (id == 259 || id == 260)
        return ball::NumberRows(1, m / n + 1, table);
    return id == 261 ? ball::NumberRows(1, 10, table) : 0;
}

// Bounds for typed values, here worked for 6 balls out of 33. All gaps with the wrap gap add up to
// 33, so the largest is at least 6 (33 / 6 rounded up) and the smallest at most 5. Without the
// wrap gap, five gaps share at most 32, so the smallest is at most 6. The mean is rounded to
// nearest: (64 + 5) / 10 = 6. The divisor d stays at 1 for a single ball.
void CCntSSSpace::TypedRange(int id, int* low, int* high) {
    const int m = MaxNumber(1), n = NumberCount(1);
    const int d = n > 1 ? n - 1 : 1;
    *low = 1;
    switch (id) {
    case 257:
        *high = m - n + 1;
        break;
    case 258:
        *low = (m + n - 1) / n;
        *high = m - n + 1;
        break;
    case 259:
        *high = (m - 1) / d;
        break;
    case 260:
        *high = m / n;
        break;
    default:
        *high = (2 * (m - 1) + d) / (2 * d);
    }
}

// Items 1 and 262 succeed without an extra list because their settings lie in the record; only the
// summary items parse text. Ids 2 to 9 give -1, as they are not stored under those ids.
int CCntSSSpace::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (id == 1 || id == 262)
        return 0;
    if (!Summary(id))
        return -1;
    int low = 0, high = 0;
    TypedRange(id, &low, &high);
    return ParseNumbers(text, low, high, extra, error);
}

// Summary picks become a value list. A pick from a single gap is rewritten as a record of kind 4:
// id 3 with value 5 becomes position 1 with flags[5] set.
int CCntSSSpace::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    // 262 takes no picks: it has no value table, and an item without its record tests nothing.
    if (!((id >= 2 && id <= 9) || Summary(id)))
        return 0;
    SubCondition* item = PickItem(id, values, keep);
    if (!item)
        return 0;
    if (Summary(id))
        return FinishPick(item, SetSubList(item, values, 0) ? ParseSub(item) : 0);
    CSpaceItemData row;
    row.m_item.kind = 4;
    // The wrap gap is stored as position n - 1, the place where Hit and PositionName look for it.
    row.m_item.position = BYTE(id == 9 ? NumberCount() - 1 : id - 2);
    row.m_item.enabled = 1;
    row.m_item.keep = keep ? 1 : 0;
    for (INT_PTR i = 0; i < values->GetSize(); ++i)
        if (values->GetAt(i) < 64)
            row.m_item.flags[values->GetAt(i)] = 1;
    BYTE* data = nullptr;
    const int size = row.Store(&data);
    if (size <= 0)
        return FinishPick(item, 0);
    // The id changes from the gap's value id to the record id before ParseSub, because Hit and
    // FormatSubText read the data as a CSpaceItemData only under id 1.
    item->id = 1;
    item->data = data;
    item->dataLength = DWORD(size);
    return FinishPick(item, ParseSub(item));
}

// With 6 balls, position 0 reads "1-2位间距" and position 5, the wrap gap, "6-1位间距".
CString CCntSSSpace::PositionName(int position) {
    char name[32];
    const int n = NumberCount();
    if (position == n - 1)
        std::snprintf(name, sizeof name, "%d-1位间距", n);
    else
        std::snprintf(name, sizeof name, "%d-%d位间距", position + 1, position + 2);
    return CString(name);
}

// The flag order must match Hit: for kinds 0 and 1, flags[0] means 奇 or 质; for kind 2 the index is
// the remainder. An unknown kind gives an empty text.
CString CCntSSSpace::ConditionText(const SpaceItem& s) {
    char text[300];
    CString list;
    switch (s.kind) {
    case 0:
        std::snprintf(text, sizeof text, " 奇偶：%s", s.flags[0] ? "奇" : "偶");
        break;
    case 1:
        std::snprintf(text, sizeof text, " 质合：%s", s.flags[0] ? "质" : "合");
        break;
    case 2:
        std::snprintf(text, sizeof text, " 012路：%s %s %s", s.flags[0] ? "0" : "", s.flags[1] ? "1" : "",
                      s.flags[2] ? "2" : "");
        break;
    case 3:
    case 4:
        ball::FormatFlagList(s.flags, &list);
        std::snprintf(text, sizeof text, s.kind == 3 ? " 振幅：%s" : " 间距：%s", list.GetString());
        break;
    default:
        text[0] = 0;
    }
    return CString(text);
}

CString CCntSSSpace::AnyText(const SpaceAnyItem& a) {
    CString gaps;
    ball::FormatFlagList(a.gaps, &gaps);
    std::string counts;
    for (int k = 0; k < 64; ++k)
        if (a.counts[k])
            counts += std::to_string(k);
    return gaps + " 出 " + counts.c_str() + " 个(" + (a.countOnce ? "重复数字算1个" : "重复数字算多个") + ")";
}

CString* CCntSSSpace::FormatSubText(CString* out, const SubCondition* item) {
    if (item && item->id == 1) {
        CSpaceItemData row;
        row.Load(item->data, item->format, item->dataLength);
        *out = PositionName(row.m_item.position) + ConditionText(row.m_item);
        return out;
    }
    if (item && item->id == 262) {
        CSpaceAnyItemData any;
        any.Load(item->data, item->format, item->dataLength);
        *out = AnyText(any.m_item);
        return out;
    }
    return CBaseCondition::FormatSubText(out, item);
}

// Takes at most 16 numbers. For 1, 2, 5, 9, 14, 20 with top 33 the gaps are 1, 3, 4, 5, 6 and the
// wrap gap is 33 + 1 - 20 = 14. Without summary it stops there, and the summary fields must not be
// used.
CCntSSSpace::Reading CCntSSSpace::Read(const BYTE* numbers, int n, int top, bool summary) {
    Reading r;
    r.n = std::min(n, 16);
    for (int p = 0; p + 1 < r.n; ++p)
        r.gaps[p] = int(numbers[p + 1]) - int(numbers[p]);
    r.wrap = r.n >= 1 ? top + numbers[0] - numbers[r.n - 1] : 0;
    if (!summary)
        return r;
    // Start value above the usable range: with a single ball there are no gaps, min stays 100, and
    // Hit rejects it by its limit of 100.
    r.min = 100;
    r.max = 0;
    int sum = 0;
    for (int p = 0; p + 1 < r.n; ++p) {
        r.min = std::min(r.min, r.gaps[p]);
        r.max = std::max(r.max, r.gaps[p]);
        sum += r.gaps[p];
    }
    r.minWrap = std::min(r.min, r.wrap);
    r.maxWrap = std::max(r.max, r.wrap);
    // Rounds to nearest in integers: a sum of 19 over 5 gaps gives (38 + 5) / 10 = 4.
    r.average = r.n >= 2 ? (2 * sum + (r.n - 1)) / (2 * (r.n - 1)) : 0;
    return r;
}

// Items 1 and 262 are judged from object and fail without one; summary items are judged from the
// list in item->extra. ClassOf needs the class tables, so both callers see to BuildClassTables
// first.
int CCntSSSpace::Hit(const SubCondition* item, const CBaseSubData* object, const Reading& r,
                     const int* previousGaps) const {
    const int id = item->id;
    if (id == 1) {
        // Items of id 1 get a CSpaceItemData, of id 262 a CSpaceAnyItemData (NewObject).
        const auto* row = static_cast<const CSpaceItemData*>(object);
        if (!row)
            return 0;
        const SpaceItem& s = row->m_item;
        const int p = s.position;
        if (p > r.n - 1)
            return 0;
        const int v = p == r.n - 1 ? r.wrap : r.gaps[p];
        switch (s.kind) {
        case 0:
            // Odd reads flags[0] and even flags[1]. Adding 2 before the second remainder keeps the
            // index valid for a negative gap, as numbers out of order would give.
            return s.flags[1 - ((v % 2) + 2) % 2];
        case 1:
            return v >= 0 && v < 100 && s.flags[1 - ClassOf(PRIME, v)];
        case 2:
            return s.flags[((v % 3) + 3) % 3];
        case 3: {
            if (!previousGaps)
                return 0;
            // Compares the same position in both draws: a gap of 7 after one of 4 has amplitude 3
            // and needs flags[3]. Without a previous draw the item fails.
            const int amplitude = std::abs(v - previousGaps[p]);
            return amplitude < 64 && s.flags[amplitude];
        }
        case 4:
            return v >= 0 && v < 64 && s.flags[v];
        default:
            return 0;
        }
    }
    if (Summary(id)) {
        const int v = id == 257   ? r.max
                      : id == 258 ? r.maxWrap
                      : id == 259 ? r.min
                      : id == 260 ? r.minWrap
                                  : r.average;
        return v >= 0 && v < 100 && tri::ByteSet(item->extra, item->extraLength, v);
    }
    if (id == 262) {
        const auto* any = static_cast<const CSpaceAnyItemData*>(object);
        if (!any)
            return 0;
        BYTE wanted[64];
        // Works on a copy, since countOnce clears entries and the stored record must stay intact
        // for the next ticket. With gaps 1, 1, 3 and both values wanted, the count is 2 with
        // countOnce and 3 without.
        std::memcpy(wanted, any->m_item.gaps, sizeof wanted);
        int count = 0;
        for (int p = 0; p < r.n; ++p) {
            const int g = p == r.n - 1 ? r.wrap : r.gaps[p];
            if (g < 0 || g >= 64 || !wanted[g])
                continue;
            ++count;
            if (any->m_item.countOnce)
                wanted[g] = 0;
        }
        // A count of 0 is a valid result: counts[0] decides when no wanted gap occurs.
        return count < 64 && any->m_item.counts[count];
    }
    return 0;
}

void CCntSSSpace::PrepareRun() {
    BuildClassTables();
    KeepPreviousDraw();
    m_n = NumberCount();
    m_top = MaxNumber();
    // Set if at least one prepared item needs the summary fields; otherwise Read can skip them for
    // each ticket.
    m_summary = false;
    for (const Prepared& p : m_prepared)
        m_summary |= Summary(p.item->id);
    if (m_havePrevious) {
        const Reading previous = Read(m_previous, NumberCount(), MaxNumber());
        // Stored by position with the wrap gap last, the layout Hit expects when it takes
        // amplitudes.
        for (int p = 0; p < previous.n; ++p)
            m_previousGaps[p] = p == previous.n - 1 ? previous.wrap : previous.gaps[p];
    }
}

// Reads the ticket once and shares the Reading among all items, using the size and top number kept
// by PrepareRun.
int CCntSSSpace::TestAllSubs() {
    if (!m_numbers)
        return -1;
    const Reading r = Read(m_numbers, m_n, m_top, m_summary);
    const int* previous = m_havePrevious ? m_previousGaps : nullptr;
    return JudgeEach([&](size_t i) { return Hit(m_prepared[i].item, ObjectAt(i), r, previous); });
}

// In a prepared run it reuses the gaps kept by PrepareRun. Otherwise it builds the class tables
// itself and takes the gaps of the latest draw; with no draws previous stays null and only
// amplitude items are affected.
int CCntSSSpace::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    if (!m_runPrepared)
        BuildClassTables();
    const int n = NumberCount();
    int previousGaps[16] = {};
    const int* previous = nullptr;
    if (m_runPrepared) {
        previous = m_havePrevious ? m_previousGaps : nullptr;
    } else if (const BYTE* last = m_drawCount >= 1 ? DrawNumbers(m_drawCount - 1) : nullptr) {
        const Reading p = Read(last, n, MaxNumber());
        for (int k = 0; k < p.n; ++k)
            previousGaps[k] = k == p.n - 1 ? p.wrap : p.gaps[k];
        previous = previousGaps;
    }
    return Hit(item, ObjectOf(item), Read(m_analyser->GetNumbers(), n, MaxNumber()), previous);
}
