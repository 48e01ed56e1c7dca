/*
 * Binds the shared three-class dialog to one constant description, kMember.
 */
#pragma once
#include "conditions/three/Cnt3DThreeClassDlg.h"

// Settings dialog 7147 "大中小条件设置".
class CCnt3DDzxDlg : public CCnt3DThreeClassDlg {
public:
    CCnt3DDzxDlg() : CCnt3DThreeClassDlg(kMember) {}
    static const Member kMember;
};
