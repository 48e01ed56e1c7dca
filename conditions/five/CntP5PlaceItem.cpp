/*
 * Judges rows that test the digits at two positions of a draw, and turns such rows into text. A
 * row travels as a PlaceItemRecord, which Load copies into an item object; HitOf checks its
 * positions and passes the two digits to the derived class's Hit. PrepareRun must come before
 * TestAllSubs, since it sets the number count and reads the previous draw that the batch path only
 * looks up. TestSub also works outside a run, by loading the row itself.
 */
#include "conditions/five/CntP5PlaceItem.h"
#include "conditions/five/FiveSiftApp.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/ConditionModule.h"
#include <cstdio>
#include <cstring>

namespace {

// Indexed by the record's kind, as is the difference table; GetConditionText bounds the kind
// first.
const char* const kSumCaptions[9] = {"位和：",     "位合：",      "位合距离：",   "位合奇偶：", "位合大小：",
                                     "位合质合：", "位合012路：", "位合大中小：", "位和012路："};
const char* const kDiffCaptions[9] = {"位差：",
                                      "位差绝对值：",
                                      "位差绝对值距离：",
                                      "位差绝对值奇偶：",
                                      "位差绝对值大小：",
                                      "位差绝对值质合：",
                                      "位差绝对值012路：",
                                      "位差绝对值大中小：",
                                      ""};
// The row is kind - 3. Column 0 applies when classA is set, column 1 when it is not.
const char* const kClassNames[3][2] = {{"奇数", "偶数"}, {"大数", "小数"}, {"质数", "合数"}};

} // namespace

void CPlaceItemData::Destroy(BOOL free) {
    // Objects not on the heap (a row read for one test) free nothing.
    if (free)
        delete this;
}

// The format is ignored and bytes past the record are left unread. A refused form returns 0 and
// leaves the record and m_loaded as they were.
int CPlaceItemData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < sizeof(PlaceItemRecord))
        return 0;
    std::memcpy(&m_record, data, sizeof m_record);
    m_loaded = true;
    return int(sizeof m_record);
}

int CPlaceItemData::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

// The enabled field and the reserved bytes take no part, so rows that differ only there are equal.
// A null or foreign object is unequal.
int CPlaceItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CPlaceItemData*>(other);
    if (!o)
        return 0;
    const PlaceItemRecord &a = m_record, &b = o->m_record;
    return a.keep == b.keep && a.inTolerance == b.inTolerance && a.firstPosition == b.firstPosition &&
                   a.secondPosition == b.secondPosition && a.kind == b.kind && a.classA == b.classA &&
                   a.classB == b.classB && a.class0 == b.class0 && a.class1 == b.class1 &&
                   a.class2 == b.class2 && std::memcmp(a.valueFlags, b.valueFlags, sizeof a.valueFlags) == 0
               ? 1
               : 0;
}

CString CPlaceItemData::ToText(Op op) const {
    char text[64];
    std::snprintf(text, sizeof text, op == SUM ? "第%d位 + 第%d位" : "第%d位 - 第%d位",
                  m_record.firstPosition + 1, m_record.secondPosition + 1);
    return CString(text);
}

CString CPlaceItemData::GetValueListText(Op op) const {
    CString out;
    char part[16];
    for (int i = 0; i < 100; ++i) {
        if (m_record.valueFlags[i] != 1)
            continue;
        if (m_record.kind == 0) {
            // For differences, flags 7 and 12 give "-3,2".
            std::snprintf(part, sizeof part, "%s%d", out.IsEmpty() ? "" : ",", op == SUM ? i : i - 10);
            out += part;
        } else if (m_record.kind == 1 || m_record.kind == 2) {
            std::snprintf(part, sizeof part, "%d", i);
            out += part;
        }
    }
    return out;
}

CString CPlaceItemData::GetConditionText(Op op) const {
    const int kind = m_record.kind;
    if (kind > 8)
        return CString();
    CString out((op == SUM ? kSumCaptions : kDiffCaptions)[kind]);
    if (kind <= 2) {
        out += GetValueListText(op);
    } else if (kind <= 5) {
        out += kClassNames[kind - 3][m_record.classA ? 0 : 1];
    } else {
        const bool zones = kind == 7;
        if (m_record.class0)
            out += zones ? "大数 " : "0路 ";
        if (m_record.class1)
            out += zones ? "中数 " : "1路 ";
        if (m_record.class2)
            out += zones ? "小数 " : "2路 ";
    }
    return out;
}

CCntP5PlaceCondition::CCntP5PlaceCondition(WORD fcid, const char* interfaceName, CPlaceItemData::Op op)
    : m_op(op) {
    m_FCID = fcid;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", interfaceName);
}

int CCntP5PlaceCondition::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // No value table: nothing to pick from, and no row may lack its record.
    return 0;
}

const BYTE* CCntP5PlaceCondition::PreviousFor(int drawIndex) {
    if (m_previousFor != drawIndex) {
        // Noted before the lookup, so a draw without a previous one is remembered too and not
        // looked up again for each row.
        m_previousFor = drawIndex;
        m_hasPrevious = false;
        IDrawData* data = ConditionDrawData();
        IDrawRecord* draw =
            data && drawIndex >= 1 ? data->GetDraw(drawIndex - 1, DRAW_VIEW_ANALYSIS) : nullptr;
        if (draw && draw->GetNumbers()) {
            // Copies eight bytes whatever the number count, so GetNumbers must supply at least
            // that many.
            std::memcpy(m_previous, draw->GetNumbers(), sizeof m_previous);
            m_hasPrevious = true;
        }
    }
    return m_hasPrevious ? m_previous : nullptr;
}

// Needs a current m_n. The limit of 8 also keeps Hit's reads of the previous digits inside
// m_previous.
int CCntP5PlaceCondition::HitOf(const CPlaceItemData* data, const BYTE* digits, const BYTE* previous) const {
    if (!data || !data->m_loaded || !digits)
        return 0;
    const PlaceItemRecord& r = data->m_record;
    // A row naming a position the lottery does not have tests nothing.
    if (r.firstPosition >= m_n || r.secondPosition >= m_n || r.firstPosition >= 8 || r.secondPosition >= 8)
        return 0;
    return Hit(r, digits[r.firstPosition], digits[r.secondPosition], previous);
}

int CCntP5PlaceCondition::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    // Outside a run m_n may be unset or stale, and HitOf checks the positions against it.
    if (!m_runPrepared)
        m_n = five::NumberCount();
    const auto* data = dynamic_cast<const CPlaceItemData*>(CurrentItem());
    CPlaceItemData loaded;
    // Outside a run the row is read from the item itself.
    if (!data && item->data && loaded.Load(item->data, item->format, item->dataLength))
        data = &loaded;
    return HitOf(data, m_analyser->GetNumbers(), PreviousFor(m_drawCount));
}

void CCntP5PlaceCondition::PrepareRun() {
    m_n = five::NumberCount();
    // Drops the cached draw, so the previous digits are read afresh even when the draw index has
    // not changed.
    m_previousFor = -1;
    PreviousFor(m_drawCount);
}

int CCntP5PlaceCondition::TestAllSubs() {
    // The batch needs one item per prepared row and previous digits fetched for this very draw;
    // otherwise it returns -1 before judging.
    if (!m_numbers || m_items.size() != m_prepared.size() || m_previousFor != m_drawCount)
        return -1;
    const BYTE* previous = m_hasPrevious ? m_previous : nullptr;
    return JudgeEach(
        [&](size_t i) { return HitOf(static_cast<const CPlaceItemData*>(m_items[i]), m_numbers, previous); });
}

CString* CCntP5PlaceCondition::FormatSubText(CString* out, const SubCondition* item) {
    out->Empty();
    CPlaceItemData row;
    if (item && item->data && row.Load(item->data, item->format, item->dataLength))
        *out = row.GetConditionText(m_op);
    return out;
}

namespace five {

// Kinds 3 to 5 look at classA alone: when it is clear, the opposite class hits. With kind 4 and v
// = 7, the row hits only if classA is set.
int ClassHit(const PlaceItemRecord& r, int v) {
    switch (r.kind) {
    case 3:
        return (v % 2 == 1) == (r.classA != 0);
    case 4:
        return (v >= 5) == (r.classA != 0);
    case 5:
        return IsPrimeDigit(v) == (r.classA != 0);
    case 6:
        return ThreeClassHit(r, v % 3);
    case 7:
        // Digits 7-9 are class 0, 3-6 class 1 and 0-2 class 2, so a 5 needs class1.
        return ThreeClassHit(r, v >= 7 ? 0 : v >= 3 ? 1 : 2);
    default:
        return 0;
    }
}

} // namespace five
