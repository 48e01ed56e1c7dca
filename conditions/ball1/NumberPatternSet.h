#pragma once
#include "conditions/ball1/BallListItem.h"
#include "platform/CString.h"
#include <cstdint>
#include <string>
#include <vector>

// One row of a banker set: groups of numbers (100 standing for any number at a position) and the
// counts of met groups that let the row pass (empty: at least one).
struct CNumberPatternRow {
    std::vector<uint32_t> counts;
    std::vector<std::vector<uint32_t>> groups;
    bool operator==(const CNumberPatternRow&) const = default;
};

// A banker set: its rows, binary forms 4 (read and written) and 3 (read), and its text form.
class CNumberPatternSet : public CBallListItem {
public:
    enum { FORMAT = 4, OLD_FORMAT = 3, kAny = 100 };
    void Destroy(BOOL free) override;
    int GetSize() override;
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;
    void GetFlags(int* enabled, int* keep, int* inTolerance) const override;
    void SetFlags(int enabled, int keep, int inTolerance) override;

    // The rows' texts joined by ";".
    CString ToText() const;
    // Rows from the text ("groups=counts" pieces ended by ";"), numbers n per positional group
    // within min..max; counts parsed by the public digit parser. 1 when a row was read.
    int FromText(const char* text, int n, int min, int max);
    // Does a ticket of n numbers pass any row? present[v] = 1 for its numbers.
    bool Passes(const BYTE* numbers, int n, const BYTE present[64]) const;

    std::vector<CNumberPatternRow> m_rows;
    int m_enabled = 1, m_reserved = 1, m_keep = 1, m_tolerance = 1;
    std::string m_text;

private:
    int LoadForm4(const BYTE* data, DWORD size);
    int LoadForm3(const BYTE* data, DWORD size);
};
