#pragma once
#include "toolkit/condition/BaseConditionDlg.h"

class CCnt3DCodeGroupDlg : public CBaseConditionDlg {
public:
    CCnt3DCodeGroupDlg();
};
