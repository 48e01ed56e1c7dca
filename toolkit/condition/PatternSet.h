#pragma once
#include <functional>
#include <vector>
#include "platform/CString.h"
#include "toolkit/condition/BaseSubData.h"

// Item data of the five-digit banker-digit condition: flags, then rows of digit groups with
// the group counts each row allows.
class CPatternSet : public CBaseSubData {
public:
    enum { FORMAT = 4 };
    static constexpr int kAnyDigit = 100;  // "*"

    struct Row {
        std::vector<int> counts;               // allowed group counts 0-9, may be empty
        std::vector<std::vector<int>> groups;  // digits 0-9 or kAnyDigit
        bool operator==(const Row&) const = default;
    };

    // Parses the counts text after "=" into ten flags (0-9); false refuses it. Condition
    // libraries pass the shared digit-flag parser.
    typedef std::function<bool(const char* text, BYTE flags[10])> CountsParser;

    void Destroy(BOOL free) override;
    int GetSize() override;
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    // "groups" or "groups=counts" pieces separated by ";"; positions is the number of digits a
    // group may hold at most. 1 when at least one row was read; the object is unchanged on 0.
    int FromText(const char* text, int positions, const CountsParser& parseCounts);
    void ToText(CString* out) const;

    // on, a flag that stays 1, count once (1 = 重复数字算1个), keep, in the tolerance group.
    BYTE m_on = 1;
    BYTE m_always = 1;
    BYTE m_countOnce = 1;
    BYTE m_keep = 1;
    BYTE m_inTolerance = 1;
    std::vector<Row> m_rows;
};
