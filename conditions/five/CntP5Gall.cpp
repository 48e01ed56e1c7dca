/*
 * Judges tickets by banker digits in two ways: by typed pattern sets, and by a class 0-5 telling
 * whether the sum's last digit and the span occur on the ticket and equal each other. PrepareRun
 * compiles the prepared sets and tabulates the map items per class, so that TestAllSubs reads a
 * ticket once and then matches or looks up. TestSub uses these tables for a prepared item and
 * otherwise works from the item's own data. m_setOf and m_classHits follow the order of
 * m_prepared, and m_setOf points into m_compiled.
 */
#include "conditions/five/CntP5Gall.h"
#include "conditions/five/CntP5GallDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/ParseCodes.h"
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Indexed by the number PairClass returns. The dialog takes its box captions from here too, so
// position and printed number must agree.
const char* const kPairNames[4] = {"（0）合胆同跨胆同", "（1）合胆同跨胆不同", "（2）合胆不同跨胆同",
                                   "（3）合胆不同跨胆不同"};
const char* const kTripleNames[6] = {"（0）合胆同跨胆同合跨同",     "（1）合胆同跨胆同合跨不同",
                                     "（2）合胆同跨胆不同合跨不同", "（3）合胆不同跨胆同合跨不同",
                                     "（4）合胆不同跨胆不同合跨同", "（5）合胆不同跨胆不同合跨不同"};

// What the triple class says of 合胆, 跨胆 and 合跨.
bool SumTailHeld(int k) {
    return k <= 2;
}
// Class 2 is missing here: it has the sum's last digit on the ticket but not the span.
bool SpanHeld(int k) {
    return k == 0 || k == 1 || k == 3;
}
// In class 4 the two values are equal although neither occurs on the ticket.
bool SpanIsSumTail(int k) {
    return k == 0 || k == 4;
}
// Folds the six classes into four by dropping whether the two values are equal: 0 and 1 give 0, 2
// gives 1, 3 gives 2, 4 and 5 give 3.
int PairClass(int k) {
    return SumTailHeld(k) ? (SpanHeld(k) ? 0 : 1) : (SpanHeld(k) ? 2 : 3);
}

// Precondition: IsMapItem(id), which both callers test first, because id - ITEM_SUM is the index
// and the table follows the order of the ids.
AttributeCode AttributeOf(int id) {
    static const AttributeCode codes[5] = {PARSE_SUMTAILBANKER, PARSE_SPANBANKER, PARSE_SPANISSUMTAIL,
                                           PARSE_BANKERS, PARSE_BANKERS3};
    return codes[id - CCntP5Gall::ITEM_SUM];
}

} // namespace

// Lays the groups of all rows end to end in m_groups and gives each row the half-open range
// [first, end). After a row of three groups, a row of two gets first 3 and end 5.
CCompiledPatternSet::CCompiledPatternSet(const CPatternSet& set) : m_countOnce(set.m_countOnce != 0) {
    for (const CPatternSet::Row& r : set.m_rows) {
        Row row;
        // Taken from the list, not from the mask: a list holding only counts outside 0-9 leaves
        // the mask empty, and such a row matches nothing.
        row.anyCount = r.counts.empty();
        for (int c : r.counts)
            if (c >= 0 && c <= 9)
                row.counts = uint16_t(row.counts | (1u << c));
        row.first = uint32_t(m_groups.size());
        for (const std::vector<int>& members : r.groups) {
            Group g;
            // A single "*" makes the whole group positional, matched in order against neighbouring
            // digits. Without one, only the presence of the digits matters.
            g.positional = std::find(members.begin(), members.end(), CPatternSet::kAnyDigit) != members.end();
            // No ticket has more than eight digits to hold a longer group.
            g.never = members.size() > 8 && (g.positional || m_countOnce);
            int times[10] = {};
            // A positional group over eight members must not get in here, as members has eight
            // places. A longer group that is neither positional nor counted once only sets mask
            // bits.
            for (size_t m = 0; m < members.size() && !g.never; ++m) {
                const int d = members[m];
                if (g.positional) {
                    // kNoDigit differs from every digit 0-9, so a member out of range keeps the
                    // group from matching such digits.
                    g.members[g.length++] = d == CPatternSet::kAnyDigit ? kAny
                                            : d >= 0 && d <= 9          ? BYTE(d)
                                                                        : kNoDigit;
                } else if (d < 0 || d > 9) {
                    g.never = true;
                } else {
                    g.mask = uint16_t(g.mask | (1u << d));
                    ++times[d];
                }
            }
            // Eight members can repeat at most four digits, so four places are enough wherever the
            // counts matter; with m_countOnce off, Hit ignores them. Members 3, 3, 5 set mask bits
            // 3 and 5 and store digit 3 as needed twice.
            for (int d = 0; d < 10; ++d)
                if (times[d] > 1 && g.repeats < 4) {
                    g.repeated[g.repeats] = BYTE(d);
                    g.times[g.repeats++] = BYTE(times[d]);
                }
            m_groups.push_back(g);
        }
        row.end = uint32_t(m_groups.size());
        m_rows.push_back(row);
    }
}

// The ticket keeps the caller's pointer, so the digits must outlive it. Values above 9 stay
// visible to positional groups but enter neither the tallies nor sum, lowest and highest. Digits 1
// 2 3 4 5 give sum 15, lowest 1, highest 5.
CCompiledPatternSet::Ticket CCompiledPatternSet::Read(const BYTE* digits, int n) {
    Ticket t;
    t.digits = digits;
    t.n = digits ? std::clamp(n, 0, 8) : 0;
    for (int p = 0; p < t.n; ++p)
        if (digits[p] <= 9) {
            ++t.times[digits[p]];
            t.held = uint16_t(t.held | (1u << digits[p]));
            t.sum += digits[p];
            t.lowest = std::min(t.lowest, int(digits[p]));
            t.highest = std::max(t.highest, int(digits[p]));
        }
    return t;
}

// One matching row is enough. A row with counts needs its full tally first: with counts 0 and 2, a
// ticket holding one of its groups fails, while one holding none or two passes.
bool CCompiledPatternSet::Hit(const Ticket& t) const {
    const BYTE* digits = t.digits;
    const int n = t.n;
    for (const Row& row : m_rows) {
        int found = 0;
        for (uint32_t i = row.first; i < row.end; ++i) {
            const Group& g = m_groups[i];
            bool hit = false;
            if (g.never) {
            } else if (g.positional) {
                // Slides the group along the digits. 1 * 3 on 5 1 2 3 9 fails at start 0 and
                // matches at start 1; a group longer than the ticket gets no start at all.
                for (int s = 0; s + g.length <= n && !hit; ++s) {
                    hit = true;
                    for (int m = 0; m < g.length && hit; ++m)
                        hit = g.members[m] == kAny || g.members[m] == digits[s + m];
                }
            } else if ((g.mask & ~t.held) == 0) {
                hit = true;
                // Counted once, each member takes one occurrence away.
                for (int r = 0; m_countOnce && r < g.repeats && hit; ++r)
                    hit = t.times[g.repeated[r]] >= g.times[r];
            }
            found += hit ? 1 : 0;
            if (found && row.anyCount)
                return true;
        }
        // The test against 9 keeps the shift within the mask, which only has bits for counts 0-9.
        if (!row.anyCount && found <= 9 && (row.counts >> found) & 1)
            return true;
    }
    return false;
}

CCntP5Gall::CCntP5Gall() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Gall");
}

// Two equal values are both on the ticket or both absent, so six classes cover all cases. Digits 1
// 2 3 4 5 have sum 15 and span 4: the tail 5 and the span 4 are both held but differ, which gives
// class 1.
int CCntP5Gall::TripleClass(const CCompiledPatternSet::Ticket& t) {
    const int sum = t.sum, hi = t.highest, lo = t.lowest;
    const uint16_t held = t.held;
    const int tail = sum % 10, span = t.n > 0 ? hi - lo : 0;
    const bool tailIn = (held >> tail) & 1, spanIn = (held >> span) & 1, same = tail == span;
    if (tailIn)
        return spanIn ? (same ? 0 : 1) : 2;
    return spanIn ? 3 : (same ? 4 : 5);
}

const char* CCntP5Gall::ClassName(int id, int v) {
    if (id == ITEM_PAIR && v >= 0 && v < 4)
        return kPairNames[v];
    return id == ITEM_TRIPLE && v >= 0 && v < 6 ? kTripleNames[v] : "";
}

bool CCntP5Gall::MapHit(const SubCondition* item, int k) {
    if (!item || k < 0 || k > 5)
        return false;
    switch (item->id) {
    case ITEM_SUM:
    case ITEM_SPAN:
    case ITEM_SUM_SPAN: {
        const bool same = item->id == ITEM_SUM    ? SumTailHeld(k)
                          : item->id == ITEM_SPAN ? SpanHeld(k)
                                                  : SpanIsSumTail(k);
        // Two-class maps have 同 at position 0 and 不同 at 1, the reverse of the values 1 and 0 in
        // GetValueTable. For k = 2, ITEM_SUM asks for position 0 and ITEM_SPAN for position 1.
        return tri::ByteSet(item->data, item->dataLength, same ? 0 : 1);
    }
    case ITEM_PAIR:
        return tri::ByteSet(item->data, item->dataLength, PairClass(k));
    case ITEM_TRIPLE:
        return tri::ByteSet(item->data, item->dataLength, k);
    default:
        return false;
    }
}

// The lambda fetches the host's parser at each call. Without a parser, or when the text is
// refused, it returns false and leaves flags untouched. An entry's position in picked is the digit
// it speaks for.
CPatternSet::CountsParser CCntP5Gall::CountsParser() {
    return [](const char* text, BYTE flags[10]) {
        IZovPubFunc* parsers = five::PubFunc();
        if (!parsers)
            return false;
        CString typed(text), error;
        CUIntArray picked;
        if (!parsers->ParseDigitFlags(&typed, &picked, 0, 9, &error))
            return false;
        for (INT_PTR d = 0; d < 10 && d < picked.GetSize(); ++d)
            flags[d] = picked.GetAt(d) ? 1 : 0;
        return true;
    };
}

// m_setOf holds pointers into m_compiled, so the two are always dropped together.
void CCntP5Gall::EndFilter() {
    m_setOf.clear();
    m_compiled.clear();
    CBaseListCondition::EndFilter();
}

void CCntP5Gall::EndCheck() {
    m_setOf.clear();
    m_compiled.clear();
    CBaseListCondition::EndCheck();
}

void CCntP5Gall::PrepareRun() {
    m_n = five::NumberCount();
    TabulateItems(&m_classHits, 6, [](const SubCondition* item, int k) { return MapHit(item, k); });
    // Each set compiled once for the run; a set that does not load stays empty and hits nothing.
    m_compiled.clear();
    // m_setOf takes addresses of elements, so the vector must not reallocate while it fills. Each
    // prepared item adds at most one set, which makes this capacity sufficient.
    m_compiled.reserve(m_prepared.size());
    m_setOf.assign(m_prepared.size(), nullptr);
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const SubCondition* item = m_prepared[i].item;
        if (item->id != ITEM_SETS)
            continue;
        CPatternSet set;
        if (!item->data || !set.Load(item->data, item->format, item->dataLength))
            set.m_rows.clear();
        m_compiled.emplace_back(set);
        m_setOf[i] = &m_compiled.back();
    }
}

// m_classHits has six entries per prepared item: item 2 with class 3 is entry 15.
int CCntP5Gall::Hit(size_t prepared, const CCompiledPatternSet::Ticket& t, int tripleClass) const {
    if (m_prepared[prepared].item->id == ITEM_SETS) {
        const CCompiledPatternSet* set = prepared < m_setOf.size() ? m_setOf[prepared] : nullptr;
        return set && set->Hit(t) ? 1 : 0;
    }
    return m_classHits[prepared * 6 + size_t(tripleClass)];
}

int CCntP5Gall::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const BYTE* digits = m_analyser->GetNumbers();
    const int n = m_runPrepared ? m_n : five::NumberCount();
    const CCompiledPatternSet::Ticket t = CCompiledPatternSet::Read(digits, n);
    // The tables are used only while their sizes fit m_prepared. The item is found by address, so
    // an equal copy of it is judged from its own data below.
    if (m_runPrepared && m_setOf.size() == m_prepared.size() && m_classHits.size() == m_prepared.size() * 6)
        for (size_t i = 0; i < m_prepared.size(); ++i)
            if (m_prepared[i].item == item)
                return Hit(i, t, TripleClass(t));
    // Outside a run the item is read from its own data.
    if (IsMapItem(item->id))
        return MapHit(item, TripleClass(t)) ? 1 : 0;
    CPatternSet set;
    if (item->id != ITEM_SETS || !item->data || !set.Load(item->data, item->format, item->dataLength))
        return 0;
    return CCompiledPatternSet(set).Hit(t) ? 1 : 0;
}

// Returns -1 without judging when there are no numbers or the tables do not fit the prepared
// items. Ticket and class are worked out once and shared by all items.
int CCntP5Gall::TestAllSubs() {
    if (!m_numbers || m_setOf.size() != m_prepared.size() || m_classHits.size() != m_prepared.size() * 6)
        return -1;
    const CCompiledPatternSet::Ticket t = CCompiledPatternSet::Read(m_numbers, m_n);
    const int k = TripleClass(t);
    return JudgeEach([&](size_t i) { return Hit(i, t, k); });
}

int CCntP5Gall::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    if (!IsMapItem(id) || !m_analyser)
        return -1;
    const int a = m_analyser->GetAttribute(AttributeOf(id));
    // For the first three items the attribute -1 means 不同 and becomes 0, anything else 1. The
    // other two return the attribute itself as the class.
    return id <= ITEM_SUM_SPAN ? (a != -1 ? 1 : 0) : a;
}

const char* CCntP5Gall::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    m_valueText[0] = 0;
    if (!IsMapItem(id) || !m_analyser)
        return m_valueText;
    const int a = m_analyser->GetAttribute(AttributeOf(id));
    if (id <= ITEM_SUM_SPAN)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", a != -1 ? "同" : "不同");
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", a);
    return m_valueText;
}

// The values listed must agree with what GetValue returns. Whenever the result is 0, *table is
// null.
int CCntP5Gall::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    const int id = ConditionItemId(code);
    if (!IsMapItem(id))
        return 0;
    if (id <= ITEM_SUM_SPAN) {
        if (!(*table = tri::NewTable(2)))
            return 0;
        tri::SetRow(&(*table)[0], 1, "（A）相同", "A", 'A');
        tri::SetRow(&(*table)[1], 0, "（B）不同", "B", 'B');
        return 2;
    }
    const int count = id == ITEM_PAIR ? 4 : 6;
    if (!(*table = tri::NewTable(count)))
        return 0;
    for (int v = 0; v < count; ++v) {
        const char digit[2] = {char('0' + v), 0};
        tri::SetRow(&(*table)[v], v, ClassName(id, v), digit, digit[0]);
    }
    return count;
}

// Map items take their picks from values; pattern sets take text, a char pointer carried in an
// integer. Either way 0 means refused.
int CCntP5Gall::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t text) {
    const int id = ConditionItemId(code);
    int k = keep ? 1 : 0;
    if (IsMapItem(id)) {
        const int size = id <= ITEM_SUM_SPAN ? 2 : id == ITEM_PAIR ? 4 : 6;
        // A pick with no value of the item would store a map that rejects every ticket.
        bool any = false;
        // Tested before AddSubCondition, so a pick of only 7 for the four-class item adds nothing.
        for (INT_PTR i = 0; values && i < values->GetSize(); ++i)
            any = any || (int(values->GetAt(i)) >= 0 && int(values->GetAt(i)) < size);
        if (!any)
            return 0;
        SubCondition* item = AddSubCondition(id, &k);
        return item && SetSubMap(item, values, size, 0, id <= ITEM_SUM_SPAN ? TRUE : FALSE) && ParseSub(item)
                   ? 1
                   : 0;
    }
    if (id != ITEM_SETS || !text)
        return 0;
    // The set is made first: a refused text leaves the condition as it was.
    CPatternSet set;
    set.m_keep = BYTE(k);
    const std::string typed = std::string(reinterpret_cast<const char*>(text)) + ";";
    if (!set.FromText(typed.c_str(), five::NumberCount(), CountsParser()))
        return 0;
    // A new row of its own, so the sets already there stay as they are.
    BYTE* data = nullptr;
    const int length = set.Store(&data);
    return AppendSubCondition(ITEM_SETS, &k, data, length, CPatternSet::FORMAT);
}

// No item here produces extra data, so *extra is set to null; known items give 0 and others -1.
int CCntP5Gall::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    const int id = ConditionItemId(code);
    return id == ITEM_SETS || IsMapItem(id) ? 0 : -1;
}

CString* CCntP5Gall::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != ITEM_SETS)
        return CBaseListCondition::FormatSubText(out, item);
    out->Empty();
    CPatternSet set;
    if (item->data && set.Load(item->data, item->format, item->dataLength))
        set.ToText(out);
    return out;
}

int CCntP5Gall::Edit() {
    CCntP5GallDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
