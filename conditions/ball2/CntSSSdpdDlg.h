#pragma once
#include "conditions/ball2/Ball2Dlg.h"

// Settings dialog of the dispersion condition: 散度 and 偏度 rows in group box 9032.
class CCntSSSdpdDlg : public ball2::CRowsDlg {
public:
    enum : UINT { IDD = 7152, IDC_SD_EDIT = 7462, IDC_PD_EDIT = 9024 };
    CCntSSSdpdDlg();
    static const DialogTemplate& Template();

protected:
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
};
