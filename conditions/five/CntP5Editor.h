#pragma once
#include "platform/CString.h"
#include "toolkit/condition/BaseListCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <algorithm>
#include <cstdint>
#include <vector>

class ICodeData;

// The head of a stored number list (item 2), little-endian; the digits follow it: digitCount
// bytes 0-9, n per number, in the order typed.
#pragma pack(push, 1)
struct EditorItemHeader {
    uint8_t enabled;
    uint8_t keep; // 1 保留, 0 排除
    uint8_t inTolerance;
    uint32_t totalLength; // 15 + digitCount
    uint32_t digitCount;
    uint32_t group; // 0 direct 单选, 1 group 组选
};
#pragma pack(pop)
static_assert(sizeof(EditorItemHeader) == 15, "the number-list head is 15 bytes");

// The keys of a run's numbers: with bitDigits 1-5 a bit per key below 10^bitDigits, else the
// keys sorted and each once for a binary search.
class CNumberKeySet {
public:
    void Build(std::vector<uint64_t> keys, int bitDigits);
    void Clear();
    bool Has(uint64_t key) const {
        if (!m_bits.empty())
            return key < m_limit && (m_bits[size_t(key >> 6)] >> (key & 63) & 1) != 0;
        return std::binary_search(m_keys.begin(), m_keys.end(), key);
    }

private:
    std::vector<uint64_t> m_bits;
    uint64_t m_limit = 0;
    std::vector<uint64_t> m_keys;
};

// One number list (item 2).
class CEditorItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(EditorItemHeader) + m_digits.size()); }
    // A form whose lengths do not agree with each other or with size, or with a digit above 9,
    // is refused (the object stays unloaded).
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    // keep, tolerance, form and every digit (not enabled).
    int IsEqual(const CBaseSubData* other) override;

    // The digits '0'-'9' of text in order, the trailing partial number dropped; false (digits
    // untouched) with fewer than n of them.
    static bool ParseNumberText(const char* text, int n, std::vector<BYTE>* digits);
    // The numbers of n digits, a blank between them and "\r\n" after every tenth blank. With
    // maxChars > 0 the text stops once it is longer than that.
    static CString NumberText(const BYTE* digits, size_t count, int n, int maxChars = 0);
    // The numbers of n digits as look-up keys for a run: the number itself (direct form) or its
    // digit counts (group form).
    void PrepareKeys(int n);
    // Does the ticket (its key and its group key) hit the list? After PrepareKeys.
    bool Hit(uint32_t key, uint64_t groupKey) const;

    BYTE m_enabled = 1;
    BYTE m_keep = 1;
    BYTE m_inTolerance = 0;
    uint32_t m_group = 0;
    std::vector<BYTE> m_digits;
    bool m_loaded = false;

private:
    CNumberKeySet m_keys;
};

// Number-list condition (号码): 1 the filter window's editor numbers (data: keep radio, exclude
// radio), 2 number lists, one CEditorItemData per instance.
class CCntP5Editor : public CBaseListCondition {
public:
    enum : WORD { FCID = 0x201A };
    enum : int { ITEM_EDITOR = 1, ITEM_LIST = 2 };
    CCntP5Editor();
    ~CCntP5Editor() override;
    int Edit() override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t text) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    CBaseSubData* CreateSubData() override { return new CEditorItemData; }
    // The editor set of the run, then the lists with their look-up keys.
    void BuildItems() override;
    void FreeItems() override;

    // The key of n digits (the number read as decimal) and the group key (how often each digit d
    // occurs, in bits 4d to 4d + 3: equal for every order of the digits); false when a digit is
    // above 9.
    static bool Keys(const BYTE* digits, int n, uint32_t* key, uint64_t* groupKey);
    static int Power10(int n);

protected:
    int TestAllSubs() override;

private:
    // Reads the filter window's editor into the number set; false when it is not there.
    bool LoadEditorSet();
    int HitOf(size_t prepared, uint32_t key, uint64_t groupKey) const;

    ICodeData* m_editorSet = nullptr;
    // The editor numbers' keys (from the set, once per run).
    CNumberKeySet m_editorKeys;
    // The list of each prepared item (null for item 1 and other ids), in prepared order.
    std::vector<const CEditorItemData*> m_listOf;
    int m_n = 5;
};
