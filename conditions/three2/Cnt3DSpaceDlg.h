#pragma once
#include "conditions/three2/RowConditionDlg.h"

// Settings dialog of the spacing condition (dialog 8368): seven direct rows above a line, six
// group rows below it.
class CCnt3DSpaceDlg : public CRowConditionDlg {
public:
    enum : UINT { IDD = 8368 };
    explicit CCnt3DSpaceDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();
};
