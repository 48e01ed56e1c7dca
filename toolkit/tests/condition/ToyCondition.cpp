/*
 * Judges the first digit of the analyser's number against three kinds of item. GetValue and its
 * companions give the digit's value, text and value tables; SetSubValues builds an item, whose
 * two-byte map or ten parsed flags Judge later reads. TestSub judges one item, TestAllSubs the
 * prepared ones together, and both go through Judge. ToyCatalogue describes the same items for
 * callers that look them up.
 */
#include "toolkit/tests/condition/ToyCondition.h"
#include <cstdio>
#include <cstring>
#include "interfaces/IParse.h"

namespace {

// Without an analyser the digit counts as 0, which is even and small.
int FirstDigit(IParse* analyser) { return analyser ? analyser->GetNumbers()[0] : 0; }

void FillRow(ValueItem* row, int value, const char* name, const char* key) {
    row->value = value;
    std::snprintf(row->name, sizeof row->name, "%s", name);
    std::snprintf(row->shortName, sizeof row->shortName, "%s", name);
    std::snprintf(row->key, sizeof row->key, "%s", key);
}

}  // namespace

CToyCondition::CToyCondition() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("ToyCond.dll", "IToyCond");
}

// The draw is loaded before the digit is read. With digit 7, items 1, 2 and 3 give 1, 7 and 1.
int CToyCondition::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int d = FirstDigit(m_analyser);
    switch (ConditionItemId(code)) {
    case 1: return d % 2;
    case 2: return d;
    case 3: return d >= 5 ? 1 : 0;
    default: return COND_NOT_SERVED;
    }
}

const char* CToyCondition::GetValueText(ConditionItemCode code, int period, int) {
    // The text lives in a member buffer: the next call overwrites it, and an unknown id gets it
    // back unchanged.
    WORD id = ConditionItemId(code);
    if (id < 1 || id > 3)
        return m_valueText;
    std::snprintf(m_valueText, sizeof m_valueText, "%d", GetValue(code, period));
    return m_valueText;
}

int CToyCondition::GetValueTable(ConditionItemCode code, ValueItem** table) {
    WORD id = ConditionItemId(code);
    if (id != 1 && id != 3)
        return 0;
    auto* rows = static_cast<ValueItem*>(ZovAlloc(2 * sizeof(ValueItem)));
    if (id == 1) {
        FillRow(&rows[0], 1, "奇", "J");
        FillRow(&rows[1], 0, "偶", "O");
    } else {
        FillRow(&rows[0], 1, "大", "D");
        FillRow(&rows[1], 0, "小", "X");
    }
    *table = rows;
    return 2;
}

// Listed by value, 0 first, which is the reverse of the byte order in the item's map.
const char* CToyCondition::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case 1: return "偶,奇";
    case 3: return "小,大";
    default: return nullptr;
    }
}

int CToyCondition::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    WORD id = ConditionItemId(code);
    if (id < 1 || id > 3)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int ok = id == 2 ? SetSubList(item, values, 0) && ParseSub(item) : SetSubMap(item, values, 2, 0, TRUE);
    if (!ok) {
        // The item was added before its values were checked, so a failure takes it out of the
        // record again; it is found by address because removal needs an index.
        for (int i = 0; i < m_record.header.subCount; ++i)
            if (&m_record.items[i] == item)
                RemoveSubCondition(i);
        return 0;
    }
    return 1;
}

int CToyCondition::TestSub(const SubCondition* item) {
    m_seenInstances.push_back(m_instance);
    m_seenDrawCounts.push_back(m_drawCount);
    return Judge(item);
}

int CToyCondition::TestAllSubs() {
    if (!m_allAtOnce)
        return -1;
    ++m_allAtOnceCalls;
    BYTE hits[8] = {};
    for (size_t i = 0; i < m_prepared.size() && i < 8; ++i)
        hits[i] = Judge(m_prepared[i].item) ? 1 : 0;
    return JudgeHits(hits);
}

int CToyCondition::Judge(const SubCondition* item) {
    int d = FirstDigit(m_analyser);
    switch (item->id) {
    case 1:
    case 3: {
        int v = item->id == 1 ? d % 2 : (d >= 5 ? 1 : 0);
        // The map has value 1 first: digit 7 gives v = 1 and reads byte 0, digit 4 gives v = 0 and
        // reads byte 1. A missing or wrongly sized map is no hit.
        return item->data && item->dataLength == 2 && item->data[1 - v] ? 1 : 0;
    }
    case 2:
        return item->extra && item->extraLength == 10 && d < 10 && item->extra[d] ? 1 : 0;
    default:
        return 0;
    }
}

// Returns the flag map's length, 0 for an item without typed text, or -1 with a message in error;
// extra stays null unless the map is complete. Digits are single: "12" means 1 and 2, and "1,3-5"
// sets flags 1, 3, 4 and 5.
int CToyCondition::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    if (ConditionItemId(code) != 2)
        return 0;
    BYTE flags[10] = {};
    bool any = false;
    for (const char* p = text; *p;) {
        if (*p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        if (*p < '0' || *p > '9') {
            *error = "输入格式不正确！";
            return -1;
        }
        int from = *p++ - '0', to = from;
        if (*p == '-') {
            ++p;
            if (*p < '0' || *p > '9') {
                *error = "使用'-'符号指定范围时，后面的数字不能为空！";
                return -1;
            }
            to = *p++ - '0';
        }
        for (int d = from; d <= to; ++d)
            flags[d] = 1;
        any = true;
    }
    // Reached with empty text or nothing but commas and spaces.
    if (!any) {
        *error = "您没有输入有效数字！";
        return -1;
    }
    *extra = static_cast<BYTE*>(ZovAlloc(10));
    std::memcpy(*extra, flags, 10);
    return 10;
}

// The descriptor points into this object's own arrays, so it is valid just as long as the object.
// With two groups, group B starts at items + 2, the third item.
ToyCatalogue::ToyCatalogue(bool oneGroup) {
    const char* names[3] = {"奇偶", "号码", "大小"};
    const char* captions[3] = {"奇偶形态", "号码选择", "大小形态"};
    for (int i = 0; i < 3; ++i) {
        items[i].id = WORD(i + 1);
        std::snprintf(items[i].name, sizeof items[i].name, "%s", names[i]);
        std::snprintf(items[i].caption, sizeof items[i].caption, "%s", captions[i]);
    }
    descriptor.fcid = CToyCondition::FCID;
    std::snprintf(descriptor.name, sizeof descriptor.name, "%s", "玩具");
    descriptor.key = ComponentKey::Make("ToyCond.dll", "IToyCond");
    descriptor.groups = groups;
    std::snprintf(groups[0].name, sizeof groups[0].name, "%s", "A");
    groups[0].items = items;
    if (oneGroup) {
        descriptor.groupCount = 1;
        groups[0].itemCount = 3;
    } else {
        descriptor.groupCount = 2;
        groups[0].itemCount = 2;
        std::snprintf(groups[1].name, sizeof groups[1].name, "%s", "B");
        groups[1].itemCount = 1;
        groups[1].items = items + 2;
    }
}
