#pragma once
#include "toolkit/condition/BaseConditionDlg.h"

class CCnt3DGallDlg : public CBaseConditionDlg {
public:
    CCnt3DGallDlg();
};
