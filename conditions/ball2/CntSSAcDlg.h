#pragma once
#include "conditions/ball2/Ball2Dlg.h"

// Settings dialog of the AC value condition: 奇偶, 012路, 距离 and AC值 rows in group box 9032.
class CCntSSAcDlg : public ball2::CRowsDlg {
public:
    enum : UINT { IDD = 7151, IDC_VALUE_EDIT = 9012, IDC_DISTANCE_EDIT = 9129 };
    CCntSSAcDlg();
    static const DialogTemplate& Template();

protected:
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
};
