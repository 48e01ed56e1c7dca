/*
 * Judges the digit at one of three positions by eleven attributes. ValueOf is the centre:
 * GetValueText and GetValue load a draw first and ask with its period, while TestSub asks with -1
 * for the number under test. SetSubValues stores a selection as a value map or a digit list, and
 * TestSub indexes the same bytes, so the two must agree on their order. For a run, PrepareRun
 * tabulates the three-state answers and then the hit of each item per digit, which TestAllSubs
 * looks up.
 */
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DBitDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>

namespace {

enum Attribute {
    ATTR_PARITY = 1,
    ATTR_BIGSMALL = 2,
    ATTR_PRIME = 3,
    ATTR_MOD3 = 4,
    ATTR_ZONE3 = 5,
    ATTR_DIGIT = 6,
    ATTR_SPJ = 7, // 升平降; 8 邻孤传, 9 复隔中, 10 重斜跳, 11 热温冷
    ATTR_LAST = 11,
};

// Three-state query asking about the number handed in rather than a stored draw.
constexpr unsigned kGivenNumber = 0x80000000u;

// The position sits above the low byte and the attribute in it: 0x0204 is position 2, attribute 4.
// The attribute bound also keeps the lookups in kTwoClass and kStates within their tables.
bool ValidId(int id) {
    return (id >> 8) <= 2 && (id & 0xFF) >= 1 && (id & 0xFF) <= ATTR_LAST;
}
int AttributeOf(int id) {
    return id & 0xFF;
}
// Item ids count positions from 0, ParsePosition is given them from 1.
AttributeCode PositionCode(int id) {
    return ParsePosition((id >> 8) + 1);
}

// Three-state kind of attributes 7-11, and the state names in answer order (0, 1, 2).
struct StateAttribute {
    unsigned kind;
    const char* names[3];
    char keys[3];
    const char* nameList;
};
// Indexed by attribute - ATTR_SPJ, as is the first dimension of m_stateOf. The kinds are separate
// bits that do not follow the attribute order, so take them from here and do not compute them.
const StateAttribute kStates[5] = {
    {16, {"升", "平", "降"}, {'S', 'P', 'J'}, "升,平,降"},
    {1, {"邻", "孤", "传"}, {'L', 'G', 'C'}, "邻,孤,传"},
    {2, {"复", "隔", "中"}, {'F', 'G', 'Z'}, "复,隔,中"},
    {8, {"重", "斜", "跳"}, {'C', 'X', 'T'}, "重,斜,跳"},
    {4, {"热", "温", "冷"}, {'R', 'W', 'L'}, "热,温,冷"},
};

// Two-class attributes 1-3: names of value 1 and value 0, their keys, the value-order list.
struct TwoClass {
    const char* one;
    const char* zero;
    char oneKey;
    char zeroKey;
    const char* nameList;
};
const TwoClass kTwoClass[3] = {
    {"奇", "偶", 'J', 'O', "偶,奇"},
    {"大", "小", 'D', 'X', "小,大"},
    {"质", "合", 'Z', 'H', "合,质"},
};

const char* const kZone3Names[3] = {"小", "中", "大"};

// Rows 0..last named "%d" without a key letter.
int DigitRows(int last, ValueItem** table) {
    int count = tri::NumberRows(last, table);
    for (int i = 0; i < count; ++i)
        (*table)[i].key[0] = 0;
    return count;
}

} // namespace

CCnt3DBit::CCnt3DBit() : CCnt3DCondition(FCID, "ICnt3DBit") {}

int CCnt3DBit::Edit() {
    CCnt3DBitDlg dlg;
    dlg.Bind(this, &m_record, m_descriptor, m_analyser, TriSiftApp().m_pubFunc, TriSiftApp().m_input);
    return int(dlg.DoModal());
}

bool CCnt3DBit::Served(int id) const {
    return ValidId(id);
}

void CCnt3DBit::ValueRange(int id, int* first, int* count) const {
    int attr = AttributeOf(id);
    *first = 0;
    *count = attr <= ATTR_PRIME ? 2 : attr == ATTR_DIGIT ? 10 : 3;
}

// Attributes 1-6 are read from the analyser whatever the period, so the caller must have loaded
// the wanted draw or number. Attributes 7-11 depend on earlier draws and are answered from the
// run's table or by the draw data.
int CCnt3DBit::ValueOf(int id, int period) {
    if (!m_analyser)
        return -1;
    AttributeCode code = PositionCode(id);
    int attr = AttributeOf(id);
    switch (attr) {
    case ATTR_PARITY:
        return m_analyser->GetParity(code);
    case ATTR_BIGSMALL:
        return m_analyser->GetBigSmall(code);
    case ATTR_PRIME:
        return m_analyser->GetPrime(code);
    case ATTR_MOD3:
        return m_analyser->GetMod3(code);
    case ATTR_ZONE3:
        return m_analyser->GetZone3(code);
    case ATTR_DIGIT:
        return m_analyser->GetAttribute(code);
    default:
        break;
    }
    // The table holds answers for the coming draw, so a stored period bypasses it. A digit above 9
    // has no slot and goes on to the query below.
    if (period == -1 && m_statesReady && m_runPrepared) {
        const BYTE d = (m_numbers ? m_numbers : m_analyser->GetNumbers())[id >> 8];
        if (d <= 9)
            return m_stateOf[attr - ATTR_SPJ][id >> 8][d];
    }
    IDrawData* data = TriSiftApp().m_drawData;
    if (!data)
        return -1;
    unsigned kind = kStates[attr - ATTR_SPJ].kind;
    // For a ticket the high bit of the kind marks the number as handed in, and m_drawCount stands
    // in the place of the period.
    int state = period == -1
                    ? data->GetAttributeSkip(kind | kGivenNumber, code, m_drawCount, m_analyser->GetNumbers())
                    : data->GetAttributeSkip(kind, code, period, nullptr);
    return state >= 0 && state <= 2 ? state : -1;
}

// Fills m_stateOf first and m_byDigit second. The flag is cleared before the checks, so that after
// an early return TestAllSubs answers -1 and ValueOf asks the draw data instead of using the
// tables of a previous run.
void CCnt3DBit::PrepareRun() {
    m_statesReady = false;
    IDrawData* data = TriSiftApp().m_drawData;
    if (!data || !m_analyser || m_filterMode != 1 || TriNumberCount() != 3)
        return;
    // A position's state depends on its digit alone: ask for d d d once per digit.
    for (int a = 0; a < 5; ++a)
        for (int d = 0; d < 10; ++d) {
            const BYTE number[8] = {BYTE(d), BYTE(d), BYTE(d)};
            for (int p = 0; p < 3; ++p) {
                const int state = data->GetAttributeSkip(kStates[a].kind | kGivenNumber, ParsePosition(p + 1),
                                                         m_drawCount, number);
                m_stateOf[a][p][d] = state >= 0 && state <= 2 ? state : -1;
            }
        }
    m_statesReady = true;
    // Every item reads the digit at its position only: judged once per digit, on d d d.
    BYTE saved[8] = {};
    // Copied out because the loop below replaces the analyser's number; SetNumber puts it back at
    // the end.
    std::memcpy(saved, m_analyser->GetNumbers(), 3);
    // Ten slots per prepared item: item 3 with digit 7 is slot 37.
    m_byDigit.assign(m_prepared.size() * 10, 0);
    for (int d = 0; d < 10; ++d) {
        const BYTE number[8] = {BYTE(d), BYTE(d), BYTE(d)};
        m_analyser->SetNumber(number);
        for (size_t i = 0; i < m_prepared.size(); ++i)
            m_byDigit[i * 10 + size_t(d)] = BYTE(TestSub(m_prepared[i].item));
    }
    m_analyser->SetNumber(saved);
}

// Answers -1 when the tables cannot serve the number. The size comparison makes sure that
// m_byDigit was built for the present item list, since the lookup below relies on it for its
// range.
int CCnt3DBit::TestAllSubs() {
    if (!m_statesReady || !m_numbers || m_byDigit.size() != m_prepared.size() * 10)
        return -1;
    const BYTE* digits = m_numbers;
    if (digits[0] > 9 || digits[1] > 9 || digits[2] > 9)
        return -1;
    return JudgeEach([&](size_t i) -> int {
        const int id = m_prepared[i].item->id;
        // With digits 3 8 5, an item of id 0x0102 looks at position 1 and reads slot i * 10 + 8.
        return ValidId(id) ? m_byDigit[i * 10 + digits[id >> 8]] : 0;
    });
}

const char* CCnt3DBit::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return m_valueText;
    LoadDraw(period);
    int attr = AttributeOf(id);
    int v = ValueOf(id, period);
    const char* text = nullptr;
    char number[16];
    if (attr <= ATTR_PRIME) {
        if (v == 0 || v == 1)
            text = v ? kTwoClass[attr - 1].one : kTwoClass[attr - 1].zero;
    } else if (attr == ATTR_ZONE3) {
        if (v >= 0 && v <= 2)
            text = kZone3Names[v];
    } else if (attr == ATTR_MOD3 || attr == ATTR_DIGIT) {
        if (v >= 0 && v <= (attr == ATTR_MOD3 ? 2 : 9)) {
            std::snprintf(number, sizeof number, "%d", v);
            text = number;
        }
    } else {
        // ValueOf limits these answers to -1..2, so after the test for a negative value the index
        // fits the three names.
        text = v < 0 ? "-" : kStates[attr - ATTR_SPJ].names[v];
    }
    if (text)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text);
    return m_valueText;
}

int CCnt3DBit::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return COND_NOT_SERVED;
    LoadDraw(period);
    int v = ValueOf(id, period);
    // An undetermined state becomes COND_NO_VALUE; values of attributes 1-6 are passed on as
    // ValueOf gives them.
    if (AttributeOf(id) >= ATTR_SPJ && v < 0)
        return COND_NO_VALUE;
    return v;
}

int CCnt3DBit::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!ValidId(id) || !table)
        return 0;
    int attr = AttributeOf(id);
    if (attr == ATTR_MOD3 || attr == ATTR_DIGIT)
        return DigitRows(attr == ATTR_MOD3 ? 2 : 9, table);
    int count = attr <= ATTR_PRIME ? 2 : 3;
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    // Two-class and zone rows run from the highest value down, the same order in which TestSub
    // reads their maps; the three-state rows run upwards from 0.
    if (attr <= ATTR_PRIME) {
        const TwoClass& c = kTwoClass[attr - 1];
        tri::SetRow(&rows[0], 1, c.one, nullptr, c.oneKey);
        tri::SetRow(&rows[1], 0, c.zero, nullptr, c.zeroKey);
    } else if (attr == ATTR_ZONE3) {
        tri::SetRow(&rows[0], 2, "大", nullptr, 'D');
        tri::SetRow(&rows[1], 1, "中", nullptr, 'Z');
        tri::SetRow(&rows[2], 0, "小", nullptr, 'X');
    } else {
        const StateAttribute& s = kStates[attr - ATTR_SPJ];
        for (int i = 0; i < 3; ++i)
            tri::SetRow(&rows[i], i, s.names[i], nullptr, s.keys[i]);
    }
    *table = rows;
    return count;
}

const char* CCnt3DBit::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return nullptr;
    int attr = AttributeOf(id);
    if (attr <= ATTR_PRIME)
        return kTwoClass[attr - 1].nameList;
    switch (attr) {
    case ATTR_MOD3:
        return nullptr;
    case ATTR_ZONE3:
        return "小,中,大";
    case ATTR_DIGIT:
        return "0,1,2,3,4,5,6,7,8,9";
    default:
        return kStates[attr - ATTR_SPJ].nameList;
    }
}

int CCnt3DBit::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int attr = AttributeOf(id);
    int ok;
    // The last argument must match TestSub: TRUE goes with the attributes whose index is turned
    // round there, FALSE with 012路 and the three-state ones. Changing one side alone would select
    // the opposite class.
    if (attr <= ATTR_PRIME)
        ok = SetSubMap(item, values, 2, 0, TRUE);
    else if (attr == ATTR_ZONE3)
        ok = SetSubMap(item, values, 3, 0, TRUE);
    else if (attr == ATTR_DIGIT)
        ok = SetSubList(item, values, 0);
    else
        ok = SetSubMap(item, values, 3, 0, FALSE);
    // The new item is parsed just when its values were stored, and KeepOrDrop receives the
    // combined result.
    return KeepOrDrop(id, ok && ParseSub(item));
}

int CCnt3DBit::TestSub(const SubCondition* item) {
    if (!item || !ValidId(item->id))
        return 0;
    int attr = AttributeOf(item->id);
    int v = ValueOf(item->id, -1);
    if (attr == ATTR_DIGIT)
        return tri::ByteSet(item->extra, item->extraLength, v);
    // Maps of the two-class and big/middle/small attributes run from the highest value down.
    int index = v;
    // 大 has value 1 and lands on byte 0, 小 has value 0 and lands on byte 1. For the zones, 大 is 2
    // and gives byte 0. An undetermined value is rejected by the v >= 0 test below, so it does not
    // hit.
    if (attr <= ATTR_PRIME)
        index = 1 - v;
    else if (attr == ATTR_ZONE3)
        index = 2 - v;
    return v >= 0 && tri::ByteSet(item->data, item->dataLength, index);
}

// Answers -1 for an id outside the condition and 0 for an attribute that needs no text. For the
// digit attribute it builds the flags for 0-9 that TestSub reads from extra.
int CCnt3DBit::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return -1;
    if (AttributeOf(id) != ATTR_DIGIT)
        return 0;
    return ParseFlags(text, 0, 9, extra, error);
}
