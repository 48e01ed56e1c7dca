/*
 * Supplies the shared digit-class condition with this condition's constants and opens its settings
 * dialog on the stored record.
 */
#include "conditions/five/CntP5012.h"
#include "conditions/five/CntP5ClassDlgs.h"

const CCntP5DigitClass::Member CCntP5012::kMember = {FCID,    "ICntP5012", MOD3, {nullptr, nullptr, nullptr},
                                                     nullptr, {0, 1, 2}};

int CCntP5012::Edit() {
    CCntP5012Dlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
