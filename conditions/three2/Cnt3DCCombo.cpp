/*
 * Matches tickets against patterns of state codes, one code per position, kept in CComboSubData
 * items. SetSubValues serialises an array of codes into an item, PrepareValues fills the digit
 * state table, and TestSub walks the current item's patterns, asking Holds about one position at a
 * time. Holds answers codes 1-12 from the analyser and codes 13-27 from the table, so
 * PrepareValues has to run before TestSub. The symbol table here also drives the dialog's parsing
 * and input pad.
 */
#include "conditions/three2/Cnt3DCCombo.h"
#include "conditions/three2/Cnt3DCComboDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstring>

namespace {

// The index is the state code stored in items, so a reordering would change what saved patterns
// mean. Holds depends on the same order.
const char kCodeTexts[CCnt3DCCombo::CODES][5] = {
    "＊", "奇", "偶", "大", "小", "质", "合", "０", "１", "２", "Ｄ", "Ｚ", "Ｘ", "升",
    "平", "降", "邻", "孤", "传", "复", "隔", "中", "重", "斜", "跳", "热", "温", "冷",
};

// The class bits of the three-state queries of codes 13-27, three codes per class.
const unsigned kStateBits[5] = {0x10, 0x01, 0x02, 0x08, 0x04};

} // namespace

CCnt3DCCombo::CCnt3DCCombo() : CCnt3D2Condition(FCID, "ICnt3DCCombo") {
    m_listId = 1;
}

int CCnt3DCCombo::Edit() {
    CCnt3DCComboDlg dlg;
    return RunDialog(dlg);
}

const char* CCnt3DCCombo::CodeText(int code) {
    return code >= 0 && code < CODES ? kCodeTexts[code] : nullptr;
}

// Codes left over after the last full pattern are not shown. A perPattern of 0 or less gives empty
// text instead of a loop that cannot advance.
CString CCnt3DCCombo::PatternText(const std::vector<BYTE>& codes, int perPattern) {
    CString text;
    for (size_t i = 0; perPattern > 0 && i + size_t(perPattern) <= codes.size(); i += size_t(perPattern)) {
        if (i)
            text += ",";
        for (int c = 0; c < perPattern; ++c)
            if (const char* symbol = CodeText(codes[i + size_t(c)]))
                text += symbol;
    }
    return text;
}

int CCnt3DCCombo::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (id != 1)
        return KeepOrDrop(id, 0);
    CComboSubData* combo = new CComboSubData;
    combo->m_keep = keep ? 1 : 0;
    for (int i = 0; values && i < values->GetSize(); ++i)
        combo->m_codes.push_back(BYTE(values->GetAt(i)));
    BYTE* blob = nullptr;
    int size = combo->Store(&blob);
    combo->Destroy(TRUE);
    // The item takes over the blob from Store, so its previous buffer is freed first.
    ZovFree(item->data);
    item->data = blob;
    item->dataLength = DWORD(size);
    return KeepOrDrop(id, blob && ParseSub(item));
}

void CCnt3DCCombo::PrepareValues() {
    m_numberCount = Tri2NumberCount();
    std::memset(m_states, -1, sizeof m_states);
    bool states = false;
    // The table takes 10 queries per class and position, 150 for three positions, so it is filled
    // just when some item holds a code from 13 up.
    for (CBaseSubData* item : m_items)
        if (auto* combo = dynamic_cast<CComboSubData*>(item))
            for (BYTE code : combo->m_codes)
                states |= code >= 13 && code < CODES;
    if (!states)
        return;
    IDrawData* data = TriSift2App().m_drawData;
    const int n = m_numberCount;
    for (int k = 0; k < 5; ++k)
        for (int p = 0; p < 8; ++p)
            for (int d = 0; d < 10; ++d) {
                BYTE digits[8];
                // Every place gets the digit d, so the query sees d whichever position it reads.
                std::memset(digits, d, sizeof digits);
                int s = data && p < n ? data->GetAttributeSkip(0x80000000u | kStateBits[k],
                                                               0xFFFF0001u + unsigned(p), m_drawCount, digits)
                                      : -1;
                // Any answer outside 0-2 becomes -1, which equals no remainder in Holds, so the
                // state does not match.
                m_states[k][p][d] = static_cast<signed char>(s >= 0 && s <= 2 ? s : -1);
            }
}

bool CCnt3DCCombo::Holds(int code, int position, int digit) {
    const AttributeCode at = AttributeCode(PARSE_POS1 + unsigned(position));
    switch (code) {
    case 1:
    case 2:
        return m_analyser->GetParity(at) == (code == 1 ? 1 : 0);
    case 3:
    case 4:
        return m_analyser->GetBigSmall(at) == (code == 3 ? 1 : 0);
    case 5:
    case 6:
        return m_analyser->GetPrime(at) == (code == 5 ? 1 : 0);
    case 7:
    case 8:
    case 9:
        return m_analyser->GetMod3(at) == code - 7;
    case 10:
    case 11:
    case 12:
        // The zones run backwards: codes 10, 11 and 12 stand for zones 2, 1 and 0.
        return m_analyser->GetZone3(at) == 12 - code;
    default:
        break;
    }
    if (code < 13 || code >= CODES)
        return true;
    if (digit < 0 || digit > 9 || position >= 8)
        return false;
    // Three codes share a class: code 20 gives class 7 / 3 = 2 and state 7 % 3 = 1.
    return m_states[(code - 13) / 3][position][digit] == (code - 13) % 3;
}

int CCnt3DCCombo::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    auto* combo = dynamic_cast<CComboSubData*>(CurrentItem());
    if (!combo)
        return 0;
    const int n = m_numberCount;
    const BYTE* digits = m_analyser->GetNumbers();
    const std::vector<BYTE>& codes = combo->m_codes;
    // One fitting pattern is enough. An incomplete pattern at the end is ignored, and an item
    // without codes matches nothing.
    for (size_t start = 0; start + size_t(n) <= codes.size(); start += size_t(n)) {
        bool all = true;
        for (int p = 0; p < n && all; ++p)
            all = Holds(codes[start + size_t(p)], p, digits[p]);
        if (all)
            return 1;
    }
    return 0;
}

CString* CCnt3DCCombo::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CCnt3D2Condition::FormatSubText(out, item);
    out->Empty();
    CComboSubData combo;
    if (item->data && combo.Load(item->data, item->format, item->dataLength))
        *out = PatternText(combo.m_codes, Tri2NumberCount());
    return out;
}
