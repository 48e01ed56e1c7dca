/*
 * Binds the shared three-state dialog to this condition's constant table, adding no behaviour.
 */
#pragma once
#include "conditions/three/Cnt3DThreeStateDlg.h"

// Settings dialog 8412 "升平降条件设置".
class CCnt3DSpjDlg : public CCnt3DThreeStateDlg {
public:
    explicit CCnt3DSpjDlg(CCnt3DThreeState* condition) : CCnt3DThreeStateDlg(kMember, condition) {}
    static const Member kMember;
};
