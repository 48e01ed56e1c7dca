/*
 * Judges a ticket by its span, the gap between its largest and smallest digit, through five class
 * items and one list of span values. SetSubValuesOf turns picks into byte maps or a list, and a
 * test looks up the byte that the span selects. The static functions take the condition or the
 * analyser as an argument, so another condition can use them too. In a run, PrepareRun must come
 * before TestAllSubs: it stores the digit count and fills the Judge table that each ticket is
 * looked up in.
 */
#include "conditions/five/CntP5Span.h"
#include "conditions/five/CntP5ClassDlgs.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>

namespace {

// A class row: the class number the analyser reports, its label and its key. The arrays below are
// in map-byte order, so index and value can differ: 奇 has value 1 but sits at index 0.
struct Row {
    int value;
    const char* name;
    char key;
};

// The class rows of ids 1-5; ids 4 and 6 are numbered rows.
const Row kParity[] = {{1, "奇", 'J'}, {0, "偶", 'O'}};
const Row kBigSmall[] = {{1, "大", 'D'}, {0, "小", 'X'}};
const Row kPrime[] = {{1, "质", 'Z'}, {0, "合", 'H'}};
const Row kZone[] = {{2, "大", 'D'}, {1, "中", 'Z'}, {0, "小", 'X'}};

void Fill(ValueItem* row, int value, const char* name, char key) {
    row->value = value;
    gbk::CopyField(row->name, sizeof row->name, name);
    gbk::CopyField(row->shortName, sizeof row->shortName, name);
    row->key[0] = key;
}

// 1 when byte index of the item's data is set.
int DataAt(const SubCondition* item, int index) {
    // The index comes from class arithmetic, so a negative one is ruled out before the cast to
    // DWORD would make it huge. A byte other than 1 counts as not set.
    return item->data && index >= 0 && DWORD(index) < item->dataLength && item->data[index] == 1 ? 1 : 0;
}

} // namespace

CCntP5Span::CCntP5Span() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Span");
}

int CCntP5Span::GetValueTableOf(ConditionItemCode code, ValueItem** table) {
    const Row* rows = nullptr;
    int count = 0;
    switch (ConditionItemId(code)) {
    case 1:
        rows = kParity;
        count = 2;
        break;
    case 2:
        rows = kBigSmall;
        count = 2;
        break;
    case 3:
        rows = kPrime;
        count = 2;
        break;
    case 4:
        count = 3;
        break;
    case 5:
        rows = kZone;
        count = 3;
        break;
    case 6:
        count = 10;
        break;
    default:
        return 0;
    }
    auto* out = static_cast<ValueItem*>(ZovAlloc(sizeof(ValueItem) * size_t(count)));
    if (!out)
        return 0;
    for (int i = 0; i < count; ++i) {
        if (rows) {
            Fill(&out[i], rows[i].value, rows[i].name, rows[i].key);
        } else {
            // Numbered rows have value, name and key alike: row 7 is value 7, name "7", key '7'.
            // One key character is enough because count is at most 10.
            char digit[4];
            std::snprintf(digit, sizeof digit, "%d", i);
            Fill(&out[i], i, digit, digit[0]);
        }
    }
    *table = out;
    return count;
}

int CCntP5Span::SetSubValuesOf(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values,
                               BOOL keep) {
    WORD id = ConditionItemId(code);
    if (!condition || id < 1 || id > 6)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = condition->AddSubCondition(id, &k);
    if (!item)
        return 0;
    // Two-class maps hold class 1 first, the zone map 大 first: both reversed.
    if (id <= 3)
        condition->SetSubMap(item, values, 2, 0, TRUE);
    else if (id == 4)
        condition->SetSubMap(item, values, 3, 0, FALSE);
    else if (id == 5)
        condition->SetSubMap(item, values, 3, 0, TRUE);
    else if (!condition->SetSubList(item, values, 0))
        return 0;
    return condition->ParseSub(item);
}

// Turns the analyser's class into the index of the map byte to read. An odd span such as 7 has
// parity 1 and reads byte 0, the 奇 byte; an even span reads byte 1. The 012路 classes already match
// their map order and are used unchanged.
int CCntP5Span::TestSubOf(IParse* analyser, const SubCondition* item) {
    if (!analyser || !item)
        return 0;
    switch (item->id) {
    case 1:
        return DataAt(item, 1 - analyser->GetParity(PARSE_SPAN));
    case 2:
        return DataAt(item, 1 - analyser->GetBigSmall(PARSE_SPAN));
    case 3:
        return DataAt(item, 1 - analyser->GetPrime(PARSE_SPAN));
    case 4:
        return DataAt(item, analyser->GetMod3(PARSE_SPAN));
    case 5:
        return DataAt(item, 2 - analyser->GetZone3(PARSE_SPAN));
    case 6: {
        int span = analyser->GetAttribute(PARSE_SPAN);
        return item->extra && span >= 0 && DWORD(span) < item->extraLength && item->extra[span] == 1 ? 1 : 0;
    }
    default:
        return 0;
    }
}

void CCntP5Span::Judge::Prepare(IParse* analyser) {
    // With no analyser the old table stays in memory, but the cleared flag sends Hit to TestSubOf
    // instead.
    m_ready = analyser != nullptr;
    if (!analyser)
        return;
    // A plain value is classed as the span is: both are values, not positions.
    for (int v = 0; v < kValues; ++v) {
        const AttributeCode value = AttributeCode(v);
        // The table stores map indexes with the reversal already applied, so Hit can read ids 1 to
        // 5 by one rule. Value 7 is odd: 1 - 1 = 0, the first byte of the map.
        m_class[0][v] = int8_t(1 - analyser->GetParity(value));
        m_class[1][v] = int8_t(1 - analyser->GetBigSmall(value));
        m_class[2][v] = int8_t(1 - analyser->GetPrime(value));
        m_class[3][v] = int8_t(analyser->GetMod3(value));
        m_class[4][v] = int8_t(2 - analyser->GetZone3(value));
        m_class[5][v] = int8_t(v);
    }
}

int CCntP5Span::Judge::Hit(IParse* analyser, const SubCondition* item, int span) const {
    // The id is checked because id - 1 indexes the table. The fallback asks the analyser for the
    // span of the number it holds, not for the span argument, so the analyser must then hold the
    // ticket being judged.
    if (!m_ready || span < 0 || span >= kValues || item->id < 1 || item->id > 6)
        return TestSubOf(analyser, item);
    const int index = m_class[item->id - 1][span];
    if (item->id == 6)
        return item->extra && DWORD(index) < item->extraLength && item->extra[index] == 1 ? 1 : 0;
    return DataAt(item, index);
}

int CCntP5Span::GetValueTable(ConditionItemCode code, ValueItem** table) {
    return GetValueTableOf(code, table);
}

int CCntP5Span::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int ok = SetSubValuesOf(this, code, values, keep);
    WORD id = ConditionItemId(code);
    // A failed pick must not leave an unfinished item in the record, so the item is found by its
    // id and dropped. The loop ends right after the removal, as the list it walks has changed.
    if (!ok && id >= 1 && id <= 6)
        for (int i = 0; i < m_record.header.subCount; ++i)
            if (m_record.items[i].id == id) {
                RemoveSubCondition(i);
                break;
            }
    return ok;
}

int CCntP5Span::TestSub(const SubCondition* item) {
    return TestSubOf(m_analyser, item);
}

int CCntP5Span::ValueOf(IParse* analyser, int id) {
    switch (id) {
    case 1:
        return analyser->GetParity(PARSE_SPAN);
    case 2:
        return analyser->GetBigSmall(PARSE_SPAN);
    case 3:
        return analyser->GetPrime(PARSE_SPAN);
    case 4:
        return analyser->GetMod3(PARSE_SPAN);
    case 5:
        return analyser->GetZone3(PARSE_SPAN);
    default:
        return analyser->GetAttribute(PARSE_SPAN);
    }
}

int CCntP5Span::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (id < 1 || id > 6)
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    LoadDraw(period);
    return ValueOf(m_analyser, id);
}

const char* CCntP5Span::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (id < 1 || id > 6 || !m_analyser)
        return m_valueText;
    const int value = GetValue(code, period);
    // Indexed by class value from 0 up, the reverse of the row arrays above: parity 1 picks 奇 at
    // index 1.
    static const char* const kTwo[3][2] = {{"偶", "奇"}, {"小", "大"}, {"合", "质"}};
    static const char* const kZone[3] = {"小", "中", "大"};
    if (id <= 3)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kTwo[id - 1][value ? 1 : 0]);
    else if (id == 5 && value >= 0 && value <= 2)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kZone[value]);
    else if (id != 5)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", value);
    return m_valueText;
}

const char* CCntP5Span::GetValueNames(ConditionItemCode code) {
    const int id = ConditionItemId(code);
    return id == 6 ? "0,1,2,3,4,5,6,7,8,9" : id == 4 ? nullptr : tri::ClassValueNames(id);
}

int CCntP5Span::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    // Class items have no typed text to parse, so they return 0 with *extra null, while an unknown
    // id gives -1.
    if (id >= 1 && id <= 5)
        return 0;
    if (id != 6)
        return -1;
    return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, 9, extra, error);
}

void CCntP5Span::PrepareRun() {
    m_n = five::NumberCount();
    m_judge.Prepare(m_analyser);
}

int CCntP5Span::TestAllSubs() {
    const BYTE* digits = m_numbers;
    if (!m_analyser || !digits)
        return -1;
    // These start values let any digit from 0 to 9 take over both bounds. Digits 3, 8, 1, 5, 5
    // give low 1, high 8 and span 7. A digit above 9 ends the test with -1, so it cannot push the
    // span past the prepared values.
    int low = 9, high = 0;
    for (int p = 0; p < m_n; ++p) {
        if (digits[p] > 9)
            return -1;
        low = digits[p] < low ? digits[p] : low;
        high = digits[p] > high ? digits[p] : high;
    }
    const int span = high - low;
    return JudgeEach([&](size_t i) { return m_judge.Hit(m_analyser, m_prepared[i].item, span); });
}

int CCntP5Span::Edit() {
    CCntP5SpanDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
