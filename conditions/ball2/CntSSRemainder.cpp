/*
 * Judges tickets by remainders, in rows of five kinds that each flag their accepted results.
 * BuildItems prepares bit tables for the rows of ids 2 and 3, and TestAllSubs answers those from
 * the ticket's numbers and sends the other rows to Judge, which asks the analyser. TestSub goes
 * straight to Judge, so both ways must give the same answer for a row. FormatSubText turns a
 * stored row into its display text.
 */
#include "conditions/ball2/CntSSRemainder.h"
#include "interfaces/IParse.h"
#include <cstdio>

// Rows count as equal even if their enabled or reserved fields differ. A null or foreign object
// fails the cast and gives 0.
int CRemainderItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CRemainderItemData*>(other);
    if (!o)
        return 0;
    const RemainderItem &a = m_item, &b = o->m_item;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.type == b.type && a.divisor == b.divisor &&
                   a.remainder == b.remainder && std::memcmp(a.remainderFlags, b.remainderFlags, 128) == 0 &&
                   std::memcmp(a.valueFlags, b.valueFlags, 128) == 0
               ? 1
               : 0;
}

CCntSSRemainder::CCntSSRemainder() : CBall2ListCondition(FCID, "ICntSSRemainder", 5) {}

int CCntSSRemainder::TestSub(const SubCondition* item) {
    return Judge(item, ObjectOf(item));
}

// Must run again whenever the prepared rows or the number count change, because m_residueOf is
// indexed like m_prepared and m_n is kept for the run.
void CCntSSRemainder::BuildItems() {
    CBall2ListCondition::BuildItems();
    m_residueBits.clear();
    m_residueOf.assign(m_prepared.size(), -1);
    m_n = NumberCount();
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const auto* data = static_cast<const CRemainderItemData*>(ObjectOf(m_prepared[i].item));
        const int id = m_prepared[i].item->id;
        // A remainder must fit one bit of a 32-bit mask, hence the limit of 32. Skipped rows keep
        // -1 and go to Judge.
        if (!data || (id != 2 && id != 3) || data->m_item.divisor < 1 || data->m_item.divisor > 32)
            continue;
        // Entry v holds one bit at position v % divisor: with divisor 5, number 13 gives 1 << 3,
        // which is 8.
        std::array<uint32_t, 256> bits{};
        for (int v = 0; v < 256; ++v)
            bits[size_t(v)] = uint32_t(1) << (v % data->m_item.divisor);
        m_residueOf[i] = int(m_residueBits.size());
        m_residueBits.push_back(bits);
    }
}

namespace {

// Counts the set bits by adding neighbouring groups of 1, 2 and 4 bits; the multiplication sums
// the four bytes into the top one.
int Bits32(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return int((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

} // namespace

// Returns -1 without numbers or analyser, or when the tables do not match the prepared rows in
// count.
int CCntSSRemainder::TestAllSubs() {
    if (!m_numbers || !m_analyser || m_residueOf.size() != m_prepared.size())
        return -1;
    return JudgeRows([this](size_t i, const SubCondition* item, const CBaseSubData* row) {
        const int table = m_residueOf[i];
        if (table < 0)
            return Judge(item, row);
        // The analyser's remainder counts (ids 2 and 3), from the run's bits.
        const uint32_t* bits = m_residueBits[size_t(table)].data();
        const RemainderItem& r = static_cast<const CRemainderItemData*>(row)->m_item;
        int v = 0;
        // The OR of all bits shows which remainders occur. With divisor 4, the numbers 1, 5 and 8
        // leave bits 1 and 0, so 4 - 2 = 2 remainders are absent.
        if (item->id == 3) {
            uint32_t left = 0;
            for (int k = 0; k < m_n; ++k)
                left |= bits[m_numbers[k]];
            v = r.divisor - Bits32(left);
        } else if (r.remainder < r.divisor) {
            // The test above keeps the shift below 32; a remainder that the divisor cannot give
            // counts 0.
            for (int k = 0; k < m_n; ++k)
                v += int((bits[m_numbers[k]] >> r.remainder) & 1u);
        }
        return v < 128 && r.valueFlags[v] == 1 ? 1 : 0;
    });
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CCntSSRemainder::TestTicket() {
    return TestTicketDirect([this] { return CCntSSRemainder::TestAllSubs(); });
}

// Tells only whether the value is flagged; keep and tolerance are not read here.
int CCntSSRemainder::Judge(const SubCondition* item, const CBaseSubData* row) const {
    const auto* data = static_cast<const CRemainderItemData*>(row);
    if (!data || !m_analyser)
        return 0;
    const RemainderItem& r = data->m_item;
    const int d = r.divisor;
    // Divisor 0 is never written; the analyser's remainder statistics go up to 32.
    if (d < 1 || d > 32)
        return 0;
    int v = 0;
    switch (item->id) {
    case 1: {
        // The meaning of type depends on the number count: with six numbers, 0 to 5 are positions,
        // 6 the sum, 7 the sum tail and 8 the span.
        const int n = NumberCount();
        int value = 0;
        if (r.type < n)
            value = m_analyser->GetAttribute(PARSE_POS1 + r.type);
        else if (r.type == n)
            value = m_analyser->GetAttribute(PARSE_SUM);
        else if (r.type == n + 1)
            value = m_analyser->GetAttribute(PARSE_SUMTAIL);
        else if (r.type == n + 2)
            value = m_analyser->GetAttribute(PARSE_SPAN);
        // In C++ the remainder of a negative value is zero or negative, so m is checked before it
        // serves as an index.
        const int m = value % d;
        return m >= 0 && r.remainderFlags[m] == 1 ? 1 : 0;
    }
    case 2:
        v = m_analyser->GetRunStats(r.remainder, d);
        break;
    case 3:
        // A negative first argument selects another statistic than the count of one remainder: -1
        // here, -2 and -3 for id 4.
        v = m_analyser->GetRunStats(-1, d);
        break;
    case 4:
        if (r.type > 1)
            return 0;
        v = m_analyser->GetRunStats(r.type == 0 ? -2 : -3, d);
        break;
    case 5: {
        const int s = m_analyser->GetModulo(AttributeCode(-1), d);
        // Type 0 tests the remainder sum itself, type 1 its last digit: 23 is looked up as 23 or
        // as 3.
        v = r.type == 0 ? s : r.type == 1 ? s % 10 : 0;
        break;
    }
    default:
        return 0;
    }
    // A value outside the 128 flags is a miss, not a read past the array.
    return v >= 0 && v < 128 && r.valueFlags[v] == 1 ? 1 : 0;
}

CString* CCntSSRemainder::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id < 1 || item->id > 5)
        return CBall2ListCondition::FormatSubText(out, item);
    CRemainderItemData data;
    data.Load(item->data, item->format, item->dataLength);
    const RemainderItem& r = data.m_item;
    const int n = NumberCount();
    CString values;
    // Values are written without a separator, so flags 1 and 3 read "13"; remainder sums can have
    // two digits and get commas, the last of which is trimmed below.
    for (int v = 0; v < 128; ++v)
        if (r.valueFlags[v] == 1)
            values.AppendFormat(item->id == 5 && r.type == 0 ? "%d," : "%d", v);
    CString text;
    switch (item->id) {
    case 1:
        if (r.type < n)
            text.Format("[第%d位余数]", r.type + 1);
        else if (r.type == n)
            text = "[和值余数]";
        else if (r.type == n + 1)
            text = "[合值余数]";
        else if (r.type == n + 2)
            text = "[边距余数]";
        text.AppendFormat("除%d余数: ", r.divisor);
        for (int m = 0; m < 128; ++m)
            if (r.remainderFlags[m] == 1)
                text.AppendFormat("%d ", m);
        break;
    case 2:
        text.Format("除%d余%d个数： %s", r.divisor, r.remainder, values.GetString());
        break;
    case 3:
        text.Format("除%d余数未出现个数： %s", r.divisor, values.GetString());
        break;
    case 4:
        text.Format(r.type == 0 ? "除%d最大邻断余数个数： %s" : "除%d最大邻出余数个数： %s", r.divisor,
                    values.GetString());
        break;
    case 5:
        if (r.type == 0) {
            values.TrimRight(',');
            text.Format("除%d余数和：%s", r.divisor, values.GetString());
        } else if (r.type == 1) {
            text.Format("除%d余数合：%s", r.divisor, values.GetString());
        }
        break;
    }
    *out = text;
    return out;
}
