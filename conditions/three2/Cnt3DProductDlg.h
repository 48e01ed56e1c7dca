#pragma once
#include "conditions/three2/RowConditionDlg.h"

// Settings dialog of the digit-product condition (dialog 8333): the rows 奇偶, 大小 and 012路, each
// with its 零 box, and a line naming the big-product threshold.
class CCnt3DProductDlg : public CRowConditionDlg {
public:
    enum : UINT { IDD = 8333, IDC_THRESHOLD = 8348, CFG_PRODUCT = 4000 };
    explicit CCnt3DProductDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    void ResetControls() override;
    // The information line on the threshold of configuration value 4000.
    void ShowThreshold();
};
