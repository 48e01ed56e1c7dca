/*
 * Judges how a number's digits split into three classes, either digit zones or digit % 3, as the
 * member data selects. Value asks the analyser for one item's value, and the text, extraction and
 * test methods build on it. A filter run goes through PrepareRun, which tabulates the verdict of
 * Hit for each prepared item and value, and then TestAllSubs, which looks those verdicts up.
 * ParseSubText writes the extra bytes that Hit reads, so the two must change together.
 */
#include "conditions/three/Cnt3DThreeClass.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <string>

namespace {

// Shape letters: A is shape 3, C shape 1.
const char* const kShapeLetters[4] = {"", "C", "B", "A"};

} // namespace

// Only a reference to member is kept, so the Member must outlive the condition.
CCnt3DThreeClass::CCnt3DThreeClass(const Member& member)
    : CCnt3DCondition(member.fcid, member.interfaceName), m_member(member) {}

int CCnt3DThreeClass::Value(int id) {
    if (!m_analyser)
        return COND_NO_VALUE;
    const bool zones = m_member.classes == ZONES;
    switch (id) {
    // Zones count big, middle, small; routes 0, 1, 2.
    case 1:
        return zones ? m_analyser->CountZone3(2) : m_analyser->CountMod3(0);
    case 2:
        return zones ? m_analyser->CountZone3(1) : m_analyser->CountMod3(1);
    case 3:
        return zones ? m_analyser->CountZone3(0) : m_analyser->CountMod3(2);
    case 4:
        return zones ? m_analyser->GetZone3Shape() : m_analyser->GetMod3Shape();
    case 5:
        return zones ? m_analyser->GetZone3Pattern(1) : m_analyser->GetMod3Pattern(1);
    // Zones weigh the small count lowest, so both read big/0路 count first.
    default:
        return zones ? m_analyser->GetZone3Pattern(0) : m_analyser->GetMod3Pattern(0);
    }
}

int CCnt3DThreeClass::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    return Served(id) ? Value(id) : COND_NOT_SERVED;
}

const char* CCnt3DThreeClass::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    LoadDraw(period);
    int v = Value(id);
    if (id <= 3) {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    } else if (id == 4) {
        // Shape 3 gives 'D' - 3 = 'A' and shape 1 gives 'C', the same letters as kShapeLetters.
        if (v >= 1 && v <= 3)
            std::snprintf(m_valueText, sizeof m_valueText, "%c", char('D' - v));
    } else if (id == 5 && m_member.positionWords) {
        char digits[16];
        // The padding restores leading class 0 digits that the decimal value drops: with three
        // positions, 12 becomes 012 and yields the words of classes 0, 1 and 2.
        std::snprintf(digits, sizeof digits, "%0*d", TriNumberCount(), v);
        std::string text;
        for (const char* p = digits; *p; ++p)
            if (*p >= '0' && *p <= '2')
                text += m_member.positionWords[*p - '0'];
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
    } else {
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    }
    return m_valueText;
}

int CCnt3DThreeClass::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    int n = TriNumberCount();
    switch (ConditionItemId(code)) {
    case 1:
    case 2:
    case 3:
        return tri::NumberRows(n, table);
    case 4: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        // Row 0 gets value 3 with letter A and row 2 gets value 1 with letter C, so the table
        // reads A, B, C.
        for (int r = 0; r < 3; ++r)
            tri::SetRow(&rows[r], 3 - r, kShapeLetters[3 - r]);
        *table = rows;
        return 3;
    }
    case 5:
        return tri::Base3Rows(n, m_member.positionWords, table);
    case 6:
        return tri::TripleRows(n, m_member.descendingTriples, table);
    default:
        return 0;
    }
}

const char* CCnt3DThreeClass::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    return id <= 6 ? m_member.valueNames[id] : nullptr;
}

int CCnt3DThreeClass::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    return SetSixItemValues(ConditionItemId(code), values, keep);
}

// The spans are wider than three digits need: the largest pattern is 222, below 300, and the
// largest triple is 300, below 400.
void CCnt3DThreeClass::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = id <= 4 ? 10 : id == 5 ? 300 : 400;
}

// Shapes start at 1 but their map at byte 0, hence v - 1. The list entries are 1 byte wide for
// item 5, whose values end at 222, and 2 bytes for item 6, whose 300 would not fit in one.
int CCnt3DThreeClass::Hit(const SubCondition* item, int v) {
    if (item->id <= 3)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    if (item->id == 4)
        return tri::ByteSet(item->data, item->dataLength, v - 1) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, item->id == 5 ? 1 : 2, v) ? 1 : 0;
}

void CCnt3DThreeClass::PrepareRun() {
    TabulateItems(&m_byValue, kValues,
                  [&](const SubCondition* item, int v) { return Served(item->id) && Hit(item, v) != 0; });
}

int CCnt3DThreeClass::TestAllSubs() {
    // The size check rejects a table that does not belong to the current prepared list, since the
    // lookup below indexes it by position in that list.
    if (!m_analyser || m_byValue.size() != m_prepared.size() * kValues)
        return -1;
    int values[7] = {};
    bool read[7] = {};
    return JudgeEach([&](size_t i) -> int {
        const SubCondition* item = m_prepared[i].item;
        const int id = item->id;
        if (!Served(id))
            return 0;
        // Items with the same id share one analyser query per call.
        if (!read[id]) {
            values[id] = Value(id);
            read[id] = true;
        }
        const int v = values[id];
        // Prepared item 2 with value 120 reads byte 2 * 400 + 120 = 920. A value outside the
        // columns would land in another item's row, so it is tested directly.
        return v >= 0 && v < kValues ? m_byValue[i * kValues + size_t(v)] : Hit(item, v);
    });
}

int CCnt3DThreeClass::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id) || !m_analyser)
        return 0;
    return Hit(item, Value(item->id));
}

// Item 4 succeeds with no extra because its choice lives in the data map. The entry widths 1 and 2
// passed to ParseList must equal those Hit passes to ListHas.
int CCnt3DThreeClass::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    if (id == 4)
        return 0;
    int n = TriNumberCount();
    if (id <= 3)
        return ParseFlags(text, 0, n, extra, error);
    if (id == 5)
        return ParseList(ARRANGEMENT, m_member.classes == ZONES ? 3 : n, "012", text, 1, extra, error);
    return ParseList(COUNT_ARRANGEMENT, 3, "0123", text, 2, extra, error);
}

CString* CCnt3DThreeClass::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 4)
        return CBaseCondition::FormatSubText(out, item);
    // The map runs from shape 1 up, the opposite of the value table.
    out->Empty();
    // A map of 1, 0, 1 becomes "C,A". The limit of 3 keeps k + 1 inside kShapeLetters even if the
    // data is longer.
    for (DWORD k = 0; item->data && k < item->dataLength && k < 3; ++k) {
        if (!item->data[k])
            continue;
        if (!out->IsEmpty())
            *out += ",";
        *out += kShapeLetters[k + 1];
    }
    return out;
}
