#pragma once
#include "conditions/five/FiveRowsDlg.h"

// Settings dialog "AC值条件设置": the AC value and its distance typed (pads bounded by N),
// the class pairs (always kept) and the 012路 / 大中小 boxes.
class CCntP5AcDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4035, IDC_VALUE_EDIT = 4367, IDC_DISTANCE_EDIT = 4492 };
    CCntP5AcDlg();
    static const DialogTemplate& Template();
};
