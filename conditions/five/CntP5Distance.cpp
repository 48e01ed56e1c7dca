/*
 * Compares a ticket with the draw before it, position by position, and judges the stored items by
 * the distances. MeasureOf reduces both digit rows to one Measure, ValueOf picks an item's number
 * from it and Hit decides the item; TestAllSubs and TestSub end in Hit, GetValue in ValueOf.
 * PrepareFilter and PrepareCheck build the record objects, PrepareRun caches the previous draw and
 * the class tables, and EndFilter or EndCheck frees the objects. m_bitOf runs parallel to
 * m_prepared and has to be rebuilt with it.
 */
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/CntP5DistanceDlg.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

template <class Record> int CDistanceItemData<Record>::Load(const BYTE* data, int, DWORD size) {
    // A longer block is accepted and its tail ignored; a shorter one leaves m_loaded false, which
    // Hit treats as a miss.
    if (!data || size < sizeof(Record))
        return 0;
    std::memcpy(&m_record, data, sizeof m_record);
    m_loaded = true;
    return int(sizeof m_record);
}

// The buffer passes to the caller. A result of 0 means that the allocation failed.
template <class Record> int CDistanceItemData<Record>::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

// enabled and text are not compared, so items that differ just in those count as equal. For a null
// pointer or the other record type the cast yields null and the result is 0.
template <> int CDistanceItemData<DistanceBitRecord>::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CDistanceBitItemData*>(other);
    return o && m_record.keep == o->m_record.keep && m_record.inTolerance == o->m_record.inTolerance &&
                   m_record.position == o->m_record.position &&
                   std::memcmp(m_record.flags, o->m_record.flags, sizeof m_record.flags) == 0
               ? 1
               : 0;
}

// countOnce takes part because it changes the count Hit arrives at; enabled and the two display
// texts do not.
template <> int CDistanceItemData<DistanceAnyRecord>::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CDistanceAnyItemData*>(other);
    return o && m_record.keep == o->m_record.keep && m_record.inTolerance == o->m_record.inTolerance &&
                   m_record.countOnce == o->m_record.countOnce &&
                   std::memcmp(m_record.flags, o->m_record.flags, sizeof m_record.flags) == 0 &&
                   std::memcmp(m_record.countFlags, o->m_record.countFlags, sizeof m_record.countFlags) == 0
               ? 1
               : 0;
}

// The template's methods are defined in this source, so the dialog links to Load and Store through
// these instantiations. The IsEqual specialisations have to stand above them.
template class CDistanceItemData<DistanceBitRecord>;
template class CDistanceItemData<DistanceAnyRecord>;

namespace {

const char* const kDigits = "0,1,2,3,4,5,6,7,8,9";

// The class kind (1-5, as the span's items) of the map items 0x301, 0x302, 0x401-0x405.
int MapKind(int id) {
    // 0x404 gives 4, for example. 0 means that the id is no map, and callers branch on it.
    return id == 0x301 ? 1 : id == 0x302 ? 4 : id >= 0x401 && id <= 0x405 ? id - 0x400 : 0;
}
bool IsTyped(int id) {
    // 0x201 is typed too, but Hit and ParseSubText treat it apart, since its extra holds
    // arrangements and not one flag per value.
    return (id >= 0x101 && id <= 0x104) || id == 0x201 || id == 0x303 || id == 0x406;
}

} // namespace

CCntP5Distance::CCntP5Distance() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Distance");
}

CCntP5Distance::~CCntP5Distance() {
    FreeItems();
}

// The value ids 2-9 pass as well, so a method that cannot use them has to turn them away itself,
// as ParseSubText does.
bool CCntP5Distance::Served(int id) {
    return id == 1 || (id >= 2 && id <= 9) || (id >= 0x101 && id <= 0x104) || id == 0x201 || id == 0x202 ||
           (id >= 0x301 && id <= 0x303) || (id >= 0x401 && id <= 0x406);
}

// n may not exceed 8, the size of d. With x = 1 2 3 4 5 and p = 3 2 9 4 0 the distances are 2 0 6
// 0 5: max 6, min 0, sum 13. The digit sums 15 and 18 have the tails 5 and 8, so tailDistance is
// 3; the spans 4 and 9 give spanDistance 5.
CCntP5Distance::Measure CCntP5Distance::MeasureOf(const BYTE* x, const BYTE* p, int n) {
    Measure m;
    m.n = n;
    m.min = 9;
    int xSum = 0, pSum = 0, xHigh = 0, xLow = 9, pHigh = 0, pLow = 9;
    for (int i = 0; i < n; ++i) {
        m.d[i] = std::abs(int(x[i]) - int(p[i]));
        m.sum += m.d[i];
        m.max = std::max(m.max, m.d[i]);
        m.min = std::min(m.min, m.d[i]);
        xSum += x[i];
        pSum += p[i];
        xHigh = std::max(xHigh, int(x[i]));
        xLow = std::min(xLow, int(x[i]));
        pHigh = std::max(pHigh, int(p[i]));
        pLow = std::min(pLow, int(p[i]));
    }
    // The tails are subtracted as plain numbers and not around a circle of ten: 9 and 0 are 9
    // apart, not 1.
    m.tailDistance = std::abs(xSum % 10 - pSum % 10);
    m.spanDistance = std::abs((xHigh - xLow) - (pHigh - pLow));
    return m;
}

int CCntP5Distance::ClassOf(int kind, int v) const {
    // The table reaches 63, the sum of seven positions at distance 9; larger values are asked of
    // the analyser.
    if (m_classesReady && v >= 0 && v < 64)
        return m_class[kind][v];
    const AttributeCode code = AttributeCode(v);
    switch (kind) {
    case 1:
        return m_analyser->GetParity(code);
    case 2:
        return m_analyser->GetBigSmall(code);
    case 3:
        return m_analyser->GetPrime(code);
    case 4:
        return m_analyser->GetMod3(code);
    default:
        return m_analyser->GetZone3(code);
    }
}

int CCntP5Distance::ValueOf(int id, const Measure& m) const {
    // A position the ticket does not have reads as 0, not as an error.
    if (id >= 2 && id <= 9)
        return id - 2 < m.n ? m.d[id - 2] : 0;
    switch (id) {
    case 0x101:
        return m.max;
    case 0x102:
        return m.min;
    case 0x103:
        return m.tailDistance;
    case 0x104:
        return m.spanDistance;
    case 0x201: {
        // The vector becomes one decimal number: 2 0 6 0 5 gives 20605. Leading zeros vanish, so 0
        // 0 6 0 5 is 605, and GetValueText pads them back.
        int v = 0;
        for (int i = 0; i < m.n; ++i)
            v = v * 10 + m.d[i];
        return v;
    }
    case 0x301:
        return ClassOf(1, m.sum);
    case 0x302:
        return ClassOf(4, m.sum);
    case 0x303:
        return m.sum;
    case 0x406:
        return m.sum % 10;
    default:
        return id >= 0x401 && id <= 0x405 ? ClassOf(MapKind(id), m.sum % 10) : -1;
    }
}

// Gives the raw hit; keep and tolerance are not looked at here.
int CCntP5Distance::Hit(const SubCondition* item, const Measure& m, const CDistanceBitItemData* bit) const {
    const int id = item->id;
    if (id == 1) {
        if (!bit || !bit->m_loaded)
            return 0;
        const int p = bit->m_record.position;
        return p >= 0 && p < m.n && m.d[p] <= 9 && bit->m_record.flags[m.d[p]] != 0 ? 1 : 0;
    }
    if (id == 0x202) {
        if (!m_any || !m_any->m_loaded)
            return 0;
        const DistanceAnyRecord& r = m_any->m_record;
        uint8_t flags[10];
        // A working copy, because countOnce strikes a distance off after its first match and the
        // record is needed again for the next ticket. With distances 2 0 6 0 5, and 0 and 5
        // chosen, c is 3, or 2 with countOnce.
        std::memcpy(flags, r.flags, sizeof flags);
        int c = 0;
        for (int i = 0; i < m.n; ++i)
            if (m.d[i] <= 9 && flags[m.d[i]]) {
                ++c;
                if (r.countOnce)
                    flags[m.d[i]] = 0;
            }
        // c can be 0, so a chosen count of 0 hits when none of the chosen distances occurs.
        return r.countFlags[c] != 0 ? 1 : 0;
    }
    if (id == 0x201) {
        BYTE d[8];
        for (int i = 0; i < 8; ++i)
            d[i] = BYTE(m.d[i]);
        return m.n >= 1 && five::GroupListHas(item->extra, item->extraLength, d, std::min(m.n, 8)) ? 1 : 0;
    }
    const int v = ValueOf(id, m);
    if (IsTyped(id))
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    const int kind = MapKind(id);
    if (!kind)
        return 0;
    // Two-class maps hold class 1 first, the 大中小 map 大 first.
    const int index = kind <= 3 ? 1 - v : kind == 5 ? 2 - v : v;
    // An odd sum has class 1 and looks at index 0, an even one at index 1. For 大中小 class 2 looks
    // at index 0 and class 0 at index 2.
    return tri::ByteSet(item->data, item->dataLength, index) ? 1 : 0;
}

bool CCntP5Distance::PreviousDigits(int index, BYTE out[8]) const {
    // The digits as the analyser holds the draw: on a ball lottery its tail analyser gives the
    // numbers' last digits, which the ticket's digits are compared with.
    BYTE saved[8];
    // The analyser also holds the number under test, so its digits are saved here and put back by
    // Restore. TestSub and GetValue read GetNumbers after this call; without Restore they would
    // see the previous draw itself and every distance would be 0.
    if (!m_analyser || !five::LoadSaved(m_analyser, index, saved))
        return false;
    std::memcpy(out, m_analyser->GetNumbers(), 8);
    five::Restore(m_analyser, saved);
    // A draw with a position not drawn (above 9) gives no distances.
    const int n = five::NumberCount();
    for (int i = 0; i < n && i < 8; ++i)
        if (out[i] > 9)
            return false;
    return true;
}

void CCntP5Distance::BuildItems() {
    // Drops the objects of an earlier preparation, so preparing twice does not leak.
    FreeItems();
    for (const Prepared& p : m_prepared) {
        CDistanceBitItemData* bit = nullptr;
        if (p.item->id == 1) {
            bit = new CDistanceBitItemData;
            if (p.item->data)
                bit->Load(p.item->data, p.item->format, p.item->dataLength);
            // m_bits owns the object; m_bitOf below just refers to it.
            m_bits.push_back(bit);
        } else if (p.item->id == 0x202 && !m_any) {
            m_any = new CDistanceAnyItemData;
            if (p.item->data)
                m_any->Load(p.item->data, p.item->format, p.item->dataLength);
        }
        // Each per-position item keeps its own record, by its place among all of them.
        m_bitOf.push_back(bit);
    }
}

// Both vectors are cleared together, since m_bitOf points at objects m_bits owns. A null m_any
// tells TestSub to load the item's own data.
void CCntP5Distance::FreeItems() {
    for (size_t i = m_bits.size(); i-- > 0;)
        m_bits[i]->Destroy(TRUE);
    m_bits.clear();
    m_bitOf.clear();
    if (m_any)
        m_any->Destroy(TRUE);
    m_any = nullptr;
}

int CCntP5Distance::PrepareFilter(int reserved) {
    if (!CBaseCondition::PrepareFilter(reserved))
        return 0;
    // BuildItems walks m_prepared, so the base's preparation has to come first.
    BuildItems();
    return 1;
}

int CCntP5Distance::PrepareCheck(int useTolerance, int enabledOnly) {
    if (!CBaseCondition::PrepareCheck(useTolerance, enabledOnly))
        return 0;
    BuildItems();
    return 1;
}

void CCntP5Distance::EndFilter() {
    FreeItems();
    CBaseCondition::EndFilter();
}

void CCntP5Distance::EndCheck() {
    FreeItems();
    CBaseCondition::EndCheck();
}

void CCntP5Distance::PrepareRun() {
    m_n = five::NumberCount();
    // Remembers the draw count m_previous belongs to; TestAllSubs and TestSub compare it with
    // m_drawCount before they rely on the cached digits.
    m_previousFor = m_drawCount;
    // Draws are indexed from 0, so the latest is m_drawCount - 1; with no draw there is nothing to
    // compare with.
    m_hasPrevious = m_drawCount >= 1 && PreviousDigits(m_drawCount - 1, m_previous);
    // Must be false while the tables are filled, or ClassOf would answer from the very entries it
    // is asked to compute.
    m_classesReady = false;
    if (!m_analyser)
        return;
    for (int kind = 1; kind <= 5; ++kind)
        for (int v = 0; v < 64; ++v)
            m_class[kind][v] = int8_t(ClassOf(kind, v));
    m_classesReady = true;
}

int CCntP5Distance::TestAllSubs() {
    // Gives -1 instead of a judgement when the prepared state does not fit: no numbers, another
    // draw count, or record pointers that do not match m_prepared one to one.
    if (!m_numbers || m_previousFor != m_drawCount || m_bitOf.size() != m_prepared.size())
        return -1;
    // Without a previous draw each item counts as missed.
    if (!m_hasPrevious)
        return JudgeEach([](size_t) { return 0; });
    const Measure m = MeasureOf(m_numbers, m_previous, m_n);
    return JudgeEach([&](size_t i) { return Hit(m_prepared[i].item, m, m_bitOf[i]); });
}

// Works inside and outside a run: the cached previous draw is used while it fits the draw count,
// otherwise it is fetched for this call.
int CCntP5Distance::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id) || m_drawCount < 1 || !m_analyser->GetNumbers())
        return 0;
    BYTE previous[8];
    const bool prepared = m_runPrepared && m_previousFor == m_drawCount;
    if (prepared ? !m_hasPrevious : !PreviousDigits(m_drawCount - 1, previous))
        return 0;
    const int n = prepared ? m_n : five::NumberCount();
    const Measure m = MeasureOf(m_analyser->GetNumbers(), prepared ? m_previous : previous, n);
    const CDistanceBitItemData* bit = nullptr;
    CDistanceBitItemData loaded;
    if (item->id == 1) {
        // The record of this very item: the object built for it, else its own data.
        for (size_t i = 0; i < m_prepared.size() && i < m_bitOf.size() && !bit; ++i)
            if (m_prepared[i].item == item)
                bit = m_bitOf[i];
        // Reached when no object was built for the item; loaded lives to the end of the method, so
        // the pointer stays valid.
        if (!bit && item->data && loaded.Load(item->data, item->format, item->dataLength))
            bit = &loaded;
    }
    if (item->id == 0x202 && !m_any) {
        CDistanceAnyItemData any;
        if (!item->data || !any.Load(item->data, item->format, item->dataLength))
            return 0;
        // Hit reads m_any, so the local record is lent to it for one call. It must be null again
        // before the return, since FreeItems would otherwise delete an object on the stack.
        m_any = &any;
        const int hit = Hit(item, m, nullptr);
        m_any = nullptr;
        return hit;
    }
    return Hit(item, m, bit);
}

int CCntP5Distance::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    // Items 1 and 0x202 test a whole record and have no single value.
    if (!Served(id) || id == 1 || id == 0x202)
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    LoadDraw(period);
    BYTE previous[8];
    // In a prepared run, period -1 is set against the latest draw, the same one the tests use.
    const int index = period == -1 && m_runPrepared ? m_drawCount - 1 : five::PreviousOf(period);
    if (!m_analyser->GetNumbers() || !PreviousDigits(index, previous))
        return COND_NO_VALUE;
    return ValueOf(id, MeasureOf(m_analyser->GetNumbers(), previous, five::NumberCount()));
}

const char* CCntP5Distance::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || id == 1 || id == 0x202 || !m_analyser)
        return m_valueText;
    const int v = GetValue(code, period);
    if (v == COND_NO_VALUE) {
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    } else if (id == 0x201) {
        // The width restores leading zeros: 605 on five positions becomes 00605.
        std::snprintf(m_valueText, sizeof m_valueText, "%0*d", five::NumberCount(), v);
    } else {
        five::WriteValueText(m_valueText, MapKind(id), v);
    }
    return m_valueText;
}

int CCntP5Distance::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id) || id == 1 || id == 0x201 || id == 0x202)
        return 0;
    // The sum reaches 9 per position, 45 with five positions.
    if (id == 0x303)
        return tri::NumberRows(9 * five::NumberCount(), table);
    if (const int kind = MapKind(id))
        return CCntP5Span::GetValueTableOf(ConditionItemCode(kind), table);
    return tri::NumberRows(9, table);
}

const char* CCntP5Distance::GetValueNames(ConditionItemCode code) {
    const int id = ConditionItemId(code);
    if (!Served(id) || id == 1 || id == 0x201 || id == 0x202)
        return nullptr;
    // The names run from class 0 upward, while the stored two-class and 大中小 maps start with the
    // highest class.
    switch (MapKind(id)) {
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
    default:
        return kDigits;
    }
}

int CCntP5Distance::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id) || id == 1)
        return 0;
    // An empty pick makes no item, except for 0x202, which still goes on to ParseSub.
    const bool empty = !values || values->GetSize() == 0;
    int k = keep ? 1 : 0;
    // Values picked for one position make a per-position item.
    SubCondition* item = empty && id != 0x202 ? nullptr : AddSubCondition(id, &k);
    int made = 0;
    if (item && id >= 2 && id <= 9) {
        DistanceBitRecord r{};
        r.enabled = 1;
        r.keep = k;
        // Id 4 with the values 0 and 3 gives position 2, flags[0] and flags[3] set and the text "0
        // 3".
        r.position = id - 2;
        std::string text;
        for (INT_PTR i = 0; i < values->GetSize(); ++i) {
            const UINT v = values->GetAt(i);
            if (v > 9)
                continue;
            r.flags[v] = 1;
            text += std::to_string(v) + " ";
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        gbk::CopyField(r.text, sizeof r.text, text.c_str());
        // The item was added under its value id and becomes id 1 here, the id under which Hit
        // looks for a record.
        item->id = 1;
        // Data the item already has is released before the pointer is overwritten. If the new
        // allocation fails, made stays 0 and the item is removed below.
        ZovFree(item->data);
        item->data = static_cast<BYTE*>(ZovAlloc(sizeof r));
        if (item->data) {
            std::memcpy(item->data, &r, sizeof r);
            item->dataLength = sizeof r;
            made = 1;
        }
    } else if (item && id == 0x202) {
        made = 1;
    } else if (item && (id == 0x301 || (id >= 0x401 && id <= 0x403))) {
        // The last argument is TRUE for just those maps whose index Hit reverses, so pick and test
        // agree on the order.
        made = SetSubMap(item, values, 2, 0, TRUE);
    } else if (item && (id == 0x302 || id == 0x404)) {
        made = SetSubMap(item, values, 3, 0, FALSE);
    } else if (item && id == 0x405) {
        made = SetSubMap(item, values, 3, 0, TRUE);
    } else if (item) {
        made = SetSubList(item, values, id == 0x201 ? five::NumberCount() : 0);
    }
    if (made && ParseSub(item))
        return 1;
    // An empty or refused pick leaves no item behind.
    if (item)
        RemoveSubCondition(int(item - m_record.items));
    return 0;
}

int CCntP5Distance::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id) || (id >= 2 && id <= 9))
        return -1;
    // 0 accepts an item that carries no extra data, whereas the -1 above refuses the id.
    if (!IsTyped(id))
        return 0;
    IZovPubFunc* parsers = five::PubFunc();
    if (id == 0x303)
        return tri::ParseNumbersExtra(parsers, five::kNoParserMessage, text, 0, 9 * five::NumberCount(),
                                      extra, error);
    if (id != 0x201)
        return tri::ParseFlagsExtra(parsers, five::kNoParserMessage, text, 0, 9, extra, error);
    return five::ParseGroupsExtra(false, text, extra, error);
}

CString* CCntP5Distance::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || (item->id != 1 && item->id != 0x202))
        return CBaseCondition::FormatSubText(out, item);
    // Emptied first, so a record that does not load gives an empty text.
    out->Empty();
    char text[160];
    if (item->id == 1) {
        CDistanceBitItemData bit;
        if (!item->data || !bit.Load(item->data, item->format, item->dataLength))
            return out;
        // Positions are stored from 0 and shown from 1. The precision of 31 keeps the read inside
        // the 32-byte field even without a terminating zero.
        std::snprintf(text, sizeof text, "第%d位距离：%.31s", bit.m_record.position + 1, bit.m_record.text);
    } else {
        CDistanceAnyItemData any;
        if (!item->data || !any.Load(item->data, item->format, item->dataLength))
            return out;
        std::snprintf(text, sizeof text, "%.31s出%.31s个(重复个数算%s", any.m_record.text,
                      any.m_record.countText, any.m_record.countOnce ? "1个)" : "多个)");
    }
    *out = text;
    return out;
}

int CCntP5Distance::Edit() {
    CCntP5DistanceDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
