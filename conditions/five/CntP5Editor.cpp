/*
 * Tests whether a ticket's number belongs to a set: the numbers loaded through the host for
 * ITEM_EDITOR, or the digits stored in an ITEM_LIST row. BuildItems must come first; it fixes the
 * width m_n and turns each set into a CNumberKeySet. TestAllSubs then reduces the ticket to two
 * keys, one for exact order and one for digits in any order, and looks them up per prepared item.
 * FreeItems drops what a run built, while SetSubValues and FormatSubText convert between text and
 * stored bytes.
 */
#include "conditions/five/CntP5Editor.h"
#include "conditions/five/CntP5EditorDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/EditorNumbers.h"
#include "toolkit/condition/GbkText.h"
#include <algorithm>
#include <cstring>

// Picks one of two forms. Widths 1 to 5 get a bitmap: 3 digits give a limit of 1000 and 16 words,
// and key 130 sets bit 2 of word 2. Any other width, including 0, gets a sorted list.
void CNumberKeySet::Build(std::vector<uint64_t> keys, int bitDigits) {
    Clear();
    if (bitDigits >= 1 && bitDigits <= 5) {
        m_limit = uint64_t(CCntP5Editor::Power10(bitDigits));
        m_bits.assign(size_t((m_limit + 63) / 64), 0);
        for (uint64_t key : keys)
            if (key < m_limit)
                m_bits[size_t(key >> 6)] |= uint64_t(1) << (key & 63);
        return;
    }
    // Here m_limit stays 0 from Clear, and duplicates collapse to one entry.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    m_keys = std::move(keys);
}

void CNumberKeySet::Clear() {
    m_bits.clear();
    m_bits.shrink_to_fit();
    m_keys.clear();
    m_keys.shrink_to_fit();
    m_limit = 0;
}

// With free set the object deletes itself, so it must come from new and the caller's pointer is
// dead afterwards.
void CEditorItemData::Destroy(BOOL free) {
    m_digits.clear();
    m_digits.shrink_to_fit();
    m_keys.Clear();
    if (free)
        delete this;
}

// Returns the bytes consumed, or 0 for refused data. Members are assigned only after every check
// has passed, so a refusal leaves the item as it was.
int CEditorItemData::Load(const BYTE* data, int, DWORD size) {
    EditorItemHeader h;
    if (!data || size < sizeof h)
        return 0;
    // Copied out because the bytes need not be aligned for the header type.
    std::memcpy(&h, data, sizeof h);
    const uint64_t total = h.totalLength;
    // The sum is 64-bit so a huge digitCount can't wrap past the size check; the last bound keeps
    // the int result positive.
    if (total != sizeof h + uint64_t(h.digitCount) || total > size || total > 0x7FFFFFFF)
        return 0;
    const BYTE* digits = data + sizeof h;
    if (std::any_of(digits, digits + h.digitCount, [](BYTE d) { return d > 9; }))
        return 0;
    m_enabled = h.enabled;
    m_keep = h.keep;
    m_inTolerance = h.inTolerance;
    m_group = h.group;
    m_digits.assign(digits, digits + h.digitCount);
    // Old keys belong to the previous digits; PrepareKeys has to run before Hit is asked.
    m_keys.Clear();
    m_loaded = true;
    return int(total);
}

// On success the caller owns the ZovAlloc buffer. GetSize must cover the header plus every digit,
// as both are copied in.
int CEditorItemData::Store(BYTE** out) {
    const int size = GetSize();
    *out = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!*out)
        return 0;
    const EditorItemHeader h{m_enabled, m_keep, m_inTolerance, uint32_t(size), uint32_t(m_digits.size()),
                             m_group};
    std::memcpy(*out, &h, sizeof h);
    if (!m_digits.empty())
        std::memcpy(*out + sizeof h, m_digits.data(), m_digits.size());
    return size;
}

// The enabled flag and the derived keys are left out of the comparison; null or another type gives
// 0.
int CEditorItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CEditorItemData*>(other);
    return o && m_keep == o->m_keep && m_inTolerance == o->m_inTolerance && m_group == o->m_group &&
                   m_digits == o->m_digits
               ? 1
               : 0;
}

// Separators carry no meaning, only the digit stream counts: with n = 3, "12 345 67" becomes 123
// 456 and the 7 is dropped. On failure *digits is untouched.
bool CEditorItemData::ParseNumberText(const char* text, int n, std::vector<BYTE>* digits) {
    if (!text || n <= 0)
        return false;
    std::vector<BYTE> kept;
    for (const char* c = text; *c; ++c)
        if (*c >= '0' && *c <= '9')
            kept.push_back(BYTE(*c - '0'));
    if (kept.size() < size_t(n))
        return false;
    kept.resize(kept.size() - kept.size() % size_t(n));
    *digits = std::move(kept);
    return true;
}

// A positive maxChars is tested after whole numbers, so the text may run slightly over: with n = 3
// and a limit of 10 it stops at "123 456 789", 11 characters.
CString CEditorItemData::NumberText(const BYTE* digits, size_t count, int n, int maxChars) {
    std::string text;
    if (n <= 0)
        return CString();
    const size_t numbers = count / size_t(n);
    text.reserve(std::min(numbers * size_t(n + 1) + numbers / 10 * 2,
                          maxChars > 0 ? size_t(maxChars) + 16 : SIZE_MAX));
    for (size_t k = 0; k < numbers; ++k) {
        if (k) {
            text += ' ';
            if (k % 10 == 0)
                text += "\r\n";
        }
        for (int p = 0; p < n; ++p)
            text += char('0' + digits[k * size_t(n) + size_t(p)]);
        if (maxChars > 0 && text.size() > size_t(maxChars))
            break;
    }
    return CString(text.c_str(), int(text.size()));
}

// n must be the width the ticket is keyed with, since it decides where one number ends. Group keys
// use four bits per digit value and are too large for a bitmap, hence width 0 for them.
void CEditorItemData::PrepareKeys(int n) {
    std::vector<uint64_t> keys;
    const size_t numbers = n > 0 ? m_digits.size() / size_t(n) : 0;
    keys.reserve(numbers);
    for (size_t k = 0; k < numbers; ++k) {
        uint32_t key = 0;
        uint64_t groupKey = 0;
        if (CCntP5Editor::Keys(&m_digits[k * size_t(n)], n, &key, &groupKey))
            keys.push_back(m_group == 1 ? groupKey : key);
    }
    // A direct list of up to five digits is a bit per number.
    m_keys.Build(std::move(keys), m_group == 1 ? 0 : n);
}

// A group other than 0 or 1 matches nothing.
bool CEditorItemData::Hit(uint32_t key, uint64_t groupKey) const {
    if (m_group == 0)
        return m_keys.Has(key);
    return m_group == 1 && m_keys.Has(groupKey);
}

CCntP5Editor::CCntP5Editor() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_listId = ITEM_LIST;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Editor");
}

CCntP5Editor::~CCntP5Editor() {
    CCntP5Editor::FreeItems();
}

// Gives 1 for n of 0 or less; an int holds results up to n = 9.
int CCntP5Editor::Power10(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Digits 1,2,1 give key 121 and group key 0x120: two 1s in nibble 1, one 2 in nibble 2. 112 and
// 211 share that group key. Leading zeros vanish from key, so compare keys of equal n only. A
// nibble counts to 15, which bounds n.
bool CCntP5Editor::Keys(const BYTE* digits, int n, uint32_t* key, uint64_t* groupKey) {
    uint32_t k = 0;
    uint64_t g = 0;
    for (int p = 0; p < n; ++p) {
        const BYTE d = digits[p];
        if (d > 9)
            return false;
        k = k * 10 + d;
        g += uint64_t(1) << (4 * d);
    }
    *key = k;
    *groupKey = g;
    return true;
}

// BuildItems ignores the result: with no set, or one of another width, m_editorKeys just stays
// empty. The set itself is held until FreeItems.
bool CCntP5Editor::LoadEditorSet() {
    m_editorSet = LoadEditorNumbers(ConditionHost());
    if (!m_editorSet)
        return false;
    // The set is read once; a ticket is then a look-up of its key. Records of another width
    // than the tickets' cannot equal one.
    if (m_editorSet->GetMainCount() != m_n)
        return true;
    const int count = m_editorSet->GetCount();
    std::vector<uint64_t> keys;
    keys.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        uint32_t k = 0;
        uint64_t g = 0;
        const uint8_t* record = m_editorSet->GetRecord(i, nullptr);
        if (record && Keys(record, m_n, &k, &g))
            keys.push_back(k);
    }
    m_editorKeys.Build(std::move(keys), m_n);
    return true;
}

void CCntP5Editor::BuildItems() {
    FreeItems();
    m_n = five::NumberCount();
    CBaseListCondition::BuildItems();
    bool editor = false;
    size_t list = 0;
    // Runs parallel to m_prepared and stays null for non-list items: editor, list, list gives
    // null, m_items[0], m_items[1].
    m_listOf.assign(m_prepared.size(), nullptr);
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const WORD id = m_prepared[i].item->id;
        if (id == ITEM_EDITOR)
            editor = true;
        // The lists in prepared order, whatever items lie between them.
        if (id == ITEM_LIST && list < m_items.size()) {
            // The cast relies on m_items holding nothing but list data.
            auto* data = static_cast<CEditorItemData*>(m_items[list++]);
            data->PrepareKeys(m_n);
            m_listOf[i] = data;
        }
    }
    // Loaded once however many editor items there are, and skipped when there are none.
    if (editor)
        LoadEditorSet();
}

// Can be called repeatedly. m_listOf holds bare pointers into m_items, so it is emptied before the
// base call.
void CCntP5Editor::FreeItems() {
    if (m_editorSet) {
        void* object = m_editorSet;
        if (IZovMain* host = ConditionHost())
            host->ReleaseInstance(&object);
        m_editorSet = nullptr;
    }
    m_editorKeys.Clear();
    m_listOf.clear();
    CBaseListCondition::FreeItems();
}

// Plain membership as 0 or 1; keep or exclude is not applied here.
int CCntP5Editor::HitOf(size_t prepared, uint32_t key, uint64_t groupKey) const {
    switch (m_prepared[prepared].item->id) {
    case ITEM_EDITOR:
        return m_editorKeys.Has(key) ? 1 : 0;
    case ITEM_LIST: {
        const CEditorItemData* data = prepared < m_listOf.size() ? m_listOf[prepared] : nullptr;
        return data && data->Hit(key, groupKey) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int CCntP5Editor::TestAllSubs() {
    uint32_t key = 0;
    uint64_t groupKey = 0;
    // The size comparison catches a call made before BuildItems has set up m_listOf.
    if (!m_numbers || m_listOf.size() != m_prepared.size())
        return -1;
    // A ticket with a digit above 9 counts as a miss for each item but is still judged.
    if (!Keys(m_numbers, m_n, &key, &groupKey))
        return JudgeEach([](size_t) { return 0; });
    return JudgeEach([&](size_t i) { return HitOf(i, key, groupKey); });
}

int CCntP5Editor::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    // During a run the width must be the one the key sets were built with.
    const int n = m_runPrepared ? m_n : five::NumberCount();
    uint32_t key = 0;
    uint64_t groupKey = 0;
    if (!Keys(m_analyser->GetNumbers(), n, &key, &groupKey))
        return 0;
    // Matched by address, so a copy of a prepared item falls through to the path below.
    for (size_t i = 0; i < m_prepared.size() && i < m_listOf.size(); ++i)
        if (m_prepared[i].item == item)
            return HitOf(i, key, groupKey);
    // Outside a run a list is read from the item itself; the editor is read only for a run.
    if (item->id != ITEM_LIST || !item->data)
        return 0;
    CEditorItemData list;
    if (!list.Load(item->data, item->format, item->dataLength))
        return 0;
    list.PrepareKeys(n);
    return list.Hit(key, groupKey) ? 1 : 0;
}

// Neither item has text to parse: 0 accepts the id, -1 refuses it.
int CCntP5Editor::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    const int id = ConditionItemId(code);
    return id == ITEM_EDITOR || id == ITEM_LIST ? 0 : -1;
}

CString* CCntP5Editor::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || (item->id != ITEM_EDITOR && item->id != ITEM_LIST))
        return CBaseListCondition::FormatSubText(out, item);
    out->Empty();
    if (item->id == ITEM_EDITOR) {
        // An item made without data (a pick) says what its flag does.
        const bool keep =
            item->data && item->dataLength >= 1 ? item->data[0] != 0 : (item->flags & COND_KEEP) != 0;
        *out = keep ? "保留" : "排除";
        return out;
    }
    CEditorItemData list;
    // Data that Load refuses leaves the text empty.
    if (item->data && list.Load(item->data, item->format, item->dataLength))
        *out = CEditorItemData::NumberText(list.m_digits.data(), list.m_digits.size(), five::NumberCount());
    return out;
}

// For a list, text carries a const char* in an integer; the editor item ignores it.
int CCntP5Editor::SetSubValues(ConditionItemCode code, CUIntArray*, BOOL keep, intptr_t text) {
    const int id = ConditionItemId(code);
    int k = keep ? 1 : 0;
    if (id == ITEM_EDITOR)
        return ParseSub(AddSubCondition(id, &k));
    if (id != ITEM_LIST)
        return 0;
    // The list is made before the condition is touched, so a text without numbers changes nothing.
    CEditorItemData list;
    list.m_keep = BYTE(k);
    if (!CEditorItemData::ParseNumberText(reinterpret_cast<const char*>(text), five::NumberCount(),
                                          &list.m_digits))
        return 0;
    BYTE* data = nullptr;
    const int length = list.Store(&data);
    if (length <= 0)
        return 0;
    // A row of its own after the others: the rows already there stay as they are.
    SubCondition* item = AddSubCondition(0xFFFF, &k);
    if (!item) {
        // No row refers to the buffer yet, so it is released here.
        ZovFree(data);
        return 0;
    }
    // The row was added under 0xFFFF; its real id, name and data must be in place before ParseSub
    // reads it.
    item->id = ITEM_LIST;
    ConditionItemDescriptor* desc = FindItemDescriptor(ITEM_LIST);
    gbk::CopyField(item->name, sizeof item->name, desc ? desc->name : "");
    item->data = data;
    item->dataLength = DWORD(length);
    if (ParseSub(item))
        return 1;
    // The index comes from pointer distance, so item must still point into m_record.items.
    RemoveSubCondition(int(item - m_record.items));
    return 0;
}

int CCntP5Editor::Edit() {
    CCntP5EditorDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
