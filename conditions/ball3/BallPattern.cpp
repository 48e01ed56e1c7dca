/*
 * Turns a bet's numbers into states 0, 1 or 2 per position and judges picks on the counts, group
 * pattern and order of those states. PrepareRun asks the draw data once per number and fills
 * m_stateOf; TestAllSubs then works out each item's value from that table alone. TestSub, GetValue
 * and GetValueText go through Query, which reads the table when it is ready and asks the draw data
 * otherwise. SetSubValues and ParseSubText produce the picks, in the layouts that Hit reads back.
 */
#include "conditions/ball3/BallPattern.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Request parameters of items 1-6.
const unsigned kItemQuery[7] = {0, 0xFFFF0010, 0xFFFF0011, 0xFFFF0012, 0xFFFF1000, 0xFFFF0200, 0xFFFF0100};
// Added to the member's kind to form a request: kTicketForm goes with an array of numbers,
// kDrawForm with the index of a stored draw and no numbers.
const unsigned kTicketForm = 0x81000000, kDrawForm = 0x01000000;
const unsigned kPosition1 = 0xFFFF0001; // the state of position 1; + p for position p + 1

// "\r\n" of a typed list read as a blank.
std::string Blanked(const char* text) {
    // Null text is read as empty. Only the pair is folded, so "01\r\n12" becomes "01 12", while a
    // lone "\r" or "\n" stays as typed.
    std::string s;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (p[0] == '\r' && p[1] == '\n') {
            s += ' ';
            ++p;
        } else {
            s += *p;
        }
    }
    return s;
}

} // namespace

// m_member is a reference, so the Member passed in must outlive the condition.
CBallPattern::CBallPattern(const Member& member)
    : CBallCondition(member.fcid, "BallSift3.dll", member.interfaceName), m_member(member) {}

int CBallPattern::Query(int id, int period) {
    IDrawData* data = BallApp().m_drawData;
    if (!data || !Served(id))
        return -1;
    // A stored draw carries its own numbers, so this path needs no analyser.
    if (period != -1)
        return data->GetAttributeSkip(kDrawForm + m_member.kind, kItemQuery[id], period, nullptr);
    if (!m_analyser)
        return -1;
    // Both flags must hold before the table may answer; otherwise the same question goes to the
    // draw data with the analyser's numbers.
    if (m_statesReady && m_runPrepared)
        return PreparedValue(id, m_analyser->GetNumbers());
    return data->GetAttributeSkip(kTicketForm + m_member.kind, kItemQuery[id], m_drawCount,
                                  m_analyser->GetNumbers());
}

void CBallPattern::PrepareRun() {
    // Cleared first, so that every early return below leaves an older table out of use.
    m_statesReady = false;
    IDrawData* data = BallApp().m_drawData;
    m_n = NumberCount();
    // m_stateOf has eight rows, so a larger number count has to stay with direct requests.
    if (!data || !m_analyser || m_filterMode != 1 || m_n > 8)
        return;
    // A position's state depends on its number alone: ask for v v ... v once per number.
    std::memset(m_stateOf, -1, sizeof m_stateOf);
    // Numbers outside min to max keep the -1 set above and count as undetermined.
    const int min = MinNumber(), max = MaxNumber();
    for (int v = min; v <= max; ++v) {
        BYTE numbers[16];
        // With v in every byte, one array serves the requests for all m_n positions.
        std::memset(numbers, v, sizeof numbers);
        for (int p = 0; p < m_n; ++p) {
            const int s = data->GetAttributeSkip(kTicketForm + m_member.kind, kPosition1 + unsigned(p),
                                                 m_drawCount, numbers);
            // Answers outside 0 to 2 become -1, because PreparedValue uses the state as an index
            // into counts.
            m_stateOf[p][v] = static_cast<signed char>(s >= 0 && s <= 2 ? s : -1);
        }
    }
    m_statesReady = true;
}

// One undetermined position makes the whole value -1. For three positions in states 0, 2, 2 the
// counts are 1, 0, 2: item 3 gives 2, item 4 gives 2, item 5 gives 22 (the leading zero is lost)
// and item 6 gives 102.
int CBallPattern::PreparedValue(int id, const BYTE* numbers) const {
    int counts[3] = {0, 0, 0}, single = 0;
    for (int p = 0; p < m_n; ++p) {
        const int s = numbers[p] < 100 ? m_stateOf[p][numbers[p]] : -1;
        if (s < 0)
            return -1;
        ++counts[s];
        single = single * 10 + s;
    }
    switch (id) {
    case 1:
    case 2:
    case 3:
        return counts[id - 1];
    case 4:
        // All three states present gives 1, two give 2, a single one gives 3.
        return 4 - ((counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0));
    case 5:
        return single;
    case 6:
        // The table is only ready for up to eight positions, so each count fits one decimal digit.
        return counts[0] * 100 + counts[1] * 10 + counts[2];
    default:
        return -1;
    }
}

// A negative value means no answer and misses. Counts index the flag bytes in extra directly, the
// group pattern 1 to 3 is shifted to bytes 0 to 2 of data, and items 5 and 6 look for the whole
// number in a list.
int CBallPattern::Hit(const SubCondition* item, int v) {
    if (v < 0)
        return 0;
    if (item->id <= 3)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    if (item->id == 4)
        return v >= 1 && v <= 3 && tri::ByteSet(item->data, item->dataLength, v - 1) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
}

int CBallPattern::TestAllSubs() {
    // Returns -1 without judging when the table was not built or there are no numbers.
    if (!m_statesReady || !m_numbers)
        return -1;
    return JudgeEach([&](size_t i) {
        const SubCondition* item = m_prepared[i].item;
        return Served(item->id) ? Hit(item, PreparedValue(item->id, m_numbers)) : 0;
    });
}

int CBallPattern::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id))
        return 0;
    // Period -1 selects the numbers held by the analyser, not m_numbers as in TestAllSubs.
    return Hit(item, Query(item->id, -1));
}

int CBallPattern::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return COND_NOT_SERVED;
    const int v = Query(id, period);
    // Keeps "served but no answer" apart from COND_NOT_SERVED above.
    return v == -1 ? kBallNoPrevious : v;
}

const char* CBallPattern::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    // An id that is not served leaves the text buffer as it stands.
    if (!Served(id))
        return m_valueText;
    const int n = NumberCount();
    const int v = Query(id, period);
    if (v == -1) {
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    } else if (id <= 3) {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    } else if (id == 4) {
        // Character 65 is "A", so patterns 1, 2, 3 print as A, B, C.
        std::snprintf(m_valueText, sizeof m_valueText, "%c", char(64 + v));
    } else if (id == 6) {
        // Padding restores a zero count in front: 33 prints as "033".
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    } else {
        char digits[32] = {};
        // The number lost its leading zeros, so it is padded to one digit per position: with n =
        // 6, 2112 becomes "002112". Each digit is then replaced by the word of its state.
        std::snprintf(digits, sizeof digits, "%0*d", n, v);
        std::string text;
        for (int i = 0; i < n && digits[i]; ++i)
            if (digits[i] >= '0' && digits[i] <= '2')
                text += m_member.states[digits[i] - '0'];
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
    }
    return m_valueText;
}

int CBallPattern::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    const int n = NumberCount();
    switch (ConditionItemId(code)) {
    case 1:
    case 2:
    case 3:
        return tri::NumberRows(n, table);
    case 4: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        // The row values 1 to 3 are the ones Query returns for item 4.
        tri::SetRow(&rows[0], 1, "A");
        tri::SetRow(&rows[1], 2, "B");
        tri::SetRow(&rows[2], 3, "C");
        *table = rows;
        return 3;
    }
    case 5:
        return tri::Base3Rows(n, m_member.states, table);
    case 6:
        // Short name and key run on from "9" (":" for row 10), unlike the three-digit table's.
        return ball::TripleRows(n, table);
    default:
        return 0;
    }
}

const char* CBallPattern::GetValueNames(ConditionItemCode code) {
    return ConditionItemId(code) == 5 ? m_member.valueNames : nullptr;
}

int CBallPattern::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made = 0;
    // Each layout must agree with Hit: the offset -1 for item 4 goes with its lookup at v - 1, and
    // items 5 and 6 are lists of digit groups, n digits for the arrangement and three for the
    // counts.
    if (id <= 3)
        made = SetSubList(item, values, 0);
    else if (id == 4)
        made = SetSubMap(item, values, 3, -1, FALSE);
    else
        made = SetSubList(item, values, id == 5 ? NumberCount() : 3);
    // When nothing could be stored, ParseSub is skipped and FinishPick gets 0.
    return FinishPick(item, made ? ParseSub(item) : 0);
}

int CBallPattern::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    // The group pattern is picked through its map and has no typed form.
    if (id == 4)
        return 0;
    const int n = NumberCount();
    if (id <= 3)
        return ParseDigits(text, 0, n, extra, error);
    const std::string typed = Blanked(text);
    if (id == 5)
        return ParseList(tri::ARRANGEMENT, n, "012", typed.c_str(), extra, error);
    // No state can hold more than n balls, so the typed digits stop at n: for n = 6 the alphabet
    // is "0123456".
    std::string alphabet;
    for (int d = 0; d <= n && d <= 9; ++d)
        alphabet += char('0' + d);
    return ParseList(tri::COUNT_ARRANGEMENT, 3, alphabet.c_str(), typed.c_str(), extra, error);
}

CString* CBallPattern::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 4)
        return CBallCondition::FormatSubText(out, item);
    // Map bytes 0, 1, 2 stand for A, B, C; with bytes 0 and 2 set the text is "A,C".
    std::string text;
    const char* letters[3] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k)
        if (tri::ByteSet(item->data, item->dataLength, k))
            text += std::string(text.empty() ? "" : ",") + letters[k];
    *out = text.c_str();
    return out;
}
