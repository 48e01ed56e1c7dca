#pragma once
#include "conditions/five/FiveRowsDlg.h"

// Settings dialog "顺序排列条件设置": six typed rows; with two positions only 最大数 and 最小数,
// one under the other.
class CCntP5ArrangeDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4041, IDC_GROUP_BOX = 4678 };
    CCntP5ArrangeDlg();
    static const DialogTemplate& Template();

protected:
    void ApplyLayout() override;
};
