/*
 * Ties the shared three-state dialog to its own member table and the given condition.
 */
#pragma once
#include "conditions/three/Cnt3DThreeStateDlg.h"

// Settings dialog 8409 "重斜跳条件设置".
class CCnt3DCxtDlg : public CCnt3DThreeStateDlg {
public:
    explicit CCnt3DCxtDlg(CCnt3DThreeState* condition) : CCnt3DThreeStateDlg(kMember, condition) {}
    static const Member kMember;
};
