/*
 * Tests the sum of two digits, its last digit, or that digit's distance from the previous draw's,
 * and opens the rows' dialog.
 */
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/CntP5PlaceDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include <cstdlib>

int CCntP5PlaceSum::Hit(const PlaceItemRecord& r, int a, int b, const BYTE* previous) const {
    const int s = a + b, t = s % 10;
    switch (r.kind) {
    case 0:
        return five::FlagSet(r, s);
    case 1:
        return five::FlagSet(r, t);
    case 2:
        // Without a previous draw the row misses. Tails 2 now and 9 before give distance 7.
        return previous &&
               five::FlagSet(r, std::abs((previous[r.firstPosition] + previous[r.secondPosition]) % 10 - t));
    case 8:
        return five::ThreeClassHit(r, s % 3);
    default:
        return r.kind <= 7 ? five::ClassHit(r, t) : 0;
    }
}

int CCntP5PlaceSum::Edit() {
    CCntP5PlaceSumDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
