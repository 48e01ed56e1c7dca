#pragma once
#include "conditions/three2/RowConditionDlg.h"

// Settings dialog of the position-product sums (dialog 8402) and of the reverse sums (8436): three
// sum rows above a line, six tail rows below it.
class CCnt3DPPSumDlg : public CRowConditionDlg {
public:
    enum : UINT { IDD = 8402, IDD_REVERSE = 8436 };
    explicit CCnt3DPPSumDlg(bool reverse, CWnd* parent = nullptr);
    static const DialogTemplate& Template(bool reverse);
};
