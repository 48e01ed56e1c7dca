/*
 * Judges a number by the state 0, 1 or 2 that the draw data gives each of its digits. Query is the
 * common source of values: it asks the draw data about a stored draw or the current number, or
 * answers from states prepared for a run. PrepareRun fetches the state of each digit at each
 * position and tabulates every prepared item's hit for each state triple. TestAllSubs then reduces
 * a number to a triple index and looks the hits up. When the preparation does not apply, Query
 * falls back to the draw data.
 */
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
// Combined with the member's kind when the digits are passed along with the query; queries on
// stored draws leave it out and pass null.
const unsigned kNumbersGiven = 0x80000000;
const unsigned kPosition1 = 0xFFFF0001; // the state of position 1; + p for position p + 1

} // namespace

CCnt3DThreeState::CCnt3DThreeState(const Member& member)
    : CCnt3DCondition(member.fcid, member.interfaceName), m_member(member) {}

// Returns a negative value when there is no answer, which the callers turn into a dash,
// COND_NO_VALUE or kStopExtraction.
int CCnt3DThreeState::Query(int id, int period) {
    IDrawData* data = TriSiftApp().m_drawData;
    if (!data)
        return -1;
    if (period == -1) {
        if (!m_analyser)
            return -1;
        // During a run from the prepared states.
        if (m_statesReady && m_runPrepared) {
            const int v = PreparedValue(id);
            // Only -2, a digit outside the prepared states, falls through to the draw data. -1 is
            // a real answer, undetermined, and is returned as it is.
            if (v != -2)
                return v;
        }
        return data->GetAttributeSkip(m_member.kind | kNumbersGiven, kItemQuery[id], m_drawCount,
                                      m_analyser->GetNumbers());
    }
    LoadDraw(period);
    return data->GetAttributeSkip(m_member.kind, kItemQuery[id], period, nullptr);
}

// The digit itself serves as the query code, and the draw count as the index places the question
// one past the last draw of the analysis view.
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
        // Shape 1 is A here (1 + 64 is the code of 'A'), whereas CCnt3DThreeClass gives A to shape
        // 3.
        std::snprintf(m_valueText, sizeof m_valueText, "%c", char(v + 64));
    } else if (id == 6) {
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    } else {
        char digits[16];
        // Padding to three digits keeps leading zero states: 12 is read as 012 and gives the names
        // of states 0, 1 and 2.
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
        // The two early exits load the draw themselves because they skip Query, which otherwise
        // does it.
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

// Patterns reach 222 at most and triples 300, so both stay inside their spans.
void CCnt3DThreeState::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = id <= 4 ? 10 : id == 5 ? 300 : 400;
}

int CCnt3DThreeState::ExtractedValue(int id) {
    int v = Query(id, -1);
    return v < 0 ? kStopExtraction : v;
}

void CCnt3DThreeState::PrepareRun() {
    // Cleared before the checks, so that an early return cannot leave the states of a previous run
    // in use.
    m_statesReady = false;
    IDrawData* data = TriSiftApp().m_drawData;
    // The triple index is built for exactly three positions, so other number lengths are left to
    // the draw data.
    if (!data || !m_analyser || m_filterMode != 1 || TriNumberCount() != 3)
        return;
    // A position's state depends on its digit alone: ask for d d d once per digit.
    for (int d = 0; d < 10; ++d) {
        // The same digit in all three places lets one number serve the three position queries, so
        // the whole table takes 30 queries instead of one or more per number tested.
        const BYTE number[8] = {BYTE(d), BYTE(d), BYTE(d)};
        for (int p = 0; p < 3; ++p)
            m_stateOf[p][d] = data->GetAttributeSkip(m_member.kind | kNumbersGiven, kPosition1 + unsigned(p),
                                                     m_drawCount, number);
    }
    m_statesReady = true;
    // There are 28 columns: 0-26 for the state triples and 27 for undetermined, whose value is -1.
    TabulateItems(&m_byTriple, kTriples, [&](const SubCondition* item, int triple) {
        return Served(item->id) && Hit(item, ValueOfTriple(item->id, triple)) != 0;
    });
}

// States 1, 0, 2 give 1 * 9 + 0 * 3 + 2 = 11. The analyser must exist when m_numbers is null;
// Query and TestAllSubs check that before the call.
int CCnt3DThreeState::TripleIndex() const {
    const BYTE* digits = m_numbers ? m_numbers : m_analyser->GetNumbers();
    // Keeps the digits within the ten columns of m_stateOf.
    if (digits[0] > 9 || digits[1] > 9 || digits[2] > 9)
        return -2;
    const int s0 = m_stateOf[0][digits[0]], s1 = m_stateOf[1][digits[1]], s2 = m_stateOf[2][digits[2]];
    if (s0 < 0 || s1 < 0 || s2 < 0 || s0 > 2 || s1 > 2 || s2 > 2)
        return kUndetermined;
    return s0 * 9 + s1 * 3 + s2;
}

int CCnt3DThreeState::ValueOfTriple(int id, int triple) {
    if (triple == kUndetermined)
        return -1;
    // Undoes the packing of TripleIndex: 11 gives 11 / 9 = 1, 11 / 3 % 3 = 0 and 11 % 3 = 2. For
    // that triple item 4 is 1, item 5 is 102 and item 6 is 111.
    const int s[3] = {triple / 9, triple / 3 % 3, triple % 3};
    int counts[3] = {0, 0, 0};
    ++counts[s[0]], ++counts[s[1]], ++counts[s[2]];
    switch (id) {
    case 1:
    case 2:
    case 3:
        return counts[id - 1];
    case 4: // the shape: how many states the digits share
        // Three different states give 4 - 3 = 1, and one state shared by all digits gives 4 - 1 =
        // 3.
        return 4 - ((counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0));
    case 5:
        return s[0] * 100 + s[1] * 10 + s[2];
    default:
        return counts[0] * 100 + counts[1] * 10 + counts[2];
    }
}

int CCnt3DThreeState::PreparedValue(int id) const {
    const int triple = TripleIndex();
    // The only negative index is -2, which goes back to Query unchanged; the undetermined index 27
    // becomes -1 in ValueOfTriple.
    return triple < 0 ? triple : ValueOfTriple(id, triple);
}

int CCnt3DThreeState::Hit(const SubCondition* item, int v) {
    if (item->id <= 3)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    // The v >= 1 test keeps the no-answer value -1 from becoming a map index of -2.
    if (item->id == 4)
        return v >= 1 && tri::ByteSet(item->data, item->dataLength, v - 1) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
}

int CCnt3DThreeState::TestAllSubs() {
    if (!m_statesReady || !m_analyser)
        return -1;
    const int triple = TripleIndex();
    // An undetermined number is still judged here, through column 27. Only an index of -2 gives up
    // with -1.
    return triple < 0 ? -1 : JudgeByValue(m_byTriple, kTriples, triple);
}

// Goes through Query, so it also works without prepared states, at the cost of a draw data query
// for each item.
int CCnt3DThreeState::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id))
        return 0;
    return Hit(item, Query(item->id, -1));
}

int CCnt3DThreeState::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (id == 4)
        return 0;
    if (!Served(id))
        return -1;
    // The accepted counts are 0 to 3, because three digits are classed.
    if (id <= 3)
        return ParseFlags(text, 0, 3, extra, error);
    // Both lists use 4-byte entries, the width Hit passes to ListHas; CCnt3DThreeClass stores 1
    // and 2 bytes, so the extras of the two classes are not interchangeable.
    if (id == 5)
        return ParseList(ARRANGEMENT, 3, "012", text, 4, extra, error);
    return ParseList(COUNT_ARRANGEMENT, 3, "0123", text, 4, extra, error);
}
