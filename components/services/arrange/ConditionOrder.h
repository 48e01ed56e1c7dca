#pragma once
#include "interfaces/IConditionOrder.h"
#include "platform/CString.h"
#include <cstdint>
#include <vector>

struct ConditionDescriptor;
struct ConditionGroupDescriptor;
struct ConditionItemDescriptor;

namespace zovother {

// ".cco" condition order file: 24-byte header, then C codes (u32) and M order mapping records.
#pragma pack(push, 1)
struct ConditionOrderFileHeader {
    char magic[8];       // 0: "ZOVCOFF" and a NUL
    uint8_t version;     // 8: 1
    uint8_t family;      // 9: lottery family code >> 24
    uint8_t numberCount; // 10: main numbers of the open lottery (low byte)
    uint8_t function;    // 11
    int32_t codeCount;   // 12: C
    int32_t mapCount;    // 16: M
    uint32_t checksum;   // 20: sum of the bytes of both arrays
};
#pragma pack(pop)
static_assert(sizeof(ConditionOrderFileHeader) == 24, "the .cco header is 24 bytes");

// The condition order component (IConditionOrder): one function's choice of catalogue items and
// the record of how the user reordered the catalogue, kept in a ".cco" file.
class CConditionOrder : public IConditionOrder {
public:
    CConditionOrder() = default;
    CConditionOrder(const CConditionOrder&) = delete;
    CConditionOrder& operator=(const CConditionOrder&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int function) override;
    int DoModal() override;
    int GetCount() override { return int(m_chosen.size()); }
    DWORD GetItem(int index) override;
    void Destroy(int flags) override;

    BOOL Load(const char* path);
    // FALSE (after the message) when the file could not be written.
    BOOL Save(const char* path);
    void BuildDefaults();
    void Validate();
    DWORD FindMapping(DWORD code) const;
    int IndexOfChosen(WORD fcid, WORD subId) const;
    void Backup();
    void Restore();
    void SetChosen(int count, const DWORD* codes);
    void SetMap(int count, const ConditionOrderMap* records);

    // A catalogue entry hidden for the function: any bit of the mask set in its flags.
    bool Hidden(BYTE flags) const { return (flags & m_mask) != 0; }
    BYTE Mask() const { return m_mask; }
    BYTE FunctionCode() const { return m_functionCode; }
    const CString& Title() const { return m_title; }
    const CString& FilePath() const { return m_filePath; }
    const std::vector<DWORD>& Chosen() const { return m_chosen; }
    const std::vector<ConditionOrderMap>& Map() const { return m_map; }
    // The family byte and number count of the open lottery, as the file header holds them.
    static uint8_t FamilyByte();
    static int NumberCount();

private:
    ~CConditionOrder() override = default;

    std::vector<DWORD> m_chosen;
    std::vector<ConditionOrderMap> m_map;
    CString m_filePath;
    BYTE m_mask = 0;
    CString m_title;
    BYTE m_functionCode = 0;
    std::vector<DWORD> m_backupChosen;
    std::vector<ConditionOrderMap> m_backupMap;
};

} // namespace zovother
