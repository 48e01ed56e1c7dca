#pragma once
#include "conditions/five/MediaItemData.h"
#include "toolkit/condition/BaseListCondition.h"
#include <cstdint>
#include <vector>

// Positional-multiple condition (定位复式): rows of item 1, each a digit set per position and
// the numbers of positions holding a digit of their set it accepts.
class CCntP5Media : public CBaseListCondition {
public:
    enum : WORD { FCID = 0x2018 };
    CCntP5Media();
    int Edit() override;
    CBaseSubData* CreateSubData() override { return new CMediaItemData; }
    // The class offers no value table, so no pick makes a row: refused, the condition unchanged.
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t param) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The allowed digits of the first eight positions, "/" after each, trailing "/" removed.
    static CString SetsText(const MediaItem& item);

protected:
    void PrepareRun() override;
    int TicketDigits() const override { return m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;
    int TestAllSubs() override;

private:
    // A row for the run: the allowed digits of each position and the accepted counts as bits.
    struct Row {
        uint16_t digits[8];
        uint16_t counts;
    };
    static Row RowOf(const MediaItem& item);
    static bool Hit(const Row& row, const BYTE* numbers, int n);

    int m_n = 5;
    std::vector<Row> m_rows;
};
