/*
 * Tests the difference of two positions against one row's flags or classes, and runs the settings
 * dialog.
 */
#include "conditions/five/CntP5PlaceDiff.h"
#include "conditions/five/CntP5PlaceDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include <cstdlib>

int CCntP5PlaceDiff::Hit(const PlaceItemRecord& r, int a, int b, const BYTE* previous) const {
    const int d = a - b, e = std::abs(d);
    switch (r.kind) {
    case 0:
        // Digits 2 and 7 give d = -5, which reads flag 5; the offset keeps negative differences
        // inside the array.
        return five::FlagSet(r, d + 10);
    case 1:
        return five::FlagSet(r, e);
    case 2:
        return previous &&
               five::FlagSet(r,
                             std::abs(std::abs(previous[r.firstPosition] - previous[r.secondPosition]) - e));
    default:
        return r.kind <= 7 ? five::ClassHit(r, e) : 0;
    }
}

int CCntP5PlaceDiff::Edit() {
    CCntP5PlaceDiffDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
