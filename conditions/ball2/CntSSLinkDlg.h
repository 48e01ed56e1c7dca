#pragma once
#include "conditions/ball2/Ball2Dlg.h"

// Settings dialog of the consecutive-number condition: nine typed rows in group box 9032.
class CCntSSLinkDlg : public ball2::CRowsDlg {
public:
    enum : UINT { IDD = 8346 };
    CCntSSLinkDlg();
    static const DialogTemplate& Template();
    // The pad of a row edit for n balls; false for another control.
    static bool PadOf(UINT edit, int n, ball2::PadSpec* spec);

protected:
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
};
