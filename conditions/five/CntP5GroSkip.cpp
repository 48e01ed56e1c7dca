#include "conditions/five/CntP5GroSkip.h"
#include "conditions/five/CntP5GroSkipDlg.h"
#include "conditions/five/FiveRowsDlg.h"

CCntP5GroSkip::CCntP5GroSkip() : CCntP5Skip(FCID, "ICntP5GroSkip", 16) {}

int CCntP5GroSkip::Edit() {
    CCntP5GroSkipDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
