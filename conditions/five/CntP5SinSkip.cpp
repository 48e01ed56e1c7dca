/*
 * Binds the omission logic of CCntP5Skip to attribute 1 and to its own settings dialog.
 */
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5SinSkipDlg.h"
#include "conditions/five/FiveRowsDlg.h"

CCntP5SinSkip::CCntP5SinSkip() : CCntP5Skip(FCID, "ICntP5SinSkip", 1) {}

int CCntP5SinSkip::Edit() {
    CCntP5SinSkipDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
