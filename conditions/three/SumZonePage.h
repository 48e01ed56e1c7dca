#pragma once
#include "conditions/three/ConditionPage.h"
#include <memory>

class CBaseTabCtrl;
class IParse;
struct NMHDR;

// Item data of the sum-zone items, 12 bytes, stored as it is in the condition block.
#pragma pack(push, 1)
struct SumZoneRecord {
    BYTE enabled;     // 0: the zone row's check box (1 when built from picked values)
    BYTE keep;        // 1: keep (1) or exclude (0)
    BYTE inTolerance; // 2: counts toward the tolerance group
    BYTE zones[9];    // 3: 1 = zone 1-9 chosen; only zones 1..n of the item's zone count count
};
#pragma pack(pop)
static_assert(sizeof(SumZoneRecord) == 12, "SumZoneRecord is 12 bytes");

// The controls of a sum page's zone editor: the schemes of firstZones..lastZones zones, items
// firstItem.. in that order, edited through a nested tab of the zone counts.
struct SumZoneLayout {
    UINT tab, row, keep, exclude, tolerance;
    UINT boxes[9]; // zones 1-9
    int firstZones, lastZones, firstItem;
};

// A sum page whose zone items are kept in one record per zone count: the controls always show
// the record of the selected zone tab, labelled with the analyser's zone bounds.
class CSumZonePage : public CConditionPage {
public:
    CSumZonePage(const DialogTemplate& tpl, std::vector<ItemRow> rows, const SumZoneLayout& layout,
                 CWnd* parent = nullptr);
    ~CSumZonePage() override;

    // The analyser whose sum zones label the zone boxes.
    void SetAnalyser(IParse* analyser) { m_analyser = analyser; }
    // Rows to their defaults, the zone records cleared (keep set), the first zone count shown.
    void ResetControls() override;

    bool IsZoneItem(int id) const { return id >= m_layout.firstItem && id < m_layout.firstItem + Schemes(); }
    // The record of zone item id, null for another id.
    SumZoneRecord* Zone(int id);
    // Takes a stored zone item and shows the first zone count.
    void ShowZone(int id, const BYTE* data, DWORD length);
    // The zone controls for that many zones.
    void ShowZoneView(int zones);
    // The record's state and data as the settings dialog collects them: data once a zone is
    // chosen (a new ZovAlloc buffer), -1 otherwise.
    int ZoneState(int id, int* keep, int* inTolerance);
    int ZoneData(int id, BYTE** data);

    // Template lines of the editor at top: the scheme row, then the tab with the zone boxes.
    static void AddZoneTemplate(std::vector<DialogItem>* items, const SumZoneLayout& layout, short top,
                                short width);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int Schemes() const { return m_layout.lastZones - m_layout.firstZones + 1; }
    int CurrentZones() const;

    SumZoneLayout m_layout;
    IParse* m_analyser = nullptr;
    std::unique_ptr<CBaseTabCtrl> m_zoneTab;
    std::vector<std::unique_ptr<CWnd>> m_zoneControls;
    SumZoneRecord m_zones[9] = {};
};
