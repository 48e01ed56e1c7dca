/*
 * Binds the shared three-state dialog to its static layout data and the edited condition.
 */
#pragma once
#include "conditions/three/Cnt3DThreeStateDlg.h"

// Settings dialog 7144 "热温冷条件设置".
class CCnt3DRwlDlg : public CCnt3DThreeStateDlg {
public:
    explicit CCnt3DRwlDlg(CCnt3DThreeState* condition) : CCnt3DThreeStateDlg(kMember, condition) {}
    static const Member kMember;
};
