#pragma once
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/ConditionPage.h"
#include <memory>

class CBaseTabCtrl;
class IParse;

// The 和值 page of the sum dialog (resource 7202): parity (1), residue (2), amplitude (3) and
// sum (10) rows, and the zone items 4-9 kept in one record per zone count, edited through a
// nested tab of the counts 3 to 8.
class CSumValuePage : public CConditionPage {
public:
    enum {
        IDD = 7202,
        kZoneTab = 8537,
        kZoneRow = 1162,
        kZoneTolerance = 1171,
        kZoneExclude = 1172,
        kZoneKeep = 1173
    };
    explicit CSumValuePage(CWnd* parent = nullptr);
    ~CSumValuePage() override;

    // The analyser whose sum zones label the zone boxes.
    void SetAnalyser(IParse* analyser) { m_analyser = analyser; }
    // 奇数 and every 保留 chosen, the zone records cleared (keep set).
    void ResetControls() override;

    // The record of zone item id (4-9).
    SumZoneRecord* Zone(int id);
    // Takes a stored zone item and shows the three-zone view.
    void ShowZone(int id, const BYTE* data, DWORD length);
    // The zone controls for n zones (3-8).
    void ShowZoneView(int zones);

    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int CurrentZones() const;

    IParse* m_analyser = nullptr;
    std::unique_ptr<CBaseTabCtrl> m_zoneTab;
    std::vector<std::unique_ptr<CWnd>> m_zoneControls;
    SumZoneRecord m_zones[6] = {};
};
