/*
 * Scores a weighted digit sum and its last digit as condition items selected by id. The two
 * concrete classes differ just in the analyser codes, direction flag and dialog they supply; the
 * base does the work. Value reads whatever number the analyser holds, so the draw queries call
 * LoadDraw first, while TestSub judges the number already there. The chosen set written by
 * SetSubValues and the lookup in TestSub must agree on byte order, which MapIndex fixes.
 */
#include "conditions/three2/Cnt3DPPSum.h"
#include "conditions/three2/Cnt3DPPSumDlg.h"
#include "interfaces/IParse.h"
#include <cstdio>

CCnt3DPPSum::CCnt3DPPSum()
    : CCnt3DPPSumBase(FCID, "ICnt3DPPSum", PARSE_POSPRODUCTSUM, PARSE_POSPRODUCTSUMTAIL, false) {}

int CCnt3DPPSum::Edit() {
    CCnt3DPPSumDlg dlg(false);
    return RunDialog(dlg);
}

CCnt3DRPPSum::CCnt3DRPPSum()
    : CCnt3DPPSumBase(FCID, "ICnt3DRPPSum", PARSE_REVPRODUCTSUM, PARSE_REVPRODUCTSUMTAIL, true) {}

// The dialog flag must match the reverse flag given to the base, or the other direction's titles
// and keywords would appear.
int CCnt3DRPPSum::Edit() {
    CCnt3DPPSumDlg dlg(true);
    return RunDialog(dlg);
}

int CCnt3DPPSumBase::Value(int id) {
    if (!Served(id) || !m_analyser)
        return COND_NOT_SERVED;
    // Ids below 257 ask about the sum itself, the rest about its tail; the switch then picks the
    // property.
    const AttributeCode c = id < 257 ? m_sum : m_tail;
    switch (id) {
    case 1:
    case 257:
        return m_analyser->GetParity(c);
    case 2:
    case 260:
        return m_analyser->GetMod3(c);
    case 258:
        return m_analyser->GetBigSmall(c);
    case 259:
        return m_analyser->GetPrime(c);
    case 261:
        return m_analyser->GetZone3(c);
    default:
        return m_analyser->GetAttribute(c);
    }
}

// Two-way maps store the value 1 first and the three-zone map stores 2 first, so the index is
// flipped: odd (1) reads byte 0 and even (0) byte 1. Remainders index directly.
int CCnt3DPPSumBase::MapIndex(int id, int value) {
    switch (id) {
    case 1:
    case 257:
    case 258:
    case 259:
        return 1 - value;
    case 261:
        return 2 - value;
    default:
        return value;
    }
}

int CCnt3DPPSumBase::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id))
        return 0;
    const int v = Value(item->id);
    // Typed items hold one flag per possible value in extra; with the forward weights, digits 1,
    // 2, 3 give 1 + 4 + 9 = 14, so byte 14 decides.
    if (item->id == 3 || item->id == 262)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    return tri::ByteSet(item->data, item->dataLength, MapIndex(item->id, v)) ? 1 : 0;
}

int CCnt3DPPSumBase::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return Value(ConditionItemId(code));
}

// The result points into a member buffer that the next call may overwrite; an unserved id leaves
// its old contents.
const char* CCnt3DPPSumBase::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    const int v = Value(id);
    if (v == COND_NOT_SERVED)
        return m_valueText;
    const char* word = nullptr;
    switch (id) {
    case 1:
    case 257:
        word = v ? "奇" : "偶";
        break;
    case 258:
        word = v ? "大" : "小";
        break;
    case 259:
        word = v == 1 ? "质" : "合";
        break;
    case 261:
        word = v == 0 ? "小" : v == 1 ? "中" : "大";
        break;
    default:
        break;
    }
    if (word)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", word);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CCnt3DPPSumBase::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !table)
        return 0;
    // The largest sum is 9 x (1 + 2 + 3) = 54, in either direction.
    if (id == 3 || id == 262 || id == 2 || id == 260)
        return RangeTable(0, id == 3 ? 54 : id == 262 ? 9 : 2, KEY_TEXT, table);
    struct Row {
        int value;
        const char* name;
        char key;
    };
    static const Row kParity[] = {{1, "奇", 'J'}, {0, "偶", 'O'}};
    static const Row kBig[] = {{1, "大", 'D'}, {0, "小", 'X'}};
    static const Row kPrime[] = {{1, "质", 'Z'}, {0, "合", 'H'}};
    static const Row kZone[] = {{2, "大", 'D'}, {1, "中", 'Z'}, {0, "小", 'X'}};
    const Row* rows = id == 258 ? kBig : id == 259 ? kPrime : id == 261 ? kZone : kParity;
    const int n = id == 261 ? 3 : 2;
    ValueItem* out = tri::NewTable(n);
    if (!out)
        return 0;
    // Rows run from the highest value down, the same order as the map bytes; the filled table
    // passes to the caller.
    for (int i = 0; i < n; ++i)
        tri::SetRow(&out[i], rows[i].value, rows[i].name, rows[i].name, rows[i].key);
    *table = out;
    return n;
}

const char* CCnt3DPPSumBase::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case 1:
    case 257:
        return "偶,奇";
    case 258:
        return "小,大";
    case 259:
        return "合,质";
    case 261:
        return "小,中,大";
    case 3:
        return m_reverse ? "0,1,2,3,4,5,6,7,8,9" : nullptr;
    default:
        return nullptr;
    }
}

int CCnt3DPPSumBase::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    // TRUE goes to exactly the ids that MapIndex flips; changing one side alone would select the
    // opposite class.
    switch (id) {
    case 3:
    case 262:
        made = SetSubList(item, values, 0);
        break;
    case 2:
    case 260:
        made = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case 261:
        made = SetSubMap(item, values, 3, 0, TRUE);
        break;
    default:
        made = SetSubMap(item, values, 2, 0, TRUE);
        break;
    }
    return KeepOrDrop(id, made && ParseSub(item));
}

// Returns -1 for an unserved id and 0 for items that take no typed text, with extra left null in
// both cases.
int CCnt3DPPSumBase::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (id == 3)
        return ParseNumbers(text, 0, 54, extra, error);
    if (id == 262)
        return ParseFlags(text, 0, 9, extra, error);
    return 0;
}
