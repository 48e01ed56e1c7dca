#pragma once
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/SumZonePage.h"

// The 和值 page of the sum dialog (resource 7202): parity (1), residue (2), amplitude (3) and
// sum (10) rows, and the zone items 4-9 kept in one record per zone count, edited through a
// nested tab of the counts 3 to 8.
class CSumValuePage : public CSumZonePage {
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

    static const DialogTemplate& Template();
    static const SumZoneLayout kZones;
};
