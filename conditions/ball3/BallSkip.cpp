/*
 * Judges picks on the omission value at each position, on the sum of these values and on that
 * sum's last digit. RowOf splits an item id into a row, which says how to classify, and a param,
 * which says what value to fetch. Ask or the table from PrepareRun supplies the value, RowValue
 * classifies it, and Hit compares the result with the pick. TestAllSubs works from the table and
 * the stored previous answers; TestSub and GetValue fetch one param at a time.
 */
#include "conditions/ball3/BallSkip.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The ticket form is sent with an array of numbers, the draw form with a draw index and null.
const unsigned kTicketForm = 0x81000000, kDrawForm = 0x01000000;

int Parity(int v) {
    return v & 1;
}
int Big(int v) {
    return v > 4 ? 1 : 0;
}
// 1 counts as prime here, which leaves 0, 4, 6, 8 and 9 as the other class.
int Prime(int v) {
    return v == 1 || v == 2 || v == 3 || v == 5 || v == 7 ? 1 : 0;
}
// Digits 0 to 2 give 0, 3 to 6 give 1, 7 to 9 give 2.
int Zone(int v) {
    return v <= 2 ? 0 : v <= 6 ? 1 : 2;
}

} // namespace

// Only a reference to the Member is kept, so it must live as long as the condition.
CBallSkip::CBallSkip(const Member& member)
    : CBallCondition(member.fcid, "BallSift3.dll", member.interfaceName), m_member(member) {}

// The high part of the id is the page, the low byte the entry on it. 0x0207 gives row 7 on param 3
// (third position), 0x803 gives row 8 on param 9 (the sum), 0x905 gives row 5 on param 10 (the
// tail sum). When the result is 0, *param is left untouched, so callers set it beforehand.
int CBallSkip::RowOf(int id, int* param) const {
    const int page = id >> 8, m = id & 0xFF;
    if (page == 8 && m >= 1 && m <= 3) {
        *param = 9;
        // The sum has just three entries, which map to parity, route and plain value.
        return m == 1 ? 1 : m == 2 ? 4 : 8;
    }
    if (page == 9 && m >= 1 && m <= 7) {
        *param = 10;
        return m;
    }
    // Positions past the ball count are not served (so their items miss).
    if (page < 8 && page < NumberCount() && m >= 1 && m <= 8) {
        *param = page + 1;
        return m;
    }
    return 0;
}

int CBallSkip::Ask(int param, int period) {
    IDrawData* data = BallApp().m_drawData;
    if (!data)
        return -1;
    if (period != -1)
        return data->GetDrawAttribute(kDrawForm + m_member.attributeClass, param, period, nullptr);
    // Outside filter mode 1, period -1 asks for the draw at index m_drawCount and ignores the
    // analyser.
    if (m_filterMode != 1)
        return data->GetDrawAttribute(kDrawForm + m_member.attributeClass, param, m_drawCount, nullptr);
    if (!m_analyser)
        return -1;
    const BYTE* numbers = m_analyser->GetNumbers();
    if (m_ready && m_runPrepared) {
        // One pass serves both kinds of param: a position returns as soon as it is reached, the
        // sums need the full loop. With values 12, 5, 30, param 2 returns 5 and params 9 and 10
        // both return 47; the last digit for param 10 is taken later, in RowValue.
        int sum = 0;
        for (int p = 0; p < m_n; ++p) {
            const int v = numbers[p] < 100 ? m_omitOf[p][numbers[p]] : -1;
            if (v < 0)
                return -1;
            if (param == p + 1)
                return v;
            sum += v;
        }
        if (param >= 9)
            return sum;
        return param <= 8 ? 0 : -1;
    }
    return data->GetDrawAttribute(kTicketForm + m_member.attributeClass, param, 0, numbers);
}

// Asks for the draw at x - 1. With no earlier draw the answer is 0, so the distance in row 6
// becomes the current last digit itself.
int CBallSkip::Previous(int param, int x) {
    IDrawData* data = BallApp().m_drawData;
    if (x < 1 || !data)
        return 0;
    return data->GetDrawAttribute(kDrawForm + m_member.attributeClass, param, x - 1, nullptr);
}

void CBallSkip::PrepareRun() {
    m_ready = false;
    IDrawData* data = BallApp().m_drawData;
    m_n = NumberCount();
    // Loaded before the early return below, because TestSub reads m_previous whenever the run is
    // prepared, even if the table was not built.
    for (int param = 1; param <= 10; ++param)
        m_previous[param] = Previous(param, m_drawCount);
    // m_omitOf has eight rows; with more positions the flag stays false and the table is not used.
    if (!data || m_filterMode != 1 || m_n > 8)
        return;
    // A position's value depends on its number alone: ask for v v ... v once per number.
    for (int v = MinNumber(); v <= MaxNumber(); ++v) {
        BYTE numbers[16];
        std::memset(numbers, v, sizeof numbers);
        for (int p = 0; p < m_n; ++p)
            m_omitOf[p][v] = data->GetDrawAttribute(kTicketForm + m_member.attributeClass, p + 1, 0, numbers);
    }
    // Set last, once every number from MinNumber to MaxNumber has been asked.
    m_ready = true;
}

int CBallSkip::RowValue(int row, bool sumRow, int a, int previous) {
    // Tested before any remainder is taken, so that a missing answer stays -1 and is not
    // classified.
    if (a < 0)
        return -1;
    // Rows on a position or the tail sum classify the last digit; the sum's rows the sum itself.
    const int d = sumRow ? a : a % 10;
    // For a position value of 27 the digit is 7: rows 1, 2 and 3 give 1, row 4 gives 1, row 5
    // gives 2, row 7 gives 7 and row 8 gives 27. On the sum, row 4 works on all of 27 and gives 0.
    switch (row) {
    case 1:
        return Parity(d);
    case 2:
        return Big(d);
    case 3:
        return Prime(d);
    case 4:
        return d % 3;
    case 5:
        return Zone(d);
    case 6:
        // A plain difference that does not wrap: digits 9 and 0 are 9 apart. With 27 now and 31
        // before, the result is 6.
        return std::abs(a % 10 - previous % 10);
    case 7:
        return a % 10;
    default:
        return a;
    }
}

int CBallSkip::Hit(const SubCondition* item, int row, bool sumRow, int a, int previous) {
    const int v = RowValue(row, sumRow, a, previous);
    if (v < 0)
        return 0;
    // The two-way maps and the big/middle/small map run from the highest class down: byte 0 is
    // odd, big or prime, and in row 5 byte 0 is big and byte 2 small. The route map runs upward
    // from 0. Rows 6 and 7 index flags by digit, row 8 searches a list of values.
    switch (row) {
    case 1:
    case 2:
    case 3:
        return tri::ByteSet(item->data, item->dataLength, 1 - v) ? 1 : 0;
    case 4:
        return tri::ByteSet(item->data, item->dataLength, v) ? 1 : 0;
    case 5:
        return tri::ByteSet(item->data, item->dataLength, 2 - v) ? 1 : 0;
    case 6:
    case 7:
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    default:
        return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
    }
}

int CBallSkip::TestSub(const SubCondition* item) {
    int param = 0;
    const int row = item ? RowOf(item->id, &param) : 0;
    if (!row)
        return 0;
    // Only row 6 uses the earlier answer, so the other rows spare the request.
    const int previous = row == 6 ? (m_runPrepared ? m_previous[param] : Previous(param, m_drawCount)) : 0;
    return Hit(item, row, param == 9, Ask(param, -1), previous);
}

int CBallSkip::TestAllSubs() {
    if (!m_ready || !m_numbers)
        return -1;
    // Indexed by param, so slot 0 is unused, and slots past m_n up to 8 stay unset. RowOf must go
    // on refusing positions beyond the number count, or these would be read.
    int values[11];
    int sum = 0;
    bool known = true;
    for (int p = 0; p < m_n; ++p) {
        values[p + 1] = m_numbers[p] < 100 ? m_omitOf[p][m_numbers[p]] : -1;
        // A missing value spoils the sum but not the other positions: 12, -1, 30 leaves params 1
        // and 3 usable and sets 9 and 10 to -1.
        known = known && values[p + 1] >= 0;
        sum += values[p + 1];
    }
    values[9] = values[10] = known ? sum : -1;
    return JudgeEach([&](size_t i) {
        const SubCondition* item = m_prepared[i].item;
        int param = 0;
        const int row = RowOf(item->id, &param);
        return row ? Hit(item, row, param == 9, values[param], m_previous[param]) : 0;
    });
}

int CBallSkip::GetValue(ConditionItemCode code, int period) {
    int param = 0;
    const int row = RowOf(ConditionItemId(code), &param);
    if (!row)
        return COND_NOT_SERVED;
    const int a = Ask(param, period);
    // The comparison is with the draw just before the one asked for; for period -1 that is the
    // draw at m_drawCount - 1.
    const int previous = row == 6 ? Previous(param, period == -1 ? m_drawCount : period) : 0;
    const int v = RowValue(row, param == 9, a, previous);
    return v < 0 ? COND_NO_VALUE : v;
}

const char* CBallSkip::GetValueText(ConditionItemCode code, int period, int) {
    if (period != -1)
        LoadDraw(period);
    int param = 0;
    const int row = RowOf(ConditionItemId(code), &param);
    if (!row)
        return m_valueText;
    // GetValue has already turned a missing answer into COND_NO_VALUE, which must not be printed
    // as a number.
    const int v = GetValue(code, period);
    if (v == COND_NO_VALUE)
        return m_valueText;
    const char* word = nullptr;
    switch (row) {
    case 1:
        word = v ? "奇" : "偶";
        break;
    case 2:
        word = v ? "大" : "小";
        break;
    case 3:
        word = v ? "质" : "合";
        break;
    case 5:
        word = v == 2 ? "大" : v == 1 ? "中" : "小";
        break;
    default:
        break;
    }
    // Rows 4, 6, 7 and 8 have no word and print the number.
    if (word)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", word);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CBallSkip::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int param = 0;
    const int row = RowOf(ConditionItemId(code), &param);
    if (!table)
        return 0;
    switch (row) {
    case 1:
        return ball::ClassRows(1, table);
    case 2:
        return ball::ClassRows(2, table);
    case 3:
        return ball::ClassRows(3, table);
    case 4:
        return ball::NumberRows(0, 2, table);
    case 5:
        return ball::ClassRows(5, table);
    case 6:
    case 7:
        return ball::NumberRows(0, 9, table);
    // Row 8 has no table of rows; its values can be typed through ParseSubText.
    default:
        return 0;
    }
}

const char* CBallSkip::GetValueNames(ConditionItemCode code) {
    int param = 0;
    // The names are listed by rising class value, 0 first, which is the reverse of the map order
    // Hit uses for rows 1, 2, 3 and 5.
    switch (RowOf(ConditionItemId(code), &param)) {
    case 1:
        return "偶,奇";
    case 2:
        return "小,大";
    case 3:
        return "合,质";
    case 4:
        return "0,1,2";
    case 5:
        return "小,中,大";
    case 6:
    case 7:
    case 8:
        return "0,1,2,3,4,5,6,7,8,9";
    default:
        return nullptr;
    }
}

int CBallSkip::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int param = 0;
    const int id = ConditionItemId(code);
    const int row = RowOf(id, &param);
    if (!row || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made = 0;
    // The last SetSubMap argument is TRUE for exactly the rows whose map Hit reads from the far
    // end (1 - v or 2 - v), and FALSE for the route, read at v. Change one side only together with
    // the other.
    switch (row) {
    case 1:
    case 2:
    case 3:
        made = SetSubMap(item, values, 2, 0, TRUE);
        break;
    case 4:
        made = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case 5:
        made = SetSubMap(item, values, 3, 0, TRUE);
        break;
    default:
        made = SetSubList(item, values, 0);
        break;
    }
    return FinishPick(item, made ? ParseSub(item) : 0);
}

int CBallSkip::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    int param = 0;
    const int row = RowOf(ConditionItemId(code), &param);
    // Only the digit rows and the value row take typed text; any other id returns 0 with *extra
    // null.
    if (row == 6 || row == 7)
        return ParseDigits(text, 0, 9, extra, error);
    if (row == 8)
        return ParseValues(text, 0, 65535, 4, extra, error);
    return 0;
}
