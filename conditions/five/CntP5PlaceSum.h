#pragma once
#include "conditions/five/CntP5PlaceItem.h"

// Position-sum condition (位和): rows on the sum s and its tail t of two positions' digits.
//   0 s, 1 t, 2 |t - t_prev| (value flags); 3 奇偶, 4 大小, 5 质合 of t (classA);
//   6 012路, 7 大中小 of t, 8 012路 of s (class0-2)
class CCntP5PlaceSum : public CCntP5PlaceCondition {
public:
    enum : WORD { FCID = 0x2013 };
    CCntP5PlaceSum() : CCntP5PlaceCondition(FCID, "ICntP5PlaceSum", CPlaceItemData::SUM) {}
    int Edit() override;

protected:
    int Hit(const PlaceItemRecord& r, int a, int b, const BYTE* previous) const override;
};
