/*
 * Tests and reports the remainders of a draw's places, sum, sum tail and span, the pattern of its
 * three place remainders, and their sum. Two numberings meet here: value codes carry source and
 * divisor in the number and are decoded by SourceOf and KindOf, while stored items use ids 1 to 3
 * and keep the divisor in their data. SetSubValues translates from the first to the second.
 * BuildItems loads the prepared items into objects, which TestSub then finds by position, so both
 * lists must stay in step.
 */
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/Cnt3DRemainderDlg.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A source number indexes this array and the next one, so the two must keep the same order. The
// number is also stored in items, and reordering would change what existing data means.
const char* const kSourceNames[6] = {"百位", "十位", "个位", "和值", "合值", "跨度"};
const AttributeCode kSourceCodes[6] = {PARSE_POS1, PARSE_POS2,    PARSE_POS3,
                                       PARSE_SUM,  PARSE_SUMTAIL, PARSE_SPAN};

// The source (0-5) and divisor of value codes 257-527.
bool SourceOf(int code, int* source, int* m) {
    // Each source has five codes in a row, one for each divisor from 3 to 7. Code 264 is 7 past
    // 257, so 7 / 5 gives source 1 and 3 + 7 % 5 gives divisor 5. The codes from 513 on continue
    // with source 3. Both outputs are left alone when the code fits neither range.
    int group;
    if (code >= 257 && code <= 271)
        group = (code - 257) / 5, *m = 3 + (code - 257) % 5;
    else if (code >= 513 && code <= 527)
        group = 3 + (code - 513) / 5, *m = 3 + (code - 513) % 5;
    else
        return false;
    *source = group;
    return true;
}

// Kinds of value codes beyond the sources: 2 pattern, 3 remainder sum, 4 its tail.
int KindOf(int code, int* m) {
    // The comma expression stores the divisor and returns the kind after it. Code 1032, for
    // instance, sets *m to 5 and returns 4.
    if (code >= 769 && code <= 773)
        return *m = 3 + code - 769, 2;
    if (code >= 1025 && code <= 1029)
        return *m = 3 + code - 1025, 3;
    if (code >= 1030 && code <= 1034)
        return *m = 3 + code - 1030, 4;
    // What is left is either a single source, kind 1, or an unknown code, for which the result is
    // 0 and *m is not written.
    int source;
    return SourceOf(code, &source, m) ? 1 : 0;
}

// Clears the field before copying at most size - 1 bytes, so the text always ends in a zero and no
// old bytes follow it.
void CopyText(char* field, size_t size, const std::string& text) {
    // Cut to the field: a long list would run past it.
    std::memset(field, 0, size);
    std::memcpy(field, text.c_str(), std::min(text.size(), size - 1));
}

} // namespace

CCnt3DRemainder::CCnt3DRemainder() : CCnt3D2Condition(FCID, "ICnt3DRemainder") {}

CCnt3DRemainder::~CCnt3DRemainder() {
    CCnt3DRemainder::FreeItems();
}

int CCnt3DRemainder::Edit() {
    CCnt3DRemainderDlg dlg;
    return RunDialog(dlg);
}

const char* CCnt3DRemainder::SourceName(int source) {
    return source >= 0 && source < 6 ? kSourceNames[source] : "";
}

AttributeCode CCnt3DRemainder::SourceCode(int source) {
    return source >= 0 && source < 6 ? kSourceCodes[source] : AttributeCode(0);
}

// Builds the list from the flags and not from the stored text. Source 0 with divisor 3 and flags 0
// and 2 reads "百位除3余数: 0 2 ", with a space after the last number.
CString CCnt3DRemainder::RemainderText(const RemainderBlob& item) {
    char head[64];
    std::snprintf(head, sizeof head, "%s除%d余数: ", SourceName(item.source), item.divisor);
    std::string text = head;
    for (int v = 0; v < 100; ++v)
        if (item.values[v] == 1)
            text += std::to_string(v) + " ";
    return CString(text.c_str());
}

void CCnt3DRemainder::BuildItems() {
    FreeItems();
    for (const Prepared& p : m_prepared) {
        CBaseSubData* made = nullptr;
        const SubCondition* item = p.item;
        // Item 2 comes in two forms: format 1 uses the same fixed block as items 1 and 3, other
        // formats use the list class.
        if (item->id == 1 || item->id == 3 || (item->id == 2 && item->format == 1)) {
            auto* data = new CRemainderSubData;
            if (item->data)
                data->Load(item->data, item->format, item->dataLength);
            (item->id == 1   ? m_remainderItems
             : item->id == 3 ? m_remainderSumItems
                             : m_arrangementItems)
                .push_back(data);
            made = data;
        } else if (item->id == 2) {
            auto* data = new CRemainderListSubData;
            if (item->data)
                data->Load(item->data, item->format, item->dataLength);
            m_arrangementListItems.push_back(data);
            made = data;
        }
        // One entry is pushed for each prepared item, null when no object was made for it.
        // Skipping the nulls would shift later entries and make TestSub use another item's data.
        m_byPrepared.push_back(made);
    }
}

void CCnt3DRemainder::FreeItems() {
    // These lists own the objects, and BuildItems relies on this cleanup before it fills them
    // anew.
    for (auto* items : {&m_remainderItems, &m_remainderSumItems, &m_arrangementItems}) {
        for (CRemainderSubData* d : *items)
            d->Destroy(TRUE);
        items->clear();
    }
    for (CRemainderListSubData* d : m_arrangementListItems)
        d->Destroy(TRUE);
    m_arrangementListItems.clear();
    // Holds further pointers to the objects destroyed above, so it is only emptied.
    m_byPrepared.clear();
    CCnt3D2Condition::FreeItems();
}

// Does not test m_analyser; TestSub and CodeValue both do so before they call it. Digits 4, 8 and
// 5 with divisor 3 give 1 + 2 + 2 = 5.
int CCnt3DRemainder::RemainderSum(int m) {
    return m_analyser->GetModulo(PARSE_POS1, m) + m_analyser->GetModulo(PARSE_POS2, m) +
           m_analyser->GetModulo(PARSE_POS3, m);
}

int CCnt3DRemainder::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    // The item is matched by its address, as more than one item can have the same id. An item that
    // was not prepared, or that has no object, does not match.
    CBaseSubData* data = nullptr;
    for (size_t i = 0; i < m_prepared.size() && i < m_byPrepared.size() && !data; ++i)
        if (m_prepared[i].item == item)
            data = m_byPrepared[i];
    if (!data)
        return 0;
    if (auto* list = dynamic_cast<CRemainderListSubData*>(data)) {
        if (list->m_divisor < 1)
            return 0;
        const int p = m_analyser->GetModuloPattern(list->m_divisor);
        return std::find(list->m_values.begin(), list->m_values.end(), p) != list->m_values.end() ? 1 : 0;
    }
    // BuildItems makes objects of two classes only, and the list class was dealt with above, so
    // this cast holds.
    const RemainderBlob& r = static_cast<CRemainderSubData*>(data)->m;
    if (r.divisor < 1)
        return 0;
    // There are 100 flags; a value outside 0-99 counts as not selected and never reaches the
    // array.
    auto flag = [&](int v) { return v >= 0 && v < 100 && r.values[v] == 1; };
    switch (item->id) {
    case 1:
        return r.source < 6 && flag(m_analyser->GetModulo(kSourceCodes[r.source], r.divisor)) ? 1 : 0;
    case 2: {
        // The format-1 list: a count and the patterns in the 100 words.
        const int p = m_analyser->GetModuloPattern(r.divisor);
        // The first word is the count, which leaves 99 words for patterns. The clamp keeps a
        // stored count of 120, for instance, from running past the array.
        const int n = std::clamp(int(r.values[0]), 0, 99);
        return std::find(r.values + 1, r.values + 1 + n, p) != r.values + 1 + n ? 1 : 0;
    }
    case 3: {
        // For item 3 the source byte tells which form was chosen: 0 is the sum itself, 1 its last
        // digit. A sum of 12 tests flag 12 in the first case and flag 2 in the second; other
        // sources do not match.
        const int s = RemainderSum(r.divisor);
        return (r.source == 0 && flag(s)) || (r.source == 1 && flag(s % 10)) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int CCnt3DRemainder::CodeValue(int code) {
    int m = 0;
    const int kind = KindOf(code, &m);
    if (!kind || !m_analyser)
        return COND_NOT_SERVED;
    switch (kind) {
    case 1: {
        int source;
        SourceOf(code, &source, &m);
        return m_analyser->GetModulo(kSourceCodes[source], m);
    }
    case 2:
        return m_analyser->GetModuloPattern(m);
    case 3:
        return RemainderSum(m);
    default:
        return RemainderSum(m) % 10;
    }
}

int CCnt3DRemainder::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return CodeValue(ConditionItemId(code));
}

const char* CCnt3DRemainder::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    const int v = CodeValue(id);
    // Pattern codes are printed with three digits, so 12 shows as 012 and keeps its leading
    // remainder; the other values are printed plainly.
    if (v != COND_NOT_SERVED)
        std::snprintf(m_valueText, sizeof m_valueText, id >= 769 && id <= 773 ? "%03d" : "%d", v);
    return m_valueText;
}

int CCnt3DRemainder::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int m = 0;
    const int kind = KindOf(ConditionItemId(code), &m);
    // Patterns have no value table, so kind 2 is turned away together with unknown codes.
    if (!table || kind == 0 || kind == 2)
        return 0;
    // A remainder by m has m values. Three of them add up to at most 3 * (m - 1), which makes 3 *
    // m - 2 values: 13 for m = 5, from 0 to 12. The last digit of that sum has ten values, except
    // for m = 3, where the sum ends at 6 and only seven occur.
    const int count = kind == 1 ? m : kind == 3 ? 3 * m - 2 : (m == 3 ? 7 : 10);
    return RangeTable(0, count - 1, KEY_NONE, table);
}

// Turns a value code and its chosen values into a stored item. Code 1032 with the values 3 and 7
// becomes item 3 with source 1, divisor 5, flags 3 and 7, and the text "3,7". The result is 1 only
// if the new data also passes ParseSub.
int CCnt3DRemainder::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    int m = 0;
    const int kind = KindOf(id, &m);
    if (!kind)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    BYTE* blob = nullptr;
    int size = 0;
    const int n = values ? int(values->GetSize()) : 0;
    if (kind == 2) {
        // The item was added under its value code. The stored id takes that place here, and the
        // divisor moves into the data.
        item->id = 2;
        item->format = 2;
        CRemainderListSubData list;
        list.m_keep = BYTE(k);
        list.m_divisor = BYTE(m);
        char buf[16];
        for (int i = 0; i < n; ++i) {
            list.m_values.push_back(uint16_t(values->GetAt(i)));
            std::snprintf(buf, sizeof buf, "%03d,", int(values->GetAt(i)));
            list.m_text += buf;
        }
        size = list.Store(&blob);
    } else {
        int source = 0;
        if (kind == 1) {
            item->id = 1;
            SourceOf(id, &source, &m);
        } else {
            item->id = 3;
            source = kind == 3 ? 0 : 1;
        }
        CRemainderSubData data;
        data.m.enabled = 1;
        data.m.keep = k;
        data.m.source = BYTE(source);
        data.m.divisor = BYTE(m);
        std::string text;
        for (int i = 0; i < n; ++i) {
            const UINT v = values->GetAt(i);
            if (v < 100)
                data.m.values[v] = 1;
            text += std::to_string(int(v)) + ",";
        }
        if (!text.empty())
            text.pop_back();
        CopyText(data.m.text, sizeof data.m.text, text);
        size = data.Store(&blob);
    }
    if (blob && size > 0) {
        // The old data is freed only once the new block exists. The block then belongs to the item
        // and is not freed here.
        ZovFree(item->data);
        item->data = blob;
        item->dataLength = DWORD(size);
        if (ParseSub(item))
            return 1;
    }
    // The item just made goes again (an earlier item of its id stays).
    for (int i = m_record.header.subCount - 1; i >= 0; --i)
        if (&m_record.items[i] == item) {
            // The address picks out the very item added above, even if others share its id. This
            // point is also reached when ParseSub turned the new data down.
            RemoveSubCondition(i);
            break;
        }
    return 0;
}

// Takes the stored ids 1 to 3, not the value codes, and produces no extra data.
int CCnt3DRemainder::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    return id >= 1 && id <= 3 ? 0 : -1;
}

CString* CCnt3DRemainder::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id < 1 || item->id > 3)
        return CCnt3D2Condition::FormatSubText(out, item);
    out->Empty();
    if (!item->data)
        return out;
    char head[64];
    // The same split by format as in BuildItems, so that each block is read by the class that fits
    // its layout.
    if (item->id == 2 && item->format != 1) {
        CRemainderListSubData list;
        if (list.Load(item->data, item->format, item->dataLength)) {
            std::snprintf(head, sizeof head, "除%d余数排列: ", list.m_divisor);
            *out = head;
            *out += list.m_text.c_str();
        }
        return out;
    }
    CRemainderSubData data;
    if (!data.Load(item->data, item->format, item->dataLength))
        return out;
    const RemainderBlob& r = data.m;
    // The text is measured within its field, so it needs no closing zero to be read in bounds.
    const CString text(r.text, int(strnlen(r.text, sizeof r.text)));
    if (item->id == 1) {
        *out = RemainderText(r);
    } else if (item->id == 2) {
        std::snprintf(head, sizeof head, "除%d余数排列: ", r.divisor);
        *out = CString(head) + text;
    } else if (r.source <= 1) {
        // Source 0 is headed as the sum and source 1 as its last digit, in line with TestSub. For
        // any other source the text stays empty.
        std::snprintf(head, sizeof head, r.source == 0 ? "除%d余数和: " : "除%d余数合: ", r.divisor);
        *out = CString(head) + text;
    }
    return out;
}
