/*
 * Binds the shared three-state dialog to its constant description and passes the condition
 * through.
 */
#pragma once
#include "conditions/three/Cnt3DThreeStateDlg.h"

// Settings dialog 7151 "复隔中条件设置".
class CCnt3DFgzDlg : public CCnt3DThreeStateDlg {
public:
    explicit CCnt3DFgzDlg(CCnt3DThreeState* condition) : CCnt3DThreeStateDlg(kMember, condition) {}
    static const Member kMember;
};
