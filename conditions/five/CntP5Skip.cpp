/*
 * Judges a ticket by the omissions of its digits: per position, as a sum, and by their last digits
 * taken together. Draws and single tickets are turned into a Values record, which Hit compares
 * with an item. For filtering, PrepareRun fetches the omission of each digit at each position
 * once, and TabulateTicketItems turns items into lookup tables from it. TestAllSubs reads these
 * tables ticket by ticket, JudgeEveryNumber over all numbers of a length. Both decline when the
 * tables do not match the prepared items, and items without a table still go through Hit.
 */
#include "conditions/five/CntP5Skip.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/ConditionModule.h"
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Added to the attribute when the digits are passed in the last argument instead of being taken
// from a stored draw. The draw index is then given as 0.
const unsigned kNumbersGiven = 0x80000000u;
const int kSumParam = 9;

// A negative value counts as tail 0, so the result can index a ten-entry table.
int Tail(int v) {
    return v < 0 ? 0 : v % 10;
}

int Power10(int k) {
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

} // namespace

CCntP5Skip::CCntP5Skip(WORD fcid, const char* name, unsigned attribute) : m_attribute(attribute) {
    m_FCID = fcid;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", name);
}

// An id is the group in the upper bits and k in the low byte. Groups below POSITIONS are single
// positions, 8 and 9 concern the sum, and 10 the tails of all positions: 0x203 is k = 3 at the
// third position.
bool CCntP5Skip::IsItem(int id) {
    const int group = id >> 8, k = id & 0xFF;
    if (group >= 0 && group < POSITIONS)
        return k >= 1 && k <= 8;
    return (group == 8 && k >= 1 && k <= 3) || (group == 9 && k >= 1 && k <= 7) ||
           (group == 10 && k >= 1 && k <= 3);
}

// Brings the sum items of group 8 onto the numbering of the position items, so one set of branches
// serves both: 0x802 becomes kind 4, the remainder by 3. Group 10 gives 0 and has to be handled by
// its id.
int CCntP5Skip::KindOf(int id) {
    if (!IsItem(id))
        return 0;
    const int group = id >> 8, k = id & 0xFF;
    if (group < POSITIONS || group == 9)
        return k;
    if (group == 8)
        return k == 1 ? 1 : k == 2 ? 4 : 8;
    return 0;
}

// On false neither o nor sum has been written, so a caller has to supply its own defaults.
bool CCntP5Skip::DrawForm(int index, int o[POSITIONS], int* sum) const {
    IDrawData* data = ConditionDrawData();
    if (!data || index < 0 || index >= data->GetDrawCount(0))
        return false;
    for (int p = 0; p < POSITIONS; ++p)
        o[p] = data->GetDrawAttribute(m_attribute, p + 1, index, nullptr);
    *sum = data->GetDrawAttribute(m_attribute, kSumParam, index, nullptr);
    return true;
}

void CCntP5Skip::TicketForm(const BYTE* numbers, int o[POSITIONS], int* sum) const {
    IDrawData* data = ConditionDrawData();
    for (int p = 0; p < POSITIONS; ++p)
        o[p] = data && numbers ? data->GetDrawAttribute(m_attribute | kNumbersGiven, p + 1, 0, numbers) : 0;
    *sum = data && numbers ? data->GetDrawAttribute(m_attribute | kNumbersGiven, kSumParam, 0, numbers) : 0;
}

bool CCntP5Skip::ValuesOf(int period, Values* v) const {
    *v = Values{};
    // A negative period means the draw at m_drawCount. In filter mode that is a ticket and not a
    // stored draw, so its values come from the analyser's numbers.
    const int current = period >= 0 ? period : m_drawCount;
    if (period >= 0 || !m_filterMode) {
        if (!DrawForm(current, v->o, &v->sum))
            return false;
    } else {
        TicketForm(m_analyser ? m_analyser->GetNumbers() : nullptr, v->o, &v->sum);
    }
    if (current >= 1 && !DrawForm(current - 1, v->previous, &v->previousSum))
        std::fill(v->previous, v->previous + POSITIONS, 0), v->previousSum = 0;
    return true;
}

void CCntP5Skip::PrepareRun() {
    m_n = five::NumberCount();
    // Classes depend only on the last digit, so fifty lookups cover kinds 1-5 for the whole run.
    for (int kind = 1; kind <= 5; ++kind)
        for (int t = 0; t < 10; ++t)
            m_class[kind][t] = int8_t(ClassOf(kind, t));
    // Holds what stays the same from ticket to ticket: the previous draw's values and, outside
    // filter mode, the tested draw's own.
    m_fixed = Values{};
    if (m_filterMode) {
        // A ticket's omission at a position follows from its digit there: asked once per digit.
        IDrawData* data = ConditionDrawData();
        for (int d = 0; d < 10; ++d) {
            // The buffer is filled with one digit so that it serves all positions: with d = 3,
            // m_byDigit[p][3] is the omission of a 3 at position p.
            BYTE numbers[16];
            std::memset(numbers, d, sizeof numbers);
            for (int p = 0; p < POSITIONS; ++p)
                m_byDigit[p][d] =
                    data ? data->GetDrawAttribute(m_attribute | kNumbersGiven, p + 1, 0, numbers) : 0;
        }
    } else if (!DrawForm(m_drawCount, m_fixed.o, &m_fixed.sum)) {
        m_fixed.sum = 0;
    }
    if (m_drawCount >= 1 && !DrawForm(m_drawCount - 1, m_fixed.previous, &m_fixed.previousSum))
        std::fill(m_fixed.previous, m_fixed.previous + POSITIONS, 0), m_fixed.previousSum = 0;
    // Has to come last, because the tables are computed from m_byDigit and m_fixed.
    TabulateTicketItems();
}

void CCntP5Skip::TabulateTicketItems() {
    // An entry left in its initial state has no table, and TabulatedHit sends it to Hit. Outside
    // filter mode the vector is empty.
    m_tabulated.assign(m_filterMode ? m_prepared.size() : 0, Tabulated{});
    m_hits.clear();
    m_codes.clear();
    m_anyBits.clear();
    m_sums = 0;
    if (!m_filterMode)
        return;
    // Every value a run can meet is judged once: a position item's value follows from the digit
    // there, a sum item's from the sum, the tails from the digits. Sums past the list parser's
    // range stay judged.
    const int n = std::clamp(m_n, 1, 7);
    // An upper bound for the sum, from the largest omission at each position. Clamping at 0 keeps
    // a position with only negative values from lowering it.
    int largest = 0;
    for (int p = 0; p < n; ++p)
        largest += std::max(0, *std::max_element(m_byDigit[p], m_byDigit[p] + 10));
    // The table covers the sums 0 to largest, so 400 needs 401 entries. At 65536 or more m_sums is
    // 0 and sum items get no table.
    m_sums = largest < 65536 ? largest + 1 : 0;
    // The codes are weighted by position so that adding them yields the tails as one number: with
    // n = 3 the tails 4, 0, 7 contribute 400, 0 and 7, together 407.
    for (int p = 0, weight = Power10(n - 1); p < n; ++p, weight /= 10)
        for (int d = 0; d < 10; ++d) {
            m_tailOf[p][d] = int8_t(Tail(m_byDigit[p][d]));
            m_codeOf[p][d] = m_tailOf[p][d] * weight;
        }
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const SubCondition* item = m_prepared[i].item;
        if (!item || !IsItem(item->id))
            continue;
        const int group = item->id >> 8;
        Tabulated& t = m_tabulated[i];
        // Starts from the fixed values because the distance items also need the previous draw's.
        Values v = m_fixed;
        if (group < POSITIONS) {
            if (group >= n)
                continue;
            // The tables of different items share one vector. An offset is stored, as a pointer
            // would be lost when the vector grows.
            t = {BY_DIGIT, uint8_t(group), m_hits.size()};
            for (int d = 0; d < 10; ++d) {
                v.o[group] = m_byDigit[group][d];
                m_hits.push_back(BYTE(Hit(item, v)));
            }
        } else if (group < 10) {
            if (!m_sums)
                continue;
            t = {BY_SUM, 0, m_hits.size()};
            for (v.sum = 0; v.sum < m_sums; ++v.sum)
                m_hits.push_back(BYTE(Hit(item, v)));
        } else if (item->id == 0xA03) {
            // A record that is too short gets no table, and Hit answers 0 for it. The later
            // readers of a BY_ANY item rely on this check and do not repeat it.
            if (!item->data || item->dataLength < sizeof(AnyTailRecord))
                continue;
            AnyTailRecord r;
            std::memcpy(&r, item->data, sizeof r);
            t = {BY_ANY, 0, m_anyBits.size()};
            // Ten entries per position, found at 10 * p + d. A chosen tail 4 is stored as 0x10, a
            // tail not chosen as 0.
            for (int p = 0; p < n; ++p)
                for (int d = 0; d < 10; ++d)
                    m_anyBits.push_back(r.digits[m_tailOf[p][d]] ? uint16_t(1u << m_tailOf[p][d]) : 0);
        } else {
            const size_t offset = m_codes.size();
            // One bit for each of the 10^n codes, rounded up to whole 64-bit words: n = 3 needs 16
            // words for 1000 codes.
            m_codes.resize(offset + (size_t(Power10(n)) + 63) / 64, 0);
            // When the list is too costly to expand, the bits just added are dropped again and the
            // item is matched against its list.
            if (ListCodes(item, n, offset))
                t = {item->id == 0xA02 ? BY_SORTED : BY_ORDER, 0, offset};
            else
                m_codes.resize(offset);
        }
    }
}

bool CCntP5Skip::ListCodes(const SubCondition* item, int n, size_t offset) {
    // An empty list still counts as tabulated: its bits stay 0 and match nothing, which is also
    // the answer of Hit.
    if (!item->extra || item->extraLength < 4)
        return true;
    uint32_t size = 0;
    std::memcpy(&size, item->extra, 4);
    // The first four bytes give the length of the rows. It is cut to what the buffer really holds,
    // so the loop below cannot read past the end.
    size = std::min<uint32_t>(size, item->extraLength - 4);
    const BYTE* rows = item->extra + 4;
    // A row with k "*" accepts 10^k codes: past a few times the whole set they stay judged.
    const long long limit = 4LL * Power10(n);
    long long spent = 0;
    // Rows are n bytes long, each byte a digit or 255 for "*". An incomplete row at the end is
    // ignored.
    for (uint32_t at = 0; at + uint32_t(n) <= size; at += uint32_t(n)) {
        const BYTE* row = rows + at;
        int stars = 0;
        bool digits = true;
        for (int p = 0; p < n; ++p)
            stars += row[p] == 255, digits &= row[p] == 255 || row[p] <= 9;
        if (!digits)
            continue;
        // Counted before the row is expanded. With n = 3 the limit is 4000, so forty rows with two
        // "*" still fit and one more gives up.
        if ((spent += Power10(stars)) > limit)
            return false;
        // Every code the row accepts: its "*" positions counted through 0-9.
        int figure[7] = {};
        for (;;) {
            int code = 0;
            for (int p = 0, s = 0; p < n; ++p)
                code = code * 10 + (row[p] == 255 ? figure[s++] : row[p]);
            m_codes[offset + size_t(code) / 64] |= uint64_t(1) << (code % 64);
            // Counts like an odometer whose first wheel turns fastest: for 5 * * the codes run
            // 500, 510 up to 590, then 501, 511 and so on to 599. A row without "*" leaves after
            // its single code.
            int s = 0;
            while (s < stars && ++figure[s] == 10)
                figure[s++] = 0;
            if (s == stars)
                break;
        }
    }
    return true;
}

int CCntP5Skip::ClassOf(int kind, int t) const {
    if (!m_analyser)
        return 0;
    switch (kind) {
    case 1:
        return m_analyser->GetParity(AttributeCode(t));
    case 2:
        return m_analyser->GetBigSmall(AttributeCode(t));
    case 3:
        return m_analyser->GetPrime(AttributeCode(t));
    case 4:
        return m_analyser->GetMod3(AttributeCode(t));
    case 5:
        return m_analyser->GetZone3(AttributeCode(t));
    default:
        return 0;
    }
}

int CCntP5Skip::ValueOf(int id, const Values& v) const {
    const int group = id >> 8, k = id & 0xFF;
    // The tails are joined to one number, in position order for k = 1 and ascending for k = 2.
    // Leading zeros vanish: 0, 4, 7 gives 47. For k = 3 there is no single value.
    if (group == 10) {
        if (k == 3)
            return -1;
        int tails[POSITIONS];
        const int n = std::clamp(m_runPrepared ? m_n : five::NumberCount(), 1, int(POSITIONS));
        for (int p = 0; p < n; ++p)
            tails[p] = Tail(v.o[p]);
        if (k == 2)
            std::sort(tails, tails + n);
        int value = 0;
        for (int p = 0; p < n; ++p)
            value = value * 10 + tails[p];
        return value;
    }
    // The remainder of a negative odd sum is -1 in C++, and abs brings it back to 1.
    if (group == 8)
        return k == 1 ? std::abs(v.sum % 2) : k == 2 ? v.sum % 3 : v.sum;
    const int value = group == 9 ? v.sum : v.o[group];
    const int previous = group == 9 ? v.previousSum : v.previous[group];
    const int t = Tail(value);
    switch (k) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        // During a run the class comes from the table made by PrepareRun, otherwise the analyser
        // is asked.
        return m_runPrepared ? m_class[k][t] : ClassOf(k, t);
    case 6:
        // Compares last digits, not the omissions themselves: 17 after 9 gives |7 - 9| = 2.
        return std::abs(t - Tail(previous));
    case 7:
        return t;
    case 8:
        return value;
    default:
        return -1;
    }
}

int CCntP5Skip::Hit(const SubCondition* item, const Values& v) const {
    const int id = item->id;
    const int n = std::clamp(m_runPrepared ? m_n : five::NumberCount(), 1, int(POSITIONS));
    if (id == 0xA03) {
        if (!item->data || item->dataLength < sizeof(AnyTailRecord))
            return 0;
        // Worked on as a copy, because counting a digit once clears its mark below and the stored
        // item must stay intact.
        AnyTailRecord r;
        std::memcpy(&r, item->data, sizeof r);
        int count = 0;
        for (int p = 0; p < n; ++p) {
            const int t = Tail(v.o[p]);
            if (!r.digits[t])
                continue;
            // With 4 and 7 chosen, the tails 4, 4, 7 count 3, or 2 when a repeated digit counts
            // once.
            ++count;
            if (r.once)
                r.digits[t] = 0;
        }
        return r.counts[count] == 1 ? 1 : 0;
    }
    if (id == 0xA01 || id == 0xA02) {
        if (!item->extra || item->extraLength < 4)
            return 0;
        BYTE tails[POSITIONS];
        for (int p = 0; p < n; ++p)
            tails[p] = BYTE(Tail(v.o[p]));
        // Sorting makes the order of the positions irrelevant, so 7, 0, 4 is looked up as 0, 4, 7.
        if (id == 0xA02)
            std::sort(tails, tails + n);
        return five::GroupListHas(item->extra, item->extraLength, tails, n) ? 1 : 0;
    }
    const int value = ValueOf(id, v);
    const int kind = KindOf(id);
    if (kind == 8)
        return tri::ListHas(item->extra, item->extraLength, 4, value) ? 1 : 0;
    // The two-class maps are stored with class 1 first, so the index is reversed: an odd tail has
    // value 1 and is found at entry 0.
    if (kind >= 1 && kind <= 3)
        return tri::ByteSet(item->data, item->dataLength, 1 - value) ? 1 : 0;
    if (kind == 4)
        return tri::ByteSet(item->data, item->dataLength, value) ? 1 : 0;
    // Reversed like the two-class maps: zone 2 is at entry 0 and zone 0 at entry 2.
    if (kind == 5)
        return tri::ByteSet(item->data, item->dataLength, 2 - value) ? 1 : 0;
    if (kind == 6 || kind == 7)
        return tri::ByteSet(item->extra, item->extraLength, value) ? 1 : 0;
    return 0;
}

int CCntP5Skip::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !IsItem(item->id))
        return 0;
    Values v;
    // Outside a run the values are gathered afresh. In a filter run they come from the digit
    // table, and otherwise they are the draw's own, already in m_fixed.
    if (!m_runPrepared) {
        ValuesOf(-1, &v);
    } else if (m_filterMode) {
        TicketValues(m_numbers ? m_numbers : m_analyser->GetNumbers(), &v);
    } else {
        v = m_fixed;
        v.o[POSITIONS - 1] = 0;
    }
    return Hit(item, v);
}

void CCntP5Skip::TicketValues(const BYTE* numbers, Values* v) const {
    *v = m_fixed;
    // The sum belongs to the ticket and is added up again from its positions: omissions 3, 0 and
    // 12 give 15. The previous draw's values remain as copied from m_fixed.
    v->sum = 0;
    for (int p = 0; p < POSITIONS; ++p) {
        // Position 8 is not tested: no lottery served has it.
        v->o[p] = p < m_n && p < 7 && numbers && numbers[p] <= 9 ? m_byDigit[p][numbers[p]] : 0;
        v->sum += p < m_n ? v->o[p] : 0;
    }
}

int CCntP5Skip::TestAllSubs() {
    const BYTE* digits = m_numbers;
    // The tables are indexed like m_prepared, so a different size means they were made for other
    // items.
    if (!digits || !m_filterMode || m_tabulated.size() != m_prepared.size())
        return -1;
    const int n = std::clamp(m_n, 1, 7);
    // The tables are ten entries wide. A ticket with a digit above 9 would index outside them, so
    // it is judged by Hit.
    bool plain = true;
    for (int p = 0; p < n; ++p)
        plain &= digits[p] <= 9;
    // Shared by the items of this ticket, so that a sum or code is worked out at most once as long
    // as it is not negative.
    TicketParts parts;
    return JudgeEach([&](size_t i) { return TabulatedHit(i, digits, plain, parts); });
}

int CCntP5Skip::TabulatedHit(size_t i, const BYTE* digits, bool plain, TicketParts& parts) const {
    // What the items ask for, made once per ticket when first asked.
    const int n = std::clamp(m_n, 1, 7);
    const Tabulated& t = m_tabulated[i];
    if (plain) {
        switch (t.form) {
        case BY_DIGIT:
            return int(m_hits[t.offset + digits[t.position]]);
        case BY_SUM:
            // A negative sum means not yet computed. If the true sum is negative it is outside the
            // table too, and the item goes to Hit.
            if (parts.sum < 0) {
                parts.sum = 0;
                for (int p = 0; p < n; ++p)
                    parts.sum += m_byDigit[p][digits[p]];
            }
            if (parts.sum >= 0 && parts.sum < m_sums)
                return int(m_hits[t.offset + size_t(parts.sum)]);
            break;
        case BY_ORDER:
        case BY_SORTED: {
            // A reference into parts, so the code found for one item is there for the next item of
            // the same form.
            int& code = t.form == BY_ORDER ? parts.ordered : parts.sorted;
            if (code < 0 && t.form == BY_ORDER) {
                code = 0;
                for (int p = 0; p < n; ++p)
                    code += m_codeOf[p][digits[p]];
            } else if (code < 0) {
                // The tails counted by digit read out in ascending order.
                int count[10] = {};
                // A counting sort: the tails 7, 0, 4 are read out as 0, 4, 7 and give the code 47.
                for (int p = 0; p < n; ++p)
                    ++count[m_tailOf[p][digits[p]]];
                code = 0;
                for (int d = 0; d < 10; ++d)
                    for (int k = count[d]; k > 0; --k)
                        code = code * 10 + d;
            }
            // Code 407 is bit 23 of word 6, since 6 * 64 = 384.
            return int(m_codes[t.offset + size_t(code) / 64] >> (code % 64) & 1);
        }
        case BY_ANY: {
            const uint16_t* bits = &m_anyBits[t.offset];
            const SubCondition* item = m_prepared[i].item;
            int32_t once = 0;
            // Copied out byte by byte because data is a plain byte buffer that need not be aligned
            // for an int32_t.
            std::memcpy(&once, item->data + offsetof(AnyTailRecord, once), sizeof once);
            unsigned seen = 0;
            int count = 0;
            for (int p = 0; p < n; ++p) {
                const unsigned bit = bits[10 * p + digits[p]];
                // A bit of 0 is a tail that was not chosen. With once set, a tail whose bit was
                // already seen does not count again.
                count += bit && !(once && (seen & bit));
                seen |= bit;
            }
            return item->data[offsetof(AnyTailRecord, counts) + size_t(count)] == 1 ? 1 : 0;
        }
        default:
            break;
        }
    }
    // Reached by items without a table, by sums outside it and by tickets that are not plain.
    if (!parts.valued)
        TicketValues(digits, &parts.v), parts.valued = true;
    return Hit(m_prepared[i].item, parts.v);
}

// Reads data without checking it, so it may only be called for an item that was tabulated as
// BY_ANY, whose length has been tested.
bool CCntP5Skip::AnyTailOnce(const SubCondition* item) {
    int32_t once = 0;
    std::memcpy(&once, item->data + offsetof(AnyTailRecord, once), sizeof once);
    return once != 0;
}

bool CCntP5Skip::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (!m_filterMode || digits != m_n || m_tabulated.size() != m_prepared.size())
        return false;
    const int n = m_n;
    // With errors allowed a single wrong item does not decide, so the items of each number are
    // judged together by JudgeEach.
    if (m_maxErrors > 0) {
        five::ForEveryNumber(n, [&](int number, const BYTE* d) {
            TicketParts parts;
            verdicts[number] = BYTE(JudgeEach([&](size_t i) { return TabulatedHit(i, d, true, parts); }));
        });
        return true;
    }
    // Without a tolerance every item answers as wanted: the digit, sum and ordered-tail tables
    // are checked over rows of numbers, the other items per number that passes them.
    five::AllWanted all(n);
    std::vector<size_t> rest;
    // A negative omission could lead to an index below 0 in the sum table. Sum items then join the
    // rest and are judged per number.
    bool plainSums = true;
    for (int p = 0; p < n; ++p)
        plainSums &= *std::min_element(m_byDigit[p], m_byDigit[p] + 10) >= 0;
    for (size_t i = 0; i < m_tabulated.size(); ++i) {
        const Tabulated& t = m_tabulated[i];
        // The answer an item has to give: 1 if it is kept, 0 if it is excluded. The tables called
        // right hold whether the answer equals it.
        const BYTE keep = (m_prepared[i].item->flags & COND_KEEP) ? 1 : 0;
        int weight[8][10] = {};
        if (t.form == BY_DIGIT) {
            BYTE right[10];
            for (int d = 0; d < 10; ++d)
                right[d] = m_hits[t.offset + size_t(d)] == keep;
            all.AtPosition(t.position, right);
        } else if (t.form == BY_SUM && plainSums) {
            // The weights of a number's digits are added and the total indexes right. Here they
            // are the omissions, so the total is their sum.
            for (int p = 0; p < n; ++p)
                std::copy(m_byDigit[p], m_byDigit[p] + 10, weight[p]);
            std::vector<BYTE> right(static_cast<size_t>(m_sums));
            for (size_t k = 0; k < right.size(); ++k)
                right[k] = m_hits[t.offset + k] == keep;
            all.ByWeights(weight, std::move(right));
        } else if (t.form == BY_ORDER) {
            // The same scheme with the weighted tails, whose total is the ordered code.
            for (int p = 0; p < n; ++p)
                std::copy(m_codeOf[p], m_codeOf[p] + 10, weight[p]);
            std::vector<BYTE> right(size_t(Power10(n)));
            for (size_t code = 0; code < right.size(); ++code)
                right[code] = BYTE(m_codes[t.offset + code / 64] >> (code % 64) & 1) == keep;
            all.ByWeights(weight, std::move(right));
        } else if (t.form == BY_ANY && !AnyTailOnce(m_prepared[i].item)) {
            // Counted at every position: the count is the sum of each position's tail bit.
            const SubCondition* item = m_prepared[i].item;
            for (int p = 0; p < n; ++p)
                for (int d = 0; d < 10; ++d)
                    weight[p][d] = m_anyBits[t.offset + size_t(10 * p + d)] ? 1 : 0;
            // The count runs from 0 to n, which makes n + 1 entries.
            std::vector<BYTE> right(size_t(n) + 1);
            for (int c = 0; c <= n; ++c)
                right[size_t(c)] = BYTE(item->data[offsetof(AnyTailRecord, counts) + size_t(c)] == 1) == keep;
            all.ByWeights(weight, std::move(right));
        } else if (t.form == BY_SORTED) {
            // Every order of each listed set of sorted tails, as the ordered code.
            for (int p = 0; p < n; ++p)
                std::copy(m_codeOf[p], m_codeOf[p] + 10, weight[p]);
            std::vector<BYTE> right(size_t(Power10(n)), 0);
            BYTE sorted[POSITIONS] = {};
            // Walks through the ascending sets of n tails, from all 0 to all 9. Only these have to
            // be looked up, because BY_SORTED codes are formed from sorted tails.
            for (;;) {
                int code = 0;
                for (int k = 0; k < n; ++k)
                    code = code * 10 + sorted[k];
                if (m_codes[t.offset + size_t(code) / 64] >> (code % 64) & 1) {
                    BYTE order[POSITIONS];
                    std::copy(sorted, sorted + POSITIONS, order);
                    // Starts from the ascending order, which next_permutation needs to reach all
                    // the others: 0 4 4 marks 044, 404 and 440.
                    do {
                        int ordered = 0;
                        for (int k = 0; k < n; ++k)
                            ordered = ordered * 10 + order[k];
                        right[size_t(ordered)] = 1;
                    } while (std::next_permutation(order, order + n));
                }
                // The next set raises the last tail below 9 and copies it to the places after it,
                // so the set stays ascending: 0 4 9 is followed by 0 5 5.
                int k = n - 1;
                while (k >= 0 && sorted[k] == 9)
                    --k;
                if (k < 0)
                    break;
                ++sorted[k];
                for (int j = k + 1; j < n; ++j)
                    sorted[j] = sorted[k];
            }
            // Up to here right held the plain matches. Only when all orders are marked can it be
            // turned into the wanted answers, since for an excluded item the unmarked codes are
            // the right ones.
            for (BYTE& r : right)
                r = r == keep;
            all.ByWeights(weight, std::move(right));
        } else {
            // Items without a table, tails counted once and sums with negative parts do not fit
            // the adding of weights.
            rest.push_back(i);
        }
    }
    all.Fill(verdicts, !rest.empty(), [&](const BYTE* d) {
        // Made anew for each number, as the sum and codes it caches belong to one set of digits.
        TicketParts parts;
        for (size_t i : rest)
            if (TabulatedHit(i, d, true, parts) != ((m_prepared[i].item->flags & COND_KEEP) ? 1 : 0))
                return 0;
        return 1;
    });
    return true;
}

int CCntP5Skip::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!IsItem(id) || id == 0xA03)
        return -1;
    Values v;
    if (!ValuesOf(period, &v))
        return -1;
    return ValueOf(id, v);
}

const char* CCntP5Skip::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (period != -1)
        LoadDraw(period);
    Values v;
    if (!IsItem(id) || id == 0xA03 || !ValuesOf(period, &v))
        return m_valueText;
    const int n = std::clamp(five::NumberCount(), 1, int(POSITIONS));
    // The previous sum is the previous positions' total.
    v.previousSum = 0;
    // Only a difference on the sum's tail reads this total.
    for (int p = 0; p < n; ++p)
        v.previousSum += v.previous[p];
    if (id == 0xA01 || id == 0xA02) {
        // Written as characters so that leading zeros survive: 0, 4, 7 shows as 047, where
        // GetValue returns 47.
        char tails[POSITIONS + 1] = {};
        for (int p = 0; p < n; ++p)
            tails[p] = char('0' + Tail(v.o[p]));
        if (id == 0xA02)
            std::sort(tails, tails + n);
        std::snprintf(m_valueText, sizeof m_valueText, "%s", tails);
        return m_valueText;
    }
    // Indexed by kind, so row 0 is an empty filler.
    static const char* const kWords[4][2] = {{}, {"偶", "奇"}, {"小", "大"}, {"合", "质"}};
    static const char* const kZones[3] = {"小", "中", "大"};
    const int value = ValueOf(id, v);
    const int kind = KindOf(id);
    if (kind >= 1 && kind <= 3)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kWords[kind][value ? 1 : 0]);
    else if (kind == 5 && value >= 0 && value <= 2)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kZones[value]);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", value);
    return m_valueText;
}

int CCntP5Skip::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    const int id = ConditionItemId(code);
    const int kind = KindOf(id);
    // The remainder and digit rows have no key letters.
    if (kind == 4)
        return five::UnkeyedRows(2, table);
    // Kind 4 has already returned above, so only kinds 1, 2, 3 and 5 get here.
    if (kind >= 1 && kind <= 5)
        return CCntP5Span::GetValueTableOf(ConditionItemCode(kind), table);
    if (kind == 6 || kind == 7)
        return five::UnkeyedRows(9, table);
    return 0;
}

const char* CCntP5Skip::GetValueNames(ConditionItemCode code) {
    const int kind = KindOf(ConditionItemId(code));
    if (kind == 4 || kind == 8 || kind == 0)
        return nullptr;
    if (kind == 6 || kind == 7)
        return "0,1,2,3,4,5,6,7,8,9";
    return tri::ClassValueNames(kind);
}

int CCntP5Skip::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!IsItem(id) || id == 0xA03 || !values || values->GetSize() == 0)
        return 0;
    const int kind = KindOf(id);
    const bool map = kind >= 1 && kind <= 5;
    // The tail lists take one digit per position in each entry. For the other items the width is
    // 0.
    const int width = id == 0xA01 || id == 0xA02 ? five::NumberCount() : 0;
    // The new data is made first: a refused pick leaves the stored item as it was.
    if (!map && !five::PickParses(this, code, values, width))
        return 0;
    // A temporary item that owns the new buffer until it is handed over or freed below.
    SubCondition made{};
    int ok;
    // The last argument is TRUE for the kinds whose map Hit reads in reverse, and FALSE for the
    // remainder map. The two places have to change together.
    if (kind >= 1 && kind <= 3)
        ok = SetSubMap(&made, values, 2, 0, TRUE);
    else if (kind == 4)
        ok = SetSubMap(&made, values, 3, 0, FALSE);
    else if (kind == 5)
        ok = SetSubMap(&made, values, 3, 0, TRUE);
    else
        ok = SetSubList(&made, values, width);
    // A map none of whose values is a class would reject every ticket.
    if (ok && map)
        ok = std::any_of(made.data, made.data + made.dataLength, [](BYTE b) { return b == 1; });
    int k = keep ? 1 : 0;
    SubCondition* item = ok ? AddSubCondition(id, &k) : nullptr;
    if (!item) {
        // Covers both a refused pick and a failed AddSubCondition: in either case no stored item
        // has taken over the buffer.
        ZovFree(made.data);
        return 0;
    }
    // From here the stored item owns the buffer, and made must not free it.
    item->data = made.data;
    item->dataLength = made.dataLength;
    return ParseSub(item) ? 1 : 0;
}

int CCntP5Skip::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!IsItem(id))
        return -1;
    IZovPubFunc* parsers = five::PubFunc();
    if (id == 0xA01 || id == 0xA02)
        return five::ParseGroupsExtra(id == 0xA02, text, extra, error);
    const int kind = KindOf(id);
    // Values are stored four bytes wide, the same width that Hit passes to ListHas.
    if (kind == 8)
        return tri::ParseValueListExtra(parsers, five::kNoParserMessage, text, 0, 65535, 4, extra, error);
    if (kind == 6 || kind == 7)
        return tri::ParseFlagsExtra(parsers, five::kNoParserMessage, text, 0, 9, extra, error);
    // Class maps and item 0xA03 are read from data alone, so no extra is produced for them.
    return 0;
}

CString* CCntP5Skip::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 0xA03)
        return CBaseCondition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(AnyTailRecord))
        return out;
    AnyTailRecord r;
    std::memcpy(&r, item->data, sizeof r);
    // Ends the copied text within its field, so that building the string cannot run past it.
    r.text[sizeof r.text - 1] = 0;
    std::string counts;
    // Lists the accepted counts as digits: entries 2 and 3 set give 23 between the surrounding
    // words.
    for (int c = 0; c < 8; ++c)
        if (r.counts[c] == 1)
            counts += char('0' + c);
    *out = CString(r.text) + "出" + counts.c_str() + "个" + (r.once ? "(重复数字算1个)" : "(重复数字算多个)");
    return out;
}
