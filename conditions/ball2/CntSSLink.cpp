/*
 * Judges and reports runs of consecutive balls and the related step counts that the analyser
 * supplies. ParseSubText turns the user's text into the bytes that TestSub later reads from
 * item->extra: a flag table for most ids, a counted list of combinations for id 2. The two methods
 * must therefore agree on the layout for each id. Value is the common source for the displayed
 * figures and for testing ids 6 to 9.
 */
#include "conditions/ball2/CntSSLink.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Items written together as one decimal number.
int Joined(const char* items, int count) {
    int v = 0;
    // Run lengths 3 and 2 give 3, then 3 * 10 + 2 = 32. This is readable only while each item is a
    // single digit; no items give 0.
    for (int i = 0; i < count; ++i)
        v = v * 10 + items[i];
    return v;
}

// Looks up value v in the row's flag table. A missing table, a negative value or one past the end
// counts as not chosen.
bool Flag(const SubCondition* item, int v) {
    return item->extra && v >= 0 && DWORD(v) < item->extraLength && item->extra[v] == 1;
}

} // namespace

CCntSSLink::CCntSSLink() : CBall2Condition(FCID, "ICntSSLink") {}

// Uses m_analyser unchecked, so callers must test it first. Ids 3 to 5 ask for runs of 2 to 4
// balls, which is id - 1.
int CCntSSLink::Value(int id) {
    char runs[8] = {};
    switch (id) {
    case 1:
    case 2:
        return Joined(runs, m_analyser->GetConsecutiveRuns(runs));
    case 3:
    case 4:
    case 5:
        return Joined(runs, m_analyser->FindConsecutiveRuns(id - 1, runs));
    case 6:
        return m_analyser->GetAttribute(PARSE_RISING);
    case 7:
        return m_analyser->GetAttribute(PARSE_RISINGRUNS);
    case 8:
        return m_analyser->GetAttribute(PARSE_ODDSTEPS2);
    case 9:
        return m_analyser->GetAttribute(PARSE_EVENSTEPS2);
    default:
        return COND_NOT_SERVED;
    }
}

int CCntSSLink::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return m_analyser ? Value(ConditionItemId(code)) : COND_NOT_SERVED;
}

const char* CCntSSLink::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    // For other ids, or with no analyser, the buffer keeps its previous text. The next call
    // overwrites the returned string.
    if (m_analyser && id >= 1 && id <= 9)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", Value(id));
    return m_valueText;
}

int CCntSSLink::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    const int n = NumberCount();
    // Each run takes at least two balls, so n balls hold at most n / 2 runs: 6 balls give the rows
    // 0 to 3.
    if (id == 7)
        return Ball2NumberRows(0, n / 2, table);
    if (id != 6 && id != 8 && id != 9)
        return 0;
    // A run holds at least two balls: 1 is left out.
    int count = Ball2NumberRows(1, n, table);
    // Turns the first row from 1 into 0: for 6 balls the table reads 0, 2, 3, 4, 5, 6.
    if (count > 0)
        Ball2NumberRow(&(*table)[0], 0);
    return count;
}

int CCntSSLink::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (id < 1 || id > 9 || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    // The values are parsed only after the list is stored on the new row; a failure at either
    // earlier step returns 0.
    return item && SetSubList(item, values, 0) ? ParseSub(item) : 0;
}

int CCntSSLink::TestAllSubs() {
    if (!m_analyser)
        return -1;
    // The qualified name makes this a direct call instead of a virtual one.
    return JudgeEach([this](size_t i) { return CCntSSLink::TestSub(m_prepared[i].item); });
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CCntSSLink::TestTicket() {
    return TestTicketDirect([this] { return CCntSSLink::TestAllSubs(); });
}

int CCntSSLink::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    char runs[8] = {};
    switch (item->id) {
    case 1: {
        const int count = m_analyser->GetConsecutiveRuns(runs);
        // With no run at all the ticket is tested as length 0, so the user can ask for tickets
        // without consecutive balls.
        if (count == 0)
            return Flag(item, 0) ? 1 : 0;
        for (int i = 0; i < count; ++i)
            if (Flag(item, runs[i]))
                return 1;
        return 0;
    }
    case 2: {
        const int count = m_analyser->GetConsecutiveRuns(runs);
        // Records which lengths occur, not how often.
        bool lengths[10] = {};
        for (int i = 0; i < count; ++i)
            if (runs[i] >= 0 && runs[i] < 10)
                lengths[int(runs[i])] = true;
        if (!item->extra || item->extraLength < 4)
            return 0;
        int32_t listed = 0;
        std::memcpy(&listed, item->extra, 4);
        // The stored count is bounded by what the buffer can hold, so a count too large, or
        // negative and huge after the cast, cannot read past the end.
        const DWORD room = (item->extraLength - 4) / 4;
        for (DWORD i = 0; i < DWORD(listed) && i < room; ++i) {
            int32_t c = 0;
            std::memcpy(&c, item->extra + 4 + 4 * i, 4);
            bool all = true;
            // Takes the combination apart digit by digit. With runs of 2 and 3, the entry 23 hits,
            // while 24 fails at its last digit because no run of 4 exists.
            for (int v = c; v > 0 && all; v /= 10)
                all = lengths[v % 10];
            if (all)
                return 1;
        }
        return 0;
    }
    case 3:
    case 4:
    case 5: {
        const int count = m_analyser->FindConsecutiveRuns(item->id - 1, runs);
        for (int i = 0; i < count; ++i)
            if (Flag(item, runs[i]))
                return 1;
        return 0;
    }
    case 6:
    case 7:
    case 8:
    case 9:
        return Flag(item, Value(item->id)) ? 1 : 0;
    default:
        return 0;
    }
}

std::vector<int> CCntSSLink::ParseCombinations(const char* text, int n) {
    std::vector<int> list;
    // The added comma closes the last token, so the loop needs no extra step after it.
    std::string all = std::string(text ? text : "") + ",";
    int value = 0, digitSum = 0;
    bool any = false;
    for (char ch : all) {
        if (ch >= '0' && ch <= '9') {
            // Longer tokens cannot name run lengths of at most 9 balls; keep the value bounded.
            if (value < 100000000)
                value = value * 10 + (ch - '0');
            digitSum += ch - '0';
            any = true;
        } else if (ch == ',') {
            // The digit sum is the number of balls the runs need. With n = 6, "33" is kept, while
            // "34" needs 7 and is dropped, as is "1". Characters other than digits and commas are
            // skipped without ending the token, so "2 3" reads as 23.
            if (any && digitSum >= 2 && digitSum <= n)
                list.push_back(value);
            value = digitSum = 0;
            any = false;
        }
    }
    return list;
}

int CCntSSLink::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    const int n = NumberCount();
    if (id == 2) {
        const std::vector<int> list = ParseCombinations(text, n);
        if (list.empty()) {
            if (error)
                *error = "没有输入有效的组合";
            return -1;
        }
        // Layout is an int32 count followed by one int32 per combination: "23,222" with 7 balls
        // takes 4 + 4 * 2 = 12 bytes. On success the buffer passes to the caller through extra.
        const size_t size = 4 + 4 * list.size();
        BYTE* out = static_cast<BYTE*>(ZovAlloc(size));
        if (!out)
            return -1;
        const int32_t count = int32_t(list.size());
        std::memcpy(out, &count, 4);
        for (size_t i = 0; i < list.size(); ++i) {
            const int32_t c = list[i];
            std::memcpy(out + 4 + 4 * i, &c, 4);
        }
        *extra = out;
        return int(size);
    }
    if (id == 1 || (id >= 6 && id <= 9))
        return ParseFlags(text, 0, n, extra, error);
    // A run of id - 1 balls among n can begin at n - (id - 2) places: for 6 balls, id 3 accepts 1
    // to 5 and id 5 accepts 1 to 3.
    if (id >= 3 && id <= 5)
        return ParseFlags(text, 1, n - (id - 2), extra, error);
    return -1;
}
