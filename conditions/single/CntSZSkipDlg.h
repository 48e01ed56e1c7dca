#pragma once
#include "conditions/single/SZRowsDlg.h"

// Settings dialog of the omission condition: three omission rows, a line, seven tail rows.
class CCntSZSkipDlg : public CSZRowsDlg {
public:
    CCntSZSkipDlg();
    static const DialogTemplate& Template();
    static std::vector<ItemRow> Rows();

protected:
    bool OpenOwnPad(UINT id) override;
};
