/*
 * Classes the product of a draw's three digits and tests it against selections stored as byte
 * maps. Value does the classing, and TestSub, GetValue and GetValueText build on it. For items 1
 * and 2 the map order differs from the values, so SetSubValues writes through the same swap that
 * TestSub reads through, and the value table lists its rows in that order. GetValue and
 * GetValueText load the period's draw first, whereas TestSub works on the number already in the
 * analyser.
 */
#include "conditions/three2/Cnt3DProduct.h"
#include "conditions/three2/Cnt3DProductDlg.h"
#include "interfaces/IParse.h"
#include <cstdio>

CCnt3DProduct::CCnt3DProduct() : CCnt3D2Condition(FCID, "ICnt3DProduct") {}

int CCnt3DProduct::Edit() {
    CCnt3DProductDlg dlg;
    return RunDialog(dlg);
}

// Zero is taken out first, as it would otherwise count as even and as remainder 0. It gets the
// number after the ordinary classes: 2 for items 1 and 2, 3 for item 3. Digits 3, 5 and 7 give
// 105, which is value 1 for item 1 and value 0 for item 3.
int CCnt3DProduct::Value(int id) {
    if (!m_analyser || id < 1 || id > 3)
        return COND_NOT_SERVED;
    const int p = m_analyser->GetAttribute(PARSE_PRODUCT);
    if (p == 0)
        return id == 3 ? 3 : 2;
    if (id == 1)
        return p & 1;
    if (id == 2)
        return m_analyser->GetBigSmall(PARSE_PRODUCT) == 1 ? 1 : 0;
    return p % 3;
}

int CCnt3DProduct::TestSub(const SubCondition* item) {
    if (!item || item->id < 1 || item->id > 3)
        return 0;
    const int v = Value(item->id);
    // Byte order of the maps: odd/big first, then even/small, then zero; 0-2 then zero.
    int index = item->id == 3 ? v : v == 2 ? 2 : 1 - v;
    // For items 1 and 2 value 1 reads byte 0, value 0 reads byte 1 and zero reads byte 2; for item
    // 3 the value is the index.
    return tri::ByteSet(item->data, item->dataLength, index) ? 1 : 0;
}

int CCnt3DProduct::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return Value(ConditionItemId(code));
}

const char* CCnt3DProduct::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    const int v = Value(id);
    if (v == COND_NOT_SERVED)
        return m_valueText;
    // Indexed by item id, hence the empty pair in front, and then by value 0 or 1.
    static const char* const kTwo[3][2] = {{}, {"偶", "奇"}, {"小", "大"}};
    if (id == 3 && v != 3)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    else if (id == 3)
        std::snprintf(m_valueText, sizeof m_valueText, "零");
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%s", v == 2 ? "零" : kTwo[id][v]);
    return m_valueText;
}

int CCnt3DProduct::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (id < 1 || id > 3 || !table)
        return 0;
    struct Row {
        int value;
        const char* name;
        char key;
    };
    static const Row kRows[3][4] = {
        {{1, "奇", 'J'}, {0, "偶", 'O'}, {2, "零", 0}},
        {{1, "大", 'D'}, {0, "小", 'X'}, {2, "零", 0}},
        {{0, "0", '0'}, {1, "1", '1'}, {2, "2", '2'}, {3, "零", 0}},
    };
    const int n = id == 3 ? 4 : 3;
    ValueItem* rows = tri::NewTable(n);
    if (!rows)
        return 0;
    static const char kZeroKey[] = "◎";
    for (int i = 0; i < n; ++i) {
        const Row& r = kRows[id - 1][i];
        tri::SetRow(&rows[i], r.value, r.name, r.name, r.key ? r.key : kZeroKey[0]);
        // The zero entry's key is the two-byte ◎: its second byte goes into the spare byte.
        if (!r.key) {
            rows[i].key[1] = kZeroKey[1];
            rows[i].key[2] = 0;
        }
    }
    *table = rows;
    return n;
}

// Zero leads these lists but comes last in the value table, so a position in one is no index into
// the other.
const char* CCnt3DProduct::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case 1:
        return "零,偶,奇";
    case 2:
        return "零,小,大";
    case 3:
        return "零,0,1,2";
    default:
        return nullptr;
    }
}

int CCnt3DProduct::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (id < 1 || id > 3)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (id == 3)
        return KeepOrDrop(id, SetSubMap(item, values, 4, 0, FALSE) && ParseSub(item));
    CUIntArray bytes;
    // Turns values into map positions: a choice of 1 and 2 (odd and zero) becomes positions 0 and
    // 2. Item 3 needs no such step because its values already are positions.
    for (int i = 0; values && i < values->GetSize(); ++i) {
        const UINT v = values->GetAt(i);
        bytes.Add(v == 1 ? 0 : v == 0 ? 1 : 2);
    }
    return KeepOrDrop(id, SetSubMap(item, &bytes, 3, 0, FALSE) && ParseSub(item));
}

// There is no text to parse for these items, so the result only tells whether the id is one of the
// three.
int CCnt3DProduct::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    return id >= 1 && id <= 3 ? 0 : -1;
}
