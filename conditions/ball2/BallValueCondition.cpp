/*
 * Judges tickets by one attribute value and, where a sub-condition asks for it, its last digit.
 * The subclass's Sub table links each id to a kind, and that kind decides the class, stored form,
 * display text and parser. For a run, PrepareRun fixes the previous draw's figures and tabulates
 * each item's hits through Judge, so TestAllSubs needs just one attribute read per ticket. The
 * display methods load a draw first and measure it directly.
 */
#include "conditions/ball2/BallValueCondition.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>

CBallValueCondition::CBallValueCondition(WORD fcid, const char* interfaceName, const Sub* subs, int count,
                                         AttributeCode value, AttributeCode tail)
    : CBall2Condition(fcid, interfaceName), m_subs(subs), m_count(count), m_valueCode(value),
      m_tailCode(tail) {}

const CBallValueCondition::Sub* CBallValueCondition::Find(int id) const {
    for (int i = 0; i < m_count; ++i)
        if (m_subs[i].id == id)
            return &m_subs[i];
    return nullptr;
}

// Reads the analyser without a check, so callers must have made sure that it exists.
int CBallValueCondition::Measure(const Sub& s) {
    return m_analyser->GetAttribute(s.tail ? m_tailCode : m_valueCode);
}

// Classes are numbered from 0 upwards. For v = 7: PARITY 1, MOD3 1, BIGSMALL 1, PRIME 1, ZONE3 2.
// The value 1 counts as prime here, and the zones are up to 2, 3 to 6, and 7 upwards.
int CBallValueCondition::ClassOf(Kind kind, int v) {
    switch (kind) {
    case PARITY:
        return v % 2;
    case MOD3:
        return v % 3;
    case BIGSMALL:
        return v > 4 ? 1 : 0;
    case PRIME:
        return v == 1 || v == 2 || v == 3 || v == 5 || v == 7 ? 1 : 0;
    case ZONE3:
        return v <= 2 ? 0 : v <= 6 ? 1 : 2;
    default:
        return v;
    }
}

void CBallValueCondition::PrepareRun() {
    KeepPreviousDraw();
    if (!m_havePrevious || !m_analyser) {
        // Without an analyser the previous figures can't be read, so the draw is marked absent and
        // DISTANCE items miss.
        m_havePrevious = false;
    } else {
        m_previousValue = AttributeOf(m_previous, m_valueCode);
        m_previousTail = AttributeOf(m_previous, m_tailCode);
    }
    // Every item's hit for each value of the ticket; the tail is the value's last digit (or the
    // value itself where the class names no tail of its own).
    TabulateItems(&m_hits, kValues, [this](const SubCondition* item, int value) {
        const Sub* s = Find(item->id);
        // The table is indexed by the whole value, so a tail item reduces it here: 27 is judged as
        // 7. When both codes are the same, the value is used unreduced.
        return s && Judge(item, *s, s->tail && m_tailCode != m_valueCode ? value % 10 : value);
    });
}

int CBallValueCondition::TestAllSubs() {
    // Without an analyser there is nothing to read, and -1 is returned instead of a hit or a miss.
    if (!m_analyser)
        return -1;
    return JudgeByValue(m_hits, kValues, m_analyser->GetAttribute(m_valueCode));
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CBallValueCondition::TestTicket() {
    // The qualified name calls this class's version directly, without virtual dispatch.
    return TestTicketDirect([this] { return CBallValueCondition::TestAllSubs(); });
}

int CBallValueCondition::Distance(const Sub& s, int period) {
    const BYTE* previous = PreviousDraw(period);
    if (!previous)
        return kBall2NoPrevious;
    const int v = Measure(s);
    // The distance has no sign: 4 after 9 and 9 after 4 both give 5. The tail flag picks the same
    // attribute for both draws.
    return std::abs(v - AttributeOf(previous, s.tail ? m_tailCode : m_valueCode));
}

int CBallValueCondition::GetValue(ConditionItemCode code, int period) {
    // The draw is loaded before anything is measured, because Measure reads whatever the analyser
    // currently holds.
    LoadDraw(period);
    const Sub* s = Find(ConditionItemId(code));
    if (!s || !m_analyser)
        return COND_NOT_SERVED;
    if (s->kind == DISTANCE)
        return Distance(*s, period);
    return ClassOf(s->kind, Measure(*s));
}

const char* CBallValueCondition::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const Sub* s = Find(ConditionItemId(code));
    if (!s || !m_analyser)
        return m_valueText;
    if (s->kind == DISTANCE) {
        const int d = Distance(*s, period);
        // The marker for a missing previous draw is shown as a dash, not as a number.
        if (d == kBall2NoPrevious)
            std::snprintf(m_valueText, sizeof m_valueText, "-");
        else
            std::snprintf(m_valueText, sizeof m_valueText, "%d", d);
        return m_valueText;
    }
    const int c = ClassOf(s->kind, Measure(*s));
    const char* word = nullptr;
    switch (s->kind) {
    case PARITY:
        word = c ? "奇" : "偶";
        break;
    case BIGSMALL:
        word = c ? "大" : "小";
        break;
    case PRIME:
        word = c ? "质" : "合";
        break;
    case ZONE3:
        word = c == 0 ? "小" : c == 1 ? "中" : "大";
        break;
    default:
        break;
    }
    if (word)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", word);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", c);
    return m_valueText;
}

// Returns the row count and hands the rows over through table, or 0 when there is nothing to give.
// Word rows run from the highest class down, the order in which Judge reads the byte maps.
int CBallValueCondition::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const Sub* s = Find(ConditionItemId(code));
    if (!s || !table)
        return 0;
    struct Word {
        int value;
        const char* name;
        char key;
    };
    static const Word parity[] = {{1, "奇", 'J'}, {0, "偶", 'O'}};
    static const Word bigSmall[] = {{1, "大", 'D'}, {0, "小", 'X'}};
    static const Word prime[] = {{1, "质", 'Z'}, {0, "合", 'H'}};
    static const Word zone3[] = {{2, "大", 'D'}, {1, "中", 'Z'}, {0, "小", 'X'}};
    const Word* words = nullptr;
    int count = 0;
    switch (s->kind) {
    case PARITY:
        words = parity, count = 2;
        break;
    case BIGSMALL:
        words = bigSmall, count = 2;
        break;
    case PRIME:
        words = prime, count = 2;
        break;
    case ZONE3:
        words = zone3, count = 3;
        break;
    case MOD3:
        return Ball2NumberRows(0, 2, table);
    default: {
        // A tail is one digit, so its rows are 0 to 9; other values take the subclass's range.
        if (s->tail)
            return Ball2NumberRows(0, 9, table);
        int lo = 0, hi = 0;
        TableRange(&lo, &hi);
        return Ball2NumberRows(lo, hi, table);
    }
    }
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    for (int i = 0; i < count; ++i)
        tri::SetRow(&rows[i], words[i].value, words[i].name, words[i].name, words[i].key);
    *table = rows;
    return count;
}

// Names run from class 0 upwards, so a result of ClassOf is the index of its name: class 1 of
// PARITY is the second one. This is the reverse of the word rows in GetValueTable.
const char* CBallValueCondition::GetValueNames(ConditionItemCode code) {
    const Sub* s = Find(ConditionItemId(code));
    if (!s)
        return nullptr;
    switch (s->kind) {
    case PARITY:
        return "偶,奇";
    case MOD3:
        return "0,1,2";
    case BIGSMALL:
        return "小,大";
    case PRIME:
        return "合,质";
    case ZONE3:
        return "小,中,大";
    default:
        return "0,1,2,3,4,5,6,7,8,9";
    }
}

int CBallValueCondition::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    const Sub* s = Find(id);
    if (!s || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int ok = 0;
    switch (s->kind) {
    case PARITY:
    case BIGSMALL:
    case PRIME:
        // TRUE is passed for exactly those kinds whose map Judge reads in reverse class order;
        // MOD3, read in plain order, passes FALSE.
        ok = SetSubMap(item, values, 2, 0, TRUE);
        break;
    case MOD3:
        ok = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case ZONE3:
        ok = SetSubMap(item, values, 3, 0, TRUE);
        break;
    default:
        ok = SetSubList(item, values, 0);
        break;
    }
    // The item is parsed only once its values have been stored; a failed store returns 0.
    return ok ? ParseSub(item) : 0;
}

int CBallValueCondition::TestSub(const SubCondition* item) {
    const Sub* s = item && m_analyser ? Find(item->id) : nullptr;
    // A null item, a missing analyser or an unknown id counts as a miss.
    return s && Judge(item, *s, Measure(*s)) ? 1 : 0;
}

bool CBallValueCondition::Judge(const SubCondition* item, const Sub& s, int v) const {
    switch (s.kind) {
    case PARITY:
    case BIGSMALL:
    case PRIME:
        // Byte 0 stands for class 1 and byte 1 for class 0. An odd value such as 7 therefore tests
        // byte 0, and an even one byte 1.
        return tri::ByteSet(item->data, item->dataLength, 1 - ClassOf(s.kind, v));
    case MOD3:
        return tri::ByteSet(item->data, item->dataLength, v % 3);
    case ZONE3:
        // Reversed in the same way over three bytes: v = 1 is class 0 and tests byte 2, v = 8
        // tests byte 0.
        return tri::ByteSet(item->data, item->dataLength, 2 - ClassOf(ZONE3, v));
    case VALUE:
        // Typed lists are tested in their parsed form, where the value itself is the index.
        return tri::ByteSet(item->extra, item->extraLength, v);
    case DISTANCE:
        // With value 7 now and 4 before, byte 3 decides. Without a previous draw the item misses
        // whatever was typed.
        return m_havePrevious && tri::ByteSet(item->extra, item->extraLength,
                                              std::abs(v - (s.tail ? m_previousTail : m_previousValue)));
    }
    return false;
}

int CBallValueCondition::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra,
                                      CString* error) {
    *extra = nullptr;
    const Sub* s = Find(ConditionItemId(code));
    if (!s)
        return -1;
    // Class maps are tested straight from the stored data, so they need no parsed bytes; 0 reports
    // that, while -1 means an unknown id.
    if (s->kind != VALUE && s->kind != DISTANCE)
        return 0;
    if (s->tail)
        return ParseFlags(text, 0, 9, extra, error);
    int lo = 0, hi = 0;
    TypedRange(&lo, &hi);
    return ParseNumbers(text, lo, hi, extra, error);
}
