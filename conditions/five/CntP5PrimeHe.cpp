/*
 * Describes the 质合 classes to the shared digit-class condition and opens the dialog that edits
 * them.
 */
#include "conditions/five/CntP5PrimeHe.h"
#include "conditions/five/CntP5ClassDlgs.h"

const CCntP5DigitClass::Member CCntP5PrimeHe::kMember = {
    FCID, "ICntP5PrimeHe", PRIME, {"质", "合", nullptr}, "合,质", {0, 0, 0}};

int CCntP5PrimeHe::Edit() {
    CCntP5PrimeHeDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
