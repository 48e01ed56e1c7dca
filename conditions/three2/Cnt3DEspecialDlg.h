#pragma once
#include "conditions/three2/RowConditionDlg.h"

// Settings dialog of the special-digit-sum condition (dialog 7155): a typed row per sum.
class CCnt3DEspecialDlg : public CRowConditionDlg {
public:
    enum : UINT { IDD = 7155 };
    explicit CCnt3DEspecialDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

protected:
    // The number keys of the sums that occur, each typing "," and the number.
    bool OpenOwnPad(UINT id) override;
};
