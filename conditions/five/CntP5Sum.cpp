/*
 * Judges a ticket by the sum of its digits: classes of the sum and of its last digit, typed lists,
 * zones of the sum range, and the distance from the previous draw's sum. ValueForSum turns a sum
 * into an item's value and Hit looks that value up in the item's bytes, for single tests and runs
 * alike. PrepareRun first fixes the previous sum and then tabulates Hit by sum, so TestAllSubs
 * needs just an addition and a lookup per ticket.
 */
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/CntP5SumDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kDigits = "0,1,2,3,4,5,6,7,8,9";

// The span's class rows serve the tail's: its items 1-5 are 257-261.
int ClassTable(int classItem, ValueItem** table) {
    return CCntP5Span::GetValueTableOf(ConditionItemCode(classItem), table);
}

} // namespace

CCntP5Sum::CCntP5Sum() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Sum");
}

int CCntP5Sum::SumOfDraw(int index) {
    return five::ReadDraw(m_analyser, index, [](IParse* a) { return a->GetAttribute(PARSE_SUM); });
}

// Works from the sums passed in, not from the number loaded in the analyser, so PrepareRun can
// call it for sums that no ticket has shown yet. With s = 23 and previous = 9, the amplitude is 14
// and the tail distance is |3 - 9| = 6.
int CCntP5Sum::ValueForSum(int id, int s, int previous) const {
    const int t = s % 10;
    const AttributeCode sum = AttributeCode(s), tail = AttributeCode(t);
    switch (id) {
    case 1:
        return m_analyser->GetParity(sum);
    case 2:
        return m_analyser->GetMod3(sum);
    case ITEM_AMPLITUDE:
        return previous == COND_NO_VALUE ? COND_NO_VALUE : std::abs(s - previous);
    case ITEM_SUM:
        return s;
    case 257:
        return m_analyser->GetParity(tail);
    case 258:
        return m_analyser->GetBigSmall(tail);
    case 259:
        return m_analyser->GetPrime(tail);
    case 260:
        return m_analyser->GetMod3(tail);
    case 261:
        return m_analyser->GetZone3(tail);
    case ITEM_TAIL:
        return t;
    case ITEM_TAIL_DISTANCE:
        return previous == COND_NO_VALUE ? COND_NO_VALUE : std::abs(t - previous % 10);
    default:
        break;
    }
    if (!IsZone(id))
        return -1;
    // The zone whose bounds hold the sum, as the analyser splits the range.
    for (int k = 1; k <= id; ++k) {
        // A zone item's id is also its number of zones. The low 16 bits hold the lowest sum and
        // the high 16 bits the highest: 0x00120009 would cover 9 to 18. A zero word is skipped,
        // and a sum in no zone ends as 0, which Hit counts as a miss.
        const uint32_t bounds = m_analyser->GetSumZone(id, k);
        if (bounds && s >= int(bounds & 0xFFFF) && s <= int(bounds >> 16))
            return k;
    }
    return 0;
}

int CCntP5Sum::Hit(const SubCondition* item, int s, int previous) const {
    const int id = item->id;
    const int v = ValueForSum(id, s, previous);
    if (v == COND_NO_VALUE || v < 0)
        return 0;
    // The zone flags follow three header bytes, so zone v is byte v + 2 and zone 1 is byte 3.
    if (IsZone(id))
        return v >= 1 && v <= id && item->dataLength >= sizeof(SumZoneScheme) &&
                       tri::ByteSet(item->data, item->dataLength, v + 2)
                   ? 1
                   : 0;
    if (id == ITEM_AMPLITUDE || id == ITEM_SUM || id == ITEM_TAIL || id == ITEM_TAIL_DISTANCE)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    // Two-class maps hold class 1 first, the 大中小 map 大 first.
    const int index = id == 2 || id == 260 ? v : id == 261 ? 2 - v : 1 - v;
    return tri::ByteSet(item->data, item->dataLength, index) ? 1 : 0;
}

int CCntP5Sum::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    LoadDraw(period);
    int previous = COND_NO_VALUE;
    if (id == ITEM_AMPLITUDE || id == ITEM_TAIL_DISTANCE) {
        // In a run the ticket follows the run's draws; a query compares with the draw before.
        if (period == -1 && m_runPrepared && m_previousFor == m_drawCount)
            previous = m_previous;
        else
            previous = SumOfDraw(period == -1 && m_runPrepared ? m_drawCount - 1 : five::PreviousOf(period));
    }
    // SumOfDraw may have run since LoadDraw, so this read relies on ReadDraw leaving the loaded
    // number in the analyser.
    return ValueForSum(id, m_analyser->GetAttribute(PARSE_SUM), previous);
}

const char* CCntP5Sum::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    // The tail's classes are the span's kinds 1-5; the sum's 奇偶 kind 1.
    const int kind = id == 1 ? 1 : id >= 257 && id <= 261 ? id - 256 : 0;
    five::WriteValueText(m_valueText, kind, GetValue(code, period));
    return m_valueText;
}

int CCntP5Sum::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id))
        return 0;
    switch (id) {
    case 1:
    case 257:
        return ClassTable(1, table);
    case 258:
    // Ids 258, 259 and 261 become the span's ids 2, 3 and 5. Id 260 shares its rows with the sum's
    // own 0, 1, 2 item instead.
    case 259:
    case 261:
        return ClassTable(id - 256, table);
    case 2:
    case 260:
        return five::UnkeyedRows(2, table);
    case ITEM_AMPLITUDE:
    case ITEM_SUM:
        // The highest sum is 9 per position, 45 for five numbers. The amplitude has the same limit
        // because the lowest sum is 0.
        return tri::NumberRows(9 * five::NumberCount(), table);
    case ITEM_TAIL:
    case ITEM_TAIL_DISTANCE:
        return tri::NumberRows(9, table);
    default:
        break;
    }
    return five::RangeRows(1, id, table);
}

// Class names run by value from 0 up, while the two-class and 大中小 rows of GetValueTable run in map
// order, highest class first.
const char* CCntP5Sum::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case 1:
    case 257:
        return "偶,奇";
    case 258:
        return "小,大";
    case 259:
        return "合,质";
    case 260:
        return "0,1,2";
    case 261:
        return "小,中,大";
    case ITEM_AMPLITUDE:
    case ITEM_SUM:
    case ITEM_TAIL:
    case ITEM_TAIL_DISTANCE:
        return kDigits;
    default:
        return nullptr;
    }
}

int CCntP5Sum::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = values && values->GetSize() > 0 ? AddSubCondition(id, &k) : nullptr;
    int ok = 0;
    if (!item) {
        ok = 0;
    } else if (id == 1 || id == 257 || id == 258 || id == 259) {
        ok = SetSubMap(item, values, 2, 0, TRUE);
    } else if (id == 2 || id == 260) {
        ok = SetSubMap(item, values, 3, 0, FALSE);
    } else if (id == 261) {
        ok = SetSubMap(item, values, 3, 0, TRUE);
    } else if (IsZone(id)) {
        // The scheme is built whole on the stack and then replaces the item's data. Picks outside
        // 1 to id are ignored, which also keeps z - 1 from wrapping on a pick of 0.
        SumZoneScheme scheme{1, BYTE(k), 0, {}};
        for (INT_PTR i = 0; i < values->GetSize(); ++i) {
            const UINT z = values->GetAt(i);
            if (z >= 1 && z <= UINT(id))
                scheme.zones[z - 1] = 1;
        }
        ZovFree(item->data);
        item->data = static_cast<BYTE*>(ZovAlloc(sizeof scheme));
        if (item->data) {
            std::memcpy(item->data, &scheme, sizeof scheme);
            item->dataLength = sizeof scheme;
            ok = 1;
        }
    } else {
        ok = SetSubList(item, values, 0);
    }
    if (ok && ParseSub(item))
        return 1;
    // An empty or refused pick leaves no item behind.
    if (item)
        RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

// Reads the last draw's sum once per draw count and keeps it, since the tickets of a run are
// compared with the same draw. With no draws it keeps COND_NO_VALUE, which Hit treats as a miss.
int CCntP5Sum::PreviousForTest() {
    if (m_previousFor != m_drawCount) {
        m_previous = m_drawCount >= 1 ? SumOfDraw(m_drawCount - 1) : COND_NO_VALUE;
        m_previousFor = m_drawCount;
    }
    return m_previous;
}

int CCntP5Sum::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id))
        return 0;
    if ((item->id == ITEM_AMPLITUDE || item->id == ITEM_TAIL_DISTANCE) && m_drawCount < 1)
        return 0;
    return Hit(item, m_analyser->GetAttribute(PARSE_SUM), PreviousForTest());
}

void CCntP5Sum::PrepareRun() {
    // -1 stands for no draw count, so the sum is read afresh even when the count has not changed
    // since the last run. This has to precede TabulateItems, whose test compares with m_previous.
    m_previousFor = -1;
    PreviousForTest();
    if (!m_analyser) {
        m_bySum.clear();
        return;
    }
    TabulateItems(&m_bySum, kSums,
                  [&](const SubCondition* item, int s) { return Hit(item, s, m_previous) != 0; });
}

int CCntP5Sum::TestAllSubs() {
    const BYTE* digits = m_numbers;
    // The table holds answers for one previous sum, so it is not used once the draw count has
    // moved on.
    if (!digits || m_previousFor != m_drawCount)
        return -1;
    const int n = five::NumberCount();
    int s = 0;
    for (int p = 0; p < n; ++p)
        s += digits[p];
    // The digit sum selects the table entry: 3, 8, 1, 5, 6 give 23.
    return JudgeByValue(m_bySum, kSums, s);
}

int CCntP5Sum::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    // The upper limit follows the lottery in use, while the tail items below fit in ten flags.
    // Class and zone items have no typed text and return 0 with *extra null.
    if (id == ITEM_AMPLITUDE || id == ITEM_SUM)
        return tri::ParseNumbersExtra(five::PubFunc(), five::kNoParserMessage, text, 0,
                                      9 * five::NumberCount(), extra, error);
    if (id == ITEM_TAIL || id == ITEM_TAIL_DISTANCE)
        return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, 9, extra, error);
    return 0;
}

CString* CCntP5Sum::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || !IsZone(item->id))
        return CBaseCondition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(SumZoneScheme))
        return out;
    // Picked zones 1 and 3 give "1,3": the comma is written once the text is no longer empty.
    for (int z = 1; z <= item->id; ++z) {
        if (item->data[z + 2] != 1)
            continue;
        char name[8];
        std::snprintf(name, sizeof name, "%s%d", out->IsEmpty() ? "" : ",", z);
        *out += name;
    }
    return out;
}

int CCntP5Sum::Edit() {
    CCntP5SumDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
