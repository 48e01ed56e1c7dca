#pragma once
#include "conditions/five/CntP5PlaceItem.h"

// Position-difference condition (位差): rows on d = first - second and e = |d|.
//   0 d (flag d + 10), 1 e, 2 |e - e_prev| (value flags); 3 奇偶, 4 大小, 5 质合 of e (classA);
//   6 012路, 7 大中小 of e (class0-2)
class CCntP5PlaceDiff : public CCntP5PlaceCondition {
public:
    enum : WORD { FCID = 0x2014 };
    CCntP5PlaceDiff() : CCntP5PlaceCondition(FCID, "ICntP5PlaceDiff", CPlaceItemData::DIFF) {}
    int Edit() override;

protected:
    int Hit(const PlaceItemRecord& r, int a, int b, const BYTE* previous) const override;
};
