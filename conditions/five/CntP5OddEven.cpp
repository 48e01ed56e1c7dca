/*
 * Sets up the shared digit-class condition for parity and runs its settings dialog on the
 * condition's record.
 */
#include "conditions/five/CntP5OddEven.h"
#include "conditions/five/CntP5ClassDlgs.h"

const CCntP5DigitClass::Member CCntP5OddEven::kMember = {
    FCID, "ICntP5OddEven", PARITY, {"奇", "偶", nullptr}, "偶,奇", {0, 0, 0}};

int CCntP5OddEven::Edit() {
    CCntP5OddEvenDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
