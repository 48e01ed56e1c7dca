#include "conditions/five/CntP5Span.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>

namespace {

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
    m_ready = analyser != nullptr;
    if (!analyser)
        return;
    // A plain value is classed as the span is: both are values, not positions.
    for (int v = 0; v < kValues; ++v) {
        const AttributeCode value = AttributeCode(v);
        m_class[0][v] = int8_t(1 - analyser->GetParity(value));
        m_class[1][v] = int8_t(1 - analyser->GetBigSmall(value));
        m_class[2][v] = int8_t(1 - analyser->GetPrime(value));
        m_class[3][v] = int8_t(analyser->GetMod3(value));
        m_class[4][v] = int8_t(2 - analyser->GetZone3(value));
        m_class[5][v] = int8_t(v);
    }
}

int CCntP5Span::Judge::Hit(IParse* analyser, const SubCondition* item, int span) const {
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
