/*
 * Defines the member table handed to the shared digit-class base and runs the settings dialog on
 * the condition's record.
 */
#include "conditions/five/CntP5Dzx.h"
#include "conditions/five/CntP5ClassDlgs.h"

const CCntP5DigitClass::Member CCntP5Dzx::kMember = {FCID,       "ICntP5Dzx", ZONE3, {"小", "中", "大"},
                                                     "小,中,大", {2, 1, 0}};

int CCntP5Dzx::Edit() {
    CCntP5DzxDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
