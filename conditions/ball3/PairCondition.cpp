/*
 * Tests the sum or the difference of two out of three positions against rules kept as byte
 * records. SetSubValues writes a record, RuleOfData reads it back as a Rule, Hit applies it to a
 * draw and RuleText puts it into words. GetValue, GetValueText and GetValueTable report the same
 * values for display, and TestValue does the arithmetic for both sides. A record holds pair, kind,
 * enabled, keep or class, tolerance, three flags and then the map, so writer and readers must
 * change together.
 */
#include "conditions/ball3/PairCondition.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The two positions of a pair index.
constexpr int kFirst[3] = {0, 0, 1}, kSecond[3] = {1, 2, 2};

// 1 counts as prime here, so the composite tails are 0, 4, 6, 8 and 9.
bool PrimeTail(int t) {
    return t == 1 || t == 2 || t == 3 || t == 5 || t == 7;
}

// A signed row: its text as name, and as short name and key while it fits their two characters.
void SignedRow(ValueItem* row, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    row->value = value;
    gbk::CopyField(row->name, sizeof row->name, text);
    // "-5" and "12" fill all three fields, while "-12" is too long and sets only the name.
    if (std::strlen(text) <= 2) {
        gbk::CopyField(row->shortName, sizeof row->shortName, text);
        gbk::CopyField(row->key, sizeof row->key, text);
    }
}

} // namespace

// The tests, labels and prefixes are kept as pointers, so the arrays must outlive the object.
// labels needs an entry for each of the three pairs, tests and prefixes one for each kind.
CPairCondition::CPairCondition(WORD fcid, const char* interfaceName, bool difference, const PairTest* tests,
                               int kinds, int mapSize, const char* const* labels, const char* const* prefixes)
    : CBallListCondition(fcid, "BallSift3.dll", interfaceName), m_difference(difference), m_tests(tests),
      m_kinds(kinds), m_mapSize(mapSize), m_labels(labels), m_prefixes(prefixes) {}

// Bytes 2 and 4, enabled and tolerance, are not part of the rule. flags and map point into the
// record, so the Rule must not be used after the record is gone.
CPairCondition::Rule CPairCondition::RuleOfBytes(const BYTE* record) {
    return Rule{record[0], record[1], record[3], record + 5, record + 8};
}

bool CPairCondition::RuleOfData(const SubCondition* item, Rule* rule) const {
    // A stored record shorter than the class's holds no rule.
    if (!item->data || item->dataLength < DWORD(8 + m_mapSize))
        return false;
    *rule = RuleOfBytes(item->data);
    return true;
}

// Joins the pair label, the kind prefix and the picked values. A pair or kind out of range gives
// an empty text, which also keeps the array lookups within bounds.
CString CPairCondition::RuleText(const Rule& r) const {
    CString text;
    if (r.pair > 2 || r.kind >= m_kinds)
        return text;
    text = m_labels[r.pair];
    text += m_prefixes[r.kind];
    const PairTest test = m_tests[r.kind];
    char buffer[16];
    switch (test) {
    case PAIR_SIGNED:
    case PAIR_VALUE: {
        // A signed map is shifted by 100 so that negative differences have an index: entry 95
        // prints as -5.
        const int offset = test == PAIR_SIGNED ? 100 : 0;
        CString values;
        for (int i = 0; i < m_mapSize; ++i)
            if (r.map[i] == 1) {
                std::snprintf(buffer, sizeof buffer, "%d,", i - offset);
                values += buffer;
            }
        if (!values.IsEmpty())
            values = values.Left(values.GetLength() - 1);
        text += values;
        break;
    }
    case PAIR_TAIL:
    case PAIR_DISTANCE:
        // Tails and distances are single digits, so they need no separator: 1, 3 and 5 print as
        // "135".
        for (int i = 0; i < m_mapSize; ++i)
            if (r.map[i] == 1) {
                std::snprintf(buffer, sizeof buffer, "%d", i);
                text += buffer;
            }
        break;
    // For the odd, big and prime kinds, keep holds the wanted class, not a keep or exclude choice.
    case PAIR_ODD:
        text += r.keep ? "奇数" : "偶数";
        break;
    case PAIR_BIG:
        text += r.keep ? "大数" : "小数";
        break;
    case PAIR_PRIME:
        text += r.keep ? "质数" : "合数";
        break;
    case PAIR_ROUTE:
        for (int k = 0; k < 3; ++k)
            if (r.flags[k]) {
                std::snprintf(buffer, sizeof buffer, "%d路 ", k);
                text += buffer;
            }
        break;
    case PAIR_BMS: {
        const char* words[3] = {"大数 ", "中数 ", "小数 "};
        for (int k = 0; k < 3; ++k)
            if (r.flags[k])
                text += words[k];
        break;
    }
    }
    return text;
}

// Pairs 0, 1 and 2 are first and second, first and third, second and third position. A difference
// keeps its sign: 3 and 8 give -5. Bad input gives 0, which is also a real value, so Hit and
// GetValue check the pair beforehand.
int CPairCondition::PairValue(int pair, const BYTE* numbers) const {
    if (pair < 0 || pair > 2 || !numbers)
        return 0;
    const int a = numbers[kFirst[pair]], b = numbers[kSecond[pair]];
    return m_difference ? a - b : a + b;
}

// All kinds but PAIR_SIGNED ignore the sign. For -13 the magnitude is 13 and the tail 3, which is
// odd, small, prime, route 0 and middle.
int CPairCondition::TestValue(PairTest test, int v, int previousTail) {
    const int m = std::abs(v), t = m % 10;
    switch (test) {
    case PAIR_SIGNED:
        return v;
    case PAIR_VALUE:
        return m;
    case PAIR_TAIL:
        return t;
    case PAIR_DISTANCE:
        // The distance does not wrap around: tails 9 and 2 are 7 apart. A negative previousTail
        // means there is no earlier draw.
        return previousTail < 0 ? kBallNoPrevious : std::abs(previousTail - t);
    case PAIR_ODD:
        return t & 1;
    case PAIR_BIG:
        return t >= 5 ? 1 : 0;
    case PAIR_PRIME:
        return PrimeTail(t) ? 1 : 0;
    case PAIR_ROUTE:
        return t % 3;
    case PAIR_BMS:
        return t >= 7 ? 2 : t >= 3 ? 1 : 0;
    }
    return 0;
}

// Tells whether the draw's value is among those picked. For the map and flag kinds keep plays no
// part here.
int CPairCondition::Hit(const Rule& r, const BYTE* numbers, const BYTE* previous) const {
    if (r.kind >= m_kinds || r.pair > 2)
        return 0;
    const PairTest test = m_tests[r.kind];
    const int previousTail = previous ? std::abs(PairValue(r.pair, previous)) % 10 : -1;
    // Leaves before the marker for a missing previous draw could be looked up in the map.
    if (test == PAIR_DISTANCE && previousTail < 0)
        return 0;
    const int v = TestValue(test, PairValue(r.pair, numbers), previousTail);
    switch (test) {
    case PAIR_SIGNED: {
        // Uses the same shift as the stored map, so -5 reads entry 95; a value beyond the map is a
        // miss.
        const int at = v + 100;
        return at >= 0 && at < m_mapSize && r.map[at] == 1 ? 1 : 0;
    }
    case PAIR_VALUE:
    case PAIR_TAIL:
    case PAIR_DISTANCE:
        return v >= 0 && v < m_mapSize && r.map[v] == 1 ? 1 : 0;
    case PAIR_ODD:
    case PAIR_BIG:
    case PAIR_PRIME:
        return v == r.keep ? 1 : 0;
    case PAIR_ROUTE:
        return r.flags[v] ? 1 : 0;
    case PAIR_BMS:
        return r.flags[2 - v] ? 1 : 0; // flags: big, middle, small
    }
    return 0;
}

void CPairCondition::PrepareRun() {
    KeepPreviousDraw();
}

// A row without a readable rule is a miss, and so is a distance rule while no previous draw is
// held.
int CPairCondition::HitRow(const CBaseSubData* row, const BYTE* numbers) const {
    Rule r{};
    return RuleOf(row, &r) ? Hit(r, numbers, m_havePrevious ? m_previous : nullptr) : 0;
}

int CPairCondition::TestAllSubs() {
    return CBallListCondition::TestAllSubs();
}

// The code holds the pair, 1 to 3, above the low byte and the kind, counted from 1, in it: 0x203
// means pair 1 and m_tests[2]. On failure the outputs stay untouched.
bool CPairCondition::CodeTest(int code, int* pair, PairTest* test) const {
    const int p = code >> 8, kind = code & 0xFF;
    if (p < 1 || p > 3 || kind < 1 || kind > m_kinds)
        return false;
    *pair = p - 1;
    *test = m_tests[kind - 1];
    return true;
}

// Turns the picked values into one new rule row and returns 1, or 0 if none was added. Picks out
// of range are skipped without rejecting the rest. The map limit of 200 is the room in the local
// record.
int CPairCondition::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    int pair = 0;
    PairTest test = PAIR_VALUE;
    if (!values || values->GetSize() == 0 || !CodeTest(id, &pair, &test) || m_mapSize > 200)
        return 0;
    // The row's record first: a pick that names nothing leaves the condition as it was.
    BYTE record[8 + 200] = {};
    record[0] = BYTE(pair);
    record[1] = BYTE((id & 0xFF) - 1);
    record[2] = 1;            // enabled
    record[3] = keep ? 1 : 0; // the class for the class kinds, below
    record[4] = 1;            // in the tolerance group
    BYTE* flags = record + 5;
    BYTE* map = record + 8;
    bool any = false;
    for (int i = 0; i < values->GetSize(); ++i) {
        const int v = int(values->GetAt(i)); // a signed difference comes as its two's complement
        switch (test) {
        case PAIR_SIGNED:
            // A pick of -5 arrives as 0xFFFFFFFB, becomes -5 again through the cast and sets
            // map[95].
            if (v >= -99 && v <= 99 && v + 100 < m_mapSize)
                map[v + 100] = 1, any = true;
            break;
        case PAIR_VALUE:
            if (v >= 0 && v <= 99 && v < m_mapSize)
                map[v] = 1, any = true;
            break;
        case PAIR_TAIL:
        case PAIR_DISTANCE:
            if (v >= 0 && v <= 9)
                map[v] = 1, any = true;
            break;
        case PAIR_ODD:
        case PAIR_BIG:
        case PAIR_PRIME:
            // The first picked value is the class.
            if (i == 0 && (v == 0 || v == 1))
                record[3] = BYTE(v), any = true;
            break;
        case PAIR_ROUTE:
            if (v >= 0 && v <= 2)
                flags[v] = 1, any = true;
            break;
        case PAIR_BMS: // values 0 small, 1 middle, 2 big; flags big, middle, small
            if (v >= 0 && v <= 2)
                flags[2 - v] = 1, any = true;
            break;
        }
    }
    if (!any)
        return 0;
    // This is the smallest length RuleOfData accepts, so the row can be read back.
    const DWORD size = DWORD(8 + m_mapSize);
    auto* data = static_cast<BYTE*>(ZovAlloc(size));
    if (!data)
        return 0;
    std::memcpy(data, record, size);
    // A new row of the rule list; it counts toward the tolerance as its record says.
    const int k = keep ? 1 : 0;
    if (!AppendSubCondition(1, &k, data, int(size), 1))
        return 0;
    m_record.items[m_record.header.subCount - 1].flags |= COND_IN_TOLERANCE;
    return 1;
}

int CPairCondition::GetValue(ConditionItemCode code, int period) {
    int pair = 0;
    PairTest test = PAIR_VALUE;
    if (!CodeTest(ConditionItemId(code), &pair, &test))
        return COND_NOT_SERVED;
    // The draw is loaded before m_analyser is tested, and a null analyser afterwards means there
    // is no value to give.
    LoadDraw(period);
    if (!m_analyser)
        return COND_NOT_SERVED;
    const BYTE* previous = test == PAIR_DISTANCE ? PreviousDraw(period) : nullptr;
    const int previousTail = previous ? std::abs(PairValue(pair, previous)) % 10 : -1;
    return TestValue(test, PairValue(pair, m_analyser->GetNumbers()), previousTail);
}

// The text lives in m_valueText and is overwritten by the next call, so a caller that needs it
// longer must copy it. An unknown code returns the buffer as it stands.
const char* CPairCondition::GetValueText(ConditionItemCode code, int period, int) {
    int pair = 0;
    PairTest test = PAIR_VALUE;
    if (!CodeTest(ConditionItemId(code), &pair, &test))
        return m_valueText;
    const int v = GetValue(code, period);
    const char* word = nullptr;
    switch (test) {
    case PAIR_ODD:
        word = v ? "奇" : "偶";
        break;
    case PAIR_BIG:
        word = v ? "大" : "小";
        break;
    case PAIR_PRIME:
        word = v ? "质" : "合";
        break;
    case PAIR_BMS:
        word = v == 2 ? "大" : v == 1 ? "中" : "小";
        break;
    default:
        break;
    }
    // The two marker values are tested first, because the switch above may already have chosen a
    // word for them.
    if (v == kBallNoPrevious || v == COND_NOT_SERVED)
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else if (word)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", word);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CPairCondition::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int pair = 0;
    PairTest test = PAIR_VALUE;
    if (!table || !CodeTest(ConditionItemId(code), &pair, &test))
        return 0;
    const int min = MinNumber(), max = MaxNumber(), span = max - min;
    switch (test) {
    case PAIR_SIGNED: {
        // The rows run from -span to span, with v at index v + span. Numbers 1 to 11 give a span
        // of 10 and 21 rows, with 0 in rows[10].
        ValueItem* rows = tri::NewTable(2 * span + 1);
        if (!rows)
            return 0;
        for (int v = -span; v <= span; ++v)
            SignedRow(&rows[v + span], v);
        *table = rows;
        return 2 * span + 1;
    }
    case PAIR_VALUE:
        // The bounds assume two different numbers. With 1 to 11 the difference runs from 1 to 10
        // and the sum from 3 (1 + 2) to 21 (10 + 11).
        return m_difference ? ball::NumberRows(1, span, table)
                            : ball::NumberRows(2 * min + 1, 2 * max - 1, table);
    case PAIR_TAIL:
    case PAIR_DISTANCE:
        return ball::NumberRows(0, 9, table);
    case PAIR_ODD:
        return ball::ClassRows(1, table);
    case PAIR_BIG:
        return ball::ClassRows(2, table);
    case PAIR_PRIME:
        return ball::ClassRows(3, table);
    case PAIR_ROUTE:
        return ball::NumberRows(0, 2, table);
    case PAIR_BMS:
        return ball::ClassRows(5, table);
    }
    return 0;
}

CString* CPairCondition::FormatSubText(CString* out, const SubCondition* item) {
    Rule r{};
    // Null items, other ids and records too short for a rule are left to the base class.
    if (!item || item->id != 1 || !RuleOfData(item, &r))
        return CBallListCondition::FormatSubText(out, item);
    *out = RuleText(r);
    return out;
}
