/*
 * Implements four conditions on a number, its tail, digit sum and digit span with one shared
 * class. The constructors set the attribute code and value ranges, and seven items then cover five
 * classes, the distance to the previous draw's value and the value itself. Display loads a draw
 * and asks the analyser through Value. A run instead calls PrepareValues to tabulate the values
 * and remember the previous one, after which Hit works from those members.
 */
#include "conditions/single/CntSZValue.h"
#include "conditions/single/CntSZValueDlg.h"
#include "conditions/single/DigSiftApp.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>

// The three range arguments only shape the choices offered by GetValueTable; they do not limit
// what Hit accepts.
CCntSZValue::CCntSZValue(WORD fcid, const char* interfaceName, AttributeCode code, int firstValue,
                         int lastValue, int lastDistance)
    : CSZCondition(fcid, interfaceName), m_code(code), m_firstValue(firstValue), m_lastValue(lastValue),
      m_lastDistance(lastDistance) {}

// The range 1 to 0 is empty and is never read: with m_numbers set, GetValueTable takes its limits
// from DigSiftMaxNumber instead.
CCntSZValue::CCntSZValue(WORD fcid, const char* interfaceName)
    : CSZCondition(fcid, interfaceName), m_code(PARSE_NUMBER), m_firstValue(1), m_lastValue(0),
      m_lastDistance(0), m_numbers(true) {}

CCntSZCode::CCntSZCode() : CCntSZValue(FCID, "ICntSZCode") {}
CCntSZTail::CCntSZTail() : CCntSZValue(FCID, "ICntSZTail", PARSE_TAIL1, 0, 9, 9) {}
// The values offered run from 1 to 9, so the largest distance is 8, against 9 for the tail and the
// span, which start at 0.
CCntSZSum::CCntSZSum() : CCntSZValue(FCID, "ICntSZSum", PARSE_DIGITSUM1, 1, 9, 8) {}
CCntSZSpan::CCntSZSpan() : CCntSZValue(FCID, "ICntSZSpan", PARSE_DIGITSPAN1, 0, 9, 9) {}

int CCntSZCode::Edit() {
    CCntSZValueDlg dlg(CCntSZValueDlg::CODE);
    return RunDialog(dlg);
}
int CCntSZTail::Edit() {
    CCntSZValueDlg dlg(CCntSZValueDlg::TAIL);
    return RunDialog(dlg);
}
int CCntSZSum::Edit() {
    CCntSZValueDlg dlg(CCntSZValueDlg::SUM);
    return RunDialog(dlg);
}
int CCntSZSpan::Edit() {
    CCntSZValueDlg dlg(CCntSZValueDlg::SPAN);
    return RunDialog(dlg);
}

// Works on whatever number the analyser holds at the moment, so the caller must load the draw
// first. The previous argument is a draw index and matters to item 6 alone.
int CCntSZValue::Value(int id, int previous) {
    if (!m_analyser)
        return -1;
    switch (id) {
    case 1:
        return m_analyser->GetParity(m_code);
    case 2:
        return m_analyser->GetBigSmall(m_code);
    case 3:
        return m_analyser->GetPrime(m_code);
    case 4:
        return m_analyser->GetMod3(m_code);
    case 5:
        return m_analyser->GetZone3(m_code);
    case 6: {
        int v = m_analyser->GetAttribute(m_code), w = 0;
        // When the earlier draw cannot be read, the result is COND_NO_VALUE, which GetValueText
        // shows as a dash instead of a number.
        if (!ValueOfDraw(previous, m_code, &w))
            return COND_NO_VALUE;
        // Example: a tail of 3 after a tail of 8 gives a distance of 5.
        return std::abs(v - w);
    }
    case 7:
        return m_analyser->GetAttribute(m_code);
    default:
        return -1;
    }
}

int CCntSZValue::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (id < 1 || id > 7)
        return -1;
    LoadDraw(period);
    // Draw 0 has no predecessor, so the distance is ruled out before an index of -1 can be formed.
    if (id == 6 && period == 0)
        return COND_NO_VALUE;
    // Period 20 is compared with draw 19; for period -1 the comparison is with the last draw,
    // index 49 when there are 50.
    return Value(id, period == -1 ? DrawCount() - 1 : period - 1);
}

const char* CCntSZValue::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (id < 1 || id > 7)
        return m_valueText;
    int v = GetValue(code, period);
    // COND_NO_VALUE has this meaning for item 6 only, so the id is tested along with the value.
    if (id == 6 && v == COND_NO_VALUE)
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else if (id >= 6)
        NumberText(v);
    else
        ClassText(FormOf(id), id, v);
    return m_valueText;
}

int CCntSZValue::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table || id < 1 || id > 7)
        return 0;
    // Ids 1 to 3 double as the word-pair number for parity, size and prime, so the id is passed on
    // unchanged.
    if (id <= 3)
        return TwoClassTable(id, table);
    if (id == 4)
        return NumberTable(0, 2, "%d", table);
    if (id == 5)
        return ZoneTable(table);
    if (m_numbers) {
        // With a maximum of 49, the distances offered are 0 to 48 and the numbers 01 to 49, the
        // latter padded to two digits.
        const int n = DigSiftMaxNumber();
        return id == 6 ? NumberTable(0, n - 1, "%d", table) : NumberTable(1, n, "%02d", table);
    }
    return id == 6 ? NumberTable(0, m_lastDistance, "%d", table)
                   : NumberTable(m_firstValue, m_lastValue, "%d", table);
}

const char* CCntSZValue::GetValueNames(ConditionItemCode code) {
    static const char* const kNames[8] = {nullptr,
                                          "偶,奇",
                                          "小,大",
                                          "合,质",
                                          "0,1,2",
                                          "小,中,大",
                                          "0,1,2,3,4,5,6,7,8,9",
                                          "0,1,2,3,4,5,6,7,8,9"};
    int id = ConditionItemId(code);
    return id >= 1 && id <= 7 ? kNames[id] : nullptr;
}

int CCntSZValue::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    return id >= 1 && id <= 7 ? SetPicked(id, FormOf(id), values, keep) : 0;
}

int CCntSZValue::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (id < 1 || id > 7)
        return -1;
    // The class items have no typed text, so there is nothing to parse and *extra stays null.
    if (id <= 5)
        return 0;
    // Numbers need a 100-entry map and the digit values a 10-entry one. Both start at 0 because
    // items 6 and 7 share this call and a distance can be 0.
    return m_numbers ? ParseNumberMap(text, 0, DigSiftMaxNumber(), 100, extra, error)
                     : ParseDigitMap(text, 0, 9, 10, extra, error);
}

void CCntSZValue::PrepareValues() {
    // Tabulating the classes and values once lets Hit answer for each number without going back to
    // the analyser.
    FillTable(m_code, m_table);
    // The candidate stands for the next draw; a checked draw is measured against the one before.
    int w = 0;
    // The count is tested first, so with no draws ValueOfDraw is not called with index -1. The
    // value -1 marks "no previous draw"; 0 cannot serve, as it is a valid tail or span.
    m_previousValue = m_drawCount >= 1 && ValueOfDraw(m_drawCount - 1, m_code, &w) ? w : -1;
}

int CCntSZValue::Hit(const SubCondition* item, int n) const {
    if (!item || item->id < 1 || item->id > 7)
        return 0;
    // Needs the table from PrepareValues; n is used as an index without a check.
    const Classes& c = m_table[n];
    switch (item->id) {
    case 1:
        return MapHit(item, TWO_CLASS, c.parity);
    case 2:
        return MapHit(item, TWO_CLASS, c.bigSmall);
    case 3:
        return MapHit(item, TWO_CLASS, c.prime);
    case 4:
        return MapHit(item, ROUTE, c.mod3);
    case 5:
        return MapHit(item, ZONE, c.zone);
    // Example: with a previous value of 8, a candidate value of 3 is looked up as distance 5.
    case 6:
        // No previous draw (the first draw checked, or no history): no distance, no hit.
        return m_previousValue >= 0 ? ExtraHit(item, std::abs(c.value - m_previousValue)) : 0;
    default:
        // Digit sums above 9 lie outside the 10-byte map: no hit (bounds-checked look-up).
        return ExtraHit(item, c.value);
    }
}
