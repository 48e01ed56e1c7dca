/*
 * Judges tickets by how their balls spread over equal-numbered zone splits. BuildItems prepares a
 * lookup table for a run, TestAllSubs uses it to count several rows of id 1 in one pass over the
 * balls, and rows without a slot go through Judge, which asks the analyser. TestSub takes the
 * Judge path for a single row, so both paths must give the same answer for the same row.
 */
#include "conditions/ball2/CntSSArea.h"
#include "interfaces/IParse.h"
#include <cstring>

// Compares the first ten flags, keep, tolerance and the zone fields. The enabled field is left
// out, so two rows that differ only in it count as equal.
int CZoneItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CZoneItemData*>(other);
    if (!o)
        return 0;
    const ZoneItem &x = m_item, &y = o->m_item;
    return x.keep == y.keep && x.tolerance == y.tolerance && x.a == y.a && x.b == y.b &&
                   std::memcmp(x.valueFlags, y.valueFlags, 10) == 0
               ? 1
               : 0;
}

CCntSSArea::CCntSSArea() : CBall2ListCondition(FCID, "ICntSSArea", 3) {}

int CCntSSArea::TestSub(const SubCondition* item) {
    return Judge(item, ObjectOf(item));
}

void CCntSSArea::BuildItems() {
    // The base call has to come first: the slots below are laid out over the m_prepared rows.
    CBall2ListCondition::BuildItems();
    std::memset(m_zoneStep, 0, sizeof m_zoneStep);
    m_slot.assign(m_prepared.size(), -1);
    m_n = NumberCount();
    int slots = 0;
    // Eight slots of one byte fill the 64-bit sum; further rows keep -1 and are judged singly.
    for (size_t i = 0; i < m_prepared.size() && m_analyser && slots < 8; ++i) {
        const auto* data = static_cast<const CZoneItemData*>(ObjectOf(m_prepared[i].item));
        if (!data || m_prepared[i].item->id != 1)
            continue;
        const ZoneItem& z = data->m_item;
        if (z.a < 2 || z.a > 16 || z.b < 1)
            continue;
        // The zone a number falls in, as CountInZone bounds it (an index past the zones holds none).
        for (int v = 0; v < 256; ++v)
            if (m_analyser->FindZone(z.a, v) == z.b)
                m_zoneStep[v] += uint64_t(1) << (8 * slots);
        // A row in slot 2 has added 1 << 16 for each number of its zone. A number can carry steps
        // for several rows at once.
        m_slot[i] = slots++;
    }
}

int CCntSSArea::TestAllSubs() {
    // A slot list of another length than the prepared rows cannot be indexed by row, so no verdict
    // is given.
    if (!m_numbers || m_slot.size() != m_prepared.size())
        return -1;
    uint64_t packed = 0; // at most 16 balls: every count stays within its byte
    for (int i = 0; i < m_n; ++i)
        packed += m_zoneStep[m_numbers[i]];
    return JudgeRows([&](size_t i, const SubCondition* item, const CBaseSubData* row) {
        const int slot = m_slot[i];
        if (slot < 0)
            return Judge(item, row);
        // If 3 balls fall in the zone of slot 0 and 2 in that of slot 1, packed is 0x0203, and
        // slot 1 reads 0x0203 >> 8 = 2.
        const int count = int((packed >> (8 * slot)) & 0xFF);
        return static_cast<const CZoneItemData*>(row)->m_item.valueFlags[count] == 1 ? 1 : 0;
    });
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CCntSSArea::TestTicket() {
    return TestTicketDirect([this] { return CCntSSArea::TestAllSubs(); });
}

// Returns the bare hit; keep and tolerance are not applied here. For id 1 with a = 5, b = 2 and
// only valueFlags[1] set, the row hits when zone 2 of 5 holds exactly one ball.
int CCntSSArea::Judge(const SubCondition* item, const CBaseSubData* row) const {
    const auto* data = static_cast<const CZoneItemData*>(row);
    if (!data || !m_analyser)
        return 0;
    const ZoneItem& z = data->m_item;
    const int zones = item->id == 3 ? z.b : z.a;
    // The analyser keeps bounds for 2 to 16 zones only.
    if (zones < 2 || zones > 16)
        return 0;
    int v = 0;
    switch (item->id) {
    case 1:
        v = z.b >= 1 ? m_analyser->CountInZone(z.b, zones) : 0;
        break;
    case 2:
        v = m_analyser->CountInZone(-1, zones);
        break;
    case 3:
        // The negative arguments select a statistic instead of a zone: -1 above for empty zones,
        // -2 for the empty run and -3 for the occupied run.
        v = m_analyser->CountInZone(z.a == 0 ? -2 : -3, zones);
        break;
    default:
        return 0;
    }
    return v >= 0 && v < 74 && z.valueFlags[v] == 1 ? 1 : 0;
}

CString* CCntSSArea::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id < 1 || item->id > 3)
        return CBall2ListCondition::FormatSubText(out, item);
    CZoneItemData data;
    data.Load(item->data, item->format, item->dataLength);
    const ZoneItem& z = data.m_item;
    CString values;
    // Only single digits are listed, so they can be joined without a separator: flags 0, 2 and 3
    // print as "023".
    for (int v = 0; v < 10; ++v)
        if (z.valueFlags[v] == 1)
            values.AppendFormat("%d", v);
    CString text;
    if (item->id == 1)
        text.Format("%d分区第%d分区号码个数：%s", z.a, z.b, values.GetString());
    else if (item->id == 2)
        text.Format("%d分区断区个数：%s", z.a, values.GetString());
    else
        text.Format(z.a != 0 ? "%d分区最大邻出：%s" : "%d分区最大邻断：%s", z.b, values.GetString());
    *out = text;
    return out;
}
