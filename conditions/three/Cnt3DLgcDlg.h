/*
 * Binds the shared three-state dialog to the 邻孤传 table and the caller's condition.
 */
#pragma once
#include "conditions/three/Cnt3DThreeStateDlg.h"

// Settings dialog 7148 "邻孤传条件设置".
class CCnt3DLgcDlg : public CCnt3DThreeStateDlg {
public:
    explicit CCnt3DLgcDlg(CCnt3DThreeState* condition) : CCnt3DThreeStateDlg(kMember, condition) {}
    static const Member kMember;
};
