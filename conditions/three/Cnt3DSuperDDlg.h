#pragma once
#include "toolkit/condition/BaseConditionDlg.h"

class CCnt3DSuperDDlg : public CBaseConditionDlg {
public:
    CCnt3DSuperDDlg();
};
