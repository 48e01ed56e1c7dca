/*
 * Counts how many digits of a number belong to a chosen group and accepts the number if that count
 * is ticked. SetSubValues packs group, counts and repeat mode into a CCodeGroupSubData record,
 * TestSub evaluates its stored bytes, and FormatSubText turns it back into text.
 */
#include "conditions/three/Cnt3DCodeGroup.h"
#include "conditions/three/Cnt3DCodeGroupDlg.h"
#include "conditions/three/SetRecords.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>

CCnt3DCodeGroup::CCnt3DCodeGroup() : CCnt3DCondition(FCID, "ICnt3DCodeGroup") {}

int CCnt3DCodeGroup::GetValueTable(ConditionItemCode, ValueItem** table) {
    if (table)
        *table = nullptr;
    return 0;
}

int CCnt3DCodeGroup::TestSub(const SubCondition* item) {
    using Record = CCodeGroupSubData::Record;
    if (!item || item->id != 1 || !item->data || item->dataLength < sizeof(Record) || !m_analyser)
        return 0;
    const auto* r = reinterpret_cast<const Record*>(item->data);
    // A working copy, because counting repeats once strikes out digits already met. For group 3, 5
    // and number 3 3 5 the count is 2 in that mode and 3 otherwise.
    BYTE digits[10];
    std::memcpy(digits, r->digits, sizeof digits);
    const BYTE* n = m_runPrepared && m_numbers ? m_numbers : m_analyser->GetNumbers();
    int once = 0;
    std::memcpy(&once, item->data + offsetof(Record, once), 4);
    int count = 0;
    for (int p = 0; p < 3; ++p) {
        if (n[p] > 9 || !digits[n[p]])
            continue;
        ++count;
        if (once)
            digits[n[p]] = 0;
    }
    // The count lies between 0 and 3, one slot for each possible result.
    return r->counts[count] ? 1 : 0;
}

int CCnt3DCodeGroup::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t option) {
    if (ConditionItemId(code) != 1 || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(1, &k);
    if (!item)
        return 0;
    CCodeGroupSubData d;
    d.r.enabled = 1;
    d.r.keep = keep ? 1 : 0;
    // The low word of option holds the repeat mode, bits 16-19 the accepted counts 0-3: 0x00060001
    // means count once and accept 1 or 2.
    d.r.once = (option & 0xFFFF) != 0 ? 1 : 0;
    for (int c = 0; c < 4; ++c)
        d.r.counts[c] = (option >> (16 + c)) & 1 ? 1 : 0;
    for (int i = 0; i < values->GetSize(); ++i)
        if (values->GetAt(i) < 10)
            d.r.digits[values->GetAt(i)] = 1;
    // Written as digits, "=" and counts, for example "35=12".
    CString text;
    for (int v = 0; v < 10; ++v)
        if (d.r.digits[v])
            text.AppendFormat("%d", v);
    text += "=";
    for (int c = 0; c < 10; ++c)
        if (d.r.counts[c])
            text.AppendFormat("%d", c);
    std::snprintf(d.r.text, sizeof d.r.text, "%s", text.GetString());
    item->dataLength = DWORD(d.Store(&item->data));
    return KeepOrDrop(1, item->dataLength && ParseSub(item));
}

int CCnt3DCodeGroup::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return ConditionItemId(code) == 1 ? 0 : -1;
}

CString* CCnt3DCodeGroup::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CCnt3DCondition::FormatSubText(out, item);
    out->Empty();
    CCodeGroupSubData d;
    if (!d.Load(item->data, item->format, item->dataLength))
        return out;
    *out = d.r.text;
    *out += d.r.once ? "(重复数字算1个)" : "(重复数字算多个)";
    return out;
}

int CCnt3DCodeGroup::Edit() {
    CCnt3DCodeGroupDlg dlg;
    return RunDialog(dlg);
}
