#pragma once
#include "conditions/ball1/BallBoxRow.h"
#include "conditions/three/TabbedConditionDlg.h"

class IParse;

// Page "和值" (7202): parity, 012 road and the sum rows, and the 12 sum zones, whose boxes are
// captioned with the zones' bounds.
class CCntSSSumPage : public CConditionPage {
public:
    enum {
        IDD = 7202,
        IDC_ZONE_ROW = 3009,
        IDC_ZONE_FIRST = 3010,
        IDC_ZONE_KEEP = 7331,
        IDC_ZONE_EXCLUDE = 7332,
        IDC_ZONE_TOLERANCE = 7178
    };
    CCntSSSumPage();
    void SetAnalyser(IParse* analyser) { m_analyser = analyser; }
    void ResetControls() override;
    void UpdateControls() override;

    // The zone row (sub 3).
    CBallBoxRow& Zones() { return m_zones; }
    // The zone row is offered for the lotteries whose sums it was made for.
    static bool ZonesOffered();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    IParse* m_analyser = nullptr;
    CBallBoxRow m_zones;
};

// The settings dialog of the sum condition: tabs "和值" and "合值" (tab 3000), 本级容错 3034/3035.
class CCntSSSumDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7139 };
    CCntSSSumDlg();

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    CCntSSSumPage* Sums() const { return static_cast<CCntSSSumPage*>(Page(0)); }
};
