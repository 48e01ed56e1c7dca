#pragma once
#include "conditions/five/FiveRowsDlg.h"

// Settings dialog "形态条件设置": the run type (two positions only), the repeated, distinct and
// run counts (not with two positions) and the slant values; N read when it is made.
class CCntP5ShapeDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4043, IDC_GROUP_BOX = 4678, IDC_RUN_TYPE = 4618 };
    CCntP5ShapeDlg();
    static const DialogTemplate& Template();

protected:
    void ApplyLayout() override;

private:
    int m_n;
};
