/*
 * Judges a ticket by its AC value, by the classes of that value and by its distance to the
 * previous draw's. Hit holds the rule for each item; TestSub applies it to one ticket directly,
 * while PrepareRun tabulates it for each possible value so that TestAllSubs needs just a lookup.
 * The previous draw's value is cached in m_previous and counts as current while m_previousFor
 * equals m_drawCount. PrepareRun must therefore come before TestAllSubs and be repeated when the
 * draw count changes.
 */
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/CntP5AcDlg.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstdlib>

namespace {

// Indexed by item id; ids start at 1, so entry 0 is empty.
const char* const kNames[8] = {
    nullptr, "偶,奇", "小,大", "合,质", "0,1,2", "小,中,大", "0,1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8,9"};

} // namespace

CCntP5Ac::CCntP5Ac() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Ac");
}

// Five positions give 1..9 and six or seven give 1..10. Counts not listed give 0..0, which
// GetValueTable takes as having no table.
void CCntP5Ac::Bounds(int n, int* low, int* high) {
    // Two digits have one difference: AC 1 always.
    *low = n == 2 || n == 5 || n == 6 || n == 7 ? 1 : 0;
    *high = n == 2 ? 1 : n == 5 ? 9 : n == 6 || n == 7 ? 10 : 0;
}

int CCntP5Ac::AcOfDraw(int index) {
    return five::ReadDraw(m_analyser, index, [](IParse* a) { return a->GetAttribute(PARSE_AC); });
}

// Turns an AC value into its byte in the item's map. Maps for ids 1, 2, 3 and 5 store the highest
// class first, hence the subtraction: an odd value has parity 1 and lands on byte 0. The 012
// classes are stored in ascending order and need none.
int CCntP5Ac::ClassOf(int id, int a) const {
    const AttributeCode v = AttributeCode(a);
    switch (id) {
    case 1:
        return 1 - m_analyser->GetParity(v);
    case 2:
        return 1 - m_analyser->GetBigSmall(v);
    case 3:
        return 1 - m_analyser->GetPrime(v);
    case 4:
        return m_analyser->GetMod3(v);
    default:
        return 2 - m_analyser->GetZone3(v);
    }
}

// Class items read their map from data, the typed ones from extra. For the distance, a previous
// value of 6 and a current one of 8 test byte 2; without a previous draw the item misses.
int CCntP5Ac::Hit(const SubCondition* item, int a, int previous) const {
    const int id = item->id;
    if (id >= 1 && id <= 5)
        return tri::ByteSet(item->data, item->dataLength, ClassOf(id, a)) ? 1 : 0;
    if (id == 6)
        return previous != COND_NO_VALUE &&
                       tri::ByteSet(item->extra, item->extraLength, std::abs(a - previous))
                   ? 1
                   : 0;
    if (id == 7)
        return tri::ByteSet(item->extra, item->extraLength, a) ? 1 : 0;
    return 0;
}

int CCntP5Ac::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    // Has to come before the attribute is read, since the analyser answers for whichever number it
    // holds.
    LoadDraw(period);
    const int a = m_analyser->GetAttribute(PARSE_AC);
    switch (id) {
    case 1:
        return m_analyser->GetParity(PARSE_AC);
    case 2:
        return m_analyser->GetBigSmall(PARSE_AC);
    case 3:
        return m_analyser->GetPrime(PARSE_AC);
    case 4:
        return m_analyser->GetMod3(PARSE_AC);
    case 5:
        return m_analyser->GetZone3(PARSE_AC);
    case 6: {
        // In a run the ticket follows the run's draws; a query compares with the draw before.
        const int previous =
            period == -1 && m_runPrepared && m_previousFor == m_drawCount
                ? m_previous
                : AcOfDraw(period == -1 && m_runPrepared ? m_drawCount - 1 : five::PreviousOf(period));
        return previous == COND_NO_VALUE ? COND_NO_VALUE : std::abs(a - previous);
    }
    default:
        return a;
    }
}

const char* CCntP5Ac::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    // An unserved id leaves the buffer as the last call wrote it.
    if (!Served(id) || !m_analyser)
        return m_valueText;
    // Passing 0 for ids 6 and 7 marks a plain number, while the class ids select their wording.
    five::WriteValueText(m_valueText, id <= 5 ? id : 0, GetValue(code, period));
    return m_valueText;
}

int CCntP5Ac::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id))
        return 0;
    if (id <= 5)
        return CCntP5Span::GetValueTableOf(code, table);
    if (id == 6)
        return tri::NumberRows(8, table);
    int low, high;
    Bounds(five::NumberCount(), &low, &high);
    // A lottery size without AC values offers no rows.
    if (high == 0)
        return 0;
    return five::RangeRows(low, high, table);
}

const char* CCntP5Ac::GetValueNames(ConditionItemCode code) {
    const int id = ConditionItemId(code);
    return Served(id) ? kNames[id] : nullptr;
}

int CCntP5Ac::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int ok;
    if (id <= 6) {
        ok = CCntP5Span::SetSubValuesOf(this, code, values, keep);
    } else {
        int k = keep ? 1 : 0;
        SubCondition* item = AddSubCondition(id, &k);
        // Order matters: the list must be in place before ParseSub reads it, and a failure at any
        // step leaves ok at 0 for the cleanup below.
        ok = item && SetSubList(item, values, 0) && ParseSub(item);
    }
    // An empty or refused pick leaves no item behind.
    if (!ok || !values || values->GetSize() == 0) {
        RemoveSubCondition(tri::ItemIndex(m_record, id));
        return 0;
    }
    return 1;
}

int CCntP5Ac::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id))
        return 0;
    if (item->id == 6) {
        if (m_drawCount < 1)
            return 0;
        // Reads the previous draw once per draw count: at 12 draws, draw 11 is read and kept until
        // the count moves. The analyser still holds the ticket afterwards, so its own AC can be
        // read below.
        if (m_previousFor != m_drawCount) {
            m_previous = AcOfDraw(m_drawCount - 1);
            m_previousFor = m_drawCount;
        }
    }
    return Hit(item, m_analyser->GetAttribute(PARSE_AC), m_previous);
}

void CCntP5Ac::PrepareRun() {
    // Must be set before the table is built, because the distance items are tabulated against it.
    // With no draws they miss for each value.
    m_previous = m_drawCount >= 1 ? AcOfDraw(m_drawCount - 1) : COND_NO_VALUE;
    m_previousFor = m_drawCount;
    if (!m_analyser) {
        m_byValue.clear();
        return;
    }
    // Eleven entries cover AC values 0 to 10, the largest bound in Bounds. A new bound above 10
    // needs a larger kValues.
    TabulateItems(&m_byValue, kValues,
                  [&](const SubCondition* item, int a) { return Hit(item, a, m_previous) != 0; });
}

int CCntP5Ac::TestAllSubs() {
    // The table is tied to the draw count it was built for; if that has changed, no verdict is
    // taken from it.
    if (!m_analyser || m_previousFor != m_drawCount)
        return -1;
    return JudgeByValue(m_byValue, kValues, m_analyser->GetAttribute(PARSE_AC));
}

int CCntP5Ac::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    // Class items are picked from boxes and have no typed form, so 0 is returned with no extra
    // data.
    if (id <= 5)
        return 0;
    int low, high;
    Bounds(five::NumberCount(), &low, &high);
    // A distance can't exceed the width of the value range: for five positions 9 - 1 gives 0..8,
    // while the value itself below accepts 1..9.
    if (id == 6)
        return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, high - low, extra,
                                    error);
    return tri::ParseNumbersExtra(five::PubFunc(), five::kNoParserMessage, text, low, high, extra, error);
}

int CCntP5Ac::Edit() {
    CCntP5AcDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
