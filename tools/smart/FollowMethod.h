#pragma once
#include "tools/smart/SmartMethod.h"

// 跟随: within the last N draws, the digits that came right after each repeat of a digit of the
// latest draw; the most frequent followers of its hundreds, tens and units digit make numbers.
// Table k = 3 r + p counts the digits at position p of the draw after a match at position r
// (group mode uses tables 0, 4 and 8 for a match anywhere).
class CFollowMethod final : public CSmartMethod {
public:
    int GetMinDraws() override {
        return m_settings.followSingle == 1 ? m_settings.followPeriodsSingle : m_settings.followPeriodsGroup;
    }
    int IsSingle() override { return m_settings.followSingle; }
    int IsOverwrite() override { return m_settings.followOverwrite; }
    void GetName(CString* out) override { *out = "跟随选号"; }
    void Analyze(std::vector<unsigned>& result, int drawIndex) override;
    void SelectNumbers(BYTE* table, int drawIndex) override;
    void FillStatGrid(IZovGridCtrl* grid, int drawIndex) override;

    const std::vector<unsigned>& Followers(int k) const { return m_followers[k]; }

private:
    unsigned m_counts[9][10] = {};
    std::vector<unsigned> m_followers[9], m_followerCounts[9];
    int m_latest = -1;
};
