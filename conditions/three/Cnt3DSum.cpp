/*
 * Judges a number by its digit sum or by that sum's last digit: the value itself, its classes, its
 * zone, or its distance from an earlier draw's sum. ValueOf asks the analyser for an item's value,
 * Hit looks that value up in the item's stored marks, and TestSub joins the two for one item. For
 * a run, PrepareRun tabulates Hit over possible sums, with ValueForSum in place of ValueOf, and
 * TestAllSubs then needs only the ticket's sum. ValueOf and ValueForSum must therefore agree for
 * each item, or a run would judge differently from a single test.
 */
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/Cnt3DSumDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Ids 1 to 10 look at the sum itself and 257 to 262 at its last digit.
enum Item {
    ITEM_PARITY = 1,
    ITEM_MOD3 = 2,
    ITEM_AMPLITUDE = 3,
    ITEM_ZONES3 = 4, // ... ITEM_ZONES8 = 9
    ITEM_ZONES8 = 9,
    ITEM_SUM = 10,
    ITEM_TAIL_PARITY = 257,
    ITEM_TAIL_BIGSMALL = 258,
    ITEM_TAIL_PRIME = 259,
    ITEM_TAIL_MOD3 = 260,
    ITEM_TAIL_ZONE3 = 261,
    ITEM_TAIL = 262,
};

// Ids 11 to 256 are a gap, so one range check from 1 to 262 would let unserved ids through.
bool ValidId(int id) {
    return (id >= ITEM_PARITY && id <= ITEM_SUM) || (id >= ITEM_TAIL_PARITY && id <= ITEM_TAIL);
}
bool IsZoneItem(int id) {
    return id >= ITEM_ZONES3 && id <= ITEM_ZONES8;
}
// Zone count of a zone item: id 4 splits the sum range in 3.
int ZoneCount(int id) {
    // Meaningful for ids 4 to 9 only: 4 gives 3 zones and 9 gives 8.
    return id - 1;
}

// Map index of value v for the two-class (1, 257-259) and three-class (261) items, whose maps
// run from the highest value down, and the residue items (2, 260), which run from 0 up.
int MapIndex(int id, int v) {
    // Parity 1 (奇) lands on index 0 and 0 (偶) on index 1; tail zone 2 (大) lands on index 0. A
    // negative v must be turned away first, as Hit does.
    switch (id) {
    case ITEM_PARITY:
    case ITEM_TAIL_PARITY:
    case ITEM_TAIL_BIGSMALL:
    case ITEM_TAIL_PRIME:
        return 1 - v;
    case ITEM_TAIL_ZONE3:
        return 2 - v;
    default:
        return v;
    }
}

} // namespace

CCnt3DSum::CCnt3DSum() : CCnt3DCondition(FCID, "ICnt3DSum") {}

int CCnt3DSum::Edit() {
    CCnt3DSumDlg dlg;
    // The dialog is given the record and the analyser before DoModal, as it works on them while it
    // is open.
    dlg.Bind(this, &m_record, m_descriptor, m_analyser, TriSiftApp().m_pubFunc, TriSiftApp().m_input);
    return int(dlg.DoModal());
}

bool CCnt3DSum::Served(int id) const {
    return ValidId(id);
}

// A zone item also has the value 0, a sum outside every zone, so id 4 spans 0 to 3 and its count
// is 4. The other items share a count of 100, well above the largest three-digit sum, 27.
void CCnt3DSum::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = IsZoneItem(id) ? ZoneCount(id) + 1 : 100;
}

// Draw m_drawCount - 1 is the last one kept. Only the amplitude turns a negative value into the
// stop signal; the other items pass theirs on unchanged.
int CCnt3DSum::ExtractedValue(int id) {
    int v = ValueOf(id, m_drawCount - 1);
    return id == ITEM_AMPLITUDE && v < 0 ? kStopExtraction : v;
}

// Borrows the analyser: the draw's digits replace the ticket's just long enough to read the sum.
// An index below 0 is a normal input and means no draw.
int CCnt3DSum::SumOfDraw(int index) {
    IDrawData* data = TriSiftApp().m_drawData;
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    if (!draw || !m_analyser)
        return -1;
    BYTE ticket[3];
    // The digits are copied out because the pointer could show the draw's digits once SetNumber
    // has run.
    std::memcpy(ticket, m_analyser->GetNumbers(), 3);
    m_analyser->SetNumber(draw->GetNumbers());
    int sum = m_analyser->GetAttribute(PARSE_SUM);
    // Without this step the caller would go on to measure the old draw instead of its ticket.
    m_analyser->SetNumber(ticket);
    return sum;
}

int CCnt3DSum::ValueOf(int id, int previous) {
    if (!m_analyser)
        return COND_NOT_SERVED;
    switch (id) {
    case ITEM_PARITY:
        return m_analyser->GetParity(PARSE_SUM);
    case ITEM_MOD3:
        return m_analyser->GetMod3(PARSE_SUM);
    case ITEM_AMPLITUDE: {
        // The sum kept by PrepareRun serves only while a run is prepared and the same draw is
        // asked for; otherwise the draw is read again. A ticket sum of 14 against 9 gives 5.
        int before = m_runPrepared && previous == m_beforeIndex ? m_beforeSum : SumOfDraw(previous);
        return before < 0 ? -1 : std::abs(m_analyser->GetAttribute(PARSE_SUM) - before);
    }
    case ITEM_SUM:
        return m_analyser->GetAttribute(PARSE_SUM);
    case ITEM_TAIL_PARITY:
        return m_analyser->GetParity(PARSE_SUMTAIL);
    case ITEM_TAIL_BIGSMALL:
        return m_analyser->GetBigSmall(PARSE_SUMTAIL);
    case ITEM_TAIL_PRIME:
        return m_analyser->GetPrime(PARSE_SUMTAIL);
    case ITEM_TAIL_MOD3:
        return m_analyser->GetMod3(PARSE_SUMTAIL);
    case ITEM_TAIL_ZONE3:
        return m_analyser->GetZone3(PARSE_SUMTAIL);
    case ITEM_TAIL:
        return m_analyser->GetAttribute(PARSE_SUMTAIL);
    default:
        // The id selects which split is asked for: id 5 reads the four-zone attribute.
        if (IsZoneItem(id))
            return m_analyser->GetAttribute(ParseSumZone(ZoneCount(id)));
        return COND_NOT_SERVED;
    }
}

// The result points to the member buffer, so the next call overwrites it. An id outside the served
// ranges returns whatever text is already there.
const char* CCnt3DSum::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return m_valueText;
    LoadDraw(period);
    // Period -1 is measured against the last stored draw, any other period against the one before
    // it: 5 uses draw 4, and 0 gives -1, no previous draw.
    int previous =
        period == -1
            ? (TriSiftApp().m_drawData ? TriSiftApp().m_drawData->GetDrawCount(DRAW_VIEW_ANALYSIS) - 1 : -1)
            : period - 1;
    int v = ValueOf(id, previous);
    const char* text = nullptr;
    switch (id) {
    case ITEM_PARITY:
    case ITEM_TAIL_PARITY:
        text = v ? "奇" : "偶";
        break;
    case ITEM_TAIL_BIGSMALL:
        text = v ? "大" : "小";
        break;
    case ITEM_TAIL_PRIME:
        text = v ? "质" : "合";
        break;
    case ITEM_TAIL_ZONE3:
        text = v == 0 ? "小" : v == 1 ? "中" : "大";
        break;
    default:
        break;
    }
    if (text)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v < 0 ? 0 : v); // no previous draw: "0"
    return m_valueText;
}

// Finds the value as GetValueText does, but a missing previous draw is reported as COND_NO_VALUE,
// where the text shows 0.
int CCnt3DSum::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return COND_NOT_SERVED;
    LoadDraw(period);
    int previous =
        period == -1
            ? (TriSiftApp().m_drawData ? TriSiftApp().m_drawData->GetDrawCount(DRAW_VIEW_ANALYSIS) - 1 : -1)
            : period - 1;
    int v = ValueOf(id, previous);
    return v < 0 ? COND_NO_VALUE : v;
}

// Returns the row count and hands the table to the caller, who releases it with FreeValueTable as
// FormatSubText does.
int CCnt3DSum::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table || !ValidId(id))
        return 0;
    switch (id) {
    case ITEM_MOD3:
    case ITEM_TAIL_MOD3:
        return tri::NumberRows(2, table);
    case ITEM_AMPLITUDE:
    case ITEM_SUM:
        // The highest sum is 9 for each digit, so three digits end at 27.
        return tri::NumberRows(9 * TriNumberCount(), table);
    case ITEM_TAIL:
        return tri::NumberRows(9, table);
    default:
        break;
    }
    if (IsZoneItem(id)) {
        // Zones 1..n: the rows 0..n without the first.
        int rows = tri::NumberRows(ZoneCount(id), table);
        if (rows < 2)
            return 0;
        // Source and target overlap, hence memmove. For id 4 the rows 0, 1, 2, 3 become 1, 2, 3
        // and the count returned is 3.
        std::memmove(*table, *table + 1, sizeof(ValueItem) * size_t(rows - 1));
        return rows - 1;
    }
    int rows = id == ITEM_TAIL_ZONE3 ? 3 : 2;
    ValueItem* t = tri::NewTable(rows);
    if (!t)
        return 0;
    // Rows run from the highest value down, the order MapIndex uses, so row 0 (大, value 2)
    // describes map index 0.
    if (id == ITEM_TAIL_ZONE3) {
        tri::SetRow(&t[0], 2, "大", nullptr, 'D');
        tri::SetRow(&t[1], 1, "中", nullptr, 'Z');
        tri::SetRow(&t[2], 0, "小", nullptr, 'X');
    } else {
        static const char* const names[3][2] = {{"奇", "偶"}, {"大", "小"}, {"质", "合"}};
        static const char keys[3][2] = {{'J', 'O'}, {'D', 'X'}, {'Z', 'H'}};
        // Both parity items fall through to the first name pair.
        int k = id == ITEM_TAIL_BIGSMALL ? 1 : id == ITEM_TAIL_PRIME ? 2 : 0;
        tri::SetRow(&t[0], 1, names[k][0], nullptr, keys[k][0]);
        tri::SetRow(&t[1], 0, names[k][1], nullptr, keys[k][1]);
    }
    *table = t;
    return rows;
}

// Names run from the lowest value up, the reverse of the class rows in GetValueTable, so a name's
// position equals its value: 偶 is 0, 奇 is 1.
const char* CCnt3DSum::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case ITEM_PARITY:
    case ITEM_TAIL_PARITY:
        return "偶,奇";
    case ITEM_AMPLITUDE:
    case ITEM_SUM:
        return "0,1,2,3,4,5,6,7,8,9";
    case ITEM_TAIL_BIGSMALL:
        return "小,大";
    case ITEM_TAIL_PRIME:
        return "合,质";
    case ITEM_TAIL_ZONE3:
        return "小,中,大";
    default:
        return nullptr;
    }
}

// Adds the item, fills its data in the form its kind needs, then has ParseSub process it.
// KeepOrDrop receives the combined result, so a failure in either step counts as failure of the
// whole item.
int CCnt3DSum::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int ok = 0;
    switch (id) {
    case ITEM_PARITY:
    case ITEM_TAIL_PARITY:
    case ITEM_TAIL_BIGSMALL:
    case ITEM_TAIL_PRIME:
        // The last argument is TRUE for the items whose index MapIndex reverses and FALSE for the
        // residues, which keep their order.
        ok = SetSubMap(item, values, 2, 0, TRUE);
        break;
    case ITEM_TAIL_ZONE3:
        ok = SetSubMap(item, values, 3, 0, TRUE);
        break;
    case ITEM_MOD3:
    case ITEM_TAIL_MOD3:
        ok = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case ITEM_AMPLITUDE:
    case ITEM_SUM:
    case ITEM_TAIL:
        ok = SetSubList(item, values, 0);
        break;
    // ValidId has already turned away foreign ids, so only zone items arrive here.
    default: {
        auto* record = static_cast<SumZoneRecord*>(ZovAlloc(sizeof(SumZoneRecord)));
        if (!record)
            break;
        record->enabled = 1;
        record->keep = BYTE(k);
        for (int i = 0; values && i < values->GetSize(); ++i) {
            UINT zone = values->GetAt(i);
            // Zones count from 1 and flags from 0: zone 3 sets zones[2]. Values outside 1 to 9 are
            // ignored, duplicates change nothing, and a null list leaves no zone marked.
            if (zone >= 1 && zone <= 9)
                record->zones[zone - 1] = 1;
        }
        item->data = reinterpret_cast<BYTE*>(record);
        item->dataLength = sizeof(SumZoneRecord);
        ok = 1;
        break;
    }
    }
    return KeepOrDrop(id, ok && ParseSub(item));
}

// The previous sum must be read before the table is built, since the amplitude rows depend on it.
// The table is valid only for this draw count.
void CCnt3DSum::PrepareRun() {
    m_beforeIndex = m_drawCount - 1;
    m_beforeSum = SumOfDraw(m_beforeIndex);
    if (!m_analyser) {
        m_bySum.clear();
        return;
    }
    TabulateItems(&m_bySum, kSums, [&](const SubCondition* item, int sum) {
        // With no stored draw the amplitude misses for each sum, the same answer TestSub gives.
        if (item->id == ITEM_AMPLITUDE && m_drawCount <= 0)
            return false;
        return Hit(item, ValueForSum(item->id, sum, m_beforeSum)) != 0;
    });
}

// Repeats ValueOf without a number in the analyser. Sum 17 has tail 7, and against an earlier sum
// of 9 its amplitude is 8.
int CCnt3DSum::ValueForSum(int id, int sum, int beforeSum) {
    const AttributeCode value = AttributeCode(sum), tail = AttributeCode(sum % 10);
    switch (id) {
    case ITEM_PARITY:
        return m_analyser->GetParity(value);
    case ITEM_MOD3:
        return m_analyser->GetMod3(value);
    case ITEM_AMPLITUDE:
        return beforeSum < 0 ? -1 : std::abs(sum - beforeSum);
    case ITEM_SUM:
        return sum;
    case ITEM_TAIL_PARITY:
        return m_analyser->GetParity(tail);
    case ITEM_TAIL_BIGSMALL:
        return m_analyser->GetBigSmall(tail);
    case ITEM_TAIL_PRIME:
        return m_analyser->GetPrime(tail);
    case ITEM_TAIL_MOD3:
        return m_analyser->GetMod3(tail);
    case ITEM_TAIL_ZONE3:
        return m_analyser->GetZone3(tail);
    case ITEM_TAIL:
        return sum % 10;
    default:
        break;
    }
    if (!IsZoneItem(id))
        return COND_NOT_SERVED;
    // The zone of the sum range that holds it, as the sum-zone attribute finds it.
    const int zones = ZoneCount(id);
    for (int k = 1; k <= zones; ++k) {
        // The low 16 bits hold the first sum of the zone and the high 16 bits the last, both
        // inclusive: 0x00090005 covers 5 to 9. A result of 0 is skipped as no zone.
        const uint32_t bounds = m_analyser->GetSumZone(zones, k);
        if (bounds && sum >= int(bounds & 0xFFFF) && sum <= int(bounds >> 16))
            return k;
    }
    return 0;
}

// Marks lie in three places: zone flags in the record, listed values in extra, and class maps in
// data. A negative value means there is nothing to compare and is a miss.
int CCnt3DSum::Hit(const SubCondition* item, int v) {
    const int id = item->id;
    if (v < 0)
        return 0;
    if (IsZoneItem(id)) {
        // A sum outside every zone (0) is a miss.
        if (v < 1 || v > ZoneCount(id) || item->dataLength < sizeof(SumZoneRecord))
            return 0;
        // The zone flags start at byte 3 of the record, so zone 1 reads byte 3.
        return tri::ByteSet(item->data, item->dataLength, v + 2);
    }
    // Here extra is indexed by the value itself: a sum of 14 tests entry 14.
    if (id == ITEM_AMPLITUDE || id == ITEM_SUM || id == ITEM_TAIL)
        return tri::ByteSet(item->extra, item->extraLength, v);
    return tri::ByteSet(item->data, item->dataLength, MapIndex(id, v));
}

// Gives -1 instead of a verdict when there is no analyser or the draw count has moved since
// PrepareRun, because the amplitude rows would then compare with the wrong draw.
int CCnt3DSum::TestAllSubs() {
    if (!m_analyser || m_beforeIndex != m_drawCount - 1)
        return -1;
    return JudgeByValue(m_bySum, kSums, m_analyser->GetAttribute(PARSE_SUM));
}

int CCnt3DSum::TestSub(const SubCondition* item) {
    if (!item || !ValidId(item->id))
        return 0;
    int id = item->id;
    if (id == ITEM_AMPLITUDE && m_drawCount <= 0)
        return 0;
    return Hit(item, ValueOf(id, m_drawCount - 1));
}

// Only amplitude, sum and tail have a text to parse. The other served items return 0 with extra
// left null, and foreign ids return -1.
int CCnt3DSum::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    int id = ConditionItemId(code);
    if (!ValidId(id))
        return -1;
    if (id == ITEM_AMPLITUDE || id == ITEM_SUM)
        return ParseNumbers(text, 0, 27, extra, error);
    if (id == ITEM_TAIL)
        return ParseFlags(text, 0, 9, extra, error);
    return 0;
}

CString* CCnt3DSum::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || !IsZoneItem(item->id))
        return CBaseCondition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(SumZoneRecord))
        return out;
    ValueItem* table = nullptr;
    int rows = GetValueTable(ItemCode(item->id), &table);
    for (int i = 0; table && i < rows && i < 9; ++i) {
        // Row i names zone i + 1, whose flag is byte i + 3. With bytes 3 and 5 set, the text joins
        // the names of rows 0 and 2.
        if (!item->data[i + 3])
            continue;
        if (!out->IsEmpty())
            *out += ",";
        // strnlen bounds the read by the size of the name field, so a name that fills it needs no
        // terminator.
        out->Append(table[i].name, int(strnlen(table[i].name, sizeof table[i].name)));
    }
    FreeValueTable(&table);
    return out;
}
